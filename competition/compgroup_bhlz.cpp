// What one round adds to the players (scores, minors, absences, floats), the
// Buchholz family over a round range, and the anticipation of rounds paired
// but not yet played.

#include "competition/compgroup.h"
#include "foundation/tools.h"
#include "records/absence.h"
#include "records/competitionview.h"
#include "records/game.h"
#include "records/plround.h"
#include "records/resultcodes.h"

#include <algorithm>
#include <span>

namespace {

// Adds one round to the players in two passes: addRoundPlay books results, floats and absence
// counts, then addRoundValues computes the scores that depend on player values, working on the
// flat arrays of ScoreSheet between a load and a store. The second pass consumes the absence
// counts the first one leaves, so that order is fixed. calcBhlz walks a round range twice, because
// its sums need the finished Buchholz totals of the opponents. The anticipate methods add expected
// contributions on top of what the players already hold. Player::index must equal the position in
// players, since arrays are addressed by both.
constexpr uint16_t UP_LAST = 0x80;
// The BEFORE bits mark a float in the round just before lastRankingRound, the LAST bits one in
// that round itself. Up and down use separate bits, so an upfloat in the last round after a
// downfloat in the one before gives 0x80 | 0x04 = 0x84.
constexpr uint16_t UP_BEFORE = 0x40;
constexpr uint16_t DOWN_LAST = 0x08;
constexpr uint16_t DOWN_BEFORE = 0x04;

// Raises the player's count of absences with notice (and "No member") in the
// round's period; a period the competition does not have is counted in the
// total only.
void countNoticeAbsence(Player& p, const Absence& a, bool bhlz)
{
    if (a.reason != ABS_WITH_MSG && a.reason != ABS_NO_MEMBER)
        return;
    const int period = a.plrnd->period;
    // The Buchholz pass has counters of its own, so it can restart them without touching the
    // counts of the score pass.
    auto& perPeriod = bhlz ? p.bhlznrabsp : p.nrabsp;
    ++(bhlz ? p.bhlznrabs : p.nrabs);
    if (period >= 0 && size_t(period) < perPeriod.size())
        ++perPeriod[size_t(period)];
}

// Clears only what calcBhlz accumulates. bhlzbase stays, being input to that calculation, and
// bhlzSum is cleared separately before the second walk.
void resetBhlz(Player& p, size_t periods)
{
    p.bhlz = p.sb = p.sbteam = p.bhlztsc = 0;
    p.medianWorst = 0;
    p.medianBest = -1;
    p.bhlznrabs = 0;
    // Besides zeroing, this sizes the vector against which countNoticeAbsence checks the period.
    p.bhlznrabsp.assign(periods, 0);
    p.koyascore = 0;
}

} // namespace

// ---------------------------------------------------------------- round scores

void CompGroup::addRoundScore(int rd, int corf, bool finalize)
{
    Plround* r = round(rd);
    if (!r)
        return;
    // This fills m_absCounts, which addRoundValues reads further down.
    addRoundPlay(*r, rd, m_absCounts);
    takeValuedGames(*r, m_valuedGames);
    // The value part changes player totals only in the sheet; they reach the players with the
    // store after it.
    m_sheet.load(players);
    addRoundValues(*r, m_valuedGames, corf, finalize, m_absCounts);
    m_sheet.store(players);
}

void CompGroup::ScoreSheet::load(const std::vector<std::unique_ptr<Player>>& players)
{
    const size_t n = players.size();
    // The cells must have their final size before the spans are taken, as a later reallocation
    // would leave the spans dangling. With 3 players there are 21 cells, and gamescore, the fourth
    // column, starts at cell 9.
    cells.resize(7 * n);
    size_t at = 0;
    for (auto* column : { &score, &absencescore, &valscore, &gamescore, &rdcor, &value, &corr }) {
        *column = std::span<double>(cells.data() + at, n);
        at += n;
    }
    // Row i belongs to players[i], while games and absences find their row through Player::index.
    for (size_t i = 0; i < n; ++i) {
        const Player& p = *players[i];
        score[i] = p.score;
        absencescore[i] = p.absencescore;
        valscore[i] = p.valscore;
        gamescore[i] = p.gamescore;
        rdcor[i] = p.rdcor;
        value[i] = p.value;
        corr[i] = p.actualCorr();
    }
}

