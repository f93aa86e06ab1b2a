// Building a session's tables from the group: the opponent table from the
// earlier rounds, availability, bye counts, and the bye dummy.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "competition/extopp.h"
#include "competition/rankorder.h"
#include "foundation/tools.h"
#include "pairing/pairings.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/options_event.h"
#include "records/plround.h"
#include "records/resultcodes.h"

#include <algorithm>
#include <type_traits>

namespace {

// Turns the earlier rounds into the figures the pairing rules read: who met whom and when, colours
// per round, games and byes per player. createTables comes first, because processPlayedGames adds
// to counters in pi that it does not clear itself. Games and absences then feed the same playinfo
// entries, after which the colour wishes, the availability and the lowest bye count can be
// derived. With an odd number available, addDummyPlayer fills the spare row and column, which
// relies on minbye and the availability counts; removeDummyPlayer turns the dummy's games into
// byes.
constexpr int FIXED_GAME = 0; // gametype

} // namespace

void Pairings::createTables()
{
    // The dummy's row and column are reserved here, as m_stride stays fixed afterwards: 7 players
    // with the option give 8 by 8 cells. pi gets room for the extra entry too, but holds just
    // startSize entries until the dummy is added.
    const int capacity = startSize + (pairingOptions.has(PairingOptions::addByeDummy) ? 1 : 0);
    m_stride = capacity;
    m_cells.assign(size_t(capacity) * size_t(capacity), pairing {});
    m_played.assign(size_t(capacity), {});
    pi.clear();
    pi.reserve(size_t(capacity));
    pi.resize(size_t(startSize));
    for (playinfo& info : pi)
        info.colors.assign(size_t(std::max(m_pairinground, 0)), Colour::None);
}

// Each row is sorted by opponent, which the binary search needs. Two players without a history get
// the shared empty one.
const pairHistory& Pairings::metHistory(int i, int j) const
{
    const std::vector<PlayedPair>& row = m_played[size_t(i)];
    const auto at
        = std::lower_bound(row.begin(), row.end(), j, [](const PlayedPair& e, int opp) { return e.opponent < opp; });
    return at != row.end() && at->opponent == j ? at->games : s_noHistory;
}

// Finds or creates the entry, inserting at the place that keeps the row sorted, and marks the cell
// as met. The reference lasts until the next insertion or removal in the same row.
pairHistory& Pairings::editHistory(int i, int j)
{
    std::vector<PlayedPair>& row = m_played[size_t(i)];
    auto at
        = std::lower_bound(row.begin(), row.end(), j, [](const PlayedPair& e, int opp) { return e.opponent < opp; });
    if (at == row.end() || at->opponent != j)
        at = row.insert(at, PlayedPair { j, pairHistory {} });
    p(i, j).met = 1;
    return at->games;
}

// The entry and the met mark must go together, as editHistory sets them together.
void Pairings::forgetHistory(int i, int j)
{
    std::vector<PlayedPair>& row = m_played[size_t(i)];
    std::erase_if(row, [j](const PlayedPair& e) { return e.opponent == j; });
    p(i, j).met = 0;
}

void Pairings::addAcceleration()
{
    if (Plround* r = round())
        r->addAccelerations(1);
    else
        for (const auto& p : cgrp->players)
            p->accel = 0;
    cgrp->sortranking(pairOrd);
}

// A protected player starts with one bye more, so determineMinBye does not find him at the minimum
// while an available player has fewer. It has to run before that method to have this effect.
void Pairings::processByeProtections()
{
    if (competition().fideMode)
        return;
    for (int i = 0; i < startSize; ++i)
        if (pl(i).protectAgainstBye)
            ++pi[size_t(i)].byecount;
}

// processAbsence counts these up again from the rounds; without the reset a second session would
// add to the figures of the first.
void Pairings::resetnrabs()
{
    const size_t periods = size_t(std::max(competition().nrperiods(), 0));
    for (const auto& p : cgrp->players) {
        p->nrabs = 0;
        p->nrabsp.assign(periods, 0);
    }
}

