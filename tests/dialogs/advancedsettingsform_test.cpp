/*
 * Tests a window that edits named options in three tables: the competition's, the preferences and
 * the debug values. A table row describes its option, and its field() gives a pointer to the
 * variable that holds the value in one of the owners. onShow() writes these variables into the
 * cells; cellEdited() reads a cell back and either stores it or restores the old text. The tests
 * therefore set a variable and call onShow(), or set a cell and call cellEdited(), and then
 * compare both sides.
 */
#include "dialogs/advancedsettingsform.h"
#include "foundation/countrylist.h"
#include "foundation/numformat.h"
#include "foundation/settings.h"
#include "tests/competition/competitionfixture.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace advancedsettingsform_test {

using F = AdvancedSettingsForm;

constexpr AdvancedTable kTables[] = { AdvancedTable::Competition, AdvancedTable::Preferences, AdvancedTable::Debug };

// Has a real file and a real folder ready for the rows that name paths, and a shown form on a
// competition marked saved, so changed() starts out false.
struct AdvancedSettingsFormTest : CompetitionTest
{
    Competition comp;
    AdvancedSettingsForm form;
    std::string file = path("present.txt");
    std::string folder = path("present");

    AdvancedSettingsFormTest()
    {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before a row checks for it.
        std::ofstream(file) << "x";
        std::filesystem::create_directories(folder);
        form.init(comp);
        form.onShow();
        comp.markSaved();
    }
    // Holds addresses and not copies, so a field taken from these owners reads and writes the same
    // variables as the window.
    AdvancedOwners owners()
    {
        return { &comp, &settings, &*theCountryList };
    }
    // A negative row means the name is unknown. That fails the test but goes on with row 0, so the
    // callers can index the tables without stepping outside them.
    static int rowOf(AdvancedTable t, const std::string& name)
    {
        const int row = advancedOptionRow(t, name);
        EXPECT_GE(row, 0) << "no row " << name;
        return std::max(row, 0);
    }
    // Refers to the control's own text, so assigning to it is like typing. Fetch it again after a
    // call that may refill the rows.
    std::string& cell(AdvancedTable t, int row)
    {
        return form.controls[F::tableControl(t)].rows[size_t(row)][F::valueColumn];
    }
    // text typed into the row's cell and the cell left; what it shows then.
    std::string type(AdvancedTable t, int row, const std::string& text)
    {
        // The text has to be in the cell first, because cellEdited() takes it from there. The
        // false says that the cell was left by moving away and not with Enter.
        cell(t, row) = text;
        form.cellEdited(F::tableControl(t), row, false);
        return cell(t, row);
    }
    std::string type(AdvancedTable t, const std::string& name, const std::string& text)
    {
        return type(t, rowOf(t, name), text);
    }
};

// The value a field holds, as one comparable text.
std::string held(const AdvancedField& f)
{
    // Each pointer type has its own branch, and the last line takes what is left to be a string,
    // so a new type in AdvancedField needs a branch before it. A double is written with six
    // decimals, which means that changes below that would compare as equal.
    if (const auto* b = std::get_if<bool*>(&f))
        return **b ? "true" : "false";
    if (const auto* i = std::get_if<int*>(&f))
        return std::to_string(**i);
    if (const auto* i = std::get_if<int64_t*>(&f))
        return std::to_string(**i);
    if (const auto* d = std::get_if<double*>(&f))
        return std::to_string(**d);
    return **std::get_if<std::string*>(&f);
}

// Drops the pointer's type, so fields of different types can be compared in one set.
const void* address(const AdvancedField& f)
{
    return std::visit([](auto* p) { return static_cast<const void*>(p); }, f);
}

std::string hexText(uint64_t v, int digits)
{
    char buf[24];
    // The digits are a least width, not a limit: 5 with two digits gives 05, while 12345 with four
    // digits is written in full. The buffer has room for the 16 digits of a 64-bit value.
    std::snprintf(buf, sizeof buf, "%0*llX", digits, static_cast<unsigned long long>(v));
    return buf;
}

