// The session's life: set-up in its fixed order, the end on every path, and
// what the records ask of it.

#include "pairing/pairings.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "competition/groupstandings.h"
#include "foundation/logfile.h"
#include "foundation/tools.h"
#include "pairing/pairingdisplay.h"
#include "pairing/scoregroup.h"
#include "pairing/swisslog.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/options_event.h"
#include "records/plround.h"
#include "records/resultcodes.h"

#include <exception>

// Opens the session: hooks it into the group, builds the tables and derives availability, criteria
// and colour wishes from the earlier rounds. The steps build on one another, so their order is
// fixed.
Pairings::Pairings(CompGroup& grp, PairingOptions options, PairingDisplay* display, bool pairOnPeriod, int round)
    : cgrp(&grp)
    , pairingOptions(options)
    , pairOnPeriod(pairOnPeriod)
    , pd(display)
    , m_comp(&grp.competition())
    , m_pairinground(round)
    , m_uncaught(std::uncaught_exceptions())
{
    const Competition& c = competition();
    pairOrd = c.getPairingOrder();
    // Never below 1: with 9 target rounds, index 0 gives 9 and index 8 gives 1, as does an index
    // past the end.
    remainingRounds = std::max(1, grp.tgtrounds - round);
    // The earlier reference is kept so that a session opened inside another gives the group back
    // to the outer one.
    m_prevRef = grp.ptref;
    grp.ptref = this;
    if (const Plround* r = this->round()) {
        pairingperiod = r->period;
        pickMethod = r->pickMethod;
    }
    // Taken before a dummy player can be added, so startSize leaves him out.
    size = startSize = grp.nrplayers();

    amstCheckRound = round;
    // Walks back up to AmstAvoidRounds rounds, stopping at index 0 or at a round that resets the
    // scores, unless avoidBeforeReset lets it pass. From round 5 with 3 rounds to avoid it ends at
    // 2; with a reset in round 4 it ends at 4.
    for (int k = 0; k < c.AmstAvoidRounds; ++k) {
        if (amstCheckRound < 1)
            break;
        const Plround* r = grp.round(amstCheckRound);
        if (r && r->resetScores && !c.avoidBeforeReset)
            break;
        --amstCheckRound;
    }

    // The destructor does not run for an object whose constructor throws, so the catch block has
    // to give the group back itself.
    try {
        // Taken before acceleration and scores change the standings. A real run takes no copy and
        // so leaves its standings in the group.
        if (!pairingOptions.has(PairingOptions::realRun))
            saveStandings();
        logPairing("Pairing process started");
        createTables();
        addAcceleration();
        grp.calcPrimaryScores(pairOrd);
        grp.sortPairingRank();
        saveScores();
        logPairing("Build opponent table");
        processByeProtections();
        processPlayedGames();
        processPostPlayedGamesActions();
        grp.sortPosDifRank(this);
        determineAvailability();
        determineCriterions();
        determineColorPrefs();
        determineMinBye();
        const PairingSystem sys = c.pairingsyst;
        // The dummy waits until the available players have been counted, since only an odd count
        // calls for him.
        if (m_nravail % 2 != 0 && (sys == SYSTEM_SWISS || sys == SYSTEM_KEIZER || sys == SYSTEM_AMALFI)
            && pairingOptions.has(PairingOptions::addByeDummy))
            dummyPl = addDummyPlayer();
        logPairing("Build opponent table complete");
        if (const Plround* r = this->round(); r && swissLogs(LOG_PAIRING))
            theLogFile->log(LOG_PAIRING, "Pairing round " + std::to_string(round + 1) + " - " + r->roundName());
    } catch (...) {
        m_closed = true;
        releaseGroup();
        throw;
    }
    // Set last, so the time spent on the tables does not count towards the time limit.
    startTime = nowMs();
}

Pairings::~Pairings()
{
    try {
        close();
    } catch (...) {
        // close() gave the group back before anything could throw past it
        // (releaseGroup runs on every path); what is left is only the log.
    }
}

void Pairings::close()
{
    if (m_closed)
        return;
    // Set before the work, so that if something below throws, the destructor's call returns at
    // once instead of closing twice.
    m_closed = true;
    // Whatever happens below, the group is given back.
    struct Release
    {
        Pairings& s;
        ~Release()
        {
            // Runs when close() is left, by whichever return or exception, and therefore after the
            // scores have been restored and the result logged from the tables.
            s.releaseGroup();
        }
    } release { *this };

    // Destroyed by an exception: the run that would have withdrawn the
    // session's games never will, and a game against the dummy must not
    // become a bye of a pairing that did not end.
    if (std::uncaught_exceptions() > m_uncaught && state != PS_SUCCESS)
        resetPairings();
    if (dummyPl >= 0)
        removeDummyPlayer();

    // Success keeps the acceleration history, a run that started and failed clears it, and a
    // session still in PS_CREATED leaves it alone.
    if (pairingOptions.has(PairingOptions::realRun)) {
        if (Plround* r = round()) {
            if (state == PS_SUCCESS) {
                restoreScores();
                r->saveAccelHist();
            } else if (state != PS_CREATED) {
                r->clearAccelHist();
            }
        } else if (state == PS_SUCCESS) {
            restoreScores();
        }
    }
    if (m_quietEnd)
        return;
    logResult();
    if (swissLogs(LOG_PAIRING)) {
        theLogFile->log(
            LOG_PAIRING, "Running time:" + runningTimeStr() + "  Failure count:" + std::to_string(failures));
        theLogFile->log(LOG_PAIRING, "Pairing process complete");
    }
    if (theLogFile)
        theLogFile->fflush();
}

