/*
 * Joins a line edit to a NumField, which holds the value and decides what may be typed and whether
 * the field may be left. Typed characters are offered to the NumField before the edit takes them;
 * the text as a whole goes to it when the focus leaves. Setting the value or a limit shows the
 * NumField's text again, which replaces anything typed but not yet taken over.
 */
#include "forms/ui/numedit.h"

#include "forms/ui/qtext.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>
#include <utility>

TNumEdit::TNumEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setMaxLength(NumField::maxLength);
    resize(85, sizeHint().height());
    showValue();
}

void TNumEdit::showValue()
{
    setText(qtext(m_field.text()));
}

void TNumEdit::setValue(Extended v)
{
    m_field.setValue(v);
    showValue();
}

void TNumEdit::setMin(Extended v)
{
    m_field.setMin(v);
    showValue();
}

void TNumEdit::setMax(Extended v)
{
    m_field.setMax(v);
    showValue();
}

void TNumEdit::setDigits(int d)
{
    m_field.setDigits(d);
    showValue();
}

void TNumEdit::setDecimals(int d)
{
    m_field.setDecimals(d);
    showValue();
}

void TNumEdit::setDataType(TDataType t)
{
    m_field.setDataType(t);
    showValue();
}

void TNumEdit::setNumericType(TNumericType f)
{
    m_field.setNumericType(f);
    showValue();
}

void TNumEdit::setValidate(bool on)
{
    m_field.setValidate(on);
    showValue();
}

void TNumEdit::setValidateEvent(NumField::ValidateEvent e)
{
    m_field.setValidateEvent(std::move(e));
}

void TNumEdit::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    // Keys without a printable character (moving, deleting, shortcuts) are
    // the edit's own.
    if (typed.size() != 1 || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) || typed[0].unicode() < 32
        || typed[0].unicode() == 127) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QChar ch = typed[0];
    // A character outside ASCII becomes 0 and is refused without asking the field.
    const char c = ch.unicode() < 128 ? char(ch.unicode()) : 0;
    const char accepted = c ? m_field.keyPress(c, stdtext(text())) : 0;
    if (!accepted) {
        event->accept();
        return;
    }
    if (accepted == c) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The field answered with another character than the typed one, so that one is inserted here;
    // passing the event on would enter the typed one.
    insert(QString(QChar(accepted)));
    event->accept();
}

bool TNumEdit::leaveField()
{
    // If something that leave runs moves the focus, focusOutEvent comes here again; the inner call
    // returns at once instead of checking twice.
    if (m_leaving)
        return true;
    m_leaving = true;
    const bool ok = m_field.leave(stdtext(text()));
    m_leaving = false;
    showValue();
    if (!ok) {
        // Back to the field once the focus change that left it has ended.
        QTimer::singleShot(0, this, [this] {
            setFocus(Qt::OtherFocusReason);
            selectAll();
        });
        selectAll();
    }
    return ok;
}

void TNumEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Another window or a pop-up taking the focus does not leave the field.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    leaveField();
}
