// The main window built from the control table: every row has its control in
// the right menu, tool bar, tab or pop-up with its caption, and nothing else
// is there; the controls follow the enabling rules as the competition
// changes; the window takes no input while a command runs.

#include "competition/compgroup.h"
#include "competition/ranklayout.h"
#include "foundation/dialogform.h"
#include "foundation/settings.h"
#include "records/plround.h"
#include "shell/commandtable.h"
#include "shell/maincommands.h"
#include "shell/mainwindowform.h"
#include "shell/ui/mainwindow.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"
#include "tests/qtapplication.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>
#include <random>

namespace mainwindow_test {

// Builds a real main window over a test competition and drives it from code, by triggering its
// actions, emitting the menus' aboutToShow signal and switching tabs, then reads back the state of
// its controls. The tests look controls up by object name, which is the row name in the control
// table. Many change the competition directly, which the window does not notice by itself, so a
// menu opening, a tab change or a command has to follow before enabling or menu contents are
// checked. Members are built in the order written, and that order matters here.
struct MainWindowTest : CompetitionTest
{
    // Qt needs its application object before the first widget. The comma expression calls
    // testApplication() for its effect and keeps only true, so this member must stay above window.
    const bool applicationMade = (testApplication(), true);
    TDialogForm& dialog = app->consoleDialog();
    MainWindow window;

    // Searches the whole object tree below the window. An ASSERT cannot be used in a function that
    // returns a value, so a missing name is recorded as a failure and null is still returned; a
    // caller that goes on to use the pointer has to check it or rely on the name existing.
    QAction* action(const std::string& name)
    {
        QAction* a = window.findChild<QAction*>(QString::fromStdString(name));
        EXPECT_TRUE(a) << name;
        return a;
    }
    QPushButton* button(const std::string& name)
    {
        QPushButton* b = window.findChild<QPushButton*>(QString::fromStdString(name));
        EXPECT_TRUE(b) << name;
        return b;
    }
    // Asks for the current competition on every call, because opening, closing or switching
    // competitions changes it. A reference kept across such a command would not follow the change.
    Competition& comp()
    {
        return window.commands().current();
    }
};

TEST_F(MainWindowTest, TheControlsAreThoseOfTheTable)
{
    for (const ControlRow& row : controlTable()) {
        SCOPED_TRACE(row.name);
        const QString parent = QString::fromStdString(row.parent);
        const QString caption = QString::fromStdString(row.caption);
        // Tab buttons are push buttons whose parent widget is checked by name; the other places
        // hold actions, which are looked for in the action list of their tool bar or menu.
        if (row.place == Place::TabButton) {
            QPushButton* b = button(row.name);
            ASSERT_TRUE(b);
            EXPECT_EQ(b->text(), caption);
            EXPECT_EQ(b->parentWidget()->objectName(), parent);
            continue;
        }
        QAction* a = action(row.name);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->text(), caption);
        // menuInAction returns null for an action without a menu, so this checks both directions:
        // a sub-menu row has a menu, and a plain row has none.
        EXPECT_EQ(QMenu::menuInAction(a) != nullptr, row.isSubmenu());
        QList<QAction*> siblings;
        if (row.place == Place::Toolbar)
            siblings = window.findChild<QToolBar*>("MainToolbar")->actions();
        else if (row.parent == "MainMenu")
            siblings = window.menuBar()->actions();
        else
            siblings = window.findChild<QMenu*>(parent)->actions();
        EXPECT_TRUE(siblings.contains(a)) << "in " << row.parent;
    }
    // And no control that is not a row.
    // (The dialogs the window owns have controls of their own.)
    const auto ownWindow = [](const QWidget* w) {
        // The walk starts at the widget itself and ends at null above the top window, so a widget
        // counts as the window's own only if no dialog lies on its way up.
        for (; w; w = w->parentWidget())
            if (qobject_cast<const QDialog*>(w))
                return false;
        return true;
    };
    for (QMenu* m : window.findChildren<QMenu*>()) {
        if (!ownWindow(m))
            continue;
        for (QAction* a : m->actions())
            EXPECT_TRUE(findControl(a->objectName().toStdString())) << a->text().toStdString();
    }
    // (The Competition tab's own buttons belong to its pages.)
    const QWidget* tabPages = window.findChild<QWidget*>("CompetitionTabPages");
    for (QPushButton* b : window.findChildren<QPushButton*>()) {
        if (ownWindow(b) && (!tabPages || !tabPages->isAncestorOf(b))) {
            EXPECT_TRUE(findControl(b->objectName().toStdString())) << b->objectName().toStdString();
        }
    }
    ASSERT_EQ(window.tabs()->count(), MAIN_TAB_COUNT);
    EXPECT_EQ(window.tabs()->tabText(TAB_ABSENCES), "Absences");
}

