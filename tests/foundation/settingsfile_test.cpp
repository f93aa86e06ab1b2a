/*
 * Checks the settings file as a whole: what is written can be read back, which file is used at
 * start, and what happens to one that is damaged or refused. Most tests put a file where a
 * settings object expects it, call readCfg() and look at the fields. readCfg() also writes the
 * file back with the running flag set, and close() writes it with the flag cleared, so a second
 * object that reads the file sees how the first one ended. The fixture's dialog counts the
 * messages shown. The last tests run the real program and are built only if its path is defined.
 */
#include "foundation/datetime.h"
#include "foundation/encodings.h"
#include "foundation/logfile.h"
#include "foundation/settingselements.h"
#include "foundation/simplecrypt.h"
#include "platform/folders.h"
#include "tests/foundation/settingsfilefixture.h"
#include "tests/foundation/settingsprobe.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Writes an object with altered fields, reads it into another one and compares them element by
// element through the table, so a new element cannot be added without being written and checked.
TEST_F(SettingsFile, EveryElementRoundTrips)
{
    Settings& a = make();
    for (const SettingsElement& e : settingsElements())
        if (hasField(e) && !e.readOnly)
            setOtherValue(a, e);
    const std::vector<std::string> recent = { env.root + "/r1.ovd", env.root + "/r2.ovdz", env.root + "/r3.ovd" };
    // Reading the list back drops files that do not exist, so they must be there before readCfg().
    for (const std::string& f : recent)
        writeBytes(f, "x");
    a.Recent = recent;
    a.warnchecks.checks = { 2, 1, 0, 2, 1 };
    a.imp.globalSelect = true;
    a.imp.genderSymbols = "Mm;Ww";
    for (int i = 0; i < 2; i++) {
        Import& im = a.imp.Imp[size_t(a.imp.addImport())];
        im.importType = i + 1;
        im.name = "list" + std::to_string(i);
        im.fileName = env.root + "/list" + std::to_string(i) + ".csv";
        im.encoding = 3 + i;
        // The angle brackets have to be escaped in the file; written plainly they would be read as
        // a tag.
        im.values = "1~2~<3>";
    }
    const std::string file = env.dir("out") + "/Copy.set";
    a.writeCfg(file);
    // Element names are searched without regard to case, so the text is lowered once here and each
    // searched word below as well.
    const std::string text = lowerAscii(readBytes(file));

    // Holds the defaults. A skipped element must still equal them after reading, although the file
    // carries the altered value.
    Settings& fresh = make();
    Settings& b = make();
    b.readCfg(file);

    // Elements without a field of their own, or written from elsewhere.
    std::map<std::string, std::function<void()>> special = {
        { "FileName",
            [&] { EXPECT_NE(text.find("<filename>" + lowerAscii(file) + "</filename>"), std::string::npos); } },
        { "DateFormatString", [&] { EXPECT_EQ(b.inputDateFormat, a.settingsDateFormat()); } },
        { "Running", [&] { EXPECT_TRUE(b.recovering); } },
        { "Checks", [&] { EXPECT_EQ(b.warnchecks.checks, a.warnchecks.checks); } },
        { "RecentComp", [&] { EXPECT_EQ(b.Recent, recent); } },
        { "GlobalSelect", [&] { EXPECT_TRUE(b.imp.globalSelect); } },
        { "ImportGenderSymbols", [&] { EXPECT_EQ(b.imp.genderSymbols, "Mm;Ww"); } },
        { "Import",
            [&] {
                // A failed ASSERT leaves this lambda only. It keeps the loop from reaching past
                // the end of a list that is too short, while the other elements are still checked.
                ASSERT_EQ(b.imp.ImpCount(), 2);
                for (size_t i = 0; i < 2; i++) {
                    EXPECT_EQ(b.imp.Imp[i].importType, a.imp.Imp[i].importType);
                    EXPECT_EQ(b.imp.Imp[i].name, a.imp.Imp[i].name);
                    EXPECT_EQ(b.imp.Imp[i].fileName, a.imp.Imp[i].fileName);
                    EXPECT_EQ(b.imp.Imp[i].encoding, a.imp.Imp[i].encoding);
                    EXPECT_EQ(b.imp.Imp[i].values, a.imp.Imp[i].values);
                }
            } },
    };
    // The order of the branches matters: a special check goes first, then the skipped ones, then
    // the plain comparison of fields. An element that fits none of them fails the test, which asks
    // for an entry in the map above.
    for (const SettingsElement& e : settingsElements()) {
        if (e.readOnly)
            continue;
        EXPECT_NE(text.find("<" + lowerAscii(e.name) + ">"), std::string::npos) << e.name << " not written";
        if (auto it = special.find(e.name); it != special.end()) {
            SCOPED_TRACE(e.name);
            it->second();
        } else if (e.kind == SettingKind::Skipped) {
            EXPECT_TRUE(sameField(b, fresh, e)) << e.name << " was taken from the file";
        } else if (hasField(e)) {
            EXPECT_TRUE(sameField(a, b, e)) << e.name << ": " << fieldText(b, e) << " instead of " << fieldText(a, e);
        } else {
            ADD_FAILURE() << e.name << " has no round-trip check";
        }
    }
    // Each field has one element only (older names aside).
    const auto& all = settingsElements();
    // Compares each pair once. Two written elements with one field would be read one after the
    // other, and the later would overwrite the earlier.
    for (size_t i = 0; i < all.size(); i++)
        for (size_t j = i + 1; j < all.size(); j++)
            if (hasField(all[i]) && !all[i].readOnly && !all[j].readOnly) {
                EXPECT_FALSE(all[i].field == all[j].field) << all[i].name << " and " << all[j].name;
            }
    // Passwords never stand in the file in clear.
    EXPECT_EQ(text.find(lowerAscii(a.smtpPassword)), std::string::npos);
    // The text was lowered, so the password has to be too, or one standing there in clear could be
    // missed.
    EXPECT_EQ(text.find(lowerAscii(a.proxyPassword)), std::string::npos);
    EXPECT_EQ(dialog.shown, 0);
}

