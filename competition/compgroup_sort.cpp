// The sort methods of the players of a group, the quicksort that applies
// them, the standings sort with its refinement of tie groups, and the player
// orders.

#include "competition/classquicksort.h"
#include "competition/compgroup.h"
#include "competition/critrule.h"
#include "competition/rankorder.h"
#include "foundation/dialogform.h"
#include "foundation/qsort.h"
#include "foundation/tools.h"
#include "records/competitionview.h"
#include "records/pairingview.h"
#include "records/plround.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// The first comparison of the chain that is not 0; later ones are not made.
template <class... F> int chain(F&&... f)
{
    int r = 0;
    ((r == 0 ? (r = f(), 0) : 0), ...);
    return r;
}

// Whether the player may get white (or black) in the running pairing.
bool canColor(const Player& p, bool white)
{
    return white ? p.canWhite() : p.canBlack();
}

// Whether the player floats up (1) or down (2) in the running pairing.
bool isFloat(const Player& p, int type)
{
    return type == 1 ? p.isUpFloat() : p.isDownFloat();
}

// The comparison of a position-difference kind (maxPosDifType): the strength
// of the two players, higher first, or their rank, lower first.
int posDifCompare(const Player& a, const Player& b, int kind)
{
    switch (kind) {
    case 1:
    case 7:
        return -theTools.cmp(a.actrating, b.actrating, -10, false);
    case 2:
    case 8:
        return -theTools.cmp(a.tpr, b.tpr, -3, false);
    case 3:
    case 9:
        return -theTools.cmp(a.startRating(), b.startRating());
    case 4:
    case 10:
        return -theTools.cmp(a.altrating, b.altrating);
    case 5:
    case 11:
        return -theTools.cmp((a.actrating + a.tpr) / 2, (b.actrating + b.tpr) / 2, -3, false);
    case 6:
        return theTools.cmp(a.rank, b.rank);
    default:
        return 0;
    }
}

bool isMutual(int crit)
{
    return crit >= 18 && crit <= 22;
}

constexpr int SORT_NAME = 11;

} // namespace

// ---------------------------------------------------------------- quicksort

// A comparison folds names, rounds reals and looks its row up on every call;
// the quicksort compares each member of a run of equal values with its
// pivot, so a sort takes each player's value once and compares those. The
// values held compare exactly as the criterion does, so the order of ties
// is the same.
void CompGroup::prepareSort(int method, int p, const std::vector<int>& list, int first, int last)
{
    if (method == SORT_NAME) {
        std::vector<std::string> names;
        names.reserve(players.size());
        for (const auto& pl : players)
            names.push_back(pl->sortName());
        m_nameRanks = std::make_unique<TextRanks>();
        m_nameRanks->build(0, nrplayers() - 1, [&](int i) -> const std::string& { return names[size_t(i)]; });
        return;
    }
    // The Keizer value and variant orders begin with the value and the
    // variant score.
    int crit = p;
    if (method == 23)
        crit = 10;
    else if (method == 24)
        crit = 11;
    else if (method != 25 && method != 47)
        return;
    const CritRule* r = critRule(crit);
    if (!r || (r->kind != CritRule::Real && r->kind != CritRule::Integer && r->kind != CritRule::Text))
        return;
    const size_t n = players.size();
    if (r->kind == CritRule::Text)
        m_keyText.resize(n);
    else
        m_keyValue.resize(n);
    for (int i = first; i <= last; ++i) {
        const Player* pl = player(list[size_t(i)]);
        if (!pl)
            return; // an entry that is no player: compare without held values
        const size_t k = size_t(pl->index);
        switch (r->kind) {
        case CritRule::Real:
            m_keyValue[k] = theTools.roundval(r->real(*this, *pl), r->rounded, r->decimals);
            break;
        case CritRule::Integer:
            m_keyValue[k] = double(r->integer(*this, *pl));
            break;
        default:
            m_keyText[k] = theTools.sortKey(r->text(*this, *pl));
            break;
        }
    }
    m_keyCrit = crit;
    m_keyKind = r->kind;
    m_keyFirst = r->first;
    // Integers compare exactly: any unit at or below 1 separates them.
    m_keyUnit = r->kind == CritRule::Real ? 1.0 / std::pow(10.0, r->decimals) : 0.5;
}

