/*
 * Numbers the members of all teams in one sequence by filling two parallel vectors, which must
 * always grow and empty together. The group points back to the table while it is registered.
 */
#include "records/indpointers.h"

#include "records/groupbase.h"

IndPointers::IndPointers(GroupBase& g)
    : grp(g)
{
    grp.ipref = this;
}

IndPointers::~IndPointers()
{
    // A table registered later has replaced this one and must stay registered.
    if (grp.ipref == this)
        grp.ipref = nullptr;
}

void IndPointers::clear()
{
    plidx.clear();
    indidx.clear();
}

void IndPointers::fill()
{
    clear();
    for (int p = 0; p < grp.nrplayers(); ++p) {
        Player& pl = *grp.players[size_t(p)];
        for (int i = 0; i < pl.nrIndividuals(); ++i) {
            // size() is read before the push, so it is this member's own index: after a team of 2,
            // the next team starts at 2.
            pl.individuals[size_t(i)]->reportIndex = size();
            plidx.push_back(p);
            indidx.push_back(i);
        }
    }
}

Individual* IndPointers::getIndividual(int idx) const
{
    if (idx < 0 || idx >= size())
        return nullptr;
    Player* pl = grp.player(plidx[size_t(idx)]);
    return pl ? pl->individual(indidx[size_t(idx)]) : nullptr;
}
