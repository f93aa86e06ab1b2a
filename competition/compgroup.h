#pragma once

#include "competition/grouprankdata.h"
#include "competition/mcmahonrule.h"
#include "competition/xtablecells.h"
#include "foundation/arrays.h"
#include "foundation/filelimits.h"
#include "foundation/memo.h"
#include "records/groupbase.h"
#include "records/plround.h"
#include "records/prohibited.h"
#include "records/savemode.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Absence;
class Board;
class CompScores;
class Competition;
class CompetitionView;
class Document;
class Duel;
class Game;
class Individual;
class PairingView;
class Rated;
class TInfoForm;
class TextRanks;
class XmlReader;
class XmlWriter;
class playerValueData;
class rankLayout;
class rankOrder;

// One group (section) of a competition: its players (persons, or teams with
// their members), its rounds with their games, absences and byes, the
// prohibited player pairs that hold only inside it, its memo, and the player
// orders and working tables of standings, ratings and reports. The records
// and the fields they share live in GroupBase; this class adds the rest of
// the group and implements the group operations the records call.
//
// Ownership: the group owns its players, rounds, prohibited pairs and McMahon
// rules; entry i of each has index i and the counts are the sizes
// (nrplayers(), nrrounds(), nrPlayerProhibiteds(), nrMcMahonRules()). The
// competition owns the group.
//
// Every record names players by index. A file is read as it stands and then
// checked (validateIndices): whatever names a player, member or entry that
// does not exist is dropped or cleared with a log line, so no later
// operation meets an index it cannot use.
//
// Standings: calcranking recomputes everything from the first round on every
// call (there is no cache) and leaves the players' standings fields, the
// order arrays and the history tables of the listed players filled, with
// the ratings and performance ratings of calcRating where the rank order or
// the options need them; playerValueData holds the value statistics.
//
// Editing (compgroup_edit.cpp, compgroup_rounds.cpp) keeps every index
// valid: whatever moves players, rounds or the competition's master data
// moves every reference to them. The operations that change records assume
// valid indices from their callers (the windows check what the user picks);
// the ask and permission operations are the ones that talk to the user.
// Round-robin rounds are made by the pairing (pairing/roundrobin.h), which
// works on the group from above.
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
        return int(mcMahonRules.size());
    }

    // --- the "Group" element
    // mode: the save mode of the competition file. In a full save
    // (isFullSave: Normal, WebCopy, SensitiveCopy) the whole group (players,
    // prohibited pairs, McMahon rules, the first nrd rounds); with any other
    // mode the players in standings order, without those of default status 5
    // ("No member"), each numbered by its place in that list, and no rounds.
    // ofs is added to the ID, the selected player and round and every player
    // index written (0 in the competition file).
    void writegroup(XmlWriter& x, SaveMode mode, int nrd, int ofs);
    // The most players and rounds a group holds: adding stops there, and a
    // file with more is refused.
    static constexpr int maxPlayers = fileLimit(FileLimit::PlayersPerGroup);
    static constexpr int maxRounds = fileLimit(FileLimit::RoundsPerGroup);

    // Reads the content of a "Group" element whose start tag is current into
    // this group (players, rounds, pairs and McMahon rules replaced). Counts
    // written in the file are not trusted; unknown elements are skipped and
    // logged; a missing end tag reports "XML error" and keeps what was read.
    // Then the indices are checked (validateIndices) and the order arrays
    // sized (initRanksAfterOpen). A Player beyond maxPlayers or a Round
    // beyond maxRounds raises FileError (the catalogue's refusal naming the
    // file and the group) before it is made: the file is not to be read.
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
    // Room for n players in the player list and the order arrays, for a
    // reader that knows how many it will add.
    void reservePlayers(int n);
    // askRemPlayer's answers, remPlayer's modes but the last.
    enum RemovalMode
    {
        RemoveToAbsences = 0,
        RemoveToExternal = 1,
        RemoveWithReason = 2,
        KeepPlayer = 3,
    };
    // How player idx is to be removed, asked through the message dialog:
    // 0 his games become absences of the opponents (their results as
    // recorded results), 1 he becomes an external opponent, 2 the opponents
    // get the absence reason chosen in the absence dialog (rmstat, which
    // starts as 4 "No member"), 3 do not remove. A player without games is
    // removed (0) without asking unless the setting warnRemPlayer asks
    // "Do you really want to delete %s?" (default No, which gives 3). A
    // player with games is refused in FIDE mode (3, with the error);
    // otherwise the question with "To extern", "To absence", "Select" and
    // "Cancel" (the default).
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
    // The competition is marked changed. Returns idx.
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
    // Marks the competition changed.
    void shufflePlayers();
    // list[j] is the index of the player who is to stand at position j; list
    // must be a permutation of the player indices (anything else changes
    // nothing). The names are sorted once at the end. Marks the competition
    // changed when some player moved.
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
    // rating from its members (Player::calcStartRating), and the competition
    // marked changed; otherwise nothing.
    void calcPlayerStartRatings();
    // amount added to the start rating (initrating) of every player who has
    // one (not 0); marks the competition changed when some rating moved.
    void addToRatings(int amount);
    // In round rd, every absence of a player of category `category` (one the
    // category includes) goes, and each such player of the group gets one of
    // reason `reason`, in player order after the round's other absences.
    // Marks the competition changed; nothing for a round that is none.
    void setCategoryAbsences(int rd, int category, int reason);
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
    // The last pair with the same two players as p in either order, -1 when
    // none.
    int findPlayerProhibited(const PlayerProhibited& p) const;
    // Whether players a and b must not be paired: a group pair of the two,
    // or a team, category or country pair of the competition that holds for
    // them (country codes compared without regard to case).
    bool isProhibited(int a, int b) const;
    // Whether players a and b may be paired although they break the colour
    // limits: with the competition's wideColBreak when either may break them
    // (Player::canColorBreak), else only when both may.
    bool ignoreColorRules(int a, int b) const;
    // Whether p1 and p2 meet in a game of a round after rd (either colour).
    bool isFuturePairing(int p1, int p2, int rd) const;

    // --- McMahon rules (compgroup_mcmahon.cpp), in priority order
    int addMcMahon(); // a rule with the defaults and the next index
    // Rule idx goes, later rules move down; returns idx (-1 for an invalid
    // index, which changes nothing).
    int remMcMahon(int idx);
    // Rules x and y change places (and index); marks the competition
    // changed. Nothing for x == y or an invalid index.
    void swapMcMahon(int x, int y);

    // --- rounds (compgroup_rounds.cpp)
    // True while fewer rounds than planned exist; beyond the plan refused in
    // FIDE mode (with the message), else the user is asked (default Yes).
    bool canAddRound() const;
    // Appends a new round; with addAbs it gets the players' default
    // absences; it takes period and the Amsterdam pool settings of the
    // previous round. Returns its index. A building block, as the adds of
    // the competition's lists are: it leaves `changed` to the operation or
    // the editor that fills the round (a pairing run, the round dialog).
    int addround(bool addAbs);
    // The round the user adds as it is: addround with the players' default
    // absences, and the competition marked changed. Returns its index.
    int appendRound();
    // Inserts a new round at idx (0..nrrounds()); later rounds move up and
    // every player's acceleration history makes room. Returns idx. A
    // building block like addround.
    int insRound(int idx, bool addabs);
    bool canRemRound(int idx) const; // false only in FIDE mode for a round not the last
    // Removes round idx (valid); later rounds move down and the players'
    // acceleration histories lose its entry; marks the competition changed.
    // Returns idx.
    int remround(int idx);
    bool canChangeRoundOrder() const; // not in FIDE mode
    // Rounds x and y change places (and index); marks the competition
    // changed. Nothing for x == y or an invalid index.
    void swapRounds(int x, int y);
    // Every round forgets its remembered random byes (Plround::clearByeInfo),
    // so that the next pairing draws them anew.
    void clearByeInfo();
    // Appends the round named "Final round" in which every player has an
    // absence of reason 29 ("N/A"), marking the competition changed; returns
    // its index.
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
    bool CategoryInUse(int idx) const; // a player's or McMahon rule's category set holds it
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
    int remCategory(int idx); // from every player's and McMahon rule's set
    int remTitle(int idx);
    int remTeam(int idx);
    int remVenue(int idx);
    int remGameType(int idx);
    int remRankLayout(int idx);
    // Entries x and y of a competition list changed places: the group's
    // references to the one now name the other (external games, rounds'
    // periods, players' and McMahon rules' category sets, players' and
    // members' titles, players' teams, games' venues and type lists).
    void swapExtOpponents(int x, int y);
    void swapPeriods(int x, int y);
    void swapCategories(int x, int y);
    void swapTitles(int x, int y);
    void swapTeams(int x, int y);
    void swapVenues(int x, int y);
    void swapGameTypes(int x, int y);

    // --- consistency checks (compgroup_checks.cpp)
    // Checks rounds fird..lard with the round checks of `checks`. When a
    // round fails, its messages and "Total %d errors." are shown in the
    // information window under "Errors in competition found!"; with check
    // 21 in the set the user may continue. True when every round passes or
    // the user continued.
    bool compok(int fird, int lard, RoundCheck checks);
    // The adjourned (result 15), resp. unfinished (result 0) games of rounds
    // 0..rd, the unrated and the not submitted games of all rounds, one line
    // each and a total line, shown in the information window `info` (the
    // caller's). Each returns true.
    bool listAdjourned(int rd, TInfoForm& info);
    bool listNotCompleted(int rd, TInfoForm& info);
    bool listUnrated(TInfoForm& info);
    bool listNotSubmitted(TInfoForm& info);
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

    // --- group statistics (compgroup_statistics.cpp)
    // The figures of rounds 0..rd: the games by result, the absences by
    // reason (those of reason "No member" left out), the play rate (game
    // sides among game sides and absences) and the mean and standard
    // deviation of the non-zero start and current ratings of the players.
    // Percentages of an empty total are 0.
    // reportStatistics writes them into doc, which the caller opened and
    // closes: the title line "<competition> - <site> - <group>", an empty
    // line and a table without border of label (30, left), count (8, right)
    // and percentage ("%7.2f", 8, right) cells. With calc the standings
    // after rd by the main rank order are computed first (the current
    // ratings are theirs).
    void reportStatistics(Document& doc, int rd, bool calc);
    // The same figures after rd, the standings always computed, as 22
    // lines in the information window `info` under "Statistics": "label:
    // value", the percentages of a count with one decimal in brackets.
    void showStatistics(int rd, TInfoForm& info);

    // --- orders (compgroup_orders.cpp)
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

    // --- criterion comparisons (compgroup_tiebreak.cpp), the standings sort
    // and the sort methods (compgroup_sort.cpp), the quicksort
    // (compgroup_qsort.cpp) and the other orders (compgroup_orders.cpp). A
    // rank order that does not exist sorts as an order without criteria
    // (rankOrderOf).
    // Criterion comparison of players a and b (player indices): negative when
    // a ranks first, 0 equal, positive when b ranks first; reverse negates.
    // Criteria 0..61 and the internal ids 100..128 compare as the criterion
    // table says (competition/critrule.h); any other id logs and shows
    // "Internal error: Invalid or unhandled sort criterion %d." and compares
    // the indices. Indices that are no player compare as equal.
    int playerCmpCrit(int a, int b, int crit, bool reverse = false);
    // The same for two team members, a and b indices into the member-pointer
    // table (ipref): 1, 14, 34, 35, 36, 38, 47 and 58 compare, every other
    // id is equal; without a table or for an index outside it, equal.
    int individualCmpCrit(int a, int b, int crit, bool reverse = false);
    // Members a and b of team pl by start rating (criterion 35), higher first
    // unless reverse; any other criterion, or a member that does not exist,
    // gives 0.
    int playerIndCrit(int pl, int a, int b, int crit, bool reverse = false);

    // The standings by rank order `order`: ranking and every player's rank.
    // Each tie group is sorted only on the criterion being applied and
    // refined by the next; with the order's repeatCrits the mutual-result
    // criteria are applied again inside every smaller tie group.
    void sortranking(int order);
    // The other orders: each array becomes the players sorted by its method,
    // with every player's position field in step.
    void sortKzrValue(); // valuerank: value score, pairing number, rank order 0
    void sortTitlesInKzrValue(); // valuerank: title, start rating
    void sortKzrVariant(); // variantrank: variant score, pairing number, rank order 0
    void sortRatings(); // ranking and rank: start rating, title, player number
    // pairingnr by start rating, title and pairing number when the
    // competition uses pairing numbers; else the player order (pairing number
    // = player index).
    void sortPairingNr();
    // pairingrank by the pairing system's order (Swiss and Amsterdams: the
    // score-group method, Amalfi, Knock Out); any other system copies the
    // standings.
    void sortPairingRank();
    // posdifrank by the competition's maxPosDifType; each player's
    // posdifrank is a running count that advances after a player who is
    // available in the session pt, after every player with posDifCountAll
    // or without a session.
    void sortPosDifRank(PairingView* pt);
    // Reorders the players themselves by the player-list column crit
    // (TXT_PLC); false, and nothing changed, for a column without a sort.
    bool sortPlayers(int crit);
    // The sort method that orders players inside score groups for the
    // pairing system (Swiss by swsvariant: 0 34, 1 17, else 0; Amsterdams
    // 52; any other 0); with fromtop false the neighbouring method (33, 16,
    // 1, 51, 1).
    int scoreGroupSortMethod(bool fromtop) const;
    // Every player's primaryScore := the value of the first criterion of
    // rank order `order`.
    void calcPrimaryScores(int order);

    // The first position i, among the criteria of rank order ro except the
    // last, whose criterion is not a mutual-result one and separates p1 and
    // p2; the number of criteria when none does.
    int distinctiveCrit(int p1, int p2, int ro);

    // list := for each place of the standings, the player at it.
    void saveRanks(IntArray& list) const;
    // ranking := list and every player's rank its place. A list whose length
    // differs from the players shows the fatal message "RestoreRanks length
    // error" and changes nothing; so does a list that is no permutation of
    // the players.
    void restoreRanks(const IntArray& list);

    // The score of listed player pl in round rd from the history tables: for
    // rd > 0 plscr[pl][rd] - plscr[pl][rd - 1], for rd 0 plscr[pl][0] -
    // plival[pl], for rd < 0 plival[pl]. 0 outside the tables.
    double plscrrd(int pl, int rd) const;
    // The highest round index from rd down to 1 whose round has resetScores;
    // else 0.
    int lastResetRound(int rd) const;

    // The mutual-result tables of the standings being computed.
    GroupRankdata rdat { *this };

    // --- GroupBase
    void removeIndividualGames(int playernr, int indnr) override;
    void swapIndividuals(int pl, int x, int y) override;
    // The comparison of sort method crit (0..60) with parameter order for
    // players a and b (for the member methods 31 and 32 members of the
    // member-pointer table; for 53 members of team `order`): negative when
    // a comes first. A method without a rule compares as equal.
    int qcompare(int a, int b, int crit, int order) override;
    // Sorts list[first..last] (clamped to the list) by sort method `method`
    // with parameter p, with the program's quicksort: the middle entry is
    // the pivot and only a positive comparison exchanges, so the order of
    // equal entries is the one that partition gives (the methods that end in
    // no unique key show it).
    void qsort(std::vector<int>& list, int first, int last, int method, int p) override;
    // calcRankingRoundRange(0, rd, pls, order, per).
    void calcranking(int rd, const std::vector<int>& pls, int order, int per) override;
    // For the neighbours of player p in the standings (the player above when
    // p is not first, the one below when p is not last): the larger of the
    // two distinctiveCrit results, at least 0. A player without a place in
    // the standings gives 0; a neighbour that is no player counts as the
    // number of criteria.
    int distinctiveCritInRank(int p, int ro) override;
    // True outside FIDE mode. In FIDE mode by the pairing system: Swiss
    // for round idx at or after the last started round, earlier only for
    // the modes 8 (edit without changing the pairing) and 9 (add a game or
    // absence); Round Robin only for the modes 1 (generate) and 2 (remove
    // free games, reset); other systems always.
    bool canChangePairing(int idx, int mode) const override;
    // The correction of the first rule in list order that applies to pl
    // (McMahonRule::appliesTo, getValue); 0 when none applies.
    double getMcMahon(const Player& pl) const override;
    // (poolSize - 1 when even, else poolSize) * (poolSize div 2): 28 for 8
    // players, 21 for 7.
    int gamesPerPool(int poolSize) const override;
    // plscr and plpos of the last standings (compgroup_history.cpp).
    double historyScore(int listed, int rd) const override;
    int historyPosition(int listed, int rd) const override;

    // --- the competition's rank orders as the group sees them
    // Rank order `order` of the competition; an empty order (no criteria, so
    // every position compares the pairing or player number) for an index
    // that names none, as a hand-edited file may.
    const rankOrder& rankOrderOf(int order) const;

    // --- the standings (ranking driver)
    // Rounds are indices from 0; `order` indexes the competition's rank
    // orders; `per` is a period, negative for all periods. A round counts
    // when Plround::useInCalc(per) holds. `pls` (player indices, possibly
    // empty) selects the listed players whose history is recorded in plpos ..
    // plbal and plival, one row per listed player and one column per round
    // 0..lard; an index that names no player gets an empty row.
    //
    // calcranking(rd, all players, order, per).
    void calcFullRanking(int rd, int order, int per);
    // The whole calculation: players started, rounds processed with the value
    // iteration where values are used, fixed statistics, ratings, Buchholz
    // values, the standings sorted into ranking / rank, the variant and value
    // rankings, and firstRankingRound .. appliedRankingOrder set. Each call
    // draws new random numbers (randnr) for criterion 56 "Random".
    void calcRankingRoundRange(int fird, int lard, const std::vector<int>& pls, int order, int per);
    // sortranking(order); for mode 2 or 3 history column rd of the listed
    // players (rank, score; mode 3 also Buchholz, SB, Buchholz base, colour
    // balance); plorgpos only when rd == actrd.
    void calcRankingRound(int fird, int rd, int actrd, const std::vector<int>& pls, int order, int per, int mode);
    // The statistics of rounds fird..lard that are no round scores: fixed
    // statistics, mutual-result tables, ratings and Buchholz values, each only
    // when `final`, a selection, the rank order or the value options need it.
    void processFixedRankingStuff(bool final, int fird, int lard, int order, int per, const std::vector<int>& pls);
    // Result counters, colours, externals, alternative score, Buchholz bases,
    // bestshow, opponents' percentage, and plperc column lard of the listed
    // players.
    void calcFixedStats(int fird, int lard, int order, int per, const std::vector<int>& pls);
    // The absence limit of rounds fird..lard under scoring table cs; never
    // negative. Rounding a share up or down forgives the binary error of
    // the share (10 x 0.3 rounded up is 3).
    int calcAbsLim(int fird, int lard, const CompScores& cs) const;
    // Each player's lastMemberRound: the last round of fird..lard before a
    // closing run of "No member" absences; -1 when every round is one.
    void calcLastMemberRounds(int fird, int lard);
    // The number of players that Player::useInCalc admits with these
    // arguments (layout may be null): the length of a ranking table.
    int rankingSize(const rankLayout* layout, int rd, int cat, int team, int ctry, int opt) const;
    // Empties the history tables and plival.
    void clearRankingCache();

    // --- round scores, Buchholz and player values
    // Adds round rd to every player; corf is the number of rounds over which
    // a correction is spread (at least 1 is used), finalize marks the last
    // counted round.
    void addRoundScore(int rd, int corf, bool finalize);
    // The Buchholz family (bhlz, sb, sbteam, medians, bhlzSum, koyascore)
    // over the rounds fird..lard that count for per, by the option bhlzmethod.
    void calcBhlz(int fird, int lard, int order, int per);
    // Rounds frd..lrd as if their results were in: scores, Buchholz (methods
    // 0, 1 and 3 only) and colour balances; for the pairing of a later round.
    void anticipateScores(int frd, int lrd);
    void anticipateBhlz(int frd, int lrd);
    void anticipateColorCounts(int fird, int lard);
    // Logs (RATING) and, with the setting reportLimits, shows the message of a
    // rating calculation that ended before its changes were small enough.
    void checkAndReportLimits(int rd, double maxdifrat, double maxdiftpr);
    // Start values of the players (value, prvval, valuerank). A
    // valueStepEvery of 0 or less means no steps: every position has the
    // first step's value.
    void initPlayerValues(playerValueData& pvd, int order, int per);
    // New values of one pass of the value iteration; true when some value
    // moved by at least valueChangeTol, mxValChange the largest move.
    bool calcNewPlayerValues(
        playerValueData& pvd, int fird, int actrd, int order, int per, int iter, double& mxValChange);
    // Fixed statistics of fird..lard without a selection, ratings when the
    // Keizer variant depends on them, and the value ranking.
    void sortValuation(int fird, int lard, int order, int per);

    // --- the rating calculation (compgroup_rating.cpp, compgroup_ratingdata.cpp,
    // compgroup_tprgroups.cpp). Rounds fird..lard (from 0) that count for
    // period per; `order` and `pls` are not used by the calculation.
    // Every player's and member's performance rating (tpr) and new rating
    // (actrating): avgrat and varrat of the start ratings, the TPR groups
    // when the options ask for them, then calculation steps until the
    // largest changes are small enough (the stop tests below) or the
    // iteration limits are reached (then logged and, with the setting
    // reportLimits, shown), never more than maxRatingSteps steps; then the TPR
    // groups are moved apart and, with adjAvgTPR, the TPRs shifted to the
    // mean rating. Nothing is computed when nobody has a start rating.
    void calcRating(int fird, int lard, int order, int per, const std::vector<int>& pls);
    // The most steps of one calculation, whatever limits a file sets.
    static constexpr int maxRatingSteps = 1000;
    // Whether the options ask for TPR groups (tprgroups with tprFormula and
    // tprWePars).
    bool needsTPRGroups() const;
    // Every player's tpridx: without TPR groups 0 (and one group); with
    // them the layers of the graph of who scored against whom in the games
    // of the rounds: the players of a strongly connected component share a
    // group, and group 0 holds those with the longest chain of results below
    // them. Sets biggestTPRGroup and biggestTPRGroupSize; returns the number
    // of groups.
    int calcTPRGroups(int fird, int lard, int order, int per);
    // One step: totals reset, every game, board and external game added,
    // then every participant's tpr and actrating computed.
    void calcRatingIteration(int fird, int lard, int order, int per);
    void processGameRatingData(Game& g);
    void processBoardRatingData(Board& b); // when both members are known
    // A duel's share of both sides' totals (black first); under the dynamic
    // iteration it also moves their actrating.
    void processDuelRatingData(Duel& g, Rated& white, Rated& black);
    void processAbsenceRatingData(Absence& ab); // an external game
    // The ECF grade of one game: ortg held within ECFDifLim of rtg (when
    // rtg > 0), plus (perc - 0.5) * 2 * ECFGain.
    double addEcfTot(double rtg, double ortg, double perc) const;
    // The history of the largest changes per step (ratdiffs, tprdiffs, the
    // last seven, oldest first): emptied, and one step added after the
    // participants' step checks set maxdifrat and maxdiftpr.
    void initRatChanges();
    void collectRatChanges(int step, int rd, double& maxdifrat, double& maxdiftpr);
    // Moves the TPR groups apart: each lies tprgroupdiff above the group
    // below it, counted from the biggest group.
    void adjustTPRToGroups();
    // Shifts the TPRs so that their mean (without those at the limits)
    // equals the mean start rating (weighted by rated games with
    // weightedAvgRating).
    void adjustTPRs(int rd, bool final);
    void addTPROffset(bool final, double offset);
    // The stop tests and error estimates of the rating iteration, on the
    // recorded changes (ratdiffs, tprdiffs, rtdifcount).
    double getRatDecrFact() const;
    double getTPRDecrFact() const;
    double estMaxRatErr(double change) const;
    double estMaxTPRErr(double change) const;
    bool acceptableRatingChange(double change) const override;
    bool acceptableTPRChange(double change) const override;

    // --- statistics and lookups
    // Counts over rounds 0..rd (rd beyond the last round: all rounds).
    int nrAbsences(int rd) const;
    int nrgames(int rd) const;
    int calcAbsAmount(const std::vector<int>& reasons, int rd) const; // absences with a reason in the set
    int calcGameAmount(const std::vector<int>& results, int rd) const; // games with a result in the set
    // Rounds of fird..lard that count for period prd; 0 when lard < fird.
    int useInCalcRounds(int fird, int lard, int prd) const;
    // The last such round; -1 when none or lard < fird.
    int useInCalcLastRound(int fird, int lard, int prd) const;
    int countMoveLists() const; // games with a move list, all rounds

    // Mean and standard deviation of the non-zero start ratings (players,
    // with withInd their members too, each right after his player); with
    // withGames only participants with a rated game. Returns the mean; both
    // 0 when nobody counts.
    double avgStartRating(double& avg, double& vari, bool withInd, bool withGames) const;
    double avgStartRating(bool withInd, bool withGames) const;
    double avgStartRating() const;
    // The same over the non-zero current ratings (actrating).
    double avgCurrentRating(double& avg, double& vari, bool withInd, bool withGames) const;
    double avgCurrentRating(bool withInd, bool withGames) const;
    double avgCurrentRating() const;
    // Over the non-zero TPRs of participants with a TPR game; a TPR at the
    // rating limits counts only with withExtr.
    double avgTPR(double& avg, double& vari, bool withInd, bool withExtr) const;
    double avgTPR(bool withInd) const;
    // Lowest start rating above 0 (ratmax when nobody is rated); highest
    // (ratmin when nobody is rated).
    int minStartRating(bool withInd) const override;
    int maxStartRating(bool withInd) const override;
    // Mean start rating weighted by rated games; 0 when the weights sum to
    // less than 1.
    double weightedStartRating(bool withInd) const;
    bool hasPlayerRatings() const;
    bool hasIndividualRatings() const;
    bool hasExtremeTPRPoints(bool withInd) const;

    // The first game of round rd, sub-round srd, in which player pl plays;
    // count := the number of such games. nullptr (count 0) when none or rd
    // names no round.
    Game* getGameByPlayer(int pl, int rd, int srd, int& count) const;
    // The first board of round rd, sub-round srd, on which member ind plays
    // for his team; count := the number of such boards.
    Board* getBoardByIndividual(const Individual& ind, int rd, int srd, int& count) const;
    // The first game or board, in round order, with that id; nullptr when none.
    Duel* getGameByGameID(int64_t id) const;
    // Every game and board of every round gets a new id.
    void resetGameIDs();

    // Standings after round rd by the main rank order, then every player's
    // and member's initrating := his TPR (copyTPRtoRating) or current rating
    // (copyActualtoRating) as displayed. Each of the three marks the
    // competition changed.
    void copyTPRtoRating(int rd);
    void copyActualtoRating(int rd);
    // Every player and member exchanges initrating and altrating.
    void ExchInitAltRtg();

    // --- fields of the group
    Memo groupMemo;
    int actRound = -1; // the selected round; -1 none
    int actplayer = -1; // the selected player; -1 none
    int actPlayerProhibited = -1; // the selected prohibited pair; -1 none
    std::vector<std::unique_ptr<PlayerProhibited>> playerProhibiteds;
    std::vector<std::unique_ptr<McMahonRule>> mcMahonRules;

    // --- the last performance-rating groups (ratings)
    int nrTprGroups = 0;
    int biggestTPRGroup = 0;
    int biggestTPRGroupSize = 0;
    int rtdifcount = 0;
    int ratingSteps = 0; // steps of the last rating calculation; 0 when it computed nothing
    std::array<double, 7> tprdiffs {};
    std::array<double, 7> ratdiffs {};

    // --- ranking history of the last standings: per listed player and round
    // These arrays belong to the last standings calculation (calcranking,
    // calcFullRanking or calcRankingRoundRange), and only it writes them: it
    // sizes them to its listed players `pls` (row k is player pls[k], not
    // player k; plival one entry per row) by rounds 0..lard and fills them.
    // They hold what it left until the next calculation sizes them again,
    // for other players and rounds; remPlayer and clearRankingCache empty
    // them. Any other change (results, rounds, players added or moved) leaves
    // them describing the group as it was: a reader calls calcranking with
    // the players and round it reads, and reads them before anything else
    // ranks the group.
    std::vector<IntArray> plpos;
    std::vector<IntArray> plorgpos;
    std::vector<RealArray> plperc;
    std::vector<RealArray> plscr;
    std::vector<RealArray> plbhlz;
    std::vector<RealArray> plsb;
    std::vector<RealArray> plbhlzscr;
    std::vector<IntArray> plbal;
    RealArray plival; // starting score of each listed player

    // --- the cross-table data (compgroup_xtable.cpp)
    // Sizes xt to players x players with "×" on the diagonal and empty
    // cells elsewhere, maxmtg := 3, every player's score := 0, then adds the
    // games of rounds frd..lrd (addXTableScores). True when each of those
    // rounds is complete (round checks 1, 2 and 5); the matrix is filled
    // either way.
    bool makeXTableData(int frd, int lrd, XTableCells& xt, int& maxmtg);
    // Appends game g to the cells (white, black) and (black, white) by the
    // competition's xtblcont (0 result symbols, 1 the match score in the
    // white row, 2 each side's own minor score) and adds each side's score
    // (ranking scores for 0, minor scores for 1 and 2) to its player's
    // score; maxmtg grows to the longest of the two cells in characters. A
    // game whose sides are not both players of the matrix is skipped.
    void addXTableScores(const Game& g, XTableCells& xt, int& maxmtg);
    static void clearXTableData(XTableCells& xt);

    // --- reports and web pages
    XTableCells scores; // cross-table cell texts
    int rptyp = 0;
    int ppcRounds = 0; // rounds per printed pairing card
    bool addFloatInfo = false;
    double pcColHeight = 0; // column height of pairing cards, cm
    int webTgtRnd = 0;
    int webTgtRndOrMax = 0;
    bool webNeedPairings = false;

