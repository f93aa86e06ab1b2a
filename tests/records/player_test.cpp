/*
 * Checks that a Player and its team members survive being written to XML and read back, and that
 * the operations on the record in memory keep their rules. The file tests send players through a
 * real file in the test's directory, look at the raw text, and read it into a second group that
 * shares the competition, so categories and settings mean the same on both sides. The save mode
 * and the competition's privacy settings decide what reaches the file. The other tests change
 * members, categories and acceleration history directly, and use the calls recorded by the test
 * group to see what it was told.
 */
#include "foundation/datetime.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "records/player.h"
#include "tests/foundation/testapp.h"
#include "tests/records/groupfixture.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// The directory comes in as a macro from the build; the tests need it for the country list.
const std::string kInstall = OVRANDO_INSTALL_DIR;

// find() gives npos when the part is absent, which must not be confused with position 0.
bool has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The members rely on their order: the base sets up app before dialog is bound to it, and comp
// must exist before grp, which is built on it. The dialog keeps the last message, so a test can
// tell whether reading complained.
struct PlayerFile : AppTest
{
    TDialogForm& dialog = app->consoleDialog();
    TestCompetition comp;
    TestGroup grp { comp };

    PlayerFile()
    {
        // Needed to turn three-letter country codes in a file into the two-letter ones that a
        // player keeps.
        app->countries().readItems(kInstall + "/Countries.dat");
        // Dates are read in the competition's input format. Making it equal to its file format
        // lets a written birthday be read back unchanged.
        comp.InputDateFormat = comp.CompDateFormat();
        // A fixed start date keeps the age check on birthdays from depending on the day on which
        // the tests run.
        comp.startDate = encodeDate(2024, 7, 1);
        // Nothing is hidden to begin with. Tests of the web copy switch on what they need.
        comp.privacy = 0;
        comp.sensitiveData = 0;
        // Three categories, so that fullPlayer can set the first and last and leave a gap between
        // them.
        comp.addCategory("A");
        comp.addCategory("B");
        comp.addCategory("C");
    }

    std::string file() const
    {
        return path("players.xml");
    }
    // Every player of `from` written inside a root with save mode `mode` and
    // offset ofs; returns the file's text.
    std::string write(GroupBase& from, SaveMode mode, int ofs)
    {
        {
            // The writer lives in an inner block so that it is gone before the file is read back
            // below.
            XmlWriter w(file(), 3, "", true);
            w.writetagstart("Root");
            for (auto& p : from.players)
                p->writePlayer(w, mode, ofs);
            w.writetagend();
            w.finish();
        }
        return readBytes(file());
    }
    // The players of the file read into new players of `into`.
    void read(TestGroup& into)
    {
        // One scan brings the reader to the first player. The loop does not scan again: readPlayer
        // has to leave the reader on whatever follows its own element, or the next player would be
        // missed.
        XmlReader r(file(), "", -1);
        r.scan();
        while (r.scansym == XML_START && r.isval("Player"))
            into.addPlayer().readPlayer(r);
    }
    void writeRaw(const std::string& text)
    {
        // The root is added here so that a test can write just the players, with elements that
        // writePlayer would not produce.
        writeBytes(file(), "<Root>" + text + "</Root>");
    }

