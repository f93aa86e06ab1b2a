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
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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
};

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
    QProcess second;
    second.setWorkingDirectory(work);
    second.start(OVRANDO_PROGRAM, { "-C", "Open 2024 \u00e9t\u00e9.ovdz" });
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    ASSERT_TRUE(handed.count() == 1 || handed.wait(5000));
    EXPECT_EQ(handed.at(0).at(0).toString(), work + "/Open 2024 \u00e9t\u00e9.ovdz") << "made absolute by the second";
    EXPECT_FALSE(std::filesystem::exists(runtime + "/Ovrando.set")) << "the second made nothing";

    // Options only: an empty name, which asks for a new competition.
    second.start(OVRANDO_PROGRAM, { "-C", "-N" });
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitCode(), 0);
    ASSERT_TRUE(handed.count() == 2 || handed.wait(5000));
    EXPECT_EQ(handed.at(1).at(0).toString(), "");

    // A name the first would refuse is not sent at all: no new competition.
    second.start(OVRANDO_PROGRAM, { QString(5000, 'n') + ".ovdz" });
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitCode(), 0);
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

} // namespace singleinstance_test
