/*
 * Checks the catalogue of program texts and the functions that fill in their placeholders. A text
 * is found by its TextId, while a language file addresses it by number: setTextByNumber replaces
 * the current text, txt reads it, defaultText describes the built-in entry and loadDefaultTexts
 * puts the defaults back. The report filter is a stored join of five other texts, so it changes
 * when it is joined again and not when its parts do. formatText fills a pattern and copes with
 * arguments that do not fit, and formatChecked first compares a translated pattern with the
 * English one to choose between them.
 */
#include "foundation/defaulttexts.h"
#include "foundation/numformat.h"
#include "tests/foundation/testapp.h"

#include <climits>
#include <cstdio>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

// The catalogue is process-wide: every test starts and ends with the
// defaults, which the owner loads at the start and at the end.
class DefaultTextsTest : public AppTest
{
protected:
    // Copies the current texts in TextId order. They are held by value, so a snapshot taken before
    // a change can be compared with one taken after it.
    static std::vector<std::string> snapshot()
    {
        std::vector<std::string> all;
        for (int k = 0; k < TXT_COUNT; ++k)
            all.push_back(txt(static_cast<TextId>(k)));
        return all;
    }
};

// The expected join: labels and file patterns alternate, separated by bars. It also stands in for
// the default of TXT_REPORT_FILTER, whose catalogue entry has a null English text.
const char* const kEnglishReportFilter
    = "Text files|*.txt|HTML files|*.html|CSV files|*.csv|Separated text files|*.txt|Excel files|*.xlsx";

// One catalogue entry as it must be. Number 0 marks a text that has no number and so cannot be
// reached through setTextByNumber.
struct Expected
{
    TextId id;
    int number;
    const char* text;
};

