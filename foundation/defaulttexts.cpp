#include "foundation/defaulttexts.h"

#include "foundation/numbertext.h"
#include "foundation/numformat.h"
#include "foundation/textbasics.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <unordered_map>
#include <vector>

// The two parts of the compiled-in catalogue (defaulttexts_tables.cpp and
// defaulttexts_labels_tables.cpp); the second starts at TXT_STAT_GROUP.
extern const DefaultText* const kMessageTexts;
extern const DefaultText* const kLabelTexts;

namespace {

// The five filters whose join is the report-file filter; a filter's position
// (from 1) is the document type of a report.
constexpr TextId kReportFilterParts[]
    = { TXT_FILTER_TEXT, TXT_FILTER_HTML, TXT_FILTER_CSV, TXT_FILTER_SEPARATED, TXT_FILTER_EXCEL };

constexpr std::size_t kPaddedWidth = 5;
constexpr int kFormatLimit = 1000;

bool validId(TextId id)
{
    return id >= 0 && id < TXT_COUNT;
}

std::string joinReportFilter(const std::vector<std::string>& texts)
{
    std::string joined;
    for (TextId part : kReportFilterParts) {
        if (!joined.empty())
            joined += '|';
        joined += texts[part];
    }
    return joined;
}

void fillDefaults(std::vector<std::string>& texts)
{
    // Element-wise, so that references handed out by txt() stay valid.
    texts.resize(TXT_COUNT);
    for (int k = 0; k < TXT_COUNT; ++k) {
        const char* english = defaultText(static_cast<TextId>(k)).english;
        texts[k] = english ? english : "";
    }
    texts[TXT_REPORT_FILTER] = joinReportFilter(texts);
}

// Filled with the defaults on first use, so that a text read before
// loadDefaultTexts (by a test, or by code running early) is never empty.
std::vector<std::string>& store()
{
    static std::vector<std::string> texts = [] {
        std::vector<std::string> v;
        fillDefaults(v);
        return v;
    }();
    return texts;
}

const std::unordered_map<int, TextId>& idsByNumber()
{
    static const std::unordered_map<int, TextId> map = [] {
        std::unordered_map<int, TextId> m;
        for (int k = 0; k < TXT_COUNT; ++k) {
            const DefaultText& entry = defaultText(static_cast<TextId>(k));
            if (entry.number > 0)
                m.emplace(entry.number, entry.id);
        }
        return m;
    }();
    return map;
}

const std::string& emptyText()
{
    static const std::string empty;
    return empty;
}

} // namespace

const DefaultText& defaultText(TextId id)
{
    static const DefaultText none { TXT_COUNT, "", 0, "", false };
    if (!validId(id))
        return none;
    if (id < TXT_STAT_GROUP)
        return kMessageTexts[id];
    return kLabelTexts[id - TXT_STAT_GROUP];
}

const std::string& txt(TextId id)
{
    if (!validId(id))
        return emptyText();
    return store()[id];
}

void setText(TextId id, const std::string& text)
{
    if (validId(id))
        store()[id] = text;
}

void loadDefaultTexts()
{
    fillDefaults(store());
}

void makeReportFilter()
{
    std::vector<std::string>& texts = store();
    texts[TXT_REPORT_FILTER] = joinReportFilter(texts);
}

bool setTextByNumber(int number, const std::string& text)
{
    if (number <= 0)
        return false;
    const auto& map = idsByNumber();
    auto it = map.find(number);
    if (it == map.end())
        return false;
    std::string value = text;
    if (defaultText(it->second).padded) {
        std::size_t length = codePointCount(value);
        if (length < kPaddedWidth)
            value.append(kPaddedWidth - length, ' ');
    }
    store()[it->second] = std::move(value);
    return true;
}

const std::string& TextArray::operator[](int i) const
{
    if (i < 0 || i >= m_count)
        return emptyText();
    return txt(static_cast<TextId>(m_first + i));
}

// --- formatText

FormatArg::FormatArg(int v)
    : kind(Kind::Int)
    , i(v)
{
}

FormatArg::FormatArg(long v)
    : kind(Kind::Int)
    , i(v)
{
}

FormatArg::FormatArg(long long v)
    : kind(Kind::Int)
    , i(v)
{
}

FormatArg::FormatArg(unsigned v)
    : kind(Kind::Int)
    , i(v)
{
}

FormatArg::FormatArg(unsigned long v)
    : kind(Kind::Int)
    , i(static_cast<long long>(v))
{
}

