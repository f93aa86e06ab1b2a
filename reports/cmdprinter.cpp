#include "reports/cmdprinter.h"

#include "foundation/encodings.h"
#include "foundation/filereader.h"
#include "foundation/textbasics.h"
#include "foundation/tools.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

constexpr int penWidth = 1;

// Delphi-style rounding: halves to even.
int roundi(double v)
{
    return int(std::nearbyint(v));
}

// The directives at the start of a column and the text after them.
struct Directives
{
    int width = -1; // -1: no "w"
    char align = 0; // 'l', 'r', 'c' or 0
    bool box = false;
    bool cut = false;
    std::string rest;
};

Directives readDirectives(const std::string& col)
{
    Directives d;
    std::string s = col;
    while (s.size() >= 2 && s[0] == '%') {
        size_t i = 1;
        int number = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            if (number < 100000)
                number = number * 10 + (s[i] - '0');
            ++i;
        }
        const char letter = i < s.size() ? s[i] : '\0';
        s.erase(0, i < s.size() ? i + 1 : i);
        switch (letter) {
        case 'w':
            d.width = number;
            break;
        case 'l':
        case 'j':
            d.align = 'l';
            break;
        case 'r':
            d.align = 'r';
            break;
        case 'c':
            d.align = 'c';
            break;
        case 'b':
            d.box = true;
            break;
        case 't':
            d.cut = true;
            break;
        default:
            break;
        }
    }
    d.rest = s;
    return d;
}

// A text that begins as a number does: a digit or one of "+-=/.,\".
bool readsAsNumber(const std::string& text)
{
    return !text.empty() && std::string_view("0123456789+-=/.,\\").find(text[0]) != std::string_view::npos;
}

// Cuts text to its longest beginning of whole letters (code points) that is
// at most room wide on the canvas, as dropping its last letter until it
// fits would; width is its printed width now. The beginnings grow wider
// letter by letter, so each length tried is guessed from the widths
// measured so far rather than every length measured in turn (a name cut by
// ten letters takes two or three measurements instead of ten). Returns the
// printed width of what is left.
int cutToFit(NameCardCanvas& canvas, std::string& text, int room, int width)
{
    if (width <= room)
        return width;
    std::vector<size_t> ends; // the byte length of the beginning of k + 1 letters
    for (size_t i = 1; i <= text.size(); ++i)
        if (i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            ends.push_back(i);
    // lo letters fit, hi letters do not.
    size_t lo = 0;
    size_t hi = ends.size();
    int loWidth = 0;
    int hiWidth = width;
    while (hi - lo > 1) {
        const double share = double(room - loWidth) / double(std::max(hiWidth - loWidth, 1));
        const size_t k = std::clamp(lo + size_t(share * double(hi - lo)), lo + 1, hi - 1);
        const int w = canvas.textWidth(text.substr(0, ends[k - 1]));
        if (w <= room) {
            lo = k;
            loWidth = w;
        } else {
            hi = k;
            hiWidth = w;
        }
    }
    text.resize(lo == 0 ? 0 : ends[lo - 1]);
    return loWidth;
}

} // namespace

CmdPrinter::CmdPrinter(NameCardCanvas& canvas)
    : canvas(canvas)
{
}

bool CmdPrinter::isEscapeLine(const std::string& s)
{
    return !s.empty() && s[0] == '\\';
}

int CmdPrinter::getColWidth(const std::string& col)
{
    const Directives d = readDirectives(col);
    return d.width >= 0 ? d.width : int(utf8Length(d.rest));
}

int CmdPrinter::pages() const
{
    return pageNumber - 1;
}

bool CmdPrinter::printfile(const std::string& fn, int enc, int fontSize, int lineSpace, int reprowIn, int repcolIn)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fn, ec))
        return false;
    FileReader f(fn, enc);
    pageNumber = 1;
    page.clear();
    pixinchx = canvas.dpiX();
    pixinchy = canvas.dpiY();
    if (fontSize > 0)
        canvas.setFontSize(fontSize);
    linespace = lineSpace;
    formcap = -1;
    lineheight = lineSpace * pixinchy / 72;
    startpos = roundi(0.8 * pixinchy);
    endpos = roundi(canvas.pageHeight() - 0.5 * pixinchy);
    leftpos = roundi(0.5 * pixinchx);
    rightpos = roundi(canvas.pageWidth() - 0.5 * pixinchx);
    reprow = reprowIn;
    repcol = repcolIn;
    if (fontSize > 0)
        fitWidth(widestLine(fn, enc), fontSize);
    linInHand = readLine(f);
    while (linInHand) {
        startLineHeight = lineheight;
        if (readpage(f))
            printHorPageSet();
    }
    page.clear();
    return true;
}

