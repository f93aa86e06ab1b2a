#include "exchange/mailsession.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "exchange/mailaddress.h"
#include "foundation/encodings.h"
#include "foundation/logfile.h"
#include "foundation/settings.h"
#include "foundation/textbasics.h"
#include "platform/transferlibs.h"
#include "records/player.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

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
// cannot be decoded stays as far as it was read. False when the file cannot
// be read.
bool readText(const std::string& fileName, int enc, std::string& text)
{
    std::ifstream in(fileName, std::ios::binary);
    if (!in)
        return false;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return false;
    const int encoding = encodingOf(enc);
    const std::string mark = byteOrderMark(encoding);
    if (!mark.empty() && bytes.compare(0, mark.size(), mark) == 0)
        bytes.erase(0, mark.size());
    decodeText(bytes, encoding, text);
    return true;
}

// The remarks' lines as one text.
std::string joinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i)
        text += (i ? kLineEnd : "") + lines[i];
    return text;
}

// The files of a list joined by ",", as the mail library reads such a list:
// a name may hold commas itself ("Tabelle, Runde 9.csv"), so from each piece
// on the longest run of pieces that names a file is taken. A piece that
// begins no file's name is a failure naming it.
bool listedFiles(const std::string& list, std::vector<std::string>& files, std::string& failure)
{
    const std::vector<std::string_view> pieces = splitAt(list, ',');
    for (size_t i = 0; i < pieces.size();) {
        if (trimmed(std::string(pieces[i])).empty()) {
            ++i;
            continue;
        }
        std::string joined;
        std::string found;
        size_t next = i + 1;
        for (size_t j = i; j < pieces.size(); ++j) {
            joined += (j > i ? "," : "") + std::string(pieces[j]);
            if (const std::string name = trimmed(joined); std::filesystem::is_regular_file(name)) {
                found = name;
                next = j + 1;
            }
        }
        if (found.empty()) {
            failure = "Cannot attach " + trimmed(std::string(pieces[i])) + ": no such file.";
            return false;
        }
        files.push_back(found);
        i = next;
    }
    return true;
}

// The text files of the list copied into body, each under a line with its
// name; the other files returned as a list for the library. Every listed
// file must be there and every text file readable: otherwise the failure
// names the file and nothing is sent.
bool textFilesIntoBody(const std::string& filename, std::string& body, std::string& rest, std::string& failure)
{
    std::vector<std::string> files;
    if (!listedFiles(filename, files, failure))
        return false;
    for (const std::string& name : files) {
        if (!isBodyText(name)) {
            rest += (rest.empty() ? "" : ",") + name;
            continue;
        }
        std::string text;
        if (!readText(name, theSettings->encReport, text)) {
            failure = "Cannot read " + name + ".";
            return false;
        }
        body += kLineEnd;
        body += "-=-=-= " + std::filesystem::path(name).filename().string() + " =-=-=-" + kLineEnd;
        body += text + kLineEnd;
    }
    return true;
}

// The sender setting is one mailbox: "Müller, Hans <arbiter@example.org>"
// is one name and one address.
void addSender(std::string& list)
{
    const MailAddress sender = parseMailbox(theSettings->smtpSender);
    if (sender.address.empty())
        return;
    if (!list.empty())
        list += ", ";
    list += listEntry(sender);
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
    const std::string who = trimmed(name);
    for (MailAddress item : parseAddressText(mail)) {
        if (!who.empty())
            item.name = who;
        if (!list.empty())
            list += ", ";
        list += listEntry(item);
    }
}

namespace {

// The competition's own address, trimmed; empty when it has none.
std::string ownOrganisationAddress(const Competition* comp)
{
    return comp ? trimmed(comp->organisationEMail) : std::string();
}

} // namespace

std::string MailSession::organisationAddress(const Competition* comp)
{
    const std::string own = ownOrganisationAddress(comp);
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
        // The sender, when it stands in, is read as one mailbox (addSender).
        if (const std::string own = ownOrganisationAddress(comp); !own.empty())
            addAddressToList("", own, list);
        else
            addSender(list);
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

MailSession::Outcome MailSession::sendMessage(const MailEnvelope& envelope, const std::string& filename) const
{
    logWeb("Send mail start");
    std::string body = trimmed(joinLines(choices.remarks));
    if (body.empty() && choices.useAttachments)
        body = " ";
    std::string attachments = filename;
    if (choices.textFilesInBody) {
        std::string failure;
        attachments.clear();
        if (!textFilesIntoBody(filename, body, attachments, failure)) {
            frontEnd.showFailure(failure);
            return Outcome::Failed;
        }
    }
    if (!libs || !libs->postrun().available) {
        frontEnd.showFailure("Postrun not availabe");
        return Outcome::Failed;
    }
    PostrunLib& mail = libs->postrun();
    const Settings& s = *theSettings;
    const MailEnvelope& e = envelope;
    const bool sent = mail.postrunMessage(s.smtpServer.c_str(), s.smtpPort, s.smtpAuthenticate, s.smtpConnectionType,
        choices.login.c_str(), choices.password.c_str(), s.smtpProxyType(), s.proxyServer.c_str(), s.proxyPort,
        s.proxyLogin.c_str(), s.proxyPassword.c_str(), e.subject.c_str(), e.to.c_str(), e.cc.c_str(), e.bcc.c_str(),
        e.from.c_str(), e.from.c_str(), body.c_str(), attachments.c_str());
    if (sent)
        return Outcome::Sent;
    // The library shows nothing: its reason comes before the question what
    // to do about it, or tells that the message may have gone after all.
    if (mail.postrunMayHaveBeenDelivered()) {
        frontEnd.showMayHaveBeenDelivered(envelope, mail.postrunGetErrorText());
        return Outcome::MayHaveBeenDelivered;
    }
    frontEnd.showFailure(mail.postrunGetErrorText());
    return Outcome::Failed;
}

bool MailSession::send(const std::string& filename)
{
    const int chunk = theSettings->emailChunkSize;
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
            const Outcome outcome = sendMessage(envelope, filename);
            MailRetryChoice answer = MailRetryChoice::Skip;
            if (outcome == Outcome::Failed) {
                logWeb("Send mail error");
                answer = frontEnd.askRetry(envelope);
            } else if (outcome == Outcome::MayHaveBeenDelivered)
                logWeb("Send mail unconfirmed");
            logWeb("Send mail end");
            // A message the server may hold is never sent again: it counts
            // as gone.
            if (outcome != Outcome::Failed || answer == MailRetryChoice::Skip)
                break;
            if (answer != MailRetryChoice::Retry)
                return false;
        }
        if (chunk < 1 || !chunked())
            return true;
    }
}
