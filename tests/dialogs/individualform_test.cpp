/*
 * Drives an IndividualForm on the members of one team and checks the members, the team and the
 * competition's changed state. A test opens the dialog on a member index, sets texts in
 * form.controls and presses buttons; Ok, Next and Previous store the shown member, and the latter
 * two then move on to a neighbour. An index equal to the member count stands for a new member.
 * Questions take their answers from the shared DialogForm, where they must be queued before the
 * button is pressed.
 */
#include "dialogs/individualform.h"
#include "foundation/countrylist.h"
#include "foundation/datetime.h"
#include "foundation/dialogform.h"
#include "foundation/settings.h"
#include "records/board.h"
#include "records/game.h"
#include "records/individual.h"
#include "records/player.h"
#include "records/plround.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"
#include "tests/dialogs/nameorderexpectations.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace individualform_test {

using F = IndividualForm;

// A team competition recording members: team "Rooks" (ID "T7", country of
// the competition's choice) with two members, and a second team.
struct IndividualFormTest : CompetitionTest
{
    Competition comp;
    // Refers into comp, so it has to be declared after it.
    CompGroup& g = *comp.groups.front();
    // Points to a player that the group owns; set in the constructor once the teams exist.
    Player* team = nullptr;
    IndividualForm form;
    std::vector<int> refreshed; // the member list's refreshes

    IndividualFormTest()
    {
        comp.useIndividuals = true;
        for (const char* name : { "Rooks", "Pawns" }) {
            Player& t = generate::addPlayer(g);
            t.famName = name;
            t.firstName.clear();
        }
        team = g.players.front().get();
        team->playerId = "T7";
        for (const char* name : { "Ann", "Bob" }) {
            // addIndividual returns the index of the new member, which individual() turns into a
            // pointer.
            Individual& m = *team->individual(team->addIndividual());
            m.firstName = name;
            m.famName = "Rook";
        }
        form.refreshList = [this](int idx) { refreshed.push_back(idx); };
        // The settings are shared by all tests. The destructor puts the flags back, which also
        // happens when a test stops at a failed ASSERT.
        savedFlags = theSettings->flags;
    }
    ~IndividualFormTest() override
    {
        theSettings->flags = savedFlags;
        EXPECT_EQ(DialogForm->pendingAnswers(), 0u) << "an answer was never asked for";
    }

    // The dialog on member idx (a new one at the end when idx is the count).
    void edit(int idx)
    {
        form.init(comp, *team, team->individual(idx), idx);
        form.onShow();
    }
    bool enabled(DialogButton b) const
    {
        return form.controls.enabled(buttonName(b));
    }

    int savedFlags = 0;
};

TEST_F(IndividualFormTest, ANewMemberStartsWithTheDefaultsAndTheNumberedIdUnderTheFlag)
{
    // Takes the second country of the list where there is one, so that a select left on its first
    // entry would not pass.
    team->countrycode = theCountryList->nrItems() > 1 ? theCountryList->item(1)->code : std::string();
    for (bool numbered : { true, false }) {
        SCOPED_TRACE(numbered);
        // With only this flag set, the third member of team "T7" is offered "T7-03"; with no flags
        // the ID stays empty.
        theSettings->flags = numbered ? 65536 : 0;
        edit(2);
        const DialogControls& c = form.controls;
        // The shown number counts from 1, so index 2 gives 3.
        EXPECT_EQ(c.text(F::Id), "3");
        EXPECT_EQ(c.text(F::PlayerId), numbered ? "T7-03" : "");
        for (ControlName name : { F::FirstName, F::Prefix, F::FamName, F::AltID, F::Initials })
            EXPECT_EQ(c.text(name), "") << name;
        for (ControlName name : { F::Rating, F::AltRating, F::RatedGames, F::KFact })
            EXPECT_EQ(c.text(name), "0") << name;
        EXPECT_TRUE(c.checked(F::SubmitGames));
        EXPECT_FALSE(c.checked(F::ProtectPrivacy));
        EXPECT_EQ(c.index(F::GenderSelect), 0);
        EXPECT_EQ(c.index(F::TitleSelect), 0);
        EXPECT_EQ(c.at(F::dateOfBirth).date, 0) << "no birthday: no date";
        // The select has one entry ahead of the countries, so country 1 of the list is expected at
        // index 2.
        EXPECT_EQ(c.index(F::CountrySelect), theCountryList->searchItemByCode(team->countrycode) + 1);
        EXPECT_EQ(c.text(F::PicturePanel), "No picture");
        EXPECT_FALSE(c.enabled(F::PictureDropBtn));
        // A new member shows the name hints until both names are typed.
        EXPECT_EQ(c.at(F::FamName).hint, "Family name");
    }
}

