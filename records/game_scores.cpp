#include "records/competitionview.h"
#include "records/game.h"
#include "records/groupbase.h"
#include "records/groupreportview.h"
#include "records/player.h"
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
bool Game::reportable(const GroupReportView&) const
{
    return false;
}
double Game::groupReportScore(const Rated* rt) const
{
    return playerBareScore(rt, comp().rankingScores);
}
double Game::whitePresenceScore(const CompScores&, double) const
{
    return 0;
}
double Game::blackPresenceScore(const CompScores&, double) const
{
    return 0;
}
double Game::whitePresenceScore(const CompScores&) const
{
    return 0;
}
double Game::blackPresenceScore(const CompScores&) const
{
    return 0;
}
double Game::whiteBoardScore() const
{
    return 0;
}
double Game::blackBoardScore() const
{
    return 0;
}
double Game::SubminorWhiteScore() const
{
    return 0;
}
double Game::SubminorBlackScore() const
{
    return 0;
}
double Game::bhlzwhiteperc(int, bool) const
{
    return 0;
}
double Game::bhlzblackperc(int, bool) const
{
    return 0;
}
double Game::bhlzwhiteperc(int method) const
{
    return bhlzwhiteperc(method, comp().minorForBhlz);
}
double Game::bhlzblackperc(int method) const
{
    return bhlzblackperc(method, comp().minorForBhlz);
}
double Game::bhlzwhitescore(int) const
{
    return 0;
}
double Game::bhlzblackscore(int) const
{
    return 0;
}
bool Game::bhlzAgainstOpp() const
{
    return false;
}
bool Game::isBhlzGame() const
{
    return false;
}
bool Game::countResult(int) const
{
    return true;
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
bool Game::isAvailable(const CompOptions&, int)
{
    return true;
}
int Game::guessResult() const
{
    return reslt;
}
int Game::playernr() const
{
    return whitenr < blacknr ? whitenr : blacknr;
}
