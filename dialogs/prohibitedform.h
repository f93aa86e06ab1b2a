#pragma once

// The pairs the pairing must not bring together (CompGroup::isProhibited),
// in one list window "Prohibited pairings" of four tabs: pairs of players of the
// selected group, and the competition's pairs of teams, categories and
// countries. Each pair has its entry window ("Prohibited") of two pick-only
// drop-down lists, whose OK needs both sides chosen (both may be the same).
// A pair is removed without a question, and the order of the pairs means
// nothing: moving one leaves the competition unchanged.

#include "competition/competition.h"
#include "forms/listdialogs.h"

#include <map>
#include <string>
#include <vector>

class Game;
class ProhibitedForm;

// What the four lists of pairs share: the tool bar of their names, the
// entry window's rule that both sides be chosen, the moves that leave the
// competition unchanged.
template <class Trait> struct PairListTraitBase : StandaloneListTraitBase<Trait>
{
    using Form = ProhibitedForm;
    static constexpr bool movesMark = false;
    static constexpr const char* listWindowName = "ProhibitedForm";
    static constexpr const char* listCaption = "Prohibited pairings";
    static constexpr const char* listOkName = "PPOKBtn";
    static constexpr const char* entryCaption = "Prohibited";
    static constexpr HeaderLabel entryHeader { "ProhibitedLbl", "Prohibited" };
    // The number's label; each side's is named after its control ("Player1Lbl").
    static std::map<std::string, std::string> entryLabels()
    {
        return { { "Id", "NumberLbl" } };
    }

    static const std::vector<ListToolButton>& toolBar()
    {
        static const auto bar = listToolBar(Trait::tools, "Add prohibited", "Edit prohibited", "Remove prohibited");
        return bar;
    }
    template <class F> static EntryRights arrange(F& form)
    {
        const bool both = form.controls.index(Trait::Side1) >= 0 && form.controls.index(Trait::Side2) >= 0;
        return { both, true };
    }
};

// The pairs of players of the selected group (none without one); the
// drop-down lists offer the group's players by sort name in name order.
struct PlayerProhibitedList : PairListTraitBase<PlayerProhibitedList>
{
    using Owner = CompGroup;
    using Entry = PlayerProhibited;

    // Each tab's tool bar opens with an OK of its own.
    static constexpr ControlName toolBarOk { "PPOKBtn", ControlKind::Button };
    static constexpr ControlName List { "PlayerProhibitedList", ControlKind::List };
    static constexpr ControlName AddPlProhBtn { "AddPlProhBtn", ControlKind::Button };
    static constexpr ControlName EditPlProhBtn { "EditPlProhBtn", ControlKind::Button };
    static constexpr ControlName RemPlProhBtn { "RemPlProhBtn", ControlKind::Button };
    static constexpr ControlName PPMoveUpBtn { "PPMoveUpBtn", ControlKind::Button };
    static constexpr ControlName PPMoveDownBtn { "PPMoveDownBtn", ControlKind::Button };
    static constexpr ControlName Side1 { "Player1", ControlKind::Choice };
    static constexpr ControlName Side2 { "Player2", ControlKind::Choice };

    static constexpr ListTools tools { List, AddPlProhBtn, EditPlProhBtn, RemPlProhBtn, PPMoveUpBtn, PPMoveDownBtn };
    static constexpr const char* entryWindowName = "PlayerProhibitedEditForm";
    static constexpr const char* page = "PlayerProhibited";
    static constexpr const char* pageCaption = "Players";

    static const std::vector<DialogRow<PlayerProhibited>>& rows();
    static std::vector<std::string> columns(const Form&, const CompGroup*);
    static std::vector<std::string> cells(const CompGroup& g, int idx);
    static CompGroup* owner(Competition& c)
    {
        return c.selectedGroup();
    }
    static int count(const CompGroup& g)
    {
        return g.nrPlayerProhibiteds();
    }
    static PlayerProhibited* entry(CompGroup& g, int idx)
    {
        return g.playerProhibiteds[size_t(idx)].get();
    }
    static PlayerProhibited& append(CompGroup& g)
    {
        return *g.playerProhibiteds[size_t(g.addPlayerProhibited())];
    }
    static void remove(CompGroup& g, int idx)
    {
        g.remPlayerProhibited(idx);
    }
    static void exchange(CompGroup& g, int a, int b)
    {
        g.swapPlayerProhibiteds(a, b);
    }
    // The sides shown at their players' places in the name order, and
    // stored as the players at the places chosen.
    template <class F> static void loaded(F& form, const PlayerProhibited& p)
    {
        show(form.controls, *form.owner, p);
    }
    template <class F> static bool stored(F& form, PlayerProhibited& p)
    {
        return take(form.controls, *form.owner, p);
    }
    static void show(DialogControls& controls, CompGroup& g, const PlayerProhibited& p);
    static bool take(const DialogControls& controls, const CompGroup& g, PlayerProhibited& p);
};

