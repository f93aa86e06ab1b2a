#pragma once

#include "exchange/mailaddress.h"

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
    // (exchange/mailaddress.h, readAddressText).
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

// Where an address text that the user typed or set stands.
enum class MailAddressSource
{
    Typed, // MailChoices::customAddresses
    Sender, // the sender setting (smtpSender)
    Organisation, // the competition's organisation address
};

// A recipient a mailing left out, and why.
struct MailLeftOut
{
    std::string player; // the player's display name; empty for an address of no player
    std::string field; // the player's e-mail field as it stands, or the address
    // Empty: the field is not an address (exchange/mailaddress.h); otherwise
    // why the server cannot take the address (the mail library's reason).
    std::string reason;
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
    // An address text of `source` holds `entry` (as it stands), which is not
    // an address; nothing was sent.
    virtual void showNotAnAddress(MailAddressSource source, const std::string& entry) = 0;
    // Those the mailing left out, in order: told once, at its end, unless
    // the user cancelled it.
    virtual void showLeftOut(const std::vector<MailLeftOut>& leftOut) = 0;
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
// an address. Every address is checked to be one (exchange/mailaddress.h)
// before anything is sent: a player whose field holds anything else is left
// out and the others are mailed; a sender setting, typed list or
// organisation address that holds anything else stops the mailing, naming
// the entry. The front end is told at the end who was left out, with those
// whose addresses the server cannot take (the library's reason).
class MailSession
{
public:
    // comp: the competition whose players and selection are mailed (may be
    // null: no players); it must outlive the session. libs: the bindings to
    // use (null: transferLibs(), the run's).
    MailSession(
        const Competition* comp, MailChoices choices, MailSessionFrontEnd& frontEnd, TransferLibs* libs = nullptr);

    // Sends the mail with `files` attached (none: the message alone). Each
    // name reaches the library whole, commas and all; one that it would take
    // for another file fails the message, as a file that is gone does. True
    // when the mail went out: every chunk sent, told that it may have been
    // delivered, or skipped by the user after a failure (some may have been
    // left out). False when an address text was no list of addresses, when
    // there was nobody to mail or the user cancelled.
    bool send(const std::vector<std::string>& files);

    // The mailboxes of the address text `mail` (readAddressText: separated
    // by ";" or ",", blanks trimmed, empty entries left out) appended to
    // list as listEntry with the display name `name`, or, for a blank name,
    // the entry's own name typed in `mail`. False, list unchanged, when an
    // entry is no mailbox: `notAnAddress` is that entry.
    static bool addAddressToList(
        const std::string& name, const std::string& mail, std::string& list, std::string& notAnAddress);
    // The competition's organisation address, trimmed; the sender when it
    // has none (or there is no competition).
    static std::string organisationAddress(const Competition* comp);

private:
    // The addresses a mailing reads before anything is sent; the players'
    // fields are read as their chunks go, one chunk held at a time.
    struct Addresses
    {
        MailAddress sender;
        std::string cc;
        std::vector<MailAddress> typed; // the typed addresses or the organisation's: one message
    };
    // False when the sender, the typed list or the organisation address
    // (where the choices use them) holds an entry that is no mailbox: the
    // front end is told.
    bool readAddresses(Addresses& a);
    // The address text of `source` read into items; false, with the front
    // end told, when an entry is no mailbox.
    bool readTexts(MailAddressSource source, const std::string& text, std::vector<MailAddress>& items);
    // Where a walk over the players the choices name stands: the group (of
    // those walked) and the player in it.
    struct Walk
    {
        size_t group = 0;
        size_t player = 0;
    };
    // The players to mail from `walk` on added to chunk until it holds
    // `size` (0: no limit).
    void nextPlayers(Walk& walk, size_t size, std::vector<const Player*>& chunk);
    // Player pl added to chunk when he is to be mailed: left out when his
    // field is no list of addresses.
    void addPlayer(const Player& pl, std::vector<const Player*>& chunk);
    // The recipients of a message to `players` (none: the typed addresses)
    // that the library left out (the server cannot take their addresses),
    // added to leftOut once each.
    void noteLeftOutByServer(const std::vector<const Player*>& players);
    enum class Outcome
    {
        Sent,
        Failed,
        MayHaveBeenDelivered, // the server took it all but did not confirm it
    };
    enum class Sending
    {
        Nobody, // nobody to mail
        Done,
        Cancelled,
    };
    // The messages of the chunks in turn.
    Sending sendChunks(const Addresses& a, const std::vector<std::string>& files);
    // One message to `recipients` (the entries of `players`, or the typed
    // addresses), sent again or skipped as the user answers a failure; false
    // when he cancelled.
    bool sendChunk(MailEnvelope& envelope, const std::string& recipients, const std::vector<const Player*>& players,
        const std::vector<std::string>& files);
    // One message with the files (the text files in its body with
    // textFilesInBody), the rest handed to the library as its list. Tells
    // the front end why it failed (a listed file gone or not to be told to
    // the library, the library's reason, or that it is missing), or that it
    // may have been delivered.
    Outcome sendMessage(const MailEnvelope& envelope, const std::vector<std::string>& files) const;

    const Competition* comp;
    MailChoices choices;
    MailSessionFrontEnd& frontEnd;
    TransferLibs* libs;
    std::vector<MailLeftOut> leftOut; // of the mailing under way
};
