/*
 * Runs the main-window commands that print or open a window through a hook. A command tests its
 * hook before it shows a dialog or touches the competition, and returns false when the hook is
 * empty. True means only that the command was available: a cancelled dialog or a missing selection
 * gives true as well. Hooks, current competition and refreshes are reached through the
 * MainCommands held by reference, which must outlive this object.
 */
#include "shell/windowcommands.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/plainmessages.h"
#include "records/game.h"
#include "records/plround.h"
#include "shell/maincommands.h"

namespace {

// The print dialog, then the selected round of the selected group; null
// when the dialog was cancelled or no round is chosen.
CompGroup* roundToPrint(Competition& c, const WindowCommands::PrintDialog& printDialog, int& round)
{
    // An empty printDialog counts as Cancel. The selection is read only after the dialog has
    // closed.
    if (!printDialog || !printDialog())
        return nullptr;
    CompGroup* g = c.selectedGroup();
    Plround* r = c.selectedRound();
    if (!g || !r)
        return nullptr;
    // Written only on success; after a null result the caller's round keeps its old value.
    round = r->index;
    return g;
}

bool printRoundForm(MainCommands& cmd, PrinterForm form, int repno, const WindowCommands::PrintDialog& printDialog)
{
    if (!cmd.hooks.printForm)
        return false;
    int round = -1;
    // A null group means cancelled or nothing selected, which still ends in true, since false is
    // kept for the empty hook.
    if (CompGroup* g = roundToPrint(cmd.current(), printDialog, round))
        cmd.hooks.printForm(form, *g, round, repno);
    return true;
}

} // namespace

WindowCommands::WindowCommands(MainCommands& commands)
    : cmd(commands)
{
}

bool WindowCommands::PrintBarCodeForms(const PrintDialog& printDialog)
{
    // Tested here as well as before printing, so that the user never answers a print dialog that
    // leads to nothing.
    if (!cmd.hooks.printForm)
        return false;
    Competition& c = cmd.current();
    int round = -1;
    CompGroup* g = roundToPrint(c, printDialog, round);
    if (!g)
        return true;
    // The question is put only when barcodes cannot be used, as && stops at the first false
    // operand. An answer other than Yes ends the command without printing.
    if (!c.canUseBarcodes()
        && DialogForm->runYesNo(txt(TXT_NO_BARCODES_MINOR) + "\n" + txt(TXT_CONTINUE_ANYWAY), Answer::No)
            != Answer::Yes)
        return true;
    cmd.hooks.printForm(PrinterForm::BarcodeForms, *g, round, 0);
    return true;
}

bool WindowCommands::PrintResultForms(const PrintDialog& printDialog)
{
    return printRoundForm(cmd, PrinterForm::ResultForms, 0, printDialog);
}

bool WindowCommands::PrintPairingCards(int repno, const PrintDialog& printDialog)
{
    return printRoundForm(cmd, PrinterForm::PairingCards, repno, printDialog);
}

bool WindowCommands::PrintNameCards(int repno, const PrintDialog& printDialog)
{
    if (!cmd.hooks.printForm)
        return false;
    if (!printDialog || !printDialog())
        return true;
    // Name cards belong to a group and not to a round, so -1 goes in the round's place and no
    // selected round is asked for. That is why this does not go through printRoundForm, which
    // would print nothing without one.
    if (CompGroup* g = cmd.current().selectedGroup())
        cmd.hooks.printForm(PrinterForm::NameCards, *g, -1, repno);
    return true;
}

bool WindowCommands::PrintBarCodeResultChart(const PrintDialog& printDialog)
{
    if (!cmd.hooks.printBarCodeResultChart)
        return false;
    // The chart takes the whole competition, so no group or round has to be selected.
    if (printDialog && printDialog())
        cmd.hooks.printBarCodeResultChart(cmd.current());
    return true;
}

bool WindowCommands::ReportXmlDump()
{
    if (!cmd.hooks.xmlDumpWindow)
        return false;
    cmd.hooks.xmlDumpWindow();
    return true;
}

