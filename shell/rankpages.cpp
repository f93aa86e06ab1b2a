/*
 * Runs the four pages that edit a competition's rank orders, ranking layouts, player card columns
 * and player list columns, working on control states looked up by name. An operation reads a
 * selection or value from those states, changes the competition and shows the object again, which
 * rewrites the states from the competition. Since showing clears the list selections, the move and
 * reverse operations set theirs again afterwards. The three column pages share templates, each
 * told by a small constant which lists, names and code count to use. visibleOrder and
 * visibleLayout decide which object an edit reaches, so the selectors set them before showing.
 * addControls should run before the first show, because it gives limits and captions only to
 * controls it creates itself.
 */
#include "shell/rankpages.h"

#include "competition/competition.h"
#include "foundation/columntables.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/numbertext.h"
#include "shell/competitiontab.h"
#include "texts/localtexts.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// The chosen and available lists of a column page and the names of its
// column family.
struct ColumnLists
{
    ControlName selectedList;
    ControlName availableList;
    // Only the table's address is kept, so these constants do not depend on the table being filled
    // before them, and its texts are looked up at the time of showing.
    const std::vector<std::string>* names;
    // Column codes run from 0 to typeCount - 1; fillColumnLists walks exactly this range to find
    // the columns not yet chosen.
    int typeCount;
};

const ColumnLists rankingColumnLists { RankControl::SelColumns, RankControl::AvailColumns, &TXT_RCOL,
    RANK_COLUMN_COUNT };
const ColumnLists playerColumnLists { RankControl::SelPlCol, RankControl::AvailPlCol, &TXT_PLT,
    PLAYER_CARD_COLUMN_COUNT };
const ColumnLists playerListColumnLists { RankControl::SelPlListCol, RankControl::AvailPlListCol, &TXT_PLC,
    PLAYER_LIST_COLUMN_COUNT };

// A code's name in its table; empty for a code outside it.
std::string nameOfCode(const std::vector<std::string>& names, int code)
{
    // The sign is tested before the cast, as a negative code would turn into a huge size_t. An
    // empty result is still listed by the callers, so list positions keep matching the object's
    // own positions.
    return code >= 0 && size_t(code) < names.size() ? names[size_t(code)] : std::string();
}

// "1" .. "n", the items of a selector.
std::vector<std::string> selectorNumbers(int n)
{
    // With n = 3 the items are "1", "2", "3", so the item at index k reads k + 1. For n of 0 or
    // less the list is empty.
    std::vector<std::string> items;
    for (int k = 1; k <= n; ++k)
        items.push_back(std::to_string(k));
    return items;
}

std::vector<std::string> rankOrderNames(const Competition& c)
{
    std::vector<std::string> names;
    for (const auto& order : c.rankOrders)
        names.push_back(order->name);
    return names;
}

// A position of a list of n items, -1 when it is none of them.
int itemPosition(int pos, int n)
{
    return pos >= 0 && pos < n ? pos : -1;
}

// Replaces the items and the selection together, so that an index never outlives the list it
// belonged to. The index is checked against the new items: with three items, 2 stays 2, while 3 or
// -1 becomes -1, no selection.
void setListItems(ControlState& s, std::vector<std::string> items, int index)
{
    s.items = std::move(items);
    s.index = itemPosition(index, int(s.items.size()));
}

// The pointer belongs to the competition and is good only until that order is removed, so callers
// fetch it anew for each operation. Null stands for a position outside the list, including -1.
rankOrder* rankOrderAt(Competition& c, int idx)
{
    return idx >= 0 && idx < c.nrRankOrders() ? c.rankOrders[size_t(idx)].get() : nullptr;
}

rankLayout* rankLayoutAt(Competition& c, int idx)
{
    return idx >= 0 && idx < c.nrRankLayouts() ? c.rankLayouts[size_t(idx)].get() : nullptr;
}

