/*
 * Checks the dialog that edits a competition's five names for other absences, from loading the
 * boxes to storing or dropping what was typed. The fixture fills the names, binds the form to the
 * competition and shows it, so a test starts with filled boxes. Tests then change box texts and
 * end the dialog by button or key; the names in the competition may change on OK or Enter, not on
 * Cancel or Escape.
 */
#include "dialogs/otherlabelsform.h"
#include "tests/competition/competitionfixture.h"

#include <gtest/gtest.h>

namespace otherlabelsform_test {

struct OtherLabelsTest : CompetitionTest
{
    Competition comp;
    OtherLabelsForm form;

    OtherLabelsTest()
    {
        comp.other1lbl = "Ill";
        comp.other2lbl = "Exam";
        comp.other3lbl = "Travel";
        comp.other4lbl = "Duty";
        comp.other5lbl = "Leave";
        form.init(comp);
        form.onShow();
    }
    std::vector<std::string> labels() const
    {
        return { comp.other1lbl, comp.other2lbl, comp.other3lbl, comp.other4lbl, comp.other5lbl };
    }
    std::vector<std::string> boxes() const
    {
        std::vector<std::string> v;
        // boxNames() lists the boxes in the order of the five names, so the result can be compared
        // with labels() place by place.
        for (const std::string& name : OtherLabelsForm::boxNames())
            v.push_back(form.controls.text(name));
        return v;
    }
};

TEST_F(OtherLabelsTest, TheBoxesShowTheNamesAndOkStoresThemAsTyped)
{
    EXPECT_EQ(boxes(), labels());
    EXPECT_EQ(form.focusName, OtherLabelsForm::Other1Name);
    // An emptied box is a valid entry: "Exam" becomes an empty name and is not kept as a fallback.
    form.controls.setText(OtherLabelsForm::Other2Name, "");
    form.controls.setText(OtherLabelsForm::Other5Name, "Holiday");
    form.handleButton(DialogButton::Ok);
    EXPECT_EQ(form.modalResult, ModalResult::Ok);
    EXPECT_EQ(labels(), (std::vector<std::string> { "Ill", "", "Travel", "Duty", "Holiday" }));
    EXPECT_TRUE(comp.changed());
}

TEST_F(OtherLabelsTest, CancelKeepsTheNames)
{
    form.controls.setText(OtherLabelsForm::Other1Name, "Sick");
    DialogKey esc;
    esc.kind = DialogKey::Escape;
    // formKey does the cancelling itself and also returns the action, so both the return value and
    // modalResult are checked.
    EXPECT_EQ(form.formKey(esc, FocusKind::Other), KeyAction::Cancel);
    EXPECT_EQ(form.modalResult, ModalResult::Cancel);
    EXPECT_EQ(comp.other1lbl, "Ill");
    EXPECT_FALSE(comp.changed());

    // Shown again, the boxes hold the competition's names once more.
    form.onShow();
    EXPECT_EQ(boxes(), labels());
}

TEST_F(OtherLabelsTest, EnterStoresAllFiveAndProhibitedCharactersAreDropped)
{
    DialogKey lt;
    lt.kind = DialogKey::Character;
    lt.ch = U'<';
    EXPECT_EQ(form.formKey(lt, FocusKind::Other), KeyAction::Drop);
    // Fills the boxes with N1 to N5; five different texts would show up two names stored in each
    // other's place.
    for (size_t i = 0; i < 5; ++i)
        form.controls.setText(OtherLabelsForm::boxNames()[i], "N" + std::to_string(i + 1));
    DialogKey enter;
    enter.kind = DialogKey::Enter;
    EXPECT_EQ(form.formKey(enter, FocusKind::Other), KeyAction::Ok);
    EXPECT_EQ(form.modalResult, ModalResult::Ok);
    EXPECT_EQ(labels(), (std::vector<std::string> { "N1", "N2", "N3", "N4", "N5" }));
}

} // namespace otherlabelsform_test
