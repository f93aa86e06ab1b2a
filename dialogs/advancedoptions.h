#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>

class Competition;
class CountryList;
class Settings;

// The options of the advanced settings window: values of the competition,
// the settings and the country list that have no control of their own in the
// other windows, each a row of one of three tables that is shown and typed
// as text. The rows are data (name, owner and field, kind, accepted range,
// shown digits); one routine shows a row's value, one checks a typed text
// and one stores it, whatever the row.

// The three tables, as the window's tabs show them.
enum class AdvancedTable
{
    Competition, // options of the current competition
    Preferences, // program preferences: the settings, the country list's priority
    Debug, // the debug and flag masks, FIDE mode
};

// What a row's value is, how it is shown and how a typed text is read.
enum class AdvancedKind
{
    Flag, // "1" or "0"; typed "0" or "1"
    Decimal, // a whole number in decimals
    Hex, // a whole number in upper-case hexadecimal digits without a mark
    Real, // a real in the program's number format; typed with '.' or ','
    Text, // as stored and as typed
    File, // a text naming an existing file, or empty
    Folder, // ... an existing folder, or empty
    FileOrFolder, // ... an existing file or folder, or empty
};

// Who holds a row's value.
enum class AdvancedOwner
{
    Competition,
    Settings,
    Countries,
};

// The objects that hold the values; a table reaches only its owners'.
struct AdvancedOwners
{
    Competition* comp = nullptr;
    Settings* settings = nullptr;
    CountryList* countries = nullptr;
};

// The field a row shows and stores.
using AdvancedField = std::variant<bool*, int*, int64_t*, double*, std::string*>;

// One row. Decimal and Hex rows accept the values from low to high
// (inclusive); a Real row with low < high accepts that range, any real
// otherwise. A Hex row shows at least `digits` digits.
struct AdvancedOption
{
    const char* name;
    AdvancedOwner owner;
    AdvancedKind kind;
    AdvancedField (*field)(const AdvancedOwners&);
    int64_t low = 0;
    int64_t high = 0;
    int digits = 0;
};

// The rows of a table, in the order shown; the names of a table are all
// different.
std::span<const AdvancedOption> advancedOptions(AdvancedTable table);
// The row of the option named `name` in table, -1 when it has none.
int advancedOptionRow(AdvancedTable table, const std::string& name);

// The value of row `option` as the table shows it: a flag "1" or "0", a
// whole number in decimals, or in upper-case hexadecimal with at least its
// digits (a negative value in all the digits of its field's width), a real
// in the program's number format at its shortest ("1", "0.67"), a text as
// stored.
std::string advancedValueText(const AdvancedOption& option, const AdvancedOwners& owners);

// Whether typed may be stored in row `option`. The text is read three ways:
// as a decimal whole number and as hexadecimal digits, each within the
// width of the row's field (32 bits, 64 for a 64-bit field; hexadecimal
// digits fill that width, so FFFFFFFF reads -1 in 32 bits), and as a real
// with '.' or ',' as decimal point. A flag takes the decimal readings 0 and
// 1, a Decimal or Hex row its reading within its range, a Real row any real
// (within its range where it has one); a File, Folder or FileOrFolder row
// an empty text or the name of what exists; a Text row anything.
bool advancedValueAccepted(const AdvancedOption& option, const AdvancedOwners& owners, const std::string& typed);

// typed read as the row's kind and written into its field (a flag: true
// unless the trimmed text is empty or "0"; a number the text cannot give:
// 0; a text as typed); true when the field's value changed. Nothing else
// follows: the owners read their options where they use them.
bool storeAdvancedValue(const AdvancedOption& option, const AdvancedOwners& owners, const std::string& typed);