int CompGroup::keyedCmpCrit(int a, int b, int) const
{
    const size_t ka = size_t(a);
    const size_t kb = size_t(b);
    int c = 0;
    if (m_keyKind == CritRule::Text) {
        const int t = m_keyText[ka].compare(m_keyText[kb]);
        c = t == 0 ? 0 : (t > 0 ? 1 : -1);
    } else {
        // tools::cmp on values already rounded: equal within the unit
        const double va = m_keyValue[ka];
        const double vb = m_keyValue[kb];
        c = std::fabs(va - vb) < m_keyUnit ? 0 : (va > vb ? 1 : -1);
    }
    return -m_keyFirst * c;
}

void CompGroup::releaseSort()
{
    m_nameRanks.reset();
    m_keyCrit = -1;
}

void CompGroup::qsort(std::vector<int>& list, int first, int last, int method, int p)
{
    first = std::max(first, 0);
    last = std::min(last, int(list.size()) - 1);
    if (first >= last)
        return;
    struct Release
    {
        CompGroup& g;
        ~Release()
        {
            g.releaseSort();
        }
    } release { *this };
    prepareSort(method, p, list, first, last);
    // The standings sort of one criterion: its comparison is that of the
    // classes of the values held.
    if (method == 25 && p == m_keyCrit && heldClasses(list, first, last, m_keyClass))
        ClassQuicksort::sort(list, m_keyClass, first, last);
    else
        sortRange(list, first, last, method, p);
}

// The partition of the program's quicksort: the middle entry is moved to l
// and is the pivot; while it stands at l the entry at r is compared with it,
// while it stands at r the entry at l; only a positive comparison exchanges.
// Returns the pivot's final place.
int CompGroup::split(std::vector<int>& list, int l, int r, int method, int p)
{
    swap(list[size_t((l + r) / 2)], list[size_t(l)]);
    bool pivotAtRight = false;
    while (r > l) {
        if (qcompare(list[size_t(l)], list[size_t(r)], method, p) > 0) {
            swap(list[size_t(l)], list[size_t(r)]);
            pivotAtRight = !pivotAtRight;
        }
        if (pivotAtRight)
            ++l;
        else
            --r;
    }
    return l;
}

void CompGroup::swap(int& a, int& b)
{
    std::swap(a, b);
}

// Sorts list[l..r] as the recursive quicksort does (split, then both sides);
// the two sides are disjoint, so the smaller is sorted first and the larger
// in the loop, which bounds the depth.
void CompGroup::sortRange(std::vector<int>& list, int l, int r, int method, int p)
{
    while (l < r) {
        const int m = split(list, l, r, method, p);
        if (m - l < r - m) {
            sortRange(list, l, m - 1, method, p);
            l = m + 1;
        } else {
            sortRange(list, m + 1, r, method, p);
            r = m - 1;
        }
    }
}

