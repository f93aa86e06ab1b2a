#pragma once

// The two questions about a player's absences that group editing asks: which
// absences a player added after rounds exist gets, and which absence reason
// the opponents of a removed player get. The window implementation (the
// dialogs) overrides the two run operations; this class answers as the
// console does, without asking: the default reason, "Complete rounds" for a
// new player and OK for a removed one.
class TGenerateAbsenceForm
{
public:
    // The results of runAddPlayer; any other result means "No".
    static constexpr int ALL_ROUNDS = 6;
    static constexpr int COMPLETE_ROUNDS = 7;
    static constexpr int NO = 2;

    TGenerateAbsenceForm();
    virtual ~TGenerateAbsenceForm();
    TGenerateAbsenceForm(const TGenerateAbsenceForm&) = delete;
    TGenerateAbsenceForm& operator=(const TGenerateAbsenceForm&) = delete;

    // A player was added to a group with rounds: "All rounds", "Complete
    // rounds" or "No", with a list of absence reasons whose default is dft.
    // Leaves the chosen reason in SelectedReason.
    int runAddPlayer(int dft);
    // The absence reason (an AbsenceReason) the opponents of a removed
    // player get, default dft. Returns 1 (OK) or 2 (cancelled) and leaves
    // the chosen reason, dft when cancelled, in SelectedReason.
    int runRemovePlayer(int dft);

    // Test hook: the next run answers `result` with `reason` chosen.
    void setNextAnswer(int result, int reason);

    int SelectedReason = 0;

protected:
    // Each shows its window, sets SelectedReason and returns the result; -1
    // when there is no window (then the console answer is taken).
    virtual int showAddPlayer(int dft);
    virtual int showRemovePlayer(int dft);

private:
    bool hasNextAnswer = false;
    int nextAnswer = 0;
    int nextReason = 0;
};

// The program's absence dialog (never null): the console form until the
// dialogs install their own.
extern TGenerateAbsenceForm* GenerateAbsenceForm;
