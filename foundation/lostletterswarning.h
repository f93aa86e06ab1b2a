#pragma once

#include "foundation/lostletters.h"

#include <string>

// The labels of the preferences' encoding lists (page "Encoding") whose
// UTF-8 keeps every letter of a writer's files; the warnings name them.
namespace encodinglabels {

inline constexpr const char* resultReports = "Result report/TRF:";
inline constexpr const char* importExport = "Import/Export:";
inline constexpr const char* pgn = "PGN:";

} // namespace encodinglabels

// The warning of a writer whose 8-bit encoding enc lost letters
// (TXT_WARN_LETTERS_NOT_ENCODED): the files, the encoding's display name,
// the words as they were and as written, and the encoding list (settingLabel)
// whose UTF-8 keeps them. Empty when nothing was lost.
std::string lostLettersWarning(const LostLetters& lost, int enc, const std::string& settingLabel);
// Shows that warning (runWarning) when something was lost; nothing otherwise.
void warnOfLostLetters(const LostLetters& lost, int enc, const std::string& settingLabel);
