/*
 * Tests the absence dialog's logic without a window: a test sets up a small competition, opens the
 * form on a stored or new absence, changes controls through the handlers and checks what the form
 * shows and stores. The reasons on offer depend on FIDE mode and the round, while reason and minor
 * scores follow each other according to the competition's options. Questions go through the shared
 * DialogForm, so an answer has to be queued before the action that asks, and the last message is
 * read back afterwards.
 */
#include "competition/competition.h"
#include "dialogs/absenceeditform.h"
#include "foundation/dialogform.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "tests/competition/competitionfixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace absenceeditform_test {

// A competition whose first group has the players Berg, Dijk, Eck and Lions
// (name order = index order) and three rounds of a three-round plan.
struct AbsenceFormTest : CompetitionTest
{
    Competition comp;
    // Refers into comp, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    CompGroup& g = *comp.groups.front();
    AbsenceEditForm form;

    AbsenceFormTest()
    {
        for (const char* name : { "Berg", "Dijk", "Eck", "Lions" }) {
            Player& p = *g.players[size_t(g.addplayer(false))];
            p.firstName.clear();
            p.famName = name;
        }
        g.sortnames();
        // As many rounds as planned are added, which makes round index 2 the last planned one.
        // Several FIDE tests rely on that.
        g.tgtrounds = 3;
        for (int i = 0; i < 3; ++i)
            g.addround(false);
        // Building the competition may have marked it changed. Clearing the mark lets a later
        // comp.changed() show that the form did it.
        comp.markSaved();
    }
    // The queue belongs to the shared DialogForm and outlives the fixture. Each question asked
    // here uses up one pending answer until none is left.
    ~AbsenceFormTest() override
    {
        // No answer a test left unused reaches the next one.
        while (DialogForm->pendingAnswers() > 0)
            DialogForm->runYesNo("", Answer::Yes);
    }

    Plround& round(int rd)
    {
        return *g.rounds[size_t(rd)];
    }
    // The round holds its absences by pointer, so the reference returned stays good when more are
    // added, but not once the round's absences are cleared.
    static Absence& addAbs(Plround& r, int player, int reason)
    {
        Absence& a = *r.absences[size_t(r.addabsence())];
        a.playernr = player;
        a.reason = reason;
        return a;
    }
    // An index equal to the number of absences gives a null pointer and so a new absence; a lower
    // one edits the stored absence.
    void open(int rd, int idx)
    {
        Plround& r = round(rd);
        form.init(comp, r, idx < r.nrabsences() ? r.absences[size_t(idx)].get() : nullptr, idx);
        form.onShow();
    }
    // Setting the index alone would leave the form unaware. Calling changed afterwards lets it
    // react as it does to a user's choice.
    void choose(const std::string& name, int index)
    {
        form.controls[name].index = index;
        form.changed(name);
    }
    // Translates a reason into its position in the list now offered. A reason that is not offered
    // changes nothing, so the test notices it only through its later checks.
    void chooseReason(int reason)
    {
        for (size_t i = 0; i < form.reasonList.size(); ++i)
            if (form.reasonList[i] == reason)
                choose(AbsenceEditForm::ReasonSelect, int(i));
    }
    // Gives -1 when no reason is selected; otherwise the position is mapped back through the
    // offered list.
    int shownReason() const
    {
        const int i = form.controls.index(AbsenceEditForm::ReasonSelect);
        return i < 0 ? -1 : form.reasonList[size_t(i)];
    }
    // Switches on everything needed for an absence with boards and minor scores. Call it before
    // open, so that the form starts with these options.
    void teamAbsences()
    {
        comp.useminor = comp.useIndividuals = comp.useAbsIndividuals = comp.useAbsMinor = true;
    }
};

// Runs from 0 to ABS_COUNT - 1, so the expected list is in code order without gaps.
std::vector<int> allReasons()
{
    std::vector<int> v;
    for (int r = 0; r < ABS_COUNT; ++r)
        v.push_back(r);
    return v;
}

