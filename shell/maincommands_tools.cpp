// The Tools menu's commands on a whole group or on all its players: the
// Re-arrange entries, shuffling, copying and moving players between groups
// and open competitions, and the rating tools.

#include "competition/compgroup.h"
#include "competition/masterdata.h"
#include "competition/ranklayout.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/filelimits.h"
#include "foundation/plainmessages.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/groupsort.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "shell/inputvalueform.h"
#include "shell/listedithelpers.h"
#include "shell/maincommands.h"
#include "shell/mainlists.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr int kRatingFieldWidth = 65;
// The value calculation that takes the rating as the value (sort on rating).
constexpr int kValueOnRating = 2;

void toolsProcessReady()
{
    DialogForm->runMessage(txt(TXT_PROCESS_READY));
}

// The rating tools change every player of a group at once: they ask first
// (default No), naming the group and the round they read (r; null none).
bool overwriteConfirmed(const char* question, const CompGroup& g, const Plround* r)
{
    const std::string text
        = r ? formatText(question, g.groupName, r->displayName()) : formatText(question, g.groupName);
    return DialogForm->runYesNo(text, Answer::No) == Answer::Yes;
}

// The records of a list in their present order, to tell afterwards whether a
// sort moved any of them.
template <class T> std::vector<const T*> recordOrder(const std::vector<std::unique_ptr<T>>& records)
{
    std::vector<const T*> order;
    order.reserve(records.size());
    for (const auto& r : records)
        order.push_back(r.get());
    return order;
}

// The players put physically into the order of `list` (a copy: the
// reordering renumbers the group's own order arrays). Whether anyone moved.
bool reorderPlayers(CompGroup& g, std::vector<int> list)
{
    const auto before = recordOrder(g.players);
    g.sortPlayersToList(list);
    return recordOrder(g.players) != before;
}

enum class SortOn
{
    Name,
    TitleRating,
    Rating,
    Ranking,
    AbsencesByKey,
    GamesByRank,
    GamesByType,
    GamesByKey,
};

struct SortEntry
{
    std::string_view name; // the menu entry's control name
    SortOn on;
    std::optional<RoundSort> key; // the round's sort method, for the absences and games
};

constexpr SortEntry kSortEntries[] = {
    { "SortPlayersOnName", SortOn::Name, {} },
    { "SortPlayersOnTitle", SortOn::TitleRating, {} },
    { "SortPlayersOnRating", SortOn::Rating, {} },
    { "SortPlayersOnRanking", SortOn::Ranking, {} },
    { "SortAbsencesByRank", SortOn::AbsencesByKey, SORT_ABS_RANK },
    { "SortAbsencesByName", SortOn::AbsencesByKey, SORT_ABS_NAME },
    { "SortAbsencesByPlayerNr", SortOn::AbsencesByKey, SORT_ABS_PLAYER },
    { "SortAbsencesByReason", SortOn::AbsencesByKey, SORT_ABS_REASON },
    { "SortGamesByRank", SortOn::GamesByRank, SORT_GAMES_RANK },
    { "SortGamesByGameType", SortOn::GamesByType, SORT_GAMES_GAMETYPES },
    { "SortGamesByWhiteName", SortOn::GamesByKey, SORT_GAMES_WHITE },
    { "SortGamesByBlackName", SortOn::GamesByKey, SORT_GAMES_BLACK },
};

// The rank order of the Ranking tab's chosen layout, else the main order.
int chosenRankOrder(const Competition& c)
{
    const int layout = c.selection.rankLayoutItem;
    if (layout >= 0 && layout < c.nrRankLayouts())
        return c.rankLayouts[size_t(layout)]->rankorder;
    return c.mainorder;
}

