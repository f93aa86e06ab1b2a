#include "records/swissengines.h"

#include <iterator>

namespace {

using Prog = OutsideProgram;

// clang-format off
constexpr SwissEngine kEngines[] = {
    // variant        alg                 name            program         dialect          successor           code                 word       label
    { SWISS_DUTCH,    DUTCH_OVRANDO15,    "Ovrando 15",   Prog::None,        DIALECT_NONE,    DUTCH_OVRANDO17,    ENGINE_CODE_OVD15,   "ovd15",   "Ovd15" },
    { SWISS_DUTCH,    DUTCH_JAVAFO1,      "JaVaFo 1",     Prog::JaVaFo,      DIALECT_JAVAFO1, DUTCH_JAVAFO2,      ENGINE_CODE_JAVAFO1, "javafo1", "JaVaFo1" },
    { SWISS_DUTCH,    DUTCH_OVRANDO17,    "Ovrando 17",   Prog::None,        DIALECT_NONE,    -1,                 ENGINE_CODE_OVD17,   "ovd17",   "Ovd17" },
    { SWISS_DUTCH,    DUTCH_JAVAFO2,      "JaVaFo 2",     Prog::JaVaFo,      DIALECT_JAVAFO2, -1,                 ENGINE_CODE_JAVAFO2, "javafo",  "JaVaFo2" },
    { SWISS_DUTCH,    DUTCH_BBP,          "BBP Pairings", Prog::BbpPairings, DIALECT_BBP,     -1,                 ENGINE_CODE_BBP,     "bbp",     "BBPPair" },
    { SWISS_BUCHHOLZ, BUCHHOLZ_OVRANDO7,  "Ovrando 7",    Prog::None,        DIALECT_NONE,    BUCHHOLZ_OVRANDO15, ENGINE_CODE_NONE,    nullptr,   nullptr },
    { SWISS_BUCHHOLZ, BUCHHOLZ_OVRANDO15, "Ovrando 15",   Prog::None,        DIALECT_NONE,    -1,                 ENGINE_CODE_NONE,    nullptr,   nullptr },
    { SWISS_BURSTEIN, BURSTEIN_OVRANDO15, "Ovrando 15",   Prog::None,        DIALECT_NONE,    -1,                 ENGINE_CODE_NONE,    nullptr,   nullptr },
    { SWISS_BURSTEIN, BURSTEIN_BBP,       "BBP Pairings", Prog::BbpPairings, DIALECT_BBP,     -1,                 ENGINE_CODE_NONE,    nullptr,   nullptr },
    { SWISS_BURSTEIN, BURSTEIN_OVRANDO17, "Ovrando 17",   Prog::None,        DIALECT_NONE,    -1,                 ENGINE_CODE_NONE,    nullptr,   nullptr },
};
// clang-format on

// The variant's engine option of o; null for a variant without engine choice.
template <class Options> auto optionOf(Options& o, int variant) -> decltype(&o.swissRtgAlg)
{
    switch (variant) {
    case SWISS_DUTCH:
        return &o.swissRtgAlg;
    case SWISS_BUCHHOLZ:
        return &o.swissBhlzAlg;
    case SWISS_BURSTEIN:
        return &o.swissBurstAlg;
    default:
        return nullptr;
    }
}

} // namespace

bool SwissEngine::leavesByeToRemainder() const
{
    return variant == SWISS_DUTCH || (variant == SWISS_BURSTEIN && outside());
}

std::span<const SwissEngine> swissEngines()
{
    return kEngines;
}

const SwissEngine* findSwissEngine(int variant, int alg)
{
    for (const auto& e : kEngines)
        if (e.variant == variant && e.alg == alg)
            return &e;
    return nullptr;
}

int* engineOption(CompOptions& o, int variant)
{
    return optionOf(o, variant);
}

const SwissEngine* selectedSwissEngine(const CompOptions& o)
{
    if (o.pairingsyst != SYSTEM_SWISS)
        return nullptr;
    const int* alg = optionOf(o, o.swsvariant);
    return alg ? findSwissEngine(o.swsvariant, *alg) : nullptr;
}

SwissChoice swissChoice(const CompOptions& o)
{
    SwissChoice s;
    s.swiss = o.pairingsyst == SYSTEM_SWISS;
    s.dutch = s.swiss && o.swsvariant == SWISS_DUTCH;
    s.dutch15 = s.dutch && o.swissRtgAlg == DUTCH_OVRANDO15;
    s.dutch17 = s.dutch && o.swissRtgAlg == DUTCH_OVRANDO17;
    const SwissEngine* engine = findSwissEngine(SWISS_DUTCH, o.swissRtgAlg);
    s.outsideDutch = s.dutch && engine && engine->outside();
    s.fide = s.swiss && o.fideMode;
    return s;
}

const SwissEngine* dutchEngineOfCode(int code)
{
    if (code == ENGINE_CODE_NONE)
        return nullptr;
    for (const auto& e : kEngines)
        if (e.variant == SWISS_DUTCH && e.code == code)
            return &e;
    return nullptr;
}
