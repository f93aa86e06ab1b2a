// The list windows whose tool bars open with an OK button of their own. In
// the prohibited pairings and the rating rules every tab's tool bar has one:
// each OK stands in its own tab's tool bar before the Add button, is
// captioned "OK", and closes the window as OK does; no other OK is left below
// the tabs. The external opponents ("OKButton" below, "OKBtn" on the tool
// bar) and the acceleration rules ("OKBtn2" below, "OKBtn" on the tool bar)
// keep their OK below the pages beside the tool bar's: both are on screen,
// and each closes the window with OK, which stores the options of the
// window's other page. Under a real X server these two windows are drawn and
// kept as pictures.

#include "dialogs/extopponentlist.h"
#include "dialogs/ui/accelerationwindow.h"
#include "dialogs/ui/prohibitedwindow.h"
#include "dialogs/ui/ratingruleswindow.h"
#include "forms/ui/listwindows.h"
#include "tests/competition/competitionfixture.h"
#include "tests/qtapplication.h"
#include "tests/xserver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace toolbaroks_test {

struct ToolBarOk
{
    const char* page; // the tab page's object name
    const char* ok;
    const char* add; // the tool bar's Add button
};

struct ToolBarOksTest : CompetitionTest
{
    QApplication& qt = testApplication();
    Competition comp;

    ToolBarOksTest()
    {
        comp.selection.groupItem = 0;
    }

    // Each OK in its tab's tool bar, before Add; each click closes the window
    // with OK.
    template <class W> void expectToolBarOks(W& w, const std::vector<ToolBarOk>& oks, const char* shot)
    {
        QTabWidget* tabs = w.tabs();
        ASSERT_TRUE(tabs);
        int captionedOk = 0;
        for (QPushButton* b : w.template findChildren<QPushButton*>())
            captionedOk += b->window() == &w && b->text() == "OK";
        EXPECT_EQ(captionedOk, int(oks.size())) << "no OK but the tool bars'";
        for (const ToolBarOk& k : oks) {
            SCOPED_TRACE(k.ok);
            auto* page = tabs->findChild<QWidget*>(k.page);
            auto* ok = w.template findChild<QPushButton*>(k.ok);
            auto* add = w.template findChild<QPushButton*>(k.add);
            ASSERT_TRUE(page && ok && add);
            EXPECT_TRUE(page->isAncestorOf(ok));
            EXPECT_EQ(ok->text(), "OK");
            QBoxLayout* row = nullptr;
            for (QBoxLayout* l : w.template findChildren<QBoxLayout*>())
                if (l->indexOf(ok) >= 0)
                    row = l;
            ASSERT_TRUE(row);
            EXPECT_EQ(row->indexOf(ok) + 1, row->indexOf(add)) << "the tool bar opens with OK";

            w.form().init(comp);
            w.form().onShow();
            w.show();
            tabs->setCurrentWidget(page);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
            if (shot && &k == &oks.front())
                w.grab().save(QString(OVRANDO_TEST_ARTIFACTS) + "/" + shot);
            QTest::mouseClick(ok, Qt::LeftButton);
            EXPECT_FALSE(w.isVisible()) << "the window closes";
            EXPECT_EQ(w.result(), QDialog::Accepted);
            EXPECT_EQ(w.form().modalResult, ModalResult::Ok);
        }
    }
};

TEST_F(ToolBarOksTest, EachProhibitedPairsTabHasItsOwnOk)
{
    ProhibitedWindow w;
    expectToolBarOks(w,
        { { "PlayerProhibitedTab", "PPOKBtn", "AddPlProhBtn" }, { "TeamProhibitedTab", "TPOKBtn", "AddTmProhBtn" },
            { "CategoryProhibitedTab", "ZPOkBtn", "AddCaProhBtn" },
            { "CountryProhibitedTab", "CPOkBtn", "AddCtProhBtn" } },
        "prohibitedpairs.png");
}

TEST_F(ToolBarOksTest, EachRatingRulesPageHasItsOwnOk)
{
    RatingRulesWindow w;
    expectToolBarOks(w, { { "KFactorTab", "OKBtn", "AddKFactBtn" }, { "McMahonTab", "OK2Btn", "AddMcMahonBtn" } },
        "ratingrules.png");
}

// Where a window's OK buttons are, and an option of its other page that
// only a close with OK (or Escape) stores.
struct Oks
{
    const char* toolBar; // the OK on the list's tool bar
    const char* add; // the tool bar's Add button, which the OK comes before
    const char* below; // the window's OK below the pages
    std::function<void(RecordDialogWindow&)> changeOption;
    std::function<bool(const Competition&)> optionStored;
};

const Oks kOpponents { "OKBtn", "AddOppBtn", "OKButton",
    [](RecordDialogWindow& w) { qobject_cast<QLineEdit*>(w.control("WinScore"))->setText("2.5"); },
    [](const Competition& c) { return c.ERSWinScore == 2.5; } };

const Oks kAcceleration { "OKBtn", "AddAccelBtn", "OKBtn2",
    [](RecordDialogWindow& w) { qobject_cast<QComboBox*>(w.control("GroupRounding"))->setCurrentIndex(3); },
    [](const Competition& c) { return c.accelGroupRounding == 3; } };

struct OkBesideToolBarOkTest : CompetitionTest
{
    QApplication& qt = testApplication();

    static QAbstractButton* button(QWidget& w, const char* name)
    {
        return w.findChild<QAbstractButton*>(name);
    }

