#include "dialogs/boardscoreform.h"

#include "competition/competition.h"

#include <iterator>

namespace {

// The competition's field of each row of BoardScoreForm::rows, in order.
double ScoringOptions::*const scoreFields[] = {
    &ScoringOptions::BoardWinScore,
    &ScoringOptions::BoardDrawScore,
    &ScoringOptions::BoardLossScore,
    &ScoringOptions::BoardAdjournedScore,
    &ScoringOptions::BoardPresenceScore,
    &ScoringOptions::ForfBoardWinScore,
    &ScoringOptions::ForfBoardDrawScore,
    &ScoringOptions::ForfBoardLossScore,
};

} // namespace

const BoardScoreForm::ScoreRow BoardScoreForm::rows[8] = {
    { "WinScore", "Score for win:", 1, false },
    { "DrawScore", "Score for draw:", 0.5, false },
    { "LossScore", "Score for loss:", 0, false },
    { "AdjournedScore", "Score for adjourned:", 0.5, false },
    { "PresenceScore", "Score for presence:", 0, false },
    { "ForfBoardWinScore", "Score for forfeit win:", 1, true },
    { "ForfBoardDrawScore", "Score for forfeit draw:", 0.5, true },
    { "ForfBoardLossScore", "Score for forfeit loss:", 0, true },
};

BoardScoreForm::BoardScoreForm()
{
    for (const ScoreRow& r : rows)
        controls.add(r.name, ControlKind::NumEdit);
    controls.add("ForfBoardScores", ControlKind::CheckBox).text = "Adjust forfeit scores";
}

void BoardScoreForm::readSettings(Competition& c)
{
    comp = &c;
    modalResult = ModalResult::None;
    for (size_t i = 0; i < std::size(rows); ++i)
        controls.setText(rows[i].name, DialogControls::numberText(c.*scoreFields[i]));
    controls["ForfBoardScores"].checked = c.forfBoardScores;
    enableControls();
}

void BoardScoreForm::enableControls()
{
    const bool forfeits = controls.checked("ForfBoardScores");
    for (const ScoreRow& r : rows)
        if (r.forfeit)
            controls.show(r.name, forfeits);
    controls.enable("ForfBoardDrawScore", !(comp && comp->fideMode));
}

void BoardScoreForm::saveSettings(Competition& c)
{
    for (size_t i = 0; i < std::size(rows); ++i) {
        const double v = controls.number(rows[i].name, rows[i].dflt);
        if (c.*scoreFields[i] != v) {
            c.*scoreFields[i] = v;
            c.changed = true;
        }
    }
    const bool forfeits = controls.checked("ForfBoardScores");
    if (c.forfBoardScores != forfeits) {
        c.forfBoardScores = forfeits;
        c.changed = true;
    }
}

void BoardScoreForm::store()
{
    if (comp)
        saveSettings(*comp);
}

void BoardScoreForm::enableButtons()
{
    enableControls();
}

void BoardScoreForm::changed(const std::string& name)
{
    if (name == "ForfBoardScores")
        enableControls();
}
