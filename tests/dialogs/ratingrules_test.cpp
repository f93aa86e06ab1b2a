// The rating rules window without a screen: K-factor and McMahon rules
// stored through their entry windows and then used by the competition, the
// formula check, and the McMahon list's dependence on the selected group.

#include "dialogs/ratingrules.h"
#include "foundation/calculator.h"
#include "foundation/dialogform.h"
#include "records/player.h"
#include "tests/competition/competitionfixture.h"
#include "tests/dialogs/listformsfixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ratingrules_test {

// One group with one player, the list window and its two entry windows. Clicking Add or Edit in
// the list opens an entry window and runs the test's inK or inM inside that call, so the callback
// must be set before the click, and it has to end by pressing a button. Checks after the click
// then see the stored rule.
struct RatingRulesTest : CompetitionTest
{
    // Must stay the first member: the references below are bound into it during construction, and
    // it has to outlive the forms that work on it.
    Competition comp;
    CompGroup& g = *comp.groups.front();
    // addplayer returns the new player's number, which is used directly as the index into the
    // group's players.
    Player& p = *g.players[size_t(g.addplayer(false))];
    RatingRulesForm list;
    ListEntryForm<KFactRules> kEntry;
    ListEntryForm<McMahonRules> mEntry;
    // What the user does in each entry window once it is shown.
    std::function<void()> inK, inM;

    // The callbacks are bound by reference while still empty; each test fills in the one it needs
    // later. The group is named and selected before the list is first shown, as the list reads
    // both.
    RatingRulesTest()
    {
        g.groupName = "Open";
        comp.selection.groupItem = 0;
        bindEntry<KFactRules>(kEntry, inK);
        bindEntry<McMahonRules>(mEntry, inM);
        open();
    }
    ~RatingRulesTest() override
    {
        EXPECT_EQ(DialogForm->pendingAnswers(), 0u) << "an answer was never asked for";
    }
    // The entry window as the registration binds it.
    template <class T> void bindEntry(ListEntryForm<T>& entry, std::function<void()>& user)
    {
        bindEntryForm<T>(list, entry, comp, user);
    }
    // The list window shown again (the main window's selection may differ).
    void open()
    {
        // Also needed after a test has added rules directly to the competition or group, since the
        // list does not learn of them by itself. The saved mark comes last, so that changed()
        // afterwards speaks for the user's actions alone.
        list.init(comp);
        list.onShow();
        comp.markSaved();
    }
    template <class T> void select(int row)
    {
        selectRow<T>(list, row);
    }
    // Setting the index sends no event, so the change is reported by hand. The McMahon entry is
    // driven through the same KFactRules::RuleType name, which means both windows must give that
    // control one name.
    template <class Form> static void type(Form& entry, int ruleType)
    {
        entry.controls[KFactRules::RuleType].index = ruleType;
        entry.changed(KFactRules::RuleType);
    }
    // Builds the message the window must show by compiling the formula in an engine of its own.
    // The formula has to be one that fails, or the expectation here does.
    static std::string engineError(const std::string& formula)
    {
        Calculator engine;
        EXPECT_FALSE(engine.compile(formula, false)) << formula;
        return formatText(txt(TXT_FORMULA_ERROR), engine.errorMessage());
    }
};

