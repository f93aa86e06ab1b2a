#include "dialogs/ui/individualwindow.h"

#include <QTabWidget>
#include <QVBoxLayout>

IndividualWindow::IndividualWindow(QWidget* parent)
    : RatedWindow(tr("Individual"), parent)
{
    using F = IndividualForm;
    QTabWidget* tabs = makeTabs(F::rows(),
        { { "General",
              [this] {
                  return makeGeneralPage({ F::PlayerId, F::AltID, F::Initials, F::Rating, F::AltRating, F::RatedGames,
                      F::KFact, F::SubmitGames });
              } },
            { "Picture", [this] { return makePicturePage(); } } });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(recordButtons());
    checkBinding();
}
