#include "competition/competition.h"
#include "foundation/dialogform.h"
#include "foundation/encodings.h"
#include "foundation/settings.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/individual.h"
#include "records/options_event.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "reports/trfxreport.h"
#include "shell/maincommands.h"
#include "shell/scriptconsole.h"
#include "tests/competition/generate.h"
#include "tests/shell/scriptfixture.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <numeric>
#include <regex>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Sends the signal to this process after the delay, from a thread of its own.
class DelayedSignal
{
public:
    DelayedSignal(int sig, std::chrono::milliseconds delay)
        : thread([sig, delay] {
            std::this_thread::sleep_for(delay);
            kill(getpid(), sig);
        })
    {
    }
    ~DelayedSignal()
    {
        thread.join();
    }

private:
    std::thread thread;
};

TEST_F(ScriptTest, CmdRunsThroughTheShell)
{
    const std::string out = path("out.txt");
    EXPECT_EQ(line("cmd printf '%s-%s' \"$0\" 'a b' > '" + out + "'"), "");
    EXPECT_EQ(readBytes(out), "sh-a b");
    EXPECT_EQ(line("!exit 3"), ""); // a failing command writes nothing of ours
    EXPECT_EQ(line("!printf x >> '" + out + "' #; rm '" + out + "'"), ""); // "#" ends the line
    EXPECT_EQ(readBytes(out), "sh-a bx");
}

TEST_F(ScriptTest, SigtermEndsTheScriptAfterTheCurrentCommand)
{
    writeBytes(path("job.ovs"), "!command -p sleep 0.6; echo done\nzork\n");
    ScriptBreakHandler handler;
    ScriptProcessor::setConsole(&std::cout, &input);
    testing::internal::CaptureStdout();
    {
        DelayedSignal sig(SIGTERM, std::chrono::milliseconds(200));
        ScriptProcessor::execScriptMode(current.services(), path("job.ovs"));
    }
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("\nBreak\n"), std::string::npos) << out;
    EXPECT_NE(out.find("done\n"), std::string::npos) << out; // the command ran to its end
    EXPECT_EQ(out.find("ZORK"), std::string::npos) << out; // and nothing after it
    EXPECT_LT(out.find("Break"), out.find("\ndone\n")) << out;
}

TEST_F(ScriptTest, SighupEndsASleepAtOnce)
{
    writeBytes(path("job.ovs"), "run !sleep 20\nzork\n");
    ScriptBreakHandler handler;
    ScriptProcessor::setConsole(&std::cout, &input);
    testing::internal::CaptureStdout();
    const auto start = std::chrono::steady_clock::now();
    {
        DelayedSignal sig(SIGHUP, std::chrono::milliseconds(200));
        ScriptProcessor::execScriptMode(current.services(), path("job.ovs"));
    }
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_NE(out.find("Break"), std::string::npos) << out;
    EXPECT_EQ(out.find("ZORK"), std::string::npos) << out;
}

TEST(ScriptConsoleTest, ScriptModeByAnAtArgument)
{
    const std::pair<std::vector<std::string>, bool> cases[] = { { {}, false }, { { "-Xe" }, false },
        { { "/Xe" }, false }, { { "file.ovd" }, false }, { { "@" }, true }, { { "-Xe", "@job.ovs", "5" }, true },
        { { "@job.ovs", "-xE" }, true }, { { "-L", "@x" }, true }, { { "" }, false } };
    for (const auto& [args, mode] : cases) {
        scanScriptArgs(args);
        EXPECT_EQ(consoleScriptMode(), mode) << (args.empty() ? std::string() : args[0]);
    }
}

TEST_F(ScriptTest, ScriptNameWithBlanksInQuotes)
{
    writeBytes(path("my jobs.ovs"), "@zork\n");
    ScriptProcessor proc(current.services(), "'" + path("my jobs.ovs") + "' 5 7", nullptr);
    EXPECT_EQ(proc.getEnvVar("2"), "7");
    proc.run();
    EXPECT_EQ(console.str(), "ZORK!!!\n");
}

