#pragma once

#include <cstddef>
#include <functional>
#include <string>

class ColumnWidths;
struct CompOptions;
class Document;

// Cells that the rows of games, boards and absences in game lists and
// player histories share.

// The labels of the round and game cells above a game with its game
// information: the titles of the round and the game dialogs. The dialogs put
// their translated titles here when they are made; until then the English
// ones.
struct GameListCaptions
{
    std::string round = "Round";
    std::string game = "Game";
};
GameListCaptions& gameListCaptions();

// One cell for each of the options gameData1, gameData2 and gameData3 that is
// not 0: text(d) with the report width of game-detail column d, right-aligned
// unless that width is negative. A column number outside the table gives an
// empty cell of width 0.
void writeGameDataCells(Document& doc, const CompOptions& c, const std::function<std::string(int)>& text);
// What those cells, written from column `at` of their row, give a table's
// widths; the column after them.
size_t measureGameDataCells(
    ColumnWidths& widths, size_t at, const CompOptions& c, const std::function<std::string(int)>& text);

// The three rating cells of a history row, right-aligned, with the report
// widths of the standings columns "Start rating", "Bare score" and
// "Percentage"; empty texts give empty cells of those widths.
void writeRatingHistoryCells(
    Document& doc, const std::string& rating, const std::string& score, const std::string& wwe);
