/*
 * Supplies the data and checks behind the acceleration list window and its entry window, and runs
 * the quick settings. The generic list forms call the static functions of AccelerationRules to
 * show, create, check and store a rule, while AccelerationForm adds the right to change, the
 * notice on leaving and the presets. Rounds are stored from 0 and shown from 1; showRounds and
 * storeRounds do the conversion. The right to change is decided in init and read from allowChanges
 * afterwards.
 */
#include "dialogs/accelerationrules.h"

#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/enumtables.h"
#include "foundation/plainmessages.h"
#include "foundation/tools.h"

#include <tuple>

namespace {

// The rules and the options, as the presets set them: what a preset
// changed, when it did.
struct AccelerationState
{
    // Holds copied values, not pointers to the rules, so the snapshot stays valid while a preset
    // replaces the competition's rules.
    std::vector<std::tuple<int, int, int, int, double>> rules;
    int rounding;
    bool onAvailability;
    bool onFirstRound;

    explicit AccelerationState(const Competition& c)
        : rounding(c.accelGroupRounding)
        , onAvailability(c.accelerateOnAvailability)
        , onFirstRound(c.accelerateOnFirstRoundAvailability)
    {
        for (const auto& a : c.accelerations)
            rules.emplace_back(a->ruletype, a->firstRound, a->lastRound, a->groupCount, a->accelScore);
    }
    // Compares the rules in order as well as the three options, so the same rules in another order
    // count as a change.
    bool operator==(const AccelerationState&) const = default;
};

// A row the entry window fills and stores itself (the rounds, shown from 1).
DialogRow<Acceleration> ownWhole(ControlName name, const char* label, double low, double high)
{
    // The row has no member bound to it and brings just the control, label and range; showRounds
    // and storeRounds carry the values, because they differ by one from the stored rounds.
    DialogRow<Acceleration> r = dialogrows::field<Acceleration>("", name, label, {});
    r.low = low;
    r.high = high;
    return r;
}

} // namespace

bool accelerationChangesAllowed(const Competition& c)
{
    return !(c.fideMode && c.hasStarted());
}

const std::vector<ListToolButton>& AccelerationRules::toolBar()
{
    static const auto bar = listToolBar(tools, "Add acceleration", "Edit acceleration", "Remove acceleration");
    return bar;
}

const std::vector<DialogRow<Acceleration>>& AccelerationRules::rows()
{
    using namespace dialogrows;
    using R = Acceleration;
    // Each range covers one field alone. Conditions between two fields, such as the last round
    // against the first or the score against the group count, are checked in refusal.
    static const std::vector<DialogRow<R>> table = {
        choice<R>("", RuleType, "Rule type:", &R::ruletype, TXT_ACCELKIND),
        ownWhole(FirstRound, "First round:", 1, 65535),
        ownWhole(LastRound, "Last round:", 1, 65535),
        whole<R>("", GroupCount, "Groups:", &R::groupCount, 2, 255),
        number<R>("", AccelScore, "Acceleration:", &R::accelScore, 2, 0, 999),
    };
    return table;
}

const std::vector<DialogRow<Competition>>& AccelerationRules::options()
{
    using namespace dialogrows;
    using C = Competition;
    static const std::vector<DialogRow<C>> table = {
        dialogrows::page<C>("AccelOptions", "Options"),
        choice<C>("AccelOptions", GroupRounding, "Group size:", &C::accelGroupRounding, TXT_ROUNDING),
        field<C>("AccelOptions", AccelerateOnAvailability, "Accelerate on availability", &C::accelerateOnAvailability),
        field<C>("AccelOptions", FirstRoundAvailability, "Use first round availability",
            &C::accelerateOnFirstRoundAvailability),
    };
    return table;
}

std::vector<std::string> AccelerationRules::columns(const AccelerationForm&, const Competition*)
{
    return { "Number", "Type", "Acceleration" };
}

