/*
 * Writes small reports through the text document in its kinds (1 text, 2 XHTML, 3 CSV, 4
 * separated, 6 printer text) and compares the resulting bytes with golden files or literal texts.
 * A document takes its calls in nesting order, table, row, cell, and marks and counts a call that
 * breaks it. The file under the final name depends on close, so tests close a document before they
 * read it. Cell texts for CSV and HTML are also checked directly, through static functions that
 * need no file.
 */
#include "foundation/encodings.h"
#include "records/compoptions.h"
#include "reports/documentfactory.h"
#include "reports/textdocument.h"
#include "tests/foundation/testapp.h"
#include "tests/golden.h"
#include "tests/reports/samplereport.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace textdocument_test {

class TextDocumentTest : public ::testing::Test
{
protected:
    TestApp app;

    // Reads raw bytes, so line ends, padding and byte order marks all count in a comparison.
    std::string written(const std::string& name)
    {
        return readBytes(app.path(name));
    }

    // The file of one row of three cells: A (width 3, left), 7 (width 4,
    // right) and B (width 5, centre), in a table with or without borders.
    std::string oneRow(int tp, bool border, const CompOptions* options = nullptr)
    {
        const std::string fn = app.path("row.txt");
        TextDocument doc(fn, tp, "|", encUtf8NoBom, options);
        doc.startTable(border);
        doc.startTableRow();
        doc.writeCell("A", 3, CellAlignment::Left);
        doc.writeIntCell(7, 4, CellAlignment::Right);
        doc.writeCell("B", 5, CellAlignment::Centre);
        doc.endTableRow();
        doc.endTable();
        // Needed before the file is read: without it no file appears. It also adds a last line
        // end, so the expected texts close with two, one of the row and one from here.
        doc.close();
        return written("row.txt");
    }
};

struct GoldenCase
{
    int tp;
    const char* golden;
};

// Takes the helpers from the fixture and the kind from the parameter; each case gets a fixture
// object of its own.
class TextDocumentGoldenTest : public TextDocumentTest, public ::testing::WithParamInterface<GoldenCase>
{
};

TEST_P(TextDocumentGoldenTest, SampleReportMatchesItsGoldenFile)
{
    const GoldenCase c = GetParam();
    CompOptions options;
    // The quotes here and the angle brackets in the file name below have a meaning in HTML, so the
    // XHTML kind meets them outside the cells as well.
    options.stylesheet = "style \"a\".css";
    const std::string fn = app.path("Standings <A>.txt");
    {
        std::unique_ptr<Document> doc = createDocument(fn, c.tp, "\t", encUtf8NoBom, &options);
        // Stops the test if the factory made another type, since the next check dereferences the
        // result of the same cast.
        ASSERT_NE(dynamic_cast<TextDocument*>(doc.get()), nullptr);
        writeSample(*doc);
        EXPECT_EQ(dynamic_cast<TextDocument*>(doc.get())->errcount(), 3);
    }
    // With this variable set to a directory, the output is copied there under its golden name. The
    // copy is made before the comparison, so it is there even when that fails.
    if (getenv("OVRANDO_WRITE_GOLDEN"))
        std::filesystem::copy_file(fn, std::string(getenv("OVRANDO_WRITE_GOLDEN")) + "/" + c.golden,
            std::filesystem::copy_options::overwrite_existing);
    EXPECT_TRUE(matchesGolden(fn, goldenFile(std::string("reports/") + c.golden)));
    // The count must also reach the user: the message is looked for once the document is gone.
    EXPECT_EQ(DialogForm->lastMessage.find("3 internal error(s) during document generation") != std::string::npos, true)
        << DialogForm->lastMessage;
}

// Names each case after its document type, such as type6. By default gtest numbers the cases 0 to
// 4, which would not match the types.
INSTANTIATE_TEST_SUITE_P(Kinds, TextDocumentGoldenTest,
    ::testing::Values(GoldenCase { 1, "sample_text.expected" }, GoldenCase { 2, "sample_xhtml.expected" },
        GoldenCase { 3, "sample_csv.expected" }, GoldenCase { 4, "sample_separated.expected" },
        GoldenCase { 6, "sample_printing.expected" }),
    [](const auto& info) { return "type" + std::to_string(info.param.tp); });

