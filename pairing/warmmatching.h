#pragma once

// A maximum matching kept across the steps of a recursive pair search. The
// search pairs players one game at a time and takes games back; a matching
// of the players still unpaired stays valid through both (a player who gets
// a game simply leaves it), so each step only repairs the matching where its
// game broke it instead of computing it again. Edmonds' blossom algorithm,
// with adjacency asked on demand (the graphs are dense).
//
// Adjacency: Pairings::canPair, and with colour also colour compatibility at
// tolerance 0. canPair holds only between available players, so a player
// who is paired, by the search or otherwise, takes no part.

#include <functional>
#include <span>
#include <vector>

class Pairings;

class WarmMatching
{
public:
    // The players are those of v, fixed for the life of the matching.
    WarmMatching(const Pairings& pt, std::span<const int> v, bool colour);
    // Any graph on the vertices 0..n-1: adj tells whether two vertices may
    // be matched, alive whether a vertex takes part (a vertex that leaves
    // drops its pair at the next reach).
    WarmMatching(int n, std::function<bool(int, int)> adj, std::function<bool(int)> alive);

    // Drops the pairs of players no longer available, then augments from
    // the free players in list order until the matching holds need pairs.
    // Returns the pairs held: at least need, or fewer when no larger
    // matching exists (the matching is then maximum).
    int reach(int need);
    // The vertex matched to v, -1 none.
    int mate(int v) const
    {
        return m_match[size_t(v)];
    }
    // Takes the pair of v out of the matching.
    void unmatch(int v);

private:
    bool adj(int a, int b) const;
    bool available(int a) const;
    int lca(int a, int b);
    void markPath(int v, int b, int children);
    bool augmentFrom(int root);

    std::function<bool(int, int)> m_adj;
    std::function<bool(int)> m_alive;
    int m_n;
    std::vector<int> m_match, m_p, m_base, m_q;
    std::vector<char> m_used, m_blossom, m_seen;
};
