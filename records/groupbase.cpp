/*
 * Gives range-checked access to a group's players and rounds, names a new group by its number from
 * 1, and answers 0 and -1 for a group without ranking history.
 */
#include "records/groupbase.h"

#include "foundation/defaulttexts.h"

GroupBase::GroupBase(CompetitionView& comp, int idx)
    : index(idx)
    , groupName(formatText(txt(TXT_DFLT_GROUP), idx + 1))
    , m_comp(&comp)
{
}

GroupBase::~GroupBase() = default;

Player* GroupBase::player(int idx) const
{
    return idx >= 0 && idx < nrplayers() ? players[size_t(idx)].get() : nullptr;
}

Plround* GroupBase::round(int idx) const
{
    return idx >= 0 && idx < nrrounds() ? rounds[size_t(idx)].get() : nullptr;
}

double GroupBase::historyScore(int, int) const
{
    return 0;
}

int GroupBase::historyPosition(int, int) const
{
    return -1;
}