// Every row of the three tables: its cell shows the field's value, a text
// the row accepts is stored and shown, a text it refuses leaves the field
// and gives the cell back the value.
TEST_F(AdvancedSettingsFormTest, EveryRowShowsStoresAndRestoresItsField)
{
    const AdvancedOwners own = owners();
    // Goes by the tables themselves, so a new row of a known kind is tested without a change here.
    // What to set and type is worked out from the row's kind and low bound.
    for (AdvancedTable t : kTables) {
        const auto options = advancedOptions(t);
        const ControlState& list = form.controls.at(F::tableControl(t));
        ASSERT_EQ(list.rows.size(), options.size());
        std::set<std::string> names;
        std::set<const void*> fields;
        for (size_t r = 0; r < options.size(); ++r) {
            const AdvancedOption& o = options[r];
            SCOPED_TRACE(o.name);
            EXPECT_TRUE(names.insert(o.name).second) << "a name twice";
            const AdvancedField f = o.field(own);
            // Two rows bound to one variable would overwrite each other's value, which the cells
            // alone would not reveal.
            EXPECT_TRUE(fields.insert(address(f)).second) << "a field bound twice";
            EXPECT_EQ(list.rows[r][F::nameColumn], o.name);

            // Shown: a value of the row's own set into the field.
            std::string accepted, refused = "$1", shown;
            int64_t whole = 0;
            switch (o.kind) {
            case AdvancedKind::Flag:
                *std::get<bool*>(f) = true;
                shown = "1";
                accepted = "0";
                break;
            case AdvancedKind::Decimal:
            case AdvancedKind::Hex:
                // The three numbers are chosen around the low bound so that they differ. With a
                // low of 1, the field holds 2, the accepted text is 1 and the refused one is 0.
                // With a negative low, the field holds -2 and 0 is accepted. A row that reaches
                // down to the smallest 32-bit value is given 1x instead, which is no number.
                whole = o.low < 0 ? -2 : o.low + 1;
                // The field is an int or an int64_t depending on the row, and std::get with the
                // wrong one would throw.
                if (auto* i = std::get_if<int*>(&f))
                    **i = int(whole);
                else
                    *std::get<int64_t*>(f) = whole;
                if (o.kind == AdvancedKind::Decimal) {
                    shown = std::to_string(whole);
                    accepted = std::to_string(o.low > 0 ? o.low : 0);
                    refused = o.low > std::numeric_limits<int32_t>::min() ? std::to_string(o.low - 1) : "1x";
                } else {
                    // A negative int must be cut to 32 bits before it is written: -2 then reads
                    // FFFFFFFE, where widening it directly would give sixteen digits.
                    const bool wide = std::holds_alternative<int64_t*>(f);
                    shown = hexText(wide ? uint64_t(whole) : uint32_t(whole), o.digits);
                    // Typed in lower case on purpose, as the cell shows capitals: with four digits
                    // it comes back as 000A.
                    accepted = "a";
                }
                break;
            case AdvancedKind::Real:
                *std::get<double*>(f) = 2.25;
                shown = "2.25";
                accepted = "0,5";
                break;
            case AdvancedKind::Text:
                *std::get<std::string*>(f) = "held";
                shown = "held";
                // The spaces at both ends and the backslash check that plain text is taken as it
                // is typed.
                accepted = " typed\\text ";
                refused = "";
                break;
            case AdvancedKind::File:
            case AdvancedKind::Folder:
            case AdvancedKind::FileOrFolder:
                *std::get<std::string*>(f) = "held";
                shown = "held";
                accepted = o.kind == AdvancedKind::Folder ? folder : file;
                refused = path("missing");
                break;
            }
            form.onShow();
            EXPECT_EQ(list.rows[r][F::valueColumn], shown);

            if (!refused.empty()) {
                EXPECT_EQ(type(t, int(r), refused), shown) << "refused " << refused;
                EXPECT_EQ(list.rows[r][F::valueColumn], shown);
            }
            const std::string before = held(f);
            const std::string now = type(t, int(r), accepted);
            EXPECT_NE(held(f), before) << "accepted " << accepted;
            EXPECT_NE(now, shown);
            // Fills the cell from the variable again. A difference would mean that cellEdited()
            // displayed something other than what it stored.
            form.onShow();
            EXPECT_EQ(list.rows[r][F::valueColumn], now) << "the stored value is what the cell shows";
        }
    }
}

