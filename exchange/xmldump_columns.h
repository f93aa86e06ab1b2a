/*
 * Holds the compile-time table that drives the per-player part of a ranking. For each player, a
 * loop over the rows asks for the text of the row's column and writes it under the row's key, with
 * the kind deciding how. The JSON and PHP branch tells all three kinds apart, while the XML branch
 * singles out only Listed and passes over the rcol::Id row. A row added here therefore reaches the
 * loops of both branches without a change to either, and the size check at the end makes the build
 * fail until its count is adjusted.
 */
#pragma once

#include "foundation/rankcolumns.h"

// The keys of a player in a ranking of the dumps, in their order, each with
// the standings column (Player::rankingColumn) it takes its text from.

namespace xmldump {

// One row of the table. It is a plain aggregate, so the rows are filled by position (key, column,
// kind) and the whole table can be constexpr. Reordering the fields means reordering the values in
// each row.
struct RankingKey
{
    // The switch in XmlDump::dumpPlayerRankingJson has no default case, so a new kind needs a case
    // there, or its keys drop out of the JSON and PHP output without an error.
    enum Kind
    {
        Number, // a number as the column formats it (JSON/PHP: bare when it reads as one)
        Text, // a string
        Listed, // the gender: its number with list values, else the text
    };
    // Also used as the element name in the XML dump, so it has to be a valid XML name: no spaces
    // and no digit in front. The rows point at string literals, which live as long as the program,
    // so nothing owns or frees them.
    const char* key;
    // The XML branch tests this field, not the key, to find the row it leaves out. Renaming
    // "PlayerID" would not bring that row into the XML dump.
    rcol::RankColumn column;
    // Matters mostly to JSON and PHP. "MinorScore" is Text and goes out as a string even when it
    // looks like a number, while "Score" is a Number and may go out bare. In XML both become plain
    // element text.
    Kind kind;
};

// clang-format off
inline constexpr RankingKey kRankingKeys[] = {
    { "Pos", rcol::Position, RankingKey::Number },
    { "ID", rcol::PlayerNumber, RankingKey::Number },
    { "Name", rcol::Name, RankingKey::Text },
    { "SortName", rcol::Sortname, RankingKey::Text },
    { "PlayerID", rcol::Id, RankingKey::Text },
    { "Games", rcol::Games, RankingKey::Number },
    { "Wins", rcol::Wins, RankingKey::Number },
    { "Draws", rcol::Draws, RankingKey::Number },
    { "Losses", rcol::Losses, RankingKey::Number },
    { "Perc", rcol::Percentage, RankingKey::Number },
    { "OvdPerc", rcol::OvrandoPerc, RankingKey::Number },
    { "Poule", rcol::Pool, RankingKey::Text },
    { "Score", rcol::Score, RankingKey::Number },
    { "AbsScore", rcol::AbsenceScore, RankingKey::Number },
    { "GameScore", rcol::GameScore, RankingKey::Number },
    { "MinorScore", rcol::MinorScore, RankingKey::Text },
    { "Progressive", rcol::ProgressiveScore, RankingKey::Number },
    { "Value", rcol::Value, RankingKey::Number },
    { "Balance", rcol::ColorBalance, RankingKey::Number },
    { "RecBal", rcol::CurrColStreak, RankingKey::Number },
    { "Float", rcol::Floats, RankingKey::Number },
    { "Bhlz", rcol::Buchholz, RankingKey::Number },
    { "SBrgr", rcol::SonnBerger, RankingKey::Number },
    { "MedianBhlz", rcol::MedianBuchholz, RankingKey::Number },
    { "ModifiedMedian", rcol::ModifiedMedian, RankingKey::Number },
    { "Rating", rcol::Rating, RankingKey::Number },
    { "RatedGames", rcol::RatedGames, RankingKey::Number },
    { "Rtg_W", rcol::W, RankingKey::Number },
    { "Rtg_We", rcol::We, RankingKey::Number },
    { "Rtg_W_We", rcol::WMinusWe, RankingKey::Number },
    { "TPR", rcol::Tpr, RankingKey::Number },
    { "IRtg", rcol::InitRating, RankingKey::Number },
    { "AltRating", rcol::AltRating, RankingKey::Number },
    { "KFact", rcol::KFactor, RankingKey::Number },
    { "PlainScore", rcol::Points, RankingKey::Number },
    { "BareScore", rcol::BareScore, RankingKey::Number },
    { "ValueScore", rcol::ValueScore, RankingKey::Number },
    { "VariantScore", rcol::VariantScore, RankingKey::Number },
    { "PrvVal", rcol::PrevValue, RankingKey::Number },
    { "RtgDif", rcol::RatingIncrease, RankingKey::Number },
    { "AvgOppRtg", rcol::AverageOpponRating, RankingKey::Number },
    { "Category", rcol::Category, RankingKey::Text },
    { "NAbsNM", rcol::AbsNoMsg, RankingKey::Number },
    { "NAbsMsg", rcol::AbsWithMsg, RankingKey::Number },
    { "NAbsCl", rcol::AbsForClub, RankingKey::Number },
    { "NAbsClOD", rcol::AbsClubOtherDay, RankingKey::Number },
    { "NBye", rcol::PairingAllocBye, RankingKey::Number },
    { "NExtern", rcol::Ext, RankingKey::Number },
    { "NWhite", rcol::WhiteGames, RankingKey::Number },
    { "NBlack", rcol::BlackGames, RankingKey::Number },
    { "SWhite", rcol::WhiteScore, RankingKey::Number },
    { "SBlack", rcol::BlackScore, RankingKey::Number },
    { "PWhite", rcol::WhitePercentage, RankingKey::Number },
    { "PBlack", rcol::BlackPercentage, RankingKey::Number },
    { "NAdjourned", rcol::Adjourned, RankingKey::Number },
    { "NOther", rcol::Other, RankingKey::Number },
    { "NFor", rcol::MinorFor, RankingKey::Number },
    { "NAgainst", rcol::MinorAgainst, RankingKey::Number },
    { "DirEncScore", rcol::DirEnc, RankingKey::Number },
    { "DirEncBal", rcol::DirEncBalance, RankingKey::Number },
    { "DirEncFor", rcol::DirEncFor, RankingKey::Number },
    { "DirEncAgainst", rcol::DirEncAgainst, RankingKey::Number },
    { "DirEncFRC", rcol::DirEncPlus, RankingKey::Number },
    { "Team", rcol::Team, RankingKey::Text },
    { "Gender", rcol::Gender, RankingKey::Listed },
    { "Title", rcol::Title, RankingKey::Text },
};
// clang-format on

static_assert(sizeof(kRankingKeys) / sizeof(kRankingKeys[0]) == 66, "65 ranking columns and the identifier");

} // namespace xmldump
