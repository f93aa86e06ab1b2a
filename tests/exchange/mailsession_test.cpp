// The mail session: its address lists, who gets mail, the chunks with their
// copies, the body and attachments, and the retries, sent through the real
// mail library to the test SMTP server and checked on the envelopes and
// messages it received.

#include "foundation/settings.h"
#include "foundation/textbasics.h"
#include "tests/exchange/mailfixture.h"
#include "tests/libraries/mailnames.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace mailsession_test {

using R = MailRecipients;
using Strings = std::vector<std::string>;

using MailSessionTest = MailFixture;

// The addresses of one chunk of the envelope, without the sender.
Strings playersOf(const ReceivedMail& m)
{
    Strings out;
    for (const std::string& r : m.recipients)
        if (r != MailFixture::sender)
            out.push_back(r);
    return out;
}

// The choices m with the text files copied into the body after the remark,
// to one typed address.
MailChoices textsInBody(MailChoices m, const std::string& remark)
{
    m.recipients = R::Custom;
    m.customAddresses = "a@x.example";
    m.useAttachments = false;
    m.textFilesInBody = true;
    m.remarks = { remark };
    return m;
}

// Mails everyone (standings()) in "To" and then hidden in "BCC": each time
// one message to `addresses` only, its "To" naming the players `named` (or
// the sender alone), its headers read back without a defect; `check` looks
// at the message and at what the user was told.
void mailEveryoneInToAndInBcc(MailFixture& f, const Strings& addresses, const Strings& named,
    const std::function<void(const ReceivedMail&)>& check)
{
    for (bool bcc : { false, true }) {
        SCOPED_TRACE(bcc ? "in BCC" : "in To");
        f.before = f.peer.count();
        f.user.said.clear();
        MailChoices m = f.standings();
        m.useBcc = bcc;
        EXPECT_TRUE(f.send(m, {}));
        ASSERT_EQ(f.received(), 1);
        const ReceivedMail got = f.mail(1);
        EXPECT_EQ(playersOf(got), addresses);
        EXPECT_EQ(got.addressesOf("To"), bcc ? Strings { std::string("|") + MailFixture::sender } : named);
        EXPECT_TRUE(got.defects.empty()) << got.defects.front();
        check(got);
    }
}

TEST(MailAddressListTest, EntriesAreSplitTrimmedAndNamed)
{
    struct Case
    {
        const char* list;
        const char* name;
        const char* mail;
        const char* expected;
    };
    const Case cases[] = {
        { "", "Ann Lee", "ann@home.example;ann@work.example",
            "Ann Lee <ann@home.example>, Ann Lee <ann@work.example>" },
        { "", "  Ann Lee ", " ann@home.example , ", "Ann Lee <ann@home.example>" },
        { "", "", "a@x.example,b@x.example", "a@x.example, b@x.example" },
        { "first@x.example", "Bo", "bo@x.example", "first@x.example, Bo <bo@x.example>" },
        { "first@x.example", "Bo", " ; , ", "first@x.example" },
        // A name that holds more than a name may hold bare is quoted.
        { "", "Smith, John", "p@x.example", "\"Smith, John\" <p@x.example>" },
        { "", "Lee <Jr>", "p@x.example", "\"Lee <Jr>\" <p@x.example>" },
        { "", "a \"q\" \\b", "p@x.example", "\"a \\\"q\\\" \\\\b\" <p@x.example>" },
        { "", "J\xc3\xb6rg O'Neil-Smith", "p@x.example", "J\xc3\xb6rg O'Neil-Smith <p@x.example>" },
        // Typed entries keep their names unless a name is given.
        { "", "", "\"M\xc3\xbcller, Hans\" <h@example.org>; b@x.example",
            "\"M\xc3\xbcller, Hans\" <h@example.org>, b@x.example" },
        { "", "Ann", "Hans <h@x.example>", "Ann <h@x.example>" },
        // A comment is a name, never an address, and separates nothing.
        { "", "", "arbiter@club.example (M\xc3\xbcller, Hans)", "\"M\xc3\xbcller, Hans\" <arbiter@club.example>" },
        { "", "", "(club; office) a@x.example, <b@x.example> (home)",
            "\"club; office\" <a@x.example>, home <b@x.example>" },
        { "", "", "Ann <ann@x.example> (home)", "Ann <ann@x.example>" },
        // A quoted name may hold what would make a bare one an address.
        { "", "", "\"a@x.example\" <b@x.example>", "\"a@x.example\" <b@x.example>" },
        { "", "", "\"Club: [Office]\" <b@x.example>", "\"Club: [Office]\" <b@x.example>" },
        // What the mail format takes: a quoted local part, an address
        // literal, letters outside ASCII (the library finds out whether the
        // server takes them).
        { "", "", "\"a b\"@x.example; x@[127.0.0.1], y@[IPv6:2001:db8::1]",
            "\"a b\"@x.example, x@[127.0.0.1], y@[IPv6:2001:db8::1]" },
        { "", "",
            "j\xc3\xb6rg@b\xc3\xbc"
            "cher.example",
            "j\xc3\xb6rg@b\xc3\xbc"
            "cher.example" },
    };
    for (const Case& k : cases) {
        std::string list = k.list;
        std::string notAnAddress;
        EXPECT_TRUE(MailSession::addAddressToList(k.name, k.mail, list, notAnAddress)) << notAnAddress;
        EXPECT_EQ(list, k.expected) << k.name << " / " << k.mail;
    }
}

