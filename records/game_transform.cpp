// Operations that change a game as a whole: the result from the minor
// scores, simulated and cleared results, knock-out elimination, the FIDE
// check of a result, colour swapping and the team members on its boards.

#include "foundation/arrays.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/tools.h"
#include "records/competitionview.h"
#include "records/game.h"
#include "records/pairingview.h"
#include "records/rated.h"
#include "records/resultcodes.h"

#include <utility>

void Game::fixResult()
{
    const CompetitionView& c = comp();
    // Undecided results are left alone, and so is a game whose minor scores are not meant to set
    // the result (autoMinor off).
    if (isUndecidedResult(reslt) || !c.isMinorTournament() || !autoMinor)
        return;
    // In a tournament of individuals the boards are the source: their sums overwrite any minor
    // score held before.
    if (c.isIndividualsTournament()) {
        whiteminor = whiteBoardScore();
        blackminor = blackBoardScore();
    }
    const int cmp = theTools.cmp(whiteminor, blackminor, -5, false);
    if (cmp == 0) {
        // A score of 0-0 without a result means nothing has been entered yet, so the game stays
        // open; 2-2 becomes a draw.
        if (reslt == RES_NONE) {
            if (whiteminor > 0)
                reslt = RES_DRAW;
        } else if (!isOneOf(reslt,
                       { RES_DRAW, RES_DRAW_PLUS_MINUS, RES_DRAW_MINUS_PLUS, RES_BOTH_LOSE, RES_FORF_DRAW,
                           RES_FORF_BOTH_LOSE }))
            reslt = RES_DRAW;
    } else if (cmp < 0) {
        // A result that already agrees with the score is kept, so that a forfeit or a split result
        // is not flattened into a plain win. At 3-1 a forfeit win for white stays, while a black
        // win becomes a white win.
        if (!isOneOf(reslt,
                { RES_BLACK_WINS, RES_WHITE_LOSES_BLACK_DRAWS, RES_FORF_BLACK_WINS, RES_FORF_WHITE_LOSES_BLACK_DRAWS }))
            reslt = RES_BLACK_WINS;
    } else {
        if (!isOneOf(reslt,
                { RES_WHITE_WINS, RES_WHITE_DRAWS_BLACK_LOSES, RES_FORF_WHITE_WINS, RES_FORF_WHITE_DRAWS_BLACK_LOSES }))
            reslt = RES_WHITE_WINS;
    }
}

void Game::simResult()
{
    const CompetitionView& c = comp();
    if (!c.isIndividualsTournament()) {
        // White's advantage applies only to a single game; the boards of a match are simulated
        // with 0.
        SimDuelResult(c.simWhiteAdv);
        return;
    }
    // A board with an empty side is no game: a result drawn for it would
    // give the member opposite points from a game nobody played.
    for (const auto& b : boards)
        if (b->hasBothMembers())
            b->SimDuelResult(0);
    // The match result follows from the simulated boards, under fixResult's own conditions.
    fixResult();
}

void Game::clearResult()
{
    // Only the result codes are reset; the minor scores keep their values.
    reslt = RES_NONE;
    for (const auto& b : boards)
        b->reslt = BRES_NONE;
}

void Game::excludeForKO(PairingView& pt) const
{
    int loser;
    switch (reslt) {
    case RES_BLACK_WINS:
    case RES_DRAW_MINUS_PLUS:
    case RES_WHITE_LOSES_BLACK_DRAWS:
    case RES_FORF_BLACK_WINS:
    case RES_FORF_WHITE_LOSES_BLACK_DRAWS:
        loser = whitenr;
        break;
    case RES_WHITE_WINS:
    // A knock-out needs one loser from every result. In a draw or a double loss black goes out,
    // unless the draw is marked minus-plus, which puts white out.
    case RES_DRAW:
    case RES_DRAW_PLUS_MINUS:
    case RES_BOTH_LOSE:
    case RES_WHITE_DRAWS_BLACK_LOSES:
    case RES_FORF_WHITE_WINS:
    case RES_FORF_DRAW:
    case RES_FORF_BOTH_LOSE:
    case RES_FORF_WHITE_DRAWS_BLACK_LOSES:
        loser = blacknr;
        break;
    case RES_NONE:
    case RES_ADJOURNED:
    case RES_FINISHED:
    case RES_RESUMED: {
        // Without a decision the lower start rating goes out, a missing player counting as 0.
        // Equal ratings put black out.
        const Rated* w = whiteRated();
        const Rated* b = blackRated();
        const int wr = w ? w->startRating() : 0;
        const int br = b ? b->startRating() : 0;
        loser = wr < br ? whitenr : blacknr;
        break;
    }
    default:
        return;
    }
    // Only a player still available is taken out, so calling this twice does not lower nravail a
    // second time.
    if (pt.avail(loser) == 0) {
        pt.setAvail(loser, 3);
        pt.setNravail(pt.nravail() - 1);
    }
}

bool Game::acceptFide(const CompOptions& comp, int r)
{
    // isAvailable answers silently; this method also tells the user why a result was refused.
    if (isAvailable(comp, r))
        return true;
    DialogForm->runError(formatText(txt(TXT_FIDE_RESULT_NOT_ALLOWED), ::resultText(r)));
    return false;
}

void Game::swapSideScores()
{
    Duel::swapSideScores();
    std::swap(whiteAlt, blackAlt);
}

bool Game::swapColorsWithBoards(bool ask)
{
    bool withResult = true;
    bool asked = swapcolors(withResult, ask);
    for (const auto& b : boards)
        if (b->swapcolors(withResult, ask && !asked))
            asked = true;
    return asked;
}

void Game::swapIndividuals(int playernr, int x, int y)
{
    for (const auto& b : boards) {
        // Member numbers count within a team, so the same number on the opponent's side is another
        // person and must not be touched.
        if (whitenr == playernr)
            followSwap(b->whitenr, x, y);
        if (blacknr == playernr)
            followSwap(b->blacknr, x, y);
    }
}

void Game::removeIndividualGames(int playernr, int indnr)
{
    for (const auto& b : boards) {
        if (whitenr == playernr)
            followRemoval(b->whitenr, indnr);
        if (blacknr == playernr)
            followRemoval(b->blacknr, indnr);
    }
}

int Game::countIndividualGames(int playernr, int indnr) const
{
    int n = 0;
    for (const auto& b : boards) {
        // The team must match as well as the member number, since the opposing team uses the same
        // numbers.
        if (whitenr == playernr && b->whitenr == indnr)
            ++n;
        if (blacknr == playernr && b->blacknr == indnr)
            ++n;
    }
    return n;
}

int Game::countMoveLists() const
{
    // The game's own move list counts along with those of its boards.
    int n = hasMoveList() ? 1 : 0;
    for (const auto& b : boards)
        if (b->hasMoveList())
            ++n;
    return n;
}
