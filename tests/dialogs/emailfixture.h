#pragma once

// The mail dialog's fixture: a competition whose players have addresses, the
// settings pointed at the plain SMTP listener of the test server
// (tests/libraries/smtppeer.h) and the real mail library of the runnable
// tree's LIB folder, bound for the test.

#include "competition/compgroup.h"
#include "dialogs/emailform.h"
#include "foundation/logfile.h"
#include "foundation/settings.h"
#include "platform/transferlibs.h"
#include "records/player.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"
#include "tests/libraries/smtppeer.h"

#include <functional>
#include <memory>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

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

struct EmailFixture : SmtpPeerFirst, CompetitionTest
{
    static constexpr const char* sender = "arbiter@club.example";

    Competition c;
    std::unique_ptr<TransferLibs> libs;
    EmailForm form;
    int before = 0; // the messages the server held when the test began

    explicit EmailFixture(const std::string& libDir = OVRANDO_LIB_DIR)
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
    // The dialog shown for c and closed with OK after `choose` set it up.
    bool prepare(const std::function<void(EmailForm&)>& choose = {}, bool chooseType = true)
    {
        form.runDialog = [this, choose] {
            form.onShow();
            if (choose)
                choose(form);
            form.handleButton(DialogButton::Ok);
        };
        return form.showEmailForm(c, "Standings", chooseType) == ModalResult::Ok;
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
