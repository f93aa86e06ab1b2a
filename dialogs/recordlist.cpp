#include "dialogs/recordlist.h"

#include "competition/competition.h"

void markCompetitionChanged(Competition& c)
{
    c.changed = true;
}
