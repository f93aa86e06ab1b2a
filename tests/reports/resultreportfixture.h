#pragma once

// A small Swiss tournament for the result reports, built in code so that every
// case it holds is visible here: nine players (two of them unrated, one
// without an identifier, one whose identifier and one whose name are longer
// than a TRF field, names with letters outside ASCII), two club teams, four
// rounds with played, unrated and forfeited games, every bye kind (pairing
// allocated, manual, loss, draw and win bye), absences with and without
// message, a last round whose games have no result yet, a prohibited pair of
// players, a prohibited pair of teams, team mates kept apart, and an
// acceleration of the top half in the first two rounds.
//
// TeamReportTest holds a team competition with members: two groups of none,
// one group of three teams of two members, two rounds.

#include "competition/acceleration.h"
#include "competition/competition.h"
#include "competition/compgroup.h"
#include "competition/masterdata.h"
#include "foundation/countrylist.h"
#include "records/absence.h"
#include "records/board.h"
#include "records/game.h"
#include "records/individual.h"
#include "records/plround.h"
#include "records/prohibited.h"
#include "records/resultcodes.h"
#include "tests/competition/competitionfixture.h"

#include <fstream>
#include <sstream>
#include <string>

struct ResultReportTest : CompetitionTest
{
    Competition comp;

    ResultReportTest()
    {
        settings.trfVersion = 2;
        settings.encResRep = 3; // UTF-8 without mark, so the golden files read as text
        CountryList& list = app->countries();
        for (auto [code, fide, name] : std::vector<std::tuple<const char*, const char*, const char*>> {
                 { "nl", "NED", "Netherlands" }, { "de", "GER", "Germany" }, { "be", "BEL", "Belgium" } }) {
            auto c = std::make_unique<Country>();
            c->code = code;
            c->fide = fide;
            c->name = name;
            list.items.push_back(std::move(c));
        }
        comp.name = "Spring Open";
        comp.id = "SO24";
        comp.city = "Utrecht";
        comp.countrycode = "nl";
        comp.chiefArbiter = "Alma Arbiter";
        comp.deputyArbiter = "Dirk Deputy";
        comp.speedofplay = "90'+30\"";
        comp.startDate = encodeDate(2024, 5, 10);
        comp.endDate = encodeDate(2024, 5, 12);
        comp.pairingsyst = SYSTEM_SWISS;
        comp.acolfirstcol = 0;
        comp.selection.groupItem = 0;
    }

