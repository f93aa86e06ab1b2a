// Building a window checks its widgets against the controls its form
// declares: a widget of another kind, a name the form never declared, a
// control made twice, a declared control left without a widget and a label
// named like another widget are each refused, naming the control. Labels
// are named after their controls unless the window names them otherwise.
// The widgets show and give back their states (a shortcut key its code).

#include "forms/bindingrow.h"
#include "forms/recorddialog.h"
#include "forms/ui/qtext.h"
#include "forms/ui/recorddialogwindow.h"
#include "tests/qtapplication.h"
#include "texts/texttargets.h"
#include "texts/ui/windowtexttargets.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QBoxLayout>
#include <QCheckBox>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace recorddialogwindow_test {

// A form of three controls: an edit, a number field and a part of the
// window (a tab's page) shown or hidden by its state.
struct FixtureForm : OkCancelForm
{
    static constexpr const char* windowName = "FixtureForm";
    static constexpr ControlName Name { "Name", ControlKind::Edit };
    static constexpr ControlName Count { "Count", ControlKind::WholeNumber };
    static constexpr ControlName Page { "Page", ControlKind::Label };

    FixtureForm()
    {
        for (ControlName n : { Name, Count, Page })
            controls.add(n);
    }
};

// The window builds what `build` makes, then checks the binding.
struct FixtureWindow : RecordWindow<FixtureForm>
{
    explicit FixtureWindow(const std::function<void(FixtureWindow&)>& build)
        : RecordWindow(QStringLiteral("Fixture"), nullptr)
    {
        build(*this);
        checkBinding();
    }
    using RecordDialogWindow::bindPart;
    using RecordDialogWindow::makeCheck;
    using RecordDialogWindow::makeEdit;
    using RecordDialogWindow::makeLabel;
    using RecordDialogWindow::makeNumber;
    using RecordDialogWindow::nameLabels;
    using RecordDialogWindow::okCancelButtons;
};

void buttons(FixtureWindow& w)
{
    delete w.okCancelButtons();
}

void complete(FixtureWindow& w)
{
    w.makeEdit(FixtureForm::Name);
    w.makeNumber(FixtureForm::Count);
    w.bindPart(FixtureForm::Page, new QWidget(&w));
    buttons(w);
}

// The message of the refusal a window building `build` ends in; empty when
// it is built.
std::string refusal(const std::function<void(FixtureWindow&)>& build)
{
    try {
        FixtureWindow w(build);
        EXPECT_TRUE(w.bindingProblems().empty());
        return {};
    } catch (const std::logic_error& e) {
        return e.what();
    }
}

