// The pairings file an outside engine writes, over any bytes, read into the
// pairing of a group of seven players: a refused file makes nothing; a
// taken one pairs each player at most once, in games between two players of
// the group or byes.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/memoryfiles.h"
#include "fuzz/fuzzsupport.h"
#include "pairing/extengine.h"
#include "pairing/pairings.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/plround.h"
#include "tests/competition/generate.h"

#include <memory>
#include <set>
#include <string>

namespace {

constexpr int kPlayers = 7;

// The group: seven players and one round played; round 2 is the one paired.
CompGroup& group()
{
    static Competition* comp = [] {
        fuzz::app();
        auto* c = new Competition;
        generate::competition(*c, kPlayers, 1);
        return c;
    }();
    return *comp->groups.front();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CompGroup& g = group();
    fuzz::start();
    while (g.nrrounds() > 1)
        g.rounds.pop_back();
    generate::addRound(g);
    const std::string input = "fuzz-input.prs";
    memoryfiles::put(input, fuzz::text(data, size));
    bool ok = false;
    {
        g.calcranking(0, {}, g.competition().getPairingOrder(), -1);
        Pairings pt(g, {}, nullptr, false, 1);
        std::string error;
        // A count of 0 is the engine finding no pairing: false without a
        // reason of the file's, which the pairing run reports as such.
        ok = ReadJaVaFoPairings(g, pt, input, "missing", "native", error);
    }
    const Plround& r = *g.round(1);
    if (!ok) {
        fuzz::check(r.nrgames() == 0 && r.absences.empty(), "a refused file made games or byes");
    } else {
        std::set<int> seen;
        for (const auto& game : r.games) {
            fuzz::check(
                game->whitenr >= 0 && game->whitenr < kPlayers && game->blacknr >= 0 && game->blacknr < kPlayers,
                "a game with a player outside the group");
            fuzz::check(
                seen.insert(game->whitenr).second && seen.insert(game->blacknr).second, "a player paired twice");
        }
        for (const auto& a : r.absences)
            fuzz::check(a->playernr >= 0 && a->playernr < kPlayers, "a bye of a player outside the group");
    }
    memoryfiles::remove(input);
    return 0;
}
