/*
 * Asks which absence to give, either to a late entrant for earlier rounds or to the opponents of a
 * removed player. The caller sets the question with init, onShow then builds the texts, buttons
 * and reasons from it, and after closing the caller reads answer and selectedReason. Buttons,
 * Enter and Escape all end in clicked, which sets answer together with modalResult.
 */
#include "dialogs/absencequestionform.h"

#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/tools.h"
#include "records/absence.h"
#include "records/resultcodes.h"

namespace {
// The rounds the offered reasons are judged for: one before a ninth.
constexpr int kQuestionRound = 0;
constexpr int kQuestionRounds = 9;
} // namespace

AbsenceQuestionForm::AbsenceQuestionForm()
{
    controls.add(AddAbsenceLbl);
    controls.add(AbsenceLbl).text = "Absence:";
    controls.add(AbsenceSelect);
    controls.add(AllRoundsBtn);
    controls.add(CompleteRoundsBtn);
    controls.add(NoBtn);
    controls.remove(OkBtn);
    controls.remove(CancelBtn);
}

void AbsenceQuestionForm::init(bool addPlayer, int dft, bool fideMode)
{
    adding = addPlayer;
    suggested = dft;
    fide = fideMode;
}

void AbsenceQuestionForm::onShow()
{
    // Without adding, the "Complete rnds" button becomes the OK button and the other two are
    // hidden.
    controls.setText(AddAbsenceLbl, txt(adding ? TXT_ADD_ABSENCES_NEW_PLAYER : TXT_CONVERT_OPPONENTS_ABSENCE));
    controls.setText(AllRoundsBtn, txt(TXT_ALL_ROUNDS));
    controls.setText(CompleteRoundsBtn, adding ? txt(TXT_COMPLETE_ROUNDS) : DialogForm->txtOK);
    controls.setText(NoBtn, DialogForm->txtNo);
    controls.show(AllRoundsBtn, adding);
    controls.show(NoBtn, adding);
    ControlState& list = controls[AbsenceSelect];
    list.items.clear();
    reasonList.clear();
    for (int r = 0; r < ABS_COUNT; ++r)
        if (r != ABS_PAIRING_BYE && r != ABS_MANUAL_BYE
            && Absence::isAvailable(r, kQuestionRound, kQuestionRounds, fide)) {
            // Both lists grow together, so a list index finds its reason code in reasonList
            // although skipped reasons leave gaps in the codes.
            reasonList.push_back(r);
            list.items.push_back(absenceText(r));
        }
    list.index = theTools.index(reasonList, suggested);
    // Reset on each showing, so an earlier answer cannot linger.
    answer = AbsenceAnswer::No;
    RecordDialogForm::onShow();
}

int AbsenceQuestionForm::selectedReason() const
{
    const int idx = controls.index(AbsenceSelect);
    return idx >= 0 && idx < int(reasonList.size()) ? reasonList[size_t(idx)] : suggested;
}

void AbsenceQuestionForm::clicked(const std::string& name)
{
    if (name == NoBtn) {
        answer = AbsenceAnswer::No;
        modalResult = ModalResult::Cancel;
        return;
    }
    const bool all = name == AllRoundsBtn;
    if (!all && name != CompleteRoundsBtn)
        return;
    // Any reply but Yes returns before answer and modalResult are set, so the dialog stays open
    // for another choice.
    if (fide && selectedReason() == ABS_WIN_BYE
        && DialogForm->runYesNo(formatText(txt(TXT_FIDE_REASON_NOT_RECOMMENDED), absenceText(ABS_WIN_BYE)), Answer::No)
            != Answer::Yes)
        return;
    answer = all ? AbsenceAnswer::AllRounds : AbsenceAnswer::CompleteRounds;
    modalResult = ModalResult::Ok;
}

void AbsenceQuestionForm::handleButton(DialogButton b)
{
    // Enter answers as the focused "Complete rnds" (or OK) does; Escape as No.
    if (b == DialogButton::Ok)
        clicked(CompleteRoundsBtn);
    else if (b == DialogButton::Cancel)
        clicked(NoBtn);
}

void AbsenceQuestionForm::enableButtons()
{
}

void AbsenceQuestionForm::focus()
{
    // This button is shown for both questions, unlike the other two.
    focusName = CompleteRoundsBtn;
}
