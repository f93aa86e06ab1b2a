// The option elements of ratings, in the order of the competition file.
// Defaults are the member initialisers of records/options_ratings.h.
#include "competition/optionelements.h"
#include "foundation/xmlreader.h"

using namespace opt;

namespace {

// Files from before TPRChangeTol existed had one tolerance for ratings and
// TPRs; TPRChangeTol, written after this element, overrides the copy.
void readRatingChangeTol(CompOptions& o, XmlReader& x, const OptionElement& e, OptionContext& c)
{
    // The row's own field has to be filled first, because the next line copies from it. A file
    // with RatingChangeTol 5 and no TPRChangeTol ends with 5 in both fields; if TPRChangeTol 2
    // follows, the TPR tolerance becomes 2 and the rating tolerance stays 5.
    readOptionValue(o, x, e, c);
    o.tprChangeTol = o.ratingChangeTol;
}

} // namespace

// The order of the rows is part of the file format. RatingChangeTol must stay ahead of
// TPRChangeTol: in a file written the other way round, the copy made by readRatingChangeTol would
// replace the TPR tolerance that had just been read. The names are what files contain, so a
// renamed element needs a row for its old name among the legacy rows, as ECFGain has with BCFGAIN.
std::vector<OptionElement> ratingOptionRows()
{
    // The two numbers of a range row are its lowest and highest value, both included, so TPRWePars
    // takes 0 to 4. Similar options for ratings and TPRs do not always have the same span: TPRForm
    // goes up to 4 but RatingForm only up to 3. Integer and real rows state no limits here. A
    // range that also appears in a legacy row, such as that of tprWePars, has to be changed in
    // both tables.
    return {
        // clang-format off
        real("KFact", &O::kfactor),
        boolean("KFactFromStart", &O::kFactorFromStart),
        boolean("KFactPerPl", &O::kfactperpl),
        range("RatingIteration", &O::ratingIteration, 0, 3),
        with(integer("RatingChangeTol", &O::ratingChangeTol), nullptr, readRatingChangeTol),
        integer("TPRChangeTol", &O::tprChangeTol),
        integer("RatingIterLim", &O::ratingIterLim),
        integer("TPRIterLim", &O::tprIterLim),
        integer("ECFGameLim", &O::ECFGameLim),
        integer("ECFDifLim", &O::ECFDifLim),
        integer("ECFGain", &O::ECFGain),
        range("ExpectFormula", &O::expectancyFormula, 0, 7),
        boolean("LimitSonasExpectancy", &O::limitSonasExpectancy),
        range("AggExpRatFormula", &O::aggExpRatFormula, 0, 1),
        range("AggExpTPRFormula", &O::aggExpTPRFormula, 0, 1),
        range("TPRForm", &O::tprFormula, 0, 4),
        range("RatingForm", &O::ratingFormula, 0, 3),
        real("ExpectFact", &O::expectancyFactor),
        real("ExpectBase", &O::expectancyBase),
        real("Sigma", &O::sigma),
        integer("TPRLimit", &O::tprlimit),
        integer("TPRLimitSteps", &O::tprlimitsteps),
        integer("RatingLim", &O::ratinglim),
        integer("RatPercLim", &O::ratperclim),
        integer("TPRPercLim", &O::tprperclim),
        boolean("AutoDeosc", &O::autoDeosc),
        real("RatDeoscFact", &O::ratDeoscFact),
        real("TPRDeoscFact", &O::tprDeoscFact),
        range("RatErrMeth", &O::ratErrMeth, 0, 1),
        integer("DynRatMinGames", &O::dynRatMinGames),
        integer("RatMin", &O::ratmin),
        integer("RatMax", &O::ratmax),
        boolean("ForceExtremeTPRs", &O::forceExtremeTPRs),
        integer("TPRWidth", &O::tprWidth),
        boolean("ZeroTPRStart", &O::zeroTPRStart),
        boolean("HideZeroDivs", &O::hideZeroDivs),
        boolean("AdjRtgToTPR", &O::adjRtgToTPR),
        range("TPRWePars", &O::tprWePars, 0, 4),
        integer("TPRAdjustFact", &O::tprAdjustFact),
        integer("ChessMetrFact", &O::chessMetrFact),
        real("SonasExpectFact", &O::sonasExpFact),
        range("InitTPR", &O::initTPR, 0, 2),
        boolean("AdjAvgTPR", &O::adjAvgTPR),
        boolean("AdjAvgTPRPerIter", &O::adjAvgTPRPerIter),
        boolean("WeightedAvgRating", &O::weightedAvgRating),
        range("TPRDamping", &O::tprDamping, 0, 4),
        range("DampRating", &O::dampRating, 0, 9),
        integer("DampCount", &O::dampCount),
        range("TPRGroups", &O::tprgroups, 0, 4),
        integer("TPRGroupDiff", &O::tprgroupdiff),
        range("AORCalc", &O::aorCalc, 0, 5),
        boolean("AORDamping", &O::aorDamping),
        range("TPRExtrFix", &O::tprExtrFix, 0, 3),
        integer("ExpRounding", &O::expRounding),
        boolean("InitRtgForOwnWe", &O::initRtgForOwnWe),
        boolean("RtgDiffForExp", &O::rtgDiffForExp),
        boolean("RtgDiffForTPR", &O::rtgDiffForTpr),
        integer("Rtg2TPRBorder", &O::rtg2tprborder),
        // clang-format on
    };
}
