// The player import dialog's window headless: the column menu through a
// click on a header, the search through the keys with its wrap, an import
// into a competition with the questions answered, and the remembered-import
// window. Under Xvfb the dialog with a loaded list is kept as a screenshot.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "exchange/ui/importplayerwindow.h"
#include "exchange/ui/rememberedimportswindow.h"
#include "foundation/dialogform.h"
#include "foundation/settings.h"
#include "tests/competition/competitionfixture.h"
#include "tests/foundation/testsupport.h"
#include "tests/qtapplication.h"
#include "tests/xserver.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace importplayerwindow_test {

namespace fs = std::filesystem;
using F = ImportPlayerForm;
using IF = ImportField;

// Drives the player import dialog and the window of remembered imports over small files in a
// temporary folder, checking the widgets together with the form, competition and settings behind
// them. In the import tests open() loads a file, then columns are mapped through the header menus
// or straight in the form, where act() runs the form's update of its controls. Questions are
// answered from a queue, so answers are queued before the click that raises them. The last test
// runs again under Xvfb, with this variable naming the picture, to draw the dialog.
constexpr const char* kShotVariable = "OVRANDO_TEST_IMPORT_SHOT";

struct ImportWindowTest : CompetitionTest
{
    // Must come before w, as no widget can be built without the application object.
    QApplication& qt = testApplication();
    TestFolder folder;
    Competition comp;
    ImportPlayerWindow w;

    ImportWindowTest()
    {
        // Imports are remembered as files in the data folder (club.imp in a test below), so it is
        // pointed into the temporary folder before any dialog runs.
        settings.datadir = folder.path("data");
        fs::create_directories(settings.datadir);
    }
    ~ImportWindowTest() override
    {
        w.hide();
    }

