/*
 * Lets the user reorder the players of a group and gives them their new numbers only on OK. The
 * order lives in working, where the position is the pairing number and the entry is the player's
 * index in grp->players; sorting, shuffling and moving change that vector and redraw the list's
 * lines from it. init picks the group, then onShow sets the permission and fills working, and the
 * later steps build on both. store turns the positions back into numbers.
 */
#include "dialogs/pairingnumberform.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/random.h"
#include "foundation/rankcriteria.h"
#include "records/groupsort.h"
#include "records/player.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace {

struct SortRow
{
    PairingNumberForm::SortItem item;
    const char* caption;
    const char* name;
    GroupSort method;
    rankcrit::RankingCriterion crit; // the criterion the order ends on
};
constexpr SortRow sortRows[] = {
    { PairingNumberForm::SortItem::RatingTitleName, "Sort by rating/title/name", "mmSortFIDE", SORT_START_RATING,
        rankcrit::Name },
    { PairingNumberForm::SortItem::RatingTitle, "Sort by rating/title", "mmSortRtg", SORT_START_RATING,
        rankcrit::PairingNumber },
    { PairingNumberForm::SortItem::Number, "Sort by number", "mmSortNumber", SORT_INDEX, rankcrit::PlayerNumber },
    { PairingNumberForm::SortItem::Name, "Sort by name", "mmSortName", SORT_NAME, rankcrit::PlayerNumber },
    { PairingNumberForm::SortItem::Id, "Sort by ID", "mmSortID", SORT_BY_CRIT_THEN_NUMBER, rankcrit::PlayerId },
    // Shuffling sorts nothing: its method is never read.
    { PairingNumberForm::SortItem::Shuffle, "Shuffle", "mmShuffle", SORT_INDEX, rankcrit::None },
};

// Each SortItem needs a row in sortRows, because the iterator found is dereferenced without a test
// for the end.
const SortRow& sortRow(PairingNumberForm::SortItem item)
{
    return *std::find_if(std::begin(sortRows), std::end(sortRows), [item](const SortRow& r) { return r.item == item; });
}
} // namespace

const char* PairingNumberForm::sortItemCaption(SortItem item)
{
    return sortRow(item).caption;
}

const char* PairingNumberForm::sortItemName(SortItem item)
{
    return sortRow(item).name;
}

PairingNumberForm::PairingNumberForm()
{
    ControlState& list = controls.add(PairingNumberList);
    list.columns = { "PairingNr", "PlayerNr", "Name", "Rating" };
    controls.add(MoveUpBtn).text = "Move up";
    controls.add(MoveDownBtn).text = "Move down";
}

bool PairingNumberForm::run(Competition& c)
{
    init(c);
    return showModal && showModal() == ModalResult::Ok;
}

void PairingNumberForm::init(Competition& c)
{
    comp = &c;
    grp = c.selectedGroup();
}

void PairingNumberForm::onShow()
{
    // The permission is read before the buttons are set at the end, since mayMove depends on it.
    allow = grp && grp->canChangePairingNumbers();
    controls[PairingNumberList].index = -1;
    fillView();
    RecordDialogForm::onShow();
    enableButtons();
}

void PairingNumberForm::fillView()
{
    ControlState& list = controls[PairingNumberList];
    list.rows.clear();
    working.clear();
    if (!grp)
        return;
    const int n = grp->nrplayers();
    // The players' numbers as they stand; a number outside the group or
    // taken twice leaves its player at the first free line.
    working.assign(size_t(n), -1);
    std::vector<int> unplaced;
    for (int i = 0; i < n; ++i) {
        const int pn = grp->players[size_t(i)]->pairingnr;
        if (pn >= 0 && pn < n && working[size_t(pn)] < 0)
            working[size_t(pn)] = i;
        else
            unplaced.push_back(i);
    }
    // Each player either took one line or went into unplaced, so there are as many free lines as
    // unplaced players and next cannot run past the end.
    auto next = unplaced.begin();
    for (int& w : working)
        if (w < 0)
            w = *next++;
    list.rows.resize(size_t(n));
    for (int j = 0; j < n; ++j)
        updateLine(j);
}

void PairingNumberForm::updateLine(int line)
{
    const Player& p = *grp->players[size_t(working[size_t(line)])];
    controls[PairingNumberList].rows[size_t(line)]
        = { std::to_string(line + 1), std::to_string(p.index + 1), p.displayName(), std::to_string(p.startRating()) };
}

