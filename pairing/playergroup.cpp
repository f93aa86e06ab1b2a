/*
 * Edits, compares and queries ordered lists of player indices, and counts and picks subsets of
 * them. The list operations work directly on elem and keep the order of the remaining players,
 * apart from sort and reverse. getPerm turns a rank into a subset by means of satOver, whose
 * counts stop at the 64-bit maximum instead of wrapping.
 */
#include "pairing/playergroup.h"

#include "competition/compgroup.h"
#include "foundation/dialogform.h"
#include "foundation/random.h"
#include "pairing/pairings.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace {
constexpr int64_t SAT = std::numeric_limits<int64_t>::max();
} // namespace

int64_t satMul(int64_t a, int64_t b)
{
    if (a <= 0 || b <= 0)
        return 0;
    // Dividing first tests for overflow without causing it; the zero check above also keeps b from
    // being a zero divisor.
    return a > SAT / b ? SAT : a * b;
}

int64_t satAdd(int64_t a, int64_t b)
{
    return a > SAT - b ? SAT : a + b;
}

int64_t satOver(int n, int k)
{
    if (n < 0 || k < 0 || k > n)
        return 0;
    k = std::min(k, n - k);
    // Each partial product C(n, i + 1) is exact; once past 64 bits every
    // larger one is too, so saturating there is exact saturation.
    __int128 v = 1;
    for (int i = 0; i < k; ++i) {
        // Multiplying before dividing keeps the division exact: C(5, 2) runs 5, then 5 * 4 / 2 =
        // 10. v is at most SAT here, so its product with an int fits in 128 bits.
        v = v * (n - i) / (i + 1);
        if (v > SAT)
            return SAT;
    }
    return int64_t(v);
}

void PlayerGroup::remv(int x)
{
    if (x >= 0 && x < len())
        elem.erase(elem.begin() + x);
}

int PlayerGroup::remelem(int val)
{
    const auto it = std::remove(elem.begin(), elem.end(), val);
    const int n = int(elem.end() - it);
    elem.erase(it, elem.end());
    return n;
}

int PlayerGroup::getv(int idx) const
{
    assert(idx >= 0 && idx < len());
    return elem[size_t(idx)];
}

bool PlayerGroup::holds(int val) const
{
    return std::find(elem.begin(), elem.end(), val) != elem.end();
}

bool PlayerGroup::isEqualTo(const PlayerGroup& pg) const
{
    if (len() != pg.len())
        return false;
    // With equal lengths, inclusion one way is enough to prove the same members, provided no list
    // holds a player twice.
    for (int v : elem)
        if (!pg.holds(v))
            return false;
    return true;
}

void PlayerGroup::setgrp(const PlayerGroup* cp, int start)
{
    // Clearing first would destroy the source when a list is set from itself, so its head is cut
    // off in place.
    if (cp == this)
        elem.erase(elem.begin(), elem.begin() + std::clamp(start, 0, len()));
    else {
        elem.clear();
        addgrp(cp, start);
    }
}

void PlayerGroup::addgrp(const PlayerGroup* cp, int start)
{
    if (!cp)
        return;
    start = std::max(start, 0);
    if (start >= cp->len())
        return;
    if (cp == this) {
        // Inserting can reallocate elem and invalidate iterators into it, so the tail is copied
        // before it is appended to its own list.
        const std::vector<int> copy(elem.begin() + start, elem.end());
        elem.insert(elem.end(), copy.begin(), copy.end());
    } else
        elem.insert(elem.end(), cp->elem.begin() + start, cp->elem.end());
}

void PlayerGroup::cleanunav(const Pairings& pt)
{
    // Going backwards, an erase shifts only positions that have already been checked.
    for (int i = len() - 1; i >= 0; --i)
        if (pt.pi[size_t(elem[size_t(i)])].avail != playinfo::available)
            elem.erase(elem.begin() + i);
}

void PlayerGroup::cleandbl(const PlayerGroup& ogrp)
{
    std::erase_if(elem, [&ogrp](int v) { return ogrp.holds(v); });
}

bool PlayerGroup::canbye(const Pairings& pt) const
{
    return std::any_of(elem.begin(), elem.end(), [&pt](int v) { return pt.canBye(v); });
}

int PlayerGroup::pickFromGroup(int pickMethod) const
{
    if (elem.empty())
        return -1;
    if (pickMethod == 0)
        return 0;
    if (pickMethod == 1)
        return len() - 1;
    return theRandom().uniformInt(0, len() - 1);
}

std::string PlayerGroup::list() const
{
    std::string r;
    for (size_t i = 0; i < elem.size(); ++i) {
        if (i > 0)
            r += ", ";
        r += std::to_string(elem[i] + 1);
    }
    return r;
}

int PlayerGroup::sum() const
{
    int s = 0;
    for (int v : elem)
        s += v;
    return s;
}

void PlayerGroup::sort(CompGroup& grp, GroupSort method)
{
    if (len() > 1)
        grp.qsort(elem, 0, len() - 1, method, 0);
}

void PlayerGroup::reverse()
{
    std::reverse(elem.begin(), elem.end());
}

void PlayerGroup::getPerm(int req, int64_t perm, PlayerGroup& sel) const
{
    // sel is emptied before elem is read, so it must not be this list.
    sel.clear();
    const int n = len();
    int r = req;
    // Each player is either taken or has the subsets that hold him skipped. For 4 players, req 2
    // and perm 3, position 0 accounts for C(3, 1) = 3 subsets, leaving perm 0; position 1 is then
    // taken (0 < 2), and position 2 as well (0 < 1).
    for (int i = 0; i < n && r > 0; ++i) {
        const int k = n - i;
        // The r-subsets of the k players left that hold player i: C(k, r) * r
        // / k, which is C(k - 1, r - 1) whenever r <= k.
        const int64_t c = r <= k ? satOver(k - 1, r - 1) : int64_t(r / k);
        if (perm < c) {
            sel.addv(elem[size_t(i)]);
            --r;
        } else
            perm -= c;
    }
    // Without a dialog form the incomplete sel is returned with no message.
    if (r > 0 && DialogForm)
        DialogForm->runFatal("Permutation error");
}
