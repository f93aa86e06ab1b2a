/*
 * Writes the standings reports of a group: the ranking tables, the ratings and scores of
 * individual team members, and the ranking of teams or countries. Each report calculates its
 * standings before it reads anything from them. Tables are then built in two passes over the same
 * data: the first feeds headers and cell texts or their lengths into a ColumnWidths, the second
 * writes the rows after startSizedTable. The two passes are tied together by cell index alone, so
 * a column added, dropped or moved in one must change in the other.
 */
#include "competition/competition.h"
#include "competition/xranking.h"
#include "foundation/columntables.h"
#include "foundation/countrylist.h"
#include "foundation/defaulttexts.h"
#include "foundation/rankcolumns.h"
#include "foundation/settings.h"
#include "foundation/tools.h"
#include "records/columnwidths.h"
#include "records/document.h"
#include "records/individual.h"
#include "records/indpointers.h"
#include "records/plround.h"
#include "reports/documentfactory.h"
#include "reports/groupreports.h"
#include "reports/reportcolumns.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <optional>

namespace {

void writeColumnCell(Document& doc, const std::string& s, rcol::RankColumn col)
{
    doc.writeCell(s, reportColumnWidth(col), reportColumnAlignment(col));
}

void writeHeaderCell(Document& doc, rcol::RankColumn col)
{
    writeColumnCell(doc, reportColumnHeader(col), col);
}

// The elements of a "~"-joined column text.
std::vector<std::string> splitValues(const std::string& s)
{
    // An empty text gives one empty element, not none, and neighbouring or trailing separators
    // give empty elements too: "1~~2~" becomes "1", "", "2", "". That keeps each value at its own
    // index, which valueAt relies on.
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t pos = s.find('~', start);
        parts.push_back(s.substr(start, pos == std::string::npos ? std::string::npos : pos - start));
        if (pos == std::string::npos)
            return parts;
        start = pos + 1;
    }
}

// The rows and header of a column that holds several values must have as
// many cells as the header has: a value the player's text lacks is an
// empty cell, and one beyond the header's count is dropped.
std::string valueAt(const std::vector<std::string>& values, size_t i)
{
    return i < values.size() ? values[i] : std::string();
}

} // namespace

void GroupReports::reportRanking(const std::string& fn, const rankLayout& layout, int rd, int cat, int period, int rgrp,
    const std::string& sep, int docType)
{
    checkRounds(rd);
    auto doc = createReportDocument(fn, docType, sep, &comp);
    reportTitle(*doc);
    // A round number outside the group's rounds gives null. The games, the absences and the memo
    // are then left out, while the ranking itself is still written. The pointer is borrowed: the
    // group keeps ownership of the round.
    Plround* round = rd >= 0 && rd < grp.nrrounds() ? grp.rounds[size_t(rd)].get() : nullptr;
    if (round && layout.includeGames) {
        round->reportgames(*doc, 0, false, false);
        doc->writeline("");
    }
    if (round && layout.includeAbs) {
        round->reportabsences(*doc, false);
        doc->writeline("");
    }
    reportRankingMain(*doc, layout, rd, cat, period, rgrp);
    if (layout.includeStats) {
        // The standings were just computed for this report: not again.
        doc->writeline("");
        grp.reportStatistics(*doc, rd, false);
    }
    if (round)
        comp.reportMemo(*doc, round->roundMemo);
    doc->close();
}

void GroupReports::checkRounds(int rd)
{
    // The check runs before the document is created, depends on a setting, and is skipped for a
    // negative round. In fideMode the third check is added to the first two.
    if (theSettings->checkRanking && rd >= 0) {
        RoundCheck checks = comp.fideMode ? RoundCheck { 1, 2, 3 } : RoundCheck { 1, 2 };
        grp.compok(0, rd, checks);
    }
}

