/*
 * Connects report output to the desktop: print jobs share one printer, screen reports share one
 * window, and questions go to handlers that can be set from outside. Without a handler, saving,
 * mail, FTP and password requests count as refused, while printing and report runs have a
 * fallback. The window is also published through the global ScreenReportForm, so overlapping front
 * ends must be destroyed in reverse order, as each puts back the pointer it found.
 */
#include "reports/ui/qtreportfrontend.h"

#include "foundation/dialogform.h"
#include "foundation/fileerror.h"
#include "reports/reporter.h"
#include "reports/screenreportform.h"
#include "reports/ui/reportprinting.h"
#include "reports/ui/screenreportwindow.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <filesystem>
#include <system_error>

namespace {

// The hourglass while a report prints, put back however the print ends.
class WaitCursor
{
public:
    WaitCursor()
    {
        // Qt keeps override cursors on a stack, so each set needs exactly one restore; a copy of
        // this object would restore twice.
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitCursor()
    {
        QApplication::restoreOverrideCursor();
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

QtReportFrontEnd::QtReportFrontEnd(CurrentCompetition current, QWidget* parent)
    : current(std::move(current))
    , parent(parent)
    , m_screen(std::make_unique<ScreenReportWindow>(parent))
    , previousScreenForm(ScreenReportForm)
{
    // The member is looked up at each call, so a handler set after construction still reaches the
    // window.
    m_screen->saveDialog = [this](SaveDialogState& state) { return saveDialog && saveDialog(state); };
    ScreenReportForm = m_screen.get();
}

QtReportFrontEnd::~QtReportFrontEnd()
{
    // Another front end may have installed its own window since; its pointer is then left alone.
    if (ScreenReportForm == m_screen.get())
        ScreenReportForm = previousScreenForm;
}

QPrinter& QtReportFrontEnd::printer()
{
    // Made when first printed on: the system's printers are not asked at
    // start-up.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

ScreenReportWindow& QtReportFrontEnd::screenWindow()
{
    return *m_screen;
}

bool QtReportFrontEnd::runPrintDialog()
{
    if (printDialog)
        return printDialog(printer());
    // The dialog edits the same printer that printFile uses, so the user's choices carry over to
    // the job.
    QPrintDialog dialog(&printer(), parent);
    return dialog.exec() == QDialog::Accepted;
}

bool QtReportFrontEnd::runSaveDialog(SaveDialogState& dlg)
{
    return saveDialog && saveDialog(dlg);
}

bool QtReportFrontEnd::showEmailForm(const std::string& subject, bool freeFormat, int& formatIndex)
{
    if (emailForm)
        return emailForm(current(), subject, freeFormat, formatIndex);
    if (notAvailable)
        notAvailable("E-Mail");
    return false;
}

bool QtReportFrontEnd::mailFile(const std::vector<std::string>& files)
{
    return mailSender && mailSender(files);
}

void QtReportFrontEnd::printFile(const PrintJob& job)
{
    // The report's layout measures the paper itself, margins included.
    printer().setFullPage(true);
    const WaitCursor hourglass;
    lastPages = printReportFile(printer(), job);
}

void QtReportFrontEnd::showOnScreen(const ScreenReport& report)
{
    // The window's buttons make the report again through this front end.
    m_screen->setRepeater([this](int destination, int contentType, const std::vector<int>& values) {
        // The competition is asked for at each press, so a repeated report follows the one current
        // by then.
        Reporter::Report(current(), *this, destination, contentType, values);
    });
    try {
        m_screen->run(report.contentType, report.values, report.reprow, report.repcol, report.fileName, report.title,
            report.encoding);
    } catch (const FileError& e) {
        // The error ends here, so the clean-up below runs after a failed read too.
        DialogForm->runError(e.what());
    }
    // The window deletes the file it has read; one it could not read goes too.
    std::error_code ec;
    // With ec these calls report failure without throwing, and a file already gone is simply
    // skipped.
    if (std::filesystem::is_regular_file(report.fileName, ec))
        std::filesystem::remove(report.fileName, ec);
}

void QtReportFrontEnd::runReport(const std::function<void(ReportProgress&)>& job)
{
    if (runInProgress)
        runInProgress(job);
    else
        ReportFrontEnd::runReport(job);
}

bool QtReportFrontEnd::askSchemaSize(std::string& players, std::string& copies)
{
    // Unlike the other questions, a missing handler means yes: players and copies keep the
    // caller's values.
    return !schemaQuestion || schemaQuestion(players, copies);
}

bool QtReportFrontEnd::runFtpForm(FtpConnectValues& values)
{
    return ftpForm && ftpForm(values);
}

bool QtReportFrontEnd::askPassword(const std::string& question, std::string& answer)
{
    return passwordQuestion && passwordQuestion(question, answer);
}
