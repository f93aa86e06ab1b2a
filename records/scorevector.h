#pragma once

#include <vector>

// The score vector of a player: a growable list of reals that the pairing
// fills and reads (one entry per round in the order the pairing chooses).
// Owned by the player, empty when he is made.
class ScoreVector
{
public:
    // No entries.
    void clear()
    {
        values.clear();
    }
    // Appends v as the last entry.
    void add(double v)
    {
        values.push_back(v);
    }
    // The sum of all entries; 0 for an empty vector.
    double sum() const
    {
        double s = 0;
        for (double v : values)
            s += v;
        return s;
    }
    int count() const
    {
        return int(values.size());
    }

    std::vector<double> values;
};
