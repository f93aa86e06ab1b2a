// The colour rules: which colours two players get and how much that hurts.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/random.h"
#include "foundation/rankcriteria.h"
#include "foundation/tools.h"
#include "pairing/pairings.h"
#include "pairing/pairreasons.h"
#include "records/options_event.h"
#include "records/options_systems.h"
#include "records/player.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace {

// The tiles of the table, as for the pair levels.
constexpr int COLOUR_TILE = 64;

bool byMutualGames(int rsn)
{
    return rsn == CR_ALTERNATE || rsn == CR_MUTUAL_BALANCE;
}

// The limit step of the balance rule for one pair of balances x (a) and y (b)
// against limit L: a's colour, or None.
Colour limitRule(int x, int y, int L)
{
    const bool xl = std::abs(x) >= L;
    const bool yl = std::abs(y) >= L;
    if (xl && yl)
        return x < y ? Colour::White : x > y ? Colour::Black : Colour::None;
    if (xl == yl)
        return Colour::None;
    if (x <= -L)
        return Colour::White;
    if (y <= -L)
        return Colour::Black;
    if (x >= L)
        return Colour::Black;
    if (y >= L)
        return Colour::White;
    return Colour::None;
}

} // namespace

void Pairings::determineColorPrefs()
{
    const int n = size;
    packColorHistories();
    for (int i = 0; i < n; ++i) {
        p(i, i).colPref = Colour::None;
        p(i, i).colLevel = 5;
    }
    for (int bi = 0; bi < n; bi += COLOUR_TILE)
        for (int bj = bi; bj < n; bj += COLOUR_TILE) {
            const int ei = std::min(bi + COLOUR_TILE, n);
            const int ej = std::min(bj + COLOUR_TILE, n);
            prefetchMirroredTile(bi, ei, bj, ej);
            for (int i = bi; i < ei; ++i)
                for (int j = std::max(bj, i + 1); j < ej; ++j) {
                    int rsn = 0;
                    const Colour cp = determineColorPref(i, j, true, 0, rsn);
                    pairing& ij = p(i, j);
                    pairing& ji = p(j, i);
                    ij.colPref = cp;
                    ji.colPref = opposite(cp);
                    ij.colLevel = ji.colLevel = uint8_t(colorLevel(i, j, cp, rsn));
                }
        }
    // Only the table is filled from them: any later change of a history is
    // read from the history itself.
    m_histPack.clear();
    m_histLen.clear();
}

// The history rule compares two histories from the last round back. With
// each history packed into one word, two bits a round and the last round
// lowest (the rounds without a colour left out when the rule skips them),
// the first round that differs is the lowest differing bit pair; beyond its
// end a history reads as rounds without a colour, as the rule reads it.
void Pairings::packColorHistories()
{
    m_histPack.clear();
    m_histLen.clear();
    const bool skipEmpty = competition().ignAbsRounds;
    std::vector<uint64_t> pack(pi.size(), 0);
    std::vector<int> len(pi.size(), 0);
    for (size_t i = 0; i < pi.size(); ++i) {
        const std::vector<Colour>& h = pi[i].colors;
        int k = 0;
        for (size_t r = h.size(); r-- > 0;) {
            if (skipEmpty && h[r] == Colour::None)
                continue;
            if (uint8_t(h[r]) > 3 || k == 32)
                return; // does not fit: every pair walks its histories
            pack[i] |= uint64_t(h[r]) << (2 * k);
            ++k;
        }
        len[i] = k;
    }
    m_histPack = std::move(pack);
    m_histLen = std::move(len);
}

int Pairings::colorLevel(int i, int j, Colour cp, int rsn) const
{
    const int wi = pi[size_t(i)].wantColor;
    const int wj = pi[size_t(j)].wantColor;
    const int ai = std::abs(wi);
    const int aj = std::abs(wj);
    if (cp != Colour::None && byMutualGames(rsn)) {
        if (cp == Colour::White) {
            if (wi <= 0)
                return wj <= 0 ? ai : std::max(ai, aj);
            return wj <= 0 ? 0 : aj;
        }
        if (wi <= 0)
            return wj <= 0 ? aj : 0;
        return wj <= 0 ? std::max(ai, aj) : ai;
    }
    return wi * wj > 0 ? std::min(ai, aj) : 0;
}

