#include "dialogs/ui/advancedtprwindow.h"

#include <QVBoxLayout>

AdvancedTPRWindow::AdvancedTPRWindow(QWidget* parent)
    : RecordWindow(tr("Advanced TPR settings"), parent)
{
    using F = AdvancedTPRForm;
    nameLabels({ { F::TPRDamping.text, "TPRDampingLbl" }, { F::DampRating.text, "DampRatingLbl" },
        { F::DampCount.text, "DampCountLbl" }, { F::aorCalc.text, "AORCalcLbl" }, { F::TPRGroups.text, "TPRGroupsLbl" },
        { F::TPRGroupDiff.text, "TPRGroupDiffLbl" }, { F::ChessMetrFact.text, "ChessMetrFactLbl" } });
    nameButtons({ { DialogButton::Ok, "OKBtn" } });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makePage(F::rows(), ""));
    layout->addStretch(1);
    layout->addLayout(okCancelButtons());
    checkBinding();
}
