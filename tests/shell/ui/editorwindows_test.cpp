// The record editors as the main window opens them: its list commands show
// them on the record of the list, the list follows the steps the dialog
// takes, and the Competition tab's buttons open the board scores, the value
// scores, the other-absence names and the advanced TPR and Swiss options,
// and the Round tools menu opens the barcode result entry.

#include "competition/compgroup.h"
#include "dialogs/extopponentlist.h"
#include "dialogs/ui/accelerationwindow.h"
#include "dialogs/ui/advancedsettingswindow.h"
#include "dialogs/ui/advancedswisswindow.h"
#include "dialogs/ui/advancedtprwindow.h"
#include "dialogs/ui/barcoderesultwindow.h"
#include "dialogs/ui/boardscorewindow.h"
#include "dialogs/ui/catabsencewindow.h"
#include "dialogs/ui/gamewindow.h"
#include "dialogs/ui/groupreportwindow.h"
#include "dialogs/ui/groupwindow.h"
#include "dialogs/ui/individualwindow.h"
#include "dialogs/ui/otherlabelswindow.h"
#include "dialogs/ui/pairingnumberwindow.h"
#include "dialogs/ui/playerwindow.h"
#include "dialogs/ui/preferenceswindow.h"
#include "dialogs/ui/prohibitedwindow.h"
#include "dialogs/ui/ratingruleswindow.h"
#include "dialogs/ui/roundwindow.h"
#include "dialogs/ui/valuewindow.h"
#include "exchange/ui/dumpwindow.h"
#include "exchange/ui/xmloptionswindow.h"
#include "forms/ui/listviewex.h"
#include "forms/ui/listwindows.h"
#include "foundation/category.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/infoform.h"
#include "foundation/plainmessages.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/individual.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "reports/reportprogress.h"
#include "shell/enabling.h"
#include "shell/maincommands.h"
#include "shell/mainwindowform.h"
#include "shell/ui/competitiontabview.h"
#include "shell/ui/editorwindows.h"
#include "shell/ui/filedialogs.h"
#include "shell/ui/listpages.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/progresswindow.h"
#include "shell/ui/recordlistmodel.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"
#include "tests/dialogs/scansymbology.h"
#include "tests/qtapplication.h"
#include "tests/reports/reportfixture.h"
#include "texts/textdispatch.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

namespace editorwindows_test {

namespace fs = std::filesystem;

// Drives the editor dialogs through a real main window in which a generated competition of ten
// players and two rounds is open. A dialog runs modally inside the command that opens it, so a
// test usually queues its steps with whileShown, then clicks a button, triggers an action or
// dispatches a command, and checks the competition and the lists once that returns. The dialogs
// come from window.editors(), which keeps one window of a type, so the one fetched beforehand is
// the one the command shows. Tests that set the report front end, the barcode list or the file
// dialog script clear them again before they end.
struct EditorWindowsTest : CompetitionTest
{
    QApplication& qt = testApplication();
    // The process id keeps the folders of test programs running at the same time apart. Within one
    // program the destructor removes the folder before the next test creates it again.
    fs::path dir = fs::temp_directory_path() / ("editorwindows_" + std::to_string(::getpid()));
    MainWindow window;

    // The checks here are EXPECT_ ones because the fatal ASSERT_ macros cannot be used in a
    // constructor.
    EditorWindowsTest()
    {
        fs::create_directories(dir);
        Competition c;
        // The generated competition is only a local: it is written to a file and opened by the
        // window's own command, so the tests work on what the window read back and not on this
        // object.
        generate::competition(c, 10, 2, 11);
        c.name = "Editors";
        const std::string fn = (dir / "editors.ovd").string();
        EXPECT_TRUE(c.writecomp(fn, SaveMode::Normal));
        EXPECT_TRUE(window.commands().OpenComp2(fn, SaveMode::Normal, 0, comp().index));
    }
    // The body runs before the members are destroyed, so the folder is removed while the window
    // still exists.
    ~EditorWindowsTest() override
    {
        fs::remove_all(dir);
    }
    // Asked for on each call instead of being kept, so it follows the window when another
    // competition becomes the current one, as happens when the constructor opens the file.
    Competition& comp()
    {
        return window.commands().current();
    }
    // Runs steps once dialog d is up (it runs modally from the command that
    // follows), then makes sure it is closed.
    static void whileShown(QDialog& d, std::function<void()> steps)
    {
        // A timer of zero fires as soon as an event loop runs, which here is the modal loop of the
        // dialog, so this must be called before the command that opens it. With d as its context
        // the timer is dropped if the dialog is destroyed first. Steps may capture the test's
        // locals by reference, because the command does not return until the dialog is closed.
        QTimer::singleShot(0, &d, [&d, steps = std::move(steps)] {
            EXPECT_TRUE(d.isVisible());
            // An ASSERT_ that fails inside steps returns from steps only, so the lines below still
            // run and close the dialog.
            steps();
            // A dialog left open would keep the modal call from returning, and the test would hang
            // instead of failing.
            if (d.isVisible()) {
                ADD_FAILURE() << "the dialog is still open";
                d.reject();
            }
        });
    }
    // A widget that is not found is reported by its name and null is returned. The check is not a
    // fatal one because ASSERT_ cannot be used in a function that returns a value.
    template <typename W> W* child(QWidget& parent, const char* name)
    {
        W* w = parent.findChild<W*>(name);
        EXPECT_TRUE(w) << name;
        return w;
    }
    // Gives the row of the list's current index, or -1 when the list has none.
    int selectedRow(MainList list)
    {
        const QModelIndex at = window.lists().list(list)->currentIndex();
        return at.isValid() ? at.row() : -1;
    }
};

// A report that takes longer than a second shows its rows in the progress
// window, which appears over the main window and disables it until the
// report is written; before that second nothing shows.
TEST_F(EditorWindowsTest, ALongReportShowsItsRowsInTheProgressWindow)
{
    // The report job reads this variable as its clock, so the test decides how much time has
    // passed without waiting.
    int64_t now = 0;
    window.editors().reportClock = [&now] { return now; };
    // Searches the application's top-level widgets, so it finds the progress window without
    // knowing who made it, and gives null while none is visible.
    const auto shownProgress = []() -> ProgressWindow* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<ProgressWindow*>(w); p && p->isVisible())
                return p;
        return nullptr;
    };
    // These start as the opposite of what is expected, so a job that never ran would fail the
    // checks below as well.
    bool shownEarly = true;
    ProgressWindow* shown = nullptr;
    bool mainEnabled = true;
    QString caption;
    int target = 0;
    int position = 0;
    window.editors().runReportJob(&window, [&](ReportProgress& p) {
        p.setTarget("Crosstable after Round 2", 10);
        // The clock counts milliseconds from 0: 900 is still within the first second, the 1200 set
        // below is past it.
        now = 900;
        p.updateForm("", 4);
        shownEarly = shownProgress() != nullptr;
        now = 1200;
        p.updateForm("", 6);
        shown = shownProgress();
        mainEnabled = window.isEnabled();
        // The values are read inside the job, because the progress window is hidden again by the
        // time runReportJob returns.
        if (shown) {
            caption = shown->windowTitle();
            target = shown->bar()->maximum();
            position = shown->getPosition();
        }
    });
    EXPECT_FALSE(shownEarly);
    ASSERT_TRUE(shown);
    EXPECT_FALSE(mainEnabled);
    EXPECT_EQ(caption, "Crosstable after Round 2");
    EXPECT_EQ(target, 10);
    EXPECT_EQ(position, 6);
    // The window is only hidden after the job, not destroyed, so the pointer can still be used
    // here.
    EXPECT_FALSE(shown->isVisible());
    EXPECT_TRUE(window.isEnabled());

    // Asked for from a dialog of the main window (the report window's
    // Print), the report disables that dialog with the main window while its
    // progress shows: its buttons cannot start another report inside this
    // one.
    QDialog modal(&window);
    bool modalEnabled = true;
    whileShown(modal, [&] {
        // The clock goes back to 0 before the second job starts, so that the 1500 set inside it
        // counts as one and a half seconds of that job.
        now = 0;
        window.editors().runReportJob(&window, [&](ReportProgress& p) {
            p.setTarget("Crosstable after Round 2", 10);
            now = 1500;
            p.updateForm("", 1);
            modalEnabled = modal.isEnabled();
        });
        // Checked before accept(), so it shows that the end of the job enabled the dialog again,
        // not its closing.
        EXPECT_TRUE(modal.isEnabled());
        modal.accept();
    });
    modal.exec();
    EXPECT_FALSE(modalEnabled);
}

