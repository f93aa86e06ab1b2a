#pragma once

#include <string>
#include <vector>

// The texts of a mail: the address lists as the program writes them, and
// the header lines made from them. No function here sends anything.
namespace postrun {

// One item of an address list.
struct MailAddress
{
    std::string name; // the display name; may equal the address
    std::string address;
};

// Leading and trailing blanks and control characters removed.
std::string trimmed(const std::string& text);

// The pieces of a list: only "," separates them; each piece is trimmed and
// empty ones are dropped. ";" separates nothing.
std::vector<std::string> listEntries(const std::string& text);

// One entry: when its first "<" has its first ">" after it, the address is the
// trimmed text between them and the display name the trimmed text before the
// "<" (what follows the ">" is dropped); otherwise the whole text is both.
MailAddress parseAddress(const std::string& text);

// An address list: parseAddress of every entry of listEntries.
std::vector<MailAddress> parseAddressList(const std::string& text);

// The item as a header writes it: the bare address when the display name is
// empty or the address itself (ignoring case); otherwise the name (quoted
// when it holds a special character and is not quoted already, encoded when
// it is not ASCII) and the address in angle brackets.
std::string headerAddress(const MailAddress& item);

// A header's text: as it is when it is ASCII, otherwise as UTF-8 encoded
// words (base64), each within the length a header line allows, folded.
std::string headerText(const std::string& text);

// The lines of a header "Name: value" for a list (items separated by a
// comma and folded onto lines of their own); empty when the list is empty.
std::string addressHeader(const std::string& name, const std::vector<MailAddress>& items);

// The text with every line break (CR, LF or CR LF) made CR LF.
std::string crlfLines(const std::string& text);

// The Date header's value for the given time: "Tue, 15 Dec 2026 01:30:00 +0100"
// in local time, with English names whatever the locale.
std::string mailDate(long long seconds);

} // namespace postrun
