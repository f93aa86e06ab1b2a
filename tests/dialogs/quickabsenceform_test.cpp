/*
 * Drives the quick absence window without a screen: tests set rows in its controls, send keys,
 * menu choices and buttons, and read back statuses, texts and the round. The form edits its own
 * list of statuses, one per player number, loaded when it is shown; the round's absence records
 * are written when Ok is accepted. List rows are in name order while statuses follow player
 * numbers, so the helpers look rows up by name. A test that changes the mode, the plan or the
 * round's records must show the form again before using it.
 */
#include "competition/compgroup.h"
#include "dialogs/quickabsenceform.h"
#include "foundation/dialogform.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace quickabsenceform_test {

using Statuses = std::vector<int>;

// Five players (name order: Adler 3, Berg 0, Cohn 4, Dahl 1, Ernst 2) in
// the first of nine planned rounds: Berg and Dahl play a fixed game, Ernst
// is absent with a message.
struct QuickAbsenceTest : CompetitionTest
{
    Competition comp;
    CompGroup& g = *comp.groups.front();
    // Not owned here: it points at the round that the constructor adds to the group.
    Plround* r = nullptr;
    QuickAbsenceForm form;

    // The order matters: players and round contents exist before init and onShow load them, and
    // the saved mark and the cleared message come last, so what a test sees afterwards is its own
    // doing.
    QuickAbsenceTest()
    {
        // Added out of name order, so row and player number differ: row 0 is Adler, player 3. Code
        // that mixes the two up fails the tests.
        for (const char* name : { "Berg", "Dahl", "Ernst", "Adler", "Cohn" }) {
            Player& p = generate::addPlayer(g);
            p.firstName = "Jan";
            p.famName = name;
        }
        g.tgtrounds = 9;
        r = &generate::addRound(g);
        generate::addGame(*r, 0, 1, RES_NONE).gametype = 0;
        generate::addAbsence(*r, 2, ABS_WITH_MSG);
        form.init(g, *r);
        form.onShow();
        comp.markSaved();
        DialogForm->lastMessage.clear();
    }
    ~QuickAbsenceTest() override
    {
        EXPECT_EQ(DialogForm->pendingAnswers(), 0u);
    }
    // Sets the index directly, without any change event. When no row carries the name, the earlier
    // selection stays.
    void selectPlayer(int p)
    {
        const auto& rows = form.controls.at(QuickAbsenceForm::AbsenceList).rows;
        for (size_t row = 0; row < rows.size(); ++row)
            if (rows[row][0] == g.players[size_t(p)]->sortName())
                form.controls[QuickAbsenceForm::AbsenceList].index = int(row);
    }
    // Selects the player's row, then sends the key as the list would. Space travels as a key kind
    // of its own, and the result tells whether the form used the key.
    bool type(int p, char ch)
    {
        selectPlayer(p);
        DialogKey key;
        key.kind = ch == ' ' ? DialogKey::Space : DialogKey::Character;
        key.ch = char32_t(ch);
        return form.listKey(QuickAbsenceForm::AbsenceList, key);
    }
    // A missing player gives "?", which keeps it apart from the empty text of a player without a
    // status.
    std::string statusText(int p) const
    {
        const auto& rows = form.controls.at(QuickAbsenceForm::AbsenceList).rows;
        for (const auto& row : rows)
            if (row[0] == g.players[size_t(p)]->sortName())
                return row[1];
        return "?";
    }
    // Searches the menu as it is now, so an index should not be kept across a change of mode. The
    // reason counts for Status items only, where -1 finds the item that clears a status; a result
    // of -1 means the item is not offered.
    int menuIndex(QuickAbsenceForm::MenuItem::Kind kind, int reason = -1) const
    {
        const auto& m = form.menu();
        for (size_t i = 0; i < m.size(); ++i)
            if (m[i].kind == kind && (kind != QuickAbsenceForm::MenuItem::Status || m[i].reason == reason))
                return int(i);
        return -1;
    }
    // Reads the round's records rather than the form's statuses, in stored order, and so shows
    // what has really been written.
    std::vector<std::pair<int, int>> absences() const
    {
        std::vector<std::pair<int, int>> v;
        for (const auto& a : r->absences)
            v.emplace_back(a->playernr, a->reason);
        return v;
    }
};

