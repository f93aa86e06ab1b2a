// Reading the competition file: elements nobody knows inside elements of
// their own name, the limits of groups, players and rounds, and messages
// that name why a file was refused.

#include "competition/competition.h"
#include "tests/competition/competitionfilefixture.h"
#include "tests/golden.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using CompetitionRead = CompFileTest;

std::string dataFile(const std::string& name)
{
    return goldenFile("competition/files/" + name).string();
}

// A competition file holding only what the reader needs around the body.
std::string fileWith(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n<OvrandoCmp>\r\n<Contents><App>OVRANDO</App>"
           "<AppVsn>18.3.1</AppVsn><Version>7.1.0</Version><FileType>Competition file</FileType></Contents>\r\n"
           "<Comp>\r\n"
        + body + "</Comp>\r\n</OvrandoCmp>\r\n";
}

std::string repeated(const std::string& element, int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += element;
    return s;
}

// An unknown element may hold one of its own name; the elements after it are
// read as if it were not there, and no error is shown.
TEST_F(CompetitionRead, AnUnknownElementHoldingItsOwnNameIsSkippedWhole)
{
    Competition c;
    dialog.lastMessage.clear();
    ASSERT_TRUE(c.readcomp(dataFile("nested-unknown.ovd"), SaveMode::Normal)) << dialog.lastMessage;
    EXPECT_EQ(dialog.lastMessage, "");
    EXPECT_EQ(c.name, "Nested");
    EXPECT_EQ(c.site, "Utrecht"); // after the unknown element
    ASSERT_EQ(c.nrgroups(), 1);
    EXPECT_EQ(c.groups[0]->groupName, "Open");
    ASSERT_EQ(c.groups[0]->nrplayers(), 1);
    EXPECT_EQ(c.groups[0]->players[0]->famName, "Anand");
}

// A file holding more than a competition may is refused as soon as the first
// group, player or round too many comes, before the rest is made, and the open
// competition stays as it was; a file at the limit opens.
TEST_F(CompetitionRead, AFileBeyondTheLimitsIsRefusedAndChangesNothing)
{
    const std::string group = "<Group><Name>G</Name>";
    struct Case
    {
        std::string name, bytes, message; // message empty: the file opens
    } cases[] = {
        { "groups-at-limit.ovd", fileWith(repeated("<Group></Group>", Competition::maxGroups)), "" },
        { "groups-beyond.ovd", fileWith(repeated("<Group></Group>", Competition::maxGroups + 1)),
            "A competition can hold no more than 1000 groups" },
        { "players-at-limit.ovd", fileWith(group + repeated("<Player></Player>", CompGroup::maxPlayers) + "</Group>"),
            "" },
        { "players-beyond.ovd",
            fileWith("<Group></Group>" + group + repeated("<Player></Player>", CompGroup::maxPlayers + 1) + "</Group>"),
            "Group 2 can hold no more than 5000 players" },
        { "rounds-at-limit.ovd", fileWith(group + repeated("<Round></Round>", CompGroup::maxRounds) + "</Group>"), "" },
        { "rounds-beyond.ovd", fileWith(group + repeated("<Round></Round>", CompGroup::maxRounds + 1) + "</Group>"),
            "Group 1 can hold no more than 10000 rounds" },
    };
    Competition open;
    fill(open);
    open.markChanged();
    const std::string before = contents(open);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const std::string fn = path(k.name);
        writeBytes(fn, k.bytes);
        dialog.lastMessage.clear();
        if (k.message.empty()) {
            Competition c;
            EXPECT_TRUE(c.readcomp(fn, SaveMode::Normal)) << dialog.lastMessage;
            continue;
        }
        for (SaveMode mode : { SaveMode::Normal, SaveMode::Template }) {
            EXPECT_FALSE(open.readcomp(fn, mode)) << "mode " << int(mode);
            EXPECT_EQ(dialog.lastMessage, "Could not read file " + fn + "\n" + k.message);
            EXPECT_TRUE(open.changed());
            EXPECT_EQ(contents(open), before) << "mode " << int(mode);
        }
    }
    // A kilobyte or two of bzip2 that unpacks to a million groups or players.
    for (const char* name : { "million-groups.ovdz", "million-players.ovdz" }) {
        SCOPED_TRACE(name);
        ASSERT_LT(std::filesystem::file_size(dataFile(name)), 2000u);
        dialog.lastMessage.clear();
        EXPECT_FALSE(open.readcomp(dataFile(name), SaveMode::Normal));
        EXPECT_NE(dialog.lastMessage.find("can hold no more than"), std::string::npos) << dialog.lastMessage;
        EXPECT_EQ(contents(open), before);
    }
}

