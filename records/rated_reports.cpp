// The participant's share of report rows: his cells by the competition's
// player card.

#include "records/competitionview.h"
#include "records/document.h"
#include "records/playercardview.h"
#include "records/rated.h"

#include <cstdlib>

namespace {

constexpr int kHistoryNameWidth = 20;

} // namespace

void Rated::reportPlayerLayout(Document& doc, bool history) const
{
    if (history) {
        doc.writeCell(displayName(), kHistoryNameWidth, CellAlignment::Left);
        return;
    }
    const PlayerCardView& card = comp().playerCard();
    const PlayerCardText text = [this](plt::PlayerCardColumn type) { return playerLayoutColumn(type, 1); };
    // The card's report widths carry the alignment in their sign; a cell
    // takes the width itself.
    for (int col = 0; col < card.getColCount(); ++col)
        doc.writeCell(card.getPlayerCol(text, col), std::abs(card.getColPos(col)), card.getColAlignment(col));
}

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
