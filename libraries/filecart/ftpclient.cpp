#include "libraries/filecart/ftpclient.h"

#include "libraries/common/replacingfile.h"
#include "libraries/common/textargs.h"
#include "libraries/common/wildcard.h"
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

constexpr const char* kClientIdentification = "CLNT Talvik Software Filecart 1.0";
// Progress that resets the stall clock: a line on the control connection, or
// this many bytes of data. A server that trickles a byte now and then makes
// none, however long it keeps it up.
constexpr size_t kProgressBytes = 1024;
// How often the time limits are looked at while libcurl waits.
constexpr long kPollMs = 50;
// A listing of more lines than this is no folder of a site but a server that
// does not stop: it is not read further.
constexpr size_t kMaxListingLines = 20000;

std::string joinRemote(const std::string& folder, const std::string& name)
{
    return folder == "/" ? "/" + name : folder + "/" + name;
}

} // namespace

// A listing as it comes in over the data connection. libcurl turns the line
// ends of a listing (an ASCII transfer) into LFs, a lone CR too, which would
// split a name holding one into two names of files that may well exist: the
// listing is read from the bytes as they were received, which the debug
// channel hands over, and what libcurl writes on is dropped.
struct FtpClient::Listing
{
    explicit Listing(std::function<void(std::string)> take)
        : reader(std::move(take))
    {
    }
    FtpListingReader reader;
    bool tooLong = false;

    void read(const char* data, size_t size)
    {
        if (tooLong)
            return;
        reader.read(data, size);
        tooLong = reader.lines() > kMaxListingLines;
    }
    // The write callback: ends the transfer once the listing is too long.
    static size_t drop(char*, size_t size, size_t count, void* listing)
    {
        return static_cast<Listing*>(listing)->tooLong ? 0 : size * count;
    }
};

FtpClient::FtpClient()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    curl = curl_easy_init();
    multi = curl_multi_init();
}

FtpClient::~FtpClient()
{
    curl_multi_cleanup(multi);
    curl_easy_cleanup(curl);
    curl_global_cleanup();
}

void FtpClient::setTimeLimits(int stall, int total)
{
    stallSeconds = stall > 0 ? stall : kDefaultStallSeconds;
    totalSeconds = total > 0 ? total : kDefaultTotalSeconds;
}

CURLcode FtpClient::perform(const std::string& absPath, const std::vector<std::string>& commands,
    const std::function<void(CURL*)>& setup, bool record, Span what)
{
    CURLcode rc = attempt(absPath, commands, setup, what, false);
    // A server that ended the session on its own answers the first command on
    // the kept connection with 421, or not at all: the same exchange again on
    // a new connection, logged in as before. Every command names its file or
    // folder by its absolute path, so the client stands where it stood.
    if (rc != CURLE_OK && connected && serverClosedConnection(rc))
        rc = attempt(absPath, commands, setup, what, true);
    if (rc != CURLE_OK && record)
        recordFailure(rc);
    return rc;
}

void FtpClient::recordFailure(CURLcode rc)
{
    // A limit that ended the exchange says most; then the server's refusal;
    // without either, libcurl's account.
    if (limitHit == Limit::Stall)
        errorText.store("Timed out: no progress for " + std::to_string(stallSeconds) + " s.");
    else if (limitHit == Limit::Total)
        errorText.store("Timed out: not done within " + std::to_string(totalSeconds) + " s.");
    else
        errorText.store(!refusal.empty() ? refusal : curlError[0] ? curlError : curl_easy_strerror(rc));
}

