#include "reports/warningreport.h"

#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/infoform.h"

WarningReport::WarningReport(std::string totalText, std::string headerText, std::string firstWarning)
    : totalText(std::move(totalText))
    , headerText(std::move(headerText))
    , firstWarning(std::move(firstWarning))
{
}

WarningReport::~WarningReport()
{
    report();
}

void WarningReport::clear()
{
    m_messages.clear();
}

void WarningReport::addMessage(const std::string& msg)
{
    m_messages.push_back(msg);
}

void WarningReport::report()
{
    if (m_messages.empty())
        return;
    // The shown lines are built apart, so that a later report shows the
    // warnings once more and not the first and total lines twice.
    std::vector<std::string> shown;
    shown.reserve(m_messages.size() + 2);
    shown.push_back(firstWarning);
    shown.insert(shown.end(), m_messages.begin(), m_messages.end());
    shown.push_back(formatText(totalText, static_cast<int>(m_messages.size())));
    InfoForm->setContents(headerText, shown);
    if (DialogForm->showDialogForm) {
        InfoForm->display(480, 320);
        return;
    }
    // Console script mode shows no window: the warnings are lines of its
    // output, as the message dialog's are.
    std::string text;
    for (const std::string& line : shown)
        text += (text.empty() ? "" : "\n") + line;
    DialogForm->runWarning(text);
}

const std::vector<std::string>& WarningReport::messages() const
{
    return m_messages;
}
