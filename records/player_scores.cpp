// What a player derives from the counts and totals that a standings run has
// accumulated: games counted, plain scores, percentages, Keizer value scores,
// Buchholz cuts and the value of each ranking criterion. Every division is
// guarded: a player without games, appearances or colours, a degenerate value
// scale and an empty reference range give their documented stand-ins, never a
// division by zero, whatever a hand-edited file holds.

#include "foundation/countrylist.h"
#include "foundation/rankcriteria.h"
#include "foundation/tools.h"
#include "records/absence.h"
#include "records/competitionview.h"
#include "records/groupbase.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// Win and loss scores that differ give byes, club absences and adjourned
// games a share of a game; equal ones leave them out.
bool hasScoreSpan(const CompScores& cs)
{
    // The answer also guards the division by the win-loss difference in plainScore. plays() asks
    // the same question, so that the points and the games of a percentage cover the same kinds of
    // entries.
    return theTools.cmp(cs.winscore, cs.lossscore, -5, false) != 0;
}

// The entry of a per-period count, 0 for a period outside it.
int periodCount(const std::vector<int16_t>& counts, int period)
{
    // The lower bound has to be tested before the cast: a period of -1 turned into size_t would be
    // a huge index.
    return period >= 0 && period < int(counts.size()) ? counts[size_t(period)] : 0;
}

} // namespace

// ------------------------------------------------------------------ counts

double Rated::perc(const CompScores& cs) const
{
    // Points and games must be taken with the same cs, as it decides whether byes and the like
    // take part in both. The product is a double, so the division keeps its fraction: 2.5 points
    // from 4 games give 62.5.
    const int p = plays(cs);
    return p > 0 ? plainScore(cs) * 100 / p : comp().zeroGamesPerc;
}

// The number of games that percentages divide by. Byes, club absences and adjourned games join
// under the same switches as in plainScore; a kind added to one of the two methods must be added
// to the other, or the percentages shift.
int Player::plays(const CompScores& cs) const
{
    int n = wins + draws + losses;
    if (hasScoreSpan(cs)) {
        const CompetitionView& c = comp();
        if (c.countByeAsGame)
            n += byes;
        if (c.countAClubAsGame)
            n += abscl;
        if (c.countAdjAsGame)
            n += adjourned;
    }
    return n;
}

// The score in units of one win. A counted bye, club absence or adjourned game is worth its place
// between a loss and a win: with win 3, loss 1 and bye 2 each bye adds (2 - 1) / 2 = 0.5. One paid
// like a loss adds nothing here but still counts as a game in plays().
double Player::plainScore(const CompScores& cs) const
{
    // The divisor is a double so that an odd number of draws keeps its half: three draws give 1.5,
    // not 1.
    double p = wins + draws / 2.0;
    if (!hasScoreSpan(cs))
        return p;
    const CompetitionView& c = comp();
    const double l = cs.lossscore;
    const double span = cs.winscore - l;
    if (c.countByeAsGame)
        p += (cs.byescore - l) * byes / span;
    if (c.countAClubAsGame)
        p += (cs.aclubscore - l) * abscl / span;
    if (c.countAdjAsGame)
        p += (cs.adjournedscore - l) * adjourned / span;
    return p;
}

int Player::effectiveNrAbs(const Plround& rd) const
{
    // With counting per period the round's period picks the entry, and a period without an entry
    // counts as no absences; otherwise the total over all periods is used.
    return comp().absPerPeriod ? periodCount(nrabsp, rd.period) : nrabs;
}

int Player::effectiveNrBhlzAbs(const Plround& rd) const
{
    return comp().absPerPeriod ? periodCount(bhlznrabsp, rd.period) : bhlznrabs;
}

// Unlike plays(), this sum follows no option and takes in absences of all the counted kinds, so a
// player who was only absent has appearances but may have no games. External games (externs) are
// not part of it.
int Player::appearances() const
{
    return wins + draws + losses + adjourned + others + absnm + absmsg + abscl + absclod + byes;
}

// ---------------------------------------------------- scores and percentages

double Player::whitePlainScore() const
{
    return whiteWins + whiteDraws / 2.0;
}

double Player::blackPlainScore() const
{
    return blackWins + blackDraws / 2.0;
}

double Player::whiteScorePerc() const
{
    // The divisor is made of the three result counters that the points come from, not of
    // whiteGames. Two wins, a draw and a loss give 2.5 * 100 / 4 = 62.5.
    const int n = whiteWins + whiteDraws + whiteLosses;
    return n > 0 ? whitePlainScore() * 100 / n : comp().zeroGamesPerc;
}

