// The ranking driver: the standings of a group after a round, recomputed from
// the first round on every call. The order of the steps matters: fixed
// statistics and Buchholz values are read by the sort of each round, and the
// value iteration of value systems replays the rounds until the players'
// values settle.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "competition/playervaluedata.h"
#include "competition/rankorder.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/filecodes.h"
#include "foundation/logfile.h"
#include "foundation/random.h"
#include "foundation/settings.h"
#include "foundation/tools.h"
#include "records/plround.h"

#include <algorithm>
#include <numeric>

// An order outside the competition's list gives one shared, cleared order instead of failing, so
// callers can use the reference without checking. That object is built on the first such call and
// lives until the program ends; any other reference points into the competition's own rankOrders.
const rankOrder& CompGroup::rankOrderOf(int order) const
{
    static const rankOrder empty = [] {
        rankOrder o(0);
        o.clearOrder();
        return o;
    }();
    const Competition& c = competition();
    if (order >= 0 && order < c.nrRankOrders())
        return *c.rankOrders[size_t(order)];
    return empty;
}

void CompGroup::calcranking(int rd, const std::vector<int>& pls, int order, int per)
{
    calcRankingRoundRange(0, rd, pls, order, per);
}

// Ranks the whole group: the list holds the player indexes 0 to nrplayers()-1 in order, so row k
// of the history tables then belongs to player k.
void CompGroup::calcFullRanking(int rd, int order, int per)
{
    std::vector<int> pls(static_cast<size_t>(nrplayers()));
    std::iota(pls.begin(), pls.end(), 0);
    calcranking(rd, pls, order, per);
}

// Replays the rounds fird to lard and leaves the standing in the players and, per round, in the
// history tables. Row k of those tables stands for pls[k] and column r for round r. The fields set
// first (range, period, order, rankingInProgress) describe the running calculation to the methods
// called below, so they must be in place before startPlayers and the round loop.
void CompGroup::calcRankingRoundRange(int fird, int lard, const std::vector<int>& pls, int order, int per)
{
    firstRankingRound = fird;
    lastRankingRound = lard;
    rankingPeriod = per;
    appliedRankingOrder = order;
    rankingRoundCount = 0;
    fixedStatsHeld.valid = false;
    rankingInProgress = true;
    // True only when no player has disregardResults set. It describes the players as they are now,
    // so it is put back to false at the end and must not be relied on outside a calculation.
    allResultsCount = std::none_of(players.begin(), players.end(), [](const auto& p) { return p->disregardResults; });

    // Dropping the flags makes iterateValues take the games of each round afresh in this
    // calculation. The lists in m_valuedRounds are not emptied here, but without their flag they
    // are refilled before being used.
    m_valuedTaken.clear();
    rdat.sizeForOrder(order);
    playerValueData pvd(*this);
    RankingRun run { fird, lard, order, per, pls, pvd };

    abslim = calcAbsLim(fird, lard, comp().rankingScores);
    // Rounds are counted from 0, so lard + 1 columns are needed for round lard to have one. Every
    // cell starts at 0.
    sizeHistory(int(pls.size()), lard + 1);
    drawRandomNumbers();
    rebuildPairingNr();
    startPlayers(run, 1, lard);
    calcLastMemberRounds(fird, lard);

    // Rounds at the end of the range may not count for the period, so the last counted round can
    // lie before lard. prevCounted is the counted round before it, found by the same search with a
    // shorter range; processCountedRound uses both to decide how much work a round gets.
    run.lastCounted = useInCalcLastRound(fird, lard, per);
    run.prevCounted = useInCalcLastRound(fird, run.lastCounted - 1, per);
    // "Last round only but stable" replays only the last counted round.
    const int start = comp().recalcMethod == 4 ? std::max(fird, run.lastCounted) : fird;

    bool processed = false;
    for (int r = start; r <= run.lastCounted; ++r) {
        // Each column starts as a copy of the one before, so a round that is absent or does not
        // count still shows the standing it inherited. Only the first column is built from the
        // list of players.
        if (r <= start)
            startHistoryColumn(r, pls);
        else
            copyHistoryColumn(r);
        const Plround* rnd = round(r);
        if (!rnd)
            continue;
        // The reset comes before the round is processed, so the round's own results already belong
        // to the new scores. It also takes effect when the round itself does not count for the
        // period.
        if (rnd->resetScores)
            resetPlayers(run.lastCounted, per);
        if (rnd->useInCalc(per)) {
            processCountedRound(run, r);
            processed = true;
        }
    }
    // Columns no round wrote (no counted round at all, or rounds after the
    // last counted one) carry the last one forward.
    for (int r = std::max(start, run.lastCounted + 1); r <= lard; ++r) {
        // With rounds 0 to 4 and 2 as the last counted one, columns 3 and 4 become copies of
        // column 2. The first branch is reached only when the main loop wrote no column at all,
        // since otherwise r begins after start.
        if (r <= start)
            startHistoryColumn(r, pls);
        else
            copyHistoryColumn(r);
    }
    // Without a counted round no sort has taken place yet. The players are then ranked on their
    // starting scores, which still needs the fixed statistics first.
    if (!processed) {
        processFixedRankingStuff(true, fird, lard, order, per, pls);
        sortranking(order);
    }
    sortKzrVariant();
    sortKzrValue();
    rdat.sizeTables(0);
    fixedStatsHeld.valid = false;
    rankingInProgress = false;
    allResultsCount = false;
}