// A fresh object's file: every element in its place with its default.
TEST_F(SettingsFile, ReadingRules)
{
    const std::string there = env.root + "/there.ovd";
    writeBytes(there, "x");
    // Each case holds the inner elements of one file and a check of what they become. The body
    // goes into a complete file with a valid header, whose settings tag can be changed for the
    // upper-case example.
    struct Case
    {
        const char* what;
        std::string body;
        std::function<void(Settings&)> check;
        std::string cfgTag = "Cfg";
    } cases[] = {
        { "the date is read in the format of the file",
            "<DateFormatString>dd/MM/yyyy</DateFormatString><LastUpdateCheck>15/03/2023</LastUpdateCheck>",
            [](Settings& s) { EXPECT_EQ(s.lastUpdateCheck, encodeDate(2023, 3, 15)); } },
        { "a file without ScaleHighDPI has no correction", "<FontSize>9</FontSize>",
            [](Settings& s) {
                EXPECT_FALSE(s.scaleHighDpi);
                EXPECT_EQ(s.fontSize, 9);
            } },
        { "ScaleHighDPI 1", "<ScaleHighDPI>1</ScaleHighDPI>", [](Settings& s) { EXPECT_TRUE(s.scaleHighDpi); } },
        { "the older SEP", "<SEP>\\\":\\\"</SEP>", [](Settings& s) { EXPECT_EQ(s.auxsep, ":"); } },
        { "a quoted blank survives", "<AuxSep>\\\" \\\"</AuxSep>", [](Settings& s) { EXPECT_EQ(s.auxsep, " "); } },
        { "PChkLim below zero", "<PChkLim>-5</PChkLim>", [](Settings& s) { EXPECT_EQ(s.pchklim, 0); } },
        { "names in upper case", "<RUNNING>1</RUNNING><FONTSIZE>12</FONTSIZE>",
            [](Settings& s) {
                // The flag in the file does not end up in running: it says that the last run was
                // not closed, and so sets recovering.
                EXPECT_TRUE(s.recovering);
                EXPECT_EQ(s.fontSize, 12);
            },
            "CFG" },
        { "hexadecimal prefixes", "<IconOptions>#4041</IconOptions><Debug>$00FF</Debug><Flags>&2000</Flags>",
            [](Settings& s) {
                // The signs #, $ and & all announce a hexadecimal number, so &2000 is 0x2000 and
                // not two thousand.
                EXPECT_EQ(s.IconOptions, 0x4041);
                EXPECT_EQ(s.debug, 0xFF);
                EXPECT_EQ(s.flags, 0x2000);
            } },
        { "choices out of range are ignored",
            "<CheckForUpdatesInterval>8</CheckForUpdatesInterval><ScaleIndex>6</ScaleIndex>"
            "<FIDEDateSep>-1</FIDEDateSep><ReportNameFormat>2</ReportNameFormat>",
            [](Settings& s) {
                // The 8 and the -1 are dropped and the defaults 3 and 1 stay; a value is not cut
                // to the nearest allowed one. The 6 and the 2 come out as written.
                EXPECT_EQ(s.checkForUpdatesInterval, 3);
                EXPECT_EQ(s.scaleIndex, 6);
                EXPECT_EQ(s.fideDateSep, 1);
                EXPECT_EQ(s.reportNameFormat, 2);
            } },
        { "fewer states", "<Checks>2~1</Checks>",
            [](Settings& s) {
                // The states not given count as 0, so the list keeps its five places and each
                // check still finds its own.
                EXPECT_EQ(s.warnchecks.checks, (std::vector<int> { 2, 1, 0, 0, 0 }));
            } },
        { "recent files beyond the limit or gone",
            "<MaxRecentLength>2</MaxRecentLength><RecentComp>" + env.root + "/gone.ovd</RecentComp><RecentComp>" + there
                + "</RecentComp><RecentComp>" + there + "</RecentComp><RecentComp>" + there + "</RecentComp>",
            [&](Settings& s) {
                // The missing file takes no place, and of the three entries left the limit of 2
                // lets two in. The limit stands before the entries in the file, so it is known
                // when they are read.
                EXPECT_EQ(s.Recent, (std::vector<std::string> { there, there }));
            } },
        { "an unknown element is skipped",
            "<Mystery><Inner>1</Inner><FontSize>30</FontSize></Mystery><FontSize>14</FontSize>",
            [](Settings& s) { EXPECT_EQ(s.fontSize, 14); } },
        { "the first of two imports of one type and name stays",
            "<ImportGenderSymbols>Mm;Ww</ImportGenderSymbols>"
            "<Import><ImportType>2</ImportType><Name>rating</Name><Values>first</Values></Import>"
            "<Import><ImportType>2</ImportType><Name>rating</Name><Values>second</Values></Import>"
            "<Import><ImportType>1</ImportType><Name>rating</Name><Values>third</Values></Import>",
            [](Settings& s) {
                EXPECT_EQ(s.imp.genderSymbols, "Mm;Ww");
                // Type and name together identify an import: the second is dropped as a double of
                // the first, while the third has the same name but type 1 and is kept.
                ASSERT_EQ(s.imp.ImpCount(), 2);
                EXPECT_EQ(s.imp.Imp[0].values, "first");
                EXPECT_EQ(s.imp.Imp[1].values, "third");
            } },
        { "the plain proxy password of older files", "<ProxyPswrd>s3cret</ProxyPswrd>",
            [](Settings& s) { EXPECT_EQ(s.proxyPassword, "s3cret"); } },
        { "scrambled passwords",
            "<SMTPPswrd>" + SimpleCrypt::encode("mail", "5t7\xC3\xABmQRW") + "</SMTPPswrd><ProxyPswrdScrambled>"
                + SimpleCrypt::encode("proxy", "5t7\xC3\xABmQRW") + "</ProxyPswrdScrambled>",
            [](Settings& s) {
                EXPECT_EQ(s.smtpPassword, "mail");
                EXPECT_EQ(s.proxyPassword, "proxy");
            } },
        { "window position", "<WindowTop>7</WindowTop>",
            [](Settings& s) {
                // Finding a position in the file is what sets setMainPos, so one coordinate is
                // enough.
                EXPECT_TRUE(s.setMainPos);
                EXPECT_EQ(s.mainTop, 7);
            } },
        // Result files and TRF files are UTF-8 without a mark unless the
        // file says otherwise: a stored 8-bit choice stays as it was.
        { "the result-report encoding stays as stored", "<EncResRep>1</EncResRep>",
            [](Settings& s) { EXPECT_EQ(s.encResRep, encAnsi); } },
        { "a file without the result-report encoding has the default", "<FontSize>9</FontSize>",
            [](Settings& s) { EXPECT_EQ(s.encResRep, encUtf8NoBom); } },
        { "skipped elements are not taken", "<LogFile>/elsewhere/x.log</LogFile><OSName>x</OSName>",
            [](Settings& s) {
                EXPECT_EQ(s.logfile, s.datadir + "/Ovrando.log");
                EXPECT_NE(s.osName, "x");
            } },
    };
    // The program's own format differs from the file's on purpose. Read as M/d/yyyy, 15/03/2023
    // would have month 15, so the first case passes only if the format in the file is used.
    formatSettings().shortDateFormat = "M/d/yyyy";
    formatSettings().dateSeparator = '/';
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new object for each case starts from the defaults, so nothing read in one case shows
        // in the next.
        Settings& s = make();
        writeBytes(s.cfgfile, cfgText(c.body, "Configfile", c.cfgTag));
        s.readCfg(s.cfgfile);
        c.check(s);
        EXPECT_EQ(dialog.shown, 0);
    }
}

