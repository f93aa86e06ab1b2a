// The matrix reports of a group: a row per player and a column per round or
// per opponent, laid out from cell functions.

#include "competition/competition.h"
#include "foundation/defaulttexts.h"
#include "foundation/encodings.h"
#include "foundation/rankcolumns.h"
#include "foundation/settings.h"
#include "foundation/tools.h"
#include "records/document.h"
#include "records/player.h"
#include "reports/documentfactory.h"
#include "reports/documenttype.h"
#include "reports/groupreports.h"
#include "reports/reportcolumns.h"
#include "reports/reportprogress.h"

#include <algorithm>

namespace {

// Writes the cells that come before the matrix columns. writeEmptyStart and writeRowStart write
// the same cells in the same order and widths; a change to one has to be made in all three, or the
// columns no longer line up.
void writeHeaderStart(Document& doc, int posWidth, const std::vector<GroupReports::ExtraColumn>& extras)
{
    doc.writeCell(reportColumnHeader(rcol::Position), posWidth, reportColumnAlignment(rcol::Position));
    doc.writeCell(reportColumnHeader(rcol::Name), reportColumnWidth(rcol::Name), reportColumnAlignment(rcol::Name));
    for (const auto& e : extras)
        doc.writeCell(e.header, e.width, e.alignment);
}

void writeEmptyStart(Document& doc, int posWidth, const std::vector<GroupReports::ExtraColumn>& extras)
{
    doc.writeCell("", posWidth, reportColumnAlignment(rcol::Position));
    doc.writeCell("", reportColumnWidth(rcol::Name), reportColumnAlignment(rcol::Name));
    for (const auto& e : extras)
        doc.writeCell("", e.width, e.alignment);
}

// The width of a column that a writer sizes itself, as a document that lines
// its columns up sizes it: a right-aligned or centred text wider than the
// width given widens it; a left-aligned one does not.
int widthFor(int width, CellAlignment alignment, const std::string& text)
{
    // For example, a right-aligned "1234" turns a width of 3 into 4, while a left-aligned one
    // leaves it at 3. Lengths are in characters, not bytes.
    if (alignment != CellAlignment::Right && alignment != CellAlignment::Centre)
        return width;
    return std::max(width, static_cast<int>(utf8Length(text)));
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

// Returns player indexes in the sequence getPlayerPos gives for this order. A player's place in
// the result is his row in the matrix, and the value there is his index in grp.players. With
// allPlayers set, rd and opt have no influence.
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

// The text is also kept as the title for the progress display, so the heading is to be written
// before the matrix starts its steps.
void GroupReports::writeHeading(Document& doc, const std::string& text)
{
    doc.writeline(text);
    heading = text;
}

// Progress is optional: without a progress object this and step do nothing.
void GroupReports::startSteps(int rows) const
{
    if (progress)
        progress->setTarget(heading, rows);
}

void GroupReports::step(int done) const
{
    if (progress)
        progress->updateForm("", done);
}

// k is the row, counted from 0 and shown from 1; pl is the player's index, which the extra
// columns' functions expect. An extra column without a function gets a blank cell.
void GroupReports::writeRowStart(
    Document& doc, int k, int pl, int posWidth, const std::vector<ExtraColumn>& extras) const
{
    doc.writeCell(std::to_string(k + 1), posWidth, reportColumnAlignment(rcol::Position));
    doc.writeCell(
        grp.players[size_t(pl)]->displayName(), reportColumnWidth(rcol::Name), reportColumnAlignment(rcol::Name));
    for (const auto& e : extras)
        doc.writeCell(e.cell ? e.cell(pl) : std::string(), e.width, e.alignment);
}

// The highest running number is also the longest, so measuring the row count is enough: 120 rows
// need at least 3 characters. The header is measured as well.
int GroupReports::positionWidth(size_t rows)
{
    const CellAlignment align = reportColumnAlignment(rcol::Position);
    return widthFor(widthFor(reportColumnWidth(rcol::Position), align, reportColumnHeader(rcol::Position)), align,
        std::to_string(rows));
}

// Works on a copy, so the caller's columns keep their widths. Each cell function runs here for all
// listed players and again when the rows are written, so it has to give the same text both times.
std::vector<GroupReports::ExtraColumn> GroupReports::sizedExtras(
    const std::vector<ExtraColumn>& extras, const std::vector<int>& pls)
{
    std::vector<ExtraColumn> sized = extras;
    for (ExtraColumn& e : sized) {
        e.width = widthFor(e.width, e.alignment, e.header);
        if (e.cell)
            for (int pl : pls)
                e.width = widthFor(e.width, e.alignment, e.cell(pl));
    }
    return sized;
}

// Shows rounds 0 to rd, one column each, and a negative rd leaves only the starting columns.
// roundLengths is optional: given a round, it returns the text lengths by player index, which
// spares building each cell's text just to measure it. Its lengths must agree with what cellFn
// returns.
void GroupReports::reportPlayerRoundMatrix(Document& doc, int rd, int order, bool allPlayers, const MatrixCell& cellFn,
    int cellWidth, CellAlignment cellAlign, const std::vector<ExtraColumn>& extras, const RoundLengths& roundLengths)
{
    std::vector<int> pls = matrixPlayers(rd, order, allPlayers, 0);
    // A row per player is too much to keep until the table ends, so the
    // columns are sized here: the running numbers, the extra columns, and
    // each round's number and cells.
    const int posWidth = positionWidth(pls.size());
    const std::vector<ExtraColumn> sized = sizedExtras(extras, pls);
    std::vector<int> roundWidths;
    for (int r = 0; r <= rd; ++r) {
        // The width starts from the header, so round 10 in a right-aligned column is at least 2
        // wide, whatever its cells hold.
        int width = widthFor(cellWidth, cellAlign, std::to_string(r + 1));
        // Where the alignment never widens a column, measuring the cells would be wasted work.
        if (ColumnWidths::widens(cellAlign)) {
            if (roundLengths) {
                const std::vector<int> lengths = roundLengths(r);
                for (int pl : pls)
                    if (size_t(pl) < lengths.size())
                        width = std::max(width, lengths[size_t(pl)]);
            } else {
                for (int pl : pls)
                    width = widthFor(width, cellAlign, cellFn(pl, r));
            }
        }
        roundWidths.push_back(width);
    }

    // No column widths are passed here, because those given with the cells are already final.
    doc.startSizedTable(true, {});
    doc.startTableRow();
    writeHeaderStart(doc, posWidth, sized);
    for (int r = 0; r <= rd; ++r)
        doc.writeCell(std::to_string(r + 1), roundWidths[size_t(r)], cellAlign);
    doc.endTableRow();
    startSteps(int(pls.size()));
    for (size_t k = 0; k < pls.size(); ++k) {
        doc.startTableRow();
        writeRowStart(doc, int(k), pls[k], posWidth, sized);
        for (int r = 0; r <= rd; ++r)
            doc.writeCell(cellFn(pls[k], r), roundWidths[size_t(r)], cellAlign);
        doc.endTableRow();
        step(int(k + 1));
    }
    doc.endTable();
}

// The same list of players serves as rows and as columns, so a player meets himself on the
// diagonal. cellFn gets two player indexes, the row's first. Its texts are not measured here, so
// cellWidth has to be enough for the longest of them.
void GroupReports::reportPlayerPlayerMatrix(Document& doc, int rd, int order, bool allPlayers, int opt,
    const MatrixCell& cellFn, int cellWidth, CellAlignment cellAlign, const std::vector<ExtraColumn>& extras)
{
    std::vector<int> pls = matrixPlayers(rd, order, allPlayers, opt);
    auto initials = [&](int pl) { return grp.players[size_t(pl)]->getInitials(PRIVACY_INITIALS); };
    // The opponents' headers: the first row by the competition's choice, and
    // with choice 2 the initials below the running numbers.
    std::vector<std::string> heads;
    std::vector<std::string> secondHeads;
    heads.reserve(pls.size());
    for (size_t k = 0; k < pls.size(); ++k) {
        // Take the player with index 11 in the second row: choice 1 heads his column with his
        // initials, choice 3 with his player number 12, and other choices with his running number
        // 2.
        if (comp.matrixheader == 1)
            heads.push_back(initials(pls[k]));
        else if (comp.matrixheader == 3)
            heads.push_back(std::to_string(pls[k] + 1));
        else
            heads.push_back(std::to_string(k + 1));
        if (comp.matrixheader == 2)
            secondHeads.push_back(initials(pls[k]));
    }
    // A cell per pair of players is too much to keep until the table ends,
    // so the columns are sized here: the running numbers, the extra columns
    // and the opponents' headers each widen their column; the opponents'
    // cells are cellWidth wide, the caller's widest cell.
    const int posWidth = positionWidth(pls.size());
    const std::vector<ExtraColumn> sized = sizedExtras(extras, pls);
    // All opponents' columns share one width, so the widest header sets it for the whole matrix.
    // The second row is empty unless the choice is 2 and then adds nothing.
    for (const std::vector<std::string>* row : { &heads, &secondHeads })
        for (const std::string& head : *row)
            cellWidth = widthFor(cellWidth, cellAlign, head);

    doc.startSizedTable(true, {});
    doc.startTableRow();
    writeHeaderStart(doc, posWidth, sized);
    for (const std::string& head : heads)
        doc.writeCell(head, cellWidth, cellAlign);
    doc.endTableRow();
    if (comp.matrixheader == 2) {
        doc.startTableRow();
        // Blank cells of the same widths keep the initials under the right running numbers.
        writeEmptyStart(doc, posWidth, sized);
        for (const std::string& head : secondHeads)
            doc.writeCell(head, cellWidth, cellAlign);
        doc.endTableRow();
    }
    startSteps(int(pls.size()));
    for (size_t k = 0; k < pls.size(); ++k) {
        doc.startTableRow();
        writeRowStart(doc, int(k), pls[k], posWidth, sized);
        for (int opp : pls)
            doc.writeCell(cellFn(pls[k], opp), cellWidth, cellAlign);
        doc.endTableRow();
        step(int(k + 1));
    }
    doc.endTable();
}

// row and column are player indexes, not places in the ranking. The text comes from grp.scores,
// which the calling report fills before the matrix is written and clears after it.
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

// The order of the steps matters: the table is filled before the matrix reads it, and cleared only
// when the matrix is done.
void GroupReports::reportXTable(const std::string& fn, int rd, const std::string& sep, int docType, int order)
{
    int maxmtg = 3;
    // Besides the table this yields maxmtg, which goes to the matrix as the width of the
    // opponents' cells.
    grp.makeXTableData(0, rd, grp.scores, maxmtg);
    checkRounds(rd);
    grp.calcranking(rd, {}, comp.mainorder, -1);
    auto doc = createReportDocument(fn, docType, sep, &comp);
    reportTitle(*doc);
    auto [name, date] = roundNameDate(grp, rd);
    writeHeading(*doc, formatText(txt(TXT_REP_CROSSTABLE), name, date));
    // The width is a minimum: sizedExtras widens this right-aligned column when a score or the
    // header needs more.
    ExtraColumn score { reportColumnHeader(rcol::Score), reportColumnWidth(rcol::Score), CellAlignment::Right,
        [this](int pl) { return reportXTableScore(pl); } };
    reportPlayerPlayerMatrix(*doc, rd, order, true, 0,
        [this](int row, int column) { return reportXTableCell(row, column); }, maxmtg, CellAlignment::Centre,
        { score });
    // Both the cells and their widths have been used by now, so the table can go.
    CompGroup::clearXTableData(grp.scores);
    doc->close();
}

// Whether the text includes float information is taken from grp.addFloatInfo, so that flag must be
// set before the first cell is asked for.
std::string GroupReports::reportGameFileCell(int player, int rd) const
{
    if (player < 0 || player >= grp.nrplayers() || rd < 0 || rd >= grp.nrrounds())
        return {};
    return grp.rounds[size_t(rd)]->playerGameFileStr(*grp.players[size_t(player)], grp.addFloatInfo);
}

// Positions count from 0 and are shown from 1, so 0 becomes "1". A negative position stands for
// none and gives a blank cell.
std::string GroupReports::reportProgressCellRank(int player, int rd) const
{
    int pos = grp.historyPosition(player, rd);
    return pos < 0 ? std::string() : std::to_string(pos + 1);
}

// The position, not the score, decides whether there is something to show, so a player who is
// ranked with a score of 0 still gets his score.
std::string GroupReports::reportProgressCellScr(int player, int rd) const
{
    if (grp.historyPosition(player, rd) < 0)
        return {};
    return theTools.flstr(grp.historyScore(player, rd), comp.scoreDigits, comp.scoreDecimals);
}

void GroupReports::reportGameFile(const std::string& fn, int rd, const std::string& sep, int docType, bool floats)
{
    // The cells read this flag from the group while their lengths are asked for with floats
    // directly; both must have the same value, or the columns would be sized for other texts than
    // those written.
    grp.addFloatInfo = floats;
    checkRounds(rd);
    grp.calcFullRanking(rd, comp.mainorder, -1);
    auto doc = createReportDocument(fn, docType, sep, &comp);
    reportTitle(*doc);
    auto [name, date] = roundNameDate(grp, rd);
    writeHeading(*doc, formatText(txt(TXT_REP_GAME_FILE), name, date));
    reportPlayerRoundMatrix(
        *doc, rd, 3, true, [this](int pl, int r) { return reportGameFileCell(pl, r); }, floats ? 6 : 5,
        CellAlignment::Right, {},
        [this, floats](int r) { return grp.rounds[size_t(r)]->playerGameFileLengths(floats); });
    doc->close();
}

// With prt 1 the cells hold the score after each round, with other values the position. Unlike the
// game file, this lists only players who count in the calculation for round rd.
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
    writeHeading(*doc, formatText(txt(TXT_REP_PROGRESS), name, date));
    // Without round lengths the matrix calls the cell function twice per cell, once to measure and
    // once to write.
    reportPlayerRoundMatrix(*doc, rd, order, false, cell, reportColumnWidth(rcol::Score), CellAlignment::Right, {});
    doc->close();
}
