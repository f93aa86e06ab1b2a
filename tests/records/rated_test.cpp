/*
 * Checks what a participant derives from its name parts, birth date, identity and ratings under
 * the settings of its competition. RatedTest builds a competition, a group in it and a first
 * player; a test then changes fields of comp or p and calls the player, whose answers follow the
 * values of that moment. Most tests walk through a table of cases. Rows of a table share one
 * player, so each row sets the fields it depends on, and the lines after a loop still see what its
 * last row left behind.
 */
#include "foundation/datetime.h"
#include "records/player.h"
#include "tests/foundation/testapp.h"
#include "tests/records/groupfixture.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The order of the members matters: they are constructed as declared, grp needs comp, and p refers
// to a player that grp has added.
struct RatedTest : AppTest
{
    TestCompetition comp;
    TestGroup grp { comp };
    Player& p = grp.addPlayer();

    void names(const std::string& first, const std::string& pref, const std::string& last)
    {
        p.firstName = first;
        p.prefix = pref;
        p.famName = last;
    }
};

TEST_F(RatedTest, NewParticipantsAreNamedByTheirPosition)
{
    // The test goes on using p after this call, so adding a player must leave references to
    // earlier ones intact. Positions count from 0 and names from 1: index 1 becomes "Player 2".
    Player& second = grp.addPlayer();
    EXPECT_EQ(p.firstName, "Player 1");
    EXPECT_EQ(second.firstName, "Player 2");
    EXPECT_EQ(second.index, 1);
    EXPECT_EQ(second.pairingnr, 1);
    EXPECT_EQ(second.medianBest, -1);
    EXPECT_TRUE(second.submitGames);
    EXPECT_TRUE(second.postrun);
    EXPECT_EQ(second.dateOfBirth, dateToday());
    EXPECT_EQ(second.catList.listtype, 1);
    EXPECT_EQ(&second.pGroup(), &grp);
    EXPECT_EQ(&second.pPlayer(), &second);
}

