#pragma once

#include "foundation/arrays.h"
#include "foundation/datetime.h"
#include "foundation/fileoptions.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class FileReader;

// Token kinds of the reader (scansym).
enum XmlSymbol : int
{
    XML_EOF = 0,
    XML_START = 10,
    XML_END = 11,
    XML_TEXT = 14,
    XML_PI = 21,
    XML_DECL = 22,
};

// A set of characters below 128, for the reader's runs of plain characters.
class AsciiCharSet
{
public:
    static constexpr AsciiCharSet of(std::string_view chars)
    {
        AsciiCharSet s;
        for (const char c : chars)
            s.bits[static_cast<unsigned char>(c) >> 6] |= uint64_t(1) << (c & 63);
        return s;
    }
    static constexpr AsciiCharSet ascii()
    {
        AsciiCharSet s;
        s.bits[0] = s.bits[1] = ~uint64_t(0);
        return s;
    }
    constexpr AsciiCharSet without(std::string_view chars) const
    {
        AsciiCharSet s = *this;
        for (const char c : chars)
            s.bits[static_cast<unsigned char>(c) >> 6] &= ~(uint64_t(1) << (c & 63));
        return s;
    }
    constexpr bool has(unsigned char b) const
    {
        return b < 128 && (bits[b >> 6] >> (b & 63) & 1) != 0;
    }

private:
    uint64_t bits[2] = { 0, 0 };
};
// Pull reader of the program's XML dialect. After construction the current
// token is the first one that is neither a processing instruction nor a
// declaration (normally the root's start tag). Getters are called with a start
// tag current; they read the element's text and end tag and leave the token
// after them current. A compressed file kind is read as it unpacks
// (UnpackingReader; tmpfile is not used): a missing compressed file raises
// FileError from the constructor, a damaged one or one that unpacks to more
// than TBZip2::maxUnpackedSize() raises FileError naming the file where scanning
// meets it. A token
// (text, name, attribute value) keeps at most the option maxTokenBytes bytes;
// a longer one is read past and logged. Problems go to options.report.
//
// Element-reading protocol of every record: on entry its start tag is
// current; scan(); while scansym == XML_START, match the child with isval and
// read it (getter, own reader, skiptag for obsolete ones, skipUntil(scanval,
// true) for unknown ones); then the current token must be the element's end
// tag: scan() past it, else xmlError() and return.
class XmlReader
{
public:
    // enc: an EncodingIndex, or -1 to detect it (byte-order mark, then the
    // declaration's encoding, else UTF-8). options: copied.
    XmlReader(const std::string& filename, const std::string& tmpfile, int enc = -1,
        const FileOptions& options = fileOptions());
    ~XmlReader();
    XmlReader(const XmlReader&) = delete;
    XmlReader& operator=(const XmlReader&) = delete;

    // Reads the next token and returns its kind (also left in scansym).
    // Start tags are stacked; an end tag that does not close the innermost
    // open element is logged and reading goes on. After the end of the file
    // (or an unescaped character 26) every scan returns XML_EOF.
    int scan();
    bool isval(const std::string& s) const; // current name equals s ignoring ASCII case
    char32_t firstChar() const; // blank when scanval is empty

