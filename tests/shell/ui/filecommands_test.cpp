// The File menu's competition commands through the windowed program's real
// menus: the file dialogs (scripted, and the Qt dialog itself once) carry the
// names to the commands, Save As and the backup of a re-save, closing with
// unsaved changes, the Competition menu and the recent files, a TRF file
// opened as an import or a competition of its own, saving the settings under
// another name, the receiver of a second start's file name and the recovery
// message at start.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "forms/ui/listviewex.h"
#include "foundation/defaulttexts.h"
#include "foundation/encodings.h"
#include "foundation/enumtables.h"
#include "foundation/infoform.h"
#include "foundation/settings.h"
#include "shell/enabling.h"
#include "shell/mainwindowform.h"
#include "shell/ui/application.h"
#include "shell/ui/filedialogs.h"
#include "shell/ui/infowindow.h"
#include "shell/ui/listpages.h"
#include "shell/ui/mainwindow.h"
#include "tests/competition/generate.h"
#include "tests/foundation/testsupport.h"
#include "tests/qtapplication.h"
#include "texts/textloading.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace filecommands_test {

// Runs `act` on the modal window of type W once it is up (the caller then
// enters the modal loop that shows it).
template <class W> void whenShown(std::function<void(W&)> act)
{
    QTimer::singleShot(0, [act] {
        if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget()))
            act(*w);
        else
            whenShown<W>(act);
    });
}

// A windowed run on a data folder of the test's own, its file dialogs
// answered by the test's script.
struct FileCommandsTest : ::testing::Test
{
    TestFolder folder;
    FileDialogs::Script dialogs;
    std::unique_ptr<WindowedProgram> program;

    FileCommandsTest()
    {
        testApplication();
        WindowedStart start;
        start.options.args = { "-C", "-R" + folder.path("data") };
        start.ratingFile = std::string(OVRANDO_INSTALL_DIR) + "/Ratings.dat";
        start.barcodeFile = std::string(OVRANDO_INSTALL_DIR) + "/Barcodes.dat";
        start.options.readDataFiles = false;
        start.options.formatsFromLocale = false;
        start.options.plainMessages = [](const std::string& text) { ADD_FAILURE() << text; };
        program = std::make_unique<WindowedProgram>(start);
        program->settings().showTips = false;
        program->settings().checkForUpdates = false;
        FileDialogs::setScript(&dialogs);
    }
    ~FileCommandsTest() override
    {
        FileDialogs::setScript(nullptr);
        program.reset();
        loadDefaultTexts();
        fillEnumNames();
    }

    MainCommands& commands()
    {
        return program->commands();
    }
    Competition& comp()
    {
        return commands().current();
    }
    MessageWindow& messages()
    {
        return program->messages();
    }
    void trigger(const char* name)
    {
        QAction* a = program->mainWindow().findChild<QAction*>(name);
        ASSERT_TRUE(a) << name;
        a->trigger();
    }
    // The items of a menu as it opens.
    QList<QAction*> itemsOf(const char* name)
    {
        QMenu* m = program->mainWindow().findChild<QMenu*>(name);
        emit m->aboutToShow();
        return m->actions();
    }
    // File, Open with the open dialog answering fn and filter.
    void open(const std::string& fn, int filter = 1)
    {
        dialogs.answers.push_back({ true, fn, filter });
        trigger("Load1");
    }
    // The user types a new tournament name on the Competition tab.
    void rename(const std::string& name)
    {
        auto* edit = program->mainWindow().findChild<QLineEdit*>("CompName");
        ASSERT_TRUE(edit);
        edit->setText(QString::fromStdString(name));
        emit edit->editingFinished();
    }
    // A competition file `file` holding the competition `name`; written from
    // the current competition, which is then closed (leaving the list as it
    // was when that was the only one).
    std::string competitionFile(const std::string& name, const std::string& file)
    {
        comp().name = name;
        const std::string fn = folder.path(file);
        EXPECT_TRUE(commands().SaveComp2(fn, SaveMode::Normal, true, false));
        EXPECT_TRUE(commands().CloseComp());
        return fn;
    }
};