TEST_F(QuickAbsenceTest, TheListShowsNameOrderStatusesFixedGamesAndTheCount)
{
    const auto& rows = form.controls.at(QuickAbsenceForm::AbsenceList).rows;
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0][0], g.players[3]->sortName());
    EXPECT_EQ(rows[4][0], g.players[2]->sortName());
    // By player number, not by row: Ernst is player 2 but stands last in the list.
    EXPECT_EQ(form.statuses(), (Statuses { -1, -1, ABS_WITH_MSG, -1, -1 }));
    EXPECT_EQ(statusText(0), "Fixed");
    EXPECT_EQ(statusText(2), absenceText(ABS_WITH_MSG));
    EXPECT_EQ(statusText(3), "");
    // Five players less the two in the fixed game and the absent Ernst leave 2.
    EXPECT_EQ(form.controls.text(QuickAbsenceForm::StatusLbl), "Available count: 2");
    EXPECT_TRUE(type(0, 'm'));
    EXPECT_EQ(statusText(0), absenceText(ABS_WITH_MSG) + "+Fixed");
    // A typed status marks the competition changed at once, before Ok writes any record.
    EXPECT_TRUE(comp.changed());
}

// Letters work in either case, and several keys can share a status. Digits count on from the
// first: '3' gives ABS_OTHER1 + 2.
TEST_F(QuickAbsenceTest, EachKeySetsItsStatus)
{
    const struct
    {
        char key;
        int status;
    } cases[] = {
        { 'a', -1 },
        { '*', -1 },
        { 'M', ABS_WITH_MSG },
        { 'n', ABS_NO_MSG },
        { 'c', ABS_FOR_CLUB },
        { 'D', ABS_CLUB_OTHER_DAY },
        { 'l', ABS_NO_MEMBER },
        { 'y', ABS_PAIRING_BYE },
        { 'b', ABS_MANUAL_BYE },
        { '-', ABS_LOSS_BYE },
        { 'z', ABS_LOSS_BYE },
        { '=', ABS_DRAW_BYE },
        { 'h', ABS_DRAW_BYE },
        { '+', ABS_WIN_BYE },
        { 'F', ABS_WIN_BYE },
        { '1', ABS_OTHER1 },
        { 'o', ABS_OTHER1 },
        { '3', ABS_OTHER1 + 2 },
        { '5', ABS_OTHER5 },
        { 'e', ABS_EXTERN },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Starts each case from a known status, so that 'a' and '*' really have something to
        // clear.
        type(3, 'm');
        EXPECT_TRUE(type(3, c.key));
        EXPECT_EQ(form.statuses()[3], c.status);
    }
    // Space takes the player's default status, translated from its PDS_ value to the matching
    // absence reason.
    g.players[3]->defaultstatus = PDS_DRAW_BYE;
    EXPECT_TRUE(type(3, ' '));
    EXPECT_EQ(form.statuses()[3], ABS_DRAW_BYE);
    EXPECT_FALSE(type(3, 'q')) << "other keys go to the list";
    form.controls[QuickAbsenceForm::AbsenceList].index = -1;
    DialogKey key { DialogKey::Character, U'm' };
    EXPECT_FALSE(form.listKey(QuickAbsenceForm::AbsenceList, key)) << "no row selected";
}

TEST_F(QuickAbsenceTest, InFideModeTheLastRoundOffersNoWinBye)
{
    comp.fideMode = true;
    // With one round planned, the fixture's first round is also the last.
    g.tgtrounds = 1;
    form.onShow();
    EXPECT_EQ(form.offered(), (Statuses { ABS_MANUAL_BYE, ABS_LOSS_BYE }));
    // The key still counts as used although the bye is refused, so it does not go on to the list.
    EXPECT_TRUE(type(3, 'f'));
    EXPECT_EQ(form.statuses()[3], -1);
    EXPECT_EQ(menuIndex(QuickAbsenceForm::MenuItem::Status, ABS_WIN_BYE), -1);
}

// Every item of the menu but its separator names what it does: a reason
// without a name (28, "no result") is not offered.
TEST_F(QuickAbsenceTest, EveryMenuItemHasACaption)
{
    for (bool fide : { false, true }) {
        comp.fideMode = fide;
        form.onShow();
        for (const auto& item : form.menu()) {
            if (item.kind != QuickAbsenceForm::MenuItem::Separator) {
                EXPECT_FALSE(item.caption.empty()) << "reason " << item.reason << (fide ? " in FIDE mode" : "");
            }
        }
        if (!fide) {
            EXPECT_NE(menuIndex(QuickAbsenceForm::MenuItem::Status, ABS_NOT_APPLICABLE), -1) << "N/A stays";
        }
    }
}