// The button controls of the pages with their captions (the others show a
// picture).
struct PageButton
{
    ControlName name;
    const char* caption;
};
const PageButton pageButtons[] = {
    { RankControl::SelCritBtn, "" },
    { RankControl::DropCritBtn, "" },
    { RankControl::UpCritBtn, "" },
    { RankControl::DownCritBtn, "" },
    { RankControl::RevCritBtn, "" },
    { RankControl::AddRankOrderBtn, "&Add" },
    { RankControl::RemRankOrderBtn, "&Remove" },
    { RankControl::SelColumnBtn, "" },
    { RankControl::DropColumnBtn, "" },
    { RankControl::UpColumnBtn, "" },
    { RankControl::DownColumnBtn, "" },
    { RankControl::AddRankLayoutBtn, "&Add" },
    { RankControl::RemRankLayoutBtn, "&Remove" },
    { RankControl::SelPlColBtn, "" },
    { RankControl::DropPlColBtn, "" },
    { RankControl::UpPlColBtn, "" },
    { RankControl::DownPlColBtn, "" },
    { RankControl::SelPlListColBtn, "" },
    { RankControl::DropPlListColBtn, "" },
    { RankControl::UpPlListColBtn, "" },
    { RankControl::DownPlListColBtn, "" },
};

// The other controls of the pages, with the limits of the number edits.
struct PageControl
{
    ControlName name;
    // The limits matter for the number edits only; entries that name no limits get 0 and 0.
    double low = 0;
    double high = 0;
};
const PageControl pageControls[] = {
    { RankControl::OrderSelect },
    { RankControl::OrderName },
    { RankControl::SelCrits },
    { RankControl::AvailCrits },
    { RankControl::SGCrits, 0, 31 },
    { RankControl::RepeatCrits },
    { RankControl::LayoutSelect },
    { RankControl::LayoutName },
    { RankControl::SelColumns },
    { RankControl::AvailColumns },
    { RankControl::RelOrder },
    { RankControl::RankRange, -32767, 32767 },
    { RankControl::MinimumGames, -32767, 32767 },
    { RankControl::MinimumGamesType },
    { RankControl::RankInclGms },
    { RankControl::RankInclAbs },
    { RankControl::RankInclStats },
    { RankControl::useOnWebsite },
    { RankControl::SelPlCol },
    { RankControl::AvailPlCol },
    { RankControl::useCompression },
    { RankControl::resultBetweenPlayers },
    { RankControl::SelPlListCol },
    { RankControl::AvailPlListCol },
};

} // namespace

RankPages::RankPages(ControlStates& controls)
    : controls(controls)
{
}

// Finds the state or creates it. The kind is set on creation only, so a state the window has
// already set up keeps its own kind.
ControlState& RankPages::control(const std::string& name, ControlKind kind)
{
    const auto [it, added] = controls.try_emplace(name);
    if (added)
        it->second.kind = kind;
    return it->second;
}

// Looks up without creating, so asking about an unknown control leaves the map unchanged. An
// absent control and one without a selection both give -1, and callers need only test for a
// negative value.
int RankPages::selected(const std::string& name) const
{
    const auto it = controls.find(name);
    return it == controls.end() ? -1 : it->second.index;
}

void RankPages::enabled()
{
    if (enableComponents)
        enableComponents();
}

void RankPages::addControls()
{
    for (const PageControl& pc : pageControls) {
        const auto [it, added] = controls.try_emplace(pc.name);
        // An existing state is skipped whole, limits included. A number edit first created by a
        // show method, through control(), would therefore not get its limits here; the same goes
        // for the captions of buttons first created by enableButtons.
        if (!added)
            continue;
        it->second.kind = pc.name.kind;
        it->second.low = pc.low;
        it->second.high = pc.high;
    }
    for (const PageButton& b : pageButtons) {
        const auto [it, added] = controls.try_emplace(b.name);
        if (!added)
            continue;
        it->second.kind = ControlKind::Button;
        it->second.text = b.caption;
    }
}

// --- showing

namespace {

// Fills both lists of a column page. The chosen list follows the layout's own order and the
// available list the code order. With five codes and columns 3 and 1 chosen, the chosen list holds
// the names of 3, 1 and the available list those of 0, 2, 4. takeOverColumn and dropColumn rely on
// these positions.
template <class Column>
void fillColumnLists(ControlStates& controls, const ColumnLists& page, const ColumnLayout<Column>& layout)
{
    std::vector<std::string> chosen;
    for (const Column type : layout.fields)
        chosen.push_back(nameOfCode(*page.names, int(type)));
    std::vector<std::string> available;
    for (int code = 0; code < page.typeCount; ++code)
        if (!layout.hasField(Column(code)))
            available.push_back(nameOfCode(*page.names, code));
    ControlState& sel = controls[page.selectedList];
    ControlState& avail = controls[page.availableList];
    // The states may just have been created by the lookups above, so their kind is set here too.
    sel.kind = avail.kind = ControlKind::List;
    setListItems(sel, std::move(chosen), -1);
    setListItems(avail, std::move(available), -1);
}

} // namespace

