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

// Whether every byte of the text is ASCII.
bool isAscii(const std::string& text);

// Leading and trailing blanks and control characters removed.
std::string trimmed(const std::string& text);

// The entries of a list: the text is cut at each "," outside a display
// name's leading quoted string and outside an address's "<" ">" (see
// parseAddress); each entry is trimmed and empty ones are dropped. ";"
// separates nothing.
std::vector<std::string> listEntries(const std::string& text);

// One entry. A display name may begin with a quoted string of the mail
// format ("Doe, Eve <x>", a quote or a backslash in it after a backslash),
// in which nothing reads as an address. After it, when the first "<" has the
// first ">" after it, the address is the trimmed text between them and the
// display name the trimmed text before the "<" (what follows the ">" is
// dropped), the quoted string's text when it is one quoted string; otherwise
// the whole text is both.
MailAddress parseAddress(const std::string& text);

// An address list: parseAddress of every entry of listEntries.
std::vector<MailAddress> parseAddressList(const std::string& text);

// Header lines are folded (a line break and a blank put before a blank of
// the text, which a reader takes out again) so that each stays within 78
// bytes where the words allow and always within the format's 998.
constexpr size_t kFoldedLineLength = 78;

// Whether the text holds a control character other than the tab: such a text
// has no place in a header (it may only hold visible characters and blanks),
// and encoded it would reach the reader's screen as the control it is.
bool holdsControl(const std::string& text);

// The text as UTF-8 encoded words (base64) of at most 75 characters, one to a
// line: the first fits what is left of a line of 78 after `used` bytes, the
// others follow a line break and a blank.
std::string encodedWords(const std::string& text, size_t used);

// The item as a header writes it after `used` bytes of its line: the bare
// address when the display name is empty or the address itself (ignoring
// case); otherwise the name (quoted when it holds a special character,
// encoded when it is not ASCII or too long for a line) and the address in
// angle brackets.
std::string headerAddress(const MailAddress& item, size_t used);

// A header of text, "Name: text", folded: at blanks when the text is ASCII
// and has no word too long for a line of the format; otherwise as encoded
// words (also when the text holds what would read as one).
std::string textHeader(const std::string& name, const std::string& text);

// The lines of a header "Name: value" for a list (items separated by a
// comma and folded onto lines of their own); empty when the list is empty.
std::string addressHeader(const std::string& name, const std::vector<MailAddress>& items);

// An attachment's content type for its file name (by its extension, as
// libcurl tells them: the common picture, text, page, PDF and XML types;
// any other file is application/octet-stream), with the name as its "name"
// parameter for readers that know no other: quoted, or as encoded words
// when it is not ASCII or too long for a line.
std::string attachmentType(const std::string& fileName);

// An attachment's Content-Disposition header with its file name: quoted
// when it is short ASCII, otherwise in RFC 2231's form (UTF-8, percent
// encoded), cut into numbered sections on lines of their own when long.
std::string attachmentDisposition(const std::string& fileName);

// The text with every line break (CR, LF or CR LF) made CR LF.
std::string crlfLines(const std::string& text);

// The Date header's value for the given time: "Tue, 15 Dec 2026 01:30:00 +0100"
// in local time, with English names whatever the locale.
std::string mailDate(long long seconds);

} // namespace postrun
