/*
 * Moves competition options between CompOptions and XML by means of a table of rows, each tying an
 * element name to a member pointer or to routines. The table and its name index are built once, at
 * first use. Writing walks the table in order and filters each row; reading looks up one element
 * at a time, then tries the caller's hook and the ranking scores. In both directions a row's own
 * routine goes before the generic switch on its form. The builders in opt create rows, and the
 * modifiers take a row by value and return the changed copy, so calls can be nested.
 */
#include "competition/optionelements.h"

#include "foundation/memo.h"
#include "foundation/picturewrapper.h"
#include "foundation/settings.h"
#include "foundation/simplecrypt.h"
#include "foundation/warnagain.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "records/compscores.h"

#include <unordered_map>

namespace {

// T must be exactly the type the row's field holds, or std::get throws std::bad_variant_access. A
// row's form and its member type therefore have to agree; enumeration rows go through rangeNumber
// and setRangeNumber instead.
template <class T> const T& field(const CompOptions& o, const OptionElement& e)
{
    return o.*std::get<T CompOptions::*>(e.field);
}

template <class T> T& field(CompOptions& o, const OptionElement& e)
{
    return o.*std::get<T CompOptions::*>(e.field);
}

// A field that holds a number: an int, or a scoped enumeration's value.
template <class M> constexpr bool holdsNumber = false;
template <class T> constexpr bool holdsNumber<T CompOptions::*> = std::is_same_v<T, int> || std::is_enum_v<T>;

// Changes ASCII letters only, so the result does not depend on the locale and other bytes stay as
// they are.
std::string lowered(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return s;
}

bool isAsciiLetter(char32_t c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The tests add up: a row has to pass each one that concerns it. A login row with a writeIf, for
// example, still needs withLogin and a normal save before its condition is asked.
bool isWritten(const CompOptions& o, const OptionElement& e, const OptionContext& c)
{
    if (e.olderName)
        return false;
    if (e.login && !(c.withLogin && c.saveMode == SaveMode::Normal))
        return false;
    if (e.sensitiveBit != 0 && o.omitsSensitive(e.sensitiveBit, c.saveMode))
        return false;
    return !e.writeIf || e.writeIf(o, c);
}

std::vector<OptionElement> makeElements()
{
    std::vector<OptionElement> all;
    // This order is the order of elements in the file. The legacy rows come last, so in the name
    // index a current row wins over an older one of the same name.
    for (auto rows : { eventOptionRows, scoringOptionRows, systemOptionRows, ratingOptionRows, presentationOptionRows,
             legacyOptionRows }) {
        std::vector<OptionElement> group = rows();
        all.insert(all.end(), group.begin(), group.end());
    }
    return all;
}

// --- routines of the shared special rows

void writeScrambled(const CompOptions& o, XmlWriter& x, const OptionElement& e, const OptionContext&)
{
    x.writetag(e.name, SimpleCrypt::encode(field<std::string>(o, e), theSettings->simpleCryptKey));
}

void readScrambled(CompOptions& o, XmlReader& x, const OptionElement& e, OptionContext&)
{
    std::string v;
    x.getTag(v);
    // Decoding takes the key from the settings at the time of reading, so it has to be the key the
    // text was encoded with.
    field<std::string>(o, e) = SimpleCrypt::decode(v, theSettings->simpleCryptKey);
}

void writeMemo(const CompOptions&, XmlWriter& x, const OptionElement& e, const OptionContext& c)
{
    if (c.memo)
        for (const std::string& line : c.memo->Lines)
            x.writetag(e.name, line);
}

// Lines are appended in file order and the memo is not cleared here, so whatever it held before
// stays in front of them.
void readMemoLine(CompOptions&, XmlReader& x, const OptionElement&, OptionContext& c)
{
    std::string v;
    // The value is read even without a memo, because the reader has to get past the element.
    x.getTag(v);
    if (c.memo)
        c.memo->addLine(v);
}

void writePicture(const CompOptions&, XmlWriter& x, const OptionElement&, const OptionContext& c)
{
    if (c.picture)
        c.picture->writePicture(x);
}

void readPicture(CompOptions&, XmlReader& x, const OptionElement&, OptionContext& c)
{
    if (c.picture)
        c.picture->readPicture(x);
    else
        x.skipUntil(x.scanval, false);
}

void writeChecks(const CompOptions&, XmlWriter& x, const OptionElement& e, const OptionContext& c)
{
    if (c.warnChecks)
        x.writetag(e.name, c.warnChecks->writeToString());
}

void readChecks(CompOptions&, XmlReader& x, const OptionElement&, OptionContext& c)
{
    std::string v;
    x.getTag(v);
    if (c.warnChecks)
        c.warnChecks->readFromString(v);
}

} // namespace

const std::vector<OptionElement>& optionElements()
{
    // The vector is not changed after it is built, so the row pointers handed out by
    // findOptionElement stay valid until program exit.
    static const std::vector<OptionElement> elements = makeElements();
    return elements;
}

const OptionElement* findOptionElement(const std::string& name)
{
    static const std::unordered_map<std::string, size_t> byName = [] {
        std::unordered_map<std::string, size_t> m;
        const auto& all = optionElements();
        // emplace leaves an existing key alone, so of two names that differ only in letter case
        // the first row in the table is found.
        for (size_t i = 0; i < all.size(); i++)
            m.emplace(lowered(all[i].name), i);
        return m;
    }();
    auto it = byName.find(lowered(name));
    return it == byName.end() ? nullptr : &optionElements()[it->second];
}

void writeOptionValue(const CompOptions& o, XmlWriter& x, const OptionElement& e, const OptionContext&)
{
    switch (e.form) {
    case OptionForm::Text:
        x.writetag(e.name, field<std::string>(o, e));
        break;
    case OptionForm::Integer:
        x.writeIntTag(e.name, field<int>(o, e));
        break;
    case OptionForm::Boolean:
        x.writeBoolTag(e.name, field<bool>(o, e));
        break;
    case OptionForm::Hex:
        x.writeHexTag(e.name, field<int>(o, e), 4);
        break;
    case OptionForm::Range:
        // Rows hold an inclusive upper end while the writer takes an exclusive one: for a range
        // 0..5 it gets 0 and 6, so 5 is still accepted.
        x.writeEnumTag(e.name, rangeNumber(o, e), e.low, e.high + 1);
        break;
    case OptionForm::Real:
        x.writeRealTag(e.name, field<double>(o, e));
        break;
    case OptionForm::Int64:
        x.writeInt64Tag(e.name, field<int64_t>(o, e));
        break;
    case OptionForm::Date:
        x.writeDateTag(e.name, field<DateTime>(o, e), o.saveDateFormat());
        break;
    // An Element row has no generic shape; without a write routine it puts nothing in the file.
    case OptionForm::Element:
        break;
    }
}

void readOptionValue(CompOptions& o, XmlReader& x, const OptionElement& e, OptionContext& c)
{
    // Tested before the switch because a row with readRange keeps another form, such as Integer,
    // for writing.
    if (e.readRange || e.form == OptionForm::Range) {
        // Starts from the present value, so a number that is not taken is harmlessly stored back.
        // With a field of 2 and a range 0..5, a 9 in the file leaves v at 2.
        int v = rangeNumber(o, e);
        x.getEnumTag(v, e.low, e.high + 1);
        setRangeNumber(o, e, v);
        return;
    }
    switch (e.form) {
    case OptionForm::Text:
        x.getTag(field<std::string>(o, e));
        break;
    case OptionForm::Integer:
        x.getIntTag(field<int>(o, e));
        break;
    case OptionForm::Boolean:
        x.getBoolTag(field<bool>(o, e));
        break;
    case OptionForm::Hex:
        x.getHexTag(field<int>(o, e));
        break;
    case OptionForm::Real:
        x.getRealTag(field<double>(o, e));
        break;
    case OptionForm::Int64:
        x.getInt64Tag(field<int64_t>(o, e));
        break;
    case OptionForm::Date:
        x.getDateTag(field<DateTime>(o, e), c.inputDateFormat);
        break;
    // Range was dealt with above and stands here to complete the switch. An Element row without a
    // reader is skipped, so that the reader moves on.
    case OptionForm::Range:
    case OptionForm::Element:
        x.skipUntil(x.scanval, false);
        break;
    }
}

int rangeNumber(const CompOptions& o, const OptionElement& e)
{
    // The visitor is compiled for each alternative of the variant, so the number test has to be if
    // constexpr: converting a string member to int would not compile. A row without a field, or
    // with one that is neither int nor enumeration, gives 0.
    return std::visit(
        [&](auto m) {
            if constexpr (holdsNumber<decltype(m)>)
                return int(o.*m);
            else
                return 0;
        },
        e.field);
}

// Makes no range check of its own; readOptionValue passes a number that getEnumTag has already
// held against the row's limits. Fields that hold no number are left unchanged.
void setRangeNumber(CompOptions& o, const OptionElement& e, int v)
{
    std::visit(
        [&](auto m) {
            // decltype of o.*m is a reference type, which must be stripped before the number can
            // be converted to an int or enumeration value.
            if constexpr (holdsNumber<decltype(m)>)
                o.*m = std::remove_reference_t<decltype(o.*m)>(v);
        },
        e.field);
}

void writeOptions(const CompOptions& o, XmlWriter& x, const OptionContext& c)
{
    for (const OptionElement& e : optionElements()) {
        if (!isWritten(o, e, c))
            continue;
        if (e.write)
            e.write(o, x, e, c);
        else
            writeOptionValue(o, x, e, c);
    }
}

bool readOption(CompOptions& o, XmlReader& x, OptionContext& c)
{
    // Files are read by seven readers chosen by the first letter (A-C, D-F,
    // G-J, K-N, O-R, S-T, U-Z): a name that does not begin with a letter is
    // no option, not even a scoring element.
    if (!isAsciiLetter(x.firstChar()))
        return false;
    if (const OptionElement* e = findOptionElement(x.scanval)) {
        // Comes before the row's reader, so notRead wins even over a row that has one. A skipped
        // element still counts as an option and returns true.
        if (e->skippedOnRead)
            x.skipUntil(x.scanval, false);
        else if (e->read)
            e->read(o, x, *e, c);
        else
            readOptionValue(o, x, *e, c);
        return true;
    }
    // Reached only when no row has the name, so a table row hides a hook element or scoring
    // element of the same name.
    if (c.readOtherElement && c.readOtherElement(x))
        return true;
    return c.rankingScores && c.rankingScores->readCompScore(x);
}

namespace opt {

OptionElement text(const char* name, std::string O::*field)
{
    return { name, OptionForm::Text, field };
}

OptionElement integer(const char* name, int O::*field)
{
    return { name, OptionForm::Integer, field };
}

OptionElement boolean(const char* name, bool O::*field)
{
    return { name, OptionForm::Boolean, field };
}

OptionElement hex(const char* name, int O::*field)
{
    return { name, OptionForm::Hex, field };
}

OptionElement range(const char* name, int O::*field, int low, int high)
{
    OptionElement e { name, OptionForm::Range, field };
    e.low = low;
    e.high = high;
    return e;
}

OptionElement real(const char* name, double O::*field)
{
    return { name, OptionForm::Real, field };
}

OptionElement int64(const char* name, int64_t O::*field)
{
    return { name, OptionForm::Int64, field };
}

OptionElement date(const char* name, DateTime O::*field)
{
    return { name, OptionForm::Date, field };
}

OptionElement element(const char* name, OptionForm form, OptionWriter write, OptionReader read)
{
    // The field stays empty, so the generic reader or writer of a form like Text would throw on
    // this row. Give both routines, or wrap a row without a reader in notRead.
    OptionElement e { name, form, std::monostate {} };
    e.write = write;
    e.read = read;
    return e;
}

// A null argument keeps what the row already has, including a routine set by an inner call; a
// routine given here replaces it.
OptionElement with(OptionElement e, OptionWriter write, OptionReader read)
{
    if (write)
        e.write = write;
    if (read)
        e.read = read;
    return e;
}

OptionElement older(OptionElement e)
{
    e.olderName = true;
    return e;
}

OptionElement sensitive(OptionElement e, int bit)
{
    e.sensitiveBit = bit;
    return e;
}

// A row holds one condition, so a second writtenIf replaces the first instead of joining it.
OptionElement writtenIf(OptionElement e, OptionWriteIf when)
{
    e.writeIf = when;
    return e;
}

OptionElement notRead(OptionElement e)
{
    e.skippedOnRead = true;
    return e;
}

OptionElement readAsRange(OptionElement e, int low, int high)
{
    e.readRange = true;
    e.low = low;
    e.high = high;
    return e;
}

// The routines fetch a std::string member, so this suits text rows only.
OptionElement scrambled(OptionElement e)
{
    return with(e, writeScrambled, readScrambled);
}

OptionElement login(OptionElement e)
{
    e.login = true;
    return e;
}

bool notInTemplate(const O&, const OptionContext& c)
{
    return c.saveMode != SaveMode::Template;
}

bool workStateKept(const O&, const OptionContext& c)
{
    return keepsWorkState(c.saveMode);
}

bool columnWidthsSaved(const O&, const OptionContext&)
{
    return theSettings->saveColumnWidths;
}

// Calls the form's reader directly: e.read is this very function in such a row, and going through
// it would never end. The other branch still has to consume the element.
void readOnLoadOnly(O& o, XmlReader& x, const OptionElement& e, OptionContext& c)
{
    if (c.saveMode == SaveMode::Normal)
        readOptionValue(o, x, e, c);
    else
        x.skipUntil(x.scanval, false);
}

// Unlike readOnLoadOnly this also takes the value from a template; only a settings import drops
// it.
void readUnlessImport(O& o, XmlReader& x, const OptionElement& e, OptionContext& c)
{
    if (c.saveMode != SaveMode::SettingsImport)
        readOptionValue(o, x, e, c);
    else
        x.skipUntil(x.scanval, false);
}

OptionElement memoLines(const char* name)
{
    return element(name, OptionForm::Text, writeMemo, readMemoLine);
}

OptionElement picture(const char* name)
{
    return element(name, OptionForm::Element, writePicture, readPicture);
}

OptionElement checks(const char* name)
{
    return element(name, OptionForm::Text, writeChecks, readChecks);
}

} // namespace opt
