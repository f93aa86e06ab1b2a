/*
 * Shows the pages described by AdvancedSwissForm::rows above OK and Cancel, then renames one
 * label.
 */
#include "dialogs/ui/advancedswisswindow.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

AdvancedSwissWindow::AdvancedSwissWindow(QWidget* parent)
    : RecordWindow(tr("Advanced Swiss options"), parent)
{
    nameButtons({ { DialogButton::Ok, "OKBtn" } });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeTabs(AdvancedSwissForm::rows()));
    layout->addLayout(okCancelButtons());
    checkBinding();
    // The label of the colour-break choice, by the name the texts give it.
    const QWidget* colBreak = control(AdvancedSwissForm::Colbreak.text);
    // Finds the label through its buddy, the control it belongs to, so this must come after
    // makeTabs, when both exist.
    for (QLabel* label : findChildren<QLabel*>())
        if (colBreak && label->buddy() == colBreak)
            label->setObjectName("ColBreakLbl");
}
