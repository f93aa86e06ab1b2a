// The ratings a game, an absence or a criterion asks for while the rating
// calculation is not yet part of the program: every participant keeps his
// start rating, as in a group without rating iteration. Each answer is the
// one that calculation gives when nothing has been iterated, so standings
// and reports already show consistent values.

#include "foundation/tools.h"
#include "records/competitionview.h"
#include "records/rated.h"

bool Rated::hasReliableDynRating() const
{
    const CompetitionView& c = comp();
    return !(c.ratingIteration == 3 && startRating() < 1 && ratinggames <= c.dynRatMinGames);
}

int Rated::displayTPR() const
{
    return theTools.TPRRound(tpr);
}

double Rated::avgopprtg() const
{
    if (ratinggames > 0)
        return totopprating / ratinggames;
    return comp().zeroTPRStart ? 0 : startRating();
}

int Rated::rtgdif() const
{
    const int sr = startRating();
    return sr == 0 ? 0 : displayActRating() - sr;
}

int Rated::tprrtgdif() const
{
    return displayTPR() - displayActRating();
}

double Rated::wwe() const
{
    // Without the rating table there is no expectation to subtract: the
    // points of the rated games stand as they are only once it comes.
    return 0;
}

double Rated::avgoppTPR() const
{
    const int n = tprgames - tpraorskips;
    if (n > 0)
        return totopptpr / n;
    return comp().zeroTPRStart ? 0 : startRating();
}

double Rated::aggexp() const
{
    return ratingPoints - wwe();
}

double Rated::kfactor() const
{
    if (comp().kfactperpl && theTools.cmp(kfact, 0.0, -3, false) > 0)
        return kfact;
    return comp().getKFact(*this);
}
