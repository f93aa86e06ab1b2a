#include "competition/competition.h"
#include "competition/compgroup.h"
#include "competition/rankorder.h"

#include <numeric>

Competition* CompGroup::competition() const
{
    return dynamic_cast<Competition*>(&comp());
}

const rankOrder& CompGroup::rankOrderOf(int order) const
{
    static const rankOrder empty = [] {
        rankOrder o(0);
        o.clearOrder();
        return o;
    }();
    const Competition* c = competition();
    if (c && order >= 0 && order < c->nrRankOrders())
        return *c->rankOrders[size_t(order)];
    return empty;
}

void CompGroup::calcranking(int rd, const std::vector<int>& pls, int order, int per)
{
    calcRankingRoundRange(0, rd, pls, order, per);
}

void CompGroup::calcFullRanking(int rd, int order, int per)
{
    std::vector<int> pls(static_cast<size_t>(nrplayers()));
    std::iota(pls.begin(), pls.end(), 0);
    calcranking(rd, pls, order, per);
}

// Skeleton: the players in index order until the driver is in.
void CompGroup::calcRankingRoundRange(int fird, int lard, const std::vector<int>&, int order, int per)
{
    ranking.resize(size_t(nrplayers()));
    std::iota(ranking.begin(), ranking.end(), 0);
    for (const auto& p : players)
        p->rank = p->index;
    firstRankingRound = fird;
    lastRankingRound = lard;
    rankingPeriod = per;
    appliedRankingOrder = order;
}
