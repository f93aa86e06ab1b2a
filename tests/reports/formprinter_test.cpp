#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "reports/formprinter.h"
#include "reports/printedforms.h"
#include "tests/foundation/testapp.h"
#include "tests/reports/formcanvas.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// The form printer on a recording canvas: the slot grid, the pages and their
// cutting lines, where each form goes, centring, drawing in centimetres and
// the refusal of a form larger than the page.
namespace {

using namespace formtest;

struct Placed
{
    int item;
    int x;
    int y;
    int page;
    bool operator==(const Placed&) const = default;
};

void PrintTo(const Placed& p, std::ostream* os)
{
    *os << "form " << p.item << " at " << p.x << "," << p.y << " page " << p.page;
}

struct FormPrinterTest : AppTest
{
    FormCanvas cvs = a4At600();
    std::vector<Placed> placed;

    // A printer of 10 x 4.5 cm slots that records each form it is asked for.
    std::unique_ptr<formPrinter> slips(double wcm = 10, double hcm = 4.5)
    {
        return formPrinter::createFormPrinter(
            cvs,
            [this](formPrinter&, int item, int x, int y) {
                placed.push_back({ item, x, y, cvs.page });
            },
            cmToInch(wcm), cmToInch(hcm));
    }
};

TEST_F(FormPrinterTest, SlotsFitTheA4PageAt600Dpi)
{
    auto p = slips();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->slipsx, 2); // 4960 div 2362
    EXPECT_EQ(p->slipsy, 6); // 7016 div 1063
    EXPECT_EQ(p->slipsPerPage, 12);
    for (auto [forms, pages] : std::vector<std::pair<int, int>> { { 0, 0 }, { 1, 1 }, { 12, 1 }, { 13, 2 }, { 25, 3 } })
        EXPECT_EQ(p->getNrPages(forms), pages) << forms << " forms";
    EXPECT_TRUE(cvs.empty()) << "a printer draws nothing before its first form";
}

TEST_F(FormPrinterTest, FormsFillThePagesRowByRow)
{
    auto p = slips();
    for (int i = 0; i < 25; ++i)
        p->printForm(i);
    ASSERT_EQ(placed.size(), 25u);
    EXPECT_EQ(placed[0], (Placed { 0, 0, 0, 1 }));
    EXPECT_EQ(placed[1], (Placed { 1, 2480, 0, 1 }));
    EXPECT_EQ(placed[2], (Placed { 2, 0, 1169, 1 }));
    EXPECT_EQ(placed[11], (Placed { 11, 2480, 5847, 1 }));
    EXPECT_EQ(placed[12], (Placed { 12, 0, 0, 2 })); // the 13th form opens page 2
    EXPECT_EQ(placed[24], (Placed { 24, 0, 0, 3 }));
    EXPECT_EQ(cvs.pagesStarted, 2);

    for (int page = 1; page <= 3; ++page) {
        const Text t = cvs.only(formatText("Page %d", page));
        EXPECT_EQ(t.page, page);
        EXPECT_EQ(t.x, 100); // 600 div 6
        EXPECT_EQ(t.y, 7016 - 100);
    }
    // The cutting lines of each page: one down the middle, five across,
    // each a tenth of an inch short of the page's edges.
    std::vector<Line> expected;
    for (int page = 1; page <= 3; ++page) {
        expected.push_back({ 2480, 60, 2480, 7016 - 60, page, 0 });
        for (int y : { 1169, 2339, 3508, 4677, 5847 })
            expected.push_back({ 60, y, 4960 - 60, y, page, 0 });
    }
    EXPECT_EQ(cvs.lines, expected);
}

TEST_F(FormPrinterTest, AnEmptySlotIsUsedButLeftBlank)
{
    auto p = slips();
    p->printForm(7);
    p->printForm(-1);
    p->printForm(8);
    EXPECT_EQ(placed, (std::vector<Placed> { { 7, 0, 0, 1 }, { 8, 0, 1169, 1 } }));
    EXPECT_EQ(p->slipCount, 3);
}

