#pragma once

#include <stdexcept>
#include <string>

// Raised by the file layer (open, create, compress, decompress) to the caller,
// which reports it; the text is ready to show.
class FileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
