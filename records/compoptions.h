#pragma once

#include "records/options_event.h"
#include "records/options_presentation.h"
#include "records/options_ratings.h"
#include "records/options_scoring.h"
#include "records/options_systems.h"
#include "records/savemode.h"

#include <string>

class CompScores;

// Every option of a competition: the five option groups side by side, each
// member with the default of a new competition. A competition is a
// CompOptions; records read the options of their competition through it
// without knowing the competition. The questions below read nothing but
// options (and, for the date formats, the settings' date format); each
// answers for the object it is called on.
struct CompOptions : EventOptions, ScoringOptions, SystemOptions, RatingOptions, PresentationOptions
{
    // --- the pairing system
    bool usePairingNumbers() const; // Swiss, Ladder/Keizer, Round Robin, Amsterdams, Amalfi
    bool useAccelerations() const; // Swiss, Ladder/Keizer
    bool canAccelerate() const; // Swiss, Ladder/Keizer, Amsterdams, Amalfi
    bool useRoundLayouts() const; // Amsterdams
    bool autoAddAbsences() const; // not Round Robin, Manual or Knock Out
    bool kzrDependsOnRating() const; // Ladder/Keizer with a rating-based variant (2, 3, 4, 5, 8)

    // --- team competitions
    bool isMinorTournament() const; // useminor
    bool isIndividualsTournament() const; // + useIndividuals
    bool isBoardsMinorTournament() const; // + useIndividuals + useBoardsMinor
    bool isAbsMinorTournament() const; // useminor + useAbsMinor
    bool isAbsIndividualsTournament() const; // useminor + useIndividuals + useAbsIndividuals + useAbsMinor
    bool isAbsBoardsMinorTournament() const; // the same + useBoardsMinor
    bool canUseBarcodes() const; // no minor scores, or individuals without board minor scores
    // The board score of a forfeited board win, draw and loss: the forfeit
    // board scores when forfBoardScores is on, else the plain board scores.
    double fbWinSc() const;
    double fbDrawSc() const;
    double fbLossSc() const;

    // The rank order (index into the rank orders) of score groups and pairing
    // sorts: mainorder when mainOrderEqPairingOrder is set, else pairingorder.
    int getPairingOrder() const;
    // For the element names PairingSyst, SwsVar, KzrVar, RRMeth,
    // ScoreFormula, PercFormula, ValMethod, ValueCalc, SwissRtgAlg,
    // SwissBhlzAlg and SwissBurstAlg (letter case ignored): the option's
    // value as decimal text (SwissRtgAlg its value, not its file code) and
    // true. Any other name: the empty text and false.
    bool getOptAsString(const std::string& tag, std::string& s) const;

    // --- values and scores
    bool useValues() const; // a score formula with values (not 0 or 3) under Ladder/Keizer or Amalfi
    bool valuesDependOnRating() const;
    bool valuesDependOnFixedVals() const;
    bool scoresDependOnFixedVals() const; // ScoreFormula 3, 4 or 5
    // Whether values need no iteration: true without values; else by
    // svaltype: 1 false, 2 false when cs.maxpercabs lies strictly between 0
    // and 1 (at 4 decimals), anything else true. `order` is not consulted.
    bool useSimpleValuation(int order, const CompScores& cs) const;

    // --- Buchholz
    // False under Round Robin without bhlzForRobinAbs; else true when
    // zeroBhlzForAbs shares no bit with the mask `bit`.
    bool allowBhlzScore(int bit) const;
    // The Buchholz method with which Buchholz bases are summed: bhlzmethod,
    // with 2 (Kallithea 2009) giving 0.
    int BhlzMethodForBase() const;

    // --- ratings
    // De-oscillation factor of step `step` of a rating or TPR iteration from
    // the largest change of this step and of the step before; `current` is
    // not used. 1 up to step 2; 0.5 when the change did not shrink (or there
    // was none before); 1 when it shrank to 40% or less; in between it falls
    // linearly from 1 to 0.5.
    double calcDeosc(double current, int step, double change, double prevchange) const;
    // forceExtremeTPRs is set, tprWePars is 0, 2, 3 or 4, and neither TPR
    // damping nor TPR groups are used.
    bool useForceExtremeTPRs() const;
    bool ratingsDependOnFixedVals() const; // the same test

    // --- absences
    // The name of special absence k (0..4: other1lbl .. other5lbl), as the
    // text tables, the Competition tab and the value table name it; empty
    // for any other k.
    const std::string& otherLabel(int k) const;

    // --- dates
    // The display date format: entry displayDateFormat of TXT_DATEFORMAT, or
    // the settings' date format when that option is 0 (or out of the table).
    std::string CompDateFormat() const;
    // The format of dates written into competition files: CompDateFormat,
    // or "yyyy-MM-dd" when that one has month names ("MMM") or no
    // four-digit year ("YYYY"), letter case ignored.
    std::string saveDateFormat() const;

    // --- files
    // True when a file written with save mode `mode` leaves out the item
    // whose sensitive-data bit is `bit`: with the bit set in sensitiveData,
    // every save mode but Normal, Export and SensitiveCopy leaves it out; the
    // organiser's e-mail address (bit 16) is left out by Export too.
    bool omitsSensitive(int bit, SaveMode mode) const;

    // --- older files
    // Converts the colour method of older files (0..17) into acolselect,
    // acolprefcol and acolfirstcol; other numbers give 2, 0 and 0.
    void processAcolMethod(int acol);
    // Converts the single formula code of older files into tprFormula and
    // ratingFormula: 2 gives 1 and 0, 4 gives 0 and 1, 5 gives 0 and 2, 6
    // gives 2 and 3, anything else 0 and 0.
    void convertOldTPRFormula(int form);
};
