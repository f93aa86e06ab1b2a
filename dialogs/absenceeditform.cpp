/*
 * Runs the dialog of one absence in a round: loads the record into the controls, keeps them
 * consistent during editing and writes them back. init or initAt picks the record and fill loads
 * it; a null actAbs stands for a new absence, which store() creates. Edits of the result or the
 * minor scores pass through setResult and followMinors, and enableButtons then adapts the
 * controls. Boards belong to a stored absence, so adding, modifying or filling them stores the
 * form first.
 */
#include "dialogs/absenceeditform.h"

#include "competition/competition.h"
#include "forms/bindingrow.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/enumtables.h"
#include "foundation/settings.h"
#include "foundation/tools.h"
#include "records/absence.h"
#include "records/plround.h"
#include "records/resultcodes.h"

#include <algorithm>
#include <initializer_list>

// File-local names under a name of their own: the folder is built as one
// unit with its neighbours.
namespace absform {

bool oneOf(int v, std::initializer_list<int> set)
{
    return std::find(set.begin(), set.end(), v) != set.end();
}

} // namespace absform

const std::vector<DialogRow<Absence>>& AbsenceEditForm::rows()
{
    using namespace dialogrows;
    using A = Absence;
    // The constructor, fill and store all walk this table, so a field entered here is declared,
    // shown and stored alike. Values that need translating, such as the player, reason, pool and
    // subround, are handled by hand in fill and store.
    static const std::vector<DialogRow<A>> table = {
        score<A>("General", FreeScore, "Free score:", &A::freeScore, 10000),
        score<A>("General", MinorFor, "Minor scores:", &A::minorfor),
        score<A>("General", MinorAgainst, "-", &A::minoragainst),
        score<A>("General", PlayerAlt, "Alternative score:", &A::playerAlt),
        field<A>("Details", RatedAbsence, "Rated absence", &A::ratedAbsence),
        field<A>("Details", AutoMinor, "Automatically set result", &A::autoMinor),
        page<A>("Boards"),
        field<A>("Memo", AbsenceMemo, "", &A::absenceMemo),
    };
    return table;
}

AbsenceEditForm::AbsenceEditForm()
{
    controls.add(EditBtn);
    for (ControlName name :
        { GeneralTab, DetailsTab, BoardsTab, MemoTab, Number, Pool, Subround, PlayerSelect, ReasonSelect, ExtOpponent,
            ExtColor, ExtResult, FreeScore, MinorFor, MinorAgainst, PlayerAlt, RatedAbsence, AutoMinor, AbsenceMemo })
        controls.add(name);
    boards.declare(controls);
    // Shows the record's index plus 1; store() does not read it back.
    controls[Number].readOnly = true;
    declareRows(controls, rows());
    controls.limit(Subround, 0, 0, dialogrows::kWordMax);
    currentTab = GeneralTab;
}

// ------------------------------------------------------------------ filling

void AbsenceEditForm::init(Competition& c, Plround& rd, Absence* ab, int aidx)
{
    comp = &c;
    round = &rd;
    pairingLock.allowEdits = false;
    fill(ab, aidx);
}

int AbsenceEditForm::recordCount() const
{
    return round ? round->nrabsences() : 0;
}

void AbsenceEditForm::initAt(int idx)
{
    // Permission to edit given for one record does not carry over to the next.
    pairingLock.allowEdits = false;
    // An index outside the round's absences gives a null record, so the form opens for a new
    // absence.
    fill(idx >= 0 && idx < recordCount() ? round->absences[size_t(idx)].get() : nullptr, idx);
}

