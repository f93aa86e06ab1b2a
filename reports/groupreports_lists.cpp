/*
 * Writes a group's player list, its pools and its chart of colours played. The player list and the
 * colour chart settle their column widths before the first row goes out, so that rows can be
 * written as they come. The chart borrows the group's scores table: makePlayedColData fills it,
 * the matrix report reads it cell by cell, and it is cleared before the document closes. The small
 * helpers at the top turn rounds and results into the texts these reports use.
 */
#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/defaulttexts.h"
#include "foundation/rankcolumns.h"
#include "foundation/tools.h"
#include "records/document.h"
#include "records/game.h"
#include "records/individual.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "reports/documentfactory.h"
#include "reports/groupreports.h"
#include "reports/reportcolumns.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The standings columns of a pool: the place in the pool (in the player
// number's column), name, score, colour balance.
constexpr rcol::RankColumn kPoolColumns[] = { rcol::PlayerNumber, rcol::Name, rcol::Score, rcol::ColorBalance };
// The empty column between two pools that stand side by side.
constexpr int kPoolSpacerWidth = 3;

// Outside the rounds both texts are empty, so a heading can still be formatted from them.
std::pair<std::string, std::string> chartRoundNameDate(const CompGroup& grp, int rd)
{
    if (rd < 0 || rd >= grp.nrrounds())
        return {};
    const Plround& r = *grp.rounds[size_t(rd)];
    return { r.roundName(), r.dateString() };
}

// The symbols a game gives white's and black's cell; nothing for a game
// marked finished elsewhere.
std::pair<std::string, std::string> playedColours(int reslt, bool adjColorOnForfeit)
{
    // An undecided game still marks both cells, so the pairing shows in the chart before there is
    // a result.
    if (reslt == RES_NONE)
        return { txt(TXT_COLPREF_EMPTY), txt(TXT_COLPREF_EMPTY) };
    // This range test relies on the forfeit codes lying together between these two; a forfeit code
    // added outside them would be shown as a game played.
    if (reslt >= RES_FORF_WHITE_WINS && reslt <= RES_FORF_WHITE_LOSES_BLACK_DRAWS) {
        // A forfeit shows real colours only when the competition counts them for colour; otherwise
        // both cells get the symbol for no colour.
        if (adjColorOnForfeit)
            return { txt(TXT_SYM_WHITE), txt(TXT_SYM_BLACK) };
        return { txt(TXT_COLPREF_NONE), txt(TXT_COLPREF_NONE) };
    }
    if (reslt == RES_FINISHED)
        return {};
    return { txt(TXT_SYM_WHITE), txt(TXT_SYM_BLACK) };
}

// Counts characters rather than bytes: UTF-8 continuation bytes have the form 10xxxxxx and are
// passed over, so a two-byte letter counts as 1.
int chartCellLength(const std::string& s)
{
    int n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

} // namespace

