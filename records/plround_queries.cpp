// The read-only questions the rest of the program asks of one round, and the
// round-wide operations built on the records alone.

#include "foundation/enumtables.h"
#include "records/absence.h"
#include "records/board.h"
#include "records/columntext.h"
#include "records/competitionview.h"
#include "records/game.h"
#include "records/groupbase.h"
#include "records/options_event.h"
#include "records/player.h"
#include "records/plround.h"

#include <algorithm>

namespace {

// The first two are values of a game's gametype, the next three are values of an absence's reason,
// and the last is the result playerResult gives when no game supplies one.
constexpr int kFixed = 0;
constexpr int kFreeGame = 1;
constexpr int kPairingBye = 5;
constexpr int kPairingByeFixed = 6;
constexpr int kEmptyReason = 28;
constexpr int kNotApplicable = 29;

// An empty set contains nothing: getPlayerAbsence then skips no reason, while calcAbsAmount and
// calcGameAmount count 0.
bool inSet(std::initializer_list<int> set, int v)
{
    return std::find(set.begin(), set.end(), v) != set.end();
}

} // namespace

// ---------------------------------------------------------------- lookups

bool Plround::hasPlayer(int playernr, bool chkfree, const void* exception) const
{
    // An absence counts whatever its reason. The exception is compared by address alone, so it may
    // be a game or an absence, and null leaves nothing out.
    for (const auto& ab : absences)
        if (ab.get() != exception && ab->playernr == playernr)
            return true;
    for (const auto& g : games) {
        // A free game is passed over unless chkfree is set, so a caller can ask about the games
        // that are not free.
        if (g.get() == exception || (g->gametype == kFreeGame && !chkfree))
            continue;
        if (g->whitenr == playernr || g->blacknr == playernr)
            return true;
    }
    return false;
}

bool Plround::hasPlayers(int x, int y) const
{
    return std::any_of(games.begin(), games.end(), [x, y](const auto& g) { return g->hasPlayers(x, y); });
}

int Plround::opponent(int playernr) const
{
    // The count is dropped here, so -1 stands both for no game and for more than one.
    int cnt = 0;
    const Game* g = getPlayerGame(playernr, cnt);
    if (!g)
        return -1;
    return g->whitenr == playernr ? g->blacknr : g->whitenr;
}

// Gives a game only when the player has exactly one in this round. With two or more the result is
// null as well, and cnt tells the caller which case it was. The count starts at 0 whatever the
// caller passed in.
Game* Plround::getPlayerGame(int playernr, int& cnt) const
{
    cnt = 0;
    Game* found = nullptr;
    for (const auto& g : games)
        if (g->whitenr == playernr || g->blacknr == playernr) {
            ++cnt;
            found = g.get();
        }
    return cnt == 1 ? found : nullptr;
}

// The reasons are the ones to ignore, the reverse of calcAbsAmount, where they are the ones to
// count. As with games, two matching absences give null rather than the first of them.
Absence* Plround::getPlayerAbsence(int playernr, std::initializer_list<int> reasons) const
{
    Absence* found = nullptr;
    int cnt = 0;
    for (const auto& ab : absences)
        if (ab->playernr == playernr && !inSet(reasons, ab->reason)) {
            ++cnt;
            found = ab.get();
        }
    return cnt == 1 ? found : nullptr;
}

int Plround::playerResult(int playernr) const
{
    // Absences are not consulted. If the player is in several games, the last one in the list
    // decides.
    int res = kNotApplicable;
    for (const auto& g : games) {
        if (g->whitenr == playernr)
            res = g->whiteResult();
        else if (g->blacknr == playernr)
            res = g->blackResult();
    }
    return res;
}

double Plround::playerBareScore(int playernr, const CompScores& cs, int nrabs) const
{
    const Rated* rt = group().player(playernr);
    if (!rt)
        return 0;
    // Every record is asked, without a check here that the player is in it; games and absences are
    // added into one sum.
    double s = 0;
    for (const auto& g : games)
        s += g->playerBareScore(rt, cs);
    for (const auto& ab : absences)
        s += ab->playerBareScore(rt, cs, nrabs);
    return s;
}

