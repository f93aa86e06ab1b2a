// The reading of mail addresses as people type them, over any text: an
// entry is a mailbox only with an address of the mail format, which stands
// in the text as it was typed; a mailbox written as an entry of the mail
// library's lists reads back as itself, and the library's own reading of
// those entries finds exactly their addresses, so that no name or comment
// becomes a recipient; an address text is read whole or its first faulty
// entry named.

#include "exchange/mailaddress.h"

#include "foundation/textbasics.h"
#include "fuzz/fuzzsupport.h"
#include "libraries/postrun/mailtext.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// What listEntry makes of a name: shown only, its controls as blanks.
std::string shownName(const std::string& name)
{
    std::string shown = controlsAsBlanks(name);
    std::replace(shown.begin(), shown.end(), '\x7f', ' ');
    return trimmed(shown);
}

void checkMailbox(const std::string& text, const MailAddress& m)
{
    fuzz::check(isMailAddress(m.address), "a mailbox whose address is none", m.address);
    fuzz::check(text.find(m.address) != std::string::npos, "an address that was not typed", m.address);
    const std::string entry = listEntry(m);
    const std::optional<MailAddress> again = readMailbox(entry);
    fuzz::check(again && again->address == m.address && again->name == shownName(m.name),
        "a list entry that does not read back as its mailbox", entry);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text = fuzz::text(data, size);
    if (const std::optional<MailAddress> m = readMailbox(text))
        checkMailbox(text, *m);

    const std::vector<std::string> entries = addressEntries(text);
    for (const std::string& entry : entries)
        fuzz::check(!entry.empty() && entry == trimmed(entry), "an empty or untrimmed entry", entry);
    std::vector<MailAddress> items;
    std::string notAnAddress;
    if (!readAddressText(text, items, notAnAddress)) {
        fuzz::check(items.empty(), "items added from a text with a faulty entry");
        fuzz::check(
            std::find(entries.begin(), entries.end(), notAnAddress) != entries.end() && !readMailbox(notAnAddress),
            "a faulty entry named that is no faulty entry of the text", notAnAddress);
        return 0;
    }
    fuzz::check(items.size() == entries.size(), "not one mailbox per entry");
    std::string list;
    for (const MailAddress& m : items) {
        checkMailbox(text, m);
        list += (list.empty() ? "" : ", ") + listEntry(m);
    }
    const std::vector<postrun::MailAddress> read = postrun::parseAddressList(list);
    bool same = read.size() == items.size();
    for (size_t i = 0; same && i < read.size(); ++i)
        same = read[i].address == items[i].address;
    fuzz::check(same, "the mail library reads other addresses from the list", list);
    return 0;
}
