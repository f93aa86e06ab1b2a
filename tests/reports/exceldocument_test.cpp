/*
 * Checks the spreadsheet report writer from two sides: some tests save a workbook and read the
 * xlsx file back, others look into the workbook in memory before it is closed. Cells go in through
 * a table and its rows, and each cell carries a text, a width in characters and an alignment.
 * Alignment and text together decide whether a cell becomes a number and which style it gets,
 * while the widths of successive rows settle the column width. The file comes into being on close,
 * so a document dropped without closing leaves the disk as it was.
 */
#include "foundation/fileerror.h"
#include "reports/documentfactory.h"
#include "reports/exceldocument.h"
#include "tests/foundation/testapp.h"
#include "tests/reports/samplereport.h"
#include "tests/reports/xlsxreadback.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// The framework builds a new fixture for each test, so each has its own TestApp and file names
// such as w.xlsx can be used again.
class ExcelDocumentTest : public ::testing::Test
{
protected:
    TestApp app;
};

// The width a column of `pixels` has in the saved sheet's XML: whole pixels
// in characters of 7 pixels, the cell margin included.
double savedWidth(double pixels)
{
    // Adding 0.5 before the floor rounds to the nearest whole pixel. A column of 26.1 pixels gives
    // floor(21.6) = 21, plus 5 is 26, and 26 / 7 is about 3.714 characters.
    return (std::floor(pixels - 5 + 0.5) + 5) / 7;
}

TEST_F(ExcelDocumentTest, SampleReportReadsBackWithNumbersFormatsAndInertTexts)
{
    const std::string fn = app.path("Standings <A>.xlsx");
    {
        std::unique_ptr<Document> doc = createDocument(fn, 5, ";", 3);
        // The factory returns the base type, so the cast shows which writer it chose for this file
        // name. It has to be an ASSERT, because the same cast is dereferenced below.
        ASSERT_NE(dynamic_cast<ExcelDocument*>(doc.get()), nullptr);
        writeSample(*doc);
        EXPECT_EQ(dynamic_cast<ExcelDocument*>(doc.get())->errcount(), 3);
    }
    // The three errors counted are the three ### marker texts expected in A14, B14 and D14.
    EXPECT_NE(DialogForm->lastMessage.find("3 internal error(s) during document generation"), std::string::npos);

    const ReadBackWorkbook wb = readBackXlsx(fn);
    ASSERT_TRUE(wb.ok);
    ASSERT_EQ(wb.sheets.size(), 1u); // pages make no sheets of their own in a report
    const ReadBackSheet& sheet = wb.sheets[0];
    // A run of replaced characters gives one underscore: the space and "<" become the first, ">"
    // the last.
    EXPECT_EQ(sheet.name, "Standings_A_");

    struct Expected
    {
        const char* ref;
        bool number;
        const char* value;
        const char* numFormat;
        const char* align;
    };
    // Value and format are separate: C6 reads back as 0.5, and only its format 0.00 keeps the
    // second decimal.
    const Expected cells[] = {
        { "A1", false, "Standings after round 2", "General", "left" },
        { "A2", false, "No", "General", "right" }, // right-aligned but no number
        { "B2", false, "Name", "General", "left" },
        { "D2", false, "Club", "General", "center" },
        { "A3", true, "1", "General", "right" }, // integer cells keep their alignment's style
        { "B3", false, "J. de Vries", "General", "left" },
        { "C3", true, "12.5", "0.0", "right" },
        { "B4", false, "<b>\"Smith\" & Sons</b>", "General", "left" },
        { "C4", true, "3", "0", "right" },
        { "D4", false, "A;B", "General", "center" },
        { "B5", false, "=HYPERLINK(\"x\")", "General", "left" },
        { "C5", true, "-1", "0", "right" },
        { "B6", false, "@Home", "General", "left" },
        { "C6", true, "0.5", "0.00", "right" },
        { "D6", false, "007", "General", "center" }, // only right-aligned texts become numbers
        { "A9", false, "Printed by ", "General", "left" },
        { "A10", false, "the arbiter & co", "General", "left" },
        // the markers go into the next cells, the faulty cell after them
        { "A12", false, "=SUM(A1:A4)", "General", "left" },
        { "A14", false, "{### <td> not in table ###}", "General", "left" },
        { "B14", false, "{### <td> not in tablerow ###}", "General", "left" },
        { "C14", false, "X", "General", "left" },
        { "D14", false, "{### </table> not in table ###}", "General", "left" },
    };
    for (const Expected& e : cells) {
        auto it = sheet.cells.find(e.ref);
        ASSERT_NE(it, sheet.cells.end()) << e.ref;
        const ReadBackCell& c = it->second;
        EXPECT_EQ(c.number, e.number) << e.ref;
        EXPECT_FALSE(c.formula) << e.ref;
        EXPECT_EQ(c.value, e.value) << e.ref;
        EXPECT_EQ(c.numFormat, e.numFormat) << e.ref;
        EXPECT_EQ(c.align, e.align) << e.ref;
    }
    // Goes over the whole sheet, so a formula in a cell the table above doesn't name fails as
    // well.
    for (const auto& [ref, c] : sheet.cells)
        EXPECT_FALSE(c.formula) << ref;

    // The first two rows set the widths: No 3, Name 20 (given as -20), Pts 4,
    // Club 6 characters, each at least 3.6, times 7.25 pixels.
    const double widths[] = { 3.6, 20, 4, 6 };
    for (int col = 0; col < 4; ++col) {
        // The widths read back are keyed from 1, the loop counts from 0. One pixel is 1/7, about
        // 0.14, so the tolerance of 0.01 still catches a width that is a pixel off.
        ASSERT_TRUE(sheet.widths.count(col + 1)) << col;
        EXPECT_NEAR(sheet.widths.at(col + 1), savedWidth(widths[col] * 7.25), 0.01) << col;
    }
}

