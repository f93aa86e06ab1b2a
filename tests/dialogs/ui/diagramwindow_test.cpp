// The progress chart's window: its three surfaces (the drawing box, the
// picture Copy puts on the clipboard and the page Print prints) draw the
// same chart, a picture of a fixed size is checked pixel by pixel, the
// printed page is read back through pdftoppm, the lists and keys work on
// the widgets, and under a real X server (Xvfb) the chart of three players
// is shown and kept as a screenshot beside the tests.

#include "dialogs/diagramform.h"
#include "dialogs/ui/diagramwindow.h"
#include "foundation/settings.h"
#include "records/ui/qtnamecardcanvas.h"
#include "reports/ui/formprinting.h"
#include "tests/competition/standingsfixture.h"
#include "tests/qtapplication.h"
#include "tests/reports/ui/pdftext.h"
#include "tests/xserver.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace diagramwindow_test {

using F = DiagramForm;
namespace fs = std::filesystem;

// The Xvfb test runs this program again under the X server with this
// variable naming the screenshot to write; only that case runs there.
constexpr const char* kShotVariable = "OVRANDO_TEST_DIAGRAMWINDOW_SHOT";

constexpr int kAlpha = 0, kBravo = 1, kCharlie = 2;
const QColor kRed(192, 0, 0), kGreen(0, 128, 0), kBlue(0, 0, 176);

struct DiagramWindowTest : StandingsTest
{
    QApplication& app = testApplication();
    DiagramWindow w;

    // Six players and two rounds: Alpha wins both games, Bravo draws
    // both, Charlie loses both, so in percentages Alpha's line ends on the
    // top, Bravo's stays halfway and Charlie's ends on the x axis.
    DiagramWindowTest()
    {
        for (const char* name : { "Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot" })
            addPlayer(name);
        g.sortnames();
        Plround& r1 = addRound();
        addGame(r1, kAlpha, kCharlie, RES_WHITE_WINS);
        addGame(r1, kBravo, 3, RES_DRAW);
        addGame(r1, 4, 5, RES_WHITE_WINS);
        Plround& r2 = addRound();
        addGame(r2, kAlpha, 3, RES_WHITE_WINS);
        addGame(r2, kBravo, 4, RES_DRAW);
        addGame(r2, 5, kCharlie, RES_WHITE_WINS);
    }
    ~DiagramWindowTest() override
    {
        w.hide();
    }

