/*
 * Builds competitions and checks their starting values, the text tables they fill, the setters,
 * the resets and the reading and writing of option elements. Constructing a Competition also
 * writes into the shared TXT_ tables, so a test that looks for unchanged entries copies the tables
 * first, and settings such as the data directory have to be set before the object is made. The
 * option tests send a competition's fields through an XML file with writeOptions and readOptions,
 * where an OptionContext carries what belongs to one pass.
 */
#include "competition/optionelements.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/optionsprobe.h"

#include <algorithm>
#include <functional>

namespace {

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
    // Going through the element table means that a newly added option is compared without a change
    // here; rows without a field behind them have nothing to compare.
    for (const OptionElement& e : optionElements()) {
        if (!hasField(e) || std::find(fromOutside.begin(), fromOutside.end(), e.field) != fromOutside.end())
            continue;
        ++compared;
        EXPECT_TRUE(sameField(comp, fresh, e))
            << e.name << ": " << fieldText(comp, e) << " instead of " << fieldText(fresh, e);
    }
    // Guards the loop itself: if hasField turned down every row, no comparison would run and the
    // loop would pass without checking anything.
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
    EXPECT_EQ(comp.rankOrders[0]->crits,
        (std::vector<rankcrit::RankingCriterion> {
            rankcrit::Score, rankcrit::ActualRating, rankcrit::Buchholz, rankcrit::SonnebornBerger }));
    EXPECT_EQ(comp.rankLayouts[0]->name, "Lay-out 1");
    EXPECT_EQ(comp.rankLayouts[0]->nrfields, 14);

    ASSERT_EQ(comp.nrtitles(), 9);
    const std::vector<std::pair<std::string, int>> titles = { { "", 10 }, { "WCM", 20 }, { "WFM", 30 }, { "CM", 40 },
        { "WIM", 50 }, { "FM", 60 }, { "WGM", 70 }, { "IM", 80 }, { "GM", 90 } };
    // A title's index is its place in the list, and its value is ten times the place counted from
    // one: FM at index 5 has 60. Index 0 is the title without a name, worth 10.
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(comp.titles[size_t(i)]->index, i);
        EXPECT_EQ(comp.titleName(i), titles[size_t(i)].first);
        EXPECT_EQ(comp.titleValue(i), titles[size_t(i)].second);
    }
}

TEST_F(CompetitionTest, NewCompetitionState)
{
    // The directory must be set before the competition is made, because the file name is put
    // together during construction; comp is const and gets no later call that could set it.
    settings.OvdDataDirectory = path("comps");
    const Competition comp;
    EXPECT_EQ(comp.filename, path("comps") + "/NewComp.ovd");
    EXPECT_EQ(comp.filetype, "Competition file");
    EXPECT_FALSE(comp.nameKnown);
    EXPECT_FALSE(comp.changed());
    // -1 stands for no selected group, although Group 1 exists at index 0.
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
    // The tables are copied before the competition is made, since its constructor rewrites them;
    // copies taken afterwards would only be compared with themselves.
    const std::vector<std::string> res = TXT_RES, choice = TXT_RESCHOICE, board = TXT_BOARDSCORE;
    const std::vector<std::string> abs = TXT_ABS;
    const Competition comp(outsideDefaults());
    // Label k of the five goes to entry 9 + k of TXT_ABS and 5 + k of TXT_AVAIL, so "Other", the
    // fifth, is found at 14 and at 10.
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
    // The range is not checked, so first + n must not exceed the table's size. The result is a
    // copy and keeps its texts when the table is rebuilt later.
    return { table.begin() + long(first), table.begin() + long(first + n) };
}

