#include "competition/competition.h"
#include "competition/optionelements.h"
#include "foundation/defaulttexts.h"
#include "foundation/enumtables.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "tests/competition/optionsprobe.h"
#include "tests/foundation/testapp.h"

#include <algorithm>
#include <functional>

namespace {

// The process-wide objects of a run, and the clock pinned so that the dates
// of two objects made one after the other agree. The text tables are put
// back as a run starts them.
struct CompetitionTest : AppTest
{
    CompetitionTest()
    {
        pinClockForTests(encodeDate(2024, 5, 17) + encodeTime(10, 30, 0));
    }
    ~CompetitionTest() override
    {
        pinClockForTests(0);
        loadDefaultTexts();
        fillEnumNames();
    }
};

CompetitionDefaults outsideDefaults()
{
    CompetitionDefaults d;
    d.fideMode = true;
    d.barcodenr = 3;
    d.otherLabels = { "Ill", "Exam", "Travel", "Duty", "Other" };
    return d;
}

// ---------------------------------------------------------------- a new competition

TEST_F(CompetitionTest, NewCompetitionHasEveryOptionAtTheTableDefault)
{
    const Competition comp(outsideDefaults());
    const CompOptions fresh;
    // The rows of the defaults from outside are checked below.
    const std::vector<OptionField> fromOutside
        = { &CompOptions::fideMode, &CompOptions::barcodenr, &CompOptions::other1lbl, &CompOptions::other2lbl,
              &CompOptions::other3lbl, &CompOptions::other4lbl, &CompOptions::other5lbl };
    int compared = 0;
    for (const OptionElement& e : optionElements()) {
        if (!hasField(e) || std::find(fromOutside.begin(), fromOutside.end(), e.field) != fromOutside.end())
            continue;
        ++compared;
        EXPECT_TRUE(sameField(comp, fresh, e))
            << e.name << ": " << fieldText(comp, e) << " instead of " << fieldText(fresh, e);
    }
    EXPECT_GT(compared, 300);

    EXPECT_TRUE(comp.fideMode);
    EXPECT_EQ(comp.barcodenr, 3);
    EXPECT_EQ(comp.other1lbl, "Ill");
    EXPECT_EQ(comp.other5lbl, "Other");
    EXPECT_EQ(comp.name, "Competition name");
    EXPECT_EQ(comp.startDate, encodeDate(2024, 5, 17));
    EXPECT_DOUBLE_EQ(comp.sigma, 282.84);
    EXPECT_EQ(comp.GameIDCount, 1000);
    EXPECT_EQ(comp.privacy, 0x1003);
    EXPECT_EQ(comp.sensitiveData, 0x0B13);
    EXPECT_TRUE(comp.rankingScores.isDefault());
    EXPECT_TRUE(comp.valueScores.isDefault());
}

TEST_F(CompetitionTest, OutsideDefaultsWithoutParametersAreOffZeroAndTheCatalogueLabels)
{
    const Competition comp;
    EXPECT_FALSE(comp.fideMode);
    EXPECT_EQ(comp.barcodenr, 0);
    EXPECT_EQ(comp.other1lbl, "Other 1");
    EXPECT_EQ(comp.other5lbl, "Other 5");
}

TEST_F(CompetitionTest, NewCompetitionHasItsStartingMasterData)
{
    const Competition comp;
    EXPECT_EQ(comp.nrgroups(), 1);
    EXPECT_EQ(comp.nrperiods(), 1);
    EXPECT_EQ(comp.nrcategories(), 1);
    EXPECT_EQ(comp.nrteams(), 1);
    EXPECT_EQ(comp.nrVenues(), 1);
    EXPECT_EQ(comp.nrRankOrders(), 1);
    EXPECT_EQ(comp.nrRankLayouts(), 1);
    EXPECT_EQ(comp.nrGameTypes(), 0);
    EXPECT_EQ(comp.nrextopponents(), 0);
    EXPECT_EQ(comp.nrKFacts(), 0);
    EXPECT_EQ(comp.nrAccelerations(), 0);
    EXPECT_EQ(comp.nrTeamProhibiteds() + comp.nrCategoryProhibiteds() + comp.nrCountryProhibiteds(), 0);

    EXPECT_EQ(comp.groups[0]->groupName, "Group 1");
    EXPECT_EQ(comp.periods[0]->name, "Period 1");
    EXPECT_EQ(comp.categories[0]->name, "Category 1");
    EXPECT_EQ(comp.teams[0]->name, "Team 1");
    EXPECT_EQ(comp.venues[0]->name, "Venue 1");
    EXPECT_EQ(comp.rankOrders[0]->name, "Order 1");
    EXPECT_EQ(comp.rankOrders[0]->crits, (std::vector<int> { 1, 34, 23, 24 }));
    EXPECT_EQ(comp.rankLayouts[0]->name, "Lay-out 1");
    EXPECT_EQ(comp.rankLayouts[0]->nrfields, 14);

    ASSERT_EQ(comp.nrtitles(), 9);
    const std::vector<std::pair<std::string, int>> titles = { { "", 10 }, { "WCM", 20 }, { "WFM", 30 }, { "CM", 40 },
        { "WIM", 50 }, { "FM", 60 }, { "WGM", 70 }, { "IM", 80 }, { "GM", 90 } };
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(comp.titles[size_t(i)]->index, i);
        EXPECT_EQ(comp.titleName(i), titles[size_t(i)].first);
        EXPECT_EQ(comp.titleValue(i), titles[size_t(i)].second);
    }
}

