// The rank-order, ranking-layout, player-card and player-list pages of the
// Competition tab without their widgets: what the pages show, the buttons'
// changes of the records and the selection they leave, the refusals to
// remove what is in use, the edits stored back and the buttons' enabling.

#include "competition/compgroup.h"
#include "foundation/columntables.h"
#include "records/plround.h"
#include "shell/rankpages.h"
#include "tests/competition/competitionfixture.h"
#include "texts/localtexts.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rankpages_test {

// Drives the pages through a plain set of control states, so a test plays the user by writing a
// selection, text or check mark and then calling a page method. The page reads those states,
// changes the records in the competition and writes the states back, and both sides are then
// compared. The callbacks that would reach the rest of the window only count calls or keep their
// arguments. The competition starts with one rank order and one ranking layout, both at position
// 0, and each test gets a new fixture. Marking it saved right before an action makes its changed
// flag report that action alone.
struct RankPagesTest : CompetitionTest
{
    // The refusals to remove something arrive here as the last message, which stays until the next
    // one or until a test clears it.
    TDialogForm& dialog = app->consoleDialog();
    Competition c;
    ControlStates controls;
    // Declared after the controls because members are built in declaration order and the pages are
    // constructed from them. Both work on the same states, so what a test writes is what the page
    // reads.
    RankPages pages { controls };
    int enablings = 0;
    int menusMade = 0;
    int rankingMoves = 0;
    std::vector<std::pair<int, std::string>> menuCaptions;
    std::vector<std::string> historyNames;
    // Starts at -2, which is neither a position nor the -1 of no selection, so a value left
    // untouched shows that the callback never ran.
    int historySelected = -2;

    RankPagesTest()
    {
        // Comes first because tests set control states before any page has been shown, so the
        // controls must exist by then.
        pages.addControls();
        // Only counts, so showing a page enables no button here. The enabling rules are tested by
        // calling enableButtons directly.
        pages.enableComponents = [this] { ++enablings; };
        pages.addLayoutsToMenu = [this] { ++menusMade; };
        pages.rankingLayoutChanged = [this] { ++rankingMoves; };
        pages.setLayoutMenuCaption
            = [this](int layout, const std::string& name) { menuCaptions.emplace_back(layout, name); };
        pages.fillHistoryRankings = [this](const std::vector<std::string>& names, int sel) {
            historyNames = names;
            historySelected = sel;
        };
        // Last in the setup, so that nothing done while building the competition counts as a
        // change in a test.
        c.markSaved();
    }

    // Looks the record up again at each call, so after an add or remove the same position may give
    // another record. The position is not checked and must exist.
    rankOrder& order(int k = 0)
    {
        return *c.rankOrders[size_t(k)];
    }
    rankLayout& layout(int k = 0)
    {
        return *c.rankLayouts[size_t(k)];
    }
    ControlState& ctl(const std::string& name)
    {
        return controls.at(name);
    }
    // Clicks button `name` with position `sel` chosen in list `list`.
    void click(const std::string& list, int sel, const std::string& name)
    {
        // Only the named list's selection is set. The other lists keep theirs from earlier steps,
        // so a test that depends on them has to reset them itself.
        ctl(list).index = sel;
        // True means that the page knows the button, not that anything changed: a click without a
        // selection or a refused removal also returns true. The assertion leaves only this helper,
        // so the calling test goes on after a failure.
        ASSERT_TRUE(pages.button(c, name)) << name;
    }
};

// Builds the expected list entries in the order of the codes given, not in code order. Each code
// indexes the table unchecked and must lie inside it.
std::vector<std::string> names(const std::vector<std::string>& table, const std::vector<int>& codes)
{
    std::vector<std::string> out;
    for (const int code : codes)
        out.push_back(table[size_t(code)]);
    return out;
}

// --- showing