void RankPages::showRankOrder(const Competition& c, int order)
{
    // Guards all that follows: past this point there is at least one rank order, which the clamp
    // to nrRankOrders() - 1 further down needs.
    if (order < 0 || order >= c.nrRankOrders())
        return;
    const rankOrder& o = *c.rankOrders[size_t(order)];
    control(RankControl::OrderName).text = o.name;
    control(RankControl::RepeatCrits).checked = o.repeatCrits;

    std::vector<std::string> chosen;
    for (int k = 0; k < int(o.crits.size()); ++k) {
        std::string name = nameOfCode(TXT_CRIT, int(o.crits[size_t(k)]));
        // The reverse flag is asked for by position in the order, not by criterion code, so k must
        // be the index into crits.
        if (o.isReversed(k))
            name += " " + localTexts().txtRevCrit;
        chosen.push_back(std::move(name));
    }
    // Both lists end up without a selection. An operation that wants to keep one must read it
    // before this call and set it again afterwards.
    setListItems(control(RankControl::SelCrits), std::move(chosen), -1);
    std::vector<std::string> available;
    for (int code = 0; code < CRITERION_COUNT; ++code)
        if (!o.hasCrit(rankcrit::RankingCriterion(code)))
            available.push_back(nameOfCode(TXT_CRIT, code));
    setListItems(control(RankControl::AvailCrits), std::move(available), -1);

    setListItems(control(RankControl::OrderSelect), selectorNumbers(c.nrRankOrders()), o.orderid);

    // The rank order of the layout chosen on the "Layout" page.
    const std::vector<std::string> names = rankOrderNames(c);
    int relOrder = -1;
    if (c.nrRankLayouts() > 0) {
        // No selection, -1, is clamped to the first layout, and a selection beyond the end to the
        // last. The test above ensures that the upper bound is not below 0, which std::clamp
        // requires.
        const int layout = std::clamp(selected(RankControl::LayoutSelect), 0, c.nrRankLayouts() - 1);
        // A layout may name an order position that does not exist; with three orders, 5 is shown
        // as 2. Only the shown choice is clamped, the layout itself keeps its value.
        relOrder = std::clamp(c.rankLayouts[size_t(layout)]->rankorder, 0, c.nrRankOrders() - 1);
    }
    setListItems(control(RankControl::RelOrder), names, relOrder);
    // These two controls belong to another page. They list the same orders, so they are refilled
    // here to follow added, removed and renamed orders.
    setListItems(control(TabControl::MainOrder), names, c.mainorder);
    setListItems(control(TabControl::PairingOrder), names, c.pairingorder);
    if (fillHistoryRankings)
        fillHistoryRankings(names, c.mainorder);

    control(RankControl::SGCrits).text = std::to_string(o.sgcrits);
    // The hook runs last, when all states are filled. At this moment the lists have no selection,
    // so buttons enabled from it must be computed again after a caller restores one.
    enabled();
}

void RankPages::showRankLayout(const Competition& c, int layout)
{
    if (layout < 0 || layout >= c.nrRankLayouts())
        return;
    const rankLayout& l = *c.rankLayouts[size_t(layout)];
    control(RankControl::LayoutName).text = l.name;
    // Captions the report menu item at each showing, which is how a changed name reaches the
    // menus. The item must exist by then, so addRankLayout and RemRankLayout remake the menus
    // before they show.
    if (setLayoutMenuCaption)
        setLayoutMenuCaption(l.rankid, l.name);
    fillColumnLists(controls, rankingColumnLists, l);

    control(RankControl::RankInclGms).checked = l.includeGames;
    control(RankControl::RankInclAbs).checked = l.includeAbs;
    control(RankControl::RankInclStats).checked = l.includeStats;
    control(RankControl::useOnWebsite).checked = l.useOnWebsite;
    control(RankControl::MinimumGames).text = std::to_string(l.minimumGames);
    control(RankControl::RankRange).text = std::to_string(l.range);
    setListItems(control(RankControl::MinimumGamesType), TXT_MINGAMESTYPE, l.minimumGamesType);
    ControlState& relOrder = control(RankControl::RelOrder);
    // The choices themselves are filled by showRankOrder. Until that has run the list is empty and
    // the index becomes -1; a rank order position beyond the list gives -1 as well.
    relOrder.index = itemPosition(l.rankorder, int(relOrder.items.size()));

    setListItems(control(RankControl::LayoutSelect), selectorNumbers(c.nrRankLayouts()), l.rankid);
    enabled();
}

