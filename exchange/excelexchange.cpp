/*
 * Writes a competition's games to workbooks and takes results back from them. On export an
 * Exporter walks down the levels, calling enter and leave around each unit; these open and close a
 * workbook or a sheet when the unit's level is the chosen one. The walk itself does not check that
 * a sheet is open, so exportToExcel first asks exportChoiceFits. On import the GameID cell finds
 * the record and parseResult turns the Result cell into a code. The column headers tie the two
 * directions together.
 */
#include "exchange/excelexchange.h"

#include "competition/competition.h"
#include "foundation/enumtables.h"
#include "foundation/textbasics.h"
#include "foundation/tools.h"
#include "platform/xlsxreader.h"
#include "records/board.h"
#include "records/game.h"
#include "records/options_event.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "reports/exceldocument.h"

#include <charconv>
#include <cstdio>
#include <memory>

namespace {

// The layout's columns: header, width in characters, alignment.
struct ColumnSpec
{
    const char* header;
    int width;
    CellAlignment alignment; // right for a number cell
};
// Exporter::row fills its cells by index, so the order here and there must be the same.
constexpr ColumnSpec kColumns[] = {
    { "GameID", 10, CellAlignment::Right },
    { "Group", 10, CellAlignment::Left },
    { "Round", 10, CellAlignment::Left },
    { "Game", 8, CellAlignment::Left },
    { "White", 18, CellAlignment::Left },
    { "Black", 18, CellAlignment::Left },
    { "Result", 8, CellAlignment::Left },
};
constexpr int kColumnCount = int(std::size(kColumns));

// These must equal the headers in kColumns letter for letter; changed in one place only, exported
// workbooks could no longer be imported.
const char* const kIdHeader = "GameID";
const char* const kResultHeader = "Result";

// The pools of an Amsterdam round: from 0 while the pool has a player at its
// first place. Other systems have none.
int poolCount(const Plround& r)
{
    int pools = 0;
    // The first pool without a player ends the count, so pools must be filled without gaps:
    // players in pools 0, 1 and 3 give 2.
    while (r.getAmstPlayer(pools, 0) >= 0)
        ++pools;
    return pools;
}

// The number of workbooks one round needs. The default stands for the round itself as the unit.
int unitsBelow(const Plround& r, ExchLevel document)
{
    switch (document) {
    case ExchLevel::Pool:
        return poolCount(r);
    case ExchLevel::Game:
        return r.nrgames();
    default:
        return 1;
    }
}

// Adds up the rounds: with pools as units, rounds of 2, 2 and 1 pools give 5. A group without
// rounds gives 0 unless the group itself is the unit.
int unitsBelow(const GroupBase& g, ExchLevel document)
{
    if (document == ExchLevel::Group)
        return 1;
    int n = 0;
    for (const auto& r : g.rounds)
        n += unitsBelow(*r, document);
    return n;
}

// One object serves one export, entered through competition, group or round according to the
// scope. Levels above the entry point are never entered, so a workbook level above the scope would
// leave doc null. The competition is held by reference and must outlive the walk.
class Exporter
{
public:
    Exporter(const Competition& c, const ExcelExportChoice& choice, const std::string& base,
        std::vector<std::string>* written)
        : c(c)
        , choice(choice)
        , base(base)
        , written(written)
    {
        // Settled before the first file is named, because all workbooks of an export take the same
        // form of name.
        numbered = neededDocuments(c, choice.scope, choice.document) > 1;
    }
    ~Exporter() = default;
    Exporter(const Exporter&) = delete;
    Exporter& operator=(const Exporter&) = delete;

