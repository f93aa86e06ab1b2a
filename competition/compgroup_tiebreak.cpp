// The comparison of two players (or team members) on one criterion, and the
// criterion of a rank order that separates two players.

#include "competition/compgroup.h"
#include "competition/critrule.h"
#include "competition/rankorder.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/logfile.h"
#include "foundation/rankcriteria.h"
#include "foundation/tools.h"
#include "records/competitionview.h"
#include "records/individual.h"
#include "records/indpointers.h"

namespace {

// The comparison of two values of one row, not yet turned by the row's
// direction: positive when a's value is the higher.
int compareValues(const CritRule& r, CompGroup& g, const Player& a, const Player& b)
{
    switch (r.kind) {
    case CritRule::Real:
        return theTools.cmp(r.real(g, a), r.real(g, b), -r.decimals, r.rounded);
    case CritRule::Integer:
        return theTools.cmp(r.integer(g, a), r.integer(g, b));
    case CritRule::Text:
        return theTools.cmp(r.text(g, a), r.text(g, b));
    case CritRule::Pair:
        return r.pair(g, a, b);
    case CritRule::Equal:
        break;
    }
    return 0;
}

// A member's percentage: the board scores count, whatever table is passed.
double memberPerc(const Individual& m)
{
    return m.perc(m.comp().rankingScores);
}

} // namespace

int CompGroup::playerCmpCrit(int a, int b, rankcrit::RankingCriterion crit, bool reverse)
{
    const CritRule* r = critRule(crit);
    if (!r) {
        const std::string msg = formatText("Internal error: Invalid or unhandled sort criterion %d.", int(crit));
        if (theLogFile)
            theLogFile->log(LOG_RANKING, msg);
        if (DialogForm)
            DialogForm->runFatal(msg);
        const int c = theTools.cmp(a, b);
        return reverse ? -c : c;
    }
    const Player* pa = player(a);
    const Player* pb = player(b);
    if (!pa || !pb)
        return 0;
    const int c = -r->first * compareValues(*r, *this, *pa, *pb);
    return reverse ? -c : c;
}

int CompGroup::individualCmpCrit(int a, int b, rankcrit::RankingCriterion crit, bool reverse)
{
    if (!ipref)
        return 0;
    const Individual* ma = ipref->getIndividual(a);
    const Individual* mb = ipref->getIndividual(b);
    if (!ma || !mb)
        return 0;
    int c = 0;
    switch (crit) {
    case rankcrit::Score:
        c = -theTools.cmp(ma->bareScore(), mb->bareScore(), -5, true);
        break;
    case rankcrit::Percentage:
        c = -theTools.cmp(memberPerc(*ma), memberPerc(*mb), -4, true);
        break;
    case rankcrit::ActualRating:
        c = -theTools.cmp(ma->displayActRating(), mb->displayActRating());
        break;
    case rankcrit::StartRating:
        c = -theTools.cmp(ma->startRating(), mb->startRating());
        break;
    case rankcrit::InitialRating:
        c = -theTools.cmp(ma->initrating, mb->initrating);
        break;
    case rankcrit::Tpr:
        c = -theTools.cmp(ma->displayTPR(), mb->displayTPR());
        break;
    case rankcrit::Games:
        c = theTools.cmp(ma->plays(), mb->plays());
        break;
    case rankcrit::Name:
        c = theTools.cmp(ma->sortName(), mb->sortName());
        break;
    default:
        break;
    }
    return reverse ? -c : c;
}

int CompGroup::playerIndCrit(int pl, int a, int b, rankcrit::RankingCriterion crit, bool reverse)
{
    const Player* team = player(pl);
    if (crit != rankcrit::StartRating || !team)
        return 0;
    const Individual* ma = team->individual(a);
    const Individual* mb = team->individual(b);
    if (!ma || !mb)
        return 0;
    const int c = -theTools.cmp(ma->startRating(), mb->startRating());
    return reverse ? -c : c;
}

int CompGroup::distinctiveCrit(int p1, int p2, int ro)
{
    const rankOrder& o = rankOrderOf(ro);
    const int n = o.nrcrits;
    for (int i = 0; i < n - 1; ++i) {
        const rankcrit::RankingCriterion crit = o.crits[size_t(i)];
        if (isMutualResultCriterion(crit))
            continue;
        if (playerCmpCrit(p1, p2, crit) != 0)
            return i;
    }
    return n;
}

int CompGroup::distinctiveCritInRank(int p, int ro)
{
    const Player* pl = player(p);
    if (!pl || pl->rank < 0 || pl->rank >= int(ranking.size()))
        return 0;
    const int n = rankOrderOf(ro).nrcrits;
    // A neighbour that is no player separates at the order's end.
    auto against = [&](int place) {
        const int q = ranking[size_t(place)];
        return player(q) ? distinctiveCrit(p, q, ro) : n;
    };
    int result = 0;
    if (pl->rank > 0)
        result = std::max(result, against(pl->rank - 1));
    if (pl->rank < int(ranking.size()) - 1)
        result = std::max(result, against(pl->rank + 1));
    return result;
}
