// The one table of file limits, kept by every way into a competition: the
// reader, the TRF import, the script's SIMUL, the window's commands and the
// dialogs' lists of members and boards. At the limit each passes; one past
// it each refuses with the reader's text and the competition stays as it
// was.

#include "competition/competition.h"
#include "dialogs/absboardeditform.h"
#include "dialogs/boardeditform.h"
#include "dialogs/gameeditform.h"
#include "dialogs/groupeditform.h"
#include "dialogs/individualform.h"
#include "dialogs/playerform.h"
#include "foundation/compression.h"
#include "foundation/filelimits.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "shell/maincommands.h"
#include "tests/competition/generate.h"
#include "tests/shell/scriptfixture.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string fileWith(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n<OvrandoCmp>\r\n<Contents><App>OVRANDO</App>"
           "<AppVsn>18.3.1</AppVsn><Version>7.1.0</Version><FileType>Competition file</FileType></Contents>\r\n"
           "<Comp>\r\n"
        + body + "</Comp>\r\n</OvrandoCmp>\r\n";
}

std::string repeated(const std::string& element, int64_t n)
{
    std::string s;
    for (int64_t i = 0; i < n; ++i)
        s += element;
    return s;
}

std::string group(const std::string& inside)
{
    return "<Group><Name>G</Name>" + inside + "</Group>";
}

// A file holding n records of the kind the row limits.
std::string fileHolding(FileLimit kind, int64_t n)
{
    switch (kind) {
    case FileLimit::Groups:
        return fileWith(repeated("<Group></Group>", n));
    case FileLimit::PlayersPerGroup:
        return fileWith(group(repeated("<Player></Player>", n)));
    case FileLimit::RoundsPerGroup:
        return fileWith(group(repeated("<Round></Round>", n)));
    case FileLimit::EntriesPerRound:
        // Three players, a round of games between the first two.
        return fileWith(group(repeated("<Player></Player>", 3) + "<Round>"
            + repeated("<Game><White>0</White><Black>1</Black></Game>", n) + "</Round>"));
    case FileLimit::BoardsPerMatch:
        return fileWith(group(repeated("<Player></Player>", 2) + "<Round><Game><White>0</White><Black>1</Black>"
            + repeated("<Board></Board>", n) + "</Game></Round>"));
    case FileLimit::MembersPerTeam:
        return fileWith(group("<Player>" + repeated("<Individual></Individual>", n) + "</Player>"));
    }
    return {};
}

// The limit of a row in the file above (a round's bound for three players).
int64_t limitIn(FileLimit kind)
{
    return kind == FileLimit::EntriesPerRound ? roundEntryBound(3, 1) : fileLimit(kind);
}

// A TRF player line with start rank `rank`.
std::string trfPlayer(int rank)
{
    char line[100];
    std::snprintf(
        line, sizeof line, "001 %4d m    Player %-27d 1800 NED     1000000 1990/01/01  0.0 %4d", rank, rank, rank);
    return line;
}

std::string trfWith(int players)
{
    std::string s = "012 Limits\n";
    for (int i = 1; i <= players; ++i)
        s += trfPlayer(i) + "\n";
    return s;
}

// A competition file's head, then blanks past a few megabytes, packed.
std::string packedZeros()
{
    std::istringstream plain(fileWith(std::string(size_t(3) << 20, ' ')));
    std::ostringstream packed;
    theBZip2->CompressStream(plain, packed);
    return packed.str();
}

struct DoorLimitsTest : ScriptTest
{
    TDialogForm& dialog = app->consoleDialog();

    // The competition as its file holds it.
    std::string contents(Competition& c)
    {
        const std::string fn = path("contents.ovd");
        const bool was = c.changed();
        EXPECT_TRUE(c.writecomp(fn, SaveMode::Normal));
        c.restoreMark(was);
        // Without the time of writing.
        std::string s = readBytes(fn);
        const size_t from = s.find("<Created>");
        const size_t to = s.find("</Created>");
        if (from != std::string::npos && to != std::string::npos)
            s.erase(from, to - from);
        return s;
    }
    void addPlayers(CompGroup& g, int n)
    {
        for (int i = 0; i < n; ++i)
            g.players[size_t(g.addplayer(false))]->famName = "P" + std::to_string(i);
    }
};

