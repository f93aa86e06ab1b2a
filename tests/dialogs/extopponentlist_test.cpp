// The external opponents' list window and entry window, driven through their
// forms without a screen: the scores of the "Score" tab stored on every
// close, promoting an opponent to a player, the removals an opponent in use
// refuses, and the entry window's score field.

#include "dialogs/extopponentlist.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"
#include "tests/dialogs/listformsfixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace extopponentlist_test {

using L = ExtOpponentList;

// A test starts with Anders, Berit and Carl at the indexes 0, 1 and 2, the list window shown on
// them and the competition marked as saved, so comp.changed() reports what the test itself did.
struct ExtOpponentListTest : CompetitionTest
{
    Competition comp;
    ListDialogForm<L> list;
    ListEntryForm<L> entry;
    // Tests assign this after the constructor has bound it, so the binding has to look at it when
    // the entry window opens, not when bindEntryForm runs.
    std::function<void()> inEntry; // what the user does in the entry window

    // The opponents have to be in the competition before open(), because init and onShow fill the
    // window from it.
    ExtOpponentListTest()
    {
        for (const char* name : { "Anders", "Berit", "Carl" })
            L::append(comp).name = name;
        bindEntryForm<L>(list, entry, comp, inEntry);
        open();
    }
    // An answer queued with setNextAnswer is used up by one question. One that is left here means
    // that a question the test counted on did not come.
    ~ExtOpponentListTest() override
    {
        EXPECT_EQ(DialogForm->pendingAnswers(), 0u) << "an answer was never asked for";
    }
    // Tests call this again after they have changed records directly, to have the window filled
    // anew. markSaved comes last, so neither those direct changes nor the opening itself count as
    // a change.
    void open()
    {
        list.init(comp);
        list.onShow();
        comp.markSaved();
    }
    void select(int row)
    {
        selectRow<L>(list, row);
    }
    // This is the live state of the list control: columns, cells and the selected index, where -1
    // stands for no selection.
    const ControlState& rows() const
    {
        return list.controls.at(L::List);
    }
    std::vector<std::string> names() const
    {
        std::vector<std::string> n;
        for (const auto& o : comp.extOpponents)
            n.push_back(o->name);
        return n;
    }
    // Player `player` of group `grp` met opponent `opp` in a new round.
    Absence& played(CompGroup& grp, int player, int opp, int result, int color)
    {
        // The last round of the group is used again when there is one, and a round is made only
        // for a group without rounds. Several calls for one group therefore fill the same round
        // until the test adds another itself.
        Plround& r = grp.nrrounds() > 0 ? *grp.rounds.back() : generate::addRound(grp);
        Absence& a = generate::addAbsence(r, player, ABS_EXTERN);
        // The opponent is stored as an index into comp.extOpponents, so removing an opponent with
        // a lower index has to renumber it.
        a.extopponent = opp;
        a.extresult = result;
        // The colour is that of the group's member, not of the external opponent.
        a.abscolor = color;
        return a;
    }
};

// Closing with Escape stores the tab just as OK does. The change mark depends on a comparison of
// old and new values, so closing an untouched window leaves the competition unchanged.
TEST_F(ExtOpponentListTest, TheScoreTabIsStoredOnEveryCloseAndOnlyADifferenceMarksTheChange)
{
    EXPECT_EQ(list.controls.text(L::WinScore), "1");
    EXPECT_EQ(list.controls.index(L::ExtScoreType), 1);
    struct Case
    {
        const char* what;
        DialogButton close; // Cancel: Escape
        const char* win;
        const char* drawMinus;
        int scoreType;
        double wantWin, wantDrawMinus;
        int wantScoreType;
        bool changed;
    };
    // A decimal comma is read like a point: "0,75" gives 0.75. Text that is no number, here "many"
    // and the empty string, leaves the stored 1 and 0.5 as they are.
    const Case cases[] = {
        { "as shown", DialogButton::Ok, "1", "0.5", 1, 1, 0.5, 1, false },
        { "a new score by OK", DialogButton::Ok, "0,75", "0.5", 1, 0.75, 0.5, 1, true },
        { "a new score by Escape", DialogButton::Cancel, "1", "-0.25", 1, 1, -0.25, 1, true },
        { "a new score type", DialogButton::Cancel, "1", "0.5", 2, 1, 0.5, 2, true },
        { "no number keeps the score", DialogButton::Ok, "many", "", 1, 1, 0.5, 1, false },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The values are set back before open(), whose markSaved then hides this reset from the
        // check of changed() below.
        comp.ERSWinScore = 1;
        comp.ERSDrawMinusScore = 0.5;
        comp.extScoreType = 1;
        open();
        list.controls.setText(L::WinScore, k.win);
        list.controls.setText(L::DrawMinusScore, k.drawMinus);
        // The index is set without a change event, so the value can reach the competition only
        // through the closing itself.
        list.controls[L::ExtScoreType].index = k.scoreType;
        list.handleButton(k.close);
        // Cancel too ends with Ok, since the scores are stored either way.
        EXPECT_EQ(list.modalResult, ModalResult::Ok);
        EXPECT_EQ(comp.ERSWinScore, k.wantWin);
        EXPECT_EQ(comp.ERSDrawMinusScore, k.wantDrawMinus);
        EXPECT_EQ(comp.extScoreType, k.wantScoreType);
        EXPECT_EQ(comp.changed(), k.changed);
    }
}

