// The editing operations of a round: adding and removing records, copying
// from another round, removing a player, renumbering after the competition's
// lists change, swaps.

#include "foundation/arrays.h"
#include "foundation/indexedlist.h"
#include "records/absence.h"
#include "records/competitionview.h"
#include "records/game.h"
#include "records/groupbase.h"
#include "records/plround.h"
#include "records/resultcodes.h"

#include <algorithm>
#include <utility>

namespace {

template <class T> bool validPosition(const std::vector<T>& v, int idx)
{
    // The sign is tested first and the size is cast to int, so -1 is refused and not compared as a
    // huge unsigned number.
    return idx >= 0 && idx < int(v.size());
}

// The ExternalResult of a member whose recorded result is the AbsenceReason r.
int externalResultOf(int r)
{
    switch (r) {
    case ABS_WIN:
    case ABS_FORF_WIN:
        return ERS_WIN;
    case ABS_DRAW:
    case ABS_FORF_DRAW:
        return ERS_DRAW;
    case ABS_LOSS:
    case ABS_FORF_LOSS:
        return ERS_LOSS;
    case ABS_DRAW_PLUS:
        return ERS_DRAW_PLUS;
    case ABS_DRAW_MINUS:
        return ERS_DRAW_MINUS;
    case ABS_ADJOURNED:
        return ERS_ADJOURNED;
    case ABS_FINISHED:
        return ERS_FINISHED;
    default:
        return ERS_NONE;
    }
}

} // namespace

// Visits the round's own absences and then those set aside for games. Constness stops at the
// unique_ptr, so f may change an absence even though this method is const. It must not add or
// remove absences of this round, since that would upset the loops.
template <class F> void Plround::eachAbsence(F f) const
{
    for (const auto& ab : absences)
        f(*ab);
    for (const auto& slot : yieldSlots)
        for (const auto& ab : slot)
            f(*ab);
}

// ---------------------------------------------------------------- records

int Plround::addabsence()
{
    // The count before the push is the position of the new entry, so index and position agree.
    // Callers use the returned position to reach the record and fill it in.
    const int n = nrabsences();
    absences.push_back(std::make_unique<Absence>(*this, n));
    return n;
}

int Plround::remabsence(int idx)
{
    if (!removeEntry(absences, idx))
        return -1;
    comp().markChanged();
    return idx;
}

void Plround::remPlayerAbsence(int playernr)
{
    // Runs from the end, so a removal does not shift the entries still to be looked at; a player
    // may have more than one absence.
    for (int i = nrabsences() - 1; i >= 0; --i)
        if (absences[size_t(i)]->playernr == playernr)
            remabsence(i);
}

const std::vector<std::unique_ptr<Absence>>& Plround::yieldedAbsences(const Game& g) const
{
    // The shared empty list lets callers walk the result without asking first whether the game has
    // a slot. A slot number outside yieldSlots counts as no slot.
    static const std::vector<std::unique_ptr<Absence>> none;
    return g.yieldSlot >= 0 && size_t(g.yieldSlot) < yieldSlots.size() ? yieldSlots[size_t(g.yieldSlot)] : none;
}

std::vector<std::unique_ptr<Absence>>& Plround::yieldSlotOf(Game& g)
{
    if (g.yieldSlot >= 0 && size_t(g.yieldSlot) < yieldSlots.size())
        return yieldSlots[size_t(g.yieldSlot)];
    // An empty slot counts as free and is reused before a new one is added. With slot sizes 2, 0,
    // 1 the game gets slot 1; with 2, 1 the search ends at the end and the game gets the new slot
    // 2. The caller must fill the slot, or the next game is handed the same one.
    const auto free = std::find_if(yieldSlots.begin(), yieldSlots.end(), [](const auto& s) { return s.empty(); });
    // The position is taken before emplace_back, which may invalidate the iterator.
    g.yieldSlot = int(free - yieldSlots.begin());
    return free == yieldSlots.end() ? yieldSlots.emplace_back() : *free;
}

Absence& Plround::addYieldedAbsence(Game& g)
{
    auto& slot = yieldSlotOf(g);
    slot.push_back(std::make_unique<Absence>(*this, int(slot.size())));
    return *slot.back();
}

