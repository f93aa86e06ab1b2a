#pragma once

// The sort methods of a group's players (GroupBase::qcompare and qsort) and
// of a round's games and absences (Plround::sortGames and sortAbsences).
// Both numberings are fixed: the sort methods reach the competition's
// ranking orders and the other orders the group keeps, and they are the
// numbers older code and files were written with.
//
// In the comments, sg is the score-group comparison (SORT_SCORE_GROUP with
// the competition's pairing order), c(x) the comparison of criterion x
// (competition/critrule.h), "then index" the player index as the last key.
// p is the sort's parameter. Numbers not listed compare everything as equal.
//
// Both are scoped enumerations whose names also stand outside them: the sorts
// take a GroupSort or a RoundSort, and neither a bare number nor the other
// numbering passes for one.
enum class GroupSort : int
{
    SORT_RANK = 0, // current rank, nothing else
    SORT_RANK_REVERSED = 1,
    SORT_RANK_ORDER = 2, // the criteria of rank order p, pairing number (when used), player number
    SORT_RANK_ORDER_REVERSED = 3,
    SORT_START_RATING = 4, // start rating, title, c(p); then index when p is not 0
    SORT_INIT_RATING = 5, // initial rating, title, c(p); then index when p is not 0
    SORT_ACTUAL_RATING = 6, // actual rating, title; then index when p is not 0
    SORT_ALT_RATING = 7, // alternative rating, title, c(p); then index when p is not 0
    SORT_INDEX = 8, // player index
    SORT_SCORE_GROUP = 9, // the score-group criteria of rank order p, nothing else
    SORT_COLOR_BALANCE = 10, // colour balance; ties by p: 1 reversed index, 2 random number, else index
    SORT_NAME = 11, // name, then index
    SORT_NO_WHITE_FIRST = 12, // who cannot get white first, then index
    SORT_NO_BLACK_FIRST = 13,
    SORT_BHLZ_GROUP_TOP_DOWN = 14, // Buchholz: the floaters of a score group from the top, p a colour criterion
    SORT_BHLZ_GROUP_BOTTOM_UP = 15,
    SORT_BHLZ_REST_BOTTOM_UP = 16, // Buchholz: score groups from the bottom; the bracket walk from the bottom
    SORT_BHLZ_REST_TOP_DOWN = 17, // Buchholz: score groups from the top; the bracket walk from the top
    SORT_DUBOV_WHITE_GROUP = 18, // Dubov: the white seekers; reversed when p is not 0
    SORT_DUBOV_BLACK_GROUP = 19,
    SORT_DUBOV_WHITE_TO_BLACK = 20,
    SORT_DUBOV_BLACK_TO_WHITE = 21,
    SORT_DUBOV_FLOATERS = 22,
    SORT_VARIANT_SCORE = 23, // variant score, pairing number, rank order p, then index
    SORT_VALUE_SCORE = 24, // value score, pairing number, rank order p, then index
    SORT_BY_CRIT = 25, // c(p), nothing else (the standings sort)
    SORT_AMSTERDAM_RANK = 26, // Amsterdam rank, nothing else
    SORT_LIM_FLOATS_BOTTOM_UP = 27,
    SORT_LIM_FLOATS_TOP_DOWN = 28,
    SORT_LIM_PAIRING_TOP_DOWN = 29,
    SORT_LIM_PAIRING_BOTTOM_UP = 30,
    SORT_MEMBERS_BY_SCORE = 31, // team members: score, games, TPR, then index
    SORT_MEMBERS_BY_PERCENTAGE = 32, // team members: percentage, score, games, TPR, then index
    SORT_SCORE_GROUP_BOTTOM_UP = 33, // -sg, -pairing number, -index (the Dutch brackets)
    SORT_SCORE_GROUP_TOP_DOWN = 34, // sg, pairing number, then index
    SORT_BURSTEIN_TOP_DOWN = 35, // Sonneborn-Berger, Buchholz, ..., pairing number, then index
    SORT_BURSTEIN_BOTTOM_UP = 36,
    SORT_AMALFI = 44, // score, pairing number, start rating, title, then index
    SORT_TITLE = 45, // title, start rating, then index
    SORT_POSITION_DIFFERENCE = 46, // by the position-difference kind p, then index
    SORT_BY_CRIT_THEN_NUMBER = 47, // c(p), pairing number (when used), then index
    SORT_PAIRING_NUMBER = 50, // pairing number, then index
    SORT_AMSTERDAM_BOTTOM_UP = 51, // -sg, -start rating, -pairing number, -index
    SORT_AMSTERDAM_TOP_DOWN = 52, // sg, start rating, pairing number, then index
    SORT_TEAM_MEMBERS = 53, // members of team p by start rating, then index
    SORT_COLOR_PREFERENCE = 60, // colour preference, pairing number, then index
};
using enum GroupSort;

// The sort methods of a round's games (sortGames) and absences
// (sortAbsences); any other number leaves the records as they are.
enum class RoundSort : int
{
    SORT_GAMES_RANK = 37, // the board order of a fresh pairing
    SORT_GAMES_WHITE = 38,
    SORT_GAMES_BLACK = 39,
    SORT_ABS_RANK = 40,
    SORT_ABS_NAME = 41,
    SORT_ABS_PLAYER = 42,
    SORT_ABS_REASON = 43,
    SORT_GAMES_GAMETYPES = 49,
    SORT_GAMES_WHITE_INDEX = 54,
    SORT_GAMES_BLACK_INDEX = 55,
    SORT_GAMES_TIME = 56,
    SORT_GAMES_VENUE = 57,
    SORT_GAMES_KIND = 58,
    SORT_GAMES_RESULT = 59,
};
using enum RoundSort;
