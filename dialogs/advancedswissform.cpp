/*
 * Binds the advanced Swiss options of a competition to check boxes and one choice, and greys out
 * those the chosen pairing does not use. One static table, rows(), drives everything: the
 * constructor declares the controls from it, init loads the competition's members through it and
 * store writes them back. The enabling runs separately over kRules, which combine the
 * competition's pairing with the ticks as they currently stand on screen. init has to come first,
 * because enableButtons and store do nothing while comp is null.
 */
#include "dialogs/advancedswissform.h"

#include "competition/competition.h"
#include "forms/enablerules.h"
#include "foundation/enumtables.h"
#include "foundation/tools.h"
#include "records/swissengines.h"

namespace advancedswiss {

using F = AdvancedSwissForm;

// What the rules read: the chosen Swiss pairing and the boxes as they stand.
struct SwissRuleInput
{
    // Worked out from the competition at each enabling pass, so it does not go stale when the
    // pairing is changed.
    SwissChoice swiss;
    SwissVariant variant;
    // A reference, not a copy: rules further down the table must see the enabled states that
    // earlier rows set in the same pass.
    const DialogControls& controls;

    // Narrower than swiss.dutch alone: the rules that use it concern options of the 15 and 17
    // engines.
    bool dutchBuiltIn() const
    {
        return swiss.dutch15 || swiss.dutch17;
    }
    // A tick in a disabled box counts as off here, so a dependent control does not open because of
    // an option that is itself out of use.
    bool enabledAndTicked(ControlName name) const
    {
        return controls.enabled(name) && controls.checked(name);
    }
    // A player may break the colour balance only where the rules may be
    // applied and are not always applied.
    bool colourBreaksOpen() const
    {
        // Enabled and unticked gives true; enabled and ticked gives false; disabled gives false
        // whatever the tick.
        return controls.enabled(F::ForceApplyColBal) && !controls.checked(F::ForceApplyColBal);
    }
};

using In = SwissRuleInput;

// The colour-break rows come after ForceApplyColBal's and WideColBreak's,
// whose enabled states they read.
constexpr EnableRule<In> kRules[] = {
    { F::ForceApplyColBal,
        [](const In& in) {
            // A Burstein Swiss without FIDE mode and without an outside Dutch program opens the
            // box. With FIDE mode on it is disabled, colourBreaksOpen then turns false, and
            // Colbreak, WideColBreak and with it BlameColBreaker close in the same pass.
            return in.swiss.swiss && !in.swiss.outsideDutch && !in.swiss.fide
                && isOneOf(in.variant, { SWISS_DUTCH, SWISS_BUCHHOLZ, SWISS_LIM, SWISS_BURSTEIN });
        } },
    { F::SwissQualFloat, [](const In& in) { return in.dutchBuiltIn() && !in.swiss.fide; } },
    { F::SwissQualMerged, [](const In& in) { return in.dutchBuiltIn() && !in.swiss.fide; } },
    { F::IgnoreMergedGroupFloats, [](const In& in) { return in.dutchBuiltIn() && !in.swiss.fide; } },
    { F::SwissQualHet, [](const In& in) { return in.swiss.dutch17 && !in.swiss.fide; } },
    { F::CheckFloatPairability, [](const In& in) { return in.swiss.dutch15; } },
    { F::RemoveUnpairables, [](const In& in) { return in.swiss.dutch15; } },
    { F::AcceptRelaxForLSG, [](const In& in) { return in.swiss.dutch && !in.swiss.fide; } },
    { F::RelaxBeforeBacktrack, [](const In& in) { return in.dutchBuiltIn(); } },
    { F::KeepNotEmptyWrmForMergedGroups, [](const In& in) { return in.dutchBuiltIn(); } },
    { F::KeepWrmWithObtains, [](const In& in) { return in.dutchBuiltIn(); } },
    { F::WeightedTiebreaks, [](const In& in) { return in.swiss.swiss && in.variant == SWISS_BURSTEIN; } },
    { F::Colbreak, [](const In& in) { return in.colourBreaksOpen(); } },
    { F::WideColBreak, [](const In& in) { return in.colourBreaksOpen(); } },
    { F::BlameColBreaker, [](const In& in) { return in.enabledAndTicked(F::WideColBreak); } },
};

// A colour break past its entries keeps the option's value.
const RowRules<DialogRow<Competition>> kKeep { true, {} };

} // namespace advancedswiss

