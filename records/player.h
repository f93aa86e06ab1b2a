#pragma once

#include "foundation/arrays.h"
#include "foundation/category.h"
#include "foundation/colour.h"
#include "foundation/memo.h"
#include "foundation/rankcolumns.h"
#include "foundation/rankcriteria.h"
#include "records/individual.h"
#include "records/rated.h"
#include "records/scorevector.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Document;
class PairingView;
class XmlReader;
class XmlWriter;

// The minimum-games rule of a standings table as a player's useInCalc asks
// it (the competition's rank layouts implement it).
class GamesQualifier
{
public:
    virtual ~GamesQualifier() = default;
    // Whether a player with `plays` games over `rounds` rounds is listed.
    virtual bool qualifies(int plays, int rounds) const = 0;
    // Whether the rounds passed are capped at the group's best show.
    virtual bool capsRoundsAtBestShow() const = 0;
};

// One participant of a group: a person or, in team competitions, a team
// whose members are Individual records. Owned by the group's player array
// and referred to elsewhere by its index (-1 for none), never by pointer.
//
// The player owns its members: individuals[i] has index i, and the count is
// nrIndividuals() (no separate count field). The working values of the
// standings and the pairing (score .. floatmask) are reset and refilled by
// every ranking and pairing run; the element writes only what it says below.
//
// Element "Player" (writePlayer/readPlayer), written in the save modes
// Normal, Export, WebCopy and SensitiveCopy. With WebCopy (and every mode
// but Normal, Export and SensitiveCopy) the personal fields whose bit is set
// in the competition's sensitiveData are left out (CompOptions::omitsSensitive):
// 256 birthday, 4096 city, 512 e-mail, 2048 phone, 8192 links, 1024 gender.
class Player : public Rated
{
public:
    // create: Rated's defaults, then no contact data, postrun true, the
    // player's categories (list type 1) empty, pairingnr := idx, status,
    // team and correction 0, medianBest -1, no members, an empty memo.
    Player(GroupBase& pgrp, int idx);
    ~Player() override;

    // --- Rated
    GroupBase& pGroup() const override;
    int pTeam() const override;
    Player& pPlayer() const override;
    // The catalogue text "Player %d" with index + 1 when the privacy rule
    // holds for flag, else displayName.
    std::string privacyName(int flag) const override;
    // wins + draws + losses; when the table's win and loss scores differ
    // (by 1e-5 or more), plus byes, absences for the club and adjourned
    // games as countByeAsGame, countAClubAsGame and countAdjAsGame say.
    int plays(const CompScores& cs) const override;
    // wins + draws / 2; when win and loss scores differ, plus the share of
    // each counted bye, club absence and adjourned game: (its score - loss) /
    // (win - loss). So always in game points whatever the table's scores.
    double plainScore(const CompScores& cs) const override;
    // nrabsp[rd.period] when absences count per period (absPerPeriod), else
    // nrabs; 0 for a period outside the array.
    int effectiveNrAbs(const Plround& rd) const override;
    // Player-list and player-card column texts (player_columns.cpp), in the
    // number formats of rankingColumn.
    std::string playerColumn(plc::PlayerListColumn col, int ofs) const override;
    std::string playerLayoutColumn(plt::PlayerCardColumn col, int ofs) const override;

    // --- standings texts (player_ranking.cpp); ofs is added to every
    // number, position and index shown (1 for the usual display)
    // The text of standings column col (rcol::RankColumn, Position ..
    // Sortname; empty above), trimmed unless the column holds several
    // values ("~"-joined: Results, GameList, Criteria).
    // Numbers take the competition's formats (scoreDigits/scoreDecimals,
    // minor..., perc..., bhlz..., sbrgr..., value...); Buchholz-type values
    // and points are multiplied by pointMultiplier, Sonneborn-Berger values
    // also by SBMultiplier; a percentage over no games, and a rating figure
    // over no rated games, is blank where the competition leaves zeros
    // blank.
    std::string rankingColumn(rcol::RankColumn col, int ofs) const;
    // The player's texts of the rounds firstRankingRound..lastRankingRound
    // of the group that belong to the ranking period, joined by sep: mode 0
    // Plround::playerResultStr, mode 1 Plround::playerGameFileStr without
    // floats; other modes give the empty text.
    std::string totalResultStr(int mode, const std::string& sep) const;
    // The standings texts of the criteria of rank order `order` that have a
    // column, joined by sep; a criterion past the one that separates this
    // player from his neighbours (all of them with fullCritList) leaves its
    // place empty. Empty for an order that does not exist.
    std::string totalCritStr(int order, int ofs, const std::string& sep) const;

