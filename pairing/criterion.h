#pragma once

#include "foundation/colour.h"
#include "pairing/playergroup.h"

#include <span>
#include <string>

class Pairings;

// What may be paired during a maximum-pairs deduction: plain pairability
// (CriterionPairing) or pairability within a colour tolerance
// (CriterionColor). Compatibility is symmetric. A criterion also splits the
// players into classes (passes) so that the search tries the hardest first,
// and gives quick upper bounds of the pairs inside one list or between two.
class criterion
{
public:
    explicit criterion(std::string nm)
        : name(std::move(nm))
    {
    }
    virtual ~criterion() = default;

    // May a and b form a pair.
    virtual bool compatible(int a, int b) const = 0;
    // The compatible partners of a among values, counted until count is
    // reached (so at most count).
    virtual int countmatches(int a, std::span<const int> values, int count) const = 0;
    // Classes of the search order, and the class (0..passes-1) of a.
    virtual int numberOfPasses() const = 0;
    virtual int pass(int a) const = 0;
    // Quick upper bounds of the pairs within z and between z1 and z2; mn is
    // the number of pairs the caller needs.
    virtual int mxprs(const PlayerGroup& z, int mn) const = 0;
    virtual int mxprs(const PlayerGroup& z1, const PlayerGroup& z2, int mn) const = 0;

    std::string name; // for log lines
};

// Plain pairability (Pairings::canPair); the session names it "Target".
class CriterionPairing : public criterion
{
public:
    CriterionPairing(const Pairings& p, const std::string& nm);
    bool compatible(int a, int b) const override;
    int countmatches(int a, std::span<const int> values, int count) const override;
    int numberOfPasses() const override
    {
        return 1;
    }
    int pass(int) const override
    {
        return 0;
    }
    // min(members that can take white, that can take black, size div 2).
    int mxprs(const PlayerGroup& z, int mn) const override;
    int mxprs(const PlayerGroup& z1, const PlayerGroup& z2, int mn) const override;

    const Pairings& pt;
};

// Pairability with colour tolerance wantlevel (canPair and
// colorCompatible); named nm + "/" + wantlevel ("Color/0"). Players with a
// preference stronger than wantlevel form the first class.
class CriterionColor : public criterion
{
public:
    CriterionColor(const Pairings& p, const std::string& nm, int wantlevel);
    bool compatible(int a, int b) const override;
    int countmatches(int a, std::span<const int> values, int count) const override;
    int numberOfPasses() const override
    {
        return 2;
    }
    int pass(int a) const override;
    // Unless some member of p1 that accepts colour col (white or black)
    // finds no partner in p2 (Pairings::canPairWith).
    bool canGroupPair(const PlayerGroup& p1, const PlayerGroup& p2, Colour col) const;
    int mxprs(const PlayerGroup& z, int mn) const override;
    // Also mn - 1 when exactly mn players can take a colour but not every
    // one of them finds a partner in the other list.
    int mxprs(const PlayerGroup& z1, const PlayerGroup& z2, int mn) const override;

    const Pairings& pt;
    int wantlevel;
};
