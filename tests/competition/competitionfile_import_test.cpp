// Reading beyond the plain round trip: the settings import of another file,
// the older element names and commands, the values older files imply, and
// the don't-warn-again checks after a read.

#include "competition/competition.h"
#include "foundation/dialogform.h"
#include "foundation/enumtables.h"
#include "tests/competition/competitionfilefixture.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using CompetitionImport = CompFileTest;

// A competition file written by hand: the header of a data version (an
// older one by default) and the given content of Comp.
std::string oldFile(const std::string& comp, const std::string& version = "5.0.0")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<OvrandoCmp><Contents><App>OVRANDO</App>"
           "<AppVsn>12.0</AppVsn><Version>"
        + version + "</Version><FileType>Competition file</FileType></Contents><Comp>" + comp
        + "</Comp></OvrandoCmp>\r\n";
}

std::vector<std::string> periodNames(const Competition& c)
{
    std::vector<std::string> names;
    for (const auto& p : c.periods)
        names.push_back(p->name);
    return names;
}

// The settings of another file are merged into the open competition: its
// options and master data, without a second record of one name (letter case
// aside) or a second equal pair, its K-factor and acceleration rules and its
// rank orders in place of the competition's, and nothing of its event name,
// game ids, selection, groups or external opponents.
TEST_F(CompetitionImport, SettingsImportMergesMasterData)
{
    Competition source;
    fill(source);
    source.name = "Source";
    source.periods[0]->name = "AUTUMN";
    source.periods[1]->name = "Summer";
    source.site = "Gent";
    source.GameIDCount = 9999;
    source.fideMode = true;
    source.kfacts.push_back(std::make_unique<KFact>(1, 15));
    TeamProhibited& tp = *source.teamProhibiteds[size_t(source.addTeamProhibited())];
    tp.team1 = 1;
    tp.team2 = 2;
    source.teamProhibiteds[0]->team1 = 1; // the same pair as the target's, the other way round
    source.teamProhibiteds[0]->team2 = 0;
    source.countryProhibiteds[0]->country1 = "be"; // the target's pair reversed
    source.countryProhibiteds[0]->country2 = "nl";
    source.Compmemo.clear();
    source.Compmemo.addLine("imported note");
    const std::string fn = path("source.ovd");
    ASSERT_TRUE(source.writecomp(fn, SaveMode::Normal));

    Competition target;
    fill(target);
    target.name = "Target";
    target.periods[1]->name = "Winter";
    target.fideMode = false;
    target.accelerations.push_back(std::make_unique<Acceleration>(1));
    target.markSaved();
    const int64_t ids = target.GameIDCount;
    const int players = target.groups[0]->nrplayers();

    ASSERT_TRUE(target.readcomp(fn, SaveMode::SettingsImport));
    EXPECT_TRUE(target.changed());
    EXPECT_EQ(target.name, "Target");
    EXPECT_EQ(target.site, "Gent");
    EXPECT_EQ(target.GameIDCount, ids);
    EXPECT_FALSE(target.fideMode); // an import switches it off, never on
    EXPECT_EQ(periodNames(target), (std::vector<std::string> { "Autumn", "Winter", "Summer" }));
    EXPECT_EQ(target.nrcategories(), 2); // the same names
    EXPECT_EQ(target.nrtitles(), 9);
    EXPECT_EQ(target.nrteams(), 2);
    ASSERT_EQ(target.nrKFacts(), 2);
    EXPECT_EQ(target.kfacts[1]->kfactor, 15);
    EXPECT_EQ(target.nrAccelerations(), 1);
    ASSERT_EQ(target.nrTeamProhibiteds(), 2);
    EXPECT_EQ(target.teamProhibiteds[1]->team1, 1);
    EXPECT_EQ(target.teamProhibiteds[1]->team2, 2);
    EXPECT_EQ(target.nrCountryProhibiteds(), 1);
    EXPECT_EQ(target.nrgroups(), 2);
    EXPECT_EQ(target.groups[0]->nrplayers(), players);
    EXPECT_EQ(target.nrextopponents(), 1);
    EXPECT_EQ(target.actGroup, 1);
    EXPECT_EQ(target.Compmemo.Lines, std::vector<std::string> { "imported note" });
    EXPECT_EQ(target.nrRankOrders(), 2);

    Competition on;
    on.fideMode = true;
    source.fideMode = false;
    ASSERT_TRUE(source.writecomp(fn, SaveMode::Normal));
    ASSERT_TRUE(on.readcomp(fn, SaveMode::SettingsImport));
    EXPECT_FALSE(on.fideMode);
}

