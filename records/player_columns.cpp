// The texts a player gives for the columns of the player list and the player
// card.

#include "foundation/defaulttexts.h"
#include "foundation/enumtables.h"
#include "foundation/tools.h"
#include "records/columntext.h"
#include "records/competitionview.h"
#include "records/player.h"

using columntext::entry;
using columntext::num;
using columntext::zeroBlank;

std::string Player::playerColumn(int col, int ofs) const
{
    const CompetitionView& c = comp();
    switch (col) {
    case 0:
        return num(ofs + index);
    case 1:
        return displayName();
    case 2:
        return playerId;
    case 3:
        return entry(TXT_GENDER, gender);
    case 4:
        return c.titleName(title);
    case 5:
        return c.teamName(team);
    case 6:
        return catList.shortCats(c.categoryOwner());
    case 7:
        return birthdayInFormat(c.CompDateFormat(), false);
    case 8:
        return countryName();
    case 9:
        return federation(-1);
    case 10:
        return city;
    case 11:
        return emailAddress;
    case 12:
        return phoneNumber;
    case 13:
        return num(ofs + pairingnr);
    case 14:
        return num(startRating());
    case 15:
        return num(initRatedGames);
    case 16:
        return num(initrating);
    case 17:
        return num(altrating);
    case 18:
        return formatText("%5.1f", kfactor());
    case 19:
        return theTools.flstr(corr, c.scoreDigits, c.scoreDecimals);
    case 20:
        return entry(TXT_AVAIL, defaultstatus);
    default:
        return {};
    }
}

std::string Player::playerLayoutColumn(int col, int ofs) const
{
    const CompetitionView& c = comp();
    switch (col) {
    case 0:
        return displayName();
    case 1:
        return num(ofs + index);
    case 2:
        return num(ofs + pairingnr);
    case 3:
        return playerId;
    case 4:
        return c.titleName(title);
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
    case 13:
        return num(startRating());
    case 14:
        return num(displayActRating());
    case 15:
        return zeroBlank(c, tprgames, num(displayTPR()));
    case 16:
        return num(colbalance);
    case 17:
        return num(recbalance);
    default:
        return {};
    }
}
