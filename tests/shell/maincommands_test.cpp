// The file commands of the main window without a window: open and save round
// trips, the ".obk" backup that never risks the previous file, failed saves
// reported as failures (also by save all and close), the list limit, and the
// pairing command's automatic backup and the simulation.

#include "foundation/dialogform.h"
#include "foundation/settings.h"
#include "pairing/pairingdisplay.h"
#include "pairing/pairingprogress.h"
#include "records/game.h"
#include "records/options_event.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "shell/maincommands.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct MainCommandsTest : CompetitionTest
{
    TDialogForm& dialog = app->consoleDialog();
    MainCommands cmd;

    MainCommandsTest()
    {
        writeBytes(path("plainfile"), "not a folder");
    }

    Competition& comp()
    {
        return cmd.current();
    }
    // A Swiss group of n players with no rounds, selected.
    CompGroup& swissGroup(int n)
    {
        std::mt19937 rng(7);
        CompGroup& g = *comp().groups.front();
        generate::players(g, n, rng);
        g.tgtrounds = 3;
        comp().swissRtgAlg = DUTCH_OVRANDO15; // the built-in Dutch engine
        comp().selection.groupItem = 0;
        return g;
    }
    // The current competition saved under fn (a name it then knows).
    void saveAs(const std::string& fn, const std::string& name)
    {
        comp().name = name;
        comp().markChanged();
        ASSERT_TRUE(cmd.SaveComp2(fn, SaveMode::Normal, true, false));
    }
};

TEST_F(MainCommandsTest, SaveAndOpenRoundTrip)
{
    CompGroup& g = swissGroup(6);
    comp().name = "Club championship";
    const std::string fn = path("club.ovd");
    ASSERT_TRUE(cmd.SaveComp2(fn, SaveMode::Normal, true, true));
    EXPECT_EQ(comp().filename, fn);
    EXPECT_TRUE(comp().nameKnown);
    EXPECT_FALSE(comp().changed());
    EXPECT_EQ(settings.Recent.front(), fn);
    EXPECT_FALSE(fs::exists(path("club.obk"))) << "nothing to keep before the first save";
    ASSERT_EQ(g.nrplayers(), 6);

    ASSERT_TRUE(cmd.CloseComp());
    ASSERT_EQ(cmd.list().nrCompetitions(), 1);
    EXPECT_NE(comp().name, "Club championship");
    ASSERT_TRUE(cmd.OpenComp(fn, 4));
    // The empty never-saved competition took the file.
    ASSERT_EQ(cmd.list().nrCompetitions(), 1);
    EXPECT_EQ(comp().name, "Club championship");
    EXPECT_EQ(comp().groups.front()->nrplayers(), 6);
    EXPECT_EQ(comp().filename, fn);
    EXPECT_TRUE(comp().nameKnown);

    // Opening it again and declining the reload only selects it.
    cmd.NewComp();
    ASSERT_EQ(comp().index, 1);
    EXPECT_FALSE(cmd.OpenComp(fn, 4));
    EXPECT_EQ(comp().index, 0);
    EXPECT_EQ(cmd.list().nrCompetitions(), 2);
    EXPECT_FALSE(cmd.OpenComp(path("missing.ovd"), 4));
    EXPECT_EQ(dialog.lastMessage, path("missing.ovd") + " does not exist");
}

// A competition keeps its file by its full name: opened by a name relative
// to the current folder, it is found open by its full name, and the other
// way round, so the file is never read into a second competition.
TEST_F(MainCommandsTest, AnOpenFileIsFoundOpenByAnyOfItsNames)
{
    fs::create_directories(path("club"));
    const std::string fn = path("club/open.ovd");
    saveAs(fn, "Club");
    ASSERT_TRUE(cmd.CloseComp());
    const fs::path saved = fs::current_path();
    fs::current_path(path("club"));
    struct Case
    {
        std::string first, again;
    } cases[] = { { "open.ovd", fn }, { fn, "./open.ovd" }, { "../club/open.ovd", "open.ovd" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first + " then " + c.again);
        ASSERT_TRUE(cmd.OpenComp(c.first, 4));
        EXPECT_EQ(comp().filename, fn);
        cmd.NewComp();
        dialog.lastMessage.clear();
        EXPECT_FALSE(cmd.OpenComp(c.again, 4)) << "declining the reload only selects it";
        EXPECT_EQ(dialog.lastMessage, txt(TXT_ALREADY_OPEN_RELOAD));
        EXPECT_EQ(comp().index, 0);
        EXPECT_EQ(cmd.list().nrCompetitions(), 2);
        while (cmd.list().nrCompetitions() > 1)
            ASSERT_TRUE(cmd.CloseComp());
        ASSERT_TRUE(cmd.CloseComp());
    }
    // Saved under a name of its own folder, the file is kept by its full name too.
    saveAs("second.ovd", "Second");
    EXPECT_EQ(comp().filename, path("club/second.ovd"));
    EXPECT_GE(cmd.list().findFile(path("club/second.ovd")), 0);
    fs::current_path(saved);
    EXPECT_EQ(settings.Recent.front(), path("club/second.ovd"));
    EXPECT_EQ(settings.Recent.at(1), fn);
}

