/*
 * Copies a memo's lines into a report, provided addMemoToReports is on.
 */
#include "competition/competition.h"
#include "records/document.h"

void Competition::reportMemo(Document& doc, const Memo& memo) const
{
    if (!addMemoToReports)
        return;
    for (const std::string& line : memo.Lines)
        doc.writeline(line);
}
