/*
 * Checks the ranking order, a list of criteria with one reversal flag each, from editing and
 * lookup to its link with the competition and its XML element. Criteria, flags and count are
 * stored apart, so expectOrder compares all three after an edit or a read. Beyond the stored
 * criteria an order goes on with a number that depends on the pairing system. Edits that alter an
 * order mark the competition it belongs to, and this link has to survive reading a file. In the
 * element tests the content is written first and a reader opened afterwards.
 */
#include "competition/competition.h"
#include "competition/rankorder.h"
#include "foundation/columntables.h"
#include "records/compoptions.h"
#include "tests/competition/elementfile.h"

#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace {

using RankOrderTest = CompetitionTest;

// An order holding exactly these criteria and flags.
rankOrder orderOf(const std::vector<rankcrit::RankingCriterion>& crits, const std::string& revs = "")
{
    // The default criteria have to go first, and the flags can only be set once their criteria
    // exist, since setReversed ignores a position outside the order. Each character of revs
    // belongs to the criterion at the same place, and criteria without one keep the 0 that addCrit
    // gives them.
    rankOrder o(0);
    o.clearOrder();
    for (rankcrit::RankingCriterion c : crits)
        o.addCrit(c);
    for (size_t i = 0; i < revs.size(); ++i)
        o.setReversed(int(i), revs[i] == '1');
    return o;
}

// The flags are a string with one character per criterion. The three checks together catch an edit
// that changes the criteria but forgets the flags or the count.
void expectOrder(const rankOrder& o, const std::vector<rankcrit::RankingCriterion>& crits, const std::string& revs)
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
    expectOrder(o, { rankcrit::Score, rankcrit::ActualRating, rankcrit::Buchholz, rankcrit::SonnebornBerger }, "0000");
    EXPECT_EQ(o.sgcrits, 1);
    EXPECT_FALSE(o.repeatCrits);

    // Everything is changed first, so that the checks show what clearOrder resets: criteria,
    // flags, sgcrits and repeatCrits. The name stays.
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
    rankOrder o = orderOf({ rankcrit::Score, rankcrit::ActualRating, rankcrit::Buchholz }, "001");
    // The flag travels with its criterion: Buchholz is reversed at position 2, so after the swap
    // the 1 stands at position 0 and "001" has become "100".
    EXPECT_TRUE(o.swap(0, 2));
    expectOrder(o, { rankcrit::Buchholz, rankcrit::ActualRating, rankcrit::Score }, "100");

    o = orderOf({ rankcrit::Score, rankcrit::ActualRating, rankcrit::Buchholz }, "010");
    // The removed criterion takes its own flag along. If the last flag were dropped instead, "010"
    // would leave "01" and Buchholz would become reversed.
    o.remCrit(1);
    expectOrder(o, { rankcrit::Score, rankcrit::Buchholz }, "00");
    o.remCrit(1);
    o.remCrit(0);
    expectOrder(o, {}, "");

    o = orderOf({ rankcrit::Score, rankcrit::ActualRating });
    EXPECT_TRUE(o.reverse(1));
    EXPECT_TRUE(o.isReversed(1));
    EXPECT_TRUE(o.reverse(1));
    EXPECT_FALSE(o.isReversed(1));
    EXPECT_TRUE(o.setReversed(0, true));
    // setReversed returns the flag it was given, not whether it worked. A false here is no
    // failure, and the call for position 7 below returns true though it changes nothing.
    EXPECT_FALSE(o.setReversed(1, false));
    EXPECT_EQ(o.revs, "10");
    // A new criterion is appended with flag 0, so "10" grows to "100".
    o.addCrit(rankcrit::SubminorBalance);
    expectOrder(o, { rankcrit::Score, rankcrit::ActualRating, rankcrit::SubminorBalance }, "100");

    // A position outside the order changes nothing.
    o.remCrit(3);
    o.remCrit(-1);
    // Unlike setReversed, swap and reverse return false for a position outside the order, here 3
    // with three criteria.
    EXPECT_FALSE(o.swap(0, 3));
    EXPECT_FALSE(o.swap(-1, 0));
    EXPECT_FALSE(o.reverse(3));
    EXPECT_TRUE(o.setReversed(7, true));
    EXPECT_FALSE(o.isReversed(3));
    EXPECT_FALSE(o.isReversed(-1));
    expectOrder(o, { rankcrit::Score, rankcrit::ActualRating, rankcrit::SubminorBalance }, "100");
}

