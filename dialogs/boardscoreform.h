#pragma once

#include "forms/bindingrow.h"
#include "forms/recorddialog.h"

#include <string>

class Competition;

// The board scores of a competition: the scores of a board win, draw, loss,
// adjourned board and presence, the scores of forfeited boards, and whether
// forfeited boards score apart ("Adjust forfeit scores"). OK writes them
// (text that is no number gives the field's default); the caller then
// repairs the minor scores of every group (Competition::fixMinorScores).
// The forfeit edits are visible only while ForfBoardScores is checked; the
// forfeit-draw edit is disabled in FIDE mode.
class BoardScoreForm : public OkCancelForm
{
public:
    // The window's object name.
    static constexpr const char* windowName = "BoardScoreForm";
    // The controls, by the names their window and tests use.
    static constexpr ControlName WinScore { "WinScore", ControlKind::Number };
    static constexpr ControlName DrawScore { "DrawScore", ControlKind::Number };
    static constexpr ControlName LossScore { "LossScore", ControlKind::Number };
    static constexpr ControlName AdjournedScore { "AdjournedScore", ControlKind::Number };
    static constexpr ControlName PresenceScore { "PresenceScore", ControlKind::Number };
    static constexpr ControlName ForfBoardWinScore { "ForfBoardWinScore", ControlKind::Number };
    static constexpr ControlName ForfBoardDrawScore { "ForfBoardDrawScore", ControlKind::Number };
    static constexpr ControlName ForfBoardLossScore { "ForfBoardLossScore", ControlKind::Number };
    static constexpr ControlName ForfBoardScores { "ForfBoardScores", ControlKind::CheckBox };

    // The edits and the check box bound to the competition's scores, in
    // form order.
    static const std::vector<DialogRow<Competition>>& rows();
    // The range of the score edits (4 decimals).
    static constexpr double scoreLimit = 999999;

    BoardScoreForm();

    // The competition's values into the controls, then enableControls.
    void init(Competition& c);
    void enableControls();
    // A click on ForfBoardScores.
    void changed(const std::string& name) override;
    void enableButtons() override;

protected:
    // OK: the controls into the competition.
    bool store() override;
};
