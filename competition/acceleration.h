#pragma once

#include <string>

class XmlReader;
class XmlWriter;

// An acceleration rule of the competition (Haley's method, the only kind):
// during rounds firstRound..lastRound (indexes from 0) the players are split
// by their place into groupCount groups of equal size; the first group gets
// accelScore added, the last nothing, the others a share in between.
// `index` is the rule's position in the competition's list.
//
// Element "Acceleration": ID (index + ofs), RuleType (0..0), FirstRound,
// LastRound (integers), AccelScore (real), GroupCount (integer). Reading
// takes the children in any order (an older child "Acceleration" as
// AccelScore); a RuleType out of range is logged and ignored, ID and unknown
// children are skipped, a missing end tag is reported as "XML error".
class Acceleration
{
public:
    explicit Acceleration(int idx);

    void writeAcceleration(XmlWriter& x, int ofs) const;
    void readAcceleration(XmlReader& x);

    // firstRound <= rd <= lastRound (rd from 0).
    bool isApplicable(int rd) const;
    // The acceleration of the player at place pl (from 0) among nrPlayers,
    // by the competition's accelGroupRounding option: Haley's value rounded
    // half to even to two decimals for rule type 0, else 0.
    double getAccel(int nrPlayers, int pl, int accelGroupRounding) const;
    // Haley's value: (g - a - 1) * accelScore / (g - 1) for g = groupCount
    // and a the player's group, pl div the group size, at most g - 1. The
    // group size is nrPlayers / g by accelGroupRounding: 0 rounded half to
    // even, 2 down, 4 up; 1, 3 and 5 the same for twice nrPlayers / (2g);
    // another value, or a size of 0, puts everyone in the last group. 0 when
    // groupCount <= 1.
    double getHaleyAccel(int nrPlayers, int pl, int accelGroupRounding) const;
    // "rd:1-3 grps:2 acc:1.0" (the enumeration text FMT_ACCEL, rounds from
    // 1); "Undefined" for another rule type.
    std::string text() const;

    int index;
    int ruletype = 0; // 0 "Haley"
    int groupCount = 2;
    int firstRound = 0;
    int lastRound = -1;
    double accelScore = 0;
};
