/*
 * Reads barcode symbologies from an XML file and draws texts with them as black bars on a canvas.
 * Each reader starts with its element's start tag current and leaves with the end tag stepped
 * past, so the list, symbology, bar and character readers can nest. Drawing works in two lookups:
 * findChar turns a character of the encoded text into a sequence of bar letters, and findBar turns
 * each letter into a width. drawScaled and drawAbsolute only choose a whole magnification and
 * leave the drawing to drawMagnified.
 */
#include "reports/barcodes.h"

#include "foundation/dialogform.h"
#include "foundation/xmlreader.h"
#include "records/namecardprinter.h"
#include "reports/barcodetext.h"

#include <cmath>
#include <filesystem>

namespace {

// A text element as code points (sequences of bar representations).
std::u32string readBarcodeSequence(XmlReader& x)
{
    std::string s;
    x.getTag(s);
    return barcodetext::decode(s);
}

// The end tag of the element being read: stepped past, else the protocol's failure.
void endBarcodeElement(XmlReader& x)
{
    // The readers' loops stop at the first symbol that is not a start tag, so stray text or an
    // early end of the input also arrives here and is reported instead of being taken for the end
    // tag.
    if (x.scansym == XML_END)
        x.scan();
    else
        x.xmlError();
}

// Round as the program's device units round: halves to even.
int barcodeRound(double v)
{
    // lrint follows the current rounding mode, by default to nearest with ties to even: 2.5 gives
    // 2 and 3.5 gives 4.
    return int(std::lrint(v));
}

} // namespace

// ------------------------------------------------------------------------ Bar

Bar::Bar(BarCode* bcd)
    : bcd(bcd)
{
}

// An absent child leaves the member as it was; a bar without Width keeps 0 and draws nothing.
void Bar::readBar(XmlReader& x)
{
    x.scan();
    while (x.scansym == XML_START) {
        if (x.isval("Name"))
            x.getTag(name);
        else if (x.isval("Representation"))
            x.getCharTag(representation);
        else if (x.isval("Width"))
            x.getRealTag(width);
        else
            x.skipUntil(std::string(x.scanval), true); // a copy: scanning changes scanval
    }
    endBarcodeElement(x);
}

// ---------------------------------------------------------------- BarCodeChar

BarCodeChar::BarCodeChar(BarCode* bcd)
    : bcd(bcd)
{
}

void BarCodeChar::readBarCodeChar(XmlReader& x)
{
    x.scan();
    while (x.scansym == XML_START) {
        if (x.isval("Name"))
            x.getTag(name);
        else if (x.isval("SequenceNumber"))
            x.getIntTag(sequenceNumber);
        else if (x.isval("Representation"))
            x.getCharTag(representation);
        else if (x.isval("Bars"))
            bars = readBarcodeSequence(x);
        else
            x.skipUntil(std::string(x.scanval), true);
    }
    endBarcodeElement(x);
}

double BarCodeChar::getWidth() const
{
    // Widths are looked up in the owner at each call, so the result follows the symbology's
    // present bars.
    return bcd ? bcd->getSequenceWidth(bars) : 0;
}

// -------------------------------------------------------------------- BarCode

BarCode::BarCode(BarCodeList* list, int index)
    : list(list)
    , index(index)
{
}

void BarCode::readBarCode(XmlReader& x)
{
    // Only the two collections are emptied. A second read into the same object keeps the old value
    // of any simple member whose element is absent.
    bars.clear();
    charset.clear();
    x.scan();
    while (x.scansym == XML_START) {
        if (x.isval("Name"))
            x.getTag(name);
        else if (x.isval("BarcodeID"))
            x.getTag(BarcodeID);
        else if (x.isval("BaseWidth"))
            x.getRealTag(baseWidth);
        else if (x.isval("Interleaved"))
            x.getBoolTag(interleaved);
        else if (x.isval("UseSpaces"))
            x.getBoolTag(useSpaces);
        else if (x.isval("SpaceWidth"))
            x.getRealTag(spaceWidth);
        else if (x.isval("SymbologyType"))
            x.getIntTag(symbologyType);
        else if (x.isval("StartSequence"))
            startSequence = readBarcodeSequence(x);
        else if (x.isval("StopSequence"))
            stopSequence = readBarcodeSequence(x);
        else if (x.isval("SpaceSequence"))
            spaceSequence = readBarcodeSequence(x);
        else if (x.isval("Bar")) {
            // Sequences name bars by letter and are resolved only when measured or drawn, so a Bar
            // element may follow the characters that use it.
            bars.push_back(std::make_unique<Bar>(this));
            bars.back()->readBar(x);
        } else if (x.isval("BarcodeChar")) {
            charset.push_back(std::make_unique<BarCodeChar>(this));
            charset.back()->readBarCodeChar(x);
        } else
            x.skipUntil(std::string(x.scanval), true);
    }
    endBarcodeElement(x);
}

