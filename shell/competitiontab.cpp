#include "shell/competitiontab.h"

#include "competition/competition.h"
#include "foundation/countrylist.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/enumtables.h"
#include "foundation/languagelist.h"
#include "foundation/tools.h"
#include "records/absence.h"
#include "records/resultcodes.h"
#include "records/swissengines.h"
#include "texts/localtexts.h"

#include <algorithm>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

// A namespace of its own: a unity build puts these helper names beside other
// files' file-local ones.
namespace tabform {
namespace {

    // The walker's way to the option a row is bound to: a member of the
    // competition's options or of its ranking scores.
    struct TabAccess
    {
        template <class T, class C> static auto get(const TabField& f, C& comp)
        {
            using Ptr = std::conditional_t<std::is_const_v<C>, const T*, T*>;
            if (const Ptr v = MemberAccess::member<T, CompOptions>(f, comp))
                return v;
            return Ptr(MemberAccess::member<T, CompScores>(f, comp.rankingScores));
        }
    };

    // The option a row is bound to, when it is of type T; null for another type.
    template <class T, class C> auto valueOf(const TabField& f, C& comp)
    {
        return TabAccess::get<T>(f, comp);
    }

    // A field that holds a scoped enumeration: a choice whose item index is
    // the enumeration's stored number, which the walker (it takes ints)
    // leaves to the tab.
    template <class M> constexpr bool isEnumField = false;
    template <class E> constexpr bool isEnumField<E CompOptions::*> = std::is_enum_v<E>;

    // The stored number of such a field; none for another field.
    std::optional<int> enumChoice(const TabField& f, const Competition& comp)
    {
        return std::visit(
            [&](auto m) -> std::optional<int> {
                if constexpr (isEnumField<decltype(m)>)
                    return int(comp.*m);
                else
                    return std::nullopt;
            },
            f);
    }

    // Such a field takes the name of stored number n; false for another field.
    bool storeEnumChoice(const TabField& f, Competition& comp, int n)
    {
        return std::visit(
            [&](auto m) {
                if constexpr (isEnumField<decltype(m)>) {
                    using E = std::remove_reference_t<decltype(comp.*m)>;
                    comp.updateIndex(comp.*m, E(n));
                    return true;
                } else
                    return false;
            },
            f);
    }

    const std::vector<std::string>* swissEngineNames(SwissVariant variant)
    {
        switch (variant) {
        case SWISS_DUTCH:
            return &TXT_ENGINE;
        case SWISS_BUCHHOLZ:
            return &TXT_ENGINE_BHLZ;
        case SWISS_BURSTEIN:
            return &TXT_ENGINE_BURST;
        default:
            return nullptr;
        }
    }

    // The Swiss variant's engine option takes the engine at position index
    // of its list, which is the option's stored number.
    void updateSwissEngine(Competition& comp, int index)
    {
        switch (comp.swsvariant) {
        case SWISS_DUTCH:
            comp.updateIndex(comp.swissRtgAlg, DutchEngine(index));
            break;
        case SWISS_BUCHHOLZ:
            comp.updateIndex(comp.swissBhlzAlg, BuchholzEngine(index));
            break;
        case SWISS_BURSTEIN:
            comp.updateIndex(comp.swissBurstAlg, BursteinEngine(index));
            break;
        default:
            break;
        }
    }

    // The edits of the scores that FIDE mode locks once the first rounds are paired.
    using T = TabControl;
    constexpr ControlName kLockedScores[] = { T::WinScore, T::DrawScore, T::DrawPlusScore, T::DrawMinusScore,
        T::LossScore, T::AdjScore, T::ForfWinScore, T::ForfDrawScore, T::ForfLossScore, T::ByeScore };

    // The result representations and what an empty one becomes ("" may stay empty).
    struct Representation
    {
        ControlName name;
        const char* empty;
    };
    constexpr Representation kRepresentations[] = { { T::ReprWin, "1" }, { T::ReprDraw, "½" }, { T::ReprLoss, "0" },
        { T::ReprForfeit, "" }, { T::ReprForfeitWin, "1" }, { T::ReprForfeitDraw, "½" }, { T::ReprForfeitLoss, "0" } };

    std::string trimSpaces(const std::string& s)
    {
        const size_t b = s.find_first_not_of(' ');
        return b == std::string::npos ? std::string() : s.substr(b, s.find_last_not_of(' ') - b + 1);
    }

