#pragma once

#include "foundation/datetime.h"
#include "foundation/picturewrapper.h"
#include "foundation/playercolumns.h"

#include <cstddef>
#include <string>

class ColumnWidths;
class CompScores;
class CompetitionView;
class Document;
class GroupBase;
class Player;
class Plround;

// The order of first name, prefix and family name in a joined name: the
// values of the options displayNameFormat and sortNameFormat, and of the
// format arguments below. 0..6 are shown to the user; 128 and 129 are used
// inside the program only. Any other value gives an empty name.
enum NameFormat : int
{
    NF_FIRST_PREFIX_LAST = 0,
    NF_LAST_FIRST_PREFIX = 1,
    NF_PREFIX_LAST_FIRST = 2,
    NF_LAST_PREFIX_FIRST = 3,
    NF_FIRST_LAST = 4,
    NF_LAST_FIRST = 5,
    NF_LAST_ONLY = 6,
    NF_PREFIX_LAST = 128,
    NF_FIRST_PREFIX = 129,
};

// The privacy bits that the competition file uses: the hidden name, the
// hidden initials.
constexpr int PRIVACY_NAME = 4096;
constexpr int PRIVACY_INITIALS = 2;

// Abstract base of everything that plays and is rated: a Player of a group
// (a person, or a team) and an Individual, a member of a team. It holds the
// identity of the participant, the rating inputs and the working totals of
// the rating and performance calculation.
//
// Options are read from the participant's own competition,
// pGroup().comp(); there is no current competition.
//
// The working values (lastIterRating .. totAvgExpTpr) are reset and filled
// by the standings and the rating calculation; they never come from a file.
class Rated
{
public:
    // create: index := idx; texts empty, ratings and counts 0, submitGames
    // true, dateOfBirth today, firstName the catalogue text "Player %d" with
    // idx + 1 (an Individual renames itself), an empty picture.
    explicit Rated(int idx);
    virtual ~Rated();
    // Records live in their owner's array and are referred to by index.
    Rated(const Rated&) = delete;
    Rated& operator=(const Rated&) = delete;

    // --- virtual operations (those of the standings, ratings and column
    // texts come with those subsystems)
    // The group the participant belongs to.
    virtual GroupBase& pGroup() const = 0;
    // The participant's team (index into the competition's teams).
    virtual int pTeam() const = 0;
    // The Player record: a player itself, a member its team.
    virtual Player& pPlayer() const = 0;
    // The name shown in place of the real one when the privacy rule holds
    // for flag, else displayName.
    virtual std::string privacyName(int flag) const = 0;
    // The games counted under scoring table cs (a member: under the board
    // scores, cs not used).
    virtual int plays(const CompScores& cs) const = 0;
    // The score in game points (win 1, draw 1/2) under cs, byes and the like
    // counted as the table says.
    virtual double plainScore(const CompScores& cs) const = 0;
    // The absences counted for round rd (a member: always 0).
    virtual int effectiveNrAbs(const Plround& rd) const = 0;
    // The text of player-list column col (plc::Number .. plc::Status) and
    // of player-card column col (plt::Name .. plt::Recent); ofs is added to every number shown (1 for the usual
    // display). A column the participant has no text for gives the empty text. Here the columns every participant has
    // (rated_columns.cpp): of the list Number, Name, ID, Gender, Title, Date of birth, Country, Federation, Start
    // rating, Rated games, Init rating and Alt rating; of the card Name, Number, Player ID, Title, Start rating, Actual
    // rating and TPR.
    virtual std::string playerColumn(plc::PlayerListColumn col, int ofs) const;
    virtual std::string playerLayoutColumn(plt::PlayerCardColumn col, int ofs) const;

    // --- report rows (rated_reports.cpp)
    // The participant's cells of a row: with history one cell, the display
    // name (20 wide, left); otherwise one cell per displayed column of the
    // competition's player card (its text from playerLayoutColumn, its
    // report width and alignment).
    void reportPlayerLayout(Document& doc, bool history) const;
    // The same cells for a row without a participant: with history capt in
    // one cell (20, left); otherwise capt in the card's name columns and
    // empty cells of the card's widths elsewhere.
    static void reportDummyLayout(Document& doc, const CompetitionView& comp, bool history, const std::string& capt);
    // What the cells of reportPlayerLayout and reportDummyLayout, written
    // from column `at` of their row, give a table's widths; the column after
    // them.
    size_t measurePlayerLayout(ColumnWidths& widths, size_t at, bool history) const;
    static size_t measureDummyLayout(
        ColumnWidths& widths, size_t at, const CompetitionView& comp, bool history, const std::string& capt);