// Each case goes the whole way: typed into the entry window, stored as a rule, then asked for
// through the competition with a player's rating.
TEST_F(RatingRulesTest, AStoredKFactorRuleIsTheOneTheCompetitionUses)
{
    struct Case
    {
        int type;
        const char *k, *k2, *formula;
        int minR, maxR, rating;
        // The linear case runs from 20 at 2000 to 10 at 2400, so 2200, halfway, gives 15. In the
        // formula case 2450 is at least 2400, which gives 10.
        double used; // the competition's K factor for the player
        // Columns 5 and 6 of the list row. A formula rule shows its formula in the first of them,
        // and the second is filled for the linear rule alone.
        const char *kCell, *toCell;
    } cases[] = {
        { 0, "32", "10", "", 0, 9999, 2000, 32, "32", "" },
        { 1, "20", "10", "", 2000, 2400, 2200, 15, "20", "10" },
        { 2, "20", "10", "r >= 2400 ? 10 : 30", 0, 9999, 2450, 10, "r >= 2400 ? 10 : 30", "" },
        // Outside the rule's range: the competition's own K factor.
        { 0, "32", "10", "", 0, 1999, 2000, 20, "32", "" },
    };
    // The fallback when no rule covers the rating: in the last case 2000 lies just above the
    // maximum of 1999, so 20 is used and not the rule's 32.
    comp.kfactor = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Starts from no rules, so the one added below is rule 0 and row 0.
        comp.deleteKFactors();
        open();
        // Capturing by reference is fine here, as the callback runs within list.clicked in the
        // same pass of the loop.
        inK = [&] {
            kEntry.controls.setText(KFactRules::KFactor, c.k);
            kEntry.controls.setText(KFactRules::KFactor2, c.k2);
            kEntry.controls.setText(KFactRules::MinRating, std::to_string(c.minR));
            kEntry.controls.setText(KFactRules::MaxRating, std::to_string(c.maxR));
            type(kEntry, c.type);
            kEntry.controls.setText(KFactRules::Formula, c.formula);
            kEntry.handleButton(DialogButton::Ok);
        };
        list.clicked(KFactRules::AddKFactBtn);
        ASSERT_EQ(comp.nrKFacts(), 1);
        EXPECT_TRUE(comp.changed());
        const KFact& rule = *comp.kfacts[0];
        EXPECT_EQ(rule.ruletype, c.type);
        EXPECT_EQ(rule.proc.compiled, c.type == KFactRules::FormulaRule) << "compiled into the rule's own engine";
        // Set after the rule is stored: the rule keeps no result, and the factor is worked out
        // from the rating when asked for.
        p.initrating = c.rating;
        EXPECT_DOUBLE_EQ(comp.getKFact(p), c.used);
        const auto& row = list.controls.at(KFactRules::List).rows.at(0);
        EXPECT_EQ(row[5], c.kCell);
        EXPECT_EQ(row[6], c.toCell);
        EXPECT_EQ(list.controls.index(KFactRules::List), 0) << "the new rule selected";
    }
}

// The entry window offers the competition's factor in all three value fields and the full rating
// range; storing it with only the type and range changed must keep the offered formula.
TEST_F(RatingRulesTest, ANewKFactorRuleStartsFromTheCompetitionsKFactor)
{
    comp.kfactor = 15;
    inK = [&] {
        EXPECT_EQ(kEntry.focusName, KFactRules::MinRating);
        const DialogControls& c = kEntry.controls;
        EXPECT_EQ(c.index(KFactRules::RuleType), KFactRules::ConstantRule);
        EXPECT_EQ(c.text(KFactRules::KFactor), "15");
        EXPECT_EQ(c.text(KFactRules::KFactor2), "15");
        // The formula text carries two decimals, unlike the plain "15" of the value fields.
        EXPECT_EQ(c.text(KFactRules::Formula), "15.00");
        EXPECT_EQ(c.text(KFactRules::MinRating), "0");
        EXPECT_EQ(c.text(KFactRules::MaxRating), "9999");
        // Taken as it is: the formula of the competition's K factor.
        type(kEntry, KFactRules::FormulaRule);
        // A minimum above the maximum is the user's to keep.
        kEntry.controls.setText(KFactRules::MinRating, "2400");
        kEntry.controls.setText(KFactRules::MaxRating, "2000");
        kEntry.handleButton(DialogButton::Ok);
    };
    list.clicked(KFactRules::AddKFactBtn);
    ASSERT_EQ(comp.nrKFacts(), 1);
    const KFact& rule = *comp.kfacts[0];
    EXPECT_EQ(rule.formula, "15.00");
    EXPECT_EQ(rule.minRating, 2400);
    EXPECT_EQ(rule.maxRating, 2000);
    // No rating lies between a minimum of 2400 and a maximum of 2000, so the rule is asked
    // directly instead of through the competition, which would look at the range first.
    p.initrating = 2100;
    EXPECT_DOUBLE_EQ(rule.getValue(p), 15);
}

