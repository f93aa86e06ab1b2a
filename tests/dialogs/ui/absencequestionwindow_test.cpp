/*
 * Answers the absence question in its real window while the group model is waiting for the reply.
 * The fixture puts its own question object in the global GenerateAbsenceForm, so that adding or
 * removing a player through the group opens the window. Those calls return only after the window
 * has closed, so a test first queues its clicks and checks with whileShown() and then makes the
 * call. Confirmations go through DialogForm instead, with their answers set in advance.
 */
#include "competition/competition.h"
#include "competition/compgroup.h"
#include "dialogs/ui/absencequestionwindow.h"
#include "foundation/dialogform.h"
#include "records/absence.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"
#include "tests/qtapplication.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace absencequestionwindow_test {

using Absences = std::vector<std::pair<int, int>>;

// Four players and three rounds of two games each; the group model asks its
// absence questions through the window.
struct AbsenceQuestionWindowTest : CompetitionTest
{
    // Declared before the window because Qt needs the application object to exist before any
    // widget is built.
    QApplication& qt = testApplication();
    Competition comp;
    CompGroup& g = *comp.groups.front();
    AbsenceQuestionWindow w;
    // Both lambdas look at the fixture when they are called, so a test can still switch
    // comp.fideMode after the question has been built.
    WindowedAbsenceQuestion question { [this]() -> AbsenceQuestionWindow& { return w; },
        [this] { return comp.fideMode; } };
    // Keeps the previous question object, since the constructor body replaces the global pointer.
    TGenerateAbsenceForm* console = GenerateAbsenceForm;

    AbsenceQuestionWindowTest()
    {
        for (int i = 0; i < 4; ++i)
            generate::addPlayer(g).famName = std::string(1, char('A' + i));
        g.tgtrounds = 7;
        for (int rd = 0; rd < 3; ++rd) {
            Plround& r = generate::addRound(g);
            generate::addGame(r, 0, 1 + rd, RES_WHITE_WINS);
            // Gives the pairs 2-3, 1-3 and 1-2 in rounds 0, 1 and 2, beside player 0 against 1, 2
            // and 3. All games have a result, so all three rounds count as complete.
            generate::addGame(r, rd == 0 ? 2 : 1, rd == 2 ? 2 : 3, RES_DRAW);
        }
        GenerateAbsenceForm = &question;
    }
    ~AbsenceQuestionWindowTest() override
    {
        // The global must not keep pointing at a member of a fixture that is going away.
        GenerateAbsenceForm = console;
        // An answer left over means that a confirmation the test expected was not asked.
        EXPECT_EQ(DialogForm->pendingAnswers(), 0u);
    }
    QPushButton* button(const std::string& name) const
    {
        return qobject_cast<QPushButton*>(w.control(name));
    }
    QComboBox* reasons() const
    {
        return qobject_cast<QComboBox*>(w.control(AbsenceQuestionForm::AbsenceSelect));
    }
    void chooseReason(int reason) const
    {
        // A reason that is not offered gives index -1, which leaves the list without a choice.
        reasons()->setCurrentIndex(reasons()->findText(QString::fromStdString(absenceText(reason))));
    }
    // Call this before the call that opens the window: the zero timer fires only once an event
    // loop runs, which is the window's own. The steps may refer to the test's locals, as these
    // outlive the question.
    void whileShown(std::function<void()> steps)
    {
        QTimer::singleShot(0, &w, [this, steps = std::move(steps)] {
            EXPECT_TRUE(w.isVisible());
            steps();
            if (w.isVisible()) {
                ADD_FAILURE() << "the question is still open";
                // Without this the window's loop would go on and the test would hang instead of
                // failing.
                w.done(QDialog::Rejected);
            }
        });
    }
    // A negative player number returns the absences of all players in the round.
    Absences absences(int rd, int player) const
    {
        Absences v;
        for (const auto& a : g.rounds[size_t(rd)]->absences)
            if (player < 0 || a->playernr == player)
                v.emplace_back(a->playernr, a->reason);
        return v;
    }
};

