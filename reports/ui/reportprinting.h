#pragma once

#include "reports/reportfrontend.h"

#include <string>

class QFont;
class QPaintDevice;
class QPrinter;
class QString;

// Written reports of the printing kind on Qt's printer: the file laid out by
// CmdPrinter on the printer's pages, texts measured by the printer's font
// metrics. The job's title names the print job; the font is the job's
// family and size unless theSettings.defaultPrinterSettings leaves the
// printer's own font.
//
// Needs a QGuiApplication (fonts); headless with QT_QPA_PLATFORM=offscreen.

// The font a report prints in on device: family at points (0: the family's
// default size). The reports' column widths count digit widths, made for the
// program's default font Tahoma, of which 96 fit a line of A4 between the
// margins at 10 points. A family the system lacks is printed in the
// system's replacement for it, which may be far wider (DejaVu Sans, the
// usual one for Tahoma, by a sixth: a 16-player standings list then needs a
// second page); such a replacement is narrowed to Tahoma's digit width. An
// installed family is taken as it is, however wide.
QFont reportPrintFont(QPaintDevice& device, const QString& family, int points);

// Prints the job's file on printer, which the caller has set up (a printer
// chosen in the print dialog or a PDF file). The pages printed; -1 when the
// file could not be read or the printer not opened (nothing is printed).
int printReportFile(QPrinter& printer, const PrintJob& job);

// Prints the job's file into the PDF file pdf on A4 pages at the printer's
// high resolution; the pages printed or -1 as above.
int printReportFileToPdf(const PrintJob& job, const std::string& pdf);
