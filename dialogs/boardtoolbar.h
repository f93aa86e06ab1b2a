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
