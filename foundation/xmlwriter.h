#pragma once

#include "foundation/arrays.h"
#include "foundation/datetime.h"
#include "foundation/fileoptions.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class FileWriter;

// Writer of the program's XML dialect: element text is escaped with a
// backslash before each of " % < > \ { | } and the character 26 (which the
// reader otherwise takes as the end of the file) instead of entities; with
// the file option standardXmlEscapes it is standard XML text instead
// (standardEscape). One
// writer per file: create, optional writeraw lines, the root with startAttr,
// the Contents header, the content, the root's end tag, then finish(), which
// commits the file. While a writer lives the process-wide decimal separator
// is '.'; writers nest and must be finished or destroyed in reverse order.
// Creating raises FileError when the file cannot be created.
//
// The target is replaced only by finish(): the text goes to a temporary file
// beside the target (a plain kind) or to tmpfile (a compressed kind, then
// compressed by way of a temporary file beside the target), and a writer
// destroyed without finish() (an error or an exception on its way) deletes
// what it wrote and leaves the target as it was.
class XmlWriter
{
public:
    // options: the file layer's options, copied (XML layout, isoEncoding,
    // programPath, fileImpClass; problems go to options.report).
    XmlWriter(const std::string& filename, int encoding, const std::string& tmpfile, bool structured,
        const FileOptions& options = fileOptions());
    ~XmlWriter(); // without finish(): discards the file and restores the separator
    XmlWriter(const XmlWriter&) = delete;
    XmlWriter& operator=(const XmlWriter&) = delete;

    // Ends and commits the file (free): a line break, the text passed to the
    // disk and renamed onto the target or compressed into it, the temporary
    // files deleted, the decimal separator restored (also when it raises).
    // Open elements are not closed: callers close their root first. Raises
    // FileError when the file cannot be written or compressed; the target is
    // then left as it was. Later calls, and writes after it, do nothing.
    void finish();

    // Element names and attribute texts are written as given (names upper-
    // cased when the option upperCaseElements is on), without the character
    // 26; only element text is escaped. Structured files get one tag per
    // line, indented two blanks per level; unstructured ones a line break
    // after every taglim-th simple element only. Line breaks are CR LF.
    void writetagstart(const std::string& tag);
    void writetagstart(const std::string& tag, const std::string& attr);
    void writetagend(); // closes the innermost open element; nothing when none is open
    // With an empty value and the option writeCompactTags on: "<tag/>".
    void writetag(std::string_view tag, const std::string& value);
    void writetag(std::string_view tag, const std::string& value, const std::string& attr);
    void writeData(const std::string& value); // escaped text, no tag
    void writeraw(const std::string& s); // s unchanged (no 26), then a line break
    void writeXmlComment(const std::string& s); // "<!--" s "-->" (no 26), no line break

    // Typed values: booleans "1"/"0"; strings between escaped double quotes
    // (so blanks at either end survive); hexadecimal upper case with at least
    // len digits and an even count; reals as realText; an enumeration value
    // outside rangeStart <= v < rangeEnd (0 and range) is reported as a plain
    // message (FileReport::Plain) and written all the same; arrays joined by
    // '~'.
    void writeCharTag(std::string_view tag, char32_t value);
    void writeStringTag(std::string_view tag, const std::string& value);
    void writeBoolTag(std::string_view tag, bool value);
    void writeIntTag(std::string_view tag, int value);
    void writeInt64Tag(std::string_view tag, int64_t value);
    void writeHexTag(std::string_view tag, int value, int len);
    void writeHex64Tag(std::string_view tag, int64_t value, int len);
    void writeRealTag(std::string_view tag, double value);
    void writeDateTag(std::string_view tag, DateTime value, const std::string& format);
    void writeEnumTag(std::string_view tag, int value, int range);
    void writeEnumTag(std::string_view tag, int value, int rangeStart, int rangeEnd);
    void writeIntArray(std::string_view tag, const IntArray& ar);
    void writeRealArray(std::string_view tag, const RealArray& ar);

    // The schema attributes of a root element: xmlns:xsi and
    // xsi:noNamespaceSchemaLocation sloc, with sabsl followed by the file URL
    // of sloc in the option programPath.
    std::string startAttr(const std::string& sloc, bool sabsl) const;
    void adjustTag(std::string& tag) const;

    // generalNumberText (numbertext.h) with '.' whatever the locale: "0.5",
    // "2", "1E20", "1.5E-6".
    static std::string realText(double value);
    // The escaped form of an element text.
    static std::string escape(const std::string& value);
    // The standard XML form of a text: & < > as entities, in an attribute
    // value (attribute) also " and the tab and line feed, which a parser
    // would otherwise turn into blanks; a carriage return always as &#13;,
    // which a parser would otherwise drop or join with a line feed. The
    // other control characters below 32, which no XML 1.0 document can
    // hold, are dropped. Multi-byte characters pass unchanged.
    static std::string standardEscape(const std::string& value, bool attribute);

    const std::string filename;
    const int fileEnc;
    const std::string tmpfile;
    const bool compress;
    const bool structured;
    const FileOptions options;
    int elementCase = 0; // 0 unchanged, 2 upper case
    int tagcount = 0;
    int nrtags = 0;
    int indent = 0;
    std::vector<std::string> tags;

private:
    void put(const std::string& s);
    std::string elementText(const std::string& value) const; // escape or standardEscape, by the options
    // elementText(value) appended to out.
    void appendElementText(std::string& out, const std::string& value) const;
    void newline();

    std::unique_ptr<FileWriter> f;
    std::string nameBuffer; // writetag's changed element name, kept for its capacity
    std::string staged; // text not yet handed to f
    void passStaged();
    char SavedDecimalSeparator;
    bool finished = false;
};