// The value and corr columns are input only and are not written back.
void CompGroup::ScoreSheet::store(const std::vector<std::unique_ptr<Player>>& players) const
{
    // The second bound keeps players added since the load from reading past the columns.
    for (size_t i = 0; i < players.size() && i < score.size(); ++i) {
        Player& p = *players[i];
        p.score = score[i];
        p.absencescore = absencescore[i];
        p.valscore = valscore[i];
        p.gamescore = gamescore[i];
        p.rdcor = rdcor[i];
    }
}

// No player value enters this part, nor does it read what the value part
// writes: so the two parts may run one after the other, and a pass of the
// value iteration may leave this part to the pass before.
void CompGroup::addRoundPlay(Plround& r, int rd, std::vector<int>& absCounts)
{
    // The acceleration of every player must be in place before the first game, because setFloat
    // compares both opponents with it included.
    for (const auto& p : players)
        p->accel = p->getAccelHist(rd);
    for (const auto& g : r.games)
        if (counts(*g, 1))
            addGamePlay(*g, rd);
    // Gets one entry per repetition of a counted absence, in list order. An absence without a
    // player still yields a 0, which keeps the entries aligned with the loop in addRoundValues.
    absCounts.clear();
    for (const auto& a : r.absences)
        if (counts(*a, 1))
            for (int n = a->mulfact(); n > 0; --n)
                absCounts.push_back(addAbsencePlay(*a, rd));
    // Runs after all games and absences, so barescore includes this round. Starting from 0, round
    // results of 1, 0.5 and 1 give barescores of 1, 1.5 and 2.5, and a progressive score of 5.
    for (const auto& p : players) {
        p->progressiveScore += p->barescore;
        p->scores.add(p->barescore);
    }
}

// Extracts what does not depend on player values, so that addRoundValues can be repeated with new
// values without asking the games again. Presence travels as a flag beside the bare scores, which
// are therefore requested without it.
void CompGroup::takeValuedGames(const Plround& r, std::vector<ValuedGame>& games) const
{
    const CompetitionView& c = comp();
    games.clear();
    for (const auto& g : r.games) {
        if (!counts(*g, 1))
            continue;
        const Player* w = g->whitePlayer();
        const Player* b = g->blackPlayer();
        // Dropping such games here lets addRoundValues use both indexes unchecked.
        if (!w || !b)
            continue;
        games.push_back({ g.get(), w->index, b->index, g->bareWhiteScore(c.rankingScores, false),
            g->bareBlackScore(c.rankingScores, false), g->bareWhiteScore(c.valueScores, false),
            g->bareBlackScore(c.valueScores, false), g->whiteEarnsPresence(), g->blackEarnsPresence() });
    }
}

void CompGroup::addRoundValues(
    Plround& r, const std::vector<ValuedGame>& games, int corf, bool finalize, const std::vector<int>& absCounts)
{
    const CompetitionView& c = comp();
    ScoreSheet& sh = m_sheet;
    double* score = sh.score.data();
    double* absencescore = sh.absencescore.data();
    double* valscore = sh.valscore.data();
    double* gamescore = sh.gamescore.data();
    double* rdcor = sh.rdcor.data();
    const double* value = sh.value.data();
    const size_t n = sh.score.size();
    // Mode 0 spreads the correction evenly: 12 points with corf 6 add 2 per round, and a corf
    // below 1 divides by 1. Mode 2 books the whole correction in the finalizing round. Otherwise
    // the column is zeroed, since the load brought in the rdcor of an earlier round.
    if (c.correctionCalc == 0) {
        const int spread = std::max(corf, 1);
        for (size_t i = 0; i < n; ++i)
            rdcor[i] = sh.corr[i] / spread;
    } else if (c.correctionCalc == 2 && finalize) {
        std::copy(sh.corr.begin(), sh.corr.end(), rdcor);
    } else {
        std::fill(sh.rdcor.begin(), sh.rdcor.end(), 0.0);
    }
    // The correction enters the total and the absence part, but neither gamescore nor valscore.
    for (size_t i = 0; i < n; ++i) {
        score[i] += rdcor[i];
        absencescore[i] += rdcor[i];
    }
    // A game's scores read the players' values and nothing the scores of
    // this round change, so each side's score is whiteScore's or
    // blackScore's.
    const bool sameTables = c.valueScores == c.rankingScores;
    // Both scorings are prepared once per round, outside the loop over the games.
    const Game::ValuedScoring ranking = Game::valuedScoring(c, c.rankingScores);
    const Game::ValuedScoring valuing = Game::valuedScoring(c, c.valueScores);
    for (const ValuedGame& v : games) {
        const size_t w = size_t(v.white);
        const size_t b = size_t(v.black);
        const double wv = value[w];
        const double bv = value[b];
        // The player's own value comes first and the opponent's second, hence the swapped order
        // for black.
        const double wscr = ranking.score(v.whiteBare, v.whitePresent, wv, bv);
        const double bscr = ranking.score(v.blackBare, v.blackPresent, bv, wv);
        v.game->wscr = wscr;
        v.game->bscr = bscr;
        score[w] += wscr;
        gamescore[w] += wscr;
        score[b] += bscr;
        gamescore[b] += bscr;
        // With equal tables the ranking score is reused instead of being computed a second time.
        valscore[w] += sameTables ? wscr : valuing.score(v.whiteValueBare, v.whitePresent, wv, bv);
        valscore[b] += sameTables ? bscr : valuing.score(v.blackValueBare, v.blackPresent, bv, wv);
    }
    // k runs through the counts in the order addRoundPlay stored them. The filter and the
    // repetition must stay the same in both loops, or an absence would be scored with the count of
    // another.
    size_t k = 0;
    for (const auto& a : r.absences)
        if (counts(*a, 1))
            for (int m = a->mulfact(); m > 0 && k < absCounts.size(); --m)
                addAbsenceValues(*a, absCounts[k++], sameTables);
}

