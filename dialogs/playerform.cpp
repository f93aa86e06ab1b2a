/*
 * Edits one participant of a group, a player or a team. A static table of rows ties most controls
 * to Player fields; init fills the controls from the stored record or a temporary one, and store
 * writes them back. The default status, the categories and the members fall outside that table and
 * are handled by hand in the same methods. comp, group, actPlayer and actIdx say what is being
 * edited and come from init, with actPlayer null until a new participant is stored. Adding a
 * member to a new team stores the team early, and handleButton takes that back on Cancel.
 */
#include "dialogs/playerform.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "forms/bindingrow.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/enumtables.h"
#include "foundation/settings.h"
#include "foundation/textbasics.h"
#include "records/individual.h"
#include "records/player.h"
#include "records/resultcodes.h"
#include "records/swissengines.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The pairing systems in which a FIDE-mode player may be told to have his
// results disregarded: Round Robin, Amsterdams, manual and Knock Out.
bool disregardAllowedInFide(PairingSystem system)
{
    return system == SYSTEM_ROBIN || system == SYSTEM_AMSTERDAM || system == SYSTEM_MANUAL || system == SYSTEM_KNOCKOUT;
}

} // namespace

// Built at the first call and then shared by every form, so nothing belonging to one form or
// competition may be captured in it. The constructor, init and store all walk this same table.
const std::vector<DialogRow<Player>>& PlayerForm::rows()
{
    using namespace dialogrows;
    using F = PlayerForm;
    using P = Player;
    // The default status and the categories are the form's own (an entry of
    // the statuses offered, a set of flags).
    static const std::vector<DialogRow<P>> table = [] {
        std::vector<DialogRow<P>> t = nameRows<P>("General");
        // A row whose last argument is {} names no Player field, so its value has to be set and
        // read by this form's own code, as init does with the pairing number.
        t.push_back(field<P>("General", F::PairingNrLbl, "", {}));
        for (auto& r : ratingRows<P>("General", F::playerId))
            t.push_back(r);
        const std::vector<DialogRow<P>> general = {
            field<P>("General", F::DefaultStatusSelect, "Default status:", {}),
            number<P>("General", F::Corr, "Correction:", &P::corr, 2, -9999999, 9999999),
            choice<P>("General", F::CorrFactSelect, "\u00d7", &P::corrfact, TXT_CORRFACT),
            field<P>("General", F::DisregardResults, "Disregard results", &P::disregardResults),
            field<P>("General", F::ProtectAgainstBye, "Protect against PAB", &P::protectAgainstBye),
            submitRow<P>("General"),
        };
        t.insert(t.end(), general.begin(), general.end());
        for (auto& r : personRows<P>("Details"))
            t.push_back(r);
        // The team names depend on the competition, which the static table can't know, so the row
        // holds a function that is given the competition when the items are filled.
        const std::vector<DialogRow<P>> rest = {
            listed<P>(
                "Details", F::TeamSelect, "Team:", &P::team, [](const Competition& c) { return itemNames(c.teams); }),
            field<P>("Details", F::City, "City:", &P::city),
            field<P>("Details", F::CategoryList, "Categories:", {}),
            field<P>("Details", F::CatEditBtn, "...", {}),
            privacyRow<P>("Details"),
            field<P>("Contact", F::emailAddress, "E-mail:", &P::emailAddress),
            field<P>("Contact", F::PhoneNumber, "Phone:", &P::phoneNumber),
            field<P>("Contact", F::Postrun, "Send mails", &P::postrun),
            field<P>("Contact", F::Link1Lbl, "", {}),
            field<P>("Contact", F::Link1, "", &P::link1),
            field<P>("Contact", F::Link2Lbl, "", {}),
            field<P>("Contact", F::Link2, "", &P::link2),
            field<P>("Contact", F::Link3Lbl, "", {}),
            field<P>("Contact", F::Link3, "", &P::link3),
        };
        t.insert(t.end(), rest.begin(), rest.end());
        for (auto& r : PictureCopy::pageRows<P>("Picture"))
            t.push_back(r);
        t.push_back(field<P>("Individuals", F::IndividualsTab, "", {}));
        t.push_back(field<P>("Memo", F::PlayerMemo, "", &P::playerMemo));
        return t;
    }();
    return table;
}

