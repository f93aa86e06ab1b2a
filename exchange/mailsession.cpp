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

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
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

// Every listed file must be there when a message goes out: otherwise the
// failure names the first that is not.
bool allThere(const std::vector<std::string>& files, std::string& failure)
{
    for (const std::string& name : files)
        if (!std::filesystem::is_regular_file(name)) {
            failure = "Cannot attach " + name + ": no such file.";
            return false;
        }
    return true;
}

// What the mail library trims around a name of its list.
bool trimmedByLibrary(char c)
{
    return static_cast<unsigned char>(c) <= ' ' || c == '\x7f';
}

std::string trimmedAsLibrary(std::string_view run)
{
    while (!run.empty() && trimmedByLibrary(run.front()))
        run.remove_prefix(1);
    while (!run.empty() && trimmedByLibrary(run.back()))
        run.remove_suffix(1);
    return std::string(run);
}

// The files (every one there) as the mail library's list of attachments:
// joined by ",". The library reads a name that holds commas whole by taking,
// from each piece on, the longest run of pieces that names a file once
// trimmed, skipping blank pieces. A name it would trim, one that begins with
// a comma, or one whose run into the names after it names another file would
// reach it as some other file: the failure names it, and nothing goes.
bool attachmentList(const std::vector<std::string>& files, std::string& list, std::string& failure)
{
    for (const std::string& name : files)
        list += (list.empty() ? "" : ",") + name;
    size_t start = 0;
    for (const std::string& name : files) {
        const size_t end = start + name.size();
        bool whole = !name.empty() && name.front() != ',' && trimmedAsLibrary(name) == name;
        for (size_t comma = end; whole && comma < list.size();) {
            comma = std::min(list.find(',', comma + 1), list.size());
            whole = !std::filesystem::is_regular_file(
                trimmedAsLibrary(std::string_view(list).substr(start, comma - start)));
        }
        if (!whole) {
            failure = "Cannot attach " + name + ": the mail library would take another file for it.";
            return false;
        }
        start = end + 1;
    }
    return true;
}

