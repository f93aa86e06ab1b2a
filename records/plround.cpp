/*
 * Answers questions about one round of a group: whether it counts, how often a player may appear
 * in it, whether its entries pass the checks, and how many pools and games an Amsterdam round
 * needs. Most answers are worked out afresh from the lists of games and absences, together with
 * options reached through the group. The check in roundok takes its limits from
 * gamesPerPlayerPerRound, and roundcomplete adds its own demands to it. The pool division is
 * different: determineNrOfPools stores its result in the group, replacing the previous one, and
 * MRGames reads it from there.
 */
#include "records/plround.h"

#include "foundation/datetime.h"
#include "foundation/defaulttexts.h"
#include "foundation/filelimits.h"
#include "foundation/textbasics.h"
#include "foundation/tools.h"
#include "records/absence.h"
#include "records/competitionview.h"
#include "records/game.h"
#include "records/groupbase.h"
#include "records/options_event.h"
#include "records/pairingview.h"
#include "records/resultcodes.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace {

// Serves as the maximum when check 2 is not asked for, so that one comparison covers both cases.
constexpr int NO_LIMIT = 16777215;

bool isPairingBye(int reason)
{
    return reason == ABS_PAIRING_BYE || reason == ABS_MANUAL_BYE;
}

bool hasNoResult(int reslt)
{
    // A resumed game still waits for its result; an adjourned one does not fall under this test
    // and has check 4 of its own.
    return reslt == RES_NONE || reslt == RES_RESUMED;
}

// The number of games of a pool of n players that meets once.
double poolGames(int n)
{
    // Converting n first keeps the product out of int, which 100000 players would already
    // overflow. Pools of 0 or 1 give no games.
    return double(n) * (n - 1) / 2;
}

// A count that the values of a damaged file could push beyond the int range,
// held at the range's edge.
int saturated(double v)
{
    // The limits are applied while the value is still a double, because converting one beyond the
    // int range is undefined behaviour.
    return int(std::clamp(v, double(INT_MIN), double(INT_MAX)));
}

} // namespace

RoundCheck::RoundCheck(std::initializer_list<int> checks)
{
    for (int c : checks)
        add(c);
}

bool RoundCheck::has(int check) const
{
    // Checks are numbered 0 to 31, one bit each. The range test comes first since a shift by 32 or
    // more is undefined; numbers outside read as not set, and add and remove ignore them.
    return check >= 0 && check < 32 && (bits & (uint32_t(1) << check)) != 0;
}

void RoundCheck::add(int check)
{
    if (check >= 0 && check < 32)
        bits |= uint32_t(1) << check;
}

void RoundCheck::remove(int check)
{
    if (check >= 0 && check < 32)
        bits &= ~(uint32_t(1) << check);
}

Plround::Plround(GroupBase& grp, int idx)
    : index(idx)
    , date(dateToday())
    , confirmed(grp.comp().allRoundsConfirmed)
    , roundLayout(grp.comp().mainRanking())
    , cgrp(&grp)
{
    // comp() goes through cgrp, so it may be called here in the body, once cgrp is set; the
    // initialisers above use grp instead.
    if (comp().roundNaming)
        name = defaultName();
}

// Defaulted here, where Game and Absence are complete types, as destroying the elements of the two
// lists requires.
Plround::~Plround() = default;

CompetitionView& Plround::comp() const
{
    return cgrp->comp();
}

// ---------------------------------------------------------------- life cycle

void Plround::reset()
{
    // The games first: the absences their forfeits stood for go too.
    while (!games.empty())
        remgame(nrgames() - 1);
    // The count is asked for again on each pass, as removing the games may already have taken
    // absences along.
    while (!absences.empty())
        remabsence(nrabsences() - 1);
    // Comes after the clearing, which would otherwise take the default absences away again.
    addDefaultAbsences();
    comp().markChanged();
}

std::string Plround::defaultName() const
{
    return formatText(txt(TXT_DFLT_ROUND), index + 1);
}

std::string Plround::roundName() const
{
    std::string s = trimmed(name);
    // A name of blanks alone counts as no name.
    return s.empty() ? defaultName() : s;
}

