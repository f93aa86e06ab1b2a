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

// Index and ofs add up to the printed number, so index 4 with ofs 1 shows 5. The ratings go
// through num as they stand; a start rating of 0 gets no special treatment here.
std::string Rated::playerColumn(plc::PlayerListColumn col, int ofs) const
{
    const CompetitionView& c = comp();
    switch (col) {
    case plc::Number:
        return num(ofs + index);
    case plc::Name:
        return displayName();
    case plc::Id:
        return playerId;
    case plc::Gender:
        return entry(TXT_GENDER, gender);
    case plc::Title:
        return c.titleName(title);
    case plc::DateOfBirth:
        return birthdayInFormat(c.CompDateFormat(), false);
    case plc::Country:
        return countryName();
    case plc::Federation:
        return federation(-1);
    case plc::StartRating:
        return num(startRating());
    case plc::RatedGames:
        return num(initRatedGames);
    case plc::InitRating:
        return num(initrating);
    case plc::AltRating:
        return num(altrating);
    // A column without a case gives an empty text, not an error, so a newly added column stays
    // blank at this level until it gets a case.
    default:
        return {};
    }
}

// The card has its own column enumeration, plt, so a change to a list column above does not carry
// over to the card.
std::string Rated::playerLayoutColumn(plt::PlayerCardColumn col, int ofs) const
{
    const CompetitionView& c = comp();
    switch (col) {
    case plt::Name:
        return displayName();
    case plt::Number:
        return num(ofs + index);
    case plt::PlayerId:
        return playerId;
    case plt::Title:
        return c.titleName(title);
    case plt::StartRating:
        return num(startRating());
    case plt::ActualRating:
        return num(displayActRating());
    case plt::Tpr:
        // Without TPR games the performance is only a fallback value (see zeroGamesTPR), which is
        // why the game count goes along with the text.
        return zeroBlank(c, tprgames, num(displayTPR()));
    default:
        return {};
    }
}

std::string Individual::playerLayoutColumn(plt::PlayerCardColumn col, int ofs) const
{
    // The qualified call is needed: without Rated:: this method would call itself without end.
    return col == plt::Team ? pl.initials : Rated::playerLayoutColumn(col, ofs);
}
