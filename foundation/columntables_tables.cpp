// The English names, headers, class codes and widths of the column types and
// the names of the ranking criteria. One row per column type keeps the five
// parallel tables of a family in step.
#include "foundation/columntables.h"

#include <iterator>

// The tables are empty until fillColumnTables has run, so indexing them earlier reads past their
// end. They are not const because the texts are translated and the widths rescaled after filling.
std::vector<std::string> TXT_CRIT;
// Entry k of the five standings tables describes the same column, the one whose rcol::RankColumn
// has the value k. Code that reorders or resizes one of them has to do the same to the other four.
std::vector<std::string> TXT_RCOL;
std::vector<std::string> ABBR_RCOL;
std::vector<std::string> CODE_RCOL;
std::vector<int> WIDTH_RCOL;
// The sign carries the alignment, so code that adds up widths must take the absolute value, as
// rankColumnReportWidth does: Name is stored as -20 and takes 20 characters.
std::vector<int> REPWIDTH_RCOL;
// Indexed by plc::PlayerListColumn, whose values are unrelated to those of the standings: Name is
// entry 1 in both, but Score exists only there, and Email only here.
std::vector<std::string> TXT_PLC;
std::vector<std::string> ABBR_PLC;
std::vector<std::string> CODE_PLC;
std::vector<int> WIDTH_PLC;
std::vector<int> REPWIDTH_PLC;
// Indexed by plt::PlayerCardColumn, where Name comes first and Number second, the reverse of the
// player list. An index from one family must not be used in another.
std::vector<std::string> TXT_PLT;
std::vector<std::string> ABBR_PLT;
std::vector<std::string> CODE_PLT;
std::vector<int> WIDTH_PLT;
std::vector<int> REPWIDTH_PLT;
// Indexed by a plain number from 0 to 11, with no enumeration behind it, so the compiler cannot
// catch an index meant for another table.
std::vector<std::string> TXT_GD;
std::vector<std::string> ABBR_GD;
std::vector<std::string> CODE_GD;
std::vector<int> WIDTH_GD;
std::vector<int> REPWIDTH_GD;
// Unlike the column families, these have only a name and a header, with no class code and no
// widths of their own.
std::vector<std::string> TXT_PCFLEX;
std::vector<std::string> ABBR_PCFLEX;
std::vector<std::string> TXT_FLOATS;
// The position is the stored rule number: 0 absolute, 1 percentage of the rounds, 2 percentage of
// the best show. Reordering the entries would change what a stored number is shown as.
std::vector<std::string> TXT_MINGAMESTYPE;

