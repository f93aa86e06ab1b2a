#pragma once

// The contents of the Ranking and History lists of the main window, and the
// rating details of one player, without the window.

#include "shell/listsource.h"

#include <memory>
#include <string>
#include <vector>

class CompGroup;
class Competition;
class Player;
class TInfoForm;

// The Ranking list of group grp after round index rd, in the columns of the
// competition's rank layout `layout` (clamped to the competition's layouts),
// for category `cat` (-1 all) and period `period` (-1 all periods).
//
// Columns: one per layout column drawn on screen for the category, with the
// short caption, screen width and alignment of its column type; "Results"
// and "Game list" give one column per round that counted in the ranking
// (captioned with the round number), "Criteria" one per criterion of the
// layout's rank order that has a standings column.
//
// With a group and rd >= 0 the group is ranked once (calcranking by the
// layout's rank order) before the columns are made, so that the per-round
// columns are those of this ranking. The rows are the players the layout
// counts for the category, in standings order, limited by the layout's
// range: 0 all, n > 0 the first n places, n < 0 the last -n places. The
// position column shows the player's place among the counted players;
// recordOf(row) is the player's index in the group.
//
// A row's cells are made when first asked for, from the players' standings
// fields, and kept. A row first asked for after the group was ranked with
// another round, period or rank order (a report, the History list) ranks the
// group again as this list did, so every row shows this list's ranking.
//
// rd < 0, no group or no layout: the columns only (no group, no layout: no
// per-round columns; no layout: none at all).
std::unique_ptr<ListSource> makeRankingList(Competition& comp, CompGroup* grp, int rd, int layout, int cat, int period);

// The layout selector of the Ranking tab: the names of the competition's
// rank layouts, entry idx selected when it names one.
SelectorItems rankLayoutSelect(const Competition& comp, int idx);

// The round check before the Ranking list is filled: when the setting
// checkRanking is on, the Ranking tab is visible and a round is given, the
// rounds 0 .. rd of grp go through the round checks 1 and 2 (and 3 in FIDE
// mode); errors are shown in the information window (CompGroup::compok).
// The list is filled whatever the answer. True when nothing was checked or
// every round passed (or the user went on).
bool checkBeforeRanking(CompGroup* grp, int rd, bool rankingTabVisible);

// The History list of player index plnr of group grp up to round index rdnr
// (-1: the group's last round; clamped to the rounds), ranked by rank order
// `order` over period `period` (-1 all periods). Makes plnr the group's
// active player (actplayer).
//
// Columns "Round", "Game", "Result", "Points", "Score", "Pos". Rows: the
// player's initial value; then for each round that counts for the period,
// his corrections (by the competition's correctionCalc), his games (as white
// or black, in game order) and his absences, each with the running total
// after it; and last the total. A round that resets the scores puts the
// running total back to the start value: the initial value when the
// competition uses values, else 0. recordOf(row) is the opponent's index for
// a game row, -1 for every other row.
//
// No group or plnr not a player of it: the columns only. Every cell is made
// with the list.
std::unique_ptr<ListSource> makeHistoryList(
    Competition& comp, CompGroup* grp, int plnr, int rdnr, int order, int period);

// What the rating-details window shows of a player: its title and its lines.
struct RatingDetails
{
    std::string title;
    std::vector<std::string> lines;
};

// The rating details of pl from the last ranking computation: name, initial
// rating and rated games; with rated games also the average opponent
// rating, the expected score (only with a start rating above 0), the
// realized score and the performance rating; always last the rating text.
RatingDetails ratingDetails(const Player& pl);

// Shows the rating details of pl in the information window `form`, without
// a Continue button.
void showRatingDetails(const Player& pl, TInfoForm& form);
