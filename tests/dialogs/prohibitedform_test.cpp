// The prohibited pairings' window and its four entry windows, driven through
// their forms without a screen: what each tab's two drop-down lists show and
// store, OK only with both sides chosen, removals and moves, and the pair of
// a game that "Add to prohibited" opens the window on.

#include "dialogs/prohibitedform.h"
#include "foundation/countrylist.h"
#include "foundation/dialogform.h"
#include "records/game.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"
#include "tests/dialogs/listformsfixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace prohibitedform_test {

using Players = PlayerProhibitedList;
using Teams = TeamProhibitedList;
using Categories = CategoryProhibitedList;
using Countries = CountryProhibitedList;

struct ProhibitedFormTest : CompetitionTest
{
    Competition comp;
    // Bound to an element of comp, so comp has to be declared before it.
    CompGroup& g = *comp.groups[0];
    ProhibitedForm list;
    // The four forms differ in type, which lets entry<T>() pick one by type instead of by
    // position.
    std::tuple<ListEntryForm<Players>, ListEntryForm<Teams>, ListEntryForm<Categories>, ListEntryForm<Countries>>
        entries;
    std::function<void(RecordDialogForm&)> inEntry; // what the user does in the entry window shown

    ProhibitedFormTest()
    {
        // Index order Zeta, Alpha, Mia; name order Alpha, Mia, Zeta.
        for (const char* name : { "Zeta", "Alpha", "Mia" }) {
            Player& p = generate::addPlayer(g);
            // With the first name emptied, a row shows the family name alone, as the expected
            // "Alpha" and "Zeta" need.
            p.firstName.clear();
            p.famName = name;
        }
        // Sorting has to wait until the names are set. It leaves the players' indexes alone: item
        // 0 by name is Alpha, whose index is still 1.
        g.sortnames();
        comp.selection.groupItem = 0;
        for (const char* name : { "Knights", "Rooks" })
            comp.teams[size_t(comp.addTeam())]->name = name;
        // The tests reach Seniors as item 1, and Knights and Rooks as items 1 and 2, so item 0 of
        // both lists is an entry not added here.
        comp.categories[size_t(comp.addCategory())]->name = "Seniors";
        // A country list of its own, in this order.
        CountryList& countries = app->countries();
        // The tests name countries by position (NED 0, BEL 1, GER 2, FRA 3), so nothing may stand
        // before these four.
        countries.clear();
        for (auto [code, name] : { std::pair("NED", "Netherlands"), std::pair("BEL", "Belgium"),
                 std::pair("GER", "Germany"), std::pair("FRA", "France") }) {
            XListItem& c = *countries.item(countries.addItem());
            c.code = code;
            c.name = name;
        }
        bind<Players>();
        bind<Teams>();
        bind<Categories>();
        bind<Countries>();
        open();
    }
    ~ProhibitedFormTest() override
    {
        // An answer still queued means that a question the test expected was not put.
        EXPECT_EQ(DialogForm->pendingAnswers(), 0u) << "an answer was never asked for";
    }
    template <class T> ListEntryForm<T>& entry()
    {
        return std::get<ListEntryForm<T>>(entries);
    }
    // Each list's entry window as the registration binds it.
    template <class T> void bind()
    {
        list.part<T>().list.edit = [this](typename T::Owner& o, typename T::Entry* e, int idx) {
            ListEntryForm<T>& f = entry<T>();
            f.init(comp, o, e, idx);
            // Holds the owner by reference beyond this call. That works because the owners are
            // comp and its group, which are declared before the forms and so outlive them.
            f.refreshList = [this, &o](int i) { RecordList<T>::fill(list, &o, i); };
            f.onShow();
            // With no inEntry set the window closes untouched and the callback returns whatever
            // index the form holds after being shown.
            if (inEntry)
                inEntry(f);
            return f.retIdx;
        };
    }
    void open()
    {
        list.init(comp);
        list.onShow();
        // Clears the changed flag last, so that a later comp.changed() speaks for the test's own
        // steps and not for the setup.
        comp.markSaved();
    }
    template <class T> void select(int row)
    {
        selectRow<T>(list, row);
    }
    template <class T> const ControlState& rows() const
    {
        return list.controls.at(T::List);
    }
    // A new pair added on tab T with items a and b chosen, then the items
    // its entry window shows for it.
    template <class T> std::pair<int, int> addThenShow(int a, int b)
    {
        inEntry = [a, b](RecordDialogForm& f) {
            f.controls[T::Side1].index = a;
            f.controls[T::Side2].index = b;
            // Both indexes are set before the form is told of a change, because OK becomes
            // available when both sides are chosen.
            f.changed(T::Side2);
            f.handleButton(DialogButton::Ok);
        };
        list.clicked(T::tools.add);
        // -2 is neither an item nor the -1 of an empty choice, so the comparison fails if the
        // entry window never opens.
        std::pair<int, int> shown { -2, -2 };
        inEntry = [&shown](RecordDialogForm& f) {
            shown = { f.controls.index(T::Side1), f.controls.index(T::Side2) };
            f.handleButton(DialogButton::Cancel);
        };
        // Edit works on the selected row, so this also relies on the new pair being selected after
        // the add.
        list.clicked(T::tools.edit);
        // The last callback refers to the local variable shown and must not survive this function.
        inEntry = nullptr;
        return shown;
    }
};

