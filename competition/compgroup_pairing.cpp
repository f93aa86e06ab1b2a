// The group's answers to the pair rules of a pairing session.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "records/game.h"
#include "records/plround.h"

bool CompGroup::ignoreColorRules(int a, int b) const
{
    const Player* pa = player(a);
    const Player* pb = player(b);
    if (!pa || !pb)
        return false;
    // With wideColBreak one player who may break the colour rules is enough; otherwise both must
    // be able to.
    if (competition().wideColBreak)
        return pa->canColorBreak() || pb->canColorBreak();
    return pa->canColorBreak() && pb->canColorBreak();
}

bool CompGroup::isFuturePairing(int p1, int p2, int rd) const
{
    // Round rd itself is not examined, and a negative rd searches from round 0.
    for (int r = std::max(rd + 1, 0); r < nrrounds(); ++r)
        if (rounds[size_t(r)]->hasPlayers(p1, p2))
            return true;
    return false;
}
