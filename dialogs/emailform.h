#pragma once

#include "forms/recorddialog.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

class Competition;
class CompGroup;
class Player;

// The mail dialog (caption "E-mail"): how a report or a set of files is
// mailed, and the sending itself through the mail library
// (transferLibs()->postrun(), libraries/transfer.h).
//
// Recipients: everyone in the competition, everyone in the selected group,
// the selected player (the competition's selection, as the report
// dispatcher reads it), the organisation's address or typed addresses.
// Players are mailed only when they have an address and want mail
// (Player::postrun), unless "Mail all" is checked or the selected player is
// chosen. Mail to many players goes out in chunks of the setting
// emailChunkSize (0: one message), optionally with the players in BCC and
// the sender as the only "To".
//
// An address list is a text of entries separated by ", ", each entry
// "name <address>" or a bare address.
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

    // The results of the retry question after a failed message.
    static constexpr int kRetry = 6;
    static constexpr int kSkip = 7;
    static constexpr int kCancel = 2;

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
    // Sends the prepared mail with `filename` attached; filename may be a
    // list of file names separated by "," (empty: no attachment). True when
    // the mail went out: every chunk sent, or skipped by the user after a
    // failure. Failures are shown here ("No recipients", "Postrun not
    // availabe", the library's error text and the retry question).
    bool mailFile(const std::string& filename);

    // showForm: the radio buttons enabled and captioned from the selection,
    // the SMTP fields and copy options from the settings, the format list
    // at reportIndex - 1.
    void onShow() override;
    // hideForm: unless cancelled, reportIndex := the format's position + 1.
    void hideForm();
    // The radio buttons (one chosen, handleRBChange) and the check boxes.
    void changed(const std::string& name) override;
    void enableComponents();
    void handleRBChange();
    void focus() override;

    // Whether mail is configured: an SMTP server and a sender are set.
    static bool eMailSetup();

    // --- address lists
    // Each address of `mail` (separated by ";" or ",", blanks trimmed)
    // appended to list as "name <address>", or the address alone for a
    // blank name; empty entries are left out.
    static void addAddressToList(const std::string& name, const std::string& mail, std::string& list);
    // Player pl added when he has an address and wants mail (or "Mail all"
    // or the selected player is chosen), and, with size > 0, when his number
    // among those mailed (count, raised for each) lies in [start, start +
    // size).
    void addMailPlayer(const Player& pl, int start, int size, int& count, std::string& list) const;
    void addMailGroup(const CompGroup& grp, int start, int size, int& count, std::string& list) const;
    void addMailComp(int start, int size, int& count, std::string& list) const;
    static void addSender(std::string& list);
    // The recipients of the chosen radio button, chunk [start, start + size).
    void getIntendedRecipients(int start, int size, std::string& list) const;
    // "To": the sender only with "Use BCC", else the intended recipients.
    std::string getRecipients(int start, int size) const;
    // "CC": the sender with "CC Sender", the competition's organisation
    // address with "CC organization".
    std::string getCC(int start, int size) const;
    // "BCC": the intended recipients with "Use BCC", else empty.
    std::string getBCC(int start, int size) const;
    // The competition's organisation address, trimmed; the sender when it
    // has none.
    std::string organisationEMail() const;

    // The recipient choice checked (RBComp when none is).
    ControlName chosen() const;
    // name becomes the one checked radio button.
    void choose(ControlName name);

    // The texts, replaceable by the language file: the patterns of the
    // group, player and organisation choices' captions (set each time the
    // window opens), the labels of the lines of the retry question, and the
    // warning of a mail without recipients.
    std::string RBGroupFormat = "Everyone in group (%s)";
    std::string RBPlayerFormat = "Selected player (%s)";
    std::string RBOrganisationFormat = "Organisation (%s)";
    std::string txtFrom = "From";
    std::string txtTo = "To";
    std::string txtCC = "CC";
    std::string txtBCC = "BCC";
    std::string txtSubject = "Subject";
    std::string txtNoValidRecipients = "No recipients";
    std::map<std::string_view, std::string*> windowStrings() override;

private:
    int formatPreset = -1;
    // The text files of the list moved into body; the rest of the list
    // returned.
    std::string textFilesIntoBody(const std::string& filename, std::string& body) const;
    // One message: true when the library took it. Shows the library's
    // failure, or that it is missing.
    bool sendMessage(const std::string& to, const std::string& cc, const std::string& bcc, const std::string& from,
        const std::string& body, const std::string& attachments) const;
    // The retry question after a failed message: kRetry, kSkip or kCancel.
    int askRetry(const std::string& to, const std::string& cc, const std::string& bcc, const std::string& from) const;
    bool chunkedByChoice() const;
};