void AbsenceEditForm::fill(Absence* ab, int aidx)
{
    actAbs = ab;
    actIdx = aidx;
    const GroupBase& g = round->group();

    ControlState& players = controls[PlayerSelect];
    players.items.clear();
    // The items run parallel to namerank, so an entry without a player still gets an empty text.
    // Leaving it out would shift the later positions, and selectedPlayer would return the wrong
    // player.
    for (int p : g.namerank)
        players.items.push_back(g.player(p) ? g.player(p)->sortName() : std::string());

    // The reasons offered: what FIDE mode allows in this round, and the
    // absence's own reason whatever it is.
    reasonList.clear();
    ControlState& reasons = controls[ReasonSelect];
    reasons.items.clear();
    for (int r = 0; r < ABS_COUNT; ++r)
        if (Absence::isAvailable(r, round->index, g.tgtrounds, comp->fideMode) || (ab && ab->reason == r)) {
            // Both lists grow together, so position i of the control means reasonList[i].
            // Positions and codes differ as soon as a reason is left out: without code 1, position
            // 1 stands for code 2.
            reasonList.push_back(r);
            reasons.items.push_back(absenceText(r));
        }

    controls[ExtResult].items = TXT_TEAMRES;
    controls[ExtColor].items = TXT_MEMBERCOLOR;
    ControlState& opponents = controls[ExtOpponent];
    opponents.items.clear();
    for (int i = 0; i < comp->nrextopponents(); ++i)
        opponents.items.push_back(comp->extOpponentName(i));
    controls.setText(Number, std::to_string(aidx + 1));

    // A new absence shows what a new record holds, counted as rated and with
    // automatic minor scores.
    Absence fresh(*round, aidx);
    fresh.ratedAbsence = true;
    fresh.autoMinor = true;
    const Absence& shown = ab ? *ab : fresh;
    loadRows(controls, rows(), shown);
    // A new absence starts without a player, so enableButtons treats the form as incomplete until
    // one is chosen.
    players.index = ab ? theTools.index(g.namerank, ab->playernr) : -1;
    reasons.index = theTools.index(reasonList, ab ? ab->reason : comp->defaultAbsence);
    // A stored value that the text list does not reach shows as entry 0: with three texts, both 3
    // and -1 give 0.
    const auto listed
        = [](int v, const std::vector<std::string>& items) { return v >= 0 && v < int(items.size()) ? v : 0; };
    controls[ExtResult].index = listed(shown.extresult, TXT_TEAMRES);
    controls[ExtColor].index = listed(shown.abscolor, TXT_MEMBERCOLOR);
    // Unlike the two lists above, an opponent beyond the list shows as no choice rather than as
    // the first entry.
    opponents.index = shown.extopponent < comp->nrextopponents() ? shown.extopponent : -1;
    controls.setText(Pool, theTools.inttopool(shown.pool));
    // The record counts subrounds from 0 and the form from 1; store() takes the 1 off again.
    controls.setText(Subround, std::to_string(shown.subround + 1));
    updateBoards(ab, -1);
    enableButtons();
}

// ------------------------------------------------------------------ showing

void AbsenceEditForm::onShow()
{
    controls.show(BoardsTab, comp && comp->isAbsIndividualsTournament());
    RecordDialogForm::onShow();
}

// Leads to the first thing still to be chosen: the player, then the reason, then the OK button. A
// disabled player list is passed over, since nothing can be chosen there. Tabs other than General
// and Boards leave focusName as it is.
void AbsenceEditForm::focus()
{
    if (currentTab == BoardsTab) {
        focusName = Boards;
        return;
    }
    if (currentTab != GeneralTab)
        return;
    if (controls.index(PlayerSelect) < 0 && controls.enabled(PlayerSelect))
        focusName = PlayerSelect;
    else if (controls.index(ReasonSelect) < 0)
        focusName = ReasonSelect;
    else
        focusName = controls.enabled(OkBtn) ? OkBtn : CancelBtn;
}

// Translates the list position back into a reason code; -1 stands for no choice, so callers must
// not take the position itself for the code.
int AbsenceEditForm::selectedReason() const
{
    const int i = controls.index(ReasonSelect);
    return i >= 0 && i < int(reasonList.size()) ? reasonList[size_t(i)] : -1;
}

int AbsenceEditForm::selectedPlayer() const
{
    if (!round)
        return -1;
    const IntArray& order = round->group().namerank;
    const int i = controls.index(PlayerSelect);
    return i >= 0 && i < int(order.size()) ? order[size_t(i)] : -1;
}