void RankPages::showPlayerLayout(const Competition& c)
{
    fillColumnLists(controls, playerColumnLists, c.plLayout);
    control(RankControl::useCompression).checked = c.plLayout.useCompression;
    control(RankControl::resultBetweenPlayers).checked = c.plLayout.resultBetweenPlayers;
    enabled();
}

void RankPages::showPlayerListLayout(const Competition& c)
{
    fillColumnLists(controls, playerListColumnLists, c.plListLayout);
    enabled();
}

// --- the selectors

void RankPages::selectRankOrder(Competition& c)
{
    const int order = selected(RankControl::OrderSelect);
    if (!rankOrderAt(c, order))
        return;
    // Set before showing, since the enabling hook runs inside showRankOrder and enableButtons
    // reads visibleOrder to count the criteria.
    c.visibleOrder = order;
    showRankOrder(c, order);
}

void RankPages::selectRankLayout(Competition& c)
{
    const int layout = selected(RankControl::LayoutSelect);
    if (!rankLayoutAt(c, layout))
        return;
    c.visibleLayout = layout;
    showRankLayout(c, layout);
}

// --- rank orders

void RankPages::addrankOrder(Competition& c)
{
    // addRankOrder returns the position of the new order, which becomes the visible one at once,
    // so that the next edits go to it.
    c.visibleOrder = c.addRankOrder();
    c.markChanged();
    showRankOrder(c, c.visibleOrder);
}

void RankPages::RemRankOrder(Competition& c)
{
    if (!rankOrderAt(c, c.visibleOrder))
        return;
    if (c.rankOrderInUse(c.visibleOrder)) {
        DialogForm->runError(txt(TXT_RANK_ORDER_IN_USE));
        return;
    }
    c.remRankOrder(c.visibleOrder);
    // The position stays where it was unless it now lies past the end. With three orders and
    // position 1 removed, 1 now shows the following order; with position 2 removed, it becomes 1.
    // An empty list would give -1, which showRankOrder ignores.
    c.visibleOrder = std::min(c.visibleOrder, c.nrRankOrders() - 1);
    showRankOrder(c, c.visibleOrder);
}

void RankPages::selectOrderCrit(Competition& c)
{
    rankOrder* o = rankOrderAt(c, c.visibleOrder);
    const int p = selected(RankControl::AvailCrits);
    if (!o || p < 0)
        return;
    // The list position is translated by the order itself, as the available list leaves out the
    // criteria already chosen. With codes 0 and 2 chosen, position 0 means code 1. No value comes
    // back for a position that names no criterion.
    const std::optional<rankcrit::RankingCriterion> crit = o->avCrit(p);
    if (!crit)
        return;
    o->addCrit(*crit);
    showRankOrder(c, c.visibleOrder);
}

void RankPages::dropOrderCrit(Competition& c)
{
    rankOrder* o = rankOrderAt(c, c.visibleOrder);
    const int p = selected(RankControl::SelCrits);
    if (!o || p < 0 || p >= o->nrcrits)
        return;
    o->remCrit(p);
    showRankOrder(c, c.visibleOrder);
}

void RankPages::swapOrderCrit(Competition& c, bool down)
{
    rankOrder* o = rankOrderAt(c, c.visibleOrder);
    const int p = selected(RankControl::SelCrits);
    if (!o || p < 0)
        return;
    // Both directions become a swap of neighbours i and i + 1. With four criteria and position 2
    // selected, up swaps 1 and 2 and selects 1, down swaps 2 and 3 and selects 3. Up from 0 gives
    // i = -1 and down from 3 gives i + 1 = 4, and both are turned away below.
    const int i = down ? p : p - 1;
    if (i < 0 || i + 1 >= o->nrcrits || !o->swap(i, i + 1))
        return;
    showRankOrder(c, c.visibleOrder);
    // Must follow showRankOrder, which has just cleared the selection. Following the moved
    // criterion lets the user press the button again to move it further.
    controls[RankControl::SelCrits].index = down ? i + 1 : i;
}

