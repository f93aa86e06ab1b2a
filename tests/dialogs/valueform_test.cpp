/*
 * Drives the value scores dialog without a window and checks what reaches the competition's score
 * table. The tests share one pattern: set up the competition and settings, call init to load the
 * controls, type or click through the form's own handlers, then press OK or Cancel and compare the
 * table. The fixture's competition, its score table and the form are shared state within a test.
 * Settings, FIDE mode and the score formula are therefore set before init.
 */
#include "dialogs/valueform.h"
#include "foundation/dialogform.h"
#include "tests/competition/competitionfixture.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace valueform_test {

using F = ValueForm;

// Every field of CompScores: 45 reals, maxnrabs and forfscores.
constexpr size_t kScoreFields = 47;

struct ValueFormTest : CompetitionTest
{
    // Declared before values, whose reference is bound into this object during construction. What
    // the form writes to comp is thus seen at once through values.
    Competition comp;
    ValueForm form;
    CompScores& values = comp.valueScores;

    // The address of every field the form's rows bind in table.
    static std::vector<const void*> boundFields(CompScores& table)
    {
        // A row whose field holds none of the three member pointer types adds nothing, so the
        // result may be shorter than the row list.
        std::vector<const void*> fields;
        for (const auto& r : ValueForm::rows()) {
            if (const auto* f = std::get_if<double CompScores::*>(&r.field))
                fields.push_back(&(table.*(*f)));
            else if (const auto* f = std::get_if<int CompScores::*>(&r.field))
                fields.push_back(&(table.*(*f)));
            else if (const auto* f = std::get_if<bool CompScores::*>(&r.field))
                fields.push_back(&(table.*(*f)));
        }
        return fields;
    }
    // A value of its own in every field of table (offset below 8), each
    // written exactly by its text.
    static void fillDistinct(CompScores& table, double offset)
    {
        // Counts the real fields from 1, so no two of the same kind get equal values. With offset
        // 0.5 the first gets 1.5 / 64 = 0.0234375 as a percentage, or 1.625 as a score.
        // Sixty-fourths and eighths are exact in binary and have short decimal texts. With 45
        // reals and an offset below 8, the fractions stay below 1.
        int k = 0;
        for (const auto& r : ValueForm::rows())
            if (const auto* f = std::get_if<double CompScores::*>(&r.field)) {
                ++k;
                table.*(*f) = r.kind == ControlKind::Percentage ? (k + offset) / 64 : k + offset + 0.125;
            }
        table.maxnrabs = int(offset) + 3;
        // Flipped rather than set, so the flag differs from what the table held before.
        table.forfscores = !table.forfscores;
    }
    void ok()
    {
        form.handleButton(DialogButton::Ok);
        EXPECT_EQ(form.modalResult, ModalResult::Ok);
    }
};

TEST_F(ValueFormTest, EveryFieldHasOneControlAndOkWritesOnlyWhatDiffers)
{
    // The list's size shows that no field is missing. The set's size shows that no address occurs
    // twice, which the list alone would hide.
    const std::vector<const void*> fields = boundFields(values);
    EXPECT_EQ(fields.size(), kScoreFields);
    EXPECT_EQ(std::set<const void*>(fields.begin(), fields.end()).size(), kScoreFields) << "a field bound twice";

    fillDistinct(values, 0.5);
    // Fractions whose percentage text loses their last digits.
    values.amsg2min = 1.0 / 3;
    // Reading these texts back would give a slightly different number, so an OK that rewrote
    // untouched fields would fail the comparison below.
    values.other4max = 2.0 / 7;
    const CompScores before = values;
    for (bool truePerc : { true, false }) {
        SCOPED_TRACE(truePerc);
        settings.showTruePerc = truePerc;
        // Clears the changed state before the form opens, so changed() afterwards tells only what
        // OK did.
        comp.markSaved();
        form.init(comp);
        ok();
        EXPECT_FALSE(comp.changed());
        EXPECT_TRUE(values == before);
    }

    form.init(comp);
    // The filled values end in .625 or lie below 1, so 2.5 is certain to be a real edit.
    form.controls.setText(F::AMsg2Score, "2.5");
    ok();
    EXPECT_EQ(values.amsg2score, 2.5);
    EXPECT_EQ(values.amsgscore, before.amsgscore);
    EXPECT_TRUE(comp.changed());
}

TEST_F(ValueFormTest, TheSpecialAbsencesAreLabelledWithTheCompetitionsNames)
{
    comp.other2lbl = "Exam";
    comp.other5lbl = "Duty";
    form.init(comp);
    EXPECT_EQ(form.controls.text(F::Other2ScoreLbl), "Exam:");
    EXPECT_EQ(form.controls.text(F::Other5ScoreLbl), "Duty:");
}

// The forfeit scores show only with ForfScores; hidden, or disabled in FIDE
// mode, they are written all the same.
TEST_F(ValueFormTest, ForfeitScoresHiddenOrDisabledAreStillWritten)
{
    const ControlName forfeits[] = { F::ForfWinScore, F::ForfDrawScore, F::ForfLossScore };
    for (bool fide : { false, true }) {
        SCOPED_TRACE(fide);
        comp.fideMode = fide;
        // Reset on both passes, because the form must start with the forfeit scores hidden.
        values.forfscores = false;
        form.init(comp);
        for (ControlName name : forfeits)
            EXPECT_FALSE(form.controls.at(name).visible) << name;
        EXPECT_EQ(form.controls.enabled(F::ForfDrawScore), !fide);
        EXPECT_TRUE(form.controls.enabled(F::ForfWinScore));

        form.controls[F::ForfScores].checked = true;
        // Assigning checked alone does not run the form's reaction, so the test reports the change
        // itself.
        form.changed(F::ForfScores);
        for (ControlName name : forfeits)
            EXPECT_TRUE(form.controls.at(name).visible) << name;
        form.controls[F::ForfScores].checked = false;
        form.changed(F::ForfScores);
        EXPECT_FALSE(form.controls.at(F::ForfWinScore).visible);

        form.controls.setText(F::ForfWinScore, "3");
        // The first pass leaves 2 in the table, so 1.5 in the FIDE pass proves that the disabled
        // control was written.
        form.controls.setText(F::ForfDrawScore, fide ? "1.5" : "2");
        ok();
        EXPECT_EQ(values.forfwinscore, 3);
        EXPECT_EQ(values.forfdrawscore, fide ? 1.5 : 2);
        EXPECT_FALSE(values.forfscores);
    }
}

