// The rows of a game in printed game lists and player histories, and its
// PGN.

#include "foundation/defaulttexts.h"
#include "foundation/tools.h"
#include "records/columnwidths.h"
#include "records/competitionview.h"
#include "records/document.h"
#include "records/game.h"
#include "records/groupbase.h"
#include "records/options_event.h"
#include "records/playercardview.h"
#include "records/plround.h"
#include "records/rated.h"
#include "records/reportcells.h"

namespace {

// A side's cells; a side without participant keeps its columns with "?".
void sideCells(Document& doc, const CompetitionView& c, const Rated* r, bool history)
{
    if (r)
        r->reportPlayerLayout(doc, history);
    else
        Rated::reportDummyLayout(doc, c, history, "?");
}

// Measuring counterpart of sideCells, with the same "?" fallback for an empty side. Takes the
// column where the side begins and returns the column after its last cell, so calls can be chained
// across the row.
size_t measureSideCells(ColumnWidths& widths, size_t at, const CompetitionView& c, const Rated* r, bool history)
{
    return r ? r->measurePlayerLayout(widths, at, history) : Rated::measureDummyLayout(widths, at, c, history, "?");
}

} // namespace

// Cells go to the document strictly from left to right, and measureReport counts the same columns
// for a game list. A cell added, removed or moved here must be followed there, or widths land on
// the wrong columns.
void Game::report(Document& doc, int gidx, int plno, bool inclGameInfo, bool reportBoards, int pidx) const
{
    const CompetitionView& c = comp();
    const bool history = plno >= 0;
    // Stays nullptr in a game list, and also for a plno outside the group's players; the uses
    // below allow for both.
    const Rated* own = history ? pGroup().player(plno) : nullptr;
    const int roundNumber = plrnd->index + 1;

    if (inclGameInfo) {
        const GameListCaptions& captions = gameListCaptions();
        doc.startTableRow();
        doc.writeCell(captions.round + " " + std::to_string(roundNumber), 20, CellAlignment::Left);
        doc.writeCell("", 3, CellAlignment::Right);
        doc.writeCell(captions.game + " " + std::to_string(index + 1), 20, CellAlignment::Left);
        doc.writeCell("", 7, CellAlignment::Left);
        doc.endTableRow();
    }

    doc.startTableRow();
    // Amsterdam games are numbered by two cells, pool and sub-round, the latter stored from 0 and
    // printed from 1. Other games have one number cell, left out when the row above already names
    // round and game.
    if (c.pairingsyst == SYSTEM_AMSTERDAM) {
        doc.writeCell(theTools.inttopool(pool), 2, CellAlignment::Left);
        doc.writeIntCell(subround + 1, 2, CellAlignment::Right);
    } else if (!inclGameInfo)
        doc.writeIntCell(history ? roundNumber : gidx, 3, CellAlignment::Right);
    const bool names = history || inclGameInfo;
    sideCells(doc, c, whiteRated(), names);
    // A history ignores the player card's setting and puts the result last. The dash form is one
    // cell longer: white, dash, black, result, against white, result, black.
    if (c.playerCard().resultBetweenPlayersSet() && !history) {
        doc.writeCell(resultText(), 7, CellAlignment::Left);
        sideCells(doc, c, blackRated(), names);
    } else {
        doc.writeCell("-", 1, CellAlignment::Centre);
        sideCells(doc, c, blackRated(), names);
        doc.writeCell(resultText(), 7, CellAlignment::Left);
    }
    writeGameDataCells(doc, c, [&](int d) { return gameData(d, own); });
    // The rating cells belong to the player whose history this is; a game
    // list has no own side to show them for.
    if (c.repRtgInHist && own && (own == whiteRated() || own == blackRated())) {
        // Whether the game counts for rating is decided per side, so the colour own had here
        // selects the test.
        const bool rated = own == whiteRated() ? isWhiteRatingGame() : isBlackRatingGame();
        // Without a positive start rating, or when the game does not count for own's rating, three
        // empty texts go out in place of the values. When own did not play in this game, no rating
        // cells are written at all.
        if (own->startRating() > 0 && rated) {
            // A missing opponent is shown with rating 0.
            const Rated* opp = Opponent(own);
            writeRatingHistoryCells(doc, std::to_string(opp ? opp->startRating() : 0),
                formatText("%3.1f", playerBareScore(own, c.rankingScores)), formatText("%2.2f", playerWWe(own, 3)));
        } else
            writeRatingHistoryCells(doc, "", "", "");
    }
    // Belongs to the game's own row, so it must come before the row is ended; the board rows
    // follow as rows of their own.
    plrnd->addRoundDataToHistory(doc, pidx);
    doc.endTableRow();

    if (reportBoards)
        for (const auto& b : boards)
            b->report(doc, inclGameInfo, history);

    if (inclGameInfo) {
        doc.startTableRow();
        doc.writeCell("", 3, CellAlignment::Right);
        doc.endTableRow();
    }
}

void Game::measureReport(ColumnWidths& widths, int gidx, bool inclGameInfo, bool reportBoards) const
{
    // The row of report's cells, place by place; the rows with the game
    // information hold no right-aligned or centred text but empty ones.
    const CompetitionView& c = comp();
    // Column of the next cell, counted from 0. Left-aligned cells written by report itself are not
    // measured but still have to be counted.
    size_t at = 0;
    if (c.pairingsyst == SYSTEM_AMSTERDAM) {
        // Column 0 holds the left-aligned pool and is passed over; the sub-round is in column 1,
        // so white's cells begin at 2.
        widths.cell(1, std::to_string(subround + 1), CellAlignment::Right);
        at = 2;
    } else if (!inclGameInfo) {
        widths.cell(0, std::to_string(gidx), CellAlignment::Right);
        at = 1;
    }
    at = measureSideCells(widths, at, c, whiteRated(), inclGameInfo);
    if (c.playerCard().resultBetweenPlayersSet()) {
        // The added 1 steps over the left-aligned result: if white's cells end before column 6,
        // the result is column 6 and black begins at 7.
        at = measureSideCells(widths, at + 1, c, blackRated(), inclGameInfo);
    } else {
        widths.cell(at, "-", CellAlignment::Centre);
        // The first added 1 steps over the dash, the last one over the result behind black's
        // cells.
        at = measureSideCells(widths, at + 1, c, blackRated(), inclGameInfo) + 1;
    }
    // The nullptr matches what report passes in a game list, so the measured texts are the ones
    // written.
    measureGameDataCells(widths, at, c, [this](int d) { return gameData(d, nullptr); });

    if (reportBoards)
        for (const auto& b : boards)
            b->measureReport(widths, inclGameInfo);
}

void Game::reportPGN(Document& doc, bool withMoves) const
{
    // A match with boards yields only the PGN of its boards, none for the match itself; a game
    // without boards writes its own, line by line through the callback.
    if (boards.empty()) {
        reportPGNData([&doc](const std::string& s) { doc.writeline(s); }, withMoves);
        return;
    }
    for (const auto& b : boards)
        b->reportPGN(doc, withMoves);
}
