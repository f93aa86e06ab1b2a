// Report batches: which reports a batch takes, the files a run writes for
// each destination, their names and extensions, and what a cancelled or
// failing destination leaves behind.

#include "reports/dumpprocessor.h"
#include "reports/multireporter.h"
#include "tests/reports/reportfixture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>

namespace {

// The front end of the report tests, whose mail can fail.
struct BatchFrontEnd : RecordingFrontEnd
{
    // Set to false to let the mail fail after the files have been handed over.
    bool sendOk = true;

    // The base class records the files and their contents first, so a test can inspect them even
    // when the mail is reported as failed. Its own result is replaced by sendOk.
    bool mailFile(const std::vector<std::string>& files) override
    {
        RecordingFrontEnd::mailFile(files);
        return sendOk;
    }
};

// A batch on the fixture's competition, with an output folder of its own. The order of the members
// matters: batch is built from ui, so ui must be declared before it.
struct MultiReporterTest : ReportTest
{
    BatchFrontEnd ui;
    MultiReporter batch { comp, ui, "&Multiple documents" };
    std::string out = path("out");

    MultiReporterTest()
    {
        // Keeps the file names short, such as Games or Statistics, which the expected names below
        // rely on.
        theSettings->descriptiveNames = false;
        comp.filename = path("club.ovd");
        std::filesystem::create_directories(out);
        // The typed name only chooses the folder.
        ui.saveAs = out + "/typed.doc";
        // An empty maker leaves uploads without a destination, which the upload test depends on.
        installFtpDumpProcessorMaker({});
    }

    // Adds the reports and marks them active.
    void addActive(const std::vector<std::tuple<int, std::vector<int>, bool>>& reports)
    {
        for (const auto& [content, values, doIndex] : reports) {
            // A failed ASSERT leaves this helper, not the test that called it, so the test would
            // go on with fewer items.
            ASSERT_TRUE(batch.addItem("R&eport", content, values, doIndex)) << "content " << content;
            // New items start inactive, and a run passes over them until they are ticked.
            batch.items.back().active = true;
        }
    }

    // Returned as a set because a directory is listed in no particular order.
    static std::set<std::string> filesIn(const std::string& folder)
    {
        std::set<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(folder))
            names.insert(e.path().filename().string());
        return names;
    }
};

TEST_F(MultiReporterTest, ItemsKeepTheirValuesNameAndKey)
{
    ASSERT_TRUE(batch.addItem("&Ranking > Full > Standard", RC_RANKING, { 0, -1, -1, 0 }, true));
    ASSERT_TRUE(batch.addItem("Cr&osstable > By &name", RC_CROSSTABLE, { 2 }, false));
    ASSERT_TRUE(batch.addItem("&Statistics", RC_STATISTICS, {}, true));
    ASSERT_EQ(batch.nrItems(), 3);
    const MultiReporterItem& rank = batch.items[0];
    EXPECT_EQ(rank.name, "Ranking > Full > Standard");
    // The key is the content's own key followed by its values, joined by commas.
    EXPECT_EQ(rank.stringId(), "RNK0,-1,-1,0");
    EXPECT_EQ(rank.filename, "Ranking");
    EXPECT_FALSE(rank.active);
    EXPECT_EQ(batch.items[1].stringId(), reportContentKey(RC_CROSSTABLE) + "2");
    EXPECT_GT(batch.items[1].reprow, 0); // a matrix repeats its heading rows
    EXPECT_EQ(batch.items[2].stringId(), reportContentKey(RC_STATISTICS));
    // The suffix is the item's position counted from 1, given when the item was added with an
    // index. The third item gets -3 although the second has no suffix.
    EXPECT_EQ(batch.items[0].contentExt(), "-1");
    EXPECT_EQ(batch.items[1].contentExt(), "");
    EXPECT_EQ(batch.items[2].contentExt(), "-3");
    EXPECT_EQ(batch.countActive(), 0);
    batch.items[2].active = true;
    EXPECT_EQ(batch.countActive(), 1);
}

TEST_F(MultiReporterTest, ContentsTheSelectionCannotMakeAreNotAdded)
{
    // The pairing system decides here: round robin refuses the Swiss report, and takes the Berger
    // content with value 1 but not with 0.
    comp.pairingsyst = SYSTEM_ROBIN;
    EXPECT_FALSE(batch.addItem("Swiss report", RC_SWISS, { 0 }, true));
    EXPECT_FALSE(batch.addItem("Amsterdams", RC_BERGER, { 0 }, true));
    EXPECT_TRUE(batch.addItem("Round robin", RC_BERGER, { 1 }, true));
    // Too few values: no content the batch could write, and no throw.
    EXPECT_FALSE(batch.addItem("Game list", RC_GAMES, { 0 }, true));
    // Now the number of values is right, and it is the missing round that rules the game list out.
    comp.selection.roundItem = -1;
    EXPECT_FALSE(batch.addItem("Game list", RC_GAMES, { 0, 0 }, true));
    ASSERT_EQ(batch.nrItems(), 1);
    // Refused items use up no index: after several refusals the one accepted item still has index
    // 0.
    EXPECT_EQ(batch.items[0].index, 0);
    EXPECT_EQ(ui.dialogs, 0);
}

