#pragma once

#include "forms/dialogcontrols.h"

#include <string>

// A drop-down list of the country list's countries, as the participant and
// team-member dialogs show them: entry 0 is empty (no country), entry i the
// country i - 1 of the list by name; the record keeps the country's code.
namespace countrychoice {

// The list's items, with the entry of country `code` chosen (the empty
// entry for an unknown code).
void fill(ControlState& choice, const std::string& code);
// The code of the chosen country; empty for the empty entry.
std::string chosenCode(const ControlState& choice);
// A country chosen that no longer exists (flag letter "O") is pointed out
// ("%s no longer exists"); the choice stays.
void check(const ControlState& choice);

} // namespace countrychoice