TEST_F(RankPagesTest, TheOrderPageShowsTheOrderItsAvailableCriteriaAndTheOrderNames)
{
    const int second = c.addRankOrder();
    order(second).name = "Tiebreaks";
    order(second).clearOrder();
    order(second).addCrit(rankcrit::BareScore);
    order(second).addCrit(rankcrit::Name);
    // Takes the position in the order, not a criterion code: position 1 is Name, so the mark is
    // expected on the second entry only.
    order(second).reverse(1);
    order(second).sgcrits = 2;
    order(second).repeatCrits = true;
    // Differs from the main order's 0, so a page that filled both selectors from the same value
    // would fail below.
    c.pairingorder = second;
    c.markSaved(); // the order's edits above marked it

    pages.showRankOrder(c, second);
    EXPECT_EQ(ctl("OrderName").text, "Tiebreaks");
    EXPECT_TRUE(ctl("RepeatCrits").checked);
    EXPECT_EQ(ctl("SGCrits").text, "2");
    EXPECT_EQ(ctl("SelCrits").items, (std::vector<std::string> { TXT_CRIT[9], TXT_CRIT[58] + " (reversed)" }));
    EXPECT_EQ(ctl("SelCrits").index, -1);
    // Every other criterion from 0 on, in code order.
    const std::vector<std::string>& avail = ctl("AvailCrits").items;
    ASSERT_EQ(avail.size(), size_t(CRITERION_COUNT - 2));
    EXPECT_EQ(avail[0], TXT_CRIT[0]);
    // Criterion 9 is already selected and left out, so codes 0 to 8 fill positions 0 to 8 and code
    // 10 moves up to position 9.
    EXPECT_EQ(avail[9], TXT_CRIT[10]);
    EXPECT_EQ(avail.back(), TXT_CRIT[61]);
    EXPECT_EQ(ctl("OrderSelect").items, (std::vector<std::string> { "1", "2" }));
    EXPECT_EQ(ctl("OrderSelect").index, 1);

    const std::vector<std::string> orderNames { order(0).name, "Tiebreaks" };
    EXPECT_EQ(ctl("RelOrder").items, orderNames);
    EXPECT_EQ(ctl("RelOrder").index, 0) << "the order of the layout chosen";
    EXPECT_EQ(ctl("MainOrder").items, orderNames);
    EXPECT_EQ(ctl("MainOrder").index, 0);
    EXPECT_EQ(ctl("PairingOrder").index, 1);
    EXPECT_EQ(historyNames, orderNames);
    EXPECT_EQ(historySelected, 0);
    EXPECT_EQ(enablings, 1);
    // Showing fills many controls from the record but must not count as an edit, or just opening
    // the page would mark the competition changed.
    EXPECT_FALSE(c.changed());

    // The mark as a language file left the main window's text.
    localTexts().txtRevCrit = "(umgekehrt)";
    pages.showRankOrder(c, second);
    EXPECT_EQ(ctl("SelCrits").items[1], TXT_CRIT[58] + " (umgekehrt)");
    // The texts are shared by the whole program, so the default mark is put back for later tests.
    // The check above is an EXPECT, which does not leave the test on failure, so this line is
    // still reached.
    initLocalTexts();
}

TEST_F(RankPagesTest, TheLayoutPageShowsTheLayoutItsOptionsAndCaptionsItsMenuItems)
{
    const int second = c.addRankLayout();
    rankLayout& l = layout(second);
    l.name = "Juniors";
    l.clearLayout();
    l.addField(rcol::Name);
    // Added after Name although its code is lower: the selected list must show 1, 0, the layout's
    // own order, while the available list runs in code order from 2.
    l.addField(rcol::Position);
    l.includeAbs = true;
    l.useOnWebsite = false;
    l.minimumGames = 5;
    l.minimumGamesType = 2;
    l.range = -3;

    pages.showRankLayout(c, second);
    EXPECT_EQ(ctl("LayoutName").text, "Juniors");
    EXPECT_EQ(menuCaptions, (std::vector<std::pair<int, std::string>> { { 1, "Juniors" } }));
    EXPECT_EQ(ctl("SelColumns").items, names(TXT_RCOL, { 1, 0 }));
    ASSERT_EQ(ctl("AvailColumns").items.size(), size_t(RANK_COLUMN_COUNT - 2));
    EXPECT_EQ(ctl("AvailColumns").items.front(), TXT_RCOL[2]);
    EXPECT_FALSE(ctl("RankInclGms").checked);
    EXPECT_TRUE(ctl("RankInclAbs").checked);
    EXPECT_FALSE(ctl("RankInclStats").checked);
    EXPECT_FALSE(ctl("useOnWebsite").checked);
    EXPECT_EQ(ctl("MinimumGames").text, "5");
    EXPECT_EQ(ctl("RankRange").text, "-3");
    EXPECT_EQ(
        ctl("MinimumGamesType").items, (std::vector<std::string> { "Absolute", "Pct of rounds", "Pct of best show" }));
    EXPECT_EQ(ctl("MinimumGamesType").index, 2);
    EXPECT_EQ(ctl("LayoutSelect").items, (std::vector<std::string> { "1", "2" }));
    EXPECT_EQ(ctl("LayoutSelect").index, 1);
    EXPECT_EQ(enablings, 1);

    // An index outside the list shows nothing.
    pages.showRankLayout(c, 2);
    // Position 2 is one past the two layouts and -1 lies before the first order, so both ends of
    // the range are tried. The name and the enabling count must stay as they were.
    pages.showRankOrder(c, -1);
    EXPECT_EQ(ctl("LayoutName").text, "Juniors");
    EXPECT_EQ(enablings, 1);
}