std::vector<std::string> AccelerationRules::cells(const Competition& c, int idx)
{
    const Acceleration& a = *c.accelerations[size_t(idx)];
    // A rule type outside the text table gives an empty cell instead of an access past its end.
    const std::string type
        = a.ruletype >= 0 && a.ruletype < int(TXT_ACCELKIND.size()) ? TXT_ACCELKIND[size_t(a.ruletype)] : "";
    return { std::to_string(idx + 1), type, a.text() };
}

Acceleration AccelerationRules::fresh(const Competition& c, int idx)
{
    Acceleration a(idx);
    a.ruletype = 0;
    if (c.accelerations.empty()) {
        a.firstRound = 0;
        a.lastRound = 1;
        a.groupCount = 2;
        a.accelScore = 1;
        return a;
    }
    const Acceleration& last = *c.accelerations.back();
    // The new rule covers a single round. If the last rule is stored as rounds 0 to 1, the new one
    // gets 2 for both and is shown as round 3 to 3.
    a.firstRound = a.lastRound = last.lastRound + 1;
    a.groupCount = last.groupCount;
    a.accelScore = last.accelScore;
    return a;
}

bool AccelerationRules::askRemove()
{
    return askYesNo(txt(TXT_ASK_DELETE_ACCEL_RULE)) == Answer::Yes;
}

std::string AccelerationRules::refusal(const DialogControls& c)
{
    // The fallbacks are chosen to fail: 0 is below the least first round and group count, and -1
    // is a negative score, so a field that yields its fallback is refused rather than stored.
    const long long f = c.whole(FirstRound, 0);
    const long long l = c.whole(LastRound, 0);
    const long long g = c.whole(GroupCount, 0);
    const double a = c.number(AccelScore, -1);
    if (f < 1)
        return plainmessages::accelFirstRound;
    if (l < f)
        return formatText(plainmessages::accelLastBeforeFirst, l, f);
    if (g < 2)
        return plainmessages::accelGroups;
    // The group check above must come first, as one group would make the divisor 0. With a score
    // of 1, 11 groups give a step of 1 / 10 = 0.1 and pass, while 12 groups give 1 / 11, about
    // 0.091, and are refused.
    if (a < 0 || theTools.cmp(a / double(g - 1), 0.1, -5, false) < 0)
        return formatText(plainmessages::accelStep, c.text(AccelScore), g);
    return {};
}

void AccelerationRules::showRefusal(const std::string& why)
{
    DialogForm->runError(why);
}

void AccelerationRules::showRounds(DialogControls& c, const Acceleration& a)
{
    c.setText(FirstRound, std::to_string(a.firstRound + 1));
    c.setText(LastRound, std::to_string(a.lastRound + 1));
}

bool AccelerationRules::storeRounds(const DialogControls& c, Acceleration& a)
{
    // The fallback is the stored round as shown, so a field without a usable number keeps its old
    // value. Fields showing 3 and 5 store 2 and 4.
    const int first = int(c.whole(FirstRound, a.firstRound + 1)) - 1;
    const int last = int(c.whole(LastRound, a.lastRound + 1)) - 1;
    // Compared before the assignments below overwrite the old rounds; the result tells the caller
    // whether the rule changed.
    const bool changed = first != a.firstRound || last != a.lastRound;
    a.firstRound = first;
    a.lastRound = last;
    return changed;
}

// ---------------------------------------------------------------- the list window

AccelerationForm::AccelerationForm()
{
    controls.add(ReadOnlyLbl).text = "No changes allowed";
}

const char* AccelerationForm::quickSettingName(QuickSetting s)
{
    switch (s) {
    case QuickSetting::NoAcceleration:
        return "mmNoAccel";
    case QuickSetting::Simple:
        return "mmSimple";
    case QuickSetting::Baku2016:
        return "mmBaku2016";
    case QuickSetting::Baku2018:
        return "mmBaku2018";
    case QuickSetting::Close:
        return "mmClose";
    }
    return "";
}

