/*
 * Converts rating differences to expected percentages and back, and derives draw probabilities
 * from them. The table conversions rest on three arrays indexed by percentage, filled from an XML
 * file and then checked for symmetry and continuity; the other formulas compute from the
 * competition's options alone. Callers reach the table through one global pointer, which a scoped
 * guard redirects and restores, and the read can be put off until that pointer is first used.
 * Expected percentages pass through modifyPerc on the way out of estprc and on the way into
 * estdif, so both directions work with the same rounding.
 */
#include "records/ratingtable.h"

#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/logfile.h"
#include "foundation/settings.h"
#include "foundation/tools.h"
#include "foundation/xmlreader.h"
#include "platform/normaldist.h"
#include "records/competitionview.h"
#include "records/elementreader.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

constexpr int TOP = 100; // the last index of the table

// The Swedish formula's steps: |d| >= SWEDISH[i] is worth i steps of 1/32.
constexpr std::array<int, 16> SWEDISH = { 0, 11, 34, 57, 80, 103, 127, 152, 179, 208, 237, 271, 309, 353, 410, 500 };

// Defined before theRatingTable, so it is constructed by the time its address is taken. With every
// entry 0, tableExpectancy answers 0 for a negative difference, 100 for a positive one and 50 for
// none.
ratingtable emptyTable;

void logLine(const std::string& text)
{
    if (theLogFile)
        theLogFile->log(LOG_GENERAL, text);
}

// A percentage as an index position of the table: within 0..100; NaN, which
// only a broken calculation gives, as 50, so that no index leaves the table.
double tablePerc(double perc)
{
    return std::isnan(perc) ? 50.0 : std::clamp(perc, 0.0, double(TOP));
}

} // namespace

ReadOnUse<ratingtable> theRatingTable = &emptyTable;

// The old pointer is saved before the body replaces it. Nested guards must end in reverse order,
// or an outer table is restored too early.
UseRatingTable::UseRatingTable(ratingtable& table)
    : previous(theRatingTable)
{
    theRatingTable = &table;
}

UseRatingTable::~UseRatingTable()
{
    theRatingTable = previous;
}

ratingtable::ratingtable()
{
    diflst.fill(0);
    minrat.fill(0);
    maxrat.fill(0);
}

// ------------------------------------------------------------------ file

namespace {

void checkRatingFile(const std::string& fn)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fn, ec))
        DialogForm->runAbort("Ratingtable file \"Ratings.dat\" not found.\nPreferably reinstall the product.");
}

} // namespace

void ratingtable::readRatingTableOnUse(const std::string& fn)
{
    checkRatingFile(fn);
    // fn is captured by value because the caller's string may be gone when the read runs; this is
    // captured as a pointer, so the table must stay at its address until then.
    readLater([this, fn] { readRatingTable(fn); });
}

bool ratingtable::readRatingTable(const std::string& fn)
{
    checkRatingFile(fn);
    // Cleared first, so that a percentage absent from the file holds 0 rather than a value from an
    // earlier read.
    diflst.fill(0);
    minrat.fill(0);
    maxrat.fill(0);
    {
        XmlReader x(fn, "", -1);
        x.scan(); // into the root, onto the Contents header
        if (theSettings->checkfileinfo(x, "Ratingtable", true)) {
            while (x.scansym == XML_START && x.isval("RatList")) {
                x.scan();
                while (x.scansym == XML_START) {
                    if (x.isval("RatEntry"))
                        readRatingEntry(x);
                    else
                        x.skipUntil(std::string(x.scanval), true);
                }
                // Steps over the list's end tag, so that the outer loop can see a further RatList.
                // Entries of a later list overwrite earlier ones with the same percentage.
                if (x.scansym == XML_END)
                    x.scan();
            }
        }
    }
    checkTable();
    return true;
}

void ratingtable::readRatingEntry(XmlReader& x)
{
    int perc = 50;
    int diff = 0;
    int mn = 0;
    int mx = 0;
    bool hasMin = false;
    bool hasMax = false;
    readElement(x, [&] {
        if (x.isval("Perc"))
            perc = x.getInt();
        else if (x.isval("Diff"))
            diff = x.getInt();
        else if (x.isval("Min")) {
            // 0 is a valid bound, so a flag and not the value records that the element was
            // present.
            mn = x.getInt();
            hasMin = true;
        } else if (x.isval("Max")) {
            mx = x.getInt();
            hasMax = true;
        } else
            readText(x); // a comment or another tool's addition
        // True marks the child as consumed, whichever branch read it.
        return true;
    });
    // Stored, such an entry would index outside the table or put an invented
    // range into it; left out, the checks report the gap it leaves.
    if (perc < 0 || perc > TOP) {
        logLine(formatText("Table error: Perc %d out of range", perc));
        return;
    }
    if (!hasMin || !hasMax) {
        logLine(formatText("Table error: Min or Max missing in entry %d", perc));
        return;
    }
    diflst[size_t(perc)] = diff;
    minrat[size_t(perc)] = mn;
    maxrat[size_t(perc)] = mx;
}

