/*
 * Checks the dialog that edits a participant of a group, from loading the record into the controls
 * to storing, walking, adding and removing. A test calls edit or editNew, which initialise and
 * show the form, then changes controls and presses a button; OK, Next and Previous store the
 * record first. Questions to the user are answered from answers queued beforehand on DialogForm
 * and GenerateAbsenceForm, and the destructor checks that none is left on DialogForm. A second
 * fixture adds team members and puts a callback in place of the member dialog.
 */
#include "competition/generateabsenceform.h"
#include "dialogs/playerform.h"
#include "foundation/category.h"
#include "foundation/countrylist.h"
#include "foundation/datetime.h"
#include "foundation/dialogform.h"
#include "foundation/settings.h"
#include "records/absence.h"
#include "records/board.h"
#include "records/game.h"
#include "records/individual.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "records/swissengines.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"
#include "tests/dialogs/nameorderexpectations.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace playerform_test {

using F = PlayerForm;

// A group of three players: Ann Berg (ID "NL-1"), Bob Carr and Cleo Dahl.
struct PlayerFormTest : CompetitionTest
{
    Competition comp;
    // Refers into comp, which therefore has to be declared above it.
    CompGroup& g = *comp.groups.front();
    PlayerForm form;
    std::vector<int> refreshed; // the main list's refreshes

    PlayerFormTest()
    {
        const char* names[][2] = { { "Ann", "Berg" }, { "Bob", "Carr" }, { "Cleo", "Dahl" } };
        for (const auto& [first, fam] : names) {
            Player& p = generate::addPlayer(g);
            p.firstName = first;
            p.famName = fam;
        }
        g.players[0]->playerId = "NL-1";
        // The names were written straight into the records, so the name order has to be built once
        // they are set.
        g.sortnames();
        // With an outside engine a correction would be refused and its edit disabled, so the tests
        // start without one and call useOutsideEngine where they need it.
        comp.swissRtgAlg = DUTCH_OVRANDO17; // a built-in engine

        form.refreshList = [this](int idx) { refreshed.push_back(idx); };
        // theSettings is shared by the whole program; the destructor puts these three values back
        // so that other tests do not see the changes.
        savedFlags = theSettings->flags;
        savedWarn = theSettings->warnRemPlayer;
        savedAlways = theSettings->alwaysAddNoMemberAbs;
        theSettings->alwaysAddNoMemberAbs = false;
    }
    ~PlayerFormTest() override
    {
        theSettings->flags = savedFlags;
        theSettings->warnRemPlayer = savedWarn;
        theSettings->alwaysAddNoMemberAbs = savedAlways;
        // An answer left over means that an expected question did not come. This lets a test prove
        // a question was asked just by queueing its answer.
        EXPECT_EQ(DialogForm->pendingAnswers(), 0u) << "an answer was never asked for";
    }

    // The dialog on player idx (a new one at the end when idx is the count).
    void edit(int idx)
    {
        // Initialises anew at each opening, so changes a test made to the competition, such as
        // fideMode, reach the form.
        form.init(comp, g, g.player(idx), idx);
        form.onShow();
    }
    void editNew()
    {
        edit(g.nrplayers());
    }
    bool enabled(DialogButton b) const
    {
        return form.controls.enabled(buttonName(b));
    }
    void type(ControlName name, const std::string& text)
    {
        form.controls.setText(name, text);
    }
    std::vector<std::string> statusesOffered() const
    {
        return form.controls.at(F::DefaultStatusSelect).items;
    }
    // The status entry of PlayerStatus s chosen.
    void chooseStatus(int s)
    {
        // The select box's index is a place in statusList, not the status itself: with Available,
        // loss, draw and win bye on offer, PDS_DRAW_BYE is entry 2.
        const auto it = std::find(form.statusList.begin(), form.statusList.end(), s);
        ASSERT_NE(it, form.statusList.end()) << s;
        form.controls[F::DefaultStatusSelect].index = int(it - form.statusList.begin());
    }
    void useOutsideEngine()
    {
        comp.pairingsyst = SYSTEM_SWISS;
        comp.swsvariant = SWISS_DUTCH;
        comp.swissRtgAlg = DUTCH_JAVAFO2;
        // Whether an outside program is in use follows from the competition's settings, so the
        // result is checked here before a test relies on it.
        ASSERT_NE(comp.outsideEngine(), OutsideProgram::None);
    }

    int savedFlags = 0;
    bool savedWarn = true;
    bool savedAlways = false;
};

TEST_F(PlayerFormTest, TheNameEditsFollowEachOfTheSevenNameInputOrders)
{
    // Player 1 is loaded again for each of the orders, since the row is laid out on opening.
    expectNameRowForEachInputOrder(comp, form, [&] { edit(1); });
}