PlayerForm::PlayerForm()
{
    // Declared first, because the next line changes one of these controls.
    declare(rows());
    controls[CategoryList].readOnly = true;
    members.declare(controls);
}

// Also the way back in after an early store: storeForMembers comes here through initAt with the
// record now present. A null pl leaves actPlayer null, and store takes that as the order to
// append.
void PlayerForm::init(Competition& c, CompGroup& g, Player* pl, int idx)
{
    comp = &c;
    group = &g;
    actPlayer = pl;
    actIdx = idx;

    // The statuses offered: in FIDE mode only those it accepts, and the
    // participant's own.
    const int current = pl ? pl->defaultstatus : PDS_AVAILABLE;
    // statusList and the items grow in step, so that chosenStatus can turn an entry back into a
    // status. If statuses 0, 2 and 5 are offered, entry 1 stands for status 2.
    statusList.clear();
    ControlState& statuses = controls[DefaultStatusSelect];
    statuses.items.clear();
    for (int s = 0; s < PDS_COUNT; ++s)
        if (Player::acceptDefaultStatus(s, c.fideMode) || s == current) {
            statusList.push_back(s);
            statuses.items.push_back(statusText(s));
        }
    // The choices need their items before loadShared selects among them.
    fillRowItems(controls, rows(), c);
    // Indexes count from 0 and the number shown from 1: index 0 appears as 1.
    controls.setText(Id, std::to_string(idx + 1));
    controls.show(PairingNrLbl, c.usePairingNumbers());

    // Cleared for whichever record is shown now; storeForMembers therefore sets it again after its
    // own call of initAt.
    storedForMembers = false;
    // Only a source of values for the controls. It dies with this call and actPlayer doesn't point
    // to it; the real record is made in store.
    Player fresh(g, idx);
    const Player* shown = pl;
    if (!pl) {
        freshValues(fresh);
        // Pads the number to five digits: index 11 gives the ID 00012.
        if (theSettings->flags & kNumberedIdsFlag)
            fresh.playerId = formatText("%.5d", idx + 1);
        fresh.countrycode = c.countrycode;
        fresh.postrun = true;
        // No team until one is chosen: the first of the competition's teams
        // is no choice the user made (in an individual event it is the
        // "Team 1" every new competition has).
        fresh.team = -1;
        shown = &fresh;
    }
    // The group's count doesn't include a new participant yet, so enableButtons adds this one to
    // it.
    addSpace = pl ? 0 : 1;
    // Kept so that validForm can tell a status just chosen from one the participant already had.
    loadAbst = current;
    loadShared(rows(), *shown, pl);
    const auto status = std::find(statusList.begin(), statusList.end(), current);
    // The loop above admits the current status whatever the mode, so it is found unless it lies
    // outside 0 to PDS_COUNT - 1. In that case no entry is selected and chosenStatus answers
    // PDS_AVAILABLE.
    statuses.index = status != statusList.end() ? int(status - statusList.begin()) : -1;
    controls.setText(PairingNrLbl, pl ? formatText(pairingNumberText, pl->pairingnr + 1) : std::string());
    categories.set(controls, categoryItems(c, shown->catList));
    // -1 leaves no member selected. The list is filled before enableButtons sets the state of its
    // tools.
    members.fill(*this, pl, -1);
    enableButtons();
}

// comp is null while init has not run; the base class is still told about the showing.
void PlayerForm::onShow()
{
    if (comp) {
        controls.show(IndividualsTab, comp->isIndividualsTournament());
        fixLinkNames();
    }
    RatedForm::onShow();
}

