#pragma once

#include "foundation/arrays.h"
#include "foundation/memo.h"
#include "records/groupbase.h"
#include "records/plround.h"
#include "records/prohibited.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class Competition;
class Rated;
class TextRanks;
class XmlReader;
class XmlWriter;

// One group (section) of a competition: its players (persons, or teams with
// their members), its rounds with their games, absences and byes, the
// prohibited player pairs that hold only inside it, its memo, and the player
// orders and working tables of standings, ratings and reports. The records
// and the fields they share live in GroupBase; this class adds the rest of
// the group and implements the group operations the records call.
//
// Ownership: the group owns its players, rounds and prohibited pairs; entry
// i of each has index i and the counts are the sizes (nrplayers(),
// nrrounds(), nrPlayerProhibiteds()). The competition owns the group.
//
// Every record names players by index. A file is read as it stands and then
// checked (validateIndices): whatever names a player, member or entry that
// does not exist is dropped or cleared with a log line, so no later
// operation meets an index it cannot use.
//
// Editing (compgroup_edit.cpp, compgroup_rounds.cpp) keeps every index
// valid: whatever moves players, rounds or the competition's master data
// moves every reference to them. The operations that change records assume
// valid indices from their callers (the windows check what the user picks);
// the ask and permission operations are the ones that talk to the user.
//
// Parts of the group that come later stand here as documented neutral stubs:
// the standings (calcranking, distinctiveCritInRank, and every sort method of
// qcompare but the name, pairing-number and index orders), the McMahon rules
// (none are kept; their elements are skipped when read, so nothing refers to
// them yet) and the automatic round-robin rounds (they need the pairing).
class CompGroup : public GroupBase
{
public:
    // A new, empty group at position idx of competition comp: name
    // "Group %d" with idx + 1, 1 board, 9 planned rounds, a colour draw of 0
    // or 1 at random (theRandom()), nothing selected.
    CompGroup(Competition& comp, int idx);
    ~CompGroup() override;

    // The competition that owns the group.
    Competition& competition() const;

    int nrPlayerProhibiteds() const
    {
        return int(playerProhibiteds.size());
    }
    int nrMcMahonRules() const
    {
        return 0;
    }

    // --- the "Group" element
    // stp: the save mode of the competition file. With 0, 5 and 6 the whole
    // group (players, prohibited pairs, the first nrd rounds); with any other
    // mode the players in standings order, without those of default status 5
    // ("No member"), each numbered by its place in that list, and no rounds.
    // ofs is added to the ID, the selected player and round and every player
    // index written (0 in the competition file).
    void writegroup(XmlWriter& x, int stp, int nrd, int ofs);
    // Reads the content of a "Group" element whose start tag is current into
    // this group (players, rounds and pairs replaced). Counts written in the
    // file are not trusted; unknown elements are skipped and logged; a
    // missing end tag reports "XML error" and keeps what was read. Then the
    // indices are checked (validateIndices) and the order arrays sized
    // (initRanksAfterOpen).
    void readgroup(XmlReader& x);

    // --- repairs after reading
    // Drops games, absences and bye entries that name no player of the group,
    // clears board members that are no members of their teams, drops
    // prohibited pairs with a side that is neither -1 nor a player, gives
    // pairing numbers that are out of range or taken twice the free ones,
    // and forgets a selected player or round that does not exist. Each repair
    // is logged. Returns the number of repairs.
    int validateIndices();
    // Sizes the seven order arrays to the players and sorts the names.
    void initRanksAfterOpen();
    // After a TRF import: removes the games and absences whose player
    // indices are not below nrplayers().
    void removeInvalidStuff();
    // When the competition records team members with minor scores: every
    // round's automatic minor scores from its boards.
    void fixMinorScores();
    // After a TRF import: altseed from the first game of the first round that
    // has games: 1 when white's index is the lower, else 0; unchanged without
    // games.
    void fixAltSeed();

