/*
 * Edits one group of a competition, or collects the values of a new one, through a table that
 * binds controls to group fields. Filling the dialog loads the controls from the group or from
 * defaults, and storing writes them back through the same table. A null group pointer marks a new
 * group until storing appends it to the competition. That state also decides which buttons are
 * offered and whether the planned rounds are checked.
 */
#include "dialogs/groupeditform.h"

#include "competition/competition.h"
#include "forms/bindingrow.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/filelimits.h"

#include <algorithm>
#include <string>

namespace {

// A new group's defaults.
constexpr int DEFAULT_ROUNDS = 9;

} // namespace

const std::vector<DialogRow<CompGroup>>& GroupEditForm::rows()
{
    using namespace dialogrows;
    using F = GroupEditForm;
    using G = CompGroup;
    // Text that is no number keeps the number stored.
    static const std::vector<DialogRow<G>> table = {
        field<G>("General", F::GroupNumber, "Group:", {}),
        field<G>("General", F::GroupName, "Name:", &G::groupName),
        // Fill makes a match's boards up to this count: no more than a file holds.
        whole<G>("General", F::Boards, "Boards per game:", &G::boards, 1, fileLimit(FileLimit::BoardsPerMatch)),
        whole<G>("General", F::TgtRounds, "Number of rounds:", &G::tgtrounds, 0, kWordMax),
        field<G>("Memo", F::GroupMemo, "", &G::groupMemo),
    };
    return table;
}

GroupEditForm::GroupEditForm()
{
    declareRows(controls, rows());
    // The number follows from the group's position and is bound to no field, so typing here could
    // not be stored.
    controls[GroupNumber].readOnly = true;
    keyRules.dropProhibited = true;
    keyRules.enterInDropDown = false;
}

void GroupEditForm::init(Competition& c, CompGroup* grp, int gidx)
{
    comp = &c;
    actGroup = grp;
    actIdx = gidx;
    addSpace = grp ? 0 : 1;
    controls.setText(GroupNumber, std::to_string(gidx + 1));
    if (grp)
        loadRows(controls, rows(), *grp);
    else {
        controls.setText(GroupName, formatText(txt(TXT_DFLT_GROUP), gidx + 1));
        controls.setText(Boards, "1");
        controls.setText(TgtRounds, std::to_string(DEFAULT_ROUNDS));
        // Removes the memo lines left by the group shown before.
        controls[GroupMemo].items.clear();
    }
    enableButtons();
}

void GroupEditForm::enableButtons()
{
    if (!comp)
        return;
    // addSpace counts the new group being entered as if it were stored. With 999 groups, showing a
    // stored one gives 999 < 1000, but entering a new one gives 1000 < 1000, which is false.
    enableRecordButtons(true, comp->nrgroups() + addSpace < maxGroups, actGroup != nullptr);
}

void GroupEditForm::focus()
{
    focusName = GroupName;
}

int GroupEditForm::recordCount() const
{
    return comp->nrgroups();
}

void GroupEditForm::initAt(int idx)
{
    // An index outside the groups opens a new group; the number of groups itself is the place for
    // appending.
    init(*comp, idx >= 0 && idx < comp->nrgroups() ? comp->groups[size_t(idx)].get() : nullptr, idx);
}

// The planned rounds typed; text that is no number keeps the number stored.
int GroupEditForm::typedRounds() const
{
    const long long dflt = actGroup ? actGroup->tgtrounds : DEFAULT_ROUNDS;
    // Limits the number to the range the field takes: -3 becomes 0.
    return int(std::clamp(double(controls.whole(TgtRounds, dflt)), 0.0, dialogrows::kWordMax));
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
        // lastStartedRound counts from 0, so index 2 means 3 started rounds. Going from 9 to 7
        // planned rounds then asks the "paired" question, as 3 is below both; going from 9 to 3
        // asks the "risk" one.
        const int started = actGroup->lastStartedRound() + 1;
        const TextId question
            = started < old && started < planned ? TXT_ASK_CHANGE_ROUNDS_PAIRED : TXT_ASK_CHANGE_ROUNDS_RISK;
        valid = DialogForm->runYesNo(txt(question), Answer::No) == Answer::Yes;
    }
    if (!valid)
        controls.setText(TgtRounds, std::to_string(old));
    return valid;
}

bool GroupEditForm::store()
{
    const bool added = !actGroup;
    if (added)
        actGroup = comp->groups[size_t(comp->addgroup())].get();
    // storeRows stands first so that it runs for a new group too; a new group counts as a change
    // even if no field differs.
    return storeRows(controls, rows(), *actGroup) || added;
}

bool GroupEditForm::removeRecord()
{
    // An empty group goes without a question; one with players or rounds needs a Yes.
    if ((actGroup->nrplayers() > 0 || actGroup->nrrounds() > 0)
        && DialogForm->runYesNo(txt(TXT_ASK_DELETE_GROUP), Answer::No) != Answer::Yes)
        return false;
    comp->remGroup(actIdx);
    // The removed group must not be reached through the old pointer.
    actGroup = nullptr;
    return true;
}
