#pragma once

#include "reports/reportfrontend.h"

class Competition;

// The report front end of a run without windows (console script mode): no
// print, save or mail dialog can be shown, so each answers Cancel and those
// destinations make nothing; a report for the screen goes to the program's
// report window (ScreenReportForm: its console form writes the lines to the
// console), whose buttons repeat the report through this front end; viewers
// are started with an argument list (platform/launcher.h).
//
// The competition is not owned and must outlive the front end; the front end
// must outlive the report window's last repeat of a report it showed.
class ConsoleReportFrontEnd : public ReportFrontEnd
{
public:
    explicit ConsoleReportFrontEnd(Competition& comp);

    bool runPrintDialog() override;
    bool runSaveDialog(SaveDialogState& dlg) override;
    bool showEmailForm(const std::string& subject, bool freeFormat, int& formatIndex) override;
    bool mailFile(const std::vector<std::string>& files) override;
    void printFile(const PrintJob& job) override;
    void showOnScreen(const ScreenReport& report) override;

private:
    Competition& comp;
};
