#include "competition/ranklayout.h"

#include "foundation/columntables.h"
#include "foundation/defaulttexts.h"
#include "foundation/filecodes.h"
#include "foundation/tools.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "records/elementreader.h"

#include <algorithm>

namespace {

constexpr int kLastColumnCode = RANK_COLUMN_COUNT - 1;
constexpr int kNoneColumn = 83;
constexpr int kPosition = 0;
constexpr int kAbsolutePosition = 23;

} // namespace

rankLayout::rankLayout(int id)
    : ColumnLayout(RANK_COLUMN_COUNT)
    , rankid(id)
{
    setDefaultLayout();
}

void rankLayout::clearLayout()
{
    clearFields();
    includeGames = false;
    includeAbs = false;
    includeStats = false;
    useOnWebsite = true;
    minimumGames = 0;
    minimumGamesType = 0;
    range = 0;
    rankorder = 0;
    wthRanking.clear();
}

void rankLayout::setDefaultLayout()
{
    clearLayout();
    for (int col : { 0, 1, 44, 49, 50, 51, 2, 47, 48, 32, 33, 65, 66, 67 })
        addField(col);
    name = formatText(txt(TXT_DFLT_LAYOUT), rankid + 1);
}

// ---------------------------------------------------------------- display

bool rankLayout::showField(int field, int cat, int rgrp) const
{
    if (field < 0 || field >= nrfields)
        return false;
    return !(fields[size_t(field)] == kAbsolutePosition && cat < 0 && rgrp == 0 && hasField(kPosition));
}

bool rankLayout::showFieldOnScreen(int field, int cat) const
{
    return showField(field, cat, 0);
}

bool rankLayout::showFieldOnPrint(int field, int cat, int rgrp) const
{
    return showField(field, cat, rgrp);
}

bool rankLayout::showFieldOnWeb(int field, int cat, int rgrp) const
{
    return showField(field, cat, rgrp);
}

bool rankLayout::qualifies(int plays, int rounds) const
{
    switch (minimumGamesType) {
    case 0:
        return plays >= minimumGames;
    case 1:
    case 2:
        if (rounds < 1)
            return true;
        return theTools.cmp(double(plays) * 100 / rounds, double(minimumGames), -4, true) >= 0;
    default:
        return true;
    }
}

void rankLayout::listedPlaces(int count, int& first, int& last) const
{
    first = 0;
    last = count - 1;
    if (range > 0)
        last = std::min(last, range - 1);
    else if (range < 0)
        first = std::max(0, count + range);
}

bool rankLayout::isMultiDataColumn(int col)
{
    return isMultiDataRankColumn(col);
}

// ---------------------------------------------------------------- element

void rankLayout::writeLayout(XmlWriter& x, bool withColumnWidths) const
{
    x.writetagstart("RankLayout");
    x.writeIntTag("ID", rankid);
    x.writetag("Name", name);
    x.writeIntTag("RankRange", range);
    x.writeIntTag("RankOrder", rankorder);
    if (withColumnWidths)
        x.writetag("WthRanking", wthRanking);
    x.writeBoolTag("RankInclGames", includeGames);
    x.writeBoolTag("RankInclAbs", includeAbs);
    x.writeBoolTag("RankInclStats", includeStats);
    x.writeBoolTag("UseOnWebsite", useOnWebsite);
    x.writeIntTag("MinGames", minimumGames);
    x.writeEnumTag("MinGamesType", minimumGamesType, 3);
    for (int col : fields)
        x.writeEnumTag("RankItem", mapToFileCode(MAP_RCOL, kLastColumnCode, col), RANK_COLUMN_COUNT);
    x.writetagend();
}

void rankLayout::readLayout(XmlReader& x)
{
    clearLayout();
    readElement(x, [&] {
        if (x.isval("RankRange"))
            x.getIntTag(range);
        else if (x.isval("RankOrder"))
            x.getIntTag(rankorder);
        else if (x.isval("MinGames") || x.isval("SKIPZEROGAMES"))
            x.getIntTag(minimumGames);
        else if (x.isval("ID"))
            x.skiptag();
        else if (x.isval("Name"))
            x.getTag(name);
        else if (x.isval("WthRanking"))
            x.getTag(wthRanking);
        else if (x.isval("RankInclGames"))
            x.getBoolTag(includeGames);
        else if (x.isval("RankInclAbs"))
            x.getBoolTag(includeAbs);
        else if (x.isval("RankInclStats"))
            x.getBoolTag(includeStats);
        else if (x.isval("UseOnWebsite"))
            x.getBoolTag(useOnWebsite);
        else if (x.isval("MinGamesType"))
            x.getEnumTag(minimumGamesType, 3);
        else if (x.isval("RankItem")) {
            const int code = x.getEnum(mapToFileCode(MAP_RCOL, kLastColumnCode, kNoneColumn), RANK_COLUMN_COUNT);
            addField(mapFromFileCode(MAP_RCOL, kLastColumnCode, code));
        } else
            return false;
        return true;
    });
}