// Works in two passes over the same rows, first to measure and then to write. A kind of row added
// to the second pass has to be measured in the first as well, or its text may be wider than its
// column.
void GroupReports::reportPlayers(const std::string& fn, const std::string& sep, int docType, bool inclIndividuals)
{
    const PlayerListLayout& layout = comp.plListLayout;
    // The players listed: the "Nr." column counts them.
    std::vector<const Player*> listed;
    for (const auto& pl : grp.players)
        if (pl->useInCalc(nullptr, -1, -1, -1, -1, 0))
            listed.push_back(pl.get());
    // The function returned keeps a reference to r, so the record must outlive it; here it is used
    // up within the same statement.
    const auto ownText
        = [](const Rated& r) { return [&r](plc::PlayerListColumn type) { return r.playerColumn(type, 1); }; };
    // The number is the place in the list, not the player's own number: if the second player of
    // the group is left out, the third is shown as 2. The lambda refers to listed, which must not
    // change while it is in use.
    const auto playerText = [&listed](size_t k) -> PlayerListText {
        return [&listed, k](plc::PlayerListColumn type) {
            return type == plc::Number ? std::to_string(k + 1) : listed[k]->playerColumn(type, 1);
        };
    };

    // A row per player is too much to keep until the table ends: the
    // columns are sized first, from the texts of their right-aligned cells.
    ColumnWidths widths;
    const auto measure = [&](const PlayerListText& text) {
        for (int col = 0; col < layout.getColCount(); ++col)
            if (ColumnWidths::widens(layout.getColAlignment(col)))
                widths.cell(size_t(col), layout.getPlayerCol(text, col), layout.getColAlignment(col));
    };
    // The headers are measured too, as one may be wider than the texts below it.
    for (int col = 0; col < layout.getColCount(); ++col)
        widths.cell(size_t(col), layout.getColumn(col), layout.getColAlignment(col));
    for (size_t k = 0; k < listed.size(); ++k) {
        measure(playerText(k));
        if (inclIndividuals)
            for (const auto& member : listed[k]->individuals)
                measure(ownText(*member));
    }

    auto doc = createReportDocument(fn, docType, sep, &comp);
    doc->writeline(comp.name + " - " + comp.site + " - " + grp.groupName);
    doc->startSizedTable(false, widths);
    doc->startTableRow();
    // The sign of a column's position is dropped, and its size serves as the cell's width.
    for (int col = 0; col < layout.getColCount(); ++col)
        doc->writeCell(layout.getColumn(col), std::abs(layout.getColPos(col)), layout.getColAlignment(col));
    doc->endTableRow();
    const auto writeRow = [&](const PlayerListText& text) {
        doc->startTableRow();
        for (int col = 0; col < layout.getColCount(); ++col)
            doc->writeCell(
                layout.getPlayerCol(text, col), std::abs(layout.getColPos(col)), layout.getColAlignment(col));
        doc->endTableRow();
    };
    for (size_t k = 0; k < listed.size(); ++k) {
        writeRow(playerText(k));
        const Player& pl = *listed[k];
        // Only a player whose members were written gets the blank row that sets them apart from
        // the next player.
        if (!inclIndividuals || pl.individuals.empty())
            continue;
        for (const auto& member : pl.individuals)
            writeRow(ownText(*member));
        doc->startTableRow();
        for (int col = 0; col < layout.getColCount(); ++col)
            doc->writeCell("", std::abs(layout.getColPos(col)), CellAlignment::Left);
        doc->endTableRow();
    }
    doc->endTable();
    doc->close();
}

void GroupReports::reportPools(const std::string& fn, int rd, const std::string& sep, int docType)
{
    // The pools show the standings before round rd, hence rd - 1.
    grp.calcranking(rd - 1, {}, comp.mainorder, -1);
    auto doc = createReportDocument(fn, docType, sep, &comp);
    const Plround* round = rd >= 0 && rd < grp.nrrounds() ? grp.rounds[size_t(rd)].get() : nullptr;
    doc->writeline(comp.name + " - " + grp.groupName + " - " + (round ? round->roundName() : std::string()) + " - "
        + txt(TXT_RNAME_POOLS));
    // Without a valid round there is just the title line, and the document still has to be closed.
    if (!round) {
        doc->close();
        return;
    }
    // A negative pool size becomes 0, which leaves the title row alone.
    const int size = std::max(round->preferredPoolSize, 0);
    auto cell = [&doc](const std::string& s, rcol::RankColumn col) {
        doc->writeCell(s, reportColumnWidth(col), reportColumnAlignment(col));
    };
    // Pools go two to a table. With three filled pools, k = 0 writes the first two side by side, k
    // = 2 writes the third alone, and k = 4 finds no first player and ends the loop.
    for (int k = 0; round->getAmstPlayer(k, 0) >= 0; k += 2) {
        const bool second = round->getAmstPlayer(k + 1, 0) >= 0;
        const int pools = second ? 2 : 1;
        doc->startTable(false);
        // The number covers the title row and the places below it: a pool size of 4 gives n5.
        doc->writeEscapeCmd("n" + std::to_string(size + 1));
        doc->startTableRow();
        for (int p = 0; p < pools; ++p) {
            if (p == 1)
                doc->writeCell("", kPoolSpacerWidth, CellAlignment::Left);
            cell("", kPoolColumns[0]);
            cell(formatText(txt(TXT_REP_POOL_TITLE), theTools.inttopool(k + p)), kPoolColumns[1]);
            cell("", kPoolColumns[2]);
            cell("", kPoolColumns[3]);
        }
        doc->endTableRow();
        for (int idx = 0; idx < size; ++idx) {
            doc->startTableRow();
            for (int p = 0; p < pools; ++p) {
                if (p == 1)
                    doc->writeCell("", kPoolSpacerWidth, CellAlignment::Left);
                const int pl = round->getAmstPlayer(k + p, idx);
                // A place without a player still gets its four empty cells; without them the
                // second pool would slide to the left.
                if (pl < 0 || pl >= grp.nrplayers()) {
                    for (rcol::RankColumn col : kPoolColumns)
                        cell("", col);
                    continue;
                }
                const Player& player = *grp.players[size_t(pl)];
                cell(std::to_string(idx + 1), kPoolColumns[0]);
                for (int c = 1; c < 4; ++c)
                    cell(player.rankingColumn(kPoolColumns[c], 0), kPoolColumns[c]);
            }
            doc->endTableRow();
        }
        doc->endTable();
        doc->writeline("");
    }
    doc->close();
}

