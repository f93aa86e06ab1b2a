#pragma once

#include "dialogs/boardtoolbar.h"
#include "dialogs/pairinglock.h"
#include "forms/bindingrow.h"
#include "forms/checkpicker.h"
#include "forms/recorddialog.h"
#include "forms/recordlist.h"
#include "records/board.h"

#include <functional>
#include <string>
#include <vector>

class Competition;
class Duel;
class Game;
class Plround;

// The tool tip of the PGN identifier label of the game and board dialogs:
// the catalogue format TXT_PGNID_HINT_TAGGED when c writes the identifier
// as a tag (tagIdentifier), else TXT_PGNID_HINT_PLAIN, its "%s" filled with
// the identifier of d as it goes into PGN. A format whose placeholders are
// not its English text's (empty, until a hints file or a language file
// gives one) is replaced by the English format.
std::string pgnIdentifierHint(const Competition& c, const Duel& d);

// The game dialog's rules: one game (pairing) of a round, its players,
// colours, result, minor and alternative scores, details, game types, moves
// and memo, and in a team competition that records members the boards of
// the match. The group is the round's group.
//
// Controls (by name): GameNumber, PGNIdentifier (label with hint),
// WhiteSelect, BlackSelect (the group's participants in name order),
// ResultSelect (the results of resultList), WhiteMinor, BlackMinor,
// WhiteAlt, BlackAlt, Fixed, SwapColBtn, EditBtn on the General tab; Pool,
// SubRound, VenueSelect, GameTime, RatedGame, SubmitGame, AutoMinor,
// GmtpList, GmtpEditBtn on the Details tab; the board list Boards and its
// tool bar (AddBoardBtn ... MvDnBlackBtn) on the Boards tab; StartPos and
// MoveList on the Moves tab, GameMemo on the Memo tab.
//
// What changes at once: the boards of a stored match (board results typed in
// the list, members and boards moved, boards added or removed, members
// cleared when a team changes) and the colours swapped with Swap; Cancel
// undoes none of it. Everything else is stored by OK, Previous, Next and Add.
class GameEditForm : public RecordDialogForm, public BoardToolBar
{
public:
    // The window's object name.
    static constexpr const char* windowName = "GameForm";
    // The controls, by the names their window and tests use.
    static constexpr ControlName GameNumber { "GameNumber", ControlKind::Edit };
    static constexpr ControlName GameTime { "GameTime", ControlKind::Edit };
    static constexpr ControlName GmtpList { "GmtpList", ControlKind::Edit };
    static constexpr ControlName StartPos { "StartPos", ControlKind::Edit };
    static constexpr ControlName WhiteMinor { "WhiteMinor", ControlKind::Number };
    static constexpr ControlName BlackMinor { "BlackMinor", ControlKind::Number };
    static constexpr ControlName WhiteAlt { "WhiteAlt", ControlKind::Number };
    static constexpr ControlName BlackAlt { "BlackAlt", ControlKind::Number };
    static constexpr ControlName SubRound { "SubRound", ControlKind::WholeNumber };
    static constexpr ControlName Pool { "Pool", ControlKind::Edit };
    static constexpr ControlName WhiteSelect { "WhiteSelect", ControlKind::Choice };
    static constexpr ControlName BlackSelect { "BlackSelect", ControlKind::Choice };
    static constexpr ControlName ResultSelect { "ResultSelect", ControlKind::Choice };
    static constexpr ControlName VenueSelect { "VenueSelect", ControlKind::Choice };
    static constexpr ControlName Fixed { "Fixed", ControlKind::CheckBox };
    static constexpr ControlName RatedGame { "RatedGame", ControlKind::CheckBox };
    static constexpr ControlName SubmitGame { "SubmitGame", ControlKind::CheckBox };
    static constexpr ControlName AutoMinor { "AutoMinor", ControlKind::CheckBox };
    static constexpr ControlName GmtpEditBtn { "GmtpEditBtn", ControlKind::Button };
    static constexpr ControlName MvUpWhiteBtn { "MvUpWhiteBtn", ControlKind::Button };
    static constexpr ControlName MvDnWhiteBtn { "MvDnWhiteBtn", ControlKind::Button };
    static constexpr ControlName MvUpBlackBtn { "MvUpBlackBtn", ControlKind::Button };
    static constexpr ControlName MvDnBlackBtn { "MvDnBlackBtn", ControlKind::Button };
    static constexpr ControlName PGNIdentifier { "PGNIdentifier", ControlKind::Label };
    static constexpr ControlName MoveList { "MoveList", ControlKind::RichEdit };
    static constexpr ControlName GameMemo { "GameMemo", ControlKind::RichEdit };
    // The Boards tab, offered in a team competition that records members.
    // The tabs (currentTab): GeneralTab, DetailsTab, BoardsTab, MovesTab and
    // MemoTab.
    static constexpr ControlName BoardsTab { "BoardsTab", ControlKind::Label };

