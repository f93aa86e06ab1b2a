#include "records/reportcells.h"

#include "foundation/columntables.h"
#include "records/compoptions.h"
#include "records/document.h"

#include <cstdlib>

namespace {

constexpr int kBareScoreColumn = 10;
constexpr int kPercentageColumn = 17;
constexpr int kStartRatingColumn = 67;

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
        doc.writeCell(text(d), std::abs(w), w < 0 ? 1 : 2);
    }
}

void writeRatingHistoryCells(Document& doc, const std::string& rating, const std::string& score, const std::string& wwe)
{
    doc.writeCell(rating, std::abs(reportWidth(REPWIDTH_RCOL, kStartRatingColumn)), 2);
    doc.writeCell(score, std::abs(reportWidth(REPWIDTH_RCOL, kBareScoreColumn)), 2);
    doc.writeCell(wwe, std::abs(reportWidth(REPWIDTH_RCOL, kPercentageColumn)), 2);
}
