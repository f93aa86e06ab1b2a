#include "exchange/ratinglists.h"
#include "foundation/encodings.h"
#include "foundation/fileerror.h"
#include "foundation/filereader.h"
#include "foundation/textbasics.h"
#include "foundation/xmlreader.h"
#include "platform/tempfile.h"

#include <array>
#include <cstring>
#include <string_view>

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

// With the player's start tag current: reads the element and leaves the
// token after its end tag current.
std::string fidePlayerLine(XmlReader& r)
{
    std::array<std::string, fideFieldCount> values;
    r.scan();
    while (r.scansym == XML_START || r.scansym == XML_TEXT) {
        if (r.scansym == XML_TEXT) {
            r.scan();
            continue;
        }
        size_t field = 0;
        while (field < kFideTags.size() && !r.isval(kFideTags[field]))
            ++field;
        if (field < kFideTags.size())
            r.getTag(values[field]);
        else
            r.skipUntil(r.scanval, false);
    }
    if (r.scansym == XML_END)
        r.scan();
    for (char& c : values[fideName])
        if (c == ';')
            c = ' ';
    std::string line = values[0];
    for (size_t i = 1; i < values.size(); ++i)
        line += ";" + values[i];
    return line;
}

// The parts between separators, empty ones kept.
std::vector<std::string_view> splitAt(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (;;) {
        const size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        text.remove_prefix(at + 1);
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
    ListWriter out(destPath, enc);
    try {
        XmlReader r(xmlPath, std::string());
        int count = 0;
        if (r.scansym == XML_START)
            r.scan();
        while (r.scansym != XML_EOF && r.scansym != XML_END) {
            if (r.scansym != XML_START) {
                r.scan();
            } else if (r.isval("player")) {
                out.line(fidePlayerLine(r));
                if (++count % kFideProgressStep == 1 && progress)
                    progress(count);
            } else {
                r.skipUntil(r.scanval, false);
            }
        }
    } catch (const FileError& e) {
        if (error)
            *error = e.what();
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
