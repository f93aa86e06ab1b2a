#include "competition/compgroup.h"
#include "exchange/pgnimporter.h"
#include "exchange/searchfileform.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/filecodes.h"
#include "foundation/filemessages.h"
#include "foundation/settings.h"
#include "records/plround.h"
#include "shell/maincommands.h"

namespace {

// The settings' flag that skips the question before the advanced settings.
constexpr int kFlagNoAdvancedQuestion = 0x4000;

} // namespace

bool MainCommands::editSettings()
{
    if (!hooks.settingsWindow)
        return false;
    hooks.settingsWindow({});
    if (hooks.updateMainCap)
        hooks.updateMainCap();
    refresh(RefreshMode::VisibleList);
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
        && DialogForm->runYesNo(txt(TXT_ASK_ADVANCED_SETTINGS), Answer::No) != Answer::Yes)
        return true;
    hooks.advancedSettingsWindow();
    refresh(RefreshMode::Full);
    return true;
}

void MainCommands::SearchFile(const std::string& filename)
{
    const std::vector<std::string> roots = javaSearchRoots({ SYSTEM_JAVA_DIR });
    std::string result;
    if (hooks.searchFileWindow) {
        result = hooks.searchFileWindow(filename, roots);
    } else {
        // The window's search without the window: its questions and its
        // message go through the message dialog all the same.
        SearchFileForm form;
        form.init(filename, roots);
        form.onShow();
        form.startSearch();
        result = form.ResultFile;
    }
    if (result.empty())
        return;
    theSettings->javapath = result == "*" ? std::string() : result;
}

void MainCommands::importPGNFile()
{
    SaveDialogState state;
    state.filter = txt(TXT_FILTER_PGN) + "|" + txt(TXT_FILTER_PDN) + "|" + txt(TXT_FILTER_ALL);
    state.defaultExt = "pgn";
    if (!hooks.openDialog || !hooks.openDialog(state))
        return;
    Competition& c = current();
    PGNImportCounts counts;
    if (const int err = PGNImporter::Import(c, state.fileName, c.pgnIdentifierTag, &counts)) {
        DialogForm->runError(fileReadErrorText(state.fileName, err));
        return;
    }
    // A file that names no record changes nothing: the user is told which
    // tag the games must carry.
    const std::string report = pgnImportReport(counts, txt(TXT_PROCESS_READY), c.pgnIdentifierTag, c.PGNEscapeString);
    if (counts.matched == 0) {
        DialogForm->runWarning(report);
        return;
    }
    DialogForm->runMessage(report);
}
