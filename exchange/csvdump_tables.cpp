// The tables of the plain dump. Each table is its list of columns in file
// order: the header, the extra option that switches the column on (0: always
// there) and the value for one row. The lists are a file format: other
// programs read the files by these names and positions.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "competition/extopp.h"
#include "competition/masterdata.h"
#include "exchange/csvdump.h"
#include "foundation/category.h"
#include "foundation/enumtables.h"
#include "foundation/filecodes.h"
#include "foundation/rankcolumns.h"
#include "foundation/tools.h"
#include "records/absboard.h"
#include "records/absence.h"
#include "records/board.h"
#include "records/columntext.h"
#include "records/game.h"
#include "records/individual.h"
#include "records/player.h"
#include "records/plround.h"

#include <iterator>
#include <string>

// One entry of a table's column list. The entries are plain aggregates, so a list can be written
// as a braced array, and the position in the array is the position in the file. Inserting or
// moving an entry therefore shifts the columns after it for every reader of the files.
template <class Row> struct DumpColumn
{
    const char* header;
    int extra; // 0 always, else the extra option (Extra) that adds the column
    // A plain function pointer, so the lambdas in the lists can capture nothing: options and
    // competition reach them through d, the record through r. A lambda converts to this pointer
    // only if its return type is exactly DumpValue, which is why the lists wrap their results in
    // text() or DumpValue().
    DumpValue (*value)(const CsvDump& d, const Row& r);
};

