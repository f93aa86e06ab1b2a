#pragma once

#include "pairing/pairingoptions.h"
#include "records/options_systems.h"
#include "records/swissengines.h"

#include <functional>
#include <memory>
#include <string>

// Two tools that check pairing engines against each other on one group and
// write the differences into a document, line by line:
// - verification (verifypairs) re-pairs existing rounds with a chosen
//   engine, with the same absences, fixed games and byes, and compares each
//   new pairing with the existing one;
// - simulation (testpairs) plays the group to its planned number of rounds:
//   each new round gets random absences, is paired with the competition's
//   engine, is paired a second time with the comparison engine (JaVaFo 2)
//   for comparison, and gets simulated results.
// Both pair through the normal pairing run (generateGames) under the given
// progress, with its messages.
//
// Engine codes (testverify; EngineCode of records/swissengines.h) and the
// Dutch engine they select through the competition's swissRtgAlg, with the
// label of the re-paired rounds:
//    1 simulation                                       "JaVaFo" / "Ovrando"
//   10 the current engine                               "Calculated"
//   17 built-in 17 when the current engine is JaVaFo,
//      else as is                                       "Ovrando"
//   the code of a Dutch engine of the engine table       its label there
//      (22 JaVaFo 1, 23 JaVaFo 2, 27 bbpPairings, 32 built-in 15, 33 built-in 17)
// The existing rounds are labelled "Existing".

class Competition;
class CompGroup;
class Document;
class PairingProgress;
class Random;

// The tools on a group IN PLACE: they insert and remove rounds of grp while
// they run, so a failure in between leaves them there. Whoever must keep the
// user's competition as it is calls testverify, which runs them on a copy.
class PairingVerification
{
public:
    // grp: the group worked on; progress: what the pairing runs run under
    // (null: silent); random: the source of the random absences (null: the
    // process-wide generator). None is owned.
    explicit PairingVerification(CompGroup& grp, PairingProgress* progress = nullptr, Random* random = nullptr);

    // The engine of the simulation's second pairing; JaVaFo 2 unless changed.
    DutchEngine comparisonEngine = DUTCH_JAVAFO2;

    // The writer of the outside engines' input its pairing runs get (null:
    // the outside engines cannot run).
    EngineTrfWriter engineTrf = nullptr;

    // Simulation: for round indices from the group's number of rounds to its
    // planned rounds - 1, as long as both pairings of the previous round
    // succeeded. A round whose own pairing fails is written as "Could not
    // create pairing for round %d" and taken out again (the group keeps only
    // complete rounds); a failed comparison pairing is written as "Could not
    // verify pairing for round %d", the round keeps its pairing and results
    // and the simulation stops after it. True when every round was paired
    // twice and agreed (also when there was no round to play). swissRtgAlg
    // is as it was afterwards.
    bool testpairs(Document& doc);

    // Verification of the round indices first..last (last < 0: the group's
    // last round; first below 0 counts as 0, last above the last round as
    // the last round), as long as the previous re-pairing succeeded; eng an
    // engine code of the table above but 1. A failed re-pairing is written
    // as "Could not verify pairing for round %d" and counts as different.
    // The rounds are as they were afterwards, and so is swissRtgAlg. True
    // when every compared round agreed; false for a code outside the table
    // (labelled "Unspecified", paired with the current engine).
    bool verifypairs(Document& doc, EngineCode eng, int first, int last);

    // Random absences for round index rd: every player without an absence
    // there draws x in [0, 1): below zeroPointByeRate a loss bye (7), below
    // that plus halfPointByeRate a draw bye (8), below that plus
    // fullPointByeRate a win bye (9), below that plus retireRate a loss bye
    // and the default status "No member" (5) from then on.
    void addRandomAbsences(int rd);

    // Writes the name of round a, then the line "  %-10s: %s" with na and
    // the games of a that b lacks ("%d-%d " white's and black's player
    // number, colours counting) and the pairing-allocated byes of a that b
    // lacks ("%d-bye "), when there are any; then the same for b against a
    // under nb. True when neither lacks anything.
    bool compareRounds(Document& doc, int a, int b, const std::string& na, const std::string& nb) const;

    // The label of the re-paired rounds for an engine code ("Unspecified"
    // outside the table), and the swissRtgAlg it selects given the current
    // one (the current one for a code outside the table).
    static std::string engineLabel(EngineCode eng);
    static DutchEngine engineFor(EngineCode eng, DutchEngine current);
    static bool isVerificationCode(EngineCode eng);

private:
    bool pair(int rd, bool realRun);

    CompGroup& m_grp;
    PairingProgress* m_progress;
    Random& m_random;
};

// What testverify did.
struct TestVerifyResult
{
    // The tools' answer: every compared round agreed. False also when
    // nothing ran.
    bool agreed = false;
    // A tool ran: the code was known, the copy was made and the document
    // opened (and then closed).
    bool ran = false;
    // Code 1: the copy of the competition with the simulated rounds, every
    // one of them complete (paired and played), ready to be saved or to take
    // the place of the user's competition; null for the other codes and when
    // nothing ran.
    std::unique_ptr<Competition> simulated;
    // Code 1: the simulated group reached its planned number of rounds.
    bool complete = false;
    // Why the document could not be opened, for the caller to show; empty
    // when it was.
    std::string error;
};

// Opens the output document; may throw FileError (then nothing runs and
// the result carries its text).
using DocumentOpener = std::function<std::unique_ptr<Document>()>;

// The common entry: for ENGINE_CODE_SIMULATION (testpairs) or a verification code
// (verifypairs with first and last) it makes a copy of grp's competition,
// opens the document, runs the tool on the copy's group, and closes the
// document. grp and its competition are never changed, whatever happens in
// between (a failed or cancelled pairing included). Any other code opens
// nothing and runs nothing. `configure`, when given, is called on the tool
// before it runs (a test sets comparisonEngine).
TestVerifyResult testverify(CompGroup& grp, const DocumentOpener& open, EngineCode eng, int first, int last,
    PairingProgress* progress = nullptr, Random* random = nullptr,
    const std::function<void(PairingVerification&)>& configure = {});
