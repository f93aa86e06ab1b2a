#pragma once

#include "exchange/dumpwriter.h"
#include "foundation/datetime.h"
#include "foundation/numformat.h"
#include "records/options_ratings.h"

#include <memory>
#include <string>
#include <vector>

class CompGroup;
class Competition;
class Rated;

// One column of a table: its header, the extra option it needs (0 none) and
// its value for one row (csvdump_tables.cpp).
template <class Row> struct DumpColumn;

// What one plain dump writes, as the plain dump dialog chooses it.
struct CsvDumpOptions
{
    int dumpformat = 0; // 0 CSV, 1 TXT, 2 XLSX
    std::string basedir; // destination folder
    std::string basename; // base name of the files
    std::string ext; // "csv", "txt" or "xlsx"
    int selectedGroups = 0; // 0 the group selected in the main window, 1 all groups, other: none
    // 0 the main order, 1 the pairing order, 2 the order of the ranking shown
    // on screen, 3 all orders
    int selectedRankings = 0;
    // 0 none, 1 the group's selected round, 2 its last round, 3 its last
    // complete round, 4 all rounds, 5 the last round when complete, else the
    // one before it, 6 the last round with results
    int selectedRankingRounds = 0;
    int selectedPeriods = 0; // 0 none, 1 the period of each ranking round, 2 all periods
    char decsep = '.';
    std::string delim; // written before and after every value of the text files
    std::string fieldSep; // written between two values of the text files
    bool upperc = false; // header rows in capitals (text files)
    bool addHeader = true;
    bool dumpNames = false; // names instead of reference numbers
    bool dumpOnlyPlayerNames = false; // names only for references to participants
    bool internalIndices = false; // numbers from 0 instead of 1
    bool listValues = false; // list values as their codes instead of their texts
    // the extra participant columns of the result tables
    bool extPlayerId = false;
    bool extInitRating = false;
    bool extTitle = false;
    bool extCategory = false;
    bool extTeam = false;
};

// The plain dump: a competition as 17 flat tables for databases and
// spreadsheets, one text file per table or one workbook sheet per table. The
// column lists are a file format (csvdump_tables.cpp).
//
// Life: construct, dumpFile() until it returns the empty text, destroy.
// From construction to destruction the process-wide decimal separator is
// the dump's and the competition's hideZeroDivs is off; both are put back
// when the dump goes, also after an error. Errors of the files and of the
// calculations raise to the caller (FileError for the files); a table file
// that failed halfway is not left behind.
//
// What the dump changes: nothing the competition file holds. It recomputes
// the rankings it writes, once per group, round, rank order and period, and
// the last one stays in the group.
class CsvDump
{
public:
    // The tables in their order; their names give the file and sheet names.
    static const std::vector<std::string>& tableNames();

    CsvDump(Competition& comp, const CsvDumpOptions& options);
    ~CsvDump();
    CsvDump(const CsvDump&) = delete;
    CsvDump& operator=(const CsvDump&) = delete;

    // Text files: each call writes the next table and returns its file's full
    // name, 17 in all. Workbook: the first call writes every sheet, saves the
    // workbook and returns its name. Then the empty text.
    std::string dumpFile();
    // All tables in order (the workbook's sheets).
    void dump();
    // What the text files written so far lost to an 8-bit import/export
    // encoding (the workbook keeps every letter).
    const LostLetters& lostLetters() const
    {
        return f->lostLetters();
    }

    // --- the choices
    std::vector<CompGroup*> chosenGroups() const;
    std::vector<int> chosenRankOrders() const;
    std::vector<int> chosenRounds(const CompGroup& grp) const; // existing rounds only
    std::vector<int> chosenPeriods(const CompGroup& grp, int rd) const;
    int rankingsComputed() const
    {
        return computed;
    }

    // --- the rendering rules of the tables
    // The kinds of column about a participant of a result record.
    enum class Px
    {
        Participant,
        Identifier,
        Rating,
        Title,
        Category,
        Team,
    };
    DumpValue number(int index) const; // index + ofs
    DumpValue participant(const Rated& r) const; // reference kind 1
    DumpValue reference(int index, const std::string& name) const; // reference kind 2
    DumpValue listValue(int code, const std::string& text) const; // kind 3
    DumpValue px(Px kind, const Rated* r) const; // empty for no participant
    std::string dateText(DateTime d) const; // in the competition's date format

    Competition& comp;
    const CsvDumpOptions opt;
    const int ofs; // 0 with internal indices, else 1

private:
    std::string nextFile();
    void dumpTable(int nr);
    void dumpPars();
    void dumpComp();
    void dumpGroups();
    void dumpPlayers();
    void dumpIndividuals();
    void dumpRounds();
    void dumpAbsences();
    void dumpAbsBoards();
    void dumpGames();
    void dumpBoards();
    void dumpTitles();
    void dumpCategories();
    void dumpTeams();
    void dumpPeriods();
    void dumpExtOpponents();
    void dumpRankings();
    void dumpPeriodRankings();
    template <class Row, size_t N, class ForEach>
    void table(const char* name, const DumpColumn<Row> (&columns)[N], ForEach forEach);
    bool present(int extra) const;

    DecimalSeparatorGuard separator;
    HideZeroDivsGuard hideZeroDivs;
    std::unique_ptr<DumpWriter> f;
    int pos = 0;
    bool setClosed = false;
    bool failed = false;
    int computed = 0;
};
