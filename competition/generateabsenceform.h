#pragma once

#include <optional>

// The answers of the two absence questions: runAddPlayer's "All rounds",
// "Complete rounds" and "No", runRemovePlayer's OK and its cancel.
enum class AbsenceAnswer
{
    Ok = 1,
    No = 2,
    Cancel = 2,
    AllRounds = 6,
    CompleteRounds = 7,
};

// The two questions about a player's absences that group editing asks: which
// absences a player added after rounds exist gets, and which absence reason
// the opponents of a removed player get. The window implementation (the
// dialogs) overrides the two run operations; this class answers as the
// console does, without asking: the default reason, "Complete rounds" for a
// new player and OK for a removed one.
class TGenerateAbsenceForm
{
public:
    TGenerateAbsenceForm();
    virtual ~TGenerateAbsenceForm();
    TGenerateAbsenceForm(const TGenerateAbsenceForm&) = delete;
    TGenerateAbsenceForm& operator=(const TGenerateAbsenceForm&) = delete;

    // A player was added to a group with rounds: AllRounds, CompleteRounds
    // or No (any other answer means No too), with a list of absence reasons
    // whose default is dft. Leaves the chosen reason in SelectedReason.
    AbsenceAnswer runAddPlayer(int dft);
    // The absence reason (an AbsenceReason) the opponents of a removed
    // player get, default dft. Answers Ok or Cancel and leaves the chosen
    // reason, dft when cancelled, in SelectedReason.
    AbsenceAnswer runRemovePlayer(int dft);

    // Test hook: the next run answers `answer` with `reason` chosen.
    void setNextAnswer(AbsenceAnswer answer, int reason);

    int SelectedReason = 0;

protected:
    // Each shows its window, sets SelectedReason and returns the answer;
    // nothing when there is no window (then the console answer is taken).
    virtual std::optional<AbsenceAnswer> showAddPlayer(int dft);
    virtual std::optional<AbsenceAnswer> showRemovePlayer(int dft);

private:
    // The common course of both questions: a pending test answer first, then
    // the window (show), else the console answer fallback with dft chosen.
    AbsenceAnswer run(int dft, std::optional<AbsenceAnswer> (TGenerateAbsenceForm::*show)(int), AbsenceAnswer fallback);

    std::optional<AbsenceAnswer> nextAnswer;
    int nextReason = 0;
};

// The program's absence dialog (never null): the console form until the
// dialogs install their own.
extern TGenerateAbsenceForm* GenerateAbsenceForm;
