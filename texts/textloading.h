#pragma once

#include <string>

class Competition;
class CountryList;
class HintDispatcher;
class Settings;
class TextDispatcher;

// Applying the numbered-text files (texts/textfiles.h) in the program's
// order. At start-up (readTexts): the language file, then the custom texts,
// the copies and the current competition's result texts; the hints file; the
// country names. After the preferences are confirmed: the language file and
// the hints file again (loadLanguage, loadHints), never the country names.
// Nothing is reset before a file: each pair overwrites the text of its
// number, and numbers a file leaves out keep what an earlier file or the
// default gave them.

// After a language file: every duplicate takes the current text of the one
// that has a number (copyTexts, texts/copytexts.h), the windows' through
// the windows texts has.
void copyAppliedTexts(TextDispatcher& texts);

// Applies the language file `lang` through texts. When it exists: the
// custom-texts file s.customTexts when s.readCustomTexts is set (its texts
// win over the language file's), then copyAppliedTexts, then the result
// texts of `current` (null: no competition) are rebuilt from its own
// notations. False, with nothing changed or read further, when `lang` does
// not exist.
bool loadLanguage(TextDispatcher& texts, const std::string& lang, const Settings& s, const Competition* current);

// Applies the hints file `lang` through hints and, when it exists, passes
// the tool tips on (HintDispatcher::setAdditionalHints); false when it does
// not exist.
bool loadHints(HintDispatcher& hints, const std::string& lang, const Settings& s);

// The country-name file of a language file: its name with the extension
// replaced by ".cty" (added when it has none).
std::string countryNamesFile(const std::string& languageFile);

// The start-up sequence: loadLanguage(s.language) with no competition,
// loadHints(s.hints) when s.allowHints is set, then the country names of
// countryNamesFile(s.language) into `countries` (whether or not the language
// file exists) and the list sorted by the new names. The names are applied
// right after the list's own read, which stays pending until the list is
// first used.
void readTexts(TextDispatcher& texts, HintDispatcher& hints, const Settings& s, CountryList& countries);