bool ratingtable::checkTable()
{
    bool ok = true;
    // Only clears the flag and lets the loop go on, so one run logs every failed test.
    auto fail = [&](const char* text, int i) {
        logLine(formatText(text, i));
        ok = false;
    };
    for (int i = 0; i <= TOP; ++i) {
        const size_t k = size_t(i);
        // Entry 50 is its own mirror, so a balanced table must have a difference of exactly 0
        // there.
        const size_t mirror = size_t(TOP - i);
        if (minrat[k] > diflst[k])
            fail("Table error: Min > Dif in entry %d", i);
        if (maxrat[k] < diflst[k])
            fail("Table error: Max < Dif in entry %d", i);
        if (maxrat[k] != -minrat[mirror])
            fail("Table error: Min/Max not balanced at %d", i);
        if (diflst[k] != -diflst[mirror])
            fail("Table error: Diff not balanced at %d", i);
        // Without gaps or overlaps each whole difference belongs to one percentage. Together with
        // Min <= Dif <= Max this also makes diflst rise strictly, which the interpolation in
        // tableExpectancy divides by. A table left all zero fails here, as 0 + 1 is not 0.
        if (i > 0 && maxrat[k - 1] + 1 != minrat[k])
            fail("Table error: Not continuous at %d", i);
    }
    if (!ok)
        DialogForm->runFatal("File \"Ratings.dat\" contains errors.\nProgram may function incorrectly or hang.\n"
                             "Preferably reinstall the product.");
    return ok;
}

// ------------------------------------------------------------------ formulas

double ratingtable::modifyPerc(const CompOptions& o, double perc) const
{
    if (o.expRounding < 1)
        return perc;
    // With expRounding 100 the factor is 1 and 62.5 becomes 62; with 1000 it is 10 and 63.64
    // becomes 63.6.
    const double f = o.expRounding / 100.0;
    return std::nearbyint(perc * f) / f; // the default rounding: halves to even
}

double ratingtable::tableExpectancy(double d) const
{
    if (d < diflst[0])
        return 0;
    if (d > diflst[TOP])
        return 100;
    // The search keeps diflst[lo] <= d <= diflst[hi] until the two are neighbours, then
    // interpolates. If entries 60 and 61 held 72 and 80, a difference of 74 would give 60.25.
    int lo = 0;
    int hi = TOP;
    do {
        const int mid = (lo + hi) / 2;
        if (d >= diflst[size_t(mid)])
            lo = mid;
        else
            hi = mid;
    } while (hi - lo > 1);
    const double dlo = diflst[size_t(lo)];
    const double dhi = diflst[size_t(hi)];
    if (dhi > dlo)
        return lo + (d - dlo) / (dhi - dlo);
    // Only a damaged table gets here: d equals diflst[100] and so does the
    // entry below, and dividing by their difference would give no number.
    // Every entry of that run of equal values claims d: the middle of the
    // run (50 in an empty table).
    int first = hi;
    while (first > 0 && diflst[size_t(first) - 1] == dhi)
        --first;
    return (first + hi) / 2.0;
}

double ratingtable::strictTableExpectancy(double d) const
{
    const int v = theTools.TPRRound(d);
    if (v < diflst[0])
        return 0;
    if (v > diflst[TOP])
        return 100;
    // Each step moves lo up or hi down, so the search ends whatever the ranges hold.
    int lo = 0;
    int hi = TOP;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        if (minrat[size_t(mid)] > v)
            hi = mid - 1;
        else if (maxrat[size_t(mid)] < v)
            lo = mid + 1;
        else
            return mid;
    }
    // Reached only when no range holds v. By then lo is hi + 1, and the integer division still
    // gives an index within 0..100.
    return (lo + hi) / 2;
}

