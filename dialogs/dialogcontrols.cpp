/*
 * Holds the state of a dialog's controls by name and converts the text of number fields. A control
 * must be added before other code reads or changes it, since both lookups throw std::out_of_range
 * for an unknown name.
 */
#include "dialogs/dialogcontrols.h"

#include "foundation/numbertext.h"
#include "foundation/numformat.h"

#include <stdexcept>

ControlState& DialogControls::add(const std::string& name, ControlKind k)
{
    // Adding an existing name returns that control with its state and its old kind, whatever k is.
    auto [it, made] = states.try_emplace(name);
    if (made)
        it->second.kind = k;
    return it->second;
}

ControlState& DialogControls::operator[](const std::string& name)
{
    // std::map's own operator[] would silently create a control for a misspelt name.
    auto it = states.find(name);
    if (it == states.end())
        throw std::out_of_range("no dialog control " + name);
    return it->second;
}

const ControlState& DialogControls::at(const std::string& name) const
{
    auto it = states.find(name);
    if (it == states.end())
        throw std::out_of_range("no dialog control " + name);
    return it->second;
}

double DialogControls::number(const std::string& name, double dflt) const
{
    double v = dflt;
    return parseReal(at(name).text, v) ? v : dflt;
}

long long DialogControls::whole(const std::string& name, long long dflt) const
{
    int64_t v = 0;
    return parseDecimal(at(name).text, 64, v) == IntegerText::Valid ? v : dflt;
}

std::string DialogControls::numberText(double v)
{
    return generalNumberText(v, formatSettings().decimalSeparator);
}
