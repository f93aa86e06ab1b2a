/*
 * Checks the expected score of an external game for each purpose code passed to playerExpectancy,
 * and the cases that fall back to one half. The fixture gives the player three different ratings
 * and the group an average, so the difference from the opponent's 2000 shows which value was used.
 * Both tests start from a valid external win and change it in place.
 */
#include "records/absence.h"
#include "records/resultcodes.h"
#include "tests/records/duelfixture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// The Elo expectancy for a rating lead d: 0 gives 0.5, 200 gives about 0.76, and standard(-d) is 1
// - standard(d).
double standard(double d)
{
    return 1 / (1 + std::pow(10.0, -d / 400));
}

// External opponent 0 rated 2000, 1 unrated.
class RatedExtCompetition : public DuelCompetition
{
public:
    int nrextopponents() const override
    {
        return 2;
    }
    double extOpponentRating(int idx) const override
    {
        return idx == 0 ? 2000 : 0;
    }
};

struct AbsenceExpectancy : AppTest
{
    RatedExtCompetition comp;
    TestGroup grp { comp, 0 };
    Plround& round;
    Absence* abs = nullptr;

    AbsenceExpectancy()
        : round(*grp.rounds.emplace_back(makeOwned<Plround>(grp, 0)))
    {
        Player& p = grp.addPlayer();
        p.initrating = 2200;
        p.lastIterTpr = 2300;
        p.prvaopp = 2100;
        grp.avgrat = 1900;
        abs = round.absences[size_t(round.addabsence())].get();
        abs->playernr = 0;
        abs->reason = ABS_EXTERN;
        abs->extopponent = 0;
        abs->extresult = ERS_WIN;
    }
};

TEST_F(AbsenceExpectancy, AnExternalGameByPurpose)
{
    comp.simWhiteAdv = 15;
    comp.rtgWhiteAdv = 10;
    comp.tprWePars = 0;
    struct Case
    {
        // The advantage enters twice, once for each side: purpose 1 with White is 2200 - 2000 + 2
        // * 15 = 230 and with Black 170. Purpose 2 is 2300 - 2000 + 2 * 10 = 320. Codes outside 1
        // to 6 give one half.
        int xptp;
        int color;
        double e;
    } cases[] = {
        { 1, 0, standard(200) }, // the colour is ignored
        { 1, 1, standard(230) }, // white: simWhiteAdv for the player
        { 1, 2, standard(170) }, // black: against him
        { 2, 2, standard(320) }, // own TPR, rtgWhiteAdv whatever the colour
        { 3, 2, standard(220) },
        { 5, 0, standard(220) },
        { 6, 1, standard(220) },
        { 4, 1, standard(100) }, // the opponent against the group's average
        { 0, 0, 0.5 },
        { 7, 0, 0.5 },
    };
    for (const Case& c : cases) {
        abs->abscolor = c.color;
        EXPECT_NEAR(abs->playerExpectancy(c.xptp), c.e, 1e-12) << c.xptp << " " << c.color;
    }
    comp.aorCalc = 3;
    EXPECT_NEAR(abs->playerExpectancy(4), standard(-100), 1e-12); // against the player's prvaopp
    EXPECT_NEAR(abs->playerWWe(6), 1 - standard(220), 1e-12);
}

TEST_F(AbsenceExpectancy, HalfUnlessARatedExternalGame)
{
    EXPECT_TRUE(abs->isRatingAbsence());
    EXPECT_TRUE(abs->isTPRAbsence());
    // The undamaged absence must differ from one half, or the checks below would prove nothing.
    EXPECT_NE(abs->playerExpectancy(6), 0.5);
    struct Case
    {
        const char* what;
        void (*damage)(Absence&, Player&);
    } cases[] = {
        { "not rated", [](Absence& a, Player&) { a.ratedAbsence = false; } },
        { "no external game", [](Absence& a, Player&) { a.reason = ABS_WIN_BYE; } },
        { "no opponent", [](Absence& a, Player&) { a.extopponent = -1; } },
        { "an unrated opponent", [](Absence& a, Player&) { a.extopponent = 1; } },
        { "an opponent beyond the list", [](Absence& a, Player&) { a.extopponent = 9; } },
        { "no played result", [](Absence& a, Player&) { a.extresult = ERS_ABS_FOR_CLUB; } },
        { "an unrated player", [](Absence&, Player& p) { p.initrating = 0; } },
    };
    for (const Case& c : cases) {
        Player& p = *grp.players[0];
        c.damage(*abs, p);
        for (int xptp = 1; xptp <= 6; ++xptp)
            EXPECT_EQ(abs->playerExpectancy(xptp), 0.5) << c.what << " " << xptp;
        // Every field a damage function may have changed is put back, so the next case has one
        // cause only.
        abs->ratedAbsence = true;
        abs->reason = ABS_EXTERN;
        abs->extopponent = 0;
        abs->extresult = ERS_WIN;
        p.initrating = 2200;
    }
}

} // namespace
