// The option elements of Swiss tuning and the other pairing systems, in the
// order of the competition file. Defaults are the member initialisers of
// records/options_systems.h.
#include "competition/optionelements.h"
#include "foundation/filecodes.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"

#include <iterator>

using namespace opt;

namespace {

// The last valid index of MAP_SRA, taken from the table itself so that it follows when codes are
// added. All four conversions below use it as their upper bound.
constexpr int kLastSraCode = int(std::size(MAP_SRA)) - 1;

// The engine of the Dutch system is stored by its file code: the engines
// were renumbered, and the codes of engines that no longer exist (0..3) are
// never written again.
void writeSwissRtgAlg(const CompOptions& o, XmlWriter& x, const OptionElement& e, const OptionContext&)
{
    // The engine number is turned into its file code before writing, so the limits of the row
    // apply to codes and not to engine numbers. The upper limit passed to the writer is exclusive,
    // hence the + 1: the row's 0 to 8 is passed as 0 and 9.
    x.writeEnumTag(e.name, mapToFileCode(MAP_SRA, kLastSraCode, o.swissRtgAlg), e.low, e.high + 1);
}

// A code out of range, or one of an engine that no longer exists, leaves the
// engine as it is.
void readSwissRtgAlg(CompOptions& o, XmlReader& x, const OptionElement& e, OptionContext&)
{
    // Starts at -1, which is no file code, so that a value getEnumTag does not store still ends in
    // the fallback of the mapping instead of passing for code 0.
    int code = -1;
    x.getEnumTag(code, e.low, e.high + 1);
    // The present engine is handed in as the fallback, so a code that cannot be mapped assigns the
    // field its own value.
    o.swissRtgAlg = mapFromFileCodeDefault(MAP_SRA, kLastSraCode, code, o.swissRtgAlg);
}

// The engine FIDE mode replaced is written only while there is one: the
// files of everyone else stay as they were.
bool engineBeforeFideKept(const CompOptions& o, const OptionContext&)
{
    // A negative number means that no engine is kept. The test has to include 0, because 0 is a
    // possible engine number and not a sign for none.
    return o.swissRtgAlgBeforeFide >= 0;
}

// Runs behind engineBeforeFideKept, which the row names as its condition, so the -1 for no engine
// does not reach the mapping. The code and limits are formed as in writeSwissRtgAlg, which lets
// both elements share one set of file codes.
void writeEngineBeforeFide(const CompOptions& o, XmlWriter& x, const OptionElement& e, const OptionContext&)
{
    x.writeEnumTag(e.name, mapToFileCode(MAP_SRA, kLastSraCode, o.swissRtgAlgBeforeFide), e.low, e.high + 1);
}

// A code of no engine gives none: switching FIDE mode off then keeps the
// engine it has.
void readEngineBeforeFide(CompOptions& o, XmlReader& x, const OptionElement& e, OptionContext&)
{
    int code = -1;
    x.getEnumTag(code, e.low, e.high + 1);
    // The fallback is -1 and not the present value, unlike in readSwissRtgAlg: an engine
    // remembered from earlier must not survive an element that names none.
    o.swissRtgAlgBeforeFide = mapFromFileCodeDefault(MAP_SRA, kLastSraCode, code, -1);
}

} // namespace

