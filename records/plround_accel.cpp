// Accelerated pairing and the Scheveningen boards of team matches.

#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/rankcriteria.h"
#include "foundation/settings.h"
#include "records/board.h"
#include "records/competitionview.h"
#include "records/game.h"
#include "records/groupbase.h"
#include "records/options_event.h"
#include "records/pairingservices.h"
#include "records/pairingview.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"

#include <numeric>

namespace {

constexpr int kFree = 1; // gametype
// A game gets size times size boards, so these bounds keep the number of boards per game between 4
// and 1024.
constexpr int kSchevMin = 2;
constexpr int kSchevMax = 32;
constexpr int kFlagWriteSchedules = 4096;

} // namespace

// Returns the number of players the accelerations were spread over, or 0 when none apply to this
// round. The values themselves land in Player::accel, where addAccelerations and saveAccelHist
// pick them up.
int Plround::getAccelerations()
{
    GroupBase& g = group();
    const CompetitionView& c = comp();
    // Clearing comes before the early returns, so a round without acceleration leaves zeros and
    // not the values of an earlier calculation.
    for (const auto& p : g.players)
        p->accel = 0;
    if (!c.useAccelerations())
        return 0;
    const int rule = c.firstAcceleration(index);
    if (rule < 0)
        return 0;

    std::vector<bool> avail;
    int n;
    if (c.accelerateOnAvailability) {
        // The round count is tested before round(0) is asked for; in a group without rounds this
        // round's own availability decides.
        const Plround* r = c.accelerateOnFirstRoundAvailability && g.nrrounds() > 0 ? g.round(0) : this;
        n = r->getAvail(avail);
    } else {
        n = g.nrplayers();
        avail.assign(size_t(n), true);
    }

    std::vector<int> order(size_t(g.nrplayers()));
    std::iota(order.begin(), order.end(), 0);
    if (c.pairingsyst == SYSTEM_SWISS)
        g.qsort(order, 0, int(order.size()) - 1, SORT_PAIRING_NUMBER, 0);
    else
        g.qsort(order, 0, int(order.size()) - 1, SORT_START_RATING, int(rankcrit::PlayerNumber));

    int i = 0;
    for (int pl : order) {
        Player* p = g.player(pl);
        if (!p)
            continue;
        // An absent player is given the current place without using it up. With availability yes,
        // no, yes in sorted order, n is 2 and the places passed are 0, 1, 1.
        p->accel = c.getAccel(rule, n, i);
        if (avail[size_t(pl)])
            ++i;
    }
    // The count cannot disagree while getAvail is consistent. Should it, the
    // user is told and the run goes on with the accelerations as computed:
    // stopping the program here would lose the unsaved tournament.
    if (i != n)
        DialogForm->runFatal(txt(TXT_ACCELERATION_INTERNAL_ERROR));
    return n;
}

// Adds to the scores in place, so a second call adds the same points again; start from scores
// without acceleration. With factor 0.5 and accel 1 a score of 2 becomes 2.5.
int Plround::addAccelerations(double factor)
{
    const int n = getAccelerations();
    for (const auto& p : group().players)
        p->score += factor * p->accel;
    return n;
}

int Plround::getAccelHist()
{
    for (const auto& p : group().players)
        p->accel = p->getAccelHist(index);
    return countAvailability();
}

// Stores whatever accel holds at this moment, so getAccelerations or getAccelHist has to have
// filled it first.
int Plround::saveAccelHist()
{
    for (const auto& p : group().players)
        p->saveAccelHist(index, p->accel);
    return countAvailability();
}

// Zeroes the stored values of this round; the accel the players hold at the moment stays as it is.
int Plround::clearAccelHist()
{
    for (const auto& p : group().players)
        p->saveAccelHist(index, 0);
    return countAvailability();
}

int Plround::optimizeColors()
{
    GroupBase& g = group();
    const CompetitionView& c = comp();
    int changed = 0;
    if (c.pairingServices) {
        const int delay = c.delayRounds > 0 ? c.delayRounds : 0;
        // A negative delay counts as none. For round index 5 a delay of 2 passes index 2, no delay
        // passes index 4.
        g.calcranking(index - 1 - delay, {}, c.getPairingOrder(), c.pairOnPeriod ? period : -1);
        std::unique_ptr<PairingView> session
            = c.pairingServices->openSession(g, index, c.pairOnPeriod && c.pairOnPeriodMutual);
        if (session)
            for (const auto& gm : games) {
                if (gm->gametype != kFree)
                    continue;
                Colour pref = session->colPref(gm->whitenr, gm->blacknr);
                if (pref == Colour::None) {
                    int rsn = 0;
                    pref = session->pickColorOnSettings(gm->whitenr, gm->blacknr, false, gm->index, rsn);
                }
                // White should have black.
                if (pref != Colour::Black || gm->isFinished())
                    continue;
                // Finished games were skipped above, so a result already entered keeps its
                // colours.
                gm->swapColorsWithBoards(false);
                ++changed;
            }
    }
    DialogForm->runMessage(formatText(txt(TXT_GAMES_CHANGED), changed));
    return changed;
}

bool Plround::generateScheveningen()
{
    const CompetitionView& c = comp();
    const int s = c.scheveningenSize;
    if (s < kSchevMin || s > kSchevMax || !c.pairingServices)
        return false;
    SchevSchedule table;
    // The whole table is checked before the first game is touched, so a refusal leaves the
    // existing boards as they were.
    if (!c.pairingServices->scheveningenSchedule(s, table) || table.size < s || int(table.pairs.size()) < s)
        return false;
    for (int k = 0; k < s; ++k)
        if (int(table.pairs[size_t(k)].size()) < s)
            return false;
    if (theSettings->flags & kFlagWriteSchedules)
        c.pairingServices->reportScheveningen(table, theSettings->datadir + "/Scheveningen.txt");

    for (const auto& g : games) {
        // The match result was made on the boards that go now; kept, it would
        // still count for a match whose new boards have none.
        g->clearboards();
        g->reslt = RES_NONE;
        // Minor scores that are not marked automatic do not follow from the boards and are kept.
        if (g->autoMinor)
            g->whiteminor = g->blackminor = 0;
        const Player* white = g->whitePlayer();
        const Player* black = g->blackPlayer();
        const int nw = white ? white->nrIndividuals() : 0;
        const int nb = black ? black->nrIndividuals() : 0;
        // The inner loop runs over white's members, so the boards come in blocks of s, one block
        // per j. For s = 3 the sixth board has j = 1 and k = 2.
        for (int j = 0; j < s; ++j)
            for (int k = 0; k < s; ++k) {
                const SchevSchedule::Pair& cell = table.pairs[size_t(k)][size_t(j)];
                Board& b = *g->boards[size_t(g->addBoard())];
                // A team that is too small still gets the full set of boards. With 3 members and s
                // = 4, k = 3 gives -1, no member.
                b.whitenr = nw > k ? k : -1;
                b.blacknr = cell.opp >= 0 && cell.opp < nb ? cell.opp : -1;
                b.colReversed = !cell.pwhite;
                b.GameID = 0;
            }
    }
    comp().markChanged();
    return true;
}