TEST_F(CompetitionTest, NewCompetitionState)
{
    settings.OvdDataDirectory = path("comps");
    const Competition comp;
    EXPECT_EQ(comp.filename, path("comps") + "/NewComp.ovd");
    EXPECT_EQ(comp.filetype, "Competition file");
    EXPECT_FALSE(comp.nameKnown);
    EXPECT_FALSE(comp.changed);
    EXPECT_EQ(comp.actGroup, -1);
    EXPECT_EQ(comp.percDigits, 7);
    EXPECT_EQ(comp.deductLim, 2);
    EXPECT_EQ(comp.maxFloatCrit, 0);
    EXPECT_EQ(comp.maxCatShortNameLength, 3);
    EXPECT_FALSE(comp.includeCatBelow);
    EXPECT_EQ(comp.InputDateFormat, comp.CompDateFormat());
    EXPECT_EQ(comp.warnChecks.size(), 5);
    EXPECT_EQ(comp.Compmemo.size(), 0);
    EXPECT_EQ(comp.pict.format, 0);
    EXPECT_EQ(comp.visibleOrder, 0);
    EXPECT_EQ(comp.visibleLayout, 0);
    EXPECT_EQ(comp.screenRanking, 0);
}

TEST_F(CompetitionTest, FileNameFollowsTheSettings)
{
    settings.compressByDefault = true;
    settings.OvdDataDirectory = path("comps");
    const Competition comp;
    EXPECT_EQ(comp.filename, path("comps") + "/NewComp.ovdz");
}

TEST_F(CompetitionTest, NewCompetitionPutsItsLabelsAndResultTextsIntoTheTables)
{
    const std::vector<std::string> res = TXT_RES, choice = TXT_RESCHOICE, board = TXT_BOARDSCORE;
    const std::vector<std::string> abs = TXT_ABS;
    const Competition comp(outsideDefaults());
    EXPECT_EQ(TXT_ABS[10], "Ill");
    EXPECT_EQ(TXT_ABS[14], "Other");
    EXPECT_EQ(TXT_AVAIL[6], "Ill");
    EXPECT_EQ(TXT_AVAIL[10], "Other");
    // The default symbols rebuild the default texts.
    EXPECT_EQ(TXT_RES, res);
    EXPECT_EQ(TXT_RESCHOICE, choice);
    EXPECT_EQ(TXT_BOARDSCORE, board);
    for (size_t i = 15; i < abs.size(); ++i)
        EXPECT_EQ(TXT_ABS[i], abs[i]) << i;
}

// ---------------------------------------------------------------- result texts

// Entries first..first+n-1 of a table.
std::vector<std::string> entries(const std::vector<std::string>& table, size_t first, size_t n)
{
    return { table.begin() + long(first), table.begin() + long(first + n) };
}