TEST_F(MainWindowTest, ControlsFollowTheCompetitionAsItChanges)
{
    QAction* generate = action("GenGames1");
    QPushButton* generateBtn = button("GenGamesBtn");
    QAction* generatePopup = action("PPGenGames");
    EXPECT_FALSE(generate->isEnabled()) << "no round";
    EXPECT_FALSE(generateBtn->isEnabled());

    std::mt19937 rng(3);
    CompGroup& g = *comp().groups.front();
    // The local variable generate does not get in the way here: a name before :: is looked up
    // among namespaces and types only.
    generate::players(g, 6, rng);
    g.addround(true);
    comp().selection.groupItem = 0;
    comp().selection.roundItem = 0;
    // Opening the File menu recomputes the enabling without running a command.
    emit window.findChild<QMenu*>("File1")->aboutToShow();
    EXPECT_TRUE(generate->isEnabled());
    EXPECT_TRUE(generateBtn->isEnabled());

    // Set behind the window's back, so the controls are stale until the Games command below has
    // run.
    comp().pairingsyst = SYSTEM_MANUAL;
    action("Games1")->trigger();
    EXPECT_EQ(window.tabs()->currentIndex(), TAB_GAMES);
    EXPECT_TRUE(action("CopyButton")->isEnabled());
    EXPECT_FALSE(generate->isEnabled()) << "a Manual round is not generated";
    EXPECT_FALSE(generateBtn->isEnabled());
    emit window.popup("PPGames")->aboutToShow();
    EXPECT_FALSE(generatePopup->isEnabled());
    comp().pairingsyst = SYSTEM_SWISS;
    emit window.popup("PPGames")->aboutToShow();
    EXPECT_TRUE(generatePopup->isEnabled());

    // Changing the tab is enough to recompute the enabling; no command or menu is involved.
    window.tabs()->setCurrentIndex(TAB_ROUNDS);
    EXPECT_FALSE(action("CopyButton")->isEnabled()) << "the rounds list is not copied";

    // The Base data menu opens the list windows.
    std::string opened;
    // Queued before the trigger because a modal window blocks it: the timer fires inside that
    // window's own event loop, notes its name and closes it, and only then does the trigger
    // return. If it never fires, opened stays empty and the check below fails.
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_TRUE(w);
        opened = w->objectName().toStdString();
        w->close();
    });
    action("Teams1")->trigger();
    EXPECT_EQ(opened, "TeamForm");

    // Every ranking sub-menu lists the rank layouts as the Reports menu opens.
    emit window.findChild<QMenu*>("Reports1")->aboutToShow();
    QMenu* byTeam = window.findChild<QMenu*>("MailRankingTeam");
    ASSERT_EQ(byTeam->actions().size(), comp().nrRankLayouts());
    EXPECT_EQ(byTeam->actions()[0]->text().toStdString(), comp().rankLayouts[0]->name);
}

// A category's hotkey, kept as the file's shortcut code, is its item's key
// in the players' pop-up menu.
TEST_F(MainWindowTest, HotkeysOfTheBuiltSubmenusAreTheirShortcutCodesKeys)
{
    std::mt19937 rng(5);
    generate::players(*comp().groups.front(), 2, rng);
    comp().selection.groupItem = 0;
    comp().selection.playerItem = 0;
    const struct
    {
        // The key is in the low byte, with 0x4000 added for Ctrl and 0x2000 for Shift: 0x2000 |
        // 0x31 is Shift with the character '1'. Zero means no shortcut.
        int hotkey;
        QKeySequence keys;
    } cases[] = {
        { 'J', QKeySequence(Qt::Key_J) },
        { 0x4074, QKeySequence(Qt::CTRL | Qt::Key_F5) }, // Ctrl + F5
        { 0x2000 | 0x31, QKeySequence(Qt::SHIFT | Qt::Key_1) },
        { 0, QKeySequence() },
    };
    // The competition may already have categories, and the new ones are listed after them. With 2
    // present, the four cases are items 2 to 5 of 6.
    const int first = comp().nrcategories();
    for (const auto& k : cases)
        comp().categories[size_t(comp().addCategory())]->hotkey = k.hotkey;
    emit window.popup("PPPlayers")->aboutToShow();
    const QList<QAction*> items = window.findChild<QMenu*>("ppCategory")->actions();
    ASSERT_EQ(items.size(), first + int(std::size(cases)));
    for (int i = 0; i < int(std::size(cases)); ++i)
        EXPECT_EQ(items[first + i]->shortcut(), cases[i].keys) << "hotkey " << cases[i].hotkey;
}