TEST_F(DoorLimitsTest, TheReaderTakesEachLimitOfTheTableAndRefusesOneMore)
{
    Competition open;
    open.addgroup();
    addPlayers(*open.groups[0], 2);
    open.markChanged();
    const std::string before = contents(open);
    for (const FileLimitRow& row : kFileLimits) {
        SCOPED_TRACE(row.name);
        const int64_t limit = limitIn(row.kind);
        const std::string at = path("at.ovd");
        const std::string beyond = path("beyond.ovd");
        writeBytes(at, fileHolding(row.kind, limit));
        writeBytes(beyond, fileHolding(row.kind, limit + 1));
        dialog.lastMessage.clear();
        Competition c;
        EXPECT_TRUE(c.readcomp(at, SaveMode::Normal)) << dialog.lastMessage;
        EXPECT_FALSE(open.readcomp(beyond, SaveMode::Normal));
        const int groupNo = row.kind == FileLimit::Groups ? 0 : 1;
        const int roundNo = row.kind == FileLimit::EntriesPerRound ? 1 : 0;
        EXPECT_EQ(dialog.lastMessage, limitReadText(beyond, row.kind, groupNo, roundNo, limit));
        EXPECT_TRUE(contents(open) == before) << "the open competition changed";
        if (row.kind == FileLimit::EntriesPerRound) {
            // The bye list is held to the same bound.
            const std::string byes = "<Round>" + repeated("<Bye>0</Bye>", limit + 1) + "</Round>";
            writeBytes(beyond, fileWith(group(repeated("<Player></Player>", 3) + byes)));
            EXPECT_FALSE(open.readcomp(beyond, SaveMode::Normal));
            EXPECT_EQ(dialog.lastMessage, limitReadText(beyond, row.kind, groupNo, roundNo, limit));
        }
    }
}

// A round bound to one appearance a player still keeps a second entry of a
// player (the editors store one when the arbiter confirms it, and a free game
// does not count): only a round beyond the whole bound is refused, before it
// is made (the walk over the table above).
TEST_F(DoorLimitsTest, APlayersConfirmedSecondEntryInARoundIsKept)
{
    const std::string twice = fileWith("<PairingSyst>%d</PairingSyst>"
        + group(repeated("<Player></Player>", 4) + "<Round><Game><White>0</White><Black>1</Black></Game>"
            + "<Game><White>2</White><Black>0</Black></Game><Game><White>2</White><Black>3</Black></Game>"
            + "<Abs><Player>3</Player><Reason>1</Reason></Abs></Round>"));
    for (int system : { 0, 4 }) {
        SCOPED_TRACE(system);
        const std::string fn = path("twice.ovd");
        writeBytes(fn, formatText(twice, system));
        Competition c;
        ASSERT_TRUE(c.readcomp(fn, SaveMode::Normal)) << dialog.lastMessage;
        const Plround& r = *c.groups[0]->rounds[0];
        EXPECT_EQ(r.nrgames(), 3);
        EXPECT_EQ(r.nrabsences(), 1);
        EXPECT_EQ(r.games[1]->whitenr, 2);
        EXPECT_EQ(r.games[1]->blacknr, 0);
    }
}

TEST_F(DoorLimitsTest, TheTrfImportRefusesMorePlayersThanAGroupHolds)
{
    const int most = fileLimit(FileLimit::PlayersPerGroup);
    Competition& c = comp();
    const std::string before = contents(c);
    const std::string beyond = path("beyond.trf");
    writeBytes(beyond, trfWith(most + 1));
    dialog.lastMessage.clear();
    EXPECT_FALSE(c.readCompTRF(beyond, {}));
    EXPECT_EQ(dialog.lastMessage, limitReadText(beyond, FileLimit::PlayersPerGroup, 1));
    EXPECT_TRUE(contents(c) == before) << "the competition changed";
    // A start rank beyond the limit, or lines without one past it.
    writeBytes(beyond, trfWith(3) + trfPlayer(most + 1) + "\n");
    EXPECT_FALSE(c.readCompTRF(beyond, {}));
    writeBytes(beyond, trfWith(most) + "001          Nobody\n");
    EXPECT_FALSE(c.readCompTRF(beyond, {}));
    EXPECT_TRUE(contents(c) == before) << "the competition changed";

    const std::string at = path("at.trf");
    writeBytes(at, trfWith(most));
    Competition fresh;
    ASSERT_TRUE(fresh.readCompTRF(at, {})) << dialog.lastMessage;
    EXPECT_EQ(fresh.groups[0]->nrplayers(), most);
}