TEST_F(MultiReporterTest, SavedAsNumberedTextIntoTheChosenFolder)
{
    addActive({ { RC_GAMES, { 0, 0 }, true }, { RC_PLAYERS, { 0 }, true }, { RC_STATISTICS, {}, true } });
    ASSERT_TRUE(batch.addItem("Crosstable", RC_CROSSTABLE, { 1 }, true)); // not ticked
    // The last argument asks for numbering, which puts the item's position before the name in two
    // digits, as in 01-Games.txt.
    ASSERT_TRUE(batch.run(MRT_FILE, 0, true));
    ASSERT_EQ(ui.saveDialogs.size(), 1u);
    EXPECT_EQ(ui.saveDialogs[0].filter, "Text files|*.txt");
    EXPECT_EQ(ui.saveDialogs[0].initialDir, env.root);
    // The suggested name is the competition's with the space replaced, Club Cup becoming
    // Club_Cup.txt. The files still go to the folder of the name typed in the dialog.
    EXPECT_EQ(ui.saveDialogs[0].fileName, path("Club_Cup.txt"));
    EXPECT_FALSE(ui.saveDialogs[0].promptOverwrite);
    EXPECT_EQ(filesIn(out), (std::set<std::string> { "01-Games.txt", "02-Players.txt", "03-Statistics.txt" }));
    EXPECT_NE(readFile(out + "/01-Games.txt").find("Club Cup - Utrecht - Open A"), std::string::npos);
    EXPECT_NE(readFile(out + "/02-Players.txt").find("Aaltje"), std::string::npos);
    EXPECT_TRUE(ui.mailed.empty());
}

TEST_F(MultiReporterTest, FormatDecidesTypeAndExtension)
{
    struct Case
    {
        int format;
        std::string file;
        std::string marker; // what the written file holds
    };
    // Formats 3 and 9 both end as plain text. A workbook is a zip archive, hence the marker PK.
    const Case cases[] = {
        { 1, "Games.html", "<html" },
        { 2, "Games.csv", ";=\"Aaltje\";" },
        { 4, "Games.xlsx", "PK" },
        { 3, "Games.txt", "Aaltje" },
        { 9, "Games.txt", "Aaltje" },
    };
    addActive({ { RC_GAMES, { 0, 0 }, true } });
    for (const Case& c : cases) {
        // Emptied for each format, since the comparison is with the whole folder and the file of
        // the case before would still be there.
        std::filesystem::remove_all(out);
        std::filesystem::create_directories(out);
        ASSERT_TRUE(batch.run(MRT_FILE, c.format, false)) << c.format;
        EXPECT_EQ(filesIn(out), std::set<std::string> { c.file }) << c.format;
        const std::string written = readFile(out + "/" + c.file);
        EXPECT_NE(written.find(c.marker), std::string::npos) << c.format << "\n" << written;
    }
}

TEST_F(MultiReporterTest, MailedFilesGoInOneMailAndAreDeleted)
{
    addActive({ { RC_GAMES, { 0, 0 }, true }, { RC_PLAYERS, { 0 }, false }, { RC_STATISTICS, {}, true } });
    ui.mailChoice = 1; // Html, whatever the batch's format
    // The files have to be gone whether the mail was sent or not, and run passes on the result of
    // the sending.
    for (bool sent : { true, false }) {
        ui.sendOk = sent;
        ui.mailed.clear();
        ui.mailedContents.clear();
        EXPECT_EQ(batch.run(MRT_MAIL, 0, false), sent);
        ASSERT_EQ(ui.mailed.size(), 1u);
        const std::string temp = theSettings->tempdir + "/";
        // A mailed file gets its index suffix and then -mail. Players was added without an index,
        // so it has no number.
        EXPECT_EQ(ui.mailed[0],
            (std::vector<std::string> {
                temp + "Games-1-mail.html", temp + "Players-mail.html", temp + "Statistics-3-mail.html" }));
        for (size_t i = 0; i < ui.mailed[0].size(); ++i) {
            // Looks at the contents recorded while mailing, because the files themselves are
            // deleted by the time run returns.
            EXPECT_NE(ui.mailedContents[0][i].find("<html"), std::string::npos) << ui.mailed[0][i];
            EXPECT_FALSE(exists(ui.mailed[0][i])) << ui.mailed[0][i];
        }
    }
    // One subject for each of the two runs, taken from the batch's title without its ampersand.
    EXPECT_EQ(ui.mailSubjects, (std::vector<std::string> { "Multiple documents", "Multiple documents" }));
    EXPECT_EQ(ui.mailFreeFormat[0], true);
    EXPECT_TRUE(ui.saveDialogs.empty());
    EXPECT_TRUE(filesIn(out).empty());
}

