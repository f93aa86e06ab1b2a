// Editing the players of a group: adding, removing, swapping and reordering
// them with every reference that names them, the absences of a player added
// late, counts and report numbers, and the prohibited player pairs.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "competition/generateabsenceform.h"
#include "foundation/arrays.h"
#include "foundation/category.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/indexedlist.h"
#include "foundation/random.h"
#include "foundation/settings.h"
#include "foundation/tools.h"
#include "records/absence.h"
#include "records/board.h"
#include "records/game.h"
#include "records/options_event.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"

#include <algorithm>
#include <numeric>

namespace {

// rmtp of the removal question.
constexpr int RM_TO_ABSENCE = 0;
// Games of the removed player go to an external opponent, which remPlayer creates from his name,
// value and rating before he is erased.
constexpr int RM_TO_EXTERN = 1;
constexpr int RM_SELECT = 2;
// remPlayer has no branch for this value and would still erase the player, so a caller must stop
// when askRemPlayer returns it.
constexpr int RM_CANCEL = 3;

// A matching length with no repeat and no value outside 0 to n-1 leaves room for just one case:
// each number occurs once. For n = 3, {2, 0, 1} passes and {0, 0, 2} fails at its second entry. An
// empty list passes for n = 0.
bool isPermutation(const std::vector<int>& list, int n)
{
    if (int(list.size()) != n)
        return false;
    std::vector<bool> seen(size_t(n), false);
    for (int v : list) {
        // The range tests must come first, because seen is indexed without a check of its own.
        if (v < 0 || v >= n || seen[size_t(v)])
            return false;
        seen[size_t(v)] = true;
    }
    return true;
}

} // namespace

// ---------------------------------------------------------------- adding

int CompGroup::addplayer(bool sort)
{
    // The count before the insertion is the index of the new player, who goes to the end of the
    // list.
    const int idx = nrplayers();
    players.push_back(std::make_unique<Player>(*this, idx));
    // Each order array is first brought to the old player count, so the new player lands exactly
    // at the last position. With 5 players before, the value 5 is stored at position 5, even if an
    // array had a different length.
    for (IntArray* a : { &ranking, &valuerank, &variantrank, &pairingrank, &pairingnr, &namerank, &posdifrank }) {
        a->resize(size_t(idx));
        a->push_back(idx);
    }
    if (sort)
        sortnames();
    return idx;
}

// Only capacity is set aside here. No player is created and no order array changes its length, so
// addplayer still works from the real count.
void CompGroup::reservePlayers(int n)
{
    players.reserve(size_t(n));
    for (IntArray* a : { &ranking, &valuerank, &variantrank, &pairingrank, &pairingnr, &namerank, &posdifrank })
        a->reserve(size_t(n));
}

// The result tells what was done: 0 for no absences, 1 for complete rounds only, 2 for all rounds.
// The reason in rsn goes in as the proposal and may come back changed by the dialog.
int CompGroup::checkAddNewPlayerAbsences(int plnr, int& rsn)
{
    if (nrrounds() == 0 || !comp().autoAddAbsences())
        return 0;
    int mode = 0;
    // With this setting the question is skipped, and the reason the caller passed in rsn is used
    // as it stands.
    if (theSettings && theSettings->alwaysAddNoMemberAbs) {
        mode = theSettings->ANMACompleteOnly ? 1 : 2;
    } else {
        const AbsenceAnswer answer = GenerateAbsenceForm->runAddPlayer(rsn);
        // The reason is taken over before the answer is examined, so rsn can change even when no
        // absence is added.
        rsn = GenerateAbsenceForm->SelectedReason;
        if (answer == AbsenceAnswer::AllRounds)
            mode = 2;
        else if (answer == AbsenceAnswer::CompleteRounds)
            mode = 1;
    }
    if (mode != 0)
        addNewPlayerAbsences(plnr, mode, rsn);
    return mode;
}

