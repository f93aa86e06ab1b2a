// The rank orders, rank layouts and player layouts of a competition in its
// option data: written together, read by the option reader's hook.

#include "competition/optionelements.h"
#include "foundation/settings.h"
#include "tests/competition/elementfile.h"

#include <string>
#include <vector>

namespace {

struct CompetitionLayouts : ElementFileTest
{
    // The options and layouts of comp as the competition file writes them
    // inside Comp; returns the file's text.
    std::string writeComp(Competition& comp)
    {
        {
            XmlWriter x(file(), 2, "", true);
            x.writetagstart("Comp");
            writeOptions(comp, x, comp.optionContext(SaveMode::Normal));
            comp.writeLayouts(x);
            x.writetagend();
            x.finish();
        }
        return readBytes(file());
    }
    // Reads the children of Comp through the option reader as the
    // competition file does (its lists emptied first, unless a settings
    // import); returns the names nobody took.
    std::vector<std::string> readComp(Competition& comp, SaveMode mode)
    {
        comp.rankseen = false;
        comp.deleteCompData(mode);
        return readChildren(comp, mode);
    }
    std::vector<std::string> readChildren(Competition& comp, SaveMode mode)
    {
        std::vector<std::string> refused;
        OptionContext c = comp.optionContext(mode);
        XmlReader x(file(), "");
        x.scan();
        while (x.scansym == XML_START)
            if (!readOption(comp, x, c)) {
                refused.push_back(x.scanval);
                x.skipUntil(x.scanval, true);
            }
        return refused;
    }
};

void expectSameOrder(const rankOrder& a, const rankOrder& b)
{
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.crits, b.crits);
    EXPECT_EQ(a.revs, b.revs);
    EXPECT_EQ(a.sgcrits, b.sgcrits);
    EXPECT_EQ(a.repeatCrits, b.repeatCrits);
}

void expectSameLayout(const rankLayout& a, const rankLayout& b)
{
    EXPECT_EQ(a.rankid, b.rankid);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.fields, b.fields);
    EXPECT_EQ(a.wthRanking, b.wthRanking);
    EXPECT_EQ(a.rankorder, b.rankorder);
    EXPECT_EQ(a.range, b.range);
    EXPECT_EQ(a.minimumGames, b.minimumGames);
    EXPECT_EQ(a.minimumGamesType, b.minimumGamesType);
    EXPECT_EQ(a.includeStats, b.includeStats);
    EXPECT_EQ(a.useOnWebsite, b.useOnWebsite);
}

// A competition with two orders, three layouts and its own player layouts.
void fill(Competition& a)
{
    a.addRankOrder();
    rankOrder& o = *a.rankOrders[1];
    o.name = "Blitz";
    o.remCrit(1);
    o.addCrit(rankcrit::DirectEncounter);
    o.reverse(2);
    o.sgcrits = 2;
    o.repeatCrits = true;
    a.addRankLayout();
    a.addRankLayout();
    rankLayout& l = *a.rankLayouts[2];
    l.name = "Seniors";
    l.rankorder = 1;
    l.wthRanking = "10,20";
    l.remField(3);
    l.addField(rcol::Results);
    l.range = 8;
    l.minimumGamesType = 1;
    l.minimumGames = 60;
    l.includeStats = true;
    l.useOnWebsite = false;
    a.plLayout.addField(15);
    a.plLayout.swap(0, 1);
    a.plLayout.resultBetweenPlayers = true;
    a.plListLayout.remField(2);
    a.plListLayout.addField(13);
    a.mainorder = 1;
    a.pairingorder = 0;
    a.mainOrderEqPairingOrder = false;
}

TEST_F(CompetitionLayouts, ANewCompetitionHasTheDefaultPlayerLayouts)
{
    const Competition comp;
    EXPECT_EQ(comp.plLayout.fields, std::vector<int> { 0 });
    EXPECT_FALSE(comp.plLayout.useCompression);
    EXPECT_FALSE(comp.plLayout.resultBetweenPlayers);
    EXPECT_EQ(comp.plListLayout.fields, (std::vector<int> { 0, 1, 2, 3, 8, 4, 14, 20 }));
}

