#pragma once

#include <cstdint>

// How a document's cell lines up its text (Document::writeCell). None is
// the empty cell a document writes for a row without cells of its own; it
// lines up nothing.
enum class CellAlignment : uint8_t
{
    None = 0,
    Left = 1,
    Right = 2,
    Centre = 3,
};

// The alignment of a column by its report width in the column tables: left
// for a negative width, else right.
inline CellAlignment widthAlignment(int reportWidth)
{
    return reportWidth < 0 ? CellAlignment::Left : CellAlignment::Right;
}