// Leaves the choice as it is and returns false when the reason is not offered; followMinors uses
// that answer to try a substitute.
bool AbsenceEditForm::selectReason(int reason)
{
    const int i = theTools.index(reasonList, reason);
    if (i >= 0)
        controls[ReasonSelect].index = i;
    return i >= 0;
}

int AbsenceEditForm::selectedBoard() const
{
    return boards.selected(*this, actAbs);
}

int AbsenceEditForm::nrBoards() const
{
    return actAbs ? actAbs->nrBoards() : 0;
}

// ---------------------------------------------------------- enabled controls

void AbsenceEditForm::enableButtons()
{
    if (!comp || !round)
        return;
    pairingLock.update(*round, controls);
    const bool pairing = pairingLock.mayChange();

    const int reason = selectedReason();
    const bool ok = selectedPlayer() >= 0 && reason >= 0;
    enableRecordButtons(ok, pairing, actAbs && pairing);
    controls.enable(PlayerSelect, pairing);
    const bool amsterdam = comp->pairingsyst == SYSTEM_AMSTERDAM;
    controls.enable(Pool, amsterdam);
    controls.enable(Subround, amsterdam);

    const bool ext = reason == ABS_EXTERN;
    controls.show(ExtOpponent, ext);
    controls.show(ExtResult, ext);
    controls.show(ExtColor, ext || (isFormerGameReason(reason) && comp->countResAbsAsGame));
    controls.show(FreeScore, reason == ABS_FREE_SCORE);
    controls.enable(RatedAbsence, ext);

    // Minors summed from the boards are not typed.
    const bool minors = comp->isAbsMinorTournament();
    const bool fromBoards = comp->isAbsIndividualsTournament() && controls.checked(AutoMinor);
    for (ControlName name : { MinorFor, MinorAgainst }) {
        ControlState& st = controls[name];
        st.visible = minors;
        st.readOnly = fromBoards;
        st.tabStop = !fromBoards;
    }
    controls.show(PlayerAlt, comp->useAlt);

    boards.enable(*this, actAbs, ok, ok);
    for (ControlName name : { FillBoardsBtn, assignIndividualsBtn })
        controls.enable(name, ok);
}

// ------------------------------------------------------------ result, minors

void AbsenceEditForm::setResult()
{
    if (!comp)
        return;
    const int reason = selectedReason();
    if (!comp->isAbsMinorTournament()) {
        controls.setText(MinorFor, reason == ABS_WIN || reason == ABS_FORF_WIN ? "1" : "0");
        controls.setText(MinorAgainst, reason == ABS_LOSS || reason == ABS_FORF_LOSS ? "1" : "0");
    } else {
        // The board totals must be in the controls before followMinors runs, because it reads them
        // from there. An absence not stored yet has no boards and gives 0 - 0.
        if (comp->isAbsIndividualsTournament() && controls.checked(AutoMinor)) {
            controls.setText(MinorFor, DialogControls::numberText(actAbs ? actAbs->boardForScore() : 0));
            controls.setText(MinorAgainst, DialogControls::numberText(actAbs ? actAbs->boardAgainstScore() : 0));
        }
        followMinors();
    }
    enableButtons();
}

