#pragma once

// The keys of a player in a ranking of the dumps, in their order, each with
// the standings column (Player::rankingColumn) it takes its text from.

namespace xmldump {

// The standings column of the players' identifiers (RC_ID), which only the
// JSON and PHP dumps write.
constexpr int RC_ID = 84;

struct RankingKey
{
    enum Kind
    {
        Number, // a number as the column formats it (JSON/PHP: bare when it reads as one)
        Text, // a string
        Listed, // the gender: its number with list values, else the text
    };
    const char* key;
    int column;
    Kind kind;
};

// clang-format off
inline constexpr RankingKey kRankingKeys[] = {
    { "Pos", 0, RankingKey::Number },
    { "ID", 85, RankingKey::Number },
    { "Name", 1, RankingKey::Text },
    { "SortName", 93, RankingKey::Text },
    { "PlayerID", RC_ID, RankingKey::Text },
    { "Games", 44, RankingKey::Number },
    { "Wins", 49, RankingKey::Number },
    { "Draws", 50, RankingKey::Number },
    { "Losses", 51, RankingKey::Number },
    { "Perc", 17, RankingKey::Number },
    { "OvdPerc", 18, RankingKey::Number },
    { "Poule", 79, RankingKey::Text },
    { "Score", 2, RankingKey::Number },
    { "AbsScore", 13, RankingKey::Number },
    { "GameScore", 14, RankingKey::Number },
    { "MinorScore", 3, RankingKey::Text },
    { "Progressive", 36, RankingKey::Number },
    { "Value", 42, RankingKey::Number },
    { "Balance", 47, RankingKey::Number },
    { "RecBal", 48, RankingKey::Number },
    { "Float", 80, RankingKey::Number },
    { "Bhlz", 32, RankingKey::Number },
    { "SBrgr", 33, RankingKey::Number },
    { "MedianBhlz", 35, RankingKey::Number },
    { "ModifiedMedian", 37, RankingKey::Number },
    { "Rating", 65, RankingKey::Number },
    { "RatedGames", 72, RankingKey::Number },
    { "Rtg_W", 76, RankingKey::Number },
    { "Rtg_We", 77, RankingKey::Number },
    { "Rtg_W_We", 78, RankingKey::Number },
    { "TPR", 66, RankingKey::Number },
    { "IRtg", 68, RankingKey::Number },
    { "AltRating", 69, RankingKey::Number },
    { "KFact", 73, RankingKey::Number },
    { "PlainScore", 9, RankingKey::Number },
    { "BareScore", 10, RankingKey::Number },
    { "ValueScore", 12, RankingKey::Number },
    { "VariantScore", 11, RankingKey::Number },
    { "PrvVal", 43, RankingKey::Number },
    { "RtgDif", 74, RankingKey::Number },
    { "AvgOppRtg", 70, RankingKey::Number },
    { "Category", 87, RankingKey::Text },
    { "NAbsNM", 54, RankingKey::Number },
    { "NAbsMsg", 55, RankingKey::Number },
    { "NAbsCl", 56, RankingKey::Number },
    { "NAbsClOD", 57, RankingKey::Number },
    { "NBye", 58, RankingKey::Number },
    { "NExtern", 59, RankingKey::Number },
    { "NWhite", 45, RankingKey::Number },
    { "NBlack", 46, RankingKey::Number },
    { "SWhite", 15, RankingKey::Number },
    { "SBlack", 16, RankingKey::Number },
    { "PWhite", 21, RankingKey::Number },
    { "PBlack", 22, RankingKey::Number },
    { "NAdjourned", 53, RankingKey::Number },
    { "NOther", 60, RankingKey::Number },
    { "NFor", 4, RankingKey::Number },
    { "NAgainst", 5, RankingKey::Number },
    { "DirEncScore", 27, RankingKey::Number },
    { "DirEncBal", 28, RankingKey::Number },
    { "DirEncFor", 29, RankingKey::Number },
    { "DirEncAgainst", 30, RankingKey::Number },
    { "DirEncFRC", 31, RankingKey::Number },
    { "Team", 88, RankingKey::Text },
    { "Gender", 91, RankingKey::Listed },
    { "Title", 92, RankingKey::Text },
};
// clang-format on

static_assert(sizeof(kRankingKeys) / sizeof(kRankingKeys[0]) == 66, "65 ranking columns and the identifier");

} // namespace xmldump