void GroupReports::reportRankingMain(Document& doc, const rankLayout& layout, int rd, int cat, int period, int rgrp)
{
    // One calculation serves the tables of this report. The cases below only choose which players
    // of it to list, so a new case needs no recalculation, but this call has to stay ahead of
    // rankingSize and writeRankingTable.
    grp.calcranking(rd, {}, layout.rankorder, period);
    const Plround* round = rd >= 0 && rd < grp.nrrounds() ? grp.rounds[size_t(rd)].get() : nullptr;
    std::string roundName = round ? round->roundName() : std::string();
    std::string date = round ? round->dateString() : std::string();
    switch (rgrp) {
    // One table per category flagged rankingCat, with the category's own index in place of the cat
    // argument, which this case ignores. There is no size test here, so a category without players
    // still gets its title and header row.
    case 1:
        for (const auto& c : comp.categories) {
            if (!c->rankingCat)
                continue;
            doc.writeline(formatText(txt(TXT_REP_CATEGORY_RANKING), c->name, roundName, date, layout.name));
            writeRankingTable(doc, layout, rd, c->index, -1, -1, period, rgrp);
        }
        break;
    case 2:
        for (int t = 0; t < comp.nrteams(); ++t) {
            // A team with nobody to list is skipped before its title is written, so no heading
            // stands above an empty table. The filter values must be the same as those passed to
            // writeRankingTable below.
            if (grp.rankingSize(&layout, rd, cat, t, -1, 0) == 0)
                continue;
            doc.writeline(formatText(txt(TXT_REP_RANKING_PERIOD), roundName, date, layout.name, comp.teamName(t)));
            writeRankingTable(doc, layout, rd, cat, t, -1, period, rgrp);
        }
        break;
    case 3:
        // Without a country list nothing is written for this grouping. Countries are tried in list
        // order, and their index k is the filter value passed on.
        if (theCountryList) {
            for (int k = 0; k < theCountryList->nrItems(); ++k) {
                if (grp.rankingSize(&layout, rd, cat, -1, k, 0) == 0)
                    continue;
                doc.writeline(formatText(
                    txt(TXT_REP_RANKING_PERIOD), roundName, date, layout.name, theCountryList->items[size_t(k)]->name));
                writeRankingTable(doc, layout, rd, cat, -1, k, period, rgrp);
            }
        }
        break;
    default:
        doc.writeline(formatText(txt(TXT_REP_RANKING), roundName, date, layout.name));
        writeRankingTable(doc, layout, rd, cat, -1, -1, period, rgrp);
        break;
    }
}