TEST_F(ScriptFilesTest, ReportsOfOneAndOfSeveralGroups)
{
    EXPECT_EQ(line("report games round=3"), "");
    EXPECT_GT(fs::file_size(path("games.txt")), 100u);
    EXPECT_EQ(line("rank"), "");
    EXPECT_EQ(line("report rank round=3 'standings.html'"), "");
    EXPECT_GT(fs::file_size(path("standings.txt")), 100u);
    EXPECT_EQ(line("report games round=1 'nodir/g.txt'"), "Could not write report nodir/g.txt\n");
    EXPECT_EQ(line("report ranking round=2 layout=9 'r'"), "Ranking layout 9 does not exist\n");
    EXPECT_FALSE(fs::exists(path("r.txt")));

    CompGroup& second = *comp().groups[size_t(comp().addgroup())];
    std::mt19937 rng(7);
    generate::players(second, 6, rng);
    generate::rounds(second, 2, rng);
    EXPECT_EQ(line("report type=games round=3 'games'"), "Round 3 does not exist in group 2\n");
    EXPECT_FALSE(lineOk); // one of the reports asked for is missing
    EXPECT_TRUE(fs::exists(path("games-1.txt")));
    EXPECT_FALSE(fs::exists(path("games-2.txt")));
    EXPECT_EQ(line("report ranking round=2 group=2 'st'"), "");
    EXPECT_TRUE(fs::exists(path("st-2.txt")));
    EXPECT_FALSE(fs::exists(path("st-1.txt")));
}

TEST_F(ScriptFilesTest, SwissTableAndColourChartAreWritten)
{
    EXPECT_EQ(line("report swiss round=3"), "");
    const std::string swiss = readBytes(path("swiss.txt"));
    EXPECT_NE(swiss.find("Swiss report"), std::string::npos) << swiss;
    EXPECT_NE(swiss.find("Scoregroup 1"), std::string::npos) << swiss;
    EXPECT_EQ(line("report colchart round=3 reverse=y"), "");
    EXPECT_NE(readBytes(path("colchart.txt")).find("Color chart for Round 3"), std::string::npos);
}

TEST_F(ScriptFilesTest, SaveCompressedAndLoadAgain)
{
    EXPECT_EQ(line("save 'saved.ovdz'"), "");
    EXPECT_EQ(comp().filename, path("saved.ovdz"));
    EXPECT_EQ(readBytes(path("saved.ovdz")).substr(0, 3), "BZh");
    EXPECT_EQ(line("new"), "");
    EXPECT_EQ(comp().groups.front()->nrplayers(), 0);
    EXPECT_EQ(line("load saved.ovdz"), "");
    EXPECT_EQ(line("info"), "File: " + path("saved.ovdz") + "\nGroups: 1\nGroup  1   10 players   3 rounds\n");
    EXPECT_EQ(line("rank"), "");
}

TEST_F(ScriptFilesTest, TrfSavedAndImportedAgain)
{
    comp().selection.groupItem = 0;
    EXPECT_EQ(line("save 'x.trf'"), "");
    ASSERT_TRUE(fs::exists(path("x.trf")));
    console.str("");
    ScriptProcessor proc(current.services(), "", nullptr);
    proc.processLine("load x.trf");
    EXPECT_EQ(comp().filename, path("x.ovd"));
    EXPECT_EQ(comp().groups.front()->nrplayers(), 10);
    EXPECT_EQ(comp().groups.front()->nrrounds(), 3);
    // A second import replaces the first, and says what it read.
    EXPECT_NE(line("load 'x.trf'").find("10 players, 3 rounds"), std::string::npos);
    EXPECT_EQ(comp().groups.front()->nrplayers(), 10);
}

// A TRF saved in the 8-bit result-report encoding says, in the script's
// output, which names and which texts of its head it could not keep and
// which setting keeps them; in UTF-8 it has nothing to say.
TEST_F(ScriptFilesTest, ATrfSaveSaysWhichLettersItsEncodingCannotHold)
{
    comp().selection.groupItem = 0;
    Player& first = *comp().groups.front()->players[0];
    first.firstName = "Jan";
    first.prefix.clear();
    first.famName = "\u540d\u524d";
    comp().city = "\u0141\u00f3d\u017a";
    settings.encResRep = encAnsi;
    const std::string out = line("save 'x.trf'");
    for (const char* part :
        { "Player Jan \u540d\u524d: the encoding ANSI cannot hold the name, which is written \"Jan ??\"",
            "\"\u0141\u00f3d\u017a\"", "\"?\u00f3d?\"", "\"Result report/TRF:\"" })
        EXPECT_NE(out.find(part), std::string::npos) << part << " in " << out;
    EXPECT_TRUE(fs::exists(path("x.trf")));

    settings.encResRep = encUtf8NoBom;
    EXPECT_EQ(line("save 'x.trf'"), "");
}

