#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

// The catalogue of user-visible texts: every message, question, list header,
// report title, symbol and file-dialog filter that the program shows, each
// with its English default. Code never shows a message literal of its own; it
// reads the current catalogue text (txt) and formats it when the text holds
// placeholders (formatText). A language or custom-text file replaces texts by
// their text number (setTextByNumber).
//
// The catalogue is one process-wide store used from the GUI thread only. It
// holds its English defaults from the first access on, so no text is ever
// read empty by accident; loadDefaultTexts puts every default back.

// Symbolic names of the catalogue texts, in the order in which their defaults
// are set (grouped by subject). TXT_COUNT is the number of texts.
// clang-format off
enum TextId : int {
    // Names of the five user-defined absence kinds
    TXT_OTHER1_LBL, TXT_OTHER2_LBL, TXT_OTHER3_LBL, TXT_OTHER4_LBL, TXT_OTHER5_LBL,
    // Short mark of the round-robin result grid for a result that is adjourned, finished or resumed
    TXT_ADJ,
    // The two names of the Ladder/Keizer pairing system (by its score formula), and the first part of the pairing
    // progress caption (empty unless a language file sets it)
    TXT_KEIZER, TXT_LADDER, TXT_PAIRING_CAPTION,
    // About window, category and period selectors, printing of forms, the don't-warn-again question, update
    // intervals, confirmation
    TXT_CONFIG_FILE, TXT_ALL_CATEGORIES, TXT_ALL_PERIODS, TXT_FORM_NO_SPACE, TXT_ADJUST_QUESTION, TXT_N_DAYS,
    TXT_AT_EVERY_STARTUP, TXT_ARE_YOU_SURE,
    // FIDE-mode check, external-engine check and pairing-system rules: headings, buttons and one line per rule
    TXT_FIDE_CHECK_HEAD, TXT_FIDE_CHECK_FIX, TXT_FIDE_AUTOFIX_FAILED, TXT_FIDE_REPORT_ALL_GAMES,
    TXT_FIDE_REPORT_FORFEITS, TXT_FIDE_RATING_ITERATION, TXT_FIDE_AGG_EXPECTANCY, TXT_FIDE_SWISS_VARIANT,
    TXT_FIDE_SWISS_ALGORITHM, TXT_FIDE_TOO_MANY_ROUNDS, TXT_FIDE_PAIRSYS_NOT_APPROVED, TXT_FIDE_USE_BERGER,
    TXT_FIDE_AUTOFIX_BTN, TXT_FIDE_SWITCH_OFF_BTN, TXT_FIDE_CANT_FIX_ALL, TXT_FIDE_MAX_SAME_PAIRINGS,
    TXT_FIDE_POSITION_DIFFERENCE, TXT_FIDE_MAX_COLOR_DIFFERENCE, TXT_FIDE_MAX_SAME_COLOR, TXT_FIDE_NO_PAB_FOR_TOP,
    TXT_FIDE_COLOR_ON_WHITE_PERC, TXT_FIDE_ADJUST_COLOR_ON_FORFEIT, TXT_FIDE_IGNORE_MILD_COLOR_PREFS,
    TXT_FIDE_PAB_CHOICE, TXT_FIDE_COUNT_FORFEIT_AS_PLAY, TXT_FIDE_IGNORE_FLOATS, TXT_FIDE_IGNORE_COLOR_PREFS,
    TXT_FIDE_ALLOW_BACKTRACKING, TXT_FIDE_ALLOW_UNPAIRABLE_BACKTRACKING, TXT_FIDE_ALLOW_ADDITIONAL_FLOATERS,
    TXT_FIDE_ALLOW_REFLOATING, TXT_FIDE_SCORE_FORMULA, TXT_FIDE_SORT_ON_PLAYER_NUMBER, TXT_FIDE_PAB_FORFEIT_WINS,
    TXT_FIDE_PAB_FORFEIT_DRAWS, TXT_FIDE_PAB_FORFEIT_LOSSES, TXT_FIDE_PAB_SCORING_ABSENCES,
    TXT_FIDE_PAB_NOT_SCORING_ABSENCES, TXT_FIDE_COLOR_SELECT_TIE, TXT_FIDE_COLOR_SELECT_TIE_COLOR,
    TXT_FIDE_PICK_STRONGER_PREF, TXT_FIDE_PREFERRED_PLAYER, TXT_FIDE_VALUE_DRAW_OR_LOSS,
    TXT_FIDE_VALUE_WIN_DRAW_LOSS, TXT_FIDE_VALUE_ADJOURNED, TXT_FIDE_VALUE_PRESENCE, TXT_FIDE_SCORE_PATTERN,
    TXT_FIDE_ABS_WITH_MSG_ADJUSTMENT, TXT_FIDE_DELAY_ROUNDS, TXT_FIDE_IGNORE_ABSENT_ROUNDS,
    TXT_FIDE_STOP_OUT_OF_GAMES, TXT_FIDE_PICK_ON_STRENGTH, TXT_FIDE_PAIR_ON_PERIOD, TXT_FIDE_ABSENCES_AS_DOWNFLOAT,
    TXT_FIDE_OPT_SCORE_DIFF_FLOATERS, TXT_FIDE_OPT_SCORE_DIFF_MERGED, TXT_FIDE_MIN_HETERO_LOSS_MERGED,
    TXT_FIDE_ALWAYS_COLOR_BALANCE, TXT_FIDE_IGNORE_FLOATS_MERGED, TXT_FIDE_ACCEPT_RELAX_LSG,
    TXT_FIDE_RESUME_ADJOURNED, TXT_FIDE_ADJUST_COLOR_ON_ADJOURNED, TXT_FIDE_ACCELERATION_APPROVAL,
    TXT_FIDE_ORDER_NOT_SUPPORTED, TXT_FIDE_MINOR_SCORES, TXT_FIDE_MCMAHON_NOT_ALLOWED,
    TXT_FIDE_INVALID_DEFAULT_ABSENCE, TXT_FIDE_INVALID_ABSENCE, TXT_FIDE_INVALID_DEFAULT_STATUS,
    TXT_FIDE_NONZERO_CORRECTION, TXT_RR_ROUNDS_EQUAL_PLAYS, TXT_EXT_ENGINE_HEAD, TXT_EXT_ENGINE_MCMAHON,
    TXT_EXT_ENGINE_BBP_FORFEIT_SCORES, TXT_COMP_WARNINGS_HEAD, TXT_PAIRSYS_NO_MCMAHON, TXT_PAIRSYS_NO_ACCELERATION,
    TXT_EXT_ENGINE_TOO_MANY_ROUNDS,
    // About window: credits line and three free lines (empty unless a language file sets them)
    TXT_ABOUT_CREDITS, TXT_ABOUT_LINE1, TXT_ABOUT_LINE2, TXT_ABOUT_LINE3,
    // Questions and notices while editing
    TXT_ADD_ABSENCES_NEW_PLAYER, TXT_CONVERT_OPPONENTS_ABSENCE, TXT_ASK_NEW_COMPETITION, TXT_ABSENCE_LBL,
    TXT_DOES_NOT_EXIST, TXT_NO_LONGER_EXISTS, TXT_ASK_DELETE_NAMED, TXT_SAVE_BEFORE_NEW, TXT_SAVE_BEFORE_OPEN,
    TXT_NOT_LAST_ROUND_GENERATE, TXT_ASK_DELETE_GAME, TXT_ROUND_ALREADY_GENERATED, TXT_ASK_DELETE_ABSENCE,
    TXT_ASK_DELETE_ROUND, TXT_ASK_DELETE_ALL_ROUNDS, TXT_ASK_DELETE_GROUP, TXT_EMAIL_NOT_CONFIGURED,
    TXT_ASK_REMOVE_FREE_GAMES, TXT_ALREADY_PRESENT, TXT_PLAIN, TXT_ASK_SAVE_NAMED, TXT_PLAYED_GAMES_TO_ABSENCES,
    TXT_PLAYED_GAMES_SURE, TXT_ASK_RESET_ROUND, TXT_CATEGORY_SYMBOL_UNIQUE, TXT_NOT_LAST_ROUND_NO_REGENERATE,
    TXT_ASK_REVIEW_PAIRING_NUMBERS,
    // Checks of a competition's rounds
    TXT_BAD_ROUND_NUMBER, TXT_CHK_GAME_NO_RESULT, TXT_CHK_APPEARS_NOT_ENOUGH, TXT_CHK_GAME_ADJOURNED,
    TXT_CHK_APPEARS_TOO_OFTEN, TXT_CHK_TOO_MANY_BYES, TXT_CHK_ERRORS_FOUND, TXT_CHK_TOTAL_ERRORS,
    TXT_CHK_NO_RESULT_IN_GAME, TXT_CHK_NO_REASON_IN_ABSENCE, TXT_RATING_REPORT_ERRORS,
    // Reading files and starting outside programs
    TXT_NOT_OVRANDO_FILE, TXT_INCOMPATIBLE_VERSION, TXT_INCORRECT_FILE_TYPE, TXT_XML_ERROR, TXT_NOT_FOUND,
    TXT_DATAVERSION_DIFFERENT, TXT_JAVA_NO_RESULTS, TXT_OLDER_VERSION_FILE, TXT_NEWER_VERSION_FILE,
    TXT_NO_READ_PERMISSION, TXT_CANNOT_READ_FILE, TXT_FILE_DAMAGED, TXT_TOO_MANY_GROUPS,
    TXT_TOO_MANY_PLAYERS, TXT_TOO_MANY_ROUNDS, TXT_TOO_MANY_ROUND_ENTRIES, TXT_TOO_MANY_BOARDS,
    TXT_TOO_MANY_MEMBERS,
    // Master-data lists and their deletion
    TXT_ASK_DELETE_VENUE, TXT_ASK_PURGE_VENUES, TXT_ONLY_PARAMETERS_SAVED, TXT_ASK_DELETE_EXTOPP,
    TXT_ASK_PURGE_EXTOPPS, TXT_ASK_SHUFFLE_PLAYERS, TXT_GROUP_SORT_ON_RATING, TXT_EXTOPP_IN_USE, TXT_ASK_SWAP_RESULT,
    TXT_ASK_PURGE_TITLES, TXT_ASK_PURGE_PERIODS, TXT_ASK_DELETE_TITLE, TXT_TITLE_IN_USE, TXT_ASK_DELETE_PERIOD,
    TXT_ASK_DELETE_KFACT_RULE, TXT_ASK_DELETE_CATEGORY, TXT_ASK_PURGE_CATEGORIES, TXT_PERIOD_IN_USE,
    TXT_CATEGORY_IN_USE, TXT_ASK_DELETE_TEAM, TXT_ASK_PURGE_TEAMS, TXT_NO_ERRORS_FOUND, TXT_TEAM_IN_USE,
    TXT_VENUE_IN_USE, TXT_RANK_ORDER_IN_USE, TXT_ASK_DELETE_MCMAHON_RULE, TXT_RANK_LAYOUT_IN_USE,
    // Calculation limits and lists of special results
    TXT_LIST_ROUND_GAME, TXT_TOTAL_ADJOURNED, TXT_PAIRING_FAILED, TXT_FORMULA_ERROR, TXT_VALUE_ITERATION_LIMIT,
    TXT_RATING_ITERATION_LIMIT, TXT_LIMIT_MAX_CHANGE, TXT_MINOR_SCORES_MISMATCH, TXT_ADJOURNED_GAMES,
    TXT_TPR_ITERATION_LIMIT, TXT_NEED_GROUP_FOR_PLAYERS, TXT_NEED_GROUP_FOR_ROUNDS, TXT_NEED_ROUND_FOR_ABSENCES,
    TXT_NEED_ROUND_FOR_GAMES, TXT_LIMIT_MAX_DIFFERENCE, TXT_UNRATED_GAMES, TXT_TOTAL_UNRATED, TXT_NOT_SUBMITTED,
    TXT_TOTAL_NOT_SUBMITTED, TXT_GAMES_CHANGED, TXT_ACCELERATION_INTERNAL_ERROR,
    // Leaving, restoring defaults, pairing failures and open competitions
    TXT_SAVE_BEFORE_EXIT, TXT_ASK_EXIT, TXT_ASK_RESTORE_DEFAULTS, TXT_PAIRSYS_NOT_IMPLEMENTED,
    TXT_SWISS_VARIANT_NOT_IMPLEMENTED, TXT_CANCELLED_BY_USER, TXT_NO_VALID_PAIRING, TXT_NO_PAIRING_POOL_SIZE,
    TXT_ALREADY_OPEN_RELOAD, TXT_NO_SPACE_FOR_COMPETITION,
    // Lists, imports, mail, printing and other prompts
    TXT_ALL_ROUNDS, TXT_COMPLETE_ROUNDS, TXT_NO, TXT_NUMBER_OF_PLAYERS, TXT_ASK_RATING_ADDITION,
    TXT_KEIZER_WEAKEST_WITH_COLOR, TXT_TOTAL_NOT_COMPLETED, TXT_NOT_COMPLETED_GAMES, TXT_NUMBER_OF_COPIES,
    TXT_OLD_PAIRING_ALGORITHM, TXT_FILE_DOES_NOT_EXIST, TXT_NO_GROUP_SELECTED, TXT_PLAYERS_IMPORTED,
    TXT_NO_VALID_DATAFILE, TXT_CANNOT_CREATE_DIRECTORY, TXT_EMAIL_NOT_SENT, TXT_ASK_COPY_SCORES_TO_VALUES,
    TXT_ASK_IMPORT_PLAYER, TXT_NO_BARCODES_MINOR, TXT_CONTINUE_ANYWAY, TXT_PAGE_N, TXT_NO_SIMULATION_MINOR,
    TXT_LINES_NOT_MATCHED, TXT_PROCESS_READY, TXT_SIGNATURE, TXT_SIGNATURE_BOTH, TXT_FORM_WHITE_SIDE,
    TXT_FORM_BLACK_SIDE, TXT_ASK_IMPORT_ALL_OR_SELECTED,
    // The printed pairing card
    TXT_CARD_NAME, TXT_CARD_NR, TXT_CARD_FEDERATION, TXT_CARD_RATING, TXT_CARD_ROUND, TXT_CARD_OPPONENT,
    TXT_CARD_TABLE, TXT_CARD_COLOR, TXT_CARD_BALANCE, TXT_CARD_RESULT, TXT_CARD_TOTAL_SCORE, TXT_CARD_FLOAT,
    TXT_CARD_BUCHHOLZ, TXT_CARD_SB,
    // Pairing, external engines, FIDE-mode rules, round changes and downloads
    TXT_ODD_PLAYERS_PICK_BYE, TXT_TOO_MANY_PABS, TXT_NO_GROUP_HAS_BEEN_SELECTED, TXT_NO_ROUND_HAS_BEEN_SELECTED,
    TXT_TRF_ONLY_SELECTED_GROUP,
    TXT_TRF_OTHER_GROUPS_NOT_SAVED, TXT_GAMEID, TXT_NO_JAVA_EXE, TXT_DIALOG_OPEN_CANT_OPEN, TXT_TAKEBACK_LIMIT,
    TXT_GAMETYPE_SYMBOL_UNIQUE, TXT_GAMETYPE_IN_USE, TXT_ASK_PURGE_GAMETYPES, TXT_ASK_DELETE_GAMETYPE,
    TXT_BARCODE_CHART_NORMAL, TXT_BARCODE_CHART_TEAM, TXT_PAIRING_TIMEOUT, TXT_CANNOT_VERIFY_PAIRING,
    TXT_CANNOT_CREATE_PAIRING, TXT_ENGINE_TIMEOUT, TXT_ENGINE_CANNOT_START, TXT_ENGINE_EXCEPTION,
    TXT_FIDE_REASON_NOT_ALLOWED, TXT_FIDE_RESULT_NOT_ALLOWED, TXT_FIDE_NO_DELETE_PLAYER,
    TXT_FIDE_REASON_NOT_RECOMMENDED, TXT_ASK_ADVANCED_SETTINGS, TXT_NEED_EXPERT_MODE, TXT_ENGINE_USE_NATIVE,
    TXT_KO_ONLY_BYES, TXT_KO_RESULT_NOT_PERMITTED, TXT_KO_PLAYER_TWICE, TXT_KO_CANT_REDUCE, TXT_BBP_NOT_FOUND,
    TXT_NO_RESULTS_FOUND, TXT_FIDE_NO_PLAYER_LIST_CHANGE, TXT_FIDE_NO_ROUND_ORDER_CHANGE, TXT_ASK_DELETE_ACCEL_RULE,
    TXT_PREVIOUS_ROUNDS_INCOMPLETE, TXT_ASK_PAIR_BEYOND_ROUNDS, TXT_PAB_NOT_COMPATIBLE_ENGINE, TXT_JAVA_SEARCH_HINT,
    TXT_FIDE_ENABLE_ROUNDS_PAIRED, TXT_FIDE_ENABLE_PLAYERS_MOVED, TXT_SCORES_FIXED_AFTER_ROUND, TXT_BAKU_NEEDS_GROUP,
    TXT_BAKU_ROUNDS_DIFFER, TXT_DOWNLOADING, TXT_CONVERTING, TXT_EXTRACTING, TXT_APPLYING_SETTINGS, TXT_FILLING_LIST,
    TXT_DETERMINING_ENCODING, TXT_READING_FILE, TXT_EXTRACT_ERROR, TXT_DOWNLOAD_ERROR,
    TXT_FIDE_REMOVE_LATEST_ROUND_ONLY, TXT_BYE_ALREADY_ASSIGNED, TXT_TOO_MANY_PAIRING_BYES,
    TXT_ROUNDS_LESS_THAN_PRESENT, TXT_ROUNDS_WILL_EXCEED, TXT_ASK_IMPORT_TRF, TXT_WILL_DISABLE_FIDE,
    TXT_FIDE_CANNOT_REENABLE, TXT_FIDE_NOT_AVAILABLE_FOR, TXT_CORRECTION_NOT_ALLOWED, TXT_EXT_ENGINE_RESET_SCORES,
    TXT_FIDE_NO_RESET_EARLIER_ROUND, TXT_FIDE_NO_CHANGE_EARLIER_PAIRING, TXT_ASK_CLEAR_RESULTS,
    TXT_CHANGE_EARLIER_PAIRING_WARNING, TXT_FIDE_SETTING_LOCKED, TXT_FIDE_NO_ROUND_ROBIN,
    TXT_ASK_CHANGE_ROUNDS_PAIRED, TXT_ASK_CHANGE_ROUNDS_RISK, TXT_SIMILAR_PLAYER_PRESENT, TXT_FIXED_PLAYER_ABSENT,
    TXT_ENGINE_EXIT_CODE, TXT_ENGINE_PAIRINGS_EMPTY, TXT_ENGINE_PAIRINGS_BAD, TXT_ENGINE_NOT_A_NUMBER,
    TXT_ENGINE_PAIRINGS_SHORT, TXT_ENGINE_NUMBER_OUT_OF_RANGE, TXT_ENGINE_PLAYER_UNAVAILABLE, TXT_ENGINE_PLAYER_TWICE,
    TXT_ENGINE_STALE_PAIRINGS, TXT_ENGINE_LOOKED_FOR, TXT_ENGINE_IN_PATH,
    TXT_ENGINE_SETTING_ROW, TXT_ENGINE_EXPERT_MODE, TXT_ENGINE_FIDE_ONLY, TXT_ENGINE_FIDE_OFF_THEN_NATIVE,
    // TRF import
    TXT_TRF_BAD_ROUNDS, TXT_TRF_DATES_BEYOND, TXT_TRF_RANK_FAR, TXT_TRF_RANK_TWICE, TXT_TRF_ENTRIES_BEYOND, TXT_TRF_ROUNDS_MOVED, TXT_TRF_OPP_FAR, TXT_TRF_OWN_OPP, TXT_TRF_NO_OPP_HERE, TXT_TRF_ALREADY_PAIRED, TXT_TRF_MEMBER_FAR, TXT_TRF_ACCEL_MISSING, TXT_TRF_PROHIB_MISSING, TXT_TRF_PROHIB_TOO_MANY, TXT_TRF_ONE_SIDED, TXT_TRF_SUMMARY, TXT_TRF_REFUSED, TXT_TRF_MORE_REFUSED,
    // Pairing: the round-robin games of absent players, Amsterdam round settings that cannot be used
    TXT_ROBIN_ABSENT_FORFEITS, TXT_ROBIN_ABSENT_GAME, TXT_ROBIN_ABSENT_SIDE, TXT_AMST_POOL_SIZE_UNUSABLE,
    TXT_AMST_MEETINGS_UNUSABLE,
    // Group statistics, rating details and player history
    TXT_STAT_GROUP, TXT_STAT_GAMES_PLAYED, TXT_STAT_WHITE_WINS, TXT_STAT_DRAWS, TXT_STAT_BLACK_WINS,
    TXT_STAT_OTHER_RESULTS, TXT_STAT_TOTAL_ABSENCES, TXT_STAT_ABSENT_WITHOUT_MSG, TXT_STAT_ABSENT_WITH_MSG,
    TXT_STAT_ABSENT_FOR_CLUB, TXT_STAT_ABSENT_CLUB_OTHER_DAY, TXT_STAT_PABS, TXT_STAT_OTHER_ABSENCES,
    TXT_STAT_PLAY_RATE, TXT_STAT_TITLE, TXT_STAT_AVG_START_RATING, TXT_STAT_AVG_CURRENT_RATING,
    TXT_STAT_STDDEV_START_RATING, TXT_STAT_STDDEV_CURRENT_RATING, TXT_RD_PLAYER, TXT_RD_INITIAL_RATING,
    TXT_RD_RATED_GAMES, TXT_RD_AVG_OPP_RATING, TXT_RD_EXPECTED_SCORE, TXT_RD_REALIZED_SCORE, TXT_RD_TPR_CALC,
    TXT_RD_ACTUAL_RATING_CALC, TXT_RD_ACTUAL_RATING_TPR, TXT_RD_TITLE, TXT_RD_INFINITE, TXT_RD_TPR_CALC_INF,
    TXT_RD_TPR_LINEAR, TXT_RD_TPR, TXT_RD_ACTUAL_RATING, TXT_HIST_VALUE, TXT_HIST_TOTAL, TXT_HIST_CORRECTION,
    TXT_ELAB_WHITE, TXT_ELAB_BLACK, TXT_ELAB_WIN, TXT_ELAB_DRAW, TXT_ELAB_LOSS,
    // Default names of new records, report titles and table headers
    TXT_ELAB_WITH, TXT_DFLT_COMPETITION_NAME, TXT_DFLT_LAYOUT, TXT_DFLT_ORDER, TXT_DFLT_FINAL_ROUND, TXT_DFLT_PERIOD,
    TXT_DFLT_CATEGORY, TXT_DFLT_ROUND, TXT_DFLT_EXTOPP, TXT_DFLT_GROUP, TXT_DFLT_PLAYER, TXT_DFLT_TEAM,
    TXT_DFLT_TITLE, TXT_DFLT_INDIVIDUAL, TXT_DFLT_VENUE, TXT_DFLT_GAMETYPE, TXT_REP_GAMES, TXT_REP_ABSENCES,
    TXT_REP_POOL, TXT_REP_RANKING, TXT_REP_FORM_GAME, TXT_REP_RANKING_PERIOD, TXT_REP_CATEGORY_RANKING,
    TXT_REP_BERGER_NR, TXT_REP_BERGER_PLAYER, TXT_REP_BERGER_TOTAL, TXT_REP_BERGER_POS, TXT_REP_BERGER_ROUND,
    TXT_REP_GAME_FILE, TXT_REP_COLOR_CHART, TXT_REP_CROSSTABLE, TXT_REP_PROGRESS, TXT_REP_EXPECTANCY_PLAYER,
    TXT_REP_EXPECTANCY_ROUND, TXT_REP_PAIRING_TABLE, TXT_REP_RESULT_TABLE, TXT_REP_POOL_TITLE, TXT_REP_SWISS,
    TXT_REP_SCOREGROUP,
    // Symbols and short codes of tables, text reports and the game file
    TXT_SYM_WIN, TXT_SYM_LOSS, TXT_SYM_DRAW, TXT_SYM_NO_RESULT, TXT_SYM_FORFEIT_WIN, TXT_SYM_FORFEIT_DRAW,
    TXT_SYM_FORFEIT_LOSS, TXT_SYM_NOT_PLAYED, TXT_SYM_WHITE, TXT_SYM_BLACK, TXT_COLHIST_NONE, TXT_COLPREF_NONE,
    TXT_COLPREF_EMPTY, TXT_COLPREF_NEUTRAL, TXT_FLOAT_DOWN, TXT_FLOAT_UP, TXT_ARROW_DOWN, TXT_ARROW_UP,
    TXT_COLPREF_DIAGONAL, TXT_COLPREF_UNKNOWN, TXT_GF_ABS_NO_MSG, TXT_GF_ABS_WITH_MSG, TXT_GF_ABS_CLUB,
    TXT_GF_ABS_CLUB_OTHER_DAY, TXT_GF_PAB, TXT_GF_NO_MEMBER, TXT_GF_OTHER, TXT_GF_FORFEIT_WIN, TXT_GF_FORFEIT_DRAW,
    TXT_GF_FORFEIT_LOSS, TXT_GF_EXTERN, TXT_GF_WIN, TXT_GF_DRAW, TXT_GF_LOSS, TXT_CARD_RD, TXT_CARD_RES,
    TXT_CARD_COL, TXT_SFX_FREE, TXT_SFX_ABS0, TXT_SFX_ABS_HALF, TXT_SFX_ABS1,
    // Abnormal end and fatal errors
    TXT_ABNORMAL_END, TXT_FATAL_ERROR, TXT_CONTACT_SUPPORT,
    // Warnings collected while writing federation result reports
    TXT_WARN_NO_WHITE, TXT_WARN_NO_BLACK, TXT_WARN_INVALID_RESULT, TXT_WARN_PLAYER_NO_NAME,
    TXT_WARN_POSSIBLE_REJECTION, TXT_WARN_TOTAL, TXT_WARN_NO_BIRTHDAY, TXT_WARN_NO_PLAYER_ID,
    TXT_WARN_NO_INITIAL_RATING, TXT_WARN_TITLE, TXT_WARN_FIX_BRACES, TXT_WARN_NO_EVENT_NAME, TXT_WARN_NO_EVENT_ID,
    TXT_WARN_NO_CITY, TXT_WARN_FORMAT_LOSES_SETTINGS, TXT_WARN_NO_FEDERATION, TXT_WARN_NO_COUNTRY,
    TXT_WARN_RANGE_UNSUPPORTED, TXT_WARN_ID_OR_BIRTHDATE, TXT_WARN_ID_ZERO_IF_UNKNOWN, TXT_WARN_GAME_NOT_UNIQUE,
    TXT_WARN_GROUP_ROUNDS_DIFFER, TXT_WARN_GROUP_ROUND_DATE_DIFFERS, TXT_WARN_TRF_FIELD_CUT,
    TXT_WARN_NAME_NOT_ENCODED, TXT_WARN_LETTERS_NOT_ENCODED,
    // Base names of report files (also used in the XML dump)
    TXT_RNAME_GAMES, TXT_RNAME_RANKING, TXT_RNAME_RATINGS, TXT_RNAME_SCORES, TXT_RNAME_PLAYERS,
    TXT_RNAME_AVAILABLE_PLAYERS, TXT_RNAME_HISTORY, TXT_RNAME_GROUP_HISTORY, TXT_RNAME_PLAYER_HISTORY,
    TXT_RNAME_ALL_ROUNDS, TXT_RNAME_COMPETITION_HISTORY, TXT_RNAME_GAME_FILE, TXT_RNAME_COLOR_CHART,
    TXT_RNAME_ROUND_EXPECTANCY, TXT_RNAME_EXPECTANCY, TXT_RNAME_BERGER, TXT_RNAME_CROSSTABLE, TXT_RNAME_PROGRESS,
    TXT_RNAME_STATISTICS, TXT_RNAME_SWISS, TXT_RNAME_POOLS, TXT_RNAME_AGG_RANKING, TXT_RNAME_PGN_TEMPLATE,
    TXT_RNAME_FIDE, TXT_RNAME_FMJD, TXT_RNAME_RATING_DATA, TXT_RNAME_AUSTRIA, TXT_RNAME_BELGIUM,
    TXT_RNAME_CZECH_REPUBLIC, TXT_RNAME_ENGLAND, TXT_RNAME_GERMANY, TXT_RNAME_ITALY, TXT_RNAME_NETHERLANDS,
    TXT_RNAME_SLOVENIA, TXT_RNAME_SPAIN, TXT_RNAME_MAIL,
    // Transfers and web site
    TXT_FTP_ERROR, TXT_SFTP_ERROR, TXT_WEBSITE_NOT_PUBLISHED, TXT_PASSWORD_FOR,
    // Report documents and the report window
    TXT_DOC_INTERNAL_ERRORS, TXT_UNTITLED,
    // Filters of the file dialogs, the joined filter of report files and those of the competition files' open and
    // save dialogs (pairs of a description and its patterns, joined with "|"; the copies of texts join them anew)
    TXT_FILTER_PGN, TXT_FILTER_PDN, TXT_FILTER_TEXT, TXT_FILTER_CSV, TXT_FILTER_TEXT_CSV, TXT_FILTER_SEPARATED,
    TXT_FILTER_HTML, TXT_FILTER_EXCEL, TXT_FILTER_XML, TXT_FILTER_JSON, TXT_FILTER_PHP, TXT_FILTER_OVD,
    TXT_FILTER_OVDZ, TXT_FILTER_OTPL, TXT_FILTER_OTPLZ, TXT_FILTER_OAB, TXT_FILTER_OBK, TXT_FILTER_TRF,
    TXT_FILTER_TRFX, TXT_FILTER_ZIP, TXT_FILTER_ALL, TXT_FILTER_SETTINGS, TXT_REPORT_FILTER,
    TXT_OPEN_COMP_FILTER, TXT_SAVE_COMP_FILTER,
    // Result characters of the federation result reports, read by position (blanks and dots belong to the texts)
    TXT_XMLREP_COLOR, SYM_ABSREASON, TXT_XMLREP_BOARDRES, TXT_TRFX_SEX, TXT_TRFX_COLOR, TXT_TRFX_ABSRES,
    TXT_TRFX_ABSRES_U, TXT_TRFX_ABSRES_U_UNRATED, TXT_TRFX_ABSRES2, TXT_TRFX_BOARDRES, TXT_TRFX_BOARDRES_UNRATED,
    TXT_TRFX_BOARDRES2, TXT_TRFX_BOARDRES3, TXT_CZDE_COLOR, TXT_CZDE_ABSRES, TXT_CZDE_BOARDRES, TXT_IT_COLOR,
    TXT_IT_ABSRES, TXT_IT_BOARDRES, TXT_AT_ABSRES, TXT_AT_BOARDRES, TXT_BE_ABSRES, TXT_BE_BOARDRES, TXT_ES_SEX,
    // Hints of the PGN identifier of a game (empty unless a language file sets them)
    TXT_PGNID_HINT_TAGGED, TXT_PGNID_HINT_PLAIN,
    TXT_COUNT
};
// clang-format on

