// Applying the default sets after a change of a deciding choice of the
// Competition tab: the competition's don't-warn-again answer decides, the
// question is asked only in state "ask", and the installed defaults file
// really sets the options of the pairing system chosen.

#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/settings.h"
#include "records/options_event.h"
#include "shell/competitiontab_defaults.h"
#include "tests/competition/competitionfixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace competitiontab_defaults_test {

// A message dialog that answers with a fixed button and a fixed state of the
// "Don't ask again" box, and counts the questions.
class AnsweringDialog : public TDialogForm
{
public:
    Answer result = Answer::No;
    bool tick = false;
    int asked = 0;
    std::string message;

protected:
    int showModal(DialogRequest& request) override
    {
        asked++;
        message = request.message;
        if (request.showDontAskAgain)
            request.dontAsk = tick;
        return int(result);
    }
};

struct TabDefaultsTest : CompetitionTest
{
    AnsweringDialog dialog;
    std::unique_ptr<Competition> comp;

    TabDefaultsTest()
    {
        app->installDialog(&dialog);
        settings.defaultdata = std::string(OVRANDO_INSTALL_DIR) + "/Defaults.dat";
    }
    ~TabDefaultsTest() override
    {
        app->installDialog(nullptr);
    }

    // A Swiss competition whose options differ from the installed Swiss set.
    Competition& swissAwayFromItsDefaults()
    {
        comp = std::make_unique<Competition>();
        comp->pairingsyst = SYSTEM_SWISS;
        comp->maxcoldif = 5;
        comp->maxsamecolor = 4;
        comp->rankingScores.winscore = 3;
        comp->markSaved();
        return *comp;
    }
    // The values of the installed Swiss set and the one it includes.
    bool swissDefaultsSet() const
    {
        return comp->maxcoldif == 2 && comp->maxsamecolor == 2 && comp->rankingScores.winscore == 1;
    }
    bool untouched() const
    {
        return comp->maxcoldif == 5 && comp->maxsamecolor == 4 && comp->rankingScores.winscore == 3;
    }
};

TEST_F(TabDefaultsTest, TheStoredAnswerDecidesAndATickedBoxKeepsIt)
{
    struct Case
    {
        const char* name;
        int state; // of check 2 before
        Answer answer;
        bool tick;
        bool applied;
        bool asked;
        int stateAfter;
    } const cases[] = {
        { "ask, yes", 0, Answer::Yes, false, true, true, 0 },
        { "ask, no", 0, Answer::No, false, false, true, 0 },
        { "ask, yes, don't ask again", 0, Answer::Yes, true, true, true, 2 },
        { "ask, no, don't ask again", 0, Answer::No, true, false, true, 1 },
        { "always", 2, Answer::No, false, true, false, 2 },
        { "never", 1, Answer::Yes, false, false, false, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Competition& comp = swissAwayFromItsDefaults();
        comp.warnChecks.checks[2] = c.state;
        dialog.result = c.answer;
        dialog.tick = c.tick;
        dialog.asked = 0;
        EXPECT_EQ(applyDefaults(comp, "PairingSystemSelect"), c.applied);
        EXPECT_EQ(dialog.asked, c.asked ? 1 : 0);
        EXPECT_EQ(comp.warnChecks.checks[2], c.stateAfter);
        EXPECT_EQ(comp.changed(), c.applied);
        EXPECT_TRUE(c.applied ? swissDefaultsSet() : untouched());
        if (c.asked) {
            EXPECT_EQ(dialog.message,
                "Ovrando can set a number of defaults which are often\r\nuseful for the new value that you just "
                "selected.\n"
                    + txt(TXT_ADJUST_QUESTION));
        }

        // The next change: a kept answer holds without a question, whatever
        // the user would now say.
        swissAwayFromItsDefaults().warnChecks.checks[2] = comp.warnChecks.checks[2];
        dialog.result = c.answer == Answer::Yes ? Answer::No : Answer::Yes;
        dialog.tick = false;
        dialog.asked = 0;
        const bool again = applyDefaults(*this->comp, "PairingSystemSelect");
        if (c.stateAfter == 0) {
            EXPECT_EQ(dialog.asked, 1);
            EXPECT_EQ(again, dialog.result == Answer::Yes);
        } else {
            EXPECT_EQ(dialog.asked, 0);
            EXPECT_EQ(again, c.stateAfter == 2);
        }
    }
}

TEST_F(TabDefaultsTest, OnlyTheSetsOfTheControlAndTheCurrentValueApply)
{
    // The installed round-robin set, chosen by the new pairing system.
    comp = std::make_unique<Competition>();
    comp->pairingsyst = SYSTEM_ROBIN;
    comp->rrmethod = 1;
    comp->addResultsToBergerTables = false;
    comp->maxcoldif = 5;
    comp->warnChecks.checks[2] = 2;
    EXPECT_TRUE(applyDefaults(*comp, "PairingSystemSelect"));
    EXPECT_EQ(comp->rrmethod, 0);
    EXPECT_TRUE(comp->addResultsToBergerTables);
    EXPECT_EQ(comp->maxcoldif, 5);

    // No installed set belongs to the score formula: the answer counts, the
    // options stay.
    Competition& swiss = swissAwayFromItsDefaults();
    swiss.warnChecks.checks[2] = 2;
    EXPECT_TRUE(applyDefaults(swiss, "ScoreFormula"));
    EXPECT_TRUE(untouched());
}

TEST_F(TabDefaultsTest, AChangeFromNoControlAsksNothing)
{
    Competition& comp = swissAwayFromItsDefaults();
    dialog.result = Answer::Yes;
    EXPECT_FALSE(applyDefaults(comp, ""));
    EXPECT_EQ(dialog.asked, 0);
    EXPECT_FALSE(comp.changed());
    EXPECT_TRUE(untouched());
}

} // namespace competitiontab_defaults_test