    // --- players (compgroup_edit.cpp)
    // Appends a new player with the next index; each order array grows by
    // that index (so each stays a permutation); with sort the names are
    // sorted again. Returns the new index.
    int addplayer(bool sort);
    // How player idx is to be removed, asked through the message dialog:
    // 0 his games become absences of the opponents (their results as
    // recorded results), 1 he becomes an external opponent, 2 the opponents
    // get the absence reason chosen in the absence dialog (rmstat, which
    // starts as 4 "No member"), 3 do not remove. A player without games is
    // removed (0) without asking unless the setting warnRemPlayer asks
    // "Do you really want to delete %s?" (default Yes; No gives 3). A player
    // with games is refused in FIDE mode (3, with the error); otherwise the
    // question with "To extern", "To absence" (the default), "Select" and
    // "Cancel".
    int askRemPlayer(int idx, int& rmstat);
    // Removes player idx (valid) by mode rmtp (askRemPlayer's 0..2; the
    // rounds give the opponents of any other mode pairing byes) and reason
    // rmstat: every round
    // turns his games into absences of the opponents and drops his absences
    // and byes; prohibited pairs naming him go; every player index above idx
    // (games, absences, byes, prohibited pairs, the seven order arrays) drops
    // by one, and so do the pairing numbers above his. Each order array stays
    // a permutation (the entry naming him goes) and each player's position
    // field follows his array; the names are sorted again. The ranking
    // history of the last standings is cleared (its rows named the old
    // players). Mode 1 first computes the standings and adds the player to
    // the competition's external opponents (name, value, initial rating,
    // normal scores, counted as game and play, colour balance adjusted).
    // Returns idx.
    int remPlayer(int idx, int rmtp, int rmstat);
    // The first participant that looks like the names or identifier
    // (Rated::lookslike), players in index order, with withInd each player's
    // members after him; exp is never returned, nor are exp's members when
    // exp is a player. Null when none.
    Rated* findPlayer(
        const std::string& first, const std::string& last, const std::string& id, bool withInd, const Rated* exp) const;
    // Players x and y change places (and index) and every round and
    // prohibited pair follows; with sortnm the names are sorted again. Each
    // keeps his own pairing number. Marks the competition changed; nothing
    // at all when x == y.
    void swapPlayers(int x, int y, bool sortnm);
    // The players in a random order (theRandom()); the names sorted once.
    void shufflePlayers();
    // list[j] is the index of the player who is to stand at position j; list
    // must be a permutation of the player indices (anything else changes
    // nothing). The names are sorted once at the end.
    void sortPlayersToList(const std::vector<int>& list);
    // Every player a distinct random pairing number (theRandom()); the
    // pairingnr array is left as a work list until rebuildPairingNr.
    void shufflePairingNumbers();
    // For player plnr added after rounds exist: 0 (nothing) without rounds
    // or when the pairing system adds no absences by itself; else the mode
    // of the settings alwaysAddNoMemberAbs and ANMACompleteOnly (1 complete
    // rounds, 2 all rounds), or the one chosen in the absence dialog (reason
    // default rsn; rsn becomes the chosen reason). A mode other than 0 adds
    // the absences (addNewPlayerAbsences). Returns the mode.
    int checkAddNewPlayerAbsences(int plnr, int& rsn);
    // An absence of plnr with reason rsn in every round (addMode 2), or in
    // the rounds consistent without him (1: checks 1 and 2), where the
    // reason is allowed (Absence::isAvailable); marks the competition
    // changed for each. Other modes add nothing.
    void addNewPlayerAbsences(int plnr, int addMode, int rsn);
    // In a tournament of team members with minor scores, every team's start
    // rating from its members (Player::calcStartRating); otherwise nothing.
    void calcPlayerStartRatings();
    int countgames(int playernr) const; // game sides over all rounds
    int countIndividualGames(int playernr, int indnr) const; // boards of the member over all rounds
    // The player at position pos of a list order: 2 names, 3 standings,
    // 4 the variant order (Ladder/Keizer) else the standings, 13 and 14 the
    // same as 3 and 4 from the bottom; any other order pos itself. -1 when
    // the position lies outside the order array.
    int getPlayerPos(int order, int pos) const;
    // Players with a start rating (initrating) other than 0; in a
    // tournament of team members the members with one.
    int countRatedPlayers() const;
    // Players with a picture; with withInd in a tournament of team members
    // the members with one too.
    int countImages(bool withInd) const;
    // reportIndex := start + index for every player; returns nrplayers().
    int assignGroupReportNumbers(int start);
    // The members numbered start, start + 1, ... in player and member
    // order; returns their count.
    int assignIndividualNumbers(int start);
    // The group's players in team idx of the competition's teams.
    int teamsize(int idx) const;

