#pragma once

#include <bitset>
#include <initializer_list>
#include <string>

class CompGroup;

// Writes the input of an outside pairing engine: the TRF of grp in the
// dialect of engine type tp (121 JaVaFo 1, 122 JaVaFo 2, 123 bbpPairings),
// rounds 0 to lastRound, the competition's dates, into fname. True when the
// file was written; else false with the reason in error, shown by nobody
// but the run. grp's pairing numbers are current when it is called; the
// competition's selected group is the same afterwards as before. The TRF
// writer belongs to the reports, above the pairing, so whoever starts a run
// hands it in (writeEngineTrf in reports/trfxreport.h).
using EngineTrfWriter = bool (*)(CompGroup& grp, const std::string& fname, int tp, int lastRound, std::string& error);

// The options of a pairing run and its session: a set of small integers
// (0..255), and the writer of the outside engines' input. A session opened
// by a report or a window to read the tables has none.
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

    // Null: the outside engines cannot run (they fail with a message).
    EngineTrfWriter engineTrf = nullptr;

private:
    std::bitset<256> bits;
};
