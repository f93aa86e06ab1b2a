// The federation result files: each format written byte for byte from one
// competition, the XML files well-formed whatever the names hold, and the
// rules of the formats that a golden file of one competition cannot show.

#include "foundation/encodings.h"
#include "foundation/settings.h"
#include "records/board.h"
#include "records/individual.h"
#include "reports/groupreport.h"
#include "tests/golden.h"
#include "tests/reports/federationfixture.h"

#include <algorithm>
#include <expat.h>
#include <gtest/gtest.h>

namespace {

struct FederationReportTest : FederationTest
{
    // Writes the report of type tp over range (rounds all of group A, the
    // competition's dates) and returns its file.
    std::string write(int tp, int range, const std::string& name)
    {
        const std::string fn = file(name);
        GroupReport::createRatingReport(
            comp, comp.selectedGroup(), fn, tp, range, 0, 2, comp.startDate, comp.endDate, -1, '/', 0, 0);
        return fn;
    }
};

struct GoldenCase
{
    int type;
    int range;
    const char* golden;
};

// Two of the files cover both groups: the numbers run on from group A to B,
// the generic XML writes both GROUP elements before both ROUNDS elements, and
// the Belgian game number runs through the whole file.
const GoldenCase goldenCases[] = {
    { 1, 0, "xml_generic_two_groups.xml" },
    { 2, 1, "fmjd.txt" },
    { 3, 1, "austria.txt" },
    { 4, 0, "belgium_two_groups.txt" },
    { 5, 1, "czech.txt" },
    { 6, 0, "england.txt" },
    { 7, 1, "germany.txt" },
    { 8, 1, "germany_dewis.xml" },
    { 9, 1, "italy.txt" },
    { 11, 1, "slovenia.txt" },
    { 12, 1, "spain.txt" },
};

TEST_F(FederationReportTest, EveryFormatIsWrittenAsItsGoldenFile)
{
    theSettings->encResRep = encUtf8NoBom; // so the golden files read as text
    for (const GoldenCase& c : goldenCases) {
        SCOPED_TRACE(c.golden);
        const std::string fn = write(c.type, c.range, c.golden);
        EXPECT_TRUE(matchesGolden(fn, goldenFile(std::string("reports/federation/") + c.golden)));
    }
}

// The parser knows no Windows-1252 of its own: the program's table teaches it.
int windows1252(void*, const XML_Char* name, XML_Encoding* info)
{
    if (std::string(name) != "windows-1252")
        return XML_STATUS_ERROR;
    for (int i = 0; i < 256; ++i)
        info->map[i] = int(cp1252ToUnicode(static_cast<unsigned char>(i)));
    info->data = nullptr;
    info->convert = nullptr;
    info->release = nullptr;
    return XML_STATUS_OK;
}

// Parses text with a conforming XML parser; the error and its line when it
// is not well-formed.
std::string xmlError(const std::string& text)
{
    XML_Parser p = XML_ParserCreate(nullptr);
    XML_SetUnknownEncodingHandler(p, windows1252, nullptr);
    std::string error;
    if (XML_Parse(p, text.data(), int(text.size()), 1) == XML_STATUS_ERROR)
        error = std::string(XML_ErrorString(XML_GetErrorCode(p))) + " at line "
            + std::to_string(XML_GetCurrentLineNumber(p));
    XML_ParserFree(p);
    return error;
}

TEST_F(FederationReportTest, XmlFilesAreWellFormedWithMarkupInNamesInEveryEncoding)
{
    comp.name = "Open <\"A\" & B>";
    comp.chiefArbiter = "O'Neil & Sons";
    comp.groups[0]->groupName = "A<1>";
    comp.groups[0]->player(3)->playerId = "id&1";
    for (int enc : { encAnsi, encUtf8, encUtf8NoBom, encUtf16LE, encAscii }) {
        theSettings->encResRep = enc;
        for (int tp : { 1, 8 }) {
            SCOPED_TRACE("type " + std::to_string(tp) + " encoding " + std::to_string(enc));
            const std::string text = readAll(write(tp, 0, "report.xml"));
            EXPECT_EQ(xmlError(text), "");
        }
    }
    theSettings->encResRep = encUtf8NoBom;
    const std::string generic = readAll(write(1, 1, "generic.xml"));
    EXPECT_NE(generic.find("<LASTNAME>Smith &amp; &lt;Sons&gt;</LASTNAME>"), std::string::npos);
    EXPECT_NE(generic.find("<TOURNAMENT>Open &lt;&quot;A&quot; &amp; B&gt;</TOURNAMENT>"), std::string::npos);
    const std::string dewis = readAll(write(8, 1, "dewis.xml"));
    EXPECT_NE(dewis.find("<surname>Smith &amp; &lt;Sons&gt;</surname>"), std::string::npos);
    EXPECT_NE(dewis.find("<arbitrator>O'Neil &amp; Sons</arbitrator>"), std::string::npos);
}

TEST_F(FederationReportTest, SloveniaShowsNoRatingChangePerKWithoutAKFactor)
{
    comp.kfactor = 0;
    const std::string text = readAll(write(11, 1, "slovenia.txt"));
    size_t lines = 0;
    for (size_t pos = 0; (pos = text.find("Spring O", pos)) != std::string::npos; ++pos, ++lines)
        EXPECT_EQ(text.substr(pos - 8, 8), "   0.00 ") << text;
    EXPECT_EQ(lines, 7u);
}

TEST_F(FederationReportTest, TheFormatsWithPlaceholdersAlwaysWarn)
{
    for (int tp = 1; tp <= 12; ++tp) {
        auto w = GroupReport::createWriter(comp, tp);
        ASSERT_NE(w, nullptr) << tp;
        const auto& m = w->warnings();
        const bool fix = std::find(m.begin(), m.end(), txt(TXT_WARN_FIX_BRACES)) != m.end();
        EXPECT_EQ(fix, tp == 2 || tp == 6) << tp;
    }
}

TEST_F(FederationReportTest, EnglandReportsAMatchLineBeforeTheBoardsOfEachMatch)
{
    Competition teams;
    teams.useminor = true;
    teams.useIndividuals = true;
    teams.name = "League";
    teams.startDate = teams.endDate = encodeDate(2024, 3, 2);
    CompGroup& g = *teams.groups[0];
    const char* const teamNames[] = { "Rooks", "Knights", "Bishops", "Pawns" };
    for (const char* n : teamNames) {
        Player& t = generate::addPlayer(g);
        t.firstName = n;
        t.famName = "";
        t.playerId = std::string("C") + n[0];
        for (int m = 0; m < 2; ++m) {
            Individual& i = *t.individuals[size_t(t.addIndividual())];
            i.firstName = std::string(n) + " " + std::to_string(m + 1);
            i.famName = "Member";
            i.playerId = std::string(n).substr(0, 1) + std::to_string(m);
        }
    }
    Plround& r = generate::addRound(g);
    r.date = encodeDate(2024, 3, 2);
    for (int pair = 0; pair < 2; ++pair) {
        Game& match = generate::addGame(r, 2 * pair, 2 * pair + 1, RES_WHITE_WINS);
        for (int b = 0; b < 2; ++b) {
            Board& board = *match.boards[size_t(match.addBoard())];
            board.whitenr = b;
            board.blacknr = b;
            board.reslt = b == 0 ? BRES_WHITE_WINS : BRES_DRAW;
        }
    }
    teams.selection.groupItem = 0;
    const std::string fn = file("league.txt");
    GroupReport::createRatingReport(
        teams, teams.selectedGroup(), fn, 6, 0, 0, 0, teams.startDate, teams.endDate, -1, '/', 0, 0);
    EXPECT_TRUE(matchesGolden(fn, goldenFile("reports/federation/england_team_members.txt")));
    const std::string text = readAll(fn);
    EXPECT_EQ(text.find("#SectionResults="), std::string::npos);
}

} // namespace
