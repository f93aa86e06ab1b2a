/*
 * Carries the calls that the list templates in the header make into the competition and the dialog
 * form, and builds the tool bar most lists share.
 */
#include "forms/recordlist.h"

#include "competition/competition.h"
#include "foundation/dialogform.h"

void markCompetitionChanged(Competition& c)
{
    c.markChanged();
}

Answer askYesNo(const std::string& question)
{
    return DialogForm->runYesNo(question, Answer::No);
}

void refuseEntry(const std::string& text)
{
    DialogForm->runError(text);
}

std::vector<ListToolButton> listToolBar(const ListTools& t, const char* add, const char* edit, const char* remove)
{
    std::vector<ListToolButton> bar = { { t.add, add }, { t.edit, edit }, { t.remove, remove } };
    // A list without a purge button goes straight from remove to the moves.
    if (*t.purge.text)
        bar.push_back({ t.purge, "Purge", "Remove the unused entries" });
    bar.push_back({ t.up, "Move up" });
    bar.push_back({ t.down, "Move down" });
    return bar;
}
