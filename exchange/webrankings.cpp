// The ranking tables of the site: a group's standings after a round, in the
// standard columns or by a rank layout, optionally split into side-by-side
// columns, and the period, category, team, country, aggregated and
// team-member rankings built from them. Each table computes the standings it
// shows once, so a page of many tables pays once per table and no player
// page ever asks for them.

#include "competition/competition.h"
#include "competition/xranking.h"
#include "exchange/website.h"
#include "foundation/countrylist.h"
#include "foundation/rankcolumns.h"
#include "records/groupsort.h"
#include "records/individual.h"
#include "records/indpointers.h"
#include "records/player.h"
#include "records/plround.h"
#include "reports/reportcolumns.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The most side-by-side columns the "Number of columns" option offers.
constexpr int maxRankColumns = 5;

// Row n (from 0) of a ranking table: the first row is an odd line.
std::string rankingRowTag(int n)
{
    return std::string("tr align=\"right\"") + html::attr("class", n % 2 == 0 ? "RankingOddLine" : "RankingEvenLine");
}

// A cell of column type col: left-aligned when its report width is negative.
std::string rankCellTag(rcol::RankColumn col)
{
    return reportColumnAlignment(col) == CellAlignment::Left ? "td align=\"left\"" : "td";
}

// A layout header cell: the alignment of column type col, the class of
// classCol.
std::string rankHeaderTag(rcol::RankColumn col, rcol::RankColumn classCol)
{
    return rankCellTag(col) + html::attr("class", columnEntry(CODE_RCOL, classCol, std::string()));
}

// The parts of a multi-value standings text ("~"-joined).
std::vector<std::string> rankValueParts(const std::string& s)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t pos = s.find('~'); pos != std::string::npos; pos = s.find('~', start)) {
        parts.push_back(s.substr(start, pos - start));
        start = pos + 1;
    }
    parts.push_back(s.substr(start));
    return parts;
}

// One ranking table being written: its group, filters, layout and the
// running state of its side columns.
class RankingTableWriter
{
public:
    // sideNo: the side columns written on the page so far, this table's
    // added.
    RankingTableWriter(WebSiteGenerator& gen, html& page, CompGroup& grp, const rankLayout* layout, int category,
        int period, int rd, int& sideNo)
        : gen(gen)
        , comp(gen.comp)
        , page(page)
        , grp(grp)
        , layout(layout)
        , category(category)
        , period(period)
        , rd(rd)
        , sideNo(sideNo)
    {
    }

    // The split rank group the layout's web filter is asked for.
    int rgrp = 0;

    int tableColumns() const;
    void openSideColumn(const std::string& title, int columns);
    void closeSideColumn();
    void writeRow(const Player& p, int n, int position);

private:
    void writeStandardHeader();
    void writeLayoutHeader();
    void writeStandardRow(const Player& p, int n, int position);
    void writeLayoutRow(const Player& p, int n, int position);
    void writeNameCell(const Player& p);
    bool shownOnWeb(int field) const
    {
        return int(layout->fields[size_t(field)]) >= 0 && layout->showFieldOnWeb(field, category, rgrp);
    }
    int fieldCount() const
    {
        return std::min(layout->nrfields, int(layout->fields.size()));
    }

    WebSiteGenerator& gen;
    Competition& comp;
    html& page;
    CompGroup& grp;
    const rankLayout* layout; // null: the standard columns
    int category;
    int period;
    int rd;
    int& sideNo;
};

int RankingTableWriter::tableColumns() const
{
    if (!layout)
        return (comp.isMinorTournament() ? 10 : 9) + (gen.values.RoundResInRank ? std::max(rd + 1, 0) : 0);
    int columns = 0;
    for (int f = 0; f < fieldCount(); ++f) {
        if (!shownOnWeb(f))
            continue;
        const rcol::RankColumn c = layout->fields[size_t(f)];
        if (c == rcol::Results || c == rcol::GameList)
            columns += grp.rankingRoundCount;
        else if (c == rcol::Criteria)
            columns += grp.rankOrderOf(grp.appliedRankingOrder).showAbleCrits();
        else
            ++columns;
    }
    return columns;
}

void RankingTableWriter::openSideColumn(const std::string& title, int columns)
{
    // Side columns and the tables of a category, team or country page each
    // repeat the table; an id names one element of the page, so the later
    // ones are numbered.
    ++sideNo;
    const std::string id = sideNo == 1 ? "RankingTable" : "RankingTable" + std::to_string(sideNo);
    page.writeOpenTag("td class=\"RankColumn\"");
    page.writeOpenTag("table" + html::attr("id", id) + " class=\"RankingTable\"");
    page.writeTag("tr|td class=\"RankingTitle\"" + html::attr("colspan", std::to_string(columns)), title, true);
    if (layout)
        writeLayoutHeader();
    else
        writeStandardHeader();
}