const BarCodeChar* BarCode::findChar(char32_t rep) const
{
    // Searched from the back, so that of two entries with the same representation the later one in
    // the file wins.
    for (auto it = charset.rbegin(); it != charset.rend(); ++it)
        if ((*it)->representation == rep)
            return it->get();
    return nullptr;
}

const Bar* BarCode::findBar(char32_t rep) const
{
    for (auto it = bars.rbegin(); it != bars.rend(); ++it)
        if ((*it)->representation == rep)
            return it->get();
    return nullptr;
}

double BarCode::getSequenceWidth(const std::u32string& seq) const
{
    double w = 0;
    for (char32_t c : seq)
        if (const Bar* b = findBar(c))
            w += b->width;
    // Without spaces in the sequence each letter brings its own gap: bars of 1, 2 and 1 modules
    // with a spaceWidth of 1 make 4 + 3 = 7.
    if (!useSpaces)
        w += double(seq.size()) * spaceWidth;
    return w;
}

// Expects the text as encodeBarcode returns it, so that check characters count in the width.
double BarCode::getWidth(const std::string& encoded) const
{
    const std::u32string text = barcodetext::decode(encoded);
    double w = getSequenceWidth(startSequence) + getSequenceWidth(stopSequence);
    for (char32_t c : text)
        if (const BarCodeChar* ch = findChar(c))
            w += ch->getWidth();
    // One space sequence follows the start and, unless interleaved, one follows each character:
    // three characters give four.
    w += getSequenceWidth(spaceSequence) * (interleaved ? 1.0 : double(text.size() + 1));
    return w;
}

int BarCode::drawMagnified(
    const std::string& barString, NameCardCanvas& cvs, int left, int top, int height, int mag, bool withText) const
{
    // The encoding happens here, so callers pass the plain text; an already encoded one would get
    // its check characters twice.
    const std::u32string code = barcodetext::decode(encodeBarcode(barString));
    int x = left;
    bool ink = true; // on at the start; its state carries on from one bar string to the next
    const int gap = useSpaces ? 0 : barcodeRound(mag * spaceWidth);
    // With useSpaces each bar found turns the ink over, even one of width 0. Characters of nine
    // bars therefore need a space sequence of odd length after them, or the next character would
    // start with a space.
    auto draw = [&](const std::u32string& seq) {
        for (char32_t c : seq) {
            const Bar* b = findBar(c);
            if (!b)
                continue;
            // Each element is rounded by itself, so the drawn total can differ from mag times
            // getWidth: three bars of 2.5 modules at mag 1 take 6 units, not 7.5.
            const int w = barcodeRound(mag * b->width);
            if (ink && w > 0)
                cvs.fillRect(x, top, w, height, NameCardCanvas::Fill::Black);
            x += w;
            if (useSpaces)
                ink = !ink;
            else
                x += gap;
        }
    };

    draw(startSequence);
    draw(spaceSequence);
    if (interleaved) {
        for (size_t i = 0; i < code.size(); i += 2) {
            const BarCodeChar* first = findChar(code[i]);
            // An odd last character has no partner and is drawn alone below.
            const BarCodeChar* second = i + 1 < code.size() ? findChar(code[i + 1]) : nullptr;
            if (first && second) {
                // Bars of the first with the spaces of the second.
                std::u32string merged;
                const std::u32string& a = first->bars;
                const std::u32string& b = second->bars;
                // "abc" and "xyz" merge to "axbycz": starting with ink on, a, b and c become bars
                // and x, y and z the spaces between. The merged length is even, so the next pair
                // starts with the same ink. The longer sequence is cut to the shorter.
                for (size_t k = 0; k < a.size() && k < b.size(); ++k) {
                    merged += a[k];
                    merged += b[k];
                }
                draw(merged);
            } else {
                if (first)
                    draw(first->bars);
                if (second)
                    draw(second->bars);
            }
        }
    } else {
        for (char32_t c : code)
            if (const BarCodeChar* ch = findChar(c)) {
                // Both draws depend on the lookup, so a character the charset lacks leaves no
                // extra space sequence behind.
                draw(ch->bars);
                draw(spaceSequence);
            }
    }
    draw(stopSequence);

    // Measured from x, since rounding makes it differ from a computed width. The text comes after
    // the bars because its white background must cover them.
    const int width = x - left;
    if (withText)
        drawBarCodeText(barString, cvs, left, top, width, height);
    return width;
}

