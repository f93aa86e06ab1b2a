/*
 * Turns the selection numbers of a dump's options into the concrete groups, rank orders and rounds
 * to go through. A number outside the known choices gives an empty list instead of an error, so a
 * loop over the result does nothing. No state is kept here, and the group pointers handed out stay
 * owned by the competition.
 */
#include "exchange/dumpchoices.h"

#include "competition/competition.h"
#include "competition/compgroup.h"

std::vector<CompGroup*> dumpGroups(const Competition& comp, int selectedGroups)
{
    std::vector<CompGroup*> out;
    if (selectedGroups == 0) {
        const int g = comp.selectedGroupIndex();
        if (g >= 0 && g < comp.nrgroups())
            out.push_back(comp.groups[size_t(g)].get());
    } else if (selectedGroups == 1) {
        for (const auto& g : comp.groups)
            out.push_back(g.get());
    }
    return out;
}

std::vector<int> dumpRankOrders(const Competition& comp, int selectedRankings)
{
    switch (selectedRankings) {
    case 0:
        return { comp.mainorder };
    case 1:
        return { comp.getPairingOrder() };
    case 2:
        // A layout number that names none (a hand-edited file) chooses no order.
        if (comp.screenRanking >= 0 && comp.screenRanking < comp.nrRankLayouts())
            return { comp.rankLayouts[size_t(comp.screenRanking)]->rankorder };
        return {};
    case 3: {
        std::vector<int> all;
        for (int o = 0; o < comp.nrRankOrders(); ++o)
            all.push_back(o);
        return all;
    }
    default:
        return {};
    }
}

std::vector<int> dumpRounds(const CompGroup& grp, int choice)
{
    const int n = grp.nrrounds();
    // Wraps one round as a list, or gives an empty one outside 0..n-1. In a group without rounds n
    // is 0, so choice 2 asks for round -1 and gets nothing.
    auto one = [n](int rd) { return rd >= 0 && rd < n ? std::vector<int> { rd } : std::vector<int> {}; };
    switch (choice) {
    case 1:
        return one(grp.actRound);
    case 2:
        return one(n - 1);
    case 3:
        return one(grp.lastCompleteRound());
    case 4: {
        std::vector<int> all;
        for (int rd = 0; rd < n; ++rd)
            all.push_back(rd);
        return all;
    }
    case 5:
        return one(grp.lastCompleteRoundLim(1));
    case 6:
        return one(grp.lastRoundWithRes(true, true));
    default:
        return {};
    }
}
