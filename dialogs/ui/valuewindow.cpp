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
    // dialog's texts after a language file, by those controls' names.
    nameLabels({
        { F::WinScore.text, "WinScoreLbl" },
        { F::DrawScore.text, "DrawScoreLbl" },
        { F::LossScore.text, "LossScoreLbl" },
        { F::AdjScore.text, "AdjScoreLbl" },
        { F::PresenceScore.text, "PresenceScoreLbl" },
        { F::DrawPlusScore.text, "DrawPlusScoreLbl" },
        { F::DrawMinusScore.text, "DrawMinusScoreLbl" },
        { F::ForfWinScore.text, "ForfWinScoreLbl" },
        { F::ForfDrawScore.text, "ForfDrawScoreLbl" },
        { F::ForfLossScore.text, "ForfLossScoreLbl" },
        { F::AClubScore.text, "AclubScoreLbl" },
        { F::AClubOtherScore.text, "AClubOtherScoreLbl" },
        { F::AMsgScore.text, "AmsgScoreLbl" },
        { F::AMsg2Score.text, "AMsg2ScoreLbl" },
        { F::ANoMsgScore.text, "ANoMsgScoreLbl" },
        { F::ByeScore.text, "ByeScoreLbl" },
        { F::AMsgAdj.text, "AMsgAdjLbl" },
        { F::MaxNrAbs.text, "MaxNrAbsLbl" },
        { F::MaxPercAbs.text, "MaxPercAbsLbl" },
        { F::AClubMin.text, "AClubMinLbl" },
        { F::AClubOtherMin.text, "AClubOtherMinLbl" },
        { F::AMsgMin.text, "AMsgMinLbl" },
        { F::AMsg2Min.text, "AMsg2MinLbl" },
        { F::ByeMin.text, "ByeMinLbl" },
        { F::ANoMsgMin.text, "ANoMsgMinLbl" },
        { F::Other1Min.text, "Other1MinLbl" },
        { F::Other2Min.text, "Other2MinLbl" },
        { F::Other3Min.text, "Other3MinLbl" },
        { F::Other4Min.text, "Other4MinLbl" },
        { F::Other5Min.text, "Other5MinLbl" },
        { F::AclubMax.text, "AClubMaxLbl" },
        { F::AClubOtherMax.text, "AClubOtherMaxLbl" },
        { F::AMsgMax.text, "AMsgMaxLbl" },
        { F::AMsg2Max.text, "AMsg2MaxLbl" },
        { F::ByeMax.text, "ByeMaxLbl" },
        { F::ANoMsgMax.text, "ANoMsgMaxLbl" },
        { F::Other1Max.text, "Other1MaxLbl" },
        { F::Other2Max.text, "Other2MaxLbl" },
        { F::Other3Max.text, "Other3MaxLbl" },
        { F::Other4Max.text, "Other4Maxlbl" },
        { F::Other5Max.text, "Other5MaxLbl" },
    });
    nameButtons({ { DialogButton::Ok, "OKBtn" }, { DialogButton::Cancel, "CancelBtn" } });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeTabs(ValueForm::rows()));
    QBoxLayout* buttons = okCancelButtons();
    buttons->insertWidget(0, makeButton(ValueForm::CopyBtn, tr("Copy scores")));
    layout->addLayout(buttons);
    checkBinding();
}
