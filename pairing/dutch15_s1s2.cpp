// The S1/S2 pass of both Dutch engines, its power check and the colour
// matchings they ask.
#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/settings.h"
#include "foundation/tools.h"
#include "pairing/dutch15.h"
#include "pairing/pairings.h"
#include "pairing/scoregroup.h"
#include "pairing/scoregroups.h"
#include "pairing/swisslog.h"
#include "records/player.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>

// Pairs two halves of a bracket by position, S1[i] with S2[i], and stops once the targets or
// limits are out of reach. SRKPairS1S2 makes that walk, saves its counters at the positions it
// gets through so that a later pass with the same prefix can resume there, and makes the games at
// the end. When checks are asked for, it calls powerCheck after a new pair to see whether the
// players from position p on can still complete the pass. The partners and matchings these checks
// remember hold within one checked pass while p rises, and SRKPairS1S2 resets them before the
// first check.
int Dutch15::colourMatching(std::span<const int> left, std::span<const int> right, int tol, int target)
{
    const int m = colourPairs.run(
        int(left.size()), int(right.size()),
        [&](int i, int j) {
            const int a = left[size_t(i)], b = right[size_t(j)];
            return pt.canPair(a, b) && pt.colorCompatible(a, b, tol);
        },
        target);
    return std::min(m, target); // a target below 0 comes back as it is
}

// Keeps one matching per tolerance from check to check, so that p + 1 mostly costs two removals
// instead of a new matching. This relies on p not falling and on the order of both halves from p
// on staying the same until the pass switches the matching off. The result is capped at the
// target, so it tells whether the target is reached, not how large a maximum matching is.
int Dutch15::checkColourMatching(const PlayerGroup& s1, const PlayerGroup& s2, int p, int tol, int target)
{
    CheckMatching& m = checkMatch[tol];
    if (m.mate.size() < size_t(pt.size + 1))
        m.mate.assign(size_t(pt.size + 1), -1);
    // The players of the positions now behind the check leave; what is
    // left of the last matching still holds.
    if (m.on)
        for (; m.removed < p; ++m.removed)
            for (const PlayerGroup* l : { &s1, &s2 }) {
                if (m.removed >= l->len())
                    continue;
                // If the two players of one position are matched to each other, the first clears
                // both entries and the second finds none, so the size drops by one. If they have
                // different partners it drops by two, and both partners stay in the check
                // unmatched.
                const int x = l->elem[size_t(m.removed)];
                if (m.mate[size_t(x)] >= 0) {
                    m.mate[size_t(m.mate[size_t(x)])] = -1;
                    m.mate[size_t(x)] = -1;
                    --m.size;
                }
            }
    // What is left of the old matching is still valid but perhaps no longer a maximum. Reaching
    // the target with it is therefore proof enough, while falling short proves nothing and calls
    // for a new matching.
    if (m.on && m.size >= target)
        return target;
    // Built anew: greedy first, then augmenting paths up to the target.
    const auto g1 = std::span<const int>(s1.elem).subspan(size_t(std::min(p, s1.len())));
    const auto g2 = std::span<const int>(s2.elem).subspan(size_t(std::min(p, s2.len())));
    // The remaining players may still carry mates of an earlier matching or an earlier pass.
    // Without this wipe, a player the new matching leaves single would later take away a pair that
    // does not exist.
    for (std::span<const int> l : { g1, g2 })
        for (int x : l)
            m.mate[size_t(x)] = -1;
    m.size = colourMatching(g1, g2, tol, target);
    for (size_t i = 0; i < g1.size(); ++i)
        if (const int j = colourPairs.mateOfLeft(int(i)); j >= 0) {
            // The matching works with indices into the two remainders, so they are turned back
            // into player numbers. Both directions are stored because the removal above may start
            // from either side.
            m.mate[size_t(g1[i])] = g2[size_t(j)];
            m.mate[size_t(g2[size_t(j)])] = g1[i];
        }
    m.on = true;
    m.removed = p;
    return m.size;
}

