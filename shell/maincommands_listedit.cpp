/*
 * Runs the editing commands for the lists of groups, players, rounds, absences and games, plus the
 * base data editors. A command takes the selected record from the current Competition, changes it
 * through the object that holds it, then calls a show function that sets the new selection and
 * updates that list. Adding and changing go through two templates that ListKind supplies with the
 * owner, the editor hook and the row mapping; removal has a third, but single players and all
 * rounds at once take their own path. Indexes and rows are read before a change, because the
 * selection describes the list as it stood then.
 */
#include "competition/compgroup.h"
#include "foundation/category.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/filelimits.h"
#include "foundation/settings.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/player.h"
#include "records/plround.h"
#include "shell/listedithelpers.h"
#include "shell/listkinds.h"
#include "shell/maincommands.h"
#include "shell/mainlists.h"

#include <algorithm>

namespace listedit {

// Without settings (no window, no program) a removal still asks.
bool warnRemGame()
{
    return !theSettings || theSettings->warnRemGame;
}

// Only an explicit Yes counts as consent, so any other result leaves the data as it is.
bool confirmed(TextId question)
{
    return DialogForm->runYesNo(txt(question), Answer::No) == Answer::Yes;
}

// False, with the limit shown, when the count would pass what the file holds.
bool withinLimit(FileLimit kind, int64_t total, int group)
{
    const std::string refusal = limitRefusal(kind, total, group);
    // An empty text means the count is allowed. Otherwise the message has already been shown when
    // false is returned, so a caller need only stop.
    if (refusal.empty())
        return true;
    DialogForm->runMessage(refusal);
    return false;
}

// Does nothing when the notAvailable hook is unset too; the command then ends without a message.
void editorMissing(MainCommands& cmd, const char* caption)
{
    if (cmd.hooks.notAvailable)
        cmd.hooks.notAvailable(caption);
}

// Resets the selection only. No list is redrawn here, so that remains with the caller.
void clearRoundRows(Competition& c)
{
    c.selection.gameRow = -1;
    c.selection.absenceRow = -1;
}

// The pointer in shown is only compared, not followed, so it may name a group that has just been
// removed. When the same group stays on screen, its round, player, game and absence selection is
// kept.
void showGroups(MainCommands& cmd, int idx, const CompGroup* shown)
{
    Competition& c = cmd.current();
    updateGroupSelection(c, idx, true);
    CompGroup* g = c.selectedGroup();
    if (g != shown) {
        // Another group on screen: its own current round, no game or
        // absence row of the round that was shown.
        clearRoundRows(c);
        // Falls back to -1 when there is no group left or when actRound names no round in it.
        c.selection.roundItem = g && g->round(g->actRound) ? g->actRound : -1;
        c.selection.playerItem = -1;
        c.selection.playerRow = -1;
    }
    cmd.updateList(MainList::Groups, c.selection.groupRow);
}

// Takes a player index; the row handed to the list is the one updatePlayerSelection worked out,
// which need not be the same number.
void showPlayers(MainCommands& cmd, CompGroup& g, int idx)
{
    Competition& c = cmd.current();
    updatePlayerSelection(c, &g, idx, true);
    cmd.updateList(MainList::Players, c.selection.playerRow);
}

// As in showGroups, shown is compared and not followed. The game and absence rows survive only if
// the selected round is still the same object.
void showRounds(MainCommands& cmd, CompGroup& g, int idx, const Plround* shown)
{
    Competition& c = cmd.current();
    updateRoundSelection(c, &g, idx, true);
    if (c.selectedRound() != shown)
        clearRoundRows(c);
    cmd.updateList(MainList::Rounds, c.selection.roundRow);
}

void showAbsences(MainCommands& cmd, const Plround& r, int idx)
{
    Competition& c = cmd.current();
    // With 3 absences, idx 2 selects the last row, while 3 or -1 gives -1, no selection. An empty
    // list always ends at -1.
    c.selection.absenceRow = idx >= 0 && idx < r.nrabsences() ? idx : -1;
    cmd.updateList(MainList::Absences, c.selection.absenceRow);
}

// Here pos is a place in the listing, not a game index, and is checked against listedGameCount
// rather than nrgames. Callers holding a game index convert it with listIdx first.
void showGames(MainCommands& cmd, const Plround& r, int pos)
{
    Competition& c = cmd.current();
    c.selection.gameRow = pos >= 0 && pos < r.listedGameCount() ? pos : -1;
    cmd.updateList(MainList::Games, c.selection.gameRow);
}

namespace {