TEST_F(PlayerFormTest, ANewParticipantStartsWithTheDefaultsAndTheNumberedIdUnderTheFlag)
{
    // Takes the third country of the list if there is one, so that the preset country differs from
    // the empty entry at 0.
    comp.countrycode = theCountryList->nrItems() > 2 ? theCountryList->item(2)->code : std::string();
    // With a title, a team and a category present, the empty choices below are real defaults and
    // not the result of empty lists.
    comp.addTitle();
    comp.addTeam();
    comp.addCategory();
    comp.pairingsyst = SYSTEM_SWISS;
    for (bool numbered : { true, false }) {
        SCOPED_TRACE(numbered);
        // Under this flag the new participant's ID is his number, filled up with zeros to five
        // digits: the fourth gets "00004". Without it the ID stays empty.
        theSettings->flags = numbered ? 65536 : 0;
        editNew();
        const DialogControls& c = form.controls;
        EXPECT_EQ(c.text(F::Id), "4");
        EXPECT_EQ(c.text(F::playerId), numbered ? "00004" : "");
        for (ControlName name : { F::FirstName, F::Prefix, F::FamName, F::AltID, F::Initials, F::City, F::emailAddress,
                 F::PhoneNumber, F::Link1, F::Link2, F::Link3, F::CategoryList })
            EXPECT_EQ(c.text(name), "") << name;
        for (ControlName name : { F::Rating, F::AltRating, F::RatedGames, F::KFact, F::Corr })
            EXPECT_EQ(c.text(name), "0") << name;
        EXPECT_EQ(statusesOffered()[size_t(c.index(F::DefaultStatusSelect))], "Available");
        EXPECT_EQ(c.index(F::CorrFactSelect), 0);
        EXPECT_EQ(c.index(F::GenderSelect), 0);
        EXPECT_EQ(c.index(F::TitleSelect), 0);
        EXPECT_EQ(c.index(F::TeamSelect), -1) << "no team until one is chosen";
        EXPECT_EQ(c.at(F::dateOfBirth).date, 0) << "no birthday: no date";
        // One is added because the box starts with an entry for no country, so country i of the
        // list stands at i + 1.
        EXPECT_EQ(c.index(F::CountrySelect), theCountryList->searchItemByCode(comp.countrycode) + 1);
        EXPECT_TRUE(c.checked(F::Postrun));
        EXPECT_TRUE(c.checked(F::SubmitGames));
        for (ControlName name : { F::DisregardResults, F::ProtectAgainstBye, F::ProtectPrivacy })
            EXPECT_FALSE(c.checked(name)) << name;
        EXPECT_EQ(c.text(F::PairingNrLbl), "");
        EXPECT_TRUE(c.at(F::PairingNrLbl).visible) << "Swiss uses pairing numbers";
        EXPECT_EQ(c.text(F::PicturePanel), "No picture");
        EXPECT_TRUE(c.at(F::Individuals).rows.empty());
        // An empty memo may be held as no lines or as one empty line; both are accepted.
        EXPECT_TRUE(c.at(F::PlayerMemo).items.empty() || c.at(F::PlayerMemo).items == std::vector<std::string> { "" });
        EXPECT_EQ(form.addSpace, 1);
        EXPECT_EQ(c.at(F::FirstName).hint, "First name") << "a new one shows the hints";
    }
}

TEST_F(PlayerFormTest, AnExistingParticipantShowsHisFieldsAndPairingNumber)
{
    Player& p = *g.players[1];
    p.pairingnr = 6;
    p.defaultstatus = PDS_ABS_FOR_CLUB;
    p.corr = 1.5;
    comp.link2 = "Club page";
    comp.link1.clear();
    edit(1);
    EXPECT_EQ(form.controls.text(F::Id), "2");
    // Pairing numbers are stored from 0 and shown from 1, so the stored 6 reads 7.
    EXPECT_EQ(form.controls.text(F::PairingNrLbl), "PN# 7");
    EXPECT_EQ(form.controls.text(F::Corr), "1.5");
    EXPECT_EQ(form.statusList[size_t(form.controls.index(F::DefaultStatusSelect))], PDS_ABS_FOR_CLUB);
    EXPECT_EQ(form.loadAbst, PDS_ABS_FOR_CLUB);
    // The competition's own link name is used with a colon after it; the cleared link1 falls back
    // to the standard caption.
    EXPECT_EQ(form.controls.text(F::Link1Lbl), "Web link 1:");
    EXPECT_EQ(form.controls.text(F::Link2Lbl), "Club page:");
    EXPECT_EQ(form.controls.at(F::FirstName).hint, "") << "both names given";
}

TEST_F(PlayerFormTest, StoringTrimsTheNamesNamesANamelessParticipantByHisNumberAndSortsTheNames)
{
    struct Case
    {
        const char* first;
        const char* prefix;
        const char* fam;
        const char* initials;
        const char* storedFirst;
        const char* storedPrefix;
        const char* storedFam;
        const char* storedInitials;
    };
    // The blanks around the names go, and a participant with nothing but blanks gets a first name
    // made from his number, "Player 4". A family name alone is enough to prevent that.
    const Case cases[] = {
        { "  Aart ", " van ", " Aa  ", " AvA ", "Aart", "van", "Aa", "AvA" },
        { "   ", "", " ", "", "Player 4", "", "", "" },
        { "", "", "Solo", "  ", "", "", "Solo", "" },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.storedFirst);
        // Takes the participant of the previous case out again, so the new one is at index 3,
        // number 4, in each case.
        while (g.nrplayers() > 3)
            g.remPlayer(3, 0, ABS_NO_MEMBER);
        comp.markSaved();
        editNew();
        type(F::FirstName, k.first);
        type(F::Prefix, k.prefix);
        type(F::FamName, k.fam);
        type(F::Initials, k.initials);
        type(F::Rating, "abc"); // no number: 0
        type(F::AltRating, "1950");
        form.handleButton(DialogButton::Ok);
        ASSERT_EQ(g.nrplayers(), 4);
        const Player& p = *g.players[3];
        EXPECT_EQ(p.firstName, k.storedFirst);
        EXPECT_EQ(p.prefix, k.storedPrefix);
        EXPECT_EQ(p.famName, k.storedFam);
        EXPECT_EQ(p.initials, k.storedInitials);
        EXPECT_EQ(p.initrating, 0);
        EXPECT_EQ(p.altrating, 1950);
        // retIdx tells the caller which participant was stored, here the new one at the end.
        EXPECT_EQ(form.retIdx, 3);
        EXPECT_EQ(form.modalResult, ModalResult::Ok);
        EXPECT_TRUE(comp.changed());
    }
    // The name order follows the stored name: "Aa" stands first.
    while (g.nrplayers() > 3)
        g.remPlayer(3, 0, ABS_NO_MEMBER);
    editNew();
    type(F::FirstName, "Aart");
    type(F::FamName, "Aa");
    form.handleButton(DialogButton::Ok);
    EXPECT_EQ(g.getPlayerPos(2, 0), 3) << "sorted by the name stored, not by the empty one";
}

