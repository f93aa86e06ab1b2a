// The XML dialect reader over any bytes: every token stays within the
// token limit, the reader always comes to the end of the file, moving on in
// it at every token but those a self-closing tag adds, and after the end
// every scan says so. A file beginning as a bzip2 stream is read through
// the unpacking reader, as a compressed competition file is.

#include "foundation/datetime.h"
#include "foundation/fileerror.h"
#include "foundation/memoryfiles.h"
#include "foundation/xmlreader.h"
#include "fuzz/fuzzsupport.h"

#include <string>
#include <utility>

namespace {

constexpr size_t kTokenLimit = 64;
// The tokens that follow a token at its place: the text and the end tag of
// a self-closing tag.
constexpr int kTokensAtOnePlace = 2;

// A token's line and column.
using Place = std::pair<int, int>;

// The getter a start tag is read with, chosen by its name so that each
// element of an input is read the same way every time.
void readElement(XmlReader& x, const std::string& name)
{
    size_t h = 0;
    for (char c : name)
        h = h * 31 + static_cast<unsigned char>(c);
    switch (h % 9) {
    case 0: {
        std::string v;
        x.getTag(v);
        fuzz::check(v.size() <= kTokenLimit + 4, "a text beyond the token limit", v);
        break;
    }
    case 1: {
        int64_t v = 0;
        x.getInt64Tag(v);
        break;
    }
    case 2: {
        double v = 0;
        x.getRealTag(v);
        break;
    }
    case 3: {
        DateTime d = 0;
        x.getDateTag(d, "dd.mm.yyyy");
        break;
    }
    case 4: {
        IntArray a;
        x.getIntArray(a);
        fuzz::check(a.size() <= kTokenLimit + 1, "more numbers than the text has parts");
        break;
    }
    case 5: {
        int v = 0;
        x.getHexTag(v);
        break;
    }
    case 6:
        x.skiptag();
        break;
    case 7:
        x.skipUntil(name, false);
        break;
    default:
        x.scan();
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::app();
    const std::string bytes = fuzz::text(data, size);
    const std::string name = bytes.compare(0, 3, "BZh") == 0 ? "fuzz-input.ovdz" : "fuzz-input.xml";
    memoryfiles::put(name, bytes);
    FileOptions options = fileOptions();
    options.report = nullptr;
    options.maxTokenBytes = kTokenLimit;
    try {
        XmlReader x(name, "", -1, options);
        // Every step moves the reader on in what it reads, but for the text
        // and the end tag a self-closing tag stands for at its own place: so
        // it comes to the end within a few steps per character read. What it
        // reads of a compressed file is what that unpacks to, which the
        // input's size does not bound.
        Place place { x.tokenLine, x.tokenColumn };
        int stepsInPlace = 0;
        while (x.scansym != XML_EOF) {
            fuzz::check(x.scanval.size() <= kTokenLimit + 4, "a token beyond the token limit", x.scanval);
            for (const std::string& v : x.vallist)
                fuzz::check(v.size() <= kTokenLimit + 4, "an attribute beyond the token limit", v);
            const int line = x.tokenLine;
            const int column = x.tokenColumn;
            const int sym = x.scansym;
            if (sym == XML_START)
                readElement(x, std::string(x.scanval));
            else
                x.scan();
            // A getter that met a start tag leaves it current.
            if (x.scansym == sym && x.tokenLine == line && x.tokenColumn == column)
                x.scan();
            const Place now { x.tokenLine, x.tokenColumn };
            fuzz::check(now >= place, "the reader goes back in the file");
            stepsInPlace = now == place ? stepsInPlace + 1 : 0;
            fuzz::check(stepsInPlace <= kTokensAtOnePlace, "the reader does not come to the end");
            place = now;
        }
        fuzz::check(x.scan() == XML_EOF && x.scan() == XML_EOF, "a scan after the end found more");
        fuzz::check(x.nrElems >= 0, "more elements closed than opened");
    } catch (const FileError&) {
        // A damaged compressed file: refused with the file's name.
    }
    memoryfiles::remove(name);
    return 0;
}
