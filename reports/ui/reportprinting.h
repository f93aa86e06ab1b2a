#pragma once

#include "reports/reportfrontend.h"

#include <string>

class QPrinter;

// Written reports of the printing kind on Qt's printer: the file laid out by
// CmdPrinter on the printer's pages, texts measured by the printer's font
// metrics. The job's title names the print job; the font is the job's
// family and size unless theSettings.defaultPrinterSettings leaves the
// printer's own font.
//
// Needs a QGuiApplication (fonts); headless with QT_QPA_PLATFORM=offscreen.

// Prints the job's file on printer, which the caller has set up (a printer
// chosen in the print dialog or a PDF file). The pages printed; -1 when the
// file could not be read or the printer not opened (nothing is printed).
int printReportFile(QPrinter& printer, const PrintJob& job);

// Prints the job's file into the PDF file pdf on A4 pages at the printer's
// high resolution; the pages printed or -1 as above.
int printReportFileToPdf(const PrintJob& job, const std::string& pdf);