namespace {

// A plain aggregate of pointers to literals and integers, which lets the tables be constexpr and
// be checked while compiling. The rows are filled by position, and the first three members have
// the same type, so a name and a header written in the wrong order still compile.
struct ColumnRow
{
    // Must not be null, nor may the two pointers below: fillFamily assigns them to std::string,
    // which needs a real text. An empty name or header is written "".
    const char* name;
    // May be empty, as for the None columns, which then have no heading.
    const char* header;
    // Goes into web pages as a class attribute and is not translated, so renaming one breaks style
    // rules written for the old class.
    const char* code;
    int width; // pixels at 100 percent
    int repwidth; // characters, negative for left-aligned
};

// A row of the standings, player-list and player-card columns carries its
// column's name, so that the compiler checks the table against the
// enumeration (rcol::RankColumn, plc::PlayerListColumn, plt::PlayerCardColumn).
template <class Column> struct NamedColumnRow
{
    // Read only by the compile-time check. At run time a row's place in the array alone decides
    // its index in the filled tables.
    Column column;
    ColumnRow row;
};
using RankColumnRow = NamedColumnRow<rcol::RankColumn>;
using PlayerListColumnRow = NamedColumnRow<plc::PlayerListColumn>;
using PlayerCardColumnRow = NamedColumnRow<plt::PlayerCardColumn>;

// clang-format off
// RCOL: column type, name, header, class code, screen width, report width
constexpr RankColumnRow kRankColumns[] = {
    { rcol::Position, { "Position", "Pos", "RC_Pos", 30, 3 } },
    { rcol::Name, { "Name", "Name", "RC_Name", 120, -20 } },
    { rcol::Score, { "Score", "Score", "RC_Score", 50, 6 } },
    { rcol::MinorScore, { "Minor score", "Minorsc", "RC_MinScr", 60, 9 } },
    { rcol::MinorFor, { "Minor for", "For", "RC_MinFor", 40, 4 } },
    { rcol::MinorAgainst, { "Minor ag", "Agn", "RC_MinAga", 40, 4 } },
    { rcol::SubminorScore, { "Subminor score", "SmS", "RC_SubminScr", 60, 6 } },
    { rcol::SubminorFor, { "Subminor for", "SmF", "RC_SubminFor", 40, 4 } },
    { rcol::SubminorAgainst, { "Subminor against", "SmA", "RC_SubminAga", 40, 4 } },
    { rcol::Points, { "Points", "Pts", "RC_Pts", 40, 5 } },
    { rcol::BareScore, { "Bare score", "BSc", "RC_BareScr", 40, 5 } },
    { rcol::VariantScore, { "Variant score", "VarS", "RC_VarScr", 50, 4 } },
    { rcol::ValueScore, { "Value score", "ValS", "RC_ValScr", 50, 4 } },
    { rcol::AbsenceScore, { "Absence score", "AbsSc", "RC_AbsScr", 50, 6 } },
    { rcol::GameScore, { "Game score", "GmSc", "RC_GameScr", 50, 6 } },
    { rcol::WhiteScore, { "White score", "WhS", "RC_WhScr", 50, 6 } },
    { rcol::BlackScore, { "Black score", "BlS", "RC_BlScr", 50, 6 } },
    { rcol::Percentage, { "Percentage", "Prc", "RC_Perc", 40, 6 } },
    { rcol::OvrandoPerc, { "Ovrando perc", "XPrc", "RC_OvdPerc", 40, 6 } },
    { rcol::OppPercentage, { "Opp Percentage", "OPrc", "RC_OppPerc", 40, 6 } },
    { rcol::Moyenne, { "Moyenne", "Moy", "RC_Moy", 40, 6 } },
    { rcol::WhitePercentage, { "White percentage", "Wh%", "RC_WhPerc", 40, 6 } },
    { rcol::BlackPercentage, { "Black percentage", "Bl%", "RC_BlPerce", 40, 6 } },
    { rcol::AbsolutePosition, { "Absolute position", "APos", "RC_APos", 30, 3 } },
    { rcol::PreviousPosition, { "Previous position", "Pps", "RC_PrevPos", 30, 3 } },
    { rcol::AcceleratedScore, { "Accelerated score", "AccS", "RC_AccScr", 50, 6 } },
    { rcol::AltScore, { "Alt score", "Alt", "RC_AltScr", 40, 4 } },
    { rcol::DirEnc, { "Dir.Enc.", "DE", "RC_DirEnc", 50, 6 } },
    { rcol::DirEncBalance, { "Dir.Enc. Balance", "DEB", "RC_DirEncBal", 40, 7 } },
    { rcol::DirEncFor, { "Dir.Enc. For", "DEF", "RC_DirEncFor", 40, 4 } },
    { rcol::DirEncAgainst, { "Dir.Enc. Against", "DEA", "RC_DirEncAga", 40, 4 } },
    { rcol::DirEncPlus, { "Dir.Enc. +", "DE+", "RC_DirEncPlus", 40, 3 } },
    { rcol::Buchholz, { "Buchholz", "Bhlz", "RC_Bhlz", 40, 6 } },
    { rcol::SonnBerger, { "Sonn Berger", "SBgr", "RC_SB", 50, 6 } },
    { rcol::BuchholzContribution, { "Buchholz contribution", "BhCt", "RC_BhlzContr", 40, 6 } },
    { rcol::MedianBuchholz, { "Median Buchholz", "MBlz", "RC_MedBhlz", 40, 6 } },
    { rcol::ProgressiveScore, { "Progressive score", "Prg", "RC_ProgScr", 40, 5 } },
    { rcol::ModifiedMedian, { "Modified Median", "ModMed", "RC_ModMed", 40, 6 } },
    { rcol::BuchholzMinusWorst, { "Buchholz-Worst", "Bh-W", "RC_Bhlz_Worst", 40, 6 } },
    { rcol::Koya, { "Koya", "Koy", "RC_Koya", 40, 5 } },
    { rcol::SbTeam, { "SB/Team", "SB/t", "RC_SBTM", 50, 6 } },
    { rcol::BuchholzSum, { "Buchholz sum", "BSum", "RC_BhlzSum", 40, 6 } },
    { rcol::Value, { "Value", "Val", "RC_Value", 50, 7 } },
    { rcol::PrevValue, { "Prev value", "PVal", "RC_PVal", 50, 7 } },
    { rcol::Games, { "Games", "Gms", "RC_Games", 30, 3 } },
    { rcol::WhiteGames, { "White games", "WhG", "RC_WhGms", 30, 3 } },
    { rcol::BlackGames, { "Black games", "BlG", "RC_BlGms", 30, 3 } },
    { rcol::ColorBalance, { "Color balance", "B", "RC_ColBal", 25, 2 } },
    { rcol::CurrColStreak, { "Curr col streak", "S", "RC_ColStr", 25, 2 } },
    { rcol::Wins, { "Wins", "W", "RC_Wins", 30, 3 } },
    { rcol::Draws, { "Draws", "D", "RC_Draws", 30, 3 } },
    { rcol::Losses, { "Losses", "L", "RC_Losses", 30, 3 } },
    { rcol::WMinusL, { "W-L", "W-L", "RC_W_L", 30, 3 } },
    { rcol::Adjourned, { "Adjourned", "Adj", "RC_Adj", 30, 3 } },
    { rcol::AbsNoMsg, { "Abs no msg", "ANM", "RC_ANM", 30, 3 } },
    { rcol::AbsWithMsg, { "Abs with msg", "AWM", "RC_AWM", 30, 3 } },
    { rcol::AbsForClub, { "Abs for club", "ACl", "RC_AFC", 30, 3 } },
    { rcol::AbsClubOtherDay, { "AbsClub/other day", "ACD", "RC_AFCOD", 30, 3 } },
    { rcol::PairingAllocBye, { "Pairing alloc bye", "PAB", "RC_Bye", 30, 3 } },
    { rcol::Ext, { "Ext", "#Ext", "RC_Ext", 30, 3 } },
    { rcol::Other, { "Other", "Oth", "RC_Other", 30, 3 } },
    { rcol::ExtPoints, { "Ext points", "Epts", "RC_ExtPts", 40, 5 } },
    { rcol::Results, { "Results", "Results", "RC_Res", 25, 2 } },
    { rcol::GameList, { "Game list", "Game list", "RC_GameList", 60, 5 } },
    { rcol::Criteria, { "Criteria", "Crits", "RC_Criteria", 30, -8 } },
    { rcol::Rating, { "Rating", "Rtg", "RC_Rtg", 40, 5 } },
    { rcol::Tpr, { "TPR", "TPR", "RC_TPR", 40, 5 } },
    { rcol::StartRating, { "Start rating", "SRtg", "RC_SRtg", 40, 5 } },
    { rcol::InitRating, { "Init rating", "IRtg", "RC_IRtg", 40, 5 } },
    { rcol::AltRating, { "Alt rating", "ARtg", "RC_AltRtg", 40, 5 } },
    { rcol::AverageOpponRating, { "Average oppon rating", "AvgOR", "RC_AOR", 40, 5 } },
    { rcol::AverageOpponTpr, { "Average oppon TPR", "AOTPR", "RC_AOTPR", 40, 5 } },
    { rcol::RatedGames, { "Rated games", "RGms", "RC_RtdGms", 40, 4 } },
    { rcol::KFactor, { "K-factor", "K", "RC_KFact", 40, 3 } },
    { rcol::RatingIncrease, { "Rating increase", "RtInc", "RC_RtgInc", 40, 5 } },
    { rcol::TprMinusRating, { "TPR-Rating", "T-R", "RC_TPR_Rtg", 40, 5 } },
    { rcol::W, { "W", "W", "RC_W", 40, 5 } },
    { rcol::We, { "We", "We", "RC_We", 40, 5 } },
    { rcol::WMinusWe, { "W-We", "W-We", "RC_W_We", 40, 5 } },
    { rcol::Pool, { "Pool", "Pl", "RC_Pool", 30, 3 } },
    { rcol::Floats, { "Floats", "Fl", "RC_Floats", 30, 3 } },
    { rcol::Random, { "Random", "Rnd", "RC_Rnd", 30, 3 } },
    { rcol::Correction, { "Correction", "Corr", "RC_Corr", 50, 6 } },
    { rcol::None, { "None", "", "RC_None", 10, 1 } },
    { rcol::Id, { "ID", "ID", "RC_ID", 70, -8 } },
    { rcol::PlayerNumber, { "Player number", "Nr", "RC_PlNr", 30, 3 } },
    { rcol::PairingNumber, { "Pairing number", "PNr", "RC_PairNr", 30, 3 } },
    { rcol::Category, { "Category", "Cat", "RC_Cat", 30, -3 } },
    { rcol::Team, { "Team", "Team", "RC_Team", 80, -8 } },
    { rcol::Country, { "Country", "Ctry", "RC_Country", 80, -8 } },
    { rcol::Federation, { "Federation", "Fed", "RC_Fed", 40, -3 } },
    { rcol::Gender, { "Gender", "Gndr", "RC_Gender", 50, -6 } },
    { rcol::Title, { "Title", "Title", "RC_Title", 50, -5 } },
    { rcol::Sortname, { "Sortname", "Sortname", "RC_Sortnm", 100, -20 } },
};

// PLC: column type, name, header, class code, screen width, report width
constexpr PlayerListColumnRow kPlayerListColumns[] = {
    { plc::Number, { "Number", "Nr.", "PLC_Idx", 30, 3 } },
    { plc::Name, { "Name", "Name", "PLC_Name", 130, -20 } },
    { plc::Id, { "ID", "ID", "PLC_ID", 50, -8 } },
    { plc::Gender, { "Gender", "Gender", "PLC_Gender", 50, -8 } },
    { plc::Title, { "Title", "Title", "PLC_Title", 50, -6 } },
    { plc::Team, { "Team", "Team", "PLC_Team", 50, -15 } },
    { plc::Category, { "Category", "Category", "PLC_Cat", 50, -10 } },
    { plc::DateOfBirth, { "Date of birth", "Born", "PLC_Birth", 70, 10 } },
    { plc::Country, { "Country", "Country", "PLC_Ctry", 60, -12 } },
    { plc::Federation, { "Federation", "Fed", "PLC_Fed", 40, -3 } },
    { plc::City, { "City", "City", "PLC_City", 60, -12 } },
    { plc::Email, { "E-mail", "E-mail", "PLC_Email", 90, -20 } },
    { plc::PhoneNumber, { "Phone number", "Phone", "PLC_Phone", 60, -12 } },
    { plc::PairingNumber, { "Pairing number", "PNr", "PLC_PairNr", 30, 3 } },
    { plc::StartRating, { "Start rating", "Rating", "PLC_SRtg", 50, 6 } },
    { plc::RatedGames, { "Rated games", "Rgms", "PLC_RtgGms", 40, 4 } },
    { plc::InitRating, { "Init rating", "Initrtg", "PLC_IRtg", 50, 6 } },
    { plc::AltRating, { "Alt rating", "Altrtg", "PLC_AltRtg", 50, 6 } },
    { plc::KFactor, { "K factor", "K", "PLC_KFactr", 40, 4 } },
    { plc::Correction, { "Correction", "Corr", "PLC_Corr", 40, 4 } },
    { plc::Status, { "Status", "Status", "PLC_Stat", 70, -10 } },
};

// PLT: column type, name, header, class code, screen width, report width
constexpr PlayerCardColumnRow kPlayerCardColumns[] = {
    { plt::Name, { "Name", "Name", "PLT_Name", 120, -20 } },
    { plt::Number, { "Number", "Nr", "PLT_Idx", 30, 3 } },
    { plt::PairingNumber, { "Pairing number", "PNr", "PLT_PairNr", 30, 3 } },
    { plt::PlayerId, { "Player ID", "ID", "PLT_Id", 50, -8 } },
    { plt::Title, { "Title", "Ttl", "PLT_Title", 30, -3 } },
    { plt::Categories, { "Categories", "Cat", "PLT_Cat", 30, -3 } },
    { plt::Team, { "Team", "Tm", "PLT_Team", 30, -3 } },
    { plt::Ranking, { "Ranking", "Rank", "PLT_Rank", 30, 3 } },
    { plt::Score, { "Score", "Scr", "PLT_Scr", 50, 6 } },
    { plt::AcceleratedScore, { "Accell. score", "AScr", "PLT_ACC", 50, 6 } },
    { plt::MinorFor, { "Minor for", "For", "PLT_For", 40, 6 } },
    { plt::MinorAgainst, { "Minor against", "Aga", "PLT_Aga", 40, 6 } },
    { plt::ValueRank, { "Value rank", "VRnk", "PLT_Valuerank", 30, 3 } },
    { plt::StartRating, { "Start rating", "SRtg", "PLT_SRtg", 40, 4 } },
    { plt::ActualRating, { "Actual rating", "Rtg", "PLT_ARTG", 40, 4 } },
    { plt::Tpr, { "TPR", "TPR", "PLT_TPR", 40, 4 } },
    { plt::Balance, { "Balance", "B", "PLT_BAL", 30, 2 } },
    { plt::Recent, { "Recent", "R", "PLT_REC", 30, 2 } },
};

// GD: name, header, class code, screen width, report width
constexpr ColumnRow kGameDetailColumns[] = {
    { "None", "", "GD_None", 0, 0 },  // 0
    { "Venue", "Venue", "GD_Venue", 80, -12 },  // 1
    { "Game time", "Time", "GD_Time", 60, -10 },  // 2
    { "Init rtg diff", "RtDf", "GD_IRtDf", 40, 5 },  // 3
    { "Status", "Sts", "GD_Sts", 50, -8 },  // 4
    { "Flags", "Flg", "GD_Flags", 50, -5 },  // 5
    { "Act rtg diff", "RtDf", "GD_ARtDf", 40, 5 },  // 6
    { "Game type", "Type", "GD_Type", 60, -10 },  // 7
    { "Expectancy", "Exp", "GD_Exp", 50, 5 },  // 8
    { "W-We", "W-We", "GD_W_We", 50, 5 },  // 9
    { "Game ID", "GameID", "GD_GameID", 60, 6 },  // 10
    { "Board Colors", "Col", "GD_Col", 30, -4 },  // 11
};

// The position is the criterion's number, and the number at the end of a line is that of its first
// entry: "Moyenne" is 16, so "Direct encounter" is 18. A name inserted in the middle moves all
// later ones up by one. The rows carry no enumerator, so two names that changed places are not
// noticed by the compiler.
constexpr const char* kCriterionNames[] = {
    "", "Score", "Minor balance", "Minor for",  // 0
    "Minor against", "Subminor balance", "Subminor for", "Subminor against",  // 4
    "Points", "Bare score", "Variant score", "Value score",  // 8
    "Minor white", "Minor black", "Percentage", "Ovrando Percentage",  // 12
    "Moyenne", "Alt score", "Direct encounter", "Direct enc minor balance",  // 16
    "Direct enc minor for", "Direct enc minor against", "Direct encounter +", "Buchholz",  // 20
    "Sonneborn Berger", "Median Buchholz", "Modified Median", "Buchholz-Worst",  // 24
    "SB/team", "Buchholz sum", "Progressive score", "Progressive cut",  // 28
    "Koya", "Previous score", "Actual rating", "Start rating",  // 32
    "Initial rating", "Alternative rating", "TPR", "Avg oppon rating",  // 36
    "Rating increase", "W-We", "TPR-Rating", "Wins",  // 40
    "Draws", "Losses", "W-L", "Games",  // 44
    "White games", "Black games", "Color balance", "Ext.games",  // 48
    "Ext.points", "Pool", "Floats", "Rank",  // 52
    "Random", "Player number", "Name", "Pairing number",  // 56
    "Category", "Title",  // 60
};

// clang-format on

template <class Column, std::size_t N>
constexpr bool namedColumnsInOrder(const NamedColumnRow<Column> (&rows)[N], std::size_t count)
{
    // A row is right when its enumerator equals its index. If a row in the middle is left out, the
    // next one stands one place too early and fails here, as do two rows that changed places.
    for (std::size_t i = 0; i < N; ++i)
        if (rows[i].column != Column(i))
            return false;
    // Rows missing at the end leave the remaining ones in order, so only the count reveals them.
    return N == count;
}
// This is what allows rankColumnReportWidth to use a RankColumn directly as an index. A new
// standings column needs its enumerator, a row at the same place and a matching RANK_COLUMN_COUNT,
// or the build stops here.
static_assert(namedColumnsInOrder(kRankColumns, RANK_COLUMN_COUNT),
    "one row per standings column, in the order of rcol::RankColumn");
// PLAYER_LIST_COLUMN_COUNT is a number written by hand in columntables.h, so adding a column means
// raising it together with the enumeration and the rows.
static_assert(namedColumnsInOrder(kPlayerListColumns, PLAYER_LIST_COLUMN_COUNT),
    "one row per player-list column, in the order of plc::PlayerListColumn");
static_assert(namedColumnsInOrder(kPlayerCardColumns, PLAYER_CARD_COLUMN_COUNT),
    "one row per player-card column, in the order of plt::PlayerCardColumn");
// Only the number of rows is checked, since they name no column. Their order has to be kept by
// hand, because the options gameData1 to gameData3 choose a column by its position.
static_assert(std::size(kGameDetailColumns) == GAME_DETAIL_COLUMN_COUNT);
// The count includes the empty name of criterion 0, so the 62 entries stand for 61 real criteria.
static_assert(std::size(kCriterionNames) == CRITERION_COUNT);

// Together with the overload below it gives fillFamily one way to reach the texts and widths,
// whether or not the rows carry an enumerator. Both must be declared before fillFamily, which
// calls them on its row type.
const ColumnRow& columnRow(const ColumnRow& r)
{
    return r;
}
template <class Column> const ColumnRow& columnRow(const NamedColumnRow<Column>& r)
{
    // A reference into the row itself, with no copy; it stays valid because the tables passed in
    // last as long as the program.
    return r.row;
}

// Taking the table as a reference to an array lets the compiler deduce N, so the five outputs get
// their length from the table and cannot differ from it or from each other. The three text vectors
// share one type and so do the two width vectors; arguments passed in the wrong order would
// compile and mix up the tables.
template <class Row, std::size_t N>
void fillFamily(const Row (&rows)[N], std::vector<std::string>& txt, std::vector<std::string>& abbr,
    std::vector<std::string>& code, std::vector<int>& width, std::vector<int>& repwidth)
{
    // assign replaces the old contents rather than adding to them, so filling again gives N
    // entries, not 2N. It also discards translated texts, and the same goes for rescaled widths
    // below.
    txt.assign(N, std::string());
    abbr.assign(N, std::string());
    code.assign(N, std::string());
    width.assign(N, 0);
    repwidth.assign(N, 0);
    for (std::size_t i = 0; i < N; ++i) {
        const ColumnRow& r = columnRow(rows[i]);
        // The text is copied into the vector's own string, so a translation written there later
        // leaves the constant row as it was.
        txt[i] = r.name;
        abbr[i] = r.header;
        code[i] = r.code;
        width[i] = r.width;
        // Stored with its sign, since a text report needs it to choose the side on which to align.
        repwidth[i] = r.repwidth;
    }
}

} // namespace