TEST_F(RankOrderTest, BeyondItsCriteriaAnOrderEndsInTheNumberThatPairingUses)
{
    const rankOrder o = orderOf({ rankcrit::Score, rankcrit::ActualRating }, "01");
    // Manual and knockout competitions end in the player number, the other systems listed in the
    // pairing number.
    const struct
    {
        PairingSystem pairingsyst;
        rankcrit::RankingCriterion last;
    } cases[] = { { SYSTEM_SWISS, rankcrit::PairingNumber }, { SYSTEM_KEIZER, rankcrit::PairingNumber },
        { SYSTEM_ROBIN, rankcrit::PairingNumber }, { SYSTEM_AMSTERDAM, rankcrit::PairingNumber },
        { SYSTEM_MANUAL, rankcrit::PlayerNumber }, { SYSTEM_AMALFI, rankcrit::PairingNumber },
        { SYSTEM_KNOCKOUT, rankcrit::PlayerNumber } };
    for (const auto& c : cases) {
        CompOptions comp;
        comp.pairingsyst = c.pairingsyst;
        EXPECT_EQ(o.getCrit(1, comp), rankcrit::ActualRating);
        EXPECT_EQ(o.getCrit(2, comp), c.last) << "system " << int(c.pairingsyst);
        // Every position past the end gives the same number, not only the first one. A negative
        // position is no such case and gives None.
        EXPECT_EQ(o.getCrit(9, comp), c.last);
        EXPECT_EQ(o.getCrit(-1, comp), rankcrit::None);
        // The pairing number counts as higher-is-best in the fixed table, the player number does not.
        EXPECT_EQ(o.maxIsBest(2, comp), c.last == rankcrit::PairingNumber);
    }
}

TEST_F(RankOrderTest, MaxIsBestFollowsTheFixedTableAndTheFlag)
{
    const CompOptions comp;
    // The flag turns the direction of the fixed table around. The player number is lowest first,
    // so with flag 0 the maximum is not best and with flag 1 it is. For Score it is the other way
    // round.
    const rankOrder o = orderOf({ rankcrit::PlayerNumber, rankcrit::PlayerNumber, rankcrit::Score, rankcrit::Score,
                                    rankcrit::ColorBalance, rankcrit::PairingNumber },
        "010100");
    EXPECT_FALSE(o.maxIsBest(0, comp));
    EXPECT_TRUE(o.maxIsBest(1, comp));
    EXPECT_TRUE(o.maxIsBest(2, comp));
    EXPECT_FALSE(o.maxIsBest(3, comp));
    EXPECT_TRUE(o.maxIsBest(4, comp));
    EXPECT_TRUE(o.maxIsBest(5, comp));

    // The loop runs well past CRITERION_COUNT because some criteria, such as TeamName, lie beyond
    // it and still have a direction. Any code that is not in the set below, negative ones
    // included, counts as higher-is-best.
    std::set<rankcrit::RankingCriterion> lowerFirst;
    for (int c = -5; c < 200; ++c)
        if (!rankOrder::critMaxIsBest(rankcrit::RankingCriterion(c)))
            lowerFirst.insert(rankcrit::RankingCriterion(c));
    EXPECT_EQ(lowerFirst,
        (std::set<rankcrit::RankingCriterion> { rankcrit::Games, rankcrit::Pool, rankcrit::Rank, rankcrit::Random,
            rankcrit::PlayerNumber, rankcrit::Name, rankcrit::Category, rankcrit::Title, rankcrit::DownfloatAble,
            rankcrit::UpfloatAble, rankcrit::DueColorLowFirst, rankcrit::IsUpFloat, rankcrit::IsDownFloat,
            rankcrit::TeamName, rankcrit::Gender, rankcrit::DateOfBirth, rankcrit::Country, rankcrit::City,
            rankcrit::PlayerId, rankcrit::Federation }));
}

TEST_F(RankOrderTest, AvailableCriteriaCountFromZero)
{
    // avCrit skips the criteria already in the order, so the positions depend on its contents. The
    // four default ones leave 58, numbered 0 to 57, while an empty order offers 62, and Title then
    // moves from 57 to 61.
    const rankOrder o(0);
    EXPECT_EQ(o.avCrit(0), rankcrit::None);
    EXPECT_EQ(o.avCrit(1), rankcrit::MinorBalance);
    EXPECT_EQ(o.avCrit(21), rankcrit::DirectEncounterPlus);
    EXPECT_EQ(o.avCrit(22), rankcrit::MedianBuchholz); // Buchholz and Sonneborn-Berger are in the order
    EXPECT_EQ(o.avCrit(57), rankcrit::Title);
    EXPECT_EQ(o.avCrit(58), std::nullopt);
    EXPECT_EQ(o.avCrit(-1), std::nullopt);
    EXPECT_TRUE(o.hasCrit(rankcrit::ActualRating));
    // None is offered at position 0 as a criterion that can be added, but the default order does
    // not contain it.
    EXPECT_FALSE(o.hasCrit(rankcrit::None));
    EXPECT_EQ(orderOf({}).avCrit(61), rankcrit::Title);
    EXPECT_EQ(orderOf({}).avCrit(62), std::nullopt);
}

