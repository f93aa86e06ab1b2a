#pragma once

#include "foundation/datetime.h"
#include "foundation/memo.h"
#include "records/groupsort.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class Absence;
class Board;
class ColumnWidths;
class CompScores;
class CompetitionView;
class Duel;
class Document;
class Game;
class GroupBase;
class PairingView;
class Player;
class XmlReader;
class XmlWriter;

// The checks a round check runs (roundok, roundcomplete, roundHasResults):
//   1 every player appears often enough (games plus absences)
//   2 no player appears too often
//   3 at most one pairing bye (reasons 5 and 6 together)
//   4 no adjourned game (results 15 and 16)
//   5 no game without a result (results 0 and 17)
//  11 (roundHasResults only) a round without games counts as having results
// Values outside 0..31 are ignored.
class RoundCheck
{
public:
    RoundCheck() = default;
    RoundCheck(std::initializer_list<int> checks);
    bool has(int check) const;
    void add(int check);
    void remove(int check);

private:
    uint32_t bits = 0;
};

// One round of a group: its name, date, period, confirmation, the Amsterdam
// pool settings, its rank layout and memo, and the round's records: games,
// absences (byes, external games and recorded results included) and the bye
// list. Owned by its group (GroupBase::rounds), index equal to its position
// there (round number index + 1).
//
// The round owns its games and absences; each record's index equals its
// position, and every operation here keeps it so. Counts are the vectors'
// sizes (nrgames(), nrabsences(), nrbyes()); there are no separate count
// fields to keep in step.
//
// Players are named by their index in the group's players everywhere (games'
// whitenr/blacknr, absences' playernr, the bye list). Queries on a player
// take that index; an index no record holds simply finds nothing. Positions
// of games and absences passed to the editing operations must be valid
// (checked: an invalid position does nothing and returns -1).
//
// Reading a file takes the indices as stored; the group then calls
// validateIndices(), which drops what points outside the group (with a log
// line), so that no later operation meets an index it cannot use.
class Plround
{
public:
    // Round idx of group grp: the default name when the competition's
    // roundNaming is set (else empty), today's date, period 0, confirmed as
    // the competition's allRoundsConfirmed, the Amsterdam defaults (pool
    // size 8, one meeting, pick method 0, grouping 0), the rank layout of the
    // main ranking, no records.
    Plround(GroupBase& grp, int idx);
    ~Plround();
    Plround(const Plround&) = delete;
    Plround& operator=(const Plround&) = delete;

    GroupBase& group() const
    {
        return *cgrp;
    }
    CompetitionView& comp() const;

    int nrgames() const
    {
        return int(games.size());
    }
    int nrabsences() const
    {
        return int(absences.size());
    }
    int nrbyes() const
    {
        return int(byes.size());
    }

    // --- life cycle and names
    // Removes every absence and game, then adds the default absences.
    void reset();
    std::string defaultName() const; // "Round %d" with index + 1
    std::string roundName() const; // the trimmed name, or defaultName when it is empty
    std::string displayName() const; // dateString with dateAsRoundName, else roundName
    std::string dateString() const; // date in the competition's display format
    // Counts in calculations for period prd (any period when prd < 0):
    // confirmed or allRoundsConfirmed, and in that period.
    bool useInCalc(int prd) const;
    bool isInFuture() const; // today is before the round's date
    bool hasAbsences() const;
    bool hasGames() const;
    bool hasFreeGames() const; // some game has gametype 1
    bool hasGameResults() const; // some game, or a board of one, has a result
    bool canChangePairing(int mode) const; // the group's answer for this round
    // 1; in the Amsterdam system (preferredPoolSize - 1 when that is even,
    // else preferredPoolSize) times roundmeetings.
    int gamesPerPlayerPerRound() const;
    bool isSingleAppearance() const; // neither Amsterdams nor Manual
    // The games and absences one player may have in this round:
    // gamesPerPlayerPerRound, and under manual pairing the appearances the
    // file limits allow (FileLimit::EntriesPerRound).
    int64_t appearancesAllowed() const;
    // The most games and absences this round holds (roundEntryBound with the
    // group's players and appearancesAllowed): the reader refuses more (and
    // a bye list longer than that), and a file's entry beyond a player's
    // appearances is dropped.
    int64_t entryBound() const;

