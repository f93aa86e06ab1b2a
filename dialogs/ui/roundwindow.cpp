#include "dialogs/ui/roundwindow.h"

#include <QTabWidget>
#include <QVBoxLayout>

RoundWindow::RoundWindow(QWidget* parent)
    : RecordWindow(tr("Round"), parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeTabs(RoundEditForm::rows()));
    layout->addLayout(recordButtons());
    checkBinding();
}
