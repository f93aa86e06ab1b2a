// Printed forms through Qt into PDF files, read back by real tools: pdftoppm
// renders the pages at 300 dots per inch and zbarimg reads every barcode on
// them, so a slip whose bars a scanner cannot read fails here. One PDF of each
// kind of form is also rendered into the artifacts for a person to look at.

#include "foundation/dialogform.h"
#include "records/game.h"
#include "records/plround.h"
#include "reports/barcodes.h"
#include "reports/printedforms.h"
#include "reports/ui/formprinting.h"
#include "tests/barcodereader.h"
#include "tests/qtapplication.h"
#include "tests/reports/resultreportfixture.h"
#include "tests/reports/ui/pdftext.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace formprinting_test {

bool contains(const std::vector<std::string>& v, const std::string& s)
{
    return std::find(v.begin(), v.end(), s) != v.end();
}

// The EAN check digit of digits, weighted 3, 1, 3, ... from the right.
char eanCheck(const std::string& digits)
{
    int sum = 0;
    for (size_t i = 0; i < digits.size(); ++i)
        sum += (digits[digits.size() - 1 - i] - '0') * (i % 2 == 0 ? 3 : 1);
    return char('0' + (10 - sum % 10) % 10);
}

// What a reader gives for the text carried by symbology bc: the text itself,
// or for EAN the zero-padded digits with their check digit (the reader gives
// no check characters of the other symbologies).
std::string readerText(const BarCode& bc, const std::string& text)
{
    if (bc.BarcodeID == "EAN8" || bc.BarcodeID == "EAN13") {
        const size_t digits = bc.BarcodeID == "EAN8" ? 7 : 12;
        const std::string padded = std::string(digits - std::min(digits, text.size()), '0') + text;
        return padded + eanCheck(padded);
    }
    if (bc.BarcodeID == "2of5I" && text.size() % 2 == 1)
        return "0" + text;
    return text;
}

struct FormPrintingTest : ResultReportTest
{
    BarCodeList barcodes;
    TDialogForm& dialog = app->consoleDialog();
    FormPrintingTest()
    {
        testApplication();
        settings.fontName = "DejaVu Sans";
        settings.fontSize = 10;
        barcodes.readBarCodes(std::string(OVRANDO_INSTALL_DIR) + "/Barcodes.dat");
    }
    // Keeps the first page of pdf, rendered, among the artifacts as name.
    static void keepForAPerson(const std::string& pdf, const std::string& name)
    {
#ifdef OVRANDO_TEST_ARTIFACTS
        const std::string out = std::string(OVRANDO_TEST_ARTIFACTS) + "/" + name;
        pdftext::run("/usr/bin/pdftoppm -r 100 -png -singlefile -f 1 -l 1 '" + pdf + "' '" + out + "'");
#else
        (void)pdf;
        (void)name;
#endif
    }
};

TEST_F(FormPrintingTest, EverySlipsBarcodeReadsBackItsGame)
{
    if (!haveBarcodeReader())
        GTEST_SKIP() << "zbarimg or pdftoppm missing";
    CompGroup& g = buildSwiss();
    Plround& r = *g.rounds[0];
    ASSERT_GE(r.games.size(), 3u);
    // Ids of the first game a competition issues, a middling one and one
    // needing more symbols than the six of a slip's minimum.
    const int64_t ids[] = { 1001, 46655, 123456789 };
    for (size_t i = 0; i < r.games.size(); ++i)
        r.games[i]->GameID = i < std::size(ids) ? ids[i] : int64_t(2000 + i);

    ASSERT_EQ(barcodes.nrBarcodes(), 7);
    for (const auto& bcp : barcodes.barcodes) {
        const BarCode& bc = *bcp;
        SCOPED_TRACE(bc.name);
        comp.barcodenr = bc.index;
        // The simple layout differs only by leaving the result codes out.
        for (const bool simple : { false, true }) {
            if (simple && bc.index != 0)
                continue;
            comp.useSimpleLayout = simple;
            const std::string pdf = path(bc.BarcodeID + (simple ? "-simple" : "") + ".pdf");
            ASSERT_GT(
                printFormJobToPdf(pdf, "Forms", [&](NameCardCanvas& cvs) { return printBarcodeForms(cvs, g, 0, bc); }),
                0);
            if (bc.BarcodeID == "MSI") // unknown to the reader: its encoding is checked on its own
                continue;
            // The games stand in the slots of the page's top two rows.
            const std::vector<std::string> read
                = readBarcodesInPdf(pdf, path(bc.BarcodeID + (simple ? "-s" : "-p")), 9);
            for (const auto& gm : r.games) {
                const std::string text = BarcodeData::getBarCodeString(bc, *gm);
                // An EAN takes 7 or 12 digits and its check digit: the
                // digits of a longer id are cut, so no reader takes them.
                if ((bc.BarcodeID == "EAN8" && text.size() > 7) || (bc.BarcodeID == "EAN13" && text.size() > 12))
                    continue;
                const std::string expected = readerText(bc, text);
                EXPECT_TRUE(contains(read, expected)) << "game " << gm->GameID << " as " << expected;
                if (bc.BarcodeID != "EAN8" && bc.BarcodeID != "EAN13") {
                    EXPECT_EQ(BarcodeData::getGame(comp, bc, expected), gm.get()) << expected;
                }
            }
            if (!simple && bc.BarcodeID != "EAN8" && bc.BarcodeID != "EAN13") {
                // The three result codes beside each slip read as 1, 2 and 3.
                for (int code = 1; code <= 3; ++code) {
                    EXPECT_TRUE(contains(read, readerText(bc, BarcodeData::getBarcodeSymbol(bc, code, 2)))) << code;
                }
            }
        }
        if (bc.index == 0)
            keepForAPerson(path(bc.BarcodeID + ".pdf"), "forms-barcode-slips");
    }
}