void Pairings::processPlayedGames()
{
    resetnrabs();
    for (playinfo& info : pi)
        info.active = false;
    const int prd = pairOnPeriod ? pairingperiod : -1;
    // The rounds must go in ascending order: lastround, lastGame and lastwhite are overwritten by
    // each meeting and have to end on the latest one.
    for (int rd = 0; rd < m_pairinground && rd < cgrp->nrrounds(); ++rd) {
        const Plround& r = *cgrp->rounds[size_t(rd)];
        if (!r.useInCalc(prd))
            continue;
        for (const auto& g : r.games)
            processgame(rd, *g);
        for (const auto& a : r.absences)
            processAbsence(rd, *a);
    }
}

void Pairings::processgame(int rd, const Game& g)
{
    const int w = g.whitenr;
    const int b = g.blacknr;
    // Besides guarding the indexes, this keeps w and b apart: processgame holds references into
    // both players' rows at once, and an insertion into one shared row could invalidate the first.
    if (w < 0 || b < 0 || w >= startSize || b >= startSize || w == b)
        return;
    if (g.reslt == RES_FINISHED)
        return;
    const Competition& c = competition();
    const bool f = g.isForfeit();
    playinfo& pw = pi[size_t(w)];
    playinfo& pb = pi[size_t(b)];
    pw.active = true;
    pb.active = true;

    // A pair gets a history only through a game that counts: a forfeit that
    // does not leaves the two as if they never met.
    if (!f || c.forfeitAsPlay) {
        pairHistory& wb = editHistory(w, b);
        pairHistory& bw = editHistory(b, w);
        ++wb.nrplays;
        ++bw.nrplays;
        if (cgrp->rounds[size_t(rd)]->period == pairingperiod) {
            ++wb.nrplaysPeriod;
            ++bw.nrplaysPeriod;
        }
        ++pw.gameCount;
        ++pb.gameCount;
        wb.lastround = int16_t(rd);
        bw.lastround = int16_t(rd);
        // Taken after the count was raised, so it is the player's own number for this game. With
        // lastGame 3 and playsBetwSamePairing 2, determinecritlevel refuses the pair at gameCount
        // 4 (5 > 4) and lets it pass this test at 5.
        wb.lastGame = int16_t(pw.gameCount);
        bw.lastGame = int16_t(pb.gameCount);
        // The balance is seen from the row's owner, plus one for White and minus one for Black, so
        // the two entries stay each other's negative.
        if (!f || c.adjColorOnForfeit) {
            ++wb.balance;
            --bw.balance;
            wb.lastwhite = true;
            bw.lastwhite = false;
        }
    }
    // Outside the history block, because a forfeit may count for colours without counting as play.
    // Testing one player's size is enough, since createTables gives every entry the same length.
    if ((!f || c.adjColorOnForfeit) && size_t(rd) < pw.colors.size()) {
        pw.colors[size_t(rd)] = Colour::White;
        pb.colors[size_t(rd)] = Colour::Black;
    }
    if (!f)
        return;
    // Each side of a forfeit counts a bye unless the options allow a bye
    // after that kind of result.
    bool wbye = false;
    bool bbye = false;
    // Each side is judged by its own result. With byeForfeitWins off and byeForfeitLosses on, a
    // forfeit won by White adds a bye to White and none to Black.
    switch (g.reslt) {
    case RES_FORF_WHITE_WINS:
        wbye = !c.byeForfeitWins;
        bbye = !c.byeForfeitLosses;
        break;
    case RES_FORF_DRAW:
        wbye = bbye = !c.byeForfeitDraws;
        break;
    case RES_FORF_BLACK_WINS:
        wbye = !c.byeForfeitLosses;
        bbye = !c.byeForfeitWins;
        break;
    case RES_FORF_BOTH_LOSE:
        wbye = bbye = !c.byeForfeitLosses;
        break;
    case RES_FORF_WHITE_DRAWS_BLACK_LOSES:
        wbye = !c.byeForfeitDraws;
        bbye = !c.byeForfeitLosses;
        break;
    case RES_FORF_WHITE_LOSES_BLACK_DRAWS:
        wbye = !c.byeForfeitLosses;
        bbye = !c.byeForfeitDraws;
        break;
    default:
        break;
    }
    if (wbye)
        ++pw.byecount;
    if (bbye)
        ++pb.byecount;
}

