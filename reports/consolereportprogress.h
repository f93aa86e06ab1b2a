#pragma once

#include "reports/reportprogress.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

// The console form of a report's progress, for script mode: once the report
// has run for a second, the line "<caption> <step>/<target>" and a carriage
// return, written again at most every 250 ms; when the report has ended (the
// object goes), blanks over that line and a carriage return, so that the
// next output starts on a clean line.
class ConsoleReportProgress : public DelayedReportProgress
{
public:
    static constexpr int64_t lineEveryMs = 250;

    // out: where the line goes (not owned; it must outlive this object).
    explicit ConsoleReportProgress(std::ostream& out, std::function<int64_t()> clock = {});
    ~ConsoleReportProgress() override;
    ConsoleReportProgress(const ConsoleReportProgress&) = delete;
    ConsoleReportProgress& operator=(const ConsoleReportProgress&) = delete;

protected:
    void showTarget(const std::string& caption, int target) override;
    void update(const std::string& msg, int pos) override;

private:
    void writeLine(int pos);

    std::ostream& m_out;
    std::string m_caption;
    int m_target = 0;
    int64_t m_lastLine = 0;
    bool m_lineDue = false; // a new target: the next step writes the line
    size_t m_lineLength = 0; // of the line on the console; 0: none
};
