#pragma once

#include "dialogs/boardformbase.h"
#include "forms/bindingrow.h"

class Board;
class Competition;
class Game;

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
class BoardEditForm : public BoardFormBase
{
public:
    // The window's object name.
    static constexpr const char* windowName = "BoardForm";
    // The controls, by the names their window and tests use.
    static constexpr ControlName BoardNumber { "BoardNumber", ControlKind::Edit };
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

    // Fills the dialog from board bd of match (nullptr: a new board that will
    // be appended at index bidx, the match's number of boards).
    void init(Competition& c, Game& match, Board* bd, int bidx);

    void enableButtons() override;
    void focus() override;

    Board* actBoard = nullptr; // nullptr while a new board is not stored

protected:
    const BoardResultRules& resultRules() const override;
    bool minorResults() const override;
    bool existingBoard() const override
    {
        return actBoard != nullptr;
    }
    std::string resultText(int code) const override;

    int recordCount() const override;
    void initAt(int idx) override;
    bool store() override;
    bool removeRecord() override;

private:
    void showIdentifier();

    Game* match = nullptr;
};
