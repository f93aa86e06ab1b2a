/*
 * Checks the master-data lists that a Competition owns, where an entry is known by its position
 * and the add and find operations return that position. Tests build fresh competitions, so the
 * expected numbers start from the entries a new one already has. One table of adapters runs the
 * same search checks over several name lists, and the tests after it cover what is special to
 * titles, short names, team codes and prohibited pairs. The rest covers acceleration rules, the
 * choice and renumbering of rank layouts, the independence of two competitions, and the read-only
 * view through which records look up names and values.
 */
#include "tests/competition/competitionfixture.h"

#include <functional>

namespace {

// ---------------------------------------------------------------- adding and finding

TEST_F(CompetitionTest, AddedEntriesTakeTheNextIndexAndTheirDefaults)
{
    Competition comp;
    // Both values are set before anything is added, because a new external opponent and a new
    // K-factor entry take them over from the competition at that moment.
    comp.extScoreType = 2;
    comp.kfactor = 15;
    // A new competition already has one period, group and rank layout, so the added ones get index
    // 1. External opponents and K-factor entries start empty and give 0, while titles 0 to 8 exist
    // and the added one gets 9.
    EXPECT_EQ(comp.addPeriod(), 1);
    EXPECT_EQ(comp.periods[1]->index, 1);
    EXPECT_EQ(comp.periods[1]->name, "Period 2");
    EXPECT_EQ(comp.addgroup(), 1);
    EXPECT_EQ(comp.groups[1]->groupName, "Group 2");
    EXPECT_EQ(comp.addRankLayout(), 1);
    EXPECT_EQ(comp.rankLayouts[1]->rankid, 1);
    EXPECT_EQ(comp.rankLayouts[1]->name, "Lay-out 2");
    EXPECT_EQ(comp.addExtOpponent(), 0);
    EXPECT_EQ(comp.extOpponents[0]->extScoreType, 2);
    EXPECT_EQ(comp.addKFact(), 0);
    EXPECT_EQ(comp.kfacts[0]->kfactor, 15);
    EXPECT_EQ(comp.addDefaultTitle("AGM", 55), 9);
    EXPECT_EQ(comp.titles[9]->index, 9);
    EXPECT_EQ(comp.titleValue(9), 55);
    // Adding entries does not by itself mark the competition as changed.
    EXPECT_FALSE(comp.changed());
}

// One name list seen through its find operation.
struct NameList
{
    // Label printed with a failed check, since all lists run through the same loop.
    const char* list;
    // The flag asks for a missing name to be added. Without it a failed search returns -1.
    std::function<int(Competition&, const std::string&, bool)> find;
    std::function<int(Competition&)> add;
    // Returns a reference, so the test can write the very text that the find operation compares.
    std::function<std::string&(Competition&, int)> name;
    std::function<int(const Competition&)> count;
};

// Categories have two rows because name and short name are searched separately, though both rows
// add to and count the same list.
const NameList kNameLists[] = {
    { "periods", &Competition::findPeriod, &Competition::addPeriod,
        [](Competition& c, int i) -> std::string& { return c.periods[size_t(i)]->name; }, &Competition::nrperiods },
    { "categories", &Competition::findCategory, &Competition::addCategory,
        [](Competition& c, int i) -> std::string& { return c.categories[size_t(i)]->name; },
        &Competition::nrcategories },
    { "category short names", &Competition::findCategoryShortName, &Competition::addCategory,
        [](Competition& c, int i) -> std::string& { return c.categories[size_t(i)]->shortname; },
        &Competition::nrcategories },
    { "game types", &Competition::findGameType, &Competition::addGameType,
        [](Competition& c, int i) -> std::string& { return c.gameTypes[size_t(i)]->name; }, &Competition::nrGameTypes },
    { "titles", &Competition::findTitle, &Competition::addTitle,
        [](Competition& c, int i) -> std::string& { return c.titles[size_t(i)]->name; }, &Competition::nrtitles },
    { "teams", &Competition::findTeam, &Competition::addTeam,
        [](Competition& c, int i) -> std::string& { return c.teams[size_t(i)]->name; }, &Competition::nrteams },
    { "venues", &Competition::findVenue, &Competition::addVenue,
        [](Competition& c, int i) -> std::string& { return c.venues[size_t(i)]->name; }, &Competition::nrVenues },
};

TEST_F(CompetitionTest, FindIgnoresCaseAndTakesTheLastMatch)
{
    for (const NameList& l : kNameLists) {
        Competition comp;
        const int first = l.add(comp);
        // For periods, the default entry is 0, so this one gets 1, "rapid" 2 and the upper-case
        // variant 3. Entries 1 and 3 both match the first search and the later one, 3, must be
        // returned.
        l.name(comp, first) = "Blitz Élite";
        const int other = l.add(comp);
        l.name(comp, other) = "rapid";
        const int second = l.add(comp);
        l.name(comp, second) = "BLITZ élite";
        const int n = l.count(comp);

        EXPECT_EQ(l.find(comp, "blitz ÉLITE", false), second) << l.list;
        // The add flag is set, but the name exists, so the count checked below must stay at n.
        EXPECT_EQ(l.find(comp, "RAPID", true), other) << l.list;
        EXPECT_EQ(l.find(comp, "Blitz Elite", false), -1) << l.list << ": accents count";
        EXPECT_EQ(l.count(comp), n) << l.list;

        const int added = l.find(comp, "Classic", true);
        // The new entry goes to the end, so its index equals the count from before the call.
        EXPECT_EQ(added, n) << l.list;
        EXPECT_EQ(l.name(comp, added), "Classic") << l.list;
        EXPECT_EQ(l.count(comp), n + 1) << l.list;
        EXPECT_FALSE(comp.changed()) << l.list;
    }
}

TEST_F(CompetitionTest, FindTitleFindsTheDefaultTitles)
{
    Competition comp;
    EXPECT_EQ(comp.findTitle("gm", false), 8);
    // Title 0 has an empty name, so an empty search text finds it instead of failing.
    EXPECT_EQ(comp.findTitle("", false), 0);
}

TEST_F(CompetitionTest, FindCategoryShortNameAddsWithNameAndShortName)
{
    Competition comp;
    EXPECT_EQ(comp.findCategoryShortName("001", false), 0);
    // Adding through the short name fills the full name as well, so the new category is not left
    // with a default name.
    const int idx = comp.findCategoryShortName("U12", true);
    EXPECT_EQ(idx, 1);
    EXPECT_EQ(comp.categories[1]->name, "U12");
    EXPECT_EQ(comp.categories[1]->shortname, "U12");
    EXPECT_EQ(comp.findCategoryShortName("u12", false), 1);
}

TEST_F(CompetitionTest, FindTeamByCodeButNeverByAnEmptyCode)
{
    Competition comp;
    comp.teams[0]->name = "Rooks";
    comp.teams[0]->teamCode = "RK";
    comp.addTeam(); // "Team 2", no code
    EXPECT_EQ(comp.findTeam("rk", false), 0);
    // Team 1 has an empty code, yet an empty search text must not match it. Once its name is
    // emptied too, the same search finds it by name.
    EXPECT_EQ(comp.findTeam("", false), -1);
    comp.teams[1]->name = "";
    EXPECT_EQ(comp.findTeam("", false), 1);
}

TEST_F(CompetitionTest, FindProhibitedPairsInEitherOrder)
{
    Competition comp;
    for (int i = 0; i < 3; ++i)
        comp.addTeamProhibited();
    // Entries 0 and 2 hold the same pair in opposite order, with an untouched entry between them.
    // Searching for 1 and 3 returns 2, the last match.
    comp.teamProhibiteds[0]->team1 = 1;
    comp.teamProhibiteds[0]->team2 = 3;
    comp.teamProhibiteds[2]->team1 = 3;
    comp.teamProhibiteds[2]->team2 = 1;
    TeamProhibited t(0);
    t.team1 = 1;
    t.team2 = 3;
    EXPECT_EQ(comp.findTeamProhibited(t), 2);
    t.team2 = 2;
    EXPECT_EQ(comp.findTeamProhibited(t), -1);

    comp.addCategoryProhibited();
    comp.categoryProhibiteds[0]->category1 = 0;
    comp.categoryProhibiteds[0]->category2 = 4;
    CategoryProhibited c(0);
    c.category1 = 4;
    c.category2 = 0;
    EXPECT_EQ(comp.findCategoryProhibited(c), 0);

    comp.addCountryProhibited();
    comp.countryProhibiteds[0]->country1 = "NED";
    comp.countryProhibiteds[0]->country2 = "BEL";
    CountryProhibited k(0);
    k.country1 = "BEL";
    k.country2 = "NED";
    EXPECT_EQ(comp.findCountryProhibited(k), 0);
    // Country codes are compared with case, unlike the names above.
    k.country2 = "ned";
    EXPECT_EQ(comp.findCountryProhibited(k), -1);
}

// ---------------------------------------------------------------- accelerations and layouts

TEST_F(CompetitionTest, SimpleAccelerationReplacesTheRules)
{
    Competition comp;
    comp.addAcceleration();
    comp.addAcceleration();
    comp.setSimpleAcceleration();
    ASSERT_EQ(comp.nrAccelerations(), 1);
    const Acceleration& a = *comp.accelerations[0];
    EXPECT_EQ(a.ruletype, 0);
    EXPECT_EQ(a.groupCount, 2);
    EXPECT_EQ(a.firstRound, 0);
    EXPECT_EQ(a.lastRound, 1);
    EXPECT_EQ(a.accelScore, 1);
    EXPECT_EQ(comp.accelGroupRounding, 3);
    EXPECT_TRUE(comp.accelerateOnAvailability);
    EXPECT_FALSE(comp.accelerateOnFirstRoundAvailability);

    // The argument is a round counted from zero. The rule covers rounds 0 and 1, so round 2 has
    // none.
    EXPECT_EQ(comp.firstAcceleration(1), 0);
    EXPECT_EQ(comp.firstAcceleration(2), -1);
    // 10 players, groups rounded down to an even size: 4 per group.
    EXPECT_EQ(comp.getAccel(0, 10, 3), 1);
    // Half of 10 is 5, rounded down to 4. Positions count from zero, so 0 to 3 are accelerated and
    // 4 is the first one outside.
    EXPECT_EQ(comp.getAccel(0, 10, 4), 0);
    EXPECT_EQ(comp.getAccel(1, 10, 0), 0); // no such rule
}

TEST_F(CompetitionTest, MainRankingIsTheFirstLayoutOfTheMainOrder)
{
    Competition comp;
    for (int i = 0; i < 3; ++i)
        comp.addRankLayout();
    for (auto& l : comp.rankLayouts)
        l->rankorder = 1;
    // The layouts 0 to 3 now point to orders 1, 2, 1, 2. Main order 2 gives layout 1, the lowest
    // match, and main order 3 has no layout and falls back to 0.
    comp.rankLayouts[3]->rankorder = 2;
    comp.rankLayouts[1]->rankorder = 2;
    comp.mainorder = 2;
    EXPECT_EQ(comp.mainRanking(), 1);
    comp.mainorder = 3;
    EXPECT_EQ(comp.mainRanking(), 0);

    comp.addRankOrder();
    // Unlike mainRanking, which was content with order numbers that had no entry, resetRankingView
    // checks that the main order exists, so the orders are added first.
    comp.addRankOrder(); // orders 0..2
    comp.mainorder = 2;
    comp.resetRankingView();
    EXPECT_EQ(comp.visibleOrder, 2);
    EXPECT_EQ(comp.visibleLayout, 1);
    EXPECT_EQ(comp.screenRanking, 1);
    comp.mainorder = 3; // no such order
    comp.resetRankingView();
    EXPECT_EQ(comp.visibleOrder, 0);
    EXPECT_EQ(comp.visibleLayout, 0);
}

TEST_F(CompetitionTest, RemovingARankLayoutRenumbersTheOthers)
{
    Competition comp;
    EXPECT_TRUE(comp.rankLayoutInUse(0)); // the only layout
    comp.addRankLayout();
    comp.addRankLayout();
    comp.rankLayouts[2]->name = "last";
    EXPECT_FALSE(comp.rankLayoutInUse(0));
    EXPECT_EQ(comp.remRankLayout(1), 1);
    ASSERT_EQ(comp.nrRankLayouts(), 2);
    // The former layout 2 closes the gap, and its rankid must follow its new position.
    EXPECT_EQ(comp.rankLayouts[1]->name, "last");
    EXPECT_EQ(comp.rankLayouts[1]->rankid, 1);
}

// ---------------------------------------------------------------- side by side

TEST_F(CompetitionTest, TwoCompetitionsShareNoState)
{
    Competition a;
    Competition b;
    a.pairingsyst = SYSTEM_ROBIN;
    a.findTeam("Knights", true);
    a.addgroup();
    a.getNewGameID();
    // Game IDs are counted per competition from 1001. The second one here is 1002, while b still
    // gets 1001 for its first.
    const int64_t next = a.getNewGameID();
    a.setSimpleAcceleration();

    EXPECT_EQ(next, 1002);
    EXPECT_EQ(b.pairingsyst, SYSTEM_SWISS);
    EXPECT_EQ(b.rankingScores.winscore, 1);
    EXPECT_EQ(b.findTeam("Knights", false), -1);
    EXPECT_EQ(b.nrgroups(), 1);
    EXPECT_EQ(b.getNewGameID(), 1001);
    EXPECT_EQ(b.nrAccelerations(), 0);

    // Each answers the category sets with its own categories.
    a.findCategory("Seniors", true);
    EXPECT_EQ(a.categoryOwner().nrcategories(), 2);
    EXPECT_EQ(b.categoryOwner().nrcategories(), 1);
    EXPECT_EQ(a.categoryOwner().category(1)->name, "Seniors");
    // An index beyond the list gives a null pointer, so callers have to test the result.
    EXPECT_EQ(b.categoryOwner().category(1), nullptr);
}

TEST_F(CompetitionTest, APlayersCategoriesAreThoseOfItsOwnCompetition)
{
    Competition a;
    Competition b;
    b.recurseCategories = true;
    b.includeCatBelow = true;
    // The flags were set after b was constructed, so the owner must read them from the competition
    // at the time of the call.
    EXPECT_TRUE(b.categoryOwner().recurseCategories());
    EXPECT_TRUE(b.categoryOwner().includeCatBelow());
    EXPECT_FALSE(a.categoryOwner().recurseCategories());

    // b's new categories are beyond a's one: the player's set must count them.
    CompGroup& g = *b.groups.front();
    Player& p = *g.players[size_t(g.addplayer(false))];
    // Unknown names in the text are added to the player's own competition: b grows from one
    // category to three, with the new ones at 1 and 2. A set sized by a's single category would
    // lose both.
    p.setCats("JUN SEN", false);
    EXPECT_EQ(a.nrcategories(), 1);
    EXPECT_EQ(b.nrcategories(), 3);
    EXPECT_EQ(p.playerColumn(plc::Category, 1), "JUN+SEN");
}

TEST_F(CompetitionTest, RecordsSeeMasterDataThroughTheView)
{
    Competition comp;
    comp.addExtOpponent();
    comp.extOpponents[0]->name = "Visitor";
    comp.extOpponents[0]->value = 4.5;
    comp.extOpponents[0]->score = 0.5;
    comp.extOpponents[0]->rating = 1850;
    comp.teams[0]->teamCode = "T1";
    const CompetitionView& view = comp;
    EXPECT_EQ(view.extOpponentName(0), "Visitor");
    EXPECT_EQ(view.extOpponentValue(0), 4.5);
    EXPECT_EQ(view.extOpponentScore(0), 0.5);
    EXPECT_EQ(view.extOpponentRating(0), 1850);
    EXPECT_EQ(view.extOpponentScoreType(0), comp.extScoreType);
    EXPECT_EQ(view.teamName(0), "Team 1");
    EXPECT_EQ(view.teamCode(0), "T1");
    EXPECT_EQ(view.venueName(0), "Venue 1");
    EXPECT_EQ(view.titleName(8), "GM");
    // Indexes outside a list give the empty answer.
    EXPECT_EQ(view.extOpponentName(1), "");
    // The answer for a bad index depends on the type: names give an empty string, a title value
    // gives 0, and a score type gives -1.
    EXPECT_EQ(view.extOpponentScoreType(-1), -1);
    EXPECT_EQ(view.teamName(5), "");
    // Index 9 is just past the nine default titles.
    EXPECT_EQ(view.titleValue(9), 0);
    EXPECT_EQ(view.venueName(-1), "");
}

} // namespace
