/*
 * Keeps a running maximum of text lengths for each column while a writer passes it the cells of a
 * table.
 */
#include "records/columnwidths.h"

#include "foundation/encodings.h"

#include <algorithm>

bool ColumnWidths::widens(CellAlignment alignment)
{
    // The alignments whose texts a document lines up by padding them.
    return alignment == CellAlignment::Right || alignment == CellAlignment::Centre;
}

void ColumnWidths::cell(size_t col, const std::string& text, CellAlignment alignment)
{
    // Tested here as well, so that characters are not counted for a text that widens nothing.
    if (widens(alignment))
        cell(col, static_cast<int>(utf8Length(text)), alignment);
}

void ColumnWidths::cell(size_t col, int length, CellAlignment alignment)
{
    if (!widens(alignment))
        return;
    // Column 4 on an empty list makes five entries, the skipped ones 0.
    if (m_widest.size() <= col)
        m_widest.resize(col + 1, 0);
    m_widest[col] = std::max(m_widest[col], length);
}

const std::vector<int>& ColumnWidths::widest() const
{
    return m_widest;
}
