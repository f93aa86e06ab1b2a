#pragma once

#include <array>
#include <cstdint>

// The most a competition file holds of each kind of record. One table for
// every way in: the reader refuses a file beyond it before it makes the
// records, and the imports, the script and the window commands refuse to go
// beyond it before anything changes, with the same text (limitText of
// foundation/filelimits.h), so that nothing is ever saved that the next load
// would refuse. The table alone is part of the file layer (fileio), whose
// unpacking takes its ceiling from it; the texts read the catalogue, above.
enum class FileLimit
{
    Groups, // groups of a competition
    PlayersPerGroup, // players (or teams) of a group
    RoundsPerGroup, // rounds of a group
    EntriesPerRound, // games and absences of a round: see roundEntryBound (filelimits.h)
    BoardsPerMatch, // boards of a team match or of a team's absence
    MembersPerTeam, // members of a team
};

struct FileLimitRow
{
    FileLimit kind;
    const char* name; // for logs and tests
    int most;
};

inline constexpr std::array<FileLimitRow, 6> kFileLimits = { {
    { FileLimit::Groups, "groups", 1000 },
    { FileLimit::PlayersPerGroup, "players per group", 5000 },
    { FileLimit::RoundsPerGroup, "rounds per group", 10000 },
    // The appearances one player may make in a round where the pairing
    // system itself sets no number (manual pairing); a round of any system
    // holds at most its players times the appearances it allows each.
    { FileLimit::EntriesPerRound, "appearances per player in a round", 64 },
    { FileLimit::BoardsPerMatch, "boards per match", 100 },
    { FileLimit::MembersPerTeam, "members per team", 500 },
} };

constexpr int fileLimit(FileLimit kind)
{
    for (const FileLimitRow& r : kFileLimits)
        if (r.kind == kind)
            return r.most;
    return 0;
}

static_assert(fileLimit(FileLimit::MembersPerTeam) == 500, "every kind has its row");

// The most bytes a compressed competition file may unpack to: a group at
// its player limit with every player's record and round entries at their
// largest, which is far more than any real file holds.
inline constexpr int64_t kMostUnpackedBytes = int64_t(fileLimit(FileLimit::PlayersPerGroup)) * (200 << 10);
