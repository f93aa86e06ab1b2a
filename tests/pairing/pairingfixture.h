#pragma once

// The fixture of the pairing-session tests: a competition with one group of
// players named A, B, C, ... (start ratings falling from 2400 by 50), rounds
// built by hand, the standings computed as a pairing run computes them, and
// the test form of the pairing display with a clock the test moves.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/dialogform.h"
#include "pairing/pairingdisplay.h"
#include "pairing/pairings.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"

#include <memory>
#include <regex>
#include <string>
#include <vector>

// The test form of the pairing display: counts the progress reports, cancels
// when told (at once or after a number of reports) and runs on a clock the
// test sets.
class TestPairingDisplay : public PairingDisplay
{
public:
    void updatePairingProgress(const Pairings&) override
    {
        ++updates;
        if (cancelAfter >= 0 && updates >= cancelAfter)
            cancel = true;
    }
    bool cancelled() const override
    {
        return cancel;
    }
    int64_t nowMs() const override
    {
        return clock;
    }

    int64_t clock = 1000000;
    bool cancel = false;
    int cancelAfter = -1; // cancel at that many reports; -1 never
    int updates = 0;
};

struct PairingTest : CompetitionTest
{
    std::unique_ptr<Competition> owned = std::make_unique<Competition>();
    Competition& comp = *owned;
    CompGroup& g = *comp.groups.front();
    TDialogForm& dialog = app->consoleDialog();

    // n players A, B, C, ... with start ratings 2400, 2350, ...
    void players(int n)
    {
        for (int i = 0; i < n; ++i) {
            Player& p = generate::addPlayer(g);
            p.firstName = std::string(1, char('A' + i));
            p.famName = "Player";
            p.initrating = 2400 - 50 * i;
            p.dateOfBirth = encodeDate(1990, 1, 1 + i);
        }
        g.initRanksAfterOpen();
        g.sortPairingNr();
    }
    Plround& round()
    {
        return generate::addRound(g);
    }
    Plround& round(int rd)
    {
        return *g.rounds[size_t(rd)];
    }
    Game& game(Plround& r, int white, int black, int res)
    {
        return generate::addGame(r, white, black, res);
    }
    Absence& absence(Plround& r, int player, int reason)
    {
        return generate::addAbsence(r, player, reason);
    }
    // The standings before round rd as the pairing of rd computes them.
    void rankFor(int rd)
    {
        g.calcranking(rd - 1, {}, comp.getPairingOrder(), -1);
    }
    // A session on round rd (ranked first); the round is added when missing.
    std::unique_ptr<Pairings> open(int rd, PairingOptions options = {}, PairingDisplay* display = nullptr)
    {
        while (g.nrrounds() <= rd)
            round();
        rankFor(rd);
        return std::make_unique<Pairings>(g, options, display, false, rd);
    }

    // What the competition would write now: the measure of "nothing changed".
    std::string saved()
    {
        const std::string fn = path("saved.ovd");
        EXPECT_TRUE(comp.writeCompCopy(fn, SaveMode::Normal));
        static const std::regex created("<Created>[^<]*</Created>");
        return std::regex_replace(readBytes(fn), created, "<Created/>");
    }
};
