#pragma once

// A competition with one group to which a test adds players, rounds, games
// and absences in a line each, for the tests of the standings.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "competition/rankorder.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "tests/competition/competitionfixture.h"

#include <string>
#include <vector>

struct StandingsTest : CompetitionTest
{
    Competition comp;
    CompGroup& g = *comp.groups[0];

    // A player named name (family name) with start rating rating.
    Player& addPlayer(const std::string& name, int rating = 0)
    {
        Player& p = *g.players[size_t(g.addplayer(false))];
        p.firstName.clear();
        p.famName = name;
        p.initrating = rating;
        return p;
    }
    void addPlayers(int n)
    {
        for (int i = 0; i < n; ++i)
            addPlayer(std::string(1, char('A' + i)), 2400 - 10 * i);
    }
    Plround& addRound()
    {
        g.rounds.push_back(makeOwned<Plround>(g, g.nrrounds()));
        return *g.rounds.back();
    }
    static Game& addGame(Plround& r, int white, int black, int res)
    {
        Game& gm = *r.games[size_t(r.addgame())];
        gm.whitenr = white;
        gm.blacknr = black;
        gm.reslt = res;
        return gm;
    }
    static Absence& addAbs(Plround& r, int player, int reason)
    {
        Absence& a = *r.absences[size_t(r.addabsence())];
        a.playernr = player;
        a.reason = reason;
        return a;
    }
    // Rank order `order` of the competition made to hold exactly crits.
    rankOrder& setOrder(int order, const std::vector<rankcrit::RankingCriterion>& crits)
    {
        while (comp.nrRankOrders() <= order)
            comp.addRankOrder();
        rankOrder& o = *comp.rankOrders[size_t(order)];
        o.clearOrder();
        for (rankcrit::RankingCriterion c : crits)
            o.addCrit(c);
        return o;
    }
    // The players' indices in standings order.
    std::vector<int> standings() const
    {
        return std::vector<int>(g.ranking.begin(), g.ranking.end());
    }
    Player& pl(int i) const
    {
        return *g.players[size_t(i)];
    }
};
