#pragma once

#include "exchange/mailsession.h"
#include "forms/recorddialog.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class Competition;

// The mail dialog (caption "E-mail"): how a report or a set of files is
// mailed. It collects the user's choices (MailChoices) and hands them to a
// MailSession (exchange/mailsession.h), which picks the recipients, sends
// the chunks with their copies and retries; the form shows the session's
// failures and asks its retry question.
//
// Recipients: everyone in the competition, everyone in the selected group,
// the selected player (the competition's selection, as the report
// dispatcher reads it), the organisation's address or typed addresses.
//
// The SMTP login and password are filled from the settings on each show and
// are used for sending only: what is typed here is never stored, and the
// password is shown masked and never logged.
//
// The dialog keeps its recipient choice, remarks and check boxes between
// uses; the subject, the SMTP fields, the copy options and the format are
// set again each time it is shown. One form serves the whole run.
class EmailForm : public OkCancelForm
{
public:
    static constexpr const char* windowName = "EmailForm";

    static constexpr ControlName UserDataBox { "UserDataBox", ControlKind::Label };
    static constexpr ControlName LoginLbl { "LoginLbl", ControlKind::Label };
    static constexpr ControlName SmtpLogin { "SmtpLogin", ControlKind::Edit };
    static constexpr ControlName PasswordLbl { "PasswordLbl", ControlKind::Label };
    static constexpr ControlName SmtpPassword { "SmtpPassword", ControlKind::Edit };
    static constexpr ControlName MessageBox { "MessageBox", ControlKind::Label };
    static constexpr ControlName SubjectLbl { "SubjectLbl", ControlKind::Label };
    static constexpr ControlName Subject { "Subject", ControlKind::Edit };
    static constexpr ControlName BodyLbl { "BodyLbl", ControlKind::Label };
    static constexpr ControlName Body { "Body", ControlKind::RichEdit };
    static constexpr ControlName FormatLbl { "FormatLbl", ControlKind::Label };
    static constexpr ControlName FormatSelect { "FormatSelect", ControlKind::Choice };
    static constexpr ControlName MailtoBox { "MailtoBox", ControlKind::Label };
    // The recipient choice: radio buttons, exactly one checked.
    static constexpr ControlName RBComp { "RBComp", ControlKind::CheckBox };
    static constexpr ControlName RBGroup { "RBGroup", ControlKind::CheckBox };
    static constexpr ControlName RBPlayer { "RBPlayer", ControlKind::CheckBox };
    static constexpr ControlName RBCustom { "RBCustom", ControlKind::CheckBox };
    static constexpr ControlName CustomAddresses { "CustomAddresses", ControlKind::Edit };
    static constexpr ControlName RBOrganisation { "RBOrganisation", ControlKind::CheckBox };
    static constexpr ControlName CCFrom { "CCFrom", ControlKind::CheckBox };
    static constexpr ControlName CCOrg { "CCOrg", ControlKind::CheckBox };
    static constexpr ControlName UseBCC { "UseBCC", ControlKind::CheckBox };
    static constexpr ControlName useAtt { "useAtt", ControlKind::CheckBox };
    static constexpr ControlName MailAll { "MailAll", ControlKind::CheckBox };

    // The answers of the retry question after a failed message.
    enum class RetryAnswer
    {
        Cancel = 2,
        Retry = 6,
        Skip = 7,
    };

    EmailForm();

    // --- hooks of the window and the shell
    // Shows the dialog modally (its showing runs onShow) until it has a
    // modal result. Empty: the dialog closes with Cancel at once.
    std::function<void()> runDialog;
    // Opens the preferences on their mail tab (the answer Yes to "E-mail not
    // configured"). Empty: nothing opens, and the question comes again only
    // if mail got configured meanwhile.
    std::function<void()> configureMail;

