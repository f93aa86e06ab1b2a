#include "dialogs/ui/advancedswisswindow.h"

#include <QTabWidget>
#include <QVBoxLayout>

AdvancedSwissWindow::AdvancedSwissWindow(QWidget* parent)
    : RecordWindow(tr("Advanced Swiss options"), parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeTabs(AdvancedSwissForm::rows()));
    layout->addLayout(okCancelButtons());
    checkBinding();
}