// A name gets a colon, so "Club page" becomes "Club page:", while the default captions already
// carry theirs. Needs comp to be set.
void PlayerForm::fixLinkNames()
{
    const std::string* names[] = { &comp->link1, &comp->link2, &comp->link3 };
    const ControlName labels[] = { Link1Lbl, Link2Lbl, Link3Lbl };
    for (int i = 0; i < 3; ++i)
        controls.setText(labels[i], names[i]->empty() ? defaultLinkCaptions[i] : *names[i] + ":");
}

// Whether the correction may be edited depends on its own value, so leaving the field evaluates
// the buttons anew: under FIDE rules, typing 0 locks it.
void PlayerForm::left(const std::string& name)
{
    if (name == Corr)
        enableButtons();
    else
        RatedForm::left(name);
}

void PlayerForm::clicked(const std::string& name)
{
    // The picture gets the click first, and the member tools only what it didn't take. The enabled
    // test matters because listDoubleClicked calls this directly, without a button having been
    // pressed.
    if (!picture.clicked(controls, name) && members.isTool(name) && controls.enabled(name)) {
        // Read before a possible storeForMembers, which refills the list with nothing selected.
        const int row = members.selected(*this, actPlayer);
        // The members belong to a stored team: a new one is stored first.
        if (name == AddIndBtn && !actPlayer)
            storeForMembers();
        // Still null when a tool other than Add is used on a new team, which has no members to act
        // on.
        if (actPlayer) {
            const int rating = actPlayer->initrating;
            members.act(*this, *comp, *actPlayer, name, row);
            // The members rate the team (Player::calcStartRating): the
            // rating shown follows, so that OK does not put the old one back.
            if (actPlayer->initrating != rating)
                controls.setText(Rating, std::to_string(actPlayer->initrating));
        }
    }
    enableButtons();
}

void PlayerForm::storeForMembers()
{
    // Read before the store, since initAt afterwards fills the edits from the record, default name
    // included. Blanks alone count as no name.
    const bool named = !trimmed(controls.text(FirstName)).empty() || !trimmed(controls.text(Prefix)).empty()
        || !trimmed(controls.text(FamName)).empty();
    // Taken before the store can alter the mark; Cancel puts this value back.
    changedBeforeMembers = comp->changed();
    storeRecord();
    refresh(actIdx);
    initAt(actIdx);
    // Must come last, because store and init both clear the flag.
    storedForMembers = true;
    // The name the store gives a team without one ("Player %d") is none the
    // user typed: the edits stay empty for the name he types next, and a
    // store without one gives that name again.
    if (!named)
        controls.setText(FirstName, "");
}

void PlayerForm::handleButton(DialogButton b)
{
    // Cancel keeps nothing of a new team, though it was stored for its
    // members: the team goes again, with them.
    if (b == DialogButton::Cancel && storedForMembers && actPlayer) {
        // This has to happen while actPlayer and actIdx still describe the team; the pointer is
        // dropped right after, as its record is gone.
        group->remPlayer(actIdx, CompGroup::RemoveToAbsences, ABS_NO_MEMBER);
        actPlayer = nullptr;
        storedForMembers = false;
        // Follows the removal, so that the earlier mark replaces whatever storing and removing
        // made of it.
        comp->restoreMark(changedBeforeMembers);
        retIdx = -1;
        refresh(-1);
    }
    RatedForm::handleButton(b);
}

void PlayerForm::listDoubleClicked(const std::string& name)
{
    // Double-clicking a member equals pressing Modify; without a selected row there is nothing to
    // modify.
    if (name == Individuals && members.selected(*this, actPlayer) >= 0)
        clicked(ModifyIndBtn);
}

int PlayerForm::chosenStatus() const
{
    const int idx = controls.index(DefaultStatusSelect);
    // Also covers the index -1 of a choice with nothing selected.
    return idx >= 0 && idx < int(statusList.size()) ? statusList[size_t(idx)] : PDS_AVAILABLE;
}

double PlayerForm::typedCorrection() const
{
    return controls.number(Corr, 0);
}

void PlayerForm::showIndividuals()
{
    members.fill(*this, actPlayer, controls.index(Individuals));
    enableButtons();
}

