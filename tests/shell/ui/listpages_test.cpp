// The main window's lists over a saved competition: every list shows the
// records of the competition on screen, follows the competition, group and
// round selected, keeps its place when refilled, shows a round paired from
// the window, is copied to the clipboard, and takes a player's history from
// one list to the History tab.

#include "competition/compgroup.h"
#include "forms/ui/listviewex.h"
#include "foundation/dialogform.h"
#include "foundation/infoform.h"
#include "foundation/settings.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/options_systems.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "shell/enabling.h"
#include "shell/maincommands.h"
#include "shell/mainwindowform.h"
#include "shell/ui/listpages.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/pairingprogresswindow.h"
#include "shell/ui/recordlistmodel.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"
#include "tests/qtapplication.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <gtest/gtest.h>
#include <tuple>
#include <utility>
#include <vector>

namespace listpages_test {

namespace fs = std::filesystem;

struct ListPagesTest : CompetitionTest
{
    QApplication& qt = testApplication();
    TDialogForm& dialog = app->consoleDialog();
    fs::path dir = fs::temp_directory_path() / ("listpages_" + std::to_string(::getpid()));
    MainWindow window;

    ListPagesTest()
    {
        fs::create_directories(dir);
        window.resize(1000, 700);
    }
    ~ListPagesTest() override
    {
        fs::remove_all(dir);
    }
    // A generated competition of n players and `rounds` rounds saved as `name`.
    std::string saved(const std::string& name, int n, int rounds, uint32_t seed = 7)
    {
        Competition c;
        generate::competition(c, n, rounds, seed);
        c.name = name;
        c.swissRtgAlg = DUTCH_OVRANDO17; // the built-in engine
        const std::string fn = (dir / (name + ".ovd")).string();
        EXPECT_TRUE(c.writecomp(fn, SaveMode::Normal));
        return fn;
    }
    Competition& comp()
    {
        return window.commands().current();
    }
    ListPages& lists()
    {
        return window.lists();
    }
    void showTab(int tab)
    {
        window.tabs()->setCurrentIndex(tab);
    }
    const ListSource& shown(MainList which)
    {
        const ListSource* s = lists().model(which)->source();
        EXPECT_TRUE(s);
        return *s;
    }
    // The column of a list whose caption is `caption`; -1 when none.
    int column(MainList which, const std::string& caption, int from = 0)
    {
        const auto& cols = shown(which).columns();
        for (std::size_t c = std::size_t(from); c < cols.size(); ++c)
            if (cols[c].caption == caption)
                return int(c);
        return -1;
    }
    std::string cell(MainList which, int row, int col)
    {
        return lists().model(which)->data(lists().model(which)->index(row, col)).toString().toStdString();
    }
    int rows(MainList which)
    {
        return lists().model(which)->rowCount();
    }
    QAction* action(const char* name)
    {
        QAction* a = window.findChild<QAction*>(name);
        EXPECT_TRUE(a) << name;
        return a;
    }
    QPushButton* button(const char* name)
    {
        QPushButton* b = window.findChild<QPushButton*>(name);
        EXPECT_TRUE(b) << name;
        return b;
    }
    // A click with the mouse on row `row` of a list, as the user selects it.
    void clickRow(MainList which, int row)
    {
        TListViewEx* view = lists().list(which);
        const QModelIndex at = lists().model(which)->index(row, 0);
        view->scrollTo(at);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(at).center());
    }
    // Whether pop-up item `item` of pop-up `popup` can be used as the pop-up
    // opens.
    bool popupItemEnabled(const char* popup, const char* item)
    {
        emit window.popup(popup)->aboutToShow();
        return action(item)->isEnabled();
    }
};

