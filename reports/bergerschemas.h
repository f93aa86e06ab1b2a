#pragma once

#include <functional>
#include <string>
#include <vector>

class CompGroup;
class Competition;
class Document;

// Round-robin schemas: a pairing table that lists round by round which table
// positions meet and with which colours, and a result table (a small cross
// table with a row and a column per position) to fill in or already filled
// in. Three kinds: one schema per pool of a round in the Amsterdam system,
// one for a whole round-robin group, and blank schemas of a size and number
// the user chooses. The Amsterdam pool bookkeeping (the players' pool and
// position in a round) lives here too.
//
// Positions count from 1 in the tables. The pairs of a round follow the same
// Berger and Rutsch schedules as the round-robin pairing of the group, with
// the competition's round offset and mirroring.
namespace berger {

// One pair of positions, white first.
struct Pair
{
    int white = 0;
    int black = 0;
    bool operator==(const Pair&) const = default;
};

// The pairs of round r (from 0; r >= M is a later cycle) for n positions by
// rrmethod (0 Berger, 1 Rutsch; any other none). With an odd n the position
// no pair names has the bye.
std::vector<Pair> roundPairs(const CompGroup& grp, int n, int rrmethod, int r);

// The printed lines one schema of kind bergertype (0 Amsterdam, 1 round
// robin, 2 empty) needs for size players.
int bergerNeed(int bergertype, int size);

// Every player's pool and poolIndex as round rd left them (-1 none): from the
// games of the round in order, then from its pairing byes. Nothing happens
// when rd is no round of the group.
void restorePlayerPools(CompGroup& grp, int rd);

// The players of pool in round rd who have a game in it; outside the
// Amsterdam system the group's number of players.
int getPoolSize(const CompGroup& grp, int pool, int rd);

} // namespace berger

// The schemas of one group. The empty schemas ask their size and number with
// askSize, which gets the defaults as texts and leaves the answers there;
// false (Cancel) writes no schema. Not owned: the competition and the group.
class BergerSchemas
{
public:
    using AskSize = std::function<bool(std::string& players, std::string& copies)>;

    BergerSchemas(Competition& comp, CompGroup& grp);

    // Opens the document, writes the schemas of kind bergertype (0 Amsterdam
    // for round rd, 1 round robin after rd, 2 empty; any other nothing) and
    // closes it.
    void reportBerger(
        const std::string& fn, int rd, const std::string& sep, int docType, int bergertype, const AskSize& askSize);
    // One schema per non-empty pool of round rd, each on a form of its own.
    void reportAmstSchemas(Document& doc, int rd, int rrmethod);
    // The schema of the whole group with the results of rounds 0..rd.
    void reportRRschema(Document& doc, int rd, int rrmethod);
    // False when the question was cancelled.
    bool reportEmptyBergerSchemas(Document& doc, int rd, const AskSize& askSize);
    void reportSingleBergerPairings(Document& doc, int nrPlayers, int rrmethod);
    // The result table of nrpl positions (nrpl < 0: the size of pool in rd);
    // the players are the group's (the pool's in the Amsterdam system) with
    // shownames, the cells the results of the group's scores with
    // showResults, the scores in the totals column with showTotals.
    void printSingleBergerForm(
        Document& doc, int rd, int pool, int nrpl, bool shownames, bool showResults, bool showTotals);

private:
    int playerAt(int rd, int pool, int p, bool shownames) const;

    Competition& comp;
    CompGroup& grp;
};
