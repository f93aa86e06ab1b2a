#pragma once

#include <string>
#include <vector>

// Where a report goes (ReportDestination).
enum ReportDestination : int
{
    RD_PRINTER = 0,
    RD_FILE = 1,
    RD_MAIL = 2,
    RD_SCREEN = 3,
};

// What a report holds (ReportContentType 1 to 25; 0 none). The meaning of the
// integer values a caller passes with a content is listed beside it, in order.
enum ReportContentType : int
{
    RC_NONE = 0, // no report
    RC_GAMES = 1, // games of the selected round: include game info, include boards
    RC_GROUP_GAMES = 2, // games of every round of the group: as RC_GAMES
    RC_RANKING = 3, // rank layout index, category (-1 none), period (-1 none), ranking grouping
    RC_PLAYERS = 4, // include team members
    RC_HISTORY = 5, // kind (HistoryKind), include boards
    RC_SWISS = 6, // all
    RC_GAME_FILE = 7, // floats
    RC_COLOR_CHART = 8, // kind (0 due colours, 1 played colours), order
    RC_ROUND_EXPECTANCY = 9, // kind (1 rating, 2 score)
    RC_EXPECTANCY = 10, // kind
    RC_BERGER = 11, // schema kind (0 Amsterdam, 1 round robin, 2 empty schemas)
    RC_CROSSTABLE = 12, // order (1 player number, 2 name, 3 position)
    RC_PROGRESS = 13, // order, kind (1 score, 0 ranking)
    RC_STATISTICS = 14, // none
    RC_COMPETITION_FILE = 15, // none
    RC_RATING_REPORT = 16, // report type, range, first and last round, first and last date (day numbers), period,
                           // date-separator character code, name format, identifier choice
    RC_PGN = 17, // kind (PgnKind)
    RC_INDIVIDUAL_RATINGS = 18, // none
    RC_INDIVIDUAL_SCORES = 19, // none
    RC_AGG_RANKING = 20, // aggregation kind (1 by country, else by team)
    RC_ALL_ROUNDS = 21, // include boards
    RC_TEST_VERIFY = 22, // engine code
    RC_POOLS = 23, // none
    RC_MESSAGE = 24, // none: a mail message without a report
    RC_AVAILABLE_PLAYERS = 25, // none
};

inline constexpr int REPORT_CONTENT_COUNT = 25;

// What a history report (RC_HISTORY) covers. Another kind makes nothing but
// an empty document, named "History". The kind travels as the number of its
// name in the report's values (historyValues); the reporter reads it back
// once.
enum class HistoryKind : int
{
    HISTORY_PLAYER = 1, // the selected player
    HISTORY_GROUP = 3, // the selected group
    HISTORY_COMPETITION = 4,
};
using enum HistoryKind;

// What a PGN template (RC_PGN) covers. Another kind makes an empty file. It
// travels in the report's values as HistoryKind does (pgnValues).
enum class PgnKind : int
{
    PGN_ROUND = 2, // the selected round
    PGN_GROUP = 3, // the selected group
    PGN_COMPETITION = 4,
};
using enum PgnKind;

// The positions of the values passed with a content (the list above, in
// order). The values travel as a plain list of ints: the report window hands
// them back for the same report to another destination.
enum ReportValue : int
{
    RV_GAMES_INFO = 0, // RC_GAMES, RC_GROUP_GAMES
    RV_GAMES_BOARDS = 1,
    RV_RANKING_LAYOUT = 0, // RC_RANKING
    RV_RANKING_CATEGORY = 1,
    RV_RANKING_PERIOD = 2,
    RV_RANKING_GROUPING = 3,
    RV_PLAYERS_MEMBERS = 0, // RC_PLAYERS
    RV_HISTORY_KIND = 0, // RC_HISTORY
    RV_HISTORY_BOARDS = 1,
    RV_SWISS_ALL = 0, // RC_SWISS
    RV_GAME_FILE_FLOATS = 0, // RC_GAME_FILE
    RV_COLOR_CHART_KIND = 0, // RC_COLOR_CHART
    RV_COLOR_CHART_ORDER = 1,
    RV_EXPECTANCY_KIND = 0, // RC_ROUND_EXPECTANCY, RC_EXPECTANCY
    RV_BERGER_KIND = 0, // RC_BERGER
    RV_CROSSTABLE_ORDER = 0, // RC_CROSSTABLE
    RV_PROGRESS_ORDER = 0, // RC_PROGRESS
    RV_PROGRESS_KIND = 1,
    RV_RATING_FORMAT = 0, // RC_RATING_REPORT: the report type
    RV_RATING_RANGE = 1,
    RV_RATING_FIRST_ROUND = 2,
    RV_RATING_LAST_ROUND = 3,
    RV_RATING_FIRST_DATE = 4, // a whole day number
    RV_RATING_LAST_DATE = 5,
    RV_RATING_PERIOD = 6,
    RV_RATING_DATE_SEPARATOR = 7, // a character code
    RV_RATING_NAME_FORMAT = 8,
    RV_RATING_IDENTIFIER = 9,
    RV_PGN_KIND = 0, // RC_PGN
    RV_AGG_RANKING_KIND = 0, // RC_AGG_RANKING
    RV_ALL_ROUNDS_BOARDS = 0, // RC_ALL_ROUNDS
    RV_TEST_VERIFY_ENGINE = 0, // RC_TEST_VERIFY
};

// The values of a history report (RC_HISTORY) and of a PGN file (RC_PGN).
inline std::vector<int> historyValues(HistoryKind kind, bool inclBoards)
{
    return { int(kind), inclBoards ? 1 : 0 };
}
inline std::vector<int> pgnValues(PgnKind kind)
{
    return { int(kind) };
}

// The three-letter key of a content type ("GMS" for 1 ... "APL" for 25), as
// report batches store it; "UNK" for any other number.
const std::string& reportContentKey(int contentType);
// The number of values a caller passes with the content (0 for an unknown
// content).
int reportContentValueCount(int contentType);
// The fixed-format contents (15 the competition file, 16 a rating report, 17
// PGN, 24 a message) are written in their own formats; every other content
// is written in the document type the user picks.
bool isFixedFormatContent(int contentType);
