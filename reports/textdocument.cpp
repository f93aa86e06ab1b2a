#include "reports/textdocument.h"

#include "foundation/encodings.h"
#include "foundation/filewriter.h"
#include "foundation/settings.h"
#include "foundation/textbasics.h"
#include "foundation/tools.h"
#include "records/compoptions.h"
#include "reports/documenttype.h"

#include <algorithm>
#include <cstdlib>

namespace {

std::string separatorOf(int tp, const std::string& psep)
{
    if (tp == docText)
        return " ";
    if (tp == docCsv)
        return ";";
    return psep;
}

std::string filePart(const std::string& fn)
{
    const size_t slash = fn.find_last_of("/\\");
    return slash == std::string::npos ? fn : fn.substr(slash + 1);
}

// The first n characters (code points) of s.
std::string firstCodePoints(const std::string& s, int n)
{
    size_t pos = 0;
    for (int i = 0; i < n && pos < s.size(); ++i)
        nextUtf8(s, pos);
    return s.substr(0, pos);
}

std::string doubledQuotes(const std::string& s)
{
    std::string out;
    for (char c : s) {
        out += c;
        if (c == '"')
            out += '"';
    }
    return out;
}

// A field of CSV or separated text is quoted (as RFC 4180 does) when its text
// holds the separator, a double quote or a line break; else a reader splits it.
bool needsQuotes(const std::string& text, const std::string& sep)
{
    return text.find('"') != std::string::npos || text.find('\r') != std::string::npos
        || text.find('\n') != std::string::npos || (!sep.empty() && text.find(sep) != std::string::npos);
}

std::string csvQuoted(const std::string& field)
{
    return "\"" + doubledQuotes(field) + "\"";
}

// XML knows no named character entities beyond its own five: a non-breaking
// blank is written as its number, so XML tools read the page too.
const char* const kNoBreakSpace = "&#160;";

} // namespace

TextDocument::TextDocument(const std::string& fn, int tp, const std::string& psep, int enc, const CompOptions* options)
    : ReportDocument(tp, fn, separatorOf(tp, psep))
{
    m_cellcount = 0;
    f = std::make_unique<FileWriter>(fn, enc);
    m_limitWidth = options && options->truncateIfNess;
    m_optimizeCsvForExcel = theSettings->optimizeCsvForExcel;
    m_language = theSettings->iso639code;
    if (m_doctype == docXhtml)
        writeHtmlHead(enc, options ? options->stylesheet : std::string());
}

TextDocument::~TextDocument() = default;

void TextDocument::writeHtmlHead(int enc, const std::string& stylesheet)
{
    f->writeline("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                 "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">");
    const std::string lang = htmlEscape(m_language);
    f->writeline("<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"" + lang + "\" lang=\"" + lang + "\">");
    f->writeline("<head>");
    f->writeline("<title>" + htmlEscape(theTools.friendlyName(filePart(m_filename))) + "</title>");
    f->writeline(
        "<meta http-equiv=\"content-type\" content=\"text/html; charset=" + registeredEncodingName(enc) + "\"/>");
    if (!stylesheet.empty())
        f->writeline("<link rel=\"stylesheet\" href=\"" + htmlEscape(stylesheet) + "\" type=\"text/css\"/>");
    f->writeline("</head>");
    f->writeline("<body>");
}

void TextDocument::close()
{
    if (m_closed)
        return;
    m_closed = true;
    // A table the writer left open still belongs to the report.
    if (m_keepRows)
        writeKeptTable();
    if (m_doctype == docXhtml) {
        f->writeline("</body>");
        f->writeline("</html>");
    }
    f->writeline();
    f->finish();
    finishDocument();
}

const LostLetters& TextDocument::lostLetters() const
{
    return f->lostLetters();
}

void TextDocument::startPage(const std::string&)
{
}

void TextDocument::endPage()
{
}

void TextDocument::startTable(bool border)
{
    openTable(border, true);
}

void TextDocument::startSizedTable(bool border, const ColumnWidths& widths)
{
    openTable(border, false);
    if (m_doctype != docXhtml && m_doctype != docCsv && !m_keepRows)
        m_sizedWidest = widths.widest();
}

void TextDocument::openTable(bool border, bool keepRows)
{
    checkStartTable(border);
    if (m_doctype == docXhtml)
        f->writeline(std::string("<table border=\"") + (border ? "1" : "0") + "\">");
    // The columns of a page or of CSV need no widths.
    else if (keepRows && m_doctype != docCsv && !m_keepRows) {
        m_keepRows = true;
        m_widest.clear();
    }
}