TEST_F(AbsenceFormTest, ReasonsOfferedInAndOutOfFideModeAndInTheLastPlannedRound)
{
    struct Case
    {
        bool fide;
        int rd;
        int own; // -1: a new absence
        std::vector<int> offered;
    };
    // In FIDE mode the last planned round also drops the draw and win byes. An absence's own
    // reason stays offered even when the rules would leave it out: the win bye comes back in round
    // 2, and ABS_DRAW is added at the end in round 1.
    const Case cases[] = {
        { false, 2, -1, allReasons() },
        { true, 0, -1, { ABS_MANUAL_BYE, ABS_LOSS_BYE, ABS_DRAW_BYE, ABS_WIN_BYE } },
        { true, 2, -1, { ABS_MANUAL_BYE, ABS_LOSS_BYE } },
        { true, 2, ABS_WIN_BYE, { ABS_MANUAL_BYE, ABS_LOSS_BYE, ABS_WIN_BYE } },
        { true, 1, ABS_DRAW, { ABS_MANUAL_BYE, ABS_LOSS_BYE, ABS_DRAW_BYE, ABS_WIN_BYE, ABS_DRAW } },
    };
    for (const Case& c : cases) {
        comp.fideMode = c.fide;
        // Leaves index 0 free, so a case without an own reason opens a new absence.
        round(c.rd).absences.clear();
        if (c.own >= 0)
            addAbs(round(c.rd), 1, c.own);
        open(c.rd, 0);
        EXPECT_EQ(form.reasonList, c.offered) << "fide " << c.fide << " round " << c.rd << " own " << c.own;
        EXPECT_EQ(form.controls.at(AbsenceEditForm::ReasonSelect).items.size(), c.offered.size());
        if (c.own >= 0) {
            EXPECT_EQ(shownReason(), c.own);
        }
    }
}

TEST_F(AbsenceFormTest, ANewAbsenceWhoseDefaultReasonIsNotOfferedHasNoneAndCannotBeStored)
{
    // Outside FIDE mode the default is simply preselected. In the last round under FIDE mode the
    // same default is missing from the list, so nothing is selected.
    comp.defaultAbsence = ABS_WIN_BYE;
    open(1, 0);
    EXPECT_EQ(shownReason(), ABS_WIN_BYE);

    comp.fideMode = true;
    open(2, 0);
    EXPECT_EQ(form.controls.index(AbsenceEditForm::ReasonSelect), -1);
    EXPECT_EQ(form.focusName, AbsenceEditForm::PlayerSelect);
    choose(AbsenceEditForm::PlayerSelect, 1);
    EXPECT_FALSE(form.controls.enabled(AbsenceEditForm::OkBtn));
    // Calls the handler although the button is disabled: storing has to refuse by itself, and the
    // dialog must stay open with no absence added.
    form.handleButton(DialogButton::Ok);
    EXPECT_EQ(round(2).nrabsences(), 0);
    EXPECT_EQ(form.modalResult, ModalResult::None);
    chooseReason(ABS_LOSS_BYE);
    EXPECT_TRUE(form.controls.enabled(AbsenceEditForm::OkBtn));
}

TEST_F(AbsenceFormTest, AReasonFideModeRefusesIsNotStored)
{
    comp.fideMode = true;
    addAbs(round(2), 1, ABS_WIN_BYE); // from before FIDE mode, in the last round
    // The absence's own reason is still offered and therefore selected, so the refusal has to come
    // when OK is handled.
    open(2, 0);
    form.handleButton(DialogButton::Ok);
    EXPECT_EQ(DialogForm->lastMessage, "Reason Win bye not allowed in FIDE mode");
    EXPECT_EQ(form.retIdx, -1);
    EXPECT_EQ(form.modalResult, ModalResult::None);
}

