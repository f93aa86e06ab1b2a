#pragma once

// A group of a large Swiss tournament for the benchmarks of the standings:
// players with spread ratings, rounds paired inside score groups (neighbours
// in the standings who have not met), results drawn by the rating
// difference, a pairing bye for an odd count and a few absences each round.
// The same arguments give the same group.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/plround.h"
#include "records/resultcodes.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

inline void generateSwissGroup(CompGroup& g, int nplayers, int nrounds, unsigned seed = 2024)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> rating(1000, 2800);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int i = 0; i < nplayers; ++i) {
        Player& p = *g.players[size_t(g.addplayer(false))];
        p.firstName = "First" + std::to_string(i);
        p.famName = "Player" + std::to_string(i);
        p.initrating = rating(rng);
    }
    std::vector<double> score(static_cast<size_t>(nplayers), 0);
    std::vector<std::set<int>> met(static_cast<size_t>(nplayers));
    for (int r = 0; r < nrounds; ++r) {
        g.rounds.push_back(makeOwned<Plround>(g, r));
        Plround& rd = *g.rounds.back();
        std::vector<int> order(static_cast<size_t>(nplayers));
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            if (score[size_t(a)] != score[size_t(b)])
                return score[size_t(a)] > score[size_t(b)];
            return g.players[size_t(a)]->initrating > g.players[size_t(b)]->initrating;
        });
        // About one player in fifty sits a round out.
        std::vector<int> available;
        for (int p : order) {
            if (unit(rng) < 0.02) {
                Absence& a = *rd.absences[size_t(rd.addabsence())];
                a.playernr = p;
                a.reason = ABS_WITH_MSG;
            } else {
                available.push_back(p);
            }
        }
        if (available.size() % 2 == 1) {
            Absence& a = *rd.absences[size_t(rd.addabsence())];
            a.playernr = available.back();
            a.reason = ABS_PAIRING_BYE;
            score[size_t(available.back())] += 1;
            available.pop_back();
        }
        while (!available.empty()) {
            const int w = available.front();
            size_t k = 1;
            while (k + 1 < available.size() && met[size_t(w)].count(available[k]))
                ++k;
            const int b = available[k];
            available.erase(available.begin() + long(k));
            available.erase(available.begin());
            met[size_t(w)].insert(b);
            met[size_t(b)].insert(w);
            const double diff = g.players[size_t(w)]->initrating - g.players[size_t(b)]->initrating;
            const double expected = 1 / (1 + std::pow(10.0, -diff / 400));
            const double x = unit(rng);
            int res = RES_DRAW;
            if (x < expected - 0.15)
                res = RES_WHITE_WINS;
            else if (x > expected + 0.15)
                res = RES_BLACK_WINS;
            Game& gm = *rd.games[size_t(rd.addgame())];
            gm.whitenr = w;
            gm.blacknr = b;
            gm.reslt = res;
            score[size_t(w)] += res == RES_WHITE_WINS ? 1 : res == RES_DRAW ? 0.5 : 0;
            score[size_t(b)] += res == RES_BLACK_WINS ? 1 : res == RES_DRAW ? 0.5 : 0;
        }
    }
}
