// The Competition tab's change handlers without the window: the defaults a
// choice brings, the pairing system and FIDE mode with their refusals and
// questions, the score lock, the result representations and the default
// absence.

#include "foundation/dialogform.h"
#include "foundation/enumtables.h"
#include "records/options_event.h"
#include "records/resultcodes.h"
#include "tests/shell/competitiontabfixture.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace competitiontabhandlers_test {

// Drives the change handlers in the way the window would. The usual order is to fill the tab from
// the competition, change the state of one control, mark the competition saved and call the
// handler with that control's name. The checks then cover the message shown, the option, the
// control and the changed mark, since a refusal has to put the control back too. Answers to
// questions are queued before the handler runs, and a queue that is empty afterwards shows that
// the question was asked. The competition lives on through the cases of a test, so each loop sets
// what it depends on.
struct CompetitionTabHandlersTest : CompetitionTabTest
{
};

TEST_F(CompetitionTabHandlersTest, DefaultsOnlyAfterARealChange)
{
    struct Case
    {
        bool changedBefore;
        bool edit;
        bool defaults;
        bool changedAfter;
    };
    // The second row is the telling one: the competition was already changed, but this control was
    // not. No defaults may be applied, and the mark must remain, so the handler can't simply look
    // at changed() after storing.
    const Case cases[] = {
        { false, false, false, false },
        { true, false, false, true },
        { false, true, true, true },
        { true, true, true, true },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.changedBefore << k.edit);
        defaultsFor.clear();
        form.comptoparams(comp);
        // Picks the next variant, with 5 wrapping to 0, so the index always differs from the
        // current one although earlier cases have changed it.
        if (k.edit)
            c("SwsVariant").index = (int(comp.swsvariant) + 1) % 6;
        comp.restoreMark(k.changedBefore);
        form.p2cAndDefs(comp, "SwsVariant");
        EXPECT_EQ(defaultsFor.size(), k.defaults ? 1u : 0u);
        EXPECT_EQ(comp.changed(), k.changedAfter);
    }
}

