// What the engines do to the round through the session: make and withdraw
// games and pairing-allocated byes, and report an internal error.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/dialogform.h"
#include "foundation/logfile.h"
#include "pairing/pairings.h"
#include "pairing/swisslog.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/plround.h"
#include "records/resultcodes.h"

namespace {

// Keeps the round's lists, the avail marks in pi and the counters m_nravail and pairs in step as
// games and byes come and go. genGame and genByeAbs take players out of the available ones;
// remGame puts a game's two players back, and the other removals go through it. Games from index
// nrFixed on belong to this run, and m_resumed holds one flag for each of them, counted from that
// index. When isAmsterdams holds, availability is not touched.
constexpr int FREE_GAME = 1; // gametype
constexpr int64_t FAILURE_LOG_EVERY = 100000;

} // namespace

// Returns the index of the new game, or -1 without a round. Player a gets White unless crule is 2;
// then the colour stored in the cell of a against b decides, and the settings are asked if the
// cell has none. With crule 4 the game counts as resumed and stays out of pairs.
int Pairings::genGame(int a, int b, int crule)
{
    Plround* r = round();
    if (!r) {
        crash("Attempt to pair in a round that does not exist");
        return -1;
    }
    const int gidx = r->nrgames();
    Colour c = Colour::White;
    if (crule == 2) {
        c = p(a, b).colPref;
        if (c == Colour::None) {
            int rsn = 0;
            c = pickColorOnSettings(a, b, false, gidx, rsn);
        }
    }
    const int white = c == Colour::White ? a : b;
    const int black = c == Colour::White ? b : a;
    const int g = r->addqgame();
    Game& game = *r->games[size_t(g)];
    game.whitenr = white;
    game.blacknr = black;
    game.reslt = RES_NONE;
    game.gametype = FREE_GAME;

    const bool resumed = crule == 4;
    if (!isAmsterdams()) {
        const int av = resumed ? playinfo::resumed : playinfo::paired;
        pi[size_t(a)].avail = av;
        pi[size_t(b)].avail = av;
        m_nravail -= 2;
    }
    if (!resumed)
        ++pairs;
    // m_resumed is offset by the fixed games: with nrFixed 3, game 5 has its flag at index 2.
    if (g >= nrFixed) {
        if (m_resumed.size() < size_t(g - nrFixed + 1))
            m_resumed.resize(size_t(g - nrFixed + 1), false);
        m_resumed[size_t(g - nrFixed)] = resumed;
    }
    if (swissLogs(LOG_GAMES))
        theLogFile->log(LOG_GAMES,
            std::string(resumed ? "Resume: " : "Generated: ") + pl(white).displayName() + "-" + pl(black).displayName()
                + " " + std::to_string(g));
    updatePairingProgress();
    return g;
}

void Pairings::remGame(int gamno)
{
    Plround* r = round();
    if (!r || gamno < 0 || gamno >= r->nrgames()) {
        logPairing("Attempt to delete a not existing game");
        DialogForm->runFatal("Internal error:\nAttempt to delete a not existing game");
        return;
    }
    const Game& game = *r->games[size_t(gamno)];
    // The numbers are copied because game refers to an entry that remqgame takes out of the round.
    const int w = game.whitenr;
    const int b = game.blacknr;
    // Only a game this run made and did not resume counts in pairs; a fixed
    // game of the round moves the boundary of the fixed games instead.
    bool counted = false;
    if (gamno >= nrFixed) {
        const size_t k = size_t(gamno - nrFixed);
        counted = !(k < m_resumed.size() && m_resumed[k]);
        // Erasing the flag shifts the later ones down, just as the later games move down in the
        // round.
        if (k < m_resumed.size())
            m_resumed.erase(m_resumed.begin() + std::ptrdiff_t(k));
    } else {
        --nrFixed;
    }
    const std::string names = swissLogs(LOG_GAMES) ? pl(w).displayName() + "-" + pl(b).displayName() : std::string();
    r->remqgame(gamno);
    if (!isAmsterdams()) {
        if (inRange(w))
            pi[size_t(w)].avail = playinfo::available;
        if (inRange(b))
            pi[size_t(b)].avail = playinfo::available;
        m_nravail += 2;
    }
    if (counted && pairs > 0)
        --pairs;
    // Counts removals of every kind, fixed and resumed games included.
    ++failures;
    if (swissLogs(LOG_GAMES))
        theLogFile->log(LOG_GAMES, "Removed: " + names + " " + std::to_string(gamno));
    if (failures % FAILURE_LOG_EVERY == 0 && swissLogs(LOG_PAIRING))
        theLogFile->log(LOG_PAIRING, "Failure count=" + std::to_string(failures));
    updatePairingProgress();
}

void Pairings::remLastGames(int count)
{
    // The last index is read again each time, since every removal shortens the list. Without a
    // round, or with no game left, -1 goes to remGame, which reports it.
    for (int k = 0; k < count; ++k) {
        const Plround* r = round();
        remGame(r ? r->nrgames() - 1 : -1);
    }
}

void Pairings::unpair(int nrgames)
{
    remLastGames(nrgames);
}

void Pairings::resetPairings()
{
    Plround* r = round();
    // The index is at least nrFixed here, so remGame leaves that boundary alone and the loop ends
    // exactly on the fixed games.
    while (r && r->nrgames() > nrFixed)
        remGame(r->nrgames() - 1);
}

// Returns the index of the new absence, or -1 after an error message. The player must still be
// available, so a paired player has to be released by remGame first.
int Pairings::genByeAbs(int player)
{
    Plround* r = round();
    if (!r || !inRange(player) || pi[size_t(player)].avail != playinfo::available) {
        DialogForm->runFatal("Attempt to assign a bye to a not available player");
        return -1;
    }
    const int x = r->addabsence();
    Absence& a = *r->absences[size_t(x)];
    a.playernr = player;
    a.reason = ABS_PAIRING_BYE;
    if (!isAmsterdams()) {
        pi[size_t(player)].avail = playinfo::byeGiven;
        --m_nravail;
    }
    return x;
}

int Pairings::convertRemainingPlayersToBye()
{
    if (isAmsterdams())
        return 0;
    int n = 0;
    for (int i = 0; i < startSize && i < size; ++i)
        if (pi[size_t(i)].avail == playinfo::available && genByeAbs(i) >= 0)
            ++n;
    return n;
}

void Pairings::setFloatType(std::span<const int> grp, int ftype)
{
    for (int m : grp)
        if (inRange(m))
            pi[size_t(m)].floatType = ftype;
}

// Callers still have to leave by themselves afterwards, as genGame does with -1.
void Pairings::crash(const std::string& msg)
{
    DialogForm->runFatal(msg);
    state = PS_INTERNAL_ERROR;
}
