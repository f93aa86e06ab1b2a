/*
 * Builds the game-information and rating cells of report rows. Writing and measuring walk the same
 * three options in the same order and both skip zeros, so the column index that measuring returns
 * agrees with the cells written; change the two loops together.
 */
#include "records/reportcells.h"

#include "foundation/columntables.h"
#include "foundation/rankcolumns.h"
#include "records/columnwidths.h"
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
    // One shared instance, made on the first call; callers get a reference to it, so a changed
    // caption shows in later calls.
    static GameListCaptions captions;
    return captions;
}

void writeGameDataCells(Document& doc, const CompOptions& c, const std::function<std::string(int)>& text)
{
    for (int d : { c.gameData1, c.gameData2, c.gameData3 }) {
        if (d == 0)
            continue;
        const int w = reportWidth(REPWIDTH_GD, d);
        // The sign of w only chooses the alignment: -12 gives a cell 12 wide.
        doc.writeCell(text(d), std::abs(w), widthAlignment(w));
    }
}

size_t measureGameDataCells(
    ColumnWidths& widths, size_t at, const CompOptions& c, const std::function<std::string(int)>& text)
{
    for (int d : { c.gameData1, c.gameData2, c.gameData3 }) {
        if (d == 0)
            continue;
        const CellAlignment alignment = widthAlignment(reportWidth(REPWIDTH_GD, d));
        if (ColumnWidths::widens(alignment))
            widths.cell(at, text(d), alignment);
        // The cell takes up a column even when its text was not measured.
        ++at;
    }
    return at;
}

void writeRatingHistoryCells(Document& doc, const std::string& rating, const std::string& score, const std::string& wwe)
{
    doc.writeCell(rating, rankColumnReportWidth(rcol::StartRating), CellAlignment::Right);
    doc.writeCell(score, rankColumnReportWidth(rcol::BareScore), CellAlignment::Right);
    doc.writeCell(wwe, rankColumnReportWidth(rcol::Percentage), CellAlignment::Right);
}