    // plainScore(cs) * 100 / plays(cs); the competition's zeroGamesPerc
    // without games.
    double perc(const CompScores& cs) const;

    // The participant's competition: pGroup().comp().
    CompetitionView& comp() const;

    // --- names (each a new text; the participant does not change)
    // The three name parts joined in the order of fmt, without comma; empty
    // for an unknown format.
    std::string joinname(int fmt) const;
    std::string displayName() const; // joinname(displayNameFormat)
    std::string sortName() const; // joinname(sortNameFormat)
    std::string displayNameNoSpace() const; // displayName with "_" for each blank
    // The parts in the order of sortNameFormat with one comma ("Berg, Jan van der").
    std::string sortNameWithComma() const;
    std::string prefixFamName() const; // as format 128
    std::string firstNamePrefix() const; // as format 129
    // Family name with prefix: "van Berg", or "Berg van" when reversed; one
    // part alone when the other is empty.
    std::string fullFamName(bool reversed) const;
    // The name in the result file of a rating federation of report type
    // `report` (reports' RatingReportType), or by the settings'
    // reportNameFormat when that is 1 (sortNameWithComma) or 2 (displayName).
    std::string reportName(int report) const;
    // sortName, with " (start rating)" when the start rating is above 0.
    std::string moveToolDesc() const;

    // Joins three parts, each trimmed: s1, "," when comma is 1 and (s1 and
    // s2 + s3 are both non-empty, or forceComma), s2, "," when comma is 2
    // and (the text so far and s3 are both non-empty, or forceComma), s3; a
    // blank between two parts only where wantSpace says so. Other comma
    // values add no comma.
    static std::string joinnames(
        const std::string& s1, const std::string& s2, const std::string& s3, int comma, bool forceComma);
    // True when the last character of s1 and the first of s2 both lie
    // outside blank # ' - @ _ (an empty text counts as a blank).
    static bool wantSpace(const std::string& s1, const std::string& s2);

    // Splits a typed full name into firstName, prefix and famName by the
    // format fmt; a separator , ; : % | (the first kind found) splits the
    // name into two parts, otherwise the blanks do. "-" and "/" become
    // blanks in all three fields, so 'Jan van/der Berg' keeps 'van der'
    // together; typed false keeps them (a name read from a list, where
    // "Jean-Pierre" is the name itself). An unknown format changes nothing,
    // unless the name has no separator and no blank (then it becomes the
    // family name).
    void processFullName(const std::string& name, int fmt, bool typed = true);

    // "###" when the privacy rule holds for flag; else initials, trimmed,
    // or calcInitials() when they are empty.
    std::string getInitials(int flag) const;
    std::string calcInitials() const; // of this participant's names and the competition's initialsMaxLength
    // The initial letters of each part joined ('Anne-Marie' AM, 'McDonald'
    // MD, 'van der' vd); when longer than maxLength: the first characters of
    // first name, prefix (only when maxLength >= 3) and family name.
    static std::string calcInitials(
        const std::string& first, const std::string& pref, const std::string& last, int maxLength);

    // Whether the participant matches a name (first and family name equal
    // without regard to case, not both empty) or an ID (equal without regard
    // to case, not empty). Arguments are trimmed.
    bool lookslike(const std::string& first, const std::string& last, const std::string& id) const;

    // The privacy rule: the competition's privacy set shares a bit with flag
    // and the participant asked for privacy.
    bool privacyApplies(int flag) const;

    // --- country, federation, identity
    std::string countryName() const; // the country list's name of countrycode
    // The federation code of countrycode of kind ftp (the competition's
    // fedtype when ftp < 0), all kinds searched when fedsubst is set.
    std::string federation(int ftp) const;
    // Empty unless forceRel or the birthday is reliable; then the year alone
    // when displayYearOfBirth is set, else the birthday in format fmt.
    std::string birthdayInFormat(const std::string& fmt, bool forceRel) const;
    // The birthday lies within the competition's age limits minAge .. maxAge
    // at its start date (a limit of 0 is none).
    bool hasReliableBirthday() const;
    // playerId, trimmed, is neither empty nor "0".
    bool hasReliableID() const;
    // The flag picture of the participant's country: "<code>.gif" in the
    // folder "Flags" of the program folder, code being the standard code of
    // the country list's entry for countrycode; when that file is missing (or
    // the list has no such country), "00.gif" there; empty when that is
    // missing too. Only a code of the list, made of letters, digits and '-',
    // ever becomes part of the path, never the participant's text itself.
    std::string getFlag() const;