// Walks through the games with the dialog's own buttons and compares the row selected in the main
// window after each step. A second visit then tells a step that stores a change from steps that
// store the same values.
TEST_F(EditorWindowsTest, TheGamesListFollowsTheGameDialogsStepsAndItsLastStore)
{
    CompGroup& g = *comp().groups.front();
    window.commands().selectround(1);
    Plround& r = *g.round(1);
    window.tabs()->setCurrentIndex(TAB_GAMES);
    // listIdx turns a game's position in the round into its row in the list, so the test does not
    // depend on how the list is ordered.
    window.lists()
        .list(MainList::Games)
        ->setCurrentIndex(window.lists().model(MainList::Games)->index(r.listIdx(0), 0));
    comp().markSaved();

    GameWindow& dialog = window.editors().window<GameWindow>();
    std::vector<int> rows;
    whileShown(dialog, [&] {
        EXPECT_EQ(child<QLineEdit>(dialog, "GameNumber")->text(), "1");
        // The dialog starts on game 0. Next stores game 0, Next stores game 1, and Prev stores
        // game 2 before it goes back, so the rows are those of games 0, 1 and 2 while the dialog
        // ends on game 1, which it numbers "2".
        for (const char* step : { "NextBtn", "NextBtn", "PrevBtn" }) {
            child<QPushButton>(dialog, step)->click();
            rows.push_back(selectedRow(MainList::Games));
        }
        EXPECT_EQ(child<QLineEdit>(dialog, "GameNumber")->text(), "2");
        // Escape goes to the widget with the focus, as a real key press would; focusWidget() can
        // be null, and then the dialog itself gets the key.
        QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_Escape);
    });
    child<QPushButton>(window, "EditGameBtn")->click();
    // Each step shows the game it stored.
    EXPECT_EQ(rows, (std::vector<int> { r.listIdx(0), r.listIdx(1), r.listIdx(2) }));
    // Cancel keeps what the steps stored; the list shows the game stored last.
    EXPECT_EQ(selectedRow(MainList::Games), r.listIdx(2));
    // The steps stored the games as they were: nothing to save.
    EXPECT_FALSE(comp().changed());

    // A step that stores a changed value marks the competition.
    whileShown(dialog, [&] {
        // The list was left on game 2, so the dialog opens on that one. Next stores the new time,
        // and the Cancel after it does not take that back.
        child<QLineEdit>(dialog, "GameTime")->setText("19:30");
        child<QPushButton>(dialog, "NextBtn")->click();
        child<QPushButton>(dialog, "CancelBtn")->click();
    });
    child<QPushButton>(window, "EditGameBtn")->click();
    EXPECT_EQ(r.games[2]->gametime, "19:30");
    EXPECT_TRUE(comp().changed());
}

// Adds a game between two players who already play in the round, so the dialog has to ask before
// it stores. The new game must then be the selected row of the list.
TEST_F(EditorWindowsTest, AGameAddedFromTheGamesTabIsSelectedInTheList)
{
    CompGroup& g = *comp().groups.front();
    window.commands().selectround(1);
    Plround& r = *g.round(1);
    // Taken before the game is added: the new one gets this value as its index, and the dialog
    // shows it as number games + 1.
    const int games = r.nrgames();
    window.tabs()->setCurrentIndex(TAB_GAMES);
    GameWindow& dialog = window.editors().window<GameWindow>();
    whileShown(dialog, [&] {
        EXPECT_EQ(child<QLineEdit>(dialog, "GameNumber")->text(), QString::number(games + 1));
        // The answers are queued before the choices are made, because the questions are asked
        // while the steps below are still running.
        DialogForm->setNextAnswer(Answer::Yes); // both players already play: store anyway
        DialogForm->setNextAnswer(Answer::Yes);
        child<QComboBox>(dialog, "WhiteSelect")->setCurrentIndex(0);
        child<QComboBox>(dialog, "BlackSelect")->setCurrentIndex(1);
        child<QComboBox>(dialog, "ResultSelect")->setCurrentIndex(2);
        child<QPushButton>(dialog, "OkBtn")->click();
    });
    child<QPushButton>(window, "AddGameBtn")->click();
    ASSERT_EQ(r.nrgames(), games + 1);
    EXPECT_EQ(selectedRow(MainList::Games), r.listIdx(games));
    // The entries of the player boxes follow namerank, which gives the player's index for a
    // position by name: entries 0 and 1 are the players namerank[0] and namerank[1].
    EXPECT_EQ(r.games.back()->whitenr, g.namerank[0]);
    EXPECT_EQ(r.games.back()->blacknr, g.namerank[1]);
}

