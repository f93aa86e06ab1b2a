// The Competition tab in the main window: every option control shows its
// option, a user's change through the widget is stored and marks the
// competition changed, a number outside its limits is refused, the enabling
// follows the competition, the rank-order buttons work through the widgets,
// and what was typed reaches the file on a save.

#include "competition/competition.h"
#include "competition/rankorder.h"
#include "dialogs/ui/ratingruleswindow.h"
#include "forms/ui/listviewex.h"
#include "forms/ui/numedit.h"
#include "foundation/dialogform.h"
#include "foundation/settings.h"
#include "shell/competitiontab.h"
#include "shell/enabling.h"
#include "shell/maincommands.h"
#include "shell/rankpages.h"
#include "shell/ui/competitiontabpage.h"
#include "shell/ui/competitiontabview.h"
#include "shell/ui/editorwindows.h"
#include "shell/ui/mainwindow.h"
#include "tests/competition/competitionfixture.h"
#include "tests/foundation/testsupport.h"
#include "tests/golden.h"
#include "tests/qtapplication.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace competitiontabview_test {

// Controls whose change runs a handler of its own (questions, refusals,
// default sets) or that store into another object: the walk leaves them to
// the form's own tests.
const std::set<std::string> kOwnHandlers
    = { "PairingSystemSelect", "FideMode", "SwsVariant", "KzrVariant", "SwissAlgVsn", "ScoreFormula", "PercFormula",
          "DefaultAbsence", "CountrySelect", "FedType", "MoveInputLanguage", "CompName", "showUnfinishedGamesOnly" };

// A main window with the Competition tab in front, over the fixture's application. Tests change
// the competition or a widget and call refresh to carry the competition's values into the widgets.
struct CompetitionTabViewTest : CompetitionTest
{
    // Members are built in the order they are declared: the QApplication has to come before the
    // window, since Qt allows no widget without it.
    QApplication& qt = testApplication();
    TDialogForm& dialog = app->consoleDialog();
    MainWindow window;

    CompetitionTabViewTest()
    {
        window.tabs()->setCurrentIndex(TAB_COMPETITION);
        theSettings->showTruePerc = true;
    }
    // Asked anew at each call, so it is the competition that is current at that moment.
    Competition& comp()
    {
        return window.commands().current();
    }
    CompetitionTabPage& pages()
    {
        return window.competitionTab().pages();
    }
    // The cast gives null when the control is missing or of another class. ASSERT_TRUE cannot be
    // used in a function that returns a value, so the failure is recorded and the null still
    // reaches the caller.
    template <class W> W* widget(const std::string& name)
    {
        auto* w = qobject_cast<W*>(pages().control(name));
        EXPECT_TRUE(w) << name;
        return w;
    }
};

TEST_F(CompetitionTabViewTest, EveryOptionControlShowsItsOptionAndStoresTheUsersChange)
{
    window.commands().refresh(RefreshMode::Full);
    int walked = 0;
    // Left out are page captions, rows without a page, controls with handlers of their own and
    // rows tied to no option field.
    for (const TabRow& row : competitionTabRows()) {
        if (row.isPageEntry() || !*row.page || kOwnHandlers.count(row.name)
            || std::holds_alternative<std::monostate>(row.field))
            continue;
        QWidget* w = pages().control(row.name);
        ASSERT_TRUE(w) << row.name;
        const ControlState& st = window.competitionTab().form().controls.at(row.name);
        if (!st.enabled)
            continue; // the user cannot change it now
        SCOPED_TRACE(row.name);
        // Cleared for each row, so that changed() below speaks for this control alone and not for
        // one walked earlier.
        comp().markSaved();
        bool acted = true;
        switch (row.kind) {
        case ControlKind::Edit: {
            auto* e = static_cast<QLineEdit*>(w);
            EXPECT_EQ(e->text().toStdString(), st.text);
            // setText does not send editingFinished, which Qt sends when the user leaves the field
            // or presses Enter, so the test sends it itself.
            e->setText(e->text() + "x");
            emit e->editingFinished();
            break;
        }
        case ControlKind::CheckBox: {
            auto* b = static_cast<QCheckBox*>(w);
            EXPECT_EQ(b->isChecked(), st.checked);
            b->click();
            break;
        }
        case ControlKind::Choice: {
            auto* c = static_cast<QComboBox*>(w);
            EXPECT_EQ(c->currentIndex(), st.index);
            // With fewer than two items there is nothing else to choose, so the row is not counted
            // as walked.
            if (c->count() < 2) {
                acted = false;
                break;
            }
            // Picks an index that differs from the current one: 1 gives 0, while 0, 3 or -1
            // (nothing chosen) give 1.
            const int other = c->currentIndex() == 1 ? 0 : 1;
            // As with the edit, setting the index does not send activated, the signal for a user's
            // choice.
            c->setCurrentIndex(other);
            emit c->activated(other);
            break;
        }
        // Numbers, dates, rich edits and buttons are not acted on in this walk.
        default:
            acted = false;
            break;
        }
        if (!acted)
            continue;
        ++walked;
        EXPECT_TRUE(comp().changed()) << "a change through the widget is stored";
        // The tab shows what was stored.
        window.commands().refresh(RefreshMode::Full);
    }
    // Rows are skipped for many reasons; the lower bound keeps the test from passing when hardly a
    // control was walked.
    EXPECT_GT(walked, 100);
}

