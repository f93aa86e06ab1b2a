#pragma once

#include "records/cellalignment.h"

#include <functional>
#include <string>
#include <vector>

class CompGroup;
class Competition;
class Document;
class XTableCells;
class rankLayout;
class ReportProgress;

// The game, round and standings reports of one group. The file reports open
// a report document of type docType (1 text, 2 XHTML, 3 CSV, 4 separated
// text with sep, 5 xlsx, 6 printing text with sep) for the file fn, write it
// and close it; the others write into a document the caller holds open.
// Every file report starts with the title line "<competition> - <site> -
// <group>" and an empty line.
//
// Round indices count from 0. The standings reports compute the standings
// they show (CompGroup::calcranking), which overwrites the standings fields
// of the group's players. The competition and group are not owned; the group
// belongs to the competition.
class GroupReports
{
public:
    GroupReports(Competition& comp, CompGroup& grp);

    // --- games and rounds (groupreports_games.cpp)
    // The games of round rd, or of every round when rd < 0: per round its
    // games (with game information and boards as asked), an empty line, its
    // absences and an empty line when the competition reports absences in
    // game reports, then its memo. A single round that still has a game
    // without a result (a pairing list to write results in) gets the
    // competition's gameReportBreak as extra space after each game.
    void reportGames(
        const std::string& fn, int rd, const std::string& sep, int docType, bool inclGameInfo, bool inclBoards);
    // Every round in order: its games without game information, an empty
    // line, its absences, an empty line, and the standings after it by the
    // rank layout selected in the main window (the first when none is),
    // ending with an empty line.
    void reportAllRounds(Document& doc, bool inclBoards);
    // The title line and an empty line.
    void reportTitle(Document& doc) const;
    // The standings after the last round by the main rank order, the title,
    // every player's history in standings order, and an empty line.
    void reportHistory(Document& doc, bool inclBoards);
    // The games of every round in order as PGN.
    void reportPGN(Document& doc, bool withMoves);

    // --- standings (groupreports_standings.cpp)
    // The ranking report after round rd with layout: the consistency check
    // of rounds 0..rd when the settings ask for it (errors only shown), the
    // title, the round's games and absences as the layout asks, the tables
    // of reportRankingMain, the group's statistics of rounds 0..rd when the
    // layout includes them, and the round's memo. cat and period: -1 for
    // none; rgrp: 0 one table, 1 per ranking category, 2 per team, 3 per
    // country.
    void reportRanking(const std::string& fn, const rankLayout& layout, int rd, int cat, int period, int rgrp,
        const std::string& sep, int docType);
    // Computes the standings after rd for the period by the layout's rank
    // order and writes a heading and a table for each table of the grouping
    // (teams and countries without a listed player are skipped).
    void reportRankingMain(Document& doc, const rankLayout& layout, int rd, int cat, int period, int rgrp);
    // Team competitions with members: per team its members' rating figures.
    void reportIndividualRatings(const std::string& fn, int rd, const std::string& sep, int docType);
    // Team competitions with members: every member with a game, by score,
    // games and performance rating.
    void reportIndividualScores(const std::string& fn, int rd, const std::string& sep, int docType);
    // The aggregated ranking after rd: by country when doct is 1, else by
    // team.
    void reportAggRanking(const std::string& fn, int rd, const std::string& sep, int docType, int doct);

