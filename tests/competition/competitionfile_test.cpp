// The competition file: structure of a new file, the round trip in every
// file kind, bzip2 files of the bzip2 tool, files that cannot be read, saves
// that fail, and saves killed on the way.

#include "competition/competition.h"
#include "foundation/settings.h"
#include "foundation/xmlreader.h"
#include "tests/competition/competitionfilefixture.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using CompetitionFile = CompFileTest;

// The names of the children of Comp, in file order.
std::vector<std::string> compChildren(const std::string& fn)
{
    std::vector<std::string> names;
    XmlReader x(fn, "");
    while (x.scansym != XML_EOF && !(x.scansym == XML_START && x.isval("Comp")))
        x.scan();
    x.scan();
    while (x.scansym == XML_START) {
        names.push_back(x.scanval);
        x.skipUntil(std::string(x.scanval), false);
    }
    return names;
}

TEST_F(CompetitionFile, ANewCompetitionHasRootHeaderElementsAndDefaults)
{
    Competition c;
    const std::string fn = path("new.ovd");
    ASSERT_TRUE(c.writecomp(fn, SaveMode::Normal));
    const std::string xml = readBytes(fn);
    // UTF-8 with its mark, as the settings' encTournament says.
    EXPECT_EQ(xml.rfind("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n<OvrandoCmp ", 0), 0u)
        << xml.substr(0, 200);
    EXPECT_NE(xml.find("xsi:noNamespaceSchemaLocation=\"ovrandocmp.xsd\""), std::string::npos);
    for (const char* header : { "<App>OVRANDO</App>", "<AppVsn>18.3.1</AppVsn>", "<Version>7.1.0</Version>",
             "<FileType>Competition file</FileType>", "<Created>" })
        EXPECT_NE(xml.find(header), std::string::npos) << header;
    EXPECT_LT(xml.find("<Contents>"), xml.find("<Comp>"));
    EXPECT_EQ(xml.substr(xml.size() - 26), "</Comp>\r\n</OvrandoCmp>\r\n\r\n");

    // The options in table order (what a new competition writes of them:
    // no column widths, memo or Dutch engine FIDE mode replaced), then the
    // counts, the selected group, the scoring tables, the layouts and the
    // master data, then the group.
    std::vector<std::string> expected;
    for (const OptionElement& e : optionElements())
        if (!e.olderName && e.writeIf != opt::columnWidthsSaved && std::string(e.name) != "MemoLine"
            && std::string(e.name) != "SwissRtgAlgBeforeFide")
            expected.push_back(e.name);
    for (const char* name : { "NrRankOrders", "NrRankLayouts", "NrPeriods", "NrCategories", "NrGameTypes", "NrTitles",
             "NrKFactRules", "NrAccelerations", "NrTeams", "NrVenues", "NrTeamProhibiteds", "NrCategoryProhibiteds",
             "NrCountryProhibiteds", "NrExtOpponents", "NrGroups", "ActGroup", "RankingScores", "ValueScores",
             "RankOrder", "RankLayout", "PlayerLayout", "PlayerListLayout", "Period", "PeriodIndex", "Category",
             "CategoryIndex" })
        expected.push_back(name);
    for (int i = 0; i < 9; ++i)
        expected.push_back("Title");
    for (const char* name : { "Team", "Venue", "Group" })
        expected.push_back(name);
    EXPECT_EQ(compChildren(fn), expected);

    for (const char* value : { "<Name>Competition name</Name>", "<FTPPort>21</FTPPort>", "<Privacy>1003</Privacy>",
             "<SensitiveData>0B13</SensitiveData>", "<GameIDCount>1000</GameIDCount>", "<ActGroup>-1</ActGroup>",
             "<NrTitles>9</NrTitles>", "<NrGroups>1</NrGroups>", "<NrExtOpponents>0</NrExtOpponents>",
             "<PeriodIndex>-1</PeriodIndex>", "<Name>Group 1</Name>", "<EstRounds>9</EstRounds>",
             "<Checks>0~0~0~0~0</Checks>", "<UserDrawProbFormula>P</UserDrawProbFormula>" })
        EXPECT_NE(xml.find(value), std::string::npos) << value;
    EXPECT_FALSE(c.changed);
    EXPECT_TRUE(c.nameKnown);
}

