#pragma once

#include "shell/servicecommands.h"

class BarCodeList;
class CompGroup;
class Competition;
class QPrinter;

// The printer-only forms of the main window on the printer of its print
// dialog: barcode slips, result forms and pairing cards of a round (a print
// job titled "Forms"), name cards (under the hourglass) and the barcode
// result chart (titled "BarcodeChart"). Slips and chart use the competition's
// symbology of barcodes; without one they print nothing.
void printFormOn(QPrinter& printer, PrinterForm form, Competition& comp, CompGroup& grp, int round, int repno,
    const BarCodeList& barcodes);
void printBarCodeResultChartOn(QPrinter& printer, const Competition& comp, const BarCodeList& barcodes);
