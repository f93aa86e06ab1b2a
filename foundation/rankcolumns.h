#pragma once

// The column types of the standings (RankColumn 0 to 93): what a rank
// layout lists, what Player::rankingColumn gives a text for, and the index
// of the tables TXT_RCOL, ABBR_RCOL, CODE_RCOL, WIDTH_RCOL and REPWIDTH_RCOL
// (columntables.h). The numbers are stored in competition files (through
// MAP_RCOL) and language files and never change; each name is its column's
// display name, and the table of columns (columntables_tables.cpp) checks
// that its rows come in this order.
//
// A scoped enumeration whose names the namespace also holds, so they read as
// rcol::Score: layouts, rank orders' columns and the functions that take a
// column carry a RankColumn, and neither a bare number nor another family's
// name passes for one. A stored code becomes a RankColumn where the file is
// read; int(col) is the index of the tables and the code written.
namespace rcol {

enum class RankColumn : int
{
    Position = 0,
    Name = 1,
    Score = 2,
    MinorScore = 3,
    MinorFor = 4,
    MinorAgainst = 5, // "Minor ag"
    SubminorScore = 6,
    SubminorFor = 7,
    SubminorAgainst = 8,
    Points = 9,
    BareScore = 10,
    VariantScore = 11,
    ValueScore = 12,
    AbsenceScore = 13,
    GameScore = 14,
    WhiteScore = 15,
    BlackScore = 16,
    Percentage = 17,
    OvrandoPerc = 18,
    OppPercentage = 19,
    Moyenne = 20,
    WhitePercentage = 21,
    BlackPercentage = 22,
    AbsolutePosition = 23,
    PreviousPosition = 24,
    AcceleratedScore = 25,
    AltScore = 26,
    DirEnc = 27,
    DirEncBalance = 28,
    DirEncFor = 29,
    DirEncAgainst = 30,
    DirEncPlus = 31,
    Buchholz = 32,
    SonnBerger = 33,
    BuchholzContribution = 34,
    MedianBuchholz = 35,
    ProgressiveScore = 36,
    ModifiedMedian = 37,
    BuchholzMinusWorst = 38,
    Koya = 39,
    SbTeam = 40,
    BuchholzSum = 41,
    Value = 42,
    PrevValue = 43,
    Games = 44,
    WhiteGames = 45,
    BlackGames = 46,
    ColorBalance = 47,
    CurrColStreak = 48,
    Wins = 49,
    Draws = 50,
    Losses = 51,
    WMinusL = 52,
    Adjourned = 53,
    AbsNoMsg = 54,
    AbsWithMsg = 55,
    AbsForClub = 56,
    AbsClubOtherDay = 57,
    PairingAllocBye = 58,
    Ext = 59,
    Other = 60,
    ExtPoints = 61,
    Results = 62, // one value per counted round
    GameList = 63, // one value per counted round
    Criteria = 64, // one value per criterion of the rank order
    Rating = 65,
    Tpr = 66,
    StartRating = 67,
    InitRating = 68,
    AltRating = 69,
    AverageOpponRating = 70,
    AverageOpponTpr = 71,
    RatedGames = 72,
    KFactor = 73,
    RatingIncrease = 74,
    TprMinusRating = 75,
    W = 76,
    We = 77,
    WMinusWe = 78,
    Pool = 79,
    Floats = 80,
    Random = 81,
    Correction = 82,
    None = 83, // an empty column
    Id = 84,
    PlayerNumber = 85,
    PairingNumber = 86,
    Category = 87,
    Team = 88,
    Country = 89,
    Federation = 90,
    Gender = 91,
    Title = 92,
    Sortname = 93,
};
using enum RankColumn;

} // namespace rcol

inline constexpr int RANK_COLUMN_COUNT = int(rcol::Sortname) + 1;

// Column types whose cell holds several values: "Results", "Game list" (one
// per counted round) and "Criteria" (one per criterion of the rank order),
// joined by "~" in a player's column text.
inline constexpr bool isMultiDataRankColumn(rcol::RankColumn col)
{
    return col >= rcol::Results && col <= rcol::Criteria;
}