// Each list's buttons open the editor registered for its records, made once
// and reused; cancelled, the list keeps the row it showed.
TEST_F(EditorWindowsTest, EachListsButtonsOpenTheEditorRegisteredForItsRecords)
{
    window.commands().selectround(1);
    const Plround& r = *comp().groups.front()->round(1);
    EditorWindows& editors = window.editors();
    struct Case
    {
        const char* button;
        int tab;
        MainList list;
        int row; // selected first; -1 none
        // A function and not a reference, so the window is looked up only after the button has
        // opened its dialog.
        std::function<QWidget*()> editor;
    };
    const Case cases[] = {
        { "AddGroupBtn", TAB_GROUPS, MainList::Groups, -1, [&] { return &editors.window<GroupWindow>(); } },
        { "EditGroupBtn", TAB_GROUPS, MainList::Groups, 0, [&] { return &editors.window<GroupWindow>(); } },
        { "EditPlayerBtn", TAB_PLAYERS, MainList::Players, 1, [&] { return &editors.window<PlayerWindow>(); } },
        { "EditRoundBtn", TAB_ROUNDS, MainList::Rounds, 1, [&] { return &editors.window<RoundWindow>(); } },
        { "EditGameBtn", TAB_GAMES, MainList::Games, r.listIdx(1), [&] { return &editors.window<GameWindow>(); } },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.button);
        window.tabs()->setCurrentIndex(k.tab);
        if (k.row >= 0)
            window.lists().list(k.list)->setCurrentIndex(window.lists().model(k.list)->index(k.row, 0));
        // Read after the row was set. A case with row -1 selects nothing itself, so the list has
        // to keep whatever it showed.
        const int before = selectedRow(k.list);
        QWidget* shown = nullptr;
        // whileShown needs to be given the dialog beforehand, whereas this test must find out
        // which one opens. So it takes the active modal widget, whatever it is, and closes it.
        QTimer::singleShot(0, &window, [&shown] {
            shown = QApplication::activeModalWidget();
            if (auto* d = qobject_cast<QDialog*>(shown))
                d->reject();
        });
        child<QPushButton>(window, k.button)->click();
        ASSERT_TRUE(shown) << "no dialog opened";
        // Asked for again, the registry hands out the window that was shown.
        const int made = editors.madeCount();
        EXPECT_EQ(k.editor(), shown);
        EXPECT_EQ(editors.madeCount(), made);
        EXPECT_EQ(selectedRow(k.list), before);
    }
}

// The participant dialog's member tool bar opens the member dialog on the
// team it edits, and the member stored there shows in its member list.
TEST_F(EditorWindowsTest, ATeamsMembersAreAddedFromTheParticipantDialog)
{
    comp().useminor = true;
    comp().useIndividuals = true;
    window.tabs()->setCurrentIndex(TAB_PLAYERS);
    window.lists().list(MainList::Players)->setCurrentIndex(window.lists().model(MainList::Players)->index(0, 0));
    // Kept from before the dialog opens, so the checks at the end look at the participant the list
    // had selected, whatever is selected by then.
    const Player* team = comp().activePlayer();
    ASSERT_TRUE(team);
    PlayerWindow& dialog = window.editors().window<PlayerWindow>();
    IndividualWindow& member = window.editors().window<IndividualWindow>();
    whileShown(dialog, [&] {
        auto* tabs = child<QTabWidget>(dialog, "Tabs");
        tabs->setCurrentWidget(child<QWidget>(dialog, "IndividualsTab"));
        // The inner steps are queued within the outer ones, right before the click that opens the
        // member dialog. Queued earlier, they would already fire in the loop of the participant
        // dialog, when the member dialog is not up yet.
        whileShown(member, [&] {
            EXPECT_EQ(child<QLineEdit>(member, "Id")->text(), "1");
            child<QLineEdit>(member, "FamName")->setText("Member");
            child<QPushButton>(member, "OkBtn")->click();
        });
        child<QPushButton>(dialog, "AddIndBtn")->click();
        auto* list = child<TListViewEx>(dialog, "Individuals");
        // The click returns only after the member dialog has closed, so its OK has already stored
        // the member when the list is read.
        ASSERT_EQ(list->model()->rowCount(), 1);
        EXPECT_EQ(list->model()->index(0, 1).data().toString(), "Member");
        EXPECT_EQ(list->currentIndex().row(), 0);
        // Cancelling the participant dialog does not undo the member, who was stored by the OK of
        // the member dialog; the checks below rely on that.
        child<QPushButton>(dialog, "CancelBtn")->click();
    });
    child<QPushButton>(window, "EditPlayerBtn")->click();
    ASSERT_EQ(team->nrIndividuals(), 1);
    EXPECT_EQ(team->individual(0)->famName, "Member");
    EXPECT_TRUE(comp().changed());
}

