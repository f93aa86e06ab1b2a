#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

// A workbook held in memory and saved as an xlsx file (Office Open XML) with
// libxlsxwriter: sheets of text and numeric cells, cell styles (horizontal
// alignment and number format) and column widths. Text cells are always
// written as strings, never as formulas, whatever they begin with.
//
// Units: a column width is in pixels; when saved it becomes Excel's width in
// characters of the default font, whose characters are 7 pixels wide with 5
// pixels of margin: (pixels - 5) / 7, at least 0.
// Columns and rows count from 0. Sheet titles are made valid for a workbook
// when saved: at most 31 characters, none of []:*?/\, and unique (a repeated
// title gets "_2", "_3", ...; an empty one "Sheet" and its number).
namespace platform {

enum class XlsxAlign
{
    General,
    Left,
    Right,
    Centre,
};

struct XlsxStyle
{
    XlsxAlign align = XlsxAlign::General;
    std::string numFormat; // empty: general
};

struct XlsxCell
{
    enum Type
    {
        Empty,
        Text,
        Number,
    };
    Type type = Empty;
    std::string text; // the text of a text cell (UTF-8)
    double number = 0; // the value of a numeric cell
    int style = 0; // index into the workbook's styles
};

class XlsxSheet
{
public:
    std::string title;

    int columnCount() const;
    void setColumnCount(int n); // new columns: width 0 (the default), no auto-fit
    int rowCount() const;
    void setRowCount(int n);
    double columnWidth(int col) const; // 0 for a column not there
    void setColumnWidth(int col, double width); // grows the columns to col + 1
    bool autoFit(int col) const;
    void setAutoFit(int col, bool on);

    // The cell at (col, row), made empty when not there yet (the counts grow
    // to hold it).
    XlsxCell& cell(int col, int row);
    // The cell at (col, row), null when none was made.
    const XlsxCell* findCell(int col, int row) const;

    // The freeze of the top rows (0: none), for a header row.
    int frozenRows = 0;

private:
    friend class XlsxWorkbook;
    std::vector<double> widths;
    std::vector<bool> autofit;
    int rows = 0;
    std::map<std::pair<int, int>, XlsxCell> cells; // (row, col)
};

class XlsxWorkbook
{
public:
    XlsxWorkbook();
    ~XlsxWorkbook();
    XlsxWorkbook(const XlsxWorkbook&) = delete;
    XlsxWorkbook& operator=(const XlsxWorkbook&) = delete;

    std::vector<XlsxStyle> styles; // style 0 exists from the start (general)

    int sheetCount() const;
    void setSheetCount(int n); // new sheets are empty and untitled; fewer drops the last ones
    XlsxSheet& sheet(int i);
    const XlsxSheet& sheet(int i) const;

    // Writes the workbook to fn as a whole-file save: a new file beside fn
    // renamed onto it when complete, so fn keeps its old content on failure.
    // Returns true on success; else false with a text that names the cause.
    bool save(const std::string& fn, std::string& error) const;

private:
    std::vector<XlsxSheet> sheets;
};

} // namespace platform
