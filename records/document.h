#pragma once

#include "foundation/lostletters.h"
#include "records/cellalignment.h"
#include "records/columnwidths.h"

#include <string>

// The output document the records write their report rows into: the rows of
// games, boards, absences and participants in round reports and player
// histories, the history lines, and the lines of a PGN export. The report
// subsystem implements it for its output kinds (text, HTML, RTF, ...); the
// records only call the operations below and never ask what kind of document
// they write to, except through doctype() for the layout escape commands.
//
// Cells: a cell is `width` characters wide and lines up its text as
// `alignment` says. An empty text gives an empty cell of that width. A text longer
// than the width is the document's business (the records never rely on it
// being cut).
//
// Tables: startTable/endTable enclose the rows of a table; a row is opened by
// startTableRow and closed by endTableRow, and cells are written only inside
// an open row. intablerow() tells whether a row is open, so that a writer
// that writes rows two records at a time can close the last one.
//
// Column widths: a document that lines its columns up makes every column
// that holds right-aligned or centred cells (numbers, scores, results) as
// wide as the widest of them, so a position of four digits in a column of
// three stays under its header. For a table started with startTable it
// keeps the rows until the table ends and measures them; a table whose
// rows grow with the players or games is started with startSizedTable and
// the widths its writer worked out, and written as it comes. Left-aligned
// cells (names and other texts) keep the width given: a longer text sticks
// out or, where the competition says so, is cut.
class Document
{
public:
    // The document type whose writeEscapeCmd writes the directive: a text
    // document for the layout program of printed reports.
    static constexpr int escapeTextDoctype = 6;

    virtual ~Document() = default;

    // The kind of output (escapeTextDoctype for the text document that takes
    // escape commands); the other values belong to the report subsystem.
    virtual int doctype() const = 0;
    // A table row is open.
    virtual bool intablerow() const = 0;

    // Finishes the document and closes its output; a file is complete only
    // after this. Called once; later calls do nothing.
    virtual void close() = 0;
    // The file written (empty for a document that writes no file).
    virtual std::string getFileName() const = 0;
    // What the file's encoding had no byte for (LostLetters); nothing for a
    // document that keeps every letter.
    virtual const LostLetters& lostLetters() const
    {
        static const LostLetters none;
        return none;
    }

    // A page named `name` (a sheet of a workbook; nothing in a text).
    virtual void startPage(const std::string& name) = 0;
    virtual void endPage() = 0;

    // Starts a table, with or without borders.
    virtual void startTable(bool border) = 0;
    // Starts a table whose writer knows how wide its columns get: `widths`
    // holds the widest right-aligned or centred text of each column that
    // the table will hold (ColumnWidths). Its rows are written as they come
    // instead of being kept until the table ends, each aligned cell as wide
    // as its column's widest text where that is wider than the cell asks
    // for. The same as startTable in a document that does not line up
    // columns.
    virtual void startSizedTable(bool border, const ColumnWidths& widths)
    {
        (void)widths;
        startTable(border);
    }
    virtual void endTable() = 0;
    virtual void startTableRow() = 0;
    virtual void endTableRow() = 0;
    // A whole row without cells (a gap between groups of rows).
    virtual void emptyTableRow() = 0;

    // One cell of `width` characters with `alignment`, in the open row.
    virtual void writeCell(const std::string& s, int width, CellAlignment alignment) = 0;
    // The same with an integer in plain decimal.
    virtual void writeIntCell(int i, int width, CellAlignment alignment) = 0;

    // Text without a line end (outside tables).
    virtual void writestring(const std::string& s) = 0;
    // One line of text (an empty text writes an empty line).
    virtual void writeline(const std::string& s) = 0;
    // A line break (used for extra space between rows in documents that take
    // no escape commands).
    virtual void writeBreak() = 0;
    // The end of a paragraph (a line end in text, an empty paragraph in a page).
    virtual void writeParEnd() = 0;
    // A layout directive for the text document of type escapeTextDoctype,
    // which writes it on a line of its own after a backslash; every other
    // document ignores it.
    virtual void writeEscapeCmd(const std::string& directive) = 0;
};
