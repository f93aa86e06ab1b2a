#pragma once

class Competition;
class Settings;

// The tab pages, in order.
enum MainTab : int
{
    TAB_COMPETITION = 0,
    TAB_GROUPS,
    TAB_PLAYERS,
    TAB_ROUNDS,
    TAB_ABSENCES,
    TAB_GAMES,
    TAB_RANKING,
    TAB_HISTORY,
};
inline constexpr int MAIN_TAB_COUNT = 8;

// What the enabling rules look at: the current competition with its
// selection (Competition::selection and its accessors), the settings, and
// the few facts of the window that the competition does not hold.
struct ProgramState
{
    const Competition* comp = nullptr; // never null while the window shows one
    const Settings* settings = nullptr;
    int visibleTab = 0; // MainTab
    bool anyChanged = false; // some open competition has unsaved changes
    // The player of the selected ranking row (-1 none).
    int rankingRowPlayer = -1;
    // The player entry of the selected history row (-1 none, or a row that
    // is not a player).
    int historyRowPlayer = -1;
};

// The rules that decide whether a control can be used, is shown or is
// checked. Names: G the selected group, R the selected round, P the selected
// player; "active" the row chosen in a list; RoundCan<n> that R exists and its
// pairing may still change in mode n (Plround::canChangePairing).
enum class Rule : int
{
    Always,
    Never,
    // groups
    CanAddGroup,
    ActiveGroup,
    ActiveGroupNotFirst,
    ActiveGroupNotLast,
    GroupExists,
    GroupNotFirst,
    GroupNotLast,
    HasGroups,
    // players
    CanAddPlayer,
    PlayerSelected,
    ActivePlayer,
    CanRemovePlayer,
    ActivePlayerNotFirst,
    ActivePlayerNotLast,
    PairingNumbers,
    IndividualsTournament,
    IndividualsGroup,
    HasCategories,
    // rounds
    CanAddRound,
    ActiveRound,
    ActiveRoundNotFirst,
    ActiveRoundNotLast,
    ActiveRoundCanGenerate,
    RoundExists,
    RoundNotFirst,
    RoundNotLast,
    NextRound,
    RoundCan2,
    RoundCan3,
    RoundCan4,
    RoundCan5,
    RoundCan9,
    GenerateGames,
    CopyAbsencesFromPrevious,
    AddAbsencesByCategory,
    GridEntry,
    // absences and games
    ActiveAbsence,
    CanRemoveAbsence,
    ActiveAbsenceNotFirst,
    ActiveAbsenceNotLast,
    AbsenceAutoMinor,
    AbsMinorTournament,
    ActiveGame,
    CanRemoveGame,
    ActiveGameNotFirst,
    ActiveGameNotLast,
    CanMoveGame,
    GameResultKeys,
    CanSubmitGame,
    GameSubmitted,
    GameRated,
    GameFixed,
    GameAutoMinor,
    MinorTournament,
    MinorRound,
    HasGameTypes,
    HasVenues,
    // pairing systems
    SwissRound,
    NotAmsterdams,
    RobinGroup,
    AmsterdamsGroup,
    AmsterdamsRound,
    KeizerGroup,
    ExplainPairing,
    ExchangePairings,
    ScheveningenSize,
    // window, settings and files
    ListTab,
    RankingRow,
    HistoryOpponent,
    ImportSettings,
    CanUseBarcodes,
    OneCompOff,
    SaveAll,
    ExtraTools,
    ExtraToolsRound,
    ExtraToolsGroup,
    ExtraToolsDutch,
    ExpertMode,
    Count
};

// Whether rule r holds in state s.
bool holds(Rule r, const ProgramState& s);
