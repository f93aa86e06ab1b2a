// Postrun: mail over SMTP (libraries/transfer.h). Every call builds its
// message and its client, sends, and frees both; only the OpenSSL path and
// the time limits are kept between calls. A failure is no message box: its
// text is kept for postrunGetErrorText and the caller shows it.

#include "libraries/common/errorcapture.h"
#include "libraries/common/proxysetup.h"
#include "libraries/common/textargs.h"
#include "libraries/common/tlssetup.h"
#include "libraries/common/watchedperform.h"
#include "libraries/postrun/envelope.h"
#include "libraries/postrun/mailtext.h"
#include "libraries/postrun/smtpdialogue.h"
#include "libraries/transfer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <curl/curl.h>
#include <exception>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <vector>

using postrun::MailAddress;
using transfer::textArg;

namespace {

constexpr const char* kMailer = "Talvik Software Postrun";
// The limits of transfer.h's postrunSetTimeLimits, when none is set.
constexpr int32_t kDefaultStallSeconds = 30;
constexpr int32_t kDefaultTotalSeconds = 600;

std::string openSSLFolder;
transfer::ErrorCapture lastFailure;

// The limits set by postrunSetTimeLimits; 0 where the default holds.
int32_t stallLimit = 0;
int32_t totalLimit = 0;

long stallSeconds()
{
    return stallLimit > 0 ? stallLimit : kDefaultStallSeconds;
}

long totalSeconds()
{
    return totalLimit > 0 ? totalLimit : kDefaultTotalSeconds;
}

// Whether the last failed call ended after the server took the whole
// message (postrunMayHaveBeenDelivered).
bool lastMayHaveBeenDelivered = false;
// The recipients the last call left out (postrunGetLeftOutRecipients).
std::string lastLeftOut;

struct MailFailure : std::runtime_error
{
    explicit MailFailure(const std::string& text, bool mayHaveBeenDelivered = false)
        : std::runtime_error(text)
        , mayHaveBeenDelivered(mayHaveBeenDelivered)
    {
    }
    bool mayHaveBeenDelivered; // the server took the whole message but did not confirm it
};

// What one call sends.
struct Mail : postrun::MailAddresses
{
    std::string host;
    int port = 0;
    bool useAuth = false;
    int tlsMode = 0;
    std::string user;
    std::string password;
    transfer::ProxyArgs proxy;
    std::string subject;
    std::string body;
    std::vector<std::string> attachments;
};

// The conversation and the message's text as the body reader gives it out.
struct Dialogue : SmtpDialogue
{
    std::string body; // read out by readBody
    size_t bodyAt = 0;
    curl_socket_t socket = CURL_SOCKET_BAD; // the connection's
    curl_off_t received = 0; // bytes from the server: its replies, TLS
    bool replyOwed = false; // the server has yet to answer what it was sent
    std::string textHead; // the first bytes of the message's text that went out
    std::string textTail; // the last ones

