#include "pairing/burstein.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/logfile.h"
#include "pairing/bursteinbound.h"
#include "pairing/criterion.h"
#include "pairing/extengine.h"
#include "pairing/pairings.h"
#include "pairing/playergroup.h"
#include "pairing/scoregroup.h"
#include "pairing/scoregroupperm.h"
#include "pairing/scoregroups.h"
#include "pairing/swissengine.h"
#include "pairing/swisslog.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr int NO_PLAYER = -1; // the placeholder of an odd list: its partner floats
// Lists up to this size also ask, of each player who might be left over,
// whether one matching of the others gives the pairs and the
// colour-compatible pairs in the order the attempt draws them (a
// maximum-weight matching, dearer than the bounds on their own).
constexpr int JOINT_BOUND_PLAYERS = 40;

// A criterion of the session that also keeps two incoming floaters apart
// when they may not meet (no re-floating).
class FloaterCriterion : public criterion
{
public:
    FloaterCriterion(const criterion& b, const std::vector<char>& room, bool apart)
        : criterion(b.name)
        , base(b)
        , inRoom(room)
        , keepApart(apart)
    {
    }
    bool compatible(int a, int b) const override
    {
        return base.compatible(a, b) && !(keepApart && inRoom[size_t(a)] && inRoom[size_t(b)]);
    }
    int countmatches(int a, std::span<const int> values, int count) const override
    {
        int n = 0;
        for (size_t k = 0; k < values.size() && n < count; ++k)
            n += compatible(a, values[k]) ? 1 : 0;
        return n;
    }
    int numberOfPasses() const override
    {
        return base.numberOfPasses();
    }
    int pass(int a) const override
    {
        return base.pass(a);
    }
    // The session's bounds stay bounds: this criterion allows fewer pairs.
    int mxprs(const PlayerGroup& z, int mn) const override
    {
        return base.mxprs(z, mn);
    }
    int mxprs(const PlayerGroup& z1, const PlayerGroup& z2, int mn) const override
    {
        return base.mxprs(z1, z2, mn);
    }

private:
    const criterion& base;
    const std::vector<char>& inRoom;
    const bool keepApart;
};

// Whether every successful end of an attempt leaves an outgoing room that
// fails: h holds the players still undrawn (the placeholder last), floated
// those drawn without a game. When the attempt must pair all of h (all but
// one when the placeholder is still there) its room is floated (plus that
// one, whoever he is), and each such room is asked; a player who cannot be
// the one (canFloat) leaves no room.
bool roomSettledAndFails(const std::vector<int>& h, int needPairs, std::vector<int>& floated,
    const std::function<bool(const std::vector<int>&)>& fails, const std::function<bool(int)>& canFloat)
{
    const bool placeholder = !h.empty() && h.back() == NO_PLAYER;
    const int real = int(h.size()) - (placeholder ? 1 : 0);
    if (2 * needPairs < real - (placeholder ? 1 : 0))
        return false;
    if (!placeholder)
        return fails(floated);
    for (int pl : h) {
        if (pl == NO_PLAYER)
            continue;
        floated.push_back(pl);
        const bool f = fails(floated);
        floated.pop_back();
        if (!f && canFloat(pl))
            return false;
    }
    return true;
}

class Burstein
{
public:
    Burstein(CompGroup& g, Pairings& p, bool v17)
        : grp(g)
        , pt(p)
        , comp(g.competition())
        , engine17(v17)
        , inRoom(p.pi.size(), 0)
        , pairable(p, "Target")
        , colourable(p, "Color", 0)
        , pairCrit(pairable, inRoom, !comp.allowReFloating)
        , colourCrit(colourable, inRoom, !comp.allowReFloating)
    {
    }

