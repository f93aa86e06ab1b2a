#include "libraries/transfer.h"
#include "tests/foundation/testsupport.h"
#include "tests/libraries/mailnames.h"
#include "tests/libraries/smtppeer.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// What a test mails; every field but the server's has a sound default.
struct Letter
{
    std::string to = "ann@example.org";
    std::string cc;
    std::string bcc;
    std::string from = "Arbiter <arbiter@club.example>";
    std::string replyTo;
    std::string subject = "Standings";
    std::string body = "Round 1";
    std::string attachments;
};

Letter addressed(const std::string& to, const std::string& cc = "", const std::string& bcc = "",
    const std::string& from = "Arbiter <arbiter@club.example>", const std::string& replyTo = "")
{
    Letter l;
    l.to = to;
    l.cc = cc;
    l.bcc = bcc;
    l.from = from;
    l.replyTo = replyTo;
    return l;
}

class PostrunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(peer.port("plain"), 0) << "the SMTP server did not start";
    }

    // Mails the letter in clear, without a login, to the plain listener.
    bool mail(const Letter& l)
    {
        return postrunMessage("127.0.0.1", peer.port("plain"), 0, 0, "", "", 0, "", 0, "", "", l.subject.c_str(),
                   l.to.c_str(), l.cc.c_str(), l.bcc.c_str(), l.from.c_str(), l.replyTo.c_str(), l.body.c_str(),
                   l.attachments.c_str())
            != 0;
    }

    const SmtpPeer& peer = smtpPeer();
    TestFolder folder;
};

using Strings = std::vector<std::string>;