TEST_F(RankPagesTest, ThePlayerPagesShowTheirColumnsAndOptions)
{
    // The player card starts with column 0 alone, so this makes its columns 0 and 7, and the first
    // one still available is 1.
    c.plLayout.addField(7);
    c.plLayout.resultBetweenPlayers = true;
    pages.showPlayerLayout(c);
    EXPECT_EQ(ctl("SelPlCol").items, names(TXT_PLT, { 0, 7 }));
    EXPECT_EQ(ctl("AvailPlCol").items.size(), size_t(PLAYER_CARD_COLUMN_COUNT - 2));
    EXPECT_EQ(ctl("AvailPlCol").items.front(), TXT_PLT[1]);
    EXPECT_FALSE(ctl("useCompression").checked);
    EXPECT_TRUE(ctl("resultBetweenPlayers").checked);

    pages.showPlayerListLayout(c);
    EXPECT_EQ(ctl("SelPlListCol").items, names(TXT_PLC, c.plListLayout.fields));
    // The expected size comes from the layout's own count, so the test does not depend on which
    // columns a new player list starts with.
    EXPECT_EQ(ctl("AvailPlListCol").items.size(), size_t(PLAYER_LIST_COLUMN_COUNT - c.plListLayout.nrfields));
    EXPECT_EQ(enablings, 2);
}

// --- criteria

struct CritCase
{
    const char* what;
    const char* list; // the list whose position is chosen
    // Counted from 0, with -1 for no selection. The descriptions count from 1, so "down on 2 of 5"
    // has position 1 here.
    int sel;
    const char* button;
    std::vector<rankcrit::RankingCriterion> crits; // afterwards
    // One character for each criterion, in the same order, with 1 for reversed. A flag travels
    // with its criterion: moving position 1 down swaps 34 and 23, so 00100 becomes 01000.
    std::string revs;
    // Compared only in the cases that change the order. A moved or reversed criterion stays
    // selected at its new position, while dropping or taking one over leaves no selection.
    int selAfter; // SelCrits' position afterwards
    bool changed;
};