// The file's rank orders and layouts replace the competition's only when
// the file has some.
TEST_F(CompetitionImport, RankOrdersReplacedOnlyByAFileThatHasThem)
{
    Competition source;
    source.rankOrders[0]->name = "Imported order";
    source.rankLayouts[0]->name = "Imported layout";
    const std::string with = path("with.ovd");
    ASSERT_TRUE(source.writecomp(with, SaveMode::Normal));
    std::string xml = readBytes(with);
    xml = std::regex_replace(xml, std::regex("<RankOrder>[\\s\\S]*?</RankOrder>"), "");
    xml = std::regex_replace(xml, std::regex("<RankLayout>[\\s\\S]*?</RankLayout>"), "");
    const std::string without = path("without.ovd");
    writeBytes(without, xml);

    Competition target;
    target.rankOrders[0]->name = "Own order";
    target.rankOrders[size_t(target.addRankOrder())]->name = "Own second";
    target.rankLayouts[0]->name = "Own layout";
    ASSERT_TRUE(target.readcomp(without, SaveMode::SettingsImport));
    ASSERT_EQ(target.nrRankOrders(), 2);
    EXPECT_EQ(target.rankOrders[0]->name, "Own order");
    EXPECT_EQ(target.rankLayouts[0]->name, "Own layout");
    ASSERT_TRUE(target.readcomp(with, SaveMode::SettingsImport));
    ASSERT_EQ(target.nrRankOrders(), 1);
    EXPECT_EQ(target.rankOrders[0]->name, "Imported order");
    ASSERT_EQ(target.nrRankLayouts(), 1);
    EXPECT_EQ(target.rankLayouts[0]->name, "Imported layout");
}