TEST(FileDialogFilters, EveryPairKeepsItsPlace)
{
    EXPECT_EQ(FileDialogs::nameFilters("Ovrando files|*.ovd|TRF files|*.trf"),
        (std::vector<std::string> { "Ovrando files (*.ovd)", "TRF files (*.trf)" }));
    EXPECT_EQ(FileDialogs::nameFilters("Reports|*.txt;*.htm|All|"),
        (std::vector<std::string> { "Reports (*.txt *.htm)", "All (*)" }));
    EXPECT_TRUE(FileDialogs::nameFilters("").empty());
}

TEST_F(FileCommandsTest, TheQtDialogsShowTheStateAndReturnTheChoice)
{
    FileDialogs::setScript(nullptr);
    SaveDialogState state;
    state.fileName = "club";
    state.filter = "Ovrando files|*.ovd|Compressed Ovrando files|*.ovdz|TRF files|*.trf";
    state.filterIndex = 2;
    state.initialDir = folder.dir.string();
    whenShown<QFileDialog>([this](QFileDialog& d) {
        EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(d.nameFilters().size(), 3);
        EXPECT_EQ(d.selectedNameFilter(), "Compressed Ovrando files (*.ovdz)");
        EXPECT_EQ(d.directory().canonicalPath(), QDir(QString::fromStdString(folder.dir.string())).canonicalPath());
        // The TRF filter chosen: a name typed without an extension gets .trf.
        d.selectNameFilter("TRF files (*.trf)");
        emit d.filterSelected("TRF files (*.trf)");
        d.selectFile("club");
        static_cast<QDialog&>(d).accept(); // QFileDialog::accept, which reads the typed name
    });
    ASSERT_TRUE(FileDialogs::save(state, &program->mainWindow()));
    EXPECT_EQ(state.fileName, folder.path("club.trf"));
    EXPECT_EQ(state.filterIndex, 3);

    // Cancel leaves the state as it was.
    SaveDialogState before = state;
    whenShown<QFileDialog>([](QFileDialog& d) {
        EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(d.fileMode(), QFileDialog::ExistingFile);
        d.reject();
    });
    EXPECT_FALSE(FileDialogs::open(state, &program->mainWindow()));
    EXPECT_EQ(state.fileName, before.fileName);
    EXPECT_EQ(state.filterIndex, before.filterIndex);
}

// The filters a language file rebuilds from its file-type texts open Qt
// file dialogs that list exactly the files of each pair's pattern, in the
// order of the pairs.
TEST_F(FileCommandsTest, TheRebuiltFiltersListExactlyTheFilesOfTheirPatterns)
{
    FileDialogs::setScript(nullptr);
    const std::string lang = folder.path("de.lang");
    writeBytes(lang, "<4926><Ovrando-Dateien|*.ovd><4931><Sicherungen|*.obk><4932><HTML-Dateien|*.html><0><>");
    ASSERT_TRUE(loadLanguage(program->texts(), lang, program->settings(), nullptr));
    const std::string files = folder.path("files");
    std::filesystem::create_directories(files);
    for (const char* name : { "a.ovd", "b.otpl", "c.ovdz", "d.otplz", "e.oab", "f.obk", "g.trf", "h.trfx", "i.txt",
             "j.html", "k.csv", "l.xlsx", "m.htm" })
        writeBytes(files + "/" + name, "x");
    struct Case
    {
        TextId filter;
        std::vector<QStringList> listed; // by pair
    };
    const Case cases[] = {
        { TXT_OPEN_COMP_FILTER,
            { { "a.ovd" }, { "b.otpl" }, { "c.ovdz" }, { "d.otplz" }, { "e.oab" }, { "f.obk" }, { "g.trf" },
                { "h.trfx" } } },
        { TXT_SAVE_COMP_FILTER, { { "a.ovd" }, { "b.otpl" }, { "c.ovdz" }, { "d.otplz" }, { "g.trf" }, { "h.trfx" } } },
        { TXT_REPORT_FILTER, { { "i.txt" }, { "j.html" }, { "k.csv" }, { "i.txt" }, { "l.xlsx" } } },
    };
    EXPECT_EQ(FileDialogs::nameFilters(txt(TXT_OPEN_COMP_FILTER)).front(), "Ovrando-Dateien (*.ovd)");
    EXPECT_EQ(FileDialogs::nameFilters(txt(TXT_OPEN_COMP_FILTER))[5], "Sicherungen (*.obk)");
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < c.listed.size(); ++i) {
            SCOPED_TRACE(txt(c.filter) + " " + std::to_string(i + 1));
            SaveDialogState state;
            state.filter = txt(c.filter);
            state.filterIndex = int(i) + 1;
            state.initialDir = files;
            QStringList shown;
            whenShown<QFileDialog>([&shown, &c, i](QFileDialog& d) {
                auto* view = d.findChild<QAbstractItemView*>("listView");
                const auto names = [view] {
                    QStringList found;
                    const QModelIndex root = view->rootIndex();
                    for (int r = 0; r < view->model()->rowCount(root); ++r)
                        found << view->model()->index(r, 0, root).data().toString();
                    found.sort();
                    return found;
                };
                if (view)
                    (void)QTest::qWaitFor([&] { return names() == c.listed[i]; }, 3000);
                shown = view ? names() : QStringList { "(no list)" };
                d.reject();
            });
            FileDialogs::open(state, &program->mainWindow());
            EXPECT_EQ(shown, c.listed[i]);
        }
    }
}