void CompGroup::addGamePlay(Game& g, int rd)
{
    const CompetitionView& c = comp();
    Player* w = g.whitePlayer();
    Player* b = g.blackPlayer();
    if (!w || !b)
        return;

    // A game with RES_FINISHED causes no float, but its scores and minors below are still booked.
    if (g.reslt != RES_FINISHED) {
        if (g.isForfeit()) {
            // A forfeit does not compare scores. A side floats down if its own result is a forfeit
            // win or draw, and both sides do under treatAllAbsAsDownfloat.
            auto forced
                = [&](int own) { return own == ABS_FORF_WIN || own == ABS_FORF_DRAW || c.treatAllAbsAsDownfloat; };
            if (forced(g.whiteResult()))
                setFloat(*w, b, rd, true, false);
            if (forced(g.blackResult()))
                setFloat(*b, w, rd, true, false);
        } else {
            setFloat(*w, b, rd, false, false);
            setFloat(*b, w, rd, false, false);
        }
    }

    const CompScores& rs = c.rankingScores;
    // The bare scores may be added only from here on, after both setFloat calls have compared the
    // old ones.
    const double wbare = g.bareWhiteScore(rs, c.addPresenceToBS);
    const double bbare = g.bareBlackScore(rs, c.addPresenceToBS);
    w->barescore += wbare;
    w->whiteBareScore += wbare;
    b->barescore += bbare;
    b->blackBareScore += bbare;

    w->minorwhite += g.whiteminor;
    b->minorblack += g.blackminor;
    // Each side's minor counts for itself and against the other: with whiteminor 3 and blackminor
    // 1, white gets 3 for and 1 against, black the reverse.
    w->minorfor += g.whiteminor;
    w->minoragainst += g.blackminor;
    b->minorfor += g.blackminor;
    b->minoragainst += g.whiteminor;
    const double wsub = g.SubminorWhiteScore();
    const double bsub = g.SubminorBlackScore();
    w->subminorfor += wsub;
    w->subminoragainst += bsub;
    b->subminorfor += bsub;
    b->subminoragainst += wsub;

    // The pool is overwritten, so a player's last processed game or absence in the round decides
    // it.
    w->pool = b->pool = g.pool;
}

int CompGroup::addAbsencePlay(Absence& a, int rd)
{
    const CompetitionView& c = comp();
    Player* p = a.player();
    if (!p)
        return 0;
    // Raised before the count is read, so that a repeated absence is already included when its own
    // score is determined.
    countNoticeAbsence(*p, a, false);
    const int n = p->effectiveNrAbs(*a.plrnd);
    const CompScores& rs = c.rankingScores;

    // An absence worth at least a quarter counts as a downfloat, one worth less only under
    // treatAllAbsAsDownfloat. An absence that stands for a former game is exempt from both.
    if (!a.isFormerGame() && (a.scoreperc(rs, n) >= 0.25 || c.treatAllAbsAsDownfloat))
        setFloat(*p, nullptr, rd, true, false);

    const double bare = a.barescore(rs, c.addPresenceToBS, n);
    p->barescore += bare;
    if (a.abscolor == MCOL_WHITE)
        p->whiteBareScore += bare;
    else if (a.abscolor == MCOL_BLACK)
        p->blackBareScore += bare;
    if (c.useAbsMinor) {
        p->minorfor += a.minorfor;
        p->minoragainst += a.minoragainst;
        p->subminorfor += a.subminorforscore();
        p->subminoragainst += a.subminoragainstscore();
    }
    p->pool = a.pool;
    // The caller stores this count, because by the time addAbsenceValues runs the player's
    // counters have moved past this absence.
    return n;
}