TEST_F(AbsenceFormTest, ReasonsNotRecommendedInFideModeNeedYes)
{
    // In round 0 the win bye is offered but only discouraged, unlike in the last round, where it
    // is refused outright.
    comp.fideMode = true;
    const struct
    {
        Answer answer;
        bool stored;
    } cases[] = { { Answer::No, false }, { Answer::Yes, true } };
    for (const auto& c : cases) {
        round(0).absences.clear();
        open(0, 0);
        choose(AbsenceEditForm::PlayerSelect, 1);
        chooseReason(ABS_WIN_BYE);
        // Must come before the button, because the question is asked and answered within that
        // call.
        DialogForm->setNextAnswer(c.answer);
        form.handleButton(DialogButton::Ok);
        EXPECT_EQ(DialogForm->lastMessage, "Reason Win bye not recommended in FIDE mode\nAre you sure?");
        EXPECT_EQ(round(0).nrabsences(), c.stored ? 1 : 0) << "answer " << int(c.answer);
    }
}

TEST_F(AbsenceFormTest, ASecondPairingByeIsRefusedWithTheHoldersName)
{
    comp.fideMode = true;
    addAbs(round(0), 0, ABS_MANUAL_BYE);
    // Player 0's bye is at index 0, so index 1 opens a new absence for somebody else.
    open(0, 1);
    choose(AbsenceEditForm::PlayerSelect, 2);
    chooseReason(ABS_MANUAL_BYE);
    form.handleButton(DialogButton::Ok);
    EXPECT_EQ(DialogForm->lastMessage, "Pairing bye already assigned to '" + g.players[0]->displayName() + "'");
    EXPECT_EQ(round(0).nrabsences(), 1);

    // The holder's own absence is no second bye.
    open(0, 0);
    // Saving the bye again must not count it against itself.
    form.handleButton(DialogButton::Ok);
    EXPECT_EQ(form.modalResult, ModalResult::Ok);
}

TEST_F(AbsenceFormTest, APlayerAlreadyInTheRoundNeedsYes)
{
    // Puts players 1 and 2 in a game of the round, so an absence for player 2 clashes with it.
    Game& gm = *round(0).games[size_t(round(0).addgame())];
    gm.whitenr = 1;
    gm.blacknr = 2;
    gm.gametype = 0;
    // No comes first and must leave the round empty; only then does a count of 1 after Yes show
    // that this answer stored the absence.
    for (Answer answer : { Answer::No, Answer::Yes }) {
        open(0, round(0).nrabsences());
        choose(AbsenceEditForm::PlayerSelect, 2);
        chooseReason(ABS_NO_MSG);
        DialogForm->setNextAnswer(answer);
        form.handleButton(DialogButton::Ok);
        EXPECT_EQ(DialogForm->lastMessage, g.players[2]->displayName() + " already present.\nContinue?");
        EXPECT_EQ(round(0).nrabsences(), answer == Answer::Yes ? 1 : 0);
    }
}