TEST_F(FileCommandsTest, OpenedCompetitionsAreSwitchedAndReopenedThroughTheMenus)
{
    const std::string a = competitionFile("Club A", "a.ovd");
    const std::string b = competitionFile("Club B", "b.ovd");
    open(a);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_FALSE(dialogs.saving[0]);
    const std::vector<std::string> filters = FileDialogs::nameFilters(dialogs.shown[0].filter);
    ASSERT_EQ(filters.size(), 8u);
    EXPECT_EQ(filters[4], "Ovrando backup files (*.obk)");
    EXPECT_EQ(filters[6], "TRF files (*.trf)");
    EXPECT_EQ(comp().name, "Club A");
    EXPECT_EQ(comp().filename, a);
    EXPECT_EQ(commands().list().nrCompetitions(), 1) << "the empty competition made way";

    // The next open dialog starts at the current file, without its extension.
    open(b);
    EXPECT_EQ(dialogs.shown[1].fileName, "a");
    EXPECT_EQ(dialogs.shown[1].initialDir, folder.dir.string());
    EXPECT_EQ(dialogs.shown[1].filterIndex, 1);
    EXPECT_EQ(comp().name, "Club B");

    QList<QAction*> open = itemsOf("MenuCompetition");
    ASSERT_EQ(open.size(), 2);
    EXPECT_EQ(open[0]->text(), "a.ovd");
    EXPECT_EQ(open[1]->text(), "b.ovd");
    EXPECT_TRUE(open[1]->isChecked());
    open[0]->trigger();
    EXPECT_EQ(comp().name, "Club A");

    // Closed, then opened again from its recent-files item.
    trigger("Close1");
    ASSERT_EQ(commands().list().nrCompetitions(), 1);
    EXPECT_EQ(comp().name, "Club B");
    QAction* recent = nullptr;
    for (QAction* item : itemsOf("File1"))
        if (item->text() == "a.ovd")
            recent = item;
    ASSERT_TRUE(recent);
    recent->trigger();
    EXPECT_EQ(comp().name, "Club A");
    EXPECT_EQ(commands().list().nrCompetitions(), 2);

    // A cancelled dialog opens nothing.
    dialogs.answers.push_back({ false, "", 1 });
    trigger("Load1");
    EXPECT_EQ(commands().list().nrCompetitions(), 2);
    EXPECT_EQ(comp().name, "Club A");
}

