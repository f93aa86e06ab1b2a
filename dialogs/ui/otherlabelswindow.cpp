#include "dialogs/ui/otherlabelswindow.h"

#include <QLabel>
#include <QVBoxLayout>

OtherLabelsWindow::OtherLabelsWindow(QWidget* parent)
    : RecordWindow(tr("Other absence names"), parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Other absence names"), this));
    layout->addWidget(makePage(OtherLabelsForm::rows(), ""));
    layout->addLayout(okCancelButtons());
    checkBinding();
}
