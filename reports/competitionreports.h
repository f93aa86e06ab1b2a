#pragma once

class Competition;
class Document;

// The reports of a whole competition: a group report run once per group, in
// group order, into one document the caller holds open. (The competition
// itself cannot write them: the group reports live here, above it.) The
// history reports compute each group's standings.
class CompetitionReports
{
public:
    explicit CompetitionReports(Competition& comp);

    // Every group's player histories (GroupReports::reportHistory).
    void reportHistory(Document& doc, bool inclBoards);
    // Every group's rounds with their standings (GroupReports::reportAllRounds).
    void reportAllRounds(Document& doc, bool inclBoards);
    // Every group's games as PGN (GroupReports::reportPGN).
    void reportPGN(Document& doc, bool withMoves);

private:
    Competition& comp;
};