TEST_F(ListPagesTest, AnOpenedCompetitionFillsEveryListFromItsRecords)
{
    const std::string fn = saved("Spring Open", 20, 3);
    ASSERT_TRUE(window.commands().OpenComp2(fn, SaveMode::Normal, 0, comp().index));
    CompGroup& g = *comp().groups.front();
    ASSERT_EQ(comp().selectedGroup(), &g);

    showTab(TAB_GROUPS);
    ASSERT_EQ(rows(MainList::Groups), 1);
    EXPECT_EQ(cell(MainList::Groups, 0, 1), "Open");
    EXPECT_EQ(cell(MainList::Groups, 0, 2), "3");

    showTab(TAB_PLAYERS);
    ASSERT_EQ(rows(MainList::Players), 20);
    const int name = column(MainList::Players, "Name");
    ASSERT_GE(name, 0);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(cell(MainList::Players, i, name), g.player(i)->playerColumn(plc::Name, 1)) << i;
    EXPECT_EQ(lists().PlayerSelect->count(), 20);

    showTab(TAB_ROUNDS);
    ASSERT_EQ(rows(MainList::Rounds), 3);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(cell(MainList::Rounds, r, 1), g.round(r)->roundName());
    ASSERT_EQ(lists().RoundSelect->count(), 3);

    // The games and absences of the round chosen in the round selector.
    lists().RoundSelect->setCurrentIndex(1);
    emit lists().RoundSelect->activated(1);
    Plround& rd = *g.round(1);
    ASSERT_EQ(comp().selectedRound(), &rd);
    showTab(TAB_GAMES);
    ASSERT_EQ(rows(MainList::Games), rd.nrgames());
    const int result = column(MainList::Games, "Result");
    ASSERT_GE(result, 0);
    for (int i = 0; i < rd.nrgames(); ++i)
        EXPECT_EQ(cell(MainList::Games, i, result), rd.games[std::size_t(i)]->resultText()) << i;
    showTab(TAB_ABSENCES);
    EXPECT_EQ(rows(MainList::Absences), rd.nrabsences());

    // The standings after the round: one row per player, in ranking order.
    showTab(TAB_RANKING);
    ASSERT_EQ(rows(MainList::Ranking), 20);
    for (int r = 0; r < 20; ++r)
        EXPECT_EQ(lists().model(MainList::Ranking)->recordOf(r), g.ranking[std::size_t(r)]) << r;
    // The ranking's category is the competition's (its reports read it).
    ASSERT_GE(lists().CategorySelect->count(), 2);
    lists().CategorySelect->setCurrentIndex(1);
    emit lists().CategorySelect->activated(1);
    EXPECT_EQ(comp().categoryIndex, 0);
    lists().CategorySelect->setCurrentIndex(0);
    emit lists().CategorySelect->activated(0);
    EXPECT_EQ(comp().categoryIndex, -1);
    // A ranking row names its player: the rating button and a double click
    // show that player's rating details.
    QPushButton* rating = button("RatingBtn2");
    EXPECT_FALSE(rating->isEnabled());
    TListViewEx* ranking = lists().list(MainList::Ranking);
    ranking->setCurrentIndex(lists().model(MainList::Ranking)->index(3, 0));
    EXPECT_TRUE(rating->isEnabled());
    const Player& third = *g.player(g.ranking[3]);
    rating->click();
    EXPECT_EQ(InfoForm->caption, "Rating data for " + third.displayName());
    InfoForm->caption.clear();
    emit ranking->doubleClicked(ranking->currentIndex());
    EXPECT_EQ(InfoForm->caption, "Rating data for " + third.displayName());

    // A player's history: his first value, a row per game and the total.
    lists().PlayerSelect->setCurrentIndex(0);
    emit lists().PlayerSelect->activated(0);
    showTab(TAB_HISTORY);
    EXPECT_EQ(rows(MainList::History), 2 + 2); // value, two rounds, total
}

TEST_F(ListPagesTest, EachOpenCompetitionShowsItsOwnLists)
{
    ASSERT_TRUE(window.commands().OpenComp2(saved("First", 20, 2), SaveMode::Normal, 0, comp().index));
    ASSERT_TRUE(window.commands().OpenComp2(saved("Second", 9, 1), SaveMode::Normal, 0, -1));
    showTab(TAB_PLAYERS);
    EXPECT_EQ(rows(MainList::Players), 9);
    ASSERT_TRUE(window.form().selectCompetition(0));
    EXPECT_EQ(comp().name, "First");
    EXPECT_EQ(rows(MainList::Players), 20);
    EXPECT_EQ(lists().RoundSelect->count(), 2);
    ASSERT_TRUE(window.form().selectCompetition(1));
    EXPECT_EQ(rows(MainList::Players), 9);
    EXPECT_EQ(lists().RoundSelect->count(), 1);
}