    // --- matrices (groupreports_matrix.cpp)
    // A cell of a matrix: (player, round) or (player, opponent), player
    // indices.
    using MatrixCell = std::function<std::string(int, int)>;
    // A column after the name: its header, width, alignment and the text of
    // a player.
    struct ExtraColumn
    {
        std::string header;
        int width = 0;
        CellAlignment alignment = CellAlignment::Right;
        std::function<std::string(int)> cell;
    };
    // The length in characters of every player's cell (by player index) in
    // round r of a player x round table.
    using RoundLengths = std::function<std::vector<int>(int)>;
    // A player x round table for rounds 0..rd: a header row ("Pos", "Name",
    // the extra headers, the round numbers 1..rd+1), then for each position
    // of the list order (CompGroup::getPlayerPos) the player admitted by
    // allPlayers or Player::useInCalc(no layout, rd, no filters): running
    // number from 1, display name, extra cells, cellFn for rounds 0..rd.
    // The table is sized before its rows are written: each round's column is
    // as wide as its widest cell, which roundLengths gives where a cell
    // costs a pass over the round (empty: every cell is made twice).
    void reportPlayerRoundMatrix(Document& doc, int rd, int order, bool allPlayers, const MatrixCell& cellFn,
        int cellWidth, CellAlignment cellAlign, const std::vector<ExtraColumn>& extras,
        const RoundLengths& roundLengths = {});
    // A player x player table with the rows as above (admission with opt)
    // and a cell per admitted opponent in row order. The header rows follow
    // the competition's matrixheader: 0 running numbers, 1 initials, 3
    // player numbers, 2 running numbers and then initials.
    void reportPlayerPlayerMatrix(Document& doc, int rd, int order, bool allPlayers, int opt, const MatrixCell& cellFn,
        int cellWidth, CellAlignment cellAlign, const std::vector<ExtraColumn>& extras);
    // The cross table after rd in the list order (1 number, 2 name, 3
    // position): cells of the group's scores, centred in the width of the
    // longest cell (at least 3), with a "Score" column; scores is cleared
    // afterwards.
    void reportXTable(const std::string& fn, int rd, const std::string& sep, int docType, int order);
    // The game file after rd: every player in standings order with his
    // entry of each round 0..rd (with the floats when floats is set, which
    // also becomes the group's addFloatInfo).
    void reportGameFile(const std::string& fn, int rd, const std::string& sep, int docType, bool floats);
    // The progress table after rd in the list order, admitted players only:
    // each round's running score when prt is 1, else the position.
    void reportProgress(const std::string& fn, int rd, const std::string& sep, int docType, int order, int prt);
    // The player's entry of round rd (Plround::playerGameFileStr with the
    // group's addFloatInfo); empty outside the rounds.
    std::string reportGameFileCell(int player, int rd) const;
    // The player's position (from 1) and running score after round rd in the
    // last full standings; empty when the standings hold none.
    std::string reportProgressCellRank(int player, int rd) const;
    std::string reportProgressCellScr(int player, int rd) const;
    // --- lists and charts (groupreports_lists.cpp)
    // The title line (no empty line) and a table of the competition's
    // player-list columns: one row per admitted player in player order, the
    // "Nr." column counting the written rows; with inclIndividuals each
    // team's members follow as rows of their own and then a row of empty
    // cells.
    void reportPlayers(const std::string& fn, const std::string& sep, int docType, bool inclIndividuals);
    // The Amsterdam pools of round rd, two side by side, with each player's
    // name, score and colour balance after round rd - 1; each pair of pools
    // kept together on paper; positions without a player left empty.
    void reportPools(const std::string& fn, int rd, const std::string& sep, int docType);
    // The players available in round rd as a pairing of the round sees
    // them, with their number of byes. The pairing session is read-only: it
    // puts the group's standings back and is released before the report
    // ends.
    void reportAvailablePlayers(const std::string& fn, const std::string& sep, int docType, int rd);
    // The colours due before pairing round rd: the pairing's standings and
    // a read-only pairing session of the round give each pair's colour
    // preference (Pairings::prefstrx), with the bye column "PAB" (whether
    // the player can get the pairing bye) and in the Swiss system the floats.
    // Players absent in rd other than by a pairing bye are left out unless
    // the competition reports them. The group's standings are put back as
    // they were and the session is released.
    void reportColorChart(const std::string& fn, int rd, const std::string& sep, int order, int docType);
    // The colours played up to rd between each pair of players, in the list
    // order, every player: "w" / "b" per game from the row player's side, "."
    // for a game without result, "-" for a forfeit unless the competition
    // adjusts colours on forfeits.
    void reportPlayedColorChart(const std::string& fn, int rd, const std::string& sep, int order, int docType);
    // The Swiss score groups of round rd to be paired, from the pairing's
    // standings and a read-only pairing session of the round in which every
    // player counts as available. Unless all, players with an absence in rd
    // other than a pairing bye, or with a fixed game in rd, are left out.
    // Each score group that keeps a player is written in pairing-number
    // order: rank, name, colour history, pairing number, player number,
    // colour preference, score and the players he cannot meet (first those
    // of his own group, then after "  .." those of the others; player
    // numbers from 1). The group's standings are put back as they were and
    // the session is released.
    void reportSwiss(const std::string& fn, int rd, const std::string& sep, int docType, bool all);
    // scores := the played-colour matrix of rounds frd..lrd ("×" on the
    // diagonal); maxmtg := the longest cell, at least 3.
    void makePlayedColData(int frd, int lrd, XTableCells& xt, int& maxmtg) const;

