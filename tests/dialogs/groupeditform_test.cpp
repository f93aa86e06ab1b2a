/*
 * Drives a GroupEditForm through its controls and buttons and checks what ends up in the
 * competition. A test arranges the groups in comp, opens the form on an index, sets texts in
 * form.controls, presses a button through handleButton and then reads the groups and modalResult.
 * Questions are answered ahead of time: the answer is queued in the shared DialogForm before the
 * button is pressed, and lastMessage then shows which question or refusal came up.
 */
#include "dialogs/groupeditform.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "records/plround.h"
#include "tests/competition/competitionfixture.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace groupeditform_test {

struct GroupFormTest : CompetitionTest
{
    Competition comp;
    GroupEditForm form;
    std::vector<int> refreshed; // the main list's refreshes

    GroupFormTest()
    {
        form.refreshList = [this](int idx) { refreshed.push_back(idx); };
        // DialogForm outlives the single test, so a message left by an earlier one could otherwise
        // pass for this test's own.
        DialogForm->lastMessage.clear();
    }
    ~GroupFormTest() override
    {
        // A queued answer that is still pending means the form skipped a question the test counted
        // on.
        EXPECT_EQ(DialogForm->pendingAnswers(), 0u) << "an answer was never asked for";
    }

    CompGroup& group(int idx)
    {
        return *comp.groups[size_t(idx)];
    }
    // An index at or past the group count passes a null group, which makes the form offer a new
    // one.
    void edit(int idx)
    {
        form.init(comp, idx < comp.nrgroups() ? &group(idx) : nullptr, idx);
        form.onShow();
    }
    bool enabled(DialogButton b) const
    {
        return form.controls.enabled(buttonName(b));
    }
    // Group 0 with `rounds` rounds, the first `started` of them paired.
    void roundsOfTheFirstGroup(int rounds, int started)
    {
        // A round counts as paired here once it holds a game, so rounds from `started` on stay
        // empty.
        CompGroup& g = group(0);
        for (int i = 0; i < rounds; ++i) {
            Plround& r = *g.rounds[size_t(g.addround(false))];
            if (i < started)
                r.addgame();
        }
    }
};

TEST_F(GroupFormTest, ANewGroupIsOfferedWithItsNumberOneBoardAndNineRounds)
{
    // A fresh competition already has a group; without clearing it, index 0 would open that one
    // instead of a new one.
    comp.groups.clear();
    edit(0);
    EXPECT_EQ(form.controls.text(GroupEditForm::GroupNumber), "1");
    EXPECT_EQ(form.controls.text(GroupEditForm::GroupName), "Group 1");
    EXPECT_EQ(form.controls.text(GroupEditForm::Boards), "1");
    EXPECT_EQ(form.controls.text(GroupEditForm::TgtRounds), "9");
    EXPECT_FALSE(enabled(DialogButton::Remove));
    EXPECT_FALSE(enabled(DialogButton::Next));

    form.controls.setText(GroupEditForm::Boards, "4");
    form.controls[GroupEditForm::GroupMemo].items = { "note" };
    form.handleButton(DialogButton::Ok);
    // The new group joins the competition only on Ok, and the checks below index it, so a missing
    // one must stop the test.
    ASSERT_EQ(comp.nrgroups(), 1);
    EXPECT_EQ(group(0).groupName, "Group 1");
    EXPECT_EQ(group(0).boards, 4);
    EXPECT_EQ(group(0).tgtrounds, 9);
    EXPECT_EQ(group(0).groupMemo.Lines, std::vector<std::string> { "note" });
    EXPECT_EQ(form.retIdx, 0);
    EXPECT_EQ(form.modalResult, ModalResult::Ok);
    EXPECT_TRUE(comp.changed());
}

TEST_F(GroupFormTest, InFideModeFewerPlannedRoundsThanPresentAreRefused)
{
    comp.fideMode = true;
    group(0).tgtrounds = 7;
    roundsOfTheFirstGroup(5, 0);
    edit(0);
    form.controls.setText(GroupEditForm::TgtRounds, "4");
    form.handleButton(DialogButton::Ok);
    // With 5 rounds present a plan of 4 is refused: the dialog stays open, the field falls back to
    // the stored 7 and the group keeps its 7.
    EXPECT_EQ(DialogForm->lastMessage, txt(TXT_ROUNDS_LESS_THAN_PRESENT));
    EXPECT_EQ(form.modalResult, ModalResult::None);
    EXPECT_EQ(form.controls.text(GroupEditForm::TgtRounds), "7");
    EXPECT_EQ(group(0).tgtrounds, 7);

    // The limit is inclusive: planning exactly the 5 rounds present is accepted.
    form.controls.setText(GroupEditForm::TgtRounds, "5");
    form.handleButton(DialogButton::Ok); // no round paired yet: nothing asked
    EXPECT_EQ(form.modalResult, ModalResult::Ok);
    EXPECT_EQ(group(0).tgtrounds, 5);
}

