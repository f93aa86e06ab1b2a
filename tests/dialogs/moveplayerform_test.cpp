// The copy/move players window without a screen: when "&Start" may be
// pressed, the players kept selected across the sort orders, the orders
// built without changing any group, the FIDE refusal and question, and
// the results the main window's command reads.

#include "competition/competitionlist.h"
#include "competition/compgroup.h"
#include "dialogs/moveplayerform.h"
#include "foundation/dialogform.h"
#include "records/player.h"
#include "records/resultcodes.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace moveplayerform_test {

using F = MovePlayerForm;

// Drives the form by setting control states and calling the handlers a window would call, then
// reads back the controls and the result fields. show() prepares the form, choose() and
// selectPlayers() set a state and report it through changed(), and start() clicks the button and
// returns the modal result. Rows and player indexes differ: shownPlayers() turns a row into a
// player index, and the helpers go through it. One form serves a whole test, so choices such as
// the sort order carry over to the next show() unless form.first is set again.
struct Entry
{
    const char* name;
    int rating;
    int pairingNr; // with gaps: no renumbering may close them
};

// Two open competitions. "club.ovd" (the current one): group "Open" of six
// players, of whom 0 to 3 played a round, and the empty group "Reserve".
// "juniors.ovd": group "Juniors" of four players. Each group's orders by
// name, index, rating and pairing number all differ.
struct MovePlayerFormTest : CompetitionTest
{
    TDialogForm& dialog = app->consoleDialog();
    // Must be declared before here and there: members are initialised in this order, and both
    // refer to competitions held by the list. The one added first has index 0.
    CompetitionList open;
    Competition& here = *open.competition(open.addCompetition());
    Competition& there = *open.competition(open.addCompetition());
    F form;

    MovePlayerFormTest()
    {
        here.filename = "/data/club.ovd";
        fill(*here.groups.front(), "Open",
            { { "Visser", 1800, 2 }, { "Bakker", 2100, 0 }, { "Smit", 1500, 7 }, { "Jansen", 2300, 4 },
                { "Mulder", 1900, 9 }, { "Dekker", 1600, 1 } });
        // Makes Open a group that has started: 0 met 1 and 2 met 3, while 4 and 5 have no game.
        // The FIDE rules tested below depend on that difference.
        Plround& r = generate::addRound(*here.groups.front());
        generate::addGame(r, 0, 1, RES_WHITE_WINS);
        generate::addGame(r, 2, 3, RES_DRAW);
        here.groups[size_t(here.addgroup())]->groupName = "Reserve";
        here.selection.groupItem = 0;
        there.filename = "/data/juniors.ovd";
        fill(*there.groups.front(), "Juniors",
            { { "Zeeman", 1700, 5 }, { "Adams", 1750, 3 }, { "Kok", 2000, 8 }, { "Prins", 1200, 0 } });
        there.selection.groupItem = 0;
        here.markSaved();
        there.markSaved();
    }
    // Players are added in the order given, so an entry's position is its player index. The
    // group's pairing and name orders are built after the last player is in, and the listing test
    // later checks that the form leaves them alone.
    static void fill(CompGroup& g, const char* name, const std::vector<Entry>& entries)
    {
        g.groupName = name;
        for (const Entry& e : entries) {
            Player& p = generate::addPlayer(g);
            p.firstName = "Jan";
            p.famName = e.name;
            p.initrating = e.rating;
            p.pairingnr = e.pairingNr;
        }
        g.rebuildPairingNr();
        g.sortnames();
    }