// The competition's pairs of teams, by the teams' names in list order.
struct TeamProhibitedList : PairListTraitBase<TeamProhibitedList>
{
    using Owner = Competition;
    using Entry = TeamProhibited;

    // Each tab's tool bar opens with an OK of its own.
    static constexpr ControlName toolBarOk { "TPOKBtn", ControlKind::Button };
    static constexpr ControlName List { "TeamProhibitedList", ControlKind::List };
    static constexpr ControlName AddTmProhBtn { "AddTmProhBtn", ControlKind::Button };
    static constexpr ControlName EditTmProhBtn { "EditTmProhBtn", ControlKind::Button };
    static constexpr ControlName RemTmProhBtn { "RemTmProhBtn", ControlKind::Button };
    static constexpr ControlName TPMoveUpBtn { "TPMoveUpBtn", ControlKind::Button };
    static constexpr ControlName TPMoveDownBtn { "TPMoveDownBtn", ControlKind::Button };
    static constexpr ControlName Side1 { "Team1", ControlKind::Choice };
    static constexpr ControlName Side2 { "Team2", ControlKind::Choice };

    static constexpr ListTools tools { List, AddTmProhBtn, EditTmProhBtn, RemTmProhBtn, TPMoveUpBtn, TPMoveDownBtn };
    static constexpr const char* entryWindowName = "TeamProhibitedEditForm";
    static constexpr const char* page = "TeamProhibited";
    static constexpr const char* pageCaption = "Teams";

    static const std::vector<DialogRow<TeamProhibited>>& rows();
    static std::vector<std::string> columns(const Form&, const Competition*);
    static std::vector<std::string> cells(const Competition& c, int idx);
    static Competition* owner(Competition& c)
    {
        return &c;
    }
    static int count(const Competition& c)
    {
        return c.nrTeamProhibiteds();
    }
    static TeamProhibited* entry(Competition& c, int idx)
    {
        return c.teamProhibiteds[size_t(idx)].get();
    }
    static TeamProhibited& append(Competition& c)
    {
        return *c.teamProhibiteds[size_t(c.addTeamProhibited())];
    }
    static void remove(Competition& c, int idx)
    {
        c.remTeamProhibited(idx);
    }
    static void exchange(Competition& c, int a, int b)
    {
        c.swapTeamProhibiteds(a, b);
    }
};

// The competition's pairs of categories, by the categories' names in list
// order.
struct CategoryProhibitedList : PairListTraitBase<CategoryProhibitedList>
{
    using Owner = Competition;
    using Entry = CategoryProhibited;

    // Each tab's tool bar opens with an OK of its own.
    static constexpr ControlName toolBarOk { "ZPOkBtn", ControlKind::Button };
    static constexpr ControlName List { "CategoryProhibitedList", ControlKind::List };
    static constexpr ControlName AddCaProhBtn { "AddCaProhBtn", ControlKind::Button };
    static constexpr ControlName EditCaProhBtn { "EditCaProhBtn", ControlKind::Button };
    static constexpr ControlName RemCaProhBtn { "RemCaProhBtn", ControlKind::Button };
    static constexpr ControlName ZPMoveUpBtn { "ZPMoveUpBtn", ControlKind::Button };
    static constexpr ControlName ZPMoveDownBtn { "ZPMoveDownBtn", ControlKind::Button };
    static constexpr ControlName Side1 { "Category1", ControlKind::Choice };
    static constexpr ControlName Side2 { "Category2", ControlKind::Choice };

    static constexpr ListTools tools { List, AddCaProhBtn, EditCaProhBtn, RemCaProhBtn, ZPMoveUpBtn, ZPMoveDownBtn };
    static constexpr const char* entryWindowName = "CategoryProhibitedEditForm";
    static constexpr const char* page = "CategoryProhibited";
    static constexpr const char* pageCaption = "Categories";

