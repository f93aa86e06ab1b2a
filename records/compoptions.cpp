/*
 * Answers questions that depend on several competition options at once, so that records need not
 * combine the raw flags themselves. The answers build on one another: the narrower team questions
 * start from useminor, the value questions from useValues, and the format for saved dates from the
 * display format. Nothing is cached, so a changed option shows in the next answer. Only the two
 * converters for older files write options; the rest leave the object as it is.
 */
#include "records/compoptions.h"

#include "foundation/enumtables.h"
#include "foundation/settings.h"
#include "foundation/tools.h"
#include "records/compscores.h"

#include <cctype>

namespace {

std::string upperCased(std::string s)
{
    for (char& c : s)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

bool CompOptions::usePairingNumbers() const
{
    return isOneOf(pairingsyst, { SYSTEM_SWISS, SYSTEM_KEIZER, SYSTEM_ROBIN, SYSTEM_AMSTERDAM, SYSTEM_AMALFI });
}

bool CompOptions::useAccelerations() const
{
    return isOneOf(pairingsyst, { SYSTEM_SWISS, SYSTEM_KEIZER });
}

bool CompOptions::canAccelerate() const
{
    return isOneOf(pairingsyst, { SYSTEM_SWISS, SYSTEM_KEIZER, SYSTEM_AMSTERDAM, SYSTEM_AMALFI });
}

bool CompOptions::useRoundLayouts() const
{
    return pairingsyst == SYSTEM_AMSTERDAM;
}

bool CompOptions::autoAddAbsences() const
{
    return !isOneOf(pairingsyst, { SYSTEM_ROBIN, SYSTEM_MANUAL, SYSTEM_KNOCKOUT });
}

bool CompOptions::kzrDependsOnRating() const
{
    return pairingsyst == SYSTEM_KEIZER && isOneOf(kzrvariant, { 2, 3, 4, 5, 8 });
}

bool CompOptions::isMinorTournament() const
{
    return useminor;
}

bool CompOptions::isIndividualsTournament() const
{
    return useminor && useIndividuals;
}

bool CompOptions::isBoardsMinorTournament() const
{
    return useminor && useIndividuals && useBoardsMinor;
}

bool CompOptions::isAbsMinorTournament() const
{
    return useminor && useAbsMinor;
}

bool CompOptions::isAbsIndividualsTournament() const
{
    return useminor && useIndividuals && useAbsIndividuals && useAbsMinor;
}

bool CompOptions::isAbsBoardsMinorTournament() const
{
    return isAbsIndividualsTournament() && useBoardsMinor;
}

bool CompOptions::canUseBarcodes() const
{
    // With useminor and useIndividuals set, useBoardsMinor alone decides: off gives true, on gives
    // false. With useminor off, the other two flags do not matter.
    return !isMinorTournament() || (isIndividualsTournament() && !isBoardsMinorTournament());
}

double CompOptions::fbWinSc() const
{
    return forfBoardScores ? ForfBoardWinScore : BoardWinScore;
}

double CompOptions::fbDrawSc() const
{
    return forfBoardScores ? ForfBoardDrawScore : BoardDrawScore;
}

double CompOptions::fbLossSc() const
{
    return forfBoardScores ? ForfBoardLossScore : BoardLossScore;
}

int CompOptions::getPairingOrder() const
{
    return mainOrderEqPairingOrder ? mainorder : pairingorder;
}

namespace {

// The number an option stores, whatever its type.
template <auto Field> int storedNumber(const CompOptions& o)
{
    return int(o.*Field);
}

} // namespace

bool CompOptions::getOptAsString(const std::string& tag, std::string& s) const
{
    static const struct
    {
        const char* name;
        int (*number)(const CompOptions&);
    } options[] = {
        { "PairingSyst", storedNumber<&CompOptions::pairingsyst> },
        { "SwsVar", storedNumber<&CompOptions::swsvariant> },
        { "KzrVar", storedNumber<&CompOptions::kzrvariant> },
        { "RRMeth", storedNumber<&CompOptions::rrmethod> },
        { "ScoreFormula", storedNumber<&CompOptions::ScoreFormula> },
        { "PercFormula", storedNumber<&CompOptions::percFormula> },
        { "ValMethod", storedNumber<&CompOptions::valMethod> },
        { "ValueCalc", storedNumber<&CompOptions::valueCalculation> },
        { "SwissRtgAlg", storedNumber<&CompOptions::swissRtgAlg> },
        { "SwissBhlzAlg", storedNumber<&CompOptions::swissBhlzAlg> },
        { "SwissBurstAlg", storedNumber<&CompOptions::swissBurstAlg> },
    };
    // Both sides are upper-cased, so "swsvar" finds "SwsVar".
    const std::string key = upperCased(tag);
    for (const auto& o : options)
        if (upperCased(o.name) == key) {
            s = std::to_string(o.number(*this));
            return true;
        }
    // Clearing s keeps a caller from reading the text of an earlier lookup after a miss.
    s.clear();
    return false;
}

bool CompOptions::useValues() const
{
    return ScoreFormula != 0 && ScoreFormula != 3 && isOneOf(pairingsyst, { SYSTEM_KEIZER, SYSTEM_AMALFI });
}

bool CompOptions::valuesDependOnRating() const
{
    return useValues() && isOneOf(valueCalculation, { 2, 3, 4, 5, 10 });
}

bool CompOptions::valuesDependOnFixedVals() const
{
    return useValues() && valueCalculation == 1;
}

bool CompOptions::scoresDependOnFixedVals() const
{
    // Unlike the questions above, this one does not go through useValues: it looks at the formula
    // alone, so formula 3 answers true here although useValues is false for it.
    return isOneOf(ScoreFormula, { 3, 4, 5 });
}

const std::string& CompOptions::otherLabel(int k) const
{
    static const std::string none;
    const std::string* labels[] = { &other1lbl, &other2lbl, &other3lbl, &other4lbl, &other5lbl };
    // The result refers to the option itself, or to a static empty text for a k outside the table,
    // so it is valid only as long as this object and follows later changes of the label.
    return k >= 0 && k < 5 ? *labels[k] : none;
}

bool CompOptions::useSimpleValuation(int, const CompScores& cs) const
{
    if (!useValues())
        return true;
    switch (svaltype) {
    case 1:
        return false;
    case 2:
        // With svaltype 2, a maxpercabs of 0.5 gives false, while 0 and 1 both give true.
        return !(theTools.cmp(cs.maxpercabs, 0.0, -4, false) > 0 && theTools.cmp(cs.maxpercabs, 1.0, -4, false) < 0);
    default:
        return true;
    }
}

bool CompOptions::allowBhlzScore(int bit) const
{
    if (pairingsyst == SYSTEM_ROBIN && !bhlzForRobinAbs)
        return false;
    // A single shared bit is enough to refuse: with zeroBhlzForAbs 6, bit 4 gives false and bit 1
    // gives true.
    return (zeroBhlzForAbs & bit) == 0;
}

int CompOptions::BhlzMethodForBase() const
{
    return bhlzmethod == 2 ? 0 : bhlzmethod;
}

double CompOptions::calcDeosc(double, int step, double change, double prevchange) const
{
    if (step <= 2)
        return 1;
    // This test must come before the formula below, because it also keeps a zero prevchange out of
    // the division.
    if (change >= prevchange || prevchange <= 0)
        return 0.5;
    if (change <= prevchange / 2.5)
        return 1;
    // The line meets both limits: a ratio of 0.4 gives 4/3 - 1/3 = 1 and a ratio of 1 gives 4/3 -
    // 5/6 = 0.5. A change of 7 after 10 gives 0.75.
    return 4.0 / 3.0 - (5.0 / 6.0) * change / prevchange;
}

bool CompOptions::useForceExtremeTPRs() const
{
    return forceExtremeTPRs && isOneOf(tprWePars, { 0, 2, 3, 4 }) && tprDamping == 0 && tprgroups == 0;
}

bool CompOptions::ratingsDependOnFixedVals() const
{
    return useForceExtremeTPRs();
}

std::string CompOptions::CompDateFormat() const
{
    // The sign is tested first because a negative number cast to size_t would become huge. Entry 0
    // of the table is never used, since 0 selects the settings' format.
    if (displayDateFormat > 0 && size_t(displayDateFormat) < TXT_DATEFORMAT.size())
        return TXT_DATEFORMAT[size_t(displayDateFormat)];
    return theSettings->settingsDateFormat();
}

std::string CompOptions::saveDateFormat() const
{
    const std::string format = CompDateFormat();
    const std::string upper = upperCased(format);
    // "dd MMM yyyy" and "dd-MM-yy" are both replaced, while "dd-mm-yyyy" is kept. The upper-cased
    // copy serves the test only; the format is returned in its own letter case.
    if (upper.find("MMM") != std::string::npos || upper.find("YYYY") == std::string::npos)
        return "yyyy-MM-dd"; // entry 1 of TXT_DATEFORMAT
    return format;
}

bool CompOptions::omitsSensitive(int bit, SaveMode mode) const
{
    // An item whose bit is not set is written in every mode, so the mode matters only below this
    // line.
    if ((sensitiveData & bit) == 0)
        return false;
    // The organiser's address is kept out of exports too.
    const bool keeps
        = mode == SaveMode::Normal || mode == SaveMode::SensitiveCopy || (mode == SaveMode::Export && bit != 16);
    return !keeps;
}

void CompOptions::processAcolMethod(int acol)
{
    struct Conversion
    {
        int select, prefcol, firstcol;
    };
    static const Conversion table[18] = {
        { 0, 0, 0 }, // 0
        { 5, 1, 0 }, { 5, 2, 0 }, { 5, 0, 0 }, { 5, 1, 0 }, { 5, 2, 0 }, // 1..5
        { 1, 1, 0 }, { 1, 2, 0 }, { 3, 1, 0 }, { 3, 2, 0 }, { 1, 1, 0 }, { 1, 2, 0 }, // 6..11
        { 4, 1, 0 }, { 4, 2, 0 }, { 5, 0, 1 }, { 5, 0, 2 }, { 2, 0, 1 }, { 2, 0, 2 }, // 12..17
    };
    // Code 14 gives 5, 0 and 1. Some codes share a row's values, such as 1 and 4, so the old code
    // cannot be recovered from the three options.
    const Conversion c = acol >= 0 && acol < 18 ? table[acol] : Conversion { 2, 0, 0 };
    acolselect = c.select;
    acolprefcol = c.prefcol;
    acolfirstcol = c.firstcol;
}

void CompOptions::convertOldTPRFormula(int form)
{
    // Every branch sets both options, so no earlier value survives the conversion.
    switch (form) {
    case 2:
        tprFormula = 1;
        ratingFormula = 0;
        break;
    case 4:
        tprFormula = 0;
        ratingFormula = 1;
        break;
    case 5:
        tprFormula = 0;
        ratingFormula = 2;
        break;
    case 6:
        tprFormula = 2;
        ratingFormula = 3;
        break;
    default:
        tprFormula = 0;
        ratingFormula = 0;
        break;
    }
}
