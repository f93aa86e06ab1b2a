/*
 * Refuses dialogs and mail with a plain false and ignores print jobs, so only showOnScreen does
 * work, handing a finished report file to the global ScreenReportForm.
 */
#include "reports/consolereportfrontend.h"

#include "reports/reporter.h"
#include "reports/screenreportform.h"

#include <filesystem>
#include <system_error>

ConsoleReportFrontEnd::ConsoleReportFrontEnd(Competition& c)
    : comp(c)
{
}

bool ConsoleReportFrontEnd::runPrintDialog()
{
    return false;
}

bool ConsoleReportFrontEnd::runSaveDialog(SaveDialogState&)
{
    return false;
}

bool ConsoleReportFrontEnd::showEmailForm(const std::string&, bool, int&)
{
    return false;
}

bool ConsoleReportFrontEnd::mailFile(const std::vector<std::string>&)
{
    return false;
}

void ConsoleReportFrontEnd::printFile(const PrintJob&)
{
}

void ConsoleReportFrontEnd::showOnScreen(const ScreenReport& report)
{
    // Set before run, so a repeat asked for while the window runs comes back here; the lambda
    // captures this, not report, whose lifetime is the caller's.
    ScreenReportForm->setRepeater([this](int destination, int contentType, const std::vector<int>& values) {
        Reporter::Report(comp, *this, destination, contentType, values);
    });
    ScreenReportForm->run(report.contentType, report.values, report.reprow, report.repcol, report.fileName,
        report.title, report.encoding);
    // The window deletes the file it has read; one it could not read goes too.
    std::error_code ec;
    // With ec, a failed check or removal is ignored instead of throwing.
    if (std::filesystem::is_regular_file(report.fileName, ec))
        std::filesystem::remove(report.fileName, ec);
}