TEST_F(ProhibitedFormTest, EachTabStoresTheSidesChosenAndShowsThemAgain)
{
    // The stored and row entries are functions because the pair they read does not exist until
    // addThenShow has run.
    struct Case
    {
        const char* tab;
        std::pair<int, int> chosen; // the items chosen, shown again
        std::function<std::pair<int, int>(int, int)> addThenShow;
        std::function<std::vector<std::string>()> stored; // the pair's sides
        std::vector<std::string> wantStored;
        std::function<std::vector<std::string>()> row; // the list's row
        std::vector<std::string> wantRow;
    };
    const Case cases[] = {
        { "players by name order", { 0, 2 }, [this](int a, int b) { return addThenShow<Players>(a, b); },
            [this] {
                const PlayerProhibited& p = *g.playerProhibiteds[0];
                return std::vector<std::string> { std::to_string(p.player1), std::to_string(p.player2) };
            },
            { "1", "0" }, [this] { return rows<Players>().rows[0]; }, { "1", "Alpha", "Zeta" } },
        { "teams", { 2, 1 }, [this](int a, int b) { return addThenShow<Teams>(a, b); },
            [this] {
                const TeamProhibited& p = *comp.teamProhibiteds[0];
                return std::vector<std::string> { std::to_string(p.team1), std::to_string(p.team2) };
            },
            { "2", "1" }, [this] { return rows<Teams>().rows[0]; }, { "1", "Rooks", "Knights" } },
        { "categories, both the same", { 1, 1 }, [this](int a, int b) { return addThenShow<Categories>(a, b); },
            [this] {
                const CategoryProhibited& p = *comp.categoryProhibiteds[0];
                return std::vector<std::string> { std::to_string(p.category1), std::to_string(p.category2) };
            },
            { "1", "1" }, [this] { return rows<Categories>().rows[0]; }, { "1", "Seniors", "Seniors" } },
        { "countries by code", { 3, 0 }, [this](int a, int b) { return addThenShow<Countries>(a, b); },
            [this] {
                const CountryProhibited& p = *comp.countryProhibiteds[0];
                return std::vector<std::string> { p.country1, p.country2 };
            },
            { "FRA", "NED" }, [this] { return rows<Countries>().rows[0]; }, { "1", "France", "Netherlands" } },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.tab);
        // Each tab starts from a saved state, otherwise the change made by the previous tab would
        // satisfy the last check.
        comp.markSaved();
        EXPECT_EQ(k.addThenShow(k.chosen.first, k.chosen.second), k.chosen);
        EXPECT_EQ(k.stored(), k.wantStored);
        EXPECT_EQ(k.row(), k.wantRow);
        EXPECT_TRUE(comp.changed());
    }
}

TEST_F(ProhibitedFormTest, OkWaitsForBothSidesAndAnUnknownCountryShowsNone)
{
    CountryProhibited& p = *comp.countryProhibiteds[size_t(comp.addCountryProhibited())];
    p.country1 = "Q9Z";
    // Lower case on purpose: it is still found as BEL, item 1, while the unknown code gives -1.
    p.country2 = "bel";
    open();
    select<Countries>(0);
    inEntry = [](RecordDialogForm& f) {
        EXPECT_EQ(f.controls.index(Countries::Side1), -1);
        EXPECT_EQ(f.controls.index(Countries::Side2), 1);
        EXPECT_FALSE(f.controls.enabled(RecordDialogForm::OkBtn));
        EXPECT_FALSE(f.controls.enabled(RecordDialogForm::AddBtn));
        EXPECT_TRUE(f.controls.enabled(RecordDialogForm::RemBtn));
        // Enter in a drop-down list is the list's, not OK.
        DialogKey enter;
        enter.kind = DialogKey::Enter;
        // Setting the index alone does not inform the form; OK is expected to be enabled after the
        // changed() call below.
        f.controls[Countries::Side1].index = 2;
        EXPECT_EQ(f.formKey(enter, FocusKind::DropDown, Countries::Side1.text), KeyAction::Pass);
        f.changed(Countries::Side1);
        EXPECT_TRUE(f.controls.enabled(RecordDialogForm::OkBtn));
        // No button is pressed after this, yet the pair holds GER once the window is left, so the
        // calls made here are enough to store it.
        EXPECT_EQ(f.formKey(enter, FocusKind::Other), KeyAction::Ok);
    };
    list.clicked(Countries::tools.edit);
    EXPECT_EQ(p.country1, "GER");
    EXPECT_TRUE(comp.changed());

    // A new pair: nothing chosen, nothing to store.
    inEntry = [](RecordDialogForm& f) {
        EXPECT_EQ(f.controls.index(Teams::Side1), -1);
        EXPECT_FALSE(f.controls.enabled(RecordDialogForm::OkBtn));
        f.controls[Teams::Side1].index = 0;
        f.changed(Teams::Side1);
        EXPECT_FALSE(f.controls.enabled(RecordDialogForm::OkBtn)) << "one side chosen";
        // Pressing OK with one side chosen leaves the window open, with no result. The cancel that
        // follows must leave no half-made pair behind.
        f.handleButton(DialogButton::Ok);
        EXPECT_EQ(f.modalResult, ModalResult::None);
        f.handleButton(DialogButton::Cancel);
    };
    list.clicked(Teams::tools.add);
    EXPECT_EQ(comp.nrTeamProhibiteds(), 0);
}

