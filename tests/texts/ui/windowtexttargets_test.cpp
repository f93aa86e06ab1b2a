// The texts of window targets: shown at once on a live window, kept for a
// window made later (copies whose source only that window can tell run as it
// is made), every kind of target on its own widget, the rows whose
// target a window lacks listed and skipped, and the program's web-link
// labels through the text dispatcher.

#include "foundation/defaulttexts.h"
#include "foundation/enumtables.h"
#include "tests/qtapplication.h"
#include "texts/copytexts.h"
#include "texts/localtexts.h"
#include "texts/textdispatch.h"
#include "texts/ui/windowstrings.h"
#include "texts/ui/windowtexttargets.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace windowtexttargets_test {

using K = TextTargetKind;

// A window with one target of every kind, a dialog it owns, and a string
// field it exposes.
class TestWindow : public QDialog
{
public:
    TestWindow()
    {
        setObjectName("TestForm");
        setWindowTitle("Test");
        auto* layout = new QVBoxLayout(this);
        auto* bar = new QMenuBar(this);
        file = bar->addMenu("File");
        file->setObjectName("FileMenu");
        save = file->addAction("Save");
        save->setObjectName("SaveItem");
        layout->setMenuBar(bar);
        name = named<QLabel>("NameLbl", "Name:");
        link = named<QLabel>("LinkLbl", "Link 1:");
        active = named<QCheckBox>("ActiveCheck", "Active");
        box = named<QGroupBox>("DataBox", "Data");
        tabs = new QTabWidget(this);
        layout->addWidget(tabs);
        general = new QWidget;
        general->setObjectName("GeneralTab");
        tabs->addTab(general, "General");
        // A page in a scroll area, as the long pages are.
        auto* scroll = new QScrollArea;
        moves = new QWidget;
        moves->setObjectName("MovesTab");
        scroll->setWidget(moves);
        tabs->addTab(scroll, "Moves");
        players = new QTreeWidget(this);
        players->setObjectName("PlayerList");
        players->setHeaderLabels({ "Nr", "Name", "Rating" });
        layout->addWidget(players);
        games = new QTreeView(this);
        games->setObjectName("GameList");
        auto* model = new QStandardItemModel(0, 2, games);
        model->setHorizontalHeaderLabels({ "White", "Black" });
        games->setModel(model);
        layout->addWidget(games);
        inner = new QDialog(this);
        inner->setObjectName("InnerForm");
        innerLabel = new QLabel("Inner", inner);
        innerLabel->setObjectName("InnerLbl");
        exposeWindowStrings(*this, { { "txtBoard", &txtBoard } });
    }

    template <class W> W* named(const char* objectName, const char* text)
    {
        auto* w = new W(text, this);
        w->setObjectName(objectName);
        layout()->addWidget(w);
        return w;
    }

    QMenu* file;
    QAction* save;
    QLabel* name;
    QLabel* link;
    QCheckBox* active;
    QGroupBox* box;
    QTabWidget* tabs;
    QWidget* general;
    QWidget* moves;
    QTreeWidget* players;
    QTreeView* games;
    QDialog* inner;
    QLabel* innerLabel;
    std::string txtBoard = "Board %d";
};

// clang-format off
constexpr TextTargetRow kRows[] = {
    { 1, K::WindowCaption, "TestForm", "", 0, "Test" },
    { 2, K::ControlText, "TestForm", "NameLbl", 0, "Name:" },
    { 3, K::ControlText, "TestForm", "ActiveCheck", 0, "Active" },
    { 4, K::ControlText, "TestForm", "DataBox", 0, "Data" },
    { 5, K::ControlText, "TestForm", "GeneralTab", 0, "General" },
    { 6, K::ControlText, "TestForm", "MovesTab", 0, "Moves" },
    { 7, K::MenuItem, "TestForm", "SaveItem", 0, "Save" },
    { 8, K::MenuItem, "TestForm", "FileMenu", 0, "File" },
    { 9, K::ListColumn, "TestForm", "PlayerList", 2, "Rating" },
    { 10, K::ListColumn, "TestForm", "GameList", 1, "Black" },
    { 11, K::ControlHint, "TestForm", "NameLbl", 0, "" },
    { 12, K::ControlHint, "TestForm", "SaveItem", 0, "" },
    { 13, K::WindowString, "TestForm", "txtBoard", 0, "Board %d" },
    { 14, K::PatternLabels, "TestForm", "LinkLbl", 1, "Link %d:" },
    // Not in the window: on a dialog it owns, no such control, no such
    // field, a column past the list's.
    { 15, K::ControlText, "TestForm", "InnerLbl", 0, "Inner" },
    { 16, K::ControlText, "TestForm", "NoSuchLbl", 0, "" },
    { 17, K::WindowString, "TestForm", "txtMissing", 0, "" },
    { 18, K::ListColumn, "TestForm", "PlayerList", 5, "" },
    { 19, K::ControlText, "OtherForm", "NameLbl", 0, "" },
    { 20, K::Catalogue, "", "TXT_SOMETHING", 0, "" },
};
// clang-format on
constexpr std::size_t kFirstUnresolved = 14;

