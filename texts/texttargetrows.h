#pragma once

#include "texts/texttargets.h"

#include <string_view>

// The rows of the text target tables, made by kind: what every block of
// rows writes its rows with.
namespace textrows {

// The window's own caption.
constexpr TextTargetRow caption(int number, std::string_view window, std::string_view english)
{
    return { number, TextTargetKind::WindowCaption, window, {}, 0, english };
}

// The caption of a label, button, group box, page or menu of the window.
constexpr TextTargetRow control(int number, std::string_view window, std::string_view target, std::string_view english)
{
    return { number, TextTargetKind::ControlText, window, target, 0, english };
}

constexpr TextTargetRow menuItem(int number, std::string_view window, std::string_view target, std::string_view english)
{
    return { number, TextTargetKind::MenuItem, window, target, 0, english };
}

// The heading of column `index` (from 0) of a list.
constexpr TextTargetRow column(
    int number, std::string_view window, std::string_view list, int index, std::string_view english)
{
    return { number, TextTargetKind::ListColumn, window, list, index, english };
}

// The tool tip of a control.
constexpr TextTargetRow hint(int number, std::string_view window, std::string_view target, std::string_view english)
{
    return { number, TextTargetKind::ControlHint, window, target, 0, english };
}

// A string field of the window, read when the window builds what shows it.
constexpr TextTargetRow field(int number, std::string_view window, std::string_view name, std::string_view english)
{
    return { number, TextTargetKind::WindowString, window, name, 0, english };
}

// Entry `index` (from 0) of an enumeration table.
constexpr TextTargetRow entry(int number, std::string_view table, int index, std::string_view english)
{
    return { number, TextTargetKind::TableEntry, {}, table, index, english };
}

} // namespace textrows
