// The English names, headers, class codes and widths of the column types and
// the names of the ranking criteria. One row per column type keeps the five
// parallel tables of a family in step.
#include "foundation/columntables.h"

#include <iterator>

std::vector<std::string> TXT_CRIT;
std::vector<std::string> TXT_RCOL;
std::vector<std::string> ABBR_RCOL;
std::vector<std::string> CODE_RCOL;
std::vector<int> WIDTH_RCOL;
std::vector<int> REPWIDTH_RCOL;
std::vector<std::string> TXT_PLC;
std::vector<std::string> ABBR_PLC;
std::vector<std::string> CODE_PLC;
std::vector<int> WIDTH_PLC;
std::vector<int> REPWIDTH_PLC;
std::vector<std::string> TXT_PLT;
std::vector<std::string> ABBR_PLT;
std::vector<std::string> CODE_PLT;
std::vector<int> WIDTH_PLT;
std::vector<int> REPWIDTH_PLT;
std::vector<std::string> TXT_GD;
std::vector<std::string> ABBR_GD;
std::vector<std::string> CODE_GD;
std::vector<int> WIDTH_GD;
std::vector<int> REPWIDTH_GD;
std::vector<std::string> TXT_PCFLEX;
std::vector<std::string> ABBR_PCFLEX;
std::vector<std::string> TXT_FLOATS;
std::vector<std::string> TXT_MINGAMESTYPE;