TEST_F(GroupFormTest, ChangingThePlannedRoundsOnceRoundsArePairedIsAsked)
{
    roundsOfTheFirstGroup(3, 3);
    // All cases start from 9 planned and 3 paired rounds. Typing 3 is not below the rounds
    // present, so it leads to a question and not to the refusal; outside FIDE mode the same 3 is
    // stored unasked.
    const struct
    {
        bool fide;
        const char* typed;
        TextId question; // TXT_COUNT: none asked
        std::optional<Answer> answer;
    } cases[] = {
        { true, "11", TXT_ASK_CHANGE_ROUNDS_PAIRED, Answer::Yes },
        { true, "3", TXT_ASK_CHANGE_ROUNDS_RISK, Answer::Yes },
        { true, "11", TXT_ASK_CHANGE_ROUNDS_PAIRED, Answer::No },
        { true, "9", TXT_COUNT, {} }, // unchanged
        { false, "3", TXT_COUNT, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fide << " " << c.typed);
        comp.fideMode = c.fide;
        group(0).tgtrounds = 9;
        DialogForm->lastMessage.clear();
        // The question comes up inside handleButton, so the answer has to be waiting before Ok is
        // pressed.
        if (c.answer)
            DialogForm->setNextAnswer(*c.answer);
        edit(0);
        form.controls.setText(GroupEditForm::TgtRounds, c.typed);
        form.handleButton(DialogButton::Ok);
        const bool asked = c.question != TXT_COUNT;
        EXPECT_EQ(DialogForm->lastMessage, asked ? txt(c.question) : std::string());
        // For "11" answered No, asked is true and stored false: the dialog stays open, and both
        // the group and the field are back at 9.
        const bool stored = !asked || c.answer == Answer::Yes;
        EXPECT_EQ(form.modalResult, stored ? ModalResult::Ok : ModalResult::None);
        EXPECT_EQ(group(0).tgtrounds, stored ? std::stoi(c.typed) : 9);
        EXPECT_EQ(form.controls.text(GroupEditForm::TgtRounds), stored ? c.typed : "9");
    }
}

TEST_F(GroupFormTest, RemovingAGroupAsksOnlyWhenItHoldsPlayersOrRounds)
{
    const struct
    {
        int players, rounds;
        std::optional<Answer> answer; // none: no question expected
        bool removed;
    } cases[] = {
        { 0, 0, {}, true },
        { 1, 0, Answer::No, false },
        { 0, 1, Answer::Yes, true },
    };
    for (const auto& c : cases) {
        // Removal changes the list, so each case builds its two groups anew; the first one gets
        // the players and rounds.
        comp.groups.clear();
        comp.addgroup();
        comp.addgroup();
        group(1).groupName = "Second";
        for (int i = 0; i < c.players; ++i)
            group(0).addplayer(false);
        for (int i = 0; i < c.rounds; ++i)
            group(0).addround(false);
        DialogForm->lastMessage.clear();
        refreshed.clear();
        if (c.answer)
            DialogForm->setNextAnswer(*c.answer);
        edit(0);
        form.handleButton(DialogButton::Remove);
        EXPECT_EQ(DialogForm->lastMessage, c.answer ? txt(TXT_ASK_DELETE_GROUP) : std::string());
        EXPECT_EQ(comp.nrgroups(), c.removed ? 1 : 2);
        // A removal refreshes the list once, at position 0; a declined one leaves it alone.
        EXPECT_EQ(refreshed, c.removed ? std::vector<int> { 0 } : std::vector<int> {});
        // After a removal the second group has moved up to index 0, and the form shows it.
        EXPECT_EQ(form.controls.text(GroupEditForm::GroupName), c.removed ? "Second" : group(0).groupName);
    }

    // The last group gone: a new one is offered.
    edit(0);
    // The last case left only the empty "Second", so this removal needs no answer.
    form.handleButton(DialogButton::Remove);
    EXPECT_EQ(comp.nrgroups(), 0);
    EXPECT_EQ(form.actGroup, nullptr);
    EXPECT_EQ(form.controls.text(GroupEditForm::GroupName), "Group 1");
}

TEST_F(GroupFormTest, NoMoreThanAThousandGroupsAreAdded)
{
    // Stops at 999 groups, one short of the limit, so that exactly one more can be added.
    while (comp.nrgroups() < GroupEditForm::maxGroups - 1)
        comp.addgroup();
    edit(comp.nrgroups() - 1);
    EXPECT_TRUE(enabled(DialogButton::Add));
    form.handleButton(DialogButton::Add);
    EXPECT_EQ(form.actGroup, nullptr); // group 1000, not stored yet
    EXPECT_EQ(form.controls.text(GroupEditForm::GroupName), "Group 1000");
    // The unsaved group already counts towards the limit, so Add is off before Ok has stored it.
    EXPECT_FALSE(enabled(DialogButton::Add));
    form.handleButton(DialogButton::Ok);
    EXPECT_EQ(comp.nrgroups(), GroupEditForm::maxGroups);
    edit(comp.nrgroups() - 1);
    // On the stored group 1000 there is neither a next group nor room for a new one.
    EXPECT_FALSE(enabled(DialogButton::Add));
    EXPECT_FALSE(enabled(DialogButton::Next));
    EXPECT_TRUE(enabled(DialogButton::Previous));
}

} // namespace groupeditform_test
