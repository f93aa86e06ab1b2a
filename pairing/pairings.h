#pragma once

#include "foundation/rankcriteria.h"
#include "pairing/pairing.h"
#include "pairing/pairingoptions.h"
#include "pairing/playinfo.h"
#include "platform/largetables.h"
#include "records/pairingview.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class Absence;
class CompGroup;
class GroupStandings;
class PlayerGroup;
class ScoreVector;
class criterion;
class scoreGroup;
class Competition;
class Game;
class PairingDisplay;
class Player;
class Plround;

// The states of a pairing session.
enum PairingState : int
{
    PS_CREATED = 0,
    PS_RUNNING = 1, // an engine is running
    PS_SUCCESS = 2,
    PS_NO_PAIRING = 3, // no valid pairing
    PS_INTERNAL_ERROR = 10,
    PS_CANCELLED = 12,
    PS_TAKEBACK_LIMIT = 14, // no engine sets it; the run's failure message knows it
    PS_TIMEOUT = 15,
    PS_POOL_SIZE = 22, // no pairing possible with the pool size (Amsterdams)
    // The outside engine the competition names is not installed: the
    // engine's reason says where it was looked for and what to choose
    // instead, and the run adds no failure message of its own.
    PS_ENGINE_MISSING = 30,
};

// A pairing session: everything one pairing of one round of one group needs.
// It knows every player's availability, score, colour history and
// preference, bye count and game count; the level at which any two players
// may meet and the colours they would get (the opponent table); and it makes
// and takes back the games and byes of the round for the engines, picks byes
// and players, and tells the engines when to stop.
//
// Life: the constructor builds every table in a fixed order; close() (or the
// destructor, on every path including an exception) ends it. While it lives
// the group's ptref is the session; the records ask it through PairingView.
//
// What a session changes in the group:
// - A real run (option 2) re-sorts the group's ranking and pairing orders,
//   adds the round's accelerations to the scores, may cap colour runs and
//   recounts absences, as the pairing needs. The games and byes it makes stay
//   in the round unless they are withdrawn.
// - A session without option 2 (reports, colour charts, the colour
//   optimisation of a round) leaves the standings as it found them: the
//   scores, accelerations, ranks, orders, colour runs and absence counts it
//   touched are put back when it ends.
// - The bye dummy (option 1) is a player of the group only while the session
//   lives: it is removed when the session ends, whatever the outcome, so it
//   never reaches a saved file. When the session is destroyed by an
//   exception, the games it made are withdrawn first (the run could not do
//   it), so no game against the dummy turns into a bye.
//
// Players are indexes into the group's players. The engines' operations and
// queries take valid indexes (0..size-1) and do not check them; the
// PairingView operations (what the records ask) check and give the neutral
// answer outside the tables.
//
// The opponent table is one flat array of 2-byte `pairing` cells, sized once
// for every player plus the bye dummy when option 1 asks for one (a group of
// 5,000 players needs about 50 MB). What two players played against each
// other (pairHistory) is kept per player for the opponents he met only: a
// player has at most as many opponents as games.
//
// Log lines are formatted only when their category is logged: a session may
// make and take back millions of games.
class Pairings : public PairingView
{
public:
    // Builds the session for round `round` (from 0; the round may not exist
    // yet, it is then treated as empty) of grp. display may be null (no
    // progress, not cancellable, the steady clock). pairOnPeriod: only the
    // games of the round's period count for the opponent table.
    Pairings(CompGroup& grp, PairingOptions options, PairingDisplay* display, bool pairOnPeriod, int round);
    ~Pairings() override;
    Pairings(const Pairings&) = delete;
    Pairings& operator=(const Pairings&) = delete;

    // Ends the session (once; later calls do nothing): the bye dummy leaves
    // the group (its games become pairing-allocated byes of its opponents),
    // a real run keeps (success) or clears (any other state but 0) the
    // round's acceleration history and a successful one restores the scores
    // saved at set-up, a session without option 2 puts back the standings,
    // the result of the pairing is logged, the tables are emptied, the
    // group's ptref is released and the log is flushed.
    void close();
    // close() without the log lines that end a pairing run (its result, the
    // running time, "Pairing process complete"): the end of a read-only
    // session that only answered questions, as a web page's colour chart.
    void release();
    bool closed() const
    {
        return m_closed;
    }