// An address text with an entry that is no address adds nothing and names
// the first such entry as it stands, so that the user can correct it.
TEST(MailAddressListTest, AnEntryThatIsNoAddressIsNamed)
{
    const std::string longLocal(65, 'a');
    std::string longDomain;
    for (int i = 0; i < 5; ++i)
        longDomain += std::string(60, 'x') + ".";
    longDomain += "example";
    const std::pair<std::string, std::string> cases[] = {
        { "Eve <eve@example.org> trailing", "Eve <eve@example.org> trailing" },
        { "<x@example.org", "<x@example.org" },
        { "x@example.org>", "x@example.org>" },
        { "M\xc3\xbcller, Hans <h@example.org>", "M\xc3\xbcller" },
        { "a@x.example; Lee", "Lee" },
        { "arbiter@club.example (M\xc3\xbcller, Hans", "arbiter@club.example (M\xc3\xbcller" },
        { "x> Ann <ann@example.org>", "x> Ann <ann@example.org>" },
        { "Lee <Jr> <x@example.org>", "Lee <Jr> <x@example.org>" },
        { "Ann <ann@x.example> <bo@x.example>", "Ann <ann@x.example> <bo@x.example>" },
        { "Ann <>", "Ann <>" },
        // An address, a route or a line break before the "<": no name.
        { "a@example.org <b@example.org>", "a@example.org <b@example.org>" },
        { "p1@club.example\nRCPT TO:<evil@example.net>", "p1@club.example\nRCPT TO:<evil@example.net>" },
        { "p1@club.example\r\n<evil@example.net>", "p1@club.example\r\n<evil@example.net>" },
        { "Ann\nLee <b@example.org>", "Ann\nLee <b@example.org>" },
        { "\"Ann\nLee\" <b@example.org>", "\"Ann\nLee\" <b@example.org>" },
        { "Club: Office <b@example.org>", "Club: Office <b@example.org>" },
        { "[127.0.0.1] <b@example.org>", "[127.0.0.1] <b@example.org>" },
        { "Ann (home) a@example.org <b@example.org>", "Ann (home) a@example.org <b@example.org>" },
        { "ann@", "ann@" },
        { "@x.example", "@x.example" },
        { "ann lee@x.example", "ann lee@x.example" },
        { "a..b@x.example", "a..b@x.example" },
        { ".a@x.example", ".a@x.example" },
        { "a@b@x.example", "a@b@x.example" },
        { "a@x..example", "a@x..example" },
        { "a@-x.example", "a@-x.example" },
        { "a@x.example.", "a@x.example." },
        { "a@x_y.example", "a@x_y.example" },
        { "a@[\"b,<\"]", "a@[\"b,<\"]" },
        { "a(b)@x.example", "a(b)@x.example" },
        { "\"a\"b@x.example", "\"a\"b@x.example" },
        { "\"a>b\"@x.example", "\"a>b\"@x.example" },
        { "a\x01@x.example", "a\x01@x.example" },
        { "\xff@x.example", "\xff@x.example" },
        { "a@x.\xc2\x85.example", "a@x.\xc2\x85.example" },
        { longLocal + "@x.example", longLocal + "@x.example" },
        { "a@" + longDomain, "a@" + longDomain },
        { "a@" + std::string(64, 'x') + ".example", "a@" + std::string(64, 'x') + ".example" },
    };
    for (const auto& [mail, named] : cases) {
        std::string list = "first@x.example";
        std::string notAnAddress;
        EXPECT_FALSE(MailSession::addAddressToList("", "ok@x.example, " + mail, list, notAnAddress)) << mail;
        EXPECT_EQ(notAnAddress, named) << mail;
        EXPECT_EQ(list, "first@x.example") << mail;
    }
}

