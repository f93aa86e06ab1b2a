// The exchange of two players in the pairing without a screen: each takes
// the other's place in the games, and unless only unfinished games are
// asked for in the absences, of the range; the count said, the competition
// marked only when something changed, the pool places read again, FIDE
// mode's refusal, and the window's enabling and presets.

#include "dialogs/swappairingform.h"
#include "foundation/dialogform.h"
#include "records/options_event.h"
#include "tests/dialogs/gameformfixture.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace swappairingform_test {

using F = SwapPairingForm;
using Pairs = std::vector<std::pair<int, int>>;

constexpr int Zeta = 0, Alpha = 1, Mike = 2, Bravo = 3;
// Their entries in the lists (name order).
constexpr int entryAlpha = 0, entryBravo = 1, entryMike = 2, entryZeta = 3;

// Round 1: Alpha beat Zeta, Mike and Bravo drew, Alpha and Mike unplaced;
// round 2: Alpha against Mike unfinished; round 3: Zeta against Alpha
// unfinished, Mike with the bye and Bravo absent.
struct SwapPairingTest : ::testing::Test, GameFormFixture
{
    SwapPairingForm form;

    SwapPairingTest()
    {
        generate::addGame(round(0), Alpha, Zeta, RES_WHITE_WINS);
        generate::addGame(round(0), Mike, Bravo, RES_DRAW);
        generate::addGame(round(1), Alpha, Mike, RES_NONE);
        generate::addGame(round(2), Zeta, Alpha, RES_NONE);
        generate::addAbsence(round(2), Mike, ABS_PAIRING_BYE);
        generate::addAbsence(round(2), Bravo, ABS_NO_MEMBER);
        c.markSaved();
    }
    void show(int selected)
    {
        form.init(c, g, selected);
        form.onShow();
    }
    void choose(ControlName list, int entry)
    {
        form.controls[list].index = entry;
        form.changed(list);
    }
    // Exchanges the players of entries e1 and e2 in rounds from..to.
    void exchange(int e1, int e2, int from, int to, bool unfinishedOnly)
    {
        choose(F::Player1Select, e1);
        choose(F::Player2Select, e2);
        choose(F::Round1Select, from);
        choose(F::Round2Select, to);
        form.controls[F::UnfinishedOnly].checked = unfinishedOnly;
        form.changed(F::UnfinishedOnly);
        ASSERT_TRUE(form.controls.enabled(F::ExchangeBtn));
        form.clicked(F::ExchangeBtn);
    }
    Pairs games(int rd)
    {
        Pairs v;
        for (const auto& gm : round(rd).games)
            v.emplace_back(gm->whitenr, gm->blacknr);
        return v;
    }
    std::vector<int> absent(int rd)
    {
        std::vector<int> v;
        for (const auto& a : round(rd).absences)
            v.push_back(a->playernr);
        return v;
    }
};

struct ExchangeCase
{
    const char* name;
    int e1, e2, from, to;
    bool unfinishedOnly;
    std::vector<Pairs> games; // of rounds 1..3 afterwards
    std::vector<int> absentInRound3;
    int changes;
};

const ExchangeCase exchangeCases[] = {
    { "every game and absence", entryAlpha, entryMike, 0, 2, false,
        { { { Mike, Zeta }, { Alpha, Bravo } }, { { Mike, Alpha } }, { { Zeta, Mike } } }, { Alpha, Bravo }, 6 },
    { "unfinished games only", entryMike, entryAlpha, 0, 2, true,
        { { { Alpha, Zeta }, { Mike, Bravo } }, { { Mike, Alpha } }, { { Zeta, Mike } } }, { Mike, Bravo }, 3 },
    { "their game between them alone", entryAlpha, entryMike, 1, 1, false,
        { { { Alpha, Zeta }, { Mike, Bravo } }, { { Mike, Alpha } }, { { Zeta, Alpha } } }, { Mike, Bravo }, 2 },
    { "the bye and the absence of the last round", entryMike, entryBravo, 2, 2, false,
        { { { Alpha, Zeta }, { Mike, Bravo } }, { { Alpha, Mike } }, { { Zeta, Alpha } } }, { Bravo, Mike }, 2 },
    { "a finished round, unfinished games only", entryAlpha, entryMike, 0, 0, true,
        { { { Alpha, Zeta }, { Mike, Bravo } }, { { Alpha, Mike } }, { { Zeta, Alpha } } }, { Mike, Bravo }, 0 },
    { "players who are not in the range", entryZeta, entryBravo, 1, 1, false,
        { { { Alpha, Zeta }, { Mike, Bravo } }, { { Alpha, Mike } }, { { Zeta, Alpha } } }, { Mike, Bravo }, 0 },
};

void PrintTo(const ExchangeCase& c, std::ostream* os)
{
    *os << c.name;
}

struct ExchangeTest : SwapPairingTest, testing::WithParamInterface<ExchangeCase>
{
};

TEST_P(ExchangeTest, PlayersTakeEachOthersPlacesInTheRange)
{
    const ExchangeCase& k = GetParam();
    show(1);
    DialogForm->lastMessage.clear();
    exchange(k.e1, k.e2, k.from, k.to, k.unfinishedOnly);
    EXPECT_EQ((std::vector<Pairs> { games(0), games(1), games(2) }), k.games);
    EXPECT_EQ(absent(2), k.absentInRound3);
    EXPECT_EQ(DialogForm->lastMessage, std::to_string(k.changes) + " changes");
    EXPECT_EQ(c.changed(), k.changes > 0);
}

