/*
 * Supplies the tables and callbacks from which the list window of external opponents and its entry
 * window are built. The buttons and rows are function-local statics, made at the first call and
 * handed out by reference, so later calls share them. options() ties its controls to fields of the
 * Competition, while rows() ties them to a single ExtOpp. promote() is the one function here that
 * changes the competition's data itself.
 */
#include "dialogs/extopponentlist.h"

#include "foundation/dialogform.h"
#include "foundation/enumtables.h"

namespace {

// The limits of the competition's scores against external opponents and of
// an opponent's value and score.
constexpr double kOptionLimit = 999999;
constexpr double kEntryLimit = 9999999;

} // namespace

const std::vector<ListToolButton>& ExtOpponentList::toolBar()
{
    static const auto bar = listToolBar(tools, "Add opponent", "Edit opponent", "Remove opponent");
    return bar;
}

const std::vector<ListToolButton>& ExtOpponentList::popup()
{
    static const std::vector<ListToolButton> items = { { ppPromote, "Promote to player" } };
    return items;
}

const std::vector<DialogRow<Competition>>& ExtOpponentList::options()
{
    using namespace dialogrows;
    using C = Competition;
    // Read just while the table is being built at the first call, to put all these rows on one
    // page.
    const char* p = "ExtOppValues";
    static const std::vector<DialogRow<C>> table = {
        dialogrows::page<C>(p, "Score"),
        number<C>(p, WinScore, "Member wins:", &C::ERSWinScore, 4, -kOptionLimit, kOptionLimit),
        number<C>(p, DrawScore, "Member draws:", &C::ERSDrawScore, 4, -kOptionLimit, kOptionLimit),
        number<C>(p, LossScore, "Member loses:", &C::ERSLossScore, 4, -kOptionLimit, kOptionLimit),
        number<C>(p, DrawPlusScore, "Draw +:", &C::ERSDrawPlusScore, 4, -kOptionLimit, kOptionLimit),
        number<C>(p, DrawMinusScore, "Draw -:", &C::ERSDrawMinusScore, 4, -kOptionLimit, kOptionLimit),
        number<C>(p, AdjournedScore, "Adjourned:", &C::ERSAdjournedScore, 4, -kOptionLimit, kOptionLimit),
        number<C>(p, DefaultScore, "Abs for club:", &C::ERSDefaultScore, 4, -kOptionLimit, kOptionLimit),
        choice<C>(p, ExtScoreType, "Default score type:", &C::extScoreType, TXT_EXTSCORETYPE),
    };
    return table;
}

const std::vector<DialogRow<ExtOpp>>& ExtOpponentList::rows()
{
    using namespace dialogrows;
    static const std::vector<DialogRow<ExtOpp>> table = {
        field<ExtOpp>("", mastertools::Name, "Name:", &ExtOpp::name),
        number<ExtOpp>("", Value, "Value:", &ExtOpp::value, 2, -kEntryLimit, kEntryLimit, 0),
        whole<ExtOpp>("", Rating, "Rating:", &ExtOpp::rating, 0, kWordMax, 0),
        choice<ExtOpp>("", ExtScoreType, "Score type:", &ExtOpp::extScoreType, TXT_EXTSCORETYPE),
        number<ExtOpp>("", Score, "Score:", &ExtOpp::score, 2, -kEntryLimit, kEntryLimit, 0),
        field<ExtOpp>("", countAsGame, "Count as game in ranking", &ExtOpp::countAsGame),
        field<ExtOpp>("", CountAsPlay, "Count as game during pairing", &ExtOpp::countAsPlay),
        field<ExtOpp>("", adjColorBalance, "Adjust color balance", &ExtOpp::adjColorBalance),
    };
    return table;
}

// The order must agree with columnsOf, which gives the texts from "Ext Opponent" on; the number is
// not among them.
std::vector<std::string> ExtOpponentList::columns(const Form&, const Competition*)
{
    return { "Number", "Ext Opponent", "Value", "Rating", "Score" };
}

// The score is left blank unless the type is kFixedScore, the same condition under which arrange()
// enables the score field.
std::vector<std::string> ExtOpponentList::columnsOf(const Competition&, const ExtOpp& o)
{
    return { o.name, DialogControls::numberText(o.value), std::to_string(o.rating),
        o.extScoreType == kFixedScore ? DialogControls::numberText(o.score) : std::string() };
}

// Asks for a refusal before touching anything, so a refused opponent stays in the list and the
// result is false. idx must be a valid position.
bool ExtOpponentList::promote(Competition& c, int idx)
{
    if (const std::string refusal = c.extOpponents[size_t(idx)]->promotionRefusal(c); !refusal.empty()) {
        DialogForm->runError(refusal);
        return false;
    }
    // Promotion comes before removal because it works on the entry at idx; once removed, idx would
    // stand for another opponent or for none.
    c.extOpponents[size_t(idx)]->promoteToPlayer(c);
    c.remExtOpponent(idx);
    return true;
}
