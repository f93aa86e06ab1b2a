#pragma once

// A competition to import into, an import list and the engine's settings:
// lines go in as text, players are made by name and ID.

#include "competition/competition.h"
#include "exchange/importlist.h"
#include "exchange/playerimport.h"
#include "foundation/dialogform.h"
#include "tests/competition/competitionfixture.h"

#include <initializer_list>
#include <string>

// One competition with what an import into it takes; a test may hold several.
struct ImportScene
{
    Competition comp;
    ImportMapping map;
    PlayerImportSettings set;
    LateEntryState late;
    ImportList list { ';' };
    TDialogForm& dialog = *DialogForm;

    ImportScene()
    {
        map.filterOp = int(FilterOp::none);
    }

    void lines(std::initializer_list<const char*> texts)
    {
        for (const char* t : texts)
            list.addItem(t);
    }
    // field -> column, one pair each.
    void columns(std::initializer_list<std::pair<ImportField, int>> cols)
    {
        for (const auto& [f, c] : cols)
            map.column(f) = c;
    }
    Player& addPlayer(CompGroup& g, const std::string& first, const std::string& last, const std::string& id = {})
    {
        Player& p = *g.players[size_t(g.addplayer(false))];
        p.firstName = first;
        p.famName = last;
        p.playerId = id;
        return p;
    }
    CompGroup& group(int i = 0)
    {
        return *comp.groups[size_t(i)];
    }
    Player& player(int i, int grp = 0)
    {
        return *group(grp).players[size_t(i)];
    }
    // The whole list in mode m, with the first group selected and every line
    // accepted unless the test queued other answers.
    ImportRunResult runAll(ImportMode m, bool acceptAll = true)
    {
        if (comp.selection.groupItem < 0)
            comp.selection.groupItem = 0;
        if (acceptAll)
            dialog.setNextAnswer(ImportAnswer::all);
        PlayerImport engine(comp, map, m, set, late);
        return engine.importFromFile(list);
    }
    // One line through importLine, every question answered yes.
    ImportOutcome importOne(ImportMode m, const char* line, CompGroup* cgrp)
    {
        list.clear();
        list.addItem(line);
        PlayerImport engine(comp, map, m, set, late);
        engine.acceptMode = AcceptMode::acceptAll;
        return engine.importLine(cgrp, list.item(0));
    }
};

struct PlayerImportTest : CompetitionTest, ImportScene
{
};
