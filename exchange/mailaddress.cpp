#include "exchange/mailaddress.h"

#include "foundation/encodings.h"
#include "foundation/textbasics.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <utility>

namespace {

constexpr size_t npos = std::string::npos;
// RFC 5321's limits: what a server must take, and so all one may send.
constexpr size_t kLongestLocalPart = 64;
constexpr size_t kLongestAddress = 254;
constexpr size_t kLongestLabel = 63;

bool isControl(unsigned char c)
{
    return c < 0x20 || c == 0x7f;
}

// The index after the quote that closes the quoted string opening at `at`;
// npos when none closes it.
size_t quotedEnd(std::string_view text, size_t at)
{
    for (size_t i = at + 1; i < text.size(); ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            return i + 1;
    }
    return npos;
}

// The index after the ")" that closes the comment opening at `at` (comments
// nest); npos when none closes it.
size_t commentEnd(std::string_view text, size_t at)
{
    int depth = 0;
    for (size_t i = at; i < text.size(); ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '(')
            ++depth;
        else if (text[i] == ')' && --depth == 0)
            return i + 1;
    }
    return npos;
}

// The index after the quoted string or comment that opens at `at`; at + 1
// for any other character, and for a quote or "(" that nothing closes.
size_t afterGroup(std::string_view text, size_t at)
{
    size_t end = npos;
    if (text[at] == '"')
        end = quotedEnd(text, at);
    else if (text[at] == '(')
        end = commentEnd(text, at);
    return end == npos ? at + 1 : end;
}

// The text of a quoted string or a comment, without its marks and escapes.
std::string groupText(std::string_view group)
{
    std::string out;
    for (size_t i = 1; i + 1 < group.size(); ++i) {
        if (group[i] == '\\')
            ++i;
        out += group[i];
    }
    return out;
}

// The length of the character outside ASCII at `at` (valid UTF-8, no C1
// control); 0 when there is none.
size_t letterLength(std::string_view text, size_t at)
{
    char32_t c = 0;
    size_t used = 0;
    if (decodeChar(text.data() + at, text.size() - at, encUtf8NoBom, c, used) != 1 || c < 0xa0)
        return 0;
    return used;
}

// Whether every character of the text is a letter outside ASCII
// (letterLength) or an ASCII character that `allowed` takes at its index.
template <typename Allowed> bool allCharacters(std::string_view text, Allowed allowed)
{
    for (size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            if (!allowed(i))
                return false;
            ++i;
        } else if (const size_t n = letterLength(text, i))
            i += n;
        else
            return false;
    }
    return true;
}

// Atoms of the local part's characters separated by single dots.
bool isDotAtom(std::string_view text)
{
    if (text.empty() || text.front() == '.' || text.back() == '.')
        return false;
    return allCharacters(text, [text](size_t i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '.')
            return text[i + 1] != '.';
        return std::isalnum(c) || (c != 0 && std::strchr("!#$%&'*+-/=?^_`{|}~", c));
    });
}

bool isQuotedLocalPart(std::string_view text)
{
    if (text.size() < 2 || quotedEnd(text, 0) != text.size())
        return false;
    const std::string_view inner = text.substr(1, text.size() - 2);
    return allCharacters(inner, [inner](size_t i) {
        const unsigned char c = static_cast<unsigned char>(inner[i]);
        return !isControl(c) && c != '<' && c != '>';
    });
}

bool isLabel(std::string_view label)
{
    if (label.empty() || label.size() > kLongestLabel || label.front() == '-' || label.back() == '-')
        return false;
    return allCharacters(
        label, [label](size_t i) { return std::isalnum(static_cast<unsigned char>(label[i])) || label[i] == '-'; });
}

bool isDomain(std::string_view domain)
{
    if (!domain.empty() && domain.front() == '[') {
        if (domain.size() < 3 || domain.back() != ']')
            return false;
        // An IPv4 or IPv6 address, or a tag and its address: nothing that
        // would separate or end an entry of the library's lists.
        return std::all_of(domain.begin() + 1, domain.end() - 1,
            [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == ':' || c == '-'; });
    }
    for (std::string_view label : splitAt(domain, '.'))
        if (!isLabel(label))
            return false;
    return true;
}

// Whether the text is nothing but blanks and comments that close; their
// texts are added to `names`.
bool onlyComments(std::string_view text, std::vector<std::string>& names)
{
    for (size_t i = 0; i < text.size();) {
        if (text[i] == ' ' || text[i] == '\t') {
            ++i;
            continue;
        }
        const size_t end = text[i] == '(' ? commentEnd(text, i) : npos;
        if (end == npos)
            return false;
        names.push_back(trimmed(groupText(text.substr(i, end - i))));
        i = end;
    }
    return true;
}

std::string joinedNames(const std::vector<std::string>& names)
{
    std::string out;
    for (const std::string& n : names)
        if (!n.empty())
            out += (out.empty() ? "" : " ") + n;
    return out;
}

// The text of a name that is one quoted string; any other name as it is.
std::string unquoted(const std::string& name)
{
    if (name.empty() || name[0] != '"' || quotedEnd(name, 0) != name.size())
        return name;
    return groupText(name);
}

