#include "forms/recordlist.h"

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

std::vector<ListToolButton> listToolBar(const ListTools& t, const char* add, const char* edit, const char* remove)
{
    std::vector<ListToolButton> bar = { { t.add, add }, { t.edit, edit }, { t.remove, remove } };
    if (*t.purge.text)
        bar.push_back({ t.purge, "Purge", "Remove the unused entries" });
    bar.push_back({ t.up, "Move up" });
    bar.push_back({ t.down, "Move down" });
    return bar;
}