// The held values of list[first..last] as classes, lower first: possible
// when the values compare as numbers or texts do, that is when no two
// different values fall within the tolerance of each other (rounded values
// are a whole number of units apart, but a difference of one unit may come
// out a hair below it) and none is NaN.
bool CompGroup::heldClasses(const std::vector<int>& list, int first, int last, std::vector<int>& cls) const
{
    if (cls.size() < list.size())
        cls.resize(list.size());
    if (m_keyKind == CritRule::Text) {
        std::vector<const std::string*> keys;
        for (int i = first; i <= last; ++i)
            keys.push_back(&m_keyText[size_t(list[size_t(i)])]);
        std::sort(keys.begin(), keys.end(), [](const std::string* a, const std::string* b) { return *a < *b; });
        keys.erase(
            std::unique(keys.begin(), keys.end(), [](const std::string* a, const std::string* b) { return *a == *b; }),
            keys.end());
        for (int i = first; i <= last; ++i) {
            const std::string& k = m_keyText[size_t(list[size_t(i)])];
            cls[size_t(i)]
                = int(std::lower_bound(keys.begin(), keys.end(), &k, [](const std::string* a, const std::string* b) {
                      return *a < *b;
                  }) - keys.begin());
        }
        return true;
    }
    std::vector<double> values;
    for (int i = first; i <= last; ++i) {
        const double v = m_keyValue[size_t(list[size_t(i)])];
        if (std::isnan(v))
            return false;
        values.push_back(v);
    }
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    for (size_t k = 1; k < values.size(); ++k)
        if (std::fabs(values[k] - values[k - 1]) < m_keyUnit)
            return false;
    const int top = int(values.size()) - 1;
    for (int i = first; i <= last; ++i) {
        const double v = m_keyValue[size_t(list[size_t(i)])];
        const int rank = int(std::lower_bound(values.begin(), values.end(), v) - values.begin());
        cls[size_t(i)] = m_keyFirst > 0 ? top - rank : rank;
    }
    return true;
}

// ---------------------------------------------------------------- sort methods