// Each page is a form: a control placed beside another sits on that one's
// line, right of it; fields and buttons keep their own width.
TEST_F(CompetitionTabViewTest, PagesAreFormsOfLinesWithControlsAtTheirOwnWidth)
{
    window.commands().refresh(RefreshMode::Full);
    window.resize(1000, 700);
    window.show();
    // Positions and isVisible() mean something only once the window is shown and laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // A widget's rectangle in the window's coordinates, so that controls with different parents
    // can be compared.
    const auto at = [this](QWidget* w) { return QRect(w->mapTo(&window, QPoint(0, 0)), w->size()); };
    // A widget on a tab that is not current counts as hidden, so both the page and the sub page
    // holding the control are made current. A page without sub pages has no nested tab widget, and
    // the loop then does nothing. The events are processed so that the layout settles before
    // anything is measured.
    const auto bringToFront = [this](const TabRow& r) {
        QTabWidget* top = pages().pages();
        top->setCurrentWidget(pages().page(r.page));
        auto* sub = pages().page(r.page)->findChild<QTabWidget*>(QString(r.page) + "Pages");
        for (int k = 0; sub && k < sub->count(); ++k)
            if (sub->widget(k)->isAncestorOf(pages().page(r.subPage)))
                sub->setCurrentIndex(k);
        QApplication::processEvents();
    };
    // The control that begins the current line. A page entry, a row without a page or a rich edit
    // resets it, so no control is compared across such a row.
    const TabRow* head = nullptr;
    int besideSeen = 0;
    for (const TabRow& r : competitionTabRows()) {
        if (r.isPageEntry() || !*r.page || r.kind == ControlKind::RichEdit) {
            head = nullptr;
            continue;
        }
        QWidget* w = pages().control(r.name);
        ASSERT_TRUE(w) << r.name;
        bringToFront(r);
        SCOPED_TRACE(r.name);
        if (!w->isVisible())
            continue;
        if (qobject_cast<QPushButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)) {
            EXPECT_LE(w->width(), w->sizeHint().width()) << "stretched";
        }
        // The head may lie on another sub page, which is hidden now that this row's own is in
        // front; such a pair is not compared.
        if (r.beside && head && pages().control(head->name)->isVisible()) {
            const QRect mine = at(w);
            const QRect its = at(pages().control(head->name));
            // The centre has to fall within the head's height instead of the tops being equal,
            // since controls on one line may differ in height.
            EXPECT_TRUE(mine.center().y() >= its.top() && mine.center().y() <= its.bottom())
                << "not on the line of " << head->name;
            EXPECT_GT(mine.left(), its.right()) << "not right of " << head->name;
            ++besideSeen;
        }
        // A control placed beside another does not become the head, so the third on a line is
        // still measured against the first.
        if (!r.beside)
            head = &r;
    }
    EXPECT_GT(besideSeen, 30);
}

TEST_F(CompetitionTabViewTest, ANumberOutsideItsLimitsIsRefusedAndNotStored)
{
    window.commands().refresh(RefreshMode::Full);
    const TabRow* row = nullptr;
    // Takes the first enabled whole number that has real limits and is stored in an int option;
    // both are needed to step over the limit and to read the stored value back through the member
    // pointer.
    for (const TabRow& r : competitionTabRows())
        if (r.kind == ControlKind::WholeNumber && r.high > r.low && r.low > kNoLowerLimit
            && std::holds_alternative<int CompOptions::*>(r.field)
            && window.competitionTab().form().controls.at(r.name).enabled) {
            row = &r;
            break;
        }
    ASSERT_TRUE(row);
    SCOPED_TRACE(row->name);
    const int before = comp().*std::get<int CompOptions::*>(row->field);
    auto* e = qobject_cast<TNumEdit*>(pages().control(row->name));
    ASSERT_TRUE(e);
    comp().markSaved();
    // One above the upper limit is the nearest value that must be refused: with a limit of 50 this
    // types 51.
    e->setText(QString::number(row->high + 1));
    e->leaveField(); // the user leaves the edit
    // rfind from position 0 finds the text only at the very start, so this checks how the message
    // begins and leaves the limits in it open.
    EXPECT_EQ(dialog.lastMessage.rfind("Value must be between", 0), 0u) << dialog.lastMessage;
    // The signal that stores an edit is sent even after the refusal, to show that the refused
    // number does not get through that way either.
    emit e->editingFinished();
    EXPECT_EQ(comp().*std::get<int CompOptions::*>(row->field), before);
    EXPECT_FALSE(comp().changed());
}

