#include "foundation/defaulttexts.h"
#include "pairing/pairingprogress.h"
#include "pairing/pairingrun.h"
#include "shell/pairingprogressform.h"
#include "tests/pairing/pairingfixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace pairingprogressform_test {

// The form over a real session of eight players: the paints it asks for, the
// pause it takes at the end, and a throttle clock the test moves.
struct PairingProgressFormTest : PairingTest
{
    PairingProgressForm form;
    int64_t clock = 100000;
    std::vector<std::string> painted; // the counter at each paint
    std::vector<int> pauses;

    PairingProgressFormTest()
    {
        players(8);
        comp.swissRtgAlg = DUTCH_OVRANDO17; // the built-in engine
        form.clock = [this] { return clock; };
        form.paint = [this] { painted.push_back(form.counterText); };
        form.sleepMs = [this](int ms) { pauses.push_back(ms); };
    }
};

// The caption names the window before the round, also while no language
// file gives its text.
TEST_F(PairingProgressFormTest, TheCaptionIsTheMainCaptionAndTheRound)
{
    EXPECT_EQ(PairingProgressForm::caption("Round 1"), "Pairing Progress - Round 1");
    setTextByNumber(2520, "Paarung"); // the language file's text
    EXPECT_EQ(PairingProgressForm::caption("Runde 2"), "Paarung - Runde 2");
    setText(TXT_PAIRING_CAPTION, "");
}

TEST_F(PairingProgressFormTest, ReportsRepaintAtMostEveryQuarterSecond)
{
    auto pt = open(0, {}, &form);
    pt->pttarget = 4;
    form.showPairingProgress(*pt);
    ASSERT_EQ(painted, std::vector<std::string> { "  0/  4" });
    EXPECT_EQ(form.barMax, 4);
    for (int i = 0; i < 100; ++i) {
        pt->pairs = i % 4;
        clock += 2; // 200 ms over the hundred reports
        form.updatePairingProgress(*pt);
    }
    EXPECT_EQ(painted.size(), 1u);
    EXPECT_EQ(form.steps, 100);
    clock += 51;
    pt->pairs = 3;
    form.updatePairingProgress(*pt);
    EXPECT_EQ(painted, (std::vector<std::string> { "  0/  4", "  3/  4" }));
    EXPECT_EQ(form.barPos, 3);
    EXPECT_EQ(form.stepText, "00:00:00");
}

TEST_F(PairingProgressFormTest, TheFinalStateAndThePauseAfterTheRun)
{
    struct Case
    {
        bool cancel;
        int state;
        bool fast;
        const char* counter;
        std::vector<int> pauses;
    };
    const Case cases[] = {
        { false, PS_SUCCESS, false, "  4/  4", { 500 } },
        { false, PS_NO_PAIRING, false, "  0/  4", { 500 } },
        { false, PS_TIMEOUT, false, "  0/  4", { 500 } },
        { true, PS_CANCELLED, false, "  0/  4", { 100 } },
        { true, PS_SUCCESS, false, "  0/  4", { 100 } },
        { false, PS_SUCCESS, true, "  4/  4", {} },
    };
    for (const Case& c : cases) {
        auto pt = open(0, {}, &form);
        pt->pttarget = 4;
        form.showPairingProgress(*pt);
        pt->pairs = 2;
        if (c.cancel)
            form.cancelPairing();
        pt->state = c.state;
        form.fastDisplay = c.fast;
        pauses.clear();
        form.hidePairingProgress(*pt);
        EXPECT_EQ(form.counterText, c.counter) << c.state;
        EXPECT_EQ(pauses, c.pauses) << c.state;
    }
}

TEST_F(PairingProgressFormTest, ANewRunIsNotCancelledByTheLastOne)
{
    auto pt = open(0, {}, &form);
    form.cancelPairing();
    EXPECT_TRUE(pt->failed());
    EXPECT_EQ(pt->state, PS_CANCELLED);
    auto again = open(0, {}, &form);
    form.showPairingProgress(*again);
    EXPECT_FALSE(again->failed());
}

TEST_F(PairingProgressFormTest, TimeInTheMenuCountsNeitherForTheRunningTimeNorTheLimit)
{
    comp.pairingTimeOut = 10;
    auto pt = open(0, {}, &form);
    pt->startTime -= 9000; // nine seconds of the run have passed
    const int64_t openedAt = form.nowMs() - 5000; // of which the last five in the menu
    form.menuClosed(*pt, openedAt);
    EXPECT_EQ(pt->runningTime(), 4);
    EXPECT_FALSE(pt->timeOut());
}

// A whole run under the form: the engine's reports reach it, and a cancel
// from the form stops the run with nothing left in the round.
struct FormProgress : PairingProgress
{
    PairingProgressForm& form;
    explicit FormProgress(PairingProgressForm& f)
        : form(f)
    {
    }
    PairingDisplay& display() override
    {
        return form;
    }
    void runModal(CompGroup&, Pairings&, int, const std::function<void()>& pairing) override
    {
        pairing();
    }
};

TEST_F(PairingProgressFormTest, ARunReportsToTheFormAndStopsWhenItCancels)
{
    FormProgress progress(form);
    round();
    form.paint = [this] {
        painted.push_back(form.counterText);
        if (form.steps > 0)
            form.cancelPairing(); // as the menu does from inside a repaint
    };
    form.clock = [this] { return clock += 300; }; // every report repaints
    EXPECT_FALSE(generateGames(g, 0, { PairingOptions::realRun }, &progress));
    EXPECT_GT(form.steps, 0);
    EXPECT_EQ(g.round(0)->nrgames(), 0);
    EXPECT_EQ(form.counterText, "  0/  4");
    EXPECT_EQ(pauses, std::vector<int> { 100 });

    // The same round again, left alone: a new run is not cancelled.
    form.paint = [this] { painted.push_back(form.counterText); };
    pauses.clear();
    ASSERT_TRUE(generateGames(g, 0, { PairingOptions::realRun }, &progress));
    EXPECT_EQ(g.round(0)->nrgames(), 4);
    EXPECT_EQ(form.counterText, "  4/  4");
    EXPECT_EQ(pauses, std::vector<int> { 500 });
}

} // namespace pairingprogressform_test
