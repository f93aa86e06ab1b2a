// The windowed program's start and end: the main window opens with the file
// named on the command line and the splash window tells how far start-up
// came; closing with a save that fails keeps it open; the tips and about
// windows; and under a real X server (Xvfb) the main window is drawn with a
// competition loaded and a round paired in it, and kept as a screenshot beside
// the tests.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "exchange/ui/updatecheckwindow.h"
#include "forms/ui/listviewex.h"
#include "forms/ui/numedit.h"
#include "forms/ui/qtext.h"
#include "foundation/datetime.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/enumtables.h"
#include "foundation/programabort.h"
#include "platform/folders.h"
#include "records/options_systems.h"
#include "records/plround.h"
#include "reports/screenreportform.h"
#include "reports/ui/qtreportfrontend.h"
#include "reports/ui/reporttextview.h"
#include "reports/ui/screenreportwindow.h"
#include "reports/warningreport.h"
#include "shell/competitiontab.h"
#include "shell/enabling.h"
#include "shell/inputvalueform.h"
#include "shell/maincommands.h"
#include "shell/mainwindowform.h"
#include "shell/servicecommands.h"
#include "shell/ui/application.h"
#include "shell/ui/competitiontabview.h"
#include "shell/ui/editorwindows.h"
#include "shell/ui/formpreparation.h"
#include "shell/ui/inputvaluewindow.h"
#include "shell/ui/listpages.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/mmindwindow.h"
#include "shell/ui/recordlistmodel.h"
#include "shell/ui/singleinstance.h"
#include "tests/competition/generate.h"
#include "tests/foundation/testsupport.h"
#include "tests/qtapplication.h"
#include "tests/shell/ui/windowedrun.h"
#include "tests/xserver.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace windowedstart_test {

// The Xvfb test runs this program again under the X server with this
// variable naming the screenshot to write; only that case runs there.
constexpr const char* kShotVariable = "OVRANDO_TEST_SCREENSHOT";

// An environment variable set while the object lives, then put back.
class ScopedVariable
{
public:
    ScopedVariable(const char* name, const std::string& value)
        : name(name)
    {
        if (const char* old = std::getenv(name))
            saved = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable()
    {
        if (saved)
            setenv(name, saved->c_str(), 1);
        else
            unsetenv(name);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name;
    std::optional<std::string> saved;
};

// Windowed runs, with competition files to open.
struct WindowedTest : WindowedRunTest
{
    // A competition file named name holding one group.
    std::string competitionFile(const std::string& name)
    {
        auto p = program({});
        Competition& c = p->commands().current();
        c.name = name;
        c.markChanged();
        const std::string fn = folder.path(name + ".ovdz");
        EXPECT_TRUE(p->commands().SaveComp2(fn, SaveMode::Normal, true, false));
        return fn;
    }
    // A competition of twenty players with two rounds played of five.
    std::string pairedCompetitionFile(const std::string& name)
    {
        auto p = program({});
        Competition& c = p->commands().current();
        generate::competition(c, 20, 2);
        c.groups.front()->tgtrounds = 5;
        c.swissRtgAlg = DUTCH_OVRANDO17;
        c.name = name;
        const std::string fn = folder.path(name + ".ovd");
        EXPECT_TRUE(p->commands().SaveComp2(fn, SaveMode::Normal, true, false));
        return fn;
    }
};

TEST_F(WindowedTest, TheMainWindowOpensWithTheNamedFileAndClosingWaitsForAFailedSave)
{
    const std::string fn = competitionFile("Club Open");
    auto p = program({ fn });
    EXPECT_EQ(p->splash().statusLine(), "ScreenReportForm") << "the last window made";
    EXPECT_TRUE(p->mainWindow().form().hasHandler("showBrainGame"));
    // The program's and the window's handlers each serve a command of the table.
    EXPECT_EQ(p->mainWindow().form().strayHandlers(), std::vector<std::string> {});
    // The record editors and the other dialogs are made as they first open.
    EXPECT_EQ(p->mainWindow().editors().madeCount(), 0);
    EXPECT_TRUE(p->mainWindow().findChildren<AboutWindow*>().isEmpty());
    EXPECT_TRUE(p->mainWindow().findChildren<TipsWindow*>().isEmpty());
    EXPECT_TRUE(p->mainWindow().findChildren<MMindWindow*>().isEmpty());
    p->start();
    EXPECT_EQ(p->splash().statusLine(), "Starting.....");
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), p->settings().hintDelay);
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_FallAsleepDelay), p->settings().hintTime);
    MainWindow& w = p->mainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.windowTitle(), "Ovrando 18.3.1");
    EXPECT_EQ(p->commands().current().name, "Club Open");
    EXPECT_EQ(p->commands().current().filename, fn);
    EXPECT_TRUE(QTest::qWaitFor([&] { return p->shownAfterMs() >= 0; }, 5000));
    EXPECT_NE(readBytes(p->settings().logfile).find("Main window shown after"), std::string::npos);

    // Save before exit: a save that fails keeps the window and the program.
    // The questions and the save's failure go to the console form here, which
    // the test answers (the message window would wait for a click).
    p->app().installDialog(nullptr);
    writeBytes(folder.path("plainfile"), "not a folder");
    Competition& c = p->commands().current();
    c.filename = folder.path("plainfile/club.ovdz");
    c.markChanged();
    p->app().consoleDialog().setNextAnswer(Answer::Save);
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(c.changed());

    c.filename = fn;
    p->settings().saveWindowSize = true;
    w.setGeometry(40, 30, 1100, 760);
    p->app().consoleDialog().setNextAnswer(Answer::Save);
    EXPECT_TRUE(w.close()) << "saved, then no exit question";
    EXPECT_FALSE(c.changed());
    EXPECT_EQ(p->settings().mainWidth, 1100) << "the window's place goes to the settings file";
    EXPECT_EQ(p->settings().mainHeight, 760);
}