    // A player with every stored field set, and two members.
    Player& fullPlayer()
    {
        // The values differ from the defaults where possible, since a field that was lost on the
        // way would otherwise compare as equal.
        Player& p = grp.addPlayer();
        p.playerId = "NED1234";
        p.altId = "K-77";
        p.firstName = "Jan \"Jantje\"";
        p.prefix = "van der";
        // Angle brackets have to be escaped in XML, and the accented letters take more than one
        // byte each. The braces and the backslash must come back as they are.
        p.famName = "Berg <Łódź> {\\}";
        p.initials = "JvdB";
        p.protectPrivacy = true;
        // Differs from the index and from the offsets used below, so that a test can tell which of
        // them was written.
        p.pairingnr = 7;
        p.dateOfBirth = encodeDate(1990, 5, 17);
        p.countrycode = "nl";
        p.city = "Utrecht";
        p.emailAddress = "jan@example.org";
        p.postrun = false;
        p.phoneNumber = "+31 30 1234567";
        p.link1 = "https://example.org/1";
        p.link3 = "https://example.org/3";
        p.gender = 2;
        p.initrating = 2105;
        p.initRatedGames = 31;
        p.altrating = 1988;
        p.kfact = 15.5;
        p.submitGames = false;
        // Categories 0 and 2 without 1 show that positions are kept and not just the number of
        // categories.
        p.catList.setCat(comp.categoryOwner(), 0, true);
        p.catList.setCat(comp.categoryOwner(), 2, true);
        p.title = 3;
        p.team = 2;
        p.defaultstatus = 12;
        p.corrfact = 1;
        p.corr = -0.5;
        p.accelhist = { 1, 0, 0.5 };
        p.disregardResults = true;
        p.protectAgainstBye = true;
        p.playerMemo.addLine("first line");
        p.playerMemo.addLine("second % line");
        // Eight bytes of PNG signature and ten digits. The length is given because the text is
        // data and not a C string.
        writeBytes(path("photo.png"), std::string("\x89PNG\r\n\x1a\n0123456789", 18));
        p.pict.readFromFile(path("photo.png"), PictureWrapper::PNG);
        // addIndividual returns the position of the new member. The references m1 and m2 stay
        // valid when more are added, because the list holds pointers and the members themselves do
        // not move.
        Individual& m1 = *p.individuals[size_t(p.addIndividual())];
        m1.firstName = "Anna";
        m1.famName = "Berg";
        m1.playerId = "NED9";
        m1.altId = "x9";
        m1.initials = "AB";
        m1.protectPrivacy = true;
        m1.dateOfBirth = encodeDate(2001, 1, 31);
        m1.countrycode = "be";
        m1.gender = 1;
        m1.title = 1;
        m1.initrating = 1850;
        m1.initRatedGames = 4;
        m1.altrating = 1700;
        m1.kfact = 40;
        m1.submitGames = false;
        // Almost empty, so that the defaults of a member are tested next to the full one.
        Individual& m2 = *p.individuals[size_t(p.addIndividual())];
        m2.famName = "Second";
        return p;
    }
};

// The fields a member stores, compared one by one.
void expectSameMember(const Individual& a, const Individual& b)
{
    // Covers the stored fields and not the computed ones, which a file does not bring back.
    EXPECT_EQ(a.index, b.index);
    EXPECT_EQ(a.playerId, b.playerId);
    EXPECT_EQ(a.altId, b.altId);
    EXPECT_EQ(a.firstName, b.firstName);
    EXPECT_EQ(a.prefix, b.prefix);
    EXPECT_EQ(a.famName, b.famName);
    EXPECT_EQ(a.initials, b.initials);
    EXPECT_EQ(a.protectPrivacy, b.protectPrivacy);
    EXPECT_EQ(a.dateOfBirth, b.dateOfBirth);
    EXPECT_EQ(a.countrycode, b.countrycode);
    EXPECT_EQ(a.gender, b.gender);
    EXPECT_EQ(a.title, b.title);
    EXPECT_EQ(a.initrating, b.initrating);
    EXPECT_EQ(a.initRatedGames, b.initRatedGames);
    EXPECT_EQ(a.altrating, b.altrating);
    EXPECT_EQ(a.kfact, b.kfact);
    EXPECT_EQ(a.submitGames, b.submitGames);
    EXPECT_EQ(a.pict.format, b.pict.format);
    // A fatal check: it leaves this function when the sizes differ, so the comparison of bytes
    // below cannot run past the shorter picture. Without a picture that comparison is skipped
    // altogether.
    ASSERT_EQ(a.pict.size(), b.pict.size());
    if (a.pict.size() > 0) {
        EXPECT_EQ(std::memcmp(a.pict.bytes(), b.pict.bytes(), size_t(a.pict.size())), 0);
    }
    // Looks the member up in its owner by its own index. This fails if the index is wrong or the
    // entry there refers to another player.
    EXPECT_EQ(&b.pl.individuals[size_t(b.index)]->pl, &b.pl);
}