// What the user sees of row r's target.
std::string shown(TestWindow& w, std::size_t r)
{
    const std::function<QString()> readers[] = {
        [&] { return w.windowTitle(); },
        [&] { return w.name->text(); },
        [&] { return w.active->text(); },
        [&] { return w.box->title(); },
        [&] { return w.tabs->tabText(0); },
        [&] { return w.tabs->tabText(1); },
        [&] { return w.save->text(); },
        [&] { return w.file->title(); },
        [&] { return w.players->headerItem()->text(2); },
        [&] { return w.games->model()->headerData(1, Qt::Horizontal).toString(); },
        [&] { return w.name->toolTip(); },
        [&] { return w.save->toolTip(); },
        [&] { return QString::fromStdString(w.txtBoard); },
        [&] { return w.link->text(); },
    };
    static_assert(std::size(readers) == kFirstUnresolved);
    return readers[r]().toStdString();
}

std::string textFor(std::size_t r)
{
    return "T" + std::to_string(kRows[r].number) + " \xc3\xa9";
}

struct WindowTextTargetsTest : ::testing::Test
{
    WindowTextTargetsTest()
    {
        testApplication();
    }

    WindowTextTargets targets { kRows };
};

TEST_F(WindowTextTargetsTest, ATextShowsAtOnceOnItsLiveWindow)
{
    TestWindow w;
    targets.windowMade(w);
    for (std::size_t r = 0; r < kFirstUnresolved; ++r) {
        targets.applyWindowText(r, textFor(r));
        EXPECT_EQ(shown(w, r), textFor(r)) << "row " << r;
    }
    // An empty text empties its target.
    targets.applyWindowText(1, "");
    EXPECT_EQ(w.name->text(), "");
    EXPECT_EQ(w.name->toolTip().toStdString(), textFor(10)) << "the other rows of a control keep theirs";
}

TEST_F(WindowTextTargetsTest, AWindowMadeLaterShowsTheTextsAppliedBefore)
{
    for (std::size_t r = 0; r < kFirstUnresolved; ++r)
        targets.applyWindowText(r, "early");
    for (std::size_t r = 0; r < kFirstUnresolved; ++r)
        targets.applyWindowText(r, textFor(r));
    TestWindow w;
    EXPECT_EQ(w.name->text(), "Name:") << "nothing shows before the window is prepared";
    targets.windowMade(w);
    for (std::size_t r = 0; r < kFirstUnresolved; ++r)
        EXPECT_EQ(shown(w, r), textFor(r)) << "row " << r;
    EXPECT_EQ(*targets.textOf(1), textFor(1));
}

// The copies of texts: a text copied to a target shows on its window when it
// is made, and the current text of a target is read back from its window
// while it lives, else it is the copy's, the row's text or the row's English
// default. A row's later text replaces a copy.
TEST_F(WindowTextTargetsTest, CopiedTextsShowWhenTheWindowIsMadeAndAreReadBack)
{
    const auto end = [](std::size_t r) {
        TextTargetRow e = kRows[r];
        e.number = 0;
        e.englishDefault = {};
        return e;
    };
    const std::size_t copied = kFirstUnresolved - 1; // the pattern row is no copy end
    EXPECT_EQ(targets.currentText(end(1)), "Name:") << "the English default before anything";
    targets.applyWindowText(2, "Aktiv");
    EXPECT_EQ(targets.currentText(end(2)), "Aktiv");
    for (std::size_t r = 0; r < copied; ++r)
        targets.copyText(end(r), "C" + std::to_string(r));
    EXPECT_EQ(targets.currentText(end(2)), "C2");
    TestWindow w;
    targets.windowMade(w);
    for (std::size_t r = 0; r < copied; ++r) {
        EXPECT_EQ(shown(w, r), "C" + std::to_string(r)) << "row " << r;
        EXPECT_EQ(targets.currentText(end(r)), "C" + std::to_string(r)) << "row " << r;
    }
    EXPECT_TRUE(targets.unresolvedCopies().empty());
    w.name->setText("Typed");
    EXPECT_EQ(targets.currentText(end(1)), "Typed") << "a live window tells what it shows";
    targets.applyWindowText(1, "Naam:");
    TestWindow again;
    targets.windowMade(again);
    EXPECT_EQ(again.name->text(), "Naam:") << "the row's later text, not the copy";
    const TextTargetRow nowhere { 0, K::ControlText, "TestForm", "NowhereLbl", 0, {} };
    EXPECT_EQ(targets.currentText(nowhere), std::nullopt) << "no such control and no row";
    targets.copyText(nowhere, "lost");
    EXPECT_EQ(targets.unresolvedCopies().size(), 1u);
}

