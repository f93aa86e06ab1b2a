#pragma once

// What the fuzz targets share: the process-wide objects made once, as a run
// makes them but quiet and without reading or writing the user's files, and
// the check that stops the run when a property of a reader fails.

#include <cstddef>
#include <cstdint>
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
// text), so that two writings compare equal.
inline std::string withoutCreated(std::string bytes)
{
    const size_t open = bytes.find("<Created>");
    const size_t close = bytes.find("</Created>");
    if (open != std::string::npos && close != std::string::npos && close > open)
        bytes.erase(open, close - open);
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

} // namespace fuzz
