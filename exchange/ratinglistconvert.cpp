#include "exchange/importlist.h"
#include "exchange/ratinglists.h"
#include "foundation/defaulttexts.h"
#include "foundation/encodings.h"
#include "foundation/fileerror.h"
#include "foundation/filereader.h"
#include "foundation/textbasics.h"
#include "platform/tempfile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <expat.h>
#include <fstream>
#include <memory>
#include <string_view>
#include <vector>

namespace {

constexpr size_t kWriteChunkBytes = 256 * 1024;
constexpr int kFideProgressStep = 5000;
constexpr size_t kKnsbFieldCount = 8;

// The converted list, written through a temporary file beside it that takes
// its place only when the whole list is there.
class ListWriter
{
public:
    ListWriter(const std::string& path, int enc)
        : path(path)
        , enc(enc)
        , lineEnd(encodeText("\r\n", enc))
    {
        err = file.create(path);
        buffer = byteOrderMark(enc);
    }
    void line(const std::string& utf8)
    {
        appendEncodedText(buffer, utf8, enc);
        buffer += lineEnd;
        if (buffer.size() >= kWriteChunkBytes)
            flush();
    }
    // False, with the reason in *error, when the list could not be written.
    bool commit(std::string* error)
    {
        flush();
        if (err == 0)
            err = file.commit(false);
        if (err != 0 && error)
            *error = "Cannot write file \"" + path + "\": " + std::strerror(err);
        return err == 0;
    }

private:
    void flush()
    {
        if (err == 0 && !buffer.empty())
            err = file.write(buffer.data(), buffer.size());
        buffer.clear();
    }

    platform::TempFile file;
    const std::string path;
    std::string buffer;
    const int enc;
    const std::string lineEnd;
    int err = 0;
};

// The children of a "player" element taken, in the order written.
enum FideField
{
    fideId,
    fideName,
    fideCountry,
    fideBirthday,
    fideSex,
    fideTitle,
    fideRating,
    fideGames,
    fideK,
    fideFieldCount
};
constexpr std::array<const char*, fideFieldCount> kFideTags
    = { "fideid", "name", "country", "birthday", "sex", "title", "rating", "games", "k" };

// A field keeps at most this many bytes: far more than any name, and a
// hostile list cannot make one string of its whole size.
constexpr size_t kFideFieldBytes = size_t(maxImportLineChars);
constexpr size_t kFideReadChunk = size_t(1) << 20;

// Element names compared as the list's readers always have: ASCII letters
// in either case.
bool sameName(const char* a, const char* b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    for (; *a && *b; ++a, ++b)
        if (lower(*a) != lower(*b))
            return false;
    return *a == *b;
}

// One field of a converted line: a ';' or a line break (any control
// character) inside it would split the line the import reads, so each
// becomes a blank; the blanks around the text go.
std::string oneField(const std::string& text)
{
    std::string out = trimmed(text);
    for (char& c : out)
        if (c == ';' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    return out;
}

// The children of the root named "player" (letter case ignored), each one
// line of the fields in kFideTags; everything else, and anything nested
// deeper, is passed over. A document type declaration stops the run: the
// list never needs one, and without it no entity is declared or expanded.
struct FideRun
{
    XML_Parser parser;
    ListWriter& out;
    const std::function<void(int)>& progress;
    int depth = 0; // of the element open now; 1 the root
    bool inPlayer = false;
    int field = -1; // the field being read (depth 3); -1 none
    std::array<std::string, fideFieldCount> values {};
    int count = 0;
    bool doctype = false;

    void start(const char* name)
    {
        ++depth;
        if (depth == 2 && sameName(name, "player")) {
            inPlayer = true;
            values = {};
        } else if (depth == 3 && inPlayer) {
            field = -1;
            for (size_t i = 0; i < kFideTags.size(); ++i)
                if (sameName(name, kFideTags[i]))
                    field = int(i);
            if (field >= 0)
                values[size_t(field)].clear();
        }
    }
    void end()
    {
        if (depth == 3)
            field = -1;
        if (depth == 2 && inPlayer) {
            inPlayer = false;
            std::string line = oneField(values[0]);
            for (size_t i = 1; i < values.size(); ++i)
                line += ";" + oneField(values[i]);
            out.line(line);
            if (++count % kFideProgressStep == 1 && progress)
                progress(count);
        }
        --depth;
    }
    void text(const char* s, int len)
    {
        if (field < 0)
            return;
        std::string& v = values[size_t(field)];
        if (v.size() < kFideFieldBytes)
            v.append(s, std::min(size_t(len), kFideFieldBytes - v.size()));
    }
};

void onFideStart(void* data, const XML_Char* name, const XML_Char**)
{
    static_cast<FideRun*>(data)->start(name);
}

void onFideEnd(void* data, const XML_Char*)
{
    static_cast<FideRun*>(data)->end();
}

void onFideText(void* data, const XML_Char* s, int len)
{
    static_cast<FideRun*>(data)->text(s, len);
}

void onFideDoctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int)
{
    auto& run = *static_cast<FideRun*>(data);
    run.doctype = true;
    XML_StopParser(run.parser, XML_FALSE);
}

struct ParserDeleter
{
    void operator()(XML_ParserStruct* p) const
    {
        XML_ParserFree(p);
    }
};

// Parses the file through run; empty when it was read to its end, else why
// not.
std::string parseFideList(const std::string& xmlPath, FideRun& run)
{
    std::ifstream in(xmlPath, std::ios::binary);
    if (!in)
        return std::strerror(errno);
    std::vector<char> chunk(kFideReadChunk);
    for (;;) {
        in.read(chunk.data(), std::streamsize(chunk.size()));
        const std::streamsize got = in.gcount();
        if (in.bad())
            return std::strerror(errno);
        const bool last = got < std::streamsize(chunk.size());
        if (XML_Parse(run.parser, chunk.data(), int(got), last) != XML_STATUS_OK) {
            if (run.doctype)
                return "It declares a document type";
            return formatText("It is no XML list: %s in line %d, column %d",
                XML_ErrorString(XML_GetErrorCode(run.parser)), int(XML_GetCurrentLineNumber(run.parser)),
                int(XML_GetCurrentColumnNumber(run.parser)) + 1);
        }
        if (last)
            return {};
    }
}

std::string knsbTitle(std::string_view code)
{
    static constexpr std::array<std::array<const char*, 2>, 6> kTitles
        = { { { "g", "GM" }, { "m", "IM" }, { "f", "FM" }, { "c", "CM" }, { "wg", "WGM" }, { "wm", "WIM" } } };
    const std::string c = trimmed(std::string(code));
    for (const auto& t : kTitles)
        if (sameTextIgnoringAsciiCase(c, t[0]))
            return t[1];
    return {};
}

bool knsbWoman(std::string_view marks)
{
    for (const std::string_view mark : splitAt(marks, ','))
        if (sameTextIgnoringAsciiCase(trimmed(std::string(mark)), "w"))
            return true;
    return false;
}

} // namespace

