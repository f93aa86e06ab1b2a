// The mail dialog without a screen: the showing rules, the choices it hands
// to the mail session, and how it shows what the session reports, sending
// through the real mail library to the test SMTP server.

#include "foundation/dialogform.h"
#include "foundation/settings.h"
#include "tests/dialogs/emailfixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace emailform_test {

using F = EmailForm;
using Strings = std::vector<std::string>;

using EmailFormTest = EmailFixture;

// Shows the same form twice, first with a group and a player selected and then with neither, so
// the second half also checks that captions and enabled states of the first showing are replaced.
TEST_F(EmailFormTest, ShowingCaptionsTheChoicesFromTheSelectionAndMasksThePassword)
{
    settings.smtpLogin = "arbiter";
    settings.smtpPassword = "secret-7";
    // Starts at 3 so that the 2 expected after OK can only come from the dialog: list entry 1 is
    // stored as 2, one more than its index.
    settings.reportIndex = 3;
    // The blanks around the address are deliberate; the caption expected below has none.
    c.organisationEMail = "  org@club.example ";
    Player& ann = addPlayer(group(), 1);
    c.selection.groupItem = 0;
    c.selection.playerItem = 0;
    // Makes sure the two item numbers really select Ann, since the player caption is built from
    // her display name.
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
    // The runDialog installed by prepare() is still in place, so this call also runs onShow, sets
    // the format to entry 1 and presses OK.
    form.showEmailForm(c, "  ", false, -1);
    EXPECT_EQ(form.controls.text(F::RBGroup), "Everyone in group (-)");
    EXPECT_EQ(form.controls.text(F::RBPlayer), "Selected player (-)");
    EXPECT_FALSE(form.controls.enabled(F::RBGroup) || form.controls.enabled(F::RBPlayer));
    EXPECT_EQ(form.controls.text(F::RBOrganisation), std::string("Organisation (") + sender + ")");
    EXPECT_EQ(form.controls.text(F::Subject), "Club Open") << "a blank subject is the competition's name";
    // The login controls follow smtpAuthenticate, switched on just above; in the first showing it
    // was off and the box was disabled.
    EXPECT_TRUE(form.controls.enabled(F::SmtpPassword) && form.controls.enabled(F::LoginLbl));
    // The third argument is false here, so the user may choose neither the format nor attachments;
    // the format list still keeps its entry.
    EXPECT_FALSE(form.controls.enabled(F::FormatSelect) || form.controls.enabled(F::useAtt));
    EXPECT_EQ(form.controls.index(F::FormatSelect), 1);
}

