/*
 * Gathers head-to-head results between the players of a group and sums from them how each member
 * of a tie group did against the other members. The calls build on each other: sizing the tables,
 * collectData to fill the pair lists from the rounds, then calcGroupRes for one tie group, whose
 * totals postToGroup and the t... readers hand out. The vector `member` is scratch space shared by
 * groupOK and calcGroupRes, and both leave it at -1 throughout when they return.
 */
#include "competition/grouprankdata.h"

#include "competition/compgroup.h"
#include "competition/rankorder.h"
#include "records/competitionview.h"
#include "records/game.h"
#include "records/plround.h"
#include "records/resultcodes.h"

#include <algorithm>

namespace {

// The balance of wins and losses that a result gives white; black gets its
// negative.
double whiteBalance(int res)
{
    // In a half result the side that draws gets +1/2 and the side that loses gets -1/2. A result
    // not listed moves the balance of neither side.
    switch (res) {
    case RES_WHITE_WINS:
    case RES_FORF_WHITE_WINS:
        return 1;
    case RES_BLACK_WINS:
    case RES_FORF_BLACK_WINS:
        return -1;
    case RES_WHITE_DRAWS_BLACK_LOSES:
    case RES_FORF_WHITE_DRAWS_BLACK_LOSES:
        return 0.5;
    case RES_WHITE_LOSES_BLACK_DRAWS:
    case RES_FORF_WHITE_LOSES_BLACK_DRAWS:
        return -0.5;
    default:
        return 0;
    }
}

} // namespace

GroupRankdata::GroupRankdata(CompGroup& grp)
    : grp(grp)
{
}

void GroupRankdata::sizeTables(int n)
{
    // A negative n must not reach the casts below, where it would become a huge table size.
    size = std::max(n, 0);
    pairs.assign(size_t(size), {});
    totals.assign(size_t(size), {});
    member.assign(size_t(size), -1);
}

void GroupRankdata::sizeForOrder(int ord)
{
    sizeTables(grp.rankOrderOf(ord).useRepetitiveCrit() ? grp.nrplayers() : 0);
}

bool GroupRankdata::sized() const
{
    // Tables larger than the group still pass. A group that has grown past them fails, because its
    // last players have no row.
    return size > 0 && size >= grp.nrplayers();
}

void GroupRankdata::clearData()
{
    // Only the inner lists are emptied. The outer vector keeps one list per player, so the tables
    // stay sized.
    for (auto& p : pairs)
        p.clear();
    std::fill(totals.begin(), totals.end(), Totals {});
}

GroupRankdata::PairResult& GroupRankdata::entry(int p, int q)
{
    // The returned reference holds until the next new opponent is added to the same player's list,
    // since push_back may move the entries.
    auto& list = pairs[size_t(p)];
    for (PairResult& r : list)
        if (r.opp == q)
            return r;
    list.push_back(PairResult {});
    list.back().opp = q;
    return list.back();
}

const GroupRankdata::PairResult* GroupRankdata::find(int p, int q) const
{
    if (!inTables(p))
        return nullptr;
    for (const PairResult& r : pairs[size_t(p)])
        if (r.opp == q)
            return &r;
    return nullptr;
}

void GroupRankdata::collectData(int fird, int lard, int, int per)
{
    // Clearing comes before the checks, so a call that collects nothing does not leave the results
    // of an earlier calculation behind.
    clearData();
    if (!sized() || lard < fird)
        return;
    for (int rd = std::max(fird, 0); rd <= lard && rd < grp.nrrounds(); ++rd) {
        const Plround& r = *grp.round(rd);
        // The reset is looked at before useInCalc, so a resetting round drops the earlier results
        // even when its own games do not count for the period. If they do count, they are the
        // first ones collected afresh.
        if (r.resetScores)
            clearData();
        if (!r.useInCalc(per))
            continue;
        for (const auto& g : r.games) {
            const int w = g->whitenr;
            const int b = g->blacknr;
            if (!inTables(w) || !inTables(b))
                continue;
            PairResult& pw = entry(w, b);
            // Taking pb cannot invalidate pw: two different players have separate lists.
            PairResult& pb = entry(b, w);
            pw.score += g->plainWhiteScore();
            pb.score += g->plainBlackScore();
            pw.pfor += g->whiteminor;
            pb.pfor += g->blackminor;
            pw.against += g->blackminor;
            pb.against += g->whiteminor;
            const double bal = whiteBalance(g->reslt);
            pw.bal += bal;
            pb.bal -= bal;
            pw.games += 1;
            pb.games += 1;
        }
    }
}

