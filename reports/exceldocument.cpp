/*
 * Turns document operations into cells of an in-memory workbook, with m_xpos and m_ypos as the
 * cursor the writers share. Text and integers go through addExcelCell, which grows the sheet, sets
 * width and style and returns the cell to fill; the writer then advances the cursor with move.
 * Output lands on the sheet made last. close has to be the final step, since it saves the workbook
 * and then releases it.
 */
#include "reports/exceldocument.h"

#include "foundation/encodings.h"
#include "foundation/fileerror.h"
#include "foundation/tools.h"
#include "reports/documenttype.h"

#include <algorithm>
#include <cstdlib>

namespace {

std::string filePartWithoutExtension(const std::string& fn)
{
    const std::string stem = theTools.stripExt(fn);
    const size_t slash = stem.find_last_of("/\\");
    return slash == std::string::npos ? stem : stem.substr(slash + 1);
}

} // namespace

ExcelDocument::ExcelDocument(const std::string& fn, bool multipage)
    : ReportDocument(docExcel, fn, std::string())
    , tz(std::make_unique<platform::XlsxWorkbook>())
    , m_multipage(multipage)
{
    using platform::XlsxAlign;
    // Style 0 is the workbook's own; 1 to 8 begin as copies of it.
    tz->styles.resize(9, tz->styles[0]);
    tz->styles[styleDefault].align = XlsxAlign::Left;
    tz->styles[styleLeft].align = XlsxAlign::Left;
    tz->styles[styleRight].align = XlsxAlign::Right;
    tz->styles[styleCentre].align = XlsxAlign::Centre;
    const char* formats[] = { "0", "0.0", "0.00", "0.000", "0.0000" };
    // Relies on styleNumber0 to styleNumber4 being consecutive and in the order of formats;
    // floatStyle adds the number of decimals to styleNumber0 in the same way.
    for (int k = 0; k < 5; ++k) {
        tz->styles[styleNumber0 + k].align = XlsxAlign::Right;
        tz->styles[styleNumber0 + k].numFormat = formats[k];
    }
    if (!m_multipage)
        startPage(filePartWithoutExtension(fn));
}

ExcelDocument::~ExcelDocument() = default;

void ExcelDocument::close()
{
    if (m_closed)
        return;
    // Set before the save, so that after a failed one a second close returns at once and does not
    // reach the released workbook.
    m_closed = true;
    // The constructor opened the single sheet, so its page is ended here; in a multipage workbook
    // ending pages is left to the caller.
    if (!m_multipage && m_sheetCount > 0)
        endPage();
    std::string error;
    const bool saved = tz->save(m_filename, error);
    tz.reset();
    finishDocument();
    // Raised last, when the workbook is released and finishDocument has run, so a failed save
    // leaves the object in the same state as a good one.
    if (!saved)
        throw FileError(error);
}

void ExcelDocument::startPage(const std::string& name)
{
    // A single-sheet document keeps its one sheet for every page.
    if (!m_multipage && m_sheetCount > 0)
        return;
    tz->setSheetCount(m_sheetCount + 1);
    // Until it is incremented, the old count is the index of the new sheet.
    tz->sheet(m_sheetCount).title = sheetName(name);
    ++m_sheetCount;
    move(moveTopLeft);
}

void ExcelDocument::endPage()
{
    writeParEnd();
    if (m_sheetCount == 0)
        return;
    platform::XlsxSheet& sheet = currentSheet();
    const double minimum = 20;
    if (sheet.columnCount() == 1 && sheet.columnWidth(0) < minimum)
        sheet.setColumnWidth(0, minimum);
}

void ExcelDocument::startTable(bool border)
{
    checkStartTable(border);
    // Text left in the current row by writestring would otherwise push the table's first row to
    // the right.
    if (m_xpos > 0)
        move(moveNextRow);
}

void ExcelDocument::endTable()
{
    checkEndTable();
}

void ExcelDocument::startTableRow()
{
    checkStartTableRow();
}

void ExcelDocument::endTableRow()
{
    checkEndTableRow();
    move(moveNextRow);
}

void ExcelDocument::emptyTableRow()
{
    startTableRow();
    writeCell("", 1, CellAlignment::None);
    endTableRow();
}

void ExcelDocument::writeCell(const std::string& s, int width, CellAlignment alignment)
{
    ++m_cellcount;
    checkCell();
    createExcelCell(s, width, alignment);
    move(moveNextColumn);
}

void ExcelDocument::writeIntCell(int i, int width, CellAlignment alignment)
{
    ++m_cellcount;
    checkCell();
    createExcelIntCell(i, width, alignment);
    move(moveNextColumn);
}

void ExcelDocument::writestring(const std::string& s)
{
    // Width 2 is below the floor of 3.6, so free text asks for 26.1 units (3.6 * 7.25) however
    // long it is.
    createExcelCell(s, 2, CellAlignment::Left);
    move(moveNextColumn);
}

void ExcelDocument::writeline(const std::string& s)
{
    checkLine();
    if (m_xpos > 0)
        move(moveNextRow);
    createExcelCell(s, 2, CellAlignment::Left);
    move(moveNextRow);
}

