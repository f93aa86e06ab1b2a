#include "shell/ui/singleinstance.h"

#include "shell/instancemessage.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kConnectMs = 1000;
constexpr int kWriteMs = 3000;

QString systemError(const QString& what, const QString& path)
{
    return what + " " + path + ": " + QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

SingleInstance::SingleInstance(QObject* parent)
    : QObject(parent)
{
    server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::channelFolder()
{
    QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (base.isEmpty())
        base = QDir::tempPath();
    const QString folder = base + "/ovrando-" + QString::number(getuid());
    const QByteArray path = QFile::encodeName(folder);
    if (mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        lastError = systemError("Cannot make", folder);
        return {};
    }
    // lstat: a link put there by someone else is not followed.
    struct stat st
    {
    };
    if (lstat(path.constData(), &st) != 0) {
        lastError = systemError("Cannot read", folder);
        return {};
    }
    if (!S_ISDIR(st.st_mode) || st.st_uid != getuid() || (st.st_mode & 077) != 0) {
        lastError = folder + " is not a folder that only this user can open";
        return {};
    }
    return folder;
}

SingleInstance::Start SingleInstance::start(const QString& fileName)
{
    const QString folder = channelFolder();
    if (folder.isEmpty())
        return Start::failed;
    const QString name = folder + "/instance";
    // Two starts at the same moment: the lock lets one become the first and
    // the other find it listening.
    QLockFile lock(folder + "/instance.lock");
    if (!lock.lock()) {
        lastError = "Cannot lock " + lock.fileName();
        return Start::failed;
    }
    QLocalSocket socket;
    socket.connectToServer(name);
    if (socket.waitForConnected(kConnectMs)) {
        const QString path = fileName.isEmpty() ? QString() : QFileInfo(fileName).absoluteFilePath();
        // A name the running one would refuse (not UTF-8, or too long) is
        // not sent: an empty one would make it start a new competition.
        const std::string message = encodeHandOver(path.toStdString());
        if (message.empty()) {
            lastError = "Cannot hand over " + path;
        } else {
            socket.write(message.data(), qint64(message.size()));
            socket.waitForBytesWritten(kWriteMs);
        }
        socket.disconnectFromServer();
        if (socket.state() != QLocalSocket::UnconnectedState)
            socket.waitForDisconnected(kWriteMs);
        return Start::handedOver;
    }
    // Nobody answers: a socket left by an instance that ended without
    // closing goes.
    QLocalServer::removeServer(name);
    if (!server.listen(name)) {
        lastError = server.errorString();
        return Start::failed;
    }
    return Start::first;
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket* socket = server.nextPendingConnection()) {
        received[socket];
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            readFrom(socket);
            received.erase(socket);
            socket->deleteLater();
        });
        readFrom(socket);
    }
}

void SingleInstance::readFrom(QLocalSocket* socket)
{
    const auto it = received.find(socket);
    if (it == received.end())
        return;
    const QByteArray bytes = socket->readAll();
    it->second.append(bytes.constData(), size_t(bytes.size()));
    std::string path;
    switch (decodeHandOver(it->second, path)) {
    case HandOverStatus::incomplete:
        return;
    case HandOverStatus::complete:
        received.erase(it);
        socket->disconnectFromServer();
        emit fileHandedOver(QString::fromStdString(path));
        return;
    case HandOverStatus::refused:
        received.erase(it);
        socket->abort();
        return;
    }
}
