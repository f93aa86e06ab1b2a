#pragma once

// Random simulated Swiss tournaments for the property tests of the Swiss
// engines: players drawn by the generator, random absences, results drawn
// from the ratings and a few forfeits. Every round goes through the pairing
// run and is paired a second time, which must give the same games; the
// rules every Swiss engine keeps (each available player paired once, one
// bye for an odd count, no repeated pairing, no second pairing-allocated
// bye while some available player has had neither a bye nor a forfeit win)
// are checked after each round, an engine's own rules by the check the
// test passes in.

#include "foundation/random.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "tests/competition/competitionfixture.h"
#include "tests/pairing/swissrun.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

// How many tournaments a randomized test plays: the build says (all 200 where
// the code is optimized, a few under the sanitizers, which run many times
// slower).
#ifndef OVRANDO_PROPERTY_RUNS
#define OVRANDO_PROPERTY_RUNS 200
#endif

struct SwissSimulation : CompetitionTest
{
    std::mt19937 rng;
    CompGroup* gp = nullptr;
    // The event's size, its rounds and how often a game is forfeited (per
    // cent), each drawn per tournament between the bounds.
    int minPlayers = 8, maxPlayers = 60, minRounds = 5, maxRounds = 11;
    int minForfeits = 3, maxForfeits = 3;

    int pick(int lo, int hi)
    {
        return lo + int(rng() % unsigned(hi - lo + 1));
    }

    static bool played(const Game& x)
    {
        return x.reslt >= RES_NONE && x.reslt <= RES_WHITE_LOSES_BLACK_DRAWS;
    }

    // The games of a round as (white, black), in round order.
    static std::vector<std::pair<int, int>> gamesOf(const Plround& r)
    {
        std::vector<std::pair<int, int>> v;
        for (const auto& x : r.games)
            v.emplace_back(x->whitenr, x->blacknr);
        return v;
    }

    // The opponent of pl in round rd; -1 none.
    int opponent(int pl, int rd)
    {
        for (const auto& x : gp->round(rd)->games) {
            if (x->whitenr == pl)
                return x->blacknr;
            if (x->blacknr == pl)
                return x->whitenr;
        }
        return -1;
    }

    // The points of pl from the rounds before rd (games and pairing byes).
    double pointsBefore(int pl, int rd)
    {
        double score = 0;
        for (int r = 0; r < rd; ++r) {
            for (const auto& x : gp->round(r)->games) {
                if (x->whitenr == pl)
                    score += x->reslt == RES_WHITE_WINS || x->reslt == RES_FORF_WHITE_WINS ? 1
                        : x->reslt == RES_DRAW || x->reslt == RES_FORF_DRAW                ? 0.5
                                                                                           : 0;
                if (x->blacknr == pl)
                    score += x->reslt == RES_BLACK_WINS || x->reslt == RES_FORF_BLACK_WINS ? 1
                        : x->reslt == RES_DRAW || x->reslt == RES_FORF_DRAW                ? 0.5
                                                                                           : 0;
            }
            for (const auto& a : gp->round(r)->absences)
                if (a->playernr == pl && a->reason == ABS_PAIRING_BYE)
                    score += 1;
        }
        return score;
    }

    // Whether player pl could break the colour limits in round rd: the last
    // planned round and more than half the points before it.
    bool colourBreaker(int pl, int rd)
    {
        if (pl < 0 || rd + 1 < gp->tgtrounds)
            return false;
        return pointsBefore(pl, rd) > rd / 2.0;
    }

    // The colour difference (white minus black) and the current colour run
    // (positive white) of pl over the games played up to round rd.
    std::pair<int, int> colours(int pl, int rd)
    {
        int diff = 0, run = 0;
        for (int e = 0; e <= rd; ++e)
            for (const auto& x : gp->round(e)->games) {
                if (!played(*x) || (x->whitenr != pl && x->blacknr != pl))
                    continue;
                const int c = x->whitenr == pl ? 1 : -1;
                diff += c;
                run = (run > 0) == (c > 0) && run != 0 ? run + c : c;
            }
        return { diff, run };
    }

    // Every player's colour difference and run within two after round rd;
    // in the last round one colour breaker lets a pair break them
    // (wideColBreak), and then his opponent may get the colour too.
    void checkColourLimits(int rd)
    {
        for (int pl = 0; pl < gp->nrplayers(); ++pl) {
            const auto [diff, run] = colours(pl, rd);
            if (std::abs(diff) > 2 || std::abs(run) > 2) {
                EXPECT_TRUE(colourBreaker(pl, rd) || colourBreaker(opponent(pl, rd), rd))
                    << "player " << pl << " colour difference " << diff << " run " << run;
            }
        }
    }

    // Whether pl had a pairing-allocated bye before round rd.
    bool pairingByeBefore(int pl, int rd)
    {
        for (int e = 0; e < rd; ++e)
            for (const auto& b : gp->round(e)->absences)
                if (b->playernr == pl && b->reason == ABS_PAIRING_BYE)
                    return true;
        return false;
    }

