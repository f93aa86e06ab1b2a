#pragma once

#include "dialogs/recorddialog.h"

#include <string>

class Competition;

// The board scores of a competition: the scores of a board win, draw, loss,
// adjourned board and presence, the scores of forfeited boards, and whether
// forfeited boards score apart ("Adjust forfeit scores"). OK writes them
// (text that is no number gives the field's default); the caller then
// repairs the minor scores of every group (Competition::fixMinorScores).
//
// Controls: WinScore, DrawScore, LossScore, AdjournedScore, PresenceScore,
// ForfBoardWinScore, ForfBoardDrawScore, ForfBoardLossScore (number edits)
// and ForfBoardScores (check box). The forfeit edits are visible only while
// ForfBoardScores is checked; the forfeit-draw edit is disabled in FIDE mode.
class BoardScoreForm : public OkCancelForm
{
public:
    // One number edit: its control name, label and the value stored when the
    // text is not a number.
    struct ScoreRow
    {
        const char* name;
        const char* label;
        double dflt;
        bool forfeit; // shown only with ForfBoardScores
    };
    static const ScoreRow rows[8];
    // The range of the score edits (4 decimals).
    static constexpr double scoreLimit = 999999;

    BoardScoreForm();

    // The competition's values into the controls, then enableControls.
    void readSettings(Competition& c);
    void enableControls();
    // The controls into the competition (changed when a value differs).
    void saveSettings(Competition& c);
    // A click on ForfBoardScores.
    void changed(const std::string& name) override;
    void enableButtons() override;

protected:
    void store() override; // OK: saveSettings

private:
    Competition* comp = nullptr;
};