// A file written by a script names no round: it opens on its last round,
// and the Games and Absences tabs show that round. Sorting the players by a
// column renumbers them: the competition is marked changed at once and a
// close right after asks to save.
TEST_F(WindowedTest, AScriptsFileOpensOnItsLastRoundAndASortAsksToSave)
{
    const std::string fn = pairedCompetitionFile("Script Open");
    {
        Competition c;
        ASSERT_TRUE(c.readcomp(fn, SaveMode::Normal));
        for (const auto& g : c.groups)
            g->actRound = -1;
        ASSERT_TRUE(c.writecomp(fn, SaveMode::Normal));
    }
    auto p = program({ fn });
    // Messages and questions go to the console form, which the test answers.
    p->app().installDialog(nullptr);
    p->start();
    MainWindow& w = p->mainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    Competition& c = p->commands().current();
    ASSERT_EQ(c.name, "Script Open");
    auto* rounds = w.findChild<QComboBox*>("RoundSelect");
    ASSERT_TRUE(rounds);
    EXPECT_EQ(rounds->currentIndex(), 1);
    EXPECT_EQ(c.selectedRound(), c.groups.front()->round(1));
    w.tabs()->setCurrentIndex(TAB_GAMES);
    EXPECT_EQ(w.lists().model(MainList::Games)->rowCount(), 10);
    EXPECT_FALSE(c.changed());

    // The players sorted by name (the generated ones are not in that order).
    w.tabs()->setCurrentIndex(TAB_PLAYERS);
    TListViewEx* players = w.lists().list(MainList::Players);
    QHeaderView* header = players->header();
    int nameColumn = -1;
    for (int i = 0; i < header->count(); ++i)
        if (players->model()->headerData(i, Qt::Horizontal).toString() == "Name")
            nameColumn = i;
    ASSERT_GE(nameColumn, 0);
    const QPoint at(header->sectionViewportPosition(nameColumn) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(c.changed());
    QStringList status;
    for (const QLabel* l : w.statusBar()->findChildren<QLabel*>())
        status << l->text();
    EXPECT_TRUE(status.join('|').contains(" *")) << status.join('|').toStdString();

    p->app().consoleDialog().setNextAnswer(Answer::Cancel);
    EXPECT_FALSE(w.close());
    EXPECT_EQ(p->app().consoleDialog().lastMessage, txt(TXT_SAVE_BEFORE_EXIT));
    EXPECT_TRUE(w.isVisible());
    c.markSaved();
}

// The automatic update check runs at start when it is due, before the start
// file opens; "Check for updates" opens its dialog. Without the HTTP library
// (no LIB folder here) the check says so.
TEST_F(WindowedTest, TheUpdateCheckRunsAtStartWhenDue)
{
    // A message dialog that notes whether the start file was open when it
    // was asked.
    struct Recording : TDialogForm
    {
        std::function<std::string()> openFile;
        std::vector<std::string> seen;
        int showModal(DialogRequest& request) override
        {
            seen.push_back(request.message + " | " + openFile());
            return int(Answer::Ok);
        }
    };
    const std::string fn = competitionFile("Update Open");
    for (const bool due : { true, false }) {
        SCOPED_TRACE(due);
        auto p = program({ fn });
        Recording dialog;
        dialog.openFile = [&p, &fn] { return p->commands().current().filename == fn ? "open" : "not open"; };
        p->app().installDialog(&dialog);
        p->settings().checkForUpdates = true;
        p->settings().checkForUpdatesInterval = due ? 7 : 0;
        p->settings().lastUpdateCheck = dateToday();
        p->start();
        EXPECT_EQ(p->commands().current().filename, fn);
        const std::vector<std::string> atStart
            = due ? std::vector<std::string> { "Webpull not available | not open" } : std::vector<std::string> {};
        EXPECT_EQ(dialog.seen, atStart);
        dialog.seen.clear();
        QTimer::singleShot(0, &p->mainWindow(), [&p] {
            UpdateCheckWindow& form = p->updateCheck();
            EXPECT_TRUE(form.isVisible());
            QTest::mouseClick(form.checkButton(), Qt::LeftButton);
        });
        EXPECT_TRUE(p->mainWindow().form().dispatch("CheckForUpdates1"));
        EXPECT_EQ(dialog.seen, std::vector<std::string> { "Webpull not available | open" });
        p->app().installDialog(nullptr);
    }
}

// Help topics without the help file beside the program say so.
// The barcode symbologies are read at start: the Competition tab offers
// them, a new competition takes Code 39 wherever the file puts it, and
// without the file the program does not start.
TEST_F(WindowedTest, TheBarcodeSymbologiesAreReadAtStart)
{
    {
        auto p = program({});
        const std::vector<std::string>& names = p->mainWindow().competitionTab().form().barcodeNames;
        ASSERT_EQ(names.size(), 7u);
        EXPECT_EQ(names.front(), "Code 39");
        EXPECT_EQ(p->commands().current().barcodenr, 0);
    }
    barcodeFile = folder.path("Barcodes.dat");
    writeBytes(barcodeFile,
        "<Barcodes><Barcode><Name>Code 128</Name><BarcodeID>Code128</BarcodeID></Barcode>"
        "<Barcode><Name>Code 39</Name><BarcodeID>Code39</BarcodeID></Barcode></Barcodes>");
    {
        auto p = program({});
        EXPECT_EQ(p->commands().current().barcodenr, 1);
        p->commands().NewComp();
        EXPECT_EQ(p->commands().current().barcodenr, 1) << "every new competition";
    }
    barcodeFile = folder.path("none.dat");
    try {
        program({});
        ADD_FAILURE() << "started without its barcode file";
    } catch (const ProgramAbort& abort) {
        EXPECT_EQ(abort.message(), "File \"" + barcodeFile + "\" is missing.");
    }
}

TEST_F(WindowedTest, AMissingHelpFileIsSaid)
{
    auto p = program({});
    p->app().installDialog(nullptr);
    p->app().consoleDialog().lastMessage.clear();
    EXPECT_TRUE(p->mainWindow().form().dispatch("HelpTopics1"));
    const std::string page = folders::joinPath(folders::joinPath(folders::programDir(), "help"), "index.htm");
    ASSERT_FALSE(folders::fileExists(page));
    EXPECT_EQ(p->app().consoleDialog().lastMessage, page + " not found");
    EXPECT_FALSE(openHelpTopic("fide_mode"));
}

// The help commands hand the pages shipped with the program to the
// desktop's opener: the contents from the Help menu and the tool bar's
// button, the page on FIDE mode from the link under the Competition tab's
// FIDE mode box.
TEST_F(WindowedTest, HelpOpensTheShippedPages)
{
    auto p = program({});
    p->app().installDialog(nullptr);
    p->app().consoleDialog().lastMessage.clear();
    p->helpDir = std::string(OVRANDO_INSTALL_DIR) + "/" + HELP_FOLDER;
    // The opener here writes down the page it was handed.
    const std::string handed = folder.path("handed.txt");
    p->helpBrowser = folder.path("opener.sh");
    writeBytes(p->helpBrowser, "#!/bin/sh\nprintf '%s' \"$1\" > '" + handed + "'\n");
    std::filesystem::permissions(p->helpBrowser, std::filesystem::perms::owner_all);
    auto* hint = p->mainWindow().findChild<QLabel*>("FideModeHint");
    ASSERT_TRUE(hint);
    // The hint stays a link as the tab shows the competition.
    p->mainWindow().form().enableComponents();
    const QString href = QRegularExpression("href=\"([^\"]*)\"").match(hint->text()).captured(1);
    const struct
    {
        const char* entry;
        std::function<void()> open;
        const char* title;
    } cases[] = {
        { "Help topics", [&p] { p->mainWindow().form().dispatch("HelpTopics1"); }, "Ovrando help: Contents" },
        { "Help button", [&p] { p->mainWindow().form().dispatch("HelpButton"); }, "Ovrando help: Contents" },
        { "FIDE mode hint", [&] { emit hint->linkActivated(href); }, "Ovrando help: FIDE mode" },
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.entry);
        std::filesystem::remove(handed);
        k.open();
        ASSERT_TRUE(QTest::qWaitFor([&] { return folders::fileExists(handed) && !readBytes(handed).empty(); }, 5000));
        const std::string page = readBytes(handed);
        EXPECT_EQ(QFileInfo(qtext(page)).dir(), QDir(qtext(p->helpDir)));
        const std::string title
            = QRegularExpression("<title>([^<]*)</title>").match(qtext(readBytes(page))).captured(1).toStdString();
        EXPECT_EQ(title, k.title);
    }
    QTest::qWait(50);
    EXPECT_EQ(p->app().consoleDialog().lastMessage, "");
}

