// The outside pairing engines, run as the pairing command runs them, with
// small stand-in programs the tests write: the pairings they return are
// applied, every faulty answer fails the run with its message and leaves the
// competition as it was, a time-out or cancel ends the engine, and the work
// files go as the settings say.

#include "pairing/extengine.h"
#include "pairing/pairingrun.h"
#include "reports/trfxreport.h"
#include "tests/pairing/swissrun.h"
#include "tests/pairing/systemfixture.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <thread>

namespace extengine_test {

namespace fs = std::filesystem;

constexpr int G = 6;

struct ExtEngineTest : SystemTest
{
    std::ostringstream console;
    ExtEngineTest()
    {
        dialog.setConsole(&console);
        comp.pairingsyst = SYSTEM_SWISS;
        comp.swsvariant = SWISS_DUTCH;
        comp.swissRtgAlg = DUTCH_BBP;
        comp.byechoice = BYE_WEAKEST;
        comp.filename = path("events/open.ovd");
        fs::create_directories(path("events"));
        // Seven players, G absent: six to pair.
        players(7);
        absence(round(), G, ABS_NO_MSG);
    }
    ~ExtEngineTest() override
    {
        dialog.setConsole(nullptr);
    }
    std::string script(const std::string& name, const std::string& body)
    {
        return standInProgram(path(name), body);
    }
    // bbpPairings, called as: --dutch TRF -p PRS [-l LST].
    void bbp(const std::string& body)
    {
        settings.bbpPairings = script("bin/bbpPairings", body);
    }
    std::string work(const std::string& ext)
    {
        return path("events/bbpdut-open-01" + ext);
    }
    bool run()
    {
        PairingOptions options { PairingOptions::realRun };
        options.engineTrf = writeEngineTrf;
        return generateGames(g, 0, options);
    }
    bool shown(const std::string& text)
    {
        return console.str().find(text) != std::string::npos;
    }
};

// A pairings file answering the first round: white's pairing number first.
const char* const kGood = "printf '3\\n1 4\\n5 2\\n3 6\\n' > \"$4\"";

TEST_F(ExtEngineTest, ThePairingsOfTheEngineAreTheRound)
{
    bbp(std::string("[ \"$1\" = --dutch ] && [ \"$3\" = -p ] && grep -q '^XXR' \"$2\" || exit 9\n") + kGood);
    ASSERT_TRUE(run()) << console.str();
    EXPECT_EQ(games(0), "A-D E-B C-F");
    EXPECT_EQ(round(0).calcAbsAmount({ ABS_PAIRING_BYE }), 0);
}

TEST_F(ExtEngineTest, AByeTheEngineGivesIsAPairingAllocatedBye)
{
    bbp("printf '3 1 4 2 0 3 5' > \"$4\"");
    ASSERT_TRUE(run()) << console.str();
    EXPECT_EQ(games(0), "A-D C-E");
    // B's bye from the engine, F's for being left over.
    std::string byes;
    for (const auto& ab : round(0).absences)
        if (ab->reason == ABS_PAIRING_BYE)
            byes += letter(ab->playernr);
    EXPECT_EQ(byes, "BF");
}

struct Failure
{
    const char* name;
    const char* body;
    const char* message;
};

const Failure failures[] = {
    { "NonZeroExit", "printf '3 1 4 5 2 3 6' > \"$4\"; exit 2", "The pairing engine ended with error code 2" },
    { "KilledBySignal", "kill -9 $$", "The pairing engine ended with error code 137" },
    { "NoPairingsFile", "exit 0", "No results found\nIf you are unable" },
    { "EmptyFile", ": > \"$4\"", "bbpdut-open-01.prs is empty" },
    { "Garbage", "echo 'Exception in thread main' > \"$4\"", "\"Exception\" is not a number" },
    { "NumberBeforeGarbage", "printf '3 1 4 5 2 3 x6' > \"$4\"", "\"x6\" is not a number" },
    { "FewerPairsThanAnnounced", "printf '3 1 4 5 2' > \"$4\"", "it ends before the 3 pairs it announces" },
    { "NumberAboveThePlayers", "printf '3 1 4 5 2 3 8' > \"$4\"", "pairing number 8 is out of range (1 to 7)" },
    { "AbsentPlayerPaired", "printf '3 1 4 5 2 3 7' > \"$4\"",
        "the player with pairing number 7 is not available in this round" },
    { "AbsentPlayerGivenABye", "printf '4 1 4 5 2 3 6 7 0' > \"$4\"",
        "the player with pairing number 7 is not available in this round" },
    { "PlayerTwice", "printf '3 1 4 5 2 3 1' > \"$4\"", "pairing number 1 is used twice" },
    { "PlayerAgainstHimself", "printf '3 1 1 5 2 3 6' > \"$4\"", "pairing number 1 is used twice" },
    { "NoPairsWhenPairsAreExpected", "printf '0' > \"$4\"", "No valid pairing possible." },
};

struct EngineFailure : ExtEngineTest, ::testing::WithParamInterface<Failure>
{
    // The round paired with the failing stand-in by the engine alone, not the
    // whole run: the reason the engine hands to its caller.
    std::string enginesReason()
    {
        bbp(GetParam().body);
        PairingOptions options { PairingOptions::realRun };
        options.engineTrf = writeEngineTrf;
        auto pt = open(0, options);
        g.rebuildPairingNr();
        EXPECT_FALSE(genGamesBBPRat(g, *pt));
        pt->close();
        return pt->failureText;
    }
};

TEST_P(EngineFailure, FailsTheRunWithItsMessageAndChangesNothing)
{
    const Failure& c = GetParam();
    bbp(c.body);
    const std::string before = saved();
    EXPECT_FALSE(run());
    EXPECT_TRUE(shown(c.message)) << console.str();
    EXPECT_TRUE(shown("Pairing process failed")) << console.str();
    EXPECT_EQ(saved(), before);
}

// The engine only hands its reason to its caller; showing it is the run's
// business, so a window, a script and a test read the same words.
TEST_P(EngineFailure, TheEngineHandsItsReasonToTheCallerAndShowsNothing)
{
    const Failure& c = GetParam();
    const std::string failureText = enginesReason();
    EXPECT_EQ(console.str(), "");
    // An engine that finds no pairs says nothing: the run's failure message is all.
    if (std::string(c.message) == "No valid pairing possible.")
        EXPECT_EQ(failureText, "");
    else
        EXPECT_NE(failureText.find(c.message), std::string::npos) << failureText;
}

// FIDE mode pairs with its own engine only: every reason sends the user to
// switching FIDE mode off, never to an engine FIDE mode refuses. Switching
// off is all when it gives back a built-in engine (the one Autofix
// replaced); otherwise the built-in engine to choose after it is named too.
TEST_P(EngineFailure, InFideModeTheWayOutIsSwitchingFideModeOff)
{
    const Failure& c = GetParam();
    comp.fideMode = true;
    const std::string switchOff = "FIDE mode pairs with \"JaVaFo 2\" only. To pair with the built-in engine instead, "
                                  "switch FIDE mode off\n(Competition > Pairing > Pairing system > \"FIDE mode\")";
    const std::string thenChoose
        = switchOff + ", then set Competition > Pairing > Swiss >\nSwiss algorithm version to \"Ovrando 17\".";
    const struct
    {
        DutchEngine engine; // swissRtgAlg
        std::optional<DutchEngine> replaced; // swissRtgAlgBeforeFide
        std::string wayOut;
    } ways[] = {
        { DUTCH_JAVAFO2, DUTCH_OVRANDO17, switchOff + "." }, { DUTCH_JAVAFO2, DUTCH_OVRANDO15, switchOff + "." },
        { DUTCH_JAVAFO2, std::nullopt, thenChoose }, { DUTCH_JAVAFO2, DUTCH_BBP, thenChoose },
        { DUTCH_BBP, DUTCH_OVRANDO17, thenChoose }, // chosen since: it stays
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(
            testing::Message() << int(w.engine) << " in place of " << int(w.replaced.value_or(DutchEngine(-1))));
        comp.swissRtgAlg = w.engine;
        comp.swissRtgAlgBeforeFide = w.replaced;
        const std::string failureText = enginesReason();
        if (failureText.empty())
            return; // no reason of the engine's own
        const std::string reason = std::string(c.message).substr(0, std::string(c.message).find("\nIf you are unable"));
        EXPECT_NE(failureText.find(reason), std::string::npos) << failureText;
        EXPECT_EQ(failureText.substr(failureText.size() - std::min(failureText.size(), w.wayOut.size())), w.wayOut);
        // No engine is named but in the way out.
        const size_t named = w.wayOut.find("Swiss algorithm version");
        EXPECT_EQ(failureText.find("Swiss algorithm version"),
            named == std::string::npos ? named : failureText.size() - w.wayOut.size() + named)
            << failureText;
    }
}

INSTANTIATE_TEST_SUITE_P(StandIns, EngineFailure, ::testing::ValuesIn(failures),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExtEngineTest, APairingsFileLeftByAnEarlierRunIsNotRead)
{
    settings.deleteJaVaFoFiles = 0;
    std::ofstream(work(".prs")) << "3 1 4 5 2 3 6";
    bbp("exit 0");
    EXPECT_FALSE(run());
    EXPECT_TRUE(shown("No results found")) << console.str();
    EXPECT_FALSE(fs::exists(work(".prs")));
}

TEST_F(ExtEngineTest, AnEarlierPairingsFileThatCannotBeRemovedStopsTheRun)
{
    // A non-empty folder in its place cannot be removed, not even by root.
    fs::create_directories(work(".prs") + "/x");
    bbp("touch \"$(dirname \"$2\")/ran\"; exit 0");
    const std::string before = saved();
    EXPECT_FALSE(run());
    EXPECT_TRUE(shown("bbpdut-open-01.prs of an earlier run cannot be removed")) << console.str();
    EXPECT_FALSE(fs::exists(path("events/ran")));
    EXPECT_EQ(saved(), before);
}

struct Cleanup
{
    int deleteBits;
    bool trf, prs, lst; // left behind
};

TEST_F(ExtEngineTest, WorkFilesAreDeletedAsTheSettingsSay)
{
    // The check list is asked for; the stand-in writes it when asked.
    settings.JaVaFoOptions = 4;
    bbp(std::string(kGood) + "\n[ \"$5\" = -l ] && echo list > \"$6\"");
    const Cleanup cases[] = {
        { 7, false, false, false },
        { 2, true, false, true },
        { 5, false, true, false },
        { 0, true, true, true },
    };
    for (const Cleanup& c : cases) {
        SCOPED_TRACE(c.deleteBits);
        settings.deleteJaVaFoFiles = c.deleteBits;
        ASSERT_TRUE(run()) << console.str();
        EXPECT_EQ(fs::exists(work(".trf")), c.trf);
        EXPECT_EQ(fs::exists(work(".prs")), c.prs);
        EXPECT_EQ(fs::exists(work(".lst")), c.lst);
        for (const char* ext : { ".trf", ".prs", ".lst" })
            fs::remove(work(ext));
    }
}

TEST_F(ExtEngineTest, AFailedRunDeletesTheWorkFilesToo)
{
    bbp("echo junk > \"$4\"; exit 1");
    EXPECT_FALSE(run());
    EXPECT_FALSE(fs::exists(work(".trf")));
    EXPECT_FALSE(fs::exists(work(".prs")));
}

bool gone(pid_t pid)
{
    // A killed process may stay a zombie until its parent reaps it.
    for (int i = 0; i < 100; ++i) {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string pidText, name, state;
        if (!(stat >> pidText >> name >> state) || state == "Z")
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

pid_t readPid(const std::string& fn)
{
    pid_t pid = -1;
    std::ifstream(fn) >> pid;
    return pid;
}

TEST_F(ExtEngineTest, ATimeOutEndsTheEngineAndWhatItStarted)
{
    comp.pairingTimeOut = 1;
    const std::string pids = path("pids");
    bbp("sleep 30 & echo $! > " + pids + "\nwait");
    const std::string before = saved();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(run());
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took, std::chrono::milliseconds(2500));
    EXPECT_TRUE(shown("Pairing engine time-out")) << console.str();
    EXPECT_EQ(saved(), before);
    const pid_t sleeper = readPid(pids);
    ASSERT_GT(sleeper, 0);
    EXPECT_TRUE(gone(sleeper));
}

TEST_F(ExtEngineTest, ACancelEndsTheEngineWithoutAMessageOfItsOwn)
{
    bbp("sleep 30");
    TestPairingDisplay display;
    display.cancelAfter = 2;
    const auto start = std::chrono::steady_clock::now();
    const SwissRound r = pairSwissRound(g, 0, &display, genGamesSws, writeEngineTrf);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.state, PS_CANCELLED);
    EXPECT_EQ(console.str(), "");
    EXPECT_EQ(round(0).nrgames(), 0);
}

TEST_F(ExtEngineTest, JaVaFoRunsUnderTheJavaOfTheSettingsInItsFolder)
{
    comp.swissRtgAlg = DUTCH_JAVAFO2;
    comp.weightedMatching = true;
    fs::create_directories(path("jafo"));
    std::ofstream(path("jafo/javafo22.jar")) << "jar";
    settings.javafo2 = path("jafo");
    settings.javapath = script("jre/bin/java",
        "printf '%s\\n' \"$@\" > " + path("args") + "\npwd > " + path("cwd") + "\nprintf '3 1 4 5 2 3 6' > \"$5\"");
    ASSERT_TRUE(run()) << console.str();
    EXPECT_EQ(games(0), "A-D E-B C-F");
    const std::string base = path("events/javafo-open-01");
    EXPECT_EQ(readBytes(path("args")),
        "-jar\n" + path("jafo/javafo22.jar") + "\n" + base + ".trf\n-p\n" + base + ".prs\n-w\n");
    EXPECT_EQ(readBytes(path("cwd")), path("jre/bin") + "\n");
}

struct Missing
{
    const char* name;
    SwissVariant variant;
    DutchEngine engine;
    const char* message;
    // Where the message says the engine was looked for.
    std::string (*places)(const ExtEngineTest&);
    const char* row; // of the advanced settings' Preferences tab that names its place
};

// The tests run with an empty $PATH and no JAVA_HOME: nothing is found
// unless the settings name it.
const Missing missing[] = {
    { "NoJaVaFoArchive", SWISS_DUTCH, DUTCH_JAVAFO2, "javafo22.jar not found",
        [](const ExtEngineTest& t) {
            return t.path("jafo") + ", " + t.path("jafo/javafo22.jar") + ", " + t.settings.javafo2dflt;
        },
        "JaVaFo2" },
    { "NoJavaRuntime", SWISS_DUTCH, DUTCH_JAVAFO1, "No \"java\" found.",
        [](const ExtEngineTest&) { return std::string("the folders of PATH"); }, "Java path" },
    { "NoBbpPairings", SWISS_DUTCH, DUTCH_BBP, "bbpPairings not found.",
        [](const ExtEngineTest& t) { return t.settings.bbpDefault + ", the folders of PATH"; }, "BBP Pairings" },
    { "NoBbpPairingsForBurstein", SWISS_BURSTEIN, DUTCH_BBP, "bbpPairings not found.",
        [](const ExtEngineTest& t) { return t.path("bin") + ", " + t.settings.bbpDefault + ", the folders of PATH"; },
        "BBP Pairings" },
};

struct EngineMissing : ExtEngineTest, ::testing::WithParamInterface<Missing>
{
};

// An engine that is not installed is the whole story: one message saying
// so, where it was looked for, the preferences row that names its place and
// what to choose instead, and no failure of the pairing blamed on the
// players after it.
TEST_P(EngineMissing, IsReportedOnceAndWritesNoWorkFile)
{
    const Missing& c = GetParam();
    comp.swsvariant = c.variant;
    comp.swissRtgAlg = c.engine;
    comp.swissBurstAlg = BURSTEIN_BBP;
    std::ofstream(path("javafo14.jar")) << "jar";
    settings.javafo1 = path("javafo14.jar");
    // A folder without the archive in it.
    fs::create_directories(path("jafo"));
    settings.javafo2 = path("jafo");
    // A folder holding the program counts for the Dutch command only.
    if (c.variant == SWISS_BURSTEIN) {
        script("bin/bbpPairings", kGood);
        settings.bbpPairings = path("bin");
    }
    const std::string before = saved();
    EXPECT_FALSE(run());
    EXPECT_TRUE(shown(c.message)) << console.str();
    EXPECT_TRUE(shown("Swiss algorithm version to \"Ovrando 17\".:")) << console.str();
    EXPECT_TRUE(shown("\nLooked for: " + c.places(*this) + "\nTo name its place, type it into the row \"" + c.row
        + "\" of Tools > Advanced settings, tab \"Preferences\".\n"))
        << console.str();
    EXPECT_FALSE(shown("Pairing process failed")) << console.str();
    size_t messages = 0;
    for (size_t at = console.str().find(":OK\n"); at != std::string::npos; at = console.str().find(":OK\n", at + 1))
        ++messages;
    EXPECT_EQ(messages, 1u) << console.str();
    EXPECT_EQ(saved(), before);
    EXPECT_TRUE(fs::is_empty(path("events")));
}

INSTANTIATE_TEST_SUITE_P(Engines, EngineMissing, ::testing::ValuesIn(missing),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExtEngineTest, BursteinRunsTheProgramTheSettingNames)
{
    comp.swsvariant = SWISS_BURSTEIN;
    comp.swissBurstAlg = BURSTEIN_BBP;
    settings.bbpPairings = script("bin/bbpPairings", std::string("[ \"$1\" = --burstein ] || exit 9\n") + kGood);
    ASSERT_TRUE(run()) << console.str();
    EXPECT_EQ(games(0), "A-D E-B C-F");
}

TEST_F(ExtEngineTest, TheEngineFileIsFoundFromTheSetting)
{
    fs::create_directories(path("lib"));
    std::ofstream(path("lib/engine")) << "x";
    const std::string dflt = path("default/engine");
    const struct
    {
        std::string setting, found;
    } cases[] = {
        { "", dflt },
        { path("lib/engine"), path("lib/engine") },
        { path("lib/"), path("lib/engine") },
        { path("lib"), path("lib/engine") },
        { path("nothing"), dflt },
        { "lib", dflt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(locateEngineFile(c.setting, "engine", dflt), c.found) << c.setting;
}

TEST_F(ExtEngineTest, WorkFilesAreNamedAfterTheCompetitionAndTheRound)
{
    EXPECT_EQ(engineWorkBase(comp, "javafo", 9), path("events/javafo-open-10"));
    EXPECT_EQ(engineWorkBase(comp, "bbpbur", 99), path("events/bbpbur-open-100"));
    comp.filename.clear();
    EXPECT_EQ(engineWorkBase(comp, "javafo", 0), settings.getOvdDataDir() + "/javafo--01");
}

} // namespace extengine_test