void PairingNumberForm::sortPlayer(GroupSort method, rankcrit::RankingCriterion crit)
{
    const int n = grp->nrplayers();
    // The sort reads the present pairing numbers: those of the window's
    // order, put back as they were after the sort.
    std::vector<int> kept(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        kept[size_t(i)] = grp->players[size_t(i)]->pairingnr;
    // Example: working { 2, 0, 1 } numbers player 2 as 0, player 0 as 1 and player 1 as 2 for the
    // time of the sort.
    for (int j = 0; j < n; ++j)
        grp->players[size_t(working[size_t(j)])]->pairingnr = j;
    std::vector<int> list(static_cast<size_t>(n));
    std::iota(list.begin(), list.end(), 0);
    // The bounds are the first and last position; an empty group would give -1 as the last, and a
    // single player needs no sort.
    if (n > 1)
        grp->qsort(list, 0, n - 1, method, int(crit));
    for (int i = 0; i < n; ++i)
        grp->players[size_t(i)]->pairingnr = kept[size_t(i)];
    working = list;
}

void PairingNumberForm::shufflePlayer()
{
    const int n = int(working.size());
    std::vector<int> pool(static_cast<size_t>(n));
    std::iota(pool.begin(), pool.end(), 0);
    // Lines are filled from the last one up. pool[0..k] holds the players not yet placed; the one
    // drawn goes to line k and pool[k] fills its gap. With n = 3 and a first r of 0, working[2]
    // becomes 0 and the pool begins 2, 1 for the next draw.
    for (int k = n - 1; k >= 0; --k) {
        const int r = theRandom().uniformInt(0, k);
        working[size_t(k)] = pool[size_t(r)];
        pool[size_t(r)] = pool[size_t(k)];
    }
}

void PairingNumberForm::handleMenu(SortItem item)
{
    if (!menuEnabled())
        return;
    if (item == SortItem::Shuffle)
        shufflePlayer();
    else
        sortPlayer(sortRow(item).method, sortRow(item).crit);
    ControlState& list = controls[PairingNumberList];
    // The selection keeps its line number, not its player, so after a sort it may mark someone
    // else.
    const int sel = list.index;
    list.rows.assign(working.size(), {});
    for (int j = 0; j < int(working.size()); ++j)
        updateLine(j);
    list.index = sel;
    enableButtons();
}

bool PairingNumberForm::menuEnabled() const
{
    return grp && allow;
}

bool PairingNumberForm::mayMove(int s) const
{
    // Needs a group and a line inside working; both callers test these before they ask.
    return allow || grp->countgames(working[size_t(s)]) == 0;
}

void PairingNumberForm::swapLines(int offset)
{
    ControlState& list = controls[PairingNumberList];
    const int s = list.index;
    const int t = s + offset;
    if (!grp || s < 0 || t < 0 || t >= int(working.size()) || !mayMove(s))
        return;
    std::swap(working[size_t(s)], working[size_t(t)]);
    updateLine(s);
    updateLine(t);
    // The selection follows the moved player, so repeated clicks carry the same one on.
    list.index = t;
}

void PairingNumberForm::handleButton(DialogButton b)
{
    if (b == DialogButton::Ok) {
        // OK closes the window whether or not a number changed; the result of storeRecord is not
        // used.
        storeRecord();
        modalResult = ModalResult::Ok;
    } else if (b == DialogButton::Cancel)
        modalResult = ModalResult::Cancel;
    enableButtons();
}

void PairingNumberForm::clicked(const std::string& name)
{
    if (name == MoveUpBtn && controls.enabled(MoveUpBtn))
        swapLines(-1);
    else if (name == MoveDownBtn && controls.enabled(MoveDownBtn))
        swapLines(+1);
    enableButtons();
}

void PairingNumberForm::changed(const std::string&)
{
    enableButtons();
}

void PairingNumberForm::enableButtons()
{
    const int s = controls.index(PairingNumberList);
    const int n = int(working.size());
    const bool movable = grp && s >= 0 && s < n && mayMove(s);
    controls.enable(MoveUpBtn, movable && s > 0);
    controls.enable(MoveDownBtn, movable && s < n - 1);
    controls.enable(OkBtn, true);
    controls.enable(CancelBtn, true);
}

void PairingNumberForm::focus()
{
    focusName = PairingNumberList;
}

bool PairingNumberForm::store()
{
    if (!grp)
        return false;
    bool anyChanged = false;
    for (int j = 0; j < int(working.size()); ++j) {
        Player& p = *grp->players[size_t(working[size_t(j)])];
        // Compared before the assignment below, which would hide the change.
        anyChanged = anyChanged || p.pairingnr != j;
        p.pairingnr = j;
    }
    // Done once, after all players have their numbers, and left out when none changed.
    if (anyChanged)
        grp->rebuildPairingNr();
    return anyChanged;
}
