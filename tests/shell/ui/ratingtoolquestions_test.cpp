// Tools > Group tools: the three rating tools that overwrite every player's
// ratings ask first, naming what they overwrite, with No as the default: No
// leaves every rating as it was, Yes changes them and says it is done.

#include "competition/compgroup.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "records/player.h"
#include "records/plround.h"
#include "shell/maincommands.h"
#include "shell/ui/mainwindow.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"
#include "tests/qtapplication.h"

#include <QAction>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ratingtoolquestions_test {

// Triggers three menu actions of a main window twice each and compares the ratings of the group's
// players before and after. The constructor generates a competition through the window's own
// commands, spreads the alternative ratings and selects a group and a round. The test triggers an
// action with no answer queued, checks the recorded question, then queues a Yes and triggers it
// again. All cases share one competition, so each starts from the ratings the previous one left.
struct RatingToolQuestionsTest : CompetitionTest
{
    // Declared ahead of window: members are built in this order, and a QWidget needs a
    // QApplication that already exists.
    QApplication& qt = testApplication();
    TDialogForm& dialog = app->consoleDialog();
    MainWindow window;

    RatingToolQuestionsTest()
    {
        Competition& c = window.commands().current();
        generate::competition(c, 6, 3, 5);
        CompGroup& g = group();
        g.groupName = "Masters";
        for (int i = 0; i < g.nrplayers(); ++i)
            g.player(i)->altrating = 1500 + 10 * i;
        window.commands().selectGroup(0);
        // Rounds are numbered from 0 here, so 1 is the round the questions call "Round 2".
        window.commands().selectround(1);
        window.commands().refresh(RefreshMode::Full);
    }
    CompGroup& group()
    {
        return *window.commands().current().groups.front();
    }
    // Holds both ratings of each player side by side, 12 values for 6 players, so an exchange of
    // the two shows up just as a copy does.
    std::vector<int> ratings()
    {
        std::vector<int> all;
        for (int i = 0; i < group().nrplayers(); ++i) {
            all.push_back(group().player(i)->initrating);
            all.push_back(group().player(i)->altrating);
        }
        return all;
    }
};

TEST_F(RatingToolQuestionsTest, EachToolAsksFirstAndNoKeepsTheRatings)
{
    const struct
    {
        const char* item;
        std::vector<std::string> named; // what the question says
    } cases[] = {
        { "CopyTPRtoRating", { "Masters", "performance rating", "Round 2", "lost" } },
        { "CopyActualToRating", { "Masters", "actual rating", "Round 2", "lost" } },
        { "ExchInitAndAltRtg", { "Masters", "alternative rating", "change places" } },
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.item);
        QAction* item = window.findChild<QAction*>(k.item);
        ASSERT_TRUE(item);
        ASSERT_TRUE(item->isEnabled());
        Competition& c = window.commands().current();
        const std::vector<int> before = ratings();
        // Clears the change mark left by the previous case's Yes, so that changed() below speaks
        // for this trigger alone.
        c.markSaved();
        dialog.lastMessage.clear();
        item->trigger(); // the question's default: No
        for (const std::string& part : k.named)
            EXPECT_NE(dialog.lastMessage.find(part), std::string::npos) << dialog.lastMessage;
        EXPECT_EQ(ratings(), before);
        EXPECT_FALSE(c.changed());

        dialog.setNextAnswer(Answer::Yes);
        item->trigger();
        // None left means the tool did ask and took the Yes, rather than changing the ratings
        // unasked.
        EXPECT_EQ(dialog.pendingAnswers(), 0u);
        EXPECT_NE(ratings(), before);
        EXPECT_TRUE(c.changed());
        EXPECT_EQ(dialog.lastMessage, txt(TXT_PROCESS_READY));
    }
}

} // namespace ratingtoolquestions_test
