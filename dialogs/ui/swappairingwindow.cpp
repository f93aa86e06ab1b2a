/*
 * Lays out the exchange dialog: a titled box with the two players, the range of rounds and the
 * check box for unfinished games, above the Exchange and Close buttons. It only makes and places
 * controls under the form's names; the exchange itself is not done here.
 */
#include "dialogs/ui/swappairingwindow.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

SwapPairingWindow::SwapPairingWindow(QWidget* parent)
    : RecordWindow(tr("Exchange players"), parent)
{
    using F = SwapPairingForm;
    nameLabels({ { F::Player1Select.text, "Player1Lbl" }, { F::Player2Select.text, "Player2Lbl" },
        { F::Round1Select.text, "RoundSelectLbl" }, { F::Round2Select.text, "RoundToLbl" } });
    auto* layout = new QVBoxLayout(this);
    auto* box = new QGroupBox(tr("Exchange players in pairing"));
    box->setObjectName("ExchangeHeader");
    auto* lines = new QFormLayout(box);
    for (ControlName name : { F::Player1Select, F::Player2Select })
        lines->addRow(makeLabel(name), makeControl(name));
    // Both rounds share one form row. The row's label belongs to the first list, and the second
    // list's label stands between the two, which stretch equally.
    auto* range = new QHBoxLayout;
    range->addWidget(makeControl(F::Round1Select), 1);
    range->addWidget(makeLabel(F::Round2Select));
    range->addWidget(makeControl(F::Round2Select), 1);
    lines->addRow(makeLabel(F::Round1Select), range);
    lines->addRow(makeControl(F::UnfinishedOnly));
    layout->addWidget(box);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(makeButton(F::ExchangeBtn, tr("Exchange")));
    buttons->addWidget(makeButton(F::CloseBtn, tr("Close")));
    layout->addLayout(buttons);
    checkBinding();
}
