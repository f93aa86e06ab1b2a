/*
 * Builds the dialog for the five absence names: a header, one page with the form's rows, and OK
 * and Cancel. The edits are paired with Other1Lbl to Other5Lbl before the page is made.
 */
#include "dialogs/ui/otherlabelswindow.h"

#include <QLabel>
#include <QVBoxLayout>

OtherLabelsWindow::OtherLabelsWindow(QWidget* parent)
    : RecordWindow(tr("Other absence names"), parent)
{
    using F = OtherLabelsForm;
    nameLabels(
        { { F::Other1Name.text, "Other1Lbl" }, { F::Other2Name.text, "Other2Lbl" }, { F::Other3Name.text, "Other3Lbl" },
            { F::Other4Name.text, "Other4Lbl" }, { F::Other5Name.text, "Other5Lbl" } });
    nameButtons({ { DialogButton::Ok, "OKBtn" } });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeHeader("TitleLbl", tr("Other absence names")));
    layout->addWidget(makePage(OtherLabelsForm::rows(), ""));
    layout->addLayout(okCancelButtons());
    checkBinding();
}
