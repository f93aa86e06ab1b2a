// The statistics of the standings that are no round scores: result counters,
// colours, externals and Buchholz bases (the fixed statistics), the absence
// limit and the last rounds of membership.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "competition/ranklayout.h"
#include "competition/rankorder.h"
#include "records/absboard.h"
#include "records/absence.h"
#include "records/board.h"
#include "records/game.h"
#include "records/plround.h"
#include "records/resultcodes.h"

#include <algorithm>
#include <cmath>

namespace {

void clearResultCounters(Rated& r)
{
    r.wins = r.draws = r.losses = 0;
    r.forfeitWins = r.forfeitDraws = r.forfeitLosses = 0;
}

void clearFixedStats(Player& p)
{
    clearResultCounters(p);
    p.adjourned = p.others = 0;
    p.colbalance = p.recbalance = 0;
    p.whiteGames = p.blackGames = 0;
    p.whiteWins = p.whiteDraws = p.whiteLosses = 0;
    p.blackWins = p.blackDraws = p.blackLosses = 0;
    p.absnm = p.absmsg = p.abscl = p.absclod = p.byes = 0;
    p.externs = 0;
    p.extpoints = p.altscore = p.oppPerc = 0;
    // The Buchholz base restarts from the player's own initial value and not from zero, because
    // games and absences are added on top of it.
    p.bhlzbase = p.initBhlzBase();
    for (const auto& m : p.individuals)
        clearResultCounters(*m);
}

// One side's outcome of a result: win, draw, loss, each maybe by forfeit.
enum class Outcome
{
    Win,
    Draw,
    Loss
};

// A forfeit raises both counters, so wins already includes forfeitWins, and likewise for draws and
// losses. Adding the two would count it twice. A missing player is accepted, which lets the board
// functions pass on a side without one.
void count(Rated* r, Outcome o, bool forfeit)
{
    if (!r)
        return;
    switch (o) {
    case Outcome::Win:
        ++r->wins;
        r->forfeitWins += forfeit ? 1 : 0;
        break;
    case Outcome::Draw:
        ++r->draws;
        r->forfeitDraws += forfeit ? 1 : 0;
        break;
    case Outcome::Loss:
        ++r->losses;
        r->forfeitLosses += forfeit ? 1 : 0;
        break;
    }
}

void countBoard(const Board& b)
{
    Rated* w = b.whiteRated();
    Rated* k = b.blackRated();
    // Taking the forfeit flag from the result once lets each normal result share its branch with
    // its forfeit twin.
    const bool forfeit = isForfeitBoardResult(b.reslt);
    switch (b.reslt) {
    case BRES_WHITE_WINS:
    case BRES_FORF_WHITE_WINS:
        count(w, Outcome::Win, forfeit);
        count(k, Outcome::Loss, forfeit);
        break;
    case BRES_DRAW:
    case BRES_FORF_DRAW:
        count(w, Outcome::Draw, forfeit);
        count(k, Outcome::Draw, forfeit);
        break;
    case BRES_BLACK_WINS:
    case BRES_FORF_BLACK_WINS:
        count(w, Outcome::Loss, forfeit);
        count(k, Outcome::Win, forfeit);
        break;
    case BRES_BOTH_LOSE:
    case BRES_FORF_BOTH_LOSE:
        count(w, Outcome::Loss, forfeit);
        count(k, Outcome::Loss, forfeit);
        break;
    case BRES_WHITE_DRAWS_BLACK_LOSES:
    case BRES_FORF_WHITE_DRAWS_BLACK_LOSES:
        count(w, Outcome::Draw, forfeit);
        count(k, Outcome::Loss, forfeit);
        break;
    case BRES_WHITE_LOSES_BLACK_DRAWS:
    case BRES_FORF_WHITE_LOSES_BLACK_DRAWS:
        count(w, Outcome::Loss, forfeit);
        count(k, Outcome::Draw, forfeit);
        break;
    // These counters are raised directly and not through count, so each side needs its own null
    // test.
    case BRES_ADJOURNED:
        if (w)
            ++w->adjourned;
        if (k)
            ++k->adjourned;
        break;
    // Other board results leave no trace, unlike countFixedGame, where an unlisted result of a
    // game goes to others.
    default:
        break;
    }
}

// An absence has no opponent here, so only the one player's side of the board is counted.
void countAbsBoard(const AbsBoard& b)
{
    Rated* m = b.playerRated();
    switch (b.reason) {
    case BSC_WIN:
    case BSC_FORF_WIN:
        count(m, Outcome::Win, b.reason == BSC_FORF_WIN);
        break;
    case BSC_DRAW:
    case BSC_FORF_DRAW:
        count(m, Outcome::Draw, b.reason == BSC_FORF_DRAW);
        break;
    case BSC_LOSS:
    case BSC_FORF_LOSS:
        count(m, Outcome::Loss, b.reason == BSC_FORF_LOSS);
        break;
    case BSC_ADJOURNED:
        if (m)
            ++m->adjourned;
        break;
    default:
        break;
    }
}

} // namespace

