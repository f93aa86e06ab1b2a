#pragma once

#include <string>

// A shared library loaded at run time by its absolute path: never through the
// system's search path or the current folder, which must not decide what code
// the program runs. Symbols are looked up by their exact names. The library is
// unloaded when the object goes, unless it was released.
class SharedLibrary
{
public:
    SharedLibrary() = default;
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Loads the file (all its symbols bound now, kept to itself); false with
    // the loader's message in error() when it cannot, or when `path` is not
    // absolute. A library already open is unloaded first.
    bool open(const std::string& path);
    // The address of the exported symbol `name`; null when it has none.
    void* symbol(const char* name) const;
    // Unloads the library; nothing of it may be used afterwards.
    void close();
    // Forgets the library without unloading it: it stays for the rest of the
    // process.
    void release();

    bool isOpen() const
    {
        return handle != nullptr;
    }
    const std::string& error() const
    {
        return message;
    }

private:
    void* handle = nullptr;
    std::string message;
};