// Without a browser to start the help says so, naming the page's file: an
// opener that ends with a failure, and one that cannot be started at all.
TEST_F(WindowedTest, HelpWithoutABrowserSaysSoAndNamesThePage)
{
    auto p = program({});
    p->app().installDialog(nullptr);
    p->helpDir = std::string(OVRANDO_INSTALL_DIR) + "/" + HELP_FOLDER;
    const std::string page = helpPage(p->helpDir, HELP_CONTENTS);
    ASSERT_TRUE(folders::fileExists(page));
    const std::string expected = "No browser could be started to show the help.\nThe page is the file " + page + ".";
    for (const std::string& opener : { std::string("false"), folder.path("no-such-opener") }) {
        SCOPED_TRACE(opener);
        p->helpBrowser = opener;
        p->app().consoleDialog().lastMessage.clear();
        p->mainWindow().form().dispatch("HelpTopics1");
        EXPECT_TRUE(QTest::qWaitFor([&] { return !p->app().consoleDialog().lastMessage.empty(); }, 5000));
        EXPECT_EQ(p->app().consoleDialog().lastMessage, expected);
    }
}

// Every dialog opens centred on the main window, wherever that stands; a
// window made as it first opens is made once.
TEST_F(WindowedTest, DialogsOpenCentredOnTheMainWindow)
{
    auto p = program({ pairedCompetitionFile("Centred Open") });
    p->start();
    MainWindow& w = p->mainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.setGeometry(30, 20, 900, 640);
    // The place of the modal dialog that `open` shows, which is then closed.
    const auto placeOf = [](const std::function<void()>& open) {
        QRect place;
        QTimer::singleShot(0, [&place] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                place = d->frameGeometry();
                d->reject();
            }
        });
        open();
        return place;
    };
    const struct
    {
        const char* name;
        std::function<void()> open;
    } dialogs[] = {
        { "input box",
            [&] {
                std::string answer;
                w.commands().hooks.inputForm->runString("Name:", 100, answer);
            } },
        { "brain game", [&] { w.form().dispatch("Mastermind1"); } },
        { "about", [&] { w.form().dispatch("About1"); } },
        { "group editor", [&] { w.findChild<QPushButton*>("EditGroupBtn")->click(); } },
    };
    const QRect area = w.screen()->availableGeometry();
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.name);
        const QPoint middle = w.frameGeometry().center();
        for (int time = 0; time < 2; ++time) {
            const QRect r = placeOf(d.open);
            // Centred on the main window as far as the screen lets it be
            // (the main window reaches past the screen here).
            QRect expected(QPoint(), r.size());
            expected.moveCenter(middle);
            expected.moveLeft(std::max(area.left(), std::min(expected.left(), area.right() + 1 - r.width())));
            expected.moveTop(std::max(area.top(), std::min(expected.top(), area.bottom() + 1 - r.height())));
            // Within the window frame's margins, which the dialog's own frame
            // adds only as it shows.
            EXPECT_LE((r.center() - expected.center()).manhattanLength(), 8) << r.x() << "," << r.y();
        }
        w.move(w.x() + 40, w.y() + 30);
    }
    EXPECT_EQ(w.findChildren<MMindWindow*>().size(), 1);
    EXPECT_EQ(w.editors().madeCount(), 1);
}