// Reorders the selected group's players by entry `on`; whether anyone moved.
bool sortPlayers(Competition& c, SortOn on)
{
    CompGroup* g = c.selectedGroup();
    if (!g)
        return false;
    switch (on) {
    case SortOn::Name:
        g->sortnames();
        return reorderPlayers(*g, g->namerank);
    case SortOn::TitleRating: {
        g->sortTitlesInKzrValue();
        const bool moved = reorderPlayers(*g, g->valuerank);
        g->sortKzrValue();
        return moved;
    }
    case SortOn::Rating: {
        g->calcranking(-1, {}, c.mainorder, -1);
        const int valueCalculation = c.valueCalculation;
        c.valueCalculation = kValueOnRating;
        g->sortKzrValue();
        c.valueCalculation = valueCalculation;
        return reorderPlayers(*g, g->valuerank);
    }
    case SortOn::Ranking: {
        const Plround* r = c.selectedRound();
        if (!r)
            return false;
        g->calcranking(r->index, {}, chosenRankOrder(c), c.periodIndex);
        return reorderPlayers(*g, g->ranking);
    }
    default:
        return false;
    }
}

// Sorts the selected round's absences or games by entry e; whether any
// record moved.
bool sortRound(Competition& c, const SortEntry& e)
{
    Plround* r = c.selectedRound();
    if (!r)
        return false;
    CompGroup& g = *c.selectedGroup();
    if (e.on == SortOn::AbsencesByKey) {
        const auto before = recordOrder(r->absences);
        if (e.key == SORT_ABS_RANK)
            g.calcranking(r->index - 1, {}, c.mainorder, -1);
        r->sortAbsences(*e.key, 0, r->nrabsences() - 1);
        return recordOrder(r->absences) != before;
    }
    const auto before = recordOrder(r->games);
    if (e.on != SortOn::GamesByKey)
        g.calcranking(r->index - 1, {}, c.mainorder, -1);
    if (e.on == SortOn::GamesByRank) {
        // The board order of a fresh pairing: the accelerated scores count.
        r->addAccelerations(1);
        r->sortGames(*e.key, 0, r->nrgames() - 1);
        r->addAccelerations(-1);
    } else {
        if (e.on == SortOn::GamesByType)
            r->normalizeGmtp();
        r->sortGames(*e.key, 0, r->nrgames() - 1);
    }
    return recordOrder(r->games) != before;
}

// Entry idx of a master-data list; null for an index that names none.
template <class T> const T* entryOf(const Competition::List<T>& list, int idx)
{
    return idx >= 0 && idx < int(list.size()) ? list[size_t(idx)].get() : nullptr;
}

} // namespace

// ---------------------------------------------------------------- rearranging

void MainCommands::shufflePlayers()
{
    Competition& c = current();
    CompGroup* g = c.selectedGroup();
    if (!g || DialogForm->runYesNo(txt(TXT_ASK_SHUFFLE_PLAYERS), Answer::No) != Answer::Yes)
        return;
    g->shufflePlayers();
    updatePlayerSelection(c, g, -1, true);
    updateList(MainList::Players, -1);
    toolsProcessReady();
}

bool MainCommands::sortMenu(const std::string& entry)
{
    const auto e = std::find_if(
        std::begin(kSortEntries), std::end(kSortEntries), [&](const SortEntry& s) { return s.name == entry; });
    if (e == std::end(kSortEntries))
        return false;
    Competition& c = current();
    const bool wasChanged = c.changed();
    bool moved = false;
    switch (e->on) {
    case SortOn::AbsencesByKey:
        moved = sortRound(c, *e);
        c.selection.absenceRow = -1;
        updateList(MainList::Absences, -1);
        break;
    case SortOn::GamesByRank:
    case SortOn::GamesByType:
    case SortOn::GamesByKey:
        moved = sortRound(c, *e);
        c.selection.gameRow = -1;
        updateList(MainList::Games, -1);
        break;
    default:
        moved = sortPlayers(c, e->on);
        if (CompGroup* g = c.selectedGroup())
            updatePlayerSelection(c, g, -1, true);
        updateList(MainList::Players, -1);
        break;
    }
    // The round's sorts mark every exchange, even one that ends where it
    // began: only an order that really differs needs saving.
    c.restoreMark(wasChanged || moved);
    toolsProcessReady();
    return true;
}

