// The game dialog's window: result keys in the board list, the dialog's
// own keys, walking a round's games with the main list following, the
// game-type menu, and under a real X server (Xvfb) the boards of a team
// match drawn and kept as a screenshot beside the tests.

#include "dialogs/gameeditform.h"
#include "dialogs/ui/gamewindow.h"
#include "forms/ui/checkmenu.h"
#include "forms/ui/listviewex.h"
#include "foundation/dialogform.h"
#include "foundation/settings.h"
#include "records/resultcodes.h"
#include "tests/dialogs/gameformfixture.h"
#include "tests/qtapplication.h"
#include "tests/xserver.h"
#include "texts/hintdispatch.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>
#include <unistd.h>

namespace gamewindow_test {

// The Xvfb test runs this program again under the X server with this
// variable naming the screenshot to write; only that case runs there.
constexpr const char* kShotVariable = "OVRANDO_TEST_GAMEWINDOW_SHOT";

struct GameWindowTest : ::testing::Test, GameFormFixture
{
    QApplication& app = testApplication();
    GameWindow w;
    GameEditForm& f = w.form();

    template <class T> T* find(const char* name)
    {
        T* widget = w.findChild<T*>(name);
        EXPECT_TRUE(widget) << name;
        return widget;
    }
    template <class T> T* find(ControlName name)
    {
        return find<T>(name.text);
    }
    void openOn(Game* game, int idx)
    {
        f.refreshList = [this](int i) { refreshed.push_back(i); };
        f.init(c, round(0), game, idx);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    }
    void showTab(const char* name)
    {
        w.tabs()->setCurrentWidget(find<QWidget>(name));
    }
    void click(ControlName button)
    {
        auto* b = find<QPushButton>(button);
        ASSERT_TRUE(b->isEnabled()) << button;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    std::string text(ControlName edit)
    {
        return find<QLineEdit>(edit)->text().toStdString();
    }
};

TEST_F(GameWindowTest, ResultKeysInTheBoardListAndTheDialogsOwnKeys)
{
    teamCompetition(3);
    Game& game = teamMatch(RES_NONE, { BRES_NONE, BRES_NONE, BRES_NONE });
    openOn(&game, 0);
    showTab("BoardsTab");
    auto* list = find<TListViewEx>(GameEditForm::Boards);
    ASSERT_TRUE(list->isVisible());
    QAbstractItemModel* m = list->model();
    ASSERT_EQ(m->rowCount(), 3);
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), "Alpha");
    EXPECT_EQ(m->headerData(2, Qt::Horizontal).toString(), "Mike");
    EXPECT_EQ(m->index(1, 1).data().toString(), "Alpha 2");

    struct Case
    {
        bool moveDown;
        char key;
        int row;
        int result;
        int rowAfter;
    };
    const Case cases[] = {
        { true, 'w', 0, BRES_WHITE_WINS, 1 },
        { true, 'd', 1, BRES_DRAW, 2 },
        { true, 'b', 2, BRES_BLACK_WINS, 2 }, // the last row stays
        { false, '+', 0, BRES_FORF_WHITE_WINS, 0 },
        { false, ' ', 1, BRES_NONE, 1 },
    };
    list->setFocus();
    for (const Case& k : cases) {
        theSettings->autoMoveDown = k.moveDown;
        list->setCurrentIndex(m->index(k.row, 0));
        QTest::keyClick(list, k.key);
        EXPECT_EQ(game.boards[size_t(k.row)]->reslt, k.result) << k.key;
        EXPECT_EQ(list->currentIndex().row(), k.rowAfter) << k.key;
        EXPECT_EQ(m->index(k.row, 3).data().toString().toStdString(), game.boards[size_t(k.row)]->resultText())
            << k.key;
    }
    // The automatic minor scores follow the boards.
    EXPECT_EQ(text(GameEditForm::WhiteMinor), DialogControls::numberText(game.whiteBoardScore()));
    EXPECT_EQ(text(GameEditForm::BlackMinor), DialogControls::numberText(game.blackBoardScore()));

    // A space in a drop-down list opens it.
    showTab("GeneralTab");
    auto* result = find<QComboBox>(GameEditForm::ResultSelect);
    result->setFocus();
    QTest::keyClick(result, Qt::Key_Space);
    EXPECT_TRUE(QTest::qWaitFor([&] { return result->view()->isVisible(); }, 2000));
    result->hidePopup();

