/*
 * Puts the tabs that AdvancedSettingsForm::rows describes above a Close button, and gives the
 * three value tables one pop-up menu with OK and Close.
 */
#include "dialogs/ui/advancedsettingswindow.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

AdvancedSettingsWindow::AdvancedSettingsWindow(QWidget* parent)
    : RecordWindow(tr("Advanced settings"), parent)
{
    using F = AdvancedSettingsForm;
    auto* layout = new QVBoxLayout(this);
    // Stretch 1 gives the tabs the spare height; the button row keeps its own.
    layout->addWidget(makeTabs(F::rows()), 1);
    makePopupMenu(
        F::popupMenu, { { F::ppOK, "OK" }, { F::ppClose, "Close" } }, { F::CompValues, F::CfgValues, F::DebugValues });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(makeButton(F::CloseBtn, tr("Close")));
    layout->addLayout(buttons);
    checkBinding();
}
