#pragma once

// A competition for the game dialog's tests: one group whose players'
// name order differs from their index order, and the rounds and games a
// test adds. teamMatch() turns it into a team competition that records
// members, with a match of a few boards.

#include "competition/compgroup.h"
#include "dialogs/gameeditform.h"
#include "foundation/datetime.h"
#include "foundation/defaulttexts.h"
#include "foundation/enumtables.h"
#include "records/board.h"
#include "records/player.h"
#include "tests/competition/generate.h"
#include "tests/foundation/testapp.h"

#include <string>
#include <vector>

struct GameFormFixture : TestApp
{
    struct PinnedClock
    {
        PinnedClock()
        {
            pinClockForTests(encodeDate(2024, 5, 17) + encodeTime(10, 30, 0));
        }
        ~PinnedClock()
        {
            pinClockForTests(0);
            loadDefaultTexts();
            fillEnumNames();
        }
    } clock;
    Competition c;
    CompGroup& g;
    std::vector<int> refreshed; // the list positions the main list was refreshed at

    // Players 0..3 "Zeta", "Alpha", "Mike", "Bravo": name order 1, 3, 2, 0.
    GameFormFixture()
        : g(*c.groups.front())
    {
        for (const char* name : { "Zeta", "Alpha", "Mike", "Bravo" }) {
            Player& p = generate::addPlayer(g);
            p.famName = name;
            p.firstName.clear();
        }
        g.initRanksAfterOpen();
    }

    Plround& round(int idx)
    {
        while (g.nrrounds() <= idx)
            generate::addRound(g);
        return *g.rounds[size_t(idx)];
    }

    // The form opened on game gidx of round rd (a new game past the end).
    void open(GameEditForm& f, int rd, int gidx)
    {
        Plround& r = round(rd);
        f.refreshList = [this](int idx) { refreshed.push_back(idx); };
        f.init(c, r, gidx < r.nrgames() ? r.games[size_t(gidx)].get() : nullptr, gidx);
        f.onShow();
    }

    // The list entry of player p in the name order.
    int entry(int p) const
    {
        return g.players[size_t(p)]->nrank;
    }

    // A team competition recording members with minor scores: the four
    // players are teams of 1, 4, 4 and 2 members, the group plays on
    // `boards` boards.
    void teamCompetition(int boards)
    {
        c.useminor = c.useIndividuals = true;
        g.boards = boards;
        const int members[] = { 1, 4, 4, 2 };
        for (int p = 0; p < 4; ++p)
            for (int i = 0; i < members[p]; ++i) {
                Player& team = *g.players[size_t(p)];
                Individual& m = *team.individuals[size_t(team.addIndividual())];
                m.famName = team.famName + " " + std::to_string(i + 1);
                m.firstName.clear();
            }
    }

    // Game "Alpha" (1) against "Mike" (2) in round 0 with one board a
    // result each, members on every board.
    Game& teamMatch(int result, std::initializer_list<int> boardResults)
    {
        Game& game = generate::addGame(round(0), 1, 2, result);
        for (int res : boardResults) {
            Board& b = *game.boards[size_t(game.addBoard())];
            b.whitenr = b.index;
            b.blacknr = b.index;
            b.reslt = res;
            b.GameID = c.getNewGameID();
        }
        return game;
    }
};
