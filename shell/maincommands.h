#pragma once

#include "competition/competitionlist.h"
#include "pairing/pairingservice.h"
#include "reports/reportfrontend.h"
#include "shell/listsource.h"
#include "shell/servicecommands.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Absence;
class CompGroup;
class Game;
class PairingProgress;
class Player;
class TInputValueForm;
enum class ModalResult; // forms/recorddialog.h

// What the copy/move players window leaves: the source group, the target
// group and how the players go. Group numbers are indices into the
// competition's groups.
struct MovePlayerChoice
{
    Competition* oldCompetition = nullptr; // the source: any open competition
    int ogrp = -1; // the source group in oldCompetition
    int CopyTo = 0; // 0 a new group of the current competition, 1 its group ngrp
    int ngrp = -1;
    int CopyMode = 0; // 0 copy, 1 move
    // One flag per player of the source group, in its player order; a
    // player without a flag stays where he is.
    std::vector<bool> sellist;
    // What a moved player's games become in the source group: 0 absences of
    // his opponents, 1 games against an external opponent.
    int ConvertExisting = 0;
    // Absences a new player gets in the target group's rounds, when its
    // pairing system adds them: 0 none, 1 the completed rounds, 2 all rounds.
    int AddAbsences = 0;
    int NewAbsenceType = 0; // the chosen entry of reasonList
    std::vector<int> reasonList; // the absence reasons the window offered
};
class Plround;

// The base-data editors of the Base data menu and the tab buttons.
enum class BaseDataEditor
{
    Periods,
    Categories,
    Titles,
    Teams,
    Venues,
    GameTypes,
    RatingRules,
    Accelerations,
    ExtOpponents,
};

// What a refresh of the main window's tabs covers.
enum class RefreshMode
{
    VisibleList = 1, // the visible list
    Full = 2, // also the selectors and the Competition tab
};

// What the file and pairing commands need of a main window. Every hook may be
// empty, as in console script mode: then a file dialog counts as cancelled,
// the pairing-number dialog as accepted (the numbers stay), and the window
// refreshes are skipped.
struct MainWindowHooks
{
    // The open and save dialogs: shown with the state given (file name,
    // filter, filter position from 1, folder); true on OK with the chosen
    // name and filter position left in the state.
    std::function<bool(SaveDialogState&)> openDialog;
    std::function<bool(SaveDialogState&)> saveDialog;
    // A competition became the current one: the window shows it (menus,
    // groups list, captions of the special-absence scores).
    std::function<void(Competition&)> activateComp;
    // The tab refresh.
    std::function<void(RefreshMode mode)> refresh;
    // The Competition tab's controls into the competition before a save.
    std::function<void(Competition&)> paramsToComp;
    // The recent-files and competition menus after a name changed.
    std::function<void()> namesChanged;
    // The pairing-number dialog; how it closed.
    std::function<ModalResult(Competition&)> editPairingNumbers;
    // Random absences for a round that a simulation adds; empty: those of the
    // bye and retirement rates (PairingVerification::addRandomAbsences).
    std::function<void(CompGroup&, int rd)> addRandomAbsences;
    // The progress of a pairing run; null: silent.
    PairingProgress* progress = nullptr;
    // The input window the commands ask values through; null: none, and a
    // question counts as cancelled (nothing is asked).
    TInputValueForm* inputForm = nullptr;
    // One list refilled in full with row idx selected (-1 none), after a
    // command changed what it shows (the rounds after rounds were added ...).
    std::function<void(MainList list, int idx)> updateList;
    // The category-absence dialog: false on cancel, else the chosen category
    // (index in the competition's categories) and absence reason.
    std::function<bool(Competition&, int& category, int& reason)> categoryAbsence;

