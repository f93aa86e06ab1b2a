// The sort methods of the players of a group and the standings sort with its
// refinement of tie groups.

#include "competition/compgroup.h"
#include "competition/critrule.h"
#include "competition/rankorder.h"
#include "foundation/nearsort.h"
#include "foundation/qsort.h"
#include "foundation/rankcriteria.h"
#include "foundation/tools.h"
#include "records/competitionview.h"

#include <algorithm>
#include <cmath>
#include <iterator>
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
        return -theTools.cmp(a.avgrtgtpr(), b.avgrtgtpr(), -3, false);
    case 6:
        return theTools.cmp(a.rank, b.rank);
    default:
        return 0;
    }
}

// 10 to the power d: exactly what std::pow gives, without its cost for the
// few decimals a criterion has.
double powerOfTen(int d)
{
    static constexpr double powers[]
        = { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15 };
    return d >= 0 && d < int(std::size(powers)) ? powers[d] : std::pow(10.0, d);
}

} // namespace

// ---------------------------------------------------------------- sort methods

int CompGroup::qcompare(int a, int b, GroupSort method, int order)
{
    using Crit = rankcrit::RankingCriterion;
    // The standings sort's own method comes first: it runs the most.
    if (method == SORT_BY_CRIT) {
        const auto crit = Crit(order);
        return crit == m_keyCrit ? keyedCmpCrit(a, b, crit) : playerCmpCrit(a, b, crit);
    }
    const int p = order;
    // The criterion that p names, for the methods whose parameter is one.
    const auto pcrit = Crit(p);
    auto c = [&](Crit x) { return x == m_keyCrit ? keyedCmpCrit(a, b, x) : playerCmpCrit(a, b, x); };
    auto nc = [&](Crit x) { return -playerCmpCrit(a, b, x); };
    auto idx = [&] { return theTools.cmp(a, b); };
    auto nidx = [&] { return -theTools.cmp(a, b); };
    auto sg = [&] { return qcompare(a, b, SORT_SCORE_GROUP, comp().getPairingOrder()); };
    const bool minorSort = comp().isMinorTournament() && comp().MinorScrSGSrt;
    auto minor = [&] { return minorSort ? c(rankcrit::MinorBalance) : 0; };
    auto nminor = [&] { return minorSort ? -c(rankcrit::MinorBalance) : 0; };
    // T: the tail of the score-group sorts.
    auto tail = [&] {
        return chain(
            minor, [&] { return c(rankcrit::Buchholz); }, [&] { return c(rankcrit::SonnebornBerger); },
            [&] { return c(rankcrit::PairingNumber); });
    };
    auto bools = [&](bool va, bool vb, bool trueFirst) {
        const int r = theTools.cmp(va, vb);
        return trueFirst ? -r : r;
    };
    auto pa = [&] { return player(a); };
    auto pb = [&] { return player(b); };
    auto both = [&] { return pa() && pb(); };
    auto revIf = [&](int r) { return p != 0 ? -r : r; };
    // The rating sorts: the rating, the title, criterion p; the index when p is not 0.
    auto byRating = [&](Crit rating) {
        return chain([&] { return c(rating); }, [&] { return c(rankcrit::Title); }, [&] { return c(pcrit); },
            [&] { return p != 0 ? idx() : 0; });
    };

    switch (method) {
    case SORT_RANK:
        return c(rankcrit::Rank);
    case SORT_RANK_REVERSED:
        return nc(rankcrit::Rank);
    case SORT_RANK_ORDER:
    case SORT_RANK_ORDER_REVERSED: {
        const rankOrder& o = rankOrderOf(p);
        int r = 0;
        for (int i = 0; i < o.nrcrits && r == 0; ++i)
            r = playerCmpCrit(a, b, o.crits[size_t(i)], o.isReversed(i));
        if (r == 0 && comp().usePairingNumbers())
            r = c(rankcrit::PairingNumber);
        if (r == 0)
            r = c(rankcrit::PlayerNumber);
        return method == SORT_RANK_ORDER_REVERSED ? -r : r;
    }
    case SORT_START_RATING:
        return byRating(rankcrit::StartRating);
    case SORT_INIT_RATING:
        return byRating(rankcrit::InitialRating);
    case SORT_ALT_RATING:
        return byRating(rankcrit::AlternativeRating);
    case SORT_ACTUAL_RATING:
        return chain([&] { return c(rankcrit::ActualRating); }, [&] { return c(rankcrit::Title); },
            [&] { return p != 0 ? idx() : 0; });
    case SORT_INDEX:
        return idx();
    case SORT_SCORE_GROUP: {
        const rankOrder& o = rankOrderOf(p);
        const int n = std::min(o.sgcrits, o.nrcrits);
        int r = 0;
        for (int i = 0; i < n && r == 0; ++i)
            r = playerCmpCrit(a, b, o.crits[size_t(i)], o.isReversed(i));
        return r;
    }
    case SORT_COLOR_BALANCE:
        if (!both())
            return 0;
        return chain([&] { return theTools.cmp(pa()->colbalance, pb()->colbalance); },
            [&] { return p == 1 ? nidx()
                      : p == 2  ? c(rankcrit::Random)
                                : idx(); });
    case SORT_NAME:
        return chain(
            [&] {
                return m_nameRanks && !m_nameRanks->empty() && both() ? m_nameRanks->compare(a, b) : c(rankcrit::Name);
            },
            idx);
    case SORT_NO_WHITE_FIRST:
    case SORT_NO_BLACK_FIRST:
        return chain(
            [&] {
                return both() ? bools(canColor(*pa(), method == SORT_NO_WHITE_FIRST),
                           canColor(*pb(), method == SORT_NO_WHITE_FIRST), false)
                              : 0;
            },
            idx);
    case SORT_BHLZ_GROUP_TOP_DOWN:
        return chain([&] { return -sg(); },
            [&] { return both() ? bools(pa()->downfloatAble, pb()->downfloatAble, true) : 0; },
            [&] { return nc(pcrit); }, tail, idx);
    case SORT_BHLZ_GROUP_BOTTOM_UP:
        return chain(
            sg, [&] { return both() ? bools(pa()->upfloatAble, pb()->upfloatAble, false) : 0; },
            [&] { return nc(pcrit); }, nminor, [&] { return nc(rankcrit::Buchholz); },
            [&] { return nc(rankcrit::SonnebornBerger); }, [&] { return nc(rankcrit::PairingNumber); }, nidx);
    case SORT_BHLZ_REST_BOTTOM_UP:
        return chain([&] { return -sg(); }, nminor, [&] { return nc(rankcrit::Buchholz); },
            [&] { return nc(rankcrit::SonnebornBerger); }, [&] { return nc(rankcrit::PairingNumber); }, nidx);
    case SORT_BHLZ_REST_TOP_DOWN:
        return chain(sg, tail, idx);
    case SORT_DUBOV_WHITE_GROUP:
        return revIf(chain([&] { return nc(rankcrit::AvgOpponRating); }, [&] { return nc(rankcrit::DubovRating); },
            [&] { return c(rankcrit::Name); }, [&] { return c(rankcrit::PairingNumber); }, idx));
    case SORT_DUBOV_BLACK_GROUP:
        return revIf(chain([&] { return c(rankcrit::DubovRating); }, [&] { return c(rankcrit::AvgOpponRating); },
            [&] { return c(rankcrit::Name); }, [&] { return c(rankcrit::PairingNumber); }, idx));
    case SORT_DUBOV_WHITE_TO_BLACK:
        return revIf(chain([&] { return both() ? bools(canColor(*pa(), false), canColor(*pb(), false), true) : 0; },
            [&] { return nc(rankcrit::AvgOpponRating); }, [&] { return c(rankcrit::DubovRating); },
            [&] { return c(rankcrit::Name); }, [&] { return c(rankcrit::PairingNumber); }, idx));
    case SORT_DUBOV_BLACK_TO_WHITE:
        return revIf(chain([&] { return both() ? bools(canColor(*pa(), true), canColor(*pb(), true), true) : 0; },
            [&] { return c(rankcrit::AvgOpponRating); }, [&] { return nc(rankcrit::DubovRating); },
            [&] { return c(rankcrit::Name); }, [&] { return c(rankcrit::PairingNumber); }, idx));
    case SORT_DUBOV_FLOATERS:
        return revIf(chain(
            sg, [&] { return p != 0 ? nc(rankcrit::UpfloatAble) : c(rankcrit::DownfloatAble); },
            [&] { return c(rankcrit::PairingNumber); }, idx));
    case SORT_VARIANT_SCORE:
    case SORT_VALUE_SCORE:
        return chain([&] { return c(method == SORT_VARIANT_SCORE ? rankcrit::VariantScore : rankcrit::ValueScore); },
            [&] { return c(rankcrit::PairingNumber); }, [&] { return qcompare(a, b, SORT_RANK_ORDER, p); }, idx);
    case SORT_BY_CRIT:
        return c(pcrit);
    case SORT_AMSTERDAM_RANK:
        return both() ? theTools.cmp(pa()->amstrank, pb()->amstrank) : 0;
    case SORT_LIM_FLOATS_BOTTOM_UP:
        return chain([&] { return -sg(); }, [&] { return c(rankcrit::RecentUpFloat); },
            [&] { return c(rankcrit::UpfloatAble); }, [&] { return c(pcrit); }, [&] { return nc(rankcrit::Rank); },
            [&] { return nc(rankcrit::PairingNumber); }, nidx);
    case SORT_LIM_FLOATS_TOP_DOWN:
        return chain(
            sg, [&] { return c(rankcrit::RecentDownFloat); }, [&] { return c(rankcrit::DownfloatAble); },
            [&] { return c(pcrit); }, [&] { return c(rankcrit::Rank); }, [&] { return c(rankcrit::PairingNumber); },
            idx);
    case SORT_LIM_PAIRING_TOP_DOWN: {
        const bool up = pa() && isFloat(*pa(), 1);
        return chain([&] { return nc(rankcrit::IsDownFloat); }, [&] { return nc(rankcrit::IsUpFloat); },
            [&] { return up ? -sg() : sg(); }, [&] { return up ? nc(rankcrit::Rank) : c(rankcrit::Rank); },
            [&] { return c(rankcrit::PairingNumber); }, idx);
    }
    case SORT_LIM_PAIRING_BOTTOM_UP: {
        const bool down = pa() && isFloat(*pa(), 2);
        return chain([&] { return nc(rankcrit::IsUpFloat); }, [&] { return nc(rankcrit::IsDownFloat); },
            [&] { return down ? sg() : -sg(); }, [&] { return down ? c(rankcrit::Rank) : nc(rankcrit::Rank); },
            [&] { return nc(rankcrit::PairingNumber); }, nidx);
    }
    case SORT_MEMBERS_BY_SCORE:
        return chain([&] { return individualCmpCrit(a, b, rankcrit::Score); },
            [&] { return individualCmpCrit(a, b, rankcrit::Games); },
            [&] { return individualCmpCrit(a, b, rankcrit::Tpr); }, idx);
    case SORT_MEMBERS_BY_PERCENTAGE:
        return chain([&] { return individualCmpCrit(a, b, rankcrit::Percentage); },
            [&] { return individualCmpCrit(a, b, rankcrit::Score); },
            [&] { return individualCmpCrit(a, b, rankcrit::Games); },
            [&] { return individualCmpCrit(a, b, rankcrit::Tpr); }, idx);
    case SORT_SCORE_GROUP_BOTTOM_UP:
        return chain([&] { return -sg(); }, [&] { return nc(rankcrit::PairingNumber); }, nidx);
    case SORT_SCORE_GROUP_TOP_DOWN:
        return chain(
            sg, [&] { return c(rankcrit::PairingNumber); }, idx);
    case SORT_BURSTEIN_TOP_DOWN:
    case SORT_BURSTEIN_BOTTOM_UP: {
        const bool w = comp().weightedTiebreaks;
        const int r = chain([&] { return c(rankcrit::SonnebornBerger); },
            [&] { return w ? c(rankcrit::BuchholzTimesScore) : 0; }, [&] { return c(rankcrit::Buchholz); },
            [&] { return w ? c(rankcrit::MedianBuchholzTimesScore) : 0; }, [&] { return c(rankcrit::MedianBuchholz); },
            [&] { return c(rankcrit::PairingNumber); }, idx);
        return method == SORT_BURSTEIN_BOTTOM_UP ? -r : r;
    }
    case SORT_AMALFI:
        return chain([&] { return c(rankcrit::Score); }, [&] { return c(rankcrit::PairingNumber); },
            [&] { return c(rankcrit::StartRating); }, [&] { return c(rankcrit::Title); }, idx);
    case SORT_TITLE:
        return chain([&] { return c(rankcrit::Title); }, [&] { return c(rankcrit::StartRating); }, idx);
    case SORT_POSITION_DIFFERENCE:
        return chain([&] { return both() ? posDifCompare(*pa(), *pb(), p) : 0; }, idx);
    case SORT_BY_CRIT_THEN_NUMBER:
        return chain(
            [&] { return c(pcrit); }, [&] { return comp().usePairingNumbers() ? c(rankcrit::PairingNumber) : 0; }, idx);
    case SORT_PAIRING_NUMBER:
        return chain([&] { return c(rankcrit::PairingNumber); }, idx);
    case SORT_AMSTERDAM_BOTTOM_UP:
        return chain([&] { return -sg(); }, [&] { return nc(rankcrit::StartRating); },
            [&] { return nc(rankcrit::PairingNumber); }, nidx);
    case SORT_AMSTERDAM_TOP_DOWN:
        return chain(
            sg, [&] { return c(rankcrit::StartRating); }, [&] { return c(rankcrit::PairingNumber); }, idx);
    case SORT_TEAM_MEMBERS:
        return chain([&] { return playerIndCrit(p, a, b, rankcrit::StartRating); }, idx);
    case SORT_COLOR_PREFERENCE:
        if (!both())
            return 0;
        return chain([&] { return theTools.cmp(pa()->pref, pb()->pref, -3, false); },
            [&] { return theTools.cmp(pa()->pairingnr, pb()->pairingnr); }, idx);
    default:
        return 0;
    }
}