    // The file's bytes.
    static std::string readAll(const std::string& fn)
    {
        std::ifstream in(fn, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    Player& addPlayer(CompGroup& g, const std::string& first, const std::string& prefix, const std::string& last,
        int rating, const std::string& country)
    {
        Player& p = *g.players[size_t(g.addplayer(false))];
        p.firstName = first;
        p.prefix = prefix;
        p.famName = last;
        p.initrating = rating;
        p.countrycode = country;
        return p;
    }
    static Plround& addRound(CompGroup& g, DateTime date)
    {
        g.rounds.push_back(makeOwned<Plround>(g, g.nrrounds()));
        Plround& r = *g.rounds.back();
        r.date = date;
        r.confirmed = true;
        return r;
    }
    static Game& addGame(Plround& r, int white, int black, int res)
    {
        Game& gm = *r.games[size_t(r.addgame())];
        gm.whitenr = white;
        gm.blacknr = black;
        gm.reslt = res;
        return gm;
    }
    static Absence& addAbs(Plround& r, int player, int reason)
    {
        Absence& a = *r.absences[size_t(r.addabsence())];
        a.playernr = player;
        a.reason = reason;
        return a;
    }
    int titleIndex(const std::string& name) const
    {
        for (int i = 0; i < comp.nrtitles(); ++i)
            if (comp.titleName(i) == name)
                return i;
        return 0;
    }

    // The Swiss tournament of the header comment in group 0.
    CompGroup& buildSwiss()
    {
        CompGroup& g = *comp.groups[0];
        g.groupName = "Open";
        g.tgtrounds = 5;
        g.altseed = 1;
        comp.teams[0]->name = "Rooks";
        comp.teams[0]->teamCode = "ROO";
        const int knights = comp.addTeam();
        comp.teams[size_t(knights)]->name = "Knights";
        comp.teams[size_t(knights)]->teamCode = "KNI";
        const int pawns = comp.addTeam();
        comp.teams[size_t(pawns)]->name = "Pawns of the Royal Utrecht Chess Society";

        Player& anna = addPlayer(g, "Anna", "", "Berg", 2450, "nl");
        anna.gender = 1;
        anna.title = titleIndex("IM");
        anna.playerId = "1503014";
        anna.altId = "N100";
        anna.dateOfBirth = encodeDate(1990, 3, 4);
        anna.team = 0;
        Player& bram = addPlayer(g, "Bram", "de", "Vries", 2310, "nl");
        bram.gender = 2;
        bram.title = titleIndex("FM");
        bram.playerId = "1500001";
        bram.dateOfBirth = encodeDate(1985, 11, 20);
        bram.team = 0;
        Player& carla = addPlayer(g, "Carla", "", "Jansen", 2105, "de");
        carla.gender = 1;
        carla.playerId = "4610000";
        carla.dateOfBirth = encodeDate(2001, 7, 1);
        carla.team = knights;
        Player& dirk = addPlayer(g, "Dirk", "van der", "Meer", 1980, "nl");
        dirk.gender = 2;
        dirk.team = pawns; // no identifier, no birthday
        Player& eva = addPlayer(g, "Eva", "", "Klein", 1850, "de");
        eva.gender = 1;
        eva.playerId = "4620000";
        eva.dateOfBirth = encodeDate(2010, 1, 15);
        eva.team = knights;
        Player& juergen = addPlayer(g, "Jürgen", "", "Groß", 0, "de");
        juergen.gender = 2;
        juergen.playerId = "4630000";
        juergen.dateOfBirth = encodeDate(1970, 12, 31);
        juergen.team = pawns;
        Player& gert = addPlayer(g, "Gert", "", "Bos", 0, "be");
        gert.gender = 2;
        gert.playerId = "123456789012345"; // longer than the field
        gert.dateOfBirth = encodeDate(1995, 6, 6);
        gert.team = pawns;
        Player& maxi = addPlayer(g, "Maximiliane Alexandra", "von", "Hohenberg-Wittelsbach", 1720, "de");
        maxi.gender = 1;
        maxi.playerId = "4640000";
        maxi.dateOfBirth = encodeDate(2005, 2, 28);
        maxi.team = knights;
        Player& ivo = addPlayer(g, "Ivo", "", "Smit", 1650, "nl");
        ivo.gender = 2;
        ivo.playerId = "1520000";
        ivo.dateOfBirth = encodeDate(1999, 9, 9);
        ivo.team = pawns;
        g.rebuildPairingNr();

        Plround& r1 = addRound(g, encodeDate(2024, 5, 10));
        addGame(r1, 0, 4, RES_WHITE_WINS);
        addGame(r1, 5, 1, RES_BLACK_WINS);
        addGame(r1, 2, 6, RES_DRAW);
        addGame(r1, 3, 7, RES_FORF_WHITE_WINS);
        addAbs(r1, 8, ABS_WITH_MSG);
        Plround& r2 = addRound(g, encodeDate(2024, 5, 10));
        addGame(r2, 0, 1, RES_DRAW).ratedGame = false;
        addGame(r2, 4, 2, RES_BLACK_WINS);
        addGame(r2, 7, 5, RES_WHITE_WINS);
        addAbs(r2, 6, ABS_PAIRING_BYE);
        addAbs(r2, 3, ABS_MANUAL_BYE);
        addAbs(r2, 8, ABS_NO_MSG);
        Plround& r3 = addRound(g, encodeDate(2024, 5, 11));
        addGame(r3, 1, 3, RES_WHITE_WINS);
        addGame(r3, 2, 0, RES_FORF_BLACK_WINS);
        addGame(r3, 5, 4, RES_DRAW);
        addAbs(r3, 6, ABS_DRAW_BYE);
        addAbs(r3, 7, ABS_LOSS_BYE);
        addAbs(r3, 8, ABS_WIN_BYE);
        Plround& r4 = addRound(g, encodeDate(2024, 5, 12));
        addGame(r4, 0, 2, RES_NONE);
        addGame(r4, 4, 1, RES_NONE);
        addGame(r4, 6, 7, RES_NONE);
        addAbs(r4, 8, ABS_PAIRING_BYE);
        // player 5 has nothing in the last round; player 3 neither.

        PlayerProhibited& pp = *g.playerProhibiteds[size_t(g.addPlayerProhibited())];
        pp.player1 = 0;
        pp.player2 = 1;
        TeamProhibited& tp = *comp.teamProhibiteds[size_t(comp.addTeamProhibited())];
        tp.team1 = knights;
        tp.team2 = 0;
        comp.allowTeamMatesPairing = false;
        comp.trfOptions = 1; // team lines

        Acceleration& acc = *comp.accelerations[size_t(comp.addAcceleration())];
        acc.firstRound = 0;
        acc.lastRound = 1;
        acc.accelScore = 1;
        for (const auto& p : g.players)
            p->accelhist = { p->pairingnr < 4 ? 1.0 : 0.0, p->pairingnr < 4 ? 1.0 : 0.0 };
        return g;
    }

    // The team competition of the header comment; the group of the teams is
    // selected.
    CompGroup& buildTeams()
    {
        comp.useminor = true;
        comp.useIndividuals = true;
        CompGroup& g = *comp.groups[0];
        g.groupName = "Teams";
        g.boards = 2;
        g.tgtrounds = 3;
        g.altseed = 0;
        const char* teams[] = { "Utrecht 1", "Leiden", "Delft" };
        const char* members[][2] = { { "Ada", "Appel" }, { "Bob", "Bakker" }, { "Cas", "Claes" }, { "Dea", "Dijk" },
            { "Eli", "Eck" }, { "Fay", "Frank" } };
        for (int t = 0; t < 3; ++t) {
            Player& team = addPlayer(g, "", "", teams[t], 0, "nl");
            team.gender = 4;
            for (int m = 0; m < 2; ++m) {
                Individual& ind = *team.individual(team.addIndividual());
                ind.firstName = members[2 * t + m][0];
                ind.famName = members[2 * t + m][1];
                ind.initrating = 2000 - 100 * (2 * t + m);
                ind.playerId = std::to_string(7000 + 2 * t + m);
                ind.countrycode = "nl";
                ind.gender = m == 0 ? 2 : 1;
            }
        }
        g.rebuildPairingNr();
        Plround& r1 = addRound(g, encodeDate(2024, 5, 10));
        Game& m1 = addGame(r1, 0, 1, RES_WHITE_WINS);
        addBoard(m1, 0, 0, BRES_WHITE_WINS);
        addBoard(m1, 1, 1, BRES_DRAW);
        addAbs(r1, 2, ABS_PAIRING_BYE);
        Plround& r2 = addRound(g, encodeDate(2024, 5, 11));
        Game& m2 = addGame(r2, 2, 0, RES_DRAW);
        addBoard(m2, 0, 0, BRES_BLACK_WINS);
        addBoard(m2, 1, 1, BRES_FORF_WHITE_WINS);
        addAbs(r2, 1, ABS_PAIRING_BYE);
        return g;
    }
    static Board& addBoard(Game& gm, int white, int black, int res)
    {
        Board& b = *gm.boards[size_t(gm.addBoard())];
        b.whitenr = white;
        b.blacknr = black;
        b.reslt = res;
        return b;
    }
};