// A file that names no selected round (every file a script writes) opens on
// each group's last round; a round the file names stays selected.
TEST_F(MainCommandsTest, AFileThatNamesNoRoundOpensOnTheLastRound)
{
    generate::competition(comp(), 6, 3);
    CompGroup& named = *comp().groups[size_t(comp().addgroup())];
    std::mt19937 rng(5);
    generate::players(named, 4, rng);
    generate::rounds(named, 2, rng);
    comp().addgroup(); // no rounds at all
    for (const auto& g : comp().groups)
        g->actRound = -1;
    named.actRound = 0;
    saveAs(path("script.ovd"), "Written by a script");
    ASSERT_TRUE(cmd.CloseComp());

    ASSERT_TRUE(cmd.OpenComp(path("script.ovd"), 4));
    ASSERT_EQ(comp().nrgroups(), 3);
    EXPECT_EQ(comp().groups[0]->actRound, 2);
    EXPECT_EQ(comp().groups[1]->actRound, 0);
    EXPECT_EQ(comp().groups[2]->actRound, -1);
    ASSERT_NE(comp().selectedRound(), nullptr);
    EXPECT_EQ(comp().selectedRound(), comp().groups[0]->round(2));
    EXPECT_FALSE(comp().changed());
}

// Import settings takes the other file's settings into the current
// competition, never its players or its name; cancel or a missing file
// changes nothing.
TEST_F(MainCommandsTest, ImportSettingsTakesOnlyTheOtherFilesSettings)
{
    swissGroup(6);
    comp().pairingsyst = SYSTEM_ROBIN;
    const std::string source = path("source.ovd");
    saveAs(source, "Source");
    cmd.NewComp();
    CompGroup& g = swissGroup(3);
    comp().name = "Target";
    ASSERT_NE(comp().pairingsyst, SYSTEM_ROBIN);

    std::string chosen;
    int shown = 0;
    cmd.hooks.openDialog = [&](SaveDialogState& st) {
        ++shown;
        st.fileName = chosen;
        return !chosen.empty();
    };
    EXPECT_FALSE(cmd.importComp("", SaveMode::SettingsImport)) << "cancelled";
    EXPECT_NE(comp().pairingsyst, SYSTEM_ROBIN);
    chosen = path("missing.ovd");
    EXPECT_FALSE(cmd.importComp("", SaveMode::SettingsImport));
    EXPECT_EQ(dialog.lastMessage, chosen + " does not exist");
    chosen = source;
    ASSERT_TRUE(cmd.importComp("", SaveMode::SettingsImport));
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(comp().pairingsyst, SYSTEM_ROBIN);
    EXPECT_EQ(comp().name, "Target");
    EXPECT_EQ(comp().groups.front().get(), &g);
    EXPECT_EQ(g.nrplayers(), 3);
}

TEST_F(MainCommandsTest, ATrfFileOpensAsAnUnnamedCompetitionFile)
{
    settings.encResRep = 3; // UTF-8 without mark
    writeBytes(path("open.trf"),
        "012 Summer open\r\n"
        "001    1 m    Aaltje, Anna                      2100                             0.0    0     2 w 1\r\n"
        "001    2 m    Bakker, Bram                      2000                             0.0    0     1 b 0\r\n");
    ASSERT_TRUE(cmd.OpenComp(path("open.trf"), 4));
    ASSERT_EQ(cmd.list().nrCompetitions(), 1) << "the empty competition took the import";
    ASSERT_EQ(comp().nrgroups(), 1);
    EXPECT_EQ(comp().groups.front()->nrplayers(), 2);
    EXPECT_EQ(comp().filename, path("open.ovd"));
    EXPECT_FALSE(comp().nameKnown);
}

