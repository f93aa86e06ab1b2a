#pragma once

// The native Dutch Swiss engine, version 15. It pairs a round bracket by
// bracket from the top: a bracket is paired together with the players
// floating into it (the incoming waiting room) and hands its unpaired
// players down to the next bracket. A bracket's pairing stands only when
// every bracket below can be completed with what it hands down; when a lower
// bracket fails the engine relaxes requirements (quality targets,
// heterogeneous pairs, the pairs of a bracket, finally merging the last two
// brackets) and may backtrack, never handing down a waiting room already
// known to fail.
//
// One bracket is paired under a cascade of targets (pairs, heterogeneous
// pairs, refloats, score-difference quality, B2 colour violations, colour
// and strong-colour hits, four float-error limits), the strictest first; the
// innermost step builds candidates: a subset of the floaters paired against
// members, then the rest split into S1 and S2 with exchanges and
// transpositions, each tried by one S1/S2 pass that stops as soon as its
// targets are out of reach.
//
// Every method that pairs returns its pairs: the bracket's target, with the
// games in the round, or fewer and none of its games left in the round.
// Every loop ends as soon as the session reports a failure (time limit,
// cancel, internal error).
//
// The candidate generators (floater subsets, exchanges, transpositions, the
// S1/S2 pass and the walk's prunes) serve engine 17 as well (pairing/
// dutch17.h derives from this class): what the two engines count and judge
// differently is in PassRules and in the virtual refusal test.

#include "pairing/matching.h"
#include "pairing/permorder.h"
#include "pairing/playergroup.h"
#include "pairing/scoregroup.h"

#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <span>
#include <unordered_map>
#include <vector>

class CompGroup;
class Competition;
class Pairings;
class scoreGroup;
class ScoreGroupSaveData;

// Pairs round pt.pairinground() of grp; true when the engine made
// pt.adjtarget pairs. A player left over (at most one) is left for the bye
// of the run's completion.
bool genGamesKRat150(CompGroup& grp, Pairings& pt);

class Dutch15
{
public:
    // The engine for one run of session pt on grp; the brackets are made by
    // run() (or by the caller, for a test of one step).
    Dutch15(CompGroup& grp, Pairings& pt);
    virtual ~Dutch15() = default;

    // Builds the brackets, runs the recursion from the top bracket and frees
    // the brackets; true when the pairs reach pt.adjtarget.
    bool run();

    // --- bracket recursion
    // Hopeless: the last bracket (or the second-to-last above a merged last
    // one) cannot be completed with the room iwrm, the bye included.
    bool SRKZScoreGroupIsHopeless(const PlayerGroup& iwrm, scoreGroup& g);

    // --- target cascade; owrm receives the bracket's unpaired players
    int SRKPairScoreGroup(PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo);
    int SRKPairScoreGroup2(PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo);
    int SRKPairScoreGroupOnPossiblePlayers(
        PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo);
    int SRKPairScoreGroupOnHeteroTarget(PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo);
    int SRKPairScoreGroupOnPairQuality(PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo);
    int SRKPairScoreGroupOnRelaxTarget(PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo);
    int SRKPairScoreGroupOnRelaxTarget2(
        PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo, bool trymode);
    int SRKPairScoreGroupOnRelaxTargetOdd(
        PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo, bool trymode);
    int SRKPairScoreGroupOnRelaxTargetEven(
        PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo, bool trymode);
    int SRKPairScoreGroupOnColTarget(
        PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo, bool trymode);

    // --- candidates under fixed targets
    // The pairs of the accepted candidate (hetTarget + mainTarget), or
    // fewer; redo continues after the candidate accepted last time.
    int SRKPairScoreGroupOnTargets(PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo);
    // r := the still unpaired players of wrm (may be null) and g, sorted by
    // the bracket order, with g's targets and search state.
    void SRKCollectRemainders(scoreGroup& r, const PlayerGroup* wrm, scoreGroup& g, bool fromtop);
    // The repeated-downfloat limits and, in the last bracket, the bye, for
    // the players a candidate without homogeneous part leaves unpaired.
    bool SRKDownFloatsOK(const PlayerGroup& iwrm, const scoreGroup& g);
    // The score-difference quality of the current candidate (n games of it
    // are the last ones of the round) and its refloat count.
    double qualityMeasure(const PlayerGroup& iwrm, const scoreGroup& g, int ngames);
    int refloatCount(const scoreGroup& g);