TEST_F(ScriptFilesTest, VerifyLeavesTheCompetitionAsItWas)
{
    // The rounds were not paired by the engine: the report lists differences.
    comp().swissRtgAlg = DUTCH_JAVAFO2;
    line("verify ovd15 rounds=2-3 rempassed=y 'check.txt'");
    const std::string report = readBytes(path("check.txt"));
    EXPECT_NE(report.find("Existing"), std::string::npos) << report;
    EXPECT_EQ(comp().groups.front()->nrrounds(), 3);
    EXPECT_EQ(comp().swissRtgAlg, DUTCH_JAVAFO2);
}

// The pairings a script runs ignore FIDE mode: verification puts the setting
// back as it found it, a pairing leaves it off; neither counts it a change.
TEST_F(ScriptFilesTest, FideModeSetAsideWhileAScriptPairs)
{
    comp().fideMode = true;
    comp().markSaved();
    line("verify ovd15 rounds=2-3 rempassed=y 'check.txt'");
    EXPECT_TRUE(comp().fideMode);
    EXPECT_FALSE(comp().changed());
    line("pair ovd15 round=4");
    EXPECT_FALSE(comp().fideMode);
}

TEST_F(ScriptFilesTest, PairAddsTheNextRoundAndPlaysIt)
{
    line("pair ovd15 round=4 lim=7");
    const CompGroup& grp = *comp().groups.front();
    ASSERT_EQ(grp.nrrounds(), 4);
    const Plround& rd = *grp.rounds[3];
    ASSERT_EQ(rd.nrgames(), 5);
    for (const auto& g : rd.games)
        EXPECT_NE(g->reslt, RES_NONE);
    EXPECT_EQ(comp().swissRtgAlg, DUTCH_OVRANDO15);
    EXPECT_EQ(comp().pairingTimeOut, 0); // lim held only while the command ran
    EXPECT_EQ(line("pair ovd15 round=6"), "Round 6 out of range\n");
}

// Byes announced in the round to pair stay when PAIR pairs it, and again when
// it pairs it a second time; only what a pairing made is taken back.
TEST_F(ScriptFilesTest, PairKeepsTheByesAnnouncedForTheRound)
{
    writeBytes(path("announced.trf"),
        "001    1      One A                             2400                             1.0    1     4 w 1\r\n"
        "001    2      Two B                             2300                             1.0    2     5 b 1\r\n"
        "001    3      Three C                           2200                             1.0    3     6 w 1  0000 - "
        "H\r\n"
        "001    4      Four D                            2100                             0.0    4     1 b 0  0000 - "
        "Z\r\n"
        "001    5      Five E                            2000                             0.0    5     2 w 0\r\n"
        "001    6      Six F                             1900                             0.0    6     3 b 0\r\n"
        "XXR 3\r\n");
    line("load announced.trf");
    for (int run = 0; run < 2; ++run) {
        line("pair ovd17 round=2");
        const Plround& rd = *comp().groups.front()->rounds[1];
        EXPECT_EQ(rd.nrgames(), 2) << run;
        EXPECT_FALSE(rd.hasGame(2));
        EXPECT_FALSE(rd.hasGame(3));
        EXPECT_EQ(rd.getPlayerStatus(2), ABS_DRAW_BYE);
        EXPECT_EQ(rd.getPlayerStatus(3), ABS_LOSS_BYE);
    }
}

