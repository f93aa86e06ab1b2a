#include "dialogs/recordlist.h"

#include "competition/competition.h"
#include "foundation/dialogform.h"

void markCompetitionChanged(Competition& c)
{
    c.changed = true;
}

int askYesNo(const std::string& question)
{
    constexpr int noButton = 1; // the default is a button's position: Yes, No
    return DialogForm->runYesNo(question, noButton);
}

void refuseEntry(const std::string& text)
{
    DialogForm->runError(text);
}