TEST_F(QuickAbsenceTest, TheMenuRestoresCopiesDefaultsAndFollowsTheGames)
{
    // Cohn is the one player given a default here. Defaults replaces the whole list, so Ernst's
    // absence goes too.
    g.players[4]->defaultstatus = PDS_NO_MEMBER;
    form.handleMenu(menuIndex(QuickAbsenceForm::MenuItem::Defaults));
    EXPECT_EQ(form.statuses(), (Statuses { -1, -1, -1, -1, ABS_NO_MEMBER }));
    form.handleMenu(menuIndex(QuickAbsenceForm::MenuItem::FromGames));
    // Berg and Dahl have a game and stay present; Ernst and Adler have neither game nor status and
    // become absent with a message; Cohn's status is kept.
    EXPECT_EQ(form.statuses(), (Statuses { -1, -1, ABS_WITH_MSG, ABS_WITH_MSG, ABS_NO_MEMBER }));
    form.handleMenu(menuIndex(QuickAbsenceForm::MenuItem::Restore));
    EXPECT_EQ(form.statuses(), (Statuses { -1, -1, ABS_WITH_MSG, -1, -1 }));
    // A status item acts on the selected row only.
    form.handleMenu(menuIndex(QuickAbsenceForm::MenuItem::Status, ABS_FOR_CLUB));
    // Adler is row 0, so this also shows that the first row is not selected by itself.
    EXPECT_EQ(form.statuses()[3], -1);
    selectPlayer(3);
    form.handleMenu(menuIndex(QuickAbsenceForm::MenuItem::Status, ABS_FOR_CLUB));
    EXPECT_EQ(form.statuses()[3], ABS_FOR_CLUB);
    selectPlayer(2);
    form.handleMenu(menuIndex(QuickAbsenceForm::MenuItem::Status, -1));
    EXPECT_EQ(form.statuses()[2], -1);
}

TEST_F(QuickAbsenceTest, OkWritesOnlyTheChangedStatusesCancelNothing)
{
    // A marker: were the record deleted and made anew on Ok, this value would be lost.
    r->absences.front()->minorfor = 2.5;
    generate::addAbsence(*r, 4, ABS_NO_MSG);
    form.onShow();
    type(3, 'c');
    type(4, 'l');
    form.handleButton(DialogButton::Cancel);
    EXPECT_EQ(form.modalResult, ModalResult::Cancel);
    EXPECT_EQ(absences(), (std::vector<std::pair<int, int>> { { 2, ABS_WITH_MSG }, { 4, ABS_NO_MSG } }));

    // Loads the statuses from the round again, as the cancelled ones must not come back.
    form.onShow();
    type(3, 'c');
    type(4, 'l');
    form.handleButton(DialogButton::Ok);
    EXPECT_EQ(form.modalResult, ModalResult::Ok);
    // Adler gets a new record between the two others, and Cohn's changes its reason.
    EXPECT_EQ(absences(),
        (std::vector<std::pair<int, int>> { { 2, ABS_WITH_MSG }, { 3, ABS_FOR_CLUB }, { 4, ABS_NO_MEMBER } }));
    EXPECT_EQ(r->absences.front()->minorfor, 2.5) << "an unchanged absence stays as it was";
}

TEST_F(QuickAbsenceTest, FideModeRefusesAbsentFixedPlayersAndASecondPairingBye)
{
    comp.fideMode = true;
    form.onShow();
    type(2, 'z'); // "Abs with msg" is no FIDE reason
    type(0, 'b');
    form.handleButton(DialogButton::Ok);
    EXPECT_EQ(form.modalResult, ModalResult::None);
    EXPECT_EQ(DialogForm->lastMessage,
        g.players[0]->displayName() + ":\\nFixed player can't be absent."); // the catalogue's text

    // With Berg present again the first check passes, and the two byes of Adler and Cohn reach the
    // second one.
    type(0, 'a');
    type(3, 'b');
    type(4, 'b');
    form.handleButton(DialogButton::Ok);
    EXPECT_EQ(form.modalResult, ModalResult::None);
    EXPECT_EQ(DialogForm->lastMessage, "Too many pairing byes");
    // Neither refused Ok wrote anything, not even Ernst's valid loss bye.
    EXPECT_EQ(absences(), (std::vector<std::pair<int, int>> { { 2, ABS_WITH_MSG } }));

    type(4, 'z');
    form.handleButton(DialogButton::Ok);
    EXPECT_EQ(form.modalResult, ModalResult::Ok);
    EXPECT_EQ(absences(),
        (std::vector<std::pair<int, int>> { { 2, ABS_LOSS_BYE }, { 3, ABS_MANUAL_BYE }, { 4, ABS_LOSS_BYE } }));
}

} // namespace quickabsenceform_test