    // --- prohibited player pairs
    int addPlayerProhibited(); // an empty pair with the next index
    int remPlayerProhibited(int idx); // later pairs move down; returns idx
    void swapPlayerProhibiteds(int x, int y); // nothing for x == y or an invalid index
    // Whether players a and b must not be paired: a group pair of the two,
    // or a team, category or country pair of the competition that holds for
    // them (country codes compared without regard to case).
    bool isProhibited(int a, int b) const;

    // --- rounds (compgroup_rounds.cpp)
    // True while fewer rounds than planned exist; beyond the plan refused in
    // FIDE mode (with the message), else the user is asked (default Yes).
    bool canAddRound() const;
    // Appends a new round; with addAbs it gets the players' default
    // absences; it takes period and the Amsterdam pool settings of the
    // previous round. Returns its index.
    int addround(bool addAbs);
    // Inserts a new round at idx (0..nrrounds()); later rounds move up and
    // every player's acceleration history makes room. Returns idx.
    int insRound(int idx, bool addabs);
    bool canRemRound(int idx) const; // false only in FIDE mode for a round not the last
    // Removes round idx (valid); later rounds move down and the players'
    // acceleration histories lose its entry. Returns idx.
    int remround(int idx);
    bool canChangeRoundOrder() const; // not in FIDE mode
    // Rounds x and y change places (and index); marks the competition
    // changed. Nothing for x == y or an invalid index.
    void swapRounds(int x, int y);
    // Appends the round named "Final round" in which every player has an
    // absence of reason 29 ("N/A"); returns its index.
    int addKeizerFinal();

    // --- pairing permissions in FIDE mode
    bool canChangePairingNumbers() const;
    bool canChangePairingNumbersInFideMode() const;

    // --- references to the competition's master data (compgroup_rounds.cpp)
    // The in-use tests of the entry idx of a list, and the renumbering after
    // the competition removed entry idx (each returns idx): references above
    // idx drop by one, one equal to idx stays (the competition removes only
    // entries not in use), except an external opponent's (-1) and a
    // category's (the position goes from every set).
    bool extOpponentInUse(int idx) const;
    bool periodInUse(int idx) const;
    bool CategoryInUse(int idx) const;
    bool TitleInUse(int idx) const; // players' and members' titles
    bool TeamInUse(int idx) const;
    bool VenueInUse(int idx) const;
    bool GameTypeInUse(int idx) const;
    // Some player's country code equals the code of entry idx of the
    // country list (false without one).
    bool CountryInUse(int idx) const;
    bool rankLayoutInUse(int idx) const; // a round shows its standings with layout idx
    int remExtOpponent(int idx);
    int remPeriod(int idx);
    int remCategory(int idx);
    int remTitle(int idx);
    int remTeam(int idx);
    int remVenue(int idx);
    int remGameType(int idx);
    int remRankLayout(int idx);

    // --- consistency checks (compgroup_checks.cpp)
    // Checks rounds fird..lard with the round checks of `checks`. When a
    // round fails, its messages and "Total %d errors." are shown in the
    // information window under "Errors in competition found!"; with check
    // 21 in the set the user may continue. True when every round passes or
    // the user continued.
    bool compok(int fird, int lard, RoundCheck checks);
    // The adjourned (result 15), resp. unfinished (result 0) games of rounds
    // 0..rd, the unrated and the not submitted games of all rounds, one line
    // each and a total line, in the information window. Each returns true.
    bool listAdjourned(int rd);
    bool listNotCompleted(int rd);
    bool listUnrated();
    bool listNotSubmitted();
    // Round indices, -1 for none. The searches use checks 1 and 2 when the
    // setting (or argument) checkRanking asks for them.
    int lastCompleteRound() const;
    // The last complete round among the last `count`; when none is,
    // max(nrrounds - count, 0) - 1.
    int lastCompleteRoundLim(int count) const;
    // The last round with results; with acceptEmpty a round without games
    // counts as one.
    int lastRoundWithRes(bool checkRanking, bool acceptEmpty) const;
    int lastStartedRound() const; // the last round with free games
    bool isEmpty() const; // no round holds a game or an absence
    // Rounds 0..rd are complete, player expl (-1 none) left out of the
    // appearance checks; true for rd < 0.
    bool isComplete(int rd, int expl, bool checkRanking) const;
    // False only in FIDE mode for a Round Robin group that is not empty.
    bool canAddPlayer() const;

