// The games of a round page and the rows that round pages and player pages
// share. A game list is one table per Amsterdam pool (and one more for the
// absences that stand as games), so each table carries its own header.

#include "competition/competition.h"
#include "exchange/website.h"
#include "foundation/columntables.h"
#include "foundation/tools.h"
#include "records/absboard.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/plround.h"
#include "records/resultcodes.h"

#include <cstdio>

namespace {

// Game lists filter on the web's own result type.
constexpr int kWebResultType = 256;
// The won-minus-expected figure uses the start ratings, as the main
// window's player history does.
constexpr int kStartRatingExpectancy = 6;
// The game-detail type whose caption heads the W-We column.
constexpr int kWWeDetail = 9;
constexpr int kBreakAfterMemo = 4; // generateMemo's line break below the memo

// The leading space lets this be appended directly to a tag name.
const char* const kRight = " style=\"text-align:right;\"";

// k counts from 1, so the first row is an odd line. Board rows reuse the tag of their game, which
// keeps a team match in one colour.
std::string gameRowTag(int k)
{
    return k % 2 == 1 ? "tr class=\"GameListOddLine\"" : "tr class=\"GameListEvenLine\"";
}

// Game-detail types of numbers are right-aligned.
std::string gameDataAlign(int type)
{
    // The header and the rows both take their alignment from here, so a caption stands above its
    // figures.
    return type == 3 || type == 6 || type == 8 || type == 9 ? kRight : "";
}

// Zero means no choice, and the order is kept: 3, 0, 8 gives two columns, 3 and 8. The header, the
// rows and the blank cells all loop over this list, which keeps their cell counts equal.
std::vector<int> gameDataChoices(const Competition& c)
{
    std::vector<int> out;
    for (int d : { c.gameData1, c.gameData2, c.gameData3 })
        if (d != 0)
            out.push_back(d);
    return out;
}

std::string numberText(const Competition& c, int k, int pool, int subround)
{
    // Amsterdam rows show the pool and the place of the game in it instead of the row count.
    // Subrounds start at 0, so subround 0 ends in 1.
    if (c.pairingsyst == SYSTEM_AMSTERDAM)
        return theTools.inttopool(pool) + std::to_string(subround + 1);
    return std::to_string(k);
}

std::string wweText(double v)
{
    char buf[32];
    // Two decimals, so 0.456 becomes 0.46. snprintf never writes past the buffer.
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

// The game list, the round PGN link and the absence list of round rd.
void writeRoundGames(WebSiteGenerator& gen, html& page, const CompGroup& grp, int rd)
{
    const Competition& comp = gen.comp;
    const WebValues& values = gen.values;
    const Plround& round = *grp.round(rd);
    const bool amsterdam = comp.pairingsyst == SYSTEM_AMSTERDAM;
    // Tables are opened in up to three places; bundling the header with the tag means none can
    // start without one.
    const auto openTable = [&] {
        page.writeOpenTag("table id=\"GamesTable\" class=\"GameListTable\"");
        gen.writeGameListHeader(page, 0);
    };
    openTable();
    int k = 1, lastPool = -1;
    for (const auto& game : round.games) {
        // Skipped before k is raised, so the visible numbers have no gaps.
        if (!game->countResult(kWebResultType))
            continue;
        // A higher pool number starts a new table, which relies on the games standing in pool
        // order: pools 0, 0, 1, 1 split before the third game. The test k > 1 keeps the first game
        // in the table already open, although its pool is above the starting -1.
        if (amsterdam && k > 1 && game->pool > lastPool) {
            page.writeCloseTag();
            openTable();
            k = 1;
        }
        lastPool = game->pool;
        gen.writeGame(page, grp, 0, k++, *game, nullptr);
    }
    bool absenceWritten = false;
    for (const auto& a : round.absences) {
        if (!a->isGameAbsence() || !a->countResult(kWebResultType))
            continue;
        // The absences share one extra table, whatever their pools. If no game was written, k is
        // still 1 and they use the table already open. In other pairing systems they simply carry
        // on below the games with the same numbering.
        if (amsterdam && k > 1 && !absenceWritten) {
            page.writeCloseTag();
            openTable();
            k = 1;
        }
        absenceWritten = true;
        gen.writeAbsenceAsGame(page, grp, 0, k++, *a, nullptr);
    }
    // Exactly one table is open here on every path. With no games or absences it holds just the
    // header.
    page.writeCloseTag();
    // The link uses roundPGNURL, the same name generateRoundPGN writes to, so the two cannot drift
    // apart.
    if (gen.publishPGNType() == int(PublishPgn::PerRound))
        gen.generateSingleLineBox(page,
            "<a" + html::attr("href", gen.roundPGNURL(grp, rd)) + " target=\"_blank\">"
                + html::escapedContent(gen.texts.pgnText, true) + "</a>",
            "PGNLink", "PGNLink");
    if (!values.generateAbsences)
        return;
    page.writeSingleTag("br");
    page.writeOpenTag("table id=\"AbsencesTable\" class=\"GameListTable\"");
    gen.writeAbsenceListHeader(page, 0);
    k = 1;
    for (const auto& a : round.absences)
        if (!a->isGameAbsence() && a->isReportableAbsence() && a->countResult(kWebResultType))
            gen.writeAbsence(page, grp, false, 0, k++, *a, nullptr);
    page.writeCloseTag();
}

} // namespace

// Round rd must exist. The ranking order chosen here serves both the ranking table and the
// standings columns in the game list.
void WebSiteGenerator::generateRoundInfo(html& page, CompGroup& grp, bool withRanking, int rd)
{
    Plround& round = *grp.round(rd);
    // The standard ranking setting wins over everything. Next comes the round's own layout, if
    // site and competition both use them, and last the layout chosen for the site.
    int layout = values.LayoutRoundRanking;
    if (values.StdRoundRanking)
        layout = -1;
    else if (values.useRoundLayouts && comp.useRoundLayouts())
        layout = round.roundLayout;
    // A layout that no longer exists falls back to the main order: with three layouts, only 0 to 2
    // count. The ranking table then gets -1, the same value the standard ranking gives.
    const bool validLayout = layout >= 0 && layout < comp.nrRankLayouts();
    const int order = validLayout ? comp.rankLayouts[size_t(layout)]->rankorder : comp.mainorder;

    if (values.IncludeRoundMemo)
        generateMemo(page, round.roundMemo, kBreakAfterMemo);
    // The calculation sits inside this step so that it runs just before the rows, whether the
    // games come above or below the ranking.
    auto gameList = [&] {
        // The card's standings columns show the values before this round.
        if (values.PlayerList && comp.plLayout.needsRankingCalc())
            grp.calcFullRanking(rd - 1, order, -1);
        writeRoundGames(*this, page, grp, rd);
    };
    if (values.ListGamesFirst) {
        gameList();
        page.writeSingleTag("br");
    }
    if (withRanking)
        generateRankingTable(page, grp, round.roundName(), -1, -1, -1, -1, validLayout ? layout : -1, rd);
    if (!values.ListGamesFirst) {
        if (withRanking)
            page.writeSingleTag("br");
        gameList();
    }
}

// Mode 0 is a round's list, mode 1 a player's, with one row per round. The columns must follow the
// order in which writeGame and writeAbsenceAsGame write their cells: number, white, black, result,
// data or W-We, moves.
void WebSiteGenerator::writeGameListHeader(html& page, int mode)
{
    const GameListCaptions& cap = gameListCaptions;
    page.writeOpenTag("tr class=\"GameListHeader\"");
    page.writeTag(std::string("td class=\"GM_Nr\"") + kRight, cap.gameIndex, true);
    writePlayerHeader(page, "GM_White", mode, cap.gameWhite);
    writePlayerHeader(page, "GM_Black", mode, cap.gameBlack);
    page.writeTag("td class=\"GM_Result\"", cap.gameResult, true);
    // The rows decide the same thing by their player argument, not by mode. So mode 0 must go with
    // a null player and mode 1 with a real one, or the header and the rows get different columns.
    if (mode == 0 && values.IncludeGameData)
        for (int d : gameDataChoices(comp))
            page.writeTag("td" + html::attr("class", columnEntry(CODE_GD, d, std::string())) + gameDataAlign(d),
                columnEntry(ABBR_GD, d, std::string()), true);
    if (mode == 1 && values.WWeInHist)
        page.writeTag(
            std::string("td class=\"GM_WWe_Hist\"") + kRight, columnEntry(ABBR_GD, kWWeDetail, std::string()), true);
    if (values.PublishMoves)
        page.writeTag("td class=\"GM_Moves\"", texts.replayText, true);
    page.writeCloseTag();
}

// No game data, W-We or moves columns: the rows that writeAbsence writes with a null player and
// movesColumn false fit under it.
void WebSiteGenerator::writeAbsenceListHeader(html& page, int mode)
{
    const GameListCaptions& cap = gameListCaptions;
    page.writeOpenTag("tr class=\"GameListHeader\"");
    page.writeTag(std::string("td class=\"AB_Nr\"") + kRight, cap.absenceIndex, true);
    writePlayerHeader(page, "AB_Player", mode, cap.absencePlayer);
    page.writeTag("td class=\"AB_Aux\"", " ", false);
    page.writeTag("td class=\"AB_Reason\"", cap.absenceReason, true);
    page.writeCloseTag();
}

void WebSiteGenerator::writePlayerHeader(html& page, const std::string& id, int mode, const std::string& text)
{
    const PlayerLayout& layout = comp.plLayout;
    // A joined card is one column: it keeps the side's own caption.
    if (!values.PlayerColumns || mode == 1 || layout.useCompression) {
        page.writeTag("td" + html::attr("class", id), text, true);
        return;
    }
    // The name column takes the caption of the side, such as that for White. The other columns
    // take their own abbreviations, so they read the same on both sides.
    for (int col = 0; col < layout.getColCount(); ++col) {
        const plt::PlayerCardColumn type = layout.cardColumn(col);
        const std::string align = layout.getColAlignment(col) == CellAlignment::Right ? kRight : "";
        page.writeTag("td" + html::attr("class", columnEntry(CODE_PLT, type, std::string())) + align,
            type == plt::Name ? text : columnEntry(ABBR_PLT, type, std::string()), true);
    }
}

// Writes as many cells as writePlayerHeader wrote headers. A null participant still gets its
// cells, so the rest of the row does not shift to the left.
void WebSiteGenerator::writeGamePlayer(html& page, const Rated* participant, int mode, bool decorated, bool withLink)
{
    const PlayerLayout& layout = comp.plLayout;
    // Leaves the td open on purpose: the joined card adds more text to the same cell. Each use has
    // to close it.
    const auto nameCell = [&] {
        page.writeOpenTag("td");
        writePlayerData(page, participant, smallDec, decorated, withLink);
    };
    if (!values.PlayerColumns || mode == 1) {
        nameCell();
        page.writeCloseTag();
        return;
    }
    if (layout.useCompression) {
        // One cell under the one header: the name, then the card's other
        // texts as the main window joins them.
        nameCell();
        std::string rest;
        // The name is skipped because nameCell has written it. Empty texts are dropped, so "NED",
        // "" and "2100" give " NED 2100" without a double space. For a null participant the loop
        // does not run.
        for (int i = 0; i < layout.nrfields && participant; ++i) {
            const plt::PlayerCardColumn type = layout.cardColumn(i);
            const std::string t = type == plt::Name ? "" : participant->playerLayoutColumn(type, 1);
            if (!t.empty())
                rest += " " + t;
        }
        page.writeContent(rest, false);
        page.writeCloseTag();
        return;
    }
    for (int col = 0; col < layout.nrfields; ++col) {
        const plt::PlayerCardColumn type = layout.cardColumn(col);
        if (type == plt::Name) {
            nameCell();
            page.writeCloseTag();
            continue;
        }
        const std::string align = layout.getColAlignment(col) == CellAlignment::Right ? kRight : "";
        page.writeTag("td" + align, participant ? participant->playerLayoutColumn(type, 1) : "", false);
    }
}

// Fills the side where an opponent would stand, so it must give the same number of cells as
// writeGamePlayer. The text goes under the name column and the others stay empty.
void WebSiteGenerator::writeAbsReason(html& page, const std::string& text, int mode)
{
    const PlayerLayout& layout = comp.plLayout;
    if (!values.PlayerColumns || mode == 1 || layout.useCompression) {
        page.writeTag("td", text, false);
        return;
    }
    for (int col = 0; col < layout.nrfields; ++col)
        page.writeTag("td", layout.cardColumn(col) == plt::Name ? text : "", false);
}

namespace {

// Mode 1 numbers a row by its round and links the round's page.
void writeNumberCell(
    const WebSiteGenerator& gen, html& page, const CompGroup& grp, int mode, int k, int pool, int subround)
{
    // In mode 1 the caller passes the round number as k, counted from 1, while roundURL wants the
    // index: k = 3 links to round index 2.
    if (mode == 1) {
        page.writeOpenTag(std::string("td") + kRight);
        page.writeTag("a" + html::attr("href", gen.roundURL(grp, k - 1)), std::to_string(k), false);
        page.writeCloseTag();
        return;
    }
    page.writeTag(std::string("td") + kRight, numberText(gen.comp, k, pool, subround), false);
}

// The empty game-data and W-We cells of a board row, and the blank of the
// moves column when the row has no viewer link.
void writeTrailingBlanks(const WebSiteGenerator& gen, html& page, const Rated* player, bool movesColumn)
{
    // A null player means a round page with its data columns, and a real one a player page with
    // its W-We column. The tests mirror those in writeGame, so a board row is as wide as the row
    // above it.
    if (!player && gen.values.IncludeGameData)
        for (size_t i = 0; i < gameDataChoices(gen.comp).size(); ++i)
            page.writeTag("td", "", false);
    if (player && gen.values.WWeInHist)
        page.writeTag(std::string("td") + kRight, "", false);
    if (movesColumn)
        page.writeTag("td", " ", false);
}

} // namespace

// Writes the game's row and, for teams, a row per board below it. player is the one whose page
// this is, or null on a round page.
void WebSiteGenerator::writeGame(
    html& page, const CompGroup& grp, int mode, int k, const Game& game, const Rated* player)
{
    const std::string row = gameRowTag(k);
    page.writeOpenTag(row);
    writeNumberCell(*this, page, grp, mode, k, game.pool, game.subround);
    const bool decorate = values.DecorGames && values.DecorPlayers;
    const Rated* white = game.whiteRated();
    const Rated* black = game.blackRated();
    // A player's own page does not link to itself. On a round page player is null, so a side with
    // a player gets a link and an empty side, null as well, does not.
    writeGamePlayer(page, white, mode, decorate, white != player);
    writeGamePlayer(page, black, mode, decorate, black != player);
    page.writeTag("td", game.resultText(), false);
    if (!player && values.IncludeGameData)
        for (int d : gameDataChoices(comp))
            page.writeTag("td" + gameDataAlign(d), game.gameData(d, nullptr), true);
    if (player && values.WWeInHist) {
        // The figure needs a rating game on both sides. Otherwise the cell stays empty, because
        // 0.00 would read as a result exactly as expected.
        const bool rated = game.isWhiteRatingGame() && game.isBlackRatingGame();
        page.writeTag(
            std::string("td") + kRight, rated ? wweText(game.playerWWe(player, kStartRatingExpectancy)) : "", false);
    }
    if (values.PublishMoves) {
        page.writeOpenTag("td");
        writegameLink(page, game);
        page.writeCloseTag();
    }
    page.writeCloseTag();
    if (!comp.isIndividualsTournament() || !values.GenerateBoards)
        return;
    const bool decorateMembers = values.DecorGames && values.DecorIndividuals;
    // Board rows have no number and no links to the members, and their data cells are blank. They
    // pass movesColumn as false because the link cell is written right after.
    for (const auto& b : game.boards) {
        page.writeOpenTag(row);
        page.writeTag("td", " ", false);
        writeGamePlayer(page, b->whiteRated(), mode, decorateMembers, false);
        writeGamePlayer(page, b->blackRated(), mode, decorateMembers, false);
        page.writeTag("td", b->resultText(), true);
        writeTrailingBlanks(*this, page, player, false);
        if (values.PublishMoves) {
            page.writeOpenTag("td");
            writeboardLink(page, *b);
            page.writeCloseTag();
        }
        page.writeCloseTag();
    }
}

void WebSiteGenerator::writeAbsenceAsGame(
    html& page, const CompGroup& grp, int mode, int k, const Absence& absence, const Rated* player)
{
    std::string opponent = absenceText(absence.reason);
    // An opponent from outside the competition is shown by name. With no name on record, the text
    // of the absence reason stays.
    if (absence.reason == ABS_EXTERN) {
        const std::string ext = comp.extOpponentName(absence.extopponent);
        if (!ext.empty())
            opponent = ext;
    }
    const bool black = absence.abscolor == MCOL_BLACK;
    const std::string row = gameRowTag(k);
    page.writeOpenTag(row);
    writeNumberCell(*this, page, grp, mode, k, absence.pool, absence.subround);
    const Rated* absent = absence.playerRated();
    // Puts the player and the reason in colour order: for black the reason comes first and fills
    // the white side. Any other colour, including none, puts the player on the white side.
    const auto sides = [&](const Rated* pl, const std::string& reason, bool decorate, bool link) {
        if (black)
            writeAbsReason(page, reason, mode);
        writeGamePlayer(page, pl, mode, decorate, link);
        if (!black)
            writeAbsReason(page, reason, mode);
    };
    sides(absent, opponent, values.DecorGames && values.DecorPlayers, absent != player);
    page.writeTag("td", absence.absResultText(), true);
    if (!player && values.IncludeGameData)
        for (int d : gameDataChoices(comp))
            page.writeTag("td" + gameDataAlign(d), absence.absData(d), true);
    // Without an external result there is nothing to compare with the expectation, so the cell
    // stays empty.
    if (player && values.WWeInHist)
        page.writeTag(std::string("td") + kRight,
            absence.extresult != 0 ? wweText(absence.playerWWe(kStartRatingExpectancy)) : "", false);
    if (values.PublishMoves)
        page.writeTag("td", " ", false);
    page.writeCloseTag();
    if (!comp.isAbsIndividualsTournament())
        return;
    for (const auto& b : absence.boards) {
        page.writeOpenTag(row);
        page.writeTag("td", " ", false);
        // The reason is already in the row above, so the members' rows leave the opponent's side
        // blank.
        sides(b->playerRated(), "", values.DecorGames && values.DecorIndividuals, false);
        page.writeTag("td", b->absResultText(), true);
        // An absence has no moves to link to, so the blank of the moves column comes from this
        // call, unlike in writeGame.
        writeTrailingBlanks(*this, page, player, values.PublishMoves);
        page.writeCloseTag();
    }
}

// On a player page these rows can stand among the games; movesColumn then adds the cell that keeps
// them as wide as the game rows.
void WebSiteGenerator::writeAbsence(
    html& page, const CompGroup& grp, bool movesColumn, int mode, int k, const Absence& absence, const Rated* player)
{
    const std::string row = gameRowTag(k);
    page.writeOpenTag(row);
    writeNumberCell(*this, page, grp, mode, k, absence.pool, absence.subround);
    const Rated* absent = absence.playerRated();
    writeGamePlayer(page, absent, mode, values.DecorGames && values.DecorPlayers, absent != player);
    // Fills the column headed AB_Aux.
    page.writeTag("td", " ", false);
    page.writeTag("td", absence.absenceReasonText(true), true);
    // Shared by the player's row and the members' rows, so both end in the same cells.
    const auto blanks = [&] {
        if (player && values.WWeInHist)
            page.writeTag("td", " ", false);
        if (movesColumn)
            page.writeTag("td", " ", false);
    };
    blanks();
    page.writeCloseTag();
    if (!comp.isAbsIndividualsTournament() || !values.GenerateBoards)
        return;
    for (const auto& b : absence.boards) {
        page.writeOpenTag(row);
        page.writeTag("td", " ", false);
        writeGamePlayer(page, b->playerRated(), mode, values.DecorGames && values.DecorIndividuals, false);
        page.writeTag("td", " ", false);
        // The members show their result text in the column where the player's row has the reason.
        page.writeTag("td", b->absResultText(), true);
        blanks();
        page.writeCloseTag();
    }
}
