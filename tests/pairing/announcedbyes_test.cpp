// Byes and absences a tournament file announces for the round still to be
// paired: every engine leaves those players out of the round, the byes keep
// their kind and score, pairing the round again keeps them, and the file
// written back lists the same entries.

#include "foundation/textbasics.h"
#include "pairing/pairingrun.h"
#include "records/player.h"
#include "reports/trfxreport.h"
#include "tests/pairing/pairingfixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>

namespace {

// Ten players; rounds 1 and 2 played; round 3 announces a zero-point bye
// (3), a half-point bye (5), a full-point bye (7) and an absence (2).
const char* const kFile[] = {
    "012 Announced byes",
    "XXR 5",
    "001    1      Alpha One                         2400                             2.0    1     6 w 1     3 b 1",
    "001    2      Bravo Two                         2350                             1.0    2     7 b 1     4 w 0  "
    "0000 - -",
    "001    3      Charlie Three                     2300                             1.0    3     8 w 1     1 w 0  "
    "0000 - Z",
    "001    4      Delta Four                        2250                             1.5    4     9 b =     2 b 1",
    "001    5      Echo Five                         2200                             1.0    5    10 w 1     6 b 0  "
    "0000 - H",
    "001    6      Foxtrot Six                       2150                             1.0    6     1 b 0     5 w 1",
    "001    7      Golf Seven                        2100                             1.0    7     2 w 0     8 b 1  "
    "0000 - F",
    "001    8      Hotel Eight                       2050                             0.0    8     3 b 0     7 w 0",
    "001    9      India Nine                        2000                             1.5    9     4 w =    10 b 1",
    "001   10      Juliet Ten                        1950                             0.0   10     5 b 0     9 w 0",
};

// Start rank and the entry the file announced for round 3.
const std::map<int, std::string> kAnnounced = {
    { 2, "0000 - -" }, // an absence with message, written back as the import reads one
    { 3, "0000 - Z" },
    { 5, "0000 - H" },
    { 7, "0000 - F" },
};

struct Engine
{
    const char* name;
    SwissVariant variant;
    DutchEngine dutch; // swissRtgAlg
    BursteinEngine burstein; // swissBurstAlg
};

void PrintTo(const Engine& e, std::ostream* os)
{
    *os << e.name;
}

const Engine kEngines[] = {
    { "Dutch15", SWISS_DUTCH, DUTCH_OVRANDO15, BURSTEIN_OVRANDO15 },
    { "Dutch17", SWISS_DUTCH, DUTCH_OVRANDO17, BURSTEIN_OVRANDO15 },
    { "Dubov", SWISS_DUBOV, DUTCH_OVRANDO17, BURSTEIN_OVRANDO15 },
    { "Lim", SWISS_LIM, DUTCH_OVRANDO17, BURSTEIN_OVRANDO15 },
    { "Buchholz", SWISS_BUCHHOLZ, DUTCH_OVRANDO17, BURSTEIN_OVRANDO15 },
    { "Burstein15", SWISS_BURSTEIN, DUTCH_OVRANDO17, BURSTEIN_OVRANDO15 },
    { "Burstein17", SWISS_BURSTEIN, DUTCH_OVRANDO17, BURSTEIN_OVRANDO17 },
    { "OutsideEngine", SWISS_DUTCH, DUTCH_BBP, BURSTEIN_OVRANDO15 },
};

struct AnnouncedByesTest : PairingTest, ::testing::WithParamInterface<Engine>
{
    AnnouncedByesTest()
    {
        comp.filename = path("open.ovd");
    }
    bool pair(int rd)
    {
        PairingOptions options { PairingOptions::realRun };
        options.engineTrf = writeEngineTrf;
        return generateGames(grp(), rd, options);
    }
    void import(const std::vector<std::string>& extra = {})
    {
        const std::string fn = path("in.trf");
        std::ofstream out(fn, std::ios::binary);
        for (const char* l : kFile)
            out << l << "\r\n";
        for (const std::string& l : extra)
            out << l << "\r\n";
        out.close();
        comp.groups.clear();
        ASSERT_TRUE(comp.readCompTRF(fn, {}));
        comp.pairingsyst = SYSTEM_SWISS;
        comp.byechoice = BYE_WEAKEST;
        comp.selection.groupItem = comp.selection.groupRow = 0;
    }
    CompGroup& grp()
    {
        return *comp.groups.front();
    }
    // The round-3 entry of each player in the competition's TRF.
    std::map<int, std::string> written()
    {
        const std::string fn = path("out.trf");
        EXPECT_TRUE(writeCompetitionTrf(comp, fn)) << console.str();
        std::map<int, std::string> m;
        std::ifstream in(fn, std::ios::binary);
        for (std::string l; std::getline(in, l);)
            if (l.compare(0, 3, "001") == 0 && l.size() >= 119)
                m[std::stoi(l.substr(4, 4))] = l.substr(111, 8);
        return m;
    }
    // Start ranks (from 1) of the players in a game of round rd.
    std::set<int> paired(int rd)
    {
        std::set<int> s;
        for (const auto& x : grp().round(rd)->games) {
            s.insert(x->whitenr + 1);
            s.insert(x->blacknr + 1);
        }
        return s;
    }
};

TEST_P(AnnouncedByesTest, PlayersWhoAnnouncedAByeAreNotPaired)
{
    const Engine& e = GetParam();
    if (e.dutch == DUTCH_BBP) {
        const char* engine = std::getenv("OVRANDO_REFERENCE_ENGINE");
        if (!engine || !std::filesystem::exists(engine))
            GTEST_SKIP() << "OVRANDO_REFERENCE_ENGINE does not name the outside engine";
        settings.bbpPairings = engine;
    }
    import();
    comp.swsvariant = e.variant;
    comp.swissRtgAlg = e.dutch;
    comp.swissBurstAlg = e.burstein;
    ASSERT_EQ(grp().nrrounds(), 3);
    const std::map<int, std::string> before = written();

    // Pairing the round twice: the second run takes back only the first's games.
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(pair(2)) << e.name << " " << console.str();
        const std::set<int> p = paired(2);
        EXPECT_EQ(p, (std::set<int> { 1, 4, 6, 8, 9, 10 })) << e.name << " run " << run;
        EXPECT_EQ(grp().round(2)->nrgames(), 3);
        EXPECT_EQ(grp().round(2)->nrabsences(), 4) << e.name;
    }
    const std::map<int, std::string> after = written();
    for (const auto& [rank, entry] : kAnnounced) {
        EXPECT_EQ(before.at(rank), entry) << "player " << rank;
        EXPECT_EQ(after.at(rank), entry) << e.name << " player " << rank;
    }
    // The half-point and full-point byes keep their score.
    grp().calcranking(2, {}, comp.mainorder, -1);
    EXPECT_DOUBLE_EQ(grp().players[4]->score, 1.5);
    EXPECT_DOUBLE_EQ(grp().players[6]->score, 2.0);
}