// Saved, reopened and saved again, a competition gives the same bytes but for
// the time of writing, in every file kind; what was read is what was saved.
TEST_F(CompetitionFile, RoundTripInEveryFileKind)
{
    for (const char* ext : { "ovd", "ovdz", "otpl", "otplz", "obk", "oab" })
        for (bool filled : { false, true }) {
            SCOPED_TRACE(std::string(ext) + (filled ? " filled" : " new"));
            const std::string fn = path(std::string("trip.") + ext);
            Competition a;
            if (filled)
                fill(a);
            ASSERT_TRUE(a.writecomp(fn, SaveMode::Normal));
            const std::string first = xmlOf(fn);

            Competition b;
            b.changed = true;
            ASSERT_TRUE(b.readcomp(fn, SaveMode::Normal));
            EXPECT_FALSE(b.changed);
            EXPECT_TRUE(b.nameKnown);
            ASSERT_TRUE(b.writecomp(fn, SaveMode::Normal));
            EXPECT_EQ(withoutCreated(xmlOf(fn)), withoutCreated(first));
            if (!filled)
                continue;
            ASSERT_EQ(b.nrgroups(), 2);
            EXPECT_EQ(b.groups[0]->nrplayers(), 9);
            EXPECT_EQ(b.groups[0]->nrrounds(), 3);
            EXPECT_EQ(b.groups[0]->rounds[1]->games[2]->reslt, a.groups[0]->rounds[1]->games[2]->reslt);
            EXPECT_EQ(b.groups[1]->rounds[0]->games[0]->boards[1]->whitenr, 1);
            EXPECT_EQ(&b.groups[1]->comp(), &b);
            EXPECT_EQ(b.FTPPassword, a.FTPPassword);
            EXPECT_EQ(b.Compmemo.Lines, a.Compmemo.Lines);
            EXPECT_EQ(b.pict.size(), 9);
            EXPECT_EQ(b.actGroup, 1);
            EXPECT_EQ(b.GameIDCount, a.GameIDCount);
        }
}

// A file read into a competition that held other data gives what it gives a
// new one: nothing of the former contents stays.
TEST_F(CompetitionFile, ReadingReplacesEverythingOfAUsedCompetition)
{
    Competition a;
    fill(a);
    const std::string fn = path("a.ovd");
    ASSERT_TRUE(a.writecomp(fn, SaveMode::Normal));

    Competition fresh;
    ASSERT_TRUE(fresh.readcomp(fn, SaveMode::Normal));
    Competition used;
    fill(used);
    used.name = "Other";
    used.groups[0]->groupName = "Old";
    used.addgroup();
    used.Compmemo.addLine("old line");
    ASSERT_TRUE(used.readcomp(fn, SaveMode::Normal));
    EXPECT_EQ(contents(used), contents(fresh));
    for (const auto& g : used.groups)
        EXPECT_EQ(&g->comp(), &used);
}

// A compressed file is one bzip2 stream of the plain text, which the bzip2
// tool reads; what the tool compresses opens.
TEST_F(CompetitionFile, CompressedFilesAreThoseOfTheBzip2Tool)
{
    // The test's environment has no PATH.
    std::string bzip2;
    for (const char* candidate : { "/usr/bin/bzip2", "/bin/bzip2", "/usr/local/bin/bzip2" })
        if (std::filesystem::exists(candidate))
            bzip2 = candidate;
    if (bzip2.empty())
        GTEST_SKIP() << "no bzip2 command";
    Competition a;
    fill(a);
    const std::string packed = path("a.ovdz");
    ASSERT_TRUE(a.writecomp(packed, SaveMode::Normal));
    EXPECT_EQ(readBytes(packed).substr(0, 4), "BZh1");
    const std::string unpacked = path("tool.xml");
    ASSERT_EQ(std::system((bzip2 + " -dc '" + packed + "' > '" + unpacked + "'").c_str()), 0);
    const std::string xml = readBytes(unpacked);
    EXPECT_EQ(xml, xmlOf(packed)); // one stream: the tool finds nothing after it
    EXPECT_EQ(xml.rfind("\xEF\xBB\xBF<?xml", 0), 0u);
    EXPECT_NE(xml.find("</OvrandoCmp>"), std::string::npos);

    const std::string plain = path("b.ovd");
    ASSERT_TRUE(a.writecomp(plain, SaveMode::Normal));
    const std::string byTool = path("b.ovdz");
    ASSERT_EQ(std::system((bzip2 + " -9 -c '" + plain + "' > '" + byTool + "'").c_str()), 0);
    Competition fromTool, fromPlain;
    ASSERT_TRUE(fromTool.readcomp(byTool, SaveMode::Normal));
    ASSERT_TRUE(fromPlain.readcomp(plain, SaveMode::Normal));
    EXPECT_EQ(contents(fromTool), contents(fromPlain));
}

