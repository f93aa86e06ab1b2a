// The acceleration rules window without a screen: which rules may be
// stored, what a new rule proposes, the quick settings, the lock once a
// FIDE-mode competition has started, the options stored on leaving and the
// notice about FIDE's approval.

#include "dialogs/accelerationrules.h"
#include "foundation/dialogform.h"
#include "records/game.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"
#include "tests/dialogs/listformsfixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace accelerationrules_test {

using T = AccelerationRules;
using QuickSetting = AccelerationForm::QuickSetting;

// Joins a competition, the list window and the entry window, so that a click which opens the entry
// window runs inEntry in the user's place. A test sets inEntry before it clicks AddAccelBtn or
// EditAccelBtn, and the scripts here finish by pressing Cancel.
struct AccelerationRulesTest : CompetitionTest
{
    Competition comp;
    AccelerationForm list;
    ListEntryForm<T> entry;
    std::function<void()> inEntry; // what the user does in the entry window

    AccelerationRulesTest()
    {
        for (const auto& g : comp.groups)
            g->tgtrounds = 11;
        bindEntryForm<T>(list, entry, comp, inEntry);
        open();
    }
    ~AccelerationRulesTest() override
    {
        EXPECT_EQ(DialogForm->pendingAnswers(), 0u) << "an answer was never asked for";
    }
    // Loads the window from the competition and then marks it saved, so changed() afterwards
    // reports just what the test did. A test that alters comp directly calls this again before it
    // looks at the window.
    void open()
    {
        list.init(comp);
        list.onShow();
        comp.markSaved();
    }
    void select(int row)
    {
        selectRow<T>(list, row);
    }
    // Puts the texts straight into the controls and leaves only the last field, so one leaving
    // event stands for the whole entry.
    void type(const char* first, const char* last, const char* groups, const char* score)
    {
        entry.controls.setText(T::FirstRound, first);
        entry.controls.setText(T::LastRound, last);
        entry.controls.setText(T::GroupCount, groups);
        entry.controls.setText(T::AccelScore, score);
        entry.left(T::AccelScore);
    }
    std::vector<std::string> shown() const
    {
        return { entry.controls.text(T::FirstRound), entry.controls.text(T::LastRound),
            entry.controls.text(T::GroupCount), entry.controls.text(T::AccelScore) };
    }
    // Gives the presets in the order of the enumerators below, which the expected vectors in the
    // quick setting cases must follow. Close is left out, as it ends the window and is no preset.
    std::vector<bool> checkedPresets() const
    {
        std::vector<bool> v;
        for (QuickSetting s :
            { QuickSetting::NoAcceleration, QuickSetting::Simple, QuickSetting::Baku2016, QuickSetting::Baku2018 })
            v.push_back(list.quickSettingChecked(s));
        return v;
    }
    // A game in the first group's first round: the competition has started.
    void start()
    {
        CompGroup& g = *comp.groups.front();
        generate::addPlayer(g);
        generate::addPlayer(g);
        generate::addGame(generate::addRound(g), 0, 1, 0).gametype = 1;
        // A failing ASSERT returns from start() alone; the calling test runs on, with the failure
        // recorded.
        ASSERT_TRUE(comp.hasStarted());
    }
    // How often the console showed the FIDE notice.
    size_t notices() const
    {
        // The captured output grows through the whole test and nothing here empties it, so a
        // caller takes the count before an action and compares the difference.
        const std::string out = console.str();
        const std::string notice = "pre-approved";
        size_t n = 0;
        for (size_t at = out.find(notice); at != std::string::npos; at = out.find(notice, at + 1))
            ++n;
        return n;
    }
};

