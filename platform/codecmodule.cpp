#include "platform/codecmodule.h"

#include <dlfcn.h>

namespace imaging {

std::unique_ptr<ImageCodec> loadCodecModule(const std::string& file, std::string& error)
{
    // Local: the module's copies of our own helpers must not stand in for
    // the program's, nor the other way round.
    void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        error = dlerror();
        return nullptr;
    }
    auto entry = reinterpret_cast<CodecModuleEntry>(dlsym(module, kCodecModuleEntry));
    if (!entry) {
        error = dlerror();
        dlclose(module);
        return nullptr;
    }
    return std::unique_ptr<ImageCodec>(entry());
}

} // namespace imaging
