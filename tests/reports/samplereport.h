#pragma once

// A small standings-like report that walks every document operation once,
// with the texts that must stay inert in every kind and three nesting faults
// at the end (a cell outside any table gives two markers, the end of a table
// that is not open one).

#include "records/document.h"

inline void writeSample(Document& doc)
{
    doc.startPage("Group A - Round 2");
    doc.writeline("Standings after round 2");
    doc.startTable(true);
    doc.startTableRow();
    doc.writeCell("No", 3, CellAlignment::Right);
    doc.writeCell("Name", -20, CellAlignment::Left);
    doc.writeCell("Pts", 4, CellAlignment::Right);
    doc.writeCell("Club", 6, CellAlignment::Centre);
    doc.endTableRow();
    struct Row
    {
        int no;
        const char* name;
        const char* pts;
        const char* club;
    };
    const Row rows[] = {
        { 1, "J. de Vries", "12.5", "Wijk" },
        { 2, "<b>\"Smith\" & Sons</b>", "3", "A;B" },
        { 3, "=HYPERLINK(\"x\")", "-1", "" },
        { 4, "@Home", "0.50", "007" },
    };
    for (const Row& r : rows) {
        doc.startTableRow();
        doc.writeIntCell(r.no, 3, CellAlignment::Right);
        doc.writeCell(r.name, -20, CellAlignment::Left);
        doc.writeCell(r.pts, 4, CellAlignment::Right);
        doc.writeCell(r.club, 6, CellAlignment::Centre);
        doc.endTableRow();
    }
    doc.emptyTableRow();
    doc.endTable();
    doc.writeBreak();
    doc.writeEscapeCmd("sH1.5");
    doc.writestring("Printed by ");
    doc.writeline("the arbiter & co");
    doc.writeParEnd();
    doc.writeline("=SUM(A1:A4)");
    doc.endPage();
    // Faults of a careless writer: a cell outside any table (two markers)
    // and the end of a table that is not open (one).
    doc.writeCell("X", 2, CellAlignment::Left);
    doc.endTable();
    doc.close();
}