// Has to run before a language file is read and before the widths are scaled, because it sets the
// English texts and the 100 percent widths whatever the tables held. The steps inside do not read
// each other's results, so their order is free.
void fillColumnTables()
{
    // Builds one string per criterion, including the empty one at 0, so a criterion's number can
    // be used as the index without subtracting one.
    TXT_CRIT.assign(std::begin(kCriterionNames), std::end(kCriterionNames));
    // Row 1, rcol::Name, for example, gives TXT_RCOL[1] "Name", CODE_RCOL[1] "RC_Name",
    // WIDTH_RCOL[1] 120 and REPWIDTH_RCOL[1] -20.
    fillFamily(kRankColumns, TXT_RCOL, ABBR_RCOL, CODE_RCOL, WIDTH_RCOL, REPWIDTH_RCOL);
    fillFamily(kPlayerListColumns, TXT_PLC, ABBR_PLC, CODE_PLC, WIDTH_PLC, REPWIDTH_PLC);
    fillFamily(kPlayerCardColumns, TXT_PLT, ABBR_PLT, CODE_PLT, WIDTH_PLT, REPWIDTH_PLT);
    // Entry 0, no column, gets an empty header and both widths 0, so it takes up no room in a list
    // or report.
    fillFamily(kGameDetailColumns, TXT_GD, ABBR_GD, CODE_GD, WIDTH_GD, REPWIDTH_GD);
    // No static_assert guards these short lists. This one and the next must both keep PCFLEX_COUNT
    // entries in the same order: 3 is "Buchholz base" here and "BB" there.
    TXT_PCFLEX = { "None", "Buchholz", "Sonneborn Berger", "Buchholz base", "Floats" };
    ABBR_PCFLEX = { "", "Bhlz", "SB", "BB", "Flt" };
    TXT_FLOATS = { "Floats" };
    // One entry for each minimumGamesType from 0 to 2; a further type needs its name added here,
    // or looking it up would read past the end.
    TXT_MINGAMESTYPE = { "Absolute", "Pct of rounds", "Pct of best show" };
}
