#include "dialogs/ui/boardscorewindow.h"

#include "dialogs/ui/numedit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The form is made before the controls; the base only keeps its reference
// until then.
BoardScoreWindow::BoardScoreWindow(QWidget* parent)
    : RecordDialogWindow(scoreForm, tr("Board scores"), parent)
{
    auto* grid = new QGridLayout;
    int row = 0;
    bool forfeits = false;
    for (const BoardScoreForm::ScoreRow& r : BoardScoreForm::rows) {
        // The forfeit scores sit below the check box that shows them.
        if (r.forfeit && !forfeits) {
            forfeits = true;
            grid->addWidget(makeCheck("ForfBoardScores", tr("Adjust forfeit scores")), row++, 0, 1, 2);
        }
        TNumEdit* edit = makeNumber(r.name, 4, -BoardScoreForm::scoreLimit, BoardScoreForm::scoreLimit);
        grid->addWidget(makeLabel(tr(r.label), r.name), row, 0);
        grid->addWidget(edit, row++, 1);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(makeButton(DialogButton::Ok, tr("&OK")));
    buttons->addWidget(makeButton(DialogButton::Cancel, tr("&Cancel")));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(buttons);
}

BoardScoreWindow::~BoardScoreWindow() = default;

bool BoardScoreWindow::run(Competition& c)
{
    scoreForm.readSettings(c);
    runModal();
    return scoreForm.modalResult == ModalResult::Ok;
}
