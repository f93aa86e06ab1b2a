#pragma once

#include "competition/columnlayout.h"
#include "records/player.h"

#include <string>

class XmlReader;
class XmlWriter;

// A rank layout: the columns of a standings table (RankColumn 0..93, names
// and widths in foundation/columntables.h), the rank order that sorts it,
// the places it lists, the minimum-games rule of who is listed, what a
// printed standings report adds and whether the web pages publish it. The
// competition keeps its layouts in a list; rankid is the layout's position
// there, and rounds refer to a layout by that index.
class rankLayout : public ColumnLayout<rcol::RankColumn>, public GamesQualifier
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

    // Whether the column at position `field` is drawn in a standings table
    // for the category filter cat (negative: none) and the split rgrp (0 one
    // table for the group, 1 per category, 2 per team, 3 per country; the
    // screen passes 0). False outside the list. A column 23 "Absolute
    // position" is left out when it would equal the position: no category
    // filter, one table, and the layout also holds 0 "Position".
    bool showFieldOnScreen(int field, int cat) const;
    bool showFieldOnPrint(int field, int cat, int rgrp) const;
    bool showFieldOnWeb(int field, int cat, int rgrp) const;

    // Whether a player with `plays` games over `rounds` rounds is listed.
    // Rule 0: plays >= minimumGames. Rules 1 and 2: anyone when rounds < 1,
    // else the percentage plays * 100 / rounds, at four decimals, not below
    // minimumGames. Any other rule: anyone. For rule 2 the caller (the
    // player's useInCalc) passes rounds capped at the group's best show.
    bool qualifies(int plays, int rounds) const override;
    bool capsRoundsAtBestShow() const override
    {
        return minimumGamesType == 2;
    }
    // The places (0-based, first <= last when any) that `range` lists of a
    // table of count qualifying players: all for 0; the first n for n > 0;
    // the last -n for n < 0. A range beyond count lists them all; first >
    // last when count is 0.
    void listedPlaces(int count, int& first, int& last) const;
    // Column types whose cell holds several values: 62 "Results", 63 "Game
    // list" (a column per counted round) and 64 "Criteria" (a column per
    // criterion of the rank order).
    static bool isMultiDataColumn(rcol::RankColumn col);

    // --- the element "RankLayout"
    // ID, Name, RankRange, RankOrder, WthRanking (only with
    // withColumnWidths, the settings' saveColumnWidths: see
    // Competition::saveColumnWidths), RankInclGames, RankInclAbs,
    // RankInclStats, UseOnWebsite, MinGames, MinGamesType, one RankItem per
    // column (its file code through MAP_RCOL).
    void writeLayout(XmlWriter& x, bool withColumnWidths) const;
    // Reads the element, the reader on its start tag: clearLayout, then the
    // children in any order (ID skipped: the id is the layout's position;
    // the older SKIPZEROGAMES as MinGames; a MinGamesType outside 0..2 logged
    // and left; a RankItem code outside 0..93 gives 83 "None"; unknown
    // children skipped and logged); a missing end tag is reported as "XML
    // error" and what was read stays.
    void readLayout(XmlReader& x);

    int rankid; // position in the competition's list
    std::string name;
    std::string wthRanking; // column widths of the standings list on screen
    int rankorder = 0; // index of the rank order that sorts the table
    bool includeGames = false; // a printed report first lists the round's games
    bool includeAbs = false; // ... and its absences before the table
    bool includeStats = false; // ... and ends with the group statistics
    bool useOnWebsite = true;
    int minimumGames = 0;
    int minimumGamesType = 0; // 0 absolute, 1 percentage of rounds, 2 percentage of the best show
    int range = 0; // 0 all places, n > 0 the first n, n < 0 the last -n

private:
    bool showField(int field, int cat, int rgrp) const;
};
