#pragma once

// The native Dutch Swiss engine, version 17. Like engine 15 it pairs a
// round bracket by bracket from the top, each bracket together with the
// players floating into it, under a cascade of targets relaxed step by step.
// It differs in what it judges: the score differences a bracket leaves are a
// descending list compared element by element (not a sum), B2 colour
// violations are counted apart for players at the colour limit (B2S) and
// the rest (B2R), repeated floats carry their own quality lists, and a
// bracket's result stands only when the next bracket accepts what it hands
// down (relaxing, then merging the remaining brackets, when it does not).
//
// What is the same as engine 15 is engine 15's own code (pairing/
// dutch15.h): the bracket order walk, the remainder collection, the hopeless
// test and the candidate generators with their prunes. The generators
// follow this engine's pass rules (B2 colour violations limited as B2S and
// B2R, the power check every pchklim transpositions, float errors of every
// merged bracket, exchanges ordered by position difference), and the walk
// asks this engine's acceptance which passes the bracket would refuse.
//
// Every method that pairs returns its pairs: the bracket's target with the
// games in the round, or fewer and none of its games left in the round.
// Every loop ends as soon as the session reports a failure.

#include "pairing/dutch15.h"
#include "pairing/matching.h"
#include "pairing/playergroup.h"
#include "records/scorevector.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class CompGroup;
class Competition;
class Pairings;
class scoreGroup;

// Pairs round pt.pairinground() of grp with engine 17; true when the engine
// made pt.adjtarget pairs and the session did not fail.
bool genGamesZRat170(CompGroup& grp, Pairings& pt);

class Dutch17 : public Dutch15
{
public:
    Dutch17(CompGroup& grp, Pairings& pt);

    // Builds the brackets, pairs them from the top and frees them.
    bool run();

    // --- target cascade; owrm receives the bracket's unpaired players
    int SRZPairScoreGroup(PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo);
    int SRZPairScoreGroup3(PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo);
    int SRZPairScoreGroupOnPairQuality(PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo);
    int SRZPairScoreGroupOnRelaxTarget(PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo);
    int SRZPairScoreGroupOnRelaxTarget2(
        PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo, bool tryMode);
    int SRZPairScoreGroupOnColTarget(
        PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo, bool tryMode);
    int SRZPairScoreGroupOnColTarget2(
        PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo, bool tryMode);
    int SRZPairScoreGroupOnFloatTarget(
        PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo, bool tryMode);

    // --- candidates under fixed targets: the pairs of the accepted
    // candidate, or fewer; redo continues after the one accepted last time.
    int SRZPairScoreGroupOnTargets(PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo);

    // The steps the search of a round of up to 100 players may take
    // (Pairings::stepBudget; a larger round, proportionally more, up to
    // three times as many; fewer than smallRound players: smallRoundSteps):
    // at most some two thirds of a second where the steps are dearest,
    // far less elsewhere. Past them its games
    // are taken back and the round is paired by matchings instead
    // (pairing/dutchmatching.h); -1 never. matchingOnly pairs every round
    // by the matchings (the tests compare them with the reference and with
    // the search).
    static inline int64_t searchSteps = 750000;
    static inline bool matchingOnly = false;
    // The base of the budget of a round of `players` available players:
    // searchSteps up to searchShrinksFrom players, then less with the cube
    // of the round's size up to searchGrowsFrom players. There a search
    // that runs out costs a sixth or so of the matchings after it (a budget
    // of about 0.5 million steps for 1,000 players, 0.8 million for 850);
    // the full 2.25 million cost half as much as those matchings again.
    // Past searchGrowsFrom players the budget grows again with the cube of
    // the round's size, up to searchSteps per 100 players in all: the
    // matchings' tables grow with the square of a score group (up to the
    // whole round in the early rounds) and their time with its cube, so a
    // search that finishes costs less than the matchings and a small part
    // of their memory (a 3,000-player round: a search of 0.3 million steps
    // takes a third of the matchings' time and 128 MiB instead of 354).
    // A round of fewer than smallRound available players has at most
    // smallRoundSteps (never more than searchSteps): there the steps are the
    // dearest (up to 5 microseconds each in a small event's merged last
    // bracket, searched again under every relaxation) and the matchings take
    // a few milliseconds, so a search that does not finish no longer spends
    // over a second before they pair the round. Most such searches finish in
    // far fewer steps (1,108 of 1,154 in under 50,000 in generated events of
    // up to 300 players); those that took more were paired by the matchings
    // as the reference pairs them.
    static inline int smallRound = 100;
    static inline int64_t smallRoundSteps = 75000;
    static inline int searchShrinksFrom = 600;
    static inline int searchGrowsFrom = 1000;
    static int64_t stepsFor(int players);
    // When set, the trials a matching settles are walked as well, and the
    // walks that end otherwise than it said are counted (the tests read
    // the counts).
    static inline bool checkSettledTrials = false;
    static inline int settledTrialsChecked = 0, settledTrialsWrong = 0;

protected:
    bool refusedWith(int m, bool withPairs) override;

private:
    bool bracketStep(int i, int kind, PlayerGroup& w, PlayerGroup& wout, int& a, int& h, ScoreVector& q);
    bool reasonable(const scoreGroup& g, int i, bool success);
    bool remainingPairable(const PlayerGroup& wout, int i);

