// The matrix reports of a group: a row per player and a column per round or
// per opponent, laid out from cell functions.

#include "competition/competition.h"
#include "foundation/defaulttexts.h"
#include "foundation/rankcolumns.h"
#include "foundation/settings.h"
#include "foundation/tools.h"
#include "records/document.h"
#include "records/player.h"
#include "reports/documentfactory.h"
#include "reports/groupreports.h"
#include "reports/reportcolumns.h"

namespace {

void writeHeaderStart(Document& doc, const std::vector<GroupReports::ExtraColumn>& extras)
{
    doc.writeCell(
        reportColumnHeader(rcol::Position), reportColumnWidth(rcol::Position), reportColumnAlignment(rcol::Position));
    doc.writeCell(reportColumnHeader(rcol::Name), reportColumnWidth(rcol::Name), reportColumnAlignment(rcol::Name));
    for (const auto& e : extras)
        doc.writeCell(e.header, e.width, e.alignment);
}

void writeEmptyStart(Document& doc, const std::vector<GroupReports::ExtraColumn>& extras)
{
    doc.writeCell("", reportColumnWidth(rcol::Position), reportColumnAlignment(rcol::Position));
    doc.writeCell("", reportColumnWidth(rcol::Name), reportColumnAlignment(rcol::Name));
    for (const auto& e : extras)
        doc.writeCell("", e.width, e.alignment);
}

// The round name and date of round rd; empty outside the rounds.
std::pair<std::string, std::string> roundNameDate(const CompGroup& grp, int rd)
{
    if (rd < 0 || rd >= grp.nrrounds())
        return {};
    const Plround& r = *grp.rounds[size_t(rd)];
    return { r.roundName(), r.dateString() };
}

} // namespace

std::vector<int> GroupReports::matrixPlayers(int rd, int order, bool allPlayers, int opt) const
{
    std::vector<int> pls;
    for (int k = 0; k < grp.nrplayers(); ++k) {
        int pl = grp.getPlayerPos(order, k);
        if (pl < 0 || pl >= grp.nrplayers())
            continue;
        if (allPlayers || grp.players[size_t(pl)]->useInCalc(nullptr, rd, -1, -1, -1, opt))
            pls.push_back(pl);
    }
    return pls;
}

void GroupReports::writeRowStart(Document& doc, int k, int pl, const std::vector<ExtraColumn>& extras) const
{
    doc.writeCell(std::to_string(k + 1), reportColumnWidth(rcol::Position), reportColumnAlignment(rcol::Position));
    doc.writeCell(
        grp.players[size_t(pl)]->displayName(), reportColumnWidth(rcol::Name), reportColumnAlignment(rcol::Name));
    for (const auto& e : extras)
        doc.writeCell(e.cell ? e.cell(pl) : std::string(), e.width, e.alignment);
}

void GroupReports::reportPlayerRoundMatrix(Document& doc, int rd, int order, bool allPlayers, const MatrixCell& cellFn,
    int cellWidth, int cellAlign, const std::vector<ExtraColumn>& extras)
{
    doc.startTable(true);
    doc.startTableRow();
    writeHeaderStart(doc, extras);
    for (int r = 0; r <= rd; ++r)
        doc.writeCell(std::to_string(r + 1), cellWidth, cellAlign);
    doc.endTableRow();
    std::vector<int> pls = matrixPlayers(rd, order, allPlayers, 0);
    for (size_t k = 0; k < pls.size(); ++k) {
        doc.startTableRow();
        writeRowStart(doc, int(k), pls[k], extras);
        for (int r = 0; r <= rd; ++r)
            doc.writeCell(cellFn(pls[k], r), cellWidth, cellAlign);
        doc.endTableRow();
    }
    doc.endTable();
}