TEST_F(AbsenceFormTest, TheReasonFollowsTheMinorsUnderAutomaticResults)
{
    comp.useminor = comp.useAbsMinor = true;
    struct Case
    {
        bool fide;
        int reason;
        const char* minorFor;
        const char* minorAgainst;
        bool autoMinor;
        int expected;
    };
    // The scores are compared, not matched with fixed values: 2-1 turns a loss into a win. With
    // equal scores a missing result stays at 0-0 but becomes a draw at 2-2, and ABS_DRAW_PLUS is
    // kept at 1-1. The second case differs by 0.000005 and counts as equal; the third differs by
    // 0.0001 and does not. Without autoMinor the reason stays as it was.
    const Case cases[] = {
        { false, ABS_DRAW, "1", "0", true, ABS_WIN },
        { false, ABS_WIN, "1", "0.999995", true, ABS_DRAW }, // equal within the tolerance
        { false, ABS_WIN, "1", "0.9999", true, ABS_WIN },
        { false, ABS_DRAW, "0", "1", true, ABS_LOSS },
        { false, ABS_LOSS, "2", "1", true, ABS_WIN },
        { false, ABS_DRAW_PLUS, "1", "1", true, ABS_DRAW_PLUS },
        { false, ABS_DRAW_MINUS, "2", "1", true, ABS_WIN },
        { false, ABS_FORF_WIN, "0", "1", true, ABS_FORF_WIN }, // forfeits never change
        { false, ABS_FORF_LOSS, "1", "0", true, ABS_FORF_LOSS },
        { false, ABS_FORF_DRAW, "1", "0", true, ABS_FORF_DRAW },
        { false, ABS_NO_RESULT, "0", "0", true, ABS_NO_RESULT },
        { false, ABS_NO_RESULT, "2", "2", true, ABS_DRAW },
        { false, ABS_NOT_APPLICABLE, "0", "0", true, ABS_NOT_APPLICABLE },
        { false, ABS_NO_RESULT, "1", "0", true, ABS_WIN },
        { false, ABS_DRAW, "1", "0", false, ABS_DRAW },
        { false, ABS_NO_MSG, "1", "0", true, ABS_NO_MSG },
        { false, ABS_ADJOURNED, "1", "0", true, ABS_ADJOURNED },
        { true, ABS_DRAW, "1", "0", true, ABS_WIN_BYE }, // "1" is not offered
        { true, ABS_DRAW, "0", "1", true, ABS_LOSS_BYE },
    };
    for (const Case& c : cases) {
        comp.fideMode = c.fide;
        round(0).absences.clear();
        Absence& ab = addAbs(round(0), 1, c.reason);
        ab.autoMinor = c.autoMinor;
        open(0, 0);
        form.controls.setText(AbsenceEditForm::MinorFor, c.minorFor);
        form.controls.setText(AbsenceEditForm::MinorAgainst, c.minorAgainst);
        // Typing alone changes nothing here; leaving the field is what makes the form compare the
        // two scores.
        form.left(AbsenceEditForm::MinorAgainst);
        EXPECT_EQ(shownReason(), c.expected)
            << "reason " << c.reason << " minors " << c.minorFor << "-" << c.minorAgainst;
    }
}

TEST_F(AbsenceFormTest, WithoutAbsenceMinorScoresTheMinorsFollowTheReason)
{
    struct Case
    {
        int reason;
        const char* minorFor;
        const char* minorAgainst;
    };
    // Wins and losses, forfeited or not, give 1-0 or 0-1. The draw and the win bye both give 0-0.
    const Case cases[] = {
        { ABS_WIN, "1", "0" },
        { ABS_FORF_WIN, "1", "0" },
        { ABS_LOSS, "0", "1" },
        { ABS_FORF_LOSS, "0", "1" },
        { ABS_DRAW, "0", "0" },
        { ABS_WIN_BYE, "0", "0" },
    };
    for (const Case& c : cases) {
        open(0, 0);
        choose(AbsenceEditForm::PlayerSelect, 1);
        chooseReason(c.reason);
        // Neither score is ever expected to be 5, so a field the form fails to overwrite shows up
        // in every case.
        form.controls.setText(AbsenceEditForm::MinorFor, "5");
        form.controls.setText(AbsenceEditForm::MinorAgainst, "5");
        form.left(AbsenceEditForm::ReasonSelect);
        EXPECT_EQ(form.controls.text(AbsenceEditForm::MinorFor), c.minorFor) << "reason " << c.reason;
        EXPECT_EQ(form.controls.text(AbsenceEditForm::MinorAgainst), c.minorAgainst) << "reason " << c.reason;
    }
}

TEST_F(AbsenceFormTest, TeamAbsenceMinorsAreTheBoardSumsAndNotTyped)
{
    teamAbsences();
    Absence& ab = addAbs(round(0), 3, ABS_DRAW);
    // Two wins and a loss put the team ahead, so the stored draw must be shown as a win as soon as
    // the form opens.
    for (int code : { BSC_WIN, BSC_WIN, BSC_LOSS })
        ab.boards[size_t(ab.addBoard())]->reason = code;
    open(0, 0);
    EXPECT_EQ(form.controls.text(AbsenceEditForm::MinorFor), DialogControls::numberText(ab.boardForScore()));
    EXPECT_EQ(form.controls.text(AbsenceEditForm::MinorAgainst), DialogControls::numberText(ab.boardAgainstScore()));
    EXPECT_GT(ab.boardForScore(), ab.boardAgainstScore());
    EXPECT_EQ(shownReason(), ABS_WIN);
    EXPECT_TRUE(form.controls.at(AbsenceEditForm::MinorFor).readOnly);
    EXPECT_FALSE(form.controls.at(AbsenceEditForm::MinorAgainst).tabStop);

    // Switching off automatic minors hands the fields back to the user, so they can be typed in
    // again.
    form.controls[AbsenceEditForm::AutoMinor].checked = false;
    form.changed(AbsenceEditForm::AutoMinor);
    EXPECT_FALSE(form.controls.at(AbsenceEditForm::MinorFor).readOnly);
}