std::string Plround::displayName() const
{
    return comp().dateAsRoundName ? dateString() : roundName();
}

std::string Plround::dateString() const
{
    return theTools.DateToString(date, comp().CompDateFormat());
}

bool Plround::useInCalc(int prd) const
{
    // A negative prd stands for any period. The competition's setting overrides a round that is
    // not confirmed itself.
    return (confirmed || comp().allRoundsConfirmed) && (prd < 0 || prd == period);
}

bool Plround::isInFuture() const
{
    // The floor drops the time of day, so a round later today is not in the future.
    return dateToday() < std::floor(date);
}

bool Plround::hasAbsences() const
{
    return !absences.empty();
}

bool Plround::hasGames() const
{
    return !games.empty();
}

bool Plround::hasFreeGames() const
{
    for (const auto& g : games)
        if (g->gametype == 1)
            return true;
    return false;
}

bool Plround::hasGameResults() const
{
    for (const auto& g : games) {
        if (g->isFinished())
            return true;
        // A match with a single finished board counts as having results, even while the match
        // itself is open.
        for (const auto& b : g->boards)
            if (b->isFinished())
                return true;
    }
    return false;
}

bool Plround::canChangePairing(int mode) const
{
    return cgrp->canChangePairing(index, mode);
}

int Plround::gamesPerPlayerPerRound() const
{
    if (comp().pairingsyst != SYSTEM_AMSTERDAM)
        return 1;
    // A pool of even size plays size - 1 rounds; an odd pool has one bye per
    // player as well, so every player appears size times.
    const int perMeeting = preferredPoolSize % 2 == 0 ? preferredPoolSize - 1 : preferredPoolSize;
    // A pool of 4 meeting twice gives 3 * 2 = 6, a pool of 5 gives 5 * 2 = 10. The product is
    // formed as a double so that it can be limited instead of overflowing.
    return saturated(double(perMeeting) * roundmeetings);
}

int64_t Plround::appearancesAllowed() const
{
    // Manual pairing sets no number of games per player, so just the file's own limit remains.
    if (comp().pairingsyst == SYSTEM_MANUAL)
        return fileLimit(FileLimit::EntriesPerRound);
    return gamesPerPlayerPerRound();
}

int64_t Plround::entryBound() const
{
    return roundEntryBound(group().nrplayers(), appearancesAllowed());
}

bool Plround::isSingleAppearance() const
{
    return comp().pairingsyst != SYSTEM_AMSTERDAM && comp().pairingsyst != SYSTEM_MANUAL;
}

// ---------------------------------------------------------------- checks

