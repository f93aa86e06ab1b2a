#include "dialogs/ui/individualwindow.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

IndividualWindow::IndividualWindow(QWidget* parent)
    : RecordWindow(tr("Individual"), parent)
{
    using F = IndividualForm;
    const auto general = [this] {
        auto* page = new QWidget(this);
        auto* box = new QVBoxLayout(page);
        box->addWidget(makePage({ F::Id }));
        m_nameRow = makeNameRow();
        box->addLayout(m_nameRow);
        box->addWidget(makePage(
            { F::PlayerId, F::AltID, F::Initials, F::Rating, F::AltRating, F::RatedGames, F::KFact, F::SubmitGames }));
        return page;
    };
    QTabWidget* tabs
        = makeTabs(F::rows(), { { "General", general }, { "Picture", [this] { return makePicturePage(); } } });

    for (ControlName name : { F::Initials, F::AltID })
        if (QWidget* w = control(name))
            w->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(recordButtons());
    checkBinding();
}

void IndividualWindow::showStates()
{
    RecordDialogWindow::showStates();
    if (auto* initials = qobject_cast<QLineEdit*>(control(IndividualForm::Initials)))
        initials->setMaxLength(form().initialsMaxLength);
    arrangeNameRow(m_nameRow, form().nameLayout(), IndividualForm::Id, IndividualForm::PlayerId);
    drawPicture(form().picture);
}

bool IndividualWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        auto* w = qobject_cast<QWidget*>(watched);
        const std::string name = w ? w->objectName().toStdString() : std::string();
        if (name == IndividualForm::Initials || name == IndividualForm::AltID)
            act([this, name] { form().entered(name); });
    }
    return RecordDialogWindow::eventFilter(watched, event);
}