// A round robin's player who sits the round out: PAIR makes his scheduled
// game a forfeit and keeps his absence with it, so pairing the round again
// (also after the file is saved and opened, and in the window) makes the
// same forfeit; the window's "Remove free games" gives the absence back as
// entered.
TEST_F(ScriptTest, PairingARoundRobinRoundAgainKeepsTheAbsenceAndItsForfeit)
{
    struct Case
    {
        int reason;
        const char* note; // a memo line of the absence; empty none
    };
    for (const Case c : { Case { ABS_DRAW_BYE, "" }, Case { ABS_WITH_MSG, "ill, phoned on Friday" } }) {
        SCOPED_TRACE(absenceText(c.reason));
        ASSERT_EQ(line("new"), "");
        generate::competition(comp(), 6, 0);
        comp().pairingsyst = SYSTEM_ROBIN;
        comp().groups.front()->tgtrounds = 5;
        for (const char* rd : { "1", "2" })
            ASSERT_TRUE(line(std::string("pair engine=default round=") + rd).empty() && lineOk);
        CompGroup& made = *comp().groups.front();
        made.addround(true);
        Absence& entered = generate::addAbsence(*made.round(2), 2, c.reason);
        std::vector<std::string> note;
        if (*c.note)
            note.push_back(c.note);
        entered.absenceMemo.Lines = note;
        const std::string away = made.player(2)->displayName();
        const std::string there = made.player(0)->displayName();

        // Berger round 3 of six: 2-6, 3-1, 4-5.
        auto forfeitKept = [&](const std::string& when) {
            SCOPED_TRACE(when);
            const Plround& r = *comp().groups.front()->round(2);
            EXPECT_EQ(r.nrabsences(), 0);
            ASSERT_EQ(r.nrgames(), 3);
            const Game& f = *r.games[1];
            EXPECT_EQ(f.whitenr, 2);
            EXPECT_EQ(f.blacknr, 0);
            EXPECT_EQ(f.reslt, RES_FORF_BLACK_WINS);
            ASSERT_EQ(r.yieldedAbsences(f).size(), 1u);
            EXPECT_EQ(r.yieldedAbsences(f)[0]->playernr, 2);
            EXPECT_EQ(r.yieldedAbsences(f)[0]->reason, c.reason);
            EXPECT_EQ(r.yieldedAbsences(f)[0]->absenceMemo.Lines, note);
        };
        const std::string told = away + " (" + absenceText(c.reason) + ") - " + there + " 0-1F";
        for (int run = 0; run < 2; ++run) {
            const std::string out = line("pair engine=default round=3");
            EXPECT_TRUE(lineOk) << out;
            EXPECT_NE(out.find(told), std::string::npos) << out;
            forfeitKept("pairing " + std::to_string(run + 1));
        }
        EXPECT_EQ(line("save '" + path("robin.ovd") + "'"), "");
        EXPECT_EQ(countOf(readBytes(path("robin.ovd")), "<Abs>"), 1u);
        line("load '" + path("robin.ovd") + "'");
        forfeitKept("opened again");
        EXPECT_NE(line("pair engine=default round=3").find(told), std::string::npos);
        forfeitKept("opened and paired again");

        // The window pairs it the same way, and its round tool takes the
        // forfeit back: the absence is there as entered.
        comp().selection.groupItem = 0;
        comp().selection.roundItem = 2;
        DialogForm->setNextAnswer(Answer::Yes); // the round is paired already
        EXPECT_TRUE(current.commands().GenerateGames());
        forfeitKept("paired in the window");
        DialogForm->setNextAnswer(Answer::Yes);
        current.commands().removeGenerated();
        const Plround& r = *comp().groups.front()->round(2);
        EXPECT_EQ(r.nrgames(), 0);
        ASSERT_EQ(r.nrabsences(), 1);
        EXPECT_EQ(r.absences[0]->playernr, 2);
        EXPECT_EQ(r.absences[0]->reason, c.reason);
        EXPECT_EQ(r.absences[0]->absenceMemo.Lines, note);
    }
}

struct LaterRoundsCase
{
    const char* what;
    PairingSystem system;
    int players;
    int roundsBefore; // rounds of the generated tournament; PAIR makes the rest
};

// The later rounds were paired on the earlier round's games: a knock-out's
// final on the winners of its semi-finals, a Swiss's pairings on its scores.
// The question the window asks is answered with its default, No.
TEST_F(ScriptTest, PairingARoundUnderLaterPairedRoundsIsRefusedAndChangesNothing)
{
    const LaterRoundsCase cases[] = {
        { "knock-out", SYSTEM_KNOCKOUT, 8, 0 },
        { "Swiss", SYSTEM_SWISS, 10, 3 },
    };
    // Without the time of the save, the file says what the competition holds.
    auto saved = [this] {
        EXPECT_EQ(line("save '" + path("event.ovd") + "'"), "");
        static const std::regex created("<Created>[^<]*</Created>");
        return std::regex_replace(readBytes(path("event.ovd")), created, "");
    };
    for (const LaterRoundsCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(line("new"), "");
        generate::competition(comp(), c.players, c.roundsBefore);
        comp().pairingsyst = c.system;
        comp().simType = 1; // no draws, which a knock-out refuses
        for (int rd = c.roundsBefore + 1; rd <= 3; ++rd) {
            const std::string out = line("pair default round=" + std::to_string(rd));
            ASSERT_TRUE(lineOk) << out;
        }
        ASSERT_EQ(comp().groups.front()->nrrounds(), 3);
        const std::string before = saved();
        const std::string out = line("pair default round=2");
        EXPECT_FALSE(lineOk);
        EXPECT_NE(out.find("This is not the last paired round!\nDo you really want to generate games?:No\n"
                           "Round 2 of group 1 not paired\n"),
            std::string::npos)
            << out;
        EXPECT_TRUE(saved() == before) << "the refused command changed the competition";
        // The window's command asks the question.
        comp().selection.groupItem = 0;
        comp().selection.roundItem = 1;
        EXPECT_FALSE(current.commands().GenerateGames());
        EXPECT_EQ(DialogForm->lastMessage, "This is not the last paired round!\nDo you really want to generate games?");
    }
}

