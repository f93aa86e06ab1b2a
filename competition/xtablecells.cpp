/*
 * Keeps each row as a list of its written cells sorted by column, which at() extends and cell()
 * searches by bisection.
 */
#include "competition/xtablecells.h"

#include <algorithm>

namespace {

const std::string kEmpty;

bool columnBefore(const std::pair<size_t, std::string>& c, size_t column)
{
    return c.first < column;
}

} // namespace

void XTableCells::assign(size_t n)
{
    m_rows.clear();
    m_rows.resize(n);
    m_size = n;
}

void XTableCells::clear()
{
    m_rows.clear();
    m_rows.shrink_to_fit();
    m_size = 0;
}

std::string& XTableCells::at(size_t row, size_t column)
{
    auto& cells = m_rows[row];
    // A column beyond the last written one is appended without a search. The row stays sorted,
    // which both bisections rely on.
    if (cells.empty() || cells.back().first < column) {
        cells.emplace_back(column, std::string());
        return cells.back().second;
    }
    auto it = std::lower_bound(cells.begin(), cells.end(), column, columnBefore);
    // With columns 2 and 5 written, asking for 4 finds 5 and inserts the new cell before it.
    if (it == cells.end() || it->first != column)
        it = cells.emplace(it, column, std::string());
    return it->second;
}

const std::string& XTableCells::cell(size_t row, size_t column) const
{
    if (row >= m_size)
        return kEmpty;
    const auto& cells = m_rows[row];
    auto it = std::lower_bound(cells.begin(), cells.end(), column, columnBefore);
    return it != cells.end() && it->first == column ? it->second : kEmpty;
}