TEST_F(ProhibitedFormTest, RemovingAsksNothingAndMovingLeavesTheCompetitionUnchanged)
{
    for (int i = 0; i < 2; ++i) {
        g.addPlayerProhibited();
        comp.addTeamProhibited();
        comp.addCategoryProhibited();
        comp.addCountryProhibited();
    }
    // The first pair of each tab gets a value the second lacks, so isFirst can tell where it went.
    g.playerProhibiteds[0]->player1 = 2;
    comp.teamProhibiteds[0]->team1 = 2;
    comp.categoryProhibiteds[0]->category1 = 1;
    comp.countryProhibiteds[0]->country1 = "NED";
    open();
    // Each tab: the first pair moved down (it stays selected), then removed.
    const auto moveThenRemove = [this](auto tab, std::function<bool(int)> isFirst) {
        using T = decltype(tab);
        select<T>(0);
        list.clicked(T::tools.down);
        EXPECT_FALSE(comp.changed()) << "a move";
        EXPECT_EQ(rows<T>().index, 1);
        EXPECT_TRUE(isFirst(1)) << "the pair moved";
        list.clicked(T::tools.remove);
        EXPECT_EQ(DialogForm->lastMessage, "") << "no question";
        EXPECT_TRUE(comp.changed());
        EXPECT_EQ(rows<T>().rows.size(), 1u);
        EXPECT_EQ(rows<T>().index, 0) << "the new last row";
        EXPECT_FALSE(isFirst(0));
        // The next tab's move is checked against an unchanged competition, so the removal here has
        // to be marked as saved.
        comp.markSaved();
    };
    // Emptied beforehand, so that an empty message afterwards proves no question was asked.
    DialogForm->lastMessage.clear();
    moveThenRemove(Players {}, [this](int i) { return g.playerProhibiteds[size_t(i)]->player1 == 2; });
    moveThenRemove(Teams {}, [this](int i) { return comp.teamProhibiteds[size_t(i)]->team1 == 2; });
    moveThenRemove(Categories {}, [this](int i) { return comp.categoryProhibiteds[size_t(i)]->category1 == 1; });
    moveThenRemove(Countries {}, [this](int i) { return comp.countryProhibiteds[size_t(i)]->country1 == "NED"; });
}

TEST_F(ProhibitedFormTest, WithoutAGroupThePlayersTabHasNothingToAdd)
{
    // Players' pairs belong to a group, teams' pairs to the competition, so having no group
    // selected disables adding on the first tab and not on the second.
    comp.selection.groupItem = -1;
    open();
    EXPECT_FALSE(list.controls.enabled(Players::tools.add));
    EXPECT_TRUE(rows<Players>().rows.empty());
    EXPECT_TRUE(list.controls.enabled(Teams::tools.add));
}

TEST_F(ProhibitedFormTest, AGamesPairIsShownSelectedAndAddedOnlyWhenNew)
{
    Plround& r = generate::addRound(g);
    const Game& game = generate::addGame(r, 2, 0, RES_DRAW);
    // The game is 2 against 0. Pairs 0 and 2 of these three match it in reverse order, and the
    // later one, row 2, is to be selected.
    for (auto [a, b] : { std::pair(0, 2), std::pair(1, 2), std::pair(0, 2) }) {
        PlayerProhibited& p = *g.playerProhibiteds[size_t(g.addPlayerProhibited())];
        p.player1 = a;
        p.player2 = b;
    }
    comp.markSaved();
    // No onShow follows, so the selected row checked below is the work of init itself.
    list.init(comp, game);
    EXPECT_EQ(g.nrPlayerProhibiteds(), 3) << "the two already form a pair in the other order";
    EXPECT_EQ(rows<Players>().index, 2) << "the last of them";
    EXPECT_FALSE(comp.changed());
    EXPECT_TRUE(list.controls.enabled(Players::tools.edit));

    const Game& other = generate::addGame(r, 1, 0, RES_DRAW);
    // Confirms the pair is new before the window opens; afterwards it is asked for the other way
    // round, since a prohibition holds in both orders.
    EXPECT_FALSE(g.isProhibited(1, 0));
    list.init(comp, other);
    ASSERT_EQ(g.nrPlayerProhibiteds(), 4);
    EXPECT_EQ(g.playerProhibiteds[3]->player1, 1) << "white first";
    EXPECT_EQ(g.playerProhibiteds[3]->player2, 0);
    EXPECT_EQ(rows<Players>().index, 3);
    EXPECT_TRUE(comp.changed());
    EXPECT_TRUE(g.isProhibited(0, 1)) << "the pairing may no longer bring them together";
}

} // namespace prohibitedform_test
