// The binding rows' walker: what a row declares, fills and stores, that a
// store writes (and reports) only the fields whose value differs, and how a
// number field's text becomes a number.

#include "competition/competition.h"
#include "forms/bindingrow.h"
#include "foundation/datetime.h"
#include "tests/competition/competitionfixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace bindingrow_test {

// A record with a field of every kind a row binds.
struct Sample
{
    std::string name = "Alpha";
    int count = 3;
    int pick = 1;
    bool flag = true;
    double score = 2.5;
    DateTime day = 45000;
    Memo note;
};

constexpr ControlName Name { "Name", ControlKind::Edit };
constexpr ControlName Count { "Count", ControlKind::WholeNumber };
constexpr ControlName Pick { "Pick", ControlKind::Choice };
constexpr ControlName Flag { "Flag", ControlKind::CheckBox };
constexpr ControlName Score { "Score", ControlKind::Number };
constexpr ControlName Day { "Day", ControlKind::Date };
constexpr ControlName Note { "Note", ControlKind::RichEdit };
constexpr ControlName Shown { "Shown", ControlKind::Edit }; // bound to no field

const std::vector<std::string> kPicks = { "first", "second", "third" };

const std::vector<DialogRow<Sample>>& sampleRows()
{
    using namespace dialogrows;
    using S = Sample;
    static const std::vector<DialogRow<S>> table = [] {
        std::vector<DialogRow<S>> t = {
            field<S>("General", Shown, "Shown:", {}),
            field<S>("General", Name, "Name:", &S::name),
            whole<S>("General", Count, "Count:", &S::count, 1, 100),
            choice<S>("General", Pick, "Pick:", &S::pick, kPicks),
            field<S>("General", Flag, "Flag", &S::flag),
            number<S>("Details", Score, "Score:", &S::score, 2, -10, 10),
            field<S>("Details", Day, "Day:", &S::day),
            field<S>("Memo", Note, "", &S::note),
        };
        return t;
    }();
    return table;
}

struct BindingRowTest : CompetitionTest
{
    Competition comp;
    DialogControls controls;
    Sample record;

    BindingRowTest()
    {
        declareRows(controls, sampleRows());
        record.note.Lines = { "one", "two" };
    }
};

TEST_F(BindingRowTest, DeclaringMakesEachControlOfItsKindWithLabelAndLimits)
{
    for (const auto& r : sampleRows()) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(controls.has(r.name));
        EXPECT_EQ(controls.at(r.name).kind, r.kind);
        EXPECT_EQ(controls.at(r.name).label, r.label);
    }
    EXPECT_EQ(controls.at(Flag).text, "Flag"); // a check box's caption
    EXPECT_EQ(controls.at(Score).decimals, 2);
    EXPECT_EQ(controls.at(Count).low, 1);
    EXPECT_EQ(controls.at(Count).high, 100);
    // Declared again, a control keeps its kind or is refused.
    EXPECT_NO_THROW(controls.add(Name));
    EXPECT_THROW(controls.add({ "Name", ControlKind::CheckBox }), std::logic_error);
}

// A row that binds a field to a control that cannot show it is refused.
TEST_F(BindingRowTest, ARowWhoseControlCannotShowItsFieldIsRefused)
{
    using namespace dialogrows;
    using S = Sample;
    const std::vector<DialogRow<S>> wrong[] = {
        { field<S>("", Name, "", &S::flag) }, // a flag in an edit
        { field<S>("", Flag, "", &S::name) }, // a text in a check box
        { field<S>("", Day, "", &S::count) }, // a whole number as a date
        { field<S>("", Note, "", &S::score) }, // a real in a note
        { field<S>("", Pick, "", &S::score) }, // a real as a choice's index
        { field<S>("", { "Key", ControlKind::ShortcutKey }, "", &S::name) }, // a text as a shortcut
    };
    for (const auto& rows : wrong) {
        SCOPED_TRACE(rows.front().name);
        DialogControls fresh;
        EXPECT_THROW(declareRows(fresh, rows), std::logic_error);
    }
}

TEST_F(BindingRowTest, LoadingShowsEveryFieldAndStoringItBackChangesNothing)
{
    controls.setText(Shown, "mine");
    fillRowItems(controls, sampleRows(), comp);
    loadRows(controls, sampleRows(), record);
    EXPECT_EQ(controls.text(Shown), "mine"); // no field: the form's own
    EXPECT_EQ(controls.text(Name), "Alpha");
    EXPECT_EQ(controls.text(Count), "3");
    EXPECT_EQ(controls.index(Pick), 1);
    EXPECT_EQ(controls.at(Pick).items, kPicks);
    EXPECT_TRUE(controls.checked(Flag));
    EXPECT_EQ(controls.text(Score), "2.5");
    EXPECT_EQ(controls.at(Day).date, 45000);
    EXPECT_EQ(controls.at(Note).items, (std::vector<std::string> { "one", "two" }));

    Sample copy = record;
    EXPECT_FALSE(storeRows(controls, sampleRows(), copy));
}