// Texts other code compares or parses by value, and the first, a middle and
// the last text of each subject group, with their text numbers.
const Expected kExpected[] = {
    { TXT_OTHER1_LBL, 3206, "Other 1" },
    { TXT_OTHER5_LBL, 3224, "Other 5" },
    { TXT_KEIZER, 166, "Keizer" },
    { TXT_LADDER, 167, "Ladder" },
    { TXT_CONFIG_FILE, 21, "Configuration file: %s" },
    { TXT_N_DAYS, 8016, "%d days" },
    { TXT_ARE_YOU_SURE, 4905, "Are you sure?" },
    { TXT_FIDE_CHECK_HEAD, 5050, "You try to run a FIDE compliant tournament, but your settings are not accordingly:" },
    { TXT_FIDE_PICK_STRONGER_PREF, 0, "Pick color on stronger preference must be false" },
    { TXT_FIDE_ORDER_NOT_SUPPORTED, 5121,
        "Main or pairing order not supported by Ovrando in FIDE mode\nUse score group crits=1 and 'score' as first "
        "criterion" },
    { TXT_EXT_ENGINE_TOO_MANY_ROUNDS, 5120,
        "With an external engine you can't have more rounds than \nspecified in the group dialog." },
    { TXT_ADD_ABSENCES_NEW_PLAYER, 4000, "Add absences for player\nto existing rounds?" },
    { TXT_ASK_SAVE_NAMED, 4023, "Save \"%s\"?" },
    { TXT_ASK_REVIEW_PAIRING_NUMBERS, 4029, "Would you like to review the pairing numbers before pairing?" },
    { TXT_CHK_GAME_NO_RESULT, 4031, "Round %d: game %s-%s has no result." },
    { TXT_RATING_REPORT_ERRORS, 4040, "The rating report has possible errors.\nSend it anyway?" },
    { TXT_NOT_OVRANDO_FILE, 4041, "Could not read file\nIt is not a Ovrando file" },
    { TXT_INCOMPATIBLE_VERSION, 4042, "Could not read file\nIncompatible version" },
    { TXT_INCORRECT_FILE_TYPE, 4043, "Could not read file\nIt is an incorrect file type" },
    { TXT_XML_ERROR, 4044, "XML error" },
    { TXT_OLDER_VERSION_FILE, 4048, "This file was created with an older Ovrando version.\nCheck the settings" },
    { TXT_NEWER_VERSION_FILE, 4049, "This file was created with a newer Ovrando version.\nCheck the settings" },
    { TXT_ASK_DELETE_VENUE, 4050, "Do you really want to delete\nthis venue?" },
    { TXT_RANK_LAYOUT_IN_USE, 4077, "This ranking layout is in use." },
    { TXT_LIMIT_MAX_CHANGE, 4084, "Round %d limit %d max change %.3f." },
    { TXT_GAMES_CHANGED, 4099, "%d game(s) changed" },
    { TXT_SAVE_BEFORE_EXIT, 4100, "Not all changes were saved!\nSave before exit?" },
    { TXT_ASK_EXIT, 4101, "Exit program?" },
    { TXT_KEIZER_WEAKEST_WITH_COLOR, 4115, "Keizer with \"Weakest with Color\" PAB has not been implemented" },
    { TXT_EMAIL_NOT_SENT, 4126,
        "The e-mail was not send successfully\nPlease check the e-mail settings, your e-mail login data \nyour "
        "recipients and if they have valid e-mail addresses" },
    { TXT_ASK_IMPORT_ALL_OR_SELECTED, 4137, "Import all or selected players?" },
    { TXT_CARD_NAME, 4138, "Name:%s" },
    { TXT_CARD_SB, 4151, "SB" },
    { TXT_GAMEID, 4163, "GameID" },
    { TXT_ENGINE_USE_NATIVE, 4186,
        "If you are unable to pair using an external engine then consider\nto pair with the native engine by setting "
        "Competition >\nPairing > Swiss > Swiss algorithm version to \"%s\"." },
    // The two texts that show a backslash and an n instead of a line break.
    { TXT_FIDE_NO_PLAYER_LIST_CHANGE, 4193,
        "Changing player list is not allowed in FIDE mode\\nafter round 4 has been paired" },
    { TXT_FIXED_PLAYER_ABSENT, 4237, "%s:\\nFixed player can't be absent." },
    { TXT_STAT_GROUP, 4300, "Group" },
    { TXT_STAT_TITLE, 4330, "Statistics" },
    { TXT_RD_EXPECTED_SCORE, 4404, "Expected score: %.2f (=%.1f%%)" },
    { TXT_RD_TPR, 4414, "TPR: %d" },
    { TXT_RD_ACTUAL_RATING, 4415, "Actual rating: %d" },
    { TXT_ELAB_WITH, 4515, "%s with %s" },
    { TXT_DFLT_COMPETITION_NAME, 4601, "Competition name" },
    { TXT_DFLT_CATEGORY, 4621, "Category %d" },
    { TXT_DFLT_ROUND, 4622, "Round %d" },
    { TXT_DFLT_GROUP, 4624, "Group %d" },
    { TXT_DFLT_PLAYER, 4625, "Player %d" },
    { TXT_DFLT_INDIVIDUAL, 4628, "Individual %d" },
    { TXT_REP_BERGER_ROUND, 4724, "Round %d" },
    { TXT_REP_SCOREGROUP, 4775, "Scoregroup %-3d %6.2f" },
    { TXT_COLHIST_NONE, 4820, "-" },
    { TXT_COLPREF_EMPTY, 4814, "." },
    { TXT_ARROW_DOWN, 4840, "\u2193" },
    { TXT_ARROW_UP, 4839, "\u2191" },
    { TXT_COLPREF_DIAGONAL, 4818, "\u00d7" },
    { TXT_GF_ABS_WITH_MSG, 4822, " amsg" },
    { TXT_GF_PAB, 4825, "  pab" },
    { TXT_GF_LOSS, 4834, " loss" },
    { TXT_CARD_COL, 4837, "Col" },
    { TXT_ABNORMAL_END, 5020,
        "The last time Ovrando did not terminate normally. If it has crashed during the pairing process you can "
        "consider to load an automatic backup file, that was saved just before starting the pairing process. "
        "Otherwise if you lost data consider renaming a backup file to a Ovrando file, and reload this file." },
    { TXT_CONTACT_SUPPORT, 5022, "Please contact Talvik Software" },
    { TXT_WARN_NO_WHITE, 7102, "No white player in game." },
    { TXT_WARN_GROUP_ROUND_DATE_DIFFERS, 7123,
        "Group %d round %d has a different date than the same round in the first group" },
    { TXT_RNAME_GAMES, 5200, "Games" },
    { TXT_RNAME_STATISTICS, 5216, "Statistics" },
    { TXT_RNAME_MAIL, 5218, "mail" },
    { TXT_FTP_ERROR, 6755, "An FTP error occured. The FTP client responded:\n%s" },
    { TXT_PASSWORD_FOR, 6751, "Password for %s:" },
    { TXT_FILTER_PGN, 4936, "PGN Files|*.pgn" },
    { TXT_FILTER_TEXT_CSV, 4938, "Text files|*.csv;*.txt" },
    { TXT_FILTER_SETTINGS, 4918, "Ovrando settings|*.set" },
    { TXT_XMLREP_COLOR, 0, "-wb" },
    { SYM_ABSREASON, 0, ".....bb..........1=0==+=-....." },
    { TXT_TRFX_ABSRES_U_UNRATED, 0, ".....UU..........WDLDD+=-     " },
    { TXT_TRFX_BOARDRES_UNRATED, 0, " WDL+=- " },
    { TXT_CZDE_ABSRES, 0, ".................1R0RR+R-...  " },
    { TXT_ES_SEX, 0, " F PTC " },
};

