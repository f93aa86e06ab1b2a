// The main window's group statistics and pairing verification commands: the
// statistics of the selected round in the information window, and the
// verification report written to the file the user picks.

#include "competition/compgroup.h"
#include "foundation/infoform.h"
#include "pairing/pairingdisplay.h"
#include "pairing/pairingprogress.h"
#include "records/plround.h"
#include "shell/maincommands.h"
#include "shell/mainwindowform.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"
#include "tests/reports/reportfixture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace groupreportcommands_test {

// Pairs at once and keeps the rounds it paired.
struct CountingProgress : PairingProgress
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
    std::vector<int> rounds;
    PairingDisplay& display() override
    {
        return shown;
    }
    void runModal(CompGroup&, Pairings&, int rd, const std::function<void()>& pairing) override
    {
        rounds.push_back(rd);
        pairing();
    }
};

struct GroupReportCommands : CompetitionTest
{
    MainCommands cmd;
    RecordingFrontEnd frontEnd; // saves every report under saveAs
    MainWindowForm form { cmd, &frontEnd };

    Competition& comp()
    {
        return cmd.current();
    }
    CompGroup& group()
    {
        return *comp().groups.front();
    }
    // A Swiss group of n players with `rounds` rounds paired by the built-in
    // Dutch engine and played; the last round selected.
    CompGroup& playedSwissGroup(int n, int rounds)
    {
        std::mt19937 rng(5);
        generate::players(group(), n, rng);
        group().tgtrounds = rounds + 2;
        comp().swissRtgAlg = DUTCH_OVRANDO15;
        comp().selection.groupItem = 0;
        for (int rd = 0; rd < rounds; ++rd) {
            group().addround(true);
            comp().selection.roundItem = rd;
            EXPECT_TRUE(cmd.GenerateGames());
            cmd.simulateResults(2, false, 0);
        }
        return group();
    }
};

TEST_F(GroupReportCommands, StatisticsOfTheSelectedRoundInTheInformationWindow)
{
    CompGroup& g = playedSwissGroup(6, 2);
    const int shown = InfoForm->displays;
    comp().selection.roundItem = 0;
    ASSERT_TRUE(form.dispatch("StatisticsBtn"));
    EXPECT_EQ(InfoForm->displays, shown + 1);
    EXPECT_EQ(InfoForm->caption, "Statistics");
    ASSERT_EQ(InfoForm->lines.size(), 22u);
    EXPECT_EQ(InfoForm->lines[1], "Group: " + g.groupName);
    EXPECT_EQ(InfoForm->lines[3], "Total games played: 3") << "round 1 only";

    // Without a selected round there is nothing to show.
    comp().selection.roundItem = -1;
    ASSERT_TRUE(form.dispatch("PPStatistics"));
    EXPECT_EQ(InfoForm->displays, shown + 1);
}

TEST_F(GroupReportCommands, VerificationAgainstTheOwnEngineAgreesInTheReportFile)
{
    CompGroup& g = playedSwissGroup(8, 2);
    CountingProgress progress;
    cmd.hooks.progress = &progress;
    std::vector<RefreshMode> refreshes;
    cmd.hooks.refresh = [&refreshes](RefreshMode mode) { refreshes.push_back(mode); };
    const size_t games = g.round(0)->nrgames() + g.round(1)->nrgames();
    progress.rounds.clear();

    frontEnd.saveAs = path("verify.txt");
    ASSERT_TRUE(form.dispatch("RunVerifyNative"));
    ASSERT_EQ(frontEnd.saveDialogs.size(), 1u);
    EXPECT_TRUE(frontEnd.saveDialogs[0].fileName.starts_with("TestVerify")) << frontEnd.saveDialogs[0].fileName;
    EXPECT_EQ(progress.rounds, std::vector<int>({ 0, 1 })) << "every round re-paired under the window's progress";
    std::string text = ReportTest::readFile(frontEnd.saveAs);
    std::erase(text, '\r');
    // Each round by its name and no game that one pairing has and the other
    // lacks.
    EXPECT_NE(text.find(g.round(0)->roundName() + "\n" + g.round(1)->roundName() + "\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("Ovrando"), std::string::npos) << text;
    EXPECT_EQ(text.find("Existing"), std::string::npos) << text;
    EXPECT_EQ(refreshes, std::vector<RefreshMode>({ RefreshMode::Full }));
    // The user's competition is as it was.
    EXPECT_EQ(g.nrrounds(), 2);
    EXPECT_EQ(size_t(g.round(0)->nrgames() + g.round(1)->nrgames()), games);

    // A cancelled save dialog writes nothing and still refreshes.
    frontEnd.saveOk = false;
    ASSERT_TRUE(form.dispatch("RunVerifyNative"));
    EXPECT_EQ(refreshes, std::vector<RefreshMode>({ RefreshMode::Full, RefreshMode::Full }));
}

} // namespace groupreportcommands_test