// Each control changed alone: the store reports a change and writes that
// field only.
TEST_F(BindingRowTest, AStoreWritesOnlyTheFieldThatDiffers)
{
    struct Case
    {
        const char* what;
        std::function<void(DialogControls&)> edit;
        std::function<bool(const Sample&)> written;
    } cases[] = {
        { "name", [](DialogControls& c) { c.setText(Name, "Bravo"); },
            [](const Sample& s) { return s.name == "Bravo"; } },
        { "count", [](DialogControls& c) { c.setText(Count, "7"); }, [](const Sample& s) { return s.count == 7; } },
        { "pick", [](DialogControls& c) { c[Pick].index = 2; }, [](const Sample& s) { return s.pick == 2; } },
        { "flag", [](DialogControls& c) { c[Flag].checked = false; }, [](const Sample& s) { return !s.flag; } },
        { "score", [](DialogControls& c) { c.setText(Score, "-1.25"); },
            [](const Sample& s) { return s.score == -1.25; } },
        { "day", [](DialogControls& c) { c[Day].date = 45001; }, [](const Sample& s) { return s.day == 45001; } },
        { "note", [](DialogControls& c) { c[Note].items = { "three" }; },
            [](const Sample& s) { return s.note.Lines == std::vector<std::string> { "three" }; } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadRows(controls, sampleRows(), record);
        c.edit(controls);
        Sample stored = record;
        EXPECT_TRUE(storeRows(controls, sampleRows(), stored));
        EXPECT_TRUE(c.written(stored));
        // Put the changed field back: nothing else may differ.
        loadRows(controls, sampleRows(), record);
        EXPECT_TRUE(storeRows(controls, sampleRows(), stored));
        EXPECT_FALSE(storeRows(controls, sampleRows(), stored));
        EXPECT_EQ(stored.name, record.name);
        EXPECT_EQ(stored.count, record.count);
        EXPECT_EQ(stored.pick, record.pick);
        EXPECT_EQ(stored.flag, record.flag);
        EXPECT_EQ(stored.score, record.score);
        EXPECT_EQ(stored.day, record.day);
        EXPECT_EQ(stored.note.Lines, record.note.Lines);
    }
}

// A number field's text: kept within the row's limits; a text that is no
// number keeps the field, or stores the row's fallback where it has one.
TEST_F(BindingRowTest, NumberTextsAreLimitedAndANonNumberKeepsOrFallsBack)
{
    struct Case
    {
        ControlName control;
        const char* text;
        bool withFallback;
        double stored; // the field after the store
    } cases[] = {
        { Count, "42", false, 42 },
        { Count, "4000", false, 100 },
        { Count, "-5", false, 1 },
        { Count, "abc", false, 3 },
        { Count, "2.5", false, 3 }, // a whole number field takes no fraction
        { Count, "abc", true, 9 },
        { Score, "11", false, 10 },
        { Score, "x", false, 2.5 },
        { Score, "x", true, 9 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control.text) + " " + c.text);
        std::vector<DialogRow<Sample>> rows = sampleRows();
        for (auto& r : rows)
            if (c.withFallback && r.control().view() == c.control.view())
                r.fallback = 9;
        loadRows(controls, rows, record);
        controls.setText(c.control, c.text);
        Sample stored = record;
        storeRows(controls, rows, stored);
        EXPECT_EQ(c.control.kind == ControlKind::WholeNumber ? double(stored.count) : stored.score, c.stored);
    }
}

