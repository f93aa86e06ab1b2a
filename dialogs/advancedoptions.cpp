/*
 * Converts between an option's field and its text, in both directions, through the pointer that
 * the row's field function returns for the given owners. Showing and storing branch on the pointer
 * type held in the variant, checking branches on the row's kind, so kind and field type have to
 * agree. The reading helpers return an empty optional for text they cannot parse. Storing applies
 * no range and turns an unreadable number into 0, so advancedValueAccepted has to pass the same
 * text first.
 */
#include "dialogs/advancedoptions.h"

#include "forms/dialogcontrols.h"
#include "foundation/numbertext.h"
#include "foundation/tools.h"
#include "platform/folders.h"

#include <cstdio>
#include <optional>

namespace advancedvalues {

// The width in bits of the whole numbers a field holds.
int bitsOf(const AdvancedField& f)
{
    // Fields that are not whole numbers get 32 as well; the checks of their kinds do not use it.
    return std::holds_alternative<int64_t*>(f) ? 64 : 32;
}

std::optional<int64_t> decimalReading(const std::string& typed, int bits)
{
    int64_t v = 0;
    if (parseDecimal(typed, bits, v) != IntegerText::Valid)
        return std::nullopt;
    return v;
}

// The digits alone, as if a "$" stood in front; they fill the field's width
// as two's complement.
std::optional<int64_t> hexReading(const std::string& typed, int bits)
{
    uint64_t v = 0;
    if (parseHexDigits(typed, bits, v) != IntegerText::Valid)
        return std::nullopt;
    // In 32 bits the cast through int32_t carries the sign bit: 80000000 becomes -2147483648, not
    // 2147483648, which an int field could not hold.
    return bits == 64 ? int64_t(v) : int64_t(int32_t(uint32_t(v)));
}

std::optional<double> realReading(const std::string& typed)
{
    double v = 0;
    if (!parseReal(typed, v))
        return std::nullopt;
    return v;
}

std::optional<int64_t> wholeReading(const AdvancedOption& o, const std::string& typed, int bits)
{
    return o.kind == AdvancedKind::Hex ? hexReading(typed, bits) : decimalReading(typed, bits);
}

std::string hexText(int64_t v, int digits, int bits)
{
    // Cut to the field's width before printing, or -1 from an int field would show sixteen F
    // instead of eight. The digits are a minimum: 31 with 4 digits gives 001F.
    const uint64_t shown = bits == 64 ? uint64_t(v) : uint64_t(uint32_t(v));
    char buf[24];
    std::snprintf(buf, sizeof buf, "%0*llX", digits, static_cast<unsigned long long>(shown));
    return buf;
}

bool existsAs(AdvancedKind kind, const std::string& name)
{
    const bool file = kind != AdvancedKind::Folder && folders::fileExists(name);
    const bool folder = kind != AdvancedKind::File && folders::dirExists(name);
    return file || folder;
}

// v written into field when it differs; true then.
template <class T> bool update(T& field, const T& v)
{
    if (field == v)
        return false;
    field = v;
    return true;
}

} // namespace advancedvalues

std::string advancedValueText(const AdvancedOption& option, const AdvancedOwners& owners)
{
    using namespace advancedvalues;
    const AdvancedField f = option.field(owners);
    if (const auto* b = std::get_if<bool*>(&f))
        return **b ? "1" : "0";
    if (const auto* d = std::get_if<double*>(&f))
        return DialogControls::numberText(**d);
    if (const auto* s = std::get_if<std::string*>(&f))
        return **s;
    const int64_t v = std::holds_alternative<int*>(f) ? **std::get_if<int*>(&f) : **std::get_if<int64_t*>(&f);
    if (option.kind == AdvancedKind::Hex)
        return hexText(v, option.digits, bitsOf(f));
    return std::to_string(v);
}

bool advancedValueAccepted(const AdvancedOption& option, const AdvancedOwners& owners, const std::string& typed)
{
    using namespace advancedvalues;
    const int bits = bitsOf(option.field(owners));
    switch (option.kind) {
    case AdvancedKind::Flag: {
        const auto v = decimalReading(typed, 32);
        return v && (*v == 0 || *v == 1);
    }
    case AdvancedKind::Decimal:
    case AdvancedKind::Hex: {
        const auto v = wholeReading(option, typed, bits);
        // The sign counts here: in a 32-bit row from 0, FFFFFFFF reads -1 and is refused.
        return v && *v >= option.low && *v <= option.high;
    }
    case AdvancedKind::Real: {
        const auto v = realReading(typed);
        // Equal bounds, such as the default 0 and 0, switch the range off. With 0 to 3, 3.0 passes
        // and 3.5 does not.
        return v && (option.low >= option.high || (*v >= double(option.low) && *v <= double(option.high)));
    }
    case AdvancedKind::Text:
        return true;
    case AdvancedKind::File:
    case AdvancedKind::Folder:
    case AdvancedKind::FileOrFolder:
        return typed.empty() || existsAs(option.kind, typed);
    }
    return false;
}

bool storeAdvancedValue(const AdvancedOption& option, const AdvancedOwners& owners, const std::string& typed)
{
    using namespace advancedvalues;
    const AdvancedField f = option.field(owners);
    if (auto* b = std::get_if<bool*>(&f))
        return update(**b, theTools.str2bool(typed));
    if (auto* d = std::get_if<double*>(&f))
        return update(**d, realReading(typed).value_or(0));
    if (auto* s = std::get_if<std::string*>(&f))
        return update(**s, typed);
    const int64_t v = wholeReading(option, typed, bitsOf(f)).value_or(0);
    // The reading was already limited to this field's 32 bits, so the cast drops nothing.
    if (auto* i = std::get_if<int*>(&f))
        return update(**i, int(v));
    return update(**std::get_if<int64_t*>(&f), v);
}