TEST_F(TextDocumentTest, CsvWithoutExcelOptimisationQuotesAndDisarmsFormulas)
{
    app.settings.optimizeCsvForExcel = false;
    const std::string fn = app.path("plain.csv");
    {
        // No close follows here because writeSample closes the document itself.
        TextDocument doc(fn, 3, "", encUtf8NoBom);
        writeSample(doc);
    }
    if (getenv("OVRANDO_WRITE_GOLDEN"))
        std::filesystem::copy_file(fn, std::string(getenv("OVRANDO_WRITE_GOLDEN")) + "/sample_csv_plain.expected",
            std::filesystem::copy_options::overwrite_existing);
    EXPECT_TRUE(matchesGolden(fn, goldenFile("reports/sample_csv_plain.expected")));
}

// The padded text is the same in kinds 1, 4 and 6; what differs is the joining and the directives.
// Kind 6 puts before each cell its width (%4w), its alignment (%l, %r or %c), %t when truncation
// is on and %b when the table has a border. The options without effect on a kind, such as
// truncation in kind 4, must leave no trace.
TEST_F(TextDocumentTest, ColumnCellsArePaddedByAlignment)
{
    CompOptions truncating;
    truncating.truncateIfNess = true;
    // "A" padded to 3, 7 to 4 and "B" to 5, joined with single blanks.
    EXPECT_EQ(oneRow(1, true), "A      7   B  \r\n\r\n");
    EXPECT_EQ(oneRow(6, true), "%3w%l%bA  |%4w%r%b   7|%5w%c%b  B  \r\n\r\n");
    EXPECT_EQ(oneRow(6, false), "%3w%lA  |%4w%r   7|%5w%c  B  \r\n\r\n");
    EXPECT_EQ(oneRow(6, true, &truncating), "%3w%l%tA  |%4w%r%t   7|%5w%c%t  B  \r\n\r\n");
    EXPECT_EQ(oneRow(4, true, &truncating), "A  |   7|  B  \r\n\r\n");
}

TEST_F(TextDocumentTest, LongTextsAreCutOnlyInPlainTextWithTruncation)
{
    CompOptions truncating;
    truncating.truncateIfNess = true;
    struct Case
    {
        int tp;
        const CompOptions* options;
        CellAlignment alignment;
        const char* expected;
    };
    // "Dvořákova" has nine characters for a width of 6. In UTF-8 ř and á take two bytes each, so a
    // cut after six bytes would split the á. The second cell has width -1, which kind 6 writes as
    // %1w: the sign is no part of the size.
    const Case cases[] = {
        { 1, &truncating, CellAlignment::Left, "Dvořák|x\r\n" }, // cut to 6 characters, not bytes
        { 1, nullptr, CellAlignment::Left, "Dvořákova|x\r\n" },
        { 4, &truncating, CellAlignment::Right, "Dvořákova|x\r\n" },
        { 6, &truncating, CellAlignment::Left,
            "%6w%l%tDvořákova|%1w%l%tx\r\n" }, // a name's column: the printer cuts it
        { 1, &truncating, CellAlignment::None, "Dvořák|x\r\n" }, // no alignment: unpadded
    };
    for (const Case& c : cases) {
        const std::string fn = app.path("cut.txt");
        {
            TextDocument doc(fn, c.tp, "|", encUtf8NoBom, c.options);
            doc.startTable(false);
            doc.startTableRow();
            doc.writeCell("Dvořákova", 6, c.alignment);
            doc.writeCell("x", -1, CellAlignment::Left);
            doc.endTableRow();
            doc.endTable();
            doc.close();
        }
        // type 1 joins with a blank whatever the separator given
        std::string expected = c.expected;
        // A row of two cells holds one separator, so replacing the first is enough. Each case of
        // type 1 must keep its '|', as replace throws when find gives npos.
        if (c.tp == 1)
            expected.replace(expected.find('|'), 1, " ");
        EXPECT_EQ(written("cut.txt"), expected + "\r\n") << c.tp << " " << int(c.alignment);
    }
}

