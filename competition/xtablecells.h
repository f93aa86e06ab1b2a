#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// The cell texts of a square matrix of players (a cross table, a colour
// chart), kept by row with only the cells that were written: a cross table
// of n players holds a few cells per row, not n, so its memory follows the
// games. Reading a cell that was never written, or one outside the matrix,
// gives the empty text. Writing a row's cells in column order costs a
// constant each (a dense matrix may be filled so too).
class XTableCells
{
public:
    // One row for reading: xt[row][column].
    class Row
    {
    public:
        Row(const XTableCells& cells, size_t row)
            : m_cells(cells)
            , m_row(row)
        {
        }
        const std::string& operator[](size_t column) const
        {
            return m_cells.cell(m_row, column);
        }
        size_t size() const
        {
            return m_cells.size();
        }

    private:
        const XTableCells& m_cells;
        size_t m_row;
    };

    // n x n, every cell empty.
    void assign(size_t n);
    void clear();
    size_t size() const
    {
        return m_size;
    }
    bool empty() const
    {
        return m_size == 0;
    }
    // The cell to write; made empty on first use. Valid until the next
    // call of at() for the same row (other rows' cells stay put).
    // Precondition: row and column below size().
    std::string& at(size_t row, size_t column);
    const std::string& cell(size_t row, size_t column) const;
    Row operator[](size_t row) const
    {
        return Row(*this, row);
    }

private:
    size_t m_size = 0;
    // Per row its written cells, by column.
    std::vector<std::vector<std::pair<size_t, std::string>>> m_rows;
};
