#include "platform/formulaengine.h"

#include <cmath>
#include <map>
#include <muParser.h>
#include <regex>
#include <vector>

namespace {

constexpr const char* RESULT_VAR = "@";

// The names a formula assigns ("x = ..."); '==' is a comparison, not an
// assignment, and '<=', '>=', '!=' have no name before their '='.
std::vector<std::string> assignedNames(const std::string& formula)
{
    static const std::regex assignment(R"(([A-Za-z_@][A-Za-z0-9_@]*)\s*=(?!=))");
    std::vector<std::string> names;
    for (auto it = std::sregex_iterator(formula.begin(), formula.end(), assignment); it != std::sregex_iterator(); ++it)
        names.push_back((*it)[1].str());
    return names;
}

} // namespace

struct FormulaEngine::Impl
{
    mu::Parser parser;
    // A std::map, because muParser keeps the address of each variable.
    std::map<std::string, double> vars;
    bool compiled = false;
    bool ownResult = false; // the compiled formula assigns "@"
    std::string error;

    Impl()
    {
        const std::string names = std::string(parser.ValidNameChars()) + RESULT_VAR;
        parser.DefineNameChars(names.c_str());
    }

    bool define(const std::string& name, double value)
    {
        auto it = vars.find(name);
        if (it != vars.end()) {
            it->second = value;
            return true;
        }
        it = vars.emplace(name, value).first;
        try {
            parser.DefineVar(name, &it->second);
            return true;
        } catch (const mu::Parser::exception_type& e) {
            vars.erase(it);
            error = e.GetMsg();
            return false;
        }
    }
};

// The parser is made at the engine's first use: setting up muParser's
// functions and operators costs more than most owners' whole work, and most
// owners (the rules of every competition made or opened) never run a formula.
FormulaEngine::FormulaEngine() = default;

FormulaEngine::~FormulaEngine() = default;

FormulaEngine::Impl& FormulaEngine::made()
{
    if (!impl) {
        impl = std::make_unique<Impl>();
        impl->define(RESULT_VAR, 0);
    }
    return *impl;
}

int FormulaEngine::parse(const std::string& formula)
{
    made();
    impl->compiled = false;
    impl->error.clear();
    // A name the formula assigns is a variable of the formula's own, made
    // here (0 until assigned); a name it only reads must be set by the owner.
    impl->ownResult = false;
    for (const std::string& name : assignedNames(formula)) {
        if (name == RESULT_VAR)
            impl->ownResult = true;
        else if (!impl->vars.count(name) && !impl->define(name, 0))
            return 1;
    }
    try {
        impl->parser.SetExpr(formula);
        // Builds the byte code without evaluating: syntax errors show here,
        // variables not set yet do not.
        impl->parser.GetUsedVar();
    } catch (const mu::Parser::exception_type& e) {
        impl->error = e.GetMsg();
        return 1;
    }
    impl->compiled = true;
    return 0;
}

int FormulaEngine::parserMode() const
{
    return 1;
}

int FormulaEngine::run()
{
    made();
    impl->error.clear();
    if (!impl->compiled) {
        impl->error = "No formula";
        return 1;
    }
    double value = 0;
    try {
        value = impl->parser.Eval();
    } catch (const mu::Parser::exception_type& e) {
        impl->error = e.GetMsg();
        return 1;
    }
    if (!impl->ownResult)
        impl->vars[RESULT_VAR] = value;
    if (!std::isfinite(impl->vars[RESULT_VAR])) {
        impl->error = "The formula's value is not a number";
        return 1;
    }
    return 0;
}

const std::string& FormulaEngine::errorMessage() const
{
    static const std::string none;
    return impl ? impl->error : none;
}

double FormulaEngine::getvar(const std::string& name) const
{
    if (!impl)
        return 0.0;
    const auto it = impl->vars.find(name);
    return it == impl->vars.end() ? 0.0 : it->second;
}

bool FormulaEngine::setvar(const std::string& name, double value)
{
    return made().define(name, value);
}