void CompGroup::addNewPlayerAbsences(int plnr, int addMode, int rsn)
{
    // Modes other than 1 and 2 add nothing, which includes the 0 that stands for a declined
    // question.
    if (addMode != 1 && addMode != 2)
        return;
    for (const auto& r : rounds) {
        // Mode 1 passes over a round that fails the check for this player, while mode 2 takes
        // rounds without looking at their state.
        if (addMode == 1 && !r->roundok(RoundCheck { 1, 2 }, plnr))
            continue;
        // A reason that is not available in this round, given the planned number of rounds and the
        // FIDE mode, leaves the round without an absence instead of stopping the loop.
        if (!Absence::isAvailable(rsn, r->index, tgtrounds, comp().fideMode))
            continue;
        // addabsence returns the index of the entry it made, and that call is finished before the
        // element is fetched, so the growth of the list does no harm. The reference is used only
        // until the next absence is added.
        Absence& ab = *r->absences[size_t(r->addabsence())];
        ab.playernr = plnr;
        ab.reason = rsn;
        comp().markChanged();
    }
}

// ---------------------------------------------------------------- removing

int CompGroup::askRemPlayer(int idx, int& rmstat)
{
    // This default holds for each path but the choice of a reason, where the dialog's selection
    // replaces it.
    rmstat = ABS_NO_MEMBER;
    const Player* p = player(idx);
    if (!p)
        return RM_CANCEL;
    // Without games there is nothing to hand to an external opponent, so the only question is
    // whether to remove the player at all, and the settings can switch that off.
    if (countgames(idx) == 0) {
        if (!theSettings || !theSettings->warnRemPlayer)
            return RM_TO_ABSENCE;
        // The default answer removes nothing, so that Enter loses no one.
        return DialogForm->runYesNo(formatText(txt(TXT_ASK_DELETE_NAMED), p->displayName()), Answer::No) == Answer::Yes
            ? RM_TO_ABSENCE
            : RM_CANCEL;
    }
    // In FIDE mode a player who has games stays in the group. One without games was already dealt
    // with above.
    if (comp().fideMode) {
        DialogForm->runError(txt(TXT_FIDE_NO_DELETE_PLAYER));
        return RM_CANCEL;
    }
    switch (DialogForm->runRemPlayer(formatText(txt(TXT_PLAYED_GAMES_TO_ABSENCES), p->displayName()), Answer::Cancel)) {
    case Answer::ToExtern:
        return RM_TO_EXTERN;
    case Answer::ToAbsence:
        return RM_TO_ABSENCE;
    case Answer::Select:
        // Cancelling the choice of reason cancels the removal.
        if (GenerateAbsenceForm->runRemovePlayer(rmstat) != AbsenceAnswer::Ok)
            return RM_CANCEL;
        rmstat = GenerateAbsenceForm->SelectedReason;
        return RM_SELECT;
    default:
        return RM_CANCEL;
    }
}

// The order of the steps matters. The external opponent and the rounds need the player under his
// old index, so both come before the erase; the order arrays are repaired afterwards against the
// reduced count. An unknown index changes nothing, yet idx is returned just the same.
int CompGroup::remPlayer(int idx, int rmtp, int rmstat)
{
    const Player* p = player(idx);
    if (!p)
        return idx;
    if (rmtp == RM_TO_EXTERN) {
        // The standings after the last round are computed before the player's value is copied to
        // the external opponent below.
        calcranking(nrrounds() - 1, {}, comp().mainorder, -1);
        Competition& c = competition();
        ExtOpp& e = *c.extOpponents[size_t(c.addExtOpponent())];
        e.name = c.useSortnameForPlRem ? p->sortName() : p->displayName();
        e.value = p->value;
        e.rating = p->initrating;
        e.extScoreType = 1;
        e.countAsGame = true;
        e.countAsPlay = true;
        e.adjColorBalance = true;
    }
    // Each round replaces or drops its references while idx still means this player. After the
    // erase the same number would mean his successor.
    for (const auto& r : rounds)
        r->remPlayer(idx, rmtp, rmstat);
    remProhibitedPlayer(idx);

    // The pairing number is copied now because the erase destroys the player that p points to.
    const int pn = p->pairingnr;
    players.erase(players.begin() + idx);
    renumberFrom(players, size_t(idx));
    // Pairing numbers close the gap so that they stay consecutive. If number 3 leaves, 4 and 5
    // become 3 and 4, and lower numbers stay.
    for (const auto& q : players)
        if (q->pairingnr > pn)
            --q->pairingnr;
    remPlayerFromOrders(idx);

    // The history rows of the last standings belong to the players listed
    // then; the next standings fill them again.
    for (auto* t : { &plpos, &plorgpos, &plbal })
        t->clear();
    for (auto* t : { &plperc, &plscr, &plbhlz, &plsb, &plbhlzscr })
        t->clear();
    plival.clear();

    sortnames();
    // The competition lost a player and may have gained an external opponent.
    competition().markChanged();
    return idx;
}

