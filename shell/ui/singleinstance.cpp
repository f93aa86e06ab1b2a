#include "shell/ui/singleinstance.h"

#include "forms/ui/qtext.h"
#include "foundation/appinfo.h"
#include "platform/folders.h"
#include "shell/instancemessage.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QMetaObject>
#include <QThread>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kConnectMs = 1000;
constexpr int kWriteMs = 3000;
constexpr int kRetryMs = 200;
// sun_path of a local socket holds 108 bytes with the closing zero.
constexpr int kMostSocketPath = 107;

// Makes each missing folder of path with mode 0700 (the user's own).
bool makeFolders(const QByteArray& path)
{
    for (int i = 1; i <= path.size(); ++i)
        if (i == path.size() || path[i] == '/') {
            const QByteArray part = path.left(i);
            if (mkdir(part.constData(), 0700) != 0 && errno != EEXIST)
                return false;
        }
    return true;
}

QString systemError(const QString& what, const QString& path)
{
    return what + " " + path + ": " + QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

SingleInstance::SingleInstance(QObject* parent)
    : QObject(parent)
{
    server.setSocketOptions(QLocalServer::UserAccessOption);
    server.setMaxPendingConnections(kMostClients);
    connect(&server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::channelFolder()
{
    // Never a name in a shared folder that another user could take first:
    // the user's runtime folder, else a folder of his own cache folder.
    QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!base.startsWith('/'))
        base = qtext(folders::cacheHome());
    if (base.isEmpty()) {
        lastError = "No folder of this user's own for the channel (neither XDG_RUNTIME_DIR nor a home folder)";
        return {};
    }
    const QString folder = base + "/ovrando-" + QString::number(getuid());
    const QByteArray path = QFile::encodeName(folder);
    if (path.size() + int(sizeof "/instance") - 1 > kMostSocketPath) {
        lastError = folder + " is too long a folder for the channel's socket";
        return {};
    }
    if (!makeFolders(path)) {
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
    const QString path = fileName.isEmpty() ? QString() : QFileInfo(fileName).absoluteFilePath();
    // A name the running one would refuse (not UTF-8, or too long) is not
    // sent: an empty one would make it start a new competition.
    const std::string message = encodeHandOver(stdtext(path));
    if (message.empty()) {
        QLocalSocket socket;
        socket.connectToServer(name);
        if (socket.waitForConnected(kConnectMs)) {
            lastError = "Cannot hand over " + path;
            return Start::notHandedOver;
        }
    } else {
        const QDeadlineTimer deadline(handOverMs);
        Delivery delivery = deliver(name, message, handOverMs);
        while (delivery == Delivery::dropped && !deadline.hasExpired()) {
            QThread::msleep(kRetryMs);
            delivery = deliver(name, message, int(deadline.remainingTime()));
        }
        if (delivery == Delivery::taken)
            return Start::handedOver;
        if (delivery != Delivery::noOne) {
            lastError = QString("The running ") + kProgramTitle + " did not take "
                + (path.isEmpty() ? QString("the request") : path)
                + (delivery == Delivery::unanswered ? ": it does not answer." : ": it is not taking requests.");
            return Start::notTaken;
        }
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

SingleInstance::Delivery SingleInstance::deliver(const QString& name, const std::string& message, int waitMs)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(kConnectMs))
        return Delivery::noOne;
    socket.write(message.data(), qint64(message.size()));
    QDeadlineTimer deadline(std::max(waitMs, 0));
    while (!deadline.hasExpired()) {
        if (socket.bytesAvailable() > 0 || socket.waitForReadyRead(int(deadline.remainingTime()))) {
            const QByteArray answer = socket.readAll();
            if (answer.contains(kHandOverTaken))
                return Delivery::taken;
        }
        if (socket.state() == QLocalSocket::UnconnectedState)
            return Delivery::dropped;
    }
    socket.abort();
    return Delivery::unanswered;
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket* socket = server.nextPendingConnection()) {
        // Clients that never finish would otherwise hold the channel: past
        // the cap a new one is closed at once, and each goes after a short
        // time without a whole message.
        if (received.size() >= size_t(kMostClients)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        received[socket];
        QTimer::singleShot(idleMs, socket, [this, socket] {
            if (received.erase(socket) > 0)
                socket->abort();
        });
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
        // The answer first: the second start ends only on it, and what the
        // name opens may keep this instance busy for a while.
        socket->write(&kHandOverTaken, 1);
        socket->disconnectFromServer();
        // The name is acted on once this read callback has returned: what it
        // opens may show a box, whose event loop would otherwise run inside
        // the callback and delete the socket, closing now, under it.
        QMetaObject::invokeMethod(
            this, [this, name = qtext(path)] { emit fileHandedOver(name); }, Qt::QueuedConnection);
        return;
    case HandOverStatus::refused:
        received.erase(it);
        socket->abort();
        return;
    }
}