// A file that cannot be read gives a clear error and leaves the open
// competition as it was, in a normal load and in a settings import.
TEST_F(CompetitionFile, UnreadableFilesChangeNothing)
{
    Competition source;
    fill(source);
    const std::string good = path("good.ovd");
    ASSERT_TRUE(source.writecomp(good, SaveMode::Normal));
    const std::string text = readBytes(good);
    const std::string goodPacked = path("good.ovdz");
    ASSERT_TRUE(source.writecomp(goodPacked, SaveMode::Normal));
    const std::string packed = readBytes(goodPacked);
    Competition other;
    other.filetype = "Configfile";
    const std::string settingsLike = path("settings.ovd");
    ASSERT_TRUE(other.writecomp(settingsLike, SaveMode::Normal));

    struct Case
    {
        std::string name, bytes, message;
    };
    std::vector<Case> cases = {
        { "missing.ovd", "", "File does not exist" },
        { "empty.ovd", "", "It is not a Ovrando file" },
        { "text.ovd", "just some text\r\n", "It is not a Ovrando file" },
        { "html.ovd", "<html><body>hello</body></html>", "It is not a Ovrando file" },
        { "binary.ovd", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), "" },
        { "settings.ovd", readBytes(settingsLike), "It is an incorrect file type" },
        { "other.ovd", std::regex_replace(text, std::regex("<App>OVRANDO"), "<App>OVRANDA"), "not a Ovrando file" },
        { "plain.ovdz", text, "BZ_DATA_ERROR_MAGIC" },
        { "cut.ovdz", packed.substr(0, packed.size() / 2), "BZ_UNEXPECTED_EOF" },
    };
    const size_t end = text.find("</Comp>");
    ASSERT_NE(end, std::string::npos);
    for (size_t cut = 1; cut < end + 4; cut += end / 29)
        cases.push_back({ "cut" + std::to_string(cut) + ".ovd", text.substr(0, cut), "" });
    cases.push_back({ "cutend.ovd", text.substr(0, end + 4), "XML error" });

    Competition open;
    fill(open);
    open.name = "The open one";
    open.changed = true;
    const std::string before = contents(open);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const std::string fn = path(k.name);
        if (k.name != "missing.ovd")
            writeBytes(fn, k.bytes);
        for (SaveMode mode : { SaveMode::Normal, SaveMode::SettingsImport }) {
            dialog.lastMessage.clear();
            EXPECT_FALSE(open.readcomp(fn, mode)) << "mode " << int(mode);
            EXPECT_FALSE(dialog.lastMessage.empty()) << "mode " << int(mode);
            EXPECT_NE(dialog.lastMessage.find(k.message), std::string::npos) << dialog.lastMessage;
            EXPECT_TRUE(open.changed);
            EXPECT_EQ(contents(open), before) << "mode " << int(mode);
        }
    }
}

// A save that fails is reported and leaves the old file and the
// competition's state as they were.
TEST_F(CompetitionFile, AFailedSaveIsAFailure)
{
    Competition c;
    fill(c);
    const std::string target = path("keep.ovdz");
    ASSERT_TRUE(c.writecomp(target, SaveMode::Normal));
    const std::string old = readBytes(target);
    std::filesystem::create_directories(path("folder.ovd/inside"));
    writeBytes(path("plainfile"), "not a folder");

    struct Case
    {
        std::string fn;
        std::string tmpfile; // empty: the settings' own
    } cases[] = {
        { path("plainfile/x.ovd"), "" }, // no folder can be made there
        { path("folder.ovd"), "" }, // a folder with contents cannot be replaced by a file
        { target, path("plainfile/Ovrando.tmp") }, // the text cannot be written for packing
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.fn);
        Restored<std::string> tmp(settings.tmpfile, k.tmpfile.empty() ? settings.tmpfile : k.tmpfile);
        c.name = "Changed again";
        c.changed = true;
        c.nameKnown = false;
        dialog.lastMessage.clear();
        EXPECT_FALSE(c.writecomp(k.fn, SaveMode::Normal));
        EXPECT_FALSE(dialog.lastMessage.empty());
        EXPECT_TRUE(c.changed);
        EXPECT_FALSE(c.nameKnown);
        EXPECT_TRUE(readBytes(target) == old) << "the old file changed";
    }
    EXPECT_TRUE(std::filesystem::is_directory(path("folder.ovd/inside")));
    // Files beside the target are the file layer's temporary ones: none stays.
    for (const auto& entry : std::filesystem::directory_iterator(path("")))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
}

// A process killed at any point of a save leaves the previous file or the
// new one, whole and readable.
TEST_F(CompetitionFile, AKilledSaveLeavesAWholeFile)
{
    Competition c;
    generate::competition(c, 150, 5);
    for (const char* name : { "killed.ovd", "killed.ovdz" }) {
        const std::string fn = path(name);
        ASSERT_TRUE(c.writecomp(fn, SaveMode::Normal));
        for (int round = 0; round < 24; ++round) {
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                for (int n = 1; n < 100000; ++n) {
                    c.name = "Save " + std::to_string(n);
                    c.writecomp(fn, SaveMode::Normal);
                }
                _exit(0);
            }
            std::this_thread::sleep_for(std::chrono::microseconds(round * 4513 % 90000));
            kill(child, SIGKILL);
            int status = 0;
            waitpid(child, &status, 0);
            Competition back;
            ASSERT_TRUE(back.readcomp(fn, SaveMode::Normal)) << name << " after a kill in round " << round;
            ASSERT_EQ(back.nrgroups(), 1);
            EXPECT_EQ(back.groups[0]->nrplayers(), 150);
            EXPECT_EQ(back.groups[0]->nrrounds(), 5);
        }
    }
}

} // namespace
