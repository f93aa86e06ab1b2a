#pragma once

#include "forms/bindingrow.h"
#include "forms/recorddialog.h"

#include <string>
#include <vector>

class CompGroup;
class Competition;
class CompetitionList;

// Copy/move players: collects what the main window's copy/move command
// needs to copy players from a group of any open competition into a group of
// the current competition, or to move them between groups of the current
// competition. The window only collects and checks; the command does the
// work after the window closed with OK (MainCommands::movePlayers).
//
// Two tabs. "Options": the source competition and group, the target (a new
// group or an existing one), copy or move, what a moved player's games
// become, which absences copied players get in rounds already played and
// their reason. "Players": the source group's players in a chosen order, any
// number of them selected; the list's pop-up menu selects all, none, or
// reverses the selection.
//
// Life cycle: the form is made once with its window. Every show starts on
// "Options" with the current competition and its selected group as the
// source; the fixed choices (target kind, copy mode, conversion, absences,
// sort order) keep what the user left from the second show on, except that
// "Copy" is chosen whenever moving is not possible and "None" absences
// whenever the current competition adds no absences for new players. The
// absence reason chosen last (lastAbs, from 4 "No member") is offered again.
//
// The list is only read: building it in any order changes no group of any
// competition (not the names order, the standings, nor the pairing numbers).
class MovePlayerForm : public OkCancelForm
{
public:
    // The window's object name.
    static constexpr const char* windowName = "MovePlayerForm";
    // "Options"
    static constexpr ControlName OldComp { "OldComp", ControlKind::Choice };
    static constexpr ControlName OldGroup { "OldGroup", ControlKind::Choice };
    static constexpr ControlName CopyTo { "CopyTo", ControlKind::Choice };
    static constexpr ControlName NewGroup { "NewGroup", ControlKind::Choice };
    static constexpr ControlName CopyMode { "CopyMode", ControlKind::Choice };
    static constexpr ControlName ConvertExisting { "ConvertExisting", ControlKind::Choice };
    static constexpr ControlName AddAbsences { "AddAbsences", ControlKind::Choice };
    static constexpr ControlName NewAbsenceType { "NewAbsenceType", ControlKind::Choice };
    // "Players"; the list selects several rows (ControlState::selected).
    static constexpr ControlName SortSelect { "SortSelect", ControlKind::Choice };
    static constexpr ControlName PlayerList { "PlayerList", ControlKind::List };
    // The items of the list's pop-up menu.
    static constexpr ControlName SelectAll { "PPSelectAll", ControlKind::Button };
    static constexpr ControlName SelectNone { "PPSelectNone", ControlKind::Button };
    static constexpr ControlName ReverseSelection { "PPReverseSelection", ControlKind::Button };
    // "&Start"; the Cancel button is the family's CancelBtn.
    static constexpr ControlName MoveBtn { "MoveBtn", ControlKind::Button };

    // The tab pages, by the names their widgets carry.
    static constexpr const char* OptionsTab = "OptionsTab";
    static constexpr const char* PlayersTab = "PlayersTab";

    // The entries of the fixed choices (TXT_COPYTO, TXT_COPYMODE,
    // TXT_CONVERTEXISTING, TXT_ADDABSENCES, TXT_MOVESORT).
    static constexpr int TO_NEW_GROUP = 0;
    static constexpr int TO_EXISTING_GROUP = 1;
    static constexpr int MODE_COPY = 0;
    static constexpr int MODE_MOVE = 1;
    static constexpr int ADD_NONE = 0;
    static constexpr int ADD_COMPLETED = 1;
    static constexpr int ADD_ALL = 2;
    enum SortOrder : int
    {
        LIST_BY_NAME = 0,
        LIST_BY_INDEX = 1,
        LIST_BY_RATING = 2, // initial rating, title, player number
        LIST_BY_PAIRING_NR = 3, // pairing number, then index
    };