// One catalogue entry as compiled into the program.
struct DefaultText
{
    TextId id;
    const char* name; // the symbolic name, spelled as in TextId
    int number; // text number in language files; 0 when the text has none
    const char* english; // English default; nullptr for the derived report-file filter
    bool padded; // a replacement by number is stored left-justified in five characters
};

// The compiled-in entry of a text (for an id out of range, an entry with an
// empty default and number 0).
const DefaultText& defaultText(TextId id);

// The current text: the English default until a language file or setText
// replaced it. An id out of range gives an empty text. The reference stays
// valid for the whole run; its contents change when the text is replaced.
const std::string& txt(TextId id);

// Replaces one text (used for the result symbols that follow a competition's
// notations). An id out of range is ignored.
void setText(TextId id, const std::string& text);

// Gives every text its English default, in catalogue order: the five texts
// without a default (three free About lines, the two PGN identifier hints)
// become empty, and the report-file filter is joined anew from the defaults.
// Called first when the main window is created.
void loadDefaultTexts();

// Joins the current texts of the five report filters (text, HTML, CSV,
// separated text, Excel, in this order) with "|" into TXT_REPORT_FILTER; the
// position of a filter in the joined text is its document type. Replacing one
// of the five does not change the joined text until this runs again (after a
// language file the copies of texts join it anew, texts/copytexts.h).
void makeReportFilter();

