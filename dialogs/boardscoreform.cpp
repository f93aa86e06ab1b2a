/*
 * Binds a competition's board scores to edits through one table, used to declare, load and store
 * them. init must run before the dialog is used, since it keeps the competition that store later
 * writes to. The forfeit check box decides which edits show, at loading and again when it changes.
 */
#include "dialogs/boardscoreform.h"

#include "competition/competition.h"

const std::vector<DialogRow<Competition>>& BoardScoreForm::rows()
{
    using C = Competition;
    using F = BoardScoreForm;
    // A score's text that is no number stores the score's default.
    auto score = [](ControlName n, const char* label, double C::*f, double dflt) {
        return dialogrows::number<C>("", n, label, f, 4, -scoreLimit, scoreLimit, dflt);
    };
    static const std::vector<DialogRow<C>> table = {
        score(F::WinScore, "Score for win:", &C::BoardWinScore, 1),
        score(F::DrawScore, "Score for draw:", &C::BoardDrawScore, 0.5),
        score(F::LossScore, "Score for loss:", &C::BoardLossScore, 0),
        score(F::AdjournedScore, "Score for adjourned:", &C::BoardAdjournedScore, 0.5),
        score(F::PresenceScore, "Score for presence:", &C::BoardPresenceScore, 0),
        dialogrows::field<C>("", F::ForfBoardScores, "Adjust forfeit scores", &C::forfBoardScores),
        score(F::ForfBoardWinScore, "Score for forfeit win:", &C::ForfBoardWinScore, 1),
        score(F::ForfBoardDrawScore, "Score for forfeit draw:", &C::ForfBoardDrawScore, 0.5),
        score(F::ForfBoardLossScore, "Score for forfeit loss:", &C::ForfBoardLossScore, 0),
    };
    return table;
}

BoardScoreForm::BoardScoreForm()
{
    declareRows(controls, rows());
}

void BoardScoreForm::init(Competition& c)
{
    comp = &c;
    modalResult = ModalResult::None;
    // Loading comes before enableControls, which reads the check box to decide what is visible.
    loadRows(controls, rows(), c);
    enableControls();
}

void BoardScoreForm::enableControls()
{
    const bool forfeits = controls.checked(ForfBoardScores);
    for (ControlName name : { ForfBoardWinScore, ForfBoardDrawScore, ForfBoardLossScore })
        controls.show(name, forfeits);
    // Disabling is separate from hiding, so in FIDE mode a visible forfeit-draw edit still shows
    // its score but cannot be changed. Before init there is no competition and the edit stays
    // enabled.
    controls.enable(ForfBoardDrawScore, !(comp && comp->fideMode));
}

bool BoardScoreForm::store()
{
    // Without a competition nothing is written and the answer is false.
    return comp && storeRows(controls, rows(), *comp);
}

void BoardScoreForm::enableButtons()
{
    enableControls();
}

void BoardScoreForm::changed(const std::string& name)
{
    if (name == ForfBoardScores)
        enableControls();
}