void ExcelDocument::writeBreak()
{
    move(moveNextRow);
}

void ExcelDocument::writeParEnd()
{
    move(moveNextRow);
}

void ExcelDocument::writeEscapeCmd(const std::string&)
{
}

void ExcelDocument::move(int dest)
{
    switch (dest) {
    case moveNextColumn:
        ++m_xpos;
        break;
    case moveNextRow:
        m_xpos = 0;
        ++m_ypos;
        break;
    case moveTopLeft:
        m_xpos = 0;
        m_ypos = 0;
        break;
    default:
        break;
    }
}

platform::XlsxWorkbook& ExcelDocument::workbook()
{
    // Must not be called after close, which has reset the pointer.
    return *tz;
}

int ExcelDocument::sheetCount() const
{
    return m_sheetCount;
}

int ExcelDocument::xpos() const
{
    return m_xpos;
}

int ExcelDocument::ypos() const
{
    return m_ypos;
}

std::string ExcelDocument::sheetName(const std::string& name)
{
    std::string out;
    int count = 0;
    size_t pos = 0;
    // The limit counts characters, not bytes, and a run of other characters takes one place: "Open
    // A - B" becomes "Open_A_B".
    while (pos < name.size() && count < 30) {
        const size_t start = pos;
        const char32_t c = nextUtf8(name, pos);
        if (theTools.isLetterOrDigit(c)) {
            out.append(name, start, pos - start);
            ++count;
        } else if (out.empty() || out.back() != '_') {
            out += '_';
            ++count;
        }
    }
    return out;
}

int ExcelDocument::floatStyle(const std::string& s)
{
    int separators = 0;
    int decimals = 0;
    for (char c : s) {
        if (c == '.' || c == ',')
            ++separators;
        else if (separators == 1 && c >= '0' && c <= '9')
            ++decimals;
    }
    if (separators > 1)
        return styleRight;
    // "1,25" has two decimals and gives style 6 ("0.00"); more than four share the last format.
    return styleNumber0 + std::min(decimals, 4);
}

void ExcelDocument::docerr(const std::string& s)
{
    ++m_errcount;
    // writestring runs no nesting check, so an error reported from within a check cannot set off
    // another.
    writestring("{### " + s + " ###}");
}

platform::XlsxSheet& ExcelDocument::currentSheet()
{
    // Writing before any page of a multipage workbook still has a sheet to land on.
    if (m_sheetCount == 0) {
        // This sheet gets no title here, and a later startPage adds a second sheet rather than
        // naming this one.
        tz->setSheetCount(1);
        m_sheetCount = 1;
    }
    return tz->sheet(m_sheetCount - 1);
}

platform::XlsxCell& ExcelDocument::currentCell()
{
    return currentSheet().cell(m_xpos, m_ypos);
}

platform::XlsxCell& ExcelDocument::addExcelCell(int width, CellAlignment alignment)
{
    platform::XlsxSheet& sheet = currentSheet();
    // A negative width (a left-aligned column of a layout table) is as wide
    // as its positive, as in the text documents.
    const double w = std::max(static_cast<double>(std::abs(width)), 3.6) * 7.25;
    if (sheet.columnCount() <= m_xpos) {
        sheet.setColumnCount(m_xpos + 1);
        sheet.setAutoFit(m_xpos, true);
        sheet.setColumnWidth(m_xpos, w);
    }
    // In rows 0 and 1 a narrower cell wins too: width 10 and then 5 leaves 36.25, not 72.5. From
    // row 2 on the column can only grow.
    if (sheet.columnWidth(m_xpos) < w || m_ypos <= 1)
        sheet.setColumnWidth(m_xpos, w);
    // Rows and columns are grown before currentCell asks for the cell, so its position lies within
    // the sheet's counts.
    if (sheet.rowCount() <= m_ypos)
        sheet.setRowCount(m_ypos + 1);
    platform::XlsxCell& cell = currentCell();
    cell.style = alignment == CellAlignment::Right ? styleRight
        : alignment == CellAlignment::Centre       ? styleCentre
                                                   : styleLeft;
    return cell;
}

void ExcelDocument::createExcelCell(const std::string& s, int width, CellAlignment alignment)
{
    platform::XlsxCell& cell = addExcelCell(width, alignment);
    cell.type = platform::XlsxCell::Text;
    cell.text = s;
    double value = 0;
    // Only right-aligned text is tried as a number, so "2024" in a left-aligned column stays text.
    if (alignment == CellAlignment::Right && theTools.testFloat(s, value)) {
        cell.type = platform::XlsxCell::Number;
        cell.number = value;
        cell.style = floatStyle(s);
    }
}

void ExcelDocument::createExcelIntCell(int i, int width, CellAlignment alignment)
{
    // Numeric whatever the alignment, unlike a text cell, and the style follows the alignment, so
    // a centred integer stays centred.
    platform::XlsxCell& cell = addExcelCell(width, alignment);
    cell.type = platform::XlsxCell::Number;
    cell.number = i;
    cell.text.clear();
}
