/*
 * Assembles the team-member editor from the page builders of its base: a header, the tabs and the
 * record buttons, with checkBinding last.
 */
#include "dialogs/ui/individualwindow.h"

#include <QTabWidget>
#include <QVBoxLayout>

IndividualWindow::IndividualWindow(QWidget* parent)
    : RatedWindow(tr("Individual"), parent)
{
    using F = IndividualForm;
    nameLabels({ { F::Id, "NumberLabel" }, { F::Rating, "RatingLabel" }, { F::CountrySelect, "CountryLbl" },
        { F::TitleSelect, "TitleLbl" }, { F::GenderSelect, "GenderLabel" } });
    // General and Picture are built by the callbacks given here, which capture this window.
    // Details has no callback, so its page is left to makeTabs and the form's rows.
    QTabWidget* tabs = makeTabs(F::rows(),
        { { "General",
              [this] {
                  return makeGeneralPage({ F::PlayerId, F::AltID, F::Initials, F::Rating, F::AltRating, F::RatedGames,
                                             F::KFact, F::SubmitGames },
                      nullptr, "NameLabel");
              } },
            { "Picture", [this] { return makePicturePage(); } } });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeHeader("IndividualDataLabel", tr("Individual data")));
    layout->addWidget(tabs);
    layout->addLayout(recordButtons());
    checkBinding();
}