    bool run();

private:
    CompGroup& grp;
    Pairings& pt;
    const Competition& comp;
    const bool engine17;
    // Per player: a member of the incoming room of the score group being
    // paired (the floater test without re-floating).
    std::vector<char> inRoom;
    CriterionPairing pairable;
    CriterionColor colourable;
    FloaterCriterion pairCrit, colourCrit;
    const std::vector<char> noFloaters;
    // Inputs of pairRemainingGroups known to fail (score group, median, loss
    // granted, number of score groups, the two rooms).
    std::set<std::vector<int>> failures;
    // The estimates of a list (its players, then the targets): they depend
    // only on players who are all unpaired when a score group is tried, and
    // the same list is tried again for every colour target and after every
    // failure further on.
    std::map<std::vector<int>, int> pairEstimates;
    std::map<std::vector<int>, std::array<int, 3>> colourEstimates;

    scoreGroup& sg(int i) const
    {
        return *pt.sgp[size_t(i)];
    }

    bool pairGroups(
        const PlayerGroup& twrm, const PlayerGroup& bwrm, int& csgp, int& msgp, int sgloss, int& totalPairs);
    bool pairScoreGroup(const PlayerGroup& twrm, const PlayerGroup& bwrm, int& csgp, int& msgp, int sgloss,
        int& totalPairs, bool& everHadSuccess);
    bool pairRemainingGroups(
        const PlayerGroup& twrm, const PlayerGroup& bwrm, int& csgp, int& msgp, int sgloss, int& totalPairs);
    std::vector<int> remainderKey(
        const PlayerGroup& twrm, const PlayerGroup& bwrm, int csgp, int msgp, int sgloss) const;
    bool remainderKnownToFail(const PlayerGroup& twrm, const PlayerGroup& bwrm, int csgp, int msgp, int sgloss) const;
    int nextGroup(int csgp, int msgp) const;
    int previousGroup(int csgp, int msgp) const;
    int pairSingleScoreGroup(const PlayerGroup& iwrm, PlayerGroup& owrm, scoreGroup& s, bool fromtop,
        ScoreGroupPerm& perm, const std::function<bool(const PlayerGroup&)>& roomFails);
    int tryPerm(const PlayerGroup& g, int target, int coltarget, int allcw, int allcb, ScoreGroupPerm& perm,
        BursteinBound& bound, int& known, const std::function<bool(const std::vector<int>&)>& floatFails);
    bool acceptFloaters(const PlayerGroup& flgrp) const;
};

bool Burstein::run()
{
    createScoreGroups(grp, pt, comp.getPairingOrder());
    determineFloatability(grp, pt);
    PlayerGroup twrm, bwrm;
    int msgp = findMedianScoreGroup(grp, pt, pt.pairinground());
    int csgp = comp.allowBottomUp && msgp <= 0 ? grp.nrsgp - 1 : 0;
    int totalPairs = 0;
    const bool ok = grp.nrsgp > 0 ? pairGroups(twrm, bwrm, csgp, msgp, 0, totalPairs) : true;
    removeScoreGroups(grp, pt);
    return ok;
}

bool Burstein::pairGroups(
    const PlayerGroup& twrm, const PlayerGroup& bwrm, int& csgp, int& msgp, int sgloss, int& totalPairs)
{
    for (;;) {
        bool everHadSuccess = false;
        if (pairScoreGroup(twrm, bwrm, csgp, msgp, sgloss, totalPairs, everHadSuccess))
            return true;
        if (pt.failed())
            return false;
        if (!comp.allowBottomUp || csgp <= msgp) {
            // The first score group of the run always merges; a later one
            // only when the rest failed after it could be paired, otherwise
            // its predecessor tries its next pairing.
            if (csgp + 1 >= grp.nrsgp || !(csgp <= 0 || everHadSuccess))
                return false;
            // Paired bottom-up, the median score group comes last: the one
            // after it is already paired (its games and its call still
            // stand), so it is never merged; the failure goes back to it.
            if (comp.allowBottomUp && csgp == msgp && previousGroup(csgp, msgp) < grp.nrsgp)
                return false;
            if (!mergeScoreGroupWithNext(grp, pt, csgp))
                return false;
            if (!comp.allowBottomUp || csgp + 1 < msgp)
                --msgp;
            msgp = std::min(msgp, grp.nrsgp - 1);
            continue;
        }
        if (!(csgp + 1 >= grp.nrsgp || everHadSuccess))
            return false;
        if (!mergeScoreGroupWithPrevious(grp, pt, csgp))
            return false;
        msgp = std::min(msgp, grp.nrsgp - 1);
        --csgp;
    }
}