// The dialog shows what the participant has: no date without a birthday
// (today's date, which the competition's age limits do not take, is how a
// participant holds none) and no team without one; a store that changes
// nothing keeps them so.
TEST_F(PlayerFormTest, TheBirthdayAndTeamShownAreThoseStored)
{
    comp.addTeam();
    Player& ann = *g.players[0];
    ann.dateOfBirth = encodeDate(1990, 4, 3);
    ann.team = 1;
    Player& bob = *g.players[1];
    bob.dateOfBirth = dateToday();
    bob.team = -1;
    // Makes sure that today's date really counts as no birthday; without that the empty date
    // expected below would prove nothing.
    ASSERT_FALSE(bob.hasReliableBirthday());
    edit(0);
    EXPECT_EQ(form.controls.at(F::dateOfBirth).date, encodeDate(1990, 4, 3));
    EXPECT_EQ(form.controls.index(F::TeamSelect), 1);
    edit(1);
    EXPECT_EQ(form.controls.at(F::dateOfBirth).date, 0);
    EXPECT_EQ(form.controls.index(F::TeamSelect), -1);
    comp.markSaved();
    form.handleButton(DialogButton::Ok);
    // The box holds 0 while the record holds today's date. Storing has to turn the one back into
    // the other before comparing, or a mere OK would mark the competition as changed.
    EXPECT_FALSE(comp.changed());
    EXPECT_EQ(bob.dateOfBirth, dateToday());
    EXPECT_EQ(bob.team, -1);

    // A date given is his birthday; taken away, he has none again.
    edit(1);
    form.controls[F::dateOfBirth].date = encodeDate(2001, 2, 3);
    form.handleButton(DialogButton::Ok);
    EXPECT_EQ(bob.dateOfBirth, encodeDate(2001, 2, 3));
    edit(1);
    EXPECT_EQ(form.controls.at(F::dateOfBirth).date, encodeDate(2001, 2, 3));
    form.controls[F::dateOfBirth].date = 0;
    form.handleButton(DialogButton::Ok);
    // Checked by hasReliableBirthday and not by a zero date, because a participant without a
    // birthday is not stored with 0.
    EXPECT_FALSE(bob.hasReliableBirthday());

    // A new participant stored as shown: no birthday, no team.
    editNew();
    type(F::FamName, "Eck");
    form.handleButton(DialogButton::Ok);
    ASSERT_EQ(g.nrplayers(), 4);
    EXPECT_FALSE(g.players[3]->hasReliableBirthday());
    EXPECT_EQ(g.players[3]->team, -1);
}

TEST_F(PlayerFormTest, TheStatusesOfferedInFideModeAreTheByesAndTheOwnOne)
{
    struct Case
    {
        bool fide;
        int current;
        std::vector<int> offered;
    };
    // Outside FIDE mode the list holds the statuses 0 to 13 in order, so there an entry's index
    // equals its status.
    const std::vector<int> all = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13 };
    // The third case has a status that FIDE mode does not offer by itself. It is listed all the
    // same, or the box would have no entry for what the participant has.
    const Case cases[] = {
        { false, PDS_AVAILABLE, all },
        { true, PDS_AVAILABLE, { PDS_AVAILABLE, PDS_LOSS_BYE, PDS_DRAW_BYE, PDS_WIN_BYE } },
        { true, PDS_NO_MEMBER, { PDS_AVAILABLE, PDS_NO_MEMBER, PDS_LOSS_BYE, PDS_DRAW_BYE, PDS_WIN_BYE } },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.current);
        comp.fideMode = k.fide;
        g.players[0]->defaultstatus = k.current;
        edit(0);
        EXPECT_EQ(form.statusList, k.offered);
        ASSERT_EQ(statusesOffered().size(), k.offered.size());
        for (size_t i = 0; i < k.offered.size(); ++i)
            EXPECT_EQ(statusesOffered()[i], statusText(k.offered[i]));
        EXPECT_EQ(form.statusList[size_t(form.controls.index(F::DefaultStatusSelect))], k.current);
    }
    EXPECT_EQ(statusesOffered().back(), "Win bye");

    // The chosen entry is stored as its status.
    comp.fideMode = true;
    g.players[0]->defaultstatus = PDS_AVAILABLE;
    edit(0);
    chooseStatus(PDS_DRAW_BYE);
    form.handleButton(DialogButton::Ok);
    EXPECT_EQ(g.players[0]->defaultstatus, PDS_DRAW_BYE);
}

