#pragma once

#include <string>
#include <vector>

class Competition;

namespace platform {
struct XlsxSheetData;
}

// The Excel exchange: games handed out as xlsx workbooks for results to be
// typed in, and those results taken back.
//
// Export: the games of a scope (the competition, the selected group or the
// selected round) are walked competition > group > round > pool > game. A
// workbook is written per unit of the document level, a sheet per unit of
// the sheet level (never above the document level, never above the scope).
// Every sheet holds one frozen header row, then one row per game and per
// team-match board: "GameID" (a number cell), "Group", "Round", "Game",
// "White", "Black", "Result" (the notation texts of the competition). Pools
// exist in the Amsterdam system only; a round's pools are walked from 0 as
// long as the pool has a player at its first place.
//
// Import: on each sheet the header row names the columns "GameID" and
// "Result" (exact text; the rightmost of a repeated header); each later row's
// id is looked up among the games and boards of every group, its result text
// read with the notations of a game or a board, and stored by the rules of
// ExcelImportRules. Only the result code changes.

// The levels of the walk; they are also the item indexes of the dialog's
// three lists.
enum class ExchLevel : int
{
    Competition = 0,
    Group = 1,
    Round = 2,
    Pool = 3,
    Game = 4,
};
inline constexpr int kExchLevelCount = 5;

// The level names, TXT_EXCHLEVEL ("Competition", "Group", "Round", "Pool",
// "Game" in English): the items of the lists.
const std::vector<std::string>& exchLevelNames();

// The number of workbooks an export of scope at document level writes: 1
// for the competition level; the groups, rounds, pools (by the pool walk)
// or games (per round) in scope. 0 when the scope's unit is not selected.
int neededDocuments(const Competition& c, ExchLevel scope, ExchLevel document);

// The chosen path without its extension and without every trailing '-',
// '_' and digit: "/r/club-03.xlsx" -> "/r/club".
std::string exportBaseName(const std::string& path);
// "base-NN.xlsx" (NN the counter, two digits at least) when numbered, else
// "base.xlsx".
std::string workbookFileName(const std::string& base, int counter, bool numbered);

struct ExcelExportChoice
{
    ExchLevel scope = ExchLevel::Group;
    ExchLevel document = ExchLevel::Group;
    ExchLevel sheet = ExchLevel::Round;
};

// Whether an export may run with these levels: the scope at most "Round",
// the workbook level between the scope and "Game", the sheet level between
// the workbook level and "Game" (any level in a single workbook), pools only
// in the Amsterdam system, games as units only where the minor scores come
// from the boards. Any other choice would write rows outside every sheet.
bool exportChoiceFits(const ExcelExportChoice& choice, bool amsterdam, bool boardsMinor);

enum class ExportOutcome
{
    Written,
    Unfit, // the levels do not fit (exportChoiceFits): nothing is written
    NoGroup, // the scope is the selected group, and none is selected
    NoRound, // the scope is the selected round, and none is selected
};

// Writes the workbooks of the choice under base (see exportBaseName), when
// its levels fit (exportChoiceFits, games as units allowed). The
// files written are appended to written when given. A workbook that cannot
// be written raises FileError (the workbooks before it stay written).
ExportOutcome exportToExcel(const Competition& c, const ExcelExportChoice& choice, const std::string& base,
    std::vector<std::string>* written = nullptr);

// The result code a cell text gives a game (ResultCode 0..17) or a board
// (BoardResultCode 0..13); -1 when none. After trimming, compared without
// regard to case: the notation texts (the highest matching code wins), then
// a whole number in range as the code itself, then the shorthands ("w",
// "bl", "1/2", "+", "?", ...; empty is no result).
int parseGameResult(const std::string& text);
int parseBoardResult(const std::string& text);

struct ExcelImportRules
{
    bool overwrite = false; // a record's result is replaced
    bool acceptBlank = true; // "no result" is stored as well
};

struct ExcelImportCount
{
    int changed = 0; // records whose result code is now another
    int refused = 0; // game results FIDE mode refused (each was shown)
};

// Stores the results of the sheets into the competition. A code c read for a
// record is stored when c >= 0, the record has no result or rules.overwrite,
// and c != 0 or rules.acceptBlank. In FIDE mode a game result that mode
// forbids is shown as an error and skipped.
ExcelImportCount importResults(
    Competition& c, const std::vector<platform::XlsxSheetData>& sheets, const ExcelImportRules& rules);
