/*
 * Checks the numbered records a competition refers to, such as periods, titles, teams and K-factor
 * rules: their default values, the acceleration arithmetic, and their way to XML and back. The
 * file tests share a fixture that first writes a document, through XmlWriter or as raw text, and
 * then opens a reader on that same path. Records take their elements from the reader one after
 * another, so reading has to follow the order of writing. Where the reader stands afterwards shows
 * whether a record consumed exactly its own element.
 */
#include "competition/acceleration.h"
#include "competition/extopp.h"
#include "competition/kfact.h"
#include "competition/masterdata.h"
#include "foundation/enumtables.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "tests/foundation/testapp.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

TEST(MasterData, DefaultNamesAndValues)
{
    // Names use the index plus one. The short name of a game type keeps just the last three digits
    // of that number, padded with zeros: index 0 gives 001, 999 gives 000 and 1233 gives 234.
    struct Case
    {
        int idx;
        std::string period, gameType, shortname, title, team, venue, extopp;
    } cases[] = {
        { 0, "Period 1", "Game type 1", "001", "Title 1", "Team 1", "Venue 1", "Extern opponent 1" },
        { 9, "Period 10", "Game type 10", "010", "Title 10", "Team 10", "Venue 10", "Extern opponent 10" },
        { 999, "Period 1000", "Game type 1000", "000", "Title 1000", "Team 1000", "Venue 1000",
            "Extern opponent 1000" },
        { 1233, "Period 1234", "Game type 1234", "234", "Title 1234", "Team 1234", "Venue 1234",
            "Extern opponent 1234" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idx);
        Period p(c.idx);
        EXPECT_EQ(p.index, c.idx);
        EXPECT_EQ(p.name, c.period);
        GameType g(c.idx);
        EXPECT_EQ(g.index, c.idx);
        EXPECT_EQ(g.name, c.gameType);
        EXPECT_EQ(g.shortname, c.shortname);
        EXPECT_EQ(g.hotkey, 0);
        Title t(c.idx);
        EXPECT_EQ(t.name, c.title);
        EXPECT_EQ(t.value, 100);
        Team m(c.idx);
        EXPECT_EQ(m.name, c.team);
        EXPECT_EQ(m.teamCode, "");
        EXPECT_FALSE(m.weakTeam);
        Venue v(c.idx);
        EXPECT_EQ(v.name, c.venue);
        EXPECT_EQ(v.venueCode, "");
        EXPECT_EQ(v.capacity, 0);
        EXPECT_EQ(v.usedCapacity, 0);
        EXPECT_EQ(v.hotkey, 0);
        ExtOpp e(c.idx, 2);
        EXPECT_EQ(e.index, c.idx);
        EXPECT_EQ(e.name, c.extopp);
    }
}

TEST(MasterData, DefaultsTakenFromTheCompetition)
{
    // The second constructor argument becomes extScoreType; the other fields start the same
    // whatever it is.
    ExtOpp e(0, 1);
    EXPECT_EQ(e.value, 0);
    EXPECT_EQ(e.score, 0);
    EXPECT_EQ(e.rating, 0);
    EXPECT_FALSE(e.countAsGame);
    EXPECT_FALSE(e.countAsPlay);
    EXPECT_TRUE(e.adjColorBalance);
    EXPECT_EQ(e.extScoreType, 1);
    EXPECT_EQ(ExtOpp(0, 2).extScoreType, 2);
    e.rating = 2150;
    EXPECT_EQ(e.effRating(), 2150);
    EXPECT_EQ(e.effTPR(), 2150);

    // The given K-factor fills kfactor, kfactor2 and, written with two decimals, the formula text.
    KFact k(3, 20);
    EXPECT_EQ(k.index, 3);
    EXPECT_EQ(k.ruletype, 0);
    EXPECT_EQ(k.minGames, 0);
    EXPECT_EQ(k.minRating, 0);
    EXPECT_EQ(k.maxRating, 9999);
    EXPECT_EQ(k.kfactor, 20);
    EXPECT_EQ(k.kfactor2, 20);
    EXPECT_EQ(k.formula, "20.00");
    EXPECT_EQ(KFact(0, 12.345).formula, "12.35");

    Acceleration a(4);
    EXPECT_EQ(a.index, 4);
    EXPECT_EQ(a.ruletype, 0);
    EXPECT_EQ(a.groupCount, 2);
    EXPECT_EQ(a.firstRound, 0);
    // The last round lies before the first, which makes the range empty. That is why even round 0
    // is refused below.
    EXPECT_EQ(a.lastRound, -1);
    EXPECT_EQ(a.accelScore, 0);
    EXPECT_FALSE(a.isApplicable(0)); // a new rule applies to no round
}

