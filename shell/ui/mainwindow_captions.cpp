// The main window's items that show another item's caption: the texts of a
// language file name only the one, the others follow it whenever it changes.

#include "dialogs/ui/qtext.h"
#include "reports/reportcontent.h"
#include "shell/commandtable.h"
#include "shell/ui/mainwindow.h"

#include <QAction>
#include <QMenu>

namespace {

// Pop-up items that follow a menu item, by the item they follow.
constexpr std::pair<const char*, const char*> kPopupFollowers[] = {
    { "mmPairingNrs", "ppEditPairingNrs" },
    { "ImportPlayerData", "ppImportPlayerData" },
    { "AppendPlayerData", "ppAppendPlayerData" },
    { "ImportIndividualData", "ppImportIndividualData" },
    { "GenGames1", "PPGenGamesRd" },
    { "GenGames1", "PPGenGames" },
    { "SimulateResults1", "PPSimResultsRd" },
    { "SimulateResults1", "PPSimResults" },
    { "RemoveGames1", "PPRemoveGamesGm" },
    { "Resetround1", "PPResetRoundGm" },
    { "ClearResults1", "PPclearResultsGm" },
    { "OptimizeColors1", "PPOptimizeColorsGm" },
    { "PPViewPlayerHistRkg", "PPViewPlayerHistPl" },
};

} // namespace

// The report items of the printer, e-mail and screen follow their
// namesakes of the file menu; some pop-up items follow menu items. Only a
// change of the leading caption passes on: the followers keep their own
// design captions until a text replaces the leader's.
void MainWindow::followCaptions()
{
    const auto item = [this](const std::string& name) -> QAction* {
        const QString key = qtext(name);
        if (QAction* a = actions.value(key))
            return a;
        QMenu* m = menus.value(key);
        return m ? m->menuAction() : nullptr;
    };
    const auto follow = [this, &item](const std::string& leader, const std::string& follower) {
        QAction* from = item(leader);
        QAction* to = item(follower);
        if (!from || !to)
            return;
        // The signal also tells of other changes (enabled, visible, checked).
        connect(from, &QAction::changed, to, [from, to, shown = from->text()]() mutable {
            if (from->text() == shown)
                return;
            shown = from->text();
            to->setText(shown);
        });
    };
    for (const std::string& printerName : reportPrinterNames()) {
        const std::string leader = reportItemName(printerName, RD_FILE);
        for (const int d : { RD_PRINTER, RD_MAIL, RD_SCREEN })
            follow(leader, reportItemName(printerName, d));
    }
    for (const auto& [leader, follower] : kPopupFollowers)
        follow(leader, follower);
}