const char* AccelerationForm::quickSettingCaption(QuickSetting s)
{
    switch (s) {
    case QuickSetting::NoAcceleration:
        return "No acceleration";
    case QuickSetting::Simple:
        return "Simple";
    case QuickSetting::Baku2016:
        return "Baku 2016 rules";
    case QuickSetting::Baku2018:
        return "Baku 2018 rules";
    case QuickSetting::Close:
        return "Close";
    }
    return "";
}

void AccelerationForm::init(Competition& c)
{
    // Set before the base class runs, since enableButtons and the add and change checks of
    // AccelerationRules read it.
    allowChanges = accelerationChangesAllowed(c);
    ListDialogForm::init(c);
}

void AccelerationForm::enableButtons()
{
    ListDialogForm::enableButtons();
    using T = AccelerationRules;
    controls.enable(T::GroupRounding, allowChanges);
    controls.enable(T::AccelerateOnAvailability, allowChanges);
    // Depends on the tick as it stands on screen, not on the competition's field, so the box
    // follows a tick that is not yet stored.
    controls.enable(T::FirstRoundAvailability, allowChanges && controls.checked(T::AccelerateOnAvailability));
    controls.show(ReadOnlyLbl, !allowChanges);
}

void AccelerationForm::handleButton(DialogButton b)
{
    // The base class handles the button first, and modalResult then shows whether the window
    // really closes with OK; otherwise no notice appears.
    ListDialogForm::handleButton(b);
    if (b == DialogButton::Ok && modalResult == ModalResult::Ok && comp && comp->fideMode
        && !comp->isFideAcceleration())
        DialogForm->runMessage(txt(TXT_FIDE_ACCELERATION_APPROVAL));
}

bool AccelerationForm::quickSettingEnabled(QuickSetting s) const
{
    return s == QuickSetting::Close || allowChanges;
}

bool AccelerationForm::quickSettingChecked(QuickSetting s) const
{
    if (!comp)
        return false;
    switch (s) {
    case QuickSetting::NoAcceleration:
        return comp->isNoAcceleration();
    case QuickSetting::Simple:
        return comp->isSimpleAcceleration();
    case QuickSetting::Baku2016:
        return comp->isBaku2016Acceleration();
    case QuickSetting::Baku2018:
        return comp->isBaku2018Acceleration();
    // Close is a command and not a preset, so it falls through to false and is never shown as
    // checked.
    case QuickSetting::Close:
        break;
    }
    return false;
}

void AccelerationForm::handleQuickSetting(QuickSetting s)
{
    if (!comp || !quickSettingEnabled(s))
        return;
    if (s == QuickSetting::Close) {
        // Goes through handleButton so that the FIDE notice also appears when leaving by the menu.
        handleButton(DialogButton::Ok);
        return;
    }
    // Must be taken before the switch, which changes the competition in place; the comparison
    // after it decides whether the competition is marked as changed.
    const AccelerationState before(*comp);
    switch (s) {
    case QuickSetting::NoAcceleration:
        comp->setNoAcceleration();
        break;
    case QuickSetting::Simple:
        comp->setSimpleAcceleration();
        break;
    case QuickSetting::Baku2016:
        comp->setBaku2016Acceleration();
        break;
    case QuickSetting::Baku2018:
        comp->setBaku2018Acceleration();
        break;
    case QuickSetting::Close:
        break;
    }
    if (!(AccelerationState(*comp) == before))
        markCompetitionChanged(*comp);
    RecordList<AccelerationRules>::fill(*this, comp, -1);
    // The options must be loaded before enableButtons, which reads the availability tick to enable
    // the first round box.
    if (s != QuickSetting::NoAcceleration)
        loadRows(controls, AccelerationRules::options(), *comp);
    enableButtons();
}
