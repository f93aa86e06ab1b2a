/*
 * Pairs a round along the Keizer order with one of three recursive backtracking searches, chosen
 * by the competition's kzrAlgorithm. V1 and V2 let the session pick the next player and his
 * opponents, while V3 works on an explicit list that shrinks by two players per level. Each level
 * makes one game, recurses for the remaining players and takes the game back when the recursion
 * fails, so games must be removed in reverse order of creation. The last player without an
 * opponent goes to leftForBye, whose answer decides whether the whole chain above stands.
 */
#include "pairing/keizer.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/logfile.h"
#include "pairing/enginesupport.h"
#include "pairing/pairings.h"
#include "pairing/swisslog.h"
#include "records/player.h"
#include "records/resultcodes.h"

#include <algorithm>
#include <string>

namespace {

int place(const CompGroup& grp, int pl)
{
    return grp.players[size_t(pl)]->variantrank;
}

std::string name(const CompGroup& grp, int pl)
{
    return grp.players[size_t(pl)]->displayName();
}

} // namespace

bool genGamesKzr(CompGroup& grp, Pairings& pt, bool searchDown)
{
    const int alg = grp.competition().kzrAlgorithm;
    // Refused before adjourned games are resumed, so an unknown algorithm leaves the round
    // untouched.
    if (alg < 0 || alg > 4)
        return false;
    resumeAdjournedGames(grp, pt);
    bool ok;
    if (alg == 0)
        ok = genGamesKzrV1(grp, pt, searchDown);
    else if (alg == 1)
        ok = genGamesKzrV2(grp, pt, searchDown, 4);
    else
        ok = genGamesKzrV3(grp, pt);
    convertResumed(grp, pt.pairinground(), ok ? RES_FINISHED : RES_ADJOURNED);
    return ok;
}

bool genGamesKzrV1(CompGroup& grp, Pairings& pt, bool searchDown)
{
    const Competition& comp = grp.competition();
    const int p = pt.pickPlayerKzr(searchDown);
    if (p < 0)
        return true;
    const int step = searchDown ? 1 : -1;
    int from = place(grp, p) + step;
    while (!pt.failed()) {
        const int q = pt.pickOppKzr(p, from, searchDown);
        // False from leftForBye makes the level above remove its game and try its next opponent.
        if (q < 0)
            return leftForBye(grp, pt, p);
        const int game = pt.genGame(p, q, 2);
        // With strictKeizer the direction turns up once half of adjtarget is reached: for
        // adjtarget 10, pairs 4 still searches down (8 < 10) and pairs 5 searches up. Without it
        // the direction alternates per level.
        bool down = true;
        if (comp.allowBottomUp)
            down = comp.strictKeizer ? 2 * pt.pairs < pt.adjtarget : !searchDown;
        if (genGamesKzrV1(grp, pt, down))
            return true;
        pt.remGame(game);
        // Resumes just past q, so a pair that failed here isn't tried twice by this level.
        from = place(grp, q) + step;
    }
    return false;
}

bool genGamesKzrV2(CompGroup& grp, Pairings& pt, bool searchDown, int ppass)
{
    const Competition& comp = grp.competition();
    const int p = pt.pickPlayerKzr(searchDown);
    if (p < 0)
        return true;
    const int step = searchDown ? 1 : -1;
    int pass = 1;
    // Counts every opponent offered in the current pass, including those turned down for colour,
    // and keeps counting across failed recursions; only a new pass resets it.
    int offered = 0;
    int from = place(grp, p) + step;
    while (!pt.failed()) {
        // The next acceptable opponent of this pass, or -1.
        int q = -1;
        for (;;) {
            q = pt.pickOppKzr(p, from, searchDown);
            ++offered;
            // Passes 1 to 3 end when opponents run out or kzrLimit is exceeded: with kzrLimit 3
            // the fourth offer is dropped unused. Pass 4 has no such limit and ends only when
            // nobody is left.
            if (pass < 4 && (q < 0 || offered > comp.kzrLimit)) {
                // A ppass of 1 or 2 stops after that pass, while 3 or 4 lets the level go through
                // all four.
                if (pass < ppass || ppass > 2) {
                    ++pass;
                    offered = 0;
                    from = place(grp, p) + step;
                    if (swissLogs(LOG_RELAX))
                        theLogFile->log(LOG_RELAX,
                            "Inc pass=" + std::to_string(pass) + " for " + name(grp, p) + " ("
                                + std::to_string(pt.pairs) + ")");
                    continue;
                }
                q = -1;
                break;
            }
            if (q < 0 || pass == 2 || pass == 4 || pt.p(p, q).colLevel == 0)
                break;
            from = place(grp, q) + step;
        }
        if (q < 0) {
            if (swissLogs(LOG_PAIRING))
                theLogFile->log(
                    LOG_PAIRING, "Start backtrack for " + name(grp, p) + " (" + std::to_string(pt.pairs) + ")");
            return leftForBye(grp, pt, p);
        }
        if (pass > 1 && swissLogs(LOG_PAIRING))
            theLogFile->log(LOG_PAIRING,
                "Accepting pass " + std::to_string(pass) + " pick for " + name(grp, p) + "/" + name(grp, q) + " ("
                    + std::to_string(pt.pairs) + ")");
        const int game = pt.genGame(p, q, 2);
        const bool down = !comp.allowBottomUp || 2 * pt.pairs < pt.adjtarget;
        // The next level inherits this pass as its bound only while the direction stays the same;
        // after a turn it gets all four passes again.
        if (genGamesKzrV2(grp, pt, down, down == searchDown ? pass : 4))
            return true;
        pt.remGame(game);
        from = place(grp, q) + step;
    }
    return false;
}