    // --- PairingView (indexes checked)
    int pairinground() const override
    {
        return m_pairinground;
    }
    int nravail() const override
    {
        return m_nravail;
    }
    void setNravail(int n) override
    {
        m_nravail = n;
    }
    int avail(int pl) const override;
    void setAvail(int pl, int value) override;
    int floatType(int pl) const override;
    Colour colPref(int a, int b) const override;
    bool canBye(int a) const override;
    // The settings rule of the colours: a's colour; None (rsn 0) only with
    // prep when the setting alternates. rsn := 10 when it decides.
    Colour pickColorOnSettings(int a, int b, bool prep, int gidx, int& rsn) override;

    CompGroup& group() const
    {
        return *cgrp;
    }
    Competition& competition() const
    {
        return *m_comp;
    }
    // The round being paired; null when it does not exist.
    Plround* round() const;

    // --- the tables (valid indexes)
    pairing& p(int i, int j)
    {
        return m_cells[size_t(i) * size_t(m_stride) + size_t(j)];
    }
    const pairing& p(int i, int j) const
    {
        return m_cells[size_t(i) * size_t(m_stride) + size_t(j)];
    }
    // The games of i against j before the round; the defaults for a pair
    // that never met.
    const pairHistory& history(int i, int j) const
    {
        return p(i, j).met ? metHistory(i, j) : s_noHistory;
    }
    // The same to change, made (with the defaults) when the pair has none.
    pairHistory& editHistory(int i, int j);
    std::vector<playinfo> pi; // one per player (and the dummy)

    // --- set-up steps (called by the constructor in this order)
    void createTables();
    void addAcceleration();
    void processByeProtections();
    void processPlayedGames();
    void resetnrabs();
    void processgame(int rd, const Game& g);
    void processAbsence(int rd, const Absence& a);
    void processPostPlayedGamesActions();
    void determineAvailability();
    void determineCriterions();
    void determineColorPrefs();
    void determineMinBye();
    // Recomputes every player's wantColor and dueColor from the records.
    void redoPlayerWantColors();
    // Copy score and accel of every player of the group into / from pi.
    void saveScores();
    void restoreScores();
    // The competition's last accelerated round, at most the pairing round;
    // -1 when the system uses no accelerations or there is no rule.
    int lastAccelerationRound() const;

    // --- the bye dummy: a player of the group while the session lives
    // Adds it when the number of available players is odd; its index, -1
    // when none is added (even count, or no room: the session was not made
    // with option 1).
    int addDummyPlayer();
    // Withdraws every game against the dummy (its opponent gets a
    // pairing-allocated bye instead) and removes it from the group; returns
    // the index it had, -1 when there was none.
    int removeDummyPlayer();

    // --- pair levels and colours (the pair rules)
    // The level of the cell (i, j): 0..8, the two may meet only at 8; sets
    // the cell's badcol. rsn: why the climb stopped there, a RefusalReason
    // (pairing/pairreasons.h; RR_NONE at 8).
    int determinecritlevel(int i, int j, int& rsn);
    // The colour of a against b; None: open (only with prep). gidx: the
    // index the game will get in the round. rsn: the rule that decided, a
    // ColourReason (pairing/pairreasons.h; CR_NONE when open).
    Colour determineColorPref(int a, int b, bool prep, int gidx, int& rsn);
    Colour pickColorOnMutualPref(int a, int b, int& rsn) const;
    Colour pickColorOnColBreak(int a, int b, int& rsn) const;
    Colour pickColorOnBalance(int a, int b, int& rsn) const;
    Colour pickColorOnWantLevel(int a, int b, int& rsn) const;
    Colour pickColorOnBalanceLevel(int a, int b, int& rsn) const;
    Colour pickColorOnHistory(int a, int b, int& rsn) const;
    Colour pickColorOnSystem(int a, int b, int& rsn) const;
    Colour pickColorOnPosition(int a, int b, int& rsn) const;
    // Whether the round is paired by FIDE's Dutch rules of 2017: in FIDE
    // mode, and wherever Dutch engine 17 pairs a Swiss group. Then the
    // settings rule with the values FIDE mode requires ("Lower available
    // pairing nr", alternating) gives the last colour rule of those rules,
    // and engine 17 counts every player who floats down.
    bool fideDutchRules() const;
    // That rule for a and b: a's colour.
    Colour initialColourRule(int a, int b) const;
    // The comparison of the position rule: negative when a is preferred.
    int preferredPlayer(int a, int b) const;
    // The criterion of the competition's preferredPlayer setting.
    std::optional<rankcrit::RankingCriterion> preferredPlayerCrit() const;

