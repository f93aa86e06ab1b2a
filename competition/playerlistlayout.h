#pragma once

#include "competition/columnlayout.h"
#include "competition/playerlayout.h"

#include <functional>
#include <string>

class XmlReader;
class XmlWriter;

// The participant's text of a player-list column: Rated::playerColumn(type,
// 1) (numbers 1-based).
using PlayerListText = std::function<std::string(plc::PlayerListColumn type)>;

// The columns of the list of players: player-list column types
// (plc::PlayerListColumn; TXT_PLC, ABBR_PLC, WIDTH_PLC, REPWIDTH_PLC). The competition holds one
// (plListLayout). The column queries take a column index and answer as the
// player card without compression does; outside the list they give the empty
// text, width 0 and right alignment.
class PlayerListLayout : public ColumnLayout<int>
{
public:
    PlayerListLayout(); // the default list

    void clearLayout(); // no columns
    // "Number", "Name", "ID", "Gender", "Country", "Title", "Start rating",
    // "Status".
    void setDefaultLayout();

    // --- columns
    int getColCount() const; // nrfields
    int findColFields(int col, int& first, int& last) const; // first = last = col; nrfields
    std::string getColumn(int col) const; // ABBR_PLC of the type
    CellAlignment getColAlignment(int col) const; // left for a negative report width, else right
    int getColPos(int col) const; // REPWIDTH_PLC, sign kept
    int getColWidth(int col) const; // WIDTH_PLC
    bool isNameCol(int col) const; // the type is plc::Name
    std::string getPlayerCol(const PlayerListText& text, int col) const; // text(type)
    // The column type at position pos, 0 .. nrfields - 1.
    plc::PlayerListColumn listColumn(int pos) const;

    // --- the element "PlayerListLayout"
    // One PlayerListLayoutItem per column (file code through MAP_PLC).
    void writeLayout(XmlWriter& x) const;
    // Reads the element, the reader on its start tag: clearLayout, then the
    // items (a code outside 0..20 is logged and gives column 0 "Number");
    // unknown children skipped and logged; a missing end tag is reported as
    // "XML error" and what was read stays.
    void readLayout(XmlReader& x);
};
