/*
 * Feeds numbered texts to a TextDispatcher and checks where each one lands: the catalogue, an enum
 * table, the local texts, the settings, the picture check or a window. Window texts go to a
 * recorder in place of real windows, and messages are read back from the log. Most targets are
 * globals, so tests that change them either restore them or rely on the fixture to do so. The last
 * tests walk the program's whole table and check that a repeated number keeps its later text.
 */
#include "foundation/defaulttexts.h"
#include "foundation/enumtables.h"
#include "foundation/logfile.h"
#include "foundation/pictureformat.h"
#include "foundation/settings.h"
#include "tests/foundation/testapp.h"
#include "texts/localtexts.h"
#include "texts/textdispatch.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace textdispatch_test {

// What the windows were given: (row, text) in order.
struct RecordingWindows : WindowTexts
{
    void applyWindowText(std::size_t row, const std::string& text) override
    {
        calls.emplace_back(row, text);
    }
    // A list rather than a map, so that a row given two texts shows both, in the order they came.
    std::vector<std::pair<std::size_t, std::string>> calls;
};

struct TextDispatchTest : AppTest
{
    TextDispatchTest()
    {
        // The tests judge refusals by what logText() gains, so text logging has to be on before
        // the first setText.
        settings.logConfig = LOG_TEXT;
    }
    // The local texts are one global store, which the next test would otherwise find changed.
    ~TextDispatchTest() override
    {
        initLocalTexts();
    }
    // The log lines written while f runs.
    template <class F> std::string logOf(F f)
    {
        // Only the log's growth is returned, so lines from earlier cases do not count and a silent
        // f gives "".
        const std::size_t before = logText().size();
        f();
        return logText().substr(before);
    }
    TextDispatcher texts;
};

