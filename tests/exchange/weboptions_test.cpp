// The web site's options in the competition: every stored position through
// a competition file and back, shorter lists, values out of range, the
// viewer by its kind, and the changed mark.

#include "competition/competition.h"
#include "exchange/weboptions.h"
#include "exchange/webviewer.h"
#include "foundation/tools.h"
#include "records/options_event.h"
#include "tests/competition/competitionfixture.h"
#include "tests/exchange/webviewerfixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace weboptions_test {

namespace fs = std::filesystem;

// Checks that the site options survive the conversion into the '~'-separated list in
// comp.webValues and back. The fixture supplies a competition and three viewers. A test takes
// defaults(), changes some values, turns them into a list with webValuesText or saveValues and
// reads that back with getValues. To plant a bad value it splits the list with positionsOf, edits
// one position and joins the list with ar2str. The FTP login travels beside the list, in fields of
// the competition. Since getValues can leave a value as it was, tests set telling values before
// they call it.
std::vector<std::string> positionsOf(const std::string& text)
{
    std::vector<std::string> values;
    theTools.str2ar(text, values, '~');
    return values;
}

struct WebOptionsTest : CompetitionTest
{
    TestFolder folder;
    Competition comp;
    WebViewerSet viewers;

    WebOptionsTest()
    {
        // Together with the layout already there this makes three, so 2 is the highest valid
        // index. alter() stores that 2, and the range test relies on 3 being the first index
        // refused.
        comp.addRankLayout();
        comp.addRankLayout();
        // Two chess viewers and a draughts viewer: kind 1 restores the first.
        writeSimpleViewer(folder.dir / "chessA", "Board A", 1);
        writeSimpleViewer(folder.dir / "chessB", "Board B", 1);
        writeSimpleViewer(folder.dir / "draughts", "Dammen", 2);
        // The order given here fixes the entry numbers the tests use for GameType: 0 and 1 are the
        // chess viewers, 2 is the draughts viewer.
        addViewers(viewers, { folder.dir / "chessA", folder.dir / "chessB", folder.dir / "draughts" });
    }

    // The defaults depend on the competition and on the viewers, so they are worked out anew on
    // each call and follow what a test has done to comp before it.
    WebValues defaults() const
    {
        WebValues v;
        resetValues(v, comp, viewers);
        return v;
    }

    // The competition written to a file and read back into back.
    void throughFile(Competition& back)
    {
        const std::string fn = folder.path("web.ovd");
        // ASSERT_TRUE leaves only this helper, which must return void for it. The calling test
        // goes on with whatever back holds by then.
        ASSERT_TRUE(comp.writecomp(fn, SaveMode::Normal));
        ASSERT_TRUE(back.readcomp(fn, SaveMode::Normal));
    }
};

// Each option made to differ from its default, as its kind allows.
void alter(WebValues& v, const WebValuePosition& p, const std::string& existingFolder)
{
    // Each case returns, so the FAIL at the end is reached only by a kind that has no case here.
    switch (p.kind) {
    case WebValueKind::Folder:
        // Stored only with SaveTargetDir, which its own row turns on.
        v.*std::get<std::string WebValues::*>(p.field) = existingFolder;
        return;
    case WebValueKind::Text:
        // The separator and its escape character come back as they were.
        v.*std::get<std::string WebValues::*>(p.field) += "~^x" + std::to_string(p.position);
        return;
    case WebValueKind::Bool: {
        bool& b = v.*std::get<bool WebValues::*>(p.field);
        b = !b;
        return;
    }
    case WebValueKind::Number:
    case WebValueKind::Choice: {
        int& n = v.*std::get<int WebValues::*>(p.field);
        // For a Choice the new value is one below p.high. For a Number it is low + 3, or high when
        // that is smaller: low 1 and high 5 give 4.
        const int top = p.kind == WebValueKind::Choice ? p.high - 1 : std::min(p.high, p.low + 3);
        // A default that already equals top moves one down instead. The result must differ from
        // the default, or the test could not tell a restored value from one never read.
        n = n == top ? top - 1 : top;
        return;
    }
    case WebValueKind::Layout:
        v.*std::get<int WebValues::*>(p.field) = 2;
        return;
    case WebValueKind::Viewer:
        v.*std::get<int WebValues::*>(p.field) = 2; // the draughts viewer
        return;
    case WebValueKind::Empty:
        return;
    }
    FAIL() << "position " << p.position << " has a kind the test does not know";
}

