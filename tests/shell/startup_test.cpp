// The windowed program's start and end without a window: who joins the
// single-instance channel and what a second start hands over, the first
// file, the interface scale, a window's place, the about text, and the close
// query that keeps the program running when a save fails.

#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/settings.h"
#include "platform/folders.h"
#include "shell/maincommands.h"
#include "shell/startup.h"
#include "tests/competition/competitionfixture.h"
#include "tests/foundation/testsupport.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace startup_test {

using Args = std::vector<std::string>;

// Taken while the test program starts, after the process began.
const auto programInit = std::chrono::steady_clock::now();

TEST(Startup, TheProcessStartIsBeforeItsFirstCode)
{
    const auto start = processStartTime();
    EXPECT_LE(start, programInit) << "read from the process's own record, not the clock now";
    EXPECT_GT(start, programInit - std::chrono::seconds(5));
}

TEST(Startup, WhoJoinsTheChannelAndWhatASecondStartHandsOver)
{
    struct Case
    {
        Args args;
        bool wanted;
        std::string handed;
    };
    // A second start may run in another folder than the first: the name goes
    // over as a full path, or the first would open its own file of that name.
    const std::string here = folders::fullPath(".");
    // The file the second start's system reads: after a link ".." goes up
    // from the link's target.
    TestFolder folder;
    const std::string root = std::filesystem::canonical(folder.dir).string();
    std::filesystem::create_directories(root + "/e/f");
    std::filesystem::create_directory_symlink("e/f", root + "/link");
    const Case cases[] = {
        { {}, true, "" },
        { { "-xs" }, false, "" },
        { { "-XS", "club.ovdz" }, false, here + "/club.ovdz" },
        { { "../club.ovdz" }, true, folders::fullPath(here + "/../club.ovdz") },
        { { "@job.ovs" }, false, "" },
        { { "/Xs" }, true, "/Xs" }, // only '-' introduces an option
        { { "-C", "/home/arbiter/club.ovdz" }, true, "/home/arbiter/club.ovdz" },
        { { "", "-R/tmp/data", "@", "open.trf", "other.ovd" }, false, "" }, // the script's arguments
        // Read as a first start reads its command line: an option's value is
        // no file name, and a pair of quotes comes off.
        { { "-R", "data", "w2.ovd" }, true, here + "/w2.ovd" },
        { { "w2.ovd", "-R", "data" }, true, here + "/w2.ovd" },
        { { "-CNL", "deutsch", "\"\"", "w2.ovd" }, true, here + "/w2.ovd" },
        { { "\"Open 2024.ovd\"" }, true, here + "/Open 2024.ovd" },
        { { "-N", "-Xsx" }, true, "" },
        { { root + "/link/../club.ovdz" }, true, root + "/e/club.ovdz" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        EXPECT_EQ(singleInstanceWanted(c.args), c.wanted);
        EXPECT_EQ(handOverName(c.args), c.handed);
    }
}

TEST(Startup, ScaleStepsAndAWindowBroughtBackOnTheScreen)
{
    const double steps[] = { 100, 112.5, 125, 137.5, 150, 175, 200 };
    for (int i = 0; i < 7; ++i)
        EXPECT_DOUBLE_EQ(uiScalePercent(i), steps[i]);
    EXPECT_DOUBLE_EQ(uiScalePercent(-1), 100);
    EXPECT_DOUBLE_EQ(uiScalePercent(7), 100);

    struct Case
    {
        WindowRect saved, placed;
    };
    const Case cases[] = {
        { { 100, 50, 801, 601 }, { 100, 50, 801, 601 } },
        { { -700, 50, 801, 601 }, { -400, 50, 801, 601 } }, // half of 801 rounded toward zero
        { { 1800, 900, 801, 601 }, { 1520, 780, 801, 601 } },
        { { 10, -30, 801, 601 }, { 10, 0, 801, 601 } },
    };
    for (const Case& c : cases) {
        const WindowRect r = adjustPosition(c.saved, 1920, 1080);
        EXPECT_EQ(r.left, c.placed.left);
        EXPECT_EQ(r.top, c.placed.top);
        EXPECT_EQ(r.width, c.placed.width);
        EXPECT_EQ(r.height, c.placed.height);
    }
}

struct StartupRunTest : CompetitionTest
{
    TDialogForm& dialog = app->consoleDialog();
    MainCommands cmd;

    void saveAs(const std::string& fn)
    {
        cmd.current().markChanged();
        ASSERT_TRUE(cmd.SaveComp2(fn, SaveMode::Normal, true, false));
    }
};

TEST_F(StartupRunTest, TheFileNamedOnTheCommandLineWinsOverTheMostRecent)
{
    settings.Recent = { "/data/recent.ovdz" };
    settings.readMostRecent = true;
    EXPECT_EQ(startFile(settings, false), "/data/recent.ovdz");
    EXPECT_EQ(startFile(settings, true), "") << "a script opens nothing at start";
    settings.startNewCompetition = true;
    EXPECT_EQ(startFile(settings, false), "");
    settings.startcomp = "/data/named.TRFX";
    EXPECT_EQ(startFile(settings, false), "/data/named.TRFX");
    EXPECT_TRUE(isTrfName(settings.startcomp));
    EXPECT_TRUE(isTrfName("open.trf"));
    EXPECT_FALSE(isTrfName("open.trf.ovdz"));
    EXPECT_FALSE(isTrfName("/data.trf/open"));
}

TEST_F(StartupRunTest, TheAboutTextNamesTheSettingsFileAndSkipsEmptyLines)
{
    setText(TXT_ABOUT_LINE2, "Licensed to the club");
    EXPECT_EQ(aboutText("Ovrando 18.3.1", "/data/Ovrando.set"),
        (Args { "Ovrando 18.3.1", "", "Licensed to the club", "", "Configuration file: /data/Ovrando.set" }));
}

TEST_F(StartupRunTest, NothingChangedEndsWithoutAQuestionUnlessAskedToConfirm)
{
    EXPECT_TRUE(mayEndProgram(cmd.list(), false));
    EXPECT_EQ(dialog.lastMessage, "");
    dialog.setNextAnswer(Answer::No);
    EXPECT_FALSE(mayEndProgram(cmd.list(), true));
    EXPECT_EQ(dialog.lastMessage, "Exit program?");
    dialog.setNextAnswer(Answer::Yes);
    EXPECT_TRUE(mayEndProgram(cmd.list(), true));
}

TEST_F(StartupRunTest, AFailedSaveKeepsTheProgramRunning)
{
    writeBytes(path("plainfile"), "not a folder");
    saveAs(path("club.ovdz"));
    Competition& club = cmd.current();
    club.markChanged();
    club.filename = path("plainfile/club.ovdz");

    dialog.setNextAnswer(Answer::Save);
    EXPECT_FALSE(mayEndProgram(cmd.list(), false));
    EXPECT_NE(dialog.lastMessage.find("plainfile"), std::string::npos) << "the failure is shown";
    EXPECT_TRUE(club.changed());

    dialog.setNextAnswer(Answer::Cancel);
    EXPECT_FALSE(mayEndProgram(cmd.list(), false));
    dialog.setNextAnswer(Answer::Discard);
    EXPECT_TRUE(mayEndProgram(cmd.list(), false)) << "discarding ends without saving";

    club.filename = path("club.ovdz");
    dialog.setNextAnswer(Answer::Save);
    EXPECT_TRUE(mayEndProgram(cmd.list(), true)) << "no exit question after the save";
    EXPECT_FALSE(club.changed());
}

TEST_F(StartupRunTest, WithSeveralOpenAskEachStopsAtTheFirstCancel)
{
    writeBytes(path("plainfile"), "not a folder");
    saveAs(path("a.ovdz"));
    cmd.NewComp();
    saveAs(path("b.ovdz"));
    cmd.list().competition(0)->markChanged();
    cmd.list().competition(1)->markChanged();

    // The console answers each competition's own question with its default, Cancel.
    dialog.setNextAnswer(Answer::AskEach);
    EXPECT_FALSE(mayEndProgram(cmd.list(), false));
    EXPECT_TRUE(cmd.list().competition(0)->changed());

    cmd.list().competition(1)->filename = path("plainfile/b.ovdz");
    dialog.setNextAnswer(Answer::Save);
    EXPECT_FALSE(mayEndProgram(cmd.list(), false)) << "save all stops at the failed save";
    EXPECT_FALSE(cmd.list().competition(0)->changed());
    EXPECT_TRUE(cmd.list().competition(1)->changed());
}

} // namespace startup_test
