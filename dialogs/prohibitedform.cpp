/*
 * Fills the four tabs of forbidden pairs and moves each pair's two sides between its record and
 * the drop-down lists of the entry window. Teams and categories are stored as places in the
 * competition's own lists, so their row tables do that by themselves. Players and countries are
 * not stored by their place in the drop-down list, so show turns the stored value into a place and
 * take turns the chosen place back. Opening the window on a game first finds or appends the game's
 * pair, then loads the lists and selects that pair.
 */
#include "dialogs/prohibitedform.h"

#include "foundation/countrylist.h"
#include "records/game.h"
#include "records/player.h"
#include "records/plround.h"

namespace {

// The cells of a pair: its number and the names of its two sides.
std::vector<std::string> pairCells(int idx, std::string side1, std::string side2)
{
    // Pairs count from 0 in the lists and from 1 on screen: idx 0 gives "1".
    return { std::to_string(idx + 1), std::move(side1), std::move(side2) };
}

// The name of entry idx of a list of named entries; empty for none.
template <class List> std::string nameAt(const List& list, int idx)
{
    return idx >= 0 && size_t(idx) < list.size() ? list[size_t(idx)]->name : std::string();
}

std::vector<std::string> teamNames(const Competition& c)
{
    return dialogrows::itemNames(c.teams);
}

std::vector<std::string> categoryNames(const Competition& c)
{
    return dialogrows::itemNames(c.categories);
}

// The group's players in name order (namerank made again when it does not
// hold every player).
const IntArray& nameOrder(CompGroup& g)
{
    if (int(g.namerank.size()) != g.nrplayers())
        g.sortnames();
    return g.namerank;
}

} // namespace

// ---------------------------------------------------------------- players

const std::vector<DialogRow<PlayerProhibited>>& PlayerProhibitedList::rows()
{
    using namespace dialogrows;
    // The empty last argument leaves both sides without a list of their own here; show supplies
    // the names and take reads the choice.
    static const std::vector<DialogRow<PlayerProhibited>> table = {
        field<PlayerProhibited>("", Side1, "Player 1:", {}),
        field<PlayerProhibited>("", Side2, "Player 2:", {}),
    };
    return table;
}

std::vector<std::string> PlayerProhibitedList::columns(const Form&, const CompGroup*)
{
    return { "Number", "Player 1", "Player 2" };
}

std::vector<std::string> PlayerProhibitedList::cells(const CompGroup& g, int idx)
{
    const PlayerProhibited& p = *g.playerProhibiteds[size_t(idx)];
    const auto name = [&g](int player) {
        const Player* pl = g.player(player);
        return pl ? pl->displayName() : std::string();
    };
    return pairCells(idx, name(p.player1), name(p.player2));
}

// Fills both drop-down lists with the same names and selects each side by its player's nrank,
// which has to be his place in namerank. With namerank {2, 0, 1} the items are the names of
// players 2, 0 and 1, and player 0 is selected at place 1.
void PlayerProhibitedList::show(DialogControls& controls, CompGroup& g, const PlayerProhibited& p)
{
    // Comes before nrank is read below, as it may sort the group again.
    const IntArray& order = nameOrder(g);
    std::vector<std::string> names;
    for (int i : order)
        names.push_back(g.players[size_t(i)]->sortName());
    for (const auto& [side, player] : { std::pair(Side1, p.player1), std::pair(Side2, p.player2) }) {
        ControlState& st = controls[side];
        st.items = names;
        const Player* pl = g.player(player);
        // A side whose number yields no player gets no selection.
        st.index = pl ? pl->nrank : -1;
    }
}

// Reverses show by looking the chosen place up in namerank: with {2, 0, 1}, place 1 stores player
// 0. The group is const and is not sorted again here, so namerank must still be in the order the
// names were listed in. No choice, or a place beyond the end, stores -1.
bool PlayerProhibitedList::take(const DialogControls& controls, const CompGroup& g, PlayerProhibited& p)
{
    bool changed = false;
    for (const auto& [side, player] : { std::pair(Side1, &p.player1), std::pair(Side2, &p.player2) }) {
        const int at = controls.index(side);
        const int chosen = at >= 0 && size_t(at) < g.namerank.size() ? g.namerank[size_t(at)] : -1;
        // The |= calls update for the second side even after the first reported a change; a
        // short-circuiting || would skip it.
        changed |= rowwalk::update(*player, chosen);
    }
    return changed;
}

// ---------------------------------------------------------------- teams

const std::vector<DialogRow<TeamProhibited>>& TeamProhibitedList::rows()
{
    using namespace dialogrows;
    // A team's number is its place in c.teams, the order in which teamNames lists them, so the
    // member pointer is enough and no show or take is needed.
    static const std::vector<DialogRow<TeamProhibited>> table = {
        listed<TeamProhibited>("", Side1, "Team 1:", &TeamProhibited::team1, teamNames),
        listed<TeamProhibited>("", Side2, "Team 2:", &TeamProhibited::team2, teamNames),
    };
    return table;
}