TEST_F(WebOptionsTest, EveryPositionComesBackThroughTheCompetitionFile)
{
    const auto& table = webValuePositions();
    ASSERT_EQ(int(table.size()), webValueCount);
    const WebValues dflt = defaults();
    WebValues v = dflt;
    const std::string target = folder.path("site");
    // The folder has to exist before getValues runs, because a stored folder that is not on disk
    // is ignored.
    fs::create_directories(target);
    for (size_t i = 0; i < table.size(); ++i) {
        // The table must be in order of position without gaps, since the checks below use a
        // position as an index into the split list.
        ASSERT_EQ(table[i].position, int(i));
        alter(v, table[i], target);
    }
    // alter() has flipped this option along with the other Bool rows. If it were off, the folder
    // would not be stored and its comparison below would fail.
    ASSERT_TRUE(v.SaveTargetDir);
    saveValues(v, comp, viewers);
    Competition back;
    throughFile(back);
    WebValues read = defaults();
    // A third folder, neither the default nor the target, so that only the stored value can make
    // the comparison succeed.
    read.baseDirectory = folder.path("elsewhere");
    getValues(read, back, viewers);

    const std::vector<std::string> stored = positionsOf(back.webValues);
    // The altered texts contain the separator themselves, so the count is right only if those
    // characters were escaped on writing and recognised on splitting.
    ASSERT_EQ(stored.size(), size_t(webValueCount));
    for (const WebValuePosition& p : table) {
        SCOPED_TRACE("position " + std::to_string(p.position));
        if (p.kind == WebValueKind::Empty) {
            EXPECT_EQ(stored[size_t(p.position)], "");
        } else if (const auto* s = std::get_if<std::string WebValues::*>(&p.field)) {
            EXPECT_EQ(read.*(*s), v.*(*s));
            // read started from the defaults, so equality with v alone would also hold for a value
            // that was never altered. This second check rules that out, here and for the other two
            // types.
            EXPECT_NE(read.*(*s), dflt.*(*s));
        } else if (const auto* b = std::get_if<bool WebValues::*>(&p.field)) {
            EXPECT_EQ(read.*(*b), v.*(*b));
            EXPECT_NE(read.*(*b), dflt.*(*b));
        } else if (const auto* n = std::get_if<int WebValues::*>(&p.field)) {
            EXPECT_EQ(read.*(*n), v.*(*n));
            EXPECT_NE(read.*(*n), dflt.*(*n));
        } else {
            ADD_FAILURE() << "a position with a kind but no option";
        }
    }
    // The login went through its own fields.
    EXPECT_EQ(webValuesText(read, viewers), back.webValues);
}

TEST_F(WebOptionsTest, TheDefaultListHas84PositionsWith26And43Empty)
{
    WebValues v = defaults();
    v.baseDirectory = folder.path("site"); // not stored without SaveTargetDir
    const std::vector<std::string> stored = positionsOf(webValuesText(v, viewers));
    ASSERT_EQ(stored.size(), 84u);
    EXPECT_EQ(stored[0], "");
    EXPECT_EQ(stored[26], "");
    EXPECT_EQ(stored[43], "");
    EXPECT_EQ(stored[1], "index.html");
    EXPECT_EQ(stored[2], "ovrando.css");
    EXPECT_EQ(stored[13], "5");
    EXPECT_EQ(stored[38], "2");
    // The list holds the viewer's kind, not its entry number: GameType is 0 here, yet "1" is
    // stored.
    EXPECT_EQ(stored[44], "1"); // the first chess viewer
    EXPECT_EQ(stored[60], "32");
    EXPECT_EQ(stored[61], "21");
    EXPECT_EQ(stored[80], "1");
    EXPECT_EQ(stored[21], std::to_string(comp.mainRanking()));
    // Only the last part of the path is compared, so the folders leading to it may differ between
    // installations.
    EXPECT_EQ(fs::path(stored[42]).filename(), "CSS");
}

