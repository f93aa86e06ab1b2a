#pragma once

// A real X server for the screenshot tests: Xvfb on a display number it
// chooses itself (-displayfd: no race with another test's server), stopped
// when the object goes. A test skips when /usr/bin/Xvfb is missing and runs
// its own program again under the server (DISPLAY set, QT_QPA_PLATFORM xcb).

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

// Pictures of windows side by side on white, `gap` pixels apart, as one
// screenshot.
inline QImage sideBySide(const std::vector<QImage>& images, int gap = 0)
{
    int width = 0, height = 0;
    for (const QImage& i : images) {
        width += i.width() + (width ? gap : 0);
        height = std::max(height, i.height());
    }
    QImage all(width, height, QImage::Format_RGB32);
    all.fill(Qt::white);
    QPainter p(&all);
    int x = 0;
    for (const QImage& i : images) {
        p.drawImage(x, 0, i);
        x += i.width() + gap;
    }
    return all;
}

class XServer
{
public:
    XServer()
    {
        server.start("/usr/bin/Xvfb", { "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp" });
        QByteArray number;
        while (!number.contains('\n') && server.waitForReadyRead(10000))
            number += server.readAllStandardOutput();
        if (!number.trimmed().isEmpty())
            name = ":" + number.trimmed().toStdString();
    }
    ~XServer()
    {
        server.terminate();
        server.waitForFinished(5000);
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // Runs this test program again under the server with only test `test`
    // (its full name) and the variables given; answers the child's exit code
    // (-1 when it did not end within a minute) with its output in `out`.
    int runTest(const QString& test, const std::vector<std::pair<QString, QString>>& variables, std::string& out) const
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", QString::fromStdString(name));
        env.insert("QT_QPA_PLATFORM", "xcb");
        // The one case runs whole in the child, whatever shard this is.
        env.remove("GTEST_SHARD_INDEX");
        env.remove("GTEST_TOTAL_SHARDS");
        for (const auto& [variable, value] : variables)
            env.insert(variable, value);
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), { "--gtest_filter=" + test });
        const bool ended = child.waitForFinished(60000);
        out = child.readAll().toStdString();
        return ended ? child.exitCode() : -1;
    }

    QProcess server;
    std::string name; // ":N"; empty when it did not start
};

// A window manager (openbox) on an X server, for the tests that need the
// frames, title bars and activation a user's desktop gives; stopped when the
// object goes. `home` is a folder of the test's for its settings. Titles are
// drawn in bold of `titlePoints` points (0: the manager's default, 8). `started`
// is false when it did not come up within ten seconds (`output` says why).
class WindowManager
{
public:
    static constexpr const char* program = "/usr/bin/openbox";

    static bool installed()
    {
        return access(program, X_OK) == 0;
    }

    WindowManager(const XServer& server, const std::string& home, int titlePoints = 0)
    {
        QStringList arguments { "--sm-disable" };
        if (titlePoints > 0) {
            const QString config = QString::fromStdString(home + "/rc.xml");
            writeConfig(config, titlePoints);
            arguments << "--config-file" << config;
        }
        // It tells it is up by the command it starts.
        const QString flag = QString::fromStdString(home + "/wm-started");
        QFile::remove(flag);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", QString::fromStdString(server.name));
        env.insert("HOME", QString::fromStdString(home));
        // A test may have emptied PATH; the command is looked up there.
        env.insert("PATH", "/usr/bin:/bin");
        manager.setProcessEnvironment(env);
        manager.setProcessChannelMode(QProcess::MergedChannels);
        arguments.append({ "--startup", "touch " + flag });
        manager.start(program, arguments);
        // The events go on meanwhile: the server's output is read, or the
        // server would wait to write it and the manager for the server.
        for (int waited = 0; waited < 10000 && !started; waited += 20) {
            started = QFile::exists(flag);
            if (!started) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
                usleep(20 * 1000);
            }
        }
        if (!started)
            output = manager.readAll().toStdString();
    }
    ~WindowManager()
    {
        manager.terminate();
        manager.waitForFinished(5000);
    }
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    QProcess manager;
    bool started = false;
    std::string output;