bool genGamesKzrV3(CompGroup& grp, Pairings& pt)
{
    std::vector<int> list;
    for (int pl : grp.variantrank)
        if (pt.avail(pl) == playinfo::available)
            list.push_back(pl);
    // Starts downward at level 1 whatever direction genGamesKzr was given.
    return KzrV3PairPlayerGroup(grp, pt, list, true, 1);
}

bool KzrV3PairPlayerGroup(CompGroup& grp, Pairings& pt, const std::vector<int>& list, bool searchdown, int level)
{
    const Competition& comp = grp.competition();
    if (list.empty())
        return true;
    if (list.size() == 1)
        return leftForBye(grp, pt, list.front());
    bool nextDown = searchdown;
    // The strict test matches the one in V1, counted in levels: for adjtarget 10, levels up to 5
    // search down and level 6 searches up. Without allowBottomUp the direction never changes.
    if (comp.allowBottomUp)
        nextDown = comp.strictKeizer ? level + 1 <= (pt.adjtarget + 1) / 2 : !searchdown;
    const int n = int(list.size());
    const int d = searchdown ? 1 : -1;
    for (int t = 0; t < n; ++t) {
        if (pt.failed())
            return false;
        const int at = searchdown ? t : n - 1 - t;
        const int p = list[size_t(at)];
        if (swissLogs(LOG_EXCH))
            theLogFile->log(LOG_EXCH, "Level " + std::to_string(level) + " Processing " + name(grp, p));
        for (int x : list) {
            if (x == p)
                continue;
            // The factor d makes the distance positive for players ahead in either direction. With
            // kzrAlgorithm 4 and kzrLimit 3, a neighbour at distance 1 met once before scores 1 +
            // 3 = 4 and so falls behind new opponents at distances 2 and 3.
            double pref = d * (place(grp, x) - place(grp, p));
            if (comp.kzrAlgorithm == 3)
                pref += comp.kzrLimit * pt.p(p, x).colweight();
            else if (comp.kzrAlgorithm == 4)
                pref += comp.kzrLimit * pt.history(p, x).nrplays;
            grp.players[size_t(x)]->pref = pref;
        }
        // Only players after p are candidates, because pairs with earlier ones were tried when
        // those were p. The list must be sorted before recursing, since deeper levels overwrite
        // the shared Player::pref.
        std::vector<int> cands;
        for (int k = at + d; k >= 0 && k < n; k += d)
            cands.push_back(list[size_t(k)]);
        std::stable_sort(cands.begin(), cands.end(), [&grp](int a, int b) {
            const Player& pa = *grp.players[size_t(a)];
            const Player& pb = *grp.players[size_t(b)];
            if (pa.pref < pb.pref - 0.001)
                return true;
            if (pb.pref < pa.pref - 0.001)
                return false;
            if (pa.pairingnr != pb.pairingnr)
                return pa.pairingnr < pb.pairingnr;
            return a < b;
        });
        for (int q : cands) {
            if (pt.failed())
                return false;
            if (!pt.canPair(p, q))
                continue;
            const int game = pt.genGame(p, q, 2);
            // Players skipped before p stay in the rest. In a downward list of three, when the
            // first player's pairs fail, the second meets the third and the first is left for the
            // bye.
            std::vector<int> rest;
            rest.reserve(list.size() - 2);
            for (int x : list)
                if (x != p && x != q)
                    rest.push_back(x);
            if (KzrV3PairPlayerGroup(grp, pt, rest, nextDown, level + 1))
                return true;
            pt.remGame(game);
        }
        if (swissLogs(LOG_EXCH))
            theLogFile->log(LOG_EXCH, "Level " + std::to_string(level) + " No success for " + name(grp, p));
        // With kzrClassicRecurse a level fails as soon as its first player has no working
        // opponent, instead of passing him over for the next one.
        if (comp.kzrClassicRecurse)
            break;
    }
    return false;
}
