#pragma once

#include <string>

class CompGroup;
class Competition;
class Document;
class rankLayout;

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
    // of reportRankingMain and the round's memo. cat and period: -1 for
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

private:
    // One standings table: the players admitted with these filters, in
    // standings order, within the layout's range, positions from 1.
    void writeRankingTable(
        Document& doc, const rankLayout& layout, int rd, int cat, int team, int ctry, int period, int rgrp);

    Competition& comp;
    CompGroup& grp;
};