// ---------------------------------------------------------------- copying and moving players

bool MainCommands::movePlayer()
{
    if (!hooks.movePlayerForm)
        return false;
    MovePlayerChoice choice;
    choice.oldCompetition = &current();
    choice.ogrp = current().selectedGroupIndex();
    choice.ngrp = choice.ogrp;
    if (!hooks.movePlayerForm(choice))
        return false;
    return movePlayers(choice);
}

bool MainCommands::movePlayers(const MovePlayerChoice& choice)
{
    Competition& ncmp = current();
    Competition* ocmp = choice.oldCompetition;
    // Only an open competition can give players: the window may not name one
    // that was closed meanwhile.
    bool open = false;
    for (int i = 0; i < list().nrCompetitions(); ++i)
        open = open || list().competition(i) == ocmp;
    if (!open || choice.ogrp < 0 || choice.ogrp >= ocmp->nrgroups())
        return false;
    if (choice.CopyTo == 1 && (choice.ngrp < 0 || choice.ngrp >= ncmp.nrgroups()))
        return false;
    if (choice.CopyTo == 1 && ocmp == &ncmp && choice.ngrp == choice.ogrp)
        return false;

    CompGroup& src = *ocmp->groups[size_t(choice.ogrp)];
    // The target must hold what comes, or nothing is copied: a file with more
    // would not load again.
    const int count = std::min(int(choice.sellist.size()), src.nrplayers());
    const int64_t chosen = std::count(choice.sellist.begin(), choice.sellist.begin() + count, true);
    if (choice.CopyTo == 1) {
        const CompGroup& into = *ncmp.groups[size_t(choice.ngrp)];
        if (!listedit::withinLimit(FileLimit::PlayersPerGroup, into.nrplayers() + chosen, into.index + 1))
            return false;
    } else if (!listedit::withinLimit(FileLimit::Groups, int64_t(ncmp.nrgroups()) + 1, 0)
        || !listedit::withinLimit(FileLimit::PlayersPerGroup, chosen, ncmp.nrgroups() + 1)) {
        return false;
    }
    const int target = choice.CopyTo == 1 ? choice.ngrp : ncmp.addgroup();
    CompGroup& dst = *ncmp.groups[size_t(target)];
    if (choice.CopyTo != 1) {
        dst.boards = src.boards;
        dst.tgtrounds = src.tgtrounds;
    }
    const bool move = choice.CopyMode == 1;
    const int nt = int(choice.reasonList.size());
    const int reason = choice.NewAbsenceType >= 0 && choice.NewAbsenceType < nt
        ? choice.reasonList[size_t(choice.NewAbsenceType)]
        : ABS_NO_MEMBER;

    // Positions in the selection are those before any player left: each
    // removal moves the later players one place up.
    int m = 0;
    for (int i = 0; i < count; ++i) {
        if (!choice.sellist[size_t(i)])
            continue;
        const int p = i - m;
        const Player& opl = *src.players[size_t(p)];
        const int idx = dst.addplayer(true);
        Player& npl = *dst.players[size_t(idx)];
        npl.copyFrom(opl);
        if (ocmp != &ncmp)
            fixCommonData(*ocmp, ncmp, npl, opl);
        if (ncmp.autoAddAbsences())
            dst.addNewPlayerAbsences(idx, choice.AddAbsences, reason);
        dst.actplayer = dst.nrplayers() - 1;
        if (move) {
            src.remPlayer(p, choice.ConvertExisting, ABS_NO_MEMBER);
            if (src.actplayer == p)
                src.actplayer = -1;
            else if (src.actplayer > p)
                --src.actplayer;
            ++m;
        }
    }
    if (move)
        src.sortnames();
    dst.sortnames();
    // The players came in through the lists' building blocks (addgroup,
    // addplayer, copyFrom), which leave the mark to the work they serve; a
    // player who left marked his own competition.
    ncmp.markChanged();
    refresh(RefreshMode::Full);
    toolsProcessReady();
    return true;
}

