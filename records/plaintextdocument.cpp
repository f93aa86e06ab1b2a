/*
 * Collects text and table rows as finished lines in one list, where a row keeps its cells beside
 * its laid-out text. Cells gather in m_row until the row ends, and loose text gathers in m_pending
 * until a line ends it. Writing text closes an open row and starting a row ends waiting text, so
 * the two are never both in progress and the lines keep the order of the calls.
 */
#include "records/plaintextdocument.h"

#include "foundation/encodings.h"

PlainTextDocument::PlainTextDocument(int doctype)
    : m_doctype(doctype)
{
}

int PlainTextDocument::doctype() const
{
    return m_doctype;
}

bool PlainTextDocument::intablerow() const
{
    return m_inRow;
}

void PlainTextDocument::close()
{
}

std::string PlainTextDocument::getFileName() const
{
    return {};
}

void PlainTextDocument::startPage(const std::string&)
{
}

void PlainTextDocument::endPage()
{
}

void PlainTextDocument::startTable(bool)
{
    ++m_tablesStarted;
}

void PlainTextDocument::endTable()
{
    // A row left open by a careless writer still belongs to the output.
    if (m_inRow)
        endTableRow();
    ++m_tablesEnded;
}

void PlainTextDocument::startTableRow()
{
    if (m_inRow)
        endTableRow();
    // Done before m_inRow is set, since writeline would otherwise end the new row at once and
    // leave an empty one.
    if (!m_pending.empty())
        writeline("");
    m_inRow = true;
    m_row.clear();
}

void PlainTextDocument::endTableRow()
{
    if (!m_inRow)
        return;
    Line line;
    line.isRow = true;
    line.rowCells = std::move(m_row);
    for (size_t i = 0; i < line.rowCells.size(); ++i) {
        if (i > 0)
            line.text += ' ';
        line.text += layoutCell(line.rowCells[i]);
    }
    m_lines.push_back(std::move(line));
    // A moved-from vector has no guaranteed content, so it is cleared explicitly.
    m_row.clear();
    m_inRow = false;
}

void PlainTextDocument::emptyTableRow()
{
    if (m_inRow)
        endTableRow();
    if (!m_pending.empty())
        writeline("");
    Line line;
    line.isRow = true;
    // No row is left open, so a cell written next starts a row of its own.
    m_lines.push_back(std::move(line));
}

void PlainTextDocument::writeCell(const std::string& s, int width, CellAlignment alignment)
{
    // A cell outside a row opens one rather than being lost.
    if (!m_inRow)
        startTableRow();
    m_row.push_back(Cell { s, width, alignment });
}

void PlainTextDocument::writeIntCell(int i, int width, CellAlignment alignment)
{
    writeCell(std::to_string(i), width, alignment);
}

void PlainTextDocument::writestring(const std::string& s)
{
    if (m_inRow)
        endTableRow();
    m_pending += s;
}

void PlainTextDocument::writeline(const std::string& s)
{
    if (m_inRow)
        endTableRow();
    // The waiting text comes first: writestring "a", writestring "b" and writeline "c" give the
    // single line "abc".
    m_lines.push_back(Line { m_pending + s, false, {} });
    m_pending.clear();
}

void PlainTextDocument::writeBreak()
{
    writeline("");
}

void PlainTextDocument::writeParEnd()
{
    writeBreak();
}

void PlainTextDocument::writeEscapeCmd(const std::string& directive)
{
    if (m_doctype == escapeTextDoctype)
        writeline("\\" + directive);
}

const std::vector<PlainTextDocument::Line>& PlainTextDocument::lines() const
{
    return m_lines;
}

std::string PlainTextDocument::text() const
{
    std::string out;
    for (const Line& l : m_lines)
        out += l.text + "\n";
    return out;
}

std::vector<std::vector<PlainTextDocument::Cell>> PlainTextDocument::rows() const
{
    std::vector<std::vector<Cell>> out;
    for (const Line& l : m_lines)
        if (l.isRow)
            out.push_back(l.rowCells);
    return out;
}

int PlainTextDocument::tablesStarted() const
{
    return m_tablesStarted;
}

int PlainTextDocument::tablesEnded() const
{
    return m_tablesEnded;
}

std::string PlainTextDocument::layoutCell(const Cell& c)
{
    const int len = static_cast<int>(utf8Length(c.text));
    // Never below 0, because a negative count would become a huge size in the string constructor.
    const int free = c.width > len ? c.width - len : 0;
    if (c.alignment == CellAlignment::Right)
        return std::string(free, ' ') + c.text;
    // With width 8 and a text of 3 characters 5 blanks are free: 2 go to the left and 3 to the
    // right.
    if (c.alignment == CellAlignment::Centre)
        return std::string(free / 2, ' ') + c.text + std::string(free - free / 2, ' ');
    return c.text + std::string(free, ' ');
}