// An order array that was a permutation stays one, so that no position ever
// names a player who is gone or none at all; each player's own position field
// follows his array.
void CompGroup::remPlayerFromOrders(int idx)
{
    // The player is already gone from the list, so this is the new count. Removing index 1 from
    // {2, 0, 3, 1} first gives {2, 0, 3}, and lowering the values above 1 then gives {1, 0, 2}.
    const int n = nrplayers();
    struct Order
    {
        IntArray* list;
        int Player::*field;
    };
    const Order orders[] = {
        { &ranking, &Player::rank },
        { &valuerank, &Player::valuerank },
        { &variantrank, &Player::variantrank },
        { &pairingrank, &Player::pairingrank },
        { &pairingnr, nullptr }, // the players' pairing numbers are the master copy
        { &namerank, &Player::nrank },
        { &posdifrank, &Player::posdifrank },
    };
    for (const Order& o : orders) {
        IntArray& a = *o.list;
        auto it = std::find(a.begin(), a.end(), idx);
        if (it != a.end())
            a.erase(it);
        for (int& v : a)
            if (v > idx)
                --v;
        // An array that did not hold the player, or had another length, is still brought to the
        // new count. It may then be no permutation, which the next test finds out.
        a.resize(size_t(n));
        // The check also guards the indexing below. If it fails, the players keep the position
        // fields they had.
        if (o.field && isPermutation(a, n))
            for (int i = 0; i < n; ++i)
                (*players[size_t(a[size_t(i)])]).*o.field = i;
    }
}

void CompGroup::remProhibitedPlayer(int idx)
{
    // Running from the end keeps the indices still to be visited valid when a pair is removed. A
    // pair naming the player goes, and others follow the renumbering: without player 2, the pair
    // (1, 4) becomes (1, 3).
    for (int i = nrPlayerProhibiteds() - 1; i >= 0; --i) {
        PlayerProhibited& pp = *playerProhibiteds[size_t(i)];
        if (pp.player1 == idx || pp.player2 == idx) {
            // This destroys the pair that pp refers to, so the loop must go on without touching it
            // again.
            remPlayerProhibited(i);
            continue;
        }
        if (pp.player1 > idx)
            --pp.player1;
        if (pp.player2 > idx)
            --pp.player2;
    }
}

// ---------------------------------------------------------------- moving

void CompGroup::exchangePlayers(int x, int y)
{
    // Both indices are used unchecked here; swapPlayers tests them first. The index fields must be
    // reset to the new places, since references elsewhere are plain numbers.
    std::swap(players[size_t(x)], players[size_t(y)]);
    players[size_t(x)]->index = x;
    players[size_t(y)]->index = y;
    for (const auto& r : rounds)
        r->swapPlayers(x, y);
    swapProhibitedPlayers(x, y);
    // The players take their positions with them; the arrays follow.
    for (IntArray* a : { &ranking, &valuerank, &variantrank, &pairingrank, &pairingnr, &namerank, &posdifrank })
        for (int& v : *a)
            followSwap(v, x, y);
}

void CompGroup::swapProhibitedPlayers(int x, int y)
{
    for (const auto& pp : playerProhibiteds) {
        followSwap(pp->player1, x, y);
        followSwap(pp->player2, x, y);
    }
}

