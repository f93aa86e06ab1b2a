#pragma once

#include <bitset>
#include <initializer_list>

// The options of a pairing run and its session: a set of small integers
// (0..255). A session opened by a report or a window to read the tables
// has none.
//   1 add the bye dummy player when an odd number of players is to be paired
//   2 a real run: the session's end keeps or clears the round's
//     acceleration history (otherwise the standings are left as they were)
class PairingOptions
{
public:
    static constexpr int addByeDummy = 1;
    static constexpr int realRun = 2;

    PairingOptions() = default;
    PairingOptions(std::initializer_list<int> elements)
    {
        for (int e : elements)
            add(e);
    }

    // Elements outside 0..255 are never held and never added.
    bool has(int element) const
    {
        return element >= 0 && element < 256 && bits.test(size_t(element));
    }
    void add(int element)
    {
        if (element >= 0 && element < 256)
            bits.set(size_t(element));
    }
    void remove(int element)
    {
        if (element >= 0 && element < 256)
            bits.reset(size_t(element));
    }
    bool empty() const
    {
        return bits.none();
    }

private:
    std::bitset<256> bits;
};
