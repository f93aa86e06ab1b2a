#pragma once

#include "foundation/datetime.h"
#include "records/compoptions.h"

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

class CompScores;
class Memo;
class PictureWrapper;
class WarnAgain;
class XmlReader;
class XmlWriter;

// The option elements of the competition file: one typed row per option,
// bound to its CompOptions member, in one table per option group
// (competition/options_*_tables.cpp). writeOptions and readOption walk the
// tables; no option has code of its own unless its row names a routine.

// How a row's value is written and read.
enum class OptionForm
{
    Text, // the text, escaped by the writer
    Integer, // decimal
    Boolean, // "1" / "0"
    Hex, // upper-case hexadecimal, at least 4 digits, an even count of them
    Range, // enumeration low..high, decimal; an out-of-range value is written with the writer's
           // range message and not taken on reading (the field keeps its value, with a log line)
    Real, // decimal with '.'
    Int64, // decimal, 64 bits
    Date, // written in saveDateFormat, read in OptionContext::inputDateFormat
    Element, // a shape of its own, written and read by the row's routines
};

// The field of a row. The options that hold a scoped enumeration (the
// pairing system, the Swiss variant and its engines) are Range rows whose
// file number becomes the enumeration's name where the row is read.
using OptionField = std::variant<std::monostate, std::string CompOptions::*, int CompOptions::*, bool CompOptions::*,
    double CompOptions::*, int64_t CompOptions::*, PairingSystem CompOptions::*, SwissVariant CompOptions::*,
    DutchEngine CompOptions::*, BuchholzEngine CompOptions::*, BursteinEngine CompOptions::*>;

struct OptionContext;
struct OptionElement;

using OptionWriter = void (*)(const CompOptions&, XmlWriter&, const OptionElement&, const OptionContext&);
using OptionReader = void (*)(CompOptions&, XmlReader&, const OptionElement&, OptionContext&);
using OptionWriteIf = bool (*)(const CompOptions&, const OptionContext&);

// What the option rows need beyond the option fields, given by the caller
// (the competition file, the default sets, a test). An object or hook left
// null makes its elements write nothing and read and drop their value; without
// rankingScores the single scoring elements are no options.
struct OptionContext
{
    // Writing: what the file keeps; reading: Normal (a load), Template or
    // SettingsImport.
    SaveMode saveMode = SaveMode::Normal;
    // Writing: the file is the user's own competition file, the one place
    // the FTP login (user name and scrambled password) may stand. Only a
    // normal save (SaveMode::Normal) of the competition itself sets it; copies
    // for others (web site, mail, export, XML dump) and templates never
    // hold the login, whatever the sensitive-data bits say.
    bool withLogin = false;
    // Reading: the format of the dates that follow. The caller starts it
    // with the competition's InputDateFormat (CompDateFormat of a new
    // competition); the element DateFormatString replaces it, and the caller
    // keeps the result for the dates further on in the file.
    std::string inputDateFormat;

    Memo* memo = nullptr; // the competition memo, one MemoLine element per line
    WarnAgain* warnChecks = nullptr; // the don't-warn-again states of element Checks
    PictureWrapper* picture = nullptr; // the competition logo, element Picture
    // The ranking scores take the single scoring elements (WinSc, DrawSc ...)
    // that older files hold directly in Comp; CopyScores copies them into
    // the value scores.
    CompScores* rankingScores = nullptr;
    CompScores* valueScores = nullptr;

    // Reading only: the elements of the competition that its option reader
    // takes besides the option rows (rank orders, rank layouts, player
    // layouts, the scoring tables), tried before the ranking scores' single
    // elements. Called with the reader on the element's start tag; true when
    // it took the element and left the reader after its end tag.
    std::function<bool(XmlReader&)> readOtherElement;

    // Commands of older files and of default sets, called after their value
    // has been read.
    std::function<void(bool)> includeCatBelow; // INCLUDECATBELOW
    std::function<void(int)> accelerationRounds; // AccelerationRounds n: first acceleration rule ends at n - 1
    std::function<void()> useAcceleration; // UseAcceleration true: the simple preset when there is no rule
    std::function<void()> clearRankOrders; // ClearRankOrders true
    std::function<void()> clearRankLayouts; // ClearRankLayouts true
};

// One option element. Rows without a field (kind Element, or computed texts)
// have routines; a row's routines replace those of its form.
struct OptionElement
{
    const char* name;
    OptionForm form;
    OptionField field;
    int low = 0, high = 0; // the range of Range (inclusive), or of reading when readRange is set
    bool readRange = false; // written as its form, read as low..high
    int sensitiveBit = 0; // left out as CompOptions::omitsSensitive says; 0 none
    bool olderName = false; // an older name or command: read, never written
    bool skippedOnRead = false; // written for other programs, skipped on reading
    bool login = false; // part of the FTP login: written only as OptionContext::withLogin says
    OptionWriteIf writeIf = nullptr; // written only when it answers true
    OptionWriter write = nullptr;
    OptionReader read = nullptr;
};