void Pairings::processAbsence(int rd, const Absence& a)
{
    const int pn = a.playernr;
    if (pn < 0 || pn >= startSize)
        return;
    const Competition& c = competition();
    Player& p = pl(pn);
    playinfo& info = pi[size_t(pn)];
    const int r = a.reason;
    const bool f = a.isForfeit();
    const ExtOpp* ext = nullptr;
    // ext stays null for other reasons and for an index outside the list, and the absence then
    // does not count as external play.
    if (r == ABS_EXTERN && a.extopponent >= 0 && a.extopponent < c.nrextopponents())
        ext = c.extOpponents[size_t(a.extopponent)].get();
    const bool externPlay = ext && ext->countAsPlay;

    // The range tests on r rest on the numeric order of the reason codes.
    if ((r >= ABS_WIN && r <= ABS_DRAW_MINUS) || r == ABS_ADJOURNED || (f && c.forfeitAsPlay) || externPlay)
        ++info.gameCount;
    if (r == ABS_WITH_MSG || r == ABS_NO_MEMBER) {
        ++p.nrabs;
        const int per = a.plrnd->period;
        if (per >= 0 && size_t(per) < p.nrabsp.size())
            ++p.nrabsp[size_t(per)];
    }
    // Asked after the absence counters were raised, so they already include this absence.
    const int n = p.effectiveNrAbs(*a.plrnd);
    if (const Colour member = memberColour(a.abscolor); member != Colour::None && size_t(rd) < info.colors.size()) {
        const bool enter = (r >= ABS_WIN && r <= ABS_DRAW_MINUS) || (f && c.adjColorOnForfeit)
            || (r == ABS_ADJOURNED && c.adjColorOnAdjourned)
            || (externPlay && (a.extresult != 7 || c.adjColorOnAdjourned));
        if (enter)
            info.colors[size_t(rd)] = member;
    }
    if (r == ABS_PAIRING_BYE || r == ABS_MANUAL_BYE || (r >= ABS_WIN && r <= ABS_RESUMED))
        info.active = true;
    // A bye is counted once and leaves here, so the score test at the end cannot count it again.
    if (r == ABS_PAIRING_BYE || r == ABS_MANUAL_BYE) {
        ++info.byecount;
        return;
    }
    if (f
        && ((r == ABS_FORF_WIN && !c.byeForfeitWins) || (r == ABS_FORF_DRAW && !c.byeForfeitDraws)
            || (r == ABS_FORF_LOSS && !c.byeForfeitLosses)))
        ++info.byecount;
    if (a.isFormerGame())
        return;
    // The remaining absences are split by score: one above zero counts as a bye unless
    // byeScoringAbsences is set, any other unless byeNotScoringAbsences is set.
    const double s = a.score(c.rankingScores, n);
    const bool scores = theTools.cmp(s, 0.0, -5, false) > 0;
    if ((scores && !c.byeScoringAbsences) || (!scores && !c.byeNotScoringAbsences))
        ++info.byecount;
}

void Pairings::processPostPlayedGamesActions()
{
    const Competition& c = competition();
    const int D = c.maxcoldif;
    const int S = c.maxsamecolor;
    for (int i = 0; i < startSize; ++i) {
        Player& p = pl(i);
        // The balance here forbids Black while the run forbids White, which would leave the player
        // no colour. The balance wins and the run is cut to just inside its limit: with D and S
        // both 2, balance -2 and run 2 become -2 and 1. This changes the Player itself and must
        // precede canWhite and canBlack below.
        if (p.colbalance <= -D && p.recbalance >= S)
            p.recbalance = S - 1;
        if (p.colbalance >= D && p.recbalance <= -S)
            p.recbalance = 1 - S;
        playinfo& info = pi[size_t(i)];
        info.canWhite = p.canWhite();
        info.canBlack = p.canBlack();
    }
    redoPlayerWantColors();
}

void Pairings::redoPlayerWantColors()
{
    for (int i = 0; i < startSize && i < size; ++i) {
        pi[size_t(i)].wantColor = pl(i).wantColor(this);
        pi[size_t(i)].dueColor = pl(i).dueColor(this);
    }
}

