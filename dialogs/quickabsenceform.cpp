/*
 * Edits the absence status of every player of a group for one round, by single keys or a menu on a
 * list. The work is done on status and fixed, two arrays indexed by player number, while rowPlayer
 * translates list rows, which are in name order, into those numbers. onShow loads the arrays from
 * the round and builds the menu and rows; each edit changes status and redraws the lines and the
 * count. On OK validForm checks the whole array before anything is stored, and store writes just
 * the differences into the round's absences.
 */
#include "dialogs/quickabsenceform.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/enumtables.h"
#include "foundation/tools.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"

#include <algorithm>

namespace {
constexpr int kDefault = -2; // the player's default status
// Like kDefault, kept apart from kAvailable and from the reasons, which start at 0, so it cannot
// be mistaken for a status.
constexpr int kNoKey = -3;
constexpr int kAvailable = -1;

// The keys that set a status, and the status each sets.
struct StatusKey
{
    // Each character is a key of its own.
    const char* keys;
    int status;
};
// Keys 2 to 4 count on from ABS_OTHER1, so those reasons must stay consecutive. No character
// occurs in two entries, so their order does not matter.
constexpr StatusKey statusKeys[] = {
    { " #%", kDefault },
    { "*.Aa", kAvailable },
    { "Mm", ABS_WITH_MSG },
    { "Nn", ABS_NO_MSG },
    { "Cc", ABS_FOR_CLUB },
    { "Dd", ABS_CLUB_OTHER_DAY },
    { "Ll", ABS_NO_MEMBER },
    { "Yy", ABS_PAIRING_BYE },
    { "Bb", ABS_MANUAL_BYE },
    { "-0Zz", ABS_LOSS_BYE },
    { "=Hh", ABS_DRAW_BYE },
    { "+Ff", ABS_WIN_BYE },
    { "1Oo", ABS_OTHER1 },
    { "2", ABS_OTHER1 + 1 },
    { "3", ABS_OTHER1 + 2 },
    { "4", ABS_OTHER1 + 3 },
    { "5", ABS_OTHER5 },
    { "Ee", ABS_EXTERN },
};
} // namespace

QuickAbsenceForm::QuickAbsenceForm()
{
    controls.add(AbsenceList).columns = { "Player", "Status" };
    controls.add(StatusLbl);
}

std::map<std::string_view, std::string*> QuickAbsenceForm::windowStrings()
{
    return { { "availableTxt", &availableTxt }, { "updateFromGamesTxt", &updateFromGamesTxt },
        { "fillFromDefaultsTxt", &fillFromDefaultsTxt }, { "fillListValuesTxt", &fillListValuesTxt },
        { "StatusTxt", &StatusTxt }, { "fixedTxt", &fixedTxt } };
}

int QuickAbsenceForm::keyStatus(char32_t ch)
{
    // Has to come before the cast to char below, which would cut a wider character down: U+0141
    // would become 0x41, "A", and set the player available.
    if (ch > 0x7f)
        return kNoKey;
    for (const StatusKey& k : statusKeys)
        if (std::string_view(k.keys).find(char(ch)) != std::string_view::npos)
            return k.status;
    return kNoKey;
}

bool QuickAbsenceForm::runAbsences(CompGroup& g, Plround& r)
{
    init(g, r);
    // Without a showModal handler the window counts as not confirmed.
    const bool ok = showModal && showModal() == ModalResult::Ok;
    status.clear();
    fixed.clear();
    return ok;
}

void QuickAbsenceForm::init(CompGroup& g, Plround& r)
{
    // Just the addresses are kept, so group and round must outlive the window's use.
    grp = &g;
    rd = &r;
}