TEST_F(AbsenceQuestionWindowTest, ALateEntryGetsTheChosenAbsenceInTheChosenRounds)
{
    const struct
    {
        const char* button;
        int reason;
        int mode;
        int rounds; // the rounds that get the absence
    } cases[] = {
        { "AllRoundsBtn", ABS_OTHER1, 2, 3 },
        { "CompleteRoundsBtn", ABS_FOR_CLUB, 1, 3 },
        { "NoBtn", ABS_NO_MSG, 0, 0 },
    };
    // Each pass adds another player, so the absences are read for p alone. With every round
    // complete, "AllRoundsBtn" and "CompleteRoundsBtn" fill the same three rounds and differ only
    // in the mode returned, 2 or 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        const int p = g.addplayer(false);
        whileShown([&] {
            EXPECT_EQ(w.windowTitle(), "Question");
            EXPECT_EQ(button("CompleteRoundsBtn")->text(), "Complete rnds");
            EXPECT_TRUE(button("AllRoundsBtn")->isVisible());
            EXPECT_EQ(reasons()->currentText().toStdString(), absenceText(ABS_NO_MEMBER)) << "suggested";
            chooseReason(c.reason);
            QTest::mouseClick(button(c.button), Qt::LeftButton);
        });
        int reason = ABS_NO_MEMBER;
        EXPECT_EQ(g.checkAddNewPlayerAbsences(p, reason), c.mode);
        for (int rd = 0; rd < 3; ++rd)
            EXPECT_EQ(absences(rd, p), rd < c.rounds ? (Absences { { p, c.reason } }) : Absences {}) << rd;
    }
}

TEST_F(AbsenceQuestionWindowTest, EnterOnAButtonAnswersAsThatButton)
{
    const int p = g.addplayer(false);
    whileShown([&] {
        button("NoBtn")->setFocus();
        QTest::keyClick(button("NoBtn"), Qt::Key_Return);
    });
    int reason = ABS_NO_MEMBER;
    EXPECT_EQ(g.checkAddNewPlayerAbsences(p, reason), 0);
    EXPECT_EQ(absences(0, p), Absences {});
}

TEST_F(AbsenceQuestionWindowTest, InFideModeOnlyTheByesAreOfferedAndAWinByeIsAskedAgain)
{
    comp.fideMode = true;
    const int p = g.addplayer(false);
    whileShown([&] {
        // A failing ASSERT leaves just this lambda; whileShown() then closes the window.
        ASSERT_EQ(reasons()->count(), 3);
        EXPECT_EQ(reasons()->itemText(0).toStdString(), absenceText(ABS_LOSS_BYE));
        EXPECT_EQ(reasons()->currentText().toStdString(), absenceText(ABS_LOSS_BYE));
        chooseReason(ABS_WIN_BYE);
        // The answer has to be set before the click, because the confirmation is asked while the
        // click is being handled.
        DialogForm->setNextAnswer(Answer::No); // not sure: the question stays
        QTest::mouseClick(button("AllRoundsBtn"), Qt::LeftButton);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(DialogForm->lastMessage,
            "Reason " + absenceText(ABS_WIN_BYE) + " not recommended in FIDE mode\nAre you sure?");
        DialogForm->setNextAnswer(Answer::Yes);
        QTest::mouseClick(button("AllRoundsBtn"), Qt::LeftButton);
    });
    int reason = ABS_LOSS_BYE;
    EXPECT_EQ(g.checkAddNewPlayerAbsences(p, reason), 2);
    // The argument goes in as the suggested reason and comes back as the chosen one.
    EXPECT_EQ(reason, ABS_WIN_BYE);
    EXPECT_EQ(absences(0, p), (Absences { { p, ABS_WIN_BYE } }));
}

TEST_F(AbsenceQuestionWindowTest, ARemovedPlayersOpponentsGetTheChosenAbsence)
{
    whileShown([&] {
        EXPECT_FALSE(button("AllRoundsBtn")->isVisible());
        EXPECT_FALSE(button("NoBtn")->isVisible());
        EXPECT_EQ(button("CompleteRoundsBtn")->text().toStdString(), DialogForm->txtOK);
        chooseReason(ABS_OTHER1);
        QTest::keyClick(reasons(), Qt::Key_Return);
    });
    // This answer makes askRemPlayer() go on to the window; the chosen reason comes back in rmstat
    // and is handed to remPlayer() with the returned mode.
    DialogForm->setNextAnswer(Answer::Select); // the played games become absences of a reason chosen
    int rmstat = -1;
    const int how = g.askRemPlayer(0, rmstat);
    EXPECT_EQ(rmstat, ABS_OTHER1);
    g.remPlayer(0, how, rmstat);
    // Player 0 played 1, 2 and 3 (now 0, 1 and 2) in rounds 0, 1 and 2.
    EXPECT_EQ(absences(0, -1), (Absences { { 0, ABS_OTHER1 } }));
    EXPECT_EQ(absences(1, -1), (Absences { { 1, ABS_OTHER1 } }));
    EXPECT_EQ(absences(2, -1), (Absences { { 2, ABS_OTHER1 } }));

    // Closing the question cancels the removal.
    whileShown([&] { QTest::keyClick(reasons(), Qt::Key_Escape); });
    // The first answer has been used up, so the second question needs its own.
    DialogForm->setNextAnswer(Answer::Select);
    EXPECT_EQ(g.askRemPlayer(0, rmstat), 3); // cancelled
}

} // namespace absencequestionwindow_test
