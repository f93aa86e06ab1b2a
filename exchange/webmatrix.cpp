// The matrix pages of a group: the cross table, the progress table, the
// Amsterdam pools with their name index, the game file and the colour chart.
// The cells come from the group's cross-table data and the report cell
// functions, so a page and its printed report never disagree.

#include "competition/competition.h"
#include "competition/groupstandings.h"
#include "competition/ranklayout.h"
#include "exchange/website.h"
#include "foundation/defaulttexts.h"
#include "foundation/qsort.h"
#include "foundation/textbasics.h"
#include "foundation/tools.h"
#include "pairing/pairings.h"
#include "records/player.h"
#include "records/plround.h"
#include "reports/groupreports.h"

#include <algorithm>
#include <cmath>

namespace {

// This and the next three are tags with attributes built in, so more attributes can be appended,
// as rowClass is for the rows.
constexpr const char* kCentredRow = "tr style=\"text-align:center;\"";
constexpr const char* kRightCell = "td style=\"text-align:right;\"";
constexpr const char* kLeftCell = "td style=\"text-align:left;\"";
constexpr const char* kTitleCell = "td style=\"text-align:left;vertical-align:bottom;\"";
// The name index of the pools: at most this many columns, each of at least
// this many entries while the columns are fewer.
constexpr int kMaxIndexColumns = 5;
constexpr int kEntriesPerIndexColumn = 8;

// n counts from 0 here, so the first row, n = 0, is an odd line. gameRowTag in the game lists
// counts from 1 instead.
std::string rowClass(int n)
{
    return n % 2 == 0 ? " class=\"XRefOddLine\"" : " class=\"XRefEvenLine\"";
}

// The rank order of the matrices after round rd: the round's own layout's
// when the site and the competition use round layouts, else the main one.
int matrixRankOrder(const Competition& comp, const WebValues& values, const CompGroup& grp, int rd)
{
    const Plround* round = grp.round(rd);
    // The round is tested for null before its layout is read. No round, or a layout number outside
    // the list, leads to the main order.
    if (values.useRoundLayouts && comp.useRoundLayouts() && round && round->roundLayout >= 0
        && round->roundLayout < comp.nrRankLayouts())
        return comp.rankLayouts[size_t(round->roundLayout)]->rankorder;
    return comp.mainorder;
}

// The column header of player pl at column col (from 0): the initials
// upright, or the privacy name in the cells vertical.js turns.
void writeMatrixHeader(html& page, int verticalText, const Rated& pl, int col)
{
    const std::string name = pl.privacyName(1);
    // The ids are made from the column number, so col must be unique on the page; two matrices on
    // one page would clash.
    if (verticalText == int(VerticalText::Style1) || verticalText == int(VerticalText::Style2)) {
        const std::string i = std::to_string(col);
        page.writeTag(
            "td class=\"XRefHeader\" id=\"TDA" + i + "\"|div id=\"HDA" + i + "\"|div id=\"HDB" + i + "\"", name, false);
    } else {
        // Initials keep the column narrow; the title attribute shows the name when the pointer
        // rests on it.
        page.writeTag("td class=\"XRefHeader\"" + html::attr("title", name), pl.getInitials(2), false);
    }
}

// The first row of the cross table and the colour chart: a blank, the
// caption, then a header per listed player.
void writePlayerHeaderRow(
    html& page, int verticalText, const std::string& caption, const CompGroup& grp, const std::vector<int>& players)
{
    page.writeOpenTag(std::string(kCentredRow) + " class=\"XRefHeader\"");
    page.writeTag("td", " ", false);
    page.writeTag(kTitleCell, caption, true);
    // The players must come in the same order as the cells of the rows below, and each number must
    // belong to an existing player.
    for (size_t col = 0; col < players.size(); ++col)
        writeMatrixHeader(page, verticalText, *grp.player(players[col]), int(col));
    page.writeCloseTag();
}

// Reads the order the last ranking calculation left in the group, so calculate first. Numbers
// without a player are dropped, which is why callers use grp.player() on the result without a null
// test.
std::vector<int> rankingPlayers(const CompGroup& grp)
{
    std::vector<int> players;
    for (int pl : grp.ranking)
        if (grp.player(pl))
            players.push_back(pl);
    return players;
}

// The index's column count: ceil(sqrt(entries / 8)) within 1..5.
int indexColumns(int entries)
{
    // 8 entries give 1 column and 40 give 3, since sqrt(5) is about 2.24. From 129 entries on the
    // result is 5, and the clamp holds it there. No entries would give 0, which the clamp raises
    // to 1.
    const int d = int(std::ceil(std::sqrt(double(entries) / kEntriesPerIndexColumn)));
    return std::clamp(d, 1, kMaxIndexColumns);
}

} // namespace

