#pragma once

// Whole web sites of small competitions, written locally (no upload) with
// every page kind the options offer, for the checks that read a site as its
// visitors' tools do: the file list, xmllint, pgn-extract and Chromium.
//
// The competitions, one per SiteKind:
// - Swiss: the result reports' Swiss (nine players, byes and absences of
//   every kind, a last round without results) with moves in two games;
// - DoubleRoundRobin: four players who meet twice with the colours swapped;
// - Amsterdam: eight players in two pools of four, one round each;
// - Teams: the result reports' team competition (three teams of two members,
//   boards with results) with moves on two boards;
// - Hostile: the Swiss, whose participants' names and web link, and the
//   event's name and place, try to break out of the attribute, the script
//   and the link they are written into; the two hostile players' game has
//   moves, so their names stand in a viewer page's script.
//
// The run's target is the last round; the moves are published with the
// chess viewer of the source tree's install folder.

#include "exchange/website.h"
#include "exchange/webviewer.h"
#include "foundation/settings.h"
#include "foundation/tools.h"
#include "records/board.h"
#include "records/game.h"
#include "tests/commandoutput.h"
#include "tests/exchange/site/everypagekind.h"
#include "tests/foundation/testsupport.h"
#include "tests/reports/resultreportfixture.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace site_test {

enum class SiteKind
{
    Swiss,
    DoubleRoundRobin,
    Amsterdam,
    Teams,
    Hostile,
};

inline const char* kindName(SiteKind kind)
{
    switch (kind) {
    case SiteKind::Swiss:
        return "swiss";
    case SiteKind::DoubleRoundRobin:
        return "doublerobin";
    case SiteKind::Amsterdam:
        return "amsterdam";
    case SiteKind::Teams:
        return "teams";
    case SiteKind::Hostile:
        return "hostile";
    }
    return "";
}

// The names and the link of the hostile site: each closes what it is
// written into and adds a handler, a script or a script link.
inline const std::string kAttributeBreaker = "X\" onclick=\"z";
inline const std::string kScriptBreaker = "</script><script>document.title='z'</script>";
inline const std::string kScriptLink = "javascript:z";

// A game of moves that ends in a known position, and one whose moves stop
// after a capture and a check.
inline const char* const kRuyLopez = "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7";
inline const char* const kScandinavian = "1. e4 d5 2. exd5 Qxd5 3. Nc3 Qa5 4. d4 Nf6 5. Bd2 Bf5 6. Bc4 e6";

// A picture of one white pixel.
inline const std::string kOnePixelGif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00"
                                      "!\xf9\x04\x01\x00\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00"
                                      "\x00\x02\x02"
                                      "D\x01\x00;",
    43);

inline std::string quoted(const std::string& path)
{
    return "'" + path + "'";
}

struct SiteTest : ResultReportTest
{
    TestFolder folder;
    WebValues values;
    WebTexts texts;
    WebViewerSet viewers;
    SilentWebProgress progress;
    std::string site = folder.path("site");

    SiteTest()
    {
        settings.encWebsite = 3; // UTF-8
        settings.iso639code = "en";
        viewers.add(std::make_unique<WebViewer>(std::string(OVRANDO_INSTALL_DIR) + "/Viewers/Chess"));
        // The flags of the fixture's countries: a real picture each, since
        // the browser reports one it cannot decode.
        settings.programPath = folder.path("prog");
        for (const char* flag : { "nl", "de", "be" })
            writeBytes(folder.path(std::string("prog/Flags/") + flag + ".gif"), kOnePixelGif);
        std::filesystem::create_directories(site);
        values.baseDirectory = site;
        values.FTPPublish = false;
        everyPageKind(values);
    }

    // The competition of the kind, built into comp.
    void build(SiteKind kind)
    {
        comp.addPeriod();
        comp.periods[0]->name = "Weekend";
        switch (kind) {
        case SiteKind::Swiss:
        case SiteKind::Hostile:
            buildSwissWithMoves();
            break;
        case SiteKind::DoubleRoundRobin:
            buildDoubleRobin();
            break;
        case SiteKind::Amsterdam:
            buildAmsterdam();
            break;
        case SiteKind::Teams:
            buildTeamsWithMoves();
            values.PublishPGN = int(PublishPgn::PerRound);
            break;
        }
        if (kind == SiteKind::Hostile) {
            CompGroup& g = *comp.groups[0];
            g.players[0]->famName = kAttributeBreaker;
            g.players[0]->firstName.clear();
            g.players[1]->famName = kScriptBreaker;
            g.players[1]->firstName.clear();
            g.players[1]->prefix.clear();
            g.players[2]->link1 = kScriptLink;
            g.players[3]->link1 = " JavaScript:z"; // the scheme in other case, after a blank
            // Both names in one viewer page's script, and the event and its
            // place as hostile as they.
            g.round(1)->games[0]->movelist.addLine(kRuyLopez);
            comp.name = "Open " + kScriptBreaker;
            comp.city = kAttributeBreaker;
        }
    }

