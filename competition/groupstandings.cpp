/*
 * Keeps the rank arrays of a group and the standings fields of its players, and restore writes
 * them back after a calculation has overwritten them. Rows and players are matched by position
 * alone, so the players must not be reordered in between.
 */
#include "competition/groupstandings.h"

#include "competition/compgroup.h"
#include "records/player.h"

#include <algorithm>

GroupStandings::GroupStandings(const CompGroup& grp)
    : ranking(grp.ranking)
    , pairingrank(grp.pairingrank)
    , posdifrank(grp.posdifrank)
{
    rows.reserve(grp.players.size());
    // The values fill Row by position, so their order must follow its field order; two swapped
    // doubles would still compile.
    for (const auto& p : grp.players)
        rows.push_back({ p->score, p->accel, p->primaryScore, p->rank, p->pairingrank, p->posdifrank, p->recbalance,
            p->nrabs, p->nrabsp, p->sgscore, p->sgfor, p->sgagainst, p->sgbal, p->sggames });
}

void GroupStandings::restore(CompGroup& grp) const
{
    grp.ranking = ranking;
    grp.pairingrank = pairingrank;
    grp.posdifrank = posdifrank;
    const size_t n = std::min(rows.size(), grp.players.size());
    for (size_t i = 0; i < n; ++i) {
        Player& p = *grp.players[i];
        const Row& r = rows[i];
        p.score = r.score;
        p.accel = r.accel;
        p.primaryScore = r.primaryScore;
        p.rank = r.rank;
        p.pairingrank = r.pairingrank;
        p.posdifrank = r.posdifrank;
        p.recbalance = r.recbalance;
        p.nrabs = r.nrabs;
        p.nrabsp = r.nrabsp;
        p.sgscore = r.sgscore;
        p.sgfor = r.sgfor;
        p.sgagainst = r.sgagainst;
        p.sgbal = r.sgbal;
        p.sggames = r.sggames;
    }
}