// A recorded result (or the empty one) follows the minor scores; forfeits are
// never changed. Where the result wanted is not offered (FIDE mode), the bye
// of the same score is taken.
void AbsenceEditForm::followMinors()
{
    const int reason = selectedReason();
    // The range test relies on the order of the reason codes: a code placed between ABS_WIN and
    // ABS_FORF_LOSS is treated as a recorded result, too.
    if (!controls.checked(AutoMinor) || isForfeitReason(reason)
        || !(absform::oneOf(reason, { ABS_NO_RESULT, ABS_NOT_APPLICABLE })
            || (reason >= ABS_WIN && reason <= ABS_FORF_LOSS)))
        return;
    const double mf = controls.number(MinorFor, 0);
    const double ma = controls.number(MinorAgainst, 0);
    // The comparison has a tolerance, so scores that differ by a rounding error count as equal.
    // For example, 2.5 - 1.5 gives c > 0: a chosen ABS_LOSS becomes ABS_WIN, or ABS_WIN_BYE where
    // ABS_WIN is not offered.
    const int c = theTools.cmp(mf, ma, -5, false);
    bool keep;
    int want;
    int bye;
    if (c == 0) {
        const bool empty = absform::oneOf(reason, { ABS_NO_RESULT, ABS_NOT_APPLICABLE });
        // An empty result stays empty at 0 - 0 but becomes a draw at 2 - 2. The plus and minus
        // draws are kept, since equal scores do not contradict them.
        keep = absform::oneOf(reason, { ABS_DRAW, ABS_DRAW_PLUS, ABS_DRAW_MINUS, ABS_FORF_DRAW })
            || (empty && theTools.cmp(mf, 0.0, -5, false) <= 0);
        want = ABS_DRAW;
        bye = ABS_DRAW_BYE;
    } else if (c > 0) {
        keep = absform::oneOf(reason, { ABS_WIN, ABS_FORF_WIN });
        want = ABS_WIN;
        bye = ABS_WIN_BYE;
    } else {
        keep = absform::oneOf(reason, { ABS_LOSS, ABS_FORF_LOSS });
        want = ABS_LOSS;
        bye = ABS_LOSS_BYE;
    }
    // When neither the result nor the bye is offered, the old choice stands.
    if (!keep && !selectReason(want))
        selectReason(bye);
}

// ---------------------------------------------------------------- validation

bool AbsenceEditForm::validForm()
{
    const int reason = selectedReason();
    const GroupBase& g = round->group();
    if (!Absence::acceptFide(*comp, reason, round->index, g.tgtrounds))
        return false;
    // In FIDE mode the pairing bye and the manual bye share one place per round: an absence
    // holding either kind blocks another of both kinds.
    if (comp->fideMode && (reason == ABS_PAIRING_BYE || reason == ABS_MANUAL_BYE))
        if (const Absence* other = round->findAbsType({ ABS_PAIRING_BYE, ABS_MANUAL_BYE }, actAbs)) {
            const Player* holder = other->player();
            DialogForm->runError(formatText(txt(TXT_BYE_ALREADY_ASSIGNED), holder ? holder->displayName() : ""));
            return false;
        }
    const int pl = selectedPlayer();
    // Asked only where a player should appear once in the round. No is the preset answer, and only
    // Yes lets the form pass.
    if (theSettings->warnGameCount && round->isSingleAppearance()
        && round->hasPlayer(pl, theSettings->checkFreeGames, actAbs)) {
        const Player* p = g.player(pl);
        if (DialogForm->runYesNo(formatText(txt(TXT_ALREADY_PRESENT), p ? p->displayName() : ""), Answer::No)
            != Answer::Yes)
            return false;
    }
    return true;
}

// ------------------------------------------------------------------- storing

bool AbsenceEditForm::store()
{
    const int reason = selectedReason();
    const bool added = !actAbs;
    if (added) {
        actIdx = round->addabsence();
        // With actAbs set, a later store writes to this same record instead of adding another.
        actAbs = round->absences[size_t(actIdx)].get();
        // The player first: boards made now get the members of his team.
        actAbs->playernr = selectedPlayer();
        actAbs->considerFillBoards();
    }
    Absence& ab = *actAbs;
    bool differs = rowwalk::update(ab.playernr, selectedPlayer());
    // The |= evaluates its right side whatever differs already holds, so each field is written; a
    // short-circuiting || would skip the fields after the first difference.
    differs |= rowwalk::update(ab.reason, reason);
    differs |= storeRows(controls, rows(), ab);
    // storeRows covers the free score as well, so this reset has to come after it: a score left
    // over from an earlier choice of ABS_FREE_SCORE must not stay with another reason.
    if (reason != ABS_FREE_SCORE)
        differs |= rowwalk::update(ab.freeScore, 0.0);
    differs |= rowwalk::update(ab.pool, theTools.pooltoint(controls.text(Pool)));
    differs |= rowwalk::update(ab.subround, int(controls.whole(Subround, 1)) - 1);
    // The colour is stored for every reason, since former games can use it, too. The external
    // result and opponent go back to 0 and -1 unless the reason is ABS_EXTERN.
    differs |= rowwalk::update(ab.abscolor, std::max(controls.index(ExtColor), 0));
    differs |= rowwalk::update(ab.extresult, reason == ABS_EXTERN ? std::max(controls.index(ExtResult), 0) : 0);
    differs |= rowwalk::update(ab.extopponent, reason == ABS_EXTERN ? controls.index(ExtOpponent) : -1);
    return differs || added;
}

