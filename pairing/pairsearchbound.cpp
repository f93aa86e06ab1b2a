#include "pairing/pairsearchbound.h"

#include "pairing/matching.h"
#include "pairing/pairings.h"

PairSearchBound::PairSearchBound(const Pairings& pt)
    : m_pt(pt)
    , m_pairs(pt, "Target")
    , m_colours(pt, "Color", 0)
{
}

bool PairSearchBound::reaches(std::span<const int> v, int need)
{
    if (need <= 0)
        return true;
    m_avail.clear();
    for (int x : v)
        if (m_pt.pi[size_t(x)].avail == playinfo::available)
            m_avail.push_back(x);
    if (2 * need > int(m_avail.size()))
        return false;
    return maxMatching(m_pairs, m_avail) >= need;
}

int PairSearchBound::minColourViolations(std::span<const int> v)
{
    return int(v.size()) / 2 - maxMatching(m_colours, v);
}
