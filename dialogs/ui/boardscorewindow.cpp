#include "dialogs/ui/boardscorewindow.h"

#include <QVBoxLayout>

BoardScoreWindow::BoardScoreWindow(QWidget* parent)
    : RecordWindow(tr("Board scores"), parent)
{
    // The forfeit scores sit below the check box that shows them.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makePage(BoardScoreForm::rows(), ""));
    layout->addStretch(1);
    layout->addLayout(okCancelButtons());
    checkBinding();
}