void GroupReports::writeRankingTable(
    Document& doc, const rankLayout& layout, int rd, int cat, int team, int ctry, int period, int rgrp)
{
    // These start values describe an empty range, so nobody is listed unless listedPlaces sets a
    // wider one. Both ends are inclusive and count from 0 among the players that pass the filter,
    // not among the whole group.
    int first = 0;
    int last = -1;
    layout.listedPlaces(grp.rankingSize(&layout, rd, cat, team, ctry, 0), first, last);

    // The rounds of the Results and GameList columns, and the standings
    // columns of the rank order's criteria for the Criteria column.
    std::vector<int> rounds;
    // The list made here fixes how many cells a Results or GameList column takes in the header, in
    // the width pass and in each row. The tests on r guard the index into grp.rounds, as the
    // ranking limits may lie outside the existing rounds.
    for (int r = grp.firstRankingRound; r <= grp.lastRankingRound && r < grp.nrrounds(); ++r)
        if (r >= 0 && grp.rounds[size_t(r)]->useInCalc(period))
            rounds.push_back(r);
    std::vector<rcol::RankColumn> critColumns;
    // A criterion without a column comes back as an empty optional and gets no cell.
    for (std::optional<rcol::RankColumn> col : comp.rankOrderColumns(layout.rankorder))
        if (col)
            critColumns.push_back(*col);
    std::vector<rcol::RankColumn> columns;
    // Negative entries are not columns and are passed over. The second bound protects against an
    // nrfields larger than the list of fields. Whether a field is shown can depend on the category
    // and on the grouping.
    for (int pos = 0; pos < layout.nrfields && pos < int(layout.fields.size()); ++pos)
        if (int(layout.fields[size_t(pos)]) >= 0 && layout.showFieldOnPrint(pos, cat, rgrp))
            columns.push_back(layout.fields[size_t(pos)]);

    // The players listed, in standings order, and the position of the first.
    std::vector<int> listed;
    int firstPosition = 0;
    int k = 0;
    for (int pl : grp.ranking) {
        if (pl < 0 || pl >= grp.nrplayers())
            continue;
        // This is the same filter that rankingSize was given above, which makes k comparable with
        // first and last. With another filter here the wrong stretch of the standings would be
        // listed.
        if (!grp.players[size_t(pl)]->useInCalc(&layout, rd, cat, team, ctry, 0))
            continue;
        if (k >= first && k <= last) {
            if (listed.empty())
                firstPosition = k + 1;
            listed.push_back(pl);
        }
        // Counts each player who passes the filter, including those before the listed range. With
        // first 10 and last 19 the first ten are counted but not kept, and the eleventh sets
        // firstPosition to 11.
        ++k;
    }

    // A row per listed player is too much to keep until the table ends, so
    // its columns are sized first and the rows written as they come.
    ColumnWidths widths;
    size_t at = 0; // the place of a cell in its row
    // The index moves per cell, not per column. With Position, Name and Results over three rounds
    // the cells are 0, 1 and 2 to 4, and a following column starts at 5.
    for (rcol::RankColumn col : columns) {
        if (col == rcol::Results || col == rcol::GameList) {
            for (int r : rounds)
                widths.cell(at++, std::to_string(r + 1), reportColumnAlignment(col));
        } else if (col == rcol::Criteria) {
            for (rcol::RankColumn c : critColumns)
                widths.cell(at++, reportColumnHeader(c), reportColumnAlignment(c));
        } else {
            widths.cell(at++, reportColumnHeader(col), reportColumnAlignment(col));
        }
    }
    // The second pass has to advance the index exactly as the header pass did. That is why it
    // moves on below even where nothing is measured; otherwise later columns would widen the wrong
    // cells.
    at = 0;
    for (rcol::RankColumn col : columns) {
        const CellAlignment alignment = reportColumnAlignment(col);
        if (col == rcol::Results || col == rcol::GameList) {
            // A round's texts of every player come from one pass over its
            // games: a text per player would go over them all again.
            for (int r : rounds) {
                const Plround& round = *grp.rounds[size_t(r)];
                // Where the alignment does not let contents widen the column, the lengths would
                // have no effect, so the pass over the round's games is saved.
                if (ColumnWidths::widens(alignment)) {
                    const std::vector<int> lengths
                        = col == rcol::Results ? round.playerResultLengths() : round.playerGameFileLengths(false);
                    // The lengths are indexed by player number, not by place in the table, hence
                    // pl and not a running count.
                    for (int pl : listed)
                        widths.cell(at, lengths[size_t(pl)], alignment);
                }
                ++at;
            }
        } else if (col == rcol::Criteria) {
            for (int pl : listed) {
                // The joined text is fetched and split once per player, then spread over the
                // criteria cells. Each cell uses the alignment of its criterion, not that of the
                // Criteria column.
                std::vector<std::string> values = splitValues(grp.players[size_t(pl)]->rankingColumn(col, 1));
                for (size_t i = 0; i < critColumns.size(); ++i)
                    widths.cell(at + i, valueAt(values, i), reportColumnAlignment(critColumns[i]));
            }
            at += critColumns.size();
        } else if (col == rcol::Position) {
            // Positions run upwards, so the last one has the most digits and is enough to measure.
            // With firstPosition 11 and ten players listed that is 11 + 10 - 1 = 20. An empty list
            // has no last position and keeps the header's width.
            if (!listed.empty())
                widths.cell(at, std::to_string(firstPosition + int(listed.size()) - 1), alignment);
            ++at;
        } else {
            if (ColumnWidths::widens(alignment))
                for (int pl : listed)
                    widths.cell(at, grp.players[size_t(pl)]->rankingColumn(col, 1), alignment);
            ++at;
        }
    }

    // The widths are handed over complete here. From this point cells must be written in the order
    // in which they were measured.
    doc.startSizedTable(false, widths);
    doc.startTableRow();
    for (rcol::RankColumn col : columns) {
        if (col == rcol::Results || col == rcol::GameList) {
            for (int r : rounds)
                writeColumnCell(doc, std::to_string(r + 1), col);
        } else if (col == rcol::Criteria) {
            for (rcol::RankColumn c : critColumns)
                writeHeaderCell(doc, c);
        } else {
            writeHeaderCell(doc, col);
        }
    }
    doc.endTableRow();

    // Numbering continues from the place in the filtered standings, so a table that starts at the
    // eleventh player begins with 11. Each row adds one, so players with equal scores still get
    // different numbers.
    int position = firstPosition;
    for (int pl : listed) {
        const Player& p = *grp.players[size_t(pl)];
        doc.startTableRow();
        for (rcol::RankColumn col : columns) {
            if (col == rcol::Position) {
                writeColumnCell(doc, std::to_string(position), col);
            } else if (col == rcol::Results || col == rcol::GameList) {
                std::vector<std::string> values = splitValues(p.rankingColumn(col, 1));
                // The loop runs over the rounds and not over the values, so the row has as many
                // cells as the header even when the player's text has fewer or more elements.
                for (size_t i = 0; i < rounds.size(); ++i)
                    writeColumnCell(doc, valueAt(values, i), col);
            } else if (col == rcol::Criteria) {
                std::vector<std::string> values = splitValues(p.rankingColumn(col, 1));
                for (size_t i = 0; i < critColumns.size(); ++i)
                    writeColumnCell(doc, valueAt(values, i), critColumns[i]);
            } else {
                writeColumnCell(doc, p.rankingColumn(col, 1), col);
            }
        }
        doc.endTableRow();
        ++position;
    }
    doc.endTable();
    doc.writeBreak();
}

