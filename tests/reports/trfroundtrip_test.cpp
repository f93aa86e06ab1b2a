// A TRF file read back: the competition's own export gives the same
// tournament again, and a file in FIDE's published layout imports.
#include "foundation/encodings.h"
#include "foundation/infoform.h"
#include "reports/trfxreport.h"
#include "tests/competition/generate.h"
#include "tests/golden.h"
#include "tests/reports/resultreportfixture.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <sys/wait.h>
#include <tuple>

namespace {

std::vector<std::string> fileLines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string l;
    while (std::getline(in, l)) {
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        out.push_back(l);
    }
    return out;
}

// The player lines of a TRF by start number.
std::map<int, std::string> playerLines(const std::vector<std::string>& lines)
{
    std::map<int, std::string> out;
    for (const std::string& l : lines)
        if (l.rfind("001 ", 0) == 0)
            out[std::atoi(l.substr(4, 4).c_str())] = l;
    return out;
}

// The exit status and output (both streams) of a command line made of the
// test's own paths.
std::pair<int, std::string> run(const std::string& command)
{
    std::string out;
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p)
        return { -1, out };
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    const int status = pclose(p);
    return { WIFEXITED(status) ? WEXITSTATUS(status) : -1, out };
}

double accelOf(const Player& p, int rd)
{
    return rd < int(p.accelhist.size()) ? p.accelhist[size_t(rd)] : 0.0;
}

struct TrfRoundTripTest : ResultReportTest
{
    Competition back;

    TrfRoundTripTest()
    {
        back.selection.groupItem = 0;
    }
    CompGroup& backGroup()
    {
        return *back.groups.front();
    }
    // A TRF text imported and exported twice: the text is imported into
    // imported and exported to first, which is imported into again and
    // exported to second.
    struct Twice
    {
        Competition imported, again;
        std::string first, second;
    };
    void importExportTwice(const std::string& text, Twice& t)
    {
        const std::string in = path("in.trf");
        std::ofstream(in, std::ios::binary) << text;
        t.first = path("first.trf");
        t.second = path("second.trf");
        t.imported.selection.groupItem = t.again.selection.groupItem = 0;
        ASSERT_TRUE(t.imported.readCompTRF(in, {}));
        ASSERT_TRUE(writeCompetitionTrf(t.imported, t.first));
        ASSERT_TRUE(t.again.readCompTRF(t.first, {}));
        ASSERT_TRUE(writeCompetitionTrf(t.again, t.second));
    }
};

// Every line but the prohibited pairs and the accelerations is written again
// byte for byte: players, ratings, identities, games with their results and
// rated flags, byes, round dates, teams, scores, planned rounds and first
// colour. The prohibited pairs come back as pairs of players (the export
// spells team and team-mate rules out as pairs) and the accelerations as
// each player's history.
TEST_F(TrfRoundTripTest, TheCompetitionsExportReadBackIsTheSameTournament)
{
    CompGroup& g = buildSwiss();
    const std::string first = path("first.trf");
    const std::string second = path("second.trf");
    ASSERT_TRUE(writeCompetitionTrf(comp, first));
    ASSERT_TRUE(back.readCompTRF(first, {}));
    ASSERT_TRUE(writeCompetitionTrf(back, second));

    auto kept = [](const std::vector<std::string>& lines) {
        std::vector<std::string> out;
        for (const std::string& l : lines)
            if (l.rfind("XXP", 0) != 0 && l.rfind("XXA", 0) != 0 && !l.empty())
                out.push_back(l);
        return out;
    };
    EXPECT_EQ(kept(fileLines(readAll(second))), kept(fileLines(readAll(first))));

    CompGroup& b = backGroup();
    ASSERT_EQ(b.nrplayers(), g.nrplayers());
    EXPECT_EQ(b.tgtrounds, g.tgtrounds);
    for (int x = 0; x < g.nrplayers(); ++x)
        for (int y = 0; y < g.nrplayers(); ++y) {
            if (x == y)
                continue;
            const Player& px = *g.players[size_t(x)];
            const Player& py = *g.players[size_t(y)];
            const bool mates = px.team == py.team && g.teamsize(px.team) > 1;
            EXPECT_EQ(b.isProhibited(x, y), g.isProhibited(x, y) || mates) << x << " " << y;
        }
    for (int x = 0; x < g.nrplayers(); ++x)
        for (int r = 0; r < 2; ++r)
            EXPECT_EQ(accelOf(*b.players[size_t(x)], r), accelOf(*g.players[size_t(x)], r)) << x << " " << r;
    EXPECT_EQ(b.actRound, b.nrrounds() - 1);
    EXPECT_NE(console.str().find("9 players, 4 rounds, 13 games, 8 byes and absences, 3 teams, 16 prohibited "
                                 "pairs, 9 acceleration lines read.\nNothing refused."),
        std::string::npos)
        << console.str();
}

