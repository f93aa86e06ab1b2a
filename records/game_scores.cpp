// What the standings, ratings, pairing and reports derive from one game and
// its result code. The result of each side is taken as a one-player code
// (17 win .. 28 no result, resultPlayerCode), so that a game and a recorded
// result of an absence score alike through CompScores::resultScore.

#include "foundation/tools.h"
#include "records/competitionview.h"
#include "records/game.h"
#include "records/groupbase.h"
#include "records/groupreportview.h"
#include "records/player.h"
#include "records/resultcodes.h"

#include <algorithm>
#include <cmath>

namespace {

enum BhlzMethod
{
    BHLZ_CLASSIC = 0,
    BHLZ_EQUAL_TO_SCORE = 1,
    BHLZ_KALLITHEA = 2,
};

// A range test over the numeric codes, so it depends on their order in resultcodes.h: any code
// placed between the two bounds counts as played. Forfeits, undecided games and RES_NONE must stay
// outside the range.
bool isPlayedResult(int res)
{
    return res >= RES_WHITE_WINS && res <= RES_WHITE_LOSES_BLACK_DRAWS;
}

// A player's value as a multiplier; a side without player has none.
double valueOf(const Player* p)
{
    return p ? p->value : 0;
}

// The Buchholz value of one side's result (its one-player code).
double bhlzResultValue(const GroupBase& g, const CompOptions& c, int code, int method)
{
    // With option bit 16 off, all three forfeit codes fall to bhlzNoSc, whatever the method.
    const bool forfeitsCount = c.allowBhlzScore(16);
    // These two methods tell a forfeit win from a forfeit loss. Any other method, the classic one
    // included, values both as a forfeit draw, so winner and loser of a forfeit then get the same
    // bhlzFDrawSc.
    const bool winLossKept = method == BHLZ_EQUAL_TO_SCORE || method == BHLZ_KALLITHEA;
    switch (code) {
    case ABS_WIN:
        return g.bhlzWinSc;
    case ABS_LOSS:
        return g.bhlzLossSc;
    case ABS_DRAW:
    case ABS_DRAW_PLUS:
    case ABS_DRAW_MINUS:
    case ABS_ADJOURNED:
    case ABS_FINISHED:
    case ABS_RESUMED:
        return g.bhlzDrawSc;
    case ABS_FORF_WIN:
        return !forfeitsCount ? g.bhlzNoSc : winLossKept ? g.bhlzFWinSc : g.bhlzFDrawSc;
    case ABS_FORF_DRAW:
        return !forfeitsCount ? g.bhlzNoSc : g.bhlzFDrawSc;
    case ABS_FORF_LOSS:
        return !forfeitsCount ? g.bhlzNoSc : winLossKept ? g.bhlzFLossSc : g.bhlzFDrawSc;
    default:
        return g.bhlzNoSc;
    }
}

} // namespace

// ------------------------------------------------------------------ scores

double Game::whiteperc() const
{
    return plainResultScore(reslt, true);
}

double Game::blackperc() const
{
    return plainResultScore(reslt, false);
}

double Game::plainWhiteScore() const
{
    return plainResultScore(reslt, true);
}

double Game::plainBlackScore() const
{
    return plainResultScore(reslt, false);
}

double Game::bareWhiteScore(const CompScores& cs, bool withPres) const
{
    // The presence is added with multiplier 1 here, so the players' values and presenceMult play
    // no part in a bare score.
    double s = cs.resultScore(whiteResult());
    if (withPres)
        s += whitePresenceScore(cs, 1);
    return s;
}

double Game::bareBlackScore(const CompScores& cs, bool withPres) const
{
    double s = cs.resultScore(blackResult());
    if (withPres)
        s += blackPresenceScore(cs, 1);
    return s;
}

double Game::whitePresenceScore(const CompScores& cs, double mult) const
{
    return whiteEarnsPresence() ? mult * cs.presenceScore : 0;
}

