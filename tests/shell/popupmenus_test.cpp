// The lists' pop-up sub-menus built on each opening, the clicks on their
// items, the players' history and pairing numbers from the lists, double
// clicks, and the sorting a click on a column header runs: the order it
// leaves, and the competition marked changed only when the order really
// changed.

#include "competition/compgroup.h"
#include "forms/recorddialog.h"
#include "foundation/category.h"
#include "foundation/settings.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/groupsort.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "shell/commandtable.h"
#include "shell/maincommands.h"
#include "shell/mainwindowform.h"
#include "shell/popupmenus.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// The items as a failed comparison shows them.
void PrintTo(const PopupItem& i, std::ostream* os)
{
    *os << "{\"" << i.caption << "\", " << i.tag << ", " << i.shortcut << (i.checked ? ", checked}" : "}");
}

namespace popupmenus_test {

// Family names in an order that no sort of the lists gives by accident.
const char* const kNames[]
    = { "Kessler", "Adler", "Ulrich", "Bauer", "Richter", "Fischer", "Lang", "Meyer", "Seidel", "Hahn" };

// Puts a form and the pop-up menus over one MainCommands, so a click made in a test acts on the
// same competition that comp() returns. Members are built in the order they are declared: form
// takes cmd, and menus takes form and cmd, so cmd has to stay before both and form before menus.
struct PopupMenusTest : CompetitionTest
{
    TDialogForm& dialog = app->consoleDialog();
    MainCommands cmd;
    MainWindowForm form { cmd };
    PopupMenus menus { form, cmd };
    // Calls of the updateList hook as list and index, in call order. Tests compare the whole
    // vector, so an extra or doubled refill fails as well as a missing one.
    std::vector<std::pair<MainList, int>> refills;
    // Counts the statesChanged notices, which tells whether a click itself asked for the controls
    // to be enabled again.
    int enablings = 0;

    // Ten players with distinct names, three played rounds and a fourth
    // round without games; round 1 selected, player 2 and game 0 the
    // active rows, nothing to save.
    PopupMenusTest()
    {
        cmd.hooks.updateList = [this](MainList list, int idx) { refills.emplace_back(list, idx); };
        form.statesChanged = [this] { ++enablings; };
        generate::competition(comp(), 10, 3);
        // The bound must match the length of kNames: a larger one would read past the array.
        for (int i = 0; i < 10; ++i)
            group().players[size_t(i)]->famName = kNames[i];
        // The name order has to be built after the names are set, because the history test
        // compares the player selector with a player's place in that order.
        group().sortnames();
        generate::addRound(group());
        comp().selection.groupItem = 0;
        // Indexes count from 0, so this is the round captioned "Round 2". That is why the round
        // sub-menus below are expected to leave "Round 2" out.
        comp().selection.roundItem = 1;
        comp().selection.playerRow = 2;
        comp().selection.gameRow = 0;
        // Has to come last, so that changed() in a test reports what the test did and not this
        // setup.
        comp().markSaved();
    }

