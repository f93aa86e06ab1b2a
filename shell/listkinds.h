#pragma once

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/player.h"
#include "records/plround.h"
#include "shell/listedithelpers.h"
#include "shell/maincommands.h"

#include <algorithm>
#include <functional>

// The five record lists of the main window (groups, players, rounds,
// absences, games) as one shape, so that one add, change and remove path
// serves them all (maincommands_listedit.cpp) and a record editor window is
// bound to its list by one registration (shell/ui/editorwindows.cpp).
//
// ListKind<Record> says, for the records of one list:
// - Owner: what holds them (the competition, the selected group or round);
//   owner(c) is null while there is none.
// - active(c): the record of the list's selected row, null for none.
// - count(o): how many records o holds; row(o, idx): the list row showing
//   record idx (the games list has its own order, Plround::listIdx);
//   rows(o): how many rows the list has.
// - hook: the main window's editor of the records (MainWindowHooks), and
//   the captions its commands name when it is missing.
// - mayAdd(o): whether a record may be added (limits are shown here).
// - mayRemove(o, rec): the warnings and questions before a removal;
//   remove(o, idx) takes record idx out.
// - follower(cmd, o, gone): the list refill after an edit, as a function of
//   the row to select, remembering the group (round) on screen now; `gone`
//   is a record about to be removed, which then is on screen no more.
// - after(cmd): what follows every change of the list (the selectors
//   refilled after a change of the groups).
// PlainListKind gives the members most lists share, active, count, remove
// and follower by the members the list names (activeRecord, counted,
// removed, refill); GroupListKind and RoundListKind add the owner. A list
// says only what is its own.
namespace listedit {

using Follower = std::function<void(int row)>;

// What most lists share: the active record, the count and the removal by
// the members a list names (Kind::activeRecord, counted, removed), a row
// per record in record order, adding is always allowed, nothing follows a
// change.
template <class Kind> struct PlainListKind
{
    static auto* active(Competition& c)
    {
        return (c.*Kind::activeRecord)();
    }
    static int count(const auto& owner)
    {
        return (owner.*Kind::counted)();
    }
    static void remove(auto& owner, int idx)
    {
        (owner.*Kind::removed)(idx);
    }
    static int row(const auto&, int idx)
    {
        return idx;
    }
    // The list refilled by the list's own refill (Kind::refill).
    static Follower follower(MainCommands& cmd, auto& owner, const void* = nullptr)
    {
        return [&cmd, &owner](int row) { Kind::refill(cmd, owner, row); };
    }
    static int rows(const auto& owner)
    {
        return Kind::count(owner);
    }
    static bool mayAdd(auto&)
    {
        return true;
    }
    static void after(MainCommands&)
    {
    }
};

// The lists of the group on screen (players, rounds).
template <class Kind> struct GroupListKind : PlainListKind<Kind>
{
    using Owner = CompGroup;
    static Owner* owner(Competition& c)
    {
        return c.selectedGroup();
    }
};

// The lists of the round on screen (absences, games).
template <class Kind> struct RoundListKind : PlainListKind<Kind>
{
    using Owner = Plround;
    static Owner* owner(Competition& c)
    {
        return c.selectedRound();
    }
};

template <class Record> struct ListKind;

template <> struct ListKind<CompGroup> : PlainListKind<ListKind<CompGroup>>
{
    using Owner = Competition;
    static constexpr auto hook = &MainWindowHooks::editGroup;
    static constexpr const char* addCaption = "Add group";
    static constexpr const char* editCaption = "Edit group";
    static constexpr auto activeRecord = &Competition::activeGroup;
    static constexpr auto counted = &Competition::nrgroups;
    static constexpr auto removed = &Competition::remGroup;
    static Owner* owner(Competition& c)
    {
        return &c;
    }
    static bool mayAdd(Owner& c)
    {
        return withinLimit(FileLimit::Groups, int64_t(c.nrgroups()) + 1, 0);
    }
    static bool mayRemove(Owner&, const CompGroup& g)
    {
        return (g.nrplayers() == 0 && g.nrrounds() == 0) || confirmed(TXT_ASK_DELETE_GROUP);
    }
    static Follower follower(MainCommands& cmd, Owner& c, const CompGroup* gone = nullptr)
    {
        const CompGroup* shown = c.selectedGroup() == gone ? nullptr : c.selectedGroup();
        return [&cmd, shown](int row) { showGroups(cmd, row, shown); };
    }
    static void after(MainCommands& cmd)
    {
        cmd.refresh(RefreshMode::Full);
    }
};

template <> struct ListKind<Player> : GroupListKind<ListKind<Player>>
{
    static constexpr auto hook = &MainWindowHooks::editPlayer;
    static constexpr const char* addCaption = "Add player";
    static constexpr const char* editCaption = "Edit player";
    static constexpr auto activeRecord = &Competition::activePlayer;
    static constexpr auto counted = &CompGroup::nrplayers;
    static constexpr auto refill = &showPlayers;
    static bool mayAdd(Owner& g)
    {
        return withinLimit(FileLimit::PlayersPerGroup, int64_t(g.nrplayers()) + 1, g.index + 1);
    }
};

template <> struct ListKind<Plround> : GroupListKind<ListKind<Plround>>
{
    static constexpr auto hook = &MainWindowHooks::editRound;
    static constexpr const char* addCaption = "Add round";
    static constexpr const char* editCaption = "Edit round";
    static constexpr auto activeRecord = &Competition::activeRound;
    static constexpr auto counted = &CompGroup::nrrounds;
    static constexpr auto removed = &CompGroup::remround;
    static bool mayAdd(Owner& g)
    {
        return g.canAddRound();
    }
    // In FIDE mode only the latest round may go.
    static bool mayRemove(Owner& g, const Plround& r)
    {
        if (!g.canRemRound(r.index)) {
            DialogForm->runWarning(txt(TXT_FIDE_REMOVE_LATEST_ROUND_ONLY));
            return false;
        }
        return (!r.hasGames() && !r.hasAbsences()) || confirmed(TXT_ASK_DELETE_ROUND);
    }
    static Follower follower(MainCommands& cmd, Owner& g, const Plround* gone = nullptr)
    {
        const Competition& c = cmd.current();
        const Plround* shown = c.selectedRound() == gone ? nullptr : c.selectedRound();
        return [&cmd, &g, shown](int row) { showRounds(cmd, g, row, shown); };
    }
};

template <> struct ListKind<Absence> : RoundListKind<ListKind<Absence>>
{
    static constexpr auto hook = &MainWindowHooks::editAbsence;
    static constexpr const char* addCaption = "Add absence";
    static constexpr const char* editCaption = "Edit absence";
    static constexpr auto activeRecord = &Competition::activeAbsence;
    static constexpr auto counted = &Plround::nrabsences;
    static constexpr auto removed = &Plround::remabsence;
    static constexpr auto refill = &showAbsences;
    static bool mayRemove(Owner&, const Absence&)
    {
        return !warnRemGame() || confirmed(TXT_ASK_DELETE_ABSENCE);
    }
};

template <> struct ListKind<Game> : RoundListKind<ListKind<Game>>
{
    static constexpr auto hook = &MainWindowHooks::editGame;
    static constexpr const char* addCaption = "Add game";
    static constexpr const char* editCaption = "Edit game";
    static constexpr auto activeRecord = &Competition::activeGame;
    static constexpr auto counted = &Plround::nrgames;
    static constexpr auto removed = &Plround::remgame;
    static constexpr auto refill = &showGames;
    static int row(const Owner& r, int idx)
    {
        return r.listIdx(idx);
    }
    static int rows(const Owner& r)
    {
        return r.listedGameCount();
    }
    static bool mayRemove(Owner&, const Game&)
    {
        return !warnRemGame() || confirmed(TXT_ASK_DELETE_GAME);
    }
};

} // namespace listedit