    // --- history (player_history.cpp)
    // Ranks the group up to its last round with this player alone listed,
    // all periods, by the main rank order, then writes reportHist(doc, 0,
    // inclBoards).
    void reportHistory(Document& doc, bool inclBoards);
    // The player's history: an empty line, his display name, and a table of
    // his rounds that count in any period: his games as white, then as
    // black (Game::report in the history form, with the boards when
    // inclBoards), then his absences (game-like ones as games, other
    // reportable ones as absence rows), each numbered by its round; pidx is
    // his row in the ranking history, whose cells end each row.
    void reportHist(Document& doc, int pidx, bool inclBoards) const;

    // Copies the identity, contact data, rating inputs, status, correction,
    // categories, team, memo and picture of p, and appends a copy of each of
    // p's members. Not copied: submitGames, protectAgainstBye, pairingnr,
    // the acceleration history and every working value.
    void copyFrom(const Player& p);

    // The "Player" element. ofs is added to the index written as "ID" (with
    // SaveMode::Export "ID" and "PairingNr" are ofs itself, and the members
    // are written with offset 0).
    void writePlayer(XmlWriter& x, SaveMode mode, int ofs);
    // Reads the element whose start tag is current into this player (its
    // members and memo replaced). A birthday that is not reliable becomes
    // today. A missing end tag reports "XML error"; what was read stays.
    void readPlayer(XmlReader& x);

    // --- categories
    // Sets category cat (the older element "Category").
    void ConvertCategory(int cat);
    // Replaces the categories by those of a text: one short name per
    // character with oneLetterCats, else tokens separated by blank , ; - + |
    // whose first maxCatShortNameLength characters are looked up as short
    // names, a missing one added to the competition (named after the token),
    // which is then marked changed.
    void setCats(const std::string& s, bool oneLetterCats);
    // The player joins (member true) or leaves category cat; marks the
    // competition changed when that changes his categories. Nothing for a
    // cat outside the competition's categories.
    void setCategory(int cat, bool member);

    // --- default status
    // The AbsenceReason that a default status stands for: 1..5 give 0..4,
    // 6..10 give 10..14, 11 gives 7, 12 gives 8, 13 gives 9; -1 otherwise.
    static int defaultReason(int status);
    int defaultReason() const
    {
        return defaultReason(defaultstatus);
    }
    // The default status becomes status (FIDE mode's acceptance is the
    // caller's); marks the competition changed when it was another.
    void setDefaultStatus(int status);
    // Whether the player is not a member of the group in round rd: his
    // default status is 5 ("No member"), unless the round (when rd is one)
    // says otherwise: a game of his makes it false; then each absence of his
    // makes it true for reason 4 ("No member"), false for any reason but 29
    // ("N/A"), which leaves it.
    bool isNoMem(int rd) const;
    // False only when fm (the competition's fideMode) is set and the status
    // is neither 0 (available) nor one of the three byes 11, 12, 13.
    static bool acceptDefaultStatus(int status, bool fm);

    // --- counts, scores and percentages (valid after a standings run; each
    // percentage answers the competition's zeroGamesPerc without games)
    int effectiveNrBhlzAbs(const Plround& rd) const; // effectiveNrAbs with the Buchholz counts
    // Every appearance: games, adjourned, others, absences and byes.
    int appearances() const;
    double whitePlainScore() const; // whiteWins + whiteDraws / 2
    double blackPlainScore() const;
    double whiteScorePerc() const; // whitePlainScore * 100 / white games with a result
    double blackScorePerc() const;
    double whitePerc() const; // share of white games (0..1); 0.5 without games
    double blackPerc() const;
    // (plainScore + ovdScoreCorr) * 100 / (plays + ovdGameCorr) while that
    // divisor is positive.
    double ovdperc(const CompScores& cs) const;
    // perc * moyenneOwnFact + moyenneOppFact * oppPerc, divided by the sum of
    // the factors when moyenneDivision; zeroGamesPerc when that sum is <= 0.
    double moyenne(const CompScores& cs) const;
    double percFormulaPerc(const CompScores& cs) const; // ovdperc with useOvdPerc, else perc
    double bhlzperc() const; // bhlzbase * 100 / appearances

