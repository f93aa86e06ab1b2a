#pragma once

#include <functional>
#include <string>
#include <vector>

class ReportProgress;

// A save dialog as the dispatcher fills it and reads it back: the offered
// file name, the filter ("Text files|*.txt|HTML files|*.html", pairs of a
// caption and a pattern joined by "|"), the position of the chosen filter
// (from 1), the default extension (without the dot) and the folder it opens
// in. On OK the dialog leaves the chosen full file name and filter position
// here.
struct SaveDialogState
{
    std::string fileName;
    std::string filter;
    int filterIndex = 1;
    std::string defaultExt;
    std::string initialDir;
    bool promptOverwrite = true; // ask before an existing file is replaced
};

// A written report handed to the printer: the file with its text encoding
// (an encoding index 0 to 5), the title of the job, the font, the line
// spacing in points and the number of leading rows and columns repeated on
// every page.
struct PrintJob
{
    std::string fileName;
    int encoding = 2;
    std::string title;
    std::string fontName;
    int fontSize = 10;
    int lineSpace = 12;
    int reprow = 0;
    int repcol = 0;
};

// A written report handed to the report window: what it needs to show the
// file (which it reads and then deletes) and to make the same report again
// for another destination.
struct ScreenReport
{
    int contentType = 0;
    std::vector<int> values;
    int reprow = 0;
    int repcol = 0;
    std::string fileName;
    std::string title;
    int encoding = 2;
};

// The values of the upload connection dialog ("FTP Connect"), as the user
// typed them: the port is the number field's text.
struct FtpConnectValues
{
    std::string server;
    std::string port = "21";
    std::string remoteDir;
    std::string user;
    std::string password; // a secret: never logged or shown in the clear
    bool passive = false;
    bool sftp = false;

    bool operator==(const FtpConnectValues&) const = default;
};

// What the report dispatcher asks of the user and hands the written reports
// to: the print, save and mail dialogs and the printer, mail, report window
// and viewers behind them. The windows implement it with the real dialogs;
// a test implements it with answers of its own.
//
// Every dialog returns true for OK and false for Cancel. Nothing here throws.
class ReportFrontEnd
{
public:
    virtual ~ReportFrontEnd() = default;

    // The print dialog.
    virtual bool runPrintDialog() = 0;
    // A save dialog preset from dlg; on OK dlg holds the chosen file and
    // filter position.
    virtual bool runSaveDialog(SaveDialogState& dlg) = 0;
    // The mail dialog with subject as its subject; its list of formats ("Text",
    // "Html", "CSV", "Separated text", "Excel") and its attachment switch are
    // enabled only when freeFormat. formatIndex comes in as the position to
    // preselect (0 to 4) and goes out as the chosen one.
    virtual bool showEmailForm(const std::string& subject, bool freeFormat, int& formatIndex) = 0;
    // Sends the mail prepared in the mail dialog with the files attached
    // (none: the message alone); true when it was sent. The mail dialog
    // shows its own failures.
    virtual bool mailFile(const std::vector<std::string>& files) = 0;
    // Prints a written report file.
    virtual void printFile(const PrintJob& job) = 0;
    // Shows a written report in the report window, which reads and deletes
    // the file.
    virtual void showOnScreen(const ScreenReport& report) = 0;
    // Runs the writing of a report (job) under the front end's progress
    // display, to which the job reports its steps (ReportProgress); what the
    // display showed is gone when runReport returns. By default nothing is
    // shown.
    virtual void runReport(const std::function<void(ReportProgress&)>& job);

    // The question of the empty round-robin schemas, "Number of players:"
    // and "Number of copies:", each field preset with the text given; the
    // answers are left there. False for Cancel. Where no question can be
    // shown the presets stand.
    virtual bool askSchemaSize(std::string& players, std::string& copies)
    {
        (void)players;
        (void)copies;
        return true;
    }

    // The upload connection dialog over values (filled from the competition
    // by the caller); on "Connect" the values typed are left there and the
    // answer is true. Without such a dialog: false.
    virtual bool runFtpForm(FtpConnectValues& values)
    {
        (void)values;
        return false;
    }
    // The input dialog's password question (a masked field 120 wide) with
    // answer shown first; the typed text is left in answer. False for
    // Cancel, and where no question can be shown.
    virtual bool askPassword(const std::string& question, std::string& answer)
    {
        (void)question;
        (void)answer;
        return false;
    }

    // Starts a program with an argument list (never through a shell); false
    // when it could not be started.
    virtual bool startProgram(const std::string& program, const std::vector<std::string>& args);
    // Opens a text file in the first of the desktops' usual text editors
    // found in $PATH, else through openDocument.
    virtual bool openInTextEditor(const std::string& fileName);
    // Opens a file in the program the desktop associates with its type
    // (xdg-open).
    virtual bool openDocument(const std::string& fileName);
};