private:
    // list := the players sorted by method with parameter p; each player's
    // field := his position in it.
    void sortOrder(IntArray& list, int method, int p, int Player::*field);
    int validatePairingNumbers();

    // --- the standings calculation in progress
    struct RankingRun
    {
        int fird;
        int lard;
        int order;
        int per;
        const std::vector<int>& pls;
        playerValueData& pvd;
        int lastCounted = -1; // the last round of the range that counts
        int prevCounted = -1; // the counted round before it
    };
    void sizeHistory(int listed, int columns);
    void startHistoryColumn(int r, const std::vector<int>& pls);
    void copyHistoryColumn(int r);
    void drawRandomNumbers();
    void setBhlzScoringValues();
    // Start of the players: kind 1 a calculation, 2 a pass of the value
    // iteration, 3 a recalculation from the first round; the multiplier
    // counts up to round upto.
    void startPlayers(RankingRun& run, int kind, int upto);
    // A round with resetScores: the starting score again, counted up to upto.
    void resetPlayers(int upto, int per);
    // The same two for the scores alone (a pass of the value iteration that
    // replays only the value part of the rounds): score, absencescore,
    // valscore and gamescore, and plival.
    void restartScores(RankingRun& run, int upto);
    void resetScores(int upto, int per);
    // The value-system start multiplier up to round n.
    double startMultiplier(int n, int per) const;
    double startingScore(const Player& p, double m) const;
    void processCountedRound(RankingRun& run, int actrd);
    void iterateValues(RankingRun& run, int actrd, bool fullIteration);
    // addRoundScore in two parts. The play of round rd: floats, bare
    // scores, minors, pools and absence counts, which no player value
    // changes; absCounts := for each absence taken (mulfact times each) the
    // player's absence count its score is computed with. Then the scores
    // that the values give, with those counts: corrections, the game and
    // absence scores (wscr, bscr, scr, tot) and the player totals score,
    // valscore, gamescore and absencescore. Neither part reads what the
    // other writes.
    // A counted game of a round as the value part sees it: its players and
    // what its scores are made of apart from their values. A pass of the
    // value iteration replays the round's games from these alone.
    struct ValuedGame
    {
        Game* game;
        int white; // player indices
        int black;
        double whiteBare; // the result's scores under the ranking scores
        double blackBare;
        double whiteValueBare; // and under the value scores
        double blackValueBare;
        bool whitePresent;
        bool blackPresent;
    };
    void addRoundPlay(Plround& r, int rd, std::vector<int>& absCounts);
    // games := the counted games of r with players, in their order.
    void takeValuedGames(const Plround& r, std::vector<ValuedGame>& games) const;
    // games: takeValuedGames of r. Adds to the score sheet, which must be
    // loaded.
    void addRoundValues(
        Plround& r, const std::vector<ValuedGame>& games, int corf, bool finalize, const std::vector<int>& absCounts);
    // What the value part of a round reads and adds to, flat by player
    // index: the players' totals score, absencescore, valscore and
    // gamescore, the round's correction rdcor, their values and their
    // corrections (actualCorr). The value part runs on the sheet between a
    // load, which takes all from the players, and a store, which gives the
    // totals and rdcor back; a pass of the value iteration that replays
    // only the scores loads and stores once. The columns lie one after the
    // other in one block.
    struct ScoreSheet
    {
        ScoreSheet() = default;
        ScoreSheet(const ScoreSheet&) = delete; // the columns view its block
        ScoreSheet& operator=(const ScoreSheet&) = delete;
        std::span<double> score;
        std::span<double> absencescore;
        std::span<double> valscore;
        std::span<double> gamescore;
        std::span<double> rdcor;
        std::span<double> value;
        std::span<double> corr;
        void load(const std::vector<std::unique_ptr<Player>>& players);
        void store(const std::vector<std::unique_ptr<Player>>& players) const;

    private:
        std::vector<double> cells;
    };
    ScoreSheet m_sheet;
    // One game's or absence's share of each part; addAbsencePlay returns
    // the absence count. sameTables: the value scores are the ranking
    // scores, so a score need not be computed twice.
    void addGamePlay(Game& g, int rd);
    int addAbsencePlay(Absence& a, int rd);
    void addAbsenceValues(Absence& a, int n, bool sameTables);
    std::vector<int> m_absCounts; // addRoundScore's
    std::vector<ValuedGame> m_valuedGames; // addRoundScore's
    // The value iteration's games of each round, taken once per calculation.
    std::vector<std::vector<ValuedGame>> m_valuedRounds;
    std::vector<bool> m_valuedTaken; // by round: taken in this calculation
    // Float of player x against y (nullptr: no opponent) in round rd.
    void setFloat(Player& x, const Player* y, int rd, bool forced, bool noFloat);
    // The range whose fixed statistics the players hold: within one
    // calculation they depend on the records only, so the passes of the value
    // iteration need not count the same rounds again.
    struct FixedStatsRange
    {
        bool valid = false; // only while a calculation runs
        int fird = 0;
        int lard = 0;
        int per = 0;
    };
    FixedStatsRange fixedStatsHeld;
    bool rankingInProgress = false;
    // Set while a calculation runs in which no player disregards results, so
    // that every result counts without asking each record.
    bool allResultsCount = false;
    template <class R> bool counts(const R& rec, int restype) const
    {
        return allResultsCount || rec.countResult(restype);
    }
    void countFixedStats(int fird, int lard, int per);
    void countFixedGame(Game& g);
    void countFixedAbsence(Absence& a);
    void calcOppPerc(int fird, int lard, int per);
    // calcOppPerc's sums by player.
    struct OppPercSum
    {
        double perc = 0; // the player's own percentage
        double sum = 0; // his opponents' percentages
        int n = 0; // and their count
    };
    std::vector<OppPercSum> m_oppPerc;
    // calcBhlz's: by player, whether his percentage reaches the Koya border.
    std::vector<char> m_koyaOpp;
    // drawRandomNumbers' players still without a number.
    std::vector<Player*> m_unnumbered;
    double valueOfPosition(const playerValueData& pvd, const Player& p, int pos, bool start) const;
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
    // The quicksort's partition and exchange, and the sort of one range.
    int split(std::vector<int>& list, int l, int r, int method, int p);
    static void swap(int& a, int& b);
    void sortRange(std::vector<int>& list, int l, int r, int method, int p);
    // cls[i] := the class of the value held for list[i], i in first..last
    // (lower first; cls grows to the list's length, the other entries are
    // left as they are); false when the values do not compare as classes.
    bool heldClasses(const std::vector<int>& list, int first, int last, std::vector<int>& cls) const;
    // Sorts list[first..last] by the values held, then by the
    // pairing-number criterion, when the values compare as numbers and no
    // two entries are equal on both (then the sort methods 23 and 24 compare
    // nothing more); false, with the list as it was, otherwise.
    bool sortByValueAndPairingNr(std::vector<int>& list, int first, int last);
    // While a sort of list[first..last] runs: the name ranks of the players
    // for method 11, the values of criterion p for the methods 25 and 47.
    void prepareSort(int method, int p, const std::vector<int>& list, int first, int last);
    void releaseSort();
    // The comparison of criterion crit through the values held, which give
    // exactly what playerCmpCrit gives.
    int keyedCmpCrit(int a, int b, int crit) const;

    std::unique_ptr<TextRanks> m_nameRanks; // made by the first sort by names
    // A sort by names' collation keys: the players' one after the other,
    // where each ends, and each key.
    std::string m_nameKeyChars;
    std::vector<size_t> m_nameKeyEnds;
    std::vector<std::string_view> m_nameKeys;
    // The criterion whose values are held (-1 none), and the values by player
    // index: Real rows rounded as the comparison rounds them, Integer rows as
    // reals, Text rows as collation keys.
    int m_keyCrit = -1;
    int m_keyKind = 0; // CritRule::Kind of the criterion
    int m_keyFirst = 0; // its direction
    double m_keyUnit = 0; // values closer than this are equal
    std::vector<double> m_keyValue;
    std::vector<std::string> m_keyText;
    std::vector<int> m_keyClass; // by list position, while a sort by classes runs
    struct HeldKey
    {
        double value; // the value held, lower first
        int64_t number; // the pairing number, lower first
        int player;
    };
    // sortByValueAndPairingNr's; the keys stay in the order of its last sort.
    std::vector<HeldKey> m_heldKeys;
    std::vector<int> m_heldOrder;
    std::vector<int> m_heldCount;
    // sortranking's: the players in the order of its last first sort of the
    // whole group, and a scratch mark per player.
    std::vector<int> m_firstSortOrder;
    std::vector<char> m_seen;
    // The refinement of one sortranking (compgroup_sort.cpp), and what it
    // works in, held from one sort to the next: the standings are sorted
    // again after every round.
    class StandingsSort;
    struct StandingsKey
    {
        double value; // whole units, negated when the higher ranks first
        int place; // the place before the sort
        int player;
    };
    std::vector<StandingsKey> m_standingsKeys; // one tie group's values
    std::vector<char> m_sameAsPrev; // by place: equal to the one before
};