TEST_F(ExtOpponentListTest, TheListShowsTheScoreOnlyForAFixedScore)
{
    // Berit gets a score of 0.75 but the score type 0, so her cell stays empty. Carl has the fixed
    // score type and shows his 0.25.
    ExtOpp& b = *comp.extOpponents[1];
    b.value = 2.5;
    b.rating = 1850;
    b.score = 0.75;
    b.extScoreType = 0;
    comp.extOpponents[2]->score = 0.25;
    comp.extOpponents[2]->extScoreType = L::kFixedScore;
    open();
    EXPECT_EQ(rows().columns, (std::vector<std::string> { "Number", "Ext Opponent", "Value", "Rating", "Score" }));
    EXPECT_EQ(rows().rows[1], (std::vector<std::string> { "2", "Berit", "2.5", "1850", "" }));
    EXPECT_EQ(rows().rows[2][4], "0.25");
}

// Berit is promoted with one external game in each of two groups. She has to become a player of
// both, and her absences there have to become games, while the external game against Anders is
// left alone.
TEST_F(ExtOpponentListTest, PromotingTurnsHisExternalGamesIntoGamesInEveryGroupAndRemovesHim)
{
    comp.displayNameFormat = 0;
    CompGroup& first = *comp.groups[0];
    CompGroup& second = *comp.groups[size_t(comp.addgroup())];
    // Two members in each group make the promoted player number 2 in both, which is the number the
    // checks below look for.
    for (CompGroup* g : { &first, &second })
        for (int i = 0; i < 2; ++i)
            generate::addPlayer(*g).famName = "Member";
    played(first, 0, 1, ERS_WIN, MCOL_WHITE);
    played(first, 1, 0, ERS_LOSS, MCOL_WHITE); // Anders stays external
    played(second, 1, 1, ERS_DRAW, MCOL_BLACK);
    // The second group gets a further round in which Berit has no game, to see what the new player
    // is given there.
    generate::addRound(second);

    // A click without a selected row changes nothing, even when it reaches the form past the
    // disabled button.
    EXPECT_FALSE(list.controls.enabled(L::ppPromote)) << "no row selected";
    list.clicked(L::ppPromote);
    EXPECT_EQ(comp.nrextopponents(), 3);

    select(1);
    ASSERT_TRUE(list.controls.enabled(L::ppPromote));
    list.clicked(L::ppPromote);

    EXPECT_EQ(names(), (std::vector<std::string> { "Anders", "Carl" }));
    EXPECT_TRUE(comp.changed());
    // The selection stays on row 1, which now holds Carl.
    EXPECT_EQ(rows().index, 1);
    ASSERT_EQ(first.nrplayers(), 3);
    ASSERT_EQ(second.nrplayers(), 3);
    EXPECT_EQ(first.players[2]->famName, "Berit");
    const Plround& r = *first.rounds[0];
    ASSERT_EQ(r.nrgames(), 1);
    // Member 0 had MCOL_WHITE, so he keeps white and the new player 2 gets black.
    EXPECT_EQ(r.games[0]->whitenr, 0);
    EXPECT_EQ(r.games[0]->blacknr, 2);
    ASSERT_EQ(r.nrabsences(), 1) << "the game against Anders stays external";
    EXPECT_EQ(r.absences[0]->extopponent, 0);
    const Plround& s = *second.rounds[0];
    ASSERT_EQ(s.nrgames(), 1);
    EXPECT_EQ(s.games[0]->whitenr, 2) << "the member played black";
    EXPECT_EQ(s.games[0]->blacknr, 1);
    EXPECT_EQ(s.nrabsences(), 0);
    EXPECT_EQ(second.rounds[1]->countabs(2), 1) << "the round he did not play: absent";

    // The last row promoted: the new last row selected.
    select(1);
    list.clicked(L::ppPromote);
    EXPECT_EQ(names(), (std::vector<std::string> { "Anders" }));
    EXPECT_EQ(rows().index, 0);
}

