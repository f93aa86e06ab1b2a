#pragma once

#include <string>

namespace transfer {

// A download's file: written under a temporary name of its own beside the
// target (same folder, so the same file system) and put in the target's
// place only by commit(), once the whole file has arrived. A download that
// fails leaves the target as it was and removes the temporary file.
class ReplacingFile
{
public:
    // Creates the temporary file, empty, with the permissions a new file
    // gets; error() tells when it could not be.
    explicit ReplacingFile(std::string target);
    ~ReplacingFile(); // removes the temporary file unless committed
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    bool created() const
    {
        return !temporary.empty();
    }
    // Where to write; empty when it was not created.
    const std::string& path() const
    {
        return temporary;
    }
    // The temporary file takes the target's place; false, with error(), when
    // it cannot (the temporary file is removed then).
    bool commit();
    const std::string& error() const
    {
        return failure;
    }

private:
    std::string target;
    std::string temporary;
    std::string failure;
};

} // namespace transfer