// The steps build on each other: counters first, then the collected data, then ratings, then
// Buchholz. Each costly step runs only if the final standings, a list of players or a dependency
// of the order or the scores asks for it.
void CompGroup::processFixedRankingStuff(
    bool final, int fird, int lard, int order, int per, const std::vector<int>& pls)
{
    const CompetitionView& c = comp();
    const rankOrder& o = rankOrderOf(order);
    const bool full = final || !pls.empty();
    const bool values = c.useValues();

    // Remembers whether the counters were made, so that the rating step below does not ask for
    // them a second time.
    bool fixedDone = false;
    if (full || (values && (o.dependsOnFixedValues() || o.dependsOnBhlz())) || c.valuesDependOnFixedVals()
        || c.scoresDependOnFixedVals()) {
        calcFixedStats(fird, lard, order, per, pls);
        fixedDone = true;
    }
    rdat.collectData(fird, lard, order, per);
    if (full || (values && o.dependsOnRating()) || c.valuesDependOnRating() || c.kzrDependsOnRating()) {
        // Ratings can depend on the counters even when nothing earlier did, so they are made now,
        // before calcRating reads them.
        if (!fixedDone && c.ratingsDependOnFixedVals())
            calcFixedStats(fird, lard, order, per, pls);
        calcRating(fird, lard, order, per, pls);
    }
    // An order that depends on Buchholz while values are in use has also met the first condition
    // above, so the bases are ready here.
    if (full || (values && o.dependsOnBhlz()))
        calcBhlz(fird, lard, order, per);
}

void CompGroup::calcFixedStats(int fird, int lard, int, int per, const std::vector<int>& pls)
{
    const CompetitionView& c = comp();
    const FixedStatsRange& held = fixedStatsHeld;
    // The counters depend on the range and the period, so a repeated call with the same three
    // numbers keeps what the players already hold.
    if (!(held.valid && held.fird == fird && held.lard == lard && held.per == per))
        countFixedStats(fird, lard, per);
    // A Buchholz base "equal to score" with the correction in the starting
    // score may carry the player's value, which the value iteration changes.
    const bool valueFree = !(c.bhlzmethod == 1 && c.correctionCalc == 1);
    // The counters may be kept only while a ranking is running, since between runs games and
    // results can change. Outside a run this stores an invalid mark, and the next call counts
    // afresh.
    fixedStatsHeld = { rankingInProgress && valueFree, fird, lard, per };
    // Row k of plperc belongs to the k-th listed player and the column is the last round. For pls
    // = {4, 1} and lard = 2, plperc[0][2] gets the percentage of player 4. Rows or columns that do
    // not exist are passed over.
    if (lard >= 0)
        for (size_t k = 0; k < pls.size() && k < plperc.size(); ++k)
            if (const Player* p = player(pls[k]); p && size_t(lard) < plperc[k].size())
                plperc[k][size_t(lard)] = p->perc(c.rankingScores);
}