TEST_F(ExcelDocumentTest, ColumnWidthsFollowTheFirstTwoRowsAndOnlyGrowLater)
{
    ExcelDocument doc(app.path("w.xlsx"), false);
    doc.startTable(false);
    const int rows[][3] = { { 1, 10, 20 }, { 1, 10, 30 }, { 5, 4, 2 }, { 8, 12, 2 } };
    for (const auto& r : rows) {
        doc.startTableRow();
        for (int w : r)
            doc.writeCell("x", w, CellAlignment::Left);
        doc.endTableRow();
    }
    doc.endTable();
    const platform::XlsxSheet& sheet = doc.workbook().sheet(0);
    EXPECT_DOUBLE_EQ(sheet.columnWidth(0), 8 * 7.25); // 26.1 from the first rows, widened by 5 and 8
    EXPECT_DOUBLE_EQ(sheet.columnWidth(1), 12 * 7.25); // 72.5 kept against 4, widened by 12
    EXPECT_DOUBLE_EQ(sheet.columnWidth(2), 30 * 7.25); // set by row 1, kept against 2
    EXPECT_TRUE(sheet.autoFit(0));
    // Positions count from 0: after four rows the next cell would go to the first column of the
    // fifth row.
    EXPECT_EQ(doc.xpos(), 0);
    EXPECT_EQ(doc.ypos(), 4);
    doc.close();
}

TEST_F(ExcelDocumentTest, SecondRowStillSetsAColumnNarrower)
{
    ExcelDocument doc(app.path("w.xlsx"), false);
    doc.startTable(false);
    // The first row gives 20 * 7.25 = 145 pixels, the second replaces that with 36.25, and the
    // third asks for the same and changes nothing.
    for (int w : { 20, 5, 5 }) {
        doc.startTableRow();
        doc.writeCell("x", w, CellAlignment::Left);
        doc.endTableRow();
    }
    doc.endTable();
    // row 1 sets the width whatever it was; row 2 only widens
    EXPECT_DOUBLE_EQ(doc.workbook().sheet(0).columnWidth(0), 5 * 7.25);
    doc.close();
}

TEST_F(ExcelDocumentTest, HeaderWidthIsKeptAgainstNarrowerLaterRows)
{
    ExcelDocument doc(app.path("w.xlsx"), false);
    doc.startTable(false);
    // Here both leading rows ask for 20, so 145 stands when the third and fourth rows come with 5
    // and 1.
    for (int w : { 20, 20, 5, 1 }) {
        doc.startTableRow();
        doc.writeCell("x", w, CellAlignment::Left);
        doc.endTableRow();
    }
    doc.endTable();
    EXPECT_DOUBLE_EQ(doc.workbook().sheet(0).columnWidth(0), 145);
    doc.close();
}

