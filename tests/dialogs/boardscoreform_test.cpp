/*
 * Checks how BoardScoreForm moves scores between a competition and its controls: init copies the
 * values into texts and a check box, Ok parses them back into the competition, and Cancel leaves
 * it as it was. The form works on the competition passed to init, so the tests compare that same
 * object afterwards. After a field is changed in code init has to be called again, since the
 * controls are filled there.
 */
#include "dialogs/boardscoreform.h"
#include "tests/competition/competitionfixture.h"

#include <gtest/gtest.h>

namespace boardscoreform_test {

struct BoardScoreFormTest : CompetitionTest
{
    Competition comp;
    BoardScoreForm form;
};

TEST_F(BoardScoreFormTest, ShowsAndStoresTheCompetitionsBoardScores)
{
    comp.BoardWinScore = 3;
    comp.BoardDrawScore = 1.25;
    comp.ForfBoardLossScore = -1;
    comp.forfBoardScores = true;
    form.init(comp);
    EXPECT_EQ(form.controls.text(BoardScoreForm::WinScore), "3");
    EXPECT_EQ(form.controls.text(BoardScoreForm::DrawScore), "1.25");
    EXPECT_EQ(form.controls.text(BoardScoreForm::ForfBoardLossScore), "-1");
    EXPECT_TRUE(form.controls.checked(BoardScoreForm::ForfBoardScores));

    // This is the one text edited. WinScore must still come back as 3, which shows that an
    // untouched text is read back without loss.
    form.controls.setText(BoardScoreForm::AdjournedScore, "0.75");
    form.controls[BoardScoreForm::ForfBoardScores].checked = false;
    form.handleButton(DialogButton::Ok);
    EXPECT_EQ(form.modalResult, ModalResult::Ok);
    EXPECT_EQ(comp.BoardAdjournedScore, 0.75);
    EXPECT_EQ(comp.BoardWinScore, 3);
    EXPECT_FALSE(comp.forfBoardScores);
    EXPECT_TRUE(comp.changed());
}

TEST_F(BoardScoreFormTest, TextThatIsNoNumberStoresTheDefault)
{
    // Each row ties an edit to the field it fills, by a pointer to member of ScoringOptions
    // applied to the competition.
    const struct
    {
        ControlName name;
        double ScoringOptions::*field;
        double dflt;
    } cases[] = {
        { BoardScoreForm::WinScore, &ScoringOptions::BoardWinScore, 1 },
        { BoardScoreForm::DrawScore, &ScoringOptions::BoardDrawScore, 0.5 },
        { BoardScoreForm::LossScore, &ScoringOptions::BoardLossScore, 0 },
        { BoardScoreForm::AdjournedScore, &ScoringOptions::BoardAdjournedScore, 0.5 },
        { BoardScoreForm::PresenceScore, &ScoringOptions::BoardPresenceScore, 0 },
        { BoardScoreForm::ForfBoardWinScore, &ScoringOptions::ForfBoardWinScore, 1 },
        { BoardScoreForm::ForfBoardDrawScore, &ScoringOptions::ForfBoardDrawScore, 0.5 },
        { BoardScoreForm::ForfBoardLossScore, &ScoringOptions::ForfBoardLossScore, 0 },
    };
    for (const auto& c : cases) {
        // 7 is the default of no field, so finding the default afterwards proves that Ok replaced
        // the old value and did not keep it when "abc" could not be parsed.
        comp.*c.field = 7;
        form.init(comp);
        form.controls.setText(c.name, "abc");
        form.handleButton(DialogButton::Ok);
        EXPECT_EQ(comp.*c.field, c.dflt) << c.name;
    }
}

TEST_F(BoardScoreFormTest, ForfeitScoresShownOnlyWhenAdjusted)
{
    const ControlName forfeitEdits[]
        = { BoardScoreForm::ForfBoardWinScore, BoardScoreForm::ForfBoardDrawScore, BoardScoreForm::ForfBoardLossScore };
    for (bool fide : { false, true }) {
        comp.fideMode = fide;
        comp.forfBoardScores = false;
        form.init(comp);
        for (ControlName name : forfeitEdits)
            EXPECT_FALSE(form.controls.at(name).visible) << name;
        EXPECT_TRUE(form.controls.at(BoardScoreForm::DrawScore).visible);
        // Ticking the box changes its state alone; changed() makes the form show the three edits.
        form.controls[BoardScoreForm::ForfBoardScores].checked = true;
        form.changed(BoardScoreForm::ForfBoardScores);
        for (ControlName name : forfeitEdits)
            EXPECT_TRUE(form.controls.at(name).visible) << name;
        // In FIDE mode the forfeit draw score is shown but cannot be edited, while the forfeit win
        // score stays editable.
        EXPECT_EQ(form.controls.enabled(BoardScoreForm::ForfBoardDrawScore), !fide);
        EXPECT_TRUE(form.controls.enabled(BoardScoreForm::ForfBoardWinScore));
    }
}

TEST_F(BoardScoreFormTest, CancelWritesNothing)
{
    form.init(comp);
    form.controls.setText(BoardScoreForm::WinScore, "2");
    form.controls[BoardScoreForm::ForfBoardScores].checked = true;
    form.handleButton(DialogButton::Cancel);
    EXPECT_EQ(form.modalResult, ModalResult::Cancel);
    EXPECT_EQ(comp.BoardWinScore, 1);
    EXPECT_FALSE(comp.forfBoardScores);
    EXPECT_FALSE(comp.changed());
}

} // namespace boardscoreform_test
