#pragma once

#include "reports/documenttype.h"
#include "reports/reportdocument.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

struct CompOptions;
class FileWriter;

// The document of the five text kinds (DocumentType 1, 2, 3, 4 and 6): plain
// text in padded columns, an XHTML 1.0 page, CSV with ";", text separated by
// the caller's separator, and the printer's text with column directives.
//
// The file is a whole-file save: it appears, complete, when close runs; a
// document destroyed without close (a writer that failed) leaves the file as
// it was. Every document ends with one empty line (the printer relies on it).
//
// Cells of the column kinds (1, 4, 6) are padded to their width by alignment
// (left, right, centre with the blanks alternately before and after the
// text, none unpadded), widths counted in characters; a negative width counts
// as its absolute value; a longer text is kept whole unless the kind is 1 and
// the competition's truncateIfNess cuts it to the width. From the second cell
// of a row on the separator comes first. Kind 6 writes before each cell the
// directive "%<width>w%<l|r|c>" followed by "%b" for a table with borders, or
// "%t" alone when truncateIfNess is on.
//
// In the column kinds a table is written when it ends (startTable), so that
// its columns line up whatever the rows hold: the aligned cells of a column
// (the same position in their rows) are as wide as its widest right-aligned
// or centred cell, when that is wider than the width a cell asks for. A
// four-digit position stays under "Pos" and the rows below it; a name longer
// than its column still sticks out (or is cut, as above). Whatever else the
// writer puts into the table (a line, a break, a nesting marker) keeps its
// place among the rows. A table started with startSizedTable is written as
// it comes, its aligned cells as wide as the widths its writer worked out
// (the same rule, with the writer's widest texts for the measured ones).
//
// Safe forms: every text put into an XHTML page (cells, lines, strings, the
// title, the style sheet's name and the error markers) is escaped (&, <, >
// and "), so a participant's name never becomes markup; cell texts also get
// their blanks as "&#160;" (the page must stay XML, which has no "&nbsp;").
// A CSV field is trimmed; with the setting
// optimizeCsvForExcel every field but a right-aligned number is written as
// ="text" with its quotes doubled, which a spreadsheet program shows as that
// text. Otherwise a text that is no number and begins with =, +, - or @ gets
// a leading apostrophe, so it never becomes a formula. Then a field whose
// text holds the separator, a double quote or a line break is quoted as
// RFC 4180 does (quotes doubled). Lines and strings of CSV or separated text
// are fields of their own: those that start a line get the same apostrophe,
// and each is quoted by the same rule. A cell of separated text gets the
// apostrophe as a CSV field does and is quoted by the same rule after its
// padding (the blanks inside the quotes). In every kind but the page, a
// control character inside a cell or a line (a line break or tab in a name)
// is written as a blank, so no field adds a row or a cell; so is one inside
// a string of CSV or separated text. A string of the other kinds is written
// as it is: the result files of other programs come whole through it, line
// ends and all, and their writers keep their fields clean themselves.
class TextDocument : public ReportDocument
{
public:
    // Creates fn for type tp (1, 2, 3, 4 or 6) in the encoding enc (an
    // EncodingIndex). The separator is " " for type 1, ";" for type 3 and
    // psep otherwise. options: the competition whose truncateIfNess and style
    // sheet apply (null: neither). Reads the settings' optimizeCsvForExcel
    // and iso639code now. Type 2 writes the page head at once. Raises
    // FileError when the file cannot be created.
    TextDocument(const std::string& fn, int tp, const std::string& psep, int enc, const CompOptions* options = nullptr);
    ~TextDocument() override;

    void close() override;
    const LostLetters& lostLetters() const override;
    void startPage(const std::string& name) override;
    void endPage() override;
    void startTable(bool border) override;
    void startSizedTable(bool border, const ColumnWidths& widths) override;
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

    // The text of an XHTML cell: trimmed; "&#160;" when empty; otherwise
    // escaped with every blank as "&#160;".
    static std::string htmlstr(const std::string& s);
    // Text escaped for XHTML content and attribute values (&, <, >, ").
    static std::string htmlEscape(const std::string& s);
    // One CSV field as written (see the class comment).
    static std::string csvField(
        const std::string& s, CellAlignment alignment, bool optimizeForExcel, const std::string& sep);
    // s with an apostrophe before it when a spreadsheet program would read
    // it as a formula: it begins with =, +, - or @ and is no number (a lone
    // + or - is left alone).
    static std::string disarmFormula(const std::string& s);

protected:
    void docerr(const std::string& s) override;

private:
    // What the open table of a column kind holds until it ends, in the order
    // written: a cell (column from 0), or text as it is written (column -1),
    // either with a line end after it or not. The pieces' texts follow one
    // another in m_keptText. Both are kept in blocks (a deque), so a table of
    // thousands of rows takes little beyond its text: no string per cell and
    // no room held for growing.
    struct KeptPiece
    {
        uint32_t length = 0; // of its text
        int32_t column = -1;
        int32_t width = 0;
        CellAlignment alignment = CellAlignment::None;
        bool separated = false; // a cell after the first of its row
        bool border = false; // a cell of a table with borders
        bool lineEnd = false;
    };

    void writeHtmlHead(int enc, const std::string& stylesheet);
    // The width of a cell of `column` (from 0) that asks for `width`: a
    // left-aligned, right-aligned or centred cell is at least as wide as
    // the column's widest aligned text in `widest`.
    static int columnWidth(int width, CellAlignment alignment, int column, const std::vector<int>& widest);
    void openTable(bool border, bool keepRows);
    void writeColumnCell(std::string s, int width, CellAlignment alignment, bool separated, bool border);
    // Text as it stands, with a line end after it or not: into the open table
    // when it is kept, else into the file.
    void writeText(const std::string& text, bool lineEnd);
    // Appends a piece of the kept table with its text.
    void keep(const std::string& text, KeptPiece piece);
    // The kept table, each cell as wide as its column needs; then nothing is
    // kept any more.
    void writeKeptTable();
    // Free text as written at the current place (escaped in a page; in CSV
    // kept from becoming a formula at the start of a line).
    std::string freeText(const std::string& s) const;

    bool m_limitWidth = false;
    bool m_optimizeCsvForExcel = false;
    std::string m_language;
    std::unique_ptr<FileWriter> f;
    bool m_closed = false;
    bool m_lineStart = true; // nothing written yet on the current line
    bool m_keepRows = false; // the open table is written when it ends
    std::deque<KeptPiece> m_kept;
    std::deque<char> m_keptText;
    std::vector<int> m_widest; // per column of the kept table: its widest right-aligned or centred cell
    std::vector<int> m_sizedWidest; // per column of the open sized table: its writer's widest
};
