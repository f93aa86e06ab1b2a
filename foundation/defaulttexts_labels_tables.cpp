/*
 * Builds at compile time the constant table of English defaults for the texts from TXT_STAT_GROUP
 * up to the end of TextId, and hands it out through one pointer. An entry's position carries
 * meaning: the entry of an id stands at index id minus TXT_STAT_GROUP, so table and enum have to
 * be changed together. Two compile-time checks hold them to that, one for the order and one for
 * the number of entries. The table itself is never written to; replaced texts live in the
 * catalogue store, which can therefore go back to these defaults at any time.
 */
#include "foundation/defaulttexts.h"

#include <cstddef>
#include <iterator>

// Labels, report titles, default names, symbols, report-file names, filters
// and result characters: the second part of the catalogue.
// Transcribed texts: "\n" is a line break; the two texts that show a
// backslash and an n hold "\\n". Leading and trailing blanks belong to the
// texts.

// clang-format off
#define T(id, number, english) DefaultText { id, #id, number, english, false }
// Entry whose replacement from a language file is brought to five characters; used for the
// game-file absence words, numbers 4821 to 4834. The flag concerns replacements only, so the
// defaults here have to be five characters wide as typed, with their blanks in front: "  win" is
// two blanks and three letters. A replacement "win" for number 4832 is filled on the right instead
// and stored as "win  ", while a word longer than five characters is kept whole. As in the other
// two macros, #id turns the enumerator into the name string, so the two spellings cannot drift
// apart.
#define P(id, number, english) DefaultText { id, #id, number, english, true }
// Entry of a text that is derived from other texts. Its english is nullptr, so code that reads the
// field has to test it before making a std::string from it. Number 0 keeps a language file from
// replacing the text directly. It still takes its place in the table, or the entries after it
// would move up by one. TXT_REPORT_FILTER is the one user: makeReportFilter gives it its value,
// which with the defaults begins "Text files|*.txt|HTML files|*.html|CSV files|*.csv" and goes on
// with the separated text and Excel filters.
#define D(id) DefaultText { id, #id, 0, nullptr, false }
// clang-format on