TEST_F(MailSessionTest, ChunksOfTenGoOutAsThreeMessages)
{
    for (int n = 1; n <= 23; ++n)
        addPlayer(group(), n);
    settings.emailChunkSize = 10;
    for (bool bcc : { false, true }) {
        before = peer.count();
        MailChoices m = standings();
        m.recipients = R::Competition;
        m.useBcc = bcc;
        EXPECT_TRUE(send(m, {}));
        ASSERT_EQ(received(), 3) << "bcc " << bcc;
        const size_t sizes[] = { 10, 10, 3 };
        int first = 1;
        for (int k = 1; k <= 3; ++k) {
            const ReceivedMail got = mail(k);
            ASSERT_EQ(playersOf(got).size(), sizes[k - 1]);
            EXPECT_EQ(playersOf(got).front(), "p" + std::to_string(first) + "@club.example");
            first += int(sizes[k - 1]);
            if (bcc) {
                EXPECT_EQ(got.addressesOf("To"), Strings { std::string("|") + sender });
                EXPECT_TRUE(got.addressesOf("Bcc").empty()) << "hidden from the message";
            } else {
                EXPECT_EQ(got.addressesOf("To").size(), sizes[k - 1]);
                EXPECT_EQ(got.addressesOf("To").front(),
                    group().players[size_t(first - int(sizes[k - 1]) - 1)]->displayName() + "|"
                        + playersOf(got).front());
            }
            EXPECT_EQ(got.header("Subject"), Strings { "Standings" });
        }
    }
    EXPECT_TRUE(user.said.empty());
}

TEST_F(MailSessionTest, OnlyPlayersWhoWantMailGetItUnlessMailAllOrSelected)
{
    addPlayer(group(), 1);
    Player& quiet = addPlayer(group(), 2);
    quiet.postrun = false;
    Player& none = addPlayer(group(), 3);
    none.emailAddress.clear();
    c.selection.groupItem = 0;
    const auto toOf = [this](R recipients, bool mailAll) {
        before = peer.count();
        MailChoices m = standings();
        m.recipients = recipients;
        m.mailAll = mailAll;
        EXPECT_TRUE(send(m, {}));
        return received() == 1 ? playersOf(mail(1)) : Strings { "no message" };
    };
    EXPECT_EQ(toOf(R::Group, false), Strings { "p1@club.example" });
    EXPECT_EQ(toOf(R::Competition, true), (Strings { "p1@club.example", "p2@club.example" }));
    for (int item = 0; item < 3; ++item) {
        c.selection.playerItem = item;
        if (c.selectedPlayer() != &quiet)
            continue;
        EXPECT_EQ(toOf(R::Player, false), Strings { "p2@club.example" });
    }
}

TEST_F(MailSessionTest, CopiesGoToTheSenderAndTheOrganisation)
{
    addPlayer(group(), 1);
    c.organisationEMail = "org@club.example";
    MailChoices m = standings();
    m.ccSender = true;
    m.ccOrganisation = true;
    EXPECT_TRUE(send(m, {}));
    ASSERT_EQ(received(), 1);
    const ReceivedMail got = mail(1);
    EXPECT_EQ(got.addressesOf("Cc"), (Strings { std::string("|") + sender, "|org@club.example" }));
    EXPECT_EQ(got.addressesOf("From"), Strings { std::string("|") + sender });
    EXPECT_EQ(got.mailFrom, sender);
}

// Names come from imports and registration forms: whatever a player's name
// holds, the mail goes to the players' own addresses only, in one message to
// all of them (in "To" or hidden in "BCC"), and the headers read back without
// a defect, each name as it is.
TEST_F(MailSessionTest, HostileNamesNeverChangeTheRecipients)
{
    Strings addresses;
    Strings named;
    int n = 0;
    for (const std::string& name : hostileDisplayNames()) {
        Player& p = addPlayer(group(), ++n);
        p.famName = name;
        p.firstName.clear();
        addresses.push_back(p.emailAddress);
        named.push_back(p.displayName() + "|" + p.emailAddress);
    }
    // A line break from an import is shown as a blank.
    Player& broken = addPlayer(group(), ++n);
    broken.famName = "Lee\r\nBcc: x@example.org";
    broken.firstName = "Ann";
    addresses.push_back(broken.emailAddress);
    named.push_back(controlsAsBlanks(broken.displayName()) + "|" + broken.emailAddress);
    mailEveryoneInToAndInBcc(
        *this, addresses, named, [this](const ReceivedMail&) { EXPECT_TRUE(user.said.empty()) << user.said.front(); });
}

