// An arbiter's first evening through the real windows, under an X server
// (Xvfb) with a window manager: a new competition named on its tab, sixteen
// players typed into the player editor, round 1 added on the Rounds tab and
// paired from the Tools menu through the pairing progress window (the
// pairing numbers sorted by rating first), the results typed on the Games
// tab, the competition saved through the file dialog, closed and opened
// again, and the reopened competition as it was entered. The Competition
// tab and the Games tab with the results are kept as screenshots beside the
// tests.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "dialogs/pairingnumberform.h"
#include "dialogs/playerform.h"
#include "dialogs/ui/pairingnumberwindow.h"
#include "dialogs/ui/playerwindow.h"
#include "dialogs/ui/roundwindow.h"
#include "forms/ui/listviewex.h"
#include "foundation/defaulttexts.h"
#include "foundation/enumtables.h"
#include "records/game.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "shell/enabling.h"
#include "shell/maincommands.h"
#include "shell/ui/application.h"
#include "shell/ui/editorwindows.h"
#include "shell/ui/listpages.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/messagewindow.h"
#include "shell/ui/pairingprogresswindow.h"
#include "shell/ui/recordlistmodel.h"
#include "tests/foundation/testsupport.h"
#include "tests/qtapplication.h"
#include "tests/shell/ui/windowedrun.h"
#include "tests/xserver.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace firstevening_test {

// The test runs this program again under the X server with this variable
// naming the folder for the screenshots; only this case runs there.
constexpr const char* kRunVariable = "OVRANDO_TEST_FIRST_EVENING";

// Runs `act` on the modal window of type W once it is up (the caller then
// enters the modal loop that shows it); fails when none comes within ten
// seconds.
template <class W> void pollFor(std::function<void(W&)> act, std::shared_ptr<QElapsedTimer> since)
{
    if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget()); w && w->isVisible()) {
        // Clicks reach it once the window manager has put it on the screen.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w, 5000)) << W::staticMetaObject.className();
        act(*w);
    } else if (since->elapsed() > 10000)
        ADD_FAILURE() << "no " << W::staticMetaObject.className() << " came up";
    else
        QTimer::singleShot(20, [act, since] { pollFor<W>(act, since); });
}

template <class W> void whenShown(std::function<void(W&)> act)
{
    auto since = std::make_shared<QElapsedTimer>();
    since->start();
    QTimer::singleShot(0, [act, since] { pollFor<W>(act, since); });
}

