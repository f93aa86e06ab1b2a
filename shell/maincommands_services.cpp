#include "competition/compgroup.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/filecodes.h"
#include "foundation/settings.h"
#include "records/plround.h"
#include "shell/maincommands.h"

namespace {

constexpr int kServiceDefaultNo = 1;
constexpr int kServiceYes = 1;
// The settings' flag that skips the question before the advanced settings.
constexpr int kFlagNoAdvancedQuestion = 0x4000;

// The print dialog, then the selected round of the selected group; null
// when the dialog was cancelled or no round is chosen.
CompGroup* roundToPrint(Competition& c, const MainCommands::PrintDialog& printDialog, int& round)
{
    if (!printDialog || !printDialog())
        return nullptr;
    CompGroup* g = c.selectedGroup();
    Plround* r = c.selectedRound();
    if (!g || !r)
        return nullptr;
    round = r->index;
    return g;
}

bool printRoundForm(MainCommands& cmd, PrinterForm form, int repno, const MainCommands::PrintDialog& printDialog)
{
    if (!cmd.hooks.printForm)
        return false;
    int round = -1;
    if (CompGroup* g = roundToPrint(cmd.current(), printDialog, round))
        cmd.hooks.printForm(form, *g, round, repno);
    return true;
}

} // namespace

bool MainCommands::PrintBarCodeForms(const PrintDialog& printDialog)
{
    if (!hooks.printForm)
        return false;
    Competition& c = current();
    int round = -1;
    CompGroup* g = roundToPrint(c, printDialog, round);
    if (!g)
        return true;
    if (!c.canUseBarcodes()
        && DialogForm->runYesNo(txt(TXT_NO_BARCODES_MINOR) + "\n" + txt(TXT_CONTINUE_ANYWAY), kServiceDefaultNo)
            != kServiceYes)
        return true;
    hooks.printForm(PrinterForm::BarcodeForms, *g, round, 0);
    return true;
}

bool MainCommands::PrintResultForms(const PrintDialog& printDialog)
{
    return printRoundForm(*this, PrinterForm::ResultForms, 0, printDialog);
}

bool MainCommands::PrintPairingCards(int repno, const PrintDialog& printDialog)
{
    return printRoundForm(*this, PrinterForm::PairingCards, repno, printDialog);
}

bool MainCommands::PrintNameCards(int repno, const PrintDialog& printDialog)
{
    if (!hooks.printForm)
        return false;
    if (!printDialog || !printDialog())
        return true;
    if (CompGroup* g = current().selectedGroup())
        hooks.printForm(PrinterForm::NameCards, *g, -1, repno);
    return true;
}

bool MainCommands::ReportXmlDump()
{
    if (!hooks.xmlDumpWindow)
        return false;
    hooks.xmlDumpWindow();
    return true;
}

bool MainCommands::ReportPlainDataDump()
{
    if (!hooks.plainDumpWindow)
        return false;
    hooks.plainDumpWindow();
    return true;
}

bool MainCommands::CreateSubmission()
{
    // Without the window the FIDE check is not run: its autofix would change
    // the competition for a report that cannot be made.
    if (!hooks.resultSubmissionWindow)
        return false;
    if (current().checkFideMode(nullptr))
        hooks.resultSubmissionWindow(current());
    return true;
}

bool MainCommands::editSettings()
{
    if (!hooks.settingsWindow)
        return false;
    hooks.settingsWindow();
    if (hooks.updateMainCap)
        hooks.updateMainCap();
    refresh(1);
    return true;
}

bool MainCommands::runAdvancedSettings()
{
    if (!theSettings->expertMode) {
        DialogForm->runError(txt(TXT_NEED_EXPERT_MODE));
        return true;
    }
    if (!hooks.advancedSettingsWindow)
        return false;
    if (!isFlagSet(theSettings->flags, kFlagNoAdvancedQuestion)
        && DialogForm->runYesNo(txt(TXT_ASK_ADVANCED_SETTINGS), kServiceDefaultNo) != kServiceYes)
        return true;
    hooks.advancedSettingsWindow();
    refresh(2);
    return true;
}

namespace {

// The question for each file the search found.
constexpr const char* kAcceptFoundFile = "Found file %s.\nAccept?";

} // namespace

void MainCommands::SearchFile(const std::string& filename)
{
    const std::vector<std::string> found = searchProgramFiles(filename, { SYSTEM_JAVA_DIR });
    std::string result;
    if (hooks.searchFileWindow) {
        result = hooks.searchFileWindow(filename, found);
    } else {
        // Each file found is offered in turn, as the search window offers
        // its hits; the first one accepted is taken.
        for (const std::string& f : found) {
            if (DialogForm->runYesNo(formatText(kAcceptFoundFile, f), 0) == 1) {
                result = f;
                break;
            }
        }
        if (result.empty()) {
            DialogForm->runMessage(formatText(txt(TXT_NOT_FOUND), filename));
            return;
        }
    }
    if (result.empty())
        return;
    theSettings->javapath = result == "*" ? std::string() : result;
}
