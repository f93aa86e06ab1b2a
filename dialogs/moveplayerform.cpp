/*
 * Lets the user pick players of one group to copy or move into the current competition and leaves
 * the outcome in the form's members for the caller. A chosen source competition refills its
 * groups, then the player list, then the enabled states, so each step relies on the one before.
 * The rows of the player list are tied to players through shown, which is rebuilt with the list
 * and turned back into player indices on start. What is enabled comes from one rule table, fed
 * with the current choices and what they mean for the two groups.
 */
#include "dialogs/moveplayerform.h"

#include "competition/competition.h"
#include "competition/competitionlist.h"
#include "competition/compgroup.h"
#include "forms/enablerules.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/enumtables.h"
#include "foundation/rankcriteria.h"
#include "foundation/tools.h"
#include "records/absence.h"
#include "records/groupsort.h"
#include "records/player.h"
#include "records/resultcodes.h"

#include <algorithm>
#include <filesystem>
#include <numeric>

namespace moveplayer {

using F = MovePlayerForm;

// The rounds the offered absence reasons are judged for, as for any late
// entry: a round before a ninth.
constexpr int kAbsenceRound = 0;
constexpr int kAbsenceRounds = 9;
// The reason offered when the one chosen last is not.
constexpr int kFallbackReason = ABS_LOSS_BYE;

// What the enabling reads: the choices as the user left them and what they
// mean for the competitions.
struct MoveRuleInput
{
    // Held by reference, so a rule can see the enabled states set by the rows applied before it.
    const DialogControls& controls;
    bool canMove;
    bool addsAbsences; // the current competition adds absences for new players
    bool sourceExists;
    bool sourceAccepts; // the source group allows changing its players
    bool targetIsSource; // an existing group of the current competition that is the source
    bool targetAccepts; // a new group, or an existing one that takes players
    bool anySelected;
    int reasons; // the number of reasons offered

    int choice(ControlName n) const
    {
        return controls.index(n);
    }
    bool toExisting() const
    {
        return choice(F::CopyTo) == F::TO_EXISTING_GROUP;
    }
    bool moving() const
    {
        return choice(F::CopyMode) == F::MODE_MOVE;
    }
    bool absenceTypeChosen() const
    {
        // A disabled absence type passes, since no reason is needed then. When it is enabled the
        // index must lie within the offered reasons: with 3 reasons, 0 to 2 pass and -1 fails.
        const int i = choice(F::NewAbsenceType);
        return !controls.enabled(F::NewAbsenceType) || (i >= 0 && i < reasons);
    }
};

using In = MoveRuleInput;

// MoveBtn reads NewAbsenceType's enabled state: its row comes after.
constexpr EnableRule<In> kRules[] = {
    { F::NewGroup, [](const In& in) { return in.toExisting(); } },
    { F::CopyMode, [](const In& in) { return in.canMove || in.moving(); } },
    { F::ConvertExisting, [](const In& in) { return in.moving(); } },
    { F::AddAbsences, [](const In& in) { return in.toExisting() && in.addsAbsences; } },
    { F::NewAbsenceType,
        [](const In& in) {
            // Goes by the chosen entry, not by whether AddAbsences is enabled. onShow sets that
            // entry to ADD_NONE when the current competition adds no absences, which keeps the
            // type disabled in that case.
            const int add = in.choice(F::AddAbsences);
            return in.toExisting() && (add == F::ADD_COMPLETED || add == F::ADD_ALL);
        } },
    { F::MoveBtn,
        [](const In& in) {
            // A group that refuses changes can still be copied from: sourceAccepts counts only
            // when moving. Source and target must differ in both modes.
            return !in.targetIsSource && in.sourceExists && in.anySelected && in.absenceTypeChosen() && in.targetAccepts
                && (in.sourceAccepts || !in.moving());
        } },
};

// The name a competition goes by in the list: its file's name without the
// folder, as the window menu shows it.
std::string competitionName(const Competition& c)
{
    // For example, "club/open.dat" is listed as "open.dat". A competition without a file goes by
    // its own name.
    return c.filename.empty() ? c.name : std::filesystem::path(c.filename).filename().string();
}

// A null competition gives an empty list, which the callers pair with index -1.
std::vector<std::string> groupNames(const Competition* c)
{
    std::vector<std::string> names;
    if (c)
        for (const auto& g : c->groups)
            names.push_back(g->groupName);
    return names;
}

// The selected group of c, else its first; -1 without groups.
int startGroup(const Competition& c)
{
    // The selected index is checked against the group count: with 3 groups, a selected index of -1
    // or 5 gives group 0.
    const int g = c.selectedGroupIndex();
    if (g >= 0 && g < c.nrgroups())
        return g;
    return c.nrgroups() > 0 ? 0 : -1;
}

} // namespace moveplayer

