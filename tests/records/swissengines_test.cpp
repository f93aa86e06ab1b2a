/*
 * Checks the table of Swiss pairing engines from three sides: against the names the option dialogs
 * show, row against row, and through the choice made from a competition's options. Rows are looked
 * up by variant and option value, or for the Dutch variant by script code, and results are
 * compared by address, so a lookup has to return the table's own row and not a copy. The selection
 * test fills in complete options and expects either one particular row or null.
 */
#include "foundation/enumtables.h"
#include "records/swissengines.h"
#include "tests/foundation/testapp.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using SwissEngines = AppTest;

// The enumeration table that shows the variant's engine option.
const std::vector<std::string>* shownNames(SwissVariant variant)
{
    switch (variant) {
    case SWISS_DUTCH:
        return &TXT_ENGINE;
    case SWISS_BUCHHOLZ:
        return &TXT_ENGINE_BHLZ;
    case SWISS_BURSTEIN:
        return &TXT_ENGINE_BURST;
    // A variant without an option table gives null, which makes a table row of such a variant fail
    // the test below.
    default:
        return nullptr;
    }
}

// Every value the option dialogs offer has exactly one row, named as the
// dialog shows it, so a new engine cannot be offered without a row.
TEST_F(SwissEngines, EveryOfferedEngineHasOneRowNamedAsShown)
{
    std::set<std::pair<SwissVariant, int>> rows;
    for (const SwissEngine& e : swissEngines()) {
        // The insertion reports false for a pair already present, so two rows with the same
        // variant and value are caught here.
        EXPECT_TRUE(rows.insert({ e.variant, e.alg }).second) << e.name;
        const std::vector<std::string>* names = shownNames(e.variant);
        ASSERT_NE(names, nullptr) << e.name;
        // This has to stop the test, because the next line indexes with the value. A negative
        // value turns into a huge size_t and fails here as well.
        ASSERT_LT(size_t(e.alg), names->size()) << e.name;
        EXPECT_EQ((*names)[size_t(e.alg)], e.name);
        EXPECT_EQ(swissEngineOfValue(e.variant, e.alg), &e);
    }
    // The loop above goes from rows to names; this one goes from names to rows, so a name added to
    // a dialog table without a row fails.
    for (SwissVariant variant : { SWISS_DUTCH, SWISS_BUCHHOLZ, SWISS_BURSTEIN })
        for (int alg = 0; alg < int(shownNames(variant)->size()); ++alg)
            EXPECT_NE(swissEngineOfValue(variant, alg), nullptr) << int(variant) << " " << alg;
    // As every shown position has a row, a null for 5 also limits the Dutch table to five names, 0
    // to 4.
    EXPECT_EQ(swissEngineOfValue(SWISS_DUTCH, 5), nullptr);
    EXPECT_EQ(swissEngineOfValue(SWISS_DUBOV, 0), nullptr);
}

// An outside engine reads a TRF dialect, a built-in one none; a successor is
// a current engine of the same variant; the script codes and words are
// distinct.
TEST(SwissEngineRows, AreConsistent)
{
    std::set<EngineCode> codes;
    std::set<std::string> words;
    for (const SwissEngine& e : swissEngines()) {
        EXPECT_EQ(e.outside(), e.dialect != DIALECT_NONE) << e.name;
        // A negative successor means there is none. Otherwise it is an option value within the
        // same variant, not a position in the table, and it leads to a current engine in one step,
        // never through a chain.
        if (e.successor >= 0) {
            const SwissEngine* next = swissEngineOfValue(e.variant, e.successor);
            ASSERT_NE(next, nullptr) << e.name;
            EXPECT_LT(next->successor, 0) << e.name;
        }
        // Script code, script word and label come together or not at all.
        EXPECT_EQ(e.code == ENGINE_CODE_NONE, e.scriptWord == nullptr) << e.name;
        EXPECT_EQ(e.code == ENGINE_CODE_NONE, e.label == nullptr) << e.name;
        // Rows without a code leave here, before their null script word could be turned into a
        // std::string below.
        if (e.code == ENGINE_CODE_NONE)
            continue;
        // The lookup by code takes no variant, so a code may only belong to a Dutch row.
        EXPECT_EQ(e.variant, SWISS_DUTCH) << e.name;
        EXPECT_TRUE(codes.insert(e.code).second) << e.name;
        EXPECT_TRUE(words.insert(e.scriptWord).second) << e.name;
        EXPECT_EQ(dutchEngineOfCode(e.code), &e);
    }
    // These values pick no particular row, so the lookup must answer null and leave their handling
    // to its caller.
    for (EngineCode code : { ENGINE_CODE_NONE, ENGINE_CODE_CURRENT, ENGINE_CODE_NATIVE, EngineCode(99) })
        EXPECT_EQ(dutchEngineOfCode(code), nullptr) << int(code);
}

