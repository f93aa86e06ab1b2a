#pragma once

#include "forms/recorddialog.h"

#include <string>
#include <vector>

class Competition;
class Player;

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
// board list's limit); Remove an existing board.
class BoardFormBase : public RecordDialogForm
{
public:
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

protected:
    // resultName and the two minor edits name the controls of the rule.
    BoardFormBase(ControlName resultName, ControlName firstMinor, ControlName secondMinor);

    virtual const BoardResultRules& resultRules() const = 0;
    // Whether the competition has the result follow the minor scores.
    virtual bool minorResults() const = 0;
    // The board shown is stored already.
    virtual bool existingBoard() const = 0;

    // Fills member list `name` with "-" and the members of team (none when
    // team is nullptr) and selects member `member` (-1 "-"). A member index
    // the team does not have selects nothing; store then keeps it.
    void fillMembers(const std::string& name, const Player* team, int member);
    // The member chosen in list `name` (-1 "-"); keep when nothing is chosen.
    int chosenMember(const std::string& name, int keep) const;
    // Offers the codes 0 .. count - 1 that `offered` accepts and the code
    // `current`, and selects current (nothing when it is not offered).
    template <class Offered> void fillResults(int count, int current, Offered offered)
    {
        ControlState& st = controls[resultName];
        resultList.clear();
        st.items.clear();
        for (int i = 0; i < count; ++i)
            if (offered(i) || i == current) {
                resultList.push_back(i);
                st.items.push_back(resultText(i));
            }
        selectResult(current);
    }
    virtual std::string resultText(int code) const = 0;
    void selectResult(int code);
    void fillMinors(double first, double second);
    double minor(const std::string& name) const;
    // The enabled record buttons: OK, Previous, Next and Add need a result,
    // Add also room for another board (roomForAnother: the board list's
    // addRefusal with addSpace is empty), Remove a stored board.
    void enableBoardButtons(bool roomForAnother);
    // The focus on the first member list still at "-", else on the result
    // list while no result is set, else on OK.
    void focusFirstOpen(const std::vector<std::string>& memberLists);

    const ControlName resultName;
    const ControlName firstMinor;
    const ControlName secondMinor;
};
