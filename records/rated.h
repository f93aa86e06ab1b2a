#pragma once

#include "foundation/datetime.h"
#include "foundation/picturewrapper.h"

#include <string>

class CompScores;
class CompetitionView;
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
    // together. An unknown format changes nothing, unless the name has no
    // separator and no blank (then it becomes the family name).
    void processFullName(const std::string& name, int fmt);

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

    // --- the rating that counts (what the records and rules need before the
    // rating calculation comes)
    // By the option startrating: 0 initrating, 1 altrating, else 0; when the
    // chosen one is 0 or less and allowOtherRating is set, the other one.
    int startRating() const;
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

    // --- what the standings and reports ask of the rating calculation.
    // Until the rating calculation comes (rated_pending.cpp) these answer as
    // a group whose ratings keep their start values.
    // False only under the dynamic iteration (3) for a participant whose
    // start rating is below 1 and who has at most dynRatMinGames rated games.
    bool hasReliableDynRating() const;
    int displayTPR() const; // tpr rounded half away from zero
    double avgopprtg() const; // average opponent rating; the start rating without rated games
    int rtgdif() const; // displayActRating - start rating; 0 when unrated
    int tprrtgdif() const; // displayTPR - displayActRating
    double wwe() const; // points minus expected points of the rated games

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
};
