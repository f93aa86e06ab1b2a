#include "competition/mcmahonrule.h"

#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "records/elementreader.h"
#include "records/player.h"

namespace {

constexpr int RULETYPES = 3;

} // namespace

McMahonRule::McMahonRule(int idx)
    : index(idx)
{
}

void McMahonRule::writeMcMahon(XmlWriter& x, int ofs) const
{
    x.writetagstart("McMahonRule");
    x.writeIntTag("ID", index + ofs);
    x.writeEnumTag("RuleType", ruletype, RULETYPES);
    x.writeIntTag("MinRating", minRating);
    x.writeIntTag("MaxRating", maxRating);
    x.writetag("CategoryList", catList.items);
    x.writeRealTag("Corr", correction);
    x.writeRealTag("Corr2", correction2);
    x.writetag("Formula", formula);
    x.writetagend();
}

void McMahonRule::readMcMahon(XmlReader& x)
{
    readElement(x, [&] {
        if (x.isval("ID"))
            x.skiptag();
        else if (x.isval("Corr"))
            correction = x.getReal();
        else if (x.isval("Corr2"))
            correction2 = x.getReal();
        else if (x.isval("RuleType"))
            x.getEnumTag(ruletype, RULETYPES);
        else if (x.isval("MinRating"))
            minRating = x.getInt();
        else if (x.isval("MaxRating"))
            maxRating = x.getInt();
        else if (x.isval("CategoryList"))
            catList.items = readText(x);
        else if (x.isval("Formula"))
            formula = readText(x);
        else
            return false;
        return true;
    });
}

bool McMahonRule::appliesTo(const Player& pl) const
{
    const int r = pl.startRating();
    if (r < minRating || r > maxRating)
        return false;
    // The player's categories are looked up in the rule's set, so a rule for
    // a category also reaches the players of the categories it includes.
    return catList.catCount() == 0 || pl.catList.overlaps(catList);
}

double McMahonRule::getValue(const Rated& rt) const
{
    switch (ruletype) {
    case 1:
        if (minRating >= maxRating)
            return 0;
        return correction + double(rt.startRating() - minRating) * (correction2 - correction) / (maxRating - minRating);
    case 2: {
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