// "name <address> (comment)": the "<" at `open`, its ">" the first after it.
std::optional<MailAddress> angleMailbox(const std::string& entry, size_t open)
{
    const size_t close = entry.find('>', open);
    if (close == npos)
        return std::nullopt;
    std::vector<std::string> comments;
    if (!onlyComments(std::string_view(entry).substr(close + 1), comments))
        return std::nullopt;
    const std::string address = trimmed(entry.substr(open + 1, close - open - 1));
    if (!isMailAddress(address))
        return std::nullopt;
    std::string name = unquoted(trimmed(entry.substr(0, open)));
    if (name.empty())
        name = joinedNames(comments);
    return MailAddress { name, address };
}

// "(comment) address (comment)": the address ends at the first blank or
// comment outside a quoted string.
std::optional<MailAddress> bareMailbox(const std::string& entry)
{
    std::vector<std::string> comments;
    size_t start = 0;
    while (start < entry.size() && entry[start] == '(') {
        const size_t end = commentEnd(entry, start);
        if (end == npos)
            break;
        comments.push_back(trimmed(groupText(std::string_view(entry).substr(start, end - start))));
        start = entry.find_first_not_of(" \t", end);
        if (start == npos)
            return std::nullopt;
    }
    size_t end = start;
    while (end < entry.size() && entry[end] != ' ' && entry[end] != '\t' && entry[end] != '(')
        end = entry[end] == '"' ? afterGroup(entry, end) : end + 1;
    const std::string address = entry.substr(start, end - start);
    if (!isMailAddress(address) || !onlyComments(std::string_view(entry).substr(end), comments))
        return std::nullopt;
    return MailAddress { joinedNames(comments), address };
}

// The characters readMailbox looks at; a name's letters and blanks pass at
// one look each.
constexpr auto kMarksOfAMailbox = [] {
    std::array<bool, 256> marks {};
    for (const unsigned char c : std::string_view("\"(<>@:[]\r\n"))
        marks[c] = true;
    return marks;
}();

} // namespace

bool isMailAddress(std::string_view text)
{
    if (text.empty() || text.size() > kLongestAddress)
        return false;
    const size_t at = text[0] == '"' ? quotedEnd(text, 0) : text.find('@');
    if (at == npos || at == 0 || at >= text.size() || text[at] != '@' || at > kLongestLocalPart)
        return false;
    const std::string_view local = text.substr(0, at);
    if (!(local[0] == '"' ? isQuotedLocalPart(local) : isDotAtom(local)))
        return false;
    return isDomain(text.substr(at + 1));
}

std::optional<MailAddress> readMailbox(const std::string& text)
{
    const std::string entry = trimmed(text);
    // The one "<" outside quoted strings and comments opens the address.
    // What stands before it is no name when it holds a line break (quoted or
    // not: what follows one is another line), or, outside quoted strings and
    // comments, "@", ":", "[" or "]", which stand only in an address or a
    // route: "a@x.example <b@x.example>" is two addresses, not a name and one.
    size_t open = npos;
    bool noName = false;
    for (size_t i = 0, next = 0; i < entry.size(); i = next) {
        const char c = entry[i];
        next = i + 1;
        if (!kMarksOfAMailbox[static_cast<unsigned char>(c)]) {
            continue;
        } else if (c == '"' || c == '(') {
            next = afterGroup(entry, i);
            if (open == npos && entry.find_first_of("\r\n", i) < next)
                noName = true;
        } else if (c == '<') {
            if (open != npos)
                return std::nullopt;
            open = i;
            const size_t close = entry.find('>', i);
            if (close == npos)
                return std::nullopt;
            next = close + 1;
        } else if (c == '>') {
            return std::nullopt;
        } else if (open == npos && (c == '@' || c == ':' || c == '[' || c == ']' || c == '\n' || c == '\r')) {
            noName = true;
        }
    }
    if (entry.empty())
        return std::nullopt;
    if (open == npos)
        return bareMailbox(entry);
    if (noName)
        return std::nullopt;
    return angleMailbox(entry, open);
}

std::vector<std::string> addressEntries(const std::string& text)
{
    std::vector<std::string> entries;
    size_t start = 0;
    for (size_t i = 0; i <= text.size();) {
        if (i < text.size() && text[i] != ',' && text[i] != ';') {
            i = afterGroup(text, i);
            continue;
        }
        if (std::string entry = trimmed(text.substr(start, i - start)); !entry.empty())
            entries.push_back(std::move(entry));
        start = ++i;
    }
    return entries;
}

bool readAddressText(const std::string& text, std::vector<MailAddress>& items, std::string& notAnAddress)
{
    std::vector<MailAddress> read;
    for (const std::string& entry : addressEntries(text)) {
        std::optional<MailAddress> item = readMailbox(entry);
        if (!item) {
            notAnAddress = entry;
            return false;
        }
        read.push_back(std::move(*item));
    }
    items.insert(items.end(), read.begin(), read.end());
    return true;
}

std::string listEntry(const MailAddress& item)
{
    // A name is only shown: a line break or other control in it (an import's
    // stray one) would have the library refuse the whole message.
    std::string name = controlsAsBlanks(item.name);
    std::replace(name.begin(), name.end(), '\x7f', ' ');
    name = trimmed(name);
    if (name.empty())
        return item.address;
    bool quote = false;
    for (char c : name) {
        const unsigned char u = static_cast<unsigned char>(c);
        // Letters outside ASCII stand bare (the mail library encodes them in
        // the headers).
        if (u < 0x80 && !std::isalnum(u) && c != ' ' && !std::strchr("!#$%&'*+-/=?^_`{|}~", c))
            quote = true;
    }
    if (!quote)
        return name + " <" + item.address + ">";
    std::string quoted = "\"";
    for (char c : name) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\" <" + item.address + ">";
}