    void competition()
    {
        enter(ExchLevel::Competition, c.name);
        for (const auto& g : c.groups)
            group(*g);
        leave(ExchLevel::Competition);
    }
    void group(const CompGroup& g)
    {
        enter(ExchLevel::Group, g.groupName);
        for (const auto& r : g.rounds)
            round(*r);
        leave(ExchLevel::Group);
    }
    void round(const Plround& r)
    {
        enter(ExchLevel::Round, r.name);
        if (c.pairingsyst == SYSTEM_AMSTERDAM) {
            const int pools = poolCount(r);
            for (int p = 0; p < pools; ++p) {
                enter(ExchLevel::Pool, r.name + " " + theTools.inttopool(p));
                // The list is gone through once per pool, so a pool's rows stand together between
                // its enter and leave even when the round's games are mixed.
                for (const auto& g : r.games)
                    if (g->pool == p)
                        game(*g);
                leave(ExchLevel::Pool);
            }
        } else
            for (const auto& g : r.games)
                game(*g);
        leave(ExchLevel::Round);
    }

private:
    void game(const Game& g)
    {
        enter(ExchLevel::Game, g.gameNumber());
        // When the minor scores come from the boards, the match gets no row of its own and only
        // its boards are listed.
        if (!c.isBoardsMinorTournament())
            row(g, resultText(g.reslt));
        for (const auto& b : g.boards)
            row(*b, boardResultText(b->reslt));
        leave(ExchLevel::Game);
    }
    void row(const Duel& d, const std::string& result)
    {
        // A board takes group, round and game number from its match, but its id, names and result
        // are its own. For a game, pGame is the game itself.
        const Game& match = d.pGame();
        const std::string cells[kColumnCount] = { std::to_string(d.GameID), d.pGroup().groupName, d.pRound().name,
            match.gameNumber(), d.whiteName(""), d.blackName(""), result };
        doc->startTableRow();
        for (int i = 0; i < kColumnCount; ++i)
            doc->writeCell(cells[i], kColumns[i].width, kColumns[i].alignment);
        doc->endTableRow();
    }
    void enter(ExchLevel level, const std::string& name)
    {
        // The workbook comes before the sheet, since both levels may be the same and the sheet
        // needs an open document.
        if (level == choice.document) {
            // The counter is raised before use and never reset, so numbering starts at 01 and runs
            // on across groups and rounds.
            const std::string file = workbookFileName(base, ++counter, numbered);
            doc = std::make_unique<ExcelDocument>(file, true);
            if (written)
                written->push_back(file);
        }
        if (level == choice.sheet) {
            doc->startPage(name);
            doc->startTable(false);
            doc->startTableRow();
            for (const ColumnSpec& col : kColumns)
                doc->writeCell(col.header, col.width, CellAlignment::Left);
            doc->endTableRow();
            // Read after the header row has ended, so the frozen part is just that row. The page
            // just started is the last sheet.
            doc->workbook().sheet(doc->sheetCount() - 1).frozenRows = doc->ypos();
        }
    }
    void leave(ExchLevel level)
    {
        // The reverse of enter: the table ends before the workbook that holds it is closed.
        if (level == choice.sheet)
            doc->endTable();
        if (level == choice.document) {
            doc->close();
            doc.reset();
        }
    }

    const Competition& c;
    const ExcelExportChoice choice;
    const std::string base;
    std::vector<std::string>* written;
    bool numbered = false;
    int counter = 0;
    // The open workbook; null between units of the document level.
    std::unique_ptr<ExcelDocument> doc;
};

// Both notation tables are read the same way; they differ in their codes.
struct Notations
{
    // A result code is the index of its text in this table. Held by reference, so the table must
    // outlive the struct.
    const std::vector<std::string>& table;
    int win, draw, loss, forfeitWin, forfeitDraw, forfeitLoss, forfeitBoth, adjourned;
};

int parseResult(const std::string& cell, const Notations& n)
{
    const std::string text = trimmed(cell);
    // The search does not stop at a match, so of equal texts the highest code stays.
    int found = -1;
    for (int code = 0; code < int(n.table.size()); ++code)
        if (theTools.cmp(text, n.table[size_t(code)]) == 0)
            found = code;
    if (found >= 0)
        return found;
    int code = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), code);
    // The number must take up the whole text. "1/2" stops at the slash after the 1 and goes on to
    // the shorthands instead of becoming code 1; an empty text fails here too.
    if (ec == std::errc() && end == text.data() + text.size() && code >= 0 && code < int(n.table.size()))
        return code;
    const struct
    {
        const char* text;
        int code;
    } shorthands[] = {
        { "W", n.win },
        { "WW", n.win },
        { "BL", n.win },
        { "D", n.draw },
        { "WD", n.draw },
        { "BD", n.draw },
        { "/", n.draw },
        { "1/2-1/2", n.draw },
        { "1/2", n.draw },
        { "B", n.loss },
        { "BW", n.loss },
        { "WL", n.loss },
        { "+", n.forfeitWin },
        { "=", n.forfeitDraw },
        { "-", n.forfeitLoss },
        { "_", n.forfeitBoth },
        { "A", n.adjourned },
        { "?", 0 },
        { "", 0 },
    };
    for (const auto& s : shorthands)
        if (theTools.cmp(text, s.text) == 0)
            return s.code;
    return -1;
}

