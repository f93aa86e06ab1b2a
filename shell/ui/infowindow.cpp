/*
 * Shows lines of text in a modal dialog and turns the way it is closed into an Answer. The
 * constructor builds the controls once; showModal then fills them from the caption, the lines and
 * the wanted size, places them, runs the dialog and restores the earlier size. The buttons and the
 * Enter filter pass their answer through done(), whose code showModal reads back from exec().
 */
#include "shell/ui/infowindow.h"

#include "forms/ui/qtext.h"
#include "texts/ui/windowstrings.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr int infoButtonWidth = 75;
constexpr int infoButtonHeight = 25;
constexpr int infoMargin = 8;

} // namespace

InfoWindow::InfoWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog)
    , m_memo(new QPlainTextEdit(this))
    , m_ok(new QPushButton(this))
    , m_cancel(new QPushButton(this))
{
    setObjectName("InfoForm");
    // The texts are handed over by address and are not put on the buttons here: showModal reads
    // them at each display, so a replaced text is picked up.
    exposeWindowStrings(*this, { { "txtOK", &txtOK }, { "txtContinue", &txtContinue }, { "txtCancel", &txtCancel } });
    setModal(true);
    m_memo->setReadOnly(true);
    // A long line (the notice after a run that did not end normally is one)
    // wraps at the memo's width rather than running out of sight.
    m_memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_ok->setFixedSize(infoButtonWidth, infoButtonHeight);
    m_cancel->setFixedSize(infoButtonWidth, infoButtonHeight);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, [this] { done(int(Answer::Ok)); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { done(int(Answer::Cancel)); });
    resize(400, 300);
    // A key press reaches the focused child before the dialog, so the filter has to sit on the
    // children to see Enter first.
    for (QWidget* w : { static_cast<QWidget*>(m_memo), static_cast<QWidget*>(m_ok), static_cast<QWidget*>(m_cancel) })
        w->installEventFilter(this);
}

bool InfoWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Enter answers OK wherever the focus is, Cancel's button included.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            done(int(Answer::Ok));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// At 400 by 300 the buttons' top is 300 - 25 - 8 = 267 and the memo is 384 by 251. A pair stands
// at x = 117 and 208, 16 apart around the middle; OK alone stands at 162.
void InfoWindow::placeButtons()
{
    const int w = width();
    const int top = height() - infoButtonHeight - infoMargin;
    m_memo->setGeometry(infoMargin, infoMargin, w - 2 * infoMargin, top - 2 * infoMargin);
    if (m_allowCont) {
        m_ok->move(w / 2 - m_ok->width() - 8, top);
        m_cancel->move(m_ok->x() + m_ok->width() + 16, top);
    } else {
        m_ok->move((w - m_ok->width()) / 2, top);
    }
}

void InfoWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    placeButtons();
}

std::optional<Answer> InfoWindow::showModal(bool allowCont)
{
    const QSize remembered = size();
    if (TInfoForm::width > 0 && TInfoForm::height > 0)
        resize(TInfoForm::width, TInfoForm::height);
    setWindowTitle(qtext(caption));
    QStringList text;
    for (const std::string& line : lines)
        text << qtext(line);
    m_memo->setPlainText(text.join(QLatin1Char('\n')));
    m_allowCont = allowCont;
    m_ok->setText(qtext(allowCont ? txtContinue : txtOK));
    m_cancel->setText(qtext(txtCancel));
    m_cancel->setVisible(allowCont);
    // Called directly because the size may be the same as at the last display while the choice of
    // buttons has changed; no resize event would then move them.
    placeButtons();
    // Escape and the close button answer Cancel, as the Cancel button does.
    const int result = exec();
    resize(remembered);
    return result == int(Answer::Ok) ? Answer::Ok : Answer::Cancel;
}

void InfoWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // isHidden tells what showModal set for Cancel. With the focus on Cancel the space bar
    // cancels, while Enter still answers OK through the filter.
    if (!m_cancel->isHidden())
        m_cancel->setFocus(Qt::OtherFocusReason);
    else
        m_ok->setFocus(Qt::OtherFocusReason);
}