bool Plround::roundok(RoundCheck checks, int excl, std::vector<std::string>* list) const
{
    // Check 1 asks for enough appearances, 2 for not too many, 3 for at most one bye, 4 for no
    // adjourned or finished-later codes and 5 for results. All problems are gathered rather than
    // stopping at the first, and without a list only the answer is given.
    const PairingSystem syst = comp().pairingsyst;
    if (syst == SYSTEM_MANUAL)
        return true;
    // In a knockout, players who are out no longer appear, so a minimum would fail them. checks is
    // a copy, so the caller's set is unchanged.
    if (syst == SYSTEM_KNOCKOUT)
        checks.remove(1);
    const int a = gamesPerPlayerPerRound();
    const int minimum = checks.has(1) ? a : 0;
    const int maximum = checks.has(2) ? a : NO_LIMIT;
    if (!useInCalc(-1))
        return true;

    bool ok = true;
    auto report = [&](const std::string& message) {
        ok = false;
        if (list)
            list->push_back(message);
    };

    if (checks.has(3)
        && (syst == SYSTEM_SWISS || syst == SYSTEM_KEIZER || syst == SYSTEM_ROBIN || syst == SYSTEM_AMALFI)) {
        int byeCount = 0;
        for (const auto& ab : absences)
            if (isPairingBye(ab->reason))
                ++byeCount;
        if (byeCount > 1)
            report(formatText(txt(TXT_CHK_TOO_MANY_BYES), index + 1));
    }

    // Each player's absences and game sides, counted in one pass over the
    // round (as countabs and countgames count them) rather than a pass per
    // player, which grows with the square of the field.
    int top = 0;
    for (const auto& p : cgrp->players)
        top = std::max(top, p->index + 1);
    std::vector<int> absCount(size_t(top), 0);
    std::vector<int> gameCount(size_t(top), 0);
    auto count = [top](std::vector<int>& counts, int playernr) {
        // Games and absences may name numbers that belong to no player; these must not reach the
        // vector.
        if (playernr >= 0 && playernr < top)
            ++counts[size_t(playernr)];
    };
    for (const auto& ab : absences)
        count(absCount, ab->playernr);
    for (const auto& g : games) {
        count(gameCount, g->whitenr);
        count(gameCount, g->blacknr);
    }
    for (const auto& p : cgrp->players) {
        if (p->index == excl)
            continue;
        const bool counted = p->index >= 0;
        // A negative index has no place in the vectors, so such a player is counted by scanning
        // the round.
        const int nabs = counted ? absCount[size_t(p->index)] : countabs(p->index);
        const int ngames = counted ? gameCount[size_t(p->index)] : countgames(p->index);
        int n = nabs + ngames;
        // Under the relaxed rule one absence can stand for the whole round. In a pool of 4 meeting
        // once, 3 appearances are due; a player with one absence and no games is lifted from 1 to
        // 3 and passes both limits.
        if (syst == SYSTEM_AMSTERDAM && comp().relaxedAmstChecking && ngames == 0 && nabs >= 1 && n < maximum)
            n = maximum;
        if (n < minimum)
            report(formatText(txt(TXT_CHK_APPEARS_NOT_ENOUGH), index + 1, p->displayName()));
        if (n > maximum)
            report(formatText(txt(TXT_CHK_APPEARS_TOO_OFTEN), index + 1, p->displayName()));
    }

    for (const auto& g : games) {
        if (checks.has(5) && hasNoResult(g->reslt))
            report(formatText(txt(TXT_CHK_GAME_NO_RESULT), index + 1, g->whiteName(""), g->blackName("")));
        if (checks.has(4) && (g->reslt == RES_ADJOURNED || g->reslt == RES_FINISHED))
            report(formatText(txt(TXT_CHK_GAME_ADJOURNED), index + 1, g->whiteName(""), g->blackName("")));
    }
    return ok;
}

bool Plround::roundcomplete(RoundCheck checks, int excl) const
{
    // The demands below hold whatever checks were passed, and also for manual pairing, which
    // roundok lets through at once.
    if (!roundok(checks, excl))
        return false;
    for (const auto& g : games)
        if (hasNoResult(g->reslt))
            return false;
    for (const auto& ab : absences)
        if (ab->reason == ABS_RESUMED)
            return false;
    return true;
}

bool Plround::roundHasResults(RoundCheck checks) const
{
    // The check runs for its messages' sake only; its answer does not decide.
    roundok(checks, -1);
    if (games.empty())
        return checks.has(11);
    for (const auto& g : games)
        if (!hasNoResult(g->reslt))
            return true;
    return false;
}

// ---------------------------------------------------------------- Amsterdam pools