TEST(MasterData, HaleyAcceleration)
{
    Acceleration a(0);
    a.accelScore = 1;
    // 21 players in two groups, rounded up to an even size: 12 and 9.
    for (int pl = 0; pl < 21; ++pl)
        EXPECT_EQ(a.getAccel(21, pl, 5), pl < 12 ? 1 : 0) << pl;

    // The rounding code decides how an uneven split is evened out. Codes 0, 2 and 4 work on the
    // group size itself, 21 / 2 = 10.5, while 1, 3 and 5 round half of it, 5.25, and double the
    // result, so the group size is even.
    struct Case
    {
        int nrPlayers, groupCount, rounding;
        int firstOfGroup2; // the first place of the second group
    } cases[] = {
        // clang-format off
        { 21, 2, 0, 10 }, // 10.5 to the even 10
        { 22, 2, 0, 11 },
        { 21, 2, 1, 10 }, // 2 x (5.25 to 5)
        { 26, 2, 1, 12 }, // 2 x (6.5 to the even 6)
        { 30, 2, 1, 16 }, // 2 x (7.5 to the even 8)
        { 21, 2, 2, 10 },
        { 21, 2, 3, 10 }, // 2 x 5
        { 21, 2, 4, 11 },
        { 21, 2, 5, 12 }, // 2 x 6
        // clang-format on
    };
    for (const Case& c : cases) {
        a.groupCount = c.groupCount;
        // Both sides of the border are checked. For 26 players with rounding 1, place 11 is the
        // last with the full acceleration and place 12 the first with none.
        EXPECT_EQ(a.getHaleyAccel(c.nrPlayers, c.firstOfGroup2 - 1, c.rounding), 1)
            << c.nrPlayers << " rounding " << c.rounding;
        EXPECT_EQ(a.getHaleyAccel(c.nrPlayers, c.firstOfGroup2, c.rounding), 0)
            << c.nrPlayers << " rounding " << c.rounding;
    }

    // Three groups share the acceleration in steps; the last place of an
    // uneven split stays in the last group.
    a.groupCount = 3;
    // A place's group is the place divided by the group size, here 10 / 3 = 3. Group 0 gets the
    // full score, group 1 half of it and group 2 nothing: 2, 1 and 0.
    a.accelScore = 2;
    EXPECT_EQ(a.getHaleyAccel(10, 0, 2), 2); // size 3
    EXPECT_EQ(a.getHaleyAccel(10, 3, 2), 1);
    EXPECT_EQ(a.getHaleyAccel(10, 6, 2), 0);
    EXPECT_EQ(a.getHaleyAccel(10, 9, 2), 0); // 9 div 3 = 3, at most group 2
    EXPECT_EQ(a.getAccel(10, 3, 2), 1);
    a.accelScore = 1;
    EXPECT_DOUBLE_EQ(a.getHaleyAccel(10, 3, 2), 0.5);
    // Half of 0.125 is 0.0625. getHaleyAccel returns it as it is, whereas getAccel rounds, so the
    // two can differ.
    a.accelScore = 0.125;
    EXPECT_DOUBLE_EQ(a.getHaleyAccel(10, 3, 2), 0.0625);
    EXPECT_DOUBLE_EQ(a.getAccel(10, 3, 2), 0.06); // two decimals, half to even

    // No groups, an unknown rounding or fewer players than groups.
    a.accelScore = 1;
    // A single group is at the same time the last one, and the last group gets nothing.
    a.groupCount = 1;
    for (int pl = 0; pl < 5; ++pl)
        EXPECT_EQ(a.getHaleyAccel(5, pl, 5), 0);
    a.groupCount = 2;
    EXPECT_EQ(a.getHaleyAccel(20, 0, 6), 0);
    EXPECT_EQ(a.getHaleyAccel(1, 0, 2), 0); // size 0: everyone in the last group
    // With rule type 0 this call would give 1, as 20 players split into groups of 10. Another rule
    // type turns the acceleration off in getAccel.
    a.ruletype = 1;
    EXPECT_EQ(a.getAccel(20, 0, 5), 0);
}