TEST_F(ListPagesTest, ARefillKeepsTheListWhereItWas)
{
    ASSERT_TRUE(window.commands().OpenComp2(saved("Big", 300, 1), SaveMode::Normal, 0, comp().index));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    showTab(TAB_PLAYERS);
    TListViewEx* view = lists().list(MainList::Players);
    RecordListModel* model = lists().model(MainList::Players);
    view->scrollTo(model->index(100, 0), QAbstractItemView::PositionAtTop);
    const int top = view->topRow();
    ASSERT_GT(top, 50);
    // The selected row is on screen: the list does not move.
    lists().updateplayers(comp().selectedGroup(), top + 3);
    EXPECT_EQ(view->topRow(), top);
    EXPECT_EQ(view->currentIndex().row(), top + 3);
    EXPECT_EQ(comp().selectedGroup()->actplayer, top + 3);
    // A row far away is scrolled into view.
    lists().updateplayers(comp().selectedGroup(), 280);
    EXPECT_GT(view->topRow(), top);
    EXPECT_LE(view->topRow(), 280);
    EXPECT_EQ(view->currentIndex().row(), 280);
    // A list on another page is refilled without taking the focus or the
    // selection; shown again, it selects the player the group remembers.
    showTab(TAB_ROUNDS);
    lists().list(MainList::Rounds)->setFocus();
    lists().updateplayers(comp().selectedGroup(), 5);
    EXPECT_FALSE(view->selectionModel()->hasSelection());
    EXPECT_FALSE(view->hasFocus());
    EXPECT_EQ(comp().selectedGroup()->actplayer, 5);
    showTab(TAB_PLAYERS);
    EXPECT_EQ(view->currentIndex().row(), 5);
}

TEST_F(ListPagesTest, ColumnWidthsGoWithTheCompetitionWithoutMarkingItChanged)
{
    ASSERT_TRUE(window.commands().OpenComp2(saved("Widths", 6, 1), SaveMode::Normal, 0, comp().index));
    showTab(TAB_GROUPS);
    TListViewEx* view = lists().list(MainList::Groups);
    view->header()->resizeSection(1, 222);
    emit view->endColumnResize(1, 222);
    EXPECT_EQ(comp().wthGroups.substr(0, comp().wthGroups.find(';', comp().wthGroups.find(';') + 1)),
        view->columnWidths().toStdString().substr(0, comp().wthGroups.find(';', comp().wthGroups.find(';') + 1)));
    EXPECT_NE(comp().wthGroups.find(";222;"), std::string::npos);
    EXPECT_FALSE(comp().changed());
    // A refill applies the stored widths.
    view->header()->resizeSection(1, 40);
    lists().updategroups(0);
    EXPECT_EQ(view->header()->sectionSize(1), 222);
}

// Without stored widths every column is as wide as its caption and the
// texts of its rows on screen ("Index" is no "ndex"); the absences list's two
// last columns have the main window's texts as captions, empty in English.
TEST_F(ListPagesTest, ColumnsWithoutStoredWidthsFitTheirCaptionsAndCells)
{
    ASSERT_TRUE(window.commands().OpenComp2(saved("Fit", 8, 2), SaveMode::Normal, 0, comp().index));
    Plround& r = *comp().groups.front()->round(1);
    generate::addAbsence(r, 0, ABS_NO_MSG);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.commands().selectround(1);
    for (const auto& [which, tab] : { std::pair { MainList::Games, TAB_GAMES }, { MainList::Absences, TAB_ABSENCES },
             { MainList::Players, TAB_PLAYERS }, { MainList::Rounds, TAB_ROUNDS } }) {
        showTab(tab);
        TListViewEx* view = lists().list(which);
        const QFontMetrics fm(view->font());
        for (int c = 0; c < view->header()->count(); ++c) {
            const std::string caption = shown(which).columns()[size_t(c)].caption;
            SCOPED_TRACE(caption);
            EXPECT_GE(view->header()->sectionSize(c), view->header()->sectionSizeHint(c));
            for (int row = 0; row < rows(which); ++row)
                EXPECT_GT(
                    view->header()->sectionSize(c), fm.horizontalAdvance(QString::fromStdString(cell(which, row, c))));
        }
    }
    showTab(TAB_ABSENCES);
    const auto& columns = shown(MainList::Absences).columns();
    ASSERT_GE(columns.size(), 2u);
    EXPECT_EQ(columns[columns.size() - 2].caption, "Details");
    EXPECT_EQ(columns.back().caption, "Opponent");
    window.hide();
}

