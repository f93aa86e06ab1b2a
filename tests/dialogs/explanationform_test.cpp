// The pairing explanation without a screen, over small groups with
// histories: every level at which a pair is refused with its reason, every
// rule that gives an allowed pair its colours, the two players in the lists
// (name order, not index order), the games the two played, and the group's
// standings as they were once the window closes.

#include "competition/groupstandings.h"
#include "competition/masterdata.h"
#include "dialogs/explanationform.h"
#include "pairing/pairreasons.h"
#include "tests/pairing/pairingfixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace explanationform_test {

using F = ExplanationForm;
using Strings = std::vector<std::string>;

// One game of a history: white, black and the result.
struct G
{
    int w, b, res = RES_DRAW;
};
using Rounds = std::vector<std::vector<G>>;

constexpr int A = 0, B = 1, C = 2, D = 3, E = 4, F_ = 5, G_ = 6, H = 7;
constexpr uint32_t black = 0x000000, red = 0xE82020;

// Eight players A..H, rated 2400 down by 50, whose family names put them in
// the reverse of their index order ("A Zulu" last, "H Sierra" first); the
// pair explained is A and B unless a case says otherwise.
struct ExplanationTest : PairingTest
{
    ExplanationForm form;
    int pairingRound = -1; // the round shown

    ExplanationTest()
    {
        players(8);
        const char* names[] = { "Zulu", "Yankee", "Xray", "Whiskey", "Victor", "Uniform", "Tango", "Sierra" };
        for (int i = 0; i < 8; ++i)
            g.players[size_t(i)]->famName = names[i];
        g.sortnames();
        g.tgtrounds = 20; // far from the last round: nobody may break colour limits
    }
    // The history played, setup run, then the form shown on the next round.
    void show(const Rounds& history, const std::function<void(ExplanationTest&)>& setup = {}, int p1 = A, int p2 = B)
    {
        for (const auto& games : history) {
            Plround& r = round();
            for (const G& x : games)
                game(r, x.w, x.b, x.res);
        }
        pairingRound = round().index;
        if (setup)
            setup(*this);
        form.init(comp, g, pairingRound, p1, p2);
        form.onShow();
    }
    std::string text() const
    {
        return form.controls.text(F::Explanation);
    }
    // Entry e of a player list chosen by the user.
    void choose(ControlName list, int entry)
    {
        form.controls[list].index = entry;
        form.changed(list);
    }
};

// Replays allowed in the next round.
void replays(ExplanationTest& t)
{
    t.comp.maxsamepairing = 2;
    t.comp.maxSamePairingPerPeriod = 2;
    t.comp.roundsBetwSamePairing = 0;
}