TEST_F(WindowedTest, AFileHandedOverByASecondStartOpensInTheFirst)
{
    const std::string fn = competitionFile("Handed Over");
    char pattern[] = "/tmp/ovrXXXXXX";
    const std::string runtime = mkdtemp(pattern);
    ScopedVariable channel("XDG_RUNTIME_DIR", runtime);

    auto p = program({});
    SingleInstance first;
    ASSERT_EQ(first.start(""), SingleInstance::Start::first) << first.error().toStdString();
    QObject::connect(&first, &SingleInstance::fileHandedOver, p.get(), &WindowedProgram::receiveHandOver);
    p->start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p->mainWindow()));
    ASSERT_EQ(p->commands().list().nrCompetitions(), 1);

    QProcess second;
    second.start(OVRANDO_PROGRAM, { QString::fromStdString(fn) });
    // The second ends only on the first's answer: this loop keeps serving.
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, 20000));
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return p->commands().current().filename == fn; }, 5000));
    EXPECT_EQ(p->commands().current().name, "Handed Over");
    std::filesystem::remove_all(runtime);
}

// Tells whether a process opened a file after the watch was set: the
// system's own notice of the opening, whoever opened it.
class OpenWatch
{
public:
    explicit OpenWatch(const std::string& path)
        : fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        EXPECT_GE(fd, 0);
        EXPECT_GE(inotify_add_watch(fd, path.c_str(), IN_OPEN), 0) << path;
    }
    ~OpenWatch()
    {
        close(fd);
    }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    bool opened(int ms) const
    {
        pollfd p { fd, POLLIN, 0 };
        return poll(&p, 1, ms) == 1;
    }

