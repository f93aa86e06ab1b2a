/*
 * Compiles a user's formula and evaluates it on the engine the object holds. Callers set the
 * variables, then call calc, which recompiles only when needed before running the engine. A
 * failure leaves its reason in E, which a later success does not clear, so the text means
 * something only after a failure.
 */
#include "foundation/calculator.h"

#include "foundation/dialogform.h"

Calculator* theCalculator = nullptr;

Calculator::Calculator(const Calculator&)
{
}

Calculator& Calculator::operator=(const Calculator& other)
{
    if (this != &other) {
        compiled = false;
        compiledFormula.clear();
        E.clear();
    }
    return *this;
}

void Calculator::setValue(const std::string& name, double value)
{
    if (!engine.setvar(name, value))
        E = engine.errorMessage();
}

bool Calculator::compile(const std::string& formula, bool verb)
{
    // Forgotten before parsing, so after a failed parse calc compiles again even for the same
    // text.
    compiled = false;
    compiledFormula.clear();
    if (engine.parse(formula) != 0)
        E = engine.errorMessage();
    else if (engine.parserMode() != 1)
        E = "Invalid parser mode";
    else {
        compiled = true;
        compiledFormula = formula;
    }
    if (verb && !compiled)
        showPlainMessage(E);
    return compiled;
}

bool Calculator::process(bool verb, double& res)
{
    bool ok = false;
    if (!compiled)
        E = "Not compiled";
    else if (engine.run() != 0)
        E = engine.errorMessage();
    else {
        res = engine.getvar("@");
        ok = true;
    }
    if (verb && !ok)
        showPlainMessage(E);
    return ok;
}

bool Calculator::calc(const std::string& formula, double& res)
{
    // A formula compiled once stays in the engine; comparing the text makes
    // an edited formula take effect at its next evaluation.
    if (!compiled || formula != compiledFormula)
        compile(formula, false);
    // After a failed compile process is not called, so the parse error stays in E instead of
    // becoming "Not compiled".
    return compiled && process(false, res);
}

std::string Calculator::errorMessage() const
{
    return E;
}