// The numbers and positions of 5,000 players fit their columns down to the
// last row, though the view measures only rows near the top: the players'
// "Nr." and the ranking's "Pos" show 1000 and 5000 whole, not "1…".
TEST_F(ListPagesTest, NumbersAndPositionsOfFiveThousandPlayersFitTheirColumns)
{
    ASSERT_TRUE(window.commands().OpenComp2(saved("Large", 5000, 1), SaveMode::Normal, 0, comp().index));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const auto& [which, tab, caption] : { std::tuple { MainList::Players, TAB_PLAYERS, "Nr." },
             std::tuple { MainList::Ranking, TAB_RANKING, "Pos" } }) {
        SCOPED_TRACE(caption);
        showTab(tab);
        TListViewEx* view = lists().list(which);
        const int col = column(which, caption);
        ASSERT_GE(col, 0);
        ASSERT_EQ(rows(which), 5000);
        for (int row : { 0, 999, 4981, 4999 }) {
            const QModelIndex at = lists().model(which)->index(row, col);
            EXPECT_LE(view->sizeHintForIndex(at).width(), view->header()->sectionSize(col)) << cell(which, row, col);
        }
    }
    window.hide();
}

// The next-round button on the last round adds a round: the competition is
// changed and the list shows it. Pairing it from the window shows its games;
// a pairing cancelled in the progress window leaves the round as it was.
TEST_F(ListPagesTest, ARoundPairedFromTheWindowShowsItsGames)
{
    ASSERT_TRUE(window.commands().OpenComp2(saved("Pairing", 16, 0), SaveMode::Normal, 0, comp().index));
    CompGroup& g = *comp().groups.front();
    g.tgtrounds = 5;
    theSettings->allowRoundExpansion = true;
    showTab(TAB_GAMES);
    window.enableComponents();
    EXPECT_FALSE(comp().changed());
    for (int added = 1; added <= 2; ++added) {
        button("rightgm")->click();
        ASSERT_EQ(g.nrrounds(), added);
        EXPECT_TRUE(comp().changed());
        EXPECT_EQ(lists().RoundSelect->count(), added);
        EXPECT_EQ(lists().RoundSelect->currentIndex(), added - 1);
        EXPECT_EQ(comp().selectedRound(), g.round(added - 1));
        EXPECT_EQ(rows(MainList::Games), 0);
    }
    button("leftgm")->click();
    ASSERT_EQ(comp().selectedRound(), g.round(0));

    PairingProgressWindow progress;
    progress.setMainWindow(&window);
    window.commands().hooks.progress = &progress;
    // Cancelled at the first repaint after the engine began.
    auto paint = progress.display().paint;
    bool sent = false;
    progress.display().clock = [clock = int64_t(0)]() mutable { return clock += 300; };
    progress.display().paint = [&] {
        if (!sent && progress.display().steps > 0) {
            sent = true;
            QCoreApplication::postEvent(&progress, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        }
        paint();
    };
    // ... with "Cancel" of the Escape menu.
    const QMetaObject::Connection cancelling
        = QObject::connect(progress.menu(), &QMenu::aboutToShow, progress.menu(), [&] {
              QTimer::singleShot(0, progress.menu(), [&] {
                  QTest::mouseClick(progress.menu(), Qt::LeftButton, {},
                      progress.menu()->actionGeometry(progress.cancelAction()).center());
              });
          });
    dialog.setNextAnswer(Answer::No); // the pairing numbers are not reviewed first
    action("GenGames1")->trigger();
    EXPECT_TRUE(sent) << dialog.lastMessage;
    EXPECT_EQ(g.round(0)->nrgames(), 0);
    EXPECT_EQ(rows(MainList::Games), 0);

    progress.display().paint = paint;
    QObject::disconnect(cancelling);
    dialog.setNextAnswer(Answer::No);
    action("GenGames1")->trigger();
    window.commands().hooks.progress = nullptr;
    ASSERT_EQ(g.round(0)->nrgames(), 8) << dialog.lastMessage;
    ASSERT_EQ(rows(MainList::Games), 8);
    const int white = column(MainList::Games, "White");
    ASSERT_GE(white, 0);
    EXPECT_FALSE(cell(MainList::Games, 0, white).empty());
}

// Results typed on the games list go into the games, the list moving down a
// row when the setting says so; a column click sorts the games; the pop-up's
// "Move game" sub-menu lists the other rounds as it opens.
TEST_F(ListPagesTest, TypedResultsColumnClicksAndBuiltSubmenus)
{
    ASSERT_TRUE(window.commands().OpenComp2(saved("Keys", 12, 2), SaveMode::Normal, 0, comp().index));
    CompGroup& g = *comp().groups.front();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    lists().RoundSelect->setCurrentIndex(1);
    emit lists().RoundSelect->activated(1);
    Plround& rd = *g.round(1);
    for (auto& game : rd.games)
        game->reslt = RES_NONE;
    showTab(TAB_GAMES);
    TListViewEx* view = lists().list(MainList::Games);
    view->setCurrentIndex(lists().model(MainList::Games)->index(0, 0));
    theSettings->autoMoveDown = true;
    comp().markSaved();
    struct Case
    {
        char key;
        int result;
    };
    const Case cases[] = { { '1', RES_WHITE_WINS }, { 'd', RES_DRAW }, { '0', RES_BLACK_WINS } };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].key);
        QTest::keyClick(view, cases[i].key);
        EXPECT_EQ(rd.games[i]->reslt, cases[i].result);
        EXPECT_EQ(view->currentIndex().row(), int(i) + 1) << "the list moves down";
    }
    EXPECT_TRUE(comp().changed());
    const int result = column(MainList::Games, "Result");
    EXPECT_EQ(cell(MainList::Games, 0, result), rd.games[0]->resultText());

    // A click on the White column sorts the round's games by the white
    // players' names.
    const int white = column(MainList::Games, "White");
    emit view->header()->sectionClicked(white);
    auto whiteName = [&](int row) {
        const Game& game = *rd.games[std::size_t(lists().model(MainList::Games)->recordOf(row))];
        // Letter case does not count in the name order.
        return QString::fromStdString(g.player(game.whitenr)->sortName()).toLower().toStdString();
    };
    for (int r = 1; r < rows(MainList::Games); ++r)
        EXPECT_LE(whiteName(r - 1), whiteName(r)) << r;

    // The games pop-up builds "To round..." from the group's other rounds.
    view->setCurrentIndex(lists().model(MainList::Games)->index(0, 0));
    QMenu* popup = window.popup("PPGames");
    emit popup->aboutToShow();
    QMenu* toRound = window.findChild<QMenu*>("ppMoveGameSelected");
    ASSERT_TRUE(toRound);
    ASSERT_EQ(toRound->actions().size(), 1);
    EXPECT_EQ(toRound->actions()[0]->text().toStdString(), g.round(0)->displayName());
}