    // --- expectancy (groupreports_expectancy.cpp)
    // The expectancy by round after rd: per admitted player in standings
    // order and round 0..rd, his rated games and rated external games of the
    // round summed up as the text of reportExpectancyText. etype becomes the
    // group's rptyp.
    void reportExpectancyByRound(const std::string& fn, int rd, const std::string& sep, int docType, int etype);
    // The expectancy by player after rd: per pair of players their rated
    // games of rounds 0..rd summed up (external games not counted), "×" on
    // the diagonal; every player in standings order.
    void reportExpectancy(const std::string& fn, int rd, const std::string& sep, int docType, int etype);
    // The cell of player pl in round rd of the expectancy by round by the
    // group's rptyp.
    std::string reportExpectancyByRoundCell(int pl, int rd) const;
    // The length of every player's cell of round rd (by player index), from
    // one pass over the round.
    std::vector<int> expectancyByRoundLengths(int rd) const;
    // n rated games with the score w against the expected score we of a
    // player with K-factor k: "." when n is 0; for etype 1 the rating change
    // k * (w - we) ("%5.1f"), for 2 w - we ("%5.2f"), else "*".
    static std::string reportExpectancyText(int etype, int n, double w, double we, double k);

    // The text of scores[row][column]; empty outside the matrix.
    std::string reportXTableCell(int row, int column) const;
    // The player's score as the standings column shows it.
    std::string reportXTableScore(int player) const;

    // Where the long tables (the matrices, the Swiss score groups) report
    // their rows while they are written; null: nowhere. Not owned.
    ReportProgress* progress = nullptr;

private:
    // One standings table: the players admitted with these filters, in
    // standings order, within the layout's range, positions from 1.
    void writeRankingTable(
        Document& doc, const rankLayout& layout, int rd, int cat, int team, int ctry, int period, int rgrp);
    // The round checks of rounds 0..rd when the settings ask for them
    // (errors shown, the report goes on).
    void checkRounds(int rd);
    // The players a matrix lists, in the list order.
    std::vector<int> matrixPlayers(int rd, int order, bool allPlayers, int opt) const;
    // The width of the running numbers 1..rows under "Pos".
    static int positionWidth(size_t rows);
    // The extra columns as wide as their headers and the cells of pls.
    static std::vector<ExtraColumn> sizedExtras(const std::vector<ExtraColumn>& extras, const std::vector<int>& pls);
    // The running number k + 1 in a column posWidth wide, the display name
    // and the extra cells.
    void writeRowStart(Document& doc, int k, int pl, int posWidth, const std::vector<ExtraColumn>& extras) const;
    // A report's heading line, which names the report's progress too.
    void writeHeading(Document& doc, const std::string& heading);
    // The rows of a long table: `rows` of them ahead, then row `done` written.
    void startSteps(int rows) const;
    void step(int done) const;

    Competition& comp;
    CompGroup& grp;
    std::string heading; // the last heading written
};
