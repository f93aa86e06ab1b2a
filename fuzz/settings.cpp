// The settings file over any bytes, read in memory: whatever it held, the
// file the settings are then written as reads back, and is written again,
// the same.

#include "foundation/settings.h"

#include "foundation/memoryfiles.h"
#include "fuzz/fuzzsupport.h"

#include <string>

namespace {

std::string written(Settings& s, const std::string& name)
{
    memoryfiles::put(name, "");
    s.writeCfg(name);
    return fuzz::withoutCreated(memoryfiles::bytes(name));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::start();
    const std::string input = "fuzz-input.set";
    memoryfiles::put(input, fuzz::text(data, size));
    Settings first;
    first.initSettings();
    first.tryReadCfgFile(input);
    // Both written under one name: the file names itself.
    const std::string once = written(first, "fuzz-output.set");
    memoryfiles::put("fuzz-again.set", memoryfiles::bytes("fuzz-output.set"));
    Settings second;
    second.initSettings();
    fuzz::check(second.tryReadCfgFile("fuzz-again.set"), "a written settings file is refused", once);
    const std::string twice = written(second, "fuzz-output.set");
    if (twice != once)
        fuzz::fail("a written settings file reads back different", fuzz::difference(once, twice));
    memoryfiles::clear();
    return 0;
}