void CompGroup::countFixedStats(int fird, int lard, int per)
{
    const CompetitionView& c = comp();
    auto clearAll = [&] {
        rankingrounds = 0;
        for (const auto& p : players)
            clearFixedStats(*p);
    };
    clearAll();
    // A negative first round starts at 0, and a last round beyond the group stops at the last one
    // present.
    for (int rd = std::max(fird, 0); rd <= lard && rd < nrrounds(); ++rd) {
        const Plround& r = *rounds[size_t(rd)];
        // The reset comes before the round's own games, and before the test whether it is used. A
        // reset in round index 3 therefore drops indices 0 to 2 but keeps what index 3 adds.
        if (r.resetScores)
            clearAll();
        if (!r.useInCalc(per))
            continue;
        ++rankingrounds;
        for (const auto& g : r.games)
            if (counts(*g, 2))
                countFixedGame(*g);
        // An absence with a factor is counted that many times over: a bye with factor 2 adds two
        // byes, and a factor of zero or less adds nothing.
        for (const auto& a : r.absences)
            if (counts(*a, 2))
                for (int n = a->mulfact(); n > 0; --n)
                    countFixedAbsence(*a);
    }

    // The most plays by one player can only be taken after the last round is counted, as a reset
    // on the way may have lowered the numbers.
    bestshow = 0;
    for (const auto& p : players)
        bestshow = std::max(bestshow, p->plays(c.rankingScores));

    // Opponents' percentages need the finished counters of the whole group, so this must stay
    // behind the loop over the rounds.
    calcOppPerc(fird, lard, per);
}

void CompGroup::countFixedGame(Game& g)
{
    const CompetitionView& c = comp();
    Player* w = g.whitePlayer();
    Player* b = g.blackPlayer();
    // A game with only one known player adds nothing for him either, not even to his Buchholz
    // base.
    if (!w || !b)
        return;
    const int method = c.BhlzMethodForBase();
    w->bhlzbase += g.bhlzwhitescore(method);
    b->bhlzbase += g.bhlzblackscore(method);

    const int res = g.reslt;
    const bool forfeit = isForfeitResult(res);
    switch (res) {
    case RES_WHITE_WINS:
    case RES_FORF_WHITE_WINS:
        count(w, Outcome::Win, forfeit);
        count(b, Outcome::Loss, forfeit);
        break;
    case RES_BLACK_WINS:
    case RES_FORF_BLACK_WINS:
        count(w, Outcome::Loss, forfeit);
        count(b, Outcome::Win, forfeit);
        break;
    case RES_BOTH_LOSE:
    case RES_FORF_BOTH_LOSE:
        count(w, Outcome::Loss, forfeit);
        count(b, Outcome::Loss, forfeit);
        break;
    case RES_WHITE_DRAWS_BLACK_LOSES:
    case RES_FORF_WHITE_DRAWS_BLACK_LOSES:
        count(w, Outcome::Draw, forfeit);
        count(b, Outcome::Loss, forfeit);
        break;
    case RES_WHITE_LOSES_BLACK_DRAWS:
    case RES_FORF_WHITE_LOSES_BLACK_DRAWS:
        count(w, Outcome::Loss, forfeit);
        count(b, Outcome::Draw, forfeit);
        break;
    // A finished game without a known outcome shares the adjourned counter.
    case RES_ADJOURNED:
    case RES_FINISHED:
        ++w->adjourned;
        ++b->adjourned;
        break;
    // The two uneven draws count as ordinary draws for both sides; a difference in score does not
    // show in these counters.
    case RES_DRAW:
    case RES_DRAW_PLUS_MINUS:
    case RES_DRAW_MINUS_PLUS:
    case RES_FORF_DRAW:
        count(w, Outcome::Draw, forfeit);
        count(b, Outcome::Draw, forfeit);
        break;
    default: // no result, "Resumed", or a code no result has
        ++w->others;
        ++b->others;
        break;
    }
    w->altscore += g.whiteAlt;
    b->altscore += g.blackAlt;
    for (const auto& bd : g.boards)
        countBoard(*bd);

    // The first test relies on the numeric order of the result codes, so a new code placed between
    // its two ends would also touch the colours. Forfeits and adjourned games take part only when
    // their setting says so.
    const bool adjust = (res >= RES_NONE && res <= RES_WHITE_LOSES_BLACK_DRAWS) || (forfeit && c.adjColorOnForfeit)
        || (res == RES_ADJOURNED && c.adjColorOnAdjourned);
    if (adjust) {
        w->adjustColorBalances(Colour::White);
        w->adjustColorCounts(Colour::White, res);
        b->adjustColorBalances(Colour::Black);
        b->adjustColorCounts(Colour::Black, res);
    }
}