    // The tool bar's OK is shown, enabled, captioned "OK" and placed on the
    // tool bar's row right before Add; the OK below is shown too.
    static void expectOnScreen(RecordDialogWindow& w, const Oks& oks)
    {
        auto* ok = button(w, oks.toolBar);
        auto* add = button(w, oks.add);
        auto* below = button(w, oks.below);
        ASSERT_TRUE(ok) << "no tool bar " << oks.toolBar;
        ASSERT_TRUE(add && below);
        EXPECT_TRUE(ok->isVisible());
        EXPECT_TRUE(ok->isEnabled());
        EXPECT_EQ(ok->text(), "OK");
        EXPECT_TRUE(below->isVisible());
        EXPECT_NE(ok, below);
        QBoxLayout* row = nullptr;
        for (QBoxLayout* l : w.findChildren<QBoxLayout*>())
            if (l->indexOf(add) >= 0)
                row = l;
        ASSERT_TRUE(row);
        EXPECT_EQ(row->indexOf(ok), row->indexOf(add) - 1) << "the tool bar starts with OK, then Add";
        EXPECT_EQ(row->indexOf(ok), 0);
        EXPECT_LT(ok->geometry().right(), add->geometry().left());
        EXPECT_EQ(ok->mapTo(&w, QPoint()).y(), add->mapTo(&w, QPoint()).y()) << "on the tool bar's line";
        EXPECT_EQ(row->indexOf(below), -1) << "the window's own OK stays below the pages";
    }

    // Opened as the main window opens it: both OKs on screen, then the
    // option changed and button `pressed` clicked; answers whether the window
    // closed with OK.
    template <class W> bool closeWith(Competition& c, const Oks& oks, const char* pressed)
    {
        W w;
        bool clicked = false;
        stepsWhileShown(w, [&] {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
            expectOnScreen(w, oks);
            oks.changeOption(w);
            QAbstractButton* b = OkBesideToolBarOkTest::button(w, pressed);
            ASSERT_TRUE(b) << pressed;
            QTest::mouseClick(b, Qt::LeftButton);
            clicked = true;
        });
        const bool ok = w.run(c);
        EXPECT_TRUE(clicked);
        EXPECT_EQ(w.result(), QDialog::Accepted);
        return ok;
    }
};

TEST_F(OkBesideToolBarOkTest, BothOksOfTheExternalOpponentsAreShownAndCloseWithOk)
{
    for (const char* button : { kOpponents.toolBar, kOpponents.below }) {
        SCOPED_TRACE(button);
        Competition comp;
        EXPECT_TRUE(closeWith<ListWindow<ExtOpponentList>>(comp, kOpponents, button));
        EXPECT_TRUE(kOpponents.optionStored(comp)) << "the Score tab is stored as the window closes";
        EXPECT_TRUE(comp.changed());
    }
}

TEST_F(OkBesideToolBarOkTest, BothOksOfTheAccelerationRulesAreShownAndCloseWithOk)
{
    for (const char* button : { kAcceleration.toolBar, kAcceleration.below }) {
        SCOPED_TRACE(button);
        Competition comp;
        EXPECT_TRUE(closeWith<AccelerationWindow>(comp, kAcceleration, button));
        EXPECT_TRUE(kAcceleration.optionStored(comp)) << "the options are stored as the window closes";
        EXPECT_TRUE(comp.changed());
    }
}

// The run under Xvfb of a screenshot test: window W filled and shown as the
// main window shows it, its OKs checked and its picture saved as `shot`.
template <class W> void drawWindow(const Oks& oks, const char* shot)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    Competition comp;
    W w;
    w.form().init(comp);
    w.form().onShow();
    w.showStates();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::qWait(300);
    OkBesideToolBarOkTest::expectOnScreen(w, oks);
    ASSERT_TRUE(w.grab().save(QString::fromLocal8Bit(shot)));
    w.hide();
}

void expectPicture(const char* test, const char* variable, const char* artifact)
{
    const Screenshot shot = screenshotUnderXvfb(QString("OkBesideToolBarOkTest.") + test, variable, artifact);
    if (shot.noServer)
        GTEST_SKIP() << "no Xvfb";
    ASSERT_FALSE(shot.image.isNull()) << shot.output;
    EXPECT_GE(shot.image.width(), 300);
}

constexpr const char* kOpponentsShot = "OVRANDO_TEST_EXTOPPONENTS_SHOT";
constexpr const char* kAccelerationShot = "OVRANDO_TEST_ACCELERATION_SHOT";

TEST_F(OkBesideToolBarOkTest, UnderAnXServerTheExternalOpponentsAreDrawnWithBothOks)
{
    if (const char* shot = std::getenv(kOpponentsShot)) {
        drawWindow<ListWindow<ExtOpponentList>>(kOpponents, shot);
        return;
    }
    expectPicture("UnderAnXServerTheExternalOpponentsAreDrawnWithBothOks", kOpponentsShot, "extopponents.png");
}

TEST_F(OkBesideToolBarOkTest, UnderAnXServerTheAccelerationRulesAreDrawnWithBothOks)
{
    if (const char* shot = std::getenv(kAccelerationShot)) {
        drawWindow<AccelerationWindow>(kAcceleration, shot);
        return;
    }
    expectPicture("UnderAnXServerTheAccelerationRulesAreDrawnWithBothOks", kAccelerationShot, "accelerationrules.png");
}

} // namespace toolbaroks_test