// Older element names and commands, and the values a file from before an
// option implies, with the older-version warning; lists the file lacks get
// their default entry.
TEST_F(CompetitionImport, OlderNamesCommandsAndValues)
{
    const std::string fn = path("old.ovd");
    writeBytes(fn,
        oldFile("<ORGANIZATION>Old club</ORGANIZATION><BYEWEAKEST>1</BYEWEAKEST><TPRFORMULA>5</TPRFORMULA>"
                "<FORFEITASBYE>1</FORFEITASBYE><ITERATETOLERANCE>2.5</ITERATETOLERANCE><HYBRIDTPR>3</HYBRIDTPR>"
                "<INCLUDECATBELOW>1</INCLUDECATBELOW><WinSc>3</WinSc><DrawSc>1</DrawSc><CopyScores>1</CopyScores>"
                "<INCLUDEVENUE>1</INCLUDEVENUE><ForceEvenAccelerators>1</ForceEvenAccelerators>"
                "<UseAcceleration>1</UseAcceleration><AccelerationRounds>4</AccelerationRounds>"
                "<AppendPlayerFormValues>x</AppendPlayerFormValues>"
                "<Category><Name>Seniors</Name></Category><Category><Name>Juniors</Name></Category>"
                "<Category><Name>Cadets</Name></Category>"));
    Competition c;
    ASSERT_TRUE(c.readcomp(fn, SaveMode::Normal));
    EXPECT_EQ(dialog.lastMessage, "This file was created with an older Ovrando version.\nCheck the settings");
    EXPECT_EQ(c.organisation, "Old club");
    EXPECT_EQ(c.byechoice, 1);
    EXPECT_EQ(c.tprFormula, 0);
    EXPECT_EQ(c.ratingFormula, 2);
    EXPECT_FALSE(c.byeForfeitWins);
    EXPECT_FALSE(c.byeForfeitDraws);
    EXPECT_FALSE(c.byeForfeitLosses);
    EXPECT_EQ(c.ratingChangeTol, 2);
    EXPECT_EQ(c.tprWePars, 3);
    EXPECT_EQ(c.rankingScores.winscore, 3);
    EXPECT_EQ(c.valueScores.drawscore, 1);
    EXPECT_EQ(c.gameData1, 1);
    ASSERT_EQ(c.nrAccelerations(), 1); // the simple preset, its last round from AccelerationRounds
    EXPECT_EQ(c.accelerations[0]->lastRound, 3);
    EXPECT_EQ(c.accelGroupRounding, 3); // the preset's, set after ForceEvenAccelerators
    ASSERT_EQ(c.nrcategories(), 3);
    EXPECT_TRUE(c.includeCatBelow);
    EXPECT_TRUE(c.categories[0]->subCats.hasCat(1));
    EXPECT_TRUE(c.categories[0]->subCats.hasCat(2));
    EXPECT_TRUE(c.categories[1]->subCats.hasCat(2));
    EXPECT_FALSE(c.categories[2]->subCats.hasCat(0));

    // Options the file predates: the values of the old behaviour, not those
    // of a new competition.
    const Competition fresh;
    EXPECT_EQ(c.tprWePars, 3); // given by the file
    EXPECT_TRUE(c.initRtgForOwnWe);
    EXPECT_TRUE(c.pairLeftOversHomo);
    EXPECT_EQ(c.presenceMult, 0);
    EXPECT_FALSE(c.pickOnStrength);
    EXPECT_TRUE(c.byeScoringAbsences);
    EXPECT_TRUE(c.byeNotScoringAbsences);
    EXPECT_EQ(c.maxPosDifType, 6);
    EXPECT_NE(fresh.maxPosDifType, 6);
    EXPECT_EQ(c.posDifLimit, 1000);
    EXPECT_EQ(c.posDifLimitType, 0);
    EXPECT_FALSE(c.fideMode);
    EXPECT_FALSE(c.stopWhenOutOfGames);
    EXPECT_NE(fresh.stopWhenOutOfGames, c.stopWhenOutOfGames);
    EXPECT_TRUE(c.relaxBeforeBacktrack);

    // Lists the file does not have get one default entry each.
    EXPECT_EQ(c.nrperiods(), 1);
    ASSERT_EQ(c.nrtitles(), 1);
    EXPECT_EQ(c.titles[0]->name, "");
    EXPECT_EQ(c.titles[0]->value, 10);
    EXPECT_EQ(c.nrteams(), 1);
    EXPECT_EQ(c.nrVenues(), 1);
    EXPECT_EQ(c.nrRankOrders(), 1);
    EXPECT_EQ(c.nrRankLayouts(), 1);
    EXPECT_EQ(c.nrgroups(), 0);

    // A template is no older file of the user's: no old values there.
    Competition t;
    t.maxPosDifType = 2;
    ASSERT_TRUE(t.readcomp(fn, SaveMode::Template));
    EXPECT_EQ(t.maxPosDifType, 2);
}

