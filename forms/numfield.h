#pragma once

#include <functional>
#include <string>
#include <utility>

// The rules of the number field (the program's `TCustomNumEdit`) without the
// window: the value, its limits, the number type and display format, what a
// typed character may be, and the check made when the user leaves the field.
// The field `TNumEdit` (forms/ui/numedit.h) shows text() and asks this
// object at each key and when the focus leaves.
//
// Values are Extended, the 80-bit long double, so that the limits of the
// widest type (±1.1e4932) are representable. Refusals show an error box
// through the message dialog (DialogForm) with the texts below.

enum TNumericType
{
    ntGeneral,
    ntExponent,
    ntFixed
};

enum TDataType
{
    dtByte,
    dtDouble,
    dtExtended,
    dtInteger,
    dtLongint,
    dtReal,
    dtShortint,
    dtSingle,
    dtWord,
    dtLongWord,
    dtHexByte,
    dtHexWord,
    dtHexLongWord
};

using Extended = long double;

class NumField
{
public:
    NumField();

    // The caller's extra check of a value that passed the limits: it may
    // change the value and leaves its verdict in the last argument (true on
    // entry).
    using ValidateEvent = std::function<void(NumField& sender, Extended& value, bool& verdict)>;

    Extended value() const
    {
        return m_value;
    }
    // Takes v when it differs and valid(v) accepts it (a refused v is shown
    // all the same, for correction).
    void setValue(Extended v);
    Extended min() const
    {
        return m_min;
    }
    Extended max() const
    {
        return m_max;
    }
    // A limit is kept within the number type's range and never passes the
    // other limit; the value is moved inside it.
    void setMin(Extended v);
    void setMax(Extended v);
    int digits() const
    {
        return m_digits;
    }
    void setDigits(int d);
    int decimals() const
    {
        return m_decimals;
    }
    void setDecimals(int d);
    TDataType dataType() const
    {
        return m_dataType;
    }
    // A type that is not a float type shows in the general format; limits
    // outside the type's range become its bounds, a value outside it 0.
    void setDataType(TDataType t);
    TNumericType numericType() const
    {
        return m_numericType;
    }
    // Float types only; choosing the format already set goes back to general.
    void setNumericType(TNumericType f);
    bool validate() const
    {
        return m_validate;
    }
    // Switched on with the value outside the limits, the value becomes Min.
    void setValidate(bool on);
    void setValidateEvent(ValidateEvent e)
    {
        m_event = std::move(e);
    }

    // Whether v may be the value: within the limits (with Validate on; 0.001
    // of slack for the integer types) and then what the validate event says.
    // A value outside the limits shows the limits message. When the answer is
    // false, v becomes the value and is shown, so the field holds the refused
    // number for correction.
    bool valid(Extended& v);

    // The text the field shows.
    const std::string& text() const
    {
        return m_text;
    }

    // A character typed into the field whose text is `current`: the character
    // to insert (a comma or point becomes the decimal separator), or 0 when it
    // is refused. Control characters (backspace, tab, line feed, enter,
    // escape) pass.
    char keyPress(char c, const std::string& current) const;

    // The user leaves the field with `typed` in it: true when the field may be
    // left (the number became the value); false when the focus is to stay
    // with all text selected (no number: the conversion message; refused by
    // valid).
    bool leave(const std::string& typed);

    // The value within the range of a type, else 0 (integers rounded).
    int asByte() const;
    int asShortInt() const;
    int asWord() const;
    int asInteger() const;
    long long asLongint() const;
    long long asLongWord() const;
    double asDouble() const;
    double asReal() const;
    float asSingle() const;

    static bool isFloat(TDataType t);
    static bool isHex(TDataType t);
    // The range of a type; dtExtended: the widest limits.
    static std::pair<Extended, Extended> typeLimits(TDataType t);
    // A number in the display format, as the field shows it.
    static std::string formatFloat(Extended v, TNumericType f, int digits, int decimals);

    // The program's texts of the field (replaced from the language file).
    std::string txtNoNumber = "'%s' is no valid numeric input.";
    std::string txtRange = "Value must be between %g and %g.";
    std::string txtRangeHex = "Value must be between %x and %x.";

    static constexpr Extended widest = 1.1e4932L;
    static constexpr int maxLength = 12; // characters the field takes

private:
    void applyTypeLimits();
    void showValue();
    bool convert(const std::string& typed, Extended& v) const;

    Extended m_value = 0;
    Extended m_min = -widest;
    Extended m_max = widest;
    int m_digits = 12;
    int m_decimals = 2;
    TNumericType m_numericType = ntGeneral;
    TDataType m_dataType = dtExtended;
    bool m_validate = true;
    ValidateEvent m_event;
    std::string m_text = "0.0";
};