INSTANTIATE_TEST_SUITE_P(Engines, AnnouncedByesTest, ::testing::ValuesIn(kEngines),
    [](const ::testing::TestParamInfo<Engine>& i) { return std::string(i.param.name); });

// A pairing-allocated bye given before the round was paired ("U" in a round
// without games) is one given by hand: the pairing keeps it and pairs the
// rest; in a round already paired it is the pairing's own bye.
TEST_F(AnnouncedByesTest, AByeGivenBeforeThePairingIsKept)
{
    import({ "001   11      Kilo Eleven                       1900                             1.0   11  0000 - U  "
             "0000 - Z  0000 - U" });
    comp.swsvariant = SWISS_DUTCH;
    comp.swissRtgAlg = DUTCH_OVRANDO17;
    const Plround& first = *grp().round(0);
    ASSERT_EQ(first.getPlayerStatus(10), ABS_PAIRING_BYE);
    ASSERT_EQ(grp().round(2)->getPlayerStatus(10), ABS_MANUAL_BYE);
    ASSERT_TRUE(pair(2)) << console.str();
    EXPECT_FALSE(paired(2).count(11));
    EXPECT_EQ(grp().round(2)->getPlayerStatus(10), ABS_MANUAL_BYE);
    EXPECT_EQ(written().at(11), "0000 - U");
}

} // namespace
