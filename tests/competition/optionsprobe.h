#pragma once

// Table-driven access to the CompOptions fields behind the option rows: give
// a field a value other than the one it has, compare a field of two objects,
// show a field. Rows without a field are left to the caller.

#include "competition/optionelements.h"

#include <string>
#include <type_traits>
#include <variant>

inline bool hasField(const OptionElement& e)
{
    return !std::holds_alternative<std::monostate>(e.field);
}

// A value unlike the current one that the row's form carries through the
// file: texts with characters the writer must escape, enumeration values
// inside the range, hexadecimal values of four digits, a whole date.
inline void setOtherValue(CompOptions& o, const OptionElement& e)
{
    if (e.readRange || e.form == OptionForm::Range) {
        const int v = rangeNumber(o, e);
        setRangeNumber(o, e, e.low + (v - e.low + 1) % (e.high - e.low + 1));
        return;
    }
    switch (e.form) {
    case OptionForm::Text:
        o.*std::get<std::string CompOptions::*>(e.field) = std::string("v:") + e.name + " <a|b>\"c\\d{%}\xC3\xA9";
        break;
    case OptionForm::Integer:
        o.*std::get<int CompOptions::*>(e.field) += 7;
        break;
    case OptionForm::Boolean: {
        bool& b = o.*std::get<bool CompOptions::*>(e.field);
        b = !b;
        break;
    }
    case OptionForm::Hex:
        o.*std::get<int CompOptions::*>(e.field) = 0x2B4D;
        break;
    case OptionForm::Real:
        o.*std::get<double CompOptions::*>(e.field) += 1.25;
        break;
    case OptionForm::Int64:
        o.*std::get<int64_t CompOptions::*>(e.field) += 5000000000LL;
        break;
    case OptionForm::Date:
        o.*std::get<double CompOptions::*>(e.field) = 45123; // 2023-07-16
        break;
    case OptionForm::Range:
    case OptionForm::Element:
        break;
    }
}

inline std::string fieldText(const CompOptions& o, const OptionElement& e)
{
    return std::visit(
        [&](auto m) -> std::string {
            if constexpr (std::is_same_v<decltype(m), std::monostate>)
                return "(no field)";
            else if constexpr (std::is_same_v<decltype(m), std::string CompOptions::*>)
                return "\"" + o.*m + "\"";
            else if constexpr (std::is_enum_v<std::remove_cvref_t<decltype(o.*m)>>)
                return std::to_string(int(o.*m));
            else
                return std::to_string(o.*m);
        },
        e.field);
}

inline bool sameField(const CompOptions& a, const CompOptions& b, const OptionElement& e)
{
    return std::visit(
        [&](auto m) {
            if constexpr (std::is_same_v<decltype(m), std::monostate>)
                return true;
            else
                return a.*m == b.*m;
        },
        e.field);
}
