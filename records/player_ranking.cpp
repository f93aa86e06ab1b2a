// The texts a player gives for the columns of a standings table.

#include "foundation/columntables.h"
#include "foundation/defaulttexts.h"
#include "foundation/enumtables.h"
#include "foundation/rankcolumns.h"
#include "foundation/textbasics.h"
#include "foundation/tools.h"
#include "records/columntext.h"
#include "records/competitionview.h"
#include "records/groupbase.h"
#include "records/player.h"
#include "records/plround.h"

using columntext::entry;
using columntext::num;
using columntext::zeroBlank;

namespace {

// The number formats of the standings, by the competition's widths.
struct Formats
{
    // Held by reference: a Formats lives for one rankingColumn call and must not outlive the
    // competition whose widths it reads.
    const CompetitionView& c;

    std::string score(double v) const
    {
        return theTools.flstr(v, c.scoreDigits, c.scoreDecimals);
    }
    // Besides the minor points, this width serves the sub-minor for and against columns, altscore
    // and the direct encounter totals.
    std::string minor(double v) const
    {
        return theTools.flstr(v, c.minorDigits, c.minorDecimals);
    }
    std::string perc(double v) const
    {
        return theTools.flstr(v, c.percDigits, c.percDecimals);
    }
    std::string bhlz(double v) const
    {
        return theTools.flstr(v, c.bhlzDigits, c.bhlzDecimals);
    }
    std::string sbrgr(double v) const
    {
        return theTools.flstr(v, c.sbrgrDigits, c.sbrgrDecimals);
    }
    std::string value(double v) const
    {
        return theTools.flstr(v, c.valueDigits, c.valueDecimals);
    }
};

} // namespace

