/*
 * Keeps the chosen player-card columns as a list of column types and answers queries about header,
 * width, alignment and cell text from tables indexed by type. Each query first looks at
 * useCompression: without it a displayed column is one position in the list, with it column 0
 * stands for the whole list and the texts or widths are combined. Cell texts come from a callback
 * of the caller, so the layout holds no player data. For the file, types are translated to file
 * codes on writing and back on reading.
 */
#include "competition/playerlayout.h"

#include "foundation/columntables.h"
#include "foundation/filecodes.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "records/elementreader.h"

#include <cstdlib>

namespace {

// The highest file code, passed as the upper bound to each conversion through MAP_PLT.
constexpr int kLastCode = PLAYER_CARD_COLUMN_COUNT - 1;

} // namespace

PlayerLayout::PlayerLayout()
    : ColumnLayout(PLAYER_CARD_COLUMN_COUNT)
{
    setDefaultLayout();
}

void PlayerLayout::clearLayout()
{
    clearFields();
}

void PlayerLayout::setDefaultLayout()
{
    // addField adds to what is there, so the old columns have to go first.
    clearLayout();
    addField(plt::Name);
}

// ---------------------------------------------------------------- displayed columns

int PlayerLayout::getColCount() const
{
    return useCompression ? 1 : nrfields;
}

int PlayerLayout::findColFields(int col, int& first, int& last) const
{
    if (useCompression) {
        first = 0;
        // An empty layout gives last = -1, so a loop from first to last does not run.
        last = nrfields - 1;
        return 1;
    }
    first = col;
    last = col;
    return nrfields;
}

std::string PlayerLayout::getColumn(int col) const
{
    if (!useCompression)
        return columnEntry(ABBR_PLT, fieldAt(col), std::string());
    std::string header;
    // A blank is put before each header but the first, even when a header is empty; getPlayerCol,
    // by contrast, leaves empty texts out.
    if (col == 0)
        for (int i = 0; i < nrfields; ++i)
            header += (i > 0 ? " " : "") + columnEntry(ABBR_PLT, fields[size_t(i)], std::string());
    return header;
}

CellAlignment PlayerLayout::getColAlignment(int col) const
{
    if (useCompression)
        return CellAlignment::Left;
    return widthAlignment(columnEntry(REPWIDTH_PLT, fieldAt(col), 0));
}

int PlayerLayout::getColPos(int col) const
{
    if (!useCompression)
        return columnEntry(REPWIDTH_PLT, fieldAt(col), 0);
    if (col != 0 || nrfields == 0)
        return 0;
    int width = nrfields - 1; // the blanks between the texts
    // The sign of a report width only tells the alignment, so it is dropped before adding. Widths
    // -20 and 5 give 1 + 20 + 5 = 26.
    for (int type : fields)
        width += std::abs(columnEntry(REPWIDTH_PLT, type, 0));
    return width;
}

int PlayerLayout::getColWidth(int col) const
{
    if (!useCompression)
        return columnEntry(WIDTH_PLT, fieldAt(col), 0);
    if (col != 0 || nrfields == 0)
        return 0;
    int width = nrfields - 1;
    for (int type : fields)
        width += columnEntry(WIDTH_PLT, type, 0);
    return width;
}

// With compression the answer does not depend on col, nor on whether Name is among the columns.
bool PlayerLayout::isNameCol(int col) const
{
    return useCompression || fieldAt(col) == plt::Name;
}

std::string PlayerLayout::getPlayerCol(const PlayerCardText& text, int col) const
{
    // The position is checked here so that the callback is not asked for a column type that does
    // not exist.
    if (!useCompression)
        return col >= 0 && col < nrfields ? text(cardColumn(col)) : std::string();
    std::string cell;
    if (col == 0)
        for (int pos = 0; pos < nrfields; ++pos) {
            const std::string s = text(cardColumn(pos));
            // The separator depends on the text gathered so far, not on the position: "Anna", ""
            // and "NED" give "Anna NED", and an empty first text leaves no leading blank.
            if (!s.empty())
                cell += (cell.empty() ? "" : " ") + s;
        }
    return cell;
}

plt::PlayerCardColumn PlayerLayout::cardColumn(int pos) const
{
    return plt::PlayerCardColumn(fieldAt(pos));
}

bool PlayerLayout::needsRankingCalc() const
{
    // Both tests rely on the order of the enumerators, so a column inserted between these limits
    // counts as computed by the standings.
    for (int type : fields)
        if ((type >= plt::Ranking && type <= plt::ValueRank) || (type >= plt::ActualRating && type <= plt::Recent))
            return true;
    return false;
}

// ---------------------------------------------------------------- element

void PlayerLayout::writeLayout(XmlWriter& x) const
{
    x.writetagstart("PlayerLayout");
    for (int type : fields)
        x.writeEnumTag("PlayerLayoutItem", mapToFileCode(MAP_PLT, kLastCode, type), PLAYER_CARD_COLUMN_COUNT);
    x.writeBoolTag("UseCompression", useCompression);
    x.writeBoolTag("ResultBetweenPlayers", resultBetweenPlayers);
    x.writetagend();
}

void PlayerLayout::readLayout(XmlReader& x)
{
    clearLayout();
    readElement(x, [&] {
        if (x.isval("PlayerLayoutItem")) {
            // getEnum works with file codes, so its default must be the code of Number and not the
            // column type; the next line maps either result back to a type.
            const int code = x.getEnum(mapToFileCode(MAP_PLT, kLastCode, plt::Number), PLAYER_CARD_COLUMN_COUNT);
            addField(mapFromFileCode(MAP_PLT, kLastCode, code));
        } else if (x.isval("UseCompression"))
            x.getBoolTag(useCompression);
        else if (x.isval("ResultBetweenPlayers"))
            x.getBoolTag(resultBetweenPlayers);
        else
            return false;
        return true;
    });
}