void CompGroup::countFixedAbsence(Absence& a)
{
    const CompetitionView& c = comp();
    Player* p = a.player();
    if (!p)
        return;
    // The absence contributes to the Buchholz base whatever its reason, before the reason is
    // sorted out below.
    p->bhlzbase += a.bhlzscore(c.BhlzMethodForBase(), 0);
    const Colour color = memberColour(a.abscolor);
    const int result = absenceGameResult(a.reason, a.extresult, a.abscolor);
    // The balance and the counts per colour are switched separately, because an external game may
    // change one without the other.
    auto colours = [&](bool balance, bool counts) {
        if (balance)
            p->adjustColorBalances(color);
        if (counts)
            p->adjustColorCounts(color, result);
    };

    switch (a.reason) {
    case ABS_WITH_MSG:
        ++p->absmsg;
        break;
    case ABS_NO_MSG:
        ++p->absnm;
        break;
    case ABS_FOR_CLUB:
        ++p->abscl;
        break;
    case ABS_CLUB_OTHER_DAY:
        ++p->absclod;
        break;
    case ABS_PAIRING_BYE:
    case ABS_MANUAL_BYE:
        ++p->byes;
        break;
    case ABS_EXTERN: {
        const Competition& comp = competition();
        // The stored number is checked before use. An absence that names no existing external
        // opponent is treated as one not counted as a game.
        const ExtOpp* ext = a.extopponent >= 0 && a.extopponent < comp.nrextopponents()
            ? comp.extOpponents[size_t(a.extopponent)].get()
            : nullptr;
        // An external result goes one of two ways, never both: into the normal result counters as
        // a game, or into externs with its plain score.
        if (ext && ext->countAsGame) {
            switch (a.extresult) {
            case ERS_WIN:
                count(p, Outcome::Win, false);
                break;
            case ERS_DRAW:
            case ERS_DRAW_PLUS:
            case ERS_DRAW_MINUS:
                count(p, Outcome::Draw, false);
                break;
            case ERS_LOSS:
                count(p, Outcome::Loss, false);
                break;
            case ERS_ADJOURNED:
            case ERS_FINISHED:
                ++p->adjourned;
                break;
            default:
                ++p->others;
                break;
            }
            // The comparison relies on the codes below ERS_ADJOURNED being the ones with a colour
            // to count; an adjourned game joins them only by its setting.
            if (ext->adjColorBalance
                && (a.extresult < ERS_ADJOURNED || (a.extresult == ERS_ADJOURNED && c.adjColorOnAdjourned)))
                colours(false, true);
        } else {
            ++p->externs;
            p->extpoints += a.plainScore();
        }
        // The balance is adjusted even for an external opponent not counted as a game, so this
        // test stands outside the branch above.
        if (ext && ext->adjColorBalance)
            colours(true, false);
        break;
    }
    case ABS_WIN:
    case ABS_DRAW:
    case ABS_LOSS:
    case ABS_DRAW_PLUS:
    case ABS_DRAW_MINUS:
    case ABS_FORF_WIN:
    case ABS_FORF_DRAW:
    case ABS_FORF_LOSS:
    case ABS_ADJOURNED:
    case ABS_FINISHED:
    case ABS_RESUMED:
        // When absences with a result are not counted as games, their outcome is ignored and each
        // one goes to others.
        if (!c.countResAbsAsGame) {
            ++p->others;
            break;
        }
        switch (a.reason) {
        case ABS_WIN:
            count(p, Outcome::Win, false);
            colours(true, true);
            break;
        case ABS_DRAW:
        case ABS_DRAW_PLUS:
        case ABS_DRAW_MINUS:
            count(p, Outcome::Draw, false);
            colours(true, true);
            break;
        case ABS_LOSS:
            count(p, Outcome::Loss, false);
            colours(true, true);
            break;
        // A forfeit is always passed to the counts per colour, while the colour balance moves only
        // if the setting for forfeits allows it.
        case ABS_FORF_WIN:
            count(p, Outcome::Win, true);
            colours(c.adjColorOnForfeit, true);
            break;
        case ABS_FORF_DRAW:
            count(p, Outcome::Draw, true);
            colours(c.adjColorOnForfeit, true);
            break;
        case ABS_FORF_LOSS:
            count(p, Outcome::Loss, true);
            colours(c.adjColorOnForfeit, true);
            break;
        case ABS_ADJOURNED:
            ++p->adjourned;
            colours(c.adjColorOnAdjourned, c.adjColorOnAdjourned);
            break;
        default: // "Finished", "Resumed"
            ++p->adjourned;
            break;
        }
        break;
    default:
        ++p->others;
        break;
    }
    p->altscore += a.playerAlt;
    // Board results follow the same setting as the absence itself, so members get no results from
    // an absence that is not counted as a game.
    if (c.countResAbsAsGame)
        for (const auto& b : a.boards)
            countAbsBoard(*b);
}