TEST_F(CompetitionTabViewTest, TheEnablingFollowsThePairingSystem)
{
    window.commands().refresh(RefreshMode::Full);
    QWidget* swissVariant = pages().control(TabControl::SwsVariant);
    QWidget* keizerVariant = pages().control(TabControl::KzrVariant);
    ASSERT_TRUE(swissVariant && keizerVariant);
    // Set in the competition itself, past the select control and its handler, so it is the refresh
    // that must bring the enabling up to date.
    comp().pairingsyst = SYSTEM_SWISS;
    window.commands().refresh(RefreshMode::Full);
    EXPECT_TRUE(swissVariant->isEnabled());
    EXPECT_FALSE(keizerVariant->isEnabled());
    // The second switch shows that a control enabled before is disabled again, not merely that the
    // other one is added.
    comp().pairingsyst = SYSTEM_KEIZER;
    window.commands().refresh(RefreshMode::Full);
    EXPECT_FALSE(swissVariant->isEnabled());
    EXPECT_TRUE(keizerVariant->isEnabled());
}

TEST_F(CompetitionTabViewTest, TheRankOrderButtonsChangeTheShownOrder)
{
    window.commands().refresh(RefreshMode::Full);
    rankOrder& order = *comp().rankOrders.front();
    const int crits = order.nrcrits;
    auto* available = widget<TListViewEx>(RankControl::AvailCrits);
    ASSERT_GT(available->model()->rowCount(), 0);
    comp().markSaved();
    // The button acts on the row chosen in the list of available criteria, so one is made current
    // first.
    available->setCurrentIndex(available->model()->index(0, 0));
    widget<QPushButton>(RankControl::SelCritBtn)->click();
    // Checked in the order itself and, below, in the list that shows it: data and widget must both
    // have grown by one.
    EXPECT_EQ(order.nrcrits, crits + 1);
    EXPECT_TRUE(comp().changed());
    EXPECT_EQ(widget<TListViewEx>(RankControl::SelCrits)->model()->rowCount(), crits + 1);
}

// "K-Fact. rules" opens the rating rules on their K factor page; closing
// them changes nothing that was not changed there.
TEST_F(CompetitionTabViewTest, TheKFactorRulesButtonOpensTheRatingRules)
{
    window.commands().refresh(RefreshMode::Full);
    comp().markSaved();
    dialog.lastMessage.clear();
    // Fetched before the click, so that the timer below can refer to the same window that the
    // button opens.
    auto& rules = window.editors().window<RatingRulesWindow>();
    bool shown = false;
    // The click does not return until the rules are closed, so the checks and the OK are queued
    // beforehand and run from the event loop while the window is open.
    QTimer::singleShot(0, &rules, [&] {
        shown = rules.isVisible();
        auto* tabs = rules.findChild<QTabWidget*>();
        ASSERT_TRUE(tabs);
        EXPECT_EQ(tabs->currentWidget()->objectName(), "KFactorTab");
        rules.findChild<QPushButton*>("OKBtn")->click();
    });
    QPushButton* button = widget<QPushButton>(TabControl::KFactBtn);
    ASSERT_TRUE(button->isEnabled());
    button->click();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(rules.isVisible());
    EXPECT_EQ(dialog.lastMessage, "");
    EXPECT_FALSE(comp().changed());
}

TEST_F(CompetitionTabViewTest, WhatWasTypedReachesTheFileOnASave)
{
    TestFolder folder;
    window.commands().refresh(RefreshMode::Full);
    auto* site = widget<QLineEdit>(TabControl::Site);
    site->setText("Town Hall");
    // Typed but not yet left: the save takes it all the same.
    const std::string fn = folder.path("typed.ovd");
    // Answers in place of the save dialog, accepting the test's own file name.
    window.commands().hooks.saveDialog = [&](SaveDialogState& st) {
        st.fileName = fn;
        st.filterIndex = 1;
        return true;
    };
    ASSERT_TRUE(window.commands().SaveComp(fn, SaveMode::Normal, true));
    // Read into a fresh competition, so the value compared can only come from the file.
    Competition back;
    ASSERT_TRUE(back.readcomp(fn, SaveMode::Normal));
    EXPECT_EQ(back.site, "Town Hall");
}

// Language files and the copied texts reach a control's label by the
// label's object name: every label keeps its name, "<control>Lbl" or the
// name of its own that the tab gives it.
TEST_F(CompetitionTabViewTest, EveryLabelKeepsItsObjectName)
{
    // A set sorts the lines and drops repeated ones, so the result does not depend on the order in
    // which Qt lists the labels.
    std::set<std::string> names;
    for (const QLabel* label : pages().findChildren<QLabel*>())
        if (label->buddy())
            names.insert(label->buddy()->objectName().toStdString() + " " + label->objectName().toStdString());
    std::ostringstream out;
    for (const std::string& n : names)
        out << n << "\n";
    // Each line pairs a control's object name with its label's, so a renamed, lost or added label
    // shows up as a difference from the expected file.
    const auto golden = goldenFile("shell/competitiontab_labels.expected");
    EXPECT_TRUE(sameLines(out.str(), readBytes(golden))) << golden;
}

} // namespace competitiontabview_test