    // Bytes of the message's text (its headers, parts and boundaries) that
    // went out to the server.
    void noteText(const char* data, size_t size)
    {
        constexpr size_t kKept = 1024;
        if (textHead.size() < kKept)
            textHead.append(data, std::min(size, kKept - textHead.size()));
        textTail.append(data, size);
        if (textTail.size() > kKept)
            textTail.erase(0, textTail.size() - kKept);
    }
    // Whether the whole text went out: what went out ends with the closing
    // boundary of the multipart message that its header names. (Its size is
    // not known beforehand: the text part is quoted-printable.)
    bool wholeTextSent() const
    {
        const size_t type = textHead.find("multipart/mixed");
        const size_t at = type == std::string::npos ? type : textHead.find("boundary=", type);
        if (at == std::string::npos)
            return false;
        const size_t begin = at + 9;
        const std::string boundary = textHead.substr(begin, textHead.find_first_of("\r\n;\" ", begin) - begin);
        const std::string closing = "--" + boundary + "--\r\n";
        return !boundary.empty() && textTail.size() >= closing.size()
            && textTail.compare(textTail.size() - closing.size(), closing.size(), closing) == 0;
    }
    // Ready for another attempt on the same message.
    void restart()
    {
        SmtpDialogue::restart();
        bodyAt = 0;
        replyOwed = false;
        textHead.clear();
        textTail.clear();
    }
};

// The name an attachment goes by: its file's, without the folder.
std::string attachmentName(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A line break in an address, a name, the subject or an attachment's name
// would end its header line (or the envelope's command) and start one of the
// sender's choosing; any other control character (but the tab) has no place
// in a header either, and encoded it would reach the reader's screen as the
// control it is. Such a mail is refused, and so is an address longer than
// SMTP allows (which could also outgrow a header line).
void refuseUnsafeTexts(const Mail& mail)
{
    auto check = [](const std::string& text, const std::string& what) {
        if (transfer::breaksCommandLine(text))
            throw MailFailure("Refused: " + what + " holds a line break.");
        if (postrun::holdsControl(text))
            throw MailFailure("Refused: " + what + " holds a control character.");
    };
    constexpr size_t kLongestAddress = 254;
    auto checkItem = [&check](const MailAddress& item) {
        check(item.name, "a display name");
        check(item.address, "an address");
        if (item.address.size() > kLongestAddress)
            throw MailFailure("Refused: an address is longer than " + std::to_string(kLongestAddress) + " characters.");
    };
    check(mail.subject, "the subject");
    check(mail.host, "the server's name");
    for (const auto* list : { &mail.to, &mail.cc, &mail.bcc, &mail.replyTo })
        for (const MailAddress& item : *list)
            checkItem(item);
    checkItem(mail.from);
    for (const std::string& file : mail.attachments)
        check(attachmentName(file), "the name of the attachment " + file);
}

std::string messageId(const MailAddress& from)
{
    std::random_device random;
    char unique[40];
    std::snprintf(
        unique, sizeof unique, "%08x%08x.%lld", random(), random(), static_cast<long long>(std::time(nullptr)));
    const size_t at = from.address.rfind('@');
    std::string domain = at == std::string::npos ? "" : from.address.substr(at + 1);
    if (domain.empty() || domain.find_first_of(" <>\"()[]\\,;:") != std::string::npos)
        domain = "postrun.invalid";
    return "<" + std::string(unique) + "@" + domain + ">";
}

// The body part's reader: the text, unless the server refused STARTTLS, in
// which case no message may go out in clear (the mail fails instead).
size_t readBody(char* buffer, size_t size, size_t count, void* arg)
{
    Dialogue& d = *static_cast<Dialogue*>(arg);
    if (!d.mayGoOut())
        return CURL_READFUNC_ABORT;
    const size_t n = std::min(size * count, d.body.size() - d.bodyAt);
    std::memcpy(buffer, d.body.data() + d.bodyAt, n);
    d.bodyAt += n;
    return n;
}

int seekBody(void* arg, curl_off_t offset, int origin)
{
    Dialogue& d = *static_cast<Dialogue*>(arg);
    if (origin != SEEK_SET || offset < 0 || static_cast<size_t>(offset) > d.body.size())
        return CURL_SEEKFUNC_CANTSEEK;
    d.bodyAt = static_cast<size_t>(offset);
    return CURL_SEEKFUNC_OK;
}

int noteExchange(CURL*, curl_infotype type, char* data, size_t size, void* arg)
{
    Dialogue& d = *static_cast<Dialogue*>(arg);
    if (type == CURLINFO_HEADER_IN || type == CURLINFO_SSL_DATA_IN || type == CURLINFO_DATA_IN)
        d.received += static_cast<curl_off_t>(size);
    if (type == CURLINFO_HEADER_IN)
        d.replyOwed = false;
    if (type == CURLINFO_HEADER_OUT && std::string(data, std::min<size_t>(size, 4)) == "QUIT" && d.replyOwed
        && d.socket != CURL_SOCKET_BAD) {
        // The session failed on the server's silence: it would not answer the
        // QUIT either, so the connection is shut now instead of waiting for
        // the stall limit once more.
        shutdown(d.socket, SHUT_RDWR);
    }
    if (type == CURLINFO_HEADER_OUT || type == CURLINFO_DATA_OUT)
        d.replyOwed = true;
    if (type == CURLINFO_HEADER_OUT || type == CURLINFO_HEADER_IN)
        d.note(type == CURLINFO_HEADER_OUT, std::string(data, size));
    if (type == CURLINFO_DATA_OUT)
        d.noteText(data, size);
    return 0;
}

// Keeps the connection's socket, which owes the greeting at first.
int noteSocket(void* arg, curl_socket_t socket, curlsocktype)
{
    Dialogue& d = *static_cast<Dialogue*>(arg);
    d.socket = socket;
    d.replyOwed = true;
    return CURL_SOCKOPT_OK;
}

// Implicit TLS on 25 goes to 465, STARTTLS on 465 to 25.
int effectivePort(int port, int tlsMode)
{
    if (tlsMode == 2 && port == 25)
        return 465;
    if (tlsMode == 1 && port == 465)
        return 25;
    return port;
}

// A client of the mail's server: its URL, time limits, TLS (at the level a
// login asks for) and proxy, its conversation noted into `dialogue`; no
// login and nothing to send yet.
class Client
{
public:
    Client(const Mail& mail, Dialogue& dialogue)
    {
        if (!curl || !url)
            throw MailFailure("The SMTP client could not be made.");
        CURL* h = curl.get();
        const int tlsMode = mail.tlsMode == 1 || mail.tlsMode == 2 ? mail.tlsMode : 0;
        const std::string host
            = mail.host.find(':') != std::string::npos && mail.host[0] != '[' ? "[" + mail.host + "]" : mail.host;
        const std::string port = std::to_string(effectivePort(mail.port, tlsMode));
        if (curl_url_set(url.get(), CURLUPART_SCHEME, tlsMode == 2 ? "smtps" : "smtp", 0) != CURLUE_OK
            || curl_url_set(url.get(), CURLUPART_HOST, host.c_str(), 0) != CURLUE_OK
            || curl_url_set(url.get(), CURLUPART_PORT, port.c_str(), 0) != CURLUE_OK)
            throw MailFailure("Invalid host name or port: " + mail.host + ":" + port);
        curl_easy_setopt(h, CURLOPT_CURLU, url.get());
        curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
        // The stall limit bounds every wait for the server (performWatched
        // and the server's replies); the overall limit the whole call.
        curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, totalSeconds());
        curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, stallSeconds());
        curl_easy_setopt(h, CURLOPT_TIMEOUT, totalSeconds());
        curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(h, CURLOPT_FORBID_REUSE, 1L);
        // STARTTLS: with a login TLS is required, so that neither the
        // password nor the mail goes out in clear when the server does not
        // offer it; without one it is used when offered.
        if (tlsMode != 0) {
            transfer::applyVerifiedTls(h, openSSLFolder);
            curl_easy_setopt(
                h, CURLOPT_USE_SSL, static_cast<long>(tlsMode == 2 || loginOf(mail) ? CURLUSESSL_ALL : CURLUSESSL_TRY));
        }
        // Through the tunnel TLS is still between the client and the server.
        transfer::applyProxy(h, mail.proxy, true);
        curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error);
        curl_easy_setopt(h, CURLOPT_VERBOSE, 1L);
        curl_easy_setopt(h, CURLOPT_DEBUGDATA, &dialogue);
        curl_easy_setopt(h, CURLOPT_DEBUGFUNCTION, noteExchange);
        curl_easy_setopt(h, CURLOPT_SOCKOPTFUNCTION, noteSocket);
        curl_easy_setopt(h, CURLOPT_SOCKOPTDATA, &dialogue);
    }

    CURL* get() const
    {
        return curl.get();
    }
    // The transfer run to its end, watched for stalls.
    CURLcode perform(Dialogue& dialogue, bool& stalled) const
    {
        const auto progress = [&dialogue](CURL* c) { return transfer::transferredBytes(c) + dialogue.received; };
        return transfer::performWatched(curl.get(), stallSeconds() * 1000, stalled, progress);
    }
    // Whether the mail logs in: AUTH LOGIN with user and password, only
    // when asked for and there is a user.
    static bool loginOf(const Mail& mail)
    {
        return mail.useAuth && !mail.user.empty();
    }

    char error[CURL_ERROR_SIZE] = "";