TEST_F(CompetitionTabHandlersTest, PairingSystemInFideMode)
{
    struct Case
    {
        bool fide;
        bool started; // a round paired
        bool absence; // an absence recorded
        PairingSystem system;
        std::optional<Answer> answer; // none: no question expected
        const char* message; // the start of what was shown
        PairingSystem systemAfter;
        bool fideAfter;
        bool changed;
    };
    // Going to Manual or Knock Out ends FIDE mode, so it is asked first, with an extra warning
    // once a round is paired. Round Robin would keep the mode on and is refused without a question
    // when a round or an absence exists. Choosing the system already set does nothing.
    const Case cases[] = {
        { false, false, false, SYSTEM_MANUAL, {}, "", SYSTEM_MANUAL, false, true },
        { true, false, false, SYSTEM_MANUAL, Answer::No, "This will disable FIDE mode\nAre you sure?", SYSTEM_SWISS,
            true, false },
        { true, false, false, SYSTEM_MANUAL, Answer::Yes, "This will disable FIDE mode\nAre you sure?", SYSTEM_MANUAL,
            false, true },
        { true, true, false, SYSTEM_KNOCKOUT, Answer::Yes,
            "This will disable FIDE mode\nFIDE mode can not be enabled again in tournaments with rounds paired\nAre",
            SYSTEM_KNOCKOUT, false, true },
        { true, true, false, SYSTEM_ROBIN, {}, "In FIDE mode you can't change this setting", SYSTEM_SWISS, true,
            false },
        { true, false, true, SYSTEM_ROBIN, {}, "You can't enable Round Robin in FIDE mode", SYSTEM_SWISS, true, false },
        { true, false, true, SYSTEM_SWISS, {}, "", SYSTEM_SWISS, true, false },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.fide << k.started << k.absence << int(k.system));
        // A new group for each case, so that rounds and absences of the case before don't count.
        comp.groups.clear();
        comp.addgroup();
        comp.pairingsyst = SYSTEM_SWISS;
        comp.fideMode = k.fide;
        if (k.started)
            pairRound();
        if (k.absence) {
            generate::addPlayer(*comp.groups[0]);
            Plround& r = generate::addRound(*comp.groups[0]);
            generate::addAbsence(r, 0, 0);
        }
        form.comptoparams(comp);
        // Cleared because the dialog keeps its last text, which would otherwise be taken for a
        // message of this case.
        dialog.lastMessage.clear();
        if (k.answer)
            dialog.setNextAnswer(*k.answer);
        c("PairingSystemSelect").index = int(k.system);
        comp.markSaved();
        form.handlePairingSystemChange(comp, "PairingSystemSelect");
        EXPECT_EQ(dialog.pendingAnswers(), 0u);
        // rfind from position 0 tests whether the message starts with the expected text, so a long
        // question need not be written out in full.
        EXPECT_EQ(dialog.lastMessage.rfind(k.message, 0), 0u) << dialog.lastMessage;
        EXPECT_EQ(comp.pairingsyst, k.systemAfter);
        // After a refusal the list must show the old system again, not the one the user picked.
        EXPECT_EQ(c("PairingSystemSelect").index, int(k.systemAfter));
        EXPECT_EQ(comp.fideMode, k.fideAfter);
        EXPECT_EQ(c("FideMode").checked, k.fideAfter);
        EXPECT_EQ(comp.changed(), k.changed);
    }
    // Another sender: nothing happens.
    c("PairingSystemSelect").index = int(SYSTEM_AMALFI);
    // The last case left the competition at Swiss. The selected Amalfi must not be stored, because
    // the sender is another control.
    form.handlePairingSystemChange(comp, "SwsVariant");
    EXPECT_EQ(comp.pairingsyst, SYSTEM_SWISS);
}

TEST_F(CompetitionTabHandlersTest, FideModeRefusedWhereItCannotApply)
{
    struct Case
    {
        PairingSystem system;
        bool started;
        bool absence;
        const char* message;
    };
    const Case cases[] = {
        { SYSTEM_KNOCKOUT, false, false, "FIDE mode is not available for Knock Out" },
        { SYSTEM_MANUAL, false, false, "FIDE mode is not available for Manual" },
        { SYSTEM_SWISS, true, false, "FIDE mode can not be enabled again in tournaments with rounds paired" },
        { SYSTEM_ROBIN, false, true, "You can't enable Round Robin in FIDE mode when games\nor absences exist" },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.message);
        comp.groups.clear();
        comp.addgroup();
        comp.pairingsyst = k.system;
        comp.fideMode = false;
        if (k.started)
            pairRound();
        if (k.absence)
            generate::addAbsence(generate::addRound(*comp.groups[0]), 0, 0);
        form.comptoparams(comp);
        c("FideMode").checked = true;
        comp.markSaved();
        // The counter runs on over the cases, so the call is checked as a difference. The
        // components are enabled anew even though the mode was refused.
        const int before = enabled;
        form.handleFideModeChange(comp, "FideMode");
        EXPECT_EQ(dialog.lastMessage, k.message);
        EXPECT_FALSE(c("FideMode").checked);
        EXPECT_FALSE(comp.fideMode);
        EXPECT_FALSE(comp.changed());
        EXPECT_EQ(enabled, before + 1);
    }
}