// The round argument is unnamed because the title does not depend on it; the same goes for the
// four titles below.
std::string WebSiteGenerator::XTableTitle(const CompGroup& grp, int) const
{
    return pageTitle(grp, texts.XTableText);
}

std::string WebSiteGenerator::progressTitle(const CompGroup& grp, int) const
{
    return pageTitle(grp, texts.progressText);
}

std::string WebSiteGenerator::poolTitle(const CompGroup& grp, int) const
{
    return pageTitle(grp, texts.poolText);
}

std::string WebSiteGenerator::gameFileTitle(const CompGroup& grp, int) const
{
    return pageTitle(grp, texts.gameFileText);
}

std::string WebSiteGenerator::ColorChartTitle(const CompGroup& grp, int) const
{
    return pageTitle(grp, texts.colorChartText);
}

// The page functions share one pattern: open the page, let the matching Info function fill it,
// close it. A failed close is noted in processAbort, since these functions return nothing.
void WebSiteGenerator::generateXTablePage(CompGroup& grp, int rd)
{
    const std::string title = XTableTitle(grp, rd);
    auto page
        = openGroupPage(XTableURL(grp), title, title, "XRefPage", grp, grp.nrplayers(), false, "body id=\"body\"");
    generateXTableInfo(*page, grp, rd);
    if (!closeGroupPage(std::move(page)))
        processAbort = true;
}

void WebSiteGenerator::generateProgressPage(CompGroup& grp, int rd)
{
    const std::string title = progressTitle(grp, rd);
    auto page = openGroupPage(progressURL(grp), title, title, "ProgressPage", grp);
    generateProgressInfo(*page, grp, rd);
    if (!closeGroupPage(std::move(page)))
        processAbort = true;
}

void WebSiteGenerator::generatePoolPage(CompGroup& grp, int rd)
{
    const std::string title = poolTitle(grp, rd);
    // Only the pool page passes false as the last argument here and again when closing; the two
    // calls belong together.
    auto page = openGroupPage(PoolURL(grp), title, title, "PoolPage", grp, 0, false, "body", false);
    generatePoolInfo(*page, grp, rd);
    if (!closeGroupPage(std::move(page), false))
        processAbort = true;
}

void WebSiteGenerator::generateGameFilePage(CompGroup& grp, int rd)
{
    const std::string title = gameFileTitle(grp, rd);
    auto page = openGroupPage(gameFileURL(grp), title, title, "GamefilePage", grp);
    generateGameFileInfo(*page, grp, rd);
    if (!closeGroupPage(std::move(page)))
        processAbort = true;
}

void WebSiteGenerator::generateColorChartPage(CompGroup& grp, int rd)
{
    const std::string title = ColorChartTitle(grp, rd);
    // The count is needed before the page is opened. It uses the same arguments as the useInCalc
    // test in generateColorChartInfo, so that it matches the columns drawn there.
    const int count = grp.rankingSize(nullptr, rd, -1, -1, -1, 1);
    auto page
        = openGroupPage(ColorChartURL(grp), title, title, "ColorChartPage", grp, count, false, "body id=\"body\"");
    generateColorChartInfo(*page, grp, rd);
    if (!closeGroupPage(std::move(page)))
        processAbort = true;
}