void GroupReports::reportIndividualRatings(const std::string& fn, int rd, const std::string& sep, int docType)
{
    auto doc = createReportDocument(fn, docType, sep, &comp);
    reportTitle(*doc);
    // The standings and then the member numbers are settled before the first figure is read,
    // because figures() runs once for measuring and once for writing and must give the same texts
    // both times.
    grp.calcranking(rd, {}, comp.mainorder, -1);
    grp.assignIndividualNumbers(0);
    static const rcol::RankColumn figureColumns[]
        = { rcol::BareScore, rcol::Games, rcol::StartRating, rcol::Tpr, rcol::Rating };
    // A member's number and figures, in the order of their columns.
    const auto figures = [](const Individual& m) {
        // The points take at least four characters with one decimal, so 7.5 becomes " 7.5".
        // snprintf cuts the text to the buffer if it should ever be longer.
        char points[32];
        std::snprintf(points, sizeof points, "%4.1f", m.ratingPoints);
        return std::vector<std::string> { std::to_string(m.reportIndex + 1), points, std::to_string(m.ratinggames),
            std::to_string(m.startRating()), std::to_string(m.displayTPR()), std::to_string(m.displayActRating()) };
    };
    // The members of every team are too many to keep until the table ends:
    // the number and figure columns are sized first.
    ColumnWidths widths;
    const auto measureFigures = [&](const std::vector<std::string>& row) {
        // Element 0 is the number and goes to cell 0. The figures start at element 1 but at cell
        // 2, because cell 1 is the name, which is not measured. Elements 1 to 5 therefore land in
        // cells 2 to 6.
        widths.cell(0, row[0], reportColumnAlignment(rcol::PlayerNumber));
        for (size_t i = 0; i < std::size(figureColumns); ++i)
            widths.cell(2 + i, row[1 + i], reportColumnAlignment(figureColumns[i]));
    };
    for (size_t i = 0; i < std::size(figureColumns); ++i)
        widths.cell(2 + i, reportColumnHeader(figureColumns[i]), reportColumnAlignment(figureColumns[i]));
    for (const auto& team : grp.players)
        for (const auto& m : team->individuals)
            measureFigures(figures(*m));

    doc->startSizedTable(false, widths);
    // The teams share one table, so their columns line up throughout the report. They come in the
    // order of grp.players, not in standings order.
    for (const auto& team : grp.players) {
        doc->startTableRow();
        // Each team's first row is also the header of its members: the team name stands in the
        // name column and the column headers over the figures.
        writeColumnCell(*doc, "", rcol::PlayerNumber);
        writeColumnCell(*doc, team->displayName(), rcol::Name);
        for (rcol::RankColumn col : figureColumns)
            writeHeaderCell(*doc, col);
        doc->endTableRow();
        for (const auto& m : team->individuals) {
            const std::vector<std::string> row = figures(*m);
            doc->startTableRow();
            writeColumnCell(*doc, row[0], rcol::PlayerNumber);
            writeColumnCell(*doc, m->displayName(), rcol::Name);
            for (size_t i = 0; i < std::size(figureColumns); ++i)
                writeColumnCell(*doc, row[1 + i], figureColumns[i]);
            doc->endTableRow();
        }
        doc->startTableRow();
        // Two empty cells make a spacer row after each team, the last one included.
        doc->writeCell("", 1, CellAlignment::None);
        doc->writeCell("", 1, CellAlignment::None);
        doc->endTableRow();
    }
    doc->endTable();
    doc->close();
}