void TextDocument::endTable()
{
    checkEndTable();
    if (m_doctype == docXhtml)
        f->writeline("</table>");
    if (m_keepRows)
        writeKeptTable();
    m_sizedWidest.clear();
}

int TextDocument::columnWidth(int width, CellAlignment alignment, int column, const std::vector<int>& widest)
{
    // An unpadded cell (no alignment) is no part of a column.
    if (alignment == CellAlignment::None)
        return width;
    if (column < 0 || size_t(column) >= widest.size())
        return width;
    return std::max(width, widest[size_t(column)]);
}

void TextDocument::writeKeptTable()
{
    m_keepRows = false;
    auto next = m_keptText.cbegin();
    for (const KeptPiece& piece : m_kept) {
        std::string text(next, next + piece.length);
        next += piece.length;
        if (piece.column < 0) {
            f->write(text);
        } else {
            const int width = columnWidth(piece.width, piece.alignment, piece.column, m_widest);
            writeColumnCell(std::move(text), width, piece.alignment, piece.separated, piece.border);
        }
        if (piece.lineEnd)
            f->writeline();
    }
    m_kept.clear();
    m_kept.shrink_to_fit();
    m_keptText.clear();
    m_keptText.shrink_to_fit();
    m_widest.clear();
}

void TextDocument::keep(const std::string& text, KeptPiece piece)
{
    m_keptText.insert(m_keptText.end(), text.begin(), text.end());
    piece.length = static_cast<uint32_t>(text.size());
    m_kept.push_back(piece);
}

void TextDocument::writeText(const std::string& text, bool lineEnd)
{
    if (m_keepRows) {
        KeptPiece piece;
        piece.lineEnd = lineEnd;
        keep(text, piece);
    } else if (lineEnd) {
        f->writeline(text);
    } else {
        f->write(text);
    }
}

void TextDocument::startTableRow()
{
    checkStartTableRow();
    if (m_doctype == docXhtml) {
        f->write("<tr>");
        m_lineStart = false;
    }
}

void TextDocument::endTableRow()
{
    checkEndTableRow();
    if (m_doctype == docXhtml)
        f->writeline("</tr>");
    else
        writeText("", true);
    m_lineStart = true;
}

void TextDocument::emptyTableRow()
{
    startTableRow();
    writeCell("", 1, CellAlignment::None);
    endTableRow();
}

void TextDocument::writeCell(const std::string& s, int width, CellAlignment alignment)
{
    ++m_cellcount;
    checkCell();
    m_lineStart = false;
    width = std::abs(width);
    if (m_doctype == docXhtml) {
        const char* align = alignment == CellAlignment::Left ? "left"
            : alignment == CellAlignment::Right              ? "right"
                                                             : "center";
        f->write(std::string("<td align=\"") + align + "\">" + htmlstr(s) + "</td>");
    } else if (m_doctype == docCsv) {
        if (m_cellcount > 1)
            f->write(m_sep);
        f->write(csvField(controlsAsBlanks(s), alignment, m_optimizeCsvForExcel, m_sep));
    } else if (m_keepRows) {
        // A line break or a tab inside a field would end the row or the cell.
        const std::string text = controlsAsBlanks(s);
        KeptPiece piece;
        piece.column = m_cellcount - 1;
        piece.width = width;
        piece.alignment = alignment;
        piece.separated = m_cellcount > 1;
        piece.border = m_useBorders;
        if (alignment == CellAlignment::Right || alignment == CellAlignment::Centre) {
            if (m_widest.size() <= size_t(piece.column))
                m_widest.resize(size_t(piece.column) + 1, 0);
            int& widest = m_widest[size_t(piece.column)];
            widest = std::max(widest, static_cast<int>(utf8Length(text)));
        }
        keep(text, piece);
    } else {
        width = columnWidth(width, alignment, m_cellcount - 1, m_sizedWidest);
        writeColumnCell(controlsAsBlanks(s), width, alignment, m_cellcount > 1, m_useBorders);
    }
}

void TextDocument::writeColumnCell(std::string s, int width, CellAlignment alignment, bool separated, bool border)
{
    const char* flags = "";
    if (m_doctype == docPrinting)
        flags = m_limitWidth ? "%t" : border ? "%b" : "";
    if (m_doctype == docText && m_limitWidth)
        s = firstCodePoints(s, width);
    if (separated)
        f->write(m_sep);
    const char* letter = alignment == CellAlignment::Right ? "r" : alignment == CellAlignment::Centre ? "c" : "l";
    if (m_doctype == docPrinting)
        f->write("%" + std::to_string(width) + "w%" + letter + std::string(flags));
    // A name is no formula in a spreadsheet that opens the file.
    if (m_doctype == docSeparated)
        s = disarmFormula(s);
    // The text decides (a blank separator is no reason to quote the padding);
    // the padding goes inside the quotes, so the field stays one field.
    const bool quote = m_doctype == docSeparated && needsQuotes(s, m_sep);
    const int len = static_cast<int>(utf8Length(s));
    const int blanks = width > len ? width - len : 0;
    if (alignment == CellAlignment::Left)
        s = s + std::string(blanks, ' ');
    else if (alignment == CellAlignment::Right)
        s = std::string(blanks, ' ') + s;
    else if (alignment == CellAlignment::Centre)
        s = std::string((blanks + 1) / 2, ' ') + s + std::string(blanks / 2, ' ');
    f->write(quote ? csvQuoted(s) : s);
}