TEST_F(RatingRulesTest, TheRuleTypeShowsItsFieldsAndAnotherTypeKeepsTheFormula)
{
    // The three flags tell whether the first value, the second value and the formula field are
    // visible for that type.
    struct Case
    {
        int type;
        bool value, value2, formula;
    } cases[] = { { KFactRules::ConstantRule, true, false, false }, { KFactRules::LinearRule, true, true, false },
        { KFactRules::FormulaRule, false, false, true } };
    // Stored directly, without the entry window, so the list must be shown again before the rule
    // can be selected.
    KFactRules::append(comp).ruletype = KFactRules::FormulaRule;
    comp.kfacts[0]->formula = "r / 100";
    open();
    select<KFactRules>(0);
    // All the types are walked through in one opening of the window, so the formula has to survive
    // several switches before a constant rule is stored.
    inK = [&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.type);
            type(kEntry, c.type);
            EXPECT_EQ(kEntry.controls.at(KFactRules::KFactor).visible, c.value);
            EXPECT_EQ(kEntry.controls.at(KFactRules::KFactor2).visible, c.value2);
            EXPECT_EQ(kEntry.controls.at(KFactRules::Formula).visible, c.formula);
        }
        type(kEntry, KFactRules::ConstantRule);
        kEntry.controls.setText(KFactRules::KFactor, "25");
        kEntry.handleButton(DialogButton::Ok);
    };
    list.clicked(KFactRules::EditKFactBtn);
    const KFact& rule = *comp.kfacts[0];
    EXPECT_EQ(rule.ruletype, KFactRules::ConstantRule);
    EXPECT_EQ(rule.formula, "r / 100") << "the formula stays with the rule";
    // The rating tells the two apart: the kept formula r / 100 would give 20 here, the constant
    // gives 25.
    p.initrating = 2000;
    EXPECT_DOUBLE_EQ(comp.getKFact(p), 25);
}

// The check belongs to the formula type: with it selected, no storing button gets past a bad
// formula, while another type lets the same text through.
TEST_F(RatingRulesTest, AFormulaThatDoesNotCompileIsRefusedWithTheEnginesError)
{
    // Two rules, so that Next has somewhere to go: if the refusal failed to hold, actIdx would
    // move off 0.
    for (int i = 0; i < 2; ++i)
        KFactRules::append(comp).kfactor = 30 + i;
    open();
    select<KFactRules>(0);
    const std::string refused = engineError("r +");
    // Makes sure the engine gives an error text of its own; with an empty one the comparisons
    // below would prove little.
    ASSERT_NE(refused, formatText(txt(TXT_FORMULA_ERROR), ""));
    inK = [&] {
        type(kEntry, KFactRules::FormulaRule);
        kEntry.controls.setText(KFactRules::Formula, "r +");
        // Leaving the field shows the error and blocks nothing.
        DialogForm->lastMessage.clear();
        kEntry.left(KFactRules::Formula);
        EXPECT_EQ(DialogForm->lastMessage, refused);
        EXPECT_TRUE(kEntry.controls.enabled(RecordDialogForm::OkBtn));
        for (DialogButton b : { DialogButton::Ok, DialogButton::Next, DialogButton::Add }) {
            SCOPED_TRACE(buttonName(b));
            // Cleared for each button, so that every one must bring up the error itself.
            DialogForm->lastMessage.clear();
            kEntry.handleButton(b);
            EXPECT_EQ(DialogForm->lastMessage, refused);
            EXPECT_EQ(kEntry.modalResult, ModalResult::None);
            EXPECT_EQ(kEntry.actIdx, 0);
            EXPECT_EQ(kEntry.retIdx, -1);
        }
        EXPECT_EQ(comp.kfacts[0]->ruletype, KFactRules::ConstantRule) << "nothing stored";
        EXPECT_EQ(comp.nrKFacts(), 2);
        // Another type stores the formula as typed, unchecked.
        type(kEntry, KFactRules::LinearRule);
        DialogForm->lastMessage.clear();
        kEntry.handleButton(DialogButton::Ok);
        EXPECT_EQ(DialogForm->lastMessage, "");
        EXPECT_EQ(kEntry.modalResult, ModalResult::Ok);
    };
    list.clicked(KFactRules::EditKFactBtn);
    EXPECT_EQ(comp.kfacts[0]->ruletype, KFactRules::LinearRule);
    EXPECT_EQ(comp.kfacts[0]->formula, "r +");
}