    // A new record through the list's editor; the list then shows it.
    template <class Record> void addRecord(MainCommands& cmd)
    {
        using Kind = ListKind<Record>;
        auto* owner = Kind::owner(cmd.current());
        if (!owner)
            return;
        const auto& editor = cmd.hooks.*Kind::hook;
        if (!editor) {
            editorMissing(cmd, Kind::addCaption);
            return;
        }
        // Asked after the hook test, so a missing editor is reported before any question or
        // refusal about adding.
        if (!Kind::mayAdd(*owner))
            return;
        const Follower show = Kind::follower(cmd, *owner);
        // A null record with the count as index asks for a new record at the end. With 4 records
        // the editor gets 4; once one is stored the count is 5 and index 4 passes the test below.
        // If nothing was stored, 4 is still out of range and the list is left alone.
        const int idx = editor(*owner, nullptr, Kind::count(*owner));
        if (idx < 0 || idx >= Kind::count(*owner))
            return;
        show(Kind::row(*owner, idx));
        Kind::after(cmd);
    }

    // The record of the selected row through the list's editor; the list
    // then shows the record stored last (the dialog may step), else the
    // one it opened on.
    template <class Record> void changeRecord(MainCommands& cmd)
    {
        using Kind = ListKind<Record>;
        auto* owner = Kind::owner(cmd.current());
        Record* rec = Kind::active(cmd.current());
        if (!owner || !rec)
            return;
        const auto& editor = cmd.hooks.*Kind::hook;
        if (!editor) {
            editorMissing(cmd, Kind::editCaption);
            return;
        }
        // Copied now because rec is not read again once the editor has run.
        const int i = rec->index;
        const Follower show = Kind::follower(cmd, *owner);
        const int idx = editor(*owner, rec, i);
        // A negative result selects the record the dialog opened on, and the list is updated in
        // that case as well.
        show(Kind::row(*owner, idx >= 0 ? idx : i));
        Kind::after(cmd);
    }

    // The record of the selected row taken out after the list's questions;
    // the list shows the row that took its place (the last row when it was
    // the last).
    template <class Record> void removeRecord(MainCommands& cmd)
    {
        using Kind = ListKind<Record>;
        Competition& c = cmd.current();
        auto* owner = Kind::owner(c);
        const Record* rec = Kind::active(c);
        // The owner and record are tested first because mayRemove dereferences both; its refusal
        // ends the command with nothing changed.
        if (!owner || !rec || !Kind::mayRemove(*owner, *rec))
            return;
        const int idx = rec->index;
        // Worked out while the record still exists, since afterwards idx names another record or
        // none.
        const int row = Kind::row(*owner, idx);
        const Follower show = Kind::follower(cmd, *owner, rec);
        Kind::remove(*owner, idx);
        // Removing row 4 of 5 gives min(4, 3) = 3, the new last row; removing row 1 keeps 1, now
        // the next record. Removing the only row gives -1, no selection.
        show(std::min(row, Kind::rows(*owner) - 1));
        Kind::after(cmd);
    }

} // namespace

} // namespace listedit

// ---------------------------------------------------------------- groups

void MainCommands::addgroup()
{
    listedit::addRecord<CompGroup>(*this);
}

void MainCommands::changegroup()
{
    listedit::changeRecord<CompGroup>(*this);
}

void MainCommands::remgroup()
{
    listedit::removeRecord<CompGroup>(*this);
}