TEST(MasterData, AccelerationRoundsAndText)
{
    TestApp run; // the enumeration tables, filled as at start-up
    Acceleration a(0);
    a.firstRound = 0;
    a.lastRound = 2;
    a.groupCount = 2;
    a.accelScore = 1;
    // Rounds are stored from 0 and shown from 1, so 0 to 2 reads as 1-3. Both ends belong to the
    // range, as the checks below show.
    EXPECT_EQ(a.text(), "rd:1-3 grps:2 acc:1.0");
    EXPECT_TRUE(a.isApplicable(0));
    EXPECT_TRUE(a.isApplicable(2));
    EXPECT_FALSE(a.isApplicable(3));
    EXPECT_FALSE(a.isApplicable(-1));
    a.ruletype = 1;
    EXPECT_EQ(a.text(), "Undefined");
}

// Gives each test one file to write and read back. The base class supplies the application, the
// path helpers and the captured console output that the tests expect to stay empty when reading
// goes well.
struct MasterDataFile : AppTest
{
    // Base classes are constructed before members, so app can already be used here. The reference
    // lets a test look at the last message shown.
    TDialogForm& dialog = app->consoleDialog();

    std::string file() const
    {
        return path("masterdata.xml");
    }
    // Writes the elements inside a root and returns the file's text.
    std::string write(const std::function<void(XmlWriter&)>& body)
    {
        {
            // The inner block ends the writer's lifetime before the file is read back below.
            XmlWriter w(file(), 3, "", true);
            w.writetagstart("Root");
            body(w);
            w.writetagend();
            w.finish();
        }
        return readBytes(file());
    }
    // A reader standing on the first element inside the root.
    std::unique_ptr<XmlReader> reader()
    {
        auto r = std::make_unique<XmlReader>(file(), "", -1);
        r->scan();
        return r;
    }
    void writeRaw(const std::string& text)
    {
        // The Next element is a marker behind the records. A reader standing on it has taken the
        // whole record and nothing more.
        writeBytes(file(), "<Root>" + text + "<Next/></Root>");
    }
};

