// The boards of a team match in the game dialog: the board list, its tool
// bar and result keys, and the colour swap of a match with its boards.

#include "competition/competition.h"
#include "dialogs/gameeditform.h"
#include "foundation/settings.h"
#include "records/board.h"
#include "records/game.h"
#include "records/plround.h"
#include "records/resultcodes.h"

#include <algorithm>
#include <utility>

// Works on the game alone, without reaching the form, so the caller has to refresh any list or
// control that shows it.
void GameEditForm::SwapColors(Game& gm)
{
    gm.swapColorsWithBoards(true);
}

const std::vector<ListToolButton>& GameEditForm::BoardList::toolBar()
{
    static const std::vector<ListToolButton> bar = {
        { AddBoardBtn, "Add", "Add a board" },
        { ModifyBoardBtn, "Modify", "Edit the selected board" },
        { RemoveBoardBtn, "Remove", "Remove the selected board" },
        { FillBoardsBtn, "Fill", "Fill the boards up to the group's number of boards" },
        { assignIndividualsBtn, "Members", "Put the teams' members on the boards" },
        { MvUpBoardBtn, "Board \u25b2", "Move the board up" },
        { MvDnBoardBtn, "Board \u25bc", "Move the board down" },
        { MvUpWhiteBtn, "White \u25b2", "Move the white member up" },
        { MvDnWhiteBtn, "White \u25bc", "Move the white member down" },
        { MvUpBlackBtn, "Black \u25b2", "Move the black member up" },
        { MvDnBlackBtn, "Black \u25bc", "Move the black member down" },
    };
    return bar;
}

std::vector<std::string> GameEditForm::BoardList::columns(const GameEditForm& f, const Game*)
{
    // The chosen index may be -1 or lie past the end of the entries; both give the default text.
    // With two entries, index 1 gives the second name and index 2 gives the default.
    const auto teamName = [&f](ControlName select, const std::string& dflt) {
        const ControlState& s = f.controls.at(select);
        return s.index >= 0 && s.index < int(s.items.size()) ? s.items[size_t(s.index)] : dflt;
    };
    return { "Index", teamName(WhiteSelect, f.HomeDefaultText), teamName(BlackSelect, f.AwayDefaultText), "Result" };
}

std::vector<std::string> GameEditForm::BoardList::cells(const Game& match, int idx)
{
    // idx must be an existing row, as it is not checked here. Board indexes count from 0 and are
    // shown from 1, so the first board reads "1".
    const Board& b = *match.boards[size_t(idx)];
    return { std::to_string(b.index + 1), b.whiteName("-"), b.blackName("-"), b.resultText() };
}

int GameEditForm::selectedBoard() const
{
    return boards.selected(*this, actGame);
}

void GameEditForm::updateBoards(Game* gm, int idx)
{
    // Without a competition, or in one without individuals, the call does nothing and the list
    // keeps the rows it had.
    if (comp && comp->isIndividualsTournament())
        boards.fill(*this, gm, idx);
}

void GameEditForm::tabShown(const std::string& tab)
{
    RecordDialogForm::tabShown(tab);
    if (tab == BoardsTab)
        updateGameBoards();
}

void GameEditForm::updateGameBoards()
{
    // Boards belong to a stored game, so a new one has to be stored before its boards can be
    // listed. If it stays unstored, actGame is still null and the list is filled with no match.
    if (!actGame && controls.enabled(AddBtn))
        storeRecord();
    updateBoards(actGame, controls.index(Boards));
}

void GameEditForm::teamChanged(bool white)
{
    // Compares the chosen team with the one in the stored game. Choosing the stored team again
    // changes nothing, so going from team 4 to 7 and back to 4 still leaves the members cleared by
    // the step to 7.
    const int team = chosenPlayer(white ? WhiteSelect : BlackSelect);
    if (!actGame || team == (white ? actGame->whitenr : actGame->blacknr) || actGame->boards.empty())
        return;
    // Members of the former team cannot stay on the boards; -1 means no member. The other side's
    // members and the board results are kept.
    for (const auto& b : actGame->boards)
        (white ? b->whitenr : b->blacknr) = -1;
    comp->markChanged();
    updateBoards(actGame, controls.index(Boards));
}

