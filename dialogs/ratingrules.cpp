/*
 * Describes two kinds of rating rule to one list window and their entry windows, and tests rule
 * formulas. For both kinds toolBar, columns and cells make up the list, while rows binds the
 * entry's controls to the rule's members. Tool bars and row tables are function statics, built at
 * the first call and shared by later ones. K-factor rules are read from the competition, McMahon
 * rules from its selected group, which can be absent.
 */
#include "dialogs/ratingrules.h"

#include "foundation/calculator.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/enumtables.h"

namespace {

std::string ruleTypeName(const std::vector<std::string>& names, int type)
{
    // With three names, type 2 gives the third, while 3 or -1 gives an empty cell instead of
    // reading outside the list.
    return type >= 0 && type < int(names.size()) ? names[size_t(type)] : std::string();
}

// The value column shows a formula rule's formula, the value otherwise; the
// "To" column a linear rule's second value.
std::string valueCell(int type, double value, const std::string& formula)
{
    return type == KFactRules::FormulaRule ? formula : DialogControls::numberText(value);
}
// A linear rule from 20 to 10 has 20 in the value column and 10 here; a constant rule leaves this
// cell empty whatever its second value holds.
std::string toCell(int type, double value2)
{
    return type == KFactRules::LinearRule ? DialogControls::numberText(value2) : std::string();
}

} // namespace

bool checkRuleFormula(const std::string& formula)
{
    Calculator own; // where the program has no engine of its own
    // Both choices are existing objects, so engine refers to one of them without a copy, and the
    // error text below comes from the engine that failed.
    Calculator& engine = theCalculator ? *theCalculator : own;
    if (engine.compile(formula, false))
        return true;
    DialogForm->runError(formatText(txt(TXT_FORMULA_ERROR), engine.errorMessage()));
    return false;
}

// ---------------------------------------------------------------- K-factor rules

const std::vector<ListToolButton>& KFactRules::toolBar()
{
    static const auto bar = listToolBar(tools, "Add rule", "Edit rule", "Remove rule");
    return bar;
}

const std::vector<DialogRow<KFact>>& KFactRules::rows()
{
    using namespace dialogrows;
    using R = KFact;
    static const std::vector<DialogRow<R>> table = {
        choice<R>("", RuleType, "Rule type:", &R::ruletype, TXT_KFACTKIND),
        whole<R>("", MinRating, "Rating:", &R::minRating, 0, 65535),
        beside(whole<R>("", MaxRating, "-", &R::maxRating, 0, 65535)),
        whole<R>("", MinGames, "Minimum games:", &R::minGames, 0, 65535),
        number<R>("", KFactor, "K Factor:", &R::kfactor, 2, 1, 999),
        beside(number<R>("", KFactor2, "-", &R::kfactor2, 2, 1, 999)),
        field<R>("", Formula, "Formula:", &R::formula),
    };
    return table;
}

std::vector<std::string> KFactRules::columns(const RatingRulesForm&, const Competition*)
{
    // The headings pair by position with the texts from cells, so a column added or moved here has
    // to change there too.
    return { "Number", "Rule type", "Min rtg", "Max rtg", "Min gms", "K Factor", "To" };
}

std::vector<std::string> KFactRules::cells(const Competition& c, int idx)
{
    // idx counts from 0 and must be below count(c); the first rule shows as number 1.
    const KFact& k = *c.kfacts[size_t(idx)];
    return { std::to_string(idx + 1), ruleTypeName(TXT_KFACTKIND, k.ruletype), std::to_string(k.minRating),
        std::to_string(k.maxRating), std::to_string(k.minGames), valueCell(k.ruletype, k.kfactor, k.formula),
        toCell(k.ruletype, k.kfactor2) };
}

bool KFactRules::askRemove()
{
    return askYesNo(txt(TXT_ASK_DELETE_KFACT_RULE)) == Answer::Yes;
}

// ---------------------------------------------------------------- McMahon rules

const std::vector<ListToolButton>& McMahonRules::toolBar()
{
    static const auto bar = listToolBar(tools, "Add rule", "Edit rule", "Remove rule");
    return bar;
}

const std::vector<DialogRow<McMahonRule>>& McMahonRules::rows()
{
    using namespace dialogrows;
    using R = McMahonRule;
    // A correction may be zero or negative, down to -65535, where a K factor starts at 1.
    static const std::vector<DialogRow<R>> table = {
        choice<R>("", RuleType, "Rule type:", &R::ruletype, TXT_MCMAHONKIND),
        whole<R>("", MinRating, "Rating:", &R::minRating, 0, 65535),
        beside(whole<R>("", MaxRating, "-", &R::maxRating, 0, 65535)),
        number<R>("", Correction, "Correction:", &R::correction, 2, -65535, 65535),
        beside(number<R>("", Correction2, "-", &R::correction2, 2, -65535, 65535)),
        field<R>("", Formula, "Formula:", &R::formula),
    };
    return table;
}

std::vector<std::string> McMahonRules::columns(const RatingRulesForm&, const CompGroup*)
{
    return { "Number", "Rule type", "Min rtg", "Max rtg", "Category", "Correction", "To" };
}

std::vector<std::string> McMahonRules::cells(const CompGroup& g, int idx)
{
    const McMahonRule& m = *g.mcMahonRules[size_t(idx)];
    return { std::to_string(idx + 1), ruleTypeName(TXT_MCMAHONKIND, m.ruletype), std::to_string(m.minRating),
        std::to_string(m.maxRating), m.catList.shortCats(g.comp().categoryOwner()),
        valueCell(m.ruletype, m.correction, m.formula), toCell(m.ruletype, m.correction2) };
}

bool McMahonRules::askRemove()
{
    return askYesNo(txt(TXT_ASK_DELETE_MCMAHON_RULE)) == Answer::Yes;
}

// ---------------------------------------------------------------- the list window

RatingRulesForm::RatingRulesForm()
{
    controls.add(GroupLbl);
}

void RatingRulesForm::init(Competition& c)
{
    // Taken from the same owner function as the McMahon rules, so label and list refer to the same
    // group; without one the label is blank.
    const CompGroup* g = McMahonRules::owner(c);
    controls.setText(GroupLbl, g ? g->groupName : std::string());
    ListDialogForm::init(c);
}