void Plround::yieldAbsences(int playernr, Game& g)
{
    // Without this test a player who has no absence would make the game claim a slot that stays
    // empty.
    if (std::none_of(absences.begin(), absences.end(), [playernr](const auto& a) { return a->playernr == playernr; }))
        return;
    auto& slot = yieldSlotOf(g);
    std::vector<std::unique_ptr<Absence>> rest;
    for (auto& a : absences) {
        if (a->playernr != playernr) {
            rest.push_back(std::move(a));
            continue;
        }
        // An absence's index is its place in the list that holds it. If absences of players 3, 7,
        // 3 are split for player 3 into an empty slot, the two moved ones become 0 and 1 and the
        // one of player 7 is renumbered to 0.
        a->index = int(slot.size());
        slot.push_back(std::move(a));
    }
    absences = std::move(rest);
    renumberFrom(absences);
    comp().markChanged();
}

// Undoes yieldAbsences, except that the absences return at the end of the list and not at their
// old places.
void Plround::giveBackAbsences(Game& g)
{
    if (yieldedAbsences(g).empty()) {
        g.yieldSlot = -1;
        return;
    }
    auto& slot = yieldSlots[size_t(g.yieldSlot)];
    for (auto& a : slot) {
        a->index = nrabsences();
        absences.push_back(std::move(a));
    }
    // The slot is emptied but not erased: erasing it would shift the slot numbers that other games
    // hold.
    slot.clear();
    g.yieldSlot = -1;
    comp().markChanged();
}

int Plround::addgame()
{
    const int n = nrgames();
    games.push_back(std::make_unique<Game>(*this, n));
    return n;
}

int Plround::remgame(int idx)
{
    if (!validPosition(games, idx))
        return -1;
    // This must come before the game goes, because its yieldSlot is the way to find the absences
    // set aside for it.
    giveBackAbsences(*games[size_t(idx)]);
    removeEntry(games, idx);
    comp().markChanged();
    return idx;
}

void Plround::moveGame(int k, Plround& to)
{
    // A game that is already last in its own round would end up where it is, so nothing is done
    // and the competition is not marked changed.
    if (!validPosition(games, k) || (&to == this && k == nrgames() - 1))
        return;
    // A slot number refers to the yieldSlots of this round and would mean something else in the
    // other one. Within the same round the game keeps its slot.
    if (&to != this)
        giveBackAbsences(*games[size_t(k)]);
    std::unique_ptr<Game> moved = std::move(games[size_t(k)]);
    games.erase(games.begin() + k);
    renumberFrom(games, size_t(k));
    // Read after the erase, so it is also right within one round: moving game 1 of 5 leaves 4, and
    // the moved game gets index 4.
    moved->index = to.nrgames();
    moved->plrnd = &to;
    to.games.push_back(std::move(moved));
    comp().markChanged();
}

int Plround::addqgame()
{
    const int n = nrgames();
    games.push_back(Game::qcreate(*this, n));
    return n;
}

// Unlike remgame, this neither gives back absences nor marks the competition changed.
int Plround::remqgame(int idx)
{
    return removeEntry(games, idx) ? idx : -1;
}

int Plround::addBye(int pl)
{
    byes.push_back(pl);
    return nrbyes() - 1;
}

int Plround::remBye(int idx)
{
    if (!validPosition(byes, idx))
        return -1;
    byes.erase(byes.begin() + idx);
    return idx;
}

void Plround::addDefaultAbsences()
{
    for (const auto& p : cgrp->players) {
        const int reason = p->defaultReason();
        // A default reason of -1 means none. A reason that isAvailable refuses for this round is
        // passed over without an entry.
        if (reason != -1 && Absence::isAvailable(reason, index, cgrp->tgtrounds, comp().fideMode)) {
            Absence& ab = *absences[size_t(addabsence())];
            ab.playernr = p->index;
            ab.reason = reason;
        }
    }
}

// ---------------------------------------------------------------- copies

void Plround::CopyAbsencesFromRound(const Plround& ornd, bool removeExisting)
{
    if (removeExisting)
        while (!absences.empty())
            remabsence(nrabsences() - 1);
    // Takes over the fields listed here; minor scores and boards stay behind. A pairing bye
    // belongs to the pairing of the source round and is left out, as is a reason not available in
    // this round.
    auto copy = [this](const Absence& src) {
        if (src.reason == ABS_PAIRING_BYE || !Absence::isAvailable(src.reason, index, cgrp->tgtrounds, comp().fideMode))
            return;
        Absence& ab = *absences[size_t(addabsence())];
        ab.playernr = src.playernr;
        ab.reason = src.reason;
        ab.pool = src.pool;
        ab.subround = src.subround;
        ab.absidx = src.absidx;
        ab.extopponent = src.extopponent;
        ab.abscolor = src.abscolor;
        ab.extresult = src.extresult;
    };
    // Going through eachAbsence also copies absences that the source round has set aside for its
    // games; here they become ordinary ones.
    ornd.eachAbsence(copy);
    comp().markChanged();
}