// Odd records of a file: a country pair that is not valid is dropped, a
// selected group that does not exist is forgotten, an unknown element is
// skipped, and the selectors' indices are taken only when the competition
// remembers them.
TEST_F(CompetitionImport, OddRecordsOfAFile)
{
    const std::string body = "<RememberPerCatSelects>%d</RememberPerCatSelects><Unknown><A>1</A></Unknown>"
                             "<Period><Name>P1</Name></Period><Period><Name>P2</Name></Period>"
                             "<PeriodIndex>1</PeriodIndex><CategoryIndex>0</CategoryIndex>"
                             "<CountryProhibited><Country1>nl</Country1><Country2> </Country2></CountryProhibited>"
                             "<CountryProhibited><Country1>nl</Country1><Country2>de</Country2></CountryProhibited>"
                             "<ActGroup>4</ActGroup>";
    for (int remember : { 0, 1 }) {
        const std::string fn = path("odd" + std::to_string(remember) + ".ovd");
        writeBytes(fn, oldFile(std::regex_replace(body, std::regex("%d"), std::to_string(remember))));
        Competition c;
        ASSERT_TRUE(c.readcomp(fn, SaveMode::Normal));
        ASSERT_EQ(c.nrCountryProhibiteds(), 1);
        EXPECT_EQ(c.countryProhibiteds[0]->country2, "de");
        EXPECT_EQ(c.countryProhibiteds[0]->index, 0);
        EXPECT_EQ(c.actGroup, -1);
        EXPECT_EQ(c.periodIndex, remember ? 1 : -1);
        EXPECT_EQ(c.categoryIndex, remember ? 0 : -1);
        EXPECT_EQ(periodNames(c), (std::vector<std::string> { "P1", "P2" }));
    }
}

// After a read the don't-warn-again checks run: an old pairing algorithm is
// offered its fix, which the user may take, refuse, or have taken or refused
// for good by the stored state.
TEST_F(CompetitionImport, ChecksAfterARead)
{
    // The Dutch engines are stored by file code: 4 is engine 0, 5 engine 1.
    struct Case
    {
        std::string options;
        std::optional<Answer> answer; // none: the default (no)
        bool asked;
        DutchEngine rtg;
        BuchholzEngine bhlz;
        bool changed;
    } cases[] = {
        { "<SwsVar>0</SwsVar><SwissRtgAlg>4</SwissRtgAlg><Checks>0~0~0~0~0</Checks>", std::nullopt, true,
            DUTCH_OVRANDO15, BUCHHOLZ_OVRANDO15, false },
        { "<SwsVar>0</SwsVar><SwissRtgAlg>4</SwissRtgAlg><Checks>0~0~0~0~0</Checks>", Answer::Yes, true,
            DUTCH_OVRANDO17, BUCHHOLZ_OVRANDO15, true },
        { "<SwsVar>0</SwsVar><SwissRtgAlg>5</SwissRtgAlg><Checks>0~0~0~0~0</Checks>", Answer::Yes, true, DUTCH_JAVAFO2,
            BUCHHOLZ_OVRANDO15, true },
        { "<SwsVar>0</SwsVar><SwissRtgAlg>5</SwissRtgAlg><Checks>2~0~0~0~0</Checks>", std::nullopt, false,
            DUTCH_JAVAFO2, BUCHHOLZ_OVRANDO15, true },
        { "<SwsVar>0</SwsVar><SwissRtgAlg>5</SwissRtgAlg><Checks>1~0~0~0~0</Checks>", std::nullopt, false,
            DUTCH_JAVAFO1, BUCHHOLZ_OVRANDO15, false },
        { "<SwsVar>1</SwsVar><SwissBhlzAlg>0</SwissBhlzAlg><Checks>0~0~0~0~0</Checks>", Answer::Yes, true,
            DUTCH_JAVAFO2, BUCHHOLZ_OVRANDO15, true },
        { "<PairingSyst>2</PairingSyst><SwissRtgAlg>4</SwissRtgAlg>", std::nullopt, false, DUTCH_OVRANDO15,
            BUCHHOLZ_OVRANDO15, false },
    };
    int n = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.options);
        const std::string fn = path("check" + std::to_string(n++) + ".ovd");
        writeBytes(fn, oldFile(k.options, "7.1.0")); // no version warning to answer
        if (k.answer)
            dialog.setNextAnswer(*k.answer);
        Competition c;
        dialog.lastMessage.clear();
        ASSERT_TRUE(c.readcomp(fn, SaveMode::Normal));
        EXPECT_EQ(dialog.lastMessage.find("You are using an old pairing algorithm.") != std::string::npos, k.asked);
        EXPECT_EQ(c.swissRtgAlg, k.rtg);
        EXPECT_EQ(c.swissBhlzAlg, k.bhlz);
        EXPECT_EQ(c.changed(), k.changed);
    }
}