// A shortcut key bound to a whole-number field (a hotkey): its text is the
// code in decimals, loaded and stored as a whole number; a code the key
// table cannot name is kept as it is.
TEST(BindingRowShortcutTest, AShortcutKeyShowsAndStoresAWholeNumberFieldAsItsCode)
{
    struct Keyed
    {
        int hotkey = 0x4041; // Ctrl+A
    };
    constexpr ControlName Hotkey { "Hotkey", ControlKind::ShortcutKey };
    const std::vector<DialogRow<Keyed>> rows = { dialogrows::field<Keyed>("", Hotkey, "Hotkey:", &Keyed::hotkey) };
    DialogControls controls;
    ASSERT_NO_THROW(declareRows(controls, rows));
    Keyed record;
    loadRows(controls, rows, record);
    EXPECT_EQ(controls.text(Hotkey), "16449");
    EXPECT_EQ(controls.typedNumber(Hotkey), 16449);

    struct Case
    {
        const char* text;
        int stored;
    } cases[] = {
        { "0", 0 }, // none
        { "8308", 0x2074 }, // Shift+F5
        { "4660", 0x1234 }, // no code of the table: kept all the same
        { "2.5", 0x4041 }, // no whole number: the field stays
        { "", 0x4041 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Keyed stored = record;
        controls.setText(Hotkey, c.text);
        storeRows(controls, rows, stored);
        EXPECT_EQ(stored.hotkey, c.stored);
    }
    EXPECT_EQ(DialogControls::parsedNumber("2.5", ControlKind::ShortcutKey), std::nullopt);
}

// A form whose fields live in two records walks them through an access of
// its own over both. With keepOutOfRange a typed value the field cannot take
// (beyond the limits, beyond an int, no number, no selection) leaves the
// field as it is; a row the form fills and stores itself is left to it.
struct Extra
{
    int level = 4;
};
struct Both
{
    Sample main;
    Extra extra;
};
using BothField = std::variant<std::monostate, int Sample::*, double Sample::*, int Extra::*>;
struct BothAccess
{
    template <class T, class B> static auto get(const BothField& f, B& both)
    {
        using Ptr = std::conditional_t<std::is_const_v<B>, const T*, T*>;
        if (const Ptr v = MemberAccess::member<T, Sample>(f, both.main))
            return v;
        return Ptr(MemberAccess::member<T, Extra>(f, both.extra));
    }
};
using BothRow = BindingRow<BothField, int>;
constexpr ControlName Level { "Level", ControlKind::WholeNumber };

BothRow bothRow(ControlName n, BothField f, double low = 0, double high = 0)
{
    BothRow r;
    r.name = n.text;
    r.kind = n.kind;
    r.field = f;
    r.low = low;
    r.high = high;
    return r;
}

std::vector<BothRow> bothRows()
{
    return { bothRow(Count, &Sample::count, 1, 100), bothRow(Pick, &Sample::pick), bothRow(Score, &Sample::score),
        bothRow(Level, &Extra::level) }; // Level: no limits
}

TEST(BindingRowWalkTest, KeepingRulesAndOwnRowsOverTwoRecords)
{
    const std::vector<BothRow> rows = bothRows();
    std::vector<std::string> ownCalls;
    RowRules<BothRow> rules { true, [&](const BothRow& r) {
                                 ownCalls.push_back(r.name);
                                 return r.control().view() == Score.view();
                             } };
    Both record;
    record.main.score = 2.5;
    ControlStates controls;
    for (const BothRow& r : rows)
        controls[r.name].kind = r.kind;
    controls[Pick.text].items = kPicks;
    loadRowsWith<BothAccess>(controls, rows, std::as_const(record), rules);
    EXPECT_EQ(controls[Level.text].text, "4");
    EXPECT_EQ(controls[Count.text].text, "3");
    EXPECT_EQ(controls[Pick.text].index, 1);
    EXPECT_EQ(controls[Score.text].text, ""); // the form's own
    EXPECT_EQ(ownCalls.size(), rows.size());

    struct Case
    {
        ControlName control;
        const char* text; // Pick: the index
        int level, count, pick;
    } cases[] = {
        { Level, "7", 7, 3, 1 },
        { Level, "99999999999", 4, 3, 1 }, // beyond an int
        { Count, "4000", 4, 3, 1 }, // beyond the limits: kept, not held to them
        { Count, "abc", 4, 3, 1 },
        { Count, "100", 4, 100, 1 },
        { Pick, "-1", 4, 3, 1 }, // no selection
        { Pick, "2", 4, 3, 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control.text) + " " + c.text);
        ControlStates typed = controls;
        if (c.control.kind == ControlKind::Choice)
            typed[c.control.text].index = std::stoi(c.text);
        else
            typed[c.control.text].text = c.text;
        typed[Score.text].text = "9"; // never stored by the walker
        Both stored = record;
        const bool changed = storeRowsWith<BothAccess>(typed, rows, stored, rules);
        EXPECT_EQ(stored.extra.level, c.level);
        EXPECT_EQ(stored.main.count, c.count);
        EXPECT_EQ(stored.main.pick, c.pick);
        EXPECT_EQ(stored.main.score, 2.5);
        EXPECT_EQ(changed, c.level != 4 || c.count != 3 || c.pick != 1);
    }
}

} // namespace bindingrow_test
