#pragma once

#include <memory>
#include <string>

// One runtime of the formula engine in which users write their rules (K
// factors, McMahon corrections, the draw probability): a formula over named
// real variables, compiled once and evaluated many times. Built on muParser,
// one parser per engine; variables set on one engine are not seen by
// another.
//
// The language is muParser's: + - * / ^, comparisons, && ||, the conditional
// a ? b : c, functions such as min, max, abs, sqrt, and several expressions
// separated by ',' (the value is the last one's). A variable is assigned
// with '='; a name the formula assigns becomes a variable of the engine when
// the formula is compiled. The formula's value is the variable "@": a formula that assigns
// "@" leaves there what it assigned; any other formula, such as the bare
// expression "P", leaves there its own value. muParser knows no '@' in
// names, so the engine declares it a name character: "@" is a variable like
// any other and always exists (0 until set).
//
// Texts are UTF-8. Nothing here throws: errors are return values and the
// text of errorMessage().
class FormulaEngine
{
public:
    FormulaEngine();
    ~FormulaEngine();
    FormulaEngine(const FormulaEngine&) = delete;
    FormulaEngine& operator=(const FormulaEngine&) = delete;

    // Compiles the formula, replacing the one compiled before: 0 when it is
    // well formed, non-zero on a syntax error (errorMessage tells which).
    // A variable the formula only reads need not be set yet; one that is
    // still unset when the formula runs makes run fail.
    int parse(const std::string& formula);
    // The engine's parser mode; this engine has one only, 1.
    int parserMode() const;
    // Evaluates the compiled formula and leaves its value in "@": 0 on
    // success, non-zero on an error (no formula compiled, an unset variable,
    // a value that is not a number).
    int run();
    // The text of the last error; empty after a success.
    const std::string& errorMessage() const;

    // The value of a variable; 0 for one never set.
    double getvar(const std::string& name) const;
    // Creates or overwrites a variable. A name the engine cannot hold (empty,
    // beginning with a digit, with a character outside letters, digits, '_'
    // and '@', or a built-in constant's) is refused: false, with the reason
    // in errorMessage().
    bool setvar(const std::string& name, double value);

private:
    struct Impl;
    Impl& made();
    std::unique_ptr<Impl> impl; // made at first use
};