    // --- Keizer and value scores
    double kzrValueScr() const; // the source chosen by valueCalculation
    double kzrVariantScr() const; // the source chosen by kzrvariant
    // kzrValueScr spread over the value scale bottomvalue .. topvalue by the
    // reference values; a degenerate scale gives its top or bottom value.
    double kzrGroupValue() const;
    double rtg2tpr() const; // a rating moving towards the TPR as games are played
    double rtg2scr() const; // the same towards the score

    // --- Buchholz and corrections
    // 0; with bhlzmethod 1 ("Equal to score") mcMahonCorr, plus actualCorr
    // when correctionCalc is 1.
    double initBhlzBase() const;
    double actualCorr() const; // corr, times value or prvval by corrfact
    double mcMahonCorr() const; // the group's McMahon correction of this player
    // Records an opponent score for the median cuts (medianWorst, medianBest;
    // worst > best means none recorded yet).
    void adjustMedian(double bscore);
    double medianBhlz() const; // bhlz without the best and worst, at least 0
    double modifiedMedian() const; // cuts by wins against losses, at least 0
    double bhlzMinusWorst() const; // at least 0

    // --- minors and direct encounter
    double minorbalance() const;
    double subminorbalance() const;
    double sgbalance() const;
    std::string minorscore() const; // "for-against" with minorDigits and minorDecimals
    std::string subminorscore() const; // with boardMinorDigits and boardMinorDecimals
    void resetSGScore(); // clears sgscore, sgfor, sgagainst, sggames, sgbal

    // In a competition that records members, a team with rated members gets
    // their mean rating (halves to even) as its own; otherwise nothing.
    void calcStartRating();

    // Whether the player takes part in a standings table or list up to
    // round rd: in category `category`, team `team` and country position
    // `ctry` (each negative: no filter), listed by the minimum-games rule of
    // layout (nullptr: none), a member in rd or no-members reported, and with
    // opt 1 (rd >= 0, repAbsInColCh off) not absent in rd other than by a
    // pairing bye.
    bool useInCalc(const GamesQualifier* layout, int rd, int category, int team, int ctry, int opt) const;

    // The value of ranking criterion crit (rankcrit::RankingCriterion, the
    // internal ids included) for the sort of the standings; 0 for criteria
    // that are compared directly.
    double getCritValue(rankcrit::RankingCriterion crit) const;
    // getCritValue of the first criterion of rank order `order`, of
    // rankcrit::PlayerNumber when it has none.
    double getPrimaryValue(int order) const;

    // --- colours and floats (Colour::None changes nothing)
    // colbalance and the run of equal colours (recbalance) after a game.
    void adjustColorBalances(Colour color);
    // Counts a game of `color` with ResultCode res: no result and codes
    // above 15 count nothing, 15 (adjourned) a game without result.
    void adjustColorCounts(Colour color, int res);
    // The wanted colour -4..4 (positive white): 4 colour difference at
    // maxcoldif, 3 run at maxsamecolor, 2 uneven balance, 1 last colour
    // (unless ignoreMildColorPrefs), 0 none. pt is not used.
    int wantColor(const PairingView* pt) const;
    int dueColor(const PairingView* pt) const; // sign of wantColor
    bool canWhite() const; // within the colour limits, or canColorBreak
    bool canBlack() const;
    // Whether this player may break the colour limits in the group's running
    // pairing: only in the last planned round, by the system's rules.
    bool canColorBreak() const;
    bool isUpFloat() const; // float type 1 in the group's running pairing
    bool isDownFloat() const; // float type 2
    int floats() const; // upfloats - downfloats
    // The pairing status: wanted colour, float letters and "-" when pt says
    // the player cannot have the bye while the available count is odd.
    std::string pairstat(const PairingView* pt) const;
    std::string floatInfo(int rd) const; // float history text for round rd

    // --- acceleration history (index = round index)
    double getAccelHist(int rd) const; // 0 outside the history
    // Stores value at rd (growing with zeros); a value within 1e-5 of 0
    // clears the entry instead: the last entry is removed, an earlier one set
    // to 0, one beyond the history left alone. rd < 0 changes nothing.
    void saveAccelHist(int rd, double value);
    // A round was inserted at rd: entries from rd on move up, entry rd keeps
    // its value. Nothing when rd is at or beyond the end.
    void insAccelHist(int rd);
    // Round rd was removed: its entry goes, later ones move down.
    void remAccelHist(int rd);

