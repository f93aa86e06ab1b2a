#pragma once

// Exact limits for the recursive pair searches of the Dubov and Lim engines.
// Those searches try pairs in a fixed order and take the first complete
// pairing they meet; a branch that cannot reach the number of pairs it needs
// only costs time. The limits below come from maximum matchings, so cutting
// such a branch never changes which pairing the search finds.

#include "pairing/criterion.h"

#include <span>
#include <vector>

class Pairings;

class PairSearchBound
{
public:
    explicit PairSearchBound(const Pairings& pt);

    // Whether the available players of v can form need disjoint pairs
    // (Pairings::canPair). True for need <= 0.
    bool reaches(std::span<const int> v, int need);
    // The most disjoint pairs the available players of v can form.
    int most(std::span<const int> v);
    // The first subset of size players of g, in the order of subset ranks
    // (PlayerGroup::getPerm: a subset holding an earlier position comes
    // first), that can be paired completely; empty when none. Found position
    // by position instead of rank by rank, so a group that must drop its top
    // players costs a few matchings, not one per subset.
    void firstPairableSubset(const PlayerGroup& g, int size, PlayerGroup& out);
    // The fewest pairs that are not colour-compatible (tolerance 0) in any
    // pairing of all of v: a lower bound, size div 2 less the most
    // colour-compatible pairs v holds. v must hold only available players.
    int minColourViolations(std::span<const int> v);

private:
    const Pairings& m_pt;
    CriterionPairing m_pairs;
    CriterionColor m_colours;
    std::vector<int> m_avail; // scratch
};
