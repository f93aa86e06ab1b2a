// The mail dialog without a screen: its address lists, who gets mail, the
// showing rules, and the sending through the real mail library to the test
// SMTP server, checked on the envelopes and messages it received.

#include "foundation/dialogform.h"
#include "foundation/settings.h"
#include "tests/dialogs/emailfixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace emailform_test {

using F = EmailForm;
using Strings = std::vector<std::string>;

using EmailFormTest = EmailFixture;

// The addresses of one chunk of the envelope, without the sender.
Strings playersOf(const ReceivedMail& m)
{
    Strings out;
    for (const std::string& r : m.recipients)
        if (r != EmailFixture::sender)
            out.push_back(r);
    return out;
}

TEST(EmailAddressListTest, EntriesAreSplitTrimmedAndNamed)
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
        F::addAddressToList(k.name, k.mail, list);
        EXPECT_EQ(list, k.expected) << k.name << " / " << k.mail;
    }
}

TEST_F(EmailFormTest, ShowingCaptionsTheChoicesFromTheSelectionAndMasksThePassword)
{
    settings.smtpLogin = "arbiter";
    settings.smtpPassword = "secret-7";
    settings.reportIndex = 3;
    c.organisationEMail = "  org@club.example ";
    Player& ann = addPlayer(group(), 1);
    c.selection.groupItem = 0;
    c.selection.playerItem = 0;
    ASSERT_EQ(c.selectedPlayer(), &ann);
    ASSERT_TRUE(prepare([](EmailForm& f) { f.controls[F::FormatSelect].index = 1; }));
    EXPECT_EQ(form.controls.text(F::RBGroup), "Everyone in group (Open)");
    EXPECT_EQ(form.controls.text(F::RBPlayer), "Selected player (" + ann.displayName() + ")");
    EXPECT_EQ(form.controls.text(F::RBOrganisation), "Organisation (org@club.example)");
    EXPECT_TRUE(form.controls.enabled(F::RBGroup) && form.controls.enabled(F::RBPlayer));
    EXPECT_EQ(form.controls.text(F::SmtpLogin), "arbiter");
    EXPECT_EQ(form.controls.text(F::SmtpPassword), "secret-7");
    EXPECT_TRUE(form.controls.at(F::SmtpPassword).masked);
    EXPECT_FALSE(form.controls.enabled(F::UserDataBox)) << "no authentication: no login";
    EXPECT_EQ(form.controls.text(F::Subject), "Standings");
    EXPECT_EQ(settings.reportIndex, 2) << "OK keeps the format chosen";

    // Nothing selected, no organisation address: the sender stands in.
    c.selection.groupItem = -1;
    c.organisationEMail.clear();
    settings.smtpAuthenticate = true;
    form.showEmailForm(c, "  ", false, -1);
    EXPECT_EQ(form.controls.text(F::RBGroup), "Everyone in group (-)");
    EXPECT_EQ(form.controls.text(F::RBPlayer), "Selected player (-)");
    EXPECT_FALSE(form.controls.enabled(F::RBGroup) || form.controls.enabled(F::RBPlayer));
    EXPECT_EQ(form.controls.text(F::RBOrganisation), std::string("Organisation (") + sender + ")");
    EXPECT_EQ(form.controls.text(F::Subject), "Club Open") << "a blank subject is the competition's name";
    EXPECT_TRUE(form.controls.enabled(F::SmtpPassword) && form.controls.enabled(F::LoginLbl));
    EXPECT_FALSE(form.controls.enabled(F::FormatSelect) || form.controls.enabled(F::useAtt));
    EXPECT_EQ(form.controls.index(F::FormatSelect), 1);
}

