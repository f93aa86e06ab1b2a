#pragma once

#include <string>

// The findings of one rule check before pairing, shown to the user once:
// the first ten messages, one per line, then a line "....." and no more.
//
// Two layouts exist because the checks show them so. Separated (the FIDE-mode
// check): a line feed only between two shown messages. Fed (the pairing
// system and outside engine checks): a line feed is added for every message
// after the first, shown or not, so that "....." follows an empty line and
// each later message still adds a line feed.
class RuleMessages
{
public:
    enum class Layout
    {
        Separated,
        Fed
    };
    explicit RuleMessages(Layout layout);

    void add(const std::string& msg);
    int count() const
    {
        return m_count;
    }
    bool ok() const // nothing found
    {
        return m_count == 0;
    }
    const std::string& text() const
    {
        return m_text;
    }
    void clear();

    static constexpr int maxShown = 10;

private:
    Layout m_layout;
    int m_count = 0;
    std::string m_text;
};