void RankPages::reverseOrderCrit(Competition& c)
{
    rankOrder* o = rankOrderAt(c, c.visibleOrder);
    const int p = selected(RankControl::SelCrits);
    if (!o || p < 0 || !o->reverse(p))
        return;
    showRankOrder(c, c.visibleOrder);
    // p was read before showing and is put back here, so a second press toggles the same criterion
    // again.
    controls[RankControl::SelCrits].index = p;
}

// --- ranking layouts

void RankPages::addRankLayout(Competition& c)
{
    const int layout = c.addRankLayout();
    // The menus are remade before showRankLayout, because that captions the new layout's item.
    if (addLayoutsToMenu)
        addLayoutsToMenu();
    c.visibleLayout = layout;
    c.screenRanking = layout;
    c.markChanged();
    showRankLayout(c, layout);
    // Called after screenRanking is set, as the receiver takes the layout to show from there.
    if (rankingLayoutChanged)
        rankingLayoutChanged();
}

void RankPages::RemRankLayout(Competition& c)
{
    if (!rankLayoutAt(c, c.visibleLayout))
        return;
    // Tested before anything is touched, so a refusal leaves the competition, the menus and the
    // controls as they were.
    if (c.rankLayoutInUse(c.visibleLayout)) {
        DialogForm->runError(txt(TXT_RANK_LAYOUT_IN_USE));
        return;
    }
    c.remRankLayout(c.visibleLayout);
    if (addLayoutsToMenu)
        addLayoutsToMenu();
    // After the removal the same position holds the following layout, or the new last one if the
    // removed layout stood at the end. The screen layout is set to the same position, so it does
    // not point past the list.
    c.visibleLayout = std::min(c.visibleLayout, c.nrRankLayouts() - 1);
    c.screenRanking = c.visibleLayout;
    showRankLayout(c, c.visibleLayout);
    if (rankingLayoutChanged)
        rankingLayoutChanged();
}

// --- columns of the three column layouts

namespace {

// The column at the available list's selected position appended; false
// when nothing was.
template <class Column>
bool takeOverColumn(const ControlStates& controls, const ColumnLists& page, ColumnLayout<Column>& layout)
{
    const auto it = controls.find(page.availableList);
    if (it == controls.end() || it->second.index < 0)
        return false;
    // avField counts only the columns not yet chosen, so the position has to be translated before
    // the layout changes. noField marks a position that names no column, and nothing is added for
    // it.
    const Column type = layout.avField(it->second.index);
    if (type == layout.noField)
        return false;
    layout.addField(type);
    return true;
}

// Removes the column at the chosen list's selected position. The index is also checked against the
// layout, as the list state could hold a position the layout no longer has. False tells the caller
// to neither mark a change nor show again.
template <class Column>
bool dropColumn(const ControlStates& controls, const ColumnLists& page, ColumnLayout<Column>& layout)
{
    const auto it = controls.find(page.selectedList);
    if (it == controls.end() || it->second.index < 0 || it->second.index >= layout.nrfields)
        return false;
    layout.remField(it->second.index);
    return true;
}

// The selected column moved up or down: the position to select afterwards,
// -1 when nothing moved.
template <class Column>
int moveColumn(const ControlStates& controls, const ColumnLists& page, ColumnLayout<Column>& layout, bool down)
{
    const auto it = controls.find(page.selectedList);
    if (it == controls.end() || it->second.index < 0)
        return -1;
    const int p = it->second.index;
    const int i = down ? p : p - 1;
    if (i < 0 || i + 1 >= layout.nrfields || !layout.swap(i, i + 1))
        return -1;
    return down ? i + 1 : i;
}

} // namespace

