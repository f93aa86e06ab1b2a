/*
 * Drives the round dialog without a screen: a test opens it for a round index, changes controls,
 * presses a button, and then checks both the stored round and what the dialog shows next. Ok,
 * Next, Previous and Add store the shown round before they close or move on; Remove deletes it and
 * shows a neighbour or a new round. An index equal to the number of rounds stands for a new round,
 * which has no record until it is stored. Settings of the competition or group are changed first
 * and the dialog opened afterwards, so that it takes them up.
 */
#include "dialogs/roundeditform.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "tests/competition/competitionfixture.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace roundeditform_test {

// The dialog on the first group of a new competition. Its position is read from actRound (null for
// a round not yet stored), actIdx (the round shown) and retIdx (the round last stored).
struct RoundFormTest : CompetitionTest
{
    Competition comp;
    CompGroup& g = *comp.groups.front();
    RoundEditForm form;
    // Holds the indices in call order, so a test can check which rounds were reported and in what
    // sequence.
    std::vector<int> refreshed; // the main list's refreshes

    // The callback is set once and stays in place through the later init calls. It captures this,
    // which is fine as the form lives inside the fixture.
    RoundFormTest()
    {
        form.refreshList = [this](int idx) { refreshed.push_back(idx); };
        DialogForm->lastMessage.clear();
    }
    ~RoundFormTest() override
    {
        EXPECT_EQ(DialogForm->pendingAnswers(), 0u) << "an answer was never asked for";
    }

    // Adds rounds straight to the group, without the dialog and its checks.
    void addRounds(int n)
    {
        for (int i = 0; i < n; ++i)
            g.addround(false);
    }
    // The dialog for round idx (a new one at the end when idx is the count).
    void edit(int idx)
    {
        // Uses round(idx) and not rounds[idx], because the index may equal the count: that gives
        // null for a new round, where the vector would be read past its end.
        form.init(comp, g, g.round(idx), idx);
        form.onShow();
    }
    // The dialog's buttons are ordinary controls, looked up by the name that belongs to the
    // button.
    bool enabled(DialogButton b) const
    {
        return form.controls.enabled(buttonName(b));
    }
};

TEST_F(RoundFormTest, AFirstRoundStartsWithTheDefaultsAndStoresItsNameAsTyped)
{
    // Gives the period list the second entry that is counted below.
    comp.addPeriod();
    comp.addRankLayout();
    comp.rankLayouts[0]->rankorder = comp.mainorder + 1; // the second layout shows the main ranking
    comp.rankLayouts[1]->rankorder = comp.mainorder;
    for (bool naming : { true, false }) {
        SCOPED_TRACE(naming);
        comp.roundNaming = naming;
        // Makes each pass start with a first round again, and the saved mark ensures that the
        // change seen at its end comes from storing.
        g.rounds.clear();
        comp.markSaved();
        edit(0);
        const DialogControls& c = form.controls;
        EXPECT_EQ(c.text(RoundEditForm::RoundNr), "1");
        // The naming setting decides whether the name is filled in or only shown as a hint; the
        // hint is there in both cases.
        EXPECT_EQ(c.text(RoundEditForm::RoundName), naming ? "Round 1" : "");
        EXPECT_EQ(c.at(RoundEditForm::RoundName).hint, "Round 1");
        EXPECT_EQ(c.at(RoundEditForm::RoundDate).date, dateToday());
        EXPECT_EQ(c.index(RoundEditForm::PeriodSelect), 0);
        EXPECT_EQ(c.at(RoundEditForm::PeriodSelect).items.size(), 2u);
        EXPECT_EQ(c.text(RoundEditForm::PoolSize), "8");
        EXPECT_EQ(c.text(RoundEditForm::Meetings), "1");
        EXPECT_EQ(c.index(RoundEditForm::PoolSelect), 0);
        EXPECT_EQ(c.at(RoundEditForm::PoolSelect).items[0], "Top down");
        EXPECT_EQ(c.index(RoundEditForm::AmstGrouping), 0);
        EXPECT_EQ(c.at(RoundEditForm::AmstGrouping).items[0], "Standard");
        // Not simply the first entry: the layout whose rank order equals the competition's main
        // order is chosen, here the second.
        EXPECT_EQ(c.index(RoundEditForm::RoundLayout), 1);
        EXPECT_TRUE(c.checked(RoundEditForm::confirmed));
        EXPECT_FALSE(c.checked(RoundEditForm::ResetScores));
        EXPECT_TRUE(c.at(RoundEditForm::RoundMemo).items.empty());
        // The round is not stored yet, so there is nothing to remove.
        EXPECT_FALSE(enabled(DialogButton::Remove));

        form.handleButton(DialogButton::Ok);
        EXPECT_EQ(form.modalResult, ModalResult::Ok);
        ASSERT_EQ(g.nrrounds(), 1);
        const Plround& r = *g.rounds[0];
        // With naming off the stored name stays empty, and roundName() supplies "Round 1" when it
        // is shown.
        EXPECT_EQ(r.name, naming ? "Round 1" : "");
        EXPECT_EQ(r.roundName(), "Round 1"); // what lists show
        EXPECT_EQ(r.roundLayout, 1);
        EXPECT_EQ(form.retIdx, 0);
        EXPECT_TRUE(comp.changed());
    }
}

