// The participant's share of report rows: his cells by the competition's
// player card.

#include "records/columnwidths.h"
#include "records/competitionview.h"
#include "records/document.h"
#include "records/playercardview.h"
#include "records/rated.h"

#include <cstdlib>

namespace {

// Shared by the player row and the dummy row, so that both take the same room in a history report.
constexpr int kHistoryNameWidth = 20;

} // namespace

// Writes one cell with history, otherwise one per card column. measurePlayerLayout must step over
// the same number of cells, or the measured widths land on the wrong columns.
void Rated::reportPlayerLayout(Document& doc, bool history) const
{
    if (history) {
        doc.writeCell(displayName(), kHistoryNameWidth, CellAlignment::Left);
        return;
    }
    const PlayerCardView& card = comp().playerCard();
    // The card asks back through this function for the texts it needs. The offset 1 makes index 0
    // print as 1.
    const PlayerCardText text = [this](plt::PlayerCardColumn type) { return playerLayoutColumn(type, 1); };
    // The card's report widths carry the alignment in their sign; a cell
    // takes the width itself.
    for (int col = 0; col < card.getColCount(); ++col)
        doc.writeCell(card.getPlayerCol(text, col), std::abs(card.getColPos(col)), card.getColAlignment(col));
}

// Works without a participant, so the competition comes in as an argument. Columns other than name
// columns are still written, as empty cells, to keep what follows in its place.
void Rated::reportDummyLayout(Document& doc, const CompetitionView& comp, bool history, const std::string& capt)
{
    if (history) {
        doc.writeCell(capt, kHistoryNameWidth, CellAlignment::Left);
        return;
    }
    const PlayerCardView& card = comp.playerCard();
    for (int col = 0; col < card.getColCount(); ++col)
        doc.writeCell(
            card.isNameCol(col) ? capt : std::string(), std::abs(card.getColPos(col)), card.getColAlignment(col));
}

// Takes the index of the row part's first column and returns the index just behind its last, so
// that calls can be chained.
size_t Rated::measurePlayerLayout(ColumnWidths& widths, size_t at, bool history) const
{
    if (history)
        return at + 1; // the name, left-aligned
    const PlayerCardView& card = comp().playerCard();
    const PlayerCardText text = [this](plt::PlayerCardColumn type) { return playerLayoutColumn(type, 1); };
    // The text is built only for alignments that can widen a column.
    for (int col = 0; col < card.getColCount(); ++col)
        if (ColumnWidths::widens(card.getColAlignment(col)))
            widths.cell(at + size_t(col), card.getPlayerCol(text, col), card.getColAlignment(col));
    // The step does not depend on which cells were measured: at 3 with five card columns gives 8.
    return at + size_t(card.getColCount());
}

// Counterpart of reportDummyLayout: the caption is the only text in such a row, so only name
// columns are measured, yet the result steps over all card columns.
size_t Rated::measureDummyLayout(
    ColumnWidths& widths, size_t at, const CompetitionView& comp, bool history, const std::string& capt)
{
    if (history)
        return at + 1;
    const PlayerCardView& card = comp.playerCard();
    for (int col = 0; col < card.getColCount(); ++col)
        if (card.isNameCol(col))
            widths.cell(at + size_t(col), capt, card.getColAlignment(col));
    return at + size_t(card.getColCount());
}