// Each case fills t and leaves the switch for the trimming at the end; the three list columns
// return early instead. ofs is added to the stored numbers, which start at 0: with ofs 1 the
// player of index 0 is shown as 1. Counters and totals are read as the last standings run left
// them, so that run has to come first.
std::string Player::rankingColumn(rcol::RankColumn col, int ofs) const
{
    const CompetitionView& c = comp();
    const Formats f { c };
    const CompScores& rs = c.rankingScores;
    // The multipliers touch the texts alone. The fields keep their unscaled values, and
    // getCritValue hands those unscaled values to the ranking, so a change here alters what is
    // printed but not the order of the players.
    const double pm = c.pointMultiplier;
    // Sonneborn-Berger texts take both factors: with pointMultiplier 2 and SBMultiplier 2 an sb of
    // 3.5 is shown as 14.
    const double sbm = pm * c.SBMultiplier;
    std::string t;
    switch (col) {
    case rcol::Position:
    case rcol::AbsolutePosition:
        t = num(ofs + rank);
        break;
    case rcol::Name:
        t = displayName();
        break;
    case rcol::Score:
        t = f.score(score);
        break;
    case rcol::MinorScore:
        t = minorscore();
        break;
    case rcol::MinorFor:
        t = f.minor(minorfor);
        break;
    case rcol::MinorAgainst:
        t = f.minor(minoragainst);
        break;
    case rcol::SubminorScore:
        t = subminorscore();
        break;
    case rcol::SubminorFor:
        t = f.minor(subminorfor);
        break;
    case rcol::SubminorAgainst:
        t = f.minor(subminoragainst);
        break;
    case rcol::Points:
        // The plain score counts a win as 1 and a draw as a half, whatever the competition pays
        // for them. Three wins and a draw give 3.5, shown as 7 when the multiplier is 2.
        t = f.bhlz(plainScore(rs) * pm);
        break;
    case rcol::BareScore:
        t = f.score(barescore);
        break;
    case rcol::VariantScore:
        t = f.score(kzrVariantScr());
        break;
    case rcol::ValueScore:
        t = f.score(kzrValueScr());
        break;
    case rcol::AbsenceScore:
        t = f.score(absencescore);
        break;
    case rcol::GameScore:
        t = f.score(gamescore);
        break;
    case rcol::WhiteScore:
        t = f.score(whiteBareScore);
        break;
    case rcol::BlackScore:
        t = f.score(blackBareScore);
        break;
    case rcol::Percentage:
        // zeroBlank is handed the number of games next to the text, because the percentage cannot
        // tell the cases apart: a player who lost all his games also stands at 0, but with a count
        // above 0.
        t = zeroBlank(c, plays(rs), f.perc(perc(rs)));
        break;
    case rcol::OvrandoPerc:
        t = f.perc(ovdperc(rs));
        break;
    case rcol::OppPercentage:
        t = f.perc(oppPerc);
        break;
    case rcol::Moyenne:
        // moyenneMult belongs to the display; the ranking criterion of the same name uses
        // moyenne() without it.
        t = f.perc(moyenne(rs) * c.moyenneMult);
        break;
    case rcol::WhitePercentage:
        // The count handed over is whiteGames, while whiteScorePerc() divides by the wins, draws
        // and losses with white, which are counters of their own.
        t = zeroBlank(c, whiteGames, f.perc(whiteScorePerc()));
        break;
    case rcol::BlackPercentage:
        t = zeroBlank(c, blackGames, f.perc(blackScorePerc()));
        break;
    case rcol::PreviousPosition:
        t = num(ofs + prevrank);
        break;
    case rcol::AcceleratedScore:
        // The acceleration is added for this text and leaves score itself unchanged.
        t = f.score(score + accel);
        break;
    case rcol::AltScore:
        t = f.minor(altscore);
        break;
    case rcol::DirEnc:
        t = f.score(sgscore);
        break;
    case rcol::DirEncBalance:
        t = f.minor(sgbalance());
        break;
    case rcol::DirEncFor:
        t = f.minor(sgfor);
        break;
    case rcol::DirEncAgainst:
        t = f.minor(sgagainst);
        break;
    case rcol::DirEncPlus:
        // The width in the format pads short numbers with blanks (2.5 becomes three blanks and
        // 2.5), which the trimming at the end of the method is there to remove.
        t = formatText("%6.1f", sgbal);
        break;
    case rcol::Buchholz:
        t = f.bhlz(bhlz * pm);
        break;
    case rcol::SonnBerger:
        t = f.sbrgr(sb * sbm);
        break;
    case rcol::BuchholzContribution:
        t = f.bhlz(bhlzbase * pm);
        break;
    case rcol::MedianBuchholz:
        t = f.bhlz(medianBhlz() * pm);
        break;
    case rcol::ProgressiveScore:
        t = f.score(progressiveScore);
        break;
    case rcol::ModifiedMedian:
        t = f.bhlz(modifiedMedian() * pm);
        break;
    case rcol::BuchholzMinusWorst:
        t = f.bhlz(bhlzMinusWorst() * pm);
        break;
    case rcol::Koya:
        t = f.score(koyascore);
        break;
    case rcol::SbTeam:
        t = f.sbrgr(sbteam * sbm);
        break;
    case rcol::BuchholzSum:
        t = f.bhlz(bhlzSum);
        break;
    case rcol::Value:
        t = f.value(value);
        break;
    case rcol::PrevValue:
        t = f.value(prvval);
        break;
    case rcol::Games:
        t = num(plays(rs));
        break;
    case rcol::WhiteGames:
        t = num(whiteGames);
        break;
    case rcol::BlackGames:
        t = num(blackGames);
        break;
    case rcol::ColorBalance:
        t = num(colbalance);
        break;
    case rcol::CurrColStreak:
        t = num(recbalance);
        break;
    case rcol::Wins:
        t = num(wins);
        break;
    case rcol::Draws:
        t = num(draws);
        break;
    case rcol::Losses:
        t = num(losses);
        break;
    case rcol::WMinusL:
        t = num(wins - losses);
        break;
    case rcol::Adjourned:
        t = num(adjourned);
        break;
    case rcol::AbsNoMsg:
        t = num(absnm);
        break;
    case rcol::AbsWithMsg:
        t = num(absmsg);
        break;
    case rcol::AbsForClub:
        t = num(abscl);
        break;
    case rcol::AbsClubOtherDay:
        t = num(absclod);
        break;
    case rcol::PairingAllocBye:
        t = num(byes);
        break;
    case rcol::Ext:
        t = num(externs);
        break;
    case rcol::Other:
        t = num(others);
        break;
    case rcol::ExtPoints:
        t = formatText("%.1f", extpoints);
        break;
    case rcol::Results:
        // The lists are returned as they were built, past the trimming below, since their cells
        // may be empty or hold blanks of their own.
        return totalResultStr(0, "~");
    case rcol::GameList:
        return totalResultStr(1, "~");
    case rcol::Criteria:
        // totalCritStr calls back into this method for each criterion's column. The columns of a
        // ranking order must therefore not include Criteria itself, or the two methods would call
        // each other without end.
        return totalCritStr(cgrp.appliedRankingOrder, ofs, "~");
    case rcol::Rating:
        t = num(displayActRating());
        break;
    case rcol::Tpr:
        t = zeroBlank(c, tprgames, num(displayTPR()));
        break;
    case rcol::StartRating:
        t = num(startRating());
        break;
    case rcol::InitRating:
        t = num(initrating);
        break;
    case rcol::AltRating:
        t = num(altrating);
        break;
    case rcol::AverageOpponRating:
        // The average is rounded by TPRRound before it becomes a whole number, and ratinggames,
        // the count behind it, decides about blanking. The TPR average below uses tprgames in the
        // same way.
        t = zeroBlank(c, ratinggames, num(theTools.TPRRound(avgopprtg())));
        break;
    case rcol::AverageOpponTpr:
        t = zeroBlank(c, tprgames, num(theTools.TPRRound(avgoppTPR())));
        break;
    case rcol::RatedGames:
        // Games rated before the competition and those rated in it are added up: 30 and 7 are
        // shown as 37.
        t = num(initRatedGames + ratinggames);
        break;
    case rcol::KFactor:
        t = formatText("%5.1f", kfactor());
        break;
    case rcol::RatingIncrease:
        t = num(rtgdif());
        break;
    case rcol::TprMinusRating:
        t = num(tprrtgdif());
        break;
    case rcol::W:
        t = f.score(ratingPoints);
        break;
    case rcol::We:
        t = formatText("%6.2f", aggexp());
        break;
    case rcol::WMinusWe:
        t = formatText("%6.2f", wwe());
        break;
    case rcol::Pool:
        t = theTools.inttopool(pool);
        break;
    case rcol::Floats:
        t = num(floats());
        break;
    case rcol::Random:
        t = num(randnr);
        break;
    case rcol::Correction:
        t = formatText("%.1f", actualCorr());
        break;
    case rcol::Id:
        t = playerId;
        break;
    case rcol::PlayerNumber:
        t = num(ofs + index);
        break;
    case rcol::PairingNumber:
        t = num(ofs + pairingnr);
        break;
    case rcol::Category:
        t = catList.shortCats(c.categoryOwner());
        break;
    case rcol::Team:
        t = c.teamName(team);
        break;
    case rcol::Country:
        t = countryName();
        break;
    case rcol::Federation:
        t = federation(-1);
        break;
    case rcol::Gender:
        t = entry(TXT_GENDER, gender);
        break;
    case rcol::Title:
        t = c.titleName(title);
        break;
    case rcol::Sortname:
        t = sortName();
        break;
    default: // rcol::None and anything beyond the columns
        break;
    }
    // One place trims all single-value columns, so the cases above may use padded formats. A
    // column without a case arrives here with an empty t and gives an empty cell.
    return trimmed(t);
}

