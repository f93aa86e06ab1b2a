/*
 * Fills a group with generated players whose ratings scatter around a given average, optionally
 * with individuals on boards. Players are added and rated first, then the whole group is ordered
 * by rating, and only then are names, ids and pairing numbers given out, so that number 1 is the
 * highest rated.
 */
#include "shell/simulatedplayers.h"

#include "competition/competition.h"
#include "foundation/defaulttexts.h"
#include "foundation/random.h"
#include "foundation/textbasics.h"
#include "platform/normaldist.h"
#include "records/individual.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A rating drawn around `rating` with spread sigma, kept within 3.5 sigma
// and the competition's rating range.
int randomRating(const Competition& comp, double rating, double sigma)
{
    // Turns a uniform draw into a standard normal deviate through the inverse distribution. With
    // rating 2000 and sigma 200, a deviate of 1 gives 2200, and the spread limits are 1300 and
    // 2700.
    const double d = normaldist::ndtri(theRandom().uniformReal());
    const double lo = std::max<double>(comp.ratmin, rating - 3.5 * sigma);
    const double hi = std::min<double>(comp.ratmax, rating + 3.5 * sigma);
    double r = rating + d * sigma;
    // An infinite deviate times a sigma of 0 is NaN, which clamp would not catch.
    if (std::isnan(r))
        r = rating;
    // clamp requires ordered bounds. With ratmin 2400, rating 2000 and sigma 100, lo is 2400 but
    // hi at most 2350, so the upper bound is raised and the result is 2400.
    return int(std::lround(std::clamp(r, lo, std::max(lo, hi))));
}

} // namespace

void addSimulatedPlayers(
    const Competition& comp, CompGroup& grp, int players, int rating, int sigma, int boards, bool indrelrtg)
{
    for (int i = 0; i < players; ++i) {
        Player& p = *grp.players[size_t(grp.addplayer(false))];
        p.initrating = randomRating(comp, rating, sigma);
        if (boards <= 0)
            continue;
        for (int b = 0; b < boards; ++b) {
            Individual& ind = *p.individuals[size_t(p.addIndividual())];
            // With indrelrtg set, individuals scatter around their own player's drawn rating,
            // otherwise around the common average.
            ind.initrating = randomRating(comp, indrelrtg ? p.initrating : rating, sigma);
        }
        std::stable_sort(p.individuals.begin(), p.individuals.end(),
            [](const auto& a, const auto& b) { return a->initrating > b->initrating; });
        // Index and default name follow the sorted position, so board 1 has the strongest
        // individual.
        for (size_t b = 0; b < p.individuals.size(); ++b) {
            p.individuals[b]->index = int(b);
            p.individuals[b]->firstName = formatText(txt(TXT_DFLT_INDIVIDUAL), int(b) + 1);
            p.individuals[b]->famName.clear();
        }
        p.calcStartRating();
    }
    // Sorts positions, not players: ratings 1800, 2100, 1950 give the order 1, 2, 0. Equal ratings
    // keep their present order.
    std::vector<int> order(size_t(grp.nrplayers()));
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    std::stable_sort(order.begin(), order.end(),
        [&](int a, int b) { return grp.players[size_t(a)]->initrating > grp.players[size_t(b)]->initrating; });
    grp.sortPlayersToList(order);
    // Runs over the whole group, so players present before the call are renamed and renumbered
    // too. Names and ids count from 1, pairingnr from 0.
    for (int i = 0; i < grp.nrplayers(); ++i) {
        Player& p = *grp.players[size_t(i)];
        p.firstName = formatText(txt(TXT_DFLT_PLAYER), i + 1);
        p.famName.clear();
        p.playerId = formatText("%.5d", i + 1);
        p.pairingnr = i;
    }
    grp.rebuildPairingNr();
    grp.sortnames();
}