TEST_F(RankOrderTest, CriterionColumns)
{
    // An empty result means that the criterion has no column. That differs from the column None,
    // which is what the criterion None gives.
    const struct
    {
        rankcrit::RankingCriterion crit;
        std::optional<rcol::RankColumn> column;
    } cases[] = { { rankcrit::None, rcol::None }, { rankcrit::Score, rcol::Score },
        { rankcrit::ValueScore, rcol::ValueScore }, { rankcrit::MinorWhite, std::nullopt },
        { rankcrit::MinorBlack, std::nullopt }, { rankcrit::Percentage, rcol::Percentage },
        { rankcrit::Moyenne, rcol::Moyenne }, { rankcrit::AltScore, rcol::AltScore },
        { rankcrit::DirectEncounterPlus, rcol::DirEncPlus }, { rankcrit::MedianBuchholz, rcol::MedianBuchholz },
        { rankcrit::BuchholzSum, rcol::BuchholzSum }, { rankcrit::ProgressiveScore, rcol::ProgressiveScore },
        { rankcrit::ProgressiveCut, std::nullopt }, { rankcrit::Koya, rcol::Koya },
        { rankcrit::PreviousScore, std::nullopt }, { rankcrit::ActualRating, rcol::Rating },
        { rankcrit::Tpr, rcol::Tpr }, { rankcrit::WMinusWe, rcol::WMinusWe },
        { rankcrit::TprMinusRating, rcol::TprMinusRating }, { rankcrit::Games, rcol::Games },
        { rankcrit::ExtGames, rcol::Ext }, { rankcrit::Rank, rcol::Position },
        { rankcrit::PlayerNumber, rcol::PlayerNumber }, { rankcrit::Name, rcol::Sortname },
        { rankcrit::PairingNumber, rcol::PairingNumber }, { rankcrit::Title, rcol::Title },
        { rankcrit::KFactor, rcol::KFactor }, { rankcrit::RankingCriterion(62), std::nullopt },
        { rankcrit::RankingCriterion(-1), std::nullopt }, { rankcrit::TeamName, std::nullopt } };
    for (const auto& c : cases)
        EXPECT_EQ(rankOrder::critColumn(c.crit), c.column) << int(c.crit);

    // Each criterion with a column has a column of its own.
    std::set<rcol::RankColumn> columns;
    // insert reports false for a column that is already in the set, so two criteria sharing a
    // column fail here with the code of the second.
    for (int c = 0; c < CRITERION_COUNT; ++c)
        if (const std::optional<rcol::RankColumn> col = rankOrder::critColumn(rankcrit::RankingCriterion(c))) {
            EXPECT_LT(int(*col), RANK_COLUMN_COUNT);
            EXPECT_TRUE(columns.insert(*col).second) << c;
        }
    // Four criteria of the table have no column: MinorWhite, MinorBlack, ProgressiveCut and
    // PreviousScore. A new criterion without a column changes this number.
    EXPECT_EQ(columns.size(), size_t(CRITERION_COUNT - 4));

    // Only criteria with a column are counted. Score and None have one, MinorWhite and
    // ProgressiveCut do not, which makes 2.
    EXPECT_EQ(
        orderOf({ rankcrit::Score, rankcrit::MinorWhite, rankcrit::ProgressiveCut, rankcrit::None }).showAbleCrits(),
        2);
    EXPECT_EQ(rankOrder(0).showAbleCrits(), 4);
}

