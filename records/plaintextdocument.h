#pragma once

#include "records/document.h"

#include <string>
#include <vector>

// A Document that keeps what is written as plain text in memory: the records'
// own document for tests and for simple text output until the report
// subsystem gives the real ones.
//
// Layout: every line written and every table row is one line of text. A row's
// cells are padded to their width (counted in characters, not bytes) by their
// alignment (centred puts the odd blank on the right) and joined by one blank;
// a longer text is kept whole. An empty row is an empty line, a break is an
// empty line, and an escape command becomes a line "\" + directive when the
// document's type is escapeTextDoctype and nothing otherwise. Tables leave no
// trace of their own. Text written by writestring starts the next line (it is
// a line of its own when a row, a break or the end comes first); a paragraph
// end is a break; pages, close and the file name mean nothing here.
//
// Besides the text, the cells of every row are kept as written (text, width,
// alignment) so that a test can look at one cell without parsing the layout.
class PlainTextDocument : public Document
{
public:
    struct Cell
    {
        std::string text;
        int width = 0;
        CellAlignment alignment = CellAlignment::Left;
        bool operator==(const Cell&) const = default;
    };
    // One line of the document: rowCells is empty for a plain line, and for
    // a table row holds its cells (isRow tells an empty row from a line).
    struct Line
    {
        std::string text;
        bool isRow = false;
        std::vector<Cell> rowCells;
    };

    explicit PlainTextDocument(int doctype = 0);

    int doctype() const override;
    bool intablerow() const override;
    void close() override;
    std::string getFileName() const override;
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

    // The lines written so far; a row still open and text of writestring
    // not yet ended by a line are not among them.
    const std::vector<Line>& lines() const;
    // The lines joined by "\n", each ending with one.
    std::string text() const;
    // The table rows only, in order.
    std::vector<std::vector<Cell>> rows() const;
    // Number of tables started and ended (a test checks they pair up).
    int tablesStarted() const;
    int tablesEnded() const;

    // A cell's text as laid out: padded to width by alignment.
    static std::string layoutCell(const Cell& c);

private:
    int m_doctype;
    bool m_inRow = false;
    int m_tablesStarted = 0;
    int m_tablesEnded = 0;
    std::vector<Cell> m_row;
    std::vector<Line> m_lines;
    std::string m_pending; // writestring text waiting for its line
};