std::string Plround::individualResultText(int playernr, int indnr) const
{
    std::string text;
    for (const auto& g : games) {
        // The player's colour in the match picks the side of each board on which indnr is looked
        // for, so the same number on the opponent's side is not matched. Several hits are joined
        // without a separator.
        const bool white = g->whitenr == playernr;
        const bool black = g->blacknr == playernr;
        if (!white && !black)
            continue;
        for (const auto& b : g->boards) {
            if (white && b->whitenr == indnr)
                text += columntext::entry(TXT_BOARDSCORE, b->whiteResult());
            else if (black && b->blacknr == indnr)
                text += columntext::entry(TXT_BOARDSCORE, b->blackResult());
        }
    }
    return text;
}

int Plround::getAmstPlayer(int pool, int idx) const
{
    if (comp().pairingsyst != SYSTEM_AMSTERDAM)
        return -1;
    // A place in a pool may be held by a bye instead of a game, so the byes are searched first and
    // then both sides of the pool's games. An unoccupied place gives -1.
    for (const auto& ab : absences)
        if ((ab->reason == kPairingBye || ab->reason == kPairingByeFixed) && ab->pool == pool && ab->absidx == idx)
            return ab->playernr;
    for (const auto& g : games) {
        if (g->pool != pool)
            continue;
        if (g->whiteidx == idx)
            return g->whitenr;
        if (g->blackidx == idx)
            return g->blacknr;
    }
    return -1;
}

int Plround::calcAbsAmount(std::initializer_list<int> reasons) const
{
    return int(std::count_if(
        absences.begin(), absences.end(), [reasons](const auto& ab) { return inSet(reasons, ab->reason); }));
}

int Plround::calcGameAmount(std::initializer_list<int> results) const
{
    return int(
        std::count_if(games.begin(), games.end(), [results](const auto& g) { return inSet(results, g->reslt); }));
}

int Plround::countBoards() const
{
    // Outside an individuals tournament each game counts as one board.
    if (!comp().isIndividualsTournament())
        return nrgames();
    int n = 0;
    for (const auto& g : games)
        n += g->nrBoards();
    return n;
}

Board* Plround::getBoardIndex(int bonr) const
{
    if (bonr < 0)
        return nullptr;
    for (const auto& g : games) {
        if (bonr < g->nrBoards())
            return g->boards[size_t(bonr)].get();
        // bonr runs on over all games, so the boards of each game passed are taken off. With two
        // games of 4 boards, bonr 5 fails 5 < 4, becomes 1 and finds the second board of the
        // second game.
        bonr -= g->nrBoards();
    }
    return nullptr;
}

Duel* Plround::getGameByGameID(int64_t PGameID) const
{
    // Id 0 means "not assigned yet": many records hold it, none is meant.
    if (PGameID == 0)
        return nullptr;
    // Games and boards draw their ids from the same source, as resetGameIDs shows, so one search
    // covers both. Each game is tried before its own boards.
    for (const auto& g : games) {
        if (g->GameID == PGameID)
            return g.get();
        for (const auto& b : g->boards)
            if (b->GameID == PGameID)
                return b.get();
    }
    return nullptr;
}

// ---------------------------------------------------------------- round-wide operations

void Plround::resetGameIDs()
{
    CompetitionView& c = comp();
    for (const auto& g : games) {
        g->GameID = c.getNewGameID();
        for (const auto& b : g->boards)
            b->GameID = c.getNewGameID();
    }
}

void Plround::remfree()
{
    // The taken records are owned by this local and are destroyed with it on return, which is what
    // removes them for good. The competition is marked changed only if something was taken.
    const FreeRecords taken = takeFree();
    if (!taken.games.empty() || !taken.absences.empty())
        comp().markChanged();
}

