/*
 * Operates the advanced settings window while it runs modally: values typed into table cells, the
 * tab it starts on, the debug tab and the popup menu. A cell is stored as soon as Enter is pressed
 * in it or it is left, into the competition or the global settings depending on the table, without
 * waiting for the window to close. The tests find a row by its option name, open its value cell
 * with F2, type, and send the closing key through a helper that also runs the queued events. Those
 * helpers find the open cell through the keyboard focus, so the window has to be active before any
 * step.
 */
#include "competition/competition.h"
#include "dialogs/ui/advancedsettingswindow.h"
#include "forms/ui/listviewex.h"
#include "foundation/settings.h"
#include "tests/competition/competitionfixture.h"
#include "tests/qtapplication.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

namespace advancedsettingswindow_test {

using F = AdvancedSettingsForm;

struct AdvancedSettingsWindowTest : CompetitionTest
{
    QApplication& qt = testApplication();
    Competition comp;
    AdvancedSettingsWindow w;

    // Runs the window on comp; steps run while it is shown and must close it.
    void run(std::function<void()> steps)
    {
        // Wraps the steps so that they start in an active window; otherwise focusWidget() could be
        // null and no open cell would be found.
        stepsWhileShown(w, [this, steps = std::move(steps)] {
            QApplication::setActiveWindow(&w);
            EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
            steps();
        });
        w.run(comp);
    }
    TListViewEx* table(ControlName name) const
    {
        auto* l = qobject_cast<TListViewEx*>(w.control(name));
        EXPECT_TRUE(l) << name;
        return l;
    }
    // Looking the row up by name keeps the tests independent of the table's order. An unknown name
    // is reported and becomes row 0, so the caller never indexes with a negative number.
    static int rowOf(AdvancedTable t, const std::string& name)
    {
        const int row = advancedOptionRow(t, name);
        EXPECT_GE(row, 0) << "no row " << name;
        return std::max(row, 0);
    }
    // Takes the page's object name, not the caption on the tab.
    void showTab(const char* tab) const
    {
        QTabWidget* tabs = w.tabs();
        tabs->setCurrentWidget(tabs->findChild<QWidget*>(tab));
    }
    // The cell open for typing, when there is one.
    static QLineEdit* editor()
    {
        // The cast gives null when the focus is elsewhere, for instance on the table itself.
        return qobject_cast<QLineEdit*>(QApplication::focusWidget());
    }
    // The value cell of the row opened as a key opens it, text typed.
    void typeInto(TListViewEx* list, int row, const QString& text) const
    {
        list->setFocus();
        // F2 opens the current cell, so the row is made current in the value column first.
        list->setCurrentIndex(list->model()->index(row, F::valueColumn));
        QTest::keyClick(list, Qt::Key_F2);
        ASSERT_TRUE(editor()) << "no cell open";
        editor()->selectAll();
        QTest::keyClicks(editor(), text);
    }
    // A key in the open cell; the cell gives its text back (queued) before
    // the next step.
    static void cellKey(Qt::Key key)
    {
        QTest::keyClick(editor(), key);
        QCoreApplication::processEvents();
    }
    // Reads the model, so it gives the table's value even while a cell editor is open over it.
    QString shown(TListViewEx* list, int row) const
    {
        return list->model()->index(row, F::valueColumn).data().toString();
    }
};

TEST_F(AdvancedSettingsWindowTest, EnterStoresTheCellAndKeepsItOpenOnTheSameRow)
{
    const int maxAge = rowOf(AdvancedTable::Competition, "Max age");
    const int privacy = rowOf(AdvancedTable::Competition, "Privacy");
    run([&] {
        EXPECT_EQ(w.windowTitle(), "Advanced settings");
        showTab("CompetitionTab");
        TListViewEx* list = table(F::CompValues);
        EXPECT_EQ(list, QApplication::focusWidget()) << "the tab's table takes the focus";
        typeInto(list, maxAge, "99");
        cellKey(Qt::Key_Return);
        // Checked while the window is still open: Enter in the cell stores without closing
        // anything.
        EXPECT_EQ(comp.maxAge, 99);
        EXPECT_TRUE(list->editing());
        EXPECT_EQ(list->currentIndex().row(), maxAge);
        ASSERT_TRUE(editor());
        EXPECT_EQ(editor()->text(), "99");

        // A refused value gives way to the stored one; "$" is never typed.
        editor()->selectAll();
        QTest::keyClicks(editor(), "-5");
        cellKey(Qt::Key_Return);
        EXPECT_EQ(comp.maxAge, 99);
        EXPECT_EQ(shown(list, maxAge), "99");
        // Closes the cell left open by Enter, so that the next one can be opened on another row.
        cellKey(Qt::Key_Escape);
        // The value is hexadecimal: the "$" is swallowed, "1F" is stored as 31 and shown padded to
        // four digits as "001F".
        typeInto(list, privacy, "$1F");
        cellKey(Qt::Key_Return);
        EXPECT_EQ(comp.privacy, 0x1F);
        EXPECT_EQ(shown(list, privacy), "001F");

        // Escape drops what was typed and keeps the window; the next closes
        // it.
        editor()->selectAll();
        QTest::keyClicks(editor(), "2");
        cellKey(Qt::Key_Escape);
        EXPECT_EQ(comp.privacy, 0x1F);
        EXPECT_TRUE(w.isVisible());
        // Goes to the table, as no cell is open any more; this Escape ends the run.
        QTest::keyClick(list, Qt::Key_Escape);
    });
    EXPECT_TRUE(comp.changed());
}

TEST_F(AdvancedSettingsWindowTest, LeavingACellStoresIt)
{
    const int hintDelay = rowOf(AdvancedTable::Preferences, "Hint delay");
    run([&] {
        showTab("PreferencesTab");
        typeInto(table(F::CfgValues), hintDelay, "750");
        // No Enter comes before this: pressing the button takes the focus from the open cell, and
        // that stores 750.
        QTest::mouseClick(qobject_cast<QPushButton*>(w.control(F::CloseBtn)), Qt::LeftButton);
    });
    EXPECT_EQ(settings.hintDelay, 750);
    EXPECT_FALSE(comp.changed()) << "a preference is no change of the competition";
}

TEST_F(AdvancedSettingsWindowTest, TabsFirstStartThenTheLastUsedTheDebugTabByItsSetting)
{
    auto debugShown = [this] {
        QTabWidget* tabs = w.tabs();
        // A hidden tab keeps its place in the tab widget, so the page is still found and only its
        // visibility differs.
        return tabs->isTabVisible(tabs->indexOf(tabs->findChild<QWidget*>("DebugTab")));
    };
    settings.showDebugTab = false;
    run([&] {
        EXPECT_EQ(w.tabs()->currentWidget()->objectName(), "StartTab");
        EXPECT_FALSE(debugShown());
        auto* memo = qobject_cast<QTextEdit*>(w.control(F::StartMemo));
        ASSERT_TRUE(memo);
        EXPECT_TRUE(memo->isReadOnly());
        QTextCursor heading(memo->document());
        // charFormat() describes the character before the cursor, so position 1 reads the first
        // letter of the heading.
        heading.setPosition(1);
        EXPECT_EQ(heading.charFormat().fontWeight(), QFont::Bold);
        EXPECT_TRUE(
            memo->toPlainText().startsWith("ADVANCED SETTINGS.\n\nThis function is available in English only."));
        // The page left open here is the one the second run has to start on.
        showTab("PreferencesTab");
        ASSERT_TRUE(w.findChild<QMenu*>(F::popupMenu));
        w.menuItem(F::ppClose)->trigger();
    });
    settings.showDebugTab = true;
    run([&] {
        EXPECT_EQ(w.tabs()->currentWidget()->objectName(), "PreferencesTab");
        EXPECT_TRUE(debugShown());
        QAction* ok = w.menuItem(F::ppOK);
        ok->trigger();
        // With no cell open the OK action leaves the window up, so the Close button has to end
        // this run.
        EXPECT_TRUE(w.isVisible());
        QTest::mouseClick(qobject_cast<QPushButton*>(w.control(F::CloseBtn)), Qt::LeftButton);
    });
}

} // namespace advancedsettingswindow_test
