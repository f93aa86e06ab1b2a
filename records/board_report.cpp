// The row of a board of a team match in printed game lists and histories,
// and its PGN.

#include "records/board.h"
#include "records/columnwidths.h"
#include "records/competitionview.h"
#include "records/document.h"
#include "records/options_event.h"
#include "records/playercardview.h"
#include "records/rated.h"
#include "records/reportcells.h"

namespace {

} // namespace

// The cells run from left to right, and their number and order must stay in step with
// measureReport, which counts the same columns for a row written with history false. A null player
// is replaced by a dummy layout with "?".
void Board::report(Document& doc, bool inclGameInfo, bool history) const
{
    const CompetitionView& c = comp();
    const auto member = [&](const Rated* r) {
        if (r)
            r->reportPlayerLayout(doc, history);
        else
            Rated::reportDummyLayout(doc, c, history || inclGameInfo, "?");
    };
    doc.startTableRow();
    if (c.pairingsyst == SYSTEM_AMSTERDAM) {
        doc.writeCell("", 2, CellAlignment::Left);
        doc.writeCell("", 2, CellAlignment::Right);
    } else if (!inclGameInfo)
        doc.writeCell("", 3, CellAlignment::Right);
    // One flag steers both places of the result, so it is written exactly once: between the
    // players, or after Black with "-" in the middle. A history row uses the second form whatever
    // the card says.
    const bool between = c.playerCard().resultBetweenPlayersSet() && !history;
    member(whiteRated());
    if (between)
        doc.writeCell(resultText(), 7, CellAlignment::Left);
    else
        doc.writeCell("-", 3, CellAlignment::Centre);
    member(blackRated());
    if (!between)
        doc.writeCell(resultText(), 7, CellAlignment::Left);
    writeGameDataCells(doc, c, [this](int d) { return gameData(d, nullptr); });
    doc.endTableRow();
}

void Board::measureReport(ColumnWidths& widths, bool inclGameInfo) const
{
    const CompetitionView& c = comp();
    const auto member = [&](const Rated* r, size_t at) {
        return r ? r->measurePlayerLayout(widths, at, false)
                 : Rated::measureDummyLayout(widths, at, c, inclGameInfo, "?");
    };
    // The number's places are empty.
    size_t at = c.pairingsyst == SYSTEM_AMSTERDAM ? 2 : inclGameInfo ? 0 : 1;
    // Each call returns the column after the player's cells.
    at = member(whiteRated(), at);
    const bool between = c.playerCard().resultBetweenPlayersSet();
    if (!between)
        widths.cell(at, "-", CellAlignment::Centre);
    // The + 1 steps over the middle cell, "-" or result. With White in columns 1 and 2, the middle
    // is 3 and Black starts at 4.
    at = member(blackRated(), at + 1);
    // The result is left-aligned and widens nothing, but its place still counts.
    if (!between)
        ++at;
    measureGameDataCells(widths, at, c, [this](int d) { return gameData(d, nullptr); });
}

void Board::reportPGN(Document& doc, bool withMoves) const
{
    reportPGNData([&doc](const std::string& s) { doc.writeline(s); }, withMoves);
}
