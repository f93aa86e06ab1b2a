#pragma once

#include "competition/generateabsenceform.h"
#include "dialogs/absencequestionform.h"
#include "forms/ui/recorddialogwindow.h"

#include <functional>

// The absence question of group editing (caption the message dialogs'
// question caption): the question, the reasons and its buttons.
class AbsenceQuestionWindow : public RecordWindow<AbsenceQuestionForm>
{
    Q_OBJECT

public:
    explicit AbsenceQuestionWindow(QWidget* parent = nullptr);

    // Asks (a late entry with addPlayer, else a removed player's
    // opponents); the answer (AllRounds, CompleteRounds or No) with the
    // reason chosen.
    AbsenceAnswer ask(bool addPlayer, int dft, bool fideMode, int& reason);

    // The buttons' captions follow the question.
    void showStates() override;

protected:
    // Enter on a button answers as that button does.
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The group model's absence question answered by the window, made when it
// is first asked.
class WindowedAbsenceQuestion : public TGenerateAbsenceForm
{
public:
    WindowedAbsenceQuestion(std::function<AbsenceQuestionWindow&()> window, std::function<bool()> fideMode);

protected:
    std::optional<AbsenceAnswer> showAddPlayer(int dft) override;
    std::optional<AbsenceAnswer> showRemovePlayer(int dft) override;

private:
    std::function<AbsenceQuestionWindow&()> window;
    std::function<bool()> fideMode;
};