TEST_F(MainWindowTest, TheWindowTakesNoInputWhileACommandRuns)
{
    // Starts as true so that the test also fails if the handler never runs.
    bool inputDuringRun = true;
    bool secondTaken = false;
    window.form().setHandler("NewComp", [&](const ControlRow&) { secondTaken = true; });
    window.form().setHandler("GenerateGames", [&](const ControlRow&) {
        inputDuringRun = window.menuBar()->isEnabled() || window.tabs()->isEnabled()
            || window.findChild<QToolBar*>("MainToolbar")->isEnabled();
        // A click in the middle of the run. It must be dropped, not kept for later, as secondTaken
        // is still false after the outer trigger returns.
        action("NewButton")->trigger();
    });
    // Without a round the item is disabled, and triggering a disabled action does nothing.
    action("GenGames1")->setEnabled(true);
    action("GenGames1")->trigger();
    EXPECT_FALSE(inputDuringRun);
    EXPECT_FALSE(secondTaken);
    EXPECT_TRUE(window.menuBar()->isEnabled());
    EXPECT_TRUE(window.tabs()->isEnabled());
    action("NewButton")->trigger();
    EXPECT_TRUE(secondTaken) << "the next click after the run is taken";
}

TEST_F(MainWindowTest, RecentFilesAndOpenCompetitionsAreListedAsTheirMenusOpen)
{
    comp().name = "Club";
    ASSERT_TRUE(window.commands().SaveComp2(path("club.ovd"), SaveMode::Normal, true, false));
    window.enableComponents();
    EXPECT_EQ(window.statusBar()->toolTip().toStdString(), path("club.ovd"));
    // Opens a second competition beside the saved one and makes it current, which is why the
    // second entry of the competition menu is the checked one below.
    action("BlankCompetition1")->trigger();
    QMenu* file = window.findChild<QMenu*>("File1");
    emit file->aboutToShow();
    QAction* recent = nullptr;
    for (QAction* a : file->actions())
        if (a->text() == "club.ovd")
            recent = a;
    ASSERT_TRUE(recent);
    EXPECT_LT(file->actions().indexOf(recent), file->actions().indexOf(action("Exit1")));

    QMenu* competitions = window.findChild<QMenu*>("MenuCompetition");
    emit competitions->aboutToShow();
    ASSERT_EQ(competitions->actions().size(), 2);
    EXPECT_TRUE(competitions->actions()[1]->isChecked());
    competitions->actions()[0]->trigger();
    EXPECT_EQ(comp().name, "Club");

    // Club was made current again just above, so it is the one closed. The recent files entry must
    // outlive it and open it from disk.
    action("Close1")->trigger();
    ASSERT_NE(comp().name, "Club");
    emit file->aboutToShow();
    for (QAction* a : file->actions())
        if (a->text() == "club.ovd")
            a->trigger();
    EXPECT_EQ(comp().name, "Club");
}

// The window fits a 1024 x 768 screen with its frame and the desktop's
// panels: no page asks for more (the buttons above a list go on in a second
// row, the lists and the Competition tab's pages scroll).
TEST_F(MainWindowTest, TheWindowFitsASmallScreen)
{
    for (int t = 0; t < window.tabs()->count(); ++t) {
        const QWidget* page = window.tabs()->widget(t);
        EXPECT_LE(page->minimumSizeHint().width(), 960) << page->objectName().toStdString();
    }
    // Takes the larger width and the larger height separately, as either the layout or an explicit
    // minimum may be the limit: 900 x 650 and 950 x 600 give 950 x 650.
    const QSize least = window.minimumSizeHint().expandedTo(window.minimumSize());
    EXPECT_LE(least.width(), 1000);
    EXPECT_LE(least.height(), 700);
    window.resize(1000, 700);
    window.tabs()->setCurrentIndex(TAB_PLAYERS);
    window.show();
    // Positions are read only after the window is exposed, when the layout has been applied at the
    // new size.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.width(), 1000);
    // Every button of the page in sight, within the page.
    const QWidget* page = window.tabs()->currentWidget();
    for (const QPushButton* b : page->findChildren<QPushButton*>()) {
        if (b->isHidden())
            continue;
        // A button may sit in a nested widget, so its corner is mapped to the page's coordinates
        // first. On a page 980 wide, a button 80 wide at x = 900 just fits.
        const QRect at(b->mapTo(page, QPoint(0, 0)), b->size());
        EXPECT_TRUE(page->rect().contains(at)) << b->objectName().toStdString();
    }
    window.hide();
}

TEST_F(MainWindowTest, ExitClosesTheWindow)
{
    window.show();
    // Makes sure that the window was open, or the last check would hold without Exit doing
    // anything.
    ASSERT_TRUE(window.isVisible());
    action("Exit1")->trigger();
    EXPECT_FALSE(window.isVisible());
}

} // namespace mainwindow_test