TEST_F(ScriptFilesTest, VerifyWritesAQuestionOncePerCommand)
{
    // The old engine makes every round's pairing ask about the algorithm.
    const std::string out = line("verify ovd15 'check.txt'");
    EXPECT_EQ(countOf(out, "You are using an old pairing algorithm."), 1u) << out;
    EXPECT_EQ(countOf(line("verify ovd15 rounds=2-3 'check.txt'"), "You are using an old pairing algorithm."), 1u);
}

TEST_F(ScriptTest, PairThatMakesNoGamesSaysWhyAndLeavesNoRound)
{
    // Four players who have all met: a fourth round cannot be paired.
    generate::competition(comp(), 4, 3);
    CompGroup& empty = *comp().groups[size_t(comp().addgroup())];
    fs::current_path(env.root);
    std::string out = line("pair ovd15 round=4 group=1");
    EXPECT_NE(out.find("Pairing process failed\nNo valid pairing possible.:OK\nRound 4 of group 1 not paired\n"),
        std::string::npos)
        << out;
    EXPECT_EQ(comp().groups.front()->nrrounds(), 3);
    // A group without players: nothing to pair, and no round is left behind.
    out = line("pair ovd15 round=1 group=2");
    EXPECT_NE(out.find("Round 1 of group 2: no games, fewer than two players to pair\n"), std::string::npos) << out;
    EXPECT_EQ(empty.nrrounds(), 0);
    // One player: his bye is no pairing either, and goes with the round.
    CompGroup& single = *comp().groups[size_t(comp().addgroup())];
    generate::addPlayer(single);
    out = line("pair ovd15 round=1 group=3");
    EXPECT_FALSE(lineOk);
    EXPECT_NE(out.find("Round 1 of group 3: no games, fewer than two players to pair\n"), std::string::npos) << out;
    EXPECT_EQ(single.nrrounds(), 0);

    EXPECT_EQ(line("save 'after.ovd'"), "");
    EXPECT_EQ(line("load 'after.ovd'").find("not found"), std::string::npos);
    fs::current_path(fs::temp_directory_path());
    ASSERT_EQ(comp().nrgroups(), 3);
    EXPECT_EQ(comp().groups[0]->nrrounds(), 3);
    EXPECT_EQ(comp().groups[1]->nrrounds(), 0);
    EXPECT_EQ(comp().groups[2]->nrrounds(), 0);
}

TEST_F(ScriptTest, SimulationWhoseFirstRoundIsRefusedSavesNothing)
{
    // The bye for the remainder is no choice for this Burstein engine.
    comp().byechoice = BYE_REMAINDER;
    comp().swsvariant = SWISS_BURSTEIN;
    comp().swissBurstAlg = BURSTEIN_OVRANDO17;
    comp().groups.front()->tgtrounds = 3;
    fs::current_path(env.root);
    ASSERT_EQ(line("save 'burstein.ovd'"), "");
    writeBytes(path("sim.ovd"), "an earlier simulation");
    const std::string out = line("simul default players=7 rounds=3 use='burstein.ovd' 'sim.ovd'");
    fs::current_path(fs::temp_directory_path());
    EXPECT_NE(
        out.find("'Remainder' pairing allocated bye not compatible with selected pairing engine"), std::string::npos)
        << out;
    EXPECT_NE(out.find("Simulation stopped at round 1: the round could not be paired\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Nothing saved: no round was paired\n"), std::string::npos) << out;
    EXPECT_EQ(readBytes(path("sim.ovd")), "an earlier simulation");
    EXPECT_EQ(comp().groups.front()->nrrounds(), 0);
}