Colour Pairings::determineColorPref(int a, int b, bool prep, int gidx, int& rsn)
{
    rsn = 0;
    Colour c = pickColorOnMutualPref(a, b, rsn);
    if (c == Colour::None)
        c = pickColorOnColBreak(a, b, rsn);
    if (c == Colour::None)
        c = pickColorOnBalance(a, b, rsn);
    if (c == Colour::None)
        c = pickColorOnHistory(a, b, rsn);
    if (c == Colour::None)
        c = pickColorOnSystem(a, b, rsn);
    if (c == Colour::None)
        c = pickColorOnPosition(a, b, rsn);
    if (c == Colour::None)
        c = pickColorOnSettings(a, b, prep, gidx, rsn);
    return c;
}

Colour Pairings::pickColorOnMutualPref(int a, int b, int& rsn) const
{
    const pairHistory& games = history(a, b);
    if (games.nrplays <= 0)
        return Colour::None;
    const Colour byBalance = games.balance < 0 ? Colour::White : games.balance > 0 ? Colour::Black : Colour::None;
    const Colour alternate = games.lastwhite ? Colour::Black : Colour::White;
    const int pref = competition().mutualpref;
    if ((pref == MUTUAL_BALANCE || pref == MUTUAL_BALANCE_ALTERNATE) && byBalance != Colour::None) {
        rsn = CR_MUTUAL_BALANCE;
        return byBalance;
    }
    if (pref == MUTUAL_ALTERNATE || pref == MUTUAL_BALANCE_ALTERNATE) {
        rsn = CR_ALTERNATE;
        return alternate;
    }
    return Colour::None;
}

Colour Pairings::pickColorOnColBreak(int a, int b, int& rsn) const
{
    if (!p(a, b).badcol || !competition().blameColBreaker)
        return Colour::None;
    auto breaker
        = [this](int k) { return size_t(k) < m_breaker.size() ? m_breaker[size_t(k)] != 0 : pl(k).canColorBreak(); };
    const bool ba = breaker(a);
    const bool bb = breaker(b);
    if (ba == bb)
        return Colour::None;
    rsn = CR_COLOUR_BREAK;
    // The one who keeps to the limits gets the colour he wants.
    if (!ba)
        return pi[size_t(a)].wantColor < 0 ? Colour::Black : Colour::White;
    return pi[size_t(b)].wantColor < 0 ? Colour::White : Colour::Black;
}

Colour Pairings::pickColorOnBalance(int a, int b, int& rsn) const
{
    const Competition& c = competition();
    auto decided = [&rsn](Colour col, int why) {
        if (col != Colour::None)
            rsn = why;
        return col != Colour::None;
    };
    if (!c.pickOnStrength) {
        if (const Colour col = limitRule(cbal(a), cbal(b), c.maxcoldif); decided(col, CR_COLOUR_BALANCE))
            return col;
        if (const Colour col = limitRule(rbal(a), rbal(b), c.maxsamecolor); decided(col, CR_RECENT_COLOURS))
            return col;
    }
    if (c.useColorPerc) {
        const int r = theTools.cmp(pl(a).whitePerc(), pl(b).whitePerc(), -4, false);
        if (const Colour col = r < 0 ? Colour::White
                : r > 0              ? Colour::Black
                                     : Colour::None;
            decided(col, CR_WHITE_PERCENTAGE))
            return col;
    }
    return c.pickOnStrength ? pickColorOnWantLevel(a, b, rsn) : pickColorOnBalanceLevel(a, b, rsn);
}

Colour Pairings::pickColorOnWantLevel(int a, int b, int& rsn) const
{
    const int wa = pi[size_t(a)].wantColor;
    const int wb = pi[size_t(b)].wantColor;
    if (wa * wb < 0) {
        rsn = CR_BOTH_PREFER;
        return wa > 0 ? Colour::White : Colour::Black;
    }
    const int fa = std::min(std::abs(wa), 3);
    const int fb = std::min(std::abs(wb), 3);
    if (fa == fb)
        return Colour::None;
    rsn = CR_STRONGER_PREFERENCE;
    if (fb > fa)
        return wb < 0 ? Colour::White : Colour::Black;
    return wa < 0 ? Colour::Black : Colour::White;
}

Colour Pairings::pickColorOnBalanceLevel(int a, int b, int& rsn) const
{
    const int ca = cbal(a);
    const int cb = cbal(b);
    const int ra = rbal(a);
    const int rb = rbal(b);
    if (ca != cb) {
        rsn = CR_LOWER_BALANCE;
        return ca < cb ? Colour::White : Colour::Black;
    }
    if (ra != rb) {
        rsn = CR_FEWER_RECENT_WHITES;
        return ra < rb ? Colour::White : Colour::Black;
    }
    return Colour::None;
}

