#include "dialogs/groupeditform.h"

#include "competition/competition.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"

#include <algorithm>
#include <string>

namespace {

// A new group's defaults.
constexpr int DEFAULT_BOARDS = 1;
constexpr int DEFAULT_ROUNDS = 9;

// The numeric fields hold 16-bit integers.
constexpr long long MAX_FIELD = 32767;

} // namespace

GroupEditForm::GroupEditForm()
{
    controls.add("GroupNumber", ControlKind::Edit).readOnly = true;
    controls.add("GroupName", ControlKind::Edit);
    controls.add("Boards", ControlKind::NumEdit);
    controls.add("TgtRounds", ControlKind::NumEdit);
    controls.add("GroupMemo", ControlKind::RichEdit);
    keyRules.dropProhibited = true;
    keyRules.enterInDropDown = false;
}

void GroupEditForm::init(Competition& c, CompGroup* grp, int gidx)
{
    comp = &c;
    actGroup = grp;
    actIdx = gidx;
    controls.setText("GroupNumber", std::to_string(gidx + 1));
    if (grp) {
        addspace = 0;
        controls.setText("GroupName", grp->groupName);
        controls.setText("Boards", std::to_string(grp->boards));
        controls.setText("TgtRounds", std::to_string(grp->tgtrounds));
        controls["GroupMemo"].items = grp->groupMemo.controlLines();
    } else {
        addspace = 1;
        controls.setText("GroupName", formatText(txt(TXT_DFLT_GROUP), gidx + 1));
        controls.setText("Boards", std::to_string(DEFAULT_BOARDS));
        controls.setText("TgtRounds", std::to_string(DEFAULT_ROUNDS));
        controls["GroupMemo"].items.clear();
    }
    enableButtons();
}

void GroupEditForm::enableButtons()
{
    if (!comp)
        return;
    const int groups = comp->nrgroups();
    controls.enable(buttonName(DialogButton::Ok), true);
    controls.enable(buttonName(DialogButton::Cancel), true);
    controls.enable(buttonName(DialogButton::Next), actIdx + 1 < groups);
    controls.enable(buttonName(DialogButton::Previous), actIdx > 0);
    controls.enable(buttonName(DialogButton::Add), groups + addspace < maxGroups);
    controls.enable(buttonName(DialogButton::Remove), actGroup != nullptr);
}

void GroupEditForm::focus()
{
    focusName = "GroupName";
}

int GroupEditForm::recordCount() const
{
    return comp->nrgroups();
}

void GroupEditForm::initAt(int idx)
{
    init(*comp, idx >= 0 && idx < comp->nrgroups() ? comp->groups[size_t(idx)].get() : nullptr, idx);
}

// The planned rounds typed; text that is no number keeps the number stored.
int GroupEditForm::typedRounds() const
{
    const long long dflt = actGroup ? actGroup->tgtrounds : DEFAULT_ROUNDS;
    return int(std::clamp(controls.whole("TgtRounds", dflt), 0LL, MAX_FIELD));
}

bool GroupEditForm::validForm()
{
    if (!comp->fideMode || !actGroup)
        return true;
    const int planned = typedRounds();
    const int old = actGroup->tgtrounds;
    bool valid = true;
    if (planned < actGroup->nrrounds()) {
        DialogForm->runError(txt(TXT_ROUNDS_LESS_THAN_PRESENT));
        valid = false;
    } else if (planned != old && actGroup->lastStartedRound() >= 0) {
        const int started = actGroup->lastStartedRound() + 1;
        const TextId question
            = started < old && started < planned ? TXT_ASK_CHANGE_ROUNDS_PAIRED : TXT_ASK_CHANGE_ROUNDS_RISK;
        valid = DialogForm->runYesNo(txt(question), 1) == 1;
    }
    if (!valid)
        controls.setText("TgtRounds", std::to_string(old));
    return valid;
}

void GroupEditForm::store()
{
    if (!actGroup)
        actGroup = comp->groups[size_t(comp->addgroup())].get();
    CompGroup& g = *actGroup;
    g.groupName = controls.text("GroupName");
    g.boards = int(std::clamp(controls.whole("Boards", g.boards), 1LL, MAX_FIELD));
    g.tgtrounds = typedRounds();
    g.groupMemo.takeControlLines(controls.at("GroupMemo").items);
    addspace = 0;
    retIdx = actIdx;
    comp->changed = true;
}

bool GroupEditForm::removeRecord()
{
    if ((actGroup->nrplayers() > 0 || actGroup->nrrounds() > 0)
        && DialogForm->runYesNo(txt(TXT_ASK_DELETE_GROUP), 1) != 1)
        return false;
    comp->remGroup(actIdx);
    actGroup = nullptr;
    comp->changed = true;
    return true;
}
