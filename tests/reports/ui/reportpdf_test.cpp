// Written reports printed through Qt into PDF files, read back by poppler:
// pdftoppm renders every page (the page count) and pdftotext gives each
// page's text.

#include "reports/reportcontent.h"
#include "reports/reporter.h"
#include "reports/ui/reportprinting.h"
#include "tests/qtapplication.h"
#include "tests/reports/reportfixture.h"
#include "tests/reports/ui/pdftext.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPrinter>
#include <QString>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <sstream>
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

// A report of 16 players printed in the program's default font, Tahoma,
// which this system lacks: the standings (Lay-out 1, 85 digit widths) and
// the cross table (95) fit the width of one A4 page, as they do in Tahoma.
// The system's replacement for it, as wide as Verdana, left the standings'
// last column and four columns of the cross table for a second page.
TEST_F(ReportPdfTest, SixteenPlayersFitOnePageWidthInTheDefaultFont)
{
    theSettings->fontName = "Tahoma";
    for (int i = 6; i <= 16; ++i)
        addPlayer("Player " + std::to_string(i), 1700 + i);
    struct Case
    {
        int content;
        std::vector<int> values;
        const char* header; // the header line's last column
        const char* lastRow; // the start and end of the last player's row
        const char* lastCell;
    } cases[] = {
        { RC_RANKING, { 0, -1, -1, 0 }, "SRtg", " 16 Player 6", "1706" },
        { RC_CROSSTABLE, { 1 }, " 16", " 16 Player 16", "\u00D7" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        PdfFrontEnd fe;
        fe.pdf = path("sixteen.pdf");
        Reporter r(comp, fe);
        ASSERT_TRUE(r.createReport(RD_PRINTER, c.content, c.values));
        EXPECT_EQ(fe.pages, 1);
        ASSERT_EQ(renderedPages(fe.pdf, path("sixteen" + std::to_string(c.content))), fe.pages);
        const std::string text = pageText(fe.pdf, 1);
        std::istringstream lines(text);
        std::string line, header, last;
        while (std::getline(lines, line)) {
            if (line.rfind("Pos ", 0) == 0)
                header = line;
            if (line.rfind(c.lastRow, 0) == 0)
                last = line;
        }
        EXPECT_EQ(header.substr(header.find_last_not_of(' ') + 1 - std::string(c.header).size()), c.header) << text;
        EXPECT_EQ(last.substr(last.find_last_not_of(' ') + 1 - std::string(c.lastCell).size()), c.lastCell) << text;
    }
}

// A family the system lacks is narrowed to Tahoma's digit width at the size
// asked; an installed one is printed as it is.
TEST_F(ReportPdfTest, AMissingPrintFontIsNarrowedToTheDefaultFontsDigitWidth)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path("font.pdf")));
    const double tahomaDigit = 1118.0 / 2048.0 * printer.logicalDpiX() / 72.0;
    for (int points : { 8, 10, 12 }) {
        SCOPED_TRACE(points);
        const QFont missing = reportPrintFont(printer, "Tahoma", points);
        EXPECT_LE(QFontMetrics(missing, &printer).horizontalAdvance('0'), std::lround(points * tahomaDigit));
        EXPECT_EQ(QFontInfo(missing).pointSize(), points);

        const QString installed = "DejaVu Sans Mono";
        ASSERT_TRUE(QFontDatabase::hasFamily(installed));
        QFont plain(installed);
        plain.setPointSize(points);
        const QFont kept = reportPrintFont(printer, installed, points);
        EXPECT_EQ(kept, plain);
        EXPECT_GT(QFontMetrics(kept, &printer).horizontalAdvance('0'), std::lround(points * tahomaDigit));
    }
}

// Standings wider than the paper (too wide also a fifth smaller): each
// further page repeats the position and the name, so that it says whose
// values it holds.
TEST_F(ReportPdfTest, WideStandingsRepeatThePositionAndTheNameOnTheirSecondPage)
{
    PdfFrontEnd fe;
    fe.pdf = path("wide.pdf");
    theSettings->fontSize = 14;
    Reporter r(comp, fe);
    ASSERT_TRUE(r.createReport(RD_PRINTER, RC_RANKING, { 0, -1, -1, 0 }));
    ASSERT_EQ(fe.pages, 2);
    EXPECT_EQ(fe.printed[0].repcol, 2);
    const std::string first = pageText(fe.pdf, 1);
    const std::string second = pageText(fe.pdf, 2);
    EXPECT_EQ(first.find("SRtg"), std::string::npos) << first;
    for (const char* expected : { "Pos", "Name", "SRtg", "Aaltje", "Bakker", "Cohen", "2200" })
        EXPECT_NE(second.find(expected), std::string::npos) << expected << " in\n" << second;
}