// The column of the header row whose text is exactly `header`, the
// rightmost when it repeats; -1 when none.
int headerColumn(const platform::XlsxSheetData& sheet, const char* header)
{
    int column = -1;
    for (const auto& [at, text] : sheet.cells)
        if (at.first == 0 && text == header)
            column = at.second;
    return column;
}

// The whole trimmed text must be one integer: " 12 " gives 12, while "12a", "12.0", an empty cell
// and a number too large for 64 bits give -1.
int64_t idOf(const std::string& text)
{
    int64_t id = -1;
    const std::string t = trimmed(text);
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), id);
    return ec == std::errc() && end == t.data() + t.size() ? id : -1;
}

} // namespace

const std::vector<std::string>& exchLevelNames()
{
    return TXT_EXCHLEVEL;
}

int neededDocuments(const Competition& c, ExchLevel scope, ExchLevel document)
{
    // Answered before the scope is looked at, so one workbook is counted even when nothing is
    // selected.
    if (document == ExchLevel::Competition)
        return 1;
    switch (scope) {
    case ExchLevel::Competition: {
        int n = 0;
        for (const auto& g : c.groups)
            n += unitsBelow(*g, document);
        return n;
    }
    case ExchLevel::Group: {
        const CompGroup* g = c.selectedGroup();
        return g ? unitsBelow(*g, document) : 0;
    }
    case ExchLevel::Round: {
        const Plround* r = c.selectedRound();
        return r ? unitsBelow(*r, document) : 0;
    }
    default:
        return 0;
    }
}

std::string exportBaseName(const std::string& path)
{
    const size_t slash = path.find_last_of("/\\");
    // A dot before the last slash belongs to a folder: "/r.v2/club" has no extension and is kept
    // whole.
    const size_t dot = path.rfind('.');
    std::string base
        = dot != std::string::npos && (slash == std::string::npos || dot > slash) ? path.substr(0, dot) : path;
    // The stripping stops here, so digits in a folder's name stay: "/r2/club_7.xlsx" gives
    // "/r2/club".
    const size_t folderEnd = slash == std::string::npos ? 0 : slash + 1;
    while (base.size() > folderEnd) {
        const char last = base.back();
        if (last != '-' && last != '_' && (last < '0' || last > '9'))
            break;
        base.pop_back();
    }
    return base;
}

std::string workbookFileName(const std::string& base, int counter, bool numbered)
{
    if (!numbered)
        return base + ".xlsx";
    char number[16];
    // Counter 3 gives "-03" and 120 gives "-120"; the buffer has room for the longest 32-bit
    // number.
    std::snprintf(number, sizeof number, "-%.2d", counter);
    return base + number + ".xlsx";
}

bool exportChoiceFits(const ExcelExportChoice& choice, bool amsterdam, bool boardsMinor)
{
    const int e = int(choice.scope);
    const int d = int(choice.document);
    const int s = int(choice.sheet);
    const auto within = [](int v, int low, int high) { return v >= low && v <= high; };
    const int last = kExchLevelCount - 1;
    // The levels rise from competition to game, so the order of the numbers is the nesting. Scope
    // 1, document 1 and sheet 2 fit; document 2 with sheet 1 does not, as a sheet per group cannot
    // lie in a workbook per round.
    const bool documentFits = within(e, 0, int(ExchLevel::Round)) && within(d, e, last);
    const bool sheetFits = within(s, 0, last) && (d == 0 || within(s, d, last));
    // A level counts as used in any of the three roles, so one pool choice outside the Amsterdam
    // system rejects the whole export.
    const auto uses = [&](ExchLevel l) { return e == int(l) || d == int(l) || s == int(l); };
    return documentFits && sheetFits && (amsterdam || !uses(ExchLevel::Pool))
        && (boardsMinor || !uses(ExchLevel::Game));
}