void WebSiteGenerator::generateXTableInfo(html& page, CompGroup& grp, int rd)
{
    int maxmtg = 0;
    // The results cover all rounds of the group, while the ranking in the next step stops after
    // round rd. So the order of the rows is that of rd, but later results can show in the cells.
    grp.makeXTableData(0, grp.nrrounds() - 1, grp.scores, maxmtg);
    grp.calcranking(rd, {}, matrixRankOrder(comp, values, grp, rd), -1);
    const std::vector<int> players = rankingPlayers(grp);
    page.writeOpenTag("table id=\"XRefTable\" class=\"XRefTable\"");
    writePlayerHeaderRow(page, values.VerticalText, texts.XTableText, grp, players);
    for (size_t i = 0; i < players.size(); ++i) {
        const Player& r = *grp.player(players[i]);
        page.writeOpenTag(kCentredRow + rowClass(int(i)));
        page.writeIntTag(kRightCell, int(i) + 1);
        page.writeOpenTag(kLeftCell);
        writePlayerData(page, &r, 0, false, true);
        page.writeCloseTag();
        // Rows and columns use the same list, so the player's own cell falls on the diagonal.
        for (int c : players) {
            // scores is indexed by player number, not by place in the ranking.
            const std::string& text = grp.scores[size_t(players[i])][size_t(c)];
            std::string cell = "td class=\"XRefCell\"";
            // The player's own cell and cells without a result get no title, so a tip with two
            // names appears only where they have met.
            if (c == players[i])
                cell = "td class=\"XRefAxis XRefCell\"";
            else if (!trimmed(text).empty())
                cell += html::attr("title", r.privacyName(1) + "-" + grp.player(c)->privacyName(1));
            page.writeTag(cell, text, true);
        }
        page.writeCloseTag();
    }
    page.writeCloseTag();
    // The cell texts were read by reference from this table, so it is emptied only after the last
    // row. It belongs to the group and would otherwise keep its data after the page is done.
    CompGroup::clearXTableData(grp.scores);
}

void WebSiteGenerator::generateGameFileInfo(html& page, CompGroup& grp, int rd)
{
    // The ranking comes first because rankingPlayers reads the order it leaves behind.
    grp.calcranking(rd, {}, matrixRankOrder(comp, values, grp, rd), -1);
    const GroupReports reports(comp, grp);
    page.writeOpenTag("table id=\"GameFileTable\" class=\"XRefTable\"");
    page.writeOpenTag(std::string(kCentredRow) + " class=\"XRefHeader\"");
    page.writeTag("td", " ", false);
    page.writeTag(kLeftCell, texts.gameFileText, true);
    // All rounds get a column, including those after rd. The cell loop below uses the same bound,
    // so header and rows stay equally wide.
    for (int k = 0; k < grp.nrrounds(); ++k)
        page.writeIntTag("td", k + 1);
    page.writeCloseTag();
    const std::vector<int> players = rankingPlayers(grp);
    for (size_t i = 0; i < players.size(); ++i) {
        page.writeOpenTag(kCentredRow + rowClass(int(i)));
        page.writeIntTag(kRightCell, int(i) + 1);
        page.writeOpenTag(kLeftCell);
        writePlayerData(page, grp.player(players[i]), 0, false, true);
        page.writeCloseTag();
        for (int k = 0; k < grp.nrrounds(); ++k) {
            std::string cell = "td class=\"XRefCell\"";
            // A round without an opponent gives a null player here, and the cell then has no
            // title.
            if (const Player* opp = grp.player(grp.round(k)->opponent(players[i])))
                cell += html::attr("title", opp->privacyName(1));
            page.writeTag(cell, reports.reportGameFileCell(players[i], k), true);
        }
        page.writeCloseTag();
    }
    page.writeCloseTag();
}