TEST_F(CompetitionTabHandlersTest, FideModeSwitchedOnAndOffIsAChange)
{
    comp.pairingsyst = SYSTEM_SWISS;
    comp.fideMode = false;
    form.comptoparams(comp);
    c("FideMode").checked = true;
    comp.markSaved();
    dialog.setNextAnswer(FideModeAnswer::Autofix); // should the competition's FIDE check ask
    form.handleFideModeChange(comp, "FideMode");
    ASSERT_TRUE(comp.fideMode) << dialog.lastMessage;
    EXPECT_TRUE(c("FideMode").checked);
    EXPECT_TRUE(comp.changed());
    // The Autofix answer is taken only if the FIDE check asks something. Each message run here
    // uses up one answer left in the queue; otherwise it would answer the next question in place
    // of the No.
    while (dialog.pendingAnswers() > 0)
        DialogForm->runMessage("drop");

    // Switching off asks; no keeps it on and changes nothing.
    c("FideMode").checked = false;
    comp.markSaved();
    dialog.setNextAnswer(Answer::No);
    form.handleFideModeChange(comp, "FideMode");
    EXPECT_EQ(dialog.lastMessage, "This will disable FIDE mode\nAre you sure?");
    EXPECT_TRUE(comp.fideMode);
    EXPECT_TRUE(c("FideMode").checked);
    EXPECT_FALSE(comp.changed());

    c("FideMode").checked = false;
    dialog.setNextAnswer(Answer::Yes);
    form.handleFideModeChange(comp, "FideMode");
    EXPECT_FALSE(comp.fideMode);
    EXPECT_FALSE(c("FideMode").checked);
    EXPECT_TRUE(comp.changed());
    // The next store keeps it so.
    comp.markSaved();
    // The store reads the check box again, so this also shows that the box and the option agree
    // after the switch.
    form.updateCompSettings(comp, "");
    EXPECT_FALSE(comp.fideMode);
    EXPECT_FALSE(comp.changed());
}

TEST_F(CompetitionTabHandlersTest, ScoresLockedInFideModeOncePaired)
{
    struct Case
    {
        bool fide;
        bool acceleration;
        int pairedRounds;
        const char* sender;
        double value;
        bool accepted;
        const char* message;
    };
    // Without acceleration the scores are locked from the second paired round, with it from the
    // first. 1.000001 is accepted as it is too close to the stored 1 to be a change. The presence
    // score is not locked, and neither is any score tried outside FIDE mode.
    const Case cases[] = {
        { true, false, 2, "WinScore", 3, false, "You can't change score settings anymore once\nround 2 was paired." },
        { true, false, 2, "WinScore", 1.000001, true, "" },
        { true, false, 1, "WinScore", 3, true, "" },
        { true, true, 1, "ByeScore", 0.5, false, "You can't change score settings anymore once\nround 1 was paired." },
        { false, false, 2, "DrawScore", 1, true, "" },
        { true, false, 2, "PresenceScore", 3, true, "" },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.sender << " " << k.value << " " << k.pairedRounds);
        comp.groups.clear();
        comp.addgroup();
        comp.addgroup(); // the rounds paired are counted over the groups
        comp.fideMode = k.fide;
        if (k.acceleration)
            comp.setSimpleAcceleration();
        else
            comp.setNoAcceleration();
        for (int i = 0; i < k.pairedRounds; ++i)
            pairRound();
        dialog.lastMessage.clear();
        double value = k.value;
        // Starts as false, so an accepted score shows that the handler set it.
        bool accept = false;
        form.validateScoreChange(comp, k.sender, value, accept);
        EXPECT_EQ(accept, k.accepted);
        EXPECT_EQ(dialog.lastMessage, k.message);
        // The value is passed by reference, and a refusal puts the stored score back into it: a
        // refused 3 for a win becomes 1 again.
        const double stored = k.sender == std::string("ByeScore") ? comp.rankingScores.byescore : 1;
        EXPECT_EQ(value, k.accepted ? k.value : stored);
    }
}

TEST_F(CompetitionTabHandlersTest, DrawScoreInFideModeIsAlsoTheAdjournedScore)
{
    for (bool fide : { false, true }) {
        comp.fideMode = fide;
        // Set again on each pass. In the second one the draw score is already 0.25 from the first,
        // so the adjourned score has to follow even when the draw score itself doesn't change.
        comp.rankingScores.adjournedscore = 0.5;
        form.comptoparams(comp);
        c("DrawScore").text = "0.25";
        form.handleScoreChange(comp, "DrawScore");
        EXPECT_EQ(comp.rankingScores.drawscore, 0.25);
        EXPECT_EQ(comp.rankingScores.adjournedscore, fide ? 0.25 : 0.5) << fide;
    }
}

