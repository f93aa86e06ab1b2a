// Performance-rating groups: players who can be compared through their
// results share a group, so that a player who won or lost every game gets a
// finite performance rating ordered against the others.
//
// The graph has an edge A -> B when A scored against B. Its strongly
// connected components are found by Tarjan's method, iteratively (a chain of
// thousands of players needs no deep recursion); each component's level is
// the length of the longest chain of components below it. Player indices are
// full ints everywhere, so a group of any size is divided correctly.

#include "competition/compgroup.h"
#include "foundation/defaulttexts.h"
#include "records/competitionview.h"
#include "records/game.h"
#include "records/plround.h"
#include "records/ratingwork.h"
#include "records/resultcodes.h"

#include <algorithm>
#include <utility>

bool CompGroup::needsTPRGroups() const
{
    const CompetitionView& c = comp();
    const bool ownTPRs = c.tprWePars == 0 || (c.tprWePars >= 2 && c.tprWePars <= 4);
    switch (c.tprgroups) {
    case 1:
        return true;
    case 2:
        return (c.tprFormula == 0 || c.tprFormula == 1) && ownTPRs;
    case 3:
        return ownTPRs;
    case 4:
        return c.tprFormula == 1;
    default:
        return false;
    }
}

namespace {

using Graph = std::vector<std::vector<int>>;

// Adds from -> to unless it is there; successors stay in insertion order.
void addEdge(Graph& g, int from, int to)
{
    std::vector<int>& l = g[size_t(from)];
    if (std::find(l.begin(), l.end(), to) == l.end())
        l.push_back(to);
}

// Who scored against whom in the games of rounds fird..lard of period per.
Graph resultGraph(const CompGroup& grp, int fird, int lard, int per)
{
    const int n = grp.nrplayers();
    Graph g(static_cast<size_t>(n));
    for (int r = std::max(fird, 0); r <= lard && r < grp.nrrounds(); ++r) {
        const Plround& rd = *grp.rounds[size_t(r)];
        if (!rd.useInCalc(per))
            continue;
        for (const auto& game : rd.games) {
            const int w = game->whitenr;
            const int b = game->blacknr;
            if (w < 0 || w >= n || b < 0 || b >= n || w == b)
                continue;
            switch (game->reslt) {
            case RES_WHITE_WINS:
            case RES_WHITE_DRAWS_BLACK_LOSES:
                addEdge(g, w, b);
                break;
            case RES_BLACK_WINS:
            case RES_WHITE_LOSES_BLACK_DRAWS:
                addEdge(g, b, w);
                break;
            case RES_DRAW:
            case RES_DRAW_PLUS_MINUS:
            case RES_DRAW_MINUS_PLUS:
            case RES_BOTH_LOSE:
                addEdge(g, w, b);
                addEdge(g, b, w);
                break;
            default:
                break;
            }
        }
    }
    return g;
}

// Each node's level: 0 for a component that reaches no other, else one more
// than the highest level among the components its members reach directly.
// Tarjan completes a component only after every component it reaches, so
// their levels are known when it completes.
std::vector<int> componentLevels(const Graph& g)
{
    const size_t n = g.size();
    std::vector<int> order(n, -1), low(n, 0), comp(n, -1), level(n, 0);
    std::vector<int> stack;
    std::vector<bool> onStack(n, false);
    std::vector<std::pair<int, size_t>> calls; // node, next successor to look at
    std::vector<int> compLevel;
    int counter = 0;
    const auto visit = [&](int v) {
        order[size_t(v)] = low[size_t(v)] = counter++;
        stack.push_back(v);
        onStack[size_t(v)] = true;
        calls.emplace_back(v, 0);
    };
    for (size_t s = 0; s < n; ++s) {
        if (order[s] != -1)
            continue;
        visit(int(s));
        while (!calls.empty()) {
            const int v = calls.back().first;
            const size_t i = calls.back().second;
            const std::vector<int>& succ = g[size_t(v)];
            if (i < succ.size()) {
                ++calls.back().second;
                const int w = succ[i];
                if (order[size_t(w)] == -1)
                    visit(w);
                else if (onStack[size_t(w)])
                    low[size_t(v)] = std::min(low[size_t(v)], order[size_t(w)]);
                continue;
            }
            calls.pop_back();
            if (!calls.empty()) {
                const size_t parent = size_t(calls.back().first);
                low[parent] = std::min(low[parent], low[size_t(v)]);
            }
            if (low[size_t(v)] != order[size_t(v)])
                continue;
            // v is the root of a component: its members lie on the stack down to v.
            const int c = int(compLevel.size());
            const auto first = std::find(stack.rbegin(), stack.rend(), v).base() - 1;
            int lv = 0;
            for (auto it = first; it != stack.end(); ++it) {
                comp[size_t(*it)] = c;
                onStack[size_t(*it)] = false;
            }
            for (auto it = first; it != stack.end(); ++it)
                for (int w : g[size_t(*it)])
                    if (comp[size_t(w)] != c)
                        lv = std::max(lv, compLevel[size_t(comp[size_t(w)])] + 1);
            compLevel.push_back(lv);
            stack.erase(first, stack.end());
        }
    }
    for (size_t v = 0; v < n; ++v)
        level[v] = compLevel[size_t(comp[v])];
    return level;
}

} // namespace

