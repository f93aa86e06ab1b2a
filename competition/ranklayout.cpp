/*
 * Holds the settings of one standings table and answers what it shows: which columns are drawn,
 * which players have enough games and which places are listed. The column queries for screen,
 * print and web all end in showField, so a rule changed there reaches the three alike. Writing and
 * reading share the row table of rowsOfLayout(), and both the default layout and a read one start
 * from clearLayout().
 */
#include "competition/ranklayout.h"

#include "foundation/columntables.h"
#include "foundation/defaulttexts.h"
#include "foundation/filecodes.h"
#include "foundation/rankcolumns.h"
#include "foundation/tools.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "records/recordrows.h"

#include <algorithm>

namespace {

constexpr int kLastColumnCode = RANK_COLUMN_COUNT - 1;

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
    setFields({ rcol::Position, rcol::Name, rcol::Games, rcol::Wins, rcol::Draws, rcol::Losses, rcol::Score,
        rcol::ColorBalance, rcol::CurrColStreak, rcol::Buchholz, rcol::SonnBerger, rcol::Rating, rcol::Tpr,
        rcol::StartRating });
    // rankid counts from 0, so the layout at position 0 is named with number 1.
    name = formatText(txt(TXT_DFLT_LAYOUT), rankid + 1);
}

// ---------------------------------------------------------------- display

bool rankLayout::showField(int field, int cat, int rgrp) const
{
    if (field < 0 || field >= nrfields)
        return false;
    // Without a plain position column the absolute position stays, since nothing else would show
    // the place.
    return !(fields[size_t(field)] == rcol::AbsolutePosition && cat < 0 && rgrp == 0 && hasField(rcol::Position));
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
        // 4 games over 9 rounds are 44.4444 percent: enough for a minimum of 40, not for 50.
        return theTools.cmp(double(plays) * 100 / rounds, double(minimumGames), -4, true) >= 0;
    default:
        return true;
    }
}

void rankLayout::listedPlaces(int count, int& first, int& last) const
{
    // With count 10, range 3 gives places 0 to 2 and range -3 gives 7 to 9. With count 2, range -3
    // would start at -1, which max raises to 0. Count 0 leaves last at -1, an empty span.
    first = 0;
    last = count - 1;
    if (range > 0)
        last = std::min(last, range - 1);
    else if (range < 0)
        first = std::max(0, count + range);
}

bool rankLayout::isMultiDataColumn(rcol::RankColumn col)
{
    return isMultiDataRankColumn(col);
}

// ---------------------------------------------------------------- element

namespace {

const std::vector<RecordRow<rankLayout>>& rowsOfLayout()
{
    using namespace rows;
    using R = rankLayout;
    using C = RecordContext;
    // Built once, on the first call. A new setting needs a row here to be saved and a reset in
    // clearLayout(), or a layout that is read again would keep its former value when the element
    // is absent.
    static const std::vector<RecordRow<R>> table = recordRows<R>(notRead(integer("ID", &R::rankid)),
        text("Name", &R::name), integer("RankRange", &R::range), integer("RankOrder", &R::rankorder),
        when(text("WthRanking", &R::wthRanking), [](const R&, const C& c) { return c.columnWidths; }),
        boolean("RankInclGames", &R::includeGames), boolean("RankInclAbs", &R::includeAbs),
        boolean("RankInclStats", &R::includeStats), boolean("UseOnWebsite", &R::useOnWebsite),
        alsoRead(integer("MinGames", &R::minimumGames), "SKIPZEROGAMES"),
        choice("MinGamesType", &R::minimumGamesType, 3),
        element<R>(
            "RankItem",
            [](const R& l, XmlWriter& x, const char* n, const C&) {
                // One row stands for the repeated RankItem: the writer loops over all columns
                // while the reader adds a single one, so the order in the file becomes the column
                // order.
                for (rcol::RankColumn col : l.fields)
                    x.writeEnumTag(n, mapToFileCode(MAP_RCOL, kLastColumnCode, int(col)), RANK_COLUMN_COUNT);
            },
            [](R& l, XmlReader& x, const C&) {
                // The fallback is passed as the file code of None, not its id, because the result
                // still goes through mapFromFileCode.
                const int code
                    = x.getEnum(mapToFileCode(MAP_RCOL, kLastColumnCode, int(rcol::None)), RANK_COLUMN_COUNT);
                l.addField(rcol::RankColumn(mapFromFileCode(MAP_RCOL, kLastColumnCode, code)));
            }));
    return table;
}

} // namespace

void rankLayout::writeLayout(XmlWriter& x, bool withColumnWidths) const
{
    RecordContext c;
    c.columnWidths = withColumnWidths;
    writeRecord(*this, x, "RankLayout", rowsOfLayout(), c);
}

void rankLayout::readLayout(XmlReader& x)
{
    // RankItem adds to the list, so without clearing, the columns read would follow those already
    // there. The name is not reset: an element without Name keeps the old one.
    clearLayout();
    readRecord(*this, x, rowsOfLayout(), {});
}