// The order 1 Score, 34 Actual rating, 23 Buchholz, 24 Sonneborn Berger,
// 9 Bare score with Buchholz reversed.
const CritCase critCases[] = {
    { "down on 2 of 5", "SelCrits", 1, "DownCritBtn",
        { rankcrit::Score, rankcrit::Buchholz, rankcrit::ActualRating, rankcrit::SonnebornBerger, rankcrit::BareScore },
        "01000", 2, true },
    { "up on 3 of 5", "SelCrits", 2, "UpCritBtn",
        { rankcrit::Score, rankcrit::Buchholz, rankcrit::ActualRating, rankcrit::SonnebornBerger, rankcrit::BareScore },
        "01000", 1, true },
    { "up on the first", "SelCrits", 0, "UpCritBtn",
        { rankcrit::Score, rankcrit::ActualRating, rankcrit::Buchholz, rankcrit::SonnebornBerger, rankcrit::BareScore },
        "00100", 0, false },
    { "down on the last", "SelCrits", 4, "DownCritBtn",
        { rankcrit::Score, rankcrit::ActualRating, rankcrit::Buchholz, rankcrit::SonnebornBerger, rankcrit::BareScore },
        "00100", 4, false },
    { "down without a selection", "SelCrits", -1, "DownCritBtn",
        { rankcrit::Score, rankcrit::ActualRating, rankcrit::Buchholz, rankcrit::SonnebornBerger, rankcrit::BareScore },
        "00100", -1, false },
    { "drop the first", "SelCrits", 0, "DropCritBtn",
        { rankcrit::ActualRating, rankcrit::Buchholz, rankcrit::SonnebornBerger, rankcrit::BareScore }, "0100", -1,
        true },
    { "drop without a selection", "SelCrits", -1, "DropCritBtn",
        { rankcrit::Score, rankcrit::ActualRating, rankcrit::Buchholz, rankcrit::SonnebornBerger, rankcrit::BareScore },
        "00100", -1, false },
    { "reverse the reversed", "SelCrits", 2, "RevCritBtn",
        { rankcrit::Score, rankcrit::ActualRating, rankcrit::Buchholz, rankcrit::SonnebornBerger, rankcrit::BareScore },
        "00000", 2, true },
    { "reverse the last", "SelCrits", 4, "RevCritBtn",
        { rankcrit::Score, rankcrit::ActualRating, rankcrit::Buchholz, rankcrit::SonnebornBerger, rankcrit::BareScore },
        "00101", 4, true },
    { "reverse without a selection", "SelCrits", -1, "RevCritBtn",
        { rankcrit::Score, rankcrit::ActualRating, rankcrit::Buchholz, rankcrit::SonnebornBerger, rankcrit::BareScore },
        "00100", -1, false },
    // Available: 0, 2, 3, ...: position 1 is criterion 2.
    { "take over", "AvailCrits", 1, "SelCritBtn",
        { rankcrit::Score, rankcrit::ActualRating, rankcrit::Buchholz, rankcrit::SonnebornBerger, rankcrit::BareScore,
            rankcrit::MinorBalance },
        "001000", -1, true },
    { "take over without a selection", "AvailCrits", -1, "SelCritBtn",
        { rankcrit::Score, rankcrit::ActualRating, rankcrit::Buchholz, rankcrit::SonnebornBerger, rankcrit::BareScore },
        "00100", -1, false },
};

TEST_F(RankPagesTest, CriterionButtonsChangeTheOrderAndKeepTheMovedOneSelected)
{
    for (const CritCase& k : critCases) {
        SCOPED_TRACE(k.what);
        // Each case changes the order, so it is rebuilt every time: four default criteria, Bare
        // score as the fifth, and then position 2, Buchholz, reversed.
        order().setDefaultOrder();
        order().addCrit(rankcrit::BareScore);
        order().reverse(2);
        pages.showRankOrder(c, 0);
        // The click sets one list only, so a selection left by the case before would otherwise
        // remain in the other.
        ctl("SelCrits").index = ctl("AvailCrits").index = -1;
        c.markSaved();
        click(k.list, k.sel, k.button);
        EXPECT_EQ(order().crits, k.crits);
        EXPECT_EQ(order().revs, k.revs);
        // The count is held apart from the vector, and every button has to keep the two in step.
        EXPECT_EQ(order().nrcrits, int(k.crits.size()));
        EXPECT_EQ(c.changed(), k.changed);
        if (k.changed) {
            // Shown again: the list follows the order.
            ASSERT_EQ(ctl("SelCrits").items.size(), k.crits.size());
            EXPECT_EQ(ctl("AvailCrits").items.size(), size_t(CRITERION_COUNT) - k.crits.size());
            EXPECT_EQ(ctl("SelCrits").index, k.selAfter);
        }
    }
}

