#pragma once

// A generated competition for tests and the benchmarks: one group of n
// players with the personal data a real entry list has, and complete rounds
// in which every player has a game with a result or, with an odd count, the
// pairing-allocated bye. The same arguments give the same competition: the
// generator has a seeded random source of its own and leaves theRandom()
// alone.

#include "competition/competition.h"
#include "foundation/countrylist.h"
#include "foundation/datetime.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/plround.h"
#include "records/resultcodes.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace generate {

inline Player& addPlayer(CompGroup& g)
{
    return *g.players[size_t(g.addplayer(false))];
}

inline Plround& addRound(CompGroup& g)
{
    g.rounds.push_back(makeOwned<Plround>(g, g.nrrounds()));
    return *g.rounds.back();
}

inline Game& addGame(Plround& r, int white, int black, int res)
{
    Game& game = *r.games[size_t(r.addgame())];
    game.whitenr = white;
    game.blacknr = black;
    game.reslt = res;
    game.GameID = r.comp().getNewGameID();
    return game;
}

inline Absence& addAbsence(Plround& r, int player, int reason)
{
    Absence& a = *r.absences[size_t(r.addabsence())];
    a.playernr = player;
    a.reason = reason;
    return a;
}

// Fills group g with n players.
inline void players(CompGroup& g, int n, std::mt19937& rng)
{
    static const char* const first[]
        = { "Anna", "Bram", "Carla", "Daan", "Eva", "Finn", "Greta", "Hugo", "Ilse", "Jonas", "Katja", "Lars", "Marta",
              "Niels", "Olga", "Pieter", "Rosa", "Sven", "Tessa", "Willem", "Zoë", "Jürgen", "Łukasz", "Søren" };
    static const char* const family[]
        = { "Jansen", "de Vries", "Bakker", "Visser", "Smit", "Meijer", "Mulder", "de Boer", "Bos", "Vos", "Peters",
              "Hendriks", "Dekker", "Brouwer", "van Dijk", "Müller", "Kowalski", "Nørgaard", "O'Brien", "Šimić" };
    static const char* const feds[] = { "NED", "GER", "BEL", "FRA", "POL", "DEN", "ENG", "CRO", "ESP", "ITA" };
    static const char* const cities[] = { "Amsterdam", "Utrecht", "Gent", "Köln", "Kraków", "Aarhus", "Zagreb" };
    for (int i = 0; i < n; ++i) {
        Player& p = addPlayer(g);
        p.firstName = first[rng() % std::size(first)];
        p.famName = family[rng() % std::size(family)];
        p.playerId = std::to_string(1000000 + i * 7);
        p.initrating = 1000 + int(rng() % 1700);
        p.countrycode = theCountryList ? theCountryList->getItemStdCode(feds[rng() % std::size(feds)], 4) : "";
        p.dateOfBirth = encodeDate(1940 + int(rng() % 70), 1 + int(rng() % 12), 1 + int(rng() % 28));
        p.title = rng() % 10 == 0 ? 1 + int(rng() % 8) : 0;
        p.gender = 1 + int(rng() % 2);
        p.emailAddress = "player" + std::to_string(i) + "@example.org";
        p.city = cities[rng() % std::size(cities)];
    }
}

// A result as entered: mostly decisive games and draws, now and then a
// forfeit.
inline int someResult(std::mt19937& rng)
{
    const uint32_t r = rng() % 100;
    if (r < 40)
        return RES_WHITE_WINS;
    if (r < 70)
        return RES_DRAW;
    if (r < 97)
        return RES_BLACK_WINS;
    return r == 97 ? RES_FORF_WHITE_WINS : RES_FORF_BLACK_WINS;
}

// Appends `rounds` complete rounds to g. The players meet by the circle
// method, so no two meet twice while rounds < nrplayers.
inline void rounds(CompGroup& g, int rounds, std::mt19937& rng)
{
    const int n = g.nrplayers();
    const int m = n % 2 == 0 ? n : n + 1; // with an odd count the last seat is the bye
    for (int rd = 0; rd < rounds; ++rd) {
        Plround& r = addRound(g);
        r.date = encodeDate(2024, 5, 1) + rd * 7;
        for (int i = 0; i < m / 2; ++i) {
            // Seat 0 stays; the others turn one place per round.
            auto seat = [&](int s) { return s == 0 ? 0 : 1 + (s - 1 + rd) % (m - 1); };
            int a = seat(i);
            int b = seat(m - 1 - i);
            if (a >= n)
                std::swap(a, b); // the empty seat is b's
            if (b >= n) {
                addAbsence(r, a, ABS_PAIRING_BYE);
                r.addBye(a);
                continue;
            }
            if ((rd + i) % 2 != 0)
                std::swap(a, b);
            addGame(r, a, b, someResult(rng));
        }
    }
}

// A competition of one group with n players and `rounds` complete rounds.
inline void competition(Competition& comp, int n, int nrRounds, uint32_t seed = 2024)
{
    std::mt19937 rng(seed);
    comp.name = "Generated open";
    comp.site = "Hall";
    CompGroup& g = *comp.groups.front();
    g.groupName = "Open";
    g.tgtrounds = nrRounds;
    players(g, n, rng);
    rounds(g, nrRounds, rng);
    g.initRanksAfterOpen();
}

} // namespace generate