// Tells whether a player has a colour-compatible partner in the other half from p on, and
// remembers the position of the first one found. The tolerance and the side have tables of their
// own, since the answer depends on both.
bool Dutch15::colourPartner(int pl, const PlayerGroup& other, int p, int tol, int side)
{
    ColourWitness& w = witness[tol][side];
    if (w.pos.size() < size_t(pt.size + 1)) {
        w.pos.assign(size_t(pt.size + 1), -1);
        w.stamp.assign(size_t(pt.size + 1), 0);
    }
    int& at = w.pos[size_t(pl)];
    // A remembered -1 stays true as p rises, because a shorter rest cannot gain a partner. A
    // remembered position 6 answers for p up to 6, and at p = 7 the search starts again from 7.
    // Entries with an older stamp are ignored, so a new pass need not clear the table.
    if (w.stamp[size_t(pl)] == witnessStamp && (at < 0 || at >= p))
        return at >= 0;
    // Unknown, or the partner found last is behind p: the positions from p
    // on up to it were no partners.
    w.stamp[size_t(pl)] = witnessStamp;
    for (at = p; at < other.len(); ++at) {
        const int x = other.elem[size_t(at)];
        if (pt.canPair(pl, x) && pt.colorCompatible(pl, x, tol))
            return true;
    }
    at = -1;
    return false;
}

