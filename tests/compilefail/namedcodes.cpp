// The codes of the standings, the criteria, the sort methods, the pairing
// systems and engines, the save modes and the report kinds are taken by
// name: neither a bare number nor another family's name passes for one.
#include "competition/competition.h"
#include "competition/compgroup.h"
#include "competition/ranklayout.h"
#include "competition/rankorder.h"
#include "records/compoptions.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/swissengines.h"
#include "reports/reportcontent.h"

#include <vector>

// One accepted use for each family of codes. The refused calls below mostly repeat these with a
// single argument changed, so a broken build points to that argument.
void rightUses(Competition& c, CompOptions& o, Player& p, CompGroup& g, Plround& r, rankLayout& l, rankOrder& ro)
{
    (void)c.writecomp("x.ovd", SaveMode::Template);
    std::vector<int> list { 0, 1 };
    (void)p.rankingColumn(rcol::Score, 1);
    l.addField(rcol::Buchholz);
    (void)g.playerCmpCrit(0, 1, rankcrit::Buchholz);
    ro.addCrit(rankcrit::Score);
    // The last argument is a plain number even in correct use, so the criterion is cast
    // explicitly. Only the sort method before it is checked by name.
    g.qsort(list, 0, 1, SORT_BY_CRIT, int(rankcrit::Score));
    r.sortGames(SORT_GAMES_RANK, 0, 1);
    o.pairingsyst = SYSTEM_ROBIN;
    o.swsvariant = SWISS_DUBOV;
    o.swissRtgAlg = DUTCH_BBP;
    (void)findSwissEngine(BURSTEIN_BBP);
    (void)dutchEngineOfCode(ENGINE_CODE_JAVAFO2);
    (void)historyValues(HISTORY_GROUP, false);
    (void)pgnValues(PGN_ROUND);
}

// Most families are tried twice: once with a bare number and once with a name from a related
// family, since a check that stops numbers could still let a foreign name through.
void wrongUses(Competition& c, CompOptions& o, Player& p, CompGroup& g, Plround& r, rankLayout& l, rankOrder& ro)
{
    std::vector<int> list { 0, 1 };
    (void)c;
    (void)o;
    (void)p;
    (void)g;
    (void)r;
    (void)l;
    (void)ro;
#ifdef FAIL_COLUMN_NUMBER
    (void)p.rankingColumn(2, 1);
#endif
#ifdef FAIL_COLUMN_CRITERION
    (void)p.rankingColumn(rankcrit::Score, 1);
#endif
#ifdef FAIL_LAYOUT_NUMBER
    l.addField(32);
#endif
#ifdef FAIL_COLUMN_COMPARED_WITH_NUMBER
    (void)(l.fieldAt(0) == 64);
#endif
#ifdef FAIL_CRITERION_NUMBER
    (void)g.playerCmpCrit(0, 1, 23);
#endif
#ifdef FAIL_CRITERION_COLUMN
    (void)g.playerCmpCrit(0, 1, rcol::Buchholz);
#endif
#ifdef FAIL_ORDER_NUMBER
    ro.addCrit(1);
#endif
#ifdef FAIL_SORT_NUMBER
    // The closing 1 is acceptable here; the 25 in the method's place is what must be refused.
    g.qsort(list, 0, 1, 25, 1);
#endif
#ifdef FAIL_SORT_ROUND_METHOD
    // A group sorts players and a round sorts games, so each must refuse the other's methods. This
    // is one direction and SORT_RANK given to sortGames is the other.
    g.qsort(list, 0, 1, SORT_GAMES_RANK, 0);
#endif
#ifdef FAIL_ROUND_SORT_NUMBER
    r.sortGames(37, 0, 1);
#endif
#ifdef FAIL_ROUND_SORT_GROUP_METHOD
    r.sortGames(SORT_RANK, 0, 1);
#endif
#ifdef FAIL_SYSTEM_NUMBER
    o.pairingsyst = 2;
#endif
#ifdef FAIL_SYSTEM_COMPARED_WITH_NUMBER
    (void)(o.pairingsyst == 2);
#endif
#ifdef FAIL_SYSTEM_VARIANT
    // Systems and Swiss variants are separate families; the assignment of SYSTEM_ROBIN to
    // swsvariant tests the opposite mix-up.
    o.pairingsyst = SWISS_DUBOV;
#endif
#ifdef FAIL_VARIANT_NUMBER
    o.swsvariant = 2;
#endif
#ifdef FAIL_VARIANT_SYSTEM
    o.swsvariant = SYSTEM_ROBIN;
#endif
#ifdef FAIL_ENGINE_NUMBER
    o.swissRtgAlg = 4;
#endif
#ifdef FAIL_ENGINE_OF_ANOTHER_VARIANT
    // findSwissEngine accepts this same name in rightUses, but this field takes engines of one
    // variant, such as DUTCH_BBP.
    o.swissRtgAlg = BURSTEIN_BBP;
#endif
#ifdef FAIL_ENGINE_LOOKUP_NUMBER
    (void)findSwissEngine(3);
#endif
#ifdef FAIL_ENGINE_LOOKUP_VARIANT
    (void)findSwissEngine(SWISS_DUTCH);
#endif
#ifdef FAIL_ENGINE_CODE_NUMBER
    (void)dutchEngineOfCode(23);
#endif
#ifdef FAIL_ENGINE_CODE_ENGINE
    (void)dutchEngineOfCode(DUTCH_JAVAFO2);
#endif
#ifdef FAIL_HISTORY_NUMBER
    (void)historyValues(3, false);
#endif
#ifdef FAIL_HISTORY_PGN_KIND
    (void)historyValues(PGN_GROUP, false);
#endif
#ifdef FAIL_PGN_NUMBER
    (void)pgnValues(2);
#endif
#ifdef FAIL_PGN_HISTORY_KIND
    (void)pgnValues(HISTORY_GROUP);
#endif
#ifdef FAIL_SAVE_MODE_NUMBER
    (void)c.writecomp("x.ovd", 1);
#endif
#ifdef FAIL_SAVE_MODE_SORT
    (void)c.writecomp("x.ovd", SORT_RANK);
#endif
}