// A header row and two rows with a break between them, the last with a
// position of four digits, a long name and a long result.
void wideRows(Document& doc)
{
    // The negative width marks the name column, which is not widened by a long text; the columns
    // with positive widths are.
    const auto row = [&doc](const std::string& pos, const char* name, const char* pts, const char* res) {
        doc.startTableRow();
        doc.writeCell(pos, 3, CellAlignment::Right);
        doc.writeCell(name, -8, CellAlignment::Left);
        doc.writeCell(pts, 4, CellAlignment::Right);
        doc.writeCell(res, 3, CellAlignment::Centre);
        doc.endTableRow();
    };
    row("Pos", "Name", "Pts", "Res");
    row("1", "Anna", "12.5", "1");
    // Comes out as an empty line at this place, also when the table is held back until its end.
    doc.writeBreak();
    row("1000", "Bartholomew", "3", "½-½ =");
}

// A table of the column kinds is laid out when it ends: a number, a score
// or a result wider than its column widens the column for every row, the
// header's included (a position of 1,000 players stays under "Pos"); a name
// longer than its column sticks out (or is cut) as before; what the writer
// puts between the rows stays there. A table its writer sized is written as
// it comes.
TEST_F(TextDocumentTest, NumbersScoresAndResultsWidenTheirColumns)
{
    CompOptions truncating;
    truncating.truncateIfNess = true;
    struct Case
    {
        int tp;
        const CompOptions* options;
        bool sizedByWriter;
        std::vector<const char*> lines;
    };
    // "1000" widens the first column from 3 to 4 and "½-½ =" the last from 3 to 5, so "Res"
    // becomes " Res " and "1" becomes "  1  ". "12.5" just fits its 4. The name column stays at 8:
    // "Bartholomew" sticks out, or is cut to "Bartholo" with truncation. Kind 6 writes the widened
    // sizes in its directives too, %4w and %5w.
    const Case cases[] = {
        { 1, nullptr, false,
            { " Pos Name      Pts  Res ", "   1 Anna     12.5   1  ", "", "1000 Bartholomew    3 ½-½ =" } },
        { 1, &truncating, false,
            { " Pos Name      Pts  Res ", "   1 Anna     12.5   1  ", "", "1000 Bartholo    3 ½-½ =" } },
        { 4, nullptr, false,
            { " Pos|Name    | Pts| Res ", "   1|Anna    |12.5|  1  ", "", "1000|Bartholomew|   3|½-½ =" } },
        { 6, nullptr, false,
            { "%4w%r%b Pos|%8w%l%bName    |%4w%r%b Pts|%5w%c%b Res ",
                "%4w%r%b   1|%8w%l%bAnna    |%4w%r%b12.5|%5w%c%b  1  ", "",
                "%4w%r%b1000|%8w%l%bBartholomew|%4w%r%b   3|%5w%c%b½-½ =" } },
        { 1, nullptr, true, { "Pos Name      Pts Res", "  1 Anna     12.5  1 ", "", "1000 Bartholomew    3 ½-½ =" } },
    };
    for (const Case& c : cases) {
        const std::string fn = app.path("wide.txt");
        {
            TextDocument doc(fn, c.tp, "|", encUtf8NoBom, c.options);
            if (c.sizedByWriter)
                doc.startSizedTable(true, {});
            else
                doc.startTable(true);
            wideRows(doc);
            doc.endTable();
            doc.close();
        }
        std::string expected;
        for (const char* line : c.lines)
            expected += std::string(line) + "\r\n";
        EXPECT_EQ(written("wide.txt"), expected + "\r\n") << c.tp << (c.sizedByWriter ? " sized" : "");
    }
}

