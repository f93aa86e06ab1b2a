#include "competition/kfact.h"

#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "records/competitionview.h"
#include "records/elementreader.h"
#include "records/rated.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr int RULETYPES = 3;

// A formula is read by the formula engine, so its number always has a '.'.
std::string twoDecimals(double v)
{
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
    return ec == std::errc() ? std::string(buf, end) : std::string();
}

} // namespace

KFact::KFact(int idx, double compKfactor)
    : index(idx)
    , kfactor(compKfactor)
    , kfactor2(compKfactor)
    , formula(twoDecimals(compKfactor))
{
}

void KFact::writeKFact(XmlWriter& x, int ofs) const
{
    x.writetagstart("KFactRule");
    x.writeIntTag("ID", index + ofs);
    x.writeEnumTag("RuleType", ruletype, RULETYPES);
    x.writeIntTag("MinRating", minRating);
    x.writeIntTag("MaxRating", maxRating);
    x.writeIntTag("MinGames", minGames);
    x.writeRealTag("KFact", kfactor);
    x.writeRealTag("KFact2", kfactor2);
    x.writetag("Formula", formula);
    x.writetagend();
}

void KFact::readKFact(XmlReader& x)
{
    readElement(x, [&] {
        if (x.isval("ID"))
            x.skiptag();
        else if (x.isval("RuleType"))
            x.getEnumTag(ruletype, RULETYPES);
        else if (x.isval("MinRating"))
            minRating = x.getInt();
        else if (x.isval("MaxRating"))
            maxRating = x.getInt();
        else if (x.isval("MinGames"))
            minGames = x.getInt();
        else if (x.isval("KFact"))
            kfactor = x.getReal();
        else if (x.isval("KFact2"))
            kfactor2 = x.getReal();
        else if (x.isval("Formula"))
            formula = readText(x);
        else
            return false;
        return true;
    });
}

bool KFact::appliesTo(const Rated& rt) const
{
    const int r = rt.startRating();
    return minRating <= r && r <= maxRating;
}

int KFact::ratedGames(const Rated& rt)
{
    return rt.comp().kFactorFromStart ? rt.initRatedGames : rt.initRatedGames + rt.ratinggames;
}

double KFact::getValue(const Rated& rt) const
{
    double k;
    switch (ruletype) {
    case 1:
        k = minRating < maxRating
            ? double(rt.startRating() - minRating) * (kfactor2 - kfactor) / (maxRating - minRating) + kfactor
            : 0.0;
        break;
    case 2:
        proc.setValue("r", rt.startRating());
        proc.setValue("a", rt.altrating);
        proc.setValue("n", ratedGames(rt));
        proc.setValue("@", 0);
        if (!proc.calc(formula, k))
            k = rt.comp().kfactor;
        break;
    default:
        k = kfactor;
        break;
    }
    return std::clamp(k, 1.0, 999.0);
}
