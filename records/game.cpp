/*
 * Builds a game in its light or full form, answers the Duel questions for a game as a whole, and
 * maintains the boards of a team match. Player lookups go through the round to its group with the
 * stored indices, so a side without player comes out as nullptr, which the name texts and the
 * member placing test for. Filling the boards settles their number first and places team members
 * afterwards, because placing walks only the boards that exist.
 */
#include "records/game.h"

#include "foundation/indexedlist.h"
#include "records/competitionview.h"
#include "records/groupbase.h"
#include "records/individual.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"

#include <algorithm>
#include <utility>

Game::Game(Plround& prd, int idx, Light)
    : Duel(idx)
    , plrnd(&prd)
    , autoMinor(prd.group().comp().autominor)
{
}

Game::Game(Plround& prd, int idx)
    : Game(prd, idx, Light {})
{
    gameMemo = std::make_unique<Memo>();
}

std::unique_ptr<Game> Game::qcreate(Plround& prd, int idx)
{
    // The constructor taking Light is private, so make_unique cannot reach it; the plain new is
    // owned at once by the returned pointer.
    return std::unique_ptr<Game>(new Game(prd, idx, Light {}));
}

Game::~Game() = default;

bool Game::isLight() const
{
    return !gameMemo;
}

void Game::makeComplete()
{
    // An existing memo keeps its contents, so calling this on a full game changes nothing.
    if (!gameMemo)
        gameMemo = std::make_unique<Memo>();
}

GroupBase& Game::pGroup() const
{
    return plrnd->group();
}

Plround& Game::pRound() const
{
    return *plrnd;
}

Game& Game::pGame() const
{
    return const_cast<Game&>(*this);
}

bool Game::isRated() const
{
    return ratedGame;
}

Player* Game::whitePlayer() const
{
    return pGroup().player(whitenr);
}

Player* Game::blackPlayer() const
{
    return pGroup().player(blacknr);
}

Rated* Game::whiteRated() const
{
    return whitePlayer();
}

Rated* Game::blackRated() const
{
    return blackPlayer();
}

// No correction applies to a game as a whole: the five boardNumberCorrected answers are its plain
// players, result and minor scores.
Rated* Game::boardNumberCorrectedWhiteRated() const
{
    return whiteRated();
}

Rated* Game::boardNumberCorrectedBlackRated() const
{
    return blackRated();
}

int Game::boardNumberCorrectedResult() const
{
    return reslt;
}

double Game::boardNumberCorrectedWhiteMinor() const
{
    return whiteminor;
}

double Game::boardNumberCorrectedBlackMinor() const
{
    return blackminor;
}

std::string Game::whiteName(const std::string& s) const
{
    const Player* p = whitePlayer();
    return p ? p->displayName() : s;
}

std::string Game::blackName(const std::string& s) const
{
    const Player* p = blackPlayer();
    return p ? p->displayName() : s;
}

bool Game::hasPlayers(int x, int y) const
{
    return (whitenr == x && blacknr == y) || (whitenr == y && blacknr == x);
}

// ------------------------------------------------------------------ boards

int Game::nrBoards() const
{
    return static_cast<int>(boards.size());
}

int Game::addBoard()
{
    const int idx = nrBoards();
    boards.push_back(std::make_unique<Board>(*this, idx));
    return idx;
}

int Game::remBoard(int idx)
{
    removeEntry(boards, idx);
    return idx;
}

void Game::clearboards()
{
    boards.clear();
}

void Game::considerFillBoards()
{
    const CompetitionView& c = comp();
    if (c.isIndividualsTournament() && c.createBoards)
        fillBoards();
}

void Game::fillBoards()
{
    CompetitionView& c = comp();
    // A negative board count is taken as 0 and removes every board.
    const int target = std::max(0, pGroup().boards);
    while (nrBoards() < target)
        boards[addBoard()]->GameID = c.getNewGameID();
    // Dropping from the end leaves the remaining indices valid without renumbering: going from 6
    // boards to 4 removes boards 5 and 4 with their results.
    while (nrBoards() > target)
        boards.pop_back();
    if (c.assignIndividuals)
        assignIndividuals();
    c.markChanged();
}

void Game::assignIndividuals()
{
    const Player* w = whitePlayer();
    const Player* b = blackPlayer();
    const int nw = w ? w->nrIndividuals() : 0;
    const int nb = b ? b->nrIndividuals() : 0;
    for (int i = 0; i < nrBoards(); ++i) {
        Board& bd = *boards[i];
        // A team of 3 on 4 boards leaves board 3 at -1 for that side; a missing team counts 0
        // members and places nobody.
        if (nw > i && bd.whitenr < 0)
            bd.whitenr = i;
        if (nb > i && bd.blacknr < 0)
            bd.blacknr = i;
    }
    comp().markChanged();
}

void Game::setDefaultMinorScore()
{
    // A draw gives 0-0, like every result that is not a win.
    whiteminor = reslt == RES_WHITE_WINS || reslt == RES_FORF_WHITE_WINS ? 1 : 0;
    blackminor = reslt == RES_BLACK_WINS || reslt == RES_FORF_BLACK_WINS ? 1 : 0;
}

void Game::swapBoards(int x, int y)
{
    if (exchangeEntries(boards, x, y))
        comp().markChanged();
}
