#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <map>
#include <string>

class QLocalSocket;

// Only one windowed instance of the program runs at a time. The first start
// listens on a local socket in a folder of the user's own (mode 0700: no one
// else may connect, nor put a socket of theirs in its place); a second start
// connects there, hands over the name of its competition file
// (shell/instancemessage.h) and ends once the running instance has answered
// that it took it. The running instance answers, then receives it as
// fileHandedOver, emitted from the event loop once the connection's callback
// has returned: a receiver may show boxes and questions. A running instance
// that drops the request (all its places held) is asked again until
// handOverTimeout() has passed; one that never answers (hung, or busy for
// longer) leaves the second start to go on alone.
//
// The folder is "ovrando-<uid>" in $XDG_RUNTIME_DIR, or in the user's cache
// folder ($XDG_CACHE_HOME, else ~/.cache) when that is not set: never a name
// in a shared folder that another user could take first. A folder of that
// name that is not the user's own, or that others may open, is refused
// rather than trusted, and so is one too long for a socket's path.
//
// A client that has not sent a whole message after idleTimeout() is
// dropped, and at most kMostClients are served at once (one more is closed
// at once): idle connections never stop the channel.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class Start
    {
        first, // this instance listens
        handedOver, // another instance runs and has the name
        notHandedOver, // another instance runs; the name was not sent: error() says why
        notTaken, // another instance runs but did not take the name: error() says so
        failed, // no channel: error() says why
    };

    explicit SingleInstance(QObject* parent = nullptr);
    ~SingleInstance() override;

    // Becomes the first instance, or hands fileName to the running one. A
    // relative name is made absolute first (the running instance has its own
    // current folder); an empty one asks for a new competition. A name that
    // is not valid UTF-8 or too long is not handed over (error() says so).
    Start start(const QString& fileName);
    QString error() const
    {
        return lastError;
    }

    // The folder of the channel, created when missing; empty with error() set
    // when it cannot be made or is not safe.
    QString channelFolder();

    static constexpr int kMostClients = 16;
    int idleTimeout() const
    {
        return idleMs;
    }
    void setIdleTimeout(int ms) // for the tests; 5000 at the start
    {
        idleMs = ms;
    }
    // How long a second start waits for the running instance to take its
    // request, asking again while it is dropped: longer than an idle
    // client is kept, so a channel held full by idle clients still lets
    // the request through.
    int handOverTimeout() const
    {
        return handOverMs;
    }
    void setHandOverTimeout(int ms) // for the tests
    {
        handOverMs = ms;
    }

signals:
    void fileHandedOver(const QString& fileName);

private:
    void acceptConnections();
    void readFrom(QLocalSocket* socket);
    enum class Delivery
    {
        taken,
        dropped, // closed without an answer: ask again
        unanswered, // connected, but no answer in time
        noOne, // nobody listens
    };
    Delivery deliver(const QString& name, const std::string& message, int waitMs);

    QLocalServer server;
    std::map<QLocalSocket*, std::string> received;
    QString lastError;
    int idleMs = 5000;
    int handOverMs = 8000;
};