void RankingTableWriter::closeSideColumn()
{
    page.writeCloseTag(); // table
    page.writeCloseTag(); // td
}

void RankingTableWriter::writeStandardHeader()
{
    page.writeOpenTag("tr align=\"right\" class=\"RankingHeader\"");
    page.writeTag("td", reportColumnHeader(rcol::Position), true);
    page.writeTag("td align=\"left\"", reportColumnHeader(rcol::Name), true);
    page.writeTag("td", reportColumnHeader(rcol::Score), true);
    if (comp.isMinorTournament())
        page.writeTag("td align=\"center\"", reportColumnHeader(rcol::MinorScore), true);
    for (rcol::RankColumn col : { rcol::Games, rcol::Wins, rcol::Draws, rcol::Losses, rcol::StartRating, rcol::Tpr })
        page.writeTag("td", reportColumnHeader(col), true);
    if (gen.values.RoundResInRank)
        for (int r = 0; r <= rd; ++r)
            page.writeTag("td align=\"center\"", std::to_string(r + 1), true);
    page.writeCloseTag();
}

void RankingTableWriter::writeLayoutHeader()
{
    page.writeOpenTag("tr align=\"right\" class=\"RankingHeader\"");
    for (int f = 0; f < fieldCount(); ++f) {
        if (!shownOnWeb(f))
            continue;
        const rcol::RankColumn c = layout->fields[size_t(f)];
        if (c == rcol::Results || c == rcol::GameList) {
            for (int r = grp.firstRankingRound; r <= grp.lastRankingRound; ++r)
                if (r >= 0 && r < grp.nrrounds() && grp.round(r)->useInCalc(period))
                    page.writeTag(rankHeaderTag(c, c), std::to_string(r + 1), true);
        } else if (c == rcol::Criteria) {
            for (rankcrit::RankingCriterion crit : grp.rankOrderOf(grp.appliedRankingOrder).crits)
                if (const std::optional<rcol::RankColumn> b = rankOrder::critColumn(crit))
                    page.writeTag(rankHeaderTag(c, *b), reportColumnHeader(*b), false);
        } else {
            page.writeTag(rankHeaderTag(c, c), reportColumnHeader(c), true);
        }
    }
    page.writeCloseTag();
}

void RankingTableWriter::writeRow(const Player& p, int n, int position)
{
    if (layout)
        writeLayoutRow(p, n, position);
    else
        writeStandardRow(p, n, position);
}

void RankingTableWriter::writeNameCell(const Player& p)
{
    page.writeOpenTag("td align=\"left\"");
    gen.writePlayerData(page, &p, gen.smallDec, gen.values.DecorRanking && gen.values.DecorPlayers, true);
    page.writeCloseTag();
}

void RankingTableWriter::writeStandardRow(const Player& p, int n, int position)
{
    page.writeOpenTag(rankingRowTag(n));
    page.writeIntTag("td", position);
    writeNameCell(p);
    page.writeFloatTag("td", comp.scoreDecimals, p.score);
    if (comp.isMinorTournament())
        page.writeTag("td align=\"center\"", p.minorscore(), false);
    page.writeIntTag("td", p.plays(comp.rankingScores));
    page.writeIntTag("td", p.wins);
    page.writeIntTag("td", p.draws);
    page.writeIntTag("td", p.losses);
    page.writeIntTag("td", p.startRating());
    page.writeIntTag("td", p.displayTPR());
    if (gen.values.RoundResInRank)
        for (int r = 0; r <= rd && r < grp.nrrounds(); ++r)
            page.writeTag("td align=\"center\"", grp.round(r)->playerResultStr(p), true);
    page.writeCloseTag();
}

void RankingTableWriter::writeLayoutRow(const Player& p, int n, int position)
{
    page.writeOpenTag(rankingRowTag(n));
    for (int f = 0; f < fieldCount(); ++f) {
        if (!shownOnWeb(f))
            continue;
        const rcol::RankColumn c = layout->fields[size_t(f)];
        if (c == rcol::Name) {
            writeNameCell(p);
            continue;
        }
        const std::string value = c == rcol::Position ? std::to_string(position) : p.rankingColumn(c, 1);
        if (isMultiDataRankColumn(c)) {
            for (const std::string& part : rankValueParts(value))
                page.writeTag(rankCellTag(c), part, false);
        } else {
            page.writeTag(rankCellTag(c), value, false);
        }
    }
    page.writeCloseTag();
}