// The sender setting in the usual form "name <address>", or with the name as
// a comment after the address, has one address, whatever its name holds;
// typed addresses in the usual form, separated by commas or semicolons, go to
// their addresses only, their names (a comment's included) kept.
TEST_F(MailSessionTest, TheSenderAndTypedAddressesGoToTheirAddressesOnly)
{
    const std::string hans = "M\xc3\xbcller, Hans";
    addPlayer(group(), 1);
    MailChoices m = standings();
    for (const std::string& sender : { hans + " <arbiter@example.org>", "arbiter@example.org (" + hans + ")" }) {
        SCOPED_TRACE(sender);
        settings.smtpSender = sender;
        before = peer.count();
        m.ccSender = true;
        EXPECT_TRUE(send(m, {}));
        ASSERT_EQ(received(), 1);
        const ReceivedMail got = mail(1);
        EXPECT_EQ(got.mailFrom, "arbiter@example.org");
        EXPECT_EQ(got.recipients, (Strings { "p1@club.example", "arbiter@example.org" }));
        EXPECT_EQ(got.addressesOf("From"), Strings { hans + "|arbiter@example.org" });
        EXPECT_EQ(got.addressesOf("Cc"), Strings { hans + "|arbiter@example.org" });
        EXPECT_TRUE(got.defects.empty()) << got.defects.front();
    }

    before = peer.count();
    m.ccSender = false;
    m.recipients = R::Custom;
    m.customAddresses = "\"" + hans
        + "\" <h@example.org>; b@x.example,\"Lee; Ann, <x@example.org>\" <ann@x.example> ;"
          " , \"Doe \\\"Jr\\\"\" <doe@x.example>, (Office; Board) board@x.example";
    EXPECT_TRUE(send(m, {}));
    ASSERT_EQ(received(), 1);
    ReceivedMail got = mail(1);
    EXPECT_EQ(got.recipients,
        (Strings { "h@example.org", "b@x.example", "ann@x.example", "doe@x.example", "board@x.example" }));
    EXPECT_EQ(got.addressesOf("To"),
        (Strings { hans + "|h@example.org", "|b@x.example", "Lee; Ann, <x@example.org>|ann@x.example",
            "Doe \"Jr\"|doe@x.example", "Office; Board|board@x.example" }));
    EXPECT_TRUE(got.defects.empty()) << got.defects.front();

    // The organisation's address is the sender's when it has none.
    before = peer.count();
    m.recipients = R::Organisation;
    EXPECT_TRUE(send(m, {}));
    ASSERT_EQ(received(), 1);
    EXPECT_EQ(mail(1).recipients, Strings { "arbiter@example.org" });
    EXPECT_TRUE(user.said.empty()) << user.said.front();
}

// A player's field that is no address leaves that player out, named with
// his field: everyone else gets the mail, in one message (in "To" or hidden
// in "BCC"), and nothing of the faulty fields reaches the envelope or a
// header, which read back without a defect.
TEST_F(MailSessionTest, PlayersWhoseFieldIsNoAddressAreLeftOutAndNamed)
{
    const Strings faulty = {
        "Eve <eve@bad.example> trailing",
        "<x@bad.example",
        "M\xc3\xbcller, Hans <h@bad.example>",
        "ann@bad.example; Lee",
        "x> Ann <ann@bad.example>",
        "ann lee@bad.example",
        "a..b@bad.example",
        "(home ann@bad.example",
        "a@bad.example <b@bad.example>",
        "p1@bad.example\nRCPT TO:<evil@bad.example>",
    };
    Strings addresses;
    Strings named;
    std::string leftOut = "left out: ";
    int n = 0;
    for (const std::string& field : faulty) {
        for (int k = 0; k < 2; ++k) {
            Player& p = addPlayer(group(), ++n);
            addresses.push_back(p.emailAddress);
            named.push_back(p.displayName() + "|" + p.emailAddress);
        }
        Player& p = addPlayer(group(), ++n, field);
        leftOut += (n > 3 ? " / " : "") + p.displayName() + " (" + field + "): -";
    }
    // A comment after the address is no fault.
    ++n;
    Player& commented = addPlayer(group(), n, "p" + std::to_string(n) + "@club.example (home)");
    addresses.push_back("p" + std::to_string(n) + "@club.example");
    named.push_back(commented.displayName() + "|" + addresses.back());
    mailEveryoneInToAndInBcc(*this, addresses, named, [this, &leftOut](const ReceivedMail& got) {
        EXPECT_EQ(got.raw.find("bad.example"), std::string::npos);
        EXPECT_EQ(user.said, Strings { leftOut });
    });

    // Nobody left with an address: "no recipients", and who was left out.
    before = peer.count();
    user.said.clear();
    c.selection.groupItem = 0;
    for (int item = 0; item < n; ++item) {
        c.selection.playerItem = item;
        if (c.selectedPlayer()->emailAddress == faulty[0])
            break;
    }
    MailChoices m = standings();
    m.recipients = R::Player;
    EXPECT_FALSE(send(m, {}));
    EXPECT_EQ(received(), 0);
    EXPECT_EQ(user.said,
        (Strings { "no recipients", "left out: " + c.selectedPlayer()->displayName() + " (" + faulty[0] + "): -" }));
}

