#include "dialogs/boardformbase.h"

#include "foundation/tools.h"
#include "records/individual.h"
#include "records/player.h"

#include <algorithm>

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

BoardFormBase::BoardFormBase(ControlName result, ControlName first, ControlName second)
    : resultName(result)
    , firstMinor(first)
    , secondMinor(second)
{
    for (ControlName name : { resultName, firstMinor, secondMinor })
        controls.add(name);
}

int BoardFormBase::chosenResult() const
{
    const int i = controls.index(resultName);
    return i >= 0 && i < int(resultList.size()) ? resultList[size_t(i)] : -1;
}

void BoardFormBase::selectResult(int code)
{
    controls[resultName].index = theTools.index(resultList, code);
}

void BoardFormBase::fillMembers(const std::string& name, const Player* team, int member)
{
    ControlState& st = controls[name];
    st.items = { "-" };
    if (team)
        for (const auto& ind : team->individuals)
            st.items.push_back(ind->sortName());
    st.index = member + 1 >= 0 && member + 1 < int(st.items.size()) ? member + 1 : -1;
}

int BoardFormBase::chosenMember(const std::string& name, int keep) const
{
    const int i = controls.index(name);
    return i >= 0 ? i - 1 : keep;
}

void BoardFormBase::fillMinors(double first, double second)
{
    controls.setText(firstMinor, DialogControls::numberText(first));
    controls.setText(secondMinor, DialogControls::numberText(second));
}

double BoardFormBase::minor(const std::string& name) const
{
    return controls.number(name, 0);
}

void BoardFormBase::setResult()
{
    const BoardResultRules& rules = resultRules();
    const int result = chosenResult();
    if (result < 0)
        return;
    if (minorResults()) {
        selectResult(resultByMinors(rules, result, minor(firstMinor), minor(secondMinor)));
        return;
    }
    fillMinors(among(rules.firstOne, result) ? 1 : 0, among(rules.secondOne, result) ? 1 : 0);
}

void BoardFormBase::beforeEnter()
{
    setResult();
}

void BoardFormBase::left(const std::string& name)
{
    if (name == resultName || name == firstMinor || name == secondMinor) {
        setResult();
        enableButtons();
    }
}

void BoardFormBase::enableBoardButtons(bool roomForAnother)
{
    enableRecordButtons(chosenResult() >= 0, roomForAnother, existingBoard());
    controls.enable(resultName, true);
}

void BoardFormBase::focusFirstOpen(const std::vector<std::string>& memberLists)
{
    for (const std::string& name : memberLists)
        if (controls.index(name) <= 0) {
            focusName = name;
            return;
        }
    focusName = chosenResult() <= 0 ? resultName.text : OkBtn.text;
}
