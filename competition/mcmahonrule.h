#pragma once

#include "foundation/calculator.h"
#include "foundation/category.h"

#include <string>

class Player;
class Rated;
class XmlReader;
class XmlWriter;

// A McMahon rule of a group: a start-score correction for the players whose
// start rating lies in minRating..maxRating and who belong to one of the
// rule's categories (any player when the rule names none). The group keeps
// its rules in priority order; the first rule that applies to a player
// gives his correction (CompGroup::getMcMahon). `index` is the rule's
// position in that list.
//
// Element "McMahonRule" inside the group: ID (index + ofs), RuleType
// (0..2), MinRating, MaxRating (integers), CategoryList (the set's '0'/'1'
// text), Corr, Corr2 (reals), Formula. Reading takes the children in any
// order; ID and unknown children are skipped (unknown ones logged), a
// missing end tag is reported as "XML error" and keeps what was read. A
// read formula is compiled at its first use.
class McMahonRule
{
public:
    explicit McMahonRule(int idx);

    void writeMcMahon(XmlWriter& x, int ofs) const;
    void readMcMahon(XmlReader& x);

    // minRating <= the player's start rating <= maxRating, and the rule names
    // no category or one of the player's categories lies in the rule's set
    // (directly or as a category included by one of the rule's, as the
    // category filters of the standings count players).
    bool appliesTo(const Player& pl) const;
    // The correction of the participant under this rule, r his start rating:
    // linear: from correction at minRating to correction2 at maxRating (also
    // beyond them; 0 when minRating >= maxRating); formula: the value of
    // `formula` on the rule's own engine with "r" the start rating, "a" the
    // alternative rating, "n" the rated games of this event and "@" 0, or 0
    // when it does not compute (an edited formula is compiled afresh at its
    // first use); constant (and any other type): correction.
    double getValue(const Rated& rt) const;

    int index;
    int ruletype = 0; // 0 "Constant", 1 "Linear", 2 "Formula"
    int minRating = 0;
    int maxRating = 9999;
    CategoryList catList { 2 }; // empty: every player
    double correction = 0;
    double correction2 = 0;
    std::string formula; // over the variables r, a and n; its value in "@"
    // The rule's formula engine; evaluating changes only its variables and
    // compiled formula, so a const rule may use it.
    mutable Calculator proc;
};