void WebSiteGenerator::generateProgressInfo(html& page, CompGroup& grp, int rd)
{
    grp.calcFullRanking(rd, matrixRankOrder(comp, values, grp, rd), -1);
    const GroupReports reports(comp, grp);
    const std::string rightRow = "tr style=\"text-align:right;\"";
    page.writeOpenTag("table id=\"ProgressTable\" class=\"XRefTable\"");
    page.writeOpenTag(rightRow + " class=\"XRefHeader\"");
    page.writeTag("td", " ", false);
    page.writeTag(kLeftCell, texts.progressText, true);
    // Shows the rounds 1 to rd + 1: with rd = 4 the columns run from 1 to 5. The cells below count
    // the same rounds from 0 to rd.
    for (int k = 1; k <= rd + 1; ++k)
        page.writeIntTag("td class=\"XRefHeader\"", k);
    page.writeCloseTag();
    int m = 0;
    for (int pl : rankingPlayers(grp)) {
        const Player& p = *grp.player(pl);
        // Players left out of the calculation are skipped. That is why m counts the rows written,
        // and the numbers in front have no gaps.
        if (!p.useInCalc(nullptr, rd, -1, -1, -1, 0))
            continue;
        // rowClass needs the count from 0, so it is used before the ++m of the number cell.
        page.writeOpenTag(rightRow + rowClass(m));
        page.writeIntTag("td", ++m);
        page.writeOpenTag(kLeftCell);
        writePlayerData(page, &p, 0, false, true);
        page.writeCloseTag();
        for (int k = 0; k <= rd; ++k)
            page.writeTag("td class=\"XRefCell\"", reports.reportProgressCellScr(pl, k), true);
        page.writeCloseTag();
    }
    page.writeCloseTag();
}

// The round argument is not used: the page shows the last round that has started, or the first
// round when none has.
void WebSiteGenerator::generatePoolInfo(html& page, CompGroup& grp, int)
{
    // Without rounds there is no round to refer to, so the page stays empty.
    if (grp.nrrounds() == 0)
        return;
    const Plround& round = *grp.round(std::max(grp.lastStartedRound(), 0));
    std::vector<std::string> names;
    // Three pools stand side by side in each table. The loop ends when the first pool of the next
    // block has nobody at place 0: seven pools give blocks at 0, 3 and 6, and the last one has a
    // single column.
    for (int p = 0; round.getAmstPlayer(p, 0) >= 0; p += 3) {
        // A pool exists when it has a player at place 0.
        bool exists[3];
        for (int k = 0; k < 3; ++k)
            exists[k] = round.getAmstPlayer(p + k, 0) >= 0;
        // Ids stay unique: the first block is "PoolTable", the next ones
        // "PoolTable2", "PoolTable3", ...
        const std::string id = p == 0 ? "PoolTable" : "PoolTable" + std::to_string(p / 3 + 1);
        page.writeOpenTag("table" + html::attr("id", id) + " class=\"XRefTable\"");
        page.writeOpenTag("tr class=\"XRefHeader\"");
        page.writeTag(kRightCell, gameListCaptions.gameIndex, false);
        for (int k = 0; k < 3; ++k)
            if (exists[k])
                page.writeTag("td", formatText(txt(TXT_REP_POOL), theTools.inttopool(p + k)), false);
        page.writeCloseTag();
        // Every table has the preferred number of rows; a pool with fewer players is filled up
        // with blank cells.
        for (int r = 0; r < round.preferredPoolSize; ++r) {
            page.writeOpenTag("tr class=\"XRefOddLine\"");
            page.writeIntTag(kRightCell, r + 1);
            for (int k = 0; k < 3; ++k) {
                const Player* pl = grp.player(round.getAmstPlayer(p + k, r));
                if (pl) {
                    page.writeTag("td", pl->privacyName(1), false);
                    // The name stands first because the list is sorted on the whole text. The
                    // place is shown from 1: r = 2 gives the pool followed by 3.
                    names.push_back(
                        pl->sortNameWithComma() + " - " + theTools.inttopool(p + k) + std::to_string(r + 1));
                } else if (exists[k]) {
                    page.writeTag("td", " ", false);
                }
            }
            page.writeCloseTag();
        }
        page.writeCloseTag();
        page.writeSingleTag("br");
    }
    if (names.empty())
        return;
    // The sortable works on names itself, so the list is in order when the index below reads it.
    StringSortable sortable(names);
    // The bounds are inclusive, hence the size minus one.
    Qsorter::qsort(sortable, 0, 0, 0, int(names.size()) - 1);
    const int entries = int(names.size());
    const int d = indexColumns(entries);
    // Rounds up, so that d columns of e rows hold everything: 40 entries in 3 columns need 14
    // rows.
    const int e = (entries + d - 1) / d;
    page.writeOpenTag("table id=\"NameTable\" class=\"XRefTable\"");
    page.writeOpenTag("tr class=\"XRefHeader\" style=\"text-align: center;\"");
    page.writeTag("td" + html::attr("colspan", std::to_string(d)), texts.txtPoolsByPlayer, false);
    page.writeCloseTag();
    for (int n = 0; n < e; ++n) {
        page.writeOpenTag("tr class=\"XRefOddLine\"");
        for (int c = 0; c < d; ++c) {
            // The names run down the columns, not across. With 14 rows the first row shows entries
            // 0, 14 and 28; positions past the end, such as 12 + 28 = 40 of 40, become blanks.
            const size_t k = size_t(n + e * c);
            page.writeTag("td", k < names.size() ? names[k] : " ", false);
        }
        page.writeCloseTag();
    }
    page.writeCloseTag();
}