// Defaulted here, where Game and Absence are complete types, because destroying the owning
// pointers needs their full definitions.
Plround::FreeRecords::FreeRecords() = default;
Plround::FreeRecords::~FreeRecords() = default;
Plround::FreeRecords::FreeRecords(FreeRecords&&) noexcept = default;
Plround::FreeRecords& Plround::FreeRecords::operator=(FreeRecords&&) noexcept = default;

namespace {

// Moves every record that `take` picks out of v, renumbering the rest.
template <class T, class Pred>
std::vector<std::pair<int, std::unique_ptr<T>>> takeRecords(std::vector<std::unique_ptr<T>>& v, Pred take)
{
    // Each taken record is paired with its position before the removal, in ascending order. Taking
    // B and D from A B C D gives (1, B) and (3, D), and leaves A and C with index 0 and 1.
    std::vector<std::pair<int, std::unique_ptr<T>>> out;
    std::vector<std::unique_ptr<T>> rest;
    for (size_t i = 0; i < v.size(); ++i) {
        if (take(*v[i]))
            out.emplace_back(int(i), std::move(v[i]));
        else
            rest.push_back(std::move(v[i]));
    }
    v = std::move(rest);
    for (size_t i = 0; i < v.size(); ++i)
        v[i]->index = int(i);
    return out;
}

// Drops what was added past `kept`, then puts the taken records back at
// their former positions (ascending, so each lands where it was).
template <class T>
void restoreRecords(
    std::vector<std::unique_ptr<T>>& v, int kept, std::vector<std::pair<int, std::unique_ptr<T>>>& taken)
{
    // This relies on additions having been made at the end: the first kept records are taken to be
    // those that stayed behind.
    if (int(v.size()) > kept)
        v.resize(size_t(std::max(kept, 0)));
    // Ascending order makes each position valid again in turn: A C takes B at 1 to become A B C,
    // then D at 3. A position past the end is cut back to the end, so a shortened list does not
    // break the insert.
    for (auto& [pos, rec] : taken)
        v.insert(v.begin() + std::min<std::ptrdiff_t>(pos, std::ptrdiff_t(v.size())), std::move(rec));
    taken.clear();
    for (size_t i = 0; i < v.size(); ++i)
        v[i]->index = int(i);
}

} // namespace

Plround::FreeRecords Plround::takeFree()
{
    FreeRecords kept;
    // The bye information is copied, not moved, so the round keeps its own until putBackFree or
    // clearByeInfo replaces it.
    kept.byes = byes;
    kept.games = takeRecords(games, [](const Game& g) { return g.gametype == kFreeGame; });
    kept.absences
        = takeRecords(absences, [](const Absence& a) { return a.reason == kPairingBye || a.reason == kEmptyReason; });
    // Both counts are taken before any yielded absence is given back. putBackFree relies on that:
    // it removes those absences again before it cuts the lists to these counts.
    kept.keptGames = nrgames();
    kept.keptAbsences = nrabsences();
    // The absences the taken forfeits stood for count again: pairing the
    // round again sees them as entered. Taken after the pairing byes, they
    // stay whatever their reason.
    for (auto& [pos, g] : kept.games) {
        // The pairs are noted while the game still lists its yielded absences. The raw pointers
        // own nothing; putBackFree uses them to find the records again.
        for (const auto& a : yieldedAbsences(*g))
            kept.givenBack.emplace_back(g.get(), a.get());
        giveBackAbsences(*g);
    }
    return kept;
}

void Plround::putBackFree(FreeRecords&& kept)
{
    // This must come before restoreRecords, which would otherwise count the given-back absences
    // among the additions and destroy them. With 7 kept, 1 given back and 2 added, the list of 10
    // first drops to 9 and is then cut to 7.
    for (auto& [g, given] : kept.givenBack) {
        const auto at = std::find_if(
            absences.begin(), absences.end(), [given = given](const auto& a) { return a.get() == given; });
        // An absence that has left the list since is simply not put back.
        if (at == absences.end())
            continue;
        // The index becomes the absence's place within the game's slot, so it is set before the
        // push changes the size.
        auto& slot = yieldSlotOf(*g);
        (*at)->index = int(slot.size());
        slot.push_back(std::move(*at));
        // Erases the emptied pointer. The absences behind it move up, and restoreRecords renumbers
        // them below.
        absences.erase(at);
    }
    kept.givenBack.clear();
    restoreRecords(games, kept.keptGames, kept.games);
    restoreRecords(absences, kept.keptAbsences, kept.absences);
    byes = std::move(kept.byes);
}