TEST_F(CompetitionImport, CheckConditionsAndMessages)
{
    Competition c;
    for (bool routine : { true, false }) {
        EXPECT_FALSE(c.checkfn(CompetitionCheck::OddDrawSymbol, routine));
        EXPECT_EQ(c.checkfn(CompetitionCheck::OfferDefaults, routine), !routine);
        EXPECT_FALSE(c.checkfn(CompetitionCheck::UnsortedPairingNumbers, routine)); // no group is selected
        EXPECT_FALSE(c.checkfn(CompetitionCheck::Unused, routine));
    }
    // The pairing numbers are asked about only in a system that pairs by
    // them, not in Round Robin, with a group selected, never routinely.
    c.selection.groupItem = 0;
    c.pairingsyst = SYSTEM_ROBIN;
    EXPECT_FALSE(c.checkfn(CompetitionCheck::UnsortedPairingNumbers, false));
    c.pairingsyst = SYSTEM_MANUAL;
    EXPECT_FALSE(c.checkfn(CompetitionCheck::UnsortedPairingNumbers, false));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(c.msgfn(CompetitionCheck(i)), TXT_COMPWARN[size_t(i)]);
    EXPECT_EQ(c.msgfn(CompetitionCheck::OldPairingAlgorithm), "You are using an old pairing algorithm.");
    EXPECT_EQ(c.msgfn(CompetitionCheck::Count), "");
    // Every fix marks the competition changed, also one that changes nothing.
    c.markSaved();
    c.fixfn(CompetitionCheck::Unused);
    EXPECT_TRUE(c.changed());
}

// Pairing numbers out of rating order are pointed out before a pairing and,
// when the user agrees, sorted on rating.
TEST_F(CompetitionImport, UnsortedPairingNumbersSortedOnRating)
{
    Competition c;
    c.pairingsyst = SYSTEM_SWISS;
    c.selection.groupItem = 0;
    CompGroup& g = *c.groups[0];
    for (int rating : { 1500, 2000, 1800 })
        generate::addPlayer(g).initrating = rating;
    ASSERT_EQ(g.pairingnr, (IntArray { 0, 1, 2 }));
    EXPECT_FALSE(c.checkfn(CompetitionCheck::UnsortedPairingNumbers, true));
    ASSERT_TRUE(c.checkfn(CompetitionCheck::UnsortedPairingNumbers, false));

    dialog.setNextAnswer(Answer::No); // nothing changes
    EXPECT_FALSE(c.warnChecks.check(CompetitionCheck::UnsortedPairingNumbers, false));
    EXPECT_EQ(g.pairingnr, (IntArray { 0, 1, 2 }));
    EXPECT_FALSE(c.changed());

    dialog.setNextAnswer(Answer::Yes);
    EXPECT_TRUE(c.warnChecks.check(CompetitionCheck::UnsortedPairingNumbers, false));
    EXPECT_EQ(dialog.lastMessage,
        "The pairing numbers should be sorted on rating \r\nto get the best pairing.\nDo you want Ovrando to adjust "
        "it?");
    EXPECT_EQ(g.pairingnr, (IntArray { 1, 2, 0 }));
    EXPECT_EQ(g.players[0]->pairingnr, 2);
    EXPECT_EQ(g.players[1]->pairingnr, 0);
    EXPECT_TRUE(c.changed());
    EXPECT_FALSE(c.checkfn(CompetitionCheck::UnsortedPairingNumbers, false));
}

} // namespace