// Each case stores a rule for ratings 1000 to 2000 and asks the group for the correction of a
// player rated 1750 in the second category.
TEST_F(RatingRulesTest, AStoredMcMahonRuleGivesThePlayersCorrection)
{
    // Adds only what is missing, whatever number of categories a new competition starts with.
    while (comp.nrcategories() < 2)
        comp.addCategory();
    comp.categories[0]->name = "Juniors";
    comp.categories[1]->name = "Seniors";
    p.catList.setCat(comp.categoryOwner(), 1, true);
    p.initrating = 1750;
    // Rule type, the typed texts, the categories to tick, the expected correction, and the text of
    // the list's category column.
    struct Case
    {
        int type;
        const char *corr, *corr2, *formula;
        std::vector<int> categories; // toggled in the menu
        // The linear case runs from -2 at 1000 to 2 at 2000; 1750 is three quarters of the way, so
        // -2 + 0.75 * 4 = 1. The formula gives 1.75 + 0.25 = 2. With categories ticked, one match
        // is enough: J alone gives 0, J and S together give 3.
        double used;
        const char* categoryCell;
    } cases[] = {
        { 0, "1.5", "0", "", {}, 1.5, "" },
        { 1, "-2", "2", "", { 1 }, 1, "S" }, // 1000..2000
        { 2, "0", "0", "r / 1000 + 0.25", {}, 2, "" },
        { 0, "3", "0", "", { 0 }, 0, "J" }, // not the player's category
        { 0, "3", "0", "", { 0, 1 }, 3, "J+S" },
    };
    // The list cell is made of these short names, joined by a plus sign.
    comp.categories[0]->shortname = "J";
    comp.categories[1]->shortname = "S";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Leaves the new rule as the group's only one; the list is shown again to drop the old
        // row.
        g.mcMahonRules.clear();
        open();
        inM = [&] {
            EXPECT_EQ(mEntry.picker.items().size(), 2u);
            // Unlike a new K-factor rule, a McMahon rule starts without a formula.
            EXPECT_EQ(mEntry.controls.text(McMahonRules::Formula), "");
            mEntry.controls.setText(McMahonRules::MinRating, "1000");
            mEntry.controls.setText(McMahonRules::MaxRating, "2000");
            mEntry.controls.setText(McMahonRules::Correction, c.corr);
            mEntry.controls.setText(McMahonRules::Correction2, c.corr2);
            type(mEntry, c.type);
            mEntry.controls.setText(McMahonRules::Formula, c.formula);
            // A new rule has no category ticked, so one toggle switches each on.
            for (int cat : c.categories)
                mEntry.picker.toggle(mEntry.controls, cat);
            mEntry.handleButton(DialogButton::Ok);
        };
        list.clicked(McMahonRules::AddMcMahonBtn);
        ASSERT_EQ(g.nrMcMahonRules(), 1);
        EXPECT_TRUE(comp.changed());
        EXPECT_DOUBLE_EQ(g.getMcMahon(p), c.used);
        EXPECT_EQ(list.controls.at(McMahonRules::List).rows.at(0)[4], c.categoryCell);
    }
}