TEST_F(CompetitionTest, ResultTextsFollowTheRepresentations)
{
    Competition comp;
    const std::vector<std::string> abs = TXT_ABS, res = TXT_RES, choice = TXT_RESCHOICE, board = TXT_BOARDSCORE;
    comp.reprWin = "a";
    comp.reprDraw = "b";
    comp.reprLoss = "c";
    comp.reprForfeit = "!";
    comp.reprForfeitWin = "x";
    comp.reprForfeitDraw = "y";
    comp.reprForfeitLoss = "z";
    comp.updateRepresentations();

    EXPECT_EQ(entries(TXT_ABS, 17, 8), (std::vector<std::string> { "a", "b", "c", "b +", "b -", "x!", "y!", "z!" }));
    EXPECT_EQ(entries(TXT_BOARDSCORE, 1, 6), (std::vector<std::string> { "a", "b", "c", "x!", "y!", "z!" }));
    EXPECT_EQ(entries(TXT_RES, 1, 14),
        (std::vector<std::string> { "a-c", "b-b", "c-a", "b-b +/-", "b-b -/+", "c-c", "b-c", "c-b", "x-z!", "y-y!",
            "z-x!", "z-z!", "y-z!", "z-y!" }));
    EXPECT_EQ(entries(TXT_RESCHOICE, 1, 12),
        (std::vector<std::string> {
            "a-c", "b-b", "c-a", "c-c", "b-c", "c-b", "x-z!", "y-y!", "z-x!", "z-z!", "y-z!", "z-y!" }));
    EXPECT_EQ(SYM_RESULT[0], "a"); // win, loss, draw
    EXPECT_EQ(SYM_RESULT[1], "c");
    EXPECT_EQ(SYM_RESULT[2], "b");
    EXPECT_EQ(SYM_RESULT[4], "+"); // the others stay

    // Entries that are not results stay.
    EXPECT_EQ(entries(TXT_ABS, 0, 17), entries(abs, 0, 17));
    EXPECT_EQ(entries(TXT_ABS, 25, 5), entries(abs, 25, 5));
    EXPECT_EQ(entries(TXT_RES, 15, 3), entries(res, 15, 3));
    EXPECT_EQ(TXT_RES[0], res[0]);
    EXPECT_EQ(TXT_RESCHOICE[13], choice[13]);
    EXPECT_EQ(TXT_BOARDSCORE[7], board[7]);
}

TEST_F(CompetitionTest, CrossTableSymbolsChangeOnlyForSymbolsOfOneCharacter)
{
    Competition comp;
    comp.reprWin = "1.0";
    comp.updateRepresentations();
    EXPECT_EQ(TXT_RES[1], "1.0-0");
    EXPECT_EQ(SYM_RESULT[0], "1");

    // "½" is one character of two bytes.
    comp.reprWin = "W";
    comp.updateRepresentations();
    EXPECT_EQ(SYM_RESULT[0], "W");
    EXPECT_EQ(SYM_RESULT[2], "½");
}

// ---------------------------------------------------------------- setters

TEST_F(CompetitionTest, SettersChangeOnlyWhatDiffers)
{
    Competition comp;
    struct Case
    {
        const char* what;
        std::function<void(Competition&)> set;
        std::function<bool(const Competition&)> holds; // the field afterwards
        bool changes;
    };
    const Case cases[] = {
        { "int from a number", [](Competition& c) { c.updateInt(c.maxcoldif, "5"); },
            [](const Competition& c) { return c.maxcoldif == 5; }, true },
        { "int with blanks and sign", [](Competition& c) { c.updateInt(c.maxcoldif, " -12 "); },
            [](const Competition& c) { return c.maxcoldif == -12; }, true },
        { "int from no number", [](Competition& c) { c.updateInt(c.maxcoldif, "abc"); },
            [](const Competition& c) { return c.maxcoldif == 2; }, false },
        { "int from a real", [](Competition& c) { c.updateInt(c.maxcoldif, "3.5"); },
            [](const Competition& c) { return c.maxcoldif == 2; }, false },
        { "int beyond 32 bits", [](Competition& c) { c.updateInt(c.maxcoldif, "4294967298"); },
            [](const Competition& c) { return c.maxcoldif == 2; }, false },
        { "int the same", [](Competition& c) { c.updateInt(c.maxcoldif, "2"); },
            [](const Competition& c) { return c.maxcoldif == 2; }, false },
        { "real with a comma", [](Competition& c) { c.updateReal(c.BoardDrawScore, "0,25"); },
            [](const Competition& c) { return c.BoardDrawScore == 0.25; }, true },
        { "real from no number", [](Competition& c) { c.updateReal(c.BoardDrawScore, "x"); },
            [](const Competition& c) { return c.BoardDrawScore == 0.5; }, false },
        { "real the same", [](Competition& c) { c.updateReal(c.BoardDrawScore, "0.5"); },
            [](const Competition& c) { return c.BoardDrawScore == 0.5; }, false },
        { "text in other case", [](Competition& c) { c.update(c.name, "COMPETITION NAME"); },
            [](const Competition& c) { return c.name == "COMPETITION NAME"; }, true },
        { "text the same", [](Competition& c) { c.update(c.name, "Competition name"); },
            [](const Competition& c) { return c.name == "Competition name"; }, false },
        { "bool", [](Competition& c) { c.updateBool(c.fixedOnTop, true); },
            [](const Competition& c) { return c.fixedOnTop; }, true },
        { "bool the same", [](Competition& c) { c.updateBool(c.fixedOnTop, false); },
            [](const Competition& c) { return !c.fixedOnTop; }, false },
        { "index", [](Competition& c) { c.updateIndex(c.pairingsyst, 4); },
            [](const Competition& c) { return c.pairingsyst == 4; }, true },
        { "date", [](Competition& c) { c.updateDate(c.endDate, encodeDate(2024, 5, 20)); },
            [](const Competition& c) { return c.endDate == encodeDate(2024, 5, 20); }, true },
        { "date the same", [](Competition& c) { c.updateDate(c.endDate, encodeDate(2024, 5, 17)); },
            [](const Competition& c) { return c.endDate == encodeDate(2024, 5, 17); }, false },
    };
    for (const Case& k : cases) {
        Competition c;
        k.set(c);
        EXPECT_TRUE(k.holds(c)) << k.what;
        EXPECT_EQ(c.changed, k.changes) << k.what;
    }
}