// generateRankingTable, numbering its side columns on from sideNo.
void writeRankingTable(WebSiteGenerator& gen, html& page, CompGroup& grp, const std::string& title, int country,
    int team, int category, int period, int layout, int rd, int& sideNo)
{
    const Competition& comp = gen.comp;
    const rankLayout* lay
        = layout >= 0 && layout < comp.nrRankLayouts() ? comp.rankLayouts[size_t(layout)].get() : nullptr;
    const int nrplayers = grp.nrplayers();
    int first = 0;
    int last = nrplayers - 1;
    if (lay && lay->range > 0)
        last = std::min(last, lay->range - 1);
    else if (lay && lay->range < 0)
        first = std::max(0, nrplayers + lay->range);
    grp.calcranking(rd, {}, lay ? lay->rankorder : comp.mainorder, period);

    RankingTableWriter writer(gen, page, grp, lay, category, period, rd, sideNo);
    writer.rgrp = team >= 0 ? 2 : country >= 0 ? 3 : 0;
    const int columns = writer.tableColumns();
    const bool filtered = team >= 0 || country >= 0 || category >= 0;
    const int sides = filtered ? 1 : std::clamp(gen.values.RankColumns, 1, maxRankColumns);
    const int rows = grp.rankingSize(lay, rd, category, team, country, 0);

    page.writeOpenTag("table class=\"RankColumns\"|tr");
    writer.openSideColumn(title, columns);
    int side = 0;
    int sideRows = rows / sides + (rows % sides > 0 ? 1 : 0);
    int inSide = 0;
    int n = 0;
    // A layout that shows only the end of the ranking numbers its rows by
    // their places in the whole ranking, not from 1.
    int above = 0;
    for (int j = 0; j < first && j < int(grp.ranking.size()); ++j) {
        const int pl = grp.ranking[size_t(j)];
        if (pl >= 0 && pl < nrplayers && grp.players[size_t(pl)]->useInCalc(lay, rd, category, team, country, 0))
            ++above;
    }
    for (int j = first; j <= last && j < int(grp.ranking.size()); ++j) {
        const int pl = grp.ranking[size_t(j)];
        if (pl < 0 || pl >= nrplayers)
            continue;
        const Player& p = *grp.players[size_t(pl)];
        if (!p.useInCalc(lay, rd, category, team, country, 0))
            continue;
        if (inSide >= sideRows && side + 1 < sides) {
            writer.closeSideColumn();
            writer.openSideColumn(title, columns);
            ++side;
            sideRows = rows / sides + (side < rows % sides ? 1 : 0);
            inSide = 0;
        }
        writer.writeRow(p, n, above + n + 1);
        ++n;
        ++inSide;
    }
    writer.closeSideColumn();
    page.writeCloseTag(); // the RankColumns table with its row
}

// The layout of the period rankings, and of the category, team and country
// rankings: -1 for the standard columns.
int periodLayout(const WebValues& v)
{
    return v.UseStdPer ? -1 : v.PeriodRankingLayout;
}

int otherLayout(const WebValues& v)
{
    return v.UseStdOther ? -1 : v.OtherRankingLayout;
}

} // namespace

void WebSiteGenerator::generateRankingTable(html& page, CompGroup& grp, const std::string& title, int country, int team,
    int category, int period, int layout, int rd)
{
    int sideNo = 0;
    writeRankingTable(*this, page, grp, title, country, team, category, period, layout, rd, sideNo);
}

void WebSiteGenerator::generatePeriodInfo(html& page, CompGroup& grp, int per, int rd)
{
    const std::string title = per >= 0 && per < comp.nrperiods() ? comp.periods[size_t(per)]->name : std::string();
    generateRankingTable(page, grp, title, -1, -1, -1, per, periodLayout(values), rd);
    page.writeSingleTag("br");
}

void WebSiteGenerator::generateCategoriesInfo(html& page, CompGroup& grp, int rd)
{
    int sideNo = 0;
    for (int c = 0; c < comp.nrcategories(); ++c) {
        if (!comp.categories[size_t(c)]->rankingCat)
            continue;
        writeRankingTable(
            *this, page, grp, comp.categories[size_t(c)]->name, -1, -1, c, -1, otherLayout(values), rd, sideNo);
        page.writeSingleTag("br");
    }
}

void WebSiteGenerator::generateTeamsInfo(html& page, CompGroup& grp, int rd)
{
    int sideNo = 0;
    for (int t = 0; t < comp.nrteams(); ++t) {
        if (!grp.TeamInUse(t))
            continue;
        writeRankingTable(*this, page, grp, comp.teamName(t), -1, t, -1, -1, otherLayout(values), rd, sideNo);
        page.writeSingleTag("br");
    }
}