// Sorts the players and, for mode 2 or 3, stores the result in column rd: mode 2 only rank and
// score, mode 3 also the tie-break values and colour balance. Any other mode just sorts. The list
// must be the one the tables were sized for, as k is used as a row without a check.
void CompGroup::calcRankingRound(int, int rd, int actrd, const std::vector<int>& pls, int order, int, int mode)
{
    sortranking(order);
    if (mode != 2 && mode != 3)
        return;
    for (size_t k = 0; k < pls.size(); ++k) {
        const Player* p = player(pls[k]);
        if (!p || rd < 0 || size_t(rd) >= plpos[k].size())
            continue;
        const size_t c = size_t(rd);
        plpos[k][c] = p->rank;
        // plorgpos is written only for the round being calculated. When a later round replays this
        // one, plpos takes the new standing while plorgpos keeps the one found at the time.
        if (rd == actrd)
            plorgpos[k][c] = p->rank;
        plscr[k][c] = p->score;
        if (mode == 3) {
            plbhlz[k][c] = p->bhlz;
            plsb[k][c] = p->sb;
            plbhlzscr[k][c] = p->bhlzbase;
            plbal[k][c] = p->colbalance;
        }
    }
}

// Removes all rows of the history tables, which a later calculation sizes again.
void CompGroup::clearRankingCache()
{
    sizeHistory(0, 0);
}

// ---------------------------------------------------------------- history tables

void CompGroup::sizeHistory(int listed, int columns)
{
    const size_t rows = size_t(std::max(listed, 0));
    const size_t cols = size_t(std::max(columns, 0));
    // Rows kept from the last calculation keep their room.
    auto size = [&](auto& table) {
        table.resize(rows);
        for (auto& row : table)
            row.assign(cols, 0);
    };
    size(plpos);
    size(plorgpos);
    size(plscr);
    size(plperc);
    size(plbhlz);
    size(plsb);
    size(plbhlzscr);
    size(plbal);
    plival.assign(rows, 0);
}

void CompGroup::startHistoryColumn(int r, const std::vector<int>& pls)
{
    for (size_t k = 0; k < pls.size() && k < plpos.size(); ++k) {
        if (r < 0 || size_t(r) >= plpos[k].size())
            continue;
        const size_t c = size_t(r);
        // Until the round is ranked, the position is just the player's index from the list, and
        // the score is the starting score that startPlayers left in plival.
        plpos[k][c] = plorgpos[k][c] = pls[k];
        plscr[k][c] = plival[k];
        plperc[k][c] = comp().zeroGamesPerc;
        plbhlz[k][c] = plsb[k][c] = plbhlzscr[k][c] = 0;
        plbal[k][c] = 0;
    }
}

