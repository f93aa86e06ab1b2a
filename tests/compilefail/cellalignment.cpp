// A document's cell takes its alignment by name, and a column's alignment
// reads as one.
#include "competition/playerlayout.h"
#include "records/document.h"
#include "reports/reportcolumns.h"

// Alignments come from a name, from a signed width through widthAlignment, or from a report
// column; the card's own column alignment is compared by name too.
void rightAlignments(Document& doc, const PlayerLayout& card)
{
    doc.writeCell("x", 3, CellAlignment::Left);
    doc.writeIntCell(1, 3, widthAlignment(-3));
    doc.writeCell("y", 3, reportColumnAlignment(rcol::Position));
    (void)(card.getColAlignment(0) == CellAlignment::Right);
}

// Each macro enables one bare number in place of an alignment, which must stop the build.
void wrongAlignments(Document& doc, const PlayerLayout& card)
{
    (void)doc;
    (void)card;
#ifdef FAIL_CELL_NUMBER
    doc.writeCell("x", 3, 1);
#endif
#ifdef FAIL_INT_CELL_NUMBER
    doc.writeIntCell(1, 3, 2);
#endif
#ifdef FAIL_COLUMN_COMPARED_WITH_NUMBER
    (void)(card.getColAlignment(0) == 2);
#endif
#ifdef FAIL_STANDINGS_COLUMN_COMPARED_WITH_NUMBER
    (void)(reportColumnAlignment(rcol::Position) == 1);
#endif
}
