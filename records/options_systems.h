#pragma once

// The competition options of the fine rules of the Swiss pairing and its
// engines, the corrected percentage, the moyenne, the Aalsmeer and Keizer
// rules, round robin, Amsterdam, Amalfi and knock-out pairing, the rank orders
// of the main ranking and of pairing, and automatic minor scores. Plain data:
// the member initialisers are the values of a new competition; the file
// element of each field is in competition/options_systems_tables.cpp.
// Enumerations are plain ints whose values are listed beside them; the
// engines of the Swiss variants have named values below.

// Values of swissRtgAlg: the engine of the Dutch (rating) variant. The order
// is not the order of the file codes (MAP_SRA).
enum DutchEngine : int
{
    DUTCH_OVRANDO15 = 0,
    DUTCH_JAVAFO1 = 1, // outside
    DUTCH_OVRANDO17 = 2,
    DUTCH_JAVAFO2 = 3, // outside
    DUTCH_BBP = 4, // bbpPairings, outside
};

// Values of swissBhlzAlg: the engine of the Buchholz variant.
enum BuchholzEngine : int
{
    BUCHHOLZ_OVRANDO7 = 0,
    BUCHHOLZ_OVRANDO15 = 1,
};

// Values of swissBurstAlg: the engine of the Burstein variant.
enum BursteinEngine : int
{
    BURSTEIN_OVRANDO15 = 0,
    BURSTEIN_BBP = 1, // bbpPairings, outside
    BURSTEIN_OVRANDO17 = 2,
};

struct SystemOptions
{
    // Swiss pairing: floats, colours, backtracking and quality rules
    bool ignoreFloats = false; // Ignore floats
    bool lastFloatOnly = false; // consider only the last float
    bool ignoreColorPrefs = false; // Ignore not absolute color preferences
    bool ignoreMildColorPrefs = false; // Ignore mild color preferences
    bool allowBackTracking = true; // Allow backtracking
    bool allowUnpairableBacktrack = false; // Allow backtrack for unpairable
    bool allowSGLoss = false; // Allow additional floaters
    bool decreasePBeforeMerge = true; // Decrease "P" before score group merge
    bool pairSGTopDown = false; // Pair top-down in first round
    bool allowReFloating = false; // Allow refloating
    bool treatAllAbsAsDownfloat = true; // Consider all absences downfloat
    bool allowRelaxQual = false; // allow relaxing the quality criteria
    bool acceptRelaxForLSG = true; // Accept relax for LSG
    bool removeUnpairables = true; // Remove unpairables
    bool SwissQualFloat = true; // Optimize score difference for floaters
    bool SwissQualMerged = true; // Optimize score difference for merged groups
    bool SwissQualHet = true; // Minimize hetero loss with merged groups
    bool weightedMatching = false; // Weighted matching
    bool CheckFloatPairability = false; // Check pairability of floaters
    bool forceApplyColBal = false; // Always apply color balance rules

    // Swiss pairing: colour breaks
    // Player can violate B2; values: 0 "Never", 1 "If score over 50%", 2 "If score is at least 50%", 3 "Always"
    int colBreak = 1;
    bool wideColBreak = true; // Only one violating player needed to create B2 violating pair
    bool blameColBreaker = false; // The only violator never gets his color preference
    bool MinorScrSGSrt = false; // Sort scoregroup on minor score

    // Swiss pairing: engines of the variants
    // Engine of the Dutch (rating) Swiss system (DutchEngine), stored by its file code (MAP_SRA). The engines of all
    // variants and what they can do are in records/swissengines.h.
    int swissRtgAlg = DUTCH_JAVAFO2;
    // The Dutch engine that FIDE mode's repair (Autofix) replaced by the one FIDE mode pairs with, given back when
    // FIDE mode is switched off (Competition::disableFideMode); -1 none. Stored by its file code too, and only when
    // there is one, so that a file without it reads as none.
    int swissRtgAlgBeforeFide = -1;
    int swissBhlzAlg = BUCHHOLZ_OVRANDO15; // engine of the Buchholz Swiss system (BuchholzEngine)
    int swissBurstAlg = BURSTEIN_OVRANDO17; // engine of the Burstein Swiss system (BursteinEngine)

