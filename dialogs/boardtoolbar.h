#pragma once

#include "forms/dialogcontrols.h"
#include "forms/recordlist.h"
#include "records/groupbase.h"

#include <optional>

// The list of boards and the buttons over it, in the absence dialog and the
// game dialog alike.
struct BoardToolBar
{
    static constexpr ControlName Boards { "Boards", ControlKind::List };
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
// absence's alike: the list and the roles of its tool bar, the owner's
// operations (both keep their boards in `boards`), the boards a file holds
// for one owner, the result a key typed in the list sets and the move after
// it, and the form's result following the boards after every refill (the
// form's setResult). The trait itself says its tool bar, columns and cells.
// FormT, OwnerT and EntryT: the dialog, the match or absence, its board;
// result: the board's member holding its result code; resultOfKey: the code
// a key sets, -1 for a key that sets none.
template <class Trait, class FormT, class OwnerT, class EntryT, auto result, int (*resultOfKey)(const DialogKey&)>
struct BoardListOps : ListTraitBase<Trait>
{
    using Form = FormT;
    using Owner = OwnerT;
    using Entry = EntryT;
    static constexpr ListTools tools { BoardToolBar::Boards, BoardToolBar::AddBoardBtn, BoardToolBar::ModifyBoardBtn,
        BoardToolBar::RemoveBoardBtn, BoardToolBar::MvUpBoardBtn, BoardToolBar::MvDnBoardBtn };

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
    static void filled(Form& f)
    {
        f.setResult();
    }
    static bool key(Owner& owner, int idx, const DialogKey& key)
    {
        const int code = resultOfKey(key);
        if (code < 0)
            return false;
        owner.boards[size_t(idx)].get()->*result = code;
        return true;
    }
    // A result typed in the list moves on to the next board where the
    // settings say so (autoMoveDown).
    static int keyMovesTo(const Owner& owner, int idx)
    {
        return boardAfterResultKey(idx, owner.nrBoards());
    }
};
