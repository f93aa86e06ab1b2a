#pragma once

#include "records/document.h"

#include <string>

// The mouse cursor while a document is open. The window layer installs one;
// the core and script mode have none, and then nothing is shown.
class DocumentCursor
{
public:
    virtual ~DocumentCursor() = default;
    // Shows the hourglass and returns a token for the cursor it replaced.
    virtual int showBusy() = 0;
    // Puts back the cursor of a token from showBusy.
    virtual void restore(int oldCursor) = 0;
};
// The installed cursor (null: none). Not owned.
DocumentCursor*& documentCursor();

// What every document of the report subsystem keeps besides the operations of
// Document: its type, file and separator, the table state it checks the
// writer's nesting against, and the count of nesting errors.
//
// The nesting checks: each breach is handed to docerr with its text, which
// writes "{### " text " ###}" into the output where the writer is and adds 1
// to the count; the operation then goes on as if the structure were right.
// close reports a count above 0 once, in the fatal-error box of the message
// dialog: "%d internal error(s) during document generation".
class ReportDocument : public Document
{
public:
    ReportDocument(int doctype, const std::string& filename, const std::string& sep);
    ~ReportDocument() override;
    ReportDocument(const ReportDocument&) = delete;
    ReportDocument& operator=(const ReportDocument&) = delete;

    int doctype() const override;
    bool intablerow() const override;
    std::string getFileName() const override;

    const std::string& sep() const; // the cell separator
    int cellcount() const; // cells written in the open row
    int errcount() const; // nesting errors written so far

protected:
    // Writes the marker of one nesting error at the current place and counts it.
    virtual void docerr(const std::string& s) = 0;

    // The checks, each before the operation of its name; they also keep the
    // table state the way every document kind shares.
    void checkStartTable(bool border); // "<table> in table"; opens the table
    void checkEndTable(); // "</table> not in table"; closes it
    void checkStartTableRow(); // "<tr> not in table", "<tr> in tablerow"; opens the row, cellcount 0
    void checkEndTableRow(); // "</tr> not in table", "</tr> not in tablerow"; closes it
    void checkCell(); // "<td> not in table", "<td> not in tablerow"
    void checkLine(); // "<br/> inside table"

    // Restores the cursor and shows the count of nesting errors when there
    // are any; once, from the close of the concrete document.
    void finishDocument();

    int m_doctype;
    std::string m_filename;
    bool m_intable = false;
    bool m_intablerow = false;
    bool m_useBorders = false;
    std::string m_sep;
    int m_cellcount = 0;
    int m_errcount = 0;

private:
    int m_oldCursor = 0;
    bool m_cursorShown = false;
};
