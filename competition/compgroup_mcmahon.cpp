// The McMahon rules of a group: editing the list and the correction a player
// gets from it.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/indexedlist.h"

#include <utility>

int CompGroup::addMcMahon()
{
    const int n = nrMcMahonRules();
    mcMahonRules.push_back(std::make_unique<McMahonRule>(n));
    return n;
}

int CompGroup::remMcMahon(int idx)
{
    if (idx < 0 || idx >= nrMcMahonRules())
        return -1;
    removeEntry(mcMahonRules, idx);
    return idx;
}

void CompGroup::swapMcMahon(int x, int y)
{
    if (exchangeEntries(mcMahonRules, x, y))
        comp().markChanged();
}

double CompGroup::getMcMahon(const Player& pl) const
{
    for (const auto& r : mcMahonRules)
        if (r->appliesTo(pl))
            return r->getValue(pl);
    return 0;
}