// ---------------------------------------------------------------- standings

// The recursive refinement of the standings: one run of sortranking.
class CompGroup::StandingsSort
{
public:
    // previous: the players in the order of the first sort of the whole
    // group the last time, a permutation of them or empty; this time's
    // first sort lays its keys out in that order, in which they stand nearly
    // sorted when the values moved little, and leaves its own order there.
    StandingsSort(CompGroup& g, const rankOrder& o, std::vector<int>& previous)
        : g(g)
        , o(o)
        , repeat(o.repeatCrits && o.useRepetitiveCrit() && g.rdat.sized())
        , previous(previous)
        , keys(g.m_standingsKeys)
        , sameAsPrev(g.m_sameAsPrev)
    {
        keys.reserve(g.ranking.size());
        sameAsPrev.assign(g.ranking.size() + 1, 0);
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
        const rankcrit::RankingCriterion crit = cidx > o.nrcrits ? rankcrit::PlayerNumber : o.getCrit(cidx, g.comp());
        const bool rev = o.isReversed(cidx);
        const bool mutual = isMutualResultCriterion(crit);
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
    void sortGroup(int first, int last, rankcrit::RankingCriterion crit, bool rev)
    {
        auto& list = g.ranking;
        // While the list still holds every player at his own index, the
        // last first sort gives the order to lay the keys out in.
        const bool whole = identity && first == 0 && size_t(last) + 1 == g.ranking.size();
        const bool fromPrevious = whole && previous.size() == g.ranking.size();
        identity = false;
        const CritRule* r = critRule(crit);
        const bool keyed = r && (r->kind == CritRule::Integer || (r->kind == CritRule::Real && r->rounded));
        if (!keyed) {
            g.qsort(list, first, last, SORT_BY_CRIT, int(crit));
            if (rev)
                std::reverse(list.begin() + first, list.begin() + last + 1);
            markEqual(first, last, crit, rev);
            return;
        }
        // The values as whole multiples of the criterion's unit (integers as
        // they are): exact numbers, so the order is a true order whatever
        // the binary fractions. A value that is no number leaves it to the
        // quicksort.
        const double scale = r->kind == CritRule::Integer ? 1.0 : powerOfTen(r->decimals);
        // The places are all different, so the keys have one sorted order
        // whatever order they are laid out in.
        keys.clear();
        for (int i = first; i <= last; ++i) {
            const int idx = fromPrevious ? previous[size_t(i)] : list[size_t(i)];
            const Player& p = *g.players[size_t(idx)];
            const double v = r->kind == CritRule::Integer
                ? double(r->integer(g, p))
                : std::nearbyint(theTools.roundval(r->real(g, p), true, r->decimals) * scale);
            if (!std::isfinite(v)) {
                g.qsort(list, first, last, SORT_BY_CRIT, int(crit));
                if (rev)
                    std::reverse(list.begin() + first, list.begin() + last + 1);
                markEqual(first, last, crit, rev);
                return;
            }
            keys.push_back({ r->first > 0 ? -v : v, fromPrevious ? idx : i, idx });
        }
        sortNearlyInOrder(keys,
            [](const Key& a, const Key& b) { return a.value != b.value ? a.value < b.value : a.place < b.place; });
        if (whole) {
            previous.resize(keys.size());
            for (size_t k = 0; k < keys.size(); ++k)
                previous[k] = keys[k].player;
        }
        if (rev)
            std::reverse(keys.begin(), keys.end());
        for (int i = first; i <= last; ++i) {
            const size_t k = size_t(i - first);
            list[size_t(i)] = keys[k].player;
            if (i > first)
                sameAsPrev[size_t(i)] = keys[k - 1].value == keys[k].value;
        }
    }

    void markEqual(int first, int last, rankcrit::RankingCriterion crit, bool rev)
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
            if (isMutualResultCriterion(o.getCrit(i, g.comp())))
                return i;
        return k + 1;
    }

