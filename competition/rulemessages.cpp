/*
 * Joins messages into one text, counting even those it leaves out.
 */
#include "competition/rulemessages.h"

RuleMessages::RuleMessages(Layout layout)
    : m_layout(layout)
{
}

void RuleMessages::add(const std::string& msg)
{
    if (m_layout == Layout::Fed && !m_text.empty())
        m_text += '\n';
    ++m_count;
    if (m_count <= maxShown) {
        if (m_layout == Layout::Separated && !m_text.empty())
            m_text += '\n';
        m_text += msg;
    } else if (m_count == maxShown + 1) {
        // Only the eleventh message gets here, so the marker appears once.
        m_text += "\n.....";
    }
}

void RuleMessages::clear()
{
    // A leftover count would cut later messages short.
    m_count = 0;
    m_text.clear();
}