// Rows made with choice are bound to a member of Choices and have a text table, so loadRows and
// storeRows can carry their values. Rows made with field are left unbound here, because their
// items depend on the open competitions and are filled at each show.
const std::vector<DialogRow<MovePlayerForm::Choices>>& MovePlayerForm::rows()
{
    using namespace dialogrows;
    using C = Choices;
    using F = MovePlayerForm;
    static const char* const options = "Options";
    static const char* const players = "Players";
    static const std::vector<DialogRow<C>> table = {
        // clang-format off
        field<C>(options, F::OldComp, "Copy from competition:", {}),
        field<C>(options, F::OldGroup, "Copy from group:", {}),
        choice<C>(options, F::CopyTo, "Copy to:", &C::CopyTo, TXT_COPYTO),
        field<C>(options, F::NewGroup, "New group:", {}),
        choice<C>(options, F::CopyMode, "Copy mode:", &C::CopyMode, TXT_COPYMODE),
        choice<C>(options, F::ConvertExisting, "Convert existing games to:", &C::ConvertExisting, TXT_CONVERTEXISTING),
        choice<C>(options, F::AddAbsences, "Add absences:", &C::AddAbsences, TXT_ADDABSENCES),
        field<C>(options, F::NewAbsenceType, "Absence type:", {}),
        choice<C>(players, F::SortSelect, "Sort by:", &C::SortSelect, TXT_MOVESORT),
        field<C>(players, F::PlayerList, "", {}),
        // clang-format on
    };
    return table;
}

MovePlayerForm::MovePlayerForm()
{
    declareRows(controls, rows());
    controls[PlayerList].multiSelect = true;
    controls.add(SelectAll).text = "Select all";
    controls.add(SelectNone).text = "Select none";
    controls.add(ReverseSelection).text = "Reverse selection";
    controls.add(MoveBtn).text = "&Start";
    // MoveBtn takes the place of OK: handleMove sets the Ok result itself once its checks pass.
    controls.remove(OkBtn);
}

void MovePlayerForm::init(const CompetitionList& list, Competition& current)
{
    open = &list;
    comp = &current;
}

void MovePlayerForm::onShow()
{
    using namespace moveplayer;
    currentTab = OptionsTab;
    // The tables' texts may have been translated since the last show.
    for (const auto& r : rows())
        if (r.table)
            controls[r.name].items = *r.table;
    // Later shows skip the loading, so these controls keep the entries they had when the form
    // closed.
    if (first)
        loadRows(controls, rows(), Choices {});
    ControlState& comps = controls[OldComp];
    comps.items.clear();
    // Stays -1 when the current competition is not in the list. There is then no source group, and
    // MoveBtn stays disabled.
    comps.index = -1;
    for (int i = 0; open && i < open->nrCompetitions(); ++i) {
        const Competition* c = open->competition(i);
        comps.items.push_back(competitionName(*c));
        if (c == comp)
            comps.index = i;
    }
    ControlState& targets = controls[NewGroup];
    targets.items = groupNames(comp);
    targets.index = comp ? startGroup(*comp) : -1;
    // Has to follow loadRows, whose default of ADD_COMPLETED would otherwise overwrite it, and
    // precede the enabling, which reads this choice.
    if (!comp || !comp->autoAddAbsences())
        controls[AddAbsences].index = ADD_NONE;
    fillAbsenceTypes();
    // Comes after the other lists are filled: it reads OldComp's index, and the enabling at its
    // end checks NewGroup and the number of reasons.
    updateOldCompChange();
    RecordDialogForm::onShow();
    first = false;
}

void MovePlayerForm::fillAbsenceTypes()
{
    using namespace moveplayer;
    ControlState& types = controls[NewAbsenceType];
    types.items.clear();
    reasonList.clear();
    const bool fide = comp && comp->fideMode;
    for (int r = 0; r < ABS_COUNT; ++r)
        if (Absence::isAvailable(r, kAbsenceRound, kAbsenceRounds, fide)) {
            // Both lists grow together, so entry i of the control stands for reasonList[i].
            reasonList.push_back(r);
            types.items.push_back(absenceText(r));
        }
    // The index is a position, not a reason code: if 2, 4 and 9 were offered, a lastAbs of 4 would
    // give entry 1. When neither the last reason nor the fallback is offered, the index stays
    // negative and nothing is chosen.
    types.index = theTools.index(reasonList, lastAbs);
    if (types.index < 0)
        types.index = theTools.index(reasonList, kFallbackReason);
}

void MovePlayerForm::updateOldCompChange()
{
    using namespace moveplayer;
    const int at = controls.index(OldComp);
    // onShow added the entries in the order of the open competitions, so the control's index is
    // also the index in that list.
    oldCompetition = open && at >= 0 ? open->competition(at) : nullptr;
    ControlState& groups = controls[OldGroup];
    groups.items = groupNames(oldCompetition);
    groups.index = oldCompetition ? startGroup(*oldCompetition) : -1;
    updateOldGroupChange();
}