    CompGroup& g;
    const rankOrder& o;
    const bool repeat;
    std::vector<int>& previous;
    bool identity = true; // the list holds each player at his index
    using Key = StandingsKey;
    std::vector<Key>& keys; // sortGroup's values
    std::vector<char>& sameAsPrev; // by place
};

void CompGroup::sortranking(int order)
{
    const int n = nrplayers();
    // The order of the last first sort, when it is a permutation of the
    // players.
    auto& previous = m_firstSortOrder;
    m_seen.assign(size_t(n), 0);
    bool permutation = int(previous.size()) == n;
    for (size_t i = 0; permutation && i < previous.size(); ++i) {
        const int idx = previous[i];
        permutation = idx >= 0 && idx < n && !m_seen[size_t(idx)];
        if (permutation)
            m_seen[size_t(idx)] = 1;
    }
    if (!permutation)
        previous.clear();
    ranking.resize(size_t(n));
    std::iota(ranking.begin(), ranking.end(), 0);
    for (const auto& p : players)
        p->resetSGScore();
    if (n > 1) {
        StandingsSort s(*this, rankOrderOf(order), previous);
        s.refine(0, n - 1, 0, false, 0);
    }
    for (int i = 0; i < n; ++i)
        players[size_t(ranking[size_t(i)])]->rank = i;
}