    Competition& comp()
    {
        return cmd.current();
    }
    // Takes the first group whatever selection.groupItem says, so it does not follow a test that
    // deselects the group or selects a new one.
    CompGroup& group()
    {
        return *comp().groups.front();
    }
    ProgramState state()
    {
        return form.state();
    }
    // Back to the fixture's competition: no categories, game types or
    // venues, default round names and the fixture's selection.
    void reset()
    {
        // Undoes what the sub-menu cases set up, so that no case depends on the ones before it. It
        // leaves selection.groupItem and the saved mark alone; a case that touches those must put
        // them back itself.
        comp().categories.clear();
        comp().gameTypes.clear();
        comp().venues.clear();
        for (const auto& p : group().players)
            p->catList.items.clear();
        // The games carry marks and a venue number that refer to the lists just emptied. Left in
        // place, they would turn up as check marks in a later case that fills those lists again.
        for (const auto& r : group().rounds) {
            r->name.clear();
            for (const auto& g : r->games) {
                g->gmtplist.clear();
                g->venue = 0;
            }
        }
        comp().selection.roundItem = 1;
        comp().selection.playerRow = 2;
        comp().selection.gameRow = 0;
    }
    std::vector<std::string> playerNames()
    {
        std::vector<std::string> names;
        for (const auto& p : group().players)
            names.push_back(p->famName);
        return names;
    }
    // Family names of the players of round rd's games, white before black.
    std::vector<std::string> gameNames(int rd)
    {
        std::vector<std::string> names;
        // Both players are followed without a check, so call this only for rounds whose games have
        // a white and a black player.
        for (const auto& g : group().rounds[size_t(rd)]->games)
            names.push_back(g->whitePlayer()->famName + "-" + g->blackPlayer()->famName);
        return names;
    }
    // Names come in the order in which the round stores its absences, so comparing the result
    // checks the order too.
    std::vector<std::string> absenceNames(int rd)
    {
        std::vector<std::string> names;
        for (const auto& a : group().rounds[size_t(rd)]->absences)
            names.push_back(a->player()->famName);
        return names;
    }
};

// ---------------------------------------------------------------- built sub-menus

TEST_F(PopupMenusTest, SubmenusShowTheCompetitionsEntriesAndTheActiveRecords)
{
    // The competition's entries as each case wants them.
    auto categories = [](Competition& c) {
        // addCategory() returns the index of the new entry, which is used at once to name it. The
        // entries therefore get the indexes 0 and 1 that the expected tags show.
        c.categories[size_t(c.addCategory())]->name = "Juniors";
        c.categories[size_t(c.addCategory())]->name = "Seniors";
        c.categories[0]->hotkey = 'J';
        c.categories[1]->hotkey = 70000; // beyond any key code: no shortcut
        // Gives the active player the second category, which is what puts the check mark on
        // "Seniors". It needs a selected player row; reset() has just put row 2 back.
        c.activePlayer()->catList.setCat(c.categoryOwner(), 1, true);
    };
    auto gameTypes = [](Competition& c) {
        c.gameTypes[size_t(c.addGameType())]->name = "Rapid";
        c.gameTypes[size_t(c.addGameType())]->name = "Blitz";
        c.gameTypes[1]->hotkey = 'B';
        c.activeGame()->setGmtp(1, true);
    };
    // The active game keeps venue 0 from reset(), and 0 is the index of the single entry, so
    // "Hall" is expected checked although nobody chose it.
    auto oneVenue = [](Competition& c) { c.venues[size_t(c.addVenue())]->name = "Hall"; };
    auto twoVenues = [](Competition& c) {
        c.venues[size_t(c.addVenue())]->name = "Hall";
        c.venues[size_t(c.addVenue())]->name = "Annex";
        c.activeGame()->venue = 1;
    };
    // A round with a name is listed under it, while the unnamed ones fall back to "Round" and
    // their number.
    auto namedRound = [](Competition& c) { c.groups.front()->rounds[0]->name = "Opening"; };
    auto noRound = [](Competition& c) { c.selection.roundItem = -1; };
    // The order matters: the category is given through activePlayer(), so the row may be
    // deselected only afterwards. The sub-menu must then still list both categories, with no check
    // mark.
    auto noPlayer = [&categories](Competition& c) {
        categories(c);
        c.selection.playerRow = -1;
    };
    auto none = [](Competition&) {};

    // Visible and enabled are separate answers. An empty list hides the sub-menu but leaves it
    // enabled; a missing round disables it but leaves it visible, with all four rounds listed.
    struct Case
    {
        const char* what;
        std::function<void(Competition&)> setup;
        const char* submenu;
        bool visible;
        bool enabled;
        std::vector<PopupItem> items;
    };
    // An item reads caption, tag, shortcut, checked. The tag is the entry's index in the
    // competition, not its position in the menu: with round index 1 left out, "Round 3" is the
    // second item but keeps tag 2, and the click relies on that number.
    const std::vector<Case> cases = {
        { "no categories", none, "ppCategory", false, true, {} },
        { "categories", categories, "ppCategory", true, true,
            { { "Juniors", 0, 'J', false }, { "Seniors", 1, 0, true } } },
        { "categories, no active player", noPlayer, "ppCategory", true, true,
            { { "Juniors", 0, 'J', false }, { "Seniors", 1, 0, false } } },
        { "no game types", none, "ppGameType", false, true, {} },
        { "game types", gameTypes, "ppGameType", true, true, { { "Rapid", 0, 0, false }, { "Blitz", 1, 'B', true } } },
        { "no venues", none, "ppVenue", false, true, {} },
        { "a venue added", oneVenue, "ppVenue", true, true, { { "Hall", 0, 0, true } } },
        { "two venues", twoVenues, "ppVenue", true, true, { { "Hall", 0, 0, false }, { "Annex", 1, 0, true } } },
        { "rounds to copy from", none, "ppCopyAbsSelected", true, true,
            { { "Round 1", 0, 0, false }, { "Round 3", 2, 0, false }, { "Round 4", 3, 0, false } } },
        { "rounds to move to", namedRound, "ppMoveGameSelected", true, true,
            { { "Opening", 0, 0, false }, { "Round 3", 2, 0, false }, { "Round 4", 3, 0, false } } },
        { "no selected round", noRound, "ppCopyAbsSelected", true, false,
            { { "Round 1", 0, 0, false }, { "Round 2", 1, 0, false }, { "Round 3", 2, 0, false },
                { "Round 4", 3, 0, false } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        c.setup(comp());
        // The state is taken after the setup has run, so that it reflects the case's selection and
        // entries.
        const BuiltSubmenu menu = buildSubmenu(c.submenu, state());
        EXPECT_EQ(menu.name, c.submenu);
        EXPECT_EQ(menu.visible, c.visible);
        EXPECT_EQ(menu.enabled, c.enabled);
        EXPECT_EQ(menu.items, c.items);
    }
}

TEST_F(PopupMenusTest, EachPopupBuildsItsOwnSubmenus)
{
    // The vectors are compared whole, so the order of the sub-menus counts, and a pop-up without
    // built ones must give an empty list.
    const std::vector<std::pair<const char*, std::vector<std::string>>> popups = {
        { "PPGroups", {} },
        { "PPPlayers", { "ppCategory" } },
        { "PPRounds", {} },
        { "PPAbsences", { "ppCopyAbsSelected" } },
        { "PPGames", { "ppGameType", "ppVenue", "ppMoveGameSelected" } },
        { "PPRankings", {} },
        { "PPHistory", {} },
    };
    // The competition has no categories, game types or venues at this point, so some of these
    // sub-menus would be hidden. They are still returned; hiding is told by their visible flag and
    // not by leaving them out.
    for (const auto& [popup, expected] : popups) {
        std::vector<std::string> names;
        for (const BuiltSubmenu& m : buildPopupSubmenus(popup, state()))
            names.push_back(m.name);
        EXPECT_EQ(names, expected) << popup;
    }
    // A sub-menu of fixed items is not built.
    const BuiltSubmenu flags = buildSubmenu("PPGameFlags", state());
    EXPECT_FALSE(flags.visible);
    EXPECT_TRUE(flags.items.empty());
}

// ---------------------------------------------------------------- clicks

TEST_F(PopupMenusTest, BuiltItemsRunTheirCommandWithTheTag)
{
    std::vector<std::pair<std::string, int>> calls;
    // Makes a command that logs its name and the tag it receives. The inner lambda keeps the bare
    // pointer, which works because the callers pass string literals that outlive it, and it refers
    // to calls, which must outlive the commands.
    auto record
        = [&calls](const char* command) { return [&calls, command](int tag) { calls.emplace_back(command, tag); }; };
    // The commands are given by position: category, game type, venue, move game. Two swapped
    // entries would show up in the comparison below, as the names are logged with the tags.
    menus.itemCommands = { record("setCategory"), record("setGameType"), record("setVenue"), record("moveGame") };
    // The competition has no categories, game types or venues here, yet the clicks succeed: the
    // tag is handed to the command without looking up the entry, so judging the number is left to
    // the command.
    EXPECT_TRUE(menus.handlePopupClick("ppCategory", 1));
    EXPECT_TRUE(menus.handlePopupClick("ppGameType", 0));
    EXPECT_TRUE(menus.handlePopupClick("ppVenue", 2));
    EXPECT_TRUE(menus.handlePopupClick("ppMoveGameSelected", 3));
    const std::vector<std::pair<std::string, int>> expected
        = { { "setCategory", 1 }, { "setGameType", 0 }, { "setVenue", 2 }, { "moveGame", 3 } };
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(enablings, 0) << "a pop-up item leaves the enabling to its command";

    EXPECT_FALSE(menus.handlePopupClick("PPGameFlags", 0)) << "not a built sub-menu";
    EXPECT_FALSE(menus.handlePopupClick("nothing", 0));
    // The two refused clicks must not have run a command on their way to returning false.
    EXPECT_EQ(calls.size(), expected.size());
}

TEST_F(PopupMenusTest, CopyFromRoundReplacesTheSelectedRoundsAbsencesWithoutAMessage)
{
    // Round index 3 is the source, with two absences of different reasons. The selected round,
    // index 1, gets one of its own, which the copy must drop and not merely add to.
    generate::addAbsence(*group().rounds[3], 4, ABS_WITH_MSG);
    generate::addAbsence(*group().rounds[3], 6, ABS_FOR_CLUB);
    generate::addAbsence(*group().rounds[1], 1, ABS_NO_MSG);
    // Comes after the setup, so that changed() below can come only from the copy.
    comp().markSaved();
    dialog.lastMessage.clear();
    ASSERT_TRUE(menus.handlePopupClick("ppCopyAbsSelected", 3));
    // Player p still bears the name kNames[p], since sortnames() leaves the numbers alone. Players
    // 4 and 6 are therefore Richter and Lang, and player 1, Adler, is gone from the round.
    EXPECT_EQ(absenceNames(1), (std::vector<std::string> { kNames[4], kNames[6] }));
    EXPECT_EQ(group().rounds[1]->absences[1]->reason, ABS_FOR_CLUB);
    EXPECT_TRUE(comp().changed());
    EXPECT_EQ(dialog.lastMessage, "");
    EXPECT_EQ(refills, (std::vector<std::pair<MainList, int>> { { MainList::Absences, -1 } }));
}

TEST_F(PopupMenusTest, ItemWithoutItsCommandSaysSo)
{
    dialog.lastMessage.clear();
    // True although nothing was carried out: the result says that the sub-menu is a built one, not
    // that its command exists.
    EXPECT_TRUE(menus.handlePopupClick("ppVenue", 0));
    EXPECT_EQ(dialog.lastMessage, "\"Venue\" is not available yet.");
    EXPECT_FALSE(comp().changed());
}

TEST_F(PopupMenusTest, DoubleClickEditsTheRowOrShowsTheRating)
{
    // None of the editors exists yet: each double click on a selected row
    // reaches its command and says so, then the enabling follows.
    comp().selection.groupRow = 0;
    // The lists need a selected row for their double click. The player and game rows come from the
    // fixture; the group, round and absence rows are set here.
    comp().selection.roundRow = 0;
    // Without this the selected round would have no absence for absenceRow 0 to point at.
    generate::addAbsence(*comp().selectedRound(), 0, ABS_WITH_MSG);
    comp().selection.absenceRow = 0;
    // An empty caption stands for a list with nothing to open: the double click on History is
    // still handled and still followed by the enabling, but shows no message.
    const std::vector<std::pair<MainList, std::string>> lists = {
        { MainList::Groups, "Edit group" },
        { MainList::Players, "Edit player" },
        { MainList::Rounds, "Edit round" },
        { MainList::Absences, "Edit absence" },
        { MainList::Games, "Edit game" },
        { MainList::Ranking, "Rating" },
        { MainList::History, "" },
    };
    for (const auto& [list, caption] : lists) {
        SCOPED_TRACE(caption);
        dialog.lastMessage.clear();
        // Started at 0 for each list, so the check for 1 below catches both a missing and a
        // doubled notice.
        enablings = 0;
        EXPECT_TRUE(menus.handleListviewDblClick(list));
        EXPECT_EQ(dialog.lastMessage, caption.empty() ? "" : "\"" + caption + "\" is not available yet.");
        EXPECT_EQ(enablings, 1);
    }
}

// "View history" shows the history of the player its list names: the
// players list's active player, the player of the selected ranking row, the
// opponent of the selected history row. He becomes the History tab's player
// (the group's active player, the player selector at his place in name
// order) and the History tab comes to the front; a History tab already in
// front is filled anew. Without such a player nothing happens.
TEST_F(PopupMenusTest, ViewHistoryShowsTheHistoryOfThePlayerItsListNames)
{
    std::vector<int> shownTabs;
    std::vector<RefreshMode> refreshes;
    form.tabActivated = [&shownTabs](int tab) { shownTabs.push_back(tab); };
    cmd.hooks.refresh = [&refreshes](RefreshMode mode) { refreshes.push_back(mode); };
    // The form takes the player behind the selected ranking and history row from these two fields.
    // Their values 7 and 4 differ from the players list's 2, so a command that asks the wrong list
    // fails.
    form.rankingRowPlayer = 7;
    form.historyRowPlayer = 4;
    const struct
    {
        const char* control;
        int fromTab;
        int player;
    } cases[] = {
        { "PPViewPlayerHistPl", TAB_PLAYERS, 2 }, // the fixture's active player
        { "PPViewPlayerHistRkg", TAB_RANKING, 7 },
        { "PPViewOpponent", TAB_HISTORY, 4 },
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.control);
        form.visibleTab = k.fromTab;
        shownTabs.clear();
        refreshes.clear();
        // findControl() is dereferenced unchecked, so the names in the cases must exist in the
        // control table.
        ASSERT_TRUE(form.stateOf(*findControl(k.control)).enabled);
        ASSERT_TRUE(form.dispatch(k.control));
        EXPECT_EQ(comp().selectedPlayerIndex(), k.player);
        // The selector holds a place in name order, while selectedPlayerIndex() gives the player's
        // number. Both are checked because the command has to translate one into the other.
        EXPECT_EQ(comp().selection.playerItem, group().player(k.player)->nrank);
        EXPECT_EQ(group().actplayer, k.player);
        EXPECT_EQ(form.visibleTab, TAB_HISTORY);
        // With History already in front there is no tab change to fill the list, so one refresh of
        // the visible list is expected instead. From another tab the activation alone is expected,
        // with no refresh besides it.
        const bool inFront = k.fromTab == TAB_HISTORY;
        EXPECT_EQ(shownTabs, inFront ? std::vector<int> {} : std::vector<int> { TAB_HISTORY });
        EXPECT_EQ(
            refreshes, inFront ? std::vector<RefreshMode> { RefreshMode::VisibleList } : std::vector<RefreshMode> {});
    }
    // Keeps the selector check meaningful. Player 7 is Meyer, whose place in name order, counted
    // from 0, is 6; were both numbers equal, a command storing the number would pass unnoticed.
    EXPECT_NE(group().player(7)->nrank, 7) << "the selector's place is the name order, not the number";

    form.visibleTab = TAB_RANKING;
    form.rankingRowPlayer = -1;
    // A known value that differs from the one the loop left behind, so that an unwanted change of
    // the selector shows.
    comp().selection.playerItem = 0;
    shownTabs.clear();
    dialog.lastMessage.clear();
    // dispatch() still answers true with no player behind the row; it must leave the tab, the
    // selector and the message alone.
    ASSERT_TRUE(form.dispatch("PPViewPlayerHistRkg"));
    EXPECT_EQ(form.visibleTab, TAB_RANKING);
    EXPECT_TRUE(shownTabs.empty());
    EXPECT_EQ(comp().selection.playerItem, 0);
    EXPECT_EQ(dialog.lastMessage, "");
}

// The pairing-number window opens from the Tools menu, the Players tab's
// button and the players' pop-up, also once rounds have been played, and
// the list is refreshed after it. Without the window each entry says so.
TEST_F(PopupMenusTest, PairingNumbersOpenFromEveryEntryAfterTheFirstRound)
{
    // Holds addresses, so the comparison proves that the window gets the current competition
    // itself and not a copy of it.
    std::vector<Competition*> opened;
    std::vector<RefreshMode> refreshes;
    cmd.hooks.refresh = [&refreshes](RefreshMode mode) { refreshes.push_back(mode); };
    for (const char* control : { "mmPairingNrs", "PairingNrBtn", "ppEditPairingNrs" }) {
        SCOPED_TRACE(control);
        const ControlRow& row = *findControl(control);
        ASSERT_TRUE(form.stateOf(row).enabled);
        // Set again for each control, because the end of the loop body removes it to try the same
        // control without the window.
        cmd.hooks.editPairingNumbers = [&opened](Competition& c) {
            opened.push_back(&c);
            return ModalResult::Ok;
        };
        opened.clear();
        refreshes.clear();
        dialog.lastMessage.clear();
        ASSERT_TRUE(form.dispatch(control));
        EXPECT_EQ(opened, std::vector<Competition*> { &comp() });
        EXPECT_EQ(refreshes, std::vector<RefreshMode> { RefreshMode::VisibleList });
        EXPECT_EQ(dialog.lastMessage, "");

        cmd.hooks.editPairingNumbers = nullptr;
        ASSERT_TRUE(form.dispatch(control));
        // The text uses the caption from the control's own row in the table, so it follows the
        // table when a caption there changes.
        EXPECT_EQ(dialog.lastMessage, "\"" + row.caption + "\" is not available yet.");
    }
}

TEST_F(PopupMenusTest, ListClickStoresTheCompetitionTabFirst)
{
    std::vector<std::string> events;
    // Both callbacks write into one list, so the comparison shows their order as well as that each
    // ran once.
    cmd.hooks.paramsToComp = [&events](Competition&) { events.push_back("store"); };
    // Replaces the fixture's counter, so enablings stays at 0 in this test.
    form.statesChanged = [&events] { events.push_back("enable"); };
    menus.handleListviewClick();
    EXPECT_EQ(events, (std::vector<std::string> { "store", "enable" }));
}

// ---------------------------------------------------------------- column sorts

TEST_F(PopupMenusTest, ColumnsSortByTheirFieldsAsTheCardLaysThemOut)
{
    // The player card (types 0 name, 1 number, 3 ID, 6 team, 7 rank, 8
    // score), compression, the result's place and the game-data kinds (1
    // venue, 3 rating difference, 4 status, 7 game types).
    struct Layout
    {
        // Field types in card order. White and black each get these columns, so every field
        // appears twice in the games list but once in the absences list.
        std::vector<int> fields;
        bool compressed;
        // Decides where the result column stands: between white's and black's fields when true,
        // after both when false. With one name field that makes it column 2 or column 3.
        bool resultBetween;
        std::vector<int> gameData;
    };
    struct Case
    {
        const char* what;
        Layout layout;
        std::vector<ColumnSort> games; // columns 0, 1, ...; one past the end sorts nothing
        std::vector<ColumnSort> absences;
    };
    const ColumnSort none;
    // The flag says that the standings have to be worked out before sorting; the cases set it for
    // the two rank sorts and no others.
    const auto sort = [](RoundSort method, bool standings = false) { return ColumnSort { method, standings }; };
    // The second case shows the layout in full. Column 0 sorts by rank, 1 to 3 are white's name,
    // number and rank, 4 is the result, 5 to 7 are black's fields, 8 to 10 the game data, and 11
    // lies past the end. Its absences list has rank, the three fields once, the reason at 4, and
    // nothing at 5.
    const std::vector<Case> cases = {
        { "name only, result after", { { 0 }, false, false, { 3, 0, 1 } },
            { sort(SORT_GAMES_RANK, true), sort(SORT_GAMES_WHITE), sort(SORT_GAMES_BLACK), sort(SORT_GAMES_RESULT),
                none, sort(SORT_GAMES_VENUE), none },
            { sort(SORT_ABS_RANK, true), sort(SORT_ABS_NAME), sort(SORT_ABS_REASON), none } },
        { "three fields, result between", { { 0, 1, 7 }, false, true, { 4, 7, 2 } },
            { sort(SORT_GAMES_RANK, true), sort(SORT_GAMES_WHITE), sort(SORT_GAMES_WHITE_INDEX),
                sort(SORT_GAMES_RANK, true), sort(SORT_GAMES_RESULT), sort(SORT_GAMES_BLACK),
                sort(SORT_GAMES_BLACK_INDEX), sort(SORT_GAMES_RANK, true), sort(SORT_GAMES_KIND),
                sort(SORT_GAMES_GAMETYPES), sort(SORT_GAMES_TIME), none },
            { sort(SORT_ABS_RANK, true), sort(SORT_ABS_NAME), sort(SORT_ABS_PLAYER), sort(SORT_ABS_RANK, true),
                sort(SORT_ABS_REASON), none } },
        { "fields that do not sort, result after", { { 3, 8, 6 }, false, false, {} },
            { sort(SORT_GAMES_RANK, true), none, sort(SORT_GAMES_RANK, true), none, none, sort(SORT_GAMES_RANK, true),
                none, sort(SORT_GAMES_RESULT), none },
            { sort(SORT_ABS_RANK, true), none, sort(SORT_ABS_RANK, true), none, sort(SORT_ABS_REASON), none } },
        { "compressed: one column, the name", { { 1, 7 }, true, false, { 1 } },
            { sort(SORT_GAMES_RANK, true), sort(SORT_GAMES_WHITE), sort(SORT_GAMES_BLACK), sort(SORT_GAMES_RESULT),
                sort(SORT_GAMES_VENUE), none },
            { sort(SORT_ABS_RANK, true), sort(SORT_ABS_NAME), sort(SORT_ABS_REASON), none } },
        { "a single number column", { { 1 }, false, true, {} },
            { sort(SORT_GAMES_RANK, true), sort(SORT_GAMES_WHITE_INDEX), sort(SORT_GAMES_RESULT),
                sort(SORT_GAMES_BLACK_INDEX), none },
            // One player column of the absences list is always the name.
            { sort(SORT_ABS_RANK, true), sort(SORT_ABS_NAME), sort(SORT_ABS_REASON), none } },
    };
    // When neither column sorts, the flag means nothing and is left out of the comparison.
    auto same = [](const ColumnSort& a, const ColumnSort& b) {
        return a.method == b.method && (!a.method || a.standings == b.standings);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerLayout& card = comp().plLayout;
        // The card belongs to the competition and is shared by the cases, so it must be emptied or
        // the fields of earlier cases would pile up.
        card.clearLayout();
        for (int f : c.layout.fields)
            card.addField(f);
        // Compression overrides the field list: the case with fields 1 and 7 expects a single name
        // column for each player, although the name is not among its fields.
        card.useCompression = c.layout.compressed;
        card.resultBetweenPlayers = c.layout.resultBetween;
        const std::vector<int> data = c.layout.gameData;
        // Kind 0 takes no column, so later kinds move up. In the first case the kinds 3, 0, 1 give
        // column 4, which does not sort, and column 5, the venue; column 6 is already past the
        // end.
        comp().gameData1 = data.size() > 0 ? data[0] : 0;
        comp().gameData2 = data.size() > 1 ? data[1] : 0;
        comp().gameData3 = data.size() > 2 ? data[2] : 0;
        for (size_t col = 0; col < c.games.size(); ++col) {
            const ColumnSort s = gameColumnSort(comp(), int(col));
            EXPECT_TRUE(same(s, c.games[col]))
                << "games column " << col << ": " << int(s.method.value_or(RoundSort(-1)));
        }
        for (size_t col = 0; col < c.absences.size(); ++col) {
            const ColumnSort s = absenceColumnSort(comp(), int(col));
            EXPECT_TRUE(same(s, c.absences[col]))
                << "absences column " << col << ": " << int(s.method.value_or(RoundSort(-1)));
        }
        EXPECT_FALSE(gameColumnSort(comp(), -1).method);
        EXPECT_FALSE(absenceColumnSort(comp(), -1).method);
    }
}

TEST_F(PopupMenusTest, PlayerColumnSortsThePlayersAndMarksChangedOnlyWhenTheyMoved)
{
    // The default player list: 0 Number, 1 Name, ...
    ASSERT_EQ(comp().plListLayout.fieldAt(1), 1);
    const Game& g = *group().rounds[0]->games[0];
    // Copied as text before the sort, because afterwards the players have new numbers and the same
    // game must still show the same two people.
    const std::string pairing = g.whitePlayer()->famName + "-" + g.blackPlayer()->famName;

    ASSERT_TRUE(menus.handlePlayerlistColumnClick(1));
    std::vector<std::string> sorted(std::begin(kNames), std::end(kNames));
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(playerNames(), sorted);
    EXPECT_TRUE(comp().changed()) << "the players have new numbers to save";
    EXPECT_EQ(gameNames(0).front(), pairing) << "the games follow their players";
    EXPECT_EQ(refills, (std::vector<std::pair<MainList, int>> { { MainList::Players, -1 } }));
    EXPECT_EQ(comp().selection.playerRow, -1) << "the selected row shows another player now";

    // Without this the change from the first click would still be reported after the second.
    comp().markSaved();
    EXPECT_TRUE(menus.handlePlayerlistColumnClick(1));
    EXPECT_EQ(playerNames(), sorted);
    EXPECT_FALSE(comp().changed()) << "a second click moves nobody";

    refills.clear();
    EXPECT_FALSE(menus.handlePlayerlistColumnClick(comp().plListLayout.nrfields)) << "beyond the columns";
    comp().selection.groupItem = -1;
    EXPECT_FALSE(menus.handlePlayerlistColumnClick(1)) << "no group";
    // addgroup() returns the index of the new group, which has no players. The competition is
    // marked saved after it, so that the check at the end concerns the refused clicks and not the
    // new group.
    comp().selection.groupItem = comp().addgroup();
    comp().markSaved();
    EXPECT_FALSE(menus.handlePlayerlistColumnClick(1)) << "a group without players";
    EXPECT_TRUE(refills.empty());
    EXPECT_FALSE(comp().changed());
}

TEST_F(PopupMenusTest, GameColumnSortsTheRoundsGamesAndASortedListStaysUnchanged)
{
    // The default card: the name alone; result after black (column 3).
    Plround& rd = *group().rounds[1];
    // With fewer games the order checks below would prove little.
    ASSERT_GE(rd.nrgames(), 3);
    ASSERT_TRUE(menus.handleGameListColumnClick(1));
    // Each text begins with white's name, so sorting the whole texts tests the order by white.
    std::vector<std::string> names = gameNames(1);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end())) << "by white's name";
    EXPECT_TRUE(comp().changed());
    EXPECT_EQ(refills, (std::vector<std::pair<MainList, int>> { { MainList::Games, -1 } }));
    EXPECT_EQ(comp().selection.gameRow, -1);
    // A game also stores its own place in the round, which must follow the sort.
    for (int i = 0; i < rd.nrgames(); ++i)
        EXPECT_EQ(rd.games[size_t(i)]->index, i);