void CompGroup::swapPlayers(int x, int y, bool sortnm)
{
    // An exchange with himself or with a player who does not exist ends here, so the competition
    // is not marked as changed for nothing.
    if (x == y || !player(x) || !player(y))
        return;
    exchangePlayers(x, y);
    if (sortnm)
        sortnames();
    comp().markChanged();
}

void CompGroup::shufflePlayers()
{
    // The swaps run on a list of positions, and the players then move once.
    std::vector<int> at(players.size()); // at[j]: the player now to stand at j
    std::iota(at.begin(), at.end(), 0);
    // Position i draws from the places 0 to i, itself included, so no order is favoured as long as
    // the draws are uniform. Leaving out r == i would make some orders impossible. Position 0 has
    // no choice left and needs no draw.
    for (int i = nrplayers() - 1; i >= 1; --i) {
        const int r = theRandom().uniformInt(0, i);
        if (r != i)
            std::swap(at[size_t(r)], at[size_t(i)]);
    }
    // No permutation check is needed, because the list began as 0 to n-1 and has only had entries
    // exchanged.
    movePlayers(at);
    sortnames();
    comp().markChanged();
}

void CompGroup::addToRatings(int amount)
{
    if (amount == 0)
        return;
    for (const auto& p : players) {
        // A rating of zero stays zero, so an unrated player does not become a rated one. With an
        // amount of 50, 1800 becomes 1850 and 0 remains 0.
        if (p->initrating == 0)
            continue;
        p->initrating += amount;
        comp().markChanged();
    }
}

void CompGroup::setCategoryAbsences(int rd, int category, int reason)
{
    Plround* r = round(rd);
    if (!r)
        return;
    const CategoryOwner& owner = comp().categoryOwner();
    // An absence whose player cannot be found counts as outside the category and is therefore
    // kept.
    const auto inCategory = [&](const Player* p) { return p && p->catList.isIncludedByCat(owner, category); };
    // Old absences of the category are removed before new ones are added, so a player does not end
    // up with two. The loop runs backwards because each removal shifts the entries behind it.
    for (int i = r->nrabsences() - 1; i >= 0; --i)
        if (inCategory(r->absences[size_t(i)]->player()))
            r->remabsence(i);
    for (const auto& p : players) {
        if (!inCategory(p.get()))
            continue;
        Absence& ab = *r->absences[size_t(r->addabsence())];
        ab.playernr = p->index;
        ab.reason = reason;
    }
    // The round's absences of the category are set anew, even where that
    // left them as they were.
    comp().markChanged();
}

void CompGroup::sortPlayersToList(const std::vector<int>& list)
{
    // Entry j of the list is the present index of the player who is to stand at j. A list that is
    // no permutation is ignored, since movePlayers would lose players with it.
    if (!isPermutation(list, nrplayers()))
        return;
    // The players' order is their numbering in every game and absence: a
    // new order must be saved, an unchanged one must not ask to be.
    for (int j = 0; j < nrplayers(); ++j)
        if (list[size_t(j)] != j) {
            comp().markChanged();
            break;
        }
    movePlayers(list);
    sortnames();
}