    // The dialog prepared for competition c (it must outlive the sending
    // that follows) and shown modally: Ok or Cancel. The report-format list
    // and "Use attachments" are enabled when chooseType; the subject is
    // defaultSubject, or the competition's name when that is blank. Without
    // an SMTP server and sender the user is asked to configure mail first;
    // No cancels. formatPreset: the format list's position on show (0 to
    // 4); -1: theSettings.reportIndex - 1.
    ModalResult showEmailForm(
        Competition& c, const std::string& defaultSubject, bool chooseType, int formatPreset = -1);
    // The position chosen in the format list (0 to 4).
    int chosenFormat() const
    {
        return controls.index(FormatSelect);
    }
    // Sends the prepared mail with `files` attached through a MailSession
    // (its send: the files, the result). Failures are shown
    // here ("No recipients", "Postrun not availabe", the library's error
    // text and the retry question, an address text that holds what is not
    // an address), a message that may have been delivered as a warning
    // (txtMayHaveBeenDelivered), with no retry, and at the end those left
    // out (txtLeftOut).
    bool mailFile(const std::vector<std::string>& files);

    // showForm: the radio buttons enabled and captioned from the selection,
    // the SMTP fields and copy options from the settings, the format list
    // at reportIndex - 1.
    void onShow() override;
    // hideForm: unless cancelled, reportIndex := the format's position + 1.
    void hideForm();
    // The radio buttons (one chosen, handleRBChange) and the check boxes.
    void changed(const std::string& name) override;
    // OK: with "Custom", every typed entry must be an address; otherwise
    // the entry is named (notAnAddress) and the typed addresses take the
    // focus.
    bool validForm() override;
    void enableComponents();
    void handleRBChange();
    void focus() override;

    // Whether mail is configured: an SMTP server and a sender are set.
    static bool eMailSetup();

    // The user's choices as the mail session takes them: the recipients,
    // copies, remarks and SMTP login of the controls; the text files go into
    // the body when "Use attachments" is enabled and not checked.
    MailChoices mailChoices() const;

    // The recipient choice checked (RBComp when none is).
    ControlName chosen() const;
    // name becomes the one checked radio button.
    void choose(ControlName name);

    // The texts, replaceable by the language file: the patterns of the
    // group, player and organisation choices' captions (set each time the
    // window opens), the labels of the lines of the retry question, the
    // warning of a mail without recipients, and that of a message that may
    // have been delivered.
    std::string RBGroupFormat = "Everyone in group (%s)";
    std::string RBPlayerFormat = "Selected player (%s)";
    std::string RBOrganisationFormat = "Organisation (%s)";
    std::string txtFrom = "From";
    std::string txtTo = "To";
    std::string txtCC = "CC";
    std::string txtBCC = "BCC";
    std::string txtSubject = "Subject";
    std::string txtNoValidRecipients = "No recipients";
    // The warning for a message the server took whole but never confirmed;
    // the message's lines and the library's reason follow it.
    std::string txtMayHaveBeenDelivered
        = "The server took the whole e-mail but did not confirm it: it may have been delivered.\nIt is not sent "
          "again. Please ask the recipients before you send it once more.";
    // An address text that holds what is not an address: the entry, then
    // where it stands (one of the three texts after it).
    std::string txtNotAnAddress = "Not an e-mail address: %s\nin %s\nPut a name that holds a comma or a semicolon "
                                  "in quotes: \"Lee, Ann\" <ann@example.org>";
    std::string txtInTypedAddresses = "the typed addresses";
    std::string txtInSender = "the sender's address (Preferences, e-mail)";
    std::string txtInOrganisation = "the organisation's e-mail address (competition)";
    // Those the mailing left out: this line, then one line each, the player
    // and his field (or the address) and why: txtNoAddress, or the server's
    // reason.
    std::string txtLeftOut = "These did not get the e-mail:";
    std::string txtNoAddress = "not an e-mail address";
    // The message of an address text that holds `entry`, which is not an
    // address (txtNotAnAddress).
    std::string notAnAddress(MailAddressSource source, const std::string& entry) const;
    std::map<std::string_view, std::string*> windowStrings() override;

private:
    int formatPreset = -1;
};