TEST_F(SettingsFile, LanguageGivenOnTheCommandLineWins)
{
    Settings& s = make({ "-Lnederlands" });
    // The program folder changes after the command line was handled, so the language is set again
    // below to point at the files made here.
    s.programPath = env.dir("prog");
    for (const char* ext : { ".lang", ".hint", ".tip" })
        writeBytes(s.programPath + "/nederlands" + ext, "x");
    s.setDefaultLanguage(true, "nederlands");
    // The file names other paths for the language and the tips; both must lose against the option.
    writeBytes(s.cfgfile, cfgText("<LanguageFile>/x/english.lang</LanguageFile><TipsFile>/x/e.tip</TipsFile>"));
    s.readCfg(s.cfgfile);
    EXPECT_EQ(s.language, s.programPath + "/nederlands.lang");
    EXPECT_EQ(s.tipsfile, s.programPath + "/nederlands.tip");
}

TEST_F(SettingsFile, UnfinishedCfgIsAnXmlErrorAndKeepsWhatWasRead)
{
    Settings& s = make();
    // The Cfg element is not closed, so the error shows up only at the last tag. The font size
    // before it has been stored by then and is kept; the user gets one message.
    writeBytes(s.cfgfile,
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?><OvrandoCfg><Contents><App>OVRANDO</App>"
        "<FileType>Configfile</FileType><Version>7.1.0</Version></Contents><Cfg><FontSize>14</FontSize>"
        "</OvrandoCfg>");
    s.readCfg(s.cfgfile);
    EXPECT_EQ(s.fontSize, 14);
    EXPECT_EQ(dialog.shown, 1);
    EXPECT_EQ(dialog.lastMessage, "XML error");
}