    // --- candidate generators
    int SRKPairFloaters(PlayerGroup& owrm, const PlayerGroup& iwrm, scoreGroup& g);
    int SRKPairFloatSet(PlayerGroup& owrm, PlayerGroup& f, scoreGroup& g);
    int SRKPairRemainders(PlayerGroup& wrm, scoreGroup& r);
    int SRKPairXChHomoGroup(scoreGroup& r);
    // The B2 colour-violation limits of a pass: all of them, and (engine
    // 17) those of two players at the colour limit on the same side (S) and
    // the rest (R). A limit that does not apply is INT_MAX.
    struct B2Limits
    {
        int all = INT_MAX, s = INT_MAX, r = INT_MAX;
    };
    // What one pass must reach and may spend: the pairs, colour hits and
    // strong hits wanted, the B2 limits, the float error limits (up/down
    // float repeated from the previous round, B5, or from two rounds
    // before, B6) and the players of the pass accepting white and black with
    // tolerance 0 (cw, cb) and 1 (cws, cbs).
    struct PassTargets
    {
        int pairs = 0, col = 0, str = 0;
        B2Limits b2;
        int b5u = 0, b6u = 0, b5d = 0, b6d = 0;
        int cw = 0, cb = 0, cws = 0, cbs = 0;
    };
    // grptype 2: floaters (s1) against members (s2); 0: homogeneous. The
    // longer list is permuted in place from position nidx on; nidx is -1
    // when its orders are exhausted (the list is then back in its first
    // order).
    int SRKPairXPoseS1S2(
        scoreGroup& g, PlayerGroup& s1, PlayerGroup& s2, int grptype, const PassTargets& t, bool topdown, int& nidx);
    // One pass S1[k] against S2[k]; eidx is the last position examined when
    // it fails. With dopchk a power check after each pair proves whether
    // the rest of the pass can still succeed.
    int SRKPairS1S2(scoreGroup& g, const PlayerGroup& s1, const PlayerGroup& s2, int grptype, const PassTargets& t,
        bool dopchk, int& eidx);

    // The order walk of a half bracket with the run's rank tables; changed
    // as for permNext (pairing/permorder.h).
    int startPerm(PlayerGroup& s, bool topdown);
    int nextPerm(PlayerGroup& s, bool topdown, int idx, int* changed = nullptr);

    // Sum of the pairs of the brackets accepted so far on the way back up.
    int totalPairs = 0;

    // The steps the search of a round of up to 100 players may take
    // (Pairings::stepBudget; a larger round, proportionally more, up to
    // five times as many): some 1.2 seconds where the steps are dearest (a
    // merged last bracket of a round with many forfeits), far less
    // elsewhere. Past them the search's games are taken back and a round of
    // up to matchingPlayers players is paired by matchings (pairing/
    // dutchmatching.h) where their pairing keeps the colour limit as this
    // engine does; otherwise the round is not paired. The matchings of a
    // larger round take from seconds (500 players) to half a minute (1,000
    // players). searchSteps -1: never.
    static inline int64_t searchSteps = 3000000;
    static inline int matchingPlayers = 250;

    // When set, every search walks its candidates, also where a matching
    // has already settled its outcome (the tests compare the two).
    static inline bool walkEverySearch = false;
    // When set, the searches engine 15 finds without a candidate that could
    // change what they leave are walked as well, and those whose walk tests
    // such a candidate are counted (the tests read the counts).
    static inline bool checkSettledSearches = false;
    static inline int settledSearchesChecked = 0, settledSearchesWrong = 0;

protected:
    // What SRKPairS1S2 returns for a successful pass the bracket would refuse.
    static constexpr int refusedPass = -1;

    // A player's float history (Player::floatmask): a downfloat in the
    // latest played round (D) and in the round before (d), likewise upfloats.
    static constexpr int FLOAT_D = 0x08, FLOAT_d = 0x04, FLOAT_U = 0x80, FLOAT_u = 0x40;