void CompGroup::copyHistoryColumn(int r)
{
    auto copy = [r](auto& table) {
        // Column 0 has no column before it and is left alone, as is a column beyond the row's end.
        for (auto& row : table)
            if (r > 0 && size_t(r) < row.size())
                row[size_t(r)] = row[size_t(r) - 1];
    };
    copy(plpos);
    copy(plorgpos);
    copy(plscr);
    copy(plperc);
    copy(plbhlz);
    copy(plsb);
    copy(plbhlzscr);
    copy(plbal);
}

// ---------------------------------------------------------------- starting the players

// A random permutation of 1..nrplayers: a random remaining player gets the
// count of players still without a number.
void CompGroup::drawRandomNumbers()
{
    auto& remaining = m_unnumbered;
    remaining.clear();
    remaining.reserve(players.size());
    for (const auto& p : players)
        remaining.push_back(p.get());
    while (!remaining.empty()) {
        const int pick = theRandom().uniformInt(0, int(remaining.size()) - 1);
        // With three players the first one drawn gets 3, the next 2 and the last 1, so each number
        // is given once.
        remaining[size_t(pick)]->randnr = int(remaining.size());
        // The last entry fills the gap and is then dropped, which removes the drawn player without
        // shifting the others. Order does not matter here, because the next pick is random anyway.
        remaining[size_t(pick)] = remaining.back();
        remaining.pop_back();
    }
}

void CompGroup::setBhlzScoringValues()
{
    const CompetitionView& c = comp();
    const CompScores& cs = c.rankingScores;
    // With bareBhlz the Buchholz scores use the competition's own points, and forfeits have their
    // own points only if forfBhlz is set. Otherwise games and forfeits alike give 1, 0.5 and 0,
    // whatever the scoring of the competition.
    if (c.bareBhlz) {
        bhlzWinSc = cs.winscore;
        bhlzDrawSc = cs.drawscore;
        bhlzLossSc = cs.lossscore;
        bhlzFWinSc = c.forfBhlz ? cs.fwinsc() : bhlzWinSc;
        bhlzFDrawSc = c.forfBhlz ? cs.fdrawsc() : bhlzDrawSc;
        bhlzFLossSc = c.forfBhlz ? cs.flosssc() : bhlzLossSc;
    } else {
        bhlzWinSc = bhlzFWinSc = 1;
        bhlzDrawSc = bhlzFDrawSc = 0.5;
        bhlzLossSc = bhlzFLossSc = 0;
    }
    bhlzNoSc = 0;
}

// How many times a player's value goes into his starting score, falling as more rounds are
// counted. With offset 2 and 3 rounds the factor is 3 for up to two rounds, then 2 after three, 1
// after four and 0 from five on; addInitialValue adds 1 to each of these.
double CompGroup::startMultiplier(int n, int per) const
{
    const CompetitionView& c = comp();
    int count = 0;
    for (int r = 0; r <= n && r < nrrounds(); ++r) {
        const Plround& rnd = *rounds[size_t(r)];
        // The count restarts before the round is counted, so a round that resets the scores is
        // itself the first of the new count.
        if (rnd.resetScores)
            count = 0;
        // Rounds outside the period are left out only when aalsmeerOnPeriods is set.
        if (rnd.useInCalc(per) || !c.aalsmeerOnPeriods)
            ++count;
    }
    const int a = c.aalsmeerOffset;
    const int b = c.aalsmeerRounds;
    int f = 0;
    if (count < a)
        f = b;
    else if (count < a + b)
        f = b - (count - a);
    return f + (c.addInitialValue ? 1 : 0);
}

