#include "records/reportcells.h"

#include "foundation/columntables.h"
#include "foundation/rankcolumns.h"
#include "records/compoptions.h"
#include "records/document.h"

#include <cstdlib>

namespace {

int reportWidth(const std::vector<int>& widths, int col)
{
    return col >= 0 && size_t(col) < widths.size() ? widths[size_t(col)] : 0;
}

} // namespace

GameListCaptions& gameListCaptions()
{
    static GameListCaptions captions;
    return captions;
}

void writeGameDataCells(Document& doc, const CompOptions& c, const std::function<std::string(int)>& text)
{
    for (int d : { c.gameData1, c.gameData2, c.gameData3 }) {
        if (d == 0)
            continue;
        const int w = reportWidth(REPWIDTH_GD, d);
        doc.writeCell(text(d), std::abs(w), widthAlignment(w));
    }
}

void writeRatingHistoryCells(Document& doc, const std::string& rating, const std::string& score, const std::string& wwe)
{
    doc.writeCell(rating, std::abs(reportWidth(REPWIDTH_RCOL, rcol::StartRating)), CellAlignment::Right);
    doc.writeCell(score, std::abs(reportWidth(REPWIDTH_RCOL, rcol::BareScore)), CellAlignment::Right);
    doc.writeCell(wwe, std::abs(reportWidth(REPWIDTH_RCOL, rcol::Percentage)), CellAlignment::Right);
}