private:
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl { curl_easy_init(), curl_easy_cleanup };
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url { curl_url(), curl_url_cleanup };
};

// The failure of a transfer that ended in rc, as the caller reads it: the
// limit that ended it, that the message may have been delivered, the
// server's refusal or libcurl's account.
MailFailure failureOf(const Client& client, CURLcode rc, bool stalled, const Dialogue& dialogue)
{
    std::string reason;
    if (rc == CURLE_OPERATION_TIMEDOUT) {
        if (transfer::overallLimitReached(client.get(), stalled, totalSeconds()))
            reason = "Timed out: sending took longer than its limit of " + std::to_string(totalSeconds()) + " s.";
        else
            reason = "Timed out: the server did not go on for " + std::to_string(stallSeconds()) + " s.";
    }
    // The server had the whole text and its end (unless writing that end
    // failed) and then closed the connection or fell silent: it may have
    // stored the message, and a second sending may deliver it twice.
    if (dialogue.endUnanswered() && rc != CURLE_SEND_ERROR && dialogue.wholeTextSent()) {
        if (reason.empty())
            reason = "The server closed the connection.";
        return MailFailure(
            reason + " It had taken the whole message but did not confirm it: the message may have been delivered.",
            true);
    }
    if (!reason.empty())
        return MailFailure(reason);
    // The server's refusal says most; without one, libcurl's account.
    const std::string& reply = dialogue.lastReply;
    if (!reply.empty() && (reply[0] == '4' || reply[0] == '5'))
        return MailFailure(reply);
    return MailFailure(client.error[0] ? client.error : curl_easy_strerror(rc));
}