TEST_F(ValueFormTest, TheCapsAreEnabledWhereTheScoreFormulaHoldsTheScoreBetweenThem)
{
    const ControlName clubCaps[] = { F::AClubMin, F::AclubMax, F::AClubOtherMin, F::AClubOtherMax };
    const ControlName otherCaps[] = { F::AMsgMin, F::AMsgMax, F::AMsg2Min, F::AMsg2Max, F::ANoMsgMin, F::ANoMsgMax,
        F::ByeMin, F::ByeMax, F::Other1Min, F::Other1Max, F::Other2Min, F::Other2Max, F::Other3Min, F::Other3Max,
        F::Other4Min, F::Other4Max, F::Other5Min, F::Other5Max };
    const ControlName always[]
        = { F::WinScore, F::AClubScore, F::ByeScore, F::Other5Score, F::MaxNrAbs, F::MaxPercAbs, F::AMsgAdj };
    const struct
    {
        int formula;
        bool club, others;
    } cases[] = {
        { 0, false, false },
        { 1, false, false },
        { 2, false, false },
        { 3, true, true },
        { 4, true, true },
        { 5, true, false },
        { 6, false, false },
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.formula);
        comp.ScoreFormula = k.formula;
        form.init(comp);
        for (ControlName name : clubCaps)
            EXPECT_EQ(form.controls.enabled(name), k.club) << name;
        for (ControlName name : otherCaps)
            EXPECT_EQ(form.controls.enabled(name), k.others) << name;
        for (ControlName name : always)
            EXPECT_TRUE(form.controls.enabled(name)) << name;
    }
}

// Copy scores asks first, No being the default; what it fills in reaches
// the table only through OK.
TEST_F(ValueFormTest, CopyFillsTheControlsFromTheRankingScoresAndOnlyOkKeepsThem)
{
    fillDistinct(comp.rankingScores, 2);
    const CompScores before = values;
    form.init(comp);
    form.clicked(F::CopyBtn); // the default answer
    EXPECT_EQ(
        DialogForm->lastMessage, "Proceeding will copy your score settings to your value settings.\nAre you sure?");
    DialogForm->setNextAnswer(Answer::No);
    form.clicked(F::CopyBtn);
    // Still the value score after two refusals, one by default and one explicit.
    EXPECT_EQ(form.controls.text(F::WinScore), "1");

    DialogForm->setNextAnswer(Answer::Yes);
    form.clicked(F::CopyBtn);
    EXPECT_EQ(form.controls.text(F::WinScore), DialogControls::numberText(comp.rankingScores.winscore));
    EXPECT_TRUE(form.controls.at(F::ForfWinScore).visible) << "enabled again after the copy";
    form.handleButton(DialogButton::Cancel);
    EXPECT_TRUE(values == before);
    EXPECT_FALSE(comp.changed());

    // Loads the controls from the unchanged table again, dropping the copied texts that were
    // cancelled.
    form.init(comp);
    DialogForm->setNextAnswer(Answer::Yes);
    form.clicked(F::CopyBtn);
    ok();
    // Full equality holds because the filled ranking scores survive the trip through their texts
    // exactly, for example 3 / 64 as 0.046875.
    EXPECT_TRUE(values == comp.rankingScores);
    EXPECT_TRUE(comp.changed());
}

// A cap is a fraction shown as the setting says: a percentage typed with
// showTruePerc, the fraction itself without. A text that is no number keeps
// the field, for caps and scores alike.
TEST_F(ValueFormTest, ACapIsTypedAsTheSettingShowsIt)
{
    using S = CompScores;
    const struct
    {
        ControlName control;
        double S::*field;
        bool truePerc;
        const char* shown;
        const char* typed;
        double stored;
    } cases[] = {
        { F::AClubMin, &S::aclubmin, true, "75", "50", 0.5 },
        { F::AClubMin, &S::aclubmin, false, "0.75", "0.5", 0.5 },
        { F::MaxPercAbs, &S::maxpercabs, true, "75", "12.5", 0.125 },
        { F::Other3Max, &S::other3max, true, "75", "100", 1 },
        { F::Other3Max, &S::other3max, true, "75", "abc", 0.75 },
        { F::WinScore, &S::winscore, true, "0.75", "abc", 0.75 },
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.control.text) + " " + k.typed);
        settings.showTruePerc = k.truePerc;
        values.*k.field = 0.75;
        form.init(comp);
        EXPECT_EQ(form.controls.text(k.control), k.shown);
        // The upper limit of a cap follows the setting too, 100 for percentages and 1 for
        // fractions, whichever control the case edits.
        EXPECT_EQ(form.controls.at(F::ByeMax).high, k.truePerc ? 100 : 1);
        form.controls.setText(k.control, k.typed);
        ok();
        EXPECT_EQ(values.*k.field, k.stored);
    }
}

} // namespace valueform_test