// Addresses the user typed or set (the typed list, the sender setting, the
// organisation's address) are his to correct: one that holds what is no
// address stops the mailing before anything is sent, naming the entry.
TEST_F(MailSessionTest, ATypedListSenderOrOrganisationThatIsNoAddressIsRefused)
{
    addPlayer(group(), 1);
    struct Case
    {
        R recipients;
        std::string typed;
        std::string sender;
        std::string organisation;
        bool ccOrganisation;
        std::string told;
    };
    const std::string hans = "M\xc3\xbcller, Hans <h@example.org>";
    const Case cases[] = {
        { R::Custom, "a@x.example, " + hans, sender, "", false, "not an address in typed: M\xc3\xbcller" },
        { R::Custom, "Eve <eve@example.org> trailing", sender, "", false,
            "not an address in typed: Eve <eve@example.org> trailing" },
        { R::Competition, "", "arbiter@club.example (M\xc3\xbcller, Hans", "", false,
            "not an address in sender: arbiter@club.example (M\xc3\xbcller, Hans" },
        { R::Custom, "a@x.example", "Arbiter <arbiter@club.example", "", false,
            "not an address in sender: Arbiter <arbiter@club.example" },
        { R::Organisation, "", sender, "org@club.example; Office", false, "not an address in organisation: Office" },
        { R::Competition, "", sender, "Office, org@club.example", true, "not an address in organisation: Office" },
        { R::Custom, "c@x.example; a@example.org <b@example.org>", sender, "", false,
            "not an address in typed: a@example.org <b@example.org>" },
        { R::Custom, "p1@club.example\nRCPT TO:<evil@example.net>", sender, "", false,
            "not an address in typed: p1@club.example\nRCPT TO:<evil@example.net>" },
        { R::Competition, "", "a@example.org <arbiter@club.example>", "", false,
            "not an address in sender: a@example.org <arbiter@club.example>" },
        { R::Organisation, "", sender, "org@club.example\nRCPT TO:<evil@example.net>", false,
            "not an address in organisation: org@club.example\nRCPT TO:<evil@example.net>" },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.told);
        const size_t mark = peer.commands().size();
        before = peer.count();
        user.said.clear();
        settings.smtpSender = k.sender;
        c.organisationEMail = k.organisation;
        MailChoices m = standings();
        m.recipients = k.recipients;
        m.customAddresses = k.typed;
        m.ccOrganisation = k.ccOrganisation;
        EXPECT_FALSE(send(m, {}));
        EXPECT_EQ(user.said, Strings { k.told });
        EXPECT_EQ(received(), 0);
        EXPECT_EQ(peer.commands().substr(mark).find("connection"), std::string::npos);
    }
}

// An address is sent as the server can take it: a domain outside ASCII in
// its ASCII form; a local part outside ASCII only to a server that offers
// SMTPUTF8. A server that does not offer it never gets such an address: that
// player is left out with the reason, and the others get the mail.
TEST_F(MailSessionTest, AnAddressTheServerCannotTakeIsLeftOutWithTheReason)
{
    addPlayer(group(), 1);
    Player& joerg = addPlayer(group(), 2, "j\xc3\xb6rg@club.example");
    addPlayer(group(), 3,
        "ann@b\xc3\xbc"
        "cher.example");
    const Strings all = { "p1@club.example", "j\xc3\xb6rg@club.example", "ann@xn--bcher-kva.example" };
    for (const char* listener : { "plain", "utf8" }) {
        SCOPED_TRACE(listener);
        settings.smtpPort = peer.port(listener);
        before = peer.count();
        const size_t mark = peer.commands().size();
        user.said.clear();
        EXPECT_TRUE(send(standings(), {}));
        ASSERT_EQ(received(), 1);
        const ReceivedMail got = mail(1);
        if (listener == std::string("plain")) {
            EXPECT_EQ(got.recipients, (Strings { all[0], all[2] }));
            EXPECT_EQ(user.said,
                Strings { "left out: " + joerg.displayName() + " (" + joerg.emailAddress
                    + "): it is not ASCII, and the server does not take such addresses (no SMTPUTF8)" });
            // The server's log writes a command's bytes outside ASCII escaped.
            EXPECT_EQ(peer.commands().substr(mark).find("j\\xc3\\xb6rg"), std::string::npos);
            EXPECT_TRUE(got.defects.empty()) << got.defects.front();
        } else {
            EXPECT_EQ(got.recipients, all);
            EXPECT_TRUE(got.smtpUtf8);
            EXPECT_EQ(got.addressesOf("To").size(), 3u);
            EXPECT_TRUE(user.said.empty()) << user.said.front();
        }
    }
}