TEST_F(CompetitionTest, ResultTextsFollowTheRepresentations)
{
    Competition comp;
    // Copied after the constructor has run, so that differences found below come from
    // updateRepresentations alone.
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
    // A game text joins two symbols with a dash, and a forfeit carries its sign once, at the end:
    // x, z and ! give "x-z!".
    EXPECT_EQ(entries(TXT_RES, 1, 14),
        (std::vector<std::string> { "a-c", "b-b", "c-a", "b-b +/-", "b-b -/+", "c-c", "b-c", "c-b", "x-z!", "y-y!",
            "z-x!", "z-z!", "y-z!", "z-y!" }));
    // The choice list lacks the two texts "b-b +/-" and "b-b -/+", so from there on its indices
    // are two lower: "c-c" is entry 6 of TXT_RES but entry 4 here.
    EXPECT_EQ(entries(TXT_RESCHOICE, 1, 12),
        (std::vector<std::string> {
            "a-c", "b-b", "c-a", "c-c", "b-c", "c-b", "x-z!", "y-y!", "z-x!", "z-z!", "y-z!", "z-y!" }));
    EXPECT_EQ(SYM_RESULT[0], "a"); // win, loss, draw
    EXPECT_EQ(SYM_RESULT[1], "c");
    EXPECT_EQ(SYM_RESULT[2], "b");
    EXPECT_EQ(SYM_RESULT[4], "+"); // the others stay

    // Entries that are not results stay.
    EXPECT_EQ(entries(TXT_ABS, 0, 17), entries(abs, 0, 17));
    // 17 + 8 = 25 is the first entry behind the rewritten ones. The starts below follow in the
    // same way: 1 + 14 = 15, 1 + 12 = 13 and 1 + 6 = 7.
    EXPECT_EQ(entries(TXT_ABS, 25, 5), entries(abs, 25, 5));
    EXPECT_EQ(entries(TXT_RES, 15, 3), entries(res, 15, 3));
    EXPECT_EQ(TXT_RES[0], res[0]);
    EXPECT_EQ(TXT_RESCHOICE[13], choice[13]);
    EXPECT_EQ(TXT_BOARDSCORE[7], board[7]);
}

TEST_F(CompetitionTest, CrossTableSymbolsChangeOnlyForSymbolsOfOneCharacter)
{
    Competition comp;
    // Three characters do not fit a cross-table symbol, so the game text takes "1.0" while the
    // symbol remains "1".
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
        // What changed() must return after set has run on a new competition, which starts
        // unchanged.
        bool changes;
    };
    // The rows rely on the starting values maxcoldif 2, BoardDrawScore 0.5 and endDate 17 May
    // 2024. Text that is no number of the wanted kind leaves the field and the changed flag alone,
    // a comma counts as a decimal point, and a difference in letter case alone is a change.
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
        { "index", [](Competition& c) { c.updateIndex(c.pairingsyst, SYSTEM_MANUAL); },
            [](const Competition& c) { return c.pairingsyst == SYSTEM_MANUAL; }, true },
        { "date", [](Competition& c) { c.updateDate(c.endDate, encodeDate(2024, 5, 20)); },
            [](const Competition& c) { return c.endDate == encodeDate(2024, 5, 20); }, true },
        { "date the same", [](Competition& c) { c.updateDate(c.endDate, encodeDate(2024, 5, 17)); },
            [](const Competition& c) { return c.endDate == encodeDate(2024, 5, 17); }, false },
    };
    for (const Case& k : cases) {
        // Each row gets its own competition: a value or changed flag left by the row before would
        // upset the rows that expect no change.
        Competition c;
        k.set(c);
        EXPECT_TRUE(k.holds(c)) << k.what;
        EXPECT_EQ(c.changed(), k.changes) << k.what;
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
    // A settings import merges into the open competition, so in this mode the call must not clear
    // the records that are already there.
    comp.deleteCompData(SaveMode::SettingsImport);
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
    // The seven lists filled here start empty, so each gets an entry first; otherwise their zeros
    // below would hold without any deletion.
    comp.addExtOpponent();
    comp.addGameType();
    comp.addKFact();
    comp.setSimpleAcceleration();
    comp.addTeamProhibited();
    comp.addCategoryProhibited();
    comp.addCountryProhibited();
    comp.actGroup = 0;
    const int64_t ids = comp.GameIDCount;
    comp.deleteCompData(SaveMode::Normal);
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
    // With orders 0 to 2 present, the layouts and both order options point at 1 or 2, indices that
    // no longer exist once the list is emptied.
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
    // Set to false above, the flag has to come back as true, in line with the two indices that are
    // now equal.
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
    // With true, findTitle adds a title it cannot find; with false it only searches and returns
    // -1. The added one is the tenth, so nine titles afterwards show that the list was reset.
    comp.findTitle("AGM", true);
    comp.pairingsyst = SYSTEM_ROBIN;
    comp.resetTRFImport();
    EXPECT_EQ(comp.nrgroups(), 0);
    EXPECT_EQ(comp.nrAccelerations(), 0);
    EXPECT_EQ(comp.nrCategoryProhibiteds(), 0);
    EXPECT_EQ(comp.nrtitles(), 9);
    EXPECT_EQ(comp.findTitle("AGM", false), -1);
    EXPECT_EQ(comp.nrperiods(), 2);
    EXPECT_EQ(comp.nrKFacts(), 1);
    EXPECT_EQ(comp.pairingsyst, SYSTEM_ROBIN);
}

