#pragma once

#include "records/compoptions.h"

#include <span>

// The engines of the Swiss variants in one table: which option value selects
// each, whether it is built in or an outside program, the TRF dialect an
// outside one reads, and the codes the script commands and the pairing
// verification name it by. The pairing run, the rule checks, the script
// commands and the TRF writer read this table instead of keeping their own
// lists of engine numbers; the pairing layer binds each row to its pairing
// function (pairing/swissengine.h).

// The outside program of an engine.
enum class OutsideProgram
{
    None, // built in
    JaVaFo,
    BbpPairings,
};

// The TRF an outside engine reads: the report type of its input
// (reports/groupreport.h), DIALECT_NONE for a built-in engine.
enum EngineDialect : int
{
    DIALECT_NONE = 0,
    DIALECT_JAVAFO1 = 121,
    DIALECT_JAVAFO2 = 122,
    DIALECT_BBP = 123,
};

// The engine codes of the PAIR, SIMUL and VERIFY script commands, which the
// pairing verification takes too (pairing/pairingverification.h), with
// SIMULATION, its code of the simulation. CURRENT keeps the competition's
// engine; NATIVE keeps a built-in one and turns an outside Dutch engine into
// the built-in engine 17. A scoped enumeration (its names also stand outside
// it): a code read from a script or a report's values becomes one where it
// is read.
enum class EngineCode : int
{
    ENGINE_CODE_NONE = 0,
    ENGINE_CODE_SIMULATION = 1,
    ENGINE_CODE_CURRENT = 10,
    ENGINE_CODE_NATIVE = 17,
    ENGINE_CODE_JAVAFO1 = 22,
    ENGINE_CODE_JAVAFO2 = 23,
    ENGINE_CODE_BBP = 27,
    ENGINE_CODE_OVD15 = 32,
    ENGINE_CODE_OVD17 = 33,
};
using enum EngineCode;

// One engine of one Swiss variant: the variant and the value its engine
// option (swissRtgAlg, swissBhlzAlg or swissBurstAlg) stores for it. Made
// only from the engines of the variant's own enumeration, so that a value
// never reaches another variant's option.
struct EngineKey
{
    constexpr EngineKey(DutchEngine e)
        : variant(SWISS_DUTCH)
        , alg(int(e))
    {
    }
    constexpr EngineKey(BuchholzEngine e)
        : variant(SWISS_BUCHHOLZ)
        , alg(int(e))
    {
    }
    constexpr EngineKey(BursteinEngine e)
        : variant(SWISS_BURSTEIN)
        , alg(int(e))
    {
    }
    constexpr bool operator==(const EngineKey&) const = default;

    SwissVariant variant;
    int alg;
};

struct SwissEngine
{
    SwissVariant variant; // the variant it pairs
    int alg; // the value of the variant's engine option that selects it (EngineKey)
    const char* name; // as the enumeration tables show it (TXT_ENGINE, TXT_ENGINE_BHLZ, TXT_ENGINE_BURST)
    OutsideProgram program;
    EngineDialect dialect;
    // The option value of the engine that replaces this one when a
    // competition file is checked; -1 for a current engine.
    int successor;
    EngineCode code; // of the script commands; ENGINE_CODE_NONE when they cannot select it
    // The script word that names it (shell/scriptlex.cpp has the other
    // spellings) and its name in the verification report; both null when
    // code is ENGINE_CODE_NONE.
    const char* scriptWord;
    const char* label;

    bool outside() const
    {
        return program != OutsideProgram::None;
    }
    bool is(EngineKey k) const
    {
        return variant == k.variant && alg == k.alg;
    }
    // The Dutch engine of a row of the Dutch variant (meaningless for another).
    DutchEngine dutchEngine() const
    {
        return DutchEngine(alg);
    }
    // Whether the pairing-allocated bye may go to whoever the pairing leaves
    // over (BYE_REMAINDER): the Dutch engines and bbpPairings' Burstein.
    bool leavesByeToRemainder() const;
};

// Every engine, the Dutch ones first, each variant in the order of its values.
std::span<const SwissEngine> swissEngines();

// The row of an engine; null when the table has none.
const SwissEngine* findSwissEngine(EngineKey engine);
// The row of the variant's engine option value alg as a file or a control
// stores it; null when there is none.
const SwissEngine* swissEngineOfValue(SwissVariant variant, int alg);

// The engine the variant's option selects in o; null for a variant without
// engine choice or a value that names no engine.
const SwissEngine* engineOf(const CompOptions& o, SwissVariant variant);
// The engine the options select: that of the Swiss variant, null when the
// system is not Swiss or the variant has no engine choice (Dubov, Lim, USCF).
const SwissEngine* selectedSwissEngine(const CompOptions& o);
// The stored value of the variant's engine option in o; -1 for a variant
// without engine choice.
int engineOptionValue(const CompOptions& o, SwissVariant variant);
// Sets the engine option of e's variant to e (the variant itself stays).
void selectSwissEngine(CompOptions& o, const SwissEngine& e);
// The engine that replaces e when a competition file is checked; null for a
// current engine.
const SwissEngine* successorOf(const SwissEngine& e);

// The Dutch engine of a script engine code; null for CURRENT, NATIVE, NONE
// and unknown codes.
const SwissEngine* dutchEngineOfCode(EngineCode code);

// The Swiss pairing the options choose, as the rules that enable the
// pairing options read it. Each fact holds only with the ones it narrows:
// the Dutch variant only under the Swiss system, an engine of the Dutch
// variant only with that variant.
struct SwissChoice
{
    bool swiss = false; // the pairing system is Swiss
    bool dutch = false; // ... with the Dutch (rating) variant
    bool dutch15 = false; // ... paired by the built-in engine 15
    bool dutch17 = false; // ... paired by the built-in engine 17
    bool outsideDutch = false; // ... paired by an engine outside the program
    bool fide = false; // Swiss in FIDE mode
};
SwissChoice swissChoice(const CompOptions& o);
