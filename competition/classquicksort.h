#pragma once

#include <vector>

// The program's quicksort (the partition of Qsorter and CompGroup::split:
// the middle entry becomes the pivot at the left end; while the pivot stands
// left the entry at the right pointer is compared with it, while it stands
// right the entry at the left pointer; only a positive comparison exchanges)
// for entries whose comparison is that of whole-number classes: an entry of
// a lower class comes first, entries of one class compare equal.
//
// It leaves the entries in exactly the order that quicksort leaves them, ties
// included. On a range with few classes that quicksort makes about n * n / 2
// comparisons (entries equal to the pivot never move, so each split cuts off
// little); with the classes beside the entries a comparison is one of two
// integers in place, so the standings of thousands of players sort in a
// millisecond or so where a comparison through the criterion costs ten times
// that.
class ClassQuicksort
{
public:
    // Sorts list[first..last] by cls[first..last] (the class of each entry,
    // moved along with it). Both must hold the range; nothing happens for
    // first >= last.
    static void sort(std::vector<int>& list, std::vector<int>& cls, int first, int last);

private:
    ClassQuicksort(std::vector<int>& list, std::vector<int>& cls);
    void sortRange(int l, int r);
    int split(int l, int r);
    void exchange(int a, int b);

    std::vector<int>& list;
    std::vector<int>& cls;
};