TEST_F(IndividualFormTest, StoringTrimsTheNamesAndNamesANamelessMemberByHisNumber)
{
    struct Case
    {
        const char* first;
        const char* prefix;
        const char* fam;
        const char* initials;
        const char* storedFirst;
        const char* storedFam;
        const char* storedInitials;
    };
    // The second case has nothing but blanks for a name and gets "Individual" with the member's
    // number, index 2 plus 1. The third shows that one of the two names is enough: the first name
    // stays empty.
    const Case cases[] = {
        { "  Cleo ", " van ", " Berg  ", " CvB ", "Cleo", "Berg", "CvB" },
        { "   ", "", " ", "", "Individual 3", "", "" },
        { "", "", "Solo", "  ", "", "Solo", "" },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.storedFirst);
        // Drops the member stored by the previous case, so that index 2 means a new member again.
        while (team->nrIndividuals() > 2)
            team->remIndividual(2);
        // Clears the changed state, so that the check at the end of the loop sees this case's
        // store alone.
        comp.markSaved();
        edit(2);
        form.controls.setText(F::FirstName, k.first);
        form.controls.setText(F::Prefix, k.prefix);
        form.controls.setText(F::FamName, k.fam);
        form.controls.setText(F::Initials, k.initials);
        form.controls.setText(F::Rating, "abc"); // no number: 0
        form.controls.setText(F::AltRating, "1950");
        form.handleButton(DialogButton::Ok);
        ASSERT_EQ(team->nrIndividuals(), 3);
        const Individual& m = *team->individual(2);
        EXPECT_EQ(m.firstName, k.storedFirst);
        EXPECT_EQ(m.famName, k.storedFam);
        EXPECT_EQ(m.initials, k.storedInitials);
        EXPECT_EQ(m.initrating, 0);
        EXPECT_EQ(m.altrating, 1950);
        EXPECT_EQ(form.retIdx, 2);
        EXPECT_EQ(form.modalResult, ModalResult::Ok);
        EXPECT_TRUE(comp.changed());
    }
}

// In a tournament of team members the members' ratings rate the team: each
// store and removal rates it again by the average of its rated members.
TEST_F(IndividualFormTest, TheMembersRatingsRateTheTeam)
{
    // Together with useIndividuals from the fixture this makes it a tournament of team members, as
    // the next line checks.
    comp.useminor = true;
    ASSERT_TRUE(comp.isIndividualsTournament());
    team->initrating = 0;
    edit(0);
    form.controls.setText(F::Rating, "2000");
    // Next stores Ann's 2000 and moves on to Bob. He is still unrated and left out of the average,
    // so the team gets 2000 and not 1000.
    form.handleButton(DialogButton::Next);
    EXPECT_EQ(team->initrating, 2000);
    form.controls.setText(F::Rating, "2101");
    // Now both are rated: 2000 and 2101 average 2050.5, which is rounded to 2050.
    form.handleButton(DialogButton::Ok);
    EXPECT_EQ(team->initrating, 2050) << "halves to the even neighbour";
    edit(1);
    // Bob has no games, so he goes without a question, and Ann's 2000 alone rates the team again.
    form.handleButton(DialogButton::Remove);
    EXPECT_EQ(team->initrating, 2000);
}

TEST_F(IndividualFormTest, TheNameEditsFollowTheNameInputOrder)
{
    expectNameRowForEachInputOrder(comp, form, [&] { edit(0); });
}

TEST_F(IndividualFormTest, TheButtonsAndFlagsFollowThePositionAndTheCompetition)
{
    struct Case
    {
        int idx;
        bool fide;
        bool kfactperpl;
        bool prev, next, rem, submit, kfact;
    };
    // The three positions are the first member, the last one and a new one. SubmitGames is enabled
    // just outside FIDE mode, while the K-factor edit is hidden, not disabled, unless kfactperpl
    // is set.
    const Case cases[] = {
        { 0, false, false, false, true, true, true, false }, { 1, true, true, true, false, true, false, true },
        { 2, false, true, true, false, false, true, true }, // a new member
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.idx);
        comp.fideMode = k.fide;
        comp.kfactperpl = k.kfactperpl;
        edit(k.idx);
        EXPECT_EQ(enabled(DialogButton::Previous), k.prev);
        EXPECT_EQ(enabled(DialogButton::Next), k.next);
        EXPECT_EQ(enabled(DialogButton::Remove), k.rem);
        EXPECT_TRUE(enabled(DialogButton::Add));
        EXPECT_TRUE(enabled(DialogButton::Ok));
        EXPECT_EQ(form.controls.enabled(F::SubmitGames), k.submit);
        EXPECT_EQ(form.controls.at(F::KFact).visible, k.kfact);
    }
}

