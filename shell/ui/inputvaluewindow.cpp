/*
 * Asks for several values in one modal dialog that is built once and reused. The constructor makes
 * a label, a text field and a number field for each slot; showModal picks one of the two fields
 * per question, copies the answers in, places everything by layoutInput and copies the texts back
 * after exec(). The count and the two flag arrays it sets steer fieldOf, accept, showEvent and
 * eventFilter. OK closes the window only through accept, which holds it open on a refused number.
 */
#include "shell/ui/inputvaluewindow.h"

#include "forms/ui/numedit.h"
#include "forms/ui/qtext.h"
#include "forms/ui/windowplacement.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <limits>

namespace {

constexpr int inputButtonWidth = 75;
constexpr int inputButtonHeight = 25;

} // namespace

InputValueWindow::InputValueWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , m_ok(new QPushButton(QStringLiteral("&OK"), this))
    , m_cancel(new QPushButton(QStringLiteral("&Cancel"), this))
{
    setObjectName("InputValueForm");
    m_ok->setObjectName("OkBtn");
    m_cancel->setObjectName("CancelBtn");
    setModal(true);
    for (int i = 0; i < maxQuestions; ++i) {
        auto* l = new QLabel(QStringLiteral("Question %1:").arg(i + 1), this);
        l->setTextFormat(Qt::PlainText);
        l->adjustSize();
        l->move(4, 24 * i + 16);
        auto* s = new QLineEdit(this);
        s->resize(100, s->sizeHint().height());
        s->move(l->x() + l->width() + 10, l->y());
        s->installEventFilter(this);
        // The number field lies on the text field of the same slot; showModal shows one of them
        // and hides the other.
        auto* n = new TNumEdit(this);
        n->resize(60, n->height());
        n->move(s->pos());
        m_labels[size_t(i)] = l;
        m_strings[size_t(i)] = s;
        m_nums[size_t(i)] = n;
    }
    m_ok->setFixedSize(inputButtonWidth, inputButtonHeight);
    m_cancel->setFixedSize(inputButtonWidth, inputButtonHeight);
    m_ok->setDefault(true);
    m_cancel->installEventFilter(this);
    connect(m_ok, &QPushButton::clicked, this, &InputValueWindow::accept);
    connect(m_cancel, &QPushButton::clicked, this, &InputValueWindow::reject);
}

// Relies on m_isNumber, so showModal has to set the flag of a question before it asks for its
// field.
QLineEdit* InputValueWindow::fieldOf(int i) const
{
    return m_isNumber[size_t(i)] ? static_cast<QLineEdit*>(m_nums[size_t(i)]) : m_strings[size_t(i)];
}

