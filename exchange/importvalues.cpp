/*
 * Converts an import mapping to and from its saved text. One table, valueSlots, fixes which part
 * of the mapping each position holds, and both directions walk it in order: Writer turns a slot
 * into text, Reader puts text back into the slot. Because they share the table, the two directions
 * cannot disagree about positions, but each kind of slot needs a matching pair of conversions.
 */
#include "exchange/importvalues.h"

#include "foundation/textbasics.h"
#include "foundation/tools.h"

#include <charconv>
#include <cstddef>
#include <variant>
#include <vector>

namespace importvalues {

// What a saved position holds: a field's column, a field's match flag, a
// choice's index, a text, the own separator (its first character) or a flag.
struct ColumnOf
{
    ImportField field;
};
struct MatchOf
{
    ImportField field;
};
// Has its own type because a bare string member pointer already stands for a whole text in
// ValueSlot; the type is what selects the shortened form.
struct FirstCharOf
{
    std::string ImportMapping::*text;
};
using ValueSlot = std::variant<ColumnOf, MatchOf, int ImportMapping::*, std::string ImportMapping::*, FirstCharOf,
    bool ImportMapping::*>;

using ValF = ImportField;
using ValM = ImportMapping;

// Position i of the saved text is row i.
const ValueSlot valueSlots[] = {
    ColumnOf { ValF::id }, // 0
    ColumnOf { ValF::fullName },
    ColumnOf { ValF::firstName },
    ColumnOf { ValF::prefix },
    ColumnOf { ValF::lastName },
    ColumnOf { ValF::gender }, // 5
    ColumnOf { ValF::title },
    ColumnOf { ValF::birthday },
    ColumnOf { ValF::country },
    ColumnOf { ValF::city },
    ColumnOf { ValF::category }, // 10
    ColumnOf { ValF::team },
    ColumnOf { ValF::rating },
    ColumnOf { ValF::ratedGames },
    ColumnOf { ValF::altRating },
    ColumnOf { ValF::status }, // 15
    ColumnOf { ValF::group },
    ColumnOf { ValF::email },
    &ValM::separatorIndex,
    FirstCharOf { &ValM::ownSeparator },
    ColumnOf { ValF::filter }, // 20
    &ValM::filterOp,
    &ValM::filterValue1,
    &ValM::filterValue2,
    ColumnOf { ValF::playerIDMF },
    &ValM::dateFormat, // 25
    MatchOf { ValF::id },
    MatchOf { ValF::fullName },
    MatchOf { ValF::firstName },
    MatchOf { ValF::prefix },
    MatchOf { ValF::lastName }, // 30
    &ValM::fullNameFormat,
    &ValM::clearExisting,
    ColumnOf { ValF::correction },
    ColumnOf { ValF::correctionFactor },
    ColumnOf { ValF::initials }, // 35
    MatchOf { ValF::initials },
    ColumnOf { ValF::altId },
    MatchOf { ValF::altId },
    ColumnOf { ValF::phone },
    ColumnOf { ValF::link1 }, // 40
    ColumnOf { ValF::link2 },
    ColumnOf { ValF::link3 },
    ColumnOf { ValF::kFactor },
    ColumnOf { ValF::prefixLastName },
    MatchOf { ValF::prefixLastName }, // 45
    ColumnOf { ValF::firstNamePrefix },
    MatchOf { ValF::firstNamePrefix },
};
// Catches a row added or dropped without changing importValueCount. It cannot notice two rows
// swapped, which would misread saved texts.
static_assert(std::size(valueSlots) == size_t(importValueCount));

std::string flagText(bool b)
{
    return b ? "1" : "0";
}

// Cuts by code point, not byte, so a separator outside ASCII is kept whole.
std::string firstChar(const std::string& s)
{
    return std::string(codePointPrefix(s, 1));
}

// A decimal whole number, blanks around it allowed; none otherwise.
bool parseWhole(const std::string& text, int& value)
{
    const std::string t = trimmed(text);
    if (t.empty())
        return false;
    // std::from_chars accepts a minus sign but no plus sign, so a leading plus is skipped here.
    const char* begin = t.data();
    if (*begin == '+')
        ++begin;
    // Parsed into a local so that value stays untouched on failure: "12x" yields 12 but stops
    // before the end and is refused. A number too large for int is refused through ec.
    int v = 0;
    const auto [end, ec] = std::from_chars(begin, t.data() + t.size(), v);
    if (ec != std::errc() || end != t.data() + t.size())
        return false;
    value = v;
    return true;
}

// std::visit picks the overload by the slot's type, so a new alternative in ValueSlot needs an
// operator here and in Reader before this compiles.
struct Writer
{
    const ValM& m;
    std::string operator()(ColumnOf c) const
    {
        return std::to_string(m.column(c.field));
    }
    std::string operator()(MatchOf f) const
    {
        return flagText(m.match(f.field));
    }
    std::string operator()(int ValM::*p) const
    {
        return std::to_string(m.*p);
    }
    std::string operator()(std::string ValM::*p) const
    {
        return m.*p;
    }
    std::string operator()(FirstCharOf f) const
    {
        return firstChar(m.*f.text);
    }
    std::string operator()(bool ValM::*p) const
    {
        return flagText(m.*p);
    }
};

struct Reader
{
    ValM& m;
    const std::string& text;
    void operator()(ColumnOf c) const
    {
        // The result is ignored on purpose: text that is no number leaves the column as it was.
        parseWhole(text, m.column(c.field));
    }
    void operator()(MatchOf f) const
    {
        // Unlike a number, a flag is overwritten by whatever text is present, even a blank one.
        m.setMatch(f.field, theTools.str2bool(text));
    }
    void operator()(int ValM::*p) const
    {
        parseWhole(text, m.*p);
    }
    void operator()(std::string ValM::*p) const
    {
        m.*p = text;
    }
    void operator()(FirstCharOf f) const
    {
        m.*f.text = firstChar(text);
    }
    void operator()(bool ValM::*p) const
    {
        m.*p = theTools.str2bool(text);
    }
};

} // namespace importvalues

using namespace importvalues;

void resetImportMapping(ImportMapping& m, int sepIndex, const std::string& auxsep, int nameFormat)
{
    m.columns.fill(0);
    m.matches.fill(false);
    m.separatorIndex = sepIndex;
    m.ownSeparator = firstChar(auxsep);
    m.filterOp = 0;
    m.filterValue1.clear();
    m.filterValue2.clear();
    m.dateFormat = 0;
    m.fullNameFormat = nameFormat;
}

std::string importValuesText(const ImportMapping& m)
{
    std::vector<std::string> values;
    values.reserve(std::size(valueSlots));
    for (const ValueSlot& slot : valueSlots)
        values.push_back(std::visit(Writer { m }, slot));
    return theTools.ar2str(values, '~');
}

void readImportValues(const std::string& text, ImportMapping& m)
{
    std::vector<std::string> values;
    theTools.str2ar(text, values, '~');
    // Stops at the shorter of the two. A text of 33 positions sets everything up to clearExisting
    // and leaves the correction column and later slots alone; positions beyond the table are
    // ignored.
    for (size_t i = 0; i < values.size() && i < std::size(valueSlots); ++i)
        std::visit(Reader { m, values[i] }, valueSlots[i]);
}