// The value is rounded before it is multiplied, so the factor works on the rounded figure. Without
// values the score starts from the McMahon correction alone, plus the player's own correction if
// correctionCalc is 1.
double CompGroup::startingScore(const Player& p, double m) const
{
    const CompetitionView& c = comp();
    double s = c.useValues() ? theTools.roundval(p.value, c.scoreRounding, c.scoreRoundingDecimals) * m : 0;
    s += p.mcMahonCorr();
    if (c.correctionCalc == 1)
        s += p.actualCorr();
    return s;
}

// Kind 1 starts a calculation: pairing positions, ratings, pools, values and scores. Kind 3
// repeats that for a replay but keeps prevrank, the ratings and the pool. Kind 2 resets only
// scores and counters, because value iteration must keep the ranking and values found by the pass
// before.
void CompGroup::startPlayers(RankingRun& run, int kind, int upto)
{
    const CompetitionView& c = comp();
    setBhlzScoringValues();
    std::fill(plival.begin(), plival.end(), 0);

    if (kind == 1 || kind == 3) {
        ranking.resize(size_t(nrplayers()));
        const bool byPairingNr = c.usePairingNumbers();
        for (const auto& p : players) {
            // Pairing numbers are a permutation after reading (validateIndices).
            int pos = byPairingNr ? p->pairingnr : p->index;
            // A number outside the group falls back to the player's index, which keeps the write
            // into ranking within bounds.
            if (pos < 0 || pos >= nrplayers())
                pos = p->index;
            p->rank = pos;
            ranking[size_t(pos)] = p->index;
            if (kind == 1) {
                p->prevrank = pos;
                p->actrating = p->tpr = p->startRating();
                p->pool = 0;
            }
        }
        // Comes before the loop below, because startingScore reads the player's value.
        initPlayerValues(run.pvd, run.order, run.per);
    }

    // One factor for all players, taken for the round up to which the scores are wanted and not
    // for the first round of the replay.
    const double m = startMultiplier(upto, run.per);
    const size_t periods = size_t(std::max(c.nrperiods(), 0));
    for (const auto& p : players) {
        p->progressiveScore = 0;
        p->scores.clear();
        p->scores.reserve(nrrounds()); // a round adds one
        p->nrabs = 0;
        p->nrabsp.assign(periods, 0);
        p->minorwhite = p->minorblack = p->minorfor = p->minoragainst = 0;
        p->subminorfor = p->subminoragainst = 0;
        p->upfloats = p->downfloats = 0;
        p->upfloatAble = p->downfloatAble = true;
        p->lastUpFloat = p->lastDownFloat = -10;
        p->floatmask = 0;
        const double s = startingScore(*p, m);
        p->score = p->absencescore = p->valscore = s;
        p->barescore = p->whiteBareScore = p->blackBareScore = p->gamescore = 0;
    }
    // plival holds the starting score per row of the list, for the first history column. A row
    // without a player keeps the 0 filled in above.
    for (size_t k = 0; k < run.pls.size() && k < plival.size(); ++k)
        if (const Player* p = player(run.pls[k]))
            plival[k] = p->score;
}

// The start of a score-only pass of iterateValues. Counters, floats, colour scores and progressive
// scores stay as the first pass left them, since addRoundPlay is not run again in such a pass and
// could not rebuild them.
void CompGroup::restartScores(RankingRun& run, int upto)
{
    std::fill(plival.begin(), plival.end(), 0);
    const double m = startMultiplier(upto, run.per);
    for (const auto& p : players) {
        const double s = startingScore(*p, m);
        p->score = p->absencescore = p->valscore = s;
        p->gamescore = 0;
    }
    for (size_t k = 0; k < run.pls.size() && k < plival.size(); ++k)
        if (const Player* p = player(run.pls[k]))
            plival[k] = p->score;
}

// The score-only form of resetPlayers, for a reset round met in a later pass. Unlike restartScores
// it leaves plival alone, as that holds the scores at the start of the range.
void CompGroup::resetScores(int upto, int per)
{
    const double m = startMultiplier(upto, per);
    for (const auto& p : players) {
        const double s = startingScore(*p, m);
        p->score = p->absencescore = p->valscore = s;
        p->gamescore = 0;
    }
}