double Game::blackPresenceScore(const CompScores& cs, double mult) const
{
    return blackEarnsPresence() ? mult * cs.presenceScore : 0;
}

double Game::whitePresenceScore(const CompScores& cs) const
{
    // presenceMult 1 scales by the side's own value, 2 by the opponent's, anything else not at
    // all. With a presence score of 0.5 and an own value of 3, setting 1 gives 1.5. A missing
    // player has value 0, which makes the presence 0 if it is his value that is asked for.
    const int pm = comp().presenceMult;
    const double mult = pm == 1 ? valueOf(whitePlayer()) : pm == 2 ? valueOf(blackPlayer()) : 1;
    return whitePresenceScore(cs, mult);
}

double Game::blackPresenceScore(const CompScores& cs) const
{
    const int pm = comp().presenceMult;
    const double mult = pm == 1 ? valueOf(blackPlayer()) : pm == 2 ? valueOf(whitePlayer()) : 1;
    return blackPresenceScore(cs, mult);
}

bool Game::whiteEarnsPresence() const
{
    return earnsPresence(whiteResult(), comp().presenceForForfeitLoss);
}

bool Game::blackEarnsPresence() const
{
    return earnsPresence(blackResult(), comp().presenceForForfeitLoss);
}

Game::ValuedScoring Game::valuedScoring(const CompOptions& c, const CompScores& cs)
{
    // With useValues() off the formula is passed as 0, whatever ScoreFormula holds; the presence
    // and rounding settings are passed in either case.
    return { c.useValues() ? c.ScoreFormula : 0, c.presenceMult, cs.presenceScore, c.scoreRounding,
        c.scoreRoundingDecimals };
}

double Game::ValuedScoring::roundedScore(double v) const
{
    return theTools.roundval(v, true, decimals);
}

double Game::whiteScore(const CompScores& cs) const
{
    // The bare score is taken without presence, because the presence travels separately as the
    // earned flag and the presenceScore held in the scoring object; passing true here would hand
    // it over twice. The own value comes before the opponent's.
    return valuedScoring(comp(), cs)
        .score(bareWhiteScore(cs, false), whiteEarnsPresence(), valueOf(whitePlayer()), valueOf(blackPlayer()));
}

double Game::blackScore(const CompScores& cs) const
{
    // The mirror of whiteScore: black's value goes first, as the own value, and white's second.
    return valuedScoring(comp(), cs)
        .score(bareBlackScore(cs, false), blackEarnsPresence(), valueOf(blackPlayer()), valueOf(whitePlayer()));
}

double Game::groupReportScore(const Rated* rt) const
{
    return playerBareScore(rt, comp().rankingScores);
}

double Game::whiteBoardScore() const
{
    // Each board scores by the competition's ranking scores, and a game without boards gives 0.
    // fixResult stores this sum as the match's minor score in a tournament of individuals.
    double s = 0;
    for (const auto& b : boards)
        s += b->whiteScore(comp().rankingScores);
    return s;
}

double Game::blackBoardScore() const
{
    double s = 0;
    for (const auto& b : boards)
        s += b->blackScore(comp().rankingScores);
    return s;
}

double Game::SubminorWhiteScore() const
{
    // The board minor scores count only once the match itself has a result, even if some have been
    // entered already.
    if (reslt == RES_NONE || !comp().isBoardsMinorTournament())
        return 0;
    double s = 0;
    for (const auto& b : boards)
        s += b->whiteminor;
    return s;
}

double Game::SubminorBlackScore() const
{
    if (reslt == RES_NONE || !comp().isBoardsMinorTournament())
        return 0;
    double s = 0;
    for (const auto& b : boards)
        s += b->blackminor;
    return s;
}

// ---------------------------------------------------------------- Buchholz