// The text files of the list (every one there) copied into body, each under
// a line with its name; the other files left in rest for the library. A text
// file that cannot be read is a failure naming it, and nothing is sent.
bool textFilesIntoBody(
    const std::vector<std::string>& files, std::string& body, std::vector<std::string>& rest, std::string& failure)
{
    for (const std::string& name : files) {
        if (!isBodyText(name)) {
            rest.push_back(name);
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

// The entries of a list for the library, separated by ", ".
void appendEntries(std::string& list, const std::vector<MailAddress>& items)
{
    for (const MailAddress& item : items)
        list += (list.empty() ? "" : ", ") + listEntry(item);
}

// The mailboxes of the address text `mail` appended to items, each named
// `name` unless that is blank (readAddressText).
bool readNamed(
    const std::string& name, const std::string& mail, std::vector<MailAddress>& items, std::string& notAnAddress)
{
    std::vector<MailAddress> read;
    if (!readAddressText(mail, read, notAnAddress))
        return false;
    if (const std::string who = trimmed(name); !who.empty())
        for (MailAddress& item : read)
            item.name = who;
    items.insert(items.end(), read.begin(), read.end());
    return true;
}

// The competition's own address, trimmed; empty when it has none.
std::string ownOrganisationAddress(const Competition* comp)
{
    return comp ? trimmed(comp->organisationEMail) : std::string();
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

bool MailSession::addAddressToList(
    const std::string& name, const std::string& mail, std::string& list, std::string& notAnAddress)
{
    std::vector<MailAddress> items;
    if (!readNamed(name, mail, items, notAnAddress))
        return false;
    appendEntries(list, items);
    return true;
}

std::string MailSession::organisationAddress(const Competition* comp)
{
    const std::string own = ownOrganisationAddress(comp);
    return own.empty() ? theSettings->smtpSender : own;
}

bool MailSession::readTexts(MailAddressSource source, const std::string& text, std::vector<MailAddress>& items)
{
    std::string notAnAddress;
    if (readAddressText(text, items, notAnAddress))
        return true;
    frontEnd.showNotAnAddress(source, notAnAddress);
    return false;
}

bool MailSession::readAddresses(Addresses& a)
{
    // The sender setting is one mailbox: "Müller, Hans <arbiter@example.org>"
    // is one name and one address.
    const std::optional<MailAddress> sender = readMailbox(theSettings->smtpSender);
    if (!sender) {
        frontEnd.showNotAnAddress(MailAddressSource::Sender, trimmed(theSettings->smtpSender));
        return false;
    }
    a.sender = *sender;
    const std::string own = ownOrganisationAddress(comp);
    std::vector<MailAddress> copies;
    if (choices.ccSender)
        copies.push_back(a.sender);
    if (choices.ccOrganisation && !readTexts(MailAddressSource::Organisation, own, copies))
        return false;
    appendEntries(a.cc, copies);
    if (choices.recipients == MailRecipients::Custom)
        return readTexts(MailAddressSource::Typed, choices.customAddresses, a.typed);
    if (choices.recipients == MailRecipients::Organisation) {
        // The sender, when it stands in, is read as one mailbox.
        if (!own.empty())
            return readTexts(MailAddressSource::Organisation, own, a.typed);
        a.typed.push_back(a.sender);
    }
    return true;
}

void MailSession::addPlayer(const Player& pl, std::vector<const Player*>& chunk)
{
    if (trimmed(pl.emailAddress).empty())
        return;
    if (!pl.postrun && !choices.mailAll && choices.recipients != MailRecipients::Player)
        return;
    // A field that is no list of addresses leaves this player out, not the
    // mailing: the others still get it, and the user reads whom to correct.
    std::vector<MailAddress> items;
    std::string notAnAddress;
    if (readAddressText(pl.emailAddress, items, notAnAddress))
        chunk.push_back(&pl);
    else
        leftOut.push_back({ pl.displayName(), pl.emailAddress, "" });
}

void MailSession::nextPlayers(Walk& walk, size_t size, std::vector<const Player*>& chunk)
{
    if (choices.recipients == MailRecipients::Player) {
        const Player* pl = comp ? comp->selectedPlayer() : nullptr;
        if (walk.player++ == 0 && pl)
            addPlayer(*pl, chunk);
        return;
    }
    std::vector<const CompGroup*> groups;
    if (choices.recipients == MailRecipients::Competition && comp)
        for (const auto& grp : comp->groups)
            groups.push_back(grp.get());
    if (const CompGroup* grp = comp ? comp->selectedGroup() : nullptr;
        choices.recipients == MailRecipients::Group && grp)
        groups.push_back(grp);
    while (walk.group < groups.size() && (size == 0 || chunk.size() < size)) {
        const auto& players = groups[walk.group]->players;
        if (walk.player < players.size())
            addPlayer(*players[walk.player++], chunk);
        else {
            ++walk.group;
            walk.player = 0;
        }
    }
}

namespace {

// A player's mailboxes as his field gives them (read before, so they are
// mailboxes), each with his name.
std::vector<MailAddress> mailboxesOf(const Player& pl)
{
    std::vector<MailAddress> items;
    std::string notAnAddress;
    readNamed(pl.displayName(), pl.emailAddress, items, notAnAddress);
    return items;
}

} // namespace

void MailSession::noteLeftOutByServer(const std::vector<const Player*>& players)
{
    for (std::string_view line : splitAt(libs->postrun().postrunGetLeftOutRecipients(), '\n')) {
        const size_t tab = line.rfind('\t');
        if (tab == std::string_view::npos)
            continue;
        const std::string address(line.substr(0, tab));
        MailLeftOut out { "", address, std::string(line.substr(tab + 1)) };
        for (const Player* pl : players)
            for (const MailAddress& item : mailboxesOf(*pl))
                if (item.address == address && out.player.empty())
                    out = { pl->displayName(), pl->emailAddress, out.reason };
        const auto same = [&out](const MailLeftOut& o) {
            return o.player == out.player && o.field == out.field && o.reason == out.reason;
        };
        if (std::none_of(leftOut.begin(), leftOut.end(), same))
            leftOut.push_back(std::move(out));
    }
}

MailSession::Outcome MailSession::sendMessage(const MailEnvelope& envelope, const std::vector<std::string>& files) const
{
    logWeb("Send mail start");
    std::string body = trimmed(joinLines(choices.remarks));
    if (body.empty() && choices.useAttachments)
        body = " ";
    std::vector<std::string> attached = choices.textFilesInBody ? std::vector<std::string>() : files;
    std::string attachments;
    std::string failure;
    const bool ready = allThere(files, failure)
        && (!choices.textFilesInBody || textFilesIntoBody(files, body, attached, failure))
        && attachmentList(attached, attachments, failure);
    if (!ready) {
        frontEnd.showFailure(failure);
        return Outcome::Failed;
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

bool MailSession::sendChunk(MailEnvelope& envelope, const std::string& recipients,
    const std::vector<const Player*>& players, const std::vector<std::string>& files)
{
    envelope.to = choices.useBcc ? envelope.from : recipients;
    envelope.bcc = choices.useBcc ? recipients : std::string();
    for (;;) {
        const Outcome outcome = sendMessage(envelope, files);
        MailRetryChoice answer = MailRetryChoice::Skip;
        if (outcome == Outcome::Failed) {
            logWeb("Send mail error");
            answer = frontEnd.askRetry(envelope);
        } else {
            noteLeftOutByServer(players);
            if (outcome == Outcome::MayHaveBeenDelivered)
                logWeb("Send mail unconfirmed");
        }
        logWeb("Send mail end");
        // A message the server may hold is never sent again: it counts as
        // gone.
        if (outcome != Outcome::Failed || answer == MailRetryChoice::Skip)
            return true;
        if (answer != MailRetryChoice::Retry)
            return false;
    }
}

MailSession::Sending MailSession::sendChunks(const Addresses& a, const std::vector<std::string>& files)
{
    MailEnvelope envelope;
    envelope.subject = choices.subject;
    envelope.from = listEntry(a.sender);
    envelope.cc = a.cc;
    std::string recipients;
    // Typed addresses and the organisation's go in one message.
    if (!a.typed.empty()) {
        appendEntries(recipients, a.typed);
        return sendChunk(envelope, recipients, {}, files) ? Sending::Done : Sending::Cancelled;
    }
    const size_t size = size_t(std::max(theSettings->emailChunkSize, 0));
    Walk walk;
    std::vector<const Player*> chunk;
    for (bool first = true;; first = false) {
        chunk.clear();
        nextPlayers(walk, size, chunk);
        if (chunk.empty())
            return first ? Sending::Nobody : Sending::Done;
        recipients.clear();
        for (const Player* pl : chunk)
            appendEntries(recipients, mailboxesOf(*pl));
        if (!sendChunk(envelope, recipients, chunk, files))
            return Sending::Cancelled;
    }
}

bool MailSession::send(const std::vector<std::string>& files)
{
    leftOut.clear();
    Addresses a;
    if (!readAddresses(a))
        return false;
    const Sending sending = sendChunks(a, files);
    if (sending == Sending::Cancelled)
        return false;
    if (sending == Sending::Nobody)
        frontEnd.showNoRecipients();
    if (!leftOut.empty())
        frontEnd.showLeftOut(leftOut);
    return sending == Sending::Done;
}
