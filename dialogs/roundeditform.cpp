#include "dialogs/roundeditform.h"

#include "competition/competition.h"
#include "foundation/datetime.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/enumtables.h"
#include "records/plround.h"

#include <algorithm>
#include <string>

namespace {

// No planned number limits the rounds of a group but in FIDE mode.
constexpr int OPEN_ROUND_LIMIT = 10000;

// A new first round's Amsterdam parameters.
constexpr int DEFAULT_POOL_SIZE = 8;
constexpr int DEFAULT_MEETINGS = 1;

// The numeric fields hold words.
constexpr long long MAX_WORD_FIELD = 32767;

// The controls that decide which others are enabled when they change or are left.
bool decidesEnabling(const std::string& name)
{
    return name == "RoundLayout" || name == "PoolSelect" || name == "PoolSize" || name == "AmstGrouping";
}

} // namespace

RoundEditForm::RoundEditForm()
{
    controls.add("RoundNr", ControlKind::Edit).readOnly = true;
    controls.add("RoundName", ControlKind::Edit);
    controls.add("RoundDate", ControlKind::Date);
    controls.add("PeriodSelect", ControlKind::Choice);
    controls.add("confirmed", ControlKind::CheckBox);
    controls.add("ResetScores", ControlKind::CheckBox);
    controls.add("RoundLayout", ControlKind::Choice);
    controls.add("PoolSize", ControlKind::NumEdit);
    controls.add("Meetings", ControlKind::NumEdit);
    controls.add("PoolSelect", ControlKind::Choice);
    controls.add("AmstGrouping", ControlKind::Choice);
    controls.add("RoundMemo", ControlKind::RichEdit);
    controls.add("AmsterdamsTab", ControlKind::Label);
    keyRules.dropProhibited = true;
}

void RoundEditForm::init(Competition& c, CompGroup& g, Plround* rd, int ridx)
{
    comp = &c;
    group = &g;
    actRound = rd;
    actIdx = ridx;
    controls.setText("RoundNr", std::to_string(ridx + 1));

    controls["PoolSelect"].items = TXT_PICKMETHOD;
    controls["AmstGrouping"].items = TXT_AMSTGROUPING;
    std::vector<std::string>& layouts = controls["RoundLayout"].items;
    layouts.clear();
    for (const auto& l : c.rankLayouts)
        layouts.push_back(l->name);
    std::vector<std::string>& periods = controls["PeriodSelect"].items;
    periods.clear();
    for (const auto& p : c.periods)
        periods.push_back(p->name);

    const std::string defaultName = formatText(txt(TXT_DFLT_ROUND), ridx + 1);
    controls["RoundName"].hint = defaultName;
    if (rd) {
        addSpace = 0;
        controls.setText("RoundName", rd->name);
        controls["RoundDate"].date = rd->date;
        controls.setText("PoolSize", std::to_string(rd->preferredPoolSize));
        controls.setText("Meetings", std::to_string(rd->roundmeetings));
        controls["PoolSelect"].index = rd->pickMethod;
        controls["AmstGrouping"].index = rd->amstgrouping;
        controls["PeriodSelect"].index = rd->period;
        controls["RoundLayout"].index = rd->roundLayout;
        controls["confirmed"].checked = rd->confirmed;
        controls["ResetScores"].checked = rd->resetScores;
        controls["RoundMemo"].items = rd->roundMemo.controlLines();
    } else {
        addSpace = 1;
        controls.setText("RoundName", c.roundNaming ? defaultName : std::string());
        controls["RoundDate"].date = dateToday();
        if (const Plround* before = g.round(ridx - 1)) {
            controls["PeriodSelect"].index = before->period;
            controls.setText("PoolSize", std::to_string(before->preferredPoolSize));
            controls.setText("Meetings", std::to_string(before->roundmeetings));
            controls["PoolSelect"].index = before->pickMethod;
            controls["AmstGrouping"].index = before->amstgrouping;
        } else {
            controls["PeriodSelect"].index = c.nrperiods() > 0 ? 0 : -1;
            controls.setText("PoolSize", std::to_string(DEFAULT_POOL_SIZE));
            controls.setText("Meetings", std::to_string(DEFAULT_MEETINGS));
            controls["PoolSelect"].index = 0;
            controls["AmstGrouping"].index = 0;
        }
        controls["RoundLayout"].index = c.mainRanking();
        controls["confirmed"].checked = true;
        controls["ResetScores"].checked = false;
        controls["RoundMemo"].items.clear();
    }
    enableButtons();
}

