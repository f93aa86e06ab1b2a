/*
 * Shows the tips in a dialog and carries the start-up choice between its check box and the
 * settings. The constructor loads the tips and builds the widgets; showing the window sets the box
 * and fetches the next tip, and hiding it writes the box back. The settings are held by reference,
 * so they must outlive the window.
 */
#include "shell/ui/tipswindow.h"

#include "forms/ui/qtext.h"
#include "foundation/settings.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TipsWindow::TipsWindow(Settings& s, QWidget* parent)
    : QDialog(parent)
    , settings(s)
    , number(new QLabel(this))
    , tip(new QLabel(this))
    , showTips(new QCheckBox("Show tips at startup", this))
{
    setObjectName("TipsForm");
    setWindowTitle("Did you know....");
    form.loadTips(settings.tipsfile, settings);

    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    tip->setWordWrap(true);
    tip->setMinimumSize(300, 120);
    tip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* next = new QPushButton("&Next", this);
    auto* ok = new QPushButton("&OK", this);
    showTips->setObjectName("showTips");
    next->setObjectName("NextBtn");
    ok->setObjectName("OKBtn");
    ok->setDefault(true);
    connect(next, &QPushButton::clicked, this, &TipsWindow::getNextTip);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* panel = new QHBoxLayout;
    auto* iconColumn = new QVBoxLayout;
    iconColumn->addWidget(icon);
    iconColumn->addWidget(number);
    iconColumn->addStretch();
    panel->addLayout(iconColumn);
    panel->addWidget(tip, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(showTips);
    buttons->addStretch();
    buttons->addWidget(next);
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(panel);
    layout->addLayout(buttons);

    // Single shot, as a repeating timer would open the window again 100 ms after the user closed
    // it.
    showDelay.setSingleShot(true);
    showDelay.setInterval(100);
    connect(&showDelay, &QTimer::timeout, this, &TipsWindow::run);
}

void TipsWindow::prepare()
{
    // Without a tip to show there is nothing to open at the start; the Help
    // menu's item still opens the window and says so.
    if (!form.tips().empty())
        showDelay.start();
}

void TipsWindow::run()
{
    // exec() runs its own event loop until the window closes. If the window was already opened in
    // the 100 ms before the timer fires, the timeout arrives inside that loop and must not start a
    // second one.
    if (!isVisible())
        exec();
}

void TipsWindow::getNextTip()
{
    // Text and number come from the same Tip, so the two labels stay in step.
    const TipsForm::Tip next = form.nextTip(settings.tipindex);
    tip->setText(qtext(next.text));
    number->setText(qtext(next.number));
}

QString TipsWindow::tipText() const
{
    return tip->text();
}

QString TipsWindow::tipNumber() const
{
    return number->text();
}

void TipsWindow::showEvent(QShowEvent* event)
{
    // Both are set before the base handler runs, so a reused window opens with the current setting
    // and a fresh tip.
    showTips->setChecked(settings.showTips);
    getNextTip();
    QDialog::showEvent(event);
}

void TipsWindow::hideEvent(QHideEvent* event)
{
    // Accepting, rejecting and closing the dialog all hide it, so saving here covers them without
    // a handler for each button.
    settings.showTips = showTips->isChecked();
    QDialog::hideEvent(event);
}