TEST_F(RoundFormTest, ANewRoundGoesOnWithThePeriodAndPoolsOfTheRoundBefore)
{
    comp.addPeriod();
    // Four rounds of which only the last gets values of its own, so taking them from any other
    // round would be noticed.
    addRounds(4);
    Plround& r4 = *g.rounds[3];
    r4.period = 1;
    r4.preferredPoolSize = 10;
    r4.roundmeetings = 2;
    r4.pickMethod = 3;
    r4.amstgrouping = 1;
    edit(4);
    EXPECT_EQ(form.controls.text(RoundEditForm::RoundNr), "5");
    EXPECT_EQ(form.controls.index(RoundEditForm::PeriodSelect), 1);
    EXPECT_EQ(form.controls.text(RoundEditForm::PoolSize), "10");
    EXPECT_EQ(form.controls.text(RoundEditForm::Meetings), "2");
    EXPECT_EQ(form.controls.index(RoundEditForm::PoolSelect), 3);
    EXPECT_EQ(form.controls.index(RoundEditForm::AmstGrouping), 1);

    // Stored without touching a control: the values taken over must reach the new round, not just
    // the screen.
    form.handleButton(DialogButton::Ok);
    ASSERT_EQ(g.nrrounds(), 5);
    const Plround& r5 = *g.rounds[4];
    EXPECT_EQ(r5.period, 1);
    EXPECT_EQ(r5.preferredPoolSize, 10);
    EXPECT_EQ(r5.roundmeetings, 2);
    EXPECT_EQ(r5.pickMethod, 3);
    EXPECT_EQ(r5.amstgrouping, 1);
}

// The rule joins two fields: grouping 1 needs an even pool size, and only under the Amsterdam
// system. While it is broken, every button that would store is disabled.
TEST_F(RoundFormTest, MinimumByesNeedPoolsOfAnEvenSizeUnderTheAmsterdamSystem)
{
    // Three rounds with the middle one open, so Previous and Next both have a neighbour and can be
    // disabled only by the rule under test.
    addRounds(3);
    const struct
    {
        PairingSystem system;
        const char* poolSize;
        int grouping;
        bool ok;
    } cases[] = {
        { SYSTEM_AMSTERDAM, "7", 1, false },
        { SYSTEM_AMSTERDAM, "8", 1, true },
        { SYSTEM_AMSTERDAM, "7", 0, true },
        { SYSTEM_AMSTERDAM, "", 1, false }, // no number counts as 1
        { SYSTEM_SWISS, "7", 1, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.poolSize);
        comp.pairingsyst = c.system;
        edit(1);
        form.controls.setText(RoundEditForm::PoolSize, c.poolSize);
        // Setting a text or an index sends no event, so leaving the field and changing the
        // grouping are reported by hand; the buttons are updated from these.
        form.left(RoundEditForm::PoolSize);
        form.controls[RoundEditForm::AmstGrouping].index = c.grouping;
        form.changed(RoundEditForm::AmstGrouping);
        for (DialogButton b : { DialogButton::Ok, DialogButton::Next, DialogButton::Previous, DialogButton::Add })
            EXPECT_EQ(enabled(b), c.ok) << buttonName(b);
        // Cancel stores nothing and stays available even with values that do not fit.
        EXPECT_TRUE(enabled(DialogButton::Cancel));
        EXPECT_EQ(form.controls.enabled(RoundEditForm::PoolSize), c.system == SYSTEM_AMSTERDAM);
        EXPECT_EQ(form.controls.enabled(RoundEditForm::RoundLayout), c.system == SYSTEM_AMSTERDAM);
        EXPECT_EQ(form.controls.at(RoundEditForm::AmsterdamsTab).visible, c.system == SYSTEM_AMSTERDAM);
        // Pressed even where the button is disabled: the handler has to refuse by itself and leave
        // the dialog open.
        form.handleButton(DialogButton::Ok);
        EXPECT_EQ(form.modalResult, c.ok ? ModalResult::Ok : ModalResult::None);
    }
}