TEST_F(DefaultTextsTest, DistinctiveDefaultsAndNumbers)
{
    for (const Expected& e : kExpected) {
        // Names the entry in the output of a failed check, since the loop runs through the whole
        // table on the same lines.
        SCOPED_TRACE(defaultText(e.id).name);
        EXPECT_EQ(txt(e.id), e.text);
        EXPECT_EQ(defaultText(e.id).number, e.number);
    }
}

TEST_F(DefaultTextsTest, JavaHintHasThreeLinesAndNamesTheDownloadSite)
{
    const std::string& t = txt(TXT_JAVA_NO_RESULTS);
    const std::string head = "No results found\nIs Java installed and in the PATH?\nIf not then consider downloading "
                             "and installing Java from ";
    // The searches below start at the end of this head, so the test stops if the text does not
    // begin with it.
    ASSERT_EQ(t.compare(0, head.size(), head), 0) << t;
    EXPECT_GT(t.size(), head.size());
    // The head holds two line breaks; with none after it the hint has exactly three lines. The
    // site itself is not compared, just that something follows the head.
    EXPECT_EQ(t.find('\n', head.size()), std::string::npos);
    EXPECT_EQ(defaultText(TXT_JAVA_NO_RESULTS).number, 4047);
}

TEST_F(DefaultTextsTest, CatalogueShape)
{
    // 610 texts with an English default (two of them the competition files'
    // filters), four that start empty, one derived.
    EXPECT_EQ(TXT_COUNT, 615);
    std::vector<TextId> empty;
    std::vector<TextId> derived;
    std::set<std::string> names;
    std::set<int> numbers;
    for (int k = 0; k < TXT_COUNT; ++k) {
        const DefaultText& e = defaultText(static_cast<TextId>(k));
        // Entries are looked up by using the id as an index, so an entry placed out of enum order
        // would give its text to another id.
        EXPECT_EQ(e.id, k);
        EXPECT_TRUE(names.insert(e.name).second) << "duplicate name " << e.name;
        // Several texts share the number 0, so it is left out of the check for duplicates. Any
        // other number has to lead to one text.
        if (e.number != 0) {
            EXPECT_TRUE(numbers.insert(e.number).second) << "duplicate number " << e.number;
        }
        // Padding belongs to the numbers 4821 to 4834 and to no others. A text added inside that
        // range must be marked as padded, and one outside it must not.
        EXPECT_EQ(e.padded, e.number >= 4821 && e.number <= 4834) << e.name;
        // A null English text means the entry is derived from others, while an empty string is a
        // real default. The null test has to come first, because the next one reads the first
        // character.
        if (!e.english)
            derived.push_back(e.id);
        else if (*e.english == '\0')
            empty.push_back(e.id);
    }
    // Both lists were filled in TextId order, so the expected ids must stand in that order as
    // well.
    EXPECT_EQ(empty, (std::vector<TextId> { TXT_PAIRING_CAPTION, TXT_ABOUT_LINE1, TXT_ABOUT_LINE2, TXT_ABOUT_LINE3 }));
    EXPECT_EQ(derived, std::vector<TextId> { TXT_REPORT_FILTER });
    EXPECT_STREQ(defaultText(TXT_XML_ERROR).name, "TXT_XML_ERROR");
    EXPECT_STREQ(defaultText(SYM_ABSREASON).name, "SYM_ABSREASON");
}