private:
    // The system's configuration with the size of the title fonts (active
    // and inactive windows) changed; without it, one that sets those fonts
    // alone.
    static void writeConfig(const QString& file, int points)
    {
        QFile system("/etc/xdg/openbox/rc.xml");
        QString xml = system.open(QIODevice::ReadOnly) ? QString::fromUtf8(system.readAll()) : QString();
        const QRegularExpression font(
            R"(<font place="(?:Active|Inactive)Window">\s*<name>[^<]*</name>\s*<size>(\d+)</size>)");
        QList<QRegularExpressionMatch> sizes;
        for (auto it = font.globalMatch(xml); it.hasNext();)
            sizes.prepend(it.next());
        for (const QRegularExpressionMatch& m : sizes)
            xml.replace(m.capturedStart(1), m.capturedLength(1), QString::number(points));
        if (sizes.isEmpty()) {
            QString fonts;
            for (const char* place : { "ActiveWindow", "InactiveWindow" })
                fonts += QString("<font place=\"%1\"><name>sans</name><size>%2</size><weight>bold</weight></font>")
                             .arg(place)
                             .arg(points);
            xml = "<?xml version=\"1.0\"?>\n<openbox_config xmlns=\"http://openbox.org/3.4/rc\"><theme>" + fonts
                + "</theme></openbox_config>\n";
        }
        QFile out(file);
        if (out.open(QIODevice::WriteOnly))
            out.write(xml.toUtf8());
    }
};

// An X server with the window manager on it, for a test that runs itself
// again there (server.runTest). `missing` says what this machine lacks (the
// caller skips), `failed` what did not start (the caller fails); both are
// empty when the two are up. `home` and `titlePoints` as for WindowManager.
struct Desktop
{
    explicit Desktop(const std::string& home, int titlePoints = 0)
    {
        if (access("/usr/bin/Xvfb", X_OK) != 0) {
            missing = "no Xvfb";
            return;
        }
        if (!WindowManager::installed()) {
            missing = std::string("no window manager (") + WindowManager::program + ")";
            return;
        }
        server.emplace();
        if (server->name.empty()) {
            failed = "Xvfb did not start";
            return;
        }
        std::filesystem::create_directories(home);
        manager.emplace(*server, home, titlePoints);
        if (!manager->started)
            failed = "the window manager did not start: " + manager->output;
    }

    std::string missing;
    std::string failed;
    std::optional<XServer> server;
    std::optional<WindowManager> manager;
};

#ifdef OVRANDO_TEST_ARTIFACTS
// What the outer half of a screenshot test gets back: the picture the run
// again of the test saved (null when the run failed: `output` says why), or
// noServer when there is nothing to run it under, and the caller skips.
struct Screenshot
{
    bool noServer = false;
    QImage image;
    std::string output;
};

// Test `test` of this program run again on `server` with `variable` naming
// the artifact's file, and the picture that run saved there (null when the
// run failed: `output` says why).
inline Screenshot screenshotRun(
    const XServer& server, const QString& test, const char* variable, const QString& artifact)
{
    Screenshot shot;
    const QString file = QString(OVRANDO_TEST_ARTIFACTS) + "/" + artifact;
    QFile::remove(file);
    const int code = server.runTest(test, { { variable, file } }, shot.output);
    if (code != 0)
        shot.output = "the run under Xvfb ended with " + std::to_string(code) + "\n" + shot.output;
    else
        shot.image = QImage(file);
    return shot;
}

// The outer half of a screenshot test: test `test` (its full name) of this
// program run again under a new Xvfb with `variable` naming the artifact's
// file, and the picture that run saved there; noServer when there is no Xvfb.
inline Screenshot screenshotUnderXvfb(const QString& test, const char* variable, const QString& artifact)
{
    Screenshot shot;
    if (access("/usr/bin/Xvfb", X_OK) != 0) {
        shot.noServer = true;
        return shot;
    }
    XServer server;
    if (server.name.empty()) {
        shot.output = "Xvfb did not start";
        return shot;
    }
    return screenshotRun(server, test, variable, artifact);
}

// The same on a desktop (Xvfb with the window manager, `home` and
// `titlePoints` as for Desktop): noServer when this machine lacks either
// (`output` says which), a null picture when they did not start.
inline Screenshot screenshotOnDesktop(
    const std::string& home, int titlePoints, const QString& test, const char* variable, const QString& artifact)
{
    Screenshot shot;
    const Desktop desktop(home, titlePoints);
    if (!desktop.missing.empty()) {
        shot.noServer = true;
        shot.output = desktop.missing;
        return shot;
    }
    if (!desktop.failed.empty()) {
        shot.output = desktop.failed;
        return shot;
    }
    return screenshotRun(*desktop.server, test, variable, artifact);
}
#endif