void CompGroup::addAbsenceValues(Absence& a, int n, bool sameTables)
{
    const CompetitionView& c = comp();
    const Player* p = a.player();
    if (!p)
        return;
    ScoreSheet& sh = m_sheet;
    const size_t i = size_t(p->index);
    const CompScores& rs = c.rankingScores;
    // For a repeated absence scr keeps the score of the last repetition, while the totals receive
    // all of them.
    a.scr = a.score(rs, n);
    sh.score[i] += a.scr;
    sh.valscore[i] += sameTables ? a.scr : a.score(c.valueScores, n);
    if (a.isGameAbsence())
        sh.gamescore[i] += a.scr;
    else
        sh.absencescore[i] += a.scr;
    // This is the running total: it already holds the round's correction, its games and the
    // absences handled before.
    a.tot = sh.score[i];
}

// The scores compared are those before the round: a game or an absence
// floats its players before it adds its own scores.
void CompGroup::setFloat(Player& x, const Player* y, int rd, bool forced, bool noFloat)
{
    if (noFloat)
        return;
    bool up = false;
    bool down = forced;
    // Without an opponent and without force neither flag is set, and the call changes nothing.
    if (!forced && y) {
        // Acceleration counts on both sides: 2.5 with none against 2 accelerated by 1 is an
        // upfloat, although the bare score is higher.
        const int cmp = theTools.cmp(x.barescore + x.accel, y->barescore + y->accel, -5, false);
        up = cmp < 0;
        down = cmp > 0;
    }
    const bool lastOnly = comp().lastFloatOnly;
    if (up) {
        ++x.upfloats;
        x.lastUpFloat = rd;
        if (rd == lastRankingRound) {
            // With lastFloatOnly a float in the last ranking round replaces the one before it.
            // Upfloats in rounds 5 and 6, with lastRankingRound 6, leave 0x80; without the option
            // both bits remain, 0xC0. This relies on rounds being added in ascending order.
            if (lastOnly)
                x.floatmask &= uint16_t(~(UP_LAST | UP_BEFORE));
            x.floatmask |= UP_LAST;
        }
        if (rd == lastRankingRound - 1)
            x.floatmask |= UP_BEFORE;
    }
    if (down) {
        ++x.downfloats;
        x.lastDownFloat = rd;
        if (rd == lastRankingRound) {
            // Only the down bits are cleared, so an upfloat recorded for the previous round
            // survives.
            if (lastOnly)
                x.floatmask &= uint16_t(~(DOWN_LAST | DOWN_BEFORE));
            x.floatmask |= DOWN_LAST;
        }
        if (rd == lastRankingRound - 1)
            x.floatmask |= DOWN_BEFORE;
    }
}

// ---------------------------------------------------------------- Buchholz family