namespace {

struct ColumnRow
{
    const char* name;
    const char* header;
    const char* code;
    int width; // pixels at 100 percent
    int repwidth; // characters, negative for left-aligned
};

// clang-format off
// RCOL: name, header, class code, screen width, report width
constexpr ColumnRow kRankColumns[] = {
    { "Position", "Pos", "RC_Pos", 30, 3 },  // 0
    { "Name", "Name", "RC_Name", 120, -20 },  // 1
    { "Score", "Score", "RC_Score", 50, 6 },  // 2
    { "Minor score", "Minorsc", "RC_MinScr", 60, 9 },  // 3
    { "Minor for", "For", "RC_MinFor", 40, 4 },  // 4
    { "Minor ag", "Agn", "RC_MinAga", 40, 4 },  // 5
    { "Subminor score", "SmS", "RC_SubminScr", 60, 6 },  // 6
    { "Subminor for", "SmF", "RC_SubminFor", 40, 4 },  // 7
    { "Subminor against", "SmA", "RC_SubminAga", 40, 4 },  // 8
    { "Points", "Pts", "RC_Pts", 40, 5 },  // 9
    { "Bare score", "BSc", "RC_BareScr", 40, 5 },  // 10
    { "Variant score", "VarS", "RC_VarScr", 50, 4 },  // 11
    { "Value score", "ValS", "RC_ValScr", 50, 4 },  // 12
    { "Absence score", "AbsSc", "RC_AbsScr", 50, 6 },  // 13
    { "Game score", "GmSc", "RC_GameScr", 50, 6 },  // 14
    { "White score", "WhS", "RC_WhScr", 50, 6 },  // 15
    { "Black score", "BlS", "RC_BlScr", 50, 6 },  // 16
    { "Percentage", "Prc", "RC_Perc", 40, 6 },  // 17
    { "Ovrando perc", "XPrc", "RC_OvdPerc", 40, 6 },  // 18
    { "Opp Percentage", "OPrc", "RC_OppPerc", 40, 6 },  // 19
    { "Moyenne", "Moy", "RC_Moy", 40, 6 },  // 20
    { "White percentage", "Wh%", "RC_WhPerc", 40, 6 },  // 21
    { "Black percentage", "Bl%", "RC_BlPerce", 40, 6 },  // 22
    { "Absolute position", "APos", "RC_APos", 30, 3 },  // 23
    { "Previous position", "Pps", "RC_PrevPos", 30, 3 },  // 24
    { "Accelerated score", "AccS", "RC_AccScr", 50, 6 },  // 25
    { "Alt score", "Alt", "RC_AltScr", 40, 4 },  // 26
    { "Dir.Enc.", "DE", "RC_DirEnc", 50, 6 },  // 27
    { "Dir.Enc. Balance", "DEB", "RC_DirEncBal", 40, 7 },  // 28
    { "Dir.Enc. For", "DEF", "RC_DirEncFor", 40, 4 },  // 29
    { "Dir.Enc. Against", "DEA", "RC_DirEncAga", 40, 4 },  // 30
    { "Dir.Enc. +", "DE+", "RC_DirEncPlus", 40, 3 },  // 31
    { "Buchholz", "Bhlz", "RC_Bhlz", 40, 6 },  // 32
    { "Sonn Berger", "SBgr", "RC_SB", 50, 6 },  // 33
    { "Buchholz contribution", "BhCt", "RC_BhlzContr", 40, 6 },  // 34
    { "Median Buchholz", "MBlz", "RC_MedBhlz", 40, 6 },  // 35
    { "Progressive score", "Prg", "RC_ProgScr", 40, 5 },  // 36
    { "Modified Median", "ModMed", "RC_ModMed", 40, 6 },  // 37
    { "Buchholz-Worst", "Bh-W", "RC_Bhlz_Worst", 40, 6 },  // 38
    { "Koya", "Koy", "RC_Koya", 40, 5 },  // 39
    { "SB/Team", "SB/t", "RC_SBTM", 50, 6 },  // 40
    { "Buchholz sum", "BSum", "RC_BhlzSum", 40, 6 },  // 41
    { "Value", "Val", "RC_Value", 50, 7 },  // 42
    { "Prev value", "PVal", "RC_PVal", 50, 7 },  // 43
    { "Games", "Gms", "RC_Games", 30, 3 },  // 44
    { "White games", "WhG", "RC_WhGms", 30, 3 },  // 45
    { "Black games", "BlG", "RC_BlGms", 30, 3 },  // 46
    { "Color balance", "B", "RC_ColBal", 25, 2 },  // 47
    { "Curr col streak", "S", "RC_ColStr", 25, 2 },  // 48
    { "Wins", "W", "RC_Wins", 30, 3 },  // 49
    { "Draws", "D", "RC_Draws", 30, 3 },  // 50
    { "Losses", "L", "RC_Losses", 30, 3 },  // 51
    { "W-L", "W-L", "RC_W_L", 30, 3 },  // 52
    { "Adjourned", "Adj", "RC_Adj", 30, 3 },  // 53
    { "Abs no msg", "ANM", "RC_ANM", 30, 3 },  // 54
    { "Abs with msg", "AWM", "RC_AWM", 30, 3 },  // 55
    { "Abs for club", "ACl", "RC_AFC", 30, 3 },  // 56
    { "AbsClub/other day", "ACD", "RC_AFCOD", 30, 3 },  // 57
    { "Pairing alloc bye", "PAB", "RC_Bye", 30, 3 },  // 58
    { "Ext", "#Ext", "RC_Ext", 30, 3 },  // 59
    { "Other", "Oth", "RC_Other", 30, 3 },  // 60
    { "Ext points", "Epts", "RC_ExtPts", 40, 5 },  // 61
    { "Results", "Results", "RC_Res", 25, 2 },  // 62
    { "Game list", "Game list", "RC_GameList", 60, 5 },  // 63
    { "Criteria", "Crits", "RC_Criteria", 30, -8 },  // 64
    { "Rating", "Rtg", "RC_Rtg", 40, 5 },  // 65
    { "TPR", "TPR", "RC_TPR", 40, 5 },  // 66
    { "Start rating", "SRtg", "RC_SRtg", 40, 5 },  // 67
    { "Init rating", "IRtg", "RC_IRtg", 40, 5 },  // 68
    { "Alt rating", "ARtg", "RC_AltRtg", 40, 5 },  // 69
    { "Average oppon rating", "AvgOR", "RC_AOR", 40, 5 },  // 70
    { "Average oppon TPR", "AOTPR", "RC_AOTPR", 40, 5 },  // 71
    { "Rated games", "RGms", "RC_RtdGms", 40, 4 },  // 72
    { "K-factor", "K", "RC_KFact", 40, 3 },  // 73
    { "Rating increase", "RtInc", "RC_RtgInc", 40, 5 },  // 74
    { "TPR-Rating", "T-R", "RC_TPR_Rtg", 40, 5 },  // 75
    { "W", "W", "RC_W", 40, 5 },  // 76
    { "We", "We", "RC_We", 40, 5 },  // 77
    { "W-We", "W-We", "RC_W_We", 40, 5 },  // 78
    { "Pool", "Pl", "RC_Pool", 30, 3 },  // 79
    { "Floats", "Fl", "RC_Floats", 30, 3 },  // 80
    { "Random", "Rnd", "RC_Rnd", 30, 3 },  // 81
    { "Correction", "Corr", "RC_Corr", 50, 6 },  // 82
    { "None", "", "RC_None", 10, 1 },  // 83
    { "ID", "ID", "RC_ID", 70, -8 },  // 84
    { "Player number", "Nr", "RC_PlNr", 30, 3 },  // 85
    { "Pairing number", "PNr", "RC_PairNr", 30, 3 },  // 86
    { "Category", "Cat", "RC_Cat", 30, -3 },  // 87
    { "Team", "Team", "RC_Team", 80, -8 },  // 88
    { "Country", "Ctry", "RC_Country", 80, -8 },  // 89
    { "Federation", "Fed", "RC_Fed", 40, -3 },  // 90
    { "Gender", "Gndr", "RC_Gender", 50, -6 },  // 91
    { "Title", "Title", "RC_Title", 50, -5 },  // 92
    { "Sortname", "Sortname", "RC_Sortnm", 100, -20 },  // 93
};

// PLC: name, header, class code, screen width, report width
constexpr ColumnRow kPlayerListColumns[] = {
    { "Number", "Nr.", "PLC_Idx", 30, 3 },  // 0
    { "Name", "Name", "PLC_Name", 130, -20 },  // 1
    { "ID", "ID", "PLC_ID", 50, -8 },  // 2
    { "Gender", "Gender", "PLC_Gender", 50, -8 },  // 3
    { "Title", "Title", "PLC_Title", 50, -6 },  // 4
    { "Team", "Team", "PLC_Team", 50, -15 },  // 5
    { "Category", "Category", "PLC_Cat", 50, -10 },  // 6
    { "Date of birth", "Born", "PLC_Birth", 70, 10 },  // 7
    { "Country", "Country", "PLC_Ctry", 60, -12 },  // 8
    { "Federation", "Fed", "PLC_Fed", 40, -3 },  // 9
    { "City", "City", "PLC_City", 60, -12 },  // 10
    { "E-mail", "E-mail", "PLC_Email", 90, -20 },  // 11
    { "Phone number", "Phone", "PLC_Phone", 60, -12 },  // 12
    { "Pairing number", "PNr", "PLC_PairNr", 30, 3 },  // 13
    { "Start rating", "Rating", "PLC_SRtg", 50, 6 },  // 14
    { "Rated games", "Rgms", "PLC_RtgGms", 40, 4 },  // 15
    { "Init rating", "Initrtg", "PLC_IRtg", 50, 6 },  // 16
    { "Alt rating", "Altrtg", "PLC_AltRtg", 50, 6 },  // 17
    { "K factor", "K", "PLC_KFactr", 40, 4 },  // 18
    { "Correction", "Corr", "PLC_Corr", 40, 4 },  // 19
    { "Status", "Status", "PLC_Stat", 70, -10 },  // 20
};

// PLT: name, header, class code, screen width, report width
constexpr ColumnRow kPlayerCardColumns[] = {
    { "Name", "Name", "PLT_Name", 120, -20 },  // 0
    { "Number", "Nr", "PLT_Idx", 30, 3 },  // 1
    { "Pairing number", "PNr", "PLT_PairNr", 30, 3 },  // 2
    { "Player ID", "ID", "PLT_Id", 50, -8 },  // 3
    { "Title", "Ttl", "PLT_Title", 30, -3 },  // 4
    { "Categories", "Cat", "PLT_Cat", 30, -3 },  // 5
    { "Team", "Tm", "PLT_Team", 30, -3 },  // 6
    { "Ranking", "Rank", "PLT_Rank", 30, 3 },  // 7
    { "Score", "Scr", "PLT_Scr", 50, 6 },  // 8
    { "Accell. score", "AScr", "PLT_ACC", 50, 6 },  // 9
    { "Minor for", "For", "PLT_For", 40, 6 },  // 10
    { "Minor against", "Aga", "PLT_Aga", 40, 6 },  // 11
    { "Value rank", "VRnk", "PLT_Valuerank", 30, 3 },  // 12
    { "Start rating", "SRtg", "PLT_SRtg", 40, 4 },  // 13
    { "Actual rating", "Rtg", "PLT_ARTG", 40, 4 },  // 14
    { "TPR", "TPR", "PLT_TPR", 40, 4 },  // 15
    { "Balance", "B", "PLT_BAL", 30, 2 },  // 16
    { "Recent", "R", "PLT_REC", 30, 2 },  // 17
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

static_assert(std::size(kRankColumns) == RANK_COLUMN_COUNT);
static_assert(std::size(kPlayerListColumns) == PLAYER_LIST_COLUMN_COUNT);
static_assert(std::size(kPlayerCardColumns) == PLAYER_CARD_COLUMN_COUNT);
static_assert(std::size(kGameDetailColumns) == GAME_DETAIL_COLUMN_COUNT);
static_assert(std::size(kCriterionNames) == CRITERION_COUNT);

template <std::size_t N>
void fillFamily(const ColumnRow (&rows)[N], std::vector<std::string>& txt, std::vector<std::string>& abbr,
    std::vector<std::string>& code, std::vector<int>& width, std::vector<int>& repwidth)
{
    txt.assign(N, std::string());
    abbr.assign(N, std::string());
    code.assign(N, std::string());
    width.assign(N, 0);
    repwidth.assign(N, 0);
    for (std::size_t i = 0; i < N; ++i) {
        txt[i] = rows[i].name;
        abbr[i] = rows[i].header;
        code[i] = rows[i].code;
        width[i] = rows[i].width;
        repwidth[i] = rows[i].repwidth;
    }
}

} // namespace

void fillColumnTables()
{
    TXT_CRIT.assign(std::begin(kCriterionNames), std::end(kCriterionNames));
    fillFamily(kRankColumns, TXT_RCOL, ABBR_RCOL, CODE_RCOL, WIDTH_RCOL, REPWIDTH_RCOL);
    fillFamily(kPlayerListColumns, TXT_PLC, ABBR_PLC, CODE_PLC, WIDTH_PLC, REPWIDTH_PLC);
    fillFamily(kPlayerCardColumns, TXT_PLT, ABBR_PLT, CODE_PLT, WIDTH_PLT, REPWIDTH_PLT);
    fillFamily(kGameDetailColumns, TXT_GD, ABBR_GD, CODE_GD, WIDTH_GD, REPWIDTH_GD);
    TXT_PCFLEX = { "None", "Buchholz", "Sonneborn Berger", "Buchholz base", "Floats" };
    ABBR_PCFLEX = { "", "Bhlz", "SB", "BB", "Flt" };
    TXT_FLOATS = { "Floats" };
    TXT_MINGAMESTYPE = { "Absolute", "Pct of rounds", "Pct of best show" };
}