void MainCommands::fixCommonData(const Competition& ocmp, Competition& ncmp, Player& npl, const Player& opl)
{
    // A player whose team, category or title names nothing in his own
    // competition gets the target's first entry, as a new player has.
    npl.team = 0;
    if (const Team* from = entryOf(ocmp.teams, opl.team)) {
        const int before = ncmp.nrteams();
        npl.team = ncmp.findTeam(from->name, true);
        if (ncmp.nrteams() > before) {
            ncmp.teams[size_t(npl.team)]->teamCode = from->teamCode;
            ncmp.teams[size_t(npl.team)]->weakTeam = from->weakTeam;
        }
    }

    npl.catList.items.clear();
    for (int cat = 0; cat < ocmp.nrcategories(); ++cat) {
        if (!opl.catList.hasCat(cat))
            continue;
        const Category& from = *ocmp.categories[size_t(cat)];
        const int before = ncmp.nrcategories();
        const int to = ncmp.findCategory(from.name, true);
        if (ncmp.nrcategories() > before)
            ncmp.categories[size_t(to)]->shortname = from.shortname;
        npl.catList.setCat(ncmp.categoryOwner(), to, true);
    }

    const auto mapTitle = [&](int title) {
        const Title* from = entryOf(ocmp.titles, title);
        if (!from)
            return 0;
        const int before = ncmp.nrtitles();
        const int to = ncmp.findTitle(from->name, true);
        if (ncmp.nrtitles() > before)
            ncmp.titles[size_t(to)]->value = from->value;
        return to;
    };
    npl.title = mapTitle(opl.title);
    const size_t members = std::min(npl.individuals.size(), opl.individuals.size());
    for (size_t i = 0; i < members; ++i)
        npl.individuals[i]->title = mapTitle(opl.individuals[i]->title);
}

// ---------------------------------------------------------------- ratings

void MainCommands::modifyAllRatings()
{
    Competition& c = current();
    CompGroup* g = c.selectedGroup();
    if (!g)
        return;
    int amount = 0;
    if (hooks.inputForm)
        hooks.inputForm->caption = "Modify all ratings in group";
    if (!hooks.inputForm || !hooks.inputForm->runInteger(txt(TXT_ASK_RATING_ADDITION), kRatingFieldWidth, amount))
        return;
    g->addToRatings(amount);
    refresh(RefreshMode::VisibleList);
}

void MainCommands::CalculateRatings()
{
    Competition& c = current();
    if (!c.isIndividualsTournament())
        return;
    c.calcPlayerStartRatings();
    if (CompGroup* g = c.selectedGroup())
        updatePlayerSelection(c, g, -1, true);
    updateList(MainList::Players, -1);
    toolsProcessReady();
}

void MainCommands::copyTPRtoRtg()
{
    const Plround* r = current().selectedRound();
    CompGroup* g = current().selectedGroup();
    if (!r || !g || !overwriteConfirmed(plainmessages::askCopyTprToRating, *g, r))
        return;
    g->copyTPRtoRating(r->index);
    refresh(RefreshMode::VisibleList);
    toolsProcessReady();
}

void MainCommands::copyActualtoRtg()
{
    const Plround* r = current().selectedRound();
    CompGroup* g = current().selectedGroup();
    if (!r || !g || !overwriteConfirmed(plainmessages::askCopyActualToRating, *g, r))
        return;
    g->copyActualtoRating(r->index);
    refresh(RefreshMode::VisibleList);
    toolsProcessReady();
}

void MainCommands::ExchInitAltRtg()
{
    CompGroup* g = current().selectedGroup();
    if (!g || !overwriteConfirmed(plainmessages::askExchangeAltRating, *g, nullptr))
        return;
    g->ExchInitAltRtg();
    refresh(RefreshMode::VisibleList);
    toolsProcessReady();
}
