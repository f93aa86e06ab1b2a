#include "shell/scriptservices.h"

#include "competition/competition.h"

ScriptServices& scriptServices()
{
    static ScriptServices services;
    return services;
}

ScriptCompetition::ScriptCompetition()
    : comp(std::make_unique<Competition>())
    , oldCurrent(scriptServices().current)
    , oldRecreate(scriptServices().recreate)
{
    scriptServices().current = [this] { return comp.get(); };
    scriptServices().recreate = [this] {
        const int index = comp ? comp->index : 0;
        comp.reset(); // one competition at a time, as in the list's place
        comp = std::make_unique<Competition>();
        comp->index = index;
        return comp.get();
    };
}

ScriptCompetition::~ScriptCompetition()
{
    scriptServices().current = oldCurrent;
    scriptServices().recreate = oldRecreate;
}