size_t discardReply(char*, size_t size, size_t count, void*)
{
    return size * count;
}

// Whether the server takes addresses outside ASCII (SMTPUTF8 in its reply to
// the last EHLO), asked on a connection of its own set up as the mail's but
// without a login, which sends nothing but a NOOP before it closes: libcurl
// would give such an address to any server raw.
bool offersSmtpUtf8(const Mail& mail)
{
    Dialogue dialogue;
    Client client(mail, dialogue);
    curl_easy_setopt(client.get(), CURLOPT_CUSTOMREQUEST, "NOOP");
    curl_easy_setopt(client.get(), CURLOPT_WRITEFUNCTION, discardReply);
    bool stalled = false;
    const CURLcode rc = client.perform(dialogue, stalled);
    if (!dialogue.starttlsRefusal.empty())
        throw MailFailure("STARTTLS refused: " + dialogue.starttlsRefusal);
    if (rc != CURLE_OK)
        throw failureOf(client, rc, stalled, dialogue);
    return dialogue.smtpUtf8;
}

void send(Mail& mail)
{
    refuseUnsafeTexts(mail);
    // Without a recipient libcurl would only ask the server for help and
    // call that a success.
    if (mail.to.empty() && mail.cc.empty() && mail.bcc.empty())
        throw MailFailure("The mail has no recipient.");
    std::string failure;
    if (!postrun::readyAddresses(
            mail, [&mail] { return offersSmtpUtf8(mail); }, lastLeftOut, failure))
        throw MailFailure(failure);
    Dialogue dialogue;
    Client client(mail, dialogue);
    CURL* h = client.get();

    const bool login = Client::loginOf(mail);
    if (login) {
        curl_easy_setopt(h, CURLOPT_USERNAME, mail.user.c_str());
        curl_easy_setopt(h, CURLOPT_PASSWORD, mail.password.c_str());
        curl_easy_setopt(h, CURLOPT_LOGIN_OPTIONS, "AUTH=LOGIN");
    }

    // The envelope.
    curl_easy_setopt(h, CURLOPT_MAIL_FROM, mail.from.address.c_str());
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> recipients(nullptr, curl_slist_free_all);
    for (const auto* list : { &mail.to, &mail.cc, &mail.bcc })
        for (const MailAddress& item : *list)
            recipients.reset(curl_slist_append(recipients.release(), item.address.c_str()));
    curl_easy_setopt(h, CURLOPT_MAIL_RCPT, recipients.get());

    // The headers; the blind copies are in the envelope only.
    std::vector<std::string> lines;
    lines.push_back("Date: " + postrun::mailDate(std::time(nullptr)));
    lines.push_back(postrun::addressHeader("From", { mail.from }));
    for (const auto& [name, list] :
        { std::make_pair("Reply-To", &mail.replyTo), std::make_pair("To", &mail.to), std::make_pair("Cc", &mail.cc) })
        if (!list->empty())
            lines.push_back(postrun::addressHeader(name, *list));
    if (!mail.subject.empty())
        lines.push_back(postrun::textHeader("Subject", mail.subject));
    lines.push_back("Message-ID: " + messageId(mail.from));
    lines.push_back(std::string("X-Mailer: ") + kMailer);
    // libcurl writes the message's type with its boundary after this value:
    // ending in a fold puts "; boundary=..." on a line of its own, which
    // keeps the line within 78 bytes.
    lines.push_back("Content-Type: multipart/mixed\r\n ");
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(nullptr, curl_slist_free_all);
    for (const std::string& line : lines)
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());

    // The message: the text, then one part per attachment.
    dialogue.body = postrun::crlfLines(mail.body);
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> mime(curl_mime_init(h), curl_mime_free);
    curl_mimepart* text = curl_mime_addpart(mime.get());
    curl_mime_data_cb(text, static_cast<curl_off_t>(dialogue.body.size()), readBody, seekBody, nullptr, &dialogue);
    curl_mime_type(text, "text/plain; charset=UTF-8");
    curl_mime_encoder(text, "quoted-printable");
    // Each attachment's name goes into its headers encoded as the mail
    // format asks (libcurl would write it raw); libcurl adds no name of its
    // own.
    for (const std::string& file : mail.attachments) {
        curl_mimepart* part = curl_mime_addpart(mime.get());
        const std::string name = attachmentName(file);
        std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> partHeaders(
            curl_slist_append(nullptr, postrun::attachmentDisposition(name).c_str()), curl_slist_free_all);
        if (!partHeaders || curl_mime_filedata(part, file.c_str()) != CURLE_OK
            || curl_mime_filename(part, nullptr) != CURLE_OK
            || curl_mime_type(part, postrun::attachmentType(name).c_str()) != CURLE_OK
            || curl_mime_headers(part, partHeaders.get(), 1) != CURLE_OK
            || curl_mime_encoder(part, "base64") != CURLE_OK)
            throw MailFailure("Cannot attach " + file);
        partHeaders.release(); // the part's now
    }
    curl_easy_setopt(h, CURLOPT_MIMEPOST, mime.get());

    bool stalled = false;
    CURLcode rc = client.perform(dialogue, stalled);
    // A server whose AUTH offers no LOGIN is not logged in to: the mail goes
    // without a login (as to a server that offers no AUTH at all), the TLS
    // rule of the login kept.
    if (rc == CURLE_LOGIN_DENIED && login && !dialogue.authSent) {
        dialogue.restart();
        client.error[0] = '\0';
        curl_easy_setopt(h, CURLOPT_USERNAME, nullptr);
        curl_easy_setopt(h, CURLOPT_PASSWORD, nullptr);
        curl_easy_setopt(h, CURLOPT_LOGIN_OPTIONS, nullptr);
        rc = client.perform(dialogue, stalled);
    }
    if (!dialogue.starttlsRefusal.empty())
        throw MailFailure("STARTTLS refused: " + dialogue.starttlsRefusal);
    if (rc != CURLE_OK)
        throw failureOf(client, rc, stalled, dialogue);
}