// What reading a file that may not be read shows. Root reads anything, so as
// root the read runs in a child process that first becomes the user nobody.
std::string messageWithoutPermission(TDialogForm& dialog, const std::string& fn, const std::function<void()>& read)
{
    chmod(fn.c_str(), 0);
    dialog.lastMessage.clear();
    if (geteuid() != 0) {
        read();
        return dialog.lastMessage;
    }
    int fds[2];
    if (pipe(fds) != 0)
        return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(2);
        read();
        const std::string& m = dialog.lastMessage;
        const bool written = write(fds[1], m.data(), m.size()) == ssize_t(m.size());
        _exit(written ? 0 : 3);
    }
    close(fds[1]);
    std::string message;
    char buf[256];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;)
        message.append(buf, size_t(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "the child failed";
    return message;
}

// A refused file says why: absent, not to be read by this user, a folder, no
// file of this program, or damaged (with the line and column of the damage).
TEST_F(CompetitionRead, ARefusedFileNamesTheCause)
{
    Competition source;
    fill(source);
    const std::string ovd = path("locked.ovd");
    ASSERT_TRUE(source.writecomp(ovd, SaveMode::Normal));
    const std::string trf = path("locked.trf");
    writeBytes(trf, "012 Locked\r\n");
    std::filesystem::create_directories(path("folder.ovd"));
    std::filesystem::create_directories(path("folder.trf"));

    Competition open;
    open.name = "The open one";
    const std::string before = contents(open);
    auto readOvd = [&](const std::string& fn) { return [&open, fn] { open.readcomp(fn, SaveMode::Normal); }; };
    auto readTrf = [&](const std::string& fn) { return [&open, fn] { open.readCompTRF(fn, {}); }; };

    EXPECT_EQ(
        messageWithoutPermission(dialog, ovd, readOvd(ovd)), "Could not read file " + ovd + "\nPermission denied");
    EXPECT_EQ(
        messageWithoutPermission(dialog, trf, readTrf(trf)), "Could not read file " + trf + "\nPermission denied");
    EXPECT_EQ(contents(open), before);

    struct Case
    {
        std::function<void()> read;
        std::string message;
    } cases[] = {
        { readOvd(path("missing.ovd")), "File does not exist" },
        { readTrf(path("missing.trf")), path("missing.trf") + " does not exist" },
        { readOvd(path("folder.ovd")), "Could not read file " + path("folder.ovd") + "\nIs a directory" },
        { readTrf(path("folder.trf")), "Could not read file " + path("folder.trf") + "\nIs a directory" },
        { readOvd(dataFile("damaged-player.ovd")),
            "Could not read file " + dataFile("damaged-player.ovd")
                + "\nIt is damaged: XML error in line 6, column 27" },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.message);
        dialog.lastMessage.clear();
        k.read();
        EXPECT_EQ(dialog.lastMessage, k.message);
        EXPECT_EQ(contents(open), before);
    }
}

// A stored team match whose fourth board has no white member but a 1-0
// recorded (a simulation used to give such boards results): read back, the
// match's board points are those of the three boards played, and so are
// the teams' board points in the standings.
TEST_F(CompetitionRead, ABoardWithAnEmptySideGivesItsTeamNoBoardPoints)
{
    const std::string fn = path("teams.ovd");
    {
        Competition stored;
        stored.useIndividuals = true;
        stored.useminor = true;
        CompGroup& g = *stored.groups.front();
        g.boards = 4;
        for (const int members : { 3, 4 }) {
            Player& team = generate::addPlayer(g);
            for (int m = 0; m < members; ++m)
                team.addIndividual();
        }
        Game& match = generate::addGame(generate::addRound(g), 0, 1, RES_WHITE_WINS);
        for (const int res : { BRES_WHITE_WINS, BRES_WHITE_WINS, BRES_BLACK_WINS, BRES_WHITE_WINS }) {
            Board& b = *match.boards[size_t(match.addBoard())];
            b.whitenr = b.index < 3 ? b.index : -1;
            b.blacknr = b.index;
            b.reslt = res;
        }
        match.whiteminor = 3; // the board points as they were saved
        match.blackminor = 1;
        ASSERT_TRUE(stored.writecomp(fn, SaveMode::Normal));
    }
    Competition c;
    ASSERT_TRUE(c.readcomp(fn, SaveMode::Normal)) << dialog.lastMessage;
    CompGroup& g = *c.groups.front();
    const Game& match = *g.round(0)->games[0];
    EXPECT_EQ(match.reslt, RES_WHITE_WINS);
    EXPECT_DOUBLE_EQ(match.whiteminor, 2);
    EXPECT_DOUBLE_EQ(match.blackminor, 1);
    g.calcranking(0, {}, c.mainorder, -1);
    EXPECT_DOUBLE_EQ(g.player(0)->minorfor, 2);
    EXPECT_DOUBLE_EQ(g.player(1)->minoragainst, 2);
}

} // namespace
