#pragma once

// The kinds of report output. The user picks 1 to 5 from the list "Text",
// "Html", "CSV", "Separated text", "Excel" (position + 1), which is also the
// order of the report save filter and of the mail format list; 6 is chosen by
// the printer destination only.
enum DocumentType : int
{
    docText = 1, // columns padded with blanks, cells joined by " "
    docXhtml = 2, // an XHTML 1.0 page with table markup
    docCsv = 3, // cells joined by ";"
    docSeparated = 4, // cells joined by the caller's separator (the settings' sep), never cut
    docExcel = 5, // an xlsx workbook (ExcelDocument)
    docPrinting = 6, // text with column directives and escape lines for the printer, cells joined by "|"
};

// The number of formats the user picks from (positions 0 to 4, document
// types 1 to 5).
inline constexpr int REPORT_FORMAT_COUNT = docExcel;
