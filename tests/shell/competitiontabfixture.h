#pragma once

// The fixture of the Competition tab's tests: the country and language lists
// read, the console dialog at hand, a competition and the tab's form with
// its hooks counted.

#include "competition/compgroup.h"
#include "shell/competitiontab.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

struct CompetitionTabTest : CompetitionTest
{
    TDialogForm& dialog = app->consoleDialog();
    Competition comp;
    CompetitionTabForm form;
    int enabled = 0; // enableComponents calls
    std::vector<std::string> defaultsFor; // applyDefaults senders

    CompetitionTabTest()
    {
        app->countries().readItems(std::string(OVRANDO_INSTALL_DIR) + "/Countries.dat");
        app->languages().readItems(std::string(OVRANDO_INSTALL_DIR) + "/Languages.dat");
        form.barcodeNames = { "Code39", "EAN13", "QR code" };
        form.enableComponents = [this] { ++enabled; };
        form.applyDefaults = [this](const std::string& sender) { defaultsFor.push_back(sender); };
    }

    ControlState& c(const std::string& name)
    {
        return form.control(name);
    }
    // Fills the tab, lets the user's edit happen, stores with that sender.
    void edit(const std::string& sender, const std::function<void()>& userEdit)
    {
        form.comptoparams(comp);
        userEdit();
        comp.markSaved();
        form.updateCompSettings(comp, sender);
    }
    // A round of group 0 with one game (started, as a pairing leaves it).
    void pairRound()
    {
        CompGroup& g = *comp.groups[0];
        while (g.nrplayers() < 2)
            generate::addPlayer(g);
        generate::addGame(generate::addRound(g), 0, 1, 0);
    }
    int itemPos(const std::string& name, const std::string& text)
    {
        const auto& items = c(name).items;
        const auto it = std::find(items.begin(), items.end(), text);
        return it == items.end() ? -1 : int(it - items.begin());
    }
};
