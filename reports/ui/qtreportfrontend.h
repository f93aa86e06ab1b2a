#pragma once

#include "reports/reportfrontend.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Competition;
class QPrinter;
class QWidget;
class ScreenReportWindow;
class TScreenReportForm;

// The report front end of the windowed program: the print dialog chooses
// the printer (or a PDF file) on which the written reports are printed, with
// the hourglass up while a report prints; reports for the screen open in the
// report window, whose Print, File and Mail make the report again on the
// current competition; the save dialogs and the empty schemas' question are
// the shell's windows, handed in as hooks. Viewers are started with an
// argument list (platform/launcher.h).
//
// While it lives, its report window is the program's ScreenReportForm. The
// parent window outlives the front end; the current competition is read at
// each repeat of a report.
class QtReportFrontEnd : public ReportFrontEnd
{
public:
    using CurrentCompetition = std::function<Competition&()>;

    QtReportFrontEnd(CurrentCompetition current, QWidget* parent);
    ~QtReportFrontEnd() override;
    QtReportFrontEnd(const QtReportFrontEnd&) = delete;
    QtReportFrontEnd& operator=(const QtReportFrontEnd&) = delete;

    // The printer chosen last (at first the system's default printer).
    bool runPrintDialog() override;
    bool runSaveDialog(SaveDialogState& dlg) override;
    // The mail dialog through emailForm on the current competition; without
    // it says so through notAvailable and answers Cancel.
    bool showEmailForm(const std::string& subject, bool freeFormat, int& formatIndex) override;
    // Through mailSender; false without it.
    bool mailFile(const std::vector<std::string>& files) override;
    void printFile(const PrintJob& job) override;
    void showOnScreen(const ScreenReport& report) override;
    // Through runInProgress; without it the report shows no progress.
    void runReport(const std::function<void(ReportProgress&)>& job) override;
    // Two whole numbers asked through schemaQuestion; the presets stand
    // without it.
    bool askSchemaSize(std::string& players, std::string& copies) override;
    // The upload connection dialog and the password question through
    // ftpForm and passwordQuestion; without them: Cancel.
    bool runFtpForm(FtpConnectValues& values) override;
    bool askPassword(const std::string& question, std::string& answer) override;

    // --- hooks of the shell; each may be empty
    // The save dialogs (the report's and the report window's); empty: Cancel.
    std::function<bool(SaveDialogState&)> saveDialog;
    // The input window's question of two whole numbers, "Number of
    // players:" and "Number of copies:", preset and answered in the texts.
    std::function<bool(std::string& players, std::string& copies)> schemaQuestion;
    // The upload connection window over the values, and the input window's
    // password question (masked).
    std::function<bool(FtpConnectValues&)> ftpForm;
    std::function<bool(const std::string& question, std::string& answer)> passwordQuestion;
    // The mail dialog on competition c (showEmailForm's contract: the format
    // position preset in formatIndex, the chosen one left there); true on OK.
    std::function<bool(Competition& c, const std::string& subject, bool freeFormat, int& formatIndex)> emailForm;
    // Sends the mail prepared in that dialog with the files attached.
    std::function<bool(const std::vector<std::string>& files)> mailSender;
    // Tells that a destination's window is not available yet (its caption).
    std::function<void(const std::string& caption)> notAvailable;
    // Runs the writing of a report under the program's progress window
    // (ReportFrontEnd::runReport's contract).
    std::function<void(const std::function<void(ReportProgress&)>& job)> runInProgress;
    // The print dialog on the printer; empty: Qt's print dialog. Tests
    // answer it (a PDF file as printer) without a user.
    std::function<bool(QPrinter&)> printDialog;

    // The printer of the print dialog, kept from one print to the next.
    QPrinter& printer();
    ScreenReportWindow& screenWindow();
    // The pages the last print printed; -1 when it could not print.
    int lastPages = 0;

private:
    CurrentCompetition current;
    QWidget* parent;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<ScreenReportWindow> m_screen;
    TScreenReportForm* previousScreenForm;
};