// The limit is 9 planned rounds with 8 stored. Adding from round 8 still works and offers the
// ninth; from the ninth on, Add is disabled.
TEST_F(RoundFormTest, InFideModeASwissGroupGetsNoMoreRoundsThanPlanned)
{
    comp.fideMode = true;
    g.tgtrounds = 9;
    addRounds(8);
    edit(7);
    EXPECT_TRUE(enabled(DialogButton::Add));
    form.handleButton(DialogButton::Add);
    EXPECT_EQ(g.nrrounds(), 8);
    EXPECT_EQ(form.actRound, nullptr); // round 9, not stored yet
    EXPECT_EQ(form.actIdx, 8);
    // Index 7 is the round that Add stored before it moved on to the new one.
    EXPECT_EQ(refreshed, std::vector<int> { 7 });
    EXPECT_FALSE(enabled(DialogButton::Add)); // the new round counts
    form.handleButton(DialogButton::Ok);
    EXPECT_EQ(g.nrrounds(), 9);
    edit(8);
    EXPECT_FALSE(enabled(DialogButton::Add));

    // Other systems know no such limit in the dialog: the group refuses.
    comp.pairingsyst = SYSTEM_KEIZER;
    // Opened again so that the buttons follow the new pairing system.
    edit(8);
    EXPECT_TRUE(enabled(DialogButton::Add));
    form.handleButton(DialogButton::Add);
    EXPECT_EQ(DialogForm->lastMessage, txt(TXT_FIDE_TOO_MANY_ROUNDS));
    EXPECT_EQ(g.nrrounds(), 9);
    EXPECT_EQ(form.actIdx, 8); // still round 9
    EXPECT_EQ(form.actRound, g.round(8));
}

TEST_F(RoundFormTest, OutsideFideModeAddingBeyondThePlanIsAsked)
{
    // Both planned rounds exist, so one more goes beyond the plan and brings up the question.
    g.tgtrounds = 2;
    addRounds(2);
    for (Answer answer : { Answer::No, Answer::Yes }) {
        // Opened again for each answer, so both start from the second round whatever the one
        // before did.
        edit(1);
        DialogForm->setNextAnswer(answer);
        form.handleButton(DialogButton::Add);
        EXPECT_NE(DialogForm->lastMessage.find("Continue anyway?"), std::string::npos);
        // No stays on the round at index 1; Yes shows index 2, a new round that is not stored yet.
        EXPECT_EQ(form.actIdx, answer == Answer::Yes ? 2 : 1);
        EXPECT_EQ(form.actRound == nullptr, answer == Answer::Yes);
    }
}

