// The rows of an absence in round reports, game lists and player histories.

#include "foundation/defaulttexts.h"
#include "records/absence.h"
#include "records/columnwidths.h"
#include "records/competitionview.h"
#include "records/document.h"
#include "records/groupbase.h"
#include "records/options_event.h"
#include "records/player.h"
#include "records/playercardview.h"
#include "records/plround.h"
#include "records/reportcells.h"
#include "records/resultcodes.h"

#include <cmath>

namespace {

// The external opponent of an absence against one: the chosen one's name,
// else the reason's text.
std::string externalOpponent(const CompetitionView& c, int extopponent)
{
    // The upper bound matters as much as the lower: an index past the end of the list gets the
    // reason's text instead of a lookup.
    const bool chosen = extopponent >= 0 && extopponent < c.nrextopponents();
    return chosen ? c.extOpponentName(extopponent) : absenceText(ABS_EXTERN);
}

} // namespace

// The row is opened and closed only on request, so a caller can put several absences in one table
// row by setting first on the first call and last on the final one.
void Absence::report(Document& doc, int idx, bool first, bool last, bool history, int pidx) const
{
    const CompetitionView& c = pGroup().comp();
    const Player* p = player();
    if (first)
        doc.startTableRow();
    if (history && c.pairingsyst != SYSTEM_AMSTERDAM)
        doc.writeIntCell(idx, 3, CellAlignment::Right);
    // Without a player an empty name is still written, as a left-out cell would shift the rest of
    // the row.
    doc.writeCell(p ? p->displayName() : std::string(), history ? 20 : 19, CellAlignment::Left);
    if (!c.playerCard().resultBetweenPlayersSet() || history)
        doc.writeCell("-", 1, CellAlignment::Centre);
    doc.writeCell(absreason(true), history ? 20 : 16, CellAlignment::Left);
    if (history) {
        // An external game shows its own result here, since the reason text before it says only
        // that the game was external.
        doc.writeCell(reason == ABS_EXTERN ? externalResultText(extresult) : absResultText(), 7, CellAlignment::Left);
        writeGameDataCells(doc, c, [this](int d) { return absData(d); });
        if (c.repRtgInHist)
            reportRtgHist(doc);
        plrnd->addRoundDataToHistory(doc, pidx);
    }
    if (last)
        doc.endTableRow();
}

// Lays the absence out like a game with two sides: the player, and the external opponent or the
// reason's text. The cells must keep the order that measureReportAsGame measures for history
// false.
void Absence::reportAsGame(Document& doc, int idx, bool history, int pidx) const
{
    const CompetitionView& c = pGroup().comp();
    // A history puts the result after the second side even when the setting wants it between the
    // players.
    const bool resultAfter = !c.playerCard().resultBetweenPlayersSet() || history;
    const std::string result = absResultText();
    // A missing player gets a dummy side with "?", so both sides are written either way.
    const auto playerCells = [&] {
        if (const Player* p = player())
            p->reportPlayerLayout(doc, history);
        else
            Rated::reportDummyLayout(doc, c, history, "?");
    };

    doc.startTableRow();
    doc.writeIntCell(idx, 3, CellAlignment::Right);
    if (reason == ABS_EXTERN) {
        const std::string opponent = externalOpponent(c, extopponent);
        // The side written first depends on the player's colour: a code above MCOL_WHITE puts the
        // opponent first, MCOL_WHITE or a lower code the player.
        const bool opponentFirst = abscolor > MCOL_WHITE;
        if (opponentFirst)
            Rated::reportDummyLayout(doc, c, history, opponent);
        else
            playerCells();
        doc.writeCell(
            resultAfter ? "-" : result, resultAfter ? 1 : 7, resultAfter ? CellAlignment::Centre : CellAlignment::Left);
        if (opponentFirst)
            playerCells();
        else
            Rated::reportDummyLayout(doc, c, history, opponent);
        if (resultAfter)
            doc.writeCell(result, 7, CellAlignment::Left);
    } else {
        playerCells();
        if (resultAfter) {
            doc.writeCell("-", 1, CellAlignment::Centre);
            Rated::reportDummyLayout(doc, c, history, absreason(true));
            doc.writeCell(result, 7, CellAlignment::Left);
        } else {
            doc.writeCell(result, 7, CellAlignment::Left);
            Rated::reportDummyLayout(doc, c, history, absreason(true));
        }
    }
    writeGameDataCells(doc, c, [this](int d) { return absData(d); });
    if (history && c.repRtgInHist)
        reportRtgHist(doc);
    plrnd->addRoundDataToHistory(doc, pidx);
    doc.endTableRow();
}

// Follows reportAsGame with history false, cell by cell. The column index runs through the
// helpers: each takes the column to start at and returns the next free one, so a cell added to the
// report needs its column here too.
void Absence::measureReportAsGame(ColumnWidths& widths, int idx) const
{
    const CompetitionView& c = pGroup().comp();
    const bool resultAfter = !c.playerCard().resultBetweenPlayersSet();
    const auto playerCells = [&](size_t at) {
        const Player* p = player();
        return p ? p->measurePlayerLayout(widths, at, false) : Rated::measureDummyLayout(widths, at, c, false, "?");
    };
    const auto dummyCells
        = [&](size_t at, const std::string& capt) { return Rated::measureDummyLayout(widths, at, c, false, capt); };
    widths.cell(0, std::to_string(idx), CellAlignment::Right);
    // The cell between the sides: the result, or "-" with the result after
    // the second side.
    const auto between = [&](size_t at) {
        if (resultAfter)
            widths.cell(at, "-", CellAlignment::Centre);
        // The column is passed over even when nothing was measured, because the result stands
        // there in that layout.
        return at + 1;
    };
    size_t at = 1;
    if (reason == ABS_EXTERN) {
        const std::string opponent = externalOpponent(c, extopponent);
        // The nested calls run from the inside out: the opponent's cells from column 1, then the
        // cell between, then the player's cells.
        if (abscolor > MCOL_WHITE)
            at = playerCells(between(dummyCells(at, opponent)));
        else
            at = dummyCells(between(playerCells(at)), opponent);
    } else {
        at = dummyCells(between(playerCells(at)), absreason(true));
    }
    // Skips the column of the result after the second side, so that the game data start in their
    // own column.
    if (resultAfter)
        ++at;
    measureGameDataCells(widths, at, c, [this](int d) { return absData(d); });
}

void Absence::reportRtgHist(Document& doc) const
{
    const CompetitionView& c = pGroup().comp();
    const Player* p = player();
    // Three empty cells take the place of the figures, which keeps the columns of rated and
    // unrated rows in line.
    if (!isRatingAbsence() || !p || p->startRating() <= 0) {
        writeRatingHistoryCells(doc, "", "", "");
        return;
    }
    // This is the rounding isRatingAbsence tests, so the printed rating is at least 1.
    const auto rating = static_cast<long long>(std::nearbyint(c.extOpponentRating(extopponent)));
    // The absence count 0 has no effect, as an external game's table score doesn't use it. The
    // last cell is result minus expectancy: a plain score of 1 with an expectancy of 0.64 prints
    // 0.36.
    writeRatingHistoryCells(doc, std::to_string(rating),
        formatText("%3.1f", barescore(c.rankingScores, c.addPresenceToBS, 0)),
        formatText("%2.2f", plainScore() - playerExpectancy(3)));
}