// Named, not anonymous: the tables' helpers stay apart from other sources'
// in a unity batch.
namespace plaindump {

// The extra participant columns of the result tables.
enum Extra
{
    // Must stay 0, the value DumpColumn documents for a column without an option. Each other value
    // needs its own case in CsvDump::present, where an unknown value counts as always there.
    Always = 0,
    ExtPlayerId,
    ExtInitRating,
    ExtTitle,
    ExtCategory,
    ExtTeam,
};

using D = const CsvDump&;
using Px = CsvDump::Px;
using columntext::entry;

// One row of the ranking tables: a player of a group in the ranking of a
// round, rank order and period (-1 for the whole competition).
struct RankingRow
{
    // The references make a row a short-lived view: it is built for one write call and must not be
    // kept. It holds no standings itself; those are read from pl, so they are the figures of the
    // latest calcranking of the group.
    const CompGroup& grp;
    int order;
    // An index from 0, or -1 for the whole competition, which number() shows as 0 when numbering
    // starts at 1 and as -1 with internal indices.
    int per;
    int rd;
    const Player& pl;
};

// The competition's identifier, first column of every table.
template <class Row> DumpValue id(D d, const Row&)
{
    // The row is ignored; it is a template parameter only to give the function the pointer type
    // that each table's column list expects.
    return d.comp.id;
}

// Turns a string into a DumpValue, so that a lambda returning text(...) has the return type the
// column pointer demands.
DumpValue text(const std::string& s)
{
    return s;
}

// Records below a round reach their group through it: an absence or game passes its plrnd, a board
// first goes to its absence or game.
const GroupBase& groupOf(const Plround& r)
{
    return r.group();
}

// For columns that point to a group from another table. With dumpNames they hold the group's name,
// unless dumpOnlyPlayerNames is set; otherwise the same index + ofs that the Groups table writes
// as its key.
DumpValue groupRef(D d, const GroupBase& g)
{
    return d.reference(g.index, g.groupName);
}

// The same rule for rounds: the name, or the number that the Rounds table has in its Round column.
// A reader who joins tables must use Name when names are dumped and Round when they are not.
DumpValue roundRef(D d, const Plround& r)
{
    return d.reference(r.index, r.name);
}

DumpValue bool2str(bool b)
{
    return theTools.bool2str(b);
}

// clang-format off
const DumpColumn<CsvDump> kPars[] = {
    { "Competition", Always, id<CsvDump> },
    { "Filename", Always, [](D d, const CsvDump&) { return text(d.comp.filename); } },
    { "Groups", Always, [](D d, const CsvDump&) { return DumpValue(d.opt.selectedGroups); } },
    { "RankingRounds", Always, [](D d, const CsvDump&) { return DumpValue(d.opt.selectedRankingRounds); } },
    { "PeriodRankings", Always, [](D d, const CsvDump&) { return DumpValue(d.opt.selectedPeriods); } },
    { "HeaderLine", Always, [](D d, const CsvDump&) { return bool2str(d.opt.addHeader); } },
    { "DumpNames", Always, [](D d, const CsvDump&) { return bool2str(d.opt.dumpNames); } },
    { "DumpOnlyPlayerNames", Always, [](D d, const CsvDump&) { return bool2str(d.opt.dumpOnlyPlayerNames); } },
    { "InternalIndices", Always, [](D d, const CsvDump&) { return bool2str(d.opt.internalIndices); } },
    { "ListValues", Always, [](D d, const CsvDump&) { return bool2str(d.opt.listValues); } },
    { "Rankings", Always, [](D d, const CsvDump&) { return DumpValue(d.opt.selectedRankings); } },
};

// Gives a single row, the competition itself. The dates go through dateText and so follow the
// competition's own date format, not a fixed one.
const DumpColumn<Competition> kComp[] = {
    { "Competition", Always, id<Competition> },
    { "Name", Always, [](D, const Competition& c) { return text(c.name); } },
    { "Site", Always, [](D, const Competition& c) { return text(c.site); } },
    { "CountryCode", Always, [](D, const Competition& c) { return text(c.countrycode); } },
    { "City", Always, [](D, const Competition& c) { return text(c.city); } },
    { "Federation", Always, [](D, const Competition& c) { return text(c.getFedName(c.fedtype)); } },
    { "StartDate", Always, [](D d, const Competition& c) { return text(d.dateText(c.startDate)); } },
    { "EndDate", Always, [](D d, const Competition& c) { return text(d.dateText(c.endDate)); } },
    { "ChiefArbiter", Always, [](D, const Competition& c) { return text(c.chiefArbiter); } },
    { "DeputyArbiter", Always, [](D, const Competition& c) { return text(c.deputyArbiter); } },
};

// Group is written with number() and not groupRef: a table's own key stays a number even with
// dumpNames, and the name has a column of its own beside it. The other tables follow the same
// pattern for their own records.
const DumpColumn<CompGroup> kGroups[] = {
    { "Competition", Always, id<CompGroup> },
    { "Group", Always, [](D d, const CompGroup& g) { return d.number(g.index); } },
    { "Name", Always, [](D, const CompGroup& g) { return text(g.groupName); } },
    { "Boards", Always, [](D, const CompGroup& g) { return DumpValue(g.boards); } },
};

// Gender is shifted by ofs before listValue sees it, so with listValues and numbering from 1 a
// stored 1 is written as 2, while the text is looked up with the unshifted 1. Title follows the
// name options, but Team is a number under every option and is to be looked up in the Teams table.
const DumpColumn<Player> kPlayers[] = {
    { "Competition", Always, id<Player> },
    { "Group", Always, [](D d, const Player& p) { return groupRef(d, p.pGroup()); } },
    { "Player", Always, [](D d, const Player& p) { return d.number(p.index); } },
    { "PlayerID", Always, [](D, const Player& p) { return text(p.playerId); } },
    { "FirstName", Always, [](D, const Player& p) { return text(p.firstName); } },
    { "Prefix", Always, [](D, const Player& p) { return text(p.prefix); } },
    { "FamName", Always, [](D, const Player& p) { return text(p.famName); } },
    { "InitRating", Always, [](D, const Player& p) { return DumpValue(p.initrating); } },
    { "AltRating", Always, [](D, const Player& p) { return DumpValue(p.altrating); } },
    { "RatedGames", Always, [](D, const Player& p) { return DumpValue(p.initRatedGames); } },
    { "CountryCode", Always, [](D, const Player& p) { return text(p.countrycode); } },
    { "Birthday", Always, [](D d, const Player& p) { return text(p.birthdayInFormat(d.comp.CompDateFormat(), false)); } },
    { "Title", Always, [](D d, const Player& p) { return d.reference(p.title, d.comp.titleName(p.title)); } },
    { "Gender", Always, [](D d, const Player& p) { return d.listValue(p.gender + d.ofs, entry(TXT_GENDER, p.gender)); } },
    { "City", Always, [](D, const Player& p) { return text(p.city); } },
    { "Category", Always, [](D d, const Player& p) { return text(p.catList.shortCats(d.comp.categoryOwner())); } },
    { "Team", Always, [](D d, const Player& p) { return d.number(p.team); } },
    { "Correction", Always, [](D, const Player& p) { return DumpValue(p.corrfact); } },
    { "Email", Always, [](D, const Player& p) { return text(p.emailAddress); } },
};

// Player points to the owning player and becomes a name with dumpNames, even if
// dumpOnlyPlayerNames is set, since it refers to a participant. Individual is the record's own
// index and stays a number.
const DumpColumn<Individual> kIndividuals[] = {
    { "Competition", Always, id<Individual> },
    { "Group", Always, [](D d, const Individual& m) { return groupRef(d, m.pGroup()); } },
    { "Player", Always, [](D d, const Individual& m) { return d.participant(m.pPlayer()); } },
    { "Individual", Always, [](D d, const Individual& m) { return d.number(m.index); } },
    { "PlayerID", Always, [](D, const Individual& m) { return text(m.playerId); } },
    { "FirstName", Always, [](D, const Individual& m) { return text(m.firstName); } },
    { "Prefix", Always, [](D, const Individual& m) { return text(m.prefix); } },
    { "FamName", Always, [](D, const Individual& m) { return text(m.famName); } },
    { "InitRating", Always, [](D, const Individual& m) { return DumpValue(m.initrating); } },
    { "AltRating", Always, [](D, const Individual& m) { return DumpValue(m.altrating); } },
    { "RatedGames", Always, [](D, const Individual& m) { return DumpValue(m.initRatedGames); } },
    { "CountryCode", Always, [](D, const Individual& m) { return text(m.countrycode); } },
    { "Birthday", Always, [](D d, const Individual& m) { return text(m.birthdayInFormat(d.comp.CompDateFormat(), false)); } },
    { "Title", Always, [](D d, const Individual& m) { return d.reference(m.title, d.comp.titleName(m.title)); } },
    { "Gender", Always, [](D d, const Individual& m) { return d.listValue(m.gender + d.ofs, entry(TXT_GENDER, m.gender)); } },
};

// Period is a number whatever the name options say, so it can be matched with the Period column of
// the Periods table. The date comes from the round's own dateString, not from dateText.
const DumpColumn<Plround> kRounds[] = {
    { "Competition", Always, id<Plround> },
    { "Group", Always, [](D d, const Plround& r) { return groupRef(d, groupOf(r)); } },
    { "Round", Always, [](D d, const Plround& r) { return d.number(r.index); } },
    { "Name", Always, [](D, const Plround& r) { return text(r.name); } },
    { "Date", Always, [](D, const Plround& r) { return text(r.dateString()); } },
    { "Period", Always, [](D d, const Plround& r) { return d.number(r.period); } },
};

// Has 13 columns without extras and 18 with all five. With listValues the Reason is not the stored
// value but what mapToFileCode makes of it; the text is looked up with the stored value. Both
// arguments are worked out before listValue picks one, so a.reason has to suit both lookups under
// either option. A row without a participant keeps its columns, as px gives an empty text.
const DumpColumn<Absence> kAbsences[] = {
    { "Competition", Always, id<Absence> },
    { "Group", Always, [](D d, const Absence& a) { return groupRef(d, groupOf(*a.plrnd)); } },
    { "Round", Always, [](D d, const Absence& a) { return roundRef(d, *a.plrnd); } },
    { "Absence", Always, [](D d, const Absence& a) { return d.number(a.index); } },
    { "Player", Always, [](D d, const Absence& a) { return d.px(Px::Participant, a.playerRated()); } },
    { "PlayerID", ExtPlayerId, [](D d, const Absence& a) { return d.px(Px::Identifier, a.playerRated()); } },
    { "PlayerRating", ExtInitRating, [](D d, const Absence& a) { return d.px(Px::Rating, a.playerRated()); } },
    { "PlayerTitle", ExtTitle, [](D d, const Absence& a) { return d.px(Px::Title, a.playerRated()); } },
    { "PlayerCategory", ExtCategory, [](D d, const Absence& a) { return d.px(Px::Category, a.playerRated()); } },
    { "PlayerTeam", ExtTeam, [](D d, const Absence& a) { return d.px(Px::Team, a.playerRated()); } },
    { "Reason", Always, [](D d, const Absence& a) { return d.listValue(mapToFileCode(MAP_ABS, 29, a.reason), entry(TXT_ABS, a.reason)); } },
    { "MinorFor", Always, [](D, const Absence& a) { return DumpValue(a.minorfor); } },
    { "MinorAgainst", Always, [](D, const Absence& a) { return DumpValue(a.minoragainst); } },
    { "Poule", Always, [](D d, const Absence& a) { return d.number(a.pool); } },
    { "SubRound", Always, [](D d, const Absence& a) { return d.number(a.subround); } },
    { "ExtOpp", Always, [](D d, const Absence& a) { return d.number(a.extopponent); } },
    { "ExtResult", Always, [](D d, const Absence& a) { return d.listValue(a.extresult, entry(TXT_TEAMRES, a.extresult)); } },
    { "AbsColor", Always, [](D d, const Absence& a) { return d.listValue(a.abscolor, entry(TXT_MEMBERCOLOR, a.abscolor)); } },
};

// A board has no round of its own, so group and round are reached through its absence: b.ab, then
// plrnd. Group, Round, Absence and AbsBoard together tie the row to its parent in the Absences
// table. There is no category column, so extCategory changes nothing here: 9 columns without
// extras, 13 with the other four.
const DumpColumn<AbsBoard> kAbsBoards[] = {
    { "Competition", Always, id<AbsBoard> },
    { "Group", Always, [](D d, const AbsBoard& b) { return groupRef(d, groupOf(*b.ab->plrnd)); } },
    { "Round", Always, [](D d, const AbsBoard& b) { return roundRef(d, *b.ab->plrnd); } },
    { "Absence", Always, [](D d, const AbsBoard& b) { return d.number(b.ab->index); } },
    { "AbsBoard", Always, [](D d, const AbsBoard& b) { return d.number(b.index); } },
    { "Player", Always, [](D d, const AbsBoard& b) { return d.px(Px::Participant, b.playerRated()); } },
    { "PlayerID", ExtPlayerId, [](D d, const AbsBoard& b) { return d.px(Px::Identifier, b.playerRated()); } },
    { "PlayerRating", ExtInitRating, [](D d, const AbsBoard& b) { return d.px(Px::Rating, b.playerRated()); } },
    { "PlayerTitle", ExtTitle, [](D d, const AbsBoard& b) { return d.px(Px::Title, b.playerRated()); } },
    { "PlayerTeam", ExtTeam, [](D d, const AbsBoard& b) { return d.px(Px::Team, b.playerRated()); } },
    { "Reason", Always, [](D d, const AbsBoard& b) { return d.listValue(b.reason, entry(TXT_BOARDSCORE, b.reason)); } },
    { "MinorFor", Always, [](D, const AbsBoard& b) { return DumpValue(b.minorfor); } },
    { "MinorAgainst", Always, [](D, const AbsBoard& b) { return DumpValue(b.minoragainst); } },
};

// Each extra option adds two columns, one after each side's participant. That gives 13 columns
// without extras and 23 with all five; with extTitle alone there are 15, WhiteTitle being the
// sixth and BlackTitle the eighth. Readers that go by position must know the options used. If a
// side has no participant, its columns are empty but still there.
const DumpColumn<Game> kGames[] = {
    { "Competition", Always, id<Game> },
    { "Group", Always, [](D d, const Game& g) { return groupRef(d, groupOf(*g.plrnd)); } },
    { "Round", Always, [](D d, const Game& g) { return roundRef(d, *g.plrnd); } },
    { "Game", Always, [](D d, const Game& g) { return d.number(g.index); } },
    { "White", Always, [](D d, const Game& g) { return d.px(Px::Participant, g.whiteRated()); } },
    { "WhiteID", ExtPlayerId, [](D d, const Game& g) { return d.px(Px::Identifier, g.whiteRated()); } },
    { "WhiteRating", ExtInitRating, [](D d, const Game& g) { return d.px(Px::Rating, g.whiteRated()); } },
    { "WhiteTitle", ExtTitle, [](D d, const Game& g) { return d.px(Px::Title, g.whiteRated()); } },
    { "WhiteCategory", ExtCategory, [](D d, const Game& g) { return d.px(Px::Category, g.whiteRated()); } },
    { "WhiteTeam", ExtTeam, [](D d, const Game& g) { return d.px(Px::Team, g.whiteRated()); } },
    { "Black", Always, [](D d, const Game& g) { return d.px(Px::Participant, g.blackRated()); } },
    { "BlackID", ExtPlayerId, [](D d, const Game& g) { return d.px(Px::Identifier, g.blackRated()); } },
    { "BlackRating", ExtInitRating, [](D d, const Game& g) { return d.px(Px::Rating, g.blackRated()); } },
    { "BlackTitle", ExtTitle, [](D d, const Game& g) { return d.px(Px::Title, g.blackRated()); } },
    { "BlackCategory", ExtCategory, [](D d, const Game& g) { return d.px(Px::Category, g.blackRated()); } },
    { "BlackTeam", ExtTeam, [](D d, const Game& g) { return d.px(Px::Team, g.blackRated()); } },
    { "Result", Always, [](D d, const Game& g) { return d.listValue(mapToFileCode(MAP_RES, 17, g.reslt), entry(TXT_RES, g.reslt)); } },
    { "WhiteMinor", Always, [](D, const Game& g) { return DumpValue(g.whiteminor); } },
    { "BlackMinor", Always, [](D, const Game& g) { return DumpValue(g.blackminor); } },
    { "Poule", Always, [](D, const Game& g) { return DumpValue(g.pool); } },
    { "SubRound", Always, [](D, const Game& g) { return DumpValue(g.subround); } },
    { "Venue", Always, [](D d, const Game& g) { return d.reference(g.venue, d.comp.venueName(g.venue)); } },
    { "GameTime", Always, [](D, const Game& g) { return text(g.gametime); } },
};

// The boards of a game, tied to it by Group, Round and Game. Board results have their own code map
// and text list (MAP_BRES, TXT_RESCHOICE), apart from those of games (MAP_RES, TXT_RES), so the
// two Result columns must not be read with the same code list. As for absence boards, no category
// columns exist: 10 columns without extras, 18 with the other four.
const DumpColumn<Board> kBoards[] = {
    { "Competition", Always, id<Board> },
    { "Group", Always, [](D d, const Board& b) { return groupRef(d, groupOf(*b.gm->plrnd)); } },
    { "Round", Always, [](D d, const Board& b) { return roundRef(d, *b.gm->plrnd); } },
    { "Game", Always, [](D d, const Board& b) { return d.number(b.gm->index); } },
    { "Board", Always, [](D d, const Board& b) { return d.number(b.index); } },
    { "White", Always, [](D d, const Board& b) { return d.px(Px::Participant, b.whiteRated()); } },
    { "WhiteID", ExtPlayerId, [](D d, const Board& b) { return d.px(Px::Identifier, b.whiteRated()); } },
    { "WhiteRating", ExtInitRating, [](D d, const Board& b) { return d.px(Px::Rating, b.whiteRated()); } },
    { "WhiteTitle", ExtTitle, [](D d, const Board& b) { return d.px(Px::Title, b.whiteRated()); } },
    { "WhiteTeam", ExtTeam, [](D d, const Board& b) { return d.px(Px::Team, b.whiteRated()); } },
    { "Black", Always, [](D d, const Board& b) { return d.px(Px::Participant, b.blackRated()); } },
    { "BlackID", ExtPlayerId, [](D d, const Board& b) { return d.px(Px::Identifier, b.blackRated()); } },
    { "BlackRating", ExtInitRating, [](D d, const Board& b) { return d.px(Px::Rating, b.blackRated()); } },
    { "BlackTitle", ExtTitle, [](D d, const Board& b) { return d.px(Px::Title, b.blackRated()); } },
    { "BlackTeam", ExtTeam, [](D d, const Board& b) { return d.px(Px::Team, b.blackRated()); } },
    { "Result", Always, [](D d, const Board& b) { return d.listValue(mapToFileCode(MAP_BRES, 13, b.reslt), entry(TXT_RESCHOICE, b.reslt)); } },
    { "WhiteMinor", Always, [](D, const Board& b) { return DumpValue(b.whiteminor); } },
    { "BlackMinor", Always, [](D, const Board& b) { return DumpValue(b.blackminor); } },
};

// Title is the number that the Title columns of other tables hold when they are not showing names:
// both are the title's index + ofs.
const DumpColumn<Title> kTitles[] = {
    { "Competition", Always, id<Title> },
    { "Title", Always, [](D d, const Title& t) { return d.number(t.index); } },
    { "Name", Always, [](D, const Title& t) { return text(t.name); } },
    { "Value", Always, [](D, const Title& t) { return DumpValue(t.value); } },
};

// The players' Category columns hold texts built from their category lists, not this number.
const DumpColumn<Category> kCategories[] = {
    { "Competition", Always, id<Category> },
    { "Category", Always, [](D d, const Category& c) { return d.number(c.index); } },
    { "Name", Always, [](D, const Category& c) { return text(c.name); } },
};

// Team matches the Team column of the Players table, which is a number under every option.
const DumpColumn<Team> kTeams[] = {
    { "Competition", Always, id<Team> },
    { "Team", Always, [](D d, const Team& t) { return d.number(t.index); } },
    { "Name", Always, [](D, const Team& t) { return text(t.name); } },
    { "TeamCode", Always, [](D, const Team& t) { return text(t.teamCode); } },
};

// Period matches the Period column of Rounds and of the ranking tables. In the Rankings table that
// column stands for the whole competition and has no partner here.
const DumpColumn<Period> kPeriods[] = {
    { "Competition", Always, id<Period> },
    { "Period", Always, [](D d, const Period& p) { return d.number(p.index); } },
    { "Name", Always, [](D, const Period& p) { return text(p.name); } },
};

// ExtOpp matches the ExtOpp column of the Absences table; both are index + ofs.
const DumpColumn<ExtOpp> kExtOpps[] = {
    { "Competition", Always, id<ExtOpp> },
    { "ExtOpp", Always, [](D d, const ExtOpp& e) { return d.number(e.index); } },
    { "Name", Always, [](D, const ExtOpp& e) { return text(e.name); } },
    { "Value", Always, [](D, const ExtOpp& e) { return DumpValue(e.value); } },
    { "Rating", Always, [](D, const ExtOpp& e) { return DumpValue(e.rating); } },
};

// A column that holds the text of standings column Col.
template <rcol::RankColumn Col>
DumpValue rc(D d, const RankingRow& r)
{
    // The column is a template argument, not a parameter, so each rc<...> is a separate function
    // whose address fits DumpColumn::value. The text is taken from the player as last calculated,
    // and ofs is handed on because the player's method, not number(), renders the value.
    return r.pl.rankingColumn(Col, d.ofs);
}

// Shared by Rankings and PerRankings, which differ only in the period of their rows. Group,
// RankOrder, Period, Round and Title use number() and so ignore the name options: order 0, whole
// competition, round index 4 gives RankOrder 1, Period 0 and Round 5 when numbering starts at 1.
// The check below stops the build if a column is added or dropped without changing the count on
// purpose.
const DumpColumn<RankingRow> kRankings[] = {
    { "Competition", Always, id<RankingRow> },
    { "Group", Always, [](D d, const RankingRow& r) { return d.number(r.grp.index); } },
    { "RankOrder", Always, [](D d, const RankingRow& r) { return d.number(r.order); } },
    { "Period", Always, [](D d, const RankingRow& r) { return d.number(r.per); } },
    { "Round", Always, [](D d, const RankingRow& r) { return d.number(r.rd); } },
    { "Player", Always, rc<rcol::PlayerNumber> },
    { "PlayerID", Always, [](D, const RankingRow& r) { return text(r.pl.playerId); } },
    { "FirstName", Always, [](D, const RankingRow& r) { return text(r.pl.firstName); } },
    { "Prefix", Always, [](D, const RankingRow& r) { return text(r.pl.prefix); } },
    { "LastName", Always, [](D, const RankingRow& r) { return text(r.pl.famName); } },
    { "Category", Always, [](D d, const RankingRow& r) { return text(r.pl.catList.shortCats(d.comp.categoryOwner())); } },
    { "Title", Always, [](D d, const RankingRow& r) { return d.number(r.pl.title); } },
    { "Rank", Always, rc<rcol::Position> },
    { "Score", Always, rc<rcol::Score> },
    { "MinorFor", Always, rc<rcol::MinorFor> },
    { "MinorAgainst", Always, rc<rcol::MinorAgainst> },
    { "Games", Always, rc<rcol::Games> },
    { "White", Always, rc<rcol::WhiteGames> },
    { "Black", Always, rc<rcol::BlackGames> },
    { "Wins", Always, rc<rcol::Wins> },
    { "Draws", Always, rc<rcol::Draws> },
    { "Losses", Always, rc<rcol::Losses> },
    { "Absences", Always, [](D, const RankingRow& r) { return DumpValue(r.pl.nrabs); } },
    { "AbsMsg", Always, rc<rcol::AbsWithMsg> },
    { "AbsNoMsg", Always, rc<rcol::AbsNoMsg> },
    { "AbsClub", Always, rc<rcol::AbsForClub> },
    { "AbsClubOD", Always, rc<rcol::AbsClubOtherDay> },
    { "Bye", Always, rc<rcol::PairingAllocBye> },
    { "Extern", Always, rc<rcol::Ext> },
    { "AbsOther", Always, rc<rcol::Other> },
    { "Adjourned", Always, rc<rcol::Adjourned> },
    { "Bhlz", Always, rc<rcol::Buchholz> },
    { "SB", Always, rc<rcol::SonnBerger> },
    { "InitRating", Always, rc<rcol::InitRating> },
    { "AltRating", Always, rc<rcol::AltRating> },
    { "ActRating", Always, rc<rcol::Rating> },
    { "TPR", Always, rc<rcol::Tpr> },
    { "AvgOppRtg", Always, rc<rcol::AverageOpponRating> },
    { "RatingGames", Always, [](D, const RankingRow& r) { return DumpValue(r.pl.ratinggames); } },
    { "Value", Always, rc<rcol::Value> },
    { "PrvVal", Always, rc<rcol::PrevValue> },
    { "ColBalance", Always, rc<rcol::ColorBalance> },
    { "RecBalance", Always, rc<rcol::CurrColStreak> },
};

// clang-format on

static_assert(std::size(kRankings) == 43, "the ranking tables have 43 columns");

} // namespace plaindump