    // The element's text (unescaped, trimmed of codes 0..32); a start tag met
    // instead of text is left current with an empty value.
    void getTag(std::string& value);
    void getCharTag(char32_t& value); // first character; blank when empty
    void getStringTag(std::string& value); // the text without its enclosing double quotes
    void getBoolTag(bool& value); // true for an integer other than 0
    // Integers: decimal, or hexadecimal after '$' or "0x"; 0 when not one,
    // and 0 with a log line when it lies beyond the type's range.
    void getIntTag(int& value);
    void getInt64Tag(int64_t& value);
    // Hexadecimal after any leading '#', '$' or '&'; 0 when not one, 0 with a
    // log line when it has more bits than the type. All bits count, so
    // FFFFFFFF reads as -1.
    void getHexTag(int& value);
    void getHex64Tag(int64_t& value);
    // ',' and '.' both serve as the decimal point; an empty text gives 0 and
    // a malformed real gives 0 with a log line (it never raises).
    void getRealTag(double& value);
    // stringToDate (datetext.h) with the options' dfltMonth and dfltDay.
    void getDateTag(DateTime& value, const std::string& format);
    // Taken only when rangeStart <= v < rangeEnd (0 and range); otherwise the
    // value is kept and a log line written (also for an integer too large).
    void getEnumTag(int& value, int range);
    void getEnumTag(int& value, int rangeStart, int rangeEnd);
    // Parts between '~' (an empty text gives no element); a bad part gives 0.
    void getIntArray(IntArray& ar);
    void getRealArray(RealArray& ar);
    bool getBool();
    int getInt();
    double getReal();
    std::string getString();
    int getEnum(int dflt, int range);

    // Reads and drops one simple element.
    void skiptag();
    // With the start tag of an element named exactly tag current: skips to
    // just past its own end tag (elements of the same name inside it are
    // counted, so their end tags do not end the skip), or to the end of the
    // file; with dolog the "Unknown element" line is logged first.
    void skipUntil(const std::string& tag, bool dolog);
    // A reading problem: reported for the log (FileReport::XmlLog), and also
    // as a plain message when the option showXmlProblems is on.
    void log(const std::string& mess);
    // Reports the protocol's failure (FileReport::XmlError, "XML error"); the
    // application shows it through its message dialog. The first failure's
    // place is kept in errorLine and errorColumn. A failure at the place of
    // the one before is not reported again: a file cut short fails every
    // element still open at its end, and once is enough to say so.
    void xmlError();

    // The place of the current token's first character (of the end of the
    // file at XML_EOF): line and column from 1, counted in characters, a
    // line ending at each line feed.
    int tokenLine = 0;
    int tokenColumn = 0;
    // The place of the first xmlError(); 0 while there was none.
    int errorLine = 0;
    int errorColumn = 0;

    std::string filename;
    int fileEnc = 2;
    std::string tmpfile;
    bool compress = false;
    int scansym = XML_EOF;
    std::string scanval;
    std::vector<std::string> attrlist;
    std::vector<std::string> vallist;
    int nrElems = 0; // depth of the open-element stack
    const FileOptions options;

private:
    char32_t scanFromFile();
    void scanchar();
    void scanEscapedChar(); // the next character as it is, a 26 included
    void advancePlace();
    void append(std::string& token, char32_t c); // up to maxTokenBytes
    void cutToken(); // the current token passed maxTokenBytes: logged once
    // After scanch went into token: the characters of run that follow it in
    // the file's buffer go in at once, and scanch becomes the last of them.
    // run holds no line feed.
    void appendRun(std::string& token, const AsciiCharSet& run);
    void scanActual();
    void scanTag();
    void scanText();
    void scanAttribute();
    std::string scanName();
    std::string scanQuoted();
    std::string scanEscaped(std::u32string_view stops, const AsciiCharSet& plain); // plain: run characters, no stop
    void skipwhite();
    void saveAttr(const std::string& name, const std::string& value);
    void pushElem(const std::string& name);
    void popElem();
    void clearElems();
    int fileEncoding(const std::string& fn);

    std::unique_ptr<FileReader> f;
    char32_t scanch = 0;
    int line = 1; // the place of scanch
    int column = 0;
    int reportedLine = 0; // the place of the last xmlError() reported
    int reportedColumn = 0;
    std::string fulltag;
    int scanstatus = 0;
    bool tokenCut = false; // the current token passed maxTokenBytes
    bool detecting = false; // fileEncoding is reading the first tag
    size_t detectLeft = 0; // the characters fileEncoding may still read
    std::vector<std::string> elems;
};