void GroupReports::reportIndividualScores(const std::string& fn, int rd, const std::string& sep, int docType)
{
    grp.calcranking(rd, {}, comp.mainorder, -1);
    IndPointers members(grp);
    // The list built from here on holds indexes into members, not pointers or player numbers, so
    // members has to stay unchanged until the last row is written.
    members.fill();
    std::vector<int> list;
    for (int i = 0; i < members.size(); ++i)
        if (members.getIndividual(i)->plays() > 0)
            list.push_back(i);
    // The sort takes an inclusive last index, which would be -1 for an empty list. Members without
    // a game were left out above, so the list can be empty.
    if (!list.empty())
        grp.qsort(list, 0, int(list.size()) - 1, SORT_MEMBERS_BY_SCORE, 0);

    // The figures of a member after his position, name, team and number.
    static const rcol::RankColumn figureColumns[] = { rcol::Score, rcol::Games, rcol::Tpr, rcol::Rating };
    const auto figures = [this](const Individual& m) {
        // The order must match figureColumns, and there may not be more elements than columns: the
        // loops below run to the size of the row and use the same index for both.
        return std::vector<std::string> { theTools.flstr(m.bareScore(), comp.boardScoreDigits, comp.boardScoreDecimals),
            std::to_string(m.plays()), std::to_string(m.displayTPR()), std::to_string(m.displayActRating()) };
    };
    // A row per member is too much to keep until the table ends: the
    // position and figure columns are sized first (the number is
    // left-aligned).
    constexpr size_t kFirstFigure = 4;
    ColumnWidths widths;
    // The last position equals the number of members listed, so its text is the longest of the
    // column.
    widths.cell(0, std::to_string(list.size()), reportColumnAlignment(rcol::Position));
    // Cells 0 to 3 are position, name, team and number, so Score falls in cell 4 and Rating in
    // cell 7.
    for (size_t i = 0; i < std::size(figureColumns); ++i)
        widths.cell(kFirstFigure + i, reportColumnHeader(figureColumns[i]), reportColumnAlignment(figureColumns[i]));
    for (int i : list) {
        const std::vector<std::string> row = figures(*members.getIndividual(i));
        for (size_t f = 0; f < row.size(); ++f)
            widths.cell(kFirstFigure + f, row[f], reportColumnAlignment(figureColumns[f]));
    }

    auto doc = createReportDocument(fn, docType, sep, &comp);
    reportTitle(*doc);
    doc->startSizedTable(false, widths);
    doc->startTableRow();
    writeColumnCell(*doc, "", rcol::Position);
    for (rcol::RankColumn col : { rcol::Name, rcol::Team })
        writeHeaderCell(*doc, col);
    doc->writeCell(reportColumnHeader(rcol::PlayerNumber), reportColumnWidth(rcol::PlayerNumber), CellAlignment::Left);
    for (rcol::RankColumn col : figureColumns)
        writeHeaderCell(*doc, col);
    doc->endTableRow();
    int pos = 0;
    for (int i : list) {
        const Individual& m = *members.getIndividual(i);
        const std::vector<std::string> row = figures(m);
        doc->startTableRow();
        // The position is simply the row count in sorted order; equal scores do not share one.
        writeColumnCell(*doc, std::to_string(++pos), rcol::Position);
        writeColumnCell(*doc, m.displayName(), rcol::Name);
        writeColumnCell(*doc, m.pl.displayName(), rcol::Team);
        doc->writeCell(std::to_string(m.reportIndex + 1), reportColumnWidth(rcol::PlayerNumber), CellAlignment::Left);
        for (size_t f = 0; f < row.size(); ++f)
            writeColumnCell(*doc, row[f], figureColumns[f]);
        doc->endTableRow();
    }
    doc->endTable();
    doc->close();
}

