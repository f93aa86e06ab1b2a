// The boxes a handed-over file brings up in the running program, pressed as
// a user presses them: the program runs as a process of its own on a real X
// server with a window manager, second starts hand it a missing, a cut-short
// and an empty file and a good one while another box is open, and each box
// closes with Return. The program keeps running with its unsaved edit, and
// saves it when asked. The first error box is kept as a screenshot beside
// the tests.

#include "competition/competition.h"
#include "foundation/appinfo.h"
#include "records/savemode.h"
#include "shell/maincommands.h"
#include "shell/ui/application.h"
#include "tests/foundation/testsupport.h"
#include "tests/shell/ui/windowedrun.h"
#include "tests/xclient.h"
#include "tests/xserver.h"

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <system_error>
#include <vector>

namespace handoverboxes_test {

// What a user waits for at most: the program's start and its windows, on a
// machine busy with other tests under the sanitizers.
constexpr int kStartMs = 60000;
constexpr int kWindowMs = 30000;
// A freed block filled at once, as a reused one is in a build without
// AddressSanitizer: Qt's own code, which it does not watch, then crashes on a
// freed object as that build does, instead of reading the old bytes.
constexpr const char* kFillFreed = "max_free_fill_size=65536";

struct HandOverBoxTest : WindowedRunTest
{
    // A competition file named name holding the competition `title`.
    std::string competitionFile(const std::string& name, const std::string& title)
    {
        auto p = program({});
        Competition& c = p->commands().current();
        c.name = title;
        c.markChanged();
        const std::string fn = folder.path(name);
        EXPECT_TRUE(p->commands().SaveComp2(fn, SaveMode::Normal, true, false));
        return fn;
    }
};

// A folder with a short path (a local socket's path has a small limit) for
// the single-instance channel, removed when the object goes.
struct ChannelFolder
{
    std::string path;

