/*
 * Checks the score fields of CompScores: their defaults, the rules computed from them, copying,
 * and their way through an XML file. One table, kRows, ties each child element's name to its field
 * and default; the default, copy and round-trip tests all walk it, so a new field is covered once
 * it has a row in the right place. The rows' order is part of the check, since the written
 * children are compared with it one by one. The file tests go through a fixture that writes a
 * scoring element inside a root element and reads it back.
 */
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "records/compscores.h"
#include "tests/foundation/testapp.h"

#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

namespace {

using C = CompScores;

// One child of the scoring element: its name, its field and the field's default.
struct Row
{
    // Exactly one of the three member pointers is set in each row and tells the field's type.
    // value() and setDistinct() try real, then integer, and take the flag without a test, so a row
    // with none set would dereference a null member pointer.
    const char* name;
    double C::*real = nullptr;
    int C::*integer = nullptr;
    bool C::*flag = nullptr;
    double dflt = 0;
};

Row real(const char* n, double C::*m, double d)
{
    // Shortens the table, in which nearly every field is a double; the integer and the flag are
    // spelled out there.
    return { n, m, nullptr, nullptr, d };
}

// The children in the order a file holds them.
const std::vector<Row> kRows = {
    real("WinSc", &C::winscore, 1),
    real("DrawSc", &C::drawscore, 0.5),
    real("LossSc", &C::lossscore, 0),
    real("DrawPlSc", &C::drawPlusScore, 0.5),
    real("DrawMnSc", &C::drawMinusScore, 0.5),
    real("ForfWinSc", &C::forfwinscore, 1),
    real("ForfDrawSc", &C::forfdrawscore, 0.5),
    real("ForfLossSc", &C::forflossscore, 0),
    { "ForfScores", nullptr, nullptr, &C::forfscores, 0 },
    real("AdjournedSc", &C::adjournedscore, 0.5),
    real("PresenceSc", &C::presenceScore, 0),
    real("AClubSc", &C::aclubscore, 0),
    real("AClubOthSc", &C::aclubotherscore, 0),
    real("AMsgSc", &C::amsgscore, 0),
    real("AMsg2Sc", &C::amsg2score, 0),
    real("ANoMsgSc", &C::anomsgscore, 0),
    real("ByeSc", &C::byescore, 1),
    real("Other1Sc", &C::other1score, 0),
    real("Other2Sc", &C::other2score, 0),
    real("Other3Sc", &C::other3score, 0),
    real("Other4Sc", &C::other4score, 0),
    real("Other5Sc", &C::other5Score, 0),
    real("AClubMin", &C::aclubmin, 0),
    real("AClubOthMin", &C::aclubothermin, 0),
    real("AMsgMin", &C::amsgmin, 0),
    real("AMsg2Min", &C::amsg2min, 0),
    real("ANoMsgMin", &C::anomsgmin, 0),
    real("ByeMin", &C::byemin, 0),
    real("Other1Min", &C::other1min, 0),
    real("Other2Min", &C::other2min, 0),
    real("Other3Min", &C::other3min, 0),
    real("Other4Min", &C::other4min, 0),
    real("Other5Min", &C::other5min, 0),
    real("AClubMax", &C::aclubmax, 1),
    real("AClubOthMax", &C::aclubothermax, 1),
    real("AMsgMax", &C::amsgmax, 1),
    real("AMsg2Max", &C::amsg2max, 1),
    real("ANoMsgMax", &C::anomsgmax, 1),
    real("ByeMax", &C::byemax, 1),
    real("Other1Max", &C::other1max, 1),
    real("Other2Max", &C::other2max, 1),
    real("Other3Max", &C::other3max, 1),
    real("Other4Max", &C::other4max, 1),
    real("Other5Max", &C::other5max, 1),
    { "MaxNrAbs", nullptr, &C::maxnrabs, nullptr, 0 },
    real("MaxPercAbs", &C::maxpercabs, 1),
    real("AMsgAdj", &C::amsgadj, 0),
};

// The field of row r as a number.
double value(const C& cs, const Row& r)
{
    if (r.real)
        return cs.*r.real;
    if (r.integer)
        return cs.*r.integer;
    return cs.*r.flag ? 1 : 0;
}

// Gives every field a value of its own: row i gets i + 1.25 (integers i + 1, the flag true).
void setDistinct(C& cs)
{
    for (size_t i = 0; i < kRows.size(); ++i) {
        const Row& r = kRows[i];
        // Quarters are exact in binary, so the values can be compared with EXPECT_EQ even after a
        // trip through text. Row 0, WinSc, gets 1.25 and row 44, MaxNrAbs, gets 45; the round-trip
        // test looks for both in the file.
        if (r.real)
            cs.*r.real = double(i) + 1.25;
        else if (r.integer)
            cs.*r.integer = int(i) + 1;
        else
            cs.*r.flag = true;
    }
}

TEST(CompScores, DefaultsOfEveryField)
{
    C cs;
    for (const Row& r : kRows)
        EXPECT_EQ(value(cs, r), r.dflt) << r.name;
    // The untouched object must satisfy both rules as well, since the cases further down change
    // single scores from this start.
    EXPECT_TRUE(cs.isDefault());
    EXPECT_TRUE(cs.FideScorePattern());
}

TEST(CompScores, ForfeitScoresOnlyWhenSwitchedOn)
{
    C cs;
    cs.forfwinscore = 2;
    cs.forfdrawscore = 0.75;
    cs.forflossscore = -1;
    // With forfscores off the stored forfeit scores stay unused and the ordinary win, draw and
    // loss come back.
    EXPECT_EQ(cs.fwinsc(), 1);
    EXPECT_EQ(cs.fdrawsc(), 0.5);
    EXPECT_EQ(cs.flosssc(), 0);
    cs.forfscores = true;
    EXPECT_EQ(cs.fwinsc(), 2);
    EXPECT_EQ(cs.fdrawsc(), 0.75);
    EXPECT_EQ(cs.flosssc(), -1);
}

TEST(CompScores, IsDefaultLooksAtResultsForfeitsAndByeOnly)
{
    struct Case
    {
        const char* what;
        // A lambda without captures converts to this plain function pointer, so each case can
        // carry its own change.
        void (*change)(C&);
        bool isDefault;
    } cases[] = {
        { "nothing", [](C&) {}, true },
        { "win 1.000001",
            [](C& c) {
                // One millionth off still counts as the default, so the comparison has a
                // tolerance. Here the forfeit score moves along with the ordinary one; the forfeit
                // cases below change only the forfeit field.
                c.winscore = 1.000001;
                c.forfwinscore = 1.000001;
            },
            true },
        { "win 3",
            [](C& c) {
                c.winscore = 3;
                c.forfwinscore = 3;
            },
            false },
        { "draw 0.4",
            [](C& c) {
                c.drawscore = 0.4;
                c.forfdrawscore = 0.4;
            },
            false },
        { "loss 0.1",
            [](C& c) {
                c.lossscore = 0.1;
                c.forflossscore = 0.1;
            },
            false },
        { "forfeit win 2", [](C& c) { c.forfwinscore = 2; }, false },
        { "forfeit draw 0", [](C& c) { c.forfdrawscore = 0; }, false },
        { "forfeit loss -1", [](C& c) { c.forflossscore = -1; }, false },
        { "bye 0.5", [](C& c) { c.byescore = 0.5; }, false },
        { "absences, presence, limits",
            [](C& c) {
                c.amsgscore = 0.5;
                c.presenceScore = 1;
                c.maxnrabs = 3;
                // Even switching the forfeit scores on does not matter, as long as their values
                // are the defaults.
                c.forfscores = true;
                c.drawPlusScore = 1;
            },
            true },
    };
    for (const Case& c : cases) {
        // A new object for each case, so that no change carries over into the next.
        C cs;
        c.change(cs);
        EXPECT_EQ(cs.isDefault(), c.isDefault) << c.what;
    }
}

TEST(CompScores, FideScorePattern)
{
    struct Case
    {
        // The ordinary scores come first, then the forfeit ones; a case that tests one group
        // leaves the other at a fitting pattern. For 1, 0.5, -0.5 the win lies 0.5 above the draw
        // but the draw 1 above the loss, which breaks condition 2. Condition 7 allows one decimal,
        // so 2.15 fails. For the tolerance, 0.499995 is 0.000005 short of 0.5 and passes, while
        // 0.49998 is 0.00002 short and fails.
        double win, draw, loss, fwin, fdraw, floss;
        bool fits;
    } cases[] = {
        { 1, 0.5, 0, 1, 0.5, 0, true },
        { 3, 1, 0, 1, 0.5, 0, true },
        { 2, 1, 0, 2, 1, 0, true },
        { 1, 0.25, 0, 1, 0.5, 0, false }, // draw minus loss below 0.5, and two decimals
        { 1, 0.5, -0.5, 1, 0.5, 0, false }, // 2: win - draw below draw - loss
        { 0.5, 0, -0.5, 1, 0.5, 0, false }, // 3: a negative loss
        { 1, 0.5, 0, 1, 0.05, 0, false }, // 4: forfeit draw - forfeit loss below 0.1 (and two decimals)
        { 1, 0.5, 0, 1, 0.1, 0, true }, // 4: exactly 0.1
        { 1, 0.5, 0, 0.5, 0.4, 0, false }, // 5
        { 1, 0.5, 0, 1, 0.5, -0.1, false }, // 6
        { 2.15, 1, 0, 1, 0.5, 0, false }, // 7
        { 1, 0.5, 0, 2.25, 0.5, 0, false }, // 7 on a forfeit score
        // The tolerance: below a bound by less than 0.00001 passes, by more fails.
        { 1, 0.499995, 0, 1, 0.5, 0, true },
        { 1, 0.49998, 0, 1, 0.5, 0, false },
        { 1, 0.5, -0.000005, 1, 0.5, 0, true },
        { 1, 0.5, 0, 1, 0.5, -0.00002, false },
    };
    for (const Case& c : cases) {
        C cs;
        cs.winscore = c.win;
        cs.drawscore = c.draw;
        cs.lossscore = c.loss;
        cs.forfwinscore = c.fwin;
        cs.forfdrawscore = c.fdraw;
        cs.forflossscore = c.floss;
        EXPECT_EQ(cs.FideScorePattern(), c.fits)
            << c.win << " " << c.draw << " " << c.loss << " / " << c.fwin << " " << c.fdraw << " " << c.floss;
    }

    // The forfeit scores are tested even when they do not apply.
    C cs;
    cs.forfwinscore = 2;
    EXPECT_EQ(cs.fwinsc(), 1);
    EXPECT_TRUE(cs.FideScorePattern());
    // Two decimals are enough to fail, although fwinsc() would still return the ordinary win
    // score.
    cs.forfwinscore = 2.25;
    EXPECT_FALSE(cs.FideScorePattern());
}

TEST(CompScores, CopyFromTakesEveryField)
{
    C source;
    // Values away from the defaults make an omission visible: a forgotten DrawPlSc would stay at
    // 0.5 in the copy instead of 4.25.
    setDistinct(source);
    source.winscore = 3;
    source.drawscore = 1;
    source.lossscore = 0;
    C copy;
    copy.copyFrom(source);
    for (const Row& r : kRows)
        EXPECT_EQ(value(copy, r), value(source, r)) << r.name;
    EXPECT_EQ(copy.isDefault(), source.isDefault());
    EXPECT_EQ(copy.FideScorePattern(), source.FideScorePattern());
}

// Adds the scores file to AppTest, whose app, path() and console the tests use. The tests reach
// one file name through file(), so a second write replaces the first.
struct ScoresFile : AppTest
{
    TDialogForm& dialog = app->consoleDialog();

