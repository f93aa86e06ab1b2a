#pragma once

#include "foundation/calculator.h"

#include <string>

class Rated;
class XmlReader;
class XmlWriter;

// A K-factor rule of the competition's rating calculation: for participants
// whose start rating lies in minRating..maxRating, a constant K, one that
// runs linearly from kfactor at minRating to kfactor2 at maxRating, or a
// formula. The competition takes the first rule in list order that applies,
// else its own kfactor. `index` is the rule's position in that list.
//
// Element "KFactRule": ID (index + ofs), RuleType (0..2), MinRating,
// MaxRating, MinGames (integers), KFact, KFact2 (reals), Formula. Reading
// takes the children in any order; a RuleType out of range is logged and
// ignored, ID and unknown children are skipped, a missing end tag is
// reported as "XML error".
class KFact
{
public:
    // kfactor and kfactor2 are the competition's own kfactor option, passed
    // by the caller, and formula is that value with two decimals ("20.00").
    KFact(int idx, double compKfactor);

    void writeKFact(XmlWriter& x, int ofs) const;
    void readKFact(XmlReader& x);

    // minRating <= the participant's start rating <= maxRating. minGames is
    // not consulted.
    bool appliesTo(const Rated& rt) const;
    // The K factor of the participant under this rule, within 1..999:
    // linear: from kfactor at minRating to kfactor2 at maxRating (also
    // beyond them; 0 when minRating >= maxRating); formula: the value of
    // `formula` on the rule's own engine with "r" the start rating, "a" the
    // alternative rating, "n" ratedGames and "@" 0, or the competition's
    // kfactor when it does not compute (an edited formula is compiled
    // afresh at its first use); constant: kfactor.
    double getValue(const Rated& rt) const;
    // The games that count for the formula's n: the rated games before the
    // competition (initRatedGames) when the competition's kFactorFromStart
    // is set, else those and the rated games of the competition.
    static int ratedGames(const Rated& rt);

    int index;
    int ruletype = 0; // 0 "Constant", 1 "Linear", 2 "Formula"
    int minGames = 0; // stored and edited; no rule consults it
    int minRating = 0;
    int maxRating = 9999;
    double kfactor;
    double kfactor2;
    std::string formula; // over the variables r (start rating), a (alternative rating), n (games)
    // The rule's formula engine; evaluating changes only its variables and
    // compiled formula, so a const rule may use it.
    mutable Calculator proc;
};