// ---------------------------------------------------------------- resets

TEST_F(CompetitionTest, DeleteCompDataForASettingsImportLeavesEverything)
{
    Competition comp;
    comp.addExtOpponent();
    comp.addKFact();
    comp.setSimpleAcceleration();
    comp.addTeamProhibited();
    comp.addCountryProhibited();
    comp.actGroup = 0;
    comp.deleteCompData(2);
    EXPECT_EQ(comp.nrgroups(), 1);
    EXPECT_EQ(comp.actGroup, 0);
    EXPECT_EQ(comp.nrtitles(), 9);
    EXPECT_EQ(comp.nrperiods() + comp.nrcategories() + comp.nrteams() + comp.nrVenues(), 4);
    EXPECT_EQ(comp.nrRankOrders() + comp.nrRankLayouts(), 2);
    EXPECT_EQ(comp.nrextopponents() + comp.nrKFacts() + comp.nrAccelerations(), 3);
    EXPECT_EQ(comp.nrTeamProhibiteds() + comp.nrCountryProhibiteds(), 2);
}

TEST_F(CompetitionTest, DeleteCompDataEmptiesEveryList)
{
    Competition comp;
    comp.addExtOpponent();
    comp.addGameType();
    comp.addKFact();
    comp.setSimpleAcceleration();
    comp.addTeamProhibited();
    comp.addCategoryProhibited();
    comp.addCountryProhibited();
    comp.actGroup = 0;
    const int64_t ids = comp.GameIDCount;
    comp.deleteCompData(0);
    EXPECT_EQ(comp.nrgroups(), 0);
    EXPECT_EQ(comp.actGroup, -1);
    for (int n : { comp.nrextopponents(), comp.nrperiods(), comp.nrcategories(), comp.nrGameTypes(), comp.nrtitles(),
             comp.nrteams(), comp.nrVenues(), comp.nrKFacts(), comp.nrAccelerations(), comp.nrTeamProhibiteds(),
             comp.nrCategoryProhibiteds(), comp.nrCountryProhibiteds(), comp.nrRankOrders(), comp.nrRankLayouts() })
        EXPECT_EQ(n, 0);
    EXPECT_EQ(comp.GameIDCount, ids); // options stay
}

TEST_F(CompetitionTest, DeleteRankOrdersPointsEverythingAtOrderZero)
{
    Competition comp;
    comp.addRankOrder();
    comp.addRankOrder();
    comp.addRankLayout();
    comp.rankLayouts[0]->rankorder = 2;
    comp.rankLayouts[1]->rankorder = 1;
    comp.mainorder = 1;
    comp.pairingorder = 2;
    comp.mainOrderEqPairingOrder = false;
    comp.deleteRankOrders();
    EXPECT_EQ(comp.nrRankOrders(), 0);
    ASSERT_EQ(comp.nrRankLayouts(), 2);
    EXPECT_EQ(comp.rankLayouts[0]->rankorder, 0);
    EXPECT_EQ(comp.rankLayouts[1]->rankorder, 0);
    EXPECT_EQ(comp.mainorder, 0);
    EXPECT_EQ(comp.pairingorder, 0);
    EXPECT_TRUE(comp.mainOrderEqPairingOrder);
    // A new order then starts the list again.
    EXPECT_EQ(comp.addRankOrder(), 0);
    EXPECT_EQ(comp.rankOrders[0]->name, "Order 1");
}

