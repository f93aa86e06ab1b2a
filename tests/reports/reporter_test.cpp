// The report dispatcher: default names and their cutting, the contents it
// refuses for a selection, the files it chooses for each destination and
// what it hands over.

#include "foundation/dialogform.h"
#include "foundation/encodings.h"
#include "foundation/settings.h"
#include "reports/consolereportfrontend.h"
#include "reports/reporter.h"
#include "reports/screenreportform.h"
#include "tests/reports/reportfixture.h"

#include <gtest/gtest.h>

namespace {

// Runs reports through Reporter on the fixture's competition, with a recording front end standing
// in for the save, print, mail and screen dialogs. A test first presets what the front end will
// answer, then calls Reporter, and finally compares the recorded calls and the files on disk with
// what was expected. The selection in comp decides which group, round and player a report is
// about. theSettings, DialogForm and ScreenReportForm are globals that Reporter and the tests
// share, so a test sets the values it depends on before the call.
struct ReporterTest : ReportTest
{
    // Carries data both ways: fields such as saveAs, saveFilter, mailChoice and printOk are
    // answers to preset, the vectors are records of calls. The records grow over all reports of
    // one test, which is why later checks look at index 1, at back() or at a size of 2.
    RecordingFrontEnd ui;

    // getDefaultDestination returns everything through reference parameters; this helper passes on
    // the name alone. The name starts empty, so a content that has no default name yields "".
    std::string defaultName(int content, const std::vector<int>& values)
    {
        Reporter r(comp, ui);
        int reprow = -1;
        int repcol = -1;
        int subtype = -1;
        std::string name;
        r.getDefaultDestination(content, values, reprow, repcol, subtype, name);
        return name;
    }
};

TEST_F(ReporterTest, DefaultNamesAreTheBaseAloneUnlessDescriptive)
{
    comp.rankLayouts[0]->name = "Final";
    // The second round gets a name that differs from its number, so the expected "Round_3" can
    // only come from the round's own name and not from its index.
    g.rounds[1]->name = "Round 3";
    theSettings->descriptiveNames = false;
    EXPECT_EQ(defaultName(RC_RANKING, { 0, -1, -1, 0 }), "Ranking");
    EXPECT_EQ(defaultName(RC_GAMES, { 0, 0 }), "Games");
    theSettings->descriptiveNames = true;
    // The parts follow the base name in the order group, round, layout, and spaces become
    // underscores. The two -1 values stand for no category and no period; with 0 in both places,
    // as below, "Youth" and "Spring" are added at the end.
    EXPECT_EQ(defaultName(RC_RANKING, { 0, -1, -1, 0 }), "Ranking_Open_A_Round_3_Final");
    comp.categories[0]->name = "Youth";
    comp.periods[0]->name = "Spring";
    EXPECT_EQ(defaultName(RC_RANKING, { 0, 0, 0, 0 }), "Ranking_Open_A_Round_3_Final_Youth_Spring");
}

TEST_F(ReporterTest, DefaultNamesOfEveryKind)
{
    theSettings->descriptiveNames = true;
    // The file's name differs from the competition's name "Club Cup", so the table shows which of
    // the two is used: a competition file gives "Club.ovd" without its folder, rating report 121
    // swaps the extension to "Club.trf", while statistics use "Club_Cup".
    comp.filename = "/x/Club.ovd";
    comp.selection.playerItem = 0; // the first by name: Aaltje
    struct Case
    {
        int content;
        std::vector<int> values;
        std::string name;
    };
    // For histories and rating reports the first value picks the name: history 4 is named after
    // the competition, 3 after the group, 1 after the group and player, and 2 stays a bare
    // "History" although descriptive names are on. Names of fixed formats already carry their
    // extension; the others have none, as the format is still to be chosen.
    const Case cases[] = {
        { RC_GAMES, { 0, 0 }, "Games_Open_A_Round_2" },
        { RC_GROUP_GAMES, { 0, 0 }, "Games_Open_A" },
        { RC_HISTORY, { 4, 0 }, "CompetitionHistory_Club_Cup" },
        { RC_HISTORY, { 3, 0 }, "GroupHistory_Open_A" },
        { RC_HISTORY, { 1, 0 }, "PlayerHistory_Open_A_Aaltje" },
        { RC_HISTORY, { 2, 0 }, "History" },
        { RC_BERGER, { 1 }, "Berger_Open_A" },
        { RC_BERGER, { 2 }, "Berger" },
        { RC_STATISTICS, {}, "Statistics_Club_Cup" },
        { RC_COMPETITION_FILE, {}, "Club.ovd" },
        { RC_RATING_REPORT, { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }, "FIDE.trf" },
        { RC_RATING_REPORT, { 4, 0, 0, 0, 0, 0, 0, 0, 0, 0 }, "Belgium.csv" },
        { RC_RATING_REPORT, { 8, 0, 0, 0, 0, 0, 0, 0, 0, 0 }, "Germany.xml" },
        { RC_RATING_REPORT, { 121, 0, 0, 0, 0, 0, 0, 0, 0, 0 }, "Club.trf" },
        { RC_RATING_REPORT, { 99, 0, 0, 0, 0, 0, 0, 0, 0, 0 }, "Ratings.txt" },
        { RC_PGN, { 2 }, "PGNTemplate.pgn" },
        { RC_AGG_RANKING, { 1 }, "AggregatedRanking" },
        { RC_ALL_ROUNDS, { 0 }, "AllRounds_Club_Cup" },
        { RC_TEST_VERIFY, { 1 }, "TestVerify_Open_A" },
        { RC_MESSAGE, {}, "" },
        { 26, {}, "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(defaultName(c.content, c.values), c.name) << "content " << c.content << " " << c.values.size();
}

TEST_F(ReporterTest, LongNamesAreCutTo127Characters)
{
    theSettings->descriptiveNames = true;
    g.groupName = std::string(200, 'g');
    // "Games_" takes 6 characters, so 121 of the 200 letters g remain.
    EXPECT_EQ(defaultName(RC_GROUP_GAMES, { 0, 0 }), ("Games_" + std::string(200, 'g')).substr(0, 127));
    // A cut counts characters and never splits one.
    g.groupName = std::string(60, 'g') + "ééééééééééééééééééééééééééééééééééééééééééééé";
    // This name has fewer than 127 characters but more than 127 bytes, since é takes two bytes in
    // UTF-8. A limit counted in bytes would shorten it; here it must come back whole.
    std::string name = defaultName(RC_GROUP_GAMES, { 0, 0 });
    EXPECT_EQ(name, "Games_" + std::string(60, 'g') + "ééééééééééééééééééééééééééééééééééééééééééééé");
    g.groupName = std::string(100, 'g') + std::string(20, 'x') + "éééééééééééé";
    // The part before the first é is 6 + 100 + 20 = 126 characters long, which leaves room for
    // exactly one é. It is the 127th character and occupies bytes 127 and 128, so a cut at 127
    // bytes would leave half a letter.
    name = defaultName(RC_GROUP_GAMES, { 0, 0 });
    EXPECT_EQ(name, "Games_" + std::string(100, 'g') + std::string(20, 'x') + "é");
}

// The same three variables serve all four calls, so a value left over from an earlier call would
// show up as a wrong result. The Berger call has to bring reprow back from 4 to 0, and the rating
// report has to bring repcol back from 2 to 0.
TEST_F(ReporterTest, RepeatedRowsAndColumnsOfMatrices)
{
    Reporter r(comp, ui);
    int reprow = 0;
    int repcol = 0;
    int subtype = 0;
    std::string name;
    r.getDefaultDestination(RC_CROSSTABLE, { 1 }, reprow, repcol, subtype, name);
    EXPECT_EQ(std::make_pair(reprow, repcol), std::make_pair(3, 2));
    comp.matrixheader = 2;
    r.getDefaultDestination(RC_COLOR_CHART, { 0, 1 }, reprow, repcol, subtype, name);
    EXPECT_EQ(std::make_pair(reprow, repcol), std::make_pair(4, 2));
    r.getDefaultDestination(RC_BERGER, { 2 }, reprow, repcol, subtype, name);
    EXPECT_EQ(std::make_pair(reprow, repcol), std::make_pair(0, 2));
    r.getDefaultDestination(RC_RATING_REPORT, { 5, 0, 0, 0, 0, 0, 0, 0, 0, 0 }, reprow, repcol, subtype, name);
    // The first value of a rating report, here 5, comes back as the subtype.
    EXPECT_EQ(std::make_tuple(reprow, repcol, subtype), std::make_tuple(0, 0, 5));
}

// A standings list wider than the paper repeats its leading columns up to
// the name on every page; without a name, or behind a column of several
// cells, nothing is repeated.
TEST_F(ReporterTest, RepeatedColumnsOfStandingsRunToTheName)
{
    struct Case
    {
        // An empty list leaves the layout untouched. That case has to stay first, because the loop
        // rewrites layout 0 in place and does not restore it: later on, the default layout is
        // gone.
        std::vector<rcol::RankColumn> fields;
        int repcol;
    } cases[] = {
        { {}, 2 }, // the default layout: position, name, ...
        { { rcol::Name, rcol::Score }, 1 },
        { { rcol::Position, rcol::AbsolutePosition, rcol::Name, rcol::Score },
            2 }, // the absolute position is not printed beside the position
        { { rcol::AbsolutePosition, rcol::Name, rcol::Score }, 2 },
        { { rcol::Results, rcol::Name }, 0 },
        { { rcol::Score, rcol::Games }, 0 },
    };
    for (const Case& c : cases) {
        rankLayout& layout = *comp.rankLayouts[0];
        if (!c.fields.empty()) {
            layout.clearLayout();
            for (rcol::RankColumn f : c.fields)
                layout.addField(f);
        }
        Reporter r(comp, ui);
        // Starting from -1 makes an expected 0 meaningful: it must have been written by the call
        // and cannot be the initial value.
        int reprow = -1;
        int repcol = -1;
        int subtype = -1;
        std::string name;
        r.getDefaultDestination(RC_RANKING, { 0, -1, -1, 0 }, reprow, repcol, subtype, name);
        EXPECT_EQ(std::make_pair(reprow, repcol), std::make_pair(0, c.repcol)) << testing::PrintToString(c.fields);
    }
}

TEST_F(ReporterTest, ContentsAllowedBySelection)
{
    struct Case
    {
        int content;
        // The values are the report's options in the order the content expects; group and round
        // tell whether one is selected, and allowed is the expected answer.
        std::vector<int> values;
        bool group;
        bool round;
        bool allowed;
    };
    // Several rows differ from a neighbour in one point only, so that a failure names its cause:
    // games { 1, 0 } are allowed with a round and refused without one, and PGN { 2 } needs a round
    // where { 3 } needs only the group and { 4 } neither.
    const Case cases[] = {
        { RC_GAMES, { 1, 0 }, true, true, true },
        { RC_GAMES, { 1, 0 }, true, false, false },
        { RC_GAMES, { 1, 1 }, true, true, false }, // boards without members
        { RC_GROUP_GAMES, { 0, 0 }, true, false, true },
        { RC_GROUP_GAMES, { 0, 0 }, false, false, false },
        { RC_RANKING, { 0, -1, -1, 0 }, true, false, false },
        { RC_PLAYERS, { 1 }, true, false, false }, // members wanted, none recorded
        { RC_HISTORY, { 1, 0 }, true, true, false }, // no player selected
        { RC_HISTORY, { 3, 0 }, false, false, false },
        { RC_HISTORY, { 4, 0 }, false, false, true },
        { RC_SWISS, { 0 }, false, false, true },
        { RC_ROUND_EXPECTANCY, { 1 }, true, true, true },
        { RC_BERGER, { 0 }, true, true, false }, // Amsterdam schemas outside Amsterdam
        { RC_BERGER, { 1 }, true, true, false }, // round robin schemas in a Swiss
        { RC_BERGER, { 2 }, false, false, true },
        { RC_STATISTICS, {}, false, false, true },
        { RC_RATING_REPORT, { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }, false, false, false },
        { RC_PGN, { 2 }, true, false, false },
        { RC_PGN, { 3 }, true, false, true },
        { RC_PGN, { 4 }, false, false, true },
        { RC_INDIVIDUAL_RATINGS, {}, true, true, false },
        { RC_INDIVIDUAL_SCORES, {}, true, true, false },
        { RC_AGG_RANKING, { 0 }, true, false, true },
        { RC_MESSAGE, {}, false, false, true },
        { RC_AVAILABLE_PLAYERS, {}, true, false, false },
        { 0, {}, true, true, false },
        { 26, {}, true, true, false },
    };
    for (const Case& c : cases) {
        // An index of -1 means that nothing is selected. The selection is set before the Reporter
        // is built, so its constructor already sees the state under test.
        comp.selection.groupItem = c.group ? 0 : -1;
        comp.selection.roundItem = c.round ? 1 : -1;
        Reporter r(comp, ui);
        EXPECT_EQ(r.canCreateReport(c.content, c.values), c.allowed) << "content " << c.content;
    }
    // Team members recorded: the member contents and boards become possible.
    comp.useIndividuals = true;
    comp.useminor = true;
    comp.selection.groupItem = 0;
    comp.selection.roundItem = 1;
    Reporter r(comp, ui);
    // The same content and values were refused in the table above; only the two settings for team
    // members have changed.
    EXPECT_TRUE(r.canCreateReport(RC_GAMES, { 1, 1 }));
    EXPECT_TRUE(r.canCreateReport(RC_INDIVIDUAL_RATINGS, {}));
    EXPECT_TRUE(r.canCreateReport(RC_INDIVIDUAL_SCORES, {}));
}

// The refusal has to come before the user is asked for a file name, so the counter of dialogs must
// still be 0 after a report to a file. It is not reset between the two calls and therefore covers
// both.
TEST_F(ReporterTest, SwissTableRefusedInRoundRobinWithoutAnyDialog)
{
    comp.pairingsyst = SYSTEM_ROBIN;
    EXPECT_FALSE(Reporter::Report(comp, ui, RD_FILE, RC_SWISS, { 0 }));
    EXPECT_EQ(ui.dialogs, 0);
    comp.pairingsyst = SYSTEM_AMSTERDAM;
    EXPECT_FALSE(Reporter::Report(comp, ui, RD_SCREEN, RC_EXPECTANCY, { 1 }));
    EXPECT_EQ(ui.dialogs, 0);
    EXPECT_TRUE(ui.shown.empty());
}

// A missing option raises std::out_of_range instead of returning false, which keeps a caller's
// mistake apart from a report that is refused for the selection. Games need two values and get
// one; the ranking gets one where the other tests pass four.
TEST_F(ReporterTest, TooFewValuesIsAProgrammingError)
{
    Reporter r(comp, ui);
    EXPECT_THROW(r.canCreateReport(RC_GAMES, { 1 }), std::out_of_range);
    EXPECT_THROW(r.createReportFileMain(RD_FILE, RC_RANKING, 0, 1, " ", 1, path("x.txt"), { 0 }), std::out_of_range);
}

TEST_F(ReporterTest, FileReportRemembersTheChosenFilter)
{
    theSettings->reportIndex = 1;
    ui.saveAs = path("games.html");
    // Filters are counted from 1, so 2 is the HTML entry of the list checked below. The dialog
    // still opens on the old index 1; the setting takes the new index only after the choice.
    ui.saveFilter = 2;
    ASSERT_TRUE(Reporter::Report(comp, ui, RD_FILE, RC_GAMES, { 0, 0 }));
    ASSERT_EQ(ui.saveDialogs.size(), 1u);
    EXPECT_EQ(ui.saveDialogs[0].fileName, "Games");
    EXPECT_EQ(ui.saveDialogs[0].filterIndex, 1);
    EXPECT_EQ(ui.saveDialogs[0].filter,
        "Text files|*.txt|HTML files|*.html|CSV files|*.csv|Separated text files|*.txt|Excel files|*.xlsx");
    EXPECT_EQ(theSettings->reportIndex, 2);
    EXPECT_NE(readFile(path("games.html")).find("<html"), std::string::npos);
    EXPECT_TRUE(ui.opened.empty()); // viewReports off

    // The next save dialog opens on the HTML filter, and a mailed report
    // preselects the HTML format.
    ui.saveAs = path("games2.html");
    // With 0 the front end reports no new filter and the remembered index stays 2, as the mail
    // format preselected below confirms.
    ui.saveFilter = 0;
    ASSERT_TRUE(Reporter::Report(comp, ui, RD_FILE, RC_GAMES, { 0, 0 }));
    EXPECT_EQ(ui.saveDialogs[1].filterIndex, 2);
    ASSERT_TRUE(Reporter::Report(comp, ui, RD_MAIL, RC_GAMES, { 0, 0 }));
    ASSERT_EQ(ui.mailPreselected.size(), 1u);
    // Mail formats are counted from 0 and save filters from 1, so the remembered filter 2 becomes
    // format 1; both mean HTML.
    EXPECT_EQ(ui.mailPreselected[0], 1);
}

TEST_F(ReporterTest, MailedReportGoesThroughThePrivateTemporaryFolder)
{
    theSettings->descriptiveNames = false;
    ui.mailChoice = 2; // CSV
    // A file of the user's own under the default name in the data folder
    // stays as it is.
    std::string own = theSettings->datadir + "/Games-mail.csv";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the report runs.
    std::ofstream(own) << "mine";
    ASSERT_TRUE(Reporter::Report(comp, ui, RD_MAIL, RC_GAMES, { 0, 0 }));
    ASSERT_EQ(ui.mailed.size(), 1u);
    const std::string temp = theSettings->tempdir + "/Games-mail.csv";
    EXPECT_EQ(ui.mailed[0], std::vector { temp });
    EXPECT_EQ(ui.mailSubjects[0], "Games");
    EXPECT_TRUE(ui.mailFreeFormat[0]);
    // The attachment is gone by the time Report returns, as the next check shows. Its text can
    // therefore only be examined through the copy the front end took while it was being handed the
    // file.
    EXPECT_NE(ui.mailedContents[0].at(0).find("Club Cup - Utrecht - Open A"), std::string::npos);
    EXPECT_FALSE(exists(temp));
    EXPECT_EQ(readFile(own), "mine");
}

TEST_F(ReporterTest, MessageByMailHasNoReportFile)
{
    ASSERT_TRUE(Reporter::Report(comp, ui, RD_MAIL, RC_MESSAGE, {}));
    ASSERT_EQ(ui.mailed.size(), 1u);
    // The mail is still passed to the front end, but with an empty list of attachments, so the
    // code behind it must accept a mail without files.
    EXPECT_TRUE(ui.mailed[0].empty());
    EXPECT_FALSE(ui.mailFreeFormat[0]);
}

TEST_F(ReporterTest, PrinterGetsThePrintingTextAndTheFileGoes)
{
    theSettings->fontName = "Courier";
    theSettings->fontSize = 9;
    theSettings->lineSpace = 14;
    ASSERT_TRUE(Reporter::Report(comp, ui, RD_PRINTER, RC_GAMES, { 0, 0 }));
    ASSERT_EQ(ui.printed.size(), 1u);
    const PrintJob& job = ui.printed[0];
    EXPECT_EQ(job.fileName, theSettings->tmpfile);
    EXPECT_EQ(job.title, "Games");
    EXPECT_EQ(job.fontName, "Courier");
    EXPECT_EQ(job.fontSize, 9);
    EXPECT_EQ(job.lineSpace, 14);
    EXPECT_EQ(job.encoding, theSettings->encReport);
    // Column directives of the printing text, cells joined by "|".
    EXPECT_NE(ui.printedContents[0].find("w%"), std::string::npos);
    EXPECT_NE(ui.printedContents[0].find("|"), std::string::npos);
    // The temporary file lives only as long as the print call; what was in it is checked through
    // printedContents.
    EXPECT_FALSE(exists(theSettings->tmpfile));

    // When printing is not confirmed, Report returns false and no job is added, so the count stays
    // at the one from the first report.
    ui.printOk = false;
    EXPECT_FALSE(Reporter::Report(comp, ui, RD_PRINTER, RC_GAMES, { 0, 0 }));
    EXPECT_EQ(ui.printed.size(), 1u);
}

TEST_F(ReporterTest, ScreenGetsPlainTextAndTheReportToRepeat)
{
    ASSERT_TRUE(Reporter::Report(comp, ui, RD_SCREEN, RC_RANKING, { 0, -1, -1, 0 }));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].contentType, RC_RANKING);
    // The content type and the values travel with the text, because the screen needs both to
    // create the same report again.
    EXPECT_EQ(ui.shown[0].values, (std::vector<int> { 0, -1, -1, 0 }));
    EXPECT_EQ(ui.shown[0].title, "Ranking");
    EXPECT_EQ(ui.shown[0].fileName, theSettings->tmpfile);
    // rfind with position 0 can match only at the very start, which makes it a test for a prefix.
    // The byte order mark is a literal of its own because a hex escape takes every hex digit that
    // follows: written together, the C of "Club" would become part of \xBF.
    EXPECT_EQ(ui.shownContents[0].rfind("\xEF\xBB\xBF"
                                        "Club Cup - Utrecht - Open A",
                  0),
        0u);
    EXPECT_EQ(ui.dialogs, 0);
}

// The long tables report their rows to the front end's progress while the
// report is written: the cross table and the Swiss score groups of the five
// players, each under its heading.
TEST_F(ReporterTest, LongTablesReportTheirRowsToTheFrontEndsProgress)
{
    struct Case
    {
        int content;
        std::vector<int> values;
        const char* caption;
    };
    const Case cases[] = {
        { RC_CROSSTABLE, { 3 }, "Crosstable after Round 2 - 2024-05-08." },
        { RC_SWISS, { 1 }, "Swiss report" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // A fresh front end per case keeps reportRuns at 1 and the progress records free of the
        // previous table's rows.
        RecordingFrontEnd front;
        ASSERT_TRUE(Reporter::Report(comp, front, RD_SCREEN, c.content, c.values));
        EXPECT_EQ(front.reportRuns, 1);
        // The total of 5 is announced once under the table's heading, and the steps then run from
        // 1 up to that total, without gaps or repeats.
        EXPECT_EQ(front.progress.targets, (std::vector<std::pair<std::string, int>> { { c.caption, 5 } }));
        EXPECT_EQ(front.progress.steps, (std::vector<int> { 1, 2, 3, 4, 5 }));
    }
}

TEST_F(ReporterTest, CancelledOrRefusedReportsLeaveNoFile)
{
    ui.saveOk = false;
    ui.saveAs = path("never.txt");
    EXPECT_FALSE(Reporter::Report(comp, ui, RD_FILE, RC_GAMES, { 0, 0 }));
    EXPECT_FALSE(exists(path("never.txt")));

    // A content whose writer fails (the verification, without the service
    // that runs it) leaves no file behind.
    ui.saveOk = true;
    ui.saveAs = path("verify.txt");
    EXPECT_FALSE(Reporter::Report(comp, ui, RD_FILE, RC_TEST_VERIFY, { 17 }));
    EXPECT_FALSE(exists(path("verify.txt")));
    ui.saveAs = path("unknown.txt");
    Reporter r(comp, ui);
    EXPECT_FALSE(r.createReportFileMain(RD_FILE, 99, 0, 1, " ", 1, path("unknown.txt"), {}));
    // Here the content is a known one and the third argument, 5, is what gets refused. Both calls
    // name the same file, so the single check below covers the two of them.
    EXPECT_FALSE(r.createReportFileMain(RD_FILE, RC_GAMES, 5, 1, " ", 1, path("unknown.txt"), { 0, 0 }));
    EXPECT_FALSE(exists(path("unknown.txt")));

    // Without a selected group nothing is written.
    comp.selection.groupItem = -1;
    ui.saveAs = path("stats.txt");
    EXPECT_FALSE(Reporter::Report(comp, ui, RD_FILE, RC_ALL_ROUNDS, { 0 }));
    EXPECT_FALSE(exists(path("stats.txt")));
}

TEST_F(ReporterTest, FixedFormatContentsUseTheirOwnSaveDialog)
{
    ui.saveAs = path("round.pgn");
    ASSERT_TRUE(Reporter::Report(comp, ui, RD_FILE, RC_PGN, { 2 }));
    ASSERT_EQ(ui.saveDialogs.size(), 1u);
    EXPECT_EQ(ui.saveDialogs[0].fileName, "PGNTemplate.pgn");
    EXPECT_EQ(ui.saveDialogs[0].filter, "PGN Files|*.pgn|PDN Files|*.pdn|All files|*.*");
    EXPECT_EQ(ui.saveDialogs[0].defaultExt, "pgn");
    EXPECT_NE(readFile(path("round.pgn")).find("[Black \"Aaltje\"]"), std::string::npos);

    Reporter r(comp, ui);
    // Only the dialog that was offered matters here, so the returned destination is ignored. The
    // two rating reports offer the same four filters in a different order: TRF leads for
    // "FIDE.trf", text leads for "Netherlands.txt".
    r.getFixedReportDest(RC_RATING_REPORT, 0, "FIDE.trf");
    EXPECT_EQ(ui.saveDialogs.back().filter, "TRF files|*.trf|TRFX files|*.trfx|Text files|*.txt|All files|*.*");
    r.getFixedReportDest(RC_RATING_REPORT, 10, "Netherlands.txt");
    EXPECT_EQ(ui.saveDialogs.back().filter, "Text files|*.txt|TRF files|*.trf|TRFX files|*.trfx|All files|*.*");
    EXPECT_EQ(ui.saveDialogs.back().defaultExt, "txt");
    r.getFixedReportDest(RC_COMPETITION_FILE, 0, "Club.ovd");
    EXPECT_EQ(ui.saveDialogs.back().fileName, "");
    EXPECT_EQ(ui.saveDialogs.back().filter, "");
}

// The PGN export in the 8-bit PGN encoding says which names lost letters,
// as written, and the setting that keeps them; in UTF-8 it keeps them all.
TEST_F(ReporterTest, PgnExportSaysWhichLettersItsEncodingCannotHold)
{
    // Of the four letters in this name, ó exists in the 8-bit encoding but the first and the last
    // do not. The export therefore writes "?ód?", and the warning has to quote both spellings.
    g.players[0]->famName = "\u0141\u00f3d\u017a";
    for (int enc : { int(encAnsi), int(encUtf8NoBom) }) {
        SCOPED_TRACE(enc);
        theSettings->encPGN = enc;
        // Without this, the warning from the ANSI pass would still be there in the UTF-8 pass,
        // where no message may appear.
        DialogForm->lastMessage.clear();
        ui.saveAs = path("round.pgn");
        ASSERT_TRUE(Reporter::Report(comp, ui, RD_FILE, RC_PGN, { 4 }));
        const std::string& warning = DialogForm->lastMessage;
        if (enc == encUtf8NoBom) {
            EXPECT_EQ(warning, "");
            EXPECT_NE(readFile(path("round.pgn")).find("\u0141\u00f3d\u017a"), std::string::npos);
            continue;
        }
        // The warning is checked in pieces: file and encoding, the name as recorded, the name as
        // written, and the label of the setting. The wording between them can change without
        // breaking the test.
        for (const char* part :
            { "round.pgn: the encoding ANSI", "\"\u0141\u00f3d\u017a\"", "\"?\u00f3d?\"", "\"PGN:\"" })
            EXPECT_NE(warning.find(part), std::string::npos) << part << " in " << warning;
    }
}

TEST_F(ReporterTest, CompetitionFileCopyLeavesTheCompetitionAsItIs)
{
    comp.filename = path("club.ovd");
    // The competition is marked as changed first, so that the last check can tell an export from a
    // save. If the export cleared the mark or took over the new file name, unsaved work would
    // count as saved or the next save would go to the copy.
    comp.markChanged();
    ui.saveAs = path("copy.ovd");
    ASSERT_TRUE(Reporter::Report(comp, ui, RD_FILE, RC_COMPETITION_FILE, {}));
    EXPECT_NE(readFile(path("copy.ovd")).find("OvrandoCmp"), std::string::npos);
    EXPECT_EQ(comp.filename, path("club.ovd"));
    EXPECT_TRUE(comp.changed());
}

TEST_F(ReporterTest, ViewerGetsTheFileAsOneArgument)
{
    // The blanks and the semicolon would split this name if the command went through a shell. It
    // must reach the viewer as one element of the argument list, while the blanks around the
    // viewer's own path are trimmed.
    std::string fn = path("my report; rm -rf x.txt");
    theSettings->viewer = "  /usr/bin/less  ";
    Reporter::viewReport(ui, fn);
    ASSERT_EQ(ui.started.size(), 1u);
    EXPECT_EQ(ui.started[0], (std::vector<std::string> { "/usr/bin/less", fn }));

    // Without a viewer the extension decides: competition and TRF files go to the editor, the HTML
    // file is opened. "OVD" in capitals shows that case does not matter.
    theSettings->viewer.clear();
    Reporter::viewReport(ui, path("copy.OVD"));
    Reporter::viewReport(ui, path("group.trf"));
    Reporter::viewReport(ui, path("ranking.html"));
    EXPECT_EQ(ui.edited, (std::vector<std::string> { path("copy.OVD"), path("group.trf") }));
    EXPECT_EQ(ui.opened, (std::vector<std::string> { path("ranking.html") }));

    // A file report is opened when the settings ask for it.
    theSettings->viewReports = true;
    ui.saveAs = path("games.txt");
    ASSERT_TRUE(Reporter::Report(comp, ui, RD_FILE, RC_GAMES, { 0, 0 }));
    EXPECT_EQ(ui.opened.back(), path("games.txt"));
}

TEST_F(ReporterTest, ConsoleReportWritesPlainTextForTheScriptsGroupAndRound)
{
    // With the selection cleared, the group and round can come only from the two indexes passed to
    // ReportFromConsole. The first report succeeds with 0 and 0; with 3 as the group it is refused
    // and no file is created.
    comp.selection.groupItem = -1;
    comp.selection.roundItem = -1;
    ASSERT_TRUE(Reporter::ReportFromConsole(comp, RD_FILE, RC_GAMES, 0, 0, path("script.txt"), { 0, 0 }));
    std::string text = readFile(path("script.txt"));
    EXPECT_EQ(text.rfind("\xEF\xBB\xBF"
                         "Club Cup - Utrecht - Open A",
                  0),
        0u);
    EXPECT_NE(text.find("Bakker"), std::string::npos);
    EXPECT_FALSE(Reporter::ReportFromConsole(comp, RD_FILE, RC_GAMES, 3, 0, path("none.txt"), { 0, 0 }));
    EXPECT_FALSE(exists(path("none.txt")));
}

TEST_F(ReporterTest, ConsoleFrontEndShowsOnTheConsoleFormAndAsksNothing)
{
    std::ostringstream console;
    // The form is a global and keeps a pointer to this local stream, so the pointer has to be
    // taken back before the test ends; the last two lines detach the repeater and the stream.
    ScreenReportForm->setConsole(&console);
    ConsoleReportFrontEnd frontEnd(comp);
    ASSERT_TRUE(Reporter::Report(comp, frontEnd, RD_SCREEN, RC_GAMES, { 0, 0 }));
    EXPECT_EQ(ScreenReportForm->contentType, RC_GAMES);
    EXPECT_EQ(ScreenReportForm->saveName, "Games");
    EXPECT_NE(console.str().find("Games in Round 2 - 2024-05-08."), std::string::npos);
    EXPECT_FALSE(exists(theSettings->tmpfile));
    // Without windows there is no save, print or mail dialog to say OK.
    EXPECT_FALSE(Reporter::Report(comp, frontEnd, RD_FILE, RC_GAMES, { 0, 0 }));
    EXPECT_FALSE(Reporter::Report(comp, frontEnd, RD_PRINTER, RC_GAMES, { 0, 0 }));
    EXPECT_FALSE(Reporter::Report(comp, frontEnd, RD_MAIL, RC_GAMES, { 0, 0 }));
    ScreenReportForm->report(RD_FILE); // the window's File button: the same refusal, no crash
    ScreenReportForm->setRepeater({});
    ScreenReportForm->setConsole(nullptr);
}

// A rating report with warnings is sent by mail only when the user says so;
// to a file it is kept. The Belgian file of the fixture warns of nothing but
// the missing event identifier.
TEST_F(ReporterTest, RatingReportWithWarningsAsksBeforeMailing)
{
    // The leading 4 selects the Belgian report, as in the table of default names. The '.' is a
    // character passed as its integer code, since all options share one vector of int.
    const std::vector<int> values { 4, 1, 0, 1, 0, 0, -1, '.', 0, 0 };
    const std::string temp = theSettings->tempdir + "/Belgium.csv"; // fixed format: no "-mail" and format extension
    // The answer has to be set beforehand because the question is asked inside Report. A "No"
    // makes the report fail and also removes the file already written to the temporary folder.
    DialogForm->setNextAnswer(Answer::No);
    EXPECT_FALSE(Reporter::Report(comp, ui, RD_MAIL, RC_RATING_REPORT, values));
    EXPECT_TRUE(ui.mailed.empty());
    EXPECT_FALSE(exists(temp));

    DialogForm->setNextAnswer(Answer::Yes);
    EXPECT_TRUE(Reporter::Report(comp, ui, RD_MAIL, RC_RATING_REPORT, values));
    ASSERT_EQ(ui.mailed.size(), 1u);
    EXPECT_EQ(ui.mailed[0], std::vector { temp });
    const std::string report = ui.mailedContents[0].at(0);
    EXPECT_NE(report.find("Aaltje"), std::string::npos) << report;

    ui.saveAs = path("belgium.csv");
    EXPECT_TRUE(Reporter::Report(comp, ui, RD_FILE, RC_RATING_REPORT, values));
    // The saved file must equal the mailed one exactly: the warning affects only whether a mail is
    // sent and never the content. No answer is prepared here, since a report to a file is kept
    // without asking.
    EXPECT_EQ(readFile(path("belgium.csv")), report);
    EXPECT_EQ(ui.saveDialogs.back().defaultExt, "csv");

    // Without warnings nobody is asked.
    comp.id = "B-2024-17";
    DialogForm->lastMessage.clear();
    EXPECT_TRUE(Reporter::Report(comp, ui, RD_MAIL, RC_RATING_REPORT, values));
    EXPECT_EQ(ui.mailed.size(), 2u);
    EXPECT_EQ(DialogForm->lastMessage, "");
}

} // namespace