bool Burstein::pairScoreGroup(const PlayerGroup& twrm, const PlayerGroup& bwrm, int& csgp, int& msgp, int sgloss,
    int& totalPairs, bool& everHadSuccess)
{
    int granted = 0; // pairs the next score group may lose
    bool fromtop = true;
    PlayerGroup in;
    if (comp.allowBottomUp && csgp == msgp) {
        in = twrm;
        in.addgrp(&bwrm);
    } else if (comp.allowBottomUp && csgp > msgp) {
        fromtop = false;
        in = bwrm;
    } else {
        in = twrm;
    }
    everHadSuccess = false;
    // Deeper calls merge only score groups paired after this one, so the
    // object stays; its index may move (bottom-up) and is re-located below.
    scoreGroup* s = &sg(csgp);
    s->resetsgp(pt, &in, true);
    bool result = false;
    const int t0 = s->allTarget;
    const int lowest = comp.allowSGLoss ? 0 : t0;
    s->allTarget = t0 - sgloss;
    PlayerGroup out;
    ScoreGroupPerm perm((s->len() + in.len() + 1) / 2);
    // Once a pairing of this score group reached its target, a pairing
    // whose outgoing room the rest is known to fail with leads nowhere: the
    // attempts stop as soon as their room is settled (the rest would fail
    // at once, with nothing else changed).
    const std::function<bool(const PlayerGroup&)> noCheck;
    const std::function<bool(const PlayerGroup&)> roomFails = [&](const PlayerGroup& o) {
        const int nx = nextGroup(csgp, msgp);
        return fromtop ? remainderKnownToFail(o, bwrm, nx, msgp, granted)
                       : remainderKnownToFail(twrm, o, nx, msgp, granted);
    };
    while (!result && !pt.failed() && s->allTarget >= lowest) {
        s->allColTarget = s->allTarget;
        while (!result && !pt.failed() && s->allColTarget >= 0) {
            perm.reset();
            while (!result && !pt.failed() && !perm.finished) {
                const int n = pairSingleScoreGroup(in, out, *s, fromtop, perm, everHadSuccess ? roomFails : noCheck);
                totalPairs = n;
                if (n < s->allTarget)
                    continue;
                everHadSuccess = true;
                int nx = nextGroup(csgp, msgp);
                int tp = 0;
                bool ok = false;
                if (fromtop) {
                    ok = pairRemainingGroups(out, bwrm, nx, msgp, granted, tp);
                } else {
                    ok = pairRemainingGroups(twrm, out, nx, msgp, granted, tp);
                    csgp = previousGroup(nx, msgp);
                }
                if (ok) {
                    totalPairs += tp;
                    result = true;
                    continue;
                }
                pt.unpair(n);
                // Everyone was paired and the rest still failed: no other
                // pairing of this score group passes anything else on.
                if (out.isEmpty()) {
                    perm.finish();
                    s->allColTarget = 0;
                }
            }
            --s->allColTarget;
        }
        if (result)
            break;
        if (comp.allowSGLoss && everHadSuccess) {
            const int nx = nextGroup(csgp, msgp);
            if (nx < grp.nrsgp && granted < (sg(nx).len() + out.len()) / 2)
                ++granted;
            else
                s->allTarget = lowest - 1;
        } else if (comp.allowSGLoss) {
            --s->allTarget;
        } else {
            s->allTarget = lowest - 1;
        }
    }
    return result;
}

