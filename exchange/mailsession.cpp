#include "exchange/mailsession.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/encodings.h"
#include "foundation/logfile.h"
#include "foundation/settings.h"
#include "foundation/textbasics.h"
#include "platform/transferlibs.h"
#include "records/player.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

namespace {

const char* const kLineEnd = "\r\n";

void logWeb(const std::string& line)
{
    if (theLogFile)
        theLogFile->log(LOG_WEB, line);
}

bool isBodyText(const std::string& fileName)
{
    const std::string ext = lowerAscii(std::filesystem::path(fileName).extension().string());
    return ext == ".txt" || ext == ".html" || ext == ".csv" || ext == ".pgn";
}

// The file's text in encoding index enc (without its byte-order mark); what
// cannot be decoded stays as far as it was read.
std::string readText(const std::string& fileName, int enc)
{
    std::ifstream in(fileName, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const int encoding = encodingOf(enc);
    const std::string mark = byteOrderMark(encoding);
    if (!mark.empty() && bytes.compare(0, mark.size(), mark) == 0)
        bytes.erase(0, mark.size());
    std::string text;
    decodeText(bytes, encoding, text);
    return text;
}

// The remarks' lines as one text.
std::string joinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i)
        text += (i ? kLineEnd : "") + lines[i];
    return text;
}

// The text files of the list moved into body; the rest of the list
// returned.
std::string textFilesIntoBody(const std::string& filename, std::string& body)
{
    std::string rest;
    for (const std::string_view piece : splitAt(filename, ',')) {
        const std::string entry(piece);
        const std::string name = trimmed(entry);
        if (!isBodyText(name)) {
            if (!entry.empty())
                rest += (rest.empty() ? "" : ",") + entry;
            continue;
        }
        if (!std::filesystem::is_regular_file(name))
            continue;
        body += kLineEnd;
        body += "-=-=-= " + std::filesystem::path(name).filename().string() + " =-=-=-" + kLineEnd;
        body += readText(name, theSettings->encReport) + kLineEnd;
    }
    return rest;
}

void addSender(std::string& list)
{
    MailSession::addAddressToList("", theSettings->smtpSender, list);
}

} // namespace

MailSession::MailSession(
    const Competition* comp, MailChoices choices, MailSessionFrontEnd& frontEnd, TransferLibs* libs)
    : comp(comp)
    , choices(std::move(choices))
    , frontEnd(frontEnd)
    , libs(libs ? libs : transferLibs())
{
}

void MailSession::addAddressToList(const std::string& name, const std::string& mail, std::string& list)
{
    std::string all = mail;
    std::replace(all.begin(), all.end(), ';', ',');
    const std::string who = trimmed(name);
    for (const std::string_view entry : splitAt(all, ',')) {
        const std::string address = trimmed(std::string(entry));
        if (address.empty())
            continue;
        if (!list.empty())
            list += ", ";
        list += who.empty() ? address : who + " <" + address + ">";
    }
}

std::string MailSession::organisationAddress(const Competition* comp)
{
    const std::string own = comp ? trimmed(comp->organisationEMail) : std::string();
    return own.empty() ? theSettings->smtpSender : own;
}

void MailSession::addPlayer(const Player& pl, int start, int size, int& count, std::string& list) const
{
    if (trimmed(pl.emailAddress).empty())
        return;
    if (!pl.postrun && !choices.mailAll && choices.recipients != MailRecipients::Player)
        return;
    if (size == 0 || (start <= count && count < start + size))
        addAddressToList(pl.displayName(), pl.emailAddress, list);
    ++count;
}

void MailSession::addGroup(const CompGroup& grp, int start, int size, int& count, std::string& list) const
{
    for (const auto& pl : grp.players)
        addPlayer(*pl, start, size, count, list);
}

