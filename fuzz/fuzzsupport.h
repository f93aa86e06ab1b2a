#pragma once

// What the fuzz targets share: the process-wide objects made once, as a run
// makes them but quiet and without reading or writing the user's files, and
// the check that stops the run when a property of a reader fails.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class AppObjects;

namespace fuzz {

// The process-wide objects (settings, texts, tables, the console dialog
// writing nowhere, or to standard error when OVRANDO_FUZZ_VERBOSE is set),
// made on the first call: the data folder is a new empty folder, no settings
// file or data file is read, no log is kept.
AppObjects& app();

// app(), with the random generator seeded the same for every input, so that
// an input runs the same way alone as in a run (a new group draws its first
// colour).
AppObjects& start();

// The input as text.
inline std::string text(const uint8_t* data, size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}

// A written file without its time of writing (the <Created> element's
// text), so that two writings compare equal: in UTF-8 or ANSI, and in
// UTF-16 of either byte order (a settings file may ask for it), where each
// character of the tags has a zero byte beside it.
inline std::string withoutCreated(std::string bytes)
{
    const auto wide = [](std::string_view tag, bool zeroFirst) {
        std::string w;
        for (const char c : tag) {
            if (zeroFirst)
                w += '\0';
            w += c;
            if (!zeroFirst)
                w += '\0';
        }
        return w;
    };
    for (int form = 0; form < 3; ++form) {
        const std::string open = form == 0 ? std::string("<Created>") : wide("<Created>", form == 2);
        const std::string close = form == 0 ? std::string("</Created>") : wide("</Created>", form == 2);
        const size_t from = bytes.find(open);
        const size_t to = bytes.find(close);
        if (from != std::string::npos && to != std::string::npos && to > from) {
            bytes.erase(from, to - from);
            break;
        }
    }
    return bytes;
}

// The lines around the first place where two texts differ, for a failed
// comparison's report.
std::string difference(const std::string& a, const std::string& b);

// A property of the reader failed: says which on standard error and aborts,
// so that libFuzzer keeps the input and the replay fails.
[[noreturn]] void fail(std::string_view what, std::string_view detail = {});

inline void check(bool ok, std::string_view what, std::string_view detail = {})
{
    if (!ok)
        fail(what, detail);
}

// While one lives, what runs leaves libFuzzer's coverage counters as they
// were: a check that runs the readers once more (on what they wrote) adds
// nothing an input reached, and may then be left out when it was made
// before, without the coverage of an input depending on the inputs before it.
class CoverageUncounted
{
public:
    CoverageUncounted();
    ~CoverageUncounted();
    CoverageUncounted(const CoverageUncounted&) = delete;
    CoverageUncounted& operator=(const CoverageUncounted&) = delete;
};

// The texts a run has seen, by a 64-bit hash, so that a check that depends
// on a text alone is made once per text (most inputs of a run export to a
// text an earlier one exported to). The room is made once: a set that grew
// during an input would look like a leak to libFuzzer, which then looks for
// one at great cost. When it is three quarters full it starts again empty.
class SeenTexts
{
public:
    explicit SeenTexts(size_t slots = size_t(1) << 20); // a power of two
    // True when the text was seen before; otherwise it is noted as seen.
    bool seen(std::string_view text);

private:
    std::unique_ptr<uint64_t[]> slots; // 0: empty
    size_t mask;
    size_t used = 0;
};

} // namespace fuzz
