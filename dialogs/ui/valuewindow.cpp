#include "dialogs/ui/valuewindow.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

ValueWindow::ValueWindow(QWidget* parent)
    : RecordWindow(tr("Values"), parent)
{
    nameButtons({ { DialogButton::Ok, "OKBtn" } });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeTabs(ValueForm::rows()));
    QBoxLayout* buttons = okCancelButtons();
    buttons->insertWidget(0, makeButton(ValueForm::CopyBtn, tr("Copy scores")));
    layout->addLayout(buttons);
    checkBinding();
}
