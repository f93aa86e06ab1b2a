#pragma once

#include "dialogs/boardformbase.h"
#include "forms/bindingrow.h"
#include "records/absboard.h"
#include "records/absence.h"

#include <vector>

// The absence-board dialog: one board of the team absence open in the
// absence dialog, the absent team's member on it, the board's score code
// (an AbsBoardScore: 0 none, 1 "1", 2 "½", 3 "0", 4 "1F", 5 "½F", 6 "0F",
// 7 "Adjourned") and its two minor scores. Stored at once and without any
// check like the board dialog of a match; in FIDE mode only the codes FIDE
// rules know (0 to 3) and the board's own code are offered. refreshList
// refills the absence dialog's board list. The minor edits are visible when
// absences and boards both keep minor scores.
class AbsBoardEditForm : public OwnedBoardForm<Absence, AbsBoard>
{
public:
    // The window's object name.
    static constexpr const char* windowName = "AbsBoardForm";
    // The controls, by the names their window and tests use (and
    // BoardNumber).
    static constexpr ControlName PlayerSelect { "PlayerSelect", ControlKind::Choice };
    static constexpr ControlName ReasonSelect { "ReasonSelect", ControlKind::Choice };
    static constexpr ControlName MinorFor { "MinorFor", ControlKind::Number };
    static constexpr ControlName MinorAgainst { "MinorAgainst", ControlKind::Number };

    AbsBoardEditForm();

    // The controls bound to a board's fields as they stand.
    static const std::vector<DialogRow<AbsBoard>>& rows();

    void enableButtons() override;

protected:
    void show(const AbsBoard& shown) override;
    bool store() override;
};