int CompGroup::qcompare(int a, int b, int crit, int order)
{
    // The standings sort's own method comes first: it runs the most.
    if (crit == 25)
        return order == m_keyCrit ? keyedCmpCrit(a, b, order) : playerCmpCrit(a, b, order);
    const int p = order;
    auto c = [&](int x) { return x == m_keyCrit ? keyedCmpCrit(a, b, x) : playerCmpCrit(a, b, x); };
    auto nc = [&](int x) { return -playerCmpCrit(a, b, x); };
    auto idx = [&] { return theTools.cmp(a, b); };
    auto nidx = [&] { return -theTools.cmp(a, b); };
    auto sg = [&] { return qcompare(a, b, 9, comp().getPairingOrder()); };
    const bool minorSort = comp().isMinorTournament() && comp().MinorScrSGSrt;
    auto minor = [&] { return minorSort ? c(2) : 0; };
    auto nminor = [&] { return minorSort ? -c(2) : 0; };
    // T: the tail of the score-group sorts.
    auto tail = [&] {
        return chain(
            minor, [&] { return c(23); }, [&] { return c(24); }, [&] { return c(59); });
    };
    auto bools = [&](bool va, bool vb, bool trueFirst) {
        const int r = theTools.cmp(va, vb);
        return trueFirst ? -r : r;
    };
    auto pa = [&] { return player(a); };
    auto pb = [&] { return player(b); };
    auto both = [&] { return pa() && pb(); };
    auto revIf = [&](int r) { return p != 0 ? -r : r; };

    switch (crit) {
    case 0:
        return c(55);
    case 1:
        return nc(55);
    case 2:
    case 3: {
        const rankOrder& o = rankOrderOf(p);
        int r = 0;
        for (int i = 0; i < o.nrcrits && r == 0; ++i)
            r = playerCmpCrit(a, b, o.crits[size_t(i)], o.isReversed(i));
        if (r == 0 && comp().usePairingNumbers())
            r = c(59);
        if (r == 0)
            r = c(57);
        return crit == 3 ? -r : r;
    }
    case 4:
    case 5:
    case 7: {
        const int first = crit == 4 ? 35 : crit == 5 ? 36 : 37;
        return chain(
            [&] { return c(first); }, [&] { return c(61); }, [&] { return c(p); }, [&] { return p != 0 ? idx() : 0; });
    }
    case 6:
        return chain([&] { return c(34); }, [&] { return c(61); }, [&] { return p != 0 ? idx() : 0; });
    case 8:
        return idx();
    case 9: {
        const rankOrder& o = rankOrderOf(p);
        const int n = std::min(o.sgcrits, o.nrcrits);
        int r = 0;
        for (int i = 0; i < n && r == 0; ++i)
            r = playerCmpCrit(a, b, o.crits[size_t(i)], o.isReversed(i));
        return r;
    }
    case 10:
        if (!both())
            return 0;
        return chain([&] { return theTools.cmp(pa()->colbalance, pb()->colbalance); },
            [&] { return p == 1 ? nidx()
                      : p == 2  ? c(56)
                                : idx(); });
    case SORT_NAME:
        return chain([&] { return m_nameRanks && both() ? m_nameRanks->compare(a, b) : c(58); }, idx);
    case 12:
    case 13:
        return chain(
            [&] { return both() ? bools(canColor(*pa(), crit == 12), canColor(*pb(), crit == 12), false) : 0; }, idx);
    case 14:
        return chain([&] { return -sg(); },
            [&] { return both() ? bools(pa()->downfloatAble, pb()->downfloatAble, true) : 0; }, [&] { return nc(p); },
            tail, idx);
    case 15:
        return chain(
            sg, [&] { return both() ? bools(pa()->upfloatAble, pb()->upfloatAble, false) : 0; }, [&] { return nc(p); },
            nminor, [&] { return nc(23); }, [&] { return nc(24); }, [&] { return nc(59); }, nidx);
    case 16:
        return chain([&] { return -sg(); }, nminor, [&] { return nc(23); }, [&] { return nc(24); },
            [&] { return nc(59); }, nidx);
    case 17:
        return chain(sg, tail, idx);
    case 18:
        return revIf(
            chain([&] { return nc(39); }, [&] { return nc(109); }, [&] { return c(58); }, [&] { return c(59); }, idx));
    case 19:
        return revIf(
            chain([&] { return c(109); }, [&] { return c(39); }, [&] { return c(58); }, [&] { return c(59); }, idx));
    case 20:
        return revIf(chain([&] { return both() ? bools(canColor(*pa(), false), canColor(*pb(), false), true) : 0; },
            [&] { return nc(39); }, [&] { return c(109); }, [&] { return c(58); }, [&] { return c(59); }, idx));
    case 21:
        return revIf(chain([&] { return both() ? bools(canColor(*pa(), true), canColor(*pb(), true), true) : 0; },
            [&] { return c(39); }, [&] { return nc(109); }, [&] { return c(58); }, [&] { return c(59); }, idx));
    case 22:
        return revIf(chain(
            sg, [&] { return p != 0 ? nc(101) : c(100); }, [&] { return c(59); }, idx));
    case 23:
    case 24:
        return chain(
            [&] { return c(crit == 23 ? 10 : 11); }, [&] { return c(59); }, [&] { return qcompare(a, b, 2, p); }, idx);
    case 25:
        return c(p);
    case 26:
        return both() ? theTools.cmp(pa()->amstrank, pb()->amstrank) : 0;
    case 27:
        return chain([&] { return -sg(); }, [&] { return c(103); }, [&] { return c(101); }, [&] { return c(p); },
            [&] { return nc(55); }, [&] { return nc(59); }, nidx);
    case 28:
        return chain(
            sg, [&] { return c(102); }, [&] { return c(100); }, [&] { return c(p); }, [&] { return c(55); },
            [&] { return c(59); }, idx);
    case 29: {
        const bool up = pa() && isFloat(*pa(), 1);
        return chain([&] { return nc(108); }, [&] { return nc(107); }, [&] { return up ? -sg() : sg(); },
            [&] { return up ? nc(55) : c(55); }, [&] { return c(59); }, idx);
    }
    case 30: {
        const bool down = pa() && isFloat(*pa(), 2);
        return chain([&] { return nc(107); }, [&] { return nc(108); }, [&] { return down ? sg() : -sg(); },
            [&] { return down ? c(55) : nc(55); }, [&] { return nc(59); }, nidx);
    }
    case 31:
        return chain([&] { return individualCmpCrit(a, b, 1); }, [&] { return individualCmpCrit(a, b, 47); },
            [&] { return individualCmpCrit(a, b, 38); }, idx);
    case 32:
        return chain([&] { return individualCmpCrit(a, b, 14); }, [&] { return individualCmpCrit(a, b, 1); },
            [&] { return individualCmpCrit(a, b, 47); }, [&] { return individualCmpCrit(a, b, 38); }, idx);
    case 33:
        return chain([&] { return -sg(); }, [&] { return nc(59); }, nidx);
    case 34:
        return chain(
            sg, [&] { return c(59); }, idx);
    case 35:
    case 36: {
        const bool w = comp().weightedTiebreaks;
        const int r = chain([&] { return c(24); }, [&] { return w ? c(113) : 0; }, [&] { return c(23); },
            [&] { return w ? c(114) : 0; }, [&] { return c(25); }, [&] { return c(59); }, idx);
        return crit == 36 ? -r : r;
    }
    case 44:
        return chain([&] { return c(1); }, [&] { return c(59); }, [&] { return c(35); }, [&] { return c(61); }, idx);
    case 45:
        return chain([&] { return c(61); }, [&] { return c(35); }, idx);
    case 46:
        return chain([&] { return both() ? posDifCompare(*pa(), *pb(), p) : 0; }, idx);
    case 47:
        return chain([&] { return c(p); }, [&] { return comp().usePairingNumbers() ? c(59) : 0; }, idx);
    case 50:
        return chain([&] { return c(59); }, idx);
    case 51:
        return chain([&] { return -sg(); }, [&] { return nc(35); }, [&] { return nc(59); }, nidx);
    case 52:
        return chain(
            sg, [&] { return c(35); }, [&] { return c(59); }, idx);
    case 53:
        return chain([&] { return playerIndCrit(p, a, b, 35); }, idx);
    case 60:
        if (!both())
            return 0;
        return chain([&] { return theTools.cmp(pa()->pref, pb()->pref, -3, false); },
            [&] { return theTools.cmp(pa()->pairingnr, pb()->pairingnr); }, idx);
    default:
        return 0;
    }
}