double Player::blackScorePerc() const
{
    const int n = blackWins + blackDraws + blackLosses;
    return n > 0 ? blackPlainScore() * 100 / n : comp().zeroGamesPerc;
}

// A share from 0 to 1, not a percentage, in spite of its name: 3 whites in 5 games give 0.6.
// Without colours both this and blackPerc() answer 0.5, an even balance, so the two add up to 1 in
// either case.
double Player::whitePerc() const
{
    const int n = whiteGames + blackGames;
    // The cast is needed because both counts are whole numbers; without it 3 / 5 would be 0.
    return n > 0 ? double(whiteGames) / n : 0.5;
}

double Player::blackPerc() const
{
    const int n = whiteGames + blackGames;
    return n > 0 ? double(blackGames) / n : 0.5;
}

// The corrections go into the points and the games before dividing, which draws results from few
// games towards the middle. With corrections of 0.5 point and 1 game, 2 out of 2 becomes 250 / 3,
// about 83.3, instead of 100.
double Player::ovdperc(const CompScores& cs) const
{
    const CompetitionView& c = comp();
    const double games = plays(cs) + c.ovdGameCorr;
    // The corrected number of games is tested, not plays(): a positive correction gives a player
    // without games a real quotient, and a negative one could bring the divisor to 0 or below.
    return games > 0 ? (plainScore(cs) + c.ovdScoreCorr) * 100 / games : c.zeroGamesPerc;
}

double Player::moyenne(const CompScores& cs) const
{
    const CompetitionView& c = comp();
    const int a = c.moyenneOwnFact;
    const int b = c.moyenneOppFact;
    if (a + b <= 0)
        return c.zeroGamesPerc;
    // With weights 2 and 1, an own percentage of 60 and opponents at 45, the sum is 165. Divided
    // by the weights it is 55; without the division it stays 165 and is no longer on a scale of
    // 100.
    double m = perc(cs) * a + b * oppPerc;
    if (c.moyenneDivision)
        m /= a + b;
    return m;
}

double Player::percFormulaPerc(const CompScores& cs) const
{
    return comp().useOvdPerc ? ovdperc(cs) : perc(cs);
}

double Player::bhlzperc() const
{
    const int n = appearances();
    // An average over all appearances, byes and absences included, so rounds not played pull it
    // down unless they added to bhlzbase.
    return n > 0 ? bhlzbase / n * 100 : comp().zeroGamesPerc;
}

// ------------------------------------------------------ Keizer and values

namespace {

// What a Keizer value (valueCalculation) or variant score (kzrvariant) is
// taken from; the two options number these differently.
enum class KeizerBase
{
    // The order of these names carries no meaning: an option becomes a base through its position
    // in the two tables below.
    Score,
    OvdPerc,
    ActRating,
    Tpr,
    RatingTprMean,
    RatingToTpr,
    ValueScore,
    StartRating,
    AltRating,
    Moyenne,
    RatingToScore,
    ReverseRank
};

using enum KeizerBase;
// The position in the table is the option's number, so entries must not be moved or inserted
// between others: that would give existing settings another meaning.
constexpr KeizerBase valueBases[] = { Score, OvdPerc, ActRating, Tpr, RatingTprMean, RatingToTpr, ValueScore,
    StartRating, AltRating, Moyenne, RatingToScore, ReverseRank };
// The numbers part ways from 2 on: 2 is Tpr here but ActRating above, and 7 is Moyenne here but
// StartRating above. Start and alternative rating cannot be chosen as a variant score.
constexpr KeizerBase variantBases[]
    = { Score, OvdPerc, Tpr, ActRating, RatingTprMean, RatingToTpr, ValueScore, Moyenne, RatingToScore, ReverseRank };

// The option's value as a base; any other value means the score.
template <std::size_t N> KeizerBase baseOf(const KeizerBase (&bases)[N], int value)
{
    // N comes from the table passed in, so each option is checked against its own length: 10 is
    // RatingToScore for the value calculation but falls back to Score for the variant.
    return value >= 0 && std::size_t(value) < N ? bases[value] : Score;
}

double keizerBase(const Player& p, KeizerBase base)
{
    const CompetitionView& c = p.comp();
    switch (base) {
    case OvdPerc:
        return p.ovdperc(c.rankingScores);
    case ActRating:
        return p.actrating;
    case Tpr:
        return p.tpr;
    case RatingTprMean:
        return (p.actrating + p.tpr) / 2;
    case RatingToTpr:
        return p.rtg2tpr();
    case ValueScore:
        // The stored field is read rather than kzrValueScr(), which with valueCalculation 6 would
        // lead straight back here without end.
        return p.valscore;
    case StartRating:
        return p.startRating();
    case AltRating:
        return p.altrating;
    case Moyenne:
        return p.moyenne(c.rankingScores);
    case RatingToScore:
        return p.rtg2scr();
    case ReverseRank:
        // Turns the rank round so that a higher number is better, as with the other bases. Ranks
        // start at 0: among 20 players the first gets 20 and the last gets 1.
        return p.cgrp.nrplayers() - p.rank;
    case Score:
        break;
    }
    return p.score;
}

} // namespace

