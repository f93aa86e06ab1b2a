// The main window's commands that open the pairing explanation and the
// player exchange: what each hands its window (the selected group and
// round, the pair of the games list's active game), when nothing opens,
// the refresh after an exchange, and the notice while a window is missing.

#include "competition/compgroup.h"
#include "records/game.h"
#include "records/plround.h"
#include "shell/commandtable.h"
#include "shell/maincommands.h"
#include "shell/mainwindowform.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace pairingwindowcommands_test {

// What a window was opened on: the group's index, the round and the pair.
struct Opened
{
    // A pair of -1 and -1 stands for a window opened without a particular game.
    int group, round, pl1, pl2;
    bool operator==(const Opened&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so a failed comparison prints, for example,
// "0/1: -1, -1" for group 0, round 1 and no pair.
void PrintTo(const Opened& o, std::ostream* os)
{
    *os << o.group << "/" << o.round << ": " << o.pl1 << ", " << o.pl2;
}

struct PairingWindowCommandsTest : CompetitionTest
{
    TDialogForm& dialog = app->consoleDialog();
    // Must stay declared before form, which is constructed from it.
    MainCommands cmd;
    MainWindowForm form { cmd };
    std::vector<RefreshMode> refreshes;
    std::vector<Opened> explained;
    std::vector<Opened> exchanged;

    // Six players, two rounds, group 0 and round 1 selected.
    PairingWindowCommandsTest()
    {
        generate::competition(comp(), 6, 2);
        comp().selection.groupItem = 0;
        comp().selection.roundItem = comp().selection.roundRow = 1;
        // Installed for every test, unlike the window hooks, so an unexpected refresh is recorded
        // too.
        cmd.hooks.refresh = [this](RefreshMode mode) { refreshes.push_back(mode); };
    }
    Competition& comp()
    {
        return cmd.current();
    }
    // Kept out of the constructor so that a test can also run the commands with no window hooks
    // set.
    void installWindows()
    {
        cmd.hooks.explanationWindow = [this](Competition& c, CompGroup& g, int rd, int p1, int p2) {
            EXPECT_EQ(&c, &comp());
            explained.push_back({ g.index, rd, p1, p2 });
        };
        cmd.hooks.swapPairingWindow = [this](Competition& c, CompGroup& g, int rd) {
            EXPECT_EQ(&c, &comp());
            // The exchange hook receives no players, so -1 fills both places to keep the records
            // comparable.
            exchanged.push_back({ g.index, rd, -1, -1 });
            // Runs while the window is open, so a refresh sent too early fails here. A test that
            // exchanges twice must clear refreshes in between.
            EXPECT_TRUE(refreshes.empty()) << "the refresh follows the window";
        };
    }
};

TEST_F(PairingWindowCommandsTest, WithoutTheirWindowsTheCommandsAreNotAvailable)
{
    for (const char* control : { "ExplainPairing1", "PPExplain", "ExchangePlayerPairings" }) {
        dialog.lastMessage.clear();
        // The command counts as handled even though it can only show the notice.
        ASSERT_TRUE(form.dispatch(control));
        std::string caption = findControl(control)->caption;
        // The notice quotes the caption without its accelerator marks, so they are removed before
        // comparing.
        std::erase(caption, '&');
        EXPECT_EQ(dialog.lastMessage, "\"" + caption + "\" is not available yet.") << control;
    }
}

TEST_F(PairingWindowCommandsTest, ExplanationOpensOnTheSelectedRoundOrTheActiveGame)
{
    installWindows();
    ASSERT_TRUE(form.dispatch("ExplainPairing1"));
    // Row 1 is the second listed game; its white and black numbers are the pair the second opening
    // must carry, while the round's own command passes none.
    const Game& second = *comp().selectedRound()->listedGame(1);
    comp().selection.gameRow = 1;
    ASSERT_TRUE(form.dispatch("PPExplain"));
    EXPECT_EQ(explained, (std::vector<Opened> { { 0, 1, -1, -1 }, { 0, 1, second.whitenr, second.blacknr } }));

    explained.clear();
    // PPExplain needs an active game and ExplainPairing1 a selected round. Each is taken away in
    // turn, and the command then does nothing and shows no message.
    comp().selection.gameRow = -1;
    ASSERT_TRUE(form.dispatch("PPExplain"));
    comp().selection.roundItem = -1;
    ASSERT_TRUE(form.dispatch("ExplainPairing1"));
    EXPECT_TRUE(explained.empty()) << "no game, then no round";
    EXPECT_EQ(dialog.lastMessage, "");
}

TEST_F(PairingWindowCommandsTest, ExchangeOpensOnAGroupWithPlayersAndRefreshesAfter)
{
    installWindows();
    ASSERT_TRUE(form.dispatch("ExchangePlayerPairings"));
    EXPECT_EQ(exchanged, (std::vector<Opened> { { 0, 1, -1, -1 } }));
    // Exactly one refresh, limited to the visible list.
    EXPECT_EQ(refreshes, std::vector<RefreshMode> { RefreshMode::VisibleList });

    exchanged.clear();
    refreshes.clear();
    CompGroup& empty = *comp().groups[size_t(comp().addgroup())];
    // The new group gets a round, so the lack of players is what keeps the window shut.
    generate::addRound(empty);
    comp().selection.groupItem = empty.index;
    comp().selection.roundItem = 0;
    ASSERT_TRUE(form.dispatch("ExchangePlayerPairings"));
    EXPECT_TRUE(exchanged.empty());
    // With no window opened there is nothing to refresh, although dispatch still reports the
    // command as handled.
    EXPECT_TRUE(refreshes.empty());
}

} // namespace pairingwindowcommands_test