TEST_F(PlayerFormTest, InFideModeAWinByeIsAskedForOnceAndNotForOneAlreadyStored)
{
    comp.fideMode = true;
    edit(1);
    chooseStatus(PDS_WIN_BYE);
    // The answer must be queued before the button is pressed, as the question comes up and is
    // answered inside handleButton.
    DialogForm->setNextAnswer(Answer::No);
    form.handleButton(DialogButton::Ok);
    EXPECT_EQ(DialogForm->lastMessage, "Reason Win bye not recommended in FIDE mode\nAre you sure?");
    EXPECT_EQ(form.modalResult, ModalResult::None) << "the dialog stays open";
    // After No nothing has been stored, though the chosen entry still stands in the box for the
    // next attempt.
    EXPECT_EQ(g.players[1]->defaultstatus, PDS_AVAILABLE);

    DialogForm->setNextAnswer(Answer::Yes);
    // Next stores as well and so asks the same question; after Yes the form goes on to player 2.
    form.handleButton(DialogButton::Next);
    EXPECT_EQ(g.players[1]->defaultstatus, PDS_WIN_BYE);
    EXPECT_EQ(form.actIdx, 2);

    // Back on him: his own status is asked about no more.
    DialogForm->lastMessage.clear();
    // The message was cleared just before, so an empty one after the next two buttons shows that
    // no question came up.
    form.handleButton(DialogButton::Previous);
    EXPECT_EQ(form.actIdx, 1);
    form.handleButton(DialogButton::Ok);
    EXPECT_EQ(DialogForm->lastMessage, "");
    EXPECT_EQ(form.modalResult, ModalResult::Ok);

    // Outside FIDE mode nothing is asked.
    comp.fideMode = false;
    edit(2);
    chooseStatus(PDS_WIN_BYE);
    form.handleButton(DialogButton::Ok);
    EXPECT_EQ(DialogForm->lastMessage, "");
    EXPECT_EQ(g.players[2]->defaultstatus, PDS_WIN_BYE);
}

TEST_F(PlayerFormTest, ACorrectionIsRefusedInFideModeAndWithAnOutsideEngine)
{
    struct Case
    {
        const char* name;
        bool fide;
        bool outside;
        const char* corr;
        bool refused;
    };
    // The fourth case is under a correction too small to count: 0.000001 passes as none and is not
    // refused.
    const Case cases[] = {
        { "plain", false, false, "5", false },
        { "fide", true, false, "5", true },
        { "outside engine", false, true, "5", true },
        { "outside engine, below the fifth decimal", false, true, "0.000001", false },
        { "fide, none", true, false, "0", false },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        comp.fideMode = k.fide;
        comp.swissRtgAlg = DUTCH_OVRANDO17;
        if (k.outside)
            useOutsideEngine();
        // Starts each case without a correction; the 5 stored by the first case would otherwise be
        // loaded into the later ones.
        g.players[0]->corr = 0;
        DialogForm->lastMessage.clear();
        edit(0);
        type(F::Corr, k.corr);
        form.handleButton(DialogButton::Ok);
        EXPECT_EQ(DialogForm->lastMessage,
            k.refused ? "Correction not allowed in FIDE mode or\nwhen using an external engine" : "");
        EXPECT_EQ(form.modalResult, k.refused ? ModalResult::None : ModalResult::Ok);
        // The tiny correction is let through but not rounded away, so the player's value is then
        // other than 0.
        EXPECT_EQ(g.players[0]->corr != 0, !k.refused && std::string(k.corr) != "0");
    }
}

TEST_F(PlayerFormTest, ASimilarParticipantIsFoundByNameOrIdAcrossGroupsAndTeamMembers)
{
    // Puts the team and its member into a second group, so that a search limited to the group
    // being edited would miss them.
    CompGroup& second = *comp.groups[size_t(comp.addgroup())];
    Player& team = generate::addPlayer(second);
    team.firstName.clear();
    team.famName = "Rooks";
    team.playerId = "T-9";
    Individual& member = *team.individual(team.addIndividual());
    member.firstName = "Dirk";
    member.famName = "Eems";
    member.playerId = "M-5";

    struct Case
    {
        const char* name;
        bool members; // the competition records team members
        const char* first;
        const char* fam;
        const char* id;
        const char* found; // the message's name and id; "" none
    };
    // Names match without regard to case or surrounding blanks, but both must agree: "Bob" alone
    // does not find Bob Carr. An ID is enough by itself, even with another name. Members count
    // just where the competition records them.
    const Case cases[] = {
        { "same names, other case", false, " bob ", "CARR", "", "Bob Carr\" id \"" },
        { "same ID", false, "Zed", "Zulu", "NL-1", "Ann Berg\" id \"NL-1" },
        { "a team of another group by ID", false, "", "Other", "T-9", "Rooks\" id \"T-9" },
        { "a member by name", true, "Dirk", "Eems", "", "Dirk Eems\" id \"M-5" },
        { "members not recorded", false, "Dirk", "Eems", "", "" },
        { "only the first name", false, "Bob", "", "", "" },
        { "nobody", true, "Zed", "Zulu", "X", "" },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        comp.useminor = k.members;
        comp.useIndividuals = k.members;
        // Also needed for the results: the "Zed Zulu" stored by the second case would otherwise be
        // found by the last one.
        while (g.nrplayers() > 3)
            g.remPlayer(3, 0, ABS_NO_MEMBER);
        // No comes first and must leave three participants, so that Yes can then store the same
        // entry.
        for (Answer answer : { Answer::No, Answer::Yes }) {
            editNew();
            type(F::FirstName, k.first);
            type(F::FamName, k.fam);
            type(F::playerId, k.id);
            DialogForm->lastMessage.clear();
            // Queued just where a question is expected; an answer nobody asks for would fail in
            // the destructor.
            if (*k.found)
                DialogForm->setNextAnswer(answer);
            form.handleButton(DialogButton::Ok);
            std::string expected;
            if (*k.found) {
                expected
                    = "A similar player is already present\nname \"" + std::string(k.found) + "\"\nContinue anyway?";
                // The table keeps name and ID on one line for reading; the message breaks the line
                // between them. The six characters of quote, blank, id, blank, quote are exchanged
                // for the version with the break.
                expected.replace(expected.find("\" id \""), 6, "\"\nid \"");
            }
            EXPECT_EQ(DialogForm->lastMessage, expected);
            const bool stored = !*k.found || answer == Answer::Yes;
            EXPECT_EQ(g.nrplayers(), stored ? 4 : 3) << int(answer);
            // Once stored, the entry would be its own look-alike in a second pass, so the case
            // ends here.
            if (stored)
                break;
        }
    }
    // The participant under edit is never his own look-alike.
    edit(0);
    // Ann keeps her name and ID, which would match her own record if the search did not leave her
    // out.
    DialogForm->lastMessage.clear();
    form.handleButton(DialogButton::Ok);
    EXPECT_EQ(DialogForm->lastMessage, "");
}