private:
    int fd;
};

// The program running as a process of its own, started in a folder as
// `ovrando -R data`; a second start in that folder names a file of it with
// options before or after it, and the running program opens that file, seen
// by the system's notice of its opening (the second start only looks the file
// up). A file that is not there: the second says so and fails. Each row has a
// running program of its own, so that one that shows an error does not turn
// away the next.
TEST_F(WindowedTest, ARunningProgramOpensTheFileASecondStartNamesWhateverTheOrderOfItsOptions)
{
    const struct
    {
        const char* name; // the competition's, and its file's
        QStringList before;
        QStringList after;
        bool there = true;
    } rows[] = {
        { "Data Folder First", { "-R", "data" }, {} },
        { "Data Folder After", {}, { "-R", "data" } },
        { "Data Folder Joined", { "-Rdata" }, {} },
        { "Options Together", { "-CNR", "data" }, {} },
        { "Language", { "-L", "english" }, { "-C" } },
        { "Not There", { "-R", "data" }, {}, false },
    };
    for (const auto& row : rows)
        if (row.there)
            competitionFile(row.name);
    char pattern[] = "/tmp/ovrXXXXXX";
    const std::string runtime = mkdtemp(pattern);
    const QProcessEnvironment env = processEnvironment(runtime);
    const auto startIn = [&](QProcess& program, const QStringList& args) { startProgram(program, env, args); };
    const std::string log = folder.path("data/Ovrando.log");

    for (const auto& row : rows) {
        const std::string name = std::string(row.name) + ".ovdz";
        const QStringList args = row.before + QStringList { QString::fromStdString(name) } + row.after;
        SCOPED_TRACE(args.join(' ').toStdString());
        std::filesystem::remove(log);
        QProcess running;
        startIn(running, { "-C", "-R", "data" });
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return readBytes(log).find("Main window shown after") != std::string::npos; }, 30000))
            << running.readAllStandardError().toStdString();
        std::optional<OpenWatch> watch;
        if (row.there)
            watch.emplace(folder.path(name));
        QProcess second;
        startIn(second, args);
        ASSERT_TRUE(second.waitForFinished(20000));
        const std::string error = second.readAllStandardError().toStdString();
        if (row.there) {
            EXPECT_EQ(second.exitCode(), 0) << error;
            EXPECT_TRUE(watch->opened(10000)) << "the running program opened the file";
        } else {
            EXPECT_NE(second.exitCode(), 0);
            const std::string full = (std::filesystem::canonical(folder.dir) / name).string();
            EXPECT_NE(error.find(full + " does not exist"), std::string::npos) << error;
        }
        EXPECT_EQ(running.state(), QProcess::Running);
        running.kill();
        running.waitForFinished(5000);
    }
    std::filesystem::remove_all(runtime);
}

