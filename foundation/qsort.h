#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A collection that Qsorter can sort: it compares and exchanges its own
// elements by index. `key` and `order` are passed through from the sort call
// unchanged and mean what the collection makes of them (a sort criterion and
// its direction, for instance).
class QSortable
{
public:
    virtual ~QSortable() = default;
    // Negative, 0 or positive as element a should come before, with or after
    // element b.
    virtual int qcompare(int a, int b, int key, int order) = 0;
    // Exchanges elements a and b (a may equal b).
    virtual void qswap(int a, int b, int key) = 0;
    // Called once before the first qcompare of a sort of first..last (only
    // when the range holds two elements or more) and qrelease once after it,
    // also when qcompare throws. A collection whose comparison is costly
    // computes its sort keys here; while it holds them qcompare must give
    // exactly what it gives without them, or the order of ties changes. The
    // defaults do nothing.
    virtual void qprepare(int key, int order, int first, int last);
    virtual void qrelease();
};

// The shared in-place quicksort. It works only through qcompare and qswap,
// so the order in which equal elements end up is the one its partition rule
// gives (callers with ties depend on it); it is not stable. The recursion
// depth is bounded by the length of the range.
class Qsorter
{
public:
    // Sorts the elements first..last (both included) of qs; a range of fewer
    // than two elements calls no operation of qs. Indexes outside the
    // collection are the caller's error.
    static void qsort(QSortable& qs, int key, int order, int first, int last);

private:
    Qsorter(QSortable& qs, int key, int order);
    void sort(int l, int r);
    int partition(int l, int r);

    QSortable& qs;
    int key;
    int order;
};

// The ranks of a range of texts in the order of theTools.cmp (equal texts
// share a rank), for a collection sorted by texts: with many ties the
// quicksort compares each element of a run of equal texts with its pivot,
// about n * n / 2 comparisons, so each text is folded once (theTools.sortKey)
// and a comparison is one of integers.
class TextRanks
{
public:
    // Ranks text(i) for i in first..last (replacing what was held).
    void build(int first, int last, const std::function<const std::string&(int)>& text);
    // Ranks keys[k], collation keys of theTools.sortKey, as element
    // first + k (replacing what was held).
    void buildFromKeys(int first, const std::vector<std::string_view>& keys);
    void clear();
    bool empty() const
    {
        return ranks.empty();
    }
    // -1, 0 or 1 as theTools.cmp of texts a and b gives; both in the range.
    int compare(int a, int b) const;
    // Follows an exchange of elements a and b of the range.
    void swap(int a, int b);

private:
    // rankOf[k] := the rank of keys[k] among the keys.
    template <class Key> void rankKeys(const std::vector<Key>& keys, std::vector<int>& rankOf);

    int first = 0;
    std::vector<int> ranks; // of elements first, first + 1, ...
    std::vector<size_t> byKey; // rankKeys' key indices in key order
};

// Sorts the caller's own array of strings (not a copy), ignoring case by the
// rules of theTools.cmp; key and order are ignored.
class StringSortable : public QSortable
{
public:
    explicit StringSortable(std::vector<std::string>& s);
    int qcompare(int a, int b, int key, int order) override;
    void qswap(int a, int b, int key) override;
    void qprepare(int key, int order, int first, int last) override;
    void qrelease() override;

    std::vector<std::string>& values;

private:
    TextRanks ranks; // while a sort runs
};
