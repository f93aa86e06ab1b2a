#pragma once

#include "competition/generateabsenceform.h"
#include "forms/recorddialog.h"

#include <functional>
#include <vector>

// The question group editing asks about absences: which absence a player
// added after rounds were played gets in the earlier rounds ("All rounds",
// "Complete rnds" or "No"), and which absence the opponents of a removed
// player get (one button). The reasons offered are those a round before a
// ninth planned round allows (in FIDE mode the loss, draw and win byes),
// without the two pairing byes.
class AbsenceQuestionForm : public OkCancelForm
{
public:
    // The window's object name.
    static constexpr const char* windowName = "GenerateAbsenceForm";
    static constexpr ControlName AddAbsenceLbl { "AddAbsenceLbl", ControlKind::Label };
    static constexpr ControlName AbsenceLbl { "AbsenceLbl", ControlKind::Label };
    static constexpr ControlName AbsenceSelect { "AbsenceSelect", ControlKind::Choice };
    static constexpr ControlName AllRoundsBtn { "AllRoundsBtn", ControlKind::Button };
    static constexpr ControlName CompleteRoundsBtn { "CompleteRoundsBtn", ControlKind::Button };
    static constexpr ControlName NoBtn { "NoBtn", ControlKind::Button };

    AbsenceQuestionForm();

    // The question for a late entry (addPlayer) or for a removed player's
    // opponents, reason dft suggested.
    void init(bool addPlayer, int dft, bool fideMode);

    // The reasons offered, in list order.
    const std::vector<int>& offered() const
    {
        return reasonList;
    }
    // The reason chosen (the suggested one while none is chosen).
    int selectedReason() const;
    // How the question closed: AllRounds, CompleteRounds or No.
    AbsenceAnswer answer = AbsenceAnswer::No;

    void onShow() override;
    void handleButton(DialogButton b) override;
    void clicked(const std::string& name) override;
    void enableButtons() override;
    void focus() override;

protected:
private:
    bool adding = true;
    bool fide = false;
    int suggested = 0;
    std::vector<int> reasonList;
};
