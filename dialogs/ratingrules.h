#pragma once

// The rating rules of a competition, in one list window ("Rating rules") of
// two lists: the K-factor rules of the competition and the McMahon rules of
// the group selected in the main window. Each rule has a type: a constant
// value, a value running linearly from the first value at the minimum rating
// to the second at the maximum, or a formula of the formula engine. The
// entry windows show the value fields the type uses (the formula in their
// place), and refuse a formula the engine cannot compile.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "forms/listdialogs.h"

#include <map>
#include <string>
#include <vector>

class RatingRulesForm;

// Whether formula compiles with the program's formula engine; when it does
// not, "Error in formula:\n%s" shows the engine's error text.
bool checkRuleFormula(const std::string& formula);

// What the two kinds of rule share: the type, the rating range and the
// formula, and the rules of their entry windows. A rule trait names its
// value fields Value and Value2.
template <class Trait> struct RatingRuleTraitBase : StandaloneListTraitBase<Trait>
{
    // The rule types, as the RuleType item index and the rules store them.
    static constexpr int ConstantRule = 0;
    static constexpr int LinearRule = 1;
    static constexpr int FormulaRule = 2;

    static constexpr ControlName RuleType { "RuleType", ControlKind::Choice };
    static constexpr ControlName MinRating { "MinRating", ControlKind::WholeNumber };
    static constexpr ControlName MaxRating { "MaxRating", ControlKind::WholeNumber };
    static constexpr ControlName Formula { "Formula", ControlKind::Edit };
    static constexpr const char* focusRow = MinRating.text;

    // The first value shows for a constant or linear rule, the second for a
    // linear one only, the formula (in their place) for a formula rule.
    template <class Form> static EntryRights arrange(Form& f)
    {
        const int type = f.controls.index(RuleType);
        f.controls.show(Trait::Value, type == ConstantRule || type == LinearRule);
        f.controls.show(Trait::Value2, type == LinearRule);
        f.controls.show(Formula, type == FormulaRule);
        return {};
    }
    // A formula rule is stored only with a formula that compiles.
    template <class Form> static bool valid(Form& f)
    {
        return formulaCompiles(f);
    }
    // Leaving the formula shows its error; the focus moves on all the same.
    template <class Form> static void left(Form& f, const std::string& name)
    {
        if (name == Formula)
            formulaCompiles(f);
    }
    // The formula text is stored whatever the type; a formula rule's own
    // engine compiles it at once.
    template <class Form, class Entry> static bool stored(Form&, Entry& e)
    {
        if (e.ruletype == FormulaRule)
            e.proc.compile(e.formula, false);
        return false;
    }

private:
    template <class Form> static bool formulaCompiles(Form& f)
    {
        return f.controls.index(RuleType) != FormulaRule || checkRuleFormula(f.controls.text(Formula));
    }
};

// The K-factor rules of the competition (its K factor for the participants
// that have none of their own in use: the first rule whose rating range
// holds the start rating).
struct KFactRules : RatingRuleTraitBase<KFactRules>
{
    using Form = RatingRulesForm;
    using Owner = Competition;
    using Entry = KFact;

    static constexpr ControlName List { "KFactList", ControlKind::List };
    // Each page's tool bar opens with an OK of its own.
    static constexpr ControlName toolBarOk { "OKBtn", ControlKind::Button };
    static constexpr ControlName AddKFactBtn { "AddKFactBtn", ControlKind::Button };
    static constexpr ControlName EditKFactBtn { "EditKFactBtn", ControlKind::Button };
    static constexpr ControlName RemKFactBtn { "RemKFactBtn", ControlKind::Button };
    static constexpr ControlName MoveUpBtn { "MoveUpBtn", ControlKind::Button };
    static constexpr ControlName MoveDownBtn { "MoveDownBtn", ControlKind::Button };
    static constexpr ControlName MinGames { "MinGames", ControlKind::WholeNumber };
    static constexpr ControlName KFactor { "KFactor", ControlKind::Number };
    static constexpr ControlName KFactor2 { "KFactor2", ControlKind::Number };
    static constexpr ControlName Value = KFactor;
    static constexpr ControlName Value2 = KFactor2;

    static constexpr ListTools tools { List, AddKFactBtn, EditKFactBtn, RemKFactBtn, MoveUpBtn, MoveDownBtn };
    static constexpr const char* listWindowName = "RatingForm";
    static constexpr const char* listCaption = "Rating rules";
    static constexpr const char* listOkName = "OKBtn";
    static constexpr const char* entryWindowName = "KFactEditForm";
    static constexpr const char* entryCaption = "K Factor rule";
    static constexpr HeaderLabel entryHeader { "KFactHdrLbl", "K factor rule" };
    static std::map<std::string, std::string> entryLabels()
    {
        return { { "Id", "NumberLbl" }, { MinRating, "RatingLbl" }, { MaxRating, kUnnamedLabel },
            { KFactor2, kUnnamedLabel } };
    }
    static constexpr const char* page = "KFactor";
    static constexpr const char* pageCaption = "K factor rules";