void CompGroup::calcBhlz(int fird, int lard, int, int per)
{
    const CompetitionView& c = comp();
    const int method = c.bhlzmethod;
    const size_t periods = size_t(std::max(c.nrperiods(), 0));
    auto resetAll = [&] {
        for (const auto& p : players)
            resetBhlz(*p, periods);
    };
    resetAll();
    // Koya asks the opponents' percentages, which the fixed statistics fixed.
    const CompScores& rs = c.rankingScores;
    auto& koyaOpp = m_koyaOpp;
    koyaOpp.assign(players.size(), 0);
    // Settled for every player before the walk; an opponent exactly on the border qualifies.
    for (const auto& p : players)
        koyaOpp[size_t(p->index)] = theTools.cmp(p->perc(rs), double(c.koyaborder), -5, false) >= 0;

    for (int rd = std::max(fird, 0); rd <= lard && rd < nrrounds(); ++rd) {
        const Plround& r = *rounds[size_t(rd)];
        // Such a round discards all that was gathered before it, even when it does not take part
        // in the calculation itself. The Koya flags are kept.
        if (r.resetScores)
            resetAll();
        if (!r.useInCalc(per))
            continue;
        const int remaining = useInCalcRounds(rd + 1, lard, per);
        // With bhlzDrawSc 0.5 and 3 rounds remaining this is 1.5. Under method 2, a virtual
        // opponent who scores 0 against a player with a bhlztsc of 2 then contributes 0 + 2 + 1.5
        // = 3.5.
        const double future = remaining * bhlzDrawSc;

        for (const auto& g : r.games) {
            Player* w = g->whitePlayer();
            Player* b = g->blackPlayer();
            if (!w || !b || !counts(*g, 4) || !g->isBhlzGame())
                continue;
            // Cleared for a method without a Buchholz contribution; the Koya score below is still
            // counted then.
            bool has = true;
            double cw = 0, cb = 0;
            if (method == 0 || method == 1 || method == 3) {
                // Decides whose base counts: the opponent's, or the player's own when the game is
                // not taken against the opponent.
                const bool against = g->bhlzAgainstOpp();
                cw = against ? b->bhlzbase : w->bhlzbase;
                cb = against ? w->bhlzbase : b->bhlzbase;
            } else if (method == 2) {
                // The range test depends on the order of the result constants, so a constant
                // inserted between these two would count as played.
                const bool played = (g->reslt >= RES_WHITE_WINS && g->reslt <= RES_WHITE_LOSES_BLACK_DRAWS)
                    || isUndecidedResult(g->reslt);
                if (played) {
                    cw = b->bhlzbase;
                    cb = w->bhlzbase;
                } else {
                    // A virtual opponent: his result in this game, the
                    // player's own score before the round, and a draw for
                    // every later round.
                    cw = g->bhlzblackscore(2) + w->bhlztsc + future;
                    cb = g->bhlzwhitescore(2) + b->bhlztsc + future;
                }
            } else {
                has = false;
            }
            if (has) {
                w->bhlz += cw;
                // The contribution is weighted by the player's own result: with cw 4 and a factor
                // of 0.5, bhlz grows by 4 and sb by 2.
                w->sb += g->bhlzwhiteperc(method) * cw;
                w->sbteam += g->bhlzwhiteperc(method, true) * cw * boards;
                w->adjustMedian(cw);
                b->bhlz += cb;
                b->sb += g->bhlzblackperc(method) * cb;
                b->sbteam += g->bhlzblackperc(method, true) * cb * boards;
                b->adjustMedian(cb);
            }
            // The player earns his bare score from this game only if the opponent reached the Koya
            // border.
            if (koyaOpp[size_t(b->index)])
                w->koyascore += g->bareWhiteScore(rs, false);
            if (koyaOpp[size_t(w->index)])
                b->koyascore += g->bareBlackScore(rs, false);
        }

        for (const auto& a : r.absences) {
            Player* p = a->player();
            if (!p || !counts(*a, 4))
                continue;
            // Each repetition raises the notice count first, so n may differ from one repetition
            // to the next.
            for (int k = a->mulfact(); k > 0; --k) {
                countNoticeAbsence(*p, *a, true);
                const int n = p->effectiveNrBhlzAbs(r);
                // Tested after the counting, so absences that bring no Buchholz still raise the
                // notice counts.
                if (!a->isBhlzAbsence())
                    continue;
                double cv = 0;
                // The player has no opponent here, so his own base stands in. Under method 3 this
                // holds for former games only, and other absences add nothing.
                if (method == 0 || method == 1 || (method == 3 && a->isFormerGame()))
                    cv = p->bhlzbase;
                else if (method == 2)
                    cv = a->bhlzOppScore(2, n) + p->bhlztsc + future;
                else
                    continue;
                p->bhlz += cv;
                p->sb += a->bhlzperc(method, n) * cv;
                p->sbteam += a->bhlzperc(method, n, true) * cv * boards;
                p->adjustMedian(cv);
            }
        }

        // The players' own Buchholz scores grow only after the round, so
        // that a virtual opponent sees the score before it.
        for (const auto& g : r.games) {
            Player* w = g->whitePlayer();
            Player* b = g->blackPlayer();
            // isBhlzGame is not asked here: a game that contributes no Buchholz still raises the
            // players' own scores.
            if (!w || !b || !counts(*g, 4))
                continue;
            w->bhlztsc += g->bhlzwhitescore(method);
            b->bhlztsc += g->bhlzblackscore(method);
        }
        for (const auto& a : r.absences) {
            Player* p = a->player();
            if (!p || !counts(*a, 4))
                continue;
            // The loop above has already raised the notice counts of this round, so they are only
            // read here.
            const int n = p->effectiveNrBhlzAbs(r);
            for (int k = a->mulfact(); k > 0; --k)
                p->bhlztsc += a->bhlzscore(method, n);
        }
    }

    // A second walk is needed because a sum reads the opponents' bhlz, which is final only after
    // the last round of the first walk.
    for (const auto& p : players)
        p->bhlzSum = 0;
    for (int rd = std::max(fird, 0); rd <= lard && rd < nrrounds(); ++rd) {
        const Plround& r = *rounds[size_t(rd)];
        if (r.resetScores)
            for (const auto& p : players)
                p->bhlzSum = 0;
        if (!r.useInCalc(per))
            continue;
        // The absent player's own total is added, once per absence whatever its mulfact.
        for (const auto& a : r.absences)
            if (Player* p = a->player(); p && a->isBhlzAbsence() && a->countForBhlzSum())
                p->bhlzSum += p->bhlz;
        for (const auto& g : r.games) {
            Player* w = g->whitePlayer();
            Player* b = g->blackPlayer();
            if (!w || !b || !g->isBhlzGame())
                continue;
            const bool against = g->bhlzAgainstOpp();
            w->bhlzSum += against ? b->bhlz : w->bhlz;
            b->bhlzSum += against ? w->bhlz : b->bhlz;
        }
    }
}