// Closes without the result and running time in the log; the group is given back in the same way.
void Pairings::release()
{
    m_quietEnd = true;
    close();
}

// Gives the group back and frees the tables. Each step that may throw has its own catch, so a
// failure in one does not keep the later ones from running. The dummy goes before the saved
// standings are put back.
void Pairings::releaseGroup() noexcept
{
    if (dummyPl >= 0) {
        // Only when the orderly removal could not run: the player goes
        // whatever games still name him.
        try {
            cgrp->remPlayer(dummyPl, 0, ABS_NO_MEMBER);
        } catch (...) {
        }
        dummyPl = -1;
    }
    if (m_saved) {
        try {
            restoreStandings();
        } catch (...) {
        }
        m_saved.reset();
    }
    m_cells.clear();
    // clear() alone keeps the memory; shrink_to_fit asks for it to be released.
    m_cells.shrink_to_fit();
    m_played.clear();
    m_played.shrink_to_fit();
    pi.clear();
    pi.shrink_to_fit();
    size = 0;
    m_stride = 0;
    // Left alone when another session has meanwhile put itself in the group.
    if (cgrp->ptref == this)
        cgrp->ptref = m_prevRef;
}

Plround* Pairings::round() const
{
    return cgrp->round(m_pairinground);
}

Player& Pairings::pl(int i) const
{
    return *cgrp->players[size_t(i)];
}

bool Pairings::isAmsterdams() const
{
    return competition().pairingsyst == SYSTEM_AMSTERDAM;
}

void Pairings::logPairing(const char* text) const
{
    if (swissLogs(LOG_PAIRING))
        theLogFile->log(LOG_PAIRING, text);
}

void Pairings::logOnce(int st, const char* text)
{
    // One bit per state, so a search that asks failed() at every step logs a state once. Values 32
    // apart share a bit: 35 & 31 is 3.
    const uint32_t bit = uint32_t(1) << (st & 31);
    if (m_loggedStates & bit)
        return;
    m_loggedStates |= bit;
    logPairing(text);
}

void Pairings::logResult() const
{
    const Plround* r = round();
    if (!r || !swissLogs(LOG_PAIRING))
        return;
    theLogFile->log(LOG_PAIRING, "Result of the pairing - round " + std::to_string(m_pairinground + 1));
    auto who = [this](int i) {
        const Player* p = cgrp->player(i);
        // Ranks count from 0 and are shown from 1; [0] therefore marks a missing player.
        return p ? p->displayName() + " [" + std::to_string(p->rank + 1) + "]" : std::string("? [0]");
    };
    for (const auto& g : r->games)
        theLogFile->log(LOG_PAIRING, who(g->whitenr) + " - " + who(g->blacknr));
    for (const auto& a : r->absences)
        if (a->reason == ABS_PAIRING_BYE)
            theLogFile->log(LOG_PAIRING, who(a->playernr) + " - Bye");
}

// ---------------------------------------------------------------- standings

void Pairings::saveStandings()
{
    m_saved = std::make_unique<GroupStandings>(*cgrp);
}

void Pairings::restoreStandings()
{
    m_saved->restore(*cgrp);
}

void Pairings::saveScores()
{
    for (int i = 0; i < startSize && i < int(pi.size()); ++i) {
        pi[size_t(i)].score = pl(i).score;
        pi[size_t(i)].accel = pl(i).accel;
    }
}

void Pairings::restoreScores()
{
    // Bounded by all three sizes, because the group or the table may be shorter than at the start.
    const int n = std::min({ startSize, int(pi.size()), cgrp->nrplayers() });
    for (int i = 0; i < n; ++i) {
        pl(i).score = pi[size_t(i)].score;
        pl(i).accel = pi[size_t(i)].accel;
    }
}

// ---------------------------------------------------------------- PairingView

int Pairings::avail(int pl) const
{
    // An index out of range answers as an absent player, so callers need not check it first.
    return inRange(pl) ? pi[size_t(pl)].avail : playinfo::absent;
}

void Pairings::setAvail(int pl, int value)
{
    if (inRange(pl))
        pi[size_t(pl)].avail = value;
}

int Pairings::floatType(int pl) const
{
    return inRange(pl) ? pi[size_t(pl)].floatType : 0;
}

Colour Pairings::colPref(int a, int b) const
{
    return inRange(a) && inRange(b) ? p(a, b).colPref : Colour::None;
}

bool Pairings::canBye(int a) const
{
    // Only players with exactly the minimum number of byes qualify: with minbye 0, someone who has
    // had one is passed over.
    return inRange(a) && pi[size_t(a)].avail == playinfo::available && pi[size_t(a)].byecount == minbye;
}