void MailSession::intendedRecipients(int start, int size, std::string& list) const
{
    int count = 0;
    switch (choices.recipients) {
    case MailRecipients::Custom:
        addAddressToList("", choices.customAddresses, list);
        break;
    case MailRecipients::Organisation:
        addAddressToList("", organisationAddress(comp), list);
        break;
    case MailRecipients::Competition:
        if (comp)
            for (const auto& grp : comp->groups)
                addGroup(*grp, start, size, count, list);
        break;
    case MailRecipients::Group:
        if (const CompGroup* grp = comp ? comp->selectedGroup() : nullptr)
            addGroup(*grp, start, size, count, list);
        break;
    case MailRecipients::Player:
        if (const Player* pl = comp ? comp->selectedPlayer() : nullptr)
            addPlayer(*pl, start, size, count, list);
        break;
    }
}

std::string MailSession::to(int start, int size) const
{
    std::string list;
    if (choices.useBcc)
        addSender(list);
    else
        intendedRecipients(start, size, list);
    return list;
}

std::string MailSession::cc() const
{
    std::string list;
    if (choices.ccSender)
        addSender(list);
    if (choices.ccOrganisation && comp)
        addAddressToList("", comp->organisationEMail, list);
    return list;
}

std::string MailSession::bcc(int start, int size) const
{
    std::string list;
    if (choices.useBcc)
        intendedRecipients(start, size, list);
    return list;
}

bool MailSession::chunked() const
{
    return choices.recipients != MailRecipients::Custom && choices.recipients != MailRecipients::Organisation;
}

bool MailSession::sendMessage(
    const MailEnvelope& envelope, const std::string& body, const std::string& attachments) const
{
    logWeb("Send mail start");
    if (!libs || !libs->postrun().available) {
        frontEnd.showFailure("Postrun not availabe");
        return false;
    }
    PostrunLib& mail = libs->postrun();
    const Settings& s = *theSettings;
    const MailEnvelope& e = envelope;
    const bool sent = mail.postrunMessage(s.smtpServer.c_str(), s.smtpPort, s.smtpAuthenticate, s.smtpConnectionType,
        choices.login.c_str(), choices.password.c_str(), s.smtpProxyType(), s.proxyServer.c_str(), s.proxyPort,
        s.proxyLogin.c_str(), s.proxyPassword.c_str(), e.subject.c_str(), e.to.c_str(), e.cc.c_str(), e.bcc.c_str(),
        e.from.c_str(), e.from.c_str(), body.c_str(), attachments.c_str());
    // The library shows nothing: its reason comes before the question what
    // to do about it.
    if (!sent)
        frontEnd.showFailure(mail.postrunGetErrorText());
    return sent;
}

bool MailSession::send(const std::string& filename)
{
    const int chunk = theSettings->emailChunkSize;
    std::string body = trimmed(joinLines(choices.remarks));
    if (body.empty() && choices.useAttachments)
        body = " ";
    std::string attachments = filename;
    if (choices.textFilesInBody)
        attachments = textFilesIntoBody(filename, body);

    MailEnvelope envelope;
    envelope.subject = choices.subject;
    addSender(envelope.from);
    for (int start = 0;; start += chunk) {
        envelope.to = to(start, chunk);
        envelope.cc = cc();
        envelope.bcc = bcc(start, chunk);
        if (envelope.to.empty() || (choices.useBcc && envelope.bcc.empty())) {
            if (start > 0)
                return true;
            frontEnd.showNoRecipients();
            return false;
        }
        for (;;) {
            const bool sent = sendMessage(envelope, body, attachments);
            MailRetryChoice answer = MailRetryChoice::Skip;
            if (!sent) {
                logWeb("Send mail error");
                answer = frontEnd.askRetry(envelope);
            }
            logWeb("Send mail end");
            if (sent || answer == MailRetryChoice::Skip)
                break;
            if (answer != MailRetryChoice::Retry)
                return false;
        }
        if (chunk < 1 || !chunked())
            return true;
    }
}