void Pairings::determineAvailability()
{
    const Competition& c = competition();
    // Counts down from everybody. takeOut subtracts a player once even if he has both an absence
    // and a fixed game, but it also skips entries already marked absent, so the entries must be
    // fresh.
    m_nravail = size;
    auto takeOut = [this](int pn) {
        if (pn >= 0 && pn < size && pi[size_t(pn)].avail != playinfo::absent) {
            pi[size_t(pn)].avail = playinfo::absent;
            --m_nravail;
        }
    };
    Plround* r = round();
    if (r) {
        // A pairing bye or a missing result does not keep a player out of the pairing.
        for (const auto& a : r->absences)
            if (a->reason != ABS_PAIRING_BYE && a->reason != ABS_NO_RESULT)
                takeOut(a->playernr);
        for (const auto& g : r->games)
            if (g->gametype == FIXED_GAME) {
                takeOut(g->whitenr);
                takeOut(g->blacknr);
            }
    }
    // All games already in the round fall below this boundary, whatever their type; remGame and
    // resetPairings rely on it.
    nrFixed = r ? r->nrgames() : 0;
    pairs = 0;
    // The half is rounded down: 7 available players give 3 pairs, and the dummy later makes it 4.
    pttarget = isAmsterdams() && r ? r->MRGames(*this) : m_nravail / 2;
    nrtopair = m_nravail;
    if (c.pairingsyst == SYSTEM_KNOCKOUT)
        for (int rd = 0; rd < m_pairinground && rd < cgrp->nrrounds(); ++rd)
            for (const auto& g : cgrp->rounds[size_t(rd)]->games)
                g->excludeForKO(*this);
    int count = 0;
    for (int pn : cgrp->pairingnr) {
        if (pn < 0 || pn >= size)
            continue;
        playinfo& info = pi[size_t(pn)];
        // Set before the count moves on, so a player who is not counted shares the index of the
        // next one who is: available, absent, available gives 0, 1, 1.
        info.availidx = count;
        if (info.avail == playinfo::available || (c.pairingsyst == SYSTEM_SWISS && info.active))
            ++count;
    }
    adjtarget = pttarget;
}

// Leaves minbye at -1 when nobody is available.
void Pairings::determineMinBye()
{
    minbye = -1;
    ignoreNoBye = false;
    const int noBye = competition().noBye;
    const int n = std::min(int(cgrp->ranking.size()), size);
    for (int place = n - 1; place >= 0; --place) {
        const int pn = cgrp->ranking[size_t(place)];
        if (pn < 0 || pn >= size)
            continue;
        const playinfo& info = pi[size_t(pn)];
        if (info.avail != playinfo::available)
            continue;
        // Going up from the bottom with a strict comparison, the minimum is credited to the
        // lowest-ranked player who has it. If that place is below noBye, nobody outside the top
        // noBye places has so few byes, and the protection of those places is lifted. With noBye 2
        // and counts 0, 1, 1, 1 from the top, minbye ends at 0 on place 0 and the flag is set.
        if (minbye == -1 || info.byecount < minbye) {
            minbye = info.byecount;
            if (place < noBye)
                ignoreNoBye = true;
        }
    }
}

// ---------------------------------------------------------------- the bye dummy

int Pairings::addDummyPlayer()
{
    // Returns -1 when the number is even or the table has no spare row. Otherwise the caller gets
    // the dummy's number and has to keep it in dummyPl, which removeDummyPlayer reads.
    if (m_nravail % 2 == 0 || size >= m_stride)
        return -1;
    const int d = cgrp->addplayer(false);
    Player& dp = pl(d);
    dp.firstName = "Bye Dummy";
    dp.playerId = "00000";
    if (d > 0)
        dp.dateOfBirth = pl(0).dateOfBirth;
    dp.rank = dp.variantrank = dp.valuerank = dp.pairingrank = d;
    dp.posdifrank = m_nravail;
    dp.corr = -1;
    // fillDummyValues takes a minimum with this score, so it starts from the top of the ranking
    // and is lowered from there.
    if (!cgrp->ranking.empty())
        dp.score = pl(cgrp->ranking.front()).score;

    size = d + 1;
    playinfo info;
    info.canWhite = info.canBlack = true;
    info.colors.assign(size_t(std::max(m_pairinground, 0)), Colour::None);
    info.availidx = nrtopair;
    // The loop below also reads the entry of d itself, so it must be in place first.
    pi.push_back(std::move(info));

    for (int q = 0; q <= d; ++q) {
        if (p(q, d).met)
            forgetHistory(q, d);
        if (p(d, q).met)
            forgetHistory(d, q);
        pairing& qd = p(q, d);
        pairing& dq = p(d, q);
        qd = pairing {};
        dq = pairing {};
        // 8 is the level determinecritlevel gives a pair that passes every rule, 0 the lowest.
        // With minbye 0, players with 0, 1 and 0 byes get 8, 0 and 8, so just those with the
        // fewest byes are open to the dummy.
        const uint8_t level = pi[size_t(q)].byecount == minbye ? 8 : 0;
        qd.critlevel = level;
        dq.critlevel = level;
        const bool white = acceptsWhite(q, 0);
        qd.colPref = white ? Colour::White : Colour::Black;
        dq.colPref = opposite(qd.colPref);
    }
    // The values have to be filled before getPrimaryValue is asked for the dummy's primary score.
    fillDummyValues(d);
    dp.primaryScore = dp.getPrimaryValue(pairOrd);
    ++m_nravail;
    ++nrtopair;
    ++pttarget;
    ++adjtarget;
    return d;
}

