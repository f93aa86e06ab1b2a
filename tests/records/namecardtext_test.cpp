/*
 * Checks how the words of a name card layout become text for a participant, from single elements
 * through joined items to whole layouts. The fixture builds one competition with a single player
 * and a team of two, which the tests reach through anna() and team(). elementText() returns the
 * text of one word and reports through a status whether it was a separator; itemText() is tested
 * on joined words and cardItems() on a layout of several lines.
 */
#include "foundation/countrylist.h"
#include "foundation/datetime.h"
#include "foundation/drawitem.h"
#include "foundation/drawitemlist.h"
#include "records/individual.h"
#include "records/namecardtext.h"
#include "records/player.h"
#include "tests/foundation/testapp.h"
#include "tests/records/groupfixture.h"

#include <string>

namespace {

struct NameCardTextTest : AppTest
{
    // The body may use comp and group although they are declared further down, because members are
    // constructed before it runs.
    NameCardTextTest()
    {
        // The path has to be set before the load that reads it; country names and codes such as
        // "Sweden" and "SWE" are looked up from the two-letter codes below.
        settings.countrydata = std::string(OVRANDO_INSTALL_DIR) + "/Countries.dat";
        app->countries().loadFromSettings(settings);
        comp.name = "Spring Open";
        comp.city = "Bergen";
        comp.site = "Town hall";
        comp.organisation = "Bergen Chess Club";
        comp.countrycode = "no";
        comp.fedtype = 4; // FIDE codes
        // Players refer to these by position: title 2 is "IM" and team 1 is "Bergen SK". Entry 0
        // is the empty title here and "none" among the teams.
        comp.titles = { "", "FM", "IM" };
        comp.teams = { "none", "Bergen SK" };
        comp.addCategory("Sen");
        comp.addCategory("U18");
        group.groupName = "Masters";

        // Anna must be added first and the team second, since anna() and team() fetch players 0
        // and 1.
        Player& p = group.addPlayer();
        p.firstName = "Anna";
        p.famName = "Berg";
        p.countrycode = "se";
        p.city = "Lund";
        p.playerId = "1503014";
        p.title = 2;
        p.team = 1;
        p.initrating = 2345;
        p.dateOfBirth = encodeDate(1990, 4, 3);
        // Set in reverse order on purpose of the check: "Sen+U18" is expected, so the text follows
        // the category indexes and not the order of setting.
        p.catList.setCat(comp.categoryOwner(), 1, true);
        p.catList.setCat(comp.categoryOwner(), 0, true);

        Player& t = group.addPlayer();
        t.firstName = "";
        t.famName = "Team North";
        t.city = "Tromsø";
        t.team = 0;
        // The new index goes straight to individual(); the first names are then set by position,
        // which also shows that the members are numbered 0 and 1.
        t.individual(t.addIndividual())->famName = "Ask";
        t.individual(t.addIndividual())->famName = "Eik";
        t.individual(0)->firstName = "Ola";
        t.individual(1)->firstName = "Kari";
    }

    // Must stay above group, which is constructed from it.
    TestCompetition comp;
    TestGroup group { comp };
    Player& anna()
    {
        return *group.players[0];
    }
    Player& team()
    {
        return *group.players[1];
    }