// ---------------------------------------------------------------- standings

namespace {

// The recursive refinement of the standings: one run of sortranking.
class StandingsSort
{
public:
    StandingsSort(CompGroup& g, const rankOrder& o)
        : g(g)
        , o(o)
        , repeat(o.repeatCrits && o.useRepetitiveCrit() && g.rdat.sized())
    {
    }

    // Positions first..last of the ranking hold one tie group: sort it by
    // criterion cidx of the order; k is the highest criterion index applied
    // on the way here.
    void refine(int first, int last, int cidx, bool posted, int k)
    {
        // Beyond the order's final criterion (pairing or player number) only
        // players with equal numbers are left - a damaged file: the player
        // number separates them for good.
        if (cidx > o.nrcrits + 1)
            return;
        const int crit = cidx > o.nrcrits ? 57 : o.getCrit(cidx, g.comp());
        const bool rev = o.isReversed(cidx);
        const bool mutual = isMutual(crit);
        int nextIdx = next(cidx + 1, k);
        int nextK = std::max(k, nextIdx);
        if (mutual && !g.rdat.sized()) {
            refine(first, last, nextIdx, posted, nextK);
            return;
        }
        const int restartIdx = next(0, k);
        const int restartK = std::max(k, restartIdx);
        auto& list = g.ranking;
        if (mutual) {
            g.rdat.calcGroupRes(list, first, last);
            if (!posted) {
                g.rdat.postToGroup(list, first, last);
                posted = true;
            }
        }
        sortGroup(first, last, crit, rev);
        int start = first;
        for (int i = first + 1; i <= last; ++i) {
            if (sameAsPrev[size_t(i)])
                continue;
            if (i - 1 > start)
                refine(start, i - 1, restartIdx, posted, restartK);
            nextIdx = restartIdx;
            nextK = restartK;
            start = i;
        }
        if (last > start)
            refine(start, last, nextIdx, posted, nextK);
    }

private:
    // Sorts the tie group ranking[first..last] best first on crit, as sort
    // method 25 does, reversed with rev, and marks in sameAsPrev each place
    // whose player equals the one before on crit. Where the criterion's
    // values compare transitively (integers, reals rounded before they are
    // compared) each value is taken once and the group sorted by values and
    // places: the order inside a run of equal values does not show, because
    // every such run is refined on the next criteria down to single players,
    // and the documented quicksort costs the square of the longest run of
    // equal values (a score group of a big Swiss event). Every other
    // criterion goes through the quicksort. A place's mark is read before
    // the runs in front of it are refined, which mark only their own places.
    void sortGroup(int first, int last, int crit, bool rev)
    {
        auto& list = g.ranking;
        const CritRule* r = critRule(crit);
        const bool keyed = r && (r->kind == CritRule::Integer || (r->kind == CritRule::Real && r->rounded));
        if (!keyed) {
            g.qsort(list, first, last, 25, crit);
            if (rev)
                std::reverse(list.begin() + first, list.begin() + last + 1);
            markEqual(first, last, crit, rev);
            return;
        }
        // The values as whole multiples of the criterion's unit (integers as
        // they are): exact numbers, so the order is a true order whatever
        // the binary fractions. A value that is no number leaves it to the
        // quicksort.
        const double scale = r->kind == CritRule::Integer ? 1.0 : std::pow(10.0, r->decimals);
        keys.clear();
        for (int i = first; i <= last; ++i) {
            const int idx = list[size_t(i)];
            const Player& p = *g.players[size_t(idx)];
            const double v = r->kind == CritRule::Integer
                ? double(r->integer(g, p))
                : std::nearbyint(theTools.roundval(r->real(g, p), true, r->decimals) * scale);
            if (!std::isfinite(v)) {
                g.qsort(list, first, last, 25, crit);
                if (rev)
                    std::reverse(list.begin() + first, list.begin() + last + 1);
                markEqual(first, last, crit, rev);
                return;
            }
            keys.push_back({ r->first > 0 ? -v : v, i, idx });
        }
        std::sort(keys.begin(), keys.end(),
            [](const Key& a, const Key& b) { return a.value != b.value ? a.value < b.value : a.place < b.place; });
        if (rev)
            std::reverse(keys.begin(), keys.end());
        for (int i = first; i <= last; ++i) {
            const size_t k = size_t(i - first);
            list[size_t(i)] = keys[k].player;
            if (i > first)
                sameAsPrev[size_t(i)] = keys[k - 1].value == keys[k].value;
        }
    }