// The dummy goes below every available player on every tie-break value
// (above when the pairing order's first criterion sorts in reverse), so that
// it is last in every sort of the pairing.
void Pairings::fillDummyValues(int d)
{
    Player& dp = pl(d);
    const rankOrder& order = cgrp->rankOrderOf(pairOrd);
    const bool withCrits = order.nrcrits > 0;
    const bool rev = order.isReversed(0);
    const double step = rev ? 1 : -1;
    bool first = true;
    auto move = [&](auto& dv, auto qv) {
        using T = std::remove_reference_t<decltype(dv)>;
        const T v = T(qv + step);
        // The first available player's value replaces whatever the field held; later ones can just
        // push it further out. Values 3, 1 and 4 give 2, 0 and 0, or in reverse 4, 4 and 5.
        dv = first ? v : (rev ? std::max(dv, v) : std::min(dv, v));
    };
    for (int q = 0; q < d; ++q) {
        if (pi[size_t(q)].avail != playinfo::available)
            continue;
        const Player& qp = pl(q);
        // The score goes below the others in either direction, and it is the one value set when
        // the order has no criteria.
        dp.score = std::min(dp.score, qp.score - 1);
        if (!withCrits)
            continue;
        move(dp.barescore, qp.barescore);
        move(dp.progressiveScore, qp.progressiveScore);
        move(dp.corr, qp.corr);
        move(dp.minorfor, qp.minorfor);
        move(dp.minoragainst, qp.minoragainst);
        move(dp.subminorfor, qp.subminorfor);
        move(dp.subminoragainst, qp.subminoragainst);
        move(dp.sgscore, qp.sgscore);
        move(dp.sgfor, qp.sgfor);
        move(dp.sgagainst, qp.sgagainst);
        move(dp.sgbal, qp.sgbal);
        move(dp.minorwhite, qp.minorwhite);
        move(dp.minorblack, qp.minorblack);
        move(dp.initrating, qp.initrating);
        move(dp.actrating, qp.actrating);
        move(dp.altrating, qp.altrating);
        move(dp.tpr, qp.tpr);
        move(dp.bhlz, qp.bhlz);
        move(dp.sb, qp.sb);
        move(dp.bhlzbase, qp.bhlzbase);
        move(dp.wins, qp.wins);
        move(dp.draws, qp.draws);
        move(dp.losses, qp.losses);
        // Cleared after the last field, so that the first player overwrites every one of them.
        first = false;
    }
}

int Pairings::removeDummyPlayer()
{
    const int d = dummyPl;
    if (d < 0)
        return -1;
    if (Plround* r = round())
        for (int g = r->nrgames() - 1; g >= 0; --g) {
            const Game& game = *r->games[size_t(g)];
            if (game.whitenr != d && game.blacknr != d)
                continue;
            const int opp = game.whitenr == d ? game.blacknr : game.whitenr;
            // remGame must come first: it makes the opponent available again, which genByeAbs
            // demands. Both work while the dummy is still in the group, as remGame may log his
            // name.
            remGame(g);
            if (opp >= 0 && opp < d)
                genByeAbs(opp);
        }
    cgrp->remPlayer(d, 0, ABS_NO_MEMBER);
    dummyPl = -1;
    if (int(pi.size()) > d)
        pi.resize(size_t(d));
    size = d;
    return d;
}