// ---------------------------------------------------------------- queries

bool Pairings::canPair(int a, int b) const
{
    // The indexes are not checked here, unlike in avail(). A critlevel of 8 allows the game, 7
    // does not.
    return a != b && pi[size_t(a)].avail == playinfo::available && pi[size_t(b)].avail == playinfo::available
        && p(a, b).critlevel > 7;
}

bool Pairings::canPair(int a, std::span<const int> grp) const
{
    for (int m : grp)
        if (canPair(a, m))
            return true;
    return false;
}

// Differs from canPair in testing for a state below byeGiven instead of exactly available.
bool Pairings::canPossiblyPlay(int a, std::span<const int> grp) const
{
    if (pi[size_t(a)].avail >= playinfo::byeGiven)
        return false;
    for (int m : grp)
        if (m != a && pi[size_t(m)].avail < playinfo::byeGiven && p(a, m).critlevel > 7)
            return true;
    return false;
}

bool Pairings::colorCompatible(int a, int b, int tol) const
{
    return p(a, b).colLevel <= tol;
}

// col is the colour a would get, so the opponent must want the other one: a negative wantColor is
// a wish for Black. An opponent with 0 does not count.
bool Pairings::canPairWith(int a, std::span<const int> s, Colour col) const
{
    for (int m : s) {
        if (!canPair(a, m))
            continue;
        const int w = pi[size_t(m)].wantColor;
        if ((col == Colour::White && w < 0) || (col == Colour::Black && w > 0))
            return true;
    }
    return false;
}

bool Pairings::acceptsWhite(int pl, int tolerance) const
{
    // With tolerance 1 a player at -1 still accepts White, one at -2 does not.
    return pi[size_t(pl)].wantColor >= -tolerance;
}

bool Pairings::acceptsBlack(int pl, int tolerance) const
{
    return pi[size_t(pl)].wantColor <= tolerance;
}

bool Pairings::prefersWhite(int pl, int minpref) const
{
    // A minpref of 1 leaves out players without a wish; 0 would include them.
    return pi[size_t(pl)].wantColor >= minpref;
}

bool Pairings::prefersBlack(int pl, int minpref) const
{
    return pi[size_t(pl)].wantColor <= -minpref;
}

// ---------------------------------------------------------------- run control

int64_t Pairings::nowMs() const
{
    return pd ? pd->nowMs() : PairingDisplay::steadyMs();
}

int Pairings::runningTime() const
{
    const int64_t ms = nowMs() - startTime;
    // Whole seconds, rounded down: 1999 ms gives 1. A clock that has gone back gives 0.
    return ms <= 0 ? 0 : int(ms / 1000);
}

std::string Pairings::runningTimeStr() const
{
    return theTools.timeStr(runningTime());
}

bool Pairings::timeOut() const
{
    const int limit = competition().pairingTimeOut;
    // A limit of 0 or less means none. With a limit of 10 the run times out at 10000 ms, not at
    // 9999.
    return limit > 0 && runningTime() >= limit;
}

// Tells a search whether to stop, and records why in state. The step budget is tested first and
// leaves state unchanged; budgetSpent is its only trace and makes later calls fail too while the
// budget is set. With a budget of 3, three calls pass this test and the fourth fails; a negative
// budget sets no limit.
bool Pairings::failed()
{
    if (stepBudget >= 0 && (budgetSpent || ++stepsTaken > stepBudget)) {
        budgetSpent = true;
        return true;
    }
    if (timeOut()) {
        // A pairing already found keeps its success, though the caller is still told to stop.
        if (state != PS_SUCCESS)
            state = PS_TIMEOUT;
        logOnce(PS_TIMEOUT, "Pairing time-out");
        return true;
    }
    if (pd && pd->cancelled()) {
        // States ordered after PS_SUCCESS are kept, so a cancel does not replace a reason recorded
        // there.
        if (state < PS_SUCCESS)
            state = PS_CANCELLED;
        logOnce(PS_CANCELLED, "Pairing cancelled");
        return true;
    }
    switch (state) {
    case PS_NO_PAIRING:
        logOnce(state, "No correct pairing possible");
        return true;
    case PS_POOL_SIZE:
        logOnce(state, "No pairing with pool size possible");
        return true;
    case PS_INTERNAL_ERROR:
        logOnce(state, "Internal error");
        return true;
    case PS_CANCELLED:
    case PS_TIMEOUT:
        return true;
    default:
        return false;
    }
}

void Pairings::updatePairingProgress()
{
    if (pd)
        pd->updatePairingProgress(*this);
}

int Pairings::lastAccelerationRound() const
{
    // Capped at the round being paired, so later accelerated rounds play no part.
    return std::min(competition().lastAccelerationRound(), m_pairinground);
}

int Pairings::runMaxFloatCrit() const
{
    // A value of 0 or more set in the session overrides the competition's; a negative one means
    // not set.
    return maxFloatCrit >= 0 ? maxFloatCrit : m_comp->maxFloatCrit;
}