// The mean percentage of a player's opponents over the counted rounds; with
// countOwnMoyenne a bye or a club absence counted as a game brings the
// player's own percentage.
void CompGroup::calcOppPerc(int fird, int lard, int per)
{
    const CompetitionView& c = comp();
    const CompScores& cs = c.rankingScores;
    // The percentages rest on the counters just made: taken once.
    auto& s = m_oppPerc;
    // Refilling the shared buffer clears the sums of an earlier call and fits it to the present
    // number of players; entries are found by player index.
    s.assign(players.size(), {});
    for (const auto& p : players)
        s[size_t(p->index)].perc = p->perc(cs);
    for (int rd = std::max(fird, 0); rd <= lard && rd < nrrounds(); ++rd) {
        const Plround& r = *rounds[size_t(rd)];
        // A reset drops the sums and numbers but keeps perc, which is the finished percentage and
        // holds for the whole calculation.
        if (r.resetScores)
            for (OppPercSum& x : s) {
                x.sum = 0;
                x.n = 0;
            }
        if (!r.useInCalc(per))
            continue;
        for (const auto& g : r.games) {
            Player* w = g->whitePlayer();
            Player* b = g->blackPlayer();
            if (!w || !b)
                continue;
            // Each side receives the other's percentage, so the two references must not be mixed
            // up in the additions below.
            OppPercSum& sw = s[size_t(w->index)];
            OppPercSum& sb = s[size_t(b->index)];
            sw.sum += sb.perc;
            sb.sum += sw.perc;
            ++sw.n;
            ++sb.n;
        }
        if (!c.countOwnMoyenne)
            continue;
        for (const auto& a : r.absences) {
            const Player* p = a->player();
            // Both kinds of bye count only if byes count as games; the club absence has a setting
            // of its own.
            const bool bye = (a->reason == ABS_PAIRING_BYE || a->reason == ABS_MANUAL_BYE) && c.countByeAsGame;
            const bool club = a->reason == ABS_FOR_CLUB && c.countAClubAsGame;
            if (p && (bye || club)) {
                OppPercSum& sp = s[size_t(p->index)];
                sp.sum += sp.perc;
                ++sp.n;
            }
        }
    }
    for (const auto& p : players) {
        const OppPercSum& sp = s[size_t(p->index)];
        // Opponents at 50, 75 and 25 give a mean of 50. A player without a counted opponent gets
        // the set percentage for zero games, which also avoids a division by zero.
        p->oppPerc = sp.n > 0 ? sp.sum / sp.n : c.zeroGamesPerc;
    }
}

