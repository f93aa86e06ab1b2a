// Postrun: mail over SMTP (libraries/transfer.h). Every call builds its
// message and its client, sends, and frees both; only the OpenSSL path is
// kept between calls. A failure is no message box: its text is kept for
// postrunGetErrorText and the caller shows it.

#include "libraries/common/errorcapture.h"
#include "libraries/common/proxysetup.h"
#include "libraries/common/textargs.h"
#include "libraries/common/tlssetup.h"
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
#include <sys/stat.h>
#include <vector>

using postrun::MailAddress;
using transfer::textArg;

namespace {

constexpr const char* kMailer = "Talvik Software Postrun";
constexpr long kConnectTimeoutMs = 30000;

std::string openSSLFolder;
transfer::ErrorCapture lastFailure;

struct MailFailure : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// What one call sends.
struct Mail
{
    std::string host;
    int port = 0;
    bool useAuth = false;
    int tlsMode = 0;
    std::string user;
    std::string password;
    transfer::ProxyArgs proxy;
    std::string subject;
    std::vector<MailAddress> to;
    std::vector<MailAddress> cc;
    std::vector<MailAddress> bcc;
    MailAddress from;
    std::vector<MailAddress> replyTo;
    std::string body;
    std::vector<std::string> attachments;
};

// The conversation and the message's text as the body reader gives it out.
struct Dialogue : SmtpDialogue
{
    std::string body; // read out by readBody
    size_t bodyAt = 0;

    // Ready for another attempt on the same message.
    void restart()
    {
        SmtpDialogue::restart();
        bodyAt = 0;
    }
};

// A line break in an address or a name would end its header line, or the
// envelope's command, and start one of the sender's choosing.
void refuseLineBreaks(const Mail& mail)
{
    auto check = [](const std::string& text) {
        if (transfer::breaksCommandLine(text))
            throw MailFailure("Refused: an address, a name or the subject holds a line break.");
    };
    check(mail.subject);
    check(mail.host);
    for (const auto* list : { &mail.to, &mail.cc, &mail.bcc, &mail.replyTo })
        for (const MailAddress& item : *list) {
            check(item.name);
            check(item.address);
        }
    check(mail.from.name);
    check(mail.from.address);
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
    if (type == CURLINFO_HEADER_OUT || type == CURLINFO_HEADER_IN)
        static_cast<Dialogue*>(arg)->note(type == CURLINFO_HEADER_OUT, std::string(data, size));
    return 0;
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

void send(const Mail& mail)
{
    refuseLineBreaks(mail);
    // Without a recipient libcurl would only ask the server for help and
    // call that a success.
    if (mail.to.empty() && mail.cc.empty() && mail.bcc.empty())
        throw MailFailure("The mail has no recipient.");
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl)
        throw MailFailure("The SMTP client could not be made.");
    CURL* h = curl.get();
    const int tlsMode = mail.tlsMode == 1 || mail.tlsMode == 2 ? mail.tlsMode : 0;

    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    const std::string host
        = mail.host.find(':') != std::string::npos && mail.host[0] != '[' ? "[" + mail.host + "]" : mail.host;
    const std::string port = std::to_string(effectivePort(mail.port, tlsMode));
    if (!url || curl_url_set(url.get(), CURLUPART_SCHEME, tlsMode == 2 ? "smtps" : "smtp", 0) != CURLUE_OK
        || curl_url_set(url.get(), CURLUPART_HOST, host.c_str(), 0) != CURLUE_OK
        || curl_url_set(url.get(), CURLUPART_PORT, port.c_str(), 0) != CURLUE_OK)
        throw MailFailure("Invalid host name or port: " + mail.host + ":" + port);
    curl_easy_setopt(h, CURLOPT_CURLU, url.get());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_FORBID_REUSE, 1L);

