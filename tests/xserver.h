#pragma once

// A real X server for the screenshot tests: Xvfb on a display number it
// chooses itself (-displayfd: no race with another test's server), stopped
// when the object goes. A test skips when /usr/bin/Xvfb is missing and runs
// its own program again under the server (DISPLAY set, QT_QPA_PLATFORM xcb).

#include <QByteArray>
#include <QProcess>
#include <string>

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

    QProcess server;
    std::string name; // ":N"; empty when it did not start
};
