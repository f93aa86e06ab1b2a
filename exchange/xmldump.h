#pragma once

#include "foundation/colour.h"
#include "records/options_ratings.h"

#include <functional>
#include <string>
#include <vector>

class Absence;
class AbsBoard;
class Board;
class CompGroup;
class CompScores;
class Competition;
class Game;
class Individual;
class LangWriter;
class Player;
class Rated;
class XmlWriter;

// What one dump writes, as the dump options dialog chooses it.
//
// Round choices (selectedRankingRounds, selectedRounds, selectedHistories):
// 0 none, 1 the group's selected round (actRound), 2 the last round, 3 the
// last complete round, 4 all rounds, 5 the last round when complete, else
// the one before it (lastCompleteRoundLim(1)), 6 the last round with
// results. A choice that finds no round writes nothing for the group.
struct XmlDumpOptions
{
    int DumpType = 0; // 0 XML, 1 JSON, 2 PHP
    std::string baseDir; // folder of the file
    std::string baseName; // file name without extension
    std::string ext; // extension without the dot
    int selectedGroups = 0; // 0 the selected group, 1 all groups, other: none
    // 0 the main order, 1 the pairing order, 2 the order of the ranking shown
    // on screen, 3 all orders
    int selectedRankings = 0;
    int selectedRankingRounds = 0;
    int selectedPeriods = 0; // with each ranking: 0 nothing, 1 its round's period, 2 every period
    int selectedRounds = 0; // round histories
    int selectedHistories = 0; // player histories
    bool dumpCommonData = false; // the competition's own data
    bool dumpGroupData = false; // each group's file element (XML only)
    bool dumpPlayers = false;
    bool dumpIndividuals = false; // team members and board results in team competitions
    bool dumpXTable = false; // each group's cross table at its selected round
    bool internalIndices = false; // numbers from 0 instead of 1
    bool listValues = false; // enumerated values as numbers instead of texts
};

// One run of the XML, JSON or PHP dump of a competition for other programs
// (result services, web sites, style sheets): the report header, the
// competition's own data and, for the chosen groups, players, rankings for
// chosen rounds, rank orders and periods, round and player histories and
// cross tables, from the same options in all three formats.
//
// Life: construct, one dumpfile(), destroy. From construction to
// destruction the competition's hideZeroDivs is off (ranking columns that
// rest on zero games show their values); it is put back when the dump goes,
// also after an error. While a file is written the decimal separator is '.'
// (the writers hold it) and put back with the writer on every way out.
//
// What the dump changes: nothing the competition file holds. It recomputes
// the rankings it writes, as the ranking display does, and those stay in the
// groups; player histories reset and recount the players' absence counters
// (nrabs, nrabsp) in round order. The consistency check of each group (with
// the setting checkRanking) lists its problems in the information window and
// the dump goes on.
//
// The XML is standard XML text (entities, not the competition file's
// backslash escapes), so that any parser and browser reads it; the
// competition's own data and the group data inside it are written as the
// competition file writes them, with the index offset. A group without a
// selected round gets no cross table (XML: no "XRef"; JSON and PHP: an empty
// "XRef" array).
//
// Errors of the file (a folder that cannot be written) and of the
// calculations raise to the caller; nothing is left at the file's place.
class XmlDump
{
public:
    XmlDump(Competition& comp, const XmlDumpOptions& options);
    ~XmlDump();
    XmlDump(const XmlDump&) = delete;
    XmlDump& operator=(const XmlDump&) = delete;

    // Writes the file and returns its full name (fileName()).
    std::string dumpfile();
    // baseDir "/" baseName "." ext.
    std::string fileName() const;

    // --- the choices, for the dialog and the tests
    std::vector<CompGroup*> chosenGroups() const;
    std::vector<int> chosenRankOrders() const;
    std::vector<int> chosenRounds(const CompGroup& grp, int choice) const;
    // mode 1: the number intv with listValues, else desc; any other mode desc.
    std::string value(int mode, int intv, const std::string& desc) const;

    const XmlDumpOptions opt;
    const int ofs; // added to every index written: 1, or 0 with internalIndices
    const char whiteLetter = 'W';
    const char blackLetter = 'B';

private:
    // One player's games and absences of rounds 0..rd, in round order and,
    // within a round, games before absences; the player's colour, None for
    // an absence.
    struct HistoryEntry
    {
        int round;
        Colour color;
        Game* game;
        Absence* absence;
    };
    using PlayerEntries = std::vector<std::vector<HistoryEntry>>;

