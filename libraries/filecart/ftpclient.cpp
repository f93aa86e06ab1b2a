#include "libraries/filecart/ftpclient.h"

#include "libraries/common/textargs.h"
#include "libraries/filecart/ftpreplies.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr long kConnectTimeoutMs = 30000;
constexpr const char* kClientIdentification = "CLNT Talvik Software Filecart 1.0";

std::string joinRemote(const std::string& folder, const std::string& name)
{
    return folder == "/" ? "/" + name : folder + "/" + name;
}

size_t appendText(char* data, size_t size, size_t count, void* target)
{
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

} // namespace

FtpClient::FtpClient()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    curl = curl_easy_init();
}

FtpClient::~FtpClient()
{
    curl_easy_cleanup(curl);
    curl_global_cleanup();
}

CURLcode FtpClient::perform(const std::string& absPath, const std::vector<std::string>& commands,
    const std::function<void(CURL*)>& setup, bool record)
{
    exchanges.clear();
    curlError[0] = '\0';
    if (!curl) {
        if (record)
            errorText.store("The FTP client could not be made.");
        return CURLE_FAILED_INIT;
    }
    // Reset drops the options of the last transfer but keeps the connection.
    curl_easy_reset(curl);
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    // An address with colons is an IPv6 address, bracketed in a URL.
    const std::string host = current.host.find(':') != std::string::npos && current.host[0] != '['
        ? "[" + current.host + "]"
        : current.host;
    const std::string port = std::to_string(current.port);
    // A path after a doubled slash is absolute: libcurl sends it as it is and,
    // told not to change folders, never sends a CWD of its own.
    const std::string path = "/" + absPath;
    if (!url || curl_url_set(url.get(), CURLUPART_SCHEME, "ftp", 0) != CURLUE_OK
        || curl_url_set(url.get(), CURLUPART_HOST, host.c_str(), 0) != CURLUE_OK
        || curl_url_set(url.get(), CURLUPART_PORT, port.c_str(), 0) != CURLUE_OK
        || curl_url_set(url.get(), CURLUPART_PATH, path.c_str(), CURLU_URLENCODE | CURLU_PATH_AS_IS) != CURLUE_OK) {
        if (record)
            errorText.store("Invalid host name or port: " + current.host + ":" + port);
        return CURLE_URL_MALFORMAT;
    }
    curl_easy_setopt(curl, CURLOPT_CURLU, url.get());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(curl, CURLOPT_USERNAME, current.user.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, current.password.c_str());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_NOCWD));
    curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, 0L);
    if (!passive)
        curl_easy_setopt(curl, CURLOPT_FTPPORT, "-");
    transfer::applyProxy(curl, current.proxy, true);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, curlError);
    // The commands sent and the server's replies come through the debug channel.
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &exchanges);
    curl_easy_setopt(
        curl, CURLOPT_DEBUGFUNCTION, +[](CURL*, curl_infotype type, char* data, size_t size, void* out) {
            if (type == CURLINFO_HEADER_IN || type == CURLINFO_HEADER_OUT)
                noteExchange(
                    *static_cast<std::vector<Exchange>*>(out), type == CURLINFO_HEADER_OUT, std::string(data, size));
            return 0;
        });
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    // libcurl ends the connection when a command of its list is refused, unless
    // the command is marked "*": every command is so marked, and its reply is
    // checked here.
    curl_slist* quote = nullptr;
    for (const std::string& c : commands)
        quote = curl_slist_append(quote, (c[0] == '*' ? c : "*" + c).c_str());
    curl_easy_setopt(curl, CURLOPT_QUOTE, quote);
    if (setup)
        setup(curl);
    CURLcode rc = curl_easy_perform(curl);
    curl_easy_setopt(curl, CURLOPT_QUOTE, nullptr);
    curl_easy_setopt(curl, CURLOPT_CURLU, nullptr);
    curl_slist_free_all(quote);
    std::string refusal;
    if (rc == CURLE_OK) {
        for (const std::string& c : commands) {
            if (c[0] == '*')
                continue;
            const std::string reply = replyTo(c);
            if (reply.empty() || (reply[0] != '2' && reply[0] != '3')) {
                refusal = reply.empty() ? "No reply to " + c.substr(0, c.find(' ')) : reply;
                rc = CURLE_QUOTE_ERROR;
                break;
            }
        }
    } else {
        const std::string reply = finalReply();
        if (!reply.empty() && (reply[0] == '4' || reply[0] == '5'))
            refusal = reply;
    }
    // The server's refusal says most; without one, libcurl's account.
    if (rc != CURLE_OK && record)
        errorText.store(!refusal.empty() ? refusal : curlError[0] ? curlError : curl_easy_strerror(rc));
    return rc;
}

