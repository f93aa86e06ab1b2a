#pragma once

#include "foundation/playercolumns.h"
#include "foundation/rankcolumns.h"
#include "foundation/rankcriteria.h"

#include <cstddef>
#include <cstdlib>
#include <string>
#include <vector>

// The column and criterion tables: for every column type of the standings
// (RCOL), the player list (PLC), the player card (PLT) and the game details
// (GD) five parallel tables indexed by the column type:
//   TXT_      display name in the layout dialogs (translated)
//   ABBR_     short header in lists, reports and web pages (translated)
//   CODE_     class attribute of the column's cells on web pages (fixed)
//   WIDTH_    screen width in pixels; 100 percent scale until
//             scaleColumnWidths (enumtables.h) rescales it once at start
//   REPWIDTH_ width in characters in text reports: |w| is the width, a
//             negative w means left-aligned, zero or positive right-aligned
// and the display names of the ranking criteria. All are filled by
// fillEnumNames (enumtables.h) and have exactly the lengths below
// (RANK_COLUMN_COUNT in rankcolumns.h, CRITERION_COUNT in rankcriteria.h).

inline constexpr int PLAYER_LIST_COLUMN_COUNT = 21;
inline constexpr int PLAYER_CARD_COLUMN_COUNT = 18;
inline constexpr int GAME_DETAIL_COLUMN_COUNT = 12;
inline constexpr int PCFLEX_COUNT = 5;

// Ranking criteria (rankcrit::RankingCriterion, rankcriteria.h); 0 is no
// criterion, its name empty.
extern std::vector<std::string> TXT_CRIT;

// Standings columns (rcol::RankColumn, rankcolumns.h).
extern std::vector<std::string> TXT_RCOL;
extern std::vector<std::string> ABBR_RCOL;
extern std::vector<std::string> CODE_RCOL;
extern std::vector<int> WIDTH_RCOL;
extern std::vector<int> REPWIDTH_RCOL;
// The width in characters of a standings column in a text report
// (|REPWIDTH_RCOL|); 0 for a column outside the table.
inline int rankColumnReportWidth(rcol::RankColumn col)
{
    const auto k = std::size_t(col);
    return k < REPWIDTH_RCOL.size() ? std::abs(REPWIDTH_RCOL[k]) : 0;
}

// Player-list columns (plc::PlayerListColumn, playercolumns.h).
extern std::vector<std::string> TXT_PLC;
extern std::vector<std::string> ABBR_PLC;
extern std::vector<std::string> CODE_PLC;
extern std::vector<int> WIDTH_PLC;
extern std::vector<int> REPWIDTH_PLC;

// Player-card columns (plt::PlayerCardColumn, playercolumns.h).
extern std::vector<std::string> TXT_PLT;
extern std::vector<std::string> ABBR_PLT;
extern std::vector<std::string> CODE_PLT;
extern std::vector<int> WIDTH_PLT;
extern std::vector<int> REPWIDTH_PLT;

// Game-detail columns (0 none to 11), chosen by the options gameData1 to gameData3.
extern std::vector<std::string> TXT_GD;
extern std::vector<std::string> ABBR_GD;
extern std::vector<std::string> CODE_GD;
extern std::vector<int> WIDTH_GD;
extern std::vector<int> REPWIDTH_GD;

// Flexible columns of pairing cards (options pcflex1 and pcflex2, 0 none to 4);
// after a language file is read their entries are copied from TXT_GD and the
// standings columns (the copies of texts, texts/copytexts.h).
extern std::vector<std::string> TXT_PCFLEX;
extern std::vector<std::string> ABBR_PCFLEX;

// The colour chart's own floats column: its header (one entry, translated)
// and report width.
extern std::vector<std::string> TXT_FLOATS;
inline constexpr int REPWIDTH_FLOATS = 6;

// Minimum-games rule of a rank layout (minimumGamesType 0 to 2).
extern std::vector<std::string> TXT_MINGAMESTYPE;

// Fills the tables above with their English entries and unscaled widths; one
// step of fillEnumNames, which is the routine to call.
void fillColumnTables();
