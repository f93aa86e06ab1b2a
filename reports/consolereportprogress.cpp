/*
 * Redraws a single console line in place. A target arriving in showTarget only marks a line as
 * due, the next update writes it through writeLine, and the destructor blanks it.
 */
#include "reports/consolereportprogress.h"

#include "foundation/encodings.h"

#include <algorithm>
#include <ostream>
#include <utility>

ConsoleReportProgress::ConsoleReportProgress(std::ostream& out, std::function<int64_t()> clock)
    : DelayedReportProgress(std::move(clock))
    , m_out(out)
{
}

ConsoleReportProgress::~ConsoleReportProgress()
{
    if (m_lineLength == 0)
        return;
    m_out << std::string(m_lineLength, ' ') << '\r';
    m_out.flush();
}

void ConsoleReportProgress::showTarget(const std::string& caption, int target)
{
    m_caption = caption;
    m_target = target;
    m_lineDue = true;
}

void ConsoleReportProgress::update(const std::string&, int pos)
{
    if (m_lineDue || now() - m_lastLine >= lineEveryMs)
        writeLine(pos);
}

void ConsoleReportProgress::writeLine(int pos)
{
    const std::string line = m_caption + " " + std::to_string(pos) + "/" + std::to_string(m_target);
    // A shorter line than the last is padded, so nothing of that one stays.
    const size_t length = utf8Length(line);
    m_out << line << std::string(m_lineLength > length ? m_lineLength - length : 0, ' ') << '\r';
    m_out.flush();
    // The widest length so far is kept: after 12 characters and then 9, three blanks are added and
    // 12 stays, the width the destructor has to blank.
    m_lineLength = std::max(m_lineLength, length);
    m_lastLine = now();
    m_lineDue = false;
}
