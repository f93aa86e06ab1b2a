// The selectors of the main window and the selection its list refills leave.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "competition/masterdata.h"
#include "foundation/category.h"
#include "foundation/defaulttexts.h"
#include "records/player.h"
#include "records/plround.h"
#include "shell/mainlists.h"

#include <cstddef>

namespace {

// The selector's item `index` when it is one of count items, else -1.
int itemOrNone(int index, std::size_t count)
{
    // With count 3, indices 0 to 2 come back unchanged and 3 or -1 gives -1; a count of 0 gives -1
    // for every index.
    return index >= 0 && std::size_t(index) < count ? index : -1;
}

// "All ..." followed by the names of a master-data list; item idx + 1 for an
// entry of the list, else item 0.
template <class List> SelectorItems allAndNames(const std::string& all, const List& list, int idx)
{
    SelectorItems s;
    s.items.reserve(list.size() + 1);
    s.items.push_back(all);
    for (const auto& entry : list)
        s.items.push_back(entry->name);
    // The +1 steps over the "all" item and also turns the -1 of an idx outside the list into 0:
    // with 4 entries, idx 2 selects item 3, while idx 4 or -1 selects item 0.
    s.selected = itemOrNone(idx, list.size()) + 1;
    return s;
}

} // namespace

// ---------------------------------------------------------------- selectors

SelectorItems updateGroupSelect(const Competition& comp, int index)
{
    SelectorItems s;
    s.items.reserve(comp.groups.size());
    for (const auto& g : comp.groups)
        s.items.push_back(g->groupName);
    s.selected = itemOrNone(index, s.items.size());
    return s;
}

SelectorItems updatePlayerSelect(const CompGroup* grp, int idx)
{
    SelectorItems s;
    if (!grp)
        return s;
    s.items.reserve(grp->namerank.size());
    // namerank holds player indices, so an item's position is a rank and not the player's index in
    // the group.
    for (int p : grp->namerank) {
        const Player* pl = grp->player(p);
        // An index without a player still gets an empty item; skipping it would shift the later
        // items away from their ranks.
        s.items.push_back(pl ? pl->sortName() : std::string());
    }
    // Player 5 with nrank 2 selects item 2. Without a player at idx the selection keeps its
    // initial value.
    if (const Player* pl = grp->player(idx))
        s.selected = itemOrNone(pl->nrank, s.items.size());
    return s;
}

SelectorItems updateRoundSelect(const CompGroup* grp, int index)
{
    SelectorItems s;
    if (!grp)
        return s;
    s.items.reserve(grp->rounds.size());
    for (const auto& rd : grp->rounds)
        s.items.push_back(rd->displayName());
    s.selected = itemOrNone(index, s.items.size());
    return s;
}

SelectorItems updatePeriodSelect(const Competition& comp, int per)
{
    return allAndNames(txt(TXT_ALL_PERIODS), comp.periods, per);
}

SelectorItems updateCategorySelect(const Competition& comp, int cat)
{
    return allAndNames(txt(TXT_ALL_CATEGORIES), comp.categories, cat);
}

// ---------------------------------------------------------------- selection

void updateGroupSelection(Competition& comp, int idx, bool tabActive)
{
    const int g = itemOrNone(idx, comp.groups.size());
    comp.actGroup = g;
    comp.selection.groupItem = g;
    // The row follows only on request; otherwise it keeps its earlier value, even when the group
    // was just cleared to -1.
    if (tabActive)
        comp.selection.groupRow = g;
}

void updatePlayerSelection(Competition& comp, CompGroup* grp, int idx, bool tabActive)
{
    const Player* pl = grp ? grp->player(idx) : nullptr;
    const int p = pl ? idx : -1;
    if (grp)
        grp->actplayer = p;
    // Item and row count differently: player 5 with nrank 2 gives item 2 but row 5. pl is non-null
    // only with a group, which is why grp needs no second test.
    comp.selection.playerItem = pl ? itemOrNone(pl->nrank, grp->namerank.size()) : -1;
    if (tabActive)
        comp.selection.playerRow = p;
}

void updateRoundSelection(Competition& comp, CompGroup* grp, int idx, bool tabActive)
{
    const int rd = grp && grp->round(idx) ? idx : -1;
    if (grp)
        grp->actRound = rd;
    comp.selection.roundItem = rd;
    if (tabActive)
        comp.selection.roundRow = rd;
}

void selectGroupItem(Competition& comp, int item)
{
    const int g = itemOrNone(item, comp.groups.size());
    comp.actGroup = g;
    comp.selection.groupItem = g;
    // Rows chosen under the former group must not carry over to the new one. groupRow stays as it
    // is.
    comp.selection.gameRow = -1;
    comp.selection.absenceRow = -1;
}

void selectRoundItem(Competition& comp, int item)
{
    // The round is set in the group selected at this moment, so a change of group has to come
    // before the choice of its round.
    CompGroup* grp = comp.selectedGroup();
    const int rd = grp && grp->round(item) ? item : -1;
    if (grp)
        grp->actRound = rd;
    comp.selection.roundItem = rd;
    comp.selection.gameRow = -1;
    comp.selection.absenceRow = -1;
}
