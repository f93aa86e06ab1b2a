#pragma once

#include <string>
#include <vector>

// The lists of the main window, each on its own tab page.
enum class MainList
{
    Groups,
    Players,
    Rounds,
    Absences,
    Games,
    Ranking,
    History,
};

// One column of a list: its caption, its width in pixels at the interface
// scale (0: the control's default), its alignment, and a text as wide as
// its widest cell when the list knows it without reading its rows (the
// highest of the numbers that count the players or the rows); empty: the
// rows a window measures decide.
struct ListColumn
{
    std::string caption;
    int width = 0;
    bool rightAligned = false;
    std::string widest = {}; // given only where a list knows it
};

// The widest of the numbers 1 .. count: count itself ("1" for none).
std::string widestNumber(int count);
// The longest of the texts (in characters); empty for none.
std::string longestText(const std::vector<std::string>& texts);

// What one of the main window's lists shows, without the window: the columns
// and, row by row, the cells, read from the records when they are asked for
// (a window asks only for the rows on screen). A source is made for one
// refill of its list; whatever the rows need of a computation (a ranking, the
// players of a category) is done once when the source is made. A change of
// the records the source reads makes a new source.
class ListSource
{
public:
    virtual ~ListSource() = default;
    virtual const std::vector<ListColumn>& columns() const = 0;
    virtual int rowCount() const = 0;
    // The text of cell (row, col); empty outside the list. Column 0 is the
    // row's caption.
    virtual std::string cell(int row, int col) const = 0;
    // The index of the record row `row` shows in its own list (the player of
    // a ranking or history row, the game of a games row ...); -1 for a row
    // that shows none or a row outside the list.
    virtual int recordOf(int row) const = 0;
};

// The whole list as text for the clipboard: a line of the column captions,
// then one line per row with a cell per column; the cells of a line are
// joined by sep (the settings' field separator) and every line, the last
// one included, ends with the platform's line end (kPlatformLineEnd).
std::string listText(const ListSource& list, const std::string& sep);

// The items of a selector and the one selected (-1 none).
struct SelectorItems
{
    std::vector<std::string> items;
    int selected = -1;
};

// Which row a refreshed list scrolls into view so that it stays where it was
// (the refill rule of every list): `top` is the first row that was visible,
// `visible` how many rows the list shows, `idx` the row to select, `count` the
// rows it now has. When idx lies in the previous window top .. top+visible-1
// and that window still exists, its last row (so the list does not move);
// otherwise idx itself; -1 when idx is not a row.
int rowToShow(int top, int visible, int idx, int count);
