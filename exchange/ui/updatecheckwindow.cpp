/*
 * Wraps an UpdateCheck in a small dialog with one button that starts the check and one that
 * leaves. Both buttons lead to handleButton(), while the automatic check goes straight to the
 * UpdateCheck without showing the dialog.
 */
#include "exchange/ui/updatecheckwindow.h"

#include "texts/ui/windowstrings.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

UpdateCheckWindow::UpdateCheckWindow(Settings& settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , updateCheck(settings)
    , CheckForUpdatesLbl(new QLabel("Check for updates", this))
    , CheckBtn(new QPushButton("Check now", this))
    , CancelBtn(new QPushButton("Cancel", this))
{
    setObjectName("UpdateCheckForm");
    setWindowTitle("Update check");
    CheckForUpdatesLbl->setObjectName("CheckForUpdatesLbl");
    CheckBtn->setObjectName("CheckBtn");
    CancelBtn->setObjectName("CancelBtn");
    // The pointers lead into updateCheck, which this window holds by value, so they stay valid
    // only as long as the window does.
    exposeWindowStrings(*this,
        { { "msgNewerThanLatest", &updateCheck.msgNewerThanLatest }, { "msgIsLatest", &updateCheck.msgIsLatest },
            { "msgOlderThanLatest", &updateCheck.msgOlderThanLatest },
            { "msgUpdateCheckFailed", &updateCheck.msgUpdateCheckFailed },
            { "msgVersiondate", &updateCheck.msgVersiondate } });
    QFont large = CheckForUpdatesLbl->font();
    large.setPointSizeF(large.pointSizeF() * 1.6);
    CheckForUpdatesLbl->setFont(large);
    CheckForUpdatesLbl->setAlignment(Qt::AlignCenter);
    CheckBtn->setDefault(true);
    connect(CheckBtn, &QPushButton::clicked, this, &UpdateCheckWindow::handleButton);
    connect(CancelBtn, &QPushButton::clicked, this, &UpdateCheckWindow::handleButton);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CheckBtn);
    buttons->addWidget(CancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CheckForUpdatesLbl);
    layout->addLayout(buttons);
    // Qt keeps override cursors on a stack: each call with true needs one with false, or the wait
    // cursor stays on for the whole application.
    updateCheck.busy = [](bool on) {
        if (on)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };
}

void UpdateCheckWindow::runManual()
{
    exec();
}

void UpdateCheckWindow::handleButton()
{
    // Works only as a slot: a plain call has no sender and would end in reject().
    if (sender() == CheckBtn)
        checkUpdateManual();
    else
        reject();
}

void UpdateCheckWindow::checkUpdateManual()
{
    // The check blocks until it is over, so the dialog stays open meanwhile and then closes with
    // OK whatever the outcome.
    updateCheck.checkForUpdate(false);
    accept();
}

bool UpdateCheckWindow::checkUpdateAuto()
{
    return updateCheck.checkUpdateAuto();
}
