/*
 * Holds the columns of the player list in display order and answers queries about them from tables
 * indexed by column type. A displayed column is always one position in the list, since there is no
 * compressed form as in PlayerLayout. Cell texts come from a callback of the caller, and the file
 * stores codes that are mapped to and from the column types.
 */
#include "competition/playerlistlayout.h"

#include "foundation/columntables.h"
#include "foundation/filecodes.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "records/elementreader.h"

namespace {

// The highest file code, used as the bound in both directions of the MAP_PLC conversion.
constexpr int kListLastCode = PLAYER_LIST_COLUMN_COUNT - 1;

} // namespace

PlayerListLayout::PlayerListLayout()
    : ColumnLayout(PLAYER_LIST_COLUMN_COUNT)
{
    setDefaultLayout();
}

void PlayerListLayout::clearLayout()
{
    clearFields();
}

void PlayerListLayout::setDefaultLayout()
{
    clearLayout();
    setFields(
        { plc::Number, plc::Name, plc::Id, plc::Gender, plc::Country, plc::Title, plc::StartRating, plc::Status });
}

// ---------------------------------------------------------------- columns

int PlayerListLayout::getColCount() const
{
    return nrfields;
}

// Each displayed column covers exactly its own position; col is passed on without a range check.
int PlayerListLayout::findColFields(int col, int& first, int& last) const
{
    first = col;
    last = col;
    return nrfields;
}

std::string PlayerListLayout::getColumn(int col) const
{
    return columnEntry(ABBR_PLC, fieldAt(col), std::string());
}

// The alignment follows from the sign of the report width, so changing a width's sign in
// REPWIDTH_PLC also turns the column.
CellAlignment PlayerListLayout::getColAlignment(int col) const
{
    return widthAlignment(getColPos(col));
}

int PlayerListLayout::getColPos(int col) const
{
    return columnEntry(REPWIDTH_PLC, fieldAt(col), 0);
}

int PlayerListLayout::getColWidth(int col) const
{
    return columnEntry(WIDTH_PLC, fieldAt(col), 0);
}

bool PlayerListLayout::isNameCol(int col) const
{
    return fieldAt(col) == plc::Name;
}

std::string PlayerListLayout::getPlayerCol(const PlayerListText& text, int col) const
{
    // The check comes before listColumn, which casts whatever fieldAt gives, so the callback sees
    // only types from the list.
    return col >= 0 && col < nrfields ? text(listColumn(col)) : std::string();
}

plc::PlayerListColumn PlayerListLayout::listColumn(int pos) const
{
    return plc::PlayerListColumn(fieldAt(pos));
}

// ---------------------------------------------------------------- element

void PlayerListLayout::writeLayout(XmlWriter& x) const
{
    x.writetagstart("PlayerListLayout");
    for (int type : fields)
        x.writeEnumTag("PlayerListLayoutItem", mapToFileCode(MAP_PLC, kListLastCode, type), PLAYER_LIST_COLUMN_COUNT);
    x.writetagend();
}

void PlayerListLayout::readLayout(XmlReader& x)
{
    // Items are added one by one, so the default columns have to be removed first; an element
    // without items leaves an empty list.
    clearLayout();
    readElement(x, [&] {
        if (!x.isval("PlayerListLayoutItem"))
            return false;
        // The default is given as a file code because the result is mapped back to a type on the
        // next line.
        const int code = x.getEnum(mapToFileCode(MAP_PLC, kListLastCode, plc::Number), PLAYER_LIST_COLUMN_COUNT);
        addField(mapFromFileCode(MAP_PLC, kListLastCode, code));
        return true;
    });
}