TEST_F(DefaultTextsTest, StartEmptyUntilALanguageFileSetsThem)
{
    const std::pair<TextId, int> cases[]
        = { { TXT_PAIRING_CAPTION, 2520 }, { TXT_ABOUT_LINE1, 3 }, { TXT_ABOUT_LINE2, 4 }, { TXT_ABOUT_LINE3, 5 } };
    // The same text is read before and after its number is set, which ties the number to the id.
    for (auto [id, number] : cases) {
        EXPECT_EQ(txt(id), "");
        EXPECT_TRUE(setTextByNumber(number, "line " + std::to_string(number)));
        EXPECT_EQ(txt(id), "line " + std::to_string(number));
    }
}

TEST_F(DefaultTextsTest, PgnIdentifierHintsHoldTheIdentifierOnceAndAreReplaceable)
{
    for (auto [id, number] : { std::pair { TXT_PGNID_HINT_PLAIN, 901 }, std::pair { TXT_PGNID_HINT_TAGGED, 902 } }) {
        const std::string hint = formatText(txt(id), "[GameID \"7\"]");
        // The first and the last occurrence are at the same place when the identifier appears
        // once. They would also be equal if it were missing, which the next check rules out.
        EXPECT_EQ(hint.find("[GameID \"7\"]"), hint.rfind("[GameID \"7\"]")) << number;
        EXPECT_NE(hint.find("[GameID \"7\"]"), std::string::npos) << number;
        EXPECT_TRUE(setTextByNumber(number, "id %s"));
        EXPECT_EQ(formatText(txt(id), "x"), "id x");
    }
}

TEST_F(DefaultTextsTest, ResultSymbolsAndAbsenceSuffixes)
{
    const char* const symbols[] = { "1", "0", "\u00bd", "*", "+", "=", "-", ".", "w", "b" };
    // Stops before the loop if the size differs, because an index out of range yields an empty
    // text instead of failing.
    ASSERT_EQ(SYM_RESULT.size(), 10);
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(SYM_RESULT[k], symbols[k]) << k;
    const char* const suffixes[] = { " free", " abs0", " abs\u00bd", " abs1" };
    ASSERT_EQ(SFX_ABS.size(), 4);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(SFX_ABS[k], suffixes[k]) << k;
    // An index just below or just above the range gives an empty text, so a caller need not check
    // it first.
    EXPECT_EQ(SYM_RESULT[-1], "");
    EXPECT_EQ(SYM_RESULT[10], "");
    // The symbols follow the language file: 4801-4812 without 4805 and 4810.
    const int numbers[] = { 4801, 4802, 4803, 4804, 4806, 4807, 4808, 4809, 4811, 4812 };
    // The ids run on without a gap although the numbers do not: index 3 has number 4804 and index
    // 4 has 4806.
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(defaultText(static_cast<TextId>(TXT_SYM_WIN + k)).number, numbers[k]) << k;
    EXPECT_TRUE(setTextByNumber(4811, "W"));
    // SYM_RESULT shows the catalogue's current text: number 4811 belongs to index 8, and its
    // replacement is visible there at once.
    EXPECT_EQ(SYM_RESULT[8], "W");
}

