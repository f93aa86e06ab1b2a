#pragma once

#include "forms/dialogcontrols.h"
#include "forms/recorddialog.h"

#include <string>
#include <vector>

class Competition;
class Player;
struct CompOptions;

// How the result of a board follows its two minor scores ("first" is the
// white member of a match board, the absent team's member of an absence
// board), in the codes of the board's own result type.
struct BoardResultRules
{
    int none; // no result
    int adjourned; // never changed
    int draw; // what equal minors give
    int firstWins; // what a higher first minor gives
    int secondWins;
    std::vector<int> keepEqual; // results equal minors leave as they stand
    std::vector<int> keepFirst; // results a higher first minor leaves
    std::vector<int> keepSecond;
    // Without minor results: the results for which the first (second) minor
    // becomes 1; every other result sets it to 0.
    std::vector<int> firstOne;
    std::vector<int> secondOne;
};

// The result of a board whose minors are first and second: adjourned stays;
// otherwise the result follows the minors (compared with a tolerance of
// 0.00001), keeping a result that already agrees with them; no result stays
// empty at equal minors unless the first minor is above 0.
int resultByMinors(const BoardResultRules& rules, int result, double first, double second);

// What tells the two kinds of board apart in their dialogs (a board of a
// team match, a board of a team's absence): the controls of the result rule,
// the member lists, the result codes with their texts and which of them are
// offered, and how and when the result follows the minor scores.
struct BoardKind
{
    ControlName result; // the result list
    ControlName firstMinor;
    ControlName secondMinor;
    std::vector<std::string> memberLists; // the member lists, in focus order
    BoardResultRules rules;
    int resultCount; // the result codes are 0 .. resultCount - 1
    const std::string& (*resultText)(int code);
    // Whether code may be entered (besides the board's own, always offered).
    bool (*available)(const CompOptions& c, int code);
    // Whether the competition has the result follow the minor scores.
    bool (CompOptions::*minorResults)() const;
};

// What the two board dialogs (a board of a team match, a board of a team's
// absence) share: one or two drop-down lists of team members ("-" then the
// members in member order by sort name; entry i + 1 is member i), a result
// list offering the codes of resultList, two minor edits whose result
// follows the other (setResult: when the result or a minor edit is left and
// before Enter acts as OK), and the walk over the owner's boards, which are
// stored at once: a new board is appended on its first store, Remove asks
// nothing, and every step refreshes the owner dialog's board list
// (refreshList). OK, Previous, Next and Add need a result; Previous and Next
// also a board before or after this one; Add room for another board (the
// board list's limit); Remove an existing board. The focus goes to the first
// member list still at "-", else to the result list while no result is set,
// else to OK.
class BoardFormBase : public RecordDialogForm
{
public:
    static constexpr ControlName BoardNumber { "BoardNumber", ControlKind::Edit };
    // The range of the minor edits (2 decimals).
    static constexpr double minorLimit = 999999;

    // The codes of the result list's entries, in entry order.
    std::vector<int> resultList;

    // The chosen result code; -1 when no entry is chosen.
    int chosenResult() const;
    // Runs the result-and-minors rule on the dialog's controls.
    void setResult();

    void beforeEnter() override;
    void left(const std::string& name) override;
    void focus() override;

protected:
    // kind outlives the dialog (a table of the dialog's own).
    explicit BoardFormBase(const BoardKind& kind);

    // The board shown is stored already.
    virtual bool existingBoard() const = 0;

    // Takes up board idx of the owner in competition c: a board not yet
    // stored (stored false) holds a place of the owner's limit (addSpace);
    // BoardNumber shows idx + 1.
    void takeUpBoard(Competition& c, int idx, bool stored);

    // Fills member list `name` with "-" and the members of team (none when
    // team is nullptr) and selects member `member` (-1 "-"). A member index
    // the team does not have selects nothing; store then keeps it.
    void fillMembers(const std::string& name, const Player* team, int member);
    // The member chosen in list `name` (-1 "-"); keep when nothing is chosen.
    int chosenMember(const std::string& name, int keep) const;
    // Offers the codes the competition accepts and the code `current`, and
    // selects current (nothing when it is not offered).
    void fillResults(int current);
    void selectResult(int code);
    void fillMinors(double first, double second);
    double minor(const std::string& name) const;
    // The enabled record buttons: OK, Previous, Next and Add need a result,
    // Add also room for another board (roomForAnother: the board list's
    // addRefusal with addSpace is empty), Remove a stored board.
    void enableBoardButtons(bool roomForAnother);

    const BoardKind& kind;
};

// A board dialog over the boards of one owner (a match and its Boards, a
// team's absence and its AbsBoards): the board shown (actBoard), the walk
// over the owner's boards, a new board appended to the owner on its first
// store, and Remove. The dialog says what is its own: its controls filled
// from the board shown (show) and stored into it (store, on the board
// storedBoard answers).
template <class Owner, class Entry> class OwnedBoardForm : public BoardFormBase
{
public:
    // Fills the dialog from board bd of owner (nullptr: a new board that will
    // be appended at index bidx, the owner's number of boards).
    void init(Competition& c, Owner& o, Entry* bd, int bidx)
    {
        owner = &o;
        actBoard = bd;
        takeUpBoard(c, bidx, bd != nullptr);
        const Entry fresh(o, bidx);
        show(bd ? *bd : fresh);
        enableButtons();
    }

    Entry* actBoard = nullptr; // nullptr while a new board is not stored

protected:
    using BoardFormBase::BoardFormBase;

    // Fills the dialog's own controls from shown (a new board while actBoard
    // is nullptr).
    virtual void show(const Entry& shown) = 0;
    // The board to store into: the one shown, or a new board appended to
    // the owner first (added then true).
    Entry& storedBoard(bool& added)
    {
        added = !actBoard;
        if (added) {
            actIdx = owner->addBoard();
            actBoard = owner->boards[size_t(actIdx)].get();
        }
        return *actBoard;
    }

    bool existingBoard() const override
    {
        return actBoard != nullptr;
    }
    int recordCount() const override
    {
        return owner->nrBoards();
    }
    void initAt(int idx) override
    {
        init(*comp, *owner, idx < owner->nrBoards() ? owner->boards[size_t(idx)].get() : nullptr, idx);
    }
    bool removeRecord() override
    {
        if (!actBoard)
            return false;
        owner->remBoard(actIdx);
        actBoard = nullptr;
        return true;
    }

    Owner* owner = nullptr;
};
