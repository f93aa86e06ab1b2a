// The mail session: its address lists, who gets mail, the chunks with their
// copies, the body and attachments, and the retries, sent through the real
// mail library to the test SMTP server and checked on the envelopes and
// messages it received.

#include "foundation/settings.h"
#include "tests/exchange/mailfixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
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
    };
    for (const Case& k : cases) {
        std::string list = k.list;
        MailSession::addAddressToList(k.name, k.mail, list);
        EXPECT_EQ(list, k.expected) << k.name << " / " << k.mail;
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
        EXPECT_TRUE(send(m, ""));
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
        EXPECT_TRUE(send(m, ""));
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
    EXPECT_TRUE(send(m, ""));
    ASSERT_EQ(received(), 1);
    const ReceivedMail got = mail(1);
    EXPECT_EQ(got.addressesOf("Cc"), (Strings { std::string("|") + sender, "|org@club.example" }));
    EXPECT_EQ(got.addressesOf("From"), Strings { std::string("|") + sender });
    EXPECT_EQ(got.mailFrom, sender);
}

TEST_F(MailSessionTest, TypedAddressesGoOutInOneMessageWhateverTheChunkSize)
{
    settings.emailChunkSize = 1;
    MailChoices m = standings();
    m.recipients = R::Custom;
    m.customAddresses = "a@x.example; b@x.example";
    EXPECT_TRUE(send(m, ""));
    ASSERT_EQ(received(), 1);
    EXPECT_EQ(mail(1).recipients, (Strings { "a@x.example", "b@x.example" }));
}

TEST_F(MailSessionTest, TextFilesGoIntoTheBodyAndTheWorkbookIsAttached)
{
    writeBytes(path("report.txt"), "Round 1\r\nAll played");
    writeBytes(path("games.pgn"), "[Event \"Club Open\"]");
    writeBytes(path("book.xlsx"), "PK-not-really");
    MailChoices m = standings();
    m.recipients = R::Custom;
    m.customAddresses = "a@x.example";
    m.useAttachments = false;
    m.textFilesInBody = true;
    m.remarks = { " See below " };
    EXPECT_TRUE(send(m, path("report.txt") + "," + path("games.pgn") + "," + path("book.xlsx")));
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
    EXPECT_TRUE(send(m, path("report.txt")));
    ASSERT_EQ(received(), 1);
    EXPECT_EQ(mail(1).body, Strings { " " });
    EXPECT_EQ(mail(1).attachmentNames, Strings { "report.txt" });
}

// An attachment whose name holds a comma arrives; one that is missing
// stops the mail, and the user reads which.
TEST_F(MailSessionTest, EveryAttachmentArrivesOrTheMailIsNotSent)
{
    writeBytes(path("Tabelle, Runde 9.csv"), "1;Ann;2");
    MailChoices m = standings();
    m.recipients = R::Custom;
    m.customAddresses = "a@x.example";
    EXPECT_TRUE(send(m, path("Tabelle, Runde 9.csv")));
    ASSERT_EQ(received(), 1);
    EXPECT_EQ(mail(1).attachmentNames, Strings { "Tabelle, Runde 9.csv" });

    // Unanswered, the question cancels.
    before = peer.count();
    EXPECT_FALSE(send(m, path("Tabelle, Runde 9.csv") + "," + path("gone.pdf")));
    EXPECT_EQ(received(), 0);
    ASSERT_EQ(user.said.size(), 2u);
    EXPECT_NE(user.said[0].find("Cannot attach " + path("gone.pdf")), std::string::npos) << user.said[0];
}

TEST_F(MailSessionTest, NoRecipientsSendsNothing)
{
    Player& p = addPlayer(group(), 1);
    p.postrun = false;
    c.selection.groupItem = 0;
    MailChoices m = standings();
    m.recipients = R::Group;
    m.mailAll = false;
    EXPECT_FALSE(send(m, ""));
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
    EXPECT_FALSE(send(m, ""));
    ASSERT_EQ(user.said.size(), 2u);
    EXPECT_EQ(user.said[0].rfind("failure: ", 0), 0u) << "the library's reason comes first";
    EXPECT_GT(user.said[0].size(), std::string("failure: ").size());
    EXPECT_EQ(user.said[1], "retry? Standings|arbiter@club.example|a@x.example||");

    // Retry sends again; Skip counts the message as gone.
    user.said.clear();
    user.answers = { MailRetryChoice::Retry, MailRetryChoice::Skip };
    EXPECT_TRUE(send(m, ""));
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
    EXPECT_FALSE(send(m, ""));
    EXPECT_TRUE(user.answers.empty());
    EXPECT_EQ(user.said,
        (Strings { "failure: Postrun not availabe", "retry? Standings|arbiter@club.example|arbiter@club.example||",
            "failure: Postrun not availabe", "retry? Standings|arbiter@club.example|arbiter@club.example||" }));
    EXPECT_EQ(received(), 0);
}

} // namespace mailsession_test
