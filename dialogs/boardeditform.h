#pragma once

#include "dialogs/boardformbase.h"
#include "forms/bindingrow.h"
#include "records/board.h"
#include "records/game.h"

#include <vector>

// The board dialog: one board of the team match open in the game dialog,
// its two members, result, minor scores, reversed colours, start position
// and moves. A board is stored at once on OK, Previous, Next and Add (a new
// one appended to the match), without any check: any member pair and any
// offered result is kept; in FIDE mode the results FIDE rules know and the
// board's own result are offered. Remove takes the board from the match
// without a question. refreshList refills the game dialog's board list.
//
// The minor edits are visible with board minor scores, ColReversed when the
// board colours are set by hand; PGNIdentifier is a label with a hint.
class BoardEditForm : public OwnedBoardForm<Game, Board>
{
public:
    // The window's object name.
    static constexpr const char* windowName = "BoardForm";
    // The controls, by the names their window and tests use (and
    // BoardNumber).
    static constexpr ControlName PGNIdentifier { "PGNIdentifier", ControlKind::Label };
    static constexpr ControlName WhiteSelect { "WhiteSelect", ControlKind::Choice };
    static constexpr ControlName BlackSelect { "BlackSelect", ControlKind::Choice };
    static constexpr ControlName ResultSelect { "ResultSelect", ControlKind::Choice };
    static constexpr ControlName WhiteMinor { "WhiteMinor", ControlKind::Number };
    static constexpr ControlName BlackMinor { "BlackMinor", ControlKind::Number };
    static constexpr ControlName ColReversed { "ColReversed", ControlKind::CheckBox };
    static constexpr ControlName StartPos { "StartPos", ControlKind::Edit };
    static constexpr ControlName MoveList { "MoveList", ControlKind::RichEdit };

    BoardEditForm();

    // The controls bound to a board's fields as they stand.
    static const std::vector<DialogRow<Board>>& rows();

    void enableButtons() override;

protected:
    void show(const Board& shown) override;
    bool store() override;

private:
    void showIdentifier();
};