void QuickAbsenceForm::onShow()
{
    // fillList takes its rows from namerank, so the names are sorted first.
    grp->sortnames();
    reasonList.clear();
    const bool fide = grp->comp().fideMode;
    // A reason without a name ("no result") would be an empty item of the menu.
    for (int reason = 0; reason < ABS_COUNT; ++reason)
        if (Absence::isAvailable(reason, rd->index, grp->tgtrounds, fide) && !absenceText(reason).empty())
            reasonList.push_back(reason);
    // handleMenu receives a place in this vector, so the order here is the order of the menu.
    menuItems = { { MenuItem::Restore, -1, fillListValuesTxt }, { MenuItem::Defaults, -1, fillFromDefaultsTxt },
        { MenuItem::FromGames, -1, updateFromGamesTxt }, { MenuItem::Separator, -1, "" },
        { MenuItem::Status, kAvailable, TXT_AVAIL.empty() ? "Available" : TXT_AVAIL[0] } };
    for (int reason : reasonList)
        menuItems.push_back({ MenuItem::Status, reason, absenceText(reason) });
    ++builds;
    // Must precede fillList, whose lines read status and fixed.
    restoreCurrent();
    controls[AbsenceList].index = -1;
    fillList();
    RecordDialogForm::onShow();
}

// Reads the statuses from the round again, dropping unsaved edits, and marks as fixed the players
// of games with gametype 0.
void QuickAbsenceForm::restoreCurrent()
{
    const int n = grp->nrplayers();
    status.assign(size_t(n), kAvailable);
    fixed.assign(size_t(n), false);
    for (int i = 0; i < n; ++i)
        status[size_t(i)] = rd->getPlayerStatus(i);
    for (const auto& gm : rd->games)
        if (gm->gametype == 0)
            for (int p : { gm->whitenr, gm->blacknr })
                if (p >= 0 && p < n)
                    fixed[size_t(p)] = true;
}

void QuickAbsenceForm::fillList()
{
    const int n = grp->nrplayers();
    rowPlayer.clear();
    for (int p : grp->namerank)
        if (p >= 0 && p < n)
            rowPlayer.push_back(p);
    ControlState& list = controls[AbsenceList];
    // Gives the list its full length first, since updateLine assigns to rows by position.
    list.rows.assign(rowPlayer.size(), {});
    for (int row = 0; row < int(rowPlayer.size()); ++row)
        updateLine(row);
    updateStatistics();
}

void QuickAbsenceForm::updateLine(int row)
{
    const int p = rowPlayer[size_t(row)];
    const int s = status[size_t(p)];
    std::string text = s == kAvailable      ? availableTxt
        : s >= 0 && s < int(TXT_ABS.size()) ? TXT_ABS[size_t(s)]
                                            : std::string();
    // With a status text "A" and fixedTxt "F" the cell reads "A+F"; without a status text it is
    // "F" alone.
    if (fixed[size_t(p)]) {
        if (!text.empty())
            text += "+";
        text += fixedTxt;
    }
    controls[AbsenceList].rows[size_t(row)] = { grp->players[size_t(p)]->sortName(), text };
}

// Counts the players who are available or have ABS_PAIRING_BYE or ABS_NO_RESULT, leaving out fixed
// ones. Two available players, one of them fixed, one pairing bye and one ABS_WITH_MSG give 2.
void QuickAbsenceForm::updateStatistics()
{
    int count = 0;
    for (size_t i = 0; i < status.size(); ++i) {
        const int s = status[i];
        if ((s == kAvailable || s == ABS_PAIRING_BYE || s == ABS_NO_RESULT) && !fixed[i])
            ++count;
    }
    controls[StatusLbl].text = formatText(StatusTxt, count);
}

int QuickAbsenceForm::selectedPlayer() const
{
    const int row = controls.index(AbsenceList);
    return row >= 0 && row < int(rowPlayer.size()) ? rowPlayer[size_t(row)] : -1;
}

void QuickAbsenceForm::setStatus(int s)
{
    const int p = selectedPlayer();
    if (p < 0)
        return;
    // Resolved before the test below, so a default reason not offered for this round is refused
    // like any other.
    if (s == kDefault)
        s = grp->players[size_t(p)]->defaultReason();
    // kAvailable is never in reasonList and therefore needs its own exception.
    if (s != kAvailable && std::find(reasonList.begin(), reasonList.end(), s) == reasonList.end())
        return;
    status[size_t(p)] = s;
    updateLine(controls.index(AbsenceList));
    updateStatistics();
    focusName = AbsenceList;
    grp->comp().markChanged();
}