// A mail destination dropped before finish (the dump writing its files
// failed) leaves none of the files it took in the temporary folder.
TEST_F(MultiReporterTest, MailDestinationDroppedUnsentDeletesItsFiles)
{
    const std::string file = theSettings->tempdir + "/Club_Cup-1.csv";
    {
        // The inner block ends the processor's life before the checks, since its destruction is
        // what deletes the file.
        MailDumpProcessor mail(ui, comp, "Dump files for Club Cup", false);
        ASSERT_TRUE(mail.start());
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the processor takes it over.
        std::ofstream(file) << "1;2\n";
        EXPECT_TRUE(mail.dumpFile(file));
    }
    EXPECT_FALSE(exists(file));
    EXPECT_TRUE(ui.mailed.empty());
}

TEST_F(MultiReporterTest, FixedFormatContentsKeepTheirOwnExtensions)
{
    addActive({ { RC_COMPETITION_FILE, {}, false }, { RC_RATING_REPORT, { 4, 0, 0, 0, 0, 0, 0, 0, 0, 0 }, false },
        { RC_PGN, { 4 }, true }, { RC_GAMES, { 0, 0 }, true } });
    // Format 1 asks for Html, but only the game list follows it; the other three contents have a
    // fixed format.
    ASSERT_TRUE(batch.run(MRT_FILE, 1, true));
    EXPECT_EQ(filesIn(out),
        (std::set<std::string> { "01-club.ovd", "02-Belgium.csv", "03-PGNTemplate.pgn", "04-Games.html" }));
    EXPECT_NE(readFile(out + "/01-club.ovd").find("OvrandoCmp"), std::string::npos);
    EXPECT_NE(readFile(out + "/03-PGNTemplate.pgn").find("[Event \"Club Cup\"]"), std::string::npos);

    ui.mailChoice = 2;
    // Switching an item off does not renumber the rest: the PGN file keeps -3 and the game list
    // -4.
    batch.items[1].active = false;
    ASSERT_TRUE(batch.run(MRT_MAIL, 0, false));
    const std::string temp = theSettings->tempdir + "/";
    ASSERT_EQ(ui.mailed.size(), 1u);
    EXPECT_EQ(ui.mailed[0],
        (std::vector<std::string> {
            temp + "club-mail.ovd", temp + "PGNTemplate-3-mail.pgn", temp + "Games-4-mail.csv" }));
}

TEST_F(MultiReporterTest, ItemsTheDispatcherCannotWriteAreSkipped)
{
    // The history needs a selected player to be accepted by addItem; the selection is taken away
    // again before the run.
    comp.selection.playerItem = 0;
    addActive({ { RC_GAMES, { 0, 0 }, true }, { RC_HISTORY, { 1, 0 }, true }, { RC_RANKING, { 7, -1, -1, 0 }, true },
        { RC_STATISTICS, {}, true } });
    // No player any longer: his history cannot be made; layout 7 does not
    // exist: its writer fails.
    comp.selection.playerItem = -1;
    // The run counts as successful although two items fail. Their numbers stay unused, so 01 is
    // followed by 04.
    ASSERT_TRUE(batch.run(MRT_FILE, 0, true));
    EXPECT_EQ(filesIn(out), (std::set<std::string> { "01-Games.txt", "04-Statistics.txt" }));
}

TEST_F(MultiReporterTest, CancelledDestinationWritesNothing)
{
    addActive({ { RC_GAMES, { 0, 0 }, true }, { RC_STATISTICS, {}, true } });
    // The temporary folder may already hold files, so it is compared with its state before the run
    // instead of being expected empty.
    const std::set<std::string> tempBefore = filesIn(theSettings->tempdir);
    ui.saveOk = false;
    ui.mailOk = false;
    for (int target : { int(MRT_FILE), int(MRT_MAIL) }) {
        EXPECT_FALSE(batch.run(target, 0, true)) << target;
        EXPECT_TRUE(filesIn(out).empty()) << target;
        EXPECT_EQ(filesIn(theSettings->tempdir), tempBefore) << target;
    }
    EXPECT_TRUE(ui.mailed.empty());
    // One dialog for each destination: both were shown and then cancelled.
    EXPECT_EQ(ui.dialogs, 2);
}

TEST_F(MultiReporterTest, UploadWithoutItsDestinationWritesNothing)
{
    addActive({ { RC_GAMES, { 0, 0 }, true } });
    const std::set<std::string> tempBefore = filesIn(theSettings->tempdir);
    // Fails before any dialog is shown, and before a report is left in either folder.
    EXPECT_FALSE(batch.run(MRT_FTP, 0, true));
    EXPECT_EQ(ui.dialogs, 0);
    EXPECT_EQ(filesIn(theSettings->tempdir), tempBefore);
    EXPECT_TRUE(filesIn(out).empty());
}

} // namespace