int CompGroup::calcTPRGroups(int fird, int lard, int, int per)
{
    const int n = nrplayers();
    if (!TPRGroupsNeeded) {
        for (const auto& p : players)
            p->tpridx = 0;
        biggestTPRGroup = 0;
        biggestTPRGroupSize = n;
        return 1;
    }
    const std::vector<int> level = componentLevels(resultGraph(*this, fird, lard, per));
    const int groups = n == 0 ? 1 : *std::max_element(level.begin(), level.end()) + 1;
    std::vector<int> sizes(static_cast<size_t>(groups), 0);
    biggestTPRGroup = 0;
    biggestTPRGroupSize = 0;
    for (const auto& p : players) {
        const int g = groups - 1 - level[size_t(p->index)];
        p->tpridx = g;
        ratingwork::logLine(LOG_TPR, [&] { return formatText("Player %s tpr group %d", p->displayName(), g); });
        // On equal sizes the group that reached the size first stays.
        if (++sizes[size_t(g)] > biggestTPRGroupSize) {
            biggestTPRGroup = g;
            biggestTPRGroupSize = sizes[size_t(g)];
        }
    }
    return groups;
}

void CompGroup::adjustTPRToGroups()
{
    if (!TPRGroupsNeeded || nrTprGroups < 2)
        return;
    // Top and bottom TPR of the players with rated games, per group.
    struct Span
    {
        double top = 0;
        double bottom = 0;
        bool used = false;
    };
    std::vector<Span> span(static_cast<size_t>(nrTprGroups));
    for (const auto& p : players) {
        if (p->ratinggames <= 0 || p->tpridx < 0 || p->tpridx >= nrTprGroups)
            continue;
        Span& s = span[size_t(p->tpridx)];
        s.top = s.used ? std::max(s.top, p->tpr) : p->tpr;
        s.bottom = s.used ? std::min(s.bottom, p->tpr) : p->tpr;
        s.used = true;
    }
    if (biggestTPRGroup < 0 || biggestTPRGroup >= nrTprGroups || !span[size_t(biggestTPRGroup)].used)
        return;
    std::vector<double> shift(static_cast<size_t>(nrTprGroups), 0.0);
    const double diff = comp().tprgroupdiff;
    double top = span[size_t(biggestTPRGroup)].top;
    for (int g = biggestTPRGroup - 1; g >= 0; --g) {
        const Span& s = span[size_t(g)];
        if (!s.used)
            continue;
        shift[size_t(g)] = diff + top - s.bottom;
        top = s.top + shift[size_t(g)];
    }
    double bottom = span[size_t(biggestTPRGroup)].bottom;
    for (int g = biggestTPRGroup + 1; g < nrTprGroups; ++g) {
        const Span& s = span[size_t(g)];
        if (!s.used)
            continue;
        shift[size_t(g)] = bottom - diff - s.top;
        bottom = s.bottom + shift[size_t(g)];
    }
    for (const auto& p : players)
        if (p->ratinggames > 0 && p->tpridx >= 0 && p->tpridx < nrTprGroups && p->tpridx != biggestTPRGroup)
            p->tpr = p->LimitedRating(p->tpr + shift[size_t(p->tpridx)]);
}
