// The scores, results and texts of a game follow the competition's scoring
// tables, value systems and result representations; they come with the
// game-scoring code. Until then each operation gives the neutral answer of a
// game without result: no score, not a rating game, the one-player code 28
// (no result), no text, "*" in PGN. Callers see a game that counts for
// nothing rather than a wrong score. Only the colour-swapped result is
// already the result-code table's.

#include "records/game.h"
#include "records/resultcodes.h"

double Game::whiteperc() const
{
    return 0;
}

double Game::blackperc() const
{
    return 0;
}

double Game::plainWhiteScore() const
{
    return 0;
}

double Game::plainBlackScore() const
{
    return 0;
}

double Game::bareWhiteScore(const CompScores&, bool) const
{
    return 0;
}

double Game::bareBlackScore(const CompScores&, bool) const
{
    return 0;
}

double Game::whiteScore(const CompScores&) const
{
    return 0;
}

double Game::blackScore(const CompScores&) const
{
    return 0;
}

bool Game::isWhiteRatingGame() const
{
    return false;
}

bool Game::isBlackRatingGame() const
{
    return false;
}

bool Game::isWhiteTPRGame() const
{
    return false;
}

bool Game::isBlackTPRGame() const
{
    return false;
}

int Game::whiteResult() const
{
    return ABS_NO_RESULT;
}

int Game::blackResult() const
{
    return ABS_NO_RESULT;
}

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

int Game::oppResult() const
{
    return oppositeResult(reslt);
}

std::string Game::gameData(int, const Rated*) const
{
    return {};
}

bool Game::reportable(const GroupReportView&) const
{
    return false;
}

double Game::groupReportScore(const Rated*) const
{
    return 0;
}