TEST_F(IndividualFormTest, WalkingUnchangedMembersLeavesTheCompetitionUnchangedButADroppedPictureCounts)
{
    const uint8_t png[] = { 0x89, 'P', 'N', 'G', 13, 10, 26, 10 };
    PictureWrapper& pict = team->individual(1)->pict;
    // The size is set first so that there is room for the bytes; bytes() gives read-only access,
    // hence the cast when they are copied in.
    pict.setDataSize(int(sizeof png));
    std::copy(std::begin(png), std::end(png), const_cast<uint8_t*>(pict.bytes()));
    pict.format = PictureWrapper::PNG;

    // Setting up the team must not count as a change, since the walk below is checked for leaving
    // none.
    comp.markSaved();
    edit(0);
    form.handleButton(DialogButton::Next);
    EXPECT_EQ(form.actIdx, 1);
    // Next refreshes the list at the member it leaves, even though nothing about him has changed.
    EXPECT_EQ(refreshed, std::vector<int> { 0 });
    EXPECT_FALSE(comp.changed());
    EXPECT_TRUE(form.controls.enabled(F::PictureDropBtn));
    EXPECT_EQ(form.controls.text(F::PicturePanel), "");

    // Dropping the picture touches the form's copy only; leaving the member with Previous stores
    // it, and only then does the member lose his picture.
    form.clicked(F::PictureDropBtn);
    EXPECT_EQ(team->individual(1)->pict.format, PictureWrapper::PNG) << "the working copy only";
    form.handleButton(DialogButton::Previous);
    EXPECT_EQ(team->individual(1)->pict.format, PictureWrapper::NONE);
    EXPECT_TRUE(comp.changed());
}

TEST_F(IndividualFormTest, RemovingAsksForAMemberWithGamesAndMovesOnToTheRightMember)
{
    Plround& r = generate::addRound(g);
    Game& game = generate::addGame(r, 0, 1, 1);
    Board& b = *game.boards[size_t(game.addBoard())];
    // The number is a member's index within his own team: 1 is Bob of "Rooks". The 0 for black
    // belongs to the other team and so gives Ann no game.
    b.whitenr = 1; // Bob plays
    b.blacknr = 0;

    edit(1);
    // After No the dialog stays on Bob, so Remove can be pressed again below without opening it
    // anew.
    DialogForm->setNextAnswer(Answer::No);
    form.handleButton(DialogButton::Remove);
    EXPECT_EQ(DialogForm->lastMessage, "Bob Rook has played games. Are you sure?");
    EXPECT_EQ(team->nrIndividuals(), 2);

    DialogForm->setNextAnswer(Answer::Yes);
    form.handleButton(DialogButton::Remove);
    // The checks below read member 0, so the test stops here if the removal went wrong.
    ASSERT_EQ(team->nrIndividuals(), 1);
    EXPECT_EQ(form.actIdx, 0) << "past the end: the one before";
    EXPECT_EQ(form.actIndividual, team->individual(0));

    // Ann has no games: removed without a question, and with none left the
    // dialog goes on with a new member at index 0.
    DialogForm->lastMessage.clear();
    // No answer is queued, and none may be needed: lastMessage has to stay empty.
    form.handleButton(DialogButton::Remove);
    EXPECT_EQ(DialogForm->lastMessage, "");
    EXPECT_EQ(team->nrIndividuals(), 0);
    EXPECT_EQ(form.actIdx, 0);
    EXPECT_EQ(form.actIndividual, nullptr);
    EXPECT_EQ(form.controls.text(F::Id), "1");
    EXPECT_TRUE(comp.changed());
}

TEST_F(IndividualFormTest, EnteringTheInitialsFillsOnlyEmptyOnes)
{
    // "Anne-Marie" yields two letters because of its hyphen; with "Berg" that makes "AMB", just
    // within the limit of 3.
    comp.initialsMaxLength = 3;
    edit(2);
    form.controls.setText(F::FirstName, "Anne-Marie");
    form.controls.setText(F::FamName, "Berg");
    // Entering a name edit does not fill the initials yet, even with both names present; entering
    // F::AltID does.
    form.entered(F::FirstName);
    EXPECT_EQ(form.controls.text(F::Initials), "");
    form.entered(F::AltID);
    EXPECT_EQ(form.controls.text(F::Initials), "AMB");
    form.controls.setText(F::Initials, "XY");
    // Initials that are already there win, even though the names would give "AMB".
    form.entered(F::Initials);
    EXPECT_EQ(form.controls.text(F::Initials), "XY");
}

} // namespace individualform_test
