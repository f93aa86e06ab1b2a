// Blanks after the end of a TRF file's lines (an editor's or a mail
// program's padding, before either line end) are no rounds: a padded copy of
// a tournament imports with the players, rounds, games and absences of the
// file as written, and its next round pairs as the reference engine pairs
// the padded copy.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "pairing/pairingoptions.h"
#include "pairing/pairingrun.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "tests/commandoutput.h"
#include "tests/competition/competitionfixture.h"
#include "tests/golden.h"
#include "tests/pairing/referencepairing.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A tournament the reference engine generated: 15 players after 10 rounds
// with pairing-allocated and zero-point byes, "XXR 11"; beside it the
// reference engine's pairing of round 11.
const char* const kCase = "pairing/reference/p15_r11_floaterbye";
constexpr int kPlayedRounds = 10;
constexpr int kPaddedAlone = 8; // the start rank whose line alone is padded; paired in round 11

// The case's lines and, after the first, the dates of its rounds as an
// arbiter's program writes them.
std::vector<std::string> caseLines()
{
    std::ifstream in(goldenFile(std::string(kCase) + ".trf"));
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    std::string dates = "132" + std::string(88, ' ');
    for (int r = 1; r <= kPlayedRounds; ++r)
        dates += (r > 1 ? "  24/05/" : "24/05/") + std::string(r < 10 ? "0" : "") + std::to_string(r);
    lines.insert(lines.begin() + 1, dates);
    return lines;
}

// Each round of the group, by start number: its date, its games (white,
// black, result, rated) and its absences (player, reason).
std::string contents(const CompGroup& g)
{
    std::ostringstream s;
    s << g.nrplayers() << " players, " << g.nrrounds() << " rounds, " << g.tgtrounds << " planned\n";
    for (int rd = 0; rd < g.nrrounds(); ++rd) {
        const Plround& r = *g.round(rd);
        std::vector<std::string> entries;
        for (const auto& gm : r.games)
            entries.push_back(std::to_string(gm->whitenr + 1) + "-" + std::to_string(gm->blacknr + 1) + ":"
                + std::to_string(gm->reslt) + (gm->ratedGame ? "" : "u"));
        for (const auto& a : r.absences)
            entries.push_back("bye " + std::to_string(a->playernr + 1) + ":" + std::to_string(a->reason));
        std::sort(entries.begin(), entries.end());
        s << "round " << rd + 1 << " (" << r.date << "):";
        for (const std::string& e : entries)
            s << " " << e;
        s << "\n";
    }
    return s.str();
}

struct TrfPadding : CompetitionTest
{
    Competition comp;

    CompGroup& grp()
    {
        return *comp.groups.front();
    }
    void import(const std::string& file)
    {
        comp.groups.clear();
        console.str("");
        ASSERT_TRUE(comp.readCompTRF(file, {}));
    }
    // The next round paired by the Dutch engine of 2017, as the script
    // command PAIR pairs it.
    ReferencePairing pairNextRound()
    {
        comp.swissRtgAlg = DUTCH_OVRANDO17;
        comp.fideMode = false;
        comp.actGroup = 0;
        CompGroup& g = grp();
        const int rd = g.nrrounds();
        g.addround(true);
        comp.selection.roundItem = comp.selection.roundRow = rd;
        Plround& r = *g.round(rd);
        r.remfree();
        EXPECT_TRUE(generateGames(g, rd, { PairingOptions::realRun })) << console.str();
        return roundPairing(g, rd);
    }
};

TEST_F(TrfPadding, BlanksAfterTheLinesAreNoRoundsAndTheNextRoundPairsAsTheReferenceEngine)
{
    const std::vector<std::string> lines = caseLines();
    const std::string plain = path("plain.trf");
    {
        std::ofstream out(plain, std::ios::binary);
        for (const std::string& l : lines)
            out << l << "\n";
    }
    import(plain);
    ASSERT_EQ(grp().nrrounds(), kPlayedRounds);
    const std::string expected = contents(grp());
    const char* engine = std::getenv("OVRANDO_REFERENCE_ENGINE");
    const bool live = engine && std::filesystem::exists(engine);

    struct Padding
    {
        int blanks;
        bool everyLine; // or only the line of kPaddedAlone
        const char* lineEnd;
    };
    std::vector<Padding> paddings;
    for (int blanks : { 1, 9, 10, 25, 300 })
        for (bool everyLine : { true, false })
            for (const char* lineEnd : { "\n", "\r\n" })
                paddings.push_back({ blanks, everyLine, lineEnd });
    for (const Padding& c : paddings) {
        SCOPED_TRACE(std::to_string(c.blanks) + " blanks, " + (c.everyLine ? "every line" : "one line")
            + (c.lineEnd[0] == '\r' ? ", CR LF" : ", LF"));
        const std::string padded = path("padded.trf");
        {
            std::ofstream out(padded, std::ios::binary);
            for (const std::string& l : lines) {
                const bool pad = c.everyLine
                    || (l.compare(0, 4, "001 ") == 0 && std::atoi(l.substr(4, 4).c_str()) == kPaddedAlone);
                out << l << std::string(pad ? size_t(c.blanks) : 0, ' ') << c.lineEnd;
            }
        }
        import(padded);
        EXPECT_EQ(contents(grp()), expected);
        EXPECT_NE(console.str().find("Nothing refused."), std::string::npos) << console.str();

        // The reference engine's pairing of the padded copy itself where it
        // is built, else its pairing of the file as written.
        ReferencePairing reference;
        if (live) {
            const std::string out = path("reference.txt");
            std::filesystem::remove(out);
            int status = 0;
            const std::string log = commandOutput(
                "'" + std::string(engine) + "' --dutch '" + padded + "' -p '" + out + "' 2>&1", &status);
            ASSERT_EQ(status, 0) << log;
            reference = readReferencePairing(out);
        } else {
            reference = readReferencePairing(goldenFile(std::string(kCase) + ".pairs"));
        }
        EXPECT_EQ(pairingText(pairNextRound()), pairingText(reference));
    }
}

} // namespace