TEST_F(PlayerFormTest, TheRecordButtonsFollowTheLimitAndWhetherTheGroupTakesPlayers)
{
    struct Case
    {
        const char* name;
        bool fide;
        PairingSystem system;
        bool played;
        int idx; // 3: a new one
        bool prev, next, add, rem;
    };
    // Games close the group to adding and removing in the FIDE round robin case; FIDE Swiss, and
    // round robin outside FIDE mode, keep both buttons. A new participant can be left by Previous
    // but not removed.
    const Case cases[] = {
        { "first", false, SYSTEM_SWISS, false, 0, false, true, true, true },
        { "last", false, SYSTEM_SWISS, false, 2, true, false, true, true },
        { "new", false, SYSTEM_SWISS, false, 3, true, false, true, false },
        { "fide round robin, not started", true, SYSTEM_ROBIN, false, 1, true, true, true, true },
        { "fide round robin with games", true, SYSTEM_ROBIN, true, 1, true, true, false, false },
        { "fide swiss with games", true, SYSTEM_SWISS, true, 1, true, true, true, true },
        { "round robin with games", false, SYSTEM_ROBIN, true, 1, true, true, true, true },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        comp.fideMode = k.fide;
        comp.pairingsyst = k.system;
        // The rounds of the case before must go, or a case meant to be without games would still
        // have one.
        g.rounds.clear();
        if (k.played)
            generate::addGame(generate::addRound(g), 0, 1, RES_WHITE_WINS);
        edit(k.idx);
        EXPECT_EQ(enabled(DialogButton::Previous), k.prev);
        EXPECT_EQ(enabled(DialogButton::Next), k.next);
        EXPECT_EQ(enabled(DialogButton::Add), k.add);
        EXPECT_EQ(enabled(DialogButton::Remove), k.rem);
        EXPECT_TRUE(enabled(DialogButton::Ok));
        EXPECT_TRUE(enabled(DialogButton::Cancel));
    }
}

TEST_F(PlayerFormTest, AGroupOf4999TakesANewPlayerOnlyFromAnExistingOne)
{
    // With 4999 players there is room for one more, so Add works from the last existing player.
    // The new entry itself would be number 5000, and from there no further one can be added.
    while (g.nrplayers() < 4999)
        g.addplayer(false);
    edit(4998);
    EXPECT_TRUE(enabled(DialogButton::Add));
    editNew();
    EXPECT_FALSE(enabled(DialogButton::Add));
    EXPECT_FALSE(enabled(DialogButton::Remove));
}

TEST_F(PlayerFormTest, TheFlagsAndTheCorrectionFollowTheFideRulesAndTheEngine)
{
    struct Case
    {
        const char* name;
        bool fide;
        PairingSystem system;
        bool outside;
        bool disregardChecked;
        const char* corr;
        bool submit, disregard, protect, corrEnabled;
    };
    // A control that would be disabled stays enabled while it holds something to undo: a ticked
    // disregard box in FIDE Swiss, or a correction other than 0. Otherwise the user could not take
    // it away.
    const Case cases[] = {
        { "plain swiss", false, SYSTEM_SWISS, false, false, "0", true, true, true, true },
        { "fide swiss", true, SYSTEM_SWISS, false, false, "0", false, false, false, false },
        { "fide swiss, disregard ticked", true, SYSTEM_SWISS, false, true, "0", false, true, false, false },
        { "fide swiss, a correction left", true, SYSTEM_SWISS, false, false, "2", false, false, false, true },
        { "fide round robin", true, SYSTEM_ROBIN, false, false, "0", false, true, false, false },
        { "fide amsterdams", true, SYSTEM_AMSTERDAM, false, false, "0", false, true, false, false },
        { "fide manual", true, SYSTEM_MANUAL, false, false, "0", false, true, false, false },
        { "fide knock out", true, SYSTEM_KNOCKOUT, false, false, "0", false, true, false, false },
        { "outside engine", false, SYSTEM_SWISS, true, false, "0", true, true, false, false },
        { "outside engine, a correction left", false, SYSTEM_SWISS, true, false, "5", true, true, false, true },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        comp.fideMode = k.fide;
        comp.pairingsyst = k.system;
        comp.swissRtgAlg = DUTCH_OVRANDO17;
        if (k.outside)
            useOutsideEngine();
        edit(0);
        form.controls[F::DisregardResults].checked = k.disregardChecked;
        type(F::Corr, k.corr);
        // The rules look at what the controls hold now and not at the record, so the buttons are
        // worked out again after the box and the correction were set.
        form.enableButtons();
        EXPECT_EQ(form.controls.enabled(F::SubmitGames), k.submit);
        EXPECT_EQ(form.controls.enabled(F::DisregardResults), k.disregard);
        EXPECT_EQ(form.controls.enabled(F::ProtectAgainstBye), k.protect);
        EXPECT_EQ(form.controls.enabled(F::Corr), k.corrEnabled);
        EXPECT_EQ(form.controls.enabled(F::CorrFactSelect), k.corrEnabled);
    }
    // The K factor shows where the competition allows one per player.
    for (bool own : { true, false }) {
        comp.kfactperpl = own;
        edit(0);
        EXPECT_EQ(form.controls.at(F::KFact).visible, own);
    }
    // The correction edit stays enabled until the correction is 0.
    useOutsideEngine();
    comp.fideMode = false;
    edit(0);
    type(F::Corr, "5");
    // Leaving the edit checks the rules again. With 5 in it the edit stays enabled, so the user
    // can still get back to it after the refusal below.
    form.left(F::Corr);
    EXPECT_TRUE(form.controls.enabled(F::Corr));
    // Answers the message by which the store refuses the correction.
    DialogForm->setNextAnswer(Answer::ErrorOk);
    form.handleButton(DialogButton::Ok);
    EXPECT_EQ(form.modalResult, ModalResult::None);
    type(F::Corr, "0");
    form.left(F::Corr);
    EXPECT_FALSE(form.controls.enabled(F::Corr));
}