void RankPages::selectRankingColumn(Competition& c)
{
    rankLayout* l = rankLayoutAt(c, c.visibleLayout);
    // The null test comes first, so the layout is dereferenced only when visibleLayout names one.
    if (!l || !takeOverColumn(controls, rankingColumnLists, *l))
        return;
    c.markChanged();
    showRankLayout(c, c.visibleLayout);
}

void RankPages::dropRankingColumn(Competition& c)
{
    rankLayout* l = rankLayoutAt(c, c.visibleLayout);
    if (!l || !dropColumn(controls, rankingColumnLists, *l))
        return;
    c.markChanged();
    showRankLayout(c, c.visibleLayout);
}

void RankPages::swapRankingColumn(Competition& c, bool down)
{
    rankLayout* l = rankLayoutAt(c, c.visibleLayout);
    // A missing layout counts as nothing moved, so one test below covers both cases.
    const int moved = l ? moveColumn(controls, rankingColumnLists, *l, down) : -1;
    if (moved < 0)
        return;
    showRankLayout(c, c.visibleLayout);
    // Showing has refilled the list without a selection; this selects the moved column at its new
    // place.
    controls[rankingColumnLists.selectedList].index = moved;
    c.markChanged();
}

void RankPages::selectPlayerColumn(Competition& c)
{
    // The player card layout is a single member of the competition, so unlike the ranking layouts
    // there is no position to check first.
    if (!takeOverColumn(controls, playerColumnLists, c.plLayout))
        return;
    c.markChanged();
    showPlayerLayout(c);
}

void RankPages::dropPlayerColumn(Competition& c)
{
    if (!dropColumn(controls, playerColumnLists, c.plLayout))
        return;
    c.markChanged();
    showPlayerLayout(c);
}

void RankPages::swapPlayerColumn(Competition& c, bool down)
{
    const int moved = moveColumn(controls, playerColumnLists, c.plLayout, down);
    if (moved < 0)
        return;
    showPlayerLayout(c);
    // Set after showPlayerLayout for the same reason as on the other pages: the refill leaves no
    // item selected.
    controls[playerColumnLists.selectedList].index = moved;
    c.markChanged();
}

void RankPages::selectPlayerListColumn(Competition& c)
{
    if (!takeOverColumn(controls, playerListColumnLists, c.plListLayout))
        return;
    c.markChanged();
    showPlayerListLayout(c);
}

void RankPages::dropPlayerListColumn(Competition& c)
{
    if (!dropColumn(controls, playerListColumnLists, c.plListLayout))
        return;
    c.markChanged();
    showPlayerListLayout(c);
}

void RankPages::swapPlayerListColumn(Competition& c, bool down)
{
    // The position is worked out from the selection before showPlayerListLayout clears it.
    const int moved = moveColumn(controls, playerListColumnLists, c.plListLayout, down);
    if (moved < 0)
        return;
    showPlayerListLayout(c);
    controls[playerListColumnLists.selectedList].index = moved;
    c.markChanged();
}

