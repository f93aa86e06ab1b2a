#include "foundation/defaulttexts.h"
#include "records/board.h"
#include "records/individual.h"
#include "reports/barcodes.h"
#include "reports/printedforms.h"
#include "tests/barcodereader.h"
#include "tests/competition/standingsfixture.h"
#include "tests/reports/formcanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

// The barcode result slips and the barcode result chart in the installed
// Code 39 on a recording canvas: where the barcodes stand and how wide their
// modules are, and what a real barcode reader (zbarimg) reads from them.
namespace {

using namespace formtest;

// The Code 39 symbols zbarimg reads in the image, each once.
std::set<std::string> readCode39(const std::string& fn)
{
    const std::vector<std::string> read = readBarcodeImage(fn, "-Sdisable -Scode39.enable -Scode39.min-length=1");
    return std::set<std::string>(read.begin(), read.end());
}

// One drawn barcode: its bars' left end, their height and the narrowest bar
// (one module in Code 39).
struct Code
{
    int left = 0;
    int height = 0;
    int module = 0;
    bool operator==(const Code&) const = default;
};

void PrintTo(const Code& c, std::ostream* os)
{
    *os << "left " << c.left << " height " << c.height << " module " << c.module;
}

struct BarcodePrintTest : StandingsTest
{
    BarCodeList list;
    const BarCode* code39 = nullptr;

    BarcodePrintTest()
    {
        list.readBarCodes(std::string(OVRANDO_INSTALL_DIR) + "/Barcodes.dat");
        code39 = list.findBarCode("Code39");
        g.groupName = "Open";
    }

    // The barcodes of page 1 inside the box, by the top of their bars.
    static std::map<int, Code> codes(const FormCanvas& cvs, int right, int bottom)
    {
        std::map<int, Code> found;
        for (const Rect& r : cvs.rects) {
            if (r.fill != NameCardCanvas::Fill::Black || r.page != 1 || r.left >= right || r.top >= bottom)
                continue;
            auto [it, fresh] = found.try_emplace(r.top, Code { r.left, r.height, r.width });
            Code& c = it->second;
            EXPECT_EQ(c.height, r.height);
            c.left = std::min(c.left, r.left);
            c.module = std::min(c.module, r.width);
        }
        return found;
    }
};

// ------------------------------------------------------------ slips

struct SlipTest : BarcodePrintTest
{
    SlipTest()
    {
        addPlayers(4);
        Plround& r = addRound();
        addGame(r, 0, 1, RES_NONE);
        addGame(r, 2, 3, RES_NONE);
        r.resetGameIDs();
    }
};

// Slips of 10 x 4.5 cm on A4 at 600 dpi, the first slip's barcodes by the
// top of their bars (dots): the main barcode at (1.2, 2.4) cm, 1.5 cm high;
// without the simple layout the three result barcodes at x 7.2 cm and y
// 0.8, 2.0 and 3.2 cm, 1 cm high. Modules: scaled, the whole dots of the
// width (bcfact x 3.3 or 6.6 cm for the main barcode of 127 modules,
// bcfact x 2 cm for a result barcode of 63); absolute, 0.25 mm at bcfact x
// 600 dpi.
TEST_F(SlipTest, SlipLayouts)
{
    ASSERT_TRUE(code39);
    struct Case
    {
        bool simple;
        bool scaling;
        double factor;
        int mainModule;
        int resultModule; // 0: no result barcodes
    } cases[] = {
        { false, false, 1, 6, 6 }, // 5.9 dots
        { false, true, 1, 6, 7 }, // 780 / 127, 472 / 63
        { false, true, 0.5, 3, 3 }, // 390 / 127, 236 / 63
        { true, true, 1, 12, 0 }, // 1559 / 127
        { true, false, 2, 12, 0 }, // 11.8 dots
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "simple " << k.simple << " scaling " << k.scaling << " factor " << k.factor);
        comp.useSimpleLayout = k.simple;
        comp.bcScaling = k.scaling;
        comp.bcfact = k.factor;
        FormCanvas cvs = a4At600();
        ASSERT_TRUE(printBarcodeForms(cvs, g, 0, *code39));
        std::map<int, Code> expected = { { 567, { 283, 354, k.mainModule } } };
        if (k.resultModule)
            for (int top : { 189, 472, 756 })
                expected[top] = { 1701, 236, k.resultModule };
        EXPECT_EQ(codes(cvs, 2480, 1169), expected);
        EXPECT_EQ(cvs.find(".....").size(), k.simple ? 2u : 0u);
        EXPECT_EQ(cvs.find("1-0").size(), k.simple ? 0u : 2u);
        if (!k.simple) {
            const Text draw = cvs.find("½-½").front();
            EXPECT_EQ(draw.x, 1559 - 30); // right-aligned at 6.6 cm
            EXPECT_EQ(draw.y, 472);
        }
    }
}

TEST_F(SlipTest, TheSlipsHeadingAndNames)
{
    FormCanvas cvs = a4At600();
    ASSERT_TRUE(printBarcodeForms(cvs, g, 0, *code39));
    const Text heading = cvs.only("Open - Round 1 - Game 2");
    EXPECT_EQ(heading.x, 2480 + 283);
    EXPECT_EQ(heading.y, 142); // 0.6 cm
    const Text names = cvs.only("C - D");
    EXPECT_TRUE(names.bold);
    EXPECT_EQ(names.x, 2480 + 283);
    EXPECT_EQ(names.y, 354); // 1.5 cm
    EXPECT_FALSE(cvs.only("Open - Round 1 - Game 1").bold);
    // The game's id under its barcode.
    const Duel& game = *g.rounds[0]->games[1];
    EXPECT_EQ(cvs.find(BarcodeData::getBarCodeString(*code39, game)).size(), 1u);
}

