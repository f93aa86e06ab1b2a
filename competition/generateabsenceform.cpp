#include "competition/generateabsenceform.h"

#include "foundation/dialogform.h"

namespace {

TGenerateAbsenceForm consoleForm;

} // namespace

TGenerateAbsenceForm* GenerateAbsenceForm = &consoleForm;

TGenerateAbsenceForm::TGenerateAbsenceForm() = default;

TGenerateAbsenceForm::~TGenerateAbsenceForm() = default;

void TGenerateAbsenceForm::setNextAnswer(AbsenceAnswer answer, int reason)
{
    nextAnswer = answer;
    nextReason = reason;
}

std::optional<AbsenceAnswer> TGenerateAbsenceForm::showAddPlayer(int)
{
    return std::nullopt;
}

std::optional<AbsenceAnswer> TGenerateAbsenceForm::showRemovePlayer(int)
{
    return std::nullopt;
}

AbsenceAnswer TGenerateAbsenceForm::run(
    int dft, std::optional<AbsenceAnswer> (TGenerateAbsenceForm::*show)(int), AbsenceAnswer fallback)
{
    SelectedReason = dft;
    if (nextAnswer) {
        const AbsenceAnswer answer = *nextAnswer;
        nextAnswer.reset();
        SelectedReason = nextReason;
        return answer;
    }
    if (DialogForm->showDialogForm) {
        if (const std::optional<AbsenceAnswer> answer = (this->*show)(dft))
            return *answer;
        SelectedReason = dft;
    }
    return fallback;
}

// A round still open when the player is added (paired, or not yet paired)
// must not get an absence that keeps him out of it; "Complete rounds" gives
// absences only in the rounds that are consistent without him.
AbsenceAnswer TGenerateAbsenceForm::runAddPlayer(int dft)
{
    return run(dft, &TGenerateAbsenceForm::showAddPlayer, AbsenceAnswer::CompleteRounds);
}

AbsenceAnswer TGenerateAbsenceForm::runRemovePlayer(int dft)
{
    return run(dft, &TGenerateAbsenceForm::showRemovePlayer, AbsenceAnswer::Ok);
}
