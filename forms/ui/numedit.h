#pragma once

#include "forms/numfield.h"

#include <QLineEdit>

// The number field of the program's windows (the program's `TNumEdit`): a
// one-line edit that takes only what its number type allows while typing,
// checks the number against its limits when the focus leaves it (to another
// control of its window), and keeps the focus, all text selected, until the
// number is valid. The rules are those of NumField; the properties below
// change them and show the field's text again.
class TNumEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TNumEdit(QWidget* parent = nullptr);

    // The rules; after changing them directly, call showValue.
    NumField& field()
    {
        return m_field;
    }
    const NumField& field() const
    {
        return m_field;
    }
    void showValue();

    Extended value() const
    {
        return m_field.value();
    }
    void setValue(Extended v);
    void setMin(Extended v);
    void setMax(Extended v);
    void setDigits(int d);
    void setDecimals(int d);
    void setDataType(TDataType t);
    void setNumericType(TNumericType f);
    void setValidate(bool on);
    void setValidateEvent(NumField::ValidateEvent e);

    // What leaving the field does: true when it may be left (the number is
    // the value now); false when the focus has to stay.
    bool leaveField();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    NumField m_field;
    bool m_leaving = false;
};