TEST_F(DefaultTextsTest, ReportFilterIsJoinedOnceFromTheFiveFilters)
{
    EXPECT_EQ(txt(TXT_REPORT_FILTER), kEnglishReportFilter);
    // Replacing the single filters leaves the joined text in English...
    EXPECT_TRUE(setTextByNumber(4917, "Textdateien|*.txt"));
    // The first and the last of the five filters are replaced, so both ends of the later join are
    // checked.
    EXPECT_TRUE(setTextByNumber(4933, "Excel-Dateien|*.xlsx"));
    EXPECT_EQ(txt(TXT_FILTER_TEXT), "Textdateien|*.txt");
    EXPECT_EQ(txt(TXT_REPORT_FILTER), kEnglishReportFilter);
    // ...until it is joined again.
    makeReportFilter();
    EXPECT_EQ(txt(TXT_REPORT_FILTER),
        "Textdateien|*.txt|HTML files|*.html|CSV files|*.csv|Separated text files|*.txt|Excel-Dateien|*.xlsx");
    // Loading the defaults joins the filter again too. Otherwise the German parts would stay in it
    // after the single filters were back in English.
    loadDefaultTexts();
    EXPECT_EQ(txt(TXT_REPORT_FILTER), kEnglishReportFilter);
}

TEST_F(DefaultTextsTest, SetTextByNumberReplacesOnlyThatText)
{
    std::vector<std::string> before = snapshot();
    EXPECT_TRUE(setTextByNumber(4044, "XML-Fehler"));
    EXPECT_TRUE(setTextByNumber(4622, "Runde %d"));
    std::vector<std::string> after = snapshot();
    for (int k = 0; k < TXT_COUNT; ++k) {
        // These two were replaced on purpose and are checked by value below.
        if (k == TXT_XML_ERROR || k == TXT_DFLT_ROUND)
            continue;
        EXPECT_EQ(after[k], before[k]) << defaultText(static_cast<TextId>(k)).name;
    }
    EXPECT_EQ(txt(TXT_XML_ERROR), "XML-Fehler");
    EXPECT_EQ(txt(TXT_DFLT_ROUND), "Runde %d");
    // The same English text under another number keeps its default.
    EXPECT_EQ(txt(TXT_REP_BERGER_ROUND), "Round %d");
    // A later text for the same number wins; an empty text is stored as empty.
    EXPECT_TRUE(setTextByNumber(4044, ""));
    // The second text for number 4044 replaced the first, and being empty it did not bring back
    // the English default.
    EXPECT_EQ(txt(TXT_XML_ERROR), "");
}

TEST_F(DefaultTextsTest, NumbersWithoutACatalogueTextChangeNothing)
{
    std::vector<std::string> before = snapshot();
    // 4124 is an entry of another table; 4004 and 4805 lie in gaps.
    for (int number : { 0, -1, 22, 4004, 4124, 4805, 9411, 9412 })
        EXPECT_FALSE(setTextByNumber(number, "x")) << number;
    // A refused number must leave no trace, so the whole catalogue is compared and not just the
    // return value.
    EXPECT_EQ(snapshot(), before);
}

TEST_F(DefaultTextsTest, GameFileWordsArePaddedToFiveCharacters)
{
    // The text handed to setTextByNumber and the text expected in the catalogue afterwards.
    struct Case
    {
        int number;
        TextId id;
        const char* given;
        const char* stored;
    };
    const Case cases[] = {
        { 4821, TXT_GF_ABS_NO_MSG, "ab", "ab   " },
        { 4825, TXT_GF_PAB, "pab", "pab  " }, // left-justified, unlike the default
        { 4826, TXT_GF_NO_MEMBER, "", "     " },
        { 4827, TXT_GF_OTHER, "sechs6", "sechs6" }, // never cut
        { 4833, TXT_GF_DRAW, "r\u00e9mi", "r\u00e9mi " }, // counts characters, not bytes
        { 4838, TXT_SFX_FREE, "fr", "fr" }, // the suffixes are stored as given
        { 4842, TXT_SFX_ABS_HALF, "a\u00bd", "a\u00bd" },
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(setTextByNumber(c.number, c.given)) << c.number;
        EXPECT_EQ(txt(c.id), c.stored) << c.number;
    }
}

TEST_F(DefaultTextsTest, LoadDefaultTextsRestoresEveryText)
{
    for (int k = 0; k < TXT_COUNT; ++k)
        setText(static_cast<TextId>(k), "changed");
    // TXT_COUNT is one past the last text: writing to it does nothing and reading it gives an
    // empty text.
    setText(TXT_COUNT, "ignored");
    EXPECT_EQ(txt(TXT_COUNT), "");
    loadDefaultTexts();
    for (int k = 0; k < TXT_COUNT; ++k) {
        const DefaultText& e = defaultText(static_cast<TextId>(k));
        // The derived entry has no English text of its own, so the joined filter is expected in
        // its place.
        EXPECT_EQ(txt(e.id), e.english ? e.english : kEnglishReportFilter) << e.name;
    }
}