void MainCommands::swapGroups(int dir)
{
    Competition& c = current();
    const int i = c.activeGroupIndex();
    const int j = i + dir;
    if (i < 0 || j < 0 || j >= c.nrgroups() || i == j)
        return;
    // Noted before the swap so that showGroups can tell whether a different group ends up
    // selected.
    const CompGroup* shown = c.selectedGroup();
    c.swapGroups(i, j);
    listedit::showGroups(*this, j, shown);
}

// ---------------------------------------------------------------- players

void MainCommands::addplayer()
{
    listedit::addRecord<Player>(*this);
}

void MainCommands::changeplayer()
{
    listedit::changeRecord<Player>(*this);
}

// Returns true only if the removal was carried out. The group itself asks how to remove the
// player, and the mode and status it yields are passed on to remPlayer.
bool MainCommands::remplayer()
{
    Competition& c = current();
    CompGroup* g = c.selectedGroup();
    const int i = c.activePlayerIndex();
    if (!g || i < 0)
        return false;
    int status = 0;
    const int mode = g->askRemPlayer(i, status);
    if (mode == CompGroup::KeepPlayer)
        return false;
    g->remPlayer(i, mode, status);
    // If the chosen mode leaves the player count unchanged, the selection stays at i; if the last
    // player went, it moves up one.
    listedit::showPlayers(*this, *g, std::min(i, g->nrplayers() - 1));
    return true;
}

void MainCommands::swapPlayers(int dir)
{
    Competition& c = current();
    CompGroup* g = c.selectedGroup();
    const int i = c.activePlayerIndex();
    const int j = i + dir;
    // The range check on j rests on player(j) giving null for an index outside the list.
    if (!g || i < 0 || !g->player(j) || i == j)
        return;
    g->swapPlayers(i, j, true);
    listedit::showPlayers(*this, *g, j);
}

void MainCommands::setCategory(int cat)
{
    Competition& c = current();
    CompGroup* g = c.selectedGroup();
    Player* p = c.activePlayer();
    if (!g || !p || cat < 0 || cat >= c.nrcategories())
        return;
    // Works as a toggle: a category the player already has is taken away, otherwise it is added.
    p->setCategory(cat, !p->catList.hasCat(cat));
    listedit::showPlayers(*this, *g, p->index);
}

// ---------------------------------------------------------------- rounds

void MainCommands::addround()
{
    listedit::addRecord<Plround>(*this);
}

void MainCommands::changeround()
{
    listedit::changeRecord<Plround>(*this);
}

void MainCommands::remround()
{
    listedit::removeRecord<Plround>(*this);
}

void MainCommands::remAllRounds()
{
    Competition& c = current();
    CompGroup* g = c.selectedGroup();
    if (!g || g->nrrounds() == 0 || !listedit::confirmed(TXT_ASK_DELETE_ALL_ROUNDS))
        return;
    // Runs from the last round down, so a removal does not shift the rounds still to go: with 3
    // rounds the order is 2, 1, 0.
    for (int i = g->nrrounds() - 1; i >= 0; --i)
        g->remround(i);
    listedit::showRounds(*this, *g, -1, nullptr);
}

void MainCommands::swapRounds(int dir)
{
    Competition& c = current();
    CompGroup* g = c.selectedGroup();
    const int i = c.activeRoundIndex();
    const int j = i + dir;
    if (!g || i < 0 || !g->round(j) || i == j)
        return;
    // Tested after the range checks, so the warning appears only for a move that would otherwise
    // be possible.
    if (!g->canChangeRoundOrder()) {
        DialogForm->runWarning(txt(TXT_FIDE_NO_ROUND_ORDER_CHANGE));
        return;
    }
    const Plround* shown = c.selectedRound();
    g->swapRounds(i, j);
    listedit::showRounds(*this, *g, j, shown);
}

// ---------------------------------------------------------------- absences

void MainCommands::addabsence()
{
    listedit::addRecord<Absence>(*this);
}

void MainCommands::changeabsence()
{
    listedit::changeRecord<Absence>(*this);
}

void MainCommands::remabsence()
{
    listedit::removeRecord<Absence>(*this);
}