ExportOutcome exportToExcel(
    const Competition& c, const ExcelExportChoice& choice, const std::string& base, std::vector<std::string>* written)
{
    // Games as units are a choice of the dialog's; every competition has
    // them, so only the rest is checked here.
    if (!exportChoiceFits(choice, c.pairingsyst == SYSTEM_AMSTERDAM, true))
        return ExportOutcome::Unfit;
    // Building the exporter only counts workbooks. No file is made before the walk, so the returns
    // for a missing selection leave nothing behind.
    Exporter exporter(c, choice, base, written);
    switch (choice.scope) {
    case ExchLevel::Group:
        if (!c.selectedGroup())
            return ExportOutcome::NoGroup;
        exporter.group(*c.selectedGroup());
        break;
    case ExchLevel::Round:
        if (!c.selectedRound())
            return ExportOutcome::NoRound;
        exporter.round(*c.selectedRound());
        break;
    // Only the competition gets here, as the check above has rejected pool and game as scope.
    default:
        exporter.competition();
        break;
    }
    return ExportOutcome::Written;
}

int parseGameResult(const std::string& text)
{
    // The codes are matched by position and must keep the order of the fields of Notations.
    return parseResult(text,
        { TXT_RES, RES_WHITE_WINS, RES_DRAW, RES_BLACK_WINS, RES_FORF_WHITE_WINS, RES_FORF_DRAW, RES_FORF_BLACK_WINS,
            RES_FORF_BOTH_LOSE, RES_ADJOURNED });
}

int parseBoardResult(const std::string& text)
{
    return parseResult(text,
        { TXT_RESCHOICE, BRES_WHITE_WINS, BRES_DRAW, BRES_BLACK_WINS, BRES_FORF_WHITE_WINS, BRES_FORF_DRAW,
            BRES_FORF_BLACK_WINS, BRES_FORF_BOTH_LOSE, BRES_ADJOURNED });
}

ExcelImportCount importResults(
    Competition& c, const std::vector<platform::XlsxSheetData>& sheets, const ExcelImportRules& rules)
{
    ExcelImportCount count;
    for (const platform::XlsxSheetData& sheet : sheets) {
        const int idColumn = headerColumn(sheet, kIdHeader);
        const int resultColumn = headerColumn(sheet, kResultHeader);
        // A sheet lacking either header is passed over whole, so other sheets may stand in the
        // same workbook.
        if (sheet.rowCount == 0 || idColumn < 0 || resultColumn < 0)
            continue;
        for (int row = 1; row < sheet.rowCount; ++row) {
            // Id 0 marks a record that has none yet: no row may name it.
            const int64_t id = idOf(sheet.text(row, idColumn));
            Duel* d = id > 0 ? c.getGameByGameID(id) : nullptr;
            if (!d)
                continue;
            // A game is its own pGame, while a board's is the match it belongs to; this decides
            // which notation table applies.
            const bool isGame = &d->pGame() == d;
            const std::string& text = sheet.text(row, resultColumn);
            const int code = isGame ? parseGameResult(text) : parseBoardResult(text);
            if (code < 0)
                continue;
            // Asked before the overwrite rule, so a forbidden result counts as refused even where
            // the stored one would have been kept. Boards are not asked about.
            if (isGame && !Game::acceptFide(c, code)) {
                ++count.refused;
                continue;
            }
            // To clear a stored result both rules must be on: with code 5 stored and 0 read,
            // overwrite lets the record be touched and acceptBlank lets the 0 in.
            if ((d->reslt == 0 || rules.overwrite) && (code != 0 || rules.acceptBlank)) {
                // Storing the same code again is not counted, so importing an unedited workbook
                // reports no change.
                if (d->reslt != code)
                    ++count.changed;
                d->reslt = code;
            }
        }
    }
    return count;
}