TEST_F(SwissEngines, TheOptionsSelectTheVariantsEngine)
{
    // Each case sets all three engine options, so a choice read from the wrong variant's option
    // shows up: the Burstein case also holds DUTCH_JAVAFO2 but must give BBP Pairings. The null
    // cases cover a variant without engines, an option value without a row and a system that is
    // not Swiss.
    const struct
    {
        PairingSystem system;
        SwissVariant variant;
        DutchEngine rtgAlg;
        BuchholzEngine bhlzAlg;
        BursteinEngine burstAlg;
        const char* name; // null: none
        OutsideProgram program;
    } cases[] = {
        { SYSTEM_SWISS, SWISS_DUTCH, DUTCH_BBP, BUCHHOLZ_OVRANDO7, BURSTEIN_OVRANDO15, "BBP Pairings",
            OutsideProgram::BbpPairings },
        { SYSTEM_SWISS, SWISS_DUTCH, DUTCH_JAVAFO1, BUCHHOLZ_OVRANDO7, BURSTEIN_BBP, "JaVaFo 1",
            OutsideProgram::JaVaFo },
        { SYSTEM_SWISS, SWISS_BUCHHOLZ, DUTCH_BBP, BUCHHOLZ_OVRANDO7, BURSTEIN_BBP, "Ovrando 7", OutsideProgram::None },
        { SYSTEM_SWISS, SWISS_BURSTEIN, DUTCH_JAVAFO2, BUCHHOLZ_OVRANDO7, BURSTEIN_BBP, "BBP Pairings",
            OutsideProgram::BbpPairings },
        { SYSTEM_SWISS, SWISS_DUBOV, DUTCH_JAVAFO2, BUCHHOLZ_OVRANDO7, BURSTEIN_BBP, nullptr, OutsideProgram::None },
        { SYSTEM_SWISS, SWISS_DUTCH, DutchEngine(7), BUCHHOLZ_OVRANDO7, BURSTEIN_BBP, nullptr, OutsideProgram::None },
        { SYSTEM_KEIZER, SWISS_DUTCH, DUTCH_JAVAFO2, BUCHHOLZ_OVRANDO7, BURSTEIN_BBP, nullptr, OutsideProgram::None },
    };
    for (const auto& c : cases) {
        CompOptions o;
        o.pairingsyst = c.system;
        o.swsvariant = c.variant;
        o.swissRtgAlg = c.rtgAlg;
        o.swissBhlzAlg = c.bhlzAlg;
        o.swissBurstAlg = c.burstAlg;
        const SwissEngine* e = selectedSwissEngine(o);
        const std::string what = std::to_string(int(c.system)) + " " + std::to_string(int(c.variant));
        if (!c.name) {
            EXPECT_EQ(e, nullptr) << what;
            continue;
        }
        ASSERT_NE(e, nullptr) << what;
        EXPECT_STREQ(e->name, c.name) << what;
        EXPECT_EQ(e->program, c.program) << what;
        EXPECT_EQ(e->variant, c.variant) << what;
    }
}

} // namespace
