// The one widget binding of the control kinds: every kind shows a state and
// gives back what it shows, in the dialogs' way and in the Competition tab's;
// where the two differ (number limits, the signals that report a change, the
// caret, captions) each keeps its own; a list shows columns and rows or,
// without columns, its items; a shortcut key shows and gives back its code,
// and the codes map to Qt's keys and back.

#include "forms/shortcutcode.h"
#include "forms/ui/controlwidgets.h"
#include "forms/ui/listviewex.h"
#include "forms/ui/numedit.h"
#include "forms/ui/shortcutkeys.h"
#include "foundation/datetime.h"
#include "tests/qtapplication.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace controlwidgets_test {

using K = ControlKind;

const ControlWidgetStyle& kDialogs = ControlWidgetStyle::dialogs;
const ControlWidgetStyle& kTab = ControlWidgetStyle::competitionTab;

// Makes widgets through the binding under test and counts what they report. The two counters are
// shared by all widgets of a test, so a test either resets them or compares with a value taken
// before.
struct ControlWidgetsTest : ::testing::Test
{
    // Must stand before the window: members are initialised in this order, and a QWidget needs the
    // application to exist.
    QApplication& qt = testApplication();
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    int changes = 0;
    int doubleClicks = 0;

    // Builds a widget whose events feed the counters. The declared state is what the widget is
    // made from, apart from the state shown later; the caption test relies on the default
    // "Caption".
    QWidget* make(K kind, const ControlWidgetStyle& style, const ControlState& declared = {},
        const QString& caption = QStringLiteral("Caption"))
    {
        ControlEvents events;
        events.context = window.get();
        events.changed = [this] { ++changes; };
        events.doubleClicked = [this] { ++doubleClicks; };
        return makeControlWidget(kind, window.get(), declared, caption, style, events);
    }
    // Makes a widget and casts it to the class the test expects. A wrong class is reported here
    // and comes back as null; an ASSERT cannot be used, since it returns no value from a function
    // that must return one.
    template <class W> W* made(K kind, const ControlWidgetStyle& style, const ControlState& declared = {})
    {
        auto* w = qobject_cast<W*>(make(kind, style, declared));
        EXPECT_TRUE(w);
        return w;
    }
};

// Sets the kind alone and leaves the other fields at their defaults.
ControlState state(K kind)
{
    ControlState st;
    st.kind = kind;
    return st;
}

// The value of a state as a widget of its kind holds it.
std::string value(const ControlState& st)
{
    // Each line is closed by '|', so an empty one still counts: "line one", "", "line three" give
    // "line one||line three|".
    std::string lines;
    for (const std::string& l : st.items)
        lines += l + "|";
    // Columns, rows and the marks of selected rows are not part of the text, so a difference in
    // them does not show in a comparison.
    return st.text + "/" + (st.checked ? "x" : "-") + "/" + std::to_string(st.index) + "/" + std::to_string(st.date)
        + "/" + lines;
}