// How typed texts read: as flags, decimal and hexadecimal numbers (each
// within its row's range and its field's width), reals with either decimal
// point; what the cell shows afterwards.
TEST_F(AdvancedSettingsFormTest, TypedTextsReadAsTheirRowsKind)
{
    using T = AdvancedTable;
    // Many rows sit on either side of a limit. 2147483648 is one more than an int holds, and so is
    // 80000000 in hexadecimal, while 7FFFFFFF just fits. Sixteen F digits fill a 64-bit field and
    // a seventeenth digit is too many. Signs and a leading $ are refused in hexadecimal, though
    // decimal rows take a minus where their range allows it.
    const struct
    {
        T table;
        const char* name;
        const char* typed;
        // Judged by whether the field's value differs from before, so a row expecting true must
        // type something other than the starting value.
        bool stored;
        // For a refused text this is the starting value in the row's own format, such as 150 for
        // Max age.
        const char* shown;
    } cases[] = {
        { T::Competition, "Accept relax for LSG", "0", true, "0" },
        { T::Competition, "Accept relax for LSG", "2", false, "1" },
        { T::Competition, "Accept relax for LSG", "", false, "1" },
        { T::Competition, "Accept relax for LSG", "yes", false, "1" },
        { T::Competition, "Max age", "9999", true, "9999" },
        { T::Competition, "Max age", "10000", false, "150" },
        { T::Competition, "Max age", "-5", false, "150" },
        { T::Competition, "Max age", "1.5", false, "150" },
        { T::Competition, "Rat perc lim", "-5", true, "-5" },
        { T::Competition, "Rat perc lim", "2147483648", false, "-1" },
        { T::Competition, "Rat min", "0", false, "1" },
        { T::Competition, "Privacy", "10", true, "0010" },
        { T::Competition, "Privacy", "ffff", true, "FFFF" },
        { T::Competition, "Privacy", "$10", false, "1003" },
        { T::Competition, "Privacy", "10000", false, "1003" },
        { T::Competition, "Privacy", "-1", false, "1003" },
        { T::Competition, "TRF Options", "100", false, "0000" },
        { T::Competition, "Anticipate delay", "7FFFFFFF", true, "7FFFFFFF" },
        { T::Competition, "Anticipate delay", "80000000", false, "05" },
        { T::Competition, "Break in game rpt", "2,5", true, "2.5" },
        { T::Competition, "Break in game rpt", "2.5", true, "2.5" },
        { T::Competition, "Break in game rpt", "3", true, "3" },
        { T::Competition, "Break in game rpt", "3.5", false, "1" },
        { T::Competition, "Break in game rpt", "-0.5", false, "1" },
        { T::Competition, "Barcode factor", "-1,5", true, "-1.5" },
        { T::Competition, "Barcode factor", "1.5.", false, "1" },
        { T::Competition, "PHP NameSpace", " a\\b ", true, " a\\b " },
        { T::Preferences, "Break log file size", "4294967296", true, "4294967296" },
        { T::Preferences, "Log config", "123456789", true, "123456789" },
        { T::Preferences, "Log config", "FFFFFFFFFFFFFFFF", true, "FFFFFFFFFFFFFFFF" },
        { T::Preferences, "Log config", "10000000000000000", false, "0033" },
        { T::Preferences, "Tag Limit", "65536", false, "20" },
        { T::Debug, "Flags", "FFFFFFFF", false, "00000000" },
        { T::Debug, "Flags", "4000", true, "00004000" },
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.name << " \"" << k.typed << "\"");
        const Competition fresh;
        // Assigns the options part alone, so the competition object that the form was given stays
        // in place while each case starts from the default options.
        static_cast<CompOptions&>(comp) = fresh;
        // These are the starting values that the refused preference and debug rows expect back,
        // for example 0x33 as 0033 and 20 as 20.
        settings.logConfig = 0x33;
        settings.breaklogsize = 268435456;
        settings.taglim = 20;
        settings.flags = 0;
        form.onShow();
        const AdvancedOption& o = advancedOptions(k.table)[size_t(rowOf(k.table, k.name))];
        const std::string before = held(o.field(owners()));
        EXPECT_EQ(type(k.table, k.name, k.typed), k.shown);
        EXPECT_EQ(held(o.field(owners())) != before, k.stored);
    }
}

TEST_F(AdvancedSettingsFormTest, ValuesShowInTheirFieldsWidthAndTheProgramsNumberFormat)
{
    // The same kind of negative number fills the width of its field: -1 in 32 bits gives eight
    // digits, -2 in 64 bits sixteen.
    settings.debug = -1;
    settings.logConfig = -2;
    comp.ratDeoscFact = 0.67;
    comp.anticipateDelay = 5;
    form.onShow();
    EXPECT_EQ(cell(AdvancedTable::Debug, rowOf(AdvancedTable::Debug, "Debug")), "FFFFFFFF");
    EXPECT_EQ(cell(AdvancedTable::Preferences, rowOf(AdvancedTable::Preferences, "Log config")), "FFFFFFFFFFFFFFFE");
    EXPECT_EQ(cell(AdvancedTable::Competition, rowOf(AdvancedTable::Competition, "Anticipate delay")), "05");
    DecimalSeparatorGuard comma(',');
    // Shown again so that the cells are written with the comma.
    form.onShow();
    EXPECT_EQ(cell(AdvancedTable::Competition, rowOf(AdvancedTable::Competition, "Rat deosc fact")), "0,67");
    // Read with either point whatever the format says.
    EXPECT_EQ(type(AdvancedTable::Competition, "Rat deosc fact", "0.5"), "0,5");
    // Exact comparison works here because 0.5 has an exact binary form.
    EXPECT_EQ(comp.ratDeoscFact, 0.5);
}