    void show()
    {
        form.init(open, here);
        form.onShow();
    }
    // A choice made as the window reports it.
    void choose(ControlName n, int idx)
    {
        // Setting the index alone tells the form nothing; changed() makes it react, for instance
        // by listing another group or sorting the players again.
        form.controls[n].index = idx;
        form.changed(n);
    }
    // Replaces the whole selection; players are given by index, not by row. In name order the rows
    // of Open show players 1, 5, 3, 4, 2, 0, so choosing 0, 2 and 5 flags rows 1, 4 and 5.
    void selectPlayers(const std::set<int>& players)
    {
        ControlState& list = form.controls[F::PlayerList];
        list.selected.assign(form.shownPlayers().size(), false);
        for (size_t row = 0; row < form.shownPlayers().size(); ++row)
            list.selected[row] = players.count(form.shownPlayers()[row]) > 0;
        form.changed(F::PlayerList);
    }
    // The reverse of selectPlayers(): flagged rows back to player indexes, as a set, so the sort
    // order plays no part when comparing.
    std::set<int> selectedPlayers() const
    {
        std::set<int> s;
        const std::vector<bool>& flags = form.controls.at(F::PlayerList).selected;
        for (size_t row = 0; row < flags.size(); ++row)
            if (flags[row])
                s.insert(form.shownPlayers()[row]);
        return s;
    }
    bool enabled(ControlName n) const
    {
        return form.controls.enabled(n);
    }
    // "&Start" clicked; the dialog's questions take the answers queued.
    ModalResult start()
    {
        // Emptied first, so a message found afterwards came from this click. The result is
        // ModalResult::None when the form refuses.
        dialog.lastMessage.clear();
        form.clicked(F::MoveBtn);
        return form.modalResult;
    }
};

TEST_F(MovePlayerFormTest, TheFirstShowStartsFromTheCurrentCompetitionAndItsSelectedGroup)
{
    here.selection.groupItem = 1;
    there.selection.groupItem = -1;
    show();
    const ControlStates& c = form.controls.all();
    EXPECT_EQ(c.at("OldComp").items, (std::vector<std::string> { "club.ovd", "juniors.ovd" }));
    EXPECT_EQ(c.at("OldComp").index, 0);
    EXPECT_EQ(c.at("OldGroup").items, (std::vector<std::string> { "Open", "Reserve" }));
    EXPECT_EQ(c.at("OldGroup").index, 1);
    EXPECT_EQ(c.at("NewGroup").index, 1);
    EXPECT_EQ(c.at("CopyTo").index, F::TO_NEW_GROUP);
    EXPECT_EQ(c.at("CopyMode").index, F::MODE_COPY);
    EXPECT_EQ(c.at("ConvertExisting").index, 0);
    EXPECT_EQ(c.at("AddAbsences").index, F::ADD_COMPLETED);
    EXPECT_EQ(c.at("SortSelect").index, F::LIST_BY_NAME);
    // The control holds a position in reasonList, not the reason itself, so the code is looked up
    // through the list.
    EXPECT_EQ(form.reasonList[size_t(c.at("NewAbsenceType").index)], ABS_NO_MEMBER);
    EXPECT_EQ(form.currentTab, F::OptionsTab);
    EXPECT_EQ(form.focusName, "OldGroup");

    // A competition that names no selected group gives its first.
    choose(F::OldComp, 1);
    EXPECT_EQ(form.controls.index(F::OldGroup), 0);
    EXPECT_EQ(form.controls.at(F::PlayerList).items.size(), 4u);
}

