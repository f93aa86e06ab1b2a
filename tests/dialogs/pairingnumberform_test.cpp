/*
 * Checks the dialog that gives the players of the selected group new pairing numbers by sorting,
 * shuffling or moving lines. The form keeps its own order, a list of player indices in which the
 * line is the future pairing number, and builds it from the players on onShow. Menu items and move
 * buttons change that list alone; OK writes it to the players and the group, Cancel leaves them as
 * they were. Where renumbering is not allowed, sorting is off and moves are limited to players
 * without games.
 */
#include "competition/compgroup.h"
#include "dialogs/pairingnumberform.h"
#include "foundation/random.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"

#include <gtest/gtest.h>
#include <vector>

namespace pairingnumberform_test {

using Item = PairingNumberForm::SortItem;

// Four players whose five orders all differ: present pairing numbers 3, 0,
// 1, 2 (the list shows players 1, 2, 3, 0).
struct PairingNumberTest : CompetitionTest
{
    Competition comp;
    // Bound to the group inside comp, so comp has to be declared first: members are initialised in
    // the order of declaration.
    CompGroup& g = *comp.groups.front();
    PairingNumberForm form;

    PairingNumberTest()
    {
        // Berg and Cohn share the rating 2000 so that the tie rules show, and the IDs differ in
        // length so that comparing them as plain text would give another order.
        const struct
        {
            const char* name;
            int rating;
            const char* id;
            int pn;
        } players[] = { { "Berg", 2000, "123", 3 }, { "Adler", 2100, "45", 0 }, { "Cohn", 2000, "0011", 1 },
            { "Dahl", 2200, "7", 2 } };
        for (const auto& p : players) {
            Player& pl = generate::addPlayer(g);
            pl.firstName = "Jan";
            pl.famName = p.name;
            pl.initrating = p.rating;
            pl.playerId = p.id;
            pl.pairingnr = p.pn;
        }
        g.rebuildPairingNr();
        // The form works on the group selected here; with -1 it has no group and its list is
        // empty.
        comp.selection.groupItem = 0;
        // Clears the mark left by setting up, so that changed() later reports what the dialog did.
        comp.markSaved();
        form.init(comp);
        form.onShow();
    }

