/*
 * Repairs a group after it was read or imported and passes changes to team members and minor
 * scores on to its rounds. validateIndices works from the rounds through the prohibited pairs and
 * pairing numbers to the selections, dropping or correcting what names nothing. initRanksAfterOpen
 * belongs after it, because the array it rebuilds from the pairing numbers is complete only when
 * they form a permutation.
 */
#include "competition/compgroup.h"

#include "competition/competition.h"
#include "foundation/defaulttexts.h"
#include "foundation/indexedlist.h"
#include "foundation/logfile.h"
#include "foundation/qsort.h"
#include "foundation/random.h"
#include "foundation/tools.h"
#include "records/absence.h"
#include "records/competitionview.h"
#include "records/game.h"
#include "records/plround.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <numeric>

namespace {

void logRepair(const std::string& text)
{
    if (theLogFile)
        theLogFile->log(LOG_XML, text);
}

// An index as the number shown (from 1), also for the largest index a file holds.
int64_t shown(int idx)
{
    // Widened before the addition: the largest int gives 2147483648 instead of overflowing, and -1
    // shows as 0.
    return int64_t(idx) + 1;
}

} // namespace

CompGroup::CompGroup(Competition& comp, int idx)
    : GroupBase(comp, idx)
{
    altseed = theRandom().uniformInt(0, 1);
}

CompGroup::~CompGroup() = default;

Competition& CompGroup::competition() const
{
    // The constructor takes only a Competition.
    return static_cast<Competition&>(comp());
}

// ---------------------------------------------------------------- repairs

int CompGroup::validateIndices()
{
    int repairs = 0;
    for (const auto& r : rounds)
        repairs += r->validateIndices();

    // From last to first, so an erase moves only pairs already checked and the number logged is
    // the pair's position before any removal.
    for (int i = nrPlayerProhibiteds() - 1; i >= 0; --i) {
        const PlayerProhibited& p = *playerProhibiteds[size_t(i)];
        // -1 is a side not filled in; a pair with such a side is kept.
        auto valid = [&](int pl) { return pl == -1 || player(pl) != nullptr; };
        if (!valid(p.player1) || !valid(p.player2)) {
            logRepair(formatText("Group %d: prohibited pair %d names players %d and %d, not both players of the "
                                 "group; pair removed",
                index + 1, i + 1, shown(p.player1), shown(p.player2)));
            playerProhibiteds.erase(playerProhibiteds.begin() + i);
            ++repairs;
        }
    }
    renumberFrom(playerProhibiteds);
    // A selection past the new end is cleared without a log line and does not count as a repair.
    if (actPlayerProhibited >= nrPlayerProhibiteds())
        actPlayerProhibited = -1;

    repairs += validatePairingNumbers();

    if (actplayer < -1 || actplayer >= nrplayers()) {
        logRepair(
            formatText("Group %d: selected player %d does not exist; selection cleared", index + 1, shown(actplayer)));
        actplayer = -1;
        ++repairs;
    }
    if (actRound < -1 || actRound >= nrrounds()) {
        logRepair(
            formatText("Group %d: selected round %d does not exist; selection cleared", index + 1, shown(actRound)));
        actRound = -1;
        ++repairs;
    }
    return repairs;
}

// Pairing numbers must be a permutation of the player positions: the pairing
// and the pairingnr array index by them. Numbers that are out of range or
// already taken (by an earlier player) get the free numbers in increasing
// order, the players in index order.
int CompGroup::validatePairingNumbers()
{
    const int n = nrplayers();
    std::vector<bool> taken(size_t(n), false);
    std::vector<Player*> broken;
    // The first pass settles who keeps a number, the second hands out the rest. With four players
    // numbered 2, 2, 7, 0, the first and last keep theirs; the second player gets 1 and the third
    // gets 3.
    for (const auto& p : players) {
        if (p->pairingnr >= 0 && p->pairingnr < n && !taken[size_t(p->pairingnr)])
            taken[size_t(p->pairingnr)] = true;
        else
            broken.push_back(p.get());
    }
    int next = 0;
    for (Player* p : broken) {
        // Needs no bound: there are as many free numbers as broken players, so one is found below
        // n. next need not go back, since everything before it is taken.
        while (taken[size_t(next)])
            ++next;
        logRepair(formatText("Group %d: player %d has pairing number %d, out of range or taken; given %d", index + 1,
            shown(p->index), shown(p->pairingnr), shown(next)));
        p->pairingnr = next;
        taken[size_t(next)] = true;
    }
    return int(broken.size());
}

void CompGroup::initRanksAfterOpen()
{
    const size_t n = size_t(nrplayers());
    // The arrays must have their length before the two calls below, which fill namerank and
    // pairingnr; the others are only sized here.
    for (IntArray* a : { &ranking, &valuerank, &variantrank, &pairingrank, &pairingnr, &namerank, &posdifrank })
        a->resize(n);
    sortnames();
    rebuildPairingNr();
}

void CompGroup::removeInvalidStuff()
{
    for (const auto& r : rounds) {
        for (int i = r->nrgames() - 1; i >= 0; --i) {
            const Game& g = *r->games[size_t(i)];
            // One side out of range is enough to drop the whole game. Only the upper bound is
            // tested, so a negative index stays. g must not be used after remgame.
            if (g.whitenr >= nrplayers() || g.blacknr >= nrplayers())
                r->remgame(i);
        }
        for (int i = r->nrabsences() - 1; i >= 0; --i)
            if (r->absences[size_t(i)]->playernr >= nrplayers())
                r->remabsence(i);
    }
}

void CompGroup::fixMinorScores()
{
    if (!comp().useIndividuals || !comp().useminor)
        return;
    for (const auto& r : rounds)
        r->fixMinorScores();
}

void CompGroup::fixAltSeed()
{
    // Only the first round with games decides; its first game with white 0 and black 4 gives 1.
    for (const auto& r : rounds)
        if (r->hasGames()) {
            const Game& g = *r->games.front();
            altseed = g.whitenr < g.blacknr ? 1 : 0;
            return;
        }
}

// ---------------------------------------------------------------- GroupBase

void CompGroup::removeIndividualGames(int playernr, int indnr)
{
    for (const auto& r : rounds)
        r->removeIndividualGames(playernr, indnr);
}

void CompGroup::swapIndividuals(int pl, int x, int y)
{
    for (const auto& r : rounds)
        r->swapIndividuals(pl, x, y);
}

int CompGroup::gamesPerPool(int poolSize) const
{
    // Everyone meets everyone once; with an odd size one player sits out each round, so 5 players
    // give 5 * 2 = 10 games. The product is formed in 64 bits because 100000 players would give
    // 4999950000, which the clamp turns into INT_MAX.
    const int64_t games = int64_t(poolSize % 2 == 0 ? poolSize - 1 : poolSize) * (poolSize / 2);
    return int(std::clamp<int64_t>(games, INT_MIN, INT_MAX));
}
