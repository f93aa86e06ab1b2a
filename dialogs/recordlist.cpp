#include "dialogs/recordlist.h"

#include "competition/competition.h"
#include "foundation/dialogform.h"

void markCompetitionChanged(Competition& c)
{
    c.changed = true;
}

void refuseEntry(const std::string& text)
{
    DialogForm->runError(text);
}