TEST_F(DefaultTextsTest, FormatsThePlaceholdersOfTheCatalogue)
{
    EXPECT_EQ(formatText(txt(TXT_DFLT_PLAYER), 7), "Player 7");
    EXPECT_EQ(
        formatText(txt(TXT_CHK_GAME_NO_RESULT), 3, "Ann", std::string("Bob")), "Round 3: game Ann-Bob has no result.");
    EXPECT_EQ(formatText(txt(TXT_RD_EXPECTED_SCORE), 2.5, 62.5), "Expected score: 2.50 (=62.5%)");
    EXPECT_EQ(formatText(txt(TXT_LIMIT_MAX_CHANGE), 2, 10, 0.0126), "Round 2 limit 10 max change 0.013.");
    EXPECT_EQ(formatText(txt(TXT_REP_SCOREGROUP), 5, 3.5), "Scoregroup 5     3.50");
    EXPECT_EQ(formatText(txt(TXT_REP_SCOREGROUP), 1234, -12.5), "Scoregroup 1234 -12.50");
    EXPECT_EQ(
        formatText("%-5s|%5s|%.2s", "abs\u00bd", "\u00d7", "\u00bd\u00bd\u00bd"), "abs\u00bd |    \u00d7|\u00bd\u00bd");
}

// A bare %d or %i is written without a printf directive; it must give what
// the C library gives, down to the extremes of the widest integer.
TEST_F(DefaultTextsTest, BareIntegerPlaceholdersMatchTheCLibrary)
{
    // LLONG_MIN has no positive counterpart in its type, so code that negates a value before
    // writing its digits would fail on it.
    const long long values[] = { 0, 7, -1, 1234567, INT_MIN, LLONG_MAX, LLONG_MIN };
    for (long long v : values) {
        // Room for three numbers of up to 20 characters, the four characters around them and the
        // final null.
        char expected[80];
        // The values are long long, which the C library must be told by %lld. formatText gets the
        // same values under plain %d and %i and must not shorten them to an int.
        std::snprintf(expected, sizeof expected, "<%lld|%lld|%4lld>", v, v, v);
        EXPECT_EQ(formatText("<%d|%i|%4d>", v, v, v), expected) << v;
    }
}

// Each result is a text of its own, whatever the calls after it format.
TEST_F(DefaultTextsTest, ResultsStayApartFromLaterCalls)
{
    // The 300 characters and the short text after them would show a buffer shared between calls.
    // All three results are made before the first is checked.
    const std::string long1 = formatText("%s %d", std::string(300, 'x'), 1);
    const std::string short1 = formatText("Round %d", 3);
    const std::string long2 = formatText("%-40s|", "y");
    EXPECT_EQ(long1, std::string(300, 'x') + " 1");
    EXPECT_EQ(short1, "Round 3");
    EXPECT_EQ(long2, "y" + std::string(39, ' ') + "|");
}

TEST_F(DefaultTextsTest, RealsUseTheProgramDecimalSeparator)
{
    // The separator is a comma while this object lives, so the checks below must stay in its
    // scope.
    DecimalSeparatorGuard comma(',');
    EXPECT_EQ(formatText(txt(TXT_RD_REALIZED_SCORE), 2.5, 62.5), "Realized score: 2,50 (=62,5%)");
    EXPECT_EQ(formatText("%s", 0.5), "0,5");
    // A real in place of a text is written as every general number is.
    EXPECT_EQ(formatText("%s", 1.5e-6), "1,5E-6");
    // The exponent is written without a plus sign, and without a separator when there are no
    // decimals.
    EXPECT_EQ(formatText("%s", 1e20), "1E20");
}

