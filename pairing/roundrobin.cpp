// Berger and Rutsch round-robin schedules.

#include "pairing/roundrobin.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/defaulttexts.h"
#include "pairing/pairings.h"
#include "records/absence.h"
#include "records/board.h"
#include "records/game.h"
#include "records/options_event.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"

#include <algorithm>
#include <vector>

namespace {

int wrap(int x, int m)
{
    const int r = x % m;
    return r < 0 ? r + m : r;
}

// What both schedules share for the session's round.
struct Schedule
{
    int n; // players
    int h; // games without the fixed player (even n) or all games (odd n)
    int m; // rounds of a cycle
    int r; // the round of the cycle
    bool flip; // colours swapped
};

Schedule scheduleOf(const CompGroup& grp, const Pairings& pt)
{
    Schedule s;
    s.n = grp.nrplayers();
    s.h = (s.n - 1) / 2;
    s.m = 2 * s.h + 1;
    const int rd = pt.pairinground();
    s.r = getMrnd(grp, rd, s.m);
    s.flip = ((rd / s.m) % 2 == 1) != grp.competition().rrReverseColors;
    return s;
}

// The player with pairing number pn (1..n).
int byNumber(const CompGroup& grp, int pn)
{
    return grp.pairingnr[size_t(pn - 1)];
}

// A player who already sits out the round (an absence entered before the
// run) keeps his absence instead of getting a second one.
void giveBye(Pairings& pt, int player)
{
    if (pt.avail(player) == playinfo::available)
        pt.genByeAbs(player);
}

} // namespace

int getMrnd(const CompGroup& grp, int rdno, int modno)
{
    if (modno <= 0)
        return 0;
    const Competition& comp = grp.competition();
    int a = comp.pairingsyst == SYSTEM_ROBIN ? comp.rrRoundOffset : 0;
    if (a < 0)
        a = 2 * modno - (-a % (2 * modno));
    const bool oddCycle = (rdno / modno) % 2 == 1;
    const int r = wrap(rdno + a, modno);
    const bool mirror = comp.rrReverseRounds != (oddCycle && comp.revEvenSeriesOrder);
    return mirror ? modno - 1 - r : r;
}

bool genGamesRob(CompGroup& grp, Pairings& pt)
{
    switch (grp.competition().rrmethod) {
    case 0:
        return genGamesBerger(grp, pt);
    case 1:
        return genGamesRutsch(grp, pt);
    default:
        return false;
    }
}

bool genGamesBerger(CompGroup& grp, Pairings& pt)
{
    const Schedule sc = scheduleOf(grp, pt);
    if (sc.n < 2)
        return true;
    const int s = sc.r % 2 == 0 ? sc.r / 2 : (sc.r - 1) / 2 + (sc.n + 1) / 2;
    if (sc.n % 2 == 1) {
        giveBye(pt, byNumber(grp, s + 1));
    } else {
        const int x = byNumber(grp, s + 1);
        const int fixed = byNumber(grp, sc.n);
        if ((sc.r % 2 == 0) != sc.flip)
            pt.genGame(x, fixed, 0);
        else
            pt.genGame(fixed, x, 0);
    }
    for (int k = 1; k <= sc.h; ++k) {
        const int i = byNumber(grp, wrap(s + k, sc.m) + 1);
        const int j = byNumber(grp, wrap(s - k, sc.m) + 1);
        if (sc.flip)
            pt.genGame(j, i, 0);
        else
            pt.genGame(i, j, 0);
    }
    return true;
}

bool genGamesRutsch(CompGroup& grp, Pairings& pt)
{
    const Schedule sc = scheduleOf(grp, pt);
    if (sc.n < 2)
        return true;
    const bool odd = sc.n % 2 == 1;
    const int low = odd ? 0 : 1; // the circle is low..n-1
    const int len = sc.n - low;
    const int k = sc.n - 1 - sc.r;
    if (odd) {
        giveBye(pt, byNumber(grp, k + 1));
    } else {
        const int x = byNumber(grp, k + 1);
        const int fixed = byNumber(grp, 1);
        if ((sc.r % 2 == 1) != sc.flip)
            pt.genGame(x, fixed, 0);
        else
            pt.genGame(fixed, x, 0);
    }
    for (int m = 1; m <= sc.h; ++m) {
        const int i = byNumber(grp, low + wrap(k - low + m, len) + 1);
        const int j = byNumber(grp, low + wrap(k - low - m, len) + 1);
        if (((m % 2 == 1) != sc.flip) != odd)
            pt.genGame(j, i, 0);
        else
            pt.genGame(i, j, 0);
    }
    return true;
}

namespace {

// The forfeit of a game by the sides that sit the round out.
int forfeitResult(bool whiteAbsent, bool blackAbsent)
{
    if (whiteAbsent && blackAbsent)
        return RES_FORF_BOTH_LOSE;
    return whiteAbsent ? RES_FORF_BLACK_WINS : RES_FORF_WHITE_WINS;
}

int boardForfeit(int res)
{
    switch (res) {
    case RES_FORF_BOTH_LOSE:
        return BRES_FORF_BOTH_LOSE;
    case RES_FORF_BLACK_WINS:
        return BRES_FORF_BLACK_WINS;
    default:
        return BRES_FORF_WHITE_WINS;
    }
}

} // namespace

std::string forfeitAbsentPlayersGames(CompGroup& grp, Plround& rnd, int firstGame)
{
    // Each player's absence in the round (the first, should there be more).
    const int n = grp.nrplayers();
    std::vector<int> absentFor(size_t(n), -1);
    for (const auto& a : rnd.absences)
        if (a->playernr >= 0 && a->playernr < n && absentFor[size_t(a->playernr)] < 0)
            absentFor[size_t(a->playernr)] = a->reason;
    auto reasonOf = [&](int pl) { return pl >= 0 && pl < n ? absentFor[size_t(pl)] : -1; };
    auto side = [&](int pl) {
        const Player* p = grp.player(pl);
        const std::string name = p ? p->displayName() : std::string();
        const int reason = reasonOf(pl);
        return reason < 0 ? name : formatText(txt(TXT_ROBIN_ABSENT_SIDE), name, absenceText(reason));
    };
    const bool minor = grp.competition().isMinorTournament();
    std::string lines;
    for (int i = std::max(firstGame, 0); i < rnd.nrgames(); ++i) {
        Game& g = *rnd.games[size_t(i)];
        const bool whiteAbsent = reasonOf(g.whitenr) >= 0;
        const bool blackAbsent = reasonOf(g.blacknr) >= 0;
        if (!whiteAbsent && !blackAbsent)
            continue;
        g.reslt = forfeitResult(whiteAbsent, blackAbsent);
        // A team that is not there loses every board; the match's result is
        // what its boards say.
        for (const auto& b : g.boards)
            b->reslt = boardForfeit(g.reslt);
        if (!minor)
            g.setDefaultMinorScore();
        lines += "\n" + formatText(txt(TXT_ROBIN_ABSENT_GAME), side(g.whitenr), side(g.blacknr), resultText(g.reslt));
        // The forfeit stands for the absences: kept with it, they come back
        // as entered when it goes, and pairing the round again makes it again.
        for (int pl : { g.whitenr, g.blacknr })
            if (reasonOf(pl) >= 0)
                rnd.yieldAbsences(pl, g);
    }
    return lines.empty() ? std::string() : formatText(txt(TXT_ROBIN_ABSENT_FORFEITS), rnd.index + 1) + lines;
}