TEST_F(EmailFormTest, TheRecipientChoiceRulesTheOtherControls)
{
    addPlayer(group(), 1);
    c.selection.groupItem = 0;
    form.showEmailForm(c, "s", true);
    form.onShow();
    struct Case
    {
        ControlName choice;
        bool custom, mailAll, ok;
    };
    // No player is selected: that choice cannot be sent.
    const Case cases[] = {
        { F::RBComp, false, true, true },
        { F::RBGroup, false, true, true },
        { F::RBPlayer, false, false, false },
        { F::RBCustom, true, false, true },
        { F::RBOrganisation, false, false, true },
    };
    for (const Case& k : cases) {
        form.changed(k.choice);
        EXPECT_EQ(form.chosen().view(), k.choice.view());
        EXPECT_EQ(form.controls.at(F::CustomAddresses).visible, k.custom) << k.choice;
        EXPECT_EQ(form.controls.enabled(F::MailAll), k.mailAll) << k.choice;
        EXPECT_EQ(form.controls.enabled(F::OkBtn), k.ok) << k.choice;
        int checkedCount = 0;
        for (ControlName rb : { F::RBComp, F::RBGroup, F::RBPlayer, F::RBCustom, F::RBOrganisation }) {
            checkedCount += form.controls.checked(rb);
            EXPECT_EQ(form.controls.at(rb).tabStop, rb == k.choice) << k.choice << " " << rb;
        }
        EXPECT_EQ(checkedCount, 1);
    }
}

TEST_F(EmailFormTest, UnconfiguredMailOffersThePreferences)
{
    settings.smtpServer.clear();
    int opened = 0;
    form.configureMail = [&] {
        ++opened;
        settings.smtpServer = "127.0.0.1";
    };
    bool shown = false;
    form.runDialog = [&] {
        shown = true;
        form.onShow();
        form.handleButton(DialogButton::Ok);
    };
    DialogForm->setNextAnswer(2); // No
    EXPECT_EQ(form.showEmailForm(c, "s", true), ModalResult::Cancel);
    EXPECT_EQ(DialogForm->lastMessage, "E-mail not configured.\nConfigure now?");
    EXPECT_FALSE(shown);
    DialogForm->setNextAnswer(1); // Yes: configured, then shown
    EXPECT_EQ(form.showEmailForm(c, "s", true), ModalResult::Ok);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(shown);
}

TEST_F(EmailFormTest, ChunksOfTenGoOutAsThreeMessages)
{
    for (int n = 1; n <= 23; ++n)
        addPlayer(group(), n);
    settings.emailChunkSize = 10;
    for (bool bcc : { false, true }) {
        before = peer.count();
        ASSERT_TRUE(prepare([bcc](EmailForm& f) {
            f.changed(F::RBComp);
            f.controls[F::UseBCC].checked = bcc;
        }));
        EXPECT_TRUE(form.mailFile(""));
        ASSERT_EQ(received(), 3) << "bcc " << bcc;
        const size_t sizes[] = { 10, 10, 3 };
        int first = 1;
        for (int m = 1; m <= 3; ++m) {
            const ReceivedMail got = mail(m);
            ASSERT_EQ(playersOf(got).size(), sizes[m - 1]);
            EXPECT_EQ(playersOf(got).front(), "p" + std::to_string(first) + "@club.example");
            first += int(sizes[m - 1]);
            if (bcc) {
                EXPECT_EQ(got.addressesOf("To"), Strings { std::string("|") + sender });
                EXPECT_TRUE(got.addressesOf("Bcc").empty()) << "hidden from the message";
            } else {
                EXPECT_EQ(got.addressesOf("To").size(), sizes[m - 1]);
                EXPECT_EQ(got.addressesOf("To").front(),
                    group().players[size_t(first - int(sizes[m - 1]) - 1)]->displayName() + "|"
                        + playersOf(got).front());
            }
            EXPECT_EQ(got.header("Subject"), Strings { "Standings" });
        }
    }
}