// A click in the middle of a widget, as the mouse gives it.
void click(QWidget* w)
{
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// Clicks into an edit and types text over what it holds.
void typeInto(QWidget* edit, const QString& text)
{
    ASSERT_TRUE(edit);
    click(edit);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
}

// The file dialog of Save and Open: the full name typed, then Save or Open.
void answerFileDialog(const QString& fileName)
{
    whenShown<QFileDialog>([fileName](QFileDialog& d) {
        auto* name = d.findChild<QLineEdit*>("fileNameEdit");
        if (!name) {
            ADD_FAILURE() << "the file dialog has no name edit";
            d.reject();
            return;
        }
        typeInto(name, fileName);
        // The button, not Return: the name's completion may be open.
        auto* box = d.findChild<QDialogButtonBox*>("buttonBox");
        QAbstractButton* accept = nullptr;
        for (QAbstractButton* b : box ? box->buttons() : QList<QAbstractButton*> {})
            if (box->buttonRole(b) == QDialogButtonBox::AcceptRole)
                accept = b;
        if (!accept) {
            ADD_FAILURE() << "the file dialog has no accept button";
            d.reject();
            return;
        }
        click(accept);
    });
}

// Runs act; each message window it brings up is answered with its default
// button (Return), as an arbiter who reads and agrees. Answers the messages.
std::vector<std::string> answeringMessages(const std::function<void()>& act)
{
    std::vector<std::string> messages;
    QTimer answering;
    QObject::connect(&answering, &QTimer::timeout, [&messages] {
        if (auto* m = qobject_cast<MessageWindow*>(QApplication::activeModalWidget()); m && m->isVisible()) {
            messages.push_back(m->messageArea()->text().toStdString());
            QTest::keyClick(m, Qt::Key_Return);
        }
    });
    answering.start(50);
    act();
    answering.stop();
    return messages;
}

struct Entrant
{
    const char* first;
    const char* family;
    int rating;
};

// Entered as they signed in, not in rating order.
const Entrant kEntrants[16] = {
    { "Anna", "Lind", 1850 },
    { "Bram", "Smit", 2210 },
    { "Cleo", "Vos", 1720 },
    { "Daan", "Mulder", 2045 },
    { "Eva", "Dahl", 1980 },
    { "Finn", "Bakker", 2302 },
    { "Greta", "Visser", 1655 },
    { "Hugo", "Jansen", 2120 },
    { "Ines", "Peters", 1890 },
    { "Joris", "Hendriks", 2005 },
    { "Kim", "Dekker", 1760 },
    { "Lars", "Brouwer", 2255 },
    { "Mila", "Meijer", 1930 },
    { "Noah", "Kok", 1605 },
    { "Olga", "Boer", 2160 },
    { "Piet", "Dijk", 1810 },
};

// The result keys typed on the games, board by board.
const struct
{
    char key;
    int result;
} kResults[] = {
    { '1', RES_WHITE_WINS },
    { '0', RES_BLACK_WINS },
    { 'd', RES_DRAW },
    { '1', RES_WHITE_WINS },
    { '1', RES_WHITE_WINS },
    { 'd', RES_DRAW },
    { '0', RES_BLACK_WINS },
    { '1', RES_WHITE_WINS },
};

// A game by its players' names, as it is kept across the save.
struct Played
{
    std::string white;
    std::string black;
    int result = RES_NONE;
    auto operator<=>(const Played&) const = default;
};

void PrintTo(const Played& p, std::ostream* os)
{
    *os << p.white << " - " << p.black << " " << p.result;
}

std::set<Played> playedGames(CompGroup& g, int rd)
{
    std::set<Played> games;
    for (const auto& game : g.round(rd)->games)
        games.insert({ g.player(game->whitenr)->famName, g.player(game->blacknr)->famName, game->reslt });
    return games;
}

struct FirstEveningTest : WindowedRunTest
{
    void evening(const QString& shots);
};

void FirstEveningTest::evening(const QString& shots)
{
    auto p = program();
    p->start();
    MainWindow& w = p->mainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, 10000));
    // The window manager frames the main window.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.frameGeometry() != w.geometry(); }, 5000))
        << "no window manager framed the window";
    // Typed text is stored when its field loses the focus, which a window
    // gets only once the manager has made it the active one.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w, 5000)) << "the window manager never activated the window";
    const auto trigger = [&w](const char* name) {
        QAction* a = w.findChild<QAction*>(name);
        ASSERT_TRUE(a) << name;
        ASSERT_TRUE(a->isEnabled()) << name;
        a->trigger();
    };

    // File > New > Blank competition: its one group is selected, and it
    // pairs with an engine present on this machine.
    trigger("BlankCompetition1");
    Competition* c = &p->commands().current();
    ASSERT_EQ(c->groups.size(), 1u);
    EXPECT_EQ(c->selectedGroup(), c->groups.front().get());
    w.tabs()->setCurrentIndex(TAB_COMPETITION);
    typeInto(w.findChild<QLineEdit*>("CompName"), "First Evening Open");
    QTest::keyClick(w.findChild<QLineEdit*>("CompName"), Qt::Key_Tab);
    EXPECT_EQ(c->name, "First Evening Open");
    QTest::qWait(100);
    ASSERT_TRUE(w.grab().toImage().save(shots + "/firstevening-competition.png"));

    // Sixteen players, each through Add player and the player editor.
    w.tabs()->setCurrentIndex(TAB_PLAYERS);
    CompGroup* g = c->groups.front().get();
    for (const Entrant& e : kEntrants) {
        SCOPED_TRACE(e.family);
        whenShown<PlayerWindow>([&e](PlayerWindow& d) {
            typeInto(d.control(PlayerForm::FirstName), e.first);
            typeInto(d.control(PlayerForm::FamName), e.family);
            typeInto(d.control(PlayerForm::Rating), QString::number(e.rating));
            click(d.control(PlayerForm::OkBtn));
            if (d.isVisible()) {
                ADD_FAILURE() << "the player editor is still open";
                static_cast<QDialog&>(d).reject();
            }
        });
        click(w.findChild<QPushButton*>("AddPlayerBtn"));
    }
    ASSERT_EQ(g->nrplayers(), 16);
    std::map<std::string, int> ratings;
    for (const auto& pl : g->players)
        ratings[pl->famName] = pl->initrating;
    for (const Entrant& e : kEntrants)
        EXPECT_EQ(ratings[e.family], e.rating) << e.family;
    EXPECT_EQ(w.lists().model(MainList::Players)->rowCount(), 16);

    // Round 1 added on the Rounds tab, as the round editor proposes it.
    w.tabs()->setCurrentIndex(TAB_ROUNDS);
    whenShown<RoundWindow>([](RoundWindow& d) {
        click(d.findChild<QPushButton*>("OkBtn"));
        if (d.isVisible()) {
            ADD_FAILURE() << "the round editor is still open";
            static_cast<QDialog&>(d).reject();
        }
    });
    click(w.findChild<QPushButton*>("AddRoundBtn"));
    ASSERT_EQ(g->nrrounds(), 1);

    // Tools > Generate games on round 1, through the progress window.
    w.tabs()->setCurrentIndex(TAB_GAMES);
    ASSERT_TRUE(c->selectedRound());
    EXPECT_EQ(c->selectedRound()->index, 0);
    // The players were entered out of rating order: the command offers the
    // pairing numbers for review, where the arbiter sorts them by rating
    // from the Sort menu.
    whenShown<PairingNumberWindow>([](PairingNumberWindow& d) {
        QMenuBar* bar = d.menuBar();
        QAction* sortMenu = bar->actions().value(0);
        ASSERT_TRUE(sortMenu && sortMenu->menu());
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(sortMenu).center());
        QMenu* menu = sortMenu->menu();
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000));
        QAction* byRating = d.sortAction(PairingNumberForm::SortItem::RatingTitleName);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(byRating).center());
        click(d.findChild<QPushButton*>("OkBtn"));
        if (d.isVisible()) {
            ADD_FAILURE() << "the pairing numbers window is still open";
            static_cast<QDialog&>(d).reject();
        }
    });
    const std::vector<std::string> questions = answeringMessages([&] { trigger("GenGames1"); });
    EXPECT_EQ(questions, std::vector<std::string> { txt(TXT_ASK_REVIEW_PAIRING_NUMBERS) });
    ASSERT_EQ(g->nrrounds(), 1);
    ASSERT_EQ(g->round(0)->nrgames(), 8) << ::testing::PrintToString(questions);
    EXPECT_EQ(p->pairingProgress().windowTitle().toStdString(), "Pairing Progress - " + g->round(0)->displayName());
    EXPECT_FALSE(p->pairingProgress().isVisible());
    EXPECT_TRUE(w.isEnabled());
    // By rating the top half meets the bottom half, board by board.
    std::set<std::set<std::string>> pairs;
    for (const auto& game : g->round(0)->games)
        pairs.insert({ g->player(game->whitenr)->famName, g->player(game->blacknr)->famName });
    const std::set<std::set<std::string>> topAgainstBottom
        = { { "Bakker", "Meijer" }, { "Brouwer", "Peters" }, { "Smit", "Lind" }, { "Boer", "Dijk" },
              { "Jansen", "Dekker" }, { "Mulder", "Vos" }, { "Hendriks", "Visser" }, { "Dahl", "Kok" } };
    EXPECT_EQ(pairs, topAgainstBottom);

    // The results, one key on each game's row.
    TListViewEx* games = w.lists().list(MainList::Games);
    RecordListModel* model = w.lists().model(MainList::Games);
    ASSERT_EQ(model->rowCount(), 8);
    std::map<std::pair<std::string, std::string>, int> entered;
    for (int row = 0; row < 8; ++row) {
        const QRect at = games->visualRect(model->index(row, 1));
        QTest::mouseClick(games->viewport(), Qt::LeftButton, {}, at.center());
        QTest::keyClick(games, kResults[row].key);
        Game& game = *g->round(0)->games[size_t(model->recordOf(row))];
        EXPECT_EQ(game.reslt, kResults[row].result) << row;
        entered[{ g->player(game.whitenr)->famName, g->player(game.blacknr)->famName }] = kResults[row].result;
    }
    QTest::qWait(100);
    ASSERT_TRUE(w.grab().toImage().save(shots + "/firstevening-games.png"));
    const std::set<Played> before = playedGames(*g, 0);
    EXPECT_TRUE(c->changed());

    // File > Save names the file in the save dialog.
    const QString fn = QString::fromStdString(folder.path("evening.ovd"));
    answerFileDialog(fn);
    trigger("Save1");
    ASSERT_TRUE(QFile::exists(fn)) << c->filename;
    EXPECT_EQ(c->filename, fn.toStdString());
    EXPECT_FALSE(c->changed());

    // File > Close, then File > Open. Closing on the Games tab says nothing
    // of the new empty competition's missing round: the arbiter did not ask
    // for its games.
    EXPECT_EQ(answeringMessages([&] { trigger("Close1"); }), std::vector<std::string> {});
    EXPECT_NE(p->commands().current().filename, fn.toStdString());
    answerFileDialog(fn);
    EXPECT_EQ(answeringMessages([&] { trigger("Load1"); }), std::vector<std::string> {});
    c = &p->commands().current();
    ASSERT_EQ(c->filename, fn.toStdString());
    EXPECT_EQ(c->name, "First Evening Open");
    ASSERT_EQ(c->groups.size(), 1u);
    g = c->groups.front().get();
    ASSERT_EQ(g->nrplayers(), 16);
    for (const auto& pl : g->players)
        EXPECT_EQ(pl->initrating, ratings[pl->famName]) << pl->famName;
    ASSERT_EQ(g->nrrounds(), 1);
    EXPECT_EQ(playedGames(*g, 0), before);
    for (const Played& game : playedGames(*g, 0))
        EXPECT_EQ((entered[{ game.white, game.black }]), game.result) << game.white << " - " << game.black;
    EXPECT_FALSE(c->changed());
    EXPECT_EQ(plain, std::vector<std::string> {});
}

TEST_F(FirstEveningTest, AnArbitersFirstEveningThroughTheWindows)
{
    if (const char* shots = std::getenv(kRunVariable)) {
        // The run under Xvfb and the window manager.
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        evening(QString::fromLocal8Bit(shots));
        return;
    }
    const Desktop desktop(folder.path("home"));
    if (!desktop.missing.empty())
        GTEST_SKIP() << desktop.missing;
    ASSERT_EQ(desktop.failed, "");

    const QString shots(OVRANDO_TEST_ARTIFACTS);
    for (const char* name : { "/firstevening-competition.png", "/firstevening-games.png" })
        QFile::remove(shots + name);
    std::string out;
    const int code = desktop.server->runTest(
        "FirstEveningTest.AnArbitersFirstEveningThroughTheWindows", { { kRunVariable, shots } }, out);
    ASSERT_EQ(code, 0) << out;
    for (const char* name : { "/firstevening-competition.png", "/firstevening-games.png" }) {
        const QImage image(shots + name);
        EXPECT_FALSE(image.isNull()) << name;
        EXPECT_GE(image.width(), 800) << name;
    }
}

} // namespace firstevening_test
