/*
 * Exercises four kinds of prohibited pairs, of players, teams, categories and countries, as values
 * and as XML. The first tests fill pairs by hand and check their empty state, the comparison and
 * the validity of country codes. The rest go through a real file: the ProhibitedFile fixture
 * writes it, an XmlReader is scanned once, and then the pairs are read one after another from that
 * same reader. Reads must therefore follow the order of the elements in the file.
 */
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "records/prohibited.h"
#include "tests/foundation/testapp.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(Prohibited, NewPairsAreEmpty)
{
    // Four different indexes show that each constructor passes its argument on. An empty half is
    // -1 and not 0, because 0 is a usable index, as the category pair in the file test shows.
    PlayerProhibited p(3);
    TeamProhibited t(4);
    CategoryProhibited c(5);
    CountryProhibited k(6);
    EXPECT_EQ(p.index, 3);
    EXPECT_EQ(t.index, 4);
    EXPECT_EQ(c.index, 5);
    EXPECT_EQ(k.index, 6);
    EXPECT_EQ(p.player1, -1);
    EXPECT_EQ(p.player2, -1);
    EXPECT_EQ(t.team1, -1);
    EXPECT_EQ(t.team2, -1);
    EXPECT_EQ(c.category1, -1);
    EXPECT_EQ(c.category2, -1);
    EXPECT_EQ(k.country1, "");
    EXPECT_EQ(k.country2, "");
    EXPECT_FALSE(k.valid());
}

TEST(Prohibited, SamePairInEitherOrder)
{
    // The row 2,2 against 2,5 guards against a comparison that only looks up each half of one pair
    // in the other: both 2s would be found, yet the pairs differ. Two empty pairs count as the
    // same, and a half-filled pair may be turned round as well.
    struct Case
    {
        int a1, a2, b1, b2;
        bool same;
    } cases[] = {
        { 2, 5, 2, 5, true },
        { 2, 5, 5, 2, true },
        { 2, 5, 2, 6, false },
        { 2, 2, 2, 5, false },
        { -1, -1, -1, -1, true },
        { 3, -1, -1, 3, true },
    };
    for (const Case& c : cases) {
        // The two records get different indexes, so a match shows that the index takes no part in
        // the comparison.
        TeamProhibited a(0), b(1);
        a.team1 = c.a1;
        a.team2 = c.a2;
        b.team1 = c.b1;
        b.team2 = c.b2;
        EXPECT_EQ(a.samePair(b), c.same) << c.a1 << "," << c.a2 << " / " << c.b1 << "," << c.b2;
        PlayerProhibited p(0), q(1);
        p.player1 = c.a1;
        p.player2 = c.a2;
        q.player1 = c.b1;
        q.player2 = c.b2;
        EXPECT_EQ(p.samePair(q), c.same);
        CategoryProhibited g(0), h(1);
        g.category1 = c.a1;
        g.category2 = c.a2;
        h.category1 = c.b1;
        h.category2 = c.b2;
        EXPECT_EQ(g.samePair(h), c.same);
    }
    CountryProhibited k(0), l(1);
    k.country1 = "NED";
    k.country2 = "BEL";
    l.country1 = "BEL";
    l.country2 = "NED";
    EXPECT_TRUE(k.samePair(l));
    l.country2 = "ned";
    EXPECT_FALSE(k.samePair(l)); // compared as texts
}

TEST(Prohibited, ACountryPairIsValidWithTwoCodes)
{
    // A code of blanks or tabs counts as empty, while blanks around a real code do no harm. Both
    // halves must hold something.
    struct Case
    {
        const char* c1;
        const char* c2;
        bool valid;
    } cases[] = {
        { "NED", "BEL", true },
        { "NED", "", false },
        { "", "BEL", false },
        { " ", "BEL", false },
        { "NED", " \t", false },
        { " NED", "BEL ", true },
    };
    for (const Case& c : cases) {
        CountryProhibited k(0);
        k.country1 = c.c1;
        k.country2 = c.c2;
        EXPECT_EQ(k.valid(), c.valid) << "'" << c.c1 << "' '" << c.c2 << "'";
    }
}

struct ProhibitedFile : AppTest
{
    // Bound while the fixture is being constructed, so the base class must have set app in its
    // constructor; SetUp would be too late.
    TDialogForm& dialog = app->consoleDialog();

    std::string file() const
    {
        return path("prohibited.xml");
    }
    // Runs body between the start and end tag of Root and returns the raw bytes of the file. The
    // inner block destroys the writer before the file is read back.
    template <class Write> std::string write(Write body)
    {
        {
            XmlWriter w(file(), 3, "", true);
            w.writetagstart("Root");
            body(w);
            w.writetagend();
            w.finish();
        }
        return readBytes(file());
    }
};