// A copy whose source is known only once its window is made (a target
// without a row, in a window not made yet) waits for that window and runs as
// it is made, in the order of the copies, so that a copy of its destination
// follows it; the making of another window leaves it waiting. What it gave
// shows again on a window made again.
TEST_F(WindowTextTargetsTest, ACopyWhoseSourceIsNotKnownYetRunsWhenItsWindowIsMade)
{
    const TextTargetRow linkCaption { 0, K::ControlText, "TestForm", "LinkLbl", 0, {} };
    const TextTargetRow linkTip { 0, K::ControlHint, "TestForm", "LinkLbl", 0, {} };
    const TextTargetRow boxCaption { 0, K::ControlText, "TestForm", "DataBox", 0, {} };
    const TextTargetRow boxTip { 0, K::ControlHint, "TestForm", "DataBox", 0, {} };
    const TextTargetRow activeTip { 0, K::ControlHint, "TestForm", "ActiveCheck", 0, {} };
    const TextTargetRow otherTitle { 0, K::ControlText, "OtherForm", "TitleLbl", 0, {} };
    const CopyRow copies[] = {
        { linkTip, { linkCaption }, {} },
        { boxTip, { linkTip, boxCaption }, "/" },
        { activeTip, { otherTitle }, {} },
    };
    copyTexts(copies, &targets);
    QWidget third;
    third.setObjectName("ThirdForm");
    targets.windowMade(third);
    TestWindow w;
    targets.windowMade(w);
    EXPECT_EQ(w.link->toolTip().toStdString(), "Link 1:") << "the caption it was made with";
    EXPECT_EQ(w.box->toolTip().toStdString(), "Link 1:/Data");
    EXPECT_EQ(w.active->toolTip().toStdString(), "") << "its source's window is not made";
    QDialog other;
    other.setObjectName("OtherForm");
    QLabel title("Title", &other);
    title.setObjectName("TitleLbl");
    targets.windowMade(other);
    EXPECT_EQ(w.active->toolTip().toStdString(), "Title");
    TestWindow again;
    targets.windowMade(again);
    EXPECT_EQ(again.box->toolTip().toStdString(), "Link 1:/Data");
    EXPECT_EQ(again.active->toolTip().toStdString(), "Title");
}

TEST_F(WindowTextTargetsTest, RowsWithoutATargetAreListedAndChangeNothing)
{
    TestWindow w;
    EXPECT_EQ(targets.windowsNotMade(), (std::vector<std::string_view> { "OtherForm", "TestForm" }));
    targets.windowMade(w);
    EXPECT_EQ(targets.unresolvedRows(), (std::vector<std::size_t> { 14, 15, 16, 17 }));
    EXPECT_EQ(targets.windowsNotMade(), (std::vector<std::string_view> { "OtherForm" }));
    for (std::size_t r = kFirstUnresolved; r < std::size(kRows); ++r)
        targets.applyWindowText(r, "X");
    EXPECT_EQ(w.innerLabel->text(), "Inner") << "a dialog the window owns has rows of its own";
    EXPECT_EQ(w.players->headerItem()->text(2), "Rating");
    EXPECT_EQ(w.name->text(), "Name:") << "another window's control of the same name";
    EXPECT_EQ(targets.textOf(19), nullptr) << "a row of no window kind is no window's";
    EXPECT_EQ(*targets.textOf(18), "X") << "kept for its window";
}

TEST_F(WindowTextTargetsTest, AWindowMadeAgainShowsTheLastTextsAndAGoneOneIsLeftAlone)
{
    auto first = std::make_unique<TestWindow>();
    targets.windowMade(*first);
    targets.applyWindowText(1, "first");
    first.reset();
    targets.applyWindowText(1, "second");
    targets.applyWindowText(12, "Bord %d");
    TestWindow again;
    targets.windowMade(again);
    EXPECT_EQ(again.name->text(), "second");
    EXPECT_EQ(again.txtBoard, "Bord %d");
}

// A window whose form keeps its label's caption and one list header, and
// puts them on the widgets again at every refresh, as the dialogs do.
class FormWindow : public QDialog, public FormTexts
{
public:
    FormWindow()
    {
        setObjectName("TestForm");
        auto* layout = new QVBoxLayout(this);
        label = new QLabel(this);
        label->setObjectName("NameLbl");
        layout->addWidget(label);
        hint = new QLabel("Hint", this);
        hint->setObjectName("LinkLbl");
        layout->addWidget(hint);
        exposeFormTexts(*this, *this);
        refresh();
    }
    bool keepsText(const TextTargetRow& row) const override
    {
        return (row.kind == K::ControlText && row.target == "NameLbl")
            || (row.kind == K::ListColumn && row.target == "PlayerList");
    }
    void takeText(const TextTargetRow& row, const std::string& text) override
    {
        (row.kind == K::ControlText ? caption : header) = text;
        refresh();
    }
    void refresh()
    {
        label->setText(QString::fromStdString(caption));
    }

