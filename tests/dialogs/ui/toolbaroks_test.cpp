// The list windows whose every tab's tool bar opens with an OK button of its
// own (the prohibited pairings, the rating rules): each OK stands in its own
// tab's tool bar before the Add button, is captioned "OK", and closes the
// window as OK does; no other OK is left below the tabs.

#include "dialogs/ui/prohibitedwindow.h"
#include "dialogs/ui/ratingruleswindow.h"
#include "tests/competition/competitionfixture.h"
#include "tests/qtapplication.h"

#include <QApplication>
#include <QBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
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

} // namespace toolbaroks_test