bool QuickAbsenceForm::listKey(const std::string& name, const DialogKey& key)
{
    if (name != AbsenceList || selectedPlayer() < 0)
        return false;
    int s = kNoKey;
    if (key.kind == DialogKey::Space)
        s = kDefault;
    else if (key.kind == DialogKey::Character)
        s = keyStatus(key.ch);
    if (s == kNoKey)
        return false;
    // The key counts as handled even when setStatus refuses the status.
    setStatus(s);
    return true;
}

void QuickAbsenceForm::handleMenu(int item)
{
    if (item < 0 || item >= int(menuItems.size()))
        return;
    const MenuItem& m = menuItems[size_t(item)];
    const int n = grp->nrplayers();
    switch (m.kind) {
    case MenuItem::Restore:
        restoreCurrent();
        break;
    case MenuItem::Defaults:
        for (int i = 0; i < n; ++i)
            status[size_t(i)] = grp->players[size_t(i)]->defaultReason();
        break;
    case MenuItem::FromGames:
        // A player with a game becomes available and an available one without a game gets
        // ABS_WITH_MSG; a player without a game who already has a reason keeps it.
        for (int i = 0; i < n; ++i) {
            if (rd->hasGame(i))
                status[size_t(i)] = kAvailable;
            else if (status[size_t(i)] == kAvailable)
                status[size_t(i)] = ABS_WITH_MSG;
        }
        break;
    case MenuItem::Separator:
        return;
    case MenuItem::Status:
        // setStatus refreshes its own line and the count, so this skips the full redraw that the
        // bulk commands need.
        setStatus(m.reason);
        return;
    }
    for (int row = 0; row < int(rowPlayer.size()); ++row)
        updateLine(row);
    updateStatistics();
}

void QuickAbsenceForm::handleButton(DialogButton b)
{
    if (b == DialogButton::Ok) {
        // If the check fails, modalResult is left alone and nothing is stored.
        if (validForm()) {
            storeRecord();
            modalResult = ModalResult::Ok;
        }
    } else if (b == DialogButton::Cancel)
        modalResult = ModalResult::Cancel;
}

bool QuickAbsenceForm::validForm()
{
    CompetitionView& c = grp->comp();
    int pairingByes = 0;
    for (int i = 0; i < int(status.size()); ++i) {
        const int s = status[size_t(i)];
        if (s >= 0 && !Absence::acceptFide(c, s, rd->index, grp->tgtrounds))
            return false;
        // In fideMode a player with a fixed game may not carry an absence reason.
        if (c.fideMode && s >= 0 && fixed[size_t(i)]) {
            DialogForm->runError(formatText(txt(TXT_FIXED_PLAYER_ABSENT), grp->players[size_t(i)]->displayName()));
            return false;
        }
        // Pairing byes and manual byes share one counter, so one of each is already too many. The
        // increment comes last in the condition, so other statuses do not raise it.
        if (c.fideMode && (s == ABS_PAIRING_BYE || s == ABS_MANUAL_BYE) && ++pairingByes > 1) {
            DialogForm->runError(txt(TXT_TOO_MANY_PAIRING_BYES));
            return false;
        }
    }
    return true;
}

bool QuickAbsenceForm::store()
{
    bool differs = false;
    for (int i = 0; i < int(status.size()); ++i) {
        const int s = status[size_t(i)];
        // Players whose status is unchanged keep their existing absence record untouched.
        if (s == rd->getPlayerStatus(i))
            continue;
        differs = true;
        // The old record goes first, so a changed reason replaces it instead of adding a second
        // one. Becoming available needs no new record.
        rd->remPlayerAbsence(i);
        if (s >= 0) {
            Absence& a = *rd->absences[size_t(rd->addabsence())];
            a.playernr = i;
            a.reason = s;
        }
    }
    return differs;
}

void QuickAbsenceForm::enableButtons()
{
}

void QuickAbsenceForm::focus()
{
    focusName = AbsenceList;
}
