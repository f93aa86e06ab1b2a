#pragma once

#include <string>
#include <vector>

// A mixed-radix counter over the perfect pairings of a list of 2 x len
// players: digit i chooses, for the first player still unpaired, his partner
// among the 2 x (len - i) - 1 players left, so it runs from 0 to
// 2 x (len - 1 - i) and the last digit is always 0.
class ScoreGroupPerm
{
public:
    explicit ScoreGroupPerm(int len = 0)
    {
        setSize(len);
    }
    // len digits, then reset.
    void setSize(int len);
    // All digits 0, not finished.
    void reset();
    // All digits 0, finished.
    void finish();
    // Sets the digits after idx to 0 and increases digit idx, carrying to
    // the left; finished when no digit could be increased. Returns finished.
    bool next(int idx);
    // The digits separated by ", ".
    std::string list() const;

    int len = 0;
    bool finished = false;
    std::vector<int> p; // the digits
};
