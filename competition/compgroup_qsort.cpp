// The group's quicksort of player lists, with the values of the criterion
// being sorted held for the time of a sort.

#include "competition/classquicksort.h"
#include "competition/compgroup.h"
#include "competition/critrule.h"
#include "foundation/nearsort.h"
#include "foundation/qsort.h"
#include "foundation/rankcriteria.h"
#include "foundation/tools.h"

#include <algorithm>
#include <cmath>

// ---------------------------------------------------------------- quicksort

// A comparison folds names, rounds reals and looks its row up on every call;
// the quicksort compares each member of a run of equal values with its
// pivot, so a sort takes each player's value once and compares those. The
// values held compare exactly as the criterion does, so the order of ties
// is the same.
void CompGroup::prepareSort(GroupSort method, int p, const std::vector<int>& list, int first, int last)
{
    if (method == SORT_NAME) {
        // The collation keys of the sort names by player, one after the
        // other in one buffer, ranked.
        std::string& chars = m_nameKeyChars;
        chars.clear();
        chars.reserve(players.size() * 64); // a key is twice the name and two bytes
        m_nameKeyEnds.clear();
        m_nameKeyEnds.reserve(players.size());
        for (const auto& pl : players) {
            theTools.appendSortKey(pl->sortName(), chars);
            m_nameKeyEnds.push_back(chars.size());
        }
        m_nameKeys.clear();
        m_nameKeys.reserve(players.size());
        size_t begin = 0;
        for (const size_t end : m_nameKeyEnds) {
            m_nameKeys.emplace_back(chars.data() + begin, end - begin);
            begin = end;
        }
        if (!m_nameRanks)
            m_nameRanks = std::make_unique<TextRanks>();
        m_nameRanks->buildFromKeys(0, m_nameKeys);
        return;
    }
    // The Keizer value and variant orders begin with the value and the
    // variant score.
    auto crit = rankcrit::RankingCriterion(p);
    if (method == SORT_VARIANT_SCORE)
        crit = rankcrit::VariantScore;
    else if (method == SORT_VALUE_SCORE)
        crit = rankcrit::ValueScore;
    else if (method != SORT_BY_CRIT && method != SORT_BY_CRIT_THEN_NUMBER)
        return;
    const CritRule* r = critRule(crit);
    if (!r || (r->kind != CritRule::Real && r->kind != CritRule::Integer && r->kind != CritRule::Text))
        return;
    const size_t n = players.size();
    if (r->kind == CritRule::Text)
        m_keyText.resize(n);
    else
        m_keyValue.resize(n);
    for (int i = first; i <= last; ++i) {
        const Player* pl = player(list[size_t(i)]);
        if (!pl)
            return; // an entry that is no player: compare without held values
        const size_t k = size_t(pl->index);
        switch (r->kind) {
        case CritRule::Real:
            m_keyValue[k] = theTools.roundval(r->real(*this, *pl), r->rounded, r->decimals);
            break;
        case CritRule::Integer:
            m_keyValue[k] = double(r->integer(*this, *pl));
            break;
        default:
            m_keyText[k] = theTools.sortKey(r->text(*this, *pl));
            break;
        }
    }
    m_keyCrit = crit;
    m_keyKind = r->kind;
    m_keyFirst = r->first;
    // Integers compare exactly: any unit at or below 1 separates them.
    m_keyUnit = r->kind == CritRule::Real ? 1.0 / std::pow(10.0, r->decimals) : 0.5;
}

int CompGroup::keyedCmpCrit(int a, int b, rankcrit::RankingCriterion) const
{
    const size_t ka = size_t(a);
    const size_t kb = size_t(b);
    int c = 0;
    if (m_keyKind == CritRule::Text) {
        const int t = m_keyText[ka].compare(m_keyText[kb]);
        c = t == 0 ? 0 : (t > 0 ? 1 : -1);
    } else {
        // tools::cmp on values already rounded: equal within the unit
        const double va = m_keyValue[ka];
        const double vb = m_keyValue[kb];
        c = std::fabs(va - vb) < m_keyUnit ? 0 : (va > vb ? 1 : -1);
    }
    return -m_keyFirst * c;
}

void CompGroup::releaseSort()
{
    if (m_nameRanks)
        m_nameRanks->clear();
    m_keyCrit = kNoKeyCrit;
}

void CompGroup::qsort(std::vector<int>& list, int first, int last, GroupSort method, int p)
{
    first = std::max(first, 0);
    last = std::min(last, int(list.size()) - 1);
    if (first >= last)
        return;
    struct Release
    {
        CompGroup& g;
        ~Release()
        {
            g.releaseSort();
        }
    } release { *this };
    prepareSort(method, p, list, first, last);
    // The standings sort of one criterion: its comparison is that of the
    // classes of the values held.
    if (method == SORT_BY_CRIT && rankcrit::RankingCriterion(p) == m_keyCrit
        && heldClasses(list, first, last, m_keyClass))
        ClassQuicksort::sort(list, m_keyClass, first, last);
    else if (!((method == SORT_VARIANT_SCORE || method == SORT_VALUE_SCORE)
                 && sortByValueAndPairingNr(list, first, last)))
        sortRange(list, first, last, method, p);
}