    ChannelFolder()
    {
        char pattern[] = "/tmp/ovrXXXXXX";
        if (const char* made = mkdtemp(pattern))
            path = made;
    }
    ~ChannelFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    ChannelFolder(const ChannelFolder&) = delete;
    ChannelFolder& operator=(const ChannelFolder&) = delete;
};

// The window that has the keyboard once it is another than `was`; XCB_NONE
// when none came in time.
xcb_window_t focusAfter(const XClient& x, xcb_window_t was)
{
    xcb_window_t now = XCB_NONE;
    const bool came = QTest::qWaitFor(
        [&] {
            now = x.focus();
            return now != XCB_NONE && now != was;
        },
        kWindowMs);
    return came ? now : XCB_NONE;
}

bool focusBackOn(const XClient& x, xcb_window_t w)
{
    return QTest::qWaitFor([&] { return x.focus() == w; }, kWindowMs);
}

// The screen once it is drawn: two looks a moment apart agree.
QImage settledScreen(const XClient& x)
{
    QImage shot = x.screen();
    for (int look = 0; look < 50; ++look) {
        QTest::qWait(100);
        const QImage again = x.screen();
        if (again == shot)
            break;
        shot = again;
    }
    return shot;
}

TEST_F(HandOverBoxTest, EachBoxOfAHandedOverFileClosesWithReturnAndTheProgramKeepsItsUnsavedEdit)
{
    const Desktop desktop(folder.path("desktop"));
    if (!desktop.missing.empty())
        GTEST_SKIP() << desktop.missing;
    ASSERT_TRUE(desktop.failed.empty()) << desktop.failed;
    XClient x(desktop.server->name);
    ASSERT_TRUE(x.connected());

    const std::string open = competitionFile("open.ovd", "Club Open");
    const std::string other = competitionFile("other.ovd", "Other Open");
    const std::string saved = readBytes(open);
    writeBytes(folder.path("cut.ovd"), saved.substr(0, saved.size() / 2));
    writeBytes(folder.path("empty.ovd"), "");
    const ChannelFolder runtime;
    ASSERT_FALSE(runtime.path.empty());
    QProcessEnvironment env = processEnvironment(runtime.path);
    env.insert("DISPLAY", QString::fromStdString(desktop.server->name));
    env.insert("QT_QPA_PLATFORM", "xcb");
    const QString asan = env.value("ASAN_OPTIONS");
    env.insert("ASAN_OPTIONS", asan.isEmpty() ? QString(kFillFreed) : asan + ":" + kFillFreed);

    QProcess running;
    startProgram(running, env, { "-C", "-R", "data", QString::fromStdString(open) });
    const QString caption = QString("%1 %2").arg(kProgramTitle, kProgramVersion);
    xcb_window_t mainWindow = XCB_NONE;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            mainWindow = x.focus();
            return x.title(mainWindow) == caption;
        },
        kStartMs))
        << running.readAllStandardError().toStdString();
    // As a user finds it a while after its start: the splash window gone.
    ASSERT_TRUE(QTest::qWaitFor([&] { return x.windows() == std::vector<xcb_window_t> { mainWindow }; }, kStartMs));
    // A second start that hands over fn; its exit code, what it said in said.
    std::string said;
    const auto handOver = [&](const std::string& fn) {
        QProcess second;
        startProgram(second, env, { QString::fromStdString(fn) });
        EXPECT_TRUE(second.waitForFinished(kStartMs)) << fn;
        said = second.readAllStandardError().toStdString();
        return second.exitCode();
    };
    const auto ended = [&] {
        return running.state() == QProcess::Running ? std::string("it runs")
                                                    : "it ended: " + running.readAllStandardError().toStdString();
    };

    // The edit: the tournament's name, after the group and the round in the
    // window's tab order, typed over and entered.
    for (int i = 0; i < 3; ++i)
        x.press(XK_Tab);
    x.type("edited name");
    x.press(XK_Return);
    // Help, About: a box of another kind; that it has the keyboard tells
    // that the keys before were handled.
    x.press(XK_h, XCB_MOD_MASK_1);
    x.press(XK_a);
    const xcb_window_t about = focusAfter(x, mainWindow);
    ASSERT_NE(about, XCB_NONE) << "the About window";

    // A good file handed over meanwhile is not opened: a box says so.
    EXPECT_EQ(handOver(other), 0) << said;
    const xcb_window_t busy = focusAfter(x, about);
    ASSERT_NE(busy, XCB_NONE) << "the box about the open window";
    EXPECT_EQ(x.title(busy).toStdString(), "Info");
    x.press(XK_Return);
    ASSERT_TRUE(focusBackOn(x, about)) << ended();
    x.press(XK_Escape);
    ASSERT_TRUE(focusBackOn(x, mainWindow)) << ended();

    const struct
    {
        const char* name;
        int exitCode; // the second start's
    } rows[] = {
        { "missing.ovd", 1 },
        { "cut.ovd", 0 },
        { "empty.ovd", 0 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(handOver(folder.path(row.name)), row.exitCode) << said;
        const xcb_window_t box = focusAfter(x, mainWindow);
        ASSERT_NE(box, XCB_NONE) << "the error box";
        EXPECT_EQ(x.title(box).toStdString(), "Error");
        if (&row == &rows[0]) {
            const QImage shot = settledScreen(x);
            ASSERT_FALSE(shot.isNull());
            EXPECT_TRUE(shot.save(QString(OVRANDO_TEST_ARTIFACTS) + "/handover-error.png"));
        }
        x.press(XK_Return);
        ASSERT_TRUE(focusBackOn(x, mainWindow)) << ended();
        EXPECT_EQ(running.state(), QProcess::Running) << ended();
    }

    // Still unsaved, and saved when asked: File, Save.
    EXPECT_EQ(readBytes(open), saved);
    x.press(XK_f, XCB_MOD_MASK_1);
    x.press(XK_s);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return readBytes(open).find("<Name>edited name</Name>") != std::string::npos; }, kWindowMs));
    EXPECT_EQ(running.state(), QProcess::Running) << ended();
    running.kill();
    running.waitForFinished(kWindowMs);
}

} // namespace handoverboxes_test