// Fills xt with the colours each player had against each other player in rounds frd to lrd, cut to
// the rounds that exist. maxmtg is purely an output: it is set to 3 and grows to the longest cell,
// which the caller uses as the column width.
void GroupReports::makePlayedColData(int frd, int lrd, XTableCells& xt, int& maxmtg) const
{
    const size_t n = grp.players.size();
    xt.assign(n);
    maxmtg = 3;
    for (size_t i = 0; i < n; ++i)
        xt.at(i, i) = txt(TXT_COLPREF_DIAGONAL);
    for (int rd = std::max(frd, 0); rd <= std::min(lrd, grp.nrrounds() - 1); ++rd)
        for (const auto& g : grp.rounds[size_t(rd)]->games) {
            const int w = g->whitenr;
            const int b = g->blacknr;
            // A game lacking a valid player on either side has no cell to go to.
            if (w < 0 || b < 0 || size_t(w) >= n || size_t(b) >= n)
                continue;
            const auto [ws, bs] = playedColours(g->reslt, comp.adjColorOnForfeit);
            std::string& wc = xt.at(size_t(w), size_t(b));
            std::string& bc = xt.at(size_t(b), size_t(w));
            // Symbols are appended, in order of rounds, so two players who met twice have two
            // symbols in each of their cells. White's row gets white's symbol and black's row gets
            // black's.
            wc += ws;
            bc += bs;
            maxmtg = std::max({ maxmtg, chartCellLength(wc), chartCellLength(bc) });
        }
}

// The chart's cells are read back from grp.scores through reportXTableCell, so that table must
// stay filled until the matrix has been written.
void GroupReports::reportPlayedColorChart(const std::string& fn, int rd, const std::string& sep, int order, int docType)
{
    int maxmtg = 3;
    makePlayedColData(0, rd, grp.scores, maxmtg);
    checkRounds(rd);
    grp.calcranking(rd, {}, comp.mainorder, -1);
    auto doc = createReportDocument(fn, docType, sep, &comp);
    reportTitle(*doc);
    auto [name, date] = chartRoundNameDate(grp, rd);
    writeHeading(*doc, formatText(txt(TXT_REP_COLOR_CHART), name, date));
    // All players are shown, as the true says, so players without games also have a row and a
    // column.
    reportPlayerPlayerMatrix(*doc, rd, order, true, 0,
        [this](int row, int column) { return reportXTableCell(row, column); }, maxmtg, CellAlignment::Centre, {});
    CompGroup::clearXTableData(grp.scores);
    doc->close();
}