TEST_F(SettingsFile, SearchOrder)
{
    Settings& s = make();
    s.programPath = env.dir("prog");
    const std::string cmn = env.root + "/share/Ovrando/Ovrando.set";
    const std::string pers = env.home() + "/Ovrando/Ovrando.set";
    const std::string prog = s.programPath + "/Ovrando.set";
    // The order is the data folder, the system data folder, the documents folder and the program
    // folder. The first file that exists is used.
    EXPECT_EQ(s.settingsFileCandidates(s.cfgfile), (std::vector<std::string> { s.cfgfile, cmn, pers, prog }));

    writeBytes(cmn, cfgText("<FontSize>11</FontSize>"));
    writeBytes(pers, cfgText("<FontSize>12</FontSize>"));
    writeBytes(prog, cfgText("<FontSize>13</FontSize>"));
    const std::string progText = readBytes(prog);
    struct Case
    {
        std::string removeFirst;
        int fontSize;
    } cases[] = { { "", 11 }, { cmn, 12 }, { pers, 13 }, { prog, 10 } };
    // The removals add up: with all three files the system one gives 11, without it the documents
    // one gives 12, then the program folder's 13, and with none left the default 10.
    for (const Case& c : cases) {
        if (!c.removeFirst.empty())
            std::filesystem::remove(c.removeFirst);
        Settings& t = make();
        t.programPath = s.programPath;
        // The round before wrote a file into the data folder, which comes first in the order and
        // would hide the others.
        std::filesystem::remove(t.cfgfile);
        t.readCfg(t.cfgfile);
        EXPECT_EQ(t.fontSize, c.fontSize);
        // Always written back to the data folder, never to where it came from.
        Settings& u = make();
        // Reads what the object above wrote into the data folder. That object was not closed, so
        // the flag is still set and recovering is true.
        u.readCfg(u.cfgfile);
        EXPECT_EQ(u.fontSize, c.fontSize);
        EXPECT_TRUE(u.recovering);
    }
    EXPECT_FALSE(folders::fileExists(prog));
    // The last round removed this file. It is put back so that the next part has something it must
    // not find.
    writeBytes(prog, progText);

    // With the data folder given on the command line nothing else is tried.
    Settings& r = make({ "-R", env.root + "/given" });
    r.programPath = s.programPath;
    EXPECT_EQ(r.settingsFileCandidates(r.cfgfile), (std::vector<std::string> { r.cfgfile }));
    r.readCfg(r.cfgfile);
    // The default 10 and not the 13 of the program folder: with a given data folder a missing file
    // means defaults, even on the first run.
    EXPECT_EQ(r.fontSize, 10);
    EXPECT_TRUE(folders::fileExists(env.root + "/given/Ovrando.set"));
    EXPECT_EQ(readBytes(prog), progText);
}