    // What the engines count and search differently in the generators.
    struct PassRules
    {
        bool splitB2 = false; // B2 violations limited as S and R (engine 17), else all together
        int powerCheckEvery = 0; // a power check on every n-th transposition; 0: never
        bool mergedFloats = false; // a merged bracket's homogeneous pairs always count float errors
        bool exchangeByDifference = false; // exchanges ordered by SRZSplitGroupRat
        bool saveBeforeSubset = false; // hetSave takes the bracket before every floater subset but the first
        bool roomVerdicts = true; // refusals kept per room across remainder searches (prepareRooms)
        // Each floater subset and each remainder search also counts its
        // players as steps of the session's budget: their estimates and
        // prunes cost many loop tests each, and a round walking hundreds of
        // thousands of them would otherwise spend seconds within the budget.
        bool weighSearches = true;
    } rules;

    // What a pair that breaks the colour limits counts against engine 17's
    // split B2 limits: bit 1 (S) when both players are at the colour
    // difference limit on the same side, bit 2 (R) when the one of them who
    // takes the colour he does not want gets it a third time in a row (the
    // one nearer zero; with equal differences, both runs at the limit). An
    // S pair may count both; every other bad-colour pair counts R.
    int b2Kinds(int a, int b) const;

    // Whether the bracket being paired (handDown.g) would refuse a
    // successful homogeneous pass of m pairs whose paired players carry
    // pairedStamp; withPairs: the pass is passPairs, else only the players
    // it leaves are known (a tail of the walk). True only when refusing
    // changes nothing the bracket keeps (its best qualities): such a pass is
    // skipped without making its games.
    virtual bool refusedWith(int m, bool withPairs);

    // One power check of a pass with targets t from position p with what
    // the pass counted so far (pairs, colour and strong hits, downfloat
    // errors) and the colour acceptors left.
    struct PassCount
    {
        int pairs = 0, colh = 0, strh = 0, ed = 0, eD = 0;
        int cw = 0, cb = 0, cws = 0, cbs = 0;
    };
    bool powerCheck(const scoreGroup& g, const PlayerGroup& s1, const PlayerGroup& s2, int grptype, int p,
        const PassTargets& t, const PassCount& c);

    // A trial run(true) of the bracket (without the targets the trial leaves
    // out) from the state kept in save; when it pairs, its games are removed,
    // the state restored and run(false) pairs for real. label names the
    // trial in the log.
    int trialFirst(PlayerGroup& iwrm, scoreGroup& g, ScoreGroupSaveData& save, const char* label,
        const std::function<int(bool)>& run);

    // How many players of a list carry each float history.
    struct FloatHistories
    {
        int D = 0, d = 0, U = 0, u = 0;
    };
    FloatHistories floatHistories(const PlayerGroup& l) const;
    // The float error limits relaxed in nested loops, the first the
    // outermost: each runs from its value while within max and total and
    // the bracket's target is not reached; a loop that ends unreached steps
    // the one around it and starts again from reset. pair() pairs under the
    // current limits. Unreached, all limits end at su (up) and sd (down).
    //
    // A search that fails under some limits is not run again under limits
    // that can only give the same search: every limit the same or higher,
    // and higher only where the failed search never refused, pruned or
    // stopped anything for exceeding it (its limitHits), with the bracket
    // state it starts from the same (a failed search that left the state as
    // it found it) and the same context (what the search reads besides the
    // limits and that state: context() fills it; may be empty). Each
    // decision of that search would be taken the same way, so it fails again
    // and leaves the same state: the accepted candidate stays the same. Off
    // where making a game draws a random number, and for the first search
    // when it resumes (redo).
    struct FloatLimit
    {
        int* lim;
        int max, total, reset;
    };
    int floatLimitLoops(scoreGroup& g, const PlayerGroup& iwrm, const std::array<FloatLimit, 4>& order, int su, int sd,
        bool redo, const std::function<int()>& pair, const std::function<void(std::vector<double>&)>& context = {});