TEST(RecordDialogWindowTest, BuildingChecksEveryWidgetAgainstTheFormsControls)
{
    testApplication();
    struct Case
    {
        const char* what;
        std::function<void(FixtureWindow&)> build;
        const char* refused; // a part of the message; "" for none
    } cases[] = {
        { "complete", complete, "" },
        { "wrong kind",
            [](FixtureWindow& w) {
                w.makeCheck(FixtureForm::Name, QStringLiteral("Name")); // declared an edit
            },
            "control Name is made as CheckBox, declared as Edit" },
        { "undeclared name",
            [](FixtureWindow& w) {
                complete(w);
                w.makeEdit({ "Nmae", ControlKind::Edit });
            },
            "the form declares no control Nmae" },
        { "made twice",
            [](FixtureWindow& w) {
                complete(w);
                w.makeEdit(FixtureForm::Name);
            },
            "control Name is made twice" },
        { "missing widget",
            [](FixtureWindow& w) {
                w.makeEdit(FixtureForm::Name);
                w.bindPart(FixtureForm::Page, new QWidget(&w));
                buttons(w);
            },
            "no widget for Count" },
        { "missing part",
            [](FixtureWindow& w) {
                w.makeEdit(FixtureForm::Name);
                w.makeNumber(FixtureForm::Count);
                buttons(w);
            },
            "no widget for Page" },
        { "part of another kind",
            [](FixtureWindow& w) {
                complete(w);
                w.bindPart(FixtureForm::Name, new QWidget(&w));
            },
            "the form declares no part Name" },
        { "label named like another widget",
            [](FixtureWindow& w) {
                complete(w);
                (new QWidget(&w))->setObjectName(QStringLiteral("NameLbl"));
                w.makeLabel(QStringLiteral("Name:"), FixtureForm::Name);
            },
            "label of Name named NameLbl like another widget" },
        { "label named away from another widget",
            [](FixtureWindow& w) {
                w.nameLabels({ { FixtureForm::Name, "NameCaption" } });
                complete(w);
                (new QWidget(&w))->setObjectName(QStringLiteral("NameLbl"));
                w.makeLabel(QStringLiteral("Name:"), FixtureForm::Name);
            },
            "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string message = refusal(c.build);
        if (*c.refused == '\0')
            EXPECT_EQ(message, "");
        else
            EXPECT_NE(message.find(c.refused), std::string::npos) << message;
    }
}

// The widgets a window makes carry their control's name and show the
// limits the form declared.
TEST(RecordDialogWindowTest, WidgetsTakeTheirNamesAndDeclaredLimits)
{
    testApplication();
    FixtureWindow w(complete);
    EXPECT_EQ(w.control(FixtureForm::Name)->objectName(), "Name");
    ASSERT_TRUE(qobject_cast<QLineEdit*>(w.control(FixtureForm::Count)));
    w.form().controls.setText(FixtureForm::Name, "typed");
    w.showStates();
    EXPECT_EQ(qobject_cast<QLineEdit*>(w.control(FixtureForm::Name))->text(), "typed");
    qobject_cast<QLineEdit*>(w.control(FixtureForm::Name))->setText("changed");
    w.collectStates();
    EXPECT_EQ(w.form().controls.text(FixtureForm::Name), "changed");
}

// A control's label is named "<control>Lbl", where a language file finds
// it, unless the window names it otherwise or leaves it unnamed.
TEST(RecordDialogWindowTest, LabelsAreNamedAfterTheirControlsUnlessTheWindowSaysOtherwise)
{
    testApplication();
    FixtureWindow w([](FixtureWindow& w) {
        w.nameLabels({ { FixtureForm::Count, "CountCaption" }, { FixtureForm::Page, kUnnamedLabel } });
        complete(w);
        w.makeLabel(QStringLiteral("Name:"), FixtureForm::Name);
        w.makeLabel(QStringLiteral("Count:"), FixtureForm::Count);
        w.makeLabel(QStringLiteral("Page:"), FixtureForm::Page);
    });
    const struct
    {
        const char* text;
        const char* name;
    } cases[] = { { "Name:", "NameLbl" }, { "Count:", "CountCaption" }, { "Page:", "" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QLabel* label = nullptr;
        for (QLabel* l : w.findChildren<QLabel*>())
            if (l->text() == c.text)
                label = l;
        ASSERT_TRUE(label);
        EXPECT_EQ(label->objectName(), c.name);
    }
    const QLabel* named = w.findChild<QLabel*>(QStringLiteral("NameLbl"));
    ASSERT_TRUE(named);
    EXPECT_EQ(named->buddy(), w.control(FixtureForm::Name));
}

// A form of one shortcut key, bound to a record's hotkey.
struct KeyForm : OkCancelForm
{
    static constexpr const char* windowName = "KeyForm";
    static constexpr ControlName Hotkey { "Hotkey", ControlKind::ShortcutKey };

    KeyForm()
    {
        controls.add(Hotkey);
    }
};

struct KeyWindow : RecordWindow<KeyForm>
{
    KeyWindow()
        : RecordWindow(QStringLiteral("Key"), nullptr)
    {
        makeShortcutKey(KeyForm::Hotkey);
        delete okCancelButtons();
        checkBinding();
    }
};

// A shortcut key shows its code as a key and gives back the code of the key
// the user types; a code no key shows comes back as it was.
TEST(RecordDialogWindowTest, AShortcutKeyShowsAndCollectsItsCode)
{
    testApplication();
    KeyWindow w;
    auto* keys = qobject_cast<QKeySequenceEdit*>(w.control(KeyForm::Hotkey));
    ASSERT_TRUE(keys);
    DialogControls& controls = w.form().controls;
    controls.setText(KeyForm::Hotkey, "24692"); // Shift+Ctrl+F5
    w.showStates();
    EXPECT_EQ(keys->keySequence(), QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_F5));
    controls.setText(KeyForm::Hotkey, "");
    w.collectStates();
    EXPECT_EQ(controls.text(KeyForm::Hotkey), "24692");

    controls.setText(KeyForm::Hotkey, "4660"); // 0x1234: no key of the table
    w.showStates();
    EXPECT_TRUE(keys->keySequence().isEmpty());
    w.collectStates();
    EXPECT_EQ(controls.text(KeyForm::Hotkey), "4660");

    QTest::keyClick(keys, Qt::Key_B, Qt::ControlModifier);
    w.collectStates();
    EXPECT_EQ(controls.text(KeyForm::Hotkey), "16450"); // Ctrl+B
}

// A form of two tab pages and a third named by a page entry alone, its
// page shown or hidden by the part ExtraTab; it notes the tabs shown.
struct TabsForm : OkCancelForm
{
    static constexpr const char* windowName = "TabsForm";
    static constexpr ControlName Name { "Name", ControlKind::Edit };
    static constexpr ControlName Note { "Note", ControlKind::RichEdit };
    static constexpr ControlName ExtraTab { "ExtraTab", ControlKind::Label };

    struct Record
    {
        std::string name;
        Memo note;
    };
    static const std::vector<DialogRow<Record>>& rows()
    {
        using namespace dialogrows;
        static const std::vector<DialogRow<Record>> table = {
            field<Record>("General", Name, "Name:", &Record::name),
            page<Record>("Extra", "More"),
            field<Record>("Memo", Note, "", &Record::note),
        };
        return table;
    }
    TabsForm()
    {
        declareRows(controls, rows());
        controls.add(ExtraTab);
    }
    void tabShown(const std::string& tab) override
    {
        OkCancelForm::tabShown(tab);
        shown.push_back(tab);
    }
    std::vector<std::string> shown;
};

struct TabsWindow : RecordWindow<TabsForm>
{
    TabsWindow()
        : RecordWindow(QStringLiteral("Tabs"), nullptr)
    {
        makeTabs(TabsForm::rows(), { { "Extra", [this] { return new QLabel("extra", this); } } });
        delete okCancelButtons();
        checkBinding();
    }
};

// The tab pages come in the rows' page order with their captions, named
// "<page>Tab"; a page's part shows and hides it, the form's current tab is
// brought to the front while shown, and the user's choice reaches the form.
TEST(RecordDialogWindowTest, TabsFollowTheRowsPagesPartsAndTheFormsCurrentTab)
{
    testApplication();
    TabsWindow w;
    QTabWidget* tabs = w.tabs();
    ASSERT_TRUE(tabs);
    EXPECT_EQ(w.objectName(), "TabsForm");
    ASSERT_EQ(tabs->count(), 3);
    const char* names[] = { "GeneralTab", "ExtraTab", "MemoTab" };
    const char* captions[] = { "General", "More", "Memo" };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tabs->widget(i)->objectName(), names[i]);
        EXPECT_EQ(tabs->tabText(i), captions[i]);
    }
    EXPECT_TRUE(qobject_cast<QLabel*>(tabs->widget(1))) << "the window's own page";

    TabsForm& f = w.form();
    f.currentTab = "ExtraTab";
    w.showStates();
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_TRUE(f.shown.empty()) << "showing the states reports nothing";

    // Hidden while in front: the first shown page takes its place.
    f.controls.show(TabsForm::ExtraTab, false);
    w.showStates();
    EXPECT_FALSE(tabs->isTabVisible(1));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(f.currentTab, "GeneralTab");

    tabs->setCurrentIndex(2);
    EXPECT_EQ(f.shown, std::vector<std::string> { "MemoTab" });
    EXPECT_EQ(f.currentTab, "MemoTab");
}

