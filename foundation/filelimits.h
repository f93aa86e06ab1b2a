#pragma once

#include <array>
#include <cstdint>
#include <string>

// The most a competition file holds of each kind of record. One table for
// every way in: the reader refuses a file beyond it before it makes the
// records, and the imports, the script and the window commands refuse to go
// beyond it before anything changes, with the same text (limitText), so
// that nothing is ever saved that the next load would refuse.
enum class FileLimit
{
    Groups, // groups of a competition
    PlayersPerGroup, // players (or teams) of a group
    RoundsPerGroup, // rounds of a group
    EntriesPerRound, // games and absences of a round: see roundEntryBound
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

// The most games and absences a round of a group of `players` players may
// hold when the design allows each player `perPlayer` appearances in it
// (one in most systems; the games of the Amsterdam sub-rounds; the table's
// EntriesPerRound under manual pairing): twice players times perPlayer, the
// second half for damaged entries that the repairs after reading drop.
// perPlayer is taken between 1 and the table's bound; `players` below 1
// counts as the most a group holds (a file may list the rounds before the
// players).
int64_t roundEntryBound(int players, int64_t perPlayer);

// The most bytes a compressed competition file may unpack to: a group at
// its player limit with every player's record and round entries at their
// largest, which is far more than any real file holds.
inline constexpr int64_t kMostUnpackedBytes = int64_t(fileLimit(FileLimit::PlayersPerGroup)) * (200 << 10);

// The refusal for going past the limit `kind`, from the text catalogue:
// group and round numbered from 1 where the text names them, and the limit
// (for EntriesPerRound the bound of that round, given as `most`; every other
// kind takes the table's value when most is below 1).
std::string limitText(FileLimit kind, int group = 0, int round = 0, int64_t most = 0);
// The refusal when a door would bring the count of `kind` to `total`
// (group and round as for limitText); empty while total is within the limit.
std::string limitRefusal(FileLimit kind, int64_t total, int group = 0, int round = 0);
// The reader's refusal of file `fname`: "Could not read file" and limitText.
std::string limitReadText(const std::string& fname, FileLimit kind, int group = 0, int round = 0, int64_t most = 0);