TEST_F(TrfRoundTripTest, AFileInFidesPublishedLayoutImports)
{
    ASSERT_TRUE(back.readCompTRF(goldenFile("competition/trf/fide16.trf").string(), {}));
    EXPECT_EQ(back.name, "Lakeside Spring Open 2024");
    EXPECT_EQ(back.city, "Utrecht");
    EXPECT_EQ(back.countrycode, "nl");
    EXPECT_EQ(back.startDate, encodeDate(2024, 3, 1));
    EXPECT_EQ(back.endDate, encodeDate(2024, 3, 3));
    EXPECT_EQ(back.chiefArbiter, "Anna Arbiter");
    EXPECT_EQ(back.speedofplay, "90 min/40 moves + 30 min + 30 sec increment");

    CompGroup& b = backGroup();
    ASSERT_EQ(b.nrplayers(), 6);
    ASSERT_EQ(b.nrrounds(), 3);
    EXPECT_EQ(b.tgtrounds, 3);
    const Player& beata = *b.players[1];
    EXPECT_EQ(beata.firstName, "Beata");
    EXPECT_EQ(beata.famName, "Novak");
    EXPECT_EQ(beata.gender, 1);
    EXPECT_EQ(back.titleName(beata.title), "WIM");
    EXPECT_EQ(beata.initrating, 2350);
    EXPECT_EQ(beata.countrycode, "de");
    EXPECT_EQ(beata.playerId, "1000002");
    EXPECT_EQ(beata.dateOfBirth, encodeDate(1995, 6, 30));
    EXPECT_EQ(b.players[0]->gender, 2);
    EXPECT_EQ(back.titleName(b.players[0]->title), "GM");
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(b.round(r)->date, encodeDate(2024, 3, 1 + r)) << r;

    struct Played
    {
        int round, white, black, result;
        bool rated;
    };
    const Played games[] = { { 0, 0, 3, RES_WHITE_WINS, true }, { 0, 4, 1, RES_BLACK_WINS, true },
        { 0, 2, 5, RES_FORF_WHITE_WINS, true }, { 1, 1, 0, RES_DRAW, true }, { 1, 3, 2, RES_BLACK_WINS, true },
        { 2, 0, 2, RES_WHITE_WINS, true }, { 2, 3, 4, RES_WHITE_WINS, false } };
    std::set<std::tuple<int, int, int, int, bool>> want, got;
    for (const Played& p : games)
        want.insert({ p.round, p.white, p.black, p.result, p.rated });
    for (int r = 0; r < b.nrrounds(); ++r)
        for (const auto& gm : b.round(r)->games)
            got.insert({ r, gm->whitenr, gm->blacknr, gm->reslt, gm->ratedGame });
    EXPECT_EQ(got, want);
    EXPECT_EQ(b.round(1)->getPlayerStatus(4), ABS_PAIRING_BYE);
    EXPECT_EQ(b.round(1)->getPlayerStatus(5), ABS_LOSS_BYE);
    EXPECT_EQ(b.round(2)->getPlayerStatus(1), ABS_DRAW_BYE);
    EXPECT_EQ(b.round(2)->getPlayerStatus(5), ABS_WIN_BYE);
    EXPECT_NE(console.str().find("Nothing refused."), std::string::npos) << console.str();
}

// A file without XXR plans the rounds it holds. A round added afterwards
// (here the one the reference engine pairs) must raise the XXR written, or the
// engine refuses the file.
TEST_F(TrfRoundTripTest, ARoundAddedAfterAFileWithoutXxrCountsInTheWrittenXxr)
{
    ASSERT_TRUE(back.readCompTRF(goldenFile("competition/trf/dutch8_noxxr.trf").string(), {}));
    CompGroup& b = backGroup();
    ASSERT_EQ(b.nrrounds(), 4);
    ASSERT_EQ(b.tgtrounds, 4);
    Plround& fifth = addRound(b, encodeDate(2024, 6, 5));
    for (auto [white, black, result] :
        { std::tuple { 8, 1, RES_BLACK_WINS }, { 3, 4, RES_DRAW }, { 6, 2, RES_WHITE_WINS }, { 7, 5, RES_BLACK_WINS } })
        addGame(fifth, white - 1, black - 1, result);

    const std::string fn = path("five.trf");
    ASSERT_TRUE(writeCompetitionTrf(back, fn));
    const std::vector<std::string> lines = fileLines(readAll(fn));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "XXR 5"), lines.end());
    for (const auto& [number, line] : playerLines(lines))
        EXPECT_EQ(line.size(), 89u + 5 * 10) << line;

    const char* engine = std::getenv("OVRANDO_REFERENCE_ENGINE");
    if (!engine || !std::filesystem::exists(engine))
        GTEST_SKIP() << "OVRANDO_REFERENCE_ENGINE does not name the reference engine: the file was not checked by it";
    const auto [status, output] = run("'" + std::string(engine) + "' --dutch '" + fn + "' -c");
    EXPECT_EQ(status, 0) << output << readAll(fn);
}