std::vector<std::string> TeamProhibitedList::columns(const Form&, const Competition*)
{
    return { "Number", "Team 1", "Team 2" };
}

std::vector<std::string> TeamProhibitedList::cells(const Competition& c, int idx)
{
    const TeamProhibited& p = *c.teamProhibiteds[size_t(idx)];
    // A number outside the team list gives an empty cell.
    return pairCells(idx, nameAt(c.teams, p.team1), nameAt(c.teams, p.team2));
}

// ---------------------------------------------------------------- categories

const std::vector<DialogRow<CategoryProhibited>>& CategoryProhibitedList::rows()
{
    using namespace dialogrows;
    static const std::vector<DialogRow<CategoryProhibited>> table = {
        listed<CategoryProhibited>("", Side1, "Category 1:", &CategoryProhibited::category1, categoryNames),
        listed<CategoryProhibited>("", Side2, "Category 2:", &CategoryProhibited::category2, categoryNames),
    };
    return table;
}

std::vector<std::string> CategoryProhibitedList::columns(const Form&, const Competition*)
{
    return { "Number", "Category 1", "Category 2" };
}

std::vector<std::string> CategoryProhibitedList::cells(const Competition& c, int idx)
{
    const CategoryProhibited& p = *c.categoryProhibiteds[size_t(idx)];
    return pairCells(idx, nameAt(c.categories, p.category1), nameAt(c.categories, p.category2));
}

// ---------------------------------------------------------------- countries

const std::vector<DialogRow<CountryProhibited>>& CountryProhibitedList::rows()
{
    using namespace dialogrows;
    // Countries are stored by code and picked by place, so show and take convert here too.
    static const std::vector<DialogRow<CountryProhibited>> table = {
        field<CountryProhibited>("", Side1, "Country 1:", {}),
        field<CountryProhibited>("", Side2, "Country 2:", {}),
    };
    return table;
}

std::vector<std::string> CountryProhibitedList::columns(const Form&, const Competition*)
{
    return { "Number", "Country 1", "Country 2" };
}

std::vector<std::string> CountryProhibitedList::cells(const Competition& c, int idx)
{
    const CountryProhibited& p = *c.countryProhibiteds[size_t(idx)];
    return pairCells(idx, theCountryList->getItemName(p.country1), theCountryList->getItemName(p.country2));
}

// Lists the names in the country list's own order, because the place found by searchItemByCode is
// used directly as the selection.
void CountryProhibitedList::show(DialogControls& controls, const CountryProhibited& p)
{
    std::vector<std::string> names;
    for (int i = 0; i < theCountryList->nrItems(); ++i)
        names.push_back(theCountryList->item(i)->name);
    for (const auto& [side, code] : { std::pair(Side1, &p.country1), std::pair(Side2, &p.country2) }) {
        ControlState& st = controls[side];
        st.items = names;
        st.index = theCountryList->searchItemByCode(*code);
    }
}

bool CountryProhibitedList::take(const DialogControls& controls, CountryProhibited& p)
{
    bool changed = false;
    for (const auto& [side, code] : { std::pair(Side1, &p.country1), std::pair(Side2, &p.country2) }) {
        // When the list has no item for the selection, the side is stored as an empty code.
        const XListItem* item = theCountryList->item(controls.index(side));
        changed |= rowwalk::update(*code, item ? item->code : std::string());
    }
    return changed;
}

// ---------------------------------------------------------------- the window

int ProhibitedForm::pairOfGame(Competition& c, const Game& game)
{
    if (game.whitenr < 0 || game.blacknr < 0)
        return -1;
    CompGroup& g = static_cast<CompGroup&>(game.pRound().group());
    // A temporary pair that serves as the search key and never enters the group.
    PlayerProhibited pair(0);
    pair.player1 = game.whitenr;
    pair.player2 = game.blacknr;
    int idx = g.findPlayerProhibited(pair);
    if (idx < 0) {
        // Reached when the search found nothing, so opening the window twice on the same game does
        // not add a second pair.
        PlayerProhibited& added = PlayerProhibitedList::append(g);
        added.player1 = pair.player1;
        added.player2 = pair.player2;
        idx = added.index;
        c.markChanged();
    }
    return idx;
}

void ProhibitedForm::init(Competition& c, const Game& game)
{
    // Runs before init(c), so a pair appended here is already in the group when the lists are set
    // up.
    const int idx = pairOfGame(c, game);
    init(c);
    CompGroup* g = part<PlayerProhibitedList>().owner;
    // idx counts within the game's own group. If another group is selected, the same number would
    // point at an unrelated pair, so the selection is then left as init(c) made it.
    if (g && g == &game.pRound().group()) {
        RecordList<PlayerProhibitedList>::fill(*this, g, idx);
        enableButtons();
    }
}