void MovePlayerForm::updateOldGroupChange()
{
    // Must come before the enabling. The rule for CopyMode keeps it enabled while it stands on
    // move, so a move left over from another source would otherwise remain selectable.
    if (!canMove())
        controls[CopyMode].index = MODE_COPY;
    updatePlayerList();
    enableButtons();
}

CompGroup* MovePlayerForm::sourceGroup() const
{
    // The index may be -1 for a competition without groups, so it is checked before use. Callers
    // get a borrowed pointer; the group still belongs to its competition.
    const int g = controls.index(OldGroup);
    if (!oldCompetition || g < 0 || g >= oldCompetition->nrgroups())
        return nullptr;
    return oldCompetition->groups[size_t(g)].get();
}

bool MovePlayerForm::canMove() const
{
    const CompGroup* g = sourceGroup();
    // Compares the objects themselves, so another open competition with the same name does not
    // count as the current one.
    return oldCompetition && oldCompetition == comp && g && g->canAddPlayer();
}

std::vector<int> MovePlayerForm::playerOrder(int order) const
{
    CompGroup* g = sourceGroup();
    if (!g)
        return {};
    const int n = g->nrplayers();
    std::vector<int> list(size_t(n), 0);
    // Starts as 0, 1, 2 and so on, which is already the order for LIST_BY_INDEX; the default case
    // below leaves it as it is.
    std::iota(list.begin(), list.end(), 0);
    if (n < 2)
        return list;
    // Sorted here, on a list of our own: the group's orders stay as they
    // are, and so do its pairing numbers, which only the pairing-number
    // dialog changes.
    switch (order) {
    case LIST_BY_NAME:
        // The bounds are the first and last positions, both inclusive, hence n - 1.
        g->qsort(list, 0, n - 1, SORT_NAME, 0);
        break;
    case LIST_BY_RATING:
        g->qsort(list, 0, n - 1, SORT_START_RATING, int(rankcrit::PlayerNumber));
        break;
    case LIST_BY_PAIRING_NR:
        g->qsort(list, 0, n - 1, SORT_PAIRING_NUMBER, 0);
        break;
    default:
        break;
    }
    return list;
}

void MovePlayerForm::updatePlayerList()
{
    lastSortOrder = controls.index(SortSelect);
    // The list's items, its selected flags and shown must stay the same length and in the same
    // order, because row numbers are turned into player indices through shown.
    shown = playerOrder(lastSortOrder);
    ControlState& list = controls[PlayerList];
    list.items.clear();
    const CompGroup* g = sourceGroup();
    // Without a source group shown is empty, so g is not dereferenced when it is null.
    for (int p : shown)
        list.items.push_back(g->players[size_t(p)]->moveToolDesc());
    list.selected.assign(shown.size(), false);
    list.index = -1;
}

void MovePlayerForm::handlePlayerOrderChange()
{
    ControlState& list = controls[PlayerList];
    const CompGroup* g = sourceGroup();
    const size_t n = g ? size_t(g->nrplayers()) : 0;
    // Each row's selection is kept against its player, read through the
    // order the rows were built in.
    std::vector<bool> chosenPlayers(n, false);
    // No player has index -1, so without a current row nothing matches below and the list keeps
    // index -1.
    int current = -1;
    for (size_t row = 0; row < shown.size(); ++row) {
        const int p = shown[row];
        if (size_t(p) >= n)
            continue;
        chosenPlayers[size_t(p)] = row < list.selected.size() && list.selected[row];
        if (int(row) == list.index)
            current = p;
    }
    // Replaces shown and clears the selection, so the old rows must have been read by now. If
    // shown was 2, 0, 1 with row 0 selected, player 2 is remembered, and in the new order 0, 1, 2
    // row 2 becomes selected.
    updatePlayerList();
    for (size_t row = 0; row < shown.size(); ++row) {
        list.selected[row] = chosenPlayers[size_t(shown[row])];
        if (shown[row] == current)
            list.index = int(row);
    }
}

void MovePlayerForm::alterSelection(int mode)
{
    std::vector<bool>& selected = controls[PlayerList].selected;
    // Gives every row a flag before the loop; flags already there keep their values, which
    // reversing needs.
    selected.resize(shown.size(), false);
    for (size_t row = 0; row < selected.size(); ++row)
        selected[row] = mode == 0 ? true : mode == 1 ? false : !selected[row];
    enableButtons();
}