TEST_F(PlayerFormTest, ALateEntryGetsTheChosenAbsenceInTheRoundsPlayed)
{
    comp.fideMode = true;
    // The three rounds are played before the newcomer is entered, so he has no game in any of
    // them.
    for (int r = 0; r < 3; ++r)
        generate::addGame(generate::addRound(g), 0, 1, RES_DRAW);
    editNew();
    type(F::FamName, "Late");
    // A single answer for all rounds is queued, and the loss bye must then appear in each of the
    // three.
    GenerateAbsenceForm->setNextAnswer(AbsenceAnswer::AllRounds, ABS_LOSS_BYE);
    form.handleButton(DialogButton::Ok);
    ASSERT_EQ(g.nrplayers(), 4);
    for (const auto& r : g.rounds) {
        const Absence* a = r->getPlayerAbsence(3, {});
        ASSERT_NE(a, nullptr) << r->index;
        EXPECT_EQ(a->reason, ABS_LOSS_BYE);
    }
}

TEST_F(PlayerFormTest, RemovingAPlayerWithGamesGivesHisOpponentsTheChosenAbsence)
{
    // Bob plays Cleo, so removing Bob leaves Cleo without a game in this round.
    generate::addGame(generate::addRound(g), 1, 2, RES_WHITE_WINS);
    theSettings->warnRemPlayer = false;
    edit(1);
    // Two answers are needed: Select leads on to the choice of an absence, and the next line
    // supplies the win bye for it.
    DialogForm->setNextAnswer(Answer::Select);
    GenerateAbsenceForm->setNextAnswer(AbsenceAnswer::Ok, ABS_WIN_BYE);
    form.handleButton(DialogButton::Remove);
    ASSERT_EQ(g.nrplayers(), 2);
    EXPECT_EQ(g.rounds[0]->nrgames(), 0);
    // The players behind the removed one move down, Cleo from 2 to 1, and the absence must be
    // found under her new index.
    const Absence* a = g.rounds[0]->getPlayerAbsence(1, {}); // Cleo, now at index 1
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->reason, ABS_WIN_BYE);
    EXPECT_EQ(form.actIdx, 1);
    // The form stays at index 1 and must point to the player who is there now, as the record it
    // showed has left the group.
    EXPECT_EQ(form.actPlayer, g.players[1].get());
    EXPECT_EQ(refreshed.back(), 1);

    // In FIDE mode a player with games stays.
    comp.fideMode = true;
    // Gives Ann a game with Cleo, so the refusal that follows is about a player who has played.
    generate::addGame(*g.rounds[0], 0, 1, RES_DRAW);
    edit(0);
    form.handleButton(DialogButton::Remove);
    EXPECT_EQ(DialogForm->lastMessage, "Deleting a player with games not allowed in FIDE mode");
    EXPECT_EQ(g.nrplayers(), 2);
}

TEST_F(PlayerFormTest, CategoriesAreToggledAndStoredAsFlags)
{
    while (comp.nrcategories() < 3)
        comp.addCategory();
    const char* names[] = { "U18", "Senior", "Women" };
    for (size_t i = 0; i < 3; ++i)
        comp.categories[i]->name = names[i];
    g.players[0]->catList.setCat(comp.categoryOwner(), 1, true);
    edit(0);
    EXPECT_EQ(form.controls.text(F::CategoryList), "Senior");
    // Category 2 is ticked before 0, yet the text lists them in the competition's order.
    form.categories.toggle(form.controls, 2);
    form.categories.toggle(form.controls, 0);
    EXPECT_EQ(form.controls.text(F::CategoryList), "U18+Senior+Women");
    form.categories.toggle(form.controls, 1);
    EXPECT_EQ(form.controls.text(F::CategoryList), "U18+Women");
    comp.markSaved();
    // Next stores the categories in the same way as OK, and nothing else of the player was
    // changed.
    form.handleButton(DialogButton::Next);
    EXPECT_TRUE(comp.changed()) << "a change of categories alone is a change";
    const CategoryList& cats = g.players[0]->catList;
    EXPECT_TRUE(cats.hasCat(0));
    EXPECT_FALSE(cats.hasCat(1));
    EXPECT_TRUE(cats.hasCat(2));
}