bool InputValueWindow::showModal(const std::vector<InputQuestion>& questions)
{
    // Questions beyond the limit are ignored: with room for five, seven questions give a count of
    // 5.
    m_count = int(std::min(questions.size(), size_t(maxQuestions)));
    // The controls are reused, so a run with fewer questions, or with other kinds, would otherwise
    // still show fields of the run before.
    for (int i = 0; i < maxQuestions; ++i) {
        m_labels[size_t(i)]->hide();
        m_strings[size_t(i)]->hide();
        m_nums[size_t(i)]->hide();
    }
    InputMetrics m;
    m.okWidth = m_ok->width();
    m.cancelWidth = m_cancel->width();
    m.buttonHeight = m_ok->height();
    // A first pass just sets and measures the labels: the layout needs the widths of the whole set
    // before a single field can be placed.
    for (int i = 0; i < m_count; ++i) {
        const InputQuestion& q = questions[size_t(i)];
        QLabel* l = m_labels[size_t(i)];
        l->setText(qtext(q.text));
        l->adjustSize();
        l->show();
        m.labelWidths.push_back(l->width());
        m.fieldWidths.push_back(q.width);
    }
    const InputLayout layout = layoutInput(m);

    QWidget* previous = nullptr;
    for (int i = 0; i < m_count; ++i) {
        const InputQuestion& q = questions[size_t(i)];
        const bool number = q.kind == InputKind::integer || q.kind == InputKind::number;
        m_isNumber[size_t(i)] = number;
        m_isFileName[size_t(i)] = q.kind == InputKind::fileName;
        m_labels[size_t(i)]->move(layout.labelLeft, layout.labelTop[size_t(i)]);
        const QString answer = qtext(answers[size_t(i)]);
        if (number) {
            TNumEdit* n = m_nums[size_t(i)];
            n->setDataType(q.kind == InputKind::integer ? dtLongint : dtExtended);
            // Widened first: a limit never passes the other, and the last
            // run's may lie beyond this one's.
            n->setMin(std::numeric_limits<Extended>::lowest());
            // After limits of 100 to 200, a new maximum of 10 would lie below the old minimum;
            // with the minimum widened, 10 is taken first and then the new minimum, say 1.
            n->setMax(q.maxValue);
            n->setMin(q.minValue);
            // The answer is shown as it came; leaving the field checks it.
            n->setText(answer);
        } else {
            QLineEdit* s = m_strings[size_t(i)];
            const bool password = q.kind == InputKind::password;
            // The field may have held a password in an earlier run, so echo mode and length are
            // set for both cases. The length comes before the text, which QLineEdit cuts to it.
            s->setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
            s->setMaxLength(password ? passwordMaxLength : 32767);
            s->setText(answer);
        }
        QLineEdit* f = fieldOf(i);
        f->setGeometry(layout.fieldLeft, layout.labelTop[size_t(i)], q.width, f->height());
        f->show();
        // The buttons were created before the fields, so the default tab order would start with
        // them. The chain runs through the fields shown, then OK, then Cancel.
        if (previous)
            setTabOrder(previous, f);
        previous = f;
    }
    setTabOrder(previous, m_ok);
    setTabOrder(m_ok, m_cancel);
    m_ok->move(layout.okLeft, layout.buttonTop);
    m_cancel->move(layout.cancelLeft, layout.buttonTop);
    setWindowTitle(caption.empty() ? QGuiApplication::applicationDisplayName() : qtext(caption));
    // Wide enough for the title too; the buttons keep their places.
    setFixedSize(std::max(layout.clientWidth, titleWidth(*this)), layout.clientHeight);

    const bool ok = exec() == QDialog::Accepted;
    // The texts are copied back after Cancel too, so a caller has to go by the returned flag.
    // Answers from m_count on stay as they were.
    for (int i = 0; i < m_count; ++i)
        answers[size_t(i)] = stdtext(fieldOf(i)->text());
    return ok;
}

void InputValueWindow::accept()
{
    // A number field still holding text it has not checked (the one Enter
    // was pressed in, or an answer shown as it came) is left first; a refused
    // number keeps the window open (TNumEdit has said why and takes the focus
    // back), and so does one refused when the focus left it before.
    for (int i = 0; i < m_count; ++i) {
        if (!m_isNumber[size_t(i)])
            continue;
        TNumEdit* n = m_nums[size_t(i)];
        // The focus test comes first, then the comparison of the shown text with the one the field
        // has taken over; leaveField runs if either calls for it.
        if ((n->hasFocus() || stdtext(n->text()) != n->field().text()) && !n->leaveField())
            return;
        const NumField& f = n->field();
        // Both limits are allowed values: with 1 to 10, a 10 passes, while an 11 gets the focus
        // back with its text selected, ready to be typed over. The loop stops at the first refused
        // field.
        if (f.validate() && (f.value() < f.min() || f.value() > f.max())) {
            n->setFocus(Qt::OtherFocusReason);
            n->selectAll();
            return;
        }
    }
    QDialog::accept();
}

void InputValueWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_count > 0) {
        QLineEdit* first = fieldOf(0);
        // A field that can't take the focus is passed over, and the dialog keeps its own choice.
        if (first->isVisible() && first->isEnabled())
            first->setFocus(Qt::OtherFocusReason);
    }
}

bool InputValueWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        // Enter answers OK wherever the focus is, Cancel's button included.
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The key is swallowed even if accept refuses a number; passed on, it could press the
        // focused Cancel button.
        if (watched == m_cancel && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            accept();
            return true;
        }
        // Finds which question the watched field belongs to, as the file-name flag is kept by
        // question number.
        for (int i = 0; i < m_count; ++i) {
            if (watched != m_strings[size_t(i)] || !m_isFileName[size_t(i)])
                continue;
            const QString typed = static_cast<QKeyEvent*>(event)->text();
            // Keys without text, such as the arrows, and characters from 128 up pass on to the
            // field. A single character below 128 is dropped if fileNameKeyAllowed turns it down.
            if (typed.size() == 1 && typed[0].unicode() < 128 && !fileNameKeyAllowed(char(typed[0].unicode())))
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