TEST_F(AccelerationRulesTest, ARuleMayBeStoredWhenEachGroupStepIsAtLeastATenth)
{
    // The step is the score divided by one less than the number of groups. A score of 0.1 over 2
    // groups is a step of 0.1, over 3 groups 0.05. At the edge, 0.19999 over 3 groups gives
    // 0.099995, short of a tenth by 0.000005 and accepted, while 0.19997 gives 0.099985, short by
    // 0.000015 and refused. One group has no step at all.
    struct Case
    {
        const char *first, *last, *groups, *score;
        bool ok;
    } cases[] = {
        { "1", "2", "2", "0.1", true },
        { "1", "2", "3", "0.1", false }, // a step of 0.05
        { "1", "2", "3", "0.2", true },
        { "1", "2", "3", "0.19999", true }, // within 0.00001 of a tenth
        { "1", "2", "3", "0.19997", false },
        { "1", "2", "2", "0", false },
        { "1", "2", "5", "0", false },
        { "3", "2", "2", "1", false }, // the first round after the last
        { "2", "2", "2", "1", true },
        { "0", "2", "2", "1", false },
        { "1", "2", "1", "1", false },
        { "1", "2", "2", "", false },
    };
    // All cases run within one opening of the entry window; nothing in this block happens until
    // AddAccelBtn is clicked below.
    inEntry = [&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.first) + "-" + c.last + " " + c.groups + " " + c.score);
            type(c.first, c.last, c.groups, c.score);
            // An empty text from refusal() means the rule may be stored; otherwise the text is the
            // reason, printed here when a case fails.
            EXPECT_EQ(T::refusal(entry.controls).empty(), c.ok) << T::refusal(entry.controls);
            // OK stays pressable: a refusal says why as OK is pressed.
            EXPECT_TRUE(entry.controls.enabled(RecordDialogForm::OkBtn));
            EXPECT_TRUE(entry.controls.enabled(RecordDialogForm::AddBtn));
            EXPECT_TRUE(entry.controls.enabled(RecordDialogForm::CancelBtn));
        }
        // A refused rule is not stored, and the refusal is said.
        type("3", "2", "2", "1");
        entry.handleButton(DialogButton::Ok);
        // None shows that a refused OK does not end the window, so the script has to leave it with
        // Cancel.
        EXPECT_EQ(entry.modalResult, ModalResult::None);
        EXPECT_NE(console.str().find("The last round (2) must not come before the first round (3)."), std::string::npos)
            << console.str();
        entry.handleButton(DialogButton::Cancel);
    };
    list.clicked(T::AddAccelBtn);
    EXPECT_EQ(comp.nrAccelerations(), 0);
    EXPECT_FALSE(comp.changed());
}

TEST_F(AccelerationRulesTest, ANewRuleGoesOnAfterTheLastOne)
{
    // The script covers two proposals in one visit. Without rules the window offers rounds 1 to 2,
    // 2 groups and a score of 1. Once Add has stored rounds 1 to 2, the next proposal starts and
    // ends at round 3, the one after the last, and takes over the 3 groups and the score of 1.5.
    // Cancel drops that second proposal, which is why one rule remains.
    inEntry = [&] {
        EXPECT_EQ(shown(), (std::vector<std::string> { "1", "2", "2", "1" })) << "without rules";
        EXPECT_EQ(entry.focusName, T::FirstRound);
        type("1", "2", "3", "1.5");
        entry.handleButton(DialogButton::Add);
        EXPECT_EQ(shown(), (std::vector<std::string> { "3", "3", "3", "1.5" }));
        EXPECT_EQ(entry.controls.text(ListEntryForm<T>::Id), "2");
        entry.handleButton(DialogButton::Cancel);
    };
    list.clicked(T::AddAccelBtn);
    ASSERT_EQ(comp.nrAccelerations(), 1);
    const Acceleration& a = *comp.accelerations[0];
    EXPECT_EQ(a.firstRound, 0) << "rounds are stored from 0";
    EXPECT_EQ(a.lastRound, 1);
    EXPECT_EQ(a.groupCount, 3);
    EXPECT_DOUBLE_EQ(a.accelScore, 1.5);
    // The row counts rounds from 1 again: the stored 0 and 1 read as rd:1-2.
    EXPECT_EQ(
        list.controls.at(T::List).rows.at(0), (std::vector<std::string> { "1", "Haley", "rd:1-2 grps:3 acc:1.5" }));
    EXPECT_TRUE(comp.changed());

    // Removal asks; its default keeps the rule.
    select(0);
    // No answer is queued, so the question is settled by its default.
    list.clicked(T::RemAccelBtn);
    EXPECT_EQ(DialogForm->lastMessage, txt(TXT_ASK_DELETE_ACCEL_RULE));
    EXPECT_EQ(comp.nrAccelerations(), 1);
}

