/*
 * Builds a complete competition in memory before each test body and offers helpers to name an
 * output file and read it back. The constructor pins the clock and loads the countries, then fill
 * adds teams, players and rounds in that order. Games refer to players by their position in the
 * group, so the order in which players are added is part of the data.
 */
#pragma once

// The competition the federation result files are written from: a Swiss
// event of two groups with the names a federation file must survive (an
// ampersand and angle brackets, accents, a name prefix, a missing and an
// over-long identifier), a win, a draw, a loss, a forfeit, a pairing bye,
// an unrated player, a game without result, an adjourned game and a round
// in which a player has nothing. Group A is selected.

#include "competition/competition.h"
#include "foundation/countrylist.h"
#include "foundation/datetime.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "tests/competition/generate.h"
#include "tests/foundation/testapp.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

struct FederationTest : AppTest
{
    FederationTest()
    {
        // Fixes the current time at 10:30 on 17 May 2024, so that output which shows it is the
        // same on every run.
        pinClockForTests(encodeDate(2024, 5, 17) + encodeTime(10, 30, 0));
        app->countries().readItems(std::string(OVRANDO_INSTALL_DIR) + "/Countries.dat");
        fill(comp);
    }
    ~FederationTest() override
    {
        // The pinned time is not part of this object, so it is reset here and does not reach later
        // tests.
        pinClockForTests(0);
    }

    struct Person
    {
        const char* first;
        const char* prefix;
        const char* last;
        const char* id;
        const char* alt;
        int rating;
        int altrating;
        DateTime born;
        int gender;
        const char* country;
        // Index into the competition's teams; -1 for a player without one.
        int team;
    };

    // Appends p to g; the first person added is player 0 in the calls that add games and absences.
    static void addPerson(CompGroup& g, const Person& p)
    {
        Player& pl = generate::addPlayer(g);
        pl.firstName = p.first;
        pl.prefix = p.prefix;
        pl.famName = p.last;
        pl.playerId = p.id;
        pl.altId = p.alt;
        pl.initrating = p.rating;
        pl.altrating = p.altrating;
        pl.dateOfBirth = p.born;
        pl.gender = p.gender;
        pl.countrycode = p.country;
        pl.team = p.team;
    }

    static Plround& round(CompGroup& g, DateTime d)
    {
        Plround& r = generate::addRound(g);
        r.date = d;
        return r;
    }

    // The event of the file comment.
    static void fill(Competition& c)
    {
        c.name = "Spring Open";
        c.id = "E-2024-17";
        c.site = "Town Hall";
        c.city = "Köln";
        c.countrycode = "de";
        c.organisation = "SK Köln";
        c.chiefArbiter = "Ada Arbiter";
        c.deputyArbiter = "Bert Deputy";
        c.speedofplay = "90+30";
        c.startDate = encodeDate(2024, 5, 1);
        c.endDate = encodeDate(2024, 5, 3);
        c.reportForfeits = true;
        c.Compmemo.addLine("Thanks to all helpers");
        c.teams[0]->name = "SK Köln";
        c.teams[0]->teamCode = "NRW-12345";
        // addTeam returns the new team's index. The next line counts on it being 1, after the team
        // that a new competition already has.
        c.teams[c.addTeam()]->name = "Smith & Sons Club";
        c.teams[1]->teamCode = "SSC";

        CompGroup& a = *c.groups[0];
        a.groupName = "Group A";
        // A row's position is the player's index, 0 to 6, so moving a row changes who plays whom
        // below. The ć in the last row has no Windows-1252 code, so an ANSI file cannot hold that
        // name unchanged.
        const Person people[] = {
            { "Jürgen", "", "Müller", "4600010", "12345", 2100, 2050, encodeDate(1980, 3, 4), 2, "de", 0 },
            { "John", "", "Smith & <Sons>", "", "", 1900, 0, encodeDate(1975, 6, 7), 2, "gb", 1 },
            { "Anna", "van der", "Berg", "1503014", "NL77", 0, 0, encodeDate(2010, 12, 31), 1, "nl", -1 },
            { "Eva", "", "Novák", "123456789012", "", 1750, 1700, encodeDate(1990, 1, 2), 1, "cz", 0 },
            { "Luca", "", "Rossi", "855123", "", 1600, 0, encodeDate(1985, 8, 9), 2, "it", 1 },
            { "Hugo", "", "Peeters", "", "", 1500, 0, encodeDate(2000, 2, 29), 2, "be", 0 },
            { "Zoë", "", "Šimić", "1400", "", 1450, 0, encodeDate(1995, 11, 30), 1, "hr", 0 },
        };
        for (const Person& p : people)
            addPerson(a, p);

        Plround& r1 = round(a, encodeDate(2024, 5, 1));
        // The first index has White: player 0 beats player 6.
        generate::addGame(r1, 0, 6, RES_WHITE_WINS);
        generate::addGame(r1, 1, 2, RES_DRAW);
        generate::addGame(r1, 3, 4, RES_BLACK_WINS);
        generate::addAbsence(r1, 5, ABS_PAIRING_BYE);
        Plround& r2 = round(a, encodeDate(2024, 5, 2));
        generate::addGame(r2, 4, 0, RES_DRAW);
        // The forfeit that reportForfeits applies to: player 6 wins without play against player 1.
        generate::addGame(r2, 6, 1, RES_FORF_WHITE_WINS);
        generate::addGame(r2, 2, 5, RES_NONE);
        generate::addAbsence(r2, 3, ABS_WITH_MSG);
        // Player 2 is left out of this round on purpose, with neither a game nor an absence; the
        // other six all play.
        Plround& r3 = round(a, encodeDate(2024, 5, 3));
        generate::addGame(r3, 0, 3, RES_WHITE_WINS);
        generate::addGame(r3, 1, 4, RES_ADJOURNED);
        generate::addGame(r3, 5, 6, RES_BLACK_WINS);

        CompGroup& b = *c.groups[size_t(c.addgroup())];
        b.groupName = "Group B";
        // Indices start again at 0 in this group, so in its only game Tom (1) has White and beats
        // Pia (0).
        addPerson(b, { "Pia", "", "Weiss", "2000001", "", 1300, 0, encodeDate(2012, 4, 5), 1, "at", 0 });
        addPerson(b, { "Tom", "", "Hart", "2000002", "", 0, 0, encodeDate(2011, 7, 8), 2, "at", 0 });
        Plround& b1 = round(b, encodeDate(2024, 5, 2));
        generate::addGame(b1, 1, 0, RES_WHITE_WINS);

        c.selection.groupItem = 0;
    }

    static std::string readAll(const std::string& fn)
    {
        // Binary mode keeps line ends and any byte-order mark as written. A file that cannot be
        // opened gives an empty string.
        std::ifstream in(fn, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // Only builds the path; the report creates the file.
    std::string file(const std::string& name) const
    {
        return env.root + "/" + name;
    }

    // Constructed after the AppTest base and before the constructor body, so it exists when fill
    // runs.
    Competition comp;
};