TEST_F(FormPrinterTest, AdjustOriginCentresTheFormInItsSlot)
{
    std::vector<std::pair<int, int>> origins;
    auto p = formPrinter::createFormPrinter(
        cvs,
        [&](formPrinter& fp, int, int, int) {
            fp.adjustOrigin(fp.lenx(9), fp.leny(4)); // 2126 x 945 dots in a slot of 2480 x 1169.33
            origins.emplace_back(fp.xorig, fp.yorig);
            fp.text(0, 0, "x");
        },
        cmToInch(10), cmToInch(4.5));
    for (int i = 0; i < 4; ++i)
        p->printForm(i);
    EXPECT_EQ(origins,
        (std::vector<std::pair<int, int>> {
            { 177, 112 }, { 2480 + 177, 112 }, { 177, 1169 + 112 }, { 2480 + 177, 1169 + 112 } }));
    EXPECT_EQ(cvs.find("x").front().x, 177);
    EXPECT_EQ(cvs.find("x").front().y, 112);
}

TEST_F(FormPrinterTest, DrawingIsInCentimetresFromTheFormsOrigin)
{
    FormCanvas fine = a4At254(); // 100 dots a centimetre; slots 1000 x 450, the second at x 1050
    auto p = formPrinter::createFormPrinter(
        fine,
        [](formPrinter& fp, int, int, int) {
            fp.text(1, 2, "left");
            fp.textr(5, 2, "right");
            fp.textc(5, 3, "mid");
            fp.box(1, 1, 3, 2); // dotted: the page leaves the pen so
            fp.setSolidPen(true);
            fp.box(1, 1, 3, 2, 11); // no top edge
        },
        cmToInch(10), cmToInch(4.5));
    p->printForm(-1);
    fine.lines.clear(); // the cutting lines
    p->printForm(1);
    const int x0 = 1050; // 2100 / 2
    EXPECT_EQ(fine.only("left").x, x0 + 100);
    EXPECT_EQ(fine.only("left").y, 200);
    EXPECT_EQ(fine.only("right").x, x0 + 500 - 50);
    EXPECT_EQ(fine.only("mid").x, x0 + 500 - 15);
    EXPECT_EQ(fine.only("mid").y, 300);
    const std::vector<Line> expected = {
        { x0 + 100, 100, x0 + 300, 100, 1, 0 },
        { x0 + 300, 100, x0 + 300, 200, 1, 0 },
        { x0 + 300, 200, x0 + 100, 200, 1, 0 },
        { x0 + 100, 200, x0 + 100, 100, 1, 0 },
        { x0 + 300, 100, x0 + 300, 200, 1, 1 },
        { x0 + 300, 200, x0 + 100, 200, 1, 1 },
        { x0 + 100, 200, x0 + 100, 100, 1, 1 },
    };
    EXPECT_EQ(fine.lines, expected);
}

TEST(FormPenWidth, SolidLinesStayVisibleOnFinePrinters)
{
    for (auto [dpi, width] : std::vector<std::pair<int, int>> { { 96, 1 }, { 300, 1 }, { 600, 2 }, { 1200, 4 } })
        EXPECT_EQ(formPenWidth(dpi), width) << dpi << " dpi";
}

TEST_F(FormPrinterTest, ASlotLargerThanThePageIsRefusedWithoutDrawing)
{
    EXPECT_FALSE(slips(30, 4.5));
    EXPECT_FALSE(slips(10, 30));
    EXPECT_EQ(DialogForm->lastMessage, "There is insufficient space on the page for the form!");
    EXPECT_TRUE(cvs.empty());
    EXPECT_TRUE(placed.empty());
}

// 25 forms stacked on pages of 12 slots: each page takes every third form,
// so that the cut pages laid on each other give the forms in order.
TEST_F(FormPrinterTest, StackedFormsRunDownThePages)
{
    auto p = slips();
    printFormsInOrder(*p, 25, true);
    std::vector<int> items;
    for (const Placed& f : placed)
        items.push_back(f.item);
    EXPECT_EQ(p->slipCount, 36);
    EXPECT_EQ(items,
        (std::vector<int> {
            0, 3, 6, 9, 12, 15, 18, 21, 24, 1, 4, 7, 10, 13, 16, 19, 22, 2, 5, 8, 11, 14, 17, 20, 23 }));
    // Page 1 holds games 1, 4, ..., 25 in its first nine slots; its last
    // three stay empty; page 2 starts again in its top left slot.
    EXPECT_EQ(placed[8], (Placed { 24, 0, 4677, 1 }));
    EXPECT_EQ(placed[9], (Placed { 1, 0, 0, 2 }));
    EXPECT_EQ(placed[17], (Placed { 2, 0, 0, 3 }));

    placed.clear();
    auto natural = slips();
    printFormsInOrder(*natural, 3, false);
    EXPECT_EQ(placed, (std::vector<Placed> { { 0, 0, 0, 3 }, { 1, 2480, 0, 3 }, { 2, 0, 1169, 3 } }));
}

} // namespace
