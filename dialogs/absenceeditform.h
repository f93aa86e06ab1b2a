#pragma once

#include "dialogs/boardtoolbar.h"
#include "dialogs/pairinglock.h"
#include "forms/bindingrow.h"
#include "forms/recorddialog.h"
#include "forms/recordlist.h"
#include "records/absboard.h"

#include <functional>
#include <string>
#include <vector>

class Absence;
class Competition;
class Plround;

// The absence dialog: one absence of a round (a bye, an absence, a special
// absence, an external game, a free score or a recorded result) and, where
// absences record team members, the boards of a team's absence.
//
// Controls (names as the window makes them): Number (read-only), Pool,
// Subround, PlayerSelect (the group's participants by sort name in name
// order: entry i is player namerank[i]), ReasonSelect (the reasons in
// reasonList), ExtOpponent, ExtColor, ExtResult, FreeScore, MinorFor,
// MinorAgainst, PlayerAlt, RatedAbsence, AutoMinor, Boards (list view:
// "Index", member, "Result"), AbsenceMemo; buttons OkBtn, CancelBtn, PrevBtn,
// NextBtn, RemBtn, AddBtn, EditBtn and the board tool bar AddBoardBtn,
// ModifyBoardBtn, RemoveBoardBtn, FillBoardsBtn, assignIndividualsBtn,
// MvUpBoardBtn, MvDnBoardBtn. The tabs GeneralTab, DetailsTab, BoardsTab and
// MemoTab are states without a widget of their own: the window shows and
// hides its tab pages by their visible flag and reports the tab shown
// (tabShown).
//
// The absence becomes part of the round on its first store; the boards of a
// stored absence change at once (board keys, the tool bar, a new player
// clearing the members), and Cancel does not undo them.
class AbsenceEditForm : public RecordDialogForm, public BoardToolBar
{
public:
    // The window's object name.
    static constexpr const char* windowName = "AbsenceForm";
    // The controls, by the names their window and tests use.
    static constexpr ControlName GeneralTab { "GeneralTab", ControlKind::Label };
    static constexpr ControlName DetailsTab { "DetailsTab", ControlKind::Label };
    static constexpr ControlName BoardsTab { "BoardsTab", ControlKind::Label };
    static constexpr ControlName MemoTab { "MemoTab", ControlKind::Label };
    static constexpr ControlName Number { "Number", ControlKind::Edit };
    static constexpr ControlName Pool { "Pool", ControlKind::Edit };
    static constexpr ControlName Subround { "Subround", ControlKind::WholeNumber };
    static constexpr ControlName PlayerSelect { "PlayerSelect", ControlKind::Choice };
    static constexpr ControlName ReasonSelect { "ReasonSelect", ControlKind::Choice };
    static constexpr ControlName ExtOpponent { "ExtOpponent", ControlKind::Choice };
    static constexpr ControlName ExtColor { "ExtColor", ControlKind::Choice };
    static constexpr ControlName ExtResult { "ExtResult", ControlKind::Choice };
    static constexpr ControlName FreeScore { "FreeScore", ControlKind::Number };
    static constexpr ControlName MinorFor { "MinorFor", ControlKind::Number };
    static constexpr ControlName MinorAgainst { "MinorAgainst", ControlKind::Number };
    static constexpr ControlName PlayerAlt { "PlayerAlt", ControlKind::Number };
    static constexpr ControlName RatedAbsence { "RatedAbsence", ControlKind::CheckBox };
    static constexpr ControlName AutoMinor { "AutoMinor", ControlKind::CheckBox };
    static constexpr ControlName AbsenceMemo { "AbsenceMemo", ControlKind::RichEdit };

    AbsenceEditForm();

    // The controls bound to an absence's fields as they stand (the others
    // convert or depend on the reason).
    static const std::vector<DialogRow<Absence>>& rows();

    // Fills the dialog from absence ab of round `round` of competition c;
    // ab null: a new absence to be appended at index aidx (the round's
    // number of absences).
    void init(Competition& c, Plround& round, Absence* ab, int aidx);

    // The AbsBoardScore a key typed in the board list sets; -1 for a key
    // that sets none.
    static int boardKeyScore(const DialogKey& key);

    // The boards of a team's absence: index, the absent team's member and
    // the result; the tool bar adds and modifies boards (the absence stored
    // first), removes and moves them, fills them up and puts the members on
    // them. After every refill the result follows the boards (setResult); a
    // score key (boardKeyScore) sets the board's result. The absence-board
    // dialog is boards.edit (the window's).
    struct BoardList : BoardListOps<BoardList, AbsenceEditForm, Absence, AbsBoard, &AbsBoard::reason, boardKeyScore>
    {
        static const std::vector<ListToolButton>& toolBar();
        // "Index", the absent team (PlayerDefaultText while none is chosen),
        // "Result".
        static std::vector<std::string> columns(const AbsenceEditForm& f, const Absence*);
        static std::vector<std::string> cells(const Absence& absence, int idx);
    };
    RecordList<BoardList> boards;

    // Refills the board list from ab (null: no rows) with row idx selected
    // (-1 none), then lets the result follow; nothing where absences record
    // no members. The absence-board dialog calls it after each step.
    void updateBoards(Absence* ab, int idx);
    // Minor scores and the reason made to agree (the minors from the boards
    // and the reason from the minors where the competition says so).
    void setResult();
    // The window shows tab `tab`; showing BoardsTab stores an absence not yet
    // stored (when a board could be added) and refills the board list.
    void tabShown(const std::string& tab) override;

    // Header of the board list's member column while no player is chosen.
    std::string PlayerDefaultText = "Player";

    Absence* actAbs = nullptr; // null while a new absence is not yet stored
    std::vector<int> reasonList; // the AbsenceReason of each ReasonSelect entry
    PairingLock pairingLock; // the round's pairing lock and the Edit button

    void onShow() override;
    void handleButton(DialogButton b) override;
    void beforeEnter() override;
    void changed(const std::string& name) override;
    void left(const std::string& name) override;
    void clicked(const std::string& name) override;
    void listDoubleClicked(const std::string& name) override;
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

private:
    void fill(Absence* ab, int aidx);
    int selectedReason() const; // -1 none
    int selectedPlayer() const; // player index, -1 none
    bool selectReason(int reason); // false when it is not offered
    void followMinors();
    // The absence stored (without validation), the main list refreshed and
    // the dialog refilled from it, for the board actions.
    void storeForBoards();
    void boardAction(const std::string& name);
    int selectedBoard() const; // -1 none
    int nrBoards() const;

    Plround* round = nullptr;
};