int CmdPrinter::lineWidth(const std::string& line)
{
    int digits = 0;
    size_t start = 0;
    for (;;) {
        const size_t bar = line.find('|', start);
        digits += getColWidth(line.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos)
            return digits;
        ++digits; // the gap before the next column
        start = bar + 1;
    }
}

int CmdPrinter::widestLine(const std::string& fn, int enc)
{
    FileReader f(fn, enc);
    int widest = 0;
    while (readLine(f))
        if (!isEscapeLine(lin))
            widest = std::max(widest, lineWidth(lin));
    lin.clear();
    return widest;
}

void CmdPrinter::fitWidth(int digits, int fontSize)
{
    const auto fits = [&] { return leftpos + digits * canvas.textWidth("0") < rightpos; };
    if (digits <= 0 || fits())
        return;
    // A fifth smaller at most: a table only a little too wide (a cross table
    // of twenty) reads better on one sheet than with its last columns on a
    // second; a wider one keeps its size and goes on further pages.
    const int smallest = int(std::ceil(fontSize * kSmallestFit));
    for (int size = fontSize - 1; size >= smallest && size > 0; --size) {
        canvas.setFontSize(size);
        if (fits())
            return;
    }
    canvas.setFontSize(fontSize);
}

// The next line without its line feed and without control characters;
// false when the file has no line left.
bool CmdPrinter::readLine(FileReader& f)
{
    if (f.endOfStream())
        return false;
    lin.clear();
    while (!f.endOfStream()) {
        const char32_t c = f.read();
        if (c == U'\n')
            break;
        if (c >= 32)
            appendUtf8(lin, c);
    }
    return true;
}

bool CmdPrinter::readpage(FileReader& f)
{
    linepos = startpos;
    if (!page.empty()) {
        const size_t kept = std::min(page.size(), size_t(std::max(reprow, 0)));
        page.resize(kept);
        linepos += int(kept) * lineheight;
    }
    bool hasText = false;
    bool full = false;
    while (linInHand && !full) {
        if (!trimmed(lin).empty() || !page.empty()) {
            page.push_back(lin);
            if (isEscapeLine(lin)) {
                handleEscapeLine(0, lin);
            } else {
                linepos += lineheight;
                if (!trimmed(lin).empty())
                    hasText = true;
            }
        }
        linInHand = readLine(f);
        full = linInHand && !isEscapeLine(lin) && linepos + lineheight >= endpos;
    }
    return hasText;
}

void CmdPrinter::printHorPageSet()
{
    for (int horpag = 1;; ++horpag) {
        lineheight = startLineHeight;
        if (printHorPage(horpag))
            break;
    }
}

bool CmdPrinter::printHorPage(int horpag)
{
    linepos = startpos;
    bool result = true;
    bool begun = false;
    for (const std::string& line : page) {
        if (line.empty()) {
            if (linepos > startpos)
                linepos += lineheight;
            continue;
        }
        if (!begun) {
            begun = true;
            if (pageNumber > 1)
                canvas.newPage();
            ++pageNumber;
        }
        if (isEscapeLine(line)) {
            handleEscapeLine(1, line);
        } else {
            result = printLine(line, horpag) && result;
            linepos += lineheight;
        }
    }
    return result;
}