    // --- checks
    // Whether the round is consistent under checks; player excl (-1 none) is
    // not checked. Problems are appended to *list, one message each, when a
    // list is given. A Manual-system round, and one that does not count
    // (useInCalc(-1) false), is always consistent.
    bool roundok(RoundCheck checks, int excl, std::vector<std::string>* list = nullptr) const;
    // roundok, and no game without result (0, 17) and no absence "Resumed" (27).
    bool roundcomplete(RoundCheck checks, int excl) const;
    // roundok(checks, -1) (its answer is not used); then, for a round without
    // games, whether check 11 is asked; else whether some game has a result
    // other than 0 and 17.
    bool roundHasResults(RoundCheck checks) const;

    // --- Amsterdam pools
    // Divides nravail available players into pools of the preferred size and
    // writes the group's pool counts and sizes; returns the number of pools.
    // No count is ever negative: when the short (and medium) pools cannot
    // take up the seats left over (few players for the pool size), the
    // players are spread over the same number of pools as evenly as possible.
    int determineNrOfPools(int nravail);
    // The same for the players available in a pairing session.
    int determineNrOfPools(const PairingView& pt);
    // determineNrOfPools, then the games all pools play: C(n) = n(n-1)/2 per
    // pool of size n, times roundmeetings.
    int MRGames(int nravail);
    int MRGames(const PairingView& pt);

    // --- counting (player indices)
    int countabs(int playernr) const; // the player's absences
    int countgames(int playernr) const; // game sides he takes (twice on both sides)
    bool hasGame(int playernr) const;
    // The reason of the player's last absence, -1 when he has none.
    int getPlayerStatus(int playernr) const;
    // The first absence other than except whose reason is in reasons.
    Absence* findAbsType(std::initializer_list<int> reasons, const Absence* except) const;
    // Game absences, and absences that do not count for result type restype.
    int nrSpecialAbsences(int restype) const;

    // --- lookups (plround_queries.cpp); player arguments are indices into
    // the group's players, and a lookup that finds nothing answers -1 or null
    // ---
    // The player has an absence, or a game, other than `exception` (a game or
    // an absence of this round; nullptr none); a "Free" game (gametype 1)
    // counts only with chkfree.
    bool hasPlayer(int playernr, bool chkfree, const void* exception) const;
    bool hasPlayers(int x, int y) const; // some game is x against y in either colour
    // The other player of the player's game; -1 when he has no game or more than one.
    int opponent(int playernr) const;
    // cnt := the number of the player's games; the game when there is
    // exactly one, else null.
    Game* getPlayerGame(int playernr, int& cnt) const;
    // The player's one absence whose reason is not in `reasons`; null when
    // he has none or several.
    Absence* getPlayerAbsence(int playernr, std::initializer_list<int> reasons) const;
    // The player's result (whiteResult / blackResult) in his last game; 29
    // ("N/A") when he has none.
    int playerResult(int playernr) const;
    // The player's bare score of this round under cs: his games' and his
    // absences' (nrabs his absence count).
    double playerBareScore(int playernr, const CompScores& cs, int nrabs) const;
    // For member indnr of team playernr: the TXT_BOARDSCORE text of his
    // result on each board he plays for his team, over the team's games in
    // order, concatenated.
    std::string individualResultText(int playernr, int indnr) const;
    // In the Amsterdam system the player at position idx of pool `pool`: a
    // pairing bye (reasons 5, 6) placed there first, else the side of a game
    // of the pool; -1 when none, and in every other system.
    int getAmstPlayer(int pool, int idx) const;
    int calcAbsAmount(std::initializer_list<int> reasons) const; // absences with a reason in the set
    int calcGameAmount(std::initializer_list<int> results) const; // games with a result in the set
    // All boards of all games when the competition records team members,
    // else the number of games.
    int countBoards() const;
    // The board at flat position bonr, counting the first game's boards
    // first; null past the end (or for a negative position).
    Board* getBoardIndex(int bonr) const;
    // The first game, or board, with that id: each game, then its boards.
    // Null for none (and for id 0, which no assigned game has).
    Duel* getGameByGameID(int64_t PGameID) const;