bool Burstein::pairRemainingGroups(
    const PlayerGroup& twrm, const PlayerGroup& bwrm, int& csgp, int& msgp, int sgloss, int& totalPairs)
{
    if (csgp < grp.nrsgp) {
        // The rest depends only on these inputs and on the score groups from
        // csgp on, which change only by merges (and every merge lowers
        // nrsgp): the same inputs fail again, so they are not tried again.
        std::vector<int> key = remainderKey(twrm, bwrm, csgp, msgp, sgloss);
        if (failures.count(key))
            return false;
        const bool ok = pairGroups(twrm, bwrm, csgp, msgp, sgloss, totalPairs);
        if (!ok && !pt.failed())
            failures.insert(std::move(key));
        return ok;
    }
    totalPairs = 0;
    // The one player left gets the bye when the run is completed.
    return twrm.len() <= 1;
}

std::vector<int> Burstein::remainderKey(
    const PlayerGroup& twrm, const PlayerGroup& bwrm, int csgp, int msgp, int sgloss) const
{
    std::vector<int> key { csgp, msgp, sgloss, grp.nrsgp, twrm.len() };
    key.insert(key.end(), twrm.elem.begin(), twrm.elem.end());
    key.insert(key.end(), bwrm.elem.begin(), bwrm.elem.end());
    return key;
}

// Whether pairRemainingGroups with these inputs would give false at once.
bool Burstein::remainderKnownToFail(
    const PlayerGroup& twrm, const PlayerGroup& bwrm, int csgp, int msgp, int sgloss) const
{
    if (csgp >= grp.nrsgp)
        return twrm.len() > 1;
    return failures.count(remainderKey(twrm, bwrm, csgp, msgp, sgloss)) > 0;
}

int Burstein::nextGroup(int csgp, int msgp) const
{
    if (!comp.allowBottomUp)
        return csgp + 1;
    const int a = csgp + 1;
    if (a < msgp)
        return a;
    if (a == msgp)
        return grp.nrsgp - 1;
    if (csgp == msgp)
        return grp.nrsgp;
    return csgp - 1;
}

int Burstein::previousGroup(int csgp, int msgp) const
{
    if (!comp.allowBottomUp)
        return csgp - 1 < 0 ? grp.nrsgp : csgp - 1;
    const int first = msgp > 0 ? 0 : grp.nrsgp - 1;
    if (csgp == first)
        return grp.nrsgp;
    if (csgp < msgp)
        return csgp - 1;
    if (csgp < grp.nrsgp - 1)
        return csgp + 1;
    return msgp - 1;
}

int Burstein::pairSingleScoreGroup(const PlayerGroup& iwrm, PlayerGroup& owrm, scoreGroup& s, bool fromtop,
    ScoreGroupPerm& perm, const std::function<bool(const PlayerGroup&)>& roomFails)
{
    if (engine17)
        logScoreGroupStart(&iwrm, s);
    PlayerGroup g = s;
    g.addgrp(&iwrm);
    const int t = s.allTarget;
    const int ct = s.allColTarget;
    int n = 0;
    std::vector<int> key = g.elem;
    key.push_back(t);
    auto pairsEst = pairEstimates.find(key);
    if (pairsEst == pairEstimates.end())
        pairsEst = pairEstimates.emplace(key, pt.estMaxTarget(g, t, t)).first;
    const int e = pairsEst->second;
    key.push_back(ct);
    auto colours = colourEstimates.find(key);
    if (colours == colourEstimates.end()) {
        int w = 0, b = 0;
        const int est = pt.estMaxColTarget(g, 0, ct, e, w, b);
        colours = colourEstimates.emplace(std::move(key), std::array<int, 3> { est, w, b }).first;
    }
    const auto [colEst, cw, cb] = colours->second;
    const int c = std::min(e, colEst);
    if (e < t || c < ct || t <= 0) {
        perm.finish();
    } else {
        grp.qsort(g.elem, 0, g.len() - 1, fromtop ? SORT_BURSTEIN_TOP_DOWN : SORT_BURSTEIN_BOTTOM_UP, 0);
        if (g.len() % 2 != 0)
            g.addv(NO_PLAYER);
        if (engine17 && swissLogs(LOG_SGRP))
            swissLog(LOG_SGRP, "Score group=[%s] pairs=%d colpairs=%d", g.list().c_str(), t, ct);
        for (int pl : iwrm.elem)
            inRoom[size_t(pl)] = 1;
        std::vector<int> players = g.elem;
        std::erase(players, NO_PLAYER);
        BursteinBound bound(pt, players, pairCrit, colourCrit, comp.allowReFloating ? noFloaters : inRoom);
        int known = 0;
        // The outgoing room of a set of floaters, as collectWaitRoom makes
        // it: the unpaired members, then the unpaired incoming players,
        // sorted.
        std::function<bool(const std::vector<int>&)> floatFails;
        if (roomFails)
            floatFails = [&](const std::vector<int>& floated) {
                PlayerGroup room;
                for (const PlayerGroup* part : { static_cast<const PlayerGroup*>(&s), &iwrm })
                    for (int pl : part->elem)
                        if (std::find(floated.begin(), floated.end(), pl) != floated.end())
                            room.addv(pl);
                room.sort(grp, grp.scoreGroupSortMethod(true));
                return roomFails(room);
            };
        while (!perm.finished && !pt.failed() && n < t) {
            n = tryPerm(g, t, ct, cw, cb, perm, bound, known, floatFails);
            if (n > 0 && !acceptFloaters(iwrm)) {
                pt.unpair(n);
                n = 0;
            }
        }
        for (int pl : iwrm.elem)
            inRoom[size_t(pl)] = 0;
    }
    collectWaitRoom(grp, owrm, s, iwrm, true, pt);
    if (engine17)
        logScoreGroupEnd(&owrm, s, pt, n);
    return n;
}