// The start ranks of a FIDE result file are the pairing numbers, whatever
// order the players were entered in: the rating federation's checker pairs
// every round again from those ranks. Players entered in the reverse order
// of their pairing numbers gave a file whose rounds the checker paired
// otherwise.
TEST_F(TrfRoundTripTest, AFideResultFileNumbersByPairingNumberAndItsRoundsCheckAsPaired)
{
    const std::string in = goldenFile("competition/trf/dutch8_noxxr.trf").string();
    ASSERT_TRUE(comp.readCompTRF(in, {}));
    comp.selection.groupItem = 0;
    CompGroup& g = *comp.groups.front();
    const int n = g.nrplayers();
    std::vector<int> reversed(static_cast<size_t>(n));
    for (int j = 0; j < n; ++j)
        reversed[size_t(j)] = n - 1 - j;
    g.sortPlayersToList(reversed);
    ASSERT_EQ(g.players.front()->pairingnr, n - 1);

    const std::string fn = path("fide.trf");
    GroupReport::createRatingReport(
        comp, &g, fn, rtFide, rrSelectedGroup, 0, g.nrrounds() - 1, comp.startDate, comp.endDate, -1, '/', 0, 0);
    // Each start rank is the player's of the file read.
    const std::map<int, std::string> read = playerLines(fileLines(readAll(in)));
    const std::map<int, std::string> written = playerLines(fileLines(readAll(fn)));
    ASSERT_EQ(written.size(), read.size());
    for (const auto& [number, line] : read)
        EXPECT_EQ(written.at(number).substr(14, 33), line.substr(14, 33)) << number;

    const char* engine = std::getenv("OVRANDO_REFERENCE_ENGINE");
    if (!engine || !std::filesystem::exists(engine))
        GTEST_SKIP() << "OVRANDO_REFERENCE_ENGINE does not name the reference engine: the file was not checked by it";
    const auto [status, output] = run("'" + std::string(engine) + "' --dutch '" + fn + "' -c");
    EXPECT_EQ(status, 0) << output;
    EXPECT_EQ(output.find("Checker pairings"), std::string::npos) << output << readAll(fn);
}

// A name the result file's encoding cannot hold is not changed silently:
// the warnings name the player and show the name as written, in the FIDE
// file and in the competition's export. In UTF-8 the name is kept, and the
// rating federation's checker pairs every round as it was paired.
TEST_F(TrfRoundTripTest, ANameTheEncodingCannotHoldIsNamedInTheWarningsAndUtf8KeepsIt)
{
    ASSERT_TRUE(comp.readCompTRF(goldenFile("competition/trf/dutch8_noxxr.trf").string(), {}));
    comp.selection.groupItem = 0;
    CompGroup& g = *comp.groups.front();
    Player& jan = *g.players[2];
    jan.firstName = "Jan";
    jan.prefix.clear();
    jan.famName = "Müller-Łącki";
    const std::string fn = path("names.trf");
    auto shownWarnings = [] {
        std::string all;
        for (const std::string& l : InfoForm->lines)
            all += l + "\n";
        return all;
    };
    const std::string warning = "Player Jan Müller-Łącki: the encoding ANSI cannot hold the name, which is written "
                                "\"Jan Müller-??cki\".";
    for (int type : { int(rtFide), int(rtCompetitionTrf) }) {
        SCOPED_TRACE(type);
        settings.encResRep = encAnsi;
        InfoForm->lines.clear();
        EXPECT_FALSE(GroupReport::createRatingReport(
            comp, &g, fn, type, rrSelectedGroup, 0, g.nrrounds() - 1, comp.startDate, comp.endDate, -1, '/', 0, 0));
        EXPECT_NE(readAll(fn).find("M\xFCller-??cki"), std::string::npos);
        EXPECT_NE(shownWarnings().find(warning), std::string::npos) << shownWarnings();

        settings.encResRep = encUtf8NoBom;
        InfoForm->lines.clear();
        GroupReport::createRatingReport(
            comp, &g, fn, type, rrSelectedGroup, 0, g.nrrounds() - 1, comp.startDate, comp.endDate, -1, '/', 0, 0);
        EXPECT_NE(readAll(fn).find("Müller-Łącki, Jan"), std::string::npos) << readAll(fn);
        EXPECT_EQ(shownWarnings().find("cannot hold"), std::string::npos) << shownWarnings();
    }

    const char* engine = std::getenv("OVRANDO_REFERENCE_ENGINE");
    if (!engine || !std::filesystem::exists(engine))
        GTEST_SKIP() << "OVRANDO_REFERENCE_ENGINE does not name the reference engine: the file was not checked by it";
    GroupReport::createRatingReport(
        comp, &g, fn, rtFide, rrSelectedGroup, 0, g.nrrounds() - 1, comp.startDate, comp.endDate, -1, '/', 0, 0);
    const auto [status, output] = run("'" + std::string(engine) + "' --dutch '" + fn + "' -c");
    EXPECT_EQ(status, 0) << output;
    EXPECT_EQ(output.find("Checker pairings"), std::string::npos) << output << readAll(fn);
}

// The texts of the file's head (the event's place, an arbiter, a team) that
// the 8-bit encoding cannot hold are named as written too, with the setting
// that keeps them; a player's name is named once, by its player's warning.
TEST_F(TrfRoundTripTest, TextsOutsideTheNamesThatTheEncodingCannotHoldAreNamedToo)
{
    ASSERT_TRUE(comp.readCompTRF(goldenFile("competition/trf/dutch8_noxxr.trf").string(), {}));
    comp.selection.groupItem = 0;
    CompGroup& g = *comp.groups.front();
    g.players[2]->famName = "M\u00fcller-\u0141\u0105cki";
    comp.city = "\u0141\u00f3d\u017a";
    comp.chiefArbiter = "\u540d\u524d Arbiter";
    settings.encResRep = encAnsi;
    const std::string fn = path("head.trf");
    for (int type : { int(rtFide), int(rtCompetitionTrf) }) {
        SCOPED_TRACE(type);
        InfoForm->lines.clear();
        EXPECT_FALSE(GroupReport::createRatingReport(
            comp, &g, fn, type, rrSelectedGroup, 0, g.nrrounds() - 1, comp.startDate, comp.endDate, -1, '/', 0, 0));
        std::string head; // the warning that is no player's
        for (const std::string& l : InfoForm->lines)
            if (l.find("\u0141\u00f3d\u017a") != std::string::npos)
                head = l;
        for (const char* part :
            { "\"\u0141\u00f3d\u017a\"", "\"?\u00f3d?\"", "\"\u540d\u524d\"", "\"??\"", "\"Result report/TRF:\"" })
            EXPECT_NE(head.find(part), std::string::npos) << part << " in " << head;
        EXPECT_EQ(head.find("\u0141\u0105cki"), std::string::npos) << head;
    }
}