// Carl has no external game in the group, so promoting him comes down to removing him: the group
// keeps its single player and the game against Anders stays an absence.
TEST_F(ExtOpponentListTest, PromotingAnOpponentNeverPlayedRemovesHimWithoutAPlayer)
{
    CompGroup& g = *comp.groups[0];
    generate::addPlayer(g);
    played(g, 0, 0, ERS_WIN, MCOL_WHITE);
    select(2);
    list.clicked(L::ppPromote);
    EXPECT_EQ(names(), (std::vector<std::string> { "Anders", "Berit" }));
    EXPECT_EQ(g.nrplayers(), 1);
    EXPECT_EQ(g.rounds[0]->nrabsences(), 1);
    EXPECT_TRUE(comp.changed());
    EXPECT_EQ(rows().index, 1);
}

// A group that holds the most players a file keeps takes no promoted
// opponent: the limit's text, and nothing changes.
TEST_F(ExtOpponentListTest, PromotingIntoAFullGroupIsRefused)
{
    CompGroup& g = *comp.groups[0];
    const int most = fileLimit(FileLimit::PlayersPerGroup);
    // The group is filled to one below the limit. Berit takes the last place, and Anders then
    // meets a full group.
    while (g.nrplayers() < most - 1)
        g.addplayer(false);
    played(g, 0, 1, ERS_WIN, MCOL_WHITE);
    select(1);
    list.clicked(L::ppPromote);
    EXPECT_EQ(g.nrplayers(), most) << "one short of the limit: promoted";
    played(g, 1, 0, ERS_WIN, MCOL_WHITE);
    // Berit's promotion changed the competition. Marking it saved here lets the last check speak
    // of the refused promotion alone.
    comp.markSaved();
    select(0);
    list.clicked(L::ppPromote);
    EXPECT_EQ(DialogForm->lastMessage, limitText(FileLimit::PlayersPerGroup, 1));
    EXPECT_EQ(g.nrplayers(), most);
    EXPECT_EQ(names(), (std::vector<std::string> { "Anders", "Carl" }));
    EXPECT_FALSE(comp.changed());
}

TEST_F(ExtOpponentListTest, AnOpponentInUseIsNotRemovedAndAnotherOnlyWhenTheUserSaysYes)
{
    CompGroup& g = *comp.groups[0];
    generate::addPlayer(g);
    played(g, 0, 1, ERS_WIN, MCOL_WHITE);

    // Berit has a game, so the refusal comes as a message and not as a question; no answer is
    // queued for it.
    select(1);
    list.clicked(L::RemOppBtn);
    EXPECT_EQ(DialogForm->lastMessage, txt(TXT_EXTOPP_IN_USE));
    EXPECT_EQ(comp.nrextopponents(), 3);

    // The entry window refuses him the same way.
    inEntry = [this] { entry.handleButton(DialogButton::Remove); };
    list.clicked(L::EditOppBtn);
    EXPECT_EQ(comp.nrextopponents(), 3);
    EXPECT_FALSE(comp.changed());

    select(2);
    list.clicked(L::RemOppBtn); // the default answer: No
    EXPECT_EQ(DialogForm->lastMessage, txt(TXT_ASK_DELETE_EXTOPP));
    EXPECT_EQ(comp.nrextopponents(), 3);
    EXPECT_FALSE(comp.changed());
    DialogForm->setNextAnswer(Answer::Yes);
    list.clicked(L::RemOppBtn);
    EXPECT_EQ(names(), (std::vector<std::string> { "Anders", "Berit" }));
    // Carl was the last row, so the selection moves to the new last row.
    EXPECT_EQ(rows().index, 1);
    EXPECT_TRUE(comp.changed());
}

