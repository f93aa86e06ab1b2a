/*
 * Checks the log file byte by byte: which lines are written, how they are tagged and numbered,
 * when they reach the disk, and how files are backed up, restarted or given up. Each test sets the
 * options in settings, opens a LogFile in its own folder and reads the result back. Many logs live
 * in an inner block, because their destruction writes the end line and completes the file. A log
 * that cannot write sets lock, reports one plain message and ignores later calls.
 */
#include "foundation/dialogform.h"
#include "foundation/logfile.h"
#include "foundation/settings.h"
#include "tests/foundation/testapp.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace fs = std::filesystem;

namespace {

// The number in brackets is the log's logNumber. It starts at 1 and rises each time the same
// object begins a new file, as the tests with [2] show.
const std::string kStart1 = "GENERAL: #Talvik Software logfile start [1] - OVRANDO 18.3.1\r\n";
const std::string kEnd1 = "GENERAL: #Talvik Software logfile end [1]\r\n";

// Logs in the test's folder beside the run's own; the plain messages are
// caught in `plain`.
using LogFileTest = AppTest;

TEST_F(LogFileTest, OnlyEnabledCategoriesAndGeneralLinesAreWritten)
{
    // The global log is the application's own and stays separate from the logs opened below.
    EXPECT_EQ(theLogFile, app->log());
    // With no bit set every optional category is off, yet GENERAL lines still get through.
    settings.logConfig = 0;
    {
        LogFile log(path("run.log"));
        log.log(LOG_PAIRING, "not this");
        log.log(LOG_GLOBAL, "nor this");
        log.log(LOG_GENERAL, "always");
    }
    EXPECT_EQ(readBytes(path("run.log")), kStart1 + "GENERAL: always\r\n" + kEnd1);

    // 51 is 32 + 16 + 2 + 1. XML lines pass this mask, pairing and ranking lines do not.
    settings.logConfig = 51;
    {
        LogFile log(path("run.log"));
        EXPECT_TRUE(log.dolog(LOG_XML));
        EXPECT_FALSE(log.dolog(LOG_PAIRING));
        log.log(LOG_XML, "Unknown element <Foo> skipped");
        log.log(LOG_RANKING, "not this");
    }
    EXPECT_EQ(readBytes(path("run.log")), kStart1 + "XML    : Unknown element <Foo> skipped\r\n" + kEnd1);
    EXPECT_TRUE(plain.empty());
}

TEST_F(LogFileTest, TagsAndLineNumbers)
{
    settings.logConfig = -1; // every bit
    settings.logLineNumbers = true;
    {
        LogFile log(path("run.log"));
        // The start line is number 1, so these ten lines take 2 to 11 and the next one is 12.
        for (int i = 2; i < 12; ++i)
            log.log(LOG_RATING, "x");
        log.log(LOG_PAIRING, "text"); // line 12
        log.log(4, "no tag"); // enabled, but no category of its own
        log.log(LOG_DEBUG, std::string("K\xC3\xB6nig"));
    }
    std::string text = readBytes(path("run.log"));
    // The number is padded to six columns before the slash, so "1" is followed by five spaces and
    // "12" by four.
    EXPECT_EQ(text.substr(0, 7), "1     /");
    EXPECT_NE(text.find("\r\n2     /RATING : x\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n12    /PAIRING: text\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n13    /***    : no tag\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n14    /DEBUG  : K\xF6nig\r\n"), std::string::npos); // ANSI
    EXPECT_NE(text.find("\r\n15    /GENERAL: #Talvik Software logfile end [1]\r\n"), std::string::npos);

    // Tags are filled up to seven characters to keep the texts aligned. A value that matches no
    // single category, such as 3 with two bits set or 0, gets asterisks.
    const struct
    {
        int64_t mode;
        const char* tag;
    } tags[] = {
        { LOG_GLOBAL, "GLOBAL " },
        { LOG_GENERAL, "GENERAL" },
        { LOG_XML, "XML    " },
        { LOG_TEXT, "TEXT   " },
        { LOG_FTP, "FTP    " },
        { LOG_WEB, "WEB    " },
        { LOG_RANKING, "RANKING" },
        { LOG_TPR, "TPR    " },
        { LOG_RATING, "RATING " },
        { LOG_TPRRAT, "TPRRAT " },
        { LOG_PAIRING, "PAIRING" },
        { LOG_RELAX, "RELAX  " },
        { LOG_TARGET, "TARGET " },
        { LOG_GAMES, "GAMES  " },
        { LOG_TRPOSE, "TRPOSE " },
        { LOG_EXCH, "EXCH   " },
        { LOG_SGRP, "SGRP   " },
        { LOG_PCHK, "PCHK   " },
        { LOG_DEDUCT, "DEDUCT " },
        { LOG_MISC, "MISC   " },
        { LOG_DEBUG, "DEBUG  " },
        { 3, "***    " },
        { 0, "***    " },
    };
    for (const auto& t : tags)
        EXPECT_EQ(logCategoryTag(t.mode), t.tag) << t.mode;
}

// Opening a log moves the file of the last run to the .bck name and drops the backup that was
// there, so one earlier run is kept.
TEST_F(LogFileTest, PreviousLogIsKeptAsBackup)
{
    writeBytes(path("run.log"), "previous run\r\n");
    writeBytes(path("run.bck"), "run before that\r\n");
    {
        LogFile log(path("run.log"));
    }
    EXPECT_EQ(readBytes(path("run.bck")), "previous run\r\n");
    EXPECT_EQ(readBytes(path("run.log")), kStart1 + kEnd1);
}

// The old backup is removed even when there is nothing to put in its place, so a .bck file never
// stems from a run further back.
TEST_F(LogFileTest, OldBackupGoesEvenWithoutAPreviousLog)
{
    writeBytes(path("run.bck"), "run before that\r\n");
    {
        LogFile log(path("run.log"));
    }
    EXPECT_FALSE(fs::exists(path("run.bck")));
    EXPECT_EQ(readBytes(path("run.log")), kStart1 + kEnd1);
}

TEST_F(LogFileTest, SizeLimitStartsTheFileAfresh)
{
    settings.breaklogsize = 1000;
    settings.flushlim = 1; // every line reaches the file at once
    settings.logConfig = LOG_PAIRING;
    const std::string text(89, 'p'); // 100 bytes a line with tag and line break
    LogFile log(path("run.log"));
    // The start line has 62 bytes, so nine lines of 100 bring the file to 962, still below the
    // limit of 1000.
    for (int i = 0; i < 9; ++i)
        log.log(LOG_PAIRING, text);
    // A GENERAL line beyond the limit does not cut the file.
    log.log(LOG_GENERAL, text);
    EXPECT_FALSE(fs::exists(path("run.bck")));
    EXPECT_EQ(log.logNumber, 1);

    log.log(LOG_PAIRING, text); // ends beyond 1000 bytes
    EXPECT_EQ(log.logNumber, 2);
    const std::string first = readBytes(path("run.bck"));
    EXPECT_EQ(first.substr(0, kStart1.size()), kStart1);
    EXPECT_EQ(first.substr(first.size() - kEnd1.size()), kEnd1);
    // The eleven lines are the nine from the loop, the GENERAL one and the one that triggered the
    // change: the limit is acted on after a line is written, so that line stays in the old file.
    EXPECT_EQ(first.size(), kStart1.size() + 11 * 100 + kEnd1.size());

    log.log(LOG_PAIRING, "after");
    log.fflush();
    // The log is still open here, so no end line is expected.
    EXPECT_EQ(readBytes(path("run.log")),
        "GENERAL: #Talvik Software logfile start [2] - OVRANDO 18.3.1\r\nPAIRING: after\r\n");
}

TEST_F(LogFileTest, LinesReachTheFileEveryFlushlimLines)
{
    settings.flushlim = 3;
    settings.logConfig = LOG_GAMES;
    LogFile log(path("run.log")); // the start line is line 1
    log.log(LOG_GAMES, "two");
    // The file already exists, but its two lines are still held in memory. The third line reaches
    // the limit of 3, writes them all and sets the counter back to 0.
    EXPECT_EQ(fs::file_size(path("run.log")), 0u);
    log.log(LOG_GAMES, "three");
    EXPECT_EQ(readBytes(path("run.log")), kStart1 + "GAMES  : two\r\nGAMES  : three\r\n");
    EXPECT_EQ(log.flushCnt, 0);
}

TEST_F(LogFileTest, SecondLogOnAnOpenFileIsDisabled)
{
    settings.flushlim = 1;
    writeBytes(path("run.bck"), "the first log's previous run\r\n");
    LogFile first(path("run.log"));
    // Opening the first log removed the earlier backup. A new one is placed here so that the
    // second log would be caught if it did the same before noticing that the file is taken.
    writeBytes(path("run.bck"), "kept by the first log\r\n");
    first.log(LOG_GENERAL, "first");
    const std::string before = readBytes(path("run.log"));

    {
        LogFile second(path("run.log"));
        EXPECT_EQ(plain, std::vector<std::string> { "Log file in use: logging disabled." });
        EXPECT_TRUE(second.lock);
        // A disabled log refuses even GENERAL lines, which otherwise pass whatever the mask is.
        EXPECT_FALSE(second.dolog(LOG_GENERAL));
        second.log(LOG_GENERAL, "second");
        second.fflush();
        second.reset("", true);
    }
    // The first log was neither moved aside nor cut, and goes on; its backup
    // stays too.
    EXPECT_EQ(readBytes(path("run.bck")), "kept by the first log\r\n");
    EXPECT_EQ(readBytes(path("run.log")), before);
    first.log(LOG_GENERAL, "still first");
    EXPECT_EQ(readBytes(path("run.log")), before + "GENERAL: still first\r\n");
    // The calls to log, fflush and reset on the disabled log added no further message.
    EXPECT_EQ(plain.size(), 1u);
}

// A full disk: the file layer's write errors end logging with one message and
// never reach the caller, whether they come at a flush, when the buffer fills
// or at the final flush of close.
TEST_F(LogFileTest, WriteErrorStopsLoggingWithOneMessage)
{
    // On Linux, writes to this device fail as if the disk were full. Systems without it skip the
    // test.
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    fs::create_symlink("/dev/full", path("full.log"));
    settings.logConfig = LOG_PAIRING;
    const struct
    {
        int flushlim;
        int lines;
    } cases[] = { { 1, 3 }, { 1000, 30 }, { 1000, 2 } };
    // A limit of 1 sends each line to the file at once. A limit of 1000 holds them back: 30 lines
    // of 101 bytes make 3030 bytes, two lines only 202.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flushlim);
        SCOPED_TRACE(c.lines);
        // Messages pile up over the cases, and the count below is meant for one case.
        plain.clear();
        settings.flushlim = c.flushlim;
        {
            LogFile log(path("run.log"));
            log.reset(path("full.log"), false); // written on a full disk from here on
            EXPECT_NO_THROW({
                for (int i = 0; i < c.lines; ++i)
                    log.log(LOG_PAIRING, std::string(90, 'x'));
                log.fflush();
                log.log(LOG_PAIRING, "more");
                log.reset("", true);
                log.close();
            });
            EXPECT_TRUE(log.lock);
            EXPECT_FALSE(log.dolog(LOG_GENERAL));
        }
        ASSERT_EQ(plain.size(), 1u);
        EXPECT_NE(plain[0].find("Cannot write log file \"" + path("full.log") + "\""), std::string::npos) << plain[0];
        EXPECT_NE(plain[0].find("logging disabled"), std::string::npos);
        // The log before the full disk was finished properly.
        EXPECT_EQ(readBytes(path("run.log")), kStart1 + kEnd1);
        // The link itself must survive: giving up on the file neither replaces it nor moves it
        // aside.
        EXPECT_TRUE(fs::is_symlink(path("full.log")));
    }
}

