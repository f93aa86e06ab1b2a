// The rounds of a group: adding, inserting, removing and swapping them, the
// permissions of FIDE mode, and the references of the rounds and players to
// the competition's master data.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/arrays.h"
#include "foundation/countrylist.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/indexedlist.h"
#include "foundation/tools.h"
#include "records/absence.h"
#include "records/options_event.h"
#include "records/resultcodes.h"

#include <algorithm>

namespace {

// Change kinds of canChangePairing that the windows ask about.
constexpr int CHANGE_GENERATE = 1;
constexpr int CHANGE_REMOVE_FREE = 2;
// Together with CHANGE_ADD, a kind that FIDE mode still allows in a Swiss round before the last
// started one.
constexpr int CHANGE_EDIT_KEEP_PAIRING = 8;
constexpr int CHANGE_ADD = 9;

// The first rounds of a Swiss group in which FIDE mode lets the pairing
// numbers change even after pairing.
constexpr int FIDE_OPEN_ROUNDS = 3;

} // namespace

PairingSystem CompGroup::pairingSystem() const
{
    return comp().pairingsyst;
}

// Each round stores its own index, which must match its place in the list. Call this after every
// insertion or removal, with the first place that moved.
void CompGroup::renumberRounds(int from)
{
    renumberFrom(rounds, size_t(std::max(from, 0)));
}

// ---------------------------------------------------------------- rounds

bool CompGroup::canAddRound() const
{
    // A file holds at most maxRounds rounds of a group: one more would make
    // the competition's own file unreadable.
    if (nrrounds() >= maxRounds) {
        DialogForm->runMessage(limitText(FileLimit::RoundsPerGroup, index + 1));
        return false;
    }
    // Up to the planned number of rounds nothing is asked. Beyond it FIDE mode refuses, and
    // otherwise the user decides.
    if (nrrounds() < tgtrounds)
        return true;
    if (comp().fideMode) {
        DialogForm->runMessage(txt(TXT_FIDE_TOO_MANY_ROUNDS));
        return false;
    }
    return DialogForm->runYesNo(txt(TXT_ROUNDS_WILL_EXCEED) + "\n" + txt(TXT_CONTINUE_ANYWAY), Answer::Yes)
        == Answer::Yes;
}

namespace {

// A new round goes on as the round before it went.
void copyRoundSettings(Plround& to, const Plround& from)
{
    // Only these four settings are carried over; everything else in the new round keeps its
    // defaults.
    to.period = from.period;
    to.preferredPoolSize = from.preferredPoolSize;
    to.roundmeetings = from.roundmeetings;
    to.pickMethod = from.pickMethod;
}

} // namespace

// Does not mark the competition as changed; appendRound and addKeizerFinal do so after their own
// work. The first round of a group has none before it to copy from and keeps its defaults.
int CompGroup::addround(bool addAbs)
{
    const int idx = nrrounds();
    rounds.push_back(makeOwned<Plround>(*this, idx));
    Plround& r = *rounds.back();
    if (addAbs)
        r.addDefaultAbsences();
    if (idx > 0)
        copyRoundSettings(r, *rounds[size_t(idx - 1)]);
    return idx;
}

int CompGroup::appendRound()
{
    const int idx = addround(true);
    comp().markChanged();
    return idx;
}

// An index outside the list is moved to the nearest end, so nrrounds() appends. Inserting at 2
// makes the old round 2 round 3, and the acceleration history of each player has to move along or
// its entries would belong to the wrong rounds. Marking the competition as changed is left to the
// caller.
int CompGroup::insRound(int idx, bool addabs)
{
    idx = std::clamp(idx, 0, nrrounds());
    rounds.insert(rounds.begin() + idx, makeOwned<Plround>(*this, idx));
    renumberRounds(idx);
    Plround& r = *rounds[size_t(idx)];
    if (addabs)
        r.addDefaultAbsences();
    if (idx > 0)
        copyRoundSettings(r, *rounds[size_t(idx - 1)]);
    for (const auto& p : players)
        p->insAccelHist(idx);
    return idx;
}

// FIDE mode lets only the last round go, so that no remaining round gets a new number.
bool CompGroup::canRemRound(int idx) const
{
    return !comp().fideMode || idx == nrrounds() - 1;
}