// Opening a file that is open already asks before reading it again: No
// reads nothing and only selects the competition that has the file, its
// unsaved changes kept, every other competition as it was; Yes reads the
// file again over the unsaved changes.
TEST_F(FileCommandsTest, NoToReloadingAnOpenFileReadsNothingAndSelectsIt)
{
    const std::string a = competitionFile("Club A", "a.ovd");
    const std::string b = competitionFile("Club B", "b.ovd");
    open(a);
    rename("Club A changed");
    open(b);
    ASSERT_EQ(comp().name, "Club B");
    rename("Club B changed");
    messages().setNextAnswer(Answer::No);
    open(a);
    EXPECT_NE(messages().lastMessage.find("you will lose unsaved changes"), std::string::npos)
        << messages().lastMessage;
    EXPECT_EQ(comp().name, "Club A changed") << "the file's competition, not read again";
    EXPECT_TRUE(comp().changed());
    ASSERT_EQ(commands().list().nrCompetitions(), 2);
    const int slotB = commands().list().findFile(b);
    ASSERT_GE(slotB, 0);
    EXPECT_EQ(commands().list().competition(slotB)->name, "Club B changed");
    EXPECT_EQ(program->mainWindow().findChild<QLineEdit*>("CompName")->text(), "Club A changed");

    messages().setNextAnswer(Answer::Yes);
    open(a);
    EXPECT_EQ(comp().name, "Club A") << "read again";
    EXPECT_EQ(commands().list().nrCompetitions(), 2);
}

// What a list on the main window shows: its headings, then its rows' cells.
std::vector<std::vector<std::string>> shownList(const TListViewEx& view)
{
    std::vector<std::vector<std::string>> shown;
    const QAbstractItemModel* m = view.model();
    std::vector<std::string> headings;
    for (int col = 0; col < m->columnCount(); ++col)
        headings.push_back(m->headerData(col, Qt::Horizontal).toString().toStdString());
    shown.push_back(headings);
    for (int row = 0; row < m->rowCount(); ++row) {
        std::vector<std::string> cells;
        for (int col = 0; col < m->columnCount(); ++col)
            cells.push_back(m->index(row, col).data().toString().toStdString());
        shown.push_back(cells);
    }
    return shown;
}

// A file that is no competition, opened while a list of the open one is
// shown: after the error the list still shows that competition, headings and
// rows, and not an empty list that looks as if the competition were emptied.
TEST_F(FileCommandsTest, ARefusedFileLeavesTheShownListAsItWas)
{
    generate::competition(comp(), 12, 3);
    const std::string club = competitionFile("Club", "club.ovd");
    const std::string good = readBytes(club);
    open(club);
    struct Bad
    {
        const char* file;
        std::string bytes;
    };
    const Bad bad[] = {
        { "cut.ovd", good.substr(0, good.size() / 2) },
        { "empty.ovd", "" },
        { "foreign.ovd", "<html><body>Club news</body></html>\n" },
    };
    MainWindow& window = program->mainWindow();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const auto& [tab, list] :
        { std::pair { TAB_PLAYERS, MainList::Players }, std::pair { TAB_GAMES, MainList::Games } }) {
        window.tabs()->setCurrentIndex(tab);
        const auto before = shownList(*window.lists().list(list));
        ASSERT_GT(before.size(), 1u) << "rows shown";
        ASSERT_FALSE(before.front().empty()) << "headings shown";
        for (const Bad& b : bad) {
            SCOPED_TRACE(std::string(b.file) + " on tab " + std::to_string(tab));
            writeBytes(folder.path(b.file), b.bytes);
            messages().lastMessage.clear();
            messages().setNextAnswer(Answer::ErrorOk);
            open(folder.path(b.file));
            EXPECT_EQ(messages().pendingAnswers(), 0u) << "the file was refused with a message";
            EXPECT_EQ(comp().filename, club);
            EXPECT_EQ(window.tabs()->currentIndex(), tab);
            EXPECT_EQ(shownList(*window.lists().list(list)), before);
        }
    }
}