// The files and folders a row names must exist as the row says; empty
// always passes.
TEST_F(AdvancedSettingsFormTest, FileAndFolderRowsNameWhatExists)
{
    using T = AdvancedTable;
    // Nothing is created under this name, so it fails as a file and as a folder alike.
    const std::string missing = path("missing");
    const struct
    {
        const char* name;
        std::string typed;
        // A path that exists is not enough: Icon file refuses the folder and Data directory
        // refuses the file, while Java path takes both.
        bool stored;
    } cases[] = {
        { "Icon file", file, true }, { "Icon file", folder, false }, { "Icon file", missing, false },
        { "Icon file", "", true }, { "Data directory", folder, true }, { "Data directory", file, false },
        { "Web site directory", missing, false }, { "Viewer", folder, false }, { "Java path", file, true },
        { "Java path", folder, true }, { "BBP Pairings", missing, false }, { "JaVaFo2", folder, true },
        { "Country file", missing, true }, // a plain text
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.name << " \"" << k.typed << "\"");
        const int row = rowOf(T::Preferences, k.name);
        const AdvancedField f = advancedOptions(T::Preferences)[size_t(row)].field(owners());
        *std::get<std::string*>(f) = "before";
        form.onShow();
        EXPECT_EQ(type(T::Preferences, row, k.typed), k.stored ? k.typed : "before");
        EXPECT_EQ(*std::get<std::string*>(f), k.stored ? k.typed : "before");
    }
}

// Only a value of the competition that changed marks it changed: not a
// refused text, not the value it held, not a preference.
TEST_F(AdvancedSettingsFormTest, TheCompetitionIsMarkedChangedOnlyWhenItsValueChanged)
{
    using T = AdvancedTable;
    // Several texts differ from what the cell shows and still read as the value held: 0150 is 150,
    // and 1,0 is 1. The comparison has to be made on values, or these rows would mark the
    // competition changed.
    const struct
    {
        T table;
        const char* name;
        const char* typed;
        // The owner of the value decides, not the table: FIDE mode is a row of the debug table but
        // belongs to the competition, so it marks it. The value typed there is the opposite of the
        // current one.
        bool marks;
    } cases[] = {
        { T::Competition, "Max age", "150", false },
        { T::Competition, "Max age", "0150", false },
        { T::Competition, "Max age", "-5", false },
        { T::Competition, "Max age", "abc", false },
        { T::Competition, "Privacy", "1003", false },
        { T::Competition, "Break in game rpt", "1,0", false },
        { T::Competition, "PHP Function", "data", false },
        { T::Competition, "Max age", "99", true },
        { T::Competition, "Privacy", "3", true },
        { T::Preferences, "Hint delay", "100", false },
        { T::Preferences, "Fed code prio", "I,O", false },
        { T::Debug, "Flags", "1", false },
        { T::Debug, "FIDE mode", comp.fideMode ? "0" : "1", true },
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.name << " \"" << k.typed << "\"");
        // Several rows start from these two values, so they are put back before each one. Marking
        // the competition saved has to follow, or the reset itself would count as a change.
        comp.maxAge = 150;
        comp.privacy = 0x1003;
        comp.markSaved();
        form.onShow();
        type(k.table, k.name, k.typed);
        EXPECT_EQ(comp.changed(), k.marks);
    }
    // The preference rows left the competition unmarked, so it is checked separately that their
    // values did arrive.
    EXPECT_EQ(theCountryList->priority, "I,O");
    EXPECT_EQ(settings.hintDelay, 100);
}

// The federation-code priority the country list uses now is also the one
// the settings file keeps for the next start.
TEST_F(AdvancedSettingsFormTest, TheFederationCodePriorityOutlastsTheRun)
{
    const std::string before = theCountryList->priority;
    EXPECT_EQ(type(AdvancedTable::Preferences, "Fed code prio", "I,O"), "I,O");
    EXPECT_EQ(theCountryList->priority, "I,O");
    EXPECT_EQ(settings.fedCodePrio, "I,O");
    // The list is not a member of this fixture, so the old priority is put back. The checks above
    // use EXPECT, which does not end the test, so this line is still reached when one fails.
    theCountryList->priority = before;
}

