// The McMahon rules of a group: editing the list and the correction a player
// gets from it.

#include "competition/competition.h"
#include "competition/compgroup.h"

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
    mcMahonRules.erase(mcMahonRules.begin() + idx);
    for (int i = idx; i < nrMcMahonRules(); ++i)
        mcMahonRules[size_t(i)]->index = i;
    return idx;
}

void CompGroup::swapMcMahon(int x, int y)
{
    if (x == y || x < 0 || y < 0 || x >= nrMcMahonRules() || y >= nrMcMahonRules())
        return;
    std::swap(mcMahonRules[size_t(x)], mcMahonRules[size_t(y)]);
    mcMahonRules[size_t(x)]->index = x;
    mcMahonRules[size_t(y)]->index = y;
    comp().changed = true;
}

double CompGroup::getMcMahon(const Player& pl) const
{
    for (const auto& r : mcMahonRules)
        if (r->appliesTo(pl))
            return r->getValue(pl);
    return 0;
}