// Tells whether a column is wanted under the dump's options. table() asks this once per column,
// for the header and the rows alike.
bool CsvDump::present(int extra) const
{
    switch (extra) {
    case plaindump::ExtPlayerId:
        return opt.extPlayerId;
    case plaindump::ExtInitRating:
        return opt.extInitRating;
    case plaindump::ExtTitle:
        return opt.extTitle;
    case plaindump::ExtCategory:
        return opt.extCategory;
    case plaindump::ExtTeam:
        return opt.extTeam;
    // Covers Always, and also any Extra value without a case above: its column would then appear
    // whatever the options say.
    default:
        return true;
    }
}

// Writes one whole table. N and Row are deduced from the column list, so a list of the wrong row
// type does not compile. forEach receives a write function and calls it once per record, which
// keeps the walk through the competition in the dumpXxx methods and the formatting here. The
// definition can stay in this source because the calls to it are here too.
template <class Row, size_t N, class ForEach>
void CsvDump::table(const char* name, const DumpColumn<Row> (&columns)[N], ForEach forEach)
{
    f->createDump(name);
    // Worked out once: opt is const, so the answer cannot change between the header and the last
    // row, and both get the same set of columns.
    std::vector<bool> cond(N);
    for (size_t i = 0; i < N; ++i)
        cond[i] = present(columns[i].extra);
    // One buffer serves the header and all rows. That works because every cell is assigned anew
    // each time, so nothing of an earlier row remains.
    DumpRow row(N);
    if (opt.addHeader) {
        for (size_t i = 0; i < N; ++i)
            row[i] = std::string(columns[i].header);
        // upperc is passed for the header only; the data rows below pass false and keep their
        // letters.
        f->writeCond(row, cond, opt.upperc);
    }
    forEach([&](const Row& r) {
        // A switched-off column gets an empty value instead of being skipped, so that row[i],
        // cond[i] and columns[i] keep meaning the same column. Its value function is not called,
        // which saves the lookup.
        for (size_t i = 0; i < N; ++i)
            row[i] = cond[i] ? columns[i].value(*this, r) : DumpValue();
        f->writeCond(row, cond, false);
    });
    // Reached also when forEach wrote nothing: a table without records is still created, with just
    // its header if addHeader is set.
    f->closeDump();
}