double Game::bhlzwhiteperc(int method, bool minorize) const
{
    const CompetitionView& c = comp();
    const double total = whiteminor + blackminor;
    // A played game can be valued by its share of the minor score: 3-1 gives white 0.75 and black
    // 0.25. Forfeits, undecided games and a 0-0 score take the value of the result instead; the
    // test on total also prevents a division by zero.
    if (c.isMinorTournament() && minorize && isPlayedResult(reslt) && total > 0)
        return whiteminor / total;
    return bhlzResultValue(pGroup(), c, whiteResult(), method);
}

double Game::bhlzblackperc(int method, bool minorize) const
{
    const CompetitionView& c = comp();
    const double total = whiteminor + blackminor;
    if (c.isMinorTournament() && minorize && isPlayedResult(reslt) && total > 0)
        return blackminor / total;
    return bhlzResultValue(pGroup(), c, blackResult(), method);
}

double Game::bhlzwhiteperc(int method) const
{
    // Without an explicit choice the competition's minorForBhlz option decides whether the minor
    // share is used.
    return bhlzwhiteperc(method, comp().minorForBhlz);
}

double Game::bhlzblackperc(int method) const
{
    return bhlzblackperc(method, comp().minorForBhlz);
}

double Game::bhlzwhitescore(int method) const
{
    const CompetitionView& c = comp();
    // Games that isBhlzGame rejects, such as those without a result, count as no game unless
    // option bit 32 admits them.
    if (!c.allowBhlzScore(32) && !isBhlzGame())
        return pGroup().bhlzNoSc;
    // Method 1 takes the score from the ranking scores, with the presence if addPresenceToBS is
    // set; the other methods use the Buchholz values or the minor share.
    double v
        = method == BHLZ_EQUAL_TO_SCORE ? bareWhiteScore(c.rankingScores, c.addPresenceToBS) : bhlzwhiteperc(method);
    // This brings a share back to the scale of board points: a 3-1 win on 4 boards is 0.75 * 4 =
    // 3.
    if (c.isMinorTournament() && c.minorForBhlz)
        v *= pGroup().boards;
    return v;
}

double Game::bhlzblackscore(int method) const
{
    const CompetitionView& c = comp();
    if (!c.allowBhlzScore(32) && !isBhlzGame())
        return pGroup().bhlzNoSc;
    double v
        = method == BHLZ_EQUAL_TO_SCORE ? bareBlackScore(c.rankingScores, c.addPresenceToBS) : bhlzblackperc(method);
    if (c.isMinorTournament() && c.minorForBhlz)
        v *= pGroup().boards;
    return v;
}

bool Game::bhlzAgainstOpp() const
{
    // Played and undecided games pass regardless of options; a forfeit or a game without result
    // passes only by the competition's bhlzAgainstOpp option.
    return isPlayedResult(reslt) || isUndecidedResult(reslt) || comp().bhlzAgainstOpp;
}

bool Game::isBhlzGame() const
{
    // Undecided games count here, since only RES_NONE and, without option bit 64, forfeits are
    // excluded.
    return reslt != RES_NONE && (!isForfeit() || comp().allowBhlzScore(64));
}

// ------------------------------------------- ratings, reports and results

bool Game::isWhiteRatingGame() const
{
    // Only the opponent's rating is tested, so the two sides can differ: if white has no rating
    // and black a reliable 2000, the game counts for white but not for black. The rating is
    // rounded first, so 0.4 is treated as unrated.
    const Rated* opp = blackRated();
    return ratedGame && isPlayedResult(reslt) && opp && whiteRated() && opp->hasReliableDynRating()
        && std::nearbyint(opp->effRating()) > 0;
}

bool Game::isBlackRatingGame() const
{
    const Rated* opp = whiteRated();
    return ratedGame && isPlayedResult(reslt) && opp && blackRated() && opp->hasReliableDynRating()
        && std::nearbyint(opp->effRating()) > 0;
}

