#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Mail addresses as people type them (a player's e-mail field, the
// organisation's address, the typed recipients, the sender setting) and as
// the mail library takes them (libraries/transfer.h, postrunMessage). Every
// address is checked to be one before it goes anywhere; a display name or a
// comment is only ever a name: it is written as a quoted string where it
// holds more than a name may hold bare, never parsed as an address.

struct MailAddress
{
    std::string name; // the display name; empty for none
    std::string address;
};

// Whether the text is one address of the mail format: a local part (atoms
// separated by single dots, or one quoted string without control
// characters, "<" or ">", which the library's lists cannot carry) of at most
// 64 bytes, "@", and a domain (host name labels of 1 to 63 bytes of letters,
// digits and inner hyphens, separated by single dots, or an address literal
// of letters, digits, ".", ":" and "-" in "[" "]"), 254 bytes at most in
// all. Letters outside ASCII (valid UTF-8, no control) may stand in the
// local part and in the domain's labels: whether the server takes them is
// for the mail library to find out.
bool isMailAddress(std::string_view text);

// One mailbox as people type it, never cut at a comma or a semicolon:
//   name <address> (comment)   the name any text before the "<" without an
//                              angle bracket or a line break of its own,
//                              and without "@", ":", "[" or "]" outside its
//                              quoted strings and comments (those make it an
//                              address typed before the one in "<" ">"; a
//                              name that is one quoted string stands for its
//                              text); nothing but comments after the ">"
//   (comment) address (comment)
// with an address of isMailAddress. The name may be empty; without one the
// comments' text is the name (arbiter@club.example (Müller, Hans) is the
// name "Müller, Hans"). A quoted string or a comment that nothing closes is
// plain text. Empty when the text is no mailbox, a blank one included.
std::optional<MailAddress> readMailbox(const std::string& text);

// The entries of an address text: cut at each "," and ";" outside quoted
// strings and comments, trimmed; empty entries are left out.
std::vector<std::string> addressEntries(const std::string& text);

// Every entry of an address text read as a mailbox (readMailbox), appended
// to items. False at the first entry that is no mailbox: `notAnAddress` is
// that entry and items are left as they were.
bool readAddressText(const std::string& text, std::vector<MailAddress>& items, std::string& notAnAddress);

// The item as an entry of the mail library's address lists: the address
// alone without a name; otherwise the name (its control characters, line
// breaks included, as blanks; quoted when it holds anything but letters,
// digits, blanks and the marks a name may hold bare) and the address in
// "<" ">".
std::string listEntry(const MailAddress& item);