namespace {

// clang-format off
constexpr DefaultText kTexts[] = {
    // Group statistics, rating details and player history
    T(TXT_STAT_GROUP, 4300, "Group"),
    T(TXT_STAT_GAMES_PLAYED, 4301, "Total games played"),
    T(TXT_STAT_WHITE_WINS, 4302, "White wins"),
    T(TXT_STAT_DRAWS, 4303, "Draws"),
    T(TXT_STAT_BLACK_WINS, 4304, "Black wins"),
    T(TXT_STAT_OTHER_RESULTS, 4305, "Other results"),
    T(TXT_STAT_TOTAL_ABSENCES, 4310, "Total absences"),
    T(TXT_STAT_ABSENT_WITHOUT_MSG, 4311, "Absent without msg"),
    T(TXT_STAT_ABSENT_WITH_MSG, 4312, "Absent with msg"),
    T(TXT_STAT_ABSENT_FOR_CLUB, 4313, "Absent for club"),
    T(TXT_STAT_ABSENT_CLUB_OTHER_DAY, 4314, "Absent for club other day"),
    T(TXT_STAT_PABS, 4315, "Pairing alloc byes"),
    T(TXT_STAT_OTHER_ABSENCES, 4316, "Other absences"),
    T(TXT_STAT_PLAY_RATE, 4320, "Play rate"),
    T(TXT_STAT_TITLE, 4330, "Statistics"),
    T(TXT_STAT_AVG_START_RATING, 4340, "Average start rating"),
    T(TXT_STAT_AVG_CURRENT_RATING, 4341, "Average current rating"),
    T(TXT_STAT_STDDEV_START_RATING, 4342, "Stddev start rating"),
    T(TXT_STAT_STDDEV_CURRENT_RATING, 4343, "Stddev current rating"),
    T(TXT_RD_PLAYER, 4400, "Player: %s"),
    T(TXT_RD_INITIAL_RATING, 4401, "Initial rating: %d"),
    T(TXT_RD_RATED_GAMES, 4402, "Rated games: %d"),
    T(TXT_RD_AVG_OPP_RATING, 4403, "Average opponent rating: %.1f"),
    T(TXT_RD_EXPECTED_SCORE, 4404, "Expected score: %.2f (=%.1f%%)"),
    T(TXT_RD_REALIZED_SCORE, 4405, "Realized score: %.2f (=%.1f%%)"),
    T(TXT_RD_TPR_CALC, 4407, "TPR: %s (=%.1f%s%.1f)"),
    T(TXT_RD_ACTUAL_RATING_CALC, 4408, "Actual rating: %d (=%d+%.1f*(%.2f-%.2f))"),
    T(TXT_RD_ACTUAL_RATING_TPR, 4409, "Actual rating: %d (=TPR)"),
    T(TXT_RD_TITLE, 4410, "Rating data for %s"),
    T(TXT_RD_INFINITE, 4411, "inf"),
    T(TXT_RD_TPR_CALC_INF, 4412, "TPR: %s%s (=%.1f%s%s)"),
    T(TXT_RD_TPR_LINEAR, 4413, "TPR: %s (=%d+800(%.2f-%.2f)/%d)"),
    T(TXT_RD_TPR, 4414, "TPR: %d"),
    T(TXT_RD_ACTUAL_RATING, 4415, "Actual rating: %d"),
    T(TXT_HIST_VALUE, 4500, "value"),
    T(TXT_HIST_TOTAL, 4501, "Total"),
    T(TXT_HIST_CORRECTION, 4502, "Correction"),
    T(TXT_ELAB_WHITE, 4510, "White"),
    T(TXT_ELAB_BLACK, 4511, "Black"),
    T(TXT_ELAB_WIN, 4512, "Win"),
    T(TXT_ELAB_DRAW, 4513, "Draw"),
    T(TXT_ELAB_LOSS, 4514, "Loss"),

    // Default names of new records, report titles and table headers
    T(TXT_ELAB_WITH, 4515, "%s with %s"),
    T(TXT_DFLT_COMPETITION_NAME, 4601, "Competition name"),
    T(TXT_DFLT_LAYOUT, 4602, "Lay-out %d"),
    T(TXT_DFLT_ORDER, 4603, "Order %d"),
    T(TXT_DFLT_FINAL_ROUND, 4612, "Final round"),
    T(TXT_DFLT_PERIOD, 4620, "Period %d"),
    T(TXT_DFLT_CATEGORY, 4621, "Category %d"),
    T(TXT_DFLT_ROUND, 4622, "Round %d"),
    T(TXT_DFLT_EXTOPP, 4623, "Extern opponent %d"),
    T(TXT_DFLT_GROUP, 4624, "Group %d"),
    T(TXT_DFLT_PLAYER, 4625, "Player %d"),
    T(TXT_DFLT_TEAM, 4626, "Team %d"),
    T(TXT_DFLT_TITLE, 4627, "Title %d"),
    T(TXT_DFLT_INDIVIDUAL, 4628, "Individual %d"),
    T(TXT_DFLT_VENUE, 4629, "Venue %d"),
    T(TXT_DFLT_GAMETYPE, 4630, "Game type %d"),
    T(TXT_REP_GAMES, 4700, "Games in %s - %s."),
    T(TXT_REP_ABSENCES, 4701, "Absences"),
    T(TXT_REP_POOL, 4702, "Pool %s"),
    T(TXT_REP_RANKING, 4710, "Ranking after %s - %s - %s."),
    T(TXT_REP_FORM_GAME, 4711, "%s - %s - Game %d"),
    T(TXT_REP_RANKING_PERIOD, 4712, "Ranking after %s - %s - %s [%s]."),
    T(TXT_REP_CATEGORY_RANKING, 4713, "Category %s after %s - %s - %s."),
    T(TXT_REP_BERGER_NR, 4720, "Nr."),
    T(TXT_REP_BERGER_PLAYER, 4721, "Player"),
    T(TXT_REP_BERGER_TOTAL, 4722, "tot"),
    T(TXT_REP_BERGER_POS, 4723, "pos"),
    T(TXT_REP_BERGER_ROUND, 4724, "Round %d"),
    T(TXT_REP_GAME_FILE, 4730, "Game file after %s - %s."),
    T(TXT_REP_COLOR_CHART, 4740, "Color chart for %s - %s."),
    T(TXT_REP_CROSSTABLE, 4750, "Crosstable after %s - %s."),
    T(TXT_REP_PROGRESS, 4755, "Progress table after %s %s."),
    T(TXT_REP_EXPECTANCY_PLAYER, 4760, "Expectancy by player after %s %s."),
    T(TXT_REP_EXPECTANCY_ROUND, 4761, "Expectancy by round after %s %s."),
    T(TXT_REP_PAIRING_TABLE, 4771, "Pairing table."),
    T(TXT_REP_RESULT_TABLE, 4772, "Result table."),
    T(TXT_REP_POOL_TITLE, 4773, "Pool %s."),
    T(TXT_REP_SWISS, 4774, "Swiss report"),
    T(TXT_REP_SCOREGROUP, 4775, "Scoregroup %-3d %6.2f"),

    // Symbols and short codes of tables, text reports and the game file
    T(TXT_SYM_WIN, 4801, "1"),
    T(TXT_SYM_LOSS, 4802, "0"),
    T(TXT_SYM_DRAW, 4803, "½"),
    T(TXT_SYM_NO_RESULT, 4804, "*"),
    T(TXT_SYM_FORFEIT_WIN, 4806, "+"),
    T(TXT_SYM_FORFEIT_DRAW, 4807, "="),
    T(TXT_SYM_FORFEIT_LOSS, 4808, "-"),
    T(TXT_SYM_NOT_PLAYED, 4809, "."),
    T(TXT_SYM_WHITE, 4811, "w"),
    T(TXT_SYM_BLACK, 4812, "b"),
    T(TXT_COLHIST_NONE, 4820, "-"),
    T(TXT_COLPREF_NONE, 4813, "-"),
    T(TXT_COLPREF_EMPTY, 4814, "."),
    T(TXT_COLPREF_NEUTRAL, 4815, "-"),
    T(TXT_FLOAT_DOWN, 4816, "d"),
    T(TXT_FLOAT_UP, 4817, "u"),
    T(TXT_ARROW_DOWN, 4840, "↓"),
    T(TXT_ARROW_UP, 4839, "↑"),
    T(TXT_COLPREF_DIAGONAL, 4818, "×"),
    T(TXT_COLPREF_UNKNOWN, 4819, "?"),
    P(TXT_GF_ABS_NO_MSG, 4821, "anmsg"),
    P(TXT_GF_ABS_WITH_MSG, 4822, " amsg"),
    P(TXT_GF_ABS_CLUB, 4823, "aclub"),
    P(TXT_GF_ABS_CLUB_OTHER_DAY, 4824, "aclod"),
    P(TXT_GF_PAB, 4825, "  pab"),
    P(TXT_GF_NO_MEMBER, 4826, "nomem"),
    P(TXT_GF_OTHER, 4827, "other"),
    P(TXT_GF_FORFEIT_WIN, 4828, " reg1"),
    P(TXT_GF_FORFEIT_DRAW, 4829, "regdr"),
    P(TXT_GF_FORFEIT_LOSS, 4830, " reg0"),
    P(TXT_GF_EXTERN, 4831, "  ext"),
    P(TXT_GF_WIN, 4832, "  win"),
    P(TXT_GF_DRAW, 4833, " draw"),
    P(TXT_GF_LOSS, 4834, " loss"),
    T(TXT_CARD_RD, 4835, "Rd"),
    T(TXT_CARD_RES, 4836, "Res"),
    T(TXT_CARD_COL, 4837, "Col"),
    T(TXT_SFX_FREE, 4838, " free"),
    T(TXT_SFX_ABS0, 4841, " abs0"),
    T(TXT_SFX_ABS_HALF, 4842, " abs½"),
    T(TXT_SFX_ABS1, 4843, " abs1"),

    // Abnormal end and fatal errors
    T(TXT_ABNORMAL_END, 5020, "The last time Ovrando did not terminate normally. If it has crashed during the pairing process you can consider to load an automatic backup file, that was saved just before starting the pairing process. Otherwise if you lost data consider renaming a backup file to a Ovrando file, and reload this file."),
    T(TXT_FATAL_ERROR, 5021, "A fatal software error occured"),
    T(TXT_CONTACT_SUPPORT, 5022, "Please contact Talvik Software"),

    // Warnings collected while writing federation result reports
    T(TXT_WARN_NO_WHITE, 7102, "No white player in game."),
    T(TXT_WARN_NO_BLACK, 7103, "No black player in game."),
    T(TXT_WARN_INVALID_RESULT, 7104, "Game %s-%s has no or invalid result."),
    T(TXT_WARN_PLAYER_NO_NAME, 7105, "Player without a name."),
    T(TXT_WARN_POSSIBLE_REJECTION, 7100, "There are possible problems in the report that may cause the report being rejected."),
    T(TXT_WARN_TOTAL, 7101, "Total %d warning(s)."),
    T(TXT_WARN_NO_BIRTHDAY, 7107, "Player %s has no or an unreliable birthday."),
    T(TXT_WARN_NO_PLAYER_ID, 7108, "Player %s has no player ID."),
    T(TXT_WARN_NO_INITIAL_RATING, 7109, "Player %s has no initial rating."),
    T(TXT_WARN_TITLE, 7110, "Warning(s)!"),
    T(TXT_WARN_FIX_BRACES, 7111, "This report cannot be fully generated. Please fix values between { and } manually."),
    T(TXT_WARN_NO_EVENT_NAME, 7112, "The eventname is missing but mandatory."),
    T(TXT_WARN_NO_EVENT_ID, 7116, "The event ID is missing but mandatory."),
    T(TXT_WARN_NO_CITY, 7113, "The city name is missing but mandatory."),
    T(TXT_WARN_FORMAT_LOSES_SETTINGS, 7121, "Saving in this format causes loss of settings"),
    T(TXT_WARN_NO_FEDERATION, 7114, "The federation is missing but mandatory."),
    T(TXT_WARN_NO_COUNTRY, 7118, "The country is missing but mandatory."),
    T(TXT_WARN_RANGE_UNSUPPORTED, 7120, "This report is not officially supported for competition range. Please doublecheck the result or report group by group."),
    T(TXT_WARN_ID_OR_BIRTHDATE, 7115, "Player %s must have either an ID or a valid date of birth."),
    T(TXT_WARN_ID_ZERO_IF_UNKNOWN, 7117, "Player %s must have ID '0' if ID is unknown."),
    T(TXT_WARN_GAME_NOT_UNIQUE, 7119, "Player %s has not a unique game in round %d. Results may be missing."),
    T(TXT_WARN_GROUP_ROUNDS_DIFFER, 7122, "Group %d has a different number of rounds than the first group"),
    T(TXT_WARN_GROUP_ROUND_DATE_DIFFERS, 7123, "Group %d round %d has a different date than the same round in the first group"),
    T(TXT_WARN_TRF_FIELD_CUT, 0, "Player %s: the %s \"%s\" is longer than its %d characters and was cut."),
    T(TXT_WARN_NAME_NOT_ENCODED, 0, "Player %s: the encoding %s cannot hold the name, which is written \"%s\". To keep it, choose UTF-8 for \"Result report/TRF:\" in the preferences (Encoding)."),
    T(TXT_WARN_LETTERS_NOT_ENCODED, 0, "%s: the encoding %s cannot hold %s, written as %s. To keep the letters, choose UTF-8 for \"%s\" in the preferences (Encoding)."),

    // Base names of report files (also used in the XML dump)
    T(TXT_RNAME_GAMES, 5200, "Games"),
    T(TXT_RNAME_RANKING, 5201, "Ranking"),
    T(TXT_RNAME_RATINGS, 5202, "Ratings"),
    T(TXT_RNAME_SCORES, 5203, "Scores"),
    T(TXT_RNAME_PLAYERS, 5204, "Players"),
    T(TXT_RNAME_AVAILABLE_PLAYERS, 5223, "AvailablePlayers"),
    T(TXT_RNAME_HISTORY, 5205, "History"),
    T(TXT_RNAME_GROUP_HISTORY, 5206, "GroupHistory"),
    T(TXT_RNAME_PLAYER_HISTORY, 5207, "PlayerHistory"),
    T(TXT_RNAME_ALL_ROUNDS, 5221, "AllRounds"),
    T(TXT_RNAME_COMPETITION_HISTORY, 5208, "CompetitionHistory"),
    T(TXT_RNAME_GAME_FILE, 5209, "GameFile"),
    T(TXT_RNAME_COLOR_CHART, 5210, "ColorChart"),
    T(TXT_RNAME_ROUND_EXPECTANCY, 5211, "RoundExpectancy"),
    T(TXT_RNAME_EXPECTANCY, 5212, "Expectancy"),
    T(TXT_RNAME_BERGER, 5213, "Berger"),
    T(TXT_RNAME_CROSSTABLE, 5214, "Crosstable"),
    T(TXT_RNAME_PROGRESS, 5215, "Progress"),
    T(TXT_RNAME_STATISTICS, 5216, "Statistics"),
    T(TXT_RNAME_SWISS, 5220, "Swiss"),
    T(TXT_RNAME_POOLS, 5222, "Pools"),
    T(TXT_RNAME_AGG_RANKING, 5219, "AggregatedRanking"),
    T(TXT_RNAME_PGN_TEMPLATE, 5217, "PGNTemplate"),
    T(TXT_RNAME_FIDE, 5300, "FIDE"),
    T(TXT_RNAME_FMJD, 5311, "FMJD"),
    T(TXT_RNAME_RATING_DATA, 5301, "RatingData"),
    T(TXT_RNAME_AUSTRIA, 5302, "Austria"),
    T(TXT_RNAME_BELGIUM, 5303, "Belgium"),
    T(TXT_RNAME_CZECH_REPUBLIC, 5304, "CzechRepublic"),
    T(TXT_RNAME_ENGLAND, 5305, "England"),
    T(TXT_RNAME_GERMANY, 5306, "Germany"),
    T(TXT_RNAME_ITALY, 5307, "Italy"),
    T(TXT_RNAME_NETHERLANDS, 5308, "Netherlands"),
    T(TXT_RNAME_SLOVENIA, 5309, "Slovenia"),
    T(TXT_RNAME_SPAIN, 5310, "Spain"),
    T(TXT_RNAME_MAIL, 5218, "mail"),

    // Transfers and web site
    T(TXT_FTP_ERROR, 6755, "An FTP error occured. The FTP client responded:\n%s"),
    T(TXT_SFTP_ERROR, 6757, "An SFTP error occured. The SFTP client responded:\n%s"),
    T(TXT_WEBSITE_NOT_PUBLISHED, 6756, "Your website may not or not completely be published."),
    T(TXT_PASSWORD_FOR, 6751, "Password for %s:"),

    // Report documents
    T(TXT_DOC_INTERNAL_ERRORS, 0, "%d internal error(s) during document generation"),
    T(TXT_UNTITLED, 0, "Untitled"),

    // Filters of the file dialogs, and the joined filter of report files
    T(TXT_FILTER_PGN, 4936, "PGN Files|*.pgn"),
    T(TXT_FILTER_PDN, 4935, "PDN Files|*.pdn"),
    T(TXT_FILTER_TEXT, 4917, "Text files|*.txt"),
    T(TXT_FILTER_CSV, 4919, "CSV files|*.csv"),
    T(TXT_FILTER_TEXT_CSV, 4938, "Text files|*.csv;*.txt"),
    T(TXT_FILTER_SEPARATED, 4934, "Separated text files|*.txt"),
    T(TXT_FILTER_HTML, 4932, "HTML files|*.html"),
    T(TXT_FILTER_EXCEL, 4933, "Excel files|*.xlsx"),
    T(TXT_FILTER_XML, 4913, "XML files|*.xml"),
    T(TXT_FILTER_JSON, 4921, "JSON files|*.json"),
    T(TXT_FILTER_PHP, 4922, "PHP files|*.php"),
    T(TXT_FILTER_OVD, 4926, "Ovrando files|*.ovd"),
    T(TXT_FILTER_OVDZ, 4927, "Compressed Ovrando files|*.ovdz"),
    T(TXT_FILTER_OTPL, 4928, "Ovrando templates|*.otpl"),
    T(TXT_FILTER_OTPLZ, 4929, "Compressed Ovrando templates|*.otplz"),
    T(TXT_FILTER_OAB, 4930, "Ovrando automatic backups|*.oab"),
    T(TXT_FILTER_OBK, 4931, "Ovrando backups|*.obk"),
    T(TXT_FILTER_TRF, 4920, "TRF files|*.trf"),
    T(TXT_FILTER_TRFX, 4925, "TRFX files|*.trfx"),
    T(TXT_FILTER_ZIP, 4937, "ZIP files|*.zip"),
    T(TXT_FILTER_ALL, 4923, "All files|*.*"),
    T(TXT_FILTER_SETTINGS, 4918, "Ovrando settings|*.set"),
    D(TXT_REPORT_FILTER),
    T(TXT_OPEN_COMP_FILTER, 0, "Ovrando files|*.ovd|Ovrando templates|*.otpl|Compressed Ovrando files|*.ovdz|"
                               "Compressed Ovrando templates|*.otplz|Ovrando backup files|*.obk|"
                               "Ovrando automatic backups|*.oab|TRF files|*.trf|TRFX files|*.trfx"),
    T(TXT_SAVE_COMP_FILTER, 0, "Ovrando files|*.ovd|Ovrando templates|*.otpl|Compressed Ovrando files|*.ovdz|"
                               "Compressed Ovrando templates|*.otplz|TRF files|*.trf|TRFX files|*.trfx"),

    // Result characters of the federation result reports, read by position (blanks and dots belong to the texts)
    T(TXT_XMLREP_COLOR, 0, "-wb"),
    T(SYM_ABSREASON, 0, ".....bb..........1=0==+=-....."),
    T(TXT_XMLREP_BOARDRES, 0, ".1=0+=-."),
    T(TXT_TRFX_SEX, 0, " wmptzo"),
    T(TXT_TRFX_COLOR, 0, "-wb"),
    T(TXT_TRFX_ABSRES, 0, ".....++..........1=0==+=-     "),
    T(TXT_TRFX_ABSRES_U, 0, ".....UU..........1=0==+=-     "),
    T(TXT_TRFX_ABSRES_U_UNRATED, 0, ".....UU..........WDLDD+=-     "),
    T(TXT_TRFX_ABSRES2, 0, ".....++..........1=0==+=-     "),
    T(TXT_TRFX_BOARDRES, 0, " 1=0+=- "),
    T(TXT_TRFX_BOARDRES_UNRATED, 0, " WDL+=- "),
    T(TXT_TRFX_BOARDRES2, 0, " 1=0+=- "),
    T(TXT_TRFX_BOARDRES3, 0, " 1=0+=- "),
    T(TXT_CZDE_COLOR, 0, ":WB"),
    T(TXT_CZDE_ABSRES, 0, ".................1R0RR+R-...  "),
    T(TXT_CZDE_BOARDRES, 0, ".1R0+R-."),
    T(TXT_IT_COLOR, 0, "-bn"),
    T(TXT_IT_ABSRES, 0, ".................13233132...  "),
    T(TXT_IT_BOARDRES, 0, ".132132."),
    T(TXT_AT_ABSRES, 0, ".................21011210...  "),
    T(TXT_AT_BOARDRES, 0, ".210210."),
    T(TXT_BE_ABSRES, 0, ".................15055150...  "),
    T(TXT_BE_BOARDRES, 0, ".150150."),
    T(TXT_ES_SEX, 0, " F PTC "),

    // Hints of the PGN identifier of a game and of a board: the identifier as
    // it is written into a PGN file, as a tag or as a comment escape
    T(TXT_PGNID_HINT_TAGGED, 902, "Written to PGN as the tag %s"),
    T(TXT_PGNID_HINT_PLAIN, 901, "Written to PGN in the move text as %s"),
};
// clang-format on

constexpr bool inCatalogueOrder()
{
    // Compares each entry's id with the one its index calls for: index 0 must hold TXT_STAT_GROUP,
    // index 1 TXT_STAT_GAMES_PLAYED, index 19 TXT_RD_PLAYER. This works because the enumerators
    // have no explicit values and so count up by one. A swapped or doubled entry, or one left out
    // in the middle, fails at the first index where the ids part. Text numbers play no role, as
    // they do not rise steadily: 4820 stands between 4812 and 4813. With too many entries the cast
    // goes past TXT_COUNT, which is still well defined because TextId has int as its fixed
    // underlying type.
    for (std::size_t k = 0; k < std::size(kTexts); ++k)
        if (kTexts[k].id != static_cast<TextId>(TXT_STAT_GROUP + static_cast<int>(k)))
            return false;
    // Reached when no index disagreed, which proves that the table matches the enum as far as the
    // table goes. It does not prove that the table is complete: one that stopped after TXT_ES_SEX
    // would also return true, because the loop is bounded by the table and not by TXT_COUNT. The
    // matching order also carries over to texts read as a run. SYM_RESULT starts at TXT_SYM_WIN,
    // so its position 2 is TXT_SYM_DRAW with the default "½", and position 3 of SFX_ABS is
    // TXT_SFX_ABS1 with " abs1".
    return true;
}
// Stops the build when an entry is out of place, since a lookup by position would otherwise give
// wrong texts without any error. Suppose a new enumerator went between TXT_HIST_TOTAL and
// TXT_HIST_CORRECTION without an entry here: the new id would read "Correction",
// TXT_HIST_CORRECTION would read "White", and so on to the end. A new text therefore needs its
// enumerator and its entry at the same place in both lists. Only ids are compared, so an English
// default or a text number typed into the wrong entry still compiles.
static_assert(inCatalogueOrder(), "entries must follow the order of TextId");
// Covers the end of the table, which the order check cannot see. TXT_COUNT comes directly after
// the last text, so the difference is the number of ids from TXT_STAT_GROUP to
// TXT_PGNID_HINT_PLAIN. If the entry of TXT_PGNID_HINT_PLAIN were missing, the remaining entries
// would still be in order, but the count would be one short and a lookup of that id would read
// past the array. New enumerators have to stay in front of TXT_COUNT for this to hold. The cast
// makes both sides unsigned, like std::size.
static_assert(static_cast<std::size_t>(TXT_COUNT - TXT_STAT_GROUP) == std::size(kTexts),
    "every TextId of the range needs an entry");

} // namespace

#undef T
#undef P
#undef D

// Read by defaulttexts.cpp, which knows where each part starts.
extern const DefaultText* const kLabelTexts;
// The extern declaration just above is needed: a const object at namespace scope has internal
// linkage by default, so without it this definition would be invisible to other source files and
// the link would fail. The array stays private to this file and is reached through this pointer
// alone. A pointer carries no length, so a reader has to take the bound from the enum, TXT_COUNT
// minus TXT_STAT_GROUP. Because the address of the array is a constant, the pointer is set before
// any run-time initialization, and static objects elsewhere can already read texts while they are
// being constructed.
const DefaultText* const kLabelTexts = kTexts;
