#include "dialogs/recordlist.h"

#include "competition/competition.h"
#include "foundation/dialogform.h"

void markCompetitionChanged(Competition& c)
{
    c.changed = true;
}

int askYesNo(const std::string& question)
{
    // The default button by its position: the second, No.
    constexpr int noButton = 1;
    return DialogForm->runYesNo(question, noButton);
}

void refuseEntry(const std::string& text)
{
    DialogForm->runError(text);
}