    static const std::vector<DialogRow<CategoryProhibited>>& rows();
    static std::vector<std::string> columns(const Form&, const Competition*);
    static std::vector<std::string> cells(const Competition& c, int idx);
    static Competition* owner(Competition& c)
    {
        return &c;
    }
    static int count(const Competition& c)
    {
        return c.nrCategoryProhibiteds();
    }
    static CategoryProhibited* entry(Competition& c, int idx)
    {
        return c.categoryProhibiteds[size_t(idx)].get();
    }
    static CategoryProhibited& append(Competition& c)
    {
        return *c.categoryProhibiteds[size_t(c.addCategoryProhibited())];
    }
    static void remove(Competition& c, int idx)
    {
        c.remCategoryProhibited(idx);
    }
    static void exchange(Competition& c, int a, int b)
    {
        c.swapCategoryProhibiteds(a, b);
    }
};

// The competition's pairs of countries, by the names of the country list in
// its order; a stored code the list does not know shows no country.
struct CountryProhibitedList : PairListTraitBase<CountryProhibitedList>
{
    using Owner = Competition;
    using Entry = CountryProhibited;

    // Each tab's tool bar opens with an OK of its own.
    static constexpr ControlName toolBarOk { "CPOkBtn", ControlKind::Button };
    static constexpr ControlName List { "CountryProhibitedList", ControlKind::List };
    static constexpr ControlName AddCtProhBtn { "AddCtProhBtn", ControlKind::Button };
    static constexpr ControlName EditCtProhBtn { "EditCtProhBtn", ControlKind::Button };
    static constexpr ControlName RemCtProhBtn { "RemCtProhBtn", ControlKind::Button };
    static constexpr ControlName CPMoveUpBtn { "CPMoveUpBtn", ControlKind::Button };
    static constexpr ControlName CPMoveDownBtn { "CPMoveDownBtn", ControlKind::Button };
    static constexpr ControlName Side1 { "Country1", ControlKind::Choice };
    static constexpr ControlName Side2 { "Country2", ControlKind::Choice };

    static constexpr ListTools tools { List, AddCtProhBtn, EditCtProhBtn, RemCtProhBtn, CPMoveUpBtn, CPMoveDownBtn };
    static constexpr const char* entryWindowName = "CountryProhibitedEditForm";
    static constexpr const char* page = "CountryProhibited";
    static constexpr const char* pageCaption = "Countries";

    static const std::vector<DialogRow<CountryProhibited>>& rows();
    static std::vector<std::string> columns(const Form&, const Competition*);
    static std::vector<std::string> cells(const Competition& c, int idx);
    static Competition* owner(Competition& c)
    {
        return &c;
    }
    static int count(const Competition& c)
    {
        return c.nrCountryProhibiteds();
    }
    static CountryProhibited* entry(Competition& c, int idx)
    {
        return c.countryProhibiteds[size_t(idx)].get();
    }
    static CountryProhibited& append(Competition& c)
    {
        return *c.countryProhibiteds[size_t(c.addCountryProhibited())];
    }
    static void remove(Competition& c, int idx)
    {
        c.remCountryProhibited(idx);
    }
    static void exchange(Competition& c, int a, int b)
    {
        c.swapCountryProhibiteds(a, b);
    }
    template <class F> static void loaded(F& form, const CountryProhibited& p)
    {
        show(form.controls, p);
    }
    template <class F> static bool stored(F& form, CountryProhibited& p)
    {
        return take(form.controls, p);
    }
    static void show(DialogControls& controls, const CountryProhibited& p);
    static bool take(const DialogControls& controls, CountryProhibited& p);
};

// The window of the four lists. Opened on a game ("Add to prohibited" on the
// games list), it shows the pair of the game's two players selected on the
// players' tab, appending the pair to the game's group first when the group
// has none of the two in either order.
class ProhibitedForm
    : public ListDialogForm<PlayerProhibitedList, TeamProhibitedList, CategoryProhibitedList, CountryProhibitedList>
{
public:
    using ListDialogForm::init;
    void init(Competition& c, const Game& game);

    // The index of the pair of the game's two players in its group (the last
    // of them in either order); a new pair, white first, when there is none,
    // which marks c changed. -1 for a game without two players.
    static int pairOfGame(Competition& c, const Game& game);
};