// Competition and round states, and what each enables and shows.
TEST_F(AbsenceFormTest, EnabledAndVisibleControls)
{
    // Visible and enabled are checked apart: a hidden control may well stay enabled, as the free
    // score does for an external result.
    struct Expect
    {
        ControlName name;
        bool visible;
        bool enabled;
    };
    struct Case
    {
        const char* what;
        // Runs on a form already opened on a new absence of player 1. A case may open it again
        // when it needs other data.
        std::function<void(AbsenceFormTest&)> setUp;
        std::vector<Expect> expect;
    };
    const Case cases[] = {
        { "extern", [](AbsenceFormTest& t) { t.chooseReason(ABS_EXTERN); },
            { { AbsenceEditForm::ExtOpponent, true, true }, { AbsenceEditForm::ExtResult, true, true },
                { AbsenceEditForm::ExtColor, true, true }, { AbsenceEditForm::FreeScore, false, true },
                { AbsenceEditForm::RatedAbsence, true, true }, { AbsenceEditForm::Pool, true, false },
                { AbsenceEditForm::Subround, true, false }, { AbsenceEditForm::MinorFor, false, true },
                { AbsenceEditForm::PlayerAlt, false, true }, { AbsenceEditForm::EditBtn, false, false } } },
        { "free score", [](AbsenceFormTest& t) { t.chooseReason(ABS_FREE_SCORE); },
            { { AbsenceEditForm::ExtOpponent, false, true }, { AbsenceEditForm::ExtResult, false, true },
                { AbsenceEditForm::ExtColor, false, true }, { AbsenceEditForm::FreeScore, true, true },
                { AbsenceEditForm::RatedAbsence, true, false } } },
        { "former result as game", [](AbsenceFormTest& t) { t.chooseReason(ABS_DRAW); },
            { { AbsenceEditForm::ExtColor, true, true }, { AbsenceEditForm::ExtOpponent, false, true },
                { AbsenceEditForm::RatedAbsence, true, false } } },
        { "former result not as game",
            [](AbsenceFormTest& t) {
                // The option is changed while the form is open, so it has to come before
                // chooseReason, whose change event updates the controls.
                t.comp.countResAbsAsGame = false;
                t.chooseReason(ABS_DRAW);
            },
            { { AbsenceEditForm::ExtColor, false, true } } },
        { "amsterdam, minors, alternative",
            [](AbsenceFormTest& t) {
                // Needs the same order as the previous case: options first, then the reason that
                // makes the form look at them.
                t.comp.pairingsyst = SYSTEM_AMSTERDAM;
                t.comp.useminor = t.comp.useAbsMinor = t.comp.useAlt = true;
                t.chooseReason(ABS_NO_MSG);
            },
            { { AbsenceEditForm::Pool, true, true }, { AbsenceEditForm::Subround, true, true },
                { AbsenceEditForm::MinorFor, true, true }, { AbsenceEditForm::MinorAgainst, true, true },
                { AbsenceEditForm::PlayerAlt, true, true } } },
        { "fide lock",
            [](AbsenceFormTest& t) {
                t.comp.fideMode = true;
                t.round(1).addgame(); // round 1 paired: round 0 is locked
                t.addAbs(t.round(0), 1, ABS_MANUAL_BYE);
                // The lock depends on the game just added to the next round, so the form is opened
                // anew on the stored absence.
                t.open(0, 0);
            },
            { { AbsenceEditForm::EditBtn, true, true }, { AbsenceEditForm::PlayerSelect, true, false },
                { AbsenceEditForm::AddBtn, true, false }, { AbsenceEditForm::RemBtn, true, false },
                { AbsenceEditForm::OkBtn, true, true }, { AbsenceEditForm::NextBtn, true, false } } },
        { "fide lock, edit refused",
            [](AbsenceFormTest& t) {
                t.comp.fideMode = true;
                t.round(1).addgame();
                t.addAbs(t.round(0), 1, ABS_MANUAL_BYE);
                t.open(0, 0);
                // Edit asks before it unlocks. With No the controls must stay as locked as before.
                DialogForm->setNextAnswer(Answer::No);
                t.form.handleButton(DialogButton::Edit);
            },
            { { AbsenceEditForm::PlayerSelect, true, false }, { AbsenceEditForm::AddBtn, true, false } } },
        { "fide lock, edit",
            [](AbsenceFormTest& t) {
                t.comp.fideMode = true;
                t.round(1).addgame();
                t.addAbs(t.round(0), 1, ABS_MANUAL_BYE);
                t.open(0, 0);
                // With Yes the player and the add and remove buttons become available, though the
                // round is still followed by a paired one.
                DialogForm->setNextAnswer(Answer::Yes);
                t.form.handleButton(DialogButton::Edit);
            },
            { { AbsenceEditForm::EditBtn, true, true }, { AbsenceEditForm::PlayerSelect, true, true },
                { AbsenceEditForm::AddBtn, true, true }, { AbsenceEditForm::RemBtn, true, true } } },
    };
    for (const Case& c : cases) {
        // All cases share one competition, so every option a case may switch is put back first. A
        // new case that touches another option needs a reset here too.
        comp.fideMode = false;
        comp.countResAbsAsGame = true;
        comp.pairingsyst = SYSTEM_SWISS;
        comp.useminor = comp.useAbsMinor = comp.useAlt = false;
        for (auto& r : g.rounds) {
            r->absences.clear();
            // Removes the game that locked round 0 in an earlier case, or the lock would carry
            // over.
            r->games.clear();
        }
        open(0, 0);
        choose(AbsenceEditForm::PlayerSelect, 1);
        c.setUp(*this);
        for (const Expect& e : c.expect) {
            EXPECT_EQ(form.controls.at(e.name).visible, e.visible) << c.what << ": " << e.name;
            EXPECT_EQ(form.controls.at(e.name).enabled, e.enabled) << c.what << ": " << e.name;
        }
    }
    // Only the latest message is kept, so this reads the question of the last case. A case added
    // after it that shows another message would break this check.
    EXPECT_EQ(DialogForm->lastMessage,
        "Changing pairings of rounds prior to the last one paired\nis almost never recommended!\nAre you sure?");
}