    // --- members
    int nrIndividuals() const
    {
        return int(individuals.size());
    }
    // The member at idx, null outside 0..nrIndividuals()-1.
    Individual* individual(int idx) const;
    // Appends a new member ("Individual %d" by its position); returns its index.
    int addIndividual();
    // Removes member idx: first the group takes it off every board
    // (GroupBase::removeIndividualGames), then the later members move down.
    // Returns idx; an index outside the members changes nothing.
    int remIndividual(int idx);
    // Exchanges members x and y and lets the group follow in every round
    // (GroupBase::swapIndividuals). Indices outside the members change nothing.
    void swapIndividuals(int x, int y);
    // Orders the members by start rating, higher first, ties by their
    // present order; the rounds follow every move.
    void sortIndividuals();
    // Rearranges the members so that the member now at position values[j]
    // ends at position j, by swapIndividuals only. values must be a
    // permutation of 0..nrIndividuals()-1; anything else changes nothing.
    void sortIndividualsToList(const std::vector<int>& values);
    // Some member has a start rating above 0.
    bool hasIndividualRatings() const;
    // The members' display names in member order joined by sep.
    std::string individualList(const std::string& sep) const;

    // --- contact data and group membership
    std::string emailAddress;
    bool postrun = true; // included when reports are mailed to the players
    std::string city;
    std::string phoneNumber;
    int defaultstatus = 0; // PlayerStatus: the absence the player gets by default in new rounds
    int team = 0; // index into the competition's teams
    int corrfact = 0; // score correction: 0 fixed, 1 times the value, 2 times the previous value
    bool disregardResults = false;
    bool protectAgainstBye = false;
    CategoryList catList { 1 };
    RealArray accelhist; // acceleration given in each round
    // --- working values of the standings and the pairing
    double score = 0;
    double barescore = 0;
    double progressiveScore = 0;
    double koyascore = 0;
    ScoreVector scores;
    double bhlzSum = 0;
    double primaryScore = 0;
    double corr = 0; // score correction (stored)
    double valscore = 0;
    double accel = 0;
    int whiteGames = 0;
    int blackGames = 0;
    int whiteWins = 0;
    int whiteDraws = 0;
    int whiteLosses = 0;
    int blackWins = 0;
    int blackDraws = 0;
    int blackLosses = 0;
    double gamescore = 0;
    double absencescore = 0;
    double rdcor = 0; // the correction given in the round being added (round by round, per correctionCalc)
    double oppPerc = 0;
    double medianWorst = 0;
    double medianBest = -1;
    double minorwhite = 0;
    double minorblack = 0;
    double minorfor = 0;
    double minoragainst = 0;
    double subminorfor = 0;
    double subminoragainst = 0;
    double sgscore = 0;
    double sgfor = 0;
    double sgagainst = 0;
    double altscore = 0;
    int sggames = 0;
    double sgbal = 0;
    double bhlz = 0;
    double sb = 0;
    double sbteam = 0;
    double bhlzbase = 0;
    double bhlztsc = 0;
    int bhlznrabs = 0;
    std::vector<int16_t> bhlznrabsp; // per period
    int nrabs = 0;
    int absnm = 0;
    int absmsg = 0;
    int abscl = 0;
    int absclod = 0;
    int byes = 0;
    int externs = 0;
    int others = 0;
    std::vector<int16_t> nrabsp; // per period
    double extpoints = 0;
    int rank = 0;
    int nrank = 0;
    int variantrank = 0;
    int valuerank = 0;
    int pairingrank = 0;
    int prevrank = 0;
    int pairingnr; // from 0; stored
    int posdifrank = 0;
    int randnr = 0;
    double value = 0;
    double prvval = 0;
    int lastMemberRound = 0;
    int colbalance = 0;
    int recbalance = 0;
    int pool = 0;
    int poolIndex = 0;
    int amstrank = 0; // seeding position while an Amsterdam round is paired
    int upfloats = 0;
    int lastUpFloat = 0;
    int downfloats = 0;
    int lastDownFloat = 0;
    uint16_t floatmask = 0;
    double pref = 0;
    bool upfloatAble = false;
    bool downfloatAble = false;
    // --- more contact data
    std::string link1;
    std::string link2;
    std::string link3;
    Memo playerMemo;
    // The members, in member order; owned.
    std::vector<std::unique_ptr<Individual>> individuals;
    GroupBase& cgrp; // the owning group (not owned)
};
