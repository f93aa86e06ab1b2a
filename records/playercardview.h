#pragma once

#include "foundation/playercolumns.h"
#include "records/cellalignment.h"

#include <functional>
#include <string>

// The participant's text of a card column: Rated::playerLayoutColumn(type,
// 1) (numbers 1-based).
using PlayerCardText = std::function<std::string(plt::PlayerCardColumn type)>;

// What the report rows of games, boards and absences ask of the competition's
// player card (the competition's plLayout): the displayed columns with their
// report widths and alignments, which of them holds the name, the cell of a
// participant, and whether the result stands between the two players. The
// competition's PlayerLayout implements it; CompetitionView::playerCard()
// gives it to the records.
//
// `col` is a displayed column, 0 .. getColCount() - 1; outside them a card
// answers the empty text, width 0 and right alignment.
class PlayerCardView
{
public:
    virtual ~PlayerCardView() = default;

    virtual int getColCount() const = 0;
    // The report width in characters; negative for a left-aligned column
    // (take the absolute value for a cell width).
    virtual int getColPos(int col) const = 0;
    // Left or right.
    virtual CellAlignment getColAlignment(int col) const = 0;
    virtual bool isNameCol(int col) const = 0;
    // The participant's cell, made of text(type) of the column's types.
    virtual std::string getPlayerCol(const PlayerCardText& text, int col) const = 0;
    // The card shows a column the standings compute: lists of games and
    // absences rank the rounds before theirs first.
    virtual bool needsRankingCalc() const = 0;
    // Game and absence rows put the result between the two players' columns
    // (a history never does).
    virtual bool resultBetweenPlayersSet() const = 0;
};