// ---------------------------------------------------------------- option elements

// Reads the option elements of a Comp element in fn into comp, as the
// competition file does; returns the names that were no option.
std::vector<std::string> readOptions(Competition& comp, const std::string& fn, SaveMode mode)
{
    std::vector<std::string> refused;
    // One context serves the whole pass: it is built from the competition before the first
    // element, and readOption gets the same object for every element.
    OptionContext c = comp.optionContext(mode);
    XmlReader x(fn, "");
    x.scan();
    // The loop ends at the first symbol that is not a start tag, so whoever handles an element
    // must leave the reader on the symbol after it.
    while (x.scansym == XML_START) {
        if (!readOption(comp, x, c)) {
            // The name is stored before skipping moves the reader on. skipUntil has to pass the
            // whole refused element, nested ones included, or the loop would meet it or its
            // children as options.
            refused.push_back(x.scanval);
            x.skipUntil(x.scanval, true);
        }
    }
    // The input date format is held in the context during the pass and handed to the competition
    // only after the last element.
    comp.InputDateFormat = c.inputDateFormat;
    return refused;
}

TEST_F(CompetitionTest, OptionsMemoAndChecksTravelFromOneCompetitionToAnother)
{
    Competition a;
    a.name = "Spring Open";
    a.pairingsyst = SYSTEM_AMALFI;
    a.Compmemo.addLine("Round 3 starts late");
    a.warnChecks.checks = { 0, 2, 0, 1, 0 };
    const std::string fn = path("options.xml");
    {
        // The inner block destroys the writer before readOptions opens the same file.
        XmlWriter x(fn, 2, "", true);
        x.writetagstart("Comp");
        const OptionContext c = a.optionContext(SaveMode::Normal);
        writeOptions(a, x, c);
        x.writetagend();
        x.finish();
    }

    Competition b;
    EXPECT_TRUE(readOptions(b, fn, SaveMode::Normal).empty());
    EXPECT_EQ(b.name, "Spring Open");
    EXPECT_EQ(b.pairingsyst, SYSTEM_AMALFI);
    EXPECT_EQ(b.Compmemo.Lines, a.Compmemo.Lines);
    EXPECT_EQ(b.warnChecks.checks, a.warnChecks.checks);
    EXPECT_EQ(b.InputDateFormat, a.saveDateFormat());
}

TEST_F(CompetitionTest, CommandsOfDefaultSetsActOnTheCompetition)
{
    const std::string fn = path("defaults.xml");
    // CopyScores stands after WinSc, so the win score of 2 has been read when the copy to
    // valueScores is asked for.
    writeBytes(fn,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Comp><UseAcceleration>1</UseAcceleration>"
        "<AccelerationRounds>4</AccelerationRounds><ClearRankOrders>1</ClearRankOrders>"
        "<ClearRankLayouts>1</ClearRankLayouts><INCLUDECATBELOW>1</INCLUDECATBELOW><WinSc>2</WinSc>"
        "<CopyScores>1</CopyScores></Comp>\r\n");
    Competition comp;
    comp.mainorder = 0;
    EXPECT_TRUE(readOptions(comp, fn, SaveMode::SettingsImport).empty());
    ASSERT_EQ(comp.nrAccelerations(), 1); // the simple preset
    // Rounds count from zero here: four accelerated rounds are 0 to 3.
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
    readOptions(other, fn, SaveMode::SettingsImport);
    EXPECT_EQ(other.nrAccelerations(), 2);
    // AccelerationRounds still reaches the first rule, 4 rounds giving last round 3, while the
    // second is left at -1.
    EXPECT_EQ(other.accelerations[0]->lastRound, 3);
    EXPECT_EQ(other.accelerations[1]->lastRound, -1);
}

} // namespace
