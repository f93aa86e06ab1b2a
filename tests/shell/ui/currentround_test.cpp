// One round is the current one in the main window: the Games tab's
// "Previous round" and "Next round", a choice in the rounds list's pop-up and
// the round selector all move it, and the selector, the Ranking tab, a
// ranking report written to a file and Generate games all show and use the
// round the selector shows. The window is kept as a screenshot.

#include "competition/compgroup.h"
#include "competition/ranklayout.h"
#include "forms/ui/listviewex.h"
#include "foundation/dialogform.h"
#include "pairing/pairingrun.h"
#include "records/game.h"
#include "records/options_systems.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "reports/reportcontent.h"
#include "shell/enabling.h"
#include "shell/maincommands.h"
#include "shell/mainlists.h"
#include "shell/mainwindowform.h"
#include "shell/rankinglists.h"
#include "shell/ui/editorwindows.h"
#include "shell/ui/listpages.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/recordlistmodel.h"
#include "tests/competition/generate.h"
#include "tests/foundation/testsupport.h"
#include "tests/qtapplication.h"
#include "tests/reports/reportfixture.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace currentround_test {

struct CurrentRoundTest : CompetitionTest
{
    QApplication& qt = testApplication();
    TDialogForm& dialog = app->consoleDialog();
    TestFolder folder;
    RecordingFrontEnd reports;
    MainWindow window;

    // Eight players, six rounds played.
    CurrentRoundTest()
    {
        Competition& c = comp();
        generate::competition(c, 8, 6, 11);
        c.swissRtgAlg = DUTCH_OVRANDO17;
        c.rankLayouts[0]->name = "Final";
        window.editors().reports = &reports;
        window.form().setReportFrontEnd(reports);
        window.resize(1000, 700);
        window.commands().selectGroup(0);
        window.commands().selectround(5);
        window.commands().refresh(RefreshMode::Full);
    }
    Competition& comp()
    {
        return window.commands().current();
    }
    CompGroup& group()
    {
        return *comp().groups.front();
    }
    QComboBox& selector()
    {
        return *window.lists().RoundSelect;
    }
    QPushButton* button(const char* name)
    {
        auto* b = window.findChild<QPushButton*>(name);
        EXPECT_TRUE(b) << name;
        return b;
    }
    // The cells of a list as it shows them.
    static std::vector<std::string> cells(const ListSource& s)
    {
        std::vector<std::string> all;
        for (int r = 0; r < s.rowCount(); ++r)
            for (int col = 0; col < int(s.columns().size()); ++col)
                all.push_back(s.cell(r, col));
        return all;
    }

    // The selector shows round `rd` (from 0), and the Ranking tab and a
    // ranking report written to a file are those after that round.
    void expectEverythingOn(int rd)
    {
        SCOPED_TRACE("round " + std::to_string(rd + 1));
        const std::string name = group().round(rd)->displayName();
        EXPECT_EQ(selector().currentIndex(), rd);
        EXPECT_EQ(selector().currentText().toStdString(), name);
        EXPECT_EQ(comp().selectedRound(), group().round(rd));

        const int shownTab = window.tabs()->currentIndex();
        window.tabs()->setCurrentIndex(TAB_RANKING);
        const ListSource* shown = window.lists().model(MainList::Ranking)->source();
        ASSERT_TRUE(shown);
        const auto expected = makeRankingList(comp(), &group(), rd, comp().screenRanking, -1, -1);
        EXPECT_EQ(cells(*shown), cells(*expected));
        window.tabs()->setCurrentIndex(shownTab);

        reports.saveAs = folder.path("ranking-" + std::to_string(rd) + ".txt");
        ASSERT_TRUE(window.form().rankingReport(RD_FILE, 0, 0));
        const std::string report = ReportTest::readFile(reports.saveAs);
        EXPECT_NE(report.find("Ranking after " + name + " "), std::string::npos) << report.substr(0, 300);
        for (int other = 0; other < group().nrrounds(); ++other)
            if (other != rd) {
                EXPECT_EQ(report.find("Ranking after " + group().round(other)->displayName() + " "), std::string::npos);
            }
    }
};