TEST_F(RankPagesTest, AReversedCriterionShowsTheSuffixUntilReversedAgain)
{
    pages.showRankOrder(c, 0);
    // Position 1 is Actual rating, kept without a suffix to compare with later. The flags then go
    // from 0000 to 0100, to 0010 after the move down, and back to 0000.
    const std::string name = ctl("SelCrits").items[1];
    click("SelCrits", 1, "RevCritBtn");
    EXPECT_EQ(ctl("SelCrits").items[1], name + " (reversed)");
    // Moved down, the flag goes with it.
    click("SelCrits", 1, "DownCritBtn");
    EXPECT_EQ(ctl("SelCrits").items[2], name + " (reversed)");
    EXPECT_EQ(ctl("SelCrits").items[1], TXT_CRIT[23]);
    click("SelCrits", 2, "RevCritBtn");
    EXPECT_EQ(ctl("SelCrits").items[2], name);
    EXPECT_EQ(order().revs, "0000");
}

// --- rank orders

TEST_F(RankPagesTest, AddingAndRemovingRankOrdersMovesTheShownOrder)
{
    click("OrderSelect", 0, "AddRankOrderBtn");
    click("OrderSelect", 0, "AddRankOrderBtn");
    ASSERT_EQ(c.nrRankOrders(), 3);
    EXPECT_EQ(c.visibleOrder, 2);
    EXPECT_TRUE(c.changed());
    // A new order is named by its position counted from 1, so position 2 becomes Order 3. It is
    // shown although the selector stood at 0 when the button was clicked.
    EXPECT_EQ(ctl("OrderName").text, "Order 3");
    EXPECT_EQ(ctl("OrderSelect").index, 2);

    // Removing the last one shows the new last one.
    c.markSaved();
    click("OrderSelect", 2, "RemRankOrderBtn");
    ASSERT_EQ(c.nrRankOrders(), 2);
    EXPECT_EQ(c.visibleOrder, 1);
    EXPECT_EQ(ctl("OrderSelect").items.size(), 2u);
    EXPECT_EQ(ctl("OrderSelect").index, 1);
    EXPECT_TRUE(c.changed());

    // The selector shows another order.
    ctl("OrderSelect").index = 0;
    // The selector is a list and not a button, so it has its own entry point, which takes the
    // position from the control and makes it the visible order.
    pages.selectRankOrder(c);
    EXPECT_EQ(c.visibleOrder, 0);
    EXPECT_EQ(ctl("OrderName").text, order(0).name);
}

TEST_F(RankPagesTest, AnOrderInUseIsNotRemoved)
{
    c.addRankOrder();
    c.addRankOrder();
    layout().rankorder = 2;
    // The layout now holds order 2 and the pairing order is 1. Order 0 is named by neither of them
    // and is still expected to be refused.
    c.pairingorder = 1;
    for (const int used : { 0, 1, 2 }) {
        SCOPED_TRACE(used);
        // Removal acts on the visible order, so setting this is enough and the selector is left
        // alone.
        c.visibleOrder = used;
        c.markSaved();
        // All three refusals have the same text, so without clearing it the message of one pass
        // would satisfy the check of the next.
        dialog.lastMessage.clear();
        ASSERT_TRUE(pages.button(c, "RemRankOrderBtn"));
        EXPECT_EQ(dialog.lastMessage, "This ranking order is in use.");
        EXPECT_EQ(c.nrRankOrders(), 3);
        EXPECT_FALSE(c.changed());
    }
}

// --- ranking layouts

