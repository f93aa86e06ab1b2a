#include "foundation/filelimits.h"

#include "foundation/defaulttexts.h"

#include <algorithm>

int64_t roundEntryBound(int players, int64_t perPlayer)
{
    const int64_t n = players >= 1 ? players : fileLimit(FileLimit::PlayersPerGroup);
    // As many again as the players' appearances: the entries of a damaged
    // file that name no player, or a player too often, are read and then
    // dropped by the repairs.
    return 2 * n * std::clamp<int64_t>(perPlayer, 1, fileLimit(FileLimit::EntriesPerRound));
}

std::string limitText(FileLimit kind, int group, int round, int64_t most)
{
    const int64_t limit = most >= 1 ? most : fileLimit(kind);
    switch (kind) {
    case FileLimit::Groups:
        return formatText(txt(TXT_TOO_MANY_GROUPS), limit);
    case FileLimit::PlayersPerGroup:
        return formatText(txt(TXT_TOO_MANY_PLAYERS), group, limit);
    case FileLimit::RoundsPerGroup:
        return formatText(txt(TXT_TOO_MANY_ROUNDS), group, limit);
    case FileLimit::EntriesPerRound:
        return formatText(txt(TXT_TOO_MANY_ROUND_ENTRIES), group, round, limit);
    case FileLimit::BoardsPerMatch:
        return formatText(txt(TXT_TOO_MANY_BOARDS), group, limit);
    case FileLimit::MembersPerTeam:
        return formatText(txt(TXT_TOO_MANY_MEMBERS), group, limit);
    }
    return {};
}

std::string limitRefusal(FileLimit kind, int64_t total, int group, int round)
{
    return total > fileLimit(kind) ? limitText(kind, group, round) : std::string();
}

std::string limitReadText(const std::string& fname, FileLimit kind, int group, int round, int64_t most)
{
    return formatText(txt(TXT_CANNOT_READ_FILE), fname, limitText(kind, group, round, most));
}