TEST_F(RatedTest, JoiningPutsBlanksAndCommasOnlyWhereTheyBelong)
{
    // The number says after which part the comma goes, with -1 for none. It is dropped when there
    // is no text on one side of it, unless force is set. A blank separates parts where letters
    // meet, also letters outside ASCII, but an apostrophe, hyphen or underscore at the joint keeps
    // them together.
    struct Case
    {
        const char *s1, *s2, *s3;
        int comma;
        bool force;
        const char* joined;
    } cases[] = {
        { "Berg", "", "", 1, false, "Berg" },
        { "Berg", "", "", 1, true, "Berg," },
        { "", "van", "Berg", -1, false, "van Berg" },
        { " Jan ", " van ", " Berg ", -1, false, "Jan van Berg" },
        { "O'", "Neill", "", -1, false, "O'Neill" },
        { "Jan", "_x", "", -1, false, "Jan_x" },
        { "d'", "", "Artagnan", -1, false, "d'Artagnan" },
        { "Anne-", "Marie", "", -1, false, "Anne-Marie" },
        { "Berg", "Jan", "van der", 1, false, "Berg, Jan van der" },
        { "Berg", "van der", "Jan", 2, false, "Berg van der, Jan" },
        { "", "", "Jan", 2, false, "Jan" },
        { "", "", "Jan", 2, true, ", Jan" },
        { "Łódź", "Ærø", "", -1, false, "Łódź Ærø" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rated::joinnames(c.s1, c.s2, c.s3, c.comma, c.force), c.joined)
            << c.s1 << "|" << c.s2 << "|" << c.s3 << " comma " << c.comma;
}

TEST_F(RatedTest, EachNameFormatOrdersTheParts)
{
    names("Jan", "van der", "Berg");
    // With this off, format 6 shows the family name alone without a comma trailing behind it.
    comp.forceSNComma = false;
    // Formats 0 to 6 order the whole name, where 4 and 5 leave out the prefix and 6 the first name
    // too. 128 and 129 give only a part of the name and get no comma in either column. A format
    // outside these gives an empty text.
    struct Case
    {
        int fmt;
        const char* joined;
        const char* withComma;
    } cases[] = {
        { 0, "Jan van der Berg", "Jan, van der Berg" },
        { 1, "Berg Jan van der", "Berg, Jan van der" },
        { 2, "van der Berg Jan", "van der Berg, Jan" },
        { 3, "Berg van der Jan", "Berg van der, Jan" },
        { 4, "Jan Berg", "Jan, Berg" },
        { 5, "Berg Jan", "Berg, Jan" },
        { 6, "Berg", "Berg" },
        { 128, "van der Berg", "van der Berg" },
        { 129, "Jan van der", "Jan van der" },
        { 7, "", "" },
        { -1, "", "" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(p.joinname(c.fmt), c.joined) << c.fmt;
        comp.sortNameFormat = c.fmt;
        comp.displayNameFormat = c.fmt;
        EXPECT_EQ(p.sortNameWithComma(), c.withComma) << c.fmt;
        EXPECT_EQ(p.sortName(), c.joined);
        EXPECT_EQ(p.displayName(), c.joined);
    }
    // The loop ended with format -1, which gives an empty name, so a real format has to be set
    // again.
    comp.displayNameFormat = 0;
    EXPECT_EQ(p.displayNameNoSpace(), "Jan_van_der_Berg");
    EXPECT_EQ(p.prefixFamName(), "van der Berg");
    EXPECT_EQ(p.firstNamePrefix(), "Jan van der");
    EXPECT_EQ(p.fullFamName(false), "van der Berg");
    EXPECT_EQ(p.fullFamName(true), "Berg van der");
    // An empty prefix or family name must not leave a stray blank at either end.
    names("Jan", "", "Berg");
    EXPECT_EQ(p.fullFamName(true), "Berg");
    names("Jan", "van", "");
    EXPECT_EQ(p.fullFamName(false), "van");
}

TEST_F(RatedTest, ReportNamesFollowTheReportTypeUnlessTheSettingsChoose)
{
    names("Jan", "van der", "Berg");
    // The sort and display formats differ from each other and from the order with the prefix in
    // front, so each result tells which source the report took.
    comp.sortNameFormat = 1;
    comp.displayNameFormat = 0;
    struct Case
    {
        int report;
        const char* name;
    } cases[] = {
        { 0, "van der Berg, Jan" },
        { 123, "van der Berg, Jan" },
        { 4, "van der Berg Jan" },
        { 6, "Jan van der Berg" },
        { 10, "Berg, Jan van der" },
        { 3, "Berg, Jan van der" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(p.reportName(c.report), c.name) << c.report;
    // A setting of 2 gives the display name and 1 the sort name with its comma, whatever the
    // report type: report 6 changes from "Jan van der Berg" to "Berg, Jan van der".
    settings.reportNameFormat = 2;
    EXPECT_EQ(p.reportName(0), "Jan van der Berg");
    settings.reportNameFormat = 1;
    EXPECT_EQ(p.reportName(6), "Berg, Jan van der");
}

TEST_F(RatedTest, TypedFullNamesAreSplitByFormat)
{
    // With a separator the text is cut there, and the format says which side is which. Without one
    // the words are counted off: in format 0 the first word is the first name, the last the family
    // name and the rest the prefix. In "Anne-Marie Dupont" the hyphen ties two words into one
    // first name and comes out as a blank. A single word goes to the family name in format 0, but
    // to the first name in 129.
    struct Case
    {
        const char* typed;
        int fmt;
        const char *first, *pref, *last;
    } cases[] = {
        { "Berg, Jan", 1, "Jan", "", "Berg" }, { "Berg, Jan van der", 1, "Jan", "van der", "Berg" },
        { "Jan, van der Berg", 0, "Jan", "van der", "Berg" }, { "van der Berg; Jan", 2, "Jan", "van der", "Berg" },
        { "Berg van der: Jan", 3, "Jan", "van der", "Berg" }, { "Jan % Berg", 4, "Jan", "", "Berg" },
        { "Berg | Jan", 5, "Jan", "", "Berg" }, { "van der, Berg", 128, "keep", "van der", "Berg" },
        { "Jan, van", 129, "Jan", "van", "keep" }, { "Jan Berg", 0, "Jan", "", "Berg" },
        { "Jan van der Berg", 0, "Jan", "van der", "Berg" }, { "Berg Jan van", 1, "Jan", "van", "Berg" },
        { "van der Berg Jan", 2, "Jan", "van der", "Berg" }, { "Berg van der Jan", 3, "Jan", "van der", "Berg" },
        { "Berg Jan", 3, "Jan", "", "Berg" }, { "Jan van Berg", 4, "Jan", "", "van Berg" },
        { "van Berg Jan", 5, "Jan", "", "van Berg" }, { "Jan van Berg", 6, "", "", "Jan van Berg" },
        { "van der Berg", 128, "keep", "van der", "Berg" }, { "Jan van", 129, "Jan", "van", "keep" },
        { "Madonna", 129, "Madonna", "", "" }, { "Madonna", 0, "", "", "Madonna" },
        { "Anne-Marie Dupont", 0, "Anne Marie", "", "Dupont" }, { "Jan van/der Berg", 0, "Jan", "van der", "Berg" },
        { "Berg, Jan; x", 1, "Jan;", "x", "Berg" }, // only the first separator kind counts
    };
    for (const Case& c : cases) {
        // Refilled for every row, so that a "keep" in the result marks a part the format leaves
        // alone: the first name for 128, the family name for 129. A single word in 129 does clear
        // the family name.
        names("keep", "keep", "keep");
        p.processFullName(c.typed, c.fmt);
        EXPECT_EQ(p.firstName, c.first) << c.typed << " fmt " << c.fmt;
        EXPECT_EQ(p.prefix, c.pref) << c.typed << " fmt " << c.fmt;
        EXPECT_EQ(p.famName, c.last) << c.typed << " fmt " << c.fmt;
    }
    names("a", "b", "c");
    p.processFullName("Jan Berg", 77); // unknown format: nothing changes
    EXPECT_EQ(p.joinname(0), "a b c");
}

TEST_F(RatedTest, InitialsShrinkToTheCompetitionsLength)
{
    // Letters from the prefix go first when the text is too long: JvdB becomes JvB at 3 and JB at
    // 2. A hyphen starts a new initial, and so does a capital inside a name, hence AMMD. The
    // length counts characters and not bytes, as ÉØ fits in 2, and a length of 0 still leaves one
    // letter.
    struct Case
    {
        const char *first, *pref, *last;
        int maxLen;
        const char* initials;
    } cases[] = {
        { "Jan", "van der", "Berg", 2, "JB" },
        { "Jan", "van der", "Berg", 3, "JvB" },
        { "Jan", "van der", "Berg", 5, "JvdB" },
        { "Anne-Marie", "", "McDonald", 9, "AMMD" },
        { "Élodie", "", "Ørsted", 2, "ÉØ" },
        { "", "", "Berg", 0, "B" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rated::calcInitials(c.first, c.pref, c.last, c.maxLen), c.initials) << c.first << " " << c.maxLen;

    // Initials are calculated as long as none are stored; stored ones win and are trimmed.
    names("Jan", "van der", "Berg");
    comp.initialsMaxLength = 3;
    EXPECT_EQ(p.getInitials(2), "JvB");
    p.initials = " JB ";
    EXPECT_EQ(p.getInitials(2), "JB");
    // Privacy hides the name only where the argument matches the competition's setting: 2 is
    // masked here, while 1 and 4096 still give the normal text.
    p.protectPrivacy = true;
    comp.privacy = 2;
    EXPECT_EQ(p.getInitials(2), "###");
    EXPECT_EQ(p.getInitials(4096), "JB");
    EXPECT_EQ(p.privacyName(2), "Player 1");
    EXPECT_EQ(p.privacyName(1), p.displayName());
}

TEST_F(RatedTest, ABirthdayIsReliableWithinTheAgeLimits)
{
    comp.startDate = encodeDate(2024, 2, 29);
    // A limit of 0 is switched off. Both limits are counted back from the start date and include
    // the day itself: with maxAge 100 the earliest birthday is 29-02-1924, and the day before
    // fails.
    struct Case
    {
        int minAge, maxAge;
        int y, m, d;
        bool reliable;
    } cases[] = {
        { 0, 0, 2024, 2, 29, true }, // no limits
        { 1, 0, 2024, 2, 29, false }, // a newborn is too young
        { 1, 0, 2023, 2, 28, true }, // 29 February falls back to the 28th
        { 1, 0, 2023, 3, 1, false },
        { 0, 100, 1924, 2, 29, true },
        { 0, 100, 1924, 2, 28, false },
        { 3, 150, 2000, 6, 1, true },
    };
    for (const Case& c : cases) {
        comp.minAge = c.minAge;
        comp.maxAge = c.maxAge;
        p.dateOfBirth = encodeDate(c.y, c.m, c.d);
        EXPECT_EQ(p.hasReliableBirthday(), c.reliable) << c.minAge << "/" << c.maxAge << " " << c.y << "-" << c.m;
    }
    comp.minAge = 3;
    comp.maxAge = 2025; // the limit year falls below 1: that limit passes
    p.dateOfBirth = encodeDate(2000, 1, 1);
    EXPECT_TRUE(p.hasReliableBirthday());

    // The year alone is shown here, even though the format asks for day and month.
    comp.displayYearOfBirth = true;
    EXPECT_EQ(p.birthdayInFormat("dd-MM-yyyy", false), "2000");
    comp.displayYearOfBirth = false;
    EXPECT_EQ(p.birthdayInFormat("dd-MM-yyyy", false), "01-01-2000");
    // With minAge still at 3, someone born on the start date is too young for a reliable birthday.
    // The text then stays empty unless the last argument asks for it anyway.
    p.dateOfBirth = comp.startDate;
    EXPECT_EQ(p.birthdayInFormat("dd-MM-yyyy", false), "");
    EXPECT_EQ(p.birthdayInFormat("dd-MM-yyyy", true), "29-02-2024");
}

TEST_F(RatedTest, IdentityMatching)
{
    // Only an empty text or a single 0, after trimming, means no id. The comparison is on text and
    // not on the number, so "00" counts.
    for (auto [id, reliable] : { std::pair { "", false }, { " 0 ", false }, { "0", false }, { "00", true } }) {
        p.playerId = id;
        EXPECT_EQ(p.hasReliableID(), reliable) << "'" << id << "'";
    }
    names("Jan", "", "Berg");
    p.playerId = "NED123";
    // Names match without regard to case or outer blanks, but only as a whole: Berg is not Bergen.
    // An id can match on its own when no names are given.
    EXPECT_TRUE(p.lookslike(" jan ", "BERG", ""));
    EXPECT_FALSE(p.lookslike("Jan", "Bergen", ""));
    EXPECT_TRUE(p.lookslike("", "", "ned123"));
    EXPECT_FALSE(p.lookslike("", "", ""));
    names("", "", "");
    p.playerId = "";
    EXPECT_FALSE(p.lookslike("", "", "")); // empty names never match
}

TEST_F(RatedTest, TheStartRatingFollowsTheCompetitionsChoice)
{
    // Choice 0 takes initrating and 1 altrating, while 2 gives 0 even with both filled in. The
    // other rating steps in only when the chosen one is 0 and allowOtherRating is on.
    struct Case
    {
        int startrating;
        bool allowOther;
        int init, alt, start;
    } cases[] = {
        { 0, false, 2100, 1900, 2100 },
        { 1, false, 2100, 1900, 1900 },
        { 2, true, 2100, 1900, 0 },
        { 0, false, 0, 1900, 0 },
        { 0, true, 0, 1900, 1900 },
        { 1, true, 2100, 0, 2100 },
    };
    for (const Case& c : cases) {
        comp.startrating = c.startrating;
        comp.allowOtherRating = c.allowOther;
        p.initrating = c.init;
        p.altrating = c.alt;
        EXPECT_EQ(p.startRating(), c.start) << c.startrating << " " << c.allowOther;
    }
    // The last row left allowOtherRating on and altrating at 0. No other rating can therefore step
    // in below when initrating becomes 0, and the description drops the brackets.
    comp.startrating = 0;
    comp.sortNameFormat = 0;
    names("Jan", "", "Berg");
    p.initrating = 2000;
    EXPECT_EQ(p.moveToolDesc(), "Jan Berg (2000)");
    p.initrating = 0;
    EXPECT_EQ(p.moveToolDesc(), "Jan Berg");
    // A half is rounded up; rounding to the nearest even number would give 2104.
    p.actrating = 2104.5;
    EXPECT_EQ(p.displayActRating(), 2105);
}

} // namespace
