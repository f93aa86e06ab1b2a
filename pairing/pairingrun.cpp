/*
 * Pairs one round of a group from start to finish. generateGames checks the round, takes out the
 * games of an earlier pairing, ranks the group and opens a session through doPair. The session's
 * body then settles the bye, calls the engine of the pairing system and either completes the round
 * or withdraws what was made. Two pieces of state carry the outcome: Checked holds the removed
 * games until it is known whether they must go back, and pt.state decides between success and
 * failure. The session reads the options and the group's order while it is being opened, so both
 * must be final before doPair.
 */
#include "pairing/pairingrun.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/enumtables.h"
#include "foundation/settings.h"
#include "pairing/amalfi.h"
#include "pairing/amsterdam.h"
#include "pairing/buchholz.h"
#include "pairing/burstein.h"
#include "pairing/dubov.h"
#include "pairing/dutch.h"
#include "pairing/enginesupport.h"
#include "pairing/extengine.h"
#include "pairing/keizer.h"
#include "pairing/knockout.h"
#include "pairing/lim.h"
#include "pairing/pairingdisplay.h"
#include "pairing/pairingprogress.h"
#include "pairing/pairings.h"
#include "pairing/roundrobin.h"
#include "pairing/scoregroups.h"
#include "pairing/venues.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/plround.h"
#include "records/swissengines.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr int REASON_MANUAL_BYE = 6; // absence reason "Manual pairing bye"

// The systems for which delayed rounds, the question about incomplete earlier rounds and the
// refusal of an odd number with a manual bye apply. Manual pairing is not among them, so the sort
// in generateGames names it separately.
bool searchesForPairs(PairingSystem system)
{
    return system == SYSTEM_SWISS || system == SYSTEM_KEIZER || system == SYSTEM_AMALFI;
}

// What the checks before pairing found and did.
struct Checked
{
    // Stays false until the last line of checkBeforePairing, so every early return there counts as
    // a refusal.
    bool ok = false;
    // What the removal of the free games took out, to be put back when the
    // run fails; empty when the checks stopped before it.
    std::optional<Plround::FreeRecords> freed;
    int fixedGames = 0; // games of the round after that removal
};

// Builds the set of checks for compok. With always {1, 2} and whenStrict {3, 5}, a strict run
// checks 1, 2, 3 and 5, a lenient one 1, 2 and 21.
RoundCheck checksOf(std::initializer_list<int> always, bool strict, std::initializer_list<int> whenStrict)
{
    RoundCheck c(always);
    if (strict)
        for (int x : whenStrict)
            c.add(x);
    else
        c.add(21); // the user may go on despite the errors
    return c;
}