// With the default setting a TRF of names outside ASCII and outside the
// 8-bit code page (in and beyond the Basic Multilingual Plane), the
// competition's export as the FIDE rating report, is read by the reference
// engine, which stopped on the 8-bit bytes, and paired as the same
// tournament with plain names: every round checked, and the export's next
// round paired.
TEST_F(TrfRoundTripTest, TheDefaultSettingWritesATrfTheEngineReadsAndPairsAsWithPlainNames)
{
    settings.encResRep = Settings().encResRep;
    ASSERT_TRUE(comp.readCompTRF(goldenFile("competition/trf/dutch8_noxxr.trf").string(), {}));
    comp.selection.groupItem = 0;
    CompGroup& g = *comp.groups.front();
    g.tgtrounds = g.nrrounds() + 1;
    const struct
    {
        int type;
        const char* file;
        std::vector<const char*> modes; // of the engine: -c checks every round, -p pairs the next
    } cases[] = { { rtCompetitionTrf, "export.trf", { "-c", "-p" } }, { rtFide, "fide.trf", { "-c" } } };
    const auto write = [&](const std::string& folder) {
        std::filesystem::create_directories(path(folder));
        for (const auto& c : cases)
            GroupReport::createRatingReport(comp, &g, path(folder + "/" + c.file), c.type, rrSelectedGroup, 0,
                g.nrrounds() - 1, comp.startDate, comp.endDate, -1, '/', 0, 0);
    };
    write("plain");
    const std::vector<std::string> names
        = { "\u0141\u00f3d\u017a", "\u540d\u524d", "M\u00fcller \U0001F600", "\u03a9mega", "\u00c7a\u011fr\u0131" };
    for (size_t i = 0; i < names.size(); ++i)
        g.players[i]->famName = names[i];
    InfoForm->lines.clear();
    write("letters");
    for (const std::string& l : InfoForm->lines)
        EXPECT_EQ(l.find("cannot hold"), std::string::npos) << l;

    const char* engine = std::getenv("OVRANDO_REFERENCE_ENGINE");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string plain = path(std::string("plain/") + c.file);
        const std::string letters = path(std::string("letters/") + c.file);
        const std::string bytes = readAll(letters);
        for (const std::string& name : names)
            EXPECT_NE(bytes.find(name), std::string::npos) << name;
        if (!engine || !std::filesystem::exists(engine))
            continue;
        for (const char* mode : c.modes) {
            SCOPED_TRACE(mode);
            const auto [plainStatus, plainOut] = run("'" + std::string(engine) + "' --dutch '" + plain + "' " + mode);
            const auto [status, out] = run("'" + std::string(engine) + "' --dutch '" + letters + "' " + mode);
            EXPECT_EQ(plainStatus, 0) << plainOut;
            EXPECT_EQ(status, 0) << out;
            EXPECT_EQ(out, plainOut);
            EXPECT_FALSE(out.empty());
        }
    }
    if (!engine || !std::filesystem::exists(engine))
        GTEST_SKIP() << "OVRANDO_REFERENCE_ENGINE does not name the reference engine: the files were not checked by it";
}

// A file written in the 8-bit default reads back as written, also when its
// bytes happen to be valid UTF-8: "Ü¯" is DC AF in Windows-1252, which UTF-8
// reads as one Syriac letter, and the next export wrote "?".
TEST_F(TrfRoundTripTest, AFileWrittenInTheEightBitDefaultReadsBackAsWritten)
{
    settings.encResRep = encAnsi;
    CompGroup& g = *comp.groups[0];
    addPlayer(g, "Ü¯", "", "Test", 2000, "nl");
    addPlayer(g, "Bram", "", "Vries", 1900, "nl");
    addGame(addRound(g, encodeDate(2024, 5, 10)), 0, 1, RES_WHITE_WINS);
    const std::string first = path("first.trf");
    const std::string second = path("second.trf");
    ASSERT_TRUE(writeCompetitionTrf(comp, first));
    ASSERT_NE(readAll(first).find("\xDC\xAF"), std::string::npos);
    ASSERT_TRUE(back.readCompTRF(first, {}));
    EXPECT_EQ(backGroup().players[0]->firstName, "Ü¯");
    EXPECT_EQ(backGroup().players[0]->famName, "Test");
    ASSERT_TRUE(writeCompetitionTrf(back, second));
    EXPECT_EQ(readAll(second), readAll(first));
}

// A name without comma is read as the family name alone; written back it gets
// no comma either, so the name field stays as it was.
TEST_F(TrfRoundTripTest, NameFieldsAreWrittenBackAsTheyWereRead)
{
    for (const char* file : { "competition/trf/fide16.trf", "competition/trf/dutch8_noxxr.trf" }) {
        SCOPED_TRACE(file);
        Competition c;
        c.selection.groupItem = 0;
        const std::string in = goldenFile(file).string();
        const std::string out = path("again.trf");
        ASSERT_TRUE(c.readCompTRF(in, {}));
        ASSERT_TRUE(writeCompetitionTrf(c, out));
        const std::map<int, std::string> before = playerLines(fileLines(readAll(in)));
        const std::map<int, std::string> after = playerLines(fileLines(readAll(out)));
        ASSERT_EQ(after.size(), before.size());
        for (const auto& [number, line] : before)
            EXPECT_EQ(after.at(number).substr(14, 33), line.substr(14, 33)) << number;
    }
}