void GameEditForm::storeAndRefill()
{
    storeRecord();
    refresh(actIdx);
    initAt(actIdx);
}

void GameEditForm::moveMember(bool white, int delta)
{
    // Both row and row + delta must be existing boards: neither is checked here, and a row of -1
    // would turn into a huge index. Only the member numbers of one colour change places, while
    // results and opponents stay. With row 2 and delta -1, boards 2 and 1 exchange members and row
    // 1 is selected, so the selection follows the member.
    const int row = selectedBoard();
    Board& a = *actGame->boards[size_t(row)];
    Board& b = *actGame->boards[size_t(row + delta)];
    if (white)
        std::swap(a.whitenr, b.whitenr);
    else
        std::swap(a.blacknr, b.blacknr);
    comp->markChanged();
    updateBoards(actGame, row + delta);
}

void GameEditForm::boardTool(const std::string& name)
{
    // A disabled tool does nothing, whichever way it was called; the member moves below rely on
    // this, since they do not check their rows.
    if (!controls.has(name) || !controls.enabled(name))
        return;
    // Read before anything is stored, because the refill that follows may change the selection.
    const int row = selectedBoard();
    if (name == AddBoardBtn || name == FillBoardsBtn || name == assignIndividualsBtn)
        storeAndRefill();
    else if (name == ModifyBoardBtn) {
        storeRecord();
        refresh(actIdx);
    }
    // The shared list operations get the first try and return true when they handled the tool; the
    // branches below serve the tools particular to a match.
    if (actGame && boards.act(*this, *comp, *actGame, name, row))
        return;
    if (name == FillBoardsBtn || name == assignIndividualsBtn) {
        if (name == FillBoardsBtn)
            actGame->fillBoards();
        else
            actGame->assignIndividuals();
        // Selects the last board; with no boards the index is -1 and no row is selected.
        updateBoards(actGame, actGame->nrBoards() - 1);
    } else if (name == MvUpWhiteBtn || name == MvDnWhiteBtn) {
        moveMember(true, name == MvUpWhiteBtn ? -1 : 1);
    } else if (name == MvUpBlackBtn || name == MvDnBlackBtn) {
        moveMember(false, name == MvUpBlackBtn ? -1 : 1);
    }
}

void GameEditForm::listDoubleClicked(const std::string& name)
{
    if (name == Boards && selectedBoard() >= 0)
        clicked(ModifyBoardBtn);
}

int GameEditForm::boardResultKey(const DialogKey& key)
{
    // -1 means the key enters no result, which differs from BRES_NONE, a result that a space or
    // "?" sets. Other kinds of key are turned away before their character is looked at.
    if (key.kind != DialogKey::Character && key.kind != DialogKey::Space)
        return -1;
    switch (key.ch) {
    case U' ':
    case U'.':
    case U'?':
    case U'N':
    case U'n':
        return BRES_NONE;
    case U'1':
    case U'W':
    case U'w':
        return BRES_WHITE_WINS;
    case U'/':
    case U'3':
    case U'D':
    case U'd':
        return BRES_DRAW;
    case U'0':
    case U'2':
    case U'B':
    case U'b':
        return BRES_BLACK_WINS;
    case U'+':
        return BRES_FORF_WHITE_WINS;
    case U'=':
        return BRES_FORF_DRAW;
    case U'-':
        return BRES_FORF_BLACK_WINS;
    case U'_':
        return BRES_FORF_BOTH_LOSE;
    case U'A':
    case U'a':
        return BRES_ADJOURNED;
    default:
        return -1;
    }
}

bool GameEditForm::listKey(const std::string& name, const DialogKey& key)
{
    // The stored game is checked first, so a key typed for a new game changes nothing and is
    // reported as not handled.
    return name == Boards && actGame && boards.key(*this, *comp, *actGame, key);
}
