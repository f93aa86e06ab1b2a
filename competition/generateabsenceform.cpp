#include "competition/generateabsenceform.h"

#include "foundation/dialogform.h"

namespace {

TGenerateAbsenceForm consoleForm;

} // namespace

TGenerateAbsenceForm* GenerateAbsenceForm = &consoleForm;

TGenerateAbsenceForm::TGenerateAbsenceForm() = default;

TGenerateAbsenceForm::~TGenerateAbsenceForm() = default;

void TGenerateAbsenceForm::setNextAnswer(int result, int reason)
{
    hasNextAnswer = true;
    nextAnswer = result;
    nextReason = reason;
}

int TGenerateAbsenceForm::showAddPlayer(int)
{
    return -1;
}

int TGenerateAbsenceForm::showRemovePlayer(int)
{
    return -1;
}

// A round still open when the player is added (paired, or not yet paired)
// must not get an absence that keeps him out of it; "Complete rounds" gives
// absences only in the rounds that are consistent without him.
int TGenerateAbsenceForm::runAddPlayer(int dft)
{
    SelectedReason = dft;
    if (hasNextAnswer) {
        hasNextAnswer = false;
        SelectedReason = nextReason;
        return nextAnswer;
    }
    if (DialogForm->showDialogForm) {
        const int result = showAddPlayer(dft);
        if (result >= 0)
            return result;
        SelectedReason = dft;
    }
    return COMPLETE_ROUNDS;
}

int TGenerateAbsenceForm::runRemovePlayer(int dft)
{
    SelectedReason = dft;
    if (hasNextAnswer) {
        hasNextAnswer = false;
        SelectedReason = nextReason;
        return nextAnswer;
    }
    if (DialogForm->showDialogForm) {
        const int result = showRemovePlayer(dft);
        if (result >= 0)
            return result;
        SelectedReason = dft;
    }
    return 1;
}