// Runs the checks in two halves around takeFree. A refusal before it leaves the round untouched
// and out.freed empty; a refusal after it leaves the games in out.freed, and generateGames has to
// put them back.
void checkBeforePairing(CompGroup& grp, int round, Checked& out)
{
    Competition& c = grp.competition();
    const bool ext = c.outsideEngine() != OutsideProgram::None;
    // FIDE mode and an outside engine force the examination even when the user's ranking check is
    // off; manual pairing skips it in every case.
    const bool examined = c.pairingsyst != SYSTEM_MANUAL && (theSettings->checkRanking || c.fideMode || ext);
    const bool strict = c.fideMode || ext;
    if (c.pairingsyst == SYSTEM_AMSTERDAM) {
        const std::string fault = amstSettingsFault(*grp.round(round));
        if (!fault.empty()) {
            DialogForm->runError(fault);
            return;
        }
    }
    RoundCheck earlier = checksOf({ 1, 2 }, strict, { 3, 5 });
    // A round robin's schedule is known in advance: its rounds are paired
    // before the earlier ones are played (a whole cycle at once).
    if (c.pairingsyst == SYSTEM_ROBIN)
        earlier.remove(5);
    if (examined && !grp.compok(0, round - 1, earlier))
        return;
    // These rules are checked for manual pairing too, and checkFideMode is not reached when
    // checkCompRules has already refused.
    if (!c.checkCompRules(grp) || !c.checkFideMode(&grp))
        return;
    if (c.fideMode && round == 0 && !c.isFideAcceleration())
        DialogForm->runMessage(txt(TXT_FIDE_ACCELERATION_APPROVAL));
    // The old free games go before the count and before the check of this round, so neither sees
    // the pairing that is about to be replaced.
    Plround& rnd = *grp.round(round);
    out.freed = rnd.takeFree();
    out.fixedGames = rnd.nrgames();
    if (examined) {
        // In FIDE mode this checks {2, 3}, with an outside engine outside FIDE mode {2}, and
        // otherwise {2, 21}.
        RoundCheck cur = checksOf({ 2 }, strict, {});
        if (c.fideMode)
            cur.add(3);
        if (!grp.compok(round, round, cur))
            return;
    }
    if (searchesForPairs(c.pairingsyst)) {
        // An outside engine has its own check in place of the question. Without one, the rounds up
        // to round - 1 - delayRounds must be complete: for round index 5 and a delay of 1 that is
        // index 3. Any answer but Yes refuses the run.
        if (ext) {
            if (!c.checkExtEngine(&grp, round))
                return;
        } else if (!grp.isComplete(round - 1 - c.delayRounds, -1, theSettings->checkRanking)
            && DialogForm->runYesNo(txt(TXT_PREVIOUS_ROUNDS_INCOMPLETE) + "\n" + txt(TXT_CONTINUE_ANYWAY), Answer::No)
                != Answer::Yes)
            return;
    }
    out.ok = true;
}

// The standings the pairing works on: the rounds before `round`, less the
// delay, with what the delayed rounds would add anticipated.
void rankForPairing(CompGroup& grp, int round)
{
    Competition& c = grp.competition();
    const int period = c.pairOnPeriod ? grp.round(round)->period : -1;
    // The clamp keeps the last ranked round from falling below -1. For round 5 and a delay of 2
    // the ranking covers rounds up to 2 and rounds 3 to 4 are anticipated; for round 1 the same
    // setting is cut to a delay of 1.
    const int delay = searchesForPairs(c.pairingsyst) ? std::clamp(c.delayRounds, 0, round) : 0;
    const int order = c.getPairingOrder();
    grp.calcranking(round - delay - 1, {}, order, period);
    if (delay > 0 && c.anticipateDelay > 0) {
        // anticipateDelay is a bit mask: 5 anticipates colour counts and scores but not the value
        // under bit 2.
        if (c.anticipateDelay & 4)
            grp.anticipateColorCounts(round - delay, round - 1);
        if (c.anticipateDelay & 1)
            grp.anticipateScores(round - delay, round - 1);
        if (c.anticipateDelay & 2)
            grp.anticipateBhlz(round - delay, round - 1);
        // calcranking ran before these additions, so the order has to be made again.
        grp.sortranking(order);
    }
}

// A choice without a text is shown as its number, which also keeps the index within the table.
std::string byeChoiceName(int choice)
{
    return choice >= 0 && size_t(choice) < TXT_BYEALLOC.size() ? TXT_BYEALLOC[size_t(choice)] : std::to_string(choice);
}