// The fields a player stores, compared one by one.
void expectSamePlayer(const Player& a, const Player& b)
{
    // Names the player in each failure below, including those reported from the members'
    // comparison.
    SCOPED_TRACE("player " + std::to_string(a.index));
    EXPECT_EQ(a.playerId, b.playerId);
    EXPECT_EQ(a.altId, b.altId);
    EXPECT_EQ(a.firstName, b.firstName);
    EXPECT_EQ(a.prefix, b.prefix);
    EXPECT_EQ(a.famName, b.famName);
    EXPECT_EQ(a.initials, b.initials);
    EXPECT_EQ(a.protectPrivacy, b.protectPrivacy);
    EXPECT_EQ(a.pairingnr, b.pairingnr);
    EXPECT_EQ(a.dateOfBirth, b.dateOfBirth);
    EXPECT_EQ(a.countrycode, b.countrycode);
    EXPECT_EQ(a.city, b.city);
    EXPECT_EQ(a.emailAddress, b.emailAddress);
    EXPECT_EQ(a.postrun, b.postrun);
    EXPECT_EQ(a.phoneNumber, b.phoneNumber);
    EXPECT_EQ(a.link1, b.link1);
    // fullPlayer leaves this link empty between two filled ones, so a shift between the links
    // would show.
    EXPECT_EQ(a.link2, b.link2);
    EXPECT_EQ(a.link3, b.link3);
    EXPECT_EQ(a.gender, b.gender);
    EXPECT_EQ(a.initrating, b.initrating);
    EXPECT_EQ(a.initRatedGames, b.initRatedGames);
    EXPECT_EQ(a.altrating, b.altrating);
    EXPECT_EQ(a.kfact, b.kfact);
    EXPECT_EQ(a.submitGames, b.submitGames);
    EXPECT_EQ(a.catList.items, b.catList.items);
    EXPECT_EQ(a.title, b.title);
    EXPECT_EQ(a.team, b.team);
    EXPECT_EQ(a.defaultstatus, b.defaultstatus);
    EXPECT_EQ(a.corrfact, b.corrfact);
    EXPECT_EQ(a.corr, b.corr);
    EXPECT_EQ(a.accelhist, b.accelhist);
    EXPECT_EQ(a.disregardResults, b.disregardResults);
    EXPECT_EQ(a.protectAgainstBye, b.protectAgainstBye);
    EXPECT_EQ(a.playerMemo.Lines, b.playerMemo.Lines);
    EXPECT_EQ(a.pict.format, b.pict.format);
    ASSERT_EQ(a.pict.size(), b.pict.size());
    if (a.pict.size() > 0) {
        EXPECT_EQ(std::memcmp(a.pict.bytes(), b.pict.bytes(), size_t(a.pict.size())), 0);
    }
    // Must be fatal, because the loop uses the count of the first player to index the members of
    // both.
    ASSERT_EQ(a.nrIndividuals(), b.nrIndividuals());
    for (int i = 0; i < a.nrIndividuals(); ++i)
        expectSameMember(*a.individuals[size_t(i)], *b.individuals[size_t(i)]);
}

// Three kinds of player go through one file: one with defaults, one with everything set and one
// with awkward texts. They must come back in the same order.
TEST_F(PlayerFile, APlayerWithMembersRoundTripsInANormalSave)
{
    grp.addPlayer(); // every default
    fullPlayer();
    Player& third = grp.addPlayer();
    third.famName = "blanks  kept inside"; // the format trims texts at their ends
    third.phoneNumber = "   "; // blank: not written
    // The status in the file is a code of its own. Status 1 is written as 2 and has to be turned
    // back when read.
    third.defaultstatus = 1; // stored by its file code
    const std::string raw = write(grp, SaveMode::Normal, 0);
    EXPECT_TRUE(has(raw, "<Stat>2</Stat>"));
    // The first and last places where the tag is found are the same, so it does not occur twice.
    EXPECT_EQ(raw.find("<Phone>"), raw.rfind("<Phone>")) << raw; // the full player's only
    // The blank number was not written and comes back empty. It is cleared here so that the
    // comparison expects that.
    third.phoneNumber.clear();
    TestGroup back(comp);
    read(back);
    ASSERT_EQ(back.nrplayers(), grp.nrplayers());
    for (int i = 0; i < grp.nrplayers(); ++i)
        expectSamePlayer(*grp.players[size_t(i)], *back.players[size_t(i)]);
    EXPECT_EQ(dialog.lastMessage, "");
}

