#pragma once

#include <string>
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
};

// The shared in-place quicksort. It works only through qcompare and qswap,
// so the order in which equal elements end up is the one its partition rule
// gives (callers with ties depend on it); it is not stable. The recursion
// depth is bounded by the length of the range.
class Qsorter
{
public:
    // Sorts the elements first..last (both included) of qs; a range of fewer
    // than two elements calls neither operation. Indexes outside the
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

// Sorts the caller's own array of strings (not a copy), ignoring case by the
// rules of theTools.cmp; key and order are ignored.
class StringSortable : public QSortable
{
public:
    explicit StringSortable(std::vector<std::string>& s);
    int qcompare(int a, int b, int key, int order) override;
    void qswap(int a, int b, int key) override;

    std::vector<std::string>& values;
};
