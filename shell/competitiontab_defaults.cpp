#include "shell/competitiontab_defaults.h"

#include "competition/competition.h"
#include "competition/defaultreader.h"

bool applyDefaults(Competition& comp, const std::string& senderName)
{
    if (senderName.empty())
        return false;
    // The check's fix marks the competition changed; its condition holds for
    // every asked check, so the stored answer alone decides.
    if (!comp.warnChecks.check(CompetitionCheck::OfferDefaults, false))
        return false;
    // The reader keeps nothing between calls but the sets it still has to
    // apply, so one made here is the program's reader.
    DefaultReader reader;
    reader.setDefaults(senderName, comp);
    return true;
}