TEST_F(MailSessionTest, TypedAddressesGoOutInOneMessageWhateverTheChunkSize)
{
    settings.emailChunkSize = 1;
    MailChoices m = standings();
    m.recipients = R::Custom;
    m.customAddresses = "a@x.example; b@x.example";
    EXPECT_TRUE(send(m, {}));
    ASSERT_EQ(received(), 1);
    EXPECT_EQ(mail(1).recipients, (Strings { "a@x.example", "b@x.example" }));
}

TEST_F(MailSessionTest, TextFilesGoIntoTheBodyAndTheWorkbookIsAttached)
{
    writeBytes(path("report.txt"), "Round 1\r\nAll played");
    writeBytes(path("games.pgn"), "[Event \"Club Open\"]");
    writeBytes(path("book.xlsx"), "PK-not-really");
    MailChoices m = textsInBody(standings(), " See below ");
    EXPECT_TRUE(send(m, { path("report.txt"), path("games.pgn"), path("book.xlsx") }));
    ASSERT_EQ(received(), 1);
    const ReceivedMail got = mail(1);
    EXPECT_EQ(got.body,
        (Strings { "See below", "-=-=-= report.txt =-=-=-", "Round 1", "All played", "", "-=-=-= games.pgn =-=-=-",
            "[Event \"Club Open\"]" }));
    ASSERT_EQ(got.attachmentNames, Strings { "book.xlsx" });

    // With attachments on and no remarks the body is one blank.
    before = peer.count();
    m.useAttachments = true;
    m.textFilesInBody = false;
    m.remarks.clear();
    EXPECT_TRUE(send(m, { path("report.txt") }));
    ASSERT_EQ(received(), 1);
    EXPECT_EQ(mail(1).body, Strings { " " });
    EXPECT_EQ(mail(1).attachmentNames, Strings { "report.txt" });
}

// With the text files copied into the body, a file whose name holds a comma
// is found whole, also beside a file named like its first part; a listed
// file that has gone by sending time fails the mail, and the user reads
// which.
TEST_F(MailSessionTest, TextFilesInTheBodyAreFoundWholeOrTheMailFails)
{
    writeBytes(path("Tabelle, Runde 9.csv"), "1;Ann;2");
    writeBytes(path("Tabelle"), "the wrong file");
    writeBytes(path("book.xlsx"), "PK-not-really");
    MailChoices m = textsInBody(standings(), "Tables");
    EXPECT_TRUE(send(m, { path("Tabelle, Runde 9.csv"), path("book.xlsx") }));
    ASSERT_EQ(received(), 1);
    EXPECT_EQ(mail(1).body, (Strings { "Tables", "-=-=-= Tabelle, Runde 9.csv =-=-=-", "1;Ann;2" }));
    EXPECT_EQ(mail(1).attachmentNames, Strings { "book.xlsx" });

    // Unanswered, the question cancels.
    before = peer.count();
    EXPECT_FALSE(send(m, { path("Tabelle, Runde 9.csv"), path("gone.txt") }));
    EXPECT_EQ(received(), 0);
    ASSERT_EQ(user.said.size(), 2u);
    EXPECT_NE(user.said[0].find(path("gone.txt")), std::string::npos) << user.said[0];
    EXPECT_EQ(user.said[0].rfind("failure: ", 0), 0u) << user.said[0];
}

