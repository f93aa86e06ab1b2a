#pragma once

#include <string>

// The last failure of a library's client, kept for its error-text export.
// A success leaves it alone, so the text always tells the most recent
// failure, however old; it starts empty.
namespace transfer {

class ErrorCapture
{
public:
    void store(const std::string& message)
    {
        text = message;
    }
    // Valid until the next store (the contract of the error-text exports).
    const char* c_str() const
    {
        return text.c_str();
    }
    const std::string& message() const
    {
        return text;
    }
    // The error code the libraries report: always 0.
    static int code()
    {
        return 0;
    }

private:
    std::string text;
};

} // namespace transfer