TEST_F(MainCommandsTest, ABackupFileOpensWithoutAName)
{
    saveAs(path("club.ovd"), "Club");
    fs::copy_file(path("club.ovd"), path("club.obk"));
    ASSERT_TRUE(cmd.OpenComp2(path("club.obk"), SaveMode::Normal, 0, -1));
    EXPECT_EQ(comp().name, "Club");
    EXPECT_FALSE(comp().nameKnown);
    // The save dialog offers the backup's name without its extension, as a
    // competition file.
    SaveDialogState offered;
    cmd.hooks.saveDialog = [&offered](SaveDialogState& s) {
        offered = s;
        return false;
    };
    // Save asks for a name, and without a dialog that is a cancel.
    comp().markChanged();
    EXPECT_FALSE(cmd.SaveComp(comp().filename, SaveMode::Normal, false));
    EXPECT_EQ(offered.fileName, "club");
    EXPECT_EQ(offered.initialDir, fs::path(path("club.obk")).parent_path().string());
    EXPECT_EQ(offered.filterIndex, 1);
}

TEST_F(MainCommandsTest, TheDialogsFollowAFileWithoutMakingItsFolder)
{
    // The folder of a file just read goes away (a stick pulled out) before
    // the dialogs follow the file: a name is no reason to make folders.
    fs::create_directory(path("stick"));
    const std::string fn = path("stick/club.ovd");
    saveAs(fn, "Club");
    bool pulled = false;
    cmd.hooks.activateComp = [this, &pulled](Competition& c) {
        if (c.name == "Club" && !pulled)
            fs::rename(path("stick"), path("pulled"));
        pulled = pulled || c.name == "Club";
    };
    ASSERT_TRUE(cmd.OpenComp2(fn, SaveMode::Normal, 0, -1));
    EXPECT_EQ(comp().filename, fn);
    EXPECT_TRUE(fs::exists(path("pulled/club.ovd")));
    EXPECT_FALSE(fs::exists(path("stick")));
}

TEST_F(MainCommandsTest, DecliningTheTemplateQuestionShowsTheSaveDialogAgain)
{
    std::vector<int> offeredFilters;
    cmd.hooks.saveDialog = [&](SaveDialogState& s) {
        offeredFilters.push_back(s.filterIndex);
        const bool first = offeredFilters.size() == 1;
        s.filterIndex = first ? 2 : 1;
        s.fileName = first ? path("t.otpl") : path("full.ovd");
        return true;
    };
    comp().markChanged();
    ASSERT_TRUE(cmd.SaveComp(comp().filename, SaveMode::Normal, true));
    EXPECT_EQ(offeredFilters, (std::vector<int> { 1, 1 }));
    EXPECT_EQ(dialog.lastMessage, "Only the parameters will be saved.\nAre you sure?");
    EXPECT_FALSE(fs::exists(path("t.otpl")));
    EXPECT_EQ(comp().filename, path("full.ovd"));
    EXPECT_TRUE(comp().nameKnown);
    EXPECT_FALSE(comp().changed());
}

TEST_F(MainCommandsTest, SavingKeepsThePreviousFileAsBackup)
{
    const std::string fn = path("club.ovdz");
    saveAs(fn, "First");
    const std::string first = readBytes(fn);
    writeBytes(path("club.obk"), "an older backup");
    comp().name = "Second";
    comp().markChanged();
    ASSERT_TRUE(cmd.SaveComp(fn, SaveMode::Normal, false));
    EXPECT_EQ(readBytes(path("club.obk")), first);
    EXPECT_NE(readBytes(fn), first);
    // No stray temporary files are left beside them.
    int files = 0;
    for (const auto& e : fs::directory_iterator(path("")))
        files += e.path().string().find("club") != std::string::npos;
    EXPECT_EQ(files, 2);

    // The backup of a compressed file opens like the file itself.
    ASSERT_TRUE(cmd.OpenComp(path("club.obk"), 4));
    EXPECT_EQ(comp().name, "First");
    EXPECT_FALSE(comp().nameKnown);
}

// The names in folder that begin with prefix, sorted.
std::vector<std::string> namesOf(const fs::path& folder, const std::string& prefix)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().rfind(prefix, 0) == 0)
            names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Saves killed on the way (writing, packing or making the backup) leave
