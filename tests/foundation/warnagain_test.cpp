#include "foundation/dialogform.h"
#include "foundation/settings.h"
#include "foundation/warnagain.h"
#include "tests/foundation/testapp.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

// A message dialog that answers every question with a fixed button and a
// fixed state of the "Don't ask again" box, and counts the questions.
class AnsweringDialog : public TDialogForm
{
public:
    Answer result = Answer::No;
    bool tick = false;
    int asked = 0;

protected:
    int showModal(DialogRequest& request) override
    {
        asked++;
        if (request.showDontAskAgain)
            request.dontAsk = tick;
        return int(result);
    }
};

struct WarnAgainTest : AppTest
{
    AnsweringDialog dialog;
    WarnAgainTest()
    {
        app->installDialog(&dialog);
    }
    ~WarnAgainTest() override
    {
        app->installDialog(nullptr);
    }
    WarnAgain w { 5 };
    bool condition = true;
    int fixes = 0;

    void SetUp() override
    {
        w.checkfn = [this](int i, bool) { return i == 1 && condition; };
        w.msgfn = [](int i) { return "Check " + std::to_string(i) + " holds."; };
        w.fixfn = [this](int) { fixes++; };
    }
};

TEST_F(WarnAgainTest, TextFormFillsStatesInOrderAndKeepsTheRest)
{
    struct Case
    {
        std::string text;
        std::vector<int> before;
        std::vector<int> after;
    } cases[] = {
        { "2~x~1", { 0, 0, 0, 2, 1 }, { 2, 0, 1, 2, 1 } },
        { "", { 1, 2, 2, 2, 2 }, { 0, 2, 2, 2, 2 } },
        { "1~2~1~2~1~2~2", { 0, 0, 0, 0, 0 }, { 1, 2, 1, 2, 1 } },
        { "0~~2", { 1, 1, 1, 1, 1 }, { 0, 0, 2, 1, 1 } },
    };
    for (const Case& c : cases) {
        w.checks = c.before;
        w.readFromString(c.text);
        EXPECT_EQ(w.checks, c.after) << c.text;
    }
    w.checks = { 0, 0, 2, 0, 1 };
    EXPECT_EQ(w.writeToString(), "0~0~2~0~1");
}

TEST_F(WarnAgainTest, AnswersAndTheirRememberedStates)
{
    struct Case
    {
        int state;
        Answer answer;
        bool tick;
        bool result;
        int fixes;
        int asked;
        int stateAfter;
    } cases[] = {
        { 0, Answer::Yes, false, true, 1, 1, 0 }, // asked again next time
        { 0, Answer::No, false, false, 0, 1, 0 }, { 0, Answer::Yes, true, true, 1, 1, 2 }, // yes for good
        { 0, Answer::No, true, false, 0, 1, 1 }, // no for good
        { 1, Answer::Yes, false, false, 0, 0, 1 }, // never: ignored without a question
        { 2, Answer::No, false, true, 1, 0, 2 }, // always: fixed without a question
    };
    for (const Case& c : cases) {
        w.checks[1] = c.state;
        dialog.result = c.answer;
        dialog.tick = c.tick;
        dialog.asked = 0;
        fixes = 0;
        EXPECT_EQ(w.check(1, false), c.result) << c.state << "/" << int(c.answer);
        EXPECT_EQ(fixes, c.fixes);
        EXPECT_EQ(dialog.asked, c.asked);
        EXPECT_EQ(w.checks[1], c.stateAfter);
    }
    EXPECT_EQ(dialog.lastMessage, "Check 1 holds.\nDo you want Ovrando to adjust it?");
}

TEST_F(WarnAgainTest, NoConditionNoQuestion)
{
    condition = false;
    w.checks[1] = 2;
    EXPECT_FALSE(w.check(1, true));
    EXPECT_EQ(fixes, 0);
    WarnAgain bare(3); // no callbacks: nothing ever holds
    EXPECT_FALSE(bare.check(0, false));
    EXPECT_EQ(bare.checkAll(), 0);
    EXPECT_EQ(dialog.asked, 0);
}

TEST_F(WarnAgainTest, ConsoleAnswersNoAndKeepsAsking)
{
    app->installDialog(nullptr); // the console form: no window to answer
    EXPECT_FALSE(w.check(1, false));
    EXPECT_EQ(w.checks[1], 0);
    EXPECT_NE(console.str().find("Check 1 holds."), std::string::npos) << console.str();
}

TEST_F(WarnAgainTest, CheckAllCountsTheFixes)
{
    w.checkfn = [](int i, bool routine) { return routine && i != 2; };
    w.checks = { 2, 1, 2, 2, 0 };
    dialog.result = Answer::Yes;
    EXPECT_EQ(w.checkAll(), 3); // 0 and 3 always, 4 answered yes; 1 never; 2 does not hold
    EXPECT_EQ(fixes, 3);
    EXPECT_EQ(dialog.asked, 1);
}

// The settings' own set: only check 0 can fire, on an old TRF version, also
// in a copy of the settings, which checks its own fields.
TEST_F(WarnAgainTest, SettingsCheckTheTrfVersion)
{
    Settings s;
    s.warnchecks.checks[0] = 2;
    EXPECT_EQ(s.warnchecks.checkAll(), 0);
    s.trfVersion = 1;
    Settings copy = s;
    EXPECT_EQ(copy.warnchecks.checkAll(), 1);
    EXPECT_EQ(copy.trfVersion, 2);
    EXPECT_EQ(s.trfVersion, 1);
    s.warnchecks.checks[0] = 0;
    dialog.result = Answer::No;
    EXPECT_FALSE(s.warnchecks.check(0, true));
    EXPECT_EQ(dialog.lastMessage, "Ovrando is configured to use an old TRF format.\nDo you want Ovrando to adjust it?");
    s = copy;
    EXPECT_EQ(s.warnchecks.checks[0], 2);
    s.trfVersion = 3;
    EXPECT_EQ(s.warnchecks.checkAll(), 1); // s's own TRF version, not the copy's
    EXPECT_EQ(s.trfVersion, 2);
}

} // namespace
