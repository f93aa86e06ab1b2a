// The texts a player gives for the columns of a standings table.

#include "foundation/columntables.h"
#include "foundation/defaulttexts.h"
#include "foundation/enumtables.h"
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
    const CompetitionView& c;

    std::string score(double v) const
    {
        return theTools.flstr(v, c.scoreDigits, c.scoreDecimals);
    }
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

std::string Player::rankingColumn(int col, int ofs) const
{
    const CompetitionView& c = comp();
    const Formats f { c };
    const CompScores& rs = c.rankingScores;
    const double pm = c.pointMultiplier;
    const double sbm = pm * c.SBMultiplier;
    std::string t;
    switch (col) {
    case 0:
    case 23:
        t = num(ofs + rank);
        break;
    case 1:
        t = displayName();
        break;
    case 2:
        t = f.score(score);
        break;
    case 3:
        t = minorscore();
        break;
    case 4:
        t = f.minor(minorfor);
        break;
    case 5:
        t = f.minor(minoragainst);
        break;
    case 6:
        t = subminorscore();
        break;
    case 7:
        t = f.minor(subminorfor);
        break;
    case 8:
        t = f.minor(subminoragainst);
        break;
    case 9:
        t = f.bhlz(plainScore(rs) * pm);
        break;
    case 10:
        t = f.score(barescore);
        break;
    case 11:
        t = f.score(kzrVariantScr());
        break;
    case 12:
        t = f.score(kzrValueScr());
        break;
    case 13:
        t = f.score(absencescore);
        break;
    case 14:
        t = f.score(gamescore);
        break;
    case 15:
        t = f.score(whiteBareScore);
        break;
    case 16:
        t = f.score(blackBareScore);
        break;
    case 17:
        t = zeroBlank(c, plays(rs), f.perc(perc(rs)));
        break;
    case 18:
        t = f.perc(ovdperc(rs));
        break;
    case 19:
        t = f.perc(oppPerc);
        break;
    case 20:
        t = f.perc(moyenne(rs) * c.moyenneMult);
        break;
    case 21:
        t = zeroBlank(c, whiteGames, f.perc(whiteScorePerc()));
        break;
    case 22:
        t = zeroBlank(c, blackGames, f.perc(blackScorePerc()));
        break;
    case 24:
        t = num(ofs + prevrank);
        break;
    case 25:
        t = f.score(score + accel);
        break;
    case 26:
        t = f.minor(altscore);
        break;
    case 27:
        t = f.score(sgscore);
        break;
    case 28:
        t = f.minor(sgbalance());
        break;
    case 29:
        t = f.minor(sgfor);
        break;
    case 30:
        t = f.minor(sgagainst);
        break;
    case 31:
        t = formatText("%6.1f", sgbal);
        break;
    case 32:
        t = f.bhlz(bhlz * pm);
        break;
    case 33:
        t = f.sbrgr(sb * sbm);
        break;
    case 34:
        t = f.bhlz(bhlzbase * pm);
        break;
    case 35:
        t = f.bhlz(medianBhlz() * pm);
        break;
    case 36:
        t = f.score(progressiveScore);
        break;
    case 37:
        t = f.bhlz(modifiedMedian() * pm);
        break;
    case 38:
        t = f.bhlz(bhlzMinusWorst() * pm);
        break;
    case 39:
        t = f.score(koyascore);
        break;
    case 40:
        t = f.sbrgr(sbteam * sbm);
        break;
    case 41:
        t = f.bhlz(bhlzSum);
        break;
    case 42:
        t = f.value(value);
        break;
    case 43:
        t = f.value(prvval);
        break;
    case 44:
        t = num(plays(rs));
        break;
    case 45:
        t = num(whiteGames);
        break;
    case 46:
        t = num(blackGames);
        break;
    case 47:
        t = num(colbalance);
        break;
    case 48:
        t = num(recbalance);
        break;
    case 49:
        t = num(wins);
        break;
    case 50:
        t = num(draws);
        break;
    case 51:
        t = num(losses);
        break;
    case 52:
        t = num(wins - losses);
        break;
    case 53:
        t = num(adjourned);
        break;
    case 54:
        t = num(absnm);
        break;
    case 55:
        t = num(absmsg);
        break;
    case 56:
        t = num(abscl);
        break;
    case 57:
        t = num(absclod);
        break;
    case 58:
        t = num(byes);
        break;
    case 59:
        t = num(externs);
        break;
    case 60:
        t = num(others);
        break;
    case 61:
        t = formatText("%.1f", extpoints);
        break;
    case 62:
        return totalResultStr(0, "~");
    case 63:
        return totalResultStr(1, "~");
    case 64:
        return totalCritStr(cgrp.appliedRankingOrder, ofs, "~");
    case 65:
        t = num(displayActRating());
        break;
    case 66:
        t = zeroBlank(c, tprgames, num(displayTPR()));
        break;
    case 67:
        t = num(startRating());
        break;
    case 68:
        t = num(initrating);
        break;
    case 69:
        t = num(altrating);
        break;
    case 70:
        t = zeroBlank(c, ratinggames, num(theTools.TPRRound(avgopprtg())));
        break;
    case 71:
        t = zeroBlank(c, tprgames, num(theTools.TPRRound(avgoppTPR())));
        break;
    case 72:
        t = num(initRatedGames + ratinggames);
        break;
    case 73:
        t = formatText("%5.1f", kfactor());
        break;
    case 74:
        t = num(rtgdif());
        break;
    case 75:
        t = num(tprrtgdif());
        break;
    case 76:
        t = f.score(ratingPoints);
        break;
    case 77:
        t = formatText("%6.2f", aggexp());
        break;
    case 78:
        t = formatText("%6.2f", wwe());
        break;
    case 79:
        t = theTools.inttopool(pool);
        break;
    case 80:
        t = num(floats());
        break;
    case 81:
        t = num(randnr);
        break;
    case 82:
        t = formatText("%.1f", actualCorr());
        break;
    case 84:
        t = playerId;
        break;
    case 85:
        t = num(ofs + index);
        break;
    case 86:
        t = num(ofs + pairingnr);
        break;
    case 87:
        t = catList.shortCats(c.categoryOwner());
        break;
    case 88:
        t = c.teamName(team);
        break;
    case 89:
        t = countryName();
        break;
    case 90:
        t = federation(-1);
        break;
    case 91:
        t = entry(TXT_GENDER, gender);
        break;
    case 92:
        t = c.titleName(title);
        break;
    case 93:
        t = sortName();
        break;
    default: // 83 "None" and anything beyond the columns
        break;
    }
    return trimmed(t);
}

