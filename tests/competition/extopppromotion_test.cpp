/*
 * Checks what happens to a competition's groups when ExtOpp::promoteToPlayer turns an external
 * opponent into a player. Where a member has met him, he joins the group, the external absences
 * against him become games, and rounds without him get a "No member" absence. A table then pins
 * the game result for each external result and colour. The last test covers Player::isNoMem, which
 * weighs the default status against the games and absences of a round. GroupRecords builds these
 * records directly in memory.
 */
#include "competition/competition.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "tests/competition/competitionfixture.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Groups of a real competition with rounds, external games and members.
struct GroupRecords : CompetitionTest
{
    Competition comp;

    // Adds groups until the index exists, so group(1) on an empty competition creates group 0 as
    // well.
    CompGroup& group(int g)
    {
        while (comp.nrgroups() <= g)
            comp.addgroup();
        return *comp.groups[size_t(g)];
    }
    // The first name is cleared so that the family name decides the order, and the sort runs after
    // the name is set; sorting earlier would rank the player under his old name.
    static Player& addPlayer(CompGroup& g, const std::string& name)
    {
        Player& p = *g.players[size_t(g.addplayer(true))];
        p.firstName.clear();
        p.famName = name;
        g.sortnames();
        return p;
    }
    static Plround& addRound(CompGroup& g)
    {
        // nrrounds() is read before the round is appended, so the new round gets its own index.
        g.rounds.push_back(makeOwned<Plround>(g, g.nrrounds()));
        return *g.rounds.back();
    }
    static Absence& addAbs(Plround& r, int player, int reason)
    {
        Absence& a = *r.absences[size_t(r.addabsence())];
        a.playernr = player;
        a.reason = reason;
        return a;
    }
    // An external game is stored as an absence of the member. The opponent is an index into
    // comp.extOpponents; result and colour are those of the member.
    static Absence& addExtern(Plround& r, int player, int opp, int extresult, int abscolor)
    {
        Absence& a = addAbs(r, player, ABS_EXTERN);
        a.extopponent = opp;
        a.extresult = extresult;
        a.abscolor = abscolor;
        return a;
    }
};

TEST_F(GroupRecords, APromotedOpponentPlaysHisExternalGamesAsAPlayer)
{
    comp.displayNameFormat = 0;
    ExtOpp& opp = *comp.extOpponents[size_t(comp.addExtOpponent())];
    opp.name = "Jan van Berg";
    opp.rating = 2150;
    comp.addExtOpponent(); // another opponent, whose games stay external

    CompGroup& g = group(0);
    addPlayer(g, "Zeta");
    addPlayer(g, "Alpha");
    Plround& r0 = addRound(g);
    Plround& r1 = addRound(g);
    Plround& r2 = addRound(g);
    // Opponent 0 is promoted, opponent 1 is not. Round 0 has a game against each, round 1 an
    // ordinary absence, and round 2 a game with the member playing black.
    addExtern(r0, 0, 0, ERS_WIN, MCOL_WHITE);
    addExtern(r0, 1, 1, ERS_LOSS, MCOL_WHITE); // the other opponent
    addAbs(r1, 0, 1);
    addExtern(r2, 1, 0, ERS_WIN, MCOL_BLACK);
    CompGroup& untouched = group(1);
    addPlayer(untouched, "Solo");
    Plround& u0 = addRound(untouched);
    addExtern(u0, 0, 1, ERS_DRAW, MCOL_WHITE);

    opp.promoteToPlayer(comp);

    // The new player goes to the end with index 2, so the numbers already used in games and
    // absences remain right.
    ASSERT_EQ(g.nrplayers(), 3);
    const Player& p = *g.players[2];
    EXPECT_EQ(p.firstName, "Jan");
    EXPECT_EQ(p.prefix, "van");
    EXPECT_EQ(p.famName, "Berg");
    EXPECT_EQ(p.initrating, 2150);
    EXPECT_EQ(g.namerank, (IntArray { 1, 2, 0 })); // Alpha, Berg, Zeta: sorted again
    EXPECT_EQ(g.ranking.size(), 3u);

    ASSERT_EQ(r0.nrgames(), 1);
    // The member had white and won, so he stays white, and his point becomes the white side's
    // minor score.
    EXPECT_EQ(r0.games[0]->whitenr, 0);
    EXPECT_EQ(r0.games[0]->blacknr, 2);
    EXPECT_EQ(r0.games[0]->reslt, RES_WHITE_WINS);
    EXPECT_EQ(r0.games[0]->whiteminor, 1);
    EXPECT_EQ(r0.games[0]->blackminor, 0);
    ASSERT_EQ(r0.nrabsences(), 1); // the other opponent's game stays
    EXPECT_EQ(r0.absences[0]->extopponent, 1);

    ASSERT_EQ(r2.nrgames(), 1);
    EXPECT_EQ(r2.games[0]->whitenr, 2); // the member kept black
    EXPECT_EQ(r2.games[0]->blacknr, 1);
    // A win by the member is a win for black here, because the colour was kept.
    EXPECT_EQ(r2.games[0]->reslt, RES_BLACK_WINS);
    EXPECT_EQ(r2.games[0]->blackminor, 1);
    EXPECT_EQ(r2.nrabsences(), 0);

    // Not met in round 1: "No member" there, and only there.
    ASSERT_EQ(r1.nrabsences(), 2);
    // The absence player 0 already had stays first; the new one is added behind it.
    EXPECT_EQ(r1.absences[1]->playernr, 2);
    EXPECT_EQ(r1.absences[1]->reason, ABS_NO_MEMBER);
    EXPECT_EQ(r1.countabs(2), 1);

    // This group met only the other opponent, so it gets neither a new player nor a new absence.
    EXPECT_EQ(untouched.nrplayers(), 1);
    EXPECT_EQ(u0.nrabsences(), 1);
    EXPECT_EQ(comp.nrextopponents(), 2); // the opponent stays in the list
}