TEST_F(ScriptTest, SimulatedTeamsGetRatedMembers)
{
    fs::current_path(env.root);
    line("simul ovd15 players=6 rounds=2 rating=1800 sigma=100 boards=4 'teams.ovd'");
    fs::current_path(fs::temp_directory_path());
    EXPECT_TRUE(fs::exists(path("teams.ovd")));
    EXPECT_EQ(comp().filename, path("teams.ovd"));
    EXPECT_EQ(comp().name, "teams");
    const CompGroup& grp = *comp().groups.front();
    ASSERT_EQ(grp.nrplayers(), 6);
    EXPECT_EQ(grp.boards, 4);
    for (int i = 0; i < 6; ++i) {
        const Player& team = *grp.players[size_t(i)];
        EXPECT_EQ(team.firstName, "Player " + std::to_string(i + 1));
        EXPECT_EQ(team.playerId, "0000" + std::to_string(i + 1));
        if (i > 0) {
            EXPECT_GE(grp.players[size_t(i - 1)]->initrating, team.initrating);
        }
        ASSERT_EQ(team.nrIndividuals(), 4);
        for (int b = 0; b < 4; ++b) {
            const Individual& m = *team.individuals[size_t(b)];
            EXPECT_EQ(m.firstName, "Individual " + std::to_string(b + 1));
            EXPECT_GE(m.initrating, 1800 - 700);
            EXPECT_LE(m.initrating, 1800 + 700);
            if (b > 0) {
                EXPECT_GE(team.individuals[size_t(b - 1)]->initrating, m.initrating);
            }
        }
    }
}

// The demonstration script, on a smaller tournament.
TEST_F(ScriptTest, DemonstrationScriptLeavesItsFiles)
{
    std::string demo = readBytes(std::string(OVRANDO_INSTALL_DIR) + "/Script/demo.ovs");
    ASSERT_NE(demo.find("players=40 rounds=7"), std::string::npos);
    demo.replace(demo.find("players=40 rounds=7"), 19, "players=13 rounds=5");
    for (size_t at; (at = demo.find("round=7")) != std::string::npos;)
        demo.replace(at, 7, "round=5");
    fs::current_path(env.root);
    const std::string out = script(demo);
    fs::current_path(fs::temp_directory_path());

    EXPECT_NE(out.find("Group  1   13 players   5 rounds"), std::string::npos) << out;
    EXPECT_EQ(readBytes(path("demo.ovdz")).substr(0, 3), "BZh");
    EXPECT_NE(readBytes(path("standings.txt")).find("Player 13"), std::string::npos);
    EXPECT_NE(readBytes(path("games-round7.txt")).find("Games in Round 5"), std::string::npos);
    // The cross table after the last round: a row per player, numbered from 1
    // in standings order.
    const std::string xtable = readBytes(path("crosstable.txt"));
    EXPECT_NE(xtable.find("Crosstable after Round 5"), std::string::npos) << xtable;
    std::vector<int> rowNumbers;
    std::istringstream lines(xtable);
    for (std::string l; std::getline(lines, l);) {
        std::istringstream cells(l);
        int nr = 0;
        std::string name;
        if (cells >> nr >> name && name == "Player")
            rowNumbers.push_back(nr);
    }
    std::vector<int> expected(13);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(rowNumbers, expected) << xtable;
    // Engine 17 pairs its own rounds again in the same way.
    const std::string verify = readBytes(path("verify.txt"));
    EXPECT_NE(verify.find("Round 3"), std::string::npos) << verify;
    EXPECT_EQ(verify.find("Existing"), std::string::npos) << verify;
    EXPECT_EQ(verify.find("Could not"), std::string::npos) << verify;
    // Engine 15 pairs every round (each with the history engine 17 made);
    // where they differ, both sides are listed under their labels.
    const std::string compare = readBytes(path("compare15.txt"));
    std::istringstream compared(compare.substr(compare.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0));
    int roundsListed = 0;
    for (std::string l; std::getline(compared, l);) {
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        if (l.empty())
            continue;
        if (l.rfind("Round ", 0) == 0)
            EXPECT_EQ(l, "Round " + std::to_string(++roundsListed)) << compare;
        else
            EXPECT_TRUE(l.rfind("  Ovd15     : ", 0) == 0 || l.rfind("  Existing  : ", 0) == 0) << compare;
    }
    EXPECT_EQ(roundsListed, 5) << compare;

    // The saved competition opens again with every round played.
    EXPECT_EQ(line("load '" + path("demo.ovdz") + "'").find("not found"), std::string::npos);
    EXPECT_EQ(comp().filename, path("demo.ovdz"));
    const CompGroup& grp = *comp().groups.front();
    ASSERT_EQ(grp.nrrounds(), 5);
    for (int rd = 0; rd < 5; ++rd)
        EXPECT_EQ(grp.rounds[size_t(rd)]->nrgames(), 6) << rd;
}

} // namespace