// A cross table of 20 players is a fifth wider than A4 at 10 points: it is
// printed a little smaller on one page rather than with its last four
// columns alone on a second, in every order.
TEST_F(ReportPdfTest, TwentyPlayersCrossTableFitsOnePageWidthSlightlySmaller)
{
    theSettings->fontName = "Tahoma";
    for (int i = 6; i <= 20; ++i)
        addPlayer("Player " + std::to_string(i), 1700 + i);
    for (int order : { 1, 2, 3 }) {
        SCOPED_TRACE(order);
        PdfFrontEnd fe;
        fe.pdf = path("twenty.pdf");
        Reporter r(comp, fe);
        ASSERT_TRUE(r.createReport(RD_PRINTER, RC_CROSSTABLE, { order }));
        EXPECT_EQ(fe.pages, 1);
        ASSERT_EQ(renderedPages(fe.pdf, path("twenty" + std::to_string(order))), fe.pages);
        const std::string text = pageText(fe.pdf, 1);
        std::istringstream lines(text);
        std::string line, header, last;
        while (std::getline(lines, line)) {
            if (line.rfind("Pos ", 0) == 0)
                header = line;
            if (line.rfind(" 20 ", 0) == 0)
                last = line;
        }
        EXPECT_EQ(header.substr(header.find_last_not_of(' ') - 2), " 20") << text;
        EXPECT_EQ(last.substr(last.find_last_not_of(' ') + 1 - std::string("\u00D7").size()), "\u00D7") << text;
    }
}

// A table far wider than the paper keeps the size asked and goes on
// further pages (the lines here are twice the page's width).
TEST_F(ReportPdfTest, AFarTooWideTableKeepsItsSize)
{
    const std::string pdf = path("far.pdf");
    EXPECT_EQ(printReportFileToPdf(job("%8w Name|%90w First part|%90w Second part\nEnd\n\n", 0, 1), pdf), 2);
    EXPECT_NE(pageText(pdf, 2).find("Second part"), std::string::npos);
}

// The words pdftotext finds on a page, with their boxes, line by line
// (words of one line share their top) from left to right.
struct PdfWord
{
    double left;
    double right;
    std::string text;
};

std::vector<std::vector<PdfWord>> pageLines(const std::string& pdf)
{
    const std::string xml = pdftext::run("/usr/bin/pdftotext -bbox '" + pdf + "' -");
    const std::regex word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="[0-9.]+">([^<]*)</word>)re");
    std::map<double, std::vector<PdfWord>> byTop;
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), word); it != std::sregex_iterator(); ++it)
        byTop[std::stod((*it)[2])].push_back({ std::stod((*it)[1]), std::stod((*it)[3]), (*it)[4] });
    std::vector<std::vector<PdfWord>> lines;
    for (auto& [top, words] : byTop) {
        std::sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) { return a.left < b.left; });
        lines.push_back(words);
    }
    return lines;
}

// A name wider than its column in the printer's font, by its letters or by
// their widths, is cut before the next column instead of running into it:
// Bakker's row reads his name's beginning and then his 2 games, and no two
// words of the printed standings overlap. The cut keeps whole letters.
TEST_F(ReportPdfTest, NamesAreCutBeforeTheNextColumn)
{
    theSettings->fontName = "Tahoma";
    for (const std::string name : { "Grzegorz Brz\u0119czyszczykiewicz", "WWWWWWWWWWWWWWWWWW",
             "\u017b\u00f3\u0142\u0107\u0119\u015b\u0105\u017a\u0144\u0142\u017c\u00f3\u0142\u0107\u0119\u015b\u0105"
             "\u017a\u0144\u0142\u017c\u00f3\u0142\u0107\u0119\u015b\u0105\u017a\u0144\u0142\u017c\u00f3\u0142" }) {
        SCOPED_TRACE(name);
        pl(1).firstName.clear();
        pl(1).famName = name;
        PdfFrontEnd fe;
        fe.pdf = path("names.pdf");
        Reporter r(comp, fe);
        ASSERT_TRUE(r.createReport(RD_PRINTER, RC_RANKING, { 0, -1, -1, 0 }));
        ASSERT_EQ(fe.pages, 1);
        bool found = false;
        for (const std::vector<PdfWord>& line : pageLines(fe.pdf)) {
            for (size_t k = 1; k < line.size(); ++k)
                EXPECT_LE(line[k - 1].right, line[k].left) << line[k - 1].text << " over " << line[k].text;
            if (line.size() < 3 || name.rfind(line[1].text, 0) != 0)
                continue;
            found = true;
            std::string printed = line[1].text;
            size_t next = 2;
            while (next < line.size() && name.rfind(printed + " " + line[next].text, 0) == 0)
                printed += " " + line[next++].text;
            EXPECT_LT(printed.size(), name.size()) << printed;
            ASSERT_LT(next, line.size());
            EXPECT_EQ(line[next].text, "2") << printed;
        }
        EXPECT_TRUE(found) << pageText(fe.pdf, 1);
    }
}

TEST_F(ReportPdfTest, MissingFileIsNoPrintJob)
{
    PrintJob j;
    j.fileName = path("absent.txt");
    EXPECT_EQ(printReportFileToPdf(j, path("absent.pdf")), -1);
    EXPECT_FALSE(exists(path("absent.pdf")));
}

} // namespace reportpdf_test