CURLcode FtpClient::attempt(const std::string& absPath, const std::vector<std::string>& commands,
    const std::function<void(CURL*)>& setup, Span what, bool fresh)
{
    exchanges.clear();
    refusal.clear();
    curlError[0] = '\0';
    limitHit = Limit::None;
    if (!curl || !multi) {
        refusal = "The FTP client could not be made.";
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
        refusal = "Invalid host name or port: " + current.host + ":" + port;
        return CURLE_URL_MALFORMAT;
    }
    curl_easy_setopt(curl, CURLOPT_CURLU, url.get());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(curl, CURLOPT_USERNAME, current.user.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, current.password.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_NOCWD));
    curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, 0L);
    if (!passive)
        curl_easy_setopt(curl, CURLOPT_FTPPORT, "-");
    if (fresh)
        curl_easy_setopt(curl, CURLOPT_FRESH_CONNECT, 1L);
    transfer::applyProxy(curl, current.proxy, true);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, curlError);
    // The limits are watched here (run()) and, while libcurl waits for a
    // reply on its own, in its progress calls; its own limits end what is
    // left: making the connection, each wait for a reply or for the server's
    // data connection, and an exchange of commands as a whole.
    span = what;
    const long stallMs = stallSeconds * 1000L;
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, stallMs);
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>(stallSeconds));
    curl_easy_setopt(curl, CURLOPT_ACCEPTTIMEOUT_MS, stallMs);
    if (what == Span::Commands)
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, totalSeconds * 1000L);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(
        curl, CURLOPT_XFERINFOFUNCTION, +[](void* client, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
            FtpClient& c = *static_cast<FtpClient*>(client);
            if (c.limitHit == Limit::None)
                c.limitHit = c.overLimit(Clock::now());
            return c.limitHit == Limit::None ? 0 : 1;
        });
    // The commands sent and the server's replies come through the debug
    // channel, and with them the amounts of data moved.
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, this);
    curl_easy_setopt(
        curl, CURLOPT_DEBUGFUNCTION, +[](CURL*, curl_infotype type, char* data, size_t size, void* client) {
            static_cast<FtpClient*>(client)->noteTraffic(type, data, size);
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
    CURLcode rc = run();
    curl_easy_setopt(curl, CURLOPT_QUOTE, nullptr);
    curl_easy_setopt(curl, CURLOPT_CURLU, nullptr);
    curl_slist_free_all(quote);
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
    return rc;
}

CURLcode FtpClient::run()
{
    started = Clock::now();
    progressSince = started;
    bytesSinceProgress = 0;
    if (curl_multi_add_handle(multi, curl) != CURLM_OK)
        return CURLE_FAILED_INIT;
    CURLcode rc = CURLE_OK;
    for (bool done = false; !done;) {
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            rc = CURLE_FAILED_INIT;
            break;
        }
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left))
            if (message->msg == CURLMSG_DONE && message->easy_handle == curl) {
                rc = message->data.result;
                done = true;
            }
        if (done)
            break;
        if (running == 0) { // ended without a result: never so far
            rc = CURLE_FAILED_INIT;
            break;
        }
        if (limitHit == Limit::None)
            limitHit = overLimit(Clock::now());
        if (limitHit != Limit::None) {
            // Taken off unfinished: libcurl drops the connection without a
            // word to the server, and the next call starts a new one.
            rc = CURLE_OPERATION_TIMEDOUT;
            break;
        }
        curl_multi_poll(multi, nullptr, 0, kPollMs, nullptr);
    }
    curl_multi_remove_handle(multi, curl);
    // libcurl's own limits are the same limits. (It also gives a time-out for
    // a server's 421 reply, which is the server's doing.)
    if (rc == CURLE_OPERATION_TIMEDOUT && limitHit == Limit::None && !serverSaidClosing())
        limitHit
            = span == Span::Commands && Clock::now() - started >= std::chrono::milliseconds(totalSeconds * 1000L - 500)
            ? Limit::Total
            : Limit::Stall;
    return rc;
}

FtpClient::Limit FtpClient::overLimit(Clock::time_point now) const
{
    if (span == Span::Commands && now - started >= std::chrono::seconds(totalSeconds))
        return Limit::Total;
    if (now - progressSince >= std::chrono::seconds(stallSeconds))
        return Limit::Stall;
    return Limit::None;
}

void FtpClient::progressed()
{
    progressSince = Clock::now();
    bytesSinceProgress = 0;
}

void FtpClient::noteTraffic(curl_infotype type, const char* data, size_t size)
{
    switch (type) {
    case CURLINFO_HEADER_IN:
    case CURLINFO_HEADER_OUT:
        noteFtpExchange(exchanges, type == CURLINFO_HEADER_OUT, std::string(data, size));
        progressed(); // a reply, or a command whose reply is now awaited
        break;
    case CURLINFO_DATA_IN:
    case CURLINFO_DATA_OUT:
        if (listing && type == CURLINFO_DATA_IN)
            listing->read(data, size);
        bytesSinceProgress += size;
        if (bytesSinceProgress >= kProgressBytes)
            progressed();
        break;
    default:
        break;
    }
}

bool FtpClient::serverClosedConnection(CURLcode rc) const
{
    // Only the connection kept from an earlier call: a new one that fails
    // tells of the server, not of an old session.
    long made = 0;
    if (limitHit != Limit::None || curl_easy_getinfo(curl, CURLINFO_NUM_CONNECTS, &made) != CURLE_OK || made != 0)
        return false;
    return serverSaidClosing() || rc == CURLE_SEND_ERROR || rc == CURLE_RECV_ERROR || rc == CURLE_GOT_NOTHING;
}

bool FtpClient::serverSaidClosing() const
{
    for (const Exchange& e : exchanges)
        if (e.reply.compare(0, 3, "421") == 0)
            return true;
    return false;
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
    // The connection ends after this exchange; libcurl says QUIT on the way.
    // The exchange holds a NOOP: a server that ended the session has left its
    // 421 reply waiting, and libcurl (7.88) mishandles a reply that comes
    // before any command on a kept connection (its debug channel is handed
    // memory already freed).
    const CURLcode rc = perform(
        "/", { "*NOOP" }, [](CURL* c) { curl_easy_setopt(c, CURLOPT_FORBID_REUSE, 1L); }, false);
    // A server that has ended the session itself left nothing to close.
    if (rc == CURLE_OK || serverClosedConnection(rc))
        return 0;
    recordFailure(rc);
    return -1;
}

