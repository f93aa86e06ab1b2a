#pragma once

#include "exchange/importmapping.h"

#include <string>

// The import dialog's saved values: a mapping and its options as one text
// of 48 positions joined in the settings' list format ('~' with the escapes
// of tools::ar2str). The settings keep one such text per import mode for the
// run and a remembered import keeps one across runs, so the positions are a
// file format: never renumber them.
//
// Integers are decimal, flags "1" or "0", the choices (separator, filter
// operator, date and full-name format) their item index, the own separator
// its first character only.

// What "Clear fields" gives a mapping: every column 0 (filter and player-ID
// columns included), every match flag off, separator sepIndex with own
// separator the first character of auxsep, filter operator 0 with empty
// values, date format 0, full-name format nameFormat. clearExisting stays.
void resetImportMapping(ImportMapping& m, int sepIndex, const std::string& auxsep, int nameFormat);

// The 48 positions of m as one text.
std::string importValuesText(const ImportMapping& m);

// Reads the positions of text into m. A missing position, and a text that is
// not a number where one is wanted, keeps what m holds there: the caller
// resets m first, so a short text from an older run leaves the cleared value
// and a choice keeps its index. A flag is true unless blank or "0".
void readImportValues(const std::string& text, ImportMapping& m);

// The number of saved positions.
inline constexpr int importValueCount = 48;
