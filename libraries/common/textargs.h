#pragma once

#include <string>

// How a transfer library takes its text arguments (libraries/transfer.h):
// UTF-8, NUL-terminated, read during the call only.
namespace transfer {

// A copy of the argument; a null pointer reads as an empty text.
std::string textArg(const char* text);

// Whether the text holds a character that would end a command line on a
// control connection (CR or LF; a NUL cannot occur in a NUL-terminated
// argument). Such a text must never reach a server: a user name
// "x\r\nDELE index.html" would send a command of its own.
bool breaksCommandLine(const std::string& text);

} // namespace transfer