    // The rounds FIDE mode may examine a default absence for: before the first
    // round of a tournament of nine.
    constexpr int kAnyRound = -1;
    constexpr int kTypicalRounds = 9;
    constexpr int kAbsenceReasons = 30;

} // namespace
} // namespace tabform

CompetitionTabForm::CompetitionTabForm()
{
    for (const TabRow& r : competitionTabRows()) {
        if (r.isPageEntry())
            continue;
        ControlState& c = controls[r.name];
        c.kind = r.kind;
        if (r.kind == ControlKind::Button || r.kind == ControlKind::Label)
            c.text = r.label;
        c.low = r.low;
        c.high = r.high;
        c.decimals = r.decimals;
    }
}

ControlState& CompetitionTabForm::control(const std::string& name)
{
    return controls.at(name);
}

// --- showing

void CompetitionTabForm::comptoparams(const Competition& comp)
{
    if (refreshCaption)
        refreshCaption();
    fillDefaultAbsences(comp);
    loadRowsWith<tabform::TabAccess>(controls, competitionTabRows(), comp,
        RowRules<TabRow> { true, [&](const TabRow& r) { return showOwn(r, comp); } });
    // The scores of the "Other" absences are labelled with their names.
    const ControlName others[] = { TabControl::Other1score, TabControl::Other2Score, TabControl::Other3score,
        TabControl::Other4Score, TabControl::Other5Score };
    for (int k = 0; k < 5; ++k)
        control(others[k]).label = comp.otherLabel(k) + ":";
    if (updatePicture)
        updatePicture();
}

// The rows the walker cannot fill by their option alone: the memo and the
// choices whose items come from elsewhere. Every choice gets its items here
// first; true when the row is filled.
bool CompetitionTabForm::showOwn(const TabRow& r, const Competition& comp)
{
    ControlState& c = control(r.name);
    switch (r.kind) {
    case ControlKind::RichEdit:
        c.items = comp.Compmemo.controlLines();
        return true;
    case ControlKind::Choice:
        break;
    default:
        return false;
    }

    c.items.clear();
    c.index = -1;
    switch (r.items) {
    case TabItems::Table:
        c.items = *r.table;
        if (const std::optional<int> n = tabform::enumChoice(r.field, comp)) {
            c.index = rowwalk::itemIndex(*n, c.items.size());
            return true;
        }
        return false;
    case TabItems::Countries:
        c.items.push_back("");
        for (int i = 0; i < theCountryList->nrItems(); ++i)
            c.items.push_back(theCountryList->item(i)->name);
        c.index = theCountryList->searchItemByCode(comp.countrycode) + 1;
        return true;
    case TabItems::MoveInputLanguages:
        showMoveLanguage(c, comp.moveInputLanguage, true);
        return true;
    case TabItems::MoveDisplayLanguages:
        showMoveLanguage(c, comp.moveDisplayLanguage, false);
        return true;
    case TabItems::SwissEngines:
        if (const auto* names = tabform::swissEngineNames(comp.swsvariant))
            c.items = *names;
        c.index = rowwalk::itemIndex(engineOptionValue(comp, comp.swsvariant), c.items.size());
        return true;
    case TabItems::RankOrders:
        for (const auto& order : comp.rankOrders)
            c.items.push_back(order->name);
        return false;
    case TabItems::DefaultAbsences:
        c.items.push_back("-");
        for (int k = 0; k < defaultAbsences.count(); ++k)
            c.items.push_back(absenceText(defaultAbsences.items(k)));
        selectDefaultAbsence(comp);
        return true;
    case TabItems::Barcodes:
        c.items = barcodeNames;
        return false;
    case TabItems::DateFormats:
        for (size_t k = 0; k < TXT_DATEFORMAT.size(); ++k)
            c.items.push_back(k == 0 ? TXT_DATEFORMAT[k] : setDateString(TXT_DATEFORMAT[k]));
        return false;
    case TabItems::None:
        return true;
    }
    return true;
}

// The stored code is shown, never replaced: a code the language list lacks
// (a file from another installation) selects nothing and stays the option.
void CompetitionTabForm::showMoveLanguage(ControlState& c, const std::string& code, bool input) const
{
    const LanguageList& list = *theLanguageList;
    for (int i = 0; i < list.nrItems(); ++i)
        if (input ? list.canInput(i) : list.canDisplay(i))
            c.items.push_back(list.item(i)->name);
    const int pos = list.searchItemByCode(code);
    if (pos < 0)
        return;
    const auto it = std::find(c.items.begin(), c.items.end(), list.item(pos)->name);
    if (it != c.items.end())
        c.index = int(it - c.items.begin());
}