// A table its writer sized with the widest texts of its columns (the
// positions, the points and the results) is written as it comes and comes
// out as the same table kept until it ends, in every column kind.
TEST_F(TextDocumentTest, ASizedTableComesOutAsTheKeptOne)
{
    CompOptions truncating;
    truncating.truncateIfNess = true;
    // The first argument is the column index, from zero. Column 1, the name, is left out because a
    // long name does not widen its column; an entry for it is not needed to match the kept table.
    ColumnWidths widths;
    widths.cell(0, "1000", CellAlignment::Right);
    widths.cell(2, "12.5", CellAlignment::Right);
    widths.cell(3, "½-½ =", CellAlignment::Centre);
    struct Case
    {
        int tp;
        const CompOptions* options;
    };
    for (const Case& c : { Case { 1, nullptr }, Case { 1, &truncating }, Case { 4, nullptr }, Case { 6, nullptr } }) {
        // Both versions get the same calls from wideRows and differ only in how the table is
        // started, so a difference between the files comes from the sizing.
        for (bool sized : { false, true }) {
            TextDocument doc(app.path(sized ? "sized.txt" : "kept.txt"), c.tp, "|", encUtf8NoBom, c.options);
            if (sized)
                doc.startSizedTable(true, widths);
            else
                doc.startTable(true);
            wideRows(doc);
            doc.endTable();
            doc.close();
        }
        EXPECT_EQ(written("sized.txt"), written("kept.txt")) << c.tp;
    }
}

// With the Excel setting, text is trimmed and wrapped as ="...", while a right-aligned number
// stays bare. Without it, a text starting with =, +, - or @ gets an apostrophe in front, unless it
// is a number such as -1 or a lone + or -, which are ordinary results. A lone = does get one.
TEST_F(TextDocumentTest, CsvFields)
{
    struct Case
    {
        const char* text;
        CellAlignment alignment;
        bool excel;
        const char* expected;
    };
    // The wrapper's own quotes do not cause quoting: 12.5 becomes ="12.5" as it is. A quote,
    // separator or line break in the text does. For "Smith" & Sons the inner quotes are doubled
    // for the wrapper, then every quote is doubled again and the field is put in quotes. The
    // apostrophe comes before the quoting, so it ends up inside the quotes.
    const Case cases[] = {
        { "12.5", CellAlignment::Right, true, "12.5" },
        { "12.5", CellAlignment::Left, true, "=\"12.5\"" },
        { " Smith ", CellAlignment::Left, true, "=\"Smith\"" },
        { "12.5", CellAlignment::Left, false, "12.5" },
        { "Smith", CellAlignment::Left, false, "Smith" },
        { "-1", CellAlignment::Left, false, "-1" },
        { "-", CellAlignment::Centre, false, "-" },
        { "+", CellAlignment::Centre, false, "+" },
        // a quote inside the wrapper is doubled, and the field is then quoted
        { "\"Smith\" & Sons", CellAlignment::Left, true, "\"=\"\"\"\"\"\"Smith\"\"\"\" & Sons\"\"\"" },
        { "\"Smith\" & Sons", CellAlignment::Left, false, "\"\"\"Smith\"\" & Sons\"" },
        { "A;B", CellAlignment::Left, false, "\"A;B\"" },
        { "A;B", CellAlignment::Left, true, "\"=\"\"A;B\"\"\"" },
        { "two\nlines", CellAlignment::Left, false, "\"two\nlines\"" },
        // formulas stay text
        { "=HYPERLINK(\"x\")", CellAlignment::Left, false, "\"'=HYPERLINK(\"\"x\"\")\"" },
        { "=1+2", CellAlignment::Right, false, "'=1+2" },
        { "+1-2", CellAlignment::Left, false, "'+1-2" },
        { "-2+3", CellAlignment::Left, false, "'-2+3" },
        { "@SUM(A1)", CellAlignment::Left, false, "'@SUM(A1)" },
        { "=", CellAlignment::Left, false, "'=" },
        { "=1+2", CellAlignment::Right, true, "=\"=1+2\"" },
    };
    // The separator passed here is a semicolon, which is why A;B needs quotes.
    for (const Case& c : cases)
        EXPECT_EQ(TextDocument::csvField(c.text, c.alignment, c.excel, ";"), c.expected) << c.text;
}

