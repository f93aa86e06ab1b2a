#pragma once

#include "forms/dialogcontrols.h"
#include "forms/recordlist.h"
#include "records/groupbase.h"

#include <optional>

// The buttons over a list of boards, in the absence dialog and the game
// dialog alike.
struct BoardToolBar
{
    static constexpr ControlName AddBoardBtn { "AddBoardBtn", ControlKind::Button };
    static constexpr ControlName ModifyBoardBtn { "ModifyBoardBtn", ControlKind::Button };
    static constexpr ControlName RemoveBoardBtn { "RemoveBoardBtn", ControlKind::Button };
    static constexpr ControlName FillBoardsBtn { "FillBoardsBtn", ControlKind::Button };
    static constexpr ControlName assignIndividualsBtn { "assignIndividualsBtn", ControlKind::Button };
    static constexpr ControlName MvUpBoardBtn { "MvUpBoardBtn", ControlKind::Button };
    static constexpr ControlName MvDnBoardBtn { "MvDnBoardBtn", ControlKind::Button };
};

// The board selected after a result was typed for board idx of count: the
// next one under the setting autoMoveDown, else idx.
int boardAfterResultKey(int idx, int count);

// What a list of boards shares (forms/recordlist.h), a match's or a team
// absence's alike: the owner's operations (both keep their boards in
// `boards`), the boards a file holds for one owner and the move after a
// result typed.
template <class Trait, class Owner, class Entry> struct BoardListOps : ListTraitBase<Trait>
{
    static int count(const Owner& owner)
    {
        return owner.nrBoards();
    }
    static Entry* entry(Owner& owner, int idx)
    {
        return owner.boards[size_t(idx)].get();
    }
    static void remove(Owner& owner, int idx)
    {
        owner.remBoard(idx);
    }
    static void exchange(Owner& owner, int a, int b)
    {
        owner.swapBoards(a, b);
    }
    static std::optional<EntryLimit> limit(const Owner& owner)
    {
        return EntryLimit { FileLimit::BoardsPerMatch, owner.pGroup().index + 1 };
    }
    // A result typed in the list moves on to the next board where the
    // settings say so (autoMoveDown).
    static int keyMovesTo(const Owner& owner, int idx)
    {
        return boardAfterResultKey(idx, owner.nrBoards());
    }
};