TEST_F(ControlWidgetsTest, EveryKindShowsItsStateAndGivesItBackInEitherWay)
{
    std::vector<ControlState> shown;
    auto add = [&](K kind, auto&& fill) {
        ControlState st = state(kind);
        fill(st);
        shown.push_back(st);
    };
    add(K::Edit, [](ControlState& s) { s.text = "Chess Club"; });
    add(K::WholeNumber, [](ControlState& s) { s.text = "42"; });
    add(K::Number, [](ControlState& s) { s.text = "2.5"; });
    add(K::Percentage, [](ControlState& s) { s.text = "50"; });
    add(K::CheckBox, [](ControlState& s) { s.checked = true; });
    add(K::Choice, [](ControlState& s) {
        s.items = { "", "Austria", "Belgium" };
        s.index = 2;
    });
    add(K::Date, [](ControlState& s) { s.date = encodeDate(2026, 7, 4); });
    add(K::RichEdit, [](ControlState& s) { s.items = { "line one", "", "line three" }; });
    add(K::List, [](ControlState& s) {
        s.columns = { "No", "Name" };
        s.rows = { { "1", "Berg" }, { "2", "Carr" } };
        s.index = 1;
    });
    add(K::List, [](ControlState& s) {
        s.items = { "Points", "Buchholz", "Sonneborn-Berger" };
        s.index = 2;
    });
    // 16449 is 0x4041: 0x4000 for Ctrl and 0x41 for A.
    add(K::ShortcutKey, [](ControlState& s) { s.text = "16449"; }); // Ctrl+A
    add(K::Button, [](ControlState&) {});
    add(K::Label, [](ControlState& s) { s.text = "a label"; });
    for (const ControlWidgetStyle* style : { &kDialogs, &kTab }) {
        for (const ControlState& st : shown) {
            SCOPED_TRACE(std::string(controlKindName(st.kind)) + (style == &kTab ? " (tab)" : " (dialogs)"));
            QWidget* w = make(st.kind, *style, st);
            showControlWidget(st.kind, w, st, *style);
            ControlState back = state(st.kind);
            // A label and a button have no input to give back, so their text is put in beforehand
            // and must still be there after collecting. The other kinds start with an empty text,
            // which only the widget can fill.
            back.text = st.kind == K::Label || st.kind == K::Button ? st.text : std::string();
            collectControlWidget(st.kind, w, back);
            // The items of a choice or a list go to the widget but do not come back, so they are
            // taken out of what is expected.
            ControlState expected = st;
            if (st.kind != K::RichEdit)
                expected.items.clear(); // the lines of a note only
            EXPECT_EQ(value(back), value(expected));
        }
    }
}

// A date of 0 is no date (a participant without a birthday): shown blank,
// also where the widget showed a date before, and given back as 0.
TEST_F(ControlWidgetsTest, ADateEditShowsNoDateBlankAndGivesItBack)
{
    for (const ControlWidgetStyle* style : { &kDialogs, &kTab }) {
        // One widget takes all three dates in turn, so the last 0 has to clear the date shown
        // before it.
        auto* d = made<QDateEdit>(K::Date, *style);
        for (DateTime date : { 0.0, encodeDate(2026, 7, 4), 0.0 }) {
            SCOPED_TRACE(date);
            ControlState st = state(K::Date);
            st.date = date;
            showControlWidget(K::Date, d, st, *style);
            EXPECT_EQ(d->text().trimmed().isEmpty(), date == 0) << d->text().toStdString();
            ControlState back = state(K::Date);
            // A value none of the dates has, so a 0 found afterwards was written by collecting and
            // not left over.
            back.date = -1;
            collectControlWidget(K::Date, d, back);
            EXPECT_EQ(back.date, date);
        }
    }
}

TEST_F(ControlWidgetsTest, AListShowsColumnsAndRowsOrWithoutColumnsItsItems)
{
    for (const ControlWidgetStyle* style : { &kDialogs, &kTab }) {
        auto* list = made<TListViewEx>(K::List, *style);
        ControlState rows = state(K::List);
        rows.columns = { "No", "Name", "Rating" };
        rows.rows = { { "1", "Berg", "2100" }, { "2", "Carr", "1950" } };
        // Given beside columns to show that the columns win: the model must still have the two
        // rows of the table.
        rows.items = { "ignored" };
        showControlWidget(K::List, list, rows, *style);
        EXPECT_FALSE(list->isHeaderHidden());
        EXPECT_EQ(list->model()->columnCount(), 3);
        EXPECT_EQ(list->model()->rowCount(), 2);
        EXPECT_EQ(list->model()->headerData(1, Qt::Horizontal).toString(), "Name");
        EXPECT_EQ(list->model()->index(1, 2).data().toString(), "1950");

        ControlState items = state(K::List);
        items.items = { "Points", "Buchholz" };
        items.index = 1;
        // The same widget changes from three columns to one, so the header and the columns of the
        // earlier showing must go.
        showControlWidget(K::List, list, items, *style);
        EXPECT_TRUE(list->isHeaderHidden());
        EXPECT_EQ(list->model()->columnCount(), 1);
        EXPECT_EQ(list->model()->rowCount(), 2);
        EXPECT_EQ(list->model()->index(1, 0).data().toString(), "Buchholz");
        EXPECT_EQ(list->currentIndex().row(), 1);

        // The user's row, and a double click, are reported.
        const int before = changes;
        // The current row moves from 1 to 0, which makes exactly one report; setting the row that
        // is already current would make none.
        list->setCurrentIndex(list->model()->index(0, 0));
        EXPECT_EQ(changes, before + 1);
        Q_EMIT list->doubleClicked(list->model()->index(0, 0));
        // Starts with index 1, so the 0 must come from the widget.
        ControlState back = items;
        collectControlWidget(K::List, list, back);
        EXPECT_EQ(back.index, 0);
        // An index of -1 must take the current row away, not leave the one from before.
        items.index = -1;
        showControlWidget(K::List, list, items, *style);
        collectControlWidget(K::List, list, back);
        EXPECT_EQ(back.index, -1);
    }
    // One double click for each of the two styles, as the counter runs on through the loop.
    EXPECT_EQ(doubleClicks, 2);
}

