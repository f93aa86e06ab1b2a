#pragma once

#include "foundation/arrays.h"
#include "foundation/memo.h"
#include "records/groupbase.h"
#include "records/prohibited.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class CompetitionView;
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
// Parts of the group that come later stand here as documented neutral stubs:
// the standings (calcranking, qcompare, qsort, distinctiveCritInRank), the
// McMahon rules (none are kept; their elements are skipped when read), the
// FIDE-mode rules of canChangePairing and the consistency check before an
// export.
class CompGroup : public GroupBase
{
public:
    // A new, empty group at position idx of competition comp: name
    // "Group %d" with idx + 1, 1 board, 9 planned rounds, a colour draw of 0
    // or 1 at random (theRandom()), nothing selected.
    CompGroup(CompetitionView& comp, int idx);
    ~CompGroup() override;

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

    // --- players
    // Appends a new player with the next index; each order array grows by
    // that index (so each stays a permutation); with sort the names are
    // sorted again. Returns the new index.
    int addplayer(bool sort);

    // --- orders
    // namerank := the players by sort name, then index; each player's nrank
    // := his position.
    void sortnames();
    // pairingnr[p.pairingnr] := p for every player whose pairing number is a
    // position of the array.
    void rebuildPairingNr();

    // --- references into the competition's rank layouts
    bool rankLayoutInUse(int idx) const; // a round shows its standings with layout idx
    void remRankLayout(int idx); // rounds naming a later layout follow it down by one

    // --- GroupBase
    void removeIndividualGames(int playernr, int indnr) override;
    void swapIndividuals(int pl, int x, int y) override;
    // Stub until the standings' sort methods: players compare by index.
    int qcompare(int a, int b, int crit, int order) override;
    // Stub until the standings' sort methods: list[first..last] in the
    // order of qcompare.
    void qsort(std::vector<int>& list, int first, int last, int method, int p) override;
    // Stub until the standings: the players in index order, each player's
    // rank his index; the ranking's round range recorded.
    void calcranking(int rd, const std::vector<int>& pls, int order, int per) override;
    // Stub until the standings: 0.
    int distinctiveCritInRank(int p, int ro) override;
    // Stub until group editing brings the FIDE-mode rules: true.
    bool canChangePairing(int idx, int mode) const override;
    // No McMahon rules are kept yet: 0.
    double getMcMahon(const Player& pl) const override;
    // (poolSize - 1 when even, else poolSize) * (poolSize div 2): 28 for 8
    // players, 21 for 7.
    int gamesPerPool(int poolSize) const override;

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
    void writePlayersAsStandings(XmlWriter& x, int stp);
    int validatePairingNumbers();
};
