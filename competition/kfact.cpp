/*
 * Works out the K factor that one rule gives a participant, and stores the rule as an XML record
 * through a table of its fields. getValue does not check the rating range itself, so appliesTo has
 * to be asked first.
 */
#include "competition/kfact.h"

#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "records/competitionview.h"
#include "records/rated.h"
#include "records/recordrows.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr int KFACTOR_RULETYPES = 3;

// A formula is read by the formula engine, so its number always has a '.'.
std::string twoDecimals(double v)
{
    // to_chars ignores the locale. A value too long for the buffer gives an empty formula.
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

namespace {

const std::vector<RecordRow<KFact>>& rowsOfKFact()
{
    using namespace rows;
    using R = KFact;
    static const std::vector<RecordRow<R>> table
        = recordRows<R>(number("ID", &R::index), choice("RuleType", &R::ruletype, KFACTOR_RULETYPES),
            integer("MinRating", &R::minRating), integer("MaxRating", &R::maxRating), integer("MinGames", &R::minGames),
            real("KFact", &R::kfactor), real("KFact2", &R::kfactor2), text("Formula", &R::formula));
    return table;
}

} // namespace

void KFact::writeKFact(XmlWriter& x, int ofs) const
{
    writeRecord(*this, x, "KFactRule", rowsOfKFact(), { .ofs = ofs });
}

void KFact::readKFact(XmlReader& x)
{
    readRecord(*this, x, rowsOfKFact(), {});
}

bool KFact::appliesTo(const Rated& rt) const
{
    const int r = rt.startRating();
    // Both ends belong to the range, so rules for 0..1600 and 1600..2000 both apply at 1600.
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
        // With 40 at 1000 and 20 at 2000, a rating of 1500 gives 500 * -20 / 1000 + 40 = 30. The
        // range test also prevents a division by zero when both ratings are equal.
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
    // The limits hold for every rule type; the 0 of an empty linear range becomes 1 here.
    return std::clamp(k, 1.0, 999.0);
}