    void markEqual(int first, int last, int crit, bool rev)
    {
        const auto& list = g.ranking;
        for (int i = first + 1; i <= last; ++i)
            sameAsPrev[size_t(i)] = g.playerCmpCrit(list[size_t(i - 1)], list[size_t(i)], crit, rev) == 0;
    }

    // The criterion index to go on with after index k was applied, looking
    // from `start` for a mutual-result criterion to apply again.
    int next(int start, int k) const
    {
        if (!repeat)
            return k + 1;
        for (int i = start; i <= k + 1; ++i)
            if (isMutual(o.getCrit(i, g.comp())))
                return i;
        return k + 1;
    }

    CompGroup& g;
    const rankOrder& o;
    const bool repeat;
    struct Key
    {
        double value; // whole units, negated when the higher ranks first
        int place; // the place before the sort
        int player;
    };
    std::vector<Key> keys; // sortGroup's values
    std::vector<char> sameAsPrev = std::vector<char>(g.ranking.size() + 1, 0); // by place
};

} // namespace

void CompGroup::sortranking(int order)
{
    const int n = nrplayers();
    ranking.resize(size_t(n));
    std::iota(ranking.begin(), ranking.end(), 0);
    for (const auto& p : players)
        p->resetSGScore();
    if (n > 1) {
        StandingsSort s(*this, rankOrderOf(order));
        s.refine(0, n - 1, 0, false, 0);
    }
    for (int i = 0; i < n; ++i)
        players[size_t(ranking[size_t(i)])]->rank = i;
}