// A list declared for several selected rows: each row's mark shown and
// given back, a selection change reported even where the current row stays,
// and the rows refilled only when the items differ (a refill would lose the
// anchor of the user's Shift+click).
TEST_F(ControlWidgetsTest, AListOfSeveralSelectedRowsShowsAndGivesBackEachMark)
{
    ControlState st = state(K::List);
    st.multiSelect = true;
    auto* list = made<TListViewEx>(K::List, kDialogs, st);
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::ExtendedSelection);
    // The selection mode follows the declared state: without multiSelect the same kind of list
    // takes a single row.
    EXPECT_EQ(made<TListViewEx>(K::List, kDialogs)->selectionMode(), QAbstractItemView::SingleSelection);
    st.items = { "Adler", "Berg", "Cohn", "Dahl", "Ernst" };
    // Four marks for five items: a missing mark means not selected, and collecting gives back one
    // mark for each of the five.
    st.selected = { false, true, false, true };
    // The current row is kept apart from the marks, and both are shown and collected.
    st.index = 3;
    showControlWidget(K::List, list, st, kDialogs);
    const auto* model = static_cast<const QStandardItemModel*>(list->model());
    // Stands for this filling of the rows: a refill makes new items, so the same pointer later
    // proves that the rows were left alone.
    const QStandardItem* first = model->item(0);
    ControlState back = st;
    back.selected.clear();
    collectControlWidget(K::List, list, back);
    EXPECT_EQ(back.selected, (std::vector<bool> { false, true, false, true, false }));
    EXPECT_EQ(back.index, 3);

    // Drops whatever showing the state may have reported, so only the selection below counts.
    changes = 0;
    // Adds row 4 to the selection without making it current. The current row stays 3, so the
    // report has to come from the selection and not from a change of the current row.
    list->selectionModel()->select(model->index(4, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(changes, 1);
    collectControlWidget(K::List, list, back);
    EXPECT_EQ(back.selected, (std::vector<bool> { false, true, false, true, true }));
    EXPECT_EQ(back.index, 3);

    // Shorter than the list again: row 0 is marked, and the old marks on rows 1, 3 and 4 must go
    // although the rows are not refilled.
    st.selected = { true };
    showControlWidget(K::List, list, st, kDialogs);
    EXPECT_EQ(model->item(0), first) << "the same items are not filled again";
    collectControlWidget(K::List, list, back);
    EXPECT_EQ(back.selected, (std::vector<bool> { true, false, false, false, false }));

    // One changed item is enough for a refill. The marks must be set again after it, since they go
    // with the old rows; the pointer kept in first must not be used from here on.
    st.items[0] = "Abel";
    showControlWidget(K::List, list, st, kDialogs);
    EXPECT_EQ(model->item(0)->text(), "Abel");
    collectControlWidget(K::List, list, back);
    EXPECT_EQ(back.selected, (std::vector<bool> { true, false, false, false, false }));
}

TEST_F(ControlWidgetsTest, EachWayReportsTheChangesOfItsOwnSignals)
{
    struct Case
    {
        // A reference, because the loop compares its address with that of kTab; a copy would have
        // an address of its own and pass for the dialogs' way.
        const ControlWidgetStyle& style;
        int edits; // reports of leaving an edit, a number field and a date
        int choices; // reports of a choice's index set by the program (filled, then set)
    } cases[] = { { kDialogs, 0, 2 }, { kTab, 3, 0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c.style == &kTab ? "tab" : "dialogs");
        changes = 0;
        // The signals are emitted by hand, each on a new widget, so the tab must report three
        // times and the dialogs not at all.
        Q_EMIT made<QLineEdit>(K::Edit, c.style)->editingFinished();
        Q_EMIT made<TNumEdit>(K::WholeNumber, c.style)->editingFinished();
        Q_EMIT made<QDateEdit>(K::Date, c.style)->editingFinished();
        EXPECT_EQ(changes, c.edits);

        changes = 0;
        auto* choice = made<QComboBox>(K::Choice, c.style);
        // Filling an empty combo box moves its index from -1 to 0, and the next call moves it to
        // 1: two index changes, which the dialogs report and the tab does not.
        choice->addItems({ "a", "b" });
        choice->setCurrentIndex(1);
        EXPECT_EQ(changes, c.choices);
        changes = 0;
        // The signal of a user's pick, emitted without moving the index. The tab's way counts it;
        // the dialogs' way, which follows the index, does not.
        Q_EMIT choice->activated(0);
        EXPECT_EQ(changes, &c.style == &kTab ? 1 : 0);

        // Clicks on a check box and a button count in both ways, one report each.
        changes = 0;
        made<QCheckBox>(K::CheckBox, c.style)->click();
        made<QPushButton>(K::Button, c.style)->click();
        EXPECT_EQ(changes, 2);
    }
}

TEST_F(ControlWidgetsTest, ANumberFieldTakesItsLimitsWhenMadeOrWhenShown)
{
    ControlState declared = state(K::Number);
    declared.decimals = 2;
    declared.low = -10;
    declared.high = 10;
    // In the dialogs' way the limits are set when the field is made, from the declared state, here
    // -10 to 10.
    auto* dialog = made<TNumEdit>(K::Number, kDialogs, declared);
    EXPECT_EQ(dialog->field().dataType(), dtDouble);
    EXPECT_EQ(dialog->field().decimals(), 2);
    EXPECT_EQ(dialog->field().min(), -10);
    EXPECT_EQ(dialog->field().max(), 10);
    ControlState other = declared;
    other.low = 0;
    other.high = 5;
    // Showing limits of 0 to 5 must not change those of a plain number in a dialog.
    showControlWidget(K::Number, dialog, other, kDialogs);
    EXPECT_EQ(dialog->field().max(), 10) << "a dialog's limits are the declared ones";
    // A percentage's follow the setting that says how it is shown, in a
    // dialog kept from one showing to the next too.
    ControlState percentage = declared;
    percentage.kind = K::Percentage;
    auto* cap = made<TNumEdit>(K::Percentage, kDialogs, percentage);
    // The state shown still has the kind Number; the kind passed as the argument decides, and for
    // a percentage the limits 0 to 5 are taken even in a dialog.
    showControlWidget(K::Percentage, cap, other, kDialogs);
    EXPECT_EQ(cap->field().min(), 0);
    EXPECT_EQ(cap->field().max(), 5);

    // On the tab the declared state sets the data type but not the limits, which come with the
    // first state shown.
    auto* tab = made<TNumEdit>(K::Number, kTab, declared);
    EXPECT_EQ(tab->field().dataType(), dtDouble);
    EXPECT_NE(tab->field().max(), 10) << "none before a state is shown";
    showControlWidget(K::Number, tab, other, kTab);
    EXPECT_EQ(tab->field().min(), 0);
    EXPECT_EQ(tab->field().max(), 5);
    EXPECT_TRUE(tab->field().validate());
    EXPECT_EQ(tab->field().decimals(), 2);
    // A state with its limits at their defaults has none, so the check that the state before
    // switched on must be switched off again.
    showControlWidget(K::Number, tab, state(K::Number), kTab);
    EXPECT_FALSE(tab->field().validate()) << "no limits: no check";
    EXPECT_EQ(made<TNumEdit>(K::WholeNumber, kTab)->field().dataType(), dtLongint);
}

TEST_F(ControlWidgetsTest, TheDialogsKeepTheCaretWhereTheTextStaysAndShowHintAndReadOnly)
{
    ControlState st = state(K::Edit);
    st.text = "Chess Club";
    st.hint = "the club's name";
    st.readOnly = true;
    for (const ControlWidgetStyle* style : { &kDialogs, &kTab }) {
        auto* e = made<QLineEdit>(K::Edit, *style);
        showControlWidget(K::Edit, e, st, *style);
        EXPECT_EQ(e->placeholderText(), "the club's name");
        EXPECT_TRUE(e->isReadOnly());
        // The caret is put in the middle to see what showing the same text does to it. The text
        // has 10 characters: the dialogs leave the caret at 3, while on the tab it ends up at 10,
        // behind the last one.
        e->setCursorPosition(3);
        showControlWidget(K::Edit, e, st, *style);
        EXPECT_EQ(e->cursorPosition(), style == &kDialogs ? 3 : 10);
    }
}

TEST_F(ControlWidgetsTest, AMaskedEditShowsStarsAndGivesBackWhatWasTyped)
{
    ControlState st = state(K::Edit);
    st.masked = true;
    st.maxLength = 6;
    // Made without a declared state, so both the mask and the length limit have to come from
    // showing the state.
    auto* e = made<QLineEdit>(K::Edit, kDialogs);
    showControlWidget(K::Edit, e, st, kDialogs);
    EXPECT_EQ(e->echoMode(), QLineEdit::Password);
    // Eight characters are typed into a field of six, so the two '!' are refused.
    QTest::keyClicks(e, "s3cret!!");
    EXPECT_EQ(e->displayText(), "******");
    // Collected into the state itself, so showing it again without the mask puts back the typed
    // text and not an empty one.
    collectControlWidget(K::Edit, e, st);
    EXPECT_EQ(st.text, "s3cret") << "the secret comes back in clear, cut at its length";
    st.masked = false;
    showControlWidget(K::Edit, e, st, kDialogs);
    EXPECT_EQ(e->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(e->displayText(), "s3cret");
}

TEST_F(ControlWidgetsTest, CaptionsFollowTheTextOnlyOnTheTab)
{
    // Two opposite cases: a button with a text and a label without one. The tab shows a text where
    // there is one and otherwise the caption; in the dialogs the button keeps its caption, and the
    // label shows its text even when that is empty.
    ControlState text = state(K::Button);
    text.text = "Shown";
    ControlState empty = state(K::Label);
    empty.hint = "why";
    empty.hintShown = true;
    for (const ControlWidgetStyle* style : { &kDialogs, &kTab }) {
        auto* button = made<QPushButton>(K::Button, *style);
        showControlWidget(K::Button, button, text, *style);
        EXPECT_EQ(button->text(), style == &kTab ? "Shown" : "Caption");
        auto* label = made<QLabel>(K::Label, *style);
        showControlWidget(K::Label, label, empty, *style);
        EXPECT_EQ(label->text(), style == &kTab ? "Caption" : "");
        EXPECT_EQ(label->toolTip(), "why");
        auto* check = made<QCheckBox>(K::CheckBox, *style);
        showControlWidget(K::CheckBox, check, state(K::CheckBox), *style);
        EXPECT_EQ(check->text(), "Caption") << "a check box without text keeps its caption";
    }
}

TEST_F(ControlWidgetsTest, AChoiceIsRefilledOnlyWhenItsItemsDiffer)
{
    auto* choice = made<QComboBox>(K::Choice, kDialogs);
    ControlState st = state(K::Choice);
    st.items = { "one", "two" };
    st.index = 0;
    showControlWidget(K::Choice, choice, st, kDialogs);
    choice->setItemData(1, 7); // gone with a refilling
    st.index = 1;
    // The items are the same and only the index moves, so the mark on the second item must
    // survive.
    showControlWidget(K::Choice, choice, st, kDialogs);
    EXPECT_EQ(choice->itemData(1).toInt(), 7);
    EXPECT_EQ(choice->currentIndex(), 1);
    st.items = { "one", "two", "three" };
    // Three items allow 0 to 2; an index of 5 must give no selection and not the nearest item.
    st.index = 5;
    showControlWidget(K::Choice, choice, st, kDialogs);
    EXPECT_EQ(choice->count(), 3);
    EXPECT_EQ(choice->currentIndex(), -1) << "a selection past the items shows none";
}

TEST_F(ControlWidgetsTest, AShortcutKeyShowsItsCodeAndGivesBackTheKeyTyped)
{
    for (const ControlWidgetStyle* style : { &kDialogs, &kTab }) {
        auto* keys = made<QKeySequenceEdit>(K::ShortcutKey, *style);
        ControlState st = state(K::ShortcutKey);
        // Shows a code and collects it into a new state, so the text returned comes from the
        // widget and not from the state shown.
        auto roundTrip = [&](const std::string& text) {
            st.text = text;
            showControlWidget(K::ShortcutKey, keys, st, *style);
            ControlState back = state(K::ShortcutKey);
            collectControlWidget(K::ShortcutKey, keys, back);
            return back.text;
        };
        // 24692 is 0x6074: 0x2000 for Shift, 0x4000 for Ctrl and 0x74 for F5.
        EXPECT_EQ(roundTrip("24692"), "24692"); // Shift+Ctrl+F5
        EXPECT_EQ(keys->keySequence(), QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_F5));
        EXPECT_EQ(roundTrip("0"), "0");
        EXPECT_TRUE(keys->keySequence().isEmpty());
        // Codes no key shows come back as they were.
        for (const char* kept : { "4660", "65535", "-3", "abc", "" }) {
            // The widget looks the same for each of these as for "0", so the text cannot be worked
            // out from the keys shown; it has to be kept until the user types a key.
            EXPECT_EQ(roundTrip(kept), kept);
            EXPECT_TRUE(keys->keySequence().isEmpty()) << kept;
        }

        // The user's key replaces it; a key after it starts the shortcut anew.
        const int before = changes;
        QTest::keyClick(keys, Qt::Key_B, Qt::ControlModifier);
        collectControlWidget(K::ShortcutKey, keys, st);
        EXPECT_EQ(st.text, std::to_string(kShortcutCtrl | 0x42));
        // A QKeySequenceEdit can gather several keys into one sequence. A code holds one, so
        // Alt+Del must replace Ctrl+B and not follow it.
        QTest::keyClick(keys, Qt::Key_Delete, Qt::AltModifier);
        collectControlWidget(K::ShortcutKey, keys, st);
        EXPECT_EQ(st.text, std::to_string(kShortcutAlt | 0x2E));
        EXPECT_EQ(keys->keySequence().count(), 1);
        // Clearing after a typed key gives "0" for none, not the text that was kept earlier.
        keys->clear();
        collectControlWidget(K::ShortcutKey, keys, st);
        EXPECT_EQ(st.text, "0");
        Q_EMIT keys->editingFinished();
        // The count runs from before the first key: typing, clearing and finishing together make
        // one report on the tab and none in the dialogs.
        EXPECT_EQ(changes, before + (style == &kTab ? 1 : 0));
    }
}

// Codes and Qt's keys, both ways.
TEST(ShortcutKeys, CodesMapToQtKeysAndBack)
{
    testApplication();
    // Each pair must hold both ways, so a code has one Qt key here; further Qt keys for the same
    // code are checked after the loop. Qt marks a keypad key with a modifier while the code has a
    // number of its own for it: 0xC063 is Ctrl, Alt and 0x63, the keypad's 3.
    struct Case
    {
        int code;
        QKeyCombination keys;
    } cases[] = {
        { 0x41, QKeyCombination(Qt::Key_A) },
        { 0x5A, QKeyCombination(Qt::Key_Z) },
        { 0x30, QKeyCombination(Qt::Key_0) },
        { 0x39, QKeyCombination(Qt::Key_9) },
        { 0x70, QKeyCombination(Qt::Key_F1) },
        { 0x7B, QKeyCombination(Qt::Key_F12) },
        { 0x60, Qt::KeypadModifier | Qt::Key_0 },
        { 0x69, Qt::KeypadModifier | Qt::Key_9 },
        { 0x6A, Qt::KeypadModifier | Qt::Key_Asterisk },
        { 0x08, QKeyCombination(Qt::Key_Backspace) },
        { 0x09, QKeyCombination(Qt::Key_Tab) },
        { 0x0D, QKeyCombination(Qt::Key_Return) },
        { 0x1B, QKeyCombination(Qt::Key_Escape) },
        { 0x20, QKeyCombination(Qt::Key_Space) },
        { 0x21, QKeyCombination(Qt::Key_PageUp) },
        { 0x22, QKeyCombination(Qt::Key_PageDown) },
        { 0x23, QKeyCombination(Qt::Key_End) },
        { 0x24, QKeyCombination(Qt::Key_Home) },
        { 0x25, QKeyCombination(Qt::Key_Left) },
        { 0x28, QKeyCombination(Qt::Key_Down) },
        { 0x2D, QKeyCombination(Qt::Key_Insert) },
        { 0x2E, QKeyCombination(Qt::Key_Delete) },
        { 0x2041, Qt::ShiftModifier | Qt::Key_A },
        { 0x4041, Qt::ControlModifier | Qt::Key_A },
        { 0x8041, Qt::AltModifier | Qt::Key_A },
        { 0x6074, Qt::ShiftModifier | Qt::ControlModifier | Qt::Key_F5 },
        { 0xE02E, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::Key_Delete },
        { 0xC063, Qt::ControlModifier | Qt::AltModifier | Qt::KeypadModifier | Qt::Key_3 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(shortcutText(c.code));
        EXPECT_EQ(shortcutKeys(c.code), c.keys);
        EXPECT_EQ(shortcutCodeOf(c.keys), c.code);
        // The sequence form must lead to the same code as the single combination.
        EXPECT_EQ(shortcutCodeOf(shortcutSequence(c.code)), c.code);
    }
    // None, and codes no key shows.
    EXPECT_EQ(shortcutKeys(0), std::nullopt);
    EXPECT_TRUE(shortcutSequence(0).isEmpty());
    // An empty sequence has a code, 0 for none; nullopt is left for keys that a code cannot hold.
    EXPECT_EQ(shortcutCodeOf(QKeySequence()), 0);
    // 0x10041 would pass for A if the bits above the lowest 16 were cut off.
    for (long long code : { 0x1234LL, 0x07LL, 0x2000LL, 0x10041LL, -1LL })
        EXPECT_TRUE(shortcutSequence(code).isEmpty()) << code;
    // Qt's other names of the same keys; keys and modifiers a code cannot hold.
    EXPECT_EQ(shortcutCodeOf(Qt::ShiftModifier | Qt::Key_Backtab), 0x2009);
    // Several Qt keys can share a code: the keypad's Enter gives 0x0D as Return does, and its Home
    // gives 0x24 like the other Home. The way back from the code leads to the plain key.
    EXPECT_EQ(shortcutCodeOf(Qt::KeypadModifier | Qt::Key_Enter), 0x0D);
    EXPECT_EQ(shortcutCodeOf(Qt::KeypadModifier | Qt::Key_Home), 0x24);
    // Only the '*' with the keypad modifier has a code, 0x6A; without the modifier the key is
    // refused.
    EXPECT_EQ(shortcutCodeOf(QKeyCombination(Qt::Key_Asterisk)), std::nullopt) << "the '*' beside the keypad's";
    EXPECT_EQ(shortcutCodeOf(Qt::MetaModifier | Qt::Key_A), std::nullopt);
    EXPECT_EQ(shortcutCodeOf(QKeyCombination(Qt::Key_VolumeUp)), std::nullopt);
    EXPECT_EQ(shortcutCodeOf(QKeySequence(Qt::Key_F2, Qt::Key_A)), 0x71) << "the first key of a sequence";
}

TEST(ShortcutKeys, EveryKeyTheTableKnowsHasAQtKeyAndComesBack)
{
    for (int vk = 1; vk < 256; ++vk) {
        SCOPED_TRACE(vk);
        const std::optional<QKeyCombination> key = qtKeyOf(vk);
        // The Qt keys and the table of known keys must agree for unknown keys too, so a key added
        // to one needs the other.
        EXPECT_EQ(key.has_value(), knownVirtualKey(vk));
        if (!key)
            continue;
        for (int mods : { 0, kShortcutShift, kShortcutCtrl | kShortcutAlt }) {
            const std::optional<QKeyCombination> keys = shortcutKeys(vk | mods);
            // Ends the test when there is no key, because the value is dereferenced next.
            ASSERT_TRUE(keys);
            EXPECT_EQ(shortcutCodeOf(*keys), vk | mods);
        }
    }
}

} // namespace controlwidgets_test