// "&Start" and the controls that follow the choices, case by case from a
// fresh show with player 4 of "Open" (no games) selected.
TEST_F(MovePlayerFormTest, StartIsEnabledOnlyForAPossibleCopyOrMove)
{
    struct Case
    {
        const char* what;
        std::function<void()> set;
        bool start;
    };
    const Case cases[] = {
        { "nothing selected", [&] { selectPlayers({}); }, false },
        { "into a new group", [] {}, true },
        { "into its own group", [&] { choose(F::CopyTo, F::TO_EXISTING_GROUP); }, false },
        { "moved into its own group",
            [&] {
                choose(F::CopyMode, F::MODE_MOVE);
                choose(F::CopyTo, F::TO_EXISTING_GROUP);
            },
            false },
        { "into another group",
            [&] {
                choose(F::CopyTo, F::TO_EXISTING_GROUP);
                choose(F::NewGroup, 1);
            },
            true },
        { "from another competition into the group of the same number",
            [&] {
                // The other competition lists other players, so one of its own is selected. Both
                // groups have number 0 but belong to different competitions, so this is no copy
                // onto itself.
                choose(F::OldComp, 1);
                selectPlayers({ 0 });
                choose(F::CopyTo, F::TO_EXISTING_GROUP);
            },
            true },
        { "absences added without a reason",
            [&] {
                choose(F::CopyTo, F::TO_EXISTING_GROUP);
                choose(F::NewGroup, 1);
                choose(F::NewAbsenceType, -1);
            },
            false },
        { "no absences added, no reason needed",
            [&] {
                choose(F::CopyTo, F::TO_EXISTING_GROUP);
                choose(F::NewGroup, 1);
                // The reason is missing here as in the case before, but without absences to add
                // the form does not need one.
                choose(F::AddAbsences, F::ADD_NONE);
                choose(F::NewAbsenceType, -1);
            },
            true },
        { "into a FIDE round robin that has started",
            [&] {
                here.fideMode = true;
                here.pairingsyst = SYSTEM_ROBIN;
                // The rule looks at the target: Open has a round, so it takes no new players, not
                // even from another competition.
                choose(F::OldComp, 1);
                selectPlayers({ 0 });
                choose(F::CopyTo, F::TO_EXISTING_GROUP);
            },
            false },
        { "copied out of a FIDE round robin that has started",
            [&] {
                here.fideMode = true;
                here.pairingsyst = SYSTEM_ROBIN;
                // Copying leaves the group's own players as they are and is allowed; the next case
                // moves the same player and is refused. The mode was set after show(), so the
                // group and the player are reported again under it.
                choose(F::OldGroup, 0);
                selectPlayers({ 4 });
            },
            true },
        { "moved out of a FIDE round robin that has started",
            [&] {
                here.fideMode = true;
                here.pairingsyst = SYSTEM_ROBIN;
                choose(F::OldGroup, 0);
                selectPlayers({ 4 });
                choose(F::CopyMode, F::MODE_MOVE);
            },
            false },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Cases alter both the competition and the form's choices, so both are put back before
        // show(). With first set, that show starts from the defaults and not from the choices
        // kept.
        here.fideMode = false;
        here.pairingsyst = SYSTEM_SWISS;
        form.first = true;
        show();
        selectPlayers({ 4 });
        k.set();
        EXPECT_EQ(enabled(F::MoveBtn), k.start);
    }
}

TEST_F(MovePlayerFormTest, EachControlIsEnabledOnlyWhereItsChoiceCounts)
{
    show();
    EXPECT_FALSE(enabled(F::NewGroup));
    EXPECT_TRUE(enabled(F::CopyMode));
    EXPECT_FALSE(enabled(F::ConvertExisting));
    EXPECT_FALSE(enabled(F::AddAbsences)) << "a new group has no rounds to be absent in";
    EXPECT_FALSE(enabled(F::NewAbsenceType));
    choose(F::CopyMode, F::MODE_MOVE);
    // The target is still group 0, the source itself, so Start would stay disabled. The other
    // controls are enabled all the same: they follow the kind of choice, not whether it can be
    // carried out.
    choose(F::CopyTo, F::TO_EXISTING_GROUP);
    EXPECT_TRUE(enabled(F::NewGroup));
    EXPECT_TRUE(enabled(F::ConvertExisting));
    EXPECT_TRUE(enabled(F::AddAbsences));
    EXPECT_TRUE(enabled(F::NewAbsenceType));
    choose(F::AddAbsences, F::ADD_NONE);
    EXPECT_FALSE(enabled(F::NewAbsenceType));

    // Another competition cannot give up its players: copy only.
    choose(F::OldComp, 1);
    EXPECT_EQ(form.controls.index(F::CopyMode), F::MODE_COPY);
    EXPECT_FALSE(enabled(F::CopyMode));
    EXPECT_FALSE(enabled(F::ConvertExisting));
    choose(F::OldComp, 0);
    EXPECT_TRUE(enabled(F::CopyMode));

    // A competition that adds no absences for new players offers none.
    here.pairingsyst = SYSTEM_ROBIN;
    // The round robin alone is enough to rule out absences; fideMode is not set in this test.
    show();
    EXPECT_EQ(form.controls.index(F::AddAbsences), F::ADD_NONE);
    EXPECT_FALSE(enabled(F::AddAbsences));
    EXPECT_FALSE(enabled(F::NewAbsenceType));
}

