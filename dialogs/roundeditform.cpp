#include "dialogs/roundeditform.h"

#include "competition/competition.h"
#include "forms/bindingrow.h"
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

} // namespace

const std::vector<DialogRow<Plround>>& RoundEditForm::rows()
{
    using namespace dialogrows;
    using R = RoundEditForm;
    using P = Plround;
    using C = const Competition&;
    // A pool of no players would leave nothing to divide by: text that is no
    // number stores the defaults.
    static const std::vector<DialogRow<P>> table = {
        field<P>("General", R::RoundNr, "Round:", {}),
        field<P>("General", R::RoundName, "Name:", &P::name),
        field<P>("General", R::RoundDate, "Date:", &P::date),
        listed<P>("General", R::PeriodSelect, "Period:", &P::period, [](C c) { return itemNames(c.periods); }),
        field<P>("Details", R::confirmed, "Confirmed", &P::confirmed),
        field<P>("Details", R::ResetScores, "Reset scores", &P::resetScores),
        listed<P>("Details", R::RoundLayout, "Ranking:", &P::roundLayout, [](C c) { return itemNames(c.rankLayouts); }),
        whole<P>("Amsterdams", R::PoolSize, "Pool size:", &P::preferredPoolSize, 1, kWordMax, DEFAULT_POOL_SIZE),
        whole<P>("Amsterdams", R::Meetings, "Meetings:", &P::roundmeetings, 0, kWordMax, DEFAULT_MEETINGS),
        choice<P>("Amsterdams", R::PoolSelect, "Pool select:", &P::pickMethod, TXT_PICKMETHOD),
        choice<P>("Amsterdams", R::AmstGrouping, "Group creation:", &P::amstgrouping, TXT_AMSTGROUPING),
        field<P>("Memo", R::RoundMemo, "", &P::roundMemo),
    };
    return table;
}

RoundEditForm::RoundEditForm()
{
    declareRows(controls, rows());
    controls[RoundNr].readOnly = true;
    controls.add(AmsterdamsTab);
    keyRules.dropProhibited = true;
}

void RoundEditForm::init(Competition& c, CompGroup& g, Plround* rd, int ridx)
{
    comp = &c;
    group = &g;
    actRound = rd;
    actIdx = ridx;
    addSpace = rd ? 0 : 1;
    controls.setText(RoundNr, std::to_string(ridx + 1));
    fillRowItems(controls, rows(), c);

    const std::string defaultName = formatText(txt(TXT_DFLT_ROUND), ridx + 1);
    controls[RoundName].hint = defaultName;
    if (rd)
        loadRows(controls, rows(), *rd);
    else {
        // A new round (today, the main ranking, the first Amsterdam
        // parameters) takes the period and the Amsterdam parameters of the
        // round before it.
        Plround fresh(g, ridx);
        fresh.name = c.roundNaming ? defaultName : std::string();
        fresh.confirmed = true;
        fresh.period = c.nrperiods() > 0 ? 0 : -1;
        if (const Plround* before = g.round(ridx - 1)) {
            fresh.period = before->period;
            fresh.preferredPoolSize = before->preferredPoolSize;
            fresh.roundmeetings = before->roundmeetings;
            fresh.pickMethod = before->pickMethod;
            fresh.amstgrouping = before->amstgrouping;
        }
        loadRows(controls, rows(), fresh);
    }
    enableButtons();
}

void RoundEditForm::onShow()
{
    if (comp)
        controls.show(AmsterdamsTab, comp->pairingsyst == SYSTEM_AMSTERDAM);
    RecordDialogForm::onShow();
}

void RoundEditForm::left(const std::string& name)
{
    // The controls that decide which others are enabled.
    if (name == RoundLayout || name == PoolSelect || name == PoolSize || name == AmstGrouping)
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
    const bool oddPools = controls.whole(PoolSize, 1) % 2 != 0 && controls.index(AmstGrouping) != 0;
    const bool ok = !(amsterdam && oddPools);
    enableRecordButtons(ok, group->nrrounds() + addSpace < roundLimit(), actRound != nullptr);

    controls.show(confirmed, !comp->allRoundsConfirmed);
    // An outside engine pairs as if scores never started afresh.
    const bool outside = comp->outsideEngine() != OutsideProgram::None;
    controls.enable(ResetScores, !outside || actIdx == 0 || (actRound && actRound->resetScores));
    for (ControlName name : { PoolSize, Meetings, PoolSelect })
        controls.enable(name, amsterdam);
    controls.enable(RoundLayout, comp->useRoundLayouts());
}

void RoundEditForm::focus()
{
    focusName = RoundName;
}

int RoundEditForm::recordCount() const
{
    return group->nrrounds();
}

void RoundEditForm::initAt(int idx)
{
    init(*comp, *group, group->round(idx), idx);
}

bool RoundEditForm::store()
{
    const bool added = !actRound;
    if (added)
        actRound = group->round(group->addround(true));
    return storeRows(controls, rows(), *actRound) || added;
}

bool RoundEditForm::removeRecord()
{
    if (!group->canRemRound(actIdx)) {
        DialogForm->runWarning(txt(TXT_FIDE_REMOVE_LATEST_ROUND_ONLY));
        return false;
    }
    // No is the default: Enter keeps the round's games and absences.
    if ((actRound->hasGames() || actRound->hasAbsences())
        && DialogForm->runYesNo(txt(TXT_ASK_DELETE_ROUND), Answer::No) != Answer::Yes)
        return false;
    group->remround(actIdx);
    actRound = nullptr;
    return true;
}

bool RoundEditForm::mayAddAnother()
{
    return group->canAddRound();
}