void WebSiteGenerator::generateCountriesInfo(html& page, CompGroup& grp, int rd)
{
    int sideNo = 0;
    for (int k = 0; k < theCountryList->nrItems(); ++k) {
        if (!grp.CountryInUse(k))
            continue;
        writeRankingTable(
            *this, page, grp, theCountryList->items[size_t(k)]->name, k, -1, -1, -1, otherLayout(values), rd, sideNo);
        page.writeSingleTag("br");
    }
}

void WebSiteGenerator::generateAggregatedInfo(html& page, CompGroup& grp, const std::string& title, int kind, int rd)
{
    std::unique_ptr<XRanking> ranking;
    if (kind == 1)
        ranking = std::make_unique<CountryRanking>(grp, comp.aggRankingLimit);
    else
        ranking = std::make_unique<TeamRanking>(grp, comp.aggRankingLimit);
    ranking->calcRanking(rd, comp.mainorder, -1, comp.aggScoreType);

    page.writeOpenTag("table id=\"AggRankingTable\" class=\"RankingTable\"");
    page.writeTag("tr|td colspan=\"3\" class=\"RankingTitle\"", title, true);
    page.writeOpenTag("tr align=\"right\" class=\"RankingHeader\"");
    page.writeTag("td", reportColumnHeader(rcol::Position), true);
    page.writeTag("td align=\"left\"", reportColumnHeader(rcol::Name), true);
    page.writeTag("td", reportColumnHeader(rcol::Score), true);
    page.writeCloseTag();
    for (size_t i = 0; i < ranking->ranks.size(); ++i) {
        const XRankElement& e = ranking->elements[size_t(ranking->ranks[i])];
        page.writeOpenTag(rankingRowTag(int(i)));
        page.writeIntTag("td", int(i) + 1);
        page.writeTag("td align=\"left\"", e.name, true);
        page.writeFloatTag("td", comp.scoreDecimals, e.score);
        page.writeCloseTag();
    }
    page.writeCloseTag();
}

void WebSiteGenerator::generateIndividualRanking(html& page, CompGroup& grp)
{
    // The members' figures are those of the last standings computed, which
    // on the site may be a period's or a filtered table's: the ranking of
    // the members is that of the whole group after its target round.
    grp.calcranking(grp.webTgtRndOrMax, {}, comp.mainorder, -1);
    IndPointers members(grp);
    members.fill();
    std::vector<int> list(size_t(members.size()));
    for (int i = 0; i < members.size(); ++i)
        list[size_t(i)] = i;
    // The tie order of the sort depends on the list's order: members are
    // dropped by moving the last entry into their place.
    for (int k = int(list.size()) - 1; k >= 0; --k) {
        if (members.getIndividual(list[size_t(k)])->plays() >= 1)
            continue;
        list[size_t(k)] = list.back();
        list.pop_back();
    }
    if (!list.empty())
        grp.qsort(list, 0, int(list.size()) - 1, SORT_MEMBERS_BY_SCORE, 0);

    page.writeOpenTag("table id=\"IndividualRankingTable\" class=\"RankingTable\"");
    page.writeOpenTag("tr align=\"right\" class=\"RankingHeader\"");
    for (rcol::RankColumn col : { rcol::Position, rcol::Name, rcol::Score, rcol::Games, rcol::Wins, rcol::Draws,
             rcol::Losses, rcol::StartRating, rcol::Tpr, rcol::Team, rcol::PlayerNumber })
        page.writeTag(
            col == rcol::Name || col == rcol::Team ? "td align=\"left\"" : "td", reportColumnHeader(col), true);
    page.writeCloseTag();
    const bool decorate = values.DecorRanking && values.DecorIndividuals;
    for (size_t i = 0; i < list.size(); ++i) {
        const int idx = list[i];
        const Individual& m = *members.getIndividual(idx);
        const Player& team = *grp.players[size_t(members.plidx[size_t(idx)])];
        page.writeOpenTag(rankingRowTag(int(i)));
        page.writeIntTag("td", int(i) + 1);
        page.writeOpenTag("td align=\"left\"");
        writePlayerData(page, &m, smallDec, decorate, false);
        page.writeCloseTag();
        page.writeFloatTag("td align=\"right\"", comp.boardScoreDecimals, m.bareScore());
        for (int figure : { m.plays(), m.wins, m.draws, m.losses, m.startRating(), m.displayTPR() })
            page.writeIntTag("td", figure);
        page.writeOpenTag("td align=\"left\"");
        writePlayerData(page, &team, smallDec, false, true);
        page.writeCloseTag();
        page.writeIntTag("td", members.indidx[size_t(idx)] + 1);
        page.writeCloseTag();
    }
    page.writeCloseTag();
}