    int countIndividualGames(int playernr, int indnr) const; // the member's boards over the games
    int countMoveLists() const; // published move lists of the games and their boards

    // --- round-wide operations (plround_queries.cpp)
    // Every game a new id (the competition's counter), then each of its boards.
    void resetGameIDs();
    // Removes, from the last to the first, every "Free" game, then every
    // absence of reason 5 ("Pairing alloc bye") or 28: what a pairing made.
    // The absences the removed games' forfeits stood for come back.
    void remfree();
    // What remfree takes out, kept so that a pairing run that fails can give
    // the round back exactly as it found it.
    struct FreeRecords
    {
        FreeRecords();
        ~FreeRecords();
        FreeRecords(FreeRecords&&) noexcept;
        FreeRecords& operator=(FreeRecords&&) noexcept;
        std::vector<std::pair<int, std::unique_ptr<Game>>> games; // former position, record; ascending
        std::vector<std::pair<int, std::unique_ptr<Absence>>> absences;
        std::vector<int> byes; // the bye list as it was
        int keptGames = 0; // records left in the round after the removal
        int keptAbsences = 0; // before the absences of the taken games came back
        // The absences the taken games' forfeits stood for, back in the
        // round now, each with the game (in games) it came from.
        std::vector<std::pair<Game*, const Absence*>> givenBack;
    };
    // remfree, keeping what it removes; the absences the taken games'
    // forfeits stood for come back at the end of the absences
    // (giveBackAbsences).
    FreeRecords takeFree();
    // Undoes everything done to the round's records since takeFree: the
    // absences that came back return to their games, games and absences
    // added since go, the ones taken come back at their former positions,
    // the bye list is as it was. Records present at takeFree must still be
    // in place (a pairing run only adds and withdraws its own).
    void putBackFree(FreeRecords&& kept);
    void clearByeInfo(); // empties the bye list; the mark stays (Competition::clearByeInfo says why)
    // Every game and every absence fills its boards where the competition
    // makes them by itself (Game::considerFillBoards,
    // Absence::considerFillBoards), games first.
    void considerFillBoards();
    void simResult(); // a simulated result for every game
    void clearResult(); // no result for any game or board; minor scores stay
    // Who is still to be paired: avail gets one flag per player; a player
    // with an absence other than reasons 5 and 28, or a side of a "Fixed"
    // game, is not available. Answers the number available.
    int getAvail(std::vector<bool>& avail) const;
    int countAvailability() const; // getAvail on a scratch array

    // --- accelerated pairing (plround_accel.cpp)
    // Every player's accel by the competition's first acceleration rule that
    // applies to this round, over the players available (by the options
    // accelerateOnAvailability and accelerateOnFirstRoundAvailability) in
    // the group's seeding order; answers that number (0 without a rule or
    // without accelerations, every accel then 0). A count that disagrees
    // with itself is reported with "Internal error during acceleration"
    // (the fatal message box) and the accelerations stand as computed.
    int getAccelerations();
    // getAccelerations, then every player's score += factor * accel.
    int addAccelerations(double factor);
    // Every player's accel := his stored acceleration of this round.
    int getAccelHist();
    int saveAccelHist(); // stores every player's accel for this round
    int clearAccelHist(); // stores 0 for every player
    // (The three above answer countAvailability.)