    // --- the rating that counts
    // By the option startrating: 0 initrating, 1 altrating, else 0; when the
    // chosen one is 0 or less and allowOtherRating is set, the other one.
    int startRating() const;
    // The rating the Dubov system pairs by: startRating.
    int dubovrating() const
    {
        return startRating();
    }
    // actrating rounded half away from zero.
    int displayActRating() const;

    // --- the ratings that expectancies use, by the competition's options
    // By ratingIteration: 1 lastIterRating; 2 the mean of startRating and
    // lastIterRating (lastIterRating when the start rating is 0 or less);
    // 3 actrating; anything else startRating.
    double effRating() const;
    // startRating when initRtgForOwnWe is set, else effRating.
    double effOwnWeRating() const;
    double effOppWeRating() const; // effRating
    // With tprWePars 1 or 5 and above effRating; else lastIterTpr when it
    // is above 0, else startRating.
    double effTPR() const;
    // effOwnWeRating for tprWePars 1 or 5 and above, else effTPR.
    double effOwnWeTPR() const;
    // By tprWePars: 0 effTPR, 3 startRating, 4 altrating, others effRating.
    double effOppWeTPR() const;
    // The forced-performance indicator: 0 unless the competition forces
    // extreme TPRs (useForceExtremeTPRs); then, with n = wins + draws +
    // losses, 0 when n is 0, 1 when every game was won, -1 when none was won
    // or drawn, 0 otherwise.
    int tprForceValue() const;

    // --- inputs of the rating calculation
    // rat held within [ratmin, ratmax].
    double LimitedRating(double rat) const;
    // value unchanged when limit <= 0 or base <= 0; else held within
    // [base - limit, base + limit].
    static double addOppStrength(double base, double value, double limit);
    // addOppStrength(startRating, rtg, ratinglim): what an opponent of
    // rating rtg adds to totopprating.
    double addOppRtg(double rtg) const;
    // addOppStrength(effTPR, tpr, ratinglim when rtgDiffForTpr, else none):
    // what an opponent of performance tpr adds to totopptpr.
    double addOppTPR(double tpr) const;

    // --- averages and expectations of the totals (each guarded by its count)
    // totopprating / ratinggames; without rated games 0 with zeroTPRStart,
    // else the start rating.
    double avgopprtg() const;
    // totopptpr / (tprgames - tpraorskips); without such games 0 with
    // zeroTPRStart, else the start rating.
    double avgoppTPR() const;
    // Expected points of the rated games: aggExpRatFormula 0 totIndExp, 1
    // the expectancy (etype 3) against the rounded average opponent times
    // ratinggames; other values 0.5.
    double aggexp() const;
    // The same for the TPR games: aggExpTPRFormula 0 totIndExpTPR, 1 against
    // the rounded average opponent TPR (etype 2) times tprgames.
    double aggexpTPR() const;
    double wwe() const; // ratingPoints - aggexp
    // Percent scored in rated games, in TPR games, and in TPR games with
    // dampCount more half points out of as many more games; zeroGamesPerc
    // when the divisor is 0 or less.
    double ratingperc() const;
    double tprperc() const;
    double tprpercdamped(int dampCount) const;
    double avgrtgtpr() const; // (actrating + tpr) / 2

    // --- display
    int displayTPR() const; // tpr rounded half away from zero
    int rtgdif() const; // displayActRating - start rating; 0 when unrated
    int tprrtgdif() const; // displayTPR - displayActRating
    std::string tprstring() const; // "TPR: %d"
    std::string ratstring() const; // "Actual rating: %d"

    // --- performance rating (rated_tpr.cpp). The TPR formulas by
    // tprFormula: 0 "Average offset", 1 "Adjustment", 2 "ECF (England)", 3
    // "Chessmetrics", 4 "ECF Youth".
    // The new TPR of this step with every correction (forced values,
    // de-oscillation, the limits around the average opponent, the extreme
    // fix, the width around the group average, ratmin / ratmax).
    double calcPlayerTPR();
    // The TPR of formula f alone, stored in tpr and returned; prvaopp := the
    // average opponent value it used. Without TPR games zeroGamesTPR; an
    // unknown formula 0.
    double calcUncorrectedPlayerTPR(int f);
    // A Player with rated games in a group that needs TPR groups: the
    // group's avgrat; otherwise 0 with zeroTPRStart, else the start rating.
    double zeroGamesTPR() const;
    // The rating of the fictitious damping games by dampRating; a value
    // below 1 gives the group's average, limited.
    double damprating() const;
    // Whether the TPR formulas add dampCount damping games (tprDamping).
    bool needsTPRDamping() const;
    bool hasExtremeTPRPoints() const; // TPR games, all or none of the points
    bool tprIsAtLimits() const; // tpr at ratmin or ratmax (within 10^-3)
    // The last two TPR steps went opposite ways.
    bool oscillTPR() const;
    // With rated games: a tpr other than 0 moves by value (limited); with
    // adjprv also lastIterTpr and prevEffTPR when they are not 0.
    void adjustTPR(double value, bool adjprv);