void PlayerForm::tabShown(const std::string& tab)
{
    RecordDialogForm::tabShown(tab);
    if (tab == IndividualsTab)
        showIndividuals();
}

const std::vector<ListToolButton>& PlayerForm::MemberList::toolBar()
{
    static const std::vector<ListToolButton> bar = {
        { AddIndBtn, "Add" },
        { ModifyIndBtn, "Modify" },
        { RemoveIndBtn, "Remove" },
        { MvUpIndBtn, "Up" },
        { MvDnIndBtn, "Down" },
    };
    return bar;
}

std::vector<std::string> PlayerForm::MemberList::columns(const PlayerForm&, const Player*)
{
    return { "Number", "Name", "ID", "Rating" };
}

// The cells follow the order of columns. Members are numbered from 1 here, though idx counts from
// 0.
std::vector<std::string> PlayerForm::MemberList::cells(const Player& team, int idx)
{
    const Individual& m = *team.individual(idx);
    return { std::to_string(idx + 1), m.displayName(), m.playerId, std::to_string(m.startRating()) };
}

int PlayerForm::MemberList::count(const Player& team)
{
    return team.nrIndividuals();
}

Individual* PlayerForm::MemberList::entry(Player& team, int idx)
{
    return team.individual(idx);
}

bool PlayerForm::MemberList::mayRemove(PlayerForm& f, Player& team, int idx)
{
    const Individual& m = *team.individual(idx);
    // The question comes up only if the member has at least one game; otherwise the left side
    // already settles it. No is the preset answer.
    return f.group->countIndividualGames(team.index, idx) < 1
        || DialogForm->runYesNo(formatText(txt(TXT_PLAYED_GAMES_SURE), m.displayName()), Answer::No) == Answer::Yes;
}

std::optional<EntryLimit> PlayerForm::MemberList::limit(const Player& team)
{
    return EntryLimit { FileLimit::MembersPerTeam, team.pGroup().index + 1 };
}

void PlayerForm::MemberList::remove(Player& team, int idx)
{
    team.remIndividual(idx);
    // The average has changed with the member gone. clicked compares initrating before and after
    // to bring the Rating edit up to date.
    team.calcStartRating();
}

// No new rating is needed here, as an average doesn't depend on the order of the members.
void PlayerForm::MemberList::exchange(Player& team, int a, int b)
{
    team.swapIndividuals(a, b);
}

void PlayerForm::enableButtons()
{
    // Before init there is neither a competition nor a group to ask.
    if (!comp)
        return;
    const bool canAdd = group->canAddPlayer();
    // With 4999 stored players and a new one on screen, 4999 + 1 is not below 5000, so no further
    // one can be added.
    enableRecordButtons(true, group->nrplayers() + addSpace < kMostPlayers && canAdd, actPlayer != nullptr && canAdd);

    members.enable(*this, actPlayer, true, true);

    const bool fide = comp->fideMode;
    const bool outside = comp->outsideEngine() != OutsideProgram::None;
    // A box already checked stays enabled even where FIDE mode wouldn't offer it, so that it can
    // be cleared.
    controls.enable(
        DisregardResults, !fide || controls.checked(DisregardResults) || disregardAllowedInFide(comp->pairingsyst));
    controls.enable(ProtectAgainstBye, !fide && !outside);
    // A correction is no option under FIDE rules or an outside engine: one
    // already given can only be taken back.
    const bool corr = !(fide || outside) || std::lround(typedCorrection() * 1e5) != 0;
    // The correction is judged in steps of 0.00001: 0.5 gives 50000 and counts, 0.000004 rounds to
    // 0 and counts as none. validForm uses the same test, so both agree on what zero is.
    controls.enable(Corr, corr);
    controls.enable(CorrFactSelect, corr);
    enableShared(actPlayer == nullptr);
}

int PlayerForm::recordCount() const
{
    return group->nrplayers();
}

void PlayerForm::initAt(int idx)
{
    init(*comp, *group, group->player(idx), idx);
}