// SIMUL's counts: beyond the table, or beyond the range of a number, the
// command is refused before the competition is made anew.
TEST_F(DoorLimitsTest, SimulRefusesCountsBeyondTheLimitsAndTheRangeOfNumbers)
{
    fs::current_path(env.root);
    comp().name = "Kept";
    struct Case
    {
        std::string args, output;
    } cases[] = {
        { "players=5001", limitText(FileLimit::PlayersPerGroup, 1) + "\n" },
        { "rounds=10001", limitText(FileLimit::RoundsPerGroup, 1) + "\n" },
        { "players=4 boards=101", limitText(FileLimit::BoardsPerMatch, 1) + "\n" },
        { "players=99999999999", "Invalid value of players: 99999999999\n" },
        { "sigma=99999999999", "Invalid value of sigma: 99999999999\n" },
        { "rating=2147483648", "Invalid value of rating: 2147483648\n" },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.args);
        const std::string out = line("simul native " + k.args + " 'sim.ovd'");
        EXPECT_EQ(out.substr(0, k.output.size()), k.output);
        EXPECT_EQ(comp().name, "Kept");
        EXPECT_FALSE(fs::exists(path("sim.ovd")));
    }
    // At the limit of players a tournament is played.
    line("simul native players=5000 rounds=1 'sim.ovd'");
    ASSERT_TRUE(fs::exists(path("sim.ovd")));
    fs::remove(path("sim.ovd"));
    // At the limit of boards and members a team tournament is played.
    line("simul native players=2 rounds=1 boards=100 'sim.ovd'");
    fs::current_path(fs::temp_directory_path());
    ASSERT_TRUE(fs::exists(path("sim.ovd")));
    Competition back;
    ASSERT_TRUE(back.readcomp(path("sim.ovd"), SaveMode::Normal)) << dialog.lastMessage;
    EXPECT_EQ(back.groups[0]->players[0]->nrIndividuals(), 100);
}

// The window's commands that add players or groups, and copying players
// into a group, stop at the limit before the editor opens or anything moves.
TEST_F(DoorLimitsTest, TheWindowCommandsStopAtTheLimit)
{
    MainCommands cmd;
    Competition& c = cmd.current();
    c.addgroup();
    CompGroup& g = *c.groups[0];
    c.selection.groupItem = 0;
    addPlayers(g, fileLimit(FileLimit::PlayersPerGroup) - 1);
    int edits = 0;
    cmd.hooks.editPlayer = [&](CompGroup& grp, Player*, int) {
        ++edits;
        return grp.addplayer(false);
    };
    cmd.hooks.editGroup = [&](Competition& comp, CompGroup*, int) {
        ++edits;
        return comp.addgroup();
    };
    cmd.addplayer(); // the last one the group holds
    EXPECT_EQ(edits, 1);
    dialog.lastMessage.clear();
    cmd.addplayer();
    EXPECT_EQ(edits, 1);
    EXPECT_EQ(dialog.lastMessage, limitText(FileLimit::PlayersPerGroup, 1));
    EXPECT_EQ(g.nrplayers(), fileLimit(FileLimit::PlayersPerGroup));

    // Two players copied into a group with room for one: nothing is copied.
    const int other = c.addgroup();
    CompGroup& src = *c.groups[size_t(other)];
    addPlayers(src, 2);
    g.remPlayer(g.nrplayers() - 1, 0, 0);
    MovePlayerChoice choice;
    choice.oldCompetition = &c;
    choice.ogrp = other;
    choice.CopyTo = 1;
    choice.ngrp = 0;
    choice.CopyMode = 1;
    choice.sellist = { true, true };
    dialog.lastMessage.clear();
    EXPECT_FALSE(cmd.movePlayers(choice));
    EXPECT_EQ(dialog.lastMessage, limitText(FileLimit::PlayersPerGroup, 1));
    EXPECT_EQ(g.nrplayers(), fileLimit(FileLimit::PlayersPerGroup) - 1);
    EXPECT_EQ(src.nrplayers(), 2);
    choice.sellist = { true, false };
    EXPECT_TRUE(cmd.movePlayers(choice));
    EXPECT_EQ(g.nrplayers(), fileLimit(FileLimit::PlayersPerGroup));
    EXPECT_EQ(src.nrplayers(), 1);

    while (c.nrgroups() < fileLimit(FileLimit::Groups) - 1)
        c.addgroup();
    cmd.addgroup();
    EXPECT_EQ(c.nrgroups(), fileLimit(FileLimit::Groups));
    const int editsBefore = edits;
    dialog.lastMessage.clear();
    cmd.addgroup();
    EXPECT_EQ(edits, editsBefore);
    EXPECT_EQ(dialog.lastMessage, limitText(FileLimit::Groups));
    // A copy into a new group needs a group more.
    choice.CopyTo = 0;
    choice.CopyMode = 0;
    EXPECT_FALSE(cmd.movePlayers(choice));
    EXPECT_EQ(c.nrgroups(), fileLimit(FileLimit::Groups));
}

