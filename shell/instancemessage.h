#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The message a second start of the program sends the running one over the
// single-instance channel: the byte count of a path as four bytes, most
// significant first, followed by that many bytes of UTF-8. An empty path asks
// the running instance for a new competition.
//
// The running instance answers a whole, valid message with the one byte
// kHandOverTaken before it acts on it; only that answer tells the second start
// that its request arrived.
//
// The receiver trusts nothing: the count must not pass kMaxHandOverBytes, the
// message must hold exactly the bytes it announces, and the path must be
// valid UTF-8 without a NUL character.
constexpr size_t kMaxHandOverBytes = 4096;
constexpr char kHandOverTaken = '\x06';

// A path that may be handed over: at most kMaxHandOverBytes bytes of valid
// UTF-8 (shortest forms, no surrogates, nothing above U+10FFFF), no NUL.
bool validHandOverPath(std::string_view path);

// The message for path; empty when the path may not be handed over.
std::string encodeHandOver(std::string_view path);

enum class HandOverStatus
{
    incomplete, // more bytes may still come
    complete, // path holds the handed-over name
    refused, // never a valid message, whatever follows
};

// Checks what has arrived so far; on complete fills path.
HandOverStatus decodeHandOver(std::string_view received, std::string& path);