// Pairs g along the permutation: the first player left meets the player the
// next digit names, counted from the bottom (the highest digit names the
// placeholder). An attempt stops once its misses exceed what the targets
// allow; a failed one advances the permutation where it stopped, skipping
// every pairing with the same failing start. An attempt also stops where
// the bound shows that no continuation can succeed; known is the number of
// first steps whose state already passed the bound (their digits did not
// change since), which are not asked again.
int Burstein::tryPerm(const PlayerGroup& g, int target, int coltarget, int allcw, int allcb, ScoreGroupPerm& perm,
    BursteinBound& bound, int& known, const std::function<bool(const std::vector<int>&)>& floatFails)
{
    std::vector<int> h = g.elem;
    bound.restore();
    const int half = g.len() / 2;
    const int p = !g.isEmpty() && g.elem.back() == NO_PLAYER ? half - 1 : half;
    const int allowedMisses = p - target;
    const int allowedColMisses = p - coltarget;
    const int drawn = engine17 ? half : p;
    const bool log = engine17 && swissLogs(LOG_TRPOSE);
    std::string line;
    if (log)
        line = "Perm=[" + perm.list() + "]";
    int pairs = 0, misses = 0, colMisses = 0, i = 0;
    // Without re-floating an incoming floater left unpaired makes every
    // pairing with this start unacceptable: the attempt stops there instead
    // of trying each of them.
    bool floaterLeft = false;
    bool cut = false;
    std::vector<int> floated; // drawn without a game
    auto capacityHolds = [&] {
        return !engine17 || (coltarget - (pairs - colMisses) <= allcw && coltarget - (pairs - colMisses) <= allcb);
    };
    // Whether the undrawn players can still give the pairs and the
    // colour-compatible pairs needed.
    auto holds = [&] { return bound.reaches(target - pairs, target - pairs - (allowedColMisses - colMisses)); };
    while (!cut && !floaterLeft && misses <= allowedMisses && colMisses <= allowedColMisses && i < drawn
        && capacityHolds()) {
        // Every pairing with this start fails when the draws left (one game
        // each at most) or the players left cannot give the pairs still
        // needed: skip them all at once.
        if (target - pairs > p - i) {
            cut = true;
            break;
        }
        if (i < p && i >= known && !holds()) {
            cut = true;
            break;
        }
        // Who floats while the others pair: not an incoming floater without
        // re-floating, and not one without whom the rest cannot be paired.
        auto canFloat = [&](int pl) {
            if (!comp.allowReFloating && inRoom[size_t(pl)])
                return false;
            // When every draw left must be a game, the one who floats is
            // the one left over: never the first player left at a step, so
            // everyone listed after him meets one listed before him.
            const bool noSpare = target - pairs > p - i - 1;
            if (noSpare && pl == h.front())
                return false;
            bound.remove(pl);
            const int needPairs = target - pairs;
            const int needColPairs = needPairs - (allowedColMisses - colMisses);
            const bool ok = holds()
                && (!noSpare || bound.size() > JOINT_BOUND_PLAYERS || bound.reachesAtOnce(needPairs, needColPairs, pl));
            bound.add(pl);
            return ok;
        };
        if (i < p && floatFails && roomSettledAndFails(h, target - pairs, floated, floatFails, canFloat)) {
            cut = true;
            break;
        }
        const int a = h.front();
        h.erase(h.begin());
        const int d = perm.p[size_t(i)];
        const int sz = int(h.size());
        int q = 0;
        if (h.back() == NO_PLAYER) {
            q = sz - d - 2;
            if (q < 0)
                q = sz - 1;
        } else {
            q = sz - d - 1;
        }
        const int b = h[size_t(q)];
        h.erase(h.begin() + q);
        bound.remove(a);
        bound.remove(b);
        if (log)
            line += " " + std::to_string(a + 1) + "/" + std::to_string(b + 1);
        bool game = false;
        // Engine 17 draws one pair past the real ones, for the log only:
        // when the placeholder went earlier that pair is two players, who
        // float as they do in engine 15.
        if (a != NO_PLAYER && b != NO_PLAYER && i < p) {
            const bool floaters = !comp.allowReFloating && inRoom[size_t(a)] && inRoom[size_t(b)];
            game = pt.canPair(a, b) && !floaters;
            if (game) {
                pt.genGame(a, b, 2);
                ++pairs;
                if (!pt.colorCompatible(a, b, 0))
                    ++colMisses;
                if (engine17) {
                    allcw -= int(pt.acceptsWhite(a, 0)) + int(pt.acceptsWhite(b, 0));
                    allcb -= int(pt.acceptsBlack(a, 0)) + int(pt.acceptsBlack(b, 0));
                }
            } else {
                ++misses;
            }
        }
        for (int pl : { a, b })
            if (!game && pl != NO_PLAYER)
                floated.push_back(pl);
        if (!game && !comp.allowReFloating)
            floaterLeft = (a != NO_PLAYER && inRoom[size_t(a)]) || (b != NO_PLAYER && inRoom[size_t(b)]);
        ++i;
    }
    const bool failed = cut || floaterLeft || pairs < target || colMisses > allowedColMisses;
    // The states of the steps up to the first digit that changes stay as
    // they were.
    const std::vector<int> before(perm.p.begin(), perm.p.begin() + std::min(i, perm.len));
    if (failed) {
        pt.unpair(pairs);
        pairs = 0;
        perm.next(i - 1);
    } else {
        perm.next(p - 1);
    }
    known = i;
    for (int k = 0; k < int(before.size()); ++k)
        if (perm.p[size_t(k)] != before[size_t(k)]) {
            known = k + 1;
            break;
        }
    if (log)
        theLogFile->log(LOG_TRPOSE, line + (failed ? "-" : ""));
    return pairs;
}

// Without re-floating every incoming floater must be paired in the score
// group he floated into.
bool Burstein::acceptFloaters(const PlayerGroup& flgrp) const
{
    if (comp.allowReFloating)
        return true;
    for (int pl : flgrp.elem)
        if (pl >= 0 && pl < grp.nrplayers() && pt.pi[size_t(pl)].avail == playinfo::available)
            return false;
    return true;
}

} // namespace

bool genGamesBurst(CompGroup& grp, Pairings& pt)
{
    return runSwissEngine(grp, pt, SWISS_BURSTEIN);
}

bool genGamesBurstOvd150(CompGroup& grp, Pairings& pt)
{
    return Burstein(grp, pt, false).run();
}

bool genGamesBurstOvd170(CompGroup& grp, Pairings& pt)
{
    return Burstein(grp, pt, true).run();
}
