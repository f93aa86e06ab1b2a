/*
 * Keeps a board's result and its two minor scores consistent, and maps list entries to result
 * codes and member indexes. The rule runs one way per competition: either the minors decide the
 * result, or the result sets the minors to 1 or 0. takeUpBoard must run before fillResults and
 * setResult, which read the competition it stores. Codes and list entries are filled in parallel,
 * so an entry's index has to go through resultList to become a code.
 */
#include "dialogs/boardformbase.h"

#include "competition/competition.h"
#include "foundation/tools.h"
#include "records/individual.h"
#include "records/player.h"

#include <algorithm>
#include <string>

namespace {

bool among(const std::vector<int>& codes, int code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

} // namespace

int resultByMinors(const BoardResultRules& rules, int result, double first, double second)
{
    if (result == rules.adjourned)
        return result;
    // With minors 3 and 1 a draw becomes firstWins, while a result in keepFirst stays. At 0.5 each
    // an empty result becomes a draw, but at 0 each it stays empty.
    const int c = theTools.cmp(first, second, -5, false);
    if (c == 0) {
        if (result == rules.none)
            return first > 0 ? rules.draw : rules.none;
        return among(rules.keepEqual, result) ? result : rules.draw;
    }
    if (c > 0)
        return among(rules.keepFirst, result) ? result : rules.firstWins;
    return among(rules.keepSecond, result) ? result : rules.secondWins;
}

BoardFormBase::BoardFormBase(const BoardKind& k)
    : kind(k)
{
    for (ControlName name : { kind.result, kind.firstMinor, kind.secondMinor })
        controls.add(name);
    controls.add(BoardNumber).readOnly = true;
}

void BoardFormBase::takeUpBoard(Competition& c, int idx, bool stored)
{
    comp = &c;
    actIdx = idx;
    addSpace = stored ? 0 : 1;
    controls.setText(BoardNumber, std::to_string(idx + 1));
}

int BoardFormBase::chosenResult() const
{
    const int i = controls.index(kind.result);
    return i >= 0 && i < int(resultList.size()) ? resultList[size_t(i)] : -1;
}

void BoardFormBase::fillResults(int current)
{
    ControlState& st = controls[kind.result];
    resultList.clear();
    st.items.clear();
    // The board's own code is offered even when the competition does not accept it, so that it can
    // still be shown as selected. With codes 0, 2 and 5 offered, entry 1 stands for code 2.
    for (int i = 0; i < kind.resultCount; ++i)
        if (kind.available(*comp, i) || i == current) {
            resultList.push_back(i);
            st.items.push_back(kind.resultText(i));
        }
    selectResult(current);
}

void BoardFormBase::selectResult(int code)
{
    controls[kind.result].index = theTools.index(resultList, code);
}

void BoardFormBase::fillMembers(const std::string& name, const Player* team, int member)
{
    ControlState& st = controls[name];
    st.items = { "-" };
    if (team)
        for (const auto& ind : team->individuals)
            st.items.push_back(ind->sortName());
    // With three members the list has four entries: member 1 selects entry 2, and member 5 selects
    // nothing.
    st.index = member + 1 >= 0 && member + 1 < int(st.items.size()) ? member + 1 : -1;
}

int BoardFormBase::chosenMember(const std::string& name, int keep) const
{
    const int i = controls.index(name);
    // Undoes the shift of one made by fillMembers: entry 2 gives member 1.
    return i >= 0 ? i - 1 : keep;
}

void BoardFormBase::fillMinors(double first, double second)
{
    controls.setText(kind.firstMinor, DialogControls::numberText(first));
    controls.setText(kind.secondMinor, DialogControls::numberText(second));
}

double BoardFormBase::minor(const std::string& name) const
{
    return controls.number(name, 0);
}

void BoardFormBase::setResult()
{
    const BoardResultRules& rules = kind.rules;
    const int result = chosenResult();
    if (result < 0)
        return;
    if ((comp->*kind.minorResults)()) {
        selectResult(resultByMinors(rules, result, minor(kind.firstMinor), minor(kind.secondMinor)));
        return;
    }
    // Overwrites what was typed in the minors; a result in neither list, such as a match board's
    // draw, gives 0 and 0.
    fillMinors(among(rules.firstOne, result) ? 1 : 0, among(rules.secondOne, result) ? 1 : 0);
}

void BoardFormBase::beforeEnter()
{
    setResult();
}

void BoardFormBase::left(const std::string& name)
{
    if (name == kind.result || name == kind.firstMinor || name == kind.secondMinor) {
        // The result is settled first, because the buttons depend on whether one is chosen.
        setResult();
        enableButtons();
    }
}

void BoardFormBase::enableBoardButtons(bool roomForAnother)
{
    enableRecordButtons(chosenResult() >= 0, roomForAnother, existingBoard());
    controls.enable(kind.result, true);
}

void BoardFormBase::focus()
{
    for (const std::string& name : kind.memberLists)
        if (controls.index(name) <= 0) {
            focusName = name;
            return;
        }
    focusName = chosenResult() <= 0 ? kind.result.text : OkBtn.text;
}