// A team competition recording members: two teams, a round with a match
// between them and an absence of the second, for the dialogs that add a
// team's members and a match's boards.
struct TeamLimitsTest : DoorLimitsTest
{
    Competition c;
    CompGroup& g = *c.groups[0];
    int opened = 0; // the sub-editors opened on a new entry

    TeamLimitsTest()
    {
        c.useminor = c.useIndividuals = true;
        addPlayers(g, 2);
        generate::addRound(g);
    }
    Player& team()
    {
        return *g.players[0];
    }
    // The competition written and read back: none of the reader's limits
    // refuses it.
    std::unique_ptr<Competition> reopened()
    {
        const std::string fn = path("limits.ovd");
        EXPECT_TRUE(c.writecomp(fn, SaveMode::Normal));
        auto back = std::make_unique<Competition>();
        EXPECT_TRUE(back->readcomp(fn, SaveMode::Normal)) << dialog.lastMessage;
        return back;
    }
    // owner's entries added or removed at the end until it holds n.
    template <class Owner> static void boardsUpTo(Owner& owner, int n)
    {
        while (owner.nrBoards() > n)
            owner.remBoard(owner.nrBoards() - 1);
        while (owner.nrBoards() < n)
            owner.addBoard();
    }
    void membersUpTo(int n)
    {
        while (team().nrIndividuals() > n)
            team().remIndividual(team().nrIndividuals() - 1);
        while (team().nrIndividuals() < n)
            team().addIndividual();
    }
};

// The record dialog's Add stores the record shown and goes on with a new
// one: it is offered only while the owner has room for both.
struct SubEditorCase
{
    int count; // entries the owner holds
    bool fresh; // a new entry is shown (else the first one)
    bool mayAdd;
};

// The participant dialog's member list adds up to the limit and refuses one
// more with its text; the member dialog offers Add while there is room for
// the member shown and another; the team saved full opens again.
TEST_F(TeamLimitsTest, TheMemberDialogsAddUpToTheLimit)
{
    const int members = fileLimit(FileLimit::MembersPerTeam);
    PlayerForm players;
    players.members.edit = [this](Player& t, Individual*, int) {
        ++opened;
        return t.addIndividual();
    };
    membersUpTo(members - 1);
    players.init(c, g, &team(), 0);
    players.clicked(PlayerForm::AddIndBtn);
    EXPECT_EQ(team().nrIndividuals(), members);
    dialog.lastMessage.clear();
    players.clicked(PlayerForm::AddIndBtn);
    EXPECT_EQ(opened, 1) << "the member dialog opened past the limit";
    EXPECT_EQ(team().nrIndividuals(), members);
    EXPECT_EQ(dialog.lastMessage, limitText(FileLimit::MembersPerTeam, 1));

    const SubEditorCase cases[] = {
        { members - 2, true, true },
        { members - 1, true, false },
        { members - 1, false, true },
        { members, false, false },
    };
    IndividualForm member;
    for (const SubEditorCase& k : cases) {
        SCOPED_TRACE(testing::Message() << k.count << (k.fresh ? " new" : ""));
        membersUpTo(k.count);
        member.init(c, team(), k.fresh ? nullptr : team().individual(0), k.fresh ? k.count : 0);
        EXPECT_EQ(member.controls.enabled(RecordDialogForm::AddBtn), k.mayAdd);
    }
    membersUpTo(members - 1);
    member.init(c, team(), nullptr, members - 1);
    member.handleButton(DialogButton::Ok);
    EXPECT_EQ(team().nrIndividuals(), members);

    EXPECT_EQ(reopened()->groups[0]->players[0]->nrIndividuals(), members);
}