    // --- shared by the formats (xmldump.cpp)
    void checkGroup(CompGroup& grp);
    PlayerEntries historyEntries(CompGroup& grp, int rd) const;
    std::vector<Game*> countedGames(const CompGroup& grp, int rd) const;
    std::vector<Absence*> countedAbsences(const CompGroup& grp, int rd) const;
    void resetAbsenceCounts(Player& pl) const;
    void countAbsence(Player& pl, const Absence& ab) const;
    std::string gameResult(const Game& g) const;
    std::string boardResult(const Board& b) const;
    std::string absenceReason(const Absence& ab) const;
    std::string playerName(const CompGroup& grp, int pl) const;
    bool withBoards() const;
    bool isAmsterdam() const;
    double plainGameScore(const Game& g, Colour color) const;
    double plainAbsenceScore(const Absence& ab) const;
    static double roundScore(double v); // to 1 decimal, ties to even
    static double roundExpectancy(double v); // to 3 decimals, ties to even
    // "-" for no member (nr < 0), else the member's name.
    static std::string memberName(int nr, const Rated* member);
    std::string extOpponentName(const Absence& ab) const; // "???" for none
    static bool hasAbsColor(const Absence& ab); // an external game or a recorded result
    int position(const CompGroup& grp, int pl, int rd) const; // plpos + ofs
    int orgPosition(const CompGroup& grp, int pl, int rd) const; // plorgpos + ofs
    // The cross table of grp at round rd (an existing round): the texts, the
    // ranking before it and a read-only pairing session, handed to write for
    // each player.
    struct CrossCell
    {
        int opponent;
        std::string res;
        std::string pref;
    };
    void crossTable(CompGroup& grp, int rd,
        const std::function<void(int pl, const std::string& floatInfo, const std::vector<CrossCell>&)>& write);

    // --- XML (xmldump_xml.cpp)
    std::string reportXMLDump();
    void dumpReport();
    void dumpGroupReport(CompGroup& grp);
    void dumpPlayerData(CompGroup& grp);
    void dumpGroupRankings(CompGroup& grp, int rd);
    void dumpGroupRanking(CompGroup& grp, int rd, int per, int order);
    void dumpPlayerRanking(const Player& pl);
    void dumpGroupRound(CompGroup& grp, int rd);
    void dumpRoundHistory(CompGroup& grp, int rd);
    void dumpGroupHistory(CompGroup& grp, int rd);
    void dumpPlayerHistory(CompGroup& grp, Player& pl, const std::vector<HistoryEntry>& entries);
    void dumpIndividualHistory(const Individual& ind);
    void dumpAbsenceHistory(CompGroup& grp, Absence& ab, bool writeAsPlayerHist);
    void dumpAbsboardHistory(const AbsBoard& bd);
    void dumpGameHistory(CompGroup& grp, Game& gm, Colour color);
    void dumpBoardHistory(const Board& bd, Colour color);
    void dumpGroupXTable(CompGroup& grp, int rd);

    // --- JSON and PHP (xmldump_json.cpp)
    std::string reportJsonDump();
    void dumpReportJson();
    void dumpCommonDataJson();
    void dumpCompScoresJson(const std::string& lbl, const CompScores& cs);
    void dumpGroupReportJson(CompGroup& grp);
    void dumpPlayerDataJson(CompGroup& grp);
    void dumpGroupRankingJson(CompGroup& grp, int rd, int per, int order);
    void dumpPlayerRankingJson(const Player& pl);
    void dumpRoundHistoryJson(CompGroup& grp, int rd);
    void dumpGroupHistoryJson(CompGroup& grp, int rd);
    void dumpPlayerHistoryJson(CompGroup& grp, Player& pl, const std::vector<HistoryEntry>& entries);
    void dumpIndividualHistoryJson(const Individual& ind);
    void dumpAbsenceHistoryJson(CompGroup& grp, Absence& ab, bool writeAsPlayerHist);
    void dumpAbsboardHistoryJson(const AbsBoard& bd);
    void dumpGameHistoryJson(CompGroup& grp, Game& gm, Colour color);
    void dumpBoardHistoryJson(const Board& bd, Colour color);
    void dumpGroupXTableJson(CompGroup& grp, int rd);
    // An enumerated value: with listValues its number (-1 when value is no
    // number), else the text.
    void writeDynJsonKey(const std::string& key, const std::string& value);

    Competition& comp;
    HideZeroDivsGuard hideZeroDivs;
    // The display names of the players of the group last named, taken once:
    // the histories name every player in each of his games.
    mutable const CompGroup* namesOf = nullptr;
    mutable std::vector<std::string> names;
    XmlWriter* x = nullptr; // while an XML file is written
    LangWriter* jw = nullptr; // while a JSON or PHP file is written
};