// ---------------------------------------------------------------- anticipation

void CompGroup::anticipateScores(int frd, int lrd)
{
    const CompScores& rs = comp().rankingScores;
    // Scores are added to the existing ones without any reset, so a second call for the same
    // rounds would add them twice.
    for (int rd = std::max(frd, 0); rd <= lrd && rd < nrrounds(); ++rd) {
        const Plround& r = *rounds[size_t(rd)];
        for (const auto& a : r.absences) {
            Player* p = a->player();
            if (!p)
                continue;
            for (int k = a->mulfact(); k > 0; --k) {
                // The notice counts are raised for good here, so later anticipated absences are
                // scored with the higher count.
                countNoticeAbsence(*p, *a, false);
                p->score += a->score(rs, p->effectiveNrAbs(r));
            }
        }
        for (const auto& g : r.games) {
            Player* w = g->whitePlayer();
            Player* b = g->blackPlayer();
            if (!w || !b)
                continue;
            // The guess is in place only while the two scores are read. Restoring it afterwards
            // keeps the game undecided, and a game that has a result is scored with that result.
            const int saved = g->reslt;
            if (saved == RES_NONE)
                g->reslt = g->guessResult();
            w->score += g->whiteScore(rs);
            b->score += g->blackScore(rs);
            g->reslt = saved;
        }
    }
}

void CompGroup::anticipateBhlz(int frd, int lrd)
{
    const int method = comp().bhlzmethod;
    // Only these methods build on bhlzbase, which is known beforehand; for any other the scores
    // stay as they are.
    if (method != 0 && method != 1 && method != 3)
        return;
    for (int rd = std::max(frd, 0); rd <= lrd && rd < nrrounds(); ++rd) {
        const Plround& r = *rounds[size_t(rd)];
        // An absence adds the player's own base per repetition, a game the opponent's. Only bhlz
        // is extended, not sb or the medians.
        for (const auto& a : r.absences)
            if (Player* p = a->player())
                for (int k = a->mulfact(); k > 0; --k)
                    p->bhlz += p->bhlzbase;
        for (const auto& g : r.games) {
            Player* w = g->whitePlayer();
            Player* b = g->blackPlayer();
            if (!w || !b)
                continue;
            w->bhlz += b->bhlzbase;
            b->bhlz += w->bhlzbase;
        }
    }
}

void CompGroup::anticipateColorCounts(int fird, int lard)
{
    for (int rd = std::max(fird, 0); rd <= lard && rd < nrrounds(); ++rd) {
        const Plround& r = *rounds[size_t(rd)];
        // Only external and former-game absences affect the colour balance, each once and with the
        // colour recorded in the absence.
        for (const auto& a : r.absences)
            if (Player* p = a->player(); p && (a->reason == ABS_EXTERN || isFormerGameReason(a->reason)))
                p->adjustColorBalances(memberColour(a->abscolor));
        for (const auto& g : r.games) {
            Player* w = g->whitePlayer();
            Player* b = g->blackPlayer();
            if (!w || !b)
                continue;
            w->adjustColorBalances(Colour::White);
            b->adjustColorBalances(Colour::Black);
        }
    }
}