// The table is built on the first call and shared by every form. A new option needs its row here
// to be declared, loaded and stored, and a row in kRules only if its enabling depends on
// something.
const std::vector<DialogRow<Competition>>& AdvancedSwissForm::rows()
{
    using namespace dialogrows;
    using C = Competition;
    using F = AdvancedSwissForm;
    static const char* const common = "Common";
    // This page's name is not its caption; the page entry in the table supplies "Dutch (Rating)".
    static const char* const dutch = "Rating";
    static const char* const others = "Others";
    static const std::vector<DialogRow<C>> table = {
        // clang-format off
        field<C>(common, F::ForceApplyColBal, "Always apply color balance rules", &C::forceApplyColBal),
        choice<C>(common, F::Colbreak, "Player can violate B2:", &C::colBreak, TXT_COLBREAK),
        field<C>(common, F::WideColBreak, "Only one violating player needed to create B2 violating pair", &C::wideColBreak),
        field<C>(common, F::BlameColBreaker, "The only violator never gets his color preference", &C::blameColBreaker),
        page<C>(dutch, "Dutch (Rating)"),
        field<C>(dutch, F::SwissQualFloat, "Optimize score difference for floaters", &C::SwissQualFloat),
        field<C>(dutch, F::SwissQualMerged, "Optimize score difference for merged groups", &C::SwissQualMerged),
        field<C>(dutch, F::SwissQualHet, "Minimize hetero loss with merged groups", &C::SwissQualHet),
        field<C>(dutch, F::KeepNotEmptyWrmForMergedGroups, "Keep not empty waitroom for merged groups", &C::KeepNotEmptyWrmForMergedGroups),
        field<C>(dutch, F::KeepWrmWithObtains, "Keep waiting room with obtained players", &C::KeepWrmWithObtains),
        field<C>(dutch, F::RemoveUnpairables, "Remove unpairables", &C::removeUnpairables),
        field<C>(dutch, F::IgnoreMergedGroupFloats, "Ignore floats in merged groups", &C::IgnoreMergedGroupFloats),
        field<C>(dutch, F::CheckFloatPairability, "Check pairability of floaters", &C::CheckFloatPairability),
        field<C>(dutch, F::AcceptRelaxForLSG, "Accept relax for LSG", &C::acceptRelaxForLSG),
        field<C>(dutch, F::RelaxBeforeBacktrack, "Quality relax before backtrack", &C::relaxBeforeBacktrack),
        field<C>(others, F::WeightedTiebreaks, "Weighted tie-breaks", &C::weightedTiebreaks),
        // clang-format on
    };
    return table;
}

AdvancedSwissForm::AdvancedSwissForm()
{
    // The controls must exist before init can fill them or a rule can look them up by name.
    declareRows(controls, rows());
}

void AdvancedSwissForm::init(Competition& c)
{
    comp = &c;
    // Clears the outcome of an earlier showing.
    modalResult = ModalResult::None;
    // Items go in before values, since Colbreak's value is an index into them, and the enabling
    // comes last because it reads the ticks just loaded.
    fillRowItems(controls, rows(), c);
    loadRowsWith<MemberAccess>(controls, rows(), c, advancedswiss::kKeep);
    enableButtons();
}

void AdvancedSwissForm::enableButtons()
{
    if (comp)
        applyEnableRules(
            controls, advancedswiss::kRules, advancedswiss::In { swissChoice(*comp), comp->swsvariant, controls });
}

bool AdvancedSwissForm::store()
{
    // Without a competition this reports no change. The row rules are the same as in init, so a
    // value the controls could not show on loading is kept on storing too.
    return comp && storeRowsWith<MemberAccess>(controls, rows(), *comp, advancedswiss::kKeep);
}
