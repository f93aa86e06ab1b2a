#pragma once

// A team competition whose first group holds two teams with named members, a
// round with their match and an absence of the first team: what the board
// dialogs edit.

#include "competition/competition.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/individual.h"
#include "records/player.h"
#include "records/plround.h"
#include "tests/competition/competitionfixture.h"

#include <initializer_list>
#include <string>
#include <vector>

struct BoardFixture : CompetitionTest
{
    Competition comp;
    CompGroup& g = *comp.groups.front();
    Game* match = nullptr;
    Absence* absence = nullptr;
    std::vector<int> refreshed; // the indices the owner's board list was refilled at

    BoardFixture()
    {
        comp.useminor = comp.useIndividuals = comp.useAbsMinor = comp.useAbsIndividuals = true;
        addTeam("Ajax", { "Carlsen", "Anand" });
        addTeam("Bishops", { "Topalov", "Kramnik", "Giri" });
        Plround& r = *g.rounds[size_t(g.addround(false))];
        match = r.games[size_t(r.addgame())].get();
        match->whitenr = 0;
        match->blacknr = 1;
        absence = r.absences[size_t(r.addabsence())].get();
        absence->playernr = 0;
        comp.markSaved();
    }
    void addTeam(const std::string& name, std::initializer_list<const char*> members)
    {
        Player& p = *g.players[size_t(g.addplayer(false))];
        p.firstName.clear();
        p.famName = name;
        for (const char* m : members) {
            Individual& ind = *p.individuals[size_t(p.addIndividual())];
            ind.firstName.clear();
            ind.famName = m;
        }
    }
    Board& addBoard(int white, int black, int result)
    {
        Board& bd = *match->boards[size_t(match->addBoard())];
        bd.whitenr = white;
        bd.blacknr = black;
        bd.reslt = result;
        return bd;
    }
    AbsBoard& addAbsBoard(int member, int code)
    {
        AbsBoard& bd = *absence->boards[size_t(absence->addBoard())];
        bd.playernr = member;
        bd.reason = code;
        return bd;
    }
    // The offered entries by their codes.
    static std::vector<int> codes(std::initializer_list<int> c)
    {
        return c;
    }
};