void Plround::CopyFixedGamesFromRound(const Plround& ornd)
{
    // Removing through remgame first returns the absences that the old games had set aside.
    while (!games.empty())
        remgame(nrgames() - 1);
    for (const auto& src : ornd.games) {
        // Games with a gametype other than 0 are not copied.
        if (src->gametype != 0)
            continue;
        Game& g = *games[size_t(addgame())];
        g.whitenr = src->whitenr;
        g.blacknr = src->blacknr;
        g.reslt = src->reslt;
        g.pool = src->pool;
        g.subround = src->subround;
        g.gametype = src->gametype;
        g.wscr = src->wscr;
        g.bscr = src->bscr;
        g.venue = src->venue;
        g.ratedGame = src->ratedGame;
        g.submitGame = src->submitGame;
        g.autoMinor = src->autoMinor;
        g.gametime = src->gametime;
        // The copy is a game of its own and does not take over the identifier of its source.
        g.GameID = 0;
    }
}

void Plround::CopyByesFromRound(const Plround& ornd)
{
    byes = ornd.byes;
}

// ---------------------------------------------------------------- removing a player

void Plround::gameToAbsence(const Game& g, int opp, bool oppWhite, int rmtp, int rmstat)
{
    // The entry belongs to the opponent who stays. His number is still the one from before the
    // removal; remPlayer lowers it later where needed.
    Absence& ab = *absences[size_t(addabsence())];
    ab.playernr = opp;
    ab.ratedAbsence = g.ratedGame;
    ab.abscolor = oppWhite ? MCOL_WHITE : MCOL_BLACK;
    // The opponent's result as a recorded result (17..28), from the result
    // table itself so that it holds whatever the game's scoring rules are.
    const int oppResult = resultPlayerCode(g.reslt, oppWhite);
    switch (rmtp) {
    case 0:
        ab.reason = oppResult;
        break;
    case 1:
        // The caller has just added the removed player as the competition's
        // last external opponent.
        ab.reason = ABS_EXTERN;
        ab.extopponent = comp().nrextopponents() - 1;
        ab.extresult = externalResultOf(oppResult);
        break;
    case 2:
        // A reason outside the table would index the texts at a wrong place.
        ab.reason = rmstat >= 0 && rmstat < ABS_COUNT ? rmstat : ABS_PAIRING_BYE;
        break;
    default:
        ab.reason = ABS_PAIRING_BYE;
        break;
    }
    if (comp().isAbsMinorTournament()) {
        // Seen from the opponent's side: if he had white and the minor score was 3 to 1, he gets 3
        // for and 1 against.
        ab.minorfor = oppWhite ? g.whiteminor : g.blackminor;
        ab.minoragainst = oppWhite ? g.blackminor : g.whiteminor;
    }
    if (comp().isAbsIndividualsTournament())
        for (const auto& b : g.boards) {
            // An absence board has one side, so the opponent's member and his result are kept and
            // the removed player's member is dropped.
            AbsBoard& abb = *ab.boards[size_t(ab.addBoard())];
            abb.playernr = oppWhite ? b->whitenr : b->blacknr;
            abb.reason = oppWhite ? b->whiteResult() : b->blackResult();
        }
}

// Removes player idx from games, absences and byes and lowers the higher player numbers by one.
// The rmtp and rmstat arguments choose what his opponents get in place of the game, see
// gameToAbsence.
int Plround::remPlayer(int idx, int rmtp, int rmstat)
{
    // The games go first. Absences that gameToAbsence adds or remgame gives back still carry old
    // player numbers, and the absence loop below corrects them. When player 3 goes and his
    // opponent was 5, the absence is made for 5 and then becomes 4.
    for (int i = nrgames() - 1; i >= 0; --i) {
        Game& g = *games[size_t(i)];
        if (g.whitenr != idx && g.blacknr != idx) {
            if (g.whitenr > idx)
                --g.whitenr;
            if (g.blacknr > idx)
                --g.blacknr;
            continue;
        }
        const bool oppWhite = g.blacknr == idx;
        const int opp = oppWhite ? g.whitenr : g.blacknr;
        // An opponent who sat the round out gets his own absences back
        // (remgame), not the forfeit loss that stood for them.
        const auto& yielded = yieldedAbsences(g);
        const bool oppYielded
            = std::any_of(yielded.begin(), yielded.end(), [opp](const auto& ab) { return ab->playernr == opp; });
        // No absence is made when the other side is empty or is the removed player himself.
        if (opp != idx && opp >= 0 && !oppYielded)
            gameToAbsence(g, opp, oppWhite, rmtp, rmstat);
        remgame(i);
    }
    for (int i = nrabsences() - 1; i >= 0; --i) {
        Absence& ab = *absences[size_t(i)];
        if (ab.playernr == idx)
            remabsence(i);
        else if (ab.playernr > idx)
            --ab.playernr;
    }
    // The slots still filled belong to games that stay, and their absences need the same shift as
    // the ordinary ones.
    for (const auto& slot : yieldSlots)
        for (const auto& ab : slot)
            if (ab->playernr > idx)
                --ab->playernr;
    for (int i = nrbyes() - 1; i >= 0; --i) {
        if (byes[size_t(i)] == idx)
            remBye(i);
        else if (byes[size_t(i)] > idx)
            --byes[size_t(i)];
    }
    return idx;
}