// Three things decide: FIDE mode refuses all but the last round, an empty round goes without a
// question, and one with a game or an absence goes only on a Yes.
TEST_F(RoundFormTest, RemovingARound)
{
    // The first three fields set up the case, the rest say what is expected. Rounds are counted
    // from 0, so index 4 is the last of five.
    const struct
    {
        bool fide;
        int idx;
        int contents; // 0 nothing, 1 a game, 2 an absence
        bool asked;
        std::optional<Answer> answer; // none: left to its default
        bool warned;
        bool removed;
    } cases[] = {
        { true, 2, 0, false, {}, true, false }, // FIDE mode: only the last round
        { true, 4, 1, true, Answer::Yes, false, true }, { false, 2, 0, false, {}, false, true },
        { false, 2, 1, true, Answer::No, false, false }, { false, 2, 2, true, Answer::Yes, false, true },
        { false, 4, 2, true, Answer::Yes, false, true }, // the one before is shown then
        { false, 2, 1, true, {}, false, false }, // Enter keeps the round
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fide << " " << c.idx << " " << c.contents);
        comp.fideMode = c.fide;
        g.rounds.clear();
        addRounds(5);
        // Names R1 to R5 make it visible which round the dialog shows after a removal.
        for (int i = 0; i < 5; ++i)
            g.rounds[size_t(i)]->name = "R" + std::to_string(i + 1);
        // Good only until Remove is pressed, which may delete the round; the checks below do not
        // use it.
        Plround& r = *g.rounds[size_t(c.idx)];
        if (c.contents == 1)
            r.addgame();
        else if (c.contents == 2)
            r.addabsence();
        refreshed.clear();
        // An old message would otherwise pass for the warning or the question of this case.
        DialogForm->lastMessage.clear();
        // Queued only where a question is expected; an answer left over would fail the check in
        // the destructor.
        if (c.answer)
            DialogForm->setNextAnswer(*c.answer);
        edit(c.idx);
        form.handleButton(DialogButton::Remove);

        EXPECT_EQ(DialogForm->lastMessage == txt(TXT_FIDE_REMOVE_LATEST_ROUND_ONLY), c.warned);
        EXPECT_EQ(DialogForm->lastMessage == txt(TXT_ASK_DELETE_ROUND), c.asked);
        EXPECT_EQ(g.nrrounds(), c.removed ? 4 : 5);
        if (c.removed) {
            // The following round moves into the gap: removing index 2 shows R4 at index 2.
            // Removing index 4 leaves 0 to 3 as valid indices, so 3 is shown.
            const int shown = std::min(c.idx, 3);
            EXPECT_EQ(refreshed, std::vector<int> { shown });
            EXPECT_EQ(form.actIdx, shown);
            EXPECT_EQ(form.actRound, g.round(shown));
            EXPECT_EQ(form.controls.text(RoundEditForm::RoundName), g.rounds[size_t(shown)]->name);
        } else {
            // A round that is kept leaves the main list alone and the dialog where it was.
            EXPECT_TRUE(refreshed.empty());
            EXPECT_EQ(form.actIdx, c.idx);
        }
    }
}

// The round is empty, so no question is asked. With no neighbour left to show, the dialog goes
// over to a new first round at index 0.
TEST_F(RoundFormTest, RemovingTheLastRoundLeftOffersANewOne)
{
    addRounds(1);
    edit(0);
    form.handleButton(DialogButton::Remove);
    EXPECT_EQ(g.nrrounds(), 0);
    EXPECT_EQ(form.actRound, nullptr);
    EXPECT_EQ(form.actIdx, 0);
    EXPECT_TRUE(comp.changed());
    EXPECT_FALSE(enabled(DialogButton::Remove));
}

TEST_F(RoundFormTest, AnOutsideEngineLetsOnlyTheFirstRoundOrOneThatAlreadyDoesResetScores)
{
    addRounds(3);
    // A round that already resets keeps its box enabled under an outside engine, so that the
    // setting can still be taken back.
    g.rounds[2]->resetScores = true;
    const struct
    {
        bool engine;
        int idx;
        bool enabled;
    } cases[] = {
        { false, 1, true }, { true, 0, true }, { true, 1, false }, { true, 2, true }, { true, 3, false }, // a new round
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.engine << " " << c.idx);
        comp.swsvariant = SWISS_DUTCH;
        // DUTCH_JAVAFO2 serves as the outside engine here and DUTCH_OVRANDO17 as the one without
        // the restriction.
        comp.swissRtgAlg = c.engine ? DUTCH_JAVAFO2 : DUTCH_OVRANDO17;
        edit(c.idx);
        EXPECT_EQ(form.controls.enabled(RoundEditForm::ResetScores), c.enabled);
    }
}

// When the competition counts every round as confirmed, a box for the single round has no meaning
// and is hidden.
TEST_F(RoundFormTest, ConfirmationIsHiddenWhenEveryRoundCounts)
{
    addRounds(1);
    for (bool all : { true, false }) {
        comp.allRoundsConfirmed = all;
        edit(0);
        EXPECT_EQ(form.controls.at(RoundEditForm::confirmed).visible, !all);
    }
}

