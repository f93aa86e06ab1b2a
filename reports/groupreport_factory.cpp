// The writer of each report type. Every result-file writer is listed here and
// nowhere else, so a new format is one case more.
#include "reports/austrianreport.h"
#include "reports/belgianreport.h"
#include "reports/czechreport.h"
#include "reports/englishreport.h"
#include "reports/fmjdreport.h"
#include "reports/germanreport.h"
#include "reports/germanxmlreport.h"
#include "reports/groupreport.h"
#include "reports/italianreport.h"
#include "reports/slovenianreport.h"
#include "reports/spanishreport.h"
#include "reports/trfxreport.h"
#include "reports/xmlreport.h"

// Turns a report type number into a newly allocated writer, which the caller owns through the
// returned pointer. The type is passed on to each constructor, because several numbers can end in
// the same class. A number without a case here gives a null pointer and no exception, so the
// result has to be tested before it is used.
std::unique_ptr<GroupReport> GroupReport::createWriter(Competition& comp, int tp)
{
    switch (tp) {
    // These six types share one class; the tp handed to the constructor is all that tells their
    // objects apart.
    case rtFide:
    case rtNetherlands:
    case rtCompetitionTrf:
    case rtJavafo1:
    case rtJavafo2:
    case rtBbpPairings:
        return std::make_unique<TRFXReport>(comp, tp);
    case rtXmlGeneric:
        return std::make_unique<XMLReport>(comp, tp);
    case rtFmjd:
        return std::make_unique<FMJDReport>(comp, tp);
    case rtAustria:
        return std::make_unique<AustrianReport>(comp, tp);
    case rtBelgium:
        return std::make_unique<BelgianReport>(comp, tp);
    case rtCzech:
        return std::make_unique<CzechReport>(comp, tp);
    case rtEngland:
        return std::make_unique<EnglishReport>(comp, tp);
    case rtGermany:
        return std::make_unique<GermanReport>(comp, tp);
    case rtGermanyXml:
        return std::make_unique<GermanXMLReport>(comp, tp);
    case rtItaly:
        return std::make_unique<ItalianReport>(comp, tp);
    case rtSlovenia:
        return std::make_unique<SlovenianReport>(comp, tp);
    case rtSpain:
        return std::make_unique<SpanishReport>(comp, tp);
    // Reached by every number not listed above.
    default:
        return nullptr;
    }
}