// files named after their process beside the file, its backup and the
// packing's text; the next save removes them. A backup that already is a link
// of the file (a save killed after its backup) keeps no second link.
TEST_F(MainCommandsTest, TheNextSaveRemovesWhatKilledSavesLeft)
{
    generate::competition(comp(), 300, 3);
    const fs::path here = fs::path(path("club.ovd")).parent_path();
    const fs::path data = fs::path(settings.tmpfile).parent_path();
    for (const char* name : { "club.ovd", "club.ovdz" }) {
        SCOPED_TRACE(name);
        const std::string fn = path(name);
        saveAs(fn, "First");
        int strays = 0;
        for (int round = 0; round < 12; ++round) {
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                for (int n = 1; n < 100000; ++n) {
                    comp().name = "Save " + std::to_string(n);
                    comp().markChanged();
                    cmd.SaveComp2(fn, SaveMode::Normal, true, true);
                }
                _exit(0);
            }
            std::this_thread::sleep_for(std::chrono::microseconds(2000 + round * 7919 % 60000));
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            for (const std::string& n : namesOf(here, "club."))
                strays += n.find(".tmp") != std::string::npos || n.find(".lnk") != std::string::npos;
            strays += int(namesOf(data, "Ovrando.tmp.").size());
        }
        ASSERT_TRUE(cmd.SaveComp2(fn, SaveMode::Normal, true, true));
        std::vector<std::string> expected = { "club.obk", "club.ovd" };
        if (fs::exists(path("club.ovdz")))
            expected.push_back("club.ovdz");
        EXPECT_EQ(namesOf(here, "club."), expected) << strays << " strays seen after the kills";
        EXPECT_EQ(namesOf(data, "Ovrando.tmp"), std::vector<std::string> {});

        fs::remove(path("club.obk"));
        fs::create_hard_link(fn, path("club.obk"));
        ASSERT_TRUE(cmd.SaveComp2(fn, SaveMode::Normal, true, true));
        EXPECT_EQ(namesOf(here, "club."), expected);
        Competition back;
        ASSERT_TRUE(back.readcomp(fn, SaveMode::Normal));
        EXPECT_EQ(back.groups[0]->nrplayers(), 300);
    }
}

TEST_F(MainCommandsTest, AFailedSaveIsReportedAndLosesNothing)
{
    const std::string fn = path("club.ovdz");
    saveAs(fn, "First");
    const std::string first = readBytes(fn);
    comp().name = "Second";
    comp().markChanged();
    {
        // The text to pack cannot be written: the write fails after the backup.
        Restored<std::string> tmp(settings.tmpfile, path("plainfile/Ovrando.tmp"));
        EXPECT_FALSE(cmd.SaveComp(fn, SaveMode::Normal, false));
    }
    EXPECT_EQ(readBytes(fn), first) << "the previous file is intact";
    EXPECT_EQ(readBytes(path("club.obk")), first);
    EXPECT_TRUE(comp().changed());

    // A backup that cannot be made stops the save before anything is written.
    fs::remove(path("club.obk"));
    fs::create_directories(path("club.obk/inside"));
    EXPECT_FALSE(cmd.SaveComp(fn, SaveMode::Normal, false));
    EXPECT_NE(dialog.lastMessage.find("club.obk"), std::string::npos);
    EXPECT_EQ(readBytes(fn), first);

    // A name that cannot be a file: false, and the competition keeps its name.
    EXPECT_FALSE(cmd.SaveComp2(path("plainfile/x.ovd"), SaveMode::Normal, true, true));
    EXPECT_EQ(comp().filename, fn);
    EXPECT_TRUE(comp().changed());
}

