// Copy/move players from the Tools menu: the window collects, the main
// window's command does the work. A copy from another open competition and
// a move within the current one are each saved with the command's save and
// read back, and every reference the files hold names what exists.

#include "competition/compgroup.h"
#include "dialogs/ui/moveplayerwindow.h"
#include "forms/ui/listviewex.h"
#include "foundation/category.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/individual.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "shell/maincommands.h"
#include "shell/ui/editorwindows.h"
#include "shell/ui/mainwindow.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"
#include "tests/qtapplication.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace copymoveplayers_test {

namespace fs = std::filesystem;
using F = MovePlayerForm;

// Every index a record of c holds names an entry: the players of the games,
// absences, byes and prohibited pairs, an absence's external opponent, each
// player's team, title and categories and each member's title; pairing
// numbers are the player positions, and the group's own check repairs
// nothing.
void expectReferencesValid(Competition& c, const std::string& where)
{
    SCOPED_TRACE(where);
    const auto within = [](int i, int n) { return i >= 0 && i < n; };
    for (const auto& g : c.groups) {
        SCOPED_TRACE(g->groupName);
        const int n = g->nrplayers();
        for (const auto& r : g->rounds) {
            for (const auto& gm : r->games)
                EXPECT_TRUE(within(gm->whitenr, n) && within(gm->blacknr, n)) << "round " << r->index;
            for (const auto& ab : r->absences) {
                EXPECT_TRUE(within(ab->playernr, n)) << "round " << r->index;
                EXPECT_TRUE(ab->reason != ABS_EXTERN || within(ab->extopponent, c.nrextopponents()));
            }
            for (int b : r->byes)
                EXPECT_TRUE(within(b, n)) << "round " << r->index;
        }
        for (const auto& pp : g->playerProhibiteds)
            EXPECT_TRUE(within(pp->player1, n) && within(pp->player2, n));
        std::set<int> numbers;
        for (const auto& p : g->players) {
            numbers.insert(p->pairingnr);
            EXPECT_TRUE(within(p->team, c.nrteams())) << p->displayName();
            EXPECT_TRUE(within(p->title, c.nrtitles())) << p->displayName();
            EXPECT_LE(p->catList.items.find_last_of('1') + 1, size_t(c.nrcategories())) << p->displayName();
            for (const auto& m : p->individuals)
                EXPECT_TRUE(within(m->title, c.nrtitles()));
        }
        EXPECT_EQ(numbers.size(), size_t(n));
        EXPECT_TRUE(numbers.empty() || (*numbers.begin() == 0 && *numbers.rbegin() == n - 1));
        EXPECT_EQ(g->validateIndices(), 0);
    }
}

// What a group holds, by player id: the players in order, each game
// (round, white, black, result) and each absence (round, player, reason).
using Content = std::tuple<std::vector<std::string>, std::multiset<std::tuple<int, std::string, std::string, int>>>;
Content content(const CompGroup& g)
{
    Content c;
    const auto id = [&](int p) { return g.player(p) ? g.player(p)->playerId : "?"; };
    for (const auto& p : g.players)
        std::get<0>(c).push_back(p->playerId);
    for (const auto& r : g.rounds) {
        for (const auto& gm : r->games)
            std::get<1>(c).emplace(r->index, id(gm->whitenr), id(gm->blacknr), gm->reslt);
        for (const auto& ab : r->absences)
            std::get<1>(c).emplace(r->index, id(ab->playernr), "", ab->reason);
    }
    return c;
}

// Two open competitions from files: "juniors.ovd" (six players, two rounds;
// player 1 of the team "Rooks", the category "Under 14" and the title
// "AGM", none of which the club has) and the current "club.ovd" (eight
// players, two rounds, and the empty group "Reserve").
struct CopyMovePlayersTest : CompetitionTest
{
    QApplication& qt = testApplication();
    fs::path dir = fs::temp_directory_path() / ("copymove_" + std::to_string(::getpid()));
    MainWindow window;
    std::string juniorsFile = (dir / "juniors.ovd").string();
    std::string clubFile = (dir / "club.ovd").string();

    CopyMovePlayersTest()
    {
        fs::create_directories(dir);
        Competition j;
        generate::competition(j, 6, 2, 31);
        j.name = "Juniors";
        Team& rooks = *j.teams[size_t(j.addTeam())];
        rooks.name = "Rooks";
        rooks.teamCode = "RKS";
        rooks.weakTeam = true;
        const int u14 = j.findCategory("Under 14", true);
        j.categories[size_t(u14)]->shortname = "U14";
        Player& p = *j.groups[0]->players[1];
        p.team = rooks.index;
        p.catList.setCat(j.categoryOwner(), u14, true);
        p.title = j.addDefaultTitle("AGM", 75);
        EXPECT_TRUE(j.writecomp(juniorsFile, SaveMode::Normal));
        Competition c;
        generate::competition(c, 8, 2, 32);
        c.name = "Club";
        c.groups[size_t(c.addgroup())]->groupName = "Reserve";
        EXPECT_TRUE(c.writecomp(clubFile, SaveMode::Normal));
        EXPECT_TRUE(commands().OpenComp2(juniorsFile, SaveMode::Normal, 0, commands().current().index));
        EXPECT_TRUE(commands().OpenComp2(clubFile, SaveMode::Normal, 0, -1));
    }
    ~CopyMovePlayersTest() override
    {
        fs::remove_all(dir);
    }
    MainCommands& commands()
    {
        return window.commands();
    }
    Competition& club()
    {
        return commands().current();
    }
    Competition& juniors()
    {
        return *commands().list().competition(0);
    }
    MovePlayerWindow& dialog()
    {
        return window.editors().window<MovePlayerWindow>();
    }
    QComboBox* combo(const char* name)
    {
        auto* c = dialog().findChild<QComboBox*>(name);
        EXPECT_TRUE(c) << name;
        return c;
    }
    // The players of the source group with these indices picked with
    // Ctrl+clicks on the "Players" tab, the list in index order.
    void pick(const std::set<int>& players)
    {
        auto* tabs = dialog().findChild<QTabWidget*>("Tabs");
        tabs->setCurrentWidget(dialog().findChild<QWidget*>("PlayersTab"));
        combo("SortSelect")->setCurrentIndex(F::LIST_BY_INDEX);
        auto* list = dialog().findChild<TListViewEx*>("PlayerList");
        for (int p : players) {
            const QModelIndex at = list->model()->index(p, 0);
            list->scrollTo(at);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, list->visualRect(at).center());
        }
    }
    // The Tools menu's "Copy/move players" with steps while the window is
    // shown; they end with "&Start".
    void copyMove(std::function<void()> steps)
    {
        stepsWhileShown(dialog(), [this, steps = std::move(steps)] {
            steps();
            QTest::mouseClick(dialog().findChild<QPushButton*>("MoveBtn"), Qt::LeftButton);
        });
        QAction* entry = window.findChild<QAction*>("MovePlayer1");
        ASSERT_TRUE(entry);
        entry->trigger();
    }
    // The current competition saved by the command's save, and read back.
    void saveAndReadBack(Competition& read)
    {
        ASSERT_TRUE(commands().SaveComp2(club().filename, SaveMode::Normal, false, false));
        EXPECT_FALSE(club().changed());
        ASSERT_TRUE(read.readcomp(club().filename, SaveMode::Normal));
    }
};