// event 0 while a page is collected, 1 while it is printed.
bool CmdPrinter::handleEscapeLine(int event, const std::string& s)
{
    if (s.size() < 2)
        return false;
    const char cmd = s[1];
    const std::string arg = s.substr(2);
    switch (cmd) {
    case 'd':
        if (event == 1 && !arg.empty() && arg[0] == 'H') {
            const double n = theTools.str2float(arg.substr(1), 0);
            if (linepos >= startpos + lineheight && linepos < endpos - lineheight) {
                const int y = linepos + roundi(n * lineheight);
                canvas.drawLine(leftpos, y, rightpos, y, penWidth);
            }
        }
        break;
    case 'f':
        if (event == 0 && linepos > startpos)
            linepos = endpos + 1;
        break;
    case 'n':
        if (event == 0 && lineheight > 0) {
            const int n = int(theTools.str2float(arg, 0));
            if (linepos + n * lineheight >= endpos && linepos > startpos && (linepos - startpos) / lineheight >= 5)
                linepos = endpos + 1;
        }
        break;
    case 's': {
        if (arg.empty())
            break;
        const double n = theTools.str2float(arg.substr(1), 1);
        switch (arg[0]) {
        case 'H':
            lineheight = roundi(n * (linespace * pixinchy / 72));
            break;
        case 'b':
            endpos = roundi(canvas.pageHeight() - n * pixinchy);
            break;
        case 't':
            startpos = linepos = roundi(n * pixinchy);
            break;
        case 'J':
            jumpToFormSlot();
            break;
        default:
            break;
        }
        break;
    }
    case 'v':
        if (!arg.empty())
            linepos += roundi(theTools.str2float(arg, 0) * lineheight);
        break;
    default:
        break;
    }
    return true;
}

// The page holds formcap equal slots, counted on the first form: the number
// of forms as high as the first one that fit between the margins.
void CmdPrinter::jumpToFormSlot()
{
    if (formcap == -1) {
        formcap = 1;
        if (startpos < linepos && linepos < endpos)
            formcap = std::max(1, (endpos - startpos) / (linepos - startpos));
    }
    if (formcap <= 1 || endpos <= startpos) {
        linepos = endpos + 1;
        return;
    }
    const int slot = formcap * (linepos - startpos) / (endpos - startpos) + 1;
    if (slot < formcap)
        linepos = startpos + roundi(double(slot) * (endpos - startpos) / formcap);
    else
        linepos = endpos + 1;
}

bool CmdPrinter::printLine(const std::string& line, int horpag)
{
    std::vector<std::string> cols;
    size_t start = 0;
    for (;;) {
        const size_t bar = line.find('|', start);
        cols.push_back(line.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    const int d = canvas.textWidth("0");
    int x = leftpos;
    int xr = leftpos;
    int k = 1;
    bool result = true;
    for (size_t j = 0; j < cols.size(); ++j) {
        const int w = getColWidth(cols[j]);
        const bool repeated = int(j) < repcol;
        if (repeated)
            xr += d * w + d;
        if (x + d * w >= rightpos && x > xr) {
            ++k;
            x = xr;
            result = k <= horpag;
        }
        if (repeated || k == horpag)
            printColumn(x, linepos, cols[j], w, d, j + 1 < cols.size());
        x += d * w + d;
    }
    return result;
}

void CmdPrinter::printColumn(int x, int y, const std::string& col, int width, int d, bool followed)
{
    const Directives dir = readDirectives(col);
    if (dir.width >= 0)
        width = dir.width;
    std::string text = trimmed(dir.rest);
    char align = dir.align;
    if (align == 0 && !text.empty())
        align = readsAsNumber(text) ? 'r' : 'l';
    int printed = canvas.textWidth(text);
    // A name longer than its column, or of letters wider than digits, would
    // run on into the column after it. A number is never cut: cut, it would
    // read as another number.
    const bool overruns = followed && dir.width >= 0 && align == 'l' && !readsAsNumber(text);
    if (dir.cut || overruns)
        printed = cutToFit(canvas, text, width * d, printed);
    const int free = width * d - printed;
    const int top = y - (lineheight - canvas.textHeight("0")) / 2;
    if (!text.empty()) {
        const int tx = align == 'r' ? x + free : align == 'c' ? x + free / 2 : x;
        canvas.rotateText(text, 0, tx, y);
    }
    if (dir.box) {
        const int l = x - d / 2;
        const int r = l + d + width * d;
        const int b = top + lineheight;
        canvas.drawLine(l, top, r, top, penWidth);
        canvas.drawLine(r, top, r, b, penWidth);
        canvas.drawLine(r, b, l, b, penWidth);
        canvas.drawLine(l, b, l, top, penWidth);
    }
}