    // The float limits a search came up against, by the bits below: set
    // wherever a pass, a prune, a bound or an acceptance decides against a
    // candidate because an error count exceeds (or would exceed) a limit.
    static constexpr int LIMIT_D = 1, LIMIT_d = 2, LIMIT_U = 4, LIMIT_u = 8;
    int limitHits = 0;
    // Marks the limits that the counts exceed.
    void noteLimits(int eD, int ed, int eU, int eu, int b5d, int b6d, int b5u, int b6u)
    {
        limitHits |= (eD > b5d ? LIMIT_D : 0) | (ed > b6d ? LIMIT_d : 0) | (eU > b5u ? LIMIT_U : 0)
            | (eu > b6u ? LIMIT_u : 0);
    }
    // What a search of a bracket reads and may change, besides the round:
    // equal before and after a search that changed nothing.
    struct SearchState
    {
        ScoreGroupSearch search;
        std::array<std::vector<double>, 8> qualities;
        std::vector<int> elem, iwrm, s1, s2;
        bool operator==(const SearchState&) const = default;
    };
    static void takeState(SearchState& s, const scoreGroup& g, const PlayerGroup& iwrm);

    // The counters of one S1/S2 pass that the homogeneous part inherits
    // from the heterogeneous one.
    struct PassCounters
    {
        int colhits, strhits, b2err, b2serr, b2rerr, B5uErr, B6uErr, B5dErr, B6dErr;
        static PassCounters of(const scoreGroup& g);
        void to(scoreGroup& g) const;
    };

    struct Level;
    bool level(int i, PlayerGroup& w, PlayerGroup& wout, double& t, double& b, int& h, int& p, bool& allowBacktrack);
    bool nextLevel(Level& lv);
    void resetLevel(Level& lv);
    bool sglossOk(const Level& lv);
    bool relaxationChoice(Level& lv);
    void relaxAfterSuccess(Level& lv);
    void secondToLast(Level& lv);
    bool relaxNoSuccess(Level& lv);
    int nrsgp() const;
    scoreGroup& sg(int i) const;
    int floatFlags(int pl) const;
    bool acceptRelaxOf(const scoreGroup& g);

    CompGroup& grp;
    Pairings& pt;
    Competition& comp;
    int L = -1; // index of the last bracket (lowered by a merge)
    PermKeys keysTop, keysBottom;
    std::vector<int> passPairs; // scratch of one S1/S2 pass: a, b, a, b, ...

    // A pass is a walk over the positions whose state at a position depends
    // only on the pairs before it. Within one transposition walk the round,
    // the targets and the best quality stay the same from pass to pass (a
    // pass that would change them ends the walk), so the next pass resumes
    // from the state kept at the first position its order changed.
    struct PassState
    {
        int pairs, colh, strh, b2, b2s, b2r, eU, eu, eD, ed, cw, cb, cws, cbs;
        double partial;
        size_t made; // passPairs.size()
        uint64_t free; // the permuted players no position before has taken (tail prune)
        int free6, free5, freeBye; // of the permuted players still free: see SRKPairS1S2
    };
    std::vector<PassState> passStates; // [k]: the state on reaching position k
    int passReached = -1; // last position whose state is kept; -1 none
    int passResume = -1; // where the next pass may resume; -1 from the start
    std::vector<int> passOrder; // the permuted list of the last pass

