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
    form.readSettings(comp);
    EXPECT_EQ(form.controls.text("WinScore"), "3");
    EXPECT_EQ(form.controls.text("DrawScore"), "1.25");
    EXPECT_EQ(form.controls.text("ForfBoardLossScore"), "-1");
    EXPECT_TRUE(form.controls.checked("ForfBoardScores"));

    form.controls.setText("AdjournedScore", "0.75");
    form.controls["ForfBoardScores"].checked = false;
    form.handleButton(DialogButton::Ok);
    EXPECT_EQ(form.modalResult, ModalResult::Ok);
    EXPECT_EQ(comp.BoardAdjournedScore, 0.75);
    EXPECT_EQ(comp.BoardWinScore, 3);
    EXPECT_FALSE(comp.forfBoardScores);
    EXPECT_TRUE(comp.changed);
}

TEST_F(BoardScoreFormTest, TextThatIsNoNumberStoresTheDefault)
{
    const struct
    {
        const char* name;
        double ScoringOptions::*field;
        double dflt;
    } cases[] = {
        { "WinScore", &ScoringOptions::BoardWinScore, 1 },
        { "DrawScore", &ScoringOptions::BoardDrawScore, 0.5 },
        { "LossScore", &ScoringOptions::BoardLossScore, 0 },
        { "AdjournedScore", &ScoringOptions::BoardAdjournedScore, 0.5 },
        { "PresenceScore", &ScoringOptions::BoardPresenceScore, 0 },
        { "ForfBoardWinScore", &ScoringOptions::ForfBoardWinScore, 1 },
        { "ForfBoardDrawScore", &ScoringOptions::ForfBoardDrawScore, 0.5 },
        { "ForfBoardLossScore", &ScoringOptions::ForfBoardLossScore, 0 },
    };
    for (const auto& c : cases) {
        comp.*c.field = 7;
        form.readSettings(comp);
        form.controls.setText(c.name, "abc");
        form.handleButton(DialogButton::Ok);
        EXPECT_EQ(comp.*c.field, c.dflt) << c.name;
    }
}

TEST_F(BoardScoreFormTest, ForfeitScoresShownOnlyWhenAdjusted)
{
    const char* forfeitEdits[] = { "ForfBoardWinScore", "ForfBoardDrawScore", "ForfBoardLossScore" };
    for (bool fide : { false, true }) {
        comp.fideMode = fide;
        comp.forfBoardScores = false;
        form.readSettings(comp);
        for (const char* name : forfeitEdits)
            EXPECT_FALSE(form.controls.at(name).visible) << name;
        EXPECT_TRUE(form.controls.at("DrawScore").visible);
        form.controls["ForfBoardScores"].checked = true;
        form.changed("ForfBoardScores");
        for (const char* name : forfeitEdits)
            EXPECT_TRUE(form.controls.at(name).visible) << name;
        EXPECT_EQ(form.controls.enabled("ForfBoardDrawScore"), !fide);
        EXPECT_TRUE(form.controls.enabled("ForfBoardWinScore"));
    }
}

TEST_F(BoardScoreFormTest, CancelWritesNothing)
{
    form.readSettings(comp);
    form.controls.setText("WinScore", "2");
    form.controls["ForfBoardScores"].checked = true;
    form.handleButton(DialogButton::Cancel);
    EXPECT_EQ(form.modalResult, ModalResult::Cancel);
    EXPECT_EQ(comp.BoardWinScore, 1);
    EXPECT_FALSE(comp.forfBoardScores);
    EXPECT_FALSE(comp.changed);
}

} // namespace boardscoreform_test
