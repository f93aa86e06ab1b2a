/*
 * Shows the rows of AdvancedTPRForm on a single page, without tabs, above OK and Cancel.
 */
#include "dialogs/ui/advancedtprwindow.h"

#include <QVBoxLayout>

AdvancedTPRWindow::AdvancedTPRWindow(QWidget* parent)
    : RecordWindow(tr("Advanced TPR settings"), parent)
{
    using F = AdvancedTPRForm;
    nameLabels({ { F::aorCalc.text, "AORCalcLbl" } });
    nameButtons({ { DialogButton::Ok, "OKBtn" } });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makePage(F::rows(), ""));
    // Takes the spare height, so the rows stay together at the top.
    layout->addStretch(1);
    layout->addLayout(okCancelButtons());
    checkBinding();
}