void CsvDump::dumpPars()
{
    // The row is the dump itself, as this table records the options the other tables were written
    // with.
    table(".par", plaindump::kPars, [this](auto write) { write(*this); });
}

void CsvDump::dumpComp()
{
    table("Competition", plaindump::kComp, [this](auto write) { write(comp); });
}

void CsvDump::dumpGroups()
{
    // The groups are asked for anew in each table but depend only on the fixed options and the
    // competition. If the choice yields no group, this table and the others that walk through
    // groups have no data rows.
    table("Groups", plaindump::kGroups, [this](auto write) {
        for (CompGroup* g : chosenGroups())
            write(*g);
    });
}

void CsvDump::dumpPlayers()
{
    table("Players", plaindump::kPlayers, [this](auto write) {
        for (CompGroup* g : chosenGroups())
            for (const auto& p : g->players)
                write(*p);
    });
}

void CsvDump::dumpIndividuals()
{
    // Goes through the players to their individuals, so a player without individuals adds no row
    // here and is found only in the Players table.
    table("Individuals", plaindump::kIndividuals, [this](auto write) {
        for (CompGroup* g : chosenGroups())
            for (const auto& p : g->players)
                for (const auto& m : p->individuals)
                    write(*m);
    });
}

void CsvDump::dumpRounds()
{
    // Takes all rounds of the group. selectedRankingRounds limits only the ranking tables, so
    // absences, games and their boards are likewise written for every round.
    table("Rounds", plaindump::kRounds, [this](auto write) {
        for (CompGroup* g : chosenGroups())
            for (const auto& r : g->rounds)
                write(*r);
    });
}