// McMahon rules belong to a group and K-factor rules to the competition, so only the former depend
// on the selection.
TEST_F(RatingRulesTest, McMahonRulesFollowTheSelectedGroupAndAddingNeedsOneOutsideFideMode)
{
    McMahonRules::append(g);
    // The selected group (-1 for none), the mode, and then the expected group label, number of
    // rules listed and state of the Add button.
    struct Case
    {
        int group;
        bool fide;
        const char* label;
        size_t rows;
        bool add;
    } cases[] = {
        { 0, false, "Open", 1, true },
        { 0, true, "Open", 1, false },
        { -1, false, "", 0, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.group) + (c.fide ? " FIDE" : ""));
        // Selection and mode are set before the window is shown, which is when it takes them up.
        comp.selection.groupItem = c.group;
        comp.fideMode = c.fide;
        open();
        EXPECT_EQ(list.controls.text(RatingRulesForm::GroupLbl), c.label);
        EXPECT_EQ(list.controls.at(McMahonRules::List).rows.size(), c.rows);
        EXPECT_EQ(list.controls.enabled(McMahonRules::AddMcMahonBtn), c.add);
        EXPECT_TRUE(list.controls.enabled(KFactRules::AddKFactBtn));
        // A disabled Add opens nothing.
        bool opened = false;
        // Cancel stores nothing, so the group still has its single rule for the next case.
        inM = [&] {
            opened = true;
            mEntry.handleButton(DialogButton::Cancel);
        };
        list.clicked(McMahonRules::AddMcMahonBtn);
        EXPECT_EQ(opened, c.add);
        // The rules there stay editable, in FIDE mode too.
        select<McMahonRules>(0);
        // Without a group there is no row to select, and both buttons must stay disabled.
        EXPECT_EQ(list.controls.enabled(McMahonRules::EditMcMahonBtn), c.rows > 0);
        EXPECT_EQ(list.controls.enabled(McMahonRules::RemMcMahonBtn), c.rows > 0);
    }
}

TEST_F(RatingRulesTest, RemovingARuleAsksAndKeepsItUnlessTheAnswerIsYes)
{
    // Different corrections, so that the rule left at the end can be told from the removed one.
    McMahonRules::append(g).correction = 1;
    McMahonRules::append(g).correction = 2;
    open();
    select<McMahonRules>(1);
    DialogKey del;
    del.kind = DialogKey::Delete;
    // The question's default keeps the rule.
    list.listKey(McMahonRules::List, del);
    EXPECT_EQ(DialogForm->lastMessage, txt(TXT_ASK_DELETE_MCMAHON_RULE));
    EXPECT_EQ(g.nrMcMahonRules(), 2);
    EXPECT_FALSE(comp.changed());
    // The answer has to be queued before the key is sent, because the question is asked within
    // that call.
    DialogForm->setNextAnswer(Answer::Yes);
    list.listKey(McMahonRules::List, del);
    ASSERT_EQ(g.nrMcMahonRules(), 1);
    EXPECT_DOUBLE_EQ(g.mcMahonRules[0]->correction, 1);
    // Row 1 is gone, so the selection moves up to the last row left.
    EXPECT_EQ(list.controls.index(McMahonRules::List), 0);
    EXPECT_TRUE(comp.changed());

    // The same for a K-factor rule, this time through the Remove button instead of the Delete key.
    KFactRules::append(comp);
    open();
    select<KFactRules>(0);
    DialogForm->setNextAnswer(Answer::Yes);
    list.clicked(KFactRules::RemKFactBtn);
    EXPECT_EQ(DialogForm->lastMessage, txt(TXT_ASK_DELETE_KFACT_RULE));
    EXPECT_EQ(comp.nrKFacts(), 0);
}

} // namespace ratingrules_test
