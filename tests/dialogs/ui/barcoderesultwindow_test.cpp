// The barcode result entry's window: codes typed into the scan field end
// with Tab, Enter or a line feed as a scanner sends them, the result buttons
// carry the competition's notations and take a code still in the field,
// Escape closes the modal window with OK, slips printed with the installed
// Code 39 and read by a real reader enter their result, and under a real X
// server (Xvfb) a selected board of a team match is drawn and kept as a
// screenshot beside the tests.

#include "dialogs/barcoderesultform.h"
#include "dialogs/ui/barcoderesultwindow.h"
#include "foundation/settings.h"
#include "foundation/tools.h"
#include "records/resultcodes.h"
#include "reports/printedforms.h"
#include "reports/ui/formprinting.h"
#include "tests/barcodereader.h"
#include "tests/dialogs/gameformfixture.h"
#include "tests/dialogs/scansymbology.h"
#include "tests/qtapplication.h"
#include "tests/xserver.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace barcoderesultwindow_test {

using F = BarcodeResultForm;
using Strings = std::vector<std::string>;

// The Xvfb test runs this program again under the X server with this
// variable naming the screenshot to write; only that case runs there.
constexpr const char* kShotVariable = "OVRANDO_TEST_BARCODEWINDOW_SHOT";

struct BarcodeResultWindowTest : ::testing::Test, GameFormFixture
{
    QApplication& app = testApplication();
    ScanSymbology scan;
    BarcodeResultWindow w;
    Strings sounds;

