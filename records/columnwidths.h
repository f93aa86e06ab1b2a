#pragma once

#include "records/cellalignment.h"

#include <cstddef>
#include <string>
#include <vector>

// What a writer that streams a table (Document::startSizedTable) works out
// before its first row: for each column (a cell's place in its row, counted
// from 0) the widest right-aligned or centred text the table will hold
// there, in characters. A document that lines its columns up widens every
// aligned cell of such a column to it, as it would measure a table it keeps
// whole, so the writer counts exactly what a kept table would: every row,
// its header rows too. Left-aligned and unaligned texts count for nothing
// (they keep their width), and neither do the widths the cells ask for.
class ColumnWidths
{
public:
    // A cell of column col: a right-aligned or centred text widens the
    // column to its length.
    void cell(size_t col, const std::string& text, CellAlignment alignment);
    // The same for a text of `length` characters.
    void cell(size_t col, int length, CellAlignment alignment);

    // Whether a text of this alignment widens its column: right or centre;
    // a writer need not make the other texts to size a table.
    static bool widens(CellAlignment alignment);

    // The widest text of each column from 0; columns beyond its end hold no
    // aligned text.
    const std::vector<int>& widest() const;

private:
    std::vector<int> m_widest;
};