int CompGroup::remround(int idx)
{
    // An index without a round changes nothing and does not mark the competition as changed, yet
    // is returned like any other.
    if (!round(idx))
        return idx;
    rounds.erase(rounds.begin() + idx);
    // The later rounds each moved down one place, so their stored indexes and the players'
    // acceleration history have to follow.
    renumberRounds(idx);
    for (const auto& p : players)
        p->remAccelHist(idx);
    comp().markChanged();
    return idx;
}

bool CompGroup::canChangeRoundOrder() const
{
    return !comp().fideMode;
}

void CompGroup::swapRounds(int x, int y)
{
    // The change mark is set only if the two rounds were really exchanged.
    if (exchangeEntries(rounds, x, y))
        comp().markChanged();
}

void CompGroup::clearByeInfo()
{
    for (const auto& r : rounds)
        r->clearByeInfo();
}

// The final round has no default absences, because each player gets exactly one entry here, with
// the reason ABS_NOT_APPLICABLE. Default ones would give some players a second entry.
int CompGroup::addKeizerFinal()
{
    const int idx = addround(false);
    Plround& r = *rounds[size_t(idx)];
    r.name = txt(TXT_DFLT_FINAL_ROUND);
    for (const auto& p : players) {
        Absence& ab = *r.absences[size_t(r.addabsence())];
        ab.playernr = p->index;
        ab.reason = ABS_NOT_APPLICABLE;
    }
    comp().markChanged();
    return idx;
}

// ---------------------------------------------------------------- permissions

bool CompGroup::canChangePairingNumbers() const
{
    return !comp().fideMode || canChangePairingNumbersInFideMode();
}

bool CompGroup::canChangePairingNumbersInFideMode() const
{
    // Outside Swiss, only a round robin is restricted: its numbers are fixed once a round has
    // started.
    if (pairingSystem() != SYSTEM_SWISS)
        return !(pairingSystem() == SYSTEM_ROBIN && lastStartedRound() >= 0);
    // Rounds 0 to 2 are not looked at. From index 3 on, a single round with free games is enough
    // to lock the numbers; a group with three rounds or fewer is always open.
    for (int rd = FIDE_OPEN_ROUNDS; rd < nrrounds(); ++rd)
        if (rounds[size_t(rd)]->hasFreeGames())
            return false;
    return true;
}

// Only FIDE mode restricts this. In a Swiss group with round 4 as the last started one, rounds
// from 4 on are open, while round 3 accepts only mode 8 or 9. In a round robin the mode alone
// decides, whatever the round.
bool CompGroup::canChangePairing(int idx, int mode) const
{
    if (!comp().fideMode)
        return true;
    switch (pairingSystem()) {
    case SYSTEM_SWISS:
        return idx >= lastStartedRound() || mode == CHANGE_EDIT_KEEP_PAIRING || mode == CHANGE_ADD;
    case SYSTEM_ROBIN:
        return mode == CHANGE_GENERATE || mode == CHANGE_REMOVE_FREE;
    default:
        return true;
    }
}

// ---------------------------------------------------------------- master data in use

bool CompGroup::extOpponentInUse(int idx) const
{
    return std::any_of(rounds.begin(), rounds.end(), [&](const auto& r) { return r->extOpponentInUse(idx); });
}

bool CompGroup::periodInUse(int idx) const
{
    return std::any_of(rounds.begin(), rounds.end(), [&](const auto& r) { return r->period == idx; });
}

// The McMahon rules refer to categories as well, so a category without players can still be in
// use.
bool CompGroup::CategoryInUse(int idx) const
{
    return std::any_of(players.begin(), players.end(), [&](const auto& p) { return p->catList.hasCat(idx); })
        || std::any_of(mcMahonRules.begin(), mcMahonRules.end(), [&](const auto& r) { return r->catList.hasCat(idx); });
}

bool CompGroup::TitleInUse(int idx) const
{
    for (const auto& p : players) {
        if (p->title == idx)
            return true;
        // The members of a player have titles of their own, which count too.
        for (const auto& m : p->individuals)
            if (m->title == idx)
                return true;
    }
    return false;
}

bool CompGroup::TeamInUse(int idx) const
{
    return teamsize(idx) > 0;
}