// ---------------------------------------------------------------- other orders

void CompGroup::sortOrder(IntArray& list, int method, int p, int Player::*field)
{
    const int n = nrplayers();
    list.resize(size_t(n));
    std::iota(list.begin(), list.end(), 0);
    qsort(list, 0, n - 1, method, p);
    for (int i = 0; i < n; ++i)
        players[size_t(list[size_t(i)])].get()->*field = i;
}

void CompGroup::sortKzrValue()
{
    sortOrder(valuerank, 24, 0, &Player::valuerank);
}

void CompGroup::sortTitlesInKzrValue()
{
    sortOrder(valuerank, 45, 0, &Player::valuerank);
}

void CompGroup::sortKzrVariant()
{
    sortOrder(variantrank, 23, 0, &Player::variantrank);
}

void CompGroup::sortRatings()
{
    sortOrder(ranking, 4, 57, &Player::rank);
}

void CompGroup::sortPairingNr()
{
    // Without pairing numbers the players' own order is theirs.
    sortOrder(pairingnr, comp().usePairingNumbers() ? 4 : 8, 59, &Player::pairingnr);
}

void CompGroup::sortPairingRank()
{
    const CompetitionView& c = comp();
    switch (c.pairingsyst) {
    case 0:
    case 3:
        sortOrder(pairingrank, scoreGroupSortMethod(true), c.getPairingOrder(), &Player::pairingrank);
        return;
    case 5:
        if (c.amalfiUsePairingOrder)
            sortOrder(pairingrank, 2, c.getPairingOrder(), &Player::pairingrank);
        else
            sortOrder(pairingrank, 44, 0, &Player::pairingrank);
        return;
    case 6:
        sortOrder(pairingrank, 4, 57, &Player::pairingrank);
        return;
    default:
        pairingrank = ranking;
        pairingrank.resize(size_t(nrplayers()));
        for (const auto& p : players)
            p->pairingrank = p->rank;
        return;
    }
}

void CompGroup::sortPosDifRank(PairingView* pt)
{
    const int n = nrplayers();
    posdifrank.resize(size_t(n));
    std::iota(posdifrank.begin(), posdifrank.end(), 0);
    qsort(posdifrank, 0, n - 1, 46, comp().maxPosDifType);
    int count = 0;
    for (int i = 0; i < n; ++i) {
        Player& p = *players[size_t(posdifrank[size_t(i)])];
        p.posdifrank = count;
        if (!pt || comp().posDifCountAll || pt->avail(p.index) == 0)
            ++count;
    }
}

bool CompGroup::sortPlayers(int crit)
{
    // Player-list column (TXT_PLC) -> sort method and parameter.
    struct ColumnSort
    {
        int column, method, p;
    };
    static constexpr ColumnSort kSorts[] = { { 1, 11, 0 }, { 2, 47, 125 }, { 3, 47, 121 }, { 4, 45, 0 }, { 5, 47, 120 },
        { 6, 47, 60 }, { 7, 47, 122 }, { 8, 47, 123 }, { 9, 47, 126 }, { 10, 47, 124 }, { 13, 50, 0 }, { 14, 4, 57 },
        { 15, 47, 127 }, { 16, 5, 57 }, { 17, 7, 57 }, { 18, 47, 115 }, { 20, 47, 128 } };
    const auto* s
        = std::find_if(std::begin(kSorts), std::end(kSorts), [crit](const ColumnSort& c) { return c.column == crit; });
    if (s == std::end(kSorts))
        return false;
    std::vector<int> list(players.size());
    std::iota(list.begin(), list.end(), 0);
    qsort(list, 0, nrplayers() - 1, s->method, s->p);
    sortPlayersToList(list);
    return true;
}

