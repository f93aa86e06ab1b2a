/*
 * Sorts the same entries twice, once with ClassQuicksort::sort and once with the shared Qsorter
 * driven by ByClass, and demands the same permutation. Comparing whole lists also pins the order
 * of entries of equal class, which sortedness alone would leave open.
 */
#include "competition/classquicksort.h"
#include "foundation/qsort.h"

#include <gtest/gtest.h>
#include <numeric>
#include <random>

namespace {

// Entries compared by their classes through the shared quicksort, one
// comparison at a time.
struct ByClass : QSortable
{
    std::vector<int>& list;
    const std::vector<int>& classOf; // by entry
    ByClass(std::vector<int>& list, const std::vector<int>& classOf)
        : list(list)
        , classOf(classOf)
    {
    }
    // The arguments are positions in list, so the class is looked up through the entry that stands
    // there now, after earlier swaps.
    int qcompare(int a, int b, int, int) override
    {
        const int ca = classOf[size_t(list[size_t(a)])];
        const int cb = classOf[size_t(list[size_t(b)])];
        return ca == cb ? 0 : (ca < cb ? -1 : 1);
    }
    void qswap(int a, int b, int) override
    {
        std::swap(list[size_t(a)], list[size_t(b)]);
    }
};

TEST(ClassQuicksort, LeavesTiesWhereTheQuicksortLeavesThem)
{
    std::mt19937 rng(11);
    for (int round = 0; round < 400; ++round) {
        const int n = int(rng() % 120);
        const int classes = 1 + int(rng() % 8);
        std::vector<int> classOf(static_cast<size_t>(n));
        // With three classes the values are -5, -2 and 1, so negative numbers and gaps occur.
        for (int& c : classOf)
            c = int(rng() % unsigned(classes)) * 3 - 5; // any whole numbers
        // Both ends are inclusive; an empty list gets 0..-1.
        const int first = n > 0 ? int(rng() % unsigned(n)) : 0;
        const int last = n > 0 ? first + int(rng() % unsigned(n - first)) : -1;

        std::vector<int> expected(static_cast<size_t>(n));
        std::iota(expected.begin(), expected.end(), 0);
        ByClass q(expected, classOf);
        Qsorter::qsort(q, 0, 0, first, last);

        std::vector<int> list(static_cast<size_t>(n));
        std::iota(list.begin(), list.end(), 0);
        std::vector<int> cls(classOf);
        ClassQuicksort::sort(list, cls, first, last);
        ASSERT_EQ(list, expected) << "n " << n << " classes " << classes << " range " << first << ".." << last;
        // The sort has to move cls along with list.
        for (int i = 0; i < n; ++i)
            ASSERT_EQ(cls[size_t(i)], classOf[size_t(list[size_t(i)])]);
    }
}

} // namespace