TEST_F(CurrentRoundTest, TheSelectorTheListsTheReportsAndGenerateGamesUseOneRound)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.tabs()->setCurrentIndex(TAB_GAMES);
    expectEverythingOn(5);

    button("leftgm")->click();
    expectEverythingOn(4);
    button("leftgm")->click();
    expectEverythingOn(3);
    button("rightgm")->click();
    expectEverythingOn(4);
    button("leftgm")->click();
    expectEverythingOn(3);
    // The Absences tab walks the same round.
    window.tabs()->setCurrentIndex(TAB_ABSENCES);
    button("leftabs")->click();
    expectEverythingOn(2);
    button("rightabs")->click();
    expectEverythingOn(3);

    // Generate games pairs the round the selector shows, and no other.
    window.tabs()->setCurrentIndex(TAB_GAMES);
    const int rd = selector().currentIndex();
    ASSERT_EQ(rd, 3);
    const auto resultsOf = [this](int r) {
        std::vector<int> results;
        for (const auto& game : group().round(r)->games)
            results.push_back(game->reslt);
        return results;
    };
    std::vector<std::vector<int>> before;
    for (int r = 0; r < group().nrrounds(); ++r)
        before.push_back(resultsOf(r));
    // (Rounds after it are paired already; it is paired already.)
    dialog.setNextAnswer(Answer::Yes);
    dialog.setNextAnswer(Answer::Yes);
    button("GenGamesBtn")->click();
    EXPECT_EQ(dialog.pendingAnswers(), 0u) << dialog.lastMessage;
    EXPECT_EQ(selector().currentIndex(), rd);
    for (int r = 0; r < group().nrrounds(); ++r) {
        SCOPED_TRACE(r);
        const std::vector<int> now = resultsOf(r);
        if (r == rd) {
            EXPECT_FALSE(now.empty());
            EXPECT_EQ(now, std::vector<int>(now.size(), RES_NONE)) << "paired anew";
        } else {
            EXPECT_EQ(now, before[std::size_t(r)]);
        }
    }
    expectEverythingOn(rd);

    // The rounds list's pop-up pairs the list's round and makes it the
    // current one.
    window.tabs()->setCurrentIndex(TAB_ROUNDS);
    window.lists().list(MainList::Rounds)->setCurrentIndex(window.lists().model(MainList::Rounds)->index(1, 0));
    ASSERT_EQ(comp().activeRoundIndex(), 1);
    dialog.setNextAnswer(Answer::Yes);
    dialog.setNextAnswer(Answer::Yes);
    emit window.popup("PPRounds")->aboutToShow();
    QAction* generateListsRound = window.findChild<QAction*>("PPGenGamesRd");
    ASSERT_TRUE(generateListsRound && generateListsRound->isEnabled());
    generateListsRound->trigger();
    EXPECT_EQ(dialog.pendingAnswers(), 0u) << dialog.lastMessage;
    expectEverythingOn(1);
    EXPECT_EQ(resultsOf(1), std::vector<int>(resultsOf(1).size(), RES_NONE)) << "paired anew";
    window.grab().save(QString(OVRANDO_TEST_ARTIFACTS) + "/currentround.png");
}

// A choice in the selector is the round of the lists and the commands; the
// Games tab's buttons go on from there.
TEST_F(CurrentRoundTest, TheSelectorsChoiceIsTheRoundTheButtonsGoOnFrom)
{
    window.tabs()->setCurrentIndex(TAB_GAMES);
    selector().setCurrentIndex(1);
    emit selector().activated(1);
    expectEverythingOn(1);
    const ListSource* games = window.lists().model(MainList::Games)->source();
    ASSERT_TRUE(games);
    EXPECT_EQ(games->rowCount(), group().round(1)->listedGameCount());
    button("rightgm")->click();
    expectEverythingOn(2);
    EXPECT_EQ(group().actRound, 2);
}

// The round tools that add or fill rounds leave the round selector on a
// round; the list of the tab in view then shows that round's games or
// absences at once, not those of the round shown before: a user who sees an
// empty round right after generating it generates it again.
TEST_F(CurrentRoundTest, TheListInViewShowsTheRoundARoundToolSelects)
{
    using Setup = std::function<void(Competition&, CompGroup&)>;
    const Setup robin = [](Competition& c, CompGroup& g) {
        c.pairingsyst = SYSTEM_ROBIN;
        g.tgtrounds = 7;
    };
    const struct
    {
        const char* name;
        Setup setup; // on the group of eight players without rounds
        int selected; // the round selected first; -1 none
        int tab;
        const char* command;
        int shown; // the round selected afterwards
    } cases[] = {
        { "round robin rounds", robin, -1, TAB_GAMES, "GenRRrounds1", 0 },
        { "round robin rounds into an empty round",
            [&](Competition& c, CompGroup& g) {
                robin(c, g);
                generate::addRound(g);
            },
            0, TAB_GAMES, "GenRRrounds1", 0 },
        { "round robin rounds after two played",
            [&](Competition& c, CompGroup& g) {
                robin(c, g);
                for (int i = 0; i < 2; ++i)
                    ASSERT_TRUE(generateGames(g, g.addround(false), PairingOptions { PairingOptions::realRun }));
            },
            1, TAB_GAMES, "GenRRrounds1", 2 },
        { "Keizer final", [](Competition& c, CompGroup&) { c.pairingsyst = SYSTEM_KEIZER; }, -1, TAB_ABSENCES,
            "GenKeizerFinal1", 0 },
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        window.lists().releaseAll();
        group().rounds.clear();
        k.setup(comp(), group());
        window.commands().selectround(k.selected);
        window.commands().refresh(RefreshMode::Full);
        window.tabs()->setCurrentIndex(k.tab);
        window.form().enableComponents();
        ASSERT_TRUE(window.form().dispatch(k.command));
        EXPECT_EQ(dialog.pendingAnswers(), 0u) << dialog.lastMessage;

        ASSERT_EQ(selector().currentIndex(), k.shown);
        Plround* r = group().round(k.shown);
        ASSERT_TRUE(r);
        const MainList list = k.tab == TAB_GAMES ? MainList::Games : MainList::Absences;
        const auto expected = list == MainList::Games ? makeGameList(comp(), r) : makeAbsenceList(comp(), r);
        ASSERT_GT(expected->rowCount(), 0);
        const ListSource* shown = window.lists().model(list)->source();
        ASSERT_TRUE(shown);
        EXPECT_EQ(cells(*shown), cells(*expected));
        if (&k == &cases[0])
            window.grab().save(QString(OVRANDO_TEST_ARTIFACTS) + "/roundrobin-games.png");
    }
}

} // namespace currentround_test