std::string Player::totalResultStr(int mode, const std::string& sep) const
{
    std::string s;
    if (mode != 0 && mode != 1)
        return s;
    // The reports give every element its own cell, one per counted round:
    // the separator goes between rounds even where a round's text is empty,
    // or the cells of the later rounds would move up.
    bool first = true;
    for (int rd = cgrp.firstRankingRound; rd <= cgrp.lastRankingRound; ++rd) {
        const Plround* r = cgrp.round(rd);
        if (!r || !r->useInCalc(cgrp.rankingPeriod))
            continue;
        if (!first)
            s += sep;
        first = false;
        s += mode == 0 ? r->playerResultStr(*this) : r->playerGameFileStr(*this, false);
    }
    return s;
}

std::string Player::totalCritStr(int order, int ofs, const std::string& sep) const
{
    const CompetitionView& c = comp();
    std::string s;
    if (order < 0 || order >= c.nrRankOrders())
        return s;
    const std::vector<int> columns = c.rankOrderColumns(order);
    const int n = c.fullCritList ? int(columns.size()) : cgrp.distinctiveCritInRank(index, order);
    // One element per criterion that has a column, separated even where a
    // text is empty, so that each lands in its criterion's cell.
    bool first = true;
    for (int i = 0; i < int(columns.size()); ++i) {
        const int column = columns[size_t(i)];
        if (column < 0)
            continue;
        if (!first)
            s += sep;
        first = false;
        if (i <= n)
            s += rankingColumn(column, ofs);
    }
    return s;
}