// Each order as the group's own sort methods give it, and the rows
// selected by player, whatever the order they were selected in.
TEST_F(MovePlayerFormTest, ReSortingKeepsTheSamePlayersSelected)
{
    show();
    // Worked out from the entries: by name Bakker (1) comes first and Visser (0) last; by rating
    // the highest leads, from Jansen's 2300 (3) down to Smit's 1500 (2); by pairing number the
    // lowest leads, from Bakker's 0 (1) up to Mulder's 9 (4).
    const struct
    {
        int order;
        std::vector<int> players;
    } orders[] = {
        { F::LIST_BY_NAME, { 1, 5, 3, 4, 2, 0 } },
        { F::LIST_BY_RATING, { 3, 1, 4, 0, 5, 2 } },
        { F::LIST_BY_PAIRING_NR, { 1, 5, 0, 3, 2, 4 } },
        { F::LIST_BY_INDEX, { 0, 1, 2, 3, 4, 5 } },
        { F::LIST_BY_NAME, { 1, 5, 3, 4, 2, 0 } },
    };
    EXPECT_EQ(form.shownPlayers(), orders[0].players);
    selectPlayers({ 0, 2, 5 });
    // The current row is kept apart from the selected ones, and its player 3 is not among them. In
    // rating order it has to move from row 2 to row 0.
    form.controls[F::PlayerList].index = 2; // Jansen's row
    for (const auto& o : orders) {
        SCOPED_TRACE(o.order);
        choose(F::SortSelect, o.order);
        EXPECT_EQ(form.lastSortOrder, o.order);
        ASSERT_EQ(form.shownPlayers(), o.players);
        const ControlState& list = form.controls.at(F::PlayerList);
        for (size_t row = 0; row < o.players.size(); ++row)
            EXPECT_EQ(list.items[row], here.groups[0]->players[size_t(o.players[row])]->moveToolDesc());
        EXPECT_EQ(selectedPlayers(), (std::set<int> { 0, 2, 5 }));
        EXPECT_EQ(form.shownPlayers()[size_t(list.index)], 3) << "the current row stays on its player";
    }
    EXPECT_TRUE(enabled(F::MoveBtn));
}

// Listing a group, of either competition, in any order changes nothing of
// it: the pairing numbers keep their gaps, and its orders stay.
TEST_F(MovePlayerFormTest, ListingInPairingNumberOrderRenumbersNothing)
{
    for (Competition* c : { &here, &there }) {
        CompGroup& g = *c->groups.front();
        SCOPED_TRACE(g.groupName);
        // Copies, not references: a change made in place would otherwise show on both sides of the
        // comparisons below.
        std::vector<int> numbers;
        for (const auto& p : g.players)
            numbers.push_back(p->pairingnr);
        const IntArray pairingOrder = g.pairingnr;
        const IntArray names = g.namerank;
        const IntArray ranking = g.ranking;
        show();
        choose(F::OldComp, c->index);
        for (int order : { F::LIST_BY_PAIRING_NR, F::LIST_BY_RATING, F::LIST_BY_NAME })
            choose(F::SortSelect, order);
        choose(F::SortSelect, F::LIST_BY_PAIRING_NR);
        std::vector<int> listed;
        for (int p : form.shownPlayers())
            listed.push_back(g.players[size_t(p)]->pairingnr);
        // The numbers have to rise but not to follow on from each other: Open gives 0, 1, 2, 4, 7,
        // 9.
        EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
        std::vector<int> after;
        for (const auto& p : g.players)
            after.push_back(p->pairingnr);
        EXPECT_EQ(after, numbers);
        EXPECT_EQ(g.pairingnr, pairingOrder);
        EXPECT_EQ(g.namerank, names);
        EXPECT_EQ(g.ranking, ranking);
        EXPECT_FALSE(c->changed());
    }
    // The form still shows Juniors, the last group of the loop. Its players 0 to 3 have numbers 5,
    // 3, 8 and 0, which puts Prins first and Kok last.
    EXPECT_EQ(form.shownPlayers(), (std::vector<int> { 3, 1, 0, 2 }));
}