TEST_F(RankOrderTest, WhatAnOrderDependsOn)
{
    // One matching criterion anywhere in the order is enough: in the last case Score does not
    // depend on the rating, but ActualRating behind it does. The start, initial and alternative
    // ratings do not count as a rating dependence.
    const struct
    {
        std::vector<rankcrit::RankingCriterion> crits;
        bool repetitive, rating, fixed, bhlz;
    } cases[] = {
        { { rankcrit::Score, rankcrit::MinorBalance, rankcrit::BareScore }, false, false, false, false },
        { { rankcrit::DirectEncounter }, true, false, false, false },
        { { rankcrit::DirectEncounterPlus }, true, false, false, false },
        { { rankcrit::AltScore, rankcrit::Buchholz }, false, false, true, true },
        { { rankcrit::ActualRating }, false, true, false, false },
        { { rankcrit::Tpr, rankcrit::TprMinusRating }, false, true, false, false },
        { { rankcrit::StartRating, rankcrit::InitialRating, rankcrit::AlternativeRating }, false, false, false, false },
        { { rankcrit::Points }, false, false, true, false },
        { { rankcrit::Wins, rankcrit::ColorBalance }, false, false, true, false },
        { { rankcrit::MinorBlack, rankcrit::ExtGames }, false, false, false, false },
        { { rankcrit::BuchholzSum }, false, false, false, true },
        { { rankcrit::ProgressiveScore, rankcrit::ProgressiveCut, rankcrit::PreviousScore }, false, false, false,
            false },
        { { rankcrit::Koya }, false, false, false, true },
        { { rankcrit::Score, rankcrit::ActualRating, rankcrit::Buchholz, rankcrit::SonnebornBerger }, false, true,
            false, true },
    };
    for (const auto& c : cases) {
        const rankOrder o = orderOf(c.crits);
        // The message gives only the code of the first criterion, which is enough to find the case
        // because no two cases start with the same one, apart from those with Score.
        EXPECT_EQ(o.useRepetitiveCrit(), c.repetitive) << int(c.crits[0]);
        EXPECT_EQ(o.dependsOnRating(), c.rating) << int(c.crits[0]);
        EXPECT_EQ(o.dependsOnFixedValues(), c.fixed) << int(c.crits[0]);
        EXPECT_EQ(o.dependsOnBhlz(), c.bhlz) << int(c.crits[0]);
    }
}

