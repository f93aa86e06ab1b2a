#pragma once

#include "forms/dialogcontrols.h"

#include <functional>
#include <string>
#include <vector>

class Competition;

// The pages' controls by name: the code, the window and the tests name them by
// these constants, so a misspelt name does not compile.
struct RankControl
{
    static constexpr ControlName OrderSelect { "OrderSelect", ControlKind::Choice };
    static constexpr ControlName OrderName { "OrderName", ControlKind::Edit };
    static constexpr ControlName SelCrits { "SelCrits", ControlKind::List };
    static constexpr ControlName AvailCrits { "AvailCrits", ControlKind::List };
    static constexpr ControlName SGCrits { "SGCrits", ControlKind::WholeNumber };
    static constexpr ControlName RepeatCrits { "RepeatCrits", ControlKind::CheckBox };
    static constexpr ControlName LayoutSelect { "LayoutSelect", ControlKind::Choice };
    static constexpr ControlName LayoutName { "LayoutName", ControlKind::Edit };
    static constexpr ControlName SelColumns { "SelColumns", ControlKind::List };
    static constexpr ControlName AvailColumns { "AvailColumns", ControlKind::List };
    static constexpr ControlName RelOrder { "RelOrder", ControlKind::Choice };
    static constexpr ControlName RankRange { "RankRange", ControlKind::WholeNumber };
    static constexpr ControlName MinimumGames { "MinimumGames", ControlKind::WholeNumber };
    static constexpr ControlName MinimumGamesType { "MinimumGamesType", ControlKind::Choice };
    static constexpr ControlName RankInclGms { "RankInclGms", ControlKind::CheckBox };
    static constexpr ControlName RankInclAbs { "RankInclAbs", ControlKind::CheckBox };
    static constexpr ControlName RankInclStats { "RankInclStats", ControlKind::CheckBox };
    static constexpr ControlName useOnWebsite { "useOnWebsite", ControlKind::CheckBox };
    static constexpr ControlName SelPlCol { "SelPlCol", ControlKind::List };
    static constexpr ControlName AvailPlCol { "AvailPlCol", ControlKind::List };
    static constexpr ControlName useCompression { "useCompression", ControlKind::CheckBox };
    static constexpr ControlName resultBetweenPlayers { "resultBetweenPlayers", ControlKind::CheckBox };
    static constexpr ControlName SelPlListCol { "SelPlListCol", ControlKind::List };
    static constexpr ControlName AvailPlListCol { "AvailPlListCol", ControlKind::List };
    static constexpr ControlName SelCritBtn { "SelCritBtn", ControlKind::Button };
    static constexpr ControlName DropCritBtn { "DropCritBtn", ControlKind::Button };
    static constexpr ControlName UpCritBtn { "UpCritBtn", ControlKind::Button };
    static constexpr ControlName DownCritBtn { "DownCritBtn", ControlKind::Button };
    static constexpr ControlName RevCritBtn { "RevCritBtn", ControlKind::Button };
    static constexpr ControlName AddRankOrderBtn { "AddRankOrderBtn", ControlKind::Button };
    static constexpr ControlName RemRankOrderBtn { "RemRankOrderBtn", ControlKind::Button };
    static constexpr ControlName SelColumnBtn { "SelColumnBtn", ControlKind::Button };
    static constexpr ControlName DropColumnBtn { "DropColumnBtn", ControlKind::Button };
    static constexpr ControlName UpColumnBtn { "UpColumnBtn", ControlKind::Button };
    static constexpr ControlName DownColumnBtn { "DownColumnBtn", ControlKind::Button };
    static constexpr ControlName AddRankLayoutBtn { "AddRankLayoutBtn", ControlKind::Button };
    static constexpr ControlName RemRankLayoutBtn { "RemRankLayoutBtn", ControlKind::Button };
    static constexpr ControlName SelPlColBtn { "SelPlColBtn", ControlKind::Button };
    static constexpr ControlName DropPlColBtn { "DropPlColBtn", ControlKind::Button };
    static constexpr ControlName UpPlColBtn { "UpPlColBtn", ControlKind::Button };
    static constexpr ControlName DownPlColBtn { "DownPlColBtn", ControlKind::Button };
    static constexpr ControlName SelPlListColBtn { "SelPlListColBtn", ControlKind::Button };
    static constexpr ControlName DropPlListColBtn { "DropPlListColBtn", ControlKind::Button };
    static constexpr ControlName UpPlListColBtn { "UpPlListColBtn", ControlKind::Button };
    static constexpr ControlName DownPlListColBtn { "DownPlListColBtn", ControlKind::Button };
};