int Plround::determineNrOfPools(int nravail)
{
    GroupBase& g = *cgrp;
    const int P = preferredPoolSize;
    const int N = std::max(nravail, 0);
    if (P < 1) {
        // No pool size to divide by: no pools.
        g.nrPools = g.nrLongPools = g.nrMediumPools = g.nrShortPools = 0;
        g.longPoolSize = g.mediumPoolSize = g.shortPoolSize = 0;
        return 0;
    }
    g.longPoolSize = P;
    // Division rounded up: 14 players in pools of 4 need (14 + 3) / 4 = 4 pools, which leaves d =
    // 2 seats empty.
    g.nrPools = int((int64_t(N) + P - 1) / P);
    const int d = int(int64_t(g.nrPools) * P - N); // seats left over
    if (amstgrouping == 1) {
        // Here a short pool leaves two seats empty and a medium one a single seat. With 13 players
        // and size 4, d is 3: one pool of 2, one of 3 and two of 4.
        g.nrShortPools = d / 2;
        g.nrMediumPools = N % 2;
        g.mediumPoolSize = P - 1;
        g.shortPoolSize = P - 2;
    } else {
        // Each empty seat makes one pool a player smaller: 14 players with size 4 give two pools
        // of 4 and two of 3.
        g.nrShortPools = d;
        g.nrMediumPools = 0;
        g.shortPoolSize = P - 1;
        g.mediumPoolSize = P;
    }
    g.nrLongPools = g.nrPools - g.nrMediumPools - g.nrShortPools;
    if (g.nrLongPools < 0) {
        // The smaller pools cannot take up the seats left over (few players
        // for the pool size): the players are spread over the same number of
        // pools as evenly as possible, pools of q + 1 first, then pools of q.
        const int q = N / g.nrPools;
        // With 5 players and size 4 there are 2 pools and 3 empty seats, so the count of long
        // pools was -1. Now q = 2 and r = 1 give one pool of 3 and one of 2. nrPools cannot be 0
        // here, as without players no count falls below 0.
        const int r = N % g.nrPools;
        g.longPoolSize = r > 0 ? q + 1 : q;
        g.nrLongPools = r > 0 ? r : g.nrPools;
        g.shortPoolSize = g.longPoolSize - 1;
        g.nrShortPools = g.nrPools - g.nrLongPools;
        g.mediumPoolSize = g.longPoolSize;
        g.nrMediumPools = 0;
    }
    return g.nrPools;
}

int Plround::determineNrOfPools(const PairingView& pt)
{
    return determineNrOfPools(pt.nravail());
}

int Plround::MRGames(const PairingView& pt)
{
    return MRGames(pt.nravail());
}

int Plround::MRGames(int nravail)
{
    // Has to run first, since it fills the group fields read below; asking for the number of games
    // thus changes the group's pool division. With 14 players in two pools of 4 and two of 3,
    // meeting twice, the result is (2 * 6 + 2 * 3) * 2 = 36.
    determineNrOfPools(nravail);
    const GroupBase& g = *cgrp;
    return saturated((poolGames(g.longPoolSize) * g.nrLongPools + poolGames(g.mediumPoolSize) * g.nrMediumPools
                         + poolGames(g.shortPoolSize) * g.nrShortPools)
        * roundmeetings);
}

// ---------------------------------------------------------------- counting

int Plround::countabs(int playernr) const
{
    int n = 0;
    for (const auto& ab : absences)
        if (ab->playernr == playernr)
            ++n;
    return n;
}

int Plround::countgames(int playernr) const
{
    // Counts sides, not games: a game with the same player on both sides counts twice, in line
    // with the tally in roundok.
    int n = 0;
    for (const auto& g : games) {
        if (g->whitenr == playernr)
            ++n;
        if (g->blacknr == playernr)
            ++n;
    }
    return n;
}

bool Plround::hasGame(int playernr) const
{
    for (const auto& g : games)
        if (g->whitenr == playernr || g->blacknr == playernr)
            return true;
    return false;
}

int Plround::getPlayerStatus(int playernr) const
{
    int status = -1;
    for (const auto& ab : absences)
        if (ab->playernr == playernr)
            status = ab->reason;
    return status;
}

Absence* Plround::findAbsType(std::initializer_list<int> reasons, const Absence* except) const
{
    // The order of the round's list decides which absence is found, not the order of the reasons.
    // The result points into that list and is valid until the absence is removed.
    for (const auto& ab : absences) {
        if (ab.get() == except)
            continue;
        for (int r : reasons)
            if (ab->reason == r)
                return ab.get();
    }
    return nullptr;
}

int Plround::nrSpecialAbsences(int restype) const
{
    int n = 0;
    for (const auto& ab : absences) {
        // An absence that is both a game absence and not counted for restype still adds just one.
        if (ab->isGameAbsence() || !ab->countResult(restype))
            ++n;
    }
    return n;
}