// Whether the bye choice can be used with the system and engine; the
// refusal is shown.
bool byeSettingsAllowed(const CompGroup& grp, const Pairings& pt, int rd)
{
    const Competition& c = grp.competition();
    if (c.pairingsyst == SYSTEM_SWISS) {
        // engine may be null. "During pairing" is then accepted, while "Remainder" is accepted for
        // the Dutch variant alone, since no engine is there to say that it leaves the bye over.
        const SwissEngine* engine = selectedSwissEngine(c);
        bool refused = false;
        if (c.byechoice == BYE_DURING_PAIRING)
            refused = engine && engine->outside();
        else if (c.byechoice == BYE_REMAINDER)
            refused = !(c.swsvariant == SWISS_DUTCH || (engine && engine->leavesByeToRemainder()));
        if (refused) {
            DialogForm->runError(formatText(txt(TXT_PAB_NOT_COMPATIBLE_ENGINE), byeChoiceName(c.byechoice)));
            return false;
        }
    }
    if (c.pairingsyst == SYSTEM_KEIZER && c.byechoice == BYE_WEAKEST_WITH_COLOR) {
        DialogForm->runError(txt(TXT_KEIZER_WEAKEST_WITH_COLOR));
        return false;
    }
    const bool odd = pt.nravail() % 2 != 0;
    if (c.byechoice == BYE_MANUAL && odd && searchesForPairs(c.pairingsyst)) {
        DialogForm->runError(txt(TXT_ODD_PLAYERS_PICK_BYE));
        return false;
    }
    if (c.fideMode) {
        const Plround* r = grp.round(rd);
        const int manual = r ? r->calcAbsAmount({ REASON_MANUAL_BYE }) : 0;
        // An odd number means one more bye to come. One manual bye and an odd number give 1 + 1 =
        // 2 and are refused; one manual bye and an even number pass.
        if (manual + (odd ? 1 : 0) >= 2) {
            DialogForm->runError(txt(TXT_TOO_MANY_PABS));
            return false;
        }
    }
    return true;
}

// Adds one line of explanation to the general failure text. A state without a case of its own,
// such as PS_INTERNAL_ERROR, shows the general text alone.
void showFailure(int state)
{
    if (state == PS_ENGINE_MISSING)
        return; // the engine's reason is the whole story
    std::string msg = txt(TXT_PAIRING_FAILED);
    switch (state) {
    case PS_NO_PAIRING:
        msg += "\n" + txt(TXT_NO_VALID_PAIRING);
        break;
    case PS_CANCELLED:
        msg += "\n" + txt(TXT_CANCELLED_BY_USER);
        break;
    case PS_TAKEBACK_LIMIT:
        msg += "\n" + txt(TXT_TAKEBACK_LIMIT);
        break;
    case PS_TIMEOUT:
        msg += "\n" + txt(TXT_PAIRING_TIMEOUT);
        break;
    case PS_POOL_SIZE:
        msg += "\n" + txt(TXT_NO_PAIRING_POOL_SIZE);
        break;
    default:
        break;
    }
    DialogForm->runError(msg);
}

// The states after which the session's body withdraws the games and restores the colour wishes.
bool isFailureState(int state)
{
    switch (state) {
    case PS_NO_PAIRING:
    case PS_INTERNAL_ERROR:
    case PS_CANCELLED:
    case PS_TAKEBACK_LIMIT:
    case PS_TIMEOUT:
    case PS_POOL_SIZE:
    case PS_ENGINE_MISSING:
        return true;
    default:
        return false;
    }
}

// Byes for whoever is left, game ids in board order, complete games and
// filled boards; in a round robin the forfeits of absent players. Answers
// what the user is to be told of the games the run made.
std::string completeRound(CompGroup& grp, Pairings& pt, int firstNew)
{
    Competition& c = grp.competition();
    // In manual pairing the players left over stay unpaired instead of getting a bye.
    if (c.pairingsyst != SYSTEM_MANUAL)
        pt.convertRemainingPlayersToBye();
    Plround& rnd = *pt.round();
    // Games that already have an id keep it; 0 marks one still to be numbered.
    for (auto& g : rnd.games)
        if (g->GameID == 0)
            g->GameID = c.getNewGameID();
    // Starts at firstNew so that the fixed games, which stood in the round before the engine ran,
    // are not completed here.
    for (int i = firstNew; i < rnd.nrgames(); ++i)
        rnd.games[size_t(i)]->makeComplete();
    rnd.considerFillBoards();
    return c.pairingsyst == SYSTEM_ROBIN ? forfeitAbsentPlayersGames(grp, rnd, firstNew) : std::string();
}

} // namespace

