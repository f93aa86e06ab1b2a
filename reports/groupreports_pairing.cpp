// The group reports that look at a round through a read-only pairing
// session.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/columntables.h"
#include "pairing/pairingoptions.h"
#include "pairing/pairings.h"
#include "pairing/playinfo.h"
#include "records/document.h"
#include "records/player.h"
#include "reports/documentfactory.h"
#include "reports/groupreports.h"
#include "reports/reportcolumns.h"

#include <string>

namespace {

constexpr int kByeColumn = 58; // the standings column "PAB"

} // namespace

void GroupReports::reportAvailablePlayers(const std::string& fn, const std::string& sep, int docType, int rd)
{
    auto doc = createReportDocument(fn, docType, sep, &comp);
    reportTitle(*doc);
    doc->startTable(true);
    doc->startTableRow();
    // The headers of the player list's columns "Nr.", "Name", "ID", "Rating".
    doc->writeCell(columnEntry(ABBR_PLC, 0, std::string()), 3, 2);
    doc->writeCell(columnEntry(ABBR_PLC, 1, std::string()), 20, 1);
    doc->writeCell(columnEntry(ABBR_PLC, 2, std::string()), 8, 1);
    doc->writeCell(columnEntry(ABBR_PLC, 14, std::string()), 6, 2);
    doc->writeCell(reportColumnHeader(kByeColumn), reportColumnWidth(kByeColumn), reportColumnAlignment(kByeColumn));
    doc->endTableRow();
    if (rd >= 0) {
        Pairings pt(grp, PairingOptions(), nullptr, false, rd);
        int written = 0;
        for (int pl = 0; pl < grp.nrplayers(); ++pl) {
            if (pt.avail(pl) != playinfo::available)
                continue;
            const Player& p = *grp.players[size_t(pl)];
            doc->startTableRow();
            doc->writeIntCell(++written, 3, 2);
            doc->writeCell(p.displayName(), 20, 1);
            doc->writeCell(p.playerId, 8, 1);
            doc->writeIntCell(p.startRating(), 6, 2);
            doc->writeIntCell(
                pt.pi[size_t(pl)].byecount, reportColumnWidth(kByeColumn), reportColumnAlignment(kByeColumn));
            doc->endTableRow();
        }
        pt.close();
    }
    doc->endTable();
    doc->close();
}