// Each record kind, written in a list and read back into new records of the same index.
TEST_F(MasterDataFile, EveryRecordRoundTrips)
{
    // In each list the first record keeps its defaults and the second has changed fields, so both
    // must survive. The fractions used, such as 12.5 and -0.25, are exact in binary, which allows
    // comparing them with EXPECT_EQ.
    std::vector<ExtOpp> extopps { ExtOpp(0, 0), ExtOpp(1, 2) };
    extopps[1].name = "\"Club\" <Bern> {x}"; // quotes kept: a name is plain text
    extopps[1].value = 12.5;
    extopps[1].score = -0.25;
    extopps[1].rating = 2317;
    extopps[1].countAsGame = true;
    extopps[1].countAsPlay = true;
    extopps[1].adjColorBalance = false;
    std::vector<Period> periods { Period(0), Period(1) };
    periods[1].name = "Spring | 2024";
    std::vector<GameType> gameTypes { GameType(0), GameType(1) };
    gameTypes[1].name = "Rapid";
    gameTypes[1].shortname = "R15";
    gameTypes[1].hotkey = 'R';
    std::vector<Title> titles { Title(0), Title(1) };
    titles[1].name = "GM";
    titles[1].value = 2500;
    std::vector<KFact> kfacts { KFact(0, 20), KFact(1, 15) };
    kfacts[1].ruletype = 2;
    kfacts[1].minRating = 1200;
    kfacts[1].maxRating = 2399;
    kfacts[1].minGames = 30;
    kfacts[1].kfactor = 40;
    kfacts[1].kfactor2 = 10.5;
    // The "<" in the formula would open a tag if it were written unescaped, so this also tests
    // escaping in text.
    kfacts[1].formula = "if(n<30, 40, 800/(n+r%100))";
    std::vector<Acceleration> accels { Acceleration(0), Acceleration(1) };
    accels[1].firstRound = 1;
    accels[1].lastRound = 4;
    accels[1].accelScore = 1.5;
    accels[1].groupCount = 4;
    std::vector<Team> teams { Team(0), Team(1) };
    teams[1].name = "Caissa";
    teams[1].teamCode = "CAI";
    teams[1].weakTeam = true;
    std::vector<Venue> venues { Venue(0), Venue(1) };
    venues[1].name = "Town hall";
    venues[1].venueCode = "TH";
    venues[1].capacity = 40;
    venues[1].hotkey = 'T';
    venues[1].usedCapacity = 12;

    // The order of these loops is the order of the reading loops below, since a single reader
    // moves forward through the file.
    const std::string raw = write([&](XmlWriter& w) {
        for (auto& e : extopps)
            e.writeExtOpponent(w, 0);
        for (auto& e : periods)
            e.writePeriod(w, 0);
        for (auto& e : gameTypes)
            e.writeGameType(w, 0);
        for (auto& e : titles)
            e.writeTitle(w, 0);
        for (auto& e : kfacts)
            e.writeKFact(w, 0);
        for (auto& e : accels)
            e.writeAcceleration(w, 0);
        for (auto& e : teams)
            e.writeTeam(w, 0);
        for (auto& e : venues)
            e.writeVenue(w, 0);
    });
    // The used capacity is not stored. It is 12 in the second venue here, yet a venue read back
    // has 0.
    EXPECT_EQ(raw.find("usedCapacity"), std::string::npos);
    EXPECT_EQ(raw.find("UsedCapacity"), std::string::npos);

    auto r = reader();
    for (auto& src : extopps) {
        // The new record starts with score type 1, while the written ones have 0 and 2. Equal
        // values afterwards can only have come from the file.
        ExtOpp e(src.index, 1);
        e.readExtOpponent(*r);
        EXPECT_EQ(e.name, src.name);
        EXPECT_EQ(e.value, src.value);
        EXPECT_EQ(e.score, src.score);
        EXPECT_EQ(e.rating, src.rating);
        EXPECT_EQ(e.extScoreType, src.extScoreType);
        EXPECT_EQ(e.countAsGame, src.countAsGame);
        EXPECT_EQ(e.countAsPlay, src.countAsPlay);
        EXPECT_EQ(e.adjColorBalance, src.adjColorBalance);
    }
    for (auto& src : periods) {
        Period e(5);
        e.readPeriod(*r);
        EXPECT_EQ(e.name, src.name);
        EXPECT_EQ(e.index, 5); // ID does not change the position
    }
    for (auto& src : gameTypes) {
        GameType e(src.index);
        e.readGameType(*r);
        EXPECT_EQ(e.name, src.name);
        EXPECT_EQ(e.shortname, src.shortname);
        EXPECT_EQ(e.hotkey, src.hotkey);
    }
    for (auto& src : titles) {
        Title e(src.index);
        e.readTitle(*r);
        EXPECT_EQ(e.name, src.name);
        EXPECT_EQ(e.value, src.value);
    }
    for (auto& src : kfacts) {
        // The starting K-factor 99 occurs in neither written rule, so a field that was not read
        // would show up.
        KFact e(src.index, 99);
        e.readKFact(*r);
        EXPECT_EQ(e.ruletype, src.ruletype);
        EXPECT_EQ(e.minRating, src.minRating);
        EXPECT_EQ(e.maxRating, src.maxRating);
        EXPECT_EQ(e.minGames, src.minGames);
        EXPECT_EQ(e.kfactor, src.kfactor);
        EXPECT_EQ(e.kfactor2, src.kfactor2);
        EXPECT_EQ(e.formula, src.formula);
    }
    for (auto& src : accels) {
        Acceleration e(src.index);
        e.readAcceleration(*r);
        EXPECT_EQ(e.ruletype, src.ruletype);
        EXPECT_EQ(e.firstRound, src.firstRound);
        EXPECT_EQ(e.lastRound, src.lastRound);
        EXPECT_EQ(e.accelScore, src.accelScore);
        EXPECT_EQ(e.groupCount, src.groupCount);
    }
    for (auto& src : teams) {
        Team e(src.index);
        e.readTeam(*r);
        EXPECT_EQ(e.name, src.name);
        EXPECT_EQ(e.teamCode, src.teamCode);
        EXPECT_EQ(e.weakTeam, src.weakTeam);
    }
    for (auto& src : venues) {
        Venue e(src.index);
        e.readVenue(*r);
        EXPECT_EQ(e.name, src.name);
        EXPECT_EQ(e.venueCode, src.venueCode);
        EXPECT_EQ(e.capacity, src.capacity);
        EXPECT_EQ(e.hotkey, src.hotkey);
        EXPECT_EQ(e.usedCapacity, 0);
    }
    // After the last venue nothing but the end tag of the root is left.
    EXPECT_EQ(r->scansym, XML_END);
    EXPECT_EQ(console.str(), "");
}

