#include "competition/competition.h"
#include "pairing/scheveningen.h"
#include "records/board.h"
#include "records/game.h"
#include "records/plround.h"
#include "tests/foundation/testapp.h"

#include <filesystem>
#include <set>

namespace {

struct ScheveningenTest : AppTest
{
    std::string dataDir = env.dir("data");
    std::string programDir = env.dir("program");
    ScheveningenTest()
    {
        settings.datadir = dataDir;
        settings.programPath = programDir;
    }

    // The games of sub-round rd, white first, as "A1-B3 B4-A2 ...".
    static std::string round(const SchevTable& t, int rd)
    {
        std::string s;
        for (int i = 0; i < t.size(); ++i)
            s += (i ? " " : "") + t.text(i, rd);
        return s;
    }
    static std::vector<int> opponents(const SchevTable& t, int pl)
    {
        std::vector<int> o;
        for (const auto& cell : t.table.pairs[size_t(pl)])
            o.push_back(cell.opp + 1);
        return o;
    }
};

// In every sub-round each member of B plays once, and over the sub-rounds
// each member of A meets every member of B once.
TEST_F(ScheveningenTest, CalculatedSchedulesMeetEveryOpponentOnce)
{
    for (int n = 2; n <= 8; ++n) {
        SCOPED_TRACE(n);
        SchevSchedule s;
        ASSERT_TRUE(scheveningenSchedule(n, s));
        ASSERT_EQ(s.size, n);
        ASSERT_EQ(s.pairs.size(), size_t(n));
        for (int i = 0; i < n; ++i) {
            ASSERT_EQ(s.pairs[size_t(i)].size(), size_t(n));
            std::set<int> met;
            for (const auto& cell : s.pairs[size_t(i)])
                met.insert(cell.opp);
            EXPECT_EQ(met.size(), size_t(n));
            EXPECT_EQ(*met.begin(), 0);
            EXPECT_EQ(*met.rbegin(), n - 1);
        }
        for (int rd = 0; rd < n; ++rd) {
            std::set<int> playing;
            for (int i = 0; i < n; ++i)
                playing.insert(s.pairs[size_t(i)][size_t(rd)].opp);
            EXPECT_EQ(playing.size(), size_t(n)) << "sub-round " << rd;
        }
        // Colours: with an even team every member of A has white in half
        // of his games; with a team of a multiple of four so does half of
        // team A in every sub-round (with 2 or 6 the teams take turns).
        for (int k = 0; k < n && n % 2 == 0; ++k) {
            int rowWhites = 0, roundWhites = 0;
            for (int j = 0; j < n; ++j) {
                rowWhites += s.pairs[size_t(k)][size_t(j)].pwhite;
                roundWhites += s.pairs[size_t(j)][size_t(k)].pwhite;
            }
            EXPECT_EQ(rowWhites, n / 2) << "A" << k + 1;
            if (n % 4 == 0) {
                EXPECT_EQ(roundWhites, n / 2) << "sub-round " << k + 1;
            }
        }
    }
}

TEST_F(ScheveningenTest, CalculatedGamesAndColours)
{
    SchevTable t;
    ASSERT_TRUE(t.calculate(4));
    EXPECT_EQ(round(t, 0), "B1-A1 A2-B2 B3-A3 A4-B4");
    EXPECT_EQ(round(t, 1), "A1-B3 B4-A2 A3-B1 B2-A4");
    EXPECT_EQ(round(t, 2), "B2-A1 A2-B3 B4-A3 A4-B1");
    EXPECT_EQ(round(t, 3), "A1-B4 B1-A2 A3-B2 B3-A4");

    ASSERT_TRUE(t.calculate(6)); // step 5
    EXPECT_EQ(round(t, 0), "B1-A1 B2-A2 A3-B3 A4-B4 B5-A5 B6-A6");
    EXPECT_EQ(opponents(t, 0), (std::vector<int> { 1, 6, 5, 4, 3, 2 }));

    ASSERT_TRUE(t.calculate(3));
    EXPECT_EQ(round(t, 0), "B1-A1 A2-B2 B3-A3");
    EXPECT_EQ(opponents(t, 0), (std::vector<int> { 1, 3, 2 }));
    EXPECT_EQ(t.getpl(1, 2), 0); // A1 meets B3 in sub-round 2
    EXPECT_EQ(t.getpl(5, 0), -1);

    // No team match of one member a side is calculated, and nothing is
    // handed out for it.
    for (int n : { 1, 0, -3 }) {
        EXPECT_FALSE(t.calculate(n)) << n;
        EXPECT_EQ(t.size(), 0);
        SchevSchedule s;
        s.size = 99;
        EXPECT_FALSE(scheveningenSchedule(n, s));
        EXPECT_EQ(s.size, 99);
    }
}

TEST_F(ScheveningenTest, ReadingTheDataFile)
{
    const std::string fn = dataDir + "/Scheveningen.dat";
    writeBytes(fn,
        "# installed schedules\r\n"
        "TeamSize 6\r\n"
        "Round 2 A1-B3 B4-A2\r\n"
        "  teamsize\t4   # the block wanted\r\n"
        "round 2 a1-b3\tB4-A2 A5-B1 A3B1 C3-B2 A3-A4 A-B2 A3-B01x B2-A3#A4-B1\r\n"
        "Round 9 A1-B1\r\n"
        "Round\r\n"
        "stop\r\n"
        "TeamSize 3\r\n"
        "Round 1 A1-B1\r\n");
    SchevTable t;
    ASSERT_TRUE(t.read(fn, 4));
    ASSERT_EQ(t.size(), 4);
    EXPECT_EQ(t.table.pairs[0][1].opp, 2);
    EXPECT_TRUE(t.table.pairs[0][1].pwhite);
    EXPECT_EQ(t.table.pairs[1][1].opp, 3);
    EXPECT_FALSE(t.table.pairs[1][1].pwhite);
    EXPECT_EQ(t.table.pairs[2][1].opp, 1); // B2-A3
    EXPECT_FALSE(t.table.pairs[2][1].pwhite);
    int set = 0;
    for (const auto& row : t.table.pairs)
        for (const auto& cell : row)
            set += cell.opp >= 0;
    EXPECT_EQ(set, 3); // the other tokens and lines were ignored

    ASSERT_TRUE(t.read(fn, 6));
    EXPECT_EQ(t.table.pairs[0][1].opp, 2);
    EXPECT_FALSE(t.read(fn, 3)); // after Stop
    EXPECT_EQ(t.size(), 3);
    EXPECT_FALSE(t.read(dataDir + "/missing.dat", 4));

    // The installed size is taken as it stands; the others are calculated.
    SchevSchedule s;
    ASSERT_TRUE(scheveningenSchedule(4, s));
    EXPECT_EQ(s.pairs[0][0].opp, -1);
    EXPECT_EQ(s.pairs[0][1].opp, 2);
    ASSERT_TRUE(scheveningenSchedule(3, s));
    EXPECT_EQ(s.pairs[0][1].opp, 2); // calculated: A1 meets B3 in sub-round 2
}

// The schedules come from the data folder, then the program's folder, and
// never from whatever folder the program was started in.
TEST_F(ScheveningenTest, WhereTheDataFileIsLookedFor)
{
    const std::string size2 = "TeamSize 2\nRound 1 A1-B2\n";
    const std::string size3 = "TeamSize 3\nRound 1 A1-B2\n";
    struct Case
    {
        std::string inData, inProgram, inCurrent;
        int size;
        bool installed;
    } cases[] = {
        { size2, "", "", 2, true },
        { "", size2, "", 2, true },
        { size3, size2, "", 2, true }, // the data folder's file lacks the size
        { "", "", size2, 2, false },
        { "", size3, size2, 2, false },
    };
    const std::string current = env.dir("current");
    struct InFolder // the current folder, put back however the test ends
    {
        std::filesystem::path before = std::filesystem::current_path();
        explicit InFolder(const std::string& dir)
        {
            std::filesystem::current_path(dir);
        }
        ~InFolder()
        {
            std::filesystem::current_path(before);
        }
    };
    InFolder inCurrent(current);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inData + "|" + c.inProgram + "|" + c.inCurrent);
        for (auto [dir, text] : { std::pair { dataDir, c.inData }, std::pair { programDir, c.inProgram },
                 std::pair { current, c.inCurrent } }) {
            std::filesystem::remove(dir + "/Scheveningen.dat");
            if (!text.empty())
                writeBytes(dir + "/Scheveningen.dat", text);
        }
        SchevSchedule s;
        ASSERT_TRUE(scheveningenSchedule(c.size, s));
        EXPECT_EQ(s.pairs[0][0].opp == 1 && s.pairs[0][1].opp == -1, c.installed);
    }
    // Without folders set, the bare name is not tried either.
    settings.datadir.clear();
    settings.programPath.clear();
    EXPECT_TRUE(SchevTable::dataFiles().empty());
    SchevSchedule s;
    ASSERT_TRUE(scheveningenSchedule(2, s));
    EXPECT_EQ(s.pairs[0][0].opp, 0); // calculated

    // The data folder's file comes first when both hold the size.
    writeBytes(dataDir + "/Scheveningen.dat", "TeamSize 2\nRound 1 B2-A1\n");
    writeBytes(programDir + "/Scheveningen.dat", size2);
    settings.datadir = dataDir;
    settings.programPath = programDir;
    ASSERT_TRUE(scheveningenSchedule(2, s));
    EXPECT_FALSE(s.pairs[0][0].pwhite);
}