// Joins one text per counted round: results for mode 0, game texts for mode 1, and an empty string
// for other modes. Texts of "1", nothing and "0" come out as 1~~0 with the separator ~.
std::string Player::totalResultStr(int mode, const std::string& sep) const
{
    std::string s;
    if (mode != 0 && mode != 1)
        return s;
    // The reports give every element its own cell, one per counted round:
    // the separator goes between rounds even where a round's text is empty,
    // or the cells of the later rounds would move up.
    bool first = true;
    // Both ends belong to the range; a first round beyond the last one gives an empty string.
    for (int rd = cgrp.firstRankingRound; rd <= cgrp.lastRankingRound; ++rd) {
        const Plround* r = cgrp.round(rd);
        // A round that is absent, unconfirmed or of another period gets no cell at all. Cells
        // therefore follow the counted rounds, not the round numbers: if round 3 of 4 does not
        // count, round 4 fills the third cell.
        if (!r || !r->useInCalc(cgrp.rankingPeriod))
            continue;
        if (!first)
            s += sep;
        // Cleared by the first counted round even if its text is empty. Testing s for emptiness
        // instead would drop the separator after an empty first cell.
        first = false;
        s += mode == 0 ? r->playerResultStr(*this) : r->playerGameFileStr(*this, false);
    }
    return s;
}

// Builds the cells of one ranking order, each by way of rankingColumn. An order outside the
// competition's list gives an empty string.
std::string Player::totalCritStr(int order, int ofs, const std::string& sep) const
{
    const CompetitionView& c = comp();
    std::string s;
    if (order < 0 || order >= c.nrRankOrders())
        return s;
    const std::vector<std::optional<rcol::RankColumn>> columns = c.rankOrderColumns(order);
    // n is the position of the last criterion to be filled in, not a number of criteria, which is
    // why the loop tests i <= n. With four columns and n = 1 the result looks like 7~3~~. For the
    // full list n is the size itself, so the test holds for every i.
    const int n = c.fullCritList ? int(columns.size()) : cgrp.distinctiveCritInRank(index, order);
    // One element per criterion that has a column, separated even where a
    // text is empty, so that each lands in its criterion's cell.
    bool first = true;
    for (int i = 0; i < int(columns.size()); ++i) {
        const std::optional<rcol::RankColumn> column = columns[size_t(i)];
        // A criterion without a column gets no cell, yet it still takes up a position in i, so
        // that i and n keep counting in the same list.
        if (!column)
            continue;
        if (!first)
            s += sep;
        first = false;
        if (i <= n)
            s += rankingColumn(*column, ofs);
    }
    return s;
}
