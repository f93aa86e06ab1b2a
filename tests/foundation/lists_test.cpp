#include "foundation/intlist.h"
#include "foundation/nearsort.h"
#include "foundation/qsort.h"
#include "foundation/stack.h"
#include "foundation/tools.h"
#include "foundation/xlist.h"
#include "tests/foundation/collationtraps.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <numeric>
#include <random>
#include <utility>

namespace {

// Records every call, so that tests can check the partition rule itself.
struct Recorder : QSortable
{
    std::vector<int> values;
    std::vector<int> tags; // where each element started, to see the order of ties
    std::vector<std::string> calls;
    int lastKey = 0, lastOrder = 0;

    explicit Recorder(std::vector<int> v)
        : values(std::move(v))
    {
        for (size_t i = 0; i < values.size(); ++i)
            tags.push_back(static_cast<int>(i));
    }
    int qcompare(int a, int b, int key, int order) override
    {
        calls.push_back("c" + std::to_string(a) + std::to_string(b));
        lastKey = key;
        lastOrder = order;
        int r = values[a] < values[b] ? -1 : (values[a] > values[b] ? 1 : 0);
        return order < 0 ? -r : r;
    }
    void qswap(int a, int b, int key) override
    {
        calls.push_back("s" + std::to_string(a) + std::to_string(b));
        lastKey = key;
        std::swap(values[a], values[b]);
        std::swap(tags[a], tags[b]);
    }
};

TEST(Qsorter, SortsStringsIgnoringCase)
{
    std::vector<std::string> v { "b", "A", "c" };
    StringSortable s(v);
    Qsorter::qsort(s, 0, 0, 0, 2);
    EXPECT_EQ(v, (std::vector<std::string> { "A", "b", "c" }));
}

// Sorts by theTools.cmp on every comparison, as StringSortable did before it
// ranked its texts, and records the exchanges.
struct ComparedByCmp : QSortable
{
    std::vector<std::string> values;
    std::vector<std::string> swaps;
    int qcompare(int a, int b, int, int) override
    {
        return theTools.cmp(values[static_cast<size_t>(a)], values[static_cast<size_t>(b)]);
    }
    void qswap(int a, int b, int) override
    {
        swaps.push_back(std::to_string(a) + "-" + std::to_string(b));
        std::swap(values[static_cast<size_t>(a)], values[static_cast<size_t>(b)]);
        if (!tags.empty())
            std::swap(tags[static_cast<size_t>(a)], tags[static_cast<size_t>(b)]);
    }
    std::vector<std::string> tags; // where each element started, when given
};

struct RecordedStringSortable : StringSortable
{
    using StringSortable::StringSortable;
    std::vector<std::string> swaps;
    void qswap(int a, int b, int key) override
    {
        swaps.push_back(std::to_string(a) + "-" + std::to_string(b));
        StringSortable::qswap(a, b, key);
    }
};

TEST(Qsorter, StringsSortedByRanksTakeTheSameStepsAsByCmp)
{
    // The same exchanges in the same order: ties end where they always did.
    const auto& traps = collationTraps();
    std::mt19937 rng(11);
    for (int n : { 2, 7, 60, 300 }) {
        std::vector<std::string> v;
        for (int i = 0; i < n; ++i) // heavy ties: half the texts are one of three
            v.push_back(traps[rng() % 2 ? rng() % 3 + 7 : rng() % traps.size()]);
        ComparedByCmp expected;
        expected.values = v;
        Qsorter::qsort(expected, 0, 0, 0, n - 1);
        RecordedStringSortable s(v);
        Qsorter::qsort(s, 0, 0, 0, n - 1);
        EXPECT_EQ(v, expected.values) << n;
        EXPECT_EQ(s.swaps, expected.swaps) << n;
        // A part of the range only.
        if (n > 4) {
            std::shuffle(v.begin(), v.end(), rng);
            expected.values = v;
            expected.swaps.clear();
            Qsorter::qsort(expected, 0, 0, 1, n - 2);
            s.swaps.clear();
            Qsorter::qsort(s, 0, 0, 1, n - 2);
            EXPECT_EQ(v, expected.values) << n;
            EXPECT_EQ(s.swaps, expected.swaps) << n;
        }
    }
}

struct PlainItem : XListItem
{
    void read(XmlReader&) override
    {
    }
};

struct RecordedList : Xlist
{
    RecordedList()
        : Xlist("L", "I", "M", "m.xsd", "T")
    {
    }
    std::unique_ptr<XListItem> createListItem() override
    {
        return std::make_unique<PlainItem>();
    }
    void qswap(int a, int b, int key) override
    {
        swaps.push_back(std::to_string(a) + "-" + std::to_string(b));
        Xlist::qswap(a, b, key);
    }
    std::vector<std::string> swaps;
};

TEST(Qsorter, ListsSortedByRanksTakeTheSameStepsAsByCmp)
{
    const auto& traps = collationTraps();
    std::mt19937 rng(5);
    RecordedList list;
    for (int i = 0; i < 120; ++i) {
        list.items[static_cast<size_t>(list.addItem())]->name = traps[rng() % 2 ? 7 : rng() % traps.size()];
        list.items.back()->code = traps[rng() % 2 ? 16 : rng() % traps.size()];
        list.items.back()->flags = std::to_string(i); // where the item started
    }
    for (int key : { 8, 37 }) {
        ComparedByCmp expected;
        for (const auto& item : list.items) {
            expected.values.push_back(key == 8 ? item->name : item->code);
            expected.tags.push_back(item->flags);
        }
        Qsorter::qsort(expected, key, 0, 0, list.nrItems() - 1);
        list.swaps.clear();
        Qsorter::qsort(list, key, 0, 0, list.nrItems() - 1);
        EXPECT_EQ(list.swaps, expected.swaps) << key;
        for (int i = 0; i < list.nrItems(); ++i)
            EXPECT_EQ(list.items[static_cast<size_t>(i)]->flags, expected.tags[static_cast<size_t>(i)]) << key;
    }
    // Outside a sort the list compares its texts directly.
    EXPECT_EQ(list.qcompare(0, 1, 8, 0), theTools.cmp(list.items[0]->name, list.items[1]->name));
}

TEST(Qsorter, ManyEqualTextsSortFast)
{
    // Folding both texts on each of the two million comparisons took seconds
    // even in the release build; the benchmark program has the figures. The
    // limit leaves room for sanitizers and a busy machine.
    std::vector<std::string> v(2000, "Müller-Lüdenscheidt, Jürgen");
    v.push_back("Ärger");
    const auto start = std::chrono::steady_clock::now();
    StringSortable s(v);
    Qsorter::qsort(s, 0, 0, 0, static_cast<int>(v.size()) - 1);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(v.front(), "Ärger");
    EXPECT_LT(took, std::chrono::seconds(2));
}

TEST(Qsorter, ShortRangesCallNothing)
{
    Recorder r({ 3, 1, 2 });
    Qsorter::qsort(r, 0, 0, 1, 1);
    Qsorter::qsort(r, 0, 0, 2, 1);
    EXPECT_TRUE(r.calls.empty());
    EXPECT_EQ(r.values, (std::vector<int> { 3, 1, 2 }));
}

TEST(Qsorter, TwoElementsSwapTheMiddleWithItselfThenCompareOnce)
{
    Recorder r({ 5, 4 });
    Qsorter::qsort(r, 9, 1, 0, 1);
    EXPECT_EQ(r.calls, (std::vector<std::string> { "s00", "c01", "s01" }));
    EXPECT_EQ(r.values, (std::vector<int> { 4, 5 }));
    EXPECT_EQ(r.lastKey, 9);
    EXPECT_EQ(r.lastOrder, 1);

    Recorder sorted({ 4, 5 });
    Qsorter::qsort(sorted, 0, 0, 0, 1);
    EXPECT_EQ(sorted.calls, (std::vector<std::string> { "s00", "c01" }));
}

TEST(Qsorter, FollowsThePartitionRule)
{
    // [2, 3, 1]: pivot 3 (middle) goes to 0 -> [3, 2, 1]; 3 > 1 swaps, pivot
    // at 2 -> [1, 2, 3], l moves on; compare 1 with the pivot (2 vs 3): no
    // swap, l reaches 2. Then [0, 1] sorts as two elements.
    Recorder r({ 2, 3, 1 });
    Qsorter::qsort(r, 0, 0, 0, 2);
    EXPECT_EQ(r.calls, (std::vector<std::string> { "s10", "c02", "s02", "c12", "s00", "c01" }));
    EXPECT_EQ(r.values, (std::vector<int> { 1, 2, 3 }));
}

TEST(Qsorter, TiesEndInThePartitionsOrder)
{
    // Equal elements are never exchanged with each other, but the pivot
    // exchange moves them: this is the order the callers with ties rely on.
    // [0..3]: the middle 1 goes to 0 (1 0 2 3), every compare is equal, so r
    // walks down to 0; [1..3]: the middle 2 goes to 1 (1 2 0 3); [2..3]
    // exchanges 2 with itself and compares once.
    Recorder r({ 1, 1, 1, 1 });
    Qsorter::qsort(r, 0, 0, 0, 3);
    EXPECT_EQ(r.tags, (std::vector<int> { 1, 2, 0, 3 }));
    EXPECT_EQ(r.calls, (std::vector<std::string> { "s10", "c03", "c02", "c01", "s21", "c13", "c12", "s22", "c23" }));

    Recorder mixed({ 2, 1, 2, 1, 2 });
    Qsorter::qsort(mixed, 0, 0, 0, 4);
    EXPECT_EQ(mixed.values, (std::vector<int> { 1, 1, 2, 2, 2 }));
    EXPECT_EQ(mixed.tags, (std::vector<int> { 1, 3, 0, 2, 4 }));
}

TEST(Qsorter, SortsOnlyTheRangeAndHonoursTheOrder)
{
    Recorder r({ 9, 5, 3, 4, 1, 0 });
    Qsorter::qsort(r, 0, 0, 1, 4);
    EXPECT_EQ(r.values, (std::vector<int> { 9, 1, 3, 4, 5, 0 }));
    Qsorter::qsort(r, 0, -1, 0, 5);
    EXPECT_EQ(r.values, (std::vector<int> { 9, 5, 4, 3, 1, 0 }));
}

TEST(Qsorter, SortsRandomArrays)
{
    std::mt19937 rng(7);
    for (int n : { 3, 10, 57, 200 }) {
        std::vector<int> v(static_cast<size_t>(n));
        for (int& x : v)
            x = static_cast<int>(rng() % 20);
        Recorder r(v);
        Qsorter::qsort(r, 0, 0, 0, n - 1);
        std::sort(v.begin(), v.end());
        EXPECT_EQ(r.values, v);
    }
}

TEST(IntList, CreatesZeros)
{
    IntList l(3);
    EXPECT_EQ(l.count(), 3);
    EXPECT_EQ(l._get(2), 0);
    IntList none(-2);
    EXPECT_EQ(none.count(), 0);
}

TEST(IntList, AddsInsertsRemovesAndFinds)
{
    IntList l;
    EXPECT_EQ(l.add(3), 0);
    EXPECT_EQ(l.add(7), 1);
    EXPECT_EQ(l.find({ 7, 3 }), 1);
    EXPECT_EQ(l.find(std::vector<int> { 8, 3 }), 0);
    EXPECT_EQ(l.find({ 8, 9 }), -1);
    EXPECT_EQ(l.find(7), 1);
    EXPECT_EQ(l.find(8), -1);
    EXPECT_EQ(l.add(5), 2);

    EXPECT_EQ(l.remove(5), 5);
    EXPECT_EQ(l.count(), 3);
    EXPECT_EQ(l.remove(-1), -1);
    EXPECT_EQ(l.count(), 3);
    EXPECT_EQ(l.insert(3, 9), 3);
    EXPECT_EQ(l.count(), 4);
    EXPECT_EQ(l._get(3), 9);
    EXPECT_EQ(l.insert(7, 1), 7);
    EXPECT_EQ(l.count(), 4);
    EXPECT_EQ(l.insert(0, 1), 0);
    EXPECT_EQ(l.remove(2), 2); // 1 3 7 5 9 -> 1 3 5 9
    EXPECT_EQ(l.count(), 4);
    EXPECT_EQ(l._get(0), 1);
    EXPECT_EQ(l._get(1), 3);
    EXPECT_EQ(l._get(2), 5);
    EXPECT_EQ(l.items(3), 9);
}

TEST(IntList, BadIndexesGiveDefaults)
{
    IntList l(2);
    l._set(1, 4);
    l.items(0, 6);
    l._set(2, 8);
    l._set(-1, 8);
    EXPECT_EQ(l._get(0), 6);
    EXPECT_EQ(l._get(1), 4);
    EXPECT_EQ(l._get(2), 0);
    EXPECT_EQ(l._get(-1), 0);
    l.clear();
    EXPECT_EQ(l.count(), 0);
    l.add(1);
    l.free();
    EXPECT_EQ(l.count(), 0);
}

TEST(Stack, PushesPopsAndPeeks)
{
    Stack s;
    EXPECT_TRUE(s.isEmpty());
    s.push(int64_t(1));
    s.push(2.5);
    s.push(std::string("x"));
    s.push(7);
    EXPECT_EQ(s.size(), 4);
    EXPECT_EQ(s.peek(), StackValue(int64_t(7)));
    EXPECT_EQ(s.pop(), StackValue(int64_t(7)));
    EXPECT_EQ(s.pop(), StackValue(std::string("x")));
    EXPECT_EQ(s.pop(), StackValue(2.5));
    EXPECT_EQ(s.size(), 1);
    EXPECT_FALSE(s.isEmpty());
    EXPECT_EQ(s.pop(), StackValue(int64_t(1)));
    EXPECT_TRUE(s.isEmpty());
}

TEST(Stack, EmptyGivesFalse)
{
    Stack s;
    EXPECT_EQ(s.pop(), StackValue(false));
    EXPECT_EQ(s.peek(), StackValue(false));
    EXPECT_EQ(s.size(), 0);
    s.push(true);
    s.free();
    EXPECT_TRUE(s.isEmpty());
}

// Inputs from sorted to shuffled: each comes out in the one sorted order
// of its distinct keys, whether the insertion sort finishes or hands over
// to std::sort midway.
TEST(NearSort, DistinctKeysEndInTheirSortedOrderFromAnyStart)
{
    std::mt19937 rng(5);
    auto less = [](const std::pair<int, int>& a, const std::pair<int, int>& b) { return a < b; };
    for (int n : { 0, 1, 2, 7, 3000 }) {
        std::vector<std::pair<int, int>> inOrder(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            inOrder[size_t(i)] = { i / 3, i }; // equal firsts, parted by the seconds
        std::vector<std::vector<std::pair<int, int>>> starts;
        starts.push_back(inOrder);
        auto near = inOrder; // a few keys a few places off
        for (size_t i = 0; i + 5 < near.size(); i += 97)
            std::rotate(near.begin() + long(i), near.begin() + long(i) + 1, near.begin() + long(i) + 5);
        starts.push_back(near);
        auto far = inOrder; // one key from the end to the front
        if (!far.empty())
            std::rotate(far.begin(), far.end() - 1, far.end());
        starts.push_back(far);
        starts.emplace_back(inOrder.rbegin(), inOrder.rend());
        auto shuffled = inOrder;
        std::shuffle(shuffled.begin(), shuffled.end(), rng);
        starts.push_back(shuffled);
        for (size_t s = 0; s < starts.size(); ++s) {
            auto keys = starts[s];
            sortNearlyInOrder(keys, less);
            EXPECT_EQ(keys, inOrder) << "n " << n << " start " << s;
        }
    }
}

// Equivalent keys end side by side in order; no key is lost or doubled.
TEST(NearSort, EquivalentKeysAreSortedAndKept)
{
    std::mt19937 rng(9);
    std::vector<int> keys(2000);
    for (int& k : keys)
        k = int(rng() % 10);
    auto expected = keys;
    std::sort(expected.begin(), expected.end());
    sortNearlyInOrder(keys, [](int a, int b) { return a < b; });
    EXPECT_EQ(keys, expected);
}

} // namespace
