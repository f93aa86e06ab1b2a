// The texts of a game follow the competition's result representations and
// come with the game-text code. Until then each gives the neutral answer of a
// game without result: no text, "*" in PGN.

#include "records/game.h"

std::string Game::resultText() const
{
    return {};
}

std::string Game::pgnResult() const
{
    return "*";
}

std::string Game::reportResult(int) const
{
    return {};
}

std::string Game::gameData(int, const Rated*) const
{
    return {};
}