    // --- making and withdrawing (indexes into the round's games/absences)
    // Makes a game of a and b. crule 2: colours from the pair's preference
    // (the settings rule when it is open; 2 makes b white); 0: a white; 4: a
    // resumed adjourned game, a white, not counted in pairs. Returns the
    // game's index. Outside the Amsterdams system both players are marked
    // paired (resumed) and nravail drops by 2.
    int genGame(int a, int b, int crule);
    // Withdraws game gamno; an index outside the round's games is an
    // internal error (logged and shown; nothing changes). Both players are
    // available again. pairs counts only the games this run made and did not
    // resume, so it never goes below 0.
    void remGame(int gamno);
    void remLastGames(int count);
    void unpair(int nrgames);
    // Withdraws every game beyond the fixed games, the last one first.
    void resetPairings();
    // A pairing-allocated bye for an available player; its absence index.
    // For a player who is not available: the internal error and -1.
    int genByeAbs(int player);
    // A bye for every player of the group as it was at set-up who is still
    // available (none in the Amsterdams system); their number.
    int convertRemainingPlayersToBye();
    void setFloatType(std::span<const int> grp, int ftype);

    // --- queries (valid indexes; groups are lists of player indexes)
    bool canPair(int a, int b) const;
    bool canPair(int a, std::span<const int> grp) const;
    bool canPossiblyPlay(int a, std::span<const int> grp) const;
    bool colorCompatible(int a, int b, int tol = 0) const;
    // Whether a, taking colour col, can be paired with some member of s who
    // wants the other colour.
    bool canPairWith(int a, std::span<const int> s, Colour col) const;
    bool acceptsWhite(int pl, int tolerance) const;
    bool acceptsBlack(int pl, int tolerance) const;
    bool prefersWhite(int pl, int minpref) const;
    bool prefersBlack(int pl, int minpref) const;

    // --- maximum-pairs estimates (pairings_estimates.cpp)
    // Upper bounds of the pairs a list (or two lists: pairs between them)
    // can give, from counting, refined by a deduction (forced pairs, then a
    // recursive search) when the lists hold at least the competition's
    // deductLim players. pmn is the number of pairs the caller needs: the
    // deduction only decides whether that many are possible. Never above pmx.
    // No list is changed. After a time-out or cancel the deduction stops
    // refining, so the answer is a quick bound.
    int countOpps(int a, std::span<const int> values, int count) const;
    int estMaxTarget(const PlayerGroup& grp, int pmn, int pmx);
    // qual (may be null) receives the score differences (primaryScore -
    // score) of the players of g1 left unpaired in the best case found.
    int estMaxTarget(const PlayerGroup& g1, const PlayerGroup& g2, int pmn, int pmx, double score, ScoreVector* qual);
    // Pairs that keep colour tolerance tol; cw and cb return the players
    // (all members, available or not) accepting white and black.
    int estMaxColTarget(const PlayerGroup& grp, int tol, int pmn, int pmx, int& cw, int& cb);
    int estMaxColTarget(const PlayerGroup& g1, const PlayerGroup& g2, int tol, int pmn, int pmx, int& cw, int& cb);
    // Whether the list pairs completely (odd size: after a bye to some
    // member, with bye true only to one who may get a bye).
    bool isMaxPairable(const PlayerGroup& grp, bool bye);
    bool isMaxPairable(std::span<const PlayerGroup* const> groups, bool bye);
    // Members of a bracket that cannot be paired inside it; the last bracket
    // of an odd number of players counts the bye.
    int estFloatNeed(const scoreGroup& grp);
    int estLastGroupFloatNeed(const scoreGroup& grp);
    // Pairs of players with the same absolute colour preference that may be
    // allowed (0 unless allowB2Relax); wrm may be null.
    int MaxB2Violations(const PlayerGroup* wrm, const scoreGroup& grp);
    bool easyDeduct() const;
    int deductMaxPairs(const criterion& crit, const PlayerGroup& grp, int mn, int mx);
    int deductMaxPairs(const criterion& crit, const PlayerGroup& g1, const PlayerGroup& g2, int mn, int mx,
        double score, ScoreVector* qual);
    // The deduction of the two lists' pairs, with force pairing a player who
    // has a single partner with him; forced returns how many it paired so.
    int deductPairs(const criterion& crit, const PlayerGroup& g1, const PlayerGroup& g2, int mn, int mx, double score,
        ScoreVector* qual, bool force, int& forced);
    // These consume the lists they are given (the deduction passes copies).
    int furtherDeduct(const criterion& crit, PlayerGroup& grp, int mn, int mx);
    int furtherDeduct(
        const criterion& crit, PlayerGroup& g1, PlayerGroup& g2, int mn, int mx, double score, ScoreVector* qual);