TEST_F(ScheveningenTest, Report)
{
    SchevSchedule s;
    ASSERT_TRUE(scheveningenSchedule(2, s));
    const std::string fn = dataDir + "/Scheveningen.txt";
    reportScheveningen(s, fn);
    EXPECT_EQ(readBytes(fn),
        "Round  1  B1-A1 B2-A2\r\n"
        "Round  2  A1-B2 A2-B1\r\n"
        "\r\n"
        "      1  2\r\n"
        "A1    1  2\r\n"
        "A2    2  1\r\n"
        "\r\n"
        "      1  2\r\n"
        "B1    1  2\r\n"
        "B2    2  1\r\n"
        "\r\n"
        "      1  2\r\n"
        "A1    b  w  1\r\n"
        "A2    b  w  1\r\n"
        "      0  2\r\n"
        "\r\n"
        "      1  2\r\n"
        "B1    w  b  1\r\n"
        "B2    w  b  1\r\n"
        "      2  0\r\n"
        "\r\n");

    // A schedule that leaves members out: nobody meets B2 in sub-round 1.
    SchevTable t;
    writeBytes(dataDir + "/Scheveningen.dat", "TeamSize 2\nRound 1 A1-B1\nRound 2 A1-B2 B1-A2\n");
    ASSERT_TRUE(t.read(dataDir + "/Scheveningen.dat", 2));
    reportScheveningen(t.table, fn);
    const std::string text = readBytes(fn);
    EXPECT_NE(text.find("Round  1  A1-B1 B0-A2\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("B2    #  b  0\r\n"), std::string::npos) << text;

    // A file that cannot be written is logged, not raised, and a short
    // schedule is not read past.
    SchevSchedule shortRows;
    shortRows.size = 3;
    shortRows.pairs.resize(1);
    EXPECT_NO_THROW(reportScheveningen(shortRows, dataDir + "/no/such/folder/Scheveningen.txt"));
    EXPECT_NE(logText().find("Scheveningen schedule not written"), std::string::npos);
}

// The pairing's schedules as the records ask for them when they fill the
// boards of a team match.
class ScheduleServices : public PairingServices
{
public:
    std::unique_ptr<PairingView> openSession(GroupBase&, int, bool) override
    {
        return nullptr;
    }
    bool scheveningenSchedule(int size, SchevSchedule& out) override
    {
        return ::scheveningenSchedule(size, out);
    }
    void reportScheveningen(const SchevSchedule& schedule, const std::string& filename) override
    {
        ::reportScheveningen(schedule, filename);
    }
};

TEST_F(ScheveningenTest, BoardsOfATeamMatchFollowTheSchedule)
{
    Competition comp;
    ScheduleServices services;
    comp.pairingServices = &services;
    comp.scheveningenSize = 4;
    CompGroup& g = *comp.groups[0];
    for (int t = 0; t < 2; ++t) {
        Player& team = *g.players[size_t(g.addplayer(false))];
        for (int m = 0; m < 4; ++m)
            team.addIndividual();
    }
    Plround& r = *g.rounds[size_t(g.addround(false))];
    Game& match = *r.games[size_t(r.addgame())];
    match.whitenr = 0;
    match.blacknr = 1;
    settings.flags |= 4096; // the schedule also as a report

    ASSERT_TRUE(r.generateScheveningen());
    ASSERT_EQ(match.nrBoards(), 16);
    // Sub-round 1: B1-A1 A2-B2 B3-A3 A4-B4
    const bool aWhite[] = { false, true, false, true };
    for (int k = 0; k < 4; ++k) {
        const Board& b = *match.boards[size_t(k)];
        EXPECT_EQ(b.whitenr, k);
        EXPECT_EQ(b.blacknr, k);
        EXPECT_EQ(b.colReversed, !aWhite[k]);
    }
    EXPECT_EQ(match.boards[4]->blacknr, 2); // A1-B3 opens sub-round 2
    EXPECT_EQ(readBytes(dataDir + "/Scheveningen.txt").substr(0, 35), "Round  1  B1-A1 A2-B2 B3-A3 A4-B4\r\n");
    comp.pairingServices = nullptr;
}

} // namespace
