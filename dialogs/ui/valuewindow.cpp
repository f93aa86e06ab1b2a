#include "dialogs/ui/valuewindow.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

ValueWindow::ValueWindow(QWidget* parent)
    : RecordWindow(tr("Values"), parent)
{
    using F = ValueForm;
    // The labels and buttons that take the main window's and the values
    // dialog's texts after a language file under names other than their
    // controls' ("<control>Lbl" for a label).
    nameLabels({ { F::AClubScore.text, "AclubScoreLbl" }, { F::AMsgScore.text, "AmsgScoreLbl" },
        { F::AclubMax.text, "AClubMaxLbl" }, { F::Other4Max.text, "Other4Maxlbl" } });
    nameButtons({ { DialogButton::Ok, "OKBtn" }, { DialogButton::Cancel, "CancelBtn" } });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeTabs(ValueForm::rows()));
    QBoxLayout* buttons = okCancelButtons();
    buttons->insertWidget(0, makeButton(ValueForm::CopyBtn, tr("Copy scores")));
    layout->addLayout(buttons);
    checkBinding();
}
