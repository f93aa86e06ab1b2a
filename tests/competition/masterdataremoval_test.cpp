/*
 * Checks what happens to references by index when entries of a competition's lists are tested for
 * use, removed or swapped. The fixture fills the lists and lets the rounds, games, absences and
 * players of a second group point into them; the tests then edit through the competition and read
 * the numbers back from that group. After a removal, higher references move down by one, and after
 * a swap the two numbers change places, while the entries' own index fields are renumbered to
 * match their positions. The last tests cover lists without such references, rank orders, the
 * search for a group and one-letter categories.
 */
#include "foundation/countrylist.h"
#include "tests/competition/groupeditfixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using Pairs = std::vector<std::pair<int, int>>;

// Two groups whose records refer to the competition's lists: the second
// group holds the references, the first holds none, so that every in-use
// test must look into every group.
struct MasterDataRemoval : GroupEditTest
{
    // This initializer runs before the constructor body, which relies on h. The group it adds gets
    // index 1; g of the base fixture stays group 0.
    CompGroup& h = *comp.groups[size_t(comp.addgroup())];

    MasterDataRemoval()
    {
        // The lists are filled up to a size instead of by a fixed number, because a new
        // competition may already have entries of its own. The tests count on valid indices 0 to
        // 2, and 0 to 4 for categories.
        while (comp.nrperiods() < 3)
            comp.addPeriod();
        while (comp.nrcategories() < 5)
            comp.addCategory();
        while (comp.nrteams() < 3)
            comp.addTeam();
        while (comp.nrVenues() < 3)
            comp.addVenue();
        while (comp.nrGameTypes() < 3)
            comp.addGameType();
        for (int i = 0; i < 3; ++i)
            comp.addExtOpponent();
        for (const char* n : { "A", "B", "C" }) {
            Player& p = *h.players[size_t(h.addplayer(true))];
            p.famName = n;
            // The individual gives titles a second place to be referred to, besides the player's
            // own title.
            p.addIndividual();
        }
        Plround& r0 = *h.rounds[size_t(h.addround(false))];
        Plround& r1 = *h.rounds[size_t(h.addround(false))];
        r0.period = 0;
        r1.period = 2;
        // With the two absences of the second round, extOpps() now reads { 1, 0, 0 }, the starting
        // point of the removal and swap tests.
        addAbs(r0, 0, ABS_EXTERN).extopponent = 1;
        addAbs(r1, 1, ABS_EXTERN).extopponent = 0;
        addAbs(r1, 2, ABS_NO_MSG).extopponent = 0; // not an external game
        Game& gm = addGame(r0, 1, 2);
        // The other game keeps the default venue 0, so venues 0 and 2 are in use and 1 is free.
        gm.venue = 2;
        // A character '1' at position i means game type i, so "001" is type 2 and the "1" of the
        // next game is type 0. The strings may be shorter than the list of types.
        gm.gmtplist = "001";
        addGame(r1, 0, 2).gmtplist = "1";
    }
    std::vector<int> periods() const
    {
        return { h.rounds[0]->period, h.rounds[1]->period };
    }
    // The numbers come in the order of the rounds and, within a round, of its absences, whatever
    // the reason of the absence.
    std::vector<int> extOpps() const
    {
        std::vector<int> v;
        for (const auto& r : h.rounds)
            for (const auto& a : r->absences)
                v.push_back(a->extopponent);
        return v;
    }
    // Gives the index field of the entries in list order. A list that was renumbered correctly
    // reads 0, 1, 2 and so on, so one comparison checks both its length and its numbering.
    template <class L> static std::vector<int> indices(const L& list)
    {
        std::vector<int> v;
        for (const auto& e : list)
            v.push_back(e->index);
        return v;
    }
};

