// The texts every participant, player or team member, gives for the columns
// of the player list and the player card; a player adds his own columns
// (player_columns.cpp), a team member his team's initials.

#include "foundation/enumtables.h"
#include "records/columntext.h"
#include "records/competitionview.h"
#include "records/individual.h"
#include "records/player.h"

using columntext::entry;
using columntext::num;
using columntext::zeroBlank;

std::string Rated::playerColumn(int col, int ofs) const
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
    case 7:
        return birthdayInFormat(c.CompDateFormat(), false);
    case 8:
        return countryName();
    case 9:
        return federation(-1);
    case 14:
        return num(startRating());
    case 15:
        return num(initRatedGames);
    case 16:
        return num(initrating);
    case 17:
        return num(altrating);
    default:
        return {};
    }
}

std::string Rated::playerLayoutColumn(int col, int ofs) const
{
    const CompetitionView& c = comp();
    switch (col) {
    case 0:
        return displayName();
    case 1:
        return num(ofs + index);
    case 3:
        return playerId;
    case 4:
        return c.titleName(title);
    case 13:
        return num(startRating());
    case 14:
        return num(displayActRating());
    case 15:
        return zeroBlank(c, tprgames, num(displayTPR()));
    default:
        return {};
    }
}

std::string Individual::playerLayoutColumn(int col, int ofs) const
{
    return col == 6 ? pl.initials : Rated::playerLayoutColumn(col, ofs);
}