TEST_F(TextDocumentTest, HtmlCellTexts)
{
    EXPECT_EQ(TextDocument::htmlstr("J. de Vries"), "J.&#160;de&#160;Vries");
    // Blanks alone and an empty text both give a single non-breaking space, so the cell is never
    // without content.
    EXPECT_EQ(TextDocument::htmlstr("  "), "&#160;");
    EXPECT_EQ(TextDocument::htmlstr(""), "&#160;");
    // The text's own & becomes &amp;, but the & of an inserted &#160; must not be escaped again.
    EXPECT_EQ(
        TextDocument::htmlstr("<b>\"Smith\" & Sons</b>"), "&lt;b&gt;&quot;Smith&quot;&#160;&amp;&#160;Sons&lt;/b&gt;");
}

TEST_F(TextDocumentTest, NestingFaultsAreMarkedAndCounted)
{
    struct Case
    {
        std::function<void(TextDocument&)> write;
        const char* expected;
        int count;
    };
    // A fault leaves its marker at the place of the call and writing goes on. A cell outside a
    // table breaks two rules and counts twice. A second startTable does not open a further level:
    // one endTable closes the table and adds no fault. The last case is correct nesting and must
    // give no marker and no message.
    const Case cases[] = {
        { [](TextDocument& d) { d.writeCell("c", 1, CellAlignment::None); },
            "{### <td> not in table ###}{### <td> not in tablerow ###}c\r\n", 2 },
        { [](TextDocument& d) {
             d.startTable(false);
             d.startTable(false);
             d.endTable();
         },
            "{### <table> in table ###}\r\n", 1 },
        { [](TextDocument& d) { d.startTableRow(); }, "{### <tr> not in table ###}\r\n", 1 },
        { [](TextDocument& d) {
             d.startTable(false);
             d.startTableRow();
             d.startTableRow();
             d.writeCell("c", 1, CellAlignment::None);
             d.endTableRow();
             d.endTable();
         },
            "{### <tr> in tablerow ###}c\r\n\r\n", 1 },
        { [](TextDocument& d) { d.endTableRow(); },
            "{### </tr> not in table ###}{### </tr> not in tablerow ###}\r\n\r\n", 2 },
        { [](TextDocument& d) {
             d.startTable(false);
             d.writeline("x");
             d.endTable();
         },
            "{### <br/> inside table ###}x\r\n\r\n", 1 },
        { [](TextDocument& d) {
             d.startTable(false);
             d.startTableRow();
             d.writeCell("a", 1, CellAlignment::Left);
             d.endTableRow();
             d.endTable();
         },
            "a\r\n\r\n", 0 },
    };
    for (const Case& c : cases) {
        const std::string fn = app.path("nest.txt");
        // The cases share one dialog form; without this a message of an earlier case would still
        // be there when the last one expects none.
        DialogForm->lastMessage.clear();
        {
            TextDocument doc(fn, 1, "", encUtf8NoBom);
            c.write(doc);
            // Read before close, so the faults are counted as they happen and not only when the
            // document ends.
            EXPECT_EQ(doc.errcount(), c.count) << c.expected;
            doc.close();
        }
        EXPECT_EQ(written("nest.txt"), c.expected);
        if (c.count > 0)
            EXPECT_NE(DialogForm->lastMessage.find(std::to_string(c.count) + " internal error(s)"), std::string::npos);
        else
            EXPECT_EQ(DialogForm->lastMessage, "");
    }
}

TEST_F(TextDocumentTest, EscapeCommandsOnlyInPrinterText)
{
    // In kind 6 the command stands on a line of its own with a backslash in front; in the other
    // kinds that line must be absent.
    for (int tp : { 1, 2, 3, 4, 6 }) {
        const std::string fn = app.path("esc.txt");
        {
            TextDocument doc(fn, tp, "|", encUtf8NoBom);
            doc.writeEscapeCmd("sH1.5");
            doc.close();
        }
        const std::string text = written("esc.txt");
        EXPECT_EQ(text.find("\\sH1.5\r\n") != std::string::npos, tp == 6) << tp;
    }
}

