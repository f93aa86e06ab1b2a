/*
 * Holds a team member's links to his team and turns his game tallies into game counts and scores.
 * Group and team number are looked up through the owning team, so they follow it without a copy
 * here. The scores are worked out afresh on each call from the tallies and the competition's board
 * scores. Reading and writing share one row table, individualRows.
 */
#include "records/individual.h"

#include "foundation/defaulttexts.h"
#include "foundation/xmlwriter.h"
#include "records/competitionview.h"
#include "records/participant_rows.h"
#include "records/player.h"

#include <cmath>

namespace {

// Adjourned games count only when a board win and a board loss score differ.
bool adjournedCount(const CompetitionView& c)
{
    // plainScore divides by this difference, so the test also keeps it from dividing by zero.
    // plays asks the same question, which keeps count and score on the same set of games.
    return std::fabs(c.BoardWinScore - c.BoardLossScore) >= 1e-5 && c.countAdjAsGame;
}

} // namespace

Individual::Individual(Player& team, int idx)
    : Rated(idx)
    , pl(team)
{
    // The number becomes part of the stored name here, while privacyName formats the current index
    // at each call.
    firstName = formatText(txt(TXT_DFLT_INDIVIDUAL), idx + 1);
}

GroupBase& Individual::pGroup() const
{
    return pl.cgrp;
}

int Individual::pTeam() const
{
    return pl.team;
}

Player& Individual::pPlayer() const
{
    return pl;
}

std::string Individual::privacyName(int flag) const
{
    return privacyApplies(flag) ? formatText(txt(TXT_DFLT_INDIVIDUAL), index + 1) : displayName();
}

int Individual::plays(const CompScores&) const
{
    return plays();
}

double Individual::plainScore(const CompScores&) const
{
    return plainScore();
}

int Individual::effectiveNrAbs(const Plround&) const
{
    return 0;
}

// The index, the owning team and the game tallies stay this member's own.
void Individual::copyFrom(const Individual& p)
{
    playerId = p.playerId;
    firstName = p.firstName;
    prefix = p.prefix;
    famName = p.famName;
    initials = p.initials;
    protectPrivacy = p.protectPrivacy;
    altId = p.altId;
    initrating = p.initrating;
    initRatedGames = p.initRatedGames;
    altrating = p.altrating;
    kfact = p.kfact;
    dateOfBirth = p.dateOfBirth;
    countrycode = p.countrycode;
    gender = p.gender;
    title = p.title;
    pict.copyfrom(p.pict);
}

void Individual::writeIndividual(XmlWriter& x, SaveMode mode, int ofs)
{
    x.writetagstart("Individual");
    writeRows(*this, x, individualRows(), { &comp(), mode, ofs });
    x.writetagend();
}

void Individual::readIndividual(XmlReader& x)
{
    readRecord(*this, x, individualRows(), { &comp() });
    finishParticipantRead(*this);
}

// --- scores

int Individual::plays() const
{
    int n = wins + draws + losses;
    return adjournedCount(comp()) ? n + adjourned : n;
}

double Individual::plainScore() const
{
    const CompetitionView& c = comp();
    double s = wins + draws / 2.0;
    // With win 1, loss 0 and adjourned 0.5, two adjourned games add 0.5 * 2 / 1 = 1 point.
    if (adjournedCount(c))
        s += (c.BoardAdjournedScore - c.BoardLossScore) * adjourned / (c.BoardWinScore - c.BoardLossScore);
    return s;
}

double Individual::bareScore() const
{
    const CompetitionView& c = comp();
    // Forfeits are contained in wins, draws and losses, so they are taken out before the board
    // scores apply: 3 wins with 1 forfeit give one fbWinSc and two BoardWinScore.
    double s = c.fbWinSc() * forfeitWins + (wins - forfeitWins) * c.BoardWinScore
        + (draws - forfeitDraws) * c.BoardDrawScore + (losses - forfeitLosses) * c.BoardLossScore
        + c.fbDrawSc() * forfeitDraws + c.fbLossSc() * forfeitLosses + adjourned * c.BoardAdjournedScore;
    int g = wins + draws + losses;
    if (!c.presenceForForfeitLoss)
        g -= forfeitLosses;
    // Adjourned games earn presence here whatever countAdjAsGame says, unlike in plays.
    return s + (adjourned + g) * c.BoardPresenceScore;
}