    // What the acceptance of a candidate reads: its games (pairs of
    // players, colours do not matter) and which players it leaves unpaired.
    struct Candidate
    {
        const std::vector<int>* pairs = nullptr; // a, b, a, b, ...
        const std::vector<int>* morePairs = nullptr; // null or more of them
        std::function<bool(int)> unpaired;
    };
    struct FloatQuality
    {
        ScoreVector b5d, b5u, b6d, b6u;
        int B5d = 0, B5u = 0, B6d = 0, B6u = 0;
        bool byeOk = true;
    };
    void candidateQuality(const PlayerGroup& iwrm, const scoreGroup& g, const Candidate& c, ScoreVector& q);
    void candidateFloats(const PlayerGroup& iwrm, const scoreGroup& g, const Candidate& c, FloatQuality& f);
    // Whether the candidate's float qualities would become the bracket's
    // best, and whether the bracket accepts it with them.
    bool floatBestChanges(const scoreGroup& g, const FloatQuality& f) const;
    // Also notes the limits the candidate exceeds (limitHits).
    bool floatsWithinTargets(const scoreGroup& g, const FloatQuality& f);
    // The float quality targets a search under the bracket's current float
    // limits starts from: the best (b) of each of the four float qualities.
    void floatTargets(const PlayerGroup& iwrm, const scoreGroup& g, bool tryMode, ScoreVector& bU, ScoreVector& bu,
        ScoreVector& bD, ScoreVector& bd) const;
    // The quality bound of a merged bracket's remainder passes (Dutch15::
    // ListBound): what the candidate holds besides the pass.
    void setListBound(const PlayerGroup& iwrm, const scoreGroup& g, const scoreGroup& r, int hetGames);
    // The least quality any candidate of a trial of the merged bracket g
    // can have (trialLeast); false when it is not known.
    bool leastTrialQuality(const PlayerGroup& iwrm, const scoreGroup& g);
    // Whether some set of pairs of the players v that a trial of g could
    // make has the list least.
    bool trialReaches(const std::vector<int>& v, const PlayerGroup& iwrm, const scoreGroup& g,
        const std::vector<double>& least, const std::function<bool(int, int)>& mayMeet);
    // The least quality of the sets of pairs of v within the trial's B2,
    // colour and heterogeneous limits (see leastBoundedTermList).
    LeastTerms leastWithinTrial(const std::vector<int>& v, const PlayerGroup& iwrm, const scoreGroup& g,
        const std::function<bool(int, int)>& mayMeet, std::vector<double>& out);
    struct TrialLeast
    {
        bool known = false, exact = false;
        bool none = false; // no candidate at all
        int pairs = 0;
        std::array<int, 5> limits {}; // B2 S and R, hetTarget, the colour targets
        std::vector<int> players, lastPlayers; // sorted
        ScoreVector q;
    } trialLeast;
    // While set, no later step reads the best quality a search of the
    // bracket leaves (see SRZPairScoreGroupOnRelaxTarget).
    bool bestUnread = false;
    // Whether some set of pairs of the bracket g could meet its quality
    // target within every target and limit of the search about to start
    // (colour hits, B2 and float errors, heterogeneous pairs, byes): false
    // when none can, so the search would accept nothing. A set of pairs
    // the search makes is one of those counted, so false is exact; true
    // may be wrong, and so may an answer past the step budget.
    bool acceptableMayExist(const PlayerGroup& iwrm, const scoreGroup& g);
    // The pairs of the last n games of the round.
    void lastGames(int n, std::vector<int>& out) const;
    std::vector<int> gamesScratch;
    ScoreVector qScratch;
};