TEST_F(AccelerationRulesTest, EachQuickSettingIsCheckedWhileTheRulesAreThatPreset)
{
    struct Case
    {
        QuickSetting setting;
        std::vector<bool> checked; // no acceleration, simple, Baku 2016, Baku 2018
        size_t rules;
        // Not looked at for NoAcceleration, where the index set before the call is expected
        // instead.
        int rounding; // as the options page shows it afterwards
    } cases[] = {
        { QuickSetting::Simple, { false, true, false, false }, 1, 3 },
        { QuickSetting::Baku2016, { false, false, true, false }, 2, 5 },
        { QuickSetting::Baku2018, { false, false, false, true }, 2, 5 },
        { QuickSetting::NoAcceleration, { true, false, false, false }, 0, 5 },
    };
    // The order of the cases matters for changed(): each preset differs from the one before, and
    // NoAcceleration comes last, when there are two rules to remove.
    for (const Case& c : cases) {
        SCOPED_TRACE(AccelerationForm::quickSettingCaption(c.setting));
        comp.markSaved();
        // 0 is the rounding of none of the three accelerating presets, so a preset that failed to
        // write its own would be seen.
        list.controls[T::GroupRounding].index = 0;
        list.handleQuickSetting(c.setting);
        EXPECT_EQ(checkedPresets(), c.checked);
        EXPECT_TRUE(comp.changed());
        EXPECT_EQ(list.controls.at(T::List).rows.size(), c.rules);
        EXPECT_EQ(list.controls.index(T::List), -1);
        // No acceleration leaves the options on screen as they were.
        EXPECT_EQ(list.controls.index(T::GroupRounding), c.setting == QuickSetting::NoAcceleration ? 0 : c.rounding);
    }
    // The same preset again changes nothing.
    list.handleQuickSetting(QuickSetting::Simple);
    // The loop ended without acceleration, so the first Simple is a real change. Marking the
    // competition saved after it leaves the second call alone to be measured.
    comp.markSaved();
    list.handleQuickSetting(QuickSetting::Simple);
    EXPECT_FALSE(comp.changed());
}

TEST_F(AccelerationRulesTest, Baku2018RulesRefusedWithoutAGroupChangeNothing)
{
    // A preset is in place before the refusal, so rules cleared too early would show as a lost
    // simple acceleration.
    comp.setSimpleAcceleration();
    comp.groups.clear();
    open();
    list.handleQuickSetting(QuickSetting::Baku2018);
    EXPECT_EQ(DialogForm->lastMessage, txt(TXT_BAKU_NEEDS_GROUP));
    EXPECT_TRUE(comp.isSimpleAcceleration());
    EXPECT_FALSE(comp.changed());
    // OK stores the options on screen where they differ from the competition's, so rounding
    // changed by the refused preset would mark the competition changed here.
    list.handleButton(DialogButton::Ok);
    EXPECT_FALSE(comp.changed()) << "the options on screen are the competition's";
}

TEST_F(AccelerationRulesTest, OnceAFideModeCompetitionHasStartedNothingMayChange)
{
    comp.setSimpleAcceleration();
    comp.accelerations.front()->groupCount = 3;
    // Together with the simple rule this makes two, so the selected first row has one below it and
    // MoveDownBtn can be enabled when changes are allowed.
    T::append(comp);
    struct Case
    {
        // A competition is not set back to unstarted here, so the cases with started come last and
        // start() runs once.
        bool fide, started, allowed;
    } cases[] = { { false, false, true }, { true, false, true }, { false, true, true }, { true, true, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fide ? "FIDE " : "") + (c.started ? "started" : ""));
        comp.fideMode = c.fide;
        if (c.started && !comp.hasStarted())
            start();
        open();
        // A row is selected so that the buttons that act on a rule depend on the lock and not on a
        // missing selection.
        select(0);
        EXPECT_EQ(list.controls.at(AccelerationForm::ReadOnlyLbl).visible, !c.allowed);
        for (ControlName n : { T::AddAccelBtn, T::RemAccelBtn, T::MoveDownBtn, T::GroupRounding,
                 T::AccelerateOnAvailability, T::FirstRoundAvailability })
            EXPECT_EQ(list.controls.enabled(n), c.allowed) << n;
        EXPECT_TRUE(list.controls.enabled(T::EditAccelBtn));
        for (QuickSetting s :
            { QuickSetting::NoAcceleration, QuickSetting::Simple, QuickSetting::Baku2016, QuickSetting::Baku2018 })
            EXPECT_EQ(list.quickSettingEnabled(s), c.allowed);
        EXPECT_TRUE(list.quickSettingEnabled(QuickSetting::Close));
        // The rule opens, to be looked at only.
        bool opened = false;
        // Set anew in each pass because it refers to that pass's case. The expectations inside
        // would be skipped unnoticed if the window did not open, hence the opened flag.
        inEntry = [&] {
            opened = true;
            for (ControlName b : { RecordDialogForm::OkBtn, RecordDialogForm::AddBtn, RecordDialogForm::NextBtn,
                     RecordDialogForm::RemBtn })
                EXPECT_EQ(entry.controls.enabled(b), c.allowed) << b;
            entry.handleButton(DialogButton::Cancel);
        };
        list.clicked(T::EditAccelBtn);
        EXPECT_TRUE(opened);
    }
    // Locked, the rules and the options stay as they are.
    list.handleQuickSetting(QuickSetting::NoAcceleration);
    // The last case left the competition locked. These calls go to the handlers directly, past the
    // disabled buttons, so the handlers have to refuse by themselves.
    list.clicked(T::RemAccelBtn);
    EXPECT_EQ(comp.nrAccelerations(), 2);
    EXPECT_FALSE(comp.changed());
}

