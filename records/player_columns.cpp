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

// Columns handled here take precedence over Rated's version, which is asked only through the
// default branch. A column added to this switch therefore hides the base text for players.
std::string Player::playerColumn(plc::PlayerListColumn col, int ofs) const
{
    const CompetitionView& c = comp();
    switch (col) {
    case plc::Team:
        return c.teamName(team);
    case plc::Category:
        return catList.shortCats(c.categoryOwner());
    case plc::City:
        return city;
    case plc::Email:
        return emailAddress;
    case plc::PhoneNumber:
        return phoneNumber;
    case plc::PairingNumber:
        // pairingnr counts from 0, so with ofs 1 the first player shows 1.
        return num(ofs + pairingnr);
    case plc::KFactor:
        // The width of 5 pads short numbers on the left: 20 becomes " 20.0".
        return formatText("%5.1f", kfactor());
    case plc::Correction:
        return theTools.flstr(corr, c.scoreDigits, c.scoreDecimals);
    case plc::Status:
        return entry(TXT_AVAIL, defaultstatus);
    default:
        return Rated::playerColumn(col, ofs);
    }
}

std::string Player::playerLayoutColumn(plt::PlayerCardColumn col, int ofs) const
{
    const CompetitionView& c = comp();
    switch (col) {
    case plt::PairingNumber:
        return num(ofs + pairingnr);
    case plt::Categories:
        return catList.shortCats(c.categoryOwner());
    case plt::Team:
        return c.teamCode(team);
    case plt::Ranking:
        // rank, like the scores, valuerank and the colour balances below, is a working value, so
        // the text reflects the latest ranking run.
        return num(ofs + rank);
    case plt::Score:
        return theTools.flstr(score, c.scoreDigits, c.scoreDecimals);
    case plt::AcceleratedScore:
        // The acceleration is added for the text only; score stays as it is. A score of 2.5 with
        // accel 1 shows 3.5.
        return theTools.flstr(score + accel, c.scoreDigits, c.scoreDecimals);
    case plt::MinorFor:
        return theTools.flstr(minorfor, c.minorDigits, c.minorDecimals);
    case plt::MinorAgainst:
        return theTools.flstr(minoragainst, c.minorDigits, c.minorDecimals);
    case plt::ValueRank:
        return num(ofs + valuerank);
    case plt::Balance:
        // A signed difference and not a position, so ofs is left out: -1 shows as -1.
        return num(colbalance);
    case plt::Recent:
        return num(recbalance);
    default:
        return Rated::playerLayoutColumn(col, ofs);
    }
}
