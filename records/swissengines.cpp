/*
 * A constant table holds the engines of the Dutch, Buchholz and Burstein variants, and the lookups
 * return pointers into it, so a result stays valid for the whole run. Reading goes from
 * CompOptions through the variant's own option field to a stored number, then from variant and
 * number by linear search to a row, with null when nothing matches. The number alone does not
 * identify an engine, because each variant counts in its own enumeration. selectSwissEngine goes
 * the other way and writes a row's number back into the option field.
 */
#include "records/swissengines.h"

#include <iterator>

namespace {

using Prog = OutsideProgram;

// A row of engine `alg`; `successor` is the engine that replaces it, alg
// itself for a current engine. Both of one enumeration, so a successor
// never belongs to another variant.
template <class Engine>
constexpr SwissEngine row(Engine alg, const char* name, Prog program, EngineDialect dialect, Engine successor,
    EngineCode code, const char* word, const char* label)
{
    // The type of alg picks the EngineKey constructor, which supplies the variant. DUTCH_OVRANDO15
    // stores the value of DUTCH_OVRANDO17 as its successor, while DUTCH_OVRANDO17 names itself and
    // stores -1.
    const EngineKey key(alg);
    return { key.variant, key.alg, name, program, dialect, successor == alg ? -1 : int(successor), code, word, label };
}

// clang-format off
constexpr SwissEngine kEngines[] = {
    //  alg                 name            program            dialect          successor           code                 word       label
    row(DUTCH_OVRANDO15,    "Ovrando 15",   Prog::None,        DIALECT_NONE,    DUTCH_OVRANDO17,    ENGINE_CODE_OVD15,   "ovd15",   "Ovd15"),
    row(DUTCH_JAVAFO1,      "JaVaFo 1",     Prog::JaVaFo,      DIALECT_JAVAFO1, DUTCH_JAVAFO2,      ENGINE_CODE_JAVAFO1, "javafo1", "JaVaFo1"),
    row(DUTCH_OVRANDO17,    "Ovrando 17",   Prog::None,        DIALECT_NONE,    DUTCH_OVRANDO17,    ENGINE_CODE_OVD17,   "ovd17",   "Ovd17"),
    row(DUTCH_JAVAFO2,      "JaVaFo 2",     Prog::JaVaFo,      DIALECT_JAVAFO2, DUTCH_JAVAFO2,      ENGINE_CODE_JAVAFO2, "javafo",  "JaVaFo2"),
    row(DUTCH_BBP,          "BBP Pairings", Prog::BbpPairings, DIALECT_BBP,     DUTCH_BBP,          ENGINE_CODE_BBP,     "bbp",     "BBPPair"),
    row(BUCHHOLZ_OVRANDO7,  "Ovrando 7",    Prog::None,        DIALECT_NONE,    BUCHHOLZ_OVRANDO15, ENGINE_CODE_NONE,    nullptr,   nullptr),
    row(BUCHHOLZ_OVRANDO15, "Ovrando 15",   Prog::None,        DIALECT_NONE,    BUCHHOLZ_OVRANDO15, ENGINE_CODE_NONE,    nullptr,   nullptr),
    row(BURSTEIN_OVRANDO15, "Ovrando 15",   Prog::None,        DIALECT_NONE,    BURSTEIN_OVRANDO15, ENGINE_CODE_NONE,    nullptr,   nullptr),
    row(BURSTEIN_BBP,       "BBP Pairings", Prog::BbpPairings, DIALECT_BBP,     BURSTEIN_BBP,       ENGINE_CODE_NONE,    nullptr,   nullptr),
    row(BURSTEIN_OVRANDO17, "Ovrando 17",   Prog::None,        DIALECT_NONE,    BURSTEIN_OVRANDO17, ENGINE_CODE_NONE,    nullptr,   nullptr),
};
// clang-format on

} // namespace

bool SwissEngine::leavesByeToRemainder() const
{
    // Burstein needs an outside program: BURSTEIN_BBP gives true, BURSTEIN_OVRANDO17 false. Dutch
    // rows give true with or without one.
    return variant == SWISS_DUTCH || (variant == SWISS_BURSTEIN && outside());
}

std::span<const SwissEngine> swissEngines()
{
    return kEngines;
}

// Takes the plain number, so a value read from elsewhere can be tested before it is cast to an
// enumeration.
const SwissEngine* swissEngineOfValue(SwissVariant variant, int alg)
{
    for (const auto& e : kEngines)
        if (e.variant == variant && e.alg == alg)
            return &e;
    return nullptr;
}

const SwissEngine* findSwissEngine(EngineKey engine)
{
    return swissEngineOfValue(engine.variant, engine.alg);
}

int engineOptionValue(const CompOptions& o, SwissVariant variant)
{
    switch (variant) {
    case SWISS_DUTCH:
        return int(o.swissRtgAlg);
    case SWISS_BUCHHOLZ:
        return int(o.swissBhlzAlg);
    case SWISS_BURSTEIN:
        return int(o.swissBurstAlg);
    default:
        return -1;
    }
}

const SwissEngine* engineOf(const CompOptions& o, SwissVariant variant)
{
    const int alg = engineOptionValue(o, variant);
    // A negative number means a variant without an engine option or a negative stored value; both
    // give null without a search.
    return alg >= 0 ? swissEngineOfValue(variant, alg) : nullptr;
}

void selectSwissEngine(CompOptions& o, const SwissEngine& e)
{
    // Only the field of e.variant changes. If o.swsvariant is another variant, selectedSwissEngine
    // does not return e until that variant is chosen.
    switch (e.variant) {
    case SWISS_DUTCH:
        o.swissRtgAlg = DutchEngine(e.alg);
        break;
    case SWISS_BUCHHOLZ:
        o.swissBhlzAlg = BuchholzEngine(e.alg);
        break;
    case SWISS_BURSTEIN:
        o.swissBurstAlg = BursteinEngine(e.alg);
        break;
    default:
        break;
    }
}

const SwissEngine* successorOf(const SwissEngine& e)
{
    // Goes one step only: JaVaFo 1 leads to JaVaFo 2, whose own -1 then gives null.
    return e.successor >= 0 ? swissEngineOfValue(e.variant, e.successor) : nullptr;
}

const SwissEngine* selectedSwissEngine(const CompOptions& o)
{
    return o.pairingsyst == SYSTEM_SWISS ? engineOf(o, o.swsvariant) : nullptr;
}

SwissChoice swissChoice(const CompOptions& o)
{
    SwissChoice s;
    s.swiss = o.pairingsyst == SYSTEM_SWISS;
    s.dutch = s.swiss && o.swsvariant == SWISS_DUTCH;
    s.dutch15 = s.dutch && o.swissRtgAlg == DUTCH_OVRANDO15;
    s.dutch17 = s.dutch && o.swissRtgAlg == DUTCH_OVRANDO17;
    // The lookup runs whatever the system and variant are, so its result counts only together with
    // s.dutch. A stored value without a row gives null and leaves outsideDutch false.
    const SwissEngine* engine = findSwissEngine(o.swissRtgAlg);
    s.outsideDutch = s.dutch && engine && engine->outside();
    s.fide = s.swiss && o.fideMode;
    return s;
}

const SwissEngine* dutchEngineOfCode(EngineCode code)
{
    // ENGINE_CODE_NONE marks rows without a code, so it must not match one, even if a Dutch row
    // without a code is added.
    if (code == ENGINE_CODE_NONE)
        return nullptr;
    for (const auto& e : kEngines)
        if (e.variant == SWISS_DUTCH && e.code == code)
            return &e;
    return nullptr;
}