// Copy list, from the Edit menu or the tool bar, puts the list on screen on
// the clipboard as the list shows it: the captions, then a line per row,
// the cells joined by the settings' separator, each line ended by a line
// feed alone.
TEST_F(ListPagesTest, CopyListPutsTheListOnScreenOnTheClipboard)
{
    ASSERT_TRUE(window.commands().OpenComp2(saved("Copy Open", 8, 2), SaveMode::Normal, 0, comp().index));
    theSettings->sepcd = 2; // "|"
    for (const auto& [tab, control] : { std::pair { TAB_GAMES, "Copylist1" }, { TAB_RANKING, "CopyButton" } }) {
        SCOPED_TRACE(control);
        showTab(tab);
        const MainList which = MainList(tab - TAB_GROUPS);
        QGuiApplication::clipboard()->clear();
        action(control)->trigger();
        const QString copied = QGuiApplication::clipboard()->text();
        EXPECT_FALSE(copied.contains('\r'));
        ASSERT_TRUE(copied.endsWith('\n'));
        const QStringList lines = copied.chopped(1).split('\n');
        ASSERT_EQ(lines.size(), rows(which) + 1);
        RecordListModel& model = *lists().model(which);
        const auto line = [&model](int row) {
            QStringList cells;
            for (int c = 0; c < model.columnCount(); ++c)
                cells << (row < 0 ? model.headerData(c, Qt::Horizontal).toString()
                                  : model.data(model.index(row, c)).toString());
            return cells.join('|');
        };
        for (int row = -1; row < rows(which); ++row)
            EXPECT_EQ(lines[row + 1], line(row)) << row;
    }
}

