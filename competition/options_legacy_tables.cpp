// Older element names and commands that the option reader still takes:
// names that options had in older files, options that older files held in
// another shape, and the commands of default sets. None of them is written.
#include "competition/optionelements.h"
#include "foundation/xmlreader.h"
#include "records/compscores.h"

#include <algorithm>
#include <climits>
#include <cmath>

using namespace opt;

namespace {

// The flag starts as false, so an element from which getBoolTag stores nothing counts as switched
// off.
bool readFlag(XmlReader& x)
{
    bool v = false;
    x.getBoolTag(v);
    return v;
}

// The number starts as 0, which is what the callers get when getIntTag stores nothing.
int readInt(XmlReader& x)
{
    int v = 0;
    x.getIntTag(v);
    return v;
}

// This setting is not kept in CompOptions but handed to a callback of the context. The value is
// read before the callback is tested, so the element is consumed even when nobody wants it.
void readIncludeCatBelow(CompOptions&, XmlReader& x, const OptionElement&, OptionContext& c)
{
    const bool v = readFlag(x);
    if (c.includeCatBelow)
        c.includeCatBelow(v);
}

// The old switch becomes one of two rounding numbers: true gives 2 and false gives 3.
void readForceEvenAccelerators(CompOptions& o, XmlReader& x, const OptionElement&, OptionContext&)
{
    o.accelGroupRounding = readFlag(x) ? 2 : 3;
}

// The old switch has the opposite sense of the three present ones: true clears all of them and
// false sets all of them.
void readForfeitAsBye(CompOptions& o, XmlReader& x, const OptionElement&, OptionContext&)
{
    const bool v = readFlag(x);
    o.byeForfeitWins = o.byeForfeitDraws = o.byeForfeitLosses = !v;
}

// Refines FORFEITASBYE and therefore has to come after it in the file, since that reader
// overwrites all three flags. With both elements true, wins end false while draws and losses end
// true. When byeForfeitWins is set, the value is read and ignored.
void readByeOnlyForWinner(CompOptions& o, XmlReader& x, const OptionElement&, OptionContext&)
{
    const bool v = readFlag(x);
    if (!o.byeForfeitWins)
        o.byeForfeitDraws = o.byeForfeitLosses = v;
}

void readAccelerationRounds(CompOptions&, XmlReader& x, const OptionElement&, OptionContext& c)
{
    const int n = readInt(x);
    if (c.accelerationRounds)
        c.accelerationRounds(n);
}

// The flag is read on the left of the && so that the element is consumed even without a callback.
// A false value does nothing; it does not switch acceleration off.
void readUseAcceleration(CompOptions&, XmlReader& x, const OptionElement&, OptionContext& c)
{
    if (readFlag(x) && c.useAcceleration)
        c.useAcceleration();
}

void readAcolMethod(CompOptions& o, XmlReader& x, const OptionElement&, OptionContext&)
{
    o.processAcolMethod(readInt(x));
}

void readClearRankOrders(CompOptions&, XmlReader& x, const OptionElement&, OptionContext& c)
{
    if (readFlag(x) && c.clearRankOrders)
        c.clearRankOrders();
}

void readClearRankLayouts(CompOptions&, XmlReader& x, const OptionElement&, OptionContext& c)
{
    if (readFlag(x) && c.clearRankLayouts)
        c.clearRankLayouts();
}

// Both score tables must be present in the context. The copy takes the ranking scores as they
// stand when this element is read, so its place in the file matters.
void readCopyScores(CompOptions&, XmlReader& x, const OptionElement&, OptionContext& c)
{
    if (readFlag(x) && c.rankingScores && c.valueScores)
        c.valueScores->copyFrom(*c.rankingScores);
}

// Passes over the element without touching an option, which keeps its name known to the reader
// although its content is no longer used.
void skip(CompOptions&, XmlReader& x, const OptionElement&, OptionContext&)
{
    x.skipUntil(x.scanval, false);
}

// The tolerance was once a real; halves go to the even neighbour.
void readIterateTolerance(CompOptions& o, XmlReader& x, const OptionElement&, OptionContext&)
{
    double v = 0;
    x.getRealTag(v);
    // NaN and infinities leave the tolerance as it was. The clamp comes before the cast because
    // converting a double outside the range of int is undefined. With the usual rounding mode 2.5
    // gives 2 and 3.5 gives 4.
    if (std::isfinite(v))
        o.ratingChangeTol = int(std::nearbyint(std::clamp(v, double(INT_MIN), double(INT_MAX))));
}

// One number once chose both the TPR and the rating formula.
void readOldTprFormula(CompOptions& o, XmlReader& x, const OptionElement&, OptionContext&)
{
    o.convertOldTPRFormula(readInt(x));
}

// Older files chose the extra columns of game lists with two switches.
void readIncludeVenue(CompOptions& o, XmlReader& x, const OptionElement&, OptionContext&)
{
    o.gameData1 = readFlag(x) ? 1 : 0; // Venue
}

// The two switches fill separate fields, so their order in the file does not matter and either
// column can be chosen alone.
void readIncludeGameTime(CompOptions& o, XmlReader& x, const OptionElement&, OptionContext&)
{
    o.gameData2 = readFlag(x) ? 2 : 0; // Game time
}

// Builds a row that has a reader but no writer and no field of its own; whatever the element
// changes is decided by the reader.
OptionElement command(const char* name, OptionForm form, OptionReader read)
{
    return older(element(name, form, nullptr, read));
}

} // namespace

