#pragma once

// The criteria that compare two players of a group: the ranking criteria
// 0 to 61 of rank orders (RankingCriterion, display names TXT_CRIT in
// columntables.h), and the internal ids 100 to 128 that only the sort
// methods (records/groupsort.h) and the player-list sorts use. What each
// compares is one row of the criterion table (competition/critrule.h), which
// checks that its rows carry these ids in this order.
//
// The ranking criteria are stored in competition files (through MAP_CRIT)
// and never change; each is named after its display name. The internal ones
// are named after the value they compare.
//
// A scoped enumeration whose names the namespace also holds, so they read as
// rankcrit::Buchholz: rank orders, the criterion table and the comparisons
// carry a RankingCriterion, and neither a bare number nor another family's
// name passes for one. A stored code becomes a criterion where the file is
// read; the sort methods' parameter, which carries a criterion for some
// methods only, turns into one where such a method reads it.
namespace rankcrit {

enum class RankingCriterion : int
{
    None = 0, // the empty criterion: compares nothing
    Score = 1,
    MinorBalance = 2,
    MinorFor = 3,
    MinorAgainst = 4,
    SubminorBalance = 5,
    SubminorFor = 6,
    SubminorAgainst = 7,
    Points = 8,
    BareScore = 9,
    VariantScore = 10,
    ValueScore = 11,
    MinorWhite = 12,
    MinorBlack = 13,
    Percentage = 14,
    OvrandoPercentage = 15,
    Moyenne = 16,
    AltScore = 17,
    DirectEncounter = 18, // the mutual results, 18 to 22
    DirectEncMinorBalance = 19,
    DirectEncMinorFor = 20,
    DirectEncMinorAgainst = 21,
    DirectEncounterPlus = 22,
    Buchholz = 23,
    SonnebornBerger = 24,
    MedianBuchholz = 25,
    ModifiedMedian = 26,
    BuchholzMinusWorst = 27,
    SbTeam = 28,
    BuchholzSum = 29,
    ProgressiveScore = 30,
    ProgressiveCut = 31,
    Koya = 32,
    PreviousScore = 33,
    ActualRating = 34,
    StartRating = 35,
    InitialRating = 36,
    AlternativeRating = 37,
    Tpr = 38,
    AvgOpponRating = 39,
    RatingIncrease = 40,
    WMinusWe = 41,
    TprMinusRating = 42,
    Wins = 43,
    Draws = 44,
    Losses = 45,
    WMinusL = 46,
    Games = 47,
    WhiteGames = 48,
    BlackGames = 49,
    ColorBalance = 50,
    ExtGames = 51,
    ExtPoints = 52,
    Pool = 53,
    Floats = 54,
    Rank = 55,
    Random = 56,
    PlayerNumber = 57,
    Name = 58,
    PairingNumber = 59,
    Category = 60,
    Title = 61,

    // internal ids
    DownfloatAble = 100,
    UpfloatAble = 101,
    RecentDownFloat = 102, // floated down in the last round of the pairing session
    RecentUpFloat = 103,
    DueColorLowFirst = 104, // the due colour in the pairing session, lower first
    DueColorHighFirst = 105,
    AlwaysEqual = 106,
    IsUpFloat = 107,
    IsDownFloat = 108,
    DubovRating = 109,
    RatingTowardsTpr = 110,
    AvgRatingTpr = 111, // the average of rating and TPR
    RatingTowardsScore = 112,
    BuchholzTimesScore = 113,
    MedianBuchholzTimesScore = 114,
    KFactor = 115,
    TeamName = 120,
    Gender = 121,
    DateOfBirth = 122,
    Country = 123,
    City = 124,
    PlayerId = 125,
    Federation = 126,
    InitRatedGames = 127,
    DefaultStatus = 128,
};
using enum RankingCriterion;

} // namespace rankcrit

// The ranking criteria of rank orders: 0 to 61.
inline constexpr int CRITERION_COUNT = int(rankcrit::Title) + 1;

// The mutual-result (direct encounter) criteria, which the standings sort
// computes within each tie group.
inline constexpr bool isMutualResultCriterion(rankcrit::RankingCriterion crit)
{
    return crit >= rankcrit::DirectEncounter && crit <= rankcrit::DirectEncounterPlus;
}