bool GroupRankdata::groupOK(const std::vector<int>& list, int first, int last) const
{
    first = std::max(first, 0);
    last = std::min(last, int(list.size()) - 1);
    std::vector<int> members;
    for (int i = first; i <= last; ++i)
        if (inTables(list[size_t(i)]))
            members.push_back(list[size_t(i)]);
    const int k = int(members.size());
    // An empty group counts as even, and the code below may rely on members[0] and count[0]
    // existing.
    if (k == 0)
        return true;
    // Games of each member against the group; an entry's games is never 0.
    for (int i = 0; i < k; ++i)
        member[size_t(members[size_t(i)])] = i;
    bool ok = true;
    switch (grp.comp().sgCheck) {
    case 1: {
        // Only the number of games is compared, not who met whom. With A-B and B-C played the
        // counts are 1, 2, 1 and the group fails; with A-B and C-D among four members they are 1,
        // 1, 1, 1 and it passes.
        std::vector<int> count(size_t(k), 0);
        for (int i = 0; i < k; ++i)
            for (const PairResult& r : pairs[size_t(members[size_t(i)])])
                if (inTables(r.opp) && member[size_t(r.opp)] >= 0 && r.opp != members[size_t(i)])
                    count[size_t(i)] += r.games;
        ok = std::all_of(count.begin(), count.end(), [&](int c) { return c == count[0]; });
        break;
    }
    case 2:
        if (k >= 3) {
            const PairResult* f = find(members[0], members[1]);
            const int want = f ? f->games : 0;
            for (int i = 0; i < k && ok; ++i) {
                // Pairs that never met have no entry, so comparing r.games alone would miss them;
                // counting the opponents met finds them. With A-B and B-C played once each, want
                // is 1, but A met one member instead of two and the group fails.
                int met = 0;
                for (const PairResult& r : pairs[size_t(members[size_t(i)])]) {
                    if (!inTables(r.opp) || member[size_t(r.opp)] < 0 || r.opp == members[size_t(i)])
                        continue;
                    ++met;
                    if (r.games != want)
                        ok = false;
                }
                // With want 0 no pair may have met; otherwise every pair met.
                if (want > 0 && met != k - 1)
                    ok = false;
            }
        }
        break;
    default:
        break;
    }
    // Marks left behind would make a later tie group count these players as its own members.
    for (int p : members)
        member[size_t(p)] = -1;
    return ok;
}

void GroupRankdata::calcGroupRes(const std::vector<int>& list, int first, int last)
{
    if (!sized())
        return;
    first = std::max(first, 0);
    last = std::min(last, int(list.size()) - 1);
    // This has to run before the marking below, because groupOK sets `member` back to -1 for the
    // same players.
    const bool ok = groupOK(list, first, last);
    for (int i = first; i <= last; ++i)
        if (inTables(list[size_t(i)]))
            member[size_t(list[size_t(i)])] = i;
    for (int i = first; i <= last; ++i) {
        const int p = list[size_t(i)];
        if (!inTables(p))
            continue;
        Totals t;
        for (const PairResult& r : pairs[size_t(p)]) {
            if (!inTables(r.opp) || member[size_t(r.opp)] < 0 || r.opp == p)
                continue;
            // If A beat B and drew with C in an even group, A gets score 1.5, games 2 and bal 1.
            // In an uneven group only the bal of 1 remains.
            if (ok) {
                t.score += r.score;
                t.pfor += r.pfor;
                t.against += r.against;
                t.games += r.games;
            }
            t.bal += r.bal;
        }
        totals[size_t(p)] = t;
    }
    for (int i = first; i <= last; ++i)
        if (inTables(list[size_t(i)]))
            member[size_t(list[size_t(i)])] = -1;
}

// Copies whatever the totals hold at the moment, so calcGroupRes must have run for the same part
// of the list first.
void GroupRankdata::postToGroup(const std::vector<int>& list, int first, int last)
{
    if (!sized())
        return;
    first = std::max(first, 0);
    last = std::min(last, int(list.size()) - 1);
    for (int i = first; i <= last; ++i) {
        const int p = list[size_t(i)];
        Player* pl = grp.player(p);
        if (!pl || !inTables(p))
            continue;
        const Totals& t = totals[size_t(p)];
        pl->sgscore = t.score;
        pl->sgfor = t.pfor;
        pl->sgagainst = t.against;
        pl->sggames = t.games;
        pl->sgbal = t.bal;
    }
}

GroupRankdata::PairResult GroupRankdata::pair(int p, int q) const
{
    const PairResult* r = find(p, q);
    return r ? *r : PairResult { q };
}

double GroupRankdata::tscore(int p) const
{
    return inTables(p) ? totals[size_t(p)].score : 0;
}

double GroupRankdata::tfor(int p) const
{
    return inTables(p) ? totals[size_t(p)].pfor : 0;
}

double GroupRankdata::tagainst(int p) const
{
    return inTables(p) ? totals[size_t(p)].against : 0;
}

// The difference in minor points, not to be confused with tbal, which balances wins against
// losses.
double GroupRankdata::tbalance(int p) const
{
    return tfor(p) - tagainst(p);
}

double GroupRankdata::tbal(int p) const
{
    return inTables(p) ? totals[size_t(p)].bal : 0;
}

int GroupRankdata::tgames(int p) const
{
    return inTables(p) ? totals[size_t(p)].games : 0;
}