    // --- the windows of the print, report and service commands (their
    // commands: WindowCommands in shell/windowcommands.h, the preferences and
    // the file search in maincommands_services.cpp, the copy/move players in
    // maincommands_tools.cpp); while one is empty its command is not
    // available.
    // The writer of a printer-only form: the form, the selected group, the
    // round index (-1 for name cards) and the menu's repno.
    std::function<void(PrinterForm form, CompGroup& grp, int round, int repno)> printForm;
    // The writer of the barcode result chart of the competition.
    std::function<void(Competition&)> printBarCodeResultChart;
    // The dump options window (XML, JSON or PHP dump) and the plain dump
    // window, each run modally.
    std::function<void()> xmlDumpWindow;
    std::function<void()> plainDumpWindow;
    // The web site's dialog, run modally on the competition.
    std::function<void(Competition&)> webtoolWindow;
    // The Excel exchange's dialog, run modally on the competition; true
    // when an import there changed a result.
    std::function<bool(Competition&)> excelExchWindow;
    // The player import dialog, run modally on the competition in import
    // mode 1 (players), 2 (additional player data) or 3 (team members);
    // true when an import closed it.
    std::function<bool(Competition&, int mode)> importPlayerWindow;
    // The result-submission window, run modally on the competition.
    std::function<void(Competition&)> resultSubmissionWindow;
    // The barcode result entry, run modally on the competition; false when
    // it cannot be shown (no symbology reads the competition's codes).
    std::function<bool(Competition&)> barcodeResultWindow;
    // The pairing explanation of round `round` of group grp, run modally on
    // the pair pl1, pl2 (player indexes, -1 for none); it changes nothing.
    std::function<void(Competition&, CompGroup& grp, int round, int pl1, int pl2)> explanationWindow;
    // The exchange of two players in the pairing of group grp, round `round`
    // selected, run modally; each exchange is made at once.
    std::function<void(Competition&, CompGroup& grp, int round)> swapPairingWindow;
    // The preferences, run modally on their tab `tab` ("EMailTab" ...;
    // empty: the tab last shown), and the advanced-settings window.
    std::function<void(const std::string& tab)> settingsWindow;
    std::function<void()> advancedSettingsWindow;
    // The main window's caption made again (after the preferences).
    std::function<void()> updateMainCap;
    // The file search window (exchange/ui/searchfilewindow.h): searches
    // the folders roots for filename and gives the user's choice: a file,
    // "*" for none, "" for no change. Empty: the same search runs without
    // a window.
    std::function<std::string(const std::string& filename, const std::vector<std::string>& roots)> searchFileWindow;
    // The copy/move players window, shown modally with the choice filled in
    // with the current competition and its selected group; true on OK with
    // the user's choice left in it.
    std::function<bool(MovePlayerChoice&)> movePlayerForm;
    // The report batch dialog, run modally on the competition; it remembers
    // the ticked documents in the competition (without marking it changed).
    std::function<void(Competition&)> multiReporterWindow;
    // --- the record editors of the list commands (maincommands_listedit.cpp).
    // Each shows its dialog modally for record idx of its list, or for a new
    // record (null, idx the number of records), and answers the index of the
    // stored record, -1 when the user cancelled. An editor that stores a
    // change marks the competition changed itself. Empty: the command says
    // that its window is not available yet (notAvailable).
    std::function<int(Competition&, CompGroup* group, int idx)> editGroup;
    std::function<int(CompGroup&, Player* player, int idx)> editPlayer;
    std::function<int(CompGroup&, Plround* round, int idx)> editRound;
    std::function<int(Plround&, Absence* absence, int idx)> editAbsence;
    std::function<int(Plround&, Game* game, int idx)> editGame;
    // The base-data editor of that kind, modal; like the record editors it
    // marks the competition changed when it stores a change. False: there is
    // no editor of that kind.
    std::function<bool(Competition&, BaseDataEditor)> editBaseData;
    // The prohibited pairings window, modal; with a game (the games list's
    // "Add to prohibited") on the pair of the game's two players.
    std::function<void(Competition&, Game* game)> prohibitedPairs;
    // A command whose editor is missing names its caption here ("Edit
    // group" ...); empty: nothing is said.
    std::function<void(const std::string& caption)> notAvailable;
};

// The main window's commands that work on the open competitions, without the
// window: new, open, save (with the ".obk" backup), save all, close, the
// pairing command (with its ".oab" automatic backup) and the simulation. The
// window and the script interpreter call them; questions and messages go
// through DialogForm, whose default button answers in script mode.
//
// The object owns the list of open competitions: while it lives,
// theCompetitionList is its list and theCompetition its current competition
// (never null). It is made with one empty competition.
//
// Saving is honest: every save returns whether the file really reached the
// disk, a backup is made by linking or copying so that the previous file stays
// whole until the new one has replaced it, and a failed save stops save all
// and close.
class MainCommands
{
public:
    explicit MainCommands(MainWindowHooks hooks = {}, const CompetitionDefaults& defaults = CompetitionDefaults());
    ~MainCommands();
    MainCommands(const MainCommands&) = delete;
    MainCommands& operator=(const MainCommands&) = delete;

