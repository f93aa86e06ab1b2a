#pragma once

// A test group with named players and rounds, for the tests of rounds.

#include "foundation/datetime.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/plround.h"
#include "tests/foundation/testapp.h"
#include "tests/records/groupfixture.h"

#include <string>
#include <vector>

// The test competition with as many external opponents and game types as a
// test sets.
struct RoundCompetition : TestCompetition
{
    int extOpponentCount = 0;
    int gameTypeCount = 0;
    int nrextopponents() const override
    {
        return extOpponentCount;
    }
    int nrGameTypes() const override
    {
        return gameTypeCount;
    }
};

struct RoundTest : AppTest
{
    TDialogForm& dialog = app->consoleDialog();
    RoundCompetition comp;
    TestGroup grp { comp };

    RoundTest()
    {
        pinClockForTests(encodeDate(2024, 5, 17) + encodeTime(10, 30, 0));
        comp.InputDateFormat = comp.saveDateFormat();
    }
    ~RoundTest() override
    {
        pinClockForTests(0);
    }

    // Players with these family names, in order.
    void addPlayers(const std::vector<std::string>& names)
    {
        for (const std::string& n : names) {
            Player& p = grp.addPlayer();
            p.firstName.clear();
            p.famName = n;
        }
    }
    // n players named "P1" .. "Pn".
    void addPlayers(int n)
    {
        for (int i = 0; i < n; ++i)
            addPlayers({ "P" + std::to_string(grp.nrplayers() + 1) });
    }
    Plround& addRound()
    {
        grp.rounds.push_back(makeOwned<Plround>(grp, grp.nrrounds()));
        return *grp.rounds.back();
    }
    static Game& addGame(Plround& r, int white, int black, int res = 0)
    {
        Game& g = *r.games[size_t(r.addgame())];
        g.whitenr = white;
        g.blacknr = black;
        g.reslt = res;
        return g;
    }
    static Absence& addAbs(Plround& r, int player, int reason)
    {
        Absence& a = *r.absences[size_t(r.addabsence())];
        a.playernr = player;
        a.reason = reason;
        return a;
    }
    // The games as (white, black) pairs, in order.
    static std::vector<std::pair<int, int>> sides(const Plround& r)
    {
        std::vector<std::pair<int, int>> v;
        for (const auto& g : r.games)
            v.emplace_back(g->whitenr, g->blacknr);
        return v;
    }
    // The absences as (player, reason) pairs, in order.
    static std::vector<std::pair<int, int>> absent(const Plround& r)
    {
        std::vector<std::pair<int, int>> v;
        for (const auto& a : r.absences)
            v.emplace_back(a->playernr, a->reason);
        return v;
    }
    // Every record's index equals its position.
    static void expectIndexed(const Plround& r)
    {
        for (int i = 0; i < r.nrgames(); ++i)
            EXPECT_EQ(r.games[size_t(i)]->index, i);
        for (int i = 0; i < r.nrabsences(); ++i)
            EXPECT_EQ(r.absences[size_t(i)]->index, i);
    }
};
