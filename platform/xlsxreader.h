#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Reading the cell texts of an xlsx workbook (Office Open XML) on ZipArchive
// and expat: the sheets in workbook order, each with the text of every cell
// that holds a value, by row and column (both from 0). Styles, formulas,
// merged cells and everything else of the workbook are not read.
//
// A cell's text is what the sheet shows without its number format:
// - shared and inline strings as stored (rich text runs joined, phonetic runs
//   left out), a formula's string result as stored;
// - numbers as written in the sheet: a whole number keeps its digits exactly
//   (an 18-digit id survives), "1000.0" and "1E3" read as "1000", any other
//   number is its shortest decimal form ("0.5");
// - booleans as "TRUE" or "FALSE"; an error value as stored ("#N/A").
//
// Workbooks come from outside, so reading is bounded and refuses what a
// workbook never needs: every part is inflated up to kMaxPartBytes, a whole
// workbook holds at most kMaxCells cells, cell references beyond the
// format's grid are refused, and a part that declares a document type or an
// entity is refused before any entity is expanded (expat never loads an
// external entity or parameter entity, and keeps its amplification guard).
// Any such refusal, a missing part or damaged XML fails the whole read: the
// caller gets no sheets at all, never part of a workbook.
//
// Nothing here throws; failures are return values.
namespace platform {

struct XlsxSheetData
{
    std::string name;
    // One past the last row holding a cell (0: no rows).
    int rowCount = 0;
    std::map<std::pair<int, int>, std::string> cells; // (row, column) -> text

    // The text of the cell, "" when none is there.
    const std::string& text(int row, int column) const;
};

enum class XlsxReadStatus
{
    Ok,
    NotZip, // the file cannot be read or is no zip archive
    MissingPart, // the workbook, a sheet or the shared strings it names are not in the archive
    TooLarge, // a part inflates to more than kMaxPartBytes, or there are more than kMaxCells cells
    Damaged, // a part that does not inflate, damaged XML, a document type declared, a cell outside the grid
};

// The limits of a read (see above).
inline constexpr std::uint64_t kMaxPartBytes = 64u << 20;
inline constexpr std::size_t kMaxCells = 1'000'000;
// The grid of the format: rows and columns beyond are refused.
inline constexpr int kMaxRows = 1'048'576;
inline constexpr int kMaxColumns = 16'384;

// Reads the workbook at path into sheets (emptied first; left empty on any
// failure).
XlsxReadStatus readXlsx(const std::string& path, std::vector<XlsxSheetData>& sheets);

// The text of a number cell's value as written in the sheet (see above);
// the value itself when it is no number.
std::string xlsxNumberText(const std::string& value);

} // namespace platform
