#pragma once

#include "reports/reportcontent.h"

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

// The report window: shows a report that the dispatcher wrote for the screen
// as plain text and lets the user print, save, mail or copy it. Printing,
// filing and mailing run the same report again through the dispatcher, with
// the content type and values kept from run, on the current competition and
// selection (not from the shown text).
//
// This is the window's core; the window implementation overrides the
// protected hooks. Without a window (console script mode, tests) showModal
// writes the lines to the console, no save name is asked (saveReport does
// nothing) and the clipboard text is only kept in lastClipboard.
class TScreenReportForm
{
public:
    // Runs a report again: destination 0 printer, 1 file, 2 mail, with the
    // content type and values of the shown report. Installed by the
    // dispatcher; empty: the buttons do nothing.
    using Repeater = std::function<void(int destination, int contentType, const std::vector<int>& values)>;

    TScreenReportForm();
    virtual ~TScreenReportForm();
    TScreenReportForm(const TScreenReportForm&) = delete;
    TScreenReportForm& operator=(const TScreenReportForm&) = delete;

    // Keeps contentType, the values, reprow and repcol, title as saveName
    // and encoding; loads fileName in that encoding (readFile), deletes it,
    // and shows the window modally.
    void run(int contentType, const std::vector<int>& values, int reprow, int repcol, const std::string& fileName,
        const std::string& title, int encoding);
    // Runs the shown report again for a destination (0 print, 1 file, 2 mail).
    void report(int reportType);
    // Print, File and Mail are enabled: a report has been shown.
    bool enableComponents() const;
    // The save dialog's filter and default extension: PGN (content type 17)
    // "PGN Files|*.pgn|PDN Files|*.pdn|All files|*.*" and ".pgn"; any other
    // "Text files|*.txt|All files|*.*" and ".txt" (catalogue texts).
    std::string saveFilter() const;
    std::string defaultExt() const;

    // Replaces the shown lines by those of a file read in enc. Raises
    // FileError when it cannot be read.
    void readFile(const std::string& fileName);
    // Writes every shown line and a line end after each, in enc. Raises
    // FileError when it cannot be written.
    void writeFile(const std::string& fileName) const;
    // Asks for a file name (saveName offered) and writes the lines there;
    // false when no name was given.
    bool saveReport();
    // Puts the lines on the clipboard, each ended by the platform's line end
    // (a line pasted into an editor or a terminal shows no stray CR).
    void copyToClipBoard();
    std::string clipboardText() const;

    void setRepeater(Repeater r);
    // Where the console form writes (standard output unless set).
    void setConsole(std::ostream* out);

    // The report's state, kept until the next run.
    int enc = 2;
    std::string saveName; // the report's default name; empty (offered as "Untitled") until a report is shown
    int reprow = 0;
    int repcol = 0;
    int contentType = RC_NONE; // ReportContentType; RC_NONE: no report shown yet
    std::vector<int> pars;
    std::vector<std::string> lines; // the shown text
    std::string lastClipboard; // without a window: what copyToClipBoard gave

protected:
    virtual void showModal();
    // Asks where to save; false when cancelled. fileName comes in as the
    // offered name and goes out as the chosen one.
    virtual bool askSaveName(std::string& fileName, const std::string& filter, const std::string& defaultExt);
    virtual void setClipboardText(const std::string& text);

private:
    Repeater repeater;
    std::ostream* console = nullptr;
};

// The program's report window (never null): the console form until the shell
// installs its window.
extern TScreenReportForm* ScreenReportForm;