// A round a player has nothing in keeps its column when a later round has an
// entry: a player who only plays in round 2 must not have that game read as
// a round-1 game (where his opponent already played) nor count it twice.
TEST_F(TrfRoundTripTest, ARoundWithNothingBeforeAGameKeepsItsColumn)
{
    CompGroup& g = *comp.groups[0];
    g.tgtrounds = 3;
    addPlayer(g, "Anna", "", "Berg", 2000, "nl");
    addPlayer(g, "Bram", "", "Vries", 1900, "nl");
    addPlayer(g, "Carla", "", "Jansen", 1800, "de");
    addGame(addRound(g, encodeDate(2024, 5, 10)), 0, 1, RES_WHITE_WINS);
    Plround& r2 = addRound(g, encodeDate(2024, 5, 11));
    addGame(r2, 2, 0, RES_WHITE_WINS);
    addAbs(r2, 1, ABS_LOSS_BYE);
    addRound(g, encodeDate(2024, 5, 12));

    // The competition's export and the engine files, up to the empty round 3.
    for (int type : { rtCompetitionTrf, rtJavafo1, rtJavafo2, rtBbpPairings }) {
        SCOPED_TRACE(type);
        const std::string fn = path("holes.trf");
        std::string error;
        ASSERT_TRUE(type == rtCompetitionTrf ? writeCompetitionTrf(comp, fn) : writeEngineTrf(g, fn, type, 2, error))
            << error;
        const std::string carla = playerLines(fileLines(readAll(fn))).at(3);
        EXPECT_EQ(carla.substr(89),
            type == rtCompetitionTrf ? "  0000 - -     1 w 1"
                : type == rtJavafo1  ? "  0000 -       1 w 1"
                                     : "  0000 - Z     1 w 1")
            << carla;
        // The reference engine reads the column as a round without a game.
        const char* engine = std::getenv("OVRANDO_REFERENCE_ENGINE");
        if (type == rtBbpPairings && engine && std::filesystem::exists(engine)) {
            const auto [status, output] = run("'" + std::string(engine) + "' --dutch '" + fn + "' -c");
            EXPECT_EQ(status, 0) << output << readAll(fn);
        }
    }

    // Read back, the round Carla has nothing in still scores nothing where a
    // loss (and a loss bye) scores something.
    comp.rankingScores.lossscore = 0.5;
    const std::string first = path("first.trf");
    const std::string second = path("second.trf");
    ASSERT_TRUE(writeCompetitionTrf(comp, first));
    ASSERT_TRUE(back.readCompTRF(first, {}));
    ASSERT_TRUE(writeCompetitionTrf(back, second));
    CompGroup& b = backGroup();
    ASSERT_EQ(b.nrrounds(), 3);
    for (int r = 0; r < 3; ++r) {
        std::set<std::tuple<int, int, int>> want, got;
        for (const auto& gm : g.round(r)->games)
            want.insert({ gm->whitenr, gm->blacknr, gm->reslt });
        for (const auto& gm : b.round(r)->games)
            got.insert({ gm->whitenr, gm->blacknr, gm->reslt });
        EXPECT_EQ(got, want) << r;
    }
    EXPECT_EQ(b.round(1)->getPlayerStatus(1), ABS_LOSS_BYE);
    // The scores of the player lines (1.0 for Carla) are written again.
    const auto before = playerLines(fileLines(readAll(first)));
    const auto after = playerLines(fileLines(readAll(second)));
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [number, line] : before)
        EXPECT_EQ(after.at(number).substr(80, 4), line.substr(80, 4)) << number;
    EXPECT_EQ(before.at(3).substr(80, 4), " 1.0");
}

// Every gender code and a '/' in a name come back from the program's own
// file as they were written, and the file written again is the same.
TEST_F(TrfRoundTripTest, SexCodesAndSlashedNamesComeBack)
{
    CompGroup& g = *comp.groups[0];
    const char* const names[][3]
        = { { "Anna/Maria", "", "Berg/Smit" }, { "Bram", "van der", "Meer" }, { "Carla/Ines", "", "Jansen" },
              { "Dirk", "", "Vries-Bos" }, { "Eva", "", "Klein" }, { "Femke", "", "Zee" }, { "Gert", "", "Os" } };
    for (int sex = 0; sex <= 6; ++sex) {
        const auto& n = names[sex];
        addPlayer(g, n[0], n[1], n[2], 1500, "nl").gender = sex;
    }
    addGame(addRound(g, encodeDate(2024, 5, 10)), 0, 1, RES_DRAW);

    const std::string first = path("first.trf");
    const std::string second = path("second.trf");
    ASSERT_TRUE(writeCompetitionTrf(comp, first));
    ASSERT_TRUE(back.readCompTRF(first, {}));
    ASSERT_TRUE(writeCompetitionTrf(back, second));
    EXPECT_EQ(readAll(second), readAll(first));
    CompGroup& b = backGroup();
    ASSERT_EQ(b.nrplayers(), g.nrplayers());
    for (int x = 0; x < g.nrplayers(); ++x) {
        const Player& was = *g.players[size_t(x)];
        const Player& is = *b.players[size_t(x)];
        EXPECT_EQ(is.gender, was.gender) << x;
        EXPECT_EQ(is.firstName, was.firstName) << x;
        EXPECT_EQ(is.prefix, was.prefix) << x;
        EXPECT_EQ(is.famName, was.famName) << x;
    }
}

