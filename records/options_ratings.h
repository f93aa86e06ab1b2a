#pragma once

// The competition options of the K factor, the rating and performance-rating
// (TPR) iteration, the rating and TPR formulas, the expectancy formulas and
// their damping and limits. Plain data: the member initialisers are the
// values of a new competition; the file element of each field is in
// competition/options_ratings_tables.cpp. Enumerations are plain ints whose
// values are listed beside them.
struct RatingOptions
{
    // K factor
    double kfactor = 20.0; // K factor of the competition
    bool kFactorFromStart = true; // count only the rated games before the competition for K-factor rules
    bool kfactperpl = false; // Allow K-factor per player

    // Iteration of ratings and TPRs
    int ratingIteration = 0; // Rating iteration; values: 0 "None", 1 "Full", 2 "Half", 3 "Dynamic"
    int ratingChangeTol = 5; // iteration tolerance of ratings; reading it also sets tprChangeTol
    int tprChangeTol = 5; // iteration tolerance of performance ratings
    int ratingIterLim = 25; // most iterations of the rating calculation
    int tprIterLim = 50; // most iterations of the performance-rating calculation

    // ECF grading
    int ECFGameLim = 30; // ECF game limit
    int ECFDifLim = 40; // ECF difference limit
    int ECFGain = 50; // ECF gain

    // Formulas
    // Expectancy formula; values: 0 "Table", 1 "Standard", 2 "KNSB (Netherlands)", 3 "Gaussian", 4 "Swedish", 5
    // "Harkness", 6 "Sonas", 7 "Table Strict"
    int expectancyFormula = 1;
    bool limitSonasExpectancy = true; // Limit Sonas expectancy
    int aggExpRatFormula = 0; // aggregated expectancy of ratings; values: 0 "Sum of individual", 1 "Sum of average"
    // aggregated expectancy of performance ratings; values: 0 "Sum of individual", 1 "Sum of average"
    int aggExpTPRFormula = 0;
    // TPR formula; values: 0 "Average offset", 1 "Adjustment", 2 "ECF (England)", 3 "Chessmetrics", 4 "ECF Youth"
    int tprFormula = 0;
    // Rating formula; values: 0 "Standard", 1 "FFE (France)", 2 "DSB (Germany)", 3 "ECF (England)"
    int ratingFormula = 0;

    // Expectancy parameters and limits
    double expectancyFactor = 400.0; // Expectancy Factor
    double expectancyBase = 10.0; // Expectancy Base
    double sigma = 282.84; // Sigma
    int tprlimit = 800; // performance-rating limit
    int tprlimitsteps = 1; // steps of the performance-rating limit
    int ratinglim = 400; // Rating diff limit
    int ratperclim = -1; // rating percentage limit
    int tprperclim = -1; // performance-rating percentage limit

    // Damping of oscillating iterations
    bool autoDeosc = true; // deoscillate the iteration automatically
    double ratDeoscFact = 0.67; // deoscillation factor of ratings
    double tprDeoscFact = 0.67; // deoscillation factor of performance ratings

    // Further rules of the rating and TPR calculation
    int ratErrMeth = 1; // rating error method
    int dynRatMinGames = 5; // minimum games of the dynamic iteration
    int ratmin = 1; // lowest rating
    int ratmax = 9999; // highest rating
    bool forceExtremeTPRs = false; // Force +/-inf. TPR for 0%/100% score.
    int tprWidth = 0; // width of performance ratings
    bool zeroTPRStart = false; // Zero TPR if no rated games
    bool hideZeroDivs = true; // Hide divisions by zero
    bool adjRtgToTPR = false; // Adjust rating to TPR
    // TPR expectation (We); values: 0 "Independent (TPR)", 1 "Ratings (Hybrid)", 2 "Own TPR;Opp Rtg", 3 "Own TPR;Opp
    // startrtg", 4 "Own TPR;Opp alt.rtg"
    int tprWePars = 1;
    int tprAdjustFact = 800; // adjustment factor of the performance rating
    int chessMetrFact = 425; // Chessmetrics factor
    double sonasExpFact = 850.0; // Sonas expectation factor
    int initTPR = 0; // initial performance rating
    bool adjAvgTPR = false; // Adjust average of TPR to average of rating
    bool adjAvgTPRPerIter = false; // Adjust TPRs after each iteration
    bool weightedAvgRating = false; // Adjust to weighted average
    // TPR damping; values: 0 "Never", 1 "Always", 2 "0%/100% players only", 3 "All if 0%/100% player exists", 4 "For
    // adjustment type TPR"
    int tprDamping = 1;
    // Damp rating; values: 0 "Average of group", 1 "Initial rating", 2 "Current rating", 3 "Current TPR", 4 "Average
    // of TPR and grp.avg", 5 "Damped current TPR", 6 "2*average-init.rtg", 7 "2*average-curr.rtg", 8
    // "2*average-curr.tpr", 9 "Average opponent TPR"
    int dampRating = 0;
    int dampCount = 1; // Damp count
    // Use SCC groups; values: 0 "Never", 1 "Always", 2 "Automatic", 3 "If TPR iterations are used", 4 "If adjustment
    // is used"
    int tprgroups = 0;
    int tprgroupdiff = 100; // TPR group difference
    // AOR calculation; values: 0 "Standard", 1 "Use current TPR", 2 "Use group average", 3 "Use opponent average", 4
    // "Group Average (fixed)", 5 "Start rating (fixed)"
    int aorCalc = 0;
    bool aorDamping = false; // AOR damping
    int tprExtrFix = 0; // fix of extreme performance ratings
    int expRounding = 0; // rounding of expectancies
    bool initRtgForOwnWe = false; // Init rating for We calculation
    bool rtgDiffForExp = false; // Apply rating diff limit also for expectancy
    bool rtgDiffForTpr = false; // Apply rating diff limit also for TPR
    int rtg2tprborder = 5; // rating-towards-performance border
};

// Sets the option hideZeroDivs for its lifetime and puts the earlier value
// back on every way out, as DecimalSeparatorGuard does for the decimal
// separator: files for other programs (the dumps) show the values that rest
// on zero games instead of blanks.
class HideZeroDivsGuard
{
public:
    HideZeroDivsGuard(RatingOptions& options, bool value)
        : options(options)
        , saved(options.hideZeroDivs)
    {
        options.hideZeroDivs = value;
    }
    ~HideZeroDivsGuard()
    {
        options.hideZeroDivs = saved;
    }
    HideZeroDivsGuard(const HideZeroDivsGuard&) = delete;
    HideZeroDivsGuard& operator=(const HideZeroDivsGuard&) = delete;

private:
    RatingOptions& options;
    bool saved;
};