    // Binary mode keeps the line ends exactly as the test wrote them on every platform; the full
    // path is returned for open().
    std::string writeFile(const std::string& name, const std::string& text)
    {
        const std::string path = folder.path(name);
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // init takes no file argument, so the file has to stand in the slot of its mode beforehand.
    // The events are processed at the end so that the header is laid out before a test clicks at
    // section positions.
    void open(ImportMode mode, const std::string& file)
    {
        w.form().modeFiles[size_t(mode)] = { file, true };
        w.form().init(comp, settings, mode);
        w.show();
        w.showStates();
        QApplication::processEvents();
    }

    // Column k's menu opened by a click on its header; item chosen there.
    void chooseInHeaderMenu(int column, const QString& item)
    {
        QHeaderView* header = w.listView()->horizontalHeader();
        bool seen = false;
        // Armed before the click because the click does not return while the menu is open; the
        // timer then fires in the menu's own event loop. A failed ASSERT in here leaves only the
        // lambda, not the test.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            seen = true;
            const QPoint at = menu->mapToGlobal(QPoint(0, 0));
            // The menu has to open flush with the left edge of the clicked section. Columns count
            // from 1 and header sections from 0, so column 2 is section 1.
            EXPECT_EQ(
                at.x(), header->viewport()->mapToGlobal(QPoint(header->sectionViewportPosition(column - 1), 0)).x());
            // The actions are looked up by object name, which therefore has to equal the text
            // passed as item.
            QAction* a = menu->findChild<QAction*>(item);
            ASSERT_NE(a, nullptr) << item.toStdString();
            menu->setActiveAction(a);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        // Five pixels inside the section, clear of its border, where a header can take the mouse
        // for resizing.
        const QPoint click(header->sectionViewportPosition(column - 1) + 5, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, click);
        // Catches the case in which no menu came up at all and the checks in the lambda were never
        // reached.
        EXPECT_TRUE(seen);
    }

    QString headerText(int column) const
    {
        return w.listView()->model()->headerData(column - 1, Qt::Horizontal).toString();
    }
};

TEST_F(ImportWindowTest, AHeaderClickMapsTheColumnThroughItsMenu)
{
    open(ImportMode::importPlayers, writeFile("p.csv", "1;Berg;Anna\n2;Smith;Bert\n"));
    ASSERT_EQ(w.listView()->model()->rowCount(), 2);
    ASSERT_EQ(w.listView()->model()->columnCount(), 3);
    EXPECT_EQ(w.listView()->model()->index(1, 1).data().toString(), "Smith");
    EXPECT_EQ(headerText(2), "Don't use");
    chooseInHeaderMenu(2, "Last name");
    EXPECT_EQ(w.form().mapping.column(IF::lastName), 2);
    EXPECT_EQ(headerText(2), "Last name");
    // A second choice on the same column is added to the first, so one column can feed several
    // fields.
    chooseInHeaderMenu(2, "Rating");
    EXPECT_EQ(headerText(2), "Last name+Rating");
    // "Don't use" drops both fields of the column at once; a field without a column has the number
    // 0, as real columns start at 1.
    chooseInHeaderMenu(2, "Don't use");
    EXPECT_EQ(headerText(2), "Don't use");
    EXPECT_EQ(w.form().mapping.column(IF::rating), 0);
}

TEST_F(ImportWindowTest, SearchThroughTheKeysWrapsAndTheSeparatorKeyGoesToTheList)
{
    open(ImportMode::importPlayers, writeFile("s.csv", "1;Berg;Anna\n2;Smith;Bert\n3;Jones;Carl\n4;Bergman;Eva\n"));
    // Maps the column without the menu, so enableButtons has to run before the search field can be
    // expected to be enabled.
    w.form().mapping.column(IF::lastName) = 2;
    w.act([this] { w.form().enableButtons(); });
    auto* search = w.findChild<QLineEdit*>("SearchField");
    ASSERT_TRUE(search->isEnabled());
    search->setFocus();
    // Typing alone moves to the first match, ignoring case: berg finds Berg in row 0. Down goes to
    // Bergman in row 3, Down again wraps to row 0, and Up from there wraps back to row 3.
    QTest::keyClicks(search, "berg");
    EXPECT_EQ(w.listView()->currentIndex().row(), 0);
    auto* down = w.findChild<QPushButton*>("SearchDownBtn");
    QTest::mouseClick(down, Qt::LeftButton);
    EXPECT_EQ(w.listView()->currentIndex().row(), 3);
    QTest::mouseClick(down, Qt::LeftButton);
    EXPECT_EQ(w.listView()->currentIndex().row(), 0) << "wrapped to the top";
    QTest::mouseClick(w.findChild<QPushButton*>("SearchUpBtn"), Qt::LeftButton);
    EXPECT_EQ(w.listView()->currentIndex().row(), 3);
    search->setFocus();
    // The separator is not entered in the search text; the key moves the focus to the list
    // instead.
    QTest::keyClick(search, ';');
    EXPECT_EQ(search->text(), "berg");
    EXPECT_TRUE(w.listView()->hasFocus());
}

TEST_F(ImportWindowTest, ImportThroughTheDialogAddsThePlayersAndRemembersTheFile)
{
    const std::string file = writeFile("club.csv", "1;Berg;Anna;A\n2;Smith;Bert;B\n");
    open(ImportMode::importPlayers, file);
    chooseInHeaderMenu(1, "ID");
    chooseInHeaderMenu(2, "Last name");
    chooseInHeaderMenu(3, "First name");
    chooseInHeaderMenu(4, "Group");
    auto* importBtn = w.findChild<QPushButton*>("ImportBtn");
    ASSERT_TRUE(importBtn->isEnabled());
    DialogForm->setNextAnswer(ImportAnswer::all); // at the first acceptance question
    DialogForm->setNextAnswer(Answer::Ok); // the report
    // Clears the changed mark first, so that the check at the end shows the import itself did not
    // set it.
    comp.markSaved();
    QTest::mouseClick(importBtn, Qt::LeftButton);
    EXPECT_EQ(w.form().modalResult, ModalResult::Ok);
    EXPECT_FALSE(w.isVisible());
    // A new competition has one group of its own; the lines named two more.
    ASSERT_EQ(comp.nrgroups(), 3);
    EXPECT_EQ(comp.groups[1]->groupName, "A");
    EXPECT_EQ(comp.groups[2]->groupName, "B");
    EXPECT_EQ(comp.groups[1]->nrplayers(), 1);
    EXPECT_EQ(comp.groups[2]->nrplayers(), 1);
    EXPECT_EQ(DialogForm->lastMessage, "2 players imported");
    ASSERT_EQ(settings.imp.ImpCount(), 1);
    // The entry is named after the imported file without its extension, and the .imp file in the
    // data folder carries the same name.
    EXPECT_EQ(settings.imp.Imp[0].name, "club");
    // The type stored for importPlayers is 1; the remembered entries that appendData lists below
    // have type 2.
    EXPECT_EQ(settings.imp.Imp[0].importType, 1);
    EXPECT_EQ(settings.imp.Imp[0].values, settings.importPlayerFormValues);
    EXPECT_TRUE(fs::exists(fs::path(settings.datadir) / "club.imp"));
    EXPECT_FALSE(comp.changed()) << "the main window marks it after the dialog";
}

// Starts with three entries, first (type 2), other (type 1) and rating (type 2). Append mode lists
// only type 2, so box rows 0 and 1 stand for entries 0 and 2, and the tests must keep row and
// entry index apart.
struct RememberedWindowTest : CompetitionTest
{
    QApplication& qt = testApplication();
    TestFolder folder;
    RememberedImportsWindow w;