    // The estimates of a remainder bracket and of a split depend only on the
    // players and the targets asked for; a search that refuses a candidate
    // asks again for the same ones, so the last answers are kept. Valid while
    // those players are unpaired, which holds from one call to the next.
    struct RemainderEstimates
    {
        std::vector<int> members;
        int mainTarget = -1, mainColTarget = -1, mainStrTarget = -1;
        int pmx = 0, a = 0, b = 0, cw = 0, cb = 0, cws = 0, cbs = 0;
    } remEst;
    struct SplitEstimates
    {
        std::vector<int> s1, s2;
        int mainTarget = -1, mainColTarget = -1, mainStrTarget = -1;
        double score = 0;
        int target = 0, col = 0, str = 0;
    } splitEst;
    void setSplitTargets(scoreGroup& r);
    // Whether some pass of the remainder r (any split, any order) could
    // make its main targets (pairs, colour and strong hits) within its B2
    // and float error limits.
    // A pass's pairs form a matching of r; a matching with at most L pairs
    // that break a limit of total L holds a matching of those that break
    // none, L pairs smaller. So when the pairs that break none of a set of
    // limits cannot make the target less the set's total, no pass succeeds,
    // and the exchanges and their transposition walks need not be tried.
    bool remainderMayPair(const scoreGroup& r);
    struct RemainderMatching
    {
        std::vector<int> members;
        std::array<int, 6> limits {};
        std::array<int, 3> targets { -1, -1, -1 }; // pairs, colour hits, strong hits
        int byes = 0; // bye vertices after the players
        bool floats = false, splitB2 = false, verdict = true;
        int hits = 0; // the float limits (limitHits) a false verdict came up against
        std::vector<double> quality; // the quality ceiling asked with (qualityCeiling)
        std::vector<int> beyondBudget; // the last members whose exact search ran out of steps
        std::vector<uint16_t> cls; // [a * n + b] by position: what the pair breaks, and whether it may meet
        std::vector<int> all; // 0 .. n - 1
    } remMatch;
    // Whether some set of pairs and players left that a pass of r could
    // make keeps every target and limit of the pass (exact, up to a budget).
    bool remainderPassExists(
        const scoreGroup& r, const std::array<int, 6>& limits, const std::array<int, 3>& targets, bool floats);
    BoundedMatchingSearch exactPasses;
    // The conditions a check of a whole bracket's search counts with the
    // bounded matching search (exactPasses): condition k admits at most
    // limit[k] pairs and players left that meet it. A limit of 0 or below
    // leaves out every pair and player that would count; one that nothing
    // can exceed needs no count; conditions beyond the search's kinds are
    // not counted, which only admits more.
    struct CountedLimits
    {
        std::vector<int> limit;
        std::vector<int> kindOf; // [condition]: its kind, -1 not counted
        std::array<int, BoundedMatchingSearch::kinds> lim {};
        int leftOut = 0; // bit k: the limit 0 of condition k left a pair or player out
        // Gives the kinds; most(k) is the greatest count condition k can
        // reach, n the count no limit reaches.
        void build(int n, FunctionRef<int(size_t)> most);
        // Counts condition k for a pair or player when on; false when its
        // limit leaves the pair or player out.
        bool add(size_t k, bool on, BoundedMatchingSearch::Costs& cost);
        // Bit k for each condition k that decided a search finding nothing
        // (exceeded as BoundedMatchingSearch::run gives it): only a higher
        // limit of one of them could change the answer.
        int decided(int exceeded) const;
    };
    // The answers of such checks over one set of players and one quality
    // target, each by the key (the limits and targets) it was asked with.
    struct VerdictCache
    {
        struct Verdict
        {
            std::vector<int> key;
            bool exists = true;
            int hits = 0; // the float limits (limitHits) a verdict of none came up against
        };
        std::vector<int> players;
        std::vector<double> target;
        std::vector<Verdict> verdicts;
        // Forgets the verdicts unless they are those of p and t.
        void use(const std::vector<int>& p, const std::vector<double>& t);
        const Verdict* find(const std::vector<int>& key) const;
    } acceptable;
    // Whether some set of pairs of the bracket g and its incoming room could
    // come within every counted target and limit of the search about to
    // start (the pairs, the heterogeneous pairs, B2, the colour and strong
    // hits, the float errors of the pairs and of the players left, the bye)
    // and, once the bracket has seen a best quality, have a quality below
    // it. Each candidate the search completes is one of those sets, so
    // false is exact: no candidate of the search meets the quality target or
    // improves the best quality. true may be wrong, and so may an answer
    // past the step budget. Engine 15's rules.
    bool candidateMayExist(const PlayerGroup& iwrm, const scoreGroup& g);
    void qualityCeiling(const scoreGroup& r, std::vector<double>& out) const;
    std::vector<double> qualityScratch;
    void splitEstimates(scoreGroup& r);
    // The most colour-compatible pairs between left and right, counted up
    // to target (a maximum bipartite matching that stops at target).
    // Its buffers are kept from one call to the next.
    int colourMatching(std::span<const int> left, std::span<const int> right, int tol, int target);
    BipartiteMatching colourPairs;
    // The same for the power checks of one pass: S1 and S2 from position p
    // on, up to target. From one check to the next the halves only lose
    // their first positions: what is left of the last check's matching
    // answers while it still reaches the target.
    struct CheckMatching
    {
        bool on = false; // holds for the current pass
        int removed = 0; // positions before it are out of the matching
        int size = 0;
        std::vector<int> mate; // [player]: the partner, -1 none
    } checkMatch[2];
    int checkColourMatching(const PlayerGroup& s1, const PlayerGroup& s2, int p, int tol, int target);
    PlayerGroup checkRest1, checkRest2; // a power check's halves from p on, kept from call to call
    // Whether pl has a colour partner (tolerance tol) in other from position
    // p on, for the power checks of one pass. A partner's position is kept
    // per player and side: the halves only lose their first positions, so
    // a search goes on from there, and a player without one keeps none.
    struct ColourWitness
    {
        std::vector<int> pos; // [player]: the partner's position, -1 none
        std::vector<int> stamp; // [player]: the pass pos holds for
    } witness[2][2];
    int witnessStamp = 0;
    // The checked passes of one transposition walk: the order of the last
    // one, the last position its checks passed and where one failed (-1
    // none); same: how many first positions the current order shares with
    // it, next*: its answers while the current pass runs.
    struct LastCheck
    {
        std::vector<int> order;
        int passed = -1, failed = -1, same = 0, nextPassed = -1, nextFailed = -1;
    } lastCheck;
    bool colourPartner(int pl, const PlayerGroup& other, int p, int tol, int side);