    static const std::vector<ListToolButton>& toolBar();
    static const std::vector<DialogRow<KFact>>& rows();
    static std::vector<std::string> columns(const RatingRulesForm&, const Competition*);
    static std::vector<std::string> cells(const Competition& c, int idx);
    static int count(const Competition& c)
    {
        return c.nrKFacts();
    }
    static KFact* entry(Competition& c, int idx)
    {
        return c.kfacts[size_t(idx)].get();
    }
    static KFact& append(Competition& c)
    {
        return *c.kfacts[size_t(c.addKFact())];
    }
    static void remove(Competition& c, int idx)
    {
        c.remKFact(idx);
    }
    static void exchange(Competition& c, int a, int b)
    {
        c.swapKFacts(a, b);
    }
    static Competition* owner(Competition& c)
    {
        return &c;
    }
    // A new rule starts from the competition's K factor, its formula too.
    static KFact fresh(const Competition& c, int idx)
    {
        return KFact(idx, c.kfactor);
    }
    template <class F> static bool mayRemove(F&, Competition&, int)
    {
        return askRemove();
    }
    static bool askRemove();
};

// The McMahon rules of the group selected in the main window: adding needs
// a group and a competition outside FIDE mode; the rules there stay
// editable. A rule's categories are chosen from a menu of every category.
struct McMahonRules : RatingRuleTraitBase<McMahonRules>
{
    using Form = RatingRulesForm;
    using Owner = CompGroup;
    using Entry = McMahonRule;

    static constexpr ControlName List { "McMahonList", ControlKind::List };
    static constexpr ControlName toolBarOk { "OK2Btn", ControlKind::Button };
    static constexpr ControlName AddMcMahonBtn { "AddMcMahonBtn", ControlKind::Button };
    static constexpr ControlName EditMcMahonBtn { "EditMcMahonBtn", ControlKind::Button };
    static constexpr ControlName RemMcMahonBtn { "RemMcMahonBtn", ControlKind::Button };
    static constexpr ControlName McMahonUpBtn { "McMahonUpBtn", ControlKind::Button };
    static constexpr ControlName McMahonDownBtn { "McMahonDownBtn", ControlKind::Button };
    static constexpr ControlName Correction { "Correction", ControlKind::Number };
    static constexpr ControlName Correction2 { "Correction2", ControlKind::Number };
    static constexpr ControlName Value = Correction;
    static constexpr ControlName Value2 = Correction2;

    static constexpr ListTools tools { List, AddMcMahonBtn, EditMcMahonBtn, RemMcMahonBtn, McMahonUpBtn,
        McMahonDownBtn };
    static constexpr const char* listWindowName = "RatingForm";
    static constexpr const char* listCaption = "Rating rules";
    static constexpr const char* entryWindowName = "McMahonEditForm";
    static constexpr const char* entryCaption = "McMahon rule";
    static constexpr HeaderLabel entryHeader { "McMahonHdrLbl", "McMahon rule" };
    static std::map<std::string, std::string> entryLabels()
    {
        return { { "Id", "NumberLbl" }, { MinRating, "RatingLbl" }, { MaxRating, kUnnamedLabel },
            { Correction2, kUnnamedLabel } };
    }
    static constexpr const char* page = "McMahon";
    static constexpr const char* pageCaption = "McMahon";
    static constexpr PickerControls picker { { "CategoryList", ControlKind::Edit },
        { "CatEditBtn", ControlKind::Button }, "Categories:", "CatEditList" };

    static const std::vector<ListToolButton>& toolBar();
    static const std::vector<DialogRow<McMahonRule>>& rows();
    static std::vector<std::string> columns(const RatingRulesForm&, const CompGroup*);
    static std::vector<std::string> cells(const CompGroup& g, int idx);
    static int count(const CompGroup& g)
    {
        return g.nrMcMahonRules();
    }
    static McMahonRule* entry(CompGroup& g, int idx)
    {
        return g.mcMahonRules[size_t(idx)].get();
    }
    static McMahonRule& append(CompGroup& g)
    {
        return *g.mcMahonRules[size_t(g.addMcMahon())];
    }
    static void remove(CompGroup& g, int idx)
    {
        g.remMcMahon(idx);
    }
    static void exchange(CompGroup& g, int a, int b)
    {
        g.swapMcMahon(a, b);
    }
    // The group selected in the main window; none: no rules to show.
    static CompGroup* owner(Competition& c)
    {
        return c.selectedGroup();
    }
    template <class F> static bool mayAdd(const F& f)
    {
        return f.competition() && !f.competition()->fideMode;
    }
    template <class F> static bool mayRemove(F&, CompGroup&, int)
    {
        return askRemove();
    }
    static bool askRemove();

    // Every category of the competition in the menu, checked where the rule
    // holds it.
    template <class F> static void loaded(F& f, const McMahonRule& r)
    {
        f.picker.set(f.controls, categoryItems(*f.competition(), r.catList));
    }
    template <class F> static bool stored(F& f, McMahonRule& r)
    {
        RatingRuleTraitBase::stored(f, r);
        return storeCategories(f.picker, *f.competition(), r.catList);
    }
};

// The list window of the two: the McMahon page shows the selected group's
// name above its list.
class RatingRulesForm : public ListDialogForm<KFactRules, McMahonRules>
{
public:
    static constexpr ControlName GroupLbl { "GroupLbl", ControlKind::Label };

    RatingRulesForm();
    void init(Competition& c) override;
};