// An attachment whose name holds a comma arrives; one that is missing
// stops the mail, and the user reads which.
TEST_F(MailSessionTest, EveryAttachmentArrivesOrTheMailIsNotSent)
{
    writeBytes(path("Tabelle, Runde 9.csv"), "1;Ann;2");
    MailChoices m = standings();
    m.recipients = R::Custom;
    m.customAddresses = "a@x.example";
    EXPECT_TRUE(send(m, { path("Tabelle, Runde 9.csv") }));
    ASSERT_EQ(received(), 1);
    EXPECT_EQ(mail(1).attachmentNames, Strings { "Tabelle, Runde 9.csv" });

    // Unanswered, the question cancels.
    before = peer.count();
    EXPECT_FALSE(send(m, { path("Tabelle, Runde 9.csv"), path("gone.pdf") }));
    EXPECT_EQ(received(), 0);
    ASSERT_EQ(user.said.size(), 2u);
    EXPECT_NE(user.said[0].find("Cannot attach " + path("gone.pdf")), std::string::npos) << user.said[0];
}

// A name holding a comma (beside a file named like the part before it),
// quotes, a semicolon and letters outside ASCII reaches the library whole,
// attached or copied into the body; one that has gone is named whole when
// the mail fails.
TEST_F(MailSessionTest, HostileFileNamesReachTheLibraryWhole)
{
    const std::string table = "Tabelle, \"Runde 9\"; Z\xc3\xbcrich \xc3\x84rger.csv";
    const std::string book = "\xc3\x84rger; \"B\", Tabelle.xlsx";
    writeBytes(path(table), "1;Ann;2");
    writeBytes(path("Tabelle"), "the wrong file");
    writeBytes(path(book), "PK-not-really");
    MailChoices m = standings();
    m.recipients = R::Custom;
    m.customAddresses = "a@x.example";
    EXPECT_TRUE(send(m, { path(table), path(book) }));
    ASSERT_EQ(received(), 1);
    EXPECT_EQ(mail(1).attachmentNames, (Strings { table, book }));
    EXPECT_EQ(mail(1).attachments[0], table + "|application/octet-stream|" + hexOf("1;Ann;2"));

    before = peer.count();
    EXPECT_TRUE(send(textsInBody(standings(), "Tables"), { path(table), path(book) }));
    ASSERT_EQ(received(), 1);
    EXPECT_EQ(mail(1).body, (Strings { "Tables", "-=-=-= " + table + " =-=-=-", "1;Ann;2" }));
    EXPECT_EQ(mail(1).attachmentNames, Strings { book });

    const std::string gone = path("Gone, \"Runde 9\"; \xc3\x84rger.pdf");
    for (const MailChoices& choices : { m, textsInBody(standings(), "Tables") }) {
        before = peer.count();
        user.said.clear();
        EXPECT_FALSE(send(choices, { path(table), gone }));
        EXPECT_EQ(received(), 0);
        ASSERT_FALSE(user.said.empty());
        EXPECT_EQ(user.said[0], "failure: Cannot attach " + gone + ": no such file.");
    }
}

// A list the library would read as other files is not sent, and the user
// reads which name: one that runs on into the next name to name a file of
// its own, whole or up to a comma of that name, and one the library would
// trim.
TEST_F(MailSessionTest, NamesTheLibraryWouldTakeForOtherFilesAreNotSent)
{
    for (const char* name : { "a.txt", "b.txt", "x.pdf", "Tabelle, Runde 9.csv", "report.txt", "report.txt " })
        writeBytes(path(name), name);
    writeBytes(path("a.txt") + "," + path("b.txt"), "the run of both");
    writeBytes(path("x.pdf") + "," + path("Tabelle"), "the run into the next");
    struct Case
    {
        Strings files;
        std::string named;
    } const cases[] = {
        { { path("a.txt"), path("b.txt") }, path("a.txt") },
        { { path("x.pdf"), path("Tabelle, Runde 9.csv") }, path("x.pdf") },
        { { path("b.txt"), path("report.txt ") }, path("report.txt ") },
    };
    MailChoices m = standings();
    m.recipients = R::Custom;
    m.customAddresses = "a@x.example";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        before = peer.count();
        user.said.clear();
        EXPECT_FALSE(send(m, c.files));
        EXPECT_EQ(received(), 0);
        ASSERT_FALSE(user.said.empty());
        EXPECT_EQ(
            user.said[0], "failure: Cannot attach " + c.named + ": the mail library would take another file for it.");
    }
    // Apart, each arrives whole.
    before = peer.count();
    EXPECT_TRUE(send(m, { path("b.txt"), path("a.txt"), path("Tabelle, Runde 9.csv"), path("x.pdf") }));
    ASSERT_EQ(received(), 1);
    EXPECT_EQ(mail(1).attachmentNames, (Strings { "b.txt", "a.txt", "Tabelle, Runde 9.csv", "x.pdf" }));
}