// The same for a match's boards in the game dialog's list and the board
// dialogs of a match and of a team's absence; the group's boards per game,
// which Fill makes a match's boards up to, are held to the limit too.
TEST_F(TeamLimitsTest, TheBoardDialogsAddUpToTheLimit)
{
    const int boards = fileLimit(FileLimit::BoardsPerMatch);
    GroupEditForm group;
    group.init(c, &g, 0);
    group.controls.setText(GroupEditForm::Boards, std::to_string(boards + 50));
    group.handleButton(DialogButton::Ok);
    EXPECT_EQ(g.boards, boards);

    Plround& r = *g.rounds[0];
    Game& match = generate::addGame(r, 0, 1, RES_WHITE_WINS);
    GameEditForm games;
    games.boards.edit = [this](Game& m, Board*, int) {
        ++opened;
        return m.addBoard();
    };
    games.init(c, r, &match, 0);
    games.clicked(GameEditForm::FillBoardsBtn);
    EXPECT_EQ(match.nrBoards(), boards);
    match.remBoard(boards - 1);
    games.clicked(GameEditForm::AddBoardBtn);
    EXPECT_EQ(match.nrBoards(), boards);
    dialog.lastMessage.clear();
    games.clicked(GameEditForm::AddBoardBtn);
    EXPECT_EQ(opened, 1) << "the board dialog opened past the limit";
    EXPECT_EQ(match.nrBoards(), boards);
    EXPECT_EQ(dialog.lastMessage, limitText(FileLimit::BoardsPerMatch, 1));

    Absence& absent = generate::addAbsence(r, 1, ABS_WITH_MSG);
    const SubEditorCase cases[] = {
        { boards - 2, true, true },
        { boards - 1, true, false },
        { boards - 1, false, true },
        { boards, false, false },
    };
    BoardEditForm board;
    AbsBoardEditForm absBoard;
    for (const SubEditorCase& k : cases) {
        SCOPED_TRACE(testing::Message() << k.count << (k.fresh ? " new" : ""));
        boardsUpTo(match, k.count);
        boardsUpTo(absent, k.count);
        board.init(c, match, k.fresh ? nullptr : match.boards[0].get(), k.fresh ? k.count : 0);
        EXPECT_EQ(board.controls.enabled(RecordDialogForm::AddBtn), k.mayAdd);
        absBoard.init(c, absent, k.fresh ? nullptr : absent.boards[0].get(), k.fresh ? k.count : 0);
        EXPECT_EQ(absBoard.controls.enabled(RecordDialogForm::AddBtn), k.mayAdd);
    }
    boardsUpTo(match, boards - 1);
    board.init(c, match, nullptr, boards - 1);
    board.handleButton(DialogButton::Ok);
    EXPECT_EQ(match.nrBoards(), boards);

    const std::unique_ptr<Competition> back = reopened();
    EXPECT_EQ(back->groups[0]->rounds[0]->games[0]->nrBoards(), boards);
    EXPECT_EQ(back->groups[0]->rounds[0]->absences[0]->nrBoards(), boards);
    EXPECT_EQ(back->groups[0]->boards, boards);
}

// A few kilobytes of bzip2 holding a round of two hundred thousand games:
// read as it unpacks, the file is refused at the round's bound, naming the
// file, with no temporary file written; a stream past the ceiling of
// unpacked bytes is refused with the file named too.
TEST_F(DoorLimitsTest, ACompressedBombIsRefusedAtTheFirstLimitWhileItUnpacks)
{
    std::istringstream plain(fileHolding(FileLimit::EntriesPerRound, 200000));
    std::ostringstream packed;
    theBZip2->CompressStream(plain, packed);
    const std::string fn = path("bomb.ovdz");
    writeBytes(fn, packed.str());
    ASSERT_LT(packed.str().size(), 20000u);
    std::error_code ec;
    fs::remove(settings.tmpfile, ec);
    // A ceiling below what the whole file unpacks to: the round's bound is
    // met first, long before it.
    struct PutBack
    {
        int64_t ceiling = theBZip2->maxUnpackedSize();
        ~PutBack()
        {
            theBZip2->setMaxUnpackedSize(ceiling);
        }
    } putBack;
    theBZip2->setMaxUnpackedSize(int64_t(1) << 20);
    ASSERT_GT(plain.str().size(), size_t(4) << 20);

    Competition c;
    dialog.lastMessage.clear();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(c.readcomp(fn, SaveMode::Normal));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(dialog.lastMessage, limitReadText(fn, FileLimit::EntriesPerRound, 1, 1, roundEntryBound(3, 1)));
    EXPECT_FALSE(fs::exists(settings.tmpfile)) << "nothing unpacked to disk";

    // Past the ceiling it is refused as every file is: "Could not read
    // file", its name and why.
    writeBytes(fn, packedZeros());
    dialog.lastMessage.clear();
    EXPECT_FALSE(c.readcomp(fn, SaveMode::Normal));
    EXPECT_EQ(dialog.lastMessage.rfind("Could not read file " + fn + "\n", 0), 0u) << dialog.lastMessage;
    EXPECT_NE(dialog.lastMessage.find("unpacks to more than 1 MB"), std::string::npos) << dialog.lastMessage;
}

} // namespace