bool generateGames(CompGroup& grp, int round, PairingOptions options, PairingProgress* progress)
{
    if (round < 0 || round >= grp.nrrounds())
        return false;
    Competition& c = grp.competition();
    c.markChanged();
    Checked checked;
    checkBeforePairing(grp, round, checked);
    bool result = false;
    if (checked.ok) {
        c.warnChecks.check(CompetitionCheck::OldPairingAlgorithm, false);
        grp.rebuildPairingNr();
        c.warnChecks.check(CompetitionCheck::UnsortedPairingNumbers, false);
        rankForPairing(grp, round);
        // When the competition does not use its pairing numbers, they are sorted after the
        // ranking, and the second rebuild then works on that new order.
        if (!c.usePairingNumbers())
            grp.sortPairingNr();
        grp.rebuildPairingNr();
        // Must be set before doPair, because the session decides on the dummy player while it is
        // constructed.
        if (c.byechoice == BYE_DURING_PAIRING)
            options.add(PairingOptions::addByeDummy);
        result = doPair(grp, round, options, c.pairOnPeriod && c.pairOnPeriodMutual, progress);
    }
    Plround& rnd = *grp.round(round);
    if (!result) {
        // A run that did not pair leaves the round as it found it: the bye
        // picked before the engine and the games of an earlier pairing too.
        if (checked.freed)
            rnd.putBackFree(std::move(*checked.freed));
        return false;
    }
    const PairingSystem sys = c.pairingsyst;
    if (c.sortPairing && (searchesForPairs(sys) || sys == SYSTEM_MANUAL) && rnd.nrgames() > 0) {
        // With fixedOnTop the fixed games keep the first boards: 2 fixed games out of 8 leave
        // indexes 2 to 7 to be sorted, otherwise 0 to 7 are.
        const int first = c.fixedOnTop ? std::min(checked.fixedGames, rnd.nrgames()) : 0;
        rnd.sortGames(SORT_GAMES_RANK, first, rnd.nrgames() - 1);
    }
    // Comes after the sort, so the venues are given to the games in their final order.
    if (c.assignVenues)
        assignVenues(grp, round);
    return true;
}

bool doPair(CompGroup& grp, int rd, PairingOptions options, bool pairOnPeriod, PairingProgress* progress)
{
    PairingDisplay* display = progress ? &progress->display() : nullptr;
    Pairings pt(grp, options, display, pairOnPeriod, rd);
    // Captures the locals by reference, which works because runModal returns only when the pairing
    // has ended.
    auto pairing = [&] {
        if (display)
            display->showPairingProgress(pt);
        doPair(grp, pt, rd);
        if (display)
            display->hidePairingProgress(pt);
    };
    if (progress)
        progress->runModal(grp, pt, rd, pairing);
    else
        pairing();
    const bool ok = pt.ptSuccess;
    // Closed here rather than left to the destructor, which swallows exceptions; one thrown while
    // closing reaches the caller this way.
    pt.close();
    return ok;
}

void doPair(CompGroup& grp, Pairings& pt, int rd)
{
    // Cleared first, so the return after refused bye settings reports failure. That return also
    // comes before pt.state is set to running, so the state stays as the session was opened with.
    pt.ptSuccess = false;
    pt.failureText.clear();
    if (!byeSettingsAllowed(grp, pt, rd))
        return;
    if (pt.nravail() % 2 != 0)
        pickbye(grp, rd, pt);
    // Taken after the bye and before the engine: games from this index on are the engine's.
    const int firstNew = pt.round()->nrgames();
    pt.state = PS_RUNNING;
    const bool engineOk = genGames(grp, pt);
    // A state set during the run, such as a time-out, is kept; the engine's answer counts only
    // while the state is still running.
    if (pt.state == PS_RUNNING)
        pt.state = engineOk ? PS_SUCCESS : PS_NO_PAIRING;
    // An engine that answers true after the run was cancelled or timed out
    // has not paired the round: the state decides.
    const bool ok = pt.state == PS_SUCCESS;
    if (isFailureState(pt.state)) {
        // The games are withdrawn before the colour wishes are worked out again, and both happen
        // before a message is shown.
        pt.resetPairings();
        pt.redoPlayerWantColors();
    }
    if (ok) {
        const std::string notice = completeRound(grp, pt, firstNew);
        // A verification pairs the round again only to compare it.
        if (!notice.empty() && pt.pairingOptions.has(PairingOptions::realRun))
            DialogForm->runMessage(notice);
    } else {
        // The engine's own reason first, then what the run makes of it.
        if (!pt.failureText.empty())
            DialogForm->runError(pt.failureText);
        showFailure(pt.state);
    }
    pt.ptSuccess = ok;
}

