#include "competition/compgroup.h"

#include "foundation/defaulttexts.h"
#include "foundation/logfile.h"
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
    return int64_t(idx) + 1;
}

} // namespace

CompGroup::CompGroup(CompetitionView& comp, int idx)
    : GroupBase(comp, idx)
{
    altseed = theRandom().uniformInt(0, 1);
}

CompGroup::~CompGroup() = default;

// ---------------------------------------------------------------- repairs

int CompGroup::validateIndices()
{
    int repairs = 0;
    for (const auto& r : rounds)
        repairs += r->validateIndices();

    for (int i = nrPlayerProhibiteds() - 1; i >= 0; --i) {
        const PlayerProhibited& p = *playerProhibiteds[size_t(i)];
        auto valid = [&](int pl) { return pl == -1 || player(pl) != nullptr; };
        if (!valid(p.player1) || !valid(p.player2)) {
            logRepair(formatText("Group %d: prohibited pair %d names players %d and %d, not both players of the "
                                 "group; pair removed",
                index + 1, i + 1, shown(p.player1), shown(p.player2)));
            playerProhibiteds.erase(playerProhibiteds.begin() + i);
            ++repairs;
        }
    }
    for (int i = 0; i < nrPlayerProhibiteds(); ++i)
        playerProhibiteds[size_t(i)]->index = i;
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
    for (const auto& p : players) {
        if (p->pairingnr >= 0 && p->pairingnr < n && !taken[size_t(p->pairingnr)])
            taken[size_t(p->pairingnr)] = true;
        else
            broken.push_back(p.get());
    }
    int next = 0;
    for (Player* p : broken) {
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
    for (const auto& r : rounds)
        if (r->hasGames()) {
            const Game& g = *r->games.front();
            altseed = g.whitenr < g.blacknr ? 1 : 0;
            return;
        }
}

// ---------------------------------------------------------------- orders

void CompGroup::sortnames()
{
    namerank.resize(size_t(nrplayers()));
    std::iota(namerank.begin(), namerank.end(), 0);
    std::vector<std::string> keys;
    keys.reserve(players.size());
    for (const auto& p : players)
        keys.push_back(theTools.sortKey(p->sortName()));
    std::sort(namerank.begin(), namerank.end(), [&](int a, int b) {
        int c = keys[size_t(a)].compare(keys[size_t(b)]);
        return c != 0 ? c < 0 : a < b;
    });
    for (int i = 0; i < nrplayers(); ++i)
        players[size_t(namerank[size_t(i)])]->nrank = i;
}

int CompGroup::addplayer(bool sort)
{
    const int idx = nrplayers();
    players.push_back(std::make_unique<Player>(*this, idx));
    for (IntArray* a : { &ranking, &valuerank, &variantrank, &pairingrank, &pairingnr, &namerank, &posdifrank }) {
        a->resize(size_t(idx));
        a->push_back(idx);
    }
    if (sort)
        sortnames();
    return idx;
}

void CompGroup::rebuildPairingNr()
{
    pairingnr.resize(size_t(nrplayers()));
    for (const auto& p : players)
        if (p->pairingnr >= 0 && p->pairingnr < nrplayers())
            pairingnr[size_t(p->pairingnr)] = p->index;
}

// ---------------------------------------------------------------- rank layouts

bool CompGroup::rankLayoutInUse(int idx) const
{
    for (const auto& r : rounds)
        if (r->roundLayout == idx)
            return true;
    return false;
}

void CompGroup::remRankLayout(int idx)
{
    for (const auto& r : rounds)
        if (r->roundLayout > idx)
            --r->roundLayout;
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

bool CompGroup::canChangePairing(int, int) const
{
    return true;
}

double CompGroup::getMcMahon(const Player&) const
{
    return 0;
}

int CompGroup::gamesPerPool(int poolSize) const
{
    const int64_t games = int64_t(poolSize % 2 == 0 ? poolSize - 1 : poolSize) * (poolSize / 2);
    return int(std::clamp<int64_t>(games, INT_MIN, INT_MAX));
}
