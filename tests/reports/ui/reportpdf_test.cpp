// Written reports printed through Qt into PDF files, read back by poppler:
// pdftoppm renders every page (the page count) and pdftotext gives each
// page's text.

#include "reports/reportcontent.h"
#include "reports/reporter.h"
#include "reports/ui/reportprinting.h"
#include "tests/qtapplication.h"
#include "tests/reports/reportfixture.h"
#include "tests/reports/ui/pdftext.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace reportpdf_test {

using pdftext::pageText;
using pdftext::renderedPages;

struct ReportPdfTest : ReportTest
{
    ReportPdfTest()
    {
        testApplication();
        theSettings->encReport = 3;
        theSettings->checkRanking = false;
        theSettings->fontName = "DejaVu Sans Mono";
        theSettings->fontSize = 10;
    }
    PrintJob job(const std::string& text, int reprow, int repcol)
    {
        const std::string fn = path("job.txt");
        std::ofstream(fn, std::ios::binary) << text;
        return { fn, 3, "Report", theSettings->fontName, 10, 12, reprow, repcol };
    }
};

// The dispatcher hands the written cross table to the printer, which prints
// it into a PDF file.
struct PdfFrontEnd : RecordingFrontEnd
{
    std::string pdf;
    int pages = 0;
    void printFile(const PrintJob& job) override
    {
        RecordingFrontEnd::printFile(job);
        pages = printReportFileToPdf(job, pdf);
    }
};

TEST_F(ReportPdfTest, CrossTableOnThePrinter)
{
    PdfFrontEnd fe;
    fe.pdf = path("cross.pdf");
    Reporter r(comp, fe);
    ASSERT_TRUE(r.createReport(RD_PRINTER, RC_CROSSTABLE, { 1 }));
    ASSERT_EQ(fe.printed.size(), 1u);
    EXPECT_FALSE(exists(fe.printed[0].fileName)); // the dispatcher removed it
    EXPECT_EQ(fe.pages, 1);
    EXPECT_EQ(renderedPages(fe.pdf, path("cross")), 1);
    const std::string text = pageText(fe.pdf, 1);
    for (const char* name : { "Open A", "Aaltje", "Bakker", "Cohen", "Smith" })
        EXPECT_NE(text.find(name), std::string::npos) << name << " in\n" << text;
}

// Long and wide files: header rows on every page, and the columns that do
// not fit beside the repeated leading column on a further copy of the page.
TEST_F(ReportPdfTest, RepeatedRowsAndColumnsThroughQt)
{
    std::string longText = "Header one\nHeader two\n";
    for (int i = 1; i <= 150; ++i)
        longText += "row " + std::to_string(i) + "\n";
    const std::string pdf = path("long.pdf");
    EXPECT_EQ(printReportFileToPdf(job(longText + "\n", 2, 0), pdf), 3);
    EXPECT_EQ(renderedPages(pdf, path("long")), 3);
    std::string all;
    for (int page = 1; page <= 3; ++page) {
        const std::string text = pageText(pdf, page);
        EXPECT_NE(text.find("Header one"), std::string::npos) << page;
        EXPECT_NE(text.find("Header two"), std::string::npos) << page;
        all += text;
    }
    for (int i = 1; i <= 150; ++i)
        EXPECT_EQ(countOf(all, "row " + std::to_string(i) + "\n"), 1u) << i;

    const std::string wide = path("wide.pdf");
    EXPECT_EQ(printReportFileToPdf(job("%8w Name|%60w First part|%60w Second part\nEnd\n\n", 0, 1), wide), 2);
    EXPECT_EQ(renderedPages(wide, path("wide")), 2);
    const std::string first = pageText(wide, 1);
    const std::string second = pageText(wide, 2);
    EXPECT_NE(first.find("First part"), std::string::npos);
    EXPECT_EQ(first.find("Second part"), std::string::npos);
    EXPECT_NE(second.find("Name"), std::string::npos);
    EXPECT_NE(second.find("Second part"), std::string::npos);
    EXPECT_EQ(second.find("First part"), std::string::npos);
    EXPECT_NE(second.find("End"), std::string::npos);
}

TEST_F(ReportPdfTest, MissingFileIsNoPrintJob)
{
    PrintJob j;
    j.fileName = path("absent.txt");
    EXPECT_EQ(printReportFileToPdf(j, path("absent.pdf")), -1);
    EXPECT_FALSE(exists(path("absent.pdf")));
}

} // namespace reportpdf_test