// Generated tournaments written as the competition's TRF, read back and
// written again give the same bytes: games with every result, absences and
// byes of every kind, players with nothing in a round, a round without games,
// players who withdraw, names outside ASCII.
TEST_F(TrfRoundTripTest, GeneratedTournamentsReadBackWriteTheSameFile)
{
    const int reasons[] = { ABS_WITH_MSG, ABS_NO_MSG, ABS_FOR_CLUB, ABS_CLUB_OTHER_DAY, ABS_NO_MEMBER, ABS_PAIRING_BYE,
        ABS_MANUAL_BYE, ABS_LOSS_BYE, ABS_DRAW_BYE, ABS_WIN_BYE, ABS_OTHER1, ABS_OTHER5, -1 /* nothing */ };
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 rng(seed);
        Competition c;
        c.name = "Generated Open";
        c.city = "Zürich";
        c.startDate = encodeDate(2024, 5, 1);
        c.endDate = encodeDate(2024, 6, 30);
        c.selection.groupItem = 0;
        CompGroup& g = *c.groups.front();
        const int n = 4 + int(rng() % 11);
        const int rounds = 2 + int(rng() % 6);
        g.tgtrounds = rounds + int(rng() % 2);
        generate::players(g, n, rng);
        std::vector<int> withdrawn(size_t(n), rounds);
        for (int k = int(rng() % 3); k > 0; --k)
            withdrawn[rng() % size_t(n)] = int(rng() % size_t(rounds));
        const int empty = rng() % 3 == 0 ? int(rng() % size_t(rounds)) : -1;
        for (int rd = 0; rd < rounds; ++rd) {
            Plround& r = generate::addRound(g);
            r.date = encodeDate(2024, 5, 1) + rd * 7;
            std::vector<int> order;
            for (int p = 0; p < n; ++p) {
                if (withdrawn[size_t(p)] <= rd)
                    continue;
                if (rd == empty || rng() % 8 == 0) {
                    const int reason = reasons[rng() % std::size(reasons)];
                    if (reason >= 0 && rd != empty)
                        generate::addAbsence(r, p, reason);
                    continue;
                }
                order.push_back(p);
            }
            std::shuffle(order.begin(), order.end(), rng);
            for (size_t k = 0; k + 1 < order.size(); k += 2)
                generate::addGame(r, order[k], order[k + 1], generate::someResult(rng)).ratedGame = rng() % 6 != 0;
            if (order.size() % 2 != 0)
                generate::addAbsence(r, order.back(), ABS_PAIRING_BYE);
        }
        g.initRanksAfterOpen();

        const std::string first = path("first.trf");
        const std::string second = path("second.trf");
        ASSERT_TRUE(writeCompetitionTrf(c, first));
        Competition b;
        b.selection.groupItem = 0;
        ASSERT_TRUE(b.readCompTRF(first, {}));
        ASSERT_TRUE(writeCompetitionTrf(b, second));
        ASSERT_EQ(readAll(second), readAll(first));
    }
}

// A line break inside a name or the event's name adds no line: a crafted
// name that would read as a player line of its own stays inside its field,
// so the file holds one player line per player, the reference engine reads
// it, and the import gives back the players and the games.
TEST_F(TrfRoundTripTest, ControlCharactersInNamesAddNoLines)
{
    CompGroup& g = *comp.groups[0];
    comp.name = "Open\r\n001    9 m    Fake, Player                      2000 NED";
    comp.city = "Tab\tCity";
    addPlayer(g, "Anna", "", "Berg\n001    3 m    Injected, Line", 2000, "nl");
    addPlayer(g, "Bram\t<b>", "", "Vries; \"&\"", 1900, "nl");
    addPlayer(g, "=1+1", "", "Jansen", 1800, "de");
    addPlayer(g, "Dirk", "", "Os\x01\x1F", 1700, "de");
    Plround& r1 = addRound(g, encodeDate(2024, 5, 10));
    addGame(r1, 0, 1, RES_WHITE_WINS);
    addGame(r1, 2, 3, RES_DRAW);
    Plround& r2 = addRound(g, encodeDate(2024, 5, 11));
    addGame(r2, 3, 0, RES_BLACK_WINS);
    addGame(r2, 1, 2, RES_DRAW);
    g.tgtrounds = 3;

    const std::string fn = path("hostile.trf");
    ASSERT_TRUE(writeCompetitionTrf(comp, fn));
    const std::string text = readAll(fn);
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        EXPECT_TRUE(c >= 32 || (c == '\r' && text[i + 1] == '\n') || (c == '\n' && i > 0 && text[i - 1] == '\r'))
            << "byte " << i << ": " << int(c);
    }
    const std::map<int, std::string> lines = playerLines(fileLines(text));
    ASSERT_EQ(lines.size(), 4u) << text;
    for (const auto& [number, line] : lines)
        EXPECT_EQ(line.size(), 89u + 2 * 10) << line;

    ASSERT_TRUE(back.readCompTRF(fn, {}));
    CompGroup& b = backGroup();
    ASSERT_EQ(b.nrplayers(), 4);
    ASSERT_EQ(b.nrrounds(), 2);
    for (int r = 0; r < 2; ++r)
        EXPECT_EQ(b.round(r)->nrgames(), 2) << r;
    EXPECT_NE((b.players[0]->famName + b.players[0]->firstName).find("Injected"), std::string::npos);

    const char* engine = std::getenv("OVRANDO_REFERENCE_ENGINE");
    if (!engine || !std::filesystem::exists(engine))
        GTEST_SKIP() << "OVRANDO_REFERENCE_ENGINE does not name the reference engine: the file was not checked by it";
    const auto [status, output] = run("'" + std::string(engine) + "' --dutch '" + fn + "' -c");
    EXPECT_EQ(status, 0) << output << text;
}