FormatArg::FormatArg(unsigned long long v)
    : kind(Kind::Int)
    , i(static_cast<long long>(v))
{
}

FormatArg::FormatArg(double v)
    : kind(Kind::Real)
    , r(v)
{
}

FormatArg::FormatArg(const char* v)
    : kind(Kind::Text)
    , s(v ? std::string_view(v) : std::string_view())
{
}

FormatArg::FormatArg(const std::string& v)
    : kind(Kind::Text)
    , s(v)
{
}

FormatArg::FormatArg(std::string_view v)
    : kind(Kind::Text)
    , s(v)
{
}

namespace {

struct Placeholder
{
    std::string flags;
    int width = -1;
    int precision = -1;
    char conversion = 0;
};

bool isIntConversion(char c)
{
    switch (c) {
    case 'd':
    case 'i':
    case 'u':
    case 'x':
    case 'X':
        return true;
    default:
        return false;
    }
}

bool isRealConversion(char c)
{
    switch (c) {
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
        return true;
    default:
        return false;
    }
}

bool isFlag(char c)
{
    switch (c) {
    case '-':
    case '+':
    case ' ':
    case '0':
    case '#':
        return true;
    default:
        return false;
    }
}

// The printf directive for one placeholder; `length` is the length modifier.
std::string directive(const Placeholder& ph, const char* length, char conversion)
{
    std::string d = "%" + ph.flags;
    if (ph.width >= 0)
        d += std::to_string(ph.width);
    if (ph.precision >= 0)
        d += "." + std::to_string(ph.precision);
    d += length;
    d += conversion;
    return d;
}

template <typename T> std::string printOne(const std::string& fmt, T value)
{
    int size = std::snprintf(nullptr, 0, fmt.c_str(), value);
    if (size <= 0)
        return std::string();
    std::string out(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(out.data(), out.size(), fmt.c_str(), value);
    out.resize(static_cast<std::size_t>(size));
    return out;
}

// The C library writes reals with its own locale's decimal point; the program
// shows them with its own separator.
std::string withDecimalSeparator(std::string text)
{
    const std::lconv* lc = std::localeconv();
    char cpoint = (lc && lc->decimal_point && lc->decimal_point[0]) ? lc->decimal_point[0] : '.';
    std::size_t pos = text.find(cpoint);
    if (pos != std::string::npos)
        text[pos] = formatSettings().decimalSeparator;
    return text;
}

// Appends text to out, cut to the precision with cut, padded to the width.
void appendPadded(std::string& out, std::string_view text, const Placeholder& ph, bool cut)
{
    const std::string_view value
        = cut && ph.precision >= 0 ? codePointPrefix(text, static_cast<std::size_t>(ph.precision)) : text;
    const std::size_t length = codePointCount(value);
    const std::size_t fill
        = ph.width > 0 && length < static_cast<std::size_t>(ph.width) ? static_cast<std::size_t>(ph.width) - length : 0;
    const bool left = ph.flags.find('-') != std::string::npos;
    if (!left)
        out.append(fill, ' ');
    out.append(value);
    if (left)
        out.append(fill, ' ');
}

long long roundedInt(double v)
{
    if (!std::isfinite(v) || std::fabs(v) >= 9.2e18)
        return 0;
    return std::llround(v);
}

// Appends the argument as the placeholder asks to out.
void appendOne(std::string& out, const Placeholder& ph, const FormatArg& arg)
{
    char c = ph.conversion;
    if (c == 's' || arg.kind == FormatArg::Kind::Text) {
        switch (arg.kind) {
        case FormatArg::Kind::Text:
            appendPadded(out, arg.s, ph, c == 's');
            return;
        case FormatArg::Kind::Int:
            appendPadded(out, std::to_string(arg.i), ph, true);
            return;
        case FormatArg::Kind::Real:
            appendPadded(out, generalNumberText(arg.r, formatSettings().decimalSeparator), ph, true);
            return;
        }
    }
    if (isIntConversion(c)) {
        long long v = arg.kind == FormatArg::Kind::Int ? arg.i : roundedInt(arg.r);
        if ((c == 'd' || c == 'i') && ph.flags.empty() && ph.width < 0 && ph.precision < 0) {
            // A bare %d, the usual case, needs no printf directive.
            char digits[24];
            const std::to_chars_result end = std::to_chars(std::begin(digits), std::end(digits), v);
            out.append(digits, end.ptr);
            return;
        }
        Placeholder intPh = ph;
        if (c == 'd' || c == 'i' || c == 'u')
            std::erase(intPh.flags, '#'); // undefined for these conversions
        if (c == 'd' || c == 'i')
            out += printOne(directive(intPh, "ll", c), v);
        else
            out += printOne(directive(intPh, "ll", c), static_cast<unsigned long long>(v));
        return;
    }
    double v = arg.kind == FormatArg::Kind::Real ? arg.r : static_cast<double>(arg.i);
    out += withDecimalSeparator(printOne(directive(ph, "", c), v));
}

// Reads a decimal number at pos, capped at the format limit.
int readNumber(std::string_view fmt, std::size_t& pos)
{
    int n = 0;
    while (pos < fmt.size() && fmt[pos] >= '0' && fmt[pos] <= '9') {
        n = std::min(kFormatLimit, n * 10 + (fmt[pos] - '0'));
        ++pos;
    }
    return n;
}

// What a '%' at fmt[pos] begins.
enum class Directive
{
    Percent, // "%%", a percent sign
    Placeholder, // a placeholder that takes an argument
    Unknown, // not a placeholder we know: kept as written
};

// Reads the directive that begins with the '%' at fmt[pos]; pos ends past
// it. ph is filled for a placeholder.
Directive readDirective(std::string_view fmt, std::size_t& pos, Placeholder& ph)
{
    ++pos;
    if (pos < fmt.size() && fmt[pos] == '%') {
        ++pos;
        return Directive::Percent;
    }
    while (pos < fmt.size() && isFlag(fmt[pos]))
        ph.flags += fmt[pos++];
    if (pos < fmt.size() && fmt[pos] >= '0' && fmt[pos] <= '9')
        ph.width = readNumber(fmt, pos);
    if (pos < fmt.size() && fmt[pos] == '.') {
        ++pos;
        ph.precision = readNumber(fmt, pos);
    }
    if (pos >= fmt.size() || !(fmt[pos] == 's' || isIntConversion(fmt[pos]) || isRealConversion(fmt[pos])))
        return Directive::Unknown;
    ph.conversion = fmt[pos++];
    return Directive::Placeholder;
}

// Appends fmt to out with its placeholders filled.
void formatInto(std::string& out, std::string_view fmt, std::initializer_list<FormatArg> args)
{
    auto next = args.begin();
    std::size_t pos = 0;
    while (pos < fmt.size()) {
        if (fmt[pos] != '%') {
            // The text up to the next placeholder, as it stands.
            const std::size_t end = std::min(fmt.find('%', pos), fmt.size());
            out.append(fmt.substr(pos, end - pos));
            pos = end;
            continue;
        }
        const std::size_t start = pos;
        Placeholder ph;
        switch (readDirective(fmt, pos, ph)) {
        case Directive::Percent:
            out += '%';
            break;
        case Directive::Unknown:
            out.append(fmt.substr(start, pos - start));
            break;
        case Directive::Placeholder:
            if (next != args.end())
                appendOne(out, ph, *next++);
            break;
        }
    }
}

// The conversions of fmt in order, "%" standing for "%%"; unknown
// directives are left out (they take no argument and print as written).
std::string conversions(std::string_view fmt)
{
    std::string kinds;
    std::size_t pos = fmt.find('%');
    while (pos < fmt.size()) {
        Placeholder ph;
        switch (readDirective(fmt, pos, ph)) {
        case Directive::Percent:
            kinds += '%';
            break;
        case Directive::Placeholder:
            kinds += ph.conversion;
            break;
        case Directive::Unknown:
            break;
        }
        pos = fmt.find('%', pos);
    }
    return kinds;
}

} // namespace

std::string formatTextArgs(std::string_view fmt, std::initializer_list<FormatArg> args)
{
    // The text is put together in a buffer kept from call to call and
    // returned as a copy of its final size: a short result (most are names
    // such as "Round 3") takes no heap memory, a long one a single block.
    // Nothing that formatInto calls formats a text itself, so one buffer
    // serves.
    thread_local std::string buffer;
    buffer.clear();
    formatInto(buffer, fmt, args);
    return buffer;
}

void appendFormatTextArgs(std::string& out, std::string_view fmt, std::initializer_list<FormatArg> args)
{
    formatInto(out, fmt, args);
}

int placeholderCount(std::string_view fmt)
{
    int count = 0;
    for (char c : conversions(fmt))
        count += c != '%';
    return count;
}

bool samePlaceholders(std::string_view translated, std::string_view english)
{
    return conversions(translated) == conversions(english);
}
