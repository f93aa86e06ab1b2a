#pragma once

// The acceleration rules of a competition ("Acceleration rules"): the list
// of Haley rules, the options of the group sizes and of acceleration on
// availability on a page of their own, and a menu of quick settings that
// replace the rules by a preset. Once a group of a competition in FIDE mode
// has started, nothing may change any more: both windows only show the
// rules.

#include "competition/competition.h"
#include "forms/listdialogs.h"

#include <map>
#include <string>
#include <vector>

class AccelerationForm;

// Whether the acceleration of c may still change: not once a group of a
// FIDE-mode competition has started.
bool accelerationChangesAllowed(const Competition& c);

struct AccelerationRules : StandaloneListTraitBase<AccelerationRules>
{
    using Form = AccelerationForm;
    using Owner = Competition;
    using Entry = Acceleration;

    static constexpr ControlName List { "AccelerationList", ControlKind::List };
    static constexpr ControlName AddAccelBtn { "AddAccelBtn", ControlKind::Button };
    static constexpr ControlName EditAccelBtn { "EditAccelBtn", ControlKind::Button };
    static constexpr ControlName RemAccelBtn { "RemAccelBtn", ControlKind::Button };
    static constexpr ControlName MoveUpBtn { "MoveUpBtn", ControlKind::Button };
    static constexpr ControlName MoveDownBtn { "MoveDownBtn", ControlKind::Button };
    // The entry window: rounds shown from 1.
    static constexpr ControlName RuleType { "RuleType", ControlKind::Choice };
    static constexpr ControlName FirstRound { "FirstRound", ControlKind::WholeNumber };
    static constexpr ControlName LastRound { "LastRound", ControlKind::WholeNumber };
    static constexpr ControlName GroupCount { "GroupCount", ControlKind::WholeNumber };
    static constexpr ControlName AccelScore { "AccelScore", ControlKind::Number };
    // The options page.
    static constexpr ControlName GroupRounding { "GroupRounding", ControlKind::Choice };
    static constexpr ControlName AccelerateOnAvailability { "AccelerateOnAvailability", ControlKind::CheckBox };
    static constexpr ControlName FirstRoundAvailability { "FirstRoundAvailability", ControlKind::CheckBox };

    static constexpr ListTools tools { List, AddAccelBtn, EditAccelBtn, RemAccelBtn, MoveUpBtn, MoveDownBtn };
    static constexpr const char* listWindowName = "AccelForm";
    static constexpr const char* listCaption = "Acceleration rules";
    static constexpr const char* listOkName = "OKBtn2";
    // The rules' tool bar opens with an OK of its own, which leaves as the
    // window's OK below the pages does.
    static constexpr ControlName toolBarOk { "OKBtn", ControlKind::Button };
    static constexpr const char* entryWindowName = "AccelEditForm";
    static constexpr const char* entryCaption = "Acceleration rule";
    static constexpr HeaderLabel entryHeader { "AccelerationHdrLbl", "Acceleration rule" };
    static std::map<std::string, std::string> entryLabels()
    {
        return { { "Id", "NumberLbl" } };
    }
    static constexpr const char* page = "AccelRules";
    static constexpr const char* pageCaption = "Acceleration rules";
    static constexpr const char* focusRow = FirstRound.text;

    static const std::vector<ListToolButton>& toolBar();
    static const std::vector<DialogRow<Acceleration>>& rows();
    static const std::vector<DialogRow<Competition>>& options();
    static std::vector<std::string> columns(const AccelerationForm&, const Competition*);
    static std::vector<std::string> cells(const Competition& c, int idx);
    static int count(const Competition& c)
    {
        return c.nrAccelerations();
    }
    static Acceleration* entry(Competition& c, int idx)
    {
        return c.accelerations[size_t(idx)].get();
    }
    static Acceleration& append(Competition& c)
    {
        return *c.accelerations[size_t(c.addAcceleration())];
    }
    static void remove(Competition& c, int idx)
    {
        c.remAcceleration(idx);
    }
    static void exchange(Competition& c, int a, int b)
    {
        c.swapAccelerations(a, b);
    }
    static Competition* owner(Competition& c)
    {
        return &c;
    }
    // A new rule goes on after the last one: from the round after its last
    // round to that round, with its groups and acceleration (without rules:
    // rounds 1 to 2, two groups, one point).
    static Acceleration fresh(const Competition& c, int idx);
    template <class F> static bool mayRemove(F&, Competition&, int)
    {
        return askRemove();
    }
    static bool askRemove();

    template <class F> static bool mayAdd(const F& f)
    {
        return f.allowChanges;
    }
    template <class F> static bool mayChange(const F& f)
    {
        return f.allowChanges;
    }
    // OK (and with it Previous, Next and Add) and Remove while changes are
    // allowed; the rule itself is checked as it is stored (valid).
    template <class F> static EntryRights arrange(F& f)
    {
        const bool allowed = f.competition() && accelerationChangesAllowed(*f.competition());
        return { allowed, allowed };
    }
    // A rule may be stored with a first round from 1, a last round not
    // before it, two groups or more, and an acceleration whose step between
    // two groups is at least 0.1 (to 5 decimals). refusal: why the rule the
    // fields hold now may not be stored, the first of these that fails;
    // "" when it may.
    static std::string refusal(const DialogControls& c);
    // The check before every store: a refusal is shown and keeps the rule.
    template <class F> static bool valid(F& f)
    {
        const std::string why = refusal(f.controls);
        if (!why.empty())
            showRefusal(why);
        return why.empty();
    }
    static void showRefusal(const std::string& why);
    template <class F> static void loaded(F& f, const Acceleration& a)
    {
        showRounds(f.controls, a);
    }
    template <class F> static bool stored(F& f, Acceleration& a)
    {
        return storeRounds(f.controls, a);
    }
    static void showRounds(DialogControls& c, const Acceleration& a);
    static bool storeRounds(const DialogControls& c, Acceleration& a);
};

// The list window: the rules, their options, the quick settings and the
// notice on leaving with an acceleration FIDE has not approved as such.
class AccelerationForm : public ListDialogForm<AccelerationRules>
{
public:
    static constexpr ControlName ReadOnlyLbl { "ReadOnlyLbl", ControlKind::Label };

    // The items of the "Quick settings" menu.
    enum class QuickSetting
    {
        NoAcceleration,
        Simple,
        Baku2016,
        Baku2018,
        Close,
    };
    static constexpr QuickSetting quickSettings[] = { QuickSetting::NoAcceleration, QuickSetting::Simple,
        QuickSetting::Baku2016, QuickSetting::Baku2018, QuickSetting::Close };
    // The item's object name ("mmNoAccel" ...) and its menu text.
    static const char* quickSettingName(QuickSetting s);
    static const char* quickSettingCaption(QuickSetting s);

    // Decided each time the window is filled.
    bool allowChanges = true;

    AccelerationForm();
    void init(Competition& c) override;
    void enableButtons() override;
    // Either OK leaves as the family does; in FIDE mode with an
    // acceleration that is none of FIDE's, after the notice that it must be
    // pre-approved. Escape leaves without it.
    void handleButton(DialogButton b) override;

    // A preset may be chosen while changes are allowed (Close always); it
    // is checked while the rules are exactly that preset.
    bool quickSettingEnabled(QuickSetting s) const;
    bool quickSettingChecked(QuickSetting s) const;
    // A preset replaces the rules (the competition marked changed only when
    // the rules or options differ afterwards: a refused preset changes
    // nothing) and shows its options; no acceleration leaves the options on
    // screen. Close leaves as OK does.
    void handleQuickSetting(QuickSetting s);
};