TEST_F(FileCommandsTest, SaveAsTakesTheNewNameAndTheNextSaveKeepsTheOldFileAsBackup)
{
    open(competitionFile("Club", "club.ovd"));
    const std::string copy = folder.path("copy.ovd");
    dialogs.answers.push_back({ true, copy, 1 });
    trigger("SaveAs1");
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_TRUE(dialogs.saving[1]);
    EXPECT_EQ(dialogs.shown[1].fileName, "club");
    EXPECT_EQ(FileDialogs::nameFilters(dialogs.shown[1].filter).size(), 6u);
    ASSERT_TRUE(std::filesystem::exists(copy));
    EXPECT_EQ(comp().filename, copy);
    ASSERT_FALSE(program->settings().Recent.empty());
    EXPECT_EQ(program->settings().Recent.front(), copy);
    EXPECT_EQ(itemsOf("MenuCompetition")[0]->text(), "copy.ovd");

    // Saved again under its known name: no dialog, the previous file kept.
    program->settings().createBck = true;
    const std::string before = readBytes(copy);
    rename("Club Renamed");
    EXPECT_TRUE(comp().changed());
    trigger("Save1");
    EXPECT_EQ(dialogs.shown.size(), 2u) << "no dialog for a known name";
    EXPECT_FALSE(comp().changed());
    EXPECT_EQ(readBytes(folder.path("copy.obk")), before);
    EXPECT_NE(readBytes(copy), before);
}

// Through a link followed by ".." (a/link leads to e/f), File > Open reads
// e/c.ovd, as the system does, and File > Save writes that file: the one of
// that name beside the link stays as it was. The open file is found open by
// its other names, a link to it among them; saved as that link's name, the
// link stays and its target gets the competition. The recent files hold it
// once.
TEST_F(FileCommandsTest, AFileOpenedThroughALinkAndDotDotIsTheFileSaved)
{
    std::filesystem::create_directories(folder.path("a"));
    std::filesystem::create_directories(folder.path("e/f"));
    std::filesystem::create_directory_symlink("../e/f", folder.path("a/link"));
    std::filesystem::create_symlink("../e/c.ovd", folder.path("a/alias.ovd"));
    const std::string here = competitionFile("Here", "a/c.ovd");
    const std::string real = competitionFile("Real", "e/c.ovd");
    const std::string hereBytes = readBytes(here);

    open(folder.path("a/link/../c.ovd"));
    ASSERT_EQ(comp().name, "Real");
    EXPECT_EQ(comp().filename, real);
    rename("Real edited");
    trigger("Save1");
    EXPECT_FALSE(comp().changed());
    EXPECT_NE(readBytes(real).find("Real edited"), std::string::npos);
    EXPECT_TRUE(readBytes(here) == hereBytes) << "the file beside the link is untouched";

    for (const std::string& other : { real, folder.path("a/link/../c.ovd"), folder.path("a/alias.ovd") }) {
        SCOPED_TRACE(other);
        messages().lastMessage.clear();
        messages().setNextAnswer(Answer::No);
        open(other);
        EXPECT_NE(messages().lastMessage.find("you will lose unsaved changes"), std::string::npos);
        EXPECT_EQ(commands().list().nrCompetitions(), 1);
    }
    rename("Saved through the link");
    dialogs.answers.push_back({ true, folder.path("a/alias.ovd"), 1 });
    trigger("SaveAs1");
    EXPECT_EQ(comp().filename, real);
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path("a/alias.ovd")));
    EXPECT_NE(readBytes(real).find("Saved through the link"), std::string::npos);
    EXPECT_TRUE(readBytes(here) == hereBytes);
    EXPECT_EQ(program->settings().Recent, (std::vector<std::string> { real, here }));
}