    // --- byes before the engine runs; each gives a player index or -1
    int pickRandomBye();
    int pickExistingBye() const;
    int pickWeakestBye() const;
    // groups: the score groups from the highest to the lowest.
    int pickWeakColBye(std::span<const std::vector<int>> groups);
    int pickByeFromPlayerGroup(std::span<const int> sgp);

    // --- Ladder/Keizer and Amalfi picking
    int pickPlayerKzr(bool searchDown) const;
    int pickOppKzr(int ppl, int first, bool searchDown) const;
    int pickPlayerAmal() const;
    int preferredOppAmalRank(int ppl) const; // a position in the pairing order
    int pickOppAmal(int ppl, int lastrnk, int prefrnk) const;

    // --- run control
    // Asked by the engines after every step; true means stop. A time-out
    // (state 15) and a cancel (state 12 while the state is below 2) are
    // noticed here; states 3, 10, 12, 15 and 22 answer true. Each reason is
    // logged once. A success (state 2) is never turned into a failure.
    bool failed();
    // A budget of steps for an engine that has another way to answer: while
    // stepBudget is 0 or more, each call of failed() is a step (the engine
    // adds those of its heavier inner loops and exact searches to
    // stepsTaken), and once more than stepBudget steps are taken failed()
    // answers true (budgetSpent) without changing the state. The same input
    // always spends the same steps, so it decides the same way on every
    // machine. -1: no budget.
    int64_t stepBudget = -1;
    int64_t stepsTaken = 0;
    bool budgetSpent = false;
    // An engine's internal error: the fatal message, state 10.
    void crash(const std::string& msg);
    bool timeOut() const;
    int runningTime() const; // whole seconds since the start
    std::string runningTimeStr() const; // "hh:mm:ss"
    void updatePairingProgress();

    // --- colour-chart texts of the pair (a, b)
    std::string prefpl(int a, int b) const; // fixed letters, for the dumps
    std::string prefstr(int a, int b) const; // the interface texts
    std::string prefstrx(int a, int b) const; // for the web colour chart
    // prefstrx when the caller knows whether a and b meet in the round (a
    // chart of every pair looks the round's games up once, not per cell).
    std::string prefstrx(int a, int b, bool meetInRound) const;

    // --- fields (the engines read and keep them)
    CompGroup* cgrp;
    int state = PS_CREATED;
    // Why the engine failed, in the words the user reads; the run shows it
    // before its own failure message. Empty: the engine said nothing (a
    // cancel, or no pairing found).
    std::string failureText;
    int pairingperiod = 0;
    int amstCheckRound = 0;
    int pickMethod = 0;
    PairingOptions pairingOptions;
    int remainingRounds = 1;
    bool pairOnPeriod = false;
    int pairOrd = 0;
    int size = 0; // players in the tables (one more with the dummy)
    int startSize = 0; // players of the group at set-up
    int minbye = -1;
    bool ignoreNoBye = false;
    int nrtopair = 0;
    int nrFixed = 0; // games the round held at set-up
    int dummyPl = -1;
    int dedlevel = 0;
    int64_t failures = 0;
    int pairs = 0; // games made by the run, resumed ones not counted
    int pttarget = 0;
    int adjtarget = 0;
    int wlim = 0;
    int blim = 0;
    int64_t startTime = 0; // ms on the display's clock
    bool ptSuccess = false;
    PairingDisplay* pd;
    // The Swiss brackets of this run (pairing/scoregroups.h), top first;
    // made and freed by the engines within their call.
    std::vector<std::unique_ptr<scoreGroup>> sgp;
    // The float criterion of this run: set by determineFloatability; -1
    // until then, when the competition's maxFloatCrit holds. A pairing never
    // changes the competition's own value.
    int maxFloatCrit = -1;
    int runMaxFloatCrit() const;
    // The deduction answers its exhaustive searches by a maximum matching
    // where that provably gives the same number; tests turn it off to
    // compare the two.
    bool deductByMatching = true;

private:
    int64_t nowMs() const;
    bool inRange(int pl) const
    {
        return pl >= 0 && pl < size;
    }
    bool isAmsterdams() const;
    Player& pl(int i) const;
    void logPairing(const char* text) const;
    void logResult() const;
    const pairHistory& metHistory(int i, int j) const;
    // Drops the history of i against j (the pair then never met).
    void forgetHistory(int i, int j);
    // The standings a session without option 2 puts back.
    void saveStandings();
    void restoreStandings();
    void fillDummyValues(int d);
    void prepareRuleData();
    void preparePositionOrder();
    void packColorHistories();
    void prepareColourLimits();
    // Steps 4 and 5 of the pair level: whether the colour-difference rule,
    // resp. the same-colour rule, fails for i against j when the mutual
    // preference gives mp.
    bool failsColorDifference(int i, int j, Colour mp) const;
    bool failsSameColor(int i, int j, Colour mp) const;
    bool passesDifferenceRule(int i, int j) const;
    bool ignoresColorRules(int i, int j) const;
    int colorLevel(int i, int j, Colour cp, int rsn) const;
    // The RefusalReason of a failed colour-difference (run false) or
    // same-colour rule (run true), with mp the mutual preference.
    int colourRefusal(int i, int j, Colour mp, bool run) const;