// The address lists, on the envelope and on the headers as Python's email
// parser reads them.
TEST_F(PostrunTest, AddressListsReachTheEnvelopeAndTheHeaders)
{
    struct Case
    {
        const char* what;
        Letter letter;
        Strings recipients; // the envelope's
        Strings to; // the To header's, "display name|address"
        Strings cc;
        std::string mailFrom;
        Strings from;
        Strings replyTo;
    };
    const Case cases[] = {
        { "a name before an address, then a bare address", addressed("Ann Lee <ann@example.org>, bo@example.org"),
            { "ann@example.org", "bo@example.org" }, { "Ann Lee|ann@example.org", "|bo@example.org" }, {},
            "arbiter@club.example", { "Arbiter|arbiter@club.example" }, {} },
        { "a comma in a name splits it: the text before it is an address of its own",
            addressed("bo@example.org, Lee, Ann <ann@example.org>"), { "bo@example.org", "Lee", "ann@example.org" },
            { "|bo@example.org", "|Lee", "Ann|ann@example.org" }, {}, "arbiter@club.example",
            { "Arbiter|arbiter@club.example" }, {} },
        { "empty entries are skipped, blanks and control characters trimmed",
            addressed(", ann@example.org,, \t,\x01 bo@example.org ,", "cy@example.org,", "", "arbiter@club.example"),
            { "ann@example.org", "bo@example.org", "cy@example.org" }, { "|ann@example.org", "|bo@example.org" },
            { "|cy@example.org" }, "arbiter@club.example", { "|arbiter@club.example" }, {} },
        { "text after '>' is dropped; a name equal to the address is not written",
            addressed("ANN@example.org <ann@example.org>", "", "", "Arbiter  <arbiter@club.example> (office)",
                "Office <office@club.example>, ann@example.org"),
            { "ann@example.org" }, { "|ann@example.org" }, {}, "arbiter@club.example",
            { "Arbiter|arbiter@club.example" }, { "Office|office@club.example", "|ann@example.org" } },
        { "names with special characters are quoted",
            addressed("Dr. Ann \"Queen\" Lee <ann@example.org>, O'Neil (club) <neil@example.org>"),
            { "ann@example.org", "neil@example.org" },
            { "Dr. Ann \"Queen\" Lee|ann@example.org", "O'Neil (club)|neil@example.org" }, {}, "arbiter@club.example",
            { "Arbiter|arbiter@club.example" }, {} },
        { "blind copies are on the envelope only",
            addressed("ann@example.org", "bo@example.org", "Secret <secret@example.org>, hidden@example.org"),
            { "ann@example.org", "bo@example.org", "secret@example.org", "hidden@example.org" }, { "|ann@example.org" },
            { "|bo@example.org" }, "arbiter@club.example", { "Arbiter|arbiter@club.example" }, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = peer.count();
        ASSERT_TRUE(mail(c.letter)) << postrunGetErrorText();
        ASSERT_EQ(peer.count(), before + 1);
        const ReceivedMail m = peer.message(before + 1);
        EXPECT_EQ(m.recipients, c.recipients);
        EXPECT_EQ(m.addressesOf("To"), c.to);
        EXPECT_EQ(m.addressesOf("Cc"), c.cc);
        EXPECT_EQ(m.mailFrom, c.mailFrom);
        EXPECT_EQ(m.addressesOf("From"), c.from);
        EXPECT_EQ(m.addressesOf("Reply-To"), c.replyTo);
        EXPECT_TRUE(m.addressesOf("Bcc").empty());
        EXPECT_EQ(m.raw.find("secret@"), std::string::npos);
        EXPECT_EQ(m.raw.find("hidden@"), std::string::npos);
        EXPECT_EQ(m.header("X-Mailer"), Strings { "Talvik Software Postrun" });
        EXPECT_EQ(m.header("Message-ID").size(), 1u);
        EXPECT_EQ(m.header("Date").size(), 1u);
    }
}

// A name as a quoted string of the mail format: in quotes, a quote or a
// backslash in it after a backslash.
std::string quotedName(const std::string& name)
{
    std::string out = "\"";
    for (char c : name) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

// A quoted display name is one name whatever it holds: commas, angle
// brackets, quotes or what reads as an address in it neither add, change
// nor drop a recipient, in any field, and the headers read back without a
// defect, each name as it was given.
TEST_F(PostrunTest, QuotedDisplayNamesNeverChangeTheRecipients)
{
    for (const std::string& name : hostileDisplayNames()) {
        SCOPED_TRACE(name);
        const std::string q = quotedName(name);
        const Letter letter = addressed(q + " <ann@example.org>, bo@example.org, " + q + " <cy@example.org>",
            q + " <dee@example.org>", q + " <eve@example.org>, " + q + " <fay@example.org>",
            q + " <arbiter@club.example>", q + " <office@club.example>");
        const int before = peer.count();
        ASSERT_TRUE(mail(letter)) << postrunGetErrorText();
        ASSERT_EQ(peer.count(), before + 1);
        const ReceivedMail m = peer.message(before + 1);
        EXPECT_EQ(m.recipients,
            (Strings { "ann@example.org", "bo@example.org", "cy@example.org", "dee@example.org", "eve@example.org",
                "fay@example.org" }));
        EXPECT_EQ(m.mailFrom, "arbiter@club.example");
        EXPECT_EQ(
            m.addressesOf("To"), (Strings { name + "|ann@example.org", "|bo@example.org", name + "|cy@example.org" }));
        EXPECT_EQ(m.addressesOf("Cc"), Strings { name + "|dee@example.org" });
        EXPECT_EQ(m.addressesOf("From"), Strings { name + "|arbiter@club.example" });
        EXPECT_EQ(m.addressesOf("Reply-To"), Strings { name + "|office@club.example" });
        EXPECT_EQ(m.raw.find("eve@"), std::string::npos);
        EXPECT_TRUE(m.defects.empty()) << m.defects.front() << "\n" << m.raw.substr(0, m.raw.find("\r\n\r\n"));
    }
}

// ";" separates nothing, and a ">" before the "<" makes the whole text the
// address: such an entry goes to the server as it is, which refuses it.
TEST_F(PostrunTest, EntriesThatAreNoAddressGoWholeToTheServer)
{
    for (const char* to : { "ann@example.org; bo@example.org", "x> Ann <ann@example.org>" }) {
        SCOPED_TRACE(to);
        const size_t mark = peer.commands().size();
        Letter letter;
        letter.to = to;
        const int before = peer.count();
        mail(letter);
        EXPECT_NE(peer.commands().substr(mark).find("RCPT TO:<" + std::string(to)), std::string::npos)
            << peer.commands().substr(mark);
        if (peer.count() > before) {
            EXPECT_EQ(peer.message(before + 1).recipients, Strings { to });
        }
    }
}

// An address goes to the server in ASCII: a domain outside ASCII in its IDNA
// form, in the envelope and the headers alike; a local part outside ASCII
// only to a server that offers SMTPUTF8, asked first (with a NOOP) only when
// such an address is there. Otherwise, and for a domain without an IDNA
// form, that recipient is left out and named with the reason while the
// others get the message; a sender left out, or no recipient left, fails
// it. Nothing outside ASCII ever reaches a server that did not offer it.
TEST_F(PostrunTest, AddressesOutsideAsciiGoOnlyAsTheServerTakesThem)
{
    const std::string joerg = "j\xc3\xb6rg@example.org";
    const std::string noIdna = "ann@\xcc\x81"
                               "a.example"; // a label may not begin with a combining mark
    const std::string notAscii = "it is not ASCII, and the server does not take such addresses (no SMTPUTF8)";
    struct Case
    {
        const char* what;
        const char* listener;
        Letter letter;
        Strings recipients; // empty: the mail fails
        Strings to;
        std::string leftOut; // the addresses left out, each followed by "|"
        std::string failure;
        bool asked; // whether SMTPUTF8 was asked for
    };
    const Case cases[] = {
        { "a domain outside ASCII", "plain",
            addressed("Ann <ann@b\xc3\xbc"
                      "cher.example>, bo@example.org",
                "", "",
                "arbiter@b\xc3\xbc"
                "cher.example"),
            { "ann@xn--bcher-kva.example", "bo@example.org" }, { "Ann|ann@xn--bcher-kva.example", "|bo@example.org" },
            "", "", false },
        { "a local part outside ASCII, no SMTPUTF8", "plain",
            addressed("J\xc3\xb6rg <" + joerg + ">, bo@example.org", noIdna), { "bo@example.org" },
            { "|bo@example.org" }, joerg + "|" + noIdna + "|", "", true },
        { "a local part outside ASCII, SMTPUTF8 offered", "utf8", addressed(joerg + ", bo@example.org"),
            { joerg, "bo@example.org" }, { "|" + joerg, "|bo@example.org" }, "", "", true },
        { "a sender outside ASCII, no SMTPUTF8", "plain", addressed("bo@example.org", "", "", "J <" + joerg + ">"), {},
            {}, "", "the sender's address " + joerg + ": " + notAscii, true },
        { "no recipient the server takes", "plain", addressed(joerg, "", noIdna), {}, {}, "",
            "No recipient the server can take: " + joerg + ": " + notAscii + "; " + noIdna
                + ": its domain has no ASCII form",
            true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t mark = peer.commands().size();
        const int before = peer.count();
        const bool sent
            = postrunMessage("127.0.0.1", peer.port(c.listener), 0, 0, "", "", 0, "", 0, "", "",
                  c.letter.subject.c_str(), c.letter.to.c_str(), c.letter.cc.c_str(), c.letter.bcc.c_str(),
                  c.letter.from.c_str(), c.letter.replyTo.c_str(), c.letter.body.c_str(), c.letter.attachments.c_str())
            != 0;
        const std::string commands = peer.commands().substr(mark);
        EXPECT_EQ(commands.find("NOOP") != std::string::npos, c.asked) << commands;
        std::string leftOut;
        std::istringstream lines(postrunGetLeftOutRecipients());
        for (std::string line; std::getline(lines, line);)
            leftOut += line.substr(0, line.find('\t')) + "|";
        EXPECT_EQ(leftOut, c.leftOut);
        if (c.recipients.empty()) {
            EXPECT_FALSE(sent);
            EXPECT_NE(std::string(postrunGetErrorText()).find(c.failure), std::string::npos) << postrunGetErrorText();
            EXPECT_EQ(peer.count(), before);
        } else {
            ASSERT_TRUE(sent) << postrunGetErrorText();
            ASSERT_EQ(peer.count(), before + 1);
            const ReceivedMail m = peer.message(before + 1);
            EXPECT_EQ(m.recipients, c.recipients);
            EXPECT_EQ(m.addressesOf("To"), c.to);
            EXPECT_EQ(m.smtpUtf8, c.listener == std::string("utf8"));
        }
        if (c.listener == std::string("plain")) {
            // The server's log writes a command's bytes outside ASCII escaped.
            EXPECT_EQ(commands.find("\\x"), std::string::npos) << commands;
        }
    }
}

// The body's lines whatever their breaks, a subject and names that are not
// ASCII, and the attachments byte for byte, empty entries of the list
// skipped.
TEST_F(PostrunTest, BodySubjectAndAttachmentsArriveIntact)
{
    const std::string page = "<html>\r\n<body>Standings \xc3\xa4</body>\r\n</html>\r\n";
    std::string binary;
    for (int i = 0; i < 70000; ++i)
        binary += static_cast<char>((i * 7919) % 256);
    writeBytes(folder.path("Standings round 2.htm"), page);
    writeBytes(folder.path("tournament.bin"), binary);
    writeBytes(folder.path("empty.txt"), "");
    Letter letter;
    letter.to = "J\xc3\xb6rg M\xc3\xbcller <joerg@example.org>, "
                "\xd0\x90\xd0\xbd\xd0\xbd\xd0\xb0 \xd0\x9f\xd0\xb5\xd1\x82\xd1\x80\xd0\xbe\xd0\xb2\xd0\xb0 "
                "\xd0\x9f\xd0\xb5\xd1\x82\xd1\x80\xd0\xbe\xd0\xb2\xd0\xb0 <anna@example.org>";
    letter.subject = "Rundenbericht \xe2\x80\x93 \xc5\xa0"
                     "achov\xc3\xbd klub Z\xc3\xbcrich: Runde 2 von 9, "
                     "Tabelle nach der zweiten Runde mit allen Wertungen";
    letter.body = "Dear arbiters,\r\nline two\rline three\n.a line with a dot\n\nStra\xc3\x9f"
                  "e "
        + std::string(200, 'x') + "\r\n";
    letter.attachments = ", " + folder.path("Standings round 2.htm") + " ,, ," + folder.path("tournament.bin") + ","
        + folder.path("empty.txt");
    const int before = peer.count();
    ASSERT_TRUE(mail(letter)) << postrunGetErrorText();
    const ReceivedMail m = peer.message(before + 1);
    EXPECT_EQ(m.header("Subject"), Strings { letter.subject });
    EXPECT_EQ(m.addressesOf("To"),
        (Strings { "J\xc3\xb6rg M\xc3\xbcller|joerg@example.org",
            "\xd0\x90\xd0\xbd\xd0\xbd\xd0\xb0 \xd0\x9f\xd0\xb5\xd1\x82\xd1\x80\xd0\xbe\xd0\xb2\xd0\xb0 "
            "\xd0\x9f\xd0\xb5\xd1\x82\xd1\x80\xd0\xbe\xd0\xb2\xd0\xb0|anna@example.org" }));
    EXPECT_EQ(m.body,
        (Strings { "Dear arbiters,", "line two", "line three", ".a line with a dot", "",
            "Stra\xc3\x9f"
            "e " + std::string(200, 'x') }));
    EXPECT_EQ(m.bodyType, "text/plain utf-8");
    EXPECT_EQ(m.attachments,
        (Strings { "Standings round 2.htm|text/html|" + hexOf(page),
            "tournament.bin|application/octet-stream|" + hexOf(binary), "empty.txt|text/plain|" }));
    // Every line of the message within the limit of the mail format.
    size_t longest = 0;
    for (size_t at = 0, end; at < m.raw.size(); at = end + 1) {
        end = m.raw.find('\n', at);
        if (end == std::string::npos)
            end = m.raw.size();
        longest = std::max(longest, end - at);
    }
    EXPECT_LE(longest, 998u);
}

// Every attachment of the list arrives, names with commas included; a name
// that names no file sends nothing and says which.
TEST_F(PostrunTest, EveryListedAttachmentArrivesOrNothingIsSent)
{
    for (const char* name : { "Tabelle, Runde 9.csv", "Tabelle", "a,b,c.txt", "plain.txt" })
        writeBytes(folder.path(name), name);
    struct Case
    {
        std::vector<std::string> listed; // joined with ","
        Strings arrived; // empty: the mail is refused
        const char* missing; // what the refusal names
    } const cases[] = {
        { { "Tabelle, Runde 9.csv" }, { "Tabelle, Runde 9.csv" }, "" },
        { { "plain.txt", "a,b,c.txt", "Tabelle" }, { "plain.txt", "a,b,c.txt", "Tabelle" }, "" },
        { { "Tabelle, Runde 9.csv", "Tabelle" }, { "Tabelle, Runde 9.csv", "Tabelle" }, "" },
        { { "plain.txt", "missing.pdf" }, {}, "missing.pdf" },
        { { "missing.pdf", "plain.txt" }, {}, "missing.pdf" },
        { { "Tabelle, Runde 10.csv" }, {}, "Runde 10.csv" },
    };
    for (const Case& c : cases) {
        Letter letter;
        for (const std::string& f : c.listed)
            letter.attachments += (letter.attachments.empty() ? "" : ",") + folder.path(f);
        SCOPED_TRACE(letter.attachments);
        const int before = peer.count();
        if (c.arrived.empty()) {
            EXPECT_FALSE(mail(letter));
            EXPECT_NE(std::string(postrunGetErrorText()).find(c.missing), std::string::npos) << postrunGetErrorText();
            EXPECT_EQ(peer.count(), before);
            continue;
        }
        ASSERT_TRUE(mail(letter)) << postrunGetErrorText();
        Strings names;
        for (const std::string& a : peer.message(before + 1).attachments)
            names.push_back(a.substr(0, a.find('|')));
        EXPECT_EQ(names, c.arrived);
    }
}

// The longest line of a message, and whether all of it is ASCII.
std::pair<size_t, bool> linesOf(const std::string& raw)
{
    size_t longest = 0;
    for (size_t at = 0, end; at < raw.size(); at = end + 1) {
        end = raw.find('\n', at);
        if (end == std::string::npos)
            end = raw.size();
        longest = std::max(longest, end - at - (end > at && raw[end - 1] == '\r' ? 1 : 0));
    }
    const bool ascii = std::all_of(raw.begin(), raw.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return { longest, ascii };
}

std::string repeated(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// Attachment names that are not ASCII, long, or hold quotes or what reads as
// an encoded word, long display names, and subjects long in words, long in
// one word, not ASCII or with a tab: the mail goes out in ASCII with every
// line within 78 bytes, and Python's parser reads back each attachment's
// name (its file name and its type's "name"), the display name and the
// subject exactly.
TEST_F(PostrunTest, LongAndForeignHeaderTextsArriveExact)
{
    const Strings names = {
        "Tabelle \xc3\x9c.csv",
        repeated("\xc5\xa0"
                 "achov\xc3\xbd klub Z\xc3\xbcrich \xe2\x80\x93 Tabelle ",
            5)
            + "\xd0\x90.htm",
        "a \"quoted\" back\\slash.txt",
        repeated("standings-round-", 8) + "final.txt",
        "=?utf-8?q?x?=.txt",
    };
    std::string attachments;
    Strings expected;
    for (size_t i = 0; i < names.size(); ++i) {
        writeBytes(folder.path(names[i]), "file " + std::to_string(i));
        attachments += folder.path(names[i]) + ",";
        expected.push_back(names[i]);
    }
    const std::string longName = repeated("Arbiter of the Open ", 5) + "(Chief)";
    const Strings subjects = {
        repeated("Standings after round 7 ", 50),
        "Link " + std::string(1000, 'x') + " here",
        repeated("Rundenbericht \xe2\x80\x93 \xc5\xa0"
                 "achov\xc3\xbd klub Z\xc3\xbcrich ",
            8),
        "Round\t2 =?utf-8?q?x?=",
    };
    for (const std::string& subject : subjects) {
        SCOPED_TRACE(subject.substr(0, 40));
        Letter letter;
        letter.to = longName + " <ann@example.org>";
        letter.subject = subject;
        letter.attachments = attachments;
        const int before = peer.count();
        ASSERT_TRUE(mail(letter)) << postrunGetErrorText();
        ASSERT_EQ(peer.count(), before + 1);
        const ReceivedMail m = peer.message(before + 1);
        EXPECT_EQ(m.header("Subject"), Strings { subject });
        EXPECT_EQ(m.addressesOf("To"), Strings { longName + "|ann@example.org" });
        Strings fileNames;
        for (const std::string& a : m.attachments)
            fileNames.push_back(a.substr(0, a.find('|')));
        EXPECT_EQ(fileNames, expected);
        EXPECT_EQ(m.attachmentNames, expected);
        const auto [longest, ascii] = linesOf(m.raw);
        EXPECT_LE(longest, 78u) << m.raw;
        EXPECT_TRUE(ascii);
    }
}

// A line break in an address, a display name, the subject or an
// attachment's file name would start a header or a command of its own, and
// other control characters have no place in a header: the mail is refused
// before any connection, its text saying why. A tab is a blank and goes.
TEST_F(PostrunTest, LineBreaksAndControlsInHeaderTextsAreRefused)
{
    const std::string injected = folder.path("z\r\nX-A: 1\r\n\r\nbody.txt");
    const std::string bell = folder.path("ring\a.txt");
    writeBytes(injected, "injected");
    writeBytes(bell, "bell");
    struct Case
    {
        const char* what;
        Letter letter;
        std::string told;
    };
    std::vector<Case> cases(10);
    cases[0] = { "subject", {}, "the subject holds a line break" };
    cases[0].letter.subject = "Standings\r\nBcc: evil@example.net";
    cases[1] = { "display name in the list", {}, "a display name holds a line break" };
    cases[1].letter.to = "Ann\r\nBcc: evil@example.net <ann@example.org>";
    cases[2] = { "address in the list", {}, "an address holds a line break" };
    cases[2].letter.cc = "bo@example.org, <cy@example.org\nRCPT TO:evil@example.net>";
    cases[3] = { "sender", {}, "holds a line break" };
    cases[3].letter.from = "arbiter@club.example>\r\nRCPT TO:<evil@example.net";
    cases[4] = { "reply-to", {}, "a display name holds a line break" };
    cases[4].letter.replyTo = "Off\nice <office@club.example>";
    cases[5] = { "blind copy", {}, "a display name holds a line break" };
    cases[5].letter.bcc = "a\rb <x@example.org>";
    cases[6] = { "attachment's name", {}, "the name of the attachment " + injected + " holds a line break" };
    cases[6].letter.attachments = injected;
    cases[7] = { "control in the subject", {}, "the subject holds a control character" };
    cases[7].letter.subject = "Standings \x1b[2J\x7f";
    cases[8] = { "control in a display name", {}, "a display name holds a control character" };
    cases[8].letter.to = "An\x07n <ann@example.org>";
    cases[9] = { "control in an attachment's name", {}, "holds a control character" };
    cases[9].letter.attachments = bell;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t mark = peer.commands().size();
        const int before = peer.count();
        EXPECT_FALSE(mail(c.letter));
        EXPECT_NE(std::string(postrunGetErrorText()).find(c.told), std::string::npos) << postrunGetErrorText();
        EXPECT_EQ(peer.count(), before);
        EXPECT_EQ(peer.commands().substr(mark).find("EHLO"), std::string::npos);
    }
}

// A failure's text stays for the caller until the next failure.
TEST_F(PostrunTest, AFailureIsReportedByItsText)
{
    Letter letter;
    ASSERT_EQ(postrunMessage(
                  "127.0.0.1", 1, 0, 0, "", "", 0, "", 0, "", "", "s", "ann@example.org", "", "", "a@b.c", "", "", ""),
        0);
    const std::string refused = postrunGetErrorText();
    EXPECT_NE(refused, "");
    ASSERT_TRUE(mail(letter)) << postrunGetErrorText();
    EXPECT_EQ(postrunGetErrorText(), refused);
    // No recipient at all.
    letter.to = " , ";
    EXPECT_FALSE(mail(letter));
    EXPECT_NE(std::string(postrunGetErrorText()), refused);
}

} // namespace