double Player::kzrValueScr() const
{
    return keizerBase(*this, baseOf(valueBases, comp().valueCalculation));
}

double Player::kzrVariantScr() const
{
    return keizerBase(*this, baseOf(variantBases, comp().kzrvariant));
}

// Spreads the value score over whole steps between the bottom and top value. With values 10 to 50
// and references 1000 to 2000 there are n = 39 steps: 1500 gives 10 + 1 + trunc(19.5) = 30, 1000
// gives 11 and 1999 gives 49. The top value itself is kept for scores from the upper reference on,
// the bottom value for those below the lower one.
double Player::kzrGroupValue() const
{
    const CompetitionView& c = comp();
    const double s = kzrValueScr();
    const double tv = c.topvalue;
    const double bv = c.bottomvalue;
    const double tr = c.topRefValue;
    const double br = c.bottomRefValue;
    const double n = std::nearbyint(tv - bv) - 1;
    // An empty reference range must be caught here, since tr - br is the divisor of the last line.
    if (tr <= br || tv <= bv || s >= tr)
        return tv;
    // n is 0 when top and bottom value are 1 apart: there is no value in between, so scores inside
    // the range get the bottom value.
    if (s < br || n <= 0)
        return bv;
    return bv + 1 + std::trunc((s - br) * n / (tr - br));
}

namespace {

// The last two digits of the option choose the starting point, and the callers read the hundreds
// digit as the kind of count. Option 103 thus starts from actrating and counts tprgames in
// rtg2tpr().
double towardsBase(const Player& p, int opt)
{
    switch (opt % 100) {
    case 0:
        return p.startRating();
    case 1:
        return p.initrating;
    case 2:
        return p.altrating;
    case 3:
        return p.actrating;
    case 4:
        return p.tpr;
    case 5:
        return p.score;
    default:
        return 0;
    }
}

// (k * target + (B - k) * base) / B while k < B; target from B games on (and
// for an empty border, B <= 0).
double towards(double target, double base, int k, int border)
{
    // Testing the border first also keeps it from dividing by 0. For a target of 2100, a base of
    // 1800, 3 games and a border of 9 the result is (3 * 2100 + 6 * 1800) / 9 = 1900.
    if (border <= 0 || k >= border)
        return target;
    return (k * target + (border - k) * base) / border;
}

} // namespace

double Player::rtg2tpr() const
{
    const CompetitionView& c = comp();
    const int countKind = (c.kzrVarOpt / 100) % 10;
    // A count kind other than 0 or 1 leaves k at 0, so the result stays at the base for as long as
    // the border is positive.
    const int k = countKind == 0 ? cgrp.rankingrounds : countKind == 1 ? tprgames : 0;
    return towards(tpr, towardsBase(*this, c.kzrVarOpt), k, c.rtg2tprborder);
}

double Player::rtg2scr() const
{
    const CompetitionView& c = comp();
    const int countKind = (c.kzrVarOpt / 100) % 10;
    // Shares option and border with rtg2tpr(), but counts the games of plays() where that one
    // counts tprgames.
    const int k = countKind == 0 ? cgrp.rankingrounds : countKind == 1 ? plays(c.rankingScores) : 0;
    return towards(score, towardsBase(*this, c.kzrVarOpt), k, c.rtg2tprborder);
}

// ---------------------------------------------------------------- Buchholz

double Player::initBhlzBase() const
{
    const CompetitionView& c = comp();
    // The other Buchholz methods start from 0, without McMahon points or correction.
    if (c.bhlzmethod != 1)
        return 0;
    return mcMahonCorr() + (c.correctionCalc == 1 ? actualCorr() : 0);
}

// corrfact says what corr is measured in: plain points, multiples of the current value or
// multiples of the previous one. A corr of 2 with factor 1 and a value of 30 gives 60. An unknown
// factor drops the correction.
double Player::actualCorr() const
{
    switch (corrfact) {
    case 0:
        return corr;
    case 1:
        return corr * value;
    case 2:
        return corr * prvval;
    default:
        return 0;
    }
}

double Player::mcMahonCorr() const
{
    return cgrp.getMcMahon(*this);
}

