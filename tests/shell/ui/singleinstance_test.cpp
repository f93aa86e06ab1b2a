// The single-instance channel between real processes: the test listens as
// the running instance and the program itself, started a second time, hands
// over its file; a message that lies is dropped without harming the next
// one; a folder that others may open is refused.

#include "shell/instancemessage.h"
#include "shell/ui/singleinstance.h"
#include "tests/foundation/testsupport.h"
#include "tests/qtapplication.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace singleinstance_test {

// XDG_RUNTIME_DIR pointed at a short folder of the test's own (a local
// socket's path has a small limit), put back at the end.
struct ChannelTest : ::testing::Test
{
    std::string runtime;
    std::optional<std::string> saved;

    ChannelTest()
    {
        testApplication();
        char pattern[] = "/tmp/ovrXXXXXX";
        runtime = mkdtemp(pattern);
        if (const char* old = std::getenv("XDG_RUNTIME_DIR"))
            saved = old;
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }
    ~ChannelTest() override
    {
        if (saved)
            setenv("XDG_RUNTIME_DIR", saved->c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
        std::error_code ec;
        std::filesystem::remove_all(runtime, ec);
    }
    std::string folder() const
    {
        return runtime + "/ovrando-" + std::to_string(getuid());
    }
    // count clients connected to the channel that never send a whole message.
    static std::vector<std::unique_ptr<QLocalSocket>> idleClients(const QString& name, int count)
    {
        std::vector<std::unique_ptr<QLocalSocket>> idle;
        for (int i = 0; i < count; ++i) {
            idle.push_back(std::make_unique<QLocalSocket>());
            idle.back()->connectToServer(name);
            EXPECT_TRUE(idle.back()->waitForConnected(2000)) << i;
            idle.back()->write("\0\0", 2);
            idle.back()->flush();
        }
        return idle;
    }
};

// Waits for a second start of the program while this process, the running
// instance, keeps serving its channel: the second ends only on its answer.
bool finishServing(QProcess& second, int ms = 20000)
{
    QElapsedTimer clock;
    clock.start();
    while (second.state() != QProcess::NotRunning && clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        second.waitForFinished(20);
    }
    return second.state() == QProcess::NotRunning;
}

TEST_F(ChannelTest, ASecondStartOfTheProgramHandsItsFileToTheFirst)
{
    SingleInstance first;
    ASSERT_EQ(first.start("ignored.ovdz"), SingleInstance::Start::first) << first.error().toStdString();
    struct stat st
    {
    };
    ASSERT_EQ(stat(folder().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    QSignalSpy handed(&first, &SingleInstance::fileHandedOver);
    const QString work = QString::fromStdString(runtime);
    writeBytes(runtime + "/Open 2024 \u00e9t\u00e9.ovdz", "");
    QProcess second;
    second.setWorkingDirectory(work);
    second.start(OVRANDO_PROGRAM, { "-C", "Open 2024 \u00e9t\u00e9.ovdz" });
    ASSERT_TRUE(finishServing(second));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    ASSERT_TRUE(handed.count() == 1 || handed.wait(5000));
    EXPECT_EQ(handed.at(0).at(0).toString(), work + "/Open 2024 \u00e9t\u00e9.ovdz") << "made absolute by the second";
    EXPECT_FALSE(std::filesystem::exists(runtime + "/Ovrando.set")) << "the second made nothing";

    // Options only: an empty name, which asks for a new competition.
    second.start(OVRANDO_PROGRAM, { "-C", "-N" });
    ASSERT_TRUE(finishServing(second));
    EXPECT_EQ(second.exitCode(), 0);
    ASSERT_TRUE(handed.count() == 2 || handed.wait(5000));
    EXPECT_EQ(handed.at(1).at(0).toString(), "");

    // A name the first would refuse is not sent at all: no new competition,
    // and the second start fails, for nothing was handed over.
    second.start(OVRANDO_PROGRAM, { QString(5000, 'n') + ".ovdz" });
    ASSERT_TRUE(finishServing(second));
    EXPECT_NE(second.exitCode(), 0);
    EXPECT_TRUE(second.readAllStandardError().contains("Cannot hand over"));
    EXPECT_FALSE(handed.wait(500));
    EXPECT_EQ(handed.count(), 2);
}

TEST_F(ChannelTest, AMessageThatLiesIsDroppedAndTheNextStillArrives)
{
    SingleInstance first;
    ASSERT_EQ(first.start(""), SingleInstance::Start::first);
    QSignalSpy handed(&first, &SingleInstance::fileHandedOver);
    const QString name = QString::fromStdString(folder() + "/instance");

    for (const std::string& lie :
        { std::string("\0\0\0\5abc", 7), std::string("\0\0\0\2\xC0\xAF", 6), std::string("\xFF\xFF\xFF\xFF", 4) }) {
        QLocalSocket client;
        client.connectToServer(name);
        ASSERT_TRUE(client.waitForConnected(2000));
        client.write(lie.data(), qint64(lie.size()));
        client.waitForBytesWritten(2000);
        client.disconnectFromServer();
    }
    QLocalSocket client;
    client.connectToServer(name);
    ASSERT_TRUE(client.waitForConnected(2000));
    const std::string good = encodeHandOver("/data/club.ovdz");
    client.write(good.data(), qint64(good.size()));
    client.waitForBytesWritten(2000);
    ASSERT_TRUE(handed.wait(5000));
    QCoreApplication::processEvents();
    ASSERT_EQ(handed.count(), 1);
    EXPECT_EQ(handed.at(0).at(0).toString(), "/data/club.ovdz");
}

TEST_F(ChannelTest, AFolderOthersMayOpenIsRefusedAndALeftSocketReplaced)
{
    ASSERT_EQ(mkdir(folder().c_str(), 0755), 0);
    ASSERT_EQ(chmod(folder().c_str(), 0755), 0);
    {
        SingleInstance instance;
        EXPECT_EQ(instance.start(""), SingleInstance::Start::failed);
        EXPECT_TRUE(instance.error().contains(QString::fromStdString(folder())));
    }
    ASSERT_EQ(chmod(folder().c_str(), 0700), 0);
    // What an instance that was killed leaves: a socket file nobody listens on.
    writeBytes(folder() + "/instance", "");
    SingleInstance instance;
    EXPECT_EQ(instance.start(""), SingleInstance::Start::first) << instance.error().toStdString();
}

// Without a runtime folder the channel lives in the user's own cache folder,
// never under a name in the shared temporary folder that another user could
// make first.
TEST_F(ChannelTest, WithoutARuntimeFolderTheChannelIsInTheUsersCacheFolder)
{
    unsetenv("XDG_RUNTIME_DIR");
    const std::string cache = runtime + "/cache";
    std::optional<std::string> savedCache;
    if (const char* old = std::getenv("XDG_CACHE_HOME"))
        savedCache = old;
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    const std::string shared = "/tmp/ovrando-" + std::to_string(getuid());
    const bool sharedBefore = std::filesystem::exists(shared);
    {
        SingleInstance first;
        EXPECT_EQ(first.start(""), SingleInstance::Start::first) << first.error().toStdString();
        const std::string own = cache + "/ovrando-" + std::to_string(getuid());
        struct stat st
        {
        };
        ASSERT_EQ(lstat(own.c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        EXPECT_EQ(std::filesystem::exists(shared), sharedBefore) << "nothing made in the shared folder";
        // Found there: the first, busy in this very thread, does not answer.
        SingleInstance second;
        second.setHandOverTimeout(200);
        EXPECT_EQ(second.start("x.ovd"), SingleInstance::Start::notTaken) << second.error().toStdString();
    }
    // A cache folder too deep for a socket's path is refused, not shortened
    // into a shared place.
    setenv("XDG_CACHE_HOME", (runtime + "/" + std::string(120, 'c')).c_str(), 1);
    SingleInstance deep;
    EXPECT_EQ(deep.start(""), SingleInstance::Start::failed);
    EXPECT_TRUE(deep.error().contains("too long")) << deep.error().toStdString();
    if (savedCache)
        setenv("XDG_CACHE_HOME", savedCache->c_str(), 1);
    else
        unsetenv("XDG_CACHE_HOME");
}

// Clients that connect and never send are dropped after a short time, and
// more than the cap at once are closed at the door: the channel keeps
// listening and the next whole message still arrives.
TEST_F(ChannelTest, IdleClientsAreDroppedAndTheChannelKeepsListening)
{
    SingleInstance first;
    first.setIdleTimeout(300);
    ASSERT_EQ(first.start(""), SingleInstance::Start::first);
    QSignalSpy handed(&first, &SingleInstance::fileHandedOver);
    const QString name = QString::fromStdString(folder() + "/instance");

    const auto idle = idleClients(name, 3 * SingleInstance::kMostClients);
    QElapsedTimer clock;
    clock.start();
    auto connected = [&] {
        int n = 0;
        for (const auto& c : idle)
            n += c->state() == QLocalSocket::ConnectedState;
        return n;
    };
    while (connected() > 0 && clock.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        for (const auto& c : idle)
            c->waitForDisconnected(1);
    }
    EXPECT_EQ(connected(), 0) << "idle clients are dropped";

    QLocalSocket client;
    client.connectToServer(name);
    ASSERT_TRUE(client.waitForConnected(2000));
    const std::string good = encodeHandOver("/data/after.ovdz");
    client.write(good.data(), qint64(good.size()));
    client.waitForBytesWritten(2000);
    ASSERT_TRUE(handed.count() == 1 || handed.wait(5000));
    EXPECT_EQ(handed.at(0).at(0).toString(), "/data/after.ovdz");
}

// Every place of the channel held by idle clients: the second start's request
// is dropped at the door, and it asks again until an idle client's place is
// free, ending only once the running instance has taken the file.
TEST_F(ChannelTest, AChannelHeldFullStillTakesTheSecondStartsFile)
{
    SingleInstance first;
    first.setIdleTimeout(1500);
    ASSERT_EQ(first.start(""), SingleInstance::Start::first);
    QSignalSpy handed(&first, &SingleInstance::fileHandedOver);
    const QString name = QString::fromStdString(folder() + "/instance");
    const auto idle = idleClients(name, SingleInstance::kMostClients);
    QCoreApplication::processEvents();

    const std::string held = runtime + "/held.ovdz";
    writeBytes(held, "");
    QProcess second;
    second.start(OVRANDO_PROGRAM, { "-C", QString::fromStdString(held) });
    ASSERT_TRUE(finishServing(second));
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    ASSERT_EQ(handed.count(), 1) << "the second start ended only when the file was taken";
    EXPECT_EQ(handed.at(0).at(0).toString(), QString::fromStdString(held));
}

// A running instance that does not answer (here: busy, as this very thread
// is while it waits) does not take the request: the second start says so
// after its time instead of ending as if the file had been opened.
TEST_F(ChannelTest, ARunningInstanceThatDoesNotAnswerLeavesTheSecondStartToGoOn)
{
    SingleInstance first;
    ASSERT_EQ(first.start(""), SingleInstance::Start::first);
    SingleInstance second;
    second.setHandOverTimeout(400);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(second.start("/data/late.ovdz"), SingleInstance::Start::notTaken);
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_TRUE(second.error().contains("/data/late.ovdz")) << second.error().toStdString();
    EXPECT_TRUE(second.error().contains("does not answer")) << second.error().toStdString();
}

} // namespace singleinstance_test
