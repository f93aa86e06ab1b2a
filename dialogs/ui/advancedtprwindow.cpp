#include "dialogs/ui/advancedtprwindow.h"

#include <QVBoxLayout>

AdvancedTPRWindow::AdvancedTPRWindow(QWidget* parent)
    : RecordWindow(tr("Advanced TPR settings"), parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makePage(AdvancedTPRForm::rows(), ""));
    layout->addStretch(1);
    layout->addLayout(okCancelButtons());
    checkBinding();
}