    QLabel* label;
    QLabel* hint;
    std::string caption = "Name:";
    std::string header = "Rating";
};

TEST_F(WindowTextTargetsTest, TextsTheFormKeepsGoToTheFormAndOutliveARefresh)
{
    FormWindow w;
    targets.windowMade(w);
    targets.applyWindowText(1, "Naam:");
    targets.applyWindowText(8, "Rating (NL)");
    targets.applyWindowText(10, "tip");
    w.refresh();
    EXPECT_EQ(w.label->text(), "Naam:");
    EXPECT_EQ(w.header, "Rating (NL)") << "a list the window does not hold as a widget";
    EXPECT_EQ(w.label->toolTip(), "tip") << "a target the form does not keep goes to the widget";
    const std::vector<std::size_t> unresolved = targets.unresolvedRows();
    EXPECT_EQ(std::count(unresolved.begin(), unresolved.end(), std::size_t(8)), 0);
}

// The program's rows: text 1758 formatted for each web-link label of the
// main window, a local text untouched by the windows.
struct ProgramRowsTest : ::testing::Test
{
    ProgramRowsTest()
    {
        testApplication();
        dispatcher.setWindows(&targets);
        window.setObjectName("MainForm");
        for (const char* name : { "WebLink1Lbl", "Weblink2Lbl", "Weblink3Lbl" }) {
            auto* l = new QLabel(&window);
            l->setObjectName(name);
            labels.push_back(l);
        }
    }
    ~ProgramRowsTest() override
    {
        initLocalTexts();
        loadDefaultTexts();
        fillEnumNames();
    }
    std::vector<std::string> captions() const
    {
        std::vector<std::string> c;
        for (QLabel* l : labels)
            c.push_back(l->text().toStdString());
        return c;
    }

    WindowTextTargets targets;
    TextDispatcher dispatcher;
    QWidget window;
    std::vector<QLabel*> labels;
};

TEST_F(ProgramRowsTest, TheWebLinkPatternGivesEachLabelItsNumber)
{
    dispatcher.setText("1758", "Lien web %d :");
    targets.windowMade(window);
    // The window here has the three labels alone; the main window's other rows find nothing in it.
    for (const std::size_t r : targets.unresolvedRows())
        EXPECT_NE(targets.targetRows()[r].number, 1758) << "a web-link label not found";
    EXPECT_EQ(captions(), (std::vector<std::string> { "Lien web 1 :", "Lien web 2 :", "Lien web 3 :" }));
    dispatcher.setText("1758", "Link");
    EXPECT_EQ(captions(), (std::vector<std::string> { "Link", "Link", "Link" })) << "no placeholder: one caption";
    dispatcher.setText("1758", "Link %s");
    EXPECT_EQ(captions(), (std::vector<std::string> { "Web link 1:", "Web link 2:", "Web link 3:" }))
        << "a pattern of another kind falls back to the English one";
    dispatcher.setText("510", "Nummer");
    EXPECT_EQ(localTexts().txtGameListIndex, "Nummer");
}

// A second table (the tool tips of a hints file) bound along with the
// first: a window made there is made here too, its own tool tip is the row
// without a target, and a name written in another case finds its control.
TEST_F(WindowTextTargetsTest, ASecondTableIsBoundAlongWithTheFirst)
{
    static constexpr TextTargetRow hintRows[] = {
        { 1, K::ControlHint, "TestForm", "", 0, "" },
        { 2, K::ControlHint, "TestForm", "activecheck", 0, "" },
        { 3, K::ControlHint, "TestForm", "GeneralTab", 0, "" },
    };
    WindowTextTargets hints { hintRows };
    targets.bindAlso(hints);
    hints.applyWindowText(0, "the window");
    hints.applyWindowText(1, "the check box");
    TestWindow w;
    targets.windowMade(w);
    EXPECT_TRUE(hints.unresolvedRows().empty());
    EXPECT_EQ(w.toolTip().toStdString(), "the window");
    EXPECT_EQ(w.active->toolTip().toStdString(), "the check box");
    hints.applyWindowText(2, "the page");
    EXPECT_EQ(w.general->toolTip().toStdString(), "the page") << "at once on the live window";
    EXPECT_EQ(w.name->toolTip().toStdString(), "") << "the first table's rows gave nothing";
}

} // namespace windowtexttargets_test