TEST_F(AbsenceFormTest, StoringANewTeamAbsenceMakesItsBoards)
{
    teamAbsences();
    comp.assignIndividuals = true;
    // More boards than Lions has members, so the last one has to stay empty.
    g.boards = 3;
    for (int i = 0; i < 2; ++i)
        g.players[3]->addIndividual(); // Lions: two members
    // Berg has a member for every board. Boards filled from the wrong team would thus end with
    // member 2, where -1 is expected.
    for (int i = 0; i < 3; ++i)
        g.players[0]->addIndividual();
    open(0, 0);
    EXPECT_TRUE(form.controls.at(AbsenceEditForm::BoardsTab).visible);
    // The column has a general heading until a player is chosen, then that team's name.
    EXPECT_EQ(form.controls.at(AbsenceEditForm::Boards).columns[1], "Player");
    choose(AbsenceEditForm::PlayerSelect, 3);
    EXPECT_EQ(form.controls.at(AbsenceEditForm::Boards).columns[1], g.players[3]->displayName());
    chooseReason(ABS_EXTERN);
    form.controls[AbsenceEditForm::ExtResult].index = 2;
    form.controls[AbsenceEditForm::ExtColor].index = 1;
    // Typed counting from 1 but stored counting from 0, so this becomes subround 1 below.
    form.controls.setText(AbsenceEditForm::Subround, "2");
    form.controls[AbsenceEditForm::AbsenceMemo].items = { "late", "train" };
    form.handleButton(DialogButton::Ok);

    ASSERT_EQ(round(0).nrabsences(), 1);
    const Absence& ab = *round(0).absences[0];
    EXPECT_EQ(ab.playernr, 3);
    EXPECT_EQ(ab.reason, ABS_EXTERN);
    EXPECT_EQ(ab.extresult, 2);
    // No opponent was chosen, which is stored as -1.
    EXPECT_EQ(ab.extopponent, -1);
    EXPECT_EQ(ab.abscolor, 1);
    EXPECT_EQ(ab.subround, 1);
    EXPECT_EQ(ab.absenceMemo.controlLines(), (std::vector<std::string> { "late", "train" }));
    // Three boards for two members: the first two get members 0 and 1, and the third gets -1 for
    // nobody.
    ASSERT_EQ(ab.nrBoards(), 3);
    // The members of the team chosen, not of the group's first player.
    EXPECT_EQ(ab.boards[0]->playernr, 0);
    EXPECT_EQ(ab.boards[1]->playernr, 1);
    EXPECT_EQ(ab.boards[2]->playernr, -1);
    EXPECT_TRUE(comp.changed());
    EXPECT_EQ(form.retIdx, 0);
    EXPECT_EQ(form.modalResult, ModalResult::Ok);
}

