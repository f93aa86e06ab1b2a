#pragma once

#include "shell/listsource.h"
#include "texts/localtexts.h"

#include <memory>
#include <string>
#include <vector>

class Competition;
class CompGroup;
class Plround;

// The contents of the main window's groups, players, rounds, absences and
// games lists, and of the selectors above and beside them, without the
// window.
//
// Every list is a ListSource made for one refill: its columns and its row
// count are fixed when it is made, and each cell is read from the records
// when it is asked for, so a list of thousands of players costs nothing
// until rows are shown. The records a source reads (the competition, the
// group, the round) must outlive it; a row whose record has gone since reads
// as empty cells. A change of a single record is shown by asking for its row
// again; any other change makes a new source.
//
// Widths are the screen widths of the columns: the fixed columns' as
// written here, the column types' as their tables hold them (the program
// scales those tables once at start).

// --- the lists
// Groups: "Nr", "Group name", "Rounds", "Boards"; one row per group, its
// record the group's index.
std::unique_ptr<ListSource> makeGroupList(const Competition& comp);
// Players of grp (no rows without a group): one column per entry of the
// competition's player-list layout with the caption, width and alignment of
// its column type; the cells are the player's texts of those types, numbers
// from 1. Record: the player's index.
std::unique_ptr<ListSource> makePlayerList(const Competition& comp, const CompGroup* grp);
// Rounds of grp: "Round", "Name", "Date", "Period". Record: the round's index.
std::unique_ptr<ListSource> makeRoundList(const Competition& comp, const CompGroup* grp);
// Absences of rd (no rows without a round): the index (in the Amsterdam
// system the pool letter and sub-round, "A1"), the player's columns of the
// competition's player card with the name column captioned "Player", the
// reason, its elaboration and, for a game against an external opponent, the
// opponent's name (empty when none is set). When the card shows figures of
// the standings, the group is ranked on the rounds before rd, and rd's
// accelerations loaded, once here. The headings are the main window's texts
// (txtAbsenceList...), read as the list is made. Record: the absence's index.
std::unique_ptr<ListSource> makeAbsenceList(
    const Competition& comp, Plround* rd, const LocalTexts& texts = localTexts());
// Games of rd, or with the competition's showUnfinishedGamesOnly only those
// without a result: the game number, white's card columns, the result
// (between the players when the card says so, else after them), black's
// card columns, then one column for each game-data option that is set.
// Ranked as the absences; headed by the main window's texts
// (txtGameList...), read as the list is made. Record: the game's index in
// the round (a row is the position Plround::listIdx gives for it).
std::unique_ptr<ListSource> makeGameList(const Competition& comp, Plround* rd, const LocalTexts& texts = localTexts());
// Whether a refill of the games list in mode (2 full, 3 one row) must make a
// new source: always for mode 2, and for any mode while only unfinished games
// are listed (a result entered takes its row out of the list).
bool gameListNeedsRebuild(const Competition& comp, int mode);

// --- the selectors

// The group names; index selected when it is a group.
SelectorItems updateGroupSelect(const Competition& comp, int index);
// The sort names of grp's players in name order (namerank); selected: the
// name-order position (nrank) of player idx, -1 when idx is no player. No
// items without a group.
SelectorItems updatePlayerSelect(const CompGroup* grp, int idx);
// The display names of grp's rounds; index selected when it is a round.
SelectorItems updateRoundSelect(const CompGroup* grp, int index);
// "All periods" and the period names; item per + 1 for a period, else item 0.
SelectorItems updatePeriodSelect(const Competition& comp, int per);
// "All categories" and the category names; item cat + 1 for a category,
// else item 0.
SelectorItems updateCategorySelect(const Competition& comp, int cat);

// --- the selection a refill leaves (the competition's Selection and its
// remembered rows). An index that names no record selects nothing and is
// remembered as -1. The list's own row changes only when its tab page is the
// active one: a list refilled in the background keeps its selection.
// updategroups(idx): actGroup, the group selector and the groups list.
void updateGroupSelection(Competition& comp, int idx, bool tabActive);
// updateplayers(grp, idx): grp's actplayer, the player selector (the name
// order position) and the players list.
void updatePlayerSelection(Competition& comp, CompGroup* grp, int idx, bool tabActive);
// updaterounds(grp, idx): grp's actRound, the round selector and the rounds
// list.
void updateRoundSelection(Competition& comp, CompGroup* grp, int idx, bool tabActive);
// A choice in the group selector (selectGroup): actGroup and the selector's
// item := item; the games and absences lists lose their selection.
void selectGroupItem(Competition& comp, int item);
// A choice in the round selector (selectround): the selected group's
// actRound and the selector's item := item; the games and absences lists
// lose their selection.
void selectRoundItem(Competition& comp, int item);