int CompGroup::scoreGroupSortMethod(bool fromtop) const
{
    switch (comp().pairingsyst) {
    case 0:
        switch (comp().swsvariant) {
        case 0:
            return fromtop ? 34 : 33;
        case 1:
            return fromtop ? 17 : 16;
        default:
            return fromtop ? 0 : 1;
        }
    case 3:
        return fromtop ? 52 : 51;
    default:
        return fromtop ? 0 : 1;
    }
}

void CompGroup::calcPrimaryScores(int order)
{
    for (const auto& p : players)
        p->primaryScore = p->getPrimaryValue(order);
}

bool CompGroup::isSorted(int crit, int order, int mode)
{
    std::vector<int> seq(players.size());
    std::iota(seq.begin(), seq.end(), 0);
    if (mode == 1)
        std::stable_sort(seq.begin(), seq.end(),
            [&](int a, int b) { return players[size_t(a)]->pairingnr < players[size_t(b)]->pairingnr; });
    for (size_t i = 1; i < seq.size(); ++i)
        if (qcompare(seq[i - 1], seq[i], crit, order) > 0)
            return false;
    return true;
}

void CompGroup::sortnames()
{
    namerank.resize(size_t(nrplayers()));
    std::iota(namerank.begin(), namerank.end(), 0);
    qsort(namerank, 0, nrplayers() - 1, SORT_NAME, 0);
    for (int i = 0; i < nrplayers(); ++i)
        players[size_t(namerank[size_t(i)])]->nrank = i;
}

void CompGroup::rebuildPairingNr()
{
    pairingnr.resize(size_t(nrplayers()));
    for (const auto& p : players)
        if (p->pairingnr >= 0 && p->pairingnr < nrplayers())
            pairingnr[size_t(p->pairingnr)] = p->index;
}

// ---------------------------------------------------------------- ranks

void CompGroup::saveRanks(IntArray& list) const
{
    const int n = nrplayers();
    list.assign(size_t(n), 0);
    for (int i = 0; i < n; ++i) {
        const int r = players[size_t(i)]->rank;
        if (r >= 0 && r < n)
            list[size_t(r)] = i;
    }
}

void CompGroup::restoreRanks(const IntArray& list)
{
    const int n = nrplayers();
    bool ok = int(list.size()) == n;
    if (ok) {
        std::vector<bool> seen(size_t(n), false);
        for (int p : list) {
            if (p < 0 || p >= n || seen[size_t(p)]) {
                ok = false;
                break;
            }
            seen[size_t(p)] = true;
        }
    }
    if (!ok) {
        if (DialogForm)
            DialogForm->runFatal("RestoreRanks length error");
        return;
    }
    ranking = list;
    for (int i = 0; i < n; ++i)
        players[size_t(list[size_t(i)])]->rank = i;
}

double CompGroup::plscrrd(int pl, int rd) const
{
    if (pl < 0 || pl >= int(plival.size()))
        return 0;
    if (rd < 0)
        return plival[size_t(pl)];
    if (pl >= int(plscr.size()) || rd >= int(plscr[size_t(pl)].size()))
        return 0;
    const RealArray& s = plscr[size_t(pl)];
    return s[size_t(rd)] - (rd > 0 ? s[size_t(rd - 1)] : plival[size_t(pl)]);
}

int CompGroup::lastResetRound(int rd) const
{
    for (int r = std::min(rd, nrrounds() - 1); r >= 1; --r)
        if (rounds[size_t(r)]->resetScores)
            return r;
    return 0;
}
