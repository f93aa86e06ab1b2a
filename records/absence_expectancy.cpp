// The expected score of a player in a game against an external opponent.

#include "records/absence.h"
#include "records/competitionview.h"
#include "records/groupbase.h"
#include "records/rated.h"
#include "records/ratingtable.h"
#include "records/resultcodes.h"

#include <cmath>

// Decides whether a game against an external opponent counts for rating and gives the player's
// expected score in it as a share of 1. The TPR test and the expectancy both rest on
// isRatingAbsence, so a negative opponent index is turned away before a rating is looked up.
// Whatever can't be rated comes out as 0.5.
bool Absence::isRatingAbsence() const
{
    if (!ratedAbsence || reason != ABS_EXTERN || extopponent < 0 || extresult < ERS_WIN || extresult > ERS_DRAW_MINUS)
        return false;
    // The rounding makes a rating of 0.4 count as none.
    return std::nearbyint(pGroup().comp().extOpponentRating(extopponent)) > 0;
}

bool Absence::isTPRAbsence() const
{
    return isRatingAbsence();
}

double Absence::playerExpectancy(int xptp) const
{
    const Rated* p = playerRated();
    if (!p || !isRatingAbsence() || p->startRating() < 1 || xptp < 1 || xptp > 6)
        return 0.5;
    const CompetitionView& c = pGroup().comp();
    // An external opponent has one rating: his effRating, effTPR and rating.
    const double opp = c.extOpponentRating(extopponent);
    double own = 0;
    double other = opp;
    double a = c.rtgWhiteAdv;
    switch (xptp) {
    case 1:
        own = p->effOwnWeRating();
        a = abscolor == MCOL_WHITE ? c.simWhiteAdv : abscolor == MCOL_BLACK ? -c.simWhiteAdv : 0;
        break;
    case 2:
        own = p->effOwnWeTPR();
        break;
    case 3:
    case 5:
        own = p->effOwnWeRating();
        break;
    case 4:
        // Here the external rating stands on the own side, against prvaopp or the group's average.
        own = opp;
        other = c.aorCalc == 3 ? p->prvaopp : pGroup().avgrat;
        a = 0;
        break;
    default: // 6
        own = p->startRating();
        break;
    }
    if (!(own > 0 && other > 0))
        return 0.5;
    // The advantage moves both sides: 1800 against 1700 with a = 20 is looked up as 1820 against
    // 1680, a gap of 140.
    return theRatingTable->estprc(c, own + a, other - a, xptp) / 100;
}