bool isRegularFile(const std::string& name)
{
    struct stat st = {};
    return stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The files of a comma-separated list. A file name may hold commas itself
// ("Tabelle, Runde 9.csv"): from each piece on, the longest run of pieces
// that names a file with its commas is taken. A piece that begins no file's
// name fails the message, so that no attachment is ever left out without a
// word.
std::vector<std::string> attachedFiles(const std::string& list)
{
    std::vector<std::string> pieces;
    for (size_t start = 0;;) {
        const size_t comma = list.find(',', start);
        pieces.push_back(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    std::vector<std::string> files;
    for (size_t i = 0; i < pieces.size();) {
        if (postrun::trimmed(pieces[i]).empty()) {
            ++i;
            continue;
        }
        std::string joined = pieces[i];
        std::string found;
        size_t next = i + 1;
        for (size_t j = i + 1; j <= pieces.size(); ++j) {
            if (j > i + 1)
                joined += "," + pieces[j - 1];
            if (const std::string name = postrun::trimmed(joined); isRegularFile(name)) {
                found = name;
                next = j;
            }
        }
        if (found.empty())
            throw MailFailure("Cannot attach " + postrun::trimmed(pieces[i]) + ": no such file.");
        files.push_back(found);
        i = next;
    }
    return files;
}

} // namespace

extern "C" {

void setOpenSSLPath(const char* path)
{
    openSSLFolder = textArg(path);
}

const char* postrunGetErrorText(void)
{
    return lastFailure.c_str();
}

transfer_bool postrunMayHaveBeenDelivered(void)
{
    return lastMayHaveBeenDelivered ? 1 : 0;
}

const char* postrunGetLeftOutRecipients(void)
{
    return lastLeftOut.c_str();
}

void postrunSetTimeLimits(int32_t stallSeconds, int32_t totalSeconds)
{
    stallLimit = std::max<int32_t>(stallSeconds, 0);
    totalLimit = std::max<int32_t>(totalSeconds, 0);
}

transfer_bool postrunMessage(const char* host, int32_t port, transfer_bool useAuth, int32_t tlsMode, const char* user,
    const char* password, int32_t proxyType, const char* proxyHost, int32_t proxyPort, const char* proxyUser,
    const char* proxyPassword, const char* subject, const char* to, const char* cc, const char* bcc, const char* from,
    const char* replyTo, const char* body, const char* attachments)
{
    lastMayHaveBeenDelivered = false;
    lastLeftOut.clear();
    try {
        Mail mail;
        mail.from = postrun::parseAddress(textArg(from)); // as passed, not trimmed
        mail.replyTo = postrun::parseAddressList(textArg(replyTo));
        mail.to = postrun::parseAddressList(textArg(to));
        mail.cc = postrun::parseAddressList(textArg(cc));
        mail.bcc = postrun::parseAddressList(textArg(bcc));
        mail.body = textArg(body);
        mail.subject = textArg(subject);
        mail.attachments = attachedFiles(textArg(attachments));
        mail.host = textArg(host);
        mail.port = port;
        mail.useAuth = useAuth != 0;
        mail.tlsMode = tlsMode;
        mail.user = textArg(user);
        mail.password = textArg(password);
        mail.proxy.type = proxyType;
        mail.proxy.host = textArg(proxyHost);
        mail.proxy.port = proxyPort;
        mail.proxy.user = textArg(proxyUser);
        mail.proxy.password = textArg(proxyPassword);
        send(mail);
        return 1;
    } catch (const MailFailure& e) {
        if (!e.mayHaveBeenDelivered)
            lastLeftOut.clear();
        lastFailure.store(e.what());
        lastMayHaveBeenDelivered = e.mayHaveBeenDelivered;
    } catch (const std::exception& e) {
        lastLeftOut.clear();
        lastFailure.store(e.what());
    } catch (...) {
        lastLeftOut.clear();
        lastFailure.store("Unexpected failure.");
    }
    return 0;
}

} // extern "C"
