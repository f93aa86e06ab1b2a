/*
 * Answers whether a given rule holds for the program state passed in, reading the selected and
 * active items of the competition, the settings and a few window fields. Each rule has a row in a
 * constant table that pairs it with a predicate, and holds() uses the rule's number as the index
 * into that table. Small helpers carry the tests that several rows share and turn a missing group,
 * round or game into false. Nothing is kept between calls, so an answer is valid only for the
 * state as it was at that moment.
 */
#include "shell/enabling.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/settings.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/plround.h"

#include <array>
#include <cstddef>

namespace {

// Change kinds of Plround::canChangePairing asked here.
constexpr int MODE_GENERATE = 1;
// These numbers go to canChangePairing as they stand, and the rules RoundCan2 to RoundCan5 and
// RoundCan9 carry the same numbers in their names, so renumbering one means changing all three
// places.
constexpr int MODE_REMOVE_FREE = 2;
// Asked by RoundCan3 and also by the rules for removing an absence or a game.
constexpr int MODE_EDIT = 3;
// Asked by RoundCan4 and also by the rules for copying absences, adding them by category and
// moving a game.
constexpr int MODE_COPY_MOVE = 4;
constexpr int MODE_OPTIMISE = 5;
constexpr int MODE_ADD = 9;

// Scheveningen schedules exist for teams of 2 to 32 boards.
constexpr int SCHEVENINGEN_MIN = 2;
constexpr int SCHEVENINGEN_MAX = 32;

// Dereferences s.comp without a test, so the state must hold a competition for any rule that reads
// one.
const Competition& compOf(const ProgramState& s)
{
    return *s.comp;
}
// Null when no group is selected; callers test the result or rely on an earlier condition that
// implies a group.
const CompGroup* selGroup(const ProgramState& s)
{
    return s.comp->selectedGroup();
}
const Plround* selRound(const ProgramState& s)
{
    return s.comp->selectedRound();
}
PairingSystem pairingSystem(const ProgramState& s)
{
    return s.comp->pairingsyst;
}
// The null test comes first, so without a selected round every mode gives false and
// canChangePairing is not called.
bool roundCan(const ProgramState& s, int mode)
{
    const Plround* r = selRound(s);
    return r && r->canChangePairing(mode);
}
// The index counts from 0: with 7 rounds, index 5 gives 5 < 6 and true, index 6 gives false. A
// selected round is taken to imply a selected group, which is why selGroup is not tested here.
bool roundNotLast(const ProgramState& s)
{
    const Plround* r = selRound(s);
    return r && r->index < selGroup(s)->nrrounds() - 1;
}
// Needs a group but no selected round. NextRound uses this instead of roundNotLast when
// allowRoundExpansion is set, so it can then hold on the last round too, as long as the group is
// below maxRounds.
bool canAddRound(const ProgramState& s)
{
    const CompGroup* g = selGroup(s);
    return g && g->nrrounds() < CompGroup::maxRounds;
}
// No group and an empty group both give false.
bool groupHasPlayers(const ProgramState& s)
{
    const CompGroup* g = selGroup(s);
    return g && g->nrplayers() > 0;
}
// The pairing system belongs to the competition, not to the round; the round is only required to
// exist. groupSystem makes the same comparison but is content with a selected group.
bool roundSystem(const ProgramState& s, PairingSystem sys)
{
    return selRound(s) && pairingSystem(s) == sys;
}
bool groupSystem(const ProgramState& s, PairingSystem sys)
{
    return selGroup(s) && pairingSystem(s) == sys;
}
// The pairing command: a round whose pairing may be made, in a system that
// pairs (Manual does not).
bool canGenerate(const ProgramState& s, const Plround* r)
{
    // The round is a parameter because ActiveRoundCanGenerate passes the active round and
    // GenerateGames the selected one.
    return r && r->canChangePairing(MODE_GENERATE) && pairingSystem(s) != SYSTEM_MANUAL;
}
// Calls pred only when there is an active game. Without one the result is false even for a
// predicate that is itself a negation, such as the one of CanSubmitGame.
template <class Pred> bool withGame(const ProgramState& s, Pred pred)
{
    const Game* gm = s.comp->activeGame();
    return gm && pred(*gm);
}
bool settingsExtra(const ProgramState& s)
{
    return s.settings->allowExtraTools;
}

using Predicate = bool (*)(const ProgramState&);
// The predicate is a plain function pointer, so a row may hold a named helper or a lambda without
// captures; a capturing lambda would not convert.
struct RuleRow
{
    Rule rule;
    Predicate holds;
};

// One row per rule, in the order of the enumeration (checked below).
constexpr RuleRow ruleRows[] = {
    { Rule::Always, [](const ProgramState&) { return true; } },
    { Rule::Never, [](const ProgramState&) { return false; } },
    // groups
    { Rule::CanAddGroup, [](const ProgramState& s) { return compOf(s).nrgroups() < Competition::maxGroups; } },
    { Rule::ActiveGroup, [](const ProgramState& s) { return compOf(s).activeGroup() != nullptr; } },
    { Rule::ActiveGroupNotFirst, [](const ProgramState& s) { return compOf(s).activeGroupIndex() > 0; } },
    { Rule::ActiveGroupNotLast,
        [](const ProgramState& s) {
            const int i = compOf(s).activeGroupIndex();
            // The lower bound keeps out a negative index, which would otherwise pass the second
            // test: with 4 groups, -1 < 3 is true. Index 2 passes and index 3, the last, does not.
            return i >= 0 && i < compOf(s).nrgroups() - 1;
        } },
    { Rule::GroupExists, [](const ProgramState& s) { return selGroup(s) != nullptr; } },
    { Rule::GroupNotFirst, [](const ProgramState& s) { return compOf(s).selectedGroupIndex() > 0; } },
    { Rule::GroupNotLast,
        [](const ProgramState& s) {
            const int i = compOf(s).selectedGroupIndex();
            return i >= 0 && i < compOf(s).nrgroups() - 1;
        } },
    { Rule::HasGroups, [](const ProgramState& s) { return compOf(s).nrgroups() > 0; } },
    // players
    { Rule::CanAddPlayer,
        [](const ProgramState& s) {
            const CompGroup* g = selGroup(s);
            // Both conditions are needed: room below maxPlayers and the group's own consent.
            // CanRemovePlayer asks canAddPlayer too, but not the limit, so a full group can still
            // lose a player.
            return g && g->nrplayers() < CompGroup::maxPlayers && g->canAddPlayer();
        } },
    { Rule::PlayerSelected, [](const ProgramState& s) { return compOf(s).selectedPlayer() != nullptr; } },
    { Rule::ActivePlayer, [](const ProgramState& s) { return compOf(s).activePlayer() != nullptr; } },
    { Rule::CanRemovePlayer,
        [](const ProgramState& s) { return compOf(s).activePlayer() && selGroup(s)->canAddPlayer(); } },
    { Rule::ActivePlayerNotFirst, [](const ProgramState& s) { return compOf(s).activePlayerIndex() > 0; } },
    { Rule::ActivePlayerNotLast,
        [](const ProgramState& s) {
            const int i = compOf(s).activePlayerIndex();
            // The index test must stay first: it keeps selGroup from being dereferenced when no
            // player is active.
            return i >= 0 && i < selGroup(s)->nrplayers() - 1;
        } },
    { Rule::PairingNumbers, [](const ProgramState& s) { return compOf(s).usePairingNumbers() && groupHasPlayers(s); } },
    { Rule::IndividualsTournament, [](const ProgramState& s) { return compOf(s).isIndividualsTournament(); } },
    { Rule::IndividualsGroup,
        [](const ProgramState& s) { return selGroup(s) && compOf(s).isIndividualsTournament(); } },
    { Rule::HasCategories, [](const ProgramState& s) { return compOf(s).nrcategories() > 0; } },
    // rounds
    { Rule::CanAddRound, canAddRound },
    { Rule::ActiveRound, [](const ProgramState& s) { return compOf(s).activeRound() != nullptr; } },
    { Rule::ActiveRoundNotFirst, [](const ProgramState& s) { return compOf(s).activeRoundIndex() > 0; } },
    { Rule::ActiveRoundNotLast,
        [](const ProgramState& s) {
            const int i = compOf(s).activeRoundIndex();
            // As with players, the group is reached only once the index shows that there is an
            // active round.
            return i >= 0 && i < selGroup(s)->nrrounds() - 1;
        } },
    { Rule::ActiveRoundCanGenerate, [](const ProgramState& s) { return canGenerate(s, compOf(s).activeRound()); } },
    { Rule::RoundExists, [](const ProgramState& s) { return selRound(s) != nullptr; } },
    { Rule::RoundNotFirst,
        [](const ProgramState& s) {
            const Plround* r = selRound(s);
            return r && r->index > 0;
        } },
    { Rule::RoundNotLast, roundNotLast },
    { Rule::NextRound,
        [](const ProgramState& s) { return s.settings->allowRoundExpansion ? canAddRound(s) : roundNotLast(s); } },
    { Rule::RoundCan2, [](const ProgramState& s) { return roundCan(s, MODE_REMOVE_FREE); } },
    { Rule::RoundCan3, [](const ProgramState& s) { return roundCan(s, MODE_EDIT); } },
    { Rule::RoundCan4, [](const ProgramState& s) { return roundCan(s, MODE_COPY_MOVE); } },
    { Rule::RoundCan5, [](const ProgramState& s) { return roundCan(s, MODE_OPTIMISE); } },
    { Rule::RoundCan9, [](const ProgramState& s) { return roundCan(s, MODE_ADD); } },
    { Rule::GenerateGames, [](const ProgramState& s) { return canGenerate(s, selRound(s)); } },
    { Rule::CopyAbsencesFromPrevious,
        [](const ProgramState& s) { return roundCan(s, MODE_COPY_MOVE) && selRound(s)->index > 0; } },
    { Rule::AddAbsencesByCategory,
        [](const ProgramState& s) { return compOf(s).nrcategories() > 0 && roundCan(s, MODE_COPY_MOVE); } },
    { Rule::GridEntry,
        [](const ProgramState& s) {
            return selRound(s) && (pairingSystem(s) == SYSTEM_ROBIN || pairingSystem(s) == SYSTEM_AMSTERDAM)
                && !compOf(s).isMinorTournament();
        } },
    // absences and games
    { Rule::ActiveAbsence, [](const ProgramState& s) { return compOf(s).activeAbsence() != nullptr; } },
    { Rule::CanRemoveAbsence,
        [](const ProgramState& s) { return compOf(s).activeAbsence() && roundCan(s, MODE_EDIT); } },
    { Rule::ActiveAbsenceNotFirst, [](const ProgramState& s) { return compOf(s).activeAbsenceIndex() > 0; } },
    { Rule::ActiveAbsenceNotLast,
        [](const ProgramState& s) {
            const int i = compOf(s).activeAbsenceIndex();
            // The round is dereferenced only after the index has shown an active absence, which is
            // taken to imply a selected round.
            return i >= 0 && i < selRound(s)->nrabsences() - 1;
        } },
    { Rule::AbsenceAutoMinor,
        [](const ProgramState& s) {
            const Absence* a = compOf(s).activeAbsence();
            return a && a->autoMinor;
        } },
    { Rule::AbsMinorTournament, [](const ProgramState& s) { return compOf(s).isAbsMinorTournament(); } },
    { Rule::ActiveGame, [](const ProgramState& s) { return compOf(s).activeGame() != nullptr; } },
    { Rule::CanRemoveGame, [](const ProgramState& s) { return compOf(s).activeGame() && roundCan(s, MODE_EDIT); } },
    { Rule::ActiveGameNotFirst,
        [](const ProgramState& s) { return compOf(s).activeGameIndex() > 0 && !compOf(s).showUnfinishedGamesOnly; } },
    { Rule::ActiveGameNotLast,
        [](const ProgramState& s) {
            const int i = compOf(s).activeGameIndex();
            // While only unfinished games are shown this fails for every index, as
            // ActiveGameNotFirst does.
            return i >= 0 && i < selRound(s)->nrgames() - 1 && !compOf(s).showUnfinishedGamesOnly;
        } },
    { Rule::CanMoveGame, [](const ProgramState& s) { return compOf(s).activeGame() && roundCan(s, MODE_COPY_MOVE); } },
    { Rule::GameResultKeys,
        [](const ProgramState& s) { return compOf(s).activeGame() && !compOf(s).isMinorTournament(); } },
    { Rule::CanSubmitGame,
        [](const ProgramState& s) {
            // False only when fideMode and submitGame are both set; outside fideMode a submitted
            // game still passes. The inner lambda may capture by reference because withGame calls
            // it before returning, while the outer one must stay without captures to fit in the
            // row.
            return withGame(s, [&](const Game& g) { return !(compOf(s).fideMode && g.submitGame); });
        } },
    { Rule::GameSubmitted,
        [](const ProgramState& s) { return withGame(s, [](const Game& g) { return g.submitGame; }); } },
    { Rule::GameRated, [](const ProgramState& s) { return withGame(s, [](const Game& g) { return g.ratedGame; }); } },
    { Rule::GameFixed,
        [](const ProgramState& s) { return withGame(s, [](const Game& g) { return g.gametype == 0; }); } },
    { Rule::GameAutoMinor,
        [](const ProgramState& s) { return withGame(s, [](const Game& g) { return g.autoMinor; }); } },
    { Rule::MinorTournament, [](const ProgramState& s) { return compOf(s).isMinorTournament(); } },
    { Rule::MinorRound, [](const ProgramState& s) { return selRound(s) && compOf(s).isMinorTournament(); } },
    { Rule::HasGameTypes, [](const ProgramState& s) { return compOf(s).nrGameTypes() > 0; } },
    { Rule::HasVenues, [](const ProgramState& s) { return compOf(s).nrVenues() > 0; } },
    // pairing systems
    { Rule::SwissRound, [](const ProgramState& s) { return roundSystem(s, SYSTEM_SWISS); } },
    { Rule::NotAmsterdams, [](const ProgramState& s) { return pairingSystem(s) != SYSTEM_AMSTERDAM; } },
    { Rule::RobinGroup, [](const ProgramState& s) { return groupSystem(s, SYSTEM_ROBIN); } },
    { Rule::AmsterdamsGroup, [](const ProgramState& s) { return groupSystem(s, SYSTEM_AMSTERDAM); } },
    { Rule::AmsterdamsRound, [](const ProgramState& s) { return roundSystem(s, SYSTEM_AMSTERDAM); } },
    { Rule::KeizerGroup, [](const ProgramState& s) { return groupSystem(s, SYSTEM_KEIZER); } },
    { Rule::ExplainPairing,
        [](const ProgramState& s) {
            return selRound(s)
                && (pairingSystem(s) == SYSTEM_SWISS || pairingSystem(s) == SYSTEM_KEIZER
                    || pairingSystem(s) == SYSTEM_AMALFI);
        } },
    { Rule::ExchangePairings,
        [](const ProgramState& s) { return selRound(s) && groupHasPlayers(s) && pairingSystem(s) != SYSTEM_ROBIN; } },
    { Rule::ScheveningenSize,
        [](const ProgramState& s) {
            const int n = compOf(s).scheveningenSize;
            // Both ends are included: 2 and 32 pass, 1 and 33 fail. No group or round needs to be
            // selected.
            return n >= SCHEVENINGEN_MIN && n <= SCHEVENINGEN_MAX;
        } },
    // window, settings and files
    { Rule::ListTab, [](const ProgramState& s) { return s.visibleTab >= TAB_PLAYERS && s.visibleTab != TAB_ROUNDS; } },
    { Rule::RankingRow, [](const ProgramState& s) { return s.rankingRowPlayer >= 0; } },
    { Rule::HistoryOpponent, [](const ProgramState& s) { return selGroup(s) && s.historyRowPlayer >= 0; } },
    { Rule::ImportSettings, [](const ProgramState& s) { return !(compOf(s).fideMode && compOf(s).hasStarted()); } },
    { Rule::CanUseBarcodes, [](const ProgramState& s) { return compOf(s).canUseBarcodes(); } },
    { Rule::OneCompOff, [](const ProgramState& s) { return !s.settings->OneCompOpenAtStart; } },
    { Rule::SaveAll, [](const ProgramState& s) { return !s.settings->OneCompOpenAtStart && s.anyChanged; } },
    { Rule::ExtraTools, settingsExtra },
    { Rule::ExtraToolsRound, [](const ProgramState& s) { return settingsExtra(s) && selRound(s); } },
    { Rule::ExtraToolsGroup, [](const ProgramState& s) { return settingsExtra(s) && selGroup(s); } },
    { Rule::ExtraToolsDutch,
        [](const ProgramState& s) {
            // The variant counts only together with the Swiss system, so a value of SWISS_DUTCH
            // under another system does not satisfy the rule.
            return settingsExtra(s) && groupSystem(s, SYSTEM_SWISS) && compOf(s).swsvariant == SWISS_DUTCH;
        } },
    { Rule::ExpertMode, [](const ProgramState& s) { return s.settings->expertMode; } },
};

// Proves at compile time what holds() relies on, that row i belongs to the rule numbered i.
// Swapping the first two rows, for instance, puts Never at 0, where Always is expected, and the
// result is false.
constexpr bool rowsInOrder()
{
    for (size_t i = 0; i < std::size(ruleRows); ++i)
        if (ruleRows[i].rule != Rule(i))
            return false;
    // A row left out at the end passes the loop, since the rows before it still match; only this
    // comparison with Count catches it.
    return std::size(ruleRows) == size_t(Rule::Count);
}
// Stops the build when a rule is added to the enumeration without a row in the same position.
static_assert(rowsInOrder(), "one rule row per rule, in the order of Rule");

} // namespace

// The index is not checked at run time, so r must be a real rule; Count would lie one past the
// last row.
bool holds(Rule r, const ProgramState& s)
{
    return ruleRows[size_t(r)].holds(s);
}