    // Swiss pairing: further tuning
    bool useDubovFloaters = true; // Dubov floaters
    bool fullSwissRep = false; // full Swiss report
    bool easyDeduct = false; // easy deduction
    bool alwaysHetero = true; // Always pair hetero as such
    bool relaxBeforeBacktrack = false; // Quality relax before backtrack
    bool weightedTiebreaks = false; // Weighted tie-breaks
    bool pairLeftOversHomo = false; // pair the remaining players homogeneously
    bool fullHetTest = true; // full heterogeneity test
    bool IgnoreMergedGroupFloats = false; // Ignore floats in merged groups
    bool CountHomoFloats = false; // count homogeneous floats
    bool CountMergeFloats = true; // count merge floats
    int CountRepDF = 1; // count of repeated downfloats
    bool KeepNotEmptyWrmForMergedGroups = false; // Keep not empty waitroom for merged groups
    bool KeepWrmWithObtains = false; // Keep waiting room with obtained players

    // Corrected percentage and moyenne
    double ovdScoreCorr = 3.0; // score correction of the corrected percentage
    double ovdGameCorr = 6.0; // game correction of the corrected percentage
    int moyenneOwnFact = 1; // own factor of the moyenne
    int moyenneOppFact = 1; // opponent factor of the moyenne
    bool moyenneDivision = true; // Moyenne as percentage
    double moyenneMult = 1.0; // multiplier of the moyenne

    // Aalsmeer and Keizer
    int aalsmeerRounds = 0; // rounds of the Aalsmeer rule
    int aalsmeerOffset = 0; // offset of the Aalsmeer rule
    bool aalsmeerOnPeriods = false; // Aalsmeer on periods
    bool strictKeizer = false; // Strict order of pairing

    // Round robin
    bool revEvenSeriesOrder = false; // Reverse round order in equalising series
    bool rrReverseColors = false; // Reverse player colors
    int rrRoundOffset = 0; // round offset of round-robin tables
    bool rrReverseRounds = false; // Reverse round order

    // Amsterdam pools
    bool classicAmst = false; // classic Amsterdam system
    bool recurseAmst = true; // recursive Amsterdam pairing
    bool relaxedAmstChecking = false; // Relaxed absence checking
    bool correctAmstAbsScores = false; // Correct absence scores
    bool avoidBeforeReset = false; // Avoid before reset round
    int AmstAvoidRounds = 1; // Avoid rounds
    int Amst2SGAlg = 2; // Amsterdam two-score-group algorithm
    int AmstColPref = 2; // Amsterdam colour preference
    int AmstSubRoundsPerPage = 0; // Amsterdam sub-rounds per page
    int maxAmstPermTries = 0; // most permutation trials of the Amsterdam pairing; 0 none

    // Amalfi
    bool amalfiForceColorRules = false; // Always apply color rules
    bool amalfiUsePairingOrder = false; // Use pairing order

    // Knock-out
    int SeededCount = 0; // number of seeded players (knock-out)
    bool koTableMode = false; // Table mode
    bool KOByeStrongest = false; // Bye strongest
    bool KOByeTowardsPOT = false; // Bye towards power of 2
    bool KOBalanceColors = true; // Balance colors

    // Rank orders of the main ranking and of pairing (indexes into the rank orders)
    int correctionCalc = 0; // correction calculation
    int mainorder = 0; // index of the rank order of the main ranking
    int pairingorder = 0; // index of the rank order used for pairing
    bool mainOrderEqPairingOrder = true; // Main order equals pairing order

    // Aggregated rankings and periods
    int aggRankingLimit = 4; // limit of aggregated rankings
    // Score to use; values: 0 "Points", 1 "Bare score", 2 "Score", 3 "Minor for", 4 "Minor balance"
    int aggScoreType = 0;
    bool pairOnPeriod = false; // compute the pairing on the period ranking
    bool pairOnPeriodMutual = true; // also for mutual plays
    bool absPerPeriod = false; // Max per period
    int screenRanking = 0; // rank layout shown on screen

    // Minor scores
    bool autominor = true; // set minor scores automatically from the result
};