TEST_F(SlipTest, SlipsAreReadBackByARealReader)
{
    if (!haveZbarimg())
        GTEST_SKIP() << "zbarimg (zbar-tools) is not installed";
    const std::string id = BarcodeData::getBarCodeString(*code39, *g.rounds[0]->games[0]);
    for (bool simple : { false, true }) {
        comp.useSimpleLayout = simple;
        FormCanvas cvs = a4At600();
        ASSERT_TRUE(printBarcodeForms(cvs, g, 0, *code39));
        const std::string fn = path("slip.pgm");
        cvs.writePgm(fn, 1, 0, 0, 2480, 1169);
        const std::set<std::string> expected
            = simple ? std::set<std::string> { id } : std::set<std::string> { id, "01", "02", "03" };
        EXPECT_EQ(readCode39(fn), expected) << "simple " << simple;
    }
}

TEST_F(SlipTest, NoSlipsForARoundWithoutGames)
{
    addRound();
    FormCanvas cvs = a4At600();
    EXPECT_FALSE(printBarcodeForms(cvs, g, 1, *code39));
    EXPECT_FALSE(printBarcodeForms(cvs, g, 2, *code39));
    EXPECT_TRUE(cvs.empty());
}

// Where team members are recorded: a slip per board, numbered by its board,
// with the match's teams and the board's members.
TEST_F(BarcodePrintTest, TeamSlipsArePerBoard)
{
    comp.useminor = true;
    comp.useIndividuals = true;
    comp.stackResultForms = false;
    g.boards = 2;
    for (const char* team : { "Rooks", "Knights", "Bishops", "Pawns" }) {
        Player& p = addPlayer(team);
        for (const char* member : { "Ann", "Bob" }) {
            Individual& m = *p.individual(p.addIndividual());
            m.firstName.clear();
            m.famName = std::string(team) + " " + member;
        }
    }
    Plround& r = addRound();
    for (int t : { 0, 2 }) {
        Game& gm = addGame(r, t, t + 1, RES_NONE);
        for (int i = 0; i < 2; ++i) {
            Board& b = *gm.boards[size_t(gm.addBoard())];
            b.whitenr = b.blacknr = i;
        }
    }
    r.games[1]->boards[1]->blacknr = -1;
    r.resetGameIDs();
    FormCanvas cvs = a4At600();
    ASSERT_TRUE(printBarcodeForms(cvs, g, 0, *code39));
    EXPECT_EQ(cvs.find("Open - Round 1 - Game 1").size(), 2u);
    EXPECT_EQ(cvs.find("Open - Round 1 - Game 2").size(), 2u);
    EXPECT_EQ(cvs.find("Bishops - Pawns").size(), 2u);
    // The fourth slip: row 2, column 2; its board's names below the teams.
    const Text members = cvs.only(std::string("Bishops Bob - ") + formNoName);
    EXPECT_TRUE(members.bold);
    EXPECT_EQ(members.x, 2480 + 283);
    EXPECT_EQ(members.y, 1169 + 449); // 1.9 cm
    EXPECT_EQ(cvs.find(BarcodeData::getBarCodeString(*code39, *r.games[1]->boards[1])).size(), 1u);
}

// ------------------------------------------------------------ the chart

// The result codes in two columns: the 18 game results in rows of 9, the
// 14 board results in rows of 7; each code's text at 2 cm (9 cm further in
// the second column), its barcode 3 cm right of it, rows 2.1 cm apart from
// 3 cm down. A4 at 300 dpi.
TEST_F(BarcodePrintTest, TheChartHasTwoColumnsOfCodes)
{
    struct Case
    {
        bool team;
        std::string title;
        int codes;
        int rows;
        std::string secondColumnFirst; // the text of code `rows`
    } cases[] = {
        { false, "Resultchart barcodes - Normal tournament - Code 39", 18, 9, "1-0F" },
        { true, "Resultchart barcodes - Team tournament - Code 39", 14, 7, "1-0F" },
    };
    auto dots = [](double cm) { return int(std::lround(cm / 2.54 * 300)); };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.title);
        comp.useminor = comp.useIndividuals = k.team;
        FormCanvas cvs(2480, 3508, 300);
        ASSERT_TRUE(printBarCodeResultChart(cvs, comp, *code39));
        const Text title = cvs.only(k.title);
        EXPECT_EQ(title.x, dots(2));
        EXPECT_EQ(title.y, dots(2));
        const Text second = cvs.only(k.secondColumnFirst);
        EXPECT_EQ(second.x, dots(11));
        EXPECT_EQ(second.y, dots(3));
        EXPECT_EQ(cvs.only("½-½").y, dots(3 + 2 * 2.1));

        std::set<int> tops, lefts;
        const std::map<int, Code> found = codes(cvs, 2480, 3508);
        for (const auto& [top, c] : found) {
            tops.insert(top);
            EXPECT_EQ(c.height, dots(1.2));
            EXPECT_EQ(c.module, 3); // 0.25 mm at 300 dpi
        }
        for (const Rect& r : cvs.rects)
            lefts.insert(r.left);
        EXPECT_EQ(int(tops.size()), k.rows);
        EXPECT_EQ(*tops.begin(), dots(3));
        EXPECT_EQ(*lefts.begin(), dots(5));
        EXPECT_TRUE(lefts.count(dots(14)));

        if (!haveZbarimg())
            continue;
        std::set<std::string> expected;
        for (int v = 0; v < k.codes; ++v)
            expected.insert(BarcodeData::getBarcodeSymbol(*code39, v, 4));
        const std::string fn = path("chart.pgm");
        cvs.writePgm(fn, 1, 0, 0, 2480, 3508);
        EXPECT_EQ(readCode39(fn), expected);
    }
}

} // namespace