TEST_F(AbsenceFormTest, TheExternalFieldsAndTheFreeScoreAreStoredOnlyForTheirReason)
{
    addAbs(round(0), 1, ABS_FREE_SCORE);
    open(0, 0);
    form.controls.setText(AbsenceEditForm::FreeScore, "2.5");
    // Belongs to an external result, which this absence is not, so it must be stored as 0 despite
    // the selection.
    form.controls[AbsenceEditForm::ExtResult].index = 3;
    form.handleButton(DialogButton::Ok);
    const Absence& ab = *round(0).absences[0];
    EXPECT_EQ(ab.freeScore, 2.5);
    EXPECT_EQ(ab.extresult, 0);

    // The same absence is edited in place, so ab still shows it. The new reason has no free score,
    // and the 2.5 stored before must go back to 0.
    open(0, 0);
    chooseReason(ABS_NO_MSG);
    form.handleButton(DialogButton::Ok);
    EXPECT_EQ(ab.freeScore, 0);
}

TEST_F(AbsenceFormTest, ChangingThePlayerClearsEveryBoardsMember)
{
    teamAbsences();
    Absence& ab = addAbs(round(0), 3, ABS_NO_MSG);
    for (int i = 0; i < 2; ++i) {
        g.players[3]->addIndividual();
        // Board i gets member i of Lions; these numbers mean nothing in another team.
        ab.boards[size_t(ab.addBoard())]->playernr = i;
    }
    open(0, 0);
    EXPECT_EQ(form.controls.at(AbsenceEditForm::Boards).rows[1][1], g.players[3]->individual(1)->displayName());
    // No OK follows: the choice itself clears the stored boards and marks the competition changed.
    choose(AbsenceEditForm::PlayerSelect, 2);
    for (const auto& bd : ab.boards)
        EXPECT_EQ(bd->playernr, -1);
    EXPECT_EQ(form.controls.at(AbsenceEditForm::Boards).rows[1][1], "-");
    EXPECT_TRUE(comp.changed());
}

