#pragma once

#include "platform/formulaengine.h"

#include <string>

// The formula engine of one owner of a user formula: a K-factor rule, a
// McMahon rule, a competition's draw-probability formula, and the program's
// global instance with which the rule editors check a typed formula. Each
// owner has its own, so each keeps its compiled formula and its variables.
//
// Formulas read named real variables that the owner sets before each
// evaluation (setValue) and leave their value in the variable "@"; the
// language is the engine's (platform/formulaengine.h). Errors are not
// fatal: the operations return false and errorMessage() says why.
class Calculator
{
public:
    Calculator() = default; // nothing compiled yet
    // A copy of an owner (a rule copied with its list) gets an engine of its
    // own with nothing compiled and no variables: it compiles the owner's
    // formula at its first use, and never shares a runtime.
    Calculator(const Calculator&);
    Calculator& operator=(const Calculator&);

    // Creates or overwrites the variable `name`.
    void setValue(const std::string& name, double value);
    // Compiles `formula` in place of the one compiled before; true when it
    // compiled. With verb a failure is shown as a plain message.
    bool compile(const std::string& formula, bool verb);
    // Evaluates the compiled formula: true with its value (the variable "@")
    // in res; false with "Not compiled" when nothing is compiled, or with the
    // engine's error. With verb a failure is shown as a plain message.
    bool process(bool verb, double& res);
    // Compiles `formula` when it is not the formula compiled last (nothing
    // compiled yet, an earlier compile failed, or the owner's formula was
    // edited), then evaluates it. True when a value was produced.
    bool calc(const std::string& formula, double& res);
    // The last error text.
    std::string errorMessage() const;

    bool compiled = false; // a formula is compiled into the engine
    std::string E; // the last error text

private:
    FormulaEngine engine;
    std::string compiledFormula; // the text of the compiled formula
};

// The program's instance with which the rule editors check formulas; null
// while the owner of the process-wide objects (AppObjects) does not live.
extern Calculator* theCalculator;