    CompetitionList& list()
    {
        return *competitions;
    }
    Competition& current() const
    {
        return *theCompetition;
    }
    MainWindowHooks hooks;

    // Makes competition c (an entry of the list) the current one and activates
    // it: its special-absence labels and result notations go into the text
    // tables, its categories become the registered ones, the window shows it.
    void selectComp(Competition& c);
    void activateComp();

    // --- file names
    // The file-type number (1 ovd, 2 otpl, 3 ovdz, 4 otplz, 5 oab, 6 obk,
    // 7 trf, 8 trfx) of fn's extension, any letter case; dflt for others.
    static int filterIndex(const std::string& fn, int dflt);
    // fn without its extension when that is one of the eight; else fn.
    static std::string stripCompExt(const std::string& fn);
    // Where the pairing command keeps the automatic backup of c: its file name
    // with the extension "oab"; for a competition without a known name (or
    // with a relative one) the file of that name in the data folder.
    static std::string automaticBackupName(const Competition& c);

    // --- file commands. Each returns whether it did what it was asked; a
    // false has been explained to the user (or the user cancelled).
    // A new empty competition becomes current (or a never-saved one is
    // reused); "No more space for extra competition" when eight are open.
    void NewComp();
    // kind 0 a competition and 1 a template through the open dialog; 4 opens
    // fn without a dialog (a TRF name as an import). The dialog's TRF filters
    // and a TRF name make it a TRF import (SaveMode::Trf). A file already
    // open is read again only on Yes to the question (default No); No only
    // selects the competition that has it, its unsaved changes kept.
    bool OpenComp(const std::string& fn, int kind);
    // Reads fn into slot (-1 a new one; options 1: a TRF import into the
    // current competition) and makes it current; also used at start-up. A
    // group that names no selected round (a file a script wrote) shows its
    // last round.
    bool OpenComp2(const std::string& fn, SaveMode mode, int options, int slot);
    // OpenComp2 without the file name and the window: reads fn (mode as
    // readcomp, SaveMode::Trf a TRF import, which is refused when it reads no
    // player) into a new competition that takes the slot, and the current
    // place, only when the file was read; its saved group (else its first) is
    // selected. A refused file changes no open competition and keeps the
    // current one, which the window's lists show again (a full refresh).
    bool openComp3(const std::string& fn, SaveMode mode, int options, int slot);
    // Selects the group a read file names (actGroup), else the first one.
    static void selectSavedGroup(Competition& c);
    // Every group that names no selected round gets its last one (none
    // without rounds); the selected group's becomes the selected round.
    static void selectLastRounds(Competition& c);
    // Save, Save as, Export: through the save dialog unless the name is known,
    // the mode is Normal and askname false. True only when the file was written.
    bool SaveComp(const std::string& fn, SaveMode mode, bool askname);
    // Writes the current competition to the file fn names (by its full name,
    // folders::fullPath: through a link, to the link's target) in save mode
    // `mode`; with setName a new name in the normal mode becomes the
    // competition's; with backup the previous file is kept as ".obk" first
    // (never for a TRF). The writer's result: true only when the whole file
    // reached the disk.
    bool SaveComp2(const std::string& fn, SaveMode mode, bool setName, bool backup);
    // Keeps an existing fn as stripCompExt(fn) + ".obk" (replacing an older
    // backup of that name), leaving fn itself untouched: a hard link, else a
    // copy, made under a temporary name and renamed into place. True when
    // there was nothing to keep or the backup is complete; on failure the
    // error is shown and any older backup stays.
    bool backupFile(const std::string& fn);
    // Removes the current competition after CloseHandleDirty allows it; a
    // failed save keeps it open. The last one closed leaves a new empty one.
    bool CloseComp();
    // Whether the current competition may be left: asks to save unsaved
    // changes (Save, Discard, Cancel); a failed save answers false.
    bool CloseHandleDirty(const std::string& question);
    // Saves every changed competition; stops at the first failed save.
    bool SaveAllDirty();
    // Import settings: the open dialog (as Open prepares it for fn), then
    // impComp with the chosen file; false on cancel.
    bool importComp(const std::string& fn, SaveMode mode);
    // The settings of competition file fname into the current competition
    // (whatever mode says); "%s does not exist" and false for a missing file.
    bool impComp(const std::string& fname, SaveMode mode);