// "View history" on the Players and Ranking lists and "View opponent
// history" on the History list show the history of the player of the row
// the user selected: the History tab comes to the front with that player in
// its selector. The ranking's items (and its Rating button) can be used as
// soon as a click selected a row.
TEST_F(ListPagesTest, ViewHistoryTakesTheSelectedRowsPlayerToTheHistoryTab)
{
    ASSERT_TRUE(window.commands().OpenComp2(saved("History Open", 10, 2), SaveMode::Normal, 0, comp().index));
    const CompGroup& g = *comp().groups.front();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto expectHistoryOf = [&](int player) {
        EXPECT_EQ(window.tabs()->currentIndex(), TAB_HISTORY);
        EXPECT_EQ(comp().selectedPlayerIndex(), player);
        EXPECT_EQ(lists().PlayerSelect->currentText().toStdString(), g.player(player)->sortName());
        // His history: a row for each of his games, which names the opponent.
        std::vector<int> opponents;
        for (int r = 0; r < rows(MainList::History); ++r)
            if (const int o = lists().model(MainList::History)->recordOf(r); o >= 0)
                opponents.push_back(o);
        std::vector<int> played;
        for (const auto& rd : g.rounds)
            for (const auto& game : rd->games)
                if (game->whitenr == player || game->blacknr == player)
                    played.push_back(game->whitenr == player ? game->blacknr : game->whitenr);
        EXPECT_EQ(opponents, played);
    };

    showTab(TAB_RANKING);
    EXPECT_FALSE(popupItemEnabled("PPRankings", "PPViewPlayerHistRkg"));
    clickRow(MainList::Ranking, 3);
    EXPECT_TRUE(button("RatingBtn2")->isEnabled());
    EXPECT_TRUE(popupItemEnabled("PPRankings", "PPViewRatingRkg"));
    ASSERT_TRUE(popupItemEnabled("PPRankings", "PPViewPlayerHistRkg"));
    const int ranked = lists().model(MainList::Ranking)->recordOf(3);
    action("PPViewPlayerHistRkg")->trigger();
    expectHistoryOf(ranked);

    int gameRow = 0;
    while (gameRow < rows(MainList::History) && lists().model(MainList::History)->recordOf(gameRow) < 0)
        ++gameRow;
    ASSERT_LT(gameRow, rows(MainList::History));
    const int opponent = lists().model(MainList::History)->recordOf(gameRow);
    EXPECT_FALSE(popupItemEnabled("PPHistory", "PPViewOpponent")) << "no row selected";
    clickRow(MainList::History, gameRow);
    ASSERT_TRUE(popupItemEnabled("PPHistory", "PPViewOpponent"));
    action("PPViewOpponent")->trigger();
    expectHistoryOf(opponent);

    showTab(TAB_PLAYERS);
    clickRow(MainList::Players, 6);
    ASSERT_TRUE(popupItemEnabled("PPPlayers", "PPViewPlayerHistPl"));
    action("PPViewPlayerHistPl")->trigger();
    expectHistoryOf(6);
}

} // namespace listpages_test