FtpClient::Listed FtpClient::listNames(
    const std::string& spec, const std::function<void(std::string)>& found, bool record)
{
    if (!connected) {
        if (record)
            errorText.store("Not connected.");
        return Listed::Failed;
    }
    // Many servers (rightly) do not expand patterns in a listing: the folder
    // is listed and the pattern matched here, every character but '*' and '?'
    // standing for itself (a name such as "report[1].html" is that name).
    const size_t slash = spec.rfind('/');
    const std::string dir = slash == std::string::npos ? std::string() : spec.substr(0, slash);
    const Wildcard pattern(slash == std::string::npos ? spec : spec.substr(slash + 1), Wildcard::LetterCase::Kept);
    const std::string dirPath = slash == 0 ? "/" : dir.empty() ? folder : remotePath(dir);
    // Made anew for each try: a try on a new connection lists from the start.
    std::unique_ptr<Listing> current;
    std::vector<std::string> matches;
    struct Reading
    {
        Listing*& listing;
        ~Reading()
        {
            listing = nullptr;
        }
    } reading { listing };
    const CURLcode rc = perform(
        dirPath == "/" ? "/" : dirPath + "/", {},
        [&](CURL* c) {
            matches.clear();
            current = std::make_unique<Listing>([&](std::string name) {
                if (pattern.matches(name))
                    matches.push_back(slash == std::string::npos ? std::move(name) : dir + "/" + name);
            });
            listing = current.get();
            curl_easy_setopt(c, CURLOPT_NOBODY, 0L);
            curl_easy_setopt(c, CURLOPT_DIRLISTONLY, 1L);
            curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Listing::drop);
            curl_easy_setopt(c, CURLOPT_WRITEDATA, current.get());
        },
        record);
    Listed listed = Listed::Complete;
    if (current && current->tooLong) {
        errorText.store("The listing of " + dirPath + " holds more than " + std::to_string(kMaxListingLines)
            + " names: it was not read to its end.");
        listed = Listed::Partial;
    } else if (rc != CURLE_OK)
        return Listed::Failed;
    else
        current->reader.finish();
    for (std::string& name : matches)
        found(std::move(name));
    return listed;
}

int FtpClient::exists(const std::string& spec)
{
    bool any = false;
    if (refuseUnsafe(spec))
        return 0;
    // A listing read in part answers by the names read.
    listNames(
        spec, [&any](const std::string&) { any = true; }, true);
    return any ? 1 : 0;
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
    // The whole listing first: the control connection carries no command
    // while the listing comes in. A listing too long to keep deletes nothing.
    std::vector<std::string> names;
    if (refuseUnsafe(spec)
        || listNames(
               spec, [&names](std::string name) { names.push_back(std::move(name)); }, false)
            != Listed::Complete)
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
            std::rewind(file);
            curl_easy_setopt(c, CURLOPT_NOBODY, 0L);
            curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
            curl_easy_setopt(c, CURLOPT_READDATA, file);
            curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(st.st_size));
        },
        true, Span::FileData);
    std::fclose(file);
    return rc == CURLE_OK ? 0 : -1;
}

int FtpClient::get(const std::string& localFile, const std::string& remoteFile)
{
    if (refuseUnsafe(remoteFile) || !requireConnection())
        return -1;
    // Into a file of its own beside the target, which takes the target's place
    // only when the whole file has arrived: a failed download keeps the old one.
    transfer::ReplacingFile replacing(localFile);
    FILE* file = replacing.created() ? std::fopen(replacing.path().c_str(), "wb") : nullptr;
    if (!file) {
        errorText.store(
            replacing.created() ? "Cannot create " + localFile + ": " + std::strerror(errno) : replacing.error());
        return -1;
    }
    const CURLcode rc = perform(
        remotePath(remoteFile), {},
        [file](CURL* c) {
            // From the start again on a second try.
            std::fflush(file);
            if (ftruncate(fileno(file), 0) != 0)
                curl_easy_setopt(
                    c, CURLOPT_WRITEFUNCTION, +[](char*, size_t, size_t, void*) -> size_t { return 0; });
            std::rewind(file);
            curl_easy_setopt(c, CURLOPT_NOBODY, 0L);
            curl_easy_setopt(c, CURLOPT_WRITEDATA, file);
        },
        true, Span::FileData);
    const bool written = std::fclose(file) == 0;
    if (rc != CURLE_OK)
        return -1;
    if (!written) {
        errorText.store("Cannot write " + localFile + ": " + std::strerror(errno));
        return -1;
    }
    if (!replacing.commit()) {
        errorText.store(replacing.error());
        return -1;
    }
    return 0;
}