TEST_F(MainCommandsTest, SaveAllAndCloseStopAtAFailedSave)
{
    saveAs(path("a.ovd"), "A");
    cmd.NewComp();
    saveAs(path("b.ovd"), "B");
    cmd.NewComp();
    saveAs(path("c.ovd"), "C");
    for (int i = 0; i < 3; ++i)
        cmd.list().competition(i)->markChanged();
    cmd.list().competition(1)->filename = path("plainfile/b.ovd");
    const std::string cBefore = readBytes(path("c.ovd"));
    cmd.list().competition(2)->name = "C changed";

    EXPECT_FALSE(cmd.SaveAllDirty());
    EXPECT_FALSE(cmd.list().competition(0)->changed());
    EXPECT_TRUE(cmd.list().competition(1)->changed());
    EXPECT_TRUE(cmd.list().competition(2)->changed()) << "nothing is saved after the failure";
    EXPECT_EQ(readBytes(path("c.ovd")), cBefore);
    EXPECT_EQ(comp().index, 2) << "the current competition is selected again";

    // Close with Save: the failed save keeps the competition open.
    cmd.selectComp(*cmd.list().competition(1));
    dialog.setNextAnswer(Answer::Save);
    EXPECT_FALSE(cmd.CloseComp());
    EXPECT_EQ(cmd.list().nrCompetitions(), 3);
    // Discard lets it go; the competition at its place becomes current.
    dialog.setNextAnswer(Answer::Discard);
    EXPECT_TRUE(cmd.CloseComp());
    ASSERT_EQ(cmd.list().nrCompetitions(), 2);
    EXPECT_EQ(comp().name, "C changed");
    EXPECT_EQ(comp().index, 1);
}

TEST_F(MainCommandsTest, TheListHoldsEightAndClosingTheLastLeavesAnEmptyOne)
{
    for (int i = 0; i < 8; ++i) {
        if (i > 0)
            cmd.NewComp();
        saveAs(path("c" + std::to_string(i) + ".ovd"), "C" + std::to_string(i));
    }
    ASSERT_TRUE(cmd.list().isFull());
    cmd.NewComp();
    EXPECT_EQ(dialog.lastMessage, "No more space for extra competition");
    EXPECT_EQ(cmd.list().nrCompetitions(), 8);
    EXPECT_EQ(comp().name, "C7");

    cmd.selectComp(*cmd.list().competition(3));
    EXPECT_EQ(theCompetition, cmd.list().competition(3));
    EXPECT_EQ(comp().name, "C3");
    ASSERT_TRUE(cmd.CloseComp());
    EXPECT_EQ(comp().name, "C4") << "the competition at the same place";
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(cmd.CloseComp());
    EXPECT_EQ(comp().name, "C2") << "the last one when the place is past the end";
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(cmd.CloseComp());
    EXPECT_EQ(cmd.list().nrCompetitions(), 1);
    EXPECT_FALSE(comp().nameKnown);
    EXPECT_EQ(cmd.list().findFile(path("c2.ovd")), -1);
}

// A new competition opens on its one group, as a file opens on the group it
// was saved with: the players and rounds pages have a group to work on.
TEST_F(MainCommandsTest, EveryNewCompetitionHasItsGroupSelected)
{
    auto expectGroupSelected = [this](const char* when) {
        SCOPED_TRACE(when);
        ASSERT_EQ(comp().nrgroups(), 1);
        EXPECT_EQ(comp().selectedGroup(), comp().groups.front().get());
        EXPECT_EQ(comp().activeGroup(), comp().groups.front().get());
        EXPECT_EQ(comp().actGroup, 0);
    };
    expectGroupSelected("at the start");
    cmd.NewComp();
    expectGroupSelected("the unsaved one taken again");
    saveAs(path("first.ovd"), "First");
    cmd.NewComp();
    ASSERT_EQ(cmd.list().nrCompetitions(), 2);
    expectGroupSelected("a new one beside it");
    ASSERT_TRUE(cmd.CloseComp());
    ASSERT_TRUE(cmd.CloseComp());
    expectGroupSelected("the new one after the last was closed");
    settings.OneCompOpenAtStart = true;
    saveAs(path("second.ovd"), "Second");
    cmd.NewComp();
    expectGroupSelected("in place of the only one");
}

// Every competition the program makes is served by the pairing: without it
// the Scheveningen boards (and the colour optimisation) of its rounds would
// silently do nothing.
TEST_F(MainCommandsTest, EveryCompetitionTheProgramMakesGetsItsScheveningenBoards)
{
    const auto boards = [](Competition& c) {
        c.scheveningenSize = 4;
        CompGroup& g = *c.groups.front();
        const int first = g.nrplayers();
        for (int t = 0; t < 2; ++t) {
            Player& team = *g.players[size_t(g.addplayer(false))];
            for (int m = 0; m < 4; ++m)
                team.addIndividual();
        }
        Plround& r = *g.rounds[size_t(g.addround(false))];
        Game& match = *r.games[size_t(r.addgame())];
        match.whitenr = first;
        match.blacknr = first + 1;
        return r.generateScheveningen() ? match.nrBoards() : 0;
    };
    EXPECT_EQ(boards(comp()), 16) << "the first competition";
    saveAs(path("a.ovd"), "A");
    cmd.NewComp();
    EXPECT_EQ(boards(comp()), 16) << "a new one";
    fs::copy_file(path("a.ovd"), path("b.ovd"));
    ASSERT_TRUE(cmd.OpenComp(path("b.ovd"), 4));
    EXPECT_EQ(comp().filename, path("b.ovd"));
    EXPECT_EQ(boards(comp()), 16) << "an opened one";
    const std::unique_ptr<Competition> copy = comp().duplicate();
    ASSERT_TRUE(copy);
    EXPECT_EQ(boards(*copy), 16) << "the working copy of a verification";
}

