#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/tools.h"
#include "pairing/dutch17.h"
#include "pairing/pairings.h"
#include "pairing/scoregroup.h"
#include "pairing/scoregroups.h"
#include "pairing/swisslog.h"
#include "records/game.h"
#include "records/player.h"
#include "records/plround.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int FLOAT_D = 0x08;
constexpr int FLOAT_d = 0x04;
constexpr int FLOAT_U = 0x80;
constexpr int FLOAT_u = 0x40;

// The hit and error counters one S1/S2 pass leaves in its bracket.
struct PassCounters
{
    int colhits, strhits, b2serr, b2rerr, B5uErr, B6uErr, B5dErr, B6dErr;
    static PassCounters of(const scoreGroup& g)
    {
        return { g.colhits, g.strhits, g.b2serr, g.b2rerr, g.B5uErr, g.B6uErr, g.B5dErr, g.B6dErr };
    }
    void to(scoreGroup& g) const
    {
        g.colhits = colhits;
        g.strhits = strhits;
        g.b2serr = b2serr;
        g.b2rerr = b2rerr;
        g.B5uErr = B5uErr;
        g.B6uErr = B6uErr;
        g.B5dErr = B5dErr;
        g.B6dErr = B6dErr;
    }
};

} // namespace

void Dutch17::candidateQuality(const PlayerGroup& iwrm, const scoreGroup& g, int ngames, ScoreVector& q)
{
    q.clear();
    auto ps = [&](int pl) { return grp.players[size_t(pl)]->primaryScore; };
    auto unpaired = [&](int pl) { return pt.pi[size_t(pl)].avail == 0; };
    if (g.merged) {
        if (!comp.SwissQualMerged)
            return;
        const Plround* r = pt.round();
        const int ng = r ? r->nrgames() : 0;
        for (int k = std::max(0, ng - ngames); k < ng; ++k) {
            const Game& x = *r->games[size_t(k)];
            q.insert(std::fabs(ps(x.whitenr) - ps(x.blacknr)));
        }
        for (const PlayerGroup* l : { &iwrm, static_cast<const PlayerGroup*>(&g) })
            for (int pl : l->elem)
                if (unpaired(pl))
                    q.insert(std::fabs(ps(pl) - grp.byeOppScore));
        return;
    }
    if (!comp.SwissQualFloat)
        return;
    for (int pl : iwrm.elem)
        if (unpaired(pl))
            q.insert(std::fabs(ps(pl) - g.score));
    if (g.index == nrsgp() - 1)
        for (int pl : g.elem)
            if (unpaired(pl))
                q.insert(std::fabs(ps(pl) - g.score));
}

bool Dutch17::candidateFloats(const PlayerGroup& iwrm, scoreGroup& g, int ngames)
{
    auto ps = [&](int pl) { return grp.players[size_t(pl)]->primaryScore; };
    g.b5dQual.clear();
    g.b5uQual.clear();
    g.b6dQual.clear();
    g.b6uQual.clear();
    g.B5dErr = g.B5uErr = g.B6dErr = g.B6uErr = 0;
    bool byeOk = true;
    const Plround* r = pt.round();
    const int ng = r ? r->nrgames() : 0;
    for (int k = std::max(0, ng - ngames); k < ng; ++k) {
        const Game& x = *r->games[size_t(k)];
        const int a = x.whitenr, b = x.blacknr;
        const int c = theTools.cmp(ps(a), ps(b), -5, false);
        if (c == 0)
            continue;
        const int hi = c > 0 ? a : b;
        const int lo = c > 0 ? b : a;
        const double diff = ps(hi) - ps(lo);
        const int fl = floatFlags(lo), fh = floatFlags(hi);
        if (fl & FLOAT_u) {
            ++g.B6uErr;
            g.b6uQual.insert(diff);
        }
        if (fl & FLOAT_U) {
            ++g.B5uErr;
            g.b5uQual.insert(diff);
        }
        if (g.merged) {
            if (fh & FLOAT_d) {
                ++g.B6dErr;
                g.b6dQual.insert(diff);
            }
            if (fh & FLOAT_D) {
                ++g.B5dErr;
                g.b5dQual.insert(diff);
            }
        }
    }
    const bool countAll = (comp.CountRepDF & 5) != 0;
    const bool last = g.index + 1 == nrsgp();
    const double base = g.merged ? g.score - 1 : g.score;
    for (const PlayerGroup* l : { &iwrm, static_cast<const PlayerGroup*>(&g) })
        for (int pl : l->elem) {
            if (pt.pi[size_t(pl)].avail != 0)
                continue;
            const double delta = ps(pl) - base;
            const int fm = floatFlags(pl);
            const bool counts = countAll || pt.pi[size_t(pl)].plScGrp == g.index;
            if (fm & FLOAT_d) {
                g.b6dQual.insert(delta);
                g.B6dErr += counts;
            }
            if (fm & FLOAT_D) {
                g.b5dQual.insert(delta);
                g.B5dErr += counts;
            }
            if (last && !pt.canBye(pl))
                byeOk = false;
        }
    const bool downOk = byeOk && g.B5dErr <= g.b5dErrLim && g.B6dErr <= g.b6dErrLim;
    const bool upOk = g.B5uErr <= g.b5uErrLim && g.B6uErr <= g.b6uErrLim;
    return downOk && upOk;
}