    GameEditForm();

    // The controls bound to a game's fields as they stand (the others
    // convert, choose or depend on the competition).
    static const std::vector<DialogRow<Game>>& rows();

    // Fills the dialog from game g of round `round` (nullptr: a new game to
    // be appended, gidx then the round's number of games). Resets allowEdits.
    void init(Competition& c, Plround& round, Game* g, int gidx);

    Game* actGame = nullptr; // the game edited; nullptr while a new game is not stored
    std::vector<int> resultList; // the ResultCode of each entry of ResultSelect
    PairingLock pairingLock; // the round's pairing lock and the Edit button
    // Captions of the board list's team columns while no team is chosen.
    std::string HomeDefaultText = "Home";
    std::string AwayDefaultText = "Away";

    // The BoardResultCode a key of the board list enters; -1 for other keys.
    static int boardResultKey(const DialogKey& key);

    // The boards of the match: index, the two teams' members and the
    // result; the tool bar adds, modifies (the game stored first), removes
    // and moves boards, fills them up, puts the members on them and moves a
    // team's members. After every refill the minor scores follow the boards
    // (setResult); a result key (boardResultKey) sets the board's result.
    // The board dialog is boards.edit (the window's).
    struct BoardList : BoardListOps<BoardList, GameEditForm, Game, Board, &Board::reslt, boardResultKey>
    {
        static const std::vector<ListToolButton>& toolBar();
        // "Index", the home and away teams chosen (their default texts while
        // none is), "Result".
        static std::vector<std::string> columns(const GameEditForm& f, const Game*);
        static std::vector<std::string> cells(const Game& match, int idx);
    };
    RecordList<BoardList> boards;

    // Refills the board list from match gm (nullptr: no rows) with row idx
    // selected when it is a row (else none), then runs setResult so that
    // automatic minor scores follow the boards. Also the board dialog's
    // refresh of this list.
    void updateBoards(Game* gm, int idx);
    // The Boards tab is shown: a new game is stored first when Add is
    // enabled; then the list is refilled.
    void updateGameBoards();
    // Showing the Boards tab refills its list (updateGameBoards).
    void tabShown(const std::string& tab) override;
    // The minor scores follow the result, or (automatic results) the result
    // follows the minor scores; then the enabled controls are recomputed.
    void setResult();

    // Exchanges the colours of gm and of each of its boards. Where a result
    // changes with the colours, "Also swap the result?" is asked once, by the
    // game or by the first board whose result changes, and the answer holds
    // for every later board. Marks the competition changed; refreshes nothing.
    static void SwapColors(Game& gm);

    // The game's types, picked from the competition's in the pop-up menu
    // (GmtpList shows the checked names joined by "+").
    CheckPicker gameTypes { { GmtpList, GmtpEditBtn, "Game types:", "GmtpEditList" } };

    void onShow() override;
    void handleButton(DialogButton b) override;
    void beforeEnter() override;
    void changed(const std::string& name) override;
    void left(const std::string& name) override;
    void clicked(const std::string& name) override;
    void listDoubleClicked(const std::string& name) override;
    // Result keys typed in the board list set the selected board's result.
    bool listKey(const std::string& name, const DialogKey& key) override;
    void enableButtons() override;
    std::map<std::string_view, std::string*> windowStrings() override;
    void focus() override;

protected:
    int recordCount() const override;
    void initAt(int idx) override;
    bool validForm() override;
    bool store() override;
    bool removeRecord() override;
    int listIndex(int idx) const override;

private:
    int chosenResult() const; // the ResultCode of the chosen entry, 0 for none
    void selectResult(int code); // chooses the entry of code when offered
    int chosenPlayer(const std::string& list) const; // player index, -1 none
    int playerEntry(int player) const; // the list entry of a player, -1 none
    void showPGNIdentifier();
    bool minorsFitResult();
    bool acceptPresence(int player);
    void teamChanged(bool white);
    // The board tool bar.
    void boardTool(const std::string& name);
    void storeAndRefill(); // store, refresh the main list, refill from the stored game
    void moveMember(bool white, int delta);
    int selectedBoard() const; // the selected row, -1 none

    Plround* round = nullptr;
};