// The participant dialog's picture buttons use the program's file dialogs:
// loading offers every picture format, saving the picture's own; a picture
// whose folder is gone is saved into the competition's folder.
TEST_F(EditorWindowsTest, ThePictureFilesArePickedInTheProgramsFileDialogs)
{
    const std::string png = (dir / "face.png").string();
    {
        const unsigned char bytes[] = { 0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0, 0, 0, 0 };
        // The stream is a temporary, so the file is complete and closed at the end of this
        // statement, before the dialog loads it. Binary mode keeps the line-end bytes from being
        // translated.
        std::ofstream(png, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
    }
    FileDialogs::Script files;
    // The answers are used in the order they were added: the load dialog accepts the picture, the
    // save dialog is cancelled.
    files.answers.push_back({ true, png, PictureWrapper::PNG });
    files.answers.push_back({ false, "", 1 });
    // The script is a local object, which is why the pointer is cleared again once the dialog has
    // closed.
    FileDialogs::setScript(&files);
    window.tabs()->setCurrentIndex(TAB_PLAYERS);
    window.lists().list(MainList::Players)->setCurrentIndex(window.lists().model(MainList::Players)->index(0, 0));
    PlayerWindow& dialog = window.editors().window<PlayerWindow>();
    whileShown(dialog, [&] {
        child<QPushButton>(dialog, "PictureLoadBtn")->click();
        EXPECT_EQ(dialog.form().picture.pictwr.format, PictureWrapper::PNG);
        EXPECT_EQ(dialog.form().picture.pictwr.filename, png);
        EXPECT_TRUE(child<QPushButton>(dialog, "PictureRefreshBtn")->isEnabled());
        // The folder "gone" is never created, so the save dialog can keep only the name face.png
        // from this path and has to start in the competition's folder, which is dir.
        dialog.form().picture.pictwr.filename = (dir / "gone" / "face.png").string();
        child<QPushButton>(dialog, "PictureSaveBtn")->click();
        child<QPushButton>(dialog, "CancelBtn")->click();
    });
    child<QPushButton>(window, "EditPlayerBtn")->click();
    FileDialogs::setScript(nullptr);
    // Fatal on purpose: the checks below index both entries.
    ASSERT_EQ(files.shown.size(), 2u);
    // One flag for each dialog shown: the first opened a file, the second saved one.
    EXPECT_EQ(files.saving, (std::vector<bool> { false, true }));
    EXPECT_EQ(files.shown[0].filter, PictureWrapper::formatstr(-1));
    EXPECT_EQ(files.shown[1].filter, PictureWrapper::formatstr(PictureWrapper::PNG));
    EXPECT_EQ(files.shown[1].defaultExt, "png");
    EXPECT_EQ(files.shown[1].fileName, "face.png");
    EXPECT_EQ(fs::path(files.shown[1].initialDir), dir);
}

// Changes the score for a win on a board in the dialog that the Competition tab's button opens,
// and expects OK to store it in the competition and mark it as changed.
TEST_F(EditorWindowsTest, BoardScoresFromTheCompetitionTab)
{
    // A team competition that records its boards.
    comp().useminor = true;
    comp().useIndividuals = true;
    window.tabs()->setCurrentIndex(TAB_COMPETITION);
    // The flags were set directly on the competition, so the tab has to show it again before its
    // button is used.
    window.competitionTab().showCompetition(comp());
    // Called after the set-up, so that changed() can only become true through the dialog.
    comp().markSaved();
    BoardScoreWindow& dialog = window.editors().window<BoardScoreWindow>();
    whileShown(dialog, [&] {
        child<QLineEdit>(dialog, "WinScore")->setText("2");
        child<QPushButton>(dialog, "OkBtn")->click();
    });
    child<QPushButton>(window, "BoardsBtn")->click();
    EXPECT_EQ(comp().BoardWinScore, 2);
    EXPECT_TRUE(comp().changed());
}

// Promotes one of two external opponents through the pop-up of their list and changes a score on
// the other tab of the same dialog, then closes it with Escape. Both changes have to be in the
// competition afterwards.
TEST_F(EditorWindowsTest, ExtOpponentsFromTheCompetitionTabPromotedFromTheListsPopUp)
{
    for (const char* name : { "Anders", "Berit" })
        comp().extOpponents[size_t(comp().addExtOpponent())]->name = name;
    const int players = comp().groups.front()->nrplayers();
    window.tabs()->setCurrentIndex(TAB_COMPETITION);
    window.competitionTab().showCompetition(comp());
    comp().markSaved();
    using W = ListWindow<ExtOpponentList>;
    W& dialog = window.editors().window<W>();
    whileShown(dialog, [&] {
        EXPECT_EQ(dialog.windowTitle(), "Extern Opponents");
        QAction* promote = dialog.menuItem("ppPromote");
        ASSERT_TRUE(promote);
        auto* view = child<TListViewEx>(dialog, "ExtOpponentList");
        // Row 1 is "Berit", so "Anders" is the one who has to be left at the end.
        view->setCurrentIndex(view->model()->index(1, 0));
        EXPECT_TRUE(promote->isEnabled());
        promote->trigger();
        EXPECT_EQ(view->model()->rowCount(), 1);
        // The scores of the other tab are stored by Escape as well.
        child<QLineEdit>(dialog, "WinScore")->setText("2");
        QTest::keyClick(view, Qt::Key_Escape);
    });
    child<QPushButton>(window, "ExtOpponentsBtn")->click();
    ASSERT_EQ(comp().nrextopponents(), 1);
    EXPECT_EQ(comp().extOpponents[0]->name, "Anders");
    EXPECT_EQ(comp().groups.front()->nrplayers(), players) << "never played: no player";
    EXPECT_EQ(comp().ERSWinScore, 2);
    EXPECT_TRUE(comp().changed());
}

// Runs the command on the selected game and expects its two players to become a prohibited pair
// before the dialog opens, so that the dialog can show the new pair as the current row.
TEST_F(EditorWindowsTest, AddToProhibitedOpensThePairingsOnTheGamesNewPair)
{
    CompGroup& g = *comp().groups.front();
    window.commands().selectround(1);
    const Game& game = *g.round(1)->games[1];
    window.tabs()->setCurrentIndex(TAB_GAMES);
    window.lists()
        .list(MainList::Games)
        ->setCurrentIndex(window.lists().model(MainList::Games)->index(g.round(1)->listIdx(1), 0));
    comp().markSaved();
    ProhibitedWindow& dialog = window.editors().window<ProhibitedWindow>();
    // Stays -1 if the dialog never opens or shows no current row. The group had no pairs before,
    // so the new one has to be row 0.
    int shownRow = -1;
    whileShown(dialog, [&] {
        EXPECT_EQ(dialog.windowTitle(), "Prohibited pairings");
        EXPECT_EQ(dialog.tabs()->currentWidget()->objectName(), "PlayerProhibitedTab");
        const QModelIndex at = child<TListViewEx>(dialog, "PlayerProhibitedList")->currentIndex();
        shownRow = at.isValid() ? at.row() : -1;
        // The row was read before this click, because the test looks at what the dialog selected
        // when it opened.
        child<QPushButton>(dialog, "PPOKBtn")->click();
    });
    EXPECT_TRUE(window.form().dispatch("ppAddProhibited"));
    ASSERT_EQ(g.nrPlayerProhibiteds(), 1);
    EXPECT_EQ(g.playerProhibiteds[0]->player1, game.whitenr);
    EXPECT_EQ(g.playerProhibiteds[0]->player2, game.blacknr);
    EXPECT_EQ(shownRow, 0);
    EXPECT_TRUE(comp().changed());
}

// Opens two option dialogs one after the other from the same tab. Each has its own markSaved()
// before it, so a change made in the first cannot pass for one made in the second.
TEST_F(EditorWindowsTest, AdvancedTPRAndSwissOptionsFromTheCompetitionTab)
{
    window.tabs()->setCurrentIndex(TAB_COMPETITION);
    window.competitionTab().showCompetition(comp());
    comp().markSaved();
    AdvancedTPRWindow& tpr = window.editors().window<AdvancedTPRWindow>();
    whileShown(tpr, [&] {
        child<QLineEdit>(tpr, "ChessMetrFact")->setText("430");
        child<QPushButton>(tpr, "OKBtn")->click();
    });
    child<QPushButton>(window, "AdvancedTPRBtn")->click();
    EXPECT_EQ(comp().chessMetrFact, 430);
    EXPECT_TRUE(comp().changed());

    comp().markSaved();
    comp().swissRtgAlg = DUTCH_OVRANDO17;
    comp().fideMode = false;
    // The click below turns the box over, so the test remembers the value and expects its
    // opposite, whichever it was.
    const bool hetero = comp().SwissQualHet;
    AdvancedSwissWindow& swiss = window.editors().window<AdvancedSwissWindow>();
    whileShown(swiss, [&] {
        child<QCheckBox>(swiss, "SwissQualHet")->click();
        child<QPushButton>(swiss, "OKBtn")->click();
    });
    child<QPushButton>(window, "MoreSwissOptionsBtn")->click();
    EXPECT_EQ(comp().SwissQualHet, !hetero);
    EXPECT_TRUE(comp().changed());
}

// The command of the Tools menu opens the advanced settings in expert mode
// only, and only after the user agreed (unless a flag of the settings skips
// the question).
TEST_F(EditorWindowsTest, AdvancedSettingsFromTheToolsMenu)
{
    AdvancedSettingsWindow& dialog = window.editors().window<AdvancedSettingsWindow>();
    // Checks that the command opens nothing. If the dialog does open, the timer fires in its modal
    // loop, reports the step and closes it so that the command can return. If it does not, the
    // timer is still waiting afterwards, and processEvents() lets it fire and find the dialog
    // hidden.
    auto notShown = [&](const char* step) {
        QTimer::singleShot(0, &dialog, [&dialog, step] {
            if (dialog.isVisible()) {
                ADD_FAILURE() << step << ": the advanced settings were shown";
                dialog.done(QDialog::Rejected);
            }
        });
        window.commands().runAdvancedSettings();
        QCoreApplication::processEvents();
    };
    settings.expertMode = false;
    DialogForm->setNextAnswer(Answer::ErrorOk);
    notShown("no expert mode");
    EXPECT_EQ(DialogForm->lastMessage, "You must enable expert mode in order to run this feature");
    settings.expertMode = true;
    // Cleared so that the next check cannot be met by a message from the step before.
    DialogForm->lastMessage.clear();
    DialogForm->setNextAnswer(Answer::No);
    notShown("answered No");
    EXPECT_EQ(DialogForm->lastMessage, txt(TXT_ASK_ADVANCED_SETTINGS));

    const auto options = advancedOptions(AdvancedTable::Competition);
    // The row is looked up by the option's name, so the test still finds it when options are added
    // or reordered. The list is expected to have its rows in the order of this table.
    const int row = int(std::find_if(options.begin(), options.end(), [](const AdvancedOption& o) {
        return std::string(o.name) == "Max age";
    }) - options.begin());
    // With flags 0 the question is asked and needs an answer. With 0x4000 it is skipped, so no
    // answer is queued and the last message has to stay empty.
    for (const int flags : { 0, 0x4000 }) {
        SCOPED_TRACE(flags);
        settings.flags = flags;
        // Set again in both passes: otherwise the 99 stored by the first would satisfy the check
        // of the second.
        comp().maxAge = 150;
        DialogForm->lastMessage.clear();
        if (!flags)
            DialogForm->setNextAnswer(Answer::Yes);
        whileShown(dialog, [&] {
            auto* list = child<TListViewEx>(dialog, "CompValues");
            auto& model = *list->model();
            // Writing through the model opens no cell editor, so the form is told of the edit
            // separately below.
            model.setData(model.index(row, AdvancedSettingsForm::valueColumn), "99");
            // The cell left, as the list reports it.
            dialog.act([&] { dialog.form().cellEdited(AdvancedSettingsForm::CompValues, row, false); });
            child<QPushButton>(dialog, "CloseBtn")->click();
        });
        window.commands().runAdvancedSettings();
        EXPECT_EQ(DialogForm->lastMessage, flags ? "" : txt(TXT_ASK_ADVANCED_SETTINGS));
        EXPECT_EQ(comp().maxAge, 99);
    }
}

// "Enter barcode results" of the Round tools menu: without the program's
// barcode list, or without the competition's symbology in it, an error says
// the symbology is unknown and where to choose one; otherwise the window reads the competition's codes, and
// afterwards the games list shows what was scanned, its selected row kept.
TEST_F(EditorWindowsTest, BarcodeResultsFromTheRoundToolsMenuReachTheGamesList)
{
    CompGroup& g = *comp().groups.front();
    window.commands().selectround(1);
    Plround& r = *g.round(1);
    Game& game = *r.games[1];
    // The result is cleared first, so a win for Black can only come from the scanned codes.
    game.reslt = RES_NONE;
    window.tabs()->setCurrentIndex(TAB_GAMES);
    // Game 0 is selected while game 1 is the one scanned, so the check at the end can tell a kept
    // selection from one that moved to the scanned game.
    window.lists()
        .list(MainList::Games)
        ->setCurrentIndex(window.lists().model(MainList::Games)->index(r.listIdx(0), 0));
    auto* entry = child<QAction>(window, "BarCodeResults");
    const std::string unknown = plainmessages::barcodeSymbologyUnknown;
    EXPECT_NE(unknown.find("Barcode symbology:"), std::string::npos);
    DialogForm->lastMessage.clear();
    // No barcode list has been set on the editors at this point, which is the first of the two
    // cases that end in the error.
    entry->trigger();
    EXPECT_EQ(DialogForm->lastMessage, unknown);

    ScanSymbology scan;
    // The editors only get a pointer to a list that belongs to this test, so it is set back to
    // null at the end.
    window.editors().barcodes = &scan.list;
    comp().barcodenr = 0;
    comp().markSaved();
    auto& dialog = window.editors().window<BarcodeResultWindow>();
    whileShown(dialog, [&] {
        // The keys below move the focus and close the dialog, so the window has to be active
        // first.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        auto* field = child<QLineEdit>(dialog, "Barcode");
        // The game's code comes first and the result's code second. Tab ends the one and Return
        // the other, and both have to be accepted as the end of a scan.
        QTest::keyClicks(field, QString::fromStdString(scan.gameCode(game)));
        QTest::keyClick(field, Qt::Key_Tab);
        QTest::keyClicks(field, QString::fromStdString(scan.resultCode(RES_BLACK_WINS)));
        QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClick(field, Qt::Key_Escape);
    });
    entry->trigger();
    EXPECT_EQ(game.reslt, RES_BLACK_WINS);
    EXPECT_TRUE(comp().changed());
    EXPECT_EQ(selectedRow(MainList::Games), r.listIdx(0));
    const QAbstractItemModel& list = *window.lists().model(MainList::Games);
    // The cells of the whole row are collected, so the test does not depend on which column shows
    // the result. A win for Black is shown as 0-1.
    QStringList row;
    for (int col = 0; col < list.columnCount(); ++col)
        row << list.index(r.listIdx(1), col).data().toString();
    EXPECT_TRUE(row.contains("0-1")) << row.join('|').toStdString();

    // Entries are counted from 0, so the number of entries is the first value that names none of
    // them.
    comp().barcodenr = scan.list.nrBarcodes(); // past the list
    DialogForm->lastMessage.clear();
    entry->trigger();
    EXPECT_EQ(DialogForm->lastMessage, unknown);
    EXPECT_FALSE(dialog.isVisible());
    window.editors().barcodes = nullptr;
}

// Opens the value scores by the name of their button, without clicking it, and checks both what
// the dialog takes from the competition and what it stores there.
TEST_F(EditorWindowsTest, ValueScoresFromTheCompetitionTab)
{
    comp().ScoreFormula = 3;
    comp().other1lbl = "Ill";
    comp().markSaved();
    settings.showTruePerc = true;
    ValueWindow& dialog = window.editors().window<ValueWindow>();
    whileShown(dialog, [&] {
        // The competition's own name for the first other absence is used as the label, with a
        // colon added.
        EXPECT_EQ(child<QLabel>(dialog, "Other1ScoreLbl")->text(), "Ill:");
        // The field takes a percentage and the competition stores a fraction: 40 becomes 0.4.
        child<QLineEdit>(dialog, "AClubMin")->setText("40");
        child<QPushButton>(dialog, "OKBtn")->click();
    });
    EXPECT_TRUE(window.editors().openTabDialog("ValuesBtn"));
    EXPECT_EQ(comp().valueScores.aclubmin, 0.4);
    EXPECT_TRUE(comp().changed());
}

// Renames the first other absence in its dialog, then checks the text used for that reason and the
// label on the Competition tab.
TEST_F(EditorWindowsTest, OtherAbsenceNamesReachTheListsTexts)
{
    window.tabs()->setCurrentIndex(TAB_COMPETITION);
    OtherLabelsWindow& dialog = window.editors().window<OtherLabelsWindow>();
    whileShown(dialog, [&] {
        child<QLineEdit>(dialog, "Other1Name")->setText("Exam");
        child<QPushButton>(dialog, "OKBtn")->click();
    });
    child<QPushButton>(window, "ChangeOtherNamesBtn")->click();
    EXPECT_EQ(absenceText(ABS_OTHER1), "Exam");
    // The Competition tab's score of that absence is labelled with the name.
    EXPECT_EQ(child<QLabel>(window, "Other1scoreLabel")->text(), "Exam:");
    // The second name was not touched, so its label has to keep the default text.
    EXPECT_EQ(child<QLabel>(window, "Other2ScoreLabel")->text(), "Other 2:");
}

// Gives an absence to all players of a category at once. One of the two players is absent already,
// which shows what happens to an absence that exists.
TEST_F(EditorWindowsTest, ACategoryGetsTheAbsenceChosenInTheRound)
{
    CompGroup& g = *comp().groups.front();
    const int cat = comp().addCategory();
    for (const int p : { 1, 3 })
        g.player(p)->catList.setCat(comp().categoryOwner(), cat, true);
    window.commands().selectround(1);
    Plround& r = *g.round(1);
    // Player 3 is absent with another reason before the command runs. He must end with the chosen
    // reason and a single entry, not with two.
    generate::addAbsence(r, 3, ABS_NO_MSG);
    window.tabs()->setCurrentIndex(TAB_ABSENCES);
    CatAbsenceWindow& dialog = window.editors().window<CatAbsenceWindow>();
    whileShown(dialog, [&] {
        child<QComboBox>(dialog, "CatSelect")->setCurrentIndex(cat);
        auto* reasons = child<QComboBox>(dialog, "AbsSelect");
        EXPECT_EQ(reasons->currentText().toStdString(), absenceText(ABS_OTHER1)) << "preselected";
        // The reason is found by its text, because a position in the box need not be the code of
        // the reason.
        reasons->setCurrentIndex(reasons->findText(QString::fromStdString(absenceText(ABS_FOR_CLUB))));
        child<QPushButton>(dialog, "OKBtn")->click();
    });
    // Brings the state of the commands up to date with the round and tab selected above, before
    // one of them is dispatched by name.
    window.form().enableComponents();
    EXPECT_TRUE(window.form().dispatch("ppAddAbsByCat"));
    std::vector<std::pair<int, int>> absences;
    for (const auto& ab : r.absences)
        absences.emplace_back(ab->playernr, ab->reason);
    // Player 3 had his absence first, yet player 1 is expected before him: the order is that of
    // the players, not that in which the absences were added.
    EXPECT_EQ(absences, (std::vector<std::pair<int, int>> { { 1, ABS_FOR_CLUB }, { 3, ABS_FOR_CLUB } }));
}

} // namespace editorwindows_test