    BarcodeResultWindowTest()
    {
        theTools.soundPlayer = [this](const std::string& name) { sounds.push_back(name); };
        round(0).name = "First";
        g.groupName = "Top";
    }
    ~BarcodeResultWindowTest() override
    {
        theTools.soundPlayer = nullptr;
    }
    void open()
    {
        w.form().init(c, scan.bc);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    template <class T> T* find(ControlName name)
    {
        T* widget = w.findChild<T*>(name.text);
        EXPECT_TRUE(widget) << name;
        return widget;
    }
    QLineEdit* field()
    {
        return find<QLineEdit>(F::Barcode);
    }
    // What the four lines show.
    Strings lines()
    {
        Strings shown;
        for (ControlName name : { F::LGroup, F::LRound, F::LGame, F::LBoard })
            shown.push_back(find<QLabel>(name)->text().toStdString());
        return shown;
    }
    std::string caption(ControlName button)
    {
        return find<QPushButton>(button)->text().toStdString();
    }
};

TEST_F(BarcodeResultWindowTest, AScannerEndsItsCodesWithTabEnterOrALineFeed)
{
    teamCompetition(2);
    Game& match = teamMatch(RES_NONE, { BRES_NONE, BRES_DRAW });
    settings.confirmBarCodeScan = true;
    open();
    EXPECT_EQ(lines(), Strings(4, "*****"));
    EXPECT_EQ(QApplication::focusWidget(), field());

    struct Case
    {
        std::string typed;
        Qt::Key end; // Qt::Key_unknown: the line feed is typed as a character
        const Duel* selected;
        Strings shown;
    };
    const Board& board = *match.boards[0];
    std::string spaced = scan.gameCode(board);
    spaced.insert(2, " ");
    const Strings onBoard = { "Top", "First", "Alpha - Mike  Board 1", "Alpha 1 - Mike 1  0-1" };
    const Strings onMatch = { "Top", "First", "Alpha - Mike  0-1", "" };
    const Case cases[] = {
        { scan.gameCode(board), Qt::Key_Tab, &board,
            { "Top", "First", "Alpha - Mike  Board 1", "Alpha 1 - Mike 1  " } },
        { "3", Qt::Key_Return, &board, onBoard }, // the match follows its boards: 0.5-1.5
        { scan.gameCode(match), Qt::Key_unknown, &match, onMatch },
        { "1-0", Qt::Key_Enter, &match, onMatch }, // unreadable
        { spaced, Qt::Key_Tab, &board, onBoard }, // a space is never typed
        { scan.gameCode(board) + "1", Qt::Key_Return, nullptr, Strings(4, "*****") }, // no such game
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        QTest::keyClicks(field(), QString::fromStdString(k.typed));
        // A line feed: the character Ctrl+J types.
        if (k.end == Qt::Key_unknown)
            QTest::sendKeyEvent(QTest::Click, field(), Qt::Key_J, QStringLiteral("\n"), Qt::ControlModifier);
        else
            QTest::keyClick(field(), k.end);
        EXPECT_EQ(field()->text(), "");
        EXPECT_EQ(QApplication::focusWidget(), field()) << "the scanner goes on in the field";
        EXPECT_EQ(w.form().selected(), k.selected);
        EXPECT_EQ(lines(), k.shown);
    }
    EXPECT_EQ(board.reslt, BRES_BLACK_WINS);
    EXPECT_EQ(match.reslt, RES_BLACK_WINS);
    EXPECT_EQ(sounds, Strings(5, "DINGDONG")) << "every code but the unreadable one";
    w.hide();
}

TEST_F(BarcodeResultWindowTest, TheButtonsTakeTheCodeStillInTheFieldAndEscapeClosesWithOk)
{
    Game& game = generate::addGame(round(0), 1, 2, RES_NONE);
    Game& other = generate::addGame(round(0), 3, 0, RES_NONE);
    c.reprDraw = "=";
    c.updateRepresentations();
    bool shown = false;
    stepsWhileShown(w, [&] {
        shown = true;
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        EXPECT_EQ(caption(F::WhiteWinBtn), "1-0");
        EXPECT_EQ(caption(F::DrawBtn), "=-=");
        EXPECT_EQ(caption(F::BlackWinBtn), "0-1");
        // A code the scanner did not end, then the button.
        QTest::keyClicks(field(), QString::fromStdString(scan.gameCode(game)));
        QTest::mouseClick(find<QPushButton>(F::DrawBtn), Qt::LeftButton);
        EXPECT_EQ(game.reslt, RES_DRAW);
        EXPECT_EQ(lines()[2], "Alpha - Mike  =-=");
        EXPECT_EQ(field()->text(), "");
        EXPECT_EQ(QApplication::focusWidget(), field());
        // Without a code Tab leaves the field for the buttons, where Enter
        // presses the one it reached.
        QTest::keyClicks(field(), QString::fromStdString(scan.gameCode(other)));
        QTest::keyClick(field(), Qt::Key_Return);
        QTest::keyClick(field(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), find<QPushButton>(F::WhiteWinBtn)) << "the lines pass it by";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(other.reslt, RES_WHITE_WINS);
        EXPECT_EQ(QApplication::focusWidget(), field());
        QTest::keyClick(field(), Qt::Key_Escape);
    });
    c.markSaved();
    EXPECT_TRUE(w.run(c, scan.bc)) << "Escape closes with OK";
    EXPECT_TRUE(shown);
    EXPECT_TRUE(c.changed());
}

// What a real reader gets from the slips of round 0 of g, printed as the
// program prints them.
std::vector<std::string> readPrintedSlips(CompGroup& g, const BarCode& bc, const std::string& stem)
{
    const std::string pdf = stem + ".pdf";
    if (printFormJobToPdf(pdf, "Forms", [&](NameCardCanvas& cvs) { return printBarcodeForms(cvs, g, 0, bc); }) <= 0)
        return {};
    return readBarcodesInPdf(pdf, stem);
}

TEST_F(BarcodeResultWindowTest, WhatARealReaderGetsFromPrintedSlipsEntersTheirResult)
{
    if (!haveBarcodeReader())
        GTEST_SKIP() << "zbarimg or pdftoppm is not installed";
    for (int i = 0; i < 5; ++i)
        generate::addGame(round(0), 0, 3, RES_WHITE_WINS);
    Game& game = generate::addGame(round(0), 1, 2, RES_NONE);
    ASSERT_GE(game.GameID, 1005);
    const std::vector<std::string> read = readPrintedSlips(g, scan.bc, path("slips"));
    // The game's own code, and the draw's among the result codes beside it.
    const auto gameSlip = std::find(read.begin(), read.end(), scan.gameCode(game));
    const auto drawSlip = std::find_if(read.begin(), read.end(),
        [this](const std::string& s) { return BarcodeData::getBarCodeValue(scan.bc, s) == RES_DRAW; });
    ASSERT_NE(gameSlip, read.end());
    ASSERT_NE(drawSlip, read.end());
    open();
    for (const std::string& code : { *gameSlip, *drawSlip }) {
        QTest::keyClicks(field(), QString::fromStdString(code));
        QTest::keyClick(field(), Qt::Key_Return);
    }
    EXPECT_EQ(w.form().selected(), &game);
    EXPECT_EQ(game.reslt, RES_DRAW);
    EXPECT_EQ(lines()[2], "Alpha - Mike  ½-½");
    w.hide();
}

TEST_F(BarcodeResultWindowTest, UnderAnXServerASelectedBoardOfATeamMatchIsDrawn)
{
    if (const char* shot = std::getenv(kShotVariable)) {
        // The run under Xvfb.
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        teamCompetition(4);
        Game& match = teamMatch(RES_NONE, { BRES_WHITE_WINS, BRES_DRAW, BRES_NONE, BRES_NONE });
        open();
        QTest::keyClicks(field(), QString::fromStdString(scan.gameCode(*match.boards[1])));
        QTest::keyClick(field(), Qt::Key_Tab);
        ASSERT_EQ(w.form().selected(), match.boards[1].get());
        QTest::keyClicks(field(), "2");
        QTest::qWait(200);
        const QImage image = w.grab().toImage();
        ASSERT_TRUE(image.save(QString::fromLocal8Bit(shot)));
        w.hide();
        return;
    }
    const Screenshot shot = screenshotUnderXvfb(
        "BarcodeResultWindowTest.UnderAnXServerASelectedBoardOfATeamMatchIsDrawn", kShotVariable, "barcodeentry.png");
    if (shot.noServer)
        GTEST_SKIP() << "no Xvfb";
    const QImage& image = shot.image;
    ASSERT_FALSE(image.isNull()) << shot.output;
    EXPECT_GE(image.width(), 300);
    EXPECT_GE(image.height(), 120);
}

} // namespace barcoderesultwindow_test
