#pragma once

// The transfer libraries' own dependencies (libcurl and libssh2, with what
// they bring: GnuTLS, p11-kit, Kerberos' error tables) hold thread-local
// storage, and they go when the last binding of the libraries goes.
// LeakSanitizer's scan at the program's end walks the thread-local blocks of
// every module that had them, also of one that has gone, and crashes on it
// ("Tracer caught signal 11"): every test that binds the transfer libraries
// keeps these dependencies loaded for the rest of its program.

#include <dlfcn.h>
#include <initializer_list>

inline bool keepTransferDependenciesLoaded()
{
    static const bool kept = [] {
        for (const char* name : { "libcurl.so.4", "libssh2.so.1" })
            dlopen(name, RTLD_NOW | RTLD_NODELETE);
        return true;
    }();
    return kept;
}