void CompetitionTabForm::fillDefaultAbsences(const Competition& comp)
{
    defaultAbsences.clear();
    for (int r = 0; r < tabform::kAbsenceReasons; ++r)
        if (Absence::isAvailable(r, tabform::kAnyRound, tabform::kTypicalRounds, comp.fideMode)
            || r == comp.defaultAbsence)
            defaultAbsences.add(r);
}

void CompetitionTabForm::selectDefaultAbsence(const Competition& comp)
{
    control(TabControl::DefaultAbsence).index
        = comp.defaultAbsence < 0 ? 0 : defaultAbsences.find(comp.defaultAbsence) + 1;
}

// --- storing

void CompetitionTabForm::updateCompSettings(Competition& comp, const std::string& sender)
{
    // Numbers beyond a control's limits, texts that are no number and choices
    // without a selection keep the option as it is.
    if (storeRowsWith<tabform::TabAccess>(controls, competitionTabRows(), comp,
            RowRules<TabRow> { true, [&](const TabRow& r) { return storeOwn(r, comp, sender); } }))
        comp.markChanged();
    if (sender == TabControl::dateAsRoundName && refreshRoundSelect)
        refreshRoundSelect();
}

// The rows showOwn fills, stored back; true when the row is stored here.
bool CompetitionTabForm::storeOwn(const TabRow& r, Competition& comp, const std::string& sender)
{
    const ControlState& c = control(r.name);
    switch (r.kind) {
    case ControlKind::RichEdit: {
        const std::vector<std::string> before = comp.Compmemo.Lines;
        comp.Compmemo.takeControlLines(c.items);
        if (comp.Compmemo.Lines != before)
            comp.markChanged();
        return true;
    }
    case ControlKind::Choice:
        break;
    default:
        return false;
    }

    switch (r.items) {
    case TabItems::Countries: {
        const Country* country = c.index > 0 ? theCountryList->country(c.index - 1) : nullptr;
        comp.update(comp.countrycode, country ? country->code : std::string());
        return true;
    }
    case TabItems::MoveInputLanguages:
    case TabItems::MoveDisplayLanguages: {
        // No selection keeps the code: it may be one this installation lacks.
        if (c.index < 0 || size_t(c.index) >= c.items.size())
            return true;
        const int pos = theLanguageList->searchItemByName(c.items[size_t(c.index)]);
        comp.update(*tabform::valueOf<std::string>(r.field, comp), pos >= 0 ? theLanguageList->item(pos)->code : "en");
        return true;
    }
    case TabItems::SwissEngines:
        if (sender == TabControl::SwissAlgVsn && c.index >= 0)
            tabform::updateSwissEngine(comp, c.index);
        return true;
    case TabItems::DefaultAbsences:
        comp.updateIndex(comp.defaultAbsence, c.index > 0 ? defaultAbsences.items(c.index - 1) : -1);
        return true;
    case TabItems::Table:
        if (!tabform::enumChoice(r.field, comp))
            return false;
        // As the walker does: no selection keeps the option.
        if (c.index >= 0)
            tabform::storeEnumChoice(r.field, comp, c.index);
        return true;
    default:
        // A choice without a selection shows a value its list lacks (one of
        // a newer version, say): the walker keeps it, never stores -1.
        return false;
    }
}

void CompetitionTabForm::paramsToComp(Competition& comp, const std::string& sender)
{
    updateCompSettings(comp, sender);
    if (enableComponents)
        enableComponents();
}

void CompetitionTabForm::p2cAndDefs(Competition& comp, const std::string& sender)
{
    const bool wasChanged = comp.changed();
    comp.restoreMark(false); // to see whether this store marks
    updateCompSettings(comp, sender);
    const bool stored = comp.changed();
    comp.restoreMark(wasChanged || stored);
    if (stored && applyDefaults)
        applyDefaults(sender);
    if (enableComponents)
        enableComponents();
}

// --- the change handlers

bool CompetitionTabForm::askDisableFide(const Competition& comp) const
{
    std::string msg = txt(TXT_WILL_DISABLE_FIDE);
    if (comp.hasStarted())
        msg += "\n" + txt(TXT_FIDE_CANNOT_REENABLE);
    msg += "\n" + txt(TXT_ARE_YOU_SURE);
    return DialogForm->runYesNo(msg, Answer::Yes) == Answer::Yes;
}

