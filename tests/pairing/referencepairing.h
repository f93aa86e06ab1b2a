#pragma once

// A round's pairing as the tests compare it with the reference pairing
// engine's: the games with their colours and the pairing-allocated byes, by
// start number (from 1), and the engine's own output form read back.

#include "competition/compgroup.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>

struct ReferencePairing
{
    std::set<std::pair<int, int>> games; // white, black
    std::set<int> byes; // pairing-allocated
    bool operator==(const ReferencePairing&) const = default;
};

// "white-black ... bye:n", in order of the white player's number.
inline std::string pairingText(const ReferencePairing& p)
{
    std::string s;
    for (const auto& [w, b] : p.games)
        s += std::to_string(w) + "-" + std::to_string(b) + " ";
    for (int b : p.byes)
        s += "bye:" + std::to_string(b) + " ";
    return s;
}

// The reference engine's pairing in file, in its output form: the number
// of pairs, then "white black" per line, "N 0" for the bye.
inline ReferencePairing readReferencePairing(const std::filesystem::path& file)
{
    std::ifstream in(file);
    ReferencePairing p;
    int n = 0;
    in >> n;
    for (int k = 0; k < n; ++k) {
        int w = 0, b = 0;
        in >> w >> b;
        if (b == 0)
            p.byes.insert(w);
        else
            p.games.insert({ w, b });
    }
    EXPECT_TRUE(in) << file.filename().string();
    return p;
}

// Round rd's games and pairing-allocated byes in g, by start number.
inline ReferencePairing roundPairing(const CompGroup& g, int rd)
{
    const auto number = [&](int idx) { return g.players[size_t(idx)]->pairingnr + 1; };
    ReferencePairing p;
    const Plround& r = *g.round(rd);
    for (const auto& x : r.games)
        p.games.insert({ number(x->whitenr), number(x->blacknr) });
    for (const auto& a : r.absences)
        if (a->reason == ABS_PAIRING_BYE)
            p.byes.insert(number(a->playernr));
    return p;
}