void CsvDump::dumpAbsences()
{
    table("Absences", plaindump::kAbsences, [this](auto write) {
        for (CompGroup* g : chosenGroups())
            for (const auto& r : g->rounds)
                for (const auto& a : r->absences)
                    write(*a);
    });
}

void CsvDump::dumpAbsBoards()
{
    // Follows the same order of groups, rounds and absences as dumpAbsences, so boards appear in
    // the order of their parent rows; an absence without boards adds nothing.
    table("AbsenceBoards", plaindump::kAbsBoards, [this](auto write) {
        for (CompGroup* g : chosenGroups())
            for (const auto& r : g->rounds)
                for (const auto& a : r->absences)
                    for (const auto& b : a->boards)
                        write(*b);
    });
}

void CsvDump::dumpGames()
{
    table("Games", plaindump::kGames, [this](auto write) {
        for (CompGroup* g : chosenGroups())
            for (const auto& r : g->rounds)
                for (const auto& gm : r->games)
                    write(*gm);
    });
}

void CsvDump::dumpBoards()
{
    // Walks in the order of dumpGames and adds the level of boards; a game without boards has no
    // row here.
    table("Boards", plaindump::kBoards, [this](auto write) {
        for (CompGroup* g : chosenGroups())
            for (const auto& r : g->rounds)
                for (const auto& gm : r->games)
                    for (const auto& b : gm->boards)
                        write(*b);
    });
}

