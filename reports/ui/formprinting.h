#pragma once

#include <functional>
#include <string>

class NameCardCanvas;
class QFont;
class QPaintDevice;
class QPrinter;

// Print jobs of forms (barcode slips, result forms, pairing cards, the
// barcode result chart) on Qt's printer: the job is titled, takes the
// settings' printing font unless theSettings.defaultPrinterSettings leaves
// the printer's own, and begins only when the first thing is drawn, so a job
// that draws nothing (a form larger than the page) prints nothing.
//
// Needs a QGuiApplication (fonts); headless with QT_QPA_PLATFORM=offscreen.

// The font forms are drawn in on device: the settings' printing font (name
// and size) unless theSettings.defaultPrinterSettings leaves the device's
// default font, narrowed as reports narrow a missing family
// (reportPrintFont).
QFont formPrintFont(QPaintDevice& device);

// What a job draws on its canvas; false when it drew nothing.
using FormDrawing = std::function<bool(NameCardCanvas&)>;

// Runs draw on printer, which the caller has set up (a printer chosen in the
// print dialog or a PDF file). The pages printed; 0 when nothing was drawn,
// -1 when the printer could not be opened.
int printFormJob(QPrinter& printer, const std::string& title, const FormDrawing& draw);

// The same into the PDF file pdf on A4 portrait pages at the printer's high
// resolution (1200 dots per inch), the whole sheet as the page.
int printFormJobToPdf(const std::string& pdf, const std::string& title, const FormDrawing& draw);