TEST_F(AccelerationRulesTest, TheOptionsAreStoredOnLeavingWhereTheyDiffer)
{
    comp.accelerateOnAvailability = false;
    comp.accelerateOnFirstRoundAvailability = false;
    open();
    EXPECT_FALSE(list.controls.enabled(T::FirstRoundAvailability));
    list.controls[T::AccelerateOnAvailability].checked = true;
    // Setting checked on the control only alters its state; this call tells the window about it,
    // which then enables the first round option.
    list.changed(T::AccelerateOnAvailability);
    EXPECT_TRUE(list.controls.enabled(T::FirstRoundAvailability));
    list.controls[T::FirstRoundAvailability].checked = true;
    list.controls[T::GroupRounding].index = 2;
    // Escape does not discard the options: it ends with Ok and stores them like the other ways
    // out.
    list.formKey({ DialogKey::Escape }, FocusKind::Other);
    EXPECT_EQ(list.modalResult, ModalResult::Ok);
    EXPECT_TRUE(comp.accelerateOnAvailability);
    EXPECT_TRUE(comp.accelerateOnFirstRoundAvailability);
    EXPECT_EQ(comp.accelGroupRounding, 2);
    EXPECT_TRUE(comp.changed());

    // The window is loaded again from the options just stored, so OK finds the same values on both
    // sides.
    open();
    list.handleButton(DialogButton::Ok);
    EXPECT_FALSE(comp.changed()) << "nothing differed";
}

TEST_F(AccelerationRulesTest, LeavingInFideModeWithAnAccelerationOfItsOwnShowsTheNoticeOnceButNotOnEscape)
{
    comp.fideMode = true;
    comp.setSimpleAcceleration();
    // The notice depends on this: simple acceleration must not count as one of FIDE's, or the
    // expected counts below would mean nothing.
    ASSERT_FALSE(comp.isFideAcceleration());
    struct Case
    {
        const char* how;
        std::function<void()> leave;
        size_t notices;
    } cases[] = {
        { "OK", [this] { list.handleButton(DialogButton::Ok); }, 1 },
        { "Close", [this] { list.handleQuickSetting(QuickSetting::Close); }, 1 },
        { "OK tool button", [this] { list.clicked(AccelerationRules::toolBarOk.text); }, 1 },
        { "Escape", [this] { list.formKey({ DialogKey::Escape }, FocusKind::Other); }, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        open();
        const size_t before = notices();
        c.leave();
        // Escape ends with Ok too, so the modal result cannot tell the ways out apart; the number
        // of notices does.
        EXPECT_EQ(list.modalResult, ModalResult::Ok);
        EXPECT_EQ(notices() - before, c.notices);
    }
    // FIDE's own presets need no approval.
    comp.setNoAcceleration();
    open();
    const size_t before = notices();
    list.handleButton(DialogButton::Ok);
    EXPECT_EQ(notices(), before);
}

} // namespace accelerationrules_test
