// The workbook reader against workbooks written by openpyxl (a writer that
// is not ours) and hand-made packages for what openpyxl never writes:
// inline and formula strings, rich text with phonetic runs, numbers in other
// spellings, and hostile or damaged workbooks.
#include "platform/xlsxreader.h"
#include "tests/commandoutput.h"
#include "tests/foundation/testsupport.h"
#include "tests/platform/makezip.h"

#include <gtest/gtest.h>

namespace xlsxreader_test {

using platform::readXlsx;
using platform::XlsxReadStatus;
using platform::XlsxSheetData;

// The target is relative to the root of the package and has to agree with the member name
// xl/workbook.xml in package().
const char* const kRootRels
    = "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
      "<Relationship Id=\"rId1\" "
      "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
      "Target=\"xl/workbook.xml\"/></Relationships>";
// The sheet's relationship is rId7 while its sheetId is 1, so a reader that took the part from the
// sheet number instead of r:id would not find it in kWorkbookRels.
const char* const kWorkbook
    = "<?xml version=\"1.0\"?><workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
      "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
      "<sheet name=\"Results\" sheetId=\"1\" r:id=\"rId7\"/></sheets></workbook>";
// The two targets are spelled differently on purpose. The first starts at the package root and
// steps back once, so /xl/worksheets/../worksheets/s1.xml becomes xl/worksheets/s1.xml. The second
// is relative to the folder of the workbook, so strings.xml becomes xl/strings.xml. Both results
// are member names in package().
const char* const kWorkbookRels
    = "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
      "<Relationship Id=\"rId7\" "
      "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
      "Target=\"/xl/worksheets/../worksheets/s1.xml\"/>"
      "<Relationship Id=\"rId8\" "
      "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" "
      "Target=\"strings.xml\"/></Relationships>";
// Two entries: index 0 is GameID, index 1 is Result, joined from the runs Res and ult, and the
// text in rPh must not show up in it. Index 2 is thus the first one beyond the table, which the
// damaged workbooks below rely on.
const char* const kStrings
    = "<?xml version=\"1.0\"?><sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
      "<si><t>GameID</t></si><si><r><t>Res</t></r><r><t>ult</t></r><rPh><t>reading</t></rPh></si></sst>";

// The rows go in unescaped, so a test can pass broken XML as well as sound XML. The prolog can be
// replaced because a document type declaration has to stand before the root element.
std::string sheetXml(const std::string& rows, const std::string& prolog = "<?xml version=\"1.0\"?>")
{
    return prolog + "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" + rows
        + "</sheetData></worksheet>";
}

// A package of our own making: the parts above with the sheet given.
std::vector<ZipMember> package(const std::string& sheet)
{
    // The order matters: HostileAndDamagedWorkbooksGiveNothing removes parts by position, the
    // workbook at index 1, the strings at index 3 and the sheet as the last one. A new member has
    // to leave these places as they are.
    return { { "_rels/.rels", kRootRels }, { "xl/workbook.xml", kWorkbook },
        { "xl/_rels/workbook.xml.rels", kWorkbookRels }, { "xl/strings.xml", kStrings },
        { "xl/worksheets/s1.xml", sheet } };
}

// The helpers write into the test's folder under the given or a fixed name. Workbooks that must
// exist side by side need names of their own, as in the table of damaged ones, where every file is
// built before the first is read.
struct XlsxReading : ::testing::Test, TestFolder
{
    std::string zip(const std::vector<ZipMember>& members, const std::string& name = "book.xlsx")
    {
        const std::string p = path(name);
        // An EXPECT, because the ASSERT macros of GoogleTest return without a value and cannot
        // stand in a function that returns a string.
        EXPECT_TRUE(makeZip(p, members));
        return p;
    }
    // A workbook written by openpyxl from a Python statement list over `wb`.
    std::string openpyxl(const std::string& body)
    {
        const std::string script = path("make.py");
        const std::string book = path("py.xlsx");
        writeBytes(script,
            "import sys, openpyxl\nwb = openpyxl.Workbook()\nws = wb.active\n" + body + "\nwb.save(sys.argv[1])\n");
        int status = 0;
        // The error output is merged into the captured text, so a Python traceback appears in the
        // failure message. A machine without this Python or without openpyxl fails the test here
        // and does not skip it.
        const std::string out = commandOutput("/usr/bin/python3 '" + script + "' '" + book + "' 2>&1", &status);
        EXPECT_EQ(status, 0) << out;
        return book;
    }
};

// Rows and columns count from 0 in text(), so C1 is text(0, 2) and B5 is text(4, 1).
TEST_F(XlsxReading, ReadsOpenpyxlCellsByRowAndColumn)
{
    const std::string book = openpyxl("ws.title = 'First'\n"
                                      "ws['A1'] = 'GameID'; ws['C1'] = 'Result'\n"
                                      "ws['A2'] = 1000; ws['C2'] = '1-0'\n"
                                      "ws['A3'] = '123456789012345678'; ws['B3'] = 0.5; ws['C3'] = True\n"
                                      "ws['A5'] = '000123'; ws['B5'] = '=SUM(A2:A3)'\n"
                                      "second = wb.create_sheet('Second')\n"
                                      "second['B2'] = 'only'\n"
                                      "wb.create_sheet('Empty')\n");
    std::vector<XlsxSheetData> sheets;
    ASSERT_EQ(readXlsx(book, sheets), XlsxReadStatus::Ok);
    ASSERT_EQ(sheets.size(), 3u);
    const XlsxSheetData& first = sheets[0];
    EXPECT_EQ(first.name, "First");
    // Row 4 was never written but still counts, since rowCount reaches to the last row in use.
    // Otherwise row 5 would not stand at index 4.
    EXPECT_EQ(first.rowCount, 5);
    EXPECT_EQ(first.text(0, 0), "GameID");
    // B1 has no cell in the sheet; a gap reads as empty text and does not move C1 to the left.
    EXPECT_EQ(first.text(0, 1), "");
    EXPECT_EQ(first.text(0, 2), "Result");
    EXPECT_EQ(first.text(1, 0), "1000");
    EXPECT_EQ(first.text(1, 2), "1-0");
    EXPECT_EQ(first.text(2, 0), "123456789012345678");
    EXPECT_EQ(first.text(2, 1), "0.5");
    // A boolean cell reads as the word the spreadsheet shows, not as the stored 1.
    EXPECT_EQ(first.text(2, 2), "TRUE");
    EXPECT_EQ(first.text(4, 0), "000123");
    // openpyxl stores no cached value for a formula: nothing to show.
    EXPECT_EQ(first.text(4, 1), "");
    EXPECT_EQ(sheets[1].name, "Second");
    // Just B2 is filled, so the empty first row is counted here too.
    EXPECT_EQ(sheets[1].rowCount, 2);
    EXPECT_EQ(sheets[1].text(1, 1), "only");
    EXPECT_EQ(sheets[2].name, "Empty");
    EXPECT_EQ(sheets[2].rowCount, 0);
}

// Targets resolved from the workbook's folder and from the root, rich text
// joined without its phonetic reading, inline and formula strings, cells
// without references following the one before.
TEST_F(XlsxReading, ReadsStringKindsAndRelativeTargets)
{
    // Row 2 is left out, and the cells after A3 carry no reference, so they take the columns B to
    // F in turn. A miscount would shift each of the values compared below.
    const std::string rows = "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c></row>"
                             "<row r=\"3\"><c r=\"A3\" t=\"inlineStr\"><is><r><t>in</t></r><r><t>line</t></r></is></c>"
                             "<c t=\"str\"><f>A1&amp;\"x\"</f><v>GameIDx</v></c><c><v>1.0E3</v></c>"
                             "<c t=\"b\"><v>0</v></c><c t=\"e\"><v>#N/A</v></c>"
                             "<c t=\"n\"><v>123456789012345678</v></c></row>";
    std::vector<XlsxSheetData> sheets;
    ASSERT_EQ(readXlsx(zip(package(sheetXml(rows))), sheets), XlsxReadStatus::Ok);
    ASSERT_EQ(sheets.size(), 1u);
    const XlsxSheetData& s = sheets[0];
    EXPECT_EQ(s.name, "Results");
    EXPECT_EQ(s.rowCount, 3);
    const std::vector<std::string> row0 = { s.text(0, 0), s.text(0, 1) };
    EXPECT_EQ(row0, (std::vector<std::string> { "GameID", "Result" }));
    const std::vector<std::string> row2
        = { s.text(2, 0), s.text(2, 1), s.text(2, 2), s.text(2, 3), s.text(2, 4), s.text(2, 5) };
    // An id of 18 digits written as a number cell keeps every digit.
    EXPECT_EQ(row2, (std::vector<std::string> { "inline", "GameIDx", "1000", "FALSE", "#N/A", "123456789012345678" }));
}

// A double holds whole numbers exactly up to 2^53, which has 16 digits. The 18 digits of
// 123456789012345678 would come back from one as 123456789012345680, so such a value must keep its
// written digits.
TEST(XlsxNumberText, WholeNumbersKeepTheirDigits)
{
    // Whole values lose the fraction and the exponent, negative zero loses its sign, 1.5E20 stays
    // in exponent form, and text that is no number comes back unchanged.
    const struct
    {
        const char* value;
        const char* text;
    } cases[] = {
        { "1000", "1000" },
        { "1000.0", "1000" },
        { "1E3", "1000" },
        { "-7", "-7" },
        { "123456789012345678", "123456789012345678" },
        { "0.5", "0.5" },
        { "0.1", "0.1" },
        { "2.5E-1", "0.25" },
        { "-0.0", "0" },
        { "1.5E20", "1.5e+20" },
        { "abc", "abc" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::xlsxNumberText(c.value), c.text) << c.value;
}

// Whatever a hostile or damaged workbook holds, the read fails as a whole:
// no sheets, no part of one.
TEST_F(XlsxReading, HostileAndDamagedWorkbooksGiveNothing)
{
    // Entity a holds 10 characters and each later one repeats the one before ten times, so the
    // single &g; in cellRow would grow to 10,000,000 characters.
    const std::string laughs
        = "<?xml version=\"1.0\"?><!DOCTYPE worksheet [<!ENTITY a \"aaaaaaaaaa\">"
          "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
          "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">"
          "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\"><!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">]>";
    const std::string secret = path("secret.txt");
    // The file exists, so the refusal cannot come from a missing target; a reader that followed
    // the entity would find 42 there.
    writeBytes(secret, "42");
    const std::string external
        = "<?xml version=\"1.0\"?><!DOCTYPE worksheet [<!ENTITY x SYSTEM \"file://" + secret + "\">]>";
    const std::string cellRow = "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>&g;</t></is></c></row>";
    std::vector<ZipMember> noWorkbook = package(sheetXml(""));
    // Takes out xl/workbook.xml, while the root relationships still point to it.
    noWorkbook.erase(noWorkbook.begin() + 1);
    std::vector<ZipMember> noSheet = package(sheetXml(""));
    noSheet.pop_back();
    std::vector<ZipMember> noStrings = package(sheetXml(""));
    // No cell of this sheet uses a shared string, yet the relationship names the part, and that
    // alone makes its absence a failure.
    noStrings.erase(noStrings.begin() + 3);
    // The filler alone is as long as the limit, so the markup around it takes the part over.
    std::vector<ZipMember> oversized = package(sheetXml(std::string(platform::kMaxPartBytes, ' ')));
    const std::string notZip = path("plain.xlsx");
    writeBytes(notZip, "GameID;Result\n1;1-0\n");
    // The grid of the format ends at column XFD and row 1048576, so XFE1 and row 1048577 each lie
    // one step outside.
    const struct
    {
        const char* name;
        std::string file;
        XlsxReadStatus status;
    } cases[] = {
        { "entity expansion", zip(package(sheetXml(cellRow, laughs)), "laughs.xlsx"), XlsxReadStatus::Damaged },
        { "external entity",
            zip(package(sheetXml("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>&x;</t></is></c></row>", external)),
                "external.xlsx"),
            XlsxReadStatus::Damaged },
        { "oversized part", zip(oversized, "big.xlsx"), XlsxReadStatus::TooLarge },
        { "no workbook", zip(noWorkbook, "noworkbook.xlsx"), XlsxReadStatus::MissingPart },
        { "no sheet", zip(noSheet, "nosheet.xlsx"), XlsxReadStatus::MissingPart },
        { "no shared strings", zip(noStrings, "nostrings.xlsx"), XlsxReadStatus::MissingPart },
        { "not a zip file", notZip, XlsxReadStatus::NotZip },
        { "no file", path("missing.xlsx"), XlsxReadStatus::NotZip },
        { "damaged XML", zip(package(sheetXml("<row r=\"1\"><c r=\"A1\"><v>1</c></row>")), "damaged.xlsx"),
            XlsxReadStatus::Damaged },
        { "shared string beyond the table",
            zip(package(sheetXml("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>2</v></c></row>")), "index.xlsx"),
            XlsxReadStatus::Damaged },
        { "cell beyond the grid", zip(package(sheetXml("<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>")), "grid.xlsx"),
            XlsxReadStatus::Damaged },
        { "row beyond the grid", zip(package(sheetXml("<row r=\"1048577\"><c><v>1</v></c></row>")), "rows.xlsx"),
            XlsxReadStatus::Damaged },
    };
    for (const auto& c : cases) {
        // Starts with one sheet in it, so the check for empty shows that a failed read also clears
        // what the caller passed in.
        std::vector<XlsxSheetData> sheets(1);
        EXPECT_EQ(readXlsx(c.file, sheets), c.status) << c.name;
        EXPECT_TRUE(sheets.empty()) << c.name;
    }
}

// The cells of a whole workbook are capped: a sheet of more cells than that
// is refused rather than held.
TEST_F(XlsxReading, TooManyCellsAreRefused)
{
    std::string rows;
    const std::string cell = "<c><v>1</v></c>";
    const size_t perRow = 1000;
    std::string row;
    for (size_t i = 0; i < perRow; ++i)
        row += cell;
    // The division rounds down and the loop runs once more than its result, so the total passes
    // kMaxCells even when the limit is no multiple of 1000. An oversized part gives TooLarge as
    // well, so the cells are kept to 15 bytes each; the sheet has to stay under kMaxPartBytes for
    // the cell limit to be what is tested.
    for (size_t r = 0; r <= platform::kMaxCells / perRow; ++r)
        rows += "<row>" + row + "</row>";
    std::vector<XlsxSheetData> sheets;
    EXPECT_EQ(readXlsx(zip(package(sheetXml(rows))), sheets), XlsxReadStatus::TooLarge);
    EXPECT_TRUE(sheets.empty());
}

} // namespace xlsxreader_test