TEST_F(RankPagesTest, AddingAndRemovingLayoutsMovesTheShownAndTheScreenLayout)
{
    ASSERT_TRUE(pages.button(c, "AddRankLayoutBtn"));
    ASSERT_TRUE(pages.button(c, "AddRankLayoutBtn"));
    ASSERT_EQ(c.nrRankLayouts(), 3);
    EXPECT_EQ(c.visibleLayout, 2);
    // Adding a layout also moves the ranking list on the screen to it, which is why the menu and
    // the ranking callbacks each run once for every click.
    EXPECT_EQ(c.screenRanking, 2);
    EXPECT_EQ(menusMade, 2);
    EXPECT_EQ(rankingMoves, 2);
    EXPECT_EQ(ctl("LayoutSelect").index, 2);
    EXPECT_TRUE(c.changed());

    // The last layout removed while it is shown: the new last one is shown
    // and the ranking list goes to it.
    c.markSaved();
    ASSERT_TRUE(pages.button(c, "RemRankLayoutBtn"));
    ASSERT_EQ(c.nrRankLayouts(), 2);
    EXPECT_EQ(c.visibleLayout, 1);
    // The ranking list stood on the removed layout, position 2 of three, and has to move to 1,
    // because 2 no longer exists.
    EXPECT_EQ(c.screenRanking, 1);
    EXPECT_EQ(ctl("LayoutSelect").items.size(), 2u);
    EXPECT_EQ(ctl("LayoutSelect").index, 1);
    EXPECT_EQ(menusMade, 3);
    EXPECT_EQ(rankingMoves, 3);
    EXPECT_TRUE(c.changed());

    // A layout in the middle: the same position shows its successor.
    c.addRankLayout();
    // Added directly to the competition, so no callback ran for it. The name identifies the record
    // that slides from position 2 to 1 when the middle one is removed.
    layout(2).name = "Third";
    c.visibleLayout = 1;
    ASSERT_TRUE(pages.button(c, "RemRankLayoutBtn"));
    EXPECT_EQ(c.visibleLayout, 1);
    EXPECT_EQ(c.screenRanking, 1);
    EXPECT_EQ(ctl("LayoutName").text, "Third");

    ctl("LayoutSelect").index = 0;
    pages.selectRankLayout(c);
    EXPECT_EQ(c.visibleLayout, 0);
    EXPECT_EQ(c.screenRanking, 1) << "the selector leaves the ranking list alone";
}

TEST_F(RankPagesTest, ALayoutInUseIsNotRemoved)
{
    // The only layout.
    ASSERT_TRUE(pages.button(c, "RemRankLayoutBtn"));
    EXPECT_EQ(dialog.lastMessage, "This ranking layout is in use.");
    // One a round shows its standings with.
    c.addRankLayout();
    CompGroup& g = *c.groups.front();
    g.addround(false);
    // The round is the only thing that holds layout 1. The test before removed a last layout
    // without a refusal, so this reference must be the reason here.
    g.rounds.front()->roundLayout = 1;
    c.visibleLayout = 1;
    c.markSaved();
    dialog.lastMessage.clear();
    ASSERT_TRUE(pages.button(c, "RemRankLayoutBtn"));
    EXPECT_EQ(dialog.lastMessage, "This ranking layout is in use.");
    EXPECT_EQ(c.nrRankLayouts(), 2);
    EXPECT_FALSE(c.changed());
    // Both counts are still 0 because the layout was added without the button and a refusal stops
    // before any callback.
    EXPECT_EQ(menusMade, 0);
    EXPECT_EQ(rankingMoves, 0);
}

// --- columns of the three column layouts

struct ColumnFamily
{
    // The names that differ between the three column pages. The prefix goes into the middle of a
    // button's name: Sel, Column and Btn give SelColumnBtn.
    const char* what;
    const char* selected;
    const char* available;
    const char* prefix; // of the buttons: <prefix>Btn after Sel, Drop, Up, Down
};

// The layout's columns of these codes.
template <class Column> std::vector<Column> columnsOf(std::initializer_list<int> codes)
{
    // Converts each code to the layout's own column type, so one set of numbers serves all the
    // layouts.
    std::vector<Column> out;
    for (const int code : codes)
        out.push_back(Column(code));
    return out;
}

