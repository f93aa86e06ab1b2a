// Script mode's files: a refused LOAD that changes nothing, the group a
// loaded file names selected for a TRF save, script files that end, and
// numeric arguments that are numbers.

#include "competition/competition.h"
#include "foundation/settings.h"
#include "reports/trfxreport.h"
#include "shell/maincommands.h"
#include "tests/competition/generate.h"
#include "tests/shell/scriptfixture.h"

#include <filesystem>
#include <random>

namespace fs = std::filesystem;

namespace {

struct ScriptLoadTest : ScriptTest
{
    ScriptLoadTest()
    {
        fs::current_path(env.root);
    }
    ~ScriptLoadTest() override
    {
        fs::current_path(fs::temp_directory_path());
    }
};

struct Damaged
{
    const char* file;
    // The file's bytes from those of a good competition file.
    std::string (*bytes)(const std::string& good);
};

const Damaged damaged[] = {
    { "cut.ovd", [](const std::string& good) { return good.substr(0, good.size() / 2); } },
    { "foreign.ovd", [](const std::string&) { return std::string("<html><body>Club news</body></html>\n"); } },
    { "notpacked.ovdz", [](const std::string& good) { return good; } },
    { "noplayers.trf",
        [](const std::string&) { return std::string("012 Club championship\r\n042 2026/05/01\r\nXXR 5\r\n"); } },
};

// A competition file's bytes without the time it was saved at, which every
// save writes anew.
std::string withoutSaveTime(std::string bytes)
{
    const size_t from = bytes.find("<Created>");
    const size_t to = bytes.find("</Created>");
    if (from != std::string::npos && to != std::string::npos && from < to)
        bytes.erase(from, to - from);
    return bytes;
}

// The user's competition opened, a damaged file refused, and the open
// competition saved under its name twice: the file and its backup hold what
// they held (but for the time of the save), because the refused file
// replaced nothing.
TEST_F(ScriptLoadTest, ARefusedLoadLeavesTheOpenCompetitionAndItsFiles)
{
    settings.createBck = true;
    for (const Damaged& d : damaged) {
        SCOPED_TRACE(d.file);
        fs::remove(path("club.ovd"));
        fs::remove(path("club.obk"));
        line("new");
        generate::competition(comp(), 12, 3);
        comp().name = "Club championship";
        ASSERT_EQ(line("save 'club.ovd'"), "");
        // Once through a load, the file is what every later load and save
        // writes again.
        for (int pass = 0; pass < 2; ++pass)
            ASSERT_EQ(script("load 'club.ovd'\nsave 'club.ovd'\n"), "** load 'club.ovd'\n** save 'club.ovd'\n");
        writeBytes(path(d.file), d.bytes(readBytes(path("club.ovd"))));
        const std::string file = withoutSaveTime(readBytes(path("club.ovd")));
        const std::string backup = withoutSaveTime(readBytes(path("club.obk")));
        ASSERT_EQ(file, backup) << "a load and a save write the file again as it was";

        const std::string out
            = script("load 'club.ovd'\nload '" + std::string(d.file) + "'\nsave 'club.ovd'\nsave 'club.ovd'\n");
        EXPECT_EQ(withoutSaveTime(readBytes(path("club.ovd"))), file) << out;
        EXPECT_EQ(withoutSaveTime(readBytes(path("club.obk"))), backup);
        EXPECT_EQ(comp().name, "Club championship");
        EXPECT_EQ(comp().filename, path("club.ovd"));
        ASSERT_EQ(comp().nrgroups(), 1);
        EXPECT_EQ(comp().groups.front()->nrplayers(), 12);
        EXPECT_EQ(comp().groups.front()->nrrounds(), 3);
    }
}

// The file commands behind the script keep the current competition in the
// same way, and the TRF import into the current competition too.
TEST_F(ScriptLoadTest, TheOpenCommandKeepsTheCurrentCompetition)
{
    generate::competition(comp(), 12, 3);
    comp().name = "Club championship";
    ASSERT_EQ(line("save 'club.ovd'"), "");
    const std::string good = readBytes(path("club.ovd"));
    MainCommands& cmd = current.commands();
    Competition* const open = &comp();
    for (const Damaged& d : damaged) {
        SCOPED_TRACE(d.file);
        writeBytes(path(d.file), d.bytes(good));
        const bool trf = fs::path(d.file).extension() == ".trf";
        EXPECT_FALSE(cmd.OpenComp2(path(d.file), trf ? SaveMode::Trf : SaveMode::Normal, 0, comp().index));
        if (trf) {
            EXPECT_FALSE(cmd.OpenComp2(path(d.file), SaveMode::Trf, 1, comp().index)) << "an import into it";
        }
        EXPECT_EQ(&comp(), open);
        EXPECT_EQ(cmd.list().nrCompetitions(), 1);
        EXPECT_EQ(comp().filename, path("club.ovd"));
        EXPECT_EQ(comp().name, "Club championship");
        ASSERT_EQ(comp().nrgroups(), 1);
        EXPECT_EQ(comp().groups.front()->nrplayers(), 12);
    }
}

// A competition file selects the group it was saved with (else its first),
// and a TRF import its one group, as the main window does: SAVE of a TRF
// then writes that group.
TEST_F(ScriptLoadTest, ALoadedFileSelectsItsGroupForATrfSave)
{
    generate::competition(comp(), 6, 2);
    CompGroup& second = *comp().groups[size_t(comp().addgroup())];
    std::mt19937 rng(3);
    generate::players(second, 8, rng);
    generate::rounds(second, 2, rng);
    comp().actGroup = 1;
    ASSERT_EQ(line("save 'two.ovd'"), "");
    comp().actGroup = -1;
    ASSERT_EQ(line("save 'none.ovd'"), "");

    const struct
    {
        const char* load;
        int group, players;
    } cases[] = { { "none.ovd", 0, 6 }, { "two.ovd", 1, 8 }, { "two.trf", 0, 8 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.load);
        line("new");
        line(std::string("load '") + c.load + "'");
        EXPECT_EQ(comp().selection.groupItem, c.group);
        EXPECT_EQ(comp().actGroup, c.group);
        fs::remove(path("two.trf"));
        const std::string out = line("save 'two.trf'");
        EXPECT_EQ(out.find("No group"), std::string::npos) << out;
        Competition back;
        ASSERT_TRUE(back.readCompTRF(path("two.trf"), {}));
        EXPECT_EQ(back.groups.front()->nrplayers(), c.players);
    }
}

// NEW selects the new competition's first group as a LOAD does: the file it
// saves names that group, as the same file loaded and saved again does.
TEST_F(ScriptLoadTest, NewSelectsTheFirstGroup)
{
    comp().actGroup = -1;
    ASSERT_EQ(line("new"), "");
    ASSERT_GT(comp().nrgroups(), 0);
    EXPECT_EQ(comp().actGroup, 0);
    EXPECT_EQ(comp().selection.groupItem, 0);
    ASSERT_EQ(line("save 'new.ovd'"), "");
    const std::string written = readBytes(path("new.ovd"));
    EXPECT_NE(written.find("<ActGroup>0</ActGroup>"), std::string::npos);
    line("load 'new.ovd'");
    ASSERT_EQ(line("save 'new.ovd'"), "");
    EXPECT_NE(readBytes(path("new.ovd")).find("<ActGroup>0</ActGroup>"), std::string::npos);
}

TEST_F(ScriptLoadTest, RunRefusesWhatIsNoRegularFile)
{
    fs::create_directory(path("scripts"));
    for (const std::string& name : { path("scripts"), std::string("/dev/null") })
        EXPECT_EQ(line("run '" + name + "'"), "File " + name + " not found\n");
    writeBytes(path("scripts/job.ovs"), "zork\n");
    EXPECT_EQ(line("run 'scripts/job.ovs'"), "** zork\nZORK!!!\n");
}

// Many continued lines make one command; the lines are joined in linear time
// (bench/scriptlines_bench measures it).
TEST_F(ScriptLoadTest, ContinuedLinesMakeOneCommand)
{
    constexpr int kLines = 200000;
    std::string text = "msg first \\\n";
    for (int i = 0; i < kLines; ++i)
        text += "  ab \\\r\n";
    text += "last\n@zork\n";
    writeBytes(path("long.ovs"), text);
    ScriptProcessor proc(current.services(), path("long.ovs"), nullptr);
    proc.echoCmd = false;
    const std::string cmd = proc.getCommand();
    ASSERT_EQ(cmd.size(), 10 + 3 * size_t(kLines) + 4);
    EXPECT_EQ(cmd.substr(0, 16), "msg first ab ab ");
    EXPECT_EQ(cmd.substr(cmd.size() - 8), " ab last");
    EXPECT_EQ(proc.getCommand(), "@zork");
}

// A value that is no number, or below what the argument allows, is refused
// with the command's usage, and the command does nothing.
TEST_F(ScriptLoadTest, NumericArgumentsMustBeNumbers)
{
    generate::competition(comp(), 10, 3);
    const struct
    {
        const char* cmd;
        const char* refused;
        const char* use;
    } cases[] = {
        { "simul ovd15 players=ten 'sim.ovd'", "players: ten", "SIMUL" },
        { "simul ovd15 players=0 'sim.ovd'", "players: 0", "SIMUL" },
        { "simul ovd15 rounds=0 'sim.ovd'", "rounds: 0", "SIMUL" },
        { "simul ovd15 rating=high 'sim.ovd'", "rating: high", "SIMUL" },
        { "simul ovd15 boards=four 'sim.ovd'", "boards: four", "SIMUL" },
        { "simul ovd15 lim=soon 'sim.ovd'", "lim: soon", "SIMUL" },
        { "simul ovd15 zpbr=some 'sim.ovd'", "zpbr: some", "SIMUL" },
        { "simul ovd15 range=wide 'sim.ovd'", "range: wide", "SIMUL" },
        { "pair ovd15 round=4 lim=soon", "lim: soon", "PAIR" },
        { "pair ovd15 round=4 forfeitrate=x", "forfeitrate: x", "PAIR" },
        { "verify ovd15 lim=soon 'check.txt'", "lim: soon", "VERIFY" },
        { "default lim=later", "lim: later", "DEFAULT" },
    };
    for (const auto& c : cases) {
        const std::string out = line(c.cmd);
        EXPECT_EQ(out.rfind(std::string("Invalid value of ") + c.refused + "\nUse: " + c.use, 0), 0u) << out;
    }
    EXPECT_FALSE(fs::exists(path("sim.ovd")));
    EXPECT_FALSE(fs::exists(path("check.txt")));
    ASSERT_EQ(comp().groups.front()->nrplayers(), 10);
    EXPECT_EQ(comp().groups.front()->nrrounds(), 3);
    // 0 stands for none where none makes sense.
    EXPECT_EQ(line("default lim=0"), "");
    line("simul ovd15 players=5 rounds=1 boards=0 period=0 'sim.ovd'");
    EXPECT_TRUE(fs::exists(path("sim.ovd")));
    EXPECT_EQ(comp().groups.front()->nrplayers(), 5);
}

// A file name with NUL bytes, which the system would cut at the first,
// is refused before anything is made: no competition named with a NUL, no
// file under the cut name; the open competition stays.
TEST_F(ScriptLoadTest, ASimulatedFileNameWithANulIsRefused)
{
    fs::current_path(env.root);
    comp().name = "Kept";
    const std::string withNul("ni\0l\0.ovd", 9);
    for (const std::string& args : { "'" + withNul + "'", "use='" + withNul + "' 'sim.ovd'" }) {
        SCOPED_TRACE(args);
        const std::string out = line("simul ovd17 players=4 rounds=1 " + args);
        EXPECT_FALSE(lineOk);
        EXPECT_EQ(out.substr(0, 28), "Invalid argument: ni?l?.ovd\n") << out;
        EXPECT_EQ(comp().name, "Kept");
        EXPECT_FALSE(fs::exists(path("ni")));
        EXPECT_FALSE(fs::exists(path("sim.ovd")));
    }
    // The same name without its NULs is played, saved and read back whole.
    line("simul ovd17 players=4 rounds=1 'nil.ovd'");
    ASSERT_TRUE(lineOk);
    Competition back;
    ASSERT_TRUE(back.readcomp(path("nil.ovd"), SaveMode::Normal));
    EXPECT_EQ(back.name, "nil");
}

// A name through a link followed by ".." ("link/../c.ovd", the link leading
// to e/f) is the file the system reads, e/c.ovd: LOAD keeps that name, SAVE
// and SIMUL write there, and the file of that name in the current folder
// stays as it was.
TEST_F(ScriptLoadTest, AFileReachedThroughALinkAndDotDotIsTheFileSaved)
{
    fs::create_directories(path("a"));
    fs::create_directories(path("e/f"));
    fs::create_directory_symlink("../e/f", path("a/link"));
    comp().name = "Real";
    ASSERT_EQ(line("save '" + path("e/c.ovd") + "'"), "");
    comp().name = "Here";
    ASSERT_EQ(line("save '" + path("a/c.ovd") + "'"), "");
    const std::string here = readBytes(path("a/c.ovd"));
    fs::current_path(path("a"));

    ASSERT_EQ(line("load 'link/../c.ovd'"), "");
    EXPECT_EQ(comp().name, "Real");
    EXPECT_EQ(comp().filename, path("e/c.ovd"));
    comp().name = "Edited";
    ASSERT_EQ(line("save 'link/../c.ovd'"), "");
    EXPECT_EQ(comp().filename, path("e/c.ovd"));
    Competition back;
    ASSERT_TRUE(back.readcomp(path("e/c.ovd"), SaveMode::Normal));
    EXPECT_EQ(back.name, "Edited");

    line("simul ovd17 players=4 rounds=1 'link/../s.ovd'");
    EXPECT_TRUE(lineOk);
    EXPECT_EQ(comp().filename, path("e/s.ovd"));
    EXPECT_TRUE(fs::exists(path("e/s.ovd")));
    EXPECT_FALSE(fs::exists(path("a/s.ovd")));
    EXPECT_TRUE(readBytes(path("a/c.ovd")) == here) << "the file in the current folder is untouched";
    EXPECT_FALSE(fs::exists(path("a/c.obk")));
}

} // namespace

