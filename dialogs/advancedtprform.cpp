#include "dialogs/advancedtprform.h"

#include "competition/competition.h"
#include "forms/enablerules.h"
#include "foundation/enumtables.h"
#include "foundation/tools.h"

#include <limits>

namespace advancedtpr {

using F = AdvancedTPRForm;

// What the rules read: the competition and the two choices as they stand.
struct TprRuleInput
{
    const Competition& comp;
    int damping; // TPRDamping's position (0 "Never")
    int groups; // TPRGroups's position (0 "Never")
};

// The TPR expectation over the player's own TPR (tprWePars 0, 2, 3, 4).
bool tprExpectation(const TprRuleInput& in)
{
    return isOneOf(in.comp.tprWePars, { 0, 2, 3, 4 });
}

constexpr EnableRule<TprRuleInput> kRules[] = {
    { F::TPRGroupDiff, [](const TprRuleInput& in) { return in.groups != 0; } },
    { F::DampRating, [](const TprRuleInput& in) { return in.damping != 0; } },
    { F::DampCount, [](const TprRuleInput& in) { return in.damping != 0; } },
    // 6: the Sonas expectancy formula.
    { F::LimitSonasExpectancy, [](const TprRuleInput& in) { return in.comp.expectancyFormula == 6; } },
    { F::ForceExtremeTPRs,
        [](const TprRuleInput& in) { return tprExpectation(in) && in.groups == 0 && in.damping == 0; } },
    { F::adjAvgTPRPerIter, [](const TprRuleInput& in) { return in.comp.adjAvgTPR; } },
    { F::WeightedAvgRating, [](const TprRuleInput& in) { return in.comp.adjAvgTPR; } },
    // tprFormula 1: the adjustment formula, which damps by itself.
    { F::AORDamping, [](const TprRuleInput& in) { return in.damping != 0 && in.comp.tprFormula != 1; } },
};

// The options' own values are kept where the controls show none (a choice
// past its entries, a damp count below zero, text that is no number).
const RowRules<DialogRow<Competition>> kKeep { true, {} };

} // namespace advancedtpr

const std::vector<DialogRow<Competition>>& AdvancedTPRForm::rows()
{
    using namespace dialogrows;
    using C = Competition;
    using F = AdvancedTPRForm;
    constexpr double kIntMax = std::numeric_limits<int>::max();
    static const std::vector<DialogRow<C>> table = {
        choice<C>("", F::TPRDamping, "TPR damping:", &C::tprDamping, TXT_TPRDAMPING),
        choice<C>("", F::DampRating, "Damp rating:", &C::dampRating, TXT_DAMPRATING),
        whole<C>("", F::DampCount, "Damp count:", &C::dampCount, 0, kIntMax),
        choice<C>("", F::aorCalc, "AOR calculation:", &C::aorCalc, TXT_AORCALC),
        choice<C>("", F::TPRGroups, "Use SCC groups:", &C::tprgroups, TXT_TPRGROUPS),
        field<C>("", F::TPRGroupDiff, "TPR group difference:", &C::tprgroupdiff),
        field<C>("", F::ChessMetrFact, "Chessmetrics factor:", &C::chessMetrFact),
        field<C>("", F::LimitSonasExpectancy, "Limit Sonas expectancy", &C::limitSonasExpectancy),
        field<C>("", F::ForceExtremeTPRs, "Force +/-inf. TPR for 0%/100% score.", &C::forceExtremeTPRs),
        field<C>("", F::adjAvgTPRPerIter, "Adjust TPRs after each iteration", &C::adjAvgTPRPerIter),
        field<C>("", F::AORDamping, "AOR damping", &C::aorDamping),
        field<C>("", F::WeightedAvgRating, "Adjust to weighted average", &C::weightedAvgRating),
    };
    return table;
}

AdvancedTPRForm::AdvancedTPRForm()
{
    declareRows(controls, rows());
}

void AdvancedTPRForm::init(Competition& c)
{
    comp = &c;
    modalResult = ModalResult::None;
    fillRowItems(controls, rows(), c);
    loadRowsWith<MemberAccess>(controls, rows(), c, advancedtpr::kKeep);
    enableButtons();
}

void AdvancedTPRForm::enableButtons()
{
    if (comp)
        applyEnableRules(controls, advancedtpr::kRules,
            advancedtpr::TprRuleInput { *comp, controls.index(TPRDamping), controls.index(TPRGroups) });
}

bool AdvancedTPRForm::store()
{
    return comp && storeRowsWith<MemberAccess>(controls, rows(), *comp, advancedtpr::kKeep);
}