// Language-file hook: replaces the text that has this text number and returns
// true; returns false, changing nothing, when no catalogue text has the number
// (0 and negative numbers never match). The text is stored as given, except
// that the game-file absence words (numbers 4821 to 4834) are stored
// left-justified and filled with blanks to five characters (a longer text is
// kept whole).
bool setTextByNumber(int number, const std::string& text);

// A run of consecutive catalogue texts read by position, like an array.
class TextArray
{
public:
    constexpr TextArray(TextId first, int count)
        : m_first(first)
        , m_count(count)
    {
    }
    // The current text at position i (from 0); empty when i is out of range.
    const std::string& operator[](int i) const;
    constexpr int size() const
    {
        return m_count;
    }

private:
    TextId m_first;
    int m_count;
};

// The ten result symbols: win, loss, draw, no result, forfeit win, forfeit
// draw, forfeit loss, not played, white, black ("1", "0", "½", "*", "+", "=",
// "-", ".", "w", "b").
inline constexpr TextArray SYM_RESULT { TXT_SYM_WIN, 10 };
// The four absence suffixes of the game file: free score, loss bye, draw bye,
// win bye (" free", " abs0", " abs½", " abs1").
inline constexpr TextArray SFX_ABS { TXT_SFX_FREE, 4 };

// One argument of formatText: an integer, a real number or a text. Texts are
// referred to, not copied, so the argument lives only within the call.
class FormatArg
{
public:
    enum class Kind
    {
        Int,
        Real,
        Text
    };
    FormatArg(int v);
    FormatArg(long v);
    FormatArg(long long v);
    FormatArg(unsigned v);
    FormatArg(unsigned long v);
    FormatArg(unsigned long long v);
    FormatArg(double v);
    FormatArg(const char* v);
    FormatArg(const std::string& v);
    FormatArg(std::string_view v);

