#pragma once

class GroupBase;
class Plround;
class Rated;

// The common base of an absence of a player in a round (Absence) and of one
// board of a team's absence (AbsBoard).
class AbsBase
{
public:
    explicit AbsBase(int idx)
        : index(idx)
    {
    }
    virtual ~AbsBase() = default;
    AbsBase(const AbsBase&) = delete;
    AbsBase& operator=(const AbsBase&) = delete;

    virtual GroupBase& pGroup() const = 0;
    virtual Plround& pRound() const = 0;
    // The participant; nullptr for -1 or an index outside its array.
    virtual Rated* playerRated() const = 0;
    virtual double absperc() const = 0; // 1, 0.5 or 0

    int index; // position in the owner's list
    // Absence: index of the player in the group; AbsBoard: member index in
    // the absent team (-1 none).
    int playernr = 0;
    // Absence: an AbsenceReason 0..29; AbsBoard: a BoardScoreCode 0..7.
    int reason = 0;
    double minorfor = 0; // the player's minor score (board points for)
    double minoragainst = 0; // the other side's
};
