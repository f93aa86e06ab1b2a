/*
 * Looks for a file name under several root folders in turn, on the thread that pressed Start. The
 * flag Cancel carries the state: true while idle, false during a search, and set to true in
 * mid-search to ask the walk to stop. Clicks can arrive during the walk through refreshDisplay, so
 * the button handlers test Cancel before they act.
 */
#include "exchange/searchfileform.h"

#include "exchange/filerunner.h"
#include "exchange/printfilehandler.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/plainmessages.h"

#include <filesystem>

SearchFileForm::SearchFileForm()
{
    controls.remove(OkBtn);
    keyRules.dropProhibited = true;
    ControlState& label = controls.add(SearchFileLbl);
    label.label = "Search file:";
    label.text = label.label;
    controls.add(SearchFileEdit);
    controls.add(StartBtn);
    controls.add(FileLbl);
    ControlState& cancel = controls[CancelBtn];
    cancel.text = txtClose;
    cancel.captionFollowsText = true; // "Cancel" while a search runs
}

void SearchFileForm::init(const std::string& filename, const std::vector<std::string>& searchRoots)
{
    controls.setText(SearchFileEdit, filename);
    roots = searchRoots;
    ResultFile.clear();
}

void SearchFileForm::onShow()
{
    RecordDialogForm::onShow();
    controls.setText(CancelBtn, txtClose);
    Cancel = true;
    controls.setText(FileLbl, "");
    enableButtons();
}

void SearchFileForm::handleButton(DialogButton b)
{
    // During a search the button only asks for the stop and leaves the dialog open; when idle it
    // closes the dialog.
    if (b == DialogButton::Cancel && !Cancel)
        cancel();
    else if (b == DialogButton::Cancel)
        modalResult = ModalResult::Cancel;
}

void SearchFileForm::clicked(const std::string& name)
{
    if (name == StartBtn && Cancel)
        startSearch();
}

void SearchFileForm::enableButtons()
{
    controls.enable(StartBtn, Cancel);
}

void SearchFileForm::focus()
{
    focusName = StartBtn;
}

std::map<std::string_view, std::string*> SearchFileForm::windowStrings()
{
    return { { "txtAccept", &txtAccept }, { "txtCancel", &txtCancel }, { "txtNotFound", &txtNotFound },
        { "txtClose", &txtClose } };
}

void SearchFileForm::cancel()
{
    Cancel = true;
}

void SearchFileForm::tick()
{
    ++ticknr;
    controls.setText(FileLbl, LatestName);
    if (refreshDisplay)
        refreshDisplay();
}

bool SearchFileForm::firstOffer(const std::string& path)
{
    std::error_code ec;
    const std::filesystem::path real = std::filesystem::canonical(path, ec);
    // If the path cannot be resolved, it serves as the key as it stands. Two links to one file
    // resolve to the same real path, so the second insert reports false.
    return offered.insert(ec ? path : real.string()).second;
}

void SearchFileForm::startSearch()
{
    Cancel = false;
    controls.setText(CancelBtn, txtCancel);
    enableButtons();
    ResultFile.clear();
    ticknr = 0;
    offered.clear();
    lastTick = std::chrono::steady_clock::now();
    const std::string name = controls.text(SearchFileEdit);
    for (const std::string& root : roots) {
        // An accepted hit ends the search; the remaining roots are not walked.
        if (!ResultFile.empty())
            break;
        printFileHandler handler(*this, name);
        FileRunner(handler).run(root, "*.*");
        ResultFile = handler.ResultFile;
    }
    // Must be read before Cancel goes back to true below, or a stopped search would look like a
    // finished one. An accepted hit never counts as stopped.
    const bool stopped = Cancel && ResultFile.empty();
    Cancel = true;
    controls.setText(CancelBtn, txtClose);
    // The label no longer shows a file the walk passed: the answer is the
    // message, not the last path looked at.
    controls.setText(FileLbl, "");
    enableButtons();
    if (refreshDisplay)
        refreshDisplay();
    if (!ResultFile.empty()) {
        modalResult = ModalResult::Ok;
    } else {
        // A walk to its end that offered files found them all the same.
        const bool declined = !stopped && !offered.empty();
        DialogForm->runMessage(declined ? formatText(plainmessages::searchNoneAccepted, name) : txtNotFound);
        // modalResult is left alone here, so another Start can follow.
        ResultFile = "*";
    }
}