// A window's widgets go after its form: nothing they send on their way out
// reaches the window (and through it the form) any more.
TEST(RecordDialogWindowTest, TheWidgetsLastSignalsNeverReachTheWindow)
{
    testApplication();
    int reached = 0;
    {
        FixtureWindow w(complete);
        for (QWidget* child : w.findChildren<QWidget*>())
            QObject::connect(child, &QObject::destroyed, &w, [&reached] { ++reached; });
        ASSERT_FALSE(w.findChildren<QWidget*>().isEmpty());
    }
    EXPECT_EQ(reached, 0);
}

// A form that builds its states anew at every fill, as the record editors
// do: its header label's text, its check box's caption, its list's headers
// and its label's tip.
struct TextsForm : OkCancelForm
{
    static constexpr const char* windowName = "TextsForm";
    static constexpr ControlName HeaderLbl { "HeaderLbl", ControlKind::Label };
    static constexpr ControlName Rated { "Rated", ControlKind::CheckBox };
    static constexpr ControlName Members { "Members", ControlKind::List };
    static constexpr ControlName Refill { "Refill", ControlKind::Button };
    static constexpr ControlName ExtraTab { "ExtraTab", ControlKind::Label };

    TextsForm()
    {
        for (ControlName n : { HeaderLbl, Rated, Members, Refill, ExtraTab })
            controls.add(n);
        fill();
    }
    void fill()
    {
        controls[HeaderLbl].text = "Player data";
        controls[HeaderLbl].hint = "the player";
        controls[HeaderLbl].hintShown = true;
        controls[Rated].text = "Rated";
        controls[Members].columns = { "Number", "Name" };
        controls[Members].rows = { { "1", "Ann" } };
    }
    void clicked(const std::string& name) override
    {
        if (name == Refill)
            fill();
    }
};