TEST_F(SettingsFile, TheFirstFileFoundEndsTheSearchEvenWhenRefused)
{
    Settings& s = make();
    const std::string cmn = env.root + "/share/Ovrando/Ovrando.set";
    const std::string pers = env.home() + "/Ovrando/Ovrando.set";
    // The header names another kind of file, so the content is well formed but refused.
    const std::string refused = cfgText("<FontSize>11</FontSize>", "Competition file");
    writeBytes(cmn, refused);
    writeBytes(pers, cfgText("<FontSize>12</FontSize>"));
    s.readCfg(s.cfgfile);
    // Neither 11 nor 12: the refused file is not used, and the search does not go on to the
    // documents folder.
    EXPECT_EQ(s.fontSize, 10);
    EXPECT_EQ(readBytes(cmn), refused); // not ours to move
    EXPECT_FALSE(folders::fileExists(cmn + ".bad"));
    EXPECT_EQ(dialog.shown, 0);
}

TEST_F(SettingsFile, RefusedFileIsKeptAsideNotOverwritten)
{
    Settings& s = make();
    struct Case
    {
        const char* what;
        std::string text;
    } cases[] = {
        { "another kind", cfgText("<FontSize>11</FontSize>", "Competition file") },
        { "another program",
            "<OvrandoCfg><Contents><App>ovrando</App><FileType>Configfile</FileType></Contents>"
            "<Cfg><FontSize>11</FontSize></Cfg></OvrandoCfg>" },
        { "no header at all", "FontSize=11\n" },
    };
    // In the second case the program name is in small letters and counts as another program's, so
    // this comparison does respect case. Each round overwrites the file left by the one before,
    // and the copy set aside must follow it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Settings& t = make();
        writeBytes(t.cfgfile, c.text);
        t.readCfg(t.cfgfile);
        EXPECT_EQ(t.fontSize, 10);
        // The copy must match byte for byte, as the user may want to repair it by hand.
        EXPECT_EQ(readBytes(t.cfgfile + ".bad"), c.text);
        Settings& u = make();
        u.readCfg(u.cfgfile); // the new file is a proper settings file
        EXPECT_TRUE(u.recovering);
        // The second start reads a valid file and so must not touch the copy made by the first.
        EXPECT_EQ(readBytes(u.cfgfile + ".bad"), c.text);
    }
    // The local name hides the fixture's function of the same name from here on, so the call needs
    // this->.
    const std::string logText = this->logText();
    EXPECT_NE(logText.find("was not read"), std::string::npos);
    EXPECT_NE(logText.find(s.cfgfile + ".bad"), std::string::npos);
    EXPECT_EQ(dialog.shown, 0);
}

TEST_F(SettingsFile, RunFlag)
{
    Settings& first = make();
    // No file exists yet, so there is no flag to find; reading still creates one with the flag
    // set, before any other work is done.
    first.readCfg(first.cfgfile);
    EXPECT_FALSE(first.recovering);
    EXPECT_TRUE(first.running);
    EXPECT_NE(readBytes(first.cfgfile).find("<Running>1</Running>"), std::string::npos);

    // A run that never closed: the next start finds the flag.
    Settings& second = make();
    second.readCfg(second.cfgfile);
    EXPECT_TRUE(second.recovering);
    // Closing clears the flag in the object and in the file, which is why the third start below
    // finds an orderly end.
    second.close();
    EXPECT_FALSE(second.running);
    EXPECT_NE(readBytes(second.cfgfile).find("<Running>0</Running>"), std::string::npos);

    Settings& third = make();
    third.readCfg(third.cfgfile);
    EXPECT_FALSE(third.recovering);
}