// Runs the same steps on one page. The layout must belong to the fixture's competition, since the
// buttons find it there and not through this parameter.
template <class Column> void workColumnButtons(RankPagesTest& t, const ColumnFamily& f, ColumnLayout<Column>& l)
{
    SCOPED_TRACE(f.what);
    auto& c = t.c;
    auto ctl = [&t](const std::string& name) -> ControlState& { return t.ctl(name); };
    auto click = [&t](const std::string& list, int index, const std::string& button) { t.click(list, index, button); };
    const std::string p = f.prefix;
    // Written straight into the record without showing the page, so the first click must work from
    // the record and not from what the lists show. The count has to be set by hand to match.
    l.fields = columnsOf<Column>({ 4, 2, 6 });
    l.nrfields = 3;
    c.markSaved();

    // Available: 0, 1, 3, 5, 7, ...
    click(f.available, 2, "Sel" + p + "Btn");
    // With 2, 4 and 6 taken, position 2 of the available columns is code 3. It is appended at the
    // end and not sorted in.
    EXPECT_EQ(l.fields, columnsOf<Column>({ 4, 2, 6, 3 }));
    EXPECT_TRUE(c.changed());
    EXPECT_EQ(ctl(f.selected).items.size(), 4u);
    EXPECT_EQ(ctl(f.selected).index, -1);

    click(f.selected, 1, "Down" + p + "Btn");
    // Column 2 changes places with 6 and stays selected at position 2, so the Up click that
    // follows moves it back and restores the order.
    EXPECT_EQ(l.fields, columnsOf<Column>({ 4, 6, 2, 3 }));
    EXPECT_EQ(ctl(f.selected).index, 2);
    click(f.selected, 2, "Up" + p + "Btn");
    EXPECT_EQ(l.fields, columnsOf<Column>({ 4, 2, 6, 3 }));
    EXPECT_EQ(ctl(f.selected).index, 1);

    // The ends and no selection do nothing.
    c.markSaved();
    click(f.selected, 0, "Up" + p + "Btn");
    // With four columns, position 3 is the last one and has nothing below it.
    click(f.selected, 3, "Down" + p + "Btn");
    click(f.selected, -1, "Drop" + p + "Btn");
    click(f.selected, -1, "Down" + p + "Btn");
    click(f.available, -1, "Sel" + p + "Btn");
    EXPECT_EQ(l.fields, columnsOf<Column>({ 4, 2, 6, 3 }));
    EXPECT_FALSE(c.changed());

    click(f.selected, 0, "Drop" + p + "Btn");
    EXPECT_EQ(l.fields, columnsOf<Column>({ 2, 6, 3 }));
    EXPECT_EQ(l.nrfields, 3);
    EXPECT_TRUE(c.changed());
    EXPECT_EQ(ctl(f.selected).items.size(), 3u);
}

TEST_F(RankPagesTest, ColumnButtonsWorkAlikeOnEveryColumnLayout)
{
    workColumnButtons(*this, { "ranking", "SelColumns", "AvailColumns", "Column" }, layout());
    workColumnButtons(*this, { "player card", "SelPlCol", "AvailPlCol", "PlCol" }, c.plLayout);
    workColumnButtons(*this, { "player list", "SelPlListCol", "AvailPlListCol", "PlListCol" }, c.plListLayout);
    // A name that belongs to none of these pages returns false, which tells the caller that the
    // click was not handled here.
    EXPECT_FALSE(pages.button(c, "AddGroupBtn"));
}

// --- storing the edits

TEST_F(RankPagesTest, OrderEditsAreStoredAndANonNumberIsZero)
{
    pages.showRankOrder(c, 0);
    ctl("SGCrits").text = "3";
    pages.updateCrits(c, "SGCrits");
    EXPECT_EQ(order().sgcrits, 3);
    EXPECT_TRUE(c.changed());
    ctl("SGCrits").text = "two";
    pages.updateCrits(c, "SGCrits");
    EXPECT_EQ(order().sgcrits, 0);
    // The text is replaced too, so the control shows the 0 that was stored and not the word typed.
    EXPECT_EQ(ctl("SGCrits").text, "0");

    ctl("OrderName").text = "FIDE";
    pages.updateCrits(c, "OrderName");
    EXPECT_EQ(order().name, "FIDE");
    // Renaming also refreshes the lists of order names, here with its single entry.
    EXPECT_EQ(ctl("MainOrder").items, (std::vector<std::string> { "FIDE" }));
    ctl("RepeatCrits").checked = true;
    pages.updateCrits(c, "RepeatCrits");
    EXPECT_TRUE(order().repeatCrits);

    // A click in a list stores nothing and only recomputes the enabling.
    c.markSaved();
    // The steps above have already run the callback, so only the difference is compared.
    const int before = enablings;
    ctl("SelCrits").index = 1;
    pages.updateCrits(c, "SelCrits");
    EXPECT_FALSE(c.changed());
    EXPECT_EQ(ctl("SelCrits").index, 1);
    EXPECT_EQ(enablings, before + 1);
}