void Plround::clearByeInfo()
{
    byes.clear();
}

void Plround::considerFillBoards()
{
    for (const auto& g : games)
        g->considerFillBoards();
    for (const auto& a : absences)
        a->considerFillBoards();
}

int Plround::getAvail(std::vector<bool>& avail) const
{
    const int n = group().nrplayers();
    // Everyone starts as available and is then struck off for an absence or a fixed game. avail is
    // indexed by player number and loses its former contents.
    avail.assign(size_t(n), true);
    int count = n;
    // Ignores numbers outside the group and strikes each player off once. With 10 players, an
    // absence of player 3 and a fixed game between 3 and 7, the count becomes 8, not 7.
    const auto drop = [&avail, &count, n](int pl) {
        if (pl >= 0 && pl < n && avail[size_t(pl)]) {
            avail[size_t(pl)] = false;
            --count;
        }
    };
    // The two reasons skipped are the ones takeFree removes, so a bye from a pairing that can be
    // redone does not make its player unavailable. A fixed pairing bye does.
    for (const auto& ab : absences)
        if (ab->reason != kPairingBye && ab->reason != kEmptyReason)
            drop(ab->playernr);
    for (const auto& g : games)
        if (g->gametype == kFixed) {
            drop(g->whitenr);
            drop(g->blacknr);
        }
    return count;
}

int Plround::countAvailability() const
{
    std::vector<bool> scratch;
    return getAvail(scratch);
}

// ---------------------------------------------------------------- listed games

namespace {

bool listed(const Game& g, bool unfinishedOnly)
{
    return !unfinishedOnly || !g.isFinished();
}

} // namespace

int Plround::listedGameCount() const
{
    const bool only = comp().showUnfinishedGamesOnly;
    return int(std::count_if(games.begin(), games.end(), [only](const auto& g) { return listed(*g, only); }));
}

Game* Plround::listedGame(int idx) const
{
    const bool only = comp().showUnfinishedGamesOnly;
    if (idx < 0)
        return nullptr;
    // The short circuit lowers idx only for listed games. With a finished game followed by two
    // open ones and only unfinished games shown, idx 1 passes the first game untouched, drops to 0
    // at the second and returns the third.
    for (const auto& g : games)
        if (listed(*g, only) && idx-- == 0)
            return g.get();
    return nullptr;
}

int Plround::listIdx(int idx) const
{
    if (idx < 0 || idx >= nrgames())
        return -1;
    if (!comp().showUnfinishedGamesOnly)
        return idx;
    // The row of a game is the number of listed games before it. A game that is itself hidden thus
    // maps to the next listed one: with open, finished, open, idx 1 gives row 1, the third game.
    int before = 0;
    for (int i = 0; i < idx; ++i)
        if (listed(*games[size_t(i)], true))
            ++before;
    // A hidden game with no listed game after it falls back to the last row; if nothing is listed
    // the result is -1.
    return std::min(before, listedGameCount() - 1);
}

// ---------------------------------------------------------------- over the games

int Plround::countIndividualGames(int playernr, int indnr) const
{
    int n = 0;
    for (const auto& g : games)
        n += g->countIndividualGames(playernr, indnr);
    return n;
}

int Plround::countMoveLists() const
{
    int n = 0;
    for (const auto& g : games)
        n += g->countMoveLists();
    return n;
}

void Plround::simResult()
{
    for (const auto& g : games)
        g->simResult();
    // Marked once after the loop, and also when the round has no games.
    comp().markChanged();
}

void Plround::clearResult()
{
    for (const auto& g : games)
        g->clearResult();
    comp().markChanged();
}