TEST_F(RoundFormTest, StoringWritesEveryField)
{
    // A second period and a second layout, so that index 1 chosen below refers to something that
    // exists.
    comp.addPeriod();
    comp.addRankLayout();
    addRounds(2);
    // The last of two rounds, so that Previous has a round to go to after storing.
    edit(1);
    DialogControls& c = form.controls;
    c.setText(RoundEditForm::RoundName, "Finale");
    c[RoundEditForm::RoundDate].date = encodeDate(2024, 6, 1);
    c[RoundEditForm::PeriodSelect].index = 1;
    c[RoundEditForm::confirmed].checked = false;
    c[RoundEditForm::ResetScores].checked = true;
    c[RoundEditForm::RoundLayout].index = 1;
    c.setText(RoundEditForm::PoolSize, "abc"); // no number: the default
    c.setText(RoundEditForm::Meetings, "3");
    c[RoundEditForm::PoolSelect].index = 5;
    c[RoundEditForm::AmstGrouping].index = 1;
    c[RoundEditForm::RoundMemo].items = { "first", "second" };
    // Previous is used instead of Ok to show that moving away stores all the fields as well.
    form.handleButton(DialogButton::Previous);
    const Plround& r = *g.rounds[1];
    EXPECT_EQ(r.name, "Finale");
    EXPECT_EQ(r.date, encodeDate(2024, 6, 1));
    EXPECT_EQ(r.period, 1);
    EXPECT_FALSE(r.confirmed);
    EXPECT_TRUE(r.resetScores);
    EXPECT_EQ(r.roundLayout, 1);
    EXPECT_EQ(r.preferredPoolSize, 8);
    EXPECT_EQ(r.roundmeetings, 3);
    EXPECT_EQ(r.pickMethod, 5);
    EXPECT_EQ(r.amstgrouping, 1);
    EXPECT_EQ(r.roundMemo.Lines, (std::vector<std::string> { "first", "second" }));
    // The refresh names the stored round, index 1, although the dialog already shows index 0;
    // retIdx keeps the stored one too.
    EXPECT_EQ(refreshed, std::vector<int> { 1 });
    EXPECT_EQ(form.actIdx, 0); // the round before is shown
    EXPECT_EQ(form.retIdx, 1);
}

// Walking the rounds stores each one, but a store that changes no value does
// not mark the competition changed; a changed value does, and the mark stays.
TEST_F(RoundFormTest, WalkingWithoutChangesMarksNothingChanged)
{
    addRounds(3);
    // A name and a memo, so that going through the controls and back must return these texts
    // exactly, or the store would count as a change.
    g.rounds[1]->name = "Second";
    g.rounds[2]->roundMemo.Lines = { "late start" };
    comp.markSaved();
    edit(0);
    for (DialogButton b : { DialogButton::Next, DialogButton::Next, DialogButton::Previous, DialogButton::Previous })
        form.handleButton(b);
    // Each step reports the round it leaves: 0 and 1 going forward, 2 and 1 going back, which ends
    // at round 0.
    EXPECT_EQ(refreshed, (std::vector<int> { 0, 1, 2, 1 }));
    EXPECT_FALSE(comp.changed());
    // Ok stores the shown round as well and must not count as a change either.
    form.handleButton(DialogButton::Ok);
    EXPECT_EQ(form.modalResult, ModalResult::Ok);
    EXPECT_FALSE(comp.changed());

    edit(1);
    form.controls.setText(RoundEditForm::RoundName, "Semi-final");
    form.handleButton(DialogButton::Next);
    EXPECT_TRUE(comp.changed());
    EXPECT_EQ(g.rounds[1]->name, "Semi-final");
    form.handleButton(DialogButton::Previous); // round 2 unchanged
    EXPECT_TRUE(comp.changed()) << "an earlier change stays marked";

    // A new round is a change even with every value left as offered.
    comp.markSaved();
    // Three rounds exist, so index 3 opens a new one.
    edit(3);
    form.handleButton(DialogButton::Ok);
    EXPECT_EQ(g.nrrounds(), 4);
    EXPECT_TRUE(comp.changed());
}

} // namespace roundeditform_test