double ratingtable::estprc(const CompOptions& o, double r1, double r2, int etype) const
{
    double p = 50;
    if (r1 >= 1 && r2 >= 1) {
        double d = r1 - r2;
        if (o.rtgDiffForExp && o.ratinglim >= 1)
            d = std::clamp(d, -double(o.ratinglim), double(o.ratinglim));
        // The step formulas and KNSB work on the size of the difference and apply its sign at the
        // end, so both players' percentages add up to 100.
        const double t = std::fabs(d);
        switch (o.expectancyFormula) {
        case 0:
            p = tableExpectancy(d);
            break;
        case 1:
            p = 100 / (1 + std::pow(o.expectancyBase, -d / o.expectancyFactor));
            break;
        case 2: {
            const double v = t / 358;
            const double a = v * v;
            double b = 0.5;
            // The middle branch reaches 0.5 at 700, so from there on the initial b of 0.5
            // continues it and the result is 100 or 0 percent.
            if (t <= 485)
                b = (0.01875 * a + 1) * 0.5 * v / (0.29136 * a + 1);
            else if (t < 700)
                b = (0.0004 * t + 0.72) * 0.5;
            p = (d >= 0 ? 0.5 + b : 0.5 - b) * 100;
            break;
        }
        case 3:
            p = 100 * normaldist::ndtr(d / o.sigma);
            break;
        case 4: {
            int i = 0;
            // The bound of 15 keeps i + 1 inside the array. A difference of 100 lies between 80
            // and 103, so i is 4 and the result 62.5 percent.
            while (i < 15 && t >= SWEDISH[size_t(i) + 1])
                ++i;
            p = (d >= 0 ? 0.5 + i / 32.0 : 0.5 - i / 32.0) * 100;
            break;
        }
        case 5: {
            // Testing for 300 first caps the steps at 12 and keeps the conversion to int in range.
            // A difference of 130 gives 5 steps, 21/32 or 65.625 percent.
            const int k = t >= 300 ? 12 : int(std::floor(t / 25));
            p = (d >= 0 ? 16 + k : 16 - k) * 100 / 32.0;
            break;
        }
        case 6: {
            // With a factor of 800, a difference of 200 gives 0.75. Unlimited, the line runs below
            // 0 and above 100 percent.
            double s = d / o.sonasExpFact + 0.5;
            if (etype != 2 || o.limitSonasExpectancy)
                s = std::clamp(s, 0.0, 1.0);
            p = s * 100;
            break;
        }
        case 7:
            p = strictTableExpectancy(d);
            break;
        default:
            break;
        }
        // A hand-edited file can set a divisor of these formulas (expectancy
        // factor, sigma, Sonas factor) to 0: equal ratings then give 0/0.
        if (!std::isfinite(p))
            p = 50;
    }
    return modifyPerc(o, p);
}

double ratingtable::estdif(const CompOptions& o, double perc, int etype) const
{
    perc = modifyPerc(o, perc);
    if (std::isnan(perc))
        perc = 50; // see tablePerc: no index or step count from NaN
    switch (o.expectancyFormula) {
    case 0: {
        const double p = tablePerc(perc);
        // A whole percentage makes both indexes equal and the interpolated part 0; 62.5 gives the
        // midpoint of entries 62 and 63.
        const size_t f = size_t(std::floor(p));
        const size_t c = size_t(std::ceil(p));
        return diflst[f] + (p - double(f)) * (diflst[c] - diflst[f]);
    }
    case 1:
    case 2: {
        // At 0 or 100 percent the logarithm below would be infinite, hence the narrower range.
        const double p = std::clamp(perc, 0.1, 99.9);
        // The logarithm of a base near 1 is near 0 and cannot serve as divisor.
        if (o.expectancyBase < 1.01)
            return 0;
        return -o.expectancyFactor * std::log(100 / p - 1) / std::log(o.expectancyBase);
    }
    case 3:
        return o.sigma * normaldist::ndtri(std::clamp(perc, 0.1, 99.9) / 100);
    case 4: {
        // 0.32 is 32 steps per 100 percent. For 75 percent this gives 8 steps and a difference of
        // 179, which estprc turns back into 75.
        const double steps = std::floor(std::fabs(perc - 50) * 0.32);
        const int k = int(std::clamp(steps, 0.0, 15.0));
        return perc >= 50 ? SWEDISH[size_t(k)] : -SWEDISH[size_t(k)];
    }
    case 5: {
        const double steps = perc >= 50 ? std::floor((perc - 50) * 0.32) : -std::floor((50 - perc) * 0.32);
        return 25 * std::clamp(steps, -12.0, 12.0);
    }
    case 6: {
        if (etype != 2 || o.limitSonasExpectancy)
            perc = std::clamp(perc, 0.0, 100.0);
        return (perc - 50) * o.sonasExpFact / 100;
    }
    case 7:
        return diflst[size_t(theTools.TPRRound(tablePerc(perc)))];
    default:
        return 0;
    }
}

// ------------------------------------------------------------------ draws

double ratingtable::drawProbability(CompetitionView& c, double pval) const
{
    // A draw is worth half a point to each side, so a draw probability above 2m would leave the
    // weaker player a negative chance of winning. The built-in rules stay within that for pval in
    // 0..100.
    const double m = std::min(pval, 100 - pval);
    if (c.drawProbability >= 10)
        return userDrawProbability(c, m);
    switch (c.drawProbability) {
    case 0:
        return m;
    case 1:
        return 1.5 * m;
    case 2:
        return 0.5 * m;
    case 3:
        return m < 10 ? m : (m + 10) / 2;
    case 4:
        return m < 10 ? 0.5 * m : (m - 10) * 1.125 + 5;
    case 5:
        return m < 20 ? 1.5 * m : 35 - m / 4;
    case 6:
        return m * (m / 50 + 0.5);
    case 7:
        return m * (1.5 - m / 50);
    case 8:
        return 0;
    case 9:
        return 2 * m;
    default:
        return m;
    }
}

double ratingtable::userDrawProbability(CompetitionView& c, double m) const
{
    Calculator& calc = c.userDrawProbCalc;
    calc.setValue("P", m);
    calc.setValue("@", 0);
    double res = 0;
    if (!calc.calc(c.userDrawProbFormula, res))
        res = m;
    // The argument order matters: a result that is not a number passes through min and then loses
    // to 0.0 in max.
    return std::max(0.0, std::min(res, 2 * m));
}
