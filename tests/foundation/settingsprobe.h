#pragma once

// Table-driven access to the settings fields behind the settings-file
// elements: give a field a value other than the one it has, compare a field
// of two objects, show a field. Elements without a field of their own
// (kind Element) are left to the caller.

#include "foundation/settings.h"
#include "foundation/settingselements.h"

#include <string>
#include <variant>

inline bool hasField(const SettingsElement& e)
{
    return !std::holds_alternative<std::monostate>(e.field);
}

// A value unlike the current one that the element's kind can carry through
// the file: texts with characters the writer must escape, codes inside the
// choice's range, hexadecimal values of the element's width.
inline void setOtherValue(Settings& s, const SettingsElement& e)
{
    switch (e.kind) {
    case SettingKind::Text:
    case SettingKind::Trimmed:
    case SettingKind::Skipped:
        s.*std::get<std::string Settings::*>(e.field) = std::string("v:") + e.name + " <a|b>\"c\\d{%}\xC3\xA9";
        break;
    case SettingKind::Quoted:
        s.*std::get<std::string Settings::*>(e.field) = " :";
        break;
    case SettingKind::Flag: {
        bool& b = s.*std::get<bool Settings::*>(e.field);
        b = !b;
        break;
    }
    case SettingKind::Integer:
        if (auto m = std::get_if<int Settings::*>(&e.field))
            s.** m += 7;
        else
            s.*std::get<int64_t Settings::*>(e.field) += 5000000000LL;
        break;
    case SettingKind::Hex:
        s.*std::get<int Settings::*>(e.field) = e.param <= 4 ? 0x2B4D : 0x7BCD0234;
        break;
    case SettingKind::Hex64:
        s.*std::get<int64_t Settings::*>(e.field) = 0x123456789ALL;
        break;
    case SettingKind::Choice: {
        int& c = s.*std::get<int Settings::*>(e.field);
        c = (c + 1) % e.param;
        break;
    }
    case SettingKind::Date:
        s.*std::get<DateTime Settings::*>(e.field) = 45123; // 2023-07-16
        break;
    case SettingKind::Element:
        break;
    }
}

inline std::string fieldText(const Settings& s, const SettingsElement& e)
{
    return std::visit(
        [&](auto m) -> std::string {
            if constexpr (std::is_same_v<decltype(m), std::monostate>)
                return "(no field)";
            else if constexpr (std::is_same_v<decltype(m), std::string Settings::*>)
                return "\"" + s.*m + "\"";
            else
                return std::to_string(s.*m);
        },
        e.field);
}

inline bool sameField(const Settings& a, const Settings& b, const SettingsElement& e)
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