    // Bound on the score-difference quality while a homogeneous pass runs. Every term of
    // a candidate's quality is non-negative, so what a pass prefix has
    // already fixed is a lower bound of the quality of every candidate that
    // shares the prefix. Once that bound is above the target (so none of
    // them can be accepted) and at least the best quality seen (so none of
    // them can improve it), the prefix is given up as a failed pass would
    // be: the accepted candidate and the best quality stay exactly the same.
    // Off when making a game draws a random number (the settings colour rule
    // with a random choice), since skipped candidates would then change the
    // colours drawn later.
    struct QualityBound
    {
        const scoreGroup* g = nullptr; // the bracket whose targets count; null: off
        bool merged = false; // the merged measure (squared gaps), else the floaters' gaps
        double base = 0; // fixed before the pass
        const PlayerGroup* floaters = nullptr; // the incoming room (floaters' gaps)
    } qbound;
    bool boundAllowed() const;
    // The same bound for a quality that is a list of non-negative terms
    // kept in descending order and compared element by element, the largest
    // first (engine 17's merged brackets): the list of a candidate holds
    // the terms a pass prefix has fixed, so it is at least as large as their
    // list in every element, and no smaller in the comparison. Once that
    // list is above the target and not below the best one seen, every pass
    // sharing the prefix fails or is refused without a trace. Terms: the
    // score difference of a pair, and of a player left unpaired to ref.
    struct ListBound
    {
        const scoreGroup* g = nullptr; // the bracket (tgtqual, bestqual); null: off
        std::vector<double> base; // fixed before the pass, descending
        double ref = 0;
        std::vector<double> cur; // base and the pass prefix, descending
        std::vector<double> kept; // cur on reaching each position, stride
        std::vector<int> keptLen;
        size_t stride = 0;
    } lbound;
    bool beyondListBound() const;
    // Set by the bracket once nothing left of its walk can change what the
    // walk leaves: no candidate can meet the quality target and the best
    // quality seen is the least any candidate can have. The transposition,
    // exchange and floater loops then end as when they are exhausted,
    // leaving their positions where exhaustion leaves them.
    bool searchSettled = false;
    // Set by a trial run whose success is proved without making its games
    // (the run then returns its target and leaves the round as it was).
    bool trialMadeNoGames = false;

    // A homogeneous pass that succeeds is only kept when the bracket accepts
    // it: the quality target is met and the players it hands down are not a
    // room already known to fail below. Both depend only on the pass's pairs
    // and the players it leaves, so they are decided before any game is made;
    // a pass the bracket would refuse (and whose refusal would not lower the
    // best quality seen) goes straight on to the next transposition, which
    // is where the refusal would have resumed the walk. Off where making a
    // game draws a random number.
    struct HandDownCheck
    {
        const scoreGroup* r = nullptr; // the remainder being paired; null: off
        scoreGroup* g = nullptr; // the bracket that accepts or refuses
        const PlayerGroup* iwrm = nullptr; // its incoming room
        int hetGames = 0; // its heterogeneous games, the last ones of the round
    } handDown;
    std::vector<int> pairedMark; // [player] == pairedStamp: paired by the pass judged
    std::vector<int> roomMark; // [player] == roomStamp: handed down by it
    int pairedStamp = 0, roomStamp = 0;
    // True when the bracket would refuse the successful pass of passPairs.
    bool refusedByBracket();
    int nextPairedStamp();