void MovePlayerForm::enableButtons()
{
    const CompGroup* src = sourceGroup();
    const bool existing = controls.index(CopyTo) == TO_EXISTING_GROUP;
    const int target = controls.index(NewGroup);
    // Null for a new group as well as for an invalid choice. The check of the target below tells
    // the two apart by testing existing first.
    const CompGroup* into
        = existing && comp && target >= 0 && target < comp->nrgroups() ? comp->groups[size_t(target)].get() : nullptr;
    const std::vector<bool>& selected = controls.at(PlayerList).selected;
    // The values are matched to MoveRuleInput's members by position. Most are bool, so swapping
    // two of them would still compile and feed the rules wrong facts.
    const moveplayer::In in { controls, canMove(), comp && comp->autoAddAbsences(), src != nullptr,
        src && src->canAddPlayer(), existing && oldCompetition == comp && src && target == controls.index(OldGroup),
        !existing || (into && into->canAddPlayer()),
        std::find(selected.begin(), selected.end(), true) != selected.end(), int(reasonList.size()) };
    applyEnableRules(controls, moveplayer::kRules, in);
}

int MovePlayerForm::chosenReason() const
{
    const int i = controls.index(NewAbsenceType);
    return i >= 0 && i < int(reasonList.size()) ? reasonList[size_t(i)] : -1;
}

// Reads sellist, so handleMove has to fill it first. The flags are indexed by player, not by row.
bool MovePlayerForm::selectedHaveGames() const
{
    const CompGroup* src = sourceGroup();
    for (size_t p = 0; src && p < sellist.size(); ++p)
        if (sellist[p] && src->countgames(int(p)) > 0)
            return true;
    return false;
}

void MovePlayerForm::handleMove()
{
    if (!controls.enabled(MoveBtn))
        return;
    // The results are filled before the checks, and a refusal below leaves them filled. The caller
    // should therefore read them only after an Ok result.
    ogrp = controls.index(OldGroup);
    ngrp = controls.index(NewGroup);
    const CompGroup* src = sourceGroup();
    sellist.assign(src ? size_t(src->nrplayers()) : 0, false);
    selcnt = 0;
    const std::vector<bool>& selected = controls.at(PlayerList).selected;
    for (size_t row = 0; row < shown.size() && row < selected.size(); ++row)
        if (selected[row] && size_t(shown[row]) < sellist.size()) {
            // Turns rows into player indices: with shown 2, 0, 1 and rows 0 and 2 selected,
            // players 2 and 1 are flagged and selcnt is 2.
            sellist[size_t(shown[row])] = true;
            ++selcnt;
        }
    // MoveBtn is enabled only with a source group, so oldCompetition is not null here.
    if (controls.index(CopyMode) == MODE_MOVE && oldCompetition->fideMode && selectedHaveGames()) {
        DialogForm->runError(txt(TXT_FIDE_NO_DELETE_PLAYER));
        return;
    }
    // Only absences that are added need the confirmation: the reason's
    // choice is enabled exactly then.
    const int reason = chosenReason();
    if (comp && comp->fideMode && controls.enabled(NewAbsenceType) && reason == ABS_WIN_BYE
        && DialogForm->runYesNo(formatText(txt(TXT_FIDE_REASON_NOT_RECOMMENDED), absenceText(reason)), Answer::No)
            != Answer::Yes)
        return;
    closeScreen();
    modalResult = ModalResult::Ok;
}

void MovePlayerForm::closeScreen()
{
    // With no valid entry the earlier lastAbs is kept. It holds a reason code, while
    // newAbsenceType holds a position in reasonList.
    if (const int reason = chosenReason(); reason >= 0)
        lastAbs = reason;
    newAbsenceType = controls.index(NewAbsenceType);
    storeRows(controls, rows(), chosen);
}

void MovePlayerForm::changed(const std::string& name)
{
    if (name == OldComp)
        updateOldCompChange();
    else if (name == OldGroup)
        updateOldGroupChange();
    else if (name == SortSelect) {
        // Reordering does not refresh the enabled states itself, unlike the two source changes
        // above, so that follows here.
        handlePlayerOrderChange();
        enableButtons();
    } else
        enableButtons();
}

void MovePlayerForm::clicked(const std::string& name)
{
    if (name == MoveBtn)
        handleMove();
    else if (name == SelectAll)
        alterSelection(0);
    else if (name == SelectNone)
        alterSelection(1);
    else if (name == ReverseSelection)
        alterSelection(2);
}

void MovePlayerForm::handleButton(DialogButton b)
{
    // The choices are stored on cancelling too, before the base class handles the button.
    if (b == DialogButton::Cancel)
        closeScreen();
    OkCancelForm::handleButton(b);
}

void MovePlayerForm::tabShown(const std::string& tab)
{
    OkCancelForm::tabShown(tab);
    enableButtons();
}

void MovePlayerForm::focus()
{
    focusName = OldGroup;
}