namespace {

// The choice by history, made at the latest round where the two players'
// colours differ (ga and gb their colours in that round).
Colour colourAtDifference(Colour ga, Colour gb)
{
    if (ga == Colour::White)
        return Colour::Black;
    if (ga == Colour::Black)
        return Colour::White;
    return gb == Colour::White ? Colour::White : Colour::Black;
}

} // namespace

Colour Pairings::pickColorOnHistory(int a, int b, int& rsn) const
{
    const Competition& c = competition();
    if (size_t(a) < m_histPack.size() && size_t(b) < m_histPack.size()) {
        const uint64_t pa = m_histPack[size_t(a)];
        const uint64_t pb = m_histPack[size_t(b)];
        const uint64_t diff = pa ^ pb;
        if (diff == 0)
            return Colour::None;
        const int k = std::countr_zero(diff) / 2;
        if (c.stopWhenOutOfGames && k >= std::min(m_histLen[size_t(a)], m_histLen[size_t(b)]))
            return Colour::None;
        const Colour ga = Colour((pa >> (2 * k)) & 3);
        const Colour gb = Colour((pb >> (2 * k)) & 3);
        rsn = CR_HISTORY;
        return colourAtDifference(ga, gb);
    }
    const std::vector<Colour>& ha = pi[size_t(a)].colors;
    const std::vector<Colour>& hb = pi[size_t(b)].colors;
    int ia = int(ha.size()) - 1;
    int ib = int(hb.size()) - 1;
    for (;;) {
        if (c.ignAbsRounds) {
            while (ia >= 0 && ha[size_t(ia)] == Colour::None)
                --ia;
            while (ib >= 0 && hb[size_t(ib)] == Colour::None)
                --ib;
        }
        const bool ea = ia < 0;
        const bool eb = ib < 0;
        if ((ea && eb) || ((ea || eb) && c.stopWhenOutOfGames))
            return Colour::None;
        const Colour ga = ea ? Colour::None : ha[size_t(ia)];
        const Colour gb = eb ? Colour::None : hb[size_t(ib)];
        if (ga != gb) {
            rsn = CR_HISTORY;
            return colourAtDifference(ga, gb);
        }
        --ia;
        --ib;
    }
}

Colour Pairings::pickColorOnSystem(int a, int b, int& rsn) const
{
    const Competition& c = competition();
    if (c.pairingsyst != SYSTEM_SWISS)
        return Colour::None;
    Colour col = Colour::None;
    if (c.swsvariant == SWISS_DUBOV) {
        const int r = theTools.cmp(pl(a).avgopprtg(), pl(b).avgopprtg(), -3, false);
        if (r != 0) {
            rsn = CR_OPPONENT_RATING;
            return r > 0 ? Colour::White : Colour::Black;
        }
        const int da = pl(a).dubovrating();
        const int db = pl(b).dubovrating();
        if (da != db)
            rsn = CR_RATING;
        return da < db ? Colour::White : da > db ? Colour::Black : Colour::None;
    }
    if (c.swsvariant == SWISS_BURSTEIN) {
        int r = 0;
        for (rankcrit::RankingCriterion crit :
            { rankcrit::SonnebornBerger, rankcrit::Buchholz, rankcrit::MedianBuchholz })
            if ((r = cgrp->playerCmpCrit(a, b, crit)) != 0)
                break;
        const int wa = pi[size_t(a)].wantColor;
        const int wb = pi[size_t(b)].wantColor;
        if (r > 0)
            col = wa > 0 ? Colour::Black : wa < 0 ? Colour::White : Colour::None;
        else if (r < 0)
            col = wb > 0 ? Colour::White : wb < 0 ? Colour::Black : Colour::None;
    }
    if (col != Colour::None)
        rsn = CR_TIEBREAK;
    return col;
}