void FtpClient::noteExchange(std::vector<Exchange>& exchanges, bool sent, const std::string& text)
{
    noteFtpExchange(exchanges, sent, text);
}

std::string FtpClient::replyTo(const std::string& command) const
{
    // The last: a login on a new connection may have sent the same before.
    for (auto it = exchanges.rbegin(); it != exchanges.rend(); ++it)
        if (it->sent == command)
            return it->reply;
    return {};
}

std::string FtpClient::finalReply() const
{
    for (auto it = exchanges.rbegin(); it != exchanges.rend(); ++it)
        if (!it->reply.empty())
            return it->reply;
    return {};
}

bool FtpClient::requireConnection()
{
    if (connected)
        return true;
    errorText.store("Not connected.");
    return false;
}

bool FtpClient::refuseUnsafe(const std::string& text)
{
    if (!transfer::breaksCommandLine(text))
        return false;
    errorText.store("Refused: a name or login holds a line break.");
    return true;
}

std::string FtpClient::remotePath(const std::string& name) const
{
    return !name.empty() && name[0] == '/' ? name : joinRemote(folder, name);
}

int FtpClient::command(const std::vector<std::string>& commands, bool record)
{
    if (!connected) {
        if (record)
            errorText.store("Not connected.");
        return -1;
    }
    return perform("/", commands, nullptr, record) == CURLE_OK ? 0 : -1;
}

int FtpClient::connect(const Login& login)
{
    if (connected) {
        errorText.store("Already connected.");
        return -1;
    }
    for (const std::string* text :
        { &login.host, &login.user, &login.password, &login.proxy.host, &login.proxy.user, &login.proxy.password })
        if (refuseUnsafe(*text))
            return -1;
    current = login;
    folder = "/";
    // A new connection, logged in, then the server's features.
    const CURLcode rc = perform(
        "/", { "*FEAT" }, [](CURL* c) { curl_easy_setopt(c, CURLOPT_FRESH_CONNECT, 1L); }, true);
    if (rc != CURLE_OK)
        return -1;
    bool identify = false;
    for (const Exchange& e : exchanges)
        if (e.sent == "FEAT")
            for (const std::string& line : e.lines)
                if (line.compare(0, 5, " CLNT") == 0)
                    identify = true;
    char* entry = nullptr;
    if (curl_easy_getinfo(curl, CURLINFO_FTP_ENTRY_PATH, &entry) == CURLE_OK && entry && *entry)
        folder = entry;
    connected = true;
    if (identify)
        command({ std::string("*") + kClientIdentification }, false);
    return 0;
}

int FtpClient::close()
{
    if (!connected)
        return 0;
    connected = false;
    // The connection ends after this transfer; libcurl says QUIT on the way.
    const CURLcode rc = perform(
        "/", {}, [](CURL* c) { curl_easy_setopt(c, CURLOPT_FORBID_REUSE, 1L); }, true);
    return rc == CURLE_OK ? 0 : -1;
}

bool FtpClient::listNames(const std::string& spec, std::vector<std::string>& names, bool record)
{
    names.clear();
    if (!connected) {
        if (record)
            errorText.store("Not connected.");
        return false;
    }
    // Many servers (rightly) do not expand patterns in a listing: the folder
    // is listed and the pattern matched here.
    const size_t slash = spec.rfind('/');
    const std::string dir = slash == std::string::npos ? std::string() : spec.substr(0, slash);
    const std::string pattern = slash == std::string::npos ? spec : spec.substr(slash + 1);
    const std::string dirPath = slash == 0 ? "/" : dir.empty() ? folder : remotePath(dir);
    std::string listing;
    const CURLcode rc = perform(
        dirPath == "/" ? "/" : dirPath + "/", {},
        [&listing](CURL* c) {
            curl_easy_setopt(c, CURLOPT_NOBODY, 0L);
            curl_easy_setopt(c, CURLOPT_DIRLISTONLY, 1L);
            curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, appendText);
            curl_easy_setopt(c, CURLOPT_WRITEDATA, &listing);
        },
        record);
    if (rc != CURLE_OK)
        return false;
    for (const std::string& name : ftpListingNames(listing, pattern))
        names.push_back(slash == std::string::npos ? name : dir + "/" + name);
    return true;
}

int FtpClient::exists(const std::string& spec)
{
    std::vector<std::string> names;
    if (refuseUnsafe(spec) || !listNames(spec, names, true))
        return 0;
    return names.empty() ? 0 : 1;
}

