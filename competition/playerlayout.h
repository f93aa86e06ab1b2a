#pragma once

#include "competition/columnlayout.h"
#include "records/playercardview.h"

#include <string>

class XmlReader;
class XmlWriter;

// The player card: the facts that stand beside a player's name wherever a
// game, a board or an absence is listed (game lists on screen, round reports,
// web pages). Column types are the player-card columns (plt::PlayerCardColumn;
// TXT_PLT, ABBR_PLT, WIDTH_PLT, REPWIDTH_PLT). The competition holds one (plLayout).
//
// With useCompression the chosen columns are shown as one column whose text
// is their texts joined by blanks. The column queries take the index of a
// displayed column; outside the displayed columns they give the empty text,
// width 0 and right alignment.
class PlayerLayout : public ColumnLayout<int>, public PlayerCardView
{
public:
    // The default card, useCompression and resultBetweenPlayers false.
    PlayerLayout();

    // No columns; the two Booleans stay.
    void clearLayout();
    // The single column "Name".
    void setDefaultLayout();

    // --- displayed columns
    // nrfields, or 1 with compression.
    int getColCount() const override;
    // The layout's column positions shown in displayed column col: without
    // compression first = last = col and the result is nrfields; with it
    // first 0, last nrfields - 1 and the result 1.
    int findColFields(int col, int& first, int& last) const;
    // The header: ABBR_PLT of the type; with compression, for col 0, the
    // headers of all columns joined by single blanks.
    std::string getColumn(int col) const;
    // Left when the report width is negative, else right; always left with
    // compression.
    CellAlignment getColAlignment(int col) const override;
    // The report width in characters, sign kept (REPWIDTH_PLT); with
    // compression, for col 0, the sum of the absolute widths plus one per
    // blank between columns.
    int getColPos(int col) const override;
    // The screen width (WIDTH_PLT, as scaled at start); with compression,
    // for col 0, the sum of the widths plus one per blank between columns.
    int getColWidth(int col) const;
    // The type is plt::Name; always true with compression.
    bool isNameCol(int col) const override;
    // The participant's cell: text(type) of the column; with compression,
    // for col 0, the non-empty texts of all columns joined by single blanks.
    std::string getPlayerCol(const PlayerCardText& text, int col) const override;
    // The column type at position pos, 0 .. nrfields - 1.
    plt::PlayerCardColumn cardColumn(int pos) const;
    // The card holds a column that the standings compute (Ranking ..
    // ValueRank; ActualRating .. Recent): game
    // and absence lists rank the rounds before the listed one first.
    bool needsRankingCalc() const override;
    bool resultBetweenPlayersSet() const override
    {
        return resultBetweenPlayers;
    }

    // --- the element "PlayerLayout"
    // One PlayerLayoutItem per column (file code through MAP_PLT), then
    // UseCompression and ResultBetweenPlayers.
    void writeLayout(XmlWriter& x) const;
    // Reads the element, the reader on its start tag: clearLayout, then per
    // child: an item code outside 0..17 is logged and gives column 1
    // "Number"; the Booleans keep their values when the element lacks them;
    // unknown children skipped and logged; a missing end tag is reported as
    // "XML error" and what was read stays.
    void readLayout(XmlReader& x);

    bool useCompression = false;
    // Game and absence rows put the result between the two players' columns
    // instead of after them (a participant's history never does).
    bool resultBetweenPlayers = false;
};