void GroupReports::reportAggRanking(const std::string& fn, int rd, const std::string& sep, int docType, int doct)
{
    std::unique_ptr<XRanking> ranking;
    // The value 1 selects countries and any other value teams. Both are used through XRanking from
    // here on, so the rest of the report does not depend on the choice.
    if (doct == 1)
        ranking = std::make_unique<CountryRanking>(grp, comp.aggRankingLimit);
    else
        ranking = std::make_unique<TeamRanking>(grp, comp.aggRankingLimit);
    ranking->calcRanking(rd, comp.mainorder, -1, comp.aggScoreType);
    // Measuring and writing share this formatting, so the widths fit the texts that are finally
    // written.
    const auto score
        = [this](const XRankElement& e) { return theTools.flstr(e.score, comp.scoreDigits, comp.scoreDecimals); };
    // A row per team can be many: the position and score columns are sized
    // first.
    ColumnWidths widths;
    widths.cell(0, std::to_string(ranking->ranks.size()), reportColumnAlignment(rcol::Position));
    widths.cell(2, reportColumnHeader(rcol::Score), reportColumnAlignment(rcol::Score));
    // ranks holds indexes into elements in the order of printing. Elements that ranks does not
    // name are neither measured nor written.
    for (int rank : ranking->ranks)
        widths.cell(2, score(ranking->elements[size_t(rank)]), reportColumnAlignment(rcol::Score));

    auto doc = createReportDocument(fn, docType, sep, &comp);
    reportTitle(*doc);
    doc->startSizedTable(false, widths);
    doc->startTableRow();
    writeColumnCell(*doc, "", rcol::Position);
    writeHeaderCell(*doc, rcol::Name);
    writeHeaderCell(*doc, rcol::Score);
    doc->endTableRow();
    for (int k = 0; k < int(ranking->ranks.size()); ++k) {
        const XRankElement& e = ranking->elements[size_t(ranking->ranks[size_t(k)])];
        doc->startTableRow();
        writeColumnCell(*doc, std::to_string(k + 1), rcol::Position);
        writeColumnCell(*doc, e.name, rcol::Name);
        writeColumnCell(*doc, score(e), rcol::Score);
        doc->endTableRow();
    }
    doc->endTable();
    doc->close();
}