// The order of the rows is the order in the file, and the names are what existing files contain.
// AllowBacktracking shares its field with the legacy name ALLOWBACKPAIRING, so a change of that
// field's type concerns both tables.
std::vector<OptionElement> systemOptionRows()
{
    // The limits 0 to 8 of SwissRtgAlg and SwissRtgAlgBeforeFide are limits of file codes, which
    // the readers and writers above take from the row. A code above 8 therefore needs the higher
    // limit raised in both rows as well as an entry in MAP_SRA; kLastSraCode follows by itself.
    // SwissBhlzAlg and SwissBurstAlg store their value without such a mapping and take their
    // limits from named constants, so renumbering those constants would change the meaning of
    // files already written.
    return {
        // clang-format off
        boolean("IgnoreFloats", &O::ignoreFloats),
        boolean("LastFloatOnly", &O::lastFloatOnly),
        boolean("IgnoreColorPrefs", &O::ignoreColorPrefs),
        boolean("IgnoreMildColorPrefs", &O::ignoreMildColorPrefs),
        boolean("AllowBacktracking", &O::allowBackTracking),
        boolean("AllowUnpairableBacktrack", &O::allowUnpairableBacktrack),
        boolean("AllowSGLoss", &O::allowSGLoss),
        boolean("DecreasePBeforeMerge", &O::decreasePBeforeMerge),
        boolean("PairSGTopDown", &O::pairSGTopDown),
        boolean("AllowRefloating", &O::allowReFloating),
        boolean("TreatAllAbsAsDownfloat", &O::treatAllAbsAsDownfloat),
        boolean("AllowRelaxQual", &O::allowRelaxQual),
        boolean("AcceptRelaxForLSG", &O::acceptRelaxForLSG),
        boolean("RemoveUnpairables", &O::removeUnpairables),
        boolean("SwissQualFloat", &O::SwissQualFloat),
        boolean("SwissQualMerged", &O::SwissQualMerged),
        boolean("SwissQualHet", &O::SwissQualHet),
        boolean("WeightedMatching", &O::weightedMatching),
        boolean("CheckFloatPairability", &O::CheckFloatPairability),
        boolean("ForceApplyColBal", &O::forceApplyColBal),
        range("ColBreak", &O::colBreak, 0, 3),
        boolean("WideColBreak", &O::wideColBreak),
        boolean("BlameColBreaker", &O::blameColBreaker),
        boolean("MinorScrSgSrt", &O::MinorScrSGSrt),
        with(range("SwissRtgAlg", &O::swissRtgAlg, 0, 8), writeSwissRtgAlg, readSwissRtgAlg),
        with(writtenIf(range("SwissRtgAlgBeforeFide", &O::swissRtgAlgBeforeFide, 0, 8), engineBeforeFideKept),
            writeEngineBeforeFide, readEngineBeforeFide),
        range("SwissBhlzAlg", &O::swissBhlzAlg, BUCHHOLZ_OVRANDO7, BUCHHOLZ_OVRANDO15),
        range("SwissBurstAlg", &O::swissBurstAlg, BURSTEIN_OVRANDO15, BURSTEIN_OVRANDO17),
        boolean("UseDubovFloaters", &O::useDubovFloaters),
        boolean("FullSwissRep", &O::fullSwissRep),
        boolean("EasyDeduct", &O::easyDeduct),
        boolean("AlwaysHetero", &O::alwaysHetero),
        boolean("RelaxBeforeBacktrack", &O::relaxBeforeBacktrack),
        boolean("WeightedTiebreaks", &O::weightedTiebreaks),
        boolean("PairLeftoversHomo", &O::pairLeftOversHomo),
        boolean("FullHetTest", &O::fullHetTest),
        boolean("IgnoreMergedGroupFloats", &O::IgnoreMergedGroupFloats),
        boolean("CountHomoFloats", &O::CountHomoFloats),
        boolean("CountMergeFloats", &O::CountMergeFloats),
        integer("CountRepDf", &O::CountRepDF),
        boolean("KeepNotEmptyWrmForMergedGroups", &O::KeepNotEmptyWrmForMergedGroups),
        boolean("KeepWrmWithObtains", &O::KeepWrmWithObtains),
        real("OvdScoreCorr", &O::ovdScoreCorr),
        real("OvdGameCorr", &O::ovdGameCorr),
        integer("MoyenneOwnFact", &O::moyenneOwnFact),
        integer("MoyenneOppFact", &O::moyenneOppFact),
        boolean("MoyenneDivision", &O::moyenneDivision),
        real("MoyenneMultiplier", &O::moyenneMult),
        integer("AalsmeerRounds", &O::aalsmeerRounds),
        integer("AalsmeerOffset", &O::aalsmeerOffset),
        boolean("AalsmeerOnPeriods", &O::aalsmeerOnPeriods),
        boolean("StrictKeizer", &O::strictKeizer),
        boolean("RevEvenSeriesOrder", &O::revEvenSeriesOrder),
        boolean("RRReverseColors", &O::rrReverseColors),
        integer("RRRoundOffset", &O::rrRoundOffset),
        boolean("RRReverseRounds", &O::rrReverseRounds),
        boolean("ClassicAmst", &O::classicAmst),
        boolean("RecurseAmst", &O::recurseAmst),
        boolean("RelaxedAmstChecking", &O::relaxedAmstChecking),
        boolean("CorrectAmstAbsScores", &O::correctAmstAbsScores),
        boolean("AvoidBeforeReset", &O::avoidBeforeReset),
        integer("AmstAvoidRounds", &O::AmstAvoidRounds),
        integer("Amst2SGAlg", &O::Amst2SGAlg),
        integer("AmstColPref", &O::AmstColPref),
        integer("AmstSubRoundsPerPage", &O::AmstSubRoundsPerPage),
        integer("MaxAmstPermTries", &O::maxAmstPermTries),
        boolean("AmalfiForceColorRules", &O::amalfiForceColorRules),
        boolean("AmalfiUsePairingOrder", &O::amalfiUsePairingOrder),
        integer("SeededCount", &O::SeededCount),
        boolean("KOTableMode", &O::koTableMode),
        boolean("KOByeStrongest", &O::KOByeStrongest),
        boolean("KOByeTowardsPOT", &O::KOByeTowardsPOT),
        boolean("KOBalanceColors", &O::KOBalanceColors),
        integer("CorrCalc", &O::correctionCalc),
        integer("MainOrder", &O::mainorder),
        integer("PairingOrder", &O::pairingorder),
        boolean("MainOrderEqPairingOrder", &O::mainOrderEqPairingOrder),
        integer("AggRankingLimit", &O::aggRankingLimit),
        range("AggScoreType", &O::aggScoreType, 0, 4),
        boolean("PairOnPeriod", &O::pairOnPeriod),
        boolean("PairOnPeriodMutual", &O::pairOnPeriodMutual),
        boolean("AbsPerPeriod", &O::absPerPeriod),
        integer("ScreenRanking", &O::screenRanking),
        boolean("AutoMinor", &O::autominor),
        // clang-format on
    };
}