// The Keizer variant and value orders compare the score held, then the
// pairing number, then further criteria. While the scores held compare as
// numbers do (no two different ones within the unit of each other) and no
// two players share both, the comparison never goes further and is a
// strict order: the quicksort leaves the one order it defines, which any
// sort finds. The value order is sorted in every pass of the value
// iteration.
bool CompGroup::sortByValueAndPairingNr(std::vector<int>& list, int first, int last)
{
    const CritRule* pnr = critRule(rankcrit::PairingNumber);
    if (m_keyCrit == kNoKeyCrit || (m_keyKind != CritRule::Real && m_keyKind != CritRule::Integer) || !pnr
        || pnr->kind != CritRule::Integer)
        return false;
    // A key belongs to its player alone, so the keys may be laid out in any
    // order of the list's players: in that of the last sort when it sorted
    // the same players (the passes of the value iteration sort nearly the
    // same order again), else in the list's.
    auto& keys = m_heldKeys;
    auto& order = m_heldOrder;
    const size_t count = size_t(last - first + 1);
    keys.reserve(count);
    order.reserve(count);
    bool fromLast = keys.size() == count;
    if (fromLast) {
        m_heldCount.assign(players.size(), 0);
        for (int i = first; i <= last; ++i)
            ++m_heldCount[size_t(list[size_t(i)])];
        for (size_t k = 0; k < count && fromLast; ++k) {
            const int idx = keys[k].player;
            fromLast = idx >= 0 && size_t(idx) < players.size() && m_heldCount[size_t(idx)]-- > 0;
        }
    }
    order.clear();
    if (fromLast)
        for (const HeldKey& k : keys)
            order.push_back(k.player);
    else
        order.assign(list.begin() + first, list.begin() + last + 1);
    keys.clear();
    for (const int idx : order) {
        const double v = m_keyValue[size_t(idx)];
        if (!std::isfinite(v))
            return false;
        // The comparisons' directions folded in: lower first.
        keys.push_back({ m_keyFirst > 0 ? -v : v, -pnr->first * pnr->integer(*this, *players[size_t(idx)]), idx });
    }
    sortNearlyInOrder(keys, [](const HeldKey& a, const HeldKey& b) {
        return a.value != b.value ? a.value < b.value : a.number < b.number;
    });
    for (size_t k = 1; k < keys.size(); ++k) {
        const HeldKey& a = keys[k - 1];
        const HeldKey& b = keys[k];
        if (a.value == b.value ? a.number == b.number : b.value - a.value < m_keyUnit)
            return false;
    }
    for (int i = first; i <= last; ++i)
        list[size_t(i)] = keys[size_t(i - first)].player;
    return true;
}

// The partition of the program's quicksort: the middle entry is moved to l
// and is the pivot; while it stands at l the entry at r is compared with it,
// while it stands at r the entry at l; only a positive comparison exchanges.
// Returns the pivot's final place.
int CompGroup::split(std::vector<int>& list, int l, int r, GroupSort method, int p)
{
    swap(list[size_t((l + r) / 2)], list[size_t(l)]);
    bool pivotAtRight = false;
    while (r > l) {
        if (qcompare(list[size_t(l)], list[size_t(r)], method, p) > 0) {
            swap(list[size_t(l)], list[size_t(r)]);
            pivotAtRight = !pivotAtRight;
        }
        if (pivotAtRight)
            ++l;
        else
            --r;
    }
    return l;
}

void CompGroup::swap(int& a, int& b)
{
    std::swap(a, b);
}

// Sorts list[l..r] as the recursive quicksort does (split, then both sides);
// the two sides are disjoint, so the smaller is sorted first and the larger
// in the loop, which bounds the depth.
void CompGroup::sortRange(std::vector<int>& list, int l, int r, GroupSort method, int p)
{
    while (l < r) {
        const int m = split(list, l, r, method, p);
        if (m - l < r - m) {
            sortRange(list, l, m - 1, method, p);
            l = m + 1;
        } else {
            sortRange(list, m + 1, r, method, p);
            r = m - 1;
        }
    }
}

// The held values of list[first..last] as classes, lower first: possible
// when the values compare as numbers or texts do, that is when no two
// different values fall within the tolerance of each other (rounded values
// are a whole number of units apart, but a difference of one unit may come
// out a hair below it) and none is NaN.
bool CompGroup::heldClasses(const std::vector<int>& list, int first, int last, std::vector<int>& cls) const
{
    if (cls.size() < list.size())
        cls.resize(list.size());
    if (m_keyKind == CritRule::Text) {
        std::vector<const std::string*> keys;
        for (int i = first; i <= last; ++i)
            keys.push_back(&m_keyText[size_t(list[size_t(i)])]);
        std::sort(keys.begin(), keys.end(), [](const std::string* a, const std::string* b) { return *a < *b; });
        keys.erase(
            std::unique(keys.begin(), keys.end(), [](const std::string* a, const std::string* b) { return *a == *b; }),
            keys.end());
        for (int i = first; i <= last; ++i) {
            const std::string& k = m_keyText[size_t(list[size_t(i)])];
            cls[size_t(i)]
                = int(std::lower_bound(keys.begin(), keys.end(), &k, [](const std::string* a, const std::string* b) {
                      return *a < *b;
                  }) - keys.begin());
        }
        return true;
    }
    std::vector<double> values;
    for (int i = first; i <= last; ++i) {
        const double v = m_keyValue[size_t(list[size_t(i)])];
        if (std::isnan(v))
            return false;
        values.push_back(v);
    }
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    for (size_t k = 1; k < values.size(); ++k)
        if (std::fabs(values[k] - values[k - 1]) < m_keyUnit)
            return false;
    const int top = int(values.size()) - 1;
    for (int i = first; i <= last; ++i) {
        const double v = m_keyValue[size_t(list[size_t(i)])];
        const int rank = int(std::lower_bound(values.begin(), values.end(), v) - values.begin());
        cls[size_t(i)] = m_keyFirst > 0 ? top - rank : rank;
    }
    return true;
}
