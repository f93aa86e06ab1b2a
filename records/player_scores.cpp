#include "records/competitionview.h"
#include "records/groupbase.h"
#include "records/player.h"
#include "records/plround.h"

double Rated::perc(const CompScores& cs) const
{
    int p = plays(cs);
    return p > 0 ? plainScore(cs) * 100 / p : comp().zeroGamesPerc;
}
int Player::plays(const CompScores&) const
{
    return wins + draws + losses;
}
double Player::plainScore(const CompScores&) const
{
    return wins + draws / 2.0;
}
int Player::effectiveNrAbs(const Plround&) const
{
    return nrabs;
}
int Player::effectiveNrBhlzAbs(const Plround&) const
{
    return bhlznrabs;
}
int Player::appearances() const
{
    return 0;
}
double Player::whitePlainScore() const
{
    return 0;
}
double Player::blackPlainScore() const
{
    return 0;
}
double Player::whiteScorePerc() const
{
    return 0;
}
double Player::blackScorePerc() const
{
    return 0;
}
double Player::whitePerc() const
{
    return 0.5;
}
double Player::blackPerc() const
{
    return 0.5;
}
double Player::ovdperc(const CompScores&) const
{
    return 0;
}
double Player::moyenne(const CompScores&) const
{
    return 0;
}
double Player::percFormulaPerc(const CompScores& cs) const
{
    return perc(cs);
}
double Player::bhlzperc() const
{
    return 0;
}
double Player::kzrValueScr() const
{
    return score;
}
double Player::kzrVariantScr() const
{
    return score;
}
double Player::kzrGroupValue() const
{
    return 0;
}
double Player::rtg2tpr() const
{
    return tpr;
}
double Player::rtg2scr() const
{
    return score;
}
double Player::initBhlzBase() const
{
    return 0;
}
double Player::actualCorr() const
{
    return 0;
}
double Player::mcMahonCorr() const
{
    return cgrp.getMcMahon(*this);
}
void Player::adjustMedian(double)
{
}
double Player::medianBhlz() const
{
    return 0;
}
double Player::modifiedMedian() const
{
    return 0;
}
double Player::bhlzMinusWorst() const
{
    return 0;
}
double Player::minorbalance() const
{
    return minorfor - minoragainst;
}
double Player::subminorbalance() const
{
    return subminorfor - subminoragainst;
}
double Player::sgbalance() const
{
    return sgfor - sgagainst;
}
std::string Player::minorscore() const
{
    return {};
}
std::string Player::subminorscore() const
{
    return {};
}
void Player::resetSGScore()
{
}
void Player::calcStartRating()
{
}
bool Player::useInCalc(const GamesQualifier*, int, int, int, int, int) const
{
    return true;
}
double Player::getCritValue(int) const
{
    return 0;
}
double Player::getPrimaryValue(int) const
{
    return 0;
}