// Runs the pairing at once and looks at the disk while it runs.
struct WatchingProgress : PairingProgress
{
    struct Display : PairingDisplay
    {
        void updatePairingProgress(const Pairings&) override
        {
        }
        bool cancelled() const override
        {
            return false;
        }
    } shown;
    std::string watched;
    bool existed = false;
    PairingDisplay& display() override
    {
        return shown;
    }
    void runModal(CompGroup&, Pairings&, int, const std::function<void()>& pairing) override
    {
        existed = fs::exists(watched);
        pairing();
    }
};

TEST_F(MainCommandsTest, TheAutomaticBackupOfAnUnnamedCompetitionLivesInTheDataFolderDuringThePairing)
{
    CompGroup& g = swissGroup(8);
    g.addround(true);
    comp().selection.roundItem = 0;
    comp().filename = "NewComp.ovd"; // a relative name must not decide where files go
    WatchingProgress progress;
    progress.watched = fs::path(settings.datadir) / "NewComp.oab";
    cmd.hooks.progress = &progress;
    EXPECT_EQ(MainCommands::automaticBackupName(comp()), progress.watched);

    ASSERT_TRUE(cmd.GenerateGames());
    EXPECT_TRUE(progress.existed);
    EXPECT_FALSE(fs::exists(progress.watched));
    EXPECT_EQ(g.round(0)->nrgames(), 4);
    EXPECT_TRUE(comp().changed());
    EXPECT_FALSE(comp().nameKnown) << "the backup does not name the competition";

    // Named: beside the competition file. In script mode the default No
    // refuses to pair the round again.
    comp().filename = path("club.ovdz");
    comp().nameKnown = true;
    EXPECT_EQ(MainCommands::automaticBackupName(comp()), path("club.oab"));
    EXPECT_FALSE(cmd.GenerateGames());
    EXPECT_EQ(dialog.lastMessage, "This round has already been generated!\nDo you want to generate again?");
}

// The default Dutch engine, JaVaFo 2, is an outside program: where it is not
// installed a new competition pairs with the built-in engine of the same
// rules, and its first round is paired as it stands.
TEST_F(MainCommandsTest, ANewCompetitionPairsItsFirstRoundWithWhatIsInstalled)
{
    ASSERT_TRUE(fs::exists(settings.javafo2dflt) == false) << settings.javafo2dflt;
    EXPECT_EQ(comp().swissRtgAlg, DUTCH_OVRANDO17);
    std::mt19937 rng(7);
    CompGroup& g = *comp().groups.front();
    generate::players(g, 8, rng);
    g.addround(true);
    comp().selection.roundItem = 0;
    dialog.lastMessage.clear();
    ASSERT_TRUE(cmd.GenerateGames()) << dialog.lastMessage;
    EXPECT_EQ(g.round(0)->nrgames(), 4);

    // With the archive and a Java runtime where the settings say, a new
    // competition keeps the default.
    writeBytes(path("javafo22.jar"), "jar");
    writeBytes(path("java"), "#!/bin/sh\n");
    settings.javafo2 = path("javafo22.jar");
    settings.javapath = path("java");
    saveAs(path("first.ovd"), "First");
    cmd.NewComp();
    ASSERT_EQ(cmd.list().nrCompetitions(), 2);
    EXPECT_EQ(comp().swissRtgAlg, DUTCH_JAVAFO2);
}

