#include "dialogs/ui/individualwindow.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The design widths of the name edits; two edits share the row, one fills it.
constexpr int NAME_EDIT_WIDTH = 140;
constexpr int PICTURE_SIZE = 200;

} // namespace

IndividualWindow::IndividualWindow(QWidget* parent)
    : RecordWindow(tr("Individual"), parent)
{
    using F = IndividualForm;
    m_tabs = new QTabWidget(this);

    auto* general = new QWidget(this);
    auto* generalLayout = new QVBoxLayout(general);
    generalLayout->addWidget(makePage({ F::Id }));
    m_nameRow = new QHBoxLayout;
    for (ControlName name : { F::FirstName, F::Prefix, F::FamName }) {
        QLineEdit* edit = makeEdit(name);
        edit->installEventFilter(this);
        m_nameRow->addWidget(edit);
    }
    m_nameRow->addWidget(makeLabel(F::NameFieldsLbl, QString()));
    generalLayout->addLayout(m_nameRow);
    QWidget* rest = makePage(
        { F::PlayerId, F::AltID, F::Initials, F::Rating, F::AltRating, F::RatedGames, F::KFact, F::SubmitGames });
    generalLayout->addWidget(rest);
    m_tabs->addTab(general, tr("General"));
    m_tabs->addTab(makePage(F::rows(), "Details"), tr("Details"));

    auto* picture = new QWidget(this);
    auto* pictureLayout = new QHBoxLayout(picture);
    m_picture = qobject_cast<QLabel*>(makeControl(F::PicturePanel));
    m_picture->setMinimumSize(PICTURE_SIZE, PICTURE_SIZE);
    m_picture->setAlignment(Qt::AlignCenter);
    pictureLayout->addWidget(m_picture, 1);
    auto* pictureButtons = new QVBoxLayout;
    pictureButtons->addWidget(makeButton(F::PictureLoadBtn, tr("Load")));
    pictureButtons->addWidget(makeButton(F::PictureSaveBtn, tr("Save")));
    pictureButtons->addWidget(makeButton(F::PictureDropBtn, tr("Drop")));
    pictureButtons->addWidget(makeButton(F::PictureRefreshBtn, tr("Refresh")));
    pictureButtons->addStretch();
    pictureLayout->addLayout(pictureButtons);
    m_tabs->addTab(picture, tr("Picture"));

    for (ControlName name : { F::Initials, F::AltID })
        if (QWidget* w = control(name))
            w->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(recordButtons());
    checkBinding();
}

void IndividualWindow::showStates()
{
    RecordDialogWindow::showStates();
    if (auto* initials = qobject_cast<QLineEdit*>(control(IndividualForm::Initials)))
        initials->setMaxLength(form().initialsMaxLength);
    arrangeNameRow();
    drawPicture();
}

void IndividualWindow::arrangeNameRow()
{
    const NameInputLayout& layout = form().nameLayout();
    const int total = NAME_EDIT_WIDTH * 3;
    const int width = layout.edits.size() == 3 ? NAME_EDIT_WIDTH : total / int(layout.edits.size());
    QWidget* before = control(IndividualForm::Id);
    int pos = 0;
    for (ControlName name : layout.edits) {
        QWidget* edit = control(name);
        m_nameRow->removeWidget(edit);
        m_nameRow->insertWidget(pos++, edit);
        edit->setFixedWidth(width);
        if (before)
            setTabOrder(before, edit);
        before = edit;
    }
    if (QWidget* next = control(IndividualForm::PlayerId))
        setTabOrder(before, next);
}

void IndividualWindow::drawPicture()
{
    const PictureWrapper& p = form().pictwr;
    QImage image;
    if (p.format != PictureWrapper::NONE && p.size() > 0 && p.bytes())
        image = QImage::fromData(p.bytes(), p.size());
    if (image.isNull()) {
        m_picture->setPixmap(QPixmap());
        m_picture->setText(QString::fromStdString(form().controls.text(IndividualForm::PicturePanel)));
        return;
    }
    m_picture->setPixmap(
        QPixmap::fromImage(image).scaled(m_picture->size().expandedTo(QSize(PICTURE_SIZE, PICTURE_SIZE)),
            Qt::KeepAspectRatio, Qt::SmoothTransformation));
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