TEST_F(EmailFormTest, OnlyPlayersWhoWantMailGetItUnlessMailAllOrSelected)
{
    addPlayer(group(), 1);
    Player& quiet = addPlayer(group(), 2);
    quiet.postrun = false;
    Player& none = addPlayer(group(), 3);
    none.emailAddress.clear();
    c.selection.groupItem = 0;
    const auto toOf = [this](const std::function<void(EmailForm&)>& choose) {
        before = peer.count();
        EXPECT_TRUE(prepare(choose));
        EXPECT_TRUE(form.mailFile(""));
        return received() == 1 ? playersOf(mail(1)) : Strings { "no message" };
    };
    EXPECT_EQ(toOf([](EmailForm& f) { f.changed(F::RBGroup); }), Strings { "p1@club.example" });
    EXPECT_EQ(toOf([](EmailForm& f) {
        f.changed(F::RBComp);
        f.controls[F::MailAll].checked = true;
    }),
        (Strings { "p1@club.example", "p2@club.example" }));
    for (int item = 0; item < 3; ++item) {
        c.selection.playerItem = item;
        if (c.selectedPlayer() != &quiet)
            continue;
        EXPECT_EQ(toOf([](EmailForm& f) {
            f.controls[F::MailAll].checked = false;
            f.changed(F::RBPlayer);
        }),
            Strings { "p2@club.example" });
    }
}

TEST_F(EmailFormTest, CopiesGoToTheSenderAndTheOrganisation)
{
    addPlayer(group(), 1);
    c.organisationEMail = "org@club.example";
    settings.ccfrom = true;
    settings.ccorg = true;
    ASSERT_TRUE(prepare([](EmailForm& f) { f.changed(F::RBComp); }));
    EXPECT_TRUE(form.mailFile(""));
    ASSERT_EQ(received(), 1);
    const ReceivedMail m = mail(1);
    EXPECT_EQ(m.addressesOf("Cc"), (Strings { std::string("|") + sender, "|org@club.example" }));
    EXPECT_EQ(m.addressesOf("From"), Strings { std::string("|") + sender });
    EXPECT_EQ(m.mailFrom, sender);
}

TEST_F(EmailFormTest, TypedAddressesGoOutInOneMessageWhateverTheChunkSize)
{
    settings.emailChunkSize = 1;
    ASSERT_TRUE(prepare([](EmailForm& f) {
        f.changed(F::RBCustom);
        f.controls.setText(F::CustomAddresses, "a@x.example; b@x.example");
    }));
    EXPECT_TRUE(form.mailFile(""));
    ASSERT_EQ(received(), 1);
    EXPECT_EQ(mail(1).recipients, (Strings { "a@x.example", "b@x.example" }));
}

TEST_F(EmailFormTest, TextFilesGoIntoTheBodyAndTheWorkbookIsAttached)
{
    writeBytes(path("report.txt"), "Round 1\r\nAll played");
    writeBytes(path("games.pgn"), "[Event \"Club Open\"]");
    writeBytes(path("book.xlsx"), "PK-not-really");
    ASSERT_TRUE(prepare([](EmailForm& f) {
        f.changed(F::RBCustom);
        f.controls.setText(F::CustomAddresses, "a@x.example");
        f.controls[F::useAtt].checked = false;
        f.controls[F::Body].items = { " See below " };
    }));
    EXPECT_TRUE(form.mailFile(path("report.txt") + "," + path("games.pgn") + "," + path("book.xlsx")));
    ASSERT_EQ(received(), 1);
    const ReceivedMail m = mail(1);
    EXPECT_EQ(m.body,
        (Strings { "See below", "-=-=-= report.txt =-=-=-", "Round 1", "All played", "", "-=-=-= games.pgn =-=-=-",
            "[Event \"Club Open\"]" }));
    ASSERT_EQ(m.attachmentNames, Strings { "book.xlsx" });

    // With attachments on and no remarks the body is one blank.
    before = peer.count();
    ASSERT_TRUE(prepare([](EmailForm& f) {
        f.controls[F::useAtt].checked = true;
        f.controls[F::Body].items.clear();
    }));
    EXPECT_TRUE(form.mailFile(path("report.txt")));
    ASSERT_EQ(received(), 1);
    EXPECT_EQ(mail(1).body, Strings { " " });
    EXPECT_EQ(mail(1).attachmentNames, Strings { "report.txt" });
}

