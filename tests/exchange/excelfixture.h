#pragma once

// The Excel exchange's tests: small competitions (Swiss groups, an Amsterdam
// round, a team competition whose scores come from the boards) with game
// ids, the message dialog recording what it is shown, and openpyxl (Debian's
// Python) reading back what was written and writing what is read.

#include "competition/competition.h"
#include "foundation/dialogform.h"
#include "records/board.h"
#include "records/game.h"
#include "records/individual.h"
#include "records/options_event.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "tests/commandoutput.h"
#include "tests/competition/competitionfixture.h"
#include "tests/foundation/testsupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

struct RecordingMessages : TDialogForm
{
    std::vector<std::string> shown;
    int showModal(DialogRequest& request) override
    {
        shown.push_back(request.message);
        return request.results.empty() ? 1 : request.results[size_t(request.dflt)];
    }
};

struct ExcelTest : CompetitionTest
{
    RecordingMessages messages;
    Competition comp;

    ExcelTest()
    {
        app->installDialog(&messages);
        comp.name = "Club Open";
    }
    ~ExcelTest() override
    {
        app->installDialog(nullptr);
    }

    // A player or member of that family name and no first name.
    template <class R> static void named(R& r, const std::string& name)
    {
        r.famName = name;
        r.firstName.clear();
    }
    CompGroup& group(int i)
    {
        while (int(comp.groups.size()) <= i)
            comp.addgroup();
        return *comp.groups[size_t(i)];
    }
    // Group i named name with `players` players and `rounds` rounds named
    // "R1", "R2", ...; each round pairs the players in order, the first game
    // of each round won by white.
    CompGroup& swissGroup(int i, const std::string& name, int players, int rounds)
    {
        CompGroup& g = group(i);
        g.groupName = name;
        for (int p = 0; p < players; ++p)
            named(*g.players[size_t(g.addplayer(false))], name + "-P" + std::to_string(p + 1));
        g.rebuildPairingNr();
        for (int r = 0; r < rounds; ++r) {
            Plround& round = *g.rounds[size_t(g.addround(false))];
            round.name = "R" + std::to_string(r + 1);
            for (int p = 0; p + 1 < players; p += 2) {
                Game& game = *round.games[size_t(round.addgame())];
                game.whitenr = p;
                game.blacknr = p + 1;
                game.reslt = p == 0 ? RES_WHITE_WINS : RES_NONE;
            }
        }
        return g;
    }
    // One group of four teams of two members in one round of two matches,
    // the scores from the boards.
    CompGroup& teamGroup()
    {
        comp.useminor = comp.useIndividuals = comp.useBoardsMinor = true;
        CompGroup& g = group(0);
        g.groupName = "Teams";
        g.boards = 2;
        for (int t = 0; t < 4; ++t) {
            Player& team = *g.players[size_t(g.addplayer(false))];
            named(team, "Team" + std::to_string(t + 1));
            for (int m = 0; m < 2; ++m)
                named(*team.individuals[size_t(team.addIndividual())], team.famName + "-M" + std::to_string(m + 1));
        }
        g.rebuildPairingNr();
        Plround& round = *g.rounds[size_t(g.addround(false))];
        round.name = "R1";
        for (int t = 0; t < 4; t += 2) {
            Game& match = *round.games[size_t(round.addgame())];
            match.whitenr = t;
            match.blacknr = t + 1;
            for (int b = 0; b < 2; ++b) {
                Board& board = *match.boards[size_t(match.addBoard())];
                board.whitenr = board.blacknr = b;
            }
        }
        return g;
    }
    // An Amsterdam round of eight players in pools A, B and D (none in C):
    // one game each.
    CompGroup& amsterdamGroup()
    {
        comp.pairingsyst = SYSTEM_AMSTERDAM;
        CompGroup& g = group(0);
        g.groupName = "Pools";
        for (int p = 0; p < 8; ++p)
            named(*g.players[size_t(g.addplayer(false))], "P" + std::to_string(p + 1));
        g.rebuildPairingNr();
        Plround& round = *g.rounds[size_t(g.addround(false))];
        round.name = "R1";
        const int pools[] = { 0, 1, 3 };
        for (int i = 0; i < 3; ++i) {
            Game& game = *round.games[size_t(round.addgame())];
            game.whitenr = 2 * i;
            game.blacknr = 2 * i + 1;
            game.pool = pools[i];
            game.whiteidx = 0;
            game.blackidx = 1;
        }
        return g;
    }
    void select(int group, int round)
    {
        comp.selection.groupItem = group;
        comp.selection.roundItem = round;
    }

    // Runs a Python program with openpyxl; its standard output (the test
    // fails when it fails).
    std::string python(const std::string& program, const std::vector<std::string>& args = {})
    {
        const std::string script = path("excel.py");
        writeBytes(script, "import sys, json, openpyxl\n" + program);
        std::string cmd = "/usr/bin/python3 '" + script + "'";
        for (const std::string& a : args)
            cmd += " '" + a + "'";
        int status = 0;
        const std::string out = commandOutput(cmd + " 2>&1", &status);
        EXPECT_EQ(status, 0) << out;
        return out;
    }
};
