#include "dialogs/recordlist.h"

#include "competition/competition.h"
#include "foundation/dialogform.h"

void markCompetitionChanged(Competition& c)
{
    c.changed = true;
}

int askYesNo(const std::string& question)
{
    return DialogForm->runYesNo(question, 2);
}

void refuseEntry(const std::string& text)
{
    DialogForm->runError(text);
}