TEST_F(EmailFormTest, TheRecipientChoiceRulesTheOtherControls)
{
    addPlayer(group(), 1);
    c.selection.groupItem = 0;
    // No runDialog is installed in this test, so onShow is called by hand once the form has the
    // competition.
    form.showEmailForm(c, "s", true);
    form.onShow();
    struct Case
    {
        ControlName choice;
        // In order: the address box is visible, the MailAll box is enabled, the OK button is
        // enabled. MailAll only makes sense for the two choices that address many players, the
        // competition and the group.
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
    // One form goes through the cases in turn, so each also checks that the previous choice is
    // undone: the address box shown for RBCustom must be hidden again for RBOrganisation.
    for (const Case& k : cases) {
        form.changed(k.choice);
        EXPECT_EQ(form.chosen().view(), k.choice.view());
        EXPECT_EQ(form.controls.at(F::CustomAddresses).visible, k.custom) << k.choice;
        EXPECT_EQ(form.controls.enabled(F::MailAll), k.mailAll) << k.choice;
        EXPECT_EQ(form.controls.enabled(F::OkBtn), k.ok) << k.choice;
        int checkedCount = 0;
        for (ControlName rb : { F::RBComp, F::RBGroup, F::RBPlayer, F::RBCustom, F::RBOrganisation }) {
            checkedCount += form.controls.checked(rb);
            // Only the checked button is a tab stop, so Tab enters the radio group at the current
            // choice.
            EXPECT_EQ(form.controls.at(rb).tabStop, rb == k.choice) << k.choice << " " << rb;
        }
        EXPECT_EQ(checkedCount, 1);
    }
}

TEST_F(EmailFormTest, UnconfiguredMailOffersThePreferences)
{
    settings.smtpServer.clear();
    int opened = 0;
    // Plays the part of the preferences window: filling in the server is what makes mail count as
    // configured when the question was answered with Yes.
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
    // Answers are queued before the call that asks, and take the place of a user at the message
    // box.
    DialogForm->setNextAnswer(Answer::No);
    EXPECT_EQ(form.showEmailForm(c, "s", true), ModalResult::Cancel);
    EXPECT_EQ(DialogForm->lastMessage, "E-mail not configured.\nConfigure now?");
    EXPECT_FALSE(shown);
    DialogForm->setNextAnswer(Answer::Yes); // configured, then shown
    EXPECT_EQ(form.showEmailForm(c, "s", true), ModalResult::Ok);
    // One count covers both calls: No opened nothing, and Yes opened the preferences once.
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(shown);
}

TEST_F(EmailFormTest, TheControlsBecomeTheSessionsChoices)
{
    settings.smtpLogin = "arbiter";
    settings.smtpPassword = "secret-7";
    settings.ccfrom = true;
    settings.usebcc = true;
    addPlayer(group(), 1);
    // With a group and a player selected each of the five choices can be sent, so OK succeeds in
    // every turn of the loop below.
    c.selection.groupItem = 0;
    c.selection.playerItem = 0;
    const struct
    {
        ControlName button;
        MailRecipients recipients;
    } buttons[] = {
        { F::RBComp, MailRecipients::Competition },
        { F::RBGroup, MailRecipients::Group },
        { F::RBPlayer, MailRecipients::Player },
        { F::RBCustom, MailRecipients::Custom },
        { F::RBOrganisation, MailRecipients::Organisation },
    };
    for (const auto& k : buttons) {
        ASSERT_TRUE(prepare([&k](EmailForm& f) {
            f.changed(k.button);
            f.controls.setText(F::CustomAddresses, "a@x.example");
            f.controls[F::MailAll].checked = true;
            f.controls[F::Body].items = { "line 1", "line 2" };
        }));
        const MailChoices m = form.mailChoices();
        EXPECT_EQ(m.recipients, k.recipients) << k.button;
        EXPECT_EQ(m.customAddresses, "a@x.example");
        // MailAll was checked directly on the control, so it is reported as true even for the
        // choices that disable the box, such as RBPlayer.
        EXPECT_TRUE(m.ccSender && m.useBcc && m.mailAll);
        EXPECT_FALSE(m.ccOrganisation);
        EXPECT_EQ(m.subject, "Standings");
        EXPECT_EQ(m.remarks, (Strings { "line 1", "line 2" }));
        EXPECT_EQ(m.login, "arbiter");
        EXPECT_EQ(m.password, "secret-7");
    }

    // Text files go into the body only when the user may choose and chose
    // no attachments.
    const struct
    {
        bool chooseType, attach, intoBody;
    } files[] = {
        { true, true, false },
        { true, false, true },
        { false, true, false },
        { false, false, false },
    };
    for (const auto& k : files) {
        ASSERT_TRUE(prepare([&k](EmailForm& f) { f.controls[F::useAtt].checked = k.attach; }, k.chooseType));
        const MailChoices m = form.mailChoices();
        // The attachment choice follows the box even when chooseType is false; only
        // textFilesInBody depends on both.
        EXPECT_EQ(m.useAttachments, k.attach) << k.chooseType << k.attach;
        EXPECT_EQ(m.textFilesInBody, k.intoBody) << k.chooseType << k.attach;
    }
}

TEST_F(EmailFormTest, TheChosenMailArrives)
{
    writeBytes(path("report.txt"), "Round 1");
    ASSERT_TRUE(prepare([](EmailForm& f) {
        f.changed(F::RBCustom);
        f.controls.setText(F::CustomAddresses, "a@x.example; b@x.example");
        f.controls[F::useAtt].checked = false;
        f.controls[F::Body].items = { " See below " };
    }));
    EXPECT_TRUE(form.mailFile({ path("report.txt") }));
    // Both addresses are served by a single message, so one mail arrives with two recipients.
    ASSERT_EQ(received(), 1);
    const ReceivedMail m = mail(1);
    EXPECT_EQ(m.recipients, (Strings { "a@x.example", "b@x.example" }));
    // The remarks come first, stripped of their outer blanks, then a banner with the file's name
    // without its directory, then its text.
    EXPECT_EQ(m.body, (Strings { "See below", "-=-=-= report.txt =-=-=-", "Round 1" }));
    EXPECT_TRUE(m.attachmentNames.empty());
}

TEST_F(EmailFormTest, NoRecipientsIsWarned)
{
    Player& p = addPlayer(group(), 1);
    // With MailAll unchecked this flag leaves out the group's only player, so the recipient list
    // ends up empty and mailFile returns false.
    p.postrun = false;
    c.selection.groupItem = 0;
    ASSERT_TRUE(prepare([](EmailForm& f) {
        f.changed(F::RBGroup);
        f.controls[F::MailAll].checked = false;
    }));
    DialogForm->setNextAnswer(Answer::WarningOk);
    EXPECT_FALSE(form.mailFile({}));
    EXPECT_EQ(DialogForm->lastMessage, "No recipients");
    EXPECT_EQ(received(), 0);
}

// A typed entry that is no address keeps the dialog open on OK, naming the
// entry, until the user quotes it; players whose field is no address are
// named after the mailing, which reaches the others.
TEST_F(EmailFormTest, EntriesThatAreNoAddressAreNamed)
{
    std::string refused;
    // Written out instead of using prepare(), which presses OK only once; here the first OK must
    // be refused and the second accepted.
    form.runDialog = [this, &refused] {
        form.onShow();
        form.changed(F::RBCustom);
        form.controls.setText(F::CustomAddresses, "a@x.example, M\xc3\xbcller, Hans <h@example.org>");
        DialogForm->setNextAnswer(Answer::ErrorOk);
        form.handleButton(DialogButton::Ok);
        EXPECT_NE(form.modalResult, ModalResult::Ok) << "the dialog stays open";
        EXPECT_EQ(form.focusName, F::CustomAddresses.view());
        // Copied at once, because lastMessage holds just the latest message and the dialog goes
        // on.
        refused = DialogForm->lastMessage;
        form.controls.setText(F::CustomAddresses, "a@x.example, \"M\xc3\xbcller, Hans\" <h@example.org>");
        form.handleButton(DialogButton::Ok);
    };
    ASSERT_EQ(form.showEmailForm(c, "Standings", true), ModalResult::Ok);
    EXPECT_EQ(refused,
        "Not an e-mail address: M\xc3\xbcller\nin the typed addresses\nPut a name that holds a comma or a semicolon "
        "in quotes: \"Lee, Ann\" <ann@example.org>");
    EXPECT_TRUE(form.mailFile({}));
    ASSERT_EQ(received(), 1);
    EXPECT_EQ(mail(1).recipients, (Strings { "a@x.example", "h@example.org" }));

    // Moves the starting point of the count, so that received() and mail(1) below refer to the
    // second mailing only.
    before = peer.count();
    addPlayer(group(), 1);
    // The text after the closing bracket is what makes this field no address.
    Player& eve = addPlayer(group(), 2, "Eve <eve@example.org> trailing");
    ASSERT_TRUE(prepare([](EmailForm& f) { f.changed(F::RBComp); }));
    DialogForm->setNextAnswer(Answer::WarningOk);
    // The result is true although Eve was left out, since the mailing itself went through.
    EXPECT_TRUE(form.mailFile({}));
    EXPECT_EQ(DialogForm->lastMessage,
        "These did not get the e-mail:\r" + eve.displayName()
            + " (Eve <eve@example.org> trailing): not an e-mail address");
    ASSERT_EQ(received(), 1);
    EXPECT_EQ(mail(1).recipients, Strings { "p1@club.example" });
}

TEST_F(EmailFormTest, AFailedMessageIsShownAndAskedAbout)
{
    settings.smtpPassword = "never-logged-9";
    settings.smtpAuthenticate = true;
    ASSERT_TRUE(prepare([](EmailForm& f) {
        f.changed(F::RBCustom);
        f.controls.setText(F::CustomAddresses, "a@x.example");
    }));
    // Nothing listens on this port, so each attempt to send fails at the connection.
    settings.smtpPort = closedPort();
    // Unscripted, the console answers: the library's reason, then the
    // question with its default Cancel.
    EXPECT_FALSE(form.mailFile({}));
    const std::string said = console.str();
    const size_t question = said.find("The e-mail was not send successfully");
    ASSERT_NE(question, std::string::npos) << said;
    EXPECT_GT(question, 0u) << "the library's reason comes first";
    EXPECT_NE(said.find("Subject: Standings\nFrom: arbiter@club.example\nTo: a@x.example\nCC: \nBCC: :Cancel"),
        std::string::npos)
        << said;
    // The password must not appear in anything shown, even with authentication switched on.
    EXPECT_EQ(said.find("never-logged-9"), std::string::npos);

    // Retry sends again; Skip counts the message as gone.
    // Each failure's reason, then the question.
    DialogForm->setNextAnswer(Answer::ErrorOk);
    // The port is still closed, so the retry fails as well and uses up the second pair of answers.
    DialogForm->setNextAnswer(F::RetryAnswer::Retry);
    DialogForm->setNextAnswer(Answer::ErrorOk);
    DialogForm->setNextAnswer(F::RetryAnswer::Skip);
    EXPECT_TRUE(form.mailFile({}));
    // An empty queue proves that there were two attempts, each with its reason and its question.
    EXPECT_EQ(DialogForm->pendingAnswers(), 0u);
    EXPECT_EQ(received(), 0);
}

// A message the server may have stored without confirming it is shown as
// such, with its recipients, and not offered for sending again.
TEST_F(EmailFormTest, AMessageThatMayHaveBeenDeliveredIsShownAsSuch)
{
    ASSERT_TRUE(prepare([](EmailForm& f) {
        f.changed(F::RBCustom);
        f.controls.setText(F::CustomAddresses, "a@x.example");
    }));
    // Chosen after the dialog has closed; the session reads the port when it sends.
    settings.smtpPort = peer.port("dropend");
    EXPECT_TRUE(form.mailFile({}));
    const std::string said = console.str();
    EXPECT_NE(said.find("may have been delivered"), std::string::npos) << said;
    EXPECT_NE(said.find("To: a@x.example"), std::string::npos) << said;
    EXPECT_EQ(said.find("The e-mail was not send successfully"), std::string::npos) << said;
    // The server did keep the message, so offering a retry could have delivered it twice.
    EXPECT_EQ(received(), 1);
}

} // namespace emailform_test
