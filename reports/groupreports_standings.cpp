#include "competition/competition.h"
#include "competition/xranking.h"
#include "foundation/columntables.h"
#include "foundation/countrylist.h"
#include "foundation/defaulttexts.h"
#include "foundation/rankcolumns.h"
#include "foundation/settings.h"
#include "foundation/tools.h"
#include "records/document.h"
#include "records/individual.h"
#include "records/indpointers.h"
#include "reports/documentfactory.h"
#include "reports/groupreports.h"
#include "reports/reportcolumns.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

void writeColumnCell(Document& doc, const std::string& s, int col)
{
    doc.writeCell(s, reportColumnWidth(col), reportColumnAlignment(col));
}

void writeHeaderCell(Document& doc, int col)
{
    writeColumnCell(doc, reportColumnHeader(col), col);
}

// The elements of a "~"-joined column text.
std::vector<std::string> splitValues(const std::string& s)
{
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
    if (theSettings->checkRanking && rd >= 0) {
        RoundCheck checks = comp.fideMode ? RoundCheck { 1, 2, 3 } : RoundCheck { 1, 2 };
        grp.compok(0, rd, checks);
    }
}

void GroupReports::reportRankingMain(Document& doc, const rankLayout& layout, int rd, int cat, int period, int rgrp)
{
    grp.calcranking(rd, {}, layout.rankorder, period);
    const Plround* round = rd >= 0 && rd < grp.nrrounds() ? grp.rounds[size_t(rd)].get() : nullptr;
    std::string roundName = round ? round->roundName() : std::string();
    std::string date = round ? round->dateString() : std::string();
    switch (rgrp) {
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
            if (grp.rankingSize(&layout, rd, cat, t, -1, 0) == 0)
                continue;
            doc.writeline(formatText(txt(TXT_REP_RANKING_PERIOD), roundName, date, layout.name, comp.teamName(t)));
            writeRankingTable(doc, layout, rd, cat, t, -1, period, rgrp);
        }
        break;
    case 3:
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
    int first = 0;
    int last = -1;
    layout.listedPlaces(grp.rankingSize(&layout, rd, cat, team, ctry, 0), first, last);

    // The rounds of the Results and GameList columns, and the standings
    // columns of the rank order's criteria for the Criteria column.
    std::vector<int> rounds;
    for (int r = grp.firstRankingRound; r <= grp.lastRankingRound && r < grp.nrrounds(); ++r)
        if (r >= 0 && grp.rounds[size_t(r)]->useInCalc(period))
            rounds.push_back(r);
    std::vector<int> critColumns;
    for (int col : comp.rankOrderColumns(layout.rankorder))
        if (col >= 0)
            critColumns.push_back(col);
    std::vector<int> columns;
    for (int pos = 0; pos < layout.nrfields && pos < int(layout.fields.size()); ++pos)
        if (layout.fields[size_t(pos)] >= 0 && layout.showFieldOnPrint(pos, cat, rgrp))
            columns.push_back(layout.fields[size_t(pos)]);

    doc.startTable(false);
    doc.startTableRow();
    for (int col : columns) {
        if (col == rcol::Results || col == rcol::GameList) {
            for (int r : rounds)
                writeColumnCell(doc, std::to_string(r + 1), col);
        } else if (col == rcol::Criteria) {
            for (int c : critColumns)
                writeHeaderCell(doc, c);
        } else {
            writeHeaderCell(doc, col);
        }
    }
    doc.endTableRow();

    int k = 0;
    for (int pl : grp.ranking) {
        if (pl < 0 || pl >= grp.nrplayers())
            continue;
        const Player& p = *grp.players[size_t(pl)];
        if (!p.useInCalc(&layout, rd, cat, team, ctry, 0))
            continue;
        if (k >= first && k <= last) {
            doc.startTableRow();
            for (int col : columns) {
                if (col == rcol::Position) {
                    writeColumnCell(doc, std::to_string(k + 1), col);
                } else if (col == rcol::Results || col == rcol::GameList) {
                    std::vector<std::string> values = splitValues(p.rankingColumn(col, 1));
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
        }
        ++k;
    }
    doc.endTable();
    doc.writeBreak();
}

void GroupReports::reportIndividualRatings(const std::string& fn, int rd, const std::string& sep, int docType)
{
    auto doc = createReportDocument(fn, docType, sep, &comp);
    reportTitle(*doc);
    grp.calcranking(rd, {}, comp.mainorder, -1);
    grp.assignIndividualNumbers(0);
    static const int figureColumns[] = { rcol::BareScore, rcol::Games, rcol::StartRating, rcol::Tpr, rcol::Rating };
    doc->startTable(false);
    for (const auto& team : grp.players) {
        doc->startTableRow();
        writeColumnCell(*doc, "", rcol::PlayerNumber);
        writeColumnCell(*doc, team->displayName(), rcol::Name);
        for (int col : figureColumns)
            writeHeaderCell(*doc, col);
        doc->endTableRow();
        for (const auto& m : team->individuals) {
            char points[32];
            std::snprintf(points, sizeof points, "%4.1f", m->ratingPoints);
            doc->startTableRow();
            writeColumnCell(*doc, std::to_string(m->reportIndex + 1), rcol::PlayerNumber);
            writeColumnCell(*doc, m->displayName(), rcol::Name);
            writeColumnCell(*doc, points, rcol::BareScore);
            writeColumnCell(*doc, std::to_string(m->ratinggames), rcol::Games);
            writeColumnCell(*doc, std::to_string(m->startRating()), rcol::StartRating);
            writeColumnCell(*doc, std::to_string(m->displayTPR()), rcol::Tpr);
            writeColumnCell(*doc, std::to_string(m->displayActRating()), rcol::Rating);
            doc->endTableRow();
        }
        doc->startTableRow();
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
    members.fill();
    std::vector<int> list;
    for (int i = 0; i < members.size(); ++i)
        if (members.getIndividual(i)->plays() > 0)
            list.push_back(i);
    if (!list.empty())
        grp.qsort(list, 0, int(list.size()) - 1, SORT_MEMBERS_BY_SCORE, 0);

    auto doc = createReportDocument(fn, docType, sep, &comp);
    reportTitle(*doc);
    doc->startTable(false);
    doc->startTableRow();
    writeColumnCell(*doc, "", rcol::Position);
    for (int col : { rcol::Name, rcol::Team })
        writeHeaderCell(*doc, col);
    doc->writeCell(reportColumnHeader(rcol::PlayerNumber), reportColumnWidth(rcol::PlayerNumber), CellAlignment::Left);
    for (int col : { rcol::Score, rcol::Games, rcol::Tpr, rcol::Rating })
        writeHeaderCell(*doc, col);
    doc->endTableRow();
    int pos = 0;
    for (int i : list) {
        const Individual& m = *members.getIndividual(i);
        doc->startTableRow();
        writeColumnCell(*doc, std::to_string(++pos), rcol::Position);
        writeColumnCell(*doc, m.displayName(), rcol::Name);
        writeColumnCell(*doc, m.pl.displayName(), rcol::Team);
        doc->writeCell(std::to_string(m.reportIndex + 1), reportColumnWidth(rcol::PlayerNumber), CellAlignment::Left);
        writeColumnCell(
            *doc, theTools.flstr(m.bareScore(), comp.boardScoreDigits, comp.boardScoreDecimals), rcol::Score);
        writeColumnCell(*doc, std::to_string(m.plays()), rcol::Games);
        writeColumnCell(*doc, std::to_string(m.displayTPR()), rcol::Tpr);
        writeColumnCell(*doc, std::to_string(m.displayActRating()), rcol::Rating);
        doc->endTableRow();
    }
    doc->endTable();
    doc->close();
}

void GroupReports::reportAggRanking(const std::string& fn, int rd, const std::string& sep, int docType, int doct)
{
    std::unique_ptr<XRanking> ranking;
    if (doct == 1)
        ranking = std::make_unique<CountryRanking>(grp, comp.aggRankingLimit);
    else
        ranking = std::make_unique<TeamRanking>(grp, comp.aggRankingLimit);
    ranking->calcRanking(rd, comp.mainorder, -1, comp.aggScoreType);

    auto doc = createReportDocument(fn, docType, sep, &comp);
    reportTitle(*doc);
    doc->startTable(false);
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
        writeColumnCell(*doc, theTools.flstr(e.score, comp.scoreDigits, comp.scoreDecimals), rcol::Score);
        doc->endTableRow();
    }
    doc->endTable();
    doc->close();
}