    template <class W> W* widget(ControlName name)
    {
        W* found = w.findChild<W*>(QString::fromLatin1(name.text));
        EXPECT_TRUE(found) << name;
        return found;
    }
    // The chart of the three in percentages after the second round, its
    // drawing box `graphSize`.
    void open(QSize graphSize = { 300, 200 })
    {
        w.graph()->setFixedSize(graphSize);
        w.form().init(g, 1, 0);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        widget<QComboBox>(F::GraphList)->setCurrentIndex(F::PERCENTAGE);
        for (int p : { kAlpha, kBravo, kCharlie })
            widget<QComboBox>(F::playerLists[size_t(p)])->setCurrentIndex(pl(p).nrank + 1);
        ASSERT_EQ(w.form().players, (std::vector<int> { kAlpha, kBravo, kCharlie }));
    }
    static QImage rgb(const QImage& i)
    {
        return i.convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(DiagramWindowTest, AFixedSizePictureHasTheChartsPixelsWhereTheAreaPutsThem)
{
    open();
    const QImage picture = w.picture();
    ASSERT_EQ(picture.size(), QSize(300, 200));
    // Below the plot a line for the x axis's numbers and one for its title.
    QImage probe(300, 200, QImage::Format_RGB32);
    const int axis = 200 - 18 - QFontMetrics(formPrintFont(probe), &probe).height();
    // The plot runs from x 30 to 288 and from y `axis` up to 12; the second
    // round's point is at x 159, 50 percent halfway up.
    const int half = int(std::lround((axis + 12) / 2.0));
    const struct
    {
        const char* what;
        int x, y;
        QColor color;
    } pixels[] = {
        { "background", 150, 50, QColor(232, 232, 232) },
        { "background in the top margin", 150, 5, QColor(232, 232, 232) },
        { "y axis", 30, axis - 30, QColor(32, 32, 32) },
        { "x axis", 100, axis, QColor(32, 32, 32) },
        { "Alpha on top after round 2", 220, 12, kRed },
        { "Bravo halfway throughout", 100, half, kGreen },
        { "Bravo halfway throughout", 250, half, kGreen },
        { "Charlie on the x axis after round 2", 220, axis, kBlue },
    };
    for (const auto& p : pixels)
        EXPECT_EQ(picture.pixelColor(p.x, p.y), p.color) << p.what << " at " << p.x << "," << p.y;
}

TEST_F(DiagramWindowTest, TheDrawingBoxAndTheClipboardsPictureAreTheSame)
{
    open({ 360, 240 });
    auto* grid = widget<QCheckBox>(F::showGrid);
    grid->click();
    ASSERT_TRUE(w.form().controls.checked(F::showGrid));
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(widget<QPushButton>(F::CopyBtn), Qt::LeftButton);
    const QImage copied = rgb(QGuiApplication::clipboard()->image());
    const QImage shown = rgb(w.graph()->grab().toImage());
    ASSERT_EQ(copied.size(), QSize(360, 240));
    EXPECT_TRUE(copied == shown);
    // The grid, grey and dotted, is on both: round 1 at x 30 + 318 / 2.
    int grey = 0;
    for (int y = 12; y < 200; ++y)
        grey += copied.pixelColor(189, y) == QColor(160, 160, 160);
    EXPECT_GT(grey, 20) << "the grid line of round 1";

    // The grid's choice stays for the next showing.
    w.hide();
    EXPECT_TRUE(settings.diagramGridLines);
}

TEST_F(DiagramWindowTest, OnePrintedPageCarriesTheSameLines)
{
    const fs::path dir = fs::path(env.root) / "print";
    fs::create_directories(dir);
    const std::string pdf = (dir / "diagram.pdf").string();
    QPrinter printer(QPrinter::HighResolution);
    printIntoA4Pdf(printer, pdf);
    int dialogs = 0;
    bool cancel = true;
    w.printDialog = [&]() -> QPrinter* {
        ++dialogs;
        return cancel ? nullptr : &printer;
    };
    // A pen of a millimetre: one dot of the printer is too fine to find at
    // the resolution the page is read back in.
    settings.graphWidth = 48;
    open();
    auto* print = widget<QPushButton>(F::PrintBtn);
    QTest::mouseClick(print, Qt::LeftButton);
    EXPECT_EQ(dialogs, 1);
    EXPECT_FALSE(fs::exists(pdf)) << "a cancelled dialog prints nothing";

    cancel = false;
    QTest::mouseClick(print, Qt::LeftButton);
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(pdftext::renderedPages(pdf, (dir / "pages").string()), 1);
    pdftext::run("/usr/bin/pdftoppm -r 75 -singlefile -png '" + pdf + "' '" + (dir / "page").string() + "'");
    const QImage page = rgb(QImage(QString::fromStdString((dir / "page.png").string())));
    ASSERT_FALSE(page.isNull());

    // The margins are a tenth of the page; the plot's points as on screen.
    const double W = printer.width(), H = printer.height(), scale = 75.0 / printer.logicalDpiX();
    const auto at = [&](double shareX, double fraction) {
        const double x = W / 10 + shareX * (W - 2 * std::round(W / 10));
        const double y = H / 10 + (1 - fraction) * (H - 2 * std::round(H / 10));
        return page.pixelColor(int(std::lround(x * scale)), int(std::lround(y * scale)));
    };
    const auto near = [](QColor got, QColor want) {
        return std::abs(got.red() - want.red()) < 40 && std::abs(got.green() - want.green()) < 40
            && std::abs(got.blue() - want.blue()) < 40;
    };
    EXPECT_TRUE(near(at(0.75, 1), kRed)) << at(0.75, 1).name().toStdString();
    EXPECT_TRUE(near(at(0.25, 0.5), kGreen)) << at(0.25, 0.5).name().toStdString();
    EXPECT_TRUE(near(at(0.75, 0.5), kGreen)) << at(0.75, 0.5).name().toStdString();
    EXPECT_TRUE(near(at(0.75, 0), kBlue)) << at(0.75, 0).name().toStdString();
    EXPECT_TRUE(near(at(0.5, 0.75), Qt::white)) << "the printed page has a white background";

    // In black and white the players' lines are black.
    settings.blackandwhite = true;
    fs::remove(pdf);
    QTest::mouseClick(print, Qt::LeftButton);
    pdftext::run("/usr/bin/pdftoppm -r 75 -singlefile -png '" + pdf + "' '" + (dir / "page").string() + "'");
    const QImage black = rgb(QImage(QString::fromStdString((dir / "page.png").string())));
    const QColor c = black.pixelColor(
        int(std::lround((W / 10 + 0.25 * (W - 2 * std::round(W / 10))) * scale)), int(std::lround(H / 2 * scale)));
    EXPECT_TRUE(near(c, Qt::black)) << c.name().toStdString();
}

TEST_F(DiagramWindowTest, TheMinusKeyInTheFirstListChoosesNobody)
{
    open();
    auto* first = widget<QComboBox>(F::Player1);
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Minus);
    EXPECT_EQ(first->currentIndex(), 0);
    EXPECT_EQ(w.form().players, (std::vector<int> { kBravo, kCharlie }));
    EXPECT_TRUE(w.isVisible());
    QTest::keyClick(first, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(DiagramWindowTest, UnderAnXServerTheChartOfThreePlayersIsShown)
{
    if (const char* shot = std::getenv(kShotVariable)) {
        // The run under Xvfb.
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        w.resize(760, 420);
        open({ 460, 300 });
        widget<QCheckBox>(F::showGrid)->click();
        QTest::qWait(200);
        const QImage image = w.grab().toImage();
        ASSERT_TRUE(image.save(QString::fromLocal8Bit(shot)));
        // Each player's line in its colour inside the drawing box (the
        // lists' swatches have the colours too).
        const QImage box = rgb(image.copy(w.graph()->geometry()));
        for (const QColor& c : { kRed, kGreen, kBlue }) {
            int found = 0;
            for (int y = 0; y < box.height(); ++y)
                for (int x = 0; x < box.width(); ++x)
                    found += box.pixelColor(x, y) == c;
            EXPECT_GT(found, 200) << c.name().toStdString();
        }
        return;
    }
    const Screenshot shot = screenshotUnderXvfb(
        "DiagramWindowTest.UnderAnXServerTheChartOfThreePlayersIsShown", kShotVariable, "progresschart.png");
    if (shot.noServer)
        GTEST_SKIP() << "no Xvfb";
    ASSERT_FALSE(shot.image.isNull()) << shot.output;
    EXPECT_GE(shot.image.width(), 460);
    EXPECT_GE(shot.image.height(), 300);
}

} // namespace diagramwindow_test