bool Game::isWhiteTPRGame() const
{
    const Rated* own = whiteRated();
    const Rated* opp = blackRated();
    if (!ratedGame || !isPlayedResult(reslt) || !own || !opp || std::nearbyint(opp->effOppWeTPR()) <= 0)
        return false;
    // Once the group needs separate TPR groups, only games between players of the same tpridx
    // count.
    return !pGroup().TPRGroupsNeeded || own->tpridx == opp->tpridx;
}

bool Game::isBlackTPRGame() const
{
    const Rated* own = blackRated();
    const Rated* opp = whiteRated();
    if (!ratedGame || !isPlayedResult(reslt) || !own || !opp || std::nearbyint(opp->effOppWeTPR()) <= 0)
        return false;
    return !pGroup().TPRGroupsNeeded || own->tpridx == opp->tpridx;
}

bool Game::reportable(const GroupReportView& rep) const
{
    const Rated* w = whiteRated();
    const Rated* b = blackRated();
    if (!w || !b)
        return false;
    const CompetitionView& c = comp();
    // The game and both players must be marked for submission; FIDE mode or report parameter 3
    // overrides a missing mark.
    const bool submitted = submitGame && w->submitGames && b->submitGames;
    if (!submitted && !c.fideMode && !rep.hasPar(3))
        return false;
    if (!countResult(512))
        return false;
    if (isPlayedResult(reslt))
        return true;
    // Games that are not decided enter a report only on request, through parameter 2; forfeits
    // need either the competition's option or parameter 1.
    if (reslt == RES_NONE || isUndecidedResult(reslt))
        return rep.hasPar(2);
    if (isForfeit())
        return c.reportForfeits || rep.hasPar(1);
    return false;
}

bool Game::countResult(int restype) const
{
    const Player* w = whitePlayer();
    const Player* b = blackPlayer();
    // One disregarded player is enough to affect the game for both sides. The result is then
    // dropped only for the uses whose bit is set in disRegardResultsMask; restype carries the bit
    // of the caller's use, such as 512 in reportable.
    const bool disregarded = (w && w->disregardResults) || (b && b->disregardResults);
    return !(disregarded && (restype & comp().disRegardResultsMask) != 0);
}

int Game::whiteResult() const
{
    return resultPlayerCode(reslt, true);
}

int Game::blackResult() const
{
    return resultPlayerCode(reslt, false);
}

int Game::oppResult() const
{
    return oppositeResult(reslt);
}

bool Game::isForfeit() const
{
    return isForfeitResult(reslt);
}

bool Game::isForfeit(int res)
{
    return isForfeitResult(res);
}

bool Game::isFinished() const
{
    return reslt != RES_NONE;
}

bool Game::isAvailable(const CompOptions& comp, int r)
{
    return !comp.fideMode || isFideResult(r);
}

int Game::guessResult() const
{
    // A result already entered is returned as it stands, undecided codes included; the ratings are
    // consulted only for RES_NONE.
    if (reslt != RES_NONE)
        return reslt;
    const Rated* w = whiteRated();
    const Rated* b = blackRated();
    const int a = w ? w->startRating() : 0;
    const int o = b ? b->startRating() : 0;
    // If only one side is rated, that side is expected to win; if neither is, a draw is expected.
    if (a <= 0 || o <= 0)
        return a > 0 ? RES_WHITE_WINS : o > 0 ? RES_BLACK_WINS : RES_DRAW;
    const int lim = comp().anticipateRatingLim;
    // With a limit of 200, 2200 against 1950 is a white win and 2100 against 1950 a draw. The
    // limit itself already decides, and white is tested first, so with a limit of 0 equal ratings
    // give a white win.
    if (a - o >= lim)
        return RES_WHITE_WINS;
    if (o - a >= lim)
        return RES_BLACK_WINS;
    return RES_DRAW;
}

int Game::playernr() const
{
    // An empty side has index -1, so a game with only one player yields -1, not that player's
    // number.
    return std::min(whitenr, blacknr);
}
