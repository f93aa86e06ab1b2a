#pragma once

#include "foundation/rankcolumns.h"
#include "foundation/rankcriteria.h"

#include <cstdint>
#include <optional>
#include <string>

class CompGroup;
class Player;

// How one criterion compares two players of a group: the ranking criteria
// 0..61 of rank orders and the internal ids 100..128 that only the sort
// methods and the player-list sorts use (rankcrit::RankingCriterion,
// foundation/rankcriteria.h). Every criterion is one row of one table
// (critrule_tables.cpp, checked against the enumeration); the
// comparison (CompGroup::playerCmpCrit), the value shown in the standings
// (its column) and the direction of "better" all read that row.
//
// A row takes one value of each player and compares the two:
// - Real: the value at `decimals` decimals, both values rounded there first
//   when `rounded`, equal when they differ by less than 10^-decimals
//   (tools::cmp);
// - Integer: exactly (booleans are integers 0 and 1);
// - Text: by tools::cmp of texts (locale order, case ignored);
// - Pair: a comparison of its own that reads both players at once (the
//   mutual results, the score lists of progressive cut and previous score);
// - Equal: nothing is compared.
// `first` says which value ranks first: +1 the higher (or true, or later in
// the alphabet - never used), -1 the lower (or false, or alphabetical).
//
// The values are read from fields the standings filled and from cheap
// accessors; a row never computes more than a small sum.
struct CritRule
{
    enum Kind : uint8_t
    {
        Equal,
        Real,
        Integer,
        Text,
        Pair,
    };

    rankcrit::RankingCriterion id;
    Kind kind;
    int8_t first; // +1 higher first, -1 lower first
    int8_t decimals; // Real: compared at this many decimals
    bool rounded; // Real: both rounded to `decimals` before comparing
    std::optional<rcol::RankColumn> column; // the standings column that shows the value
    double (*real)(const CompGroup&, const Player&); // Real
    int64_t (*integer)(const CompGroup&, const Player&); // Integer
    std::string (*text)(const CompGroup&, const Player&); // Text
    // Pair: the three-way comparison of a's value with b's (positive when
    // a's is the higher), turned by `first` like the others.
    int (*pair)(CompGroup&, const Player& a, const Player& b);
};

// The row of criterion id; null for an id without one (62..99, 116..119,
// above 128, negative).
const CritRule* critRule(rankcrit::RankingCriterion id);
