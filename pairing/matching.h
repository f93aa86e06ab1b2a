#pragma once

#include <limits>
#include <span>

class criterion;

// Maximum matchings on the compatibility graph of a pairing criterion. The
// maximum-pairs deduction asks for the largest number of disjoint
// compatible pairs; these answer that in polynomial time (Edmonds' blossom
// algorithm for one list, augmenting paths for pairs between two lists)
// where a plain search could take exponential time. Both start from a greedy
// matching, which on the dense graphs of real brackets is usually already
// maximum.

// The most disjoint pairs of compatible players within v (no player twice
// in v); the search stops as soon as it has limit pairs (then limit is
// returned, whatever the maximum beyond it).
int maxMatching(const criterion& crit, std::span<const int> v, int limit = std::numeric_limits<int>::max());
// The most disjoint pairs (a, b), a from left and b from right, compatible;
// the lists must not share a player.
int maxBipartiteMatching(const criterion& crit, std::span<const int> left, std::span<const int> right);
