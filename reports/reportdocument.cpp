/*
 * Holds the table state and the busy cursor that all concrete documents share. The table, row,
 * cell and line operations first pass through the check methods, which hand each breach to docerr
 * and then set the state as if the nesting were right, so writing goes on. The cursor turns busy
 * on construction and comes back in finishDocument, or in the destructor when a document is
 * dropped unclosed.
 */
#include "reports/reportdocument.h"

#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"

DocumentCursor*& documentCursor()
{
    static DocumentCursor* cursor = nullptr;
    return cursor;
}

ReportDocument::ReportDocument(int doctype, const std::string& filename, const std::string& sep)
    : m_doctype(doctype)
    , m_filename(filename)
    , m_sep(sep)
{
    if (DocumentCursor* cursor = documentCursor()) {
        // The token is kept only when a cursor is installed; without one the flag stays false and
        // nothing is restored.
        m_oldCursor = cursor->showBusy();
        m_cursorShown = true;
    }
}

ReportDocument::~ReportDocument()
{
    // A document dropped on an error still gives the cursor back.
    if (m_cursorShown && documentCursor())
        documentCursor()->restore(m_oldCursor);
}

int ReportDocument::doctype() const
{
    return m_doctype;
}

bool ReportDocument::intablerow() const
{
    return m_intablerow;
}

std::string ReportDocument::getFileName() const
{
    return m_filename;
}

const std::string& ReportDocument::sep() const
{
    return m_sep;
}

int ReportDocument::cellcount() const
{
    return m_cellcount;
}

int ReportDocument::errcount() const
{
    return m_errcount;
}

void ReportDocument::checkStartTable(bool border)
{
    if (m_intable)
        docerr("<table> in table");
    m_intable = true;
    m_useBorders = border;
}

void ReportDocument::checkEndTable()
{
    if (!m_intable)
        docerr("</table> not in table");
    m_intable = false;
}

void ReportDocument::checkStartTableRow()
{
    if (!m_intable)
        docerr("<tr> not in table");
    if (m_intablerow)
        docerr("<tr> in tablerow");
    m_cellcount = 0;
    m_intablerow = true;
}

void ReportDocument::checkEndTableRow()
{
    if (!m_intable)
        docerr("</tr> not in table");
    if (!m_intablerow)
        docerr("</tr> not in tablerow");
    m_intablerow = false;
}

void ReportDocument::checkCell()
{
    // Both conditions are tested on their own, so a cell outside any table and row counts two
    // errors.
    if (!m_intable)
        docerr("<td> not in table");
    if (!m_intablerow)
        docerr("<td> not in tablerow");
}

void ReportDocument::checkLine()
{
    if (m_intable)
        docerr("<br/> inside table");
}

void ReportDocument::finishDocument()
{
    if (m_cursorShown && documentCursor())
        documentCursor()->restore(m_oldCursor);
    // Keeps the destructor from restoring the same token again.
    m_cursorShown = false;
    if (m_errcount > 0)
        DialogForm->runFatal(formatText(txt(TXT_DOC_INTERNAL_ERRORS), m_errcount));
}
