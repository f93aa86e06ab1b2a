#pragma once

// What the tests of the pairing systems share: prohibited pairs, the byes
// and the games of a round as text ("A-B C-D", white first, in round order).

#include "pairing/pairingrun.h"
#include "records/absence.h"
#include "records/resultcodes.h"
#include "tests/pairing/pairingfixture.h"

#include <string>

struct SystemTest : PairingTest
{
    // Pairs round rd with the competition's Swiss engine, as the Swiss
    // dispatch of a run does, in a session of its own.
    bool pairSwiss(int rd)
    {
        auto pt = open(rd, { PairingOptions::realRun });
        pt->state = PS_RUNNING;
        const bool ok = genGamesSws(g, *pt);
        pt->ptSuccess = ok;
        pt->state = ok ? PS_SUCCESS : PS_NO_PAIRING;
        pt->close();
        return ok;
    }
    void prohibit(int a, int b)
    {
        auto& pp = *g.playerProhibiteds[size_t(g.addPlayerProhibited())];
        pp.player1 = a;
        pp.player2 = b;
    }
    // Players are named by the letter of their index.
    static std::string letter(int pl)
    {
        return std::string(1, char('A' + pl));
    }
    std::string games(int rd)
    {
        std::string s;
        for (const auto& x : g.round(rd)->games)
            s += (s.empty() ? "" : " ") + letter(x->whitenr) + "-" + letter(x->blacknr);
        return s;
    }
    // The same, each pair in alphabetical order, so that only who meets whom
    // counts.
    std::string pairs(int rd)
    {
        std::string s;
        for (const auto& x : g.round(rd)->games)
            s += (s.empty() ? "" : " ") + letter(std::min(x->whitenr, x->blacknr)) + "-"
                + letter(std::max(x->whitenr, x->blacknr));
        return s;
    }
    // The players given a pairing-allocated bye in round rd.
    std::string byes(int rd)
    {
        std::string s;
        for (const auto& a : g.round(rd)->absences)
            if (a->reason == ABS_PAIRING_BYE)
                s += letter(a->playernr);
        return s;
    }
};