TEST_F(MasterDataFile, ElementsInTheFilesOrderWithTheOffsetID)
{
    ExtOpp e(2, 1);
    KFact k(0, 20);
    Acceleration a(1);
    Venue v(0);
    const std::string raw = write([&](XmlWriter& w) {
        e.writeExtOpponent(w, 10);
        k.writeKFact(w, 0);
        a.writeAcceleration(w, 0);
        v.writeVenue(w, 0);
    });
    // Collects the names of an element's direct children in file order, each followed by a space.
    // It relies on the layout: a child's line starts with exactly four spaces, so deeper lines and
    // the element's own end tag don't match. The search string is six characters long, hence p + 6
    // for the start of the name. When no further child is found, npos is larger than the end
    // position and the loop stops.
    auto children = [&](const std::string& element) {
        size_t from = raw.find("<" + element + ">");
        size_t to = raw.find("</" + element + ">", from);
        std::string names;
        for (size_t p = raw.find("\n    <", from); p < to; p = raw.find("\n    <", p + 1))
            names += raw.substr(p + 6, raw.find('>', p) - p - 6) + " ";
        return names;
    };
    EXPECT_EQ(
        children("ExtOpponent"), "ID Name Value Score Rating ExtScoreType CountAsGame CountAsPlay AdjColorBalance ");
    EXPECT_EQ(children("KFactRule"), "ID RuleType MinRating MaxRating MinGames KFact KFact2 Formula ");
    EXPECT_EQ(children("Acceleration"), "ID RuleType FirstRound LastRound AccelScore GroupCount ");
    EXPECT_EQ(children("Venue"), "ID Name VenueCode Capacity Hotkey ");
    // The written ID is the index plus the offset, 2 + 10 = 12. The other records here are written
    // with offset 0.
    EXPECT_NE(raw.find("<ID>12</ID>"), std::string::npos);
    EXPECT_NE(raw.find("<ExtScoreType>1</ExtScoreType>"), std::string::npos);
    EXPECT_NE(raw.find("<LastRound>-1</LastRound>"), std::string::npos);
}

TEST_F(MasterDataFile, OlderNamesAreRead)
{
    // Two children under older names: UseNormalScores fills extScoreType, and an inner
    // Acceleration fills accelScore. The latter has the same name as the element around it, so its
    // end tag must not be taken for the end of the record.
    writeRaw("<ExtOpponent><UseNormalScores>1</UseNormalScores></ExtOpponent>"
             "<Acceleration><Acceleration>0.5</Acceleration></Acceleration>");
    auto r = reader();
    ExtOpp e(0, 0);
    e.readExtOpponent(*r);
    EXPECT_EQ(e.extScoreType, 1);
    Acceleration a(0);
    a.readAcceleration(*r);
    EXPECT_EQ(a.accelScore, 0.5);
    EXPECT_TRUE(r->isval("Next"));
}