int Dutch17::SRZPairScoreGroupOnTargets(PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo)
{
    int het = 0;
    bool done = g.allTarget <= 0;
    if (!redo)
        g.hetperm = 0;
    bool first = true;
    scoreGroup r;
    PlayerGroup w2;
    ScoreVector q;
    // The whole candidate (its last ngames games) is complete: judge it.
    auto judge = [&](int ngames) {
        candidateQuality(iwrm, g, ngames, q);
        collectWaitRoom(grp, w2, g.initwrm, g.initgrp, fromtop, pt);
        if (g.wrfailures.holds(w2))
            return false;
        if (q.cmp(g.tgtqual, "UpdBestTgt") > 0 && (!g.betterqualfound || q.cmp(g.bestqual, "UpdBest") < 0)) {
            g.bestqual.setv(q);
            g.betterqualfound = true;
            swissLog(LOG_PAIRING, "New best quality:%s", q.print().c_str());
        }
        const PassCounters keep = PassCounters::of(g);
        const bool floatsOk = candidateFloats(iwrm, g, ngames) && q.cmp(g.tgtqual, "floatOK") == 0;
        if (!g.trymode && floatsOk) {
            bool changed = true;
            if (!g.fqCanImprove || g.b5dQual.cmp(g.b5dBestQual, "b5d") < 0) {
                g.b5dBestQual.setv(g.b5dQual);
                g.b5uBestQual.setv(g.b5uQual);
                g.b6dBestQual.setv(g.b6dQual);
                g.b6uBestQual.setv(g.b6uQual);
            } else if (g.b5dQual.cmp(g.b5dBestQual, "b5d") == 0 && g.b5uQual.cmp(g.b5uBestQual, "b5u") < 0) {
                g.b5uBestQual.setv(g.b5uQual);
                g.b6dBestQual.setv(g.b6dQual);
                g.b6uBestQual.setv(g.b6uQual);
            } else if (g.b5dQual.cmp(g.b5dBestQual, "b5d") == 0 && g.b5uQual.cmp(g.b5uBestQual, "b5u") == 0
                && g.b6dQual.cmp(g.b6dBestQual, "b6d") < 0) {
                g.b6dBestQual.setv(g.b6dQual);
                g.b6uBestQual.setv(g.b6uQual);
            } else if (g.b5dQual.cmp(g.b5dBestQual, "b5d") == 0 && g.b5uQual.cmp(g.b5uBestQual, "b5u") == 0
                && g.b6dQual.cmp(g.b6dBestQual, "b6d") == 0 && g.b6uQual.cmp(g.b6uBestQual, "b6u") < 0) {
                g.b6uBestQual.setv(g.b6uQual);
            } else {
                changed = false;
            }
            if (changed) {
                swissLog(LOG_PAIRING, "New best float quality:uq=%s dq=%s Uq=%s Dq=%s", g.b6uBestQual.print().c_str(),
                    g.b6dBestQual.print().c_str(), g.b5uBestQual.print().c_str(), g.b5dBestQual.print().c_str());
                g.fqCanImprove = true;
            }
        }
        keep.to(g);
        return floatsOk
            && (g.trymode
                || (g.b5dQual.cmp(g.b5dtgtQual, "b5dOK") <= 0 && g.b6dQual.cmp(g.b6dtgtQual, "b6dOK") <= 0
                    && g.b5uQual.cmp(g.b5utgtQual, "b5uOK") <= 0 && g.b6uQual.cmp(g.b6utgtQual, "b6uOK") <= 0));
    };
    while (!done && !pt.failed()) {
        if (redo && first)
            g.hetSave.saveToScoreGroup(&iwrm, g, true);
        else
            g.hetSave.scoreGroupToSave(&iwrm, g, true);
        g.colhits = g.strhits = g.b2serr = g.b2rerr = g.B5uErr = g.B6uErr = g.B5dErr = g.B6dErr = 0;
        if (g.hetTarget > 0)
            het = SRZPairFloaters(owrm, iwrm, g);
        const PassCounters kept = PassCounters::of(g);
        if (g.hetTarget > het) {
            g.hetSave.scoreGroupToSave(&iwrm, g, true);
            break;
        }
        if (g.mainTarget > 0) {
            shared.SRKCollectRemainders(r, g.merged ? &iwrm : nullptr, g, fromtop);
            r.SRZResetSplitting(pt, r.mainTarget);
            r.merged = g.merged;
            r.homofied = false;
            if (redo && first && g.homoSave.elem.isEqualTo(r))
                g.homoSave.saveToScoreGroup(nullptr, r, true);
        } else {
            g.hetSave.scoreGroupToSave(&iwrm, g, true);
        }
        while (!pt.failed()) {
            int homo = 0, undo = het;
            if (g.mainTarget > 0) {
                kept.to(r);
                homo = SRZPairRemainders(w2, r);
                g.homoSave.scoreGroupToSave(nullptr, r, true);
                undo = homo;
            }
            if (homo >= g.mainTarget) {
                if (judge(het + homo)) {
                    het += homo;
                    done = true;
                    break;
                }
                pt.unpair(undo);
                if (g.mainTarget <= 0) {
                    het = 0;
                    break;
                }
            } else {
                pt.unpair(het);
                het = 0;
                done = g.hetTarget <= 0;
                break;
            }
        }
        first = false;
    }
    return het;
}