bool AbsenceEditForm::removeRecord()
{
    if (!actAbs)
        return false;
    if (theSettings->warnRemGame && DialogForm->runYesNo(txt(TXT_ASK_DELETE_ABSENCE), Answer::No) != Answer::Yes)
        return false;
    round->remabsence(actIdx);
    // The round has given up the record, so the pointer must not be used again; null also makes
    // the form treat its content as a new absence.
    actAbs = nullptr;
    return true;
}

// ------------------------------------------------------------------- events

void AbsenceEditForm::handleButton(DialogButton b)
{
    // Edit only asks the lock for permission and stores nothing; enableButtons then applies the
    // answer to the controls.
    if (b == DialogButton::Edit) {
        pairingLock.askEdit(controls);
        enableButtons();
        return;
    }
    RecordDialogForm::handleButton(b);
}

void AbsenceEditForm::beforeEnter()
{
    // Does what left() does for an edited field, so that the reason and the minor scores agree
    // before Enter is handled.
    setResult();
}

void AbsenceEditForm::changed(const std::string& name)
{
    if (name == AutoMinor) {
        setResult();
        return;
    }
    if (name == PlayerSelect) {
        // The members belong to the team chosen before.
        if (actAbs && !actAbs->boards.empty()) {
            // The members are cleared in the boards at once, not in store(), which is why the
            // competition is marked as changed here.
            for (auto& bd : actAbs->boards)
                bd->playernr = -1;
            comp->markChanged();
        }
        // The member column is headed by the team now chosen.
        updateBoards(actAbs, selectedBoard());
    }
    enableButtons();
}

void AbsenceEditForm::left(const std::string& name)
{
    // Done on leaving the field and not in changed(): a half-typed score could otherwise switch
    // the reason while the user is still typing.
    if (name == ReasonSelect || name == ExtResult || name == MinorFor || name == MinorAgainst || name == PlayerAlt)
        setResult();
}

void AbsenceEditForm::clicked(const std::string& name)
{
    if (boards.isTool(name))
        boardAction(name);
    enableButtons();
}

void AbsenceEditForm::listDoubleClicked(const std::string& name)
{
    // Goes through boardAction like the button itself, so a disabled Modify button also blocks the
    // double click.
    if (name == Boards && selectedBoard() >= 0)
        boardAction(ModifyBoardBtn);
    enableButtons();
}

// ------------------------------------------------------------------- boards

const std::vector<ListToolButton>& AbsenceEditForm::BoardList::toolBar()
{
    static const std::vector<ListToolButton> bar = {
        { AddBoardBtn, "Add board" },
        { ModifyBoardBtn, "Modify board" },
        { RemoveBoardBtn, "Remove board" },
        { FillBoardsBtn, "Fill boards" },
        { assignIndividualsBtn, "Assign members" },
        { MvUpBoardBtn, "Board up" },
        { MvDnBoardBtn, "Board down" },
    };
    return bar;
}

std::vector<std::string> AbsenceEditForm::BoardList::columns(const AbsenceEditForm& f, const Absence*)
{
    // The heading follows the team chosen in the form, which may differ from the stored one until
    // store() runs.
    const Player* team = f.round->group().player(f.selectedPlayer());
    return { "Index", team ? team->displayName() : f.PlayerDefaultText, "Result" };
}