    // --- orders (compgroup_sort.cpp)
    // namerank := the players by sort name, then index; each player's nrank
    // := his position.
    void sortnames();
    // pairingnr[p.pairingnr] := p for every player whose pairing number is a
    // position of the array.
    void rebuildPairingNr();
    // Whether the players in index order (mode 0) or in pairing-number order
    // (mode 1) are sorted for sort method crit with parameter order: no
    // neighbour pair compares above 0. True with fewer than two players.
    bool isSorted(int crit, int order, int mode);

    // --- GroupBase
    void removeIndividualGames(int playernr, int indnr) override;
    void swapIndividuals(int pl, int x, int y) override;
    // The sort methods 8 (index), 11 (sort name, then index) and 50
    // (pairing number, then index); until the standings' criteria come,
    // every other method compares the indices.
    int qcompare(int a, int b, int crit, int order) override;
    // The program's quicksort (Qsorter) of list[first..last] by qcompare;
    // the order of players that compare equal is the one its partition
    // gives. The range is cut to the list.
    void qsort(std::vector<int>& list, int first, int last, int method, int p) override;
    // Stub until the standings: the players in index order, each player's
    // rank his index; the ranking's round range recorded.
    void calcranking(int rd, const std::vector<int>& pls, int order, int per) override;
    // Stub until the standings: 0.
    int distinctiveCritInRank(int p, int ro) override;
    // True outside FIDE mode. In FIDE mode by the pairing system: Swiss
    // for round idx at or after the last started round, earlier only for
    // the modes 8 (edit without changing the pairing) and 9 (add a game or
    // absence); Round Robin only for the modes 1 (generate) and 2 (remove
    // free games, reset); other systems always.
    bool canChangePairing(int idx, int mode) const override;
    // No McMahon rules are kept yet: 0.
    double getMcMahon(const Player& pl) const override;
    // (poolSize - 1 when even, else poolSize) * (poolSize div 2): 28 for 8
    // players, 21 for 7.
    int gamesPerPool(int poolSize) const override;
    // plscr and plpos of the last standings (compgroup_history.cpp).
    double historyScore(int listed, int rd) const override;
    int historyPosition(int listed, int rd) const override;

    // --- fields of the group
    Memo groupMemo;
    int actRound = -1; // the selected round; -1 none
    int actplayer = -1; // the selected player; -1 none
    int actPlayerProhibited = -1; // the selected prohibited pair; -1 none
    std::vector<std::unique_ptr<PlayerProhibited>> playerProhibiteds;

    // --- the last performance-rating groups (ratings)
    int nrTprGroups = 0;
    int biggestTPRGroup = 0;
    int biggestTPRGroupSize = 0;
    int rtdifcount = 0;
    std::array<double, 7> tprdiffs {};
    std::array<double, 7> ratdiffs {};

    // --- ranking history of the last standings: per listed player and round
    std::vector<IntArray> plpos;
    std::vector<IntArray> plorgpos;
    std::vector<RealArray> plperc;
    std::vector<RealArray> plscr;
    std::vector<RealArray> plbhlz;
    std::vector<RealArray> plsb;
    std::vector<RealArray> plbhlzscr;
    std::vector<IntArray> plbal;
    RealArray plival; // starting score of each listed player

    // --- reports and web pages
    std::vector<std::vector<std::string>> scores; // cross-table cell texts
    int rptyp = 0;
    int ppcRounds = 0; // rounds per printed pairing card
    bool addFloatInfo = false;
    double pcColHeight = 0; // column height of pairing cards, cm
    int webTgtRnd = 0;
    int webTgtRndOrMax = 0;
    bool webNeedPairings = false;

private:
    friend class PlayerListSort;

    void writePlayersAsStandings(XmlWriter& x, int stp);
    int validatePairingNumbers();
    // Prohibited pairs: those naming player idx go, higher indices drop.
    void remProhibitedPlayer(int idx);
    void swapProhibitedPlayers(int x, int y);
    // The order arrays lose the entry naming idx; higher entries drop.
    void remPlayerFromOrders(int idx);
    // Players x and y exchange places without sorting the names or marking
    // the competition changed.
    void exchangePlayers(int x, int y);
    // The player at[j] moves to position j for every j (at a permutation of
    // the player indices), with every reference to him.
    void movePlayers(const std::vector<int>& at);
    void renumberRounds(int from);
    int pairingSystem() const;
    // Name ranks of the players while a sort by method 11 runs.
    void prepareSort(int method);
    void releaseSort();

    std::unique_ptr<TextRanks> m_nameRanks;
};