// Every command that takes a file name refuses one with a NUL byte, which
// the system would cut there: nothing is read from, written to or run under
// the cut name, and the open competition stays.
TEST_F(ScriptFilesTest, EveryFileNameWithANulIsRefused)
{
    const auto nul
        = [](const std::string& before, const std::string& after) { return before + std::string(1, '\0') + after; };
    comp().name = "Other";
    ASSERT_TRUE(comp().writecomp(path("in"), SaveMode::Normal));
    comp().name = "Kept";
    writeBytes(path("job"), "zork\n");
    const struct
    {
        std::string line;
        const char* shown; // the name as the refusal writes it
        const char* cut; // what the cut name would have written, or "" for none
    } cases[] = {
        { "save '" + nul("out", "x.ovd") + "'", "out?x.ovd", "out" },
        { "save '" + nul("trf", "x.trf") + "'", "trf?x.trf", "trf" },
        { "save '" + nul("tpl", "x.otpl") + "'", "tpl?x.otpl", "tpl" },
        { "load '" + nul("in", "x.ovd") + "'", "in?x.ovd", "" },
        { "report games round=1 '" + nul("rep", "x") + "'", "rep?x", "rep" },
        { "verify ovd15 rounds=2-3 '" + nul("ver", "x") + "'", "ver?x", "ver" },
        { "verify ovd15 rounds=2-3 use='" + nul("in", "x.ovd") + "'", "in?x.ovd", "" },
        { "simul ovd17 players=4 rounds=1 '" + nul("sim", "x.ovd") + "'", "sim?x.ovd", "sim" },
        { "run '" + nul("job", "x.ovs") + "'", "job?x.ovs", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        const std::string out = line(c.line);
        EXPECT_FALSE(lineOk);
        EXPECT_EQ(out.substr(0, out.find('\n') + 1), std::string("Invalid argument: ") + c.shown + "\n") << out;
        EXPECT_EQ(out.find("ZORK"), std::string::npos) << out;
        EXPECT_EQ(comp().name, "Kept");
        EXPECT_EQ(comp().filename, path("open.ovd"));
        if (*c.cut) {
            EXPECT_FALSE(fs::exists(path(c.cut)));
        }
    }
}