    Competition* m_comp; // the group's competition: its options steer every rule
    int m_pairinground;
    int m_nravail = 0;
    int m_stride = 0; // row length of the table: its capacity in players
    std::vector<pairing, platform::LargeTableAllocator<pairing>> m_cells;
    // Per player: the history against each opponent he met, by opponent.
    struct PlayedPair
    {
        int opponent;
        pairHistory games;
    };
    std::vector<std::vector<PlayedPair>> m_played;
    static inline const pairHistory s_noHistory {};
    // For each game the run made (round index nrFixed + k): whether it was
    // a resumed one, which does not count in pairs.
    std::vector<bool> m_resumed;
    // What a session without option 2 puts back: every field of the
    // standings that the set-up touches.
    std::unique_ptr<GroupStandings> m_saved;
    // Per player for the pair rules, filled once at set-up (the dummy, added
    // later, is read from its record).
    std::vector<int> m_colbal;
    std::vector<int> m_recbal;
    std::vector<uint8_t> m_breaker; // may break colour limits
    std::vector<double> m_difValue; // the value the difference rule compares
    std::vector<uint8_t> m_difLifted; // played more games than posDifLimit
    std::vector<int> m_prefRank; // position in the order of the position rule
    // While the colour table is filled: each player's colour history packed
    // for the history rule, and its length (empty when one does not fit).
    std::vector<uint64_t> m_histPack;
    std::vector<int> m_histLen;
    // While the level table is filled: the colour limits each player has
    // reached (bits of pairings_levels.cpp).
    std::vector<uint8_t> m_colLimits;
    std::vector<uint64_t> m_futurePairs; // sorted keys of pairs that meet later
    bool m_anyProhibited = false;
    int cbal(int i) const
    {
        return size_t(i) < m_colbal.size() ? m_colbal[size_t(i)] : balanceOf(i, false);
    }
    int rbal(int i) const
    {
        return size_t(i) < m_recbal.size() ? m_recbal[size_t(i)] : balanceOf(i, true);
    }
    int balanceOf(int i, bool run) const; // from the record
    // The table is filled by square tiles, each cell with its mirror; the
    // mirrored cells p(j, bi..ei-1), bj <= j < ej, lie in as many rows as the
    // tile is wide. Asked for together before the tile's pair loop they
    // arrive side by side instead of one cache miss at a time.
    void prefetchMirroredTile(int bi, int ei, int bj, int ej)
    {
        for (int j = bj; j < ej; ++j) {
            const char* from = reinterpret_cast<const char*>(&p(j, bi));
            const char* to = reinterpret_cast<const char*>(&p(j, ei - 1) + 1);
            for (; from < to; from += 64)
                __builtin_prefetch(from, 1);
        }
    }
    // The sign of the position rule's comparison of a and b (negative: a preferred).
    int positionOrder(int a, int b) const;
    PairingView* m_prevRef = nullptr; // the group's ptref before this session
    int m_uncaught = 0; // exceptions in flight when the session was made
    bool m_closed = false;
    bool m_quietEnd = false; // release(): no end-of-run log lines
    uint32_t m_loggedStates = 0; // bit s: the failure of state s was logged
    void logOnce(int st, const char* text);
    // Gives the group back on every path: the dummy out, the standings of a
    // session without option 2 back, the group's ptref as it was.
    void releaseGroup() noexcept;
};
