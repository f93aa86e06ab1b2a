/*
 * Helpers for list controls: sample texts for measuring widths, the row to bring into view, and a
 * list written out as text with a caption line first.
 */
#include "shell/listsource.h"

#include "foundation/encodings.h"
#include "foundation/textbasics.h"

#include <algorithm>

std::string widestNumber(int count)
{
    return std::to_string(std::max(count, 1));
}

std::string longestText(const std::vector<std::string>& texts)
{
    std::string longest;
    size_t length = 0;
    for (const std::string& t : texts) {
        const size_t n = utf8Length(t);
        // The strict comparison keeps the first of equally long texts.
        if (n > length) {
            longest = t;
            length = n;
        }
    }
    return longest;
}

int rowToShow(int top, int visible, int idx, int count)
{
    if (idx < 0 || idx >= count)
        return -1;
    const int last = top + visible - 1;
    // With top 10, 5 visible and idx 12, the result is 14 when count is 20, but 12 when count is
    // 14, as row 14 does not exist.
    if (top >= 0 && visible > 0 && idx >= top && idx <= last && last < count)
        return last;
    return idx;
}

std::string listText(const ListSource& list, const std::string& sep)
{
    const std::vector<ListColumn>& columns = list.columns();
    std::string text;
    for (std::size_t c = 0; c < columns.size(); ++c)
        text += (c == 0 ? "" : sep) + columns[c].caption;
    text += kPlatformLineEnd;
    for (int row = 0; row < list.rowCount(); ++row) {
        for (std::size_t c = 0; c < columns.size(); ++c)
            text += (c == 0 ? "" : sep) + list.cell(row, int(c));
        text += kPlatformLineEnd;
    }
    return text;
}