TEST_F(RankOrderTest, FideOrders)
{
    // The accepted orders start with Score or BareScore, not reversed, and have sgcrits at exactly
    // 1. A flag further on does no harm, as "01" shows, while "10" turns the score around and is
    // refused. An order without criteria is refused as well.
    const struct
    {
        std::vector<rankcrit::RankingCriterion> crits;
        std::string revs;
        int sgcrits;
        bool fide;
    } cases[] = {
        { { rankcrit::Score, rankcrit::ActualRating, rankcrit::Buchholz, rankcrit::SonnebornBerger }, "0000", 1, true },
        { { rankcrit::BareScore, rankcrit::ActualRating }, "01", 1, true },
        { { rankcrit::Score, rankcrit::ActualRating }, "00", 2, false },
        { { rankcrit::Score, rankcrit::ActualRating }, "00", 0, false },
        { { rankcrit::Score, rankcrit::ActualRating }, "10", 1, false },
        { { rankcrit::ActualRating, rankcrit::Score }, "00", 1, false },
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
    // The default order has positions 0 to 3, so 4 and -1 are outside. A true result does not mean
    // a mark: swapping 1 with 1 succeeds but alters nothing. clearOrder does empty the order, yet
    // counts as building it and leaves the mark alone.
    const struct
    {
        const char* what;
        std::function<void(rankOrder&)> edit;
        bool marks;
    } cases[] = {
        { "add", [](rankOrder& o) { o.addCrit(rankcrit::SubminorBalance); }, true },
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
        // Each case needs a fresh competition, as a mark left by an earlier edit would hide what
        // this one does.
        Competition comp;
        rankOrder& o = *comp.rankOrders[size_t(comp.addRankOrder())];
        // Adding the order must not mark the competition by itself, otherwise the cases that
        // expect a mark would pass without the edit doing anything.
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
        // The inner block ends the life of this competition before the file is read, so the orders
        // checked below can only come from the file.
        Competition written;
        written.addRankOrder();
        ASSERT_TRUE(written.writecomp(path("orders.ovd"), SaveMode::Normal));
    }
    Competition comp;
    ASSERT_TRUE(comp.readcomp(path("orders.ovd"), SaveMode::Normal));
    // Position 1 is used below, so the test stops here if the second order did not arrive.
    ASSERT_EQ(comp.nrRankOrders(), 2);
    ASSERT_FALSE(comp.changed());
    // The order reaches its competition through its own link. If that still led to the one the
    // file was read into, comp would stay unmarked and the user's edit would go unnoticed.
    comp.rankOrders[1]->remCrit(0);
    EXPECT_TRUE(comp.changed());
}

TEST_F(RankOrderFile, AnOrderTravelsThroughItsElement)
{
    // None in the middle must keep its place, and the flags differ along the order, so a shift or
    // a lost entry shows. DirectEncounter and Title are the reversed ones.
    rankOrder a = orderOf(
        { rankcrit::DirectEncounter, rankcrit::Score, rankcrit::None, rankcrit::Title, rankcrit::ActualRating },
        "10010");
    a.orderid = 4;
    a.name = "Final <A|B> \"x\"";
    a.sgcrits = 7; // not clamped to the criteria
    a.repeatCrits = true;
    const std::string raw = write([&](XmlWriter& w) { a.writeOrder(w); });
    // The criteria are written one by one as codes, 5, 1, 0, 34 and 12, and the flags after them
    // as one string. The backslash before <, |, > and the quote keeps the name from being taken
    // for markup.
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
    // The codes run from 0, so None is among them and has to come back as an entry too.
    for (int c = 0; c < CRITERION_COUNT; ++c)
        all.addCrit(rankcrit::RankingCriterion(c));
    write([&](XmlWriter& w) { all.writeOrder(w); });
    rankOrder back(0);
    back.readOrder(*reader());
    EXPECT_EQ(back.crits, all.crits);
}

TEST_F(RankOrderFile, FlagsStayOnePerCriterionWhateverTheFileHolds)
{
    // Missing flags are filled with 0, so "1" for three criteria gives "100", and surplus ones are
    // cut, so "0111" for two gives "01". An unreadable flag counts as 0. RevCrits may come before
    // the criteria, so the flags can only be fitted once the whole element is known. A criterion
    // that occurs twice is kept twice.
    const struct
    {
        const char* content;
        std::vector<rankcrit::RankingCriterion> crits;
        std::string revs;
    } cases[] = {
        { "<RankCrit>1</RankCrit><RankCrit>12</RankCrit><RevCrits>01</RevCrits>",
            { rankcrit::Score, rankcrit::ActualRating }, "01" },
        { "<RankCrit>1</RankCrit><RankCrit>12</RankCrit><RankCrit>2</RankCrit><RevCrits>1</RevCrits>",
            { rankcrit::Score, rankcrit::ActualRating, rankcrit::MinorBalance }, "100" },
        { "<RankCrit>1</RankCrit><RankCrit>12</RankCrit><RevCrits>0111</RevCrits>",
            { rankcrit::Score, rankcrit::ActualRating }, "01" },
        { "<RankCrit>1</RankCrit><RevCrits>x</RevCrits>", { rankcrit::Score }, "0" },
        { "<RevCrits>01</RevCrits><RankCrit>1</RankCrit><RankCrit>12</RankCrit>",
            { rankcrit::Score, rankcrit::ActualRating }, "01" },
        { "<RevCrits>11</RevCrits>", {}, "" },
        { "<RankCrit>1</RankCrit><RankCrit>1</RankCrit>", { rankcrit::Score, rankcrit::Score }, "00" },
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
    // Tag names match in any case, and the unknown Note is skipped with its child, so that reading
    // ends at Next. The codes 62 and -1 lie just outside the table and still take a place in the
    // order, which keeps the later criteria where they were.
    writeContent("<RankOrder><ID>9</ID><Note><X>1</X></Note><RankCrit>62</RankCrit><RankCrit>-1</RankCrit>"
                 "<rankcrit>2</rankcrit><NRSGCRITS>0</NRSGCRITS></RankOrder><Next/>");
    auto r = reader();
    rankOrder o(3);
    o.readOrder(*r);
    EXPECT_EQ(o.name, "Order 4"); // no Name: the caller's
    EXPECT_EQ(o.orderid, 3);
    expectOrder(o, { rankcrit::None, rankcrit::None, rankcrit::MinorBalance },
        "000"); // codes outside the table give the empty criterion
    // A zero from the file is kept and not raised to the default of 1.
    EXPECT_EQ(o.sgcrits, 0);
    EXPECT_TRUE(r->isval("Next"));
    EXPECT_EQ(dialog.lastMessage, "");
    const std::string log = logText();
    // Both the unusable code and the unknown tag are named in the log, while the dialog stays
    // empty: the user is not bothered with them.
    EXPECT_NE(log.find("RankCrit"), std::string::npos) << log;
    EXPECT_NE(log.find("Note"), std::string::npos) << log;

    // The error is reported, but what was read before it stays. The criterion gets its flag even
    // though neither RevCrits nor the end tag was reached, so the order remains consistent.
    writeBytes(file(), "<Root><RankOrder><Name>Half</Name><RankCrit>1</RankCrit>"); // the file ends
    rankOrder h(0);
    h.readOrder(*reader());
    EXPECT_EQ(dialog.lastMessage, "XML error");
    EXPECT_EQ(h.name, "Half");
    expectOrder(h, { rankcrit::Score }, "0");
}

} // namespace