int FtpClient::size(const std::string& name)
{
    if (refuseUnsafe(name) || !requireConnection())
        return -1;
    // A "*" command may be refused: a missing SIZE is no failure.
    const std::string command = "SIZE " + remotePath(name);
    if (perform("/", { "TYPE I", "*" + command }, nullptr, true) != CURLE_OK)
        return -1;
    const std::string reply = replyTo(command);
    long long bytes = 0;
    if (std::sscanf(reply.c_str(), "213 %lld", &bytes) != 1)
        return -1;
    return static_cast<int>(static_cast<uint32_t>(bytes));
}

double FtpClient::date(const std::string& name, bool asGMT)
{
    if (refuseUnsafe(name) || !requireConnection())
        return 0;
    const std::string command = "MDTM " + remotePath(name);
    if (perform("/", { "*" + command }, nullptr, true) != CURLE_OK)
        return 0;
    return ftpReplyDate(replyTo(command), asGMT);
}

int FtpClient::deleteFile(const std::string& name)
{
    if (refuseUnsafe(name))
        return -1;
    return command({ "DELE " + remotePath(name) });
}

int FtpClient::removeDir(const std::string& name)
{
    if (refuseUnsafe(name))
        return -1;
    return command({ "RMD " + remotePath(name) });
}

void FtpClient::deleteMatching(const std::string& spec)
{
    std::vector<std::string> names;
    if (refuseUnsafe(spec) || !listNames(spec, names, false))
        return;
    for (const std::string& name : names)
        deleteFile(name);
}

int FtpClient::mkdirStep(const std::string& component)
{
    return command({ component.empty() ? std::string("MKD") : "MKD " + joinRemote(folder, component) });
}

int FtpClient::chdirStep(const std::string& component)
{
    if (component.empty() || component == ".")
        return 0;
    if (component == "..") {
        // Up from where this client stands, then the server says where that is.
        if (command({ "CWD " + folder, "CDUP", "PWD" }) != 0)
            return -1;
        const std::string parent = ftpQuotedFolder(replyTo("PWD"));
        if (!parent.empty())
            folder = parent;
        else if (const size_t cut = folder.rfind('/'); cut != std::string::npos)
            folder = cut == 0 ? "/" : folder.substr(0, cut);
        return 0;
    }
    const std::string target = joinRemote(folder, component);
    if (command({ "CWD " + target }) != 0)
        return -1;
    folder = target;
    return 0;
}

int FtpClient::godirStep(const std::string& component)
{
    if (component.empty() || component == "." || component == "..")
        return chdirStep(component);
    const std::string target = joinRemote(folder, component);
    if (command({ "CWD " + target }, false) != 0 && command({ "MKD " + target, "CWD " + target }) != 0)
        return -1;
    folder = target;
    return 0;
}

int FtpClient::put(const std::string& localFile, const std::string& remoteFile)
{
    if (refuseUnsafe(remoteFile) || !requireConnection())
        return -1;
    FILE* file = std::fopen(localFile.c_str(), "rb");
    if (!file) {
        errorText.store("Cannot open " + localFile + ": " + std::strerror(errno));
        return -1;
    }
    struct stat st = {};
    fstat(fileno(file), &st);
    const CURLcode rc = perform(
        remotePath(remoteFile), {},
        [file, &st](CURL* c) {
            curl_easy_setopt(c, CURLOPT_NOBODY, 0L);
            curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
            curl_easy_setopt(c, CURLOPT_READDATA, file);
            curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(st.st_size));
        },
        true);
    std::fclose(file);
    return rc == CURLE_OK ? 0 : -1;
}

int FtpClient::get(const std::string& localFile, const std::string& remoteFile)
{
    if (refuseUnsafe(remoteFile) || !requireConnection())
        return -1;
    // Into a file of its own beside the target, which takes the target's place
    // only when the whole file has arrived: a failed download keeps the old one.
    std::string temp = localFile + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) {
        errorText.store("Cannot create " + localFile + ": " + std::strerror(errno));
        return -1;
    }
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    FILE* file = fdopen(fd, "wb");
    if (!file) {
        ::close(fd);
        unlink(temp.c_str());
        errorText.store("Cannot create " + localFile + ": " + std::strerror(errno));
        return -1;
    }
    const CURLcode rc = perform(
        remotePath(remoteFile), {},
        [file](CURL* c) {
            curl_easy_setopt(c, CURLOPT_NOBODY, 0L);
            curl_easy_setopt(c, CURLOPT_WRITEDATA, file);
        },
        true);
    const bool written = std::fclose(file) == 0;
    if (rc == CURLE_OK && !written)
        errorText.store("Cannot write " + localFile + ": " + std::strerror(errno));
    else if (rc == CURLE_OK && std::rename(temp.c_str(), localFile.c_str()) != 0)
        errorText.store("Cannot replace " + localFile + ": " + std::strerror(errno));
    else if (rc == CURLE_OK)
        return 0;
    unlink(temp.c_str());
    return -1;
}