// Puts the scores back to the starting score in the middle of a replay. Floats and the minor
// scores run on across the reset, and the progressive score does too unless resetProgressive is
// set.
void CompGroup::resetPlayers(int upto, int per)
{
    const bool progressive = comp().resetProgressive;
    const double m = startMultiplier(upto, per);
    for (const auto& p : players) {
        const double s = startingScore(*p, m);
        p->score = p->absencescore = p->valscore = s;
        p->gamescore = p->barescore = p->whiteBareScore = p->blackBareScore = 0;
        if (progressive) {
            p->progressiveScore = 0;
            p->scores.clear();
        }
        p->nrabs = 0;
        // Filled and not resized: the vector keeps the one entry per period that startPlayers gave
        // it.
        std::fill(p->nrabsp.begin(), p->nrabsp.end(), 0);
    }
}

// ---------------------------------------------------------------- one counted round

void CompGroup::processCountedRound(RankingRun& run, int actrd)
{
    const CompetitionView& c = comp();
    ++rankingRoundCount;
    // Must precede every sort of this round, since sorting replaces the ranks that make up the
    // previous standing.
    for (const auto& p : players)
        p->prevrank = p->rank;

    const int method = c.recalcMethod;
    // Methods 0 and 1 never iterate in full, and method 2 does so only at the last counted round:
    // if that is round 6, rounds 0 to 5 get a single pass each. The other methods iterate at every
    // counted round.
    const bool fullIteration = !(method == 0 || method == 1 || (method == 2 && actrd < run.lastCounted));
    abslim = calcAbsLim(run.fird, actrd, c.rankingScores);
    processFixedRankingStuff(actrd >= run.lastCounted, run.fird, actrd, run.order, run.per, run.pls);

    double mxValChange = 0;
    if (method != 0 && c.useValues()) {
        iterateValues(run, actrd, fullIteration);
    } else if (c.useSimpleValuation(run.order, c.rankingScores)) {
        // The players still carry the scores of the earlier rounds here, so only this round is
        // added before the sort and the new values.
        addRoundScore(actrd, run.lard + 1, actrd == run.lastCounted);
        calcRankingRound(run.fird, actrd, actrd, run.pls, run.order, run.per, 3);
        calcNewPlayerValues(run.pvd, run.fird, actrd, run.order, run.per, 1, mxValChange);
    } else if (actrd >= run.prevCounted) {
        // Replays all rounds from the first, but only for the last two counted rounds. With 5 and
        // 6 as those, rounds 0 to 4 are skipped, as the replay starts afresh anyway; the one at
        // round 5 supplies the ranks that become prevrank at round 6.
        startPlayers(run, 3, actrd);
        for (int rd = run.fird; rd <= actrd; ++rd) {
            const Plround* rnd = round(rd);
            if (!rnd)
                continue;
            if (rnd->resetScores)
                resetPlayers(actrd, run.per);
            if (!rnd->useInCalc(run.per))
                continue;
            processFixedRankingStuff(actrd <= rd, run.fird, rd, run.order, run.per, run.pls);
            addRoundScore(rd, run.lard + 1, rd == run.lastCounted);
            calcRankingRound(run.fird, rd, actrd, run.pls, run.order, run.per, 3);
            calcNewPlayerValues(run.pvd, run.fird, actrd, run.order, run.per, 1, mxValChange);
        }
    }
}