TEST_F(FileCommandsTest, ClosingWithUnsavedChangesAsksToSave)
{
    struct Case
    {
        Answer answer; // Save, Discard or Cancel
        bool closed;
        bool fileRenamed;
    };
    for (const Case c : { Case { Answer::Save, true, true }, Case { Answer::Discard, true, false },
             Case { Answer::Cancel, false, false } }) {
        SCOPED_TRACE(int(c.answer));
        const std::string fn = competitionFile("Club", "club" + std::to_string(int(c.answer)) + ".ovd");
        open(fn);
        rename("Club Renamed");
        EXPECT_TRUE(comp().changed());
        messages().setNextAnswer(c.answer);
        trigger("Close1");
        EXPECT_EQ(messages().lastMessage, txt(TXT_SAVE_BEFORE_NEW));
        EXPECT_EQ(commands().list().findFile(fn) < 0, c.closed);
        EXPECT_EQ(commands().list().nrCompetitions(), 1);
        EXPECT_EQ(readBytes(fn).find("Club Renamed") != std::string::npos, c.fileRenamed);
        if (!c.closed) {
            EXPECT_TRUE(comp().changed());
            comp().markSaved();
            trigger("Close1");
        }
    }
}

TEST_F(FileCommandsTest, ATrfFileOpensAsAnImportOrAsACompetitionOfItsOwn)
{
    struct Case
    {
        Answer answer; // Yes: into the current competition
        int competitions;
    };
    for (const Case c : { Case { Answer::No, 2 }, Case { Answer::Yes, 1 } }) {
        SCOPED_TRACE(int(c.answer));
        std::mt19937 rng(7);
        generate::players(*comp().groups.front(), 6, rng);
        comp().selection.groupItem = 0; // the group a TRF file holds
        comp().name = "Club";
        const std::string ovd = folder.path("club.ovd");
        ASSERT_TRUE(commands().SaveComp2(ovd, SaveMode::Normal, true, false));

        // The TRF export: written, and the competition keeps its name. In
        // the 8-bit encoding its warnings name the players it cannot hold.
        program->settings().encResRep = encAnsi;
        const std::string trf = folder.path("club.trf");
        dialogs.answers.push_back({ true, trf, 5 });
        const int displays = InfoForm->displays;
        InfoForm->setNextAnswer(Answer::Ok);
        trigger("SaveAs1");
        ASSERT_TRUE(std::filesystem::exists(trf));
        ASSERT_EQ(InfoForm->displays, displays + 1);
        EXPECT_NE(InfoForm->lines.at(1).find("cannot hold the name"), std::string::npos) << InfoForm->lines.at(1);
        EXPECT_EQ(comp().filename, ovd);
        EXPECT_TRUE(comp().nameKnown);

        // The question, then the summary of what was read.
        messages().setNextAnswer(c.answer);
        messages().setNextAnswer(Answer::Ok);
        open(trf, 7);
        EXPECT_EQ(messages().pendingAnswers(), 0u);
        EXPECT_NE(messages().lastMessage.find("6 players"), std::string::npos) << messages().lastMessage;
        EXPECT_EQ(commands().list().nrCompetitions(), c.competitions);
        EXPECT_EQ(comp().groups.front()->nrplayers(), 6);
        EXPECT_EQ(comp().filename, ovd) << "the TRF name with .ovd";
        EXPECT_FALSE(comp().nameKnown) << "the next save asks for a name";

        // Back to one new competition for the next case.
        for (int n = commands().list().nrCompetitions(); n > 0; --n) {
            comp().markSaved();
            ASSERT_TRUE(commands().CloseComp());
        }
    }
}

TEST_F(FileCommandsTest, TheSettingsAreSavedUnderAChosenName)
{
    program->settings().running = true;
    const std::string copy = folder.path("club.set");
    dialogs.answers.push_back({ true, copy, 1 });
    trigger("Saveconfigas1");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.saving[0]);
    EXPECT_EQ(dialogs.shown[0].fileName, "Ovrando.set");
    EXPECT_EQ(dialogs.shown[0].filter, "Ovrando settings|*.set");
    EXPECT_EQ(dialogs.shown[0].filterIndex, 1);
    const std::string text = readBytes(copy);
    EXPECT_NE(text.find("<OvrandoCfg"), std::string::npos);
    EXPECT_NE(text.find("<Running>0</Running>"), std::string::npos) << "the copy tells of no running program";
    EXPECT_TRUE(program->settings().running);

    // A file that cannot be written is reported.
    writeBytes(folder.path("plainfile"), "not a folder");
    dialogs.answers.push_back({ true, folder.path("plainfile/club.set"), 1 });
    messages().setNextAnswer(Answer::ErrorOk);
    messages().lastMessage.clear();
    trigger("Saveconfigas1");
    EXPECT_NE(messages().lastMessage, "");
    EXPECT_EQ(messages().lastCaption, messages().txtError);
}

