// Counts, rating statistics and lookups of a group: read-only questions over
// its rounds and participants, and the main window's rating copies.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/tools.h"
#include "records/absence.h"
#include "records/board.h"
#include "records/game.h"
#include "records/individual.h"
#include "records/plround.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

bool inSet(const std::vector<int>& set, int code)
{
    return std::find(set.begin(), set.end(), code) != set.end();
}

// Mean and standard deviation of the values gathered; both 0 without values.
struct Moments
{
    double sum = 0;
    double sumsq = 0;
    int n = 0;

    void add(double x)
    {
        sum += x;
        sumsq += x * x;
        ++n;
    }
    double mean(double& avg, double& vari) const
    {
        avg = 0;
        vari = 0;
        if (n == 0)
            return 0;
        avg = sum / n;
        const double radicand = sumsq / n - avg * avg;
        vari = radicand > 0 ? std::sqrt(radicand) : 0;
        return avg;
    }
};

// A TPR at or beyond the rating limits (within 10^-3).
bool tprAtLimits(const Rated& r)
{
    const CompetitionView& c = r.comp();
    return theTools.cmp(r.tpr, double(c.ratmin), -3, false) <= 0
        || theTools.cmp(r.tpr, double(c.ratmax), -3, false) >= 0;
}

// All or none of the TPR points scored.
bool extremeTPRPoints(const Rated& r)
{
    return r.tprgames > 0 && (r.tprPoints == 0 || r.tprPoints == r.tprgames);
}

// Every player, and with withInd each of his members right after him.
void forParticipants(const CompGroup& g, bool withInd, const std::function<void(Rated&)>& f)
{
    for (const auto& p : g.players) {
        f(*p);
        if (withInd)
            for (const auto& m : p->individuals)
                f(*m);
    }
}

} // namespace

// ---------------------------------------------------------------- counts

int CompGroup::nrAbsences(int rd) const
{
    int n = 0;
    for (int r = 0; r <= rd && r < nrrounds(); ++r)
        n += rounds[size_t(r)]->nrabsences();
    return n;
}

int CompGroup::nrgames(int rd) const
{
    int n = 0;
    for (int r = 0; r <= rd && r < nrrounds(); ++r)
        n += rounds[size_t(r)]->nrgames();
    return n;
}

int CompGroup::calcAbsAmount(const std::vector<int>& reasons, int rd) const
{
    int n = 0;
    for (int r = 0; r <= rd && r < nrrounds(); ++r)
        for (const auto& a : rounds[size_t(r)]->absences)
            n += inSet(reasons, a->reason) ? 1 : 0;
    return n;
}

int CompGroup::calcGameAmount(const std::vector<int>& results, int rd) const
{
    int n = 0;
    for (int r = 0; r <= rd && r < nrrounds(); ++r)
        for (const auto& g : rounds[size_t(r)]->games)
            n += inSet(results, g->reslt) ? 1 : 0;
    return n;
}

int CompGroup::useInCalcRounds(int fird, int lard, int prd) const
{
    int n = 0;
    for (int r = std::max(fird, 0); r <= lard && r < nrrounds(); ++r)
        n += rounds[size_t(r)]->useInCalc(prd) ? 1 : 0;
    return n;
}

int CompGroup::useInCalcLastRound(int fird, int lard, int prd) const
{
    for (int r = std::min(lard, nrrounds() - 1); r >= std::max(fird, 0); --r)
        if (rounds[size_t(r)]->useInCalc(prd))
            return r;
    return -1;
}

int CompGroup::countMoveLists() const
{
    int n = 0;
    for (const auto& r : rounds)
        for (const auto& g : r->games) {
            n += g->hasMoveList() ? 1 : 0;
            for (const auto& b : g->boards)
                n += b->hasMoveList() ? 1 : 0;
        }
    return n;
}

// ---------------------------------------------------------------- rating statistics

double CompGroup::avgStartRating(double& avg, double& vari, bool withInd, bool withGames) const
{
    Moments m;
    forParticipants(*this, withInd, [&](Rated& r) {
        if (r.startRating() != 0 && (!withGames || r.ratinggames > 0))
            m.add(r.startRating());
    });
    return m.mean(avg, vari);
}

double CompGroup::avgStartRating(bool withInd, bool withGames) const
{
    double avg, vari;
    return avgStartRating(avg, vari, withInd, withGames);
}

double CompGroup::avgStartRating() const
{
    return avgStartRating(false, false);
}

double CompGroup::avgCurrentRating(double& avg, double& vari, bool withInd, bool withGames) const
{
    Moments m;
    forParticipants(*this, withInd, [&](Rated& r) {
        if (r.actrating != 0 && (!withGames || r.ratinggames > 0))
            m.add(r.actrating);
    });
    return m.mean(avg, vari);
}

