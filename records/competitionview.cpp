#include "records/competitionview.h"

int64_t CompetitionView::getNewGameID()
{
    return ++GameIDCount;
}