// Called once per opponent score. The first one sets both ends; without that branch the starting 0
// would pass for a real worst score. Scores of 3, 5 and 1 leave the pair at 3/3, 3/5 and 1/5.
void Player::adjustMedian(double bscore)
{
    if (medianWorst > medianBest) {
        medianWorst = bscore;
        medianBest = bscore;
    } else {
        medianWorst = std::min(medianWorst, bscore);
        medianBest = std::max(medianBest, bscore);
    }
}

// While no opponent score is recorded (worst > best, the starting pair 0 and
// -1) there is nothing to cut: subtracting the marker -1 would raise the
// value of a player without opponents to 1.
double Player::medianBhlz() const
{
    if (medianWorst > medianBest)
        return std::max(0.0, bhlz);
    // With a single opponent worst and best are the same score, which is then subtracted twice: 4
    // - 4 - 4 would be negative without the lower limit of 0.
    return std::max(0.0, bhlz - medianWorst - medianBest);
}

// Which end is cut depends on wins against losses, not on the score. With opponents on 2, 4 and 5
// and a bhlz of 11, more wins give 9, as many wins as losses give 4, and fewer wins give 6.
double Player::modifiedMedian() const
{
    if (medianWorst > medianBest)
        return std::max(0.0, bhlz);
    double v = bhlz;
    if (wins > losses)
        v -= medianWorst;
    else if (wins == losses)
        v -= medianWorst + medianBest;
    else
        v -= medianBest;
    return std::max(0.0, v);
}

double Player::bhlzMinusWorst() const
{
    if (medianWorst > medianBest)
        return std::max(0.0, bhlz);
    return std::max(0.0, bhlz - medianWorst);
}

// ------------------------------------------------------------------ minors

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

// Each side is trimmed before joining, so that no padding ends up around the dash.
std::string Player::minorscore() const
{
    const CompetitionView& c = comp();
    return trimmed(theTools.flstr(minorfor, c.minorDigits, c.minorDecimals)) + "-"
        + trimmed(theTools.flstr(minoragainst, c.minorDigits, c.minorDecimals));
}

// Uses the widths for board minor points, which may differ from those in minorscore().
std::string Player::subminorscore() const
{
    const CompetitionView& c = comp();
    return trimmed(theTools.flstr(subminorfor, c.boardMinorDigits, c.boardMinorDecimals)) + "-"
        + trimmed(theTools.flstr(subminoragainst, c.boardMinorDigits, c.boardMinorDecimals));
}

// The direct encounter totals belong together and have to be cleared together before they are
// gathered for another group of players; sgbalance() follows from two of them.
void Player::resetSGScore()
{
    sgscore = 0;
    sgfor = 0;
    sgagainst = 0;
    sggames = 0;
    sgbal = 0;
}

// Sets a team's initrating to the average of its rated members. Members rated 0 count neither in
// the sum nor in the number: 1800, 0 and 1901 give 1850.5, which nearbyint takes to the even 1850
// in the default rounding mode. A team without rated members keeps the rating it had.
void Player::calcStartRating()
{
    if (!comp().isIndividualsTournament())
        return;
    double total = 0;
    int n = 0;
    for (const auto& m : individuals)
        if (m->initrating != 0) {
            total += m->initrating;
            ++n;
        }
    if (n > 0)
        initrating = static_cast<int>(std::nearbyint(total / n));
}

// ------------------------------------------------------------- the filter

namespace {

// The player's one absence in the round whose reason is not a pairing bye;
// nullptr when he has none, or more than one.
const Absence* singleNonByeAbsence(const Plround& r, int playernr)
{
    // The search runs on after a hit, since the number of hits decides the answer.
    const Absence* found = nullptr;
    int n = 0;
    for (const auto& a : r.absences)
        if (a->playernr == playernr && a->reason != ABS_PAIRING_BYE) {
            found = a.get();
            ++n;
        }
    return n == 1 ? found : nullptr;
}

} // namespace

