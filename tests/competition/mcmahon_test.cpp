/*
 * Checks the McMahon corrections that rules give to players, from one rule up to the standings,
 * and the XML element a rule is stored in. A rule offers appliesTo, for rating band and
 * categories, and getValue, for the number; the group walks its rules in order and takes the value
 * of the first that applies, or 0. The first fixture builds rules and rated players in a real
 * competition, because category sets are resolved through it. The second writes and reads single
 * rules through a file.
 */
#include "foundation/logfile.h"
#include "tests/competition/elementfile.h"
#include "tests/competition/groupeditfixture.h"

#include <gtest/gtest.h>

namespace {

// McMahon rules of the first group of a real competition, whose categories
// the players' and rules' sets consult.
struct McMahon : GroupEditTest
{
    McMahon()
    {
        // The category tests use indices up to 3, so four categories must exist.
        while (comp.nrcategories() < 4)
            comp.addCategory();
    }

    // The returned reference stays valid when further rules are added, as the list holds pointers
    // to them. Removing the rule or clearing the list ends it.
    McMahonRule& rule(int type, int minR, int maxR, double corr, double corr2 = 0)
    {
        McMahonRule& r = *g.mcMahonRules[size_t(g.addMcMahon())];
        r.ruletype = type;
        r.minRating = minR;
        r.maxRating = maxR;
        r.correction = corr;
        r.correction2 = corr2;
        return r;
    }
    Player& rated(const std::string& name, int rating)
    {
        Player& p = addPlayer(name);
        p.initrating = rating;
        return p;
    }
};

TEST_F(McMahon, WithoutRulesEveryCorrectionIsZero)
{
    Player& p = rated("A", 2400);
    EXPECT_EQ(g.nrMcMahonRules(), 0);
    EXPECT_DOUBLE_EQ(g.getMcMahon(p), 0);
    EXPECT_DOUBLE_EQ(p.mcMahonCorr(), 0);
}

// Kind 0 gives a constant and kind 1 a straight line from the first correction at the lower bound
// to the second at the upper. For 1750 in 1000..2000 with -2 and 2 this is -2 + 4 * 0.75 = 1.
TEST_F(McMahon, TheCorrectionOfARule)
{
    Player& p = rated("A", 0);
    struct Case
    {
        int type, minR, maxR;
        double corr, corr2;
        int rating;
        // getValue does not look at the band, so value is expected also where applies is false; in
        // that case mcMahonCorr has to give 0.
        bool applies;
        double value;
    } cases[] = {
        { 0, 1800, 2200, 1.5, 9, 2000, true, 1.5 }, { 0, 1800, 2200, 1.5, 9, 2200, true, 1.5 }, // bounds included
        { 0, 1800, 2200, 1.5, 9, 2201, false, 1.5 }, { 0, 1800, 2200, 1.5, 9, 1799, false, 1.5 },
        { 1, 1000, 2000, -2, 2, 1500, true, 0 }, { 1, 1000, 2000, -2, 2, 1000, true, -2 },
        { 1, 1000, 2000, -2, 2, 1750, true, 1 }, { 1, 1000, 2000, -2, 2, 2000, true, 2 },
        { 1, 1000, 2000, -2, 2, 2500, false, 4 }, // extrapolated, though the rule does not apply
        { 1, 1500, 1500, -2, 2, 1500, true, 0 }, { 1, 2000, 1000, -2, 2, 1500, false, 0 }, // no range: 0
        { 5, 0, 9999, 0.5, 3, 1200, true, 0.5 }, // an unknown kind counts as constant
    };
    for (const Case& c : cases) {
        // Only the rule of this row may be present, since an earlier one would decide first. The
        // reference r of the previous round is dead after this.
        g.mcMahonRules.clear();
        McMahonRule& r = rule(c.type, c.minR, c.maxR, c.corr, c.corr2);
        p.initrating = c.rating;
        EXPECT_EQ(r.appliesTo(p), c.applies) << c.type << " " << c.rating;
        EXPECT_DOUBLE_EQ(r.getValue(p), c.value) << c.type << " " << c.rating;
        EXPECT_DOUBLE_EQ(p.mcMahonCorr(), c.applies ? c.value : 0) << c.type << " " << c.rating;
    }
}

TEST_F(McMahon, TheFormulaKindComputesItsFormula)
{
    // In a formula r is the initial rating, a the alternative rating and n the number of rating
    // games: here 2450, 2300 and 6.
    Player& p = rated("A", 2450);
    p.altrating = 2300;
    p.initRatedGames = 40; // not the formula's n
    p.ratinggames = 6;
    // The constant 7 is set to show that it is not used as a fallback when the formula is empty or
    // fails.
    McMahonRule& r = rule(2, 0, 9999, 7);
    EXPECT_EQ(r.formula, "");
    EXPECT_DOUBLE_EQ(p.mcMahonCorr(), 0); // an empty formula computes nothing
    // The rows run on one rule and in this order, so a formula is also tried right after one that
    // failed. The third row computes 150 / 50 - 6 = -3.
    struct Case
    {
        const char* formula;
        double corr;
    } cases[] = {
        { "(r - 2000) / 100", 4.5 }, { "@ = r > 2400 ? 3 : 1", 3 }, { "(r - a) / 50 - n", -3 },
        { "-r", -2450 }, // no bounds
        { "r +", 0 }, // does not compile
        { "x * 2", 0 }, // does not compute
        { "n / 4", 1.5 }, // an edited formula takes effect, also after a failure
    };
    for (const Case& c : cases) {
        r.formula = c.formula;
        EXPECT_DOUBLE_EQ(r.getValue(p), c.corr) << c.formula;
        EXPECT_DOUBLE_EQ(g.getMcMahon(p), c.corr) << c.formula;
    }
    // Each rule evaluates on its own engine.
    McMahonRule& other = rule(2, 0, 9999, 0);
    other.formula = "a / 1000";
    // Set after the other rule's formula but evaluated after it as well, so a shared engine would
    // mix the two up: 2300 / 1000 against 2450 / 1000.
    r.formula = "r / 1000";
    EXPECT_DOUBLE_EQ(other.getValue(p), 2.3);
    EXPECT_DOUBLE_EQ(r.getValue(p), 2.45);
}

TEST_F(McMahon, TheFirstApplyingRuleDecides)
{
    Player& strong = rated("Strong", 2300);
    Player& middle = rated("Middle", 1900);
    Player& weak = rated("Weak", 1400);
    // The bands overlap up to 9999, so the order of the rules is what separates the players. With
    // 2300 all three rules apply and the first gives 2.
    rule(0, 2200, 9999, 2);
    rule(0, 1800, 9999, 1);
    rule(0, 0, 9999, -1);
    EXPECT_DOUBLE_EQ(strong.mcMahonCorr(), 2);
    EXPECT_DOUBLE_EQ(middle.mcMahonCorr(), 1);
    EXPECT_DOUBLE_EQ(weak.mcMahonCorr(), -1);

    comp.markSaved();
    g.swapMcMahon(0, 2); // the catch-all rule first: it decides for everyone
    EXPECT_TRUE(comp.changed());
    EXPECT_EQ(g.mcMahonRules[0]->index, 0);
    EXPECT_EQ(g.mcMahonRules[2]->index, 2);
    for (const Player* p : { &strong, &middle, &weak })
        EXPECT_DOUBLE_EQ(p->mcMahonCorr(), -1) << p->famName;

    // Without the catch-all the 1800 rule stands first, so the strongest player gets 1 and never
    // reaches the rule for 2200.
    EXPECT_EQ(g.remMcMahon(0), 0); // the band rules: 1800+ before 2200+
    ASSERT_EQ(g.nrMcMahonRules(), 2);
    EXPECT_EQ(g.mcMahonRules[0]->index, 0);
    EXPECT_EQ(g.mcMahonRules[1]->index, 1);
    EXPECT_DOUBLE_EQ(strong.mcMahonCorr(), 1);
    EXPECT_DOUBLE_EQ(middle.mcMahonCorr(), 1);
    EXPECT_DOUBLE_EQ(weak.mcMahonCorr(), 0); // no rule applies
}

TEST_F(McMahon, EditingTheListKeepsItsIndices)
{
    EXPECT_EQ(g.addMcMahon(), 0);
    EXPECT_EQ(g.addMcMahon(), 1);
    const McMahonRule& r = *g.mcMahonRules[1];
    // A new rule is a constant one with a band of 0 to 9999 and no categories, so it applies to
    // any rating in that band.
    EXPECT_EQ(r.ruletype, 0);
    EXPECT_EQ(r.minRating, 0);
    EXPECT_EQ(r.maxRating, 9999);
    EXPECT_EQ(r.catList.listtype, 2);
    EXPECT_EQ(r.catList.items, "");

    comp.markSaved();
    // The pairs are an index with itself, one past the end and one below zero. None may set the
    // changed mark.
    for (auto [x, y] : std::vector<std::pair<int, int>> { { 1, 1 }, { 0, 2 }, { -1, 0 } })
        g.swapMcMahon(x, y); // nothing to do
    EXPECT_FALSE(comp.changed());
    // An index outside the list is answered with -1 here, while the competition's own lists return
    // the index they were given.
    EXPECT_EQ(g.remMcMahon(2), -1);
    EXPECT_EQ(g.remMcMahon(-1), -1);
    EXPECT_EQ(g.nrMcMahonRules(), 2);
    EXPECT_EQ(g.remMcMahon(1), 1);
    EXPECT_EQ(g.remMcMahon(0), 0);
    EXPECT_EQ(g.nrMcMahonRules(), 0);
}

TEST_F(McMahon, ARuleWithCategoriesReachesOnlyTheirPlayers)
{
    // Category 0 ("juniors") includes category 2 ("cadets").
    comp.categories[0]->subCats.setCat(comp.categoryOwner(), 2, true);
    Player& junior = rated("Junior", 1500);
    junior.catList.setCat(comp.categoryOwner(), 0, true);
    Player& cadet = rated("Cadet", 1500);
    cadet.catList.setCat(comp.categoryOwner(), 2, true);
    Player& senior = rated("Senior", 1500);
    senior.catList.setCat(comp.categoryOwner(), 1, true);
    Player& none = rated("None", 1500);

    McMahonRule& forJuniors = rule(0, 0, 9999, 2);
    // The rule names category 0 alone; the cadet is reached through the subcategories of that
    // category.
    forJuniors.catList.setCat(comp.categoryOwner(), 0, true);
    rule(0, 0, 9999, 1); // no category: everyone in the band
    EXPECT_DOUBLE_EQ(junior.mcMahonCorr(), 2);
    EXPECT_DOUBLE_EQ(cadet.mcMahonCorr(), 2); // of a category the juniors include
    EXPECT_DOUBLE_EQ(senior.mcMahonCorr(), 1);
    EXPECT_DOUBLE_EQ(none.mcMahonCorr(), 1);

    // Overwriting the set drops category 0. Junior and cadet fall through to the second rule, and
    // the senior in category 1 now meets the first.
    forJuniors.catList.items = "0101"; // seniors or category 3
    EXPECT_DOUBLE_EQ(junior.mcMahonCorr(), 1);
    EXPECT_DOUBLE_EQ(cadet.mcMahonCorr(), 1);
    EXPECT_DOUBLE_EQ(senior.mcMahonCorr(), 2);
    // The senior, rated 1500, still has the category but is above the band by one point.
    forJuniors.maxRating = 1499; // categories and band must both hold
    EXPECT_DOUBLE_EQ(senior.mcMahonCorr(), 1);
}

TEST_F(McMahon, TheStandingsStartFromTheCorrections)
{
    Player& a = rated("A", 2300);
    Player& b = rated("B", 2100);
    Player& c = rated("C", 1900);
    Player& d = rated("D", 1700);
    g.rebuildPairingNr();
    rule(0, 2200, 9999, 2);
    // The second rule starts at 2200, but the first already took everyone from there on. B at 2100
    // gets 300 / 400 = 0.75 and C at 1900 gets 100 / 400 = 0.25.
    rule(1, 1800, 2200, 0, 1); // 0 at 1800 .. 1 at 2200
    Plround& r = addRound();
    addGame(r, 2, 0, RES_WHITE_WINS); // C beats A
    addGame(r, 1, 3, RES_DRAW);
    g.calcranking(0, {}, comp.mainorder, -1);
    EXPECT_DOUBLE_EQ(a.score, 2);
    EXPECT_DOUBLE_EQ(b.score, 0.75 + 0.5);
    EXPECT_DOUBLE_EQ(c.score, 0.25 + 1);
    EXPECT_DOUBLE_EQ(d.score, 0.5); // no rule
    // B and C both reach 1.25, so only the first and last place are checked.
    EXPECT_EQ(g.ranking[0], 0);
    EXPECT_EQ(g.ranking[3], 3);
}

// ---------------------------------------------------------------- the element

struct McMahonElement : ElementFileTest
{
};

TEST_F(McMahonElement, WritesItsFieldsAndReadsThemInAnyOrder)
{
    // The element counts from 1, so index 3 is written as ID 4.
    McMahonRule r(3);
    r.ruletype = 1;
    r.minRating = 1600;
    r.maxRating = 2200;
    r.catList.items = "0110";
    r.correction = -0.5;
    r.correction2 = 1.25;
    r.formula = "r / 1000 < 2 ? 1 : 0";
    const std::string text = write([&](XmlWriter& w) { r.writeMcMahon(w, 1); });
    size_t at = 0; // the children in their order
    for (const char* tag : { "<McMahonRule>", "<ID>4</ID>", "<RuleType>1</RuleType>", "<MinRating>1600</MinRating>",
             "<MaxRating>2200</MaxRating>", "<CategoryList>0110</CategoryList>", "<Corr>-0.5</Corr>",
             "<Corr2>1.25</Corr2>", "<Formula>r / 1000 \\< 2 ? 1 : 0</Formula>", "</McMahonRule>" }) {
        // The search goes on from the previous hit, which makes the loop check the order of the
        // children as well as their presence.
        at = text.find(tag, at);
        ASSERT_NE(at, std::string::npos) << tag << "\n" << text;
    }
    // Made with the same index as the written rule, because reading does not set it.
    McMahonRule back(3);
    back.readMcMahon(*reader());
    EXPECT_EQ(back.ruletype, 1);
    EXPECT_EQ(back.minRating, 1600);
    EXPECT_EQ(back.maxRating, 2200);
    EXPECT_EQ(back.catList.items, "0110");
    EXPECT_EQ(back.catList.listtype, 2);
    EXPECT_DOUBLE_EQ(back.correction, -0.5);
    EXPECT_DOUBLE_EQ(back.correction2, 1.25);
    EXPECT_EQ(back.formula, r.formula);

    // The order differs from the one written, ID does not fit the index, and Value is a child the
    // rule does not know.
    writeContent("<McMahonRule><Formula>n</Formula><Corr2>2</Corr2><Value>9</Value><CategoryList>1</CategoryList>"
                 "<MaxRating>1900</MaxRating><ID>77</ID><Corr>-1</Corr><RuleType>2</RuleType>"
                 "<MinRating>100</MinRating></McMahonRule><Next/>");
    McMahonRule any(0);
    auto x = reader();
    any.readMcMahon(*x);
    EXPECT_EQ(any.index, 0); // the ID is not taken
    EXPECT_EQ(any.ruletype, 2);
    EXPECT_EQ(any.minRating, 100);
    EXPECT_EQ(any.maxRating, 1900);
    EXPECT_EQ(any.catList.items, "1");
    EXPECT_DOUBLE_EQ(any.correction, -1);
    EXPECT_DOUBLE_EQ(any.correction2, 2);
    EXPECT_EQ(any.formula, "n");
    EXPECT_TRUE(x->isval("Next")); // the unknown child skipped, the end tag passed
    EXPECT_EQ(dialog.lastMessage, "");
}

TEST_F(McMahonElement, ACutRuleReportsAndKeepsWhatWasRead)
{
    // The text ends without the closing tag of the rule.
    writeBytes(file(), "<McMahonRule><Corr>1.5</Corr><MinRating>1000</MinRating>");
    XmlReader x(file(), "", -1); // on the rule's start tag
    McMahonRule r(0);
    r.readMcMahon(x);
    EXPECT_EQ(dialog.lastMessage, "XML error");
    // Values are stored as their elements are read, so those before the cut survive the error.
    EXPECT_DOUBLE_EQ(r.correction, 1.5);
    EXPECT_EQ(r.minRating, 1000);
}

} // namespace
