#pragma once

// The column types of the player list (plc, 0 to 20) and of the player card
// (plt, 0 to 17): what the two layouts hold, what Rated::playerColumn and
// Rated::playerLayoutColumn give a text for, and the indices of the tables
// TXT_PLC ... REPWIDTH_PLC and TXT_PLT ... REPWIDTH_PLT (columntables.h).
// The numbers are stored in competition files (through MAP_PLC and MAP_PLT)
// and language files and never change; each name is its column's display
// name, and the table of columns (columntables_tables.cpp) checks that its
// rows come in this order.
//
// Plain enumerations in namespaces, as the standings columns are: the types
// travel as ints through the layouts and the tables, and read as plc::Name.
namespace plc {

enum PlayerListColumn : int
{
    Number = 0,
    Name = 1,
    Id = 2,
    Gender = 3,
    Title = 4,
    Team = 5,
    Category = 6,
    DateOfBirth = 7,
    Country = 8,
    Federation = 9,
    City = 10,
    Email = 11,
    PhoneNumber = 12,
    PairingNumber = 13,
    StartRating = 14,
    RatedGames = 15,
    InitRating = 16,
    AltRating = 17,
    KFactor = 18,
    Correction = 19,
    Status = 20,
};

} // namespace plc

namespace plt {

enum PlayerCardColumn : int
{
    Name = 0,
    Number = 1,
    PairingNumber = 2,
    PlayerId = 3,
    Title = 4,
    Categories = 5,
    Team = 6, // the team's code; a team member's own initials
    Ranking = 7,
    Score = 8,
    AcceleratedScore = 9, // "Accell. score"
    MinorFor = 10,
    MinorAgainst = 11,
    ValueRank = 12,
    StartRating = 13,
    ActualRating = 14,
    Tpr = 15,
    Balance = 16,
    Recent = 17,
};

} // namespace plt
