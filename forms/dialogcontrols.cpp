/*
 * Keeps a dialog's control states by name and turns their texts into numbers. A name has to go
 * through add first: the lookups throw on an undeclared one instead of making it, and the number
 * readers pass through them. A default therefore covers unreadable text, not a missing control.
 * The kind given to add later decides how typedNumber reads the text.
 */
#include "forms/dialogcontrols.h"

#include "foundation/numbertext.h"
#include "foundation/numformat.h"
#include "foundation/settings.h"

#include <cstdint>
#include <ostream>
#include <stdexcept>

ControlState& DialogControls::add(const std::string& name, ControlKind k)
{
    // A repeated add of the same kind returns the state as it stands, its text and flags kept.
    auto [it, made] = states.try_emplace(name);
    if (made)
        it->second.kind = k;
    else if (it->second.kind != k)
        throw std::logic_error("control " + name + " is declared as " + controlKindName(it->second.kind) + " and as "
            + controlKindName(k));
    return it->second;
}

ControlState& DialogControls::operator[](const std::string& name)
{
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

std::optional<double> DialogControls::typedNumber(const std::string& name) const
{
    const ControlState& st = at(name);
    return parsedNumber(st.text, st.kind);
}

std::optional<double> DialogControls::parsedNumber(const std::string& text, ControlKind k)
{
    if (k == ControlKind::WholeNumber || k == ControlKind::ShortcutKey) {
        int64_t v = 0;
        // A double is exact for whole numbers up to 2^53; larger ones may be rounded here, while
        // whole returns them unrounded.
        if (parseDecimal(text, 64, v) == IntegerText::Valid)
            return double(v);
        return std::nullopt;
    }
    double v = 0;
    if (parseReal(text, v))
        return v;
    return std::nullopt;
}

std::string DialogControls::numberText(double v)
{
    return generalNumberText(v, formatSettings().decimalSeparator);
}

double DialogControls::percentageFactor()
{
    // While theSettings is null the factor is 1, so a half shows as 0.5; with showTruePerc on it
    // shows as 50.
    return theSettings && theSettings->showTruePerc ? 100 : 1;
}

const char* controlKindName(ControlKind k)
{
    // There is no default case, so compilers that warn about unhandled enumerators point here when
    // a kind is added.
    switch (k) {
    case ControlKind::Edit:
        return "Edit";
    case ControlKind::WholeNumber:
        return "WholeNumber";
    case ControlKind::Number:
        return "Number";
    case ControlKind::Percentage:
        return "Percentage";
    case ControlKind::CheckBox:
        return "CheckBox";
    case ControlKind::Choice:
        return "Choice";
    case ControlKind::Date:
        return "Date";
    case ControlKind::RichEdit:
        return "RichEdit";
    case ControlKind::List:
        return "List";
    case ControlKind::Button:
        return "Button";
    case ControlKind::Label:
        return "Label";
    case ControlKind::ShortcutKey:
        return "ShortcutKey";
    }
    return "";
}

std::ostream& operator<<(std::ostream& out, const ControlName& n)
{
    return out << n.text;
}
