/*
 * Checks the answers that CompOptions derives from its plain fields, such as whether values,
 * accelerations or forfeit scores apply. Most tests set fields directly, call a question method
 * and compare with a table of expected rows or with the rule restated in the test. Where the
 * fields are small codes, loops run over whole ranges, so combinations that must answer "no" are
 * covered as well. Several tests keep one object through all their steps, so the order of the
 * assignments matters: a field set earlier still counts in later expectations.
 */
#include "foundation/numformat.h"
#include "records/compoptions.h"
#include "records/compscores.h"
#include "tests/foundation/testapp.h"

#include <gtest/gtest.h>

namespace {

// The questions on the pairing system, for each of the seven systems.
TEST(CompOptions, PairingSystemQuestions)
{
    // useAccelerations() and canAccelerate() are separate columns because they part ways: for
    // Amsterdam and Amalfi the first is false and the second true.
    struct Row
    {
        PairingSystem system;
        bool pairingNumbers, accelerations, canAccelerate, roundLayouts, autoAbsences;
    } rows[] = {
        { SYSTEM_SWISS, true, true, true, false, true }, // Swiss
        { SYSTEM_KEIZER, true, true, true, false, true }, // Ladder/Keizer
        { SYSTEM_ROBIN, true, false, false, false, false }, // Round Robin
        { SYSTEM_AMSTERDAM, true, false, true, true, true }, // Amsterdams
        { SYSTEM_MANUAL, false, false, false, false, false }, // Manual
        { SYSTEM_AMALFI, true, false, true, false, true }, // Amalfi
        { SYSTEM_KNOCKOUT, false, false, false, false, false }, // Knock Out
    };
    for (const Row& r : rows) {
        // The expectations below are the same lines for each row, so the trace is what tells a
        // failure's system.
        SCOPED_TRACE(int(r.system));
        // A fresh object per row keeps everything but the pairing system at its default.
        CompOptions o;
        o.pairingsyst = r.system;
        EXPECT_EQ(o.usePairingNumbers(), r.pairingNumbers);
        EXPECT_EQ(o.useAccelerations(), r.accelerations);
        EXPECT_EQ(o.canAccelerate(), r.canAccelerate);
        EXPECT_EQ(o.useRoundLayouts(), r.roundLayouts);
        EXPECT_EQ(o.autoAddAbsences(), r.autoAbsences);
    }
}

TEST(CompOptions, ValuesAndKeizerVariants)
{
    CompOptions o;
    for (PairingSystem sys :
        { SYSTEM_SWISS, SYSTEM_KEIZER, SYSTEM_ROBIN, SYSTEM_AMSTERDAM, SYSTEM_MANUAL, SYSTEM_AMALFI, SYSTEM_KNOCKOUT })
        for (int f = 0; f <= 6; f++) {
            o.pairingsyst = sys;
            o.ScoreFormula = f;
            // Values need both a Keizer or Amalfi system and a formula other than 0 and 3. Keizer
            // with formula 2 uses values, Keizer with 3 does not, and a Swiss never does.
            const bool values = (sys == SYSTEM_KEIZER || sys == SYSTEM_AMALFI) && f != 0 && f != 3;
            EXPECT_EQ(o.useValues(), values) << int(sys) << " " << f;
            // This answer ignores the system: formula 3 gives true even in a Swiss, where
            // useValues() is false.
            EXPECT_EQ(o.scoresDependOnFixedVals(), f >= 3 && f <= 5);
            for (int calc = 0; calc <= 11; calc++) {
                o.valueCalculation = calc;
                EXPECT_EQ(o.valuesDependOnFixedVals(), values && calc == 1);
                // Calculations 2 to 5 and 10 rest on ratings and 1 on fixed values; 0, 6 to 9 and
                // 11 rest on neither. When no values are used, both answers must be false whatever
                // the calculation.
                EXPECT_EQ(o.valuesDependOnRating(), values && (calc >= 2 && (calc <= 5 || calc == 10)));
            }
        }
    for (PairingSystem sys : { SYSTEM_SWISS, SYSTEM_KEIZER })
        for (int v = 0; v <= 9; v++) {
            o.pairingsyst = sys;
            o.kzrvariant = v;
            // Variants 6 and 7 lie between rating variants without being one, so the rule cannot
            // be written as a simple range. The Swiss passes show that a leftover variant number
            // has no effect outside Keizer.
            const bool rating = v == 2 || v == 3 || v == 4 || v == 5 || v == 8;
            EXPECT_EQ(o.kzrDependsOnRating(), sys == SYSTEM_KEIZER && rating) << int(sys) << " " << v;
        }
}

// Each team question needs exactly its own switches.
TEST(CompOptions, TeamQuestions)
{
    // Each of the 32 values of bits is one on/off combination of the five switches, bit 0 being
    // useminor and bit 4 useAbsIndividuals.
    for (int bits = 0; bits < 32; bits++) {
        CompOptions o;
        o.useminor = bits & 1;
        o.useIndividuals = bits & 2;
        o.useBoardsMinor = bits & 4;
        o.useAbsMinor = bits & 8;
        o.useAbsIndividuals = bits & 16;
        // True when every switch in need is on; others may be on too. With bits = 3, all(1 | 2)
        // holds and all(1 | 2 | 4) does not.
        auto all = [&](int need) { return (bits & need) == need; };
        SCOPED_TRACE(bits);
        EXPECT_EQ(o.isMinorTournament(), all(1));
        EXPECT_EQ(o.isIndividualsTournament(), all(1 | 2));
        EXPECT_EQ(o.isBoardsMinorTournament(), all(1 | 2 | 4));
        EXPECT_EQ(o.isAbsMinorTournament(), all(1 | 8));
        // The switches build on each other: useAbsIndividuals alone (16) counts for nothing
        // without 1, 2 and 8, so the smallest combination that passes is 27.
        EXPECT_EQ(o.isAbsIndividualsTournament(), all(1 | 2 | 8 | 16));
        EXPECT_EQ(o.isAbsBoardsMinorTournament(), all(1 | 2 | 4 | 8 | 16));
        // Worked through: bits 0 allows barcodes, 1 does not, 3 allows them again because
        // individuals are on, and 7 refuses because the boards are minor too.
        EXPECT_EQ(o.canUseBarcodes(), !all(1) || (all(1 | 2) && !all(1 | 2 | 4)));
    }
}

TEST(CompOptions, ForfeitBoardScores)
{
    CompOptions o;
    // The six scores all differ, so a method that returns the wrong field cannot pass by chance.
    o.BoardWinScore = 2;
    o.BoardDrawScore = 1;
    o.BoardLossScore = 0.25;
    o.ForfBoardWinScore = 1.5;
    o.ForfBoardDrawScore = 0.75;
    o.ForfBoardLossScore = -1;
    // The switch is off by default, so the stored forfeit scores are ignored and the ordinary
    // board scores come back.
    EXPECT_EQ(o.fbWinSc(), 2);
    EXPECT_EQ(o.fbDrawSc(), 1);
    EXPECT_EQ(o.fbLossSc(), 0.25);
    o.forfBoardScores = true;
    EXPECT_EQ(o.fbWinSc(), 1.5);
    EXPECT_EQ(o.fbDrawSc(), 0.75);
    EXPECT_EQ(o.fbLossSc(), -1);
}

TEST(CompOptions, Buchholz)
{
    CompOptions o;
    // Both this field and the argument are bit sets; a score is refused as soon as they share a
    // bit.
    o.zeroBhlzForAbs = 0b0110;
    EXPECT_TRUE(o.allowBhlzScore(0b0001));
    EXPECT_FALSE(o.allowBhlzScore(0b0100));
    EXPECT_FALSE(o.allowBhlzScore(0b1100)); // one shared bit is enough
    o.pairingsyst = SYSTEM_ROBIN; // Round Robin
    // Round Robin refuses even 0b0001, which the mask would let through. Setting bhlzForRobinAbs
    // lifts only that refusal, and the mask still rejects 0b0010.
    EXPECT_FALSE(o.allowBhlzScore(0b0001));
    o.bhlzForRobinAbs = true;
    EXPECT_TRUE(o.allowBhlzScore(0b0001));
    EXPECT_FALSE(o.allowBhlzScore(0b0010));

    // Indexed by bhlzmethod: 1 and 3 stand for themselves, 0 and 2 both give 0.
    const int base[] = { 0, 1, 0, 3 };
    for (int m = 0; m <= 3; m++) {
        o.bhlzmethod = m;
        EXPECT_EQ(o.BhlzMethodForBase(), base[m]);
    }
}

TEST(CompOptions, DeoscillationFactor)
{
    const CompOptions o;
    struct Case
    {
        // Steps 1 and 2 give factor 1. From step 3 on the ratio change / prev decides: up to 0.4
        // gives 1, from 1 upwards 0.5, and 0.3 / 0.6 = 0.5 gives 4/3 - 5/6 * 0.5, about 0.917.
        // That line meets both flat parts, being 1 at 0.4 and 0.5 at 1. A previous change of zero
        // gives 0.5 instead of a division.
        int step;
        double change, prev, factor;
    } cases[] = {
        { 1, 5, 1, 1 },
        { 2, 5, 1, 1 },
        { 3, 0.3, 0.6, 4.0 / 3 - 5.0 / 12 },
        { 3, 0.2, 0.6, 1 },
        { 3, 0.24, 0.6, 1 }, // exactly 40%
        { 3, 0.7, 0.6, 0.5 },
        { 3, 0.6, 0.6, 0.5 },
        { 3, 0.1, 0, 0.5 },
        { 3, -0.5, -0.1, 0.5 },
    };
    for (const Case& c : cases)
        EXPECT_NEAR(o.calcDeosc(123, c.step, c.change, c.prev), c.factor, 1e-12)
            << c.step << " " << c.change << " " << c.prev;
}

TEST(CompOptions, OldColourMethod)
{
    struct Expect
    {
        // A row's position is the old method code, so rows must not be moved. Several codes share
        // a result, 1 and 4 for instance, so the old code cannot be recovered from the three
        // fields.
        int select, prefcol, firstcol;
    } expected[] = {
        { 0, 0, 0 },
        { 5, 1, 0 },
        { 5, 2, 0 },
        { 5, 0, 0 },
        { 5, 1, 0 },
        { 5, 2, 0 },
        { 1, 1, 0 },
        { 1, 2, 0 },
        { 3, 1, 0 },
        { 3, 2, 0 },
        { 1, 1, 0 },
        { 1, 2, 0 },
        { 4, 1, 0 },
        { 4, 2, 0 },
        { 5, 0, 1 },
        { 5, 0, 2 },
        { 2, 0, 1 },
        { 2, 0, 2 },
        { 2, 0, 0 },
        { 2, 0, 0 },
    };
    for (int acol = 0; acol < 20; acol++) {
        CompOptions o;
        // No expected row holds a 9, so a field that the conversion forgets to write shows up.
        o.acolselect = 9;
        o.acolprefcol = 9;
        o.acolfirstcol = 9;
        o.processAcolMethod(acol);
        EXPECT_EQ(o.acolselect, expected[acol].select) << acol;
        EXPECT_EQ(o.acolprefcol, expected[acol].prefcol) << acol;
        EXPECT_EQ(o.acolfirstcol, expected[acol].firstcol) << acol;
    }
}

TEST(CompOptions, OldTprFormulaSplitsInTwo)
{
    const struct
    {
        // Codes 2, 4, 5 and 6 carry a meaning for one or both new fields; the others tried, 0, 3
        // and 7, must set both to 0, not leave the 9s standing.
        int form, tpr, rating;
    } cases[] = { { 2, 1, 0 }, { 4, 0, 1 }, { 5, 0, 2 }, { 6, 2, 3 }, { 0, 0, 0 }, { 3, 0, 0 }, { 7, 0, 0 } };
    for (const auto& c : cases) {
        CompOptions o;
        o.tprFormula = 9;
        o.ratingFormula = 9;
        o.convertOldTPRFormula(c.form);
        EXPECT_EQ(o.tprFormula, c.tpr) << c.form;
        EXPECT_EQ(o.ratingFormula, c.rating) << c.form;
    }
}

TEST(CompOptions, DateFormats)
{
    TestApp run; // the enumeration tables and the settings, as at start-up
    // The loop overwrites the shared settings, so the old format has to come back afterwards or
    // later tests would depend on the last case.
    Restored<std::string> keepFormat(formatSettings().shortDateFormat);
    Restored<char> keepSeparator(formatSettings().dateSeparator, '/');
    CompOptions o;
    struct Case
    {
        // Display code 0 follows the settings, while 14 and 4 override them. The saved format
        // equals the shown one unless that has a two-digit year or an mmm month; then yyyy-MM-dd
        // is saved.
        int display;
        std::string settingsFormat, shown, saved;
    } cases[] = {
        { 14, "yyyy/MM/dd", "dd.MM.yyyy", "dd.MM.yyyy" }, { 4, "dd/MM/yyyy", "yyyy-M-d", "yyyy-M-d" },
        { 0, "dd/MM/yyyy", "dd/MM/yyyy", "dd/MM/yyyy" }, { 0, "dd/MM/yy", "dd/MM/yy", "yyyy-MM-dd" },
        { 0, "d/mmm/yyyy", "d/mmm/yyyy", "yyyy-MM-dd" },
        { 19, "dd/MM/yyyy", "dd/MM/yyyy", "dd/MM/yyyy" }, // beyond the table: the settings' format
    };
    for (const Case& c : cases) {
        o.displayDateFormat = c.display;
        formatSettings().shortDateFormat = c.settingsFormat;
        EXPECT_EQ(o.CompDateFormat(), c.shown) << c.display << " " << c.settingsFormat;
        EXPECT_EQ(o.saveDateFormat(), c.saved) << c.display << " " << c.settingsFormat;
    }
}

TEST(CompOptions, OptionsAsText)
{
    CompOptions o;
    o.swissRtgAlg = DUTCH_OVRANDO17; // stored by file code 7, given by its value
    o.valueCalculation = 11;
    // The starting text proves that the call writes to s. The option names are matched without
    // regard to case, as the three spellings below show.
    std::string s = "x";
    EXPECT_TRUE(o.getOptAsString("swissrtgalg", s));
    EXPECT_EQ(s, "2");
    EXPECT_TRUE(o.getOptAsString("VALUECALC", s));
    EXPECT_EQ(s, "11");
    EXPECT_TRUE(o.getOptAsString("PairingSyst", s));
    EXPECT_EQ(s, "0");
    // A name it does not answer for must also clear s, which still holds "0" from the call before.
    EXPECT_FALSE(o.getOptAsString("Delay", s));
    EXPECT_EQ(s, "");
    EXPECT_FALSE(o.getOptAsString("MaxSameCol", s));
}

TEST(CompOptions, PairingOrder)
{
    CompOptions o;
    o.mainorder = 2;
    o.pairingorder = 5;
    // The main order wins by default; pairingorder counts only once the two are uncoupled.
    EXPECT_EQ(o.getPairingOrder(), 2);
    o.mainOrderEqPairingOrder = false;
    EXPECT_EQ(o.getPairingOrder(), 5);
}

TEST(CompOptions, ForcedExtremeTPRs)
{
    CompOptions o;
    o.forceExtremeTPRs = true;
    // The forced extremes need the switch on, no damping, tprWePars other than 1 and no tprgroups.
    // Each step below breaks one condition.
    o.tprDamping = 0;
    for (int we = 0; we <= 4; we++) {
        o.tprWePars = we;
        EXPECT_EQ(o.useForceExtremeTPRs(), we != 1) << we;
        EXPECT_EQ(o.ratingsDependOnFixedVals(), we != 1) << we;
    }
    // Back to a passing value, so that tprgroups alone can cause the next refusal; the later steps
    // undo their predecessor likewise.
    o.tprWePars = 0;
    o.tprgroups = 2;
    EXPECT_FALSE(o.useForceExtremeTPRs());
    o.tprgroups = 0;
    o.tprDamping = 1;
    EXPECT_FALSE(o.useForceExtremeTPRs());
    o.tprDamping = 0;
    o.forceExtremeTPRs = false;
    EXPECT_FALSE(o.useForceExtremeTPRs());
}

TEST(CompOptions, SimpleValuation)
{
    CompOptions o;
    CompScores cs;
    cs.maxpercabs = 0.5;
    o.svaltype = 1;
    // The same svaltype and maxpercabs give false in the Keizer table below; here the Swiss
    // decides.
    EXPECT_TRUE(o.useSimpleValuation(0, cs)); // no values in a Swiss
    o.pairingsyst = SYSTEM_KEIZER; // Keizer
    // Formula 2 makes a Keizer use values; with 0 or 3 it would not, and the table would not be
    // reached.
    o.ScoreFormula = 2;
    struct Case
    {
        int svaltype;
        // Counts only for svaltype 2, which is simple at 0 and from 1 upwards. The comparison is
        // at four decimals: 0.99996 rounds to 1, 0.9998 does not.
        double maxpercabs;
        bool simple;
    } cases[] = {
        { 0, 0.5, true },
        { 1, 0.5, false },
        { 1, 1, false },
        { 2, 0.5, false },
        { 2, 1, true },
        { 2, 0, true },
        { 2, 0.99996, true }, // 1 at four decimals
        { 2, 0.9998, false },
        { 2, 1.5, true },
        { 3, 0.5, true },
    };
    for (const Case& c : cases) {
        o.svaltype = c.svaltype;
        cs.maxpercabs = c.maxpercabs;
        EXPECT_EQ(o.useSimpleValuation(7, cs), c.simple) << c.svaltype << " " << c.maxpercabs;
    }
}

} // namespace
