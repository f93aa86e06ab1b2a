#include "foundation/calculator.h"
#include "tests/foundation/testapp.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct Calc : AppTest
{
    Calculator calc;

    // The value of formula with the variables set, or "error: <text>".
    std::string eval(const std::string& formula)
    {
        double res = 0;
        if (!calc.calc(formula, res))
            return "error: " + calc.errorMessage();
        return std::to_string(res);
    }
};

TEST_F(Calc, FormulasOverNamedVariables)
{
    calc.setValue("r", 2350);
    calc.setValue("a", 2100);
    calc.setValue("n", 12);
    calc.setValue("P", 30);
    struct Case
    {
        const char* formula;
        double value;
    } cases[] = {
        { "P", 30 }, // a bare expression is its own value
        { "P * 1.5", 45 },
        { "@ = P / 2", 15 }, // the value is what "@" holds
        { "@=r<2400 ? 20 : 10", 20 },
        { "n < 30 ? 40 : (r >= 2400 ? 10 : 20)", 40 },
        { "x = a - 2000, @ = x / 10", 10 }, // several expressions; the formula assigns "@"
        { "x = 4, x * 2", 8 }, // ... or its last value is the result
        { "@ == 0 ? 7 : 9", 7 }, // a comparison with "@" is no assignment
        { "max(r, a) - min(r, a)", 250 },
        { "sqrt(16) + abs(-2) + 2^3", 14 },
    };
    for (const Case& c : cases) {
        calc.setValue("@", 0);
        double res = -1;
        EXPECT_TRUE(calc.compile(c.formula, false)) << c.formula << ": " << calc.errorMessage();
        EXPECT_TRUE(calc.process(false, res)) << c.formula << ": " << calc.errorMessage();
        EXPECT_DOUBLE_EQ(res, c.value) << c.formula;
    }
}

TEST_F(Calc, AnEditedFormulaTakesEffect)
{
    calc.setValue("P", 30);
    EXPECT_EQ(eval("P"), "30.000000");
    EXPECT_EQ(eval("P / 2"), "15.000000"); // not the formula compiled first
    calc.setValue("P", 10);
    EXPECT_EQ(eval("P / 2"), "5.000000"); // the same formula, new values
}

TEST_F(Calc, ErrorsAreMessagesNotFailures)
{
    double res = 0;
    EXPECT_FALSE(calc.process(false, res));
    EXPECT_EQ(calc.errorMessage(), "Not compiled");

    EXPECT_FALSE(calc.compile("P * ", false));
    EXPECT_FALSE(calc.compiled);
    EXPECT_FALSE(calc.errorMessage().empty());
    EXPECT_FALSE(calc.process(false, res));
    EXPECT_EQ(calc.errorMessage(), "Not compiled");
    EXPECT_FALSE(calc.compile("(P", false));
    EXPECT_FALSE(calc.compile("", false));

    // A variable nobody set compiles (the editors check formulas before any
    // value exists) and fails when the formula runs.
    EXPECT_TRUE(calc.compile("unknown + 1", false));
    EXPECT_FALSE(calc.process(false, res));
    EXPECT_NE(calc.errorMessage().find("unknown"), std::string::npos) << calc.errorMessage();

    // A value that is no number is no result.
    EXPECT_EQ(eval("1 / 0").substr(0, 6), "error:");
    EXPECT_EQ(eval("sqrt(-1)").substr(0, 6), "error:");
    EXPECT_TRUE(plain.empty()); // none of this was shown
}

TEST_F(Calc, AFailedCompileIsTriedAgainAtTheNextCall)
{
    EXPECT_EQ(eval("P").substr(0, 6), "error:"); // P not set yet: compiled, fails to run
    EXPECT_EQ(eval("P +").substr(0, 6), "error:");
    calc.setValue("P", 4);
    EXPECT_EQ(eval("P + 1"), "5.000000");
}

TEST_F(Calc, VerboseFailuresAreShownAsPlainMessages)
{
    EXPECT_FALSE(calc.compile("1 +", true));
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0], calc.errorMessage());
    double res = 0;
    Calculator fresh;
    EXPECT_FALSE(fresh.process(true, res));
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_EQ(plain[1], "Not compiled");
}

TEST_F(Calc, EachEngineHasItsOwnVariablesAndFormula)
{
    Calculator other;
    calc.setValue("P", 1);
    other.setValue("P", 2);
    double a = 0, b = 0;
    EXPECT_TRUE(calc.calc("P * 10", a));
    EXPECT_TRUE(other.calc("P", b));
    EXPECT_DOUBLE_EQ(a, 10);
    EXPECT_DOUBLE_EQ(b, 2);

    // A copy compiles afresh on its own engine and shares nothing.
    Calculator copy(calc);
    EXPECT_FALSE(copy.compiled);
    double c = 0;
    EXPECT_FALSE(copy.calc("P * 10", c)); // no P on its engine
    copy.setValue("P", 3);
    EXPECT_TRUE(copy.calc("P * 10", c));
    EXPECT_DOUBLE_EQ(c, 30);
    EXPECT_TRUE(calc.calc("P * 10", a));
    EXPECT_DOUBLE_EQ(a, 10);
}

TEST_F(Calc, BadVariableNamesAreRefused)
{
    calc.setValue("1x", 5);
    EXPECT_FALSE(calc.errorMessage().empty());
    calc.setValue("_pi", 5); // a constant of the engine
    EXPECT_EQ(eval("_pi > 3 && _pi < 4"), "1.000000");
}

TEST_F(Calc, TheProgramHasOneForTheEditors)
{
    ASSERT_NE(theCalculator, nullptr);
    EXPECT_TRUE(theCalculator->compile("r < 2400 ? 20 : 10", false));
    EXPECT_FALSE(theCalculator->compile("r < ", false));
    EXPECT_FALSE(theCalculator->errorMessage().empty());
}

} // namespace
