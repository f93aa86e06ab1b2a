#pragma once

// Whether the players still undrawn in an attempt of the Burstein engines
// can give what the attempt still needs. An attempt pairs its list from the
// top, one pair per step; its games are a matching of the players, so when
// the players left hold no matching of the pairs still wanted, of the
// colour-compatible pairs still wanted, or (floaters kept apart) of every
// incoming floater with a player who did not float in, no continuation of
// the attempt succeeds and it can stop there. This only cuts attempts that
// would fail, so the pairing found stays the same.
//
// The matchings are kept warm (WarmMatching) between the steps and between
// the attempts of one list, so asking after every step costs a repair of the
// matching, not a new one. Counts of the players who accept white, black and
// who floated in answer most questions before any matching is asked.
//
// Each of those matchings may exist while no single one gives the pairs and
// the colour-compatible pairs wanted at once; reachesAtOnce asks for that one
// matching (a maximum-weight matching, dearer, so the caller asks it only
// where reaches passed and the list is small).

#include "pairing/matching.h"

#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

class criterion;
class Pairings;

class BursteinBound
{
public:
    // players: the players of the list (no placeholder), fixed for the life
    // of the bound. pairs and colours say which two may meet and which two
    // may meet with colours both accept; they must outlive the bound.
    // floater: per player number, whether he floated in and must be paired
    // with one who did not (empty when floaters may float on).
    BursteinBound(const Pairings& pt, std::span<const int> players, const criterion& pairs, const criterion& colours,
        const std::vector<char>& floater);
    ~BursteinBound();
    BursteinBound(const BursteinBound&) = delete;
    BursteinBound& operator=(const BursteinBound&) = delete;

    // Every player of the list undrawn again (a new attempt).
    void restore();
    // Player pl drawn (paired or left to float); a player not in the list or
    // the placeholder (-1) is ignored.
    void remove(int pl);
    // Player pl undrawn again (after remove).
    void add(int pl);
    // Whether the undrawn players can form needPairs pairs, needColPairs
    // colour-compatible pairs, and pair every floater among them with one
    // who did not float in (each asked on its own). True for needs <= 0.
    bool reaches(int needPairs, int needColPairs);
    // Whether the undrawn players hold one matching that pairs every floater
    // among them with one who did not float in, has at least needPairs pairs,
    // and has no more than needPairs - needColPairs pairs that are not
    // colour-compatible (a pair counts only when pairs allows it). False
    // when needColPairs > needPairs. apartBelow: a player of the list or -1;
    // when given, no two undrawn players listed after him form a pair.
    // Answers are kept per undrawn set for the life of the bound.
    bool reachesAtOnce(int needPairs, int needColPairs, int apartBelow = -1);
    // The players of the list.
    int size() const
    {
        return int(m_players.size());
    }

private:
    const Pairings& m_pt;
    std::vector<int> m_players;
    std::vector<int> m_vertex; // per player number, his vertex; -1 none
    std::vector<char> m_alive; // per vertex
    std::vector<char> m_floater; // per vertex
    int m_rest = 0, m_white = 0, m_black = 0, m_floaters = 0;
    std::unique_ptr<WarmMatching> m_pairs, m_colours, m_floaterPairs;
    const criterion& m_pairCrit;
    const criterion& m_colourCrit;
    // Per undrawn set and pairs wanted, the fewest pairs that are not
    // colour-compatible (-1 none meets the rest).
    std::unordered_map<std::string, int> m_fewestMisses;

    int fewestColourMisses(int needPairs, int apartFrom);
};
