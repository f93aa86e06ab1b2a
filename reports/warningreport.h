#pragma once

#include <string>
#include <vector>

// Collects the warnings raised while a result file is written and shows them
// together in the information window: a first line, the warnings, and a
// total line, under a caption; in console script mode (no message dialog
// shown) the same lines are written to the console as a warning of the
// message dialog. Owned by the writer that creates it; shows its warnings
// when destroyed (and whenever report is called), nothing when none were
// collected.
class WarningReport
{
public:
    // totalText: a format with one integer placeholder for the total line;
    // headerText: the window's caption; firstWarning: the line above the
    // warnings.
    WarningReport(std::string totalText, std::string headerText, std::string firstWarning);
    ~WarningReport(); // report()
    WarningReport(const WarningReport&) = delete;
    WarningReport& operator=(const WarningReport&) = delete;

    void clear();
    void addMessage(const std::string& msg);
    // With n warnings collected (n > 0): the information window shows the
    // first line, the warnings and the total line of n, 480 wide and 320
    // high (the console writes them). The warnings stay collected.
    void report();

    const std::vector<std::string>& messages() const;

private:
    std::vector<std::string> m_messages;
    std::string totalText;
    std::string headerText;
    std::string firstWarning;
};