// Each exchange of two players would walk every round; a whole reordering
// renumbers every reference once instead, to the same result.
void CompGroup::movePlayers(const std::vector<int>& at)
{
    // The argument must be a permutation: a repeated index would move the same pointer twice and
    // leave an empty one to be dereferenced.
    const int n = nrplayers();
    std::vector<int> to(players.size()); // to[old index]: new index
    // The references need the inverse of the list. For at = {2, 0, 1}, to becomes {1, 2, 0}: old
    // player 2 now stands at 0, so to[2] is 0.
    for (int j = 0; j < n; ++j)
        to[size_t(at[size_t(j)])] = j;
    // Values outside the player range, such as a negative number for no player, pass through
    // unchanged.
    auto renumber = [&](int& v) {
        if (v >= 0 && v < n)
            v = to[size_t(v)];
    };
    std::vector<std::unique_ptr<Player>> moved(players.size());
    for (int j = 0; j < n; ++j) {
        moved[size_t(j)] = std::move(players[size_t(at[size_t(j)])]);
        moved[size_t(j)]->index = j;
    }
    players.swap(moved);
    // Each stored number must go through renumber exactly once; a second pass would treat a new
    // index as an old one.
    for (const auto& r : rounds) {
        for (const auto& gm : r->games) {
            renumber(gm->whitenr);
            renumber(gm->blacknr);
        }
        for (const auto& ab : r->absences)
            renumber(ab->playernr);
        for (int& b : r->byes)
            renumber(b);
    }
    for (const auto& pp : playerProhibiteds) {
        renumber(pp->player1);
        renumber(pp->player2);
    }
    for (IntArray* a : { &ranking, &valuerank, &variantrank, &pairingrank, &pairingnr, &namerank, &posdifrank })
        for (int& v : *a)
            renumber(v);
}

// The pairingnr array serves as the pool of players not yet drawn, and the numbers are given out
// from the highest down. With 3 players and a first draw of 0, player 0 gets number 2 and the pool
// becomes {2, 1}. The result is what the players' own pairingnr fields hold.
void CompGroup::shufflePairingNumbers()
{
    const int n = nrplayers();
    pairingnr.resize(size_t(n));
    std::iota(pairingnr.begin(), pairingnr.end(), 0);
    for (int k = n - 1; k >= 0; --k) {
        const int r = theRandom().uniformInt(0, k);
        players[size_t(pairingnr[size_t(r)])]->pairingnr = k;
        pairingnr[size_t(r)] = pairingnr[size_t(k)];
    }
}

// ---------------------------------------------------------------- lookups and counts

Rated* CompGroup::findPlayer(
    const std::string& first, const std::string& last, const std::string& id, bool withInd, const Rated* exp) const
{
    // The first match in player order wins, and a player is tested before his individuals. The
    // returned pointer still belongs to the group, so it lasts only as long as that player does.
    for (const auto& p : players) {
        if (p.get() == exp)
            continue;
        if (p->lookslike(first, last, id))
            return p.get();
        if (withInd)
            for (const auto& m : p->individuals)
                if (m.get() != exp && m->lookslike(first, last, id))
                    return m.get();
    }
    return nullptr;
}

void CompGroup::calcPlayerStartRatings()
{
    if (!comp().isIndividualsTournament())
        return;
    for (const auto& p : players)
        p->calcStartRating();
    comp().markChanged();
}

// askRemPlayer relies on a zero here to remove a player without asking what becomes of his games.
int CompGroup::countgames(int playernr) const
{
    int n = 0;
    for (const auto& r : rounds)
        n += r->countgames(playernr);
    return n;
}

int CompGroup::countIndividualGames(int playernr, int indnr) const
{
    int n = 0;
    for (const auto& r : rounds)
        for (const auto& g : r->games)
            n += g->countIndividualGames(playernr, indnr);
    return n;
}

// Translates a place in a displayed order to a player index. Orders 13 and 14 read 3 and 4 from
// the end: with 10 players, place 0 reads entry 9. An unlisted order returns the place itself,
// without a range check.
int CompGroup::getPlayerPos(int order, int pos) const
{
    const bool keizer = comp().pairingsyst == SYSTEM_KEIZER;
    const IntArray* a = nullptr;
    int at = pos;
    switch (order) {
    case 2:
        a = &namerank;
        break;
    case 3:
        a = &ranking;
        break;
    case 4:
        a = keizer ? &variantrank : &ranking;
        break;
    case 13:
        a = &ranking;
        at = nrplayers() - 1 - pos;
        break;
    case 14:
        a = keizer ? &variantrank : &ranking;
        at = nrplayers() - 1 - pos;
        break;
    default:
        return pos;
    }
    // A place beyond the array gives -1, which covers an empty order as well.
    return at >= 0 && at < int(a->size()) ? (*a)[size_t(at)] : -1;
}