// A renamed option points at the same field as its present row, so the limits of both rows must be
// kept equal: HYBRIDTPR and TPRWePars both fill tprWePars with 0 to 4. Two old names can also
// share one field, as BLHZMETHOD and BHLZEQSCORE do.
std::vector<OptionElement> legacyOptionRows()
{
    return {
        // clang-format off
        // older names of options
        older(text("ORGANIZATION", &O::organisation)),
        older(range("BYEWEAKEST", &O::byechoice, 0, 5)),
        older(range("BLHZMETHOD", &O::bhlzmethod, 0, 3)),
        older(range("BHLZEQSCORE", &O::bhlzmethod, 0, 3)),
        older(real("BoardAdjScore", &O::BoardAdjournedScore)),
        older(range("EXTSCORESASNORMAL", &O::extScoreType, 0, 2)),
        older(range("KzrColors", &O::kzrAlgorithm, 0, 4)),
        older(integer("KzrColorLim", &O::kzrLimit)),
        older(range("PICKCOLORONPOSITION", &O::preferredPlayer, 0, 6)),
        older(boolean("ALLOWBACKPAIRING", &O::allowBackTracking)),
        older(integer("BCFGAMELIM", &O::ECFGameLim)),
        older(integer("BCFDIFLIM", &O::ECFDifLim)),
        older(integer("BCFGAIN", &O::ECFGain)),
        older(range("HYBRIDTPR", &O::tprWePars, 0, 4)),
        older(boolean("DATEINROUNDDROPDOWNS", &O::dateAsRoundName)),
        older(boolean("RankingBtnsUseSelects", &O::ReportBtnsUseSelects)),
        older(range("ReportRating", &O::startrating, 0, 2)),
        // options of another shape
        command("INCLUDECATBELOW", OptionForm::Boolean, readIncludeCatBelow),
        command("ForceEvenAccelerators", OptionForm::Boolean, readForceEvenAccelerators),
        command("FORFEITASBYE", OptionForm::Boolean, readForfeitAsBye),
        command("FABONLYFORWINNER", OptionForm::Boolean, readByeOnlyForWinner),
        command("AccelerationRounds", OptionForm::Integer, readAccelerationRounds),
        command("UseAcceleration", OptionForm::Boolean, readUseAcceleration),
        command("AColMethod", OptionForm::Integer, readAcolMethod),
        command("ITERATETOLERANCE", OptionForm::Real, readIterateTolerance),
        command("INCLUDEVENUE", OptionForm::Boolean, readIncludeVenue),
        command("INCLUDEGAMETIME", OptionForm::Boolean, readIncludeGameTime),
        command("TPRFORMULA", OptionForm::Integer, readOldTprFormula),
        command("AppendPlayerFormValues", OptionForm::Text, skip),
        command("ImportPlayerFormValues", OptionForm::Text, skip),
        command("ImportIndividualFormValues", OptionForm::Text, skip),
        // commands of default sets
        command("ClearRankOrders", OptionForm::Boolean, readClearRankOrders),
        command("ClearRankLayouts", OptionForm::Boolean, readClearRankLayouts),
        command("CopyScores", OptionForm::Boolean, readCopyScores),
        // clang-format on
    };
}