TEST_F(MainCommandsTest, SimulatingAGroupPairsAndFinishesEveryPlannedRound)
{
    CompGroup& g = swissGroup(9);
    cmd.simulateResults(1, false, 2);
    ASSERT_EQ(g.nrrounds(), 3);
    for (int rd = 0; rd < 3; ++rd) {
        SCOPED_TRACE(rd);
        EXPECT_EQ(g.round(rd)->nrgames(), 4);
        for (const auto& game : g.round(rd)->games)
            EXPECT_NE(game->reslt, RES_NONE);
        EXPECT_EQ(g.round(rd)->period, rd / 2);
    }
    EXPECT_EQ(comp().nrperiods(), 2);
    EXPECT_TRUE(comp().changed());

    // One round: results again for every game of the selected round.
    g.round(1)->clearResult();
    comp().selection.roundItem = 1;
    cmd.simulateResults(2, false, 0);
    for (const auto& game : g.round(1)->games)
        EXPECT_NE(game->reslt, RES_NONE);
}

TEST_F(MainCommandsTest, SimulationStopsAtTheRoundThatCannotBePairedAndTakesItOut)
{
    // Four players run out of opponents long before round 6.
    CompGroup& g = swissGroup(4);
    g.tgtrounds = 6;
    const int stoppedAt = cmd.simulateResults(1, false, 0);
    ASSERT_GE(stoppedAt, 2);
    ASSERT_LT(stoppedAt, 6);
    EXPECT_EQ(g.nrrounds(), stoppedAt);
    for (int rd = 0; rd < g.nrrounds(); ++rd)
        EXPECT_EQ(g.round(rd)->nrgames(), 2) << rd;
    EXPECT_EQ(cmd.simulateResults(2, false, 0), -1);
}

TEST_F(MainCommandsTest, SimulatedRoundsGetRandomAbsencesByTheRates)
{
    CompGroup& g = swissGroup(4);
    comp().fullPointByeRate = 1.0; // everyone draws a win bye
    cmd.simulateResults(1, false, 0);
    ASSERT_EQ(g.nrrounds(), 3);
    for (int rd = 0; rd < 3; ++rd) {
        EXPECT_EQ(g.round(rd)->nrgames(), 0);
        EXPECT_EQ(g.round(rd)->calcAbsAmount({ 9 }), 4);
    }
}

// A withdrawn player and random byes in a simulated round robin: the
// schedule stands, the games of those who sit a round out are forfeits
// (never simulated as played), and every player has one scored entry a
// round, which the round check and the standings agree on.
TEST_F(MainCommandsTest, ASimulatedRoundRobinScoresEveryPlayerOnceARound)
{
    CompGroup& g = swissGroup(8);
    comp().pairingsyst = SYSTEM_ROBIN;
    g.tgtrounds = 7;
    const int withdrawn = 2;
    g.player(withdrawn)->defaultstatus = PDS_NO_MEMBER;
    comp().halfPointByeRate = 0.1;
    comp().fullPointByeRate = 0.1;
    ASSERT_EQ(cmd.simulateResults(1, false, 0), -1);
    ASSERT_EQ(g.nrrounds(), 7);
    EXPECT_TRUE(g.compok(0, 6, RoundCheck { 1, 2 }));
    // Results are simulated without forfeits: any other forfeit is a random bye's.
    ASSERT_EQ(comp().forfeitRate, 0);
    int byForfeit = 0;
    for (int rd = 0; rd < 7; ++rd) {
        SCOPED_TRACE(rd);
        const Plround& r = *g.round(rd);
        EXPECT_EQ(r.nrgames(), 4);
        for (const auto& game : r.games) {
            const bool away = game->whitenr == withdrawn || game->blacknr == withdrawn;
            if (away) {
                EXPECT_TRUE(game->isForfeit()) << game->reslt;
                EXPECT_EQ(game->whitenr == withdrawn ? game->plainWhiteScore() : game->plainBlackScore(), 0);
            } else if (game->isForfeit()) {
                ++byForfeit;
            }
        }
        for (const auto& p : g.players)
            EXPECT_EQ(r.countgames(p->index) + r.countabs(p->index), 1) << p->displayName();
    }
    EXPECT_GT(byForfeit, 0) << "no random bye met a scheduled game";
    // With an even number of players each round is one game for everyone,
    // and the score is what the games gave.
    g.calcranking(6, {}, comp().mainorder, -1);
    for (const auto& p : g.players) {
        EXPECT_EQ(p->wins + p->draws + p->losses, 7) << p->displayName();
        EXPECT_DOUBLE_EQ(p->score, p->wins + 0.5 * p->draws) << p->displayName();
    }
    EXPECT_EQ(g.player(withdrawn)->score, 0);
}

} // namespace
