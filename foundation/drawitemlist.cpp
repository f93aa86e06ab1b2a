/*
 * Builds a name-card layout one text line at a time: a line sets the card format, sets the font,
 * or is parsed as a drawing item and appended, so the items keep the order of their lines.
 */
#include "foundation/drawitemlist.h"

#include "foundation/textbasics.h"

void DrawItemList::clear()
{
    *this = DrawItemList();
}

void DrawItemList::processLine(const std::string& line)
{
    if (line.empty())
        return;
    const size_t semi = line.find(';');
    // Without a ';' semi is npos, and substr then takes the whole line.
    const std::string first = lowerAscii(trimmed(line.substr(0, semi)));
    const bool hasSecond = semi != std::string::npos;
    // The second field runs to the next ';' (a format line has two fields).
    const std::string second = hasSecond ? line.substr(semi + 1, line.find(';', semi + 1) - semi - 1) : "";
    if (first == "format") {
        if (!hasSecond)
            return;
        // The kind as written: 'format; small' is no kind.
        const std::string kind = lowerAscii(second);
        if (kind == "long") {
            format = LONG;
            ricap = 1;
        } else if (kind == "high") {
            format = HIGH;
            ricap = 1;
        } else if (kind == "small") {
            format = SMALL;
            ricap = 2;
        } else if (kind == "single") {
            format = SINGLE;
            ricap = 4;
        }
        return;
    }
    if (first == "font") {
        if (hasSecond)
            fontname = trimmed(second);
        return;
    }
    // The item parses the whole line itself, not the fields split off above.
    DrawItem item(line);
    if (item.itemType != DrawItem::INVALID)
        items.push_back(std::move(item));
}