// What each save mode keeps of a player whose every field is set.
TEST_F(PlayerFile, EachSaveModeWritesWhatItMay)
{
    // Writes the same player in each mode and checks both the raw text and what comes back. Actual
    // ratings and game counts are set because the export uses them.
    Player& p = fullPlayer();
    p.actrating = 2131.5;
    p.ratinggames = 9;
    p.individuals[0]->actrating = 1849.4;
    p.individuals[0]->ratinggames = 2;
    using M = SaveMode;
    // The id is the index plus the offset. The export writes that number as pairing number too,
    // where the other modes keep 7. It also takes the current state as the start: 2131.5 rounds to
    // 2132, 31 + 9 = 40 games, and for the member 1849.4 gives 1849 and 4 + 2 = 6. Correction and
    // bye protection are dropped there, and the copy with sensitive data drops the correction and
    // the picture.
    struct Case
    {
        M mode;
        int ofs;
        int id, pairingNr;
        int rating, ratedGames, memberRating, memberRatedGames, memberId;
        double corr;
        bool protectAgainstBye, picture;
    } cases[] = {
        { M::Normal, 0, 0, 7, 2105, 31, 1850, 4, 0, -0.5, true, true },
        { M::Normal, 10, 10, 7, 2105, 31, 1850, 4, 10, -0.5, true, true },
        { M::Export, 4, 4, 4, 2132, 40, 1849, 6, 0, 0, false, true },
        { M::WebCopy, 1, 1, 7, 2105, 31, 1850, 4, 1, -0.5, true, true },
        { M::SensitiveCopy, 0, 0, 7, 2105, 31, 1850, 4, 0, 0, true, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("save mode " + std::to_string(int(c.mode)) + " offset " + std::to_string(c.ofs));
        const std::string raw = write(grp, c.mode, c.ofs);
        // The text includes the line break and the indent, which ties the id to this player's own
        // element. A member has an id as well.
        EXPECT_TRUE(has(raw, "<ID>" + std::to_string(c.id) + "</ID>\r\n    <PlayerID>NED1234")) << raw;
        EXPECT_TRUE(has(raw, "<PairingNr>" + std::to_string(c.pairingNr) + "</PairingNr>"));
        EXPECT_EQ(has(raw, "<ProtectAgainstBye>"), c.protectAgainstBye);
        EXPECT_EQ(has(raw, "<Picture>"), c.picture);
        TestGroup back(comp);
        read(back);
        ASSERT_EQ(back.nrplayers(), 1);
        const Player& b = *back.players[0];
        EXPECT_EQ(b.initrating, c.rating);
        EXPECT_EQ(b.initRatedGames, c.ratedGames);
        EXPECT_EQ(b.corr, c.corr);
        ASSERT_EQ(b.nrIndividuals(), 2);
        EXPECT_EQ(b.individuals[0]->initrating, c.memberRating);
        EXPECT_EQ(b.individuals[0]->initRatedGames, c.memberRatedGames);
        // Member ids are consecutive. They follow the offset in the normal save and the web copy
        // but start at 0 in the export.
        EXPECT_TRUE(has(raw, "<Individual>\r\n      <ID>" + std::to_string(c.memberId) + "</ID>"));
        EXPECT_TRUE(has(raw, "<Individual>\r\n      <ID>" + std::to_string(c.memberId + 1) + "</ID>"));
        // Nothing private is hidden while the competition's sets are empty.
        EXPECT_EQ(b.firstName, p.firstName);
        EXPECT_EQ(b.emailAddress, p.emailAddress);
        EXPECT_EQ(b.dateOfBirth, p.dateOfBirth);
    }
}

// Two settings work side by side: privacy hides names, and just for players with protectPrivacy,
// while sensitiveData leaves out elements for everybody. The second player is unprotected and has
// an address, to tell these two apart.
TEST_F(PlayerFile, TheWebCopyHidesProtectedNamesAndSensitiveData)
{
    fullPlayer();
    Player& open = grp.addPlayer();
    open.famName = "Open";
    open.emailAddress = "open@example.org";
    // The checks below show that with 2 alone the names stay, so it is the 4096 that hides them.
    comp.privacy = 4096 + 2;
    comp.sensitiveData = 256 + 512 + 1024 + 2048 + 4096 + 8192;
    const std::string web = write(grp, SaveMode::WebCopy, 0);
    // The name is replaced by the word Player and the index plus 1, and the initials by ###. An
    // empty element may be written in either of its two XML forms, so both are accepted.
    EXPECT_TRUE(has(web, "<First>Player 1</First>\r\n    <Prefix/>\r\n    <Last/>\r\n    <Initials>###</Initials>")
        || has(web,
            "<First>Player 1</First>\r\n    <Prefix></Prefix>\r\n    <Last></Last>\r\n    <Initials>###</Initials>"))
        << web;
    EXPECT_TRUE(has(web, "<First>Individual 1</First>"));
    EXPECT_FALSE(has(web, "Jantje"));
    EXPECT_FALSE(has(web, "Anna"));
    // The open player's address has to be gone as well, since the tag may not occur anywhere in
    // the text.
    for (const char* tag : { "<Birthday>", "<City>", "<EMail>", "<Phone>", "<Link1>", "<Link3>", "<Gender>" })
        EXPECT_FALSE(has(web, tag)) << tag;
    EXPECT_TRUE(has(web, "<Last>Open</Last>"));

    // Only the initials hidden: the names stay.
    comp.privacy = 2;
    EXPECT_TRUE(has(write(grp, SaveMode::WebCopy, 0), "Jantje"));

    // The normal save, the export and the copy with sensitive data keep everything.
    comp.privacy = 4096 + 2;
    for (SaveMode mode : { SaveMode::Normal, SaveMode::Export, SaveMode::SensitiveCopy }) {
        const std::string raw = write(grp, mode, 0);
        for (const char* part : { "Jantje", "<Birthday>", "<City>", "<EMail>", "<Phone>", "<Link1>", "<Gender>" })
            EXPECT_TRUE(has(raw, part)) << part << " in save mode " << int(mode);
    }
    // Only the set bits count.
    comp.sensitiveData = 256 + 512;
    // 256 and 512 cover the birthday and the mail address between them. City and gender belong to
    // the other bits and come back.
    const std::string some = write(grp, SaveMode::WebCopy, 0);
    EXPECT_FALSE(has(some, "<Birthday>"));
    EXPECT_FALSE(has(some, "<EMail>"));
    EXPECT_TRUE(has(some, "<City>"));
    EXPECT_TRUE(has(some, "<Gender>"));
}

// A birthday counts as unreliable when it makes the player younger than minAge at the start of the
// competition. The rule is applied on both sides, when writing and when reading.
TEST_F(PlayerFile, AnUnreliableBirthdayIsNeitherWrittenNorKept)
{
    Player& p = grp.addPlayer();
    comp.minAge = 3;
    p.dateOfBirth = comp.startDate; // too young
    EXPECT_FALSE(has(write(grp, SaveMode::Normal, 0), "<Birthday>"));
    // One day before the start date, far below the minimum of 3 years, for the player and for a
    // member. It is written raw because writePlayer would leave it out.
    writeRaw("<Player><Birthday>2024-06-30</Birthday><Individual><DateOfBirth>2024-06-30</DateOfBirth>"
             "</Individual></Player>");
    comp.InputDateFormat = "yyyy-MM-dd";
    TestGroup back(comp);
    read(back);
    // A rejected date is replaced by today's date.
    EXPECT_EQ(back.players[0]->dateOfBirth, dateToday());
    EXPECT_EQ(back.players[0]->individuals[0]->dateOfBirth, dateToday());
}

// Element names other than those written today must still reach the right fields: CONJ is the
// prefix and DateOfBirth the birthday. Values out of range, such as gender 12 or status 99, leave
// 0 behind.
TEST_F(PlayerFile, OlderAndOddElementsAreRead)
{
    writeRaw("<Player><ID>99</ID><CONJ>van</CONJ><Category>2</Category><DateOfBirth>1980-02-03</DateOfBirth>"
             "<CountryCode>NED</CountryCode><Stat>99</Stat><Gender>12</Gender><Colour><R>1</R></Colour>"
             "<MemoLine>note</MemoLine>"
             "<Individual><CONJ>de</CONJ><CountryCode>BEL</CountryCode><Hobby>x</Hobby></Individual>"
             "<Last>Berg</Last></Player>"
             "<Player><Stat>12</Stat><Last>Two</Last></Player>");
    comp.InputDateFormat = "yyyy-MM-dd";
    TestGroup back(comp);
    read(back);
    ASSERT_EQ(back.nrplayers(), 2);
    const Player& p = *back.players[0];
    EXPECT_EQ(p.prefix, "van");
    // The number in the file is the position in the competition's list, so 2 sets the third
    // category and not the first.
    EXPECT_TRUE(p.catList.hasCat(2));
    EXPECT_FALSE(p.catList.hasCat(0));
    EXPECT_EQ(p.dateOfBirth, encodeDate(1980, 2, 3));
    EXPECT_EQ(p.countrycode, "nl");
    EXPECT_EQ(p.defaultstatus, 0); // an unknown file code keeps the status
    EXPECT_EQ(p.gender, 0);
    EXPECT_EQ(p.playerMemo.Lines, std::vector<std::string> { "note" });
    // This element comes after the nested unknown ones. It is found only if those were skipped as
    // a whole, including what they contain.
    EXPECT_EQ(p.famName, "Berg"); // read on after the unknown elements
    ASSERT_EQ(p.nrIndividuals(), 1);
    EXPECT_EQ(p.individuals[0]->prefix, "de");
    EXPECT_EQ(p.individuals[0]->countrycode, "be");
    EXPECT_EQ(back.players[1]->famName, "Two");
    EXPECT_EQ(back.players[1]->defaultstatus, 12);
    // An unknown element is noted in the log and does not bring up a message.
    EXPECT_TRUE(has(logText(), "Colour"));
    EXPECT_EQ(dialog.lastMessage, "");
}

// The file ends inside a member, with three elements still open. The player and the member have to
// be in the lists before their elements are complete, or their names would be lost with the error.
TEST_F(PlayerFile, ACutElementReportsAndKeepsWhatWasRead)
{
    writeBytes(file(), "<Root><Player><Last>Berg</Last><Individual><Last>Anna</Last>");
    TestGroup back(comp);
    read(back);
    ASSERT_EQ(back.nrplayers(), 1);
    EXPECT_EQ(back.players[0]->famName, "Berg");
    ASSERT_EQ(back.players[0]->nrIndividuals(), 1);
    EXPECT_EQ(back.players[0]->individuals[0]->famName, "Anna");
    EXPECT_EQ(dialog.lastMessage, "XML error");
}

TEST_F(PlayerFile, ReadingReplacesMembersAndMemo)
{
    // The player read into is the one just written, so it already has two members and two memo
    // lines. If reading added to them there would be four of each.
    Player& p = fullPlayer();
    write(grp, SaveMode::Normal, 0);
    XmlReader r(file(), "", -1);
    r.scan();
    p.readPlayer(r);
    EXPECT_EQ(p.nrIndividuals(), 2);
    EXPECT_EQ(p.playerMemo.size(), 2);
}

// --- the record's own operations

struct PlayerOps : AppTest
{
    // The order of these three counts: the group needs the competition, and p refers to a player
    // that the group owns.
    TestCompetition comp;
    TestGroup grp { comp };
    Player& p = grp.addPlayer();
};

TEST_F(PlayerOps, DefaultStatusAndItsReason)
{
    // The position in the table is the status. Statuses 1 to 5 map to 0 to 4, 6 to 10 map to 10 to
    // 14, and 11 to 13 map to 7 to 9. The -1 at both ends stands for no reason, and anything below
    // the range gives it as well.
    const int reasons[] = { -1, 0, 1, 2, 3, 4, 10, 11, 12, 13, 14, 7, 8, 9, -1 };
    for (int st = 0; st <= 14; ++st)
        EXPECT_EQ(Player::defaultReason(st), reasons[st]) << st;
    EXPECT_EQ(Player::defaultReason(-3), -1);
    // The form without an argument uses the player's own status, so 12 gives 8 as in the table.
    p.defaultstatus = 12;
    EXPECT_EQ(p.defaultReason(), 8);
    // With the second argument true, just 0 and the statuses from 11 up are accepted; without it,
    // all of them are.
    for (int st = 0; st <= 13; ++st) {
        EXPECT_TRUE(Player::acceptDefaultStatus(st, false));
        EXPECT_EQ(Player::acceptDefaultStatus(st, true), st == 0 || st >= 11) << st;
    }
}

// The history is a list indexed by round, where a missing entry reads as 0. That is why zeros at
// the end need not be kept while those in the middle must be.
TEST_F(PlayerOps, AccelerationHistory)
{
    p.saveAccelHist(-1, 2);
    EXPECT_TRUE(p.accelhist.empty());
    // Saving beyond the end fills the gap with zeros, so that 1.5 ends up at index 2.
    p.saveAccelHist(2, 1.5);
    EXPECT_EQ(p.accelhist, (RealArray { 0, 0, 1.5 }));
    EXPECT_EQ(p.getAccelHist(2), 1.5);
    EXPECT_EQ(p.getAccelHist(3), 0);
    EXPECT_EQ(p.getAccelHist(-1), 0);

    p.accelhist = { 1, 1, 1, 1 };
    p.saveAccelHist(3, 0.000001); // within 1e-5 of 0: the last entry goes
    EXPECT_EQ(p.accelhist, (RealArray { 1, 1, 1 }));
    p.accelhist = { 1, 1, 1, 1, 1, 1 };
    // Here two entries follow, so the zero is stored. Removing it would shift the later rounds
    // down by one.
    p.saveAccelHist(3, 0);
    EXPECT_EQ(p.accelhist, (RealArray { 1, 1, 1, 0, 1, 1 }));
    p.saveAccelHist(9, 0); // beyond the history: nothing
    EXPECT_EQ(p.accelhist.size(), 6u);

    p.accelhist = { 1, 2, 3 };
    // Inserting repeats the value found at that place: { 1, 2, 3 } at 1 becomes { 1, 2, 2, 3 }. An
    // index equal to the size is outside the list and changes nothing, both here and when
    // removing.
    p.insAccelHist(1);
    EXPECT_EQ(p.accelhist, (RealArray { 1, 2, 2, 3 }));
    p.insAccelHist(4);
    EXPECT_EQ(p.accelhist.size(), 4u);
    p.remAccelHist(0);
    EXPECT_EQ(p.accelhist, (RealArray { 2, 2, 3 }));
    p.remAccelHist(3);
    EXPECT_EQ(p.accelhist.size(), 3u);
}

// The text replaces the player's categories, and names that the competition does not know yet are
// added to it. A call can therefore change the competition as well as the player.
TEST_F(PlayerOps, CategoriesFromText)
{
    comp.addCategory("A");
    comp.addCategory("jun");
    comp.maxCatShortNameLength = 3;
    p.catList.setCat(comp.categoryOwner(), 0, true);
    // The lower-case a finds the existing A, so just B is new and the count goes from 2 to 3.
    p.setCats("a+B", false);
    EXPECT_EQ(comp.nrcategories(), 3); // B was added
    EXPECT_EQ(p.catList.shortCats(comp.categoryOwner()), "A+B");
    // Commas and semicolons separate too, and blanks around a name are dropped. Junior is cut to
    // three letters and matches jun regardless of case. Seniors and x are new, which makes 5, and
    // the earlier A and B are taken off the player.
    p.setCats(" Junior , Seniors;x ", false);
    ASSERT_EQ(comp.nrcategories(), 5);
    EXPECT_EQ(comp.categories[3]->shortname, "Sen");
    EXPECT_EQ(comp.categories[3]->name, "Seniors");
    EXPECT_EQ(comp.categories[4]->name, "x");
    EXPECT_TRUE(p.catList.hasCat(1));
    EXPECT_FALSE(p.catList.hasCat(0));
    EXPECT_EQ(comp.categories[1]->name, "jun"); // found, not renamed
    // With the second argument true each letter is a category of its own, so AB needs no
    // separator.
    p.setCats("AB", true);
    EXPECT_EQ(p.catList.shortCats(comp.categoryOwner()), "A+B");
    p.setCats("", false);
    EXPECT_EQ(p.catList.catCount(comp.categoryOwner()), 0);
}

// A member's index must equal its position in the list, and the group has to hear of each removal
// or swap, because results refer to members by position. The test group records these calls.
TEST_F(PlayerOps, MembersKeepTheirPositionsAndTheRoundsFollow)
{
    p.index = 0;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(p.addIndividual(), i);
    // The default first name counts from 1. It is a plain text and is not renumbered later, which
    // the list after the removal shows.
    EXPECT_EQ(p.individuals[1]->firstName, "Individual 2");
    EXPECT_EQ(&p.individuals[1]->pPlayer(), &p);
    EXPECT_EQ(&p.individuals[1]->pGroup(), &grp);
    for (int i = 0; i < 4; ++i)
        p.individuals[size_t(i)]->famName = std::string(1, char('A' + i));

    // The return value is the removed position, and the group is told player 0, member 1.
    EXPECT_EQ(p.remIndividual(1), 1);
    EXPECT_EQ(grp.removedIndividualGames, (std::vector<std::pair<int, int>> { { 0, 1 } }));
    ASSERT_EQ(p.nrIndividuals(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(p.individuals[size_t(i)]->index, i);
    EXPECT_EQ(p.individualList("/"), "Individual 1 A/Individual 3 C/Individual 4 D");
    // With three members left, position 3 is just past the end. The argument comes back unchanged
    // and the group is not called.
    EXPECT_EQ(p.remIndividual(3), 3); // out of range: nothing, no call
    EXPECT_EQ(grp.removedIndividualGames.size(), 1u);

    // The members change places but their indexes do not go with them: D stands first and has
    // index 0.
    p.swapIndividuals(0, 2);
    EXPECT_EQ(p.individuals[0]->famName, "D");
    EXPECT_EQ(p.individuals[0]->index, 0);
    EXPECT_EQ(p.individuals[2]->index, 2);
    EXPECT_EQ(grp.swappedIndividuals.back(), std::make_tuple(0, 0, 2));
    // A swap with a position outside the list is ignored and not reported.
    p.swapIndividuals(0, 5);
    EXPECT_EQ(grp.swappedIndividuals.size(), 1u);
}

TEST_F(PlayerOps, SortingMembersMovesThemOnlyBySwaps)
{
    // Any number but the default position would do; it has to turn up in the recorded swaps, as
    // checked below.
    p.index = 4;
    const int ratings[] = { 1800, 2100, 0, 2100, 1950 };
    for (int r : ratings) {
        Individual& m = *p.individuals[size_t(p.addIndividual())];
        m.initrating = r;
        // The name holds the rating and the starting position, so the order afterwards tells where
        // each member came from.
        m.famName = std::to_string(r) + "/" + std::to_string(m.index);
    }
    EXPECT_TRUE(p.hasIndividualRatings());
    // Highest rating first and unrated members last. The two with 2100 keep their order, 1 before
    // 3, so the sort has to be stable.
    p.sortIndividuals();
    std::vector<std::string> names;
    for (const auto& m : p.individuals)
        names.push_back(m->famName);
    EXPECT_EQ(names, (std::vector<std::string> { "2100/1", "2100/3", "1950/4", "1800/0", "0/2" }));
    for (int i = 0; i < p.nrIndividuals(); ++i)
        EXPECT_EQ(p.individuals[size_t(i)]->index, i);
    // Replaying the swaps the group saw on the start order gives the same order.
    std::vector<int> order { 0, 1, 2, 3, 4 };
    // Carries out the recorded swaps on the numbers 0 to 4. The result lists the starting
    // positions in their new order, the same as the digits after the slashes above. Results that
    // follow the group's swaps therefore stay with the right member.
    for (auto [pl, x, y] : grp.swappedIndividuals) {
        EXPECT_EQ(pl, 4);
        std::swap(order[size_t(x)], order[size_t(y)]);
    }
    EXPECT_EQ(order, (std::vector<int> { 1, 3, 4, 0, 2 }));

    const size_t swaps = grp.swappedIndividuals.size();
    // A list is accepted only if it names each position once. This one has 1 twice, and the next
    // is too short. Both must be refused before the first swap, or the members would be left half
    // sorted.
    p.sortIndividualsToList({ 0, 1, 1, 2, 3 }); // no permutation: nothing
    p.sortIndividualsToList({ 0, 1 });
    EXPECT_EQ(grp.swappedIndividuals.size(), swaps);
    // Each entry tells which current position comes next, so this reverses the order.
    p.sortIndividualsToList({ 4, 3, 2, 1, 0 });
    EXPECT_EQ(p.individuals[0]->famName, "0/2");
    EXPECT_EQ(p.individuals[4]->famName, "2100/1");

    for (auto& m : p.individuals)
        m->initrating = 0;
    EXPECT_FALSE(p.hasIndividualRatings());
}

TEST_F(PlayerOps, CopyingTakesTheStoredFieldsAndTheMembers)
{
    // Adding a second player must not invalidate the reference p, which is the target of the copy.
    Player& from = grp.addPlayer();
    from.firstName = "Jan";
    from.famName = "Berg";
    from.city = "Delft";
    from.corr = 1.5;
    from.team = 3;
    from.catList.items = "01";
    from.submitGames = false;
    from.protectAgainstBye = true;
    from.pairingnr = 9;
    from.accelhist = { 1 };
    // A computed result, set to check that the copy starts without it.
    from.score = 4;
    from.playerMemo.addLine("memo");
    from.individuals[size_t(from.addIndividual())]->famName = "Member";
    p.copyFrom(from);
    EXPECT_EQ(p.firstName, "Jan");
    EXPECT_EQ(p.city, "Delft");
    EXPECT_EQ(p.corr, 1.5);
    EXPECT_EQ(p.team, 3);
    EXPECT_EQ(p.catList.items, "01");
    EXPECT_EQ(p.playerMemo.Lines, std::vector<std::string> { "memo" });
    ASSERT_EQ(p.nrIndividuals(), 1);
    EXPECT_EQ(p.individuals[0]->famName, "Member");
    // The copied member has to belong to the new player. A reference to the source would make
    // changes end up with the wrong team.
    EXPECT_EQ(&p.individuals[0]->pl, &p);
    // Not copied:
    EXPECT_TRUE(p.submitGames);
    EXPECT_FALSE(p.protectAgainstBye);
    EXPECT_EQ(p.pairingnr, 0);
    EXPECT_TRUE(p.accelhist.empty());
    EXPECT_EQ(p.score, 0);
}

} // namespace