TEST_F(MasterDataFile, GameTypeWithoutShortNameTakesTheFirstCharacterOfItsName)
{
    // Four cases: no short name, an empty one, a short name without a name, and both. A new game
    // type starts with a number such as 001 as its short name, and reading has to replace that.
    // "Ü" takes two bytes in UTF-8, so the first character is not simply the first byte. The third
    // record has no name and keeps its default.
    writeRaw("<GameType><Name>Blitz</Name></GameType>"
             "<GameType><Name>Überschach</Name><ShortName></ShortName></GameType>"
             "<GameType><ShortName>K</ShortName></GameType>"
             "<GameType><Name>Classic</Name><ShortName>C90</ShortName></GameType>");
    auto r = reader();
    struct Expected
    {
        const char* name;
        const char* shortname;
    } expected[] = { { "Blitz", "B" }, { "Überschach", "Ü" }, { "Game type 3", "K" }, { "Classic", "C90" } };
    for (int i = 0; i < 4; ++i) {
        GameType g(i);
        g.readGameType(*r);
        EXPECT_EQ(g.name, expected[i].name);
        EXPECT_EQ(g.shortname, expected[i].shortname);
    }
}

TEST_F(MasterDataFile, EnumerationsOutOfRangeKeepTheirValue)
{
    // Each enumeration value lies just outside its range and is followed by a valid field, which
    // must still be read.
    writeRaw("<KFactRule><RuleType>3</RuleType><KFact>25</KFact></KFactRule>"
             "<Acceleration><RuleType>1</RuleType><GroupCount>3</GroupCount></Acceleration>"
             "<ExtOpponent><ExtScoreType>-1</ExtScoreType><Rating>1800</Rating></ExtOpponent>");
    auto r = reader();
    KFact k(0, 20);
    // Set to something other than the default, so that keeping the value can be told from
    // resetting it to 0.
    k.ruletype = 1;
    k.readKFact(*r);
    EXPECT_EQ(k.ruletype, 1);
    EXPECT_EQ(k.kfactor, 25);
    Acceleration a(0);
    a.readAcceleration(*r);
    EXPECT_EQ(a.ruletype, 0);
    EXPECT_EQ(a.groupCount, 3);
    ExtOpp e(0, 2);
    e.readExtOpponent(*r);
    EXPECT_EQ(e.extScoreType, 2);
    EXPECT_EQ(e.rating, 1800);
    EXPECT_TRUE(r->isval("Next"));
    EXPECT_EQ(console.str(), "");
}

TEST_F(MasterDataFile, UnknownChildrenAreSkippedAndAMissingEndTagReported)
{
    // The unknown element has a child of its own, so skipping must run to the matching end tag.
    // Otherwise TeamCode behind it would be lost.
    writeRaw("<Team><Name>A</Name><Colour><R>1</R></Colour><TeamCode>X</TeamCode></Team>");
    auto r = reader();
    Team t(0);
    t.readTeam(*r);
    EXPECT_EQ(t.name, "A");
    EXPECT_EQ(t.teamCode, "X");
    EXPECT_TRUE(r->isval("Next"));
    EXPECT_EQ(console.str(), "");

    // The file breaks off before the end tags of the title and the root. The fields read up to
    // there are kept, and the error is reported through the dialog.
    writeBytes(file(), "<Root><Title><Name>IM</Name><Value>2400</Value>");
    auto r2 = reader();
    Title ti(0);
    ti.readTitle(*r2);
    EXPECT_EQ(ti.name, "IM");
    EXPECT_EQ(ti.value, 2400);
    EXPECT_EQ(dialog.lastMessage, "XML error");
}

} // namespace