TEST_F(AbsenceFormTest, BoardListKeysSetTheBoardScore)
{
    struct Case
    {
        DialogKey::Kind kind;
        char32_t ch;
        int score;
    };
    // Several keys share a score: 3 means a draw like the slash, and 2 a loss like 0. -1 tells
    // that the key is no score, which is so for the equals sign too.
    const Case cases[] = {
        { DialogKey::Space, U' ', BSC_NONE },
        { DialogKey::Character, U'.', BSC_NONE },
        { DialogKey::Character, U'?', BSC_NONE },
        { DialogKey::Character, U'N', BSC_NONE },
        { DialogKey::Character, U'n', BSC_NONE },
        { DialogKey::Character, U'1', BSC_WIN },
        { DialogKey::Character, U'/', BSC_DRAW },
        { DialogKey::Character, U'3', BSC_DRAW },
        { DialogKey::Character, U'0', BSC_LOSS },
        { DialogKey::Character, U'2', BSC_LOSS },
        { DialogKey::Character, U'+', BSC_FORF_WIN },
        { DialogKey::Character, U'-', BSC_FORF_LOSS },
        { DialogKey::Character, U'_', BSC_FORF_LOSS },
        { DialogKey::Character, U'A', BSC_ADJOURNED },
        { DialogKey::Character, U'a', BSC_ADJOURNED },
        { DialogKey::Character, U'=', -1 },
        { DialogKey::Character, U'x', -1 },
        { DialogKey::Other, 0, -1 },
    };
    for (const Case& c : cases) {
        DialogKey k;
        k.kind = c.kind;
        k.ch = c.ch;
        EXPECT_EQ(AbsenceEditForm::boardKeyScore(k), c.score) << "key " << int(c.ch);
    }
}

TEST_F(AbsenceFormTest, ABoardKeyScoresTheSelectedBoardAndMovesDown)
{
    teamAbsences();
    Absence& ab = addAbs(round(0), 3, ABS_NO_MSG);
    // Two boards are enough to see both a move down and the stop at the last row.
    ab.addBoard();
    ab.addBoard();
    DialogKey win;
    win.kind = DialogKey::Character;
    win.ch = U'1';
    open(0, 0);
    EXPECT_FALSE(form.listKey(AbsenceEditForm::Boards, win)); // no board selected: the list's own key

    // Without this setting the move to the next row is not asked for; the key's score is a
    // separate matter.
    settings.autoMoveDown = true;
    form.controls[AbsenceEditForm::Boards].index = 0;
    EXPECT_TRUE(form.listKey(AbsenceEditForm::Boards, win));
    EXPECT_EQ(ab.boards[0]->reason, BSC_WIN);
    EXPECT_EQ(form.controls.index(AbsenceEditForm::Boards), 1);
    EXPECT_EQ(form.controls.at(AbsenceEditForm::Boards).rows[0][2], "1");
    // Now scores the second board, which is also the last, so the selection has nowhere to go.
    EXPECT_TRUE(form.listKey(AbsenceEditForm::Boards, win));
    EXPECT_EQ(form.controls.index(AbsenceEditForm::Boards), 1); // the last row stays
    EXPECT_TRUE(comp.changed());
}

TEST_F(AbsenceFormTest, AddBoardStoresTheNewAbsenceAndOpensTheBoardDialog)
{
    teamAbsences();
    // Keeps storing the absence from making boards of its own, so the one added by the hook is the
    // first, at index 0.
    comp.createBoards = false;
    std::vector<std::pair<Absence*, int>> opened;
    // Stands in for the board dialog: it notes which absence and index it was given, adds a board
    // and returns its index. The null board means a new one is wanted.
    form.boards.edit = [&](Absence& a, AbsBoard* bd, int idx) {
        opened.emplace_back(&a, idx);
        EXPECT_EQ(bd, nullptr);
        return a.addBoard();
    };
    std::vector<int> refreshed;
    form.refreshList = [&](int idx) { refreshed.push_back(idx); };
    open(0, 0);
    choose(AbsenceEditForm::PlayerSelect, 3);
    chooseReason(ABS_NO_MSG);
    // A board needs an absence to belong to, so the form has to store the new one before it calls
    // the hook. That is why the round already holds it and the hook receives that very object.
    form.clicked(AbsenceEditForm::AddBoardBtn);
    ASSERT_EQ(round(0).nrabsences(), 1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, round(0).absences[0].get());
    EXPECT_EQ(opened[0].second, 0);
    EXPECT_EQ(refreshed, std::vector<int> { 0 });
    // The index returned by the hook becomes the selected row, and with a row selected the board
    // can be removed.
    EXPECT_EQ(form.controls.index(AbsenceEditForm::Boards), 0);
    EXPECT_TRUE(form.controls.enabled(AbsenceEditForm::RemoveBoardBtn));
}

} // namespace absenceeditform_test
