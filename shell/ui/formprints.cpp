/*
 * Prints one chosen form, or the barcode result chart, on a printer supplied by the caller.
 * Barcode forms, result forms, pairing cards and the chart go through printFormJob, which takes a
 * job title and a callback that draws on the canvas it is handed. Name cards go card by card
 * through a NameCardJob instead.
 */
#include "shell/ui/formprints.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/settings.h"
#include "records/rated.h"
#include "records/ui/namecardjob.h"
#include "reports/barcodes.h"
#include "reports/printedforms.h"
#include "reports/ui/formprinting.h"

#include <QApplication>
#include <QCursor>
#include <optional>

namespace {

constexpr const char* kFormsTitle = "Forms";
constexpr const char* kChartTitle = "BarcodeChart";

void printNameCards(QPrinter& printer, const Competition& comp, const CompGroup& grp, int repno)
{
    NameCardJob job(printer, theSettings->nameCardItems);
    if (!job.active())
        return;
    if (const std::optional<imaging::Bitmap> logo = comp.pict.getBitmap())
        job.setLogo(*logo);
    // Qt stacks override cursors, so this call needs its matching restore after the loop; an early
    // return added in between would leave the hourglass on.
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    for (const Rated* pl : nameCardParticipants(comp, grp, repno))
        job.printNameCard(*pl);
    QApplication::restoreOverrideCursor();
}

} // namespace

void printFormOn(QPrinter& printer, PrinterForm form, Competition& comp, CompGroup& grp, int round, int repno,
    const BarCodeList& barcodes)
{
    switch (form) {
    case PrinterForm::BarcodeForms:
        // The callback dereferences bc, so the lookup has to succeed before a job is started. The
        // callback also captures locals by reference and must not outlive this call.
        if (const BarCode* bc = BarcodeData::symbologyOf(comp, barcodes))
            printFormJob(
                printer, kFormsTitle, [&](NameCardCanvas& cvs) { return printBarcodeForms(cvs, grp, round, *bc); });
        break;
    case PrinterForm::ResultForms:
        printFormJob(printer, kFormsTitle, [&](NameCardCanvas& cvs) { return printResultForms(cvs, grp, round); });
        break;
    case PrinterForm::PairingCards:
        printFormJob(
            printer, kFormsTitle, [&](NameCardCanvas& cvs) { return printPairingCards(cvs, grp, round, repno); });
        break;
    case PrinterForm::NameCards:
        printNameCards(printer, comp, grp, repno);
        break;
    }
}

void printBarCodeResultChartOn(QPrinter& printer, const Competition& comp, const BarCodeList& barcodes)
{
    if (const BarCode* bc = BarcodeData::symbologyOf(comp, barcodes))
        printFormJob(
            printer, kChartTitle, [&](NameCardCanvas& cvs) { return printBarCodeResultChart(cvs, comp, *bc); });
}
