#pragma once

#include "platform/xlsxworkbook.h"
#include "reports/reportdocument.h"

#include <memory>
#include <string>

// The document that writes an xlsx workbook (DocumentType 5). The document
// operations move a cursor over the cells of the current sheet: a cell moves
// one column right, a row end or a line moves to the start of the next row, a
// page starts a new sheet. Right-aligned cells whose text reads as a number
// become numeric cells whose format keeps the decimals shown ("0" to
// "0.0000"); every other text is a text cell, never a formula.
//
// Column widths are in the workbook's units (pixels; see XlsxWorkbook): a
// cell of width w asks max(w, 3.6) * 7.25. The first two rows set a column's
// width; later rows only widen it. A sheet of one column narrower than 20
// gets 20 at the end of its page.
//
// The workbook lives in memory and is saved when close runs, as a whole-file
// save (nothing is written before; a document destroyed without close leaves
// the file as it was). Nesting errors are written into the next cell and
// counted as in every report document. close raises FileError when the file
// cannot be written.
class ExcelDocument : public ReportDocument
{
public:
    // The styles of the workbook, by index.
    enum Style
    {
        styleDefault = 0, // left, general
        styleLeft = 1,
        styleRight = 2,
        styleCentre = 3,
        styleNumber0 = 4, // right, "0"
        styleNumber1 = 5, // right, "0.0"
        styleNumber2 = 6, // right, "0.00"
        styleNumber3 = 7, // right, "0.000"
        styleNumber4 = 8, // right, "0.0000"
    };
    // Cursor moves.
    enum Move
    {
        moveNextColumn = 12,
        moveNextRow = 24, // column 0 of the next row
        moveTopLeft = 64,
    };

    // A workbook for fn. With multipage every startPage makes a sheet and
    // none exists before; without it one sheet is made now, named after the
    // file part of fn without its extension, and pages add none.
    ExcelDocument(const std::string& fn, bool multipage);
    ~ExcelDocument() override;

    void close() override;
    void startPage(const std::string& name) override;
    void endPage() override;
    void startTable(bool border) override;
    void endTable() override;
    void startTableRow() override;
    void endTableRow() override;
    void emptyTableRow() override;
    void writeCell(const std::string& s, int width, CellAlignment alignment) override;
    void writeIntCell(int i, int width, CellAlignment alignment) override;
    void writestring(const std::string& s) override;
    void writeline(const std::string& s) override;
    void writeBreak() override;
    void writeParEnd() override;
    void writeEscapeCmd(const std::string& directive) override;

    void move(int dest);

    // The workbook model (the Excel exchange freezes a header row through it)
    // and the cursor; sheetCount counts the sheets made.
    platform::XlsxWorkbook& workbook();
    int sheetCount() const;
    int xpos() const; // column, from 0
    int ypos() const; // row, from 0

    // A sheet title: every character that is no letter or digit becomes "_",
    // an "_" after another "_" is dropped, at most 30 characters are kept.
    static std::string sheetName(const std::string& name);
    // The style of a numeric cell from the decimals of its text: 4 for none
    // after the separator ("." or ","), 5 to 8 for 1, 2, 3, 4 or more; 2 when
    // the text holds a second separator.
    static int floatStyle(const std::string& s);

protected:
    void docerr(const std::string& s) override;

private:
    platform::XlsxSheet& currentSheet();
    platform::XlsxCell& currentCell();
    platform::XlsxCell& addExcelCell(int width, CellAlignment alignment);
    void createExcelCell(const std::string& s, int width, CellAlignment alignment);
    void createExcelIntCell(int i, int width, CellAlignment alignment);

    std::unique_ptr<platform::XlsxWorkbook> tz;
    int m_xpos = 0;
    int m_ypos = 0;
    int m_sheetCount = 0;
    bool m_multipage = false;
    bool m_closed = false;
};