std::vector<std::string> AbsenceEditForm::BoardList::cells(const Absence& absence, int idx)
{
    const AbsBoard& bd = *absence.boards[size_t(idx)];
    return { std::to_string(bd.index + 1), bd.playerName("-"), bd.absResultText() };
}

void AbsenceEditForm::updateBoards(Absence* ab, int idx)
{
    if (comp && comp->isAbsIndividualsTournament())
        boards.fill(*this, ab, idx);
}

void AbsenceEditForm::tabShown(const std::string& tab)
{
    currentTab = tab;
    if (tab != BoardsTab)
        return;
    // Boards need a record to belong to, so opening this tab on a new absence stores it first,
    // provided that a board may be added.
    if (!actAbs && controls.enabled(AddBoardBtn)) {
        storeRecord();
        refresh(actIdx);
    }
    updateBoards(actAbs, selectedBoard());
    focus();
}

void AbsenceEditForm::storeForBoards()
{
    storeRecord();
    refresh(actIdx);
    // fill ends in enableButtons, which updates the lock. The permission is put back afterwards,
    // so that an edit already allowed stays allowed after storing for a board action.
    const bool unlocked = pairingLock.allowEdits;
    fill(actAbs, actIdx);
    pairingLock.allowEdits = unlocked;
}

void AbsenceEditForm::boardAction(const std::string& name)
{
    if (!controls.has(name) || !controls.enabled(name))
        return;
    // Read before storeForBoards, whose refill passes -1 to the board list; afterwards the user's
    // selection could be lost.
    const int sel = selectedBoard();
    if (name == AddBoardBtn || name == ModifyBoardBtn || name == FillBoardsBtn || name == assignIndividualsBtn)
        storeForBoards();
    // A true answer means that the board list has dealt with the tool; filling boards and
    // assigning members are carried out below by the absence itself.
    if (actAbs && boards.act(*this, *comp, *actAbs, name, sel))
        return;
    if (name == FillBoardsBtn || name == assignIndividualsBtn) {
        if (name == FillBoardsBtn)
            actAbs->fillBoards();
        else
            actAbs->assignIndividuals();
        // nrBoards() is asked after the change, so this selects the last board as the list now
        // stands, or -1 when there is none.
        updateBoards(actAbs, nrBoards() - 1);
    }
}

// Translates a typed key into a board score code. 1, 2 and 3 stand for win, loss and draw, with 0
// as a second key for loss and / for draw. BSC_NONE is a real answer that empties the result, so a
// caller must test for -1 to recognise a key without meaning.
int AbsenceEditForm::boardKeyScore(const DialogKey& key)
{
    if (key.kind == DialogKey::Space)
        return BSC_NONE;
    if (key.kind != DialogKey::Character)
        return -1;
    switch (key.ch) {
    case U'.':
    case U'?':
    case U'N':
    case U'n':
        return BSC_NONE;
    case U'1':
        return BSC_WIN;
    case U'/':
    case U'3':
        return BSC_DRAW;
    case U'0':
    case U'2':
        return BSC_LOSS;
    case U'+':
        return BSC_FORF_WIN;
    case U'-':
    case U'_':
        return BSC_FORF_LOSS;
    case U'A':
    case U'a':
        return BSC_ADJOURNED;
    default:
        return -1;
    }
}

bool AbsenceEditForm::listKey(const std::string& name, const DialogKey& key)
{
    // Without a stored absence there are no boards to act on, so the key is reported as not
    // handled.
    return name == Boards && actAbs && boards.key(*this, *comp, *actAbs, key);
}

std::map<std::string_view, std::string*> AbsenceEditForm::windowStrings()
{
    // Hands out the address of the member itself, so a text set under this name becomes the
    // heading that columns() uses when no player is chosen.
    return { { "PlayerDefaultText", &PlayerDefaultText } };
}
