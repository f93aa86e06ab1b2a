#pragma once

#include <string>
#include <vector>

// A rank layout: the columns of a standings table, the rank order that sorts
// it, the places it lists and what a printed standings report adds. The
// competition keeps its layouts in a list; rankid is the layout's position
// there, and rounds refer to a layout by that index.
//
// Only what a new competition needs stands here so far: the fields and the
// default layout. Editing, the display rules and the "RankLayout" element
// come with the standings.
class rankLayout
{
public:
    // rankid := id, then setDefaultLayout.
    explicit rankLayout(int id);

    // No columns, includeGames, includeAbs, includeStats false, useOnWebsite
    // true, minimumGames, minimumGamesType, range, rankorder 0, wthRanking
    // empty; name and rankid stay.
    void clearLayout();
    // clearLayout, then the 14 default columns (position, name, games, wins,
    // draws, losses, score, colour balance, current colour streak, Buchholz,
    // Sonneborn-Berger, rating, TPR, start rating) and the name "Lay-out %d"
    // with rankid + 1.
    void setDefaultLayout();
    // Appends a column type at the end.
    void addField(int fldtype);

    int rankid; // position in the competition's list
    std::string name;
    std::vector<int> fields; // column types (RankColumn) in display order; nrfields of them
    int nrfields = 0;
    std::string wthRanking; // column widths of the standings list on screen
    int rankorder = 0; // index of the rank order that sorts the table
    bool includeGames = false;
    bool includeAbs = false;
    bool includeStats = false;
    bool useOnWebsite = true;
    int minimumGames = 0;
    int minimumGamesType = 0; // 0 absolute, 1 percentage of rounds, 2 percentage of the best show
    int range = 0; // 0 all places, n > 0 the first n, n < 0 the last -n
};