TEST_F(CompetitionLayouts, LayoutsTravelWithTheOptions)
{
    settings.saveColumnWidths = true;
    Competition a;
    fill(a);
    const std::string raw = writeComp(a);
    // In file order: the orders, the layouts, the card, the list.
    const size_t order = raw.find("<RankOrder>\r\n"), layout = raw.find("<RankLayout>"),
                 card = raw.find("<PlayerLayout>"), list = raw.find("<PlayerListLayout>");
    ASSERT_NE(list, std::string::npos);
    EXPECT_LT(order, layout);
    EXPECT_LT(raw.rfind("<RankOrder>\r\n"), layout); // not the layouts' child RankOrder
    EXPECT_LT(raw.rfind("<RankLayout>"), card);
    EXPECT_LT(card, list);
    EXPECT_LT(raw.find("<MainOrder>"), order); // the options come first

    Competition b;
    EXPECT_TRUE(readComp(b, SaveMode::Normal).empty());
    ASSERT_EQ(b.nrRankOrders(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(b.rankOrders[size_t(i)]->orderid, i);
        expectSameOrder(*b.rankOrders[size_t(i)], *a.rankOrders[size_t(i)]);
    }
    ASSERT_EQ(b.nrRankLayouts(), 3);
    for (int i = 0; i < 3; ++i)
        expectSameLayout(*b.rankLayouts[size_t(i)], *a.rankLayouts[size_t(i)]);
    EXPECT_EQ(b.plLayout.fields, a.plLayout.fields);
    EXPECT_TRUE(b.plLayout.resultBetweenPlayers);
    EXPECT_FALSE(b.plLayout.useCompression);
    EXPECT_EQ(b.plListLayout.fields, a.plListLayout.fields);
    EXPECT_EQ(b.mainorder, 1);
    EXPECT_FALSE(b.mainOrderEqPairingOrder);
    EXPECT_TRUE(b.rankseen);
    EXPECT_EQ(dialog.lastMessage, "");

    settings.saveColumnWidths = false;
    EXPECT_EQ(writeComp(a).find("WthRanking"), std::string::npos);
    Competition c;
    readComp(c, SaveMode::Normal);
    ASSERT_EQ(c.nrRankLayouts(), 3);
    EXPECT_EQ(c.rankLayouts[2]->wthRanking, "");
}

TEST_F(CompetitionLayouts, ASettingsImportReplacesOrdersAndLayoutsOnlyWhenTheFileHasThem)
{
    settings.saveColumnWidths = true;
    Competition a;
    fill(a);
    writeComp(a);

    Competition b;
    for (int i = 0; i < 3; ++i) {
        b.addRankOrder();
        b.addRankLayout();
    }
    b.mainorder = 3;
    b.plLayout.addField(7);
    EXPECT_TRUE(readComp(b, SaveMode::SettingsImport).empty());
    ASSERT_EQ(b.nrRankOrders(), 2);
    expectSameOrder(*b.rankOrders[1], *a.rankOrders[1]);
    ASSERT_EQ(b.nrRankLayouts(), 3);
    expectSameLayout(*b.rankLayouts[2], *a.rankLayouts[2]);
    EXPECT_EQ(b.plLayout.fields, a.plLayout.fields); // read into the one there is
    // The order options of the file refer to the file's orders and stay.
    EXPECT_EQ(b.mainorder, 1);
    EXPECT_EQ(b.pairingorder, 0);
    EXPECT_FALSE(b.mainOrderEqPairingOrder);

    // A file without orders and layouts leaves them.
    writeContent("<MainOrder>0</MainOrder><PlayerListLayout><PlayerListLayoutItem>1</PlayerListLayoutItem>"
                 "</PlayerListLayout>");
    Competition c;
    c.addRankOrder();
    c.addRankLayout();
    EXPECT_TRUE(readComp(c, SaveMode::SettingsImport).empty());
    EXPECT_EQ(c.nrRankOrders(), 2);
    EXPECT_EQ(c.nrRankLayouts(), 2);
    EXPECT_EQ(c.plListLayout.fields, std::vector<int> { 1 });

    // Only the first one drops what there was: a layout alone replaces both lists.
    writeContent("<RankLayout><Name>L1</Name></RankLayout><RankLayout><Name>L2</Name></RankLayout>");
    readComp(c, SaveMode::SettingsImport);
    EXPECT_EQ(c.nrRankOrders(), 0);
    ASSERT_EQ(c.nrRankLayouts(), 2);
    EXPECT_EQ(c.rankLayouts[0]->name, "L1");
    EXPECT_EQ(c.rankLayouts[1]->name, "L2");
    EXPECT_EQ(c.rankLayouts[1]->rankid, 1);
}

TEST_F(CompetitionLayouts, WithRankseenSetOrdersAndLayoutsAreAdded)
{
    // The default sets set rankseen before they read their values.
    writeContent("<RankOrder><ID>0</ID><Name>Extra</Name><RankCrit>9</RankCrit></RankOrder>"
                 "<RankLayout><ID>0</ID><RankItem>1</RankItem></RankLayout>");
    for (SaveMode mode : { SaveMode::Normal, SaveMode::SettingsImport }) {
        Competition comp;
        comp.rankseen = true;
        EXPECT_TRUE(readChildren(comp, mode).empty());
        ASSERT_EQ(comp.nrRankOrders(), 2);
        EXPECT_EQ(comp.rankOrders[0]->name, "Order 1");
        EXPECT_EQ(comp.rankOrders[1]->name, "Extra");
        EXPECT_EQ(comp.rankOrders[1]->orderid, 1);
        EXPECT_EQ(comp.rankOrders[1]->crits, std::vector<rankcrit::RankingCriterion> { rankcrit::MinorWhite });
        ASSERT_EQ(comp.nrRankLayouts(), 2);
        EXPECT_EQ(comp.rankLayouts[1]->name, "Lay-out 2");
        EXPECT_EQ(comp.rankLayouts[1]->fields, std::vector<rcol::RankColumn> { rcol::Name });
    }
}

TEST_F(CompetitionLayouts, OtherElementsAreLeftToTheCaller)
{
    writeContent("<RankingScores><WinSc>3</WinSc></RankingScores><Period/>");
    Competition comp;
    auto r = reader();
    EXPECT_FALSE(comp.readLayoutElement(*r, SaveMode::Normal));
    EXPECT_TRUE(r->isval("RankingScores"));
    EXPECT_FALSE(comp.rankseen);
    EXPECT_EQ(comp.nrRankOrders(), 1);
    EXPECT_EQ(comp.nrRankLayouts(), 1);
}

} // namespace
