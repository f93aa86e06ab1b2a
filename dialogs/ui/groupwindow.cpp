#include "dialogs/ui/groupwindow.h"

#include <QTabWidget>
#include <QVBoxLayout>

GroupWindow::GroupWindow(QWidget* parent)
    : RecordWindow(tr("Group"), parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeTabs(GroupEditForm::rows()));
    layout->addLayout(recordButtons());
    checkBinding();
}