void pickbye(CompGroup& grp, int, Pairings& pt)
{
    const Competition& c = grp.competition();
    switch (c.pairingsyst) {
    case SYSTEM_ROBIN:
    case SYSTEM_AMSTERDAM:
    case SYSTEM_MANUAL:
    case SYSTEM_KNOCKOUT:
        return;
    default:
        break;
    }
    int pl = -1;
    switch (c.byechoice) {
    case BYE_RANDOM:
        pl = pt.pickRandomBye();
        break;
    case BYE_WEAKEST:
        pl = pt.pickWeakestBye();
        break;
    case BYE_WEAKEST_WITH_COLOR: {
        // The score groups exist just for this choice and are removed again before the engine
        // runs; the picker gets plain lists of their members.
        createScoreGroups(grp, pt, c.getPairingOrder());
        std::vector<std::vector<int>> groups;
        for (const auto& sg : pt.sgp)
            groups.push_back(sg->elem);
        pl = pt.pickWeakColBye(groups);
        removeScoreGroups(grp, pt);
        break;
    }
    default: // during pairing, remainder, manual: not here
        break;
    }
    // When no player was picked, no bye is given here and the number to pair stays odd.
    if (pl >= 0)
        pt.genByeAbs(pl);
}

bool genGames(CompGroup& grp, Pairings& pt)
{
    pt.failures = 0;
    // One player or none needs no engine; completeRound deals with whoever is left.
    if (pt.nravail() < 2)
        return true;
    switch (grp.competition().pairingsyst) {
    case SYSTEM_SWISS:
        return genGamesSws(grp, pt);
    case SYSTEM_KEIZER:
        return genGamesKzr(grp, pt, true);
    case SYSTEM_ROBIN:
        return genGamesRob(grp, pt);
    case SYSTEM_AMSTERDAM:
        return genGamesAmst(grp, pt);
    case SYSTEM_MANUAL:
        return true;
    case SYSTEM_AMALFI:
        return genGamesAmal(grp, pt);
    case SYSTEM_KNOCKOUT:
        return genGamesKO(grp, pt);
    default:
        DialogForm->runError(txt(TXT_PAIRSYS_NOT_IMPLEMENTED));
        return false;
    }
}

bool genGamesSws(CompGroup& grp, Pairings& pt)
{
    resumeAdjournedGames(grp, pt);
    bool ok = false;
    switch (grp.competition().swsvariant) {
    case SWISS_DUTCH:
        ok = genGamesRat(grp, pt);
        break;
    case SWISS_BUCHHOLZ:
        ok = genGamesBhlz(grp, pt);
        break;
    case SWISS_DUBOV:
        ok = genGamesDubov(grp, pt);
        break;
    case SWISS_LIM:
        ok = genGamesLim(grp, pt);
        break;
    case SWISS_USCF:
        ok = genGamesUSCF(grp, pt);
        break;
    case SWISS_BURSTEIN:
        ok = genGamesBurst(grp, pt);
        break;
    default:
        DialogForm->runError(txt(TXT_SWISS_VARIANT_NOT_IMPLEMENTED));
        break;
    }
    // Runs after a failed or unknown variant as well, so games resumed above do not stay in that
    // state.
    convertResumed(grp, pt.pairinground(), ok ? 16 : 15);
    return ok;
}
