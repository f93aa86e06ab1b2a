#include "dialogs/ui/groupwindow.h"

#include <QTabWidget>
#include <QVBoxLayout>

GroupWindow::GroupWindow(QWidget* parent)
    : RecordWindow(tr("Group"), parent)
{
    auto* tabs = new QTabWidget(this);
    tabs->addTab(makePage(GroupEditForm::rows(), "General"), tr("General"));
    tabs->addTab(makePage(GroupEditForm::rows(), "Memo"), tr("Memo"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(recordButtons());
    checkBinding();
}
