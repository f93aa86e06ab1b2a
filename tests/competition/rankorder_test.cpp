#include "competition/competition.h"
#include "competition/rankorder.h"
#include "foundation/columntables.h"
#include "records/compoptions.h"
#include "tests/competition/elementfile.h"

#include <functional>
#include <set>
#include <vector>

namespace {

using RankOrderTest = CompetitionTest;

// An order holding exactly these criteria and flags.
rankOrder orderOf(const std::vector<int>& crits, const std::string& revs = "")
{
    rankOrder o(0);
    o.clearOrder();
    for (int c : crits)
        o.addCrit(c);
    for (size_t i = 0; i < revs.size(); ++i)
        o.setReversed(int(i), revs[i] == '1');
    return o;
}

void expectOrder(const rankOrder& o, const std::vector<int>& crits, const std::string& revs)
{
    EXPECT_EQ(o.crits, crits);
    EXPECT_EQ(o.revs, revs);
    EXPECT_EQ(o.nrcrits, int(crits.size()));
}

TEST_F(RankOrderTest, ANewOrderHoldsTheDefaultCriteria)
{
    const rankOrder o(2);
    EXPECT_EQ(o.orderid, 2);
    EXPECT_EQ(o.name, "Order 3");
    expectOrder(o, { 1, 34, 23, 24 }, "0000");
    EXPECT_EQ(o.sgcrits, 1);
    EXPECT_FALSE(o.repeatCrits);

    rankOrder c(2);
    c.name = "Mine";
    c.sgcrits = 3;
    c.repeatCrits = true;
    c.clearOrder();
    expectOrder(c, {}, "");
    EXPECT_EQ(c.sgcrits, 1);
    EXPECT_FALSE(c.repeatCrits);
    EXPECT_EQ(c.name, "Mine");
}

TEST_F(RankOrderTest, EditingMovesFlagsWithTheirCriteria)
{
    rankOrder o = orderOf({ 1, 34, 23 }, "001");
    EXPECT_TRUE(o.swap(0, 2));
    expectOrder(o, { 23, 34, 1 }, "100");

    o = orderOf({ 1, 34, 23 }, "010");
    o.remCrit(1);
    expectOrder(o, { 1, 23 }, "00");
    o.remCrit(1);
    o.remCrit(0);
    expectOrder(o, {}, "");

    o = orderOf({ 1, 34 });
    EXPECT_TRUE(o.reverse(1));
    EXPECT_TRUE(o.isReversed(1));
    EXPECT_TRUE(o.reverse(1));
    EXPECT_FALSE(o.isReversed(1));
    EXPECT_TRUE(o.setReversed(0, true));
    EXPECT_FALSE(o.setReversed(1, false));
    EXPECT_EQ(o.revs, "10");
    o.addCrit(5);
    expectOrder(o, { 1, 34, 5 }, "100");

    // A position outside the order changes nothing.
    o.remCrit(3);
    o.remCrit(-1);
    EXPECT_FALSE(o.swap(0, 3));
    EXPECT_FALSE(o.swap(-1, 0));
    EXPECT_FALSE(o.reverse(3));
    EXPECT_TRUE(o.setReversed(7, true));
    EXPECT_FALSE(o.isReversed(3));
    EXPECT_FALSE(o.isReversed(-1));
    expectOrder(o, { 1, 34, 5 }, "100");
}

TEST_F(RankOrderTest, BeyondItsCriteriaAnOrderEndsInTheNumberThatPairingUses)
{
    const rankOrder o = orderOf({ 1, 34 }, "01");
    const struct
    {
        int pairingsyst;
        int last;
    } cases[] = { { 0, 59 }, { 1, 59 }, { 2, 59 }, { 3, 59 }, { 4, 57 }, { 5, 59 }, { 6, 57 } };
    for (const auto& c : cases) {
        CompOptions comp;
        comp.pairingsyst = c.pairingsyst;
        EXPECT_EQ(o.getCrit(1, comp), 34);
        EXPECT_EQ(o.getCrit(2, comp), c.last) << "system " << c.pairingsyst;
        EXPECT_EQ(o.getCrit(9, comp), c.last);
        EXPECT_EQ(o.getCrit(-1, comp), 0);
        // 59 counts as higher-is-best in the fixed table, 57 does not.
        EXPECT_EQ(o.maxIsBest(2, comp), c.last == 59);
    }
}

TEST_F(RankOrderTest, MaxIsBestFollowsTheFixedTableAndTheFlag)
{
    const CompOptions comp;
    const rankOrder o = orderOf({ 57, 57, 1, 1, 50, 59 }, "010100");
    EXPECT_FALSE(o.maxIsBest(0, comp));
    EXPECT_TRUE(o.maxIsBest(1, comp));
    EXPECT_TRUE(o.maxIsBest(2, comp));
    EXPECT_FALSE(o.maxIsBest(3, comp));
    EXPECT_TRUE(o.maxIsBest(4, comp));
    EXPECT_TRUE(o.maxIsBest(5, comp));

    std::set<int> lowerFirst;
    for (int c = -5; c < 200; ++c)
        if (!rankOrder::critMaxIsBest(c))
            lowerFirst.insert(c);
    EXPECT_EQ(lowerFirst,
        (std::set<int> { 47, 53, 55, 56, 57, 58, 60, 61, 100, 101, 104, 107, 108, 120, 121, 122, 123, 124, 125, 126 }));
}

TEST_F(RankOrderTest, AvailableCriteriaCountFromZero)
{
    const rankOrder o(0);
    EXPECT_EQ(o.avCrit(0), 0);
    EXPECT_EQ(o.avCrit(1), 2);
    EXPECT_EQ(o.avCrit(21), 22);
    EXPECT_EQ(o.avCrit(22), 25); // 23 and 24 are in the order
    EXPECT_EQ(o.avCrit(57), 61);
    EXPECT_EQ(o.avCrit(58), -1);
    EXPECT_EQ(o.avCrit(-1), -1);
    EXPECT_TRUE(o.hasCrit(34));
    EXPECT_FALSE(o.hasCrit(0));
    EXPECT_EQ(orderOf({}).avCrit(61), 61);
    EXPECT_EQ(orderOf({}).avCrit(62), -1);
}

TEST_F(RankOrderTest, CriterionColumns)
{
    const struct
    {
        int crit, column;
    } cases[] = { { 0, 83 }, { 1, 2 }, { 11, 12 }, { 12, -1 }, { 13, -1 }, { 14, 17 }, { 16, 20 }, { 17, 26 },
        { 22, 31 }, { 25, 35 }, { 29, 41 }, { 30, 36 }, { 31, -1 }, { 32, 39 }, { 33, -1 }, { 34, 65 }, { 38, 66 },
        { 41, 78 }, { 42, 75 }, { 47, 44 }, { 51, 59 }, { 55, 0 }, { 57, 85 }, { 58, 93 }, { 59, 86 }, { 61, 92 },
        { 115, 73 }, { 62, -1 }, { -1, -1 }, { 120, -1 } };
    for (const auto& c : cases)
        EXPECT_EQ(rankOrder::critColumn(c.crit), c.column) << c.crit;

    // Each criterion with a column has a column of its own.
    std::set<int> columns;
    for (int c = 0; c < CRITERION_COUNT; ++c)
        if (const int col = rankOrder::critColumn(c); col >= 0) {
            EXPECT_LT(col, RANK_COLUMN_COUNT);
            EXPECT_TRUE(columns.insert(col).second) << c;
        }
    EXPECT_EQ(columns.size(), size_t(CRITERION_COUNT - 4));

    EXPECT_EQ(orderOf({ 1, 12, 31, 0 }).showAbleCrits(), 2);
    EXPECT_EQ(rankOrder(0).showAbleCrits(), 4);
}

TEST_F(RankOrderTest, WhatAnOrderDependsOn)
{
    const struct
    {
        std::vector<int> crits;
        bool repetitive, rating, fixed, bhlz;
    } cases[] = {
        { { 1, 2, 9 }, false, false, false, false },
        { { 18 }, true, false, false, false },
        { { 22 }, true, false, false, false },
        { { 17, 23 }, false, false, true, true },
        { { 34 }, false, true, false, false },
        { { 38, 42 }, false, true, false, false },
        { { 35, 36, 37 }, false, false, false, false },
        { { 8 }, false, false, true, false },
        { { 43, 50 }, false, false, true, false },
        { { 13, 51 }, false, false, false, false },
        { { 29 }, false, false, false, true },
        { { 30, 31, 33 }, false, false, false, false },
        { { 32 }, false, false, false, true },
        { { 1, 34, 23, 24 }, false, true, false, true },
    };
    for (const auto& c : cases) {
        const rankOrder o = orderOf(c.crits);
        EXPECT_EQ(o.useRepetitiveCrit(), c.repetitive) << c.crits[0];
        EXPECT_EQ(o.dependsOnRating(), c.rating) << c.crits[0];
        EXPECT_EQ(o.dependsOnFixedValues(), c.fixed) << c.crits[0];
        EXPECT_EQ(o.dependsOnBhlz(), c.bhlz) << c.crits[0];
    }
}

TEST_F(RankOrderTest, FideOrders)
{
    const struct
    {
        std::vector<int> crits;
        std::string revs;
        int sgcrits;
        bool fide;
    } cases[] = {
        { { 1, 34, 23, 24 }, "0000", 1, true },
        { { 9, 34 }, "01", 1, true },
        { { 1, 34 }, "00", 2, false },
        { { 1, 34 }, "00", 0, false },
        { { 1, 34 }, "10", 1, false },
        { { 34, 1 }, "00", 1, false },
        { {}, "", 1, false },
    };
    for (const auto& c : cases) {
        rankOrder o = orderOf(c.crits, c.revs);
        o.sgcrits = c.sgcrits;
        EXPECT_EQ(o.isFideOrder(), c.fide) << c.revs << " " << c.sgcrits;
    }
}

// The ranking pages leave the mark to the order they edit: an edit that
// alters an order of a competition marks it, one that alters nothing, or
// builds the order, does not.
TEST_F(RankOrderTest, AnEditThatAltersAnOrderMarksItsCompetition)
{
    const struct
    {
        const char* what;
        std::function<void(rankOrder&)> edit;
        bool marks;
    } cases[] = {
        { "add", [](rankOrder& o) { o.addCrit(5); }, true },
        { "remove", [](rankOrder& o) { o.remCrit(1); }, true },
        { "swap", [](rankOrder& o) { EXPECT_TRUE(o.swap(0, 3)); }, true },
        { "reverse", [](rankOrder& o) { EXPECT_TRUE(o.reverse(3)); }, true },
        { "set a flag", [](rankOrder& o) { o.setReversed(0, true); }, true },
        { "set a flag as it is", [](rankOrder& o) { o.setReversed(0, false); }, false },
        { "swap in place", [](rankOrder& o) { EXPECT_TRUE(o.swap(1, 1)); }, false },
        { "remove outside", [](rankOrder& o) { o.remCrit(4); }, false },
        { "swap outside", [](rankOrder& o) { EXPECT_FALSE(o.swap(0, 4)); }, false },
        { "reverse outside", [](rankOrder& o) { EXPECT_FALSE(o.reverse(-1)); }, false },
        { "clear", [](rankOrder& o) { o.clearOrder(); }, false },
    };
    for (const auto& c : cases) {
        Competition comp;
        rankOrder& o = *comp.rankOrders[size_t(comp.addRankOrder())];
        ASSERT_FALSE(comp.changed()) << "an added order is its editor's to mark";
        c.edit(o);
        EXPECT_EQ(comp.changed(), c.marks) << c.what;
    }
}

// ---------------------------------------------------------------- element

using RankOrderFile = ElementFileTest;

// A file is read into a competition of its own and then taken over: the
// orders read mark the competition they now belong to, not the one they
// were read in.
TEST_F(RankOrderFile, TheOrdersOfAReadFileMarkTheCompetitionReadInto)
{
    {
        Competition written;
        written.addRankOrder();
        ASSERT_TRUE(written.writecomp(path("orders.ovd"), SaveMode::Normal));
    }
    Competition comp;
    ASSERT_TRUE(comp.readcomp(path("orders.ovd"), SaveMode::Normal));
    ASSERT_EQ(comp.nrRankOrders(), 2);
    ASSERT_FALSE(comp.changed());
    comp.rankOrders[1]->remCrit(0);
    EXPECT_TRUE(comp.changed());
}

TEST_F(RankOrderFile, AnOrderTravelsThroughItsElement)
{
    rankOrder a = orderOf({ 18, 1, 0, 61, 34 }, "10010");
    a.orderid = 4;
    a.name = "Final <A|B> \"x\"";
    a.sgcrits = 7; // not clamped to the criteria
    a.repeatCrits = true;
    const std::string raw = write([&](XmlWriter& w) { a.writeOrder(w); });
    EXPECT_NE(raw.find("<RankOrder>\r\n    <ID>4</ID>\r\n    <Name>Final \\<A\\|B\\> \\\"x\\\"</Name>\r\n"
                       "    <NrSGCrits>7</NrSGCrits>\r\n    <RankCrit>5</RankCrit>\r\n    <RankCrit>1</RankCrit>\r\n"
                       "    <RankCrit>0</RankCrit>\r\n    <RankCrit>34</RankCrit>\r\n    <RankCrit>12</RankCrit>\r\n"
                       "    <RevCrits>10010</RevCrits>\r\n    <RepeatCrits>1</RepeatCrits>\r\n  </RankOrder>"),
        std::string::npos)
        << raw;

    auto r = reader();
    rankOrder b(1);
    b.readOrder(*r);
    EXPECT_EQ(b.orderid, 1); // an order's id is its place in the list
    EXPECT_EQ(b.name, a.name);
    expectOrder(b, a.crits, a.revs);
    EXPECT_EQ(b.sgcrits, 7);
    EXPECT_TRUE(b.repeatCrits);
    EXPECT_EQ(r->scansym, XML_END); // the root's
    EXPECT_EQ(dialog.lastMessage, "");

    // Every criterion comes back as itself.
    rankOrder all = orderOf({});
    for (int c = 0; c < CRITERION_COUNT; ++c)
        all.addCrit(c);
    write([&](XmlWriter& w) { all.writeOrder(w); });
    rankOrder back(0);
    back.readOrder(*reader());
    EXPECT_EQ(back.crits, all.crits);
}

TEST_F(RankOrderFile, FlagsStayOnePerCriterionWhateverTheFileHolds)
{
    const struct
    {
        const char* content;
        std::vector<int> crits;
        std::string revs;
    } cases[] = {
        { "<RankCrit>1</RankCrit><RankCrit>12</RankCrit><RevCrits>01</RevCrits>", { 1, 34 }, "01" },
        { "<RankCrit>1</RankCrit><RankCrit>12</RankCrit><RankCrit>2</RankCrit><RevCrits>1</RevCrits>", { 1, 34, 2 },
            "100" },
        { "<RankCrit>1</RankCrit><RankCrit>12</RankCrit><RevCrits>0111</RevCrits>", { 1, 34 }, "01" },
        { "<RankCrit>1</RankCrit><RevCrits>x</RevCrits>", { 1 }, "0" },
        { "<RevCrits>01</RevCrits><RankCrit>1</RankCrit><RankCrit>12</RankCrit>", { 1, 34 }, "01" },
        { "<RevCrits>11</RevCrits>", {}, "" },
        { "<RankCrit>1</RankCrit><RankCrit>1</RankCrit>", { 1, 1 }, "00" },
    };
    for (const auto& c : cases) {
        writeContent(std::string("<RankOrder>") + c.content + "</RankOrder>");
        rankOrder o(0);
        o.readOrder(*reader());
        expectOrder(o, c.crits, c.revs);
    }
}

TEST_F(RankOrderFile, OddContentsAreReadAsFarAsTheyGo)
{
    writeContent("<RankOrder><ID>9</ID><Note><X>1</X></Note><RankCrit>62</RankCrit><RankCrit>-1</RankCrit>"
                 "<rankcrit>2</rankcrit><NRSGCRITS>0</NRSGCRITS></RankOrder><Next/>");
    auto r = reader();
    rankOrder o(3);
    o.readOrder(*r);
    EXPECT_EQ(o.name, "Order 4"); // no Name: the caller's
    EXPECT_EQ(o.orderid, 3);
    expectOrder(o, { 0, 0, 2 }, "000"); // codes outside the table give the empty criterion
    EXPECT_EQ(o.sgcrits, 0);
    EXPECT_TRUE(r->isval("Next"));
    EXPECT_EQ(dialog.lastMessage, "");
    const std::string log = logText();
    EXPECT_NE(log.find("RankCrit"), std::string::npos) << log;
    EXPECT_NE(log.find("Note"), std::string::npos) << log;

    writeBytes(file(), "<Root><RankOrder><Name>Half</Name><RankCrit>1</RankCrit>"); // the file ends
    rankOrder h(0);
    h.readOrder(*reader());
    EXPECT_EQ(dialog.lastMessage, "XML error");
    EXPECT_EQ(h.name, "Half");
    expectOrder(h, { 1 }, "0");
}

} // namespace