struct RefusalCase
{
    const char* name;
    Rounds history;
    std::function<void(ExplanationTest&)> setup;
    const char* reason; // the line after "A Zulu and B Yankee cannot be paired"
    // The same asked the other way round: the sides of a rule swap, so the
    // same player is named (null: the same text).
    const char* reversed = nullptr;
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

const RefusalCase refusalCases[] = {
    { "met as often as allowed", { { { A, B } } }, {}, "They already played 1 time(s) which is the maximum allowed" },
    { "met as often as allowed in the period", { { { A, B } } },
        [](ExplanationTest& t) {
            replays(t);
            t.comp.maxSamePairingPerPeriod = 1;
        },
        "They already played 1 time(s) in the current period\nwhich is the maximum allowed" },
    { "met in the previous round", { { { A, B } } },
        [](ExplanationTest& t) {
            replays(t);
            t.comp.roundsBetwSamePairing = 1;
        },
        "There are insufficient rounds between their last play" },
    { "A played no game since", { { { A, B } } },
        [](ExplanationTest& t) {
            replays(t);
            t.comp.playsBetwSamePairing = 1;
        },
        "A Zulu has played insufficient games since their last play",
        "B Yankee has played insufficient games since their last play" },
    { "B sat out since", { { { A, B } }, { { C, A } } },
        [](ExplanationTest& t) {
            replays(t);
            t.comp.playsBetwSamePairing = 1;
        },
        "B Yankee has played insufficient games since their last play" },
    // Alternation gives A white after three whites since the black against B.
    { "the replay's colour breaks A's balance",
        { { { B, A } }, { { A, C }, { D, B } }, { { A, D }, { B, E } }, { { A, E }, { F_, B } } },
        [](ExplanationTest& t) {
            replays(t);
            t.comp.maxsamecolor = 5;
        },
        "Due to mutual history A Zulu must play white, \nbut due to color balance A Zulu must play black" },
    { "both due black by their balance", { { { A, C }, { B, D } }, { { A, E }, { B, F_ } } },
        [](ExplanationTest& t) { t.comp.maxsamecolor = 5; }, "Based on color balance, both players need black" },
    // ... and here after B's two blacks.
    { "the replay's colour breaks B's run", { { { B, A } }, { { A, C }, { D, B } }, { { E, A }, { F_, B } } },
        [](ExplanationTest& t) {
            replays(t);
            t.comp.maxcoldif = 5;
        },
        "Due to mutual history A Zulu must play white, \nbut B Yankee played the last 2 games with black" },
    { "both due white by their runs", { { { C, A }, { D, B } }, { { E, A }, { F_, B } } },
        [](ExplanationTest& t) { t.comp.maxcoldif = 5; },
        "Both players require white based on color balance\nand recently played games" },
    { "a prohibited pair", {},
        [](ExplanationTest& t) {
            auto& pp = *t.g.playerProhibiteds[size_t(t.g.addPlayerProhibited())];
            pp.player1 = B;
            pp.player2 = A;
        },
        "This pairing is prohibited" },
    { "they meet in a later round", {},
        [](ExplanationTest& t) {
            t.comp.forbidFuturePairings = true;
            t.game(t.round(), B, A, RES_NONE);
        },
        "This pairing is set for a future round" },
    { "team mates", {},
        [](ExplanationTest& t) {
            t.comp.allowTeamMatesPairing = false;
            const int team = t.comp.addTeam();
            t.comp.teams[size_t(team)]->name = "Rooks";
            t.g.players[A]->team = t.g.players[B]->team = team;
        },
        "Both are member of team 'Rooks' and team mates may not be paired" },
    // A is first and E fifth by start rating.
    { "too far apart in the rating order", {},
        [](ExplanationTest& t) {
            t.comp.maxPosDifType = 9;
            t.comp.maxPosDif = 3;
        },
        "The position difference on the ranking list is 4\nbut only 3 is allowed" },
};

struct RefusalTest : ExplanationTest, testing::WithParamInterface<RefusalCase>
{
};

TEST_P(RefusalTest, RefusedPairSaysWhyInRed)
{
    const RefusalCase& c = GetParam();
    const bool distant = std::string(c.name) == "too far apart in the rating order";
    const int other = distant ? E : B;
    show(c.history, c.setup, A, other);
    const std::string name = distant ? "E Victor" : "B Yankee";
    EXPECT_EQ(text(), "A Zulu and " + name + " cannot be paired\n" + c.reason);
    EXPECT_EQ(form.explanationColor(), red);
    form.init(comp, g, pairingRound, other, A);
    form.onShow();
    EXPECT_EQ(text(), name + " and A Zulu cannot be paired\n" + (c.reversed ? c.reversed : c.reason));
}

INSTANTIATE_TEST_SUITE_P(Levels, RefusalTest, testing::ValuesIn(refusalCases));

struct ColourCase
{
    const char* name;
    Rounds history;
    std::function<void(ExplanationTest&)> setup;
    const char* colour; // the lines after "A Zulu and B Yankee can be paired"
};

void PrintTo(const ColourCase& c, std::ostream* os)
{
    *os << c.name;
}

void tieToSettings(ExplanationTest& t, int colour)
{
    t.comp.preferredPlayer = 0;
    t.comp.acolselect = 1;
    t.comp.acolprefcol = colour;
}

void dubov(ExplanationTest& t)
{
    t.comp.swsvariant = SWISS_DUBOV;
}

const ColourCase colourCases[] = {
    { "all equal, alternating colours", {}, [](ExplanationTest& t) { tieToSettings(t, 0); },
        "The color preference cannot be determined at this time\n" },
    { "replay alternates", { { { A, B } } }, replays,
        "B Yankee must play white\nThe colors in mutual games must alternate" },
    { "replay balances", { { { A, B } } },
        [](ExplanationTest& t) {
            replays(t);
            t.comp.mutualpref = 1;
        },
        "B Yankee must play white\nThe colors in mutual games must balance around zero" },
    { "A at the colour difference", { { { A, C }, { B, D } }, { { A, E }, { F_, B } } }, {},
        "B Yankee must play white\nColor balance rules must be obeyed" },
    { "A at the run", { { { C, A }, { B, D } }, { { A, E }, { F_, B } }, { { A, G_ }, { B, H } } }, {},
        "B Yankee must play white\nRecent color rules must be obeyed" },
    { "A had white in his only game", { { { A, C }, { B, D } }, { { E, B } } },
        [](ExplanationTest& t) { t.comp.useColorPerc = true; },
        "B Yankee must play white\nThis is the player with the lowest white percentage" },
    { "A had black", { { { C, A }, { B, D } } }, {},
        "A Zulu must play white\nThis is the player with the lowest color balance" },
    { "A had black last", { { { A, C }, { D, B } }, { { E, A }, { B, F_ } } }, {},
        "A Zulu must play white\nThis is the player with the fewest recent games played with white,\nor most with "
        "black" },
    // White, black, black, white against black, white, black, white.
    { "A had black where their colours last differed",
        { { { A, C }, { G_, B } }, { { D, A }, { B, H } }, { { E, A }, { C, B } }, { { A, F_ }, { B, D } } }, {},
        "A Zulu must play white\nThis is the player with more black games in recent history" },
    { "equal balances, A scored more", { { { C, A, RES_BLACK_WINS }, { D, B } } }, {},
        "A Zulu must play white\nThis is the preference of the highest ranked player" },
    { "all equal, the lower number gets white", {}, [](ExplanationTest& t) { tieToSettings(t, 1); },
        "A Zulu must play white\nThis follows from the settings" },
    { "Dubov: A met the stronger opponent", { { { A, C }, { B, D } } }, dubov,
        "A Zulu must play white\nThis is due to the average opponent rating" },
    { "Dubov: equal opponents", { { { A, C }, { B, D } } },
        [](ExplanationTest& t) {
            dubov(t);
            t.g.players[D]->initrating = t.g.players[C]->initrating;
        },
        "B Yankee must play white\nThis is due to the rating" },
    { "only A may break the limits",
        { { { A, C, RES_WHITE_WINS }, { B, D, RES_BLACK_WINS } },
            { { A, E, RES_WHITE_WINS }, { B, F_, RES_BLACK_WINS } } },
        [](ExplanationTest& t) {
            t.comp.maxsamecolor = 5;
            t.comp.blameColBreaker = true;
            t.g.tgtrounds = 3;
        },
        "A Zulu must play white\nColor break rules apply to one player only" },
    { "by strength, wishes agree", { { { A, C }, { B, D } }, { { A, E }, { F_, B } } },
        [](ExplanationTest& t) { t.comp.pickOnStrength = true; },
        "B Yankee must play white\nBoth players prefer this" },
    { "by strength, A wishes black more", { { { A, C }, { B, D } }, { { A, E } } },
        [](ExplanationTest& t) { t.comp.pickOnStrength = true; },
        "B Yankee must play white\nThe stronger color preference of A Zulu is honored" },
    { "by strength, B wishes black more", { { { A, C }, { B, D } }, { { B, E } } },
        [](ExplanationTest& t) { t.comp.pickOnStrength = true; },
        "A Zulu must play white\nThe stronger color preference of B Yankee is honored" },
    { "Burstein: A beat the better opponent",
        { { { A, C, RES_WHITE_WINS }, { B, D, RES_WHITE_WINS } },
            { { C, E, RES_WHITE_WINS }, { D, F_, RES_BLACK_WINS } } },
        [](ExplanationTest& t) { t.comp.swsvariant = SWISS_BURSTEIN; },
        "B Yankee must play white\nThis is the preference of the higher SB/Buchholz" },
};

struct ColourTest : ExplanationTest, testing::WithParamInterface<ColourCase>
{
};

TEST_P(ColourTest, AllowedPairSaysWhoGetsWhiteAndWhyInBlack)
{
    const ColourCase& c = GetParam();
    show(c.history, c.setup);
    EXPECT_EQ(text(), std::string("A Zulu and B Yankee can be paired\n") + c.colour);
    EXPECT_EQ(form.explanationColor(), black);
}

INSTANTIATE_TEST_SUITE_P(Rules, ColourTest, testing::ValuesIn(colourCases));

TEST_F(ExplanationTest, UnknownReasonsHaveTextsOfTheirOwn)
{
    show({});
    EXPECT_EQ(form.refusalReason(A, B, 9, 0), "No explanation available");
    EXPECT_EQ(form.colourReason(A, B, 99), "The reason for this choice is unknown");
    // A language file's text is the one used.
    form.prohibited = "Verboten";
    EXPECT_EQ(form.refusalReason(A, B, 5, RR_PROHIBITED), "Verboten");
}

// The lists hold the players in name order after "-- Select player --";
// an entry names the player at that place of the name order, so the names
// explained are those chosen whatever their index.
TEST_F(ExplanationTest, PlayersAreChosenInNameOrder)
{
    show({}, {}, -1, -1);
    const Strings entries = { "-- Select player --", "Sierra H", "Tango G", "Uniform F", "Victor E", "Whiskey D",
        "Xray C", "Yankee B", "Zulu A" };
    EXPECT_EQ(form.controls.at(F::Player1Select).items, entries);
    EXPECT_EQ(form.controls.at(F::Player2Select).items, entries);
    EXPECT_EQ(form.controls.index(F::Player1Select), 0);
    EXPECT_EQ(form.controls.index(F::Player2Select), 0);
    EXPECT_EQ(text(), "Select two players");
    EXPECT_EQ(form.explanationColor(), black);

    choose(F::Player1Select, 2);
    EXPECT_EQ(text(), "Select two players") << "one player is not a pair";
    choose(F::Player2Select, 2);
    EXPECT_EQ(text(), "A player cannot play against oneself");
    EXPECT_EQ(form.explanationColor(), red);
    choose(F::Player2Select, 7);
    EXPECT_EQ(text().substr(0, text().find('\n')), "G Tango and B Yankee can be paired");
    EXPECT_EQ(form.explanationColor(), black);
    choose(F::Player1Select, 0);
    EXPECT_EQ(text(), "Select two players");
    EXPECT_EQ(form.explanationColor(), black);

    // Players handed in are chosen at their places.
    form.init(comp, g, 0, C, F_);
    form.onShow();
    EXPECT_EQ(form.controls.index(F::Player1Select), 6);
    EXPECT_EQ(form.controls.index(F::Player2Select), 3);
}

// The games of the two are listed in every round, whichever round is
// explained, each way round; the explanation follows the round.
TEST_F(ExplanationTest, GamesOfThePairAreListedWhateverTheRound)
{
    replays(*this);
    comp.maxsamepairing = comp.maxSamePairingPerPeriod = 3;
    comp.roundsBetwSamePairing = 1;
    show({ { { A, B, RES_WHITE_WINS }, { C, D } }, { { C, A }, { D, B } }, { { B, A, RES_NONE } } },
        [](ExplanationTest& t) { t.round(0).name = "Opening"; });
    const std::vector<Strings> played
        = { { "1", "A Zulu", "B Yankee", "1-0" }, { "3", "B Yankee", "A Zulu", "....." } };
    EXPECT_EQ(form.controls.at(F::PlayedGames).rows, played);
    EXPECT_EQ(form.controls.at(F::RoundSelect).items, (Strings { "Opening", "Round 2", "Round 3", "Round 4" }));
    EXPECT_EQ(form.controls.index(F::RoundSelect), 3);
    EXPECT_EQ(text(), "A Zulu and B Yankee cannot be paired\nThere are insufficient rounds between their last play");

    form.controls[F::RoundSelect].index = 2;
    form.changed(F::RoundSelect);
    ASSERT_NE(form.session(), nullptr);
    EXPECT_EQ(form.session()->pairinground(), 2);
    EXPECT_EQ(text(),
        "A Zulu and B Yankee can be paired\nB Yankee must play white\nThe colors in mutual games must "
        "alternate");
    EXPECT_EQ(form.controls.at(F::PlayedGames).rows, played);
    EXPECT_EQ(form.controls.index(F::Player1Select), 8) << "the players stay chosen";
    EXPECT_EQ(form.controls.index(F::Player2Select), 7);

    choose(F::Player2Select, 6);
    EXPECT_EQ(form.controls.at(F::PlayedGames).rows,
        (std::vector<Strings> { { "2", "C Xray", "A Zulu", "\xc2\xbd-\xc2\xbd" } }));
    choose(F::Player2Select, 0);
    EXPECT_TRUE(form.controls.at(F::PlayedGames).rows.empty());
}

// What the standings hold: the players' fields and the group's orders.
struct Standings
{
    std::vector<std::vector<double>> players;
    std::vector<IntArray> orders;
    bool operator==(const Standings&) const = default;
};

Standings standingsOf(const CompGroup& g)
{
    Standings s;
    for (const auto& p : g.players)
        s.players.push_back({ p->score, p->primaryScore, p->accel, double(p->rank), double(p->pairingrank),
            double(p->posdifrank), double(p->recbalance) });
    s.orders = { g.ranking, g.pairingrank, g.posdifrank };
    return s;
}

// The window ranks the group for the round it explains; closing it puts the
// standings back as the group had them, and the session lets go of it.
TEST_F(ExplanationTest, StandingsAreAsFoundAfterClosing)
{
    show({ { { A, B, RES_BLACK_WINS }, { C, D, RES_BLACK_WINS }, { E, F_ }, { G_, H } },
        { { B, C, RES_BLACK_WINS }, { D, A, RES_WHITE_WINS }, { F_, G_ }, { H, E } } });
    form.closeForm();
    g.calcranking(1, {}, comp.mainorder, -1);
    const Standings before = standingsOf(g);
    for (const int rd : { 0, 2 }) {
        form.init(comp, g, rd, A, D);
        form.onShow();
        EXPECT_EQ(g.ptref, form.session());
        if (rd == 0) {
            EXPECT_NE(standingsOf(g), before) << "the first round is paired on no standings";
        }
        form.changeRound(1);
        form.clicked(F::CloseBtn);
        EXPECT_EQ(form.modalResult, ModalResult::Ok);
        EXPECT_EQ(form.session(), nullptr);
        EXPECT_EQ(g.ptref, nullptr);
        EXPECT_EQ(standingsOf(g), before) << rd;
    }
}

} // namespace explanationform_test