// An attachment whose name holds a comma arrives; one that is missing
// stops the mail, and the user reads which.
TEST_F(EmailFormTest, EveryAttachmentArrivesOrTheMailIsNotSent)
{
    writeBytes(path("Tabelle, Runde 9.csv"), "1;Ann;2");
    ASSERT_TRUE(prepare([](EmailForm& f) {
        f.changed(F::RBCustom);
        f.controls.setText(F::CustomAddresses, "a@x.example");
        f.controls[F::useAtt].checked = true;
    }));
    EXPECT_TRUE(form.mailFile(path("Tabelle, Runde 9.csv")));
    ASSERT_EQ(received(), 1);
    EXPECT_EQ(mail(1).attachmentNames, Strings { "Tabelle, Runde 9.csv" });

    // Unscripted, the console answers the reason and the question (Cancel).
    before = peer.count();
    EXPECT_FALSE(form.mailFile(path("Tabelle, Runde 9.csv") + "," + path("gone.pdf")));
    EXPECT_EQ(received(), 0);
    EXPECT_NE(console.str().find("Cannot attach " + path("gone.pdf")), std::string::npos) << console.str();
}

TEST_F(EmailFormTest, NoRecipientsSendsNothing)
{
    Player& p = addPlayer(group(), 1);
    p.postrun = false;
    c.selection.groupItem = 0;
    ASSERT_TRUE(prepare([](EmailForm& f) {
        f.changed(F::RBGroup);
        f.controls[F::MailAll].checked = false;
    }));
    DialogForm->setNextAnswer(5);
    EXPECT_FALSE(form.mailFile(""));
    EXPECT_EQ(DialogForm->lastMessage, "No recipients");
    EXPECT_EQ(received(), 0);
}

TEST_F(EmailFormTest, AFailedMessageIsRetriedSkippedOrCancelled)
{
    settings.smtpPassword = "never-logged-9";
    settings.smtpAuthenticate = true;
    ASSERT_TRUE(prepare([](EmailForm& f) {
        f.changed(F::RBCustom);
        f.controls.setText(F::CustomAddresses, "a@x.example");
    }));
    settings.smtpPort = closedPort();
    // Unscripted, the console answers: the library's reason, then the
    // question with its default Cancel.
    EXPECT_FALSE(form.mailFile(""));
    const std::string said = console.str();
    const size_t question = said.find("The e-mail was not send successfully");
    ASSERT_NE(question, std::string::npos) << said;
    EXPECT_GT(question, 0u) << "the library's reason comes first";
    EXPECT_NE(said.find("Subject: Standings\nFrom: arbiter@club.example\nTo: a@x.example\nCC: \nBCC: :Cancel"),
        std::string::npos)
        << said;

    // Retry sends again; Skip counts the message as gone.
    for (int answer : { 1, F::kRetry, 1, F::kSkip })
        DialogForm->setNextAnswer(answer);
    EXPECT_TRUE(form.mailFile(""));
    EXPECT_EQ(DialogForm->pendingAnswers(), 0u);
    const std::string log = logText();
    size_t starts = 0;
    for (size_t at = log.find("Send mail start"); at != std::string::npos; at = log.find("Send mail start", at + 1))
        ++starts;
    EXPECT_EQ(starts, 3u);
    EXPECT_NE(log.find("Send mail error"), std::string::npos);
    EXPECT_EQ(log.find("never-logged-9"), std::string::npos);
    EXPECT_EQ(received(), 0);
}

struct MissingLibraryTest : EmailFixture
{
    MissingLibraryTest()
        : EmailFixture(std::filesystem::temp_directory_path().string() + "/no-such-lib-folder")
    {
    }
};

TEST_F(MissingLibraryTest, EachAttemptSaysTheLibraryIsMissing)
{
    ASSERT_TRUE(prepare([](EmailForm& f) { f.changed(F::RBOrganisation); }));
    for (int answer : { 1, F::kRetry, 1, F::kCancel })
        DialogForm->setNextAnswer(answer);
    EXPECT_FALSE(form.mailFile(""));
    EXPECT_EQ(DialogForm->pendingAnswers(), 0u);
    form.mailFile("");
    EXPECT_NE(console.str().find("Postrun not availabe"), std::string::npos) << console.str();
    EXPECT_EQ(received(), 0);
}

} // namespace emailform_test
