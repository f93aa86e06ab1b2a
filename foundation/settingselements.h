#pragma once

#include "foundation/datetime.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

class Settings;
class XmlReader;
class XmlWriter;

// How the value of a settings-file element is written and read.
enum class SettingKind
{
    Text, // escaped text
    Trimmed, // text, trimmed on reading
    Flag, // "1" / "0"; any non-zero integer reads as true
    Integer, // decimal; 0 when not a number
    Hex, // upper-case hexadecimal, at least `param` digits, an even number of them
    Hex64, // the same for a 64-bit value
    Choice, // decimal code 0 .. param-1; out-of-range values are ignored on reading
    Date, // in the format of "DateFormatString"
    Quoted, // text between double quotes, so that blanks survive
    Skipped, // written for information, ignored on reading
    Element, // a value of its own shape, written and read by its own routines
};

// The field of Settings an element holds, when it holds one field.
using SettingField = std::variant<std::monostate, std::string Settings::*, bool Settings::*, int Settings::*,
    int64_t Settings::*, DateTime Settings::*>;

// One element of the "Cfg" element of the settings file. The write and read
// routines, when set, replace the ones of the kind (and receive the entry).
struct SettingsElement
{
    const char* name;
    SettingKind kind;
    SettingField field;
    int param = 0; // digits of Hex and Hex64, range of Choice
    bool readOnly = false; // accepted from older files, never written
    void (*write)(Settings&, XmlWriter&, const SettingsElement&) = nullptr;
    void (*read)(Settings&, XmlReader&, const SettingsElement&) = nullptr;
};

// Every element, in the order the file holds them (read-only ones last).
const std::vector<SettingsElement>& settingsElements();
// The element of that name, compared without regard to case; null when none.
const SettingsElement* findSettingsElement(const std::string& name);

// The kind's own writer and reader of one element (what the table's write and
// read routines replace).
void writeSettingsElement(Settings& s, XmlWriter& x, const SettingsElement& e);
void readSettingsElement(Settings& s, XmlReader& x, const SettingsElement& e);