void RoundEditForm::onShow()
{
    if (comp)
        controls.show("AmsterdamsTab", comp->pairingsyst == SYSTEM_AMSTERDAM);
    RecordDialogForm::onShow();
}

void RoundEditForm::left(const std::string& name)
{
    if (decidesEnabling(name))
        enableButtons();
}

int RoundEditForm::roundLimit() const
{
    return comp->pairingsyst == SYSTEM_SWISS && comp->fideMode ? group->tgtrounds : OPEN_ROUND_LIMIT;
}

void RoundEditForm::enableButtons()
{
    if (!comp)
        return;
    const bool amsterdam = comp->pairingsyst == SYSTEM_AMSTERDAM;
    // Groups of minimal byes need pools of an even size; text that is no
    // number counts as 1.
    const bool oddPools = controls.whole("PoolSize", 1) % 2 != 0 && controls.index("AmstGrouping") != 0;
    const bool ok = !(amsterdam && oddPools);
    const int rounds = group->nrrounds();
    controls.enable(buttonName(DialogButton::Ok), ok);
    controls.enable(buttonName(DialogButton::Next), ok && actIdx + 1 < rounds);
    controls.enable(buttonName(DialogButton::Previous), ok && actIdx > 0);
    controls.enable(buttonName(DialogButton::Add), ok && rounds + addSpace < roundLimit());
    controls.enable(buttonName(DialogButton::Remove), actRound != nullptr);
    controls.enable(buttonName(DialogButton::Cancel), true);

    controls.show("confirmed", !comp->allRoundsConfirmed);
    // An outside engine pairs as if scores never started afresh.
    const bool outside = comp->outsideEngine() != OutsideProgram::None;
    controls.enable("ResetScores", !outside || actIdx == 0 || (actRound && actRound->resetScores));
    for (const char* name : { "PoolSize", "Meetings", "PoolSelect" })
        controls.enable(name, amsterdam);
    controls.enable("RoundLayout", comp->useRoundLayouts());
}

void RoundEditForm::focus()
{
    focusName = "RoundName";
}

int RoundEditForm::recordCount() const
{
    return group->nrrounds();
}

void RoundEditForm::initAt(int idx)
{
    init(*comp, *group, group->round(idx), idx);
}

void RoundEditForm::store()
{
    if (!actRound)
        actRound = group->round(group->addround(true));
    Plround& r = *actRound;
    r.name = controls.text("RoundName");
    r.date = controls.at("RoundDate").date;
    r.period = controls.index("PeriodSelect");
    r.confirmed = controls.checked("confirmed");
    r.resetScores = controls.checked("ResetScores");
    // The window keeps the fields in range; a pool of no players would
    // leave nothing to divide by.
    r.preferredPoolSize = int(std::clamp(controls.whole("PoolSize", DEFAULT_POOL_SIZE), 1LL, MAX_WORD_FIELD));
    r.roundmeetings = int(std::clamp(controls.whole("Meetings", DEFAULT_MEETINGS), 0LL, MAX_WORD_FIELD));
    r.pickMethod = controls.index("PoolSelect");
    r.amstgrouping = controls.index("AmstGrouping");
    r.roundMemo.takeControlLines(controls.at("RoundMemo").items);
    r.roundLayout = controls.index("RoundLayout");
    addSpace = 0;
    retIdx = actIdx;
    comp->changed = true;
}

bool RoundEditForm::removeRecord()
{
    if (!group->canRemRound(actIdx)) {
        DialogForm->runWarning(txt(TXT_FIDE_REMOVE_LATEST_ROUND_ONLY));
        return false;
    }
    if ((actRound->hasGames() || actRound->hasAbsences()) && DialogForm->runYesNo(txt(TXT_ASK_DELETE_ROUND), 0) != 1)
        return false;
    group->remround(actIdx);
    actRound = nullptr;
    comp->changed = true;
    return true;
}

bool RoundEditForm::mayAddAnother()
{
    return group->canAddRound();
}