void CompetitionTabForm::handlePairingSystemChange(Competition& comp, const std::string& sender)
{
    if (sender != TabControl::PairingSystemSelect)
        return;
    ControlState& select = control(sender);
    const FideModeRefusal refusal = comp.fideModeWithSystem(PairingSystem(select.index));
    if (refusal == FideModeRefusal::SystemNotApproved) {
        if (!askDisableFide(comp)) {
            select.index = int(comp.pairingsyst);
            return;
        }
        control(TabControl::FideMode).checked = false;
        comp.disableFideMode();
    } else if (refusal != FideModeRefusal::None) {
        DialogForm->runError(
            txt(refusal == FideModeRefusal::Started ? TXT_FIDE_SETTING_LOCKED : TXT_FIDE_NO_ROUND_ROBIN));
        select.index = int(comp.pairingsyst);
        return;
    }
    p2cAndDefs(comp, sender);
}

void CompetitionTabForm::handleFideModeChange(Competition& comp, const std::string& sender)
{
    if (sender != TabControl::FideMode)
        return;
    ControlState& box = control(sender);
    if (box.checked && !comp.fideMode) {
        switch (comp.enableFideMode()) {
        case FideModeRefusal::None:
            comptoparams(comp);
            break;
        case FideModeRefusal::Declined:
            box.checked = false;
            comptoparams(comp);
            break;
        case FideModeRefusal::Started:
            DialogForm->runError(txt(TXT_FIDE_CANNOT_REENABLE));
            box.checked = false;
            break;
        case FideModeRefusal::RoundRobinNotEmpty:
            DialogForm->runError(txt(TXT_FIDE_NO_ROUND_ROBIN));
            box.checked = false;
            break;
        case FideModeRefusal::SystemNotApproved:
            DialogForm->runError(formatText(txt(TXT_FIDE_NOT_AVAILABLE_FOR), comp.pairingSystemText()));
            box.checked = false;
            break;
        }
    } else if (!box.checked && comp.fideMode) {
        if (askDisableFide(comp))
            comp.disableFideMode();
        else
            box.checked = true;
        comptoparams(comp);
    }
    if (enableComponents)
        enableComponents();
}

void CompetitionTabForm::validateScoreChange(
    const Competition& comp, const std::string& sender, double& value, bool& accept) const
{
    accept = true;
    if (std::find(std::begin(tabform::kLockedScores), std::end(tabform::kLockedScores), sender)
        == std::end(tabform::kLockedScores))
        return;
    const double stored = *tabform::valueOf<double>(findTabRow(sender)->field, comp);
    const int limitRound = comp.isNoAcceleration() ? 2 : 1;
    int paired = -1;
    for (const auto& g : comp.groups)
        paired = std::max(paired, g->lastStartedRound() + 1);
    if (comp.fideMode && paired >= limitRound && theTools.cmp(value, stored, -5, false) != 0) {
        DialogForm->runError(formatText(txt(TXT_SCORES_FIXED_AFTER_ROUND), limitRound));
        value = stored;
        accept = false;
    }
}

void CompetitionTabForm::handleScoreChange(Competition& comp, const std::string& sender)
{
    if (sender == TabControl::DrawScore && comp.fideMode)
        control(TabControl::AdjScore).text = control(TabControl::DrawScore).text;
    paramsToComp(comp, sender);
}

void CompetitionTabForm::handleReprChange(Competition& comp, const std::string& sender)
{
    for (const tabform::Representation& r : tabform::kRepresentations) {
        ControlState& c = control(r.name);
        if (sender == r.name)
            c.text = tabform::trimSpaces(c.text);
        if (tabform::trimSpaces(c.text).empty() && *r.empty)
            c.text = r.empty;
    }
    paramsToComp(comp, sender);
    comp.updateRepresentations();
}

void CompetitionTabForm::handleDefaultAbsenceChange(Competition& comp, const std::string& sender)
{
    const int p = control(TabControl::DefaultAbsence).index;
    if (p > 0
        && !Absence::acceptFide(comp, defaultAbsences.items(p - 1), tabform::kAnyRound, tabform::kTypicalRounds)) {
        selectDefaultAbsence(comp);
        return;
    }
    paramsToComp(comp, sender);
}

void CompetitionTabForm::handleCountryChange(Competition& comp, const std::string& sender)
{
    if (checkCountry)
        checkCountry();
    paramsToComp(comp, sender);
}