    Kind kind;
    long long i = 0;
    double r = 0;
    std::string_view s;
};

// Fills the placeholders of a catalogue text with the arguments, in order.
// A placeholder is "%" [flags "-", "+", " ", "0", "#"] [width] ["." precision]
// and one of d i u x X s f F e E g G; "%%" is a percent sign. Texts come from
// language files, so nothing here trusts them: an argument of the wrong kind
// is converted to what the placeholder asks (a text given to %d is inserted
// as it is, a number given to %s as its decimal text, a real given to %d is
// rounded), a placeholder without an argument gives nothing, extra arguments
// are ignored, an unknown conversion is copied as it stands, and width and
// precision are limited to 1000. Widths and the precision of %s count
// characters (code points), not bytes. Real numbers use the program's decimal
// separator.
std::string formatTextArgs(std::string_view fmt, std::initializer_list<FormatArg> args);

template <typename... Args> std::string formatText(std::string_view fmt, const Args&... args)
{
    return formatTextArgs(fmt, { FormatArg(args)... });
}

// As formatTextArgs, but appends the text to out, for a line put together
// piece by piece.
void appendFormatTextArgs(std::string& out, std::string_view fmt, std::initializer_list<FormatArg> args);

template <typename... Args> void appendFormatText(std::string& out, std::string_view fmt, const Args&... args)
{
    appendFormatTextArgs(out, fmt, { FormatArg(args)... });
}

// Texts from language files are patterns the program formats; a translation
// whose placeholders are not the English text's would take the program's
// arguments in the wrong order or as the wrong kind. These tests use the
// placeholder rules of formatTextArgs.
//
// The placeholders of fmt that take an argument ("%%" and unknown directives
// such as "%q" take none).
int placeholderCount(std::string_view fmt);
// Whether translated has the placeholders of english: the same conversion
// letters in the same order, "%%" counted where it stands; flags, width and
// precision may differ ("%-5d" matches "%d"), and so may the text around
// them. Unknown directives are ignored on both sides.
bool samePlaceholders(std::string_view translated, std::string_view english);

// formatText with a translated pattern that may not fit: the English pattern
// is formatted instead when the translation's placeholders differ.
template <typename... Args>
std::string formatChecked(std::string_view translated, std::string_view english, const Args&... args)
{
    return formatTextArgs(samePlaceholders(translated, english) ? translated : english, { FormatArg(args)... });
}