void GroupReports::reportPlayerPlayerMatrix(Document& doc, int rd, int order, bool allPlayers, int opt,
    const MatrixCell& cellFn, int cellWidth, int cellAlign, const std::vector<ExtraColumn>& extras)
{
    std::vector<int> pls = matrixPlayers(rd, order, allPlayers, opt);
    auto initials = [&](int pl) { return grp.players[size_t(pl)]->getInitials(PRIVACY_INITIALS); };
    doc.startTable(true);
    doc.startTableRow();
    writeHeaderStart(doc, extras);
    for (size_t k = 0; k < pls.size(); ++k) {
        switch (comp.matrixheader) {
        case 1:
            doc.writeCell(initials(pls[k]), cellWidth, cellAlign);
            break;
        case 3:
            doc.writeCell(std::to_string(pls[k] + 1), cellWidth, cellAlign);
            break;
        default:
            doc.writeCell(std::to_string(k + 1), cellWidth, cellAlign);
            break;
        }
    }
    doc.endTableRow();
    if (comp.matrixheader == 2) {
        doc.startTableRow();
        writeEmptyStart(doc, extras);
        for (int pl : pls)
            doc.writeCell(initials(pl), cellWidth, cellAlign);
        doc.endTableRow();
    }
    for (size_t k = 0; k < pls.size(); ++k) {
        doc.startTableRow();
        writeRowStart(doc, int(k), pls[k], extras);
        for (int opp : pls)
            doc.writeCell(cellFn(pls[k], opp), cellWidth, cellAlign);
        doc.endTableRow();
    }
    doc.endTable();
}

std::string GroupReports::reportXTableCell(int row, int column) const
{
    if (row < 0 || column < 0)
        return {};
    return grp.scores.cell(size_t(row), size_t(column));
}

std::string GroupReports::reportXTableScore(int player) const
{
    if (player < 0 || player >= grp.nrplayers())
        return {};
    return grp.players[size_t(player)]->rankingColumn(rcol::Score, 1);
}

void GroupReports::reportXTable(const std::string& fn, int rd, const std::string& sep, int docType, int order)
{
    int maxmtg = 3;
    grp.makeXTableData(0, rd, grp.scores, maxmtg);
    checkRounds(rd);
    grp.calcranking(rd, {}, comp.mainorder, -1);
    auto doc = createReportDocument(fn, docType, sep, &comp);
    reportTitle(*doc);
    auto [name, date] = roundNameDate(grp, rd);
    doc->writeline(formatText(txt(TXT_REP_CROSSTABLE), name, date));
    ExtraColumn score { reportColumnHeader(rcol::Score), reportColumnWidth(rcol::Score), 2,
        [this](int pl) { return reportXTableScore(pl); } };
    reportPlayerPlayerMatrix(*doc, rd, order, true, 0,
        [this](int row, int column) { return reportXTableCell(row, column); }, maxmtg, 3, { score });
    CompGroup::clearXTableData(grp.scores);
    doc->close();
}

std::string GroupReports::reportGameFileCell(int player, int rd) const
{
    if (player < 0 || player >= grp.nrplayers() || rd < 0 || rd >= grp.nrrounds())
        return {};
    return grp.rounds[size_t(rd)]->playerGameFileStr(*grp.players[size_t(player)], grp.addFloatInfo);
}

std::string GroupReports::reportProgressCellRank(int player, int rd) const
{
    int pos = grp.historyPosition(player, rd);
    return pos < 0 ? std::string() : std::to_string(pos + 1);
}

std::string GroupReports::reportProgressCellScr(int player, int rd) const
{
    if (grp.historyPosition(player, rd) < 0)
        return {};
    return theTools.flstr(grp.historyScore(player, rd), comp.scoreDigits, comp.scoreDecimals);
}

void GroupReports::reportGameFile(const std::string& fn, int rd, const std::string& sep, int docType, bool floats)
{
    grp.addFloatInfo = floats;
    checkRounds(rd);
    grp.calcFullRanking(rd, comp.mainorder, -1);
    auto doc = createReportDocument(fn, docType, sep, &comp);
    reportTitle(*doc);
    auto [name, date] = roundNameDate(grp, rd);
    doc->writeline(formatText(txt(TXT_REP_GAME_FILE), name, date));
    reportPlayerRoundMatrix(
        *doc, rd, 3, true, [this](int pl, int r) { return reportGameFileCell(pl, r); }, floats ? 6 : 5, 2, {});
    doc->close();
}

void GroupReports::reportProgress(
    const std::string& fn, int rd, const std::string& sep, int docType, int order, int prt)
{
    grp.calcFullRanking(rd, comp.mainorder, -1);
    MatrixCell cell = [this](int pl, int r) { return reportProgressCellRank(pl, r); };
    if (prt == 1)
        cell = [this](int pl, int r) { return reportProgressCellScr(pl, r); };
    auto doc = createReportDocument(fn, docType, sep, &comp);
    reportTitle(*doc);
    auto [name, date] = roundNameDate(grp, rd);
    doc->writeline(formatText(txt(TXT_REP_PROGRESS), name, date));
    reportPlayerRoundMatrix(*doc, rd, order, false, cell, reportColumnWidth(rcol::Score), 2, {});
    doc->close();
}
