#pragma once

#include "forms/recorddialog.h"

#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <vector>

// The file search's dialog ("Search file") without its window: the edit
// with the name looked for, "Start", "Cancel" (captioned "Close" while no
// search runs) and the label FileLbl with the path last looked at.
//
// Life: made once, init(name, roots) before each showing. "Start" walks
// every root in turn (FileRunner with a printFileHandler) until a hit is
// accepted: the dialog then closes with OK and ResultFile holds the path;
// otherwise "Not found." is said (or, when hits were offered and declined,
// that no other file of the name was found) and ResultFile is "*"; the
// label then shows no path. Closing the dialog
// without a search leaves ResultFile empty. The search runs on the caller's
// thread: tick, at every hit and otherwise at most every refreshInterval,
// shows FileLbl and calls refreshDisplay, through which the window lets a
// click on Cancel reach cancel() while the walk goes on. The dialog has no
// OK button: Enter does nothing.
class SearchFileForm : public OkCancelForm
{
public:
    static constexpr const char* windowName = "SearchFileForm";
    static constexpr ControlName SearchFileLbl { "SearchFileLbl", ControlKind::Label };
    static constexpr ControlName SearchFileEdit { "SearchFileEdit", ControlKind::Edit };
    static constexpr ControlName StartBtn { "StartBtn", ControlKind::Button };
    static constexpr ControlName FileLbl { "FileLbl", ControlKind::Label };
    // A file that is no hit refreshes the display at most this often.
    static constexpr std::chrono::milliseconds refreshInterval { 500 };

    SearchFileForm();

    // filename: the name looked for (no folder); roots: the folders walked,
    // in order. ResultFile := empty.
    void init(const std::string& filename, const std::vector<std::string>& roots);
    void onShow() override;
    void handleButton(DialogButton b) override;
    void clicked(const std::string& name) override;
    void enableButtons() override;
    void focus() override;
    std::map<std::string_view, std::string*> windowStrings() override;

    // "Start": the search over every root (the class comment).
    void startSearch();
    // Cancel while a search runs: it stops at its next entry.
    void cancel();
    // FileLbl shows LatestName, then refreshDisplay.
    void tick();
    // True the first time the running search meets this file: a file
    // reached under several names (a link on the path to a runtime below
    // the system's Java folder) is offered once, under the first.
    bool firstOffer(const std::string& path);

    // Shows the states and processes pending window messages; empty: no
    // window.
    std::function<void()> refreshDisplay;

    bool Cancel = true; // no search runs, or the running one is to stop
    std::string LatestName; // full path of the last file seen
    std::string ResultFile; // the answer: a path, "*" (nothing accepted) or empty (no search)
    int ticknr = 0; // display refreshes of the running search
    std::chrono::steady_clock::time_point lastTick;
    std::vector<std::string> roots;
    std::set<std::string> offered; // the real paths of the hits of the running search

    std::string txtCancel = "Cancel";
    std::string txtClose = "Close";
    std::string txtAccept = "Found file %s.\nAccept?";
    std::string txtNotFound = "Not found.";
};