TEST_F(WebOptionsTest, ANewCompetitionShowsTheDefaults)
{
    Competition fresh;
    WebValues v;
    // Both start away from their defaults, so the checks below show that resetValues really wrote
    // them.
    v.IncludeID = false;
    v.RoundSelect = 0;
    resetValues(v, fresh, viewers);
    // The new competition has an empty list, and reading that must leave the defaults standing.
    getValues(v, fresh, viewers);
    EXPECT_TRUE(v.IncludeID);
    EXPECT_EQ(v.RoundSelect, int(TargetRound::LastWithResults));
    EXPECT_EQ(v.GameType, 0);
    EXPECT_EQ(v.MaxFlagWidth, 32);
    EXPECT_EQ(v.FTPPort, 21);
    // A new competition's pairing system is not Amsterdam: no pools.
    EXPECT_FALSE(v.Pools);
    // Neither resetting nor reading the options may write to the competition.
    EXPECT_EQ(fresh.webValues, "");
}

TEST_F(WebOptionsTest, AShorterListKeepsTheOtherValues)
{
    WebValues stored = defaults();
    stored.IncludeID = false; // position 3
    stored.ColorChart = true; // position 35
    std::vector<std::string> all = positionsOf(webValuesText(stored, viewers));
    // Keeps positions 0 to 9. IncludeID at 3 is still in the list, while ColorChart at 35 is cut
    // off.
    all.resize(10);
    comp.webValues = theTools.ar2str(all, '~');
    WebValues v = defaults();
    // The opposite of what was stored before the cut, so a true below would mean the lost position
    // was read after all.
    v.ColorChart = false;
    v.MainMemo = 4;
    v.useRoundLayouts = true;
    getValues(v, comp, viewers);
    EXPECT_FALSE(v.IncludeID);
    EXPECT_FALSE(v.ColorChart);
    EXPECT_EQ(v.MainMemo, 4);
    EXPECT_TRUE(v.useRoundLayouts);
}

TEST_F(WebOptionsTest, AValueOutOfItsRangeKeepsTheCurrentOne)
{
    struct Case
    {
        int position;
        const char* text;
        int WebValues::*field;
    };
    const Case cases[] = {
        { 13, "6", &WebValues::RoundSelect }, // one beyond the last entry
        { 13, "-1", &WebValues::RoundSelect },
        { 16, "x", &WebValues::PublishPGN },
        { 21, "3", &WebValues::LayoutRoundRanking }, // three layouts: 0..2
        { 25, "-1", &WebValues::PeriodRankingLayout },
        { 38, "4", &WebValues::IndexPageType },
        { 59, "3", &WebValues::VerticalText },
        { 65, "9", &WebValues::MainMemo },
        { 28, "65536", &WebValues::MaxWidthSmall },
        { 80, "6", &WebValues::RankColumns },
        { 80, "0", &WebValues::RankColumns },
        { 60, "3.5", &WebValues::MaxFlagWidth },
        { 44, "", &WebValues::GameType },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.position) + " \"" + c.text + "\"");
        WebValues v = defaults();
        // 1 is an acceptable value in every row, and none of the planted texts stands for it. In
        // the row for position 28 the list first holds "1", then "65536", and getValues must leave
        // the field at 1.
        v.*c.field = 1;
        std::vector<std::string> all = positionsOf(webValuesText(v, viewers));
        all[size_t(c.position)] = c.text;
        comp.webValues = theTools.ar2str(all, '~');
        getValues(v, comp, viewers);
        EXPECT_EQ(v.*c.field, 1);
    }
}

