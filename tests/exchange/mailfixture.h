#pragma once

// The mail session's fixture: a competition whose players have addresses, the
// settings pointed at the plain SMTP listener of the test server
// (tests/libraries/smtppeer.h), the real mail library of the runnable tree's
// LIB folder, bound for the test, and a user who answers from a script.

#include "competition/compgroup.h"
#include "exchange/mailsession.h"
#include "foundation/logfile.h"
#include "foundation/settings.h"
#include "platform/transferlibs.h"
#include "records/player.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"
#include "tests/libraries/smtppeer.h"
#include "tests/platform/keeptransferdependencies.h"

#include <deque>
#include <memory>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

// Settings s send plain mail from `sender` to the plain listener of the
// test server, without a login and without copies.
inline void mailThroughTestServer(Settings& s, const SmtpPeer& peer, const std::string& sender)
{
    s.smtpServer = "127.0.0.1";
    s.smtpPort = peer.port("plain");
    s.smtpSender = sender;
    s.smtpConnectionType = 0;
    s.smtpAuthenticate = false;
    s.ccfrom = false;
    s.ccorg = false;
    s.usebcc = false;
}

// Started before the fixture pins the environment.
struct SmtpPeerFirst
{
    const SmtpPeer& peer = smtpPeer();
};

// The user of a mail session: what it was told, in order ("failure: " and
// the reason, "no recipients", "retry? " or "may have been delivered: " and
// the message's subject, from, to, cc and bcc separated by "|", the latter
// with "|" and the reason, "not an address in " the source's name ("typed",
// "sender", "organisation"), ": " and the entry, "left out: " and the
// players (or addresses) each as "name (field): reason" separated by " / ",
// the reason "-" for a field that is no address), and the answers to the
// retry question in turn; Cancel once they run out.
struct ScriptedMailUser : MailSessionFrontEnd
{
    std::vector<std::string> said;
    std::deque<MailRetryChoice> answers;

    void showFailure(const std::string& reason) override
    {
        said.push_back("failure: " + reason);
    }
    void showNoRecipients() override
    {
        said.push_back("no recipients");
    }
    void showMayHaveBeenDelivered(const MailEnvelope& e, const std::string& reason) override
    {
        said.push_back("may have been delivered: " + e.subject + "|" + e.from + "|" + e.to + "|" + e.cc + "|" + e.bcc
            + "|" + reason);
    }
    void showNotAnAddress(MailAddressSource source, const std::string& entry) override
    {
        const char* where = source == MailAddressSource::Typed ? "typed"
            : source == MailAddressSource::Sender              ? "sender"
                                                               : "organisation";
        said.push_back("not an address in " + std::string(where) + ": " + entry);
    }
    void showLeftOut(const std::vector<MailLeftOut>& leftOut) override
    {
        std::string line = "left out: ";
        for (size_t i = 0; i < leftOut.size(); ++i)
            line += (i ? " / " : "") + leftOut[i].player + " (" + leftOut[i].field
                + "): " + (leftOut[i].reason.empty() ? "-" : leftOut[i].reason);
        said.push_back(line);
    }
    MailRetryChoice askRetry(const MailEnvelope& e) override
    {
        said.push_back("retry? " + e.subject + "|" + e.from + "|" + e.to + "|" + e.cc + "|" + e.bcc);
        if (answers.empty())
            return MailRetryChoice::Cancel;
        const MailRetryChoice answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

struct MailFixture : SmtpPeerFirst, CompetitionTest
{
    static constexpr const char* sender = "arbiter@club.example";

    Competition c;
    const bool pinned = keepTransferDependenciesLoaded();
    std::unique_ptr<TransferLibs> libs;
    ScriptedMailUser user;
    int before = 0; // the messages the server held when the test began

    explicit MailFixture(const std::string& libDir = OVRANDO_LIB_DIR)
    {
        libs = std::make_unique<TransferLibs>(libDir, [](const std::string&) {});
        mailThroughTestServer(settings, peer, sender);
        settings.emailChunkSize = 0;
        settings.logConfig |= LOG_WEB;
        c.name = "Club Open";
        c.groups.front()->groupName = "Open";
        before = peer.count();
    }

    CompGroup& group(size_t i = 0)
    {
        return *c.groups[i];
    }
    // Player "P<n>" with address "p<n>@club.example", wanting mail.
    Player& addPlayer(CompGroup& g, int n, const std::string& address = {})
    {
        Player& p = generate::addPlayer(g);
        p.famName = "P" + std::to_string(n);
        p.firstName = "Mail";
        p.emailAddress = address.empty() ? "p" + std::to_string(n) + "@club.example" : address;
        p.postrun = true;
        return p;
    }
    // The choices of a mail dialog shown with the subject "Standings" and
    // closed with OK at once: everyone in the competition, files attached,
    // the copies and the SMTP login as the settings say.
    MailChoices standings() const
    {
        MailChoices m;
        m.subject = "Standings";
        m.ccSender = settings.ccfrom;
        m.ccOrganisation = settings.ccorg;
        m.useBcc = settings.usebcc;
        m.login = settings.smtpLogin;
        m.password = settings.smtpPassword;
        return m;
    }
    // One mailing of c with the choices m and the files attached.
    bool send(const MailChoices& m, const std::vector<std::string>& files)
    {
        MailSession session(&c, m, user);
        return session.send(files);
    }
    // The messages taken since the test began.
    int received() const
    {
        return peer.count() - before;
    }
    ReceivedMail mail(int n) const
    {
        return peer.message(before + n);
    }
    // A port of 127.0.0.1 on which nothing listens.
    static int closedPort()
    {
        const int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a {};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        int port = 0;
        if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0
            && getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) == 0)
            port = ntohs(a.sin_port);
        close(s);
        return port;
    }
};