TEST_F(ExcelDocumentTest, NumberStyles)
{
    struct Case
    {
        const char* text;
        int style;
    };
    // The style follows the number of digits after the point or comma: "7." has none, and the five
    // of 1.23456 fall under the four-decimal style. A second point means the text is no number,
    // which leaves the plain right-aligned style.
    const Case cases[] = {
        { "7", ExcelDocument::styleNumber0 },
        { "7.", ExcelDocument::styleNumber0 },
        { "12.5", ExcelDocument::styleNumber1 },
        { "12.50", ExcelDocument::styleNumber2 },
        { "12,50", ExcelDocument::styleNumber2 },
        { "0.125", ExcelDocument::styleNumber3 },
        { "1.23456", ExcelDocument::styleNumber4 },
        { "1.2.3", ExcelDocument::styleRight },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExcelDocument::floatStyle(c.text), c.style) << c.text;

    ExcelDocument doc(app.path("n.xlsx"), false);
    doc.startTable(false);
    doc.startTableRow();
    doc.writeCell("12.50", 5, CellAlignment::Right);
    doc.writeCell("1.2.3", 5, CellAlignment::Right);
    // The same text as in the first cell, but left-aligned, so it must stay text.
    doc.writeCell("12.50", 5, CellAlignment::Left);
    doc.writeIntCell(7, 1, CellAlignment::Centre);
    doc.endTableRow();
    doc.endTable();
    const platform::XlsxSheet& sheet = doc.workbook().sheet(0);
    // findCell takes the column first, then the row, so (3, 0) below is the fourth cell of the
    // only row.
    const platform::XlsxCell* c = sheet.findCell(0, 0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->type, platform::XlsxCell::Number);
    EXPECT_DOUBLE_EQ(c->number, 12.5);
    EXPECT_EQ(doc.workbook().styles[c->style].numFormat, "0.00");
    EXPECT_EQ(sheet.findCell(1, 0)->type, platform::XlsxCell::Text);
    EXPECT_EQ(sheet.findCell(1, 0)->style, ExcelDocument::styleRight);
    EXPECT_EQ(sheet.findCell(2, 0)->type, platform::XlsxCell::Text);
    EXPECT_EQ(sheet.findCell(3, 0)->type, platform::XlsxCell::Number);
    EXPECT_EQ(sheet.findCell(3, 0)->style, ExcelDocument::styleCentre);
    // The integer cell asked for 1 character and gets the minimum of 3.6, which is 26.1 pixels.
    EXPECT_DOUBLE_EQ(sheet.columnWidth(3), 26.1);
    doc.close();
}

TEST_F(ExcelDocumentTest, SheetNames)
{
    // The blank, dash and blank together become one underscore. Letters outside ASCII stay, and
    // the cut at 30 keeps within Excel's limit of 31 characters.
    EXPECT_EQ(ExcelDocument::sheetName("Group A - Round 2"), "Group_A_Round_2");
    EXPECT_EQ(ExcelDocument::sheetName("Ålesund/Tromsø"), "Ålesund_Tromsø");
    EXPECT_EQ(ExcelDocument::sheetName(std::string(40, 'x')), std::string(30, 'x'));
    EXPECT_EQ(ExcelDocument::sheetName("a__b"), "a_b");

    const std::string fn = app.path("Games 3.xlsx");
    {
        ExcelDocument doc("C:\\r\\Games 3.xlsx", false);
        // Without pages the sheet exists from construction on. Its title is the last part of the
        // path, split at backslashes, without the extension.
        EXPECT_EQ(doc.workbook().sheet(0).title, "Games_3");
        doc.writeline("only lines");
        // not closed: nothing is written for that name
    }
    EXPECT_FALSE(std::filesystem::exists("C:\\r\\Games 3.xlsx"));
}

TEST_F(ExcelDocumentTest, MultipageWorkbookHasASheetPerPage)
{
    const std::string fn = app.path("dump.xlsx");
    {
        ExcelDocument doc(fn, true);
        // A multipage document starts without sheets; each startPage adds one.
        EXPECT_EQ(doc.sheetCount(), 0);
        for (const char* page : { "Group A - Round 2", "Group A - Round 2", "Players" }) {
            doc.startPage(page);
            doc.startTable(false);
            doc.startTableRow();
            doc.writeCell(page, 10, CellAlignment::Left);
            doc.endTableRow();
            doc.endTable();
            doc.endPage();
        }
        EXPECT_EQ(doc.sheetCount(), 3);
        doc.close();
    }
    const ReadBackWorkbook wb = readBackXlsx(fn);
    ASSERT_TRUE(wb.ok);
    ASSERT_EQ(wb.sheets.size(), 3u);
    // a repeated title is made unique, so no page is lost
    EXPECT_EQ(wb.sheets[0].name, "Group_A_Round_2");
    EXPECT_EQ(wb.sheets[1].name, "Group_A_Round_2_2");
    EXPECT_EQ(wb.sheets[2].name, "Players");
    // Finding the text in A1 of the third sheet shows that writing starts at the top left again on
    // a new page.
    EXPECT_EQ(wb.sheets[2].cells.at("A1").value, "Players");
}

TEST_F(ExcelDocumentTest, FailedWriterLeavesTheOldFileAndUnwritableFolderRaises)
{
    const std::string fn = app.path("old.xlsx");
    writeBytes(fn, "old");
    {
        // Leaves the block without close, so the destructor runs on an unsaved document and must
        // not touch the existing file.
        ExcelDocument doc(fn, false);
        doc.writeline("new");
    }
    EXPECT_EQ(readBytes(fn), "old");

    ExcelDocument doc(app.path("missing/folder/x.xlsx"), false);
    doc.writeline("x");
    // Only close stands inside the check: constructing and writing must not throw even though the
    // folder doesn't exist.
    EXPECT_THROW(doc.close(), FileError);
}

} // namespace
