// The writer of each report type. Every result-file writer is listed here and
// nowhere else, so a new format is one case more.
#include "reports/groupreport.h"
#include "reports/trfxreport.h"

std::unique_ptr<GroupReport> GroupReport::createWriter(Competition& comp, int tp)
{
    switch (tp) {
    case rtFide:
    case rtNetherlands:
    case rtCompetitionTrf:
    case rtJavafo1:
    case rtJavafo2:
    case rtBbpPairings:
        return std::make_unique<TRFXReport>(comp, tp);
    default:
        return nullptr;
    }
}