    // Re-chooses the colours of the "Free" games without a result: ranks the
    // group on the rounds before this one (less delayRounds) by the pairing
    // order, opens a read-only pairing session and swaps every game whose
    // white should have black by the session's preference (or, without one,
    // by its colour settings), boards and all. Shows "%d game(s) changed"
    // and answers the count (0 without pairing services).
    int optimizeColors();
    // Fills the boards of every match from a Scheveningen schedule of the
    // competition's scheveningenSize (2..32): for each sub-round j and
    // member k of the white team, a board of member k (-1 when the team has
    // fewer) against the schedule's opponent (-1 when the black team lacks
    // him), reversed when the schedule gives k black. The old boards go with
    // their results, and so does the match result: the match starts again
    // without one, its minor scores 0 where they follow the boards
    // (autoMinor). Asks nothing: a caller that may discard results
    // (hasGameResults) asks first. False, leaving every board and result
    // alone, for another size or when no schedule can be had (no pairing
    // services installed, or none of that size).
    bool generateScheveningen();

    // --- the game list with showUnfinishedGamesOnly (only games without a
    // result listed; all games when the option is off)
    int listedGameCount() const;
    Game* listedGame(int idx) const; // null outside the listed games
    // The listed position of game idx: -1 outside the games; idx with the
    // option off; else the listed games before it, at most the last listed
    // position.
    int listIdx(int idx) const;

    // --- editing. A removal, a copy, a move and every round-wide operation
    // above that alters records (remfree when it took something,
    // optimizeColors when it swapped some, generateScheveningen when it made
    // boards, reset, simResult, clearResult) mark the competition changed;
    // adding an empty record does not, its editor marks it when stored.
    int addabsence(); // a new absence at the end; its index
    int remabsence(int idx); // removes it, renumbers the rest; returns idx (-1 when invalid)
    void remPlayerAbsence(int playernr); // every absence of the player
    // --- the absences a game's forfeit stands for (a round robin's player
    // who sits the round out, forfeitAbsentPlayersGames): entered for its
    // sides, held by the round for the game (Game::yieldSlot), they do not
    // count while it is there and come back as entered when it goes
    // (remgame, takeFree), so pairing the round again sees them. Each one's
    // index is its position among the game's; the file holds them inside
    // the game's element, written only when there are some.
    // g's; empty when it has none.
    const std::vector<std::unique_ptr<Absence>>& yieldedAbsences(const Game& g) const;
    Absence& addYieldedAbsence(Game& g); // a new one after g's others (the file's reader)
    // Every absence of the player goes to g's, in order. Marks changed when
    // one went.
    void yieldAbsences(int playernr, Game& g);
    // g's come back at the end of the absences, in order; marks changed
    // when there were some.
    void giveBackAbsences(Game& g);
    int addgame();
    // Removes game idx, renumbers the rest; the absences its forfeit stood
    // for come back (giveBackAbsences). Returns idx (-1 when invalid).
    int remgame(int idx);
    // Game k goes to the end of round `to` (this round or another of the
    // group), renumbered, and the games after it here move up one place; to
    // another round, the absences its forfeit stood for stay in this one
    // (giveBackAbsences).
    // Nothing for a k outside the games or the last game of its own round.
    void moveGame(int k, Plround& to);
    int addqgame(); // a light game (Game::qcreate), as the pairing engines make them
    int remqgame(int idx);
    int addBye(int pl); // appends to the bye list; its position
    int remBye(int idx); // removes entry idx; returns idx (-1 when invalid)
    // An absence with the player's default reason for every player that has
    // one allowed in this round, in player order.
    void addDefaultAbsences();
    // Copies ornd's absences (player, reason, pool, sub-round, pool position,
    // external opponent and result, member colour), those its games' forfeits
    // stand for after them, except pairing-allocated byes and reasons not
    // allowed in this round; with removeExisting this round's absences go
    // first.
    void CopyAbsencesFromRound(const Plround& ornd, bool removeExisting);
    // Removes every game, then copies ornd's "Fixed" games (sides, result,
    // pool, sub-round, type, scores, venue, flags, time); the copies get no id.
    void CopyFixedGamesFromRound(const Plround& ornd);
    void CopyByesFromRound(const Plround& ornd);
    // Player idx leaves the group: his games become absences of his
    // opponents by rmtp (0 the opponent's result as a recorded result, 1 a
    // game against the competition's last external opponent, 2 reason
    // rmstat, else a pairing bye), unless the game's forfeit stood for the
    // opponent's own absences, which then come back; his absences and bye
    // entries go, and every player index above idx moves down by one.
    // Returns idx.
    int remPlayer(int idx, int rmtp, int rmstat);
    bool extOpponentInUse(int idx) const;
    // External opponent idx was removed: absences against it get -1, later
    // ones move down by one.
    int remExtOpponent(int idx);
    bool venueInUse(int idx) const;
    int remVenue(int idx); // venues above idx move down by one
    bool gameTypeInUse(int idx) const;
    int remGameType(int idx); // removes flag idx from every game's type list
    // Two entries of a competition list changed places: every reference to x
    // becomes y and every one to y becomes x (external games' opponents,
    // games' venues, flags of games' type lists).
    void swapExtOpponents(int x, int y);
    void swapVenues(int x, int y);
    void swapGameTypes(int x, int y);
    void normalizeGmtp(); // every game's type list to the competition's game types
    // Player indices x and y change places in every game, absence and bye entry.
    void swapPlayers(int x, int y);
    // Members x and y of team pl change places on every board of the round.
    void swapIndividuals(int pl, int x, int y);
    // Member indnr of team pl was removed: his boards get -1, later members
    // move down by one.
    void removeIndividualGames(int pl, int indnr);
    // Exchange two records (renumbered) and mark the competition changed;
    // nothing when x == y or either is invalid.
    void swapGames(int x, int y);
    void swapAbsences(int x, int y);
    // Sort the records at positions first..last by sort method crit
    // (RoundSort: SORT_GAMES_* for games, SORT_ABS_* for absences; any other
    // compares equal). Every move marks the competition changed.
    // SORT_GAMES_RANK compares the
    // games' best players, then the sums of both: in the Swiss system by
    // pairing number and player number, then in every system by rank; the
    // Swiss pairing order's own criteria join when the standings give the
    // players' criterion values (until then they are passed over).
    void sortGames(RoundSort crit, int first, int last);
    void sortAbsences(RoundSort crit, int first, int last);
    // Records a and b (positions) under method crit: negative when a comes
    // first, 0 when equal, positive when b does.
    int rdcmp(RoundSort crit, int a, int b) const;

