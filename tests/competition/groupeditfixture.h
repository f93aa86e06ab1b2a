#pragma once

// A competition whose first group the group-editing tests fill: players
// named by their family name, rounds, games, absences, byes and prohibited
// pairs, and the answers to the questions the group asks.

#include "competition/competition.h"
#include "competition/generateabsenceform.h"
#include "foundation/infoform.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "tests/competition/competitionfixture.h"

#include <string>
#include <utility>
#include <vector>

struct GroupEditTest : CompetitionTest
{
    Competition comp;
    CompGroup& g = *comp.groups.front();
    TDialogForm& dialog = app->consoleDialog();

    ~GroupEditTest() override
    {
        // The information window and the absence dialog are process-wide:
        // an answer a test left unused must not reach the next test.
        InfoForm->setNextAnswer(Answer::Cancel);
        InfoForm->display(false);
        GenerateAbsenceForm->setNextAnswer(AbsenceAnswer::No, 0);
        GenerateAbsenceForm->runAddPlayer(0);
    }

    Player& addPlayer(const std::string& name)
    {
        Player& p = *g.players[size_t(g.addplayer(false))];
        p.firstName.clear();
        p.famName = name;
        g.sortnames();
        return p;
    }
    void addPlayers(std::initializer_list<const char*> names)
    {
        for (const char* n : names)
            addPlayer(n);
        g.rebuildPairingNr();
    }
    Plround& addRound()
    {
        return *g.rounds[size_t(g.addround(false))];
    }
    static Game& addGame(Plround& r, int white, int black, int res = RES_DRAW)
    {
        Game& gm = *r.games[size_t(r.addgame())];
        gm.whitenr = white;
        gm.blacknr = black;
        gm.reslt = res;
        return gm;
    }
    static Absence& addAbs(Plround& r, int player, int reason)
    {
        Absence& a = *r.absences[size_t(r.addabsence())];
        a.playernr = player;
        a.reason = reason;
        return a;
    }
    void addProhibited(int a, int b)
    {
        PlayerProhibited& p = *g.playerProhibiteds[size_t(g.addPlayerProhibited())];
        p.player1 = a;
        p.player2 = b;
    }

    // The players' family names in index order.
    std::vector<std::string> names() const
    {
        std::vector<std::string> n;
        for (const auto& p : g.players)
            n.push_back(p->famName);
        return n;
    }
    std::string name(int idx) const
    {
        return g.player(idx) ? g.player(idx)->famName : std::string("-");
    }
    // A round's games as name pairs, its absences as (name, reason), its
    // byes as names: what a reference means, whatever the indices.
    std::vector<std::pair<std::string, std::string>> games(int rd) const
    {
        std::vector<std::pair<std::string, std::string>> v;
        for (const auto& gm : g.rounds[size_t(rd)]->games)
            v.emplace_back(name(gm->whitenr), name(gm->blacknr));
        return v;
    }
    std::vector<std::pair<std::string, int>> absences(int rd) const
    {
        std::vector<std::pair<std::string, int>> v;
        for (const auto& a : g.rounds[size_t(rd)]->absences)
            v.emplace_back(name(a->playernr), a->reason);
        return v;
    }
    std::vector<std::string> byes(int rd) const
    {
        std::vector<std::string> v;
        for (int b : g.rounds[size_t(rd)]->byes)
            v.push_back(name(b));
        return v;
    }
    std::vector<std::pair<int, int>> prohibiteds() const
    {
        std::vector<std::pair<int, int>> v;
        for (const auto& p : g.playerProhibiteds)
            v.emplace_back(p->player1, p->player2);
        return v;
    }
    // Every player's pairing number, in index order.
    std::vector<int> pairingNumbers() const
    {
        std::vector<int> v;
        for (const auto& p : g.players)
            v.push_back(p->pairingnr);
        return v;
    }
};