TEST_F(CompetitionTest, ResetTRFImportKeepsOptionsAndOtherMasterData)
{
    Competition comp;
    comp.addPeriod();
    comp.addKFact();
    comp.setSimpleAcceleration();
    comp.addCategoryProhibited();
    comp.findTitle("AGM", true);
    comp.pairingsyst = 2;
    comp.resetTRFImport();
    EXPECT_EQ(comp.nrgroups(), 0);
    EXPECT_EQ(comp.nrAccelerations(), 0);
    EXPECT_EQ(comp.nrCategoryProhibiteds(), 0);
    EXPECT_EQ(comp.nrtitles(), 9);
    EXPECT_EQ(comp.findTitle("AGM", false), -1);
    EXPECT_EQ(comp.nrperiods(), 2);
    EXPECT_EQ(comp.nrKFacts(), 1);
    EXPECT_EQ(comp.pairingsyst, 2);
}

// ---------------------------------------------------------------- adding and finding

TEST_F(CompetitionTest, AddedEntriesTakeTheNextIndexAndTheirDefaults)
{
    Competition comp;
    comp.extScoreType = 2;
    comp.kfactor = 15;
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
    EXPECT_FALSE(comp.changed);
}

// One name list seen through its find operation.
struct NameList
{
    const char* list;
    std::function<int(Competition&, const std::string&, bool)> find;
    std::function<int(Competition&)> add;
    std::function<std::string&(Competition&, int)> name;
    std::function<int(const Competition&)> count;
};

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
        l.name(comp, first) = "Blitz Élite";
        const int other = l.add(comp);
        l.name(comp, other) = "rapid";
        const int second = l.add(comp);
        l.name(comp, second) = "BLITZ élite";
        const int n = l.count(comp);

        EXPECT_EQ(l.find(comp, "blitz ÉLITE", false), second) << l.list;
        EXPECT_EQ(l.find(comp, "RAPID", true), other) << l.list;
        EXPECT_EQ(l.find(comp, "Blitz Elite", false), -1) << l.list << ": accents count";
        EXPECT_EQ(l.count(comp), n) << l.list;

        const int added = l.find(comp, "Classic", true);
        EXPECT_EQ(added, n) << l.list;
        EXPECT_EQ(l.name(comp, added), "Classic") << l.list;
        EXPECT_EQ(l.count(comp), n + 1) << l.list;
        EXPECT_FALSE(comp.changed) << l.list;
    }
}

TEST_F(CompetitionTest, FindTitleFindsTheDefaultTitles)
{
    Competition comp;
    EXPECT_EQ(comp.findTitle("gm", false), 8);
    EXPECT_EQ(comp.findTitle("", false), 0);
}

TEST_F(CompetitionTest, FindCategoryShortNameAddsWithNameAndShortName)
{
    Competition comp;
    EXPECT_EQ(comp.findCategoryShortName("001", false), 0);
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
    EXPECT_EQ(comp.findTeam("", false), -1);
    comp.teams[1]->name = "";
    EXPECT_EQ(comp.findTeam("", false), 1);
}

TEST_F(CompetitionTest, FindProhibitedPairsInEitherOrder)
{
    Competition comp;
    for (int i = 0; i < 3; ++i)
        comp.addTeamProhibited();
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

    EXPECT_EQ(comp.firstAcceleration(1), 0);
    EXPECT_EQ(comp.firstAcceleration(2), -1);
    // 10 players, groups rounded down to an even size: 4 per group.
    EXPECT_EQ(comp.getAccel(0, 10, 3), 1);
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
    comp.rankLayouts[3]->rankorder = 2;
    comp.rankLayouts[1]->rankorder = 2;
    comp.mainorder = 2;
    EXPECT_EQ(comp.mainRanking(), 1);
    comp.mainorder = 3;
    EXPECT_EQ(comp.mainRanking(), 0);

    comp.addRankOrder();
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
    EXPECT_EQ(comp.rankLayouts[1]->name, "last");
    EXPECT_EQ(comp.rankLayouts[1]->rankid, 1);
}

// ---------------------------------------------------------------- side by side

