/*
 * Tests whether a start-score correction applies to a player, computes it, and moves the rule to
 * and from XML. Writing and reading share one static row table, so a field added there takes part
 * in both. getValue does not call appliesTo; a caller that needs the rating and category limits
 * has to ask first.
 */
#include "competition/mcmahonrule.h"

#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "records/player.h"
#include "records/recordrows.h"

namespace {

constexpr int MCMAHON_RULETYPES = 3;

} // namespace

McMahonRule::McMahonRule(int idx)
    : index(idx)
{
}

namespace {

const std::vector<RecordRow<McMahonRule>>& rowsOfMcMahonRule()
{
    using namespace rows;
    using R = McMahonRule;
    static const std::vector<RecordRow<R>> table = recordRows<R>(number("ID", &R::index),
        choice("RuleType", &R::ruletype, MCMAHON_RULETYPES), integer("MinRating", &R::minRating),
        integer("MaxRating", &R::maxRating), categories("CategoryList", &R::catList), real("Corr", &R::correction),
        real("Corr2", &R::correction2), text("Formula", &R::formula));
    return table;
}

} // namespace

void McMahonRule::writeMcMahon(XmlWriter& x, int ofs) const
{
    writeRecord(*this, x, "McMahonRule", rowsOfMcMahonRule(), { .ofs = ofs });
}

void McMahonRule::readMcMahon(XmlReader& x)
{
    readRecord(*this, x, rowsOfMcMahonRule(), {});
}

bool McMahonRule::appliesTo(const Player& pl) const
{
    const int r = pl.startRating();
    if (r < minRating || r > maxRating)
        return false;
    // The player's categories are looked up in the rule's set, so a rule for
    // a category also reaches the players of the categories it includes.
    const CategoryOwner& owner = pl.comp().categoryOwner();
    return catList.catCount(owner) == 0 || pl.catList.overlaps(owner, catList);
}

double McMahonRule::getValue(const Rated& rt) const
{
    switch (ruletype) {
    case 1:
        // Equal bounds would make the division below divide by zero.
        if (minRating >= maxRating)
            return 0;
        // With ratings 1000 to 2000 and corrections 0 and 4, a rating of 1500 gives 0 + 500 * 4 /
        // 1000 = 2, and 2200 gives 4.8.
        return correction + double(rt.startRating() - minRating) * (correction2 - correction) / (maxRating - minRating);
    case 2: {
        // The engine outlives the call, so every input is set again for each participant.
        proc.setValue("r", rt.startRating());
        proc.setValue("a", rt.altrating);
        proc.setValue("n", rt.ratinggames);
        proc.setValue("@", 0);
        double v = 0;
        return proc.calc(formula, v) ? v : 0;
    }
    default:
        return correction;
    }
}
