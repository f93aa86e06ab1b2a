#include "competition/compgroup.h"

#include "foundation/defaulttexts.h"

CompGroup::CompGroup(int idx)
    : index(idx)
    , groupName(formatText(txt(TXT_DFLT_GROUP), idx + 1))
{
}

bool CompGroup::rankLayoutInUse(int) const
{
    return false;
}

void CompGroup::remRankLayout(int)
{
}