bool WindowCommands::GenerateWebsite()
{
    if (!cmd.hooks.webtoolWindow)
        return false;
    cmd.hooks.webtoolWindow(cmd.current());
    return true;
}

bool WindowCommands::ExcelExch()
{
    if (!cmd.hooks.excelExchWindow)
        return false;
    Competition& c = cmd.current();
    // The hook's result says whether something was changed; on false the list and the changed mark
    // are left alone.
    if (cmd.hooks.excelExchWindow(c)) {
        cmd.refresh(RefreshMode::VisibleList);
        c.markChanged();
    }
    return true;
}

bool WindowCommands::ImportPlayers(int mode)
{
    if (!cmd.hooks.importPlayerWindow)
        return false;
    Competition& c = cmd.current();
    // The import engine never marks the competition: its changes are whole
    // runs, and only a run that went (the dialog closed with OK) counts.
    if (cmd.hooks.importPlayerWindow(c, mode)) {
        c.markChanged();
        cmd.refresh(RefreshMode::Full);
    }
    return true;
}

bool WindowCommands::ReportPlainDataDump()
{
    if (!cmd.hooks.plainDumpWindow)
        return false;
    cmd.hooks.plainDumpWindow();
    return true;
}

bool WindowCommands::CreateSubmission()
{
    // Without the window the FIDE check is not run: its autofix would change
    // the competition for a report that cannot be made.
    if (!cmd.hooks.resultSubmissionWindow)
        return false;
    // The check comes first because it may alter the competition, and the window must report the
    // state after that. A failed check still returns true.
    if (cmd.current().checkFideMode(nullptr))
        cmd.hooks.resultSubmissionWindow(cmd.current());
    return true;
}

bool WindowCommands::getBarCodeResults()
{
    if (!cmd.hooks.barcodeResultWindow)
        return false;
    Competition& c = cmd.current();
    // Minor scores of their own could not be scanned: a result alone would
    // leave them behind.
    if (!c.canUseBarcodes()) {
        // The error is the command's whole outcome here; returning false would make the caller
        // report the command as not available.
        DialogForm->runError(txt(TXT_NO_BARCODES_MINOR));
        return true;
    }
    // False from this hook means an unknown symbology, not a cancelled window as with the import
    // hooks, so it leads to an error message.
    if (!cmd.hooks.barcodeResultWindow(c)) {
        DialogForm->runError(plainmessages::barcodeSymbologyUnknown);
        return true;
    }
    // The row is read from the selection after the window has closed and handed back to the
    // rebuilt list.
    cmd.updateList(MainList::Games, c.selection.gameRow);
    return true;
}

bool WindowCommands::explainPairing(int pl1, int pl2)
{
    if (!cmd.hooks.explanationWindow)
        return false;
    Competition& c = cmd.current();
    CompGroup* g = c.selectedGroup();
    // The player indexes are passed on unchecked, so -1 reaches the window as it is.
    if (g && c.selectedRound())
        cmd.hooks.explanationWindow(c, *g, c.selectedRoundIndex(), pl1, pl2);
    return true;
}

bool WindowCommands::explainGame()
{
    if (!cmd.hooks.explanationWindow)
        return false;
    // explainPairing tests the selected group and round itself, so an active game alone is not
    // enough to open the window.
    if (const Game* game = cmd.current().activeGame())
        return explainPairing(game->whitenr, game->blacknr);
    return true;
}

bool WindowCommands::exchangePairings()
{
    if (!cmd.hooks.swapPairingWindow)
        return false;
    Competition& c = cmd.current();
    CompGroup* g = c.selectedGroup();
    // A group without players has nobody to exchange, so the window stays shut.
    if (!g || !c.selectedRound() || g->nrplayers() == 0)
        return true;
    cmd.hooks.swapPairingWindow(c, *g, c.selectedRoundIndex());
    // The hook's result is not looked at, so the list is refreshed even when nothing was
    // exchanged.
    cmd.refresh(RefreshMode::VisibleList);
    return true;
}

bool WindowCommands::GenerateMultiple()
{
    if (!cmd.hooks.multiReporterWindow)
        return false;
    cmd.hooks.multiReporterWindow(cmd.current());
    return true;
}
