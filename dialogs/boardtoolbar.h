#pragma once

#include "dialogs/dialogcontrols.h"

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

// The owner's operations of a list of boards (dialogs/recordlist.h), a
// match's or a team absence's alike: both keep their boards in `boards`.
template <class Owner, class Entry> struct BoardListOps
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
};