namespace ratinglist {

bool convertFideList(const std::string& xmlPath, const std::string& destPath, int enc,
    const std::function<void(int)>& progress, std::string* error)
{
    const std::unique_ptr<XML_ParserStruct, ParserDeleter> parser(XML_ParserCreate("UTF-8"));
    if (!parser) {
        if (error)
            *error = formatText(txt(TXT_CANNOT_READ_FILE), xmlPath, std::strerror(ENOMEM));
        return false;
    }
    ListWriter out(destPath, enc);
    FideRun run { parser.get(), out, progress };
    XML_SetUserData(parser.get(), &run);
    XML_SetElementHandler(parser.get(), onFideStart, onFideEnd);
    XML_SetCharacterDataHandler(parser.get(), onFideText);
    XML_SetStartDoctypeDeclHandler(parser.get(), onFideDoctype);
    // No external entity is ever loaded (no handler is installed for them)
    // and no parameter entity parsed.
    XML_SetParamEntityParsing(parser.get(), XML_PARAM_ENTITY_PARSING_NEVER);
    const std::string why = parseFideList(xmlPath, run);
    if (!why.empty()) {
        if (error)
            *error = formatText(txt(TXT_CANNOT_READ_FILE), xmlPath, why);
        return false;
    }
    return out.commit(error);
}

std::string convertKnsbLine(const std::string& line)
{
    const std::vector<std::string_view> f = splitAt(line, ';');
    if (f.size() < kKnsbFieldCount)
        return {};
    std::string out;
    for (const std::string_view part : { f[0], f[1], f[3], f[6] }) {
        out.append(part);
        out += ';';
    }
    out += knsbWoman(f[7]) ? "w;" : "m;";
    out += knsbTitle(f[2]) + ";";
    out.append(f[4]);
    out += ';';
    out.append(f[5]);
    return out;
}

bool convertKnsbList(const std::string& csvPath, const std::string& destPath, int enc, std::string* error)
{
    ListWriter out(destPath, enc);
    try {
        FileReader in(csvPath, encAnsi);
        while (!in.endOfStream()) {
            const std::string converted = convertKnsbLine(in.readLine());
            if (!converted.empty())
                out.line(converted);
        }
    } catch (const FileError& e) {
        if (error)
            *error = e.what();
        return false;
    }
    return out.commit(error);
}

} // namespace ratinglist
