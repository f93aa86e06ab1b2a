#include "exchange/importlist.h"

#include "foundation/numbertext.h"

#include <algorithm>
#include <utility>

namespace {

bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The bytes of s's first maxChars characters, never cutting one.
std::string_view firstChars(std::string_view s, int maxChars)
{
    int chars = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (isContinuationByte(s[i]))
            continue;
        if (chars == maxChars)
            return s.substr(0, i);
        ++chars;
    }
    return s;
}

bool blankByte(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

// Blanks and control characters only, or a pair of double quotes around them.
bool blankField(std::string_view f)
{
    while (!f.empty() && blankByte(f.front()))
        f.remove_prefix(1);
    while (!f.empty() && blankByte(f.back()))
        f.remove_suffix(1);
    if (f.size() >= 2 && f.front() == '"' && f.back() == '"')
        f = f.substr(1, f.size() - 2);
    return std::all_of(f.begin(), f.end(), blankByte);
}

} // namespace

// --- the blocks

void ImportListBlock::add(std::string_view line, char sep)
{
    if (ends.empty()) {
        ends.reserve(size_t(kImportBlockLines));
        sepEnds.reserve(size_t(kImportBlockLines));
    }
    text.append(line);
    ends.push_back(uint32_t(text.size()));
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == sep)
            seps.push_back(uint32_t(i));
    sepEnds.push_back(uint32_t(seps.size()));
    if (full()) {
        // The block takes no more lines: what it holds in reserve goes.
        text.shrink_to_fit();
        seps.shrink_to_fit();
    }
}

void ImportListBlock::split(char sep)
{
    seps.clear();
    sepEnds.clear();
    for (size_t local = 0; local < ends.size(); ++local) {
        const size_t from = lineStart(local);
        for (size_t i = from; i < ends[local]; ++i)
            if (text[i] == sep)
                seps.push_back(uint32_t(i - from));
        sepEnds.push_back(uint32_t(seps.size()));
    }
    seps.shrink_to_fit();
}

// --- one line

ImportListItem::ImportListItem(const ImportListBlock& block, int index, char separator)
    : b(&block)
    , local(size_t(index) % kImportBlockLines)
    , idx(index)
    , sep(separator)
{
}

int ImportListItem::splitCount() const
{
    return int(b->sepEnds[local] - b->sepStart(local)) + 1;
}

std::string_view ImportListItem::raw() const
{
    const size_t from = b->lineStart(local);
    return std::string_view(b->text).substr(from, b->ends[local] - from);
}

int ImportListItem::len() const
{
    const std::string_view r = raw();
    return int(std::count_if(r.begin(), r.end(), [](char c) { return !isContinuationByte(c); }));
}

std::string ImportListItem::get(int i) const
{
    const int n = splitCount();
    if (i < 1 || i > n)
        return {};
    const std::string_view r = raw();
    const size_t from = i == 1 ? 0 : sepAt(i - 2) + 1;
    const size_t to = i == n ? r.size() : sepAt(i - 1);
    return std::string(r.substr(from, to - from));
}

int ImportListItem::getint(int i) const
{
    return textToIntOrZero(get(i));
}

double ImportListItem::getfloat(int i) const
{
    return textToRealOrZero(get(i));
}

bool ImportListItem::blank() const
{
    return ImportList::blankLine(raw(), sep);
}

// --- the list

ImportList::ImportList(char separator)
    : sep(separator)
{
}

int ImportList::addItem(std::string_view value)
{
    if (blocks.empty() || blocks.back().full())
        blocks.emplace_back();
    blocks.back().add(firstChars(value, maxImportLineChars), sep);
    return lines++;
}

void ImportList::split(char newSep)
{
    sep = newSep;
    for (ImportListBlock& b : blocks)
        b.split(sep);
}

bool ImportList::blankLine(std::string_view line, char sep)
{
    for (size_t from = 0;;) {
        const size_t to = std::min(line.find(sep, from), line.size());
        if (!blankField(line.substr(from, to - from)))
            return false;
        if (to == line.size())
            return true;
        from = to + 1;
    }
}

int ImportList::dropBlankLines()
{
    ImportList kept(sep);
    for (int i = 0; i < lines; ++i)
        if (const ImportListItem it = item(i); !it.blank())
            kept.addItem(it.raw());
    const int dropped = lines - kept.lines;
    if (dropped > 0) {
        blocks = std::move(kept.blocks);
        lines = kept.lines;
    }
    return dropped;
}

void ImportList::clear()
{
    blocks.clear();
    lines = 0;
}

int ImportList::maxSplitCount() const
{
    int n = 0;
    for (const ImportListBlock& b : blocks)
        for (size_t local = 0; local < b.sepEnds.size(); ++local)
            n = std::max(n, int(b.sepEnds[local] - b.sepStart(local)) + 1);
    return n;
}