    // --- pairing and simulation on the selected group and round
    // The pairing command: the questions of a re-pairing, the target rounds
    // and the pairing numbers, the automatic backup around the pairing run,
    // then the competition is marked changed. Returns the run's success
    // (false also when refused or declined).
    bool GenerateGames();
    // opt 1: pairs and simulates every round of the selected group up to its
    // planned number (adding rounds, with periods of periodlen rounds when
    // periodlen > 0, saving after each round with saveEachRound); opt 2:
    // random results for the selected round. opt 1 stops at the first round
    // whose pairing fails (the run has shown why) and takes that round out
    // again when it added it; the index of that round, -1 when none failed.
    int simulateResults(int opt, bool saveEachRound, int periodlen);
    // Runs the pairing-number dialog; how it closed (Ok without a window).
    ModalResult editPairingNumbers();

    // --- group and round selectors, round tools and round checks
    // (maincommands_rounds.cpp). Each works on the selected group and round
    // and does nothing when the one it needs is missing; a change marks the
    // competition changed and refreshes the window.
    //
    // The selectors. A group change (item -1 for none) makes the group the
    // competition's actGroup and selects its actRound in the round selector;
    // a round change makes the round the group's actRound. The game and
    // absence rows lose their selection either way.
    void selectGroup(int item);
    void nextGroup();
    void previousGroup();
    void selectround(int item);
    // The next round; on the last round (or with none selected) a new round
    // with its default absences when CompGroup::canAddRound allows it.
    void nextRound();
    void previousRound();

    // The round tools. The pairing of a round before the last one paired is
    // kept in FIDE mode (Plround::canChangePairing): the command then only
    // warns. Questions default to No.
    // Takes out the free games and the pairing-allocated byes; nothing
    // without a free game.
    void removeGenerated();
    // Back to the round's default absences, without games.
    void resetRound();
    void optimizeColors();
    void clearResults();
    // The absences of round index `round` into the selected round (with
    // remext this round's own absences go first); "Process ready!" with
    // displayReady. Nothing for a round index that is no other round.
    void copyAbsences(int round, bool remext, bool displayReady);
    // Through the categoryAbsence hook (nothing without it): every player of
    // the chosen category gets one absence of the chosen reason in the
    // selected round, replacing his earlier absences there.
    void addAbsByCat();
    // Appends and pairs round-robin rounds up to the end of a cycle (at
    // least one round; in FIDE mode never beyond the planned rounds). A round
    // whose pairing fails or is cancelled is taken out again and ends it.
    // The first new round becomes the selected one.
    void addRobinRounds();
    void addKeizerFinal();
    // New Scheveningen boards for every match of the selected round; when a
    // match or a board has a result, only after "Do you really want to clear
    // all results in this round?" (No keeps everything, as a script does).
    void generateScheveningen();

    // The round checks and game lists, in the information window.
    // Rounds 0..selected with checks 1 and 2 (and 3 in FIDE mode); "No
    // errors found." when they pass.
    void CheckRanking();
    void ListAdjourned();
    void ListNotCompleted();
    void ListUnrated();
    void ListNotSubmitted();
    // The statistics of the selected group after the selected round.
    void showStatistics();

    // The window's refresh and the refill of one list; nothing without a
    // window.
    void refresh(RefreshMode mode);
    void updateList(MainList list, int idx);