TEST_F(ProhibitedFile, IndexPairsAreWrittenWithTheOffsetAndReadAsTheyAre)
{
    PlayerProhibited p(0);
    TeamProhibited t(1);
    t.team1 = 2;
    t.team2 = 5;
    CategoryProhibited c(2);
    c.category1 = 0;
    c.category2 = 7;
    CountryProhibited k(3);
    k.country1 = "NED";
    k.country2 = "B<E>L";
    // The reads further down repeat this order of six pairs. The country pair takes no offset,
    // since its halves are texts and not indexes.
    const std::string raw = write([&](XmlWriter& w) {
        p.writeProhibited(w, 0);
        t.writeProhibited(w, 0);
        c.writeProhibited(w, 0);
        k.writeProhibited(w);
        p.writeProhibited(w, 1);
        t.writeProhibited(w, 1);
    });
    // Player pairs use the plain tag Prohibited. The search text includes the CRLF line ends and
    // the indent of two blanks per level, so a change of layout fails here too.
    EXPECT_NE(raw.find("<Prohibited>\r\n    <Player1>-1</Player1>\r\n    <Player2>-1</Player2>\r\n  </Prohibited>"),
        std::string::npos)
        << raw;
    EXPECT_NE(raw.find("<TeamProhibited>\r\n    <Team1>2</Team1>\r\n    <Team2>5</Team2>"), std::string::npos);
    EXPECT_NE(raw.find("<Category1>0</Category1>\r\n    <Category2>7</Category2>"), std::string::npos);
    EXPECT_NE(raw.find("<Country1>NED</Country1>"), std::string::npos);
    // The offset is added to an empty half as well: -1 + 1 gives 0. Read back, such a pair is no
    // longer empty, as p3 shows below.
    EXPECT_NE(raw.find("<Player1>0</Player1>\r\n    <Player2>0</Player2>"), std::string::npos);
    EXPECT_NE(raw.find("<Team1>3</Team1>\r\n    <Team2>6</Team2>"), std::string::npos);

    XmlReader r(file(), "", -1);
    r.scan();
    PlayerProhibited p2(0);
    // The 9 makes sure that the -1 expected below comes from the read and not from the
    // constructor.
    p2.player1 = 9;
    p2.readProhibited(r);
    EXPECT_EQ(p2.player1, -1);
    EXPECT_EQ(p2.player2, -1);
    TeamProhibited t2(1);
    t2.readProhibited(r);
    EXPECT_EQ(t2.team1, 2);
    EXPECT_EQ(t2.team2, 5);
    CategoryProhibited c2(2);
    c2.readProhibited(r);
    EXPECT_EQ(c2.category1, 0);
    EXPECT_EQ(c2.category2, 7);
    CountryProhibited k2(3);
    k2.readProhibited(r);
    EXPECT_EQ(k2.country1, "NED");
    EXPECT_EQ(k2.country2, "B<E>L");
    PlayerProhibited p3(4);
    p3.readProhibited(r);
    EXPECT_EQ(p3.player1, 0); // no offset is subtracted on reading
    TeamProhibited t3(5);
    t3.readProhibited(r);
    EXPECT_EQ(t3.team1, 3);
    EXPECT_EQ(t3.team2, 6);
    // Six reads have used up the six pairs, and the empty console shows that none of them reported
    // anything.
    EXPECT_EQ(r.scansym, XML_END);
    EXPECT_EQ(console.str(), "");
}

TEST_F(ProhibitedFile, OtherChildrenAreSkippedAndAMissingHalfStaysEmpty)
{
    // The odd spelling of country1 and TEAM2 is deliberate: element names match in either case.
    // Note has a child of its own, so skipping must pass over a whole subtree and not just one
    // tag.
    writeBytes(file(),
        "<Root><CountryProhibited><country1>GER</country1><Note><X>1</X></Note>"
        "</CountryProhibited><TeamProhibited><TEAM2>4</TEAM2><Team3>1</Team3></TeamProhibited>"
        "<Next/></Root>");
    XmlReader r(file(), "", -1);
    r.scan();
    CountryProhibited k(0);
    k.readProhibited(r);
    EXPECT_EQ(k.country1, "GER");
    EXPECT_EQ(k.country2, "");
    EXPECT_FALSE(k.valid()); // the competition does not add it
    TeamProhibited t(0);
    t.readProhibited(r);
    EXPECT_EQ(t.team1, -1);
    EXPECT_EQ(t.team2, 4);
    // Each read must stop right behind its own element, or the reader would not stand on Next
    // here.
    EXPECT_TRUE(r.isval("Next"));
    EXPECT_EQ(console.str(), "");
}

TEST_F(ProhibitedFile, AMissingEndTagIsReported)
{
    // The text ends with both Prohibited and Root still open. The value read before that point is
    // kept, and the error reaches the dialog as a message.
    writeBytes(file(), "<Root><Prohibited><Player1>3</Player1>");
    XmlReader r(file(), "", -1);
    r.scan();
    PlayerProhibited p(0);
    p.readProhibited(r);
    EXPECT_EQ(p.player1, 3);
    EXPECT_EQ(dialog.lastMessage, "XML error");
}

} // namespace