    // --- texts of a player's round (plround_reports.cpp)
    // A blank, then pl's one-character result of each of his games in game
    // order, then the SYM_ABSREASON sign of each of his absences: " 1b" for
    // a win as black and a pairing-allocated bye.
    std::string playerResultStr(const Player& pl) const;
    // pl's entries of a game file, separated by blanks: per game the
    // opponent's rank + 1 and pl's colour symbol ("%03d%s", "w" or "b"), his
    // one-character result and, withFloats, "↓" when his score before this
    // round was higher than the opponent's, "↑" when lower, "." when equal
    // or in the first round (the group's ranking history, at 10^-5); then
    // per absence its game-file text (Absence::absGamefileTxt), with "."
    // withFloats.
    std::string playerGameFileStr(const Player& pl, bool withFloats) const;
    // The length in characters of playerResultStr and of playerGameFileStr
    // of every player of the group (by player index), from one pass over
    // the round's games and absences: what a report needs to size their
    // columns before it writes them.
    std::vector<int> playerResultLengths() const;
    std::vector<int> playerGameFileLengths(bool withFloats) const;
    // --- report sections (plround_reports.cpp)
    // The games section of a round report: the standings of the rounds
    // before first when the player card shows figures of the standings (and
    // the accelerations), the line "Games in <round> - <date>.", an empty
    // line and a table without borders of every game that counts for
    // reports (Game::countResult(256)), numbered from 1, with the Amsterdam
    // pool rows and page directives; then the game-like absences numbered
    // on. extraSpace (> 0.01) adds space after each row: the escape command
    // "v<extraSpace>" in the escape text document, a break in others.
    void reportgames(Document& doc, double extraSpace, bool inclGameInfo, bool inclBoards);
    // The absences section: "Absences", an empty line and the reportable
    // absences that are not game-like and count for reports, numbered by
    // position + 1, two to a row (a break after each full row with
    // extraLine). Nothing when no such absence is left, and nothing in the
    // Amsterdam system.
    void reportabsences(Document& doc, bool extraLine);
    // The PGN of every game in order (each board's with boards).
    void reportPGN(Document& doc, bool withMoves) const;
    // The history cells of listed player pidx (nothing when pidx < 0): his
    // score after this round (score format, the width of the "Score"
    // standings column, right) and his position after it, from 1 ("%3d",
    // the width of the "Position" column, right), from the group's ranking
    // history of the last standings.
    void addRoundDataToHistory(Document& doc, int pidx) const;