// Returns the number of pairs made, 0 for a failed pass, or refusedPass when the bracket above
// would turn the result down. On failure eidx is the last position the pass took, which tells the
// caller how much of the order was enough to fail.
int Dutch15::SRKPairS1S2(scoreGroup& g, const PlayerGroup& s1, const PlayerGroup& s2, int grptype, const PassTargets& t,
    bool dopchk, int& eidx)
{
    const int target = t.pairs, coltarget = t.col, strtarget = t.str;
    const B2Limits b2lim = t.b2;
    const int b5uviol = t.b5u, b6uviol = t.b6u, b5dviol = t.b5d, b6dviol = t.b6d;
    // The colour acceptors still unpaired as the pass goes on.
    int cw = t.cw, cb = t.cb, cws = t.cws, cbs = t.cbs;
    const int n = std::min(s1.len(), s2.len());
    int pairs = 0, colh = 0, strh = 0, b2 = 0, b2s = 0, b2r = 0, eU = 0, eu = 0, eD = 0, ed = 0;
    bool byeProblem = false, ok = true;
    const bool countFloats = grptype < 2
        && (rules.mergedFloats ? g.merged
                               : (g.homofied && comp.CountHomoFloats) || (g.merged && comp.CountMergeFloats));
    if (dopchk) {
        swissLog(LOG_PCHK, "Scheduling powercheck");
        checkMatch[0].on = checkMatch[1].on = false;
        ++witnessStamp;
        // The checks run after every pair, those of the prefix too.
        passResume = -1;
        // Length of the prefix of S2 shared with the last checked pass. With 5 6 7 8 before and 5
        // 6 8 7 now it is 2, so the checks for p = 1 and 2 can be answered from memory and p = 3
        // is worked out again. This holds only while S1 and the targets are those of that pass.
        lastCheck.same
            = int(std::mismatch(lastCheck.order.begin(), lastCheck.order.end(), s2.elem.begin(), s2.elem.end()).first
                - lastCheck.order.begin());
        lastCheck.order.assign(s2.elem.begin(), s2.elem.end());
        // The old results are moved aside before the fields are reset, because this pass writes
        // its own results into passed and failed while it still reads the old ones.
        lastCheck.nextPassed = lastCheck.passed;
        lastCheck.nextFailed = lastCheck.failed;
        lastCheck.passed = lastCheck.failed = -1;
    }
    if (passResume <= 0)
        passPairs.clear();
    eidx = 0;
    // The part of the quality this pass fixes, when the bound is on.
    const QualityBound& qb = qbound;
    const bool bounded = qb.g != nullptr && grptype < 2;
    double partial = qb.base;
    bool pruned = false;
    auto ps = [&](int pl) { return grp.players[size_t(pl)]->primaryScore; };
    auto unpairedTerm = [&](int pl) {
        if (qb.merged) {
            const double d = ps(pl) - grp.byeOppScore;
            return d * d;
        }
        return qb.floaters && qb.floaters->holds(pl) ? std::fabs(ps(pl) - qb.g->score) : 0.0;
    };
    auto fm = [&](int pl) { return floatFlags(pl); };
    // One state for each number of positions taken, from 0 to n, hence n + 1.
    if (passStates.size() < size_t(n + 1))
        passStates.resize(size_t(n + 1));
    const TailPrune& tp = tailPrune;
    const bool tails = tp.on && grptype == 0;
    // One bit for each S2 player not yet placed: four players give 15. The shift is defined
    // because setTailPrune leaves the prune off for more than 63 players.
    uint64_t free = tails ? (uint64_t(1) << s2.len()) - 1 : 0;
    // The players of S2 that no position takes float down, and their own
    // downfloats and byes count when the pass ends. Once too few of the S2
    // players still free could float within the limits, no order of them
    // succeeds: the pass stops there and the walk skips every order sharing
    // its prefix. Without this a bracket ending in a long run of players who
    // floated before walks through the orders of that run one by one.
    const int tailLen = grptype < 2 ? s2.len() - s1.len() : 0;
    const bool countAllTail = (comp.CountRepDF & 3) != 0;
    const bool lastBracket = g.index == nrsgp() - 1;
    // Free S2 players whose float adds no d error, no D error; who may take the bye.
    int free6 = 0, free5 = 0, freeBye = 0;
    // Step 1 adds a player to the free counts and step -1 takes the player out. The conditions
    // have to match those of the loop over the tail after the last position, or the early stop
    // would reject orders which that loop accepts.
    auto tally = [&](int x, int step) {
        const bool counts = countAllTail || pt.pi[size_t(x)].plScGrp == g.index;
        free6 += step * !(counts && (floatFlags(x) & FLOAT_d));
        free5 += step * !(counts && (floatFlags(x) & FLOAT_D));
        freeBye += step * (!lastBracket || pt.canBye(x));
    };
    // A resumed pass takes these counts from the saved state instead, where the players of the
    // prefix are already taken out.
    if (tailLen > 0 && passResume <= 0)
        for (int x : s2.elem)
            tally(x, 1);
    ListBound& lb = lbound;
    const bool listed = lb.g != nullptr && grptype == 0 && handDown.r == &g;
    // Each saved list has a row of fixed width in one flat buffer. A position adds at most two
    // terms, one for a pair or one for each player left unpaired, so the base plus 2n entries is
    // enough for the longest list.
    if (listed && (lb.keptLen.size() < size_t(n + 1) || lb.stride < lb.base.size() + 2 * size_t(n))) {
        lb.stride = lb.base.size() + 2 * size_t(n);
        lb.kept.resize(size_t(n + 1) * lb.stride);
        lb.keptLen.resize(size_t(n + 1));
    }
    // Keeps the list in falling order: 2 put into 3 2 1 gives 3 2 2 1.
    auto listTerm = [&](double v) {
        // Behind every term greater or equal, as ScoreVector::insert.
        lb.cur.insert(std::find_if(lb.cur.begin(), lb.cur.end(), [v](double x) { return x < v; }), v);
    };
    auto keep = [&] {
        passStates[size_t(eidx)] = { pairs, colh, strh, b2, b2s, b2r, eU, eu, eD, ed, cw, cb, cws, cbs, partial,
            passPairs.size(), free, free6, free5, freeBye };
        passReached = eidx;
        if (listed) {
            std::copy(lb.cur.begin(), lb.cur.end(), lb.kept.begin() + std::ptrdiff_t(size_t(eidx) * lb.stride));
            lb.keptLen[size_t(eidx)] = int(lb.cur.size());
        }
    };
    if (listed)
        lb.cur = lb.base;
    // Everything the walk changes must be restored here as well as saved in keep. A counter
    // missing from either would carry a wrong value into the resumed pass.
    if (passResume > 0) {
        const PassState& k = passStates[size_t(passResume)];
        pairs = k.pairs;
        colh = k.colh;
        strh = k.strh;
        b2 = k.b2;
        b2s = k.b2s;
        b2r = k.b2r;
        eU = k.eU;
        eu = k.eu;
        eD = k.eD;
        ed = k.ed;
        cw = k.cw;
        cb = k.cb;
        cws = k.cws;
        cbs = k.cbs;
        partial = k.partial;
        free = k.free;
        free6 = k.free6;
        free5 = k.free5;
        freeBye = k.freeBye;
        // Drops the pairs made after the shared prefix and leaves those before it.
        passPairs.resize(k.made);
        eidx = passResume;
        if (listed) {
            const auto at = lb.kept.begin() + std::ptrdiff_t(size_t(eidx) * lb.stride);
            lb.cur.assign(at, at + lb.keptLen[size_t(eidx)]);
        }
    }
    // A resume request counts for one pass; the next one starts at the front unless the request is
    // set again.
    passResume = -1;
    keep();
    auto b2Within = [&] { return b2 <= b2lim.all && b2s <= b2lim.s && b2r <= b2lim.r; };
    // Goes on only while the best possible rest would still reach the targets, with each open
    // position adding one pair and one hit. With n = 5, target 4 and one pair after two positions,
    // 3 + 1 still reaches 4, but one more miss leaves 2 + 1 and ends the walk. Each missing colour
    // hit also needs a white and a black acceptor. The error counts never go down, so a limit once
    // passed stays passed.
    while (eidx < n && ok && n - eidx + pairs >= target && n - eidx + colh >= coltarget && n - eidx + strh >= strtarget
        && coltarget - colh <= cw && coltarget - colh <= cb && strtarget - strh <= cws && strtarget - strh <= cbs
        && ed <= b6dviol && eD <= b5dviol && eu <= b6uviol && eU <= b5uviol && b2Within()) {
        const int a = s1.elem[size_t(eidx)];
        const int b = s2.elem[size_t(eidx)];
        const pairing& cell = pt.p(a, b);
        if (cell.critlevel == 8 && pt.pi[size_t(a)].avail == 0 && pt.pi[size_t(b)].avail == 0) {
            ++pairs;
            colh += pt.colorCompatible(a, b, 0);
            strh += pt.colorCompatible(a, b, 1);
            // Both players leave the acceptor counts whether or not their colours fit, as neither
            // can serve a later pair. Players passed over unpaired are not taken off, so the
            // counts are upper bounds on what the later positions can offer.
            for (int x : { a, b }) {
                cw -= pt.acceptsWhite(x, 0);
                cb -= pt.acceptsBlack(x, 0);
                cws -= pt.acceptsWhite(x, 1);
                cbs -= pt.acceptsBlack(x, 1);
            }
            b2 += cell.badcol;
            if (cell.badcol && rules.splitB2) {
                // The two bits are counted apart, so a pair of kind 3 adds to both b2s and b2r but
                // only once to b2.
                const int k = b2Kinds(a, b);
                b2s += (k & 1) != 0;
                b2r += (k & 2) != 0;
            }
            if (grptype == 2) {
                eu += (fm(b) & FLOAT_u) != 0;
                eU += (fm(b) & FLOAT_U) != 0;
            } else if (countFloats) {
                // Between unequal scores the higher player is charged with the downfloat flags and
                // the lower one with the upfloat flags. Equal scores cost nothing.
                const int c = theTools.cmp(
                    grp.players[size_t(a)]->primaryScore, grp.players[size_t(b)]->primaryScore, -5, false);
                if (c != 0) {
                    const int hi = c > 0 ? a : b;
                    const int lo = c > 0 ? b : a;
                    ed += (fm(hi) & FLOAT_d) != 0;
                    eD += (fm(hi) & FLOAT_D) != 0;
                    eu += (fm(lo) & FLOAT_u) != 0;
                    eU += (fm(lo) & FLOAT_U) != 0;
                }
            }
            if (dopchk) {
                // A check from p depends only on the players before p: one
                // the last checked pass answered for the same ones stands.
                const int p = eidx + 1;
                // The passed checks of the last pass form an unbroken run, so each p up to
                // nextPassed passed then too. A failure ends a pass, so at most one position has
                // to be remembered for it.
                if (p <= lastCheck.same && p <= lastCheck.nextPassed)
                    ok = true;
                else if (p <= lastCheck.same && p == lastCheck.nextFailed)
                    ok = false;
                else
                    ok = powerCheck(g, s1, s2, grptype, p, t, { pairs, colh, strh, ed, eD, cw, cb, cws, cbs });
                (ok ? lastCheck.passed : lastCheck.failed) = p;
            }
            passPairs.push_back(a);
            passPairs.push_back(b);
            if (bounded && qb.merged) {
                // Negative scores count as 0 here, as in refusedWith. Scores of 4.5 and 3 add 1.5
                // squared, which is 2.25.
                const double d = std::max(ps(a), 0.0) - std::max(ps(b), 0.0);
                partial += d * d;
            }
            if (listed)
                listTerm(std::fabs(ps(a) - ps(b)));
        } else if (grptype < 2) {
            // A position whose two players cannot meet leaves both unpaired, so both are charged
            // as downfloaters at once. The tail loop at the end does not see them again, since it
            // starts behind the last S1 position.
            for (int x : { a, b }) {
                ed += (fm(x) & FLOAT_d) != 0;
                eD += (fm(x) & FLOAT_D) != 0;
            }
            // Neither is paired later in this pass.
            if (bounded)
                partial += unpairedTerm(a) + unpairedTerm(b);
            if (listed) {
                listTerm(std::fabs(ps(a) - lb.ref));
                listTerm(std::fabs(ps(b) - lb.ref));
            }
        }
        // Moves on before the tests below, so that eidx already includes the position that breaks
        // a bound. The failure branch at the end takes one off again to name that position.
        ++eidx;
        // Leaving by break skips keep, so a position cut off here is not offered as a place to
        // resume.
        if ((bounded && beyondBound(partial)) || (listed && beyondListBound())) {
            pruned = true;
            break;
        }
        if (tailLen > 0) {
            // The player just placed can no longer be in the tail. At least tailLen - free6 of
            // those who float must then bring a d error: with a tail of 3 and one harmless player
            // left, two errors are certain, and a limit of 1 ends the pass here.
            tally(b, -1);
            const bool over6 = ed + std::max(0, tailLen - free6) > b6dviol;
            const bool over5 = eD + std::max(0, tailLen - free5) > b5dviol;
            if (over6 || over5 || freeBye < tailLen) {
                // The limit that stopped the pass is noted in limitHits. Too few players for the
                // bye add nothing to it, as no float limit is involved.
                limitHits |= (over6 ? LIMIT_d : 0) | (over5 ? LIMIT_D : 0);
                pruned = true;
                break;
            }
        }
        if (tails) {
            // With this player placed, a tail containing that player is impossible. The pass goes
            // on only if one of the listed tails still lies wholly among the free players and its
            // colour needs can still be met.
            free &= ~(uint64_t(1) << tp.bit[size_t(b)]);
            if (!tailOpen(free, colh, strh)) {
                pruned = true;
                break;
            }
        }
        keep();
    }
    // A failed check ends the loop through its condition, not by break, and the counters may look
    // fine at that point. It has to be marked here so that the pass is not taken for a success.
    if (!ok)
        pruned = true;
    // Charges the S2 players beyond the last S1 position, who float down. This is done only after
    // a full walk, since before that it is not settled who they are.
    if (grptype < 2 && eidx >= s1.len() && !pruned) {
        const bool countAll = (comp.CountRepDF & 3) != 0;
        const bool last = g.index == nrsgp() - 1;
        for (int k = s1.len(); k < s2.len() && ed <= b6dviol && eD <= b5dviol; ++k) {
            const int x = s2.elem[size_t(k)];
            if (countAll || pt.pi[size_t(x)].plScGrp == g.index) {
                ed += (fm(x) & FLOAT_d) != 0;
                eD += (fm(x) & FLOAT_D) != 0;
            }
            if (last && !pt.canBye(x))
                byeProblem = true;
        }
    }
    // What the pass counted stays on the bracket, which judges it by them.
    const auto recordCounts = [&] {
        g.colhits = colh;
        g.strhits = strh;
        g.b2err = b2;
        g.b2serr = b2s;
        g.b2rerr = b2r;
        g.B5uErr = eU;
        g.B6uErr = eu;
        g.B5dErr = eD;
        g.B6dErr = ed;
    };
    noteLimits(eD, ed, eU, eu, b5dviol, b6dviol, b5uviol, b6uviol);
    const bool success = !pruned && pairs >= target && colh >= coltarget && strh >= strtarget && b2Within()
        && eU <= b5uviol && eu <= b6uviol && eD <= b5dviol && ed <= b6dviol && !byeProblem;
    // Asked before any game is made, so a refusal leaves nothing to undo. With eidx at n and a
    // return value of its own, the caller can tell it from a pass that failed on its targets.
    if (success && grptype == 0 && handDown.r == &g && refusedByBracket()) {
        recordCounts();
        eidx = n;
        return refusedPass;
    }
    if (success) {
        // The games are made only for a pass that succeeds: a failing pass
        // never touches the round.
        for (size_t k = 0; k < passPairs.size(); k += 2)
            pt.genGame(passPairs[k], passPairs[k + 1], 2);
    } else {
        pairs = 0;
        // A pass that broke off after taking three positions reports index 2, the third one. One
        // that took none stays at 0.
        if (eidx > 0)
            --eidx;
    }
    // The counts are stored for failed passes too, and then cover just the positions walked.
    recordCounts();
    return pairs;
}