TEST_F(MailSessionTest, NoRecipientsSendsNothing)
{
    Player& p = addPlayer(group(), 1);
    p.postrun = false;
    c.selection.groupItem = 0;
    MailChoices m = standings();
    m.recipients = R::Group;
    m.mailAll = false;
    EXPECT_FALSE(send(m, {}));
    EXPECT_EQ(user.said, Strings { "no recipients" });
    EXPECT_EQ(received(), 0);
}

TEST_F(MailSessionTest, AFailedMessageIsRetriedSkippedOrCancelled)
{
    settings.smtpAuthenticate = true;
    MailChoices m = standings();
    m.recipients = R::Custom;
    m.customAddresses = "a@x.example";
    m.password = "never-logged-9";
    settings.smtpPort = closedPort();
    // Unanswered: the library's reason, then the question, which cancels.
    EXPECT_FALSE(send(m, {}));
    ASSERT_EQ(user.said.size(), 2u);
    EXPECT_EQ(user.said[0].rfind("failure: ", 0), 0u) << "the library's reason comes first";
    EXPECT_GT(user.said[0].size(), std::string("failure: ").size());
    EXPECT_EQ(user.said[1], "retry? Standings|arbiter@club.example|a@x.example||");

    // Retry sends again; Skip counts the message as gone.
    user.said.clear();
    user.answers = { MailRetryChoice::Retry, MailRetryChoice::Skip };
    EXPECT_TRUE(send(m, {}));
    EXPECT_TRUE(user.answers.empty());
    EXPECT_EQ(user.said.size(), 4u);
    const std::string log = logText();
    size_t starts = 0;
    for (size_t at = log.find("Send mail start"); at != std::string::npos; at = log.find("Send mail start", at + 1))
        ++starts;
    EXPECT_EQ(starts, 3u);
    EXPECT_NE(log.find("Send mail error"), std::string::npos);
    EXPECT_EQ(log.find("never-logged-9"), std::string::npos);
    EXPECT_EQ(received(), 0);
}

// A server that took the whole message but closed the connection without
// confirming it may have stored it: the message is not sent again (nor is
// the user asked to), and the mailing goes on with the next chunk.
TEST_F(MailSessionTest, AMessageThatMayHaveBeenDeliveredIsNotSentAgain)
{
    settings.smtpPort = peer.port("dropend");
    settings.emailChunkSize = 1;
    addPlayer(group(), 1);
    addPlayer(group(), 2);
    user.answers = { MailRetryChoice::Retry, MailRetryChoice::Retry };
    EXPECT_TRUE(send(standings(), {}));
    ASSERT_EQ(received(), 2);
    EXPECT_EQ(mail(1).recipients, Strings { "p1@club.example" });
    EXPECT_EQ(mail(2).recipients, Strings { "p2@club.example" });
    ASSERT_EQ(user.said.size(), 2u);
    for (int k = 1; k <= 2; ++k) {
        const std::string& told = user.said[size_t(k - 1)];
        EXPECT_EQ(
            told.rfind("may have been delivered: Standings|arbiter@club.example|"
                    + group().players[size_t(k - 1)]->displayName() + " <p" + std::to_string(k) + "@club.example>||",
                0),
            0u)
            << told;
        EXPECT_NE(told.find("the message may have been delivered"), std::string::npos) << told;
    }
    EXPECT_EQ(user.answers.size(), 2u) << "never asked to send again";
    EXPECT_NE(logText().find("Send mail unconfirmed"), std::string::npos);
}

struct MissingLibraryTest : MailFixture
{
    MissingLibraryTest()
        : MailFixture(std::filesystem::temp_directory_path().string() + "/no-such-lib-folder")
    {
    }
};

TEST_F(MissingLibraryTest, EachAttemptSaysTheLibraryIsMissing)
{
    MailChoices m = standings();
    m.recipients = R::Organisation;
    user.answers = { MailRetryChoice::Retry, MailRetryChoice::Cancel };
    EXPECT_FALSE(send(m, {}));
    EXPECT_TRUE(user.answers.empty());
    EXPECT_EQ(user.said,
        (Strings { "failure: Postrun not availabe", "retry? Standings|arbiter@club.example|arbiter@club.example||",
            "failure: Postrun not availabe", "retry? Standings|arbiter@club.example|arbiter@club.example||" }));
    EXPECT_EQ(received(), 0);
}

} // namespace mailsession_test