// Names as other programs write them read back the same after each export
// and import: control characters read as the blanks the export writes for
// them, and the blanks beside a hyphen, apostrophe or underscore go at once
// rather than one at each export ("Smith - Jones" became "Smith -Jones", then
// "Smith-Jones"); a full field "Family,First" keeps its last character (the
// export's blank after the comma cut it).
TEST_F(TrfRoundTripTest, ImportedNamesStayTheSameThroughExportAndImport)
{
    ASSERT_TRUE(comp.readCompTRF(std::string(OVRANDO_TEST_DATA) + "/competition/trf/names-found.trf", {}));
    comp.selection.groupItem = 0;
    const std::string first = path("first.trf");
    const std::string second = path("second.trf");
    ASSERT_TRUE(writeCompetitionTrf(comp, first));
    ASSERT_TRUE(back.readCompTRF(first, {}));
    ASSERT_TRUE(writeCompetitionTrf(back, second));
    EXPECT_EQ(playerLines(fileLines(readAll(second))), playerLines(fileLines(readAll(first))));

    const std::vector<std::string> expected = { "Berg, Anna", "Smith-Jones, Carl", "O'Brien, Mary", "Vries_Os, Dirk",
        "Kowalczyk-Zawadzka, Magdalena Anna" };
    CompGroup& g = *comp.groups.front();
    ASSERT_EQ(g.nrplayers(), int(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        const Player& p = *g.players[i];
        EXPECT_EQ(p.famName + ", " + p.firstName, expected[i]);
        EXPECT_EQ(backGroup().players[i]->famName, p.famName);
        EXPECT_EQ(backGroup().players[i]->firstName, p.firstName);
    }
}

// Scores that one decimal does not hold are written with the decimals they
// need, and the import takes them back; one decimal stays as it was.
TEST_F(TrfRoundTripTest, ScoresOfMoreThanOneDecimalComeBackTheSame)
{
    buildSwiss();
    comp.rankingScores.winscore = 1;
    comp.rankingScores.drawscore = 0.25;
    comp.rankingScores.lossscore = -0.125;
    comp.rankingScores.byescore = 2.0 / 3; // more digits than 15 to read back the same
    const std::string fn = path("scores.trf");
    ASSERT_TRUE(writeCompetitionTrf(comp, fn));
    const std::string text = readAll(fn);
    EXPECT_NE(text.find("XXS WW=1.0 BW=1.0"), std::string::npos) << text;
    EXPECT_NE(text.find("XXS WD=0.25 BD=0.25 HPB=0.25"), std::string::npos) << text;
    EXPECT_NE(text.find("XXS PAB=0.6666666666666666\r"), std::string::npos) << text;
    ASSERT_TRUE(back.readCompTRF(fn, { 1 }));
    EXPECT_EQ(back.rankingScores.winscore, 1);
    EXPECT_EQ(back.rankingScores.drawscore, 0.25);
    EXPECT_EQ(back.rankingScores.lossscore, -0.125);
    EXPECT_EQ(back.rankingScores.byescore, 2.0 / 3);
}

// A file's scoring comes back through export and import as it was read:
// forfeit scores are named only when they are in use (named always, the
// import took them as forfeit scoring turned on, and the forfeit draw of 1
// came back as 0.5); an absence with message stays one rather than coming
// back as a loss bye scoring the loss score of 0.5 (or, with a loss score
// below zero, as a bye worth a draw); and a name made only of
// commas keeps them all (",,," lost one at each export). The reference
// engine pairs the exported file (it scores by its own table and knows no
// forfeit draw: that file has the plain scores and a forfeit win instead).
TEST_F(TrfRoundTripTest, ScoringAbsencesAndCommaNamesOfAnImportedFileComeBackTheSame)
{
    const std::string fixture = readAll(std::string(OVRANDO_TEST_DATA) + "/competition/trf/scoring-found.trf");
    struct Case
    {
        const char* xxs;
        const char* forfeitGame; // player 2's entry of round 1
        bool forfeits;
        std::vector<std::string> written;
        bool paired;
    };
    for (const Case& t : {
             Case { "XXS W=2 D=1 L=0.5", "   1 b =", false,
                 { "XXS WW=2.0 BW=2.0 FPB=2.0", "XXS WD=1.0 BD=1.0 HPB=1.0", "XXS WL=0.5 BL=0.5 ZPB=0.5" }, false },
             Case { "XXS W=2 D=1 L=0.5 FW=1.5 FD=0.75 FL=0.25", "   1 b =", true,
                 { "XXS WW=2.0 BW=2.0 FW=1.5 FPB=2.0", "XXS WD=1.0 BD=1.0 FD=0.75 HPB=1.0",
                     "XXS WL=0.5 BL=0.5 FL=0.25 ZPB=0.5" },
                 false },
             Case { "XXS W=1 D=0.5 L=0", "   1 b +", false,
                 { "XXS WW=1.0 BW=1.0 FPB=1.0", "XXS WD=0.5 BD=0.5 HPB=0.5", "XXS WL=0.0 BL=0.0 ZPB=0.0" }, true },
             // Below zero, a loss makes the absences scoring nothing look like draws.
             Case { "XXS W=1 D=0.5 L=-1", "   1 b =", false,
                 { "XXS WW=1.0 BW=1.0 FPB=1.0", "XXS WD=0.5 BD=0.5 HPB=0.5", "XXS WL=-1.0 BL=-1.0 ZPB=-1.0" }, false },
         }) {
        SCOPED_TRACE(t.xxs);
        std::string text = fixture;
        for (auto [from, to] :
            { std::pair<std::string, std::string> { "XXS W=2 D=1 L=0.5", t.xxs }, { "   1 b =", t.forfeitGame } })
            text.replace(text.find(from), from.size(), to);
        Twice twice;
        ASSERT_NO_FATAL_FAILURE(importExportTwice(text, twice));

        const std::string written = readAll(twice.first);
        const std::vector<std::string> lines = fileLines(written);
        for (const std::string& l : t.written)
            EXPECT_NE(std::find(lines.begin(), lines.end(), l), lines.end()) << l << "\n" << written;
        EXPECT_EQ(playerLines(fileLines(readAll(twice.second))), playerLines(lines));
        EXPECT_EQ(twice.again.rankingScores, twice.imported.rankingScores);
        EXPECT_EQ(twice.again.rankingScores.forfscores, t.forfeits);

        const CompGroup& g = *twice.again.groups.front();
        ASSERT_EQ(g.nrplayers(), 4);
        ASSERT_EQ(g.nrrounds(), 2);
        EXPECT_EQ(g.players[2]->firstName, ",,");
        EXPECT_EQ(g.players[2]->famName, "");
        for (auto [player, round, reason] : { std::tuple { 0, 1, 0 }, { 2, 0, 0 }, { 3, 0, 7 }, { 3, 1, 8 } }) {
            const Absence* a = g.round(round)->getPlayerAbsence(player, {});
            ASSERT_NE(a, nullptr) << player << " " << round;
            EXPECT_EQ(a->reason, reason) << player << " " << round;
        }

        const char* engine = std::getenv("OVRANDO_REFERENCE_ENGINE");
        if (!t.paired || !engine || !std::filesystem::exists(engine))
            continue;
        const std::string pairs = path("pairs.txt");
        const auto [status, output]
            = run("'" + std::string(engine) + "' --dutch '" + twice.first + "' -p '" + pairs + "'");
        EXPECT_EQ(status, 0) << output << written;
        EXPECT_FALSE(readAll(pairs).empty()) << output;
    }
}

// A birthday the file does not give, or gives as a text that is no date, is
// written by no export and stays so through export and import, also in a
// competition that starts years from now: the import dated such a player
// today, a believable birthday there, which the next export wrote. A year of
// 7 (older than the maximum age, so not written) lost its birthday that way
// on the second export.
TEST_F(TrfRoundTripTest, AMissingBirthdayStaysMissingThroughExportAndImport)
{
    // A player line of two players who played one game, columns as the
    // format counts them from 1.
    auto playerLine = [](int number, const std::string& name, const std::string& birthday, const std::string& game) {
        std::string l(100, ' ');
        auto put = [&l](size_t column, const std::string& text) { l.replace(column - 1, text.size(), text); };
        put(1, "001");
        put(5, std::string(4 - std::to_string(number).size(), ' ') + std::to_string(number));
        put(10, "m");
        put(15, name);
        put(49, "1800");
        put(70, birthday);
        put(81, number == 1 ? " 1.0" : " 0.0");
        put(92, game);
        return l;
    };
    struct Case
    {
        const char* start;
        const char* birthday;
        bool startAfterPlayers;
        const char* written; // the birthday field of both exports
    };
    for (const Case& t : {
             Case { "15.02.2088", "7", false, "" },
             Case { "15.02.2088", "", false, "" },
             Case { "15.02.2088", "", true, "" },
             Case { "15.02.2088", "born", false, "" },
             Case { "2088/02/15", "2040/06/30", false, "2040.06.30" },
             Case { "01.03.2024", "", false, "" },
             Case { "01.03.2024", "1995/06/30", true, "1995.06.30" },
         }) {
        SCOPED_TRACE(testing::Message() << t.start << " '" << t.birthday << "' " << t.startAfterPlayers);
        const std::string start = std::string("042 ") + t.start + "\r\n";
        const std::string text = "012 Future Open\r\n" + (t.startAfterPlayers ? "" : start)
            + playerLine(1, "Berg, Anna", t.birthday, "   2 w 1") + "\r\n"
            + playerLine(2, "Vries, Bram", "1990/01/01", "   1 b 0") + "\r\n" + (t.startAfterPlayers ? start : "");
        Twice twice;
        ASSERT_NO_FATAL_FAILURE(importExportTwice(text, twice));
        const std::map<int, std::string> before = playerLines(fileLines(readAll(twice.first)));
        ASSERT_EQ(before.size(), 2u) << readAll(twice.first);
        EXPECT_EQ(before.at(1).substr(69, 10), (std::string(t.written) + "          ").substr(0, 10)) << before.at(1);
        EXPECT_EQ(readAll(twice.second), readAll(twice.first));
    }
}

} // namespace