// Looks for proof that the rest cannot be completed; true means that none was found, not that the
// pass will succeed. The cheap tests for single players come first, and the estimates over the
// whole rest run only when those find nothing.
bool Dutch15::powerCheck(const scoreGroup& g, const PlayerGroup& s1, const PlayerGroup& s2, int grptype, int p,
    const PassTargets& t, const PassCount& c)
{
    const int n = std::min(s1.len(), s2.len());
    const std::span<const int> r1(s1.elem), r2(s2.elem);
    int failed = -1;
    // Every selected player from p on in one half must find a colour partner
    // from p on in the other; for all players, S2's surplus is forgiven.
    auto coverage = [&](int tol, int sel) {
        auto selected
            = [&](int pl) { return sel == 0 || (sel == 1 ? pt.acceptsWhite(pl, tol) : pt.acceptsBlack(pl, tol)); };
        for (int k = p; k < s1.len(); ++k) {
            const int pl = r1[size_t(k)];
            if (selected(pl) && !colourPartner(pl, s2, p, tol, 0)) {
                failed = pl;
                return false;
            }
        }
        // With 5 players in S1 and 7 in S2, two S2 players will float and may lack a partner; the
        // third without one fails the check. White or black acceptors get no such allowance,
        // because they are tested only when each of them is needed.
        int forgive = sel == 0 ? std::max(0, s2.len() - s1.len()) : 0;
        for (int k = p; k < s2.len(); ++k) {
            const int pl = r2[size_t(k)];
            if (selected(pl) && !colourPartner(pl, s1, p, tol, 1)) {
                if (forgive > 0) {
                    --forgive;
                    continue;
                }
                failed = pl;
                return false;
            }
        }
        return true;
    };
    auto floatCoverage = [&](bool white) {
        // Counts the remaining S2 players who could float without a d flag, without a D flag and
        // without either. Those who want the colour that is fully needed for pairs are left out,
        // since they cannot be spared as floaters.
        int nod = 0, noD = 0, noBoth = 0;
        for (int k = p; k < s2.len(); ++k) {
            const int pl = r2[size_t(k)];
            const int w = pt.pi[size_t(pl)].wantColor;
            if (white ? w < 0 : w > 0)
                continue;
            const int f = floatFlags(pl);
            nod += (f & FLOAT_d) == 0;
            noD += (f & FLOAT_D) == 0;
            noBoth += (f & (FLOAT_d | FLOAT_D)) == 0;
        }
        const int fl = s2.len() - s1.len();
        const int x = std::max(0, c.ed - t.b6d), y = std::max(0, c.eD - t.b5d);
        if (fl - x <= nod && fl - y <= noD && fl - x - y <= noBoth)
            return true;
        limitHits |= (x > 0 ? LIMIT_d : 0) | (y > 0 ? LIMIT_D : 0);
        return false;
    };
    const char* reason = nullptr;
    const int needCol = t.col - c.colh, needStr = t.str - c.strh;
    // Each of these tests applies only when nothing is to spare. If 3 hits are needed from 3 open
    // positions, one player without a partner proves failure; with 4 positions open it would prove
    // nothing. The same holds when the need equals the number of white or of black acceptors left.
    if (needCol == n - p && !coverage(0, 0))
        reason = "Col hits";
    else if (needStr == n - p && !coverage(1, 0))
        reason = "Strong hits";
    else if (needCol == c.cw && !coverage(0, 1))
        reason = "White col hits";
    else if (needCol == c.cb && !coverage(0, 2))
        reason = "Black col hits";
    else if (needStr == c.cws && !coverage(1, 1))
        reason = "White str hits";
    else if (needStr == c.cbs && !coverage(1, 2))
        reason = "Black str hits";
    else if (grptype < 2 && needCol == c.cw && !floatCoverage(false))
        reason = "Black floats";
    else if (grptype < 2 && needCol == c.cb && !floatCoverage(true))
        reason = "White floats";
    if (!reason) {
        PlayerGroup& g1 = checkRest1;
        PlayerGroup& g2 = checkRest2;
        g1.elem.assign(s1.elem.begin() + std::min(p, s1.len()), s1.elem.end());
        g2.elem.assign(s2.elem.begin() + std::min(p, s2.len()), s2.elem.end());
        const int needPairs = t.pairs - c.pairs;
        // The colour estimates answer whether they reach the need exactly
        // as a maximum matching of the colour-compatible pairs does (see
        // splitEstimates), which stays fast on large brackets.
        auto colourReach = [&](int tol, int need) {
            int w = 0, b = 0;
            if (need <= 0)
                return 0;
            if (g1.len() + g2.len() < comp.deductLim || pt.easyDeduct())
                return pt.estMaxColTarget(g1, g2, tol, need, needPairs, w, b);
            return std::min(checkColourMatching(s1, s2, p, tol, need), needPairs);
        };
        // The plain pair count comes before the colour estimates, which are skipped once it fails.
        if (needPairs > pt.estMaxTarget(g1, g2, needPairs, needPairs, g.score, nullptr))
            reason = "Max pairs";
        else if (needCol > colourReach(0, needCol))
            reason = "Max col pairs";
        else if (needStr > colourReach(1, needStr))
            reason = "Max str pairs";
    }
    if (!reason)
        return true;
    // Asked first so that the two player lists are not turned into text for nothing. The player
    // number is shown one higher than stored, and 0 means that the reason does not lie with a
    // single player.
    if (swissLogs(LOG_PCHK))
        swissLog(LOG_PCHK, "PowerCheck: Completion impossible: start=%d s1=%s s2=%s reason=%s pl=%d", p,
            s1.list().c_str(), s2.list().c_str(), reason, failed + 1);
    return false;
}

// Sorts a pair already marked badcol into two kinds, returned as bits: 1 is counted in b2s, 2 in
// b2r, and 3 in both.
int Dutch15::b2Kinds(int a, int b) const
{
    const Player& x = *grp.players[size_t(a)];
    const Player& y = *grp.players[size_t(b)];
    const int ca = x.colbalance, cb = y.colbalance;
    // Unless both balances have reached the limit on the same side, the pair counts only as the
    // second kind. With a limit of 2, balances of 3 and 1, or of 2 and -2, end here.
    if (std::abs(ca) < comp.maxcoldif || std::abs(cb) < comp.maxcoldif || (ca > 0) != (cb > 0))
        return 2;
    // A run of the colour the balance has too many of, at its limit.
    auto run = [&](const Player& p) {
        return std::abs(p.recbalance) >= comp.maxsamecolor && (p.recbalance > 0) == (p.colbalance > 0);
    };
    // The player with the smaller imbalance decides: with balances 3 and 2 only the run of the
    // second is looked at. With equal balances both must be at the run limit for the result to be
    // 3.
    const bool third = std::abs(ca) == std::abs(cb) ? run(x) && run(y) : run(std::abs(ca) < std::abs(cb) ? x : y);
    return third ? 3 : 1;
}