TEST_F(PlayerFormTest, AnObsoleteCountryIsPointedOutAndKept)
{
    // Two countries of a list of our own: one of them gone.
    theCountryList->clear();
    const int current = theCountryList->addItem();
    theCountryList->country(current)->code = "rs";
    theCountryList->country(current)->name = "Serbia";
    const int gone = theCountryList->addItem();
    theCountryList->country(gone)->code = "yu";
    theCountryList->country(gone)->name = "Yugoslavia";
    // The "O" marks the country as obsolete; choosing it brings up the message.
    theCountryList->country(gone)->flags = "O";
    edit(0);
    ASSERT_EQ(form.controls.at(F::CountrySelect).items, (std::vector<std::string> { "", "Serbia", "Yugoslavia" }));
    DialogForm->lastMessage.clear();
    form.controls[F::CountrySelect].index = current + 1;
    form.changed(F::CountrySelect);
    EXPECT_EQ(DialogForm->lastMessage, "");
    form.controls[F::CountrySelect].index = gone + 1;
    form.changed(F::CountrySelect);
    EXPECT_EQ(DialogForm->lastMessage, "Yugoslavia no longer exists");
    // The message is a remark and no refusal: the country chosen is stored all the same.
    form.handleButton(DialogButton::Ok);
    EXPECT_EQ(g.players[0]->countrycode, "yu");
    // The empty entry stores no country.
    edit(0);
    form.controls[F::CountrySelect].index = 0;
    form.handleButton(DialogButton::Ok);
    EXPECT_EQ(g.players[0]->countrycode, "");
}

TEST_F(PlayerFormTest, WalkingUnchangedPlayersLeavesTheCompetitionUnchanged)
{
    comp.markSaved();
    edit(0);
    form.handleButton(DialogButton::Next);
    form.handleButton(DialogButton::Next);
    form.handleButton(DialogButton::Previous);
    // The list is refreshed for the player being left, so two steps forward and one back give 0, 1
    // and 2, though the form ends on player 1.
    EXPECT_EQ(refreshed, (std::vector<int> { 0, 1, 2 }));
    EXPECT_FALSE(comp.changed());
}

// A team competition recording members: Rooks with two members.
struct TeamMembersTest : PlayerFormTest
{
    std::vector<std::pair<int, int>> opened; // (team index, member index) the member dialog was opened on
    int stores = 0; // how many members the member dialog stores on its next opening

    TeamMembersTest()
    {
        comp.useminor = true;
        comp.useIndividuals = true;
        Player& team = *g.players[0];
        for (const char* name : { "Ann", "Bob" }) {
            Individual& m = *team.individual(team.addIndividual());
            m.firstName = name;
            m.famName = "Rook";
            m.playerId = std::string("R-") + name;
            m.initrating = 2000;
        }
        // Returns what the form expects from the member dialog: the index of the member stored, or
        // -1 when none was. An existing member comes back under his own index; for a new one any
        // stores other than 0 adds a member named "New".
        form.members.edit = [this](Player& team, Individual* ind, int idx) {
            opened.emplace_back(team.index, idx);
            if (ind || stores == 0)
                return ind ? idx : -1;
            Individual& m = *team.individual(team.addIndividual());
            m.famName = "New";
            return m.index;
        };
    }
    const ControlState& list() const
    {
        return form.controls.at(F::Individuals);
    }
    void select(int row)
    {
        form.controls[F::Individuals].index = row;
        // Sets the row as a click would and has the tool bar worked out for it.
        form.enableButtons();
    }
};

TEST_F(TeamMembersTest, TheListShowsTheMembersAndTheToolBarFollowsTheSelection)
{
    edit(0);
    EXPECT_TRUE(form.controls.at(F::IndividualsTab).visible);
    EXPECT_EQ(list().columns, (std::vector<std::string> { "Number", "Name", "ID", "Rating" }));
    ASSERT_EQ(list().rows.size(), 2u);
    EXPECT_EQ(list().rows[1], (std::vector<std::string> { "2", "Bob Rook", "R-Bob", "2000" }));
    struct Case
    {
        int row;
        bool modify, up, down;
    };
    // With no row selected just adding is possible. Of two members the first cannot go up and the
    // second cannot go down.
    for (const Case& k :
        { Case { -1, false, false, false }, Case { 0, true, false, true }, Case { 1, true, true, false } }) {
        SCOPED_TRACE(k.row);
        select(k.row);
        EXPECT_TRUE(form.controls.enabled(F::AddIndBtn));
        EXPECT_EQ(form.controls.enabled(F::ModifyIndBtn), k.modify);
        EXPECT_EQ(form.controls.enabled(F::RemoveIndBtn), k.modify);
        EXPECT_EQ(form.controls.enabled(F::MvUpIndBtn), k.up);
        EXPECT_EQ(form.controls.enabled(F::MvDnIndBtn), k.down);
    }
    comp.useminor = false;
    edit(0);
    // The team still has its two members; the tab goes because the competition no longer records
    // them.
    EXPECT_FALSE(form.controls.at(F::IndividualsTab).visible);
}

TEST_F(TeamMembersTest, MovesFollowTheSelectionAndModifyOpensTheSelectedMember)
{
    edit(0);
    select(0);
    comp.markSaved();
    form.clicked(F::MvDnIndBtn);
    EXPECT_EQ(g.players[0]->individual(0)->firstName, "Bob");
    // The selection follows Ann to row 1, so the next click on the up button moves her back and
    // not Bob.
    EXPECT_EQ(list().index, 1);
    EXPECT_TRUE(comp.changed());
    form.clicked(F::MvUpIndBtn);
    EXPECT_EQ(g.players[0]->individual(0)->firstName, "Ann");
    EXPECT_EQ(list().index, 0);
    form.listDoubleClicked(F::Individuals);
    // The double click opens the member dialog just as modifying does, here on member 0 of team 0.
    EXPECT_EQ(opened, (std::vector<std::pair<int, int>> { { 0, 0 } }));
}