    RememberedWindowTest()
    {
        settings.datadir = folder.path("data");
        fs::create_directories(settings.datadir);
        add(2, "first");
        add(1, "other");
        add(2, "rating");
    }
    ~RememberedWindowTest() override
    {
        w.hide();
    }
    // Writes the data file along with the entry, because a rename in the window also renames that
    // file on disk.
    void add(int type, const std::string& name)
    {
        const int i = settings.imp.addImport();
        settings.imp.Imp[size_t(i)].importType = type;
        settings.imp.Imp[size_t(i)].name = name;
        settings.imp.Imp[size_t(i)].fileName = folder.path(name + ".csv");
        std::ofstream(folder.path(name + ".csv")) << "1;x\n";
    }
    QComboBox* box() const
    {
        return w.findChild<QComboBox*>("RememberedSelect");
    }
};

TEST_F(RememberedWindowTest, SelectDeleteAndRename)
{
    // Stands in for the name question: it checks that the old name is proposed, then answers with
    // blanks around the new one, which are expected to be trimmed.
    w.form().askFileName = [](const std::string& question, int width, std::string& answer) {
        EXPECT_EQ(question, "Rename to:");
        EXPECT_EQ(width, 135);
        EXPECT_EQ(answer, "rating");
        answer = " ratings2 ";
        return true;
    };
    w.form().init(settings, ImportMode::appendData);
    w.show();
    w.showStates();
    ASSERT_EQ(box()->count(), 2);
    // The window opens with the last listed entry selected, so Rename works on entry 2.
    EXPECT_EQ(box()->currentText(), "rating");
    QTest::mouseClick(w.findChild<QPushButton*>("RenameBtn"), Qt::LeftButton);
    EXPECT_EQ(box()->itemText(1), "ratings2");
    EXPECT_EQ(settings.imp.Imp[2].name, "ratings2");
    EXPECT_TRUE(fs::exists(folder.path("ratings2.csv")));

    box()->setCurrentIndex(0);
    // Deleting box row 0 removes entry 0, so other moves to index 0 and ratings2 from 2 to 1.
    QTest::mouseClick(w.findChild<QPushButton*>("DeleteBtn"), Qt::LeftButton);
    ASSERT_EQ(box()->count(), 1);
    EXPECT_EQ(settings.imp.ImpCount(), 2);
    EXPECT_EQ(settings.imp.Imp[0].name, "other");

    QTest::mouseClick(w.findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
    // chosen is the index in the settings, not the box row: ratings2 is in row 0 but is entry 1.
    EXPECT_EQ(w.form().chosen, 1);
    EXPECT_FALSE(w.isVisible());
}

// A name the entry cannot take is refused with a message and the program
// goes on: one taken by another file, one that is no plain file name, and
// one longer than a file name may be (the file system refuses to look it
// up).
TEST_F(RememberedWindowTest, ARefusedNameIsSaidAndChangesNothing)
{
    // A file that belongs to no entry; it alone makes the name taken.
    std::ofstream(folder.path("taken.csv")) << "other";
    for (const std::string& name : { std::string(300, 'n'), std::string("taken"), std::string("../up") }) {
        SCOPED_TRACE(name.substr(0, 20));
        w.form().askFileName = [&name](const std::string&, int, std::string& answer) {
            answer = name;
            return true;
        };
        // Emptied on each turn so that a message left by the previous name cannot pass for this
        // one's.
        DialogForm->lastMessage.clear();
        w.form().init(settings, ImportMode::appendData);
        w.show();
        w.showStates();
        QTest::mouseClick(w.findChild<QPushButton*>("RenameBtn"), Qt::LeftButton);
        EXPECT_EQ(
            DialogForm->lastMessage, "Cannot rename to \"" + name + "\":\nthe name is taken or cannot be a file name");
        // Entry, box and file on disk are all checked, since a refused rename must leave the three
        // in agreement.
        EXPECT_EQ(settings.imp.Imp[2].name, "rating");
        EXPECT_EQ(box()->itemText(1), "rating");
        EXPECT_TRUE(fs::exists(folder.path("rating.csv")));
        w.hide();
    }
}

TEST_F(ImportWindowTest, UnderAnXServerTheDialogWithItsListIsShown)
{
    if (const char* shot = std::getenv(kShotVariable)) {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        std::string lines;
        // Sixty lines, from 1001;Player 1;NED;1507 to 1060;Player 60;NED;1920, give the picture a
        // well-filled list. The third column stays unmapped.
        for (int i = 1; i <= 60; ++i)
            lines += std::to_string(1000 + i) + ";Player " + std::to_string(i) + ";NED;" + std::to_string(1500 + i * 7)
                + "\n";
        open(ImportMode::appendData, writeFile("list.csv", lines));
        w.form().mapping.column(IF::id) = 1;
        w.form().mapping.setMatch(IF::id, true);
        w.form().mapping.column(IF::fullName) = 2;
        w.form().mapping.column(IF::rating) = 4;
        // The mapping was set without the menus, so the headers and buttons are brought up to date
        // here before the picture is taken.
        w.act([this] {
            w.form().setColumnHeaders(-1);
            w.form().enableButtons();
        });
        QTest::qWait(200);
        ASSERT_TRUE(w.grab().toImage().save(QString::fromLocal8Bit(shot)));
        return;
    }
    // The name has to follow any renaming of this test, or the second run would not find it.
    const Screenshot shot = screenshotUnderXvfb(
        "ImportWindowTest.UnderAnXServerTheDialogWithItsListIsShown", kShotVariable, "importplayer.png");
    if (shot.noServer)
        GTEST_SKIP() << "no Xvfb";
    ASSERT_FALSE(shot.image.isNull()) << shot.output;
    EXPECT_GE(shot.image.width(), 300);
    EXPECT_GE(shot.image.height(), 200);
}

} // namespace importplayerwindow_test
