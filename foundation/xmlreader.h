#pragma once

#include "arrays.h"
#include "datetime.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class FileReader;

// Token kinds of the reader (scansym).
enum XmlSymbol : int {
    XML_EOF = 0,
    XML_START = 10,
    XML_END = 11,
    XML_TEXT = 14,
    XML_PI = 21,
    XML_DECL = 22,
};

// Pull reader of the program's XML dialect. After construction the current
// token is the first one that is neither a processing instruction nor a
// declaration (normally the root's start tag). Getters are called with a start
// tag current; they read the element's text and end tag and leave the token
// after them current. A compressed file kind is unpacked into tmpfile first;
// a missing or damaged compressed file raises FileError from the constructor.
//
// Element-reading protocol of every record: on entry its start tag is
// current; scan(); while scansym == XML_START, match the child with isval and
// read it (getter, own reader, skiptag for obsolete ones, skipUntil(scanval,
// true) for unknown ones); then the current token must be the element's end
// tag: scan() past it, else report "XML error" and return.
class XmlReader
{
public:
    // enc: an EncodingIndex, or -1 to detect it (byte-order mark, then the
    // declaration's encoding, else UTF-8).
    XmlReader(const std::string& filename, const std::string& tmpfile, int enc = -1);
    ~XmlReader();  // free: closes and deletes tmpfile of a compressed file
    XmlReader(const XmlReader&) = delete;
    XmlReader& operator=(const XmlReader&) = delete;

    int scan();
    bool isval(const std::string& s) const;  // current name equals s ignoring case
    char32_t firstChar() const;              // blank when scanval is empty

    void getTag(std::string& value);
    void getCharTag(char32_t& value);
    void getStringTag(std::string& value);
    void getBoolTag(bool& value);
    void getIntTag(int& value);
    void getHexTag(int& value);
    void getInt64Tag(int64_t& value);
    void getHex64Tag(int64_t& value);
    void getRealTag(double& value);  // a malformed real reads as 0 and is logged
    void getDateTag(DateTime& value, const std::string& format);
    void getEnumTag(int& value, int range);
    void getEnumTag(int& value, int rangeStart, int rangeEnd);
    void getIntArray(IntArray& ar);
    void getRealArray(RealArray& ar);
    bool getBool();
    int getInt();
    double getReal();
    std::string getString();
    int getEnum(int dflt, int range);

    void skiptag();
    void skipUntil(const std::string& tag, bool dolog);
    void log(const std::string& mess);
    // Reports "XML error" through the message dialog (the protocol's failure).
    void xmlError();

    std::string filename;
    int fileEnc = 2;
    std::string tmpfile;
    bool compress = false;
    int scansym = XML_EOF;
    std::string scanval;
    std::vector<std::string> attrlist;
    std::vector<std::string> vallist;
    int nrElems = 0;  // depth of the open-element stack

private:
    char32_t scanFromFile();
    void scanchar();
    void scanActual();
    void scanTag();
    void scanText();
    void scanAttribute();
    std::string scanName();
    std::string scanQuoted();
    void skipwhite();
    void saveAttr(const std::string& name, const std::string& value);
    void pushElem(const std::string& name);
    void popElem();
    void clearElems();
    int fileEncoding(const std::string& fn);

    std::unique_ptr<FileReader> f;
    char32_t scanch = 0;
    std::string fulltag;
    int scanstatus = 0;
    std::vector<std::string> elems;
};