TEST_F(SettingsFile, WriteErrorsAreReported)
{
    Settings& s = make();
    writeBytes(env.root + "/file", "x");
    // The folder would lie below a regular file, so it cannot be made and each write must fail.
    // The first message comes from the writing back in readCfg(), the second from close().
    s.setDataDir(env.root + "/file/sub");
    s.readCfg(s.cfgfile);
    EXPECT_EQ(dialog.shown, 1);
    s.close();
    EXPECT_EQ(dialog.shown, 2);
}

// A declaration naming another encoding than the bytes' made the next start
// refuse the file (UTF-16LE) or stop at its first non-ASCII byte (UTF-8).
TEST_F(SettingsFile, AnsiFileReadsBackWhateverIsoEncodingSays)
{
    for (const char* iso : { "UTF-16LE", "UTF-8", "windows-1251", "ISO-8859-1" }) {
        SCOPED_TRACE(iso);
        Settings& a = make();
        // The file is written in an 8-bit encoding while isoEncoding names something else. The
        // setting itself must come back unchanged, although it does not describe the bytes.
        a.encTournament = encAnsi;
        a.isoEncoding = iso;
        // Held as UTF-8 in memory, so the city has one character of two bytes that must survive
        // the way through the 8-bit file.
        a.simulCity = "Z\xC3\xBCrich";
        a.fontSize = 13;
        a.writeCfg(a.cfgfile);
        Settings& b = make();
        b.readCfg(b.cfgfile);
        EXPECT_EQ(b.isoEncoding, iso);
        EXPECT_EQ(b.simulCity, "Z\xC3\xBCrich");
        EXPECT_EQ(b.fontSize, 13);
        EXPECT_EQ(b.encTournament, encAnsi);
        std::filesystem::remove(a.cfgfile);
    }
}

// A program killed while it rewrites its settings file leaves the previous
// file or the new one, whole: never an empty or cut file.
TEST_F(SettingsFile, AKilledRewriteLeavesAWholeFile)
{
    Settings& s = make();
    s.writeCfg(s.cfgfile);
    const size_t elements = cfgElements(s.cfgfile).size();
    // An empty or nearly empty list would make the comparisons after each kill worthless, so a
    // full file is required first.
    ASSERT_GT(elements, 100u);
    for (int round = 0; round < 60; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child rewrites the file without pause until it is killed. The changing font size
        // makes each version differ from the one before, while the number of elements stays the
        // same.
        if (child == 0) {
            for (int n = 1; n < 100000; ++n) {
                s.fontSize = 8 + n % 5;
                s.writeCfg(s.cfgfile);
            }
            // Leaves without running the rest of the test or its cleanup, which would remove the
            // temporary folder the parent still uses.
            _exit(0);
        }
        // Spreads the moment of the kill: 0, 89, 178 and so on up to 2492 microseconds in round
        // 28, then from 81 again, so that different stages of a rewrite are hit.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 89 % 2500));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone; before that it might still change the file that is
        // read next.
        waitpid(child, &status, 0);
        const auto read = cfgElements(s.cfgfile);
        ASSERT_EQ(read.size(), elements) << "after a kill in round " << round;
        const std::string bytes = readBytes(s.cfgfile);
        // The closing tag has 13 characters and the two line ends 4, together 17. A file cut
        // anywhere near its end fails here, even if the elements can still be counted.
        ASSERT_EQ(bytes.substr(bytes.size() - 17), "</OvrandoCfg>\r\n\r\n") << "round " << round;
    }
}

#ifdef OVRANDO_PROGRAM

// The status is the exit code, or -1 if the program could not be started through the pipe or did
// not exit by itself. The output holds both standard streams.
struct RunResult
{
    int status = -1;
    std::string output;
};

// The arguments are pasted into a shell command, so a caller has to quote paths itself.
RunResult runProgram(const std::string& args)
{
    RunResult r;
    // Without a display: the console program, not the windows.
    const std::string cmd = std::string("/usr/bin/env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '")
        + OVRANDO_PROGRAM + "' " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p)
        return r;
    char buf[512];
    size_t n;
    // Reads to the end before closing: a program with much to say would otherwise block on a full
    // pipe or lose its output.
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        r.output.append(buf, n);
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

