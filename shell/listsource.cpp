#include "shell/listsource.h"

#include "foundation/textbasics.h"

int rowToShow(int top, int visible, int idx, int count)
{
    if (idx < 0 || idx >= count)
        return -1;
    const int last = top + visible - 1;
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