Colour Pairings::pickColorOnPosition(int a, int b, int& rsn) const
{
    if (competition().preferredPlayer == 0)
        return Colour::None;
    // By then the balances of the two are mostly equal: the preferred player
    // gets the colour his own balance asks for.
    Colour col = Colour::None;
    if (positionOrder(a, b) <= 0) {
        const int cb = cbal(b);
        const int rb = rbal(b);
        col = cb > 0 ? Colour::Black
            : cb < 0 ? Colour::White
            : rb > 0 ? Colour::Black
            : rb < 0 ? Colour::White
                     : Colour::None;
    } else {
        const int ca = cbal(a);
        const int ra = rbal(a);
        col = ca > 0 ? Colour::White
            : ca < 0 ? Colour::Black
            : ra > 0 ? Colour::White
            : ra < 0 ? Colour::Black
                     : Colour::None;
    }
    if (col != Colour::None)
        rsn = CR_POSITION;
    return col;
}

bool Pairings::fideDutchRules() const
{
    const Competition& c = competition();
    return c.fideMode
        || (c.pairingsyst == SYSTEM_SWISS && c.swsvariant == SWISS_DUTCH && c.swissRtgAlg == DUTCH_OVRANDO17);
}

// FIDE's last colour rule, for two players whom no other rule tells apart:
// the higher-ranked one (by pairing score, then pairing number) gets the
// initial colour when his pairing number is odd, the other colour when it
// is even. The pairing number is the available one (availidx from 0), as
// the setting names it.
Colour Pairings::initialColourRule(int a, int b) const
{
    const int byScore = theTools.cmp(pl(a).primaryScore, pl(b).primaryScore, -5, false);
    const playinfo& ia = pi[size_t(a)];
    const playinfo& ib = pi[size_t(b)];
    const bool aHigher = byScore != 0 ? byScore > 0 : ia.availidx < ib.availidx;
    const Competition& c = competition();
    const bool initialWhite
        = c.acolfirstcol == FIRST_COLOUR_WHITE || (c.acolfirstcol != FIRST_COLOUR_BLACK && cgrp->altseed != 0);
    const int higher = (aHigher ? ia : ib).availidx + 1;
    const bool higherWhite = (higher % 2 != 0) == initialWhite;
    return higherWhite == aHigher ? Colour::White : Colour::Black;
}

Colour Pairings::pickColorOnSettings(int a, int b, bool prep, int gidx, int& rsn)
{
    rsn = 0;
    if (!inRange(a) || !inRange(b))
        return Colour::None;
    const Competition& c = competition();
    const bool fixedColour = c.acolprefcol == TIE_COLOUR_WHITE || c.acolprefcol == TIE_COLOUR_BLACK;
    if (prep && !fixedColour)
        return Colour::None;
    const playinfo& ia = pi[size_t(a)];
    const playinfo& ib = pi[size_t(b)];
    Colour col;
    if (fixedColour) {
        bool selected; // a is the player the setting selects
        switch (c.acolselect) {
        case 1:
            selected = a < b;
            break;
        case 2:
            selected = ia.availidx < ib.availidx;
            break;
        case 3:
            selected = pl(a).startRating() >= pl(b).startRating();
            break;
        case 4:
            selected = pl(a).avgopprtg() >= pl(b).avgopprtg();
            break;
        case 5:
            selected = pl(a).rank < pl(b).rank;
            break;
        default:
            selected = theRandom().uniformInt(0, 1) == 0;
            break;
        }
        col = (c.acolprefcol == TIE_COLOUR_WHITE) == selected ? Colour::White : Colour::Black;
    } else if (c.acolselect == 2 && c.pairingsyst == SYSTEM_SWISS && fideDutchRules()) {
        col = initialColourRule(a, b);
    } else {
        // Alternating: the colour follows the parity of the game (Ladder/Keizer
        // and Amalfi) or of the lower of the two numbers the setting names.
        int d;
        switch (c.acolselect) {
        case 1:
            d = std::min(a, b);
            break;
        case 2:
        case 3:
        case 4:
            d = std::min(ia.availidx, ib.availidx);
            break;
        case 5:
            d = std::min(pl(a).rank, pl(b).rank);
            break;
        default:
            d = 0;
            break;
        }
        const bool baseWhite
            = c.acolfirstcol == FIRST_COLOUR_WHITE || (c.acolfirstcol != FIRST_COLOUR_BLACK && cgrp->altseed != 0);
        const bool odd
            = (c.pairingsyst == SYSTEM_KEIZER || c.pairingsyst == SYSTEM_AMALFI) ? gidx % 2 != 0 : d % 2 != 0;
        col = odd != baseWhite ? Colour::White : Colour::Black;
    }
    rsn = CR_SETTINGS;
    return col;
}
