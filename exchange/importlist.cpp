#include "exchange/importlist.h"

#include "foundation/numbertext.h"

#include <algorithm>

namespace {

bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Cuts s after its first maxChars characters, never inside one; returns the
// characters kept.
int cutToChars(std::string& s, int maxChars)
{
    int chars = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (isContinuationByte(s[i]))
            continue;
        if (chars == maxChars) {
            s.resize(i);
            return chars;
        }
        ++chars;
    }
    return chars;
}

} // namespace

ImportListItem::ImportListItem(const ImportList& owner, int idx, std::string value)
    : index(idx)
    , list(&owner)
    , raw(std::move(value))
{
    len = cutToChars(raw, maxImportLineChars);
    split();
}

void ImportListItem::split()
{
    seps.clear();
    const char sep = list->separator();
    for (size_t i = 0; i < raw.size(); ++i)
        if (raw[i] == sep)
            seps.push_back(uint32_t(i));
    splitCount = int(seps.size()) + 1;
}

std::string ImportListItem::get(int i) const
{
    if (i < 1 || i > splitCount)
        return {};
    const size_t from = i == 1 ? 0 : size_t(seps[size_t(i) - 2]) + 1;
    const size_t to = i == splitCount ? raw.size() : size_t(seps[size_t(i) - 1]);
    return raw.substr(from, to - from);
}

int ImportListItem::getint(int i) const
{
    return textToIntOrZero(get(i));
}

double ImportListItem::getfloat(int i) const
{
    return textToRealOrZero(get(i));
}

ImportList::ImportList(char separator)
    : sep(separator)
{
}

int ImportList::addItem(std::string value)
{
    const int idx = count();
    items.emplace_back(*this, idx, std::move(value));
    return idx;
}

void ImportList::split(char newSep)
{
    sep = newSep;
    for (ImportListItem& it : items)
        it.split();
}

void ImportList::clear()
{
    items.clear();
}

int ImportList::maxSplitCount() const
{
    int n = 0;
    for (const ImportListItem& it : items)
        n = std::max(n, it.splitCount);
    return n;
}