TEST_F(WebOptionsTest, TheViewerIsRestoredByItsKind)
{
    struct Case
    {
        const char* stored;
        int entry;
    };
    // Two chess viewers: the first; an unknown kind or none: the default
    // viewer (the first chess viewer).
    const Case cases[] = { { "1", 0 }, { "2", 2 }, { "7", 0 }, { "-1", 0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        std::vector<std::string> all = positionsOf(webValuesText(defaults(), viewers));
        all[44] = c.stored;
        comp.webValues = theTools.ar2str(all, '~');
        WebValues v = defaults();
        // Entry 1 is expected in none of the cases, so each result shows that getValues chose the
        // viewer itself. An unknown number such as "7" selects entry 0, unlike the empty text in
        // the range test, which keeps the current entry.
        v.GameType = 1;
        getValues(v, comp, viewers);
        EXPECT_EQ(v.GameType, c.entry);
    }
    WebValues v = defaults();
    v.GameType = 1; // the second chess viewer is stored as chess
    EXPECT_EQ(positionsOf(webValuesText(v, viewers))[44], "1");
    v.GameType = 3; // beyond the installed viewers
    EXPECT_EQ(positionsOf(webValuesText(v, viewers))[44], "-1");
    // With no viewers installed even entry 0 has no kind, so -1 is stored. Reading "-1" back gives
    // the default viewer, as the cases above show.
    WebViewerSet none;
    EXPECT_EQ(positionsOf(webValuesText(defaults(), none))[44], "-1");
}

TEST_F(WebOptionsTest, ChangingOnlyTheLoginMarksTheCompetitionChanged)
{
    WebValues v = defaults();
    getValues(v, comp, viewers);
    // This first save brings the competition level with v. Without it the save after markSaved()
    // would fill in the list and set the mark, though no option had been edited.
    saveValues(v, comp, viewers);
    comp.markSaved();
    saveValues(v, comp, viewers);
    EXPECT_FALSE(comp.changed()) << "nothing differs";

    struct Case
    {
        const char* what;
        void (*edit)(WebValues&);
    };
    const Case cases[] = {
        { "password", [](WebValues& w) { w.FTPPassword = "n3w"; } },
        { "user", [](WebValues& w) { w.FTPUser = "webmaster"; } },
        { "site", [](WebValues& w) { w.FTPSite = "ftp.club.example"; } },
        { "port", [](WebValues& w) { w.FTPPort = 2121; } },
        { "folder", [](WebValues& w) { w.FTPDir = "/htdocs"; } },
        { "publish", [](WebValues& w) { w.FTPPublish = !w.FTPPublish; } },
        { "passive", [](WebValues& w) { w.FTPPassive = !w.FTPPassive; } },
        { "sftp", [](WebValues& w) { w.useSFTP = !w.useSFTP; } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WebValues w = v;
        c.edit(w);
        const std::string list = comp.webValues;
        // The mark is cleared directly before the save, so that only this save can set it again.
        comp.markSaved();
        saveValues(w, comp, viewers);
        EXPECT_TRUE(comp.changed());
        // The list is the same before and after, so the mark must come from comparing the login
        // fields separately.
        EXPECT_EQ(comp.webValues, list);
        WebValues again = defaults();
        getValues(again, comp, viewers);
        EXPECT_EQ(webValuesText(again, viewers), list);
        // Puts the login back for the next case. Otherwise saving the "user" case would also undo
        // the password of the case before, and that alone would set the mark.
        saveValues(v, comp, viewers);
    }
}

TEST_F(WebOptionsTest, TheLoginIsReadFromTheCompetitionAndPoolsFromItsSystem)
{
    comp.FTPSite = "ftp.club.example";
    comp.FTPPort = 2121;
    comp.FTPUser = "webmaster";
    comp.FTPPassword = "s3cret";
    comp.FTPPublish = true;
    comp.pairingsyst = SYSTEM_AMSTERDAM;
    WebValues v = defaults();
    // Cleared after defaults(), so that the true expected below is the work of getValues.
    v.Pools = false;
    getValues(v, comp, viewers);
    EXPECT_EQ(v.FTPSite, "ftp.club.example");
    EXPECT_EQ(v.FTPPort, 2121);
    EXPECT_EQ(v.FTPUser, "webmaster");
    EXPECT_EQ(v.FTPPassword, "s3cret");
    EXPECT_TRUE(v.FTPPublish);
    EXPECT_TRUE(v.Pools);
    // The password lives only in its own field, never in the list.
    saveValues(v, comp, viewers);
    EXPECT_EQ(comp.webValues.find("s3cret"), std::string::npos);
}

TEST_F(WebOptionsTest, TheStoredFolderCountsOnlyWhenKeptAndExisting)
{
    const std::string site = folder.path("site");
    struct Case
    {
        bool keep;
        bool exists;
        bool taken;
    };
    for (const Case c : { Case { true, true, true }, Case { false, true, false }, Case { true, false, false } }) {
        SCOPED_TRACE(std::to_string(c.keep) + std::to_string(c.exists));
        // An earlier case may have created the folder, so each case starts without it.
        fs::remove_all(site);
        WebValues v = defaults();
        v.SaveTargetDir = c.keep;
        v.baseDirectory = site;
        saveValues(v, comp, viewers);
        // The folder appears only after the save: whether it exists matters when the options are
        // read, not when they are stored.
        if (c.exists)
            fs::create_directories(site);
        WebValues read = defaults();
        // Stands for a folder the user already has. It must survive whenever the stored one is not
        // taken.
        read.baseDirectory = "/settings/folder";
        getValues(read, comp, viewers);
        EXPECT_EQ(read.baseDirectory, c.taken ? site : "/settings/folder");
    }
}

} // namespace weboptions_test
