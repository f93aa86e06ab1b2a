/*
 * Reads one layout line into an item and later joins its elements into the text to show. The
 * constructor splits the line at ';', and the first field decides between a picture and a text,
 * whose elements are split again at '+'. text() sorts each stored element into separator, literal
 * or keyword, and leaves the keywords to the caller's function.
 */
#include "foundation/drawitem.h"

#include "foundation/numbertext.h"
#include "foundation/textbasics.h"

namespace {

std::vector<std::string> splitTrimmed(const std::string& s, char sep)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t p = s.find(sep, start);
        // Empty parts are kept, so fields hold their positions and the result has at least one
        // part. A trailing separator adds an empty field: "logo;1;2;3;4;" has six and is rejected
        // as a picture.
        parts.push_back(trimmed(s.substr(start, p == std::string::npos ? std::string::npos : p - start)));
        if (p == std::string::npos)
            return parts;
        start = p + 1;
    }
}

double realOr(const std::string& s, double dflt)
{
    double v = dflt;
    return parseReal(s, v) ? v : dflt;
}

int intOr(const std::string& s, int dflt)
{
    int64_t v = 0;
    return parseDecimal(s, 32, v) == IntegerText::Valid ? int(v) : dflt;
}

int pictureType(const std::string& keyword)
{
    const std::string k = lowerAscii(keyword);
    if (k == "logo")
        return DrawItem::LOGO;
    if (k == "flag")
        return DrawItem::FLAG;
    if (k == "picture")
        return DrawItem::PICTURE;
    return DrawItem::INVALID;
}

} // namespace

DrawItem::DrawItem(const std::string& line)
{
    const std::vector<std::string> f = splitTrimmed(line, ';');
    if (f.size() < 5)
        return;
    left = realOr(f[1], 10);
    top = realOr(f[2], 10);
    width = realOr(f[3], 30);
    if (const int pict = pictureType(f[0]); pict != INVALID) {
        // left, top and width are already set here, so itemType alone tells whether the line was
        // accepted.
        if (f.size() != 5)
            return;
        height = realOr(f[4], 30);
        itemType = pict;
        return;
    }
    elements = splitTrimmed(f[0], '+');
    fontsize = intOr(f[4], 12);
    // Uses the font size just read, so it must follow it; size 11 gives a minimum of 5.
    minfontsize = f.size() > 5 ? intOr(f[5], fontsize / 2) : fontsize / 2;
    if (f.size() > 6) {
        const std::string a = lowerAscii(f[6]);
        alignment = a == "left" ? ALIGN_LEFT : a == "right" ? ALIGN_RIGHT : ALIGN_CENTER;
    }
    itemType = TEXT;
}

int DrawItem::separatorStatus(const std::string& element)
{
    const std::string e = lowerAscii(element);
    if (e == "dash")
        return 1;
    if (e == "slash")
        return 2;
    if (e == "bar")
        return 3;
    if (e == "asterisk")
        return 4;
    return 0;
}

std::string DrawItem::separatorMark(int status)
{
    switch (status) {
    case 1:
        return " -";
    case 2:
        return " /";
    case 3:
        return " |";
    case 4:
        return " *";
    default:
        return "";
    }
}

bool DrawItem::literalText(const std::string& element, std::string& text)
{
    // The length check keeps a lone quote from matching itself as both ends; two quotes give an
    // empty literal.
    if (element.size() < 2 || (element[0] != '\'' && element[0] != '"') || element.back() != element[0])
        return false;
    text = element.substr(1, element.size() - 2);
    return true;
}

std::string DrawItem::text(const std::function<std::string(const std::string& element)>& elementText) const
{
    std::string result;
    int pending = 0;
    for (const std::string& el : elements) {
        std::string t;
        const int status = separatorStatus(el);
        if (status == 0 && !literalText(el, t) && elementText)
            t = elementText(el);
        if (status != 0) {
            pending = status;
            continue;
        }
        // Skipped before pending is cleared, so a separator outlives an empty element: "A", dash,
        // an empty text and "B" give "A - B".
        if (t.empty())
            continue;
        if (!result.empty()) {
            result += separatorMark(pending);
            // A mark ends without a blank, so one is added here; a literal such as 'No. ' already
            // brings its own.
            if (result.back() != ' ')
                result += ' ';
        }
        result += t;
        pending = 0;
    }
    return result;
}