INSTANTIATE_TEST_SUITE_P(Ranges, ExchangeTest, testing::ValuesIn(exchangeCases));

// The players' Amsterdam pool places follow the games of a round that
// changed; a round without a change keeps them as they stand.
TEST_F(SwapPairingTest, PoolPlacesFollowTheRoundsThatChanged)
{
    Game& inPool = *round(1).games[0];
    inPool.pool = 1;
    inPool.whiteidx = 0;
    inPool.blackidx = 3;
    for (const auto& p : g.players)
        p->pool = p->poolIndex = 7;
    show(1);
    exchange(entryZeta, entryBravo, 1, 1, true);
    EXPECT_EQ(g.players[Alpha]->poolIndex, 7) << "nothing changed: the places stay";
    exchange(entryAlpha, entryMike, 1, 1, true);
    EXPECT_EQ(g.players[Mike]->pool, 1);
    EXPECT_EQ(g.players[Mike]->poolIndex, 0);
    EXPECT_EQ(g.players[Alpha]->pool, 1);
    EXPECT_EQ(g.players[Alpha]->poolIndex, 3);
    EXPECT_EQ(g.players[Zeta]->pool, -1) << "no game in the round";
}

// In FIDE mode a Swiss pairing may change only from the last round with
// free games on: a range reaching back before it changes nothing at all.
TEST_F(SwapPairingTest, FideModeRefusesARangeWithAnEarlierRound)
{
    c.fideMode = true;
    show(2);
    exchange(entryAlpha, entryMike, 1, 2, false);
    EXPECT_EQ(
        DialogForm->lastMessage, "In FIDE mode you can't change the pairing of a round\nprior to the last one paired");
    EXPECT_EQ(games(1), (Pairs { { Alpha, Mike } }));
    EXPECT_EQ(games(2), (Pairs { { Zeta, Alpha } }));
    EXPECT_FALSE(c.changed());
    exchange(entryAlpha, entryMike, 2, 2, false);
    EXPECT_EQ(DialogForm->lastMessage, "2 changes");
    EXPECT_EQ(games(2), (Pairs { { Zeta, Mike } }));
}

TEST_F(SwapPairingTest, ListsStartOnTheFirstPlayerAndTheSelectedRound)
{
    show(1);
    const std::vector<std::string> names = { "Alpha", "Bravo", "Mike", "Zeta" };
    EXPECT_EQ(form.controls.at(F::Player1Select).items, names);
    EXPECT_EQ(form.controls.at(F::Player2Select).items, names);
    EXPECT_EQ(form.controls.index(F::Player1Select), 0);
    EXPECT_EQ(form.controls.index(F::Player2Select), 0);
    EXPECT_EQ(form.controls.at(F::Round1Select).items, (std::vector<std::string> { "Round 1", "Round 2", "Round 3" }));
    EXPECT_EQ(form.controls.index(F::Round1Select), 1);
    EXPECT_EQ(form.controls.index(F::Round2Select), 1);
    EXPECT_FALSE(form.controls.enabled(F::ExchangeBtn)) << "the same player twice";
}

TEST_F(SwapPairingTest, ExchangeNeedsTwoPlayersAForwardRangeAndNoRoundRobin)
{
    struct Case
    {
        int e1, e2, from, to;
        PairingSystem system;
        bool enabled;
    };
    const Case cases[] = {
        { entryAlpha, entryMike, 1, 1, SYSTEM_SWISS, true },
        { entryAlpha, entryMike, 0, 2, SYSTEM_KEIZER, true },
        { entryAlpha, entryMike, 2, 1, SYSTEM_SWISS, false },
        { entryBravo, entryBravo, 0, 2, SYSTEM_SWISS, false },
        { entryAlpha, entryMike, 0, 2, SYSTEM_ROBIN, false },
    };
    show(1);
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.e1 << k.e2 << k.from << k.to << int(k.system));
        c.pairingsyst = k.system;
        choose(F::Player1Select, k.e1);
        choose(F::Player2Select, k.e2);
        choose(F::Round1Select, k.from);
        choose(F::Round2Select, k.to);
        EXPECT_EQ(form.controls.enabled(F::ExchangeBtn), k.enabled);
    }
}

TEST_F(SwapPairingTest, RoundRobinPresetsTheWholeGroupButNeverExchanges)
{
    c.pairingsyst = SYSTEM_ROBIN;
    show(1);
    EXPECT_EQ(form.controls.index(F::Round1Select), 0);
    EXPECT_EQ(form.controls.index(F::Round2Select), 2);
    choose(F::Player2Select, entryMike);
    EXPECT_FALSE(form.controls.enabled(F::ExchangeBtn));
    form.clicked(F::ExchangeBtn);
    EXPECT_EQ(games(1), (Pairs { { Alpha, Mike } }));
    EXPECT_FALSE(c.changed());
}

TEST_F(SwapPairingTest, UnfinishedOnlyIsTickedOnceAndThenKeepsTheChoice)
{
    show(1);
    EXPECT_TRUE(form.controls.checked(F::UnfinishedOnly));
    form.controls[F::UnfinishedOnly].checked = false;
    form.clicked(F::CloseBtn);
    EXPECT_EQ(form.modalResult, ModalResult::Ok);
    show(2);
    EXPECT_FALSE(form.controls.checked(F::UnfinishedOnly));
    EXPECT_TRUE(SwapPairingForm().controls.checked(F::UnfinishedOnly));
}

} // namespace swappairingform_test
