#pragma once

#include <string>
#include <vector>

class Competition;
class CompGroup;
class Player;
class TransferLibs;

// Whom a mailing goes to.
enum class MailRecipients
{
    Competition, // every player of the competition
    Group, // every player of the competition's selected group
    Player, // the competition's selected player
    Custom, // the typed addresses (MailChoices::customAddresses)
    Organisation, // the competition's organisation address, or the sender
};

// What the user chose for one mailing (the mail dialog collects it).
struct MailChoices
{
    MailRecipients recipients = MailRecipients::Competition;
    // Custom only: addresses separated by ";" or ",", each alone or in the
    // usual form with a name: "Müller, Hans" <h@example.org>
    // (exchange/mailaddress.h, parseAddressText).
    std::string customAddresses;
    bool ccSender = false; // the sender in "CC"
    bool ccOrganisation = false; // the competition's organisation address in "CC"
    bool useBcc = false; // the recipients in "BCC", the sender the only "To"
    bool mailAll = false; // players who want no mail (Player::postrun false) get it too
    // Files go as attachments; with no remarks the body is then one blank.
    bool useAttachments = true;
    // Text files (.txt, .html, .csv, .pgn) are copied into the body in the
    // report encoding, the rest of the files attached. Every listed file
    // must be there when a message goes out: otherwise that message fails,
    // naming the file.
    bool textFilesInBody = false;
    std::string subject;
    std::vector<std::string> remarks; // the body's lines
    // The SMTP login for this sending only: never stored, never logged.
    std::string login;
    std::string password;
};

// One message as it goes out: address lists of entries separated by ", ",
// each a bare address or a display name and the address in "<" ">", the
// name quoted where it holds more than a name may hold bare (listEntry of
// exchange/mailaddress.h), as the mail library takes them.
struct MailEnvelope
{
    std::string subject;
    std::string from;
    std::string to;
    std::string cc;
    std::string bcc;
};

// What the user wants after a failed message.
enum class MailRetryChoice
{
    Retry, // send the same message again
    Skip, // count it as gone and go on with the next chunk
    Cancel, // stop the mailing: it failed
};

// How a mail session tells and asks the user; the mail dialog implements it.
class MailSessionFrontEnd
{
public:
    virtual ~MailSessionFrontEnd() = default;
    // A message could not go out: the mail library's reason, or that the
    // library is missing. The retry question follows.
    virtual void showFailure(const std::string& reason) = 0;
    // The choices name nobody to mail; nothing was sent.
    virtual void showNoRecipients() = 0;
    // The question after a failed message.
    virtual MailRetryChoice askRetry(const MailEnvelope& message) = 0;
    // The server took the whole message but closed the connection or fell
    // silent without confirming it (the library's reason): it may have been
    // delivered. Told instead of a failure; the message is not sent again.
    virtual void showMayHaveBeenDelivered(const MailEnvelope& message, const std::string& reason) = 0;
};

// One mailing of a report or a set of files over the mail library
// (TransferLibs::postrun(), libraries/transfer.h) with the SMTP server, the
// sender and the proxy of the settings (theSettings).
//
// Players are mailed only when they have an address and want mail
// (Player::postrun), unless MailChoices::mailAll is set or the selected
// player is chosen. Mail to the competition's or a group's players goes out
// in chunks of the setting emailChunkSize (0: one message), each chunk a
// message of its own; typed addresses and the organisation get one message
// whatever the chunk size. A message that fails is retried, skipped or the
// mailing cancelled as the front end answers; one the server may hold
// without having confirmed it is told as such and counts as gone, never
// sent again. Every attempt is logged under LOG_WEB; the password never is.
//
// Addresses come from the address fields alone (a player's, the
// organisation's, the typed ones, the sender setting); a player's name goes
// with his addresses as a display name, quoted where needed, never read as
// an address.
class MailSession
{
public:
    // comp: the competition whose players and selection are mailed (may be
    // null: no players); it must outlive the session. libs: the bindings to
    // use (null: transferLibs(), the run's).
    MailSession(
        const Competition* comp, MailChoices choices, MailSessionFrontEnd& frontEnd, TransferLibs* libs = nullptr);

    // Sends the mail with `filename` attached; filename may be a list of
    // file names separated by "," (a name with a comma is found whole; empty:
    // no attachment). True when the mail went out: every chunk sent, told
    // that it may have been delivered, or skipped by the user after a
    // failure. False when there was nobody to mail or the user cancelled.
    bool send(const std::string& filename);

    // Each address of the address text `mail` (parseAddressText: separated
    // by ";" or ",", blanks trimmed) appended to list as listEntry with the
    // display name `name`, or, for a blank name, the entry's own name typed
    // in `mail`; empty entries are left out.
    static void addAddressToList(const std::string& name, const std::string& mail, std::string& list);
    // The competition's organisation address, trimmed; the sender when it
    // has none (or there is no competition).
    static std::string organisationAddress(const Competition* comp);

    // The address lists of chunk [start, start + size) (size 0: everyone).
    // "To": the sender setting (one mailbox) only with useBcc, else the
    // intended recipients.
    std::string to(int start, int size) const;
    // "CC": the sender with ccSender, the organisation address with
    // ccOrganisation.
    std::string cc() const;
    // "BCC": the intended recipients with useBcc, else empty.
    std::string bcc(int start, int size) const;

private:
    // Player pl added when he is to be mailed and, with size > 0, when his
    // number among those mailed (count, raised for each) lies in [start,
    // start + size).
    void addPlayer(const Player& pl, int start, int size, int& count, std::string& list) const;
    void addGroup(const CompGroup& grp, int start, int size, int& count, std::string& list) const;
    void intendedRecipients(int start, int size, std::string& list) const;
    bool chunked() const;
    enum class Outcome
    {
        Sent,
        Failed,
        MayHaveBeenDelivered, // the server took it all but did not confirm it
    };
    // One message with the files of `filename` (the text files in its body
    // with textFilesInBody). Tells the front end why it failed (a listed
    // file gone, the library's reason, or that it is missing), or that it
    // may have been delivered.
    Outcome sendMessage(const MailEnvelope& envelope, const std::string& filename) const;

    const Competition* comp;
    MailChoices choices;
    MailSessionFrontEnd& frontEnd;
    TransferLibs* libs;
};
