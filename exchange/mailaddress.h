#pragma once

#include <string>
#include <vector>

// Mail addresses as people type them (a player's e-mail field, the
// organisation's address, the typed recipients, the sender setting) and as
// the mail library takes them (libraries/transfer.h, postrunMessage). A
// display name is only ever a name: it is written as a quoted string where
// it holds more than a name may hold bare, never parsed as an address.

struct MailAddress
{
    std::string name; // the display name; empty for none
    std::string address;
};

// An address text: entries separated by "," or ";" outside quoted strings
// (a quote or a backslash in one after a backslash; a quote that no other
// closes is a plain character). Each entry, trimmed, is an address alone, or
// a display name and the address in "<" ">" at its end:
// "Müller, Hans" <h@example.org>. A name that is one quoted string stands
// for its text. Empty entries and entries without an address are left out.
std::vector<MailAddress> parseAddressText(const std::string& text);

// One mailbox, such as the sender setting: read as one entry of an address
// text, never cut at a comma or semicolon, so that
// Müller, Hans <arbiter@example.org> is the name "Müller, Hans" with the
// address arbiter@example.org. Both empty for a blank text.
MailAddress parseMailbox(const std::string& text);

// The item as an entry of the mail library's address lists: the address
// alone without a name; otherwise the name (its control characters, line
// breaks included, as blanks; quoted when it holds anything but letters,
// digits, blanks and the marks a name may hold bare) and the address in
// "<" ">".
std::string listEntry(const MailAddress& item);
