/*
 * Lays out the participant editor over PlayerForm: a header, the tabs and the row of record
 * buttons. The general, picture and list pages come from shared helpers, while the details and
 * contact pages are put together here. The constructor ends by checking that the form's controls
 * have all been made.
 */
#include "dialogs/ui/playerwindow.h"

#include "forms/ui/checkmenu.h"
#include "forms/ui/listviewex.h"
#include "forms/ui/qtext.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

PlayerWindow::PlayerWindow(QWidget* parent)
    : RatedWindow(tr("Player"), parent)
{
    using F = PlayerForm;
    nameLabels({ { F::Id, "NumberLabel" }, { F::GenderSelect, "GenderLabel" }, { F::Rating, "RatingLabel" },
        { F::DefaultStatusSelect, "DefaultStatusLabel" }, { F::TeamSelect, "TeamLbl" }, { F::playerId, "PlayerIdLbl" },
        { F::CountrySelect, "CountryLbl" }, { F::TitleSelect, "TitleLbl" }, { F::CorrFactSelect, kUnnamedLabel } });
    // The functions build the pages that need more than a plain column of fields. makeGeneralPage
    // also stores the name row that RatedWindow::showStates arranges on every show.
    QTabWidget* tabs = makeTabs(F::rows(),
        { { "General",
              [this] {
                  return makeGeneralPage({ F::playerId, F::AltID, F::Initials, F::Rating, F::AltRating, F::RatedGames,
                                             F::KFact, F::DefaultStatusSelect, F::Corr, F::CorrFactSelect,
                                             F::DisregardResults, F::ProtectAgainstBye, F::SubmitGames },
                      makeLabel(F::PairingNrLbl, QString()), "NameLabel");
              } },
            { "Details", [this] { return detailsTab(); } }, { "Contact", [this] { return contactTab(); } },
            { "Picture", [this] { return makePicturePage(); } },
            { "Individuals", [this] { return makeListPage<PlayerForm::MemberList>(); } } });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeHeader("PlayerDataLabel", tr("Player data")));
    layout->addWidget(tabs);
    layout->addLayout(recordButtons());
    // Throws when a control the form declares was made on none of the pages, so a new field needs
    // a place above.
    checkBinding();
}

// Looked up by object name on each call; null when no such menu is among the children.
CheckMenu* PlayerWindow::categoryMenu() const
{
    return findChild<CheckMenu*>("CatEditList");
}

QWidget* PlayerWindow::detailsTab()
{
    using F = PlayerForm;
    auto* page = new QWidget(this);
    auto* box = new QVBoxLayout(page);
    box->addWidget(
        makePage({ F::GenderSelect, F::CountrySelect, F::dateOfBirth, F::TitleSelect, F::TeamSelect, F::City }));
    // The categories and the button of their menu on one line.
    box->addLayout(makePicker(form().categories));
    // Made apart from makePage so that it stands below the categories.
    box->addWidget(makeCheck(F::ProtectPrivacy, labelText(F::ProtectPrivacy)));
    box->addStretch();
    return page;
}

QWidget* PlayerWindow::contactTab()
{
    using F = PlayerForm;
    auto* page = new QWidget(this);
    auto* box = new QVBoxLayout(page);
    box->addWidget(makePage({ F::emailAddress, F::PhoneNumber, F::Postrun }));
    // These rows do without makePage because their labels are controls of their own: showStates
    // fills them from the form, while makePage's labels keep the text they were made with.
    auto* links = new QFormLayout;
    // The link labels are the competition's names of its links.
    links->addRow(makeLabel(F::Link1Lbl, QString()), makeEdit(F::Link1));
    links->addRow(makeLabel(F::Link2Lbl, QString()), makeEdit(F::Link2));
    links->addRow(makeLabel(F::Link3Lbl, QString()), makeEdit(F::Link3));
    box->addLayout(links);
    box->addStretch();
    return page;
}