    // The sort exchanges records on its way even when they end in their
    // old places; that is no change to save.
    comp().markSaved();
    ASSERT_TRUE(menus.handleGameListColumnClick(1));
    EXPECT_EQ(gameNames(1), names);
    EXPECT_FALSE(comp().changed());

    // With the name alone on the card, column 0 is the rank, 1 white, 2 black and 3 the result.
    ASSERT_TRUE(menus.handleGameListColumnClick(3));
    for (int i = 1; i < rd.nrgames(); ++i)
        EXPECT_LE(rd.games[size_t(i - 1)]->reslt, rd.games[size_t(i)]->reslt) << "by result";

    refills.clear();
    // False for two different reasons: here column 4 does not exist, as no game data is chosen,
    // while below it exists but holds a kind without a sort.
    EXPECT_FALSE(menus.handleGameListColumnClick(4)) << "no game-data column";
    comp().gameData1 = 3; // the initial rating difference does not sort
    EXPECT_FALSE(menus.handleGameListColumnClick(4));
    comp().selection.roundItem = -1;
    EXPECT_FALSE(menus.handleGameListColumnClick(1)) << "no round";
    EXPECT_TRUE(refills.empty());
}

TEST_F(PopupMenusTest, AbsenceRankColumnRanksTheRoundsBeforeFirst)
{
    // Absences in the last round, whose ranks come from the three played.
    Plround& rd = *group().rounds[3];
    // Player 2 comes last on purpose out of number order, so the list does not start sorted by
    // number.
    for (int p : { 0, 3, 5, 7, 9, 2 })
        generate::addAbsence(rd, p, ABS_WITH_MSG);
    comp().selection.roundItem = 3;
    comp().selection.absenceRow = 2;
    // Player 0 gets rank 100 and player 9 gets 91, so a sort that trusted these values would put
    // player 9 first. The click has to rank the group before it sorts.
    for (const auto& p : group().players)
        p->rank = 100 - p->index; // stale ranks that put the list upside down
    comp().markSaved();

    ASSERT_TRUE(menus.handleAbsenceListColumnClick(0));
    EXPECT_TRUE(comp().changed());
    EXPECT_EQ(comp().selection.absenceRow, -1);
    // Read out before calcranking() below writes the players' ranks again.
    std::vector<int> ranks;
    for (const auto& a : rd.absences)
        ranks.push_back(a->player()->rank);
    EXPECT_TRUE(std::is_sorted(ranks.begin(), ranks.end()));
    // Index 2 is round 3, the last one before the list's own round. Ranking on it independently
    // must give the same ranks that the click left.
    group().calcranking(2, {}, comp().mainorder, -1);
    for (size_t i = 0; i < ranks.size(); ++i)
        EXPECT_EQ(rd.absences[i]->player()->rank, ranks[i]) << "the standings after round 3";

    // By name, then by name again: no change the second time.
    ASSERT_TRUE(menus.handleAbsenceListColumnClick(1));
    const std::vector<std::string> names = absenceNames(3);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    comp().markSaved();
    ASSERT_TRUE(menus.handleAbsenceListColumnClick(1));
    EXPECT_EQ(absenceNames(3), names);
    EXPECT_FALSE(comp().changed());
}

} // namespace popupmenus_test