    // --- the "Round" element
    // ofs is added to the round's index and to every player index written.
    void writeRound(XmlWriter& x, int ofs) const;
    // Reads the element into this fresh round, the reader on its start tag.
    // Indices are taken as stored (see validateIndices).
    void readRound(XmlReader& x);
    // The automatic minor scores of games and absences from their boards,
    // when the competition records team members.
    void fixMinorScores();
    // Repairs after a read: drops games whose side is no player of the group,
    // absences whose player is none, and bye entries that are none; a board
    // member that is no member of its team becomes -1; so do an absence
    // board's member. Each repair is logged. Returns the number of repairs.
    // A player's second entry in a round of one appearance is no damage: the
    // editors store it when the arbiter confirms it, and a free game does not
    // count; only the round's whole bound (entryBound) is held.
    int validateIndices();

    int index; // position in the group's rounds
    std::string name; // may be empty
    DateTime date;
    int period = 0; // index of the competition's periods
    bool confirmed;
    bool resetScores = false; // the standings start afresh at this round
    int preferredPoolSize = 8; // Amsterdam
    int roundmeetings = 1; // Amsterdam: meetings of the players of a pool
    int pickMethod = 0; // Amsterdam: 0..5, the pairing's meaning
    int amstgrouping = 0; // Amsterdam: 0 or 1
    int roundLayout; // index of the rank layout of this round
    Memo roundMemo;
    std::vector<std::unique_ptr<Game>> games;
    std::vector<std::unique_ptr<Absence>> absences;
    std::vector<int> byes; // player indices given the pairing-allocated bye

private:
    // The standings before this round when the player card shows figures of
    // the standings, with the accelerations.
    void rankForReport();
    static void extraSpaceAfterRow(Document& doc, double extraSpace);
    // The column widths of the games section of reportgames.
    ColumnWidths gameSectionWidths(bool inclGameInfo, bool inclBoards) const;
    // One entry of a player's game file: his side of a game (white or not),
    // an absence.
    std::string gameFileEntry(const Game& gm, bool white, bool withFloats) const;
    static std::string gameFileEntry(const Absence& ab, bool withFloats);
    // Quicksort of the games or the absences (swap exchanges two of them)
    // from first to last of count by rdcmp(crit); splitRange is its
    // partition step and returns the pivot's final place.
    using SwapEntries = void (Plround::*)(int, int);
    void sortRange(RoundSort crit, int first, int last, int count, SwapEntries swap);
    int splitRange(RoundSort crit, int first, int last, SwapEntries swap);
    int gameRankCompare(const Game& a, const Game& b) const;
    void gameToAbsence(const Game& g, int opp, bool oppWhite, int rmtp, int rmstat);
    // g's yielded absences, a free place made for them when it has none.
    std::vector<std::unique_ptr<Absence>>& yieldSlotOf(Game& g);
    // Every absence of the round: its own, then those its games' forfeits
    // stand for.
    template <class F> void eachAbsence(F f) const;

    GroupBase* cgrp;
    // The places of the games' yielded absences (Game::yieldSlot); an empty
    // one is free.
    std::vector<std::vector<std::unique_ptr<Absence>>> yieldSlots;
};