void TextDocument::writeIntCell(int i, int width, CellAlignment alignment)
{
    writeCell(std::to_string(i), width, alignment);
}

std::string TextDocument::freeText(const std::string& text) const
{
    if (m_doctype == docXhtml)
        return htmlEscape(text);
    if (m_doctype != docCsv && m_doctype != docSeparated)
        return text;
    const std::string s = controlsAsBlanks(text);
    // A title line of CSV or separated text is a field of its own, written
    // by the cells' rule: a separator in the competition's name must not
    // open a cell, nor a leading = make it a formula.
    const std::string field = m_lineStart ? disarmFormula(s) : s;
    return needsQuotes(field, m_sep) ? csvQuoted(field) : field;
}

void TextDocument::writestring(const std::string& s)
{
    // The kinds that write a string as it stands take it without a copy:
    // the result files pass their whole text through here.
    if (m_doctype == docXhtml || m_doctype == docCsv || m_doctype == docSeparated)
        writeText(freeText(s), false);
    else if (m_keepRows)
        writeText(s, false);
    else
        f->write(s);
    if (!s.empty())
        m_lineStart = false;
}

void TextDocument::writeline(const std::string& s)
{
    checkLine();
    if (m_doctype == docXhtml)
        f->writeline(htmlEscape(s) + "<br/>");
    else
        writeText(freeText(controlsAsBlanks(s)), true); // one line stays one line
    m_lineStart = true;
}

void TextDocument::writeBreak()
{
    if (m_doctype != docXhtml)
        writeText("", true);
    else if (!m_intable)
        f->writeline("<br/>");
    else
        return;
    m_lineStart = true;
}

void TextDocument::writeParEnd()
{
    if (m_doctype != docXhtml)
        writeText("", true);
    else if (!m_intable)
        f->writeline("<p/>");
    else
        return;
    m_lineStart = true;
}

void TextDocument::writeEscapeCmd(const std::string& directive)
{
    if (m_doctype == docPrinting) {
        writeText("\\" + directive, true);
        m_lineStart = true;
    }
}

void TextDocument::docerr(const std::string& s)
{
    ++m_errcount;
    const std::string marker = "{### " + s + " ###}";
    if (m_doctype == docXhtml)
        f->write(htmlEscape(marker));
    else
        writeText(marker, false);
    m_lineStart = false;
}

std::string TextDocument::htmlEscape(const std::string& s)
{
    // XHTML is XML: besides the markup characters, the control characters
    // XML forbids would make the file ill-formed, so they become blanks.
    std::string out;
    out.reserve(s.size());
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c < 32 && c != '\t' && c != '\n' && c != '\r' ? ' ' : ch;
        }
    }
    return out;
}

std::string TextDocument::htmlstr(const std::string& s)
{
    const std::string t = trimmed(s);
    if (t.empty())
        return kNoBreakSpace;
    std::string out;
    for (char c : htmlEscape(t)) {
        if (c == ' ')
            out += kNoBreakSpace;
        else
            out += c;
    }
    return out;
}

std::string TextDocument::disarmFormula(const std::string& s)
{
    if (s.empty() || s == "+" || s == "-")
        return s;
    if (s[0] != '=' && s[0] != '+' && s[0] != '-' && s[0] != '@')
        return s;
    double value = 0;
    return theTools.testFloat(s, value) ? s : "'" + s;
}

std::string TextDocument::csvField(
    const std::string& s, CellAlignment alignment, bool optimizeForExcel, const std::string& sep)
{
    const std::string t = trimmed(s);
    double value = 0;
    const bool number = theTools.testFloat(t, value);
    std::string field;
    if (optimizeForExcel && !(alignment == CellAlignment::Right && number)) {
        // A formula that gives the text: the spreadsheet shows it as it is,
        // leading zeros and all.
        field = "=\"" + doubledQuotes(t) + "\"";
    } else {
        field = disarmFormula(t);
    }
    return needsQuotes(t, sep) ? csvQuoted(field) : field;
}