TEST_F(FileCommandsTest, AHandedOverFileOpensOnlyWhenTheMainWindowIsInFront)
{
    const std::string fn = competitionFile("Handed Over", "handed.ovd");
    enum class Front
    {
        main,
        infoWindow,
        messageWindow,
        runningCommand,
        unnamedDialog
    };
    struct Case
    {
        Front front;
        bool opens;
        std::string message; // the message shown; empty: none
    };
    const Case cases[] = {
        { Front::infoWindow, false, "Can't open another competition while a dialog (Group check) is open." },
        { Front::messageWindow, false, "" },
        { Front::runningCommand, false, "Can't open another competition while a dialog (Ovrando 18.3.1) is open." },
        { Front::unnamedDialog, false, "Can't open another competition while a dialog (Unknown) is open." },
        { Front::main, true, "" },
    };
    program->start();
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.front));
        messages().lastMessage = "none";
        const auto handOver = [&] {
            if (!c.message.empty())
                messages().setNextAnswer(Answer::Ok);
            program->receiveHandOver(QString::fromStdString(fn));
            if (c.message.empty())
                EXPECT_EQ(messages().lastMessage, c.front == Front::messageWindow ? "Pairing finished" : "none");
            else
                EXPECT_EQ(messages().lastMessage, c.message);
        };
        switch (c.front) {
        case Front::main:
            handOver();
            break;
        case Front::infoWindow:
            whenShown<InfoWindow>([&](InfoWindow& w) {
                handOver();
                w.okButton()->click();
            });
            InfoForm->setContents("Group check", { "Player 3 has no rating" });
            InfoForm->display(false);
            break;
        case Front::messageWindow:
            whenShown<MessageWindow>([&](MessageWindow& w) {
                handOver();
                w.button(0)->click();
            });
            DialogForm->runMessage("Pairing finished");
            break;
        case Front::runningCommand:
            // A command still runs (its progress window not up yet).
            program->mainWindow().form().setHandler("NewComp", [&](const ControlRow&) { handOver(); });
            trigger("BlankCompetition1");
            break;
        case Front::unnamedDialog: {
            QDialog unnamed(&program->mainWindow());
            whenShown<QDialog>([&](QDialog& w) {
                handOver();
                w.accept();
            });
            unnamed.exec();
            break;
        }
        }
        EXPECT_EQ(commands().list().findFile(fn) >= 0, c.opens);
    }
    EXPECT_EQ(comp().name, "Handed Over");
}

TEST_F(FileCommandsTest, AfterAnAbnormalEndTheRecoveryMessageShowsWithOkOnly)
{
    program->settings().recovering = true;
    program->settings().showRecoverWarning = true;
    bool shown = false;
    whenShown<InfoWindow>([&](InfoWindow& w) {
        shown = true;
        EXPECT_EQ(w.windowTitle(), program->mainCaption());
        EXPECT_EQ(w.memo()->toPlainText().toStdString(),
            "The last time Ovrando did not terminate normally. If it has crashed during the pairing process you can "
            "consider to load an automatic backup file, that was saved just before starting the pairing process. "
            "Otherwise if you lost data consider renaming a backup file to a Ovrando file, and reload this file.");
        EXPECT_TRUE(w.cancelButton()->isHidden());
        EXPECT_EQ(w.okButton()->text(), "&OK");
        w.okButton()->click();
    });
    program->start();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(program->mainWindow().isVisible());
}

} // namespace filecommands_test
