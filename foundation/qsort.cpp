/*
 * Sorts anything that can compare and exchange two elements by index, without seeing the elements
 * themselves. Qsorter::qsort brackets the sorting with qprepare and qrelease, which a sortable may
 * use to set up and drop helper data. TextRanks is such a helper: it replaces costly text
 * comparisons by comparisons of integers worked out once. StringSortable joins the two, and its
 * ranks must move with every exchange of its values.
 */
#include "foundation/qsort.h"

#include "foundation/tools.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>
#include <utility>

void QSortable::qprepare(int, int, int, int)
{
}

void QSortable::qrelease()
{
}

Qsorter::Qsorter(QSortable& qs, int key, int order)
    : qs(qs)
    , key(key)
    , order(order)
{
}

void Qsorter::qsort(QSortable& qs, int key, int order, int first, int last)
{
    if (first >= last)
        return;
    struct Release
    {
        QSortable& qs;
        ~Release()
        {
            qs.qrelease();
        }
    };
    // Declared before qprepare is called, so qrelease also runs when preparing, comparing or
    // exchanging throws.
    Release release { qs };
    qs.qprepare(key, order, first, last);
    Qsorter sorter(qs, key, order);
    sorter.sort(first, last);
}

void Qsorter::sort(int l, int r)
{
    if (l >= r)
        return;
    // The element at p is in its final place, so neither half includes it again.
    const int p = partition(l, r);
    if (l < p - 1)
        sort(l, p - 1);
    if (p + 1 < r)
        sort(p + 1, r);
}

// The pivot is moved to l and is always one of the two compared elements:
// while it stands at l the element at r is compared against it, while it
// stands at r the element at l. Only a positive comparison exchanges.
int Qsorter::partition(int l, int r)
{
    const int m = (l + r) / 2;
    qs.qswap(m, l, key);
    // Example: 1, 3, 2 becomes 3, 1, 2 with pivot 3 at l. 3 against 2 exchanges to 2, 1, 3 and l
    // moves up; 1 against 3 stays, and l meets r at index 2.
    bool pivotAtRight = false;
    while (r > l) {
        if (qs.qcompare(l, r, key, order) > 0) {
            qs.qswap(l, r, key);
            pivotAtRight = !pivotAtRight;
        }
        if (pivotAtRight)
            ++l;
        else
            --r;
    }
    return l;
}

// Equal keys share a rank and ranks have no gaps: "b", "a", "b" get 1, 0, 1. The unstable
// std::sort therefore does no harm.
template <class Key> void TextRanks::rankKeys(const std::vector<Key>& keys, std::vector<int>& rankOf)
{
    byKey.resize(keys.size());
    std::iota(byKey.begin(), byKey.end(), size_t(0));
    std::sort(byKey.begin(), byKey.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });
    rankOf.resize(keys.size());
    int rank = 0;
    for (size_t k = 0; k < byKey.size(); ++k) {
        if (k > 0 && keys[byKey[k - 1]] != keys[byKey[k]])
            ++rank;
        rankOf[byKey[k]] = rank;
    }
}

void TextRanks::build(int from, int to, const std::function<const std::string&(int)>& text)
{
    clear();
    if (to < from)
        return;
    first = from;
    const size_t n = static_cast<size_t>(to - from + 1);
    // Texts that repeat (the point of ranking) are folded once.
    std::unordered_map<std::string, size_t> keyOfText;
    keyOfText.reserve(n);
    std::vector<std::string> keys;
    keys.reserve(n);
    std::vector<size_t> keyOf(n);
    for (size_t i = 0; i < n; ++i) {
        const std::string& t = text(from + static_cast<int>(i));
        // keys.size() is the index the folded key will get if the text is new; a known text keeps
        // its earlier index.
        auto [it, added] = keyOfText.try_emplace(t, keys.size());
        if (added)
            keys.push_back(theTools.sortKey(t));
        keyOf[i] = it->second;
    }
    std::vector<int> rankOfKey;
    rankKeys(keys, rankOfKey);
    ranks.resize(n);
    for (size_t i = 0; i < n; ++i)
        ranks[i] = rankOfKey[keyOf[i]];
}

// For keys that are ready to compare; they are not folded here, and only their ranks are kept.
void TextRanks::buildFromKeys(int from, const std::vector<std::string_view>& keys)
{
    first = from;
    rankKeys(keys, ranks);
}

void TextRanks::clear()
{
    ranks.clear();
}

// Both indices must lie in the range the ranks were built for, as `first` is merely subtracted.
int TextRanks::compare(int a, int b) const
{
    const int ra = ranks[static_cast<size_t>(a - first)];
    const int rb = ranks[static_cast<size_t>(b - first)];
    return ra < rb ? -1 : (ra > rb ? 1 : 0);
}

void TextRanks::swap(int a, int b)
{
    std::swap(ranks[static_cast<size_t>(a - first)], ranks[static_cast<size_t>(b - first)]);
}

StringSortable::StringSortable(std::vector<std::string>& s)
    : values(s)
{
}

// Ranks exist only between qprepare and qrelease; otherwise the texts are compared directly. Key
// and order are ignored, so sorting is ascending.
int StringSortable::qcompare(int a, int b, int, int)
{
    if (!ranks.empty())
        return ranks.compare(a, b);
    return theTools.cmp(values[static_cast<size_t>(a)], values[static_cast<size_t>(b)]);
}

void StringSortable::qswap(int a, int b, int)
{
    std::swap(values[static_cast<size_t>(a)], values[static_cast<size_t>(b)]);
    // Without this the ranks would describe the old positions and later comparisons would go
    // wrong.
    if (!ranks.empty())
        ranks.swap(a, b);
}

// Ranks only the part being sorted, which suffices because the sorter stays within first to last.
void StringSortable::qprepare(int, int, int first, int last)
{
    ranks.build(first, last, [this](int i) -> const std::string& { return values[static_cast<size_t>(i)]; });
}

void StringSortable::qrelease()
{
    ranks.clear();
}