TEST_F(FormPrintingTest, TheResultChartReadsBackEveryResultCode)
{
    if (!haveBarcodeReader())
        GTEST_SKIP() << "zbarimg or pdftoppm missing";
    buildSwiss();
    for (const char* id : { "Code39", "2of5I" }) {
        const BarCode* bc = barcodes.findBarCode(id);
        ASSERT_NE(bc, nullptr) << id;
        SCOPED_TRACE(id);
        comp.barcodenr = bc->index;
        for (const bool teams : { false, true }) {
            comp.useminor = teams;
            comp.useIndividuals = teams;
            const std::string pdf = path(std::string(id) + (teams ? "-teams" : "") + "-chart.pdf");
            ASSERT_EQ(printFormJobToPdf(pdf, "BarcodeChart",
                          [&](NameCardCanvas& cvs) { return printBarCodeResultChart(cvs, comp, *bc); }),
                1);
            const std::vector<std::string> read = readBarcodesInPdf(pdf, path(std::string(id) + (teams ? "-t" : "-g")));
            const int codes = teams ? 14 : 18;
            std::set<std::string> expected;
            for (int v = 0; v < codes; ++v)
                expected.insert(readerText(*bc, BarcodeData::getBarcodeSymbol(*bc, v, 4)));
            EXPECT_EQ(std::set<std::string>(read.begin(), read.end()), expected);
            if (std::string(id) == "Code39")
                keepForAPerson(pdf, teams ? "forms-chart-teams" : "forms-chart");
        }
    }
}

TEST_F(FormPrintingTest, ResultFormsAndPairingCardsPrintForAPersonToLookAt)
{
    CompGroup& g = buildSwiss();
    const std::string large = path("cards-large.pdf");
    EXPECT_GT(
        printFormJobToPdf(large, "Forms", [&](NameCardCanvas& cvs) { return printPairingCards(cvs, g, 2, 1); }), 0);
    keepForAPerson(large, "forms-pairing-cards");
    const std::string compact = path("cards-compact.pdf");
    EXPECT_GT(
        printFormJobToPdf(compact, "Forms", [&](NameCardCanvas& cvs) { return printPairingCards(cvs, g, 2, 2); }), 0);
    keepForAPerson(compact, "forms-pairing-cards-compact");
}

TEST_F(FormPrintingTest, TeamResultFormsPrintAndAFormLargerThanThePageLeavesNoFile)
{
    CompGroup& g = buildTeams();
    const std::string forms = path("result-forms.pdf");
    EXPECT_EQ(printFormJobToPdf(forms, "Forms", [&](NameCardCanvas& cvs) { return printResultForms(cvs, g, 0); }), 1);
    keepForAPerson(forms, "forms-result-forms");
    EXPECT_GT(pdftext::pageText(forms, 1).find("Utrecht 1"), 0u);

    // A match of 40 boards needs a form 44 cm high: nothing is printed.
    g.boards = 40;
    const std::string tooLarge = path("too-large.pdf");
    EXPECT_EQ(
        printFormJobToPdf(tooLarge, "Forms", [&](NameCardCanvas& cvs) { return printResultForms(cvs, g, 0); }), 0);
    EXPECT_EQ(dialog.lastMessage, "There is insufficient space on the page for the form!");
    EXPECT_FALSE(std::filesystem::exists(tooLarge));
}

} // namespace formprinting_test