double CompGroup::avgCurrentRating(bool withInd, bool withGames) const
{
    double avg, vari;
    return avgCurrentRating(avg, vari, withInd, withGames);
}

double CompGroup::avgCurrentRating() const
{
    return avgCurrentRating(false, false);
}

double CompGroup::avgTPR(double& avg, double& vari, bool withInd, bool withExtr) const
{
    Moments m;
    forParticipants(*this, withInd, [&](Rated& r) {
        if (r.tpr != 0 && r.tprgames > 0 && (withExtr || !tprAtLimits(r)))
            m.add(r.tpr);
    });
    return m.mean(avg, vari);
}

double CompGroup::avgTPR(bool withInd) const
{
    double avg, vari;
    return avgTPR(avg, vari, withInd, false);
}

int CompGroup::minStartRating(bool withInd) const
{
    int lowest = comp().ratmax;
    forParticipants(*this, withInd, [&](Rated& r) {
        if (r.startRating() > 0)
            lowest = std::min(lowest, r.startRating());
    });
    return lowest;
}

int CompGroup::maxStartRating(bool withInd) const
{
    int highest = comp().ratmin;
    forParticipants(*this, withInd, [&](Rated& r) {
        if (r.startRating() > 0)
            highest = std::max(highest, r.startRating());
    });
    return highest;
}

double CompGroup::weightedStartRating(bool withInd) const
{
    double total = 0, weights = 0;
    forParticipants(*this, withInd, [&](Rated& r) {
        if (r.startRating() != 0 && r.ratinggames > 0) {
            total += double(r.startRating()) * r.ratinggames;
            weights += r.ratinggames;
        }
    });
    return weights < 1 ? 0 : total / weights;
}

bool CompGroup::hasPlayerRatings() const
{
    return std::any_of(players.begin(), players.end(), [](const auto& p) { return p->startRating() > 0; });
}

bool CompGroup::hasIndividualRatings() const
{
    return std::any_of(players.begin(), players.end(), [](const auto& p) { return p->hasIndividualRatings(); });
}

bool CompGroup::hasExtremeTPRPoints(bool withInd) const
{
    bool found = false;
    forParticipants(*this, withInd, [&](Rated& r) { found = found || extremeTPRPoints(r); });
    return found;
}

// ---------------------------------------------------------------- lookups

Game* CompGroup::getGameByPlayer(int pl, int rd, int srd, int& count) const
{
    count = 0;
    Game* first = nullptr;
    const Plround* r = round(rd);
    if (!r)
        return nullptr;
    for (const auto& g : r->games)
        if (g->subround == srd && (g->whitenr == pl || g->blacknr == pl)) {
            if (!first)
                first = g.get();
            ++count;
        }
    return first;
}

Board* CompGroup::getBoardByIndividual(const Individual& ind, int rd, int srd, int& count) const
{
    count = 0;
    Board* first = nullptr;
    const Plround* r = round(rd);
    if (!r)
        return nullptr;
    const int team = ind.pl.index;
    for (const auto& g : r->games) {
        if (g->subround != srd || (g->whitenr != team && g->blacknr != team))
            continue;
        for (const auto& b : g->boards) {
            // A team may meet itself only in a damaged file; both sides then count.
            const bool plays
                = (g->whitenr == team && b->whitenr == ind.index) || (g->blacknr == team && b->blacknr == ind.index);
            if (plays) {
                if (!first)
                    first = b.get();
                ++count;
            }
        }
    }
    return first;
}

Duel* CompGroup::getGameByGameID(int64_t id) const
{
    for (const auto& r : rounds)
        for (const auto& g : r->games) {
            if (g->GameID == id)
                return g.get();
            for (const auto& b : g->boards)
                if (b->GameID == id)
                    return b.get();
        }
    return nullptr;
}

void CompGroup::resetGameIDs()
{
    for (const auto& r : rounds)
        for (const auto& g : r->games) {
            g->GameID = comp().getNewGameID();
            for (const auto& b : g->boards)
                b->GameID = comp().getNewGameID();
        }
}

// ---------------------------------------------------------------- rating copies

void CompGroup::copyTPRtoRating(int rd)
{
    calcranking(rd, {}, comp().mainorder, -1);
    forParticipants(*this, true, [](Rated& r) { r.initrating = r.displayTPR(); });
    comp().markChanged();
}

void CompGroup::copyActualtoRating(int rd)
{
    calcranking(rd, {}, comp().mainorder, -1);
    forParticipants(*this, true, [](Rated& r) { r.initrating = r.displayActRating(); });
    comp().markChanged();
}

void CompGroup::ExchInitAltRtg()
{
    forParticipants(*this, true, [](Rated& r) { std::swap(r.initrating, r.altrating); });
    comp().markChanged();
}
