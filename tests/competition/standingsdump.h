#pragma once

// Everything the standings leave in a group, as text: the orders, each
// player's working values, the scores the games and absences were given and
// the history tables of the listed players. Reals are written with all their
// digits, so two dumps are equal only when every value is equal to the last
// bit. The random numbers (randnr) are left out: every calculation draws
// new ones.

#include "competition/compgroup.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/player.h"
#include "records/plround.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace standingsdump {

inline void add(std::string& s, double v)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, " %.17g", v);
    s += buf;
}

inline void add(std::string& s, int v)
{
    s += ' ';
    s += std::to_string(v);
}

template <class T> void addRow(std::string& s, const char* name, const std::vector<T>& row)
{
    s += name;
    for (const T& v : row)
        add(s, v);
    s += '\n';
}

// withPrevrank false leaves the previous positions out.
inline std::string dump(const CompGroup& g, bool withPrevrank = true)
{
    std::string s;
    s += "counted";
    add(s, g.rankingRoundCount);
    add(s, g.ratingSteps);
    add(s, g.bestshow);
    add(s, g.rankingrounds);
    s += '\n';
    addRow(s, "ranking", std::vector<int>(g.ranking.begin(), g.ranking.end()));
    addRow(s, "valuerank", std::vector<int>(g.valuerank.begin(), g.valuerank.end()));
    addRow(s, "variantrank", std::vector<int>(g.variantrank.begin(), g.variantrank.end()));
    for (const auto& pp : g.players) {
        const Player& p = *pp;
        s += "player";
        for (int v : { p.index, p.rank, withPrevrank ? p.prevrank : 0, p.valuerank, p.variantrank, p.wins, p.draws,
                 p.losses, p.forfeitWins, p.forfeitLosses, p.colbalance, p.whiteGames, p.blackGames, p.upfloats,
                 p.downfloats, int(p.floatmask), p.lastUpFloat, p.lastDownFloat, p.nrabs, p.bhlznrabs, p.byes, p.absmsg,
                 p.absnm, p.lastMemberRound, p.pool, p.tpridx })
            add(s, v);
        for (double v : { p.score, p.valscore, p.gamescore, p.absencescore, p.barescore, p.whiteBareScore,
                 p.blackBareScore, p.progressiveScore, p.value, p.prvval, p.bhlz, p.sb, p.sbteam, p.bhlzbase, p.bhlztsc,
                 p.bhlzSum, p.medianWorst, p.medianBest, p.koyascore, p.actrating, p.tpr, p.oppPerc, p.altscore,
                 p.sgscore, p.sgfor, p.sgagainst, p.primaryScore, p.minorfor, p.minoragainst })
            add(s, v);
        s += '\n';
    }
    for (const auto& r : g.rounds) {
        s += "round";
        add(s, r->index);
        for (const auto& game : r->games) {
            add(s, game->wscr);
            add(s, game->bscr);
        }
        for (const auto& a : r->absences) {
            add(s, a->scr);
            add(s, a->tot);
        }
        s += '\n';
    }
    addRow(s, "plival", std::vector<double>(g.plival.begin(), g.plival.end()));
    for (size_t k = 0; k < g.plpos.size(); ++k) {
        addRow(s, "plpos", std::vector<int>(g.plpos[k].begin(), g.plpos[k].end()));
        addRow(s, "plorgpos", std::vector<int>(g.plorgpos[k].begin(), g.plorgpos[k].end()));
        addRow(s, "plscr", std::vector<double>(g.plscr[k].begin(), g.plscr[k].end()));
        addRow(s, "plperc", std::vector<double>(g.plperc[k].begin(), g.plperc[k].end()));
        addRow(s, "plbhlz", std::vector<double>(g.plbhlz[k].begin(), g.plbhlz[k].end()));
        addRow(s, "plsb", std::vector<double>(g.plsb[k].begin(), g.plsb[k].end()));
        addRow(s, "plbhlzscr", std::vector<double>(g.plbhlzscr[k].begin(), g.plbhlzscr[k].end()));
        addRow(s, "plbal", std::vector<int>(g.plbal[k].begin(), g.plbal[k].end()));
    }
    return s;
}

// FNV-1a, 64 bits.
inline uint64_t checksum(const std::string& s)
{
    uint64_t h = 0xcbf29ce484222325ULL;
    for (unsigned char c : s) {
        h ^= c;
        h *= 0x100000001b3ULL;
    }
    return h;
}

} // namespace standingsdump