// The four pages of the Competition tab that edit the competition's rank
// orders, ranking layouts, player card and player list, without their
// widgets: the pages' controls are states in a ControlStates map (by the
// control's name), which the window shows and writes the user's input back
// into before it calls the operations here.
//
// Pages and their controls:
//   "Order"       OrderSelect, OrderName, SelCrits, AvailCrits, SGCrits,
//                 RepeatCrits and the buttons SelCritBtn, DropCritBtn,
//                 UpCritBtn, DownCritBtn, RevCritBtn, AddRankOrderBtn,
//                 RemRankOrderBtn; showing an order also refills MainOrder
//                 and PairingOrder of the "Main order" page and RelOrder.
//   "Layout"      LayoutSelect, LayoutName, SelColumns, AvailColumns,
//                 RelOrder, RankRange, MinimumGames, MinimumGamesType,
//                 RankInclGms, RankInclAbs, RankInclStats, useOnWebsite and
//                 SelColumnBtn, DropColumnBtn, UpColumnBtn, DownColumnBtn,
//                 AddRankLayoutBtn, RemRankLayoutBtn.
//   "Player data" SelPlCol, AvailPlCol, useCompression,
//                 resultBetweenPlayers, SelPlColBtn, DropPlColBtn,
//                 UpPlColBtn, DownPlColBtn.
//   "Player list" SelPlListCol, AvailPlListCol, SelPlListColBtn,
//                 DropPlListColBtn, UpPlListColBtn, DownPlListColBtn.
//
// Each page has a list of the chosen items ("Sel...") and one of the items
// not yet chosen ("Avail...": every code the object does not hold, in code
// order, so the available list's position p is the object's avCrit(p) or
// avField(p)). Showing refills both lists with no item selected.
//
// The rank order shown is the competition's visibleOrder, the layout shown
// its visibleLayout. Every edit sets the competition's `changed` flag and
// shows the object again, except the refusals to remove an order or layout
// in use. Take-over, drop, move and reverse do nothing without a selection
// in their list. After a button the caller recomputes the enabling
// (enableButtons here among the rest), as the tab-button dispatcher does.
class RankPages
{
public:
    explicit RankPages(ControlStates& controls);

    // --- what the window redoes; each hook may be empty
    // The competition's enabling rules after a page was shown or stored.
    std::function<void()> enableComponents;
    // The per-layout items of the ranking report menus made again (a layout
    // was added or removed).
    std::function<void()> addLayoutsToMenu;
    // The item of layout `layout` in every per-layout report menu is
    // captioned `name`.
    std::function<void(int layout, const std::string& name)> setLayoutMenuCaption;
    // The ranking list now shows the layout at the competition's
    // screenRanking (a layout was added or removed).
    std::function<void()> rankingLayoutChanged;
    // The history page's ranking choice refilled with the rank orders' names,
    // `selected` chosen.
    std::function<void(const std::vector<std::string>& names, int selected)> fillHistoryRankings;

    // Makes the pages' controls that `controls` lacks, with their kind and
    // limits; controls already there stay as they are.
    void addControls();

    // --- showing
    // Rank order `order` (an index; nothing outside the list) on "Order";
    // a reversed criterion is listed as its name, a blank and the main
    // window's text txtRevCrit.
    void showRankOrder(const Competition& c, int order);
    // Ranking layout `layout` (an index; nothing outside the list) on
    // "Layout".
    void showRankLayout(const Competition& c, int layout);
    void showPlayerLayout(const Competition& c);
    void showPlayerListLayout(const Competition& c);

    // --- the selectors: OrderSelect (LayoutSelect) makes its position the
    // visible order (layout) and shows it; nothing without a selection.
    void selectRankOrder(Competition& c);
    void selectRankLayout(Competition& c);

    // --- the buttons
    void addrankOrder(Competition& c);
    // Refused with "This ranking order is in use." when the competition uses
    // the visible order.
    void RemRankOrder(Competition& c);
    void selectOrderCrit(Competition& c);
    void dropOrderCrit(Competition& c);
    // Moves the selected criterion up (down false) or down with its reverse
    // flag, and keeps it selected; nothing at the first (last) position.
    void swapOrderCrit(Competition& c, bool down);
    // Toggles the selected criterion's reverse flag; it stays selected.
    void reverseOrderCrit(Competition& c);
    // The new layout becomes both the visible and the screen layout.
    void addRankLayout(Competition& c);
    // Refused with "This ranking layout is in use." when the competition uses
    // the visible layout; otherwise the visible and screen layout become the
    // same position, or the new last layout.
    void RemRankLayout(Competition& c);
    void selectRankingColumn(Competition& c);
    void dropRankingColumn(Competition& c);
    void swapRankingColumn(Competition& c, bool down);
    void selectPlayerColumn(Competition& c);
    void dropPlayerColumn(Competition& c);
    void swapPlayerColumn(Competition& c, bool down);
    void selectPlayerListColumn(Competition& c);
    void dropPlayerListColumn(Competition& c);
    void swapPlayerListColumn(Competition& c, bool down);

    // Runs the operation of button `name` (one of the pages' buttons above);
    // false for any other name.
    bool button(Competition& c, const std::string& name);

    // --- storing the user's edits; `sender` is the control's name
    // SGCrits (the text as a whole number, 0 when it is none), OrderName,
    // RepeatCrits into the visible order; clicks in SelCrits and AvailCrits
    // store nothing. Always ends with enableComponents.
    void updateCrits(Competition& c, const std::string& sender);
    // The check boxes and MinimumGamesType (all five together), RankRange and
    // MinimumGames (both), LayoutName and RelOrder into the visible layout;
    // useCompression and resultBetweenPlayers (both) into the player card;
    // clicks in the column lists store nothing. Always ends with
    // enableComponents.
    void updateLayout(Competition& c, const std::string& sender);

    // The pages' list buttons enabled by the selections: take over with a
    // selection in the available list; drop and reverse with one in the
    // selected list; up when that is not the first, down when it is not the
    // last of the object shown.
    void enableButtons(const Competition& c);

private:
    ControlState& control(const std::string& name, ControlKind kind);
    ControlState& control(ControlName name)
    {
        return control(name.text, name.kind);
    }
    int selected(const std::string& name) const;
    void enabled();

    ControlStates& controls;
};