// Filters are applied one after the other, and the first that fails excludes the player. A
// negative category, team or country and a null layout switch their filter off.
bool Player::useInCalc(const GamesQualifier* layout, int rd, int category, int team, int ctry, int opt) const
{
    const CompetitionView& c = comp();
    if (category >= 0 && !catList.isIncludedByCat(c.categoryOwner(), category))
        return false;
    // The parameter hides the member of the same name, hence this->.
    if (team >= 0 && this->team != team)
        return false;
    if (ctry >= 0 && theCountryList->searchItemByCode(countrycode) != ctry)
        return false;
    if (layout) {
        // rd starts at 0, so rd + 1 is the number of rounds so far. With a cap, rd = 8 and
        // bestshow = 6, the layout judges the player's games against 6 rounds instead of 9.
        int r = rd + 1;
        if (layout->capsRoundsAtBestShow())
            r = std::min(r, cgrp.bestshow);
        if (!layout->qualifies(plays(c.rankingScores), r))
            return false;
    }
    if (isNoMem(rd) && !c.reportNomemAbs)
        return false;
    if (opt == 1 && rd >= 0 && !c.repAbsInColCh) {
        const Plround* r = cgrp.round(rd);
        // Hides the player for exactly one absence other than a pairing bye; a player with two of
        // them in the round stays in.
        if (r && singleNonByeAbsence(*r, index))
            return false;
    }
    return true;
}

// -------------------------------------------------------- criterion values

double Player::getCritValue(rankcrit::RankingCriterion crit) const
{
    const CompetitionView& c = comp();
    // Values are returned unscaled and unrounded, and no sign is turned for criteria where less is
    // better, such as MinorAgainst or Rank: the direction has to come from whoever compares. A
    // criterion without a case gives 0 for each player and so separates nobody.
    switch (crit) {
    case rankcrit::Score:
        return score;
    case rankcrit::MinorBalance:
        return minorbalance();
    case rankcrit::MinorFor:
        return minorfor;
    case rankcrit::MinorAgainst:
        return minoragainst;
    case rankcrit::Points:
        return plainScore(c.rankingScores);
    case rankcrit::BareScore:
        return barescore;
    case rankcrit::VariantScore:
        return kzrVariantScr();
    case rankcrit::ValueScore:
        return kzrValueScr();
    case rankcrit::MinorWhite:
        return minorwhite;
    case rankcrit::MinorBlack:
        return minorblack;
    case rankcrit::Percentage:
        return perc(c.rankingScores);
    case rankcrit::OvrandoPercentage:
        return ovdperc(c.rankingScores);
    case rankcrit::Moyenne:
        return moyenne(c.rankingScores);
    case rankcrit::Buchholz:
        return bhlz;
    case rankcrit::SonnebornBerger:
        return sb;
    case rankcrit::MedianBuchholz:
        return medianBhlz();
    case rankcrit::ModifiedMedian:
        return modifiedMedian();
    case rankcrit::BuchholzMinusWorst:
        return bhlzMinusWorst();
    case rankcrit::BuchholzSum:
        return bhlzSum;
    case rankcrit::ProgressiveScore:
        return progressiveScore;
    case rankcrit::Koya:
        return koyascore;
    case rankcrit::ActualRating:
        return actrating;
    case rankcrit::StartRating:
    case rankcrit::DubovRating:
        return startRating();
    case rankcrit::InitialRating:
        return initrating;
    case rankcrit::AlternativeRating:
        return altrating;
    case rankcrit::Tpr:
        return tpr;
    case rankcrit::AvgOpponRating:
        return avgopprtg();
    case rankcrit::RatingIncrease:
        return rtgdif();
    case rankcrit::WMinusWe:
        return wwe();
    case rankcrit::TprMinusRating:
        return tprrtgdif();
    case rankcrit::Wins:
        return wins;
    case rankcrit::Draws:
        return draws;
    case rankcrit::Losses:
        return losses;
    case rankcrit::WMinusL:
        return wins - losses;
    case rankcrit::Games:
        return plays(c.rankingScores);
    case rankcrit::WhiteGames:
        return whiteGames;
    case rankcrit::BlackGames:
        return blackGames;
    case rankcrit::ExtGames:
        return externs;
    case rankcrit::ExtPoints:
        return extpoints;
    case rankcrit::Pool:
        return pool;
    case rankcrit::Rank:
        return rank;
    case rankcrit::PlayerNumber:
        return index;
    case rankcrit::PairingNumber:
        return pairingnr;
    case rankcrit::Category:
        return catList.firstCat(c.categoryOwner());
    case rankcrit::Title:
        return c.titleValue(title);
    case rankcrit::RatingTowardsTpr:
        return rtg2tpr();
    case rankcrit::AvgRatingTpr:
        return (actrating + tpr) / 2;
    case rankcrit::RatingTowardsScore:
        return rtg2scr();
    case rankcrit::KFactor:
        return c.getKFact(*this);
    case rankcrit::InitRatedGames:
        return initRatedGames;
    default:
        return 0;
    }
}

double Player::getPrimaryValue(int order) const
{
    // An order without a first criterion falls back to the player number, which gives the player's
    // index.
    return getCritValue(comp().firstCriterion(order).value_or(rankcrit::PlayerNumber));
}