TEST_F(CopyMovePlayersTest, ACopyFromAnotherOpenCompetitionBringsItsTeamCategoryAndTitle)
{
    const Content juniorsBefore = content(*juniors().groups[0]);
    const std::string rookie = juniors().groups[0]->players[1]->playerId;
    const std::string other = juniors().groups[0]->players[4]->playerId;
    copyMove([&] {
        combo("OldComp")->setCurrentIndex(0);
        EXPECT_FALSE(combo("CopyMode")->isEnabled());
        combo("CopyTo")->setCurrentIndex(F::TO_EXISTING_GROUP);
        combo("NewGroup")->setCurrentIndex(0);
        combo("AddAbsences")->setCurrentIndex(F::ADD_COMPLETED);
        pick({ 1, 4 });
    });

    CompGroup& open = *club().groups[0];
    ASSERT_EQ(open.nrplayers(), 10);
    EXPECT_EQ(open.players[8]->playerId, rookie);
    EXPECT_EQ(open.players[9]->playerId, other);
    EXPECT_TRUE(club().changed());
    EXPECT_FALSE(juniors().changed()) << "a copy leaves its source as it was";
    EXPECT_EQ(content(*juniors().groups[0]), juniorsBefore);

    Competition read;
    saveAndReadBack(read);
    expectReferencesValid(read, "club read back");
    CompGroup& back = *read.groups[0];
    EXPECT_EQ(content(back), content(open));
    const Player& p = *back.players[8];
    EXPECT_EQ(read.teams[size_t(p.team)]->name, "Rooks");
    EXPECT_EQ(read.teams[size_t(p.team)]->teamCode, "RKS");
    EXPECT_TRUE(read.teams[size_t(p.team)]->weakTeam);
    EXPECT_EQ(p.catList.cats(read.categoryOwner()), "Under 14");
    EXPECT_EQ(read.titles[size_t(p.title)]->name, "AGM");
    // Both rounds were played before they came: they were no members then.
    for (const auto& r : back.rounds)
        for (int q : { 8, 9 }) {
            int absent = 0;
            for (const auto& ab : r->absences)
                absent += ab->playernr == q && ab->reason == ABS_NO_MEMBER;
            EXPECT_EQ(absent, 1) << "round " << r->index << " player " << q;
        }
}

TEST_F(CopyMovePlayersTest, AMoveWithinTheCurrentCompetitionTurnsTheGamesIntoAbsences)
{
    CompGroup& open = *club().groups[0];
    const std::vector<std::string> ids = std::get<0>(content(open));
    open.actplayer = 5;
    copyMove([&] {
        combo("CopyMode")->setCurrentIndex(F::MODE_MOVE);
        combo("CopyTo")->setCurrentIndex(F::TO_EXISTING_GROUP);
        combo("NewGroup")->setCurrentIndex(1);
        combo("ConvertExisting")->setCurrentIndex(0);
        pick({ 2, 5 });
    });

    CompGroup& reserve = *club().groups[1];
    EXPECT_EQ(std::get<0>(content(reserve)), (std::vector<std::string> { ids[2], ids[5] }));
    EXPECT_EQ(
        std::get<0>(content(open)), (std::vector<std::string> { ids[0], ids[1], ids[3], ids[4], ids[6], ids[7] }));
    EXPECT_EQ(open.actplayer, -1) << "the selected player left";

    Competition read;
    saveAndReadBack(read);
    expectReferencesValid(read, "club read back");
    EXPECT_EQ(content(*read.groups[0]), content(open));
    EXPECT_EQ(content(*read.groups[1]), content(reserve));
    // Each player left appears once in every round: a game, or an absence
    // where his opponent went.
    for (const auto& r : read.groups[0]->rounds)
        for (int p = 0; p < 6; ++p) {
            int seen = 0;
            for (const auto& gm : r->games)
                seen += (gm->whitenr == p) + (gm->blacknr == p);
            for (const auto& ab : r->absences)
                seen += ab->playernr == p;
            EXPECT_EQ(seen, 1) << "round " << r->index << " player " << p;
        }
}

} // namespace copymoveplayers_test