TEST_F(AdvancedSettingsFormTest, EnterStoresTheCurrentRowAndKeepsItOpen)
{
    const int row = rowOf(AdvancedTable::Competition, "Min age");
    ControlState& list = form.controls[F::CompValues];
    // Enter carries no row number; listKey() works on the list's current row.
    list.index = row;
    cell(AdvancedTable::Competition, row) = "7";
    EXPECT_TRUE(form.listKey(F::CompValues, { DialogKey::Enter }));
    EXPECT_EQ(comp.minAge, 7);
    EXPECT_TRUE(list.editing);

    // Leaving a cell with Enter keeps it open; moving away does not.
    list.editing = false;
    cell(AdvancedTable::Competition, row) = "8";
    form.cellEdited(F::CompValues, row, true);
    EXPECT_EQ(comp.minAge, 8);
    EXPECT_TRUE(list.editing);
    EXPECT_EQ(list.index, row);
    // False means that the key was not taken.
    EXPECT_FALSE(form.listKey(F::CompValues, { DialogKey::Character, U'9' }));
}

TEST_F(AdvancedSettingsFormTest, TheDebugTabFollowsItsSettingItsValuesAreLoadedAlways)
{
    settings.flags = 0x4000;
    // The hidden case runs first, so the cell cannot owe its value to an earlier pass that showed
    // the tab with these flags.
    for (bool shown : { false, true }) {
        settings.showDebugTab = shown;
        form.onShow();
        EXPECT_EQ(form.controls.at(F::DebugTab).visible, shown);
        EXPECT_EQ(cell(AdvancedTable::Debug, rowOf(AdvancedTable::Debug, "Flags")), "00004000");
    }
}

TEST_F(AdvancedSettingsFormTest, CloseAndThePopUpMenusCloseEndTheWindowItsOkDoesNothing)
{
    // ppOK is tried first, before a click in this loop has set the modal result to Cancel.
    for (const std::string& item : { std::string(F::ppOK), std::string(F::ppClose), std::string(F::CloseBtn) }) {
        SCOPED_TRACE(item);
        form.onShow();
        form.clicked(item);
        EXPECT_EQ(form.modalResult, item == F::ppOK ? ModalResult::None : ModalResult::Cancel);
    }
}

TEST_F(AdvancedSettingsFormTest, TheWarningIsShownWithoutItsMarksInItsStyles)
{
    const ControlState& memo = form.controls.at(F::StartMemo);
    EXPECT_TRUE(memo.readOnly);
    // An ASSERT, because the fixed lines below are indexed without a further check.
    ASSERT_GE(memo.items.size(), 9u);
    EXPECT_EQ(memo.items[0], "ADVANCED SETTINGS.");
    EXPECT_EQ(memo.items[1], "");
    EXPECT_EQ(memo.items[2], "This function is available in English only.");
    std::string text;
    // Each line break counts as one character, as it does in the start positions of the styles, so
    // an offset in this text can be compared with them directly.
    for (const std::string& line : memo.items)
        text += line + "\n";
    EXPECT_EQ(text.find_first_of("*/"), std::string::npos);
    auto styled = [&](const std::string& phrase) {
        const size_t at = text.find(phrase);
        EXPECT_NE(at, std::string::npos) << phrase;
        // A style counts only if it covers the whole phrase; without one the plain default is
        // returned, which is what the test of unmarked text compares with.
        for (const TextStyle& s : memo.styles)
            if (s.start <= at && at + phrase.size() <= s.start + s.length)
                return s;
        return TextStyle {};
    };
    EXPECT_TRUE(styled("ADVANCED SETTINGS.").bold);
    const TextStyle warning = styled("Working with this function is extremely tricky and can corrupt your "
                                     "competition. Don't change values if you're not very sure what you're doing.");
    EXPECT_TRUE(warning.bold);
    EXPECT_FALSE(warning.italic);
    EXPECT_EQ(styled("This function is available in English only."), TextStyle {});
    EXPECT_NE(text.find("Beware that while some checks on the data entered are performed, you may still be able to "
                        "enter invalid data."),
        std::string::npos);

    ControlState marked;
    AdvancedSettingsForm::setMarkedText(marked, "a*b/c*/d\ne");
    EXPECT_EQ(marked.items, (std::vector<std::string> { "abcd", "e" }));
    EXPECT_EQ(marked.styles, (std::vector<TextStyle> { { 1, 1, true, false }, { 2, 1, true, true } }));
}

} // namespace advancedsettingsform_test
