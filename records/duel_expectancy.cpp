// The expected scores of the two sides of a game or board, won minus
// expected, and the random result of the simulation.

#include "foundation/random.h"
#include "foundation/tools.h"
#include "records/board.h"
#include "records/competitionview.h"
#include "records/duel.h"
#include "records/groupbase.h"
#include "records/rated.h"
#include "records/ratingtable.h"
#include "records/resultcodes.h"

namespace {

// One side's view of a duel: its own participant and the opponent, and the
// sign with which white's advantage counts for it.
struct Side
{
    const Rated* own;
    const Rated* opp;
    int advSign; // +1 white, -1 black
};

// Works out the expected score of the side called own, so white and black share one set of rules
// and differ only in the order of the pair and in advSign. Each case picks two ratings and, where
// needed, another advantage; the common end checks them and asks the rating table.
double expectancy(const Duel& duel, const Side& s, int xptp)
{
    if (!s.own || !s.opp || xptp < 1 || xptp > 6)
        return 0.5;
    const CompetitionView& c = duel.comp();
    double r1 = 0;
    double r2 = 0;
    int adv = c.rtgWhiteAdv;
    switch (xptp) {
    case 1:
        r1 = s.own->effRating();
        r2 = s.opp->effRating();
        adv = c.simWhiteAdv;
        break;
    case 2: {
        // The opponent's indicator decides before any rating is read, so a forced value counts
        // even when a rating is missing.
        const int forced = s.opp->tprForceValue();
        if (forced == -1)
            return 1.0;
        if (forced == 1)
            return 0.0;
        r1 = s.own->effOwnWeTPR();
        r2 = s.opp->effOppWeTPR();
        break;
    }
    case 3:
    case 5:
        r1 = s.own->effOwnWeRating();
        r2 = s.opp->effOppWeRating();
        break;
    case 4:
        // The opponent's performance against the reference of the own
        // average: what the damping of the own performance sums up.
        r1 = s.opp->effTPR();
        r2 = c.aorCalc == 3 ? s.own->prvaopp : duel.pGroup().avgrat;
        adv = 0;
        break;
    default: // 6
        r1 = s.own->startRating();
        r2 = s.opp->startRating();
        break;
    }
    // Written as a negated test so that a rating that is not a number also ends at 0.5.
    if (!(r1 > 0 && r2 > 0))
        return 0.5;
    // The advantage counts twice in the difference. With ratings 2000 and 1900 and an advantage of
    // 30, white is looked up as 2030 against 1870, a gap of 160; for black the sign turns, giving
    // 1870 against 2030.
    const double a = double(s.advSign * adv);
    // The table answers in percent, and callers expect a fraction.
    return theRatingTable->estprc(c, r1 + a, r2 - a, xptp) / 100;
}

} // namespace

int Duel::whiteForceValue() const
{
    const Rated* w = whiteRated();
    return w ? w->tprForceValue() : 0;
}

int Duel::blackForceValue() const
{
    const Rated* b = blackRated();
    return b ? b->tprForceValue() : 0;
}

double Duel::whiteExpectancy(int xptp) const
{
    return expectancy(*this, { whiteRated(), blackRated(), 1 }, xptp);
}

double Duel::blackExpectancy(int xptp) const
{
    return expectancy(*this, { blackRated(), whiteRated(), -1 }, xptp);
}

double Duel::playerExpectancy(const Rated* rt, int xptp) const
{
    // Needed before the comparisons, because an empty side is nullptr as well and would match.
    if (!rt)
        return 0.5;
    if (rt == whiteRated())
        return whiteExpectancy(xptp);
    if (rt == blackRated())
        return blackExpectancy(xptp);
    return 0.5;
}

double Duel::whiteWWe(int xptp) const
{
    // A win expected at 0.64 gives 0.36, a loss gives -0.64. With an empty side the expectancy is
    // 0.5, so a win then gives 0.5.
    return plainWhiteScore() - whiteExpectancy(xptp);
}

double Duel::blackWWe(int xptp) const
{
    return plainBlackScore() - blackExpectancy(xptp);
}

double Duel::playerWWe(const Rated* rt, int xptp) const
{
    if (!rt)
        return 0;
    if (rt == whiteRated())
        return whiteWWe(xptp);
    if (rt == blackRated())
        return blackWWe(xptp);
    return 0;
}

void Duel::SimDuelResult(int whiteAdv)
{
    if (reslt != 0)
        return;
    CompetitionView& c = comp();
    const bool board = dynamic_cast<const Board*>(this) != nullptr;
    Random& rnd = theRandom();
    // This draw is taken before the ratings are looked at, so a forfeit can also fall on a duel
    // with an empty side.
    if (theTools.cmp(rnd.uniformReal(), c.forfeitRate, -4, false) < 0) {
        const bool whiteWins = rnd.uniformInt(0, 1) == 0;
        if (board)
            reslt = whiteWins ? BRES_FORF_WHITE_WINS : BRES_FORF_BLACK_WINS;
        else
            reslt = whiteWins ? RES_FORF_WHITE_WINS : RES_FORF_BLACK_WINS;
        return;
    }
    const Rated* w = whiteRated();
    const Rated* b = blackRated();
    double white = 0;
    double black = 0;
    // With a side missing both ratings stay 0, so the outcome then rests on the advantage and
    // chance or simpar.
    if (w && b) {
        white = w->actrating != 0 ? w->actrating : w->tpr;
        black = b->actrating != 0 ? b->actrating : b->tpr;
    }
    int outcome; // 1 white wins, 2 draw, 3 black wins
    if (c.simType == 1) {
        // With 2000 against 1950, an advantage of 20 and simpar 80, d is 2020 - 1930 = 90 and
        // white wins; an advantage of 10 gives 70, a draw. A difference of exactly simpar is a
        // draw too.
        const double d = (white + whiteAdv) - (black - whiteAdv);
        outcome = d > c.simpar ? 1 : d < -c.simpar ? 3 : 2;
    } else {
        const double p = white > 0 && black > 0 ? theRatingTable->estprc(c, white + whiteAdv, black - whiteAdv, 1)
                                                : theRatingTable->estprc(c, 2000 + whiteAdv, 2000 - whiteAdv, 1);
        // Half the draw probability lies on each side of p. With p 60 and a draw probability of
        // 30, f is 15: h below 45 is a white win, 45 to 75 a draw, above 75 a black win. White
        // then averages about 45 + 15 = 60 percent, as expected.
        const double f = theRatingTable->drawProbability(c, p) / 2;
        // Gives 0 to 100 in steps of 0.01, the same percent scale as p and f.
        const double h = rnd.uniformInt(0, 10000) / 100.0;
        outcome = h < p - f ? 1 : h <= p + f ? 2 : 3;
    }
    // The codes 1, 2 and 3 mean 1-0, ½-½ and 0-1 for games and boards alike.
    reslt = outcome;
    whiteminor = outcome == 1 ? 1 : 0;
    blackminor = outcome == 3 ? 1 : 0;
}
