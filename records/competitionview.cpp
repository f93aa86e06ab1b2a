#include "records/competitionview.h"

int64_t CompetitionView::getNewGameID()
{
    return ++GameIDCount;
}

double CompetitionView::acceleration(int rd, int nrPlayers, int place) const
{
    if (!useAccelerations())
        return 0;
    const int rule = firstAcceleration(rd);
    return rule < 0 ? 0 : getAccel(rule, nrPlayers, place);
}

double CompetitionView::getKFact(const Rated&) const
{
    return kfactor;
}

int CompetitionView::firstCriterion(int) const
{
    return -1;
}

bool CompetitionView::extOpponentCountsAsGame(int) const
{
    return false;
}

std::string CompetitionView::gameTypeName(int) const
{
    return {};
}

std::string CompetitionView::gameTypeShortName(int) const
{
    return {};
}