void CsvDump::dumpTitles()
{
    // Titles belong to the competition, not to a group, so the whole list is written whichever
    // groups were chosen. The same holds for categories, teams, periods and external opponents.
    table("Titles", plaindump::kTitles, [this](auto write) {
        for (const auto& t : comp.titles)
            write(*t);
    });
}

void CsvDump::dumpCategories()
{
    table("Categories", plaindump::kCategories, [this](auto write) {
        for (const auto& c : comp.categories)
            write(*c);
    });
}

void CsvDump::dumpTeams()
{
    table("Teams", plaindump::kTeams, [this](auto write) {
        for (const auto& t : comp.teams)
            write(*t);
    });
}

void CsvDump::dumpPeriods()
{
    table("Periods", plaindump::kPeriods, [this](auto write) {
        for (const auto& p : comp.periods)
            write(*p);
    });
}

void CsvDump::dumpExtOpponents()
{
    table("ExtOpps", plaindump::kExtOpps, [this](auto write) {
        for (const auto& e : comp.extOpponents)
            write(*e);
    });
}

void CsvDump::dumpRankings()
{
    table("Rankings", plaindump::kRankings, [this](auto write) {
        for (CompGroup* g : chosenGroups()) {
            // Fetched once per group, as the list of rounds does not depend on the rank order. If
            // it is empty, the group gets no calculation and no rows.
            const std::vector<int> rounds = chosenRounds(*g);
            for (int order : chosenRankOrders()) {
                for (int rd : rounds) {
                    // Must come before the rows are written: the columns read the standings from
                    // the players, and each calculation replaces those of the one before.
                    // Collecting the rows first and writing them later would give every row the
                    // last ranking's figures. Two groups with 3 rounds and 2 orders each take 12
                    // calculations, and each writes one row per player.
                    g->calcranking(rd, {}, order, -1);
                    // Counts calculations, not rows, and runs on through dumpPeriodRankings, so
                    // rankingsComputed() gives the sum of both tables.
                    ++computed;
                    for (const auto& p : g->players)
                        write(plaindump::RankingRow { *g, order, -1, rd, *p });
                }
            }
        }
    });
}

void CsvDump::dumpPeriodRankings()
{
    table("PerRankings", plaindump::kRankings, [this](auto write) {
        for (CompGroup* g : chosenGroups()) {
            const std::vector<int> rounds = chosenRounds(*g);
            for (int order : chosenRankOrders()) {
                for (int rd : rounds) {
                    // Without period rankings chosen the list is empty and the table has no data
                    // rows. With choice 1 each round is ranked once, for the period it lies in;
                    // with choice 2 it is ranked for every period, so 4 rounds and 3 periods give
                    // 12 rankings per group and order.
                    for (int per : chosenPeriods(*g, rd)) {
                        // Differs from the call in dumpRankings only in passing a period instead
                        // of -1. As there, the players' rows have to be written before the next
                        // calculation.
                        g->calcranking(rd, {}, order, per);
                        ++computed;
                        for (const auto& p : g->players)
                            write(plaindump::RankingRow { *g, order, per, rd, *p });
                    }
                }
            }
        }
    });
}