// ---------------------------------------------------------------- the competition's lists

bool Plround::extOpponentInUse(int idx) const
{
    bool used = false;
    // The walk cannot stop early, so a match once found is carried along in the flag. The
    // extopponent field counts only when the reason is ABS_EXTERN.
    eachAbsence([&](const Absence& ab) { used = used || (ab.reason == ABS_EXTERN && ab.extopponent == idx); });
    return used;
}

int Plround::remExtOpponent(int idx)
{
    eachAbsence([idx](Absence& ab) {
        if (ab.reason == ABS_EXTERN)
            followRemoval(ab.extopponent, idx);
    });
    return idx;
}

bool Plround::venueInUse(int idx) const
{
    for (const auto& g : games)
        if (g->venue == idx)
            return true;
    return false;
}

int Plround::remVenue(int idx)
{
    // After removing venue 2, a game at 5 moves to 4 and one at 1 stays. A game at the removed
    // number itself is not altered, so ask venueInUse beforehand.
    for (const auto& g : games)
        if (g->venue > idx)
            --g->venue;
    return idx;
}

bool Plround::gameTypeInUse(int idx) const
{
    for (const auto& g : games)
        if (g->hasGmtp(idx))
            return true;
    return false;
}

int Plround::remGameType(int idx)
{
    for (const auto& g : games)
        g->remGmtp(idx);
    return idx;
}

void Plround::swapExtOpponents(int x, int y)
{
    eachAbsence([x, y](Absence& ab) {
        if (ab.reason == ABS_EXTERN)
            followSwap(ab.extopponent, x, y);
    });
}

void Plround::swapVenues(int x, int y)
{
    for (const auto& g : games)
        followSwap(g->venue, x, y);
}

void Plround::swapGameTypes(int x, int y)
{
    for (const auto& g : games)
        g->swapGmtps(x, y);
}

void Plround::normalizeGmtp()
{
    for (const auto& g : games)
        g->normalizeGmtp();
}

// ---------------------------------------------------------------- swaps

void Plround::swapPlayers(int x, int y)
{
    for (const auto& g : games) {
        // Both sides are followed separately, so a game between x and y ends with its two numbers
        // exchanged.
        followSwap(g->whitenr, x, y);
        followSwap(g->blacknr, x, y);
    }
    // Absences set aside for a game must follow too, or they would return later under the wrong
    // player.
    eachAbsence([x, y](Absence& ab) { followSwap(ab.playernr, x, y); });
    for (int& b : byes)
        followSwap(b, x, y);
}

void Plround::swapIndividuals(int pl, int x, int y)
{
    for (const auto& g : games)
        g->swapIndividuals(pl, x, y);
    eachAbsence([&](Absence& ab) { ab.swapIndividuals(pl, x, y); });
}

void Plround::removeIndividualGames(int pl, int indnr)
{
    for (const auto& g : games)
        g->removeIndividualGames(pl, indnr);
    eachAbsence([&](Absence& ab) { ab.removeIndividualAbsences(pl, indnr); });
}

void Plround::swapGames(int x, int y)
{
    if (x == y || !validPosition(games, x) || !validPosition(games, y))
        return;
    std::swap(games[size_t(x)], games[size_t(y)]);
    // The records trade places and their indices are set to match. The yieldSlot travels inside
    // the game, so the slots need no change.
    games[size_t(x)]->index = x;
    games[size_t(y)]->index = y;
    comp().markChanged();
}

void Plround::swapAbsences(int x, int y)
{
    if (x == y || !validPosition(absences, x) || !validPosition(absences, y))
        return;
    std::swap(absences[size_t(x)], absences[size_t(y)]);
    absences[size_t(x)]->index = x;
    absences[size_t(y)]->index = y;
    comp().markChanged();
}