void WebSiteGenerator::generateColorChartInfo(html& page, CompGroup& grp, int rd)
{
    const int order = matrixRankOrder(comp, values, grp, rd);
    const Plround* round = grp.round(rd);
    // -1 stands for no period, used when the competition does not pair by period or the round is
    // missing.
    const int period = comp.pairOnPeriod && round ? round->period : -1;
    // The chart only looks at the pairing's situation: the standings the
    // pairing ranks by and the session's own changes are put back.
    const GroupStandings kept(grp);
    // The standings are those before round rd, and earlier still when the pairing lags behind: rd
    // = 5 with one delayed round ranks after round index 3. A negative delay counts as none.
    grp.calcranking(rd - std::max(comp.delayRounds, 0) - 1, {}, order, period);
    IntArray ranks;
    // Setting up the pairing session may change the ranks, so they are saved just before and put
    // back right after it.
    grp.saveRanks(ranks);
    Pairings pt(grp, PairingOptions(), nullptr, comp.pairOnPeriod && comp.pairOnPeriodMutual, rd);
    grp.restoreRanks(ranks);

    std::vector<int> players;
    for (int pos = 0; pos < grp.nrplayers(); ++pos) {
        const Player* p = grp.player(grp.getPlayerPos(4, pos));
        // The same test as the rankingSize count in generateColorChartPage, so the page is opened
        // for as many players as the chart shows.
        if (p && p->useInCalc(nullptr, rd, -1, -1, -1, 1))
            players.push_back(grp.getPlayerPos(4, pos));
    }
    page.writeOpenTag("table id=\"ColorChartTable\" class=\"XRefTable\"");
    writePlayerHeaderRow(page, values.VerticalText, texts.colorChartText, grp, players);
    for (size_t n = 0; n < players.size(); ++n) {
        const Player& r = *grp.player(players[n]);
        page.writeOpenTag(kCentredRow + rowClass(int(n)));
        page.writeIntTag(kRightCell, int(n) + 1);
        page.writeOpenTag(kLeftCell);
        writePlayerData(page, &r, 0, false, true);
        page.writeCloseTag();
        for (int c : players) {
            // Unlike the cross table, each cell off the diagonal gets both names, whether or not
            // it has text.
            const std::string cell = c == players[n]
                ? std::string("td class=\"XRefAxis XRefCell\"")
                : "td class=\"XRefCell\"" + html::attr("title", r.privacyName(1) + "-" + grp.player(c)->privacyName(1));
            // The text comes from the pairing session, so pt has to stay in use until the last row
            // is written.
            page.writeTag(cell, pt.prefstrx(players[n], c), true);
        }
        page.writeCloseTag();
    }
    page.writeCloseTag();
    // Undone in the reverse order of setting up: first the session lets go, then the standings
    // saved before it are put back. The other way round, the session's release could disturb the
    // restored group.
    pt.release();
    kept.restore(grp);
}