void MainCommands::swapAbsences(int dir)
{
    Competition& c = current();
    Plround* r = c.selectedRound();
    const int i = c.activeAbsenceIndex();
    const int j = i + dir;
    if (!r || i < 0 || j < 0 || j >= r->nrabsences() || i == j)
        return;
    r->swapAbsences(i, j);
    listedit::showAbsences(*this, *r, j);
}

// ---------------------------------------------------------------- games

void MainCommands::addgame()
{
    listedit::addRecord<Game>(*this);
}

void MainCommands::changegame()
{
    listedit::changeRecord<Game>(*this);
}

void MainCommands::remgame()
{
    listedit::removeRecord<Game>(*this);
}

void MainCommands::swapGames(int dir)
{
    Competition& c = current();
    Plround* r = c.selectedRound();
    const int k = c.activeGameIndex();
    const int j = k + dir;
    if (!r || k < 0 || j < 0 || j >= r->nrgames() || k == j)
        return;
    r->swapGames(k, j);
    // The swap works on game indexes, so the new index j has to be turned into its place in the
    // listing.
    listedit::showGames(*this, *r, r->listIdx(j));
}

void MainCommands::moveGame(int round)
{
    Competition& c = current();
    CompGroup* g = c.selectedGroup();
    Plround* from = c.selectedRound();
    const Game* gm = c.activeGame();
    Plround* to = g ? g->round(round) : nullptr;
    if (!from || !gm || !to)
        return;
    // Read before the move, which may give the game a new index. The selection stays with the
    // source round and does not follow the game to its new one.
    const int k = gm->index;
    // Already the last game of its own round: it stays where it is.
    if (to == from && k == from->nrgames() - 1)
        return;
    from->moveGame(k, *to);
    listedit::showGames(*this, *from, std::min(k, from->nrgames() - 1));
}

void MainCommands::setGameType(int gmtp)
{
    Competition& c = current();
    Plround* r = c.selectedRound();
    Game* gm = c.activeGame();
    if (!r || !gm || gmtp < 0 || gmtp >= c.nrGameTypes())
        return;
    // A toggle like setCategory, whereas setVenue below simply assigns the venue.
    gm->setGmtp(gmtp, !gm->hasGmtp(gmtp));
    listedit::showGames(*this, *r, r->listIdx(gm->index));
}

void MainCommands::setVenue(int vn)
{
    Competition& c = current();
    Plround* r = c.selectedRound();
    Game* gm = c.activeGame();
    if (!r || !gm || vn < 0 || vn >= c.nrVenues())
        return;
    gm->setVenue(vn);
    listedit::showGames(*this, *r, r->listIdx(gm->index));
}

void MainCommands::swapUnfinishedGames()
{
    Competition& c = current();
    // The row named the game under the listing that is about to change.
    const int k = c.activeGameIndex();
    if (hooks.paramsToComp)
        hooks.paramsToComp(c);
    // When a round is selected, listIdx places the same game in the new listing; if that place is
    // out of range, showGames clears the selection.
    const Plround* r = c.selectedRound();
    if (r)
        listedit::showGames(*this, *r, r->listIdx(k));
    else
        updateList(MainList::Games, -1);
}

// ---------------------------------------------------------------- base data

void MainCommands::editBaseData(BaseDataEditor editor)
{
    // A hook that returns false is treated like an unset one: the caption is reported and nothing
    // is refreshed.
    if (!hooks.editBaseData || !hooks.editBaseData(current(), editor)) {
        // Indexed by the enum value, so the order here must match that of BaseDataEditor, and a
        // new enumerator needs its caption at the same place.
        static const char* const captions[] = { "Periods", "Categories", "Titles", "Teams", "Venues", "Game types",
            "Rating rules", "Acceleration", "Extern opponents" };
        listedit::editorMissing(*this, captions[int(editor)]);
        return;
    }
    // The period, category and external-opponent lists feed the selectors.
    const bool selectors = editor == BaseDataEditor::Periods || editor == BaseDataEditor::Categories
        || editor == BaseDataEditor::ExtOpponents;
    refresh(selectors ? RefreshMode::Full : RefreshMode::VisibleList);
}