// The first refusal ends the checks. A forbidden correction is an error with no way round it,
// while the status and the similar participant are questions the user can answer with Yes.
bool PlayerForm::validForm()
{
    const bool fide = comp->fideMode;
    const int status = chosenStatus();
    // Asks only when the win bye is newly chosen; a participant loaded with it passes without a
    // question.
    if (fide && status == PDS_WIN_BYE && loadAbst != PDS_WIN_BYE) {
        if (DialogForm->runYesNo(formatText(txt(TXT_FIDE_REASON_NOT_RECOMMENDED), statusText(PDS_WIN_BYE)), Answer::No)
            != Answer::Yes)
            return false;
        loadAbst = status; // answered: not asked again
    }
    if ((fide || comp->outsideEngine() != OutsideProgram::None) && std::lround(typedCorrection() * 1e5) != 0) {
        DialogForm->runError(txt(TXT_CORRECTION_NOT_ALLOWED));
        return false;
    }
    // Trimmed, so that stray blanks around a name or ID don't hide a match.
    const Rated* similar = comp->findPlayer(trimmed(controls.text(FirstName)), trimmed(controls.text(FamName)),
        trimmed(controls.text(playerId)), comp->isIndividualsTournament(), actPlayer);
    if (similar
        && DialogForm->runYesNo(formatText(txt(TXT_SIMILAR_PLAYER_PRESENT), similar->displayName(), similar->playerId)
                   + "\n" + txt(TXT_CONTINUE_ANYWAY),
               Answer::No)
            != Answer::Yes)
        return false;
    return true;
}

// Returns whether anything changed; appending a participant always counts as a change.
bool PlayerForm::store()
{
    // From here on the team is kept for its own sake and Cancel no longer removes it, unless
    // storeForMembers sets the flag again afterwards.
    storedForMembers = false;
    // Remembered now, because actPlayer is no longer null once the record exists.
    const bool added = !actPlayer;
    if (added) {
        actPlayer = group->player(group->addplayer(false));
        int reason = comp->fideMode ? ABS_LOSS_BYE : ABS_NO_MEMBER;
        group->checkAddNewPlayerAbsences(actPlayer->index, reason);
    }
    Player& p = *actPlayer;
    // The line break keeps the parts apart: without it, "Li" + "An" and "LiA" + "n" would look
    // like the same name.
    const std::string sortName = p.famName + '\n' + p.firstName + '\n' + p.prefix;
    bool differs = storeShared(rows(), p, formatText(txt(TXT_DFLT_PLAYER), actIdx + 1));
    // A team whose members are rated is rated by their average.
    const int rating = p.initrating;
    // Runs after storeShared, so that a rating calculated from the members prevails over the typed
    // one.
    p.calcStartRating();
    differs |= p.initrating != rating;
    // |= still runs its right side when differs is already true; with || the remaining values
    // would not be stored after the first change.
    differs |= rowwalk::update(p.defaultstatus, chosenStatus());
    differs |= storeCategories(categories, *comp, p.catList);
    // The players list shows the names in order: a new name takes its place.
    if (added || sortName != p.famName + '\n' + p.firstName + '\n' + p.prefix)
        group->sortnames();
    return differs || added;
}

bool PlayerForm::removeRecord()
{
    int reason = ABS_NO_MEMBER;
    const int mode = group->askRemPlayer(actIdx, reason);
    if (mode == CompGroup::KeepPlayer)
        return false;
    group->remPlayer(actIdx, mode, reason);
    // The record may no longer be used after the removal.
    actPlayer = nullptr;
    return true;
}

// Hands out the addresses of this form's own strings, so that the texts can be replaced by name.
// They are valid only as long as the form lives.
std::map<std::string_view, std::string*> PlayerForm::windowStrings()
{
    return { { "noPictureCaption", &picture.noPictureCaption }, { "PairingNumberText", &pairingNumberText },
        { "FirstNameText", &nameHints.firstName }, { "PrefixText", &nameHints.prefix },
        { "FamNameText", &nameHints.famName } };
}