    // --- service commands (maincommands_services.cpp). A command that needs
    // a window returns false, having done nothing, while the hook of that
    // window is empty; true otherwise. The printing and dump commands are
    // WindowCommands' (shell/windowcommands.h).
    // The preferences, then the caption made again and the visible list
    // refreshed.
    bool editSettings();
    // Without expert mode only the error (true). Otherwise the question
    // (default No) unless bit 0x4000 of the settings' flags is set, the
    // window and a full refresh.
    bool runAdvancedSettings();
    // "Search Java": the file search (exchange/searchfileform.h) for
    // filename in the folders of javaSearchRoots ($PATH, JAVA_HOME, the
    // system's Java folder); the choice becomes the setting javapath ("*",
    // nothing found or accepted, clears it; "", no search, changes
    // nothing).
    void SearchFile(const std::string& filename);
    // "Import PGN": a PGN file chosen in the open dialog fills the move
    // lists of the current competition's games and boards that it names
    // (exchange/pgnimporter.h), then "Process ready!" with the games
    // matched and not matched, the identifier tag and escape name they are
    // matched by, and the moves cut; the competition is marked changed when
    // a game was matched, else the report is a warning. A file that cannot
    // be read is said and changes nothing; a cancelled dialog does nothing.
    void importPGNFile();
    // --- group and player tools (maincommands_tools.cpp): the Tools menu's
    // commands on a whole group or on all its players. Each does nothing
    // without the selected group (or round) it needs; questions default to
    // No; "Process ready!" ends the ones that say so.
    //
    // The players of the selected group in a random order, after the
    // question; the players list refilled with none selected.
    void shufflePlayers();
    // The Re-arrange menu's entries, by the entry's control name: the
    // players (SortPlayersOnName, SortPlayersOnTitle, SortPlayersOnRating,
    // SortPlayersOnRanking), the absences (SortAbsencesByRank, ...ByName,
    // ...ByPlayerNr, ...ByReason) and the games (SortGamesByRank,
    // ...ByGameType, ...ByWhiteName, ...ByBlackName) of the selected round.
    // The players themselves, or the round's records, take the new order
    // and their list is refilled with none selected. The competition is
    // marked changed only when the order really changed; "Process ready!"
    // follows every entry. False for a name that is no entry.
    bool sortMenu(const std::string& entry);
    // Copy/move players: through hooks.movePlayerForm (false without it or
    // on cancel), then movePlayers with the choice.
    bool movePlayer();
    // Copies or moves the selected players of the chosen source group to the
    // end of the target group (a new group takes the source group's boards
    // and planned rounds); a player from another competition takes his
    // team, categories and titles by name (fixCommonData). A moved player
    // leaves the source group as remPlayer takes him out, so that every
    // game, absence, bye, prohibited pair and order array there names the
    // right player. The current competition, and in move mode the source
    // competition, are marked changed. False, changing nothing, when the
    // source or target group does not exist or they are the same group.
    bool movePlayers(const MovePlayerChoice& choice);
    // npl, a copy in ncmp of player opl of ocmp: his team, his categories
    // and his and his members' titles become those of ncmp with the same
    // names, each added to ncmp when missing (with the source's team code
    // and weak-team flag, short name, or value). A source index that names
    // no entry gives the first entry of ncmp.
    static void fixCommonData(const Competition& ocmp, Competition& ncmp, Player& npl, const Player& opl);
    // Adds the amount asked through the input window to the initial rating
    // of every rated player of the selected group (initial rating 0 stays).
    void modifyAllRatings();
    // Generate ratings: every group's team start ratings from the members,
    // only in a competition that records team members.
    void CalculateRatings();
    // Every player's performance rating, or actual rating, after the
    // selected round becomes his initial rating.
    void copyTPRtoRtg();
    void copyActualtoRtg();
    // Initial and alternative rating of every player of the group exchanged.
    // Each of the three asks first (default No), naming what it overwrites.
    void ExchInitAltRtg();
    // --- list editing (maincommands_listedit.cpp): add, change, remove and
    // move the records of the groups, players, rounds, absences and games
    // lists. Each works on the selected row of its list (Competition's
    // activeGroup ... activeGame; players, rounds, absences and games of the
    // selected group and round) and does nothing without the row or the
    // group or round it needs. The editors are the hooks editGroup ...; the
    // list is refilled through updateList with the row to select (-1 none),
    // which also becomes the selection's row. A command marks the
    // competition changed only when a record really changed. Questions
    // default to No.
    //
    // Groups. Removing a group that has players or rounds asks first.
    // After each the selectors are refilled (a full refresh).
    void addgroup();
    void changegroup();
    void remgroup();
    // dir -1 (Move up) or 1 (Move down): the active group changes place with
    // that neighbour.
    void swapGroups(int dir);
    // Players. After an edit the names are sorted again.
    void addplayer();
    void changeplayer();
    // Removes the active player as CompGroup::askRemPlayer decides; true
    // when he was removed.
    bool remplayer();
    void swapPlayers(int dir);
    // Toggles the active player's membership of category cat (0 <= cat <
    // the number of categories).
    void setCategory(int cat);
    // Rounds. A new round needs CompGroup::canAddRound; in FIDE mode only
    // the latest round may be removed and the order of rounds stays.
    void addround();
    void changeround();
    void remround();
    // Every round of the selected group, after a question.
    void remAllRounds();
    void swapRounds(int dir);
    // Absences of the selected round; removing one asks with warnRemGame.
    void addabsence();
    void changeabsence();
    void remabsence();
    void swapAbsences(int dir);
    // Games of the selected round; the rows are list positions
    // (Plround::listIdx). Removing one asks with warnRemGame.
    void addgame();
    void changegame();
    void remgame();
    void swapGames(int dir);
    // The active game goes to the end of round `round` of the selected group
    // (the selected round itself included), keeping its players, result,
    // type and id. Nothing for a round that does not exist.
    void moveGame(int round);
    // Toggles the active game's game type gmtp (0 <= gmtp < the number of
    // game types).
    void setGameType(int gmtp);
    // The active game's venue becomes vn (0 <= vn < the number of venues).
    void setVenue(int vn);
    // The check box "Show unfinished games only": the Competition tab's
    // controls are stored (paramsToComp), then the games list is refilled
    // selecting the game that was active.
    void swapUnfinishedGames();