struct TextsWindow : RecordWindow<TextsForm>
{
    TextsWindow()
        : RecordWindow(QStringLiteral("Texts"), nullptr)
    {
        auto* layout = new QVBoxLayout(this);
        using F = TextsForm;
        for (ControlName n : { F::HeaderLbl, F::Rated, F::Members, F::Refill })
            layout->addWidget(makeControl(n));
        auto* tabs = new QTabWidget(this);
        auto* extra = new QWidget(tabs);
        extra->setObjectName("ExtraTab");
        tabs->addTab(extra, "Extra");
        bindPart(F::ExtraTab, extra);
        layout->addWidget(tabs);
        layout->addLayout(okCancelButtons());
        checkBinding();
    }
};

// A language's texts for what the form's states carry go into the form and
// stay through every refill of the states; a button's caption and a tab's,
// which the states never carry, go to the widgets.
TEST(RecordDialogWindowTest, TextsTheStatesCarryOutliveTheFormsRefills)
{
    testApplication();
    using K = TextTargetKind;
    static constexpr TextTargetRow rows[] = {
        { 1, K::ControlText, "TextsForm", "HeaderLbl", 0, "Player data" },
        { 2, K::ControlText, "TextsForm", "Rated", 0, "Rated" },
        { 3, K::ListColumn, "TextsForm", "Members", 1, "Name" },
        { 4, K::ControlHint, "TextsForm", "HeaderLbl", 0, "" },
        { 5, K::ControlText, "TextsForm", "Refill", 0, "Refill" },
        { 6, K::ControlText, "TextsForm", "ExtraTab", 0, "Extra" },
        { 7, K::ListColumn, "TextsForm", "Members", 5, "Beyond" },
    };
    WindowTextTargets targets(rows);
    const char* texts[] = { "Spielerdaten", "Gewertet", "Name (de)", "der Spieler", "Neu", "Mehr", "Jenseits" };
    // Texts that came before the window and texts that come while it lives.
    for (std::size_t r = 0; r < 3; ++r)
        targets.applyWindowText(r, texts[r]);
    TextsWindow w;
    targets.windowMade(w);
    for (std::size_t r = 3; r < std::size(rows); ++r)
        targets.applyWindowText(r, texts[r]);
    EXPECT_TRUE(targets.unresolvedRows().empty());

    auto* header = qobject_cast<QLabel*>(w.control(TextsForm::HeaderLbl));
    auto* rated = qobject_cast<QCheckBox*>(w.control(TextsForm::Rated));
    auto* list = qobject_cast<QAbstractItemView*>(w.control(TextsForm::Members));
    auto* refill = qobject_cast<QPushButton*>(w.control(TextsForm::Refill));
    ASSERT_TRUE(header && rated && list && refill);
    const auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(stdtext(header->text()), "Spielerdaten");
        EXPECT_EQ(stdtext(header->toolTip()), "der Spieler");
        EXPECT_EQ(stdtext(rated->text()), "Gewertet");
        EXPECT_EQ(stdtext(list->model()->headerData(0, Qt::Horizontal).toString()), "Number");
        EXPECT_EQ(stdtext(list->model()->headerData(1, Qt::Horizontal).toString()), "Name (de)");
        EXPECT_EQ(list->model()->columnCount(), 2) << "a column the list lacks is not made";
        EXPECT_EQ(stdtext(refill->text()), "Neu");
        EXPECT_EQ(stdtext(w.findChild<QTabWidget*>()->tabText(0)), "Mehr");
    };
    w.showStates();
    check("shown");
    refill->click();
    check("after the form filled its states anew");
    EXPECT_EQ(w.form().controls.text(TextsForm::HeaderLbl), "Spielerdaten") << "the form holds it";
    targets.applyWindowText(0, "Daten");
    EXPECT_EQ(stdtext(header->text()), "Daten") << "the last text stays";
}

} // namespace recorddialogwindow_test