int CompGroup::calcAbsLim(int fird, int lard, const CompScores& cs) const
{
    const CompetitionView& c = comp();
    // Both ends belong to the range, so rounds 0 to 8 make 9. A range that ends before it starts
    // is raised to zero further down.
    int n = lard - fird + 1;
    // In this system a round can hold several games per player, so games take the place of rounds,
    // and a round that does not exist adds none.
    if (c.pairingsyst == SYSTEM_AMSTERDAM) {
        n = 0;
        for (int rd = fird; rd <= lard; ++rd)
            if (const Plround* r = round(rd))
                n += r->gamesPerPlayerPerRound();
    }
    n = std::max(n, 0);
    // A maximum below 1 means that no number is set, and the whole length of the range becomes the
    // limit.
    const int limit = cs.maxnrabs < 1 ? n : cs.maxnrabs;
    if (c.absPerPeriod)
        return limit;
    // A share such as 10 x 0.3 is 3.0000000000000004 in binary reals: rounding
    // up must not make it 4, nor rounding down 2.9999... 2.
    const double x = n * cs.maxpercabs;
    constexpr double eps = 1e-9;
    double rounded;
    // For 10 rounds and a share of 0.25, x is 2.5: down gives 2, up gives 3, and nearbyint in the
    // usual rounding mode takes the even neighbour, 2. A setting outside these three leaves the
    // share unused.
    switch (c.absPercRounding) {
    case 0:
        rounded = std::floor(x + eps);
        break;
    case 1:
        rounded = std::nearbyint(x);
        break;
    case 2:
        rounded = std::ceil(x - eps);
        break;
    default:
        return limit;
    }
    // The stricter of the two limits wins: with a set maximum of 2, a share that comes to 3 still
    // gives 2.
    return int(std::min(double(limit), rounded));
}

// Only an unbroken run of non-member rounds at the end of the range moves the last round back.
// With lard = 6 and such absences in 6, 5 and 3, the value goes from 6 to 5 to 4, and round 3 no
// longer matches.
void CompGroup::calcLastMemberRounds(int fird, int lard)
{
    for (const auto& p : players)
        p->lastMemberRound = lard;
    // The walk must run backwards, as each step compares the round with the value left by the
    // later ones. That comparison also keeps a second absence in the same round from lowering the
    // value twice.
    for (int rd = lard; rd >= fird; --rd) {
        const Plround* r = round(rd);
        if (!r)
            continue;
        for (const auto& a : r->absences)
            if (a->reason == ABS_NO_MEMBER)
                if (Player* p = a->player(); p && p->lastMemberRound == rd)
                    --p->lastMemberRound;
    }
    // A player who was no member in any round of the range ends just below fird and is given -1 as
    // the mark for that.
    for (const auto& p : players)
        if (p->lastMemberRound < fird)
            p->lastMemberRound = -1;
}

// The size is found by asking each player whether he passes the same filters, so it is zero when
// nobody fits.
int CompGroup::rankingSize(const rankLayout* layout, int rd, int cat, int team, int ctry, int opt) const
{
    int n = 0;
    for (const auto& p : players)
        n += p->useInCalc(layout, rd, cat, team, ctry, opt) ? 1 : 0;
    return n;
}