    // --- rating change (rated_rating.cpp). Formulas by ratingFormula: 0
    // "Standard", 1 "FFE (France)", 2 "DSB (Germany)", 3 "ECF (England)".
    // The own K factor when kfactperpl allows it and it is above 0 (at
    // 10^-3), else the competition's (getKFact: K-factor rules, kfactor).
    double kfactor() const;
    // False only under the dynamic iteration (3) for a participant whose
    // start rating is below 1 and who has at most dynRatMinGames rated games.
    bool hasReliableDynRating() const;
    // The new rating of this step given this step's TPR ptpr: the start
    // rating without rated games, ptpr for the unrated, the dynamic rating
    // as it stands; otherwise the formula value, de-oscillated, limited and,
    // with adjRtgToTPR, kept between the start rating and ptpr.
    double calcPlayerRating(double ptpr);

    // --- the iteration (the group drives it, competition/compgroup_rating.cpp)
    // Start of a calculation: actrating, lastIterRating := startRating;
    // lastIterTpr, prvaopp, tpr, prevEffTPR := the initial TPR (initTPR);
    // prevEffRating := lastIterRating. ratingGroup is not used.
    void initRatingCalc(bool ratingGroup);
    // Start of a step: every total 0; under the dynamic iteration actrating
    // := startRating.
    void resetRatingTotal();
    // After a step, for a participant whose score share is not extreme
    // (ratperclim / tprperclim): maxdif := max(maxdif, the change of this
    // step), logged (RATING / TPR) when the group does not accept it or the
    // settings want a full rating log. Then the values roll forward:
    // prevEffRating := effRating, lastIterRating := actrating (resp.
    // prevEffTPR := effTPR, lastIterTpr := tpr). rd is the round (from 0),
    // step the step (from 1), both for the log.
    void checkRatingCalc(double& maxdif, int rd, int step);
    void checkTPRCalc(double& maxdif, int rd, int step);

    // --- identity
    int index; // position in the owner's array; kept so by every insert, remove and swap
    int reportIndex = 0; // running number of the result reports
    std::string playerId;
    std::string altId;
    std::string firstName;
    std::string prefix; // particles such as 'van der'
    std::string famName;
    std::string initials; // as entered; empty: computed
    bool protectPrivacy = false;
    // --- rating inputs
    int initrating = 0; // 0 unrated
    int altrating = 0; // 0 none
    int initRatedGames = 0; // rated games before this event
    double kfact = 0; // own K factor, used when allowed and above 0
    bool submitGames = true;
    // --- working values of the rating and performance calculation
    double lastIterRating = 0;
    double actrating = 0;
    double lastIterTpr = 0;
    double prevEffTPR = 0;
    double prevEffRating = 0;
    double prvaopp = 0;
    double tpr = 0;
    double totopprating = 0;
    double totopptpr = 0;
    double ecftot = 0;
    int ratinggames = 0;
    int tprgames = 0;
    int tpraorskips = 0;
    int tpridx = 0;
    int wins = 0;
    int draws = 0;
    int losses = 0;
    int adjourned = 0;
    int forfeitWins = 0;
    int forfeitDraws = 0;
    int forfeitLosses = 0;
    double whiteBareScore = 0;
    double blackBareScore = 0;
    double ratingPoints = 0;
    double tprPoints = 0;
    double totIndExp = 0;
    double totIndExpTPR = 0;
    double totAvgExpTpr = 0;
    // --- person
    std::string countrycode; // the country list's standard code
    DateTime dateOfBirth; // whole days
    int title = 0; // index into the competition's titles
    int gender = 0; // 0..6: none, Female, Male, Program, Team, Centaur, Third
    PictureWrapper pict;

private:
    double initialTPR() const; // the start value of the TPR iteration
    // The average opponent value of the TPR formulas (aorCalc) with d
    // damping games of rating D.
    double tprAverageOpponent(double d, double D) const;
    // The corrections of calcPlayerTPR after the formula value t.
    double limitTPR(double t) const;
    double ratingFormulaValue(double ptpr) const;
};
