/*
 * Builds the barcode entry: the scan field with four labelled lines below it, then a row with the
 * result buttons and Close. The constructor only makes and places the controls by their
 * BarcodeResultForm names.
 */
#include "dialogs/ui/barcoderesultwindow.h"

#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The scan field and the lines are wide enough for a match of two long
// team names and its board.
constexpr int kLineChars = 48;
} // namespace

BarcodeResultWindow::BarcodeResultWindow(QWidget* parent)
    : RecordWindow(tr("Enter barcode results"), parent)
{
    using F = BarcodeResultForm;
    nameLabels({ { F::Barcode, "BarcodeScanLbl" }, { F::LGroup, kUnnamedLabel }, { F::LRound, kUnnamedLabel },
        { F::LGame, kUnnamedLabel }, { F::LBoard, kUnnamedLabel } });
    auto* layout = new QVBoxLayout(this);
    auto* lines = new QFormLayout;
    QLineEdit* scan = makeEdit(F::Barcode);
    // The width follows the field's font: with an average character of 7 pixels it is 7 * 48 =
    // 336. It is a minimum, so the field can still grow.
    scan->setMinimumWidth(QFontMetrics(scan->font()).averageCharWidth() * kLineChars);
    lines->addRow(makeLabel(F::Barcode), scan);
    // The order of the names here is the order of the lines on screen.
    for (ControlName name : { F::LGroup, F::LRound, F::LGame, F::LBoard }) {
        QWidget* line = makeControl(name);
        lines->addRow(makeLabel(name), line);
    }
    layout->addLayout(lines);
    layout->addStretch(1);

    auto* buttons = new QHBoxLayout;
    for (ControlName name : { F::WhiteWinBtn, F::DrawBtn, F::BlackWinBtn })
        buttons->addWidget(makeControl(name));
    // Keeps Close apart at the right edge, away from the result buttons.
    buttons->addStretch(1);
    buttons->addWidget(makeButton(F::CloseBtn, tr("&Close")));
    layout->addLayout(buttons);
    checkBinding();
}