// A report that stops halfway, for example on an exception, reaches the destructor without close.
// The final name must then be as it was before: absent, or still holding the older report.
TEST_F(TextDocumentTest, DocumentDroppedWithoutCloseLeavesNoFile)
{
    const std::string fn = app.path("failed.txt");
    {
        TextDocument doc(fn, 1, "", encUtf8NoBom);
        doc.writeline("half a report");
    }
    EXPECT_FALSE(std::filesystem::exists(fn));

    // and an older report of that name stays as it was
    writeBytes(fn, "old\r\n");
    {
        // The inner block makes the destructor run before the file is checked.
        TextDocument doc(fn, 1, "", encUtf8NoBom);
        doc.writeline("new");
    }
    EXPECT_EQ(written("failed.txt"), "old\r\n");
}

TEST_F(TextDocumentTest, ReportDocumentsUseTheReportEncoding)
{
    // Set before the document is made, because createReportDocument takes no encoding argument.
    app.settings.encReport = encUtf16LE;
    const std::string fn = app.path("enc.txt");
    {
        std::unique_ptr<Document> doc = createReportDocument(fn, 1, "");
        doc->writeline("½");
        doc->close();
    }
    // Twelve bytes: the byte order mark, ½ as BD 00, and two line ends of four bytes, one from
    // writeline and one from close. The length is given because the text holds zero bytes.
    EXPECT_EQ(written("enc.txt"), std::string("\xFF\xFE\xBD\0\r\0\n\0\r\0\n\0", 12));
}

TEST_F(TextDocumentTest, PageHeadDeclaresLanguageEncodingAndStyleSheet)
{
    app.settings.iso639code = "nl";
    CompOptions options;
    const std::string fn = app.path("Ronde 1 & 2.htm");
    {
        // Nothing is written between opening and closing, so the file holds just what the document
        // adds itself.
        TextDocument doc(fn, 2, "", encAnsi, &options);
        doc.close();
    }
    const std::string text = written("Ronde 1 & 2.htm");
    EXPECT_NE(
        text.find("<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"nl\" lang=\"nl\">\r\n"), std::string::npos);
    // The title comes from the file name, with blanks turned into underscores and the & into a
    // hyphen.
    EXPECT_NE(text.find("<title>Ronde_1_-_2.htm</title>\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("charset=windows-1252\"/>"), std::string::npos) << text; // a name readers know
    EXPECT_EQ(text.find("<link"), std::string::npos); // no style sheet set
}

// Logs the calls in order. The 42 is an arbitrary mark: seeing it again in restore proves that the
// document hands back the value it got from showBusy.
class RecordingCursor : public DocumentCursor
{
public:
    std::vector<std::string> calls;
    int showBusy() override
    {
        calls.push_back("busy");
        return 42;
    }
    void restore(int old) override
    {
        calls.push_back("restore " + std::to_string(old));
    }
};

TEST_F(TextDocumentTest, TheHourglassShowsWhileADocumentIsOpen)
{
    RecordingCursor cursor;
    // Declared after cursor and so destroyed before it, which matters because a pointer to that
    // local object is installed here.
    Restored<DocumentCursor*> installed(documentCursor(), &cursor);
    {
        TextDocument doc(app.path("c.txt"), 1, "", encUtf8NoBom);
        EXPECT_EQ(cursor.calls, std::vector<std::string> { "busy" });
        doc.close();
        EXPECT_EQ(cursor.calls, (std::vector<std::string> { "busy", "restore 42" }));
    }
    {
        // a document dropped on an error gives the cursor back as well
        TextDocument doc(app.path("c.txt"), 1, "", encUtf8NoBom);
    }
    // Two calls for each document. A fifth would mean that the destructor of the first restored
    // the cursor again after close had done so.
    EXPECT_EQ(cursor.calls.size(), 4u);
    EXPECT_EQ(cursor.calls.back(), "restore 42");
}

} // namespace textdocument_test