bool RankPages::button(Competition& c, const std::string& name)
{
    using Operation = void (*)(RankPages&, Competition&);
    struct Row
    {
        ControlName name;
        Operation run;
    };
    // Built once and searched in order. The lambdas capture nothing, which is what lets them be
    // stored as plain function pointers; the page and the competition are passed in at the call.
    // Up and down share one operation and differ only in the flag. A new button needs a row here
    // as well as its entry in pageButtons.
    static const Row rows[] = {
        { RankControl::AddRankOrderBtn, [](RankPages& p, Competition& c) { p.addrankOrder(c); } },
        { RankControl::RemRankOrderBtn, [](RankPages& p, Competition& c) { p.RemRankOrder(c); } },
        { RankControl::SelCritBtn, [](RankPages& p, Competition& c) { p.selectOrderCrit(c); } },
        { RankControl::DropCritBtn, [](RankPages& p, Competition& c) { p.dropOrderCrit(c); } },
        { RankControl::UpCritBtn, [](RankPages& p, Competition& c) { p.swapOrderCrit(c, false); } },
        { RankControl::DownCritBtn, [](RankPages& p, Competition& c) { p.swapOrderCrit(c, true); } },
        { RankControl::RevCritBtn, [](RankPages& p, Competition& c) { p.reverseOrderCrit(c); } },
        { RankControl::AddRankLayoutBtn, [](RankPages& p, Competition& c) { p.addRankLayout(c); } },
        { RankControl::RemRankLayoutBtn, [](RankPages& p, Competition& c) { p.RemRankLayout(c); } },
        { RankControl::SelColumnBtn, [](RankPages& p, Competition& c) { p.selectRankingColumn(c); } },
        { RankControl::DropColumnBtn, [](RankPages& p, Competition& c) { p.dropRankingColumn(c); } },
        { RankControl::UpColumnBtn, [](RankPages& p, Competition& c) { p.swapRankingColumn(c, false); } },
        { RankControl::DownColumnBtn, [](RankPages& p, Competition& c) { p.swapRankingColumn(c, true); } },
        { RankControl::SelPlColBtn, [](RankPages& p, Competition& c) { p.selectPlayerColumn(c); } },
        { RankControl::DropPlColBtn, [](RankPages& p, Competition& c) { p.dropPlayerColumn(c); } },
        { RankControl::UpPlColBtn, [](RankPages& p, Competition& c) { p.swapPlayerColumn(c, false); } },
        { RankControl::DownPlColBtn, [](RankPages& p, Competition& c) { p.swapPlayerColumn(c, true); } },
        { RankControl::SelPlListColBtn, [](RankPages& p, Competition& c) { p.selectPlayerListColumn(c); } },
        { RankControl::DropPlListColBtn, [](RankPages& p, Competition& c) { p.dropPlayerListColumn(c); } },
        { RankControl::UpPlListColBtn, [](RankPages& p, Competition& c) { p.swapPlayerListColumn(c, false); } },
        { RankControl::DownPlListColBtn, [](RankPages& p, Competition& c) { p.swapPlayerListColumn(c, true); } },
    };
    for (const Row& row : rows)
        if (name == row.name) {
            row.run(*this, c);
            // True means that the name is one of these buttons, not that something changed; the
            // operation may have done nothing for want of a selection.
            return true;
        }
    return false;
}

// --- storing the edits

void RankPages::updateCrits(Competition& c, const std::string& sender)
{
    if (rankOrder* o = rankOrderAt(c, c.visibleOrder)) {
        // Stays true only for a control that holds a value of the order. A click in a criteria
        // list must not lead to a new showing, since that would clear the selection the click has
        // just made.
        bool stored = true;
        if (sender == RankControl::SGCrits)
            o->sgcrits = textToIntOrZero(controls[RankControl::SGCrits].text);
        else if (sender == RankControl::OrderName)
            o->name = controls[RankControl::OrderName].text;
        else if (sender == RankControl::RepeatCrits)
            o->repeatCrits = controls[RankControl::RepeatCrits].checked;
        else
            stored = false;
        if (stored) {
            c.markChanged();
            // Showing again writes the stored value back, so text that is no whole number turns
            // into "0" in the edit.
            showRankOrder(c, c.visibleOrder);
        }
    }
    // Needed also when nothing was stored: a click in a list changes the selection, and the
    // buttons depend on it.
    enabled();
}

