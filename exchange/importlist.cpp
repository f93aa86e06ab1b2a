/*
 * Stores the lines of a list in blocks of flat text with separator offsets, and cuts out fields on
 * demand. Adding a line records its offsets at once, so counting or fetching fields needs no new
 * scan; changing the separator rebuilds only the offsets. Line views point into the blocks and
 * find their place from the line's index, which relies on every block but the last being full.
 */
#include "exchange/importlist.h"

#include "foundation/numbertext.h"
#include "foundation/textbasics.h"

#include <algorithm>
#include <utility>

namespace {

// Blanks and control characters only, or a pair of double quotes around them.
bool blankField(std::string_view f)
{
    f = trimmedView(f);
    // The size test keeps a lone quote from serving as both the opening and the closing one; such
    // a field is not blank.
    if (f.size() >= 2 && f.front() == '"' && f.back() == '"')
        f = f.substr(1, f.size() - 2);
    return trimmedView(f).empty();
}

// The offsets of sep in line, appended to seps.
void appendSeps(std::vector<uint32_t>& seps, std::string_view line, char sep)
{
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == sep)
            seps.push_back(uint32_t(i));
}

} // namespace

// --- the blocks

void ImportListBlock::add(std::string_view line, char sep)
{
    // Only the per-line arrays have a known final size; text and seps depend on the content and
    // grow as needed.
    if (ends.empty()) {
        ends.reserve(size_t(kImportBlockLines));
        sepEnds.reserve(size_t(kImportBlockLines));
    }
    text.append(line);
    ends.push_back(uint32_t(text.size()));
    appendSeps(seps, line, sep);
    sepEnds.push_back(uint32_t(seps.size()));
    if (full()) {
        // The block takes no more lines: what it holds in reserve goes.
        text.shrink_to_fit();
        seps.shrink_to_fit();
    }
}

void ImportListBlock::split(char sep)
{
    // Text and line ends do not depend on the separator and stay as they are.
    seps.clear();
    sepEnds.clear();
    for (size_t local = 0; local < ends.size(); ++local) {
        const size_t from = lineStart(local);
        appendSeps(seps, std::string_view(text).substr(from, ends[local] - from), sep);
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
    return b->fields(local);
}

std::string_view ImportListItem::raw() const
{
    const size_t from = b->lineStart(local);
    return std::string_view(b->text).substr(from, b->ends[local] - from);
}

int ImportListItem::len() const
{
    return int(codePointCount(raw()));
}

std::string ImportListItem::get(int i) const
{
    const int n = splitCount();
    if (i < 1 || i > n)
        return {};
    const std::string_view r = raw();
    // For "ab;c;" the separators stand at 2 and 4, giving three fields. Field 2 runs from 3 to 4
    // and is "c"; field 3 starts and ends at 5 and is empty.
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
    // The cut comes before the split, so separators beyond the limit add no fields.
    blocks.back().add(codePointPrefix(value, size_t(maxImportLineChars)), sep);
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
        // Without a further separator, find gives npos and min turns it into the line's end. After
        // a trailing separator, from equals the size and one last empty field is tested.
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
    // Survivors are added to a fresh list so that its blocks fill up without gaps, as item()
    // needs. Their text was cut when first added, so it passes through unchanged.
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
    // A line without separators, even an empty one, counts as one field, so 0 comes only from a
    // list without lines.
    int n = 0;
    for (const ImportListBlock& b : blocks)
        for (size_t local = 0; local < b.sepEnds.size(); ++local)
            n = std::max(n, b.fields(local));
    return n;
}
