#include "exchange/mailaddress.h"

#include "foundation/textbasics.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

constexpr size_t npos = std::string::npos;

// The index after the quote that closes the quoted string opening at `at`;
// npos when none closes it.
size_t quotedEnd(const std::string& text, size_t at)
{
    for (size_t i = at + 1; i < text.size(); ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            return i + 1;
    }
    return npos;
}

// The text of a name that is one quoted string; any other name as it is.
std::string unquoted(const std::string& name)
{
    if (name.empty() || name[0] != '"' || quotedEnd(name, 0) != name.size())
        return name;
    std::string out;
    for (size_t i = 1; i + 1 < name.size(); ++i) {
        if (name[i] == '\\')
            ++i;
        out += name[i];
    }
    return out;
}

// One entry: the address in the last "<" ">" outside quotes at its end, the
// text before it the name; otherwise the whole entry is the address.
MailAddress entryOf(const std::string& text)
{
    const std::string entry = trimmed(text);
    if (entry.empty() || entry.back() != '>')
        return { "", entry };
    size_t open = npos;
    for (size_t i = 0; i + 1 < entry.size(); ++i) {
        if (entry[i] == '"') {
            if (const size_t end = quotedEnd(entry, i); end != npos)
                i = end - 1;
        } else if (entry[i] == '<')
            open = i;
    }
    if (open == npos)
        return { "", entry };
    return { unquoted(trimmed(entry.substr(0, open))), trimmed(entry.substr(open + 1, entry.size() - open - 2)) };
}

// Whether a name must be a quoted string to stand before an address: it
// holds an ASCII character that is no letter, digit or blank and none of
// the marks an unquoted word may hold. Letters outside ASCII stand bare
// (the mail library encodes them in the headers).
bool needsQuotes(const std::string& name)
{
    for (char c : name) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u >= 0x80 || std::isalnum(u) || c == ' ')
            continue;
        if (!std::strchr("!#$%&'*+-/=?^_`{|}~", c))
            return true;
    }
    return false;
}

} // namespace

std::vector<MailAddress> parseAddressText(const std::string& text)
{
    std::vector<MailAddress> items;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] == '"') {
            if (const size_t end = quotedEnd(text, i); end != npos)
                i = end - 1;
            continue;
        }
        if (i < text.size() && text[i] != ',' && text[i] != ';')
            continue;
        const MailAddress item = entryOf(text.substr(start, i - start));
        if (!item.address.empty())
            items.push_back(item);
        start = i + 1;
    }
    return items;
}

MailAddress parseMailbox(const std::string& text)
{
    return entryOf(text);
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
    if (!needsQuotes(name))
        return name + " <" + item.address + ">";
    std::string quoted = "\"";
    for (char c : name) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\" <" + item.address + ">";
}