// The current folder changed while the object lives, then put back.
class ScopedCurrentFolder
{
public:
    explicit ScopedCurrentFolder(const std::string& folder)
        : saved(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    ~ScopedCurrentFolder()
    {
        std::error_code ec;
        std::filesystem::current_path(saved, ec);
    }
    ScopedCurrentFolder(const ScopedCurrentFolder&) = delete;
    ScopedCurrentFolder& operator=(const ScopedCurrentFolder&) = delete;

private:
    std::filesystem::path saved;
};

// `ovrando open.ovdz` started in a folder: the recent list keeps the file by
// its full path, once, though it held it already under that path; a later
// start in another folder that has a file of the same name opens the first
// one from the recent item.
TEST_F(WindowedTest, AFileOpenedByARelativeNameIsRecentByItsFullPath)
{
    std::filesystem::create_directories(folder.path("club"));
    std::filesystem::create_directories(folder.path("elsewhere"));
    const std::string club = folder.path("club/open.ovdz");
    std::string cfg;
    {
        auto p = program({});
        Competition& c = p->commands().current();
        c.name = "Club";
        ASSERT_TRUE(p->commands().SaveComp2(club, SaveMode::Normal, true, false));
        c.name = "Elsewhere";
        ASSERT_TRUE(p->commands().SaveComp2(folder.path("elsewhere/open.ovdz"), SaveMode::Normal, true, false));
    }
    {
        ScopedCurrentFolder here(folder.path("club"));
        auto p = program({ "open.ovdz" });
        p->settings().Recent = { club };
        p->start();
        ASSERT_EQ(p->commands().current().name, "Club");
        EXPECT_EQ(p->commands().current().filename, club);
        EXPECT_EQ(p->settings().Recent, std::vector<std::string> { club });
        cfg = p->settings().cfgfile;
    }
    ScopedCurrentFolder there(folder.path("elsewhere"));
    auto p = program({});
    p->settings().readCfg(cfg);
    EXPECT_EQ(p->settings().Recent, std::vector<std::string> { club });
    p->start();
    // The File menu makes its recent items as it opens.
    auto* file = p->mainWindow().findChild<QMenu*>("File1");
    ASSERT_TRUE(file);
    emit file->aboutToShow();
    QAction* recent = nullptr;
    for (QAction* a : file->actions())
        if (a->text() == "open.ovdz" && !recent)
            recent = a;
    ASSERT_TRUE(recent) << "the recent item";
    recent->trigger();
    EXPECT_EQ(p->commands().current().name, "Club");
    EXPECT_EQ(p->commands().current().filename, club);
    EXPECT_EQ(p->settings().Recent, std::vector<std::string> { club });
}

TEST_F(WindowedTest, TipsGoOnWhereTheLastRunStoppedAndEscapeKeepsTheChoice)
{
    auto p = program({});
    Settings& s = p->settings();
    writeBytes(folder.path("Ovrando.tip"), "<First tip>\n<Second\\ntip>\n<Third tip>\n");
    s.tipsfile = folder.path("Ovrando.tip");
    s.tipindex = 7;
    s.showTips = true;
    TipsWindow tips(s);
    tips.show();
    EXPECT_EQ(tips.tipText(), "First tip");
    EXPECT_EQ(tips.tipNumber(), "1/3");
    tips.getNextTip();
    EXPECT_EQ(tips.tipText(), "Second\ntip");
    EXPECT_EQ(s.tipindex, 2);
    tips.showTipsBox()->setChecked(false);
    QTest::keyClick(&tips, Qt::Key_Escape);
    EXPECT_FALSE(tips.isVisible());
    EXPECT_FALSE(s.showTips);

    s.tipsfile = folder.path("missing.tip");
    TipsWindow none(s);
    none.show();
    EXPECT_EQ(none.tipText(), "No tips available");
    EXPECT_EQ(none.tipNumber(), "");
    none.hide();
}

// At the start the window opens only with a tip to show; the Help menu's
// item opens it either way.
TEST_F(WindowedTest, TipsOpenAtTheStartOnlyWithATipToShow)
{
    auto p = program({});
    Settings& s = p->settings();
    s.showTips = true;
    for (bool withTips : { false, true }) {
        SCOPED_TRACE(withTips);
        s.tipsfile = folder.path(withTips ? "Ovrando.tip" : "missing.tip");
        if (withTips)
            writeBytes(s.tipsfile, "<First tip>\n");
        TipsWindow tips(s);
        bool opened = false;
        QTimer::singleShot(500, &tips, [&] {
            opened = tips.isVisible();
            tips.reject();
        });
        tips.prepare();
        QTest::qWait(700);
        EXPECT_EQ(opened, withTips);
    }
}

TEST_F(WindowedTest, TheAboutWindowNamesTheSettingsFile)
{
    auto p = program({});
    AboutWindow& about = p->about();
    about.show();
    EXPECT_EQ(about.windowTitle(), "Ovrando 18.3.1");
    EXPECT_EQ(about.text().toStdString(), "Ovrando 18.3.1\n\n\nConfiguration file: " + p->settings().cfgfile);
    about.hide();
}

TEST_F(WindowedTest, LabelHintsKeepATipOfTheirOwnAndRowsFollowTheScale)
{
    auto p = program({});
    QWidget form;
    auto* plain = new QLabel("Rounds:", &form);
    auto* tipped = new QLabel("Boards:", &form);
    tipped->setToolTip("Boards per match");
    addLabelHints(form);
    EXPECT_EQ(plain->toolTip(), "[Rounds:]");
    EXPECT_EQ(tipped->toolTip(), "Boards per match");

    const int heights[] = { 24, 27, 30, 33, 36, 42, 48 };
    for (int step = 0; step < 7; ++step) {
        p->settings().scaleIndex = step;
        EXPECT_EQ(uiRowHeight(), heights[step]);
    }
}

// The windowed program hands its reports to the Qt front end: a cross table
// for the screen opens in the report window, the warnings of a result file
// show in the program's information window, and the empty schemas ask their
// size in the input window.
TEST_F(WindowedTest, ReportsReachTheReportWindowAndWarningsTheInformationWindow)
{
    auto p = program({});
    Competition& c = p->commands().current();
    generate::competition(c, 6, 2);
    c.selection.groupItem = 0;
    c.selection.roundItem = 1;
    ScreenReportWindow& screen = p->reports().screenWindow();
    EXPECT_EQ(ScreenReportForm, &screen);
    std::string shown;
    QTimer::singleShot(0, &screen, [&] {
        shown = stdtext(screen.textBox()->toPlainText());
        screen.button("CloseButton")->click();
    });
    EXPECT_TRUE(p->mainWindow().form().dispatch("ViewCrossTablePlayer"));
    EXPECT_NE(shown.find(c.groups[0]->players[0]->famName), std::string::npos) << shown;
    // "View last" shows it again.
    std::string again;
    QTimer::singleShot(0, &screen, [&] {
        again = stdtext(screen.textBox()->toPlainText());
        screen.button("CloseButton")->click();
    });
    EXPECT_TRUE(p->mainWindow().form().dispatch("ViewLast"));
    EXPECT_EQ(again, shown);

    std::string caption;
    std::string text;
    QSize size;
    QTimer::singleShot(0, p.get(), [&] {
        if (QWidget* info = QApplication::activeModalWidget()) {
            caption = stdtext(info->windowTitle());
            size = info->size();
            if (auto* memo = info->findChild<QPlainTextEdit*>())
                text = stdtext(memo->toPlainText());
            static_cast<QDialog*>(info)->done(1);
        }
    });
    {
        WarningReport warnings("Total %d warning(s).", "Warnings", "Check these:");
        warnings.addMessage("No rating for A");
        warnings.addMessage("No rating for B");
    }
    EXPECT_EQ(caption, "Warnings");
    EXPECT_EQ(size, QSize(480, 320));

    // The empty schemas ask their size in the input window.
    std::vector<std::string> asked;
    std::string schema;
    QTimer::singleShot(0, p.get(), [&] {
        auto* input = qobject_cast<InputValueWindow*>(QApplication::activeModalWidget());
        if (!input)
            return;
        asked = { stdtext(input->label(0)->text()), stdtext(input->label(1)->text()) };
        input->numberField(0)->setText("4");
        input->numberField(1)->setText("2");
        QTimer::singleShot(0, &screen, [&] {
            schema = stdtext(screen.textBox()->toPlainText());
            screen.button("CloseButton")->click();
        });
        input->okButton()->click();
    });
    EXPECT_TRUE(p->mainWindow().form().dispatch("ViewEmptyRoundRobin1"));
    EXPECT_EQ(asked, (std::vector<std::string> { "Number of players:", "Number of copies:" }));
    EXPECT_EQ(countOf(schema, "Pairing table."), 2u) << schema;
    EXPECT_NE(schema.find("Round 3"), std::string::npos) << schema;
    EXPECT_EQ(schema.find("Round 4"), std::string::npos) << schema;
    EXPECT_EQ(text, "Check these:\nNo rating for A\nNo rating for B\nTotal 2 warning(s).");
}

TEST_F(WindowedTest, UnderAnXServerTheMainWindowIsDrawnWithTheCompetition)
{
    if (const char* shot = std::getenv(kShotVariable)) {
        // The run under Xvfb.
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        auto p = program({ std::getenv("OVRANDO_TEST_COMPETITION") });
        p->start();
        MainWindow& w = p->mainWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, 10000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return p->shownAfterMs() >= 0; }, 10000));
        EXPECT_EQ(p->commands().current().name, "Screenshot Open");
        // The next round paired from the window, its games on screen.
        CompGroup& g = *p->commands().current().groups.front();
        p->settings().allowRoundExpansion = true;
        p->commands().selectround(1);
        w.tabs()->setCurrentIndex(TAB_GAMES);
        w.findChild<QPushButton*>("rightgm")->click();
        EXPECT_EQ(g.nrrounds(), 3);
        // The generated players are not in rating order: the pairing numbers
        // are put in order first.
        DialogForm->setNextAnswer(Answer::Yes);
        w.findChild<QAction*>("GenGames1")->trigger();
        EXPECT_EQ(g.round(2)->nrgames(), 10);
        QTest::qWait(200);
        const QImage image = w.grab().toImage();
        EXPECT_EQ(image.size(), w.size() * w.devicePixelRatio());
        ASSERT_TRUE(image.save(QString::fromLocal8Bit(shot)));
        // The games list's pop-up menu opened on its second row, the whole
        // screen taken (the menu is a window of its own).
        {
            TListViewEx* games = w.findChild<TListViewEx*>("GameList");
            ASSERT_TRUE(games);
            const QRect row = games->visualRect(games->model()->index(1, 1));
            QTest::mouseClick(games->viewport(), Qt::LeftButton, {}, row.center());
            QMenu* menu = w.popup("PPGames");
            ASSERT_TRUE(menu);
            emit games->customContextMenuRequested(row.center());
            ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 5000));
            QTest::qWait(200);
            const QString popupShot = QFileInfo(QString::fromLocal8Bit(shot)).path() + "/mainwindow-popup.png";
            ASSERT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).toImage().save(popupShot));
            menu->hide();
        }
        // Each page of the Competition tab, beside it.
        w.tabs()->setCurrentIndex(TAB_COMPETITION);
        auto* pages = w.findChild<QTabWidget*>("ParamTabs");
        ASSERT_TRUE(pages);
        const QString folder = QFileInfo(QString::fromLocal8Bit(shot)).path();
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            QTest::qWait(50);
            const QString name = folder + "/competition-" + pages->widget(i)->objectName() + ".png";
            ASSERT_TRUE(w.grab().toImage().save(name)) << name.toStdString();
            // And each of its sub-pages, the tab alone.
            auto* subPages = pages->widget(i)->findChild<QTabWidget*>(pages->widget(i)->objectName() + "Pages");
            for (int k = 0; subPages && k < subPages->count(); ++k) {
                subPages->setCurrentIndex(k);
                QTest::qWait(50);
                auto* scroll = qobject_cast<QScrollArea*>(subPages->widget(k));
                ASSERT_TRUE(scroll && scroll->widget());
                const QString subName = folder + "/competitionpage-" + scroll->widget()->objectName() + ".png";
                ASSERT_TRUE(pages->grab().toImage().save(subName)) << subName.toStdString();
            }
        }
        return;
    }
    if (access("/usr/bin/Xvfb", X_OK) != 0)
        GTEST_SKIP() << "no Xvfb";
    XServer server;
    ASSERT_FALSE(server.name.empty()) << "Xvfb did not start";
    const std::string fn = pairedCompetitionFile("Screenshot Open");
    const QString shot = QString(OVRANDO_TEST_ARTIFACTS) + "/mainwindow.png";
    QFile::remove(shot);
    std::string out;
    ASSERT_EQ(server.runTest("WindowedTest.UnderAnXServerTheMainWindowIsDrawnWithTheCompetition",
                  { { kShotVariable, shot }, { "OVRANDO_TEST_COMPETITION", QString::fromStdString(fn) } }, out),
        0)
        << out;
    const QImage image(shot);
    ASSERT_FALSE(image.isNull()) << out;
    EXPECT_GE(image.width(), 1000);
    EXPECT_GE(image.height(), 700);
    EXPECT_FALSE(QImage(QString(OVRANDO_TEST_ARTIFACTS) + "/mainwindow-popup.png").isNull());
    const QStringList pages = QDir(QString(OVRANDO_TEST_ARTIFACTS)).entryList({ "competition-*.png" });
    EXPECT_EQ(pages.size(), 8) << pages.join(' ').toStdString();
    EXPECT_EQ(QDir(QString(OVRANDO_TEST_ARTIFACTS)).entryList({ "competitionpage-*.png" }).size(), 39);
}

} // namespace windowedstart_test
