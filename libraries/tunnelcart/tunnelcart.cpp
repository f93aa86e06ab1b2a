// Tunnelcart: the SFTP exports of libraries/transfer.h over the library's one
// SftpClient, made by sftpInitialize and freed by sftpFinalize.
//
// Remote names given to delete, put and get are joined to the client's
// current remote folder; the folder walks move that folder one component at
// a time.

#include "libraries/common/errorcapture.h"
#include "libraries/common/pathwalker.h"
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
// gives its failure value. Without a client every export fails.
template <typename Result, typename Body> Result guarded(Result failure, Body body)
{
    try {
        if (!theClient) {
            errors.store("The SFTP client is not initialized.");
            return failure;
        }
        return body(*theClient);
    } catch (const std::exception& e) {
        errors.store(e.what());
    } catch (...) {
        errors.store("Unexpected failure.");
    }
    return failure;
}

std::string remotePath(const SftpClient& client, const std::string& name)
{
    const std::string& folder = client.currentDirectory();
    return !folder.empty() && folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string parentOf(const std::string& folder)
{
    const size_t cut = folder.rfind('/');
    return cut == std::string::npos || cut == 0 ? std::string("/") : folder.substr(0, cut);
}

EntryType entryType(SftpClient& client, const std::string& name)
{
    client.list();
    for (const SftpItem& item : client.directoryItems().items)
        if (item.fileName == name)
            switch (item.itemType) {
            case SftpItemType::Directory:
                return Directory;
            case SftpItemType::File:
                return File;
            case SftpItemType::SymbolicLink:
                return Link;
            case SftpItemType::SymbolicLinkDir:
                return LinkToDirectory;
            default:
                return Other;
            }
    return Absent;
}

// The names of the current folder that match the wildcard, as the server
// spells them.
std::vector<std::string> matchingNames(SftpClient& client, const std::string& pattern)
{
    const Wildcard wildcard(pattern);
    std::vector<std::string> names;
    if (!wildcard.valid())
        return names;
    client.list();
    for (const SftpItem& item : client.directoryItems().items)
        if (wildcard.matches(item.fileName))
            names.push_back(item.fileName);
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
    return guarded(-1, [&](SftpClient& client) {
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
        // reached silently through the old session.
        if (client.connected()) {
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
    return guarded(0, [&](SftpClient& client) { return entryType(client, textArg(name)) != Absent ? 1 : 0; });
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
    return guarded(-1, [&](SftpClient& client) {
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
    return guarded(-1, [&](SftpClient& client) {
        client.deleteDir(textArg(name));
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
        if (!theClient || !add)
            return;
        names = matchingNames(*theClient, textArg(pattern));
    } catch (...) {
        return;
    }
    for (const std::string& name : names)
        add(list, name.c_str());
}

void sftpMDelete(const char* pattern)
{
    guarded(0, [&](SftpClient& client) {
        std::vector<std::string> names;
        try {
            names = matchingNames(client, textArg(pattern));
        } catch (...) {
            return 0;
        }
        for (const std::string& name : names)
            sftpDelete(name.c_str());
        return 0;
    });
}

int32_t sftpPut(const char* localFile, const char* remoteFile)
{
    return guarded(-1, [&](SftpClient& client) {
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

int32_t sftpGet(const char* localFile, const char* remoteFile)
{
    return guarded(-1, [&](SftpClient& client) {
        const std::string local = textArg(localFile);
        std::ofstream out(local, std::ios::binary | std::ios::trunc);
        if (!out) {
            errors.store("Could not create " + local + ".");
            return -1;
        }
        client.get(remotePath(client, textArg(remoteFile)), out, true);
        out.close();
        if (!out) {
            errors.store("Could not write " + local + ".");
            return -1;
        }
        return 0;
    });
}

} // extern "C"
