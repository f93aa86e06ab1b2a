// The consistency checks of a group: the round checks over a range of rounds
// with their messages, the lists of unfinished games, and the searches for
// the last complete, scored and started round.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/defaulttexts.h"
#include "foundation/infoform.h"
#include "foundation/settings.h"
#include "records/game.h"
#include "records/options_event.h"
#include "records/resultcodes.h"

#include <algorithm>
#include <cstdint>
#include <functional>

namespace {

// The round check that lets the user go on after the errors are shown.
constexpr int CHECK_MAY_CONTINUE = 21;

// Without the ranking check the set is empty, so the caller's round tests run with no optional
// check.
RoundCheck rankingChecks(bool checkRanking)
{
    return checkRanking ? RoundCheck { 1, 2 } : RoundCheck {};
}

// Missing settings count as the check being off.
bool settingsCheckRanking()
{
    return theSettings && theSettings->checkRanking;
}

} // namespace

// Goes on after a failing round, so that the window shows the messages of the whole range at once.
// Returns true if no round failed, or if the user accepts the errors where that is allowed.
bool CompGroup::compok(int fird, int lard, RoundCheck checks)
{
    bool result = true;
    std::vector<std::string> lines;
    for (int rd = std::max(fird, 0); rd <= std::min(lard, nrrounds() - 1); ++rd)
        if (!rounds[size_t(rd)]->roundok(checks, -1, &lines))
            result = false;
    // A round can fail without leaving a message, so the result is returned here rather than true.
    if (lines.empty())
        return result;
    // The size is taken before this line is appended, so three messages give a total of 3.
    lines.push_back(formatText(txt(TXT_CHK_TOTAL_ERRORS), int(lines.size())));
    InfoForm->setContents(txt(TXT_CHK_ERRORS_FOUND), lines);
    const bool mayContinue = checks.has(CHECK_MAY_CONTINUE);
    const Answer answer = InfoForm->display(mayContinue);
    // Without CHECK_MAY_CONTINUE any message means false, whatever the answer was.
    return mayContinue && answer == Answer::Ok;
}

namespace {

// One line per game of rounds 0..lastRound that `listed` picks, then the
// total, in the information window.
void listGames(const CompGroup& g, int lastRound, const std::function<bool(const Game&)>& listed, TextId total,
    TextId caption, TInfoForm& info)
{
    std::vector<std::string> lines;
    int count = 0;
    // A number without a player yields an empty name, so the game is still listed.
    auto name = [&](int pl) { return g.player(pl) ? g.player(pl)->displayName() : std::string(); };
    for (int rd = 0; rd <= std::min(lastRound, g.nrrounds() - 1); ++rd)
        for (const auto& game : g.rounds[size_t(rd)]->games)
            if (listed(*game)) {
                // Rounds are counted from 0 internally and shown from 1.
                lines.push_back(formatText(txt(TXT_LIST_ROUND_GAME), rd + 1, name(game->whitenr), name(game->blacknr)));
                ++count;
            }
    lines.push_back(formatText(txt(total), count));
    info.setContents(txt(caption), lines);
    info.display(false);
}

} // namespace

// The result is true even if nothing was found; the window then shows only a total of 0.
bool CompGroup::listAdjourned(int rd, TInfoForm& info)
{
    listGames(
        *this, rd, [](const Game& g) { return g.reslt == RES_ADJOURNED; }, TXT_TOTAL_ADJOURNED, TXT_ADJOURNED_GAMES,
        info);
    return true;
}

bool CompGroup::listNotCompleted(int rd, TInfoForm& info)
{
    listGames(
        *this, rd, [](const Game& g) { return g.reslt == RES_NONE; }, TXT_TOTAL_NOT_COMPLETED, TXT_NOT_COMPLETED_GAMES,
        info);
    return true;
}

bool CompGroup::listUnrated(TInfoForm& info)
{
    listGames(
        *this, nrrounds() - 1, [](const Game& g) { return !g.ratedGame; }, TXT_TOTAL_UNRATED, TXT_UNRATED_GAMES, info);
    return true;
}

bool CompGroup::listNotSubmitted(TInfoForm& info)
{
    listGames(
        *this, nrrounds() - 1, [](const Game& g) { return !g.submitGame; }, TXT_TOTAL_NOT_SUBMITTED, TXT_NOT_SUBMITTED,
        info);
    return true;
}

int CompGroup::lastCompleteRound() const
{
    return lastCompleteRoundLim(nrrounds());
}

// Searches the last count rounds, newest first. With 9 rounds and a count of 3 it tries 8, 7 and
// 6.
int CompGroup::lastCompleteRoundLim(int count) const
{
    const RoundCheck checks = rankingChecks(settingsCheckRanking());
    // A count outside 0..nrrounds searches all rounds or none.
    const int lowest = int(std::clamp<int64_t>(int64_t(nrrounds()) - count, 0, nrrounds()));
    for (int rd = nrrounds() - 1; rd >= lowest; --rd)
        if (rounds[size_t(rd)]->roundcomplete(checks, -1))
            return rd;
    // The round just below those searched: 5 in a search of 8 to 6, and -1 if all rounds were
    // tried.
    return lowest - 1;
}

int CompGroup::lastRoundWithRes(bool checkRanking, bool acceptEmpty) const
{
    RoundCheck checks = rankingChecks(checkRanking);
    if (acceptEmpty)
        checks.add(11);
    for (int rd = nrrounds() - 1; rd >= 0; --rd)
        if (rounds[size_t(rd)]->roundHasResults(checks))
            return rd;
    return -1;
}

// Takes the highest round with free games, even if earlier rounds have none; -1 means there is
// none.
int CompGroup::lastStartedRound() const
{
    for (int rd = nrrounds() - 1; rd >= 0; --rd)
        if (rounds[size_t(rd)]->hasFreeGames())
            return rd;
    return -1;
}

bool CompGroup::isEmpty() const
{
    // A group without rounds is empty too.
    return std::none_of(rounds.begin(), rounds.end(), [](const auto& r) { return r->hasAbsences() || r->hasGames(); });
}

bool CompGroup::isComplete(int rd, int expl, bool checkRanking) const
{
    const RoundCheck checks = rankingChecks(checkRanking);
    // Stops at the first incomplete round. A negative rd, or a group without rounds, leaves
    // nothing to test and gives true.
    for (int r = 0; r <= std::min(rd, nrrounds() - 1); ++r)
        if (!rounds[size_t(r)]->roundcomplete(checks, expl))
            return false;
    return true;
}

bool CompGroup::canAddPlayer() const
{
    // Refuses only when all three conditions hold: FIDE mode, a round robin, and at least one
    // round with games or absences.
    return !(comp().fideMode && comp().pairingsyst == SYSTEM_ROBIN && !isEmpty());
}
