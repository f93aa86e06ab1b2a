/*
 * Answers a pair search's questions about who may meet whom and how many pairs a list can give at
 * most. Both criteria read the session through a reference, so the session must outlive them, and
 * its current colour limits and pairings decide each answer. The bounds count colour takers first;
 * the colour criterion then refines a bound that just reaches the number needed.
 */
#include "pairing/criterion.h"

#include "pairing/pairings.h"

#include <algorithm>

CriterionPairing::CriterionPairing(const Pairings& p, const std::string& nm)
    : criterion(nm)
    , pt(p)
{
}

bool CriterionPairing::compatible(int a, int b) const
{
    return pt.canPair(a, b);
}

int CriterionPairing::countmatches(int a, std::span<const int> values, int count) const
{
    return pt.countOpps(a, values, count);
}

namespace {

// Members that can take white, resp. black, by the session's colour limits.
void colourCounts(const Pairings& pt, const PlayerGroup& z, int& w, int& b)
{
    for (int m : z.elem) {
        w += pt.pi[size_t(m)].canWhite ? 1 : 0;
        b += pt.pi[size_t(m)].canBlack ? 1 : 0;
    }
}

} // namespace

int CriterionPairing::mxprs(const PlayerGroup& z, int) const
{
    int w = 0, b = 0;
    colourCounts(pt, z, w, b);
    // Each pair uses one white, one black and two players: with 6 members, all able to take white
    // but 2 black, the bound is min(6, 2, 3) = 2.
    return std::min({ w, b, z.len() / 2 });
}

int CriterionPairing::mxprs(const PlayerGroup& z1, const PlayerGroup& z2, int) const
{
    int w = 0, b = 0;
    colourCounts(pt, z1, w, b);
    colourCounts(pt, z2, w, b);
    return std::min({ b, w, (z1.len() + z2.len()) / 2 });
}

CriterionColor::CriterionColor(const Pairings& p, const std::string& nm, int level)
    : criterion(nm + "/" + std::to_string(level))
    , pt(p)
    , wantlevel(level)
{
}

bool CriterionColor::compatible(int a, int b) const
{
    // The colour level first: in the deduction's scans it rules out most
    // pairs with one look at the cell.
    return pt.colorCompatible(a, b, wantlevel) && pt.canPair(a, b);
}

int CriterionColor::countmatches(int a, std::span<const int> values, int count) const
{
    int found = 0;
    for (int b : values) {
        // Tested before the pair, so a count of 0 returns 0 without any compatibility check.
        if (found >= count)
            break;
        if (compatible(a, b))
            ++found;
    }
    return found;
}

int CriterionColor::pass(int a) const
{
    return std::abs(pt.pi[size_t(a)].wantColor) <= wantlevel ? 1 : 0;
}

bool CriterionColor::canGroupPair(const PlayerGroup& p1, const PlayerGroup& p2, Colour col) const
{
    for (int m : p1.elem) {
        const bool accepts = col == Colour::White ? pt.acceptsWhite(m, wantlevel) : pt.acceptsBlack(m, wantlevel);
        // Members that do not accept col are skipped, so an empty p1, or one without acceptors,
        // gives true.
        if (accepts && !pt.canPairWith(m, p2.elem, col))
            return false;
    }
    return true;
}

namespace {

void acceptCounts(const Pairings& pt, const PlayerGroup& z, int level, int& w, int& b)
{
    for (int m : z.elem) {
        w += pt.acceptsWhite(m, level) ? 1 : 0;
        b += pt.acceptsBlack(m, level) ? 1 : 0;
    }
}

} // namespace

int CriterionColor::mxprs(const PlayerGroup& z, int) const
{
    int w = 0, b = 0;
    acceptCounts(pt, z, wantlevel, w, b);
    return std::min({ w, b, z.len() / 2 });
}

int CriterionColor::mxprs(const PlayerGroup& z1, const PlayerGroup& z2, int mn) const
{
    int w = 0, b = 0;
    acceptCounts(pt, z1, wantlevel, w, b);
    acceptCounts(pt, z2, wantlevel, w, b);
    int r = std::min({ w, b, (z1.len() + z2.len()) / 2 });
    // Already short of mn, so the costlier partner scans could add nothing the caller needs.
    if (r < mn)
        return r;
    // When exactly mn players can take a colour, each of them must find a
    // partner in the other list, or mn pairs are out of reach.
    if (w == mn && !(canGroupPair(z1, z2, Colour::White) && canGroupPair(z2, z1, Colour::White)))
        r = mn - 1;
    // With b above mn, a player without a partner could be left out, so only equality proves a
    // shortage: mn 3, b 3 and one of them unmatched gives 2.
    if (b == mn && !(canGroupPair(z1, z2, Colour::Black) && canGroupPair(z2, z1, Colour::Black)))
        r = mn - 1;
    return r;
}