// The results as the command reads them: the flags by player index
// whatever order the list shows, the groups and the choices.
TEST_F(MovePlayerFormTest, StartGivesTheSelectedPlayersByIndex)
{
    show();
    choose(F::SortSelect, F::LIST_BY_RATING);
    // In rating order players 5 and 2 stand on rows 4 and 5. Flags by row would therefore differ
    // from the sellist expected below, where 2 and 5 are set.
    selectPlayers({ 5, 2 });
    choose(F::CopyMode, F::MODE_MOVE);
    choose(F::CopyTo, F::TO_EXISTING_GROUP);
    choose(F::NewGroup, 1);
    choose(F::ConvertExisting, 1);
    choose(F::AddAbsences, F::ADD_ALL);
    const int loss
        = int(std::find(form.reasonList.begin(), form.reasonList.end(), ABS_LOSS_BYE) - form.reasonList.begin());
    choose(F::NewAbsenceType, loss);
    EXPECT_EQ(start(), ModalResult::Ok);
    EXPECT_EQ(form.oldCompetition, &here);
    EXPECT_EQ(form.ogrp, 0);
    EXPECT_EQ(form.ngrp, 1);
    EXPECT_EQ(form.selcnt, 2);
    EXPECT_EQ(form.sellist, (std::vector<bool> { false, false, true, false, false, true }));
    EXPECT_EQ(form.chosen.CopyTo, F::TO_EXISTING_GROUP);
    EXPECT_EQ(form.chosen.CopyMode, F::MODE_MOVE);
    EXPECT_EQ(form.chosen.ConvertExisting, 1);
    EXPECT_EQ(form.chosen.AddAbsences, F::ADD_ALL);
    // The two differ in kind: newAbsenceType is a position in reasonList, lastAbs the reason's
    // code. The code can be found again when a later show has another list, as FIDE mode does.
    EXPECT_EQ(form.newAbsenceType, loss);
    EXPECT_EQ(form.lastAbs, ABS_LOSS_BYE);
    EXPECT_TRUE(dialog.lastMessage.empty());

    // The next show keeps the choices and the reason, and starts again
    // with nothing selected on the current competition; moving from a
    // group that cannot change its players falls back to copying.
    here.fideMode = true;
    here.pairingsyst = SYSTEM_ROBIN;
    show();
    EXPECT_EQ(form.controls.index(F::CopyTo), F::TO_EXISTING_GROUP);
    EXPECT_EQ(form.controls.index(F::CopyMode), F::MODE_COPY);
    EXPECT_EQ(form.controls.index(F::ConvertExisting), 1);
    EXPECT_EQ(form.controls.index(F::AddAbsences), F::ADD_NONE) << "a round robin adds no absences";
    EXPECT_EQ(form.controls.index(F::SortSelect), F::LIST_BY_RATING);
    EXPECT_EQ(form.reasonList[size_t(form.controls.index(F::NewAbsenceType))], ABS_LOSS_BYE);
    EXPECT_TRUE(selectedPlayers().empty());
    EXPECT_EQ(form.shownPlayers(), (std::vector<int> { 3, 1, 4, 0, 5, 2 }));

    // Cancel keeps the reason chosen for the next show too.
    here.fideMode = false;
    here.pairingsyst = SYSTEM_SWISS;
    show();
    choose(F::NewAbsenceType, 0);
    form.handleButton(DialogButton::Cancel);
    EXPECT_EQ(form.modalResult, ModalResult::Cancel);
    EXPECT_EQ(form.lastAbs, form.reasonList[0]);
}

