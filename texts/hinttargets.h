#pragma once

#include "texts/texttargets.h"

#include <span>
#include <string_view>

// What each hint number of a hints file gives its tool tip to, and which
// tool tips are passed on to controls that have no number of their own.
//
// Hint numbers run from 0 to kLastHintNumber. Every number with a control
// has one row (kind ControlHint, no English default: without a hints file a
// control keeps the tool tip of its design); a row with an empty target is
// the window's own tool tip. Two numbers are catalogue texts instead, the
// formats of the PGN identifier's tool tip (kIdentifierHints). 0 and
// kSilentHintNumber are no hint numbers but are ignored without a
// complaint; any other number without a row is no hint number.

inline constexpr int kLastHintNumber = 5102;
// A number some hints files carry that has no target and is not logged.
inline constexpr int kSilentHintNumber = 4051;
// The catalogue texts a hints file may replace (TXT_PGNID_HINT_PLAIN,
// TXT_PGNID_HINT_TAGGED).
inline constexpr int kIdentifierHints[] = { 901, 902 };

// A tool tip passed on after a hints file: control `to` of window `toWindow`
// takes the tool tip of control `from` of window `fromWindow`.
struct HintCopy
{
    std::string_view fromWindow;
    std::string_view from;
    std::string_view toWindow;
    std::string_view to;
};

// The rows of the hint numbers, sorted by number (one row per number).
std::span<const TextTargetRow> hintTargetRows();
// The blocks: the main window's numbers (some of which name controls of the
// advanced Swiss settings and the round window) and the other windows'.
std::span<const TextTargetRow> mainwindowHintTargetRows();
std::span<const TextTargetRow> windowsHintTargetRows();

// The copies, in the order they run: a control that receives a tool tip may
// pass it on further down the list.
std::span<const HintCopy> hintCopies();

// The rows the windows bind for hints: hintTargetRows(), then one row of
// number 0 for each control that only receives copies (in hintCopies()
// order, each control once).
std::span<const TextTargetRow> hintWindowRows();
