#pragma once

// A competition with one group of named players for the tests of the
// criterion comparisons, the sort methods and the standings sort: players,
// rounds and games are added directly, and the standings fields that a test
// needs are set by hand or by the mutual-result tables.

#include "competition/compgroup.h"
#include "records/game.h"
#include "records/plround.h"
#include "tests/competition/competitionfixture.h"

#include <memory>
#include <string>
#include <vector>

struct SortTest : CompetitionTest
{
    Competition comp;
    CompGroup& g = *comp.groups.front();

    SortTest()
    {
        DialogForm->showDialogForm = false;
    }

    // Players named P0, P1, ..., pairing numbers in player order.
    void players(int n)
    {
        for (int i = 0; i < n; ++i) {
            Player& p = pl(g.addplayer(false));
            p.firstName.clear();
            p.famName = "P" + std::to_string(i);
        }
    }
    Player& pl(int i)
    {
        return *g.players[size_t(i)];
    }
    // A confirmed round at the end.
    Plround& addRound()
    {
        g.rounds.push_back(makeOwned<Plround>(g, g.nrrounds()));
        g.rounds.back()->confirmed = true;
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
    // A new rank order with these criteria (none reversed unless revs says
    // so); returns its index.
    int order(const std::vector<rankcrit::RankingCriterion>& crits, const std::string& revs = "", bool repeat = false)
    {
        const int idx = comp.addRankOrder();
        rankOrder& o = *comp.rankOrders[size_t(idx)];
        o.clearOrder();
        for (rankcrit::RankingCriterion c : crits)
            o.addCrit(c);
        for (size_t i = 0; i < revs.size() && i < crits.size(); ++i)
            o.setReversed(int(i), revs[i] == '1');
        o.repeatCrits = repeat;
        return idx;
    }
    // The mutual-result tables of order `ord` filled from every round.
    void collect(int ord)
    {
        g.rdat.sizeForOrder(ord);
        g.rdat.collectData(0, g.nrrounds() - 1, ord, -1);
    }
    // The player names in standings order.
    std::string standings()
    {
        std::string s;
        for (int p : g.ranking)
            s += (s.empty() ? "" : " ") + pl(p).famName;
        return s;
    }
};
