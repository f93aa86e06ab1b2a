/*
 * Checks a numeric entry field without a window: which keys it accepts, how leaving it turns text
 * into a value, and how a value is shown as text. Type, limits, validation switch and display
 * format are state of the field that affect one another, so the order of the setter calls matters
 * in many tests. A refused input shows up twice, as a false result from leave and as a message on
 * the console, which the tests search for its wording.
 */
#include "forms/numfield.h"
#include "foundation/numformat.h"
#include "tests/foundation/testapp.h"

#include <gtest/gtest.h>
#include <string>

namespace numfield_test {

// The process-wide objects, so that the field's error boxes go to the
// console form, whose lines the test reads.
struct NumFieldTest : AppTest
{
    NumField f;

    // Builds a separate field for each typing case, so the shared field f keeps its type.
    NumField typed(TDataType t)
    {
        NumField n;
        n.setDataType(t);
        return n;
    }
};

TEST_F(NumFieldTest, TypingTakesOnlyWhatTheNumberTypeAllows)
{
    struct Case
    {
        TDataType type;
        const char* current;
        char key;
        char expected; // 0: refused
    };
    // keyPress gets the key and the current text but no caret position, so '-' passes even after
    // "12"; whether the whole text is a number is decided in leave.
    const Case cases[] = {
        { dtInteger, "12", '.', 0 },
        { dtInteger, "12", 'e', 0 },
        { dtInteger, "12", ',', 0 },
        { dtInteger, "12", '-', '-' },
        { dtInteger, "12", '7', '7' },
        { dtInteger, "12", 'a', 0 },
        { dtDouble, "12", 'e', 'e' },
        { dtDouble, "1e2", 'e', 0 },
        { dtDouble, "1e2", 'E', 'E' }, // the check is per character, as typed
        { dtDouble, "12", ',', '.' }, // a comma becomes the decimal separator
        { dtDouble, "1.2", '.', 0 },
        { dtDouble, "1.2", ',', 0 },
        { dtDouble, "1", '+', '+' },
        { dtDouble, "1", 'x', 0 },
        { dtHexWord, "1", 'a', 'a' },
        { dtHexWord, "1", 'F', 'F' },
        { dtHexWord, "1", 'g', 0 },
        { dtHexWord, "1", '-', 0 },
        { dtHexWord, "1", 'e', 'e' }, // a hex digit, not an exponent
        { dtHexWord, "1e", 'e', 'e' },
        { dtByte, "1", '\b', '\b' },
        { dtByte, "1", '\t', '\t' },
        { dtByte, "1", '\r', '\r' },
        { dtByte, "1", 27, 27 },
        { dtByte, "1", ' ', 0 },
    };
    for (const Case& c : cases) {
        const NumField n = typed(c.type);
        EXPECT_EQ(n.keyPress(c.key, c.current), c.expected)
            << "type " << c.type << " text " << c.current << " key " << int(c.key);
    }
}

TEST_F(NumFieldTest, TheLocaleDecimalSeparatorIsTypedReadAndShown)
{
    DecimalSeparatorGuard comma(',');
    f.setDataType(dtDouble);
    EXPECT_EQ(f.keyPress('.', "1"), ',');
    // The text already holds the separator ',' and the typed '.' would become a second one, so it
    // is refused.
    EXPECT_EQ(f.keyPress('.', "1,5"), 0);
    EXPECT_TRUE(f.leave("1,5"));
    EXPECT_EQ(f.value(), 1.5L);
    EXPECT_EQ(f.text(), "1,5");
    // leave does not translate as keyPress does: with ',' as separator, a '.' in the finished text
    // makes it invalid.
    EXPECT_FALSE(f.leave("1.5"));
    EXPECT_NE(console.str().find("'1.5' is no valid numeric input."), std::string::npos);
}

TEST_F(NumFieldTest, LeavingAByteFieldWith300ShowsTheLimitsAndKeepsTheNumber)
{
    f.setDataType(dtByte);
    EXPECT_FALSE(f.leave("300"));
    EXPECT_NE(console.str().find("Value must be between 0 and 255."), std::string::npos);
    EXPECT_EQ(f.text(), "300");
    // A failed range check still stores the number, so after a false result value() may lie
    // outside min() and max().
    EXPECT_EQ(f.value(), 300);
    EXPECT_TRUE(f.leave("255"));
    EXPECT_EQ(f.value(), 255);
}

TEST_F(NumFieldTest, HexFieldsReadAndShowHexadecimal)
{
    f.setDataType(dtHexByte);
    EXPECT_TRUE(f.leave("fF"));
    EXPECT_EQ(f.value(), 255);
    EXPECT_EQ(f.text(), "FF");
    // The text is read as hexadecimal: "100" is 256, one above the limit, which the message also
    // writes in hexadecimal as ff.
    EXPECT_FALSE(f.leave("100"));
    EXPECT_NE(console.str().find("Value must be between 0 and ff."), std::string::npos);
    EXPECT_FALSE(f.leave("1.5"));
}

TEST_F(NumFieldTest, TextThatIsNoNumberShowsTheConversionMessage)
{
    for (const char* text : { "abc", "", "1e", "--1", "1.2.3", "+" }) {
        // Emptied for each text, so that a message left by the one before cannot satisfy the
        // search.
        console.str("");
        EXPECT_FALSE(f.leave(text)) << text;
        EXPECT_NE(console.str().find("'" + std::string(text) + "' is no valid numeric input."), std::string::npos)
            << text;
    }
    EXPECT_TRUE(f.leave(" -1.5e3 "));
    EXPECT_EQ(f.value(), -1500);
}

TEST_F(NumFieldTest, WithValidateOffOnlyTheValidateEventRefuses)
{
    f.setDataType(dtByte);
    f.setValidate(false);
    EXPECT_TRUE(f.leave("1000"));
    EXPECT_EQ(f.value(), 1000);

    int asked = 0;
    f.setValidateEvent([&](NumField&, Extended& v, bool& ok) {
        ++asked;
        // The handler alone decides here: 5000 is refused, while 1999 passes although it is far
        // above the byte limit of 255.
        ok = v < 2000;
    });
    console.str("");
    EXPECT_FALSE(f.leave("5000"));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(f.text(), "5000");
    EXPECT_EQ(console.str().find("Value must be"), std::string::npos);
    EXPECT_TRUE(f.leave("1999"));
}

TEST_F(NumFieldTest, TheValidateEventMayAdjustTheValue)
{
    // The handler leaves its bool alone and the input is accepted, so the flag arrives as true;
    // what gets stored is the changed value.
    f.setValidateEvent([](NumField&, Extended& v, bool&) { v = v * 2; });
    EXPECT_TRUE(f.leave("21"));
    EXPECT_EQ(f.value(), 42);
}

TEST_F(NumFieldTest, LimitsNeverCross)
{
    f.setMax(10);
    // A minimum above the maximum is cut to it, so 20 becomes 10. In the same way setMax(-3) below
    // stops at the minimum 0 and pulls the value 5 down with it.
    f.setMin(20);
    EXPECT_EQ(f.min(), 10);
    EXPECT_EQ(f.max(), 10);
    f.setMin(0);
    f.setValue(5);
    f.setMax(-3);
    EXPECT_EQ(f.max(), 0);
    EXPECT_EQ(f.value(), 0); // the value follows the limit
}

TEST_F(NumFieldTest, SwitchingToByteResetsValueAndLimitsToTheTypesRange)
{
    f.setValidate(false);
    f.setValue(1000);
    f.setValidate(true);
    EXPECT_EQ(f.value(), 1000); // within the widest limits
    f.setDataType(dtByte);
    // The old 1000 is dropped for 0, not cut to the nearest limit 255.
    EXPECT_EQ(f.value(), 0);
    EXPECT_EQ(f.min(), 0);
    EXPECT_EQ(f.max(), 255);
    EXPECT_EQ(f.text(), "0");
}

TEST_F(NumFieldTest, SwitchingValidateOnMovesAnOutsideValueToMin)
{
    f.setDataType(dtInteger);
    f.setMin(5);
    f.setMax(9);
    f.setValidate(false);
    f.setValue(100);
    EXPECT_EQ(f.value(), 100);
    // Validation must be off for 100 to get in. Switching it on picks the minimum 5, though the
    // maximum 9 is nearer.
    f.setValidate(true);
    EXPECT_EQ(f.value(), 5);
    EXPECT_EQ(f.text(), "5");
}

TEST_F(NumFieldTest, SetValueOutsideTheLimitsIsRefusedButShown)
{
    f.setDataType(dtWord);
    f.setValue(70000);
    EXPECT_NE(console.str().find("Value must be between 0 and 65535."), std::string::npos);
    EXPECT_EQ(f.text(), "70000");
}

TEST_F(NumFieldTest, IntegerTypesAllowAThousandthOfSlack)
{
    f.setDataType(dtInteger);
    f.setMax(10);
    Extended v = 10.0005L;
    // 10.0005 is only 0.0005 over the limit, within the slack of 0.001. The dtDouble check below
    // relies on the limit of 10 outliving the change of type.
    EXPECT_TRUE(f.valid(v));
    f.setDataType(dtDouble);
    v = 10.0005L;
    EXPECT_FALSE(f.valid(v));
}

TEST_F(NumFieldTest, TheAsAccessorsAnswerZeroOutsideTheirType)
{
    f.setValue(40000);
    // 40000 is above 32767, the top of a signed 16-bit number, so asInteger answers 0, while the
    // unsigned asWord can hold it.
    EXPECT_EQ(f.asInteger(), 0);
    EXPECT_EQ(f.asWord(), 40000);
    EXPECT_EQ(f.asLongint(), 40000);
    EXPECT_EQ(f.asByte(), 0);
    f.setValue(-2.5);
    EXPECT_EQ(f.asShortInt(), -2); // rounded half to even
    EXPECT_EQ(f.asLongWord(), 0);
    f.setValue(1e300L);
    EXPECT_EQ(f.asDouble(), 1e300);
    EXPECT_EQ(f.asSingle(), 0.0f);
    EXPECT_EQ(f.asReal(), 0.0);
}

TEST_F(NumFieldTest, TheDisplayFormats)
{
    struct Case
    {
        TDataType type;
        TNumericType format;
        int digits;
        int decimals;
        Extended value;
        const char* text;
    };
    // With 3 digits, 1234.5 has too many places before the point, so even ntFixed falls back to an
    // exponent. In ntExponent, decimals sets the least number of exponent digits: 2 gives E+03, 0
    // gives E-1. Integer types round, with halves going to the even number, so 2.5 shows "2".
    const Case cases[] = {
        { dtDouble, ntGeneral, 12, 2, 1234.5L, "1234.5" },
        { dtDouble, ntGeneral, 12, 2, 0, "0" },
        { dtDouble, ntGeneral, 12, 2, 1e20L, "1E20" },
        { dtDouble, ntGeneral, 12, 2, 0.00001L, "0.00001" },
        { dtDouble, ntGeneral, 12, 2, 0.000001L, "1E-6" },
        { dtDouble, ntGeneral, 3, 2, 1234.5L, "1.23E3" },
        { dtDouble, ntExponent, 4, 2, 1234.56L, "1.235E+03" },
        { dtDouble, ntExponent, 4, 0, -0.5L, "-5.000E-1" },
        { dtDouble, ntFixed, 12, 2, 1234.5L, "1234.50" },
        { dtDouble, ntFixed, 3, 2, 1234.5L, "1.23E+03" },
        { dtInteger, ntGeneral, 12, 2, 2.6L, "3" },
        { dtWord, ntGeneral, 12, 2, 2.5L, "2" },
        { dtHexWord, ntGeneral, 12, 2, 48879, "BEEF" },
    };
    for (const Case& c : cases) {
        NumField n;
        n.setValidate(false);
        // The type comes before the value because changing it can reset the value, as the switch
        // to dtByte does.
        n.setDataType(c.type);
        n.setDigits(c.digits);
        n.setDecimals(c.decimals);
        // Choosing a format that is already set switches it off again, so general, where a new
        // field starts, is not set here.
        if (c.format != ntGeneral)
            n.setNumericType(c.format);
        n.setValue(c.value);
        EXPECT_EQ(n.text(), c.text) << c.text;
    }
}

TEST_F(NumFieldTest, ChoosingTheSameFormatAgainGoesBackToGeneral)
{
    f.setDataType(dtDouble);
    f.setNumericType(ntFixed);
    EXPECT_EQ(f.numericType(), ntFixed);
    f.setNumericType(ntFixed);
    EXPECT_EQ(f.numericType(), ntGeneral);
    f.setDataType(dtInteger);
    f.setNumericType(ntExponent);
    // An integer field does not take up the exponent format and stays general.
    EXPECT_EQ(f.numericType(), ntGeneral);
}

TEST_F(NumFieldTest, ANewFieldShowsZero)
{
    EXPECT_EQ(f.text(), "0");
    EXPECT_EQ(f.dataType(), dtExtended);
    EXPECT_EQ(f.max(), NumField::widest);
}

} // namespace numfield_test