// Each pass replays the rounds up to actrd with the present values, sorts, and derives new values
// from the standing. It ends when no value changes or valueIterLim is reached; without
// fullIteration there is exactly one pass.
void CompGroup::iterateValues(RankingRun& run, int actrd, bool fullIteration)
{
    const CompetitionView& c = comp();
    const bool history = !run.pls.empty() && actrd == run.lastCounted && c.correctValuesForHist;
    int iter = 0;
    bool changed = false;
    double mxValChange = 0;
    // Only the scores depend on the values: what else a round adds is the
    // same in every pass, so after the first pass the rounds replay their
    // scores alone - unless the history is recorded, whose standings of the
    // earlier rounds need each round whole.
    std::vector<std::vector<int>> absCounts(size_t(std::max(actrd + 1, 0)));
    // So are the games that count and what their scores are made of apart
    // from the values, in every pass and for every round processed: the
    // first pass that reaches a round in a calculation takes them.
    if (m_valuedRounds.size() < absCounts.size())
        m_valuedRounds.resize(absCounts.size());
    // The table only grows within a calculation and keeps its flags, so when round 6 is processed
    // the games of the rounds before it need not be taken again.
    if (m_valuedTaken.size() < absCounts.size())
        m_valuedTaken.resize(absCounts.size(), false);
    do {
        ++iter;
        const bool scoresOnly = !history && iter > 1;
        if (scoresOnly)
            restartScores(run, actrd);
        else
            startPlayers(run, 2, actrd);
        // The rounds' values go on the score sheet; the players get their
        // totals back wherever something else reads or writes them.
        m_sheet.load(players);
        for (int rd = run.fird; rd <= actrd; ++rd) {
            Plround* rnd = round(rd);
            if (!rnd)
                continue;
            if (rnd->resetScores) {
                // The reset works on the players, so the sheet is written back first and loaded
                // again afterwards. Without the reload the next store would overwrite the reset
                // scores with the old totals.
                m_sheet.store(players);
                if (scoresOnly)
                    resetScores(actrd, run.per);
                else
                    resetPlayers(actrd, run.per);
                m_sheet.load(players);
            }
            if (!rnd->useInCalc(run.per))
                continue;
            std::vector<int>& counts = absCounts[size_t(rd)];
            std::vector<ValuedGame>& games = m_valuedRounds[size_t(rd)];
            // Fills counts for this round, so it must run before addRoundValues, which reads them.
            // Later score-only passes use the counts kept from the first pass.
            if (!scoresOnly)
                addRoundPlay(*rnd, rd, counts);
            if (!m_valuedTaken[size_t(rd)]) {
                takeValuedGames(*rnd, games);
                m_valuedTaken[size_t(rd)] = true;
            }
            addRoundValues(*rnd, games, run.lard + 1, rd == run.lastCounted, counts);
            if (!history)
                continue;
            // The sort reads the scores from the players, so the sheet has to be stored first.
            m_sheet.store(players);
            if (isFlagSet(c.histFixed, 1))
                processFixedRankingStuff(actrd <= rd, run.fird, rd, run.order, run.per, run.pls);
            // The last round is left out because the sort after the loop records it, with the
            // tie-break values as well.
            if (rd < actrd)
                calcRankingRound(run.fird, rd, actrd, run.pls, run.order, run.per, 2);
            if (isFlagSet(c.histFixed, 2))
                processFixedRankingStuff(actrd <= rd, run.fird, actrd, run.order, run.per, run.pls);
            m_sheet.load(players);
        }
        m_sheet.store(players);
        calcRankingRound(run.fird, actrd, actrd, run.pls, run.order, run.per, 3);
        changed = calcNewPlayerValues(run.pvd, run.fird, actrd, run.order, run.per, iter, mxValChange);
    } while (iter < c.valueIterLim && changed && fullIteration);

    // Still changing after a full iteration means that the limit ended the loop. A single pass
    // normally ends with changed values too, which is why fullIteration is tested as well.
    if (fullIteration && changed) {
        const std::string msg = txt(TXT_VALUE_ITERATION_LIMIT) + "\r"
            + formatText(txt(TXT_LIMIT_MAX_CHANGE), actrd + 1, c.valueIterLim, mxValChange);
        if (theLogFile)
            theLogFile->log(LOG_RANKING, msg);
        if (theSettings->reportLimits && DialogForm)
            DialogForm->runWarning(msg);
    }
}