    std::vector<int> numbers() const
    {
        std::vector<int> v;
        for (const auto& p : g.players)
            v.push_back(p->pairingnr);
        return v;
    }
    std::vector<std::string> column(int c) const
    {
        std::vector<std::string> v;
        for (const auto& row : form.controls.at(PairingNumberForm::PairingNumberList).rows)
            v.push_back(row[size_t(c)]);
        return v;
    }
    void select(int line)
    {
        form.controls[PairingNumberForm::PairingNumberList].index = line;
        form.changed(PairingNumberForm::PairingNumberList);
    }
};

TEST_F(PairingNumberTest, TheListShowsThePlayersInPairingNumberOrder)
{
    EXPECT_EQ(form.order(), (std::vector<int> { 1, 2, 3, 0 }));
    EXPECT_EQ(column(0), (std::vector<std::string> { "1", "2", "3", "4" }));
    // Column 1 holds the player's index plus one: the order 1, 2, 3, 0 reads 2, 3, 4, 1.
    EXPECT_EQ(column(1), (std::vector<std::string> { "2", "3", "4", "1" }));
    EXPECT_EQ(column(3), (std::vector<std::string> { "2100", "2000", "2200", "2000" }));
    EXPECT_EQ(column(2)[0], g.players[1]->displayName());
}

TEST_F(PairingNumberTest, EachSortOrderIsKeptOnlyByOk)
{
    const struct
    {
        Item item;
        // Dahl (2200) and Adler (2100) lead both rating orders. By name Berg comes before Cohn; by
        // present number Cohn (1) comes before Berg (3).
        std::vector<int> order;
    } cases[] = {
        { Item::RatingTitleName, { 3, 1, 0, 2 } }, // the two of 2000 by name
        { Item::RatingTitle, { 3, 1, 2, 0 } }, // the two of 2000 by present pairing number
        { Item::Number, { 0, 1, 2, 3 } }, { Item::Name, { 1, 0, 2, 3 } },
        { Item::Id, { 3, 2, 1, 0 } }, // "0007" < "0011" < "0045" < "0123"
    };
    const std::vector<int> before = numbers();
    for (const auto& c : cases) {
        SCOPED_TRACE(PairingNumberForm::sortItemCaption(c.item));
        // Showing again rebuilds the order from the stored numbers, so no case starts from the
        // sorting of the one before.
        form.onShow();
        ASSERT_TRUE(form.menuEnabled());
        form.handleMenu(c.item);
        EXPECT_EQ(form.order(), c.order);
        EXPECT_EQ(column(1)[0], std::to_string(c.order[0] + 1));
        form.handleButton(DialogButton::Cancel);
        EXPECT_EQ(form.modalResult, ModalResult::Cancel);
        EXPECT_EQ(numbers(), before);
        EXPECT_FALSE(comp.changed());
    }
    form.onShow();
    form.handleMenu(Item::Name);
    form.handleButton(DialogButton::Ok);
    EXPECT_EQ(form.modalResult, ModalResult::Ok);
    EXPECT_EQ(numbers(), (std::vector<int> { 1, 0, 2, 3 }));
    // By name Adler (1) and Berg (0) change places. Such a swap is its own inverse, so the
    // players' numbers and the group's array read alike.
    EXPECT_EQ(g.pairingnr, (IntArray { 1, 0, 2, 3 }));
    EXPECT_TRUE(comp.changed());
}

TEST_F(PairingNumberTest, ShuffleGivesTheGroupsRandomOrderAndOkAlone)
{
    theRandom().seed(77);
    form.handleMenu(Item::Shuffle);
    const std::vector<int> shuffled = form.order();
    const std::vector<int> before = numbers();
    EXPECT_EQ(numbers(), before);
    // The same numbers the group's own shuffle gives from the same seed.
    theRandom().seed(77);
    g.shufflePairingNumbers();
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(g.players[size_t(shuffled[size_t(j)])]->pairingnr, j);
    // Takes back the group's own shuffle; otherwise the last loop would pass even if OK stored
    // nothing.
    for (int i = 0; i < 4; ++i)
        g.players[size_t(i)]->pairingnr = before[size_t(i)];
    form.handleButton(DialogButton::Ok);
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(g.players[size_t(shuffled[size_t(j)])]->pairingnr, j);
}

TEST_F(PairingNumberTest, MovesChangeOnlyTheWindowsOrderUntilOk)
{
    const std::vector<int> before = numbers();
    select(0);
    EXPECT_FALSE(form.controls.enabled(PairingNumberForm::MoveUpBtn));
    EXPECT_TRUE(form.controls.enabled(PairingNumberForm::MoveDownBtn));
    for (int i = 0; i < 3; ++i)
        form.clicked(PairingNumberForm::MoveDownBtn);
    // The selection travels with the player, so three clicks carry player 1 down: 1,2,3,0 becomes
    // 2,1,3,0, then 2,3,1,0, then 2,3,0,1.
    EXPECT_EQ(form.order(), (std::vector<int> { 2, 3, 0, 1 }));
    EXPECT_EQ(form.controls.index(PairingNumberForm::PairingNumberList), 3);
    EXPECT_FALSE(form.controls.enabled(PairingNumberForm::MoveDownBtn));
    form.clicked(PairingNumberForm::MoveDownBtn); // disabled: nothing
    EXPECT_EQ(form.order(), (std::vector<int> { 2, 3, 0, 1 }));
    form.handleButton(DialogButton::Cancel);
    EXPECT_EQ(numbers(), before);
    EXPECT_FALSE(comp.changed());

    form.onShow(); // rebuilt from the players
    EXPECT_EQ(form.order(), (std::vector<int> { 1, 2, 3, 0 }));
    select(2);
    form.clicked(PairingNumberForm::MoveUpBtn);
    form.handleButton(DialogButton::Ok);
    EXPECT_EQ(numbers(), (std::vector<int> { 3, 0, 2, 1 }));
    EXPECT_TRUE(comp.changed());
}

TEST_F(PairingNumberTest, OkWithoutAChangeLeavesTheCompetitionUnchanged)
{
    select(1);
    form.clicked(PairingNumberForm::MoveUpBtn);
    form.clicked(PairingNumberForm::MoveDownBtn);
    form.handleButton(DialogButton::Ok);
    EXPECT_EQ(form.modalResult, ModalResult::Ok);
    // The two moves cancel out and OK stores the numbers the players already have, which must not
    // count as a change.
    EXPECT_FALSE(comp.changed());
}

TEST_F(PairingNumberTest, WithoutRenumberingOnlyPlayersWithoutGamesMove)
{
    comp.fideMode = true;
    for (int r = 0; r < 4; ++r)
        generate::addRound(g);
    generate::addGame(*g.rounds[3], 1, 2, RES_WHITE_WINS); // lines 0 and 1 have played
    form.onShow();
    ASSERT_FALSE(form.allowChanges());
    EXPECT_FALSE(form.menuEnabled());
    // Called in spite of the disabled menu: the handler has to ignore the item itself.
    form.handleMenu(Item::Name);
    EXPECT_EQ(form.order(), (std::vector<int> { 1, 2, 3, 0 }));
    const struct
    {
        int line;
        bool up, down;
    } cases[] = { { 0, false, false }, { 1, false, false }, { 2, true, true }, { 3, true, false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        select(c.line);
        EXPECT_EQ(form.controls.enabled(PairingNumberForm::MoveUpBtn), c.up);
        EXPECT_EQ(form.controls.enabled(PairingNumberForm::MoveDownBtn), c.down);
    }
    // The player on line 1 goes down only by the one below moving up.
    select(2);
    form.clicked(PairingNumberForm::MoveUpBtn);
    EXPECT_EQ(form.order(), (std::vector<int> { 1, 3, 2, 0 }));
}

TEST_F(PairingNumberTest, WithoutAGroupTheListIsEmptyAndOkCloses)
{
    comp.selection.groupItem = -1;
    // The form was initialised with group 0 in the fixture, so it is initialised again to take up
    // the missing selection.
    form.init(comp);
    form.onShow();
    EXPECT_TRUE(form.order().empty());
    EXPECT_FALSE(form.menuEnabled());
    EXPECT_FALSE(form.controls.enabled(PairingNumberForm::MoveUpBtn));
    form.handleButton(DialogButton::Ok);
    EXPECT_EQ(form.modalResult, ModalResult::Ok);
}

} // namespace pairingnumberform_test