TEST_F(SettingsFile, ProgramLeavesItsSettingsInTheGivenFolder)
{
    const std::string dir = env.root + "/run";
    const std::string set = dir + "/Ovrando.set";
    RunResult r = runProgram("-R '" + dir + "'");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.output.find("Ovrando 18.3.1"), std::string::npos);
    ASSERT_TRUE(folders::fileExists(set));
    std::string text = readBytes(set);
    EXPECT_NE(text.find("<Running>0</Running>"), std::string::npos);
    EXPECT_EQ(r.output.find("did not terminate normally"), std::string::npos);

    // After a run that did not end normally the next start says so.
    const size_t at = text.find("<Running>0</Running>");
    // The 20 is the length of the replaced element. Setting the flag by hand imitates a run that
    // was broken off, without having to kill one.
    text.replace(at, 20, "<Running>1</Running>");
    const size_t font = text.find("<FontSize>10</FontSize>");
    ASSERT_NE(font, std::string::npos);
    text.replace(font, 23, "<FontSize>14</FontSize>");
    writeBytes(set, text);
    r = runProgram("-R '" + dir + "' first.ovd");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.output.find("The last time Ovrando did not terminate normally."), std::string::npos);
    text = readBytes(set);
    EXPECT_NE(text.find("<Running>0</Running>"), std::string::npos);
    // The 14 was put in by hand, so finding it after the run shows that the file was read before
    // it was written again.
    EXPECT_NE(text.find("<FontSize>14</FontSize>"), std::string::npos);

    // Option C: the file is not read, but written at the end with the defaults.
    text.replace(text.find("<Running>0</Running>"), 20, "<Running>1</Running>");
    writeBytes(set, text);
    // The letters are joined: C turns the reading off and R takes the next argument as its folder.
    // With the file unread, the flag in it goes unnoticed and the 14 is replaced by the default
    // 10.
    r = runProgram("-CR '" + dir + "'");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output.find("did not terminate normally"), std::string::npos);
    text = readBytes(set);
    EXPECT_NE(text.find("<FontSize>10</FontSize>"), std::string::npos);
    EXPECT_NE(text.find("<Running>0</Running>"), std::string::npos);
}

// At start the settings' own don't-warn-again checks run: an old TRF format
// is offered its fix, which the console answers with the default (no) unless
// the stored answer is "always".
TEST_F(SettingsFile, ProgramOffersTheFixOfAnOldTrfFormat)
{
    const std::string dir = env.root + "/run";
    const std::string set = dir + "/Ovrando.set";
    // The first run only serves to make a complete file, which is then altered.
    ASSERT_EQ(runProgram("-R '" + dir + "'").status, 0);
    std::string text = readBytes(set);
    const size_t trf = text.find("<TRFVersion>2</TRFVersion>");
    ASSERT_NE(trf, std::string::npos);
    text.replace(trf, 26, "<TRFVersion>1</TRFVersion>");
    writeBytes(set, text);

    RunResult r = runProgram("-R '" + dir + "'");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.output.find("Ovrando is configured to use an old TRF format."), std::string::npos) << r.output;
    text = readBytes(set);
    // The console answered no, so the old format is still in force and is written back as it was.
    EXPECT_NE(text.find("<TRFVersion>1</TRFVersion>"), std::string::npos);

    const size_t checks = text.find("<Checks>0~0~0~0~0</Checks>");
    ASSERT_NE(checks, std::string::npos);
    // Both texts have 26 characters. The first state belongs to the check for the TRF format, and
    // 2 is the stored answer "always".
    text.replace(checks, 26, "<Checks>2~0~0~0~0</Checks>");
    writeBytes(set, text);
    r = runProgram("-R '" + dir + "'");
    EXPECT_EQ(r.status, 0);
    // Nothing is asked any more, yet the fix is applied: the version goes from 1 to 2 and is saved
    // at the end of the run.
    EXPECT_EQ(r.output.find("old TRF format"), std::string::npos) << r.output;
    EXPECT_NE(readBytes(set).find("<TRFVersion>2</TRFVersion>"), std::string::npos);
}

#endif

} // namespace