    std::string file() const
    {
        return path("scores.xml");
    }
    void write(const C& cs, const std::string& name)
    {
        XmlWriter w(file(), 3, "", true);
        // The scoring element must sit inside a root, because read() steps over one level before
        // it starts. finish() comes last, after the root is closed.
        w.writetagstart("Root");
        cs.writeCompScores(w, name);
        w.writetagend();
        w.finish();
    }
    // Reads the first element inside the root into cs; the token after it is returned.
    int read(C& cs)
    {
        XmlReader r(file(), "", -1);
        // This scan moves from the root to its first child, where readCompScores has to start. The
        // element's name is not passed in: the tests read both ValueScores and RankingScores this
        // way.
        r.scan();
        cs.readCompScores(r);
        return r.scansym;
    }
};

TEST_F(ScoresFile, EveryFieldRoundTripsInTheFilesOrder)
{
    C source;
    setDistinct(source);
    write(source, "ValueScores");

    const std::string raw = readBytes(file());
    std::vector<std::string> children;
    // Four spaces of indent pick out the children only, as the root and the scoring element stand
    // further left, and a closing tag fails on its slash. The regex needs a name because the
    // iterator keeps a pointer to it.
    const std::regex child("\n    <([A-Za-z0-9]+)>");
    for (auto it = std::sregex_iterator(raw.begin(), raw.end(), child); it != std::sregex_iterator(); ++it)
        children.push_back((*it)[1]);
    // An assertion that stops the test, since the loop below indexes children by the rows of the
    // table.
    ASSERT_EQ(children.size(), kRows.size());
    for (size_t i = 0; i < kRows.size(); ++i)
        EXPECT_EQ(children[i], kRows[i].name) << i;
    EXPECT_NE(raw.find("<ValueScores>"), std::string::npos);
    EXPECT_NE(raw.find("<WinSc>1.25</WinSc>"), std::string::npos);
    EXPECT_NE(raw.find("<ForfScores>1</ForfScores>"), std::string::npos);
    EXPECT_NE(raw.find("<MaxNrAbs>45</MaxNrAbs>"), std::string::npos);

    C back;
    EXPECT_EQ(read(back), XML_END); // the root's end tag follows
    for (const Row& r : kRows)
        EXPECT_EQ(value(back, r), value(source, r)) << r.name;
    // Reading back a complete file must not report anything.
    EXPECT_EQ(console.str(), "");
}

TEST_F(ScoresFile, APartialElementLeavesTheOtherFields)
{
    // Names match in any case, a decimal comma is accepted, and the unknown Colour element is
    // skipped together with its nested child.
    writeBytes(file(),
        "<Root><RankingScores><winsc>3</winsc><Colour><R>1</R></Colour>"
        "<DRAWSC>1,5</DRAWSC></RankingScores><Next/></Root>");
    C cs;
    // Neither value is the default (1 and 0), so a reader that first reset the object would be
    // caught.
    cs.byescore = 0.25;
    cs.maxnrabs = 4;
    XmlReader r(file(), "", -1);
    r.scan();
    cs.readCompScores(r);
    EXPECT_TRUE(r.isval("Next")); // the reader stands after the element
    EXPECT_EQ(cs.winscore, 3);
    EXPECT_EQ(cs.drawscore, 1.5);
    EXPECT_EQ(cs.byescore, 0.25);
    EXPECT_EQ(cs.maxnrabs, 4);
    EXPECT_EQ(cs.lossscore, 0);
    EXPECT_EQ(console.str(), "");
}

TEST_F(ScoresFile, ReadCompScoreAnswersForItsOwnNamesOnly)
{
    writeBytes(file(), "<Root><PairingSyst>2</PairingSyst><MaxPercAbs>0.5</MaxPercAbs></Root>");
    XmlReader r(file(), "", -1);
    r.scan();
    C cs;
    // The false answer must leave the reader where it is, so that a caller can offer the same
    // element to something else.
    EXPECT_FALSE(cs.readCompScore(r));
    EXPECT_TRUE(r.isval("PairingSyst")); // nothing was read
    // Passes over the whole refused element, value included, to reach MaxPercAbs.
    r.skiptag();
    EXPECT_TRUE(cs.readCompScore(r));
    EXPECT_EQ(cs.maxpercabs, 0.5);
    EXPECT_EQ(r.scansym, XML_END);
}

TEST_F(ScoresFile, AMissingEndTagIsReported)
{
    // The text ends with both RankingScores and Root still open. What was read before the end is
    // kept, and the problem is reported through the dialog.
    writeBytes(file(), "<Root><RankingScores><WinSc>2</WinSc>");
    C cs;
    read(cs);
    EXPECT_EQ(cs.winscore, 2);
    EXPECT_EQ(dialog.lastMessage, "XML error");
}

} // namespace