// A translated text may not fit its arguments; formatting must stay safe.
TEST_F(DefaultTextsTest, MismatchedTranslationsAreFormattedSafely)
{
    // The results are formatted while the table is being built, so each row holds a finished text
    // and not a pattern.
    struct Case
    {
        std::string result;
        const char* expected;
    };
    // The argument decides when it does not suit the directive: a name under %d is written as a
    // name, and 2.6 is rounded to 3. A missing argument gives nothing, a surplus one is dropped,
    // and an unknown directive is copied as it stands.
    const Case cases[] = {
        { formatText("Runde %s", 3), "Runde 3" },
        { formatText("Spieler %d", "Ann"), "Spieler Ann" },
        { formatText("%d", 2.6), "3" },
        { formatText("%.1f", 2), "2.0" },
        { formatText("%s und %s", "a"), "a und " },
        { formatText("%s", "a", "b", 3), "a" },
        { formatText("%n%p%q %", 1), "%n%p%q %" },
        { formatText("100%% %5%", 1), "100% %5%" },
        { formatText("%#d|%#x", 5, 255), "5|0xff" },
        { formatText("%s", static_cast<const char*>(nullptr)), "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result, c.expected);
    // A width is limited to 1000, so a damaged pattern cannot ask for an enormous text.
    EXPECT_EQ(formatText("%99999999d", 1).size(), 1000u);
    // The limit holds for decimals too: the digit 1, the separator and 1000 decimals make 1002
    // characters.
    EXPECT_EQ(formatText("%.99999999f", 1.0).size(), 1002u);
}

// A translated pattern fits when it has the English placeholders in order;
// formatChecked formats the English pattern when it does not.
TEST(PlaceholderCheckTest, TranslatedPatternsAgainstTheirEnglishText)
{
    // same tells whether the translation may be used in place of the English pattern.
    struct Case
    {
        const char* translated;
        const char* english;
        bool same;
    };
    // What counts is the sequence of directive letters together with "%%". Even %i in place of %d
    // is a mismatch, although formatText writes both alike.
    const Case cases[] = {
        { "Ronde %d", "Round %d", true },
        { "%5d. ronde", "Round %d", true }, // width and flags may differ
        { "%-08.3f punten", "%.1f points", true },
        { "%s: %d", "%s: %d", true },
        { "%d: %s", "%s: %d", false }, // order
        { "%s", "%d", false }, // kind
        { "%i", "%d", false },
        { "Ronde", "Round %d", false }, // count
        { "Ronde %d %d", "Round %d", false },
        { "100%% %d", "%d 100%%", false }, // "%%" counts where it stands
        { "%d 100%%", "%d 100%%", true },
        { "%d 100%", "%d 100%%", false },
        { "%q %d %y", "%d", true }, // unknown directives take no argument
        { "Ronde %d", "Round", false },
        { "", "", true },
        { "%", "", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.translated) + " / " + c.english);
        EXPECT_EQ(samePlaceholders(c.translated, c.english), c.same);
        // Both patterns get the same two arguments, and the expected text comes from the one that
        // same selects. Some rows have fewer placeholders or other kinds, which formatText
        // tolerates.
        EXPECT_EQ(formatChecked(c.translated, c.english, 7, "x"),
            c.same ? formatText(c.translated, 7, "x") : formatText(c.english, 7, "x"));
    }
    EXPECT_EQ(formatChecked("Ronde %d", "Round %d", 3), "Ronde 3");
    // %s does not match %d, so the English word "Round" appears although the number would have
    // fitted the translated pattern.
    EXPECT_EQ(formatChecked("Ronde %s", "Round %d", 3), "Round 3");
    EXPECT_EQ(formatChecked("%s-%s", "%d-%d", 1, 2), "1-2");
}

TEST(PlaceholderCheckTest, CountsPlaceholdersThatTakeAnArgument)
{
    struct Case
    {
        const char* fmt;
        int count;
    };
    // "%%" and unknown or unfinished directives take no argument and do not count. In the last row
    // %-5s, %05.2f and %x count, which makes 3.
    const Case cases[] = { { "", 0 }, { "Web link %d:", 1 }, { "100%%", 0 }, { "%q %", 0 },
        { "rd:%d-%d grps:%d acc:%.1f", 4 }, { "%-5s|%05.2f|%%|%x", 3 } };
    for (const Case& c : cases)
        EXPECT_EQ(placeholderCount(c.fmt), c.count) << c.fmt;
}

} // namespace