    // Whether pl won a game by forfeit before round rd.
    bool forfeitWinBefore(int pl, int rd)
    {
        for (int e = 0; e < rd; ++e)
            for (const auto& x : gp->round(e)->games)
                if ((x->whitenr == pl && x->reslt == RES_FORF_WHITE_WINS)
                    || (x->blacknr == pl && x->reslt == RES_FORF_BLACK_WINS))
                    return true;
        return false;
    }

    // A player available in round rd who has had neither a pairing-allocated
    // bye nor a forfeit win; -1 none. While there is one, nobody may get a
    // second bye; when every available player has had one or the other, the
    // bye goes to one with the fewest of them, which may be a second bye.
    int freeForBye(int rd)
    {
        const Plround& r = *gp->round(rd);
        for (int pl = 0; pl < gp->nrplayers(); ++pl) {
            bool absent = false;
            for (const auto& a : r.absences)
                absent = absent || (a->playernr == pl && a->reason != ABS_PAIRING_BYE);
            if (!absent && !pairingByeBefore(pl, rd) && !forfeitWinBefore(pl, rd))
                return pl;
        }
        return -1;
    }

    // The rules of every Swiss engine for round rd.
    void checkPairedRound(int rd)
    {
        CompGroup& g = *gp;
        Plround& r = *g.round(rd);
        const int n = g.nrplayers();
        std::vector<int> absent(size_t(n), 0), seen(size_t(n), 0);
        int byes = 0;
        for (const auto& a : r.absences) {
            if (a->reason == ABS_PAIRING_BYE) {
                ++byes;
                ++seen[size_t(a->playernr)];
                if (pairingByeBefore(a->playernr, rd)) {
                    EXPECT_EQ(freeForBye(rd), -1) << "second bye for " << a->playernr;
                }
            } else {
                absent[size_t(a->playernr)] = 1;
            }
        }
        std::set<std::pair<int, int>> met;
        for (int e = 0; e < rd; ++e)
            for (const auto& x : g.round(e)->games)
                if (played(*x))
                    met.emplace(std::min(x->whitenr, x->blacknr), std::max(x->whitenr, x->blacknr));
        for (const auto& x : r.games) {
            ++seen[size_t(x->whitenr)];
            ++seen[size_t(x->blacknr)];
            EXPECT_EQ(met.count({ std::min(x->whitenr, x->blacknr), std::max(x->whitenr, x->blacknr) }), 0u)
                << "repeated pairing " << x->whitenr << "-" << x->blacknr;
        }
        int avail = 0;
        for (int pl = 0; pl < n; ++pl) {
            if (absent[size_t(pl)]) {
                EXPECT_EQ(seen[size_t(pl)], 0) << "absent player " << pl << " paired";
                continue;
            }
            ++avail;
            EXPECT_EQ(seen[size_t(pl)], 1) << "player " << pl;
        }
        EXPECT_EQ(byes, avail % 2);
    }

    // One tournament of seed: setup chooses the engine and its options,
    // check adds the engine's own rules after each round's common ones.
    void tournament(int seed, const std::function<void(Competition&)>& setup, const std::function<void(int)>& check)
    {
        rng.seed(unsigned(seed));
        auto owned = std::make_unique<Competition>();
        Competition& comp = *owned;
        CompGroup& g = *comp.groups.front();
        gp = &g;
        const int n = pick(minPlayers, maxPlayers);
        // Few players cannot meet all the rounds without repeats.
        const int rounds = std::min(pick(minRounds, maxRounds), n / 2 + 1);
        // A fixed rate draws nothing, so the tournaments stay those of the
        // same seed.
        const int forfeits = minForfeits == maxForfeits ? minForfeits : pick(minForfeits, maxForfeits);
        generate::players(g, n, rng);
        g.initRanksAfterOpen();
        g.sortPairingNr();
        g.tgtrounds = rounds;
        setup(comp);
        for (int rd = 0; rd < rounds; ++rd) {
            Plround& r = generate::addRound(g);
            for (int pl = 0; pl < n; ++pl)
                if (rng() % 100 < 4)
                    generate::addAbsence(r, pl, rng() % 2 ? ABS_WITH_MSG : ABS_NO_MSG);
            theRandom().seed(uint64_t(seed) * 100 + uint64_t(rd));
            ASSERT_TRUE(runSwissRound(g, rd)) << "tournament " << seed << " round " << rd + 1 << console.str();
            const auto first = gamesOf(r);
            // The same round paired again gives the same games.
            theRandom().seed(uint64_t(seed) * 100 + uint64_t(rd));
            ASSERT_TRUE(runSwissRound(g, rd));
            EXPECT_EQ(gamesOf(r), first) << "tournament " << seed << " round " << rd + 1;
            {
                SCOPED_TRACE("tournament " + std::to_string(seed) + " round " + std::to_string(rd + 1));
                checkPairedRound(rd);
                check(rd);
            }
            r.simResult();
            for (const auto& x : r.games)
                if (rng() % 100 < unsigned(forfeits))
                    x->reslt = rng() % 2 ? RES_FORF_WHITE_WINS : RES_FORF_BLACK_WINS;
        }
    }
};