TEST_F(TeamMembersTest, AddingAMemberToANewTeamStoresTheTeamFirst)
{
    stores = 1;
    editNew();
    type(F::FamName, "Knights");
    comp.markSaved();
    // A member can be added just to a team that is in the group, so the form stores the typed team
    // before it opens the member dialog.
    form.clicked(F::AddIndBtn);
    ASSERT_EQ(g.nrplayers(), 4);
    EXPECT_EQ(g.players[3]->famName, "Knights");
    // From here on the form must work on the record the group holds, not on the one it was opened
    // with.
    EXPECT_EQ(form.actPlayer, g.players[3].get());
    EXPECT_EQ(refreshed.back(), 3);
    // The team already had its index 3 when the member dialog opened; member index 0 is the place
    // of the first new member.
    EXPECT_EQ(opened, (std::vector<std::pair<int, int>> { { 3, 0 } }));
    ASSERT_EQ(list().rows.size(), 1u);
    EXPECT_EQ(list().index, 0);
    EXPECT_TRUE(comp.changed());
    EXPECT_EQ(form.addSpace, 0);
}

// Cancel keeps nothing of a new team, though it was stored for its first
// member; and the name the store gave the nameless team is not taken for
// part of the name typed afterwards.
TEST_F(TeamMembersTest, ANewTeamStoredForItsMembersIsNamedAsTypedAndGoesOnCancel)
{
    stores = 1;
    comp.markSaved();
    editNew();
    form.clicked(F::AddIndBtn);
    ASSERT_EQ(g.nrplayers(), 4);
    // The team is stored under a default name since nothing was typed. Were that name shown,
    // "Knights" typed as family name would be joined to it.
    EXPECT_EQ(form.controls.text(F::FirstName), "") << "the default name is none the user typed";
    EXPECT_EQ(form.controls.text(F::FamName), "");
    form.handleButton(DialogButton::Cancel);
    EXPECT_EQ(g.nrplayers(), 3) << "the new team went again";
    EXPECT_EQ(form.retIdx, -1);
    // Taking the team back also takes back the mark of change that storing it had set.
    EXPECT_FALSE(comp.changed());

    editNew();
    form.clicked(F::AddIndBtn);
    type(F::FamName, "Knights");
    form.handleButton(DialogButton::Ok);
    ASSERT_EQ(g.nrplayers(), 4);
    EXPECT_EQ(g.players[3]->displayName(), "Knights");
    // The member added before the name was typed stays with the team when OK stores it again.
    EXPECT_EQ(g.players[3]->nrIndividuals(), 1);

    // Once stored by the dialog, the team stays on Cancel.
    edit(3);
    // This team was in the group before the dialog opened, so Cancel has nothing to take back.
    form.clicked(F::AddIndBtn);
    form.handleButton(DialogButton::Cancel);
    EXPECT_EQ(g.nrplayers(), 4);
}

// In a tournament of team members rated members rate their team by their
// average, after each change of the members and at each store; the rating
// shown follows, so that OK keeps it.
TEST_F(TeamMembersTest, RatedMembersRateTheTeam)
{
    Player& team = *g.players[0];
    team.initrating = 0;
    // Ann has 2000 and Bob now 2100, so the store gives the team their average, 2050, in place of
    // 0.
    team.individual(1)->initrating = 2100;
    edit(0);
    form.handleButton(DialogButton::Ok);
    EXPECT_EQ(team.initrating, 2050);
    edit(0);
    EXPECT_EQ(form.controls.text(F::Rating), "2050");
    select(1);
    form.clicked(F::RemoveIndBtn);
    // Removing Bob leaves Ann's 2000 as the average, and the team has it at once, before any OK.
    EXPECT_EQ(team.initrating, 2000);
    EXPECT_EQ(form.controls.text(F::Rating), "2000");
    form.handleButton(DialogButton::Ok);
    EXPECT_EQ(team.initrating, 2000);
}

TEST_F(TeamMembersTest, RemovingAMemberWithBoardGamesAsksFirst)
{
    Game& game = generate::addGame(generate::addRound(g), 0, 1, RES_WHITE_WINS);
    Board& b = *game.boards[size_t(game.addBoard())];
    // A board holds the index of the member within the team: Bob is member 1 of the white team,
    // player 0. The -1 leaves black without a member.
    b.whitenr = 1; // Bob plays
    b.blacknr = -1;
    edit(0);
    select(1);
    // After No the member and the selection stay, so the same button can be pressed again for Yes.
    DialogForm->setNextAnswer(Answer::No);
    form.clicked(F::RemoveIndBtn);
    EXPECT_EQ(DialogForm->lastMessage, "Bob Rook has played games. Are you sure?");
    EXPECT_EQ(g.players[0]->nrIndividuals(), 2);
    DialogForm->setNextAnswer(Answer::Yes);
    form.clicked(F::RemoveIndBtn);
    EXPECT_EQ(g.players[0]->nrIndividuals(), 1);
    EXPECT_EQ(list().index, 0) << "the last one is selected";
    // Ann has no games: she goes without a question.
    DialogForm->lastMessage.clear();
    form.clicked(F::RemoveIndBtn);
    EXPECT_EQ(DialogForm->lastMessage, "");
    EXPECT_EQ(g.players[0]->nrIndividuals(), 0);
    // With the last member gone there is no row left to select.
    EXPECT_EQ(list().index, -1);
}

} // namespace playerform_test