TEST_F(LogFileTest, FileThatCannotBeCreatedDisablesLogging)
{
    // The missing folders are not created. The failure ends in the same message and the same
    // locked state as a file in use.
    LogFile log(path("no/such/folder/run.log"));
    EXPECT_TRUE(log.lock);
    EXPECT_EQ(plain, std::vector<std::string> { "Log file in use: logging disabled." });
    log.log(LOG_GENERAL, "nothing");
    EXPECT_FALSE(fs::exists(path("no")));
}

TEST_F(LogFileTest, ResetMovesTheLogToAnotherFile)
{
    {
        LogFile log(path("run.log"));
        // reset finishes the first file with its end line and begins the new one under number 2.
        log.reset(path("script.log"), false);
        log.log(LOG_GENERAL, "script");
        // The lock went with the file: another log may now take the first one.
        LogFile other(path("run.log"));
        EXPECT_FALSE(other.lock);
    }
    EXPECT_EQ(readBytes(path("script.log")),
        "GENERAL: #Talvik Software logfile start [2] - OVRANDO 18.3.1\r\nGENERAL: script\r\n"
        "GENERAL: #Talvik Software logfile end [2]\r\n");
    EXPECT_EQ(readBytes(path("run.bck")), kStart1 + kEnd1); // moved aside by the other log
    EXPECT_TRUE(plain.empty());
}

} // namespace