TEST_F(CompetitionTabHandlersTest, RepresentationsTrimmedAndNeverEmpty)
{
    struct Case
    {
        const char* control;
        const char* typed;
        std::string CompOptions::*option;
        const char* stored;
    };
    // Spaces around the text are cut off. If nothing is left, a win, draw or loss gets its default
    // back, such as ½ for a draw, while the plain forfeit may stay empty.
    const Case cases[] = {
        { "ReprWin", "  W ", &CompOptions::reprWin, "W" },
        { "ReprDraw", "   ", &CompOptions::reprDraw, "½" },
        { "ReprLoss", "", &CompOptions::reprLoss, "0" },
        { "ReprForfeit", "  ", &CompOptions::reprForfeit, "" },
        { "ReprForfeitWin", " ", &CompOptions::reprForfeitWin, "1" },
        { "ReprForfeitLoss", " x", &CompOptions::reprForfeitLoss, "x" },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.control);
        form.comptoparams(comp);
        c(k.control).text = k.typed;
        form.handleReprChange(comp, k.control);
        EXPECT_EQ(c(k.control).text, k.stored);
        EXPECT_EQ(comp.*k.option, k.stored);
    }
    EXPECT_EQ(TXT_ABS[17], "W"); // the result texts follow
    // The result text is joined from the representations: the W stored for a win and the 0 that
    // the empty loss fell back to.
    EXPECT_EQ(TXT_RES[1], "W-0");
}

TEST_F(CompetitionTabHandlersTest, DefaultAbsenceCheckedForFideMode)
{
    struct Case
    {
        bool fide;
        int reason;
        std::optional<Answer> answer; // none: no question
        const char* message;
        bool stored;
    };
    const Case cases[] = {
        { false, ABS_WITH_MSG, {}, "", true },
        { true, ABS_WITH_MSG, {}, "Reason Abs with msg not allowed in FIDE mode", false },
        { true, ABS_WIN_BYE, Answer::No, "Reason Win bye not recommended in FIDE mode\nAre you sure?", false },
        { true, ABS_WIN_BYE, Answer::Yes, "Reason Win bye not recommended in FIDE mode\nAre you sure?", true },
        { true, ABS_LOSS_BYE, {}, "", true },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.fide << " " << k.reason);
        // The list is filled with FIDE mode off and the mode set afterwards. Filled in FIDE mode,
        // it would lack reasons such as the absence with message, and the refusal could not be
        // tried.
        comp.fideMode = false;
        comp.defaultAbsence = ABS_DRAW_BYE;
        form.comptoparams(comp); // every reason listed
        comp.fideMode = k.fide;
        dialog.lastMessage.clear();
        if (k.answer)
            dialog.setNextAnswer(*k.answer);
        // The position among the reasons is one less than the index in the control, because of the
        // "-" at the top.
        c("DefaultAbsence").index = form.defaultAbsences.find(k.reason) + 1;
        form.handleDefaultAbsenceChange(comp, "DefaultAbsence");
        EXPECT_EQ(dialog.pendingAnswers(), 0u);
        EXPECT_EQ(dialog.lastMessage, k.message);
        EXPECT_EQ(comp.defaultAbsence, k.stored ? k.reason : ABS_DRAW_BYE);
        // The way back, with the same shift by one: after a refusal too, the selected entry must
        // stand for the reason the competition holds, here the draw bye.
        EXPECT_EQ(form.defaultAbsences.items(c("DefaultAbsence").index - 1), comp.defaultAbsence);
    }
}

} // namespace competitiontabhandlers_test