    // The one-key edits typed on a selected row (maincommands_listkeys.cpp),
    // key being the character of
    // the key press (8 Backspace, 127 Delete, 13 Enter). Each answers
    // whether the key was taken as a command of its list: false without a
    // selected row and for a key that means nothing there (a result key in a
    // minor competition, ":" without allowExtraTools ...). Backspace and
    // Delete remove the row, Enter opens its editor. A key that sets a
    // value selects the next row afterwards with the setting autoMoveDown
    // (modgame: with movedown), also when the value was already set; a value
    // refused in FIDE mode has been explained and moves nowhere.
    bool modGroup(char key);
    bool modRound(char key);
    // The player's default status (PlayerStatus) by key: space, A available;
    // M, N, C, D the absence reasons 0 to 3; 1 (O) to 5 Other 1 to 5; - 0 Z
    // loss bye, = H draw bye, + F win bye (letters in either case). A status
    // whose absence reason FIDE mode refuses is not set.
    bool modPlayer(char key);
    // The absence's reason by key (M N C D reasons 0 to 3; - 0 Z, = H, + F
    // the byes; 1 (O) to 5 Other 1 to 5; B the manual pairing bye outside
    // FIDE mode), as far as FIDE mode allows it in the round; A the
    // automatic minor score.
    bool modAbsence(char key);
    // The game's result, flags and type by key: space . ? N no result; 1 W,
    // / 3 D, 0 2 B the three results, 4 and 5 the draws +/- and -/+; + - _
    // the forfeits 1-0F, 0-1F, 0-0F; A adjourned (in FIDE mode on and off,
    // else on to resumed, finished and none); : a simulated result (with
    // allowExtraTools); # F fixed or free; C the colours swapped (not in FIDE
    // mode); M automatic minor scores; R rated; S submitted (in FIDE mode a
    // submitted game stays submitted). Outside minor competitions the minor
    // scores follow the result.
    bool modgame(char key);
    bool modgame(char key, bool movedown);

    // The base-data editors (editBaseData); afterwards the visible tab is
    // refreshed, with the selectors for the periods, categories and external
    // opponents.
    void editBaseData(BaseDataEditor editor);

private:
    // What every competition the list makes gets before anyone sees it: the
    // save command, the pairing's services, its first group selected, and
    // the built-in Dutch engine 17 in place of JaVaFo 2 when that is not
    // installed.
    void prepare(Competition& c);
    void simulateRound(CompGroup& g, int rd);
    bool saveDialog(std::string& fn, SaveMode& mode);
    void setInitialDirs(const std::string& fn);
    bool importTRF(Competition& c, const std::string& fn, int options);

    // Before the list: it serves the competitions for as long as they live.
    PairingService pairingService;
    std::unique_ptr<CompetitionList> competitions;
    CompetitionList* previousList = nullptr;
    Competition* previousCurrent = nullptr;
    SaveDialogState openState;
    SaveDialogState saveState;
};