TEST_F(TextDispatchTest, NumbersWithoutTargetAreLoggedExceptTheSilentOnes)
{
    struct Case
    {
        const char* key;
        const char* line; // nullptr: no line
    };
    // A key that is no whole number counts as 0 and is passed over silently, as is 2683; other
    // numbers without a target are logged, negative ones included, except -1.
    const Case cases[] = {
        { "0", nullptr },
        { "", nullptr },
        { "abc", nullptr },
        { "100 ", nullptr }, // not a whole number: 0
        { "99999999999", nullptr }, // beyond int: not a whole number
        { "2683", nullptr },
        { "22", "Text 22 is not a valid text number" },
        { "-1", nullptr }, // the file's reader logs it as a dubious key
        { "-400", "Text -400 is not a valid text number" },
        { "9412", "Text 9412 is not a valid text number" },
        { "100000", "Text 100000 is not a valid text number" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string log = logOf([&] { texts.setText(c.key, "changed"); });
        if (c.line)
            EXPECT_NE(log.find(c.line), std::string::npos) << log;
        else
            EXPECT_EQ(log, "");
    }
    // A sample text that must have come through all the refused keys unchanged.
    EXPECT_EQ(txt(TXT_ARE_YOU_SURE), "Are you sure?");
}

TEST_F(TextDispatchTest, CatalogueTextsTakeTheTextAsItComes)
{
    struct Case
    {
        const char* key;
        const char* text;
        TextId id;
        const char* stored;
    };
    // A plus sign or leading zeros do not change a number, so "+4905" is 4905 and "0166" is 166.
    // Padding counts characters, not bytes: the three letters of the text for 4826 take five bytes
    // and still get two blanks. Number 4838 is not padded, so "vrij" stays as it is, while "free"
    // regains the leading blank of its English text.
    const Case cases[] = {
        { "4905", "  Zeker?  ", TXT_ARE_YOU_SURE, "  Zeker?  " },
        { "+4905", "Zeker?", TXT_ARE_YOU_SURE, "Zeker?" },
        { "0166", "Keizer (NL)", TXT_KEIZER, "Keizer (NL)" },
        { "167", "", TXT_LADDER, "" },
        { "3206", "Anders 1", TXT_OTHER1_LBL, "Anders 1" },
        { "3207", "Anders 2", TXT_OTHER2_LBL, "Anders 2" },
        { "3208", "Anders 3", TXT_OTHER3_LBL, "Anders 3" },
        { "3223", "Anders 4", TXT_OTHER4_LBL, "Anders 4" },
        { "3224", "Anders 5", TXT_OTHER5_LBL, "Anders 5" },
        // The game-file words are padded to five characters, a longer one kept whole.
        { "4821", "ab", TXT_GF_ABS_NO_MSG, "ab   " },
        { "4821", "", TXT_GF_ABS_NO_MSG, "     " },
        { "4821", "afwez", TXT_GF_ABS_NO_MSG, "afwez" },
        { "4821", "afwezig", TXT_GF_ABS_NO_MSG, "afwezig" },
        { "4825", "bye", TXT_GF_PAB, "bye  " }, // left-justified, unlike the English "  pab"
        // What a file makes of an English text with leading blanks is that text.
        { "4825", "pab", TXT_GF_PAB, "  pab" },
        { "4838", "free", TXT_SFX_FREE, " free" },
        { "4838", "vrij", TXT_SFX_FREE, "vrij" },
        { "4072", "", TXT_NO_ERRORS_FOUND, "" },
        { "4826", "\xC3\xA9t\xC3\xA9", TXT_GF_NO_MEMBER, "\xC3\xA9t\xC3\xA9  " },
        { "4834", "verloren", TXT_GF_LOSS, "verloren" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Several cases write to the same id one after another, so each must replace the text
        // before it completely, without a log line.
        EXPECT_EQ(logOf([&] { texts.setText(c.key, c.text); }), "");
        EXPECT_EQ(txt(c.id), c.stored);
    }
}

TEST_F(TextDispatchTest, LocalTextsThroughTheirNumbers)
{
    struct Case
    {
        const char* key;
        // A pointer to member lets one loop check every field; the marker holds the key, so a text
        // that went to the wrong field is recognised.
        std::string LocalTexts::*field;
    };
    const Case cases[] = {
        { "410", &LocalTexts::txtAbsenceListIndex },
        { "411", &LocalTexts::txtAbsenceListPlayer },
        { "412", &LocalTexts::txtAbsenceListReason },
        { "413", &LocalTexts::txtAbsenceListExtra },
        { "414", &LocalTexts::txtAbsenceListExtra2 },
        { "510", &LocalTexts::txtGameListIndex },
        { "511", &LocalTexts::txtGameListWhite },
        { "512", &LocalTexts::txtGameListBlack },
        { "513", &LocalTexts::txtGameListResult },
        { "1585", &LocalTexts::txtRevCrit },
        { "1726", &LocalTexts::dmy },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string marker = std::string("text ") + c.key;
        texts.setText(c.key, marker);
        EXPECT_EQ(localTexts().*c.field, marker);
    }
    // Checked after all the numbers above were used, so none of them may have reached this field.
    EXPECT_EQ(localTexts().noPictureCaption, "No picture") << "no number of its own";
    texts.setText("511", "");
    EXPECT_EQ(localTexts().txtGameListWhite, "") << "an empty text empties the field";
    // Resetting after the changes shows that both an emptied field and marked ones return to
    // English.
    initLocalTexts();
    EXPECT_EQ(localTexts().txtGameListWhite, "White");
    EXPECT_EQ(localTexts().dmy, "DMY");
    EXPECT_EQ(localTexts().txtAbsenceListExtra, "Details");
}

TEST_F(TextDispatchTest, WebLinkPatternGivesThreeCaptions)
{
    RecordingWindows windows;
    texts.setWindows(&windows);
    texts.setSettings(&settings);
    const auto rows = textTargetRows();
    struct Case
    {
        const char* text;
        std::vector<std::string> captions;
        bool logged;
    };
    // The pattern is formatted once for each label with 1, 2 and 3, so "%3d" gives "Link   1" and
    // "%%" a single percent sign. A pattern without a placeholder is accepted and gives the same
    // caption three times. With another placeholder, or one too many, the English pattern is used
    // for all three labels and the number is logged.
    const Case cases[] = {
        { "Weblink %d:", { "Weblink 1:", "Weblink 2:", "Weblink 3:" }, false },
        { "Link %3d", { "Link   1", "Link   2", "Link   3" }, false },
        { "Links", { "Links", "Links", "Links" }, false },
        { "100%% link", { "100% link", "100% link", "100% link" }, false },
        { "", { "", "", "" }, false },
        { "Link %s", { "Web link 1:", "Web link 2:", "Web link 3:" }, true },
        { "Link %d-%d", { "Web link 1:", "Web link 2:", "Web link 3:" }, true },
        { "Link %f", { "Web link 1:", "Web link 2:", "Web link 3:" }, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        windows.calls.clear();
        const std::string log = logOf([&] { texts.setText("1758", c.text); });
        // An assertion that ends the test, because the loop below indexes three calls.
        ASSERT_EQ(windows.calls.size(), 3u);
        // The comparison is exact, so the capital L in the first name and the small l in the other
        // two matter.
        const char* labels[] = { "WebLink1Lbl", "Weblink2Lbl", "Weblink3Lbl" };
        for (std::size_t k = 0; k < 3; ++k) {
            // The recorder holds positions in textTargetRows(), not text numbers, so the row is
            // looked up to learn its window and label.
            const TextTargetRow& row = rows[windows.calls[k].first];
            EXPECT_EQ(row.number, 1758);
            EXPECT_EQ(row.window, "MainForm");
            EXPECT_EQ(row.target, labels[k]);
            EXPECT_EQ(windows.calls[k].second, c.captions[k]);
        }
        EXPECT_EQ(
            log.find("Text 1758 does not have the placeholders of its English text") != std::string::npos, c.logged)
            << log;
    }
    // Without windows (script mode) the pattern goes nowhere, silently.
    texts.setWindows(nullptr);
    windows.calls.clear();
    EXPECT_EQ(logOf([&] { texts.setText("1758", "Link %d"); }), "");
    EXPECT_TRUE(windows.calls.empty());
}

TEST_F(TextDispatchTest, TranslationWithOtherPlaceholdersTakesTheEnglishText)
{
    struct Case
    {
        const char* text;
        const char* stored;
    };
    // 4023 is "Save \"%s\"?", 4031 "Round %d: game %s-%s has no result.".
    const Case save[] = {
        { "\"%s\" opslaan?", "\"%s\" opslaan?" },
        { "\"%-20s\" opslaan?", "\"%-20s\" opslaan?" },
        { "Opslaan?", "Save \"%s\"?" },
        { "\"%d\" opslaan?", "Save \"%s\"?" },
        { "\"%s\" opslaan %s?", "Save \"%s\"?" },
    };
    for (const Case& c : save) {
        SCOPED_TRACE(c.text);
        // With another text in place first, a refusal can be seen to store the English text and
        // not merely leave the old one standing.
        setText(TXT_ASK_SAVE_NAMED, "earlier translation");
        const std::string log = logOf([&] { texts.setText("4023", c.text); });
        EXPECT_EQ(txt(TXT_ASK_SAVE_NAMED), c.stored);
        // A line is expected exactly when the stored text differs from the one given. A width or
        // flag as in "%-20s" is no difference in placeholders; a missing, extra or differently
        // typed one is.
        EXPECT_EQ(log.find("Text 4023 does not have the placeholders of its English text") != std::string::npos,
            std::string(c.stored) != c.text)
            << log;
    }
    texts.setText("4031", "Ronde %d: partij %s-%s heeft geen uitslag.");
    EXPECT_EQ(formatText(txt(TXT_CHK_GAME_NO_RESULT), 3, "A", "B"), "Ronde 3: partij A-B heeft geen uitslag.");
    // The arguments are passed in a fixed order, here 3, "A", "B", so a translation that moves
    // "%d" behind the two "%s" would receive the wrong types. It is refused, and the English
    // sentence also replaces the Dutch one accepted just before.
    texts.setText("4031", "Partij %s-%s in ronde %d heeft geen uitslag.");
    EXPECT_EQ(formatText(txt(TXT_CHK_GAME_NO_RESULT), 3, "A", "B"), "Round 3: game A-B has no result.");
}

// A dispatcher over rows of a test's own, to reach the kinds the program's
// table has no rows of yet.
TEST_F(TextDispatchTest, TableEntriesAndWindowKindsOfOtherRows)
{
    // Windows are told a row's position, not its number: 7002 is row 1 and 7005 is row 4, as the
    // expected calls below show.
    static constexpr TextTargetRow rows[] = {
        { 7001, TextTargetKind::TableEntry, {}, "TXT_BOARDCOLOR", 1, "Home has white on even boards" },
        { 7002, TextTargetKind::WindowCaption, "TestForm", {}, 0, "Test" },
        { 7003, TextTargetKind::ControlText, "TestForm", "OkBtn", 0, "OK" },
        { 7004, TextTargetKind::ListColumn, "TestForm", "List", 2, "Name" },
        { 7005, TextTargetKind::WindowString, "TestForm", "txtCount", 0, "%d changes" },
        { 7006, TextTargetKind::TableEntry, {}, "TXT_BOARDCOLOR", 6, "beyond the table" },
    };
    TextDispatcher own(rows);
    EXPECT_EQ(enumTextNumber("TXT_BOARDCOLOR", 1), 7001) << "bound when the dispatcher was made";
    EXPECT_EQ(enumTextNumber("TXT_BOARDCOLOR", 6), 0) << "an index beyond the table binds nothing";
    own.setText("7001", "Thuis wit op even borden");
    EXPECT_EQ(TXT_BOARDCOLOR[1], "Thuis wit op even borden");
    // Number 7006 has a row, so it is not reported as invalid, although its index lies past the
    // end of the table.
    EXPECT_EQ(logOf([&] { own.setText("7006", "x"); }), "") << "a row that reaches no entry changes nothing";

    // A text given before the windows are set is dropped, not kept for later: "no windows yet" is
    // missing from the expected calls.
    own.setText("7003", "no windows yet");
    RecordingWindows windows;
    own.setWindows(&windows);
    own.setText("7002", "Proef");
    own.setText("7003", "Goed");
    own.setText("7004", "Naam");
    own.setText("7005", "%d wijzigingen");
    // The wrong placeholder does not suppress the call: row 4 is given a second text, the English
    // "%d changes".
    const std::string log = logOf([&] { own.setText("7005", "%s wijzigingen"); });
    EXPECT_NE(log.find("Text 7005 does not have the placeholders"), std::string::npos) << log;
    const std::vector<std::pair<std::size_t, std::string>> expected
        = { { 1, "Proef" }, { 2, "Goed" }, { 3, "Naam" }, { 4, "%d wijzigingen" }, { 4, "%d changes" } };
    EXPECT_EQ(windows.calls, expected);
    // 4905 is valid in the program's own table, so its refusal shows that this dispatcher looks
    // only at the rows it was made with.
    EXPECT_NE(logOf([&] { own.setText("4905", "x"); }).find("Text 4905 is not a valid text number"), std::string::npos)
        << "only its own rows";
    // TXT_BOARDCOLOR is global and was changed above. The checks in between do not end the test
    // when they fail, so this line is still reached.
    fillEnumNames();
}

// Every row of the program's table reaches its own target.
TEST_F(TextDispatchTest, EveryRowReachesItsTarget)
{
    RecordingWindows windows;
    texts.setWindows(&windows);
    texts.setSettings(&settings);
    const auto rows = textTargetRows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const TextTargetRow& row = rows[r];
        SCOPED_TRACE(row.number);
        // Keeping the whole English text keeps its placeholders, so no row is refused, and the
        // number at the end tells the texts apart.
        const std::string text = std::string(row.englishDefault) + " #" + std::to_string(row.number);
        windows.calls.clear();
        const std::string log = logOf([&] { texts.setText(std::to_string(row.number), text); });
        EXPECT_EQ(log, "");
        switch (row.kind) {
        case TextTargetKind::Catalogue:
            EXPECT_EQ(txt(static_cast<TextId>(row.index)), text);
            break;
        case TextTargetKind::LocalText:
            EXPECT_EQ(localTextField(localTexts(), static_cast<LocalTextField>(row.index)), text);
            break;
        case TextTargetKind::TableEntry: {
            const EnumTableInfo* table = findEnumTable(row.target);
            // Ends the test before a missing table or one without texts is dereferenced below.
            ASSERT_TRUE(table && table->texts);
            EXPECT_EQ(table->texts->at(static_cast<std::size_t>(row.index)), text);
            break;
        }
        case TextTargetKind::SettingsString:
            // Any target other than iso639code is compared with isoEncoding here, so the next
            // check makes sure that it is one of the two.
            EXPECT_EQ(row.target == "iso639code" ? settings.iso639code : settings.isoEncoding, text);
            EXPECT_TRUE(row.target == "iso639code" || row.target == "isoEncoding") << row.target;
            break;
        case TextTargetKind::PictureText:
            ASSERT_NE(PictureFormat, nullptr);
            ASSERT_NE(PictureFormat->text(row.number), nullptr);
            EXPECT_EQ(*PictureFormat->text(row.number), text);
            break;
        case TextTargetKind::PatternLabels:
            // Guards the lines below as well: front() needs a call, and with none the size minus
            // one would wrap round.
            ASSERT_FALSE(windows.calls.empty());
            EXPECT_EQ(windows.calls.front().first, r);
            // With three labels starting at row r, this adds 2 and the loop's own step goes on to
            // r + 3. That holds only while the rows of one pattern stand next to each other in the
            // table.
            r += windows.calls.size() - 1; // the pattern's other rows were applied with it
            break;
        default:
            ASSERT_TRUE(isWindowKind(row.kind)) << "a kind the table has no rows of yet";
            // Exactly one call, so a text that also reached a second row would fail here.
            ASSERT_EQ(windows.calls.size(), 1u);
            EXPECT_EQ(windows.calls.front(), std::make_pair(r, text));
            break;
        }
    }
}

TEST_F(TextDispatchTest, RepeatedNumberKeepsTheLaterText)
{
    texts.setText("4905", "eerst");
    texts.setText("4905", "later");
    EXPECT_EQ(txt(TXT_ARE_YOU_SURE), "later");
}

} // namespace textdispatch_test
