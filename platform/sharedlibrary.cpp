/*
 * Wraps dlopen, dlsym and dlclose around one handle; a null handle means that no library is held.
 */
#include "platform/sharedlibrary.h"

#include <dlfcn.h>

SharedLibrary::~SharedLibrary()
{
    close();
}

bool SharedLibrary::open(const std::string& path)
{
    close();
    message.clear();
    // A name without a '/' would be looked for along the search path.
    if (path.empty() || path[0] != '/') {
        message = "Not an absolute path: " + path;
        return false;
    }
    handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // dlerror clears its message when read, so it is called once and its result kept.
        const char* why = dlerror();
        message = why ? why : "Cannot load " + path;
    }
    return handle != nullptr;
}

void* SharedLibrary::symbol(const char* name) const
{
    return handle ? dlsym(handle, name) : nullptr;
}

void SharedLibrary::close()
{
    if (handle)
        dlclose(handle);
    handle = nullptr;
}

void SharedLibrary::release()
{
    // With the handle null, the destructor's close() finds nothing to unload.
    handle = nullptr;
}