TEST_F(RankPagesTest, LayoutEditsAreStoredTogetherAsTheirGroup)
{
    // Gives the layout a second order to point to, so that choosing position 1 further down is
    // valid.
    c.addRankOrder();
    pages.showRankOrder(c, 0);
    // Fills the controls from the layout first. An update stores its whole group of controls, so
    // one that had not been filled would overwrite its field.
    pages.showRankLayout(c, 0);

    // One box clicked: all five options are taken.
    ctl("RankInclGms").checked = true;
    ctl("RankInclStats").checked = true;
    ctl("useOnWebsite").checked = false;
    ctl("MinimumGamesType").index = 1;
    pages.updateLayout(c, "RankInclGms");
    EXPECT_TRUE(layout().includeGames);
    EXPECT_FALSE(layout().includeAbs);
    EXPECT_TRUE(layout().includeStats);
    EXPECT_FALSE(layout().useOnWebsite);
    EXPECT_EQ(layout().minimumGamesType, 1);
    EXPECT_TRUE(c.changed());

    ctl("RankRange").text = "10";
    ctl("MinimumGames").text = "x";
    // Set to 4 in the record only, so the 0 expected below must come from the unreadable text. It
    // also shows that an edit of the range stores the minimum number of games with it.
    layout().minimumGames = 4;
    pages.updateLayout(c, "RankRange");
    EXPECT_EQ(layout().range, 10);
    EXPECT_EQ(layout().minimumGames, 0);
    EXPECT_EQ(ctl("MinimumGames").text, "0");

    // Showing the layout has already recorded a caption, which would otherwise stand before the
    // one expected from the rename.
    menuCaptions.clear();
    ctl("LayoutName").text = "Final";
    pages.updateLayout(c, "LayoutName");
    EXPECT_EQ(layout().name, "Final");
    EXPECT_EQ(menuCaptions, (std::vector<std::pair<int, std::string>> { { 0, "Final" } }));

    ctl("RelOrder").index = 1;
    pages.updateLayout(c, "RelOrder");
    EXPECT_EQ(layout().rankorder, 1);
    EXPECT_EQ(ctl("RelOrder").index, 1);

    ctl("useCompression").checked = true;
    ctl("resultBetweenPlayers").checked = true;
    // These two boxes belong to the player card and not to the ranking layout. Naming one of them
    // stores both.
    pages.updateLayout(c, "useCompression");
    EXPECT_TRUE(c.plLayout.useCompression);
    EXPECT_TRUE(c.plLayout.resultBetweenPlayers);

    c.markSaved();
    pages.updateLayout(c, "SelColumns");
    EXPECT_FALSE(c.changed());
}

// --- enabling

TEST_F(RankPagesTest, ListButtonsFollowTheSelections)
{
    pages.showRankOrder(c, 0); // four criteria
    struct Case
    {
        // The two selections act independently: the available list decides only the select button,
        // the chosen list the other four. With four criteria, position 0 cannot go up and position
        // 3 cannot go down.
        int avail, sel;
        bool select, drop, up, down;
    };
    const Case cases[] = {
        { -1, -1, false, false, false, false },
        { 0, 0, true, true, false, true },
        { -1, 2, false, true, true, true },
        { -1, 3, false, true, true, false },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.sel);
        ctl("AvailCrits").index = k.avail;
        ctl("SelCrits").index = k.sel;
        // Writing a selection into a control state triggers nothing, so the enabling has to be
        // computed explicitly for each case.
        pages.enableButtons(c);
        EXPECT_EQ(ctl("SelCritBtn").enabled, k.select);
        EXPECT_EQ(ctl("DropCritBtn").enabled, k.drop);
        // Reversing needs only a selected criterion, just as dropping does, so both follow the
        // same expectation.
        EXPECT_EQ(ctl("RevCritBtn").enabled, k.drop);
        EXPECT_EQ(ctl("UpCritBtn").enabled, k.up);
        EXPECT_EQ(ctl("DownCritBtn").enabled, k.down);
    }
    // The player card has a single column: it cannot move down.
    ctl("SelPlCol").index = 0;
    // Position 0 is both first and last here, so dropping is the only thing left to do with it.
    pages.enableButtons(c);
    EXPECT_TRUE(ctl("DropPlColBtn").enabled);
    EXPECT_FALSE(ctl("DownPlColBtn").enabled);
    EXPECT_FALSE(ctl("UpPlColBtn").enabled);
}

} // namespace rankpages_test
