#pragma once

// The fixture of the competition-file tests: the country list read, the
// console dialog at hand, the XML text of a saved file (unpacked for the
// compressed kinds), and a competition with some of everything.

#include "foundation/compression.h"
#include "foundation/dialogform.h"
#include "records/absboard.h"
#include "records/board.h"
#include "records/individual.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"

#include <regex>
#include <string>

struct CompFileTest : CompetitionTest
{
    TDialogForm& dialog = app->consoleDialog();

    CompFileTest()
    {
        app->countries().readItems(std::string(OVRANDO_INSTALL_DIR) + "/Countries.dat");
    }

    // The XML a file holds: its bytes, unpacked first for ".ovdz" and ".otplz".
    std::string xmlOf(const std::string& fn)
    {
        if (!isCompressedFile(fn))
            return readBytes(fn);
        const std::string plain = path("unpacked.xml");
        Compressor(plain, fn).decompress();
        return readBytes(plain);
    }

    // The text without the header's time of writing.
    static std::string withoutCreated(const std::string& xml)
    {
        static const std::regex created("<Created>[^<]*</Created>");
        return std::regex_replace(xml, created, "<Created/>");
    }

    // What the competition would write now (SaveMode::Normal without the login),
    // leaving its state alone: the measure of "nothing changed".
    std::string contents(Competition& c)
    {
        const std::string fn = path("contents.ovd");
        EXPECT_TRUE(c.writeCompCopy(fn, SaveMode::Normal));
        return withoutCreated(readBytes(fn));
    }

    // A team competition with two groups and every kind of master data:
    // group 0 of individual players with games, byes, an external game and
    // absences; group 1 of teams with members, boards and absence boards.
    static void fill(Competition& c)
    {
        c.name = "Club \"championship\" <2024>";
        c.site = "Utrecht";
        c.organisationEMail = "arbiter@example.org";
        c.FTPSite = "ftp.example.org";
        c.FTPUser = "webmaster";
        c.FTPPassword = "pa55-w\xC3\xB6rd";
        c.useminor = true;
        c.useIndividuals = true;
        c.useAbsMinor = true;
        c.useAbsIndividuals = true;
        c.Compmemo.addLine("first note");
        c.Compmemo.addLine("second note");
        c.warnChecks.checks = { 1, 0, 2, 0, 1 };
        c.pict.setDataSize(9);
        c.pict.decode("Zx9+aBc/Qw==", 0);
        c.pict.format = PictureWrapper::PNG;
        c.pict.filename = "logo.png";
        c.periods[0]->name = "Autumn";
        c.periods[size_t(c.addPeriod())]->name = "Spring";
        c.categories[0]->name = "Seniors";
        c.categories[size_t(c.addCategory())]->name = "Juniors";
        c.gameTypes.clear();
        c.gameTypes.push_back(std::make_unique<GameType>(0));
        c.gameTypes[0]->name = "Rapid";
        c.kfacts.push_back(std::make_unique<KFact>(0, 20));
        c.kfacts[0]->maxRating = 2399;
        c.setSimpleAcceleration();
        c.teams[size_t(c.addTeam())]->name = "Rooks";
        c.venues[size_t(c.addVenue())]->name = "Annex";
        TeamProhibited& tp = *c.teamProhibiteds[size_t(c.addTeamProhibited())];
        tp.team1 = 0;
        tp.team2 = 1;
        CountryProhibited& cp = *c.countryProhibiteds[size_t(c.addCountryProhibited())];
        cp.country1 = "nl";
        cp.country2 = "be";
        ExtOpp& e = *c.extOpponents[size_t(c.addExtOpponent())];
        e.name = "Visitor";
        e.rating = 2100;
        c.rankOrders[size_t(c.addRankOrder())]->name = "Second order";
        c.rankLayouts[size_t(c.addRankLayout())]->name = "Second layout";

        CompGroup& g0 = *c.groups[0];
        g0.groupName = "Open";
        g0.groupMemo.addLine("group note");
        std::mt19937 rng(7);
        generate::players(g0, 9, rng);
        generate::rounds(g0, 3, rng);
        Plround& r0 = *g0.rounds[0];
        Plround& r2 = *g0.rounds[2];
        Absence& ext = *r2.absences[0]; // the bye becomes a game against the visitor
        ext.reason = ABS_EXTERN;
        ext.extopponent = 0;
        ext.extresult = 1;
        r2.byes.clear();
        r0.name = "First";
        r0.roundMemo.addLine("round note");
        PlayerProhibited* pp = new PlayerProhibited(0);
        pp->player1 = 1;
        pp->player2 = 4;
        g0.playerProhibiteds.emplace_back(pp);
        g0.actplayer = 2;
        g0.actRound = 1;

        CompGroup& g1 = *c.groups[size_t(c.addgroup())];
        g1.groupName = "Teams";
        g1.boards = 2;
        for (const char* name : { "Ajax", "Bishops", "Castles" }) {
            Player& p = generate::addPlayer(g1);
            p.firstName.clear();
            p.famName = name;
            for (int m = 0; m < 3; ++m)
                p.individuals[size_t(p.addIndividual())]->famName = std::string(name) + std::to_string(m);
        }
        Plround& t0 = generate::addRound(g1);
        Game& match = generate::addGame(t0, 0, 1, RES_WHITE_WINS);
        for (auto [w, b] : { std::pair { 0, 2 }, std::pair { 1, 0 } }) {
            Board& bd = *match.boards[size_t(match.addBoard())];
            bd.whitenr = w;
            bd.blacknr = b;
            bd.reslt = BRES_WHITE_WINS;
            bd.GameID = c.getNewGameID();
        }
        Absence& a = generate::addAbsence(t0, 2, ABS_WITH_MSG);
        a.boards[size_t(a.addBoard())]->playernr = 1;
        c.actGroup = 1;
        // Minor scores as a read computes them, so that a file read back
        // holds what was saved.
        c.fixMinorScores();
    }
};
