/*
 * Finds the next list row matching a search text and works out how far to scroll to show it. The
 * search text and each cell pass through the same folding, optional stripping by theTools.simple
 * and then lower case, so a plain byte search can compare them. Rows are walked as a ring, which
 * lets a search started anywhere reach the whole list.
 */
#include "exchange/importsearch.h"

#include "exchange/importlist.h"
#include "foundation/tools.h"

#include <algorithm>
#include <utf8proc.h>
#include <vector>

namespace importsearch {

using SrchF = ImportField;

// The fields a search looks at, in the order they are tried.
constexpr SrchF searchFields[] = {
    SrchF::lastName,
    SrchF::firstName,
    SrchF::fullName,
    SrchF::prefixLastName,
    SrchF::firstNamePrefix,
    SrchF::id,
    SrchF::prefix,
    SrchF::altId,
};

// Appends the lower-case form of UTF-8 s to out; bytes that are no valid
// UTF-8 stay as they are.
void appendLower(const std::string& s, std::string& out)
{
    const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(s.data());
    utf8proc_ssize_t left = utf8proc_ssize_t(s.size());
    while (left > 0) {
        if (*p < 0x80) {
            // Lists are mostly ASCII: no table look-up for those.
            const char c = char(*p);
            out += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
            ++p;
            --left;
            continue;
        }
        utf8proc_int32_t cp = 0;
        const utf8proc_ssize_t n = utf8proc_iterate(p, left, &cp);
        // An invalid byte is copied alone and decoding resumes at the next one, so the loop always
        // advances.
        if (n <= 0) {
            out += char(*p);
            ++p;
            --left;
            continue;
        }
        utf8proc_uint8_t buf[4];
        const utf8proc_ssize_t w = utf8proc_encode_char(utf8proc_tolower(cp), buf);
        out.append(reinterpret_cast<const char*>(buf), size_t(w));
        p += n;
        left -= n;
    }
}

} // namespace importsearch

using namespace importsearch;

std::string importSearchKey(const std::string& text, bool normalized)
{
    std::string out;
    appendLower(normalized ? theTools.simple(text) : text, out);
    return out;
}

int searchImportList(const ImportList& list, const ImportMapping& m, const ImportSearch& s)
{
    const int n = list.count();
    if (s.text.empty() || n == 0)
        return -1;
    const std::string needle = importSearchKey(s.text, s.normalized);
    std::vector<int> columns;
    for (SrchF f : searchFields)
        if (m.column(f) > 0)
            columns.push_back(m.column(f));
    if (columns.empty())
        return -1;

    // Here tests the current row first, so typing on can keep the same hit; Up and Down leave it
    // first. Without a current row, even Up starts at row 0.
    int row = s.current < 0 ? 0 : s.current;
    const int step = s.step == ImportSearchStep::Up ? -1 : 1;
    if (s.current >= 0 && s.step != ImportSearchStep::Here)
        row += step;
    std::string key;
    for (int tried = 0; tried < n; ++tried, row += step) {
        // The remainder of a negative number is negative in C++, hence the added n: with 5 rows,
        // row -1 becomes 4.
        row = ((row % n) + n) % n;
        const ImportListItem item = list.item(row);
        for (int c : columns) {
            key.clear();
            appendLower(s.normalized ? theTools.simple(item.get(c)) : item.get(c), key);
            const size_t at = key.find(needle);
            if (at != std::string::npos && (s.contains || at == 0))
                return row;
        }
    }
    return -1;
}

int importScrollTop(int hit, int rowCount, int visibleRows)
{
    constexpr int rowsAbove = 3;
    // With 20 rows and 8 visible, lastTop is 12: hit 10 gives 7, hit 1 gives 0 and hit 19 gives
    // 12.
    const int lastTop = std::max(0, rowCount - std::max(visibleRows, 1));
    return std::clamp(hit - rowsAbove, 0, lastTop);
}