TEST_F(CompetitionTest, TwoCompetitionsShareNoState)
{
    Competition a;
    Competition b;
    a.pairingsyst = 2;
    a.findTeam("Knights", true);
    a.addgroup();
    a.getNewGameID();
    const int64_t next = a.getNewGameID();
    a.setSimpleAcceleration();

    EXPECT_EQ(next, 1002);
    EXPECT_EQ(b.pairingsyst, 0);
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
    EXPECT_EQ(b.categoryOwner().category(1), nullptr);
}

TEST_F(CompetitionTest, ACompetitionThatGoesLeavesNoCategoryOwnerBehind)
{
    Restored<CategoryOwner*> keep(theCategoryOwner);
    {
        Competition comp;
        comp.recurseCategories = true;
        comp.includeCatBelow = true;
        theCategoryOwner = &comp.categoryOwner();
        EXPECT_TRUE(theCategoryOwner->recurseCategories());
        EXPECT_TRUE(theCategoryOwner->includeCatBelow());
    }
    EXPECT_EQ(theCategoryOwner, nullptr);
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
    EXPECT_EQ(view.extOpponentScoreType(-1), -1);
    EXPECT_EQ(view.teamName(5), "");
    EXPECT_EQ(view.titleValue(9), 0);
    EXPECT_EQ(view.venueName(-1), "");
}

// ---------------------------------------------------------------- option elements

// Reads the option elements of a Comp element in fn into comp, as the
// competition file does; returns the names that were no option.
std::vector<std::string> readOptions(Competition& comp, const std::string& fn, int stp)
{
    std::vector<std::string> refused;
    OptionContext c = comp.optionContext(stp);
    XmlReader x(fn, "");
    x.scan();
    while (x.scansym == XML_START) {
        if (!readOption(comp, x, c)) {
            refused.push_back(x.scanval);
            x.skipUntil(x.scanval, true);
        }
    }
    comp.InputDateFormat = c.inputDateFormat;
    return refused;
}

TEST_F(CompetitionTest, OptionsMemoAndChecksTravelFromOneCompetitionToAnother)
{
    Competition a;
    a.name = "Spring Open";
    a.pairingsyst = 5;
    a.Compmemo.addLine("Round 3 starts late");
    a.warnChecks.checks = { 0, 2, 0, 1, 0 };
    const std::string fn = path("options.xml");
    {
        XmlWriter x(fn, 2, "", true);
        x.writetagstart("Comp");
        const OptionContext c = a.optionContext(0);
        writeOptions(a, x, c);
        x.writetagend();
        x.finish();
    }

    Competition b;
    EXPECT_TRUE(readOptions(b, fn, 0).empty());
    EXPECT_EQ(b.name, "Spring Open");
    EXPECT_EQ(b.pairingsyst, 5);
    EXPECT_EQ(b.Compmemo.Lines, a.Compmemo.Lines);
    EXPECT_EQ(b.warnChecks.checks, a.warnChecks.checks);
    EXPECT_EQ(b.InputDateFormat, a.saveDateFormat());
}

TEST_F(CompetitionTest, CommandsOfDefaultSetsActOnTheCompetition)
{
    const std::string fn = path("defaults.xml");
    writeBytes(fn,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Comp><UseAcceleration>1</UseAcceleration>"
        "<AccelerationRounds>4</AccelerationRounds><ClearRankOrders>1</ClearRankOrders>"
        "<ClearRankLayouts>1</ClearRankLayouts><INCLUDECATBELOW>1</INCLUDECATBELOW><WinSc>2</WinSc>"
        "<CopyScores>1</CopyScores></Comp>\r\n");
    Competition comp;
    comp.mainorder = 0;
    EXPECT_TRUE(readOptions(comp, fn, 2).empty());
    ASSERT_EQ(comp.nrAccelerations(), 1); // the simple preset
    EXPECT_EQ(comp.accelerations[0]->lastRound, 3);
    EXPECT_EQ(comp.nrRankOrders(), 0);
    EXPECT_EQ(comp.nrRankLayouts(), 0);
    EXPECT_TRUE(comp.includeCatBelow);
    EXPECT_EQ(comp.rankingScores.winscore, 2);
    EXPECT_EQ(comp.valueScores.winscore, 2);

    // With a rule present, UseAcceleration adds nothing.
    Competition other;
    other.addAcceleration();
    other.addAcceleration();
    readOptions(other, fn, 2);
    EXPECT_EQ(other.nrAccelerations(), 2);
    EXPECT_EQ(other.accelerations[0]->lastRound, 3);
    EXPECT_EQ(other.accelerations[1]->lastRound, -1);
}

} // namespace