    // The fixed choices, as the rows bind them; the names are the command's
    // (MovePlayerChoice). Their values on the first show.
    struct Choices
    {
        int CopyTo = TO_NEW_GROUP;
        int CopyMode = MODE_COPY;
        int ConvertExisting = 0; // 0 absences, 1 external opponents
        int AddAbsences = ADD_COMPLETED;
        int SortSelect = LIST_BY_NAME;
    };
    // The controls with their labels and pages, in form order.
    static const std::vector<DialogRow<Choices>>& rows();

    MovePlayerForm();

    // The open competitions and the current one (an entry of open); both
    // must outlive the showing.
    void init(const CompetitionList& open, Competition& current);

    // On show: "Options" in front, every list filled (above), the player
    // list built, the enabling, the focus on OldGroup.
    void onShow() override;
    void changed(const std::string& name) override;
    // MoveBtn (handleMove) and the pop-up menu's items (alterSelection).
    void clicked(const std::string& name) override;
    // Cancel (and Escape) close with the cancel result after closeScreen.
    void handleButton(DialogButton b) override;
    void tabShown(const std::string& tab) override;
    // enableComponents.
    void enableButtons() override;
    void focus() override;

    // A source competition chosen: its groups, its selected group (else the
    // first, none without groups), "Copy" when moving is not possible, then
    // updateOldGroupChange.
    void updateOldCompChange();
    // A source group chosen: "Copy" when moving is not possible, the player
    // list built again (nothing selected), the enabling.
    void updateOldGroupChange();
    // The sort order chosen: the list in the new order with the same players
    // selected (and the same player's row current).
    void handlePlayerOrderChange();
    // mode 0 every row selected, 1 none, 2 each row's selection reversed;
    // then the enabling. The window keeps the list's scroll position.
    void alterSelection(int mode);
    // Moving is possible: the source is the current competition, its group
    // exists and CompGroup::canAddPlayer allows changing its players.
    bool canMove() const;
    // "&Start" (nothing while it is disabled): the results filled, then the
    // FIDE checks; closes with OK when nothing objects:
    // - moving out of a FIDE-mode competition a player with games shows the
    //   error "Deleting a player with games not allowed in FIDE mode";
    // - a win bye (9) as the absence of the copied players in a FIDE-mode
    //   current competition asks "Reason %s not recommended in FIDE mode\n
    //   Are you sure?"; anything but Yes keeps the window open.
    void handleMove();
    // On every close: lastAbs := the reason of the chosen NewAbsenceType
    // entry, chosen := the fixed choices.
    void closeScreen();

    // The source competition and group (null when there is none).
    CompGroup* sourceGroup() const;
    // The player index of each row of the list, in the order shown.
    const std::vector<int>& shownPlayers() const
    {
        return shown;
    }

    // --- the state kept between shows
    bool first = true; // until the first show
    int lastSortOrder = LIST_BY_NAME; // the order the list was last built in
    int lastAbs = 4; // the absence reason chosen last ("No member")

    // --- the results the main window reads after OK
    Competition* oldCompetition = nullptr; // the source competition
    std::vector<int> reasonList; // the absence reasons offered, in list order
    int ogrp = -1; // the source group's index in oldCompetition
    int ngrp = -1; // the chosen existing group's index in the current competition
    int selcnt = 0; // the number of players selected
    // One flag per player of the source group, by player index: selected.
    std::vector<bool> sellist;
    Choices chosen; // the fixed choices at the close
    int newAbsenceType = -1; // the chosen entry of reasonList; -1 none

private:
    // The player indices of the source group in sort order `order`.
    std::vector<int> playerOrder(int order) const;
    // The list rebuilt in SortSelect's order, every row unselected.
    void updatePlayerList();
    void fillAbsenceTypes();
    // The reason of NewAbsenceType's chosen entry; -1 none.
    int chosenReason() const;
    // Some selected player has a game in the source group.
    bool selectedHaveGames() const;

    const CompetitionList* open = nullptr;
    std::vector<int> shown;
};
