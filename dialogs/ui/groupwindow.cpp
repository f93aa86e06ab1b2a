/*
 * Stacks the group editor's header, the tabs made from the form's rows and the record buttons, and
 * runs checkBinding once they are made.
 */
#include "dialogs/ui/groupwindow.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

GroupWindow::GroupWindow(QWidget* parent)
    : RecordWindow(tr("Group"), parent)
{
    using F = GroupEditForm;
    nameLabels({ { F::GroupNumber, "GroupNumberLabel" }, { F::GroupName, "GroupNameLabel" } });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeHeader("GroupDataLabel", tr("Group data")));
    layout->addWidget(makeTabs(GroupEditForm::rows()));
    layout->addLayout(recordButtons());
    checkBinding();
}
