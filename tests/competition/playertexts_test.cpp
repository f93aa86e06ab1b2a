// The texts of players in standings, player lists and player cards, and the
// per-round texts of the "Results" and "Game list" columns, on a small
// tournament with every result and absence kind.

#include "foundation/columntables.h"
#include "foundation/defaulttexts.h"
#include "records/individual.h"
#include "tests/competition/standingsfixture.h"

#include <gtest/gtest.h>

namespace {

struct PlayerTextsTest : StandingsTest
{
    PlayerTextsTest()
    {
        addPlayers(4);
    }
};

std::vector<std::string> split(const std::string& s, char sep)
{
    std::vector<std::string> parts(1);
    for (char ch : s) {
        if (ch == sep)
            parts.emplace_back();
        else
            parts.back() += ch;
    }
    return parts;
}

TEST_F(PlayerTextsTest, RoundTextsOfEveryResultCode)
{
    // White's and black's one-character results and game-file entries.
    struct Case
    {
        int result;
        const char* white;
        const char* black;
    };
    const Case cases[] = {
        { 0, ".", "." },
        { 1, "1", "0" },
        { 2, "½", "½" },
        { 3, "0", "1" },
        { 4, "½", "½" },
        { 5, "½", "½" },
        { 6, "0", "0" },
        { 7, "½", "0" },
        { 8, "0", "½" },
        { 9, "+", "-" },
        { 10, "=", "=" },
        { 11, "-", "+" },
        { 12, "-", "-" },
        { 13, "=", "-" },
        { 14, "-", "=" },
        { 15, "*", "*" },
        { 16, "*", "*" },
        { 17, "*", "*" },
    };
    pl(0).rank = 2;
    pl(1).rank = 0;
    for (const Case& c : cases) {
        Plround& r = addRound();
        addGame(r, 0, 1, c.result);
        EXPECT_EQ(r.playerResultStr(pl(0)), std::string(" ") + c.white) << c.result;
        EXPECT_EQ(r.playerResultStr(pl(1)), std::string(" ") + c.black) << c.result;
        EXPECT_EQ(r.playerGameFileStr(pl(0), false), std::string("001w") + c.white) << c.result;
        EXPECT_EQ(r.playerGameFileStr(pl(1), false), std::string("003b") + c.black) << c.result;
        // Floats in the first round: no score before it.
        EXPECT_EQ(r.playerGameFileStr(pl(0), true), std::string("001w") + c.white + ".") << c.result;
        g.rounds.clear();
    }
}

TEST_F(PlayerTextsTest, RoundTextsOfEveryAbsenceReason)
{
    const char* gamefile[30] = { " amsg", "anmsg", "aclub", "aclod", "nomem", "  pab", "  pab", " abs0", " abs½",
        " abs1", "other", "other", "other", "other", "other", "other", " free", "  win", " draw", " loss", " draw",
        " draw", " reg1", "regdr", " reg0", "other", "other", "other", "other", "other" };
    const std::string signs = ".....bb..........1=0==+=-.....";
    for (int reason = 0; reason < 30; ++reason) {
        Plround& r = addRound();
        addAbs(r, 2, reason);
        EXPECT_EQ(r.playerResultStr(pl(2)), " " + signs.substr(size_t(reason), 1)) << reason;
        EXPECT_EQ(r.playerGameFileStr(pl(2), false), gamefile[reason]) << reason;
        EXPECT_EQ(r.playerGameFileStr(pl(2), true), std::string(gamefile[reason]) + ".") << reason;
        g.rounds.clear();
    }

    // A game and two absences in one round, each separated by a blank.
    Plround& r = addRound();
    pl(3).rank = 9;
    addGame(r, 3, 2, 3);
    addAbs(r, 2, 5);
    addAbs(r, 2, 9);
    EXPECT_EQ(r.playerGameFileStr(pl(2), false), "010b1   pab  abs1");
    EXPECT_EQ(r.playerResultStr(pl(2)), " 1b.");
}

TEST_F(PlayerTextsTest, GameFileFloatsCompareTheScoresBeforeTheRound)
{
    Plround& r1 = addRound();
    addGame(r1, 0, 1, RES_WHITE_WINS);
    addGame(r1, 2, 3, RES_DRAW);
    Plround& r2 = addRound();
    addGame(r2, 0, 2, RES_DRAW); // 1 against ½: A floats down, C up
    addGame(r2, 3, 1, RES_BLACK_WINS); // ½ against 0
    Plround& r3 = addRound();
    addGame(r3, 1, 2, RES_DRAW); // both 1 after two rounds

    g.calcranking(2, { 0, 1, 2, 3 }, 0, -1);
    // The float mark ends the entry: an arrow (three bytes) or a point.
    const auto entry = [&](int rd, int p) {
        const std::string s = g.rounds[size_t(rd)]->playerGameFileStr(pl(p), true);
        return s.back() == '.' ? std::string(".") : s.substr(s.size() - 3);
    };
    EXPECT_EQ(entry(0, 0), ".");
    EXPECT_EQ(entry(1, 0), "↓");
    EXPECT_EQ(entry(1, 2), "↑");
    EXPECT_EQ(entry(1, 3), "↓");
    EXPECT_EQ(entry(1, 1), "↑");
    EXPECT_EQ(entry(2, 1), ".");
}

TEST_F(PlayerTextsTest, RankingColumnsOfTheStandingsFields)
{
    Player& p = pl(0);
    p.firstName = "Jan";
    p.prefix = "van der";
    p.famName = "Berg";
    p.rank = 2;
    p.prevrank = 4;
    p.score = 2.5;
    p.accel = 1;
    p.minorfor = 3.5;
    p.barescore = 2;
    p.wins = 2;
    p.draws = 1;
    p.losses = 1;
    p.bhlz = 7.5;
    p.bhlzSum = 7.5;
    p.sb = 3;
    p.value = 12.34;
    p.extpoints = 1.5;
    p.sgbal = 2.5;
    p.pool = 1;
    p.pairingnr = 3;
    p.whiteGames = 2;
    p.whiteWins = 1;
    p.whiteDraws = 1;
    p.playerId = "  1234 ";
    comp.pointMultiplier = 2;
    comp.SBMultiplier = 0.5;

    struct Case
    {
        rcol::RankColumn col;
        const char* text;
    };
    const Case cases[] = {
        { rcol::Position, "3" }, // position, 1-based
        { rcol::Name, "Jan van der Berg" },
        { rcol::Score, "2.5" },
        { rcol::MinorFor, "3.5" },
        { rcol::Points, "5.0" }, // points 2.5, doubled, Buchholz format
        { rcol::BareScore, "2.0" },
        { rcol::Percentage, "62.5" }, // 2.5 of 4 games
        { rcol::WhitePercentage, "75.0" },
        { rcol::BlackPercentage, "" }, // no black games
        { rcol::AbsolutePosition, "3" }, // the absolute position equals the position
        { rcol::PreviousPosition, "5" },
        { rcol::AcceleratedScore, "3.5" }, // with the acceleration
        { rcol::DirEncPlus, "2.5" },
        { rcol::Buchholz, "15.0" }, // Buchholz doubled
        { rcol::SonnBerger, "3.00" }, // Sonneborn-Berger times both multipliers
        { rcol::BuchholzSum, "7.5" }, // Buchholz sum: no multiplier
        { rcol::Value, "12.3" },
        { rcol::Games, "4" },
        { rcol::WMinusL, "1" },
        { rcol::ExtPoints, "1.5" },
        { rcol::Tpr, "" }, // no TPR games
        { rcol::StartRating, "2400" },
        { rcol::KFactor, "20.0" },
        { rcol::Pool, "B" },
        { rcol::None, "" },
        { rcol::Id, "1234" }, // trimmed
        { rcol::PlayerNumber, "1" },
        { rcol::PairingNumber, "4" },
        { rcol::RankColumn(94), "" }, // beyond the columns
        { rcol::RankColumn(-1), "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(p.rankingColumn(c.col, 1), c.text) << int(c.col);
    EXPECT_EQ(p.rankingColumn(rcol::Position, 0), "2"); // ofs 0
    EXPECT_EQ(p.rankingColumn(rcol::Sortname, 1), p.sortName());

    // A percentage over no games is blank only where the competition
    // leaves zeros blank.
    Player& q = pl(1);
    EXPECT_EQ(q.rankingColumn(rcol::Percentage, 1), "");
    comp.hideZeroDivs = false;
    EXPECT_EQ(q.rankingColumn(rcol::Percentage, 1), "50.0"); // zeroGamesPerc
    EXPECT_EQ(q.rankingColumn(rcol::Tpr, 1), "0");
}

TEST_F(PlayerTextsTest, ResultsColumnsFollowTheRankingRangeAndPeriod)
{
    Plround& r1 = addRound();
    addGame(r1, 0, 1, RES_WHITE_WINS);
    Plround& r2 = addRound();
    r2.period = 1;
    addGame(r2, 1, 0, RES_DRAW);
    Plround& r3 = addRound();
    addAbs(r3, 0, 5);
    Plround& r4 = addRound();
    addGame(r4, 0, 1, RES_BLACK_WINS);
    comp.addPeriod();
    comp.addPeriod();

    pl(1).rank = 1;
    g.firstRankingRound = 0;
    g.lastRankingRound = 2;
    g.rankingPeriod = -1;
    // Multi-data columns keep their blanks.
    EXPECT_EQ(pl(0).rankingColumn(rcol::Results, 1), " 1~ ½~ b");
    EXPECT_EQ(pl(0).rankingColumn(rcol::GameList, 1), "002w1~002b½~  pab");
    // A round outside the period adds nothing, not even a separator; a
    // counted round without an entry keeps its place.
    g.rankingPeriod = 0;
    EXPECT_EQ(pl(0).rankingColumn(rcol::Results, 1), " 1~ b");
    EXPECT_EQ(pl(1).rankingColumn(rcol::GameList, 1), "001b0~");
    EXPECT_EQ(pl(0).totalResultStr(2, "~"), "");
}

TEST_F(PlayerTextsTest, CriteriaUpToTheDecidingOne)
{
    // Score, Buchholz, Sonneborn-Berger, wins.
    setOrder(0, { rankcrit::Score, rankcrit::Buchholz, rankcrit::SonnebornBerger, rankcrit::Losses });
    comp.mainorder = 0;
    Plround& r1 = addRound();
    addGame(r1, 0, 1, RES_WHITE_WINS);
    addGame(r1, 2, 3, RES_WHITE_WINS);
    Plround& r2 = addRound();
    addGame(r2, 0, 3, RES_DRAW);
    addGame(r2, 1, 2, RES_WHITE_WINS);
    g.calcranking(1, {}, 0, -1);

    // B and C share 1 point; B's Buchholz is higher.
    Player& b = pl(1);
    ASSERT_EQ(b.rankingColumn(rcol::Score, 1), pl(2).rankingColumn(rcol::Score, 1));
    ASSERT_NE(b.rankingColumn(rcol::Buchholz, 1), pl(2).rankingColumn(rcol::Buchholz, 1));
    std::vector<std::string> parts = split(b.rankingColumn(rcol::Criteria, 1), '~');
    EXPECT_EQ(parts,
        (std::vector<std::string> { b.rankingColumn(rcol::Score, 1), b.rankingColumn(rcol::Buchholz, 1), "", "" }));

    comp.fullCritList = true;
    parts = split(b.rankingColumn(rcol::Criteria, 1), '~');
    EXPECT_EQ(parts,
        (std::vector<std::string> { b.rankingColumn(rcol::Score, 1), b.rankingColumn(rcol::Buchholz, 1),
            b.rankingColumn(rcol::SonnBerger, 1), b.rankingColumn(rcol::Wins, 1) }));

    // No such order: nothing.
    EXPECT_EQ(b.totalCritStr(5, 1, "~"), "");
    EXPECT_EQ(b.totalCritStr(-1, 1, "~"), "");
}

TEST_F(PlayerTextsTest, PlayerListAndCardColumns)
{
    Player& p = pl(0);
    p.famName = "Berg";
    p.firstName = "Jan";
    p.playerId = "77";
    p.city = "Delft";
    p.pairingnr = 2;
    p.rank = 1;
    p.score = 3;
    p.accel = 0.5;
    p.colbalance = -1;
    p.recbalance = 2;
    p.defaultstatus = 3;
    p.corr = 0.5;

    const std::pair<plc::PlayerListColumn, std::string> list[] = {
        { plc::Number, "1" },
        { plc::Name, "Jan Berg" },
        { plc::Id, "77" },
        { plc::City, "Delft" },
        { plc::PairingNumber, "3" },
        { plc::StartRating, "2400" },
        { plc::InitRating, "2400" },
        { plc::KFactor, " 20.0" }, // width 5, one decimal
        { plc::Correction, "0.5" },
        { plc::Status, TXT_AVAIL[3] },
        { plc::PlayerListColumn(PLAYER_LIST_COLUMN_COUNT), "" },
    };
    for (const auto& [col, text] : list)
        EXPECT_EQ(p.playerColumn(col, 1), text) << col;

    const std::pair<plt::PlayerCardColumn, std::string> card[] = {
        { plt::Name, "Jan Berg" },
        { plt::Number, "1" },
        { plt::PairingNumber, "3" },
        { plt::PlayerId, "77" },
        { plt::Ranking, "2" },
        { plt::Score, "3.0" },
        { plt::AcceleratedScore, "3.5" },
        { plt::StartRating, "2400" },
        { plt::ActualRating, "0" }, // no rating calculated yet
        { plt::Tpr, "" },
        { plt::Balance, "-1" },
        { plt::Recent, "2" },
        { plt::PlayerCardColumn(PLAYER_CARD_COLUMN_COUNT), "" },
    };
    for (const auto& [col, text] : card)
        EXPECT_EQ(p.playerLayoutColumn(col, 1), text) << col;

    // A team member: his own figures and his team's initials.
    Individual& m = *p.individual(p.addIndividual());
    m.initrating = 2100;
    p.initials = "JB";
    EXPECT_EQ(m.playerLayoutColumn(plt::Team, 1), "JB");
    EXPECT_EQ(m.playerLayoutColumn(plt::StartRating, 1), "2100");
    EXPECT_EQ(m.playerLayoutColumn(plt::PairingNumber, 1), ""); // no pairing number of his own
    EXPECT_EQ(m.playerColumn(plc::Number, 1), "1");
    EXPECT_EQ(m.playerColumn(plc::Team, 1), ""); // no team column for a member
}

} // namespace
