#include "dialogs/ui/playerwindow.h"

#include "dialogs/ui/listviewex.h"
#include "dialogs/ui/qtext.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCursor>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The category menu rises by this much per item above the mouse.
constexpr int kCategoryItemRise = 19;

} // namespace

PlayerWindow::PlayerWindow(QWidget* parent)
    : RecordWindow(tr("Player"), parent)
{
    using F = PlayerForm;
    QTabWidget* tabs = makeTabs(F::rows(),
        { { "General", [this] { return generalTab(); } }, { "Details", [this] { return detailsTab(); } },
            { "Contact", [this] { return contactTab(); } }, { "Picture", [this] { return makePicturePage(); } },
            { "Individuals", [this] { return makeListPage<PlayerForm::MemberList>(); } } });

    m_catMenu = new QMenu(this);
    m_catMenu->setObjectName("CatEditList");
    connect(static_cast<QPushButton*>(control(F::CatEditBtn)), &QPushButton::clicked, this,
        [this] { popupCategories(QCursor::pos()); });
    control(F::CategoryList)->installEventFilter(this);
    for (ControlName name : { F::Initials, F::AltID })
        control(name)->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(recordButtons());
    checkBinding();
}

QWidget* PlayerWindow::generalTab()
{
    using F = PlayerForm;
    auto* page = new QWidget(this);
    auto* box = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    top->addWidget(makePage({ F::Id }));
    top->addWidget(makeLabel(F::PairingNrLbl, QString()));
    top->addStretch();
    box->addLayout(top);
    m_nameRow = makeNameRow();
    box->addLayout(m_nameRow);
    box->addWidget(makePage(
        { F::playerId, F::AltID, F::Initials, F::Rating, F::AltRating, F::RatedGames, F::KFact, F::DefaultStatusSelect,
            F::Corr, F::CorrFactSelect, F::DisregardResults, F::ProtectAgainstBye, F::SubmitGames }));
    box->addStretch();
    return page;
}

QWidget* PlayerWindow::detailsTab()
{
    using F = PlayerForm;
    auto* page = new QWidget(this);
    auto* box = new QVBoxLayout(page);
    box->addWidget(
        makePage({ F::GenderSelect, F::CountrySelect, F::dateOfBirth, F::TitleSelect, F::TeamSelect, F::City }));
    // The categories and the button of their menu on one line.
    auto* cats = new QHBoxLayout;
    cats->addWidget(makeLabel(F::CategoryList));
    cats->addWidget(makeEdit(F::CategoryList), 1);
    cats->addWidget(makeButton(F::CatEditBtn, QStringLiteral("...")));
    box->addLayout(cats);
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
    auto* links = new QFormLayout;
    // The link labels are the competition's names of its links.
    links->addRow(makeLabel(F::Link1Lbl, QString()), makeEdit(F::Link1));
    links->addRow(makeLabel(F::Link2Lbl, QString()), makeEdit(F::Link2));
    links->addRow(makeLabel(F::Link3Lbl, QString()), makeEdit(F::Link3));
    box->addLayout(links);
    box->addStretch();
    return page;
}

void PlayerWindow::showStates()
{
    RecordDialogWindow::showStates();
    if (auto* initials = qobject_cast<QLineEdit*>(control(PlayerForm::Initials)))
        initials->setMaxLength(form().initialsMaxLength);
    arrangeNameRow(m_nameRow, form().nameLayout(), PlayerForm::Id, PlayerForm::playerId);
    drawPicture(form().picture);
}

void PlayerWindow::fillCategoryMenu()
{
    m_catMenu->clear();
    const auto items = form().categoryItems();
    for (size_t i = 0; i < items.size(); ++i) {
        // The names show as they are: no letter of them becomes a shortcut.
        QAction* a = m_catMenu->addAction(qtext(items[i].name).replace(u'&', QStringLiteral("&&")));
        a->setCheckable(true);
        a->setChecked(items[i].checked);
        connect(a, &QAction::triggered, this, [this, i] {
            act([this, i] { form().toggleCategory(int(i)); });
            // Again at the same point, once this menu has closed.
            QTimer::singleShot(0, this, [this] {
                fillCategoryMenu();
                m_catMenu->popup(popupPoint);
            });
        });
    }
}

void PlayerWindow::popupCategories(const QPoint& mouse)
{
    const auto n = int(form().categoryItems().size());
    if (n == 0)
        return;
    popupPoint = mouse - QPoint(0, kCategoryItemRise * n);
    fillCategoryMenu();
    m_catMenu->popup(popupPoint);
}

bool PlayerWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && watched == control(PlayerForm::CategoryList)) {
        popupCategories(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    }
    if (event->type() == QEvent::FocusIn) {
        auto* w = qobject_cast<QWidget*>(watched);
        const std::string name = w ? stdtext(w->objectName()) : std::string();
        if (name == PlayerForm::Initials || name == PlayerForm::AltID)
            act([this, name] { form().entered(name); });
    }
    return RecordDialogWindow::eventFilter(watched, event);
}