TEST_F(ExtOpponentListTest, PurgingKeepsThoseInUseAndMayEmptyTheList)
{
    CompGroup& g = *comp.groups[0];
    generate::addPlayer(g);
    Absence& game = played(g, 0, 1, ERS_WIN, MCOL_WHITE);
    // The selected Carl is purged along with Anders, so the selection has to fall back to the one
    // row left.
    select(2);
    DialogForm->setNextAnswer(Answer::Yes);
    list.clicked(L::tools.purge);
    EXPECT_EQ(DialogForm->lastMessage, txt(TXT_ASK_PURGE_EXTOPPS));
    EXPECT_EQ(names(), (std::vector<std::string> { "Berit" }));
    // Berit moved from index 1 to 0 when Anders went, and the stored game has to be renumbered
    // with her.
    EXPECT_EQ(game.extopponent, 0) << "his games follow him";
    EXPECT_EQ(rows().index, 0);
    EXPECT_TRUE(comp.changed());

    // With another reason the absence is no longer an external game. Its extopponent still reads
    // 0, but that no longer counts as use, so Berit is purged too.
    game.reason = ABS_OTHER1;
    DialogForm->setNextAnswer(Answer::Yes);
    list.clicked(L::tools.purge);
    EXPECT_EQ(comp.nrextopponents(), 0) << "an empty list gets no new opponent";
    EXPECT_EQ(rows().index, -1);
    EXPECT_FALSE(list.controls.enabled(L::EditOppBtn));
}

TEST_F(ExtOpponentListTest, TheEntryWindowTakesTheScoreOnlyForAFixedScoreAndNoNumberAsZero)
{
    comp.extScoreType = 0;
    // This runs while the click on AddOppBtn below is being handled. The proposed name carries the
    // number 4 because three opponents exist.
    inEntry = [this] {
        EXPECT_EQ(entry.controls.text(mastertools::Name), "Extern opponent 4");
        EXPECT_EQ(entry.controls.index(L::ExtScoreType), 0) << "the competition's score type";
        EXPECT_TRUE(entry.controls.checked(L::adjColorBalance));
        EXPECT_FALSE(entry.controls.checked(L::countAsGame));
        EXPECT_FALSE(entry.controls.enabled(L::Score));
        entry.controls[L::ExtScoreType].index = L::kFixedScore;
        // Setting the index fires no event, so changed() has to be called for the score field to
        // be enabled.
        entry.changed(L::ExtScoreType);
        EXPECT_TRUE(entry.controls.enabled(L::Score));
        entry.controls.setText(L::Score, "0.4");
        entry.controls.setText(L::Rating, "strong");
        entry.controls.setText(L::Value, "1,5");
        // Enter in the drop-down list is the list's; elsewhere it is OK.
        DialogKey enter;
        enter.kind = DialogKey::Enter;
        EXPECT_EQ(entry.formKey(enter, FocusKind::DropDown, L::ExtScoreType.text), KeyAction::Pass);
        // The new opponent is not yet in the competition while its window is open.
        EXPECT_EQ(comp.nrextopponents(), 3);
        EXPECT_EQ(entry.formKey(enter, FocusKind::Other, mastertools::Name.text), KeyAction::Ok);
    };
    list.clicked(L::AddOppBtn);
    ASSERT_EQ(comp.nrextopponents(), 4);
    const ExtOpp& o = *comp.extOpponents[3];
    EXPECT_EQ(o.extScoreType, L::kFixedScore);
    // "0.4" is taken because the score type is fixed, "strong" is no number and gives a rating of
    // 0, and "1,5" is read with its decimal comma as 1.5.
    EXPECT_EQ(o.score, 0.4);
    EXPECT_EQ(o.rating, 0);
    EXPECT_EQ(o.value, 1.5);
    EXPECT_EQ(rows().index, 3);
    EXPECT_EQ(rows().rows[3][4], "0.4");
}

} // namespace extopponentlist_test