bool CompGroup::VenueInUse(int idx) const
{
    return std::any_of(rounds.begin(), rounds.end(), [&](const auto& r) { return r->venueInUse(idx); });
}

bool CompGroup::GameTypeInUse(int idx) const
{
    return std::any_of(rounds.begin(), rounds.end(), [&](const auto& r) { return r->gameTypeInUse(idx); });
}

bool CompGroup::CountryInUse(int idx) const
{
    // Players refer to a country by its code, not by its place in the list, so the index is
    // translated first. Without a country list or an entry at idx the answer is no.
    const Country* c = theCountryList ? theCountryList->country(idx) : nullptr;
    if (!c)
        return false;
    return std::any_of(
        players.begin(), players.end(), [&](const auto& p) { return theTools.cmp(p->countrycode, c->code) == 0; });
}

bool CompGroup::rankLayoutInUse(int idx) const
{
    return std::any_of(rounds.begin(), rounds.end(), [&](const auto& r) { return r->roundLayout == idx; });
}

// ---------------------------------------------------------------- master data removed

int CompGroup::remExtOpponent(int idx)
{
    for (const auto& r : rounds)
        r->remExtOpponent(idx);
    return idx;
}

// Closes the gap in the numbering: after removing period 2, a round in period 3 belongs to 2, and
// rounds in 0 or 1 stay as they are. A round still set to idx is not changed and would refer to
// the entry that moves into its place, so check periodInUse before removing.
int CompGroup::remPeriod(int idx)
{
    for (const auto& r : rounds)
        if (r->period > idx)
            --r->period;
    return idx;
}

// The lists of players and of McMahon rules must be changed together, or the rules would select by
// categories the players no longer have under that number.
int CompGroup::remCategory(int idx)
{
    for (const auto& p : players)
        p->catList.remCat(idx);
    for (const auto& r : mcMahonRules)
        r->catList.remCat(idx);
    return idx;
}

int CompGroup::remTitle(int idx)
{
    for (const auto& p : players) {
        if (p->title > idx)
            --p->title;
        // Members' titles index the same list, so they shift along with those of the players.
        for (const auto& m : p->individuals)
            if (m->title > idx)
                --m->title;
    }
    return idx;
}

int CompGroup::remTeam(int idx)
{
    for (const auto& p : players)
        if (p->team > idx)
            --p->team;
    return idx;
}

int CompGroup::remVenue(int idx)
{
    for (const auto& r : rounds)
        r->remVenue(idx);
    return idx;
}

int CompGroup::remGameType(int idx)
{
    for (const auto& r : rounds)
        r->remGameType(idx);
    return idx;
}

int CompGroup::remRankLayout(int idx)
{
    for (const auto& r : rounds)
        if (r->roundLayout > idx)
            --r->roundLayout;
    return idx;
}

// ---------------------------------------------------------------- master data swapped

void CompGroup::swapExtOpponents(int x, int y)
{
    for (const auto& r : rounds)
        r->swapExtOpponents(x, y);
}

// After two entries of the period list change places, a round set to x must be set to y and the
// reverse, so that it keeps the same period. Rounds in other periods are not touched. The swaps
// below follow the same rule.
void CompGroup::swapPeriods(int x, int y)
{
    for (const auto& r : rounds)
        followSwap(r->period, x, y);
}

// As with removal, players and McMahon rules have to follow together to keep matching each other.
void CompGroup::swapCategories(int x, int y)
{
    for (const auto& p : players)
        p->catList.swapcat(x, y);
    for (const auto& r : mcMahonRules)
        r->catList.swapcat(x, y);
}

void CompGroup::swapTitles(int x, int y)
{
    for (const auto& p : players) {
        followSwap(p->title, x, y);
        // Members carry title numbers of their own and would otherwise show the other title after
        // the swap.
        for (const auto& m : p->individuals)
            followSwap(m->title, x, y);
    }
}

void CompGroup::swapTeams(int x, int y)
{
    for (const auto& p : players)
        followSwap(p->team, x, y);
}

void CompGroup::swapVenues(int x, int y)
{
    for (const auto& r : rounds)
        r->swapVenues(x, y);
}

void CompGroup::swapGameTypes(int x, int y)
{
    for (const auto& r : rounds)
        r->swapGameTypes(x, y);
}