TEST_F(GroupRecords, ThePromotedGameFollowsTheExternalResultAndColour)
{
    struct Case
    {
        int extresult;
        // The external result is seen from the member's side, so a win or a draw plus changes
        // sides with his colour, while a plain draw or an adjourned game reads the same either
        // way.
        int whiteMember, blackMember; // the game's result with the member white, black
    } cases[] = {
        { ERS_NONE, RES_NONE, RES_NONE }, { ERS_WIN, RES_WHITE_WINS, RES_BLACK_WINS }, { ERS_DRAW, RES_DRAW, RES_DRAW },
        { ERS_LOSS, RES_BLACK_WINS, RES_WHITE_WINS }, { ERS_DRAW_PLUS, RES_DRAW_PLUS_MINUS, RES_DRAW_MINUS_PLUS },
        { ERS_DRAW_MINUS, RES_DRAW_MINUS_PLUS, RES_DRAW_PLUS_MINUS }, { ERS_ABS_FOR_CLUB, RES_NONE, RES_NONE },
        { ERS_ADJOURNED, RES_ADJOURNED, RES_ADJOURNED }, { ERS_FINISHED, RES_FINISHED, RES_FINISHED },
        { 42, RES_BOTH_LOSE, RES_BOTH_LOSE }, // a damaged value
    };
    ExtOpp& opp = *comp.extOpponents[size_t(comp.addExtOpponent())];
    CompGroup& g = group(0);
    addPlayer(g, "A");
    // Each case takes two rounds, white first: case i uses rounds 2i and 2i + 1, which the check
    // below relies on. The rounds must all be there before the single promotion.
    for (const Case& c : cases) {
        Plround& r = addRound(g);
        addExtern(r, 0, 0, c.extresult, MCOL_IGNORE); // "ignore" plays white
        Plround& s = addRound(g);
        addExtern(s, 0, 0, c.extresult, MCOL_BLACK);
    }
    opp.promoteToPlayer(comp);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Game& w = *g.rounds[2 * i]->games[0];
        const Game& b = *g.rounds[2 * i + 1]->games[0];
        EXPECT_EQ(w.whitenr, 0);
        EXPECT_EQ(w.reslt, cases[i].whiteMember) << cases[i].extresult;
        EXPECT_EQ(b.blacknr, 0);
        EXPECT_EQ(b.reslt, cases[i].blackMember) << cases[i].extresult;
    }
    // He appears in twenty rounds but joins the group once.
    EXPECT_EQ(g.nrplayers(), 2);
}

TEST_F(GroupRecords, MembershipInARound)
{
    CompGroup& g = group(0);
    Player& p = addPlayer(g, "P");
    addPlayer(g, "Q");
    Plround& r = addRound(g);
    // The rows follow one rule: the player's last absence in the round decides; without one, a
    // game makes him a member; without either, the default status counts. In the fourth row the
    // absence therefore outweighs the game.
    struct Case
    {
        int status;
        bool game;
        int reasons[2]; // the player's absences in order, -1 none
        bool noMem;
    } cases[] = {
        { PDS_NO_MEMBER, false, { -1, -1 }, true },
        { 0, false, { -1, -1 }, false },
        { PDS_NO_MEMBER, true, { -1, -1 }, false },
        { 0, true, { ABS_NO_MEMBER, -1 }, true },
        { PDS_NO_MEMBER, false, { ABS_NOT_APPLICABLE, -1 }, true },
        { 0, false, { ABS_NO_MEMBER, ABS_NOT_APPLICABLE }, true },
        { 0, false, { ABS_NO_MEMBER, 1 }, false }, // the last absence decides
        { PDS_NO_MEMBER, false, { 1, -1 }, false },
    };
    for (const Case& c : cases) {
        // The same round serves each case, so games and absences of the previous one must go
        // first.
        while (r.nrgames() > 0)
            r.remgame(0);
        while (r.nrabsences() > 0)
            r.remabsence(0);
        p.defaultstatus = c.status;
        if (c.game) {
            Game& gm = *r.games[size_t(r.addgame())];
            gm.whitenr = 1;
            // The player has black here, so a check that looked at white alone would miss his
            // game.
            gm.blacknr = 0;
        }
        for (int reason : c.reasons)
            if (reason >= 0)
                addAbs(r, 0, reason);
        // Added last on purpose: if the players were not told apart, this would be the absence
        // that decides.
        addAbs(r, 1, ABS_NO_MEMBER); // someone else's absence counts not
        EXPECT_EQ(p.isNoMem(0), c.noMem) << c.status << " " << c.game << " " << c.reasons[0] << c.reasons[1];
    }
    p.defaultstatus = PDS_NO_MEMBER;
    EXPECT_TRUE(p.isNoMem(5)); // no such round: the default status
    EXPECT_TRUE(p.isNoMem(-1));
}

} // namespace