    // For elements that are not separators. The status starts at -1, so the check for 0 also
    // proves that elementText() sets it.
    std::string text(const Rated& pl, const std::string& el)
    {
        int status = -1;
        const std::string t = namecard::elementText(pl, el, status);
        EXPECT_EQ(status, 0) << el;
        return t;
    }
};

TEST_F(NameCardTextTest, ElementsOfAPlayer)
{
    // Words match in any case, quoted text is taken literally with either kind of quote, and an
    // unclosed quote or an unknown word gives empty text, still with status 0.
    struct Case
    {
        const char* element;
        const char* text;
    } const cases[] = {
        { "name", "Anna Berg" },
        { "NAME", "Anna Berg" },
        { "initials", "AB" },
        { "country", "Sweden" },
        { "federation", "SWE" },
        { "city", "Lund" },
        { "id", "1503014" },
        { "title", "IM" },
        { "individuals", "" },
        { "categories", "Sen+U18" },
        { "team", "Bergen SK" },
        { "rating", "2345" },
        { "competition", "Spring Open" },
        { "compcity", "Bergen" },
        { "compsite", "Town hall" },
        { "comporg", "Bergen Chess Club" },
        { "compcountry", "Norway" },
        { "compfed", "NOR" },
        { "group", "Masters" },
        { "'lit'", "lit" },
        { "\"two words\"", "two words" },
        { "'unclosed", "" },
        { "nothing", "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(text(anna(), c.element), c.text) << c.element;
}

TEST_F(NameCardTextTest, BirthdayOnlyWhenReliable)
{
    // With this setting only the year of 3 April 1990 is shown.
    comp.displayYearOfBirth = true;
    EXPECT_EQ(text(anna(), "dateOfBirth"), "1990");
    anna().dateOfBirth = dateToday(); // too young for the competition's age limits
    EXPECT_EQ(text(anna(), "dateofbirth"), "");
}

TEST_F(NameCardTextTest, TeamsAndMembers)
{
    Individual& ola = *team().individual(0);
    EXPECT_EQ(text(team(), "individuals"), "Ola Ask\nKari Eik");
    // The team's own team index is 0, so entry 0 of the list is printed, not its name.
    EXPECT_EQ(text(team(), "team"), "none");
    EXPECT_EQ(text(ola, "team"), "Team North"); // a member's team by its name
    EXPECT_EQ(text(ola, "city"), "Tromsø"); // and its city
    EXPECT_EQ(text(ola, "individuals"), "");
    EXPECT_EQ(text(ola, "categories"), "");
    EXPECT_EQ(text(ola, "rating"), ""); // unrated
}

TEST_F(NameCardTextTest, SeparatorsAndWholeItems)
{
    const char* const separators[] = { "dash", "Slash", "bar", "ASTERISK" };
    for (int i = 0; i < 4; i++) {
        // Starts at a value that none of the four separators gives: they report 1 to 4 in the
        // order of the list, with empty text.
        int status = 0;
        EXPECT_EQ(namecard::elementText(anna(), separators[i], status), "");
        EXPECT_EQ(status, i + 1);
    }
    // Neighbouring texts are joined by one space, and the dash gets a space on each side.
    EXPECT_EQ(namecard::itemText(DrawItem("title+name+dash+federation;0;0;100;12"), anna()), "IM Anna Berg - SWE");
    // The literal already ends in a space, and still only one stands before the name.
    EXPECT_EQ(namecard::itemText(DrawItem("'Board '+name;0;0;100;12"), *team().individual(1)), "Board Kari Eik");
    // The team has no title, so the dash has nothing on its left and is dropped.
    EXPECT_EQ(namecard::itemText(DrawItem("title+dash+name;0;0;100;12"), team()), "Team North");
}

TEST_F(NameCardTextTest, CardItemsCarryTheLayoutAndTheParticipantsTexts)
{
    DrawItemList layout;
    // The fourth number depends on the kind of item: 20 is the font size of the text, 15 the
    // height of the flag. The smallest font size and the alignment may be left out, as in the
    // third line.
    for (const char* line : { "name+dash+team;5;10;90;20;9;right", "flag;70;40;20;15", "individuals;5;60;50;12" })
        layout.processLine(line);
    const std::vector<namecard::Item> items = namecard::cardItems(layout, team());
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].itemType, namecard::TEXT);
    EXPECT_EQ(items[0].text, "Team North - none");
    EXPECT_EQ(items[0].alignment, 2);
    EXPECT_EQ(items[0].fontsize, 20);
    EXPECT_EQ(items[0].minfontsize, 9);
    EXPECT_DOUBLE_EQ(items[0].width, 90);
    EXPECT_EQ(items[1].itemType, namecard::FLAG);
    EXPECT_DOUBLE_EQ(items[1].left, 70);
    EXPECT_DOUBLE_EQ(items[1].height, 15);
    EXPECT_EQ(items[1].text, "");
    EXPECT_EQ(items[2].text, "Ola Ask\nKari Eik");
}

} // namespace
