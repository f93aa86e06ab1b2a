// The texts a player gives for the columns of the player list and the player
// card that are his own; the others every participant has (rated_columns.cpp).

#include "foundation/defaulttexts.h"
#include "foundation/enumtables.h"
#include "foundation/tools.h"
#include "records/columntext.h"
#include "records/competitionview.h"
#include "records/player.h"

using columntext::entry;
using columntext::num;

std::string Player::playerColumn(int col, int ofs) const
{
    const CompetitionView& c = comp();
    switch (col) {
    case 5:
        return c.teamName(team);
    case 6:
        return catList.shortCats(c.categoryOwner());
    case 10:
        return city;
    case 11:
        return emailAddress;
    case 12:
        return phoneNumber;
    case 13:
        return num(ofs + pairingnr);
    case 18:
        return formatText("%5.1f", kfactor());
    case 19:
        return theTools.flstr(corr, c.scoreDigits, c.scoreDecimals);
    case 20:
        return entry(TXT_AVAIL, defaultstatus);
    default:
        return Rated::playerColumn(col, ofs);
    }
}

std::string Player::playerLayoutColumn(int col, int ofs) const
{
    const CompetitionView& c = comp();
    switch (col) {
    case 2:
        return num(ofs + pairingnr);
    case 5:
        return catList.shortCats(c.categoryOwner());
    case 6:
        return c.teamCode(team);
    case 7:
        return num(ofs + rank);
    case 8:
        return theTools.flstr(score, c.scoreDigits, c.scoreDecimals);
    case 9:
        return theTools.flstr(score + accel, c.scoreDigits, c.scoreDecimals);
    case 10:
        return theTools.flstr(minorfor, c.minorDigits, c.minorDecimals);
    case 11:
        return theTools.flstr(minoragainst, c.minorDigits, c.minorDecimals);
    case 12:
        return num(ofs + valuerank);
    case 16:
        return num(colbalance);
    case 17:
        return num(recbalance);
    default:
        return Rated::playerLayoutColumn(col, ofs);
    }
}