namespace editorwindows_test {

// Takes the group back to one round without games and generates that round twice: the
// pairing-number window is first cancelled, then closed with OK. Only the second may pair the
// players or change their numbers.
TEST_F(EditorWindowsTest, TheFirstRoundIsPairedOnlyAfterThePairingNumbersCloseWithOk)
{
    CompGroup& g = *comp().groups.front();
    g.remround(1);
    Plround& r = *g.round(0);
    // Removing a game moves the later ones down, so it is always game 0 that goes, until none is
    // left. The byes are cleared separately below.
    while (r.nrgames() > 0)
        r.remgame(0);
    r.clearByeInfo();
    comp().swissRtgAlg = DUTCH_OVRANDO15; // the built-in engine
    // The question about the pairing numbers belongs to competitions that use them, so the rest of
    // the test makes sense only if this holds.
    ASSERT_TRUE(comp().usePairingNumbers());
    window.commands().selectround(0);
    const int last = g.nrplayers() - 1;
    // The numbers by player index, to show that the cancelled window left each of them as it was.
    std::vector<int> before;
    for (const auto& p : g.players)
        before.push_back(p->pairingnr);

    PairingNumberWindow& dialog = window.editors().window<PairingNumberWindow>();
    // Swaps the first two places in the window's list. The window keeps this to itself until OK.
    auto moveFirstDown = [&] {
        auto* list = child<TListViewEx>(dialog, "PairingNumberList");
        list->setCurrentIndex(list->model()->index(0, 0));
        child<QPushButton>(dialog, "MoveDownBtn")->click();
    };
    // g.pairingnr gives the player for a number, while a player's pairingnr gives the number for
    // the player. This is the player who has number 0 now.
    const int first = g.pairingnr[0];
    DialogForm->setNextAnswer(Answer::Yes); // review the pairing numbers
    whileShown(dialog, [&] {
        moveFirstDown();
        child<QPushButton>(dialog, "CancelBtn")->click();
    });
    // False tells the caller that nothing was paired; the round has to be as empty as before.
    EXPECT_FALSE(window.commands().GenerateGames());
    EXPECT_EQ(r.nrgames(), 0);
    for (int i = 0; i <= last; ++i)
        EXPECT_EQ(g.player(i)->pairingnr, before[size_t(i)]);

    DialogForm->setNextAnswer(Answer::Yes);
    whileShown(dialog, [&] {
        moveFirstDown();
        child<QPushButton>(dialog, "OkBtn")->click();
    });
    EXPECT_TRUE(window.commands().GenerateGames());
    EXPECT_GT(r.nrgames(), 0);
    // Numbers count from 0, so the player who was first and moved down one place now has number 1.
    EXPECT_EQ(g.player(first)->pairingnr, 1);
}

// Once rounds have been played the pairing-number window still opens, from
// the Tools menu, the Players tab's button and the players' pop-up, and OK
// gives the players the numbers of the window's order.
TEST_F(EditorWindowsTest, PairingNumbersOpenFromEveryEntryAfterTheFirstRound)
{
    CompGroup& g = *comp().groups.front();
    // Makes sure that games exist, since the test is about a group whose first round has been
    // paired.
    ASSERT_GT(g.round(0)->nrgames(), 0);
    window.tabs()->setCurrentIndex(TAB_PLAYERS);
    PairingNumberWindow& dialog = window.editors().window<PairingNumberWindow>();
    const std::pair<const char*, std::function<void()>> entries[] = {
        { "mmPairingNrs", [this] { child<QAction>(window, "mmPairingNrs")->trigger(); } },
        { "PairingNrBtn", [this] { child<QPushButton>(window, "PairingNrBtn")->click(); } },
        { "ppEditPairingNrs", [this] { child<QAction>(window, "ppEditPairingNrs")->trigger(); } },
    };
    for (const auto& [name, open] : entries) {
        SCOPED_TRACE(name);
        // Read again in each pass, because the pass before changed the order. If A had number 0
        // and B number 1, B has 0 after the first pass, and B is the one moved in the second.
        const int first = g.pairingnr[0];
        comp().markSaved();
        // Set only by the steps, so an entry that opens nothing is caught even though the click or
        // trigger itself reports no failure.
        bool shown = false;
        whileShown(dialog, [&] {
            shown = true;
            auto* list = child<TListViewEx>(dialog, "PairingNumberList");
            list->setCurrentIndex(list->model()->index(0, 0));
            child<QPushButton>(dialog, "MoveDownBtn")->click();
            child<QPushButton>(dialog, "OkBtn")->click();
        });
        open();
        EXPECT_TRUE(shown);
        EXPECT_EQ(g.player(first)->pairingnr, 1);
        EXPECT_TRUE(comp().changed());
    }
}

// The result-submission command opens its dialog, whose OK hands the
// federation file to the program's report front end: a FIDE file of the
// selected group, saved where the save dialog says.
TEST_F(EditorWindowsTest, TheResultSubmissionReportsThroughTheProgramsFrontEnd)
{
    RecordingFrontEnd reports;
    // The front end answers the request for a file name with this path and records the request,
    // which is checked below.
    reports.saveAs = (dir / "fide.trf").string();
    window.editors().reports = &reports;
    GroupReportWindow& dialog = window.editors().window<GroupReportWindow>();
    whileShown(dialog, [&] {
        EXPECT_EQ(child<QComboBox>(dialog, "ReportFormat")->currentIndex(), 0);
        // Queued before OK is clicked, because the message it answers comes up while that click is
        // being handled.
        InfoForm->setNextAnswer(Answer::Ok);
        child<QPushButton>(dialog, "OKBtn")->click();
    });
    EXPECT_TRUE(window.form().dispatch("mnResultSubmission"));
    window.editors().reports = nullptr;
    // Fatal on purpose, as the next line reads the first entry.
    ASSERT_EQ(reports.saveDialogs.size(), 1u);
    EXPECT_EQ(reports.saveDialogs[0].defaultExt, "trf");
    EXPECT_EQ(ReportTest::readFile(reports.saveAs).substr(0, 4), "012 ");
}

// The Reports menu's two dump commands open their dialogs on the current
// competition; without the report front end they open nothing.
TEST_F(EditorWindowsTest, TheDumpCommandsOpenTheirDialogs)
{
    RecordingFrontEnd reports;
    window.editors().reports = &reports;
    struct Case
    {
        const char* command;
        // A reference to the registered window, fetched when the list of cases is built, so
        // whileShown can be given the dialog before its command runs.
        QDialog& dialog;
        const char* name;
        const char* caption;
    };
    for (const Case& c :
        { Case { "XMLdump1", window.editors().window<XmlOptionsWindow>(), "XmlOptionsForm", "XML/JSON report options" },
            Case { "PlainDataDump1", window.editors().window<DumpWindow>(), "DumpForm", "Plain dump" } }) {
        SCOPED_TRACE(c.command);
        bool shown = false;
        whileShown(c.dialog, [&] {
            shown = true;
            EXPECT_EQ(c.dialog.objectName(), c.name);
            EXPECT_EQ(c.dialog.windowTitle(), c.caption);
            // Both dialogs are cancelled, so no file name may have been asked for; the check after
            // the loop relies on this.
            child<QPushButton>(c.dialog, "CancelBtn")->click();
        });
        EXPECT_TRUE(window.form().dispatch(c.command));
        EXPECT_TRUE(shown);
    }
    EXPECT_TRUE(reports.saveDialogs.empty());
    window.editors().reports = nullptr;
    // The command still counts as handled and gives true, although no dialog opens. No steps are
    // queued here, since there is no window for them to run in.
    EXPECT_TRUE(window.form().dispatch("XMLdump1"));
    EXPECT_FALSE(window.editors().window<XmlOptionsWindow>().isVisible());
}

// Chooses a language file twice in the preferences, cancelling the first time and accepting the
// second. Only the accepted choice may change the setting and the texts.
TEST_F(EditorWindowsTest, ThePreferencesFromTheToolsMenuPickTheirFilesInTheProgramsFileDialogs)
{
    const std::string before = settings.language;
    const std::string chosen = (dir / "nederlands.lang").string();
    FileDialogs::Script files;
    // One answer for each of the two visits; both pick the same file, so the visits differ only in
    // how the preferences are closed.
    files.answers.push_back({ true, chosen, 1 });
    files.answers.push_back({ true, chosen, 1 });
    FileDialogs::setScript(&files);
    QAction* preferences = window.findChild<QAction*>("Preferences1");
    ASSERT_TRUE(preferences);
    PreferencesWindow& dialog = window.editors().window<PreferencesWindow>();
    // The chosen language file sets one catalogue text, applied on OK.
    {
        // The block ends the stream's life, so the file is written and closed before the dialog
        // reads it.
        std::ofstream(chosen) << "<4905> <Weet je het zeker?> <0> <>";
    }
    TextDispatcher texts;
    // The form applies the language file through this dispatcher, a local object that has to live
    // until the last visit to the dialog is over.
    dialog.form().textDispatcher = &texts;
    // A file chosen and then cancelled changes nothing.
    whileShown(dialog, [&] {
        child<QPushButton>(dialog, "LanguageButton")->click();
        // The field shows the file name alone, while the setting stored after OK holds the whole
        // path.
        EXPECT_EQ(child<QLineEdit>(dialog, "Language")->text(), "nederlands.lang");
        child<QPushButton>(dialog, "CancelButton")->click();
    });
    preferences->trigger();
    EXPECT_EQ(settings.language, before);
    EXPECT_EQ(txt(TXT_ARE_YOU_SURE), "Are you sure?");
    whileShown(dialog, [&] {
        child<QPushButton>(dialog, "LanguageButton")->click();
        child<QPushButton>(dialog, "OkButton")->click();
    });
    preferences->trigger();
    FileDialogs::setScript(nullptr);
    EXPECT_EQ(settings.language, chosen);
    EXPECT_EQ(txt(TXT_ARE_YOU_SURE), "Weet je het zeker?") << "the new language is read at once";
    // The texts are shared by the whole program, so the defaults are loaded again for the tests
    // that run after this one.
    loadDefaultTexts();
    ASSERT_EQ(files.shown.size(), 2u);
    EXPECT_EQ(files.saving, (std::vector<bool> { false, false }));
    EXPECT_EQ(files.shown[0].filter, "Language files|*.lang|Old language files|*.lng");
    // Each file dialog starts on the language in the settings. Since the first choice was
    // cancelled, the second dialog starts on the same name as the first.
    EXPECT_EQ(files.shown[0].fileName, before);
    EXPECT_EQ(files.shown[1].fileName, before) << "the cancelled choice was forgotten";
}

// Calls the hook that the commands use to open the preferences, and checks that the tab passed to
// it is the one in front.
TEST_F(EditorWindowsTest, ThePreferencesOpenOnTheTabAskedFor)
{
    PreferencesWindow& dialog = window.editors().window<PreferencesWindow>();
    whileShown(dialog, [&] {
        EXPECT_EQ(dialog.tabs()->currentWidget()->objectName(), "EMailTab");
        child<QPushButton>(dialog, "CancelButton")->click();
    });
    window.commands().hooks.settingsWindow(PreferencesForm::EMailTab);
}

// The Base data menu's rule windows: the rating rules with the entry window
// their Add opens, and the acceleration rules with their quick settings.
TEST_F(EditorWindowsTest, TheRuleWindowsOpenFromTheBaseDataMenu)
{
    // With no K-factor rules to begin with, the one added below has to be the only row in the list
    // and the only rule stored.
    comp().deleteKFactors();
    comp().markSaved();
    auto& rating = window.editors().window<RatingRulesWindow>();
    auto& kfact = window.editors().window<ListEntryWindow<KFactRules>>();
    whileShown(rating, [&] {
        // Nested as the windows are: the entry window opens from a click inside the rules window,
        // so its steps are queued just before that click and have run when the rows are counted.
        whileShown(kfact, [&] {
            child<QLineEdit>(kfact, "KFactor")->setText("32");
            child<QPushButton>(kfact, "OkBtn")->click();
        });
        child<QPushButton>(rating, "AddKFactBtn")->click();
        EXPECT_EQ(child<TListViewEx>(rating, "KFactList")->model()->rowCount(), 1);
        child<QPushButton>(rating, "OKBtn")->click();
    });
    EXPECT_TRUE(window.form().dispatch("RatingRules1"));
    // The rule is expected in the competition only now, after the rules window itself was closed
    // with OK.
    ASSERT_EQ(comp().nrKFacts(), 1);
    EXPECT_DOUBLE_EQ(comp().kfacts[0]->kfactor, 32);
    EXPECT_TRUE(comp().changed());

    auto& acceleration = window.editors().window<AccelerationWindow>();
    whileShown(acceleration, [&] {
        // The quick setting is triggered as a menu action, without showing the menu; the OK after
        // it stores the rules it made.
        child<QAction>(acceleration, "mmSimple")->trigger();
        child<QPushButton>(acceleration, "OKBtn2")->click();
    });
    EXPECT_TRUE(window.form().dispatch("mnAcceleration"));
    EXPECT_TRUE(comp().isSimpleAcceleration());
}

} // namespace editorwindows_test