// --- the tables

// Each group's rows in file order; the groups follow one another in the file
// in this order. legacyOptionRows holds the older names and commands.
std::vector<OptionElement> eventOptionRows();
std::vector<OptionElement> scoringOptionRows();
std::vector<OptionElement> systemOptionRows();
std::vector<OptionElement> ratingOptionRows();
std::vector<OptionElement> presentationOptionRows();
std::vector<OptionElement> legacyOptionRows();

// Every row: the five groups in file order, then the older names.
const std::vector<OptionElement>& optionElements();
// The row of that element name, letter case ignored; null when none.
const OptionElement* findOptionElement(const std::string& name);

// --- writing and reading

// Writes every option row in file order, leaving out the rows that the
// save mode, the sensitive-data bits or the row's condition leave out.
// Writes the option elements only; the caller writes the enclosing Comp.
void writeOptions(const CompOptions& o, XmlWriter& x, const OptionContext& c);

// Reads one child element of Comp, the reader on its start tag. The element
// is an option when its name begins with a letter and names a row (letter
// case ignored), or else when readOtherElement or the ranking scores
// (CompScores::readCompScore) take it.
// Returns true when it was an option: the value is taken as its row says and
// the reader stands after the element. Returns false, having read nothing,
// for anything else: the caller handles or skips (and logs) it.
bool readOption(CompOptions& o, XmlReader& x, OptionContext& c);

// The form's own writer and reader of one row (what a row's routines
// replace).
void writeOptionValue(const CompOptions& o, XmlWriter& x, const OptionElement& e, const OptionContext& c);
void readOptionValue(CompOptions& o, XmlReader& x, const OptionElement& e, OptionContext& c);

// The number the field of a Range row (or one read as a range) holds, an
// enumeration's as the file stores it, and setting it from such a number.
int rangeNumber(const CompOptions& o, const OptionElement& e);
void setRangeNumber(CompOptions& o, const OptionElement& e, int v);

// --- building rows (for the tables)
namespace opt {

using O = CompOptions;

OptionElement text(const char* name, std::string O::*field);
OptionElement integer(const char* name, int O::*field);
OptionElement boolean(const char* name, bool O::*field);
OptionElement hex(const char* name, int O::*field);
OptionElement range(const char* name, int O::*field, int low, int high);
// A scoped enumeration's option, stored by number: its names low..high.
// (The field is a member of one of CompOptions' option groups.)
template <class E, class Group>
requires std::is_enum_v<E> && std::is_base_of_v<Group, O> OptionElement range(
    const char* name, E Group::*field, E low, E high)
{
    OptionElement e { name, OptionForm::Range, static_cast<E O::*>(field) };
    e.low = int(low);
    e.high = int(high);
    return e;
}
OptionElement real(const char* name, double O::*field);
OptionElement int64(const char* name, int64_t O::*field);
OptionElement date(const char* name, DateTime O::*field);
// A row without a field: its routines do the work; `form` says what the file holds.
OptionElement element(const char* name, OptionForm form, OptionWriter write, OptionReader read);

// The row with routines of its own (null keeps the form's).
OptionElement with(OptionElement e, OptionWriter write, OptionReader read);
// An older name or a command: read, never written.
OptionElement older(OptionElement e);
// Left out of files as the sensitive-data bit says.
OptionElement sensitive(OptionElement e, int bit);
// Written only when `when` answers true.
OptionElement writtenIf(OptionElement e, OptionWriteIf when);
// Written, but skipped on reading.
OptionElement notRead(OptionElement e);
// Written in its form, read as the enumeration low..high.
OptionElement readAsRange(OptionElement e, int low, int high);
// A text row stored scrambled with the settings' simpleCryptKey.
OptionElement scrambled(OptionElement e);
// Part of the FTP login: written only in SaveMode::Normal with withLogin.
OptionElement login(OptionElement e);

// Conditions for writtenIf.
bool notInTemplate(const O&, const OptionContext& c); // save mode not Template
bool workStateKept(const O&, const OptionContext& c); // keepsWorkState(save mode): Normal, WebCopy
bool columnWidthsSaved(const O&, const OptionContext& c); // the settings' saveColumnWidths

// Readers for with().
void readOnLoadOnly(O& o, XmlReader& x, const OptionElement& e, OptionContext& c); // taken in SaveMode::Normal only
void readUnlessImport(O& o, XmlReader& x, const OptionElement& e, OptionContext& c); // not taken in SettingsImport

// The rows of the competition memo, logo and don't-warn-again states.
OptionElement memoLines(const char* name);
OptionElement picture(const char* name);
OptionElement checks(const char* name);

} // namespace opt