// FIDE mode offers only the reasons its rules know; the reason chosen last
// gives way to the loss bye when it is not among them.
TEST_F(MovePlayerFormTest, FideModeOffersItsOwnReasonsAndFallsBackToTheLossBye)
{
    here.fideMode = true;
    show();
    std::vector<std::string> names;
    // The texts must stand in the order of reasonList, since the index of the chosen text is used
    // to look up the code there.
    for (int r : form.reasonList)
        names.push_back(absenceText(r));
    EXPECT_EQ(form.controls.at(F::NewAbsenceType).items, names);
    EXPECT_EQ(form.reasonList, (std::vector<int> { ABS_MANUAL_BYE, ABS_LOSS_BYE, ABS_DRAW_BYE, ABS_WIN_BYE }));
    // The default reason ABS_NO_MEMBER is missing from this list, so the control stands on the
    // loss bye at position 1, while lastAbs keeps the old code.
    EXPECT_EQ(form.reasonList[size_t(form.controls.index(F::NewAbsenceType))], ABS_LOSS_BYE);
    EXPECT_EQ(form.lastAbs, ABS_NO_MEMBER) << "the reason chosen last stays until another is chosen";
}

TEST_F(MovePlayerFormTest, FideModeRefusesMovingPlayedPlayersAndAsksBeforeAWinBye)
{
    const std::string refusal = "Deleting a player with games not allowed in FIDE mode";
    const std::string question = "Reason Win bye not recommended in FIDE mode\nAre you sure?";
    struct Case
    {
        const char* what;
        bool fide;
        int mode;
        int player;
        int reason; // -1: no absences added (a new group)
        std::optional<Answer> answer; // queued for a question
        const std::string* message;
        ModalResult result;
    };
    // The refusal takes three things together: FIDE mode, a move and a player with games. The
    // question takes FIDE mode and a win bye. Each row that passes without a message lacks one of
    // these.
    const Case cases[] = {
        { "a played player moved", true, F::MODE_MOVE, 0, -1, {}, &refusal, ModalResult::None },
        { "a player without games moved", true, F::MODE_MOVE, 4, -1, {}, nullptr, ModalResult::Ok },
        { "a played player copied", true, F::MODE_COPY, 0, -1, {}, nullptr, ModalResult::Ok },
        { "a played player moved outside FIDE mode", false, F::MODE_MOVE, 0, -1, {}, nullptr, ModalResult::Ok },
        { "a win bye declined", true, F::MODE_COPY, 0, ABS_WIN_BYE, Answer::No, &question, ModalResult::None },
        { "a win bye confirmed", true, F::MODE_COPY, 0, ABS_WIN_BYE, Answer::Yes, &question, ModalResult::Ok },
        { "a loss bye", true, F::MODE_COPY, 0, ABS_LOSS_BYE, {}, nullptr, ModalResult::Ok },
        { "a win bye outside FIDE mode", false, F::MODE_COPY, 0, ABS_WIN_BYE, {}, nullptr, ModalResult::Ok },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        here.fideMode = k.fide;
        // The mode has to be set before this call, because showing the form decides which reasons
        // are in reasonList.
        show();
        selectPlayers({ k.player });
        choose(F::CopyMode, k.mode);
        // Choices survive from one case to the next, so both branches set CopyTo. The target is
        // group 1, as copying into the source group is not possible.
        if (k.reason >= 0) {
            choose(F::CopyTo, F::TO_EXISTING_GROUP);
            choose(F::NewGroup, 1);
            choose(F::AddAbsences, F::ADD_COMPLETED);
            const auto at = std::find(form.reasonList.begin(), form.reasonList.end(), k.reason);
            ASSERT_NE(at, form.reasonList.end());
            choose(F::NewAbsenceType, int(at - form.reasonList.begin()));
        } else {
            choose(F::CopyTo, F::TO_NEW_GROUP);
        }
        // Start is enabled in the refused cases too: games played and the win bye are looked at
        // when the button is clicked.
        ASSERT_TRUE(enabled(F::MoveBtn));
        // Queued just where a question is expected; otherwise it would wait and answer a later
        // one.
        if (k.answer)
            dialog.setNextAnswer(*k.answer);
        EXPECT_EQ(start(), k.result);
        EXPECT_EQ(dialog.lastMessage, k.message ? *k.message : std::string());
        EXPECT_EQ(dialog.pendingAnswers(), 0u);
    }
}

} // namespace moveplayerform_test