int CompGroup::countRatedPlayers() const
{
    int n = 0;
    // In a tournament of individuals the members are counted in place of the teams, not in
    // addition to them.
    const bool members = comp().isIndividualsTournament();
    for (const auto& p : players) {
        if (!members) {
            n += p->startRating() != 0;
            continue;
        }
        for (const auto& m : p->individuals)
            n += m->startRating() != 0;
    }
    return n;
}

int CompGroup::countImages(bool withInd) const
{
    int n = 0;
    const bool members = withInd && comp().isIndividualsTournament();
    for (const auto& p : players) {
        n += p->pict.size() > 0;
        if (members)
            for (const auto& m : p->individuals)
                n += m->pict.size() > 0;
    }
    return n;
}

// The returned count lets the caller work out the first free number after this group.
int CompGroup::assignGroupReportNumbers(int start)
{
    for (const auto& p : players)
        p->reportIndex = start + p->index;
    return nrplayers();
}

int CompGroup::assignIndividualNumbers(int start)
{
    int n = 0;
    // One counter runs on across the teams. From start 100, teams of 2 and 3 members get 100 to
    // 104, and the result is 5.
    for (const auto& p : players)
        for (const auto& m : p->individuals)
            m->reportIndex = start + n++;
    return n;
}

int CompGroup::teamsize(int idx) const
{
    return int(std::count_if(players.begin(), players.end(), [&](const auto& p) { return p->team == idx; }));
}

// ---------------------------------------------------------------- prohibited pairs

int CompGroup::addPlayerProhibited()
{
    const int n = nrPlayerProhibiteds();
    playerProhibiteds.push_back(std::make_unique<PlayerProhibited>(n));
    return n;
}

int CompGroup::remPlayerProhibited(int idx)
{
    if (idx < 0 || idx >= nrPlayerProhibiteds())
        return -1;
    removeEntry(playerProhibiteds, idx);
    return idx;
}

void CompGroup::swapPlayerProhibiteds(int x, int y)
{
    exchangeEntries(playerProhibiteds, x, y);
}

int CompGroup::findPlayerProhibited(const PlayerProhibited& p) const
{
    // The search starts at the end, so of several equal pairs the one added last is found.
    for (int i = nrPlayerProhibiteds() - 1; i >= 0; --i)
        if (playerProhibiteds[size_t(i)]->samePair(p))
            return i;
    return -1;
}

bool CompGroup::isProhibited(int a, int b) const
{
    const Player* pa = player(a);
    const Player* pb = player(b);
    if (!pa || !pb)
        return false;
    // Prohibitions have two sides but no direction, so each test is tried with the players both
    // ways round, stopping at the first that fits.
    auto either = [](auto same) { return same(true) || same(false); };
    for (const auto& pp : playerProhibiteds)
        if ((pp->player1 == a && pp->player2 == b) || (pp->player1 == b && pp->player2 == a))
            return true;
    const Competition& c = competition();
    for (const auto& tp : c.teamProhibiteds)
        if (either([&](bool fwd) {
                const Player& x = fwd ? *pa : *pb;
                const Player& y = fwd ? *pb : *pa;
                return x.team == tp->team1 && y.team == tp->team2;
            }))
            return true;
    for (const auto& cp : c.categoryProhibiteds)
        if (either([&](bool fwd) {
                const Player& x = fwd ? *pa : *pb;
                const Player& y = fwd ? *pb : *pa;
                return x.catList.isIncludedByCat(c.categoryOwner(), cp->category1)
                    && y.catList.isIncludedByCat(c.categoryOwner(), cp->category2);
            }))
            return true;
    // An entry that is not valid is passed over before its country codes are compared.
    for (const auto& cp : c.countryProhibiteds)
        if (cp->valid() && either([&](bool fwd) {
                const Player& x = fwd ? *pa : *pb;
                const Player& y = fwd ? *pb : *pa;
                return theTools.cmp(x.countrycode, cp->country1) == 0 && theTools.cmp(y.countrycode, cp->country2) == 0;
            }))
            return true;
    return false;
}