void RankPages::updateLayout(Competition& c, const std::string& sender)
{
    static constexpr std::array<ControlName, 5> optionControls { RankControl::RankInclGms, RankControl::RankInclAbs,
        RankControl::RankInclStats, RankControl::useOnWebsite, RankControl::MinimumGamesType };
    rankLayout* l = rankLayoutAt(c, c.visibleLayout);
    // Separates the senders that store into the visible layout from the player card options and
    // from list clicks, which store nothing.
    const bool layoutControl = std::find(optionControls.begin(), optionControls.end(), sender) != optionControls.end()
        || sender == RankControl::RankRange || sender == RankControl::MinimumGames || sender == RankControl::LayoutName
        || sender == RankControl::RelOrder;
    if (l && layoutControl) {
        if (sender == RankControl::RankRange || sender == RankControl::MinimumGames) {
            // Both numbers are stored whichever one was edited, because showRankLayout rewrites
            // both texts from the layout and would otherwise discard input waiting in the other
            // edit.
            l->range = textToIntOrZero(controls[RankControl::RankRange].text);
            l->minimumGames = textToIntOrZero(controls[RankControl::MinimumGames].text);
        } else if (sender == RankControl::LayoutName) {
            // showRankLayout captions the layout's report menu items anew.
            l->name = controls[RankControl::LayoutName].text;
        } else if (sender == RankControl::RelOrder) {
            const int order = selected(RankControl::RelOrder);
            // Without a selection the layout keeps its former rank order instead of taking -1.
            if (order >= 0)
                l->rankorder = order;
        } else {
            // All the options are read together, as showing the layout again sets every one of
            // these controls from it.
            l->includeGames = controls[RankControl::RankInclGms].checked;
            l->includeAbs = controls[RankControl::RankInclAbs].checked;
            l->includeStats = controls[RankControl::RankInclStats].checked;
            l->useOnWebsite = controls[RankControl::useOnWebsite].checked;
            const int type = selected(RankControl::MinimumGamesType);
            if (type >= 0)
                l->minimumGamesType = type;
        }
        c.markChanged();
        showRankLayout(c, c.visibleLayout);
    } else if (sender == RankControl::useCompression || sender == RankControl::resultBetweenPlayers) {
        // Reached without a visible layout too, since the player card does not depend on one. Both
        // options are stored before showPlayerLayout writes them back.
        c.plLayout.useCompression = controls[RankControl::useCompression].checked;
        c.plLayout.resultBetweenPlayers = controls[RankControl::resultBetweenPlayers].checked;
        c.markChanged();
        showPlayerLayout(c);
    }
    enabled();
}

// --- enabling

namespace {

// Take over, drop, up, down and (for criteria) reverse of one page.
struct ListButtons
{
    ControlName available;
    ControlName chosen;
    ControlName select;
    ControlName drop;
    ControlName up;
    ControlName down;
    // Empty for the column pages, where enableButtons then skips the reverse button.
    std::optional<ControlName> reverse; // none on the column pages
};

} // namespace

// Works from the current selections alone and so must run after any selection has been restored.
// control() creates a button state that is still absent.
void RankPages::enableButtons(const Competition& c)
{
    static const ListButtons pages[] = {
        { RankControl::AvailCrits, RankControl::SelCrits, RankControl::SelCritBtn, RankControl::DropCritBtn,
            RankControl::UpCritBtn, RankControl::DownCritBtn, RankControl::RevCritBtn },
        { RankControl::AvailColumns, RankControl::SelColumns, RankControl::SelColumnBtn, RankControl::DropColumnBtn,
            RankControl::UpColumnBtn, RankControl::DownColumnBtn, std::nullopt },
        { RankControl::AvailPlCol, RankControl::SelPlCol, RankControl::SelPlColBtn, RankControl::DropPlColBtn,
            RankControl::UpPlColBtn, RankControl::DownPlColBtn, std::nullopt },
        { RankControl::AvailPlListCol, RankControl::SelPlListCol, RankControl::SelPlListColBtn,
            RankControl::DropPlListColBtn, RankControl::UpPlListColBtn, RankControl::DownPlListColBtn, std::nullopt },
    };
    // Null when no order is visible; its count then becomes 0, which keeps the down button off.
    // The layout below is treated the same way.
    const rankOrder* order = c.visibleOrder >= 0 && c.visibleOrder < c.nrRankOrders()
        ? c.rankOrders[size_t(c.visibleOrder)].get()
        : nullptr;
    const rankLayout* layout = c.visibleLayout >= 0 && c.visibleLayout < c.nrRankLayouts()
        ? c.rankLayouts[size_t(c.visibleLayout)].get()
        : nullptr;
    // Parallel to pages: entry k counts the chosen items of page k, so both tables must keep the
    // same order.
    const int counts[]
        = { order ? order->nrcrits : 0, layout ? layout->nrfields : 0, c.plLayout.nrfields, c.plListLayout.nrfields };
    for (size_t k = 0; k < std::size(pages); ++k) {
        const ListButtons& b = pages[k];
        const int s = selected(b.chosen);
        control(b.select).enabled = selected(b.available) >= 0;
        control(b.drop).enabled = s >= 0;
        control(b.up).enabled = s > 0;
        // With four chosen items, position 2 allows down as 3 < 4, and position 3 does not as 4 is
        // not below 4. This matches the bound at which the move operations do nothing.
        control(b.down).enabled = s >= 0 && s + 1 < counts[k];
        if (b.reverse)
            control(*b.reverse).enabled = s >= 0;
    }
}