    // Escape cancels: the time typed is not stored, the board results stay.
    find<QLineEdit>(GameEditForm::GameTime)->setText("19:30");
    QTest::keyClick(find<QLineEdit>(GameEditForm::GameTime), Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(f.modalResult, ModalResult::Cancel);
    EXPECT_EQ(game.gametime, "");
    EXPECT_EQ(game.boards[2]->reslt, BRES_BLACK_WINS);

    // Enter lets the result follow the minor scores, then acts as OK.
    openOn(&game, 0);
    game.boards[0]->reslt = BRES_BLACK_WINS; // not yet in the minor scores shown
    QTest::keyClick(find<QLineEdit>(GameEditForm::GameTime), Qt::Key_Return);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(f.modalResult, ModalResult::Ok);
    EXPECT_EQ(f.retIdx, 0);
    EXPECT_EQ(game.reslt, RES_BLACK_WINS);
}

TEST_F(GameWindowTest, PreviousNextAddAndRemoveWalkTheRoundWithTheMainListFollowing)
{
    theSettings->warnGameCount = false;
    theSettings->warnRemGame = true;
    // Only unfinished games are listed: the list positions differ from the
    // games' indices.
    c.showUnfinishedGamesOnly = true;
    Plround& r = round(0);
    generate::addGame(r, 1, 2, RES_WHITE_WINS);
    generate::addGame(r, 0, 3, RES_NONE);
    generate::addGame(r, 2, 1, RES_NONE);
    openOn(r.games[1].get(), 1);

    click(GameEditForm::NextBtn);
    EXPECT_EQ(text(GameEditForm::GameNumber), "3");
    click(GameEditForm::PrevBtn);
    EXPECT_EQ(text(GameEditForm::GameNumber), "2");
    click(GameEditForm::AddBtn);
    EXPECT_EQ(text(GameEditForm::GameNumber), "4");
    EXPECT_EQ(find<QComboBox>(GameEditForm::WhiteSelect)->currentIndex(), -1);
    find<QComboBox>(GameEditForm::WhiteSelect)->setCurrentIndex(entry(0));
    find<QComboBox>(GameEditForm::BlackSelect)->setCurrentIndex(entry(1));
    click(GameEditForm::OkBtn);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(f.retIdx, 3);
    ASSERT_EQ(r.nrgames(), 4);
    EXPECT_EQ(r.games[3]->whitenr, 0);
    EXPECT_EQ(r.games[3]->blacknr, 1);

    openOn(r.games[3].get(), 3);
    DialogForm->setNextAnswer(Answer::Yes);
    click(GameEditForm::RemBtn);
    EXPECT_EQ(r.nrgames(), 3);
    EXPECT_EQ(text(GameEditForm::GameNumber), "3") << "the game before the removed last one";
    // Next stored game 1 (listed first), Previous game 2 (second), Add game 1
    // again; Remove shows game 2.
    EXPECT_EQ(refreshed, (std::vector<int> { 0, 1, 0, 1 }));
    w.hide();
}

// The identifier label shows as tool tip the hints file's 901, or its 902
// when the competition writes the identifier as a tag, filled with the
// identifier as it goes into PGN.
TEST_F(GameWindowTest, TheIdentifierLabelsToolTipIsTheHintsFormat)
{
    Plround& r = round(0);
    generate::addGame(r, 1, 2, RES_WHITE_WINS);
    r.games[0]->GameID = 815;
    HintDispatcher hints;
    hints.setHint("901", "In the moves: %s");
    hints.setHint("902", "As a tag: %s");
    for (const bool tagged : { false, true }) {
        c.tagIdentifier = tagged;
        openOn(r.games[0].get(), 0);
        const std::string identifier = r.games[0]->PGNIdentifierString(false);
        EXPECT_NE(identifier.find("815"), std::string::npos);
        EXPECT_EQ(find<QLabel>(GameEditForm::PGNIdentifier)->toolTip().toStdString(),
            (tagged ? "As a tag: " : "In the moves: ") + identifier);
        w.hide();
    }
    loadDefaultTexts();
}

TEST_F(GameWindowTest, SeveralGameTypesAreToggledInTheMenuInARow)
{
    for (const char* name : { "Blitz", "Rapid", "Classic" }) {
        c.gameTypes.push_back(std::make_unique<GameType>(c.nrGameTypes()));
        c.gameTypes.back()->name = name;
    }
    openOn(nullptr, 0);
    showTab("DetailsTab");
    auto* button = find<QPushButton>(GameEditForm::GmtpEditBtn);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
    const QPoint expected = button->mapToGlobal(QPoint(5, 5)) - QPoint(0, 3 * 19);
    EXPECT_EQ(w.gameTypeMenu()->popupPoint(), expected);
    QMenu* menu = w.gameTypeMenu();
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 2000));
    const QPoint shownAt = menu->pos();
    for (int i : { 0, 2, 1, 1 }) {
        const bool before = menu->actions()[i]->isChecked();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions()[i]).center());
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return menu->isVisible() && menu->actions().size() == 3 && menu->actions()[i]->isChecked() != before;
            },
            2000))
            << i;
        EXPECT_EQ(menu->pos(), shownAt) << "opened again at the same point";
    }
    menu->hide();
    EXPECT_EQ(text(GameEditForm::GmtpList), "Blitz+Classic");

    // A click into the list opens it too.
    auto* types = find<QLineEdit>(GameEditForm::GmtpList);
    QTest::mouseClick(types, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(w.gameTypeMenu()->popupPoint(), types->mapToGlobal(QPoint(3, 3)) - QPoint(0, 3 * 19));
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 2000));
    menu->hide();
    w.hide();
}

TEST_F(GameWindowTest, UnderAnXServerTheBoardsOfATeamMatchAreDrawn)
{
    if (const char* shot = std::getenv(kShotVariable)) {
        // The run under Xvfb.
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        teamCompetition(4);
        Game& game = teamMatch(RES_NONE, { BRES_WHITE_WINS, BRES_DRAW, BRES_FORF_BLACK_WINS, BRES_ADJOURNED });
        game.boards[3]->blacknr = -1;
        openOn(&game, 0);
        showTab("BoardsTab");
        auto* list = find<TListViewEx>(GameEditForm::Boards);
        list->setCurrentIndex(list->model()->index(1, 0));
        QTest::qWait(200);
        const QImage image = w.grab().toImage();
        ASSERT_TRUE(image.save(QString::fromLocal8Bit(shot)));
        w.hide();
        return;
    }
    const Screenshot shot = screenshotUnderXvfb(
        "GameWindowTest.UnderAnXServerTheBoardsOfATeamMatchAreDrawn", kShotVariable, "gamewindow-boards.png");
    if (shot.noServer)
        GTEST_SKIP() << "no Xvfb";
    const QImage& image = shot.image;
    ASSERT_FALSE(image.isNull()) << shot.output;
    EXPECT_GE(image.width(), 400);
    EXPECT_GE(image.height(), 300);
}

} // namespace gamewindow_test
