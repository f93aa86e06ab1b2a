/*
 * Puts the absence question to the user and hands back the answer and the reason chosen. ask fills
 * the form, runs the window modally and then reads the reply from the same form, so the form
 * carries both the question and its outcome. WindowedAbsenceQuestion offers this through
 * TGenerateAbsenceForm and calls for the window and the FIDE mode at each question.
 */
#include "dialogs/ui/absencequestionwindow.h"

#include "forms/ui/qtext.h"
#include "foundation/dialogform.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AbsenceQuestionWindow::AbsenceQuestionWindow(QWidget* parent)
    : RecordWindow(qtext(DialogForm->txtQuestion), parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeLabel(AbsenceQuestionForm::AddAbsenceLbl, QString()));
    auto* reason = new QHBoxLayout;
    reason->addWidget(makeLabel(AbsenceQuestionForm::AbsenceLbl, QString()));
    reason->addWidget(makeChoice(AbsenceQuestionForm::AbsenceSelect), 1);
    layout->addLayout(reason);
    auto* buttons = new QHBoxLayout;
    // The buttons start without captions, since these depend on which question is asked;
    // showStates fills them in.
    for (const auto& b :
        { AbsenceQuestionForm::AllRoundsBtn, AbsenceQuestionForm::CompleteRoundsBtn, AbsenceQuestionForm::NoBtn })
        buttons->addWidget(makeButton(b, QString()));
    layout->addLayout(buttons);
    checkBinding();
}

// init has to come before runModal, and the reply is read only after the window has closed. reason
// is written whatever the answer, also on No.
AbsenceAnswer AbsenceQuestionWindow::ask(bool addPlayer, int dft, bool fideMode, int& reason)
{
    form().init(addPlayer, dft, fideMode);
    runModal();
    reason = form().selectedReason();
    return form().answer;
}

void AbsenceQuestionWindow::showStates()
{
    RecordDialogWindow::showStates();
    for (const auto& b :
        { AbsenceQuestionForm::AllRoundsBtn, AbsenceQuestionForm::CompleteRoundsBtn, AbsenceQuestionForm::NoBtn })
        if (auto* button = qobject_cast<QPushButton*>(control(b)))
            button->setText(qtext(form().controls.text(b)));
}

bool AbsenceQuestionWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Takes Return and the keypad's Enter before the button sees them and ends their handling with
    // true, so a dialog's default button cannot answer in place of the one with the focus.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* button = qobject_cast<QPushButton*>(watched);
        if (button && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            button->click();
            return true;
        }
    }
    return RecordDialogWindow::eventFilter(watched, event);
}

// Both functions must be set, as they are called untested at each question.
WindowedAbsenceQuestion::WindowedAbsenceQuestion(
    std::function<AbsenceQuestionWindow&()> window, std::function<bool()> fideMode)
    : window(std::move(window))
    , fideMode(std::move(fideMode))
{
}

std::optional<AbsenceAnswer> WindowedAbsenceQuestion::showAddPlayer(int dft)
{
    return window().ask(true, dft, fideMode(), SelectedReason);
}

// AllRounds and CompleteRounds both come out as Ok here, and No as Cancel; SelectedReason is
// written in either case.
std::optional<AbsenceAnswer> WindowedAbsenceQuestion::showRemovePlayer(int dft)
{
    // The one button answers OK; closing the window cancels.
    return window().ask(false, dft, fideMode(), SelectedReason) == AbsenceAnswer::No ? AbsenceAnswer::Cancel
                                                                                     : AbsenceAnswer::Ok;
}