    // The login: AUTH LOGIN with user and password, only when asked for and
    // there is a user.
    const bool login = mail.useAuth && !mail.user.empty();
    if (login) {
        curl_easy_setopt(h, CURLOPT_USERNAME, mail.user.c_str());
        curl_easy_setopt(h, CURLOPT_PASSWORD, mail.password.c_str());
        curl_easy_setopt(h, CURLOPT_LOGIN_OPTIONS, "AUTH=LOGIN");
    }
    // STARTTLS: with a login TLS is required, so that neither the password
    // nor the mail goes out in clear when the server does not offer it;
    // without one it is used when offered.
    if (tlsMode != 0) {
        transfer::applyVerifiedTls(h, openSSLFolder);
        curl_easy_setopt(
            h, CURLOPT_USE_SSL, static_cast<long>(tlsMode == 2 || login ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    }
    // Through the tunnel TLS is still between the client and the server.
    transfer::applyProxy(h, mail.proxy, true);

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
        lines.push_back("Subject: " + postrun::headerText(mail.subject));
    lines.push_back("Message-ID: " + messageId(mail.from));
    lines.push_back(std::string("X-Mailer: ") + kMailer);
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(nullptr, curl_slist_free_all);
    for (const std::string& line : lines)
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());

    // The message: the text, then one part per attachment.
    Dialogue dialogue;
    dialogue.body = postrun::crlfLines(mail.body);
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> mime(curl_mime_init(h), curl_mime_free);
    curl_mimepart* text = curl_mime_addpart(mime.get());
    curl_mime_data_cb(text, static_cast<curl_off_t>(dialogue.body.size()), readBody, seekBody, nullptr, &dialogue);
    curl_mime_type(text, "text/plain; charset=UTF-8");
    curl_mime_encoder(text, "quoted-printable");
    for (const std::string& file : mail.attachments) {
        curl_mimepart* part = curl_mime_addpart(mime.get());
        if (curl_mime_filedata(part, file.c_str()) != CURLE_OK || curl_mime_encoder(part, "base64") != CURLE_OK)
            throw MailFailure("Cannot attach " + file);
    }
    curl_easy_setopt(h, CURLOPT_MIMEPOST, mime.get());

    char curlError[CURL_ERROR_SIZE] = "";
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, curlError);
    curl_easy_setopt(h, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(h, CURLOPT_DEBUGDATA, &dialogue);
    curl_easy_setopt(h, CURLOPT_DEBUGFUNCTION, noteExchange);
    CURLcode rc = curl_easy_perform(h);
    // A server whose AUTH offers no LOGIN is not logged in to: the mail goes
    // without a login (as to a server that offers no AUTH at all), the TLS
    // rule of the login kept.
    if (rc == CURLE_LOGIN_DENIED && login && !dialogue.authSent) {
        dialogue.restart();
        curlError[0] = '\0';
        curl_easy_setopt(h, CURLOPT_USERNAME, nullptr);
        curl_easy_setopt(h, CURLOPT_PASSWORD, nullptr);
        curl_easy_setopt(h, CURLOPT_LOGIN_OPTIONS, nullptr);
        rc = curl_easy_perform(h);
    }
    if (!dialogue.starttlsRefusal.empty())
        throw MailFailure("STARTTLS refused: " + dialogue.starttlsRefusal);
    if (rc == CURLE_OK)
        return;
    // The server's refusal says most; without one, libcurl's account.
    const std::string& reply = dialogue.lastReply;
    if (!reply.empty() && (reply[0] == '4' || reply[0] == '5'))
        throw MailFailure(reply);
    throw MailFailure(curlError[0] ? curlError : curl_easy_strerror(rc));
}

// The files of the list that exist; the others are left out without a word.
std::vector<std::string> existingFiles(const std::string& list)
{
    std::vector<std::string> files;
    for (const std::string& name : postrun::listEntries(list)) {
        struct stat st = {};
        if (stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            files.push_back(name);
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

transfer_bool postrunMessage(const char* host, int32_t port, transfer_bool useAuth, int32_t tlsMode, const char* user,
    const char* password, int32_t proxyType, const char* proxyHost, int32_t proxyPort, const char* proxyUser,
    const char* proxyPassword, const char* subject, const char* to, const char* cc, const char* bcc, const char* from,
    const char* replyTo, const char* body, const char* attachments)
{
    try {
        Mail mail;
        mail.from = postrun::parseAddress(textArg(from)); // as passed, not trimmed
        mail.replyTo = postrun::parseAddressList(textArg(replyTo));
        mail.to = postrun::parseAddressList(textArg(to));
        mail.cc = postrun::parseAddressList(textArg(cc));
        mail.bcc = postrun::parseAddressList(textArg(bcc));
        mail.body = textArg(body);
        mail.subject = textArg(subject);
        mail.attachments = existingFiles(textArg(attachments));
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
    } catch (const std::exception& e) {
        lastFailure.store(e.what());
    } catch (...) {
        lastFailure.store("Unexpected failure.");
    }
    return 0;
}

} // extern "C"
