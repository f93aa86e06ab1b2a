#pragma once

#include <vector>

class CompGroup;

// The results of the games between pairs of players of one group over the
// rounds of the standings being computed, and each member's totals against
// the other members of the tie group being sorted: what the mutual-result
// criteria 18..22 ("Direct encounter" .. "Direct encounter +") compare.
//
// The tables exist only while a standings calculation whose rank order holds
// a mutual-result criterion runs (sizeForOrder at its start, sizeTables(0) at
// its end); `size` is then the group's number of players, else 0. Whoever
// reads them first checks sized(): a group whose players changed since the
// tables were sized finds them unsized and the criteria pass over.
//
// The pair results are kept per player as a short list of the opponents he
// met (a player meets at most one opponent a round), so the tables grow with
// the games played, not with the square of the players; pair(p, q) answers
// for any two players, 0 for pairs that never met. The totals are indexed by
// player. Player indices outside 0..size-1 read as "never met" and change
// nothing.
class GroupRankdata
{
public:
    // The results of player p in his games against one opponent.
    struct PairResult
    {
        int opp = -1; // the opponent's player index
        double score = 0; // p's plain score (win 1, draw 1/2)
        double pfor = 0; // p's minor points
        double against = 0; // the opponent's minor points
        double bal = 0; // the balance of wins and losses (decisive +-1, half results +-1/2)
        int games = 0;
    };

    // No tables (size 0); grp is not owned.
    explicit GroupRankdata(CompGroup& grp);

    // size := n (clamped at 0); every pair result and total dropped, the
    // totals sized to n entries of 0.
    void sizeTables(int n);
    // sizeTables(nrplayers) when the competition's rank order `order` holds a
    // mutual-result criterion, else sizeTables(0). An order that does not
    // exist holds none.
    void sizeForOrder(int order);
    // The tables are sized for the group as it is now.
    bool sized() const;

    // Every pair result and total set to 0; then, when sized and fird <=
    // lard, the games of every round fird..lard that counts for period per
    // (Plround::useInCalc), starting afresh at a round with resetScores.
    // Every game of a counted round is taken, whatever its result; a game
    // naming a side that is no player of the group is passed over. `order`
    // is not consulted.
    void collectData(int fird, int lard, int order, int per);

    // Whether the players list[first..last] met each other evenly enough for
    // their mutual results to count, by the competition's sgCheck: 1 every
    // member played as many games against the others as the member at
    // `first`; 2 every pair played as often as the first two (always true
    // with fewer than three members); any other value always true. Entries
    // of list that are no player are left out.
    bool groupOK(const std::vector<int>& list, int first, int last) const;
    // The totals of each member of the tie group list[first..last] against
    // the others. When the group did not meet evenly (groupOK false) only the
    // win balance is summed: the mutual scores and minor totals stay 0 and
    // separate nobody. Nothing when the tables are not sized.
    void calcGroupRes(const std::vector<int>& list, int first, int last);
    // Copies each member's totals to his player fields (sgscore, sgfor,
    // sgagainst, sggames, sgbal). Nothing when the tables are not sized.
    void postToGroup(const std::vector<int>& list, int first, int last);

    // The results of p against q; all 0 when they never met.
    PairResult pair(int p, int q) const;
    // Player p's totals of the last tie group computed; 0 outside the tables.
    double tscore(int p) const;
    double tfor(int p) const;
    double tagainst(int p) const;
    double tbalance(int p) const; // tfor - tagainst
    double tbal(int p) const;
    int tgames(int p) const;

    CompGroup& grp; // not owned
    int size = 0;
    int order = 0; // not used

private:
    struct Totals
    {
        double score = 0;
        double pfor = 0;
        double against = 0;
        double bal = 0;
        int games = 0;
    };
    bool inTables(int p) const
    {
        return p >= 0 && p < size;
    }
    PairResult& entry(int p, int q);
    const PairResult* find(int p, int q) const;
    void clearData();

    std::vector<std::vector<PairResult>> pairs; // by player: the opponents met
    std::vector<Totals> totals; // by player
    // Position of each player in the tie group being totalled, -1 outside it.
    mutable std::vector<int> member;
};
