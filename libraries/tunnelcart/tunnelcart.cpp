// Tunnelcart: the SFTP exports of libraries/transfer.h over the library's one
// SftpClient, made by sftpInitialize and freed by sftpFinalize.
//
// Remote names given to exists, delete, rmdir, put and get are joined to the
// client's current remote folder (a name that begins with '/' stands as it
// is); the folder walks move that folder one component at a time. Listings
// are read as the server sends them and matched as they come: only the
// matching names are kept, at most kMaxNames of them.

#include "libraries/common/errorcapture.h"
#include "libraries/common/pathwalker.h"
#include "libraries/common/replacingfile.h"
#include "libraries/common/textargs.h"
#include "libraries/common/wildcard.h"
#include "libraries/transfer.h"
#include "libraries/tunnelcart/sftpclient.h"

#include <exception>
#include <fstream>
#include <memory>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <vector>

using transfer::textArg;

namespace {

std::unique_ptr<SftpClient> theClient;
transfer::ErrorCapture errors;
bool keepAliveFlag = false;
bool ipv6Flag = false;
std::string knownHostsFile;

// The time limits of the calls (libraries/transfer.h), in seconds.
constexpr int kDefaultStallSeconds = 30;
constexpr int kDefaultCallSeconds = 60;
int stallSeconds = kDefaultStallSeconds;
int callSeconds = kDefaultCallSeconds;

// The most names a listing keeps: sftpList gives at most these, and
// sftpMDelete deletes in rounds of at most these.
constexpr size_t kMaxNames = 100000;

// What a listing entry is, by the current folder's listing.
enum EntryType
{
    Absent = 0,
    File = 1,
    Directory = 2,
    Link = 3,
    LinkToDirectory = 4,
    Other = 9
};

// No failure leaves an export as an exception: it is recorded and the export
// gives its failure value. Without a client every export fails. The client
// takes the time limits in force.
template <typename Result, typename Body> Result guarded(Result failure, Body body)
{
    try {
        if (!theClient) {
            errors.store("The SFTP client is not initialized.");
            return failure;
        }
        theClient->stallLimit = stallSeconds;
        theClient->callLimit = callSeconds;
        return body(*theClient);
    } catch (const std::exception& e) {
        errors.store(e.what());
    } catch (...) {
        errors.store("Unexpected failure.");
    }
    return failure;
}

// An export that works on the server: without a connection it fails with
// "Not connected."; otherwise its work is bounded as one call of the kind.
template <typename Result, typename Body> Result onServer(Result failure, SshClient::CallKind kind, Body body)
{
    return guarded(failure, [&](SftpClient& client) {
        if (!client.connected()) {
            errors.store("Not connected.");
            return failure;
        }
        SshClient::CallScope scope(client, kind);
        return body(client);
    });
}

std::string remotePath(const SftpClient& client, const std::string& name)
{
    if (!name.empty() && name[0] == '/')
        return name;
    const std::string& folder = client.currentDirectory();
    return !folder.empty() && folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string parentOf(const std::string& folder)
{
    const size_t cut = folder.rfind('/');
    return cut == std::string::npos || cut == 0 ? std::string("/") : folder.substr(0, cut);
}

// The listing of the current folder is read until the name turns up.
EntryType entryType(SftpClient& client, const std::string& name)
{
    const std::string folder = client.currentDirectory();
    EntryType found = Absent;
    client.eachEntry(folder, [&](SftpItem& item) {
        if (item.fileName != name)
            return true;
        if (item.itemType == SftpItemType::SymbolicLink)
            client.resolveLink(folder, item);
        switch (item.itemType) {
        case SftpItemType::Directory:
            found = Directory;
            break;
        case SftpItemType::File:
            found = File;
            break;
        case SftpItemType::SymbolicLink:
            found = Link;
            break;
        case SftpItemType::SymbolicLinkDir:
            found = LinkToDirectory;
            break;
        default:
            found = Other;
        }
        return false;
    });
    return found;
}

// The names of the current folder that match the wildcard, as the server
// spells them, at most kMaxNames; `more` tells whether the listing was left
// at the ceiling.
std::vector<std::string> matchingNames(SftpClient& client, const std::string& pattern, bool* more = nullptr)
{
    const Wildcard wildcard(pattern);
    std::vector<std::string> names;
    if (more)
        *more = false;
    if (!wildcard.valid())
        return names;
    client.eachEntry(client.currentDirectory(), [&](SftpItem& item) {
        if (!wildcard.matches(item.fileName))
            return true;
        if (names.size() == kMaxNames) {
            if (more)
                *more = true;
            return false;
        }
        names.push_back(item.fileName);
        return true;
    });
    return names;
}

// Enters the folder, or fails with the reason.
int enter(SftpClient& client, const std::string& folder)
{
    client.setCurrentDirectory(folder);
    if (client.currentDirectory() == folder)
        return 0;
    errors.store("Could not change to folder " + folder + ": "
        + (client.connected() ? client.lastSshError() : std::string("Not connected.")));
    return -1;
}

int mkdirStep(SftpClient& client, const std::string& component)
{
    if (component.empty()) {
        errors.store("Could not make a folder without a name in " + client.currentDirectory() + ".");
        return -1;
    }
    client.makeDir(remotePath(client, component), 0, false);
    return 0;
}

int chdirStep(SftpClient& client, const std::string& component)
{
    if (component.empty() || component == ".")
        return 0;
    if (component == "..")
        return enter(client, parentOf(client.currentDirectory()));
    return enter(client, remotePath(client, component));
}

int godirStep(SftpClient& client, const std::string& component)
{
    if (component.empty() || component == ".")
        return 0;
    if (component == "..")
        return enter(client, parentOf(client.currentDirectory()));
    const std::string folder = remotePath(client, component);
    switch (entryType(client, component)) {
    case Absent:
        client.makeDir(folder, 0, false);
        return enter(client, folder);
    case Directory:
    case LinkToDirectory:
        return enter(client, folder);
    default:
        return -1;
    }
}

int walk(const char* path, int (*step)(SftpClient&, const std::string&))
{
    return onServer(-1, SshClient::CallKind::Short, [&](SftpClient& client) {
        return transfer::walkPath(textArg(path), [&](const std::string& component) {
            try {
                return step(client, component);
            } catch (const std::exception& e) {
                errors.store(e.what());
                return -1;
            }
        });
    });
}

} // namespace

extern "C" {

int32_t sftpInitialize(void)
{
    keepAliveFlag = false;
    ipv6Flag = false;
    try {
        theClient.reset();
        auto client = std::make_unique<SftpClient>();
        client->onAuthFailed = [](bool& proceed) {
            errors.store("Authentication error");
            proceed = false;
        };
        client->onCantChangeStartDir = [](bool& proceed) {
            errors.store("Can't change to start directory");
            proceed = false;
        };
        theClient = std::move(client);
        return 1;
    } catch (...) {
        return 0;
    }
}

void sftpFinalize(void)
{
    theClient.reset();
}

void sftpSetKnownHostsFile(const char* path)
{
    knownHostsFile = textArg(path);
}

void sftpSetTimeLimits(int32_t stall, int32_t total)
{
    stallSeconds = stall > 0 ? stall : kDefaultStallSeconds;
    callSeconds = total > 0 ? total : kDefaultCallSeconds;
}

int32_t sftpGetErrorCode(void)
{
    return transfer::ErrorCapture::code();
}

const char* sftpGetErrorText(void)
{
    return errors.c_str();
}

transfer_bool sftpGetKeepAlive(void)
{
    return keepAliveFlag;
}

void sftpSetKeepAlive(transfer_bool keepAlive)
{
    keepAliveFlag = keepAlive != 0;
}

transfer_bool sftpGetUseIPV6(void)
{
    return ipv6Flag;
}

void sftpSetUseIPV6(transfer_bool ipv6)
{
    ipv6Flag = ipv6 != 0;
}

transfer_bool sftpGetPassive(void)
{
    return 0;
}

void sftpSetPassive(transfer_bool)
{
}

int32_t sftpConnect(const char* host, int32_t port, const char* user, const char* password)
{
    return guarded(-1, [&](SftpClient& client) {
        // A client that is connected keeps its server: the new one is not
        // reached silently through the old session. A session that the
        // server has ended is dropped here, and a new one made.
        if (client.checkConnection()) {
            errors.store("Already connected.");
            return -1;
        }
        client.host = textArg(host);
        client.port = static_cast<uint16_t>(port);
        client.userName = textArg(user);
        client.password = textArg(password);
        client.keepAlive = keepAliveFlag;
        client.ipVersion = ipv6Flag ? AF_INET6 : AF_INET;
        client.setAuthModes(SshClient::Password);
        client.publicKeyPath.clear();
        client.privateKeyPath.clear();
        client.privKeyPassPhrase.clear();
        client.knownHostsFile = knownHostsFile;
        client.connect(".");
        return client.connected() ? 0 : -1;
    });
}

int32_t sftpClose(void)
{
    return guarded(-1, [](SftpClient& client) {
        client.disconnect();
        return 0;
    });
}

int32_t sftpExists(const char* name)
{
    return onServer(0, SshClient::CallKind::Short,
        [&](SftpClient& client) { return entryType(client, textArg(name)) != Absent ? 1 : 0; });
}

int32_t sftpSize(const char*)
{
    return -1;
}

double sftpDate(const char*, transfer_bool)
{
    return 0;
}

int32_t sftpDelete(const char* name)
{
    return onServer(-1, SshClient::CallKind::Short, [&](SftpClient& client) {
        client.deleteFile(remotePath(client, textArg(name)));
        return 0;
    });
}

int32_t sftpMkdir(const char* path)
{
    return walk(path, mkdirStep);
}

int32_t sftpRmdir(const char* name)
{
    return onServer(-1, SshClient::CallKind::Short, [&](SftpClient& client) {
        client.deleteDir(remotePath(client, textArg(name)));
        return 0;
    });
}

int32_t sftpChdir(const char* path)
{
    return walk(path, chdirStep);
}

int32_t sftpGodir(const char* path)
{
    return walk(path, godirStep);
}

void sftpList(void* list, transfer_list_add add, const char* pattern)
{
    // A failed listing adds nothing and leaves the error text alone.
    std::vector<std::string> names;
    try {
        if (!theClient || !add || !theClient->connected())
            return;
        theClient->stallLimit = stallSeconds;
        theClient->callLimit = callSeconds;
        names = matchingNames(*theClient, textArg(pattern));
    } catch (...) {
        return;
    }
    for (const std::string& name : names)
        add(list, name.c_str());
}

// In rounds: each lists the folder (one call), keeping at most kMaxNames
// matching names, and deletes them (a call each); the next round lists again
// while the last one stopped at the ceiling and deleted something.
void sftpMDelete(const char* pattern)
{
    guarded(0, [&](SftpClient& client) {
        if (!client.connected()) {
            errors.store("Not connected.");
            return 0;
        }
        for (;;) {
            std::vector<std::string> names;
            bool more = false;
            try {
                names = matchingNames(client, textArg(pattern), &more);
            } catch (...) {
                return 0;
            }
            size_t deleted = 0;
            for (const std::string& name : names)
                if (sftpDelete(name.c_str()) == 0)
                    ++deleted;
            if (!more || deleted == 0)
                return 0;
        }
    });
}

int32_t sftpPut(const char* localFile, const char* remoteFile)
{
    return onServer(-1, SshClient::CallKind::Transfer, [&](SftpClient& client) {
        const std::string local = textArg(localFile);
        std::ifstream in(local, std::ios::binary);
        if (!in) {
            errors.store("Could not open " + local + " for reading.");
            return -1;
        }
        client.put(in, remotePath(client, textArg(remoteFile)), true);
        return 0;
    });
}

// Into a file of its own beside the local file, which takes its place only
// when the whole file has arrived: a failed download keeps the old one.
int32_t sftpGet(const char* localFile, const char* remoteFile)
{
    return onServer(-1, SshClient::CallKind::Transfer, [&](SftpClient& client) {
        const std::string local = textArg(localFile);
        transfer::ReplacingFile file(local);
        std::ofstream out;
        if (file.created())
            out.open(file.path(), std::ios::binary | std::ios::trunc);
        if (!out.is_open()) {
            errors.store(file.created() ? "Could not create " + local + "." : file.error());
            return -1;
        }
        client.get(remotePath(client, textArg(remoteFile)), out, false);
        out.close();
        if (!out) {
            errors.store("Could not write " + local + ".");
            return -1;
        }
        if (!file.commit()) {
            errors.store(file.error());
            return -1;
        }
        return 0;
    });
}

} // extern "C"