TEST_F(MasterDataRemoval, InUseTests)
{
    // The three kinds of holder are a player, another category and a McMahon rule. They put
    // categories 1, 3 and 2 in use, while category 0 merely includes another one and so remains
    // free.
    h.players[0]->catList.setCat(comp.categoryOwner(), 1, true);
    comp.categories[0]->subCats.setCat(comp.categoryOwner(), 3, true);
    comp.categories[4]->subCats.setCat(comp.categoryOwner(), 4, true); // itself: no use by another
    h.mcMahonRules[size_t(h.addMcMahon())]->catList.setCat(comp.categoryOwner(), 2, true);
    // Players without a title or team set here hold number 0, which is why entry 0 counts as used
    // in both lists.
    h.players[0]->title = 3;
    h.players[1]->individuals[0]->title = 4;
    h.players[2]->team = 2;

    struct Case
    {
        const char* list;
        std::function<bool(int)> compUse;
        // Left empty for categories, where the group's answer differs from the competition's and
        // is checked after the loop.
        std::function<bool(int)> groupUse;
        std::vector<bool> used; // entries 0..
    };
    const Case cases[] = {
        { "external opponents", [&](int i) { return comp.extOpponentInUse(i); },
            [&](int i) { return h.extOpponentInUse(i); }, { true, true, false } },
        { "periods", [&](int i) { return comp.PeriodInUse(i); }, [&](int i) { return h.periodInUse(i); },
            { true, false, true } },
        { "categories", [&](int i) { return comp.CategoryInUse(i); }, nullptr, { false, true, true, true, false } },
        { "titles", [&](int i) { return comp.TitleInUse(i); }, [&](int i) { return h.TitleInUse(i); },
            { true, false, false, true, true, false } },
        { "teams", [&](int i) { return comp.teamInUse(i); }, [&](int i) { return h.TeamInUse(i); },
            { true, false, true } },
        { "venues", [&](int i) { return comp.venueInUse(i); }, [&](int i) { return h.VenueInUse(i); },
            { true, false, true } },
        { "game types", [&](int i) { return comp.GameTypeInUse(i); }, [&](int i) { return h.GameTypeInUse(i); },
            { true, false, true } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        for (size_t i = 0; i < c.used.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(c.compUse(int(i)), c.used[i]);
            // An empty std::function tests as false; calling it would throw.
            if (c.groupUse) {
                EXPECT_EQ(c.groupUse(int(i)), c.used[i]);
            }
        }
    }
    // The group's own category test: players and McMahon rules.
    EXPECT_TRUE(h.CategoryInUse(1));
    EXPECT_TRUE(h.CategoryInUse(2));
    // Category 3 is in use through the subcategories of category 0. Those belong to the
    // competition, so the group does not see this use although comp.CategoryInUse(3) is true.
    EXPECT_FALSE(h.CategoryInUse(3));
}

TEST_F(MasterDataRemoval, RemovingAPeriodOrAnExternalOpponent)
{
    // The rounds hold periods 0 and 2. Removing the unused period 1 leaves the 0 alone and turns
    // the 2 into 1.
    EXPECT_EQ(comp.remPeriod(1), 1);
    EXPECT_EQ(periods(), (std::vector<int> { 0, 1 }));
    EXPECT_EQ(indices(comp.periods), (std::vector<int> { 0, 1 }));

    // From { 1, 0, 0 }, the first reference moves down to 0 and the second loses its opponent and
    // becomes -1.
    EXPECT_EQ(comp.remExtOpponent(0), 0);
    // The external game against the removed opponent names none; an absence
    // of another reason keeps what it held.
    EXPECT_EQ(extOpps(), (std::vector<int> { 0, -1, 0 }));
    EXPECT_EQ(indices(comp.extOpponents), (std::vector<int> { 0, 1 }));
}

TEST_F(MasterDataRemoval, RemovingACategory)
{
    // The player's set is now "10011". Taking out position 2 must give "1011", so that the
    // categories formerly numbered 3 and 4 are found at 2 and 3.
    for (int c : { 0, 3, 4 })
        h.players[0]->catList.setCat(comp.categoryOwner(), c, true);
    // Subcategory 4 of category 1 has to follow as well and is found at 3 after the removal.
    comp.categories[1]->subCats.setCat(comp.categoryOwner(), 4, true);
    CategoryList& rule = h.mcMahonRules[size_t(h.addMcMahon())]->catList;
    rule.items = "01011";
    auto& pairs = comp.categoryProhibiteds;
    // Two pairs name category 2, once on each side, and must disappear. The others survive with
    // their numbers above 2 lowered: { 1, 4 } becomes { 1, 3 } and { 3, 0 } becomes { 2, 0 }.
    for (auto [a, b] : Pairs { { 2, 4 }, { 1, 4 }, { 0, 2 }, { 3, 0 } }) {
        CategoryProhibited& p = *pairs[size_t(comp.addCategoryProhibited())];
        p.category1 = a;
        p.category2 = b;
    }
    EXPECT_EQ(comp.remCategory(2), 2);
    // The comparison covers the four categories that are left and ignores what the string may hold
    // behind them.
    EXPECT_EQ(h.players[0]->catList.items.substr(0, 4), "1011");
    EXPECT_EQ(rule.items, "0111");
    EXPECT_TRUE(comp.categories[1]->subCats.hasCat(3));
    EXPECT_EQ(indices(comp.categories), (std::vector<int> { 0, 1, 2, 3 }));
    Pairs left;
    for (const auto& p : pairs)
        left.emplace_back(p->category1, p->category2);
    EXPECT_EQ(left, (Pairs { { 1, 3 }, { 2, 0 } }));
    // The pairs that stay are renumbered too, since entries 0 and 2 of the pair list were dropped.
    EXPECT_EQ(indices(pairs), (std::vector<int> { 0, 1 }));
}

TEST_F(MasterDataRemoval, RemovingATeamOrATitle)
{
    h.players[0]->team = 0;
    h.players[1]->team = 2;
    h.players[2]->team = 1;
    // Team 1 stands in the first and the last pair, which go with it; { 2, 0 } is kept as { 1, 0
    // }.
    for (auto [a, b] : Pairs { { 1, 2 }, { 2, 0 }, { 0, 1 } }) {
        TeamProhibited& p = *comp.teamProhibiteds[size_t(comp.addTeamProhibited())];
        p.team1 = a;
        p.team2 = b;
    }
    EXPECT_EQ(comp.remTeam(1), 1);
    EXPECT_EQ(h.players[0]->team, 0);
    // The former team 2 is now number 1, and its player follows.
    EXPECT_EQ(h.players[1]->team, 1);
    EXPECT_EQ(h.players[2]->team, 1); // the removed team's reference stays
    Pairs left;
    for (const auto& p : comp.teamProhibiteds)
        left.emplace_back(p->team1, p->team2);
    EXPECT_EQ(left, (Pairs { { 1, 0 } }));
    EXPECT_EQ(indices(comp.teams), (std::vector<int> { 0, 1 }));

    // One title above the removed number 3, one below it, and one held by an individual: 5 becomes
    // 4, 2 stays and 8 becomes 7.
    h.players[0]->title = 5;
    h.players[1]->title = 2;
    h.players[2]->individuals[0]->title = 8;
    EXPECT_EQ(comp.remTitle(3), 3);
    EXPECT_EQ(h.players[0]->title, 4);
    EXPECT_EQ(h.players[1]->title, 2);
    EXPECT_EQ(h.players[2]->individuals[0]->title, 7);
    // Title 8 was the last of the nine titles a new competition has here, so the highest valid
    // number is now 7.
    EXPECT_EQ(comp.nrtitles(), 8);
    EXPECT_EQ(comp.titles[3]->index, 3);
}

TEST_F(MasterDataRemoval, RemovingAVenueOrAGameType)
{
    EXPECT_EQ(comp.remVenue(1), 1);
    // The game was played at venue 2, which moved down when venue 1 went.
    EXPECT_EQ(h.rounds[0]->games[0]->venue, 1);
    EXPECT_EQ(comp.nrVenues(), 2);
    EXPECT_EQ(comp.remGameType(1), 1);
    // The character at position 1 is cut out of "001", so the '1' for the former type 2 now stands
    // for type 1.
    EXPECT_EQ(h.rounds[0]->games[0]->gmtplist, "01");
    // This string ends before position 1 and therefore has nothing to lose.
    EXPECT_EQ(h.rounds[1]->games[0]->gmtplist, "1");
    EXPECT_EQ(indices(comp.gameTypes), (std::vector<int> { 0, 1 }));
}

TEST_F(MasterDataRemoval, AnIndexOutsideAListChangesNothing)
{
    // The return value is the index passed in, also when nothing was removed. It cannot be used to
    // tell success; the sizes below show that the lists are untouched.
    EXPECT_EQ(comp.remPeriod(7), 7);
    EXPECT_EQ(comp.remTeam(-1), -1);
    EXPECT_EQ(comp.nrperiods(), 3);
    EXPECT_EQ(comp.nrteams(), 3);
    EXPECT_EQ(periods(), (std::vector<int> { 0, 2 }));
}

TEST_F(MasterDataRemoval, ACountryIsInUseWhileAPlayerHasItsCode)
{
    CountryList& list = app->countries();
    for (const char* code : { "nl", "be" })
        list.item(list.addItem())->code = code;
    // The code differs in case from the "nl" in the list, and must still match.
    h.players[1]->countrycode = "NL";
    EXPECT_TRUE(h.CountryInUse(0));
    EXPECT_FALSE(h.CountryInUse(1));
    // Index 2 lies behind the two countries added, and is answered with false.
    EXPECT_FALSE(h.CountryInUse(2));
}

// ---------------------------------------------------------------- swapping

TEST_F(MasterDataRemoval, SwappedEntriesTakeTheirReferencesAlong)
{
    h.players[0]->team = 0;
    h.players[1]->team = 1;
    h.players[2]->team = 2;
    // Number 3 is no team of this competition. It takes no part in the swap and must come through
    // unchanged, as the pairs { 1, 3 } and { 0, 2 } show below.
    for (auto [a, b] : Pairs { { 0, 3 }, { 1, 2 } }) {
        TeamProhibited& p = *comp.teamProhibiteds[size_t(comp.addTeamProhibited())];
        p.team1 = a;
        p.team2 = b;
    }
    // The name marks the entry itself, so that the test can tell a real exchange of the teams from
    // a mere renumbering of the references.
    comp.teams[0]->name = "first";
    comp.markSaved();
    comp.swapTeams(0, 1);
    EXPECT_TRUE(comp.changed());
    EXPECT_EQ(comp.teams[1]->name, "first");
    EXPECT_EQ(indices(comp.teams), (std::vector<int> { 0, 1, 2 }));
    // The players' teams 0, 1, 2 become 1, 0, 2: whoever was in the team named "first" still is.
    EXPECT_EQ((std::vector<int> { h.players[0]->team, h.players[1]->team, h.players[2]->team }),
        (std::vector<int> { 1, 0, 2 }));
    Pairs pairs;
    for (const auto& p : comp.teamProhibiteds)
        pairs.emplace_back(p->team1, p->team2);
    EXPECT_EQ(pairs, (Pairs { { 1, 3 }, { 0, 2 } }));

    comp.swapPeriods(0, 2);
    EXPECT_EQ(periods(), (std::vector<int> { 2, 0 }));
    comp.swapExtOpponents(0, 1);
    // From { 1, 0, 0 }, the two external games exchange their numbers.
    EXPECT_EQ(extOpps(), (std::vector<int> { 0, 1, 0 })); // the no-message absence keeps its number
    // The arguments may come with the higher index first; the game moves from venue 2 to venue 0.
    comp.swapVenues(2, 0);
    EXPECT_EQ(h.rounds[0]->games[0]->venue, 0);
    comp.swapGameTypes(0, 2);
    EXPECT_EQ(h.rounds[0]->games[0]->gmtplist, "100");
    // "1" was too short to have a position 2, so the swap has to lengthen it to "001".
    EXPECT_EQ(h.rounds[1]->games[0]->gmtplist, "001");

    h.players[0]->title = 2;
    h.players[1]->individuals[0]->title = 5;
    // Both holders of a title are covered: the player goes from 2 to 5 and the individual from 5
    // to 2.
    comp.swapTitles(5, 2);
    EXPECT_EQ(h.players[0]->title, 5);
    EXPECT_EQ(h.players[1]->individuals[0]->title, 2);
}

TEST_F(MasterDataRemoval, SwappedCategoriesMoveInEverySet)
{
    // Positions 0 and 3 trade places, so "10100" becomes "00110", with category 2 unaffected.
    h.players[0]->catList.items = "10100";
    CategoryList& rule = h.mcMahonRules[size_t(h.addMcMahon())]->catList;
    rule.items = "0001";
    // A set of one character has to grow to four for the swap, giving "0001". Otherwise the
    // category would be lost.
    comp.categories[4]->subCats.items = "1";
    CategoryProhibited& p = *comp.categoryProhibiteds[size_t(comp.addCategoryProhibited())];
    p.category1 = 0;
    p.category2 = 3;
    comp.swapCategories(0, 3);
    EXPECT_EQ(h.players[0]->catList.items, "00110");
    EXPECT_EQ(rule.items, "1000");
    EXPECT_EQ(comp.categories[4]->subCats.items, "0001");
    EXPECT_EQ(std::make_pair(p.category1, p.category2), std::make_pair(3, 0));
    EXPECT_EQ(indices(comp.categories), (std::vector<int> { 0, 1, 2, 3, 4 }));
}

TEST_F(MasterDataRemoval, SwapsThatChangeNothingLeaveTheCompetitionAlone)
{
    for (int i = 0; i < 2; ++i)
        comp.addTeamProhibited();
    // Tells the two pairs apart, since both are fresh and otherwise alike.
    comp.teamProhibiteds[0]->team1 = 2;
    comp.markSaved();
    // An entry swapped with itself and an index outside the list are both ignored, so neither may
    // set the changed mark.
    comp.swapTitles(2, 2);
    comp.swapTeams(0, 7);
    EXPECT_FALSE(comp.changed());
    comp.swapTeamProhibiteds(0, 1);
    EXPECT_FALSE(comp.changed()); // their order means nothing
    // The swap did take place, and the indices were renumbered, although the mark stayed clear.
    EXPECT_EQ(comp.teamProhibiteds[1]->team1, 2);
    EXPECT_EQ(indices(comp.teamProhibiteds), (std::vector<int> { 0, 1 }));
    comp.groups[0]->groupName = "first";
    comp.swapGroups(0, 1);
    // For groups the order does count, unlike for the prohibited pairs above.
    EXPECT_TRUE(comp.changed());
    EXPECT_EQ(comp.groups[1]->groupName, "first");
    EXPECT_EQ(indices(comp.groups), (std::vector<int> { 0, 1 }));
}

// ---------------------------------------------------------------- lists nothing refers to

TEST_F(MasterDataRemoval, RemovingFromListsNothingRefersTo)
{
    // The functions hide the different types of the lists, so one loop can fill, remove from and
    // inspect any of them.
    struct Case
    {
        const char* list;
        std::function<void()> add;
        std::function<int(int)> rem;
        std::function<std::vector<int>()> idx;
    };
    const Case cases[] = {
        { "K factors", [&] { comp.addKFact(); }, [&](int i) { return comp.remKFact(i); },
            [&] { return indices(comp.kfacts); } },
        { "accelerations", [&] { comp.addAcceleration(); }, [&](int i) { return comp.remAcceleration(i); },
            [&] { return indices(comp.accelerations); } },
        { "team pairs", [&] { comp.addTeamProhibited(); }, [&](int i) { return comp.remTeamProhibited(i); },
            [&] { return indices(comp.teamProhibiteds); } },
        { "category pairs", [&] { comp.addCategoryProhibited(); }, [&](int i) { return comp.remCategoryProhibited(i); },
            [&] { return indices(comp.categoryProhibiteds); } },
        { "country pairs", [&] { comp.addCountryProhibited(); }, [&](int i) { return comp.remCountryProhibited(i); },
            [&] { return indices(comp.countryProhibiteds); } },
        { "groups", [&] { comp.addgroup(); }, [&](int i) { return comp.remGroup(i); },
            [&] { return indices(comp.groups); } },
    };
    for (const Case& c : cases) {
        // With three entries at least, removing the middle one leaves a later entry whose index
        // has to be lowered.
        while (c.idx().size() < 3)
            c.add();
        const size_t n = c.idx().size();
        // In the last row this removes the group that h refers to, so nothing from here on may use
        // h.
        EXPECT_EQ(c.rem(1), 1) << c.list;
        EXPECT_EQ(c.idx().size(), n - 1) << c.list;
        EXPECT_EQ(c.idx()[1], 1) << c.list;
        // The old size n is beyond the shortened list; the call returns it and removes nothing.
        EXPECT_EQ(c.rem(int(n)), int(n)) << c.list << ": outside the list";
        EXPECT_EQ(c.idx().size(), n - 1) << c.list;
    }
    // The first group is still the same object, so the reference g stays valid.
    EXPECT_EQ(comp.groups[0].get(), &g);
}

TEST_F(MasterDataRemoval, RankOrdersInUseAndRemoved)
{
    // A sole rank order counts as used even if no setting points at it.
    EXPECT_TRUE(comp.rankOrderInUse(0)); // the only order
    while (comp.nrRankOrders() < 4)
        comp.addRankOrder();
    // The three kinds of holder take one order each, which leaves order 0 as the free one to
    // remove.
    comp.mainorder = 2;
    comp.pairingorder = 1;
    comp.rankLayouts[0]->rankorder = 3;
    const std::vector<bool> used { false, true, true, true };
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(comp.rankOrderInUse(i), used[size_t(i)]) << i;
    comp.rankOrders[1]->name = "pairing";
    EXPECT_EQ(comp.remRankOrder(0), 0);
    // All three references were above the removed order and go down by one: 2 to 1, 1 to 0 and 3
    // to 2.
    EXPECT_EQ(comp.mainorder, 1);
    EXPECT_EQ(comp.pairingorder, 0);
    EXPECT_EQ(comp.rankLayouts[0]->rankorder, 2);
    // The pairing order still means the same entry, recognised by its name at its new place.
    EXPECT_EQ(comp.rankOrders[0]->name, "pairing");
    std::vector<int> ids;
    for (const auto& o : comp.rankOrders)
        ids.push_back(o->orderid);
    EXPECT_EQ(ids, (std::vector<int> { 0, 1, 2 }));
}

TEST_F(MasterDataRemoval, FindGroupByNameOrNumber)
{
    comp.addgroup();
    comp.groups[1]->groupName = "Open";
    comp.groups[2]->groupName = "open";
    // Both names match without regard to case, and here the later group is returned.
    EXPECT_EQ(comp.findGroup("OPEN", false), 2);
    // A text of digits counts from 1, so "2" is the group at index 1. With three groups "4" and
    // "0" are out of range, and "2b" is no number.
    EXPECT_EQ(comp.findGroup("2", false), 1);
    EXPECT_EQ(comp.findGroup("4", false), -1);
    EXPECT_EQ(comp.findGroup("0", false), -1);
    EXPECT_EQ(comp.findGroup("2b", false), -1);
    // With true as second argument an unknown name creates a group and returns its index, without
    // setting the changed mark.
    EXPECT_EQ(comp.findGroup("Juniors", true), 3);
    EXPECT_EQ(comp.groups[3]->groupName, "Juniors");
    EXPECT_FALSE(comp.changed());
}

TEST_F(MasterDataRemoval, OneLetterCategories)
{
    // Spaces around the name do not count, and the accented letter is one letter although it takes
    // two bytes in UTF-8.
    for (const auto& c : comp.categories)
        c->shortname = " é ";
    EXPECT_TRUE(comp.oneLetterCategories());
    // An empty short name does not spoil the result.
    comp.categories[2]->shortname = "";
    EXPECT_TRUE(comp.oneLetterCategories());
    comp.categories[3]->shortname = "AB";
    EXPECT_FALSE(comp.oneLetterCategories());
    comp.categories.clear();
    // Without categories the answer is false, not true by default.
    EXPECT_FALSE(comp.oneLetterCategories());
}

} // namespace