int BarCode::drawScaled(
    const std::string& barString, NameCardCanvas& cvs, int left, int top, int width, int height, bool withText) const
{
    const double modules = getWidth(encodeBarcode(barString));
    // Rounded down to fit: 90 modules in a width of 200 give mag 2 and about 180 units. A code
    // without modules takes 1 to avoid dividing by zero; a code too long for the width also gets 1
    // and runs past it.
    int mag = modules > 0 ? int(std::floor(width / modules)) : 1;
    if (mag < 1)
        mag = 1;
    return drawMagnified(barString, cvs, left, top, height, mag, withText);
}

int BarCode::drawAbsolute(
    const std::string& barString, NameCardCanvas& cvs, int left, int top, int height, int ppix, bool withText) const
{
    // 25.4 millimetres make an inch: 600 dots per inch and a baseWidth of 0.25 give 5.9, so 6
    // units per module.
    int mag = barcodeRound(ppix * baseWidth / 25.4);
    if (mag < 1)
        mag = 1;
    return drawMagnified(barString, cvs, left, top, height, mag, withText);
}

int BarCode::drawBarCodeText(
    const std::string& barString, NameCardCanvas& cvs, int left, int top, int width, int height) const
{
    const int tw = cvs.textWidth(barString);
    const int th = cvs.textHeight(barString);
    // A text wider than the code sticks out on both sides: 120 over 100 starts 10 units left of
    // it.
    const int x = left + (width - tw) / 2;
    const int y = top + height - th;
    cvs.fillRect(x, y, tw, th, NameCardCanvas::Fill::White);
    cvs.rotateText(barString, 0, x, y);
    return width;
}

// ---------------------------------------------------------------- BarCodeList

void BarCodeList::readBarCodes(const std::string& filename)
{
    // With an error code the test returns false instead of throwing, so an unreadable path ends in
    // the same message as a missing file.
    std::error_code ec;
    if (filename.empty() || !std::filesystem::is_regular_file(filename, ec))
        DialogForm->runAbort("File \"" + filename + "\" is missing.");
    // Installed data files are never compressed: the temporary name is unused.
    XmlReader x(filename, "", -1);
    readBarCodeList(x);
}

void BarCodeList::readBarCodeList(XmlReader& x)
{
    // Emptied before the check, so input without a root element leaves an empty list. Pointers got
    // earlier from findBarCode or barcode are invalid from here on.
    barcodes.clear();
    if (x.scansym != XML_START)
        return;
    x.scan();
    while (x.scansym == XML_START) {
        if (x.isval("Barcode")) {
            // The count is taken before the entry is added, so index equals the position, from 0.
            barcodes.push_back(std::make_unique<BarCode>(this, nrBarcodes()));
            barcodes.back()->readBarCode(x);
        } else if (x.isval("Contents"))
            x.skipUntil(std::string(x.scanval), false); // the dialect's file header: known, not needed
        else
            x.skipUntil(std::string(x.scanval), true);
    }
    endBarcodeElement(x);
}

BarCode* BarCodeList::findBarCode(const std::string& barcodeID) const
{
    for (auto it = barcodes.rbegin(); it != barcodes.rend(); ++it)
        if ((*it)->BarcodeID == barcodeID)
            return it->get();
    return nullptr;
}

BarCode* BarCodeList::barcode(int i) const
{
    // Tested before the cast, which would turn a negative i into a huge position.
    return i >= 0 && i < nrBarcodes() ? barcodes[size_t(i)].get() : nullptr;
}

int BarCodeList::defaultIndex() const
{
    for (int i = nrBarcodes() - 1; i >= 0; --i)
        if (barcodes[size_t(i)]->BarcodeID == "Code39")
            return i;
    // Also the answer for an empty list, where barcode(0) then gives null.
    return 0;
}
