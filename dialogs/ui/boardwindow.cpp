/*
 * Builds the dialog for one board of a game, with two tabs under a header and the record buttons
 * below. The constructor gives makeTabs one function for each page: generalTab places the players,
 * result and minor scores in a grid, movesTab the start position above the moves. The controls are
 * made by their BoardEditForm names, and checkBinding comes once they are all in place.
 */
#include "dialogs/ui/boardwindow.h"

#include "forms/ui/numedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

BoardWindow::BoardWindow(QWidget* parent)
    : RecordWindow(tr("Board"), parent)
{
    using F = BoardEditForm;
    nameLabels({ { F::BoardNumber, "NumberLabel" }, { F::WhiteSelect, "WhiteLabel" }, { F::BlackSelect, "BlackLabel" },
        { F::ResultSelect, "ResultLabel" }, { F::WhiteMinor, kUnnamedLabel }, { F::BlackMinor, kUnnamedLabel } });
    QTabWidget* tabs = makeTabs(BoardEditForm::rows(),
        { { "General", [this] { return generalTab(); } }, { "Moves", [this] { return movesTab(); } } });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeHeader("BoardDataLabel", tr("Board data")));
    layout->addWidget(tabs, 1);
    layout->addLayout(recordButtons());
    checkBinding();
    // Only the first size, not a limit: the user can still resize the window.
    resize(460, 340);
}

QWidget* BoardWindow::generalTab()
{
    // The page is made without a parent, so whoever calls this must take it over.
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->addWidget(makeLabel(tr("Board:"), BoardEditForm::BoardNumber), 0, 0);
    QLineEdit* number = makeEdit(BoardEditForm::BoardNumber);
    grid->addWidget(number, 0, 1);
    grid->addWidget(makeLabel(BoardEditForm::PGNIdentifier, QString()), 0, 2, 1, 3);
    QComboBox* white = makeChoice(BoardEditForm::WhiteSelect);
    grid->addWidget(makeLabel(tr("White:"), BoardEditForm::WhiteSelect), 1, 0);
    // Spans columns 1 to 4, as the other two choices do, so all three end at the same right edge.
    grid->addWidget(white, 1, 1, 1, 4);
    QComboBox* black = makeChoice(BoardEditForm::BlackSelect);
    grid->addWidget(makeLabel(tr("Black:"), BoardEditForm::BlackSelect), 2, 0);
    grid->addWidget(black, 2, 1, 1, 4);
    QComboBox* result = makeChoice(BoardEditForm::ResultSelect);
    grid->addWidget(makeLabel(tr("Result:"), BoardEditForm::ResultSelect), 3, 0);
    grid->addWidget(result, 3, 1, 1, 4);
    TNumEdit* whiteMinor = makeNumber(BoardEditForm::WhiteMinor);
    TNumEdit* blackMinor = makeNumber(BoardEditForm::BlackMinor);
    grid->addWidget(makeLabel(BoardEditForm::WhiteMinor), 4, 0);
    grid->addWidget(whiteMinor, 4, 1);
    grid->addWidget(makeLabel(BoardEditForm::BlackMinor), 4, 2);
    grid->addWidget(blackMinor, 4, 3);
    grid->addWidget(makeControl(BoardEditForm::ColReversed), 5, 0, 1, 5);
    // Rows 0 to 5 are in use; the empty row 6 takes the spare height. A new row at the bottom has
    // to move this stretch down.
    grid->setRowStretch(6, 1);
    // Column 4 holds nothing in the minor row, so spare width leaves the number fields narrow and
    // goes to the choices that span it.
    grid->setColumnStretch(4, 1);
    return page;
}

// The start position keeps to one line and its field fills the width; the move list takes the
// remaining height. This page too has no parent yet.
QWidget* BoardWindow::movesTab()
{
    auto* page = new QWidget;
    auto* movesLayout = new QVBoxLayout(page);
    auto* startRow = new QHBoxLayout;
    QLineEdit* start = makeEdit(BoardEditForm::StartPos);
    startRow->addWidget(makeLabel(BoardEditForm::StartPos));
    startRow->addWidget(start, 1);
    movesLayout->addLayout(startRow);
    movesLayout->addWidget(makeRichEdit(BoardEditForm::MoveList), 1);
    return page;
}