    // A homogeneous walk whose passes must pair every position of the
    // shorter half hands down, besides the players outside the remainder,
    // exactly the players of the longer half that no position takes (its
    // tail); for a bracket that is not merged, whether the bracket refuses
    // such a pass depends on the tail alone (its quality, its refloats, the
    // room it hands down). A pass also succeeds only if its tail's own
    // downfloats and byes are within the limits and the players still to
    // place can be paired with the free ones outside the tail so as to reach
    // the colour targets. So a pass prefix whose free players hold no tail
    // that passes all of this leads only to passes that fail or are refused
    // without a trace, and the walk skips every order sharing it, as the
    // quality bound does. Off without the hand-down check, for a merged
    // bracket (its quality counts the games), and when the tails are too
    // many to list.
    struct TailPrune
    {
        bool on = false;
        std::vector<uint64_t> open; // the tails not refused, as masks of bit[player]
        std::vector<int> bit; // [player]: its bit, for the permuted half's players
        bool colours = false; // best[] is built
        std::vector<int8_t> best[2]; // see setTailColours
        int len = 0, n = 0; // the permuted half's length, the fixed one's
        std::vector<uint64_t> may, col, str; // [fixed i]: the permuted players it may meet, colour-compatible
        int colNeed = 0, strNeed = 0; // the pass's colour targets
    } tailPrune;
    // What the tail prune keeps over one search of a remainder (all its
    // exchanges): nothing the search changes. Whether the bracket refuses a
    // tail is the same for every split (the bracket's targets, best quality
    // and failed rooms only change once a pass is handed back to it).
    struct TailCache
    {
        const scoreGroup* r = nullptr; // the remainder searched; null: no prune
        std::vector<int> pos; // [player]: position in r
        int len = 0;
        std::vector<uint8_t> cell; // [pos a * len + pos b]: 1 may pair, 2 colour-compatible, 4 at tolerance 1
        std::vector<int> players; // r's players, by position
        int pairs = 0; // the pairs of a pass: r's main target
        int b5d = 0, b6d = 0; // the downfloat limits of the passes
        // tail (mask of positions in r) -> 0 alive, else 1 | the float limits
        // (limitHits) that failed it, shifted left by one
        std::unordered_map<uint64_t, int8_t> dead;
        std::vector<int8_t> deadFlat; // the same by mask for a small r (then dead is unused); -1 unknown
        bool rooms = false; // roomRefused is kept
        uint64_t outside = 0; // the room's players outside r
        std::vector<uint64_t> roomBit; // [position in r]: its bit in a room
        std::unordered_map<uint64_t, bool> roomRefused; // room -> the bracket refuses it
        std::vector<double> signature, scratch; // what a refusal reads; roomRefused holds for this one
    } tailCache;
    void prepareTails(const scoreGroup& r);
    void prepareRooms(const scoreGroup& r);
    bool refusedTail(uint64_t key); // refusedWith for the pass leaving the tail key
    // Whether a pass handing down the tail key (a mask of positions in r)
    // fails on the tail's own downfloats or byes or is refused.
    bool tailDead(uint64_t key);
    // Whether every tail of as many players as r's passes leave is dead.
    bool allTailsDead();
    void setTailPrune(const scoreGroup& g, const PlayerGroup& fixed, const PlayerGroup& perm, int grptype, int target,
        int coltarget, int strtarget, int b5dviol, int b6dviol);
    void setTailColours(const PlayerGroup& fixed, const PlayerGroup& perm, int coltarget, int strtarget);
    // Whether the fixed players still to place can be paired with the free
    // players outside tail and reach the colour targets from colh and strh.
    bool tailReachable(uint64_t free, uint64_t tail, int colh, int strh);
    void tailBest(size_t m); // fills best[][m]
    // Whether some open tail within the free players is reachable.
    bool tailOpen(uint64_t free, int colh, int strh);
    void setHomoBound(const PlayerGroup& iwrm, const scoreGroup& g, const scoreGroup& r, int hetGames);
    double qualityOfLastGames(int ngames) const;
    bool beyondBound(double partial) const;
};
