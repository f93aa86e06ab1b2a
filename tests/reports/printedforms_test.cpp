#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "records/board.h"
#include "records/individual.h"
#include "reports/printedforms.h"
#include "tests/competition/standingsfixture.h"
#include "tests/reports/formcanvas.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

// The result forms of team matches and the pairing cards drawn on a
// recording canvas of A4 at 254 dots per inch (100 dots a centimetre), and
// the participants whose name cards print.
namespace {

using namespace formtest;

// Where a form stands: the origin its texts are placed from, and its page.
struct Origin
{
    int x;
    int y;
    int page;
};

struct PrintedFormsTest : StandingsTest
{
    FormCanvas cvs = a4At254();

    PrintedFormsTest()
    {
        g.groupName = "Open";
    }

    // The origin of the form whose text s stands at (xcm, ycm) from it.
    Origin originOf(const std::string& s, double xcm, double ycm) const
    {
        const Text t = cvs.only(s);
        return { t.x - int(std::lround(xcm * 100)), t.y - int(std::lround(ycm * 100)), t.page };
    }
    // The texts of a form at o, given as their positions in dots from it:
    // the left end, or with centred the middle.
    std::map<std::pair<int, int>, std::string> formTexts(Origin o, int width, int height, bool centred) const
    {
        std::map<std::pair<int, int>, std::string> found;
        for (const Text& t : cvs.texts) {
            const int x = (centred ? t.x + cvs.charWidth * int(utf8Length(t.s)) / 2 : t.x) - o.x;
            const int y = t.y - o.y;
            if (t.page == o.page && t.x >= o.x && t.x <= o.x + width && y >= 0 && y <= height)
                found[{ x, y }] = t.s;
        }
        return found;
    }
};

// ------------------------------------------------------------ result forms

struct ResultFormTest : PrintedFormsTest
{
    ResultFormTest()
    {
        comp.useminor = true;
        comp.useIndividuals = true;
        comp.boardColor = 1; // boards 1, 3, ... have their colours reversed
        g.boards = 2;
        for (const char* team : { "Rooks", "Knights" }) {
            Player& p = addPlayer(team);
            for (const char* member : { "Ann", "Bob" }) {
                Individual& m = *p.individual(p.addIndividual());
                m.firstName.clear();
                m.famName = std::string(team) + " " + member;
            }
        }
        Plround& r = addRound();
        Game& gm = addGame(r, 0, 1, RES_NONE);
        for (int i = 0; i < 2; ++i) {
            Board& b = *gm.boards[size_t(gm.addBoard())];
            b.whitenr = b.blacknr = i;
        }
        gm.boards[0]->reslt = BRES_WHITE_WINS;
        gm.boards[1]->blacknr = -1; // no member placed yet
    }
};

TEST_F(ResultFormTest, OneFormPerMatchWithARowPerBoard)
{
    ASSERT_TRUE(printResultForms(cvs, g, 0));
    // Slots of 14.7 x 6 cm: one across, four down; the form of 14.5 x 5.6 cm
    // centred in its slot of 2100 x 742.5 dots.
    const Origin o = originOf("Open - Round 1 - Game 1", 3, 0.2);
    EXPECT_EQ(o.x, 325);
    EXPECT_EQ(o.y, 91);
    const std::map<std::pair<int, int>, std::string> expected = {
        { { 300, 20 }, "Open - Round 1 - Game 1" },
        { { 100, 140 }, "Rooks" },
        { { 650, 140 }, "-" },
        { { 730, 140 }, "Knights" },
        { { 1280, 140 }, "....." },
        // board 1, its colours reversed: the white team's member plays black
        { { 20, 240 }, "1" },
        { { 100, 240 }, "Rooks Ann" },
        { { 600 - 30, 240 }, "(b)" },
        { { 650, 240 }, "-" },
        { { 730, 240 }, "Knights Ann" },
        { { 1230 - 30, 240 }, "(w)" },
        { { 1280, 240 }, "1-0" },
        // board 2
        { { 20, 340 }, "2" },
        { { 100, 340 }, "Rooks Bob" },
        { { 600 - 30, 340 }, "(w)" },
        { { 650, 340 }, "-" },
        { { 730, 340 }, formNoName },
        { { 1230 - 30, 340 }, "(b)" },
        { { 1280, 340 }, "....." },
        // the signatures
        { { 20, 420 }, "Signature Rooks" },
        { { 503, 420 }, "Signature vovavaz" },
        { { 987, 420 }, "Signature Knights" },
    };
    EXPECT_EQ(formTexts(o, 1450, 560, false), expected);
    for (const Text& t : cvs.texts)
        EXPECT_EQ(t.bold, t.y == o.y + 140) << t.s; // the match's line
}

TEST_F(ResultFormTest, TheFormsLinesAreSolidBoxes)
{
    ASSERT_TRUE(printResultForms(cvs, g, 0));
    const int x0 = 325, y0 = 91;
    auto box = [&](int x1, int y1, int x2, int y2, int flags) {
        std::vector<Line> l;
        if (flags & 4)
            l.push_back({ x0 + x1, y0 + y1, x0 + x2, y0 + y1, 1, 1 });
        if (flags & 2)
            l.push_back({ x0 + x2, y0 + y1, x0 + x2, y0 + y2, 1, 1 });
        if (flags & 8)
            l.push_back({ x0 + x2, y0 + y2, x0 + x1, y0 + y2, 1, 1 });
        if (flags & 1)
            l.push_back({ x0 + x1, y0 + y2, x0 + x1, y0 + y1, 1, 1 });
        return l;
    };
    std::vector<Line> expected;
    for (const auto& part : { box(0, 0, 1450, 210, 15), box(0, 210, 1450, 310, 11), box(0, 310, 1450, 410, 11),
             box(0, 410, 1450, 560, 11) })
        expected.insert(expected.end(), part.begin(), part.end());
    expected.push_back({ x0 + 483, y0 + 410, x0 + 483, y0 + 560, 1, 1 });
    expected.push_back({ x0 + 967, y0 + 410, x0 + 967, y0 + 560, 1, 1 });
    EXPECT_EQ(cvs.solid(), expected);
    EXPECT_EQ(cvs.dotted().size(), 3u); // the cutting lines between four slots
}

TEST_F(ResultFormTest, ARoundWithoutMatchesPrintsNothing)
{
    addRound();
    EXPECT_FALSE(printResultForms(cvs, g, 1));
    EXPECT_FALSE(printResultForms(cvs, g, 5));
    EXPECT_TRUE(cvs.empty());
}

// ------------------------------------------------------------ pairing cards

// Six players; round 1: A-B 1-0, C-D draw, E-F 1-0; round 2: A-E 1-0,
// C-B 1-0, D-F without result; round 3: A absent, B-C, D-E, F without
// anything.
struct PairingCardTest : PrintedFormsTest
{
    PairingCardTest()
    {
        addPlayers(6);
        g.tgtrounds = 7;
        Plround& r1 = addRound();
        addGame(r1, 0, 1, RES_WHITE_WINS);
        addGame(r1, 2, 3, RES_DRAW);
        addGame(r1, 4, 5, RES_WHITE_WINS);
        Plround& r2 = addRound();
        addGame(r2, 0, 4, RES_WHITE_WINS);
        addGame(r2, 2, 1, RES_WHITE_WINS);
        addGame(r2, 3, 5, RES_NONE);
        Plround& r3 = addRound();
        addAbs(r3, 0, ABS_WITH_MSG);
        addGame(r3, 1, 2, RES_DRAW);
        addGame(r3, 3, 4, RES_DRAW);
        for (const auto& r : g.rounds)
            r->confirmed = true;
    }
};

// The large card of a group planned for 7 rounds, after round 2: eleven
// round columns, the rounds after the second showing only their numbers,
// and the game without result no numbers.
TEST_F(PairingCardTest, TheLargeCardHasElevenRoundColumns)
{
    ASSERT_TRUE(printPairingCards(cvs, g, 1, 1));
    EXPECT_EQ(g.ppcRounds, 1);
    const Origin o = originOf("Name:D", 0.1, 0.2);
    const double c = 7.2 / 11;
    // Each text of a round column as (round, row).
    std::map<std::pair<int, int>, std::string> cells;
    for (const auto& [pos, s] : formTexts(o, 1130, 720, true)) {
        if (pos.first < 250 || pos.second < 50)
            continue; // the heading and the row labels
        const int u = (pos.first - 290) / 80;
        EXPECT_EQ(pos.first, 290 + 80 * u) << s;
        const int row = int(std::lround((pos.second / 100.0 - 0.2) / c));
        EXPECT_EQ(pos.second, std::lround((0.2 + row * c) * 100)) << s;
        cells[{ u, row }] = s;
    }
    std::map<std::pair<int, int>, std::string> expected = {
        // round 1: a draw with black against C
        { { 0, 2 }, "3" },
        { { 0, 3 }, "2" },
        { { 0, 4 }, "b" },
        { { 0, 5 }, "-1" },
        { { 0, 6 }, "½" },
        { { 0, 7 }, "0.5" },
        { { 0, 9 }, "0.5" },
        { { 0, 10 }, "0.25" },
        // round 2: against F without result, the float from 0.5 against 0
        { { 1, 2 }, "6" },
        { { 1, 3 }, "3" },
        { { 1, 4 }, "w" },
        { { 1, 8 }, "↓" },
    };
    for (int u = 0; u < 11; ++u)
        expected[{ u, 1 }] = std::to_string(u + 1);
    EXPECT_EQ(cells, expected);

    // Twelve lines across, the outer edges and one line before each round.
    int across = 0, down = 0;
    for (const Line& l : cvs.solid()) {
        if (l.page != o.page || l.x1 < o.x || l.x1 > o.x + 1130 || l.y1 < o.y || l.y1 > o.y + 720)
            continue;
        across += l.y1 == l.y2;
        down += l.x1 == l.x2;
    }
    EXPECT_EQ(across, 12);
    EXPECT_EQ(down, 2 + 11);
    const Text heading = cvs.only("Nr:4");
    EXPECT_TRUE(heading.bold);
    EXPECT_EQ(heading.size, 8);
    EXPECT_EQ(heading.x, o.x + 1000);
    EXPECT_FALSE(cvs.only("Rating:2370").bold);
}

TEST_F(PairingCardTest, OtherReportNumbersPrintNothing)
{
    EXPECT_FALSE(printPairingCards(cvs, g, 1, 3));
    EXPECT_TRUE(cvs.empty());
}

// The compact card's free column "Flt" (pcflex1 4): an arrow when the
// participant had more (down) or less (up) than his opponent before the
// round, none for equal scores, none in the first round, none for an
// absence and, like every number of the row, none for a game without
// result (the large card shows that float: see above).
TEST_F(PairingCardTest, FloatArrowsOnTheCompactCard)
{
    comp.pcflex1 = 4;
    comp.pcflex2 = 0;
    pl(4).corr = 3e-6; // spread over the rounds: E has 1.000001 after round 1
    ASSERT_TRUE(printPairingCards(cvs, g, 2, 2));
    EXPECT_DOUBLE_EQ(g.pcColHeight, 0.8);
    struct Case
    {
        const char* player;
        int round; // from 0
        const char* arrow; // empty: none
    } cases[] = {
        { "A", 0, "" }, // the first round
        { "A", 1, "" }, // 1 against E's 1.000001: equal within 10^-5
        { "E", 1, "" }, { "A", 2, "" }, // absent
        { "B", 1, "↑" }, // 0 against C's ½
        { "C", 1, "↓" }, // ½ against B's 0
        { "B", 2, "↑" }, // 0 against C's 1½
        { "E", 2, "↓" }, // 1 against D's ½
        { "D", 2, "↑" }, // ½ against E's 1
        { "D", 1, "" }, // the free columns are numbers: none for a game without result
    };
    for (const Case& k : cases) {
        const Origin o = originOf(std::string("Name:") + k.player, 0.1, 0.2);
        const auto texts = formTexts(o, 1170, 9 * 80, true);
        const auto cell = texts.find({ 1020, 180 + 80 * k.round });
        const std::string found = cell == texts.end() ? "" : cell->second;
        EXPECT_EQ(found, k.arrow) << k.player << " round " << k.round + 1;
    }
}

TEST_F(PairingCardTest, TheCompactCardsRows)
{
    comp.pcflex1 = 1;
    comp.pcflex2 = 2;
    ASSERT_TRUE(printPairingCards(cvs, g, 2, 2));
    const Origin o = originOf("Name:A", 0.1, 0.2);
    std::map<std::pair<int, int>, std::string> left, centred;
    for (const auto& [pos, s] : formTexts(o, 1170, 9 * 80, false))
        if (pos.second >= 180)
            left[pos] = s;
    for (const auto& [pos, s] : formTexts(o, 1170, 9 * 80, true))
        if (pos.second < 180 && pos.second > 20)
            centred[pos] = s;
    EXPECT_EQ(centred,
        (std::map<std::pair<int, int>, std::string> { { { 50, 100 }, "Rd" }, { { 130 + 20, 100 }, "Name" },
            { { 620, 100 }, "Col" }, { { 720, 100 }, "B" }, { { 820, 100 }, "Res" }, { { 920, 100 }, "Score" },
            { { 1020, 100 }, "Bhlz" }, { { 1120, 100 }, "SB" } }));
    // Texts by their left ends: right-aligned numbers end at 7.3, 9.5,
    // 10.5 and 11.6 cm.
    auto at = [&](double xcm, int u, const std::string& s, bool right) {
        const int x = int(std::lround(xcm * 100)) - (right ? cvs.charWidth * int(utf8Length(s)) : 0);
        const auto it = left.find({ x, 180 + 80 * u });
        return it != left.end() && it->second == s;
    };
    EXPECT_TRUE(at(1.3, 0, "2 B", false));
    EXPECT_TRUE(at(7.3, 0, "1", true));
    EXPECT_TRUE(at(9.5, 0, "1.0", true));
    EXPECT_TRUE(at(10.5, 0, "0.0", true));
    EXPECT_TRUE(at(11.6, 0, "0.00", true));
    EXPECT_TRUE(at(1.3, 2, "Abs with msg", false));
    // Seven rounds planned: rows for all seven, the last four numbered only.
    for (int u = 3; u < 7; ++u) {
        int inRow = 0;
        for (const auto& [pos, s] : left)
            inRow += pos.second == 180 + 80 * u;
        EXPECT_EQ(inRow, 1) << "round " << u + 1;
    }
}

// Thirty rounds: rows of 0.8 cm while the card fits on the page, else 0.7,
// 0.6, 0.5 or 0.4 cm, else the error and nothing printed.
TEST_F(PairingCardTest, TheCompactCardShrinksItsRowsUntilItFits)
{
    g.tgtrounds = 30;
    struct Case
    {
        int pageHeight; // dots at 254 dpi; the card is 32 rows high
        double row; // cm; 0 none fits
    } cases[] = { { 2600, 0.8 }, { 2300, 0.7 }, { 2000, 0.6 }, { 1650, 0.5 }, { 1300, 0.4 }, { 1200, 0 } };
    for (const Case& k : cases) {
        FormCanvas page(1500, k.pageHeight, 254);
        DialogForm->lastMessage.clear();
        const bool printed = printPairingCards(page, g, 2, 2);
        EXPECT_EQ(printed, k.row > 0) << k.pageHeight;
        if (!printed) {
            EXPECT_TRUE(page.empty());
            EXPECT_EQ(DialogForm->lastMessage, txt(TXT_FORM_NO_SPACE));
            continue;
        }
        EXPECT_NEAR(g.pcColHeight, k.row, 1e-9) << k.pageHeight;
        EXPECT_TRUE(DialogForm->lastMessage.empty());
        const std::vector<Line> lines = page.solid();
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[1].y1 - lines[0].y1, std::lround(k.row * 100)) << k.pageHeight;
    }
}

// ------------------------------------------------------------ name cards

TEST_F(PrintedFormsTest, NameCardParticipants)
{
    addPlayers(3);
    Individual& m = *pl(1).individual(pl(1).addIndividual());
    Individual& n = *pl(2).individual(pl(2).addIndividual());
    g.initRanksAfterOpen();
    comp.selection.groupItem = 0;
    EXPECT_EQ(nameCardParticipants(comp, g, 0), (std::vector<const Rated*> { &pl(0), &pl(1), &pl(2) }));
    EXPECT_EQ(nameCardParticipants(comp, g, 1), (std::vector<const Rated*> { &m, &n }));
    EXPECT_TRUE(nameCardParticipants(comp, g, 2).empty());
    comp.selection.playerItem = 1;
    EXPECT_EQ(nameCardParticipants(comp, g, 2), (std::vector<const Rated*> { comp.selectedPlayer() }));
    EXPECT_TRUE(nameCardParticipants(comp, g, 3).empty());
}

} // namespace