    void buildSwissWithMoves()
    {
        CompGroup& g = buildSwiss();
        g.round(0)->games[0]->movelist.addLine(kRuyLopez);
        g.round(2)->games[2]->movelist.addLine(kScandinavian);
        g.round(0)->period = 0;
    }

    void buildDoubleRobin()
    {
        comp.pairingsyst = SYSTEM_ROBIN;
        CompGroup& g = *comp.groups[0];
        g.groupName = "Masters";
        g.tgtrounds = 6;
        const char* names[][2] = { { "Ada", "Appel" }, { "Bas", "Bos" }, { "Cor", "Claes" }, { "Dewi", "Dijk" } };
        for (int i = 0; i < 4; ++i)
            addPlayer(g, names[i][0], "", names[i][1], 2200 - 50 * i, i % 2 == 0 ? "nl" : "be");
        g.rebuildPairingNr();
        // The circle of four: (0-3 1-2) (2-0 3-1) (0-1 2-3), then the same with
        // the colours swapped.
        const int pairs[3][2][2] = { { { 0, 3 }, { 1, 2 } }, { { 2, 0 }, { 3, 1 } }, { { 0, 1 }, { 2, 3 } } };
        const int results[] = { RES_WHITE_WINS, RES_DRAW, RES_BLACK_WINS };
        for (int cycle = 0; cycle < 2; ++cycle)
            for (int rd = 0; rd < 3; ++rd) {
                Plround& r = addRound(g, encodeDate(2024, 6, 1) + 7 * (3 * cycle + rd));
                for (int i = 0; i < 2; ++i) {
                    const int* p = pairs[rd][i];
                    addGame(r, p[cycle], p[1 - cycle], results[(rd + i + cycle) % 3]);
                }
            }
        g.round(5)->games[0]->movelist.addLine(kScandinavian);
    }

    void buildAmsterdam()
    {
        comp.pairingsyst = SYSTEM_AMSTERDAM;
        CompGroup& g = *comp.groups[0];
        g.groupName = "Pools";
        g.tgtrounds = 1;
        g.nrPools = 2;
        const char* names[] = { "Aker", "Bolt", "Cuyp", "Dam", "Eems", "Fok", "Goes", "Hals" };
        for (int i = 0; i < 8; ++i) {
            Player& p = addPlayer(g, "", "", names[i], 2000 - 25 * i, i < 4 ? "nl" : "de");
            p.pool = i % 2;
            p.poolIndex = i / 2;
        }
        g.rebuildPairingNr();
        Plround& r = addRound(g, encodeDate(2024, 7, 1));
        r.preferredPoolSize = 4;
        // Every pool a round robin of four in one round.
        const int results[] = { RES_WHITE_WINS, RES_DRAW, RES_BLACK_WINS };
        int n = 0;
        for (int pool = 0; pool < 2; ++pool)
            for (int a = 0; a < 4; ++a)
                for (int b = a + 1; b < 4; ++b)
                    addGame(r, pool + 2 * a, pool + 2 * b, results[n++ % 3]);
        r.games[0]->movelist.addLine(kRuyLopez);
    }

    void buildTeamsWithMoves()
    {
        CompGroup& g = buildTeams();
        g.round(0)->games[0]->boards[0]->movelist.addLine(kRuyLopez);
        g.round(1)->games[0]->boards[0]->movelist.addLine(kScandinavian);
    }

    // The whole run; the generator stays for the names of the pages.
    std::unique_ptr<WebSiteGenerator> gen;
    bool generate()
    {
        gen = std::make_unique<WebSiteGenerator>(comp, values, texts, viewers, OVRANDO_INSTALL_DIR);
        gen->pauseMs = 0;
        return gen->generate(progress);
    }

    // Every file of the site by its path in the site ("Flags/nl.gif"), sorted.
    std::vector<std::string> siteFiles() const
    {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::recursive_directory_iterator(site))
            if (e.is_regular_file())
                names.push_back(std::filesystem::relative(e.path(), site).generic_string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::vector<std::string> siteFiles(const std::string& extension) const
    {
        std::vector<std::string> names = siteFiles();
        std::erase_if(names, [&](const std::string& n) { return !n.ends_with(extension); });
        return names;
    }
    std::string sitePath(const std::string& name) const
    {
        return site + "/" + name;
    }
};

} // namespace site_test
